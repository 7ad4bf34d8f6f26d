/*
 * Turns a laid-out document into files or a print job. exportTo picks the format from the
 * extension, gets the bytes from that format's function and hands them to os::replaceFile once
 * they are complete. JPG and PNG take a path of their own, since they give one file per page. The
 * PDF is painted into memory with Qt and then extended by withAuthor. print makes no bytes: it
 * paints straight onto the printer, with the same drawPage that toPdf uses.
 */
#include "platform/report/exports.h"

#include "platform/os/paths.h"
#include "platform/report/painter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>

namespace tavorix::report {
namespace {

constexpr double pdfDpi = 1200;
constexpr double pictureDpi = 150;

QPageSize paperOf(const Document& document)
{
    // ExactMatch keeps Qt from swapping a size that is only close to a standard one, such as A4,
    // for that standard size.
    return QPageSize(document.paper, QPageSize::Millimeter, {}, QPageSize::ExactMatch);
}

/// `name.ext` for the first page, `name_2.ext` for the second and so on.
QString pagePath(const QString& path, int page)
{
    // page counts from 0, so page 1 of out/mes.jpg gives out/mes_2.jpg. Only the last suffix is
    // split off: a.b.jpg gives a.b_2.jpg.
    if (page == 0)
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    return info.path() + "/" + info.completeBaseName() + QString("_%1").arg(page + 1) + suffix;
}

/// A PDF text string: UTF-16 with its byte-order mark, written in hexadecimal, so that no character needs
/// escaping.
QByteArray pdfText(const QString& text)
{
    QByteArray hex = "<FEFF";
    // Four digits for each UTF-16 unit, padded with zeros so that the units stay aligned: ñ is
    // written 00F1.
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + ">";
}

/// Adds /Author to the document information of a PDF, by an incremental update that restates the
/// information dictionary: Qt's writer has no way to set it. A file whose trailer is not the plain kind
/// that Qt writes is given back as it was.
QByteArray withAuthor(const QByteArray& pdf, const QString& author)
{
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (trailer < 0 || startxref < trailer)
        return pdf;
    const QString cola = QString::fromLatin1(pdf.mid(trailer));
    static const QRegularExpression info(R"(/Info\s+(\d+)\s+(\d+)\s+R)");
    static const QRegularExpression desde(R"(startxref\s+(\d+))");
    const auto enInfo = info.match(cola);
    const auto enDesde = desde.match(cola);
    const qsizetype abre = pdf.indexOf("<<", trailer);
    const qsizetype cierra = pdf.indexOf(">>", abre);
    if (!enInfo.hasMatch() || !enDesde.hasMatch() || abre < 0 || cierra < abre || cierra > startxref)
        return pdf;
    const QByteArray objeto = enInfo.captured(1).toLatin1() + ' ' + enInfo.captured(2).toLatin1() + " obj";
    // The leading newline keeps object 2 0 from being found inside 12 0 obj. The step past it
    // below leaves inicio on the object itself.
    qsizetype inicio = pdf.indexOf("\n" + objeto);
    if (inicio < 0)
        return pdf;
    inicio += 1;
    const qsizetype dicc = pdf.indexOf("<<", inicio);
    const qsizetype fin = pdf.indexOf("endobj", inicio);
    const qsizetype finDicc = fin < 0 ? -1 : pdf.lastIndexOf(">>", fin);
    if (dicc < 0 || finDicc <= dicc)
        return pdf;

    // Bytes are only appended, so the offsets in the tables already written stay right.
    QByteArray salida = pdf;
    if (!salida.endsWith('\n'))
        salida += '\n';
    const qsizetype posicion = salida.size();
    salida += objeto + "\n<<" + pdf.mid(dicc + 2, finDicc - dicc - 2) + "/Author " + pdfText(author) +
              "\n>>\nendobj\n";
    const qsizetype tabla = salida.size();
    // A table of one entry. Entries are exactly 20 bytes long, hence the padding and the space
    // before the newline: offset 48213 with generation 0 gives 0000048213 00000 n.
    salida += "xref\n" + enInfo.captured(1).toLatin1() + " 1\n" +
              QByteArray::number(posicion).rightJustified(10, '0') + ' ' +
              enInfo.captured(2).toLatin1().rightJustified(5, '0') + " n \n";
    static const QRegularExpression previa(R"(/Prev\s+\d+)");
    // Latin-1 maps each byte to one character and back, so the trailer's entries pass through
    // unchanged. The old /Prev goes because a dictionary holds a key once, and the new one must
    // point at the table being extended.
    QString anterior = QString::fromLatin1(pdf.mid(abre + 2, cierra - abre - 2));
    anterior.remove(previa);
    // A reader starts at the last startxref, finds the restated object there and follows /Prev for
    // the others. /Size still holds, as no new object number is used.
    salida += "trailer\n<<" + anterior.toLatin1() + "/Prev " + enDesde.captured(1).toLatin1() +
              "\n>>\nstartxref\n" + QByteArray::number(tabla) + "\n%%EOF\n";
    return salida;
}

} // namespace

std::optional<Format> formatFor(const QString& path)
{
    static const QHash<QString, Format> formats{
        {"PDF", Format::Pdf},  {"HTM", Format::Html}, {"HTML", Format::Html}, {"DOC", Format::Doc},
        {"RTF", Format::Rtf},  {"TXT", Format::Txt},  {"XLS", Format::Xls},   {"JPG", Format::Jpg},
        {"JPEG", Format::Jpg}, {"TIF", Format::Tiff}, {"TIFF", Format::Tiff}, {"PNG", Format::Png}};
    auto found = formats.find(QFileInfo(path).suffix().toUpper());
    return found == formats.end() ? std::nullopt : std::optional(*found);
}

QByteArray toPdf(const Document& document, const QString& author)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter and then the writer are destroyed at the end of this block, which completes
        // the PDF in bytes. withAuthor has to run after that, since it looks for the trailer.
        QPdfWriter writer(&buffer);
        writer.setResolution(int(pdfDpi));
        writer.setPageSize(paperOf(document));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(document.title);
        writer.setCreator(author);
        QPainter painter(&writer);
        for (int i = 0; i < int(document.pages.size()); ++i) {
            // The writer opens with its first page, so a new one is asked for only between pages.
            if (i > 0)
                writer.newPage();
            drawPage(painter, document, i, pdfDpi);
        }
    }
    return withAuthor(bytes, author);
}

