// The coefficient C brackets of the tariffs by codes opened on their list of tariffs, and the tariff picker
// over the college's processing costs.
#include "clases/pantallas/tarifas.h"
#include "clases/rejilla.h"
#include "forms/tariffs/buscar_tarifa.h"
#include "forms/tariffs/editor_lineas.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace tavorix::test {
namespace {

class TramosPorCodigos : public ConPantallas {
protected:
    TramosPorCodigos()
    {
        for (const char* tabla : {"t_hono_t", "t_honotc", "cuota_ip"})
            app.db.execute(QString("DELETE FROM %1").arg(tabla));
        const Status hecho = app.db.transaction([&] {
            // Tariffs 1 and 10 of version A have brackets, 1 in euros too; 2 has none; 3 is of version N.
            for (const auto& [codigo, version, tramos, euros] : {std::tuple{"1", "A", true, true},
                                                                 {"10", "A", true, false},
                                                                 {"2", "A", false, true},
                                                                 {"3", "N", true, true}}) {
                Record tarifa = app.db.newRecord(t_hono_t);
                tarifa.set(t_hono_t.tarifa, codigo);
                tarifa.set(t_hono_t.version, version);
                tarifa.set(t_hono_t.denominacion, QString("EJEMPLO Códigos ") + codigo);
                tarifa.set(t_hono_t.tabla_ck, tramos);
                tarifa.set(t_hono_t.tabla_euro, euros);
                app.db.insert(t_hono_t, tarifa);
            }
            for (const auto& [codigo, hasta, c] : {std::tuple{"1", 2000, 2}, {"10", 500, 5}, {"1", 1000, 1}}) {
                Record tramo = app.db.newRecord(t_honotc);
                tramo.set(t_honotc.tarifa, codigo);
                tramo.set(t_honotc.version, "A");
                tramo.set(t_honotc.hasta, hasta);
                tramo.set(t_honotc.hasta_euro, Decimal(hasta) / 166);
                tramo.set(t_honotc.coef_c, c);
                app.db.insert(t_honotc, tramo);
            }
        });
        EXPECT_TRUE(succeeds(hecho));
    }

