/*
 * Checks currency rates, the change of the base currency and the lookup of bank codes.
 * cambioDeBase works out new rates and settings without storing them; aplicarCambioDeBase and
 * guardarCambioDeBase then store rows and settings together or not at all, and cambiarAlEuro does
 * the whole change and shows a message. The MonedasEnUso tests run on a database and a settings
 * file, and break one of the two writes to see that neither the table nor the settings in memory
 * move alone. The BIC tests go through a table of entities and the messages for codes it doesn't
 * hold. A Guion is told which message to expect before the call that shows it.
 */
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

// Positions matter, as the tests pass 0, 1 and 2 as indexes: peseta, euro, dollar. A rate is the
// value of one unit in the base, so a euro is 166.386 pesetas. The blanks in " Euros " are there
// to see them trimmed.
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
    // Every rate is divided by the new base's: 1 / 166.386, kept to ten decimals.
    EXPECT_EQ(cambio->monedas[0].cambio, 0.0060101210_d);
    EXPECT_TRUE(cambio->monedas[1].base);
    EXPECT_FALSE(cambio->monedas[0].base);
    EXPECT_EQ(cambio->ajustes._monedatxt, "Euro");
    EXPECT_EQ(cambio->ajustes._monedaplr, "Euros");
    // The same amount converts alike before and after, since both rates were divided by the same
    // number: 1000 pesetas are 6.01 euros either way.
    EXPECT_EQ(convertir(antes, 1000, "PTA", "Euro"), convertir(cambio->monedas, 1000, "PTA", "Euro"));
    // The lookup ignores case and the blanks around the abbreviation.
    EXPECT_EQ(convertir(antes, 1000, "PTA", "euro "), 6.01_d);

    // Row 2 is the dollar, which is refused with an error and no result to store.
    EXPECT_EQ(cambioDeBase(antes, 2, ajustes).error().message,
              "La aplicación solo admite como moneda base\nla PESETA o el EURO");
    // A base of rate 0 moves the flag and leaves the rates.
    auto cero = antes;
    cero[1].cambio = 0;
    EXPECT_EQ(cambioDeBase(cero, 1, ajustes)->monedas[2].cambio, 150);

    // The euro is already the base at 1, so dividing again changes no rate.
    const auto euro = cambioAlEuro(cambio->monedas, ajustes);
    ASSERT_TRUE(euro);
    EXPECT_EQ(euro->monedas[0].cambio, 0.0060101210_d);
    // Without a euro row there is nothing to change to, and the result is empty.
    EXPECT_FALSE(cambioAlEuro({antes[0], antes[2]}, ajustes));
}

using MonedasEnUso = ConPractica;

TEST_F(MonedasEnUso, ACurrencyThatDocumentsUseIsNeitherDeletedNorRenamed)
{
    const auto monedas = conPesetaDeBase();
    // The peseta, which is the base and fixed, can't be deleted even before the test stores a line
    // that uses it.
    EXPECT_EQ(impideBorrarMoneda(app.db, monedas[0]), "Moneda imposible de eliminar");
    EXPECT_FALSE(impideBorrarMoneda(app.db, monedas[2]));
    EXPECT_FALSE(impideCambiarAbreviado(app.db, monedas[2], "US$"));

    // One invoice line in dollars is enough to block both the deletion and the new name.
    Record linea = app.db.newRecord(facturad);
    linea.set(facturad.moneda, "USD");
    app.db.insert(facturad, linea);
    EXPECT_TRUE(impideBorrarMoneda(app.db, monedas[2]));
    EXPECT_TRUE(impideCambiarAbreviado(app.db, monedas[2], "US$"));
    // Keeping the same abbreviation is no renaming, so it is allowed for a currency in use.
    EXPECT_FALSE(impideCambiarAbreviado(app.db, monedas[2], "USD"));
}

