// Where the invoicing registers and the lines of a document stand after a row is added or deleted.
#include "clases/pantallas/facturas.h"
#include "forms/invoicing/buscar_f.h"
#include "forms/invoicing/ficha_factura.h"
#include "forms/invoicing/tablas_facturacion.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace tavorix::test {
namespace {

using TrasEliminar = ConPantallas;

// Deleted from the list page, a concept leaves the list on the one after it, or on the one before when it was
// the last; the data page shows the same concept.
TEST_F(TrasEliminar, AConceptDeletedFromTheListLeavesItOnItsNeighbour)
{
    app.db.executeScript("DELETE FROM concepto;"
                         "INSERT INTO concepto (codigo, concepto, destinado) VALUES "
                         "('00001', 'Uno', 'H'), ('00002', 'Dos', 'H'), ('00003', 'Tres', 'G')");
    auto abierta = abrir(pantallas::conceptos);
    auto& conceptos = dynamic_cast<FormConceptos&>(*abierta);
    mostrarActiva(conceptos);
    auto* paginas = conceptos.findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    clicPestana(conceptos, 1);
    ASSERT_EQ(paginas->currentIndex(), 1);
    QAbstractItemView* rejilla = conceptos.rejilla();
    clicCelda(rejilla, 1, 1);
    ASSERT_EQ(conceptos.fila()[concepto.codigo], "00002");
    for (const auto& [borrada, queda, fila] : {std::tuple{"00002", "00003", 1}, {"00003", "00001", 0}}) {
        SCOPED_TRACE(borrada);
        guion.espera("", Respuesta::Si);
        clic(conceptos.boton("cmdDelete"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(app.db.count(concepto, where(concepto.codigo, borrada)), 0);
        EXPECT_EQ(conceptos.fila()[concepto.codigo], queda);
        EXPECT_EQ(rejilla->currentIndex().row(), fila);
        EXPECT_EQ(rejilla->model()->index(rejilla->currentIndex().row(), 0).data().toString().trimmed(), queda);
        if (fila == 1)
            clicCelda(rejilla, 1, 1);
    }
    clicPestana(conceptos, 0);
    EXPECT_EQ(conceptos.control(concepto.codigo)->valor().toText().trimmed(), "00001");
}

// The bank register, after the deletion of its last bank, stands on the one before, and its bar knows it.
TEST_F(TrasEliminar, TheLastBankDeletedLeavesTheRegisterOnTheOneBefore)
{
    app.db.executeScript(
        "DELETE FROM bancos;"
        "INSERT INTO bancos (codigo, c_entidad, cc) VALUES "
        "('00001', 'Banco Alto', ''), ('00002', 'Banco Bajo', ''), ('00003', 'Caja Rural', '')");
    auto abierta = abrir(pantallas::bancos);
    auto& form = dynamic_cast<FormBancos&>(*abierta);
    mostrarActiva(form);
    clic(form.boton("cmdEnd"));
    ASSERT_EQ(form.fila()[bancos.codigo], "00003");
    guion.espera("", Respuesta::Si);
    clic(form.boton("cmdDelete"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(form.fila()[bancos.codigo], "00002");
    EXPECT_EQ(form.control(bancos.c_entidad)->valor().toText().trimmed(), "Banco Bajo");
    EXPECT_FALSE(form.boton("cmdNext")->isEnabled());
    EXPECT_TRUE(form.boton("cmdPrev")->isEnabled());
    clic(form.boton("cmdTop"));
    guion.espera("", Respuesta::Si);
    clic(form.boton("cmdDelete"));
    EXPECT_EQ(form.fila()[bancos.codigo], "00002");
    EXPECT_FALSE(form.boton("cmdPrev")->isEnabled());
}

// A new line becomes the current line, and the user stands on its concept.
TEST_F(TrasEliminar, ANewLineIsCurrentOnItsConcept)
{
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
    ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
    mostrarActiva(*ficha);
    QTableView* lineas = ficha->rejillaLineas();
    const int antes = lineas->model()->rowCount();
    clicCelda(lineas, 0, 2);
    clic(ficha->findChild<QAbstractButton*>("cmdnuevalinea"));
    QApplication::processEvents();
    ASSERT_EQ(lineas->model()->rowCount(), antes + 1);
    EXPECT_EQ(enfocado(), "lineas");
    EXPECT_EQ(lineas->currentIndex().row(), antes);
    EXPECT_EQ(lineas->currentIndex().column(), 0);
    // A line deleted leaves the user in the grid on a line that is still there.
    guion.espera("", Respuesta::Si);
    clic(ficha->findChild<QAbstractButton*>("cmdborrarlinea"));
    ASSERT_TRUE(guion.cumplido());
    QApplication::processEvents();
    EXPECT_EQ(lineas->model()->rowCount(), antes);
    EXPECT_EQ(enfocado(), "lineas");
    EXPECT_TRUE(lineas->currentIndex().isValid());
    EXPECT_LT(lineas->currentIndex().row(), antes);
}

// A pro-forma invoice speaks of itself by its own name when the user leaves it with changes for another
// document, and as an invoice when its date is missing or it is deleted.
TEST_F(TrasEliminar, AProFormaIsNamedAsSuchBeforeAnotherDocument)
{
    app.db.executeScript(
        "UPDATE factural SET tipo = '3', ordfiscal = '' WHERE orden = '2024/00001';"
        "INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, "
        "cod_prom, varias_fac, comunicar, por_par, moneda, cambio, base, subtotal, irpf, total, cobro, "
        "banco, cc_banco, notas) VALUES ('2024/00002', '2024', '00002', '', '1', '2024-04-01', '00001', "
        "'*[4]', 1, 1, 100, 'Euro', 1, 100, 121, 0, 121, 1, '', '', '')");
    registro.registrar(pantallas::listaFacturas, [](Contexto& app, const pantallas::PeticionFacturas&) {
        return new Contesta(app, QString());
    });
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
    ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
    mostrarActiva(*ficha);
    escribirEnCampo(*ficha, factural.notas, "Revisada");
    guion.espera("¿Desea grabar la Factura proforma actual?", Respuesta::No);
    clic(ficha->findChild<QAbstractButton*>("cmdotras"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
}

// A concept saved under a code between two others takes its place in the list in code order, and the list
// stands on it.
TEST_F(TrasEliminar, ANewConceptSavedIsCurrentInItsPlaceInTheList)
{
    app.db.executeScript("DELETE FROM concepto;"
                         "INSERT INTO concepto (codigo, concepto, destinado) VALUES "
                         "('00001', 'Uno', 'H'), ('00003', 'Tres', 'G')");
    auto abierta = abrir(pantallas::conceptos);
    auto& conceptos = dynamic_cast<FormConceptos&>(*abierta);
    mostrarActiva(conceptos);
    clic(conceptos.boton("cmdAdd"));
    ASSERT_TRUE(conceptos.agregando());
    ASSERT_EQ(enfocado(), "codigo");
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("2");
    pulsar(Qt::Key_Tab);
    escribirEnCampo(conceptos, concepto.concepto, "Dos");
    clic(conceptos.boton("cmdAdd"));
    ASSERT_FALSE(conceptos.editable());
    ASSERT_EQ(app.db.count(concepto, where(concepto.codigo, "00002")), 1);
    EXPECT_EQ(conceptos.fila()[concepto.codigo], "00002");
    clicPestana(conceptos, 1);
    QAbstractItemView* rejilla = conceptos.rejilla();
    ASSERT_EQ(rejilla->model()->rowCount(), 3);
    for (int fila = 0; fila < 3; ++fila)
        EXPECT_EQ(rejilla->model()->index(fila, 0).data().toString().trimmed(),
                  QString("0000%1").arg(fila + 1));
    EXPECT_EQ(rejilla->currentIndex().row(), 1);
    clicPestana(conceptos, 0);
    EXPECT_EQ(conceptos.fila()[concepto.codigo], "00002");
}

// A new bank and a new currency, once saved, stand in their place in the register's order, and its list on
// them.
TEST_F(TrasEliminar, ANewBankOrCurrencySavedIsCurrentInItsPlace)
{
    app.db.executeScript("DELETE FROM bancos;"
                         "INSERT INTO bancos (codigo, c_entidad, cc) VALUES "
                         "('00001', 'Banco Alto', ''), ('00002', 'Caja Rural', '')");
    {
        auto abierta = abrir(pantallas::bancos);
        auto& form = dynamic_cast<FormBancos&>(*abierta);
        mostrarActiva(form);
        clic(form.boton("cmdAdd"));
        ASSERT_TRUE(form.editable());
        escribirEnCampo(form, bancos.c_entidad, "Banco Medio");
        for (const FieldBase* parte : {&bancos.n_entidad, &bancos.n_oficina, &bancos.n_dc, &bancos.n_cc})
            escribirEnCampo(form, *parte, "0");
        clic(form.boton("cmdAdd"));
        ASSERT_FALSE(form.editable());
        ASSERT_EQ(app.db.count(bancos), 3);
        EXPECT_EQ(form.fila()[bancos.c_entidad], "Banco Medio");
        clicPestana(form, 2);
        EXPECT_EQ(form.rejilla()->currentIndex().row(), 1);
        EXPECT_EQ(form.rejilla()->model()->index(1, 0).data().toString().trimmed(), "Banco Medio");
    }
    auto abierta = abrir(pantallas::monedas);
    auto& monedas = dynamic_cast<FormMonedas&>(*abierta);
    mostrarActiva(monedas);
    clic(monedas.boton("cmdAdd"));
    ASSERT_TRUE(monedas.editable());
    escribirEnCampo(monedas, moneda.moneda, "Libra");
    escribirEnCampo(monedas, moneda.abreviado, "LIB");
    clic(monedas.boton("cmdAdd"));
    ASSERT_FALSE(monedas.editable());
    EXPECT_EQ(monedas.fila()[moneda.abreviado].trimmed(), "LIB");
    clicPestana(monedas, 1);
    const QModelIndex actual = monedas.rejilla()->currentIndex();
    ASSERT_TRUE(actual.isValid());
    EXPECT_EQ(monedas.rejilla()->model()->index(actual.row(), 1).data().toString().trimmed(), "LIB");
}

// Ver opens the document beside the list, which stays on its row and reads nothing again, before and after the
// card is left.
TEST_F(TrasEliminar, VerLeavesTheListOnItsRowUnread)
{
    for (const char* orden : {"2024/00002", "2024/00003"}) {
        Record f = app.db.find(factural.orden, "2024/00001").value();
        f.set(factural.orden, orden);
        f.set(factural.n_factura, QString(orden).right(5));
        f.set(factural.ordfiscal, QString(orden).right(5) + "-2024");
        app.db.insert(factural, f);
    }
    auto ventana = abrir(pantallas::buscarF, {.vista = "vrfacturastodas"});
    auto& lista = dynamic_cast<BuscarF&>(*ventana);
    mostrarActiva(lista);
    clicCelda(lista.rejilla(), 1);
    ASSERT_EQ(lista.codigoActual(), "2024/00002");
    Record otra = app.db.find(factural.orden, "2024/00001").value();
    otra.set(factural.orden, "2024/00004");
    otra.set(factural.n_factura, "00004");
    app.db.insert(factural, otra);
    clic(lista.boton("cmd_ver"));
    QApplication::processEvents();
    EXPECT_TRUE(lista.isVisible());
    EXPECT_EQ(lista.modelo().rowCount(), 3);
    EXPECT_EQ(lista.codigoActual(), "2024/00002");
    FichaFactura* ficha = nullptr;
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (auto* abierta = qobject_cast<FichaFactura*>(ventana); abierta && abierta->isVisible())
            ficha = abierta;
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00002");
    clic(ficha->findChild<QPushButton*>("Cmdsalir1"));
    QApplication::processEvents();
    mostrarActiva(lista);
    EXPECT_EQ(lista.modelo().rowCount(), 3);
    EXPECT_EQ(lista.codigoActual(), "2024/00002");
}

} // namespace
} // namespace tavorix::test
