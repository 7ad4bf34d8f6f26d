/*
 * Checks the functions that turn a print request into concrete choices: copies per sheet, outputs
 * offered, template, label, file name and printer footers. They are called directly with literal
 * values, without a practice or a database.
 */
#include "prgs/output/peticion.h"
#include "support/prueba.h"

namespace tavorix {
namespace {

// The text is read in pairs of digits, one for each of the four copies. A short one is filled with
// ones on the left: 201 is read as 0201 and gives 1, 1, 2, 1. Beyond eight digits the rest is
// dropped.
TEST(Peticion, CopiasDeLosCuatroEjemplares)
{
    const struct {
        std::optional<QString> ejemplares;
        std::array<int, 4> copias;
    } casos[] = {
        {std::nullopt, {1, 1, 1, 1}}, {"02010301", {2, 1, 3, 1}}, {"0201", {1, 1, 2, 1}},
        {" 03 ", {1, 1, 1, 3}},       {"", {1, 1, 1, 1}},         {"201", {1, 1, 2, 1}},
        {"0301010199", {3, 1, 1, 1}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(copiasDe(caso.ejemplares), caso.copias)
            << caso.ejemplares.value_or("(ninguno)").toStdString();
}

// Each character switches one of eleven outputs. Positions that the mask does not reach stay on,
// those beyond the eleventh are ignored, and a character that is not a digit switches its output
// off.
TEST(Peticion, SalidasQueOfreceLaMascara)
{
    auto ofrecidas = [](const std::optional<QString>& mascara) {
        QString texto;
        for (bool s : salidasDe(mascara))
            texto += s ? '1' : '0';
        return texto;
    };
    EXPECT_EQ(ofrecidas(std::nullopt), "11111111111");
    EXPECT_EQ(ofrecidas("111"), "11111111111");
    EXPECT_EQ(ofrecidas("11101100"), "11101100111") << "HTML, TXT and XLS off; JPG, TIFF and PNG on";
    EXPECT_EQ(ofrecidas("1x9 1"), "10101111111") << "a blank inside the mask is not a digit";
    EXPECT_EQ(ofrecidas("111111111110000"), "11111111111");
}

TEST(Peticion, PlantillaEtiquetaYMoneda)
{
    EXPECT_EQ(plantillaDe("C:\\otra\\i_factur.doc"), "i_factur.FRX");
    EXPECT_EQ(plantillaDe("l_coleg.FRX"), "l_coleg.FRX");
    EXPECT_EQ(plantillaDe("l_munic"), "l_munic.FRX");
    EXPECT_EQ(etiquetaDe({.archivo = "l_munic"}), "[l_munic.FRX]");
    EXPECT_EQ(etiquetaDe({.archivo = "l_munic", .etiqueta = "Listado de Municipios"}), "Listado de Municipios");
    // Blanks and letter case do not matter in the currency asked for.
    EXPECT_TRUE(pideEuros(" pta", "PTA"));
    EXPECT_FALSE(pideEuros("pta", "Euro"));
    EXPECT_FALSE(pideEuros(std::nullopt, "PTA"));
}

TEST(Peticion, NombreDeArchivo)
{
    EXPECT_EQ(archivoPorDefecto("/p", "Factura 2024_00012", Salida::Pdf),
              "/p/Listados e Informes/Factura 2024_00012.PDF");
    EXPECT_EQ(archivoPorDefecto("/p", "../../etc/x:y*", Salida::Html),
              "/p/Listados e Informes/.._.._etc_x_y_.HTM")
        << "the label cannot leave the folder";
    EXPECT_EQ(archivoPorDefecto("/p", "..", Salida::Txt), "/p/Listados e Informes/informe.TXT");
    EXPECT_EQ(archivoPorDefecto("/p", "Ficha", Salida::Tiff), "/p/Listados e Informes/Ficha.TIF");
    EXPECT_EQ(conExtension("/tmp/lista", Salida::Pdf), "/tmp/lista.PDF");
    // Only the exact extension counts, in either case: .html is not .HTM, so it is added, while
    // x.pdf stays as it is.
    EXPECT_EQ(conExtension("x.html", Salida::Html), "x.html.HTM");
    EXPECT_EQ(conExtension("x.pdf", Salida::Pdf), "x.pdf");
    EXPECT_FALSE(nombraArchivo("/tmp/"));
    EXPECT_FALSE(nombraArchivo("  "));
    // A path that is an existing folder names no file, even without the final slash.
    EXPECT_FALSE(nombraArchivo("/tmp"));
    EXPECT_TRUE(nombraArchivo("/tmp/lista"));
}

} // namespace
} // namespace tavorix

namespace tavorix {
namespace {

TEST(Peticion, CorridasDeImpresoraYCopiasDeLaVistaPrevia)
{
    std::array<FilaEjemplar, 4> filas{
        {{"COLEGIO", true, 2}, {"CLIENTE", true, 1}, {"COLEGIADO", false, 0}, {}}};
    // Each marked row gives its caption as many times as its count, and the extra caption adds one
    // run at the end: 2 + 1 + 1 = 4, the same number the preview gives.
    EXPECT_EQ(piesDeImpresora(filas, QString("Archivo")),
              (QStringList{"COLEGIO", "COLEGIO", "CLIENTE", "Archivo"}));
    EXPECT_EQ(copiasDeVistaPrevia(filas, true), 4);
    filas[0].marcada = filas[1].marcada = false;
    // With nothing marked the preview still shows one copy, while the printer gets no runs at all.
    EXPECT_EQ(copiasDeVistaPrevia(filas, false), 1);
    EXPECT_TRUE(piesDeImpresora(filas, std::nullopt).isEmpty());
    // A template without captions prints row 1 with an empty footer, as many times as its count says.
    EXPECT_EQ(piesDeImpresora({{{"", true, 3}}}, std::nullopt), (QStringList{"", "", ""}));
}

} // namespace
} // namespace tavorix