QStringList exportedFiles(const Document& document, const QString& path)
{
    const auto format = formatFor(path);
    if (format != Format::Jpg && format != Format::Png)
        return {path};
    QStringList files;
    for (int i = 0; i < std::max<int>(1, int(document.pages.size())); ++i)
        files << pagePath(path, i);
    return files;
}

Status exportTo(const Document& document, const QString& path, const QString& author)
{
    const os::ReplaceOptions exported{.freshDate = true};
    const auto format = formatFor(path);
    if (!format)
        return Error{"Formato de salida desconocido: " + QFileInfo(path).fileName()};
    QByteArray bytes;
    switch (*format) {
    case Format::Pdf: bytes = toPdf(document, author); break;
    case Format::Html: bytes = toHtml(document); break;
    case Format::Doc:
    case Format::Rtf: bytes = toRtf(document); break;
    case Format::Txt: bytes = toText(document); break;
    // This converter returns its own error. The others return plain bytes, so an empty result is
    // their only sign of failure, and it is caught after the switch.
    case Format::Xls: {
        auto workbook = toXls(document);
        if (!workbook)
            return workbook.error();
        bytes = *workbook;
        break;
    }
    case Format::Tiff: bytes = toTiff(document, pictureDpi); break;
    case Format::Jpg:
    case Format::Png: {
        // Every page is drawn before any file is replaced, so a failure leaves the older files whole.
        const QStringList files = exportedFiles(document, path);
        std::vector<QByteArray> pictures;
        for (int i = 0; i < files.size(); ++i) {
            QByteArray picture;
            QBuffer buffer(&picture);
            buffer.open(QIODevice::WriteOnly);
            // An empty document has no page 0 to draw; the null image makes save fail, and the
            // export ends with an error.
            const QImage image = document.pages.empty() ? QImage() : pageImage(document, i, pictureDpi);
            if (!image.save(&buffer, *format == Format::Jpg ? "JPG" : "PNG", *format == Format::Jpg ? 90 : -1))
                return Error{"No se pudo crear la imagen " + QFileInfo(files[i]).fileName()};
            pictures.push_back(picture);
        }
        for (int i = 0; i < files.size(); ++i)
            if (Status saved = os::replaceFile(files[i], pictures[i], exported); !saved)
                return saved;
        return {};
    }
    }
    if (bytes.isEmpty())
        return Error{"No se pudo crear " + QFileInfo(path).fileName()};
    return os::replaceFile(path, bytes, exported);
}

Status print(const Document& document, QPrinter& printer)
{
    // Full page puts the origin at the paper's corner instead of the printable area's. This and
    // the page size are set before begin opens the job.
    printer.setFullPage(true);
    printer.setPageSize(paperOf(document));
    printer.setDocName(document.title);
    QPainter painter;
    if (!painter.begin(&printer))
        return Error{"No se pudo abrir la impresora."};
    const double dpi = printer.resolution();
    for (int i = 0; i < int(document.pages.size()); ++i) {
        if (i > 0 && !printer.newPage())
            return Error{"No se pudo pasar de página en la impresora."};
        drawPage(painter, document, i, dpi);
    }
    // Ended by hand, since the painter's destructor could not report a failure.
    if (!painter.end())
        return Error{"No se pudo terminar la impresión."};
    return {};
}

} // namespace tavorix::report
