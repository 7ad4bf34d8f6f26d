// The generator of the coded quota tariffs as the user meets it from the main menu: where the focus goes after
// each refusal, what a change of an existing code asks and restores, and what the flags show at once.
#include "clases/pantallas/tarifas.h"
#include "forms/tariffs/generador_codigos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tavorix::test {
namespace {

/// The college's coded tariff "EK", with its K table and one row of it.
class GeneradorDeCodigosDesdeElMenu : public ConVentana {
protected:
    GeneradorDeCodigosDesdeElMenu()
    {
        const Status hecho = app.db.transaction([&] {
            sinTarifasPorCodigos(app, {&moneda});
            Record tarifa = tarifaPorCodigos(app, "EK", app.ajustes._ncolegio, "EJEMPLO Por coeficiente K");
            tarifa.set(t_hono_t.formula, "m._A*m._PEM");
            tarifa.set(t_hono_t.tabla_ck, true);
            tarifa.set(t_hono_t.d_pem, true);
            tarifa.set(t_hono_t.moneda, "Euro");
            app.db.insert(t_hono_t, tarifa);
            Record fila = app.db.newRecord(t_honot1);
            fila.set(t_honot1.tabla, "EK");
            fila.set(t_honot1.tipo_i, 14);
            fila.set(t_honot1.version, "C");
            fila.set(t_honot1.colegio, app.ajustes._ncolegio);
            app.db.insert(t_honot1, fila);
        });
        EXPECT_TRUE(succeeds(hecho));
    }

    GeneradorCodigos* abrirDelMenu()
    {
        elegirDelMenu("Mantenimiento/C.I.P. (Códigos)/Generador de Fórmulas");
        QApplication::processEvents();
        return abierta<GeneradorCodigos>();
    }

    QString codigoDeLaLinea()
    {
        const auto fila = app.db.first(t_honot1, where(t_honot1.tipo_i, 14));
        return fila ? (*fila)[t_honot1.tabla].trimmed() : QString("?");
    }
};

// An existing code emptied is refused and the user is put back in the code box; a new code refused with No
// goes back to the old one; a new code accepted over a formula that is not valid goes back too, sends the
// user to the formula, and renames neither the lines nor the master. Each time the screen stays in edit mode.
TEST_F(GeneradorDeCodigosDesdeElMenu, AChangedCodeRefusedGoesBackAndPutsTheUserWhereToMend)
{
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "EK");
    clic(generador->boton("Editar"));
    QLineEdit* codigo = generador->caja("tarifa");

    guion.espera("Tarifa desconocida");
    reescribir(codigo, "");
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().titulo, "Datos insuficientes");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(enfocado(), "tarifa");
    EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Edicion);

    guion.espera("¿Desea modificar los epígrafes de las tablas auxiliares?", Respuesta::No);
    reescribir(codigo, "EZ");
    EXPECT_EQ(guion.mensajes.back().titulo, "Epígrafes de tablas asociadas");
    EXPECT_EQ(codigo->text().trimmed(), "EK");
    EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Edicion);

    clic(generador->boton("CmdBorrarFormula"));
    QTest::mouseClick(generador->caja("formula"), Qt::LeftButton);
    teclear("m._A*");
    guion.espera("¿Desea modificar los epígrafes de las tablas auxiliares?", Respuesta::Si);
    guion.espera("La fórmula del cálculo de Honorarios no es correcta");
    reescribir(codigo, "EZ");
    EXPECT_EQ(guion.mensajes.back().titulo, "Error en Macro de fórmula");
    EXPECT_EQ(codigo->text().trimmed(), "EK");
    EXPECT_EQ(enfocado(), "formula");
    EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Edicion);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(codigoDeLaLinea(), "EK");
    EXPECT_TRUE(app.db.first(t_hono_t, where(t_hono_t.tarifa, "EK")));

    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->close();
}

