// The quota calculator by the Council's tables as the menu opens it for the college's processing costs, and the
// college and official coefficients of its quota.
#include "clases/pantallas/calculadoras.h"
#include "forms/calculators/calculadora_tablas.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

// Starts each test from a tariff database emptied and refilled with two known rows, then drives
// the calculator window through its widgets as a user would. QM has a fixed formula of 80 under a
// minimum of 100, so the minimum wins. QL has no minimum and takes both its terms from the lists
// of tables 2 and 3. Tests that need other tariffs insert them in the body before opening the
// window. Settings in app.ajustes are set before the step that reads them, and results are read
// back as the text of the boxes, with a decimal comma.
class CostesColegiales : public ConVentana {
protected:
    CostesColegiales()
    {
        // The tests check exact numbers of tree nodes and first rows of lists, so whatever tariffs
        // the database already holds must go before the fixture adds its own.
        app.db.execute("DELETE FROM cuota_ip");
        app.db.execute("DELETE FROM colegios");
        app.db.execute("DELETE FROM cuota_t1");
        app.db.execute("DELETE FROM cuota_t2");
        app.db.execute("DELETE FROM cuota_t3");
        const Status hecho = app.db.transaction([&] {
            // The currencies are not among the tables emptied above, so they are loaded only when
            // there are none; loading them again would add the same rows twice or clash with them.
            if (app.db.count(moneda) == 0)
                referencia::cargarArchivo(app.db, moneda, sourcePath("datos/moneda.csv"));
            Record tarifa = app.db.newRecord(cuota_ip);
            tarifa.set(cuota_ip.tarifa, "QM");
            tarifa.set(cuota_ip.version, "A");
            tarifa.set(cuota_ip.tipo, "1");
            tarifa.set(cuota_ip.denominacion, "EJEMPLO Cuota con mínimo");
            tarifa.set(cuota_ip.formula, "80");
            // The minimum is above the formula's 80 on purpose: the amount then follows the
            // minimum, and a coefficient applied to the minimum shows up in the result.
            tarifa.set(cuota_ip.minimo, 100);
            tarifa.set(cuota_ip.obra_oficial, true);
            app.db.insert(cuota_ip, tarifa);

            Record listas = app.db.newRecord(cuota_ip);
            listas.set(cuota_ip.tarifa, "QL");
            listas.set(cuota_ip.version, "A");
            listas.set(cuota_ip.tipo, "1");
            listas.set(cuota_ip.denominacion, "EJEMPLO Cuota por listas");
            // The factor of 10 keeps the two lists apart in the result: the tens digit comes from
            // the table 2 row and the units from table 3, so 23 can only be the second row of one
            // with the 3 of the other.
            listas.set(cuota_ip.formula, "m._B*10+m._E");
            listas.set(cuota_ip.b_tabla2, true);
            listas.set(cuota_ip.e_tabla3, true);
            app.db.insert(cuota_ip, listas);
            // The first pair is spelt out because it fixes the element type of the list; the bare
            // braces after it could not be deduced alone.
            for (const auto& [tipo, k] : {std::pair{"Uno", 1}, {"Dos", 2}}) {
                Record fila = app.db.newRecord(cuota_t2);
                fila.set(cuota_t2.tarifa, "QL");
                fila.set(cuota_t2.version, "A");
                fila.set(cuota_t2.tipo, tipo);
                fila.set(cuota_t2.k_tabla2, Decimal(k));
                app.db.insert(cuota_t2, fila);
            }
            for (const auto& [hasta, k] : {std::pair{"Baja", 1}, {"Alta", 3}}) {
                Record fila = app.db.newRecord(cuota_t3);
                fila.set(cuota_t3.tarifa, "QL");
                fila.set(cuota_t3.version, "A");
                fila.set(cuota_t3.hasta, hasta);
                fila.set(cuota_t3.k_tabla3, Decimal(k));
                app.db.insert(cuota_t3, fila);
            }
        });
        // This has to be an EXPECT: the ASSERT macros of GoogleTest return from the function,
        // which a constructor does not allow.
        EXPECT_TRUE(succeeds(hecho));
        // Stored in capitals, while the captions the tests expect read "Dorvental Del Norte", with
        // each word capitalised, "Del" included.
        app.ajustes._nombrecol = "DORVENTAL DEL NORTE";
    }
};

