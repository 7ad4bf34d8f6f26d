#include "clases/pantallas/facturas.h"
#include "forms/invoicing/buscar_f.h"
#include "forms/invoicing/fact_nueva.h"
#include "forms/invoicing/fact_ver.h"
#include "forms/invoicing/ficha_factura.h"
#include "prgs/database/tablas/facturas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace tavorix::test {
namespace {

/// Adds a document header of the sample's commission, in euros unless a currency is given.
void documento(Entorno& app, const QString& orden, const QString& tipo, const QString& ordfiscal,
               const QString& encargo = "00001", const QString& moneda = "Euro", const QString& total = "100")
{
    app.db.execute("INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, "
                   "cod_prom, moneda, cambio, total) VALUES (?, ?, ?, ?, ?, '2024-03-01', ?, '00001', ?, 1, ?)",
                   {orden, orden.left(4), orden.mid(5), ordfiscal, tipo, encargo, moneda, total});
}

using SeriesTest = ConVentana;

// Each archive of the menu lists one kind of document over every commission and year, by year and then by
// order number; a document in a currency the register does not hold is in none of them.
TEST_F(SeriesTest, EachArchiveOfTheMenuListsItsKindOverEveryCommissionByYearThenNumber)
{
    documento(app, "2023/00009", "2", "00009-2023", "00002");
    documento(app, "2024/00002", "2", "");
    documento(app, "2024/00003", "1", "");
    documento(app, "2024/00004", "3", "");
    documento(app, "2024/00005", "2", "00002-2024", "00001", "XXX");
    documento(app, "2024/00006", "1", "", "00001", "XXX");
    app.encargo = {"00002", "Reforma de cubierta en Béjar"}; // the archives never narrow to it

    const QString f = "Gestión Ecónomica/Gestión de Propuestas de Minuta y Facturas/";
    const struct {
        const char* entrada;
        const char* titulo;
        const char* cabecera;
        QStringList filas; ///< the first column, as the list shows it
        QStringList encargos;
    } casos[] = {
        {"Facturas y Propuestas de Minuta emitidas",
         "Archivo de Facturas y Propuestas de Minutas emitidas",
         "Nº Orden",
         {"2023/00009", "2024/00001", "2024/00002"},
         {"00002", "00001", "00001"}},
        {"Facturas emitidas",
         "Archivo de Facturas emitidas.",
         "Nº Orden",
         {"2023/00009", "2024/00001", "2024/00002"},
         {"00002", "00001", "00001"}},
        {"Propuestas de Minuta emitidas",
         "Archivo de Propuestas de Minutas emitidas",
         "Nº Orden",
         {"2024/00003"},
         {"00001"}},
        {"Facturas proforma emitidas",
         "Archivo de Facturas proforma emitidas",
         "Nº Orden",
         {"2024/00004"},
         {"00001"}},
        // In the order of the documents, not of their fiscal numbers; an invoice without one is left out.
        {"Facturas según Orden",
         "Archivo de Facturas emitidas según Orden",
         "Nº Factura",
         {"00009-2023", "00001-2024"},
         {"00002", "00001"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        elegirDelMenu(f + caso.entrada);
        auto* lista = abierta<BuscarF>();
        ASSERT_TRUE(lista);
        EXPECT_EQ(lista->windowTitle(), caso.titulo);
        const ModeloLista& modelo = lista->modelo();
        EXPECT_EQ(modelo.columna(0).titulo, caso.cabecera);
        EXPECT_EQ(modelo.columna(1).titulo, "Importe");
        EXPECT_EQ(modelo.columna(3).titulo, "Imagen");
        QStringList filas;
        QStringList encargos;
        for (int fila = 0; fila < modelo.rowCount(); ++fila)
            filas << modelo.texto(fila, 0);
        EXPECT_EQ(filas, caso.filas);
        // The commission of the row the user stands on is the one its buttons work for.
        for (int fila = 0; fila < modelo.rowCount(); ++fila) {
            clicCelda(lista->findChild<QAbstractItemView*>(), fila, 0);
            encargos << lista->encargoDeLista();
        }
        EXPECT_EQ(encargos, caso.encargos);
        lista->close();
        QApplication::processEvents();
    }
}

// The new document's number runs over the whole year's series, documents in an unknown currency included,
// while its type and first line follow the commission's earliest document that its list shows: by year, then
// by number, and none when its only document is in a currency the register does not hold.
TEST_F(SeriesTest, ANewDocumentTakesTheYearsNextNumberAndTheTypeOfTheCommissionsEarliestListedDocument)
{
    const struct {
        const char* nombre;
        std::vector<std::array<QString, 3>> documentos; ///< orden, tipo, moneda
        const char* tipo;
        QChar visible;
        const char* orden;
    } casos[] = {
        {"earliest year first",
         {{"2024/00002", "2", "Euro"}, {"2023/00005", "3", "Euro"}, {"2023/00007", "1", "Euro"}},
         " Factura Proforma",
         'F',
         "2024/00003"},
        {"only an unknown currency", {{"2024/00002", "2", "XXX"}}, " Propuesta de Minuta", 'U', "2024/00003"},
        {"an unknown currency before a known one",
         {{"2023/00001", "3", "XXX"}, {"2024/00004", "2", "Euro"}},
         " Factura",
         'F',
         "2024/00005"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        app.db.execute("DELETE FROM factural WHERE cod_expte = '00002'");
        for (const auto& [orden, tipo, moneda] : caso.documentos)
            documento(app, orden, tipo, "", "00002", moneda);
        auto pantalla = abrir(pantallas::factNueva, QString("00002"));
        auto& dialogo = dynamic_cast<FactNueva&>(*pantalla);
        EXPECT_EQ(dialogo.tipo()->currentText(), caso.tipo);
        for (QChar clase : {QChar('I'), QChar('F'), QChar('U')})
            EXPECT_EQ(dialogo.entrada(clase)->isVisible(), clase == caso.visible)
                << QString(clase).toStdString();
        EXPECT_EQ(dialogo.orden()->text(), caso.orden);
    }
}

// The invoice card of the current commission counts its documents as its list shows them: one in a currency the
// register lacks is neither opened nor offered.
TEST_F(SeriesTest, TheCardOfTheCurrentCommissionCountsOnlyTheDocumentsItsListShows)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    documento(app, "2024/00002", "2", "", "00002", "XXX");
    guion.espera(
        "No hay Facturas emitidas para el Encargo seleccionado\n¿Desea realizar una nueva factura o minuta?",
        Respuesta::No);
    elegirDelMenu("Gestión Ecónomica/Facturas y propuestas de Minuta");
    EXPECT_TRUE(guion.cumplido());
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().titulo, "Encargo sin facturar");
    EXPECT_FALSE(abierta<FichaFactura>());

    // With one in euros beside it, that one is opened at once, with no list to choose from.
    documento(app, "2024/00003", "2", "", "00002");
    bool lista = false;
    alAbrirse([&](QWidget& ventana) {
        lista = true;
        ventana.close();
    });
    elegirDelMenu("Gestión Ecónomica/Facturas y propuestas de Minuta");
    EXPECT_FALSE(lista);
    auto* ficha = abierta<FichaFactura>();
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00003");
}

// A line's text of a hundred characters, typed into its cell, is stored whole; the card of another document
// of the same commission shows only its own lines.
TEST_F(SeriesTest, ALineOfAHundredCharactersIsStoredWholeAndStaysWithItsDocument)
{
    documento(app, "2024/00002", "1", "");
    app.db.execute(
        "INSERT INTO facturad (orden, cod_expte, concepto, t_concepto, base, iva, total, cambio, moneda) "
        "VALUES ('2024/00002', '00001', 'Honorarios de la propuesta', 'H', 100, 21, 121, 1, 'Euro')");
    const QString texto =
        QString("Dirección de la ejecución, señalización y cálculo ").repeated(2).left(99) + "s";
    ASSERT_EQ(texto.size(), 100);
    {
        auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
        ASSERT_TRUE(ficha);
        QTableView* rejilla = ficha->rejillaLineas();
        const QModelIndex celda = rejilla->model()->index(1, 0);
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
        QApplication::processEvents();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(texto);
        pulsar(Qt::Key_Tab);
        clic(ficha->boton("Cmdaceptar1"));
        QApplication::processEvents();
    }
    const Records lineas = app.db.select(facturad, where(facturad.orden, "2024/00001"));
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[1][facturad.concepto], texto);

    auto otra = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00002", "00001"});
    ASSERT_TRUE(otra);
    ASSERT_EQ(otra->lineas().size(), 1u);
    EXPECT_EQ(otra->lineas().at(0)[facturad.concepto], "Honorarios de la propuesta");
    EXPECT_EQ(otra->rejillaLineas()->model()->rowCount(), 1);
}

// A final settlement bills the commission's fees less every fee line of its documents, whatever their type or
// currency: expenses and the other commission's lines do not count.
TEST_F(SeriesTest, AFinalSettlementBillsTheFeesLessEveryFeeLineOfTheCommission)
{
    app.db.execute("UPDATE encargos SET honorarios = 2100, primer_pag = 0 WHERE codigo = '00002'");
    documento(app, "2024/00002", "1", "", "00002");
    documento(app, "2024/00003", "3", "", "00002", "XXX");
    app.db.execute(
        "INSERT INTO facturad (orden, cod_expte, concepto, t_concepto, base, iva, total, cambio, moneda) VALUES "
        "('2024/00002', '00002', 'Honorarios', 'H', 500, 21, 605, 1, 'Euro'), "
        "('2024/00002', '00002', 'Desplazamientos', 'G', 300, 21, 363, 1, 'Euro'), "
        "('2024/00003', '00002', 'Honorarios en otra moneda', 'H', 200, 21, 242, 1, 'XXX')");
    alAbrirse([](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactNueva&>(ventana);
        clic(dialogo.entrada('F'));
        clic(dialogo.findChild<QPushButton*>("Cmdaceptar"));
    });
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Nuevo, {}, "00002"});
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->lineas().size(), 1);
    EXPECT_EQ(ficha->lineas().at(0)[facturad.base], Decimal(1400)); // 2.100 less 500 and 200
    guion.espera("Se han realizado cambios", Respuesta::No);
    ficha->close();
}

