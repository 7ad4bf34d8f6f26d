/*
 * Checks the tables that esquema() lists, first as plain descriptions and then as they behave in a
 * database. Two tests walk the Table, FieldBase and Index objects without a fixture. Those on
 * Valores work through app.db: they make rows with newRecord and insert and read them back, or ask
 * SQLite itself about nulls and repeated codes. The clock and the settings have to be set before a
 * row is made, since its defaults come from them.
 */
#include "prgs/database/esquema.h"

#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "support/practica/practica.h"
#include "support/prueba.h"

#include <QSet>

namespace tavorix::test {
namespace {

TEST(Esquema, NamesAreLowerCaseAndUniqueAndIndexesUseTheirOwnTable)
{
    // Table names are compared across the whole schema, while the sets of field and index names
    // start empty for each table, so codigo may stand in both personal and clientes.
    QSet<QString> tablas;
    for (const Table* tabla : esquema().tables) {
        // SQLite ignores case in names but a QSet does not: Fecha and fecha would count as two.
        // Requiring lower case makes the check for duplicates hold for the database too.
        EXPECT_EQ(tabla->name(), tabla->name().toLower());
        EXPECT_FALSE(tablas.contains(tabla->name())) << tabla->name().toStdString();
        tablas.insert(tabla->name());

        QSet<QString> campos;
        for (const FieldBase* campo : tabla->fields()) {
            EXPECT_EQ(campo->name(), campo->name().toLower());
            EXPECT_FALSE(campos.contains(campo->name()))
                << tabla->name().toStdString() << '.' << campo->name().toStdString();
            campos.insert(campo->name());
        }
        QSet<QString> indices;
        for (const Index* indice : tabla->indexes()) {
            EXPECT_FALSE(indices.contains(indice->name)) << indice->name.toStdString();
            indices.insert(indice->name);
            // The table is compared by address, so a field must point to the very object that the
            // schema lists, not to another with the same name.
            for (const FieldBase* campo : indice->fields)
                EXPECT_EQ(campo->table(), tabla) << indice->name.toStdString();
        }
    }
}

TEST(Esquema, TheFreeTablesAreThoseOfTheDataFolder)
{
    QStringList libres;
    for (const Table* tabla : esquema().tables)
        if (tabla->kind() == Table::Kind::Free)
            libres << tabla->name();
    // Sorted so that the order in which the schema lists its tables does not matter. The whole
    // list is compared, so adding or removing a free table means changing it here as well.
    libres.sort();
    EXPECT_EQ(libres, QStringList({"actualizacion", "archivos", "cciudad", "cpostal", "imagenes", "indexar"}));
}

class Valores : public ConPractica {};

// A row added with nothing but its key takes the defaults of its table, worked out when it is added: today,
// the current year, and the VAT and college settings of that moment.
TEST_F(Valores, ANewRowTakesItsTablesDefaultsAtTheMomentItIsAdded)
{
    // These two values come back in the cases: 10 as encargos.iva_porc, 45 as the colegio of
    // documen and presenta. The colegio of encargos does not follow the setting and starts at 0.
    app.ajustes._iva = 10;
    app.ajustes._ncolegio = 45;
    // With the clock stopped the expected day cannot change while the test runs, and garantia_a
    // has a known year, 2025.
    app.reloj.stopAt({2025, 6, 30});
    struct Caso {
        const Table* tabla;
        QString campo;
        Value esperado;
    };
    const Date hoy(2025, 6, 30);
    const std::vector<Caso> casos{
        {&personal, "tipo", "R"},         {&personal, "modo_ejerc", 1},     {&personal, "garantia_a", 2025},
        {&personal, "tipocuota", 0},      {&personal, "polizaplus", false}, {&encargos, "fecha", hoy},
        {&encargos, "moneda", "Euro"},    {&encargos, "cobro_col", true},   {&encargos, "comp_decl", true},
        {&encargos, "dom_banco", true},   {&encargos, "t_interv", "0"},     {&encargos, "tipo_obra", "0"},
        {&encargos, "destino", "0"},      {&encargos, "tipo_visad", 1},     {&encargos, "tram_col", 1},
        {&encargos, "clase_vis", 1},      {&encargos, "iva_porc", 10},      {&encargos, "colegio", 0},
        {&encargos, "f_visado", Date()},  {&encargos, "clien_prom", false}, {&enc_apas, "apa_soc", "F"},
        {&costes_col, "porcentaje", 100}, {&costes_col, "moneda", "Euro"},  {&factural, "tipo", "1"},
        {&factural, "cobro", 1},          {&factural, "cambio", 1},         {&factural, "moneda", "Euro"},
        {&factural, "f_factura", hoy},    {&factural, "fechacobro", hoy},   {&facturad, "t_concepto", "H"},
        {&facturad, "cambio", 0},         {&documen, "fecha_arq", hoy},     {&documen, "si_f_acta", hoy},
        {&documen, "sr_motivo", true},    {&documen, "fl_rel_ctl", true},   {&documen, "est_ss_tip", "N"},
        {&documen, "colegio", 45},        {&documen, "fo_porc", 100},       {&documen, "fo_tipo_ob", 1},
        {&presenta, "colegio", 45},       {&presenta, "fecha", hoy},        {&estudio, "cod_prom", "*"},
        {&estudio, "fecha", hoy},         {&final_ob, "cod_prom", "*"},     {&final_ob, "moneda", "Euro"},
        {&certific, "cod_prom", ""},
    };
    // The casts give the braced list a single element type, which the loop could not deduce from
    // tables of different classes. Each table named in casos needs its row here, because the
    // checks read the first row of that table.
    for (const Table* tabla : {static_cast<const Table*>(&personal), static_cast<const Table*>(&encargos),
                               static_cast<const Table*>(&enc_apas), static_cast<const Table*>(&costes_col),
                               static_cast<const Table*>(&factural), static_cast<const Table*>(&facturad),
                               static_cast<const Table*>(&documen), static_cast<const Table*>(&presenta),
                               static_cast<const Table*>(&estudio), static_cast<const Table*>(&final_ob),
                               static_cast<const Table*>(&certific)})
        app.db.insert(*tabla, app.db.newRecord(*tabla));
    for (const Caso& caso : casos) {
        const Record fila = app.db.first(*caso.tabla).value();
        EXPECT_EQ(fila.value(caso.campo), caso.esperado)
            << caso.tabla->name().toStdString() << "." << caso.campo.toStdString() << ": "
            << fila.value(caso.campo).toText().toStdString();
    }

    // The settings of the moment, not those of the day the table was made.
    app.ajustes._iva = 21;
    app.ajustes._ncolegio = 37;
    // The old rows hold 10 and 45; with them gone, first can only give the row made under the new
    // settings.
    app.db.execute("DELETE FROM encargos");
    app.db.execute("DELETE FROM documen");
    app.db.insert(encargos, app.db.newRecord(encargos));
    app.db.insert(documen, app.db.newRecord(documen));
    EXPECT_EQ(app.db.first(encargos).value()[encargos.iva_porc], Decimal(21));
    EXPECT_EQ(app.db.first(documen).value()[documen.colegio], 37);
}

// Every date of a new document is the day it is added, and so are the dates of the other records that
// default to today; the end-of-works sheet's date alone starts empty.
TEST_F(Valores, EveryDateThatDefaultsToTodayIsTheDayTheRowIsAdded)
{
    app.reloj.stopAt({2025, 6, 30});
    const Date hoy(2025, 6, 30);
    const std::vector<std::pair<const Table*, std::vector<QString>>> casos{
        {&documen,
         {"fecha", "fecha_fo", "fecha_do", "fecha_arq", "vc_fecha", "sl_fecha", "sl_licenc", "sr_fecha",
          "si_fecha", "si_f_acta"}},
        {&estudio, {"fecha"}},
        {&certific, {"fecha"}},
        {&presenta, {"fecha"}},
        {&factural, {"f_factura", "fechacobro"}},
        {&encargos, {"fecha"}},
    };
    for (const auto& [tabla, campos] : casos) {
        app.db.insert(*tabla, app.db.newRecord(*tabla));
        const Record fila = app.db.first(*tabla).value();
        for (const QString& campo : campos)
            EXPECT_EQ(fila.value(campo), Value(hoy))
                << tabla->name().toStdString() << "." << campo.toStdString();
    }
    app.db.insert(final_ob, app.db.newRecord(final_ob));
    EXPECT_EQ(app.db.first(final_ob).value()[final_ob.fecha_f_o], Date());
}

// No field of the practice's own tables takes a null, but for the two visa dates of a commission.
TEST_F(Valores, EveryFieldOfThePracticesTablesRefusesANullButTheVisaDates)
{
    QStringList conNulo;
    for (const Table* tabla : esquema().tables) {
        if (tabla->kind() == Table::Kind::Free)
            continue;
        // Asks the database, not the field descriptions, which columns accept null. The name
        // notnull is quoted because it is an SQLite keyword, and pk = 0 leaves out the key, which
        // SQLite can report as nullable when it is an INTEGER PRIMARY KEY.
        for (const Record& columna : app.db.select(
                 "SELECT name FROM pragma_table_info(?) WHERE \"notnull\" = 0 AND pk = 0", {tabla->name()}))
            conNulo << tabla->name() + "." + columna.value(0).toText();
    }
    // The dot ends the table name, so dec does not take in tables whose names merely begin with
    // those letters. A column fails when it belongs to one of these tables and is neither visa
    // date: encargos.notas would fail, encargos.f_visado passes.
    for (const char* propia : {"personal", "encargos", "enc_apas", "documen", "factural", "facturad", "users",
                               "segurotg", "dec", "costes_col", "contrata", "soc_apa"})
        for (const QString& nulo : conNulo)
            EXPECT_FALSE(nulo.startsWith(QString(propia) + ".") && nulo != "encargos.f_visado" &&
                         nulo != "encargos.f_ret_vis")
                << nulo.toStdString();
    // The loop above would also pass on an empty list; these two lines show that the query does
    // find nullable columns.
    EXPECT_TRUE(conNulo.contains("encargos.f_visado"));
    EXPECT_TRUE(conNulo.contains("encargos.f_ret_vis"));
}

// Unique codes come from the numbering, not from the tables: a code typed twice is stored twice.
TEST_F(Valores, TheDirectoryTablesStoreTheSameCodeTwice)
{
    for (const char* tabla :
         {"personal", "tecnicos", "clientes", "contrata", "soc_prof", "otrossoc", "bancos"}) {
        // Both rows go in with one statement, which a unique index on codigo would refuse.
        const QString dos = QString("INSERT INTO %1 (codigo) VALUES ('00077'), ('00077')").arg(tabla);
        EXPECT_NO_THROW(app.db.executeScript(dos)) << tabla;
        EXPECT_EQ(app.db.scalar(QString("SELECT count(*) FROM %1 WHERE codigo = '00077'").arg(tabla)), Value(2))
            << tabla;
    }
    EXPECT_NO_THROW(app.db.executeScript("INSERT INTO users (userid) VALUES ('ANA'), ('ANA')"));
}

} // namespace
} // namespace tavorix::test
