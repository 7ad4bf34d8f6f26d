// The member lines of a commission whose members act through a professional company.
#include "clases/pantallas/encargos.h"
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

class LineasDeSociedadTest : public ConPantallas {
protected:
    LineasDeSociedadTest() { cargarReferencia(app); }

    std::unique_ptr<FichaEncargo> abrirEncargo(Accion accion, const QString& codigo = {})
    {
        return abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {accion, codigo});
    }
};

// A company whose partners all belong to another college leaves no member line, yet its pick turns the line
// buttons on: each then only says that nobody is chosen, in the words of a company's members.
TEST_F(LineasDeSociedadTest, AfterACompanyPickThatAddedNobodyTheLineButtonsSaySo)
{
    app.ajustes._sociedad = true;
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

    alAbrirse([](QWidget& selector) {
        alAbrirse([](QWidget& lista) { aceptarLista(lista); });
        clic(selector.findChild<QAbstractButton*>("CmdLocate"));
        clic(selector.findChild<QAbstractButton*>("Cmdaceptar1"));
    });
    guion.espera("no puede actuar en la demarcación Colegial seleccionada")
        .espera("no puede actuar en la demarcación Colegial seleccionada");
    clic(ficha->findChild<QToolButton*>("cmdSociedad"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_TRUE(ficha->lineas(FichaEncargo::Colegiados).isEmpty());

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
