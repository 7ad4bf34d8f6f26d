// The quota by codes worked out by hand: the budget changed into pesetas and back, the bracket sought for the
// budget by the factor, the minimum by its factor and currency, college 6's floor, college 9's codes, and
// what Aceptar asks of an amount not worked out.
#include "clases/pantallas/calculadoras.h"
#include "forms/calculators/calculadora_codigos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace tavorix::test {
namespace {

class CuotaPorCodigosCuentas : public ConPantallas {
protected:
    CuotaPorCodigosCuentas()
    {
        const Status hecho = app.db.transaction([&] { sinTarifasPorCodigos(app, {&moneda, &interven}); });
        EXPECT_TRUE(succeeds(hecho));
        app.ajustes._porc_hon = 0;
        app.ajustes._cc = 1;
        app.ajustes._ccof = 1;
    }

    /// A euro tariff of version "C" with its formula; `ajustar` sets its other columns.
    void tarifa(const QString& codigo, int colegio, const QString& formula,
                const std::function<void(Record&)>& ajustar = {})
    {
        Record fila = tarifaPorCodigos(app, codigo, colegio, "EJEMPLO " + codigo);
        fila.set(t_hono_t.formula, formula);
        fila.set(t_hono_t.moneda, "Euro");
        if (ajustar)
            ajustar(fila);
        app.db.insert(t_hono_t, fila);
    }

    std::unique_ptr<Formulario> abrirCon(pantallas::PeticionCalculadora peticion)
    {
        auto ventana = abrir(pantallas::calCipt, peticion);
        QApplication::setActiveWindow(ventana.get());
        QApplication::processEvents();
        return ventana;
    }
};

// A budget of 100,000 euros on a tariff that reads it in pesetas is 16,638,600 pesetas; K 1.2 and C 0.5 give
// 99,831.6 pesetas, which are 600.00 euros. With a share of 50 % the quota and the theoretical fees are 300.00.
TEST_F(CuotaPorCodigosCuentas, ABudgetInEurosIsWorkedInPesetasAndTheQuotaComesBackInEuros)
{
    app.ajustes._porc_hon = 100;
    const Status hecho = app.db.transaction([&] {
        tarifa("KE", 37, "(m._A*m._B*m._PEM)/100", [](Record& t) {
            t.set(t_hono_t.d_pem, true);
            t.set(t_hono_t.valor_euro, 3);
            t.set(t_hono_t.tabla_fa, 0);
        });
        coeficienteK(app, "KE", 37, 14, 0, 1.2_d);
        coeficienteC(app, "KE", 37, 0, 99'999'999, 0.5_d);
    });
    ASSERT_TRUE(succeeds(hecho));
    for (const auto& [participacion, cuota, teoricos] :
         {std::tuple{100, "600,00", "600,00"}, {50, "300,00", "300,00"}}) {
        auto ventana = abrirCon({.encargo = "00001",
                                 .moneda = "Euro",
                                 .presupuesto = 100'000,
                                 .cuota = true,
                                 .participacion = participacion,
                                 .ambito = "C",
                                 .colegio = 37,
                                 .tipoIntervencion = "14"});
        EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), cuota) << participacion;
        EXPECT_EQ(textoDeCaja(*ventana, "Teoricos"), teoricos) << participacion;
    }
}

// With the budget factor _fa 6.78, a budget of 600,000 euros (99,831,600 pesetas) seeks its bracket for
// 14,724,424.78: the bracket up to 14,724,425 holds it, the one after does not.
TEST_F(CuotaPorCodigosCuentas, TheBracketIsSoughtForTheBudgetInPesetasDividedByTheFactor)
{
    app.ajustes._fa = 6.78_d;
    const Status hecho = app.db.transaction([&] {
        tarifa("KF", 37, "m._B*100", [](Record& t) {
            t.set(t_hono_t.d_pem, true);
            t.set(t_hono_t.valor_euro, 3);
            t.set(t_hono_t.tabla_fa, 1);
        });
        coeficienteK(app, "KF", 37, 14, 0, Decimal(1));
        coeficienteC(app, "KF", 37, 0, 14'724'425, Decimal(3));
        coeficienteC(app, "KF", 37, 14'724'426, 999'999'999, Decimal(7));
    });
    ASSERT_TRUE(succeeds(hecho));
    auto ventana = abrirCon({.encargo = "00001",
                             .moneda = "Euro",
                             .presupuesto = 600'000,
                             .cuota = true,
                             .ambito = "C",
                             .colegio = 37,
                             .tipoIntervencion = "14"});
    // B 3 x 100 = 300 pesetas, in euros 1.803...
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "1,80");
}

