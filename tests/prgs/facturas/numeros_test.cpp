/*
 * Checks how document numbers, fiscal numbers and the first data of a new invoice are proposed and
 * validated. The Numeracion tests store documents with the documento helper, read them back by
 * year or by commission and hand the lists to functions that only compute. The last test needs no
 * database and covers the short text that carries a new invoice's number, class and type, and the
 * mark for several recipients.
 */
#include "prgs/facturas/numeros.h"

#include "prgs/database/tablas/facturas.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

class Numeracion : public ConPractica {
protected:
    // Order number and year are separate arguments because the tests need them to disagree. The
    // number is the part after the year and the slash: mid(5) of "2024/00003" is "00003". Every
    // document belongs to commission 00001.
    void documento(const QString& orden, const QString& ejercicio, const QString& tipo = "1",
                   const QString& ordfiscal = "", const QString& prom = "")
    {
        Record r = app.db.newRecord(factural);
        r.set(factural.orden, orden);
        r.set(factural.ejercicio, ejercicio);
        r.set(factural.n_factura, orden.mid(5));
        r.set(factural.tipo, tipo);
        r.set(factural.ordfiscal, ordfiscal);
        r.set(factural.cod_prom, prom);
        r.set(factural.cod_expte, "00001");
        app.db.insert(factural, r);
    }
};

TEST_F(Numeracion, TheProposalGoesByTheYearOfTheOrderNumber)
{
    // A year without documents starts at 1.
    EXPECT_EQ(numeroPropuesto(documentosDelAnio(app.db, 2024)), "00001");
    documento("2024/00001", "2024", "1");
    documento("2024/00002", "2024", "2", "00001-2024");
    // Its year box was changed afterwards: its number is still used in 2024.
    documento("2024/00003", "2023", "3");
    documento("2023/00009", "2023");
    EXPECT_EQ(numeroPropuesto(documentosDelAnio(app.db, 2024)), "00004");
    // The document moved to 2023 with the number 2024/00003 doesn't count here; 9 + 1 gives 00010.
    EXPECT_EQ(numeroPropuesto(documentosDelAnio(app.db, 2023)), "00010");
    EXPECT_EQ(numeroPropuesto(documentosDelAnio(app.db, 2022)), "00001");
    // After 99999 no five-digit number is left, and the proposal is empty.
    EXPECT_EQ(numeroPropuesto({{.orden = "2021/99999"}}), "");

    const auto docs = documentosDelAnio(app.db, 2024);
    EXPECT_EQ(*numeroManual(" 7", docs), "00007");
    EXPECT_EQ(numeroManual("", docs).error().message,
              "El Código no puede ser nulo ni contener caracteres alfabéticos");
    EXPECT_FALSE(numeroManual("7a", docs));
    // The number is filled with zeros before it is compared, so "3" meets the existing 00003.
    EXPECT_EQ(numeroManual("3", docs).error().message, "El Código 00003 ya existe");

    EXPECT_EQ(tipoPropuesto(documentosDelEncargo(app.db, "00001")), "1");
    EXPECT_EQ(tipoPropuesto({}), "1");
}

TEST_F(Numeracion, FiscalNumbers)
{
    documento("2024/00001", "2024", "2", "00012-2024");
    documento("2024/00002", "2024", "2", "00020-2023");
    documento("2024/00003", "2024", "1", "", "*[3]");
    // The highest fiscal number of 2024 is 12; 00020 belongs to 2023 and is ignored. The last
    // document has the mark "*[3]", so the step is 3 and the result 15.
    EXPECT_EQ(fiscalPropuesto(documentosDelAnio(app.db, 2024), 2024), "00015-2024");
    documento("2024/00004", "2024", "1", "", "00007");
    // Now the last document names a single recipient, so the step is 1 although the one marked
    // "*[3]" is still there.
    EXPECT_EQ(fiscalPropuesto(documentosDelAnio(app.db, 2024), 2024), "00013-2024");
    EXPECT_EQ(fiscalPropuesto({}, 2025), "00001-2025");

    EXPECT_TRUE(fiscalVacio(""));
    // Zeros before the year count as no number, while a text with letters such as "A-12" is a real
    // one.
    EXPECT_TRUE(fiscalVacio("00000-2024"));
    EXPECT_FALSE(fiscalVacio("A-12"));
    EXPECT_FALSE(fiscalVacio("00003-2024"));

    const auto otro = fiscalRepetido(app.db, "00012-2024", "2024/00009");
    ASSERT_TRUE(otro);
    EXPECT_EQ(otro->orden, "2024/00001");
    EXPECT_THAT(mensajeFiscalRepetido(*otro),
                Contiene("Nº de orden de factura: 2024/00001\nFecha de factura: "));
    // The document's own order number is left out of the search, so saving it again does not
    // report itself.
    EXPECT_FALSE(fiscalRepetido(app.db, "00012-2024", "2024/00001"));
    // An empty fiscal number is never a repeated one.
    EXPECT_FALSE(fiscalRepetido(app.db, "00000-2024", "2024/00009"));
}

TEST(NuevaFactura, EntryKindsStringAndRecipients)
{
    EXPECT_EQ(entradaPropuesta(500, false).clase, 'I');
    EXPECT_TRUE(entradaPropuesta(500, false).marcada);
    EXPECT_EQ(entradaPropuesta(0, true).clase, 'F');
    EXPECT_FALSE(entradaPropuesta(0, true).marcada);
    EXPECT_EQ(entradaPropuesta(0, false).clase, 'U');
    EXPECT_EQ(entradaPropuesta(-1, false).clase, ' ');

    const QString texto = escribirNuevaFactura({"2024/00007", 'F', "2"});
    // The class is a single letter between the order number and the type, with no separators.
    EXPECT_EQ(texto, "2024/00007F2");
    const auto leida = leerNuevaFactura(texto);
    ASSERT_TRUE(leida);
    EXPECT_EQ(leida->clase, 'F');
    EXPECT_EQ(leida->tipo, "2");
    // An empty text gives no invoice, so callers must test the result before using it.
    EXPECT_FALSE(leerNuevaFactura(""));

    EXPECT_EQ(impideNuevaFactura("", false)->texto, "No hay ningún encargo seleccionado");
    EXPECT_EQ(impideNuevaFactura("00009", false)->texto, "Faltan datos para confeccionar la Factura");
    EXPECT_FALSE(impideNuevaFactura("00009", true));

    EXPECT_EQ(destinatariosNuevos(1, 1, "C0001"), "C0001");
    // Both counts are multiplied, 2 x 3 = 6, and the mark replaces the code; with 1 and 1 the code
    // itself stays.
    EXPECT_EQ(destinatariosNuevos(2, 3, "C0001"), "*[6]");
    EXPECT_EQ(destinatarios(true, 2, 1, "C0002"), "*[2]");
    // The code is kept here; either the flag or a third argument of 2 turns it into the mark with
    // the count.
    EXPECT_EQ(destinatarios(false, 2, 1, "C0002"), "C0002");
    EXPECT_EQ(destinatarios(false, 2, 2, "C0002"), "*[2]");
}

} // namespace
} // namespace tavorix::test
