#include "clases/pantallas/facturas.h"
#include "forms/invoicing/buscar_f.h"
#include "forms/invoicing/fact_ban.h"
#include "forms/invoicing/fact_ver.h"
#include "forms/invoicing/ficha_factura.h"
#include "forms/invoicing/resu_ver.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace tavorix::test {
namespace {

class VolverALaLista : public ConPantallas {
protected:
    /// Three more invoices of the block of flats, so that a list has rows to stand on.
    void otrasTresFacturas()
    {
        for (const char* orden : {"2024/00002", "2024/00003", "2024/00004"}) {
            Record f = app.db.find(factural.orden, "2024/00001").value();
            f.set(factural.orden, orden);
            f.set(factural.n_factura, QString(orden).right(5));
            f.set(factural.ordfiscal, QString(orden).right(5) + "-2024");
            app.db.insert(factural, f);
        }
    }

    /// The economic history on show, with commission 00002 picked out by its code typed in the box.
    ResuVer& historialConElEncargoDos()
    {
        historial_ = abrir(pantallas::resuVer);
        auto& historial = dynamic_cast<ResuVer&>(*historial_);
        mostrarActiva(historial);
        clic(historial.seleccionar());
        teclear("2");
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(historial.codigo()->text(), "00002");
        return historial;
    }

private:
    std::unique_ptr<Formulario> historial_;
};

// Editar and Eliminar on the archive of invoices, with the card left by its close box: the card gives up and
// hands back the document it showed, so the list stands again on that row.
TEST_F(VolverALaLista, ACardClosedByItsBoxLeavesTheListOnItsDocument)
{
    otrasTresFacturas();
    for (const char* boton : {"cmd_editar", "cmd_borrar"}) {
        SCOPED_TRACE(boton);
        auto abierta = abrir(pantallas::buscarF, {.vista = "vrfacturastodas"});
        auto& lista = dynamic_cast<BuscarF&>(*abierta);
        ASSERT_EQ(lista.modelo().rowCount(), 4);
        clicCelda(lista.rejilla(), 2);
        ASSERT_EQ(lista.codigoActual(), "2024/00003");
        bool abrio = false;
        alAbrirse([&](QWidget& ficha) {
            abrio = true;
            ficha.close();
        });
        clic(lista.boton(boton));
        ASSERT_TRUE(abrio);
        EXPECT_TRUE(lista.isVisible());
        EXPECT_EQ(lista.modelo().rowCount(), 4);
        EXPECT_EQ(lista.codigoActual(), "2024/00003");
        EXPECT_TRUE(app.db.find(factural.orden, "2024/00003"));
    }
}

// Without a title of its own, each list is titled by its view; the first column is the fiscal number only on
// the archive of fiscal numbers. A picker puts the user on its Aceptar.
TEST_F(VolverALaLista, EachListIsTitledByItsViewAndAPickerStartsOnAceptar)
{
    struct Caso {
        const char* vista;
        const char* titulo;
        const char* primera;
    };
    for (const auto& [vista, titulo, primera] :
         {Caso{"vrfacturastodas", "Seleccionar Factura", "Nº Orden"},
          {"vrfacturasfiscal", "Seleccionar Factura", "Nº Factura"},
          {"vrminutastodas", "Seleccionar Propuesta de Minuta", "Nº Orden"},
          {"vrfacturasproforma", "Selecionar propuesta de minuta/factura", "Nº Orden"},
          {"vrencargo_facturas", "Selecionar propuesta de minuta/factura", "Nº Orden"}}) {
        SCOPED_TRACE(vista);
        auto abierta = abrir(pantallas::buscarF, {.vista = vista, .seleccion = true});
        auto& lista = dynamic_cast<BuscarF&>(*abierta);
        EXPECT_EQ(lista.windowTitle(), titulo);
        EXPECT_EQ(lista.modelo().columna(0).titulo, primera);
        mostrarActiva(lista);
        EXPECT_EQ(enfocado(), "CmdAceptar");
    }
}

// On the archive of fiscal numbers the first column is the fiscal number, and a key typed in it searches the
// fiscal numbers; Aceptar still answers the order number of the row found.
TEST_F(VolverALaLista, TheFiscalArchiveSearchesItsFiscalNumbers)
{
    otrasTresFacturas();
    app.db.execute("UPDATE factural SET ordfiscal = '00007-2024' WHERE orden = '2024/00003'");
    auto abierta = abrir(pantallas::buscarF, {.vista = "vrfacturasfiscal", .seleccion = true});
    auto& lista = dynamic_cast<BuscarF&>(*abierta);
    mostrarActiva(lista);
    ASSERT_EQ(lista.modelo().rowCount(), 4);
    clicCelda(lista.rejilla(), 0, 0);
    alAbrirse([](QWidget& busqueda) {
        teclear("0007");
        clic(busqueda.findChild<QAbstractButton*>("Cmdbuscar1"));
    });
    teclear("0");
    QApplication::setActiveWindow(&lista);
    QApplication::processEvents();
    EXPECT_EQ(lista.codigoActual(), "2024/00003");
    clic(lista.boton("CmdAceptar"));
    EXPECT_EQ(std::any_cast<QString>(lista.resultado()), "2024/00003");
}

// The history with a commission picked out: coming back to it reads the year again and stands on its first
// row, while the commission stays picked out and its rows marked.
TEST_F(VolverALaLista, BackToTheHistoryItStandsOnItsFirstRowWithTheCommissionStillPickedOut)
{
    ResuVer& historial = historialConElEncargoDos();
    ASSERT_EQ(historial.codigo()->text(), "00002");
    ASSERT_EQ(historial.rejilla()->rowCount(), 3);
    ASSERT_EQ(historial.rejilla()->item(historial.rejilla()->currentRow(), 0)->text(), "00002");
    ASSERT_NE(historial.rejilla()->currentRow(), 0);

    QWidget otra;
    mostrarActiva(otra);
    mostrarActiva(historial);
    EXPECT_EQ(historial.rejilla()->currentRow(), 0);
    EXPECT_EQ(historial.codigo()->text(), "00002");
    for (int fila = 0; fila < historial.rejilla()->rowCount(); ++fila) {
        const bool marcada = historial.rejilla()->item(fila, 0)->text() == "00002";
        EXPECT_EQ(historial.rejilla()->item(fila, 0)->background().color(),
                  marcada ? QColor(255, 255, 128) : QColor(255, 255, 255))
            << fila;
    }
}

// The income report is read again only when a choice changes: back from the card that Ver opened, it stands
// on the row it stood on, while the book of issued documents reads its year again and stands on its first.
TEST_F(VolverALaLista, BackFromVerTheIncomeStaysOnItsRowAndTheBookGoesToItsFirst)
{
    otrasTresFacturas();
    const auto alVolverDeVer = [&](LibroAnual& libro) {
        mostrarActiva(libro);
        libro.colegiados()->setCurrentText("TODOS");
        EXPECT_GE(libro.rejilla()->rowCount(), 4);
        clicCelda(libro.rejilla(), 3);
        EXPECT_EQ(libro.rejilla()->currentRow(), 3);
        QString vista;
        alAbrirse([&](QWidget& ventana) {
            if (auto* ficha = dynamic_cast<FichaFactura*>(&ventana)) {
                vista = ficha->fila()[factural.orden];
                ficha->salir();
            } else {
                ventana.close();
            }
        });
        clic(libro.findChild<QPushButton*>("CmdExpte"));
        EXPECT_EQ(vista, libro.rejilla()->item(3, 0)->text());
        mostrarActiva(libro);
        return libro.rejilla()->currentRow();
    };
    {
        auto pantalla = abrir(pantallas::factBan);
        EXPECT_EQ(alVolverDeVer(dynamic_cast<LibroAnual&>(*pantalla)), 3);
    }
    {
        auto pantalla = abrir(pantallas::factVer);
        auto& libro = dynamic_cast<FactVer&>(*pantalla);
        libro.tipo()->setCurrentIndex(1);
        EXPECT_EQ(alVolverDeVer(libro), 0);
    }
}

// A card opened beside the archive by Ver holds the menu's entry and the toolbar's button of the invoice card
// as any card of its kind does, and gives them back when it closes.
TEST_F(VolverALaLista, ACardOpenedByVerHoldsTheCardsMenuEntryAndButton)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    QAction* entrada = ventana.barra()->findChild<QAction*>("CmdFactura");
    ASSERT_TRUE(entrada);
    ASSERT_TRUE(
        elegirEnMenu(*ventana.menuBar(),
                     {"Gestión Ecónomica", "Gestión de Propuestas de Minuta y Facturas", "Facturas emitidas"}));
    QApplication::processEvents();
    auto* lista = dynamic_cast<BuscarF*>(ventana.activa());
    ASSERT_TRUE(lista);
    clic(lista->boton("cmd_ver"));
    QApplication::processEvents();
    FichaFactura* ficha = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = dynamic_cast<FichaFactura*>(w); f && f->isVisible())
            ficha = f;
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->accion(), Accion::Ver);
    ventana.actualizar();
    EXPECT_FALSE(entrada->isEnabled());
    QAction* menu = entradaDeMenu(*ventana.menuBar(), {"Gestión Ecónomica", "Facturas y propuestas de Minuta"});
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->isEnabled());
    clic(ficha->boton("Cmdsalir1"));
    QApplication::processEvents();
    ventana.actualizar();
    EXPECT_TRUE(entrada->isEnabled());
    EXPECT_TRUE(menu->isEnabled());
}

