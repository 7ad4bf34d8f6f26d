// Participant lines that name nobody, as lines stored without the person's code.
#include "clases/pantallas/encargos.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QTabWidget>

namespace tavorix::test {
namespace {

// Blanks the person codes on the participant lines of commissions 00001 and 00002 but keeps the
// lines themselves, so each test opens the form on lines that exist and name nobody.
class SinPersonaTest : public ConPantallas {
protected:
    SinPersonaTest()
    {
        cargarReferencia(app);
        app.ajustes._sociedad = true;
        // The class set here picks the wording the first test expects: 'F' on 00001 goes with "un
        // Arquitecto Técnico", 'J' on 00002 with "una Sociedad".
        app.db.execute("UPDATE encargos SET clien_prom = 0, apa_soc = 'F' WHERE codigo = '00001'");
        app.db.execute("UPDATE encargos SET apa_soc = 'J' WHERE codigo = '00002'");
        for (const char* tabla : {"enc_clie", "enc_prom"})
            app.db.execute(QString("UPDATE %1 SET cliente_id = '' WHERE codigo = '00001'").arg(tabla));
        app.db.execute("UPDATE enc_apas SET col_id = '' WHERE codigo = '00001'");
        // Both col_id and soc_id are emptied, so the line of 00002 names neither a member nor a
        // company.
        app.db.execute("UPDATE enc_apas SET col_id = '', soc_id = '', apa_soc = 'J' WHERE codigo = '00002'");
        for (const char* tabla : {"enc_proy", "enc_dire"})
            app.db.execute(QString("UPDATE %1 SET tecnico_id = '' WHERE codigo = '00001'").arg(tabla));
    }
};

// A member line that names nobody leaves its buttons on: removing or viewing it only says so, in the words of
// the commission's class.
TEST_F(SinPersonaTest, AMemberLineThatNamesNobodyIsSaidToByDeleteAndView)
{
    // Each class of commission is paired with both buttons, since removing and viewing must give
    // the same message.
    const struct {
        const char* encargo;
        const char* boton;
        const char* mensaje;
    } casos[] = {
        {"00001", "cmd_borrar", "No se ha seleccionado un Arquitecto Técnico"},
        {"00001", "cmd_ver", "No se ha seleccionado un Arquitecto Técnico"},
        {"00002", "cmd_borrar", "No se ha seleccionado una Sociedad"},
        {"00002", "cmd_ver", "No se ha seleccionado una Sociedad"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.encargo) + " " + caso.boton);
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, caso.encargo});
        ASSERT_TRUE(ficha);
        ficha->findChild<QTabWidget*>("Pageframe1")->setCurrentIndex(0);
        QApplication::processEvents();
        // The count is taken before the click, so the comparison after it shows that cmd_borrar
        // removed nothing. With no lines at all, that comparison would prove nothing.
        const int lineas = ficha->lineas(FichaEncargo::Colegiados).size();
        ASSERT_GT(lineas, 0);
        // The expected message is registered before the click that brings it up. The assert on
        // cumplido() ends the test before back() is read if that message never came.
        guion.espera(caso.mensaje);
        clic(ficha->botonLineas(FichaEncargo::Colegiados, caso.boton));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Código desconocido");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
        EXPECT_EQ(guion.mensajes.back().botones, Botones::Aceptar);
        EXPECT_EQ(ficha->lineas(FichaEncargo::Colegiados).size(), lineas);
        EXPECT_TRUE(ficha->isVisible()) << "no card took its place";
    }
}

// The clients', owners', authors' and directors' buttons for a line go on only when the line names a person.
TEST_F(SinPersonaTest, TheOtherListsOfferNothingForALineThatNamesNobody)
{
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    for (auto cual :
         {FichaEncargo::Clientes, FichaEncargo::Promotores, FichaEncargo::Autores, FichaEncargo::Directores}) {
        // The list must hold a line, or the disabled buttons would say nothing about a line
        // without a person. An enabled cmd_nueva shows that the list as a whole is not switched
        // off.
        ASSERT_GT(ficha->lineas(cual).size(), 0) << cual;
        EXPECT_TRUE(ficha->botonLineas(cual, "cmd_nueva")->isEnabled()) << cual;
        for (const char* boton : {"cmd_editar", "cmd_borrar", "cmd_ver"})
            EXPECT_FALSE(ficha->botonLineas(cual, boton)->isEnabled()) << cual << " " << boton;
    }
}

} // namespace
} // namespace tavorix::test
