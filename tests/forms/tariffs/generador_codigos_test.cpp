/*
 * Opens the tariff generators as a user would, pressing their buttons and typing in their boxes,
 * and then checks the captions, modes and database rows that result. The tests share one fixture,
 * which loads the reference tables they lean on; each test then types its own tariffs or inserts
 * them directly. Dialogs and questions are answered by handlers and expected messages, which have
 * to be set before the click that brings them up. The generator by codes and the premium generator
 * are the same class, GeneradorCodigos, behind two screens, so several tests run one body over
 * both.
 */
#include "clases/pantallas/tarifas.h"
#include "clases/rejilla.h"
#include "forms/calculators/calculadora_codigos.h"
#include "forms/tariffs/ayuda_tarifas.h"
#include "forms/tariffs/buscar_tarifa.h"
#include "forms/tariffs/editor_lineas.h"
#include "forms/tariffs/generador_codigos.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace tavorix::test {
namespace {

// Gives the tests a database with currencies and intervention types in it. Tariffs are left to
// each test, because several count rows or rely on which tariff is shown first.
class GeneradoresPorCodigo : public ConPantallas {
protected:
    GeneradoresPorCodigo()
    {
        // Both loads go in one transaction, and a table that already has rows is skipped, so
        // nothing is loaded twice. The check is EXPECT because ASSERT returns from the function,
        // which GoogleTest does not allow in a constructor; a failed load is reported and the test
        // body still runs.
        const Status hecho = app.db.transaction([&] {
            // The list's element type is written out so that the addresses of both tables convert
            // to one pointer type.
            for (const Table* tabla : std::initializer_list<const Table*>{&moneda, &interven})
                if (app.db.count(*tabla) == 0)
                    referencia::cargarArchivo(app.db, *tabla, sourcePath("datos/" + tabla->name() + ".csv"));
        });
        EXPECT_TRUE(succeeds(hecho));
    }
};

// Goes the whole way from the screen to an amount: the formula is built with buttons, its table
// filled in, the tariff saved, and the calculator asked for the quota.
TEST_F(GeneradoresPorCodigo, ACodedTariffTypedInWithItsKTableGivesItsQuota)
{
    auto ventana = abrir(pantallas::forCipt);
    auto& generador = dynamic_cast<GeneradorCodigos&>(*ventana);
    clic(generador.boton("Agregar"));
    generador.caja("tarifa")->setText("EZ");
    generador.caja("denominacion")->setText("EJEMPLO Cuota por códigos");
    generador.casilla("tabla_ck")->setChecked(true);
    generador.casilla("d_pem")->setChecked(true);
    // The buttons append to the formula in the order pressed, so this order is what yields
    // "m._A*m._PEM/" before the number is added.
    for (const char* boton : {"SimboloA", "Simbolo*", "SimboloPEM", "Simbolo/"})
        clic(generador.boton(boton));
    // The digits go to whichever box has the focus, so it is moved here before typing.
    generador.findChild<QLineEdit*>("Numero")->setFocus();
    teclear("100");
    clic(generador.boton("CmdNumero"));
    EXPECT_EQ(generador.caja("formula")->text(), "m._A*m._PEM/100");

    // Registered before the click on CmdTabla_tabla_ck, since the editor is filled in and accepted
    // while that click is still being handled.
    alAbrirse([](QWidget& ventana) {
        auto& tabla = dynamic_cast<EditorLineas&>(ventana);
        tabla.agregar();
        // Column 0 holds the intervention type and column 2 its coefficient, written with a
        // decimal comma. The same "14" is given to the calculator below, which is how this line
        // gets picked.
        EXPECT_TRUE(tabla.escribir(0, 0, "14"));
        EXPECT_TRUE(tabla.escribir(0, 2, "0,3"));
        tabla.aceptar();
    });
    clic(generador.boton("CmdTabla_tabla_ck"));
    // Agregar has two roles: the first click started the new tariff, this one saves it and returns
    // the screen to Consulta.
    clic(generador.boton("Agregar"));
    ASSERT_EQ(generador.modo(), GeneradorCodigos::Modo::Consulta);

    auto calculo = abrir(
        pantallas::calCipt,
        {.encargo = "00001", .presupuesto = 100'000, .cuota = true, .ambito = "C", .tipoIntervencion = "14"});
    // m._A is the 0.3 of the line for type 14 and m._PEM the budget: 0.3 * 100,000 / 100 = 300.
    EXPECT_EQ(dynamic_cast<CalculadoraCodigos&>(*calculo).importes().cuota, 300);
}

// Ticked, "S/ Tabla" leaves the minimum to the table: its box is disabled until the tick is taken off again.
TEST_F(GeneradoresPorCodigo, TheMinimumBoxIsDisabledWhileTheTableGivesIt)
{
    auto ventana = abrir(pantallas::forCipt);
    auto& generador = dynamic_cast<GeneradorCodigos&>(*ventana);
    auto* minimo = generador.findChild<QLineEdit*>("tminimo");
    ASSERT_TRUE(minimo);
    clic(generador.boton("Agregar"));
    // The loop below counts on starting unticked: its first click ticks the box and its second
    // unticks it.
    ASSERT_FALSE(generador.casilla("minimo")->isChecked());
    for (const bool marcada : {true, false}) {
        clic(generador.casilla("minimo"));
        EXPECT_EQ(generador.casilla("minimo")->isChecked(), marcada);
        EXPECT_EQ(minimo->isEnabled(), !marcada);
        // The box is blocked by being disabled, not by being read-only, so taking the tick off is
        // enough to make it editable again.
        EXPECT_FALSE(minimo->isReadOnly());
    }
}

// The lists E1 and E2 open beside the generator, which stays usable while they are filled in.
TEST_F(GeneradoresPorCodigo, TheListsEOpenBesideTheGenerator)
{
    auto ventana = abrir(pantallas::forCipt);
    auto& generador = dynamic_cast<GeneradorCodigos&>(*ventana);
    clic(generador.boton("Agregar"));
    generador.caja("tarifa")->setText("EZ");
    generador.caja("denominacion")->setText("EJEMPLO Cuota por códigos");
    generador.casilla("e_tabla_1")->setChecked(true);
    clic(generador.boton("CmdTabla_e_tabla_1"));
    // No modal window is active, which is what leaves the generator usable; the formula box is
    // checked further down for the same reason.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_FALSE(app.abiertas.empty());
    // The list just opened is the last entry of app.abiertas. The QPointer turns null when the
    // form is destroyed, so the end of the test can check it without touching a dead object.
    QPointer<Formulario> lista = app.abiertas.back();
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->objectName(), "tablat_d");
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->windowTitle(), "Nueva tabla para la Tarifa EZ");
    EXPECT_TRUE(generador.caja("formula")->isEnabled());
    clic(lista->findChild<QPushButton*>("Cmdcancelar"));
    // Qt holds back objects marked with deleteLater until their deletion event is delivered.
    // Sending those events here makes the cancelled list go at once, with no event loop running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(lista.isNull());
}

// Like the fee and quota generators, its bar finds a tariff through the picker and deletes the one shown.
TEST_F(GeneradoresPorCodigo, TheBarFindsATariffAndDeletesTheOneShown)
{
    auto ventana = abrir(pantallas::forCipt);
    auto& generador = dynamic_cast<GeneradorCodigos&>(*ventana);
    for (const char* codigo : {"Y1", "Y2"}) {
        clic(generador.boton("Agregar"));
        generador.caja("tarifa")->setText(codigo);
        generador.caja("denominacion")->setText(QString("Cuota ") + codigo);
        generador.caja("formula")->setText("100");
        clic(generador.boton("Agregar"));
        ASSERT_EQ(generador.modo(), GeneradorCodigos::Modo::Consulta);
    }
    // The tariff added last is Y2, so the screen is first moved to the start; otherwise the search
    // could do nothing and still pass.
    generador.mover(0);
    alAbrirse([](QWidget& ventana) {
        auto& picker = dynamic_cast<BuscarTarifa&>(ventana);
        // The row is looked up by its code in column 0, trimmed, so the test does not depend on
        // where the picker places Y2.
        for (int fila = 0; fila < picker.rejilla()->model()->rowCount(); ++fila)
            if (picker.rejilla()->model()->index(fila, 0).data().toString().trimmed() == "Y2")
                picker.rejilla()->irA(fila);
        picker.aceptar();
    });
    clic(generador.boton("Buscar"));
    EXPECT_EQ(generador.caja("tarifa")->text(), "Y2");

    guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::Si);
    clic(generador.boton("Borrar"));
    EXPECT_EQ(app.db.count(t_hono_t, where(t_hono_t.tarifa, "Y2")), 0);
    EXPECT_EQ(app.db.count(t_hono_t, where(t_hono_t.tarifa, "Y1")), 1);
    // Which tariff takes its place is left open; what matters is that the deleted one is no longer
    // shown.
    EXPECT_NE(generador.caja("tarifa")->text(), "Y2");
}

