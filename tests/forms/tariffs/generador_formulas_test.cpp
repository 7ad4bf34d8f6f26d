#include "clases/pantallas/calculadoras.h"
#include "clases/pantallas/tarifas.h"
#include "clases/rejilla.h"
#include "forms/calculators/calculadora_tablas.h"
#include "forms/tariffs/buscar_tarifa.h"
#include "forms/tariffs/editor_lineas.h"
#include "forms/tariffs/generador_formulas.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace tavorix::test {
namespace {

class Generador : public ConPantallas {
protected:
    Generador()
    {
        const Status hecho = app.db.transaction([&] {
            if (app.db.count(moneda) == 0)
                referencia::cargarArchivo(app.db, moneda, sourcePath("datos/moneda.csv"));
        });
        EXPECT_TRUE(succeeds(hecho));
        ventana = abrir(pantallas::forCuota);
        generador = dynamic_cast<GeneradorFormulas*>(ventana.get());
    }

    void marcar(const char* nombre) { generador->findChild<QCheckBox*>(nombre)->setChecked(true); }
    void elegir(const char* lista, const QString& codigo)
    {
        auto* combo = generador->findChild<QComboBox*>(lista);
        combo->setCurrentIndex(combo->findData(codigo));
    }

    /// A new quota tariff of the college, typed in and built with the buttons.
    void nuevaTarifa(const QString& codigo)
    {
        generador->elegirVersion("C");
        clic(generador->boton("Agregar"));
        generador->caja("tarifa")->setText(codigo);
        generador->caja("denominacion")->setText("EJEMPLO Cuota escrita");
        marcar("a_tabla1");
        marcar("d_pem");
        marcar("tabla_euro");
        elegir("tabla_fa", "4");
        elegir("valor_euro", "3");
        for (const char* boton : {"SimboloD", "Simbolo*", "SimboloA", "Simbolo/"})
            clic(generador->boton(boton));
        generador->findChild<QLineEdit*>("Numero")->setFocus();
        teclear("100");
        clic(generador->boton("CmdNumero"));
    }

