// The formula generator of the premium tariffs from the main menu: every switch acting at once in edit mode,
// and a new code carried to the lines of all three tables, or kept for the save when no table is used.
#include "forms/tariffs/generador_codigos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tavorix::test {
namespace {

/// Premium tariffs "ZZ" and "AA", stored in that order, using no table.
class PrimasDesdeElMenu : public ConVentana {
protected:
    PrimasDesdeElMenu()
    {
        const Status hecho = app.db.transaction([&] {
            app.db.execute("DELETE FROM seguro_t");
            for (const Table* tabla : std::initializer_list<const Table*>{&segurot1, &segurotk, &segurot3})
                app.db.execute("DELETE FROM " + tabla->name());
            for (const char* codigo : {"ZZ", "AA"}) {
                Record fila = app.db.newRecord(seguro_t);
                fila.set(seguro_t.tarifa, codigo);
                fila.set(seguro_t.denominacion, QString("EJEMPLO Prima ") + codigo);
                fila.set(seguro_t.formula1, "m._G*m._fijo");
                fila.set(seguro_t.moneda, "Euro");
                app.db.insert(seguro_t, fila);
            }
        });
        EXPECT_TRUE(succeeds(hecho));
    }

    GeneradorCodigos* abrirDelMenu()
    {
        elegirDelMenu("Mantenimiento/Prima Regularizable S.R.C./Generador de fórmulas");
        QApplication::processEvents();
        return abierta<GeneradorCodigos>();
    }

    QString denominacionGuardada(const QString& codigo)
    {
        const auto fila = app.db.first(seguro_t, where(seguro_t.tarifa, codigo));
        return fila ? (*fila)[seguro_t.denominacion].trimmed() : QString("<none>");
    }
};

// In edit mode a switch shows its title box and enables its operand at once; "C Dato:" has no operand; "G",
// "Fijo" and "Porc" are enabled whatever the switches hold; "Tabla Ck Euros" is always shown; "Según tabla"
// disables the minimum box at once.
TEST_F(PrimasDesdeElMenu, TheSwitchesActAtOnceInEditMode)
{
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    const auto visible = [&](const char* nombre) {
        auto* control = generador->findChild<QWidget*>(nombre);
        return control && control->isVisible();
    };
    EXPECT_TRUE(visible("tabla_euro")) << "while browsing";
    clic(generador->boton("Editar"));
    for (const char* siempre : {"SimboloG", "SimboloFijo", "SimboloPorc"})
        EXPECT_TRUE(generador->boton(siempre)->isEnabled()) << siempre;
    EXPECT_FALSE(generador->findChild<QPushButton*>("SimboloC")) << "no operand goes with the datum";

    const struct {
        const char* bandera;
        const char* operando;
        const char* titulo;
    } casos[] = {{"tabla_k", "SimboloA", "label_tabla_k"},
                 {"tabla_cc", "SimboloB", "label_tabla_cc"},
                 {"c_dato", nullptr, "label_dato"},
                 {"d_pem", "SimboloPEM", nullptr},
                 {"e_tabla3", "SimboloE", "label_tabla3"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.bandera);
        auto* bandera = generador->casilla(caso.bandera);
        ASSERT_TRUE(bandera);
        for (const bool marcada : {true, false}) {
            clic(bandera);
            ASSERT_EQ(bandera->isChecked(), marcada);
            if (caso.operando) {
                EXPECT_EQ(generador->boton(caso.operando)->isEnabled(), marcada);
            }
            if (caso.titulo) {
                EXPECT_EQ(visible(caso.titulo), marcada);
            }
            EXPECT_TRUE(visible("tabla_euro"));
        }
    }
    auto* minimo = generador->findChild<QLineEdit*>("tminimo");
    for (const bool segunTabla : {true, false}) {
        clic(generador->casilla("minimo"));
        EXPECT_EQ(minimo->isEnabled(), !segunTabla);
    }
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->close();
}

// Renaming "A" to "B" carries the code to its lines of code "A" exactly; the lines of "AA", whose code begins
// the same, stay. Without a table switch the new code waits for the save, with no question.
TEST_F(PrimasDesdeElMenu, ARenameCarriesOnlyTheTariffsOwnLines)
{
    const Status hecho = app.db.transaction([&] {
        Record otra = app.db.newRecord(seguro_t);
        otra.set(seguro_t.tarifa, "A");
        otra.set(seguro_t.denominacion, "EJEMPLO Prima A");
        otra.set(seguro_t.formula1, "m._G");
        otra.set(seguro_t.tabla_k, true);
        otra.set(seguro_t.tabla_cc, true);
        otra.set(seguro_t.e_tabla3, true);
        app.db.insert(seguro_t, otra);
        for (const char* codigo : {"AA", "A"}) {
            Record t1 = app.db.newRecord(segurot1);
            t1.set(segurot1.tabla, codigo);
            app.db.insert(segurot1, t1);
            Record tk = app.db.newRecord(segurotk);
            tk.set(segurotk.tarifa, codigo);
            app.db.insert(segurotk, tk);
            Record t3 = app.db.newRecord(segurot3);
            t3.set(segurot3.tarifa, codigo);
            app.db.insert(segurot3, t3);
        }
    });
    ASSERT_TRUE(succeeds(hecho));
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    clic(generador->boton("Ultimo"));
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "A");
    clic(generador->boton("Editar"));
    guion.espera("¿Desea modificar los epígrafes de las tablas auxiliares?", Respuesta::Si);
    reescribir(generador->caja("tarifa"), "B");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Epígrafes de tablas asociadas");
    EXPECT_EQ(denominacionGuardada("B"), "EJEMPLO Prima A");
    for (const auto& [codigo, filas] : {std::pair{"B", 1}, {"AA", 1}, {"A", 0}}) {
        SCOPED_TRACE(codigo);
        EXPECT_EQ(app.db.count(segurot1, where(segurot1.tabla, codigo)), filas);
        EXPECT_EQ(app.db.count(segurotk, where(segurotk.tarifa, codigo)), filas);
        EXPECT_EQ(app.db.count(segurot3, where(segurot3.tarifa, codigo)), filas);
    }
    EXPECT_EQ(generador->modo(), GeneradorCodigos::Modo::Consulta);

    // "ZZ" uses no table: its new code asks nothing and is stored with the next save.
    clic(generador->boton("Primero"));
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "ZZ");
    const std::size_t antes = guion.mensajes.size();
    clic(generador->boton("Editar"));
    reescribir(generador->caja("tarifa"), "YY");
    EXPECT_EQ(guion.mensajes.size(), antes);
    EXPECT_EQ(denominacionGuardada("ZZ"), "EJEMPLO Prima ZZ");
    clic(generador->boton("Agregar"));
    EXPECT_EQ(denominacionGuardada("YY"), "EJEMPLO Prima ZZ");
    EXPECT_FALSE(app.db.exists(seguro_t.tarifa, "ZZ"));
    generador->close();
}

} // namespace
} // namespace tavorix::test