// The menu's processing costs: the calculator of the college's version T, modeless, with the information
// button in place of the description; while it is open neither quota entry can open another.
TEST_F(CostesColegiales, TheMenuOpensTheProcessingCostsOfTheCollege)
{
    const QString costes = "Gestión Ecónomica/Cálculo de los costes de tramitación colegial";
    const QString cuota = "Gestión Ecónomica/Cálculo de la Cuota de I.P.";
    elegirDelMenu(costes);
    // The window is modeless, so choosing the entry does not wait for it; pending events are run
    // before looking for it.
    QApplication::processEvents();
    auto* ventana = abierta<CalculadoraTablas>();
    ASSERT_TRUE(ventana);
    EXPECT_EQ(ventana->windowTitle(), "Cálculo de costes/derechos de visado y/o registro");
    EXPECT_FALSE(ventana->isModal());
    auto* info = ventana->findChild<QPushButton*>("Cmdinfo1");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isVisible());
    auto* descripcion = ventana->findChild<QPushButton*>("Cmdhelp1");
    // Passes both when the button does not exist and when it exists but is hidden, so the test
    // does not depend on how the window leaves it out.
    EXPECT_FALSE(descripcion && descripcion->isVisible());
    auto* colegio = ventana->findChild<QCheckBox*>("PerteneceAlColegio");
    ASSERT_TRUE(colegio);
    EXPECT_EQ(colegio->text(), "Cobro a través del Colegio de Dorvental Del Norte");
    EXPECT_TRUE(colegio->isChecked());
    auto* calcular = ventana->findChild<QPushButton*>("Calcular");
    EXPECT_FALSE(calcular && calcular->isVisible()) << "hidden until a tariff is chosen";

    auto* arbol = ventana->findChild<QTreeWidget*>("Arbol");
    ASSERT_EQ(arbol->topLevelItemCount(), 1);
    QTreeWidgetItem* raiz = arbol->topLevelItem(0);
    EXPECT_EQ(raiz->text(0), "Archivo de tablas");
    ASSERT_EQ(raiz->childCount(), 1);
    EXPECT_EQ(raiz->child(0)->text(0), "Costes de tramitación del COAAT de Dorvental Del Norte");
    // The group is shown even with no tariffs in it: the fixture's rows are all of version A and
    // this window lists version T. With nothing to choose, the calculate button stays hidden too.
    EXPECT_EQ(raiz->child(0)->childCount(), 0);

    EXPECT_FALSE(entradaDelMenu(costes)->isEnabled());
    EXPECT_FALSE(entradaDelMenu(cuota)->isEnabled());

    // No document of the college's costs to show.
    guion.espera("No exite el archivo a visualizar");
    // The expected message is registered before the click, because the click itself raises it. The
    // count of 1 that follows also shows that opening the window raised no message of its own.
    clic(info);
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Información sobre costes colegiales");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes[0].botones, Botones::Aceptar);

    // Closing must give both menu entries back, not just the one used. The events are run again so
    // that whatever follows the close has happened before the entries are read, and ventana is not
    // touched after this.
    ventana->close();
    QApplication::processEvents();
    EXPECT_TRUE(entradaDelMenu(costes)->isEnabled());
    EXPECT_TRUE(entradaDelMenu(cuota)->isEnabled());
}

