#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "forms/invoicing/fact_ban.h"
#include "forms/invoicing/fact_ver.h"
#include "forms/invoicing/ficha_factura.h"
#include "forms/invoicing/resu_ver.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace tavorix::test {
namespace {

using Libros = ConPantallas;
using LibrosDesdeLaVentana = ConPantallas;

// Each book asks the print dialog for its own report over a range of its own date, with no filter, no copies
// and every output offered; the year, member and currency on the screen do not pass.
TEST_F(Libros, EachBookAsksForItsReportOverItsOwnDate)
{
    std::optional<PeticionImpresion> impresion;
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion& p) -> Formulario* {
        impresion = p;
        return nullptr;
    });
    struct Caso {
        Pantalla<> libro;
        int tipo; ///< the type's position on the invoices' book
        const char* plantilla;
        const char* fecha;
        const char* etiqueta;
    };
    for (const auto& [libro, tipo, plantilla, fecha, etiqueta] :
         {Caso{pantallas::factVer, 0, "L_PROPTA.FRX", "f_factura", "Listado de propuestas de minuta emitidas"},
          {pantallas::factVer, 1, "L_FACTUR.FRX", "f_factura", "Listado de facturas emitidas"},
          {pantallas::factVer, 2, "L_ECONOM.FRX", "f_factura", "Listado de facturas y propuestas por Encargos"},
          {pantallas::factBan, -1, "L_INGRES.FRX", "fechaCobro", "Listado de ingresos y gastos"},
          {pantallas::resuVer, -1, "L_RES_EC.FRX", "Fecha", "Listado Resumen Económico de Encargos"}}) {
        SCOPED_TRACE(plantilla);
        auto pantalla = abrir(libro);
        if (auto* facturas = dynamic_cast<FactVer*>(pantalla.get()))
            facturas->tipo()->setCurrentIndex(tipo);
        impresion.reset();
        clic(pantalla->findChild<QPushButton*>("Cmdimprimir1"));
        ASSERT_TRUE(impresion);
        EXPECT_EQ(plantillaDe(impresion->archivo).toUpper(), plantilla);
        EXPECT_FALSE(impresion->logoyes);
        EXPECT_EQ(impresion->campo, "");
        EXPECT_EQ(impresion->condcampo, "");
        EXPECT_EQ(impresion->titulos, (std::array<QString, 4>{}));
        EXPECT_FALSE(impresion->euro);
        EXPECT_FALSE(impresion->dato);
        EXPECT_EQ(impresion->fechas.value_or("(none)"), fecha);
        EXPECT_EQ(impresion->nopciones, 0);
        EXPECT_EQ(impresion->etiqueta.value_or("(none)"), etiqueta);
        EXPECT_FALSE(impresion->ejemplares);
        EXPECT_TRUE(!impresion->pctiposalida || !impresion->pctiposalida->contains('0'));
    }
}

// The member list: the practice's own member by default and "TODOS" last; with no member marked as the
// practice's own, the first by surname; with one member only, no "TODOS".
TEST_F(Libros, TheMemberListStartsOnThePracticesOwnMemberOrTheFirstBySurname)
{
    const auto entradas = [](const QComboBox* lista) {
        QStringList todas;
        for (int i = 0; i < lista->count(); ++i)
            todas << lista->itemText(i);
        return todas;
    };
    {
        auto pantalla = abrir(pantallas::factVer);
        const QComboBox* lista = dynamic_cast<FactVer&>(*pantalla).colegiados();
        EXPECT_EQ(entradas(lista), QStringList({"Begoña Núñez Arroyo", "Andrés Ortega Peña", "TODOS"}));
        EXPECT_EQ(lista->currentText(), "Begoña Núñez Arroyo");
    }
    app.db.execute("UPDATE personal SET principal = 0");
    app.db.execute("INSERT INTO personal (codigo, nombre, apellido1, apellido2, principal) VALUES "
                   "('00003', 'Carmen', 'Alonso', 'Vidal', 0)");
    for (const Pantalla<> libro : {pantallas::factVer, pantallas::factBan, pantallas::resuVer}) {
        SCOPED_TRACE(libro.nombre);
        auto pantalla = abrir(libro);
        const QComboBox* lista = dynamic_cast<LibroAnual&>(*pantalla).colegiados();
        EXPECT_EQ(lista->currentText(), "Carmen Alonso Vidal");
        EXPECT_EQ(lista->itemText(lista->count() - 1), "TODOS");
    }
    app.db.execute("DELETE FROM personal WHERE codigo <> '00002'");
    auto pantalla = abrir(pantallas::factVer);
    const QComboBox* lista = dynamic_cast<FactVer&>(*pantalla).colegiados();
    EXPECT_EQ(entradas(lista), QStringList({"Andrés Ortega Peña"}));
}

