#include "clases/controles/cajas.h"
#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "forms/invoicing/ficha_factura.h"
#include "forms/output/listados.h"
#include "platform/os/paths.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

class LibrosFacturacion : public ConVentana {
protected:
    LibrosFacturacion()
    {
        app.db
            .transaction([&] { referencia::cargarArchivo(app.db, listados, sourcePath("datos/listados.csv")); })
            .require();
        // A commission with a member and no client, whose documents no book shows.
        app.db.executeScript(
            "INSERT INTO encargos (codigo, titulo, colegio) VALUES ('00003', 'Sin clientes', 37);"
            "INSERT INTO enc_apas (codigo, porc_par, col_id, col_nombre) VALUES "
            "('00003', 100, '00001', 'Begoña Núñez Arroyo')");
        documento("2024/00002", "1", "00001", 1, "", "100");
        documento("2024/00003", "2", "00002", 2, "0049-0001-11-1111111111", "250");
        documento("2024/00004", "2", "00003", 1, "", "70");
        documento("2024/00005", "3", "00002", 1, "", "40");
        documento("2024/00006", "2", "00099", 1, "", "90"); // its commission is gone
    }

    void documento(const QString& orden, const QString& tipo, const QString& encargo, int cobro,
                   const QString& cuenta, const QString& total)
    {
        app.db.execute(
            "INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, cod_prom, "
            "moneda, cambio, base, subtotal, total, cobro, cc_banco, fechacobro) "
            "VALUES (?, '2024', ?, ?, ?, '2024-03-02', ?, '00002', 'Euro', 1, ?, ?, ?, ?, ?, '2024-03-12')",
            {orden, orden.mid(5), tipo == "2" ? orden.mid(5) + "-2024" : "", tipo, encargo, total, total, total,
             cobro, cuenta});
    }

    /// Runs the launcher's listing to a text file, as the user chooses it, and gives back what was written.
    QString imprimir(const QString& listado)
    {
        const QDir trabajo(app.carpetas.trabajo);
        elegirDelMenu("Archivo/Imprimir Listados");
        auto* lanzador = abierta<LanzadorListados>();
        EXPECT_TRUE(lanzador);
        if (!lanzador)
            return {};
        auto* arbol = lanzador->findChild<QTreeWidget*>("arbol");
        const auto nodos = arbol->findItems(listado, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(nodos.size(), 1);
        if (nodos.size() != 1)
            return {};
        arbol->scrollToItem(nodos[0]);
        clicNodo(arbol, nodos[0]);
        const QString archivo = trabajo.filePath("Listados e Informes/" + listado + ".TXT");
        QFile::remove(archivo);
        alAbrirse([&](QWidget& dialogo) {
            // This year's documents: the range's end takes today as it is entered.
            QTest::mouseClick(dialogo.findChild<CajaFecha*>("fecha_inicial")->texto(), Qt::LeftButton);
            pulsar(Qt::Key_A, Qt::ControlModifier);
            teclear("01-01-2024");
            QTest::mouseClick(dialogo.findChild<CajaFecha*>("fecha_final")->texto(), Qt::LeftButton);
            clicCelda(dialogo.findChild<QListWidget*>("salidas"), int(Salida::Txt));
            EXPECT_EQ(dialogo.findChild<QLineEdit*>("archivo")->text(), archivo);
            if (!QDir(trabajo.filePath("Listados e Informes")).exists())
                guion.espera("¿Permite que TAVORIX cree dicha carpeta?", Respuesta::Si);
            clic(dialogo.findChild<QPushButton*>("aceptar"));
        });
        clic(lanzador->findChild<QPushButton*>("cmdcontinuar"));
        clic(lanzador->findChild<QPushButton*>("cmdsalir"));
        QApplication::processEvents();
        const Result<QByteArray> escrito = os::readFile(archivo);
        EXPECT_TRUE(escrito) << archivo.toStdString();
        return escrito ? QString::fromUtf8(*escrito) : QString();
    }
};

/// The text of the paragraphs of an RTF file, a line each, its cells apart by tabs.
QString textoDeRtf(QString rtf)
{
    static const QRegularExpression unicode(R"(\\u(\d+)\?)");
    for (auto m = unicode.match(rtf); m.hasMatch(); m = unicode.match(rtf))
        rtf.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt()));
    QString texto;
    for (const QString& parrafo : rtf.split("\\par")) {
        static const QRegularExpression celda(R"(\{\\f0\\fs18 ([^}]*)\})");
        QStringList celdas;
        for (auto it = celda.globalMatch(parrafo); it.hasNext();)
            celdas << it.next().captured(1);
        texto += celdas.join('\t') + '\n';
    }
    return texto;
}

/// Where each document's key stands in the text, in the order they are written; -1 for each absent.
std::vector<qsizetype> posiciones(const QString& texto, const QStringList& ordenes)
{
    std::vector<qsizetype> donde;
    for (const QString& orden : ordenes)
        donde.push_back(texto.indexOf(orden));
    return donde;
}

