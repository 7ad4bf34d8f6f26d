/*
 * Builds one two-page report, exports it to nine file names and reads the results back, mostly
 * with outside programs such as pdftotext, a browser, Python or an office suite. The tests of the
 * Salidas suite share the document and the folder, which are made once before the first of them
 * runs. The texts expected are kept in one function that several formats go through. Two further
 * tests stand apart: one for exports that fail, one for bar codes read back from a picture. The
 * outside programs must be installed, as a missing one makes its test fail rather than be skipped.
 */
#include "platform/os/paths.h"
#include "platform/report/engine.h"
#include "platform/report/exports.h"
#include "platform/report/painter.h"
#include "support/prueba.h"

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

namespace tavorix::report {
namespace {

using test::Contiene;
using test::succeeds;

/// Two pages of members with accents, euros, totals, and texts that look like markup or formulas.
Document fixture()
{
    auto rows = std::make_shared<MemorySource>(QStringList{"provincia", "nombre", "cuota", "alta"});
    // The rows come already in order of province, so the group breaks once, between Ávila and
    // León. The quotas add up to 10.50 + 20 + 1234.50 = 1265.00. The last row has an empty date.
    rows->add({"Ávila", "Ana Núñez <b>negrita</b>", Decimal::parse("10.50").value(), Date(2024, 1, 15)})
        .add({"Ávila", "=1+1", Decimal(20), Date(2024, 2, 1)})
        .add({"León", "Peña {\\b llave}", Decimal::parse("1234.5").value(), Date()});
    // In a text item a colon brings a literal and an equals sign an expression. The word newpage
    // on the group's header is what puts León on a second page.
    auto plantilla = Template::parse(R"(title Cuotas de colegiados
source filas
sum total = cuota
group prov = provincia
page header 10
  text 0 0 120 6 style=title : Cuotas en €
  text 140 0 40 5 right = "Página " + str(page) + " de " + str(pages)
group prov header 7 newpage
  text 0 0 60 5 style=caption = provincia
detail 5
  text 0 0 80 5 = nombre
  text 85 0 25 5 = alta
  text 120 0 30 5 right dec=2 = cuota
  box 155 0 4 4 = cuota
report footer 8
  line 0 1 150 0
  text 0 2 60 5 style=total : Total €
  text 120 2 30 5 right dec=2 style=total = total
  barcode 0 10 40 8 = "00012"
)",
                                     "cuotas.frx", QDir::tempPath());
    // The ASSERT macros need a function that returns void, and this one returns the document, so
    // results are checked with require.
    plantilla.require();
    Inputs inputs;
    // The source name is ignored: whatever the template asks for, it gets these rows. The lambda
    // holds its own shared pointer, so they live as long as it does.
    inputs.sources = [rows](const QString&) -> Result<std::shared_ptr<const DataSource>> {
        return std::shared_ptr<const DataSource>(rows);
    };
    auto document = run(*plantilla, inputs);
    document.require();
    return *document;
}

// The code is -1 when the program did not finish, and the text then says which one it was.
// Otherwise it is the exit code with what the program wrote.
struct Salida {
    int code;
    QString text;
};

// Runs a program to its end and gathers its output. The channels are merged, so complaints written
// to the error stream appear in the text too. The wait is two minutes at most, and it also fails
// when the program cannot be started, so a missing program gives -1 as well. One still running is
// killed when the QProcess is destroyed.
Salida ejecutar(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {-1, "did not finish: " + program};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// A file that cannot be opened gives an empty text, so a missing export shows up as a failed
// comparison of its contents.
QString leer(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The amounts are those of the fixture once formatted: 1234.5 with two decimals is 1.234,50 and
// the total is 1.265,00. The texts with tags, a leading equals sign or a brace and backslash must
// arrive letter by letter. The format only names the culprit when a check fails.
void contieneLoDelInforme(const QString& text, const char* format)
{
    for (const char* part : {"Cuotas en €", "Ana Núñez <b>negrita</b>", "=1+1", "Peña {\\b llave}", "1.234,50",
                             "Total €", "1.265,00", "15-01-2024"})
        EXPECT_THAT(text, Contiene(QString::fromUtf8(part))) << format;
}

// Static members let the costly exports run once for the suite. The tests may add files to the
// folder but must leave the shared ones as they are, since the order of the tests should not
// matter.
class Salidas : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        document_ = new Document(fixture());
        folder_ = new QTemporaryDir;
        // The extension chooses the format. The .doc has a base name of its own because the office
        // suite later turns it and l.rtf into text files in one folder, where two files called
        // l.txt would collide.
        for (const char* name :
             {"l.pdf", "l.htm", "l.rtf", "l_doc.doc", "l.txt", "l.xls", "l.tif", "l.png", "l.jpg"})
            ASSERT_TRUE(succeeds(exportTo(*document_, folder_->filePath(name)))) << name;
        // These copies go outside the temporary folder, so they are not removed with it at the end
        // of the suite.
        ASSERT_TRUE(succeeds(exportTo(*document_, test::outputFolder("samples") + "/salidas.pdf")));
        for (const char* name : {"salidas.png", "salidas.xls", "salidas.htm", "salidas.rtf", "salidas.txt"})
            ASSERT_TRUE(succeeds(exportTo(*document_, test::outputFolder("samples") + "/" + name)));
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir also removes the exported files from disk, so path must not
        // be used after this.
        delete document_;
        delete folder_;
    }
    static QString path(const QString& name) { return folder_->filePath(name); }

    static Document* document_;
    static QTemporaryDir* folder_;
};

Document* Salidas::document_ = nullptr;
QTemporaryDir* Salidas::folder_ = nullptr;

TEST_F(Salidas, ElInformeTieneUnaPaginaPorProvincia)
{
    ASSERT_EQ(document_->pages.size(), 2u);
}

TEST_F(Salidas, PdfConTextoDeVerdad)
{
    // The final dash sends the text to standard output, where ejecutar collects it.
    const Salida pdf = ejecutar("pdftotext", {"-layout", path("l.pdf"), "-"});
    ASSERT_EQ(pdf.code, 0) << pdf.text.toStdString();
    contieneLoDelInforme(pdf.text, "pdf");
    EXPECT_THAT(pdf.text, Contiene("Página 2 de 2"));
    const Salida info = ejecutar("pdfinfo", {path("l.pdf")});
    EXPECT_THAT(info.text, Contiene("Cuotas de colegiados"));
    // pdfinfo lines its values up with runs of blanks; simplified turns each run into one, so that
    // "Pages: 2" can be found.
    EXPECT_THAT(info.text.simplified(), Contiene("Pages: 2"));
    // The document information names the program as its author and the report's label as its title; the
    // reader finds nothing amiss in how it was added.
    EXPECT_THAT(info.text.simplified(), Contiene("Author: Tavorix"));
    EXPECT_THAT(info.text.simplified(), Contiene("Title: " + document_->title));
    // Warnings go to the error stream, and they are seen here because ejecutar merges both
    // channels.
    EXPECT_FALSE(info.text.contains("Error", Qt::CaseInsensitive)) << info.text.toStdString();
}

TEST_F(Salidas, HtmlImpresoDesdeUnNavegadorDaUnaHojaPorPagina)
{
    // A profile of its own keeps this run apart from a browser the user may have open, and it goes
    // away with the folder.
    const QTemporaryDir perfil;
    QStringList argumentos{"--headless",
                           "--disable-gpu",
                           "--no-first-run",
                           "--disable-background-networking",
                           "--disable-component-update",
                           "--disable-sync",
                           "--no-pdf-header-footer",
                           "--user-data-dir=" + perfil.filePath("perfil"),
                           "--print-to-pdf=" + perfil.filePath("impreso.pdf"),
                           QUrl::fromLocalFile(path("l.htm")).toString()};
    if (::geteuid() == 0) // the browser's sandbox refuses to run as root, as in a container
        argumentos.prepend("--no-sandbox");
    const Salida navegador = ejecutar("chromium", argumentos);
    ASSERT_EQ(navegador.code, 0) << navegador.text.toStdString();
    const Salida info = ejecutar("pdfinfo", {perfil.filePath("impreso.pdf")});
    // The breaks between pages must survive printing: two pages of the report, two sheets of A4.
    EXPECT_THAT(info.text.simplified(), Contiene("Pages: 2"));
    EXPECT_THAT(info.text, Contiene("(A4)"));
}

TEST_F(Salidas, HtmlTextoPlanoSinMarcas)
{
    // The parser prints each opening tag on a line of its own and the text with its character
    // references resolved. Escaped markup therefore comes out inside its text, as in "Ana Núñez
    // <b>negrita</b>", while a real tag would stand alone between two line breaks.
    const Salida html =
        ejecutar("/usr/bin/python3", {"-c",
                                      "import sys, html.parser\n"
                                      "class P(html.parser.HTMLParser):\n"
                                      "    def handle_starttag(self, tag, attrs): print('<' + tag + '>')\n"
                                      "    def handle_data(self, data): print(data)\n"
                                      "P().feed(open(sys.argv[1], encoding='utf-8').read())\n",
                                      path("l.htm")});
    ASSERT_EQ(html.code, 0) << html.text.toStdString();
    contieneLoDelInforme(html.text, "html");
    EXPECT_THAT(html.text, testing::Not(Contiene("\n<b>\n"))) << "a user's markup is never a tag";
}

TEST_F(Salidas, RtfYDocLosAbreUnProcesadorDeTextos)
{
    QTemporaryDir profile;
    // Both files are converted in one run, with a separate user installation so that an office
    // suite already open does not interfere. Each result takes the base name of its file and the
    // extension .txt.
    const Salida office = ejecutar("soffice", {"-env:UserInstallation=file://" + profile.path(), "--headless",
                                               "--convert-to", "txt:Text (encoded):UTF8", "--outdir",
                                               path("office"), path("l.rtf"), path("l_doc.doc")});
    ASSERT_EQ(office.code, 0) << office.text.toStdString();
    // This is the text the office suite wrote under office, not the l.txt exported by the suite.
    contieneLoDelInforme(leer(path("office/l.txt")), "rtf");
    contieneLoDelInforme(leer(path("office/l_doc.txt")), "doc");
}

TEST_F(Salidas, XlsConLosNumerosComoNumeros)
{
    // Each filled cell is printed as its type and its value. For xlrd type 1 is text, 2 a number,
    // 3 a date and 0 an empty cell, which is left out. Amounts are thus compared as stored values,
    // 1234.5, and not as the 1.234,50 seen in other formats.
    const Salida xls =
        ejecutar("/usr/bin/python3", {"-c",
                                      "import sys, xlrd\n"
                                      "sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                                      "print(sheet.name)\n"
                                      "for r in range(sheet.nrows):\n"
                                      "    for c in sheet.row(r):\n"
                                      "        if c.ctype: print(c.ctype, repr(c.value))\n",
                                      path("l.xls")});
    ASSERT_EQ(xls.code, 0) << xls.text.toStdString();
    EXPECT_THAT(xls.text, Contiene("Cuotas de colegiados\n"));
    EXPECT_THAT(xls.text, Contiene("1 'Ana Núñez <b>negrita</b>'"));
    EXPECT_THAT(xls.text, Contiene("1 '=1+1'")) << "a text, not a formula";
    EXPECT_THAT(xls.text, Contiene("1 'Total €'"));
    EXPECT_THAT(xls.text, Contiene("2 1234.5"));
    EXPECT_THAT(xls.text, Contiene("2 1265.0"));
    EXPECT_THAT(xls.text, Contiene("3 45306.0")) << "15-01-2024 as a date";
    EXPECT_EQ(xls.text.count("Página"), 1) << "the page header once, at the top";
}

TEST_F(Salidas, TiffConTodasLasPaginasYUnaImagenPorPagina)
{
    // tiffinfo writes one "TIFF Directory" heading for each image in the file, so two headings
    // mean two pages.
    const Salida tiff = ejecutar("tiffinfo", {path("l.tif")});
    ASSERT_EQ(tiff.code, 0) << tiff.text.toStdString();
    EXPECT_EQ(tiff.text.count("TIFF Directory"), 2);
    // An A4 page of 210 by 297 mm at 150 dots per inch gives 1240 by 1754 pixels. The first page
    // keeps the name asked for and the second gets _2 before the extension.
    for (const char* name : {"l.png", "l_2.png", "l.jpg", "l_2.jpg"})
        EXPECT_EQ(QImageReader(path(name)).size(), QSize(1240, 1754)) << name;
    EXPECT_FALSE(QFile::exists(path("l_3.png")));
}

TEST_F(Salidas, TxtEnColumnas)
{
    const QString text = leer(path("l.txt"));
    contieneLoDelInforme(text, "txt");
    // The form feed separates pages rather than ending them: two pages, one form feed.
    EXPECT_EQ(text.count('\f'), 1);
}

TEST(Salida, UnaExportacionFallidaDejaElFicheroAnterior)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("grande.xls");
    // The file must hold something beforehand, or there would be nothing to show that the failed
    // export left it alone.
    ASSERT_TRUE(succeeds(os::replaceFile(path, "anterior")));
    Document big;
    big.pages.resize(1);
    // Each element lies one unit below the previous one and so needs a row of its own. An .xls
    // sheet holds 65536 rows, fewer than these 70000, so the export has to fail.
    for (int i = 0; i < 70000; ++i) {
        Element e;
        e.rect = QRectF(0, i, 10, 1);
        e.lines = QStringList{"x"};
        e.lineHeight = 1;
        big.pages[0].elements.push_back(e);
    }
    EXPECT_FALSE(exportTo(big, path));
    EXPECT_EQ(leer(path), "anterior");
    // An extension that stands for no format is an error too.
    EXPECT_FALSE(exportTo(big, folder.filePath("sin_formato.xyz")));
}

} // namespace
} // namespace tavorix::report