TEST_F(GeneradoresPorCodigo, ThePremiumGeneratorAddsNoTariffAndRenamesAllItsTables)
{
    // Stores a premium tariff and one line of its table segurotk under the same code "A", so that
    // the renaming has a dependent row to carry along.
    const Status hecho = app.db.transaction([&] {
        Record tarifa = app.db.newRecord(seguro_t);
        tarifa.set(seguro_t.tarifa, "A");
        tarifa.set(seguro_t.denominacion, "EJEMPLO Prima");
        tarifa.set(seguro_t.formula1, "m._A*m._G");
        tarifa.set(seguro_t.tabla_cc, true);
        app.db.insert(seguro_t, tarifa);
        Record linea = app.db.newRecord(segurotk);
        linea.set(segurotk.tarifa, "A");
        app.db.insert(segurotk, linea);
    });
    ASSERT_TRUE(succeeds(hecho));
    auto ventana = abrir(pantallas::forSegu);
    auto& generador = dynamic_cast<GeneradorCodigos&>(*ventana);
    // Agregar is answered with this message, and the mode check after it shows that no new row was
    // begun.
    guion.espera("no admite nuevas Tarifas");
    clic(generador.boton("Agregar"));
    EXPECT_EQ(generador.modo(), GeneradorCodigos::Modo::Consulta);

    clic(generador.boton("Editar"));
    generador.caja("tarifa")->setText("Z");
    guion.espera("¿Desea modificar los epígrafes de las tablas auxiliares?", Respuesta::Si);
    // QLineEdit does not emit editingFinished on setText, so the handler for an edited code is
    // called directly. It asks about the auxiliary tables and, on Yes, moves their lines to "Z" as
    // well.
    generador.codigoEditado();
    EXPECT_TRUE(app.db.exists(seguro_t.tarifa, "Z"));
    EXPECT_TRUE(app.db.exists(segurotk.tarifa, "Z"));
}

