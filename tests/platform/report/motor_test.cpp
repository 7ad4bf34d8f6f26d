/*
 * Parses report templates written in the tests, runs them over rows held in memory and checks the
 * pages that come out. Most tests go through Informe, which joins Template::parse and run into one
 * call; the test with pictures fills in Inputs itself. The results are mostly read with texts,
 * which turns one zone of a page into a single string, and one test draws the page to look at its
 * pixels.
 */
#include "platform/report/engine.h"
#include "platform/report/painter.h"
#include "support/prueba.h"

#include <QDir>
#include <QRegularExpression>

namespace tavorix::report {
namespace {

using test::Contiene;
using test::succeeds;

/// The texts of a page, top to bottom and left to right, joined by " | ".
QString texts(const Page& page, Zone zone = Zone::Body)
{
    std::vector<const Element*> shown;
    for (const Element& e : page.elements)
        if (e.kind == Element::Kind::Text && e.zone == zone)
            shown.push_back(&e);
    // The left edge decides only between equal tops, so texts placed at the same height read from
    // left to right. The sort is stable, so texts at the same spot keep their order in the page.
    std::ranges::stable_sort(shown, [](auto* a, auto* b) {
        return std::pair(a->rect.top(), a->rect.left()) < std::pair(b->rect.top(), b->rect.left());
    });
    QStringList out;
    for (const Element* e : shown)
        out << e->text();
    return out.join(" | ");
}

// Runs a template over `filas` and, when it is set, `lineas`; with `lineas` null that name is
// reported as a missing view, like other names.
struct Informe {
    std::shared_ptr<MemorySource> filas;
    std::shared_ptr<MemorySource> lineas;

