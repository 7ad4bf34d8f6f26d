/*
 * Runs the fee calculators on the sample tariffs, to show that the shipped CSV files give usable
 * amounts. The fixture loads the tables into the test database, and maestro picks one master row.
 * Each test turns that row into a tariff, adds the step or coefficient tables the calculation
 * needs and checks the result. A budget of 200,000 is used throughout, so the expected amounts can
 * be compared with each other.
 */
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "prgs/honorarios/costes.h"
#include "prgs/honorarios/por_codigos.h"
#include "prgs/honorarios/prima.h"
#include "prgs/honorarios/sobre_tablas.h"
#include "prgs/tarifas/lecturas.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

using namespace tarifas;
using namespace honorarios;

/// The sample tariffs shipped in datos/, loaded once for every test of this file.
class Muestra : public ConPractica {
protected:
    // GoogleTest builds a new fixture object for each test, so this load runs before each of them
    // and no test sees rows changed by another.
    Muestra()
    {
        const std::vector<const Table*> tablas{&hono_tab, &hono_t1,  &hono_t2,  &hono_t3,  &cuota_ip,
                                               &cuota_t1, &cuota_t2, &cuota_t3, &t_hono_t, &t_honot1,
                                               &t_honot2, &t_honotc, &seguro_t, &segurot1, &segurotk,
                                               &segurot3, &d_visado, &dtvisado, &help_tar, &interven};
        // One transaction covers all the files, and its status is checked once at the end. The
        // file name is the table's own name plus .csv, so a renamed table needs its file renamed
        // too.
        const Status cargada = app.db.transaction([&] {
            for (const Table* tabla : tablas)
                referencia::cargarArchivo(app.db, *tabla, sourcePath("datos/" + tabla->name() + ".csv"));
        });
        EXPECT_TRUE(succeeds(cargada));
    }

    // Finds the master row of a tariff. An empty version searches by code alone and ignores
    // colegio; otherwise the table must have the fields version and colegio, because the looked-up
    // pointers are dereferenced unchecked. The row must exist, since the result is unwrapped at
    // once.
    Record maestro(const Table& tabla, const FieldBase& codigo, const QString& tarifa, const QString& version,
                   int colegio)
    {
        Filter filtro = where(codigo, tarifa);
        if (!version.isEmpty())
            filtro = filtro.also(*tabla.field(u"version"), version).also(*tabla.field(u"colegio"), colegio);
        return app.db.first(tabla, filtro).value();
    }
};

TEST_F(Muestra, EveryTariffIsMarkedAsASample)
{
    for (const Table* tabla :
         std::initializer_list<const Table*>{&hono_tab, &cuota_ip, &t_hono_t, &seguro_t, &dtvisado})
        for (const Record& fila : app.db.select(*tabla))
            ASSERT_THAT(fila.value(u"denominacion").toText(), Contiene("EJEMPLO"))
                << tabla->name().toStdString();
    // The help table is only checked for having rows, not for the sample mark.
    EXPECT_GT(app.db.count(help_tar), 0);
}

TEST_F(Muestra, EachCalculatorGivesAnAmountForAnyCollege)
{
    DatosTablas cuota{.presupuesto = 200'000};
    // Versions A and N are stored under college 0, so one row of each serves whichever college is
    // passed to the calculator.
    for (const char* version : {"A", "N"}) {
        cuota.tarifa = tarifaTablas(maestro(cuota_ip, cuota_ip.tarifa, "Q1", version, 0), Familia::Cuota);
        cuota.tabla1 = tramos(app.db, Familia::Cuota, cuota.tarifa);
        EXPECT_EQ(calcularCuota(cuota, 37, app.ajustes, guion)->importe, 800) << version; // 0.4 % of 200,000
        DatosTablas honorarios = cuota;
        honorarios.tarifa =
            tarifaTablas(maestro(hono_tab, hono_tab.tarifa, "H1", version, 0), Familia::Honorarios);
        honorarios.tabla1 = tramos(app.db, Familia::Honorarios, honorarios.tarifa);
        // 6,000 is 3 % of the 200,000 budget.
        EXPECT_EQ(calcularHonorarios(honorarios, false, app.ajustes, guion)->importe, 6'000);
    }

    for (int colegio = 1; colegio <= 52; ++colegio) {
        // Only the master row changes from here on: tabla1 still holds the steps read for version
        // N above.
        cuota.tarifa = tarifaTablas(maestro(cuota_ip, cuota_ip.tarifa, "Q1", "C", colegio), Familia::Cuota);
        // 1,000 is 0.5 % of the budget, the same for each of the 52 colleges.
        EXPECT_EQ(calcularCuota(cuota, colegio, app.ajustes, guion)->importe, 1'000);
        cuota.tarifa = tarifaTablas(maestro(cuota_ip, cuota_ip.tarifa, "G1", "G", colegio), Familia::Cuota);
        EXPECT_EQ(calcularCuota(cuota, colegio, app.ajustes, guion)->importe, 25);

        DatosCodigos codigos{
            .tipoIntervencion = "14", .tipoObra = "11", .presupuesto = 200'000, .demarcacion = colegio};
        codigos.tarifa = tarifaCodigos(maestro(t_hono_t, t_hono_t.tarifa, "EC", "C", colegio));
        codigos.tablaK = tablaK(app.db, codigos.tarifa);
        EXPECT_EQ(calcularPorCodigos(codigos, app.ajustes, guion)->cuota, 800) << colegio;

        // Two registration values and four intervention types give eight lookups per college. The
        // code worked out for each must exist both as a fee tariff and as a visado tariff, or that
        // combination could not be priced.
        for (const bool registro : {false, true})
            for (const char* tipo : {"01", "12", "14", "15"}) {
                const QString tarifa =
                    tarifaDeTramitacion(colegio, raizVisado(colegio, registro, 1, 1), tipo, "72", "");
                EXPECT_TRUE(app.db.exists(cuota_ip.tarifa, tarifa)) << colegio << ' ' << tarifa.toStdString();
                EXPECT_TRUE(app.db.exists(dtvisado.tarifa, tarifa));
            }
        // Only the presence of a fee for 1,000 euros is required here, not its amount.
        EXPECT_TRUE(derechosDeVisado(escalaDeVisado(app.db), colegio, 1'000, true));
    }
}

TEST_F(Muestra, ThePremiumTariffsGiveAnAmount)
{
    DatosPrima datos{.tipoIntervencion = "14", .tipoObra = "11", .presupuesto = 200'000, .dato = 500};
    datos.miembros = {{.nombre = "Ana", .mutualista = true, .anioGarantia = 2014}};
    datos.conEncargo = true;
    for (const char* tarifa : {"A", "B"}) {
        // The premium master is looked up by code alone, hence the empty version.
        datos.tarifa = tarifaPrima(maestro(seguro_t, seguro_t.tarifa, tarifa, "", 0));
        datos.tablaC = tablaCc(app.db, tarifa);
        datos.tablaK = tablaKPrima(app.db, tarifa);
        datos.tablaE = tablaE(app.db, tarifa);
        // The sample premiums are not fixed to a figure; a positive amount is enough for both
        // tariffs.
        EXPECT_GT(calcularPrima(datos, app.ajustes, guion)->prima, 0) << tarifa;
    }
}

} // namespace
} // namespace tavorix::test
