// Where each directory list stands, and where the keyboard is, once a card it opened has closed.
#include "clases/ficha.h"
#include "clases/form_tabla.h"
#include "clases/lista.h"
#include "clases/pantallas/directorio.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace tavorix::test {
namespace {

class TrasLaFichaTest : public ConPantallas {
protected:
    /// One town, Villamayor (37185) in Salamanca, for the postal-code search, and a partner 00001 for its card.
    void unaLocalidadYUnSocio()
    {
        app.db.execute("DELETE FROM cciudad");
        app.db.execute("INSERT INTO cciudad (codigo, ciudad) VALUES ('37', 'Salamanca')");
        app.db.execute("DELETE FROM cpostal");
        app.db.execute(
            "INSERT INTO cpostal (provincia, cp, poblacion, c_musaat) VALUES ('37', '37185', 'VILLAMAYOR', '0354')");
        app.db.execute("INSERT INTO otrossoc (codigo, nombre, apellido1, apellido2, dni_nif) VALUES "
                       "('00001', 'Elena', 'Marcos', 'Vidal', ' 78901234X')");
    }
};

// A record made through Nuevo is the row the list then stands on, with Aceptar ready to take it, for every kind
// whose card asks no more than a name.
TEST_F(TrasLaFichaTest, ARecordMadeThroughNuevoIsTheRowAceptarTakes)
{
    const struct {
        const char* clase;
        const char* tabla;
        const char* caja;
        const char* nombre;
        const char* nif; ///< the start of the question about an empty tax number; none when not asked
    } casos[] = {
        {"TECNICO", "tecnicos", "nombre", "Zacarias Ortiz", "El NIF/CIF del Técnico"},
        {"CONTRATA", "contrata", "c_nombre", "Zacarias Ortiz", "El NIF/CIF del Constructor"},
        {"COL_PROFESIONAL", "col_prof", "c_nombre", "Colegio de Peritos", nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.clase);
        auto lista = abrirLista({caso.clase});
        ASSERT_TRUE(lista);
        const int antes = lista->modelo().rowCount();
        alAbrirse([&](QWidget& ficha) {
            QWidget* caja = ficha.findChild<QWidget*>(caso.caja);
            ASSERT_TRUE(caja);
            caja->setFocus();
            teclear(caso.nombre);
            pulsar(Qt::Key_Tab);
            if (caso.nif)
                guion.espera(caso.nif, Respuesta::No);
            clic(ficha.findChild<QPushButton*>("Cmdaceptar1"));
        });
        clic(lista->boton("cmd_nueva"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(lista->modelo().rowCount(), antes + 1);
        const QString guardado =
            app.db.scalar(QString("SELECT codigo FROM %1 ORDER BY _id DESC LIMIT 1").arg(caso.tabla)).toText();
        EXPECT_EQ(lista->codigoActual(), guardado);
        EXPECT_TRUE(lista->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), lista->boton("CmdAceptar"));
    }
}

// The architects of a company are changed in the company's card: Editar and Eliminar open it on the company for
// editing, and the list then stands on the code it handed back, the company's own code once it is saved, or on
// the first row after an edit, and the last after Eliminar, when the card was cancelled.
TEST_F(TrasLaFichaTest, TheCompanysArchitectsStandWhereTheCompanyCardLeavesThem)
{
    std::unique_ptr<Formulario> formulario =
        abrir(pantallas::buscarC,
              pantallas::PeticionDirectorio{"APA_SOCIEDAD", std::nullopt, "vrSoc_apaLista", "00001"});
    auto* lista = static_cast<FormLista*>(formulario.get());
    ASSERT_EQ(lista->modelo().rowCount(), 2);
    EXPECT_FALSE(lista->boton("cmd_nueva")->isEnabled());
    const struct {
        const char* como;
        const char* boton;
        const char* salida;
        const char* queda;
    } casos[] = {
        {"edited, cancelled", "cmd_editar", "Cmdcancelar1", "00001"},
        {"deleted, cancelled", "cmd_borrar", "Cmdcancelar1", "00002"},
        {"deleted, saved", "cmd_borrar", "Cmdaceptar1", "00001"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        clicCelda(lista->rejilla(), 1);
        ASSERT_EQ(lista->codigoActual(), "00002");
        QString titulo;
        alAbrirse([&](QWidget& ficha) {
            titulo = ficha.windowTitle();
            clic(ficha.findChild<QPushButton*>(caso.salida));
        });
        clic(lista->boton(caso.boton));
        EXPECT_TRUE(titulo.startsWith("Datos de la Sociedad Profesional ")) << titulo.toStdString();
        EXPECT_EQ(lista->modelo().rowCount(), 2);
        EXPECT_EQ(lista->codigoActual(), caso.queda);
        if (std::string_view(caso.boton) == "cmd_borrar") {
            EXPECT_EQ(lista->focusWidget(), lista->boton("CmdAceptar"));
        }
    }
}

// Accepted with nothing typed, a card still stores what its save works out from the record: the company its
// representative's code, the member his college's code.
TEST_F(TrasLaFichaTest, AnUntouchedSaveStoresWhatFollowsFromTheRecord)
{
    app.db.execute("UPDATE soc_prof SET cod_apa = '' WHERE codigo = '00001'");
    app.db.execute("UPDATE personal SET colegio = 'TOLEDO', cod_col = 0 WHERE codigo = '00001'");
    const int codigoColegio = 45;
    const struct {
        Ficha ficha;
        std::function<void()> comprobar;
    } casos[] = {
        {pantallas::fichaSociedad,
         [&] { EXPECT_EQ(app.db.find(soc_prof.codigo, "00001").value()[soc_prof.cod_apa], "00001"); }},
        {pantallas::fichaColegiado,
         [&] { EXPECT_EQ(app.db.find(personal.codigo, "00001").value()[personal.cod_col], codigoColegio); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ficha.nombre);
        std::unique_ptr<Formulario> ficha = abrir(caso.ficha, Apertura{Accion::Editar, "00001"});
        ASSERT_TRUE(ficha);
        clic(ficha->findChild<QPushButton*>("Cmdaceptar1"));
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_FALSE(ficha->isVisible());
        caso.comprobar();
    }
}

// Passing through a card's web box, typed in or not, puts "www." before an address that lacks it, on every card
// that keeps one.
TEST_F(TrasLaFichaTest, PassingThroughAWebBoxGivesTheAddressItsWww)
{
    app.db.execute("INSERT INTO otrossoc (codigo, nombre, apellido1, apellido2, dni_nif) VALUES "
                   "('00001', 'Elena', 'Marcos', 'Vidal', ' 78901234X')");
    app.db.execute("DELETE FROM col_prof");
    app.db.execute("INSERT INTO col_prof (codigo, tipo, c_nombre) VALUES ('00001', 'IT', 'Ingenieros')");
    const struct {
        Ficha ficha;
        const Table& tabla;
        const Text& web;
    } casos[] = {
        {pantallas::fichaColegiado, personal, personal.web},
        {pantallas::fichaSociedad, soc_prof, soc_prof.web},
        {pantallas::fichaSocio, otrossoc, otrossoc.web},
        {pantallas::fichaCliente, clientes, clientes.web},
        {pantallas::fichaContrata, contrata, contrata.web},
        {pantallas::fichaTecnico, tecnicos, tecnicos.web},
        {pantallas::fichaColProfesional, col_prof, col_prof.web},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ficha.nombre);
        app.db.execute(
            QString("UPDATE %1 SET web = 'ejemplo.es' WHERE codigo = '00001'").arg(caso.tabla.name()));
        auto ficha = abrirFicha<FormPlantilla>(caso.ficha, {Accion::Editar, "00001"});
        ASSERT_TRUE(ficha);
        QWidget* caja = ficha->control(caso.web)->widget();
        if (auto* paginas = ficha->findChild<QTabWidget*>())
            for (int n = 0; n < paginas->count(); ++n)
                if (paginas->widget(n)->isAncestorOf(caja))
                    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                                      paginas->tabBar()->tabRect(n).center());
        QApplication::setActiveWindow(ficha.get());
        caja->setFocus();
        ASSERT_TRUE(caja->hasFocus());
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(ficha->fila()[caso.web], "www.ejemplo.es");
    }

    // The registers' web boxes, once the row is being edited.
    const struct {
        Pantalla<> pantalla;
        const Table& tabla;
        const Text& web;
    } registros[] = {
        {pantallas::colegios, colegios, colegios.web},
        {pantallas::colProfesionales, col_prof, col_prof.web},
        {pantallas::tablaClientes, clientes, clientes.web},
        {pantallas::tablaTecnicos, tecnicos, tecnicos.web},
    };
    for (const auto& caso : registros) {
        SCOPED_TRACE(caso.pantalla.nombre);
        app.db.execute(QString("UPDATE %1 SET web = 'ejemplo.es'").arg(caso.tabla.name()));
        std::unique_ptr<Formulario> formulario = abrir(caso.pantalla);
        auto* tabla = dynamic_cast<FormTabla*>(formulario.get());
        ASSERT_TRUE(tabla);
        clic(tabla->boton("cmdEdit"));
        QApplication::setActiveWindow(tabla);
        QWidget* caja = tabla->control(caso.web)->widget();
        caja->setFocus();
        ASSERT_TRUE(caja->hasFocus());
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(tabla->fila()[caso.web], "www.ejemplo.es");
    }
}

// A save refused for the name, or stopped to type the tax number, takes the user from whatever page he was on
// to the box concerned.
TEST_F(TrasLaFichaTest, ARefusedSaveTakesTheUserToTheNameOrTheTaxNumberFromAnyPage)
{
    const struct {
        Ficha ficha;
        const char* nombre;
        const char* nif;
        const char* sinNombre;
        const char* sinNif;
    } casos[] = {
        {pantallas::fichaCliente, "p_nombre", "p_nif", "Nombre Cliente desconocido", "El NIF/CIF del Cliente"},
        {pantallas::fichaContrata, "c_nombre", "c_nif", "Nombre Constructor/Subcontratista desconocido",
         "El NIF/CIF del Constructor"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ficha.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.ficha, {Accion::Nuevo});
        ASSERT_TRUE(ficha);
        auto* paginas = ficha->findChild<QTabWidget*>();
        ASSERT_TRUE(paginas);
        ASSERT_GT(paginas->count(), 1);
        const auto aLaSegunda = [&] {
            QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(1).center());
            ASSERT_EQ(paginas->currentIndex(), 1);
        };
        aLaSegunda();
        guion.espera(caso.sinNombre);
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_EQ(paginas->currentIndex(), 0);
        EXPECT_EQ(enfocado(), caso.nombre);

        teclear("Obras Tormes");
        aLaSegunda();
        guion.espera(caso.sinNif, Respuesta::Si);
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_EQ(paginas->currentIndex(), 0);
        EXPECT_EQ(enfocado(), caso.nif);
    }

    // The company's card refuses both outright.
    auto sociedad = abrirFicha<FormPlantilla>(pantallas::fichaSociedad, {Accion::Nuevo});
    ASSERT_TRUE(sociedad);
    auto* paginas = sociedad->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    for (const auto& [mensaje, caja] :
         {std::pair{"El campo Nombre de la Sociedad no puede quedar vacio", "soc_nombre"},
          std::pair{"El campo C.I.F./N.I.F. de la Sociedad no puede quedar vacio", "soc_cif"}}) {
        SCOPED_TRACE(caja);
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                          paginas->tabBar()->tabRect(paginas->count() - 1).center());
        guion.espera(mensaje);
        clic(sociedad->boton("Cmdaceptar1"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(paginas->currentIndex(), 0);
        EXPECT_EQ(enfocado(), caja);
        teclear("Obras Tormes, S.L.P.");
    }
}

// On a card with no postal code the search goes by the town typed: the locality chosen brings its town,
// province and postal code into the card's boxes.
TEST_F(TrasLaFichaTest, ATownTypedWithoutAPostalCodeBringsItsCodeFromTheSearch)
{
    unaLocalidadYUnSocio();
    const struct {
        Ficha ficha;
        const Table& tabla;
        const Text& cp;
        const Text& localidad;
        const Text& provincia;
    } casos[] = {
        {pantallas::fichaColegiado, personal, personal.cod_postal, personal.localidad, personal.provincia},
        {pantallas::fichaSocio, otrossoc, otrossoc.cod_postal, otrossoc.localidad, otrossoc.provincia},
        {pantallas::fichaCliente, clientes, clientes.p_cod_post, clientes.p_muni, clientes.p_provi},
        {pantallas::fichaContrata, contrata, contrata.c_cod_post, contrata.c_muni, contrata.c_provi},
        {pantallas::fichaTecnico, tecnicos, tecnicos.cp, tecnicos.localidad, tecnicos.provincia},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ficha.nombre);
        app.db.execute(
            QString("UPDATE %1 SET %2 = '', %3 = 'Villamayor', %4 = '' WHERE codigo = '00001'")
                .arg(caso.tabla.name(), caso.cp.name(), caso.localidad.name(), caso.provincia.name()));
        auto ficha = abrirFicha<FormPlantilla>(caso.ficha, {Accion::Editar, "00001"});
        ASSERT_TRUE(ficha);
        auto* boton = ficha->findChild<QAbstractButton*>("botoncp_" + caso.cp.name());
        ASSERT_TRUE(boton);
        bool buscado = false;
        alAbrirse([&](QWidget&) {
            buscado = true;
            pulsar(Qt::Key_Return);
        });
        clic(boton);
        EXPECT_TRUE(buscado);
        EXPECT_EQ(ficha->fila()[caso.cp], "37185");
        EXPECT_EQ(ficha->fila()[caso.localidad].trimmed(), "VILLAMAYOR");
        EXPECT_EQ(ficha->fila()[caso.provincia].trimmed(), "Salamanca");
    }
}

// The postal-code search closes back into the card the user left: he is in the postal-code box he was typing
// in, whether a town was taken or none, on the page he was on, and the box shows the code the record holds. The
// cards' coming back to the front only sets their captions.
TEST_F(TrasLaFichaTest, ThePostalCodeSearchClosesBackIntoThePostalCodeBox)
{
    unaLocalidadYUnSocio();
    const struct {
        Ficha ficha;
        const Text& cp;
    } fichas[] = {
        {pantallas::fichaColegiado, personal.cod_postal}, {pantallas::fichaSocio, otrossoc.cod_postal},
        {pantallas::fichaCliente, clientes.p_cod_post},   {pantallas::fichaCliente, clientes.r_cod_post},
        {pantallas::fichaContrata, contrata.c_cod_post},  {pantallas::fichaTecnico, tecnicos.cp},
    };
    for (const auto& caso : fichas)
        for (const bool elegido : {true, false}) {
            SCOPED_TRACE(caso.cp.name().toStdString() + (elegido ? " chosen" : " cancelled"));
            auto ficha = abrirFicha<FormPlantilla>(caso.ficha, {Accion::Editar, "00001"});
            ASSERT_TRUE(ficha);
            auto* paginas = ficha->findChild<QTabWidget*>();
            QLineEdit* caja = cajaDeCampo(*ficha, caso.cp);
            ASSERT_TRUE(caja);
            for (QWidget* w = caja; paginas && w; w = w->parentWidget())
                if (const int i = paginas->indexOf(w); i >= 0)
                    clicPestana(*ficha, i);
            const int pagina = paginas ? paginas->currentIndex() : -1;
            QTest::mouseClick(caja, Qt::LeftButton);
            pulsar(Qt::Key_A, Qt::ControlModifier);
            teclear("37185");
            bool buscado = false;
            alAbrirse([&](QWidget&) {
                buscado = true;
                pulsar(elegido ? Qt::Key_Return : Qt::Key_Escape);
            });
            clic(ficha->findChild<QAbstractButton*>("botoncp_" + caso.cp.name()));
            ASSERT_TRUE(buscado);
            // Given back the front by the window system, as the search closes.
            mostrarActiva(*ficha);
            EXPECT_EQ(QApplication::focusWidget(), caja);
            EXPECT_EQ(paginas ? paginas->currentIndex() : -1, pagina);
            EXPECT_EQ(caja->text(), "37185");
            EXPECT_EQ(ficha->fila()[caso.cp], "37185");
            ASSERT_TRUE(guion.cumplido());
        }
}

class DesdeElMenuTest : public ConVentana {};

// Each register the menu opens stands on a row with Aceptar ready, so that Enter takes it at once; the company
// card stands on Aceptar once it shows a company's name.
TEST_F(DesdeElMenuTest, EachRegisterOpensWithAceptarReady)
{
    for (const char* ruta : {"Mantenimiento/Arquitectos Técnicos", "Mantenimiento/Sociedades Profesionales",
                             "Mantenimiento/Técnicos y colaboradores", "Mantenimiento/Clientes",
                             "Mantenimiento/Constructores y Subcontratas"}) {
        SCOPED_TRACE(ruta);
        elegirDelMenu(ruta);
        auto* lista = abierta<FormLista>();
        ASSERT_TRUE(lista);
        EXPECT_EQ(lista->focusWidget(), lista->boton("CmdAceptar"));
        lista->close();
        QApplication::processEvents();
    }

    app.db.execute("UPDATE soc_prof SET principal = 1 WHERE codigo = '00001'");
    elegirDelMenu("Mantenimiento/Sociedad Profesional");
    auto* sociedad = abierta<FormPlantilla>();
    ASSERT_TRUE(sociedad);
    ASSERT_TRUE(sociedad->windowTitle().startsWith("Datos de la Sociedad Profesional "));
    EXPECT_EQ(sociedad->focusWidget(), sociedad->boton("Cmdaceptar1"));
}

} // namespace
} // namespace tavorix::test