    static QStringList ofrecidas(const QComboBox& lista)
    {
        QStringList codigos;
        for (int i = 0; i < lista.count(); ++i)
            codigos << lista.itemData(i).toString().trimmed();
        return codigos;
    }
};

// Without a code the list offers the tariffs of the version that have brackets, on the first; each shows its
// own brackets, from the first, with its euros or without them. A new bracket starts at nothing in every
// column, whatever the bracket before it reached.
TEST_F(TramosPorCodigos, TheListOffersTheVersionsTariffsWithBracketsAndANewBracketStartsAtNothing)
{
    auto ventana = abrir(pantallas::tablatC, {.tarifa = "", .ambito = "A"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    QTableView& rejilla = *tabla.rejilla();
    ASSERT_TRUE(tabla.selector());
    EXPECT_EQ(ofrecidas(*tabla.selector()), (QStringList{"1", "10"}));
    EXPECT_EQ(tabla.selector()->currentData().toString().trimmed(), "1");
    EXPECT_EQ(rejilla.model()->rowCount(), 2);
    EXPECT_FALSE(rejilla.isColumnHidden(2));
    EXPECT_FALSE(rejilla.isColumnHidden(3));

    clic(tabla.boton("CmdNuevo"));
    ASSERT_EQ(rejilla.model()->rowCount(), 3);
    const int nueva = rejilla.currentIndex().row();
    for (int columna = 0; columna < 5; ++columna) {
        const QString texto = rejilla.model()->index(nueva, columna).data().toString();
        EXPECT_FALSE(texto.contains(QRegularExpression("[1-9]"))) << columna << ": " << texto.toStdString();
    }
    EXPECT_EQ(QApplication::focusWidget(), &rejilla);

    tabla.selector()->setFocus();
    pulsar(Qt::Key_Down);
    EXPECT_EQ(tabla.selector()->currentData().toString().trimmed(), "10");
    ASSERT_EQ(rejilla.model()->rowCount(), 1);
    EXPECT_EQ(rejilla.model()->index(0, 1).data().toString(), "500");
    EXPECT_EQ(rejilla.currentIndex().row(), 0);
    EXPECT_TRUE(rejilla.isColumnHidden(2));
    EXPECT_TRUE(rejilla.isColumnHidden(3));
    clic(tabla.boton("Cmdcancelar"));
    EXPECT_EQ(app.db.count(t_honotc), 3);
}

// A bracket deleted leaves the user in the grid on the upper bound, the column a bracket is told by, whether he
// stood on the coefficient or on the lower bound.
TEST_F(TramosPorCodigos, ADeletedBracketLeavesTheUserOnTheUpperBound)
{
    auto ventana = abrir(pantallas::tablatC, {.tarifa = "", .ambito = "A"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    mostrarActiva(tabla);
    QTableView& rejilla = *tabla.rejilla();
    ASSERT_EQ(rejilla.model()->rowCount(), 2);
    clic(tabla.boton("CmdNuevo"));
    ASSERT_EQ(rejilla.model()->rowCount(), 3);
    for (const int columna : {4, 0}) {
        SCOPED_TRACE(columna);
        const int filas = rejilla.model()->rowCount();
        clicCelda(&rejilla, filas - 1, columna);
        guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::Si);
        clic(tabla.boton("CmdBorrar"));
        ASSERT_TRUE(guion.cumplido());
        ASSERT_EQ(rejilla.model()->rowCount(), filas - 1);
        EXPECT_EQ(QApplication::focusWidget(), &rejilla);
        EXPECT_EQ(rejilla.currentIndex().column(), 1) << "the upper bound";
    }
    clic(tabla.boton("Cmdcancelar"));
}

// A picker asked for the college's processing costs, version T, offers the member's college's own rows only.
TEST_F(TramosPorCodigos, APickerOfVersionTListsTheMembersCollegeOnly)
{
    app.ajustes._ncolegio = 3;
    const Status hecho = app.db.transaction([&] {
        for (const auto& [codigo, version, colegio] :
             {std::tuple{"T3", "T", 3}, {"T8", "T", 8}, {"A0", "A", 0}, {"C3", "C", 3}}) {
            Record fila = app.db.newRecord(cuota_ip);
            fila.set(cuota_ip.tarifa, codigo);
            fila.set(cuota_ip.version, version);
            fila.set(cuota_ip.colegio, colegio);
            fila.set(cuota_ip.denominacion, QString("EJEMPLO ") + codigo);
            app.db.insert(cuota_ip, fila);
        }
    });
    ASSERT_TRUE(succeeds(hecho));
    auto ventana = abrir(pantallas::buscarTarifa, {.tabla = "cuota_ip", .posicion = "", .version = "T"});
    auto& picker = dynamic_cast<BuscarTarifa&>(*ventana);
    Rejilla& rejilla = *picker.rejilla();
    ASSERT_EQ(rejilla.model()->rowCount(), 1);
    EXPECT_EQ(rejilla.model()->index(0, 0).data().toString().trimmed(), "T3");
    EXPECT_EQ(rejilla.filaActual(), 0) << "an empty code stands on the first row";
    EXPECT_EQ(QApplication::focusWidget(), &rejilla);
    clic(picker.findChild<QPushButton*>("Cmdaceptar"));
    const auto elegida = std::any_cast<std::optional<pantallas::TarifaElegida>>(picker.resultado());
    ASSERT_TRUE(elegida);
    EXPECT_EQ(elegida->tarifa.trimmed(), "T3");
}

// The coefficients K of a tariff the table does not hold yet: Agregar puts the cursor in the new row's
// intervention cell; a minimum left in its cell is the row's alone, nothing being offered for the whole tariff.
TEST_F(TramosPorCodigos, TheCoefficientsKOfferNoMinimumForTheWholeTariff)
{
    auto ventana = abrir(pantallas::tablatK, {.tarifa = "ZZ", .titulo = "EJEMPLO Nueva", .ambito = "A"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    QTableView& rejilla = *tabla.rejilla();
    ASSERT_EQ(rejilla.model()->rowCount(), 1);
    clic(tabla.boton("CmdNuevo"));
    ASSERT_EQ(rejilla.model()->rowCount(), 2);
    EXPECT_EQ(QApplication::focusWidget(), &rejilla);
    EXPECT_EQ(rejilla.currentIndex().row(), 1);
    EXPECT_EQ(rejilla.currentIndex().column(), 0);

    const std::size_t antes = guion.mensajes.size();
    const QModelIndex minimo = rejilla.model()->index(1, 3);
    QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, rejilla.visualRect(minimo).center());
    teclear("25");
    pulsar(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(guion.mensajes.size(), antes) << "no question";
    EXPECT_EQ(tabla.filas().at(1)[t_honot1.minimo], 25);
    EXPECT_EQ(tabla.filas().at(0)[t_honot1.minimo], 0);
    clic(tabla.boton("Cmdcancelar"));
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The coefficients K of a coded tariff are shared with the other workstations: within a few seconds the grid
// shows a row another one stored for this tariff, the user staying on the row he stood on; what is being
// changed here is never replaced, and Aceptar stores both.
TEST_F(TramosPorCodigos, TheCoefficientsKShowWhatAnotherWorkstationStored)
{
    app.db.execute("DELETE FROM t_honot1");
    const auto fila = [&](int intervencion, int obra, Decimal k) {
        Record coeficiente = app.db.newRecord(t_honot1);
        coeficiente.set(t_honot1.tabla, "1");
        coeficiente.set(t_honot1.version, "A");
        coeficiente.set(t_honot1.colegio, 0);
        coeficiente.set(t_honot1.tipo_i, intervencion);
        coeficiente.set(t_honot1.tipo_o, obra);
        coeficiente.set(t_honot1.coef_k, k);
        app.db.insert(t_honot1, coeficiente);
    };
    fila(10, 1, 1_d);
    fila(14, 1, 2_d);
    auto ventana = abrir(pantallas::tablatK, {.tarifa = "1", .titulo = "EJEMPLO Códigos 1", .ambito = "A"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    QApplication::setActiveWindow(&tabla);
    QTableView& rejilla = *tabla.rejilla();
    ASSERT_EQ(rejilla.model()->rowCount(), 2);
    clicCelda(&rejilla, 1, 2);
    ASSERT_EQ(rejilla.currentIndex().row(), 1);

    fila(12, 1, 3_d); // stored by another workstation
    QTest::qWait(5500);
    ASSERT_EQ(rejilla.model()->rowCount(), 3);
    const int catorce = rejilla.currentIndex().row();
    ASSERT_GE(catorce, 0);
    EXPECT_EQ(rejilla.model()->index(catorce, 0).data(Qt::EditRole).toString().trimmed(), "14")
        << "still on the row he stood on";
    EXPECT_EQ(rejilla.currentIndex().column(), 2);

    clic(tabla.boton("CmdNuevo"));
    ASSERT_EQ(rejilla.model()->rowCount(), 4);
    fila(16, 1, 4_d);
    QTest::qWait(5500);
    EXPECT_EQ(rejilla.model()->rowCount(), 4) << "the new row is kept, not replaced";
    clic(tabla.boton("Cmdaceptar"));
    EXPECT_EQ(app.db.count(t_honot1, where(t_honot1.tabla, "1")), 5) << "the four stored and the new one";
}

} // namespace
} // namespace tavorix::test
