/*
 * Checks the life of an invoice, from filling its header and lines to storing, printing and
 * deleting it. Header and lines are edited in two cursors in memory and reach the database
 * together through guardarFactura, which also marks the commission as invoiced. A write either
 * stores everything or nothing, and after a failure the edits remain for another try. Tests with a
 * second Database on the same file play another workstation, to show how taken numbers and
 * overwritten lines are settled. The remaining ones cover totals, change of currency, the checks
 * of accepting and the printed texts.
 */
#include "prgs/facturas/factura.h"

#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/database/vistas/facturas.h"
#include "prgs/facturas/lineas.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

class Factura : public ConPractica {
protected:
    Factura()
    {
        cargarMuestra(app);
        // The counts below often have no filter, so the sample's own invoices would upset them.
        app.db.executeScript("DELETE FROM factural; DELETE FROM facturad"); // the test makes its own
        Record& c = cabecera.append();
        c.set(factural.orden, "2024/00001");
        c.set(factural.ejercicio, "2024");
        c.set(factural.n_factura, "00001");
        c.set(factural.tipo, "2");
        c.set(factural.ordfiscal, "00001-2024");
        c.set(factural.cod_expte, "00002");
        // Two lines with the same text and one with none: a save that told lines apart by their
        // concept would merge or lose some.
        for (const char* concepto : {"Honorarios", "Honorarios", ""})
            linea(concepto, 100);
    }

    Record& linea(const QString& concepto, Decimal base)
    {
        Record& l = lineas.append();
        l.set(facturad.concepto, concepto);
        escribirImportes(l, {"H", base, 21, totalLinea(base, 21), 1});
        return l;
    }

    // Reads the commission from the database each time, so it sees what was stored and not what a
    // cursor holds.
    bool facturado() { return app.db.find(encargos.codigo, "00002").value()[encargos.facturado]; }

    Cursor cabecera{app.db, factural};
    Cursor lineas{app.db, facturad};
};

TEST_F(Factura, StoresHeaderLinesAndFlagTogetherKeepingEqualLinesApart)
{
    ASSERT_FALSE(facturado());
    ASSERT_TRUE(succeeds(guardarFactura(cabecera, lineas)));
    EXPECT_TRUE(facturado());
    // The lines were built without an order number or a commission; the save gives them those of
    // the header.
    EXPECT_EQ(app.db.count(facturad, where(facturad.orden, "2024/00001")), 3);
    EXPECT_EQ(app.db.count(facturad, where(facturad.cod_expte, "00002")), 3);

    // Deleting one of two lines with the same text leaves the other.
    lineas.remove(0);
    ASSERT_TRUE(succeeds(guardarFactura(cabecera, lineas)));
    EXPECT_EQ(app.db.count(facturad, where(facturad.concepto, "Honorarios")), 1);
    EXPECT_EQ(app.db.count(facturad, where(facturad.concepto, "")), 1);

    // What is pending is counted on the bases without tax: two lines of 100 remain, and 2100 - 200
    // is 1900.
    EXPECT_EQ(facturadoDelEncargo(app.db, "00002", 2100).pendiente, 1900);

    ASSERT_TRUE(succeeds(borrarFactura(app.db, "2024/00001")));
    EXPECT_EQ(app.db.count(factural), 0);
    EXPECT_EQ(app.db.count(facturad), 0);
    // Deleting a document that no longer exists is reported as a failure.
    EXPECT_FALSE(borrarFactura(app.db, "2024/00001"));
}

TEST_F(Factura, AFailedWriteStoresNothingAndKeepsTheEdits)
{
    estropear(app, facturad);
    EXPECT_FALSE(guardarFactura(cabecera, lineas));
    // The failure comes from the lines' table, yet no header is left behind and the commission is
    // not marked.
    EXPECT_EQ(app.db.count(factural), 0);
    EXPECT_FALSE(facturado());
    // The cursors must still count as unsaved, because the same ones are saved again once the
    // table is repaired.
    EXPECT_TRUE(cabecera.isModified());
    EXPECT_EQ(lineas.size(), 3);

    reparar(app, facturad);
    EXPECT_TRUE(succeeds(guardarFactura(cabecera, lineas)));

    estropear(app, facturad);
    EXPECT_FALSE(borrarFactura(app.db, "2024/00001"));
    // A deletion that fails on the lines must leave the header too, or the lines would be
    // orphaned.
    EXPECT_EQ(app.db.count(factural), 1);
}