// The generators by codes and of the premium find a tariff with the picker and open its description, as the
// other generators do: the codes in their version, the premium tariffs in every one.
TEST_F(GeneradoresPorCodigo, FindAndTheDescriptionWorkOnBothGenerators)
{
    // The same two codes go into both families, with different names, so the description's title
    // tells which table the generator read. Only the t_hono_t rows carry a version and college.
    const Status hecho = app.db.transaction([&] {
        for (const char* codigo : {"C1", "C2"}) {
            Record fila = app.db.newRecord(t_hono_t);
            fila.setValue(t_hono_t.tarifa, QString(codigo));
            fila.setValue(t_hono_t.version, QString("C"));
            fila.setValue(t_hono_t.colegio, app.ajustes._ncolegio);
            fila.setValue(t_hono_t.denominacion, QString("EJEMPLO Codigos ") + codigo);
            app.db.insert(t_hono_t, fila);
            Record prima = app.db.newRecord(seguro_t);
            prima.setValue(seguro_t.tarifa, QString(codigo));
            prima.setValue(seguro_t.denominacion, QString("EJEMPLO Prima ") + codigo);
            app.db.insert(seguro_t, prima);
        }
    });
    ASSERT_TRUE(succeeds(hecho));
    for (const auto& [pantalla, descripcion] :
         {std::pair{pantallas::forCipt, "Descripción de la Tarifa: C2 [EJEMPLO Codigos C2]"},
          std::pair{pantallas::forSegu, "Descripción de la Tarifa: C2 [EJEMPLO Prima C2]"}}) {
        SCOPED_TRACE(pantalla.nombre);
        auto ventana = abrir(pantalla);
        auto& generador = dynamic_cast<GeneradorCodigos&>(*ventana);
        alAbrirse([](QWidget& ventana) {
            auto& picker = dynamic_cast<BuscarTarifa&>(ventana);
            EXPECT_EQ(picker.rejilla()->model()->rowCount(), 2);
            // Row 1 is C2, the second of the two codes; the screen therefore has to leave the
            // first tariff to show it.
            picker.rejilla()->irA(1);
            picker.aceptar();
        });
        clic(generador.boton("Buscar"));
        EXPECT_EQ(generador.caja("tarifa")->text().trimmed(), "C2");

        QString titulo;
        // The title is copied out while the window is open, because it has been cancelled by the
        // time the click returns.
        alAbrirse([&titulo](QWidget& ventana) {
            titulo = ventana.windowTitle();
            dynamic_cast<AyudaTarifas&>(ventana).cancelar();
        });
        clic(generador.boton("Cmdhelp1"));
        EXPECT_EQ(titulo, descripcion);

        // While a tariff is being edited, neither the search nor the description can be opened.
        clic(generador.boton("Editar"));
        EXPECT_FALSE(generador.boton("Buscar")->isEnabled());
        EXPECT_FALSE(generador.boton("Cmdhelp1")->isEnabled());
    }
}