namespace tavorix::report {
namespace {

// The bar codes are read back from a picture by a program that reads them.
TEST(CodigoDeBarras, SeLeeComoSeEscribio)
{
    const QString digitos = "3712040000000000000000000000000000000000000000000000000001";
    // The last field is the line zbarimg prints: the kind of code, a colon and the text.
    const struct {
        QString text;
        bool code39;
        QString read;
    } cases[] = {{digitos, false, "CODE-128:" + digitos},
                 {"Nota 00012", false, "CODE-128:Nota 00012"},
                 {"00012", true, "CODE-39:00012"}};
    QTemporaryDir folder;
    for (const auto& c : cases) {
        Document one;
        one.paper = QSizeF(130, 30);
        Element bars;
        bars.kind = Element::Kind::Barcode;
        // The bars run from 10 to 120 on a page 130 wide, which leaves blank margins at both
        // sides. Readers need that blank space to tell where a code begins and ends.
        bars.rect = QRectF(10, 5, 110, 20);
        bars.code = c.text;
        bars.code39 = c.code39;
        one.pages.push_back({{bars}});
        const QString path = folder.filePath("codigo.png");
        ASSERT_TRUE(pageImage(one, 0, 300).save(path));
        const Salida zbar = ejecutar("zbarimg", {"--quiet", path});
        // The output is split at line breaks and a whole line must match, so a code read only in
        // part, or as another kind, does not pass.
        EXPECT_THAT(zbar.text.split(QChar(10)), testing::Contains(c.read)) << c.text.toStdString();
    }
}

} // namespace
} // namespace tavorix::report
