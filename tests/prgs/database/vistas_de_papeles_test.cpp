#include "monedas.h"
#include "prgs/database/actualizar.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/database/tablas/tarifas.h"
#include "prgs/database/vistas/documentos.h"
#include "prgs/database/vistas/facturas.h"
#include "prgs/database/vistas/tarifas.h"
#include "prgs/database/vistas_de_la_muestra.h"

namespace tavorix::test {
namespace {

// The views that the lists, the cards and the printed papers read, over a sample practice of two commissions.
using VistasDePapeles = VistasDeLaMuestra;

// The archives come by year and then by order number, whatever the fiscal numbers say, and list the documents
// of every commission alike.
TEST_F(VistasDePapeles, ArchivesComeByYearThenOrderNumberOverAllCommissions)
{
    app.db.executeScript(R"(
        DELETE FROM factural;
        INSERT INTO factural (n_factura, ejercicio, ordfiscal, orden, cod_expte, moneda, tipo) VALUES
            ('00001', '2025', '00001-2025', '2025/00001', '00001', 'Euro', '2'),
            ('00002', '2024', '00001-2024', '2024/00002', '00002', 'Euro', '2'),
            ('00001', '2024', '00002-2024', '2024/00001', '00001', 'Pta', '2'),
            ('00003', '2024', '', '2024/00003', '00002', 'Euro', '2'),
            ('00004', '2023', '', '2023/00004', '00001', 'Euro', '1'),
            ('00001', '2023', '', '2023/00001', '00002', 'Euro', '1'),
            ('00009', '2022', '', '2022/00009', '00002', 'Euro', '3'),
            ('00001', '2024', '', '2024/00011', '00001', 'Euro', '3');
    )");
    app.encargo = {};
    EXPECT_EQ(valores(vrfacturastodas, {}, "orden"),
              QStringList({"2024/00001", "2024/00002", "2024/00003", "2025/00001"}));
    EXPECT_EQ(valores(vrfacturasfiscal, {}, "orden"), QStringList({"2024/00001", "2024/00002", "2025/00001"}));
    EXPECT_EQ(valores(vrminutastodas, {}, "orden"), QStringList({"2023/00001", "2023/00004"}));
    EXPECT_EQ(valores(vrfacturasproforma, {}, "orden"), QStringList({"2022/00009", "2024/00011"}));

    EXPECT_EQ(columnas(vrfacturastodas).join(' '),
              "cod_expte tipo orden n_factura f_factura ejercicio ordfiscal moneda total bmp");
    EXPECT_EQ(columnas(vrfacturasproforma), columnas(vrfacturastodas));
    EXPECT_EQ(columnas(vrminutastodas).join(' '),
              "cod_expte tipo orden n_factura f_factura ejercicio ordfiscal total moneda bmp");
    EXPECT_EQ(columnas(vrfacturasfiscal).join(' '),
              "cod_expte tipo orden n_factura ejercicio ordfiscal total moneda bmp");
    for (const View* vista : {&vrfacturastodas, &vrminutastodas, &vrfacturasfiscal, &vrfacturasproforma}) {
        Cursor lista(app.db, *vista);
        EXPECT_EQ(lista.table(), nullptr) << vista->name;
    }
}

class FacturaImpresa : public VistasDePapeles {
protected:
    FacturaImpresa()
    {
        // Commission 00001 gets a third member, without a record, and a third client; its invoice four lines.
        app.db.executeScript(R"(
            INSERT INTO enc_apas (codigo, porc_par, col_id, col_nombre, eliminado) VALUES
                ('00001', 0, '00077', 'Sin ficha', 0);
            UPDATE enc_apas SET eliminado = 1 WHERE codigo = '00001' AND col_id = '00002';
            INSERT INTO clientes (codigo, p_nombre) VALUES ('00008', 'Zacarías Ñúñez');
            INSERT INTO enc_clie (codigo, cliente_id, p_nombre, porc_par) VALUES ('00001', '00008', 'Zacarías', 0);
            DELETE FROM factural; DELETE FROM facturad;
            INSERT INTO factural (n_factura, ejercicio, orden, cod_expte, moneda, cambio, tipo) VALUES
                ('00001', '2024', '2024/00001', '00001', 'Euro', 1, '2'),
                ('00002', '2024', '2024/00002', '00001', 'Euro', 1, '2');
            INSERT INTO facturad (orden, cod_expte, concepto, base, moneda, cambio) VALUES
                ('2024/00001', '00001', 'Honorarios', 40, 'Euro', 1),
                ('2024/00001', '00001', 'Desplazamientos', 10, 'Pta', 166.386),
                ('2024/00001', '00001', 'Copias', 10, 'Euro', 1),
                ('2024/00001', '00001', 'Visado', 5, 'Euro', 1),
                ('2024/00009', '00002', 'De otra', 5, 'Euro', 1),
                ('2024/00009', '00001', 'Sin moneda', 5, 'Dólar', 1);
        )");
    }
};

// Every line once for each member with a record and each client with a record, members marked deleted
// included, by member code and then client name as Spanish orders names.
TEST_F(FacturaImpresa, AnInvoiceIsPrintedOnceForEachLineMemberAndClient)
{
    const Records filas = app.db.select(vrfacturas, {"2024/00001"});
    ASSERT_EQ(filas.size(), 24u); // 4 lines, 2 members with a record, 3 clients
    QStringList orden;
    for (const Record& fila : filas)
        orden << fila.value(u"codigo").toText() + " " + fila.value(u"p_nombre").toText();
    orden.removeDuplicates();
    EXPECT_EQ(orden, QStringList({"00001 Ana Álvarez Muñoz", "00001 Promociones Peñalba, S.L.",
                                  "00001 Zacarías Ñúñez", "00002 Ana Álvarez Muñoz",
                                  "00002 Promociones Peñalba, S.L.", "00002 Zacarías Ñúñez"}));
    int deUnaPeseta = 0;
    for (const Record& fila : filas)
        if (fila.value(u"concepto").toText() == "Desplazamientos") {
            ++deUnaPeseta;
            EXPECT_EQ(fila.value(u"cambio").toNumber(), Decimal(1));
            EXPECT_EQ(fila.value(u"cambio1").toNumber(), Decimal::parse("166.386").value());
            EXPECT_EQ(fila.value(u"moneda1").toText(), "Pta");
        }
    EXPECT_EQ(deUnaPeseta, 6);

    EXPECT_TRUE(app.db.select(vrfacturas, {"2024/00002"}).empty()); // a header without lines
    EXPECT_TRUE(app.db.select(vrfacturas, {"2024/0000"}).empty());
}

// A commission's lines with their currency's rate and plural, by invoice; a line of an unknown currency is left
// out.
TEST_F(FacturaImpresa, ACommissionsLinesCarryTheirCurrencysRateAndPlural)
{
    const Records lineas = app.db.select(vrfacturad_encargo, {"00001"});
    ASSERT_EQ(lineas.size(), 4u);
    EXPECT_EQ(lineas.front().value(u"orden").toText(), "2024/00001");
    for (const Record& linea : lineas)
        if (linea.value(u"moneda").toText() == "Pta") {
            EXPECT_EQ(linea.value(u"plural").toText(), "Pesetas");
            EXPECT_EQ(linea.value(u"cambio1").toNumber(), Decimal::parse("166.386").value());
        } else {
            EXPECT_EQ(linea.value(u"plural").toText(), "Euros");
        }
    EXPECT_EQ(columnas(vrfacturad_encargo).join(' '),
              "orden cod_expte concepto t_concepto base iva total cambio moneda cambio1 plural");
}

// The report views of invoices: one row an invoice while its commission has a member and a client; the
// commissions once for each pairing of a member row with a client row.
TEST_F(VistasDePapeles, ReportViewsKeepAnInvoiceWhileItsCommissionHasAMemberAndAClient)
{
    app.db.executeScript(R"(
        INSERT INTO encargos (codigo, titulo) VALUES ('00003', 'Sin clientes'), ('00004', 'Sin colegiados'),
                                                     ('00005', 'Tres y dos');
        INSERT INTO enc_apas (codigo, col_id, col_nombre, eliminado) VALUES
            ('00003', '00001', 'Begoña', 0), ('00005', '00001', 'Begoña', 0), ('00005', '00002', 'Andrés', 1),
            ('00005', '00009', 'Otro', 0);
        INSERT INTO enc_clie (codigo, cliente_id, p_nombre) VALUES ('00004', '00001', 'Promociones'),
            ('00005', '00001', 'Álvaro'), ('00005', '00002', 'Beatriz');
        DELETE FROM factural;
        INSERT INTO factural (orden, cod_expte, moneda, tipo, cobro, cc_banco) VALUES
            ('2024/00001', '00003', 'Euro', '2', 1, ''), ('2024/00002', '00004', 'Euro', '2', 1, ''),
            ('2024/00003', '00099', 'Euro', '2', 1, ''), ('2024/00004', '00005', 'Euro', '1', 2, '9'),
            ('2023/00007', '00005', 'Euro', '3', 2, '10'), ('2024/00005', '00005', 'Euro', '2', 1, '9'),
            ('2024/00006', '00002', 'Euro', '2', 2, '10');
    )");
    EXPECT_EQ(valores(vrfacturasorden, {}, "orden"),
              QStringList({"2023/00007", "2024/00004", "2024/00005", "2024/00006"}));
    // Payment mode first, then the account as text, then the order number.
    EXPECT_EQ(valores(vrfacturasingresos, {}, "orden"),
              QStringList({"2024/00005", "2023/00007", "2024/00006", "2024/00004"}));
    EXPECT_EQ(valores(vrfacturasencargos, {}, "orden").size(), 4);
    // Three members and two clients of 00005 give six rows; 00003 and 00004 none.
    QStringList encargosListados = valores(vrclientesencargos, {}, "codigo");
    EXPECT_EQ(encargosListados.count("00005"), 6);
    EXPECT_EQ(encargosListados.count("00003") + encargosListados.count("00004"), 0);

    EXPECT_EQ(
        columnas(vrclientesencargos).join(' '),
        "soc_id col_nombre porc_par logotipo titulo fecha ob_trabajo cobro_col pem emplazam e_sigla e_num "
        "e_piso e_puerta e_dp e_muni e_provi t_cliente t_coleg colegio porc_par1 codigo moneda honorarios "
        "apa_soc dom_banco opc_otros p_nombre cliente_id desplazam visitas cuota_i_p cuota_vis cuota_src");
    EXPECT_EQ(
        columnas(vrfacturasorden).mid(23, 25).join(' '),
        "soc_id porc_par logotipo titulo ob_trabajo cobro_col pem emplazam e_sigla e_num e_piso e_puerta "
        "e_dp e_muni e_provi t_cliente t_coleg colegio apa_soc porc_par1 codigo dom_banco opc_otros p_nombre "
        "cliente_id");
    EXPECT_EQ(columnas(vrfacturasingresos).mid(0, 25).join(' '),
              "soc_id porc_par logotipo titulo ob_trabajo cobro_col pem emplazam e_sigla e_num e_piso e_puerta "
              "e_dp e_muni e_provi t_cliente t_coleg colegio apa_soc dom_banco opc_otros porc_par1 codigo "
              "p_nombre cliente_id");
}

// The client report view orders by the client's name as Spanish orders names, then by commission.
TEST_F(VistasDePapeles, TheClientReportOrdersBySpanishNameThenCommission)
{
    app.db.executeScript(R"(
        DELETE FROM enc_clie;
        INSERT INTO enc_clie (codigo, cliente_id, p_nombre) VALUES ('00002', '00001', 'Ñandú'),
            ('00001', '00001', 'nube'), ('00002', '00002', 'Álamo'), ('00001', '00003', 'Álamo');
        DELETE FROM enc_apas WHERE codigo = '00001' AND col_id = '00002';
    )");
    QStringList filas;
    for (const Record& fila : app.db.select(vrclientesencargos, {}))
        filas << fila.value(u"p_nombre").toText() + " " + fila.value(u"codigo").toText();
    EXPECT_EQ(filas, QStringList({"Álamo 00001", "Álamo 00002", "nube 00001", "Ñandú 00002"}));
}

// Study and end-of-works sheet: all columns of their tables in table order; a new row is written whole, two
// rows of one commission are both read, and the deletion of the commission's rows through the view removes
// them.
TEST_F(VistasDePapeles, SheetsOfACommissionAreReadWrittenAndDeletedWholeThroughTheirViews)
{
    EXPECT_EQ(columnas(vrfinalobra).join(' '),
              "cod_expte cod_prom expte_col colegio cod_muni fecha_f_o mes_term ano_term ejecucion num_edif "
              "num_vivie num_vpo sup_total s_vivien s_otros_u promotor liquidacio valor_liq moneda tipo_ob "
              "legalizado");
    const QStringList estudio = columnas(vrestudios);
    ASSERT_EQ(estudio.size(), 82);
    EXPECT_EQ(estudio.mid(0, 4).join(' '), "cod_prom cod_expte fecha tipo");
    EXPECT_EQ(estudio.mid(78, 4).join(' '), "cons_otrt1 const_otr2 cons_otrt2 observacio");
    EXPECT_EQ(estudio.value(40), "ser_elect_p");

    EXPECT_TRUE(app.db.select(vrfinalobra, {""}).empty());
    Cursor hoja(app.db, vrfinalobra);
    hoja.requery({"00002"});
    ASSERT_TRUE(hoja.isEmpty());
    hoja.append().set(final_ob.cod_expte, "00002");
    hoja.set(final_ob.liquidacio, Decimal::parse("123456.7").value());
    hoja.set(final_ob.valor_liq, Decimal::parse("987654321.99").value());
    hoja.set(final_ob.fecha_f_o, Date(2024, 2, 29));
    hoja.set(final_ob.legalizado, true);
    ASSERT_TRUE(actualizar::tablaunica(app, hoja));
    const Record guardada = app.db.find(final_ob.cod_expte, "00002").value();
    EXPECT_EQ(guardada[final_ob.liquidacio], Decimal::parse("123456.7").value());
    EXPECT_EQ(guardada[final_ob.valor_liq], Decimal::parse("987654321.99").value());
    EXPECT_EQ(guardada[final_ob.fecha_f_o], Date(2024, 2, 29));
    EXPECT_TRUE(guardada[final_ob.legalizado]);

    app.db.execute("INSERT INTO final_ob (cod_expte) VALUES ('00002'), ('00001')");
    hoja.requery({"00002"});
    ASSERT_EQ(hoja.size(), 2);
    hoja.removeAll();
    ASSERT_TRUE(actualizar::tablaunica(app, hoja));
    EXPECT_EQ(app.db.count(final_ob), 1);
    EXPECT_EQ(valores(vrfinalobra, {"00001"}, "cod_expte").size(), 1);
}

// A document's percentage holds two decimals up to 999.99 and is part of what finds the row again: two
// documents of one code are both read and each written alone.
TEST_F(VistasDePapeles, DocumentsOfOneCodeAreReadTogetherAndWrittenEachAlone)
{
    app.db.executeScript(R"(
        DELETE FROM documen;
        INSERT INTO documen (cod_expte, cod_hoja, concepto, fo_porc, pr_porc_ob) VALUES
            ('00001', '00004', 'Acta', 100, 999.99), ('00002', '00004', 'Acta', 100, 0),
            ('00001', '00005', 'Otro', 100, 0);
    )");
    Cursor documento(app.db, vrdocumentos);
    documento.requery({"00004"});
    ASSERT_EQ(documento.size(), 2);
    EXPECT_EQ(documento.at(0)[documen.fo_porc], Decimal(100));
    EXPECT_EQ(documento.at(0)[documen.pr_porc_ob], Decimal::parse("999.99").value());
    documento.at(1).set(documen.concepto, "Libro de órdenes");
    ASSERT_TRUE(actualizar::tablaunica(app, documento));
    EXPECT_EQ(valores(vrdocumentos, {"00004"}, "concepto"), QStringList({"Acta", "Libro de órdenes"}));

    documento.requery({"00004"});
    documento.remove(0);
    ASSERT_TRUE(actualizar::tablaunica(app, documento));
    EXPECT_EQ(valores(vrhoja_documento, {"00001"}, "cod_hoja"), QStringList({"00005"}));
    EXPECT_EQ(valores(vrhoja_documento, {"00002"}, "cod_hoja"), QStringList({"00004"}));
    EXPECT_TRUE(app.db.select(vrdocumentos, {"0000"}).empty());
}

// The lists of one commission's sheets, documents and certificates, by code; deleting all of one commission's
// rows leaves every other row.
TEST_F(VistasDePapeles, ACommissionsListsComeByCodeAndDeleteOnlyTheirOwnRows)
{
    app.db.executeScript(R"(
        DELETE FROM documen; DELETE FROM certific; DELETE FROM presenta;
        INSERT INTO presenta (cod_hoja, cod_expte, concepto) VALUES ('00012', '00001', 'C'), ('00001', '00001', 'A'),
            ('00003', '00001', 'B'), ('00002', '00002', 'X');
        INSERT INTO documen (cod_expte, cod_hoja, concepto) VALUES ('00001', '00012', 'C'), ('00001', '00001', 'A'),
            ('00002', '00002', 'X'), ('00001', '00003', 'B');
        INSERT INTO certific (cod_certif, cod_expte, asunto) VALUES ('00012', '00001', 'C'), ('00001', '00001', 'A'),
            ('00003', '00001', 'B'), ('00003', '00002', 'X');
    )");
    struct Caso {
        const View* vista;
        const Table* tabla;
        const char* codigo;
        QString columnas;
    };
    const Caso casos[] = {
        {&vrhoja_presentacion, &presenta, "cod_hoja", "cod_hoja cod_expte concepto fecha"},
        {&vrhoja_documento, &documen, "cod_hoja", "cod_expte cod_hoja concepto fecha"},
        {&vrhoja_certificado, &certific, "cod_certif", "cod_expte cod_certif tipo asunto fecha"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.vista->name);
        EXPECT_EQ(columnas(*caso.vista).join(' '), caso.columnas);
        EXPECT_EQ(valores(*caso.vista, {"00001"}, caso.codigo), QStringList({"00001", "00003", "00012"}));
        Cursor lista(app.db, *caso.vista);
        lista.requery({"00001"});
        lista.removeAll();
        ASSERT_TRUE(actualizar::tablaunica(app, lista));
        EXPECT_EQ(app.db.count(*caso.tabla), 1);
        EXPECT_EQ(valores(*caso.vista, {"00002"}, caso.codigo).size(), 1);
    }
    EXPECT_TRUE(app.db.select(vrcertificados, {"00003"}).size() == 1);
}

// The list of every certificate and of every presentation sheet: by code as text, only while its commission
// exists, and nothing written back through it.
TEST_F(VistasDePapeles, ListsOfAllCertificatesAndSheetsKeepToExistingCommissions)
{
    app.db.executeScript(R"(
        DELETE FROM certific; DELETE FROM presenta;
        INSERT INTO certific (cod_certif, cod_expte) VALUES ('00010', '00001'), ('00002', '00002'), ('00001', '00077');
        INSERT INTO presenta (cod_hoja, cod_expte, tipo) VALUES ('00010', '00002', 'EB'), ('00002', '00001', 'A'),
            ('00001', '00077', 'F');
    )");
    EXPECT_EQ(valores(vrcertificadoslista, {}, "cod_certif"), QStringList({"00002", "00010"}));
    EXPECT_EQ(valores(vrpresentacionlista, {}, "cod_hoja"), QStringList({"00002", "00010"}));
    EXPECT_EQ(columnas(vrpresentacionlista).join(' '), "cod_hoja cod_expte concepto fecha tipo codigo titulo");
    EXPECT_EQ(columnas(vrcertificadoslista).join(' '), "cod_expte cod_certif tipo asunto fecha titulo");
    for (const View* vista : {&vrcertificadoslista, &vrpresentacionlista}) {
        Cursor lista(app.db, *vista);
        EXPECT_EQ(lista.table(), nullptr) << vista->name;
    }
    // Two sheets of one code, one of them without its commission, are both read and written alone.
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte) VALUES ('00001', '00001')");
    Cursor hoja(app.db, vrpresentacion);
    hoja.requery({"00001"});
    ASSERT_EQ(hoja.size(), 2);
    const QString suya = hoja.at(1)[presenta.cod_expte];
    hoja.at(1).set(presenta.concepto, "Cambiada");
    ASSERT_TRUE(actualizar::tablaunica(app, hoja));
    EXPECT_EQ(
        app.db.scalar("SELECT group_concat(cod_expte) FROM presenta WHERE concepto = 'Cambiada'").toText(),
        suya);
}

// A codes tariff's second list: one subtable at a time, largest coefficient first, and a renaming reaches only
// the rows of that subtable.
TEST_F(VistasDePapeles, ACodesTariffsSecondListShowsAndRenamesOneSubtable)
{
    app.db.executeScript(R"(
        DELETE FROM t_honot2; DELETE FROM t_honotc;
        INSERT INTO t_honot2 (tipo, k_tipo, tarifa, subtabla) VALUES ('Uno', 1, '01', 1), ('Dos', 2, '01', 1),
            ('Otra', 3, '01', 2), ('Ajena', 9, '02', 1);
        INSERT INTO t_honotc (tarifa, desde, hasta, coef_c) VALUES ('01', 0, 10, 1.2), ('01', 10, 20, 1.5),
            ('01', 20, 30, 1.1), ('02', 0, 1, 9);
    )");
    EXPECT_EQ(valores(tv_t_honot2, {"01", 1}, "tipo"), QStringList({"Dos", "Uno"}));
    EXPECT_EQ(valores(tv_t_honotc, {"01"}, "coef_c"), QStringList({"1.5", "1.2", "1.1"}));
    Cursor lista(app.db, tv_t_honot2);
    lista.requery({"01", 1});
    for (Record& fila : lista)
        fila.set(t_honot2.tarifa, "05");
    ASSERT_TRUE(actualizar::tablaunica(app, lista));
    EXPECT_EQ(valores(tv_t_honot2, {"05", 1}, "tipo"), QStringList({"Dos", "Uno"}));
    EXPECT_EQ(valores(tv_t_honot2, {"01", 2}, "tipo"), QStringList({"Otra"}));
    EXPECT_TRUE(app.db.select(tv_t_honot2, {"05", 2}).empty());
}

// A saved row is found as it was read in its view's key columns, besides the columns the save changes: when
// another workstation changed one of those keys meanwhile, the user is asked before the row is written.
TEST_F(VistasDePapeles, AKeyColumnChangedMeanwhileIsAConflict)
{
    const char* papeles = R"(
        DELETE FROM documen; DELETE FROM certific; DELETE FROM presenta; DELETE FROM estudio; DELETE FROM t_honot1;
        INSERT INTO documen (cod_expte, cod_hoja, concepto, fo_porc) VALUES ('00001', '00004', 'Acta', 100);
        INSERT INTO certific (cod_certif, cod_expte, asunto) VALUES ('00003', '00001', 'Solidez');
        INSERT INTO presenta (cod_hoja, cod_expte, concepto) VALUES ('00005', '00001', 'Hoja');
        INSERT INTO estudio (cod_expte, denomina) VALUES ('00001', 'Edificio');
        INSERT INTO t_honot1 (tabla, tipo_i, tipo_o, coef_k) VALUES ('01', 1, 0, 1.5);
    )";
    struct Caso {
        const View* vista;
        Values parametros;
        const char* ajeno; // what another workstation does meanwhile
        std::function<void(Record&)> cambiar;
        const char* guardado; // what the user's change left stored
    };
    const Caso casos[] = {
        {&vrdocumentos,
         {"00004"},
         "UPDATE documen SET fo_porc = 50",
         [](Record& r) { r.set(documen.concepto, "Libro"); },
         "SELECT concepto FROM documen"},
        {&vrhoja_documento,
         {"00001"},
         "UPDATE documen SET cod_hoja = '00009'",
         [](Record& r) { r.set(documen.concepto, "Libro"); },
         "SELECT concepto FROM documen"},
        {&vrcertificados,
         {"00003"},
         "UPDATE certific SET cod_expte = '00002'",
         [](Record& r) { r.set(certific.asunto, "Estado"); },
         "SELECT asunto FROM certific"},
        {&vrpresentacion,
         {"00005"},
         "UPDATE presenta SET cod_expte = '00002'",
         [](Record& r) { r.set(presenta.concepto, "Otra"); },
         "SELECT concepto FROM presenta"},
        {&vrestudios,
         {"00001"},
         "UPDATE estudio SET cod_expte = '00002'",
         [](Record& r) { r.set(estudio.denomina, "Nave"); },
         "SELECT denomina FROM estudio"},
        {&tv_t_honot1,
         {"01"},
         "UPDATE t_honot1 SET coef_k = 2",
         [](Record& r) { r.set(t_honot1.tabla, "02"); },
         "SELECT tabla FROM t_honot1"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.vista->name);
        app.db.executeScript(papeles);
        Cursor cursor(app.db, *caso.vista);
        cursor.requery(caso.parametros);
        ASSERT_EQ(cursor.size(), 1);
        const QString antes = app.db.scalar(caso.guardado).toText();
        caso.cambiar(cursor.at(0));
        app.db.execute(caso.ajeno);
        guion.espera("Otra persona ha cambiado los datos", Respuesta::No);
        EXPECT_FALSE(actualizar::tablaunica(app, cursor));
        EXPECT_EQ(app.db.scalar(caso.guardado).toText(), antes);
        EXPECT_TRUE(guion.cumplido());
    }
}