// The minimum's caption says the currency of the tariff, and follows it when the user picks another.
TEST_F(GeneradoresPorCodigo, TheMinimumSaysItsCurrency)
{
    // The premium screen needs a stored tariff to show, and this one is in euros so that both
    // screens start from the same currency.
    Record prima = app.db.newRecord(seguro_t);
    prima.setValue(seguro_t.tarifa, QString("P1"));
    prima.setValue(seguro_t.denominacion, QString("EJEMPLO Prima"));
    prima.setValue(seguro_t.moneda, QString("Euro"));
    app.db.insert(seguro_t, prima);
    app.ajustes._porc_hon = 5;
    // The premium generator adds no tariff: its caption is seen on the one that is there.
    for (const auto& [pantalla, cambiar, euros, pesetas] :
         {std::tuple{pantallas::forCipt, "Agregar", " Cuantía Minima Honorarios (Euro) ",
                     " Cuantía Minima Honorarios (Ptas) "},
          std::tuple{pantallas::forSegu, "Editar", " Cuantía Mínima (Euro) ", " Cuantía Mínima (Ptas) "}}) {
        SCOPED_TRACE(pantalla.nombre);
        auto ventana = abrir(pantalla);
        auto& generador = dynamic_cast<GeneradorCodigos&>(*ventana);
        // Finds the caption through the form layout that holds the box: labelForField gives null
        // for a layout without it, so the others are passed over. An empty string means no caption
        // was found, and fails the comparisons.
        const auto rotulo = [&generador] {
            QWidget* campo = generador.findChild<QWidget*>("tminimo");
            for (auto* filas : generador.findChildren<QFormLayout*>())
                if (auto* etiqueta = qobject_cast<QLabel*>(filas->labelForField(campo)))
                    return etiqueta->text();
            return QString();
        };
        EXPECT_EQ(rotulo(), euros);
        // The share of the fees is checked on for_cipt alone; the premium screen goes straight on
        // to the currency.
        if (auto* porcentaje = generador.findChild<QLineEdit*>("PorcHonorarios");
            std::string_view(pantalla.nombre) == "for_cipt") {
            ASSERT_TRUE(porcentaje);
            EXPECT_TRUE(porcentaje->isReadOnly());
            EXPECT_EQ(porcentaje->text(), "5,00")
                << "the share of the theoretical fees, as the settings give it";
        }
        clic(generador.boton(cambiar));
        generador.findChild<QComboBox*>("moneda")->setFocus();
        // One step down the list goes from Euro to the peseta, through the keyboard as a user
        // would do it.
        pulsar(Qt::Key_Down);
        EXPECT_EQ(rotulo(), pesetas);
    }
}