    std::unique_ptr<Formulario> ventana;
    GeneradorFormulas* generador = nullptr;
};

TEST_F(Generador, ATariffTypedInWithItsTableGivesTheHandComputedAmount)
{
    nuevaTarifa("Q4");
    EXPECT_EQ(generador->caja("formula")->text(), "m._D*m._A/100");

    // Its brackets, typed in the table editor that the generator opens: 0.5 up to 100,000 euros, then 0.4.
    alAbrirse([](QWidget& ventana) {
        auto& tabla = dynamic_cast<EditorLineas&>(ventana);
        EXPECT_EQ(tabla.windowTitle(), "Nueva tabla para la Tarifa Q4");
        EXPECT_EQ(tabla.rejilla()->model()->rowCount(), 1) << "a new tariff's table opens with its first line";
        EXPECT_TRUE(tabla.escribir(0, 1, "100.000"));
        EXPECT_TRUE(tabla.escribir(0, 2, "0,5"));
        tabla.agregar();
        EXPECT_TRUE(tabla.escribir(1, 1, "600.000.000"));
        EXPECT_TRUE(tabla.escribir(1, 2, "0,4"));
        tabla.aceptar();
    });
    clic(generador->boton("CmdTabla1"));
    EXPECT_EQ(app.db.count(cuota_t1, where(cuota_t1.tarifa, "Q4")), 2);

    clic(generador->boton("Agregar")); // saves it
    EXPECT_EQ(generador->modo(), GeneradorFormulas::Modo::Consulta);
    const Record guardada = app.db.find(cuota_ip.tarifa, "Q4").value();
    EXPECT_EQ(guardada[cuota_ip.version], "C");
    EXPECT_EQ(guardada[cuota_ip.colegio], app.ajustes._ncolegio);

    auto calculo =
        abrir(pantallas::calCip, {.encargo = "00001", .presupuesto = 150'000, .tarifa = "Q4", .ambito = "C"});
    auto& calculadora = dynamic_cast<CalculadoraTablas&>(*calculo);
    clic(calculadora.findChild<QPushButton*>("Calcular"));
    EXPECT_EQ(calculadora.importe(), 600); // 150,000 euros are past the first bracket: 0.4 %
    clic(calculadora.findChild<QPushButton*>("Cmdaceptar"));
    const auto dada = std::any_cast<std::optional<honorarios::ResultadoCalculadora>>(calculadora.resultado());
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->importe, 600);
    EXPECT_EQ(dada->tarifa, "Q4");
}

TEST_F(Generador, ASaveIsCheckedAndARefusedOneKeepsTheScreenOpen)
{
    nuevaTarifa("Q3");
    generador->caja("formula")->setText("m._D*");
    guion.espera("La fórmula de la Cuota de Intervención Profesional no es correcta");
    clic(generador->boton("Agregar"));
    EXPECT_EQ(generador->modo(), GeneradorFormulas::Modo::Alta);

    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::Si)
        .espera("La fórmula de la Cuota de Intervención Profesional no es correcta");
    generador->reject();
    EXPECT_TRUE(generador->isVisible());
    EXPECT_FALSE(app.db.exists(cuota_ip.tarifa, "Q3"));

    generador->caja("formula")->setText("m._D*2");
    elegir("tabla_fa", "");
    guion.espera("Se desconoce tipo de coeficiente de actualización");
    clic(generador->boton("Agregar"));
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->reject();
    EXPECT_FALSE(generador->isVisible());
}

// The update coefficient is asked for only by a tariff that looks up table 1: without that table the tariff is
// saved with its group left empty.
TEST_F(Generador, ATariffWithoutTableOneIsSavedWithoutAnUpdateCoefficient)
{
    nuevaTarifa("Q6");
    clic(generador->findChild<QCheckBox*>("a_tabla1"));
    ASSERT_FALSE(generador->findChild<QCheckBox*>("a_tabla1")->isChecked());
    generador->caja("formula")->setText("m._D*2");
    elegir("tabla_fa", "");
    clic(generador->boton("Agregar"));
    EXPECT_EQ(generador->modo(), GeneradorFormulas::Modo::Consulta);
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    EXPECT_TRUE(app.db.exists(cuota_ip.tarifa, "Q6"));
}

// Each refused save of a tariff being added puts the user in the box that has to change; so do the table
// editors' buttons, and a code emptied while the tariff is edited.
TEST_F(Generador, ARefusalPutsTheUserInTheBoxToMend)
{
    const auto vaciar = [this](const char* caja) {
        QTest::mouseClick(generador->caja(caja), Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
    };
    struct Caso {
        std::function<void()> estropear;
        const char* boton;
        QString mensaje;
        QString foco;
    };
    const Caso casos[] = {
        {[&] { vaciar("formula"), teclear("m._D*"); }, "Agregar",
         "La fórmula de la Cuota de Intervención Profesional no es correcta", "formula"},
        {[&] { elegir("tabla_fa", ""); }, "Agregar", "Se desconoce tipo de coeficiente de actualización",
         "formula"},
        {[&] { vaciar("tarifa"); }, "Agregar", "Se desconoce la Tarifa", "tarifa"},
        {[&] { vaciar("denominacion"); }, "Agregar", "Se desconoce la denominación de la Tarifa",
         "denominacion"},
        {[&] { vaciar("denominacion"); }, "CmdTabla1", "Identificación de la tarifa o denominación incompleta",
         "tarifa"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensaje.toStdString());
        nuevaTarifa("Q3");
        caso.estropear();
        guion.espera(caso.mensaje);
        clic(generador->boton(caso.boton));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(generador->modo(), GeneradorFormulas::Modo::Alta);
        EXPECT_EQ(enfocado(), caso.foco);
        clic(generador->boton("Editar"));
        ASSERT_NE(generador->modo(), GeneradorFormulas::Modo::Alta);
    }

    nuevaTarifa("Q3");
    clic(generador->boton("Agregar"));
    ASSERT_TRUE(app.db.exists(cuota_ip.tarifa, "Q3"));
    clic(generador->boton("Editar"));
    vaciar("tarifa");
    guion.espera("Tarifa desconocida");
    pulsar(Qt::Key_Tab);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(enfocado(), "tarifa");
}

TEST_F(Generador, ARenamedTariffTakesItsLinesAlong)
{
    nuevaTarifa("Q2");
    clic(generador->boton("Agregar"));
    const Status lineas = app.db.transaction([&] {
        Record fila = app.db.newRecord(cuota_t1);
        fila.set(cuota_t1.tarifa, "Q2");
        fila.set(cuota_t1.version, "C");
        fila.set(cuota_t1.colegio, app.ajustes._ncolegio);
        app.db.insert(cuota_t1, fila);
    });
    ASSERT_TRUE(succeeds(lineas));

    clic(generador->boton("Editar"));
    generador->caja("tarifa")->setText("Q1");
    guion.espera("¿Desea modificar los epígrafes de las tablas auxiliares?", Respuesta::Si);
    generador->codigoEditado();
    EXPECT_EQ(generador->modo(), GeneradorFormulas::Modo::Consulta);
    EXPECT_TRUE(app.db.exists(cuota_ip.tarifa, "Q1"));
    EXPECT_TRUE(app.db.exists(cuota_t1.tarifa, "Q1"));
    EXPECT_FALSE(app.db.exists(cuota_t1.tarifa, "Q2"));
}

TEST_F(Generador, FindMovesToThePickedTariffOfTheVersionShown)
{
    for (const char* codigo : {"Q1", "Q2"}) {
        nuevaTarifa(codigo);
        clic(generador->boton("Agregar"));
    }
    generador->mover(0);
    alAbrirse([](QWidget& ventana) {
        auto& picker = dynamic_cast<BuscarTarifa&>(ventana);
        EXPECT_EQ(picker.rejilla()->model()->rowCount(), 2);
        EXPECT_EQ(picker.rejilla()->filaActual(), 0) << "it starts on the code in the box";
        picker.rejilla()->irA(1);
        picker.aceptar();
    });
    clic(generador->boton("Buscar"));
    EXPECT_EQ(generador->caja("tarifa")->text(), "Q2");

    generador->elegirVersion("N");
    guion.espera("No hay registros");
    clic(generador->boton("Buscar"));
}

// A tariff found with Buscar is browsed on from where it stands: found from the first tariff, the last one
// offers the way back to the first and to the one before it.
TEST_F(Generador, ATariffFoundIsBrowsedOnFromWhereItStands)
{
    for (const char* codigo : {"Q1", "Q2", "Q3"}) {
        nuevaTarifa(codigo);
        clic(generador->boton("Agregar"));
    }
    clic(generador->boton("Primero"));
    ASSERT_EQ(generador->caja("tarifa")->text(), "Q1");
    EXPECT_FALSE(generador->boton("Primero")->isEnabled());
    EXPECT_FALSE(generador->boton("Anterior")->isEnabled());
    alAbrirse([](QWidget& ventana) {
        auto& picker = dynamic_cast<BuscarTarifa&>(ventana);
        clicCelda(picker.rejilla(), 2);
        clic(picker.findChild<QAbstractButton*>("Cmdaceptar"));
    });
    clic(generador->boton("Buscar"));
    ASSERT_EQ(generador->caja("tarifa")->text(), "Q3");
    EXPECT_TRUE(generador->boton("Primero")->isEnabled());
    EXPECT_TRUE(generador->boton("Anterior")->isEnabled());
    clic(generador->boton("Anterior"));
    EXPECT_EQ(generador->caja("tarifa")->text(), "Q2");
    clic(generador->boton("Primero"));
    EXPECT_EQ(generador->caja("tarifa")->text(), "Q1");
}

// The tariffs are browsed in code order: one added between two others is stored in its place and stays the one
// shown, so the bar goes on to the tariff after it and back to the one before.
TEST_F(Generador, AnAddedTariffStandsInItsPlaceInTheCodeOrder)
{
    for (const char* codigo : {"Q1", "Q3", "Q2"}) {
        nuevaTarifa(codigo);
        clic(generador->boton("Agregar"));
        ASSERT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);
    }
    EXPECT_EQ(generador->caja("tarifa")->text(), "Q2");
    clic(generador->boton("Siguiente"));
    EXPECT_EQ(generador->caja("tarifa")->text(), "Q3");
    clic(generador->boton("Anterior"));
    clic(generador->boton("Anterior"));
    EXPECT_EQ(generador->caja("tarifa")->text(), "Q1");

    // A new tariff given up goes back to the tariff the user was on.
    clic(generador->boton("Primero"));
    clic(generador->boton("Agregar"));
    clic(generador->boton("Editar"));
    ASSERT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);
    EXPECT_EQ(generador->maestro().size(), 3);
    EXPECT_EQ(generador->caja("tarifa")->text(), "Q1");

