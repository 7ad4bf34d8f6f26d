/*
 * Runs the cost lines of a commission from opening to storing, with calculators, currencies and
 * the visa scale replaced by values each test supplies. Rows live in the buffer of a cursor:
 * opening creates them, calculations and currency changes alter them there, and accepting writes
 * them to the table. Tests fill parametros and servicios before opening, then queue the
 * calculator's answers and the expected messages in the order the calls will use them.
 */
#include "prgs/honorarios/costes.h"

#include "prgs/database/tablas/encargos.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

using namespace honorarios;
const CostesCol& c = costes_col;

// The base commission has cost types C and T, one intervention type and a budget of 1000 euros, so
// opening it gives two rows.
class Costes_ : public ConPractica {
protected:
    Costes_()
    {
        app.ajustes._ciptabla.clear();
        parametros.codigo = "00001";
        parametros.tiposCoste = "CT";
        parametros.demarcacion = 37;
        parametros.tiposIntervencion = {"14"};
        parametros.presupuesto = 1000;
        // Each currency has its value and its number of decimals. A peseta is worth 0.5 here, so
        // 1000 euros become 2000 pesetas, without decimals.
        servicios.monedas = {{"Euro", 1, 2}, {"PTA", 0.5_d, 0}, {"Dolar", 2, 2}};
        servicios.calculadora =
            [this](const LlamadaCalculadora& llamada) -> std::optional<ResultadoCalculadora> {
            // The call is recorded before an answer is looked for, so a cancelled one can be
            // inspected too. An empty queue stands for the user cancelling the calculator.
            llamadas.push_back(llamada);
            if (respuestas.empty())
                return std::nullopt;
            const ResultadoCalculadora r = respuestas.front();
            respuestas.pop_front();
            return r;
        };
        servicios.nombreColegio = [](int) { return QString("Dorvental"); };
    }

    // Builds a new object over the same cursor, so a second call reopens whatever rows filas holds
    // by then.
    Costes& abrir()
    {
        costes.emplace(app, filas, parametros, servicios);
        costes->abrir();
        return *costes;
    }

    // Gives -1 when no row matches; importe passes the result straight on, so it needs an existing
    // row.
    int fila(const QString& tipo, const QString& intervencion = "14") const
    {
        for (int i = 0; i < filas.size(); ++i)
            if (filas.at(i)[c.tipo_coste] == tipo && filas.at(i)[c.tipo_in] == intervencion)
                return i;
        return -1;
    }
    Decimal importe(const QString& tipo) const { return filas.at(fila(tipo))[c.importe]; }

    // Queues an answer in euros with version C, whichever row asks next. Answers leave the queue
    // in the order they were added.
    void responde(Decimal importe, const QString& tarifa = "TIP-14")
    {
        respuestas.push_back({importe, "Euro", "C", tarifa, "EJEMPLO " + tarifa});
    }

    ParametrosCostes parametros;
    ServiciosCostes servicios;
    Cursor filas{app.db, costes_col};
    // Optional so that a test can adjust its parameters first. Being declared after filas, it is
    // destroyed before the cursor it works on.
    std::optional<Costes> costes;
    std::deque<ResultadoCalculadora> respuestas;
    std::vector<LlamadaCalculadora> llamadas;
};

TEST_F(Costes_, OpeningMakesOneRowACostTypeAndInterventionTypeInTheBuffer)
{
    parametros.tiposIntervencion = tiposEntreAngulos("<14><15>");
    abrir();
    ASSERT_EQ(filas.size(), 4);
    // Two cost types by two intervention types make four rows, grouped by cost type first.
    const QStringList orden{"C14", "C15", "T14", "T15"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(filas.at(i)[c.tipo_coste] + filas.at(i)[c.tipo_in], orden[i]);
        EXPECT_EQ(filas.at(i)[c.concepto], "Sin Calcular");
        EXPECT_EQ(filas.at(i)[c.moneda], "Euro");
    }
    EXPECT_EQ(filas.at(0)[c.version], "N");
    EXPECT_EQ(filas.at(2)[c.version], "T");
    EXPECT_EQ(app.db.count(costes_col), 0);

    // An empty pair of angle brackets gives no type, and an empty text gives an empty list.
    EXPECT_EQ(tiposEntreAngulos("<14><>"), QStringList{"14"});
    EXPECT_EQ(tiposEntreAngulos(""), QStringList{});
}

