#include "clases/pantallas/calculadoras.h"
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/tarifas.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/encargos/calculadoras.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace tavorix::test {
namespace {

using honorarios::ResultadoCalculadora;

class EconomicosTest : public ConPantallas {
protected:
    EconomicosTest() { cargarReferencia(app); }

    /// The settings of college 42, whose visa rights come off the quota.
    void colegio42()
    {
        app.ajustes._ncolegio = 42;
        app.ajustes._cip = 1;
        app.ajustes._visados = 4;
        app.ajustes._vis_do = 0;
        app.ajustes._vis_urg = 0;
    }

    /// The quota calculator answers `cuota`, and the same calculator on the visa tariffs answers `derechos`.
    void calculadoraCuota(Decimal cuota, Decimal derechos)
    {
        registro.registrar(pantallas::calCip, [this, cuota, derechos](Contexto& app,
                                                                      const pantallas::PeticionCalculadora& p) {
            pedidas.push_back(p);
            const bool visado = p.ambito == "T";
            return new Contesta(
                app, std::optional<ResultadoCalculadora>({visado ? derechos : cuota, "Euro", visado ? "T" : "C",
                                                          visado ? "TIP-01" : "TIP-05", "Tarifa"}));
        });
    }

    /// Turns to the page that holds the button, by its tab, and clicks the button.
    static void pulsarCalculadora(FichaEncargo& ficha, const char* nombre)
    {
        auto* boton = ficha.findChild<QToolButton*>(nombre);
        ASSERT_TRUE(boton) << nombre;
        auto* paginas = ficha.findChild<QTabWidget*>("Pageframe1");
        for (int indice = 0; indice < paginas->count(); ++indice)
            if (paginas->widget(indice)->isAncestorOf(boton) && paginas->currentIndex() != indice)
                pagina(ficha, indice);
        clic(boton);
    }

    /// Clicks the tab of the page, as the user turns to it.
    static void pagina(FichaEncargo& ficha, int indice)
    {
        QTabBar* pestanas = ficha.findChild<QTabWidget*>("Pageframe1")->tabBar();
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(indice).center());
    }

    /// Goes into the currency box and steps to another currency with the arrow keys.
    static void cambiarMoneda(FichaEncargo& ficha, Qt::Key tecla)
    {
        QApplication::setActiveWindow(&ficha);
        ficha.control(encargos.moneda)->widget()->setFocus();
        QApplication::processEvents();
        pulsar(tecla);
    }

    static QString mostrado(FichaEncargo& ficha, const FieldBase& campo)
    {
        return qobject_cast<QLineEdit*>(ficha.control(campo)->widget())->text();
    }

    std::vector<pantallas::PeticionCalculadora> pedidas;
};

TEST_F(EconomicosTest, College42TakesTheRightsOffTheQuotaOnceHoweverOftenTheyAreComputed)
{
    app.ajustes._ncolegio = 42;
    app.ajustes._cip = 1;
    app.ajustes._visados = 4;
    app.db.execute("UPDATE encargos SET colegio = 42, t_interv = '05' WHERE codigo = '00001'");
    calculadoraCuota(500, 80);
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});

    guion.espera("factura derechos de visado y/o registro colegial", Respuesta::No);
    pulsarCalculadora(*ficha, "CmdCuota");
    ASSERT_EQ(pedidas.size(), 1);
    EXPECT_EQ(pedidas[0].tarifa, "TIP-05");
    EXPECT_EQ(pedidas[0].ambito, "C");
    EXPECT_EQ(ficha->fila()[encargos.cuota_i_p], 500);

    for (int vez = 0; vez < 2; ++vez) {
        pulsarCalculadora(*ficha, "CmdVisados");
        EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 80) << vez;
        EXPECT_EQ(ficha->fila()[encargos.cuota_i_p], 420) << vez;
        EXPECT_TRUE(ficha->fila()[encargos.der_visado]);
    }
    EXPECT_EQ(pedidas.back().ambito, "T");
}

// College 42: the rights already taken off the quota are restated with it when the currency changes, so that
// computing them again in the new currency still takes them off once.
TEST_F(EconomicosTest, College42TakesTheRightsOffOnceAlsoAfterAChangeOfCurrency)
{
    colegio42();
    app.ajustes._costemodo = 0;
    app.db.execute("UPDATE encargos SET colegio = 42, t_interv = '05', moneda = 'Euro' WHERE codigo = '00001'");
    // Asked in pesetas, the calculator answers in pesetas what it answers in euros otherwise.
    registro.registrar(pantallas::calCip, [](Contexto& app, const pantallas::PeticionCalculadora& p) {
        const bool visado = p.ambito == "T";
        const bool pesetas = p.moneda == "PTA";
        const Decimal importe = visado ? (pesetas ? Decimal(13311) : Decimal(80)) : Decimal(500);
        return new Contesta(app, std::optional<ResultadoCalculadora>({importe, pesetas ? "PTA" : "Euro",
                                                                      visado ? "T" : "C", "TIP-05", "Tarifa"}));
    });
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    const Record& e = ficha->fila();
    guion.espera("factura derechos de visado y/o registro colegial", Respuesta::No);
    pulsarCalculadora(*ficha, "CmdCuota");
    pulsarCalculadora(*ficha, "CmdVisados");
    ASSERT_EQ(e[encargos.cuota_i_p], 420);

    cambiarMoneda(*ficha, Qt::Key_Down);
    ASSERT_EQ(e[encargos.moneda], "PTA");
    ASSERT_EQ(e[encargos.cuota_i_p], 69882);
    ASSERT_EQ(e[encargos.cuota_vis], 13311);
    pulsarCalculadora(*ficha, "CmdVisados");
    EXPECT_EQ(e[encargos.cuota_vis], 13311);
    EXPECT_EQ(e[encargos.cuota_i_p], 69882);
}

// College 42: the quota another workstation stored, taken by a user who will not overwrite it, is the one the
// rights come off.
TEST_F(EconomicosTest, College42TakesTheRightsOffTheQuotaAnotherWorkstationStored)
{
    colegio42();
    app.db.execute("UPDATE encargos SET colegio = 42, t_interv = '31', promotor = '1', moneda = 'Euro' "
                   "WHERE codigo = '00001'");
    calculadoraCuota(500, 80);
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    const Record& e = ficha->fila();
    guion.espera("factura derechos de visado y/o registro colegial", Respuesta::No);
    pulsarCalculadora(*ficha, "CmdCuota");
    pulsarCalculadora(*ficha, "CmdVisados");
    ASSERT_EQ(e[encargos.cuota_i_p], 420);

    Database otro(app.db.schema());
    ASSERT_TRUE(succeeds(otro.open(app.db.path())));
    otro.execute("UPDATE encargos SET cuota_i_p = 1000, cuota_vis = 0 WHERE codigo = '00001'");
    guion.espera("Otra persona ha cambiado los datos", Respuesta::No);
    clic(ficha->boton("Cmdvalidar1"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(e[encargos.cuota_i_p], 1000);
    pulsarCalculadora(*ficha, "CmdVisados");
    EXPECT_EQ(e[encargos.cuota_vis], 80);
    EXPECT_EQ(e[encargos.cuota_i_p], 920);
}

// College 42: a quota the user types is the one the rights come off, and so is the empty quota of a copy,
// for which the card offers the quota first.
TEST_F(EconomicosTest, College42TakesTheRightsOffAQuotaTypedOrEmptiedByACopy)
{
    colegio42();
    app.ajustes._costemodo = 0;
    app.db.execute("UPDATE encargos SET colegio = 42, t_interv = '05', moneda = 'Euro' WHERE codigo = '00001'");
    calculadoraCuota(500, 80);
    const auto cuotaYDerechos = [this](FichaEncargo& ficha) {
        guion.espera("factura derechos de visado y/o registro colegial", Respuesta::No);
        pulsarCalculadora(ficha, "CmdCuota");
        pulsarCalculadora(ficha, "CmdVisados");
        ASSERT_EQ(ficha.fila()[encargos.cuota_i_p], 420);
    };
    {
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        cuotaYDerechos(*ficha);
        QApplication::setActiveWindow(ficha.get());
        ficha->control(encargos.cuota_i_p)->widget()->setFocus();
        pulsar(Qt::Key_Delete);
        teclear("1000");
        pulsar(Qt::Key_Tab);
        ASSERT_EQ(ficha->fila()[encargos.cuota_i_p], 1000);
        pulsarCalculadora(*ficha, "CmdVisados");
        EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 80);
        EXPECT_EQ(ficha->fila()[encargos.cuota_i_p], 920);
        ficha->close();
    }

    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Nuevo});
    ASSERT_EQ(ficha->fila()[encargos.colegio], 42);
    cuotaYDerechos(*ficha);
    alAbrirse([](QWidget& lista) { aceptarLista(lista); });
    clic(ficha->findChild<QToolButton*>("cmdCopia"));
    ASSERT_EQ(ficha->fila()[encargos.cuota_i_p], 0);
    guion.espera("¿Desea realizar el cálculo de la CIP correspondiente a este encargo", Respuesta::No);
    pulsarCalculadora(*ficha, "CmdVisados");
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 80);
    EXPECT_EQ(ficha->fila()[encargos.cuota_i_p], 0);
}