TEST_F(Factura, ANumberTakenMeanwhileGivesANewDocumentTheNextAndTheFiscalNumberIsCheckedAgain)
{
    // Another workstation stored the same order number and fiscal number after this one proposed them.
    Database otra(app.db.schema());
    ASSERT_TRUE(succeeds(otra.open(app.db.path())));
    Record ajena = otra.newRecord(factural);
    ajena.set(factural.orden, "2024/00001");
    ajena.set(factural.tipo, "2");
    ajena.set(factural.ordfiscal, "00001-2024");
    otra.insert(factural, ajena);

    // Both numbers are taken, but only the fiscal one stops the save. It is never replaced on its
    // own: the user has to give another.
    const Status fiscal = guardarFactura(cabecera, lineas);
    ASSERT_FALSE(fiscal);
    EXPECT_THAT(fiscal.error().message, Contiene("Existe otra factura con el mísmo número de orden"));
    EXPECT_EQ(app.db.count(facturad), 0);

    cabecera.set(factural.ordfiscal, "00002-2024");
    ASSERT_TRUE(succeeds(guardarFactura(cabecera, lineas)));
    // The order number of a new document does move on, to the next free one. It is written back
    // into the cursor, so the header on screen and its lines agree with what was stored.
    EXPECT_EQ(cabecera[factural.orden], "2024/00002");
    EXPECT_EQ(cabecera[factural.n_factura], "00002");
    EXPECT_EQ(app.db.count(facturad, where(facturad.orden, "2024/00002")), 3);
    EXPECT_EQ(app.db.count(factural, where(factural.orden, "2024/00001")), 1);

    // A stored document keeps its number: when another has the same one, the save is refused.
    otra.set(factural.orden, "2024/00002", where(factural.orden, "2024/00001"));
    cabecera.set(factural.notas, "Revisada");
    const Status repetido = guardarFactura(cabecera, lineas);
    ASSERT_FALSE(repetido);
    EXPECT_THAT(repetido.error().message,
                Contiene("Ya existe otra factura o minuta con el nº de orden 2024/00002"));
}

TEST_F(Factura, TotalsAndCurrencyOfTheCardsRows)
{
    cabecera.set(factural.irpf, 15);
    ponerTotales(cabecera.current(), totalesDeLineas(lineas, 15));
    // The three bases give 300, tax at 21% adds 63, and the retention of 15% on the base takes off
    // 45: 363 - 45 is 318.
    EXPECT_EQ(cabecera[factural.base], 300);
    EXPECT_EQ(cabecera[factural.subtotal], 363);
    EXPECT_EQ(cabecera[factural.total], 318);

    convertirDocumento(cabecera.current(), lineas, 1,
                       {.abreviado = "PTA", .cambio = 0.0060101210_d, .decimales = 0}, 1);
    EXPECT_EQ(cabecera[factural.moneda], "PTA");
    // 100 / 0.0060101210 is 16638.6, rounded to whole pesetas; the total of 121 becomes 20133 in
    // the same way.
    EXPECT_EQ(lineas.at(0)[facturad.base], 16639);
    EXPECT_EQ(lineas.at(0)[facturad.total], 20133);
    EXPECT_EQ(lineas.at(0)[facturad.moneda], "PTA");
    // The header converts its own 363 into 60398. Adding the rounded lines, 3 × 20133, would give
    // 60399, so the two can differ by a peseta.
    EXPECT_EQ(cabecera[factural.subtotal], 60398);
    // The stored rate is the old rate divided by the new one, 1 / 0.0060101210.
    EXPECT_EQ(cabecera[factural.cambio], 166.3860012136_d);
}

TEST_F(Factura, ChecksOfAccepting)
{
    Record& c = cabecera.current();
    // An empty result means the document can be accepted; the second argument is the number of
    // lines.
    EXPECT_FALSE(comprobarFactura(c, 3));
    c.set(factural.ordfiscal, "");
    EXPECT_EQ(comprobarFactura(c, 3)->texto, "El número de orden de la factura no puede quedar vacio");
    // The fiscal number is still empty here, but a proposal, type 1, does not need one, so the
    // check goes on to the date.
    c.set(factural.tipo, "1");
    c.set(factural.f_factura, Date());
    EXPECT_EQ(comprobarFactura(c, 3)->texto, "La fecha de la propuesta de minuta no puede quedar vacia");
    c.set(factural.f_factura, app.hoy());
    EXPECT_EQ(comprobarFactura(c, 0)->texto, "La propuesta de minuta carece de concepto");
    // The refusal also says where the user has to go, here to the lines.
    EXPECT_EQ(comprobarFactura(c, 0)->foco, RechazoFactura::Foco::Lineas);
}

