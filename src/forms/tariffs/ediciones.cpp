/*
 * Builds the descriptions (`Edicion`) from which the tariff table editors are opened: which table
 * and rows to load, the columns, the selector, the pesetas and euros pairs, the questions and the
 * callbacks. Each public function fills one `Edicion` and returns it; the database is read here
 * for the selector lists, the code lists and the tariff's own row. The callbacks run after the
 * function has returned, so they hold codes, versions and colleges by value. Tables, fields and
 * `app` are held by reference or pointer and must outlive the editor. Several steps replace a
 * filter or a title set earlier, so their order counts.
 */
#include "forms/tariffs/ediciones.h"

#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "prgs/honorarios/arbol.h"
#include "prgs/tarifas/actualizar_garantias.h"
#include "prgs/tarifas/moneda.h"

namespace tavorix::ediciones {
namespace {

// Pads on the left to line figures up in the messages. `rightJustified` does not cut, so a number
// longer than `anchura` is shown whole: a text of seven characters in a width of ten gets three
// leading spaces, one of twelve stays as it is.
QString ancho(Decimal valor, int anchura, int decimales)
{
    return valor.toString(decimales).rightJustified(anchura);
}

/// As `ancho`, with the decimal point of the settings, for the screens that show their numbers with it.
QString anchoConPunto(const Contexto& app, Decimal valor, int anchura, int decimales)
{
    // An empty setting means a comma, and of a longer one just the first character counts. One
    // character thus replaces one character, and the padding already done by `ancho` keeps its
    // width.
    const QString punto =
        app.ajustes._separadordec.isEmpty() ? QString(",") : app.ajustes._separadordec.left(1);
    return ancho(valor, anchura, decimales).replace('.', punto);
}

// Versions C and T belong to a college and are stored under its number; the others are stored
// under college 0. Rows are both looked up and created with this value, so version "N" reads and
// writes college 0 whatever college is set.
int colegioDe(const Contexto& app, const QString& version)
{
    return version == "C" || version == "T" ? app.ajustes._ncolegio : 0;
}

// Versions A and N have a fixed text that leaves the tariff code out. Whatever else comes, T as
// well as C, is described by its code and the college's name.
QString ambitoDe(const Contexto& app, const QString& version, const QString& tarifa)
{
    if (version == "A")
        return "Tarifas R.D. 314/1979 - Baremos 1987";
    if (version == "N")
        return "Nuevos Baremos";
    return "Tarifa " + tarifa.trimmed() + " del Colegio de " + honorarios::nombrePropio(app.ajustes._nombrecol);
}

/// The colleges of `colegios` in the order of `orden`, with the province of the one shown beside the list.
/// A college given by the caller is the only one shown, and the list is hidden.
Selector selectorDeColegios(Contexto& app, const FieldBase& orden, const QString& inicial, bool fijo,
                            const FieldBase& colegioDe)
{
    // The callbacks capture `colegioDe` by reference, which binds to the field object itself and
    // not to the parameter, so they stay valid after the return as long as the field descriptor
    // lives.
    Selector selector{
        "Colegio",
        {},
        inicial,
        [&colegioDe](const Record& fila, const QString& valor) {
            // Colleges are compared as plain integer text. The option codes below are written with
            // the same `QString::number`, so college 8 is "8" on both sides; a padded "08" would
            // match no row.
            return QString::number(fila.value(colegioDe).toNumber().toInt()) == valor;
        },
        [&colegioDe](Record& fila, const QString& valor) { fila.setValue(colegioDe, valor.toInt()); }};
    // The province map is shared because `detalle` needs it after this function ends; copies of
    // the callback then share one map instead of duplicating it.
    auto provincias = std::make_shared<std::map<QString, QString>>();
    for (const Record& fila : app.db.select(colegios, Filter().orderBy(orden))) {
        const QString codigo = QString::number(fila[colegios.cod_provin]);
        selector.opciones.push_back({fila[colegios.nombre_c].trimmed(), codigo});
        provincias->emplace(codigo, fila[colegios.provincia]);
    }
    // Without a college from the caller, the first one in the order of `orden` is shown. With no
    // colleges stored, the initial value stays empty.
    if (selector.inicial.isEmpty() && !selector.opciones.empty())
        selector.inicial = selector.opciones.front().second;
    selector.oculta = fijo;
    selector.detalle = [provincias](const QString& valor) {
        // `find` rather than `[]`: a college that is not in the list gives an empty province and
        // adds no entry to the shared map.
        const auto provincia = provincias->find(valor);
        return provincia == provincias->end() ? QString() : provincia->second;
    };
    return selector;
}

/// What an editor opened without a tariff chooses among, and what a tariff made on it carries.
struct Maestro {
    // The table and the two fields are references to the schema's descriptors, while version and
    // college are values. A copy of this struct can therefore be kept in a callback after the
    // original is gone.
    const Table& tabla;
    const FieldBase& usa; ///< the master's flag that the tariff has this table
    const FieldBase& codigoDeLinea;
    QString version;
    int colegio = 0;
};

/// The tariffs of the version that have the table, to choose from, and the new-tariff button.
void conAlta(Contexto& app, Edicion& edicion, const Maestro& m, pantallas::PeticionNuevaTarifa peticion)
{
    // The master must have the fields `tarifa`, `denominacion`, `version`, `colegio` and
    // `tabla_euro`: their pointers are dereferenced unchecked, here and in the callback that fills
    // a new tariff.
    const Table& tabla = m.tabla;
    const FieldBase& codigo = *tabla.field(u"tarifa");
    const FieldBase& denominacion = *tabla.field(u"denominacion");
    const FieldBase& version = *tabla.field(u"version");
    const FieldBase& colegio = *tabla.field(u"colegio");
    // Callers pass `m` as a temporary. This local reference binds to the field itself, so the
    // selector callbacks below capture the field and not a member of a struct that is about to
    // disappear.
    const FieldBase& codigoDeLinea = m.codigoDeLinea;
    edicion.selector =
        Selector{"Tarifa",
                 {},
                 {},
                 [&codigoDeLinea](const Record& fila, const QString& valor) {
                     // The line's code is trimmed because the option values are trimmed too; a
                     // code stored with trailing blanks would otherwise belong to no option.
                     return fila.value(codigoDeLinea).toText().trimmed() == valor;
                 },
                 [&codigoDeLinea](Record& fila, const QString& valor) { fila.setValue(codigoDeLinea, valor); }};
    for (const Record& t : app.db.select(
             tabla, where(version, m.version).also(colegio, m.colegio).also(m.usa, true).orderBy(codigo))) {
        const QString propio = t.value(codigo).toText().trimmed();
        // The label shows code and name, the value is the code alone: "12  Viviendas" stands for
        // "12". It is the value that gets compared with the lines and written into them.
        edicion.selector->opciones.push_back(
            {propio + "  " + t.value(denominacion).toText().trimmed(), propio});
    }
    if (!edicion.selector->opciones.empty())
        edicion.selector->inicial = edicion.selector->opciones.front().second;
    // Completes the master row of a tariff created from the editor. The flag `usa`, the version
    // and the college are the same three conditions the list above selects by, so the new tariff
    // is found there the next time the list is read. `m` is copied into the callback, and `&tabla`
    // refers to the schema's table.
    edicion.alta = AltaDeTarifa{peticion, &tabla, [&tabla, m](Record& fila, const tarifas::NuevaTarifa& nueva) {
                                    fila.setValue(*tabla.field(u"tarifa"), nueva.tarifa.trimmed());
                                    fila.setValue(*tabla.field(u"denominacion"), nueva.denominacion.trimmed());
                                    fila.setValue(*tabla.field(u"tabla_euro"), nueva.columnaEuros);
                                    fila.setValue(m.usa, true);
                                    fila.setValue(*tabla.field(u"version"), m.version);
                                    fila.setValue(*tabla.field(u"colegio"), m.colegio);
                                }};
}

} // namespace

// Describes the editor of one of the three tables of a fee tariff or, with `cuota`, of a quota
// tariff. Both kinds share the layout of the master and the same code path; `peticion.tabla` picks
// the table. With a code it edits that tariff's lines; without one it lists the lines of the
// version and lets `conAlta` offer the tariffs.
Edicion lineasDeTarifa(Contexto& app, bool cuota, const pantallas::PeticionTabla& peticion)
{
    const QString codigo = peticion.tarifa.trimmed();
    // No scope from the caller means version C, which `colegioDe` then ties to the college of the
    // settings.
    const QString version = peticion.ambito.isEmpty() ? "C" : peticion.ambito;
    const int colegio = colegioDe(app, version);
    // The cast gives both arms the type `HonoTab`, so the result is a reference to the real
    // master. With two different types the conditional would not yield one common reference.
    const HonoTab& maestro = cuota ? static_cast<const HonoTab&>(cuota_ip) : hono_tab;
    const auto tarifa = app.db.first(
        maestro, where(maestro.tarifa, codigo).also(maestro.version, version).also(maestro.colegio, colegio));
    // A code the master does not hold counts as new even if the caller did not say so. An empty
    // code usually ends up here as well, which is why the code is checked separately wherever
    // "new" matters and the title is set again further down.
    const bool nueva = peticion.nueva || !tarifa;

    Edicion edicion;
    edicion.rejillaAlAbrir = true;
    // Out of range numbers go to the nearest table: 0 becomes 1 and 7 becomes 3. The final `else`
    // below can therefore rely on being table 3, and `label_tabla1` to `label_tabla3` are the only
    // titles asked for.
    const int numero = std::clamp(peticion.tabla, 1, 3);
    edicion.nombre = QString(cuota ? "tablac_%1" : "tablah_%1").arg(numero);
    edicion.titulo = nueva   ? "Nueva tabla para la Tarifa " + codigo
                     : cuota ? "Mantenimiento de TABLAS (C.I.P.)"
                             : "Mantenimiento de TABLAS";
    edicion.ayuda = "Mantenimiento de tablas";
    edicion.ambito = ambitoDe(app, version, codigo);
    // The key column takes the title of this table of the tariff shown; a tariff new to the table, the one its
    // caller gave. The euro column is the caller's choice, but only a tariff in euros keeps it in step: one
    // the caller has not stored yet is in euros when the caller shows them.
    const QString etiqueta = QString("label_tabla%1").arg(numero);
    LineasDeTarifa deTarifa{
        .codigo = codigo, .primeraLinea = nueva && !codigo.isEmpty(), .rotuloSinLista = true};
    // Called with the code of the tariff to show, it reads the master afresh at each call, so a
    // change of tariff brings that tariff's title, currency and name. The caller's own values
    // serve for the new tariff it named and for a code that is not found.
    deTarifa.describir = [&app, &maestro, etiqueta, version, colegio, codigo, nueva,
                          peticion](const QString& elegida) {
        const auto fila = app.db.first(maestro, where(maestro.tarifa, elegida.trimmed())
                                                    .also(maestro.version, version)
                                                    .also(maestro.colegio, colegio));
        if ((nueva && elegida == codigo) || !fila)
            return TarifaMostrada{peticion.tituloRejilla, peticion.euros, peticion.titulo.trimmed()};
        // A tariff whose title for this table is blank gets the general heading, so the key column
        // does not lose its header.
        const QString titulo = fila->value(etiqueta).toText().trimmed();
        return TarifaMostrada{titulo.isEmpty() ? QString("Tramos") : titulo,
                              fila->value(maestro.tabla_euro).toLogical(),
                              fila->value(maestro.denominacion).toText()};
    };
    // Copied before the move, because moving `deTarifa` empties its shared pointer. The pair rule
    // below reads the euro flag through this copy when it is called, so it follows the tariff
    // shown at that moment and not the one at opening.
    const std::shared_ptr<const TarifaMostrada> actual = deTarifa.actual;
    edicion.deTarifa = std::move(deTarifa);
    const QString cabecera = "Tramos";

    // Both pointers are set in each of the three branches and dereferenced after them; a new
    // branch must set them too.
    const Table* lineas = nullptr;
    const FieldBase* coeficiente = nullptr;
    if (numero == 1) {
        const TarifaTramos& t1 = cuota ? cuota_t1 : hono_t1;
        lineas = &t1;
        coeficiente = &t1.k_tabla1;
        edicion.columnas = {{&t1.hasta, cabecera, 2}};
        if (peticion.euros)
            edicion.columnas.push_back({&t1.hasta_euro, "Tramos (Euros)", 2});
        edicion.columnas.push_back({&t1.k_tabla1, "Coef. C", 4});
        // The pair is registered even when the euro column is hidden. Its limits are eleven digits
        // in pesetas and ten whole digits with two decimals in euros, and the condition looks at
        // the current tariff rather than at `peticion.euros`.
        edicion.reglas.pares = {{&t1.hasta, &t1.hasta_euro, Decimal(99'999'999'999), 9'999'999'999.99_d,
                                 [actual] { return actual->euros; }}};
    } else if (numero == 2) {
        // The fee and quota versions of table 2 are handled through `Table`, so their fields are
        // looked up by name. Both must have `tipo`, `k_tabla2` and `k_euro`.
        lineas = cuota ? static_cast<const Table*>(&cuota_t2) : &hono_t2;
        coeficiente = lineas->field(u"k_tabla2");
        edicion.columnas = {{lineas->field(u"tipo"), cabecera}};
        if (peticion.euros)
            edicion.columnas.push_back({lineas->field(u"k_euro"), "Tramos (Euros)", cuota ? -1 : 2});
        edicion.columnas.push_back({coeficiente, "Coef. C", cuota ? 2 : 3});
    } else {
        // Table 3 has no euro column and registers no pair, so its limits are kept as typed in a
        // single column.
        const TarifaLista3& t3 = cuota ? cuota_t3 : hono_t3;
        lineas = &t3;
        coeficiente = &t3.k_tabla3;
        edicion.columnas = {{&t3.hasta, cabecera}, {&t3.k_tabla3, "Coef. C", 3}};
    }
    edicion.tabla = lineas;
    // Version and college limit the lines in both ways of opening. The tariff is added below only
    // if there is one; otherwise the lines of several tariffs are loaded together and the selector
    // tells them apart.
    edicion.filtro = where(*lineas->field(u"version"), version).also(*lineas->field(u"colegio"), colegio);
    const FieldBase& codigoDe = *lineas->field(u"tarifa");
    if (!codigo.isEmpty()) {
        edicion.filtro = edicion.filtro.also(codigoDe, codigo);
    } else {
        // Opened without a tariff: the tariffs of the version that have this table, and a new one on demand.
        const FieldBase& usa = numero == 1   ? maestro.a_tabla1
                               : numero == 2 ? maestro.b_tabla2
                                             : maestro.e_tabla3;
        // Replaces the "Nueva tabla" title, which was chosen above because an empty code is
        // normally not found and so counts as new.
        edicion.titulo = cuota ? "Mantenimiento de TABLAS (C.I.P.)" : "Mantenimiento de TABLAS";
        conAlta(app, edicion, {maestro, usa, codigoDe, version, colegio},
                {.euros = peticion.euros, .longitud = 10});
    }
    // A new line gets the same three values the filter selects by, so it is found again when the
    // table is reloaded. Opened without a tariff, `codigo` is empty here, and it is the selector's
    // setter that writes the code chosen.
    edicion.reglas.nueva = [lineas, codigo, version, colegio](Record& fila) {
        fila.setValue(*lineas->field(u"tarifa"), codigo);
        fila.setValue(*lineas->field(u"version"), version);
        fila.setValue(*lineas->field(u"colegio"), colegio);
    };
    // A line with no tariff code gives an empty text instead of a question. The field pointers are
    // copied, as the local variables are gone when this runs, and `app` is kept because the
    // decimal point is read at that moment.
    edicion.reglas.preguntaBorrar = [&app, lineas, coeficiente](const Record& fila) -> QString {
        const QString tarifa = fila.value(*lineas->field(u"tarifa")).toText();
        if (tarifa.isEmpty())
            return {};
        return "¿Desea eliminar el registro seleccionado?\n\nTarifa: " + tarifa.leftJustified(10) + "     \n" +
               "Coeficiente: " + anchoConPunto(app, fila.value(*coeficiente).toNumber(), 10, 4);
    };
    return edicion;
}

// Describes five editors chosen by the name in `pantalla`; a name that matches none of the first
// four ends in table E. Names beginning with "tablas_" are premium tables and look their tariff up
// in `seguro_t` by code alone; the others use `t_hono_t`, where version and college are part of
// the key.
Edicion lineasPorCodigo(Contexto& app, const char* pantalla, const pantallas::PeticionTabla& peticion)
{
    const QString nombre = pantalla;
    const QString codigo = peticion.tarifa.trimmed();
    const QString version = peticion.ambito.isEmpty() ? "C" : peticion.ambito;
    // Only version C is tied to the college in these tables. Version T goes under college 0 here,
    // unlike in `colegioDe`, so the two calculations are not interchangeable.
    const int colegio = version == "C" ? app.ajustes._ncolegio : 0;
    const bool prima = nombre.startsWith("tablas_");
    Edicion edicion;
    edicion.nombre = nombre;
    // The premium's coefficients K and Cc leave the keyboard where the window puts it; the others end in the
    // grid.
    edicion.rejillaAlAbrir = nombre != "tablas_k" && nombre != "tablas_c";
    edicion.ayuda = nombre == "tablas_c" || nombre == "tablat_k"
                        ? "Mantenimiento de tablas de cálculo por códigos"
                        : "Mantenimiento de tablas";
    // May stay empty: for a code that is not stored, and for a new table E, which is not looked
    // up. What follows has to check it before reading from it.
    std::optional<Record> tarifa;
    if (prima) {
        // Each premium table lists the tariffs that have it; table E also looks for a given code among them.
        const Filter conTabla = nombre == "tablas_k"   ? where(seguro_t.tabla_k, true)
                                : nombre == "tablas_e" ? where(seguro_t.e_tabla3, true)
                                                       : Filter();
        // Without a code the first tariff in code order is taken, among those flagged for the
        // table, or among the whole master for `tablas_c`, whose filter is empty. A code given to
        // `tablas_k` or `tablas_c` is looked up without the flag. A code with `nueva` on
        // `tablas_e` takes none of the three branches.
        if (codigo.isEmpty())
            tarifa = app.db.first(seguro_t, conTabla.orderBy(seguro_t.tarifa));
        else if (nombre == "tablas_e" && !peticion.nueva)
            tarifa = app.db.first(seguro_t, conTabla.also(seguro_t.tarifa, codigo));
        else if (nombre != "tablas_e")
            tarifa = app.db.first(seguro_t, where(seguro_t.tarifa, codigo));
    } else {
        // All three key fields are needed, since the same code can exist in several versions and
        // colleges.
        tarifa = app.db.first(
            t_hono_t,
            where(t_hono_t.tarifa, codigo).also(t_hono_t.version, version).also(t_hono_t.colegio, colegio));
        // Lists E1 and E2 name their scope as the fee and quota tariffs' tables do, with the tariff's code; the
        // brackets and the coefficients by type name the version alone.
        edicion.ambito = nombre == "tablat_d" ? ambitoDe(app, version, codigo)
                         : version == "A"     ? "Antiguas Tarifas"
                         : version == "N"
                             ? "Nuevos Baremos"
                             : "Tarifas del Colegio de " + honorarios::nombrePropio(app.ajustes._nombrecol);
    }
    // Takes the code as the master stores it, or the caller's trimmed code if there is no such
    // tariff. For a premium editor opened without a code it is the first tariff's. Later steps use
    // `propio` to match lines and `codigo` to tell how the editor was opened.
    const QString propio = tarifa ? tarifa->value(u"tarifa").toText() : codigo;
    // A tariff by codes as the editor shows it; a code the version does not hold yet is a new tariff, with
    // euros, named by the caller. With `etiqueta`, the key column takes that title of the tariff's.
    const auto porCodigos = [&app, version, colegio,
                             titulo = peticion.titulo.trimmed()](const FieldBase* etiqueta) {
        // The inner callback copies the version, college and title, since `porCodigos` itself does
        // not survive this function. `etiqueta` is a pointer to a field of the schema, and null
        // leaves the key column's title at its default.
        return [&app, version, colegio, titulo, etiqueta](const QString& elegida) {
            const auto fila = app.db.first(t_hono_t, where(t_hono_t.tarifa, elegida.trimmed())
                                                         .also(t_hono_t.version, version)
                                                         .also(t_hono_t.colegio, colegio));
            // Starts from the values of a new tariff and lets the stored row, if found, overwrite
            // them. The row is looked up at each call, so a tariff saved in the meantime stops
            // counting as new.
            TarifaMostrada mostrada{.euros = true, .denominacion = titulo};
            if (fila) {
                mostrada.euros = (*fila)[t_hono_t.tabla_euro];
                mostrada.denominacion = (*fila)[t_hono_t.denominacion];
            }
            if (etiqueta) {
                const QString propia = fila ? fila->value(*etiqueta).toText().trimmed() : QString();
                mostrada.cabecera = propia.isEmpty() ? QString("Tramos") : propia;
            }
            return mostrada;
        };
    };
    // Makes the delete question for the tables that need just tariff and coefficient. The returned
    // callback refers to the two fields themselves, so it must be given fields of the schema and
    // not temporaries.
    const auto pregunta = [](const FieldBase& tarifaDe, const FieldBase& coeficiente) {
        return [&tarifaDe, &coeficiente](const Record& fila) -> QString {
            const QString tarifa = fila.value(tarifaDe).toText();
            if (tarifa.isEmpty())
                return {};
            return "¿Desea eliminar el registro seleccionado?\n\nTarifa: " + tarifa.leftJustified(2) +
                   "     \n" + "Coeficiente: " + ancho(fila.value(coeficiente).toNumber(), 10, 4);
        };
    };
    // Captures by reference, so it may be called only while this function runs. It is used to
    // build filters on the spot and is not stored in the `Edicion`.
    const auto deLaVersion = [&](const Table& lineas, const FieldBase& codigoDe) {
        return where(codigoDe, propio)
            .also(*lineas.field(u"version"), version)
            .also(*lineas.field(u"colegio"), colegio);
    };
    // Captures by value, unlike `deLaVersion`, because the callback it returns is stored and runs
    // later. It writes the same code, version and college that `deLaVersion` filters by.
    const auto conVersion = [propio, version, colegio](const Table& lineas, const FieldBase& codigoDe) {
        return [&lineas, &codigoDe, propio, version, colegio](Record& fila) {
            fila.setValue(codigoDe, propio);
            fila.setValue(*lineas.field(u"version"), version);
            fila.setValue(*lineas.field(u"colegio"), colegio);
        };
    };
    // Set before the branches, which put in their usual title only if this one is empty. It
    // concerns the tables by codes alone: premium tables are excluded.
    if (!prima && !tarifa && !codigo.isEmpty())
        edicion.titulo = "Nueva tabla para la Tarifa " + codigo;
    // Table E, the budget brackets and the lists E write their numbers as 1,234.56 whatever the settings say.
    if (nombre == "tablas_e" || nombre == "tablas_k" || nombre == "tablat_c" || nombre == "tablat_d")
        edicion.numeros = NumberFormat{".", ","};
    // Opened from the menu, the premium editors offer the tariffs to choose from.
    // The rows of each tariff keep the order the editor gives them.
    const auto conLista = [&](Edicion& e, const FieldBase& codigoDe, const Filter& tarifas,
                              std::initializer_list<const FieldBase*> luego) {
        // Does nothing for tables by codes or when a tariff was given, so a branch can call it
        // without checking. Otherwise it replaces the branch's filter, and so has to run after
        // that filter is set.
        if (!prima || !codigo.isEmpty())
            return;
        // The lines of all the tariffs are loaded, ordered by code and then by the fields in
        // `luego`; the selector decides which belong to the tariff chosen. It starts on `propio`,
        // which in this case is the first tariff's code.
        e.filtro = Filter().orderBy(codigoDe);
        for (const FieldBase* campo : luego)
            e.filtro = e.filtro.orderBy(*campo);
        e.selector =
            Selector{"Tarifa",
                     {},
                     propio,
                     [&codigoDe](const Record& fila, const QString& valor) {
                         // Compared without trimming, against the codes as `seguro_t` stores them.
                         // The lines must carry the code in that same form, which holds for those
                         // made here because the setter writes the option's value unchanged.
                         return fila.value(codigoDe).toText() == valor;
                     },
                     [&codigoDe](Record& fila, const QString& valor) { fila.setValue(codigoDe, valor); }};
        for (const Record& t : app.db.select(seguro_t, tarifas.orderBy(seguro_t.tarifa)))
            e.selector->opciones.push_back(
                {t[seguro_t.tarifa] + "  " + t[seguro_t.denominacion], t[seguro_t.tarifa]});
    };

    if (nombre == "tablas_k" || nombre == "tablat_c") {
        const bool k = nombre == "tablas_k";
        // One code path serves both bracket tables, so their fields are reached by name through
        // `Table`. Both need `tarifa`, the two bounds and their euro counterparts.
        const Table& lineas = k ? static_cast<const Table&>(segurotk) : t_honotc;
        const FieldBase& desde = *lineas.field(u"desde");
        const FieldBase& hasta = *lineas.field(u"hasta");
        const FieldBase& desdeEuro = *lineas.field(u"desde_euro");
        const FieldBase& hastaEuro = *lineas.field(u"hasta_euro");
        const FieldBase& coeficiente = k ? segurotk.kbr : t_honotc.coef_c;
        const FieldBase& codigoDe = *lineas.field(u"tarifa");
        if (edicion.titulo.isEmpty())
            edicion.titulo =
                k ? "Actualización de tablas (MUSAAT)" : "Tablas de Coef. C y Mínimos. C.I.P. por códigos";
        edicion.tabla = &lineas;
        // The coefficient C brackets are sorted by upper bound; the premium's keep the order they were stored
        // in.
        edicion.filtro = k ? where(codigoDe, propio) : deLaVersion(lineas, codigoDe).orderBy(hasta);
        // The coefficient C brackets go on with the first bracket's upper bound once one is deleted.
        if (!k)
            edicion.columnaTrasBorrar = 1;
        // The columns follow the tariff chosen: the premium's first column takes its table's title, and the
        // euro columns show and keep step only while the tariff's brackets carry euros.
        LineasDeTarifa deTarifa{.codigo = propio};
        // The premium reads title, currency and name from `seguro_t`, and an unknown code gives an
        // empty description. The brackets by codes use `porCodigos` without a title field, and
        // open with a first line when the code given is not stored yet.
        if (k) {
            deTarifa.describir = [&app](const QString& elegida) {
                const auto fila = app.db.first(seguro_t, where(seguro_t.tarifa, elegida));
                if (!fila)
                    return TarifaMostrada{};
                return TarifaMostrada{(*fila)[seguro_t.label_tabla_k], (*fila)[seguro_t.tabla_euro],
                                      (*fila)[seguro_t.denominacion]};
            };
        } else {
            deTarifa.describir = porCodigos(nullptr);
            deTarifa.primeraLinea = !tarifa && !codigo.isEmpty();
        }
        // Taken before the move, which would leave the pointer empty. The conditions below share
        // this object and read its euro flag at the time they are called.
        const std::shared_ptr<const TarifaMostrada> actual = deTarifa.actual;
        edicion.deTarifa = std::move(deTarifa);
        // Bounds typed as "99,999,999,999" in pesetas and "999,999,999.99" in euros.
        edicion.columnas = {
            {.campo = &desde, .cabecera = "Desde", .decimales = 0, .cifras = 11},
            {.campo = &hasta, .cabecera = "Hasta ", .decimales = 0, .cifras = 11},
            {.campo = &desdeEuro, .cabecera = "Desde (Euros)", .decimales = 2, .enEuros = true, .cifras = 9},
            {.campo = &hastaEuro, .cabecera = "Hasta (Euros)", .decimales = 2, .enEuros = true, .cifras = 9},
            {&coeficiente, k ? "Coef. K" : "Coef. C", 3}};
        const auto euros = [actual] { return actual->euros; };
        // The two conditions differ by table: the premium uses the euro flag for both, while the
        // coefficient C brackets hold the second one true whatever the tariff. Two lambdas have
        // different types, so both arms are wrapped in `std::function` to give the conditional a
        // common one.
        const auto pesetas = k ? std::function<bool()>(euros) : std::function<bool()>([] { return true; });
        const Decimal maximo(99'999'999'999);
        // The limits agree with the digits the columns accept: eleven for pesetas, 99,999,999,999,
        // and nine whole digits with two decimals for euros, 999,999,999.99. Changing one means
        // changing the other.
        edicion.reglas.pares = {{&desde, &desdeEuro, maximo, 999'999'999.99_d, euros, pesetas},
                                {&hasta, &hastaEuro, maximo, 999'999'999.99_d, euros, pesetas}};
        // A premium line is identified by its code alone, while the coefficient C brackets also
        // need version and college to fall within their filter.
        if (k)
            edicion.reglas.nueva = [&codigoDe, propio](Record& fila) { fila.setValue(codigoDe, propio); };
        else
            edicion.reglas.nueva = conVersion(lineas, codigoDe);
        edicion.reglas.preguntaBorrar = pregunta(codigoDe, coeficiente);
        if (k)
            conLista(edicion, codigoDe, where(seguro_t.tabla_k, true), {});
        // Without a tariff the filter built above, which asks for an empty code, gives way to one
        // for the whole version, ordered by code and then by upper bound. `conAlta` then lists the
        // tariffs flagged with `tabla_ck`.
        if (!k && codigo.isEmpty()) {
            edicion.filtro = where(*lineas.field(u"version"), version)
                                 .also(*lineas.field(u"colegio"), colegio)
                                 .orderBy(codigoDe)
                                 .orderBy(hasta);
            conAlta(app, edicion, {t_hono_t, t_hono_t.tabla_ck, codigoDe, version, colegio},
                    {.euros = true, .longitud = 2});
        }
    } else if (nombre == "tablas_c" || nombre == "tablat_k") {
        const bool c = nombre == "tablas_c";
        const Table& lineas = c ? static_cast<const Table&>(segurot1) : t_honot1;
        // In these two tables the tariff's code is in the field `tabla`, not in `tarifa` as in the
        // bracket tables.
        const FieldBase& codigoDe = *lineas.field(u"tabla");
        const FieldBase& coeficiente = c ? segurot1.coef_c : t_honot1.coef_k;
        if (edicion.titulo.isEmpty())
            edicion.titulo =
                c ? "Tablas MUSAAT - Coef. Cc y Minimos -" : "Tablas Coef. K. Cálculo C.I.P. por códigos";
        // A premium code that the tariffs do not hold leaves the table on no tariff: its rows are those that
        // belong to none, and a row added belongs to none either.
        const QString actual = c && !tarifa ? QString() : propio;
        edicion.tabla = &lineas;
        edicion.filtro = (c ? where(codigoDe, actual) : deLaVersion(lineas, codigoDe))
                             .orderBy(*lineas.field(u"tipo_i"))
                             .orderBy(*lineas.field(u"tipo_o"));
        // The two types are chosen from their lists of codes.
        const auto lista = [&app](const char* grupo) {
            // The codes are read while the description is built, and each column keeps its own
            // list. Groups "1" and "2" are the ones `codigos` edits as types of intervention and
            // types of work.
            std::vector<std::pair<QString, QString>> codigos;
            for (const Record& fila :
                 app.db.select(interven, where(interven.grupo, grupo).orderBy(interven.codi)))
                codigos.emplace_back(fila[interven.codi], fila[interven.descrip]);
            return codigos;
        };
        const int lineasDeLista = c ? 15 : 12;
        edicion.columnas = {{.campo = lineas.field(u"tipo_i"),
                             .cabecera = "Tipo Interv. P.",
                             .decimales = 0,
                             .codigos = lista("1"),
                             .lineasDeLista = lineasDeLista},
                            {.campo = lineas.field(u"tipo_o"),
                             .cabecera = "Tipo Obra",
                             .decimales = 0,
                             .codigos = lista("2"),
                             .lineasDeLista = lineasDeLista},
                            {.campo = &coeficiente,
                             .cabecera = c ? "Coef. Cc" : "Coef. Ck",
                             .decimales = 3,
                             .cifras = 2}, // "99.999"
                            {lineas.field(u"minimo"), "Mínimo", 2}};
        // The tariff's name over the grid; a code the version does not hold yet opens with its first row.
        LineasDeTarifa deTarifa{.codigo = actual};
        if (c) {
            deTarifa.describir = [&app](const QString& elegida) {
                const auto fila = app.db.first(seguro_t, where(seguro_t.tarifa, elegida));
                return TarifaMostrada{.denominacion = fila ? (*fila)[seguro_t.denominacion] : QString()};
            };
        } else {
            deTarifa.describir = porCodigos(nullptr);
            // Needs a code as well as a missing tariff: opened without a code there is no tariff
            // to which a first line could belong.
            deTarifa.primeraLinea = !tarifa && !codigo.isEmpty();
        }
        edicion.deTarifa = std::move(deTarifa);
        if (c)
            edicion.reglas.nueva = [&codigoDe, actual](Record& fila) { fila.setValue(codigoDe, actual); };
        else
            edicion.reglas.nueva = conVersion(lineas, codigoDe);
        if (!c)
            edicion.releerCadaMs = 5000;
        // A row only added, into which nothing was typed, is no change the close box asks about.
        edicion.reglas.nuevaSinTeclearNoCuenta = true;
        // Runs after the filter above has been set and, when no tariff was given, replaces it with
        // all the lines in the order tariff, intervention, type of work.
        if (c)
            conLista(edicion, codigoDe, Filter(), {lineas.field(u"tipo_i"), lineas.field(u"tipo_o")});
        if (c)
            edicion.alEditar = [](Contexto& app, Cursor& filas, int fila, const FieldBase& campo) {
                // Fields are compared by address, as each descriptor is a single object of the
                // schema. Edits in other columns end here without a question.
                if (&campo != &segurot1.minimo)
                    return false;
                // Copied before the loop, which writes to the rows of the same cursor. The
                // question shows the amount without decimals, but the value applied is the full
                // one.
                const Decimal minimo = filas.at(fila)[segurot1.minimo];
                const QString tarifa = filas.at(fila)[segurot1.tabla].trimmed();
                if (!app.dialogos.preguntar("¿Desea aplicar la cuantía mínima de " + minimo.toString(0) +
                                                " a la Tarifa  " + tarifa + " ?",
                                            "Aplicar Tarifa Mínima Global", Icono::Informacion))
                    return false;
                // The cursor may hold the lines of several tariffs when the editor was opened from
                // the menu, so the code is checked row by row. The edited row passes the test as
                // well and gets its own value back. True is returned only once the amount has been
                // applied.
                for (Record& otra : filas)
                    if (otra[segurot1.tabla].trimmed() == tarifa)
                        otra.set(segurot1.minimo, minimo);
                return true;
            };
        // Written out here instead of using `pregunta`, because a tariff has many lines in this
        // table and the two types are what tells them apart.
        edicion.reglas.preguntaBorrar = [&codigoDe, &coeficiente, &lineas](const Record& fila) -> QString {
            if (fila.value(codigoDe).toText().isEmpty())
                return {};
            return "¿Desea eliminar el registro seleccionado?\n\nTarifa: " + fila.value(codigoDe).toText() +
                   "\nTipo Interv. Prof.: " + fila.value(*lineas.field(u"tipo_i")).toText().rightJustified(2) +
                   "\nTipo Obra: " + fila.value(*lineas.field(u"tipo_o")).toText().rightJustified(2) +
                   "\nCoeficiente: " + ancho(fila.value(coeficiente).toNumber(), 6, 3);
        };
    } else if (nombre == "tablat_d") {
        // Other numbers go to the nearest list: 0 becomes 1 and 5 becomes 2. The number picks the
        // title field here, and the filter and the new line further down.
        const int subtabla = std::clamp(peticion.tabla, 1, 2);
        const FieldBase& etiqueta = subtabla == 1 ? t_hono_t.label_t_e1 : t_hono_t.label_t_e2;
        if (edicion.titulo.isEmpty())
            edicion.titulo = "Tablas de Coef. D. Cálculo C.I.P por Códigos";
        edicion.tabla = &t_honot2;
        // Both lists are stored in one table and told apart by `subtabla`; without this condition
        // the lines of the two would appear mixed.
        edicion.filtro = deLaVersion(t_honot2, t_honot2.tarifa).also(t_honot2.subtabla, subtabla);
        edicion.deTarifa = LineasDeTarifa{.codigo = propio,
                                          .describir = porCodigos(&etiqueta),
                                          .primeraLinea = !tarifa && !codigo.isEmpty(),
                                          .rotuloSinLista = true};
        edicion.columnas = {{&t_honot2.tipo, "Límite (Ptas.)"}, {&t_honot2.k_tipo, "Coef. E", 2}};
        const auto base = conVersion(t_honot2, t_honot2.tarifa);
        // The common key is written first and the list number added after it. A line without that
        // number would fall outside the filter and be missing when the table is read again.
        edicion.reglas.nueva = [base, subtabla](Record& fila) {
            base(fila);
            fila.set(t_honot2.subtabla, subtabla);
        };
        edicion.reglas.preguntaBorrar = pregunta(t_honot2.tarifa, t_honot2.k_tipo);
    } else {
        edicion.titulo = "MUSAAT Tabla E";
        edicion.tabla = &segurot3;
        edicion.filtro = Filter().orderBy(segurot3.tarifa);
        // Every line of every tariff is listed, from the first of the tariff shown. The key column takes the
        // title of its table; a tariff not stored yet is shown as "* ".
        edicion.deTarifa =
            LineasDeTarifa{.codigo = propio,
                           .describir =
                               [tarifa](const QString&) {
                                   // The code passed in is ignored: the description comes from the
                                   // copy of the tariff read at opening, so it does not change
                                   // while the editor is open.
                                   if (!tarifa)
                                       return TarifaMostrada{.cabecera = QString(), .denominacion = "* "};
                                   return TarifaMostrada{.cabecera = (*tarifa)[seguro_t.label_tabla3],
                                                         .denominacion = (*tarifa)[seguro_t.denominacion]};
                               },
                           .rotuloSinLista = true};
        // The grid holds the lines of all the tariffs, so it is placed on the first one of the
        // tariff shown. With lines A, B, B and tariff B that is row 1; a tariff without lines
        // gives row 0, and an empty table gives -1.
        edicion.situar = [propio](const Cursor& filas) {
            for (int i = 0; i < filas.size(); ++i)
                if (filas.at(i)[segurot3.tarifa] == propio)
                    return i;
            return filas.isEmpty() ? -1 : 0;
        };
        // A deletion, too, leaves the grid on the first line of the tariff shown.
        edicion.trasBorrar = edicion.situar;
        // Typed as "999,999", "999,999,999" and "99,999.99".
        edicion.columnas = {
            {.campo = &segurot3.desde, .cabecera = "Límite (Ptas.)", .decimales = 0, .cifras = 6},
            {.campo = &segurot3.hasta, .cabecera = "Hasta", .decimales = 0, .cifras = 9},
            {.campo = &segurot3.importe, .cabecera = "Coef. C", .decimales = 2, .cifras = 5}};
        edicion.reglas.nueva = [propio](Record& fila) { fila.set(segurot3.tarifa, propio); };
        // Opened for no tariff, the list of tariffs stands labelled and empty above the name, and the lines
        // of every tariff are shown.
        if (codigo.isEmpty())
            edicion.selector =
                Selector{.rotulo = "Tarifa", .pertenece = [](const Record&, const QString&) { return true; }};
        edicion.reglas.preguntaBorrar = [](const Record& fila) -> QString {
            if (fila[segurot3.tarifa].isEmpty())
                return {};
            return "¿Desea eliminar el registro seleccionado?\n\nTarifa: " +
                   fila[segurot3.tarifa].leftJustified(2) +
                   "     \nCoeficiente: " + ancho(fila[segurot3.importe], 10, 2);
        };
    }
    return edicion;
}

Edicion garantias(Contexto& app)
{
    // The year is fixed when the description is built. It is the year first shown and also the one
    // the final update receives, whichever year is chosen in the selector afterwards.
    const int anio = app.hoy().year();
    Edicion edicion;
    edicion.nombre = "TABLA_MUSAAT";
    edicion.titulo = "MUSAAT. Garantías";
    edicion.ayuda = "Mantenimiento de tablas";
    edicion.tabla = &segurotg;
    edicion.filtro = Filter().orderBy(segurotg.garantia);
    edicion.selector =
        Selector{"Ejercicio",
                 {},
                 QString::number(anio),
                 [](const Record& fila, const QString& valor) {
                     return QString::number(fila[segurotg.anualidad]) == valor;
                 },
                 [](Record& fila, const QString& valor) { fila.set(segurotg.anualidad, valor.toInt()); }};
    // The year is a number between 2000 and 2050, so the selector's list of options is left empty.
    edicion.selector->numero = std::pair(2000, 2050);
    edicion.columnas = {
        {&segurotg.garantia, "Garantía (Ptas.)", 0},
        {.campo = &segurotg.garan_euro, .cabecera = "Garantía (Euros)", .decimales = 2, .cifras = 9},
        {&segurotg.c_g, "Coef. C", 3}};
    // The pesetas column holds nine digits: euros beyond them are refused rather than kept beside a cut amount.
    tarifas::ParDeMonedas garantia{&segurotg.garantia, &segurotg.garan_euro, Decimal(999'999'999),
                                   6'010'121.04_d};
    // The euro limit is the pesetas limit at 166.386 pesetas per euro: 999,999,999 / 166.386 gives
    // 6,010,121.04. The flag has to be set before the next line, which copies the pair into the
    // rules.
    garantia.rehusarExceso = true;
    edicion.reglas.pares = {garantia};
    edicion.reglas.nuevaSinTeclearNoCuenta = true;
    edicion.reglas.preguntaBorrar = [](const Record& fila) {
        return "¿Desea eliminar el registro seleccionado?\n\nGarantía: " +
               QString::number(fila[segurotg.garantia]) + "\nCoeficiente G: " + ancho(fila[segurotg.c_g], 5, 2);
    };
    // Asked after the editing, and the guarantees of the members are updated only if the user
    // agrees. The result of the update is deliberately dropped, so nothing here reacts to it.
    edicion.despues = [anio](Contexto& app) {
        if (app.dialogos.preguntar("¿Desea actualizar las Garantías de todos los Colegiados?\n"
                                   "Se actualizarán aquellas Primas cuya diferencia no sean superiores al 20%",
                                   "Modificación de Garantías"))
            (void)tarifas::actualizarGarantias(app, anio);
    };
    return edicion;
}

Edicion codigos(Contexto&, const pantallas::PeticionReferencia& peticion)
{
    // No group from the caller opens the first list, types of intervention.
    const QString grupo = peticion.grupo.isEmpty() ? "1" : peticion.grupo;
    Edicion edicion;
    edicion.nombre = "TABLA_MUSAAT";
    edicion.titulo = "Codificación Trabajos Profesionales";
    edicion.ayuda = "Codificación de los trabajos profesionales";
    edicion.rejillaAlActivarse = true;
    const QStringList listas{"Tipo de Intervención Profesional", "Tipo de Obra", "Destino Principal de la Obra",
                             "Clase de Promotor"};
    edicion.tabla = &interven;
    // The codes of all the groups are loaded together, and the selector shows those of the list
    // chosen, so changing list needs no other filter.
    edicion.filtro = Filter().orderBy(interven.codi);
    edicion.selector =
        Selector{"Lista",
                 {},
                 grupo,
                 [](const Record& fila, const QString& valor) { return fila[interven.grupo] == valor; },
                 [](Record& fila, const QString& valor) { fila.set(interven.grupo, valor); }};
    // The position in `listas` gives the stored group: the first name is "1" and the fourth "4".
    // Reordering the names, or inserting one before the end, would attach them to other groups'
    // codes.
    for (int i = 0; i < listas.size(); ++i)
        edicion.selector->opciones.push_back({listas[i], QString::number(i + 1)});
    // The field holds three characters, but a code is typed as two at most.
    edicion.columnas = {{&interven.codi, "Código", -1, false, 2}, {&interven.descrip, "Descripción"}};
    edicion.reglas.preguntaBorrar = [](const Record& fila) -> QString {
        if (fila[interven.grupo].isEmpty())
            return {};
        return "¿Desea eliminar el registro seleccionado?\n\nCódigo     : " + fila[interven.codi] +
               "\nDescripción: " + fila[interven.descrip];
    };
    return edicion;
}

Edicion visadoPorImporte(Contexto& app, const pantallas::PeticionReferencia& peticion)
{
    // College 0 in the request stands for the one in the settings.
    const int colegio = peticion.colegio ? peticion.colegio : app.ajustes._ncolegio;
    Edicion edicion;
    edicion.nombre = "Derechos_VISADO_cip";
    edicion.titulo = app.ajustes._visados == 3 ? "Tablas. Derechos de Visado (por IMPORTE Honorarios T.)"
                                               : "Tablas. Derechos de Visado (por IMPORTE C.I.P.)";
    edicion.tabla = &d_visado;
    edicion.filtro = where(d_visado.colegio, colegio).orderBy(d_visado.hastaptas);
    if (peticion.elegirColegio)
        edicion.filtro = Filter().orderBy(d_visado.hastaptas);
    // When the college can be chosen, the empty initial value makes `selectorDeColegios` start on
    // the first one by name. Otherwise the given college is fixed and its list hidden, in step
    // with the filter above.
    edicion.selector = selectorDeColegios(app, colegios.nombre_c,
                                          peticion.elegirColegio ? QString() : QString::number(colegio),
                                          !peticion.elegirColegio, d_visado.colegio);
    edicion.columnas = {
        {.campo = &d_visado.hastaptas, .cabecera = "Hasta (Ptas.)", .decimales = 0, .cifras = 12},
        {.campo = &d_visado.importeptas, .cabecera = "Importe (Ptas.)", .decimales = 0, .cifras = 12},
        {&d_visado.hastaeuro, "Hasta (Euros)", 2},
        {&d_visado.importeeuro, "Importe (Euros)", 2}};
    const Decimal maximo(999'999'999'999);
    // Bracket limit and amount are converted independently, as two pairs. The pesetas limit of
    // 999,999,999,999 matches the twelve digits their columns accept.
    edicion.reglas.pares = {{&d_visado.hastaptas, &d_visado.hastaeuro, maximo, tarifas::maximoEurosVisado},
                            {&d_visado.importeptas, &d_visado.importeeuro, maximo, tarifas::maximoEurosVisado}};
    edicion.reglas.preguntaBorrar = [](const Record& fila) -> QString {
        // A line whose limit in pesetas is zero is treated as blank and gives no question,
        // although the message itself shows the euro amounts.
        if (fila[d_visado.hastaptas].isZero())
            return {};
        return "¿Desea eliminar el registro seleccionado?\n\nHasta: " + ancho(fila[d_visado.hastaeuro], 10, 2) +
               "  Euros\nImporte: " + ancho(fila[d_visado.importeeuro], 10, 2) + " Euros";
    };
    return edicion;
}

Edicion visadoPorTarifa(Contexto& app, const pantallas::PeticionReferencia& peticion)
{
    const int colegio = peticion.colegio ? peticion.colegio : app.ajustes._ncolegio;
    Edicion edicion;
    edicion.nombre = "derechos_visado";
    edicion.titulo = "Tablas. Derechos de Visado (Según Intervención Profesional)";
    edicion.ayuda = "Mantenimiento de tablas de cálculo de derechos de visado";
    edicion.tabla = &dtvisado;
    edicion.filtro = where(dtvisado.colegio, colegio).orderBy(dtvisado.tarifa);
    if (peticion.elegirColegio)
        edicion.filtro = Filter().orderBy(dtvisado.tarifa);
    // Starts on the requested college, or the one in the settings, even if another can be chosen,
    // and lists the colleges by province code. `visadoPorImporte` differs in both points.
    edicion.selector = selectorDeColegios(app, colegios.cod_provin, QString::number(colegio),
                                          !peticion.elegirColegio, dtvisado.colegio);
    edicion.soloLectura = peticion.lectura;
    edicion.columnas = {
        {&dtvisado.tarifa, "Tarifa"},
        {&dtvisado.denominacion, "Denominación"},
        {.campo = &dtvisado.importeptas, .cabecera = "Importe (Ptas.)", .decimales = 0, .cifras = 12},
        {&dtvisado.importeeuro, "Importe (Euros)", 2}};
    edicion.reglas.pares = {
        {&dtvisado.importeptas, &dtvisado.importeeuro, Decimal(999'999'999'999), tarifas::maximoEurosVisado}};
    edicion.reglas.preguntaBorrar = [&app](const Record& fila) -> QString {
        if (fila[dtvisado.tarifa].isEmpty())
            return {};
        return "¿Desea eliminar el registro seleccionado?\n\nTarifa: " + fila[dtvisado.tarifa] +
               "\nImporte: " + anchoConPunto(app, fila[dtvisado.importeeuro], 10, 2) + " Euros";
    };
    const QString inicio = peticion.tarifa.trimmed();
    // Looks for the first tariff of the college whose code begins with the text given, ignoring
    // case: "a1" stops at "A10". An empty text matches the college's first line. The college is
    // checked because the rows of all of them are loaded when it can be chosen. With no match the
    // result is -1, not the first row.
    edicion.situar = [inicio, colegio](const Cursor& filas) {
        for (int i = 0; i < filas.size(); ++i)
            if (filas.at(i)[dtvisado.colegio] == colegio &&
                filas.at(i)[dtvisado.tarifa].startsWith(inicio, Qt::CaseInsensitive))
                return i;
        return -1;
    };
    // The answer travels in a `std::any` as an `std::optional` of `SeleccionVisado`, and whoever
    // reads it must ask for exactly that type. With no current row the optional still holds a
    // value, a selection with its default contents, so a reader cannot tell that case by testing
    // the optional.
    edicion.respuesta = [](const Record* actual) -> std::any {
        tarifas::SeleccionVisado elegida;
        if (actual)
            elegida = {(*actual)[dtvisado.tarifa], (*actual)[dtvisado.importeptas],
                       (*actual)[dtvisado.importeeuro]};
        return std::optional(elegida);
    };
    return edicion;
}

} // namespace tavorix::ediciones