// The minimum: 120 from the coefficient row by _fa 6.78 is 813.60 and outweighs a formula of 500; a tariff's
// own minimum of 120 in euros, shown in pesetas, is 19,966.32 pesetas while the formula's 500 is not changed.
TEST_F(CuotaPorCodigosCuentas, TheMinimumByItsFactorAndIntoTheCurrencyShown)
{
    app.ajustes._fa = 6.78_d;
    const Status hecho = app.db.transaction([&] {
        tarifa("KM", 37, "500", [](Record& t) {
            t.set(t_hono_t.minimo, true);
            t.set(t_hono_t.fa_ca, 1);
        });
        Record k = app.db.newRecord(t_honot1);
        k.set(t_honot1.tabla, "KM");
        k.set(t_honot1.tipo_i, 14);
        k.set(t_honot1.tipo_o, 0);
        k.set(t_honot1.coef_k, Decimal(1));
        k.set(t_honot1.minimo, Decimal(120));
        k.set(t_honot1.version, "C");
        k.set(t_honot1.colegio, 37);
        app.db.insert(t_honot1, k);
        tarifa("KP", 37, "500", [](Record& t) { t.set(t_hono_t.tminimo, Decimal(120)); });
        coeficienteK(app, "KP", 37, 15, 0, Decimal(1));
    });
    ASSERT_TRUE(succeeds(hecho));
    auto ventana = abrirCon({.encargo = "00001",
                             .moneda = "Euro",
                             .cuota = true,
                             .ambito = "C",
                             .colegio = 37,
                             .tipoIntervencion = "14"});
    EXPECT_EQ(textoDeCaja(*ventana, "Minimo"), "813,60");
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "813,60");

    auto enPesetas = abrirCon({.encargo = "00001",
                               .moneda = "PTA",
                               .cuota = true,
                               .ambito = "C",
                               .colegio = 37,
                               .tipoIntervencion = "15"});
    EXPECT_EQ(textoDeCaja(*enPesetas, "Minimo"), "19.966");
    EXPECT_EQ(textoDeCaja(*enPesetas, "Cuota"), "19.966");
}

// College 6 paying a tenth: the quota is a tenth of the formula but never below 15 times the college
// coefficient, which is then the minimum; the theoretical fees are the quota over that coefficient.
TEST_F(CuotaPorCodigosCuentas, CollegeSixPayingATenthHasAFloorOfFifteenTimesTheCoefficient)
{
    app.ajustes._cc = 2;
    const Status hecho = app.db.transaction([&] {
        tarifa("K5", 6, "500", [](Record& t) { t.set(t_hono_t.obra_oficial, true); });
        coeficienteK(app, "K5", 6, 14, 0, Decimal(1));
        tarifa("K2", 6, "200", [](Record& t) { t.set(t_hono_t.obra_oficial, true); });
        coeficienteK(app, "K2", 6, 15, 0, Decimal(1));
    });
    ASSERT_TRUE(succeeds(hecho));
    const struct {
        const char* tipo;
        const char* cuota;
        const char* teoricos;
    } casos[] = {{"14", "50,00", "25,00"}, {"15", "30,00", "15,00"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        auto ventana = abrirCon({.encargo = "00001",
                                 .moneda = "Euro",
                                 .cuota = true,
                                 .ambito = "C",
                                 .colegio = 6,
                                 .tipoIntervencion = caso.tipo,
                                 .caso = 1});
        ASSERT_EQ(ventana->findChild<QComboBox*>("ObraOficial")->currentText(), "Pago 10 %");
        EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), caso.cuota);
        EXPECT_EQ(textoDeCaja(*ventana, "Minimo"), "30,00");
        EXPECT_EQ(textoDeCaja(*ventana, "Teoricos"), caso.teoricos);
    }
}