    // A deletion the database refuses leaves the tariff stored and shown, the last one too.
    clic(generador->boton("Ultimo"));
    estropear(app, cuota_ip);
    guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::Si)
        .espera("Fallo al actualizar la tabla:");
    clic(generador->boton("Borrar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(generador->maestro().size(), 3);
    EXPECT_EQ(generador->caja("tarifa")->text(), "Q3");
}

// Both minimums are captioned with the currency of the tariff, and follow it when the user picks another.
TEST_F(Generador, TheMinimumsSayTheirCurrency)
{
    const auto rotulo = [this](const char* caja) {
        QWidget* campo = generador->findChild<QWidget*>(caja);
        for (auto* filas : generador->findChildren<QFormLayout*>())
            if (auto* etiqueta = qobject_cast<QLabel*>(filas->labelForField(campo)))
                return etiqueta->text();
        return QString();
    };
    EXPECT_EQ(rotulo("minimo"), " Cuantía Mínima C.I.P. (Euros)");
    EXPECT_EQ(rotulo("minimo_reforma"), "Mínimo Reforma (Euros)");

    generador->elegirVersion("C");
    clic(generador->boton("Agregar"));
    generador->findChild<QComboBox*>("moneda")->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(generador->findChild<QComboBox*>("moneda")->currentText(), "PTA");
    EXPECT_EQ(rotulo("minimo"), " Cuantía Mínima C.I.P. (Ptas) ");
    EXPECT_EQ(rotulo("minimo_reforma"), "Mínimo Reforma (Ptas)");
}

// Ticking a table's flag shows what belongs to it; the reform and bonus ticks carry the minimums with them.
TEST_F(Generador, TheFlagsShowTheirBoxesAndCarryTheMinimums)
{
    generador->elegirVersion("C");
    clic(generador->boton("Agregar"));
    const auto casilla = [this](const char* nombre) { return generador->findChild<QCheckBox*>(nombre); };
    for (const auto& [bandera, titulo, importe] : {std::tuple{"a_tabla1", "label_tabla1", "tabla_euro"},
                                                   std::tuple{"b_tabla2", "label_tabla2", "tab_b_euro"},
                                                   std::tuple{"e_tabla3", "label_tabla3", "tab_e_euro"}}) {
        SCOPED_TRACE(bandera);
        EXPECT_FALSE(generador->caja(titulo)->isVisible());
        EXPECT_FALSE(casilla(importe)->isVisible());
        clic(casilla(bandera));
        EXPECT_TRUE(generador->caja(titulo)->isVisible());
        EXPECT_TRUE(casilla(importe)->isVisible());
    }

    const auto numero = [this](const char* caja) { return generador->caja(caja)->text(); };
    generador->caja("minimo")->setFocus();
    teclear("250");
    clic(casilla("obra_reforma"));
    EXPECT_EQ(numero("minimo_reforma"), "250,00") << "an empty reform minimum takes the minimum";
    clic(casilla("obra_reforma"));
    EXPECT_EQ(numero("minimo_reforma"), "0,00");

    clic(casilla("bonificacion"));
    generador->caja("c_bonificacion")->setFocus();
    teclear("15");
    clic(casilla("bonificacion"));
    EXPECT_EQ(numero("c_bonificacion"), "0");

    // The number for the formula starts from 0 on each visit, so the number button hands over only what was
    // typed in it.
    generador->caja("Numero")->setFocus();
    teclear("12.5");
    generador->caja("formula")->setFocus();
    generador->caja("Numero")->setFocus();
    clic(generador->boton("CmdNumero"));
    EXPECT_EQ(generador->caja("formula")->text(), "0");
}

using GeneradoresConDerechos = ConPantallas;

// While the login is on, a generator's bar adds, edits and deletes tariffs only for a user who holds the right:
// for another its buttons are greyed and Agregar leaves the screen browsing.
TEST_F(GeneradoresConDerechos, TheBarAddsEditsAndDeletesOnlyWithTheRight)
{
    app.ajustes._password = true;
    const Usuario nadie{.id = "INVITADO", .identificado = true};
    const Usuario todos{
        .id = "AVANZADO", .identificado = true, ._user_add = true, ._user_edit = true, ._user_del = true};
    for (const Pantalla<> pantalla : {pantallas::forHono, pantallas::forCuota, pantallas::forCipt}) {
        for (const Usuario& usuario : {nadie, todos}) {
            SCOPED_TRACE(std::string(pantalla.nombre) + ", " + usuario.id.toStdString());
            app.usuario = usuario;
            std::unique_ptr<Formulario> ventana = abrir(pantalla);
            auto* generador = dynamic_cast<GeneradorDeTarifas*>(ventana.get());
            ASSERT_TRUE(generador);
            EXPECT_EQ(generador->boton("Agregar")->isEnabled(), usuario._user_add);
            EXPECT_EQ(generador->boton("Editar")->isEnabled(), usuario._user_edit);
            EXPECT_EQ(generador->boton("Borrar")->isEnabled(), usuario._user_del);
            clic(generador->boton("Agregar"));
            EXPECT_EQ(generador->modo() == GeneradorDeTarifas::Modo::Alta, usuario._user_add);
            if (generador->modo() != GeneradorDeTarifas::Modo::Consulta)
                clic(generador->boton("Editar")); // gives the new row up
        }
    }
}

} // namespace
} // namespace tavorix::test