TEST_F(MonedasEnUso, TheChangeOfBaseIsStoredAllOrNothing)
{
    const auto cambio = *cambioDeBase(conPesetaDeBase(), 1, app.ajustes);
    std::vector<QString> escritos; // the currency of each settings file written
    // Writes one record per currency to dec, so that rows undone show as a count of 0 and rows
    // kept as 3.
    const auto escribirFilas = [&](const std::vector<Divisa>& filas) {
        for (const Divisa& m : filas) {
            Record r = app.db.newRecord(dec);
            r.set(dec.cod_expte, m.abreviado);
            r.set(dec.texto, m.cambio.toString());
            app.db.insert(dec, r);
        }
    };
    // Differs from the new base, otherwise the checks on the settings in memory could not tell an
    // untouched value from a changed one.
    app.ajustes._monedatxt = "PTA";

    // The rows are written and then the settings file fails: the rows must be rolled back and the
    // settings in memory must stay as they were.
    const Status sinAjustes =
        aplicarCambioDeBase(app.db, cambio, app.ajustes, escribirFilas, [&](const Ajustes& a) {
            escritos.push_back(a._monedatxt);
            return Status(Error{"disco lleno"});
        });
    EXPECT_FALSE(sinAjustes);
    EXPECT_EQ(app.db.count(dec), 0);
    EXPECT_EQ(app.ajustes._monedatxt, "PTA");

    // The first attempt noted a currency here; the list must be empty for the next check to mean
    // anything.
    escritos.clear();
    // The writer of rows throws, and the failure comes back as a Status. As the settings writer
    // was never called, the rows go first and the file last, which matters because a file can't be
    // rolled back with the database.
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
    // On success the settings file is written exactly once, with the new currency.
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
    // buscarMoneda returns a pointer into the vector, and its distance from data() is the index
    // cambioDeBase expects. This holds only while monedas is neither changed nor destroyed, and
    // only if the currency is found.
    const int pta = static_cast<int>(buscarMoneda(monedas, "pta") - monedas.data());
    const auto cambio = *cambioDeBase(monedas, pta, app.ajustes);

    // Makes writing to the currency table fail. Neither the settings in memory nor their file may
    // then show the peseta, and the table has to be repaired before the second attempt.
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
    // The inverse of the stored rate, 1 / 0.0060101210, and not the official 166.386, because the
    // rate had been rounded to ten decimals.
    EXPECT_EQ(buscarMoneda(despues, "Euro")->cambio, 166.3860012136_d);
    EXPECT_EQ(convertir(despues, 1000, "PTA", "Euro"), convertir(monedas, 1000, "PTA", "Euro"));

    // And back to the euro, as the start-up offers while the base is another currency.
    EXPECT_TRUE(ofrecerEuro(app.ajustes, app.hoy()));
    // The settings are the same as in the call above, so the answer depends on the day too.
    EXPECT_FALSE(ofrecerEuro(app.ajustes, Date(2001, 12, 31)));
    guion.espera("La moneda base de trabajo es el EURO");
    EXPECT_TRUE(cambiarAlEuro(app));
    EXPECT_FALSE(ofrecerEuro(app.ajustes, app.hoy()));
    // Any base whose name begins with the euro's is the euro.
    for (const auto& [base, ofrece] : std::vector<std::pair<QString, bool>>{
             {" euros ", false}, {"EURO", false}, {"PTA", true}, {"", true}}) {
        // A copy, so that trying other bases leaves the real settings alone.
        Ajustes otra = app.ajustes;
        otra._monedatxt = base;
        EXPECT_EQ(ofrecerEuro(otra, app.hoy()), ofrece) << base.toStdString();
    }
    // The round trip brings the rate back: 1 / 166.3860012136 is 0.0060101210 again at ten
    // decimals.
    EXPECT_EQ(buscarMoneda(leerMonedas(app.db), "PTA")->cambio, 0.0060101210_d);
    // With an empty table there is no euro row, so the change reports false.
    app.db.remove(moneda, Filter());
    EXPECT_FALSE(cambiarAlEuro(app));
}