// The rights by the college's bands follow the quota as the calculator left it, to the cent even in pesetas:
// a quota a little above a band's bound takes the next band, and only one above the last takes none.
TEST_F(EconomicosTest, TheVisaBandIsTheOneThatHoldsTheQuotaAsComputed)
{
    app.ajustes._ncolegio = 37;
    app.ajustes._cip = 1;
    app.ajustes._visados = 3;
    app.db.execute("DELETE FROM d_visado");
    app.db.execute("INSERT INTO d_visado (colegio, hastaptas, hastaeuro, importeptas, importeeuro) VALUES "
                   "(37, 100000, 600, 5000, 30), (37, 500000, 3000, 10000, 60)");
    app.db.execute("UPDATE encargos SET colegio = 37 WHERE codigo = '00001'");
    ResultadoCalculadora cuota{0, "", "C", "Q1", "Cuota"};
    registro.registrar(pantallas::calCip, [&cuota](Contexto& app, const pantallas::PeticionCalculadora&) {
        return new Contesta(app, std::optional<ResultadoCalculadora>(cuota));
    });
    const struct {
        const char* moneda;
        Decimal cuota;
        Decimal derechos;
    } casos[] = {
        {"PTA", 100'000, 5000},   {"PTA", 100'000.40_d, 10'000},
        {"PTA", 500'000, 10'000}, {"PTA", 500'000.40_d, 0},
        {"Euro", 600, 30},        {"Euro", 600.01_d, 60},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cuota.toString().toStdString());
        app.db.set(encargos.moneda, QString(caso.moneda), where(encargos.codigo, "00001"));
        cuota.importe = caso.cuota;
        cuota.moneda = caso.moneda;
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        pulsarCalculadora(*ficha, "CmdCuota");
        ASSERT_EQ(ficha->fila()[encargos.cuota_i_p], caso.cuota);
        pulsarCalculadora(*ficha, "CmdVisados");
        EXPECT_EQ(ficha->fila()[encargos.cuota_vis], caso.derechos);
        EXPECT_EQ(ficha->fila()[encargos.der_visado], caso.derechos > 0);
    }
}

TEST_F(EconomicosTest, AnAmountInAnotherCurrencyRestatesTheCommissionInItFirst)
{
    registro.registrar(pantallas::calHono, [](Contexto& app, const pantallas::PeticionCalculadora&) {
        return new Contesta(app, std::optional<ResultadoCalculadora>({50000, "PTA", "A", "H-1", "Honorarios"}));
    });
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    pulsarCalculadora(*ficha, "CmdHonorarios");
    const Record& e = ficha->fila();
    EXPECT_EQ(e[encargos.moneda], "PTA");
    EXPECT_EQ(e[encargos.honorarios], 50000);
    EXPECT_EQ(e[encargos.tarifa_hon], "H-1");
    // 1,250,000 euros in pesetas at the rate of the currency table, which page 3 shows in millions.
    EXPECT_EQ(e[encargos.pem], 207982502);
    EXPECT_EQ(e[encargos.material], 208);
    // The first payment keeps its share of the fees; pesetas show no decimals.
    EXPECT_EQ(e[encargos.primer_pag], 10000);
    EXPECT_EQ(qobject_cast<QLineEdit*>(ficha->control(encargos.honorarios)->widget())->text(), "50.000");
}

TEST_F(EconomicosTest, TheCostsFormIsGivenItsValuesByMeaningAndItsTotalsTakeTheQuotasPlace)
{
    app.ajustes._costemodo = 1;
    std::optional<honorarios::ParametrosCostes> dados;
    registro.registrar(pantallas::formCostes, [&dados](Contexto& app, const honorarios::ParametrosCostes& p) {
        dados = p;
        return new Contesta(app, std::optional<honorarios::TotalesCostes>({300, "EURO", 120, 150, 30}));
    });
    app.db.execute("UPDATE encargos SET vtarifac = '#', t_interv = '12', t_interv2 = '21', sregistro = 1, "
                   "tram_col = 3 WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    // In the detailed mode only the costs button computes, and the quota is not typed.
    EXPECT_TRUE(ficha->control(encargos.cuota_i_p)->widget()->parentWidget()->isHidden());
    EXPECT_TRUE(ficha->findChild<QToolButton*>("CmdCuota")->isHidden());
    EXPECT_FALSE(ficha->findChild<QToolButton*>("CmdVisados")->isVisible());
    EXPECT_FALSE(ficha->findChild<QToolButton*>("cmdCostes")->isHidden());

    pulsarCalculadora(*ficha, "cmdCostes");
    ASSERT_TRUE(dados);
    EXPECT_EQ(dados->codigo, "00001");
    EXPECT_EQ(dados->demarcacion, 37);
    EXPECT_TRUE(dados->soloRegistro);
    EXPECT_EQ(dados->tramitacion, 3);
    EXPECT_EQ(dados->tiposIntervencion, (QStringList{"12", "21"}));
    EXPECT_EQ(dados->presupuesto, 1250000);
    EXPECT_EQ(dados->superficie, 1800);
    EXPECT_EQ(dados->volumen, 5400);
    const Record& e = ficha->fila();
    EXPECT_EQ(e[encargos.cuota_vis], 300);
    EXPECT_EQ(e[encargos.cuota_i_p], 120);
    EXPECT_TRUE(e[encargos.cip]);
    EXPECT_TRUE(e[encargos.der_visado]);
    EXPECT_EQ(e[encargos.tarifa_der], "#");
}

TEST_F(EconomicosTest, ACommissionOpenedForViewingShowsNoCalculator)
{
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Ver, "00001"});
    for (const char* nombre : {"CmdCuota", "CmdVisados", "cmdCostes", "CmdSRC", "CmdHonorarios"})
        EXPECT_TRUE(ficha->findChild<QToolButton*>(nombre)->isHidden()) << nombre;
    EXPECT_TRUE(ficha->botonLineas(FichaEncargo::Clientes, "cmd_nueva")->isHidden());
    EXPECT_FALSE(ficha->control(encargos.titulo)->widget()->isEnabled() &&
                 !qobject_cast<QLineEdit*>(ficha->control(encargos.titulo)->widget())->isReadOnly());
}

// The visits are a count that the arrows step, from 0 to 999, and that a card opened for viewing only shows.
TEST_F(EconomicosTest, TheVisitsAreSteppedWithinTheirRange)
{
    app.db.execute("UPDATE encargos SET visitas = 998 WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    ficha->findChild<QTabWidget*>("Pageframe1")->setCurrentIndex(3);
    auto* visitas = ficha->findChild<QSpinBox*>("SVisitas");
    ASSERT_TRUE(visitas);
    QApplication::setActiveWindow(ficha.get());
    visitas->setFocus();
    pulsar(Qt::Key_Up);
    pulsar(Qt::Key_Up);
    EXPECT_EQ(ficha->fila()[encargos.visitas], 999);
    for (int i = 0; i < 3; ++i)
        pulsar(Qt::Key_Down);
    EXPECT_EQ(ficha->fila()[encargos.visitas], 996);
    ficha.reset();

    auto vista = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Ver, "00001"});
    EXPECT_EQ(vista->findChild<QSpinBox*>("SVisitas")->value(), 998);
    EXPECT_FALSE(vista->findChild<QSpinBox*>("SVisitas")->isEnabled());
}

// The premium calculator is told what the commission says of the building beside the works.
TEST_F(EconomicosTest, ThePremiumIsAskedWithTheAdjoiningBuilding)
{
    std::optional<pantallas::PeticionCalculadora> pedida;
    registro.registrar(pantallas::calSrc, [&pedida](Contexto& app, const pantallas::PeticionCalculadora& p) {
        pedida = p;
        return new Contesta(app, std::optional<ResultadoCalculadora>());
    });
    app.db.execute("UPDATE encargos SET ecolindante = 1 WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    if (preguntaPrimaComplementaria(app.hoy()))
        guion.espera("la PRIMA COMPLEMENTARIA se ha", Respuesta::Si);
    pulsarCalculadora(*ficha, "CmdSRC");
    ASSERT_TRUE(pedida);
    EXPECT_TRUE(pedida->colindante);
}

TEST_F(EconomicosTest, TheQuotaButtonOpensTheCalculatorOfTheQuotaSettingOrSaysTheCollegeChargesNone)
{
    app.ajustes._ncolegio = 37;
    // Works type 92 counts its volume for the quota; the fees still count the surface.
    app.db.execute("UPDATE encargos SET tipo_obra = '92', vtarifac = '' WHERE codigo = '00001'");
    std::vector<std::pair<std::string, pantallas::PeticionCalculadora>> abiertas;
    for (const pantallas::Calculadora* calculadora :
         {&pantallas::calCip, &pantallas::calHono, &pantallas::calSrc, &pantallas::calCipt})
        registro.registrar(*calculadora,
                           [&abiertas, calculadora](Contexto& app, const pantallas::PeticionCalculadora& p) {
                               abiertas.emplace_back(std::string(calculadora->nombre), p);
                               return new Contesta(app, std::optional<ResultadoCalculadora>());
                           });
    const std::pair<int, const char*> casos[] = {
        {1, "cal_cip_2003"}, {2, "cal_hono_2003"}, {3, "cal_src_2003"}, {4, "cal_cipt_2003"}};
    for (const auto& [cip, esperada] : casos) {
        SCOPED_TRACE(cip);
        app.ajustes._cip = cip;
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        abiertas.clear();
        pulsarCalculadora(*ficha, "CmdCuota");
        ASSERT_EQ(abiertas.size(), 1u);
        const auto& [nombre, p] = abiertas[0];
        EXPECT_EQ(nombre, esperada);
        EXPECT_EQ(p.encargo, "00001");
        EXPECT_EQ(p.presupuesto, 1250000);
        switch (cip) {
        case 1:
            EXPECT_EQ(p.superficie, 5400);
            EXPECT_EQ(p.colegio, 37);
            break;
        case 2:
            EXPECT_TRUE(p.cuota);
            EXPECT_EQ(p.superficie, 5400);
            break;
        case 3:
        case 4:
            // Both by codes: the total surface twice, and the calculator's own share of the members.
            EXPECT_EQ(p.superficie, 1800);
            EXPECT_EQ(p.volumen, 1800);
            EXPECT_TRUE(p.miembros.empty());
            EXPECT_EQ(p.tipoObra, "92");
            if (cip == 4) {
                EXPECT_EQ(p.ambito, "C");
            }
            break;
        }
        // A cancelled calculator changes nothing.
        EXPECT_EQ(ficha->fila()[encargos.cuota_i_p], 0);
        ficha->close();
    }

    // The college's name as its row holds it, each word capitalised.
    app.db.execute("UPDATE colegios SET provincia = 'DORVENTAL' WHERE cod_provin = 37");
    app.ajustes._cip = 5;
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    abiertas.clear();
    const QString aviso = "El COAAT de Dorvental no factura cuotas o derechos por intervención profesional.\n"
                          "Compruebe si factura mediante costes/tasas de tramitación colegial.";
    guion.espera(aviso);
    pulsarCalculadora(*ficha, "CmdCuota");
    EXPECT_TRUE(abiertas.empty());
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().texto, aviso);
    EXPECT_EQ(guion.mensajes.back().titulo, "CIP");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);

    // The fees count the surface whatever the works type.
    pulsarCalculadora(*ficha, "CmdHonorarios");
    ASSERT_EQ(abiertas.size(), 1u);
    EXPECT_EQ(abiertas[0].first, "cal_hono_2003");
    EXPECT_FALSE(abiertas[0].second.cuota);
    EXPECT_EQ(abiertas[0].second.superficie, 1800);
}