// A commission picked from the list whose date is empty singles out nothing: the code box, the year and the
// rows stay as they were. One with a date moves the screen to its year.
TEST_F(Libros, TheHistoryTakesFromTheCommissionListOnlyACommissionWithADate)
{
    app.db.execute("UPDATE encargos SET fecha = '' WHERE codigo = '00002'");
    auto pantalla = abrir(pantallas::resuVer);
    auto& historial = dynamic_cast<ResuVer&>(*pantalla);
    historial.ejercicio()->setValue(2023);
    ASSERT_EQ(historial.rejilla()->rowCount(), 0);
    auto* boton = historial.findChild<QAbstractButton*>("ListaEncargos");
    clic(historial.seleccionar());
    ASSERT_TRUE(boton->isEnabled());

    const auto elegir = [&](int fila) {
        alAbrirse([fila](QWidget& lista) {
            clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), fila);
            aceptarLista(lista);
        });
        clic(boton);
    };
    elegir(1);
    EXPECT_EQ(historial.codigo()->text(), "");
    EXPECT_EQ(historial.ejercicio()->value(), 2023);
    EXPECT_EQ(historial.colegiados()->currentText(), "Begoña Núñez Arroyo");

    elegir(0);
    EXPECT_EQ(historial.codigo()->text(), "00001");
    EXPECT_EQ(historial.ejercicio()->value(), 2024);
    EXPECT_EQ(historial.colegiados()->currentText(), "TODOS");
    ASSERT_GE(historial.rejilla()->currentRow(), 0);
    EXPECT_EQ(historial.rejilla()->item(historial.rejilla()->currentRow(), 0)->text(), "00001");
}

// From the main window: the invoices' book and the income report switch their toolbar button off while they
// are open, the history neither; Archivo, Cerrar closes each, and their buttons come back.
TEST_F(LibrosDesdeLaVentana, EachBookHoldsItsToolbarButtonWhileOpenAndClosesFromTheMenu)
{
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    const auto boton = [&](const char* nombre) {
        QAction* entrada = ventana.barra()->findChild<QAction*>(nombre);
        return entrada ? qobject_cast<QAbstractButton*>(ventana.barra()->widgetForAction(entrada)) : nullptr;
    };
    QAbstractButton* libro = boton("CmdVerfacturas");
    QAbstractButton* ingresos = boton("CmdBancos");
    ASSERT_TRUE(libro && ingresos);
    struct Caso {
        QStringList menu;
        QAbstractButton* apagado;
    };
    for (const auto& [menu, apagado] :
         {Caso{{"Gestión Ecónomica", "Libro de Facturas y Propuestas de Minuta"}, libro},
          {{"Gestión Ecónomica", "Libro de Ingresos"}, ingresos},
          {{"Documentos", "Historial Económico"}, nullptr}}) {
        SCOPED_TRACE(menu.last().toStdString());
        ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), menu));
        QApplication::processEvents();
        QPointer<Formulario> pantalla = ventana.activa();
        ASSERT_TRUE(pantalla);
        ventana.actualizar();
        EXPECT_EQ(libro->isEnabled(), apagado != libro);
        EXPECT_EQ(ingresos->isEnabled(), apagado != ingresos);
        ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Archivo", "Cerrar"}));
        QApplication::processEvents();
        EXPECT_TRUE(!pantalla || !pantalla->isVisible());
        ventana.actualizar();
        EXPECT_TRUE(libro->isEnabled());
        EXPECT_TRUE(ingresos->isEnabled());
        EXPECT_TRUE(guion.mensajes.empty());
    }
}

