/*
 * Carries the settings of a college between its row of vglobal and the settings in memory.
 * Changing college finds the row by name, copies it into app.ajustes, saves the file and then
 * calls alCambiar. Saving the configuration goes the other way, with rows, principal marks and
 * file stored as one through guardarJunto. Small lookups give a college's image and a company's
 * representative.
 */
#include "prgs/settings/colegio.h"

#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/vistas/directorio.h"
#include "prgs/settings/archivo_ajustes.h"
#include "prgs/utiles/errores.h"

namespace tavorix {

// The list is built at the first call and lives until the program ends, so the reference stays
// valid.
const std::vector<std::pair<int, QString>>& provinciasConImagen()
{
    static const std::vector<std::pair<int, QString>> lista{{5, "AV"},  {6, "BA"},  {9, "BU"},  {10, "CC"},
                                                            {24, "LE"}, {34, "PA"}, {37, "SA"}, {40, "SG"},
                                                            {42, "SO"}, {47, "VA"}, {49, "ZA"}};
    return lista;
}

// Code 37 gives "IconProvinceSA.gif"; a code outside the list gives an empty name, which callers
// must expect.
QString imagenDeColegio(int colegio)
{
    for (const auto& [codigo, letras] : provinciasConImagen())
        if (codigo == colegio)
            return "IconProvince" + letras + ".gif";
    return {};
}

// Settings that are not assigned here, such as the separators, the SMTP login, the maps and the
// counters, keep their values when the college changes.
void cargarColegio(Ajustes& a, const Record& fila, bool conTablaCip)
{
    const VGlobal& v = vglobal;
    a._nombrecol = fila[v.colegio];
    a._ncolegio = fila[v.codigo_col];
    a._sociedad = fila[v.sociedad];
    a._actuacion = fila[v.actuacion];
    a._colpral = fila[v.col_pral];
    a._socpral = fila[v.soc_pral];
    a._logo = fila[v.logotipo];
    a._cip = fila[v.calculocip];
    // When this is false the table in force stays, even if _cip has just changed; normalizar
    // clears it at the next load unless _cip is 1.
    if (conTablaCip)
        a._ciptabla = fila[v.tablacip];
    a._porc_hon = fila[v.porc_hono];
    a._cc = fila[v.factor_cc1];
    a._cc2 = fila[v.factor_cc2];
    a._ccof = fila[v.factor_cco];
    a._k_reforma = fila[v.factor_ref];
    a._k_obra_of = fila[v.factor_oof];
    a._fa = fila[v.factor_fa];
    a._ca = fila[v.factor_ca];
    a._ci = fila[v.factor_ci];
    a._visados = fila[v.derechos_v];
    a._vis_tab = fila[v.dere_tabla];
    a._vis_porc = fila[v.dere_porc];
    a._vis_urg = fila[v.dere_vcurg];
    a._vis_do = fila[v.dere_vcdo];
    a._vis_moneda = fila[v.moneda];
    a._fijo = fila[v.fijomusaat];
    a._s_obra_of = fila[v.oofmusaat];
    a._cz = fila[v.czmusaat];
    a._iva = fila[v.civa];
    a._irpf = fila[v.cirpf];
    a._email = fila[v.serv_email];
    a._emailconsulta = fila[v.email_cons];
    a._web = fila[v.web_act];
    // Taken as the row has it; normalizar turns it into a path in the BMPS folder when the
    // settings are next loaded.
    a._logopersonal = fila[v.logopers];
    a._cabecera = fila[v.pcabecera];
    a._piepagina = fila[v.ppiepagina];
    a._password = fila[v.acceso];
    a._codigobarras = fila[v.cbarras];
}

// Outer blanks are ignored but case counts, unlike in cambiarDeColegio. The first match wins.
std::optional<Record> filaDeColegio(Database& db, const QString& nombre)
{
    for (const Record& fila : db.select(vglobal))
        if (QString(fila[vglobal.colegio]).trimmed() == nombre.trimmed())
            return fila;
    return std::nullopt;
}

bool cambiarDeColegio(Entorno& app, const QString& nombre)
{
    std::optional<Record> fila;
    for (const Record& candidata : app.db.select(vglobal))
        if (QString(candidata[vglobal.colegio]).trimmed().toUpper() == nombre.trimmed().toUpper()) {
            // Copied, because the selected rows are gone once the loop ends.
            fila = candidata;
            break;
        }
    // The right is asked for only when the row exists and has no login of its own; a row with
    // acceso set goes ahead without the question. An unknown name and a refusal both give false,
    // with nothing changed.
    if (!fila || (!bool((*fila)[vglobal.acceso]) && !app.autorizar(Derecho::Usuarios)))
        return false;
    // The college's own table is not taken over here: _ciptabla keeps its value.
    cargarColegio(app.ajustes, *fila, false);
    // A settings file that cannot be written is an error of the installation: it is reported and logged.
    if (Status guardado = ajustes::guardar(app); !guardado)
        errores::verError(app, {.numero = 1102,
                                .metodo = "cambiarColegio",
                                .pila = {"mibarra", "cambiarColegio"},
                                .mensaje = guardado.error().message});
    app.alCambiar();
    // True even when the file could not be written, since the settings in memory have already
    // changed.
    return true;
}

// When several partners are marked, the first one entered is given.
std::optional<QString> representante(Database& db, const QString& sociedad)
{
    // The view lists only the company's partners who are members of the college, in the order they were
    // entered.
    for (const Record& socio : db.select(vrsoc_apalista, {sociedad}))
        if (bool(socio[soc_apa.representa]))
            return QString(socio[soc_apa.codigo]);
    return std::nullopt;
}

Status guardarConfiguracion(Entorno& app, std::vector<Record>& filas, const QString& principal,
                            const Ajustes& ajustes, const QString& miembro)
{
    // "J" moves the principal mark among the companies, any other value among the members; the
    // other table keeps its marks unless miembro says otherwise.
    const bool juridica = ajustes._actuacion == "J";
    // All these writes belong inside the function, because guardarJunto takes its digest of the
    // settings rows and principals right after it.
    return ajustes::guardarJunto(app, ajustes, [&] {
        for (Record& fila : filas) {
            fila.set(vglobal.acceso, ajustes._password);
            fila.set(vglobal.civa, ajustes._iva);
            fila.set(vglobal.cirpf, ajustes._irpf);
            // Password, VAT and income tax are shared by all colleges, so they go into each row; a
            // row that still equals what was read is not written.
            if (fila.isChanged())
                app.db.update(vglobal, fila);
        }
        // Into every row as stored now, also those another workstation changed or added meanwhile, and those
        // in which the form changed nothing.
        app.db.set(vglobal.acceso, ajustes._password, {});
        app.db.set(vglobal.civa, ajustes._iva, {});
        app.db.set(vglobal.cirpf, ajustes._irpf, {});
        // The casts give both branches one type, as the conditional operator needs, and bind to
        // the fields themselves without a copy.
        const FieldBase& marca = juridica ? static_cast<const FieldBase&>(soc_prof.principal)
                                          : static_cast<const FieldBase&>(personal.principal);
        const FieldBase& codigo = juridica ? static_cast<const FieldBase&>(soc_prof.codigo)
                                           : static_cast<const FieldBase&>(personal.codigo);
        // All marks are cleared before one is set, so the former principal does not keep his. A
        // code that matches no row leaves none marked.
        app.db.set(marca, false, {});
        app.db.set(marca, true, where(codigo, principal));
        // A company may also name a principal member. With an empty miembro the marks in personal
        // stay as they are.
        if (juridica && !miembro.isEmpty()) {
            app.db.set(personal.principal, false, {});
            app.db.set(personal.principal, true, where(personal.codigo, miembro));
        }
    });
}

} // namespace tavorix