// The change to the euro takes the row whose abbreviation, trimmed and in capitals, is the euro's exactly; a
// row named otherwise, as "EUROS", is not the euro and nothing changes. The euro row's rate divides every rate
// (1 when it is 0), the flag of the base moves to it alone, and the settings take its abbreviation, decimals,
// plural without blanks and separators, and are written anew whole.
TEST_F(MonedasEnUso, TheChangeToTheEuroTakesOnlyTheRowNamedEuro)
{
    struct Fila {
        const char* abreviado;
        Decimal cambio;
        bool base;
    };
    // Empties the table first, so each case starts from its own rows with codes from 1. Peseta
    // rows get their own decimals, plural and separators; all others get the euro's, which is how
    // the settings show which row they were taken from.
    const auto llenar = [&](std::initializer_list<Fila> filas) {
        app.db.remove(moneda, Filter());
        int codigo = 0;
        for (const Fila& f : filas) {
            Record r = app.db.newRecord(moneda);
            r.set(moneda.codigo, ++codigo);
            r.set(moneda.abreviado, f.abreviado);
            r.set(moneda.cambio, f.cambio);
            r.set(moneda.base, f.base);
            r.set(moneda.decimal, QString(f.abreviado) == "PTA" ? 0 : 2);
            r.set(moneda.plural, QString(f.abreviado) == "PTA" ? "Pesetas" : " Euros ");
            r.set(moneda.sepmiles, QString(f.abreviado) == "PTA" ? "," : ".");
            r.set(moneda.sepdecimal, QString(f.abreviado) == "PTA" ? "." : ",");
            r.set(moneda.fijo, true);
            app.db.insert(moneda, r);
        }
    };
    const QString archivo = app.carpetas.ruta(ajustes::archivoAjustes);
    // The settings start on the peseta in the three fields that are compared later, so that a
    // change can be seen.
    app.ajustes._monedatxt = "PTA";
    app.ajustes._monedadec = 0;
    app.ajustes._monedaplr = "Pesetas";

    llenar({{"PTA", 1, true}, {"EUROS", 166.386_d, false}});
    QFile::remove(archivo);
    EXPECT_FALSE(cambiarAlEuro(app));
    // The refusal is silent: only the false result tells the caller.
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_EQ(buscarMoneda(leerMonedas(app.db), "EUROS")->cambio, 166.386_d);
    EXPECT_TRUE(buscarMoneda(leerMonedas(app.db), "PTA")->base);
    EXPECT_EQ(app.ajustes._monedatxt, "PTA");
    EXPECT_FALSE(QFile::exists(archivo));

    // With 166.386 the dollar becomes 150 / 166.386 = 0.9015181566; with 0 the divisor is 1 and
    // the rates stay at 1 and 150.
    const struct {
        Decimal cambioDelEuro;
        Decimal pta, usd;
    } casos[] = {{166.386_d, 0.0060101210_d, 0.9015181566_d}, {0, 1, 150}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cambioDelEuro.toString().toStdString());
        // " euro", with a blank and in small letters, still has to be taken as the euro.
        llenar({{"PTA", 1, true}, {" euro", caso.cambioDelEuro, false}, {"USD", 150, false}});
        // File and messages of the previous case are removed, or the checks below could pass on
        // what that case left behind.
        QFile::remove(archivo);
        guion.mensajes.clear();
        guion.espera("El cambio de moneda se ha realizado con éxito");
        EXPECT_TRUE(cambiarAlEuro(app));
        ASSERT_EQ(guion.mensajes.size(), 1u);
        const Mensaje& aviso = guion.mensajes.back();
        EXPECT_THAT(aviso.texto, Contiene("El cambio de moneda se ha realizado con éxito"));
        EXPECT_THAT(aviso.texto, Contiene("La moneda base de trabajo es el EURO"));
        EXPECT_EQ(aviso.titulo, "Cambio de moneda");
        EXPECT_EQ(aviso.icono, Icono::Informacion);

        const auto despues = leerMonedas(app.db);
        EXPECT_EQ(buscarMoneda(despues, "PTA")->cambio, caso.pta);
        EXPECT_EQ(buscarMoneda(despues, "USD")->cambio, caso.usd);
        // A euro stored at 0 is divided by 1 and stays at 0, though it becomes the base.
        EXPECT_EQ(buscarMoneda(despues, " euro")->cambio, caso.cambioDelEuro == 0 ? 0 : 1);
        for (const Divisa& d : despues)
            EXPECT_EQ(d.base, d.abreviado.trimmed() == "euro") << d.abreviado.toStdString();
        EXPECT_EQ(app.ajustes._monedatxt.trimmed(), "euro");
        EXPECT_EQ(app.ajustes._monedadec, 2);
        EXPECT_EQ(app.ajustes._monedaplr, "Euros");
        EXPECT_EQ(app.ajustes._separadormiles, ".");
        EXPECT_EQ(app.ajustes._separadordec, ",");
        ASSERT_TRUE(QFile::exists(archivo));
        const QString escrito = QString::fromUtf8(*os::readFile(archivo));
        // "_iva=" has nothing to do with the currency: finding it shows that the file holds the
        // other settings too.
        for (const char* linea : {"_monedaplr=Euros", "_separadordec=,", "_iva="})
            EXPECT_THAT(escrito, Contiene(linea));
    }

    // The euro already the base while the settings lag behind: the rates stay, and the settings follow the
    // euro row into memory and into their file all the same.
    llenar({{"PTA", 0.0060101210_d, false}, {" euro", 1, true}, {"USD", 0.9015181566_d, false}});
    app.ajustes._monedatxt = "PTA";
    app.ajustes._monedaplr = "Pesetas";
    QFile::remove(archivo);
    guion.mensajes.clear();
    guion.espera("El cambio de moneda se ha realizado con éxito");
    EXPECT_TRUE(cambiarAlEuro(app));
    EXPECT_TRUE(guion.cumplido());
    const auto despues = leerMonedas(app.db);
    EXPECT_EQ(buscarMoneda(despues, "PTA")->cambio, 0.0060101210_d);
    EXPECT_EQ(buscarMoneda(despues, "USD")->cambio, 0.9015181566_d);
    EXPECT_EQ(buscarMoneda(despues, " euro")->cambio, 1);
    EXPECT_EQ(app.ajustes._monedatxt.trimmed(), "euro");
    EXPECT_EQ(app.ajustes._monedaplr, "Euros");
    ASSERT_TRUE(QFile::exists(archivo));
    EXPECT_THAT(QString::fromUtf8(*os::readFile(archivo)), Contiene("_monedaplr=Euros"));
}