// Ver on the income report shows the row's document in its card, only shown; with no row it says so.
TEST_F(Libros, TheIncomesVerShowsTheRowsDocumentOrSaysThereIsNone)
{
    auto pantalla = abrir(pantallas::factBan);
    auto& ingresos = dynamic_cast<FactBan&>(*pantalla);
    ASSERT_GE(ingresos.rejilla()->rowCount(), 1);
    QString vista;
    alAbrirse([&](QWidget& ventana) {
        if (auto* ficha = dynamic_cast<FichaFactura*>(&ventana)) {
            vista = ficha->fila()[factural.orden];
            EXPECT_EQ(ficha->accion(), Accion::Ver);
            ficha->salir();
        } else {
            ventana.close();
        }
    });
    clic(ingresos.findChild<QPushButton*>("CmdExpte"));
    EXPECT_EQ(vista, "2024/00001");

    ingresos.ejercicio()->setValue(2023);
    ASSERT_EQ(ingresos.rejilla()->rowCount(), 0);
    guion.espera("No se ha seleccionado Factura");
    clic(ingresos.findChild<QPushButton*>("CmdExpte"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Ver Encargo");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
}

// A document in a currency the table does not hold, or whose rate is 0, is listed and counts at rate 1.
TEST_F(Libros, ADocumentInAnUnknownOrUnratedCurrencyCountsAtRateOne)
{
    app.db.execute(
        "INSERT INTO moneda (codigo, moneda, abreviado, cambio, decimal) VALUES (9, 'Nula', 'NUL', 0, 2)");
    for (const char* abreviado : {"ZZZ", "NUL"}) {
        SCOPED_TRACE(abreviado);
        app.db.execute("UPDATE factural SET moneda = ?", {QString(abreviado)});
        app.db.execute("UPDATE facturad SET moneda = ?", {QString(abreviado)});
        auto pantalla = abrir(pantallas::factVer);
        auto& libro = dynamic_cast<FactVer&>(*pantalla);
        libro.tipo()->setCurrentIndex(1);
        libro.colegiados()->setCurrentText("TODOS");
        ASSERT_EQ(libro.rejilla()->rowCount(), 2);
        EXPECT_EQ(libro.total(3), "1.535,00");

        auto otra = abrir(pantallas::factBan);
        auto& ingresos = dynamic_cast<FactBan&>(*otra);
        ingresos.colegiados()->setCurrentText("TODOS");
        ASSERT_EQ(ingresos.rejilla()->rowCount(), 2);
        EXPECT_EQ(ingresos.total(), "1.535,00");

        // The history, by the commission's currency: 24.500,50 of the block of flats and 2.100,00.
        app.db.execute("UPDATE encargos SET moneda = ?", {QString(abreviado)});
        auto historia = abrir(pantallas::resuVer);
        auto& historial = dynamic_cast<ResuVer&>(*historia);
        historial.colegiados()->setCurrentText("TODOS");
        ASSERT_EQ(historial.rejilla()->rowCount(), 3);
        EXPECT_EQ(historial.total(0), "26.600,50");
    }
}

// The rows' currencies are converted at their rates as stored when the rows are read again: a rate changed
// while a book is open counts from the next refresh on. The sample amounts in pesetas, first at the table's
// 0,0060101210 and then at 0,01: 60 % and 40 % of 1.535 are 5,54 + 3,69 and then 9,21 + 6,14; the history's
// 60 % and 40 % of 24.500,50 and 2.100,00 are 88,35 + 58,90 + 12,62 and then 147,00 + 98,00 + 21,00.
TEST_F(Libros, ARateChangedWhileABookIsOpenCountsFromItsNextRefresh)
{
    app.db.executeScript("UPDATE factural SET moneda = 'PTA'; UPDATE facturad SET moneda = 'PTA';"
                         "UPDATE encargos SET moneda = 'PTA'");
    auto pantalla = abrir(pantallas::factVer);
    auto& libro = dynamic_cast<FactVer&>(*pantalla);
    libro.tipo()->setCurrentIndex(1);
    libro.colegiados()->setCurrentText("TODOS");
    ASSERT_EQ(libro.total(3), "9,23");
    auto otra = abrir(pantallas::factBan);
    auto& ingresos = dynamic_cast<FactBan&>(*otra);
    ingresos.colegiados()->setCurrentText("TODOS");
    ASSERT_EQ(ingresos.total(), "9,23");
    auto historia = abrir(pantallas::resuVer);
    auto& historial = dynamic_cast<ResuVer&>(*historia);
    historial.colegiados()->setCurrentText("TODOS");
    ASSERT_EQ(historial.total(0), "159,87");

    app.db.execute("UPDATE moneda SET cambio = 0.01 WHERE abreviado = 'PTA'");
    QWidget fuera;
    mostrarActiva(fuera);
    mostrarActiva(libro);
    EXPECT_EQ(libro.total(3), "15,35");
    // The income is read again on a choice of its own.
    ingresos.colegiados()->setCurrentIndex(0);
    ingresos.colegiados()->setCurrentText("TODOS");
    EXPECT_EQ(ingresos.total(), "15,35");
    mostrarActiva(fuera);
    mostrarActiva(historial);
    EXPECT_EQ(historial.total(0), "266,00");
}

// The picture beside the currency list is the one the currency has when it is chosen: one picked for it in the
// currency screen while the book is open shows the next time it is chosen.
TEST_F(Libros, TheCurrencyChosenShowsThePictureItHasThen)
{
    QDir(carpeta.path()).mkpath("BMPS");
    const auto dibujo = [&](const QString& nombre, Qt::GlobalColor color) {
        QImage imagen(96, 96, QImage::Format_RGB32);
        imagen.fill(color);
        ASSERT_TRUE(imagen.save(carpeta.filePath("BMPS/" + nombre)));
    };
    dibujo("rojo.png", Qt::red);
    dibujo("azul.png", Qt::blue);
    app.db.execute("UPDATE moneda SET imagen = 'rojo.png' WHERE abreviado = 'PTA'");
    auto pantalla = abrir(pantallas::factVer);
    auto& libro = dynamic_cast<FactVer&>(*pantalla);
    const auto color = [&] { return libro.imagenMoneda()->pixmap().toImage().pixelColor(1, 1); };
    libro.moneda()->setCurrentText("PTA");
    ASSERT_EQ(color(), QColor(Qt::red));
    // However large the file, the picture stands in the row of filters no taller than the list beside it.
    EXPECT_LE(libro.imagenMoneda()->pixmap().height(), libro.moneda()->sizeHint().height());

    libro.moneda()->setCurrentIndex(libro.moneda()->findText(app.ajustes._monedatxt.trimmed()));
    app.db.execute("UPDATE moneda SET imagen = 'azul.png' WHERE abreviado = 'PTA'");
    libro.moneda()->setCurrentText("PTA");
    EXPECT_EQ(color(), QColor(Qt::blue));
}

// Inside the main window, coming back to a book from another screen there reads its rows again and stands on
// the first, as the invoices' book and the history promise; the income report keeps its rows and its row.
TEST_F(LibrosDesdeLaVentana, ComingBackToABookFromAnotherScreenInTheWindow)
{
    VentanaPrincipal ventana(app);
    ventana.resize(1200, 800);
    mostrarActiva(ventana);
    struct Caso {
        QStringList menu;
        bool relee;
    };
    for (const auto& [menu, relee] :
         {Caso{{"Gestión Ecónomica", "Libro de Facturas y Propuestas de Minuta"}, true},
          {{"Gestión Ecónomica", "Libro de Ingresos"}, false},
          {{"Documentos", "Historial Económico"}, true}}) {
        SCOPED_TRACE(menu.last().toStdString());
        ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), menu));
        QApplication::processEvents();
        QPointer<Formulario> pantalla = ventana.activa();
        ASSERT_TRUE(pantalla);
        auto& libro = dynamic_cast<LibroAnual&>(*pantalla);
        if (auto* historial = dynamic_cast<ResuVer*>(&libro))
            historial->ejercicio()->setValue(2024);
        if (auto* facturas = dynamic_cast<FactVer*>(&libro))
            facturas->tipo()->setCurrentIndex(1);
        libro.colegiados()->setCurrentText("TODOS");
        QTableWidget* rejilla = libro.rejilla();
        const int filas = rejilla->rowCount();
        ASSERT_GE(filas, 2);
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                          rejilla->visualItemRect(rejilla->item(filas - 1, 0)).center());
        ASSERT_EQ(rejilla->currentRow(), filas - 1);
        auto* marco = qobject_cast<QMdiSubWindow*>(libro.parentWidget());
        ASSERT_TRUE(marco);

        // Meanwhile the documents and commissions of the year are gone.
        ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Mantenimiento", "Colegios de Aparejadores y A.T."}));
        QApplication::processEvents();
        ASSERT_NE(marco->mdiArea()->activeSubWindow(), marco);
        app.db.executeScript("CREATE TEMP TABLE d AS SELECT * FROM facturad; DELETE FROM facturad;"
                             "CREATE TEMP TABLE l AS SELECT * FROM factural; DELETE FROM factural;"
                             "CREATE TEMP TABLE e AS SELECT * FROM encargos; DELETE FROM encargos");
        QTest::mouseClick(marco, Qt::LeftButton, {}, QPoint(marco->width() / 2, 6));
        QApplication::processEvents();
        ASSERT_EQ(marco->mdiArea()->activeSubWindow(), marco);
        EXPECT_EQ(rejilla->rowCount(), relee ? 0 : filas);
        EXPECT_EQ(rejilla->currentRow(), relee ? -1 : filas - 1);
        while (ventana.activa()) {
            ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Archivo", "Cerrar"}));
            QApplication::processEvents();
        }
        app.db.executeScript("INSERT INTO facturad SELECT * FROM d; INSERT INTO factural SELECT * FROM l;"
                             "INSERT INTO encargos SELECT * FROM e; DROP TABLE d; DROP TABLE l; DROP TABLE e");
    }
}

} // namespace
} // namespace tavorix::test
