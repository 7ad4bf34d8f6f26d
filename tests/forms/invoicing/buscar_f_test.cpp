#include "clases/pantallas/facturas.h"
#include "forms/invoicing/buscar_f.h"
#include "forms/invoicing/ficha_factura.h"
#include "prgs/database/tablas/facturas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QBuffer>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QTableView>
#include <QTest>

namespace tavorix::test {
namespace {

using BuscarFTest = ConPantallas;

TEST_F(BuscarFTest, TheFiscalArchiveShowsTheFiscalNumberButAnswersTheOrderNumber)
{
    auto lista = abrir(pantallas::buscarF, {.vista = "vrfacturasfiscal", .seleccion = true});
    auto& buscar = dynamic_cast<BuscarF&>(*lista);
    EXPECT_EQ(buscar.windowTitle(), "Seleccionar Factura");
    ASSERT_EQ(buscar.modelo().rowCount(), 1);
    EXPECT_EQ(buscar.modelo().texto(0, 0), "00001-2024");
    EXPECT_EQ(buscar.encargoDeLista(), "00001");
    // Neither the numbers nor the headings are cut.
    const auto* rejilla = buscar.findChild<QTableView*>();
    ASSERT_TRUE(rejilla);
    for (int c = 0; c < buscar.modelo().columnCount(); ++c) {
        const QString cabecera = buscar.modelo().columna(c).titulo;
        EXPECT_GT(rejilla->columnWidth(c),
                  rejilla->fontMetrics().horizontalAdvance(buscar.modelo().texto(0, c)));
        EXPECT_GT(rejilla->columnWidth(c),
                  rejilla->horizontalHeader()->fontMetrics().horizontalAdvance(cabecera))
            << cabecera.toStdString();
    }
    buscar.aceptar();
    EXPECT_EQ(std::any_cast<QString>(buscar.resultado()), "2024/00001");
}

TEST_F(BuscarFTest, NewWithoutAnyCommissionSaysSoAndAnEmptyListAnswersNothing)
{
    app.encargo = {};
    auto lista = abrir(pantallas::buscarF, {});
    auto& buscar = dynamic_cast<BuscarF&>(*lista);
    // As a register it offers its own buttons and Cerrar, without the pair of a picker.
    for (const char* boton : {"cmd_nueva", "cmd_editar", "cmd_salir", "cmd_ver", "cmd_borrar"})
        EXPECT_TRUE(buscar.boton(boton)->isVisible()) << boton;
    for (const char* boton : {"cmd_imprimir", "CmdAceptar", "CmdCancelar"})
        EXPECT_FALSE(buscar.boton(boton)->isVisible()) << boton;
    EXPECT_EQ(buscar.modelo().rowCount(), 0);
    guion.espera("No hay seleccionado ningún Encargo");
    buscar.nuevaFactura();
    buscar.aceptar();
    EXPECT_EQ(std::any_cast<QString>(buscar.resultado()), "");
}

TEST_F(BuscarFTest, VerLetsAnOpenCardAskAboutItsChanges)
{
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
    ficha->fila().set(factural.notas, "Pendiente de revisar");
    auto lista = abrir(pantallas::buscarF, {.vista = "vrfacturastodas"});
    auto& buscar = dynamic_cast<BuscarF&>(*lista);
    // The open card asks before it closes, and Sí stores what was typed in it.
    guion.espera("Se han realizado cambios", Respuesta::Si);
    buscar.verFactura();
    EXPECT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.notas], "Pendiente de revisar");
}

// The invoice card's picker of a commission's documents names each one's type.
TEST_F(BuscarFTest, ThePickerOfACommissionsDocumentsNamesTheirTypes)
{
    auto lista = abrir(pantallas::listaFacturas,
                       {.encargo = "00001", .titulo = "Seleccionar Factura del Encargo actual"});
    auto& buscar = dynamic_cast<BuscarF&>(*lista);
    ASSERT_EQ(buscar.modelo().columnCount(), 5);
    EXPECT_EQ(buscar.modelo().columna(0).titulo, "Nº de Orden");
    EXPECT_EQ(buscar.modelo().columna(1).titulo, "Total Factura");
    ASSERT_GE(buscar.modelo().rowCount(), 1);
    EXPECT_EQ(buscar.modelo().texto(0, 4), "Factura");
    // It has no close box, and a double click on a row chooses nothing: only its buttons answer.
    EXPECT_FALSE(buscar.windowFlags() & Qt::WindowCloseButtonHint);
    auto* rejilla = buscar.findChild<QTableView*>();
    const QRect celda = rejilla->visualRect(rejilla->model()->index(0, 0));
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, celda.center());
    QTest::mouseDClick(rejilla->viewport(), Qt::LeftButton, {}, celda.center());
    EXPECT_TRUE(buscar.isVisible());
    buscar.aceptar();
    EXPECT_EQ(std::any_cast<QString>(buscar.resultado()), "2024/00001");
}

// Every list of documents shows the picture of each document's currency beside its abbreviation.
TEST_F(BuscarFTest, EveryListShowsTheCurrencyPicture)
{
    app.db.execute("UPDATE moneda SET bmp = ?", {cuadroEnBase64(Qt::blue)});

    // The archives, a pick from the print dialog, the toolbar's list and the invoice card's picker.
    const std::pair<Pantalla<pantallas::PeticionFacturas, QString>, pantallas::PeticionFacturas> aperturas[] = {
        {pantallas::buscarF, {.vista = "vrfacturastodas"}},
        {pantallas::buscarF, {.vista = "vrfacturasfiscal", .seleccion = true}},
        {pantallas::buscarF, {.vista = "vrencargo_facturas", .encargo = "00001"}},
        {pantallas::listaFacturas, {.vista = "vrencargo_facturas", .encargo = "00001"}},
    };
    for (const auto& [pantalla, peticion] : aperturas) {
        auto lista = abrir(pantalla, peticion);
        auto& buscar = dynamic_cast<BuscarF&>(*lista);
        SCOPED_TRACE(peticion.vista.toStdString() + (peticion.seleccion ? " pick" : ""));
        ASSERT_GE(buscar.modelo().rowCount(), 1);
        ASSERT_GE(buscar.modelo().columnCount(), 5);
        EXPECT_EQ(buscar.modelo().columna(2).titulo, "Moneda");
        EXPECT_EQ(buscar.modelo().columna(3).titulo, "Imagen");
        const QVariant imagen = buscar.modelo().index(0, 3).data(Qt::DecorationRole);
        ASSERT_TRUE(imagen.canConvert<QPixmap>());
        EXPECT_EQ(imagen.value<QPixmap>().size(), QSize(12, 8));
        // The picture is not read as text: its cell is blank.
        EXPECT_EQ(buscar.modelo().texto(0, 3), "");
    }
}

} // namespace
} // namespace tavorix::test