// College 9: an intervention above 30 takes works type 0, before the default tariff is sought and in the
// calculation; one below 10 seeks its default tariff on works type 0 but is worked out with the works type
// passed. The exemption is asked up to a budget of 300,000 for the tariffs C to G only.
TEST_F(CuotaPorCodigosCuentas, CollegeNineTellsWorksTypesApartByTheIntervention)
{
    app.ajustes._ncolegio = 9;
    const Status hecho = app.db.transaction([&] {
        for (const char* codigo : {"K9", "F1", "H"})
            tarifa(codigo, 9, "m._A*100", [](Record& t) {
                t.set(t_hono_t.tabla_ck, true);
                t.set(t_hono_t.d_pem, true);
            });
        coeficienteK(app, "K9", 9, 35, 0, Decimal(1));
        coeficienteK(app, "K9", 9, 5, 0, Decimal(2));
        coeficienteK(app, "K9", 9, 5, 12, Decimal(3));
        coeficienteK(app, "F1", 9, 14, 12, Decimal(4));
        coeficienteK(app, "H", 9, 15, 12, Decimal(5));
    });
    ASSERT_TRUE(succeeds(hecho));
    const auto abrirCodigos = [&](const char* intervencion, Decimal presupuesto = 1000) {
        return abrirCon({.encargo = "00001",
                         .moneda = "Euro",
                         .presupuesto = presupuesto,
                         .cuota = true,
                         .ambito = "C",
                         .colegio = 9,
                         .tipoIntervencion = intervencion,
                         .tipoObra = "12"});
    };
    auto ventana = abrirCodigos("35");
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "100,00");

    auto pequena = abrirCodigos("05");
    EXPECT_EQ(textoDeCaja(*pequena, "Cuota"), "300,00");

    const QString pregunta = "Los colegiados ejercientes del COAAT de Tolvara";
    guion.espera(pregunta, Respuesta::Cancelar);
    auto exenta = abrirCodigos("14", 300'000);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(textoDeCaja(*exenta, "Cuota"), "400,00");
    const std::size_t antes = guion.mensajes.size();
    auto grande = abrirCodigos("14", Decimal(300'001));
    auto otra = abrirCodigos("15", 1000);
    EXPECT_EQ(guion.mensajes.size(), antes);
    EXPECT_EQ(textoDeCaja(*grande, "Cuota"), "400,00");
    EXPECT_EQ(textoDeCaja(*otra, "Cuota"), "500,00");
}

// Aceptar with a commission while nothing was worked out asks, titled with the window's caption; No stays.
TEST_F(CuotaPorCodigosCuentas, AceptarWithNothingWorkedOutAsksUnderTheWindowsCaption)
{
    auto ventana =
        abrirCon({.encargo = "00001", .moneda = "Euro", .cuota = true, .ambito = "C", .colegio = 37});
    const QString pregunta = "El importe correspondiente no ha sido calculado.\n¿Desea abandonar el cálculo?";
    guion.espera(pregunta, Respuesta::No);
    clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Cálculo de la Cuota I.P. (por códigos)");
    EXPECT_EQ(guion.mensajes[0].porDefecto, Respuesta::No);
    EXPECT_TRUE(ventana->isVisible());
    guion.espera(pregunta, Respuesta::Si);
    clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
    EXPECT_FALSE(ventana->isVisible());
}

// The datum box takes the volume when there is one, else the surface; the bracket value takes the surface when
// there is one, else the volume.
TEST_F(CuotaPorCodigosCuentas, TheDatumPrefersTheVolumeAndTheBracketValueTheSurface)
{
    const Status hecho = app.db.transaction([&] {
        tarifa("KV", 37, "m._C", [](Record& t) {
            t.set(t_hono_t.c_dato, true);
            t.set(t_hono_t.label_dato, "Volumen");
            t.set(t_hono_t.tabla_cc, true);
            t.set(t_hono_t.label_tabc, "Superficie");
        });
        coeficienteK(app, "KV", 37, 14, 0, Decimal(1));
    });
    ASSERT_TRUE(succeeds(hecho));
    const struct {
        int superficie;
        int volumen;
        const char* dato;
        const char* tramo;
    } casos[] = {{150, 400, "400,00", "150,00"}, {0, 400, "400,00", "400,00"}, {150, 0, "150,00", "150,00"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.superficie);
        auto ventana = abrirCon({.encargo = "00001",
                                 .moneda = "Euro",
                                 .superficie = caso.superficie,
                                 .cuota = true,
                                 .ambito = "C",
                                 .colegio = 37,
                                 .volumen = caso.volumen,
                                 .tipoIntervencion = "14"});
        EXPECT_EQ(textoDeCaja(*ventana, "Dato"), caso.dato);
        EXPECT_EQ(textoDeCaja(*ventana, "ValorTramo"), caso.tramo);
    }
}

} // namespace
} // namespace tavorix::test