// The currency's picture stands beside its list and follows the currency chosen; each generator shows it at
// its own times.
TEST_F(GeneradoresPorCodigo, TheCurrencyShowsItsPictureBesideItsList)
{
    // The two currencies get pictures of different colours, so that a single pixel is enough to
    // tell which one is drawn.
    app.db.execute("UPDATE moneda SET imagen = '', bmp = ? WHERE abreviado = 'Euro'",
                   {cuadroEnBase64(Qt::blue)});
    app.db.execute("UPDATE moneda SET imagen = '', bmp = ? WHERE abreviado = 'PTA'", {cuadroEnBase64(Qt::red)});
    // Reads the pixel in the middle of the picture. With no picture it returns an invalid QColor,
    // which equals neither blue nor red.
    const auto color = [](const QLabel& dibujo) {
        const QImage imagen = dibujo.pixmap().toImage();
        return imagen.isNull() ? QColor() : imagen.pixelColor(imagen.width() / 2, imagen.height() / 2);
    };
    Record prima = app.db.newRecord(seguro_t);
    prima.setValue(seguro_t.tarifa, QString("P1"));
    prima.setValue(seguro_t.denominacion, QString("EJEMPLO Prima"));
    prima.setValue(seguro_t.moneda, QString("Euro"));
    app.db.insert(seguro_t, prima);
    // No tariff of its version is shown at first, but for the premium generator's one; then a tariff is
    // added, or the premium one edited, as that generator adds none.
    const struct {
        Pantalla<> pantalla;
        const char* cambiar;
        // Whether the picture is visible on opening, before any button is pressed.
        bool alConsultar;
        // Whether it is visible once cambiar has been clicked. For for_cipt it is still hidden
        // then; after that the test looks at the picture's colour, not at its visibility.
        bool alEditar;
    } casos[] = {{pantallas::forHono, "Agregar", false, true},
                 {pantallas::forCuota, "Agregar", false, true},
                 {pantallas::forCipt, "Agregar", false, false},
                 {pantallas::forSegu, "Editar", true, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ventana = abrir(caso.pantalla);
        auto* dibujo = ventana->findChild<QLabel*>("imagen_moneda");
        ASSERT_TRUE(dibujo);
        EXPECT_EQ(dibujo->isVisible(), caso.alConsultar);
        clic(ventana->findChild<QPushButton*>(caso.cambiar));
        EXPECT_EQ(dibujo->isVisible(), caso.alEditar);
        auto* moneda = ventana->findChild<QComboBox*>("moneda");
        moneda->setFocus();
        // Home selects the first currency, the euro, whatever the screen began with; Down then
        // moves to the peseta.
        pulsar(Qt::Key_Home);
        EXPECT_EQ(color(*dibujo), QColor(Qt::blue));
        pulsar(Qt::Key_Down);
        EXPECT_EQ(color(*dibujo), QColor(Qt::red)) << "the picture follows the currency chosen";
    }
}

// The number box of the generator by codes takes nine whole figures; those of the other generators take twelve.
TEST_F(GeneradoresPorCodigo, EachGeneratorsNumberBoxTakesTheFiguresOfItsMask)
{
    // The premium generator can only edit, so it needs a tariff to be there.
    if (app.db.count(seguro_t) == 0)
        app.db.execute("INSERT INTO seguro_t (tarifa, denominacion) VALUES ('PA', 'EJEMPLO Prima')");
    const struct {
        Pantalla<> pantalla;
        const char* modo;
        const char* numero;
    } casos[] = {{pantallas::forCipt, "Agregar", "123456789"},
                 {pantallas::forHono, "Agregar", "123456789012"},
                 {pantallas::forCuota, "Agregar", "123456789012"},
                 {pantallas::forSegu, "Editar", "123456789012"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ventana = abrir(caso.pantalla);
        // Qt gives keyboard focus only within the active window, and the digits typed below need
        // it.
        QApplication::setActiveWindow(ventana.get());
        clic(ventana->findChild<QPushButton*>(caso.modo));
        auto* formula = ventana->findChild<QLineEdit*>("formula");
        auto* numero = ventana->findChild<QLineEdit*>("Numero");
        ASSERT_TRUE(formula && numero);
        // Emptied so that the formula ends up holding the number alone and can be compared as it
        // is.
        formula->clear();
        QTest::mouseClick(numero, Qt::LeftButton);
        // Fourteen digits, more than either limit, so the surplus has to be dropped: nine are kept
        // on for_cipt, 123456789, and twelve on the others.
        teclear("12345678901234");
        clic(ventana->findChild<QPushButton*>("CmdNumero"));
        EXPECT_EQ(formula->text(), caso.numero);
        // The formula was changed, so closing asks whether to save. No discards the change, and
        // each case leaves the database as it found it.
        guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
        ventana->close();
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A list E left open beside the generator outlives it: the generator closed without keeping its new tariff,
// the list still takes a line, and Aceptar stores it under the code typed.
TEST_F(GeneradoresPorCodigo, AListELeftOpenOutlivesItsGenerator)
{
    auto ventana = abrir(pantallas::forCipt);
    // Held weakly, because closing the generator may destroy it; the check after the close accepts
    // either a destroyed or a hidden one.
    QPointer<GeneradorCodigos> generador = &dynamic_cast<GeneradorCodigos&>(*ventana);
    clic(generador->boton("Agregar"));
    reescribir(generador->caja("tarifa"), "EZ");
    reescribir(generador->caja("denominacion"), "EJEMPLO Cuota por códigos");
    clic(generador->casilla("e_tabla_1"));
    clic(generador->boton("CmdTabla_e_tabla_1"));
    ASSERT_FALSE(app.abiertas.empty());
    QPointer<Formulario> lista = app.abiertas.back();
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->objectName(), "tablat_d");

    // The refusal drops the tariff EZ before the list has stored anything, so the list has to keep
    // the code for itself.
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->close();
    QApplication::processEvents();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(!generador || !generador->isVisible());
    ASSERT_TRUE(lista);
    EXPECT_TRUE(lista->isVisible());
    auto* rejilla = lista->findChild<QTableView*>("Grid1");
    ASSERT_TRUE(rejilla);
    ASSERT_EQ(rejilla->model()->rowCount(), 1) << "its first line";
    // Clicks inside the first cell, as the text typed next goes to the cell that has the focus.
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                      rejilla->visualRect(rejilla->model()->index(0, 0)).center());
    teclear("Uno");
    // Tab leaves the cell, which hands its text to the model before Aceptar stores the line.
    pulsar(Qt::Key_Tab);
    clic(lista->findChild<QPushButton*>("Cmdaceptar"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!lista || !lista->isVisible());
    EXPECT_EQ(app.db.count(t_honot2, where(t_honot2.tarifa, "EZ").also(t_honot2.tipo, "Uno")), 1);
    EXPECT_FALSE(app.db.first(t_hono_t, where(t_hono_t.tarifa, "EZ"))) << "the tariff itself was dropped";
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The premium generator opens the description a premium tariff has, stored with a blank version and college 0,
// and not one of the same code stored for a college's version.
TEST_F(GeneradoresPorCodigo, ThePremiumGeneratorFindsTheDescriptionOfItsFamily)
{
    // With the other premium tariffs gone, PD is the one shown on opening, which the test requires
    // before it asks for the description.
    app.db.execute("DELETE FROM seguro_t");
    app.db.execute("DELETE FROM help_tar");
    app.db.execute("INSERT INTO seguro_t (tarifa, denominacion) VALUES ('PD', 'EJEMPLO Prima descrita')");
    // Both descriptions share tipo and tarifa and differ in version and college. The wrong one is
    // inserted first, so a lookup by those two alone would be likely to return it.
    app.db.execute("INSERT INTO help_tar (tipo, version, colegio, tarifa, descripc, notas) VALUES "
                   "('4', 'C', 37, 'PD', 'EJEMPLO Otra', 'Texto de otro colegio'), "
                   "('4', '', 0, 'PD', 'EJEMPLO Prima descrita', 'Texto de la prima')");
    auto ventana = abrir(pantallas::forSegu);
    auto& generador = dynamic_cast<GeneradorCodigos&>(*ventana);
    ASSERT_EQ(generador.caja("tarifa")->text().trimmed(), "PD");
    QString texto;
    alAbrirse([&texto](QWidget& ventana) {
        auto& ayuda = dynamic_cast<AyudaTarifas&>(ventana);
        texto = ayuda.texto()->toPlainText();
        ayuda.cancelar();
    });
    clic(generador.boton("Cmdhelp1"));
    EXPECT_EQ(texto, "Texto de la prima");
    // Looking at a description and cancelling adds no row and removes none.
    EXPECT_EQ(app.db.count(help_tar), 2);
}

} // namespace
} // namespace tavorix::test
