// What leaving a register's box writes is written also when the row is saved another way than by the bar: from
// the question asked on turning to the list, or on closing the screen.
#include "clases/form_tabla.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/impresion.h"
#include "forms/directory/col_profesionales.h"
#include "forms/directory/colegios.h"
#include "forms/directory/ficha_colegiado.h"
#include "forms/directory/ficha_sociedad.h"
#include "forms/directory/ficha_tecnico.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace tavorix::test {
namespace {

// The register tests type with teclearEn and then save with guardar. The text typed last is still
// in a focused box when the question comes up, so the checks on the stored row also cover what is
// written as that box is left.
class OtrasViasTest : public ConPantallas {
protected:
    // Closing and turning to the list are both expected to ask with this same text, so one
    // constant serves the two ways.
    const QString pregunta = "Se encontraba editando un registro\n¿Desea grabar los cambios realizados?";

    /// Types into the field's box, clicked into, and stays there.
    static void teclearEn(FormTabla& registro, const FieldBase& campo, const QString& texto)
    {
        // The keys sent by pulsar and teclear name no widget, so the window is made active and the
        // box clicked first to give it the keyboard. Ctrl+A then selects what the box holds, and
        // the typed text replaces it.
        QWidget* caja = registro.control(campo)->widget();
        QApplication::setActiveWindow(&registro);
        QTest::mouseClick(caja, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(texto);
    }

    /// Saves the row being typed in the way the case names, the keyboard still in the box last typed in.
    void guardar(FormTabla& registro, bool cerrando)
    {
        // The answer is lined up before the screen is closed or the tab clicked, because the
        // question is asked while that action is still running.
        guion.espera(pregunta, Respuesta::Si);
        if (cerrando) {
            registro.close();
        } else {
            auto* paginas = registro.findChild<QTabWidget*>("Pageframe1");
            ASSERT_TRUE(paginas);
            // Tab 1 is the list's page. tabRect gives its place in the tab bar's own coordinates,
            // so the click is sent to the bar and not to the tab widget.
            QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(1).center());
        }
        ASSERT_TRUE(guion.cumplido());
    }
};

// Only the name and the code are typed, yet four columns are checked: the name must also be in
// prov_text, and the code must also be in cod_provin as a number.
TEST_F(OtrasViasTest, ACollegesNameAndCodeAreWrittenTwiceWhicheverWayTheRowIsSaved)
{
    for (const bool cerrando : {false, true}) {
        SCOPED_TRACE(cerrando ? "closing" : "turning to the list");
        // Each pass adds its own code and name, since the first pass's row is still in the table
        // during the second and the select must find exactly one.
        const QString codigo = cerrando ? "09" : "42";
        const QString nombre = cerrando ? "BURGALES" : "SORIANO";
        std::unique_ptr<Formulario> pantalla = abrir(pantallas::colegios);
        auto* registro = dynamic_cast<ColegiosRegistro*>(pantalla.get());
        ASSERT_TRUE(registro);
        clic(registro->boton("cmdAdd"));
        teclearEn(*registro, colegios.provincia, nombre);
        // The code goes last: clicking into its box leaves the name's box, while the code's own
        // box is left only by the save.
        teclearEn(*registro, colegios.codigo, codigo);
        guardar(*registro, cerrando);
        const Records filas = app.db.select(colegios, where(colegios.codigo, codigo));
        ASSERT_EQ(filas.size(), 1u);
        // toInt reads in base ten, so "42" gives 42 and "09" gives 9, without its leading zero.
        EXPECT_EQ(filas[0][colegios.cod_provin], codigo.toInt());
        EXPECT_EQ(filas[0][colegios.provincia], nombre);
        EXPECT_EQ(filas[0][colegios.prov_text], nombre);
    }
}

// The number typed must come back in cod_muni as four digits filled with zeros on the left: "12"
// gives "0012" and "321" gives "0321".
TEST_F(OtrasViasTest, AMunicipalitysCodeFollowsItsNumberWhicheverWayTheRowIsSaved)
{
    // Nobody types the province. It is set here before the screen opens, and the new row must
    // carry the same 37.
    app.ajustes._ncolegio = 37;
    for (const bool cerrando : {false, true}) {
        SCOPED_TRACE(cerrando ? "closing" : "turning to the list");
        const QString nombre = cerrando ? "Zorita" : "Zamarra";
        std::unique_ptr<Formulario> pantalla = abrir(pantallas::municip);
        auto* registro = dynamic_cast<MunicipiosRegistro*>(pantalla.get());
        ASSERT_TRUE(registro);
        clic(registro->boton("cmdAdd"));
        teclearEn(*registro, munici.nombre, nombre);
        teclearEn(*registro, munici.municipio, cerrando ? "321" : "12");
        guardar(*registro, cerrando);
        const Records filas = app.db.select(munici, where(munici.nombre, nombre));
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas[0][munici.cod_muni], cerrando ? "0321" : "0012");
        EXPECT_EQ(filas[0][munici.provincia], 37);
    }
}