// Choosing another currency for a stored invoice rewrites every line in it, with the rate of the commission's
// currency to the document's, and the header sums the lines again; all of it is stored by Aceptar.
TEST_F(SeriesTest, AnotherCurrencyRewritesEveryLineAndIsStoredWithTheDocument)
{
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
    ASSERT_TRUE(ficha);
    ficha->control(factural.moneda)->widget()->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(ficha->fila()[factural.moneda], "PTA");
    clic(ficha->boton("Cmdaceptar1"));
    QApplication::processEvents();

    // 1 euro is 166,386 pesetas: the rate of the euro, 1, over the peseta's, 0,0060101210.
    const Decimal cambio = Decimal(1) / *Decimal::parse(u"0.0060101210");
    const Record cabecera = app.db.find(factural.orden, "2024/00001").value();
    EXPECT_EQ(cabecera[factural.moneda], "PTA");
    EXPECT_EQ(cabecera[factural.cambio].rounded(4), cambio.rounded(4));
    const Records lineas = app.db.select(facturad, where(facturad.orden, "2024/00001"));
    ASSERT_EQ(lineas.size(), 2u);
    Decimal base, subtotal;
    for (const Record& linea : lineas) {
        SCOPED_TRACE(linea[facturad.concepto].toStdString());
        EXPECT_EQ(linea[facturad.moneda], "PTA");
        EXPECT_EQ(linea[facturad.cambio].rounded(4), cambio.rounded(4));
        base += linea[facturad.base];
        subtotal += linea[facturad.total];
    }
    EXPECT_EQ(lineas[0][facturad.base], Decimal(166'386)); // 1.000 euros
    EXPECT_EQ(lineas[1][facturad.base], Decimal(83'193));  // 500 euros
    EXPECT_EQ(cabecera[factural.base], base);
    EXPECT_EQ(cabecera[factural.subtotal], subtotal);
}

// The book of documents shows a year's documents by the year each was given, once for each member of its
// commission, and none of a commission without members.
TEST_F(SeriesTest, TheBookShowsTheYearsDocumentsOnceForEachMemberOfTheirCommission)
{
    app.db.executeScript(
        "INSERT INTO encargos (codigo, titulo, colegio) VALUES ('00003', 'Sin colegiados', 37);"
        "INSERT INTO enc_clie (codigo, cliente_id, p_nombre, porc_par) VALUES "
        "('00003', '00001', 'Promociones Peñalba, S.L.', 100)");
    documento(app, "2023/00009", "2", "00001-2024", "00002", "Euro", "200"); // numbered late, counted in 2024
    app.db.execute("UPDATE factural SET ejercicio = '2024' WHERE orden = '2023/00009'");
    documento(app, "2024/00005", "2", "00002-2024", "00003", "Euro", "300");
    auto pantalla = abrir(pantallas::factVer);
    auto& libro = dynamic_cast<FactVer&>(*pantalla);
    const auto elegir = [](QComboBox* lista, const QString& texto) {
        lista->setFocus();
        pulsar(Qt::Key_Home);
        for (int i = 0; i < lista->count() && lista->currentText() != texto; ++i)
            pulsar(Qt::Key_Down);
        ASSERT_EQ(lista->currentText(), texto);
    };
    elegir(libro.tipo(), libro.tipo()->itemText(1));
    libro.colegiados()->setCurrentText("TODOS");
    QStringList filas;
    for (int f = 0; f < libro.rejilla()->rowCount(); ++f)
        filas << libro.rejilla()->item(f, 6)->text();
    // 60 % and 40 % of 1.535,00, and the whole of 200,00 for the only member in Béjar.
    EXPECT_EQ(filas.size(), 3);
    EXPECT_TRUE(filas.contains("921,00"));
    EXPECT_TRUE(filas.contains("614,00"));
    EXPECT_TRUE(filas.contains("200,00"));
    EXPECT_EQ(libro.total(3), "1.735,00");

    libro.ejercicio()->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(libro.ejercicio()->value(), 2023);
    EXPECT_EQ(libro.rejilla()->rowCount(), 0);
}

} // namespace
} // namespace tavorix::test
