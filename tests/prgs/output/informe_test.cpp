/*
 * Prints report templates over a sample practice and checks the strings that reach the pages. A
 * test fills a TrabajoInforme with the template path, title, row filter, variables and record
 * code, and componerInforme turns it into a document or an error. The fixture's textos() then
 * flattens the document, so that a test can count or search its body text. The fixture loads the
 * practice in its constructor, so each TEST_F begins with that load. Two tests go underneath this
 * path: one runs a parsed template over a cursor, the other applies row filters to rows held in
 * memory.
 */
#include "platform/report/engine.h"
#include "platform/report/exports.h"
#include "platform/report/template.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/output/fuentes.h"
#include "prgs/output/informe.h"
#include "support/practica/practica.h"

#include <QDir>

namespace tavorix {
namespace {

using test::Contiene;
using test::succeeds;

class Informe : public test::ConPractica {
protected:
    Informe()
    {
        test::cargarMuestra(app);
        test::cargarDocumentos(app);
        app.db.transaction([&] { referencia::cargar(app.db, {test::sourcePath("datos")}); }).require();
        test::cargarFacturas(app);
    }

    QString plantilla(const QString& stem) const { return report::findTemplate(app.carpetas.trabajo, stem); }

    // Keeps one string per non-empty element of the body, in page order, and drops headings and
    // footers. Repeated texts are kept, so count() on the result tells how many times a value was
    // printed.
    static QStringList textos(const report::Document& documento)
    {
        QStringList textos;
        for (const auto& pagina : documento.pages)
            for (const auto& e : pagina.elements)
                if (e.zone == report::Zone::Body && !e.text().isEmpty())
                    textos << e.text();
        return textos;
    }
};

// Every template shipped, over the sample practice: none may name an unknown field or come out empty.
TEST_F(Informe, CadaPlantillaSeImprimeSobreLaPracticaDeMuestra)
{
    const QDir carpeta(test::sourcePath("reports"));
    // QDir matches name filters without regard to case unless told otherwise, so templates ending
    // in .FRX are listed too.
    const QStringList plantillas = carpeta.entryList({"*.frx"}, QDir::Files, QDir::Name);
    // Without a minimum, an empty or misplaced folder would let the loop below pass without
    // printing anything.
    ASSERT_GE(plantillas.size(), 6);
    for (const QString& archivo : plantillas) {
        const QString stem = QFileInfo(archivo).completeBaseName();
        // An empty filter, no variables and no record code print the report over all its rows.
        auto documento = componerInforme(app, {plantilla(stem), stem, {}, {}, {}});
        ASSERT_TRUE(succeeds(documento)) << archivo.toStdString();
        EXPECT_FALSE(textos(*documento).isEmpty()) << archivo.toStdString() << " printed nothing";
        EXPECT_TRUE(
            succeeds(report::exportTo(*documento, test::outputFolder("samples") + "/" + stem + ".pdf")));
    }
}

TEST_F(Informe, ElFiltroYLasVariablesLlegan)
{
    // The code goes in twice: in the filter, which picks the row, and as the last member of the
    // work, beside it.
    TrabajoInforme trabajo{
        plantilla("i_soc_f"), "Ficha", FiltroFilas::de("codigo", "00001", {}, {}, {}), {}, "00001"};
    trabajo.variables.pie_pagina = "EJEMPLAR PARA EL COLEGIO";
    auto ficha = componerInforme(app, trabajo);
    ASSERT_TRUE(succeeds(ficha));
    const QStringList textos = Informe::textos(*ficha);
    EXPECT_TRUE(textos.contains("Núñez y Ortega, S.L.P."));
    EXPECT_TRUE(textos.contains("Begoña Núñez Arroyo"));
    EXPECT_TRUE(textos.contains("60,00"));
    // textos() leaves the footers out, so the caption is looked for directly among the elements of
    // the first page.
    bool pie = false;
    for (const auto& e : ficha->pages[0].elements)
        pie = pie || (e.zone == report::Zone::PageFooter && e.text() == "EJEMPLAR PARA EL COLEGIO");
    EXPECT_TRUE(pie);

    // A filter that matches no row is not an error: the document is still composed, only with
    // nothing in its body. The first list, not empty, shows that the same work did print with the
    // other code.
    trabajo.filtro = FiltroFilas::de("codigo", "00002", {}, {}, {});
    auto ninguna = componerInforme(app, trabajo);
    ASSERT_TRUE(succeeds(ninguna));
    EXPECT_FALSE(textos.isEmpty());
    EXPECT_TRUE(Informe::textos(*ninguna).isEmpty());
}

// The commission note and the registration sheet printed over every commission list under each one its own
// clients and members, as each printed alone does.
TEST_F(Informe, SobreTodosLosEncargosCadaUnoListaSusClientesYColegiados)
{
    for (const char* stem : {"i_nota", "i_irip47"}) {
        auto todos = componerInforme(app, {plantilla(stem), stem, {}, {}, {}});
        ASSERT_TRUE(succeeds(todos)) << stem;
        const QStringList textos = Informe::textos(*todos);
        // The client printed once belongs to one commission only, while Ana Álvarez Muñoz is in
        // both and so counts two. A sheet that listed every client under every commission would
        // raise these counts.
        EXPECT_EQ(textos.count("Promociones Peñalba, S.L."), 1) << stem;
        EXPECT_EQ(textos.count("Ana Álvarez Muñoz"), 2) << stem;
        // filter() also finds the name inside a longer text, where count() needs the whole string
        // to be equal.
        EXPECT_EQ(textos.filter("Begoña Núñez Arroyo").size(), 2) << stem;

        // Printed for 00002 alone, the same sheet must drop the client of the other commission and
        // name the shared one once.
        auto uno = componerInforme(
            app, {plantilla(stem), stem, FiltroFilas::de("codigo", "00002", {}, {}, {}), {}, "00002"});
        ASSERT_TRUE(succeeds(uno)) << stem;
        EXPECT_EQ(Informe::textos(*uno).count("Ana Álvarez Muñoz"), 1) << stem;
        EXPECT_FALSE(Informe::textos(*uno).contains("Promociones Peñalba, S.L.")) << stem;
    }
}

// The economic history gives each member his share of each commission once, within the dates asked for.
TEST_F(Informe, ElHistorialEconomicoDaLaParteDeCadaColegiadoEnLasFechasPedidas)
{
    TrabajoInforme trabajo{plantilla("l_res_ec"), "Historial", {}, {}, {}};
    auto todo = componerInforme(app, trabajo);
    ASSERT_TRUE(succeeds(todo));
    // The first two amounts are the 60 and 40 per cent parts of 24.500,50 in fees: 14.700,30 and
    // 9.800,20. With the 2.100,00 of the other commission they add up to the 26.600,50 of the
    // total.
    const QStringList textos = Informe::textos(*todo);
    for (const char* esperado : {"14.700,30", "9.800,20", "2.100,00", "26.600,50"})
        EXPECT_EQ(textos.count(esperado), 1) << esperado;

    // Only the start is set; the final date stays empty and puts no upper limit. The larger
    // commission falls out, so 2.100,00 is both the one part left and the total.
    trabajo.variables.f_inicio = Date(2024, 2, 1);
    auto desde = componerInforme(app, trabajo);
    ASSERT_TRUE(succeeds(desde));
    EXPECT_FALSE(Informe::textos(*desde).contains("14.700,30"));
    EXPECT_EQ(Informe::textos(*desde).count("2.100,00"), 2) << "the commission of February and the total";
}

// Each member's part is rounded to the cent on its own, half away from zero: 1,50 of fees shared 33, 33 and 34
// give 0,50, 0,50 and 0,51; a commission of the day after the last one asked for is left out.
TEST_F(Informe, ElHistorialRedondeaLaParteDeCadaColegiadoAlCentimo)
{
    app.db.execute("INSERT INTO encargos (codigo, titulo, fecha, honorarios, moneda) VALUES "
                   "('00003', 'Tres a partes', '2024-03-01', 1.5, 'Euro'), "
                   "('00004', 'Del día siguiente', '2024-03-02', 500, 'Euro')");
    // Member 00001 holds two parts of the same commission, 33 and 34. They have to stay two lines:
    // joined as 67 per cent of 1,50 they would print 1,01 and the counts below would fail.
    app.db.execute(
        "INSERT INTO enc_apas (codigo, porc_par, col_id, col_nombre) VALUES "
        "('00003', 33, '00001', 'Begoña Núñez Arroyo'), ('00003', 33, '00002', 'Andrés Ortega Peña'), "
        "('00003', 34, '00001', 'Begoña Núñez Arroyo'), ('00004', 100, '00001', 'Begoña Núñez Arroyo')");
    TrabajoInforme trabajo{plantilla("l_res_ec"), "Historial", {}, {}, {}};
    // Start and end are the same day and both are included, so 00003 is printed while 00004, dated
    // one day later, is not.
    trabajo.variables.f_inicio = Date(2024, 3, 1);
    trabajo.variables.f_final = Date(2024, 3, 1);
    auto documento = componerInforme(app, trabajo);
    ASSERT_TRUE(succeeds(documento));
    const QStringList textos = Informe::textos(*documento);
    // 33 per cent of 1,50 is 0,495, which rounds up to 0,50, and 34 per cent is exactly 0,51. The
    // total adds the rounded parts, 0,50 + 0,50 + 0,51 = 1,51, one cent more than the fees
    // themselves.
    EXPECT_EQ(textos.count("0,50"), 2) << textos.join(" | ").toStdString();
    EXPECT_EQ(textos.count("0,51"), 1) << textos.join(" | ").toStdString();
    EXPECT_TRUE(textos.contains("1,51")) << "the total of the parts";
    EXPECT_FALSE(textos.contains("500,00"));
}

// The books list each document in its own currency and total them in the base currency, as their screens do:
// an invoice in pesetas beside one in euros adds 601,01 euros of base, not 100.000.
TEST_F(Informe, LosLibrosSumanCadaDocumentoEnLaMonedaBase)
{
    // At 166,386 pesetas to the euro, the base of 100.000 is 601,01 and the total of 106.000 is
    // 637,07. The expected 2.172,07 is that 637,07 plus 1.535,00 from what the books already held.
    app.db.execute(
        "INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, por_par, moneda, "
        "base, subtotal, irpf, total, cobro) VALUES ('2024/00002', '2024', '00002', '00005-2024', '2', "
        "'2024-04-02', '00002', 100, 'PTA', 100000, 121000, 15, 106000, 2)");
    // Each book must show the peseta amount untouched on its own line and the converted sum in the
    // totals, whose caption names the base currency.
    const struct {
        const char* stem;
        std::vector<const char*> importes; ///< in its own currency, then the totals in euros
    } libros[] = {
        {"l_factur", {"100.000,00", "106.000,00", "2.101,01", "386,21", "2.172,07", "Totales (Euro)"}},
        {"l_ingres", {"106.000,00", "2.172,07", "Total ingresos (Euro)"}},
        {"l_econom", {"106.000,00", "2.172,07", "Total general (Euro)"}},
    };
    for (const auto& libro : libros) {
        auto documento = componerInforme(app, {plantilla(libro.stem), libro.stem, {}, {}, {}});
        ASSERT_TRUE(succeeds(documento)) << libro.stem;
        const QStringList textos = Informe::textos(*documento);
        for (const char* importe : libro.importes)
            EXPECT_TRUE(textos.contains(importe)) << libro.stem << " " << importe << "\n"
                                                  << textos.join(" | ").toStdString();
    }

    // The commissions' history likewise: the small job's 500.000 pesetas of fees are 3.005,06 euros.
    app.db.execute("UPDATE encargos SET moneda = 'PTA', honorarios = 500000 WHERE codigo = '00002'");
    // The other commission keeps its 24.500,50 euros, and with the 3.005,06 converted here the
    // total is 27.505,56.
    auto historial = componerInforme(app, {plantilla("l_res_ec"), "Historial", {}, {}, {}});
    ASSERT_TRUE(succeeds(historial));
    const QStringList textos = Informe::textos(*historial);
    for (const char* importe : {"500.000,00", "27.505,56", "Totales (Euro)"})
        EXPECT_TRUE(textos.contains(importe)) << importe << "\n" << textos.join(" | ").toStdString();
}

// A document prints the sections of its notes under their own headings, never the section markers.
TEST_F(Informe, LosDocumentosImprimenLasSeccionesDeSusNotas)
{
    for (const char* stem : {"d_mod16", "d_mod21", "d_mod22", "d_mod23", "d_mod25"}) {
        auto documento = componerInforme(app, {plantilla(stem), stem, {}, {}, {}});
        ASSERT_TRUE(succeeds(documento)) << stem;
        const QStringList textos = Informe::textos(*documento);
        // Joining all the texts first lets one search find a marker left anywhere in the body.
        EXPECT_FALSE(textos.join('\n').contains("[#")) << stem;
        // Comparing two booleans checks both directions: the sentence has to be printed by d_mod25
        // and has to be absent from the other four.
        EXPECT_EQ(textos.contains("- Que recibe la obra sin reservas."), QString(stem) == "d_mod25") << stem;
    }
}

TEST_F(Informe, LosMunicipiosSeFiltranPorElCodigoDelColegio)
{
    auto listado = componerInforme(
        app, {plantilla("l_munic"), "Municipios", FiltroFilas::de("Codigo", "01", {}, {}, {}), {}, "01"});
    ASSERT_TRUE(succeeds(listado));
    const QStringList textos = Informe::textos(*listado);
    EXPECT_TRUE(textos.contains("Provincia 01"));
    EXPECT_FALSE(textos.contains("Provincia 02"));
}

TEST_F(Informe, UnCampoDeFiltroQueNoEsColumnaSeRechaza)
{
    // The field name of a filter is checked against the columns of the report. A name that is not
    // one of them ends in an error that quotes it together with the template, instead of being
    // ignored and listing every row.
    auto listado = componerInforme(
        app, {plantilla("l_client"), "Clientes", FiltroFilas::de("nombre; DROP", "x", {}, {}, {}), {}, {}});
    ASSERT_FALSE(listado);
    EXPECT_THAT(listado.error().message, Contiene("l_client.FRX: El informe no tiene el campo nombre; DROP"));
}

TEST_F(Informe, UnaPantallaImprimeLasFilasDeSuCursorConLoEditado)
{
    Cursor cursor(app.db, tecnicos);
    cursor.load();
    ASSERT_EQ(cursor.size(), 1);
    // The change is made in the cursor only and never saved, so finding it on paper proves that
    // the rows come from the cursor and not from the table.
    cursor.set(tecnicos.nombre, "Lucía Sáez (sin guardar)");
    auto plantilla = report::Template::parse("source tecnicos\ncolumn 60 \"Nombre\" = nombre\n", "t.frx", ".");
    ASSERT_TRUE(succeeds(plantilla));
    report::Inputs entradas;
    // The source is handed over whatever name the template asks for, since this one reads from a
    // single source.
    entradas.sources = [&](const QString&) -> Result<std::shared_ptr<const report::DataSource>> {
        return std::shared_ptr<const report::DataSource>(std::make_shared<FilasDeCursor>(cursor));
    };
    auto documento = report::run(*plantilla, entradas);
    ASSERT_TRUE(succeeds(documento));
    // Equality with a one-item list also shows that the column heading is not part of the body.
    EXPECT_EQ(textos(*documento), QStringList{"Lucía Sáez (sin guardar)"});
}

TEST(FiltroFilas, LasFechasVaciasYElPrimerCasoQueVale)
{
    auto filas = std::make_shared<report::MemorySource>(QStringList{"cod_hoja", "fecha"});
    filas->add({"00012", Date(2024, 3, 1)}).add({"00013", Date()}).add({"00012", Date(2024, 5, 1)});
    // A failed filter gives -1, so that an error cannot be mistaken for a filter that finds no
    // rows.
    auto cuenta = [&](const FiltroFilas& filtro) {
        auto resultado = filtrar(filas, filtro);
        return resultado ? (*resultado)->rowCount() : -1;
    };
    const std::pair rango{Date(2024, 1, 1), Date(2024, 3, 31)};
    // The first value, when not empty, decides alone: both rows of 00012 count, although the one
    // of May is outside the range. The second value, used when the first is empty, is combined
    // with the dates, which leaves only the row of March.
    EXPECT_EQ(cuenta(FiltroFilas::de("cod_hoja", "00012", "00013", "fecha", rango)), 2) << "key only; no dates";
    EXPECT_EQ(cuenta(FiltroFilas::de("cod_hoja", "", "00012", "fecha", rango)), 1);
    EXPECT_EQ(cuenta(FiltroFilas::de("cod_hoja", "", std::nullopt, "fecha", rango)), 1);
    EXPECT_EQ(cuenta(FiltroFilas::de("cod_hoja", "", std::nullopt, "fecha", std::pair{Date(), Date()})), 1)
        << "both dates empty take the rows without a date";
    // A range with only one end filled in takes no rows at all; it is not read as open on the
    // other side.
    EXPECT_EQ(
        cuenta(FiltroFilas::de("cod_hoja", "", std::nullopt, "fecha", std::pair{Date(2024, 1, 1), Date()})), 0);
    EXPECT_EQ(cuenta(FiltroFilas::de("cod_hoja", "", "00012", "", std::nullopt)), 2);
    EXPECT_EQ(cuenta(FiltroFilas::de("", "", std::nullopt, "", std::nullopt)), 3);
    EXPECT_EQ(cuenta(FiltroFilas::de("cod_hoja", "", " 0001", "", std::nullopt)), 0)
        << "the whole value, not a prefix";
    // A date column that the rows do not have is an error, not an empty result.
    EXPECT_EQ(cuenta(FiltroFilas::de("", "", std::nullopt, "f_alta", rango)), -1);
}

TEST_F(Informe, LaNotaDeEncargoDelColegioOLaGeneral)
{
    // Opening for writing is enough to create an empty file, and the temporary QFile closes it at
    // once. Only the existence and the name of the template matter here.
    auto crear = [&](const QString& nombre) {
        QFile(app.carpetas.ruta("REPORTS/" + nombre)).open(QIODevice::WriteOnly);
    };
    EXPECT_THAT(plantillaDeNota(app, 47), Contiene("i_nota.FRX")) << "the general note is shipped";
    QFile::remove(app.carpetas.ruta("REPORTS/i_nota.FRX"));
    EXPECT_EQ(plantillaDeNota(app, 47), "");
    crear("i_nota.FRX");
    crear("I_NOTA47.frx");
    EXPECT_THAT(plantillaDeNota(app, 47), Contiene("I_NOTA47.frx"));
    EXPECT_THAT(plantillaDeNota(app, 45), Contiene("i_nota.FRX")) << "a college without a note of its own";
    // The general note exists at this point, so the empty answers show that it stands in only for
    // a college that is known.
    EXPECT_EQ(plantillaDeNota(app, 0), "") << "a code of no commission has no college";
    EXPECT_EQ(plantillaDeNota(app, 88), "") << "nor has a number that is no college";
}

} // namespace
} // namespace tavorix