// Who collects decides the college coefficient of the minimum for one calculation; official work takes the
// official factor, or the college's coefficient for official works when it is not 1.
TEST_F(CostesColegiales, TheCollegeAndOfficialCoefficientsOfOneCalculation)
{
    // Different values for the two coefficients make it visible which one was used: 100 x 1 = 100
    // with the college collecting, 100 x 1.5 = 150 without it.
    app.ajustes._cc = 1;
    app.ajustes._cc2 = 1.5_d;
    auto ventana =
        abrir(pantallas::calCip, {.encargo = "00001", .moneda = "Euro", .tarifa = "QM", .ambito = "A"});
    QApplication::setActiveWindow(ventana.get());
    auto* calcular = ventana->findChild<QPushButton*>("Calcular");
    ASSERT_TRUE(calcular);
    clic(calcular);
    EXPECT_EQ(textoDeCaja(*ventana, "Minimo"), "100,00");
    EXPECT_EQ(textoDeCaja(*ventana, "Importe"), "100,00");

    // The box starts ticked, so this click unticks it and the second coefficient applies. The
    // settings are checked afterwards because the switch must hold for this calculation only and
    // not overwrite _cc.
    clic(ventana->findChild<QCheckBox*>("PerteneceAlColegio"));
    clic(calcular);
    EXPECT_EQ(textoDeCaja(*ventana, "Minimo"), "150,00");
    EXPECT_EQ(textoDeCaja(*ventana, "Importe"), "150,00");
    EXPECT_EQ(app.ajustes._cc, 1);
    EXPECT_EQ(app.ajustes._cc2, 1.5_d);
    // Ticked again so that the minimum is back at 100 before the official work is tried; otherwise
    // the amounts below would start from 150.
    clic(ventana->findChild<QCheckBox*>("PerteneceAlColegio"));

    clic(ventana->findChild<QCheckBox*>("EncargoOficial"));
    // With _ccof at 1 the official factor in the settings applies, 100 x 0.2 = 20; at 0.5 the
    // coefficient itself replaces it, 100 x 0.5 = 50, rather than multiplying it, which would give
    // 10. The window stays open, so the changed setting is read on each calculation.
    for (const auto& [ccof, importe] : {std::pair{Decimal(1), "20,00"}, {0.5_d, "50,00"}}) {
        app.ajustes._ccof = ccof;
        clic(calcular);
        EXPECT_EQ(textoDeCaja(*ventana, "Importe"), importe) << ccof.toString(2).toStdString();
    }
}

// The quota's lists start on their first rows, whose coefficients count at once, and a pick works it out again
// and, as every calculation of the quota, leaves the user back in the tree of tariffs.
TEST_F(CostesColegiales, TheQuotasListsStartOnTheirFirstRowsAndAPickRecalculates)
{
    auto ventana =
        abrir(pantallas::calCip, {.encargo = "00001", .moneda = "Euro", .tarifa = "QL", .ambito = "A"});
    // Qt gives keyboard focus only to widgets of the active window, and both the key presses and
    // the checks of the focused widget below rely on it.
    QApplication::setActiveWindow(ventana.get());
    auto* lista2 = ventana->findChild<QComboBox*>("Tabla2");
    auto* tabla3 = ventana->findChild<QComboBox*>("Tabla3");
    ASSERT_TRUE(lista2 && tabla3);
    EXPECT_EQ(lista2->currentText().trimmed(), "Uno");
    EXPECT_EQ(tabla3->currentText().trimmed(), "Baja");
    clic(ventana->findChild<QPushButton*>("Calcular"));
    // First rows of both lists: 1 x 10 + 1 = 11.
    EXPECT_EQ(textoDeCaja(*ventana, "Importe"), "11,00");

    lista2->setFocus();
    // No click on Calcular follows: the pick alone must take the amount to 2 x 10 + 1 = 21.
    pulsar(Qt::Key_Down);
    ASSERT_EQ(lista2->currentText().trimmed(), "Dos");
    EXPECT_EQ(textoDeCaja(*ventana, "Importe"), "21,00");
    EXPECT_EQ(enfocado(), "Arbol");
    // The recalculation has moved the focus to the tree, so it must be put on the second list by
    // hand or the Down key would not reach it. The first list keeps its pick: 2 x 10 + 3 = 23.
    tabla3->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(tabla3->currentText().trimmed(), "Alta");
    EXPECT_EQ(textoDeCaja(*ventana, "Importe"), "23,00");
    EXPECT_EQ(enfocado(), "Arbol");
}