    Result<Document> operator()(const QString& text) const
    {
        // A template that fails to parse and a run that fails both come back as the error of one
        // Result, so a test checks them alike.
        auto plantilla = Template::parse(text, "prueba.frx", QDir::tempPath());
        if (!plantilla)
            return plantilla.error();
        Inputs inputs;
        inputs.sources = [this](const QString& name) -> Result<std::shared_ptr<const DataSource>> {
            if (name == "filas")
                return std::shared_ptr<const DataSource>(filas);
            if (name == "lineas" && lineas)
                return std::shared_ptr<const DataSource>(lineas);
            return Error{"no existe la vista " + name};
        };
        // The comparison is exact, and the template writes pie_pagina: the name has to arrive here
        // in capitals.
        inputs.variables = [](const QString& name) -> std::optional<Value> {
            if (name == "PIE_PAGINA")
                return Value("EJEMPLAR PARA EL CLIENTE");
            return std::nullopt;
        };
        inputs.today = Date(2024, 7, 3);
        return run(*plantilla, inputs);
    }
};

std::shared_ptr<MemorySource> provincias()
{
    auto rows = std::make_shared<MemorySource>(QStringList{"provincia", "nombre", "cuota", "pagado"});
    rows->add({"Ávila", "Ana Núñez", Decimal::parse("10.50").value(), true})
        .add({"Ávila", "Luis Peña", Decimal(20), false})
        .add({"León", "Eva Gómez", Decimal::parse("1234.5").value(), true});
    return rows;
}

TEST(Motor, GruposConTotalesYPieDePagina)
{
    // The totals per province start afresh with each group: 10,50 + 20,00 gives 30,50 over 2 rows
    // for Ávila, and 1.234,50 over 1 row for León. The total without `per` runs over the whole
    // report and reaches 1.265,00.
    Informe informe{provincias(), nullptr};
    auto document = informe(R"(source filas
sum por_provincia per prov = cuota
sum todo = cuota
count cuantos per prov
group prov = provincia
page footer 6
  text 0 0 80 5 = pie_pagina
  text 100 0 50 5 right = "Página " + str(page) + " de " + str(pages)
group prov header 6
  text 0 0 50 5 style=caption = provincia
detail 5
  text 5 0 50 5 = nombre
  text 60 0 20 5 right dec=2 = cuota
  box 85 0 4 4 = pagado
group prov footer 6
  text 5 0 50 5 = "Total " + provincia
  text 60 0 20 5 right dec=2 = por_provincia
  text 85 0 20 5 = cuantos
report footer 6
  text 5 0 50 5 : Total general
  text 60 0 20 5 right dec=2 = todo
)");
    ASSERT_TRUE(succeeds(document));
    ASSERT_EQ(document->pages.size(), 1u);
    EXPECT_EQ(texts(document->pages[0]),
              "Ávila | Ana Núñez | 10,50 | Luis Peña | 20,00 | Total Ávila | 30,50 | 2 | "
              "León | Eva Gómez | 1.234,50 | Total León | 1.234,50 | 1 | "
              "Total general | 1.265,00");
    EXPECT_EQ(texts(document->pages[0], Zone::PageFooter), "EJEMPLAR PARA EL CLIENTE | Página 1 de 1");
    int ticked = 0;
    for (const Element& e : document->pages[0].elements)
        ticked += e.kind == Element::Kind::TickBox && e.checked;
    EXPECT_EQ(ticked, 2);
}

TEST(Motor, UnTextoLargoCreceYSigueEnLaPaginaSiguiente)
{
    // Numbered words let a lost, repeated or displaced word show in the comparison.
    auto rows = std::make_shared<MemorySource>(QStringList{"nota"});
    QStringList words;
    for (int i = 1; i <= 400; ++i)
        words << QString("palabra%1").arg(i);
    rows->add({"Primera"}).add({words.join(' ')}).add({"Última"});
    Informe informe{rows, nullptr};
    auto document = informe(
        "source filas\npaper A5\npage header 10\n  text 0 0 60 5 = \"Hoja \" + str(page) + \"/\" + str(pages)\n"
        "detail 5\n  text 0 0 100 5 grow = nota\n");
    ASSERT_TRUE(succeeds(document));
    ASSERT_GE(document->pages.size(), 2u);
    QStringList printed;
    for (const Page& page : document->pages) {
        for (const Element& e : page.elements) {
            // Upright A5 is 210 mm high; with margins of 12 mm the elements lie between 12 and
            // 198, and 0.01 allows for rounding.
            EXPECT_LE(e.rect.bottom(), 210 - 12 + 0.01) << "nothing runs off the paper";
            EXPECT_GE(e.rect.top(), 12 - 0.01);
        }
        // Splitting at blanks and at the bars of texts removes the breaks between lines, elements
        // and pages. The header is in another zone and stays out.
        printed << texts(page).split(QRegularExpression("[\\s|]+"), Qt::SkipEmptyParts);
    }
    EXPECT_EQ(printed, QStringList{"Primera"} + words + QStringList{"Última"}) << "every word once, in order";
    // Both %1 are filled, so with three pages this expects "Hoja 3/3": the total has to be known
    // in the header too.
    EXPECT_EQ(texts(document->pages.back(), Zone::PageHeader),
              QString("Hoja %1/%1").arg(document->pages.size()));
}

// Memos come with CR LF, or with the lone CR of the memo editor: each line end starts a line.
TEST(Motor, LosFinesDeLineaDeUnMemoDanLineas)
{
    auto rows = std::make_shared<MemorySource>(QStringList{"nota"});
    rows->add({"uno\r\ndos\rtres\ncuatro"});
    Informe informe{rows, nullptr};
    for (const char* opciones : {"", " grow"}) {
        auto document = informe(QString("source filas\ndetail 30\n  text 0 0 100 5%1 = nota\n").arg(opciones));
        ASSERT_TRUE(succeeds(document));
        EXPECT_EQ(document->pages[0].elements.at(0).lines, (QStringList{"uno", "dos", "tres", "cuatro"}))
            << opciones;
    }
}

// A text too long for its box is cut short where it is drawn, so it never runs over the next column; a
// number is drawn whole, and the element keeps the whole text for the formats that flow.
TEST(Motor, UnTextoQueNoCabeSeAcortaYUnNumeroNo)
{
    auto rows = std::make_shared<MemorySource>(QStringList{"titulo", "importe"});
    rows->add({"Edificio de doce viviendas y garaje en la calle Peña de Francia", Decimal(123456789)});
    Informe informe{rows, nullptr};
    auto document = informe("source filas\ndetail 10\n  text 0 0 30 5 = titulo\n"
                            "  text 0 5 10 5 dec=2 = importe\n");
    ASSERT_TRUE(succeeds(document));
    EXPECT_THAT(document->pages[0].elements.at(0).text(), Contiene("Peña de Francia"));
    const double dpi = 150, porMm = dpi / 25.4;
    const QImage imagen = pageImage(*document, 0, dpi);
    // Looks for a dark pixel from `desdeMm` to the right edge of the page, in a strip 4 mm high
    // that keeps half a millimetre from the top and bottom of a 5 mm text. At 150 dpi a millimetre
    // is about 5.9 pixels, so for 12 mm it reads rows 73 to 96.
    auto tintaDesde = [&](double desdeMm, double arribaMm) {
        for (int y = int((arribaMm + 0.5) * porMm); y < int((arribaMm + 4.5) * porMm); ++y)
            for (int x = int(desdeMm * porMm); x < imagen.width(); ++x)
                if (qGray(imagen.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    // 15 and 12 are the page's left and top margins. The title's box ends 30 mm from the left
    // margin and the amount's 10 mm, so both searches start 1 mm past the box; the amount lies 5
    // mm lower, at 17.
    EXPECT_FALSE(tintaDesde(15 + 31, 12)) << "the title stops at its box";
    EXPECT_TRUE(tintaDesde(15 + 11, 17)) << "the amount is drawn whole";
}

TEST(Motor, SublistasYElementosCondicionales)
{
    // The lines are not in the order of the invoices, so the condition on `factura` has to pick
    // them for each outer row. `orden` is a column of the outer row, still readable inside the
    // sublist; F3 has no lines and prints just itself.
    auto lineas = std::make_shared<MemorySource>(QStringList{"factura", "concepto"});
    lineas->add({"F2", "Visado"}).add({"F1", "Honorarios"}).add({"F1", "Desplazamiento"});
    auto facturas = std::make_shared<MemorySource>(QStringList{"orden", "pagado"});
    facturas->add({"F1", true}).add({"F2", false}).add({"F3", false});
    Informe informe{facturas, lineas};
    auto document = informe(
        "source filas\n"
        "detail 5\n  text 0 0 20 5 = orden\n  text 30 0 20 5 if(pagado) : cobrada\n"
        "sublist lineas 5 where factura = orden\n  text 10 0 50 5 = concepto + \" (\" + orden + \")\"\n");
    ASSERT_TRUE(succeeds(document));
    EXPECT_EQ(texts(document->pages[0]),
              "F1 | cobrada | Honorarios (F1) | Desplazamiento (F1) | F2 | Visado (F2) | F3");
}

TEST(Motor, UnNombreDesconocidoOUnaVistaQueFaltaDicenFicheroYLinea)
{
    Informe informe{provincias(), nullptr};
    auto unknown =
        informe("source filas\ndetail 5\n  text 0 0 20 5 = nombre\n  text 30 0 20 5 if(.F.) = telefono\n");
    ASSERT_FALSE(unknown) << "even where nothing would print";
    EXPECT_THAT(unknown.error().message, Contiene("prueba.frx, línea 4: nombre desconocido: telefono"));
    auto missing = informe("source filas\nsublist nada 5\n  text 0 0 20 5 = nombre\n");
    ASSERT_FALSE(missing);
    EXPECT_THAT(missing.error().message, Contiene("prueba.frx, línea 2: no existe la vista nada"));
}

TEST(Motor, ImagenesYBandasCondicionales)
{
    auto rows = std::make_shared<MemorySource>(QStringList{"foto", "socio"});
    rows->add({"logo.png", true}).add({"falta.png", false});
    auto plantilla = Template::parse("source filas\ndefine nombre = iif(socio, \"Socio\", \"Cliente\")\n"
                                     "detail 10\n  image 0 0 20 10 = foto\n  text 30 0 20 5 = nombre\n"
                                     "detail 5 if(socio)\n  text 0 0 20 5 : solo socios\n",
                                     "fotos.frx", QDir::tempPath());
    ASSERT_TRUE(succeeds(plantilla));
    QStringList pedidas;
    Inputs inputs;
    inputs.sources = [&](const QString&) -> Result<std::shared_ptr<const DataSource>> {
        return std::shared_ptr<const DataSource>(rows);
    };
    inputs.images = [&](const QString& name) {
        pedidas << name;
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        return name == "logo.png" ? picture : QImage();
    };
    auto document = run(*plantilla, inputs);
    ASSERT_TRUE(succeeds(document));
    EXPECT_EQ(pedidas, (QStringList{"logo.png", "falta.png"}));
    int pictures = 0;
    for (const Element& e : document->pages[0].elements)
        pictures += e.kind == Element::Kind::Image;
    EXPECT_EQ(pictures, 1) << "a picture that is not there prints nothing";
    // Socio and Cliente show that `define` is worked out anew for each row, and the second detail
    // band appears only after the row where socio is true.
    EXPECT_EQ(texts(document->pages[0]), "Socio | solo socios | Cliente");
}

TEST(Motor, UnInformeSinFilasTieneSuPagina)
{
    // With no rows the page still carries the column headings, and the sum of nothing is printed
    // as 0,00; the column without `sum` adds no total.
    Informe informe{std::make_shared<MemorySource>(QStringList{"nombre", "cuota"}), nullptr};
    auto document =
        informe("source filas\ncolumn 40 \"Nombre\" = nombre\ncolumn 20 \"Cuota\" sum dec=2 = cuota\n");
    ASSERT_TRUE(succeeds(document));
    ASSERT_EQ(document->pages.size(), 1u);
    EXPECT_EQ(texts(document->pages[0], Zone::PageHeader), "Nombre | Cuota");
    EXPECT_EQ(texts(document->pages[0]), "0,00");
}

} // namespace
} // namespace tavorix::report