TEST_F(EconomicosTest, TheVisaRightsFollowTheirModeFromTheButton)
{
    app.ajustes._ncolegio = 37;
    app.ajustes._vis_do = 0;
    app.ajustes._vis_urg = 0;
    app.db.execute("UPDATE encargos SET colegio = 37, cuota_i_p = 1000, cuota_vis = 7, t_interv = '11', "
                   "tarifa_der = '', moneda = 'Euro' WHERE codigo = '00001'");

    // With the quota computed on the fees, the quota sets the rights: the button only says so.
    app.ajustes._visados = 2;
    app.ajustes._cip = 2;
    app.ajustes._vis_porc = 5;
    {
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        const QString aviso =
            "La determinación de los derechos de visado se realiza\ncon el cálculo de la CUOTA de INTERVENCIÓN "
            "PROFESIONAL";
        guion.espera(aviso);
        pulsarCalculadora(*ficha, "CmdVisados");
        EXPECT_EQ(guion.mensajes.back().texto, aviso);
        EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Informacion);
        EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 7);
        // By a percentage of the quota otherwise: 5 % of 1.000,00.
        app.ajustes._cip = 1;
        pulsarCalculadora(*ficha, "CmdVisados");
        EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 50);
        EXPECT_TRUE(ficha->fila()[encargos.der_visado]);
        ficha->close();
    }

    // By the college's table of fixed rights, opened on the tariff of the intervention, read-only.
    app.ajustes._visados = 5;
    std::optional<pantallas::PeticionReferencia> pedida;
    registro.registrar(pantallas::tablaDV, [&pedida](Contexto& app, const pantallas::PeticionReferencia& p) {
        pedida = p;
        return new Contesta(app, std::optional<tarifas::SeleccionVisado>({"VIP-11", 10000, 60.10_d}));
    });
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    pulsarCalculadora(*ficha, "CmdVisados");
    ASSERT_TRUE(pedida);
    EXPECT_EQ(pedida->tarifa, "VIP-11");
    EXPECT_EQ(pedida->colegio, 37);
    EXPECT_TRUE(pedida->lectura);
    EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 60.10_d);
    EXPECT_EQ(ficha->fila()[encargos.tarifa_der].trimmed(), "VIP-11");
}

// Through the visa tariffs of college 6, a commission only registered and handled in person at the college is
// exempt: the card says so and leaves no rights.
TEST_F(EconomicosTest, College6ExemptsARegistrationHandledInPersonFromTheRights)
{
    app.ajustes._ncolegio = 6;
    app.ajustes._cip = 1;
    app.ajustes._visados = 4;
    app.db.execute(
        "UPDATE encargos SET colegio = 6, sregistro = 1, tram_col = 1, t_interv = '11', cuota_vis = 7 "
        "WHERE codigo = '00001'");
    calculadoraCuota(500, 80);
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    const QString exento = "Si el colegiado soporta cuota ordinaria MEDIA o ESPECIAL está exento de cuota por "
                           "Registro de actuaciones profesionales.";
    guion.espera(exento);
    pulsarCalculadora(*ficha, "CmdVisados");
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(pedidas.size(), 1u);
    EXPECT_EQ(pedidas[0].tarifa, "RIP-11");
    EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Informacion);
    EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 0);
    EXPECT_FALSE(ficha->fila()[encargos.der_visado]);
    EXPECT_EQ(ficha->fila()[encargos.tarifa_der].trimmed(), "TIP-01");
}

// A first payment of the whole fees or more is 100 % of them; a fee calculation gives the first payment its
// share again and keeps its tariff; the college's collection of the fees takes the direct debit along.
TEST_F(EconomicosTest, ThePaymentsFollowTheFeesAndTheCollectionTakesTheDirectDebit)
{
    app.db.execute("UPDATE encargos SET honorarios = 2000, primer_pag = 0, porc_p_pag = 0, cobro_col = 0, "
                   "dom_banco = 0 WHERE codigo = '00001'");
    registro.registrar(pantallas::calHono, [](Contexto& app, const pantallas::PeticionCalculadora&) {
        return new Contesta(app, std::optional<ResultadoCalculadora>({3000, "Euro", "B", "H-7", "Honorarios"}));
    });
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    pagina(*ficha, 3);
    const Record& e = ficha->fila();
    const auto primerPago = [&](const char* texto) {
        QApplication::setActiveWindow(ficha.get());
        ficha->control(encargos.primer_pag)->widget()->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(texto);
        pulsar(Qt::Key_Tab);
    };
    primerPago("500");
    EXPECT_EQ(e[encargos.porc_p_pag], 25);
    primerPago("2500");
    EXPECT_EQ(e[encargos.porc_p_pag], 100);
    primerPago("500");
    ASSERT_EQ(e[encargos.porc_p_pag], 25);

    pulsarCalculadora(*ficha, "CmdHonorarios");
    EXPECT_EQ(e[encargos.honorarios], 3000);
    EXPECT_EQ(e[encargos.primer_pag], 750);
    EXPECT_EQ(e[encargos.tarifa_hon].trimmed(), "H-7");
    EXPECT_EQ(e[encargos.vtarifah], "B");

    auto* cobro = qobject_cast<QAbstractButton*>(ficha->control(encargos.cobro_col)->widget());
    clic(cobro);
    EXPECT_TRUE(e[encargos.cobro_col]);
    EXPECT_TRUE(e[encargos.dom_banco]);
    clic(cobro);
    EXPECT_FALSE(e[encargos.dom_banco]);
}

// By the college's bands, the urgent visa box itself works the rights out again with its surcharge, capped at
// the band's rights; the site direction is asked about on every run while the intervention type is unknown; a
// currency the college does not bill in is told of and keeps the rights.
TEST_F(EconomicosTest, TheBandRightsTakeTheUrgencyAndTheSiteDirectionAndRefuseOtherCurrencies)
{
    app.ajustes._ncolegio = 37;
    app.ajustes._cip = 1;
    app.ajustes._visados = 3;
    app.db.execute("DELETE FROM d_visado");
    app.db.execute("INSERT INTO d_visado (colegio, hastaptas, hastaeuro, importeptas, importeeuro) VALUES "
                   "(37, 100000, 600, 5000, 30), (37, 500000, 3000, 10000, 60)");
    app.db.execute("UPDATE encargos SET colegio = 37, cuota_i_p = 1000, cuota_vis = 7, moneda = 'Euro', "
                   "t_interv = '11', visado_urg = 0 WHERE codigo = '00001'");
    app.ajustes._vis_moneda = "Euro";
    for (const auto& [maximo, derechos] :
         {std::pair{Decimal(50), Decimal(110)}, {Decimal(100), Decimal(120)}}) {
        SCOPED_TRACE(maximo.toString().toStdString());
        app.ajustes._vis_urg = maximo;
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        pagina(*ficha, 3);
        auto* urgente = qobject_cast<QAbstractButton*>(ficha->control(encargos.visado_urg)->widget());
        ASSERT_TRUE(urgente);
        ASSERT_TRUE(urgente->isVisible());
        clic(urgente);
        EXPECT_TRUE(ficha->fila()[encargos.visado_urg]);
        EXPECT_EQ(ficha->fila()[encargos.cuota_vis], derechos);
        EXPECT_TRUE(ficha->fila()[encargos.der_visado]);
    }

    app.ajustes._vis_urg = 0;
    app.ajustes._vis_moneda = "PTA";
    app.ajustes._vis_do = 5000;
    app.db.execute("UPDATE encargos SET t_interv = '' WHERE codigo = '00001'");
    {
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        EXPECT_FALSE(ficha->control(encargos.visado_urg)->widget()->isVisibleTo(ficha.get()));
        for (const auto& [respuesta, derechos] :
             {std::pair{Respuesta::Si, 90.05_d}, {Respuesta::No, Decimal(60)}}) {
            guion.espera("¿El encargo lleva Dirección de obra?", respuesta);
            pulsarCalculadora(*ficha, "CmdVisados");
            ASSERT_TRUE(guion.cumplido());
            EXPECT_EQ(guion.mensajes.back().titulo, "Tipo de intervención desconocida");
            EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
            EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
            EXPECT_EQ(ficha->fila()[encargos.cuota_vis], derechos);
        }
        ficha->close();
    }

    app.ajustes._vis_do = 0;
    app.db.execute("INSERT INTO moneda (codigo, moneda, abreviado, cambio, \"decimal\") VALUES "
                   "(3, 'Dólar', 'USD', 1, 2)");
    app.db.execute("UPDATE encargos SET moneda = 'USD' WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    const QString aviso = "Los derechos de visado solo se facturan en EUROS\nCambie la moneda de trabajo";
    guion.espera(aviso);
    pulsarCalculadora(*ficha, "CmdVisados");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().texto, aviso);
    EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Informacion);
    EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 7);
}

// Unticking the urgent visa runs the calculation again, without the surcharge; in a base currency of pesetas
// the currency message names them too.
TEST_F(EconomicosTest, UntickingTheUrgentVisaTakesTheSurchargeOffAndPesetasAreNamed)
{
    app.ajustes._ncolegio = 37;
    app.ajustes._cip = 1;
    app.ajustes._visados = 3;
    app.ajustes._vis_moneda = "Euro";
    app.ajustes._vis_urg = 50;
    app.db.execute("DELETE FROM d_visado");
    app.db.execute("INSERT INTO d_visado (colegio, hastaptas, hastaeuro, importeptas, importeeuro) VALUES "
                   "(37, 500000, 3000, 10000, 60)");
    app.db.execute("UPDATE encargos SET colegio = 37, cuota_i_p = 1000, cuota_vis = 0, moneda = 'Euro', "
                   "t_interv = '11', visado_urg = 0 WHERE codigo = '00001'");
    {
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        pagina(*ficha, 3);
        auto* urgente = qobject_cast<QAbstractButton*>(ficha->control(encargos.visado_urg)->widget());
        ASSERT_TRUE(urgente);
        clic(urgente);
        ASSERT_EQ(ficha->fila()[encargos.cuota_vis], 110);
        clic(urgente);
        EXPECT_FALSE(ficha->fila()[encargos.visado_urg]);
        EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 60);
        EXPECT_TRUE(ficha->fila()[encargos.der_visado]);
        ficha->close();
    }

    app.ajustes._monedatxt = "PTA";
    app.db.execute("INSERT INTO moneda (codigo, moneda, abreviado, cambio, \"decimal\") VALUES "
                   "(3, 'Dólar', 'USD', 1, 2)");
    app.db.execute("UPDATE encargos SET moneda = 'USD', cuota_vis = 7 WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    const QString aviso =
        "Los derechos de visado solo se facturan en EUROS o PESETAS\nCambie la moneda de trabajo";
    guion.espera(aviso);
    pulsarCalculadora(*ficha, "CmdVisados");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().texto, aviso);
    EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 7);
    EXPECT_TRUE(ficha->fila()[encargos.der_visado]);
}