TEST(Monedas, PesetaAndEuroConverter)
{
    // 1000 / 166.386 = 6.0101 gives 6.01, and back 6.01 x 166.386 = 999.98 gives 1000. Pesetas are
    // rounded to whole units, which is what makes the way back exact for these amounts.
    const std::vector<std::pair<Decimal, Decimal>> casos{{1000, 6.01_d}, {100, 0.60_d}};
    for (const auto& [pesetas, euros] : casos) {
        EXPECT_EQ(pesetasAEuros(pesetas), euros);
        EXPECT_EQ(eurosAPesetas(euros), pesetas);
    }
    EXPECT_EQ(eurosAPesetas(1), 166);
    // 1663.86 rounds up to 1664, while the 166.386 of a single euro rounds down.
    EXPECT_EQ(eurosAPesetas(10), 1664);
}

TEST(Bic, LooksUpTheEntityCode)
{
    EXPECT_EQ(genBic("0049"), "BSCHESMMXXX");
    // A number is filled with zeros to four digits, while a text must already have its four: "049"
    // is refused below.
    EXPECT_EQ(genBic(49), "BSCHESMMXXX");
    EXPECT_EQ(genBic("2080"), "CAGLESMMVIG");
    EXPECT_EQ(genBic("3058"), "CCRIES2AXXX");
    EXPECT_EQ(genBic("3029"), "CCRIES2A029");
    EXPECT_EQ(genBic("0003"), "BDEPESM1XXX");
    EXPECT_EQ(genBic("9000"), "ESPBESMMXXX");

    Guion guion;
    guion.espera("Código BIC no encontrado o desconocido");
    // An unknown entity gives eleven blanks, the length of a BIC, so the field keeps its width.
    EXPECT_EQ(genBic("9999", &guion), QString(11, ' '));
    // Two calls follow, so the message is expected twice.
    guion.espera("Código de entidad incorrecto").espera("Código de entidad incorrecto");
    EXPECT_EQ(genBic("049", &guion), QString(11, ' '));
    EXPECT_EQ(genBic("00049", &guion), QString(11, ' '));
    // The blank at the end does not count as a fourth digit. No Guion is passed here, and the
    // result is the same without a message.
    EXPECT_EQ(genBic("049 "), QString(11, ' '));
    guion.espera("Se desconoce el código de entidad");
    // No code at all gives an empty text and not blanks; the number 0 is treated in the same way.
    EXPECT_EQ(genBic("", &guion), "");
    EXPECT_EQ(genBic(0), "");
}

// An entity of the table gives its own BIC, a code above the last or between two gives blanks; each
// message comes as a question, under its title.
TEST(Bic, AnEntityGivesItsOwnCode)
{
    // The first and the last entity, and codes on each side of the table's gaps and of its kinds.
    const std::pair<const char*, const char*> entidades[] = {
        {"0003", "BDEPESM1XXX"}, {"0049", "BSCHESMMXXX"}, {"0237", "CSURES2CXXX"}, {"0486", "TRESES2BXXX"},
        {"0488", "BFASESMMXXX"}, {"1000", "ICROESMMXXX"}, {"1545", "AGRIESMMXXX"}, {"2000", "CECAESMMXXX"},
        {"2010", "CECAESMM010"}, {"2080", "CAGLESMMVIG"}, {"2108", "CSPAES2L108"}, {"3001", "BCOEESMM001"},
        {"3191", "BCOEESMM191"}, {"6814", "MNTYESMMXXX"}, {"8835", "SBFCESMMXXX"}, {"9000", "ESPBESMMXXX"},
    };
    for (const auto& [codigo, bic] : entidades)
        EXPECT_EQ(genBic(QString(codigo)), bic) << codigo;
    for (const char* ausente : {"0001", "0004", "0489", "1001", "2109", "3192", "6815", "9001"})
        EXPECT_EQ(genBic(QString(ausente)), QString(11, ' ')) << ausente;

    const struct {
        // A Value, so that the three cases go through one form of genBic.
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
        // A new Guion for each case, so that exactly one message can be required.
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
