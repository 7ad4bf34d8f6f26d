// A listing of 10,000 rows laid out by the report engine and written to PDF, against drawing the same
// cells, formatted the same way, straight onto a PDF writer.

#include "banco.h"
#include "platform/report/engine.h"
#include "platform/report/exports.h"
#include "platform/report/fonts.h"
#include "platform/values/text.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

using namespace tavorix;

namespace {

// Shared by the data, the floor's loop and its page count, so both sides lay out the same number
// of rows.
constexpr int filas = 10'000;

std::shared_ptr<report::MemorySource> datos()
{
    // The template finds these columns by name, but the floor reads them by position, so their
    // order must stay as it is.
    auto rows = std::make_shared<report::MemorySource>(QStringList{"codigo", "nombre", "localidad", "importe"});
    // The amounts are exact decimals: row 9,999 carries 12498.75.
    for (int i = 0; i < filas; ++i)
        rows->add({zeroPadded(i, 5), QString("Cliente número %1, S.L.").arg(i), "SALAMANCA",
                   Decimal(i) * Decimal::parse("1.25").value()});
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    const bench::SinPantalla pantalla;
    QGuiApplication application(argc, argv);
    const auto rows = datos();
    // Parsed once, outside the timing. Its column widths of 15, 80, 45 and 30 mm are repeated by
    // hand in the floor and must change together.
    auto plantilla = report::Template::parse(R"(title Listado de clientes
source filas
page footer 6
  text 0 0 180 5 right = "Página " + str(page) + " de " + str(pages)
column 15 "Código" = codigo
column 80 "Nombre" = nombre
column 45 "Localidad" = localidad
column 30 "Importe" right dec=2 sum = importe
)",
                                             "l_client.frx", ".");
    plantilla.require();
    report::Inputs inputs;
    // Hands over the same rows whatever name is asked for. `rows` is captured by reference and so
    // must outlive `inputs`.
    inputs.sources = [&](const QString&) -> Result<std::shared_ptr<const report::DataSource>> {
        return std::shared_ptr<const report::DataSource>(rows);
    };

    // Ours and the floor in turns, so that the machine's other work weighs on both.
    const bench::Turnos turnos = bench::medirEnTurnos(
        [&](int) {
            auto document = report::run(*plantilla, inputs);
            document.require();
            bench::usar(report::toPdf(*document, "Tavorix"));
        },
        [&](int) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            // Positions below are in millimetres and are multiplied by `mm`, about 47.24 dots each
            // at 1200 dpi.
            const double dpi = 1200, mm = dpi / 25.4;
            writer.setResolution(int(dpi));
            writer.setPageSize(QPageSize(QPageSize::A4));
            // Without margins the painter's origin is the corner of the paper, which the fixed
            // positions below count from.
            writer.setPageMargins({});
            QPainter painter(&writer);
            const QFont font = report::fontFor(report::Style{}, dpi);
            painter.setFont(font);
            const double widths[] = {15, 80, 45, 30}, rowHeight = 5;
            // 261 mm are left for rows of 5 mm, which makes 52 a page; 10,000 rows then round up
            // to 193 pages.
            const int perPage = int((297 - 24 - 6 - 6) / rowHeight);
            const int pages = (filas + perPage - 1) / perPage;
            for (int r = 0; r < filas; ++r) {
                const int line = r % perPage;
                // The writer starts with a page already open, so row 0 asks for none and row 52 is
                // the first to do so.
                if (r > 0 && line == 0)
                    writer.newPage();
                double x = 15;
                for (int c = 0; c < 4; ++c) {
                    // The last line of a page, 51, ends at 278 mm, just above the footer at 279.
                    // The millimetre taken from the width keeps neighbouring columns apart.
                    const QRectF cell(x * mm, (18 + line * rowHeight) * mm, (widths[c] - 1) * mm,
                                      rowHeight * mm);
                    // Only the amount is formatted to two decimals, as dec=2 does in the template.
                    const QString text =
                        c == 3 ? report::shown(rows->value(r, c), 2) : rows->value(r, c).toText();
                    painter.drawText(cell, (c == 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, text);
                    x += widths[c];
                }
                if (line == perPage - 1 || r == filas - 1)
                    painter.drawText(QRectF(15 * mm, 279 * mm, 180 * mm, 5 * mm), Qt::AlignRight,
                                     QString("Página %1 de %2").arg(r / perPage + 1).arg(pages));
            }
            // Ending the painter completes the PDF, so it has to come before `bytes` is used.
            painter.end();
            bench::usar(bytes);
        },
        1, 11);
    bench::informar("informe_pdf", turnos);
}