// A professional college's name typed on two lines is kept on one when the question saves it.
TEST_F(OtrasViasTest, AProfessionalCollegesNameOnTwoLinesIsKeptOnOneWhenTheQuestionSavesIt)
{
    for (const bool cerrando : {false, true}) {
        SCOPED_TRACE(cerrando ? "closing" : "turning to the list");
        const QString palabra = cerrando ? "Navales" : "Forestales";
        std::unique_ptr<Formulario> pantalla = abrir(pantallas::colProfesionales);
        auto* registro = dynamic_cast<FormTabla*>(pantalla.get());
        ASSERT_TRUE(registro);
        clic(registro->boton("cmdAdd"));
        // The box is clicked into here and not through teclearEn, because a Return has to be
        // pressed between two pieces of text.
        QWidget* nombre = registro->control(col_prof.c_nombre)->widget();
        QApplication::setActiveWindow(registro);
        QTest::mouseClick(nombre, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), nombre);
        teclear("Colegio de Ingenieros");
        pulsar(Qt::Key_Return);
        teclear(palabra);
        guardar(*registro, cerrando);
        // The Return must end up as a single space, as in "Colegio de Ingenieros Forestales". A
        // name stored with its line break would not match, and the count would be 0.
        EXPECT_EQ(app.db.count(col_prof, where(col_prof.c_nombre, "Colegio de Ingenieros " + palabra)), 1);
    }
}

/// A card inside the main window, saved by the menu's Guardar with the keyboard still in a box.
using OtrasViasEnVentanaTest = ConVentana;

TEST_F(OtrasViasEnVentanaTest, ATechniciansCollegeOnTwoLinesSavedFromTheMenuIsKeptOnOne)
{
    entradaDelMenu("Archivo/Guardar");
    app.registro.abrirNoModal(app, pantallas::fichaTecnico, Apertura{Accion::Editar, "00001"});
    QApplication::processEvents();
    auto* ficha = abierta<FichaTecnico>();
    ASSERT_TRUE(ficha);
    // The card lives inside the main window, so it is the main window that is made active before
    // the box is clicked.
    QApplication::setActiveWindow(ventana.get());
    QWidget* colegio = ficha->control(tecnicos.col_prof)->widget();
    QTest::mouseClick(colegio, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), colegio);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("Colegio de");
    pulsar(Qt::Key_Return);
    teclear("Ingenieros");
    elegirDelMenu("Archivo/Guardar");
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.find(tecnicos.codigo, "00001").value()[tecnicos.col_prof], "Colegio de Ingenieros");
}

// A field being typed when the menu's Imprimir is chosen is a change of the card: the card asks about it, and
// Yes stores it before the record is printed.
TEST_F(OtrasViasEnVentanaTest, AFieldBeingTypedIsAskedAboutAndStoredBeforeTheMenuPrints)
{
    std::optional<PeticionImpresion> impresion;
    // This takes the place of the copies screen: it keeps the request it is given and returns no
    // form, so the test can tell that printing was reached without a screen opening.
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion& p) -> Formulario* {
        impresion = p;
        return nullptr;
    });
    entradaDelMenu("Archivo/Guardar");
    struct Caso {
        const Ficha& ficha;
        QString codigo;
        const FieldBase& campo;
        const char* pregunta;
        // Reads the row afresh each time it is called, so calling it after the menu choice shows
        // what was stored.
        std::function<QString()> guardado;
    } casos[] = {
        {pantallas::fichaColegiado, "00002", personal.apellido2, "¿Desea confirmar los datos del Colegiado?",
         [&] { return app.db.find(personal.codigo, "00002").value()[personal.apellido2]; }},
        {pantallas::fichaSociedad, "00001", soc_prof.soc_nombre,
         "¿Desea confirmar los datos de la Sociedad Profesional?",
         [&] { return app.db.find(soc_prof.codigo, "00001").value()[soc_prof.soc_nombre]; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pregunta);
        // Cleared on each pass, or the first card's request would still satisfy the check for the
        // second.
        impresion.reset();
        app.registro.abrirNoModal(app, c.ficha, Apertura{Accion::Editar, c.codigo});
        QApplication::processEvents();
        auto* ficha = abierta<FormPlantilla>();
        ASSERT_TRUE(ficha);
        QApplication::setActiveWindow(ventana.get());
        QWidget* caja = ficha->control(c.campo)->widget();
        QTest::mouseClick(caja, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), caja);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear("Otro");
        guion.espera(c.pregunta, Respuesta::Si);
        elegirDelMenu("Archivo/Imprimir...");
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(c.guardado(), "Otro");
        EXPECT_TRUE(impresion);
        // The card is closed before the next pass, where abierta has to find the card opened
        // there.
        ficha->close();
        QApplication::processEvents();
    }
}

} // namespace
} // namespace tavorix::test
