/*
 * Checks the people and starting values of a commission: shares within a company, names and roles,
 * the form its note is printed on and the warnings about what that form cannot hold. The later
 * tests fill a record of the commissions table from the settings, empty a copy of it, and run the
 * statistical check over it. Those use the fixture's app, while the first ones call plain
 * functions and need no database.
 */
#include "prgs/encargos/participantes.h"

#include "prgs/database/tablas/encargos.h"
#include "prgs/encargos/registro.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

TEST(Participantes, ACompanysSharesAreScaledToAHundredAndNothingSharedGivesNothing)
{
    // Each share is divided by the sum of them: 60 / 90 gives 66.667 and 30 / 90 gives 33.333, to
    // three decimals. A sum of zero must not be divided by, so two zeros come back as zeros.
    EXPECT_EQ(repartoSociedad({60, 30}), (std::vector<Decimal>{66.667_d, 33.333_d}));
    EXPECT_EQ(repartoSociedad({50, 50}), (std::vector<Decimal>{50, 50}));
    EXPECT_EQ(repartoSociedad({0, 0}), (std::vector<Decimal>{0, 0}));
    // Halves go up: 1 of 3 is 33.3333..., 2 of 3 is 66.6666...
    EXPECT_EQ(repartoSociedad({1, 2}), (std::vector<Decimal>{33.333_d, 66.667_d}));
}

TEST(Participantes, NamesAndRoles)
{
    // The parts are trimmed before they are joined, and an empty second surname adds no trailing
    // space.
    EXPECT_EQ(nombreCompleto(" Begoña ", "Núñez  ", ""), "Begoña Núñez");
    EXPECT_EQ(nombreCompleto("Ana", "Ruiz", "Peña"), "Ana Ruiz Peña");
    EXPECT_EQ(funcionesTecnico("P").size(), 3);
    EXPECT_EQ(funcionesTecnico("D").first(), "Director de Obra");
    // The full list writes the project's coordinator in lower case; the project list does not.
    EXPECT_TRUE(funcionesTecnico("T").contains("Coord. SS. proyecto"));
    EXPECT_TRUE(funcionesTecnico("P").contains("Coord. SS. Proyecto"));
}

TEST(Participantes, TheNoteOfCollege47OnlyRegisteredIsTheRegistrationForm)
{
    EXPECT_EQ(informeNota(47, true), "i_irip47.FRX");
    EXPECT_EQ(informeNota(47, false), "i_nota47.FRX");
    // The registration flag changes the form for college 47, not for college 5.
    EXPECT_EQ(informeNota(5, true), "i_nota5.FRX");
}