// College 9 asks about the exemption of its visa quota for the intervention codes TIP-11 to TIP-17 only, OK
// taking the quota shown to 0 and leaving the minimum.
TEST_F(CostesColegiales, CollegeNineAsksAboutTheVisaQuotaOfSomeInterventions)
{
    // Set before any window opens, and equal to the college stored in the rows inserted below.
    app.ajustes._ncolegio = 9;
    const Status hecho = app.db.transaction([&] {
        for (const char* codigo : {"TIP-05", "TIP-12", "TIP-5"}) {
            Record tarifa = app.db.newRecord(cuota_ip);
            tarifa.set(cuota_ip.tarifa, codigo);
            tarifa.set(cuota_ip.version, "T");
            tarifa.set(cuota_ip.colegio, 9);
            tarifa.set(cuota_ip.tipo, "2");
            tarifa.set(cuota_ip.denominacion, QString("EJEMPLO Visado ") + codigo);
            tarifa.set(cuota_ip.formula, "40");
            tarifa.set(cuota_ip.minimo, 10);
            app.db.insert(cuota_ip, tarifa);
        }
    });
    ASSERT_TRUE(succeeds(hecho));
    const QString pregunta =
        "Los colegiados ejercientes del COAAT de Tolvara están exentos de la cuota de visado o "
        "control documental por intervención profesional.\n\nAcepte si es colegiado ejerciente";
    // Of these three codes only TIP-05 brings the question. TIP-12 and TIP-5, the latter without
    // its zero, go straight to the formula's 40, so the match depends on the exact spelling of the
    // code.
    for (const auto& [codigo, pregunta_] : {std::pair{"TIP-05", true}, {"TIP-12", false}, {"TIP-5", false}}) {
        SCOPED_TRACE(codigo);
        auto ventana =
            abrir(pantallas::calCip, {.encargo = "00001", .moneda = "Euro", .tarifa = codigo, .ambito = "T"});
        QApplication::setActiveWindow(ventana.get());
        // The script keeps the messages of earlier rounds, so a new one is recognised by the
        // growth of the list and not by its size alone.
        const std::size_t antes = guion.mensajes.size();
        if (pregunta_)
            guion.espera(pregunta, Respuesta::Aceptar);
        clic(ventana->findChild<QPushButton*>("Calcular"));
        if (pregunta_) {
            ASSERT_EQ(guion.mensajes.size(), antes + 1);
            const Mensaje& dicho = guion.mensajes.back();
            EXPECT_EQ(dicho.texto, pregunta);
            EXPECT_EQ(dicho.titulo, "Coste de visado incluido en cuota Colegial");
            EXPECT_EQ(dicho.icono, Icono::Aviso);
            EXPECT_EQ(dicho.botones, Botones::AceptarCancelar);
            EXPECT_EQ(dicho.porDefecto, Respuesta::Cancelar);
        }
        // Accepting sets the amount to 0 although the minimum of 10 still stands: the minimum is
        // not applied again after the answer.
        EXPECT_EQ(textoDeCaja(*ventana, "Importe"), pregunta_ ? "0,00" : "40,00");
        EXPECT_EQ(textoDeCaja(*ventana, "Minimo"), "10,00");
        // Asks the window for its own focus widget, which Qt remembers even if the window is not
        // the active one once the message has closed.
        EXPECT_EQ(ventana->focusWidget()->objectName(), "Arbol") << "back in the tree after the question too";
    }
}

// KPEM is the budget divided by the tariff's factor, in the currency shown, as table 1 was looked up with it.
TEST_F(CostesColegiales, KpemIsTheBudgetOverTheFactorBeforeItGoesIntoPesetas)
{
    app.ajustes._fa = 6.78_d;
    const Status hecho = app.db.transaction([&] {
        Record tarifa = app.db.newRecord(cuota_ip);
        tarifa.set(cuota_ip.tarifa, "QK");
        tarifa.set(cuota_ip.version, "A");
        tarifa.set(cuota_ip.tipo, "1");
        tarifa.set(cuota_ip.denominacion, "EJEMPLO Por KPEM");
        tarifa.set(cuota_ip.formula, "m._KPEM+m._A");
        tarifa.set(cuota_ip.a_tabla1, true);
        tarifa.set(cuota_ip.d_pem, true);
        tarifa.set(cuota_ip.tabla_euro, true);
        tarifa.set(cuota_ip.tabla_fa, 1);
        app.db.insert(cuota_ip, tarifa);
        Record tramo = app.db.newRecord(cuota_t1);
        tramo.set(cuota_t1.tarifa, "QK");
        tramo.set(cuota_t1.version, "A");
        // The limit is high enough for any figure of this test, so the table adds 3 whichever
        // currency the lookup uses; only KPEM can change the result. Taken in pesetas it would
        // give about 16,642.
        tramo.set(cuota_t1.hasta, 99'999'999);
        tramo.set(cuota_t1.k_tabla1, Decimal(3));
        app.db.insert(cuota_t1, tramo);
    });
    ASSERT_TRUE(succeeds(hecho));
    auto ventana =
        abrir(pantallas::calCip,
              {.encargo = "00001", .moneda = "Euro", .presupuesto = 678, .tarifa = "QK", .ambito = "A"});
    clic(ventana->findChild<QPushButton*>("Calcular"));
    // 678 / 6.78 = 100, looked up as 16,639 pesetas in the bracket of 3.
    EXPECT_EQ(textoDeCaja(*ventana, "Importe"), "103,00");
}