TEST_F(Factura, ANewDocumentFromItsNumberAndCommission)
{
    Cursor nueva(app.db, factural);
    Record& c = nueva.append();
    rellenarCabecera(c, {{"2024/00007", 'U', "2"}, "00001", 2, 2, "C0001", "Euro", 1, app.hoy()});
    EXPECT_EQ(c[factural.ejercicio], "2024");
    // The order number is split at the slash into year and number.
    EXPECT_EQ(c[factural.n_factura], "00007");
    EXPECT_EQ(c[factural.cod_prom], "*[4]");
    EXPECT_TRUE(c[factural.varias_fac]);
    EXPECT_EQ(c[factural.cobro], 0);
    EXPECT_EQ(c[factural.por_par], 100);
    // The same record is filled a second time, so values left by the first call, such as the
    // varias_fac flag, must be overwritten and not just added to.
    rellenarCabecera(c, {{"2024/00007", 'U', "2"}, "00001", 1, 1, "C0001", "Euro", 1, app.hoy()});
    EXPECT_EQ(c[factural.cod_prom], "C0001");
    EXPECT_FALSE(c[factural.varias_fac]);

    Cursor suyas(app.db, facturad);
    Record& l = suyas.append();
    // The header has to be filled before its lines, since the line takes its order number from it.
    // 2000 plus 21% is 2420.
    rellenarLinea(l, c, 21, LineaAutomatica{2000, "Honorarios profesionales"});
    EXPECT_EQ(l[facturad.orden], "2024/00007");
    EXPECT_EQ(l[facturad.total], 2420);
    EXPECT_EQ(l[facturad.t_concepto], "H");
}

TEST(ImpresoFactura, ByTypeOfDocument)
{
    const ImpresoFactura propuesta = impresoFactura("1", "2024/00007");
    EXPECT_EQ(propuesta.informe, "i_propta");
    // The slash of the number becomes an underscore in the label.
    EXPECT_EQ(propuesta.etiqueta, "Propuesta de Minuta 2024_00007");
    EXPECT_FALSE(propuesta.conMoneda);
    EXPECT_EQ(impresoFactura("2", "2024/00007").copias.front(), "EJEMPLAR PARA EL CLIENTE");
    EXPECT_FALSE(impresoFactura("3", "2024/00007").aviso.isEmpty());
    EXPECT_EQ(textoEmitida("3"), "Factura proforma emitida por la Sociedad Profesional");
    EXPECT_EQ(reglaSociedad("J").emitido, true);
    EXPECT_FALSE(reglaSociedad("F").mostrarCaja);
    EXPECT_FALSE(reglaSociedad("").emitido);
}

// The header's totals are those of the lines its save stores: a save that overwrites the lines another
// workstation stored meanwhile stores its own totals with them, also when they are the totals it read.
TEST_F(Factura, ASaveThatOverwritesTheLinesStoresTheirTotals)
{
    ponerTotales(cabecera.current(), totalesDeLineas(lineas, 0));
    ASSERT_TRUE(succeeds(guardarFactura(cabecera, lineas)));
    Cursor suya(app.db, factural);
    suya.load(where(factural.orden, "2024/00001"));
    Cursor susLineas(app.db, vrfacturad);
    susLineas.keepWhole();
    susLineas.requery({QString("2024/00001")});
    ASSERT_EQ(susLineas.size(), 3);
    ASSERT_EQ(suya[factural.base], 300);

    // Meanwhile another workstation doubled the first line, and its totals with it.
    Database otra(app.db.schema());
    ASSERT_TRUE(succeeds(otra.open(app.db.path())));
    // The row is picked by its key because two lines share the concept "Honorarios", and a filter
    // on the text would change both.
    otra.set(facturad.base, 200, Filter(QString(rowKey) + " = ?", {susLineas.at(0).key()}));
    otra.set(factural.base, 400, where(factural.orden, "2024/00001"));

    // Here the first line's concept is mended, which leaves the totals as they were read.
    susLineas.at(0).set(facturad.concepto, "Honorarios de proyecto");
    // The totals come out as 300 again, equal to what was read, so the header looks unchanged. A
    // save that wrote only altered fields would leave the other workstation's 400 above lines that
    // add up to 300.
    ponerTotales(suya.current(), totalesDeLineas(susLineas, 0));
    ASSERT_EQ(suya[factural.base], 300);
    ASSERT_TRUE(succeeds(app.db.transaction([&] { guardarFactura(suya, susLineas).require(); },
                                            Database::Conflicts::Overwritten)));
    // Only the concept was edited here, yet the whole line is written, so its base goes back from
    // 200 to 100.
    EXPECT_EQ(app.db.scalar("SELECT sum(base) FROM facturad WHERE orden = '2024/00001'").toNumber(), 300);
    EXPECT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.base], 300);
}

} // namespace
} // namespace tavorix::test
