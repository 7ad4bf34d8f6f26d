/*
 * Checks how lists of documents and commissions, one row per participant, are filtered by member,
 * type and payment and then added up. The plain tests build rows in memory with fila and encargo,
 * and compare the classes that sum in advance with totals taken row by row over the rows the
 * filters let through. The tests on LibrosDeLaPractica load the sample data, read the rows back
 * from the database by year and pass them to the same total functions. Amounts are compared
 * exactly, so the order of converting, sharing and rounding matters.
 */
#include "prgs/facturas/libros.h"

#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

// The base at 1, a currency worth less than a cent and one with rate 0. The tests also use "XYZ",
// which has to stay out of this table because it plays the unknown currency.
const std::vector<Divisa> monedas{{.abreviado = "Euro", .cambio = 1, .base = true, .fijo = true},
                                  {.abreviado = "PTA", .cambio = 0.0060101210_d, .decimales = 0, .fijo = true},
                                  {.abreviado = "CERO", .cambio = 0}};

// Sets only what the sums and the member and type filters need. The payment fields keep their
// defaults, so a test of payments fills them in on its own copy.
FilaLibro fila(const char* tipo, Decimal base, Decimal subtotal, Decimal total, const char* moneda,
               Decimal parte, const char* nombre = "Begoña Núñez Arroyo")
{
    return {.tipo = tipo,
            .base = base,
            .subtotal = subtotal,
            .total = total,
            .moneda = moneda,
            .col_nombre = nombre,
            .porc_par = parte};
}

TEST(Libros, SharesAreConvertedAndRoundedRowByRow)
{
    // 100000 pesetas at 0.0060101210 are 601.0121 euros, and half of that, 300.50605, rounds to
    // 300.51.
    EXPECT_EQ(parteConvertida(100000, 0.0060101210_d, 0, 50), 300.51_d);
    EXPECT_EQ(parte(100, 33.333_d), 33.33_d);

    // A document shared 60/40: the totals are the sums of the separately rounded shares.
    const std::vector<FilaLibro> filas{
        fila("2", 100.01_d, 121.01_d, 106.01_d, "Euro", 60),
        fila("2", 100.01_d, 121.01_d, 106.01_d, "Euro", 40, "Andrés Ortega Peña")};
    // For the base, 60% gives 60.006, rounded to 60.01, and 40% gives 40.004, rounded to 40.00,
    // which add up to 100.01 again. The second figure agrees with subtotal less base, 121.01 -
    // 100.01, and the third with subtotal less total, 121.01 - 106.01.
    EXPECT_EQ(totalesLibro(filas, monedas, 0), (TotalesLibro{100.01_d, 21, 15, 106.01_d}));
    // A rate of 0, or a currency that is not in the table, counts as 1.
    EXPECT_EQ(
        totalesLibro({fila("1", 10, 10, 10, "CERO", 100), fila("1", 10, 10, 10, "XYZ", 100)}, monedas, 1).total,
        20);
    // Shown in pesetas: each share is converted to the cent.
    EXPECT_EQ(totalIngresos({fila("2", 6.01_d, 6.01_d, 6.01_d, "Euro", 100)}, monedas, 0.0060101210_d),
              999.98_d);
    // The mask follows the number of decimals: with 0 the decimal point goes as well, not only the
    // digits after it.
    EXPECT_EQ(mascaraTotal(0), "99,999,999,999");
    EXPECT_EQ(mascaraTotal(2), "99,999,999,999.99");
}

TEST(Libros, SumsByTypeGiveTheTotalsOfTheRowsEachTypeShows)
{
    // Two members, the three types and a pro-forma, in euros and pesetas, whole and shared.
    const std::vector<FilaLibro> filas{fila("1", 100.01_d, 121.01_d, 106.01_d, "Euro", 60),
                                       fila("1", 100.01_d, 121.01_d, 106.01_d, "Euro", 40, "Ana Ruiz"),
                                       fila("2", 1000, 1210, 1060, "PTA", 100),
                                       fila("3", 7.77_d, 9.4_d, 8.24_d, "Euro", 100),
                                       fila("2", 33.33_d, 40.33_d, 35.33_d, "Euro", 33.333_d, " Ana Ruiz "),
                                       fila("1", 5, 5, 5, "XYZ", 100)};
    for (const QString colegiado : {"Begoña Núñez Arroyo", "Ana Ruiz", "TODOS"})
        for (const Decimal tasa : {Decimal(0), 0.0060101210_d}) {
            // One object serves a member and a rate, and is then asked for each type, so it has to
            // keep the three types apart.
            const SumasPorTipo sumas(filas, colegiado, monedas, tasa);
            for (const QString tipo : {"1", "2", "3"}) {
                // The expected value comes from the slow way: the indexes of the rows that enLibro
                // accepts, summed afresh. If the filter and the class disagree about a name or a
                // type, the totals differ.
                std::vector<int> mostradas;
                for (int i = 0; i < int(filas.size()); ++i)
                    if (enLibro(filas[i], colegiado, tipo))
                        mostradas.push_back(i);
                EXPECT_EQ(sumas.totales(tipo), totalesLibro(filas, mostradas, monedas, tasa))
                    << colegiado.toStdString() << " " << tipo.toStdString() << " " << tasa;
            }
        }
}