TEST_F(Costes_, AReopenedCommissionKeepsItsRowsAndTheirCurrency)
{
    parametros.moneda = "PTA";
    abrir();
    // Both amounts are still zero, so storing them needs a Sí to the warning.
    guion.espera("No se han calculado", Respuesta::Si);
    ASSERT_TRUE(costes->aceptar());

    parametros.moneda = "Euro";
    // The stored rows take precedence over the parameters: the currency stays PTA although Euro is
    // now asked for, and no rows are added to the two loaded.
    filas.load(where(c.codigo, "00001"));
    EXPECT_EQ(abrir().moneda(), "PTA");
    EXPECT_EQ(filas.size(), 2);
}

TEST_F(Costes_, ACurrencyChangeConvertsEveryRow)
{
    abrir();
    filas.at(0).set(c.importe, 10.25_d);
    EXPECT_TRUE(costes->cambiarMoneda("pta"));
    // 10.25 euros divided by 0.5 are 20.5 pesetas, rounded to 21 because the currency has no
    // decimals. The name is matched whatever its case and stored as PTA; an unknown currency is
    // refused.
    EXPECT_EQ(filas.at(0)[c.importe], 21);
    EXPECT_EQ(filas.at(0)[c.pem], 2000);
    EXPECT_EQ(filas.at(1)[c.moneda], "PTA");
    EXPECT_EQ(costes->totales().moneda, "PTA");
    EXPECT_FALSE(costes->cambiarMoneda("Yen"));
}

TEST_F(Costes_, TheQuotaTakesTheCalculatorsAnswerAndACancelLeavesTheRow)
{
    abrir();
    // Nothing is queued, so the calculator counts as cancelled.
    EXPECT_FALSE(costes->calcular(fila("C")));
    EXPECT_EQ(filas.at(fila("C"))[c.concepto], "Sin Calcular");

    respuestas.push_back({40, "PTA", "A", "EJ-1", "EJEMPLO Cuota"});
    EXPECT_TRUE(costes->calcular(fila("C")));
    EXPECT_EQ(llamadas.back().calculadora, LlamadaCalculadora::Cuota);
    EXPECT_EQ(costes->moneda(), "PTA") << "the screen follows the calculator's currency";
    EXPECT_EQ(importe("C"), 40);
    EXPECT_EQ(filas.at(fila("C"))[c.concepto], "EJEMPLO Cuota");
    EXPECT_EQ(filas.at(fila("C"))[c.tarifa], "EJ-1");
    EXPECT_EQ(filas.at(fila("C"))[c.version], "A");

    // The setting changes after opening and still takes effect, so it is read at calculation time.
    // With 5 the college charges no quota, and the calculation ends in a message.
    app.ajustes._cip = 5;
    guion.espera("El COAAT de Dorvental no factura costes o derechos por intervención profesional.");
    EXPECT_FALSE(costes->calcular(fila("C")));
}

TEST_F(Costes_, AQuotaOnTheFeesSetsTheVisaShare)
{
    app.ajustes._cip = 2;
    app.ajustes._visados = 2;
    app.ajustes._vis_porc = 10;
    app.ajustes._porc_hon = 5;
    abrir();
    responde(100);
    EXPECT_TRUE(costes->calcular(fila("C")));
    EXPECT_TRUE(llamadas.back().modoCuota);
    // The expected share agrees with fees of 2000: the quota of 100 is 5 percent of them, and 10
    // percent of the same fees is 200.
    EXPECT_EQ(importe("T"), 200);

    // With this setting the visa cost comes out of the quota, so asking for it directly brings a
    // message and leaves the 200 alone.
    guion.espera("La determinación de los Costes de visado se realiza");
    EXPECT_FALSE(costes->calcular(fila("T")));
    EXPECT_EQ(importe("T"), 200);
}