// The calculators' own questions: a commission of another college is refused the quota and only warned of
// before the fees; the premium asks whether to go on now that the complementary premium is gone, and No opens
// nothing; a costs document that is not there is said to be missing.
TEST_F(EconomicosTest, TheCalculatorsAskAndWarnAsTheirCaseNeeds)
{
    ASSERT_GT(app.hoy().year(), 2014);
    app.ajustes._ncolegio = 37;
    app.ajustes._nombrecol = "SALAMANCA ";
    app.ajustes._cip = 1;
    std::vector<std::pair<std::string, pantallas::PeticionCalculadora>> abiertas;
    for (const pantallas::Calculadora* calculadora :
         {&pantallas::calCip, &pantallas::calHono, &pantallas::calSrc})
        registro.registrar(*calculadora,
                           [&abiertas, calculadora](Contexto& app, const pantallas::PeticionCalculadora& p) {
                               abiertas.emplace_back(std::string(calculadora->nombre), p);
                               return new Contesta(app, std::optional<ResultadoCalculadora>());
                           });
    app.db.execute("UPDATE encargos SET colegio = 5 WHERE codigo = '00001'");
    app.db.execute("UPDATE colegios SET info_coste = 'no_esta.pdf' WHERE cod_provin = 5");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    const auto ultimo = [&]() -> const Mensaje& { return guion.mensajes.back(); };

    guion.espera("La localidad del objeto del trabajo no corresponde\na la Demarcación Colegial de SALAMANCA");
    pulsarCalculadora(*ficha, "CmdCuota");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ultimo().titulo, "Selección de Colegio");
    EXPECT_EQ(ultimo().icono, Icono::Pregunta);
    EXPECT_EQ(ultimo().botones, Botones::Aceptar);
    EXPECT_TRUE(abiertas.empty());

    guion.espera("La localidad del Objeto del Trabajo no corresponde\na la Demarcación Colegial de SALAMANCA");
    pulsarCalculadora(*ficha, "CmdHonorarios");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ultimo().titulo, "Advertencia: Selección de Colegio");
    EXPECT_EQ(ultimo().icono, Icono::Aviso);
    ASSERT_EQ(abiertas.size(), 1u);
    EXPECT_EQ(abiertas[0].first, "cal_hono_2003");

    const QString prima =
        "A partir de 1 de enero de 2015, la PRIMA COMPLEMENTARIA se ha\nsuprimido, salvo aquellos "
        "expedientes anteriores pendientes de\nliquidación de prima complementaria. "
        "(Certificaciones parciales)\n\n¿Desea continuar?";
    guion.espera(prima, Respuesta::No);
    pulsarCalculadora(*ficha, "CmdSRC");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ultimo().texto, prima);
    EXPECT_EQ(ultimo().titulo, "Advertencia");
    EXPECT_EQ(ultimo().icono, Icono::Informacion);
    EXPECT_EQ(ultimo().botones, Botones::SiNo);
    EXPECT_EQ(abiertas.size(), 1u);
    guion.espera(prima, Respuesta::Si);
    pulsarCalculadora(*ficha, "CmdSRC");
    ASSERT_EQ(abiertas.size(), 2u);
    EXPECT_EQ(abiertas[1].first, "cal_src_2003");
    const std::vector<std::pair<QString, Decimal>> miembros{{"00001", 60}, {"00002", 40}};
    EXPECT_EQ(abiertas[1].second.miembros, miembros);

    guion.espera("No exite el archivo a visualizar");
    pulsarCalculadora(*ficha, "Cmdinfo1");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ultimo().titulo, "Información sobre costes colegiales");
    EXPECT_EQ(ultimo().icono, Icono::Pregunta);
}

