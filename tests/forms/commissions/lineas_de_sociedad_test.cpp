// The member lines of a commission whose members act through a professional company.
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/participantes.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

namespace tavorix::test {
namespace {

// Both tests reshape stored commission 00001 with SQL before opening the card, so that its member
// lines belong to a company or its company has no eligible partner.
class LineasDeSociedadTest : public ConPantallas {
protected:
    LineasDeSociedadTest() { cargarReferencia(app); }

    // Hands the caller ownership of the card; the tests assert the pointer before using it. With
    // no code given, an empty one is passed on.
    std::unique_ptr<FichaEncargo> abrirEncargo(Accion accion, const QString& codigo = {})
    {
        return abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {accion, codigo});
    }
};

// An edited member of a company is sought among the partners of his line's own company, also when it is not
// the company of the first line, whose partners the card loaded.
TEST_F(LineasDeSociedadTest, AnEditedMemberOfACompanyIsSoughtInHisLinesOwnCompany)
{
    app.ajustes._sociedad = true;
    app.db.execute("UPDATE encargos SET apa_soc = 'J' WHERE codigo = '00001'");
    // This puts every line of the commission in company 00001; the next statement moves only the
    // line with the highest rowid to 00009, so the two lines end up in different companies.
    app.db.execute("UPDATE enc_apas SET apa_soc = 'J', soc_id = '00001', porc_par = 30 WHERE codigo = '00001'");
    app.db.execute("UPDATE enc_apas SET soc_id = '00009' WHERE codigo = '00001' AND rowid = "
                   "(SELECT max(rowid) FROM enc_apas WHERE codigo = '00001')");
    std::vector<pantallas::PeticionParticipante> pedidas;
    // Replaces the participant picker with one that records each request and answers with an empty
    // optional, meaning nobody chosen. It has to be registered before the edit click that asks for
    // the picker.
    registro.registrar(pantallas::selLinea,
                       [&pedidas](Contexto& app, const pantallas::PeticionParticipante& p) {
                           pedidas.push_back(p);
                           return new Contesta(app, std::optional<pantallas::ParticipanteElegido>());
                       });
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    ASSERT_TRUE(ficha);
    ficha->findChild<QTabWidget*>("Pageframe1")->setCurrentIndex(0);
    Cursor& colegiados = ficha->lineas(FichaEncargo::Colegiados);
    ASSERT_EQ(colegiados.size(), 2);
    // Guards the premise: if both lines held the same company, the final check could not tell the
    // edited line's company from the first line's.
    ASSERT_EQ(colegiados.at(1)[enc_apas.soc_id], "00009");
    // The search starts at page 0, so a Grid2 on another page cannot be returned.
    auto* rejilla =
        ficha->findChild<QTabWidget*>("Pageframe1")->widget(0)->findChild<QAbstractItemView*>("Grid2");
    ASSERT_TRUE(rejilla);
    // Rows count from 0, so this stands on the second line, the one in 00009; a card that used the
    // first line's company would ask for 00001.
    clicCelda(rejilla, 1);
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_editar"));
    ASSERT_EQ(pedidas.size(), 1u);
    EXPECT_EQ(pedidas[0].opcion, "APA_SOCIEDAD");
    EXPECT_EQ(pedidas[0].sociedad, "00009");
}

// A company whose partners all belong to another college leaves no member line, yet its pick turns the line
// buttons on: each then only says that nobody is chosen, in the words of a company's members.
TEST_F(LineasDeSociedadTest, AfterACompanyPickThatAddedNobodyTheLineButtonsSaySo)
{
    app.ajustes._sociedad = true;
    // The condition names only the company, so all its partners change college and none is left to
    // add.
    app.db.execute("UPDATE soc_apa SET apa = 1, cod_col = 28 WHERE soc_id = '00001'");
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    ASSERT_TRUE(ficha);
    ficha->findChild<QTabWidget*>("Pageframe1")->setCurrentIndex(0);
    QApplication::processEvents();
    auto* clase = qobject_cast<QComboBox*>(ficha->control(encargos.apa_soc)->widget());
    QApplication::setActiveWindow(ficha.get());
    clase->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(ficha->fila()[encargos.apa_soc], "J");

    // Each handler is armed before the click that opens its window: the outer one answers the
    // picker, and arms the inner one for the list that CmdLocate opens.
    alAbrirse([](QWidget& selector) {
        alAbrirse([](QWidget& lista) { aceptarLista(lista); });
        clic(selector.findChild<QAbstractButton*>("CmdLocate"));
        clic(selector.findChild<QAbstractButton*>("Cmdaceptar1"));
    });
    guion.espera("no puede actuar en la demarcación Colegial seleccionada")
        .espera("no puede actuar en la demarcación Colegial seleccionada");
    clic(ficha->findChild<QToolButton*>("cmdSociedad"));
    ASSERT_TRUE(guion.cumplido());
    // The two lines the commission was stored with must be gone as well.
    ASSERT_TRUE(ficha->lineas(FichaEncargo::Colegiados).isEmpty());

    // Only Editar speaks of a member of the company; Borrar and Ver name the company itself.
    const struct {
        const char* boton;
        const char* mensaje;
    } casos[] = {
        {"cmd_editar", "No se ha seleccionado un Arquitecto Técnico de la Sociedad Profesional"},
        {"cmd_borrar", "No se ha seleccionado una Sociedad"},
        {"cmd_ver", "No se ha seleccionado una Sociedad"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        QToolButton* boton = ficha->botonLineas(FichaEncargo::Colegiados, caso.boton);
        ASSERT_TRUE(boton->isEnabled());
        // Drops the earlier notices, so that the count of 1 below covers this button alone.
        guion.mensajes.clear();
        guion.espera(caso.mensaje);
        clic(boton);
        ASSERT_TRUE(guion.cumplido());
        ASSERT_EQ(guion.mensajes.size(), 1u);
        EXPECT_EQ(guion.mensajes.back().titulo, "Código desconocido");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
        EXPECT_TRUE(ficha->isVisible());
    }
}

} // namespace
} // namespace tavorix::test