// The saving checks in their order, each sending the user to the box to mend: the formula first, then the
// code, then the name. A tariff using only its C table is saved with no update coefficient chosen.
TEST_F(GeneradorDeCodigosDesdeElMenu, EachRefusedSavePutsTheUserInItsBox)
{
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    clic(generador->boton("Agregar"));
    ASSERT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Alta);

    const struct {
        const char* formula;
        const char* codigo;
        const char* nombre;
        const char* mensaje;
        const char* titulo;
        const char* foco;
    } casos[] = {
        {"   ", "", "", "La fórmula del cálculo de Honorarios no es correcta", "Error en Macro de fórmula",
         "formula"},
        {"m._B*2", "", "EJEMPLO Sin código", "Se desconoce la Tarifa", "Datos incompletos", "tarifa"},
        {"m._B*2", "EY", "", "Se desconoce la denominación de la Tarifa", "Datos incompletos", "denominacion"},
    };
    clic(generador->findChild<QCheckBox*>("tabla_cc"));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        generador->caja("formula")->setText(caso.formula);
        generador->caja("tarifa")->setText(caso.codigo);
        generador->caja("denominacion")->setText(caso.nombre);
        guion.espera(caso.mensaje);
        const std::size_t antes = guion.mensajes.size();
        clic(generador->boton("Agregar"));
        ASSERT_EQ(guion.mensajes.size(), antes + 1) << "one refusal only";
        EXPECT_EQ(guion.mensajes.back().titulo, caso.titulo);
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
        EXPECT_EQ(enfocado(), caso.foco);
        EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Alta);
    }
    generador->caja("denominacion")->setText("EJEMPLO Por coeficiente C");
    clic(generador->boton("Agregar"));
    EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);
    const auto guardada = app.db.first(t_hono_t, where(t_hono_t.tarifa, "EY"));
    ASSERT_TRUE(guardada);
    EXPECT_EQ((*guardada)[t_hono_t.version].trimmed(), "C");
    EXPECT_EQ((*guardada)[t_hono_t.colegio], app.ajustes._ncolegio);
    EXPECT_EQ((*guardada)[t_hono_t.formula].trimmed(), "m._B*2");
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "EY") << "on the tariff saved";
    generador->close();
}

// Ticking a table's flag while adding shows at once what goes with it and enables its operand; unticking
// takes them away again. The table buttons refuse a table whose flag is off, then an empty name, and send the
// user to the code box.
TEST_F(GeneradorDeCodigosDesdeElMenu, TheFlagsShowTheirBoxesAtOnceAndTheTableButtonsRefuse)
{
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    clic(generador->boton("Agregar"));
    const auto visible = [&](const char* nombre) {
        auto* control = generador->findChild<QWidget*>(nombre);
        return control && control->isVisible();
    };
    const struct {
        const char* bandera;
        const char* operando;
        std::vector<const char*> muestra;
    } casos[] = {
        {"tabla_ck", "SimboloA", {"label_tabk"}},
        {"tabla_cc", "SimboloB", {"label_tabc", "tabla_fa", "tabla_euro"}},
        {"c_dato", "SimboloC", {"label_dato"}},
        {"d_pem", "SimboloPEM", {}},
        {"e_tabla_1", "SimboloE1", {"label_t_e1", "tab_e1euro"}},
        {"e_tabla_2", "SimboloE2", {"label_t_e2", "tab_e2euro"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.bandera);
        auto* bandera = generador->findChild<QCheckBox*>(caso.bandera);
        ASSERT_TRUE(bandera);
        for (const bool marcada : {true, false}) {
            clic(bandera);
            ASSERT_EQ(bandera->isChecked(), marcada);
            EXPECT_EQ(generador->boton(caso.operando)->isEnabled(), marcada);
            for (const char* nombre : caso.muestra)
                EXPECT_EQ(visible(nombre), marcada) << nombre;
        }
    }

    guion.espera("No se ha seleccionado tabla asociada");
    clic(generador->boton("CmdTabla_tabla_cc"));
    EXPECT_EQ(guion.mensajes.back().titulo, "Tabla vinculada a la formula");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Informacion);

    clic(generador->findChild<QCheckBox*>("tabla_cc"));
    generador->caja("tarifa")->setText("EY");
    QTest::mouseClick(generador->caja("formula"), Qt::LeftButton);
    guion.espera("Identificación de la tarifa o denominación incompleta");
    clic(generador->boton("CmdTabla_tabla_cc"));
    EXPECT_EQ(guion.mensajes.back().titulo, "Datos insuficientes");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(enfocado(), "tarifa");
    EXPECT_TRUE(guion.cumplido());
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->close();
}