// Costs returned in euros on a card in pesetas are brought to its currency, which stays.
TEST_F(EconomicosTest, CostsInEurosOnACardInPesetasAreConvertedAndTheCurrencyStays)
{
    app.ajustes._costemodo = 1;
    registro.registrar(pantallas::formCostes, [](Contexto& app, const honorarios::ParametrosCostes&) {
        return new Contesta(app, std::optional<honorarios::TotalesCostes>({300, "EURO", 120, 150, 30}));
    });
    app.db.execute("UPDATE encargos SET vtarifac = '#', moneda = 'PTA', cuota_i_p = 0, cuota_vis = 0 "
                   "WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    pagina(*ficha, 3);
    EXPECT_FALSE(ficha->control(encargos.cuota_i_p)->widget()->isVisible());
    EXPECT_FALSE(ficha->findChild<QToolButton*>("CmdVisados")->isVisible());
    clic(ficha->findChild<QToolButton*>("cmdCostes"));
    const Record& e = ficha->fila();
    EXPECT_EQ(e[encargos.moneda], "PTA");
    EXPECT_EQ(e[encargos.cuota_vis], 49916);
    EXPECT_EQ(e[encargos.cuota_i_p], 19966);
    EXPECT_TRUE(e[encargos.der_visado]);
    EXPECT_TRUE(e[encargos.cip]);
    EXPECT_EQ(e[encargos.tarifa_der], "#");
    EXPECT_EQ(mostrado(*ficha, encargos.cuota_vis), "49.916");
}

// The user's choice of another currency restates every amount at the ratio of the rates, rounded to the new
// currency's decimals; the budget in thousands and page 3's unit follow, the picture changes and the focus goes
// to the fees calculator. Choosing back gives the amounts as they were, to the cent.
TEST_F(EconomicosTest, ChoosingAnotherCurrencyRestatesTheAmountsAndTheBudgetInThousands)
{
    app.db.execute("UPDATE moneda SET imagen = '', bmp = ? WHERE abreviado = 'PTA'",
                   {cuadroEnBase64(Qt::blue)});
    app.db.execute(
        "UPDATE encargos SET t_interv = '31', promotor = '1', moneda = 'Euro' WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    pagina(*ficha, 3);
    cambiarMoneda(*ficha, Qt::Key_Down);
    const Record& e = ficha->fila();
    EXPECT_EQ(e[encargos.moneda], "PTA");
    EXPECT_EQ(e[encargos.honorarios], 4076540);
    EXPECT_EQ(e[encargos.primer_pag], 815308);
    EXPECT_EQ(e[encargos.pem], 207982502);
    EXPECT_EQ(e[encargos.material], 208);
    EXPECT_EQ(mostrado(*ficha, encargos.honorarios), "4.076.540");
    EXPECT_EQ(mostrado(*ficha, encargos.pem), "207.982.502");
    EXPECT_EQ(enfocado(), "CmdHonorarios");
    ASSERT_TRUE(ficha->findChild<QLabel*>("ImagenMoneda"));
    const QPixmap imagen = ficha->findChild<QLabel*>("ImagenMoneda")->pixmap();
    ASSERT_FALSE(imagen.isNull());
    EXPECT_EQ(imagen.toImage().pixelColor(imagen.width() / 2, imagen.height() / 2), QColor(Qt::blue));

    pagina(*ficha, 2);
    const auto unidad = [&](const QString& texto) {
        for (auto* etiqueta : ficha->findChildren<QLabel*>())
            if (etiqueta->text() == texto && etiqueta->isVisible())
                return true;
        return false;
    };
    EXPECT_TRUE(unidad("P.E.M. (Millones de Ptas.)"));
    EXPECT_FALSE(unidad("P.E.M. (Miles de Euros)"));

    pagina(*ficha, 3);
    cambiarMoneda(*ficha, Qt::Key_Up);
    EXPECT_EQ(e[encargos.moneda], "Euro");
    EXPECT_EQ(e[encargos.honorarios], 24500.50_d);
    EXPECT_EQ(e[encargos.primer_pag], 4900.10_d);
    EXPECT_EQ(e[encargos.pem], 1250000);
    EXPECT_EQ(e[encargos.material], 1250);
    EXPECT_EQ(mostrado(*ficha, encargos.honorarios), "24.500,50");
    pagina(*ficha, 2);
    EXPECT_TRUE(unidad("P.E.M. (Miles de Euros)"));

    pagina(*ficha, 3);
    cambiarMoneda(*ficha, Qt::Key_Down);
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    const auto guardado = app.db.find(encargos.codigo, "00001");
    ASSERT_TRUE(guardado);
    EXPECT_EQ((*guardado)[encargos.moneda], "PTA");
    EXPECT_EQ((*guardado)[encargos.honorarios], 4076540);
    EXPECT_EQ((*guardado)[encargos.material], 208);
}

// The rate before a change is the one of the currency shown when the user went into the box; a rate of 0 counts
// as 1, and a currency without decimals rounds the amounts to units.
TEST_F(EconomicosTest, ARateOfZeroCountsAsOneAndNoDecimalsRoundToUnits)
{
    app.db.execute("INSERT INTO moneda (codigo, moneda, abreviado, cambio, \"decimal\") VALUES "
                   "(3, 'Doble', 'DOS', 2, 2), (4, 'Unidad', 'UNO', 1, 0), (5, 'Nula', 'CERO', 0, 2)");
    app.db.execute("UPDATE encargos SET moneda = 'DOS', honorarios = 10.50, primer_pag = 0.20, pem = 38000 "
                   "WHERE codigo = '00002'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
    pagina(*ficha, 3);
    const Record& e = ficha->fila();
    const struct {
        Qt::Key tecla;
        const char* moneda;
        Decimal honorarios, primero, pem;
        const char* mostrado;
    } pasos[] = {
        {Qt::Key_Down, "UNO", 21, 0, 76000, "21"},
        {Qt::Key_Down, "CERO", 21, 0, 76000, "21,00"},
        {Qt::Key_Up, "UNO", 21, 0, 76000, "21"},
    };
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.moneda);
        cambiarMoneda(*ficha, paso.tecla);
        EXPECT_EQ(e[encargos.moneda], paso.moneda);
        EXPECT_EQ(e[encargos.honorarios], paso.honorarios);
        EXPECT_EQ(e[encargos.primer_pag], paso.primero);
        EXPECT_EQ(e[encargos.pem], paso.pem);
        EXPECT_EQ(mostrado(*ficha, encargos.honorarios), paso.mostrado);
    }
    cambiarMoneda(*ficha, Qt::Key_Up);
    EXPECT_EQ(e[encargos.moneda], "DOS");
    EXPECT_EQ(e[encargos.honorarios], 10.50_d);
    EXPECT_EQ(e[encargos.pem], 38000);
}

// A user who will not overwrite what another workstation stored sees the commission in the currency it was
// stored in; a change of currency then restates it from that currency, not from the one he had on the screen.
TEST_F(EconomicosTest, AfterTakingAnotherWorkstationsCommissionTheCurrencyIsChangedFromItsOwn)
{
    app.db.execute(
        "UPDATE encargos SET t_interv = '31', promotor = '1', moneda = 'Euro' WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    QWidget* titulo = ficha->control(encargos.titulo)->widget();
    QApplication::setActiveWindow(ficha.get());
    titulo->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("Edificio de viviendas");

    Database otro(app.db.schema()); // another workstation, which restated the commission in pesetas
    ASSERT_TRUE(succeeds(otro.open(app.db.path())));
    otro.execute("UPDATE encargos SET titulo = 'Edificio en pesetas', moneda = 'PTA', honorarios = 4076540, "
                 "primer_pag = 815308, pem = 207982502, material = 208 WHERE codigo = '00001'");
    guion.espera("Otra persona ha cambiado los datos", Respuesta::No);
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    const Record& e = ficha->fila();
    ASSERT_EQ(e[encargos.moneda], "PTA");
    ASSERT_EQ(e[encargos.honorarios], 4076540);

    pagina(*ficha, 3);
    cambiarMoneda(*ficha, Qt::Key_Up);
    EXPECT_EQ(e[encargos.moneda], "Euro");
    EXPECT_EQ(e[encargos.honorarios], 24500.50_d);
    EXPECT_EQ(e[encargos.primer_pag], 4900.10_d);
    EXPECT_EQ(e[encargos.pem], 1250000);
    EXPECT_EQ(e[encargos.material], 1250);
}

// Taken from another workstation while the user stands on the economic page, the commission shows there the
// picture of the currency it is stored in and the costs mode its tariff mark gives.
TEST_F(EconomicosTest, TheEconomicPageFollowsACommissionTakenFromAnotherWorkstation)
{
    app.ajustes._costemodo = 1;
    app.db.execute("UPDATE moneda SET imagen = '', bmp = ? WHERE abreviado = 'PTA'",
                   {cuadroEnBase64(Qt::blue)});
    app.db.execute("UPDATE encargos SET t_interv = '31', promotor = '1', moneda = 'Euro', vtarifac = '' "
                   "WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    pagina(*ficha, 3);
    ASSERT_TRUE(ficha->findChild<QToolButton*>("CmdCuota")->isVisible());
    QWidget* honorarios = ficha->control(encargos.honorarios)->widget();
    QApplication::setActiveWindow(ficha.get());
    honorarios->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("100");
    pulsar(Qt::Key_Tab);

    Database otro(app.db.schema());
    ASSERT_TRUE(succeeds(otro.open(app.db.path())));
    otro.execute(
        "UPDATE encargos SET moneda = 'PTA', honorarios = 4076540, vtarifac = '#' WHERE codigo = '00001'");
    guion.espera("Otra persona ha cambiado los datos", Respuesta::No);
    clic(ficha->boton("Cmdvalidar1"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(ficha->fila()[encargos.moneda], "PTA");
    const QPixmap imagen = ficha->findChild<QLabel*>("ImagenMoneda")->pixmap();
    ASSERT_FALSE(imagen.isNull());
    EXPECT_EQ(imagen.toImage().pixelColor(imagen.width() / 2, imagen.height() / 2), QColor(Qt::blue));
    EXPECT_FALSE(ficha->findChild<QToolButton*>("CmdCuota")->isVisible());
    EXPECT_TRUE(ficha->findChild<QToolButton*>("cmdCostes")->isVisible());
    EXPECT_FALSE(ficha->control(encargos.cuota_i_p)->widget()->isVisible());
}

// With the college's visa tariffs (mode 4) the quota calculator is asked for the tariff of the college's
// commission, on the total surface or, for urbanisations and where there is no surface, the volume; its amount
// and its tariff are kept.
TEST_F(EconomicosTest, TheVisaTariffCalculatorIsGivenTheCollegesTariffAndTheSurfaceOrTheVolume)
{
    app.ajustes._cip = 1;
    app.ajustes._visados = 4;
    std::vector<pantallas::PeticionCalculadora> pedidas;
    registro.registrar(pantallas::calCip, [&pedidas](Contexto& app, const pantallas::PeticionCalculadora& p) {
        pedidas.push_back(p);
        return new Contesta(app,
                            std::optional<ResultadoCalculadora>({55.50_d, "Euro", "T", p.tarifa, "Visado"}));
    });
    const struct {
        const char* obra;
        int superficie;
        Decimal dato;
        const char* tarifa;
    } casos[] = {
        {"72", 1800, 1800, "VIP-12-UR"},
        {"92", 1800, 5400, "VIP-12-D"},
        {"11", 0, 5400, "VIP-12"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.obra);
        app.db.execute("UPDATE encargos SET colegio = 40, sregistro = 0, t_interv = '12', tipo_obra = ?, "
                       "sup_total = ?, volumen = 5400, obra_ofici = 1, moneda = 'Euro', cuota_vis = 0 "
                       "WHERE codigo = '00001'",
                       {QString(caso.obra), caso.superficie});
        pedidas.clear();
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        pulsarCalculadora(*ficha, "CmdVisados");
        ASSERT_EQ(pedidas.size(), 1u);
        const auto& p = pedidas[0];
        EXPECT_EQ(p.encargo, "00001");
        EXPECT_EQ(p.moneda.trimmed(), "Euro");
        EXPECT_EQ(p.presupuesto, 1250000);
        EXPECT_EQ(p.superficie, caso.dato);
        EXPECT_TRUE(p.oficial);
        EXPECT_EQ(p.tarifa, caso.tarifa);
        EXPECT_EQ(p.participacion, 100);
        EXPECT_EQ(p.ambito, "T");
        EXPECT_EQ(p.colegio, 40);
        EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 55.50_d);
        EXPECT_EQ(ficha->fila()[encargos.tarifa_der], caso.tarifa);
        EXPECT_TRUE(ficha->fila()[encargos.der_visado]);
        ficha->close();
    }
}

// The rights as a percentage of the quota: the flag of settled rights follows the amount, set above 0 and
// cleared at 0; without a method of its own the button keeps the amount and sets the flag from it.
TEST_F(EconomicosTest, TheRightsAsAPercentageOfTheQuotaSetTheirFlagFromTheAmount)
{
    app.ajustes._cip = 1;
    app.ajustes._vis_porc = 5;
    const struct {
        int visados;
        Decimal cuota;
        Decimal derechos;
        bool liquidado;
    } casos[] = {{2, 1000, 50, true}, {2, 0, 0, false}, {1, 1000, 7, true}, {1, 0, 0, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.visados);
        app.ajustes._visados = caso.visados;
        app.db.execute(
            "UPDATE encargos SET cuota_i_p = ?, cuota_vis = ?, der_visado = ? WHERE codigo = '00001'",
            {caso.cuota, caso.visados == 1 ? caso.derechos : Decimal(7), !caso.liquidado});
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        pulsarCalculadora(*ficha, "CmdVisados");
        EXPECT_EQ(ficha->fila()[encargos.cuota_vis], caso.derechos);
        EXPECT_EQ(bool(ficha->fila()[encargos.der_visado]), caso.liquidado);
        ficha->close();
    }
}

// Choosing again, from the box's list, the currency the commission is in leaves its amounts as they are, but
// rounded to that currency's decimals.
TEST_F(EconomicosTest, ChoosingTheSameCurrencyAgainOnlyRoundsToItsDecimals)
{
    app.db.execute("INSERT INTO moneda (codigo, moneda, abreviado, cambio, \"decimal\") VALUES "
                   "(4, 'Unidad', 'UNO', 1, 0)");
    app.db.execute("UPDATE encargos SET moneda = 'UNO', honorarios = 10.50, primer_pag = 0.20, pem = 38000.49 "
                   "WHERE codigo = '00002'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
    pagina(*ficha, 3);
    auto* caja = qobject_cast<QComboBox*>(ficha->control(encargos.moneda)->widget());
    ASSERT_TRUE(caja);
    ASSERT_EQ(caja->currentText().trimmed(), "UNO");
    QApplication::setActiveWindow(ficha.get());
    caja->setFocus();
    QApplication::processEvents();
    pulsar(Qt::Key_F4);
    ASSERT_TRUE(caja->view()->isVisible());
    QTest::keyClick(caja->view(), Qt::Key_Return);
    QApplication::processEvents();
    const Record& e = ficha->fila();
    EXPECT_EQ(e[encargos.moneda], "UNO");
    EXPECT_EQ(e[encargos.honorarios], 11);
    EXPECT_EQ(e[encargos.primer_pag], 0);
    EXPECT_EQ(e[encargos.pem], 38000);
    EXPECT_EQ(mostrado(*ficha, encargos.honorarios), "11");
}

// Leaving the budget recomputes the budget in thousands in the commission's unit; with no currency the box
// takes the base currency and the change runs, ending on the fees calculator.
TEST_F(EconomicosTest, LeavingTheBudgetGivesItsThousandsAndABlankCurrencyTheBaseOne)
{
    const struct {
        const char* moneda;
        Decimal material;
        const char* guardada;
    } casos[] = {{"Euro", 1500, "Euro"}, {"PTA", 1.5_d, "PTA"}, {"", 1500, "Euro"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.moneda);
        app.db.set(encargos.moneda, QString(caso.moneda), where(encargos.codigo, "00002"));
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
        pagina(*ficha, 3);
        QApplication::setActiveWindow(ficha.get());
        ficha->control(encargos.pem)->widget()->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear("1500000");
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(ficha->fila()[encargos.pem], 1500000);
        EXPECT_EQ(ficha->fila()[encargos.material], caso.material);
        EXPECT_EQ(ficha->fila()[encargos.moneda].trimmed(), caso.guardada);
        if (QString(caso.moneda).isEmpty()) {
            EXPECT_EQ(enfocado(), "CmdHonorarios");
            EXPECT_EQ(
                qobject_cast<QComboBox*>(ficha->control(encargos.moneda)->widget())->currentText().trimmed(),
                "Euro");
        }
    }
}

// The first payment gives its percentage of the fees to two decimals, and 100 once it is not below the fees,
// also when there are no fees yet.
TEST_F(EconomicosTest, TheFirstPaymentsPercentageIsWorkedOutToTwoDecimals)
{
    const struct {
        int honorarios;
        const char* pago;
        Decimal porcentaje;
    } casos[] = {
        {3000, "1000", 33.33_d},
        {3000, "2000", 66.67_d},
        {0, "50", 100},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pago);
        app.db.execute(
            "UPDATE encargos SET honorarios = ?, primer_pag = 0, porc_p_pag = 0 WHERE codigo = '00001'",
            {caso.honorarios});
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        pagina(*ficha, 3);
        QApplication::setActiveWindow(ficha.get());
        ficha->control(encargos.primer_pag)->widget()->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(caso.pago);
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(ficha->fila()[encargos.porc_p_pag], caso.porcentaje);
    }
}

// The premium is asked with the surface and the volume apart, in premium mode with each member's own
// guarantee, and the members' list stays on the member the user stood on.
TEST_F(EconomicosTest, ThePremiumIsAskedWithTheVolumeAndTheGuaranteesAndTheMembersListKeepsItsRow)
{
    std::optional<pantallas::PeticionCalculadora> pedida;
    registro.registrar(pantallas::calSrc, [&pedida](Contexto& app, const pantallas::PeticionCalculadora& p) {
        pedida = p;
        return new Contesta(app, std::optional<ResultadoCalculadora>());
    });
    app.db.execute("UPDATE encargos SET obra_ofici = 1 WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    pagina(*ficha, 0);
    auto* rejilla = ficha->rejilla(FichaEncargo::Colegiados);
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                      rejilla->visualRect(rejilla->model()->index(1, 0)).center());
    ASSERT_EQ(ficha->lineas(FichaEncargo::Colegiados).current()[enc_apas.col_id], "00002");
    if (preguntaPrimaComplementaria(app.hoy()))
        guion.espera("la PRIMA COMPLEMENTARIA se ha", Respuesta::Si);
    pulsarCalculadora(*ficha, "CmdSRC");
    ASSERT_TRUE(pedida);
    EXPECT_EQ(pedida->superficie, 1800);
    EXPECT_EQ(pedida->volumen, 5400);
    EXPECT_FALSE(pedida->cuota);
    EXPECT_TRUE(pedida->garantia);
    EXPECT_EQ(pedida->caso, 2) << "an official work pays in full";
    EXPECT_EQ(pedida->participacion, 100);
    EXPECT_TRUE(pedida->ambito.trimmed().isEmpty());
    EXPECT_EQ(ficha->lineas(FichaEncargo::Colegiados).current()[enc_apas.col_id], "00002");
}

// Shown only, a commission in the detailed costs mode still hides its quota, and shows the quota of one that is
// not; no calculator button is offered in either.
TEST_F(EconomicosTest, AViewedCommissionHidesItsQuotaInTheDetailedCostsMode)
{
    app.ajustes._costemodo = 1;
    app.db.execute("UPDATE encargos SET vtarifac = '#' WHERE codigo = '00001'");
    app.db.execute("UPDATE encargos SET vtarifac = '' WHERE codigo = '00002'");
    for (const auto& [codigo, detallado] : {std::pair{"00001", true}, std::pair{"00002", false}}) {
        SCOPED_TRACE(codigo);
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Ver, codigo});
        ASSERT_TRUE(ficha);
        pagina(*ficha, 3);
        EXPECT_EQ(ficha->control(encargos.cuota_i_p)->widget()->isVisible(), !detallado);
        for (const char* nombre : {"CmdCuota", "CmdVisados", "cmdCostes", "CmdSRC", "CmdHonorarios"})
            EXPECT_FALSE(ficha->findChild<QToolButton*>(nombre)->isVisible()) << nombre;
    }
}

// The college's fixed visa fees are opened on the tariff last chosen, and give their amount in the card's
// currency: pesetas for a card in pesetas. Cancelling the table leaves the rights and their flag as they were.
TEST_F(EconomicosTest, AFixedVisaFeeIsTakenInTheCardsCurrencyFromTheTariffLastChosen)
{
    app.ajustes._visados = 5;
    app.ajustes._vis_do = 0;
    app.ajustes._vis_urg = 0;
    app.db.execute("UPDATE encargos SET colegio = 37, moneda = 'PTA', tarifa_der = 'VIP-07', t_interv = '11', "
                   "cuota_vis = 9, der_visado = 0 WHERE codigo = '00001'");
    std::optional<tarifas::SeleccionVisado> respuesta = tarifas::SeleccionVisado{"VIP-08", 10000, 60.10_d};
    std::vector<pantallas::PeticionReferencia> pedidas;
    registro.registrar(pantallas::tablaDV,
                       [&pedidas, &respuesta](Contexto& app, const pantallas::PeticionReferencia& p) {
                           pedidas.push_back(p);
                           return new Contesta(app, respuesta);
                       });
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    pulsarCalculadora(*ficha, "CmdVisados");
    ASSERT_EQ(pedidas.size(), 1u);
    EXPECT_EQ(pedidas[0].tarifa.trimmed(), "VIP-07");
    EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 10000);
    EXPECT_EQ(ficha->fila()[encargos.tarifa_der].trimmed(), "VIP-08");
    EXPECT_TRUE(ficha->fila()[encargos.der_visado]);
    EXPECT_EQ(mostrado(*ficha, encargos.cuota_vis), "10.000");

    respuesta.reset();
    pulsarCalculadora(*ficha, "CmdVisados");
    ASSERT_EQ(pedidas.size(), 2u);
    EXPECT_EQ(pedidas[1].tarifa.trimmed(), "VIP-08");
    EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 10000);
    EXPECT_EQ(ficha->fila()[encargos.tarifa_der].trimmed(), "VIP-08");
    EXPECT_TRUE(ficha->fila()[encargos.der_visado]);
}