// The history's commission list opens on the commission in the code box.
TEST_F(VolverALaLista, TheHistorysCommissionListStartsOnTheCodeInTheBox)
{
    ResuVer& historial = historialConElEncargoDos();
    ASSERT_EQ(historial.codigo()->text(), "00002");
    QString enLaLista;
    alAbrirse([&](QWidget& lista) {
        if (auto* registro = dynamic_cast<FormLista*>(&lista))
            enLaLista = registro->codigoActual();
        lista.close();
    });
    clic(historial.findChild<QAbstractButton*>("ListaEncargos"));
    EXPECT_EQ(enLaLista.left(5), "00002");
    EXPECT_EQ(historial.codigo()->text(), "00002");
}

// The invoice card sets the commission's flag on every save, whether it closes or stays open, and even when
// nothing of the document changed.
TEST_F(VolverALaLista, EverySaveOfTheCardMarksTheCommissionAsInvoiced)
{
    for (const char* boton : {"Cmdvalidar1", "Cmdaceptar1"}) {
        SCOPED_TRACE(boton);
        app.db.execute("UPDATE encargos SET facturado = 0 WHERE codigo = '00001'");
        ASSERT_FALSE(app.db.find(encargos.codigo, "00001").value()[encargos.facturado]);
        auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        clic(ficha->boton(boton));
        EXPECT_TRUE(app.db.find(encargos.codigo, "00001").value()[encargos.facturado]);
    }
}

} // namespace
} // namespace tavorix::test