// A renamed tariff is saved under its new code and the screen stays on it, in its new place in the code
// order; its K table's row goes along.
TEST_F(GeneradorDeCodigosDesdeElMenu, ARenamedTariffStaysShownInItsNewPlace)
{
    Record otra = app.db.newRecord(t_hono_t);
    otra.set(t_hono_t.tarifa, "EM");
    otra.set(t_hono_t.version, "C");
    otra.set(t_hono_t.colegio, app.ajustes._ncolegio);
    otra.set(t_hono_t.denominacion, "EJEMPLO Otra");
    otra.set(t_hono_t.formula, "m._PEM");
    otra.set(t_hono_t.d_pem, true);
    app.db.insert(t_hono_t, otra);

    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "EK");
    clic(generador->boton("Editar"));
    guion.espera("¿Desea modificar los epígrafes de las tablas auxiliares?", Respuesta::Si);
    reescribir(generador->caja("tarifa"), "EZ");
    EXPECT_TRUE(guion.cumplido());
    ASSERT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "EZ");
    EXPECT_EQ(generador->caja("denominacion")->text().trimmed(), "EJEMPLO Por coeficiente K");
    EXPECT_EQ(codigoDeLaLinea(), "EZ");
    EXPECT_FALSE(app.db.first(t_hono_t, where(t_hono_t.tarifa, "EK")));

    // EM now comes first: the one before the renamed tariff, and nothing after it.
    clic(generador->boton("Anterior"));
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "EM");
    clic(generador->boton("Ultimo"));
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "EZ");
    generador->close();
}

// The share of the theoretical fees is shown as the settings hold it, and cannot be typed over.
TEST_F(GeneradorDeCodigosDesdeElMenu, TheShareOfTheFeesIsTheSettings)
{
    app.ajustes._porc_hon = 7.5_d;
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    auto* porcentaje = generador->findChild<QLineEdit*>("PorcHonorarios");
    ASSERT_TRUE(porcentaje);
    EXPECT_EQ(porcentaje->text().trimmed(), "7,50");
    clic(generador->boton("Editar"));
    QTest::mouseClick(porcentaje, Qt::LeftButton);
    teclear("9");
    EXPECT_EQ(porcentaje->text().trimmed(), "7,50");
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->close();
}

// Each version shown goes to its first tariff; one without tariffs hides the currency's picture and has no
// description to open, and back on the college's version the tariff and its picture come back.
TEST_F(GeneradorDeCodigosDesdeElMenu, AVersionWithoutTariffsShowsNoPictureAndNoDescription)
{
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    auto* versiones = generador->findChild<QComboBox*>("Versiones");
    auto* imagen = generador->findChild<QWidget*>("imagen_moneda");
    ASSERT_TRUE(versiones && imagen);
    EXPECT_TRUE(imagen->isVisible());
    versiones->setFocus();
    pulsar(Qt::Key_End);
    ASSERT_EQ(versiones->currentData().toString(), "N");
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "");
    EXPECT_FALSE(imagen->isVisible());
    bool abierta = false;
    alAbrirse([&abierta](QWidget& otra) {
        abierta = true;
        otra.close();
    });
    clic(generador->boton("Cmdhelp1"));
    EXPECT_FALSE(abierta);

    versiones->setFocus();
    pulsar(Qt::Key_Home);
    ASSERT_EQ(versiones->currentData().toString(), "C");
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "EK");
    EXPECT_TRUE(imagen->isVisible());
    generador->close();
}

// Edit pressed again drops what was ticked: the boxes shown follow the tariff as it is stored.
TEST_F(GeneradorDeCodigosDesdeElMenu, DiscardingShowsTheStoredFlagsAgain)
{
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    clic(generador->boton("Editar"));
    auto* lista = generador->findChild<QCheckBox*>("e_tabla_1");
    auto* titulo = generador->findChild<QWidget*>("label_t_e1");
    auto* importe = generador->findChild<QWidget*>("tab_e1euro");
    ASSERT_TRUE(lista && titulo && importe);
    clic(lista);
    ASSERT_TRUE(titulo->isVisible());
    clic(generador->findChild<QCheckBox*>("tabla_ck"));
    ASSERT_FALSE(generador->findChild<QWidget*>("label_tabk")->isVisible());
    clic(generador->boton("Editar"));
    ASSERT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);
    EXPECT_FALSE(lista->isChecked());
    EXPECT_FALSE(titulo->isVisible());
    EXPECT_FALSE(importe->isVisible());
    EXPECT_TRUE(generador->findChild<QCheckBox*>("tabla_ck")->isChecked());
    EXPECT_TRUE(generador->findChild<QWidget*>("label_tabk")->isVisible());
    const auto guardada = app.db.first(t_hono_t, where(t_hono_t.tarifa, "EK"));
    ASSERT_TRUE(guardada);
    EXPECT_FALSE((*guardada)[t_hono_t.e_tabla_1]);
    generador->close();
}