// The books of the launcher show each document once, however many members and clients its commission has,
// and none of a commission without clients or of a commission that is gone; each book takes its own kind
// of document, in its own order.
TEST_F(LibrosFacturacion, EachBookListsEveryDocumentOnceInItsOwnOrder)
{
    const struct {
        const char* listado;
        QStringList enOrden;
        QStringList fuera;
    } casos[] = {
        {"Libro de Facturas emitidas",
         {"2024/00001", "2024/00003"},
         {"2024/00002", "2024/00004", "2024/00005", "2024/00006"}},
        {"Libro de Propuestas de Minuta",
         {"2024/00002"},
         {"2024/00001", "2024/00003", "2024/00004", "2024/00005", "2024/00006"}},
        // By the way each was paid (cash first), then by account and number.
        {"Libro de Ingresos",
         {"2024/00002", "2024/00005", "2024/00003", "2024/00001"},
         {"2024/00004", "2024/00006"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.listado);
        const QString texto = imprimir(caso.listado);
        const auto donde = posiciones(texto, caso.enOrden);
        for (qsizetype i = 0; i < qsizetype(donde.size()); ++i) {
            EXPECT_GE(donde[i], 0) << caso.enOrden[i].toStdString();
            EXPECT_EQ(texto.count(caso.enOrden[i]), 1) << caso.enOrden[i].toStdString();
            if (i > 0) {
                EXPECT_LT(donde[i - 1], donde[i]) << caso.enOrden[i].toStdString();
            }
        }
        for (const QString& orden : caso.fuera)
            EXPECT_FALSE(texto.contains(orden)) << orden.toStdString();
        EXPECT_TRUE(guion.cumplido());
    }
}

// The income book sums each way of payment and then the whole: cash 100 + 40, transfer 250 + 1535.
TEST_F(LibrosFacturacion, TheIncomeBookTotalsEachWayOfPayment)
{
    const QString texto = imprimir("Libro de Ingresos");
    const qsizetype efectivo = texto.indexOf("Pago en efectivo (Cheque)");
    const qsizetype cuenta = texto.indexOf("Ingreso en cuenta (Transferencia)");
    ASSERT_GE(efectivo, 0);
    ASSERT_GT(cuenta, efectivo);
    const qsizetype primerTotal = texto.indexOf("140,00", efectivo);
    EXPECT_GT(primerTotal, efectivo);
    EXPECT_LT(primerTotal, cuenta);
    EXPECT_GT(texto.indexOf("1.785,00", cuenta), cuenta);
    EXPECT_THAT(texto, Contiene("1.925,00"));
}

// The economic list groups every document under a client's name; each document comes once.
TEST_F(LibrosFacturacion, TheEconomicListShowsEachDocumentOnceUnderAClient)
{
    const QString texto = imprimir("Relación Económica de documentos");
    for (const QString orden : {"2024/00001", "2024/00002", "2024/00003", "2024/00005"})
        EXPECT_EQ(texto.count(orden), 1) << orden.toStdString();
    for (const QString orden : {"2024/00004", "2024/00006"})
        EXPECT_FALSE(texto.contains(orden)) << orden.toStdString();
    // The documents of the commission in Béjar, whose only client is Ana Álvarez, come under her name.
    const qsizetype ana = texto.indexOf("Ana Álvarez Muñoz");
    ASSERT_GE(ana, 0);
    EXPECT_GT(texto.indexOf("2024/00003"), ana);
}

// A template the user writes over the invoice's own reads the invoice's print view: each line of the invoice
// once for each member and client of its commission, by member code and then client name. The card offers no
// text file, so the paper is read from its RTF.
TEST_F(LibrosFacturacion, AnInvoicePrintedFromItsCardPairsEachLineWithEveryMemberAndClient)
{
    {
        QFile plantilla(app.carpetas.ruta("REPORTS/i_factur.FRX"));
        ASSERT_TRUE(plantilla.open(QIODevice::WriteOnly | QIODevice::Truncate));
        plantilla.write("title Factura\nsource vrfacturas\n\ndetail 5\n"
                        "  text 0 0 12 5 = \"<\" + codigo + \">\"\n"
                        "  text 14 0 60 5 = alltrim(p_nombre) + \"|\"\n"
                        "  text 76 0 100 5 = alltrim(concepto)\n");
    }
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
    ASSERT_TRUE(ficha);
    const QString archivo = QDir(app.carpetas.trabajo).filePath("Listados e Informes/Factura 2024_00001.RTF");
    alAbrirse([&](QWidget& dialogo) {
        clicCelda(dialogo.findChild<QListWidget*>("salidas"), int(Salida::Rtf));
        EXPECT_EQ(dialogo.findChild<QLineEdit*>("archivo")->text(), archivo);
        guion.espera("¿Permite que TAVORIX cree dicha carpeta?", Respuesta::Si);
        clic(dialogo.findChild<QPushButton*>("aceptar"));
    });
    clic(ficha->boton("Cmdimprimir1"));
    const Result<QByteArray> escrito = os::readFile(archivo);
    ASSERT_TRUE(escrito);
    QStringList parejas;
    QStringList conceptos;
    for (const QString& linea : textoDeRtf(QString::fromLatin1(*escrito)).split('\n')) {
        const QStringList celdas = linea.split('\t');
        if (celdas.size() != 3 || !celdas[0].startsWith('<'))
            continue;
        parejas << celdas[0].mid(1, 5) + " " + celdas[1].chopped(1);
        conceptos << celdas[2];
    }
    const QString ana = "Ana Álvarez Muñoz";
    const QString promociones = "Promociones Peñalba, S.L.";
    EXPECT_EQ(parejas,
              QStringList({"00001 " + ana, "00001 " + ana, "00001 " + promociones, "00001 " + promociones,
                           "00002 " + ana, "00002 " + ana, "00002 " + promociones, "00002 " + promociones}));
    EXPECT_EQ(conceptos.count("Desplazamientos"), 4);
    EXPECT_EQ(conceptos.count("Primer pago de honorarios de dirección de la ejecución"), 4);
}

} // namespace
} // namespace tavorix::test