TEST(Participantes, TheLimitsOfThePrintedNoteWarnAboutWhatItCannotHold)
{
    // A warning needs a count above the limit. College 40's note takes three clients, so the
    // fourth warns; college 37's takes two, so the third already does.
    EXPECT_TRUE(limitesNota(40, {.clientes = 3}).empty());
    const auto cuarenta = limitesNota(40, {.clientes = 4});
    ASSERT_EQ(cuarenta.size(), 1);
    EXPECT_TRUE(cuarenta[0].texto.contains("como máximo, tres lineas de Clientes"));
    // Each count is one above what the form holds (2, 4, 3 and 3), so four warnings come out, in
    // the order clients, members, authors, directors.
    const auto otros = limitesNota(37, {.clientes = 3, .colegiados = 5, .autores = 4, .directores = 4});
    ASSERT_EQ(otros.size(), 4);
    EXPECT_TRUE(otros[0].texto.contains("como máximo, dos lineas"));
    EXPECT_EQ(otros[1].titulo, "Nº de Colegiados");
    EXPECT_EQ(otros[3].titulo, "Nº de Directores de Obra excesivo");
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the tests that need the fixture have
// a suite name of their own.
class NuevoEncargo : public ConPractica {};

TEST_F(NuevoEncargo, ANewCommissionTakesTheSettingsAndACopyLosesItsFilesAmountsAndDocuments)
{
    app.ajustes._ncolegio = 6;
    app.ajustes._nombrecol = "BADAJOZ";
    app.ajustes._actuacion = "J";
    app.ajustes._iva = 21;
    Record e = app.db.newRecord(encargos);
    valoresNuevoEncargo(e, app.ajustes, Date(2024, 3, 15));
    EXPECT_EQ(e[encargos.colegio], 6);
    EXPECT_EQ(e[encargos.e_provi], "BADAJOZ");
    EXPECT_EQ(e[encargos.apa_soc], "J");
    EXPECT_EQ(e[encargos.iva_porc], 21);
    EXPECT_EQ(e[encargos.vtarifac], "#");
    // What the card gives, over the table's own defaults.
    EXPECT_EQ(e[encargos.moneda], "Euro");
    EXPECT_TRUE(e[encargos.cobro_col]);
    EXPECT_TRUE(e[encargos.comp_decl]);
    EXPECT_TRUE(e[encargos.dom_banco]);
    EXPECT_EQ(e[encargos.clase_vis], 1);
    EXPECT_EQ(e[encargos.tram_col], 1);
    // What only the table would give is left for the user: the date and the type of visa.
    EXPECT_TRUE(e[encargos.fecha].isEmpty());
    EXPECT_EQ(e[encargos.tipo_visad], 0);
    app.ajustes._costemodo = 0;
    EXPECT_EQ(versionCostes(app.ajustes, Date(2024, 3, 15)), "");

    e.set(encargos.titulo, "Nave");
    e.set(encargos.expte_col, "24/1");
    e.set(encargos.cuota_i_p, 300);
    e.set(encargos.facturado, true);
    e.set(encargos.f_visado, Date(2024, 2, 1));
    // A copy is emptied in place: the title stays, while the file number, the quota, the invoiced
    // flag and the visa date set above go back to blank.
    vaciarCopia(e, app.ajustes, Date(2024, 3, 15));
    EXPECT_EQ(e[encargos.titulo], "Nave");
    EXPECT_EQ(e[encargos.expte_col], "");
    EXPECT_EQ(e[encargos.cuota_i_p], 0);
    EXPECT_FALSE(e[encargos.facturado]);
    EXPECT_TRUE(e[encargos.f_visado].isEmpty());
}

// A new commission has its classification unchosen, so the statistical check asks for each in its turn.
TEST_F(NuevoEncargo, ANewCommissionIsToldOfEachClassificationItLacks)
{
    Record e = app.db.newRecord(encargos);
    valoresNuevoEncargo(e, app.ajustes, Date(2024, 3, 15));
    e.set(encargos.e_muni, "BÉJAR");
    e.set(encargos.pem, 38000);
    // The order of these steps matters. All four fields start empty, yet the last warning names
    // the first one still missing, so each step has to fill its field before the next text can
    // appear. The fields are held by pointer because the loop both reads and sets them through the
    // record.
    const std::vector<std::tuple<const Text*, QString, QString>> pasos{
        {&encargos.t_interv, "Tipo de Intervención Profesional desconocido", "11"},
        {&encargos.tipo_obra, "Tipo de Obra desconocido", "21"},
        {&encargos.destino, "Destino Principal de la obra desconocido", "11"},
        {&encargos.promotor, "Clase de Promotor desconocido", "1"}};
    for (const auto& [campo, texto, elegido] : pasos) {
        EXPECT_EQ(e[*campo], "") << campo->name().toStdString();
        const std::vector<Aviso> avisos = avisosEstadisticos(datosAvisos(e));
        ASSERT_FALSE(avisos.empty()) << texto.toStdString();
        // Only the last warning is compared, so others may come before it without failing the
        // step.
        EXPECT_EQ(avisos.back().texto, texto);
        EXPECT_EQ(avisos.back().pagina, 3);
        e.set(*campo, elegido);
    }
}

TEST(Participantes, EachLimitOfThePrintedNoteIsWarnedOfInItsOwnWords)
{
    // The texts are compared whole, so every space and line break in the expected strings counts,
    // including the blank after NIFs.
    const QString apertura = "Advertencia\nDebido a las limitaciones del modelo aprobado de la Nota-Encargo, "
                             "se visualizarán, ";
    const auto avisos = limitesNota(37, {.clientes = 3, .colegiados = 5, .autores = 4, .directores = 4});
    const std::pair<QString, QString> esperados[] = {
        {apertura + "como máximo, dos lineas de Clientes y sus respectivos NIFs ", "Nº de Clientes"},
        {apertura + "como máximo, cuatro lineas de Colegiados con sus respectivos coeficientes de "
                    "participación.\nDeberá comunicar al Colegio, en nota aparte, la relación completa de "
                    "Colegiados que participanen el encargo con los correspondientes porcentajes, de "
                    "conformidad con el Contrato suscrito con el Cliente.",
         "Nº de Colegiados"},
        {apertura + "como máximo, tres lineas de Autores de Proyecto con sus respectivas titulaciones.",
         "Nº de Autores de Proyecto excesivo"},
        {apertura + "como máximo, tres lineas de Directores de Obra con sus respectivas titulaciones.",
         "Nº de Directores de Obra excesivo"},
    };
    // The loop indexes the expected array by the position of the warning, so a different number of
    // warnings must end the test here.
    ASSERT_EQ(avisos.size(), std::size(esperados));
    for (std::size_t i = 0; i < avisos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(avisos[i].texto, esperados[i].first);
        EXPECT_EQ(avisos[i].titulo, esperados[i].second);
        EXPECT_EQ(avisos[i].icono, Icono::Aviso);
        EXPECT_EQ(avisos[i].botones, Botones::Aceptar);
    }
    // College 40 shares the wording and differs in the number of client lines.
    EXPECT_EQ(limitesNota(40, {.clientes = 4}).front().texto,
              apertura + "como máximo, tres lineas de Clientes y sus respectivos NIFs ");
}

} // namespace
} // namespace tavorix::test