TEST_F(Costes_, TheVisaScaleWithTheUrgencySurcharge)
{
    app.ajustes._visados = 3;
    app.ajustes._vis_urg = 30;
    parametros.urgente = true;
    servicios.escalaVisado = {
        {37, 1000, 6.01_d, 8'319, 50}, {37, 9'000, 54.09_d, 16'639, 100}, {9, 0, 0, 1, 1}};
    abrir();
    EXPECT_TRUE(costes->calcular(fila("T")));
    // The budget of 1000 takes 50 from the first row of college 37, and urgency adds 30.
    EXPECT_EQ(importe("T"), 80);

    // Changing the currency of the row alone is enough to have the calculation refused.
    filas.at(fila("T")).set(c.moneda, "Dolar");
    guion.espera("Los costes de visado solo se facturan en EUROS\nCambie la moneda de trabajo");
    EXPECT_FALSE(costes->calcular(fila("T")));
}

TEST_F(Costes_, TariffCodesOfTheProcessingCosts)
{
    // raizVisado chooses the root from college, registration, class and processing, and
    // tarifaDeTramitacion completes it with the intervention type and, in some colleges, a suffix.
    // College 6 shows the effect of the class: 2 gives VIO-14 and 1 gives VIV-14.
    struct Caso {
        int colegio;
        bool registro;
        int clase;
        int tramitacion;
        const char* tipo;
        const char* obra;
        const char* tarifa;
    };
    // In the last case there is no intervention type to build a code from, so the tariff passed in
    // comes back unchanged.
    const Caso casos[] = {
        {37, true, 1, 1, "15", "", "RIP-15-P"},     {37, false, 1, 1, "03", "", "VIP-SS-C"},
        {40, false, 1, 1, "12", "72", "VIP-12-UR"}, {49, false, 1, 1, "12", "82", "TIP-12-IG"},
        {5, false, 1, 1, "13", "92", "TIP-13-D"},   {10, false, 2, 3, "11", "", "VTIP-11"},
        {6, false, 2, 1, "14", "", "VIO-14"},       {6, false, 1, 1, "14", "", "VIV-14"},
        {8, false, 1, 1, "", "", "PROPIA"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(tarifaDeTramitacion(caso.colegio,
                                      raizVisado(caso.colegio, caso.registro, caso.clase, caso.tramitacion),
                                      caso.tipo, caso.obra, "PROPIA"),
                  caso.tarifa)
            << caso.colegio << ' ' << caso.tipo;
}

TEST_F(Costes_, CollegeFortyTwoTakesTheProcessingCostsOffTheQuotaOnce)
{
    app.ajustes._visados = 4;
    parametros.demarcacion = 42;
    abrir();
    responde(120, "TIP-14");
    guion.espera("factura Cuota de Intervención Profesional [CIP]", Respuesta::No);
    EXPECT_TRUE(costes->calcular(fila("T")));
    EXPECT_EQ(llamadas.back().tarifa, "TIP-14");
    guion.espera("La suma de los importes");
    responde(500, "TIP-14");
    EXPECT_TRUE(costes->calcular(fila("C")));
    EXPECT_EQ(llamadas.back().version, "C");
    // The quota row holds what is left after the processing costs: 500 less 120.
    EXPECT_EQ(importe("C"), 380);

    responde(120, "TIP-14");
    EXPECT_TRUE(costes->calcular(fila("T")));
    // The earlier 120 must not be deducted a second time, which would leave 260.
    EXPECT_EQ(importe("C"), 380) << "the new processing costs replace the old ones";
    responde(600, "TIP-14");
    EXPECT_TRUE(costes->calcular(fila("T")));
    // Processing costs of 600 exceed the full quota of 500, and the remainder stops at zero
    // instead of going negative.
    EXPECT_EQ(importe("C"), 0);
    responde(100, "TIP-14");
    // A quota row at zero counts as missing, so the question comes back.
    guion.espera("factura Cuota de Intervención Profesional [CIP]", Respuesta::No);
    EXPECT_TRUE(costes->calcular(fila("T")));
    // The full quota of 500 is remembered although its row showed 0: 500 less 100 gives 400.
    // Adding the previous 600 back to the row would have given 500.
    EXPECT_EQ(importe("C"), 400);
}

TEST_F(Costes_, CollegeFortyTwoOffersTheQuotaWhenItIsMissing)
{
    app.ajustes._visados = 4;
    parametros.demarcacion = 42;
    abrir();
    // The processing costs take the first answer, and the quota calculation started by the Sí
    // takes the second, within the same call.
    responde(120);
    responde(500);
    guion.espera("factura Cuota de Intervención Profesional [CIP]", Respuesta::Si);
    EXPECT_TRUE(costes->calcular(fila("T")));
    EXPECT_EQ(importe("C"), 380);
    EXPECT_EQ(importe("T"), 120);
}

// What college 42 says while it keeps the quota and the processing costs together: each text with its title,
// icon, buttons and how long it stays.
TEST_F(Costes_, CollegeFortyTwoSaysSoInItsOwnWords)
{
    app.ajustes._visados = 4;
    parametros.demarcacion = 42;
    abrir();
    // These texts name Quelmar while the fixture's nombreColegio answers Dorvental, so the name in
    // them does not come from that service.
    const QString derechos = "El COAAT de Quelmar factura derechos de visado y/o registro colegial\n"
                             "¿Desea realizar el cálculo de los derechos correspondientes a este encargo";
    const QString cip = "El COAAT de Quelmar factura Cuota de Intervención Profesional [CIP]\n"
                        "¿Desea realizar el cálculo de la CIP correspondiente a este encargo";
    const QString suma =
        "La suma de los importes correspondientes a la Cuota de Intervención\nProfesional [CIP] y de "
        "gestión/tramitación colegial será como maximo\nel que resulte de la CIP";
    const QString excede =
        "El importe correspondiente a la Cuota de Intervención Profesional [CIP]\nexcede del coste "
        "de gestión/tramitación colegial, por lo que el Colegio\nde Quelmar no factura por dicho "
        "concepto";
    // The quota first, with no processing costs yet: it offers them.
    responde(500);
    guion.espera(derechos, Respuesta::No);
    EXPECT_TRUE(costes->calcular(fila("C")));
    // Then processing costs above the quota: the quota is taken to nothing, and said so when asked for again.
    filas.at(fila("C")).set(c.importe, 0);
    // This 600 is for the processing costs; the 500 queued below serves the quota that the Sí
    // starts.
    responde(600);
    guion.espera(cip, Respuesta::Si);
    responde(500);
    guion.espera(excede);
    EXPECT_TRUE(costes->calcular(fila("T")));
    // And processing costs below a quota worked out again.
    filas.at(fila("T")).set(c.importe, 120);
    responde(500);
    guion.espera(suma);
    EXPECT_TRUE(costes->calcular(fila("C")));
    // The deduction uses the amount now in the T row, set by hand to 120, and not the 600
    // calculated before.
    EXPECT_EQ(importe("C"), 380);

    // Listed in the order the three calculations raise them. The questions have a zero period, and
    // the two informative texts stay eight seconds.
    const struct {
        QString texto, titulo;
        Icono icono;
        Botones botones;
        std::chrono::milliseconds plazo;
    } esperados[] = {
        {derechos, "derechos de visado y/o registro colegial", Icono::Aviso, Botones::SiNo, {}},
        {cip, "Coste de visado y/o registro colegial", Icono::Aviso, Botones::SiNo, {}},
        {excede, "Coste de visado y/o registro colegial", Icono::Informacion, Botones::Aceptar,
         std::chrono::seconds(8)},
        {suma, "Coste de visado y/o registro colegial", Icono::Informacion, Botones::Aceptar,
         std::chrono::seconds(8)},
    };
    // Stops the test on a different count, so the loop cannot index past the recorded messages,
    // and an extra message does not go unnoticed.
    ASSERT_EQ(guion.mensajes.size(), std::size(esperados));
    for (std::size_t i = 0; i < std::size(esperados); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(guion.mensajes[i].texto, esperados[i].texto);
        EXPECT_EQ(guion.mensajes[i].titulo, esperados[i].titulo);
        EXPECT_EQ(guion.mensajes[i].icono, esperados[i].icono);
        EXPECT_EQ(guion.mensajes[i].botones, esperados[i].botones);
        EXPECT_EQ(guion.mensajes[i].plazo, esperados[i].plazo);
    }
}

TEST_F(Costes_, ACancelledCalculatorLeavesTheRowWithoutSurcharges)
{
    app.ajustes._visados = 4;
    app.ajustes._vis_urg = 30;
    parametros.urgente = true;
    servicios.escalaVisado = {{37, 1000, 6.01_d, 8'319, 50}};
    abrir();
    filas.at(fila("T")).set(c.importe, 5);
    // The scale and the urgency would add 50 and 30, but without an answer from the calculator
    // nothing is added and the 5 stays.
    EXPECT_FALSE(costes->calcular(fila("T")));
    EXPECT_EQ(importe("T"), 5);

    app.ajustes._visados = 5;
    servicios.visado = [](int, const QString&) { return std::optional<tarifas::SeleccionVisado>(); };
    // The object is rebuilt with the new service but not opened again: the cursor still holds its
    // rows, with 5 in T. Here the cancelled step is the visa selection, not the calculator.
    costes.emplace(app, filas, parametros, servicios);
    EXPECT_FALSE(costes->calcular(fila("T")));
    EXPECT_EQ(importe("T"), 5);
}

TEST_F(Costes_, TheRightsByTariffWithTheSurcharges)
{
    app.ajustes._visados = 5;
    app.ajustes._vis_urg = 30;
    parametros.urgente = true;
    servicios.escalaVisado = {{37, 1000, 6.01_d, 8'319, 50}};
    QString pedida;
    servicios.visado = [&](int colegio, const QString& tarifa) {
        pedida = QString::number(colegio) + ' ' + tarifa;
        return std::optional<tarifas::SeleccionVisado>({"VIP-14", 5000, 30.05_d});
    };
    abrir();
    EXPECT_TRUE(costes->calcular(fila("T")));
    EXPECT_EQ(pedida, "37 VIP-14");
    // The amount selected, 30.05, plus 50 from the scale and 30 for urgency makes 110.05 euros.
    EXPECT_EQ(importe("T"), 30.05_d + 50 + 30);
    EXPECT_EQ(filas.at(fila("T"))[c.tarifa], "VIP-14");
}

TEST_F(Costes_, LinesByHandCarryTheCurrencyShown)
{
    abrir();
    costes->cambiarMoneda("PTA");
    costes->agregar({"15", "G", "G", "EJ-G", "EJEMPLO Gastos", 250});
    // Adding a line leaves the cursor on it, so current and position refer to the new row until
    // the cursor moves.
    const Record& nueva = filas.current();
    EXPECT_EQ(nueva[c.moneda], "PTA");
    EXPECT_EQ(nueva[c.importe], 250);
    // The new line also carries the commission's budget, converted from 1000 euros to 2000
    // pesetas.
    EXPECT_EQ(nueva[c.pem], 2000);
    EXPECT_EQ(costes->totales().otros, 250);

    costes->modificar(filas.position(), {"15", "G", "G", "EJ-G", "EJEMPLO Gastos", 300});
    EXPECT_EQ(costes->totales().total, 300);
    costes->borrar(filas.position());
    EXPECT_EQ(filas.size(), 2);
}

TEST_F(Costes_, AcceptingStoresEveryRowOrKeepsThemAll)
{
    abrir();
    guion.espera("No se han calculado los Costes de tramitación del encargo", Respuesta::No);
    EXPECT_FALSE(costes->aceptar());

    filas.at(0).set(c.importe, 12.5_d);
    // Makes writing to the table fail. The buffer must keep both rows and the table must stay
    // empty, so that the same object can accept again once the table is repaired.
    estropear(app, costes_col);
    guion.espera("Fallo al actualizar la tabla");
    EXPECT_FALSE(costes->aceptar());
    EXPECT_EQ(filas.size(), 2);
    EXPECT_EQ(app.db.count(costes_col), 0);

    reparar(app, costes_col);
    const auto totales = costes->aceptar();
    ASSERT_TRUE(totales);
    // The one amount is in the quota row, so the total and the quota coincide.
    EXPECT_EQ(totales->total, 12.5_d);
    EXPECT_EQ(totales->cuota, 12.5_d);
    EXPECT_EQ(app.db.count(costes_col), 2);
}

TEST_F(Costes_, CancellingDropsTheRowsMadeAtOpening)
{
    abrir();
    costes->cancelar();
    // The rows were never stored, so emptying the buffer is all that cancelling has to undo here.
    EXPECT_EQ(filas.size(), 0);
}

} // namespace
} // namespace tavorix::test