// The college's version T groups its tariffs by the roots of their codes, in the order they first come; the
// version G gathers them under one group. Both name the college at the root, offer its cost document and
// leave the description aside; a tariff passed with its mode is chosen at once.
TEST_F(CostesColegiales, TheCollegesOwnModesGroupItsTariffs)
{
    // The rows and the request must carry the same college number, so both take it from the
    // settings.
    const int colegio = app.ajustes._ncolegio;
    const Status hecho = app.db.transaction([&] {
        // Inserted out of order on purpose: the tree is expected to show RIP before VIP, and
        // VIP-11 before VIP-14, so the order comes from the codes and not from the insertion.
        for (const auto& [codigo, version] :
             {std::pair{"VIP-14", "T"}, {"RIP-01", "T"}, {"VIP-11", "T"}, {"GE-1", "G"}}) {
            Record tarifa = app.db.newRecord(cuota_ip);
            tarifa.set(cuota_ip.tarifa, codigo);
            tarifa.set(cuota_ip.version, version);
            tarifa.set(cuota_ip.colegio, colegio);
            // Wrapped in a QString because version is a plain char pointer, and == on it would
            // compare addresses instead of text.
            tarifa.set(cuota_ip.tipo, QString(version) == "T" ? "2" : "3");
            tarifa.set(cuota_ip.denominacion, QString("EJEMPLO ") + codigo);
            tarifa.set(cuota_ip.formula, "25");
            app.db.insert(cuota_ip, tarifa);
        }
    });
    ASSERT_TRUE(succeeds(hecho));
    const QString raizDelColegio = "Costes de tramitación del COAAT de Dorvental Del Norte";
    const struct {
        QString ambito, tarifa, titulo;
        QStringList grupos; ///< each group's caption, then its tariffs' codes
    } casos[] = {
        {"T",
         "VIP-11",
         "Cálculo de costes/derechos de visado y/o registro",
         {"Registro de Intervención Profesional [REDAP]: RIP-01",
          "Visado por Intervención Profesional: VIP-11 VIP-14"}},
        {"G",
         "GE-1",
         "Cálculo de costes por tramitación de expedientes",
         {"Gastos por tramitación de expedientes: GE-1"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ambito.toStdString());
        // Designated initialisers must follow the order in which the fields are declared; those
        // left out, such as the budget, keep their defaults.
        auto ventana = abrir(pantallas::calCip, {.encargo = "00001",
                                                 .moneda = "Euro",
                                                 .tarifa = caso.tarifa,
                                                 .ambito = caso.ambito,
                                                 .colegio = colegio});
        QApplication::setActiveWindow(ventana.get());
        QApplication::processEvents();
        EXPECT_EQ(ventana->windowTitle(), caso.titulo);
        auto* arbol = ventana->findChild<QTreeWidget*>("Arbol");
        ASSERT_EQ(arbol->topLevelItemCount(), 1);
        QTreeWidgetItem* raiz = arbol->topLevelItem(0);
        EXPECT_EQ(raiz->text(0), raizDelColegio);
        QStringList grupos;
        for (int g = 0; g < raiz->childCount(); ++g) {
            QStringList codigos;
            // Each node's text starts with the code, and the rest is cut off: ten characters hold
            // the longest code used here, and trimming removes the padding.
            for (int t = 0; t < raiz->child(g)->childCount(); ++t)
                codigos << raiz->child(g)->child(t)->text(0).left(10).trimmed();
            grupos << raiz->child(g)->text(0) + ": " + codigos.join(' ');
        }
        EXPECT_EQ(grupos, caso.grupos);
        // Nothing has been clicked yet, so a current item can only come from the tariff passed in
        // the request.
        ASSERT_TRUE(arbol->currentItem());
        EXPECT_EQ(arbol->currentItem()->text(0).left(10).trimmed(), caso.tarifa);
        EXPECT_EQ(enfocado(), "Arbol");
        EXPECT_TRUE(ventana->findChild<QPushButton*>("Cmdinfo1")->isVisible());
        auto* descripcion = ventana->findChild<QPushButton*>("Cmdhelp1");
        EXPECT_FALSE(descripcion && descripcion->isVisible());
        auto* calcular = ventana->findChild<QPushButton*>("Calcular");
        ASSERT_TRUE(calcular->isVisible()) << "the tariff passed is chosen";
        clic(calcular);
        EXPECT_EQ(textoDeCaja(*ventana, "Importe"), "25,00");
    }
}

// Who collects and the official work are taken when the quota is next worked out, not when they are ticked:
// leaving the share works it out with both.
TEST_F(CostesColegiales, TheTicksWaitForTheNextCalculation)
{
    app.ajustes._cc = 1;
    app.ajustes._cc2 = 1.5_d;
    // Left at 1 so that the official factor of the next line is the one used.
    app.ajustes._ccof = 1;
    app.ajustes._k_obra_of = 0.2_d;
    auto ventana =
        abrir(pantallas::calCip, {.encargo = "00001", .moneda = "Euro", .tarifa = "QM", .ambito = "A"});
    QApplication::setActiveWindow(ventana.get());
    clic(ventana->findChild<QPushButton*>("Calcular"));
    ASSERT_EQ(textoDeCaja(*ventana, "Importe"), "100,00");

    clic(ventana->findChild<QCheckBox*>("PerteneceAlColegio"));
    clic(ventana->findChild<QCheckBox*>("EncargoOficial"));
    EXPECT_EQ(textoDeCaja(*ventana, "Minimo"), "100,00");
    EXPECT_EQ(textoDeCaja(*ventana, "Importe"), "100,00");

    // A real click and Tab make the box gain and lose the focus as for a user, which is what sets
    // off the calculation. The text itself is not edited.
    auto* participacion = ventana->findChild<QLineEdit*>("Participacion");
    QTest::mouseClick(participacion, Qt::LeftButton);
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(textoDeCaja(*ventana, "Minimo"), "150,00"); // 100 x 1.5
    // The order matters: the minimum is raised and compared with the formula's 80 first, and the
    // official factor comes last.
    EXPECT_EQ(textoDeCaja(*ventana, "Importe"), "30,00"); // the greater, 150, x 0.2
}

// For college 6 a quota without a minimum shows no minimum box; with a minimum, or for another college, the
// box is there.
TEST_F(CostesColegiales, CollegeSixHidesAMinimumOfNothing)
{
    const struct {
        int colegio;
        const char* tarifa;
        bool conMinimo;
    } casos[] = {{6, "QL", false}, {6, "QM", true}, {7, "QL", true}};
    // The college goes in the request here, not in the settings. The fixture's rows set no
    // college, and they open under 6 and 7 alike.
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.colegio) + " " + caso.tarifa);
        auto ventana = abrir(pantallas::calCip, {.encargo = "00001",
                                                 .moneda = "Euro",
                                                 .tarifa = caso.tarifa,
                                                 .ambito = "A",
                                                 .colegio = caso.colegio});
        QApplication::setActiveWindow(ventana.get());
        QApplication::processEvents();
        clic(ventana->findChild<QPushButton*>("Calcular"));
        // The box is looked up and used without a null check, so it must exist even when hidden.
        // isVisible is also false while the window itself is not shown, so the true cases prove
        // that it is.
        EXPECT_EQ(ventana->findChild<QLineEdit*>("Minimo")->isVisible(), caso.conMinimo);
    }
}

} // namespace
} // namespace tavorix::test