// Through the college's visa tariffs, a commission without an intervention type is asked for the tariff it was
// given last; the site direction, for an intervention that begins with 14, adds the band's rights and its own
// amount to what the calculator gave, without a question.
TEST_F(EconomicosTest, TheVisaTariffsTakeTheStoredTariffAndTheSurchargesAddTheBand)
{
    app.ajustes._ncolegio = 37;
    app.ajustes._cip = 1;
    app.ajustes._visados = 4;
    app.ajustes._vis_urg = 0;
    app.ajustes._vis_moneda = "Euro";
    app.db.execute("DELETE FROM d_visado");
    app.db.execute("INSERT INTO d_visado (colegio, hastaptas, hastaeuro, importeptas, importeeuro) VALUES "
                   "(37, 100000, 600, 5000, 30), (37, 500000, 3000, 10000, 60)");
    std::vector<pantallas::PeticionCalculadora> pedidas;
    registro.registrar(pantallas::calCip, [&pedidas](Contexto& app, const pantallas::PeticionCalculadora& p) {
        pedidas.push_back(p);
        return new Contesta(app,
                            std::optional<ResultadoCalculadora>({55.50_d, "Euro", "T", "TIP-77", "Visado"}));
    });
    const struct {
        const char* interv;
        int sitio;
        const char* tarifa;
        Decimal derechos;
    } casos[] = {
        {"", 0, "TIP-99", 55.50_d},
        {"14", 30, "VIP-14", 145.50_d},
        {"141", 30, "VIP-141", 145.50_d},
        {"12", 30, "VIP-12", 115.50_d},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.interv);
        app.ajustes._vis_do = caso.sitio;
        app.db.execute("UPDATE encargos SET colegio = 37, sregistro = 0, moneda = 'Euro', cuota_i_p = 1000, "
                       "cuota_vis = 0, tarifa_der = 'TIP-99', t_interv = ? WHERE codigo = '00001'",
                       {QString(caso.interv)});
        pedidas.clear();
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        pulsarCalculadora(*ficha, "CmdVisados");
        EXPECT_TRUE(guion.mensajes.empty());
        ASSERT_EQ(pedidas.size(), 1u);
        EXPECT_EQ(pedidas[0].tarifa, caso.tarifa);
        EXPECT_EQ(ficha->fila()[encargos.cuota_vis], caso.derechos);
        EXPECT_EQ(ficha->fila()[encargos.tarifa_der].trimmed(), "TIP-77");
        ficha->close();
    }
}

// College 42 charges the quota: with none computed yet the card offers to compute it, and No leaves it at 0;
// rights above the quota leave no quota at all.
TEST_F(EconomicosTest, College42OffersTheQuotaWhenThereIsNoneAndRightsAboveItLeaveNone)
{
    colegio42();
    app.db.execute("UPDATE encargos SET colegio = 42, t_interv = '05', cuota_i_p = 0 WHERE codigo = '00001'");
    calculadoraCuota(500, 600);
    {
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        const QString pregunta = "El COAAT de Quelmar factura Cuota de Intervención Profesional [CIP]\n¿Desea "
                                 "realizar el cálculo de la CIP correspondiente a este encargo";
        guion.espera(pregunta, Respuesta::No);
        pulsarCalculadora(*ficha, "CmdVisados");
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().texto, pregunta);
        EXPECT_EQ(guion.mensajes.back().titulo, "derechos de visado y/o registro colegial");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
        EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
        EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 600);
        EXPECT_EQ(ficha->fila()[encargos.cuota_i_p], 0);
        ficha->close();
    }
    app.db.execute("UPDATE encargos SET cuota_i_p = 500, cuota_vis = 0 WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    pulsarCalculadora(*ficha, "CmdVisados");
    EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 600);
    EXPECT_EQ(ficha->fila()[encargos.cuota_i_p], 0);
}

// The site-direction amount of the settings is brought to the card's currency: euros into pesetas at 166.386 to
// whole pesetas, euros as they are whatever their capitals; in any other currency it counts nothing.
TEST_F(EconomicosTest, TheSiteDirectionAmountIsRestatedInTheCardsCurrency)
{
    app.ajustes._ncolegio = 37;
    app.ajustes._cip = 1;
    app.ajustes._visados = 3;
    app.ajustes._vis_urg = 0;
    app.ajustes._vis_do = 30;
    app.db.execute("DELETE FROM d_visado");
    app.db.execute("INSERT INTO d_visado (colegio, hastaptas, hastaeuro, importeptas, importeeuro) VALUES "
                   "(37, 500000, 3000, 10000, 60)");
    const struct {
        const char* monedaAjuste;
        const char* moneda;
        Decimal cuota;
        Decimal derechos;
    } casos[] = {
        {"EURO", "PTA", 400000, 14992},
        {" euro ", "Euro", 1000, 90},
        {"USD", "Euro", 1000, 60},
        {"PTA", "PTA", 400000, 10030},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.monedaAjuste);
        app.ajustes._vis_moneda = caso.monedaAjuste;
        app.db.execute("UPDATE encargos SET colegio = 37, moneda = ?, cuota_i_p = ?, cuota_vis = 0, "
                       "t_interv = '14' WHERE codigo = '00001'",
                       {QString(caso.moneda), caso.cuota});
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        pulsarCalculadora(*ficha, "CmdVisados");
        EXPECT_EQ(ficha->fila()[encargos.cuota_vis], caso.derechos);
        ficha->close();
    }
}