// The buttons write into the formula where the user stands: over the text he marked, leaving him just after
// what they wrote, in the formula box.
TEST_F(GeneradorDeCodigosDesdeElMenu, TheButtonsWriteOverTheMarkedTextAtTheCaret)
{
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    clic(generador->boton("Editar"));
    QLineEdit* formula = generador->caja("formula");
    clic(generador->boton("CmdBorrarFormula"));
    EXPECT_EQ(formula->text(), "");
    QTest::mouseClick(formula, Qt::LeftButton);
    teclear("1+2");
    pulsar(Qt::Key_Left);
    pulsar(Qt::Key_Left, Qt::ShiftModifier); // marks the "+"
    ASSERT_EQ(formula->selectedText(), "+");
    clic(generador->boton("Simbolo*"));
    EXPECT_EQ(formula->text(), "1*2");
    EXPECT_EQ(formula->cursorPosition(), 2);
    EXPECT_EQ(enfocado(), "formula");
    clic(generador->boton("SimboloCC"));
    EXPECT_EQ(formula->text(), "1*m._CC2");
    EXPECT_EQ(formula->cursorPosition(), 7);
    pulsar(Qt::Key_End);
    pulsar(Qt::Key_Left, Qt::ShiftModifier); // marks the "2"
    generador->findChild<QLineEdit*>("Numero")->setFocus();
    teclear("12.5");
    clic(generador->boton("CmdNumero"));
    EXPECT_EQ(formula->text(), "1*m._CC12.50");
    EXPECT_EQ(formula->cursorPosition(), 12);
    EXPECT_EQ(enfocado(), "formula");
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->close();
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A renamed tariff takes along its own K rows only: another tariff's row of the same intervention, works type
// and coefficient keeps its code.
TEST_F(GeneradorDeCodigosDesdeElMenu, ARenameLeavesAnotherTariffsRowOfTheSameCodesAndCoefficient)
{
    const Status hecho = app.db.transaction([&] {
        Record tarifa = tarifaPorCodigos(app, "EL", app.ajustes._ncolegio, "EJEMPLO Otra por K");
        tarifa.set(t_hono_t.formula, "m._A*m._PEM");
        tarifa.set(t_hono_t.tabla_ck, true);
        tarifa.set(t_hono_t.d_pem, true);
        app.db.insert(t_hono_t, tarifa);
        Record fila = app.db.newRecord(t_honot1);
        fila.set(t_honot1.tabla, "EL");
        fila.set(t_honot1.tipo_i, 14);
        fila.set(t_honot1.version, "C");
        fila.set(t_honot1.colegio, app.ajustes._ncolegio);
        app.db.insert(t_honot1, fila);
    });
    ASSERT_TRUE(succeeds(hecho));
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "EK");
    clic(generador->boton("Editar"));
    guion.espera("¿Desea modificar los epígrafes de las tablas auxiliares?", Respuesta::Si);
    reescribir(generador->caja("tarifa"), "EZ");
    ASSERT_TRUE(guion.cumplido());
    QStringList codigos;
    for (const Record& fila : app.db.select(t_honot1, Filter().orderBy(t_honot1.tabla)))
        codigos << fila[t_honot1.tabla].trimmed();
    EXPECT_EQ(codigos, QStringList({"EL", "EZ"}));
    generador->close();
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Agregar pressed by its key, with a new code still in its box, asks about the K table's lines as a click on
// it does, and saves the tariff with them under the new code.
TEST_F(GeneradorDeCodigosDesdeElMenu, AgregarByItsKeyTakesTheLinesToTheCodeStillInItsBox)
{
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    mostrarActiva(*generador);
    clic(generador->boton("Editar"));
    QLineEdit* codigo = generador->caja("tarifa");
    QTest::mouseClick(codigo, Qt::LeftButton);
    codigo->selectAll();
    teclear("EZ");
    guion.espera("¿Desea modificar los epígrafes de las tablas auxiliares?", Respuesta::Si);
    pulsar(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return generador->modo() == GeneradorDeTarifas::Modo::Consulta; }, 5000));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(app.db.first(t_hono_t, where(t_hono_t.tarifa, "EZ")));
    EXPECT_EQ(codigoDeLaLinea(), "EZ");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A new tariff with no flag ticked is written with the symbols, the factors and numbers alone: the operands
