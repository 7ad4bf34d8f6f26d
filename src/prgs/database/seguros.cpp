/*
 * Upgrades the data of three tables: insurance tiers by year, the guarantees held in personal, and
 * the settings rows of vglobal. Each table goes through reconstruir() before its rows are changed,
 * so the changes work on the declared layout. mejorarAjustes() does all of it in one transaction
 * and leaves the refresh of the settings in memory for the commit. Of the two public wrappers, one
 * runs this whole upgrade and the other only rebuilds vglobal.
 */
#include "prgs/database/seguros.h"

#include "prgs/database/reconstruir.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/archivo_ajustes.h"
#include "prgs/settings/colegio.h"

namespace tavorix {
namespace {

// The fixed conversion rate, kept as a decimal so that the products are exact.
const Decimal pesetasPorEuro = Decimal::parse(std::string_view("166.386")).value();

// Whole pesetas: 120000 euros give 19966320, and 1 euro gives 166.
Decimal pesetas(Decimal euros)
{
    return (euros * pesetasPorEuro).rounded(0);
}

// Meant for literals in this code: a text that is not a number throws. Starting from text keeps
// 1.757 exact.
Decimal d(const char* texto)
{
    return Decimal::parse(std::string_view(texto)).value();
}

struct Tramo {
    int euros;
    const char* coeficiente;
};

using Escala = std::vector<Tramo>;

const Escala escala2012{{0, "0"},          {120000, "1.757"}, {150000, "1.938"},
                        {200000, "2.095"}, {250000, "2.156"}, {300000, "2.228"},
                        {450000, "2.408"}, {600000, "2.591"}, {900000, "2.954"}};
const Escala escala2013{{0, "0"},          {120000, "1.804"}, {150000, "1.990"},
                        {200000, "2.152"}, {250000, "2.214"}, {300000, "2.288"},
                        {450000, "2.473"}, {600000, "2.661"}, {900000, "3.034"}};
// From 1125000 euros upwards the coefficient no longer rises; the higher tiers only add larger
// guarantees.
const Escala escala2020{{0, "0"},           {150000, "1.804"},  {187500, "1.990"}, {250000, "2.152"},
                        {312500, "2.214"},  {375000, "2.288"},  {562500, "2.473"}, {750000, "2.661"},
                        {1125000, "3.034"}, {2000000, "3.034"}, {3000000, "3.034"}};

// Old guarantees in euros and the tier of 2020 each one moves to.
const std::vector<std::pair<std::vector<int>, int>> traspasos{
    {{121000, 130000}, 120000},         {{150000}, 150000},
    {{181000, 190000, 210000}, 200000}, {{241000, 250000, 270000}, 250000},
    {{301000, 310000, 330000}, 300000}, {{460000, 480000}, 450000},
    {{610000, 630000}, 600000},         {{910000, 930000}, 900000}};

// Asks the database file itself, not the declared table, so it tells whether the column exists
// before a rebuild adds it.
bool tieneColumna(Database& db, const Table& tabla, const FieldBase& campo)
{
    return !db.scalar("SELECT name FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE",
                      {tabla.name(), campo.name()})
                .isBlank();
}

void tramos(Database& db)
{
    reconstruir(db, segurotg);
    // Rows without a year belong to none of the scales below and are dropped.
    db.remove(segurotg, where(segurotg.anualidad, 0));
    // 2014 takes the same scale as 2013.
    for (const auto& [anio, escala] :
         {std::pair{2012, &escala2012}, {2013, &escala2013}, {2014, &escala2013}, {2020, &escala2020}}) {
        // One row is enough to skip the whole year, so running this again adds no duplicates and
        // leaves existing tiers as they are.
        if (db.exists(segurotg.anualidad, anio))
            continue;
        for (const Tramo& tramo : *escala) {
            Record fila = db.newRecord(segurotg);
            fila.set(segurotg.garan_euro, tramo.euros);
            // The largest tier, 3000000 euros, gives 499158000 pesetas, which fits an int.
            fila.set(segurotg.garantia, pesetas(tramo.euros).toInt());
            fila.set(segurotg.c_g, d(tramo.coeficiente));
            fila.set(segurotg.anualidad, anio);
            db.insert(segurotg, fila);
        }
    }
}

void garantias(Database& db)
{
    reconstruir(db, personal);
    // No row is moved twice: the only targets that are also old amounts, 150000 and 250000, lead
    // to themselves. The order of the pairs is therefore free.
    for (const auto& [antes, despues] : traspasos) {
        for (const int euros : antes) {
            const Filter suyos = where(personal.garantia_e, euros);
            db.set(personal.garantia, pesetas(despues), suyos);
            db.set(personal.garantia_a, 2020, suyos);
            // Must come last, because the filter selects by this very field. A row with 130000
            // gets 19966320 pesetas and the year 2020 first, and only then becomes 120000.
            db.set(personal.garantia_e, despues, suyos);
        }
    }
}

void filasDeAjustes(Database& db)
{
    // Must be found out before the rebuild, which brings in the column; afterwards the answer
    // would always be that it exists. The 'N' is thus written only the first time and a later
    // choice survives.
    const bool sinTablaCip = db.count(vglobal) > 0 && !tieneColumna(db, vglobal, vglobal.tablacip);
    reconstruir(db, vglobal);
    if (sinTablaCip)
        db.execute("UPDATE vglobal SET tablacip = 'N' WHERE codigo_col IN (40, 49)");

    // An empty filter reaches every row, so the value for college 6 has to follow the general one.
    db.set(vglobal.factor_ci, d("1.411"), {});
    db.set(vglobal.factor_ci, d("1.029"), where(vglobal.codigo_col, 6));
    db.set(vglobal.cirpf, 15, {});
    db.set(vglobal.civa, 21, {});
    db.set(vglobal.factor_fa, d("9.39"), {});
    // Read from a newly made Ajustes, not from the running program's settings; when it is empty
    // the stored addresses stay.
    if (const QString buzon = Ajustes()._emailconsulta; !buzon.isEmpty())
        db.set(vglobal.email_cons, buzon, {});
    // The pictures the first-run college choice shows for these provinces.
    for (const auto& provincia : provinciasConImagen())
        db.set(vglobal.picture, imagenDeColegio(provincia.first), where(vglobal.codigo_col, provincia.first));
}

} // namespace

void mejorarAjustes(Entorno& app)
{
    app.db
        .transaction([&] {
            tramos(app.db);
            // Guarantees move only when the program's date is in 2015 or later.
            if (app.hoy().year() > 2014)
                garantias(app.db);
            filasDeAjustes(app.db);
        })
        .require();
    // Read after the upgrade, so the row already carries the new factors and rates.
    const std::optional<Record> colegio =
        app.db.first(vglobal, where(vglobal.codigo_col, app.ajustes._ncolegio));
    if (!colegio)
        return;
    // Put off until the commit, so an upgrade that is rolled back leaves the settings in memory
    // untouched. The row is captured by value because this function may have returned by then; app
    // is captured by reference and must still exist.
    app.db.onCommit([&app, fila = *colegio] {
        cargarColegio(app.ajustes, fila, true);
        app.ajustes._ob_of_min = 15;
        // A failure to save is only shown, since the table changes are already committed at this
        // point.
        if (const Status guardado = ajustes::guardar(app); !guardado)
            app.dialogos.error(guardado.error().message);
        (void)ajustes::var_leer(app, false);
    });
}

// Wraps the upgrade in an outer transaction so that the caller gets its outcome as a Status.
Status ModiTable_SEGUROTG(Entorno& app)
{
    return app.db.transaction([&] { mejorarAjustes(app); });
}

// Changes the layout only; the values that filasDeAjustes() sets are not applied here.
Status ModiTable_VGLOBAL(Entorno& app)
{
    return app.db.transaction([&] { reconstruir(app.db, vglobal); });
}

} // namespace tavorix
