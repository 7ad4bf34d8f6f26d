/*
 * Reads a sample practice database through the program's views and compares column names, row
 * order, filtering and saving with fixed expectations. Tests usually put rows in with raw SQL on
 * app.db, then look at a view through select, valores, columnas or a Cursor. Saving takes one
 * path: requery the cursor, change, append or remove rows, hand the cursor to
 * actualizar::tablaunica, then read again through a view or straight from the table. Many expected
 * counts rest on the sample itself, where commission 00001 has two members and two clients and
 * 00002 has one of each, so a change to the sample shifts them. The last test checks a plain
 * function and needs no database.
 */
#include "monedas.h"
#include "prgs/database/actualizar.h"
#include "prgs/database/recvistas.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/database/tablas/tarifas.h"
#include "prgs/database/vistas/contratos.h"
#include "prgs/database/vistas/directorio.h"
#include "prgs/database/vistas/documentos.h"
#include "prgs/database/vistas/encargos.h"
#include "prgs/database/vistas/facturas.h"
#include "prgs/database/vistas/tarifas.h"
#include "prgs/database/vistas/varias.h"
#include "prgs/database/vistas_de_la_muestra.h"

namespace tavorix::test {
namespace {

using Vistas = VistasDeLaMuestra;

// Pins the total width of each view and the place of selected columns. A column put in the middle
// moves the later positions, and one added at the end still changes the count, so either fails
// here.
TEST_F(Vistas, KeepTheColumnsThatReportTemplatesReadByName)
{
    // cuantas is the full number of columns, while algunas names just those whose place is
    // checked; a swap between two columns that are not named goes unnoticed by this test.
    struct Caso {
        const View* vista;
        int cuantas;
        std::vector<std::pair<int, QString>> algunas; // position from 1, name
    };
    // A name ending in 1 is often the second column of that name in a join. In
    // vrencargo_apas_datos, colegiado at 8 comes from the commission's member row and colegiado1
    // at 12 from the member's own record, so exchanging them would keep the count and still give
    // wrong data.
    const std::vector<Caso> casos{
        {&vrencargos, 110, {{1, "codigo"}, {109, "clien_prom"}, {110, "ref_cat"}}},
        {&vrencargo_apas, 11, {{5, "col_nombre"}, {11, "musaat"}}},
        {&vrencargo_dire, 9, {{9, "cometido"}}},
        {&vrencargo_apas_datos,
         41,
         {{8, "colegiado"}, {12, "colegiado1"}, {15, "cod_col1"}, {41, "modo_ejerc"}}},
        {&vrencargo_clie_datos, 29, {{4, "porc_par"}, {5, "codigo1"}, {29, "r_puerta"}}},
        {&vrencargo_prom_datos, 29, {{5, "codigo1"}, {22, "p_sigla"}}},
        {&vrencargo_soc_datos, 33, {{12, "dni_nif"}, {31, "colegio"}, {33, "soc_poliza"}}},
        {&vrsoc_apalista, 14, {{1, "soc_nombre"}, {2, "soc_id"}, {14, "musaat"}}},
        {&vrtecnicos, 5, {{3, "titulo"}, {5, "ncolegiado"}}},
        {&vrencargoslista, 7, {{2, "titulo"}, {7, "hoja_pres"}}},
        {&vrfactural, 23, {{4, "orden"}, {23, "notas"}}},
        {&vrencargo_facturas, 9, {{1, "orden"}, {4, "bmp"}, {6, "cod_expte"}, {9, "ordfiscal"}}},
        {&vrfacturaslista, 29, {{24, "col_id"}, {29, "soc_nombre"}}},
        {&vrminutastodas, 10, {{8, "total"}, {9, "moneda"}}},
        {&vrfacturasfiscal, 9, {{5, "ejercicio"}, {9, "bmp"}}},
        {&vrfacturas,
         80,
         {{24, "orden1"},
          {28, "base1"},
          {31, "cambio1"},
          {36, "tipo1"},
          {49, "codigo"},
          {69, "codigo1"},
          {80, "porc_par1"}}},
        {&vrfacturad_encargo, 11, {{10, "cambio1"}, {11, "plural"}}},
        {&vrfacturasencargos,
         49,
         {{7, "dom_banco"}, {22, "porc_par1"}, {26, "n_factura"}, {48, "notas"}, {49, "cambio_base"}}},
        {&vrclientesencargos, 34, {{2, "col_nombre"}, {21, "porc_par1"}, {34, "cuota_src"}}},
        {&vrfacturasorden,
         49,
         {{1, "n_factura"}, {24, "soc_id"}, {43, "porc_par1"}, {48, "cliente_id"}, {49, "cambio_base"}}},
        {&vrfacturasingresos,
         49,
         {{7, "pem"}, {19, "apa_soc"}, {20, "dom_banco"}, {21, "opc_otros"}, {49, "cambio_base"}}},
        {&vrdocumentos, 49, {{41, "fl_rel_ctl"}, {42, "vc_coor_ss"}, {49, "fo_porc"}}},
        {&vrestudios, 82, {{41, "ser_elect_p"}, {82, "observacio"}}},
        {&vrfinalobra, 21, {{21, "legalizado"}}},
        {&vrpresentacion, 72, {{72, "fcotrostxt"}}},
        {&vrcontrato, 24, {{2, "cod_orden"}, {24, "resumen"}}},
        {&ordenclausulas, 7, {{4, "clausula"}, {7, "cod_orden"}}},
        {&vrdocumentoslista, 5, {{4, "codigo"}, {5, "titulo"}}},
    };
    for (const Caso& caso : casos) {
        // Kept as a non-const copy because removeDuplicates below alters the list in place.
        QStringList nombres = columnas(*caso.vista);
        EXPECT_EQ(nombres.size(), caso.cuantas) << caso.vista->name;
        // Positions count from 1 and the list from 0, hence the subtraction. QStringList::value
        // gives an empty string past the end, so a view that has lost columns fails the comparison
        // instead of reading out of range.
        for (const auto& [posicion, nombre] : caso.algunas)
            EXPECT_EQ(nombres.value(posicion - 1), nombre) << caso.vista->name << " " << posicion;
        // removeDuplicates returns how many names it took out, so 0 means that each name is unique
        // and a lookup by name is unambiguous. It has to run after the position checks, since
        // removing a name would shift those behind it.
        EXPECT_EQ(nombres.removeDuplicates(), 0) << caso.vista->name;
    }
}

// Covers a change and a removal sent in one save over rows that look alike, where the row key
// alone can tell which is meant.
TEST_F(Vistas, ParticipantRowsKeepTheirOrderAndAreWrittenByTheirHiddenKey)
{
    // The same client twice, with the same share: each row is changed and removed alone.
    app.db.execute("INSERT INTO enc_clie (codigo, cliente_id, p_nombre, porc_par) VALUES ('00002', '00002', "
                   "'Ana Álvarez Muñoz', 100)");
    Cursor clientes(app.db, vrencargo_clie);
    clientes.requery({"00002"});
    // Asserted rather than expected, because at(1) below needs a second row; the test stops here
    // when it is missing.
    ASSERT_EQ(clientes.size(), 2);
    // Taken before the save so that it can be compared afterwards: an equal key shows an update of
    // the stored row, whereas a deletion followed by an insertion could have given it another.
    const qint64 clave = clientes.at(1).key();
    clientes.at(1).set(enc_clie.cliente_id, "00003");
    clientes.at(1).set(enc_clie.p_nombre, "Ana Álvarez");
    // This row held the same client and share as the one just changed. Were rows matched by their
    // values, the removal could hit both or the wrong one.
    clientes.remove(0);
    ASSERT_TRUE(actualizar::tablaunica(app, clientes));

    clientes.requery({"00002"});
    ASSERT_EQ(clientes.size(), 1);
    EXPECT_EQ(clientes[enc_clie.p_nombre], "Ana Álvarez");
    EXPECT_EQ(clientes.current().key(), clave); // changed in place
    // Promociones stands before Ana, so the participants are not sorted by name. It also shows
    // that the save left commission 00001 alone.
    EXPECT_EQ(valores(vrencargo_clie, {"00001"}, "p_nombre"),
              QStringList({"Promociones Peñalba, S.L.", "Ana Álvarez Muñoz"}));
    // Commission 00002 does have a client row, yet nothing appears here: vrencargo_prom does not
    // pick up rows of enc_clie.
    EXPECT_TRUE(app.db.select(vrencargo_prom, {"00002"}).empty());
    EXPECT_TRUE(app.db.select(vrencargo_prom, {""}).empty());
}

// Shows how a new card is stored: an empty cursor, one appended row with just its code set, and a
// save that must fill the remaining columns with blanks.
TEST_F(Vistas, ARowAppendedThroughAViewStartsBlank)
{
    Cursor encargo(app.db, vrencargos);
    // An empty code yields no rows but leaves the cursor ready for append, which is how a new
    // commission starts.
    encargo.requery({""});
    EXPECT_TRUE(encargo.isEmpty());
    encargo.append().set(encargos.codigo, "00003");
    ASSERT_TRUE(actualizar::tablaunica(app, encargo));

    const Record guardado = app.db.find(encargos.codigo, "00003").value();
    // None of these fields was set. They must read back as false, 0, an empty text and an empty
    // date, so that code reading a new commission meets plain blanks.
    EXPECT_FALSE(guardado[encargos.cobro_col]);
    EXPECT_EQ(guardado[encargos.tram_col], 0);
    EXPECT_EQ(guardado[encargos.moneda], "");
    EXPECT_EQ(guardado[encargos.fecha], Date());
    // Reading through the view as well proves that the blank columns do not keep the new row out
    // of it.
    EXPECT_EQ(app.db.select(vrencargos, {"00003"}).size(), 1u);
}

// A view may let some columns through to the table and hold others back; the save succeeds and
// silently leaves the held ones as they were.
TEST_F(Vistas, TheCommissionListWritesItsFlagsButNeverItsCodeOrTitle)
{
    Cursor lista(app.db, vrencargoslista);
    lista.requery();
    // locate makes the found row the current one, and the two changes below act on the current
    // row. Without a match they would land on some other commission, so the test stops if it
    // fails.
    ASSERT_TRUE(lista.locate(encargos.codigo, "00002"));
    // Set by column position, as the title is to differ in the cursor while the table keeps the
    // old one. The save below must still return true.
    lista.current().setValue(lista.columns().find(u"titulo"), "Otro título");
    lista.set(encargos.estudio, true);
    ASSERT_TRUE(actualizar::tablaunica(app, lista));

    const Record guardado = app.db.find(encargos.codigo, "00002").value();
    EXPECT_TRUE(guardado[encargos.estudio]);
    EXPECT_EQ(guardado[encargos.titulo], "Reforma de cubierta en Béjar");
}

// A null table() means that the cursor has no table to save to. Reading rows must not mark it as
// modified either.
TEST_F(Vistas, ReadOnlyViewsAreNotWritten)
{
    Cursor tecnico(app.db, vrclientes);
    tecnico.requery({"00001"});
    EXPECT_FALSE(tecnico.isModified());
    EXPECT_EQ(tecnico.table(), nullptr);
}

// The data views join each participant row of a commission with the person's own record, so one
// row carries both the value noted in the commission and the present one.
TEST_F(Vistas, DataViewsJoinTheParticipantsWithTheirCurrentRecords)
{
    // Changes the member's record but not the commission's row: colegiado must keep 1204 from
    // enc_apas while colegiado1 follows personal to 9999.
    app.db.execute("UPDATE personal SET colegiado = 9999 WHERE codigo = '00001'");
    const Records miembros = app.db.select(vrencargo_apas_datos, {"00001"});
    ASSERT_EQ(miembros.size(), 2u);
    EXPECT_EQ(miembros[0].value(u"colegiado").toText(), "1204");
    EXPECT_EQ(miembros[0].value(u"colegiado1").toText(), "9999");
    EXPECT_EQ(miembros[0].value(u"apa_sigla").toText(), "CL");
    EXPECT_TRUE(app.db.select(vrencargo_soc_datos, {"00001"}).empty()); // both take part in their own names

    // Gives one of the two members a company, which is what brings a row into vrencargo_soc_datos;
    // the other member still has none, so a single row is expected.
    app.db.execute("UPDATE enc_apas SET soc_id = '00001', apa_soc = 'J' WHERE col_id = '00002'");
    app.db.execute("UPDATE soc_prof SET soc_poliza = 300000.75");
    // The policy amount comes out as a whole number, rounded and not cut: 300000.75 reads 300001.
    EXPECT_EQ(valores(vrencargo_soc_datos, {"00001"}, "soc_poliza"), QStringList({"300001"}));

    app.db.execute("DELETE FROM personal WHERE codigo = '00002'");
    // With the member's record gone, the joined view loses that row, while the plain view below
    // still shows both. A count of members must therefore not be taken from the joined view.
    EXPECT_EQ(app.db.select(vrencargo_apas_datos, {"00001"}).size(), 1u);
    EXPECT_EQ(app.db.select(vrencargo_apas, {"00001"}).size(), 2u);
    // codigo1 is the client's code and codigo the commission's: both rows belong to commission
    // 00001, yet codigo1 gives 00001 and 00002.
    EXPECT_EQ(valores(vrencargo_clie_datos, {"00001"}, "codigo1"), QStringList({"00001", "00002"}));
    EXPECT_EQ(valores(vrencargo_prom_datos, {"00001"}, "p_sigla"), QStringList({"PS"}));
}

// The directory's views as their screens read them: lists in code order with the member himself, a
// technician's title at the views' 20 characters, companies' member partners only, and a code matches whole.
TEST_F(Vistas, DirectoryViewsListInCodeOrderAndMatchWholeCodesOnly)
{
    // Sets up one row for each exclusion: company 00002 has a single partner with apa 0, the
    // partner row of 00009 names a company without a record, and the title runs past 20
    // characters. Members 00010 and 00009 go in backwards, so the expected list proves sorting and
    // not insertion order.
    app.db.executeScript(R"(
        INSERT INTO personal (codigo, nombre) VALUES ('00010', 'Diez'), ('00009', 'Nueve');
        UPDATE tecnicos SET titulo = 'Ingeniera de Caminos, C.' WHERE codigo = '00001';
        INSERT INTO soc_prof (codigo, soc_nombre) VALUES ('00002', 'Sin socios colegiados, S.L.');
        INSERT INTO soc_apa (soc_id, codigo, apa, nombre) VALUES ('00002', '00003', 0, 'Ajeno'),
                                                                ('00009', '00001', 1, 'Huérfano');
    )");
    EXPECT_EQ(valores(vrpersonallista, {}, "codigo"), QStringList({"00001", "00002", "00009", "00010"}));
    EXPECT_EQ(valores(vrpersonallista, {}, "principal").first(), "1");
    // "Ingeniera de Caminos" is exactly 20 characters long; the comma and what follows it are cut
    // off by the view, while the table keeps the full text.
    EXPECT_EQ(valores(vrtecnicoslista, {}, "titulo"), QStringList({"Ingeniera de Caminos"}));
    EXPECT_EQ(valores(vrtecnicos, {"00001"}, "titulo"), QStringList({"Ingeniera de Caminos"}));
    EXPECT_EQ(valores(vrsoc_apalista, {"00001"}, "codigo"), QStringList({"00001", "00002"}));
    // Partner 00003 is stored with apa 0, so company 00002 lists nobody; company 00009 lists
    // nobody because soc_prof has no row for it, although its partner has apa 1.
    EXPECT_TRUE(app.db.select(vrsoc_apalista, {"00002"}).empty());
    EXPECT_TRUE(app.db.select(vrsoc_apalista, {"00009"}).empty());
    // The member's code is the first parameter and the company's the second: member 00002 in
    // company 00001 is Andrés. Swapped, the call would look for a member 00001 in company 00002
    // and find nothing.
    EXPECT_EQ(valores(vrsoc_apa, {"00002", "00001"}, "nombre"), QStringList({"Andrés"}));
    EXPECT_TRUE(app.db.select(vrsoc_apa, {"00003", "00002"}).empty());

    struct Caso {
        const View* vista;
        Values parametros;
    };
    // The codes try a prefix, a trailing space, an empty text, a number without its zeros, a code
    // with no row and a wildcard. A lookup built on LIKE or on a prefix comparison would let
    // several of them through.
    for (const Caso& caso : std::vector<Caso>{{&vrpersonal, {"0000"}},
                                              {&vrpersonal, {"00001 "}},
                                              {&vrclientes, {""}},
                                              {&vrtecnicos, {"1"}},
                                              {&vrsoc_prof, {"00099"}},
                                              {&vrencargos, {"0000"}},
                                              {&vrencargo_apas, {"%"}},
                                              {&vrcontratas, {"00002"}},
                                              {&vrcol_profesionales, {"00"}}})
        EXPECT_TRUE(app.db.select(*caso.vista, caso.parametros).empty())
            << caso.vista->name << " " << caso.parametros.front().toText().toStdString();
    // Counterpart of the cases above: a complete code does find its row, so those empty results
    // come from the matching and not from empty tables.
    EXPECT_EQ(app.db.select(vrencargos, {"00001"}).size(), 1u);
    EXPECT_EQ(app.db.select(vrcontratas, {"00001"}).size(), 1u);

    EXPECT_EQ(columnas(vrcolegios).mid(0, 14).join(' '),
              "cod_musaat cod_provin codigo provincia prov_text rgn domicilio "
              "cod_postal localidad telefono cif fax email web");
    // This view takes its parameter as a number, unlike the zero-padded text codes of the others.
    EXPECT_EQ(valores(vrcolegios, {37}, "provincia"), QStringList({"DORVENTAL"}));
}

// The register of professional colleges comes grouped by kind and, within a kind, by name as Spanish orders
// names: accents and case do not count.
TEST_F(Vistas, ProfessionalCollegesComeByKindThenBySpanishName)
{
    // The names mix accents, a lower-case first letter and Ñ, and the codes follow neither kind
    // nor name, so no plain sort of the stored bytes or codes gives the expected order.
    app.db.executeScript(R"(
        DELETE FROM col_prof;
        INSERT INTO col_prof (codigo, c_nombre, tipo) VALUES
            ('00001', 'Colegio de Ingenieros de Caminos', 'IS'),
            ('00002', 'Colegio de Arquitectos de Zamora', 'AS'),
            ('00003', 'Colegio de Aparejadores de Ávila', 'AT'),
            ('00004', 'Colegio de Arquitectos de Ávila', 'AS'),
            ('00005', 'colegio de arquitectos de Cáceres', 'AS'),
            ('00006', 'Colegio de Ingenieros Técnicos Industriales', 'IT'),
            ('00007', 'Colegio de Arquitectos de Ñora', 'AS'),
            ('00008', 'Colegio de Arquitectos de Navarra', 'AS');
    )");
    // AS comes first with Ávila, Cáceres, Navarra, Ñora and Zamora, then AT, IS and IT. By bytes,
    // Ávila and Ñora would fall behind Zamora, and the lower-case "colegio" of 00005 behind every
    // other AS name.
    EXPECT_EQ(valores(vrcol_profesionaleslista, {}, "codigo"),
              QStringList({"00004", "00005", "00008", "00007", "00002", "00003", "00001", "00006"}));
    EXPECT_EQ(columnas(vrcol_profesionaleslista).join(' '), "codigo c_nombre tipo");
    EXPECT_EQ(valores(vrcol_profesionales, {"00003"}, "c_nombre"),
              QStringList({"Colegio de Aparejadores de Ávila"}));
    EXPECT_EQ(columnas(vrcol_profesionales).join(' '), "codigo c_nombre");

    // An empty register gives an empty list and no error.
    app.db.executeScript("DELETE FROM col_prof");
    EXPECT_TRUE(app.db.select(vrcol_profesionaleslista, {}).empty());
}

// An empty code names no commission, also where rows were stored without one: a new commission's card, which
// reads its participants with an empty code, starts with none.
TEST_F(Vistas, AnEmptyCodeFindsNoRowEvenBesideRowsStoredWithoutACode)
{
    // The participant rows point to code 00001, which exists in the directory, so the joined views
    // would have a partner for them. It is the empty commission code that must keep them out.
    app.db.executeScript(R"(
        INSERT INTO encargos (codigo, titulo) VALUES ('', 'Sin código');
        INSERT INTO enc_apas (codigo, col_id) VALUES ('', '00001');
        INSERT INTO enc_clie (codigo, cliente_id) VALUES ('', '00001');
        INSERT INTO enc_prom (codigo, cliente_id) VALUES ('', '00001');
        INSERT INTO enc_dire (codigo, tecnico_id) VALUES ('', '00001');
        INSERT INTO enc_proy (codigo, tecnico_id) VALUES ('', '00001');
        INSERT INTO dec (cod_expte, texto) VALUES ('', 'x');
        INSERT INTO personal (codigo, nombre) VALUES ('', 'Sin código');
        INSERT INTO clientes (codigo, p_nombre) VALUES ('', 'Sin código');
        INSERT INTO tecnicos (codigo, nombre) VALUES ('', 'Sin código');
        INSERT INTO otrossoc (codigo, nombre) VALUES ('', 'Sin código');
        INSERT INTO soc_prof (codigo, soc_nombre) VALUES ('', 'Sin código');
        INSERT INTO soc_apa (soc_id, codigo, apa, nombre) VALUES ('', '', 1, 'Sin código');
        INSERT INTO contrata (codigo, c_nombre) VALUES ('', 'Sin código');
        INSERT INTO col_prof (codigo, c_nombre) VALUES ('', 'Sin código');
    )");
    // Five blanks are tried besides the empty text, since a blank code as wide as a real one must
    // count as empty too. A new view that takes a single code belongs in this list.
    for (const View* vista :
         {&vrencargos, &vrencargo_apas, &vrencargo_clie, &vrencargo_prom, &vrencargo_dire, &vrencargo_proy,
          &vrencargo_apas_datos, &vrencargo_clie_datos, &vrencargo_prom_datos, &vrencargo_soc_datos, &vrdec,
          &vrpersonal, &vrclientes, &vrtecnicos, &vrotrossoc, &vrsoc_prof, &vrsoc_apalista, &vrcontratas,
          &vrcol_profesionales})
        for (const QString& codigo : {QString(""), QString("     ")})
            EXPECT_TRUE(app.db.select(*vista, {codigo}).empty())
                << vista->name << " [" << codigo.toStdString() << "]";
    // Tested apart because it takes two codes; the stored partner row matches both of them when
    // empty.
    EXPECT_TRUE(app.db.select(vrsoc_apa, {"", ""}).empty());
    EXPECT_EQ(app.db.select(vrencargos, {"00001"}).size(), 1u);
}

// The year's figures: both ends of the period count, one row for each member of a commission, by date and
// then by code.
TEST_F(Vistas, TheYearsFiguresTakeBothEndsOfThePeriodAndARowForEachMember)
{
    // The dates sit on the period's edges: 00002 on its first day, 00001 and 00003 on its last,
    // 00005 one day before and 00004 one day after. 00006 falls inside but has no member.
    app.db.executeScript(R"(
        UPDATE encargos SET fecha = '2024-12-31' WHERE codigo = '00001';
        UPDATE encargos SET fecha = '2024-01-01' WHERE codigo = '00002';
        INSERT INTO encargos (codigo, fecha, honorarios) VALUES ('00003', '2024-12-31', 100), ('00004', '2025-01-01', 1),
                                                               ('00005', '2023-12-31', 1), ('00006', '2024-06-01', 1);
        INSERT INTO enc_apas (codigo, col_id, col_nombre, porc_par) VALUES
            ('00003', '00001', 'Begoña Núñez Arroyo', 50), ('00003', '00002', 'Andrés Ortega Peña', 30),
            ('00003', '00009', 'Maximilianaaa Bartolomeeeeee Villafañeeeeeee', 20),
            ('00004', '00001', 'Begoña Núñez Arroyo', 100), ('00005', '00001', 'Begoña Núñez Arroyo', 100);
    )");
    const Values anio{Date(2024, 1, 1), Date(2024, 12, 31)};
    // By date 00002 comes first with its one member; 00001 and 00003 share the last day and follow
    // by code, with two and three rows. 00006 gives no row at all, so a commission without members
    // is missing from these figures.
    EXPECT_EQ(valores(vrencargosejercicio, anio, "codigo"),
              QStringList({"00002", "00001", "00001", "00003", "00003", "00003"}));
    const Records filas = app.db.select(vrencargosejercicio, anio);
    QStringList deTres;
    for (const Record& fila : filas)
        if (fila.value(u"codigo").toText() == "00003") {
            // The fee is repeated in full on each member's row: 100 three times for 00003. Adding
            // up the column over the rows would give 300, so totals must count a commission once.
            EXPECT_EQ(fila.value(u"honorarios").toNumber(), Decimal(100));
            deTres << fila.value(u"col_nombre").toText();
        }
    // The view's order is by date and code, and this test sets none among the members of one
    // commission, so the names are sorted before they are compared.
    deTres.sort();
    EXPECT_EQ(deTres, QStringList({"Andrés Ortega Peña", "Begoña Núñez Arroyo",
                                   "Maximilianaaa Bartolomeeeeee Villafañeeeeeee"}));
    // Templates find the ten columns where they always stood; what our own report reads besides comes after.
    EXPECT_EQ(columnas(vrencargosejercicio).mid(0, 10).join(' '),
              "codigo honorarios cuota_i_p desplazam cuota_vis cuota_src moneda fecha col_nombre porc_par");
}

// The stored export of a commission: none at first, then one row keyed by its code that a second export
// overwrites.
TEST_F(Vistas, TheStoredExportOfACommissionIsOneRowByItsCode)
{
    // The cursor is read again between the two saves, so the second one starts from the stored row
    // and must end as an update.
    Cursor exportada(app.db, vrdec);
    exportada.requery({"00001"});
    EXPECT_TRUE(exportada.isEmpty());
    exportada.append().set(tavorix::dec.cod_expte, "00001");
    // append has made the new row current, so this text goes into the row that has just received
    // its code.
    exportada.set(tavorix::dec.texto, "primera\r\nexportación");
    ASSERT_TRUE(actualizar::tablaunica(app, exportada));
    exportada.requery({"00001"});
    ASSERT_EQ(exportada.size(), 1);
    exportada.set(tavorix::dec.texto, "segunda");
    ASSERT_TRUE(actualizar::tablaunica(app, exportada));

    // The count is taken on the whole table: a second export that inserted instead of overwriting
    // would leave two rows here.
    EXPECT_EQ(app.db.count(tavorix::dec), 1);
    EXPECT_EQ(app.db.first(tavorix::dec).value()[tavorix::dec.texto], "segunda");
    EXPECT_TRUE(app.db.select(vrdec, {"00002"}).empty());
}

// Texts at the full width of their columns travel whole through the updatable views.
TEST_F(Vistas, FullWidthTextsReachTheirTablesWholeThroughTheViews)
{
    // The texts are 10, 20 and 50 characters long, so a column declared or cut shorter in the view
    // loses its tail and fails on reading back.
    Cursor encargo(app.db, vrencargos);
    encargo.requery({"00001"});
    ASSERT_EQ(encargo.size(), 1);
    encargo.set(encargos.tarifa_der, "TARIFA2020");
    encargo.set(encargos.ref_cat, "9872023VH5797S0001WX");
    // The address has 49 characters, so one Z is added to reach 50. Because it ends in a letter
    // and not a blank, trimming cannot shorten it. Width counts characters: ó and ñ take two bytes
    // each in UTF-8.
    encargo.set(encargos.emplazam,
                QString("Avenida de los Reyes Católicos de España, esquina").leftJustified(50, 'Z'));
    encargo.set(encargos.t_interv2, "145");
    ASSERT_TRUE(actualizar::tablaunica(app, encargo));

    Cursor miembros(app.db, vrencargo_apas);
    miembros.requery({"00001"});
    ASSERT_EQ(miembros.size(), 2);
    const QString nombre = "Maximilianaaa Bartolomeeeeee Villafañeeeeeee";
    // Guards the sample text itself, so that an edit to the literal cannot quietly weaken the
    // width check.
    ASSERT_EQ(nombre.size(), 44);
    // Acts on the current row, which after requery is the first; hence the checks below read the
    // lowest _id and index 0.
    miembros.set(enc_apas.col_nombre, nombre);
    ASSERT_TRUE(actualizar::tablaunica(app, miembros));

    const Record guardado = app.db.find(encargos.codigo, "00001").value();
    EXPECT_EQ(guardado[encargos.tarifa_der], "TARIFA2020");
    EXPECT_EQ(guardado[encargos.ref_cat], "9872023VH5797S0001WX");
    EXPECT_EQ(guardado[encargos.emplazam].size(), 50);
    EXPECT_EQ(guardado[encargos.t_interv2], "145");
    EXPECT_EQ(
        app.db.scalar("SELECT col_nombre FROM enc_apas WHERE codigo = '00001' ORDER BY _id LIMIT 1").toText(),
        nombre);
    EXPECT_EQ(valores(vrencargo_apas_datos, {"00001"}, "col_nombre").value(0), nombre);
}

// The views of persons and commissions carry exactly the columns that templates read, by name and in order.
TEST_F(Vistas, ThePersonsAndCommissionsViewsCarryTheirColumnsInOrder)
{
    // Shared strings build the expectations: each joined view must begin with exactly the columns
    // of its plain view and add its own behind them. A change to one string alters what several
    // views are held to.
    const QString apas =
        "codigo porc_par apa_soc col_id col_nombre soc_id soc_nombre colegiado cod_col eliminado musaat";
    const QString clie = "codigo cliente_id p_nombre porc_par";
    const QString clieDatos = clie +
                              " codigo1 p_domicili p_cod_post p_muni p_provi p_nif r_nombre r_cargo r_domicili "
                              "r_cod_post r_muni r_provi r_nif foto telefono_p telefono_r fax p_sigla p_num "
                              "p_piso p_puerta r_sigla r_num r_piso r_puerta";
    const QString tecnico = "codigo tecnico_id nombre nif titulo ncolegiado col_prof tabla_apas cometido";
    const QString socios = "soc_nombre soc_id codigo apa representa cod_col colegio nombre apellido1 apellido2 "
                           "colegiado cargo porc_par musaat";
    // The whole joined text is compared, so a renamed, moved, missing or extra column fails. Views
    // too wide to spell out have just their key positions checked in the first test.
    const std::vector<std::pair<const View*, QString>> casos{
        {&vrclienteslista, "codigo p_nombre"},
        {&vrtecnicoslista, "codigo nombre titulo"},
        {&vrpersonallista, "codigo nombre apellido1 apellido2 principal"},
        {&vrencargoslista, "codigo titulo mcontrato estudio certifica documentos hoja_pres"},
        {&vrpersonal,
         "codigo principal nombre apellido1 apellido2 colegiado titulacion cod_col colegio num_mut "
         "premaat direccion cod_postal localidad provincia email"},
        {&vrclientes, "codigo p_nombre"},
        {&vrtecnicos, "codigo nombre titulo col_prof ncolegiado"},
        {&vrotrossoc, "codigo nombre apellido1 apellido2"},
        {&vrotrossoclista, "codigo nombre apellido1 apellido2"},
        {&vrsoc_prof,
         "codigo soc_nombre cod_col cod_apa soc_direc soc_sigla soc_num soc_piso soc_puerta soc_local "
         "soc_dp soc_prov soc_cif soc_logo"},
        {&vrsoc_proflista, "codigo soc_nombre"},
        {&vrsoc_apalista, socios},
        {&vrsoc_apa, socios},
        {&vrencargo_apas, apas},
        {&vrencargo_clie, clie},
        {&vrencargo_prom, clie},
        {&vrencargo_dire, tecnico},
        {&vrencargo_proy, tecnico},
        {&vrencargo_apas_datos,
         apas +
             " colegiado1 tipo colegio cod_col1 nombre apellido1 apellido2 dni_nif direccion provincia localidad "
             "cod_postal num_mut garantia garantia_e garantia_a titulacion cuenta_c banco_caja principal premaat "
             "reta n_col_nal apa_sigla apa_num apa_piso apa_puerta polizaplus tipocuota modo_ejerc"},
        {&vrencargo_clie_datos, clieDatos},
        {&vrencargo_prom_datos, clieDatos},
        {&vrencargo_soc_datos,
         apas +
             " dni_nif direccion provincia localidad cod_postal principal soc_reg soc_cif banco_caja cuenta_c "
             "soc_direc soc_sigla soc_num soc_piso soc_puerta soc_local soc_dp soc_prov soc_logo colegio "
             "soc_seguro soc_poliza"},
        {&vrdec, "cod_expte texto"},
        {&vrcontrataslista, "codigo c_nombre"},
        {&vrdocumentoslista, "cod_expte cod_hoja concepto codigo titulo"},
    };
    for (const auto& [vista, esperadas] : casos)
        EXPECT_EQ(columnas(*vista).join(' '), esperadas) << vista->name;
    // Here the number of columns is checked and not their names, so a renaming in this view passes
    // unnoticed.
    EXPECT_EQ(columnas(vrcontratas).size(), 29);
}

// The lists over all commissions join each paper with its commission, so a paper whose commission
// does not exist is left out although its row stays stored.
TEST_F(Vistas, ListsOfSheetsRunOverAllCommissionsAndLeaveOutThoseWithoutOne)
{
    app.db.executeScript(R"(
        DELETE FROM documen; DELETE FROM certific; DELETE FROM presenta;
        INSERT INTO documen (cod_expte, cod_hoja, concepto) VALUES ('00002', '00003', 'Acta'), ('00001', '00012', 'Libro'),
                                                                   ('00009', '00001', 'Huérfano'), ('00001', '00002', 'Acta');
        INSERT INTO certific (cod_certif, cod_expte) VALUES ('00010', '00001'), ('00002', '00002'), ('00002', '00001');
        INSERT INTO presenta (cod_hoja, cod_expte) VALUES ('00001', '00002');
    )");
    // The document of commission 00009 has the lowest code, 00001, and would head the list; it is
    // missing because no such commission exists. The rest come by code, mixed across commissions.
    EXPECT_EQ(valores(vrdocumentoslista, {}, "cod_hoja"), QStringList({"00002", "00003", "00012"}));
    EXPECT_EQ(valores(vrhoja_documento, {"00001"}, "cod_hoja"), QStringList({"00002", "00012"}));
    EXPECT_EQ(valores(vrcertificadoslista, {}, "cod_certif"), QStringList({"00002", "00002", "00010"}));
    EXPECT_EQ(valores(vrpresentacionlista, {}, "titulo"), QStringList({"Reforma de cubierta en Béjar"}));

    // Two certificates share a number: a change reaches the one that was read.
    Cursor certificado(app.db, vrcertificados);
    // The number 00002 is shared by a certificate of each commission, so the save must tell them
    // apart by more than the number.
    certificado.requery({"00002"});
    ASSERT_EQ(certificado.size(), 2);
    certificado.at(1).set(certific.asunto, "Solidez");
    ASSERT_TRUE(actualizar::tablaunica(app, certificado));
    // The changed certificate, 00002, comes first and 00010 follows with its subject still blank.
    EXPECT_EQ(valores(vrhoja_certificado, {"00001"}, "asunto"), QStringList({"Solidez", ""}));

    app.db.execute("UPDATE encargos SET fecha = '2024-12-31' WHERE codigo = '00002'");
    // Two members of 00001 and one of 00002 make three rows. Moving each end one day inwards, as
    // below, drops both commissions, so both limits are inclusive.
    EXPECT_EQ(valores(vrencargosejercicio, {Date(2024, 1, 22), Date(2024, 12, 31)}, "col_nombre").size(), 3);
    EXPECT_EQ(valores(vrencargosejercicio, {Date(2024, 1, 23), Date(2024, 12, 30)}, "col_nombre").size(), 0);

    Cursor exportado(app.db, vrdec);
    exportado.requery({"00002"});
    ASSERT_TRUE(exportado.isEmpty());
    exportado.append().set(dec.cod_expte, "00002");
    exportado.set(dec.texto, "linea 1\r\nlinea 2");
    ASSERT_TRUE(actualizar::tablaunica(app, exportado));
    // The carriage return and line feed must come back unchanged inside the text.
    EXPECT_EQ(valores(vrdec, {"00002"}, "texto"), QStringList({"linea 1\r\nlinea 2"}));
}

// Sets invoices that differ in one respect each: type 2 in euros with a fiscal number, type 1,
// type 2 in a currency without a row, and type 3 of the other commission. Invoice 2024/00001
// carries two identical lines. Its tests rely on these rows being the only ones in both tables.
class Facturas : public Vistas {
protected:
    // Runs after the base fixture is built, so app.db is already filled, and again for each test,
    // as gtest makes a new fixture object every time.
    Facturas()
    {
        // These invoices take the place of the sample practice's own.
        app.db.executeScript(R"(
            DELETE FROM factural; DELETE FROM facturad;
            INSERT INTO factural (n_factura, ejercicio, ordfiscal, orden, cod_expte, moneda, tipo, cobro, cc_banco, total)
            VALUES ('00001', '2024', '00001-2024', '2024/00001', '00001', 'Euro', '2', 2, '2100', 100),
                   ('00002', '2024', '', '2024/00002', '00001', 'Euro', '1', 1, '', 50),
                   ('00003', '2024', '', '2024/00003', '00001', 'Dólar', '2', 1, '', 70),
                   ('00004', '2024', '', '2024/00004', '00002', 'Euro', '3', 1, '', 20);
            INSERT INTO facturad (orden, cod_expte, concepto, base, moneda) VALUES
                   ('2024/00001', '00001', 'Honorarios', 40, 'Euro'),
                   ('2024/00001', '00001', 'Honorarios', 40, 'Euro'),
                   ('2024/00001', '00001', 'Desplazamientos', 10, 'Euro'),
                   ('2024/00001', '00001', 'Copias', 10, 'Euro'),
                   ('2024/00002', '00001', 'Honorarios', 50, 'Euro');
        )");
    }
};

// Lines have no number of their own, and here two agree in every stored text and amount, so the
// save must find its row by a hidden key.
TEST_F(Facturas, TwoLinesWithTheSameTextAreChangedAlone)
{
    Cursor lineas(app.db, vrfacturad);
    lineas.requery({"2024/00001"});
    ASSERT_EQ(lineas.size(), 4);
    lineas.at(1).set(facturad.base, 45);
    ASSERT_TRUE(actualizar::tablaunica(app, lineas));
    // Just the second of the two equal lines goes from 40 to 45, and the lines keep their order.
    EXPECT_EQ(valores(vrfacturad, {"2024/00001"}, "base"), QStringList({"40", "45", "10", "10"}));
    // This view runs over all invoices of the commission: four lines of the first and one of the
    // second.
    EXPECT_EQ(valores(vrfacturasconceptos, {"00001"}, "orden").size(), 5);
}

// 2024/00003 is in "Dólar", which has no currency row, so the views that join the currency drop it
// without any notice.
TEST_F(Facturas, ListsLeaveOutDocumentsWhoseCurrencyHasNoRow)
{
    EXPECT_EQ(valores(vrencargo_facturas, {"00001"}, "orden"), QStringList({"2024/00001", "2024/00002"}));
    EXPECT_EQ(valores(vrfacturastodas, {}, "orden"), QStringList({"2024/00001"}));
    // 2024/00001 is the one row with a fiscal number, which this list requires besides the
    // currency.
    EXPECT_EQ(valores(vrfacturasfiscal, {}, "orden"), QStringList({"2024/00001"}));
    EXPECT_EQ(valores(vrminutastodas, {}, "orden"), QStringList({"2024/00002"}));
    EXPECT_EQ(valores(vrfacturasproforma, {}, "orden"), QStringList({"2024/00004"}));
    // The list by year still shows all four, the one in "Dólar" included, so its count can exceed
    // that of the archives.
    EXPECT_EQ(valores(vrfacturasejercicio, {"2024"}, "orden").size(), 4);
    EXPECT_EQ(valores(vrfacturad_encargo, {"00001"}, "plural").value(0), "Euros");
}

// A join of lines, members and clients multiplies rows, so a reader that adds up amounts must
// first allow for the repetition.
TEST_F(Facturas, PrintViewsPairEveryMemberWithEveryClient)
{
    // Commission 00001 has two members and two clients; its invoice 00001 four lines.
    const Records filas = app.db.select(vrfacturas, {"2024/00001"});
    // 4 lines x 2 members x 2 clients = 16.
    ASSERT_EQ(filas.size(), 16u);
    EXPECT_EQ(filas.front().value(u"codigo").toText(), "00001");
    EXPECT_EQ(filas.front().value(u"p_nombre").toText(), "Ana Álvarez Muñoz");
    EXPECT_EQ(filas.back().value(u"p_nombre").toText(), "Promociones Peñalba, S.L.");

    // One row for each invoice despite the several members and clients, and the one in an unknown
    // currency is kept.
    EXPECT_EQ(valores(vrfacturasorden, {}, "orden"),
              QStringList({"2024/00001", "2024/00002", "2024/00003", "2024/00004"}));
    // Ordered by cobro before the order number: the three with cobro 1 come first, and 2024/00001,
    // with cobro 2, goes last.
    EXPECT_EQ(valores(vrfacturasingresos, {}, "orden"),
              QStringList({"2024/00002", "2024/00003", "2024/00004", "2024/00001"}));
    // By client name: Ana with two rows of 00001, one for each member, and one of 00002, then
    // Promociones with two of 00001.
    EXPECT_EQ(valores(vrclientesencargos, {}, "codigo"),
              QStringList({"00001", "00001", "00002", "00001", "00001"}));
    // One row for each member of the invoice's commission: three invoices of 00001 with two
    // members give 6, and the one of 00002 adds 1.
    EXPECT_EQ(valores(vrfacturaslista, {"2024"}, "orden").size(), 7);
}

// The rename changes the very column that selects the rows, so each row has to be found by the
// value it was read with and not by the new one.
TEST_F(Vistas, TariffLinesComeLargestFirstAndARenameReachesOnlyItsOwnTariff)
{
    app.db.executeScript(R"(
        INSERT INTO t_honot1 (tabla, tipo_i, tipo_o, coef_k, version, colegio) VALUES
            ('01', 1, 0, 1.5, 'N', 0), ('01', 2, 0, 2, 'N', 0), ('02', 1, 0, 1.5, 'N', 0);
        INSERT INTO t_honot2 (tarifa, subtabla, tipo, k_tipo) VALUES ('01', 1, 'Uno', 1), ('01', 2, 'Dos', 2);
        INSERT INTO help_tar (tipo, version, colegio, tarifa, descripc) VALUES ('4', '', 0, 'SRC', 'Prima');
    )");
    Cursor lineas(app.db, tv_t_honot1);
    // A trailing blank makes no difference to this view, unlike the personal view, where "00001 "
    // finds nothing.
    lineas.requery({"01 "});
    ASSERT_EQ(lineas.size(), 2);
    // Coefficient 2 was inserted after 1.5 and comes first, which shows the descending order.
    EXPECT_EQ(lineas.at(0)[t_honot1.coef_k], 2);
    for (Record& linea : lineas)
        linea.set(t_honot1.tabla, "09");
    ASSERT_TRUE(actualizar::tablaunica(app, lineas));
    EXPECT_EQ(valores(tv_t_honot1, {"09"}, "tipo_i"), QStringList({"2", "1"}));
    // Tariff 02 has a line with the same types and coefficient as one of 01; it must stay where it
    // is.
    EXPECT_EQ(valores(tv_t_honot1, {"02"}, "tipo_i"), QStringList({"1"}));
    EXPECT_EQ(columnas(tv_t_honot1).join(' '), "tipo_i tipo_o tabla coef_k minimo version colegio");

    EXPECT_EQ(valores(tv_t_honot2, {"01", 1}, "tipo"), QStringList({"Uno"}));
    // The row is stored with an empty version, and both a blank and an empty parameter find it.
    EXPECT_EQ(valores(vrhelp_tar, {"4", " ", 0, "SRC"}, "descripc"), QStringList({"Prima"}));
    EXPECT_EQ(valores(vrhelp_tar, {"4", "", 0, "SRC"}, "descripc"), QStringList({"Prima"}));
    EXPECT_EQ(columnas(tv_hono_t1).join(' '), "tarifa hasta k_tabla1 hasta_euro version colegio");
}

// A model and the contracts made from it share one file name in arbol; the model's node is the one
// with an empty commission code.
TEST_F(Vistas, AContractModelKeepsItsOwnNodeWhenItsContractsGo)
{
    app.db.executeScript("INSERT INTO arbol (cod_expte, file, text) VALUES ('', 'con_000002', 'Modelo'), "
                         "('00001', 'con_000002', 'Contrato'), ('00001', 'contrato01', 'Otro')");
    Cursor nodos(app.db, vrcontratosmodelo);
    nodos.requery({"con_000002"});
    ASSERT_EQ(nodos.size(), 2);
    // Index 1 is the contract of commission 00001, index 0 the model. Deleting by file name alone
    // would take both.
    nodos.remove(1);
    ASSERT_TRUE(actualizar::tablaunica(app, nodos));
    EXPECT_EQ(valores(vrcontratosmodelo, {"con_000002"}, "text"), QStringList({"Modelo"}));
    // Left are the model and the contract of the other file, which this cursor never read.
    EXPECT_EQ(app.db.count(arbol), 2);
}

// The four characters after the dash are the seventh to tenth of the model's name, with the
// letters of "contrato" given as zeros: "to07" becomes 0007, and "con_000021" gives 0021.
TEST(CodigoDeOrden, TakesFourCharactersOfTheModel)
{
    EXPECT_EQ(codigoDeOrden("00012", "contrato07"), "00012-0007");
    // A name of nine characters is one short, so the code is filled with a blank on the right and
    // keeps its length of ten.
    EXPECT_EQ(codigoDeOrden("00012", "contrato7"), "00012-007 ");
    EXPECT_EQ(codigoDeOrden("00012", "con_000021"), "00012-0021");
    // Longer numbers lose their front digits: 123456 gives 3456, so two models that differ just in
    // those digits get the same code.
    EXPECT_EQ(codigoDeOrden("00012", "con_123456"), "00012-3456");
    // An empty name gives four zeros and not four blanks.
    EXPECT_EQ(codigoDeOrden("00012", ""), "00012-0000");
}

} // namespace
} // namespace tavorix::test
