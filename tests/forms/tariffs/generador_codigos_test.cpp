#include "clases/pantallas/tarifas.h"
#include "forms/calculators/calculadora_codigos.h"
#include "forms/tariffs/buscar_tarifa.h"
#include "forms/tariffs/editor_lineas.h"
#include "forms/tariffs/generador_codigos.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace tavorix::test {
namespace {

class GeneradoresPorCodigo : public ConPantallas {
protected:
    GeneradoresPorCodigo()
    {
        const Status hecho = app.db.transaction([&] {
            for (const Table* tabla : std::initializer_list<const Table*>{&moneda, &interven})
                if (app.db.count(*tabla) == 0)
                    referencia::cargarArchivo(app.db, *tabla, sourcePath("datos/" + tabla->name() + ".csv"));
        });
        EXPECT_TRUE(succeeds(hecho));
    }
};

TEST_F(GeneradoresPorCodigo, ACodedTariffTypedInWithItsKTableGivesItsQuota)
{
    auto ventana = abrir(pantallas::forCipt);
    auto& generador = dynamic_cast<GeneradorCodigos&>(*ventana);
    clic(generador.boton("Agregar"));
    generador.caja("tarifa")->setText("EZ");
    generador.caja("denominacion")->setText("EJEMPLO Cuota por códigos");
    generador.casilla("tabla_ck")->setChecked(true);
    generador.casilla("d_pem")->setChecked(true);
    for (const char* boton : {"SimboloA", "Simbolo*", "SimboloPEM", "Simbolo/"})
        clic(generador.boton(boton));
    generador.findChild<QLineEdit*>("Numero")->setFocus();
    teclear("100");
    clic(generador.boton("CmdNumero"));
    EXPECT_EQ(generador.caja("formula")->text(), "m._A*m._PEM/100");

    alAbrirse([](QWidget& ventana) {
        auto& tabla = dynamic_cast<EditorLineas&>(ventana);
        tabla.agregar();
        EXPECT_TRUE(tabla.escribir(0, 0, "14"));
        EXPECT_TRUE(tabla.escribir(0, 2, "0,3"));
        tabla.aceptar();
    });
    clic(generador.boton("CmdTabla_tabla_ck"));
    clic(generador.boton("Agregar"));
    ASSERT_EQ(generador.modo(), GeneradorCodigos::Modo::Consulta);

    auto calculo = abrir(
        pantallas::calCipt,
        {.encargo = "00001", .presupuesto = 100'000, .cuota = true, .ambito = "C", .tipoIntervencion = "14"});
    EXPECT_EQ(dynamic_cast<CalculadoraCodigos&>(*calculo).importes().cuota, 300);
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
    generador.mover(0);
    alAbrirse([](QWidget& ventana) {
        auto& picker = dynamic_cast<BuscarTarifa&>(ventana);
        for (int fila = 0; fila < picker.rejilla()->rowCount(); ++fila)
            if (picker.rejilla()->item(fila, 0)->text().trimmed() == "Y2")
                picker.rejilla()->selectRow(fila);
        picker.aceptar();
    });
    clic(generador.boton("Buscar"));
    EXPECT_EQ(generador.caja("tarifa")->text(), "Y2");

    guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::Si);
    clic(generador.boton("Borrar"));
    EXPECT_EQ(app.db.count(t_hono_t, where(t_hono_t.tarifa, "Y2")), 0);
    EXPECT_EQ(app.db.count(t_hono_t, where(t_hono_t.tarifa, "Y1")), 1);
    EXPECT_NE(generador.caja("tarifa")->text(), "Y2");
}

TEST_F(GeneradoresPorCodigo, ThePremiumGeneratorAddsNoTariffAndRenamesAllItsTables)
{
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
    guion.espera("no admite nuevas Tarifas");
    clic(generador.boton("Agregar"));
    EXPECT_EQ(generador.modo(), GeneradorCodigos::Modo::Consulta);

    clic(generador.boton("Editar"));
    generador.caja("tarifa")->setText("Z");
    guion.espera("¿Desea modificar los epígrafes de las tablas auxiliares?", Respuesta::Si);
    generador.codigoEditado();
    EXPECT_TRUE(app.db.exists(seguro_t.tarifa, "Z"));
    EXPECT_TRUE(app.db.exists(segurotk.tarifa, "Z"));
}

} // namespace
} // namespace tavorix::test
