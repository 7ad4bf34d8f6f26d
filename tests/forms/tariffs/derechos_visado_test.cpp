#include "inicio/ventana_principal.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

namespace tavorix::test {
namespace {

class DerechosDeVisado : public ConPantallas {
protected:
    DerechosDeVisado()
    {
        app.ajustes._visados = 4;
        app.db.execute("DELETE FROM d_visado");
    }

    /// Chooses the scale by amount from the menu and runs `accion` on it once it is shown.
    void desdeElMenu(const std::function<void(QWidget& tabla)>& accion)
    {
        VentanaPrincipal ventana(app);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        ventana.actualizar();
        QAction* entrada = ventana.accion(
            "Mantenimiento/Derechos de visado/Tabla para importes C.I.P. o Costes profesionales");
        ASSERT_TRUE(entrada);
        bool abierta = false;
        alAbrirse([&](QWidget& tabla) {
            abierta = true;
            accion(tabla);
        });
        entrada->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(abierta);
    }

    /// Types into a cell as the user does: a click on it, the keys, and Tab to leave it.
    static void teclearEnCelda(QTableView& rejilla, int fila, int columna, const QString& texto)
    {
        const QModelIndex celda = rejilla.model()->index(fila, columna);
        rejilla.scrollTo(celda);
        QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, rejilla.visualRect(celda).center());
        teclear(texto);
        pulsar(Qt::Key_Tab);
    }

    static QString celda(const QTableView& rejilla, int fila, int columna)
    {
        return rejilla.model()->index(fila, columna).data().toString();
    }
};

// A bracket of the scale is typed in either currency: leaving a cell restates the other currency at 166.386
// pesetas a euro, and the pesetas stop at the most the column holds. Aceptar stores the brackets of the
// member's college.
TEST_F(DerechosDeVisado, ABracketTypedInEitherCurrencyIsStoredInBoth)
{
    desdeElMenu([&](QWidget& tabla) {
        EXPECT_EQ(tabla.windowTitle(), "Tablas. Derechos de Visado (por IMPORTE C.I.P.)");
        auto* rejilla = tabla.findChild<QTableView*>();
        ASSERT_TRUE(rejilla);
        ASSERT_EQ(rejilla->model()->rowCount(), 0);
        clic(tabla.findChild<QPushButton*>("CmdNuevo"));
        ASSERT_EQ(rejilla->model()->rowCount(), 1);
        // 1,000 pesetas are 1000 / 166.386 = 6.0101 euros, 6.01; 6.01 euros are 6.01 x 166.386 = 999.98
        // pesetas, 1,000.
        teclearEnCelda(*rejilla, 0, 0, "1000");
        EXPECT_EQ(celda(*rejilla, 0, 2), "6,01");
        teclearEnCelda(*rejilla, 0, 3, "6,01");
        EXPECT_EQ(celda(*rejilla, 0, 1), "1.000");

        clic(tabla.findChild<QPushButton*>("CmdNuevo"));
        ASSERT_EQ(rejilla->model()->rowCount(), 2);
        // 7,000,000,000 euros would be 1,164,702,000,000 pesetas: the column stops at 999,999,999,999.
        teclearEnCelda(*rejilla, 1, 2, "7000000000");
        EXPECT_EQ(celda(*rejilla, 1, 0), "999.999.999.999");
        teclearEnCelda(*rejilla, 1, 3, "12,02");
        EXPECT_EQ(celda(*rejilla, 1, 1), "2.000"); // 12.02 x 166.386 = 1,999.96

        // The first bracket, asked for deletion and kept.
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                          rejilla->visualRect(rejilla->model()->index(0, 0)).center());
        guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::No);
        clic(tabla.findChild<QPushButton*>("CmdBorrar"));
        EXPECT_TRUE(guion.cumplido());
        const Mensaje& pregunta = guion.mensajes.back();
        // Each amount 10 wide with its 2 decimals.
        EXPECT_TRUE(
            QRegularExpression("^¿Desea eliminar el registro seleccionado\\?\n\nHasta:  {6}6[.,]01  Euros\n"
                               "Importe:  {6}6[.,]01 Euros$")
                .match(pregunta.texto)
                .hasMatch())
            << pregunta.texto.toStdString();
        EXPECT_EQ(pregunta.titulo, "Borrar registro");
        EXPECT_EQ(pregunta.icono, Icono::Aviso);
        EXPECT_EQ(rejilla->model()->rowCount(), 2);
        clic(tabla.findChild<QPushButton*>("Cmdaceptar"));
    });
    const Records filas = app.db.select(
        "SELECT colegio, hastaptas, hastaeuro, importeptas, importeeuro FROM d_visado ORDER BY hastaptas");
    ASSERT_EQ(filas.size(), 2u);
    const auto fila = [&](std::size_t i) {
        QStringList valores;
        for (int c = 0; c < 5; ++c)
            valores << filas.at(i).value(c).toNumber().toString();
        return valores.join(' ');
    };
    const QString colegio = QString::number(app.ajustes._ncolegio);
    EXPECT_EQ(fila(0), colegio + " 1000 6.01 1000 6.01");
    EXPECT_EQ(fila(1), colegio + " 999999999999 7000000000 2000 12.02");
}

} // namespace
} // namespace tavorix::test