TEST(Libros, SumsByMemberGiveTheTotalsOfTheRowsEachMemberShows)
{
    // The five amounts are the same in every row, so differences between members come only from
    // currency, name and share.
    const auto encargo = [](const char* codigo, const char* moneda, const char* nombre, Decimal parte) {
        return FilaHistorial{.codigo = codigo,
                             .honorarios = 1000.01_d,
                             .desplazam = 120.5_d,
                             .cuota_i_p = 33.33_d,
                             .cuota_vis = 60.1_d,
                             .cuota_src = 7,
                             .moneda = moneda,
                             .col_nombre = nombre,
                             .porc_par = parte};
    };
    // The runs of a name come back later, and one name is held with blanks around it.
    const std::vector<FilaHistorial> filas{
        encargo("00001", "Euro", "Ana Ruiz", 60), encargo("00001", "Euro", "Luis Gil", 40),
        encargo("00002", "PTA", "Ana Ruiz", 100), encargo("00003", "Euro", " Luis Gil ", 33.333_d),
        encargo("00004", "XYZ", "Ana Ruiz", 100)};
    // Rate 0 leaves the sums in euros and the other one shows them in pesetas, which brings in a
    // second conversion and its rounding.
    for (const Decimal tasa : {Decimal(0), 0.0060101210_d}) {
        const SumasHistorial sumas(filas, monedas, tasa);
        // "Eva" has no rows: asking for a name that was never summed must give the same as
        // totalling an empty selection.
        for (const QString colegiado : {"Ana Ruiz", "Luis Gil", "Eva", "TODOS"}) {
            std::vector<int> mostradas;
            for (int i = 0; i < int(filas.size()); ++i)
                if (enHistorial(filas[i], colegiado))
                    mostradas.push_back(i);
            EXPECT_EQ(sumas.totales(colegiado), totalesHistorial(filas, mostradas, monedas, tasa))
                << colegiado.toStdString() << " " << tasa;
        }
    }
}

TEST(Libros, MembersTypesAndPayments)
{
    const ListaColegiados uno = listaColegiados({{"Ana", "Ruiz", "", false}});
    EXPECT_EQ(uno.nombres, QStringList{"Ana Ruiz"});
    const ListaColegiados dos = listaColegiados(
        {{"Ana", "Ruiz", "", false}, {"Luis", "Ñeco", "Gil", true}, {"Eva", "Núñez", "", false}});
    // The order goes by surname although the first name is written first. Ñ sorts between N and R,
    // where a comparison by character code would put "Ñeco" after "Ruiz".
    EXPECT_EQ(dos.nombres, QStringList({"Eva Núñez", "Luis Ñeco Gil", "Ana Ruiz", "TODOS"}));
    // An index into the sorted names, not into the input: it points at Luis, whose flag is the one
    // set.
    EXPECT_EQ(dos.porDefecto, 1);

    const FilaLibro pro = fila("3", 1, 1, 1, "Euro", 100, " Ana Ruiz ");
    EXPECT_TRUE(enLibro(pro, "Ana Ruiz", "3"));
    EXPECT_FALSE(enLibro(pro, "Ana Ruiz", "2"));
    EXPECT_TRUE(enLibro(pro, todosLosColegiados, "3"));
    // The whole name has to match, apart from the blanks around it; the beginning of a name is not
    // enough.
    EXPECT_FALSE(enLibro(pro, "Ana", "3"));

    const auto entradas = entradasCobro({{"Zeta", "2"}, {"Alfa", "1"}});
    // Four fixed entries come before the two banks. The assertion stops the test here if there are
    // fewer, because the lines below index up to 5.
    ASSERT_EQ(entradas.size(), 6u);
    EXPECT_EQ(textoEntrada(entradas[0]), "TODAS LAS ENTIDADES");
    // The banks are sorted by name, so Alfa comes before Zeta although it was given second.
    EXPECT_EQ(entradas[4].entidad, "Alfa");
    // A payment of kind 2 through Alfa passes the entry for all, entry 3 and its own bank, but
    // neither entry 2 nor the other bank.
    FilaLibro cobrada = pro;
    cobrada.cobro = 2;
    cobrada.banco = "Alfa";
    cobrada.cc_banco = "1";
    EXPECT_TRUE(enIngresos(cobrada, "Ana Ruiz", entradas[0]));
    EXPECT_FALSE(enIngresos(cobrada, "Ana Ruiz", entradas[2]));
    EXPECT_TRUE(enIngresos(cobrada, "Ana Ruiz", entradas[3]));
    EXPECT_TRUE(enIngresos(cobrada, "Ana Ruiz", entradas[4]));
    EXPECT_FALSE(enIngresos(cobrada, "Ana Ruiz", entradas[5]));
    // Without a payment the bank's name counts for nothing: the row falls under entry 2 and its
    // financial entity is empty.
    FilaLibro sinPago = pro;
    sinPago.banco = "Alfa";
    EXPECT_TRUE(enIngresos(sinPago, "Ana Ruiz", entradas[2]));
    EXPECT_EQ(entidadFinanciera(sinPago), "");
    EXPECT_EQ(entidadFinanciera(cobrada), "Alfa");
    // Blanks are dropped and the code is filled with zeros to five digits, so an empty one becomes
    // "00000".
    EXPECT_EQ(codigoHistorial(""), "00000");
    EXPECT_EQ(codigoHistorial(" 42"), "00042");
}