// A change of currency restates all seven amounts of the economic page, each shown with the new currency's
// decimals; a card opened in pesetas shows them without decimals from the start.
TEST_F(EconomicosTest, EverySevenAmountsAreRestatedAndShownInTheNewCurrency)
{
    app.db.execute(
        "UPDATE encargos SET moneda = 'Euro', desplazam = 30.05, cuota_i_p = 500, cuota_vis = 80.10, "
        "cuota_src = 120.99, t_interv = '31', promotor = '1' WHERE codigo = '00001'");
    {
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        pagina(*ficha, 3);
        EXPECT_EQ(mostrado(*ficha, encargos.desplazam), "30,05");
        cambiarMoneda(*ficha, Qt::Key_Down);
        const Record& e = ficha->fila();
        ASSERT_EQ(e[encargos.moneda], "PTA");
        const struct {
            const Number* campo;
            Decimal valor;
            const char* texto;
        } importes[] = {{&encargos.desplazam, 5000, "5.000"},
                        {&encargos.cuota_i_p, 83193, "83.193"},
                        {&encargos.cuota_vis, 13328, "13.328"},
                        {&encargos.cuota_src, 20131, "20.131"},
                        {&encargos.primer_pag, 815308, "815.308"}};
        for (const auto& importe : importes) {
            SCOPED_TRACE(importe.campo->name().toStdString());
            EXPECT_EQ(e[*importe.campo], importe.valor);
            EXPECT_EQ(mostrado(*ficha, *importe.campo), importe.texto);
        }
        clic(ficha->boton("Cmdaceptar1"));
        ASSERT_TRUE(guion.cumplido());
    }
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    pagina(*ficha, 3);
    EXPECT_EQ(mostrado(*ficha, encargos.desplazam), "5.000");
    EXPECT_EQ(mostrado(*ficha, encargos.cuota_vis), "13.328");
    EXPECT_EQ(mostrado(*ficha, encargos.pem), "207.982.502");
}

// The bands are those of the member's own college, whichever college the commission names.
TEST_F(EconomicosTest, TheBandsAreThoseOfTheMembersCollege)
{
    app.ajustes._ncolegio = 37;
    app.ajustes._cip = 1;
    app.ajustes._visados = 3;
    app.ajustes._vis_urg = 0;
    app.ajustes._vis_do = 0;
    app.db.execute("DELETE FROM d_visado");
    app.db.execute("INSERT INTO d_visado (colegio, hastaptas, hastaeuro, importeptas, importeeuro) VALUES "
                   "(37, 500000, 3000, 10000, 60), (40, 500000, 3000, 10000, 45)");
    app.db.execute("UPDATE encargos SET colegio = 40, moneda = 'Euro', cuota_i_p = 1000, cuota_vis = 0 "
                   "WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    pulsarCalculadora(*ficha, "CmdVisados");
    EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 60);
}

// Rights from the visa tariffs in pesetas on a card in euros restate the commission in pesetas first; the
// rights are stored as the calculator gave them.
TEST_F(EconomicosTest, VisaRightsInPesetasRestateTheCommissionAndAreStoredAsGiven)
{
    app.ajustes._cip = 1;
    app.ajustes._visados = 4;
    app.ajustes._vis_urg = 0;
    app.ajustes._vis_do = 0;
    app.db.execute("UPDATE encargos SET colegio = 37, moneda = 'Euro', cuota_vis = 10, t_interv = '11' "
                   "WHERE codigo = '00001'");
    registro.registrar(pantallas::calCip, [](Contexto& app, const pantallas::PeticionCalculadora&) {
        return new Contesta(app, std::optional<ResultadoCalculadora>({8000, "PTA", "T", "VIP-11", "Visado"}));
    });
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    pulsarCalculadora(*ficha, "CmdVisados");
    const Record& e = ficha->fila();
    EXPECT_EQ(e[encargos.moneda], "PTA");
    EXPECT_EQ(e[encargos.cuota_vis], 8000);
    EXPECT_EQ(e[encargos.honorarios], 4076540);
    EXPECT_EQ(e[encargos.material], 208);
    EXPECT_TRUE(e[encargos.der_visado]);
    EXPECT_EQ(mostrado(*ficha, encargos.cuota_vis), "8.000");
}

// Halves are rounded away from zero: half a rate turns 10,25 into 5,13 and 0,01 into 0,01.
TEST_F(EconomicosTest, AConversionRoundsHalfCentsAwayFromZero)
{
    app.db.execute("INSERT INTO moneda (codigo, moneda, abreviado, cambio, \"decimal\") VALUES "
                   "(3, 'Unidad', 'UNO', 1, 2), (4, 'Doble', 'DOS', 2, 2)");
    app.db.execute("UPDATE encargos SET moneda = 'UNO', honorarios = 10.25, primer_pag = 0.01, pem = 2469300 "
                   "WHERE codigo = '00002'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
    pagina(*ficha, 3);
    cambiarMoneda(*ficha, Qt::Key_Down);
    const Record& e = ficha->fila();
    ASSERT_EQ(e[encargos.moneda], "DOS");
    EXPECT_EQ(e[encargos.honorarios], 5.13_d);
    EXPECT_EQ(e[encargos.primer_pag], 0.01_d);
    EXPECT_EQ(e[encargos.pem], 1234650);
    EXPECT_EQ(e[encargos.material], 1.2_d);
    EXPECT_EQ(mostrado(*ficha, encargos.honorarios), "5,13");
}

// The budget in thousands is rounded to a tenth, halves away from zero: thousands of euros, millions of
// pesetas.
TEST_F(EconomicosTest, TheBudgetInThousandsRoundsHalvesAwayFromZero)
{
    const struct {
        const char* moneda;
        const char* pem;
        Decimal material;
    } casos[] = {{"Euro", "1234650", 1234.7_d},
                 {"Euro", "1234567.89", 1234.6_d},
                 {"PTA", "12250000", 12.3_d},
                 {"PTA", "12345678", 12.3_d}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pem);
        app.db.set(encargos.moneda, QString(caso.moneda), where(encargos.codigo, "00002"));
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
        pagina(*ficha, 3);
        QApplication::setActiveWindow(ficha.get());
        ficha->control(encargos.pem)->widget()->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(caso.pem);
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(ficha->fila()[encargos.material], caso.material);
        ficha->close();
    }
}

// College 42 without a quota yet: Yes computes it on the intervention's tariff, and the rights just found come
// off it. A cancelled visa calculation asks nothing and changes nothing.
TEST_F(EconomicosTest, College42ComputesTheMissingQuotaOnYesLessTheRightsJustFound)
{
    colegio42();
    app.db.execute("UPDATE encargos SET colegio = 42, t_interv = '05', cuota_i_p = 0, cuota_vis = 0, "
                   "vtarifac = '', tarifa_cip = '' WHERE codigo = '00001'");
    calculadoraCuota(500, 80);
    {
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        guion.espera("¿Desea realizar el cálculo de la CIP correspondiente a este encargo", Respuesta::Si);
        pulsarCalculadora(*ficha, "CmdVisados");
        ASSERT_TRUE(guion.cumplido());
        ASSERT_EQ(pedidas.size(), 2u);
        EXPECT_EQ(pedidas[0].ambito, "T");
        EXPECT_EQ(pedidas[1].tarifa, "TIP-05");
        EXPECT_EQ(pedidas[1].ambito, "C");
        EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 80);
        EXPECT_EQ(ficha->fila()[encargos.cuota_i_p], 420);
        ficha->close();
    }

    registro.registrar(pantallas::calCip, [](Contexto& app, const pantallas::PeticionCalculadora&) {
        return new Contesta(app, std::optional<ResultadoCalculadora>());
    });
    guion.mensajes.clear();
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    pulsarCalculadora(*ficha, "CmdVisados");
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 0);
    EXPECT_EQ(ficha->fila()[encargos.cuota_i_p], 0);
    EXPECT_FALSE(ficha->fila()[encargos.der_visado]);
}

// The urgency is the band's rights capped at its maximum, restated from pesetas to the cent; with no band there
// is no urgency either. A percentage of the quota is kept to the cent.
TEST_F(EconomicosTest, TheUrgencyIsCappedFromPesetasAndAPercentageKeepsTheCent)
{
    app.ajustes._ncolegio = 37;
    app.ajustes._cip = 1;
    app.ajustes._visados = 3;
    app.ajustes._vis_do = 0;
    app.ajustes._vis_moneda = "PTA";
    app.ajustes._vis_urg = 5000;
    app.db.execute("DELETE FROM d_visado");
    app.db.execute("INSERT INTO d_visado (colegio, hastaptas, hastaeuro, importeptas, importeeuro) VALUES "
                   "(37, 500000, 3000, 10000, 60)");
    for (const auto& [cuota, derechos] : {std::pair{Decimal(1000), 90.05_d}, {3000.01_d, Decimal(0)}}) {
        SCOPED_TRACE(cuota.toString().toStdString());
        app.db.execute("UPDATE encargos SET colegio = 37, cuota_i_p = ?, cuota_vis = 7, der_visado = 1, "
                       "moneda = 'Euro', visado_urg = 0 WHERE codigo = '00001'",
                       {cuota});
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        pagina(*ficha, 3);
        auto* urgente = qobject_cast<QAbstractButton*>(ficha->control(encargos.visado_urg)->widget());
        ASSERT_TRUE(urgente);
        clic(urgente);
        EXPECT_EQ(ficha->fila()[encargos.cuota_vis], derechos);
        EXPECT_EQ(ficha->fila()[encargos.der_visado], derechos > 0);
        ficha->close();
    }

    app.ajustes._visados = 2;
    app.ajustes._vis_porc = 7.5_d;
    app.db.execute("UPDATE encargos SET cuota_i_p = 333.33 WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    pulsarCalculadora(*ficha, "CmdVisados");
    EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 25);
    EXPECT_EQ(mostrado(*ficha, encargos.cuota_vis), "25,00");
}

// College 6's fixed fees are opened on its compulsory visa's root; with a site-direction amount set, the band's
// rights are added to the fee even for an intervention that is not a direction.
TEST_F(EconomicosTest, College6sFixedFeeTakesItsRootAndTheBandIsAddedToIt)
{
    app.ajustes._ncolegio = 6;
    app.ajustes._cip = 1;
    app.ajustes._visados = 5;
    app.ajustes._vis_urg = 0;
    app.ajustes._vis_do = 30;
    app.ajustes._vis_moneda = "Euro";
    app.db.execute("DELETE FROM d_visado");
    app.db.execute("INSERT INTO d_visado (colegio, hastaptas, hastaeuro, importeptas, importeeuro) VALUES "
                   "(6, 500000, 3000, 7500, 45)");
    app.db.execute("UPDATE encargos SET colegio = 6, sregistro = 0, clase_vis = 2, t_interv = '11', "
                   "tarifa_der = '', moneda = 'Euro', cuota_i_p = 1000, cuota_vis = 0 WHERE codigo = '00001'");
    std::optional<pantallas::PeticionReferencia> pedida;
    registro.registrar(pantallas::tablaDV, [&pedida](Contexto& app, const pantallas::PeticionReferencia& p) {
        pedida = p;
        return new Contesta(app, std::optional<tarifas::SeleccionVisado>({"VIO-11", 10000, 60.10_d}));
    });
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    pulsarCalculadora(*ficha, "CmdVisados");
    ASSERT_TRUE(pedida);
    EXPECT_EQ(pedida->tarifa.trimmed(), "VIO-11");
    EXPECT_EQ(pedida->colegio, 6);
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 105.10_d);
    EXPECT_EQ(ficha->fila()[encargos.tarifa_der].trimmed(), "VIO-11");
}

