// The list of values that drops under a box: what the box takes from it by each way of leaving it.
#include "clases/pantallas/facturas.h"
#include "forms/invoicing/ficha_factura.h"
#include "prgs/database/tablas/facturas.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace tavorix::test {
namespace {

using ListaDeValores = ConPantallas;

// The concepts list of an invoice line starts on the line's own text: Enter with no move leaves the line as it
// was, Esc too, and a row walked to with the arrows and taken with Enter becomes the line's text.
TEST_F(ListaDeValores, EnterTakesOnlyARowWalkedToAndEscTakesNothing)
{
    app.db.execute("INSERT INTO concepto (codigo, concepto) VALUES ('00001', 'Dirección de obra'), "
                   "('00002', 'Proyecto de ejecución')");
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
    ASSERT_TRUE(ficha);
    auto* rejilla = ficha->rejillaLineas();
    ASSERT_GT(ficha->lineas().size(), 0);
    rejilla->setCurrentIndex(rejilla->model()->index(0, 0));
    const QString propio = ficha->lineas().at(0)[facturad.concepto];
    ASSERT_NE(propio, "Dirección de obra");
    ASSERT_NE(propio, "Proyecto de ejecución");

    const struct {
        const char* como;
        std::vector<Qt::Key> teclas;
        QString queda;
    } casos[] = {
        {"Enter", {Qt::Key_Return}, propio},
        {"Esc", {Qt::Key_Escape}, propio},
        {"Down, Enter", {Qt::Key_Down, Qt::Key_Return}, "Proyecto de ejecución"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        ficha->lineas().at(0).set(facturad.concepto, propio);
        rejilla->setCurrentIndex(rejilla->model()->index(0, 0));
        bool abierta = false;
        QTimer::singleShot(50, [&] {
            QWidget* lista = QApplication::activePopupWidget();
            abierta = lista;
            if (!lista)
                return;
            QWidget* vista = lista->findChild<QAbstractItemView*>();
            for (const Qt::Key tecla : caso.teclas)
                QTest::keyClick(vista && vista->hasFocus() ? vista : lista, tecla);
        });
        clic(ficha->findChild<QAbstractButton*>("cmdlista"));
        ASSERT_TRUE(abierta);
        EXPECT_EQ(ficha->lineas().at(0)[facturad.concepto], caso.queda);
        EXPECT_EQ(enfocado(), "lineas");
    }
}

// A click on a row of the concepts list writes that row's text into the invoice line and closes the list,
// whichever row was marked when it opened.
TEST_F(ListaDeValores, AClickOnARowOfTheValuesListWritesItsText)
{
    app.db.execute("INSERT INTO concepto (codigo, concepto) VALUES ('00001', 'Dirección de obra'), "
                   "('00002', 'Proyecto de ejecución')");
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
    ASSERT_TRUE(ficha);
    auto* rejilla = ficha->rejillaLineas();
    ASSERT_GT(ficha->lineas().size(), 0);
    for (const int fila : {1, 0}) {
        SCOPED_TRACE(fila);
        ficha->lineas().at(0).set(facturad.concepto, "Copias");
        rejilla->setCurrentIndex(rejilla->model()->index(0, 0));
        QString clicada;
        QTimer::singleShot(50, [&] {
            QWidget* lista = QApplication::activePopupWidget();
            auto* filas = lista ? lista->findChild<QListWidget*>() : nullptr;
            if (!filas)
                return;
            clicada = filas->item(fila)->text();
            QTest::mouseClick(filas->viewport(), Qt::LeftButton, {},
                              filas->visualItemRect(filas->item(fila)).center());
            // Should the click not close it, the list goes, so that the test does not wait for ever.
            if (QWidget* abierta = QApplication::activePopupWidget())
                abierta->close();
        });
        clic(ficha->findChild<QAbstractButton*>("cmdlista"));
        ASSERT_FALSE(clicada.isEmpty());
        EXPECT_EQ(ficha->lineas().at(0)[facturad.concepto], clicada);
        EXPECT_EQ(enfocado(), "lineas");
    }
}

// The concepts list is kept inside the main window, whatever window the card has of its own: where the main
// window has no room under the line's concept the list stands beside it, its bottom on the main window's.
TEST_F(ListaDeValores, TheListIsKeptInsideTheMainWindow)
{
    app.db.execute("INSERT INTO concepto (codigo, concepto) VALUES ('00001', 'Dirección de obra'), "
                   "('00002', 'Proyecto de ejecución')");
    QMainWindow principal;
    principal.show();
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
    ASSERT_TRUE(ficha);
    QApplication::processEvents();
    QTableView* rejilla = ficha->rejillaLineas();
    ASSERT_GT(ficha->lineas().size(), 0);
    rejilla->setCurrentIndex(rejilla->model()->index(0, 0));
    int concepto = 0;
    while (concepto < rejilla->model()->columnCount() &&
           !rejilla->model()->headerData(concepto, Qt::Horizontal).toString().contains("Concepto"))
        ++concepto;
    const QRect celda = rejilla->visualRect(rejilla->model()->index(0, concepto));
    ASSERT_TRUE(celda.isValid());
    const QRect caja(rejilla->viewport()->mapToGlobal(celda.topLeft()), celda.size());
    // The main window ends a little under the cell, above the card's own bottom, and leaves room at the right.
    principal.setGeometry(0, 0, 3000, caja.bottom() + 100);
    QApplication::processEvents();
    ASSERT_LT(principal.geometry().bottom(), ficha->geometry().bottom());
    QRect lugar;
    QTimer::singleShot(50, [&] {
        if (QWidget* lista = QApplication::activePopupWidget()) {
            lugar = lista->geometry();
            lista->close();
        }
    });
    clic(ficha->findChild<QAbstractButton*>("cmdlista"));
    ASSERT_TRUE(lugar.isValid());
    ASSERT_GT(caja.bottom() + lugar.height(), principal.geometry().bottom()) << "no room under the cell";
    EXPECT_EQ(lugar.bottom(), principal.geometry().bottom());
    EXPECT_EQ(lugar.left(), caja.right() + 1);
}

} // namespace
} // namespace tavorix::test