using LibrosDeLaPractica = ConPractica;

TEST_F(LibrosDeLaPractica, ADocumentIsListedOncePerParticipant)
{
    // Has to come before the DELETE, which clears the invoices and leaves the sample's commissions
    // and participants for the new document to refer to.
    cargarMuestra(app);
    app.db.executeScript("DELETE FROM factural; DELETE FROM facturad"); // the test makes its own
    Record f = app.db.newRecord(factural);
    f.set(factural.orden, "2024/00001");
    f.set(factural.ejercicio, "2024");
    // Ties the document to commission 00001, whose two participants at 60 and 40 give the two rows
    // expected below.
    f.set(factural.cod_expte, "00001");
    f.set(factural.tipo, "2");
    f.set(factural.total, 1000);
    app.db.insert(factural, f);

    const auto filas = filasLibro(app.db, 2024);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0].porc_par, 60);
    EXPECT_EQ(filas[1].porc_par, 40);
    EXPECT_EQ(filas[0].col_nombre, "Begoña Núñez Arroyo");
    // The document's 1000 is counted once, as 600 + 400, though it is listed twice.
    EXPECT_EQ(totalIngresos(filas, monedas, 0), 1000);
    EXPECT_TRUE(filasLibro(app.db, 2023).empty());

    const auto historial = filasHistorial(app.db, 2024);
    ASSERT_GE(historial.size(), 3u);
    EXPECT_EQ(historial[0].codigo, "00001");
    EXPECT_EQ(historial[0].honorarios, 24500.5_d);
    const TotalesHistorial t = totalesHistorial(historial, monedas, 0);
    // The fee of the first commission is split over two rows, 14700.30 and 9800.20, and comes back
    // whole as 24500.50.
    EXPECT_EQ(t.honorarios, 24500.5_d + 2100);
    EXPECT_TRUE(filasHistorial(app.db, 2022).empty());
    EXPECT_EQ(anioDelEncargo(app.db, "00002"), 2024);
    // An unknown commission gives no year instead of a year 0.
    EXPECT_FALSE(anioDelEncargo(app.db, "00000"));
}

TEST_F(LibrosDeLaPractica, TheHistoryKeepsEachCommissionsDateAndAnUndatedOneMovesToNoYear)
{
    cargarMuestra(app);
    // The rows of a commission share its day, the next commission's day follows; one more has none.
    app.db.executeScript("UPDATE encargos SET fecha = '2024-03-05' WHERE codigo = '00001';"
                         " UPDATE encargos SET fecha = '2024-03-06' WHERE codigo = '00002'");
    Record sinFecha = app.db.newRecord(encargos);
    sinFecha.set(encargos.codigo, "00003");
    // A null date, stored on purpose: the commission exists but belongs to no year.
    sinFecha.set(encargos.fecha, Date());
    app.db.insert(encargos, sinFecha);

    std::vector<std::pair<QString, Date>> leidas;
    for (const FilaHistorial& fila : filasHistorial(app.db, 2024))
        leidas.emplace_back(fila.codigo, fila.fecha);
    // Commission 00001 comes twice, once per participant, both with its own date, and 00003 is
    // absent.
    const std::vector<std::pair<QString, Date>> esperadas{
        {"00001", Date(2024, 3, 5)}, {"00001", Date(2024, 3, 5)}, {"00002", Date(2024, 3, 6)}};
    EXPECT_EQ(leidas, esperadas);
    EXPECT_EQ(anioDelEncargo(app.db, "00002"), 2024);
    EXPECT_FALSE(anioDelEncargo(app.db, "00003"));
}

} // namespace
} // namespace tavorix::test