// of the tables, the datum and the budget stay greyed, and the formula so made is saved.
TEST_F(GeneradorDeCodigosDesdeElMenu, ANewTariffWithoutFlagsIsWrittenWithTheFactorsAndNumbers)
{
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    mostrarActiva(*generador);
    clic(generador->boton("Agregar"));
    ASSERT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Alta);
    for (const char* operando : {"SimboloA", "SimboloB", "SimboloC", "SimboloPEM", "SimboloE1", "SimboloE2"})
        EXPECT_FALSE(generador->boton(operando)->isEnabled()) << operando;

    QTest::mouseClick(generador->caja("tarifa"), Qt::LeftButton);
    teclear("EF");
    QTest::mouseClick(generador->caja("denominacion"), Qt::LeftButton);
    teclear("EJEMPLO Sin tablas");
    QLineEdit* formula = generador->caja("formula");
    formula->clear();
    for (const char* boton : {"Simbolo(", "SimboloFa", "Simbolo*", "SimboloCa", "Simbolo+", "SimboloCI",
                              "Simbolo-", "SimboloCC", "Simbolo)", "Simbolo/"}) {
        ASSERT_TRUE(generador->boton(boton)->isEnabled()) << boton;
        clic(generador->boton(boton));
    }
    generador->findChild<QLineEdit*>("Numero")->setFocus();
    teclear("12");
    clic(generador->boton("CmdNumero"));
    EXPECT_EQ(formula->text(), "(m._FA*m._CA+m._Ci-m._CC)/12");

    clic(generador->boton("Agregar"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return generador->modo() == GeneradorDeTarifas::Modo::Consulta; }, 5000));
    const auto guardada = app.db.first(t_hono_t, where(t_hono_t.tarifa, "EF"));
    ASSERT_TRUE(guardada);
    EXPECT_EQ((*guardada)[t_hono_t.formula].trimmed(), "(m._FA*m._CA+m._Ci-m._CC)/12");
    EXPECT_TRUE(guion.cumplido());
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A tariff on the C table alone is saved with no update coefficient chosen.
TEST_F(GeneradorDeCodigosDesdeElMenu, ATariffOnTheCTableWantsNoUpdateCoefficient)
{
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    mostrarActiva(*generador);
    clic(generador->boton("Agregar"));
    QTest::mouseClick(generador->caja("tarifa"), Qt::LeftButton);
    teclear("EC");
    QTest::mouseClick(generador->caja("denominacion"), Qt::LeftButton);
    teclear("EJEMPLO Tabla C");
    clic(generador->findChild<QCheckBox*>("tabla_cc"));
    auto* coeficiente = generador->findChild<QComboBox*>("tabla_fa");
    ASSERT_TRUE(coeficiente);
    EXPECT_TRUE(coeficiente->isVisible());
    EXPECT_EQ(coeficiente->currentData().toString(), "") << "a new tariff has none chosen";
    QLineEdit* formula = generador->caja("formula");
    formula->clear();
    for (const char* boton : {"SimboloB", "Simbolo*"})
        clic(generador->boton(boton));
    generador->findChild<QLineEdit*>("Numero")->setFocus();
    teclear("2");
    clic(generador->boton("CmdNumero"));
    ASSERT_EQ(formula->text(), "m._B*2");

    clic(generador->boton("Agregar"));
    EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    EXPECT_TRUE(app.db.first(t_hono_t, where(t_hono_t.tarifa, "EC")));
}

} // namespace
} // namespace tavorix::test
