// The figures a cell of the tariff tables takes as it is typed into: as many as its entry format holds.
#include "clases/pantallas/tarifas.h"
#include "forms/tariffs/editor_lineas.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace tavorix::test {
namespace {

class MascarasDeCeldas : public ConPantallas {
protected:
    MascarasDeCeldas()
    {
        for (const char* tabla : {"seguro_t", "segurot3", "segurotk", "dtvisado"})
            app.db.execute(QString("DELETE FROM %1").arg(tabla));
        app.db.execute(
            "INSERT INTO seguro_t (tarifa, denominacion, e_tabla3) VALUES ('PA', 'EJEMPLO Prima', 1)");
        app.db.execute("INSERT INTO t_hono_t (tarifa, version, colegio, denominacion, e_tabla_1) "
                       "VALUES ('CX', 'A', 0, 'EJEMPLO Códigos', 1)");
    }
};

// What is typed beyond the figures of a cell's format is not taken, as a mask would not take it, instead of the
// whole number being refused when the cell is left.
TEST_F(MascarasDeCeldas, EachCellTakesTheFiguresOfItsEntryFormat)
{
    const auto tablaE = [&] { return abrir(pantallas::tablasE, {.tarifa = "PA", .tabla = 3}); };
    const auto tramosK = [&] { return abrir(pantallas::tablasK, {.tarifa = "PA"}); };
    const auto tramosC = [&] { return abrir(pantallas::tablatC, {.tarifa = "ZZ", .ambito = "C"}); };
    const auto derechos = [&] { return abrir(pantallas::tablaDV, {.colegio = app.ajustes._ncolegio}); };
    const auto coeficientes = [&] { return abrir(pantallas::tablasC, {.tarifa = "PA"}); };
    const struct {
        std::function<std::unique_ptr<Formulario>()> abrirla;
        int columna;
        QString tecleado;
        QString mostrado;
    } casos[] = {
        // "999,999", "999,999,999" and "99,999.99": a figure beyond them is not taken.
        {tablaE, 0, "1234567", "123,456"},
        {tablaE, 1, "12345678901", "123,456,789"},
        {tablaE, 1, "123456789", "123,456,789"},
        {tablaE, 2, "1234567.891", "12,345.89"},
        {tablaE, 2, "12345.8", "12,345.80"},
        // "99,999,999,999" in pesetas, "999,999,999.99" in euros.
        {tramosK, 1, "1234567890123", "12,345,678,901"},
        {tramosC, 3, "1234567890.123", "123,456,789.12"},

        // "99.999", with the settings' point.
        {coeficientes, 2, "123,4567", "12,456"},
        // Rights of up to 999,999,999,999 pesetas.
        {derechos, 2, "12345678901234", "123.456.789.012"},
    };
    for (const auto& caso : casos) {
        auto ventana = caso.abrirla();
        auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
        SCOPED_TRACE((tabla.windowTitle() + " " + caso.tecleado).toStdString());
        QTableView& rejilla = *tabla.rejilla();
        clic(tabla.boton("CmdNuevo"));
        const int fila = rejilla.currentIndex().row();
        rejilla.scrollTo(rejilla.model()->index(fila, caso.columna));
        clicCelda(&rejilla, fila, caso.columna);
        teclear(caso.tecleado);
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(rejilla.model()->index(fila, caso.columna).data().toString(), caso.mostrado);
        clic(tabla.boton("Cmdcancelar"));
    }
}

} // namespace
} // namespace tavorix::test