// The removal of a commission's papers finds each row by its keys as they were read: a document that another
// workstation gave to another commission meanwhile is not removed with this one's.
TEST_F(VistasDePapeles, ARowWhoseKeyChangedMeanwhileIsNotRemoved)
{
    app.db.executeScript(R"(
        DELETE FROM documen;
        INSERT INTO documen (cod_expte, cod_hoja, concepto) VALUES ('00001', '00004', 'Acta'), ('00001', '00005', 'Libro');
    )");
    Cursor lista(app.db, vrhoja_documento);
    lista.requery({"00001"});
    ASSERT_EQ(lista.size(), 2);
    lista.removeAll();
    app.db.execute("UPDATE documen SET cod_expte = '00002' WHERE cod_hoja = '00005'");
    guion.espera("Otra persona ha cambiado los datos", Respuesta::No);
    EXPECT_FALSE(actualizar::tablaunica(app, lista));
    EXPECT_EQ(app.db.count(documen), 2);
    EXPECT_TRUE(guion.cumplido());

    lista.requery({"00001"});
    lista.removeAll();
    EXPECT_TRUE(actualizar::tablaunica(app, lista));
    EXPECT_EQ(valores(vrhoja_documento, {"00002"}, "cod_hoja"), QStringList({"00005"}));
    EXPECT_EQ(app.db.count(documen), 1);
}

} // namespace
} // namespace tavorix::test