// The card writes its amounts with the separators of the settings, also the other way round from the usual.
TEST_F(EconomicosTest, TheAmountsAreWrittenWithTheSeparatorsOfTheSettings)
{
    app.ajustes._separadormiles = ",";
    app.ajustes._separadordec = ".";
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    pagina(*ficha, 3);
    EXPECT_EQ(mostrado(*ficha, encargos.honorarios), "24,500.50");
    EXPECT_EQ(mostrado(*ficha, encargos.pem), "1,250,000.00");
    pagina(*ficha, 2);
    EXPECT_EQ(mostrado(*ficha, encargos.material), "1,250.0");
    EXPECT_EQ(mostrado(*ficha, encargos.volumen), "5,400");
}

// A quota on the theoretical fees sets the visa rights as its share: quota × visa percentage / fee percentage,
// the fee percentage counting as 1 when it is 0.
TEST_F(EconomicosTest, AQuotaOnTheFeesSetsTheRightsByTheTwoPercentages)
{
    app.ajustes._cip = 2;
    app.ajustes._visados = 2;
    app.ajustes._vis_porc = 5;
    std::vector<pantallas::PeticionCalculadora> pedidas;
    registro.registrar(pantallas::calHono, [&pedidas](Contexto& app, const pantallas::PeticionCalculadora& p) {
        pedidas.push_back(p);
        return new Contesta(app, std::optional<ResultadoCalculadora>({4000, "Euro", "C", "H-9", "Cuota"}));
    });
    app.db.execute("UPDATE encargos SET cuota_i_p = 0, cuota_vis = 7 WHERE codigo = '00001'");
    for (const auto& [porcentaje, derechos] :
         {std::pair{Decimal(40), Decimal(500)}, {Decimal(0), Decimal(20000)}}) {
        SCOPED_TRACE(porcentaje.toString().toStdString());
        app.ajustes._porc_hon = porcentaje;
        pedidas.clear();
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        pulsarCalculadora(*ficha, "CmdCuota");
        ASSERT_EQ(pedidas.size(), 1u);
        EXPECT_EQ(ficha->fila()[encargos.cuota_i_p], 4000);
        EXPECT_EQ(ficha->fila()[encargos.tarifa_cip].trimmed(), "H-9");
        EXPECT_EQ(ficha->fila()[encargos.vtarifac], "C");
        EXPECT_EQ(ficha->fila()[encargos.cuota_vis], derechos);
        ficha->close();
    }
}

// An amount in a currency the currency table lacks is not taken: the fees and the quota stay, and so does the
// card's currency, while the tariff and its version are kept all the same.
TEST_F(EconomicosTest, AnAmountInAnUnknownCurrencyIsNotTakenButItsTariffIs)
{
    app.ajustes._cip = 1;
    registro.registrar(pantallas::calHono, [](Contexto& app, const pantallas::PeticionCalculadora&) {
        return new Contesta(app, std::optional<ResultadoCalculadora>({999, "USD", "B", "H-7", "Honorarios"}));
    });
    registro.registrar(pantallas::calCip, [](Contexto& app, const pantallas::PeticionCalculadora&) {
        return new Contesta(app, std::optional<ResultadoCalculadora>({888, "USD", "D", "C-7", "Cuota"}));
    });
    app.db.execute("UPDATE encargos SET cuota_i_p = 12, tarifa_hon = '', tarifa_cip = '', vtarifah = '', "
                   "vtarifac = '' WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    pulsarCalculadora(*ficha, "CmdHonorarios");
    pulsarCalculadora(*ficha, "CmdCuota");
    const Record& e = ficha->fila();
    EXPECT_EQ(e[encargos.moneda], "Euro");
    EXPECT_EQ(e[encargos.honorarios], 24500.50_d);
    EXPECT_EQ(e[encargos.cuota_i_p], 12);
    EXPECT_EQ(e[encargos.tarifa_hon].trimmed(), "H-7");
    EXPECT_EQ(e[encargos.vtarifah], "B");
    EXPECT_EQ(e[encargos.tarifa_cip].trimmed(), "C-7");
    EXPECT_EQ(e[encargos.vtarifac], "D");
}

// A commission without a college is no other college's: its quota and fees are computed without a word.
TEST_F(EconomicosTest, ACommissionWithoutACollegeIsComputedWithoutAWord)
{
    app.ajustes._ncolegio = 37;
    app.ajustes._cip = 1;
    std::vector<std::string> abiertas;
    for (const pantallas::Calculadora* calculadora : {&pantallas::calCip, &pantallas::calHono})
        registro.registrar(*calculadora,
                           [&abiertas, calculadora](Contexto& app, const pantallas::PeticionCalculadora&) {
                               abiertas.emplace_back(calculadora->nombre);
                               return new Contesta(app, std::optional<ResultadoCalculadora>());
                           });
    app.db.execute("UPDATE encargos SET colegio = 0 WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    pulsarCalculadora(*ficha, "CmdCuota");
    pulsarCalculadora(*ficha, "CmdHonorarios");
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.back().texto.toStdString();
    EXPECT_EQ(abiertas, std::vector<std::string>({"cal_cip_2003", "cal_hono_2003"}));
}

// The costs form is asked for the quota's rows while the quota has a method and for the processing rows while
// the rights do; costs in pesetas on a card in euros are restated to the cent.
TEST_F(EconomicosTest, TheCostTypesFollowTheMethodsAndPesetasAreRestatedInEuros)
{
    app.ajustes._costemodo = 1;
    std::optional<honorarios::ParametrosCostes> dados;
    registro.registrar(pantallas::formCostes, [&dados](Contexto& app, const honorarios::ParametrosCostes& p) {
        dados = p;
        return new Contesta(app, std::optional<honorarios::TotalesCostes>({49916, "PTA", 19966, 0, 29950}));
    });
    app.db.execute(
        "UPDATE encargos SET vtarifac = '#', moneda = 'Euro', visado_urg = 1, clase_vis = 3, "
        "t_interv = '14', t_interv2 = '', tipo_obra = '21', destino = '13', obra_ofici = 1, cuota_vis = 0, "
        "cuota_i_p = 0, "
        "der_visado = 1 WHERE codigo = '00001'");
    const struct {
        int cip;
        int visados;
        const char* tipos;
    } casos[] = {{1, 2, "CT"}, {4, 5, "CT"}, {1, 1, "C"}, {5, 3, "T"}, {5, 1, ""}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tipos);
        app.ajustes._cip = caso.cip;
        app.ajustes._visados = caso.visados;
        dados.reset();
        auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        pulsarCalculadora(*ficha, "cmdCostes");
        ASSERT_TRUE(dados);
        EXPECT_EQ(dados->tiposCoste, caso.tipos);
        EXPECT_TRUE(dados->urgente);
        EXPECT_EQ(dados->claseVisado, 3);
        EXPECT_TRUE(dados->tarifa.isEmpty());
        EXPECT_EQ(dados->moneda.trimmed(), "Euro");
        EXPECT_EQ(dados->porcentaje, 100);
        EXPECT_EQ(dados->tipoObra, "21");
        EXPECT_EQ(dados->destino, "13");
        EXPECT_TRUE(dados->oficial);
        EXPECT_EQ(dados->tiposIntervencion, QStringList({"14"}));
        const Record& e = ficha->fila();
        EXPECT_EQ(e[encargos.moneda], "Euro");
        EXPECT_EQ(e[encargos.cuota_vis], 300);
        EXPECT_EQ(e[encargos.cuota_i_p], 120);
        EXPECT_FALSE(e[encargos.der_visado]) << "no processing rows";
        EXPECT_TRUE(e[encargos.cip]);
        ficha->close();
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The college's fixed visa fees as the user picks one: the table opens over the card, holding the rows of the
// commission's college only, standing on the tariff the commission had, with nothing to add or delete; the row
// picked gives the card its tariff and its euros.
TEST_F(EconomicosTest, TheFixedVisaFeesOpenOnTheCommissionsCollegeAndGiveThePickedRow)
{
    app.ajustes._visados = 5;
    app.ajustes._vis_do = 0;
    app.ajustes._vis_urg = 0;
    app.db.execute("DELETE FROM dtvisado");
    app.db.execute(
        "INSERT INTO dtvisado (colegio, tarifa, denominacion, importeptas, importeeuro) VALUES "
        "(37, 'VIP-07', 'EJEMPLO Siete', 5000, 30.05), (37, 'VIP-08', 'EJEMPLO Ocho', 10000, 60.10), "
        "(5, 'VIP-07', 'EJEMPLO Otro colegio', 9999, 99.99)");
    app.db.execute("UPDATE encargos SET colegio = 37, moneda = 'Euro', tarifa_der = 'VIP-07', t_interv = '11', "
                   "cuota_vis = 9, der_visado = 0 WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    bool abierta = false;
    alAbrirse([&](QWidget& tabla) {
        abierta = true;
        EXPECT_TRUE(tabla.isModal());
        auto* rejilla = tabla.findChild<QTableView*>();
        ASSERT_TRUE(rejilla);
        ASSERT_EQ(rejilla->model()->rowCount(), 2);
        EXPECT_EQ(rejilla->currentIndex().row(), 0);
        EXPECT_EQ(rejilla->model()->index(0, 0).data().toString().trimmed(), "VIP-07");
        for (const char* boton : {"CmdNuevo", "CmdBorrar"}) {
            auto* oculto = tabla.findChild<QPushButton*>(boton);
            EXPECT_FALSE(oculto && oculto->isVisible()) << boton;
        }
        clicCelda(rejilla, 1, 1);
        clic(tabla.findChild<QPushButton*>("Cmdaceptar"));
    });
    pulsarCalculadora(*ficha, "CmdVisados");
    ASSERT_TRUE(abierta);
    EXPECT_EQ(ficha->fila()[encargos.cuota_vis], 60.10_d);
    EXPECT_EQ(ficha->fila()[encargos.tarifa_der].trimmed(), "VIP-08");
    EXPECT_TRUE(ficha->fila()[encargos.der_visado]);
}

} // namespace
} // namespace tavorix::test
