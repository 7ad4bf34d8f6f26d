#include "prgs/facturas/monedas.h"

#include "platform/os/paths.h"

#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/facturas/bic.h"
#include "prgs/settings/archivo_ajustes.h"

#include "support/practica/practica.h"
#include <QFile>

namespace tavorix::test {
namespace {

std::vector<Divisa> conPesetaDeBase()
{
    return {{.codigo = 1,
             .abreviado = "PTA",
             .cambio = 1,
             .decimales = 0,
             .plural = "Pesetas",
             .base = true,
             .fijo = true},
            {.codigo = 2,
             .abreviado = "Euro",
             .cambio = 166.386_d,
             .plural = " Euros ",
             .sepmiles = ".",
             .sepdecimal = ",",
             .fijo = true},
            {.codigo = 3, .abreviado = "USD", .cambio = 150}};
}

TEST(Monedas, ChangingTheBaseKeepsEveryConversion)
{
    const auto antes = conPesetaDeBase();
    const Ajustes ajustes;
    const auto cambio = cambioDeBase(antes, 1, ajustes);
    ASSERT_TRUE(succeeds(cambio));
    EXPECT_EQ(cambio->monedas[1].cambio, 1);
    EXPECT_EQ(cambio->monedas[0].cambio, 0.0060101210_d);
    EXPECT_TRUE(cambio->monedas[1].base);
    EXPECT_FALSE(cambio->monedas[0].base);
    EXPECT_EQ(cambio->ajustes._monedatxt, "Euro");
    EXPECT_EQ(cambio->ajustes._monedaplr, "Euros");
    EXPECT_EQ(convertir(antes, 1000, "PTA", "Euro"), convertir(cambio->monedas, 1000, "PTA", "Euro"));
    EXPECT_EQ(convertir(antes, 1000, "PTA", "euro "), 6.01_d);

    EXPECT_EQ(cambioDeBase(antes, 2, ajustes).error().message,
              "La aplicación solo admite como moneda base\nla PESETA o el EURO");
    // A base of rate 0 moves the flag and leaves the rates.
    auto cero = antes;
    cero[1].cambio = 0;
    EXPECT_EQ(cambioDeBase(cero, 1, ajustes)->monedas[2].cambio, 150);

    const auto euro = cambioAlEuro(cambio->monedas, ajustes);
    ASSERT_TRUE(euro);
    EXPECT_EQ(euro->monedas[0].cambio, 0.0060101210_d);
    EXPECT_FALSE(cambioAlEuro({antes[0], antes[2]}, ajustes));
}

using MonedasEnUso = ConPractica;

TEST_F(MonedasEnUso, ACurrencyThatDocumentsUseIsNeitherDeletedNorRenamed)
{
    const auto monedas = conPesetaDeBase();
    EXPECT_EQ(impideBorrarMoneda(app.db, monedas[0]), "Moneda imposible de eliminar");
    EXPECT_FALSE(impideBorrarMoneda(app.db, monedas[2]));
    EXPECT_FALSE(impideCambiarAbreviado(app.db, monedas[2], "US$"));

    Record linea = app.db.newRecord(facturad);
    linea.set(facturad.moneda, "USD");
    app.db.insert(facturad, linea);
    EXPECT_TRUE(impideBorrarMoneda(app.db, monedas[2]));
    EXPECT_TRUE(impideCambiarAbreviado(app.db, monedas[2], "US$"));
    EXPECT_FALSE(impideCambiarAbreviado(app.db, monedas[2], "USD"));
}

TEST_F(MonedasEnUso, TheChangeOfBaseIsStoredAllOrNothing)
{
    const auto cambio = *cambioDeBase(conPesetaDeBase(), 1, app.ajustes);
    std::vector<QString> escritos; // the currency of each settings file written
    const auto escribirFilas = [&](const std::vector<Divisa>& filas) {
        for (const Divisa& m : filas) {
            Record r = app.db.newRecord(dec);
            r.set(dec.cod_expte, m.abreviado);
            r.set(dec.texto, m.cambio.toString());
            app.db.insert(dec, r);
        }
    };
    app.ajustes._monedatxt = "PTA";

    const Status sinAjustes =
        aplicarCambioDeBase(app.db, cambio, app.ajustes, escribirFilas, [&](const Ajustes& a) {
            escritos.push_back(a._monedatxt);
            return Status(Error{"disco lleno"});
        });
    EXPECT_FALSE(sinAjustes);
    EXPECT_EQ(app.db.count(dec), 0);
    EXPECT_EQ(app.ajustes._monedatxt, "PTA");

    escritos.clear();
    const Status sinFilas = aplicarCambioDeBase(
        app.db, cambio, app.ajustes, [&](const std::vector<Divisa>&) { throw Failure("avería"); },
        [&](const Ajustes& a) {
            escritos.push_back(a._monedatxt);
            return Status();
        });
    EXPECT_FALSE(sinFilas);
    EXPECT_TRUE(escritos.empty());

    EXPECT_TRUE(succeeds(aplicarCambioDeBase(app.db, cambio, app.ajustes, escribirFilas, [&](const Ajustes& a) {
        escritos.push_back(a._monedatxt);
        return Status();
    })));
    EXPECT_EQ(app.db.count(dec), 3);
    EXPECT_EQ(app.ajustes._monedatxt, "Euro");
    EXPECT_EQ(escritos, std::vector<QString>{"Euro"});
}

TEST_F(MonedasEnUso, TheChangeOfBaseReachesTheTableAndTheSettingsFile)
{
    for (const auto& [abreviado, cambio, decimales] :
         {std::tuple{"Euro", 1_d, 2}, {"PTA", 0.0060101210_d, 0}, {"USD", 0.9_d, 2}}) {
        Record r = app.db.newRecord(moneda);
        r.set(moneda.abreviado, abreviado);
        r.set(moneda.cambio, cambio);
        r.set(moneda.decimal, decimales);
        r.set(moneda.fijo, QString(abreviado) != "USD");
        r.set(moneda.base, QString(abreviado) == "Euro");
        app.db.insert(moneda, r);
    }
    const auto monedas = leerMonedas(app.db);
    ASSERT_EQ(monedas.size(), 3u);
    const int pta = static_cast<int>(buscarMoneda(monedas, "pta") - monedas.data());
    const auto cambio = *cambioDeBase(monedas, pta, app.ajustes);

    estropear(app, moneda);
    EXPECT_FALSE(guardarCambioDeBase(app, cambio));
    EXPECT_EQ(app.ajustes._monedatxt, "Euro");
    EXPECT_FALSE(QFile::exists(app.carpetas.ruta(ajustes::archivoAjustes)));
    reparar(app, moneda);

    ASSERT_TRUE(succeeds(guardarCambioDeBase(app, cambio)));
    EXPECT_EQ(app.ajustes._monedatxt, "PTA");
    EXPECT_EQ(app.ajustes._monedadec, 0);
    EXPECT_THAT(QString::fromUtf8(*os::readFile(app.carpetas.ruta(ajustes::archivoAjustes))), Contiene("PTA"));
    const auto despues = leerMonedas(app.db);
    EXPECT_EQ(buscarMoneda(despues, "PTA")->cambio, 1);
    EXPECT_TRUE(buscarMoneda(despues, "PTA")->base);
    EXPECT_FALSE(buscarMoneda(despues, "Euro")->base);
    EXPECT_EQ(buscarMoneda(despues, "Euro")->cambio, 166.3860012136_d);
    EXPECT_EQ(convertir(despues, 1000, "PTA", "Euro"), convertir(monedas, 1000, "PTA", "Euro"));

    // And back to the euro, as the start-up offers while the base is another currency.
    EXPECT_TRUE(ofrecerEuro(app.ajustes, app.hoy()));
    EXPECT_FALSE(ofrecerEuro(app.ajustes, Date(2001, 12, 31)));
    guion.espera("La moneda base de trabajo es el EURO");
    EXPECT_TRUE(cambiarAlEuro(app));
    EXPECT_FALSE(ofrecerEuro(app.ajustes, app.hoy()));
    // Any base whose name begins with the euro's is the euro.
    for (const auto& [base, ofrece] : std::vector<std::pair<QString, bool>>{
             {" euros ", false}, {"EURO", false}, {"PTA", true}, {"", true}}) {
        Ajustes otra = app.ajustes;
        otra._monedatxt = base;
        EXPECT_EQ(ofrecerEuro(otra, app.hoy()), ofrece) << base.toStdString();
    }
    EXPECT_EQ(buscarMoneda(leerMonedas(app.db), "PTA")->cambio, 0.0060101210_d);
    app.db.remove(moneda, Filter());
    EXPECT_FALSE(cambiarAlEuro(app));
}

TEST(Monedas, PesetaAndEuroConverter)
{
    const std::vector<std::pair<Decimal, Decimal>> casos{{1000, 6.01_d}, {100, 0.60_d}};
    for (const auto& [pesetas, euros] : casos) {
        EXPECT_EQ(pesetasAEuros(pesetas), euros);
        EXPECT_EQ(eurosAPesetas(euros), pesetas);
    }
    EXPECT_EQ(eurosAPesetas(1), 166);
    EXPECT_EQ(eurosAPesetas(10), 1664);
}

TEST(Bic, LooksUpTheEntityCode)
{
    EXPECT_EQ(genBic("0049"), "BSCHESMMXXX");
    EXPECT_EQ(genBic(49), "BSCHESMMXXX");
    EXPECT_EQ(genBic("2080"), "CAGLESMMVIG");
    EXPECT_EQ(genBic("3058"), "CCRIES2AXXX");
    EXPECT_EQ(genBic("3029"), "CCRIES2A029");
    EXPECT_EQ(genBic("0003"), "BDEPESM1XXX");
    EXPECT_EQ(genBic("9000"), "ESPBESMMXXX");

    Guion guion;
    guion.espera("Código BIC no encontrado o desconocido");
    EXPECT_EQ(genBic("9999", &guion), QString(11, ' '));
    guion.espera("Código de entidad incorrecto").espera("Código de entidad incorrecto");
    EXPECT_EQ(genBic("049", &guion), QString(11, ' '));
    EXPECT_EQ(genBic("00049", &guion), QString(11, ' '));
    EXPECT_EQ(genBic("049 "), QString(11, ' '));
    guion.espera("Se desconoce el código de entidad");
    EXPECT_EQ(genBic("", &guion), "");
    EXPECT_EQ(genBic(0), "");
}

// Every entity of the table gives its own BIC, a code above the last or between two gives blanks; each
// message comes as a question, under its title.
TEST(Bic, EveryEntityGivesItsOwnCode)
{
    const std::pair<const char*, const char*> entidades[] = {
        {"0003", "BDEPESM1XXX"}, {"0011", "ALLFESMMXXX"}, {"0019", "DEUTESBBXXX"}, {"0021", "BCNDESM1XXX"},
        {"0030", "ESPCESMMXXX"}, {"0031", "ETCHES2GXXX"}, {"0036", "SABNESMMXXX"}, {"0046", "GALEES2GXXX"},
        {"0049", "BSCHESMMXXX"}, {"0057", "BVADESMMXXX"}, {"0058", "BNPAESMMXXX"}, {"0059", "MADRESMMXXX"},
        {"0061", "BMARES2MXXX"}, {"0065", "BARCESMMXXX"}, {"0072", "PSTRESMMXXX"}, {"0073", "OPENESMMXXX"},
        {"0075", "POPUESMMXXX"}, {"0078", "BAPUES22XXX"}, {"0081", "BSABESBBXXX"}, {"0083", "RENBESMMXXX"},
        {"0086", "NORTESMMXXX"}, {"0093", "VALEESVVXXX"}, {"0094", "BVALESMMXXX"}, {"0099", "AHCRESVVXXX"},
        {"0106", "LOYDESMMXXX"}, {"0107", "BNLIESM1XXX"}, {"0108", "SOGEESMMXXX"}, {"0113", "INBBESM1XXX"},
        {"0121", "OCBAESM1XXX"}, {"0122", "CITIES2XXXX"}, {"0125", "BAOFESM1XXX"}, {"0128", "BKBKESMMXXX"},
        {"0129", "INALESM1XXX"}, {"0130", "CGDIESMMXXX"}, {"0131", "BESMESMMXXX"}, {"0132", "PRNEESM1XXX"},
        {"0133", "MIKBESB1XXX"}, {"0136", "AREBESMMXXX"}, {"0138", "BKOAES22XXX"}, {"0144", "PARBESMXXXX"},
        {"0145", "DEUTESM1XXX"}, {"0149", "BNPAESMSXXX"}, {"0151", "CHASESM3XXX"}, {"0152", "BPLCESMMXXX"},
        {"0154", "BSUIESMMXXX"}, {"0155", "BRASESMMXXX"}, {"0156", "ABNAESMMXXX"}, {"0159", "COBAESMXXXX"},
        {"0160", "BOTKESMXXXX"}, {"0161", "BKTRESM1XXX"}, {"0162", "MIDLESMMXXX"}, {"0167", "GEBAESMMXXX"},
        {"0168", "BBRUESMXXXX"}, {"0169", "NACNESMMXXX"}, {"0182", "BBVAESMMXXX"}, {"0184", "BEDFESM1XXX"},
        {"0186", "BFIVESBBXXX"}, {"0188", "ALCLESMMXXX"}, {"0190", "BBPIESMMXXX"}, {"0196", "WELAESMMXXX"},
        {"0198", "BCOEESMMXXX"}, {"0200", "PRVBESB1XXX"}, {"0205", "DECRESM1XXX"}, {"0211", "PROAESMMXXX"},
        {"0216", "POHIESMMXXX"}, {"0217", "HLFXESMMXXX"}, {"0218", "FCEFESM1XXX"}, {"0219", "BMCEESMMXXX"},
        {"0220", "FIOFESM1XXX"}, {"0223", "GEECESB1XXX"}, {"0224", "SCFBESMMXXX"}, {"0225", "FIEIESM1XXX"},
        {"0226", "UBSWESMMXXX"}, {"0227", "UNOEESM1XXX"}, {"0228", "IXIUESM1XXX"}, {"0229", "POPLESMMXXX"},
        {"0231", "DSBLESMMXXX"}, {"0232", "INVLESMMXXX"}, {"0233", "POPIESMMXXX"}, {"0234", "CCOCESMMXXX"},
        {"0235", "PIESESM1XXX"}, {"0236", "LOYIESMMXXX"}, {"0237", "CSURES2CXXX"}, {"0486", "TRESES2BXXX"},
        {"0487", "GBMNESMMXXX"}, {"0488", "BFASESMMXXX"}, {"1000", "ICROESMMXXX"}, {"1113", "BSUDESM1XXX"},
        {"1116", "SCSIESM1XXX"}, {"1127", "SCBLESM1XXX"}, {"1156", "IRVTESM1XXX"}, {"1164", "ESBFESM1XXX"},
        {"1168", "BNACESM1XXX"}, {"1173", "COURESB1XXX"}, {"1182", "HYVEESM1XXX"}, {"1191", "HANDES21XXX"},
        {"1193", "PKBSES21XXX"}, {"1196", "AEEVESM1XXX"}, {"1197", "BILLESB1XXX"}, {"1199", "CRGEESM1XXX"},
        {"1209", "ABCMESM1XXX"}, {"1210", "REDEESM1XXX"}, {"1221", "PNBMESM1XXX"}, {"1224", "RHRHESM1XXX"},
        {"1227", "BSSAESB1XXX"}, {"1231", "BOCAES21XXX"}, {"1233", "BCMAESM1XXX"}, {"1234", "PRBAESM1XXX"},
        {"1236", "HELAESM1XXX"}, {"1238", "BIMEESM1XXX"}, {"1240", "LOFPESB1XXX"}, {"1241", "STOLESM1XXX"},
        {"1242", "SOLAESB1XXX"}, {"1245", "BEIVESM1XXX"}, {"1248", "WAFAESM1XXX"}, {"1249", "NPBSES21XXX"},
        {"1251", "IHZUES21XXX"}, {"1255", "AARBESM1XXX"}, {"1451", "CRCGESB1XXX"}, {"1454", "NEWGESM1XXX"},
        {"1457", "LLISESM1XXX"}, {"1459", "PRABESMMXXX"}, {"1460", "CRESESMMXXX"}, {"1462", "ASSCESM1XXX"},
        {"1463", "PSABESM1XXX"}, {"1464", "NFFSESM1XXX"}, {"1465", "INGDESMMXXX"}, {"1466", "FRANESM1XXX"},
        {"1467", "EHYPESMXXXX"}, {"1469", "SHSAESM1XXX"}, {"1470", "BPIPESM1XXX"}, {"1472", "UCSSESM1XXX"},
        {"1473", "PRIBESMXXXX"}, {"1474", "CITIESMXXXX"}, {"1475", "CCSEESM1XXX"}, {"1478", "MLIBESM1XXX"},
        {"1479", "NATXESMMXXX"}, {"1480", "VOWAES21XXX"}, {"1485", "BOFAES2XXXX"}, {"1488", "PICTESMMXXX"},
        {"1490", "SELFESMMXXX"}, {"1491", "TRIOESMMXXX"}, {"1494", "BCITESMMXXX"}, {"1497", "ESSIESMMXXX"},
        {"1501", "DPBBESM1XXX"}, {"1502", "IKBDESM1XXX"}, {"1505", "ARABESMMXXX"}, {"1506", "MLCBESM1XXX"},
        {"1522", "EFGBESMMXXX"}, {"1524", "UBIBESMMXXX"}, {"1525", "BCDMESMMXXX"}, {"1534", "KBLXESMMXXX"},
        {"1538", "ICBKESMMXXX"}, {"1544", "BACAESMMXXX"}, {"1545", "AGRIESMMXXX"}, {"2000", "CECAESMMXXX"},
        {"2010", "CECAESMM010"}, {"2013", "CESCESBBXXX"}, {"2017", "CECAESMM017"}, {"2018", "CECAESMM018"},
        {"2031", "CECAESMM031"}, {"2038", "CAHMESMMXXX"}, {"2043", "CECAESMM043"}, {"2045", "CECAESMM045"},
        {"2048", "CECAESMM048"}, {"2051", "CECAESMM051"}, {"2052", "CECAESMM052"}, {"2056", "CECAESMM056"},
        {"2066", "CECAESMM066"}, {"2080", "CAGLESMMVIG"}, {"2081", "CECAESMM081"}, {"2085", "CAZRES2ZXXX"},
        {"2086", "CECAESMM086"}, {"2095", "BASKES2BXXX"}, {"2096", "CSPAES2LXXX"}, {"2099", "CECAESMM099"},
        {"2100", "CAIXESBBXXX"}, {"2101", "CGGKES22XXX"}, {"2103", "UCJAES2MXXX"}, {"2104", "CSSOES2SXXX"},
        {"2105", "CECAESMM105"}, {"2107", "BBVAESMM107"}, {"2108", "CSPAES2L108"}, {"3001", "BCOEESMM001"},
        {"3007", "BCOEESMM007"}, {"3008", "BCOEESMM008"}, {"3009", "BCOEESMM009"}, {"3016", "BCOEESMM016"},
        {"3017", "BCOEESMM017"}, {"3018", "BCOEESMM018"}, {"3020", "BCOEESMM020"}, {"3023", "BCOEESMM023"},
        {"3025", "CDENESBBXXX"}, {"3029", "CCRIES2A029"}, {"3035", "CLPEES2MXXX"}, {"3045", "CCRIES2A045"},
        {"3058", "CCRIES2AXXX"}, {"3059", "BCOEESMM059"}, {"3063", "BCOEESMM063"}, {"3067", "BCOEESMM067"},
        {"3070", "BCOEESMM070"}, {"3076", "BCOEESMM076"}, {"3080", "BCOEESMM080"}, {"3081", "BCOEESMM081"},
        {"3084", "CVRVES2BXXX"}, {"3085", "BCOEESMM085"}, {"3089", "BCOEESMM089"}, {"3095", "CCRIES2A095"},
        {"3096", "BCOEESMM096"}, {"3098", "BCOEESMM098"}, {"3102", "BCOEESMM102"}, {"3104", "BCOEESMM104"},
        {"3105", "CCRIES2A105"}, {"3110", "BCOEESMM110"}, {"3111", "BCOEESMM111"}, {"3112", "CCRIES2A112"},
        {"3113", "BCOEESMM113"}, {"3115", "BCOEESMM115"}, {"3116", "BCOEESMM116"}, {"3117", "BCOEESMM117"},
        {"3118", "CCRIES2A118"}, {"3119", "CCRIES2A119"}, {"3121", "CCRIES2A121"}, {"3123", "CCRIES2A123"},
        {"3127", "BCOEESMM127"}, {"3130", "BCOEESMM130"}, {"3134", "BCOEESMM134"}, {"3135", "CCRIES2A135"},
        {"3137", "CCRIES2A137"}, {"3138", "BCOEESMM138"}, {"3140", "BCOEESMM140"}, {"3144", "BCOEESMM144"},
        {"3146", "CCCVESM1XXX"}, {"3150", "BCOEESMM150"}, {"3152", "CCRIES2A152"}, {"3157", "CCRIES2A157"},
        {"3159", "BCOEESMM159"}, {"3160", "CCRIES2A160"}, {"3162", "BCOEESMM162"}, {"3165", "CCRIES2A165"},
        {"3166", "BCOEESMM166"}, {"3171", "CXAVESB1XXX"}, {"3172", "CCOCESMMXXX"}, {"3174", "BCOEESMM174"},
        {"3177", "BCOEESMM177"}, {"3179", "CCRIES2A179"}, {"3183", "CASDESBBXXX"}, {"3186", "CCRIES2A186"},
        {"3187", "BCOEESMM187"}, {"3188", "CCRIES2A188"}, {"3190", "BCOEESMM190"}, {"3191", "BCOEESMM191"},
        {"6814", "MNTYESMMXXX"}, {"6852", "BMEUESM1XXX"}, {"8233", "CSFAESM1XXX"}, {"8512", "UCINESMMXXX"},
        {"8835", "SBFCESMMXXX"}, {"9000", "ESPBESMMXXX"},
    };
    EXPECT_EQ(std::size(entidades), 258u);
    for (const auto& [codigo, bic] : entidades)
        EXPECT_EQ(genBic(QString(codigo)), bic) << codigo;
    for (const char* ausente : {"0001", "0004", "0489", "1001", "2109", "3192", "6815", "9001"})
        EXPECT_EQ(genBic(QString(ausente)), QString(11, ' ')) << ausente;

    const struct {
        Value entidad;
        const char *texto, *titulo;
        QString bic;
    } avisos[] = {
        {Value(QString("9999")),
         "Código BIC no encontrado o desconocido\nCompruebe si la Entidad tiene asignado el código BIC",
         "ERROR", QString(11, ' ')},
        {Value(QString("49")), "Código de entidad incorrecto", "Código BIC", QString(11, ' ')},
        {Value(QString("    ")), "Se desconoce el código de entidad", "Código BIC", ""},
    };
    for (const auto& aviso : avisos) {
        SCOPED_TRACE(aviso.texto);
        Guion guion;
        guion.espera(aviso.texto);
        EXPECT_EQ(genBic(aviso.entidad, &guion), aviso.bic);
        ASSERT_EQ(guion.mensajes.size(), 1u);
        EXPECT_EQ(guion.mensajes.back().texto, aviso.texto);
        EXPECT_EQ(guion.mensajes.back().titulo, aviso.titulo);
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    }
}

} // namespace
} // namespace tavorix::test
