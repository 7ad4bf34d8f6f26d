/*
 * Checks that each view of the container can be read from the open file, first adding the columns
 * that older files lack. pasos() lists the views in order, some with a function that must run
 * before its view is checked, and recvistas() walks that list in one transaction while showing
 * progress. Nothing is stored as a view here: each SQL text is only prepared, to prove that it
 * fits the tables. Once the transaction is through, the container is validated and compacted.
 */
#include "prgs/database/recvistas.h"

#include "prgs/database/contenedor.h"
#include "prgs/database/seguros.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/vistas/contratos.h"
#include "prgs/database/vistas/directorio.h"
#include "prgs/database/vistas/documentos.h"
#include "prgs/database/vistas/encargos.h"
#include "prgs/database/vistas/facturas.h"
#include "prgs/database/vistas/tarifas.h"
#include "prgs/database/vistas/varias.h"

#include <QFileInfo>
#include <QSet>

namespace tavorix {
namespace {

// Step 1 is the connection, 2 to 72 are 71 views, 73 is SEGUROTG, 74 the last view and 75 the end.
// Adding a view to pasos() changes this total.
constexpr int totalPasos = 75;

// The names of a table's columns as the file holds them, in lower case.
QSet<QString> columnasGuardadas(Database& db, const Table& tabla)
{
    QSet<QString> columnas;
    // SQLite compares column names without regard to case, so both sides are lowered before they
    // are compared.
    for (const Record& columna : db.select("SELECT name FROM pragma_table_info(?)", {tabla.name()}))
        columnas.insert(columna.value(0).toText().toLower());
    return columnas;
}

QString tipoSql(const FieldBase& campo)
{
    // Dates are kept as text; numbers are told apart by whether the field has decimals.
    const bool textual = campo.type() == Value::Type::Text || campo.type() == Value::Type::Date;
    return textual ? "TEXT" : campo.decimals() > 0 ? "NUMERIC" : "INTEGER";
}

/// Adds each column that the file's table lacks, after its other columns, with its default. A column of that
/// name of another kind is left as it is, with its values: converting it could lose them.
void agregar(Database& db, std::initializer_list<const FieldBase*> campos)
{
    // The table is taken from the first field, so the list must not be empty and its fields must
    // all belong to one table.
    const Table& tabla = *(*campos.begin())->table();
    const QSet<QString> guardadas = columnasGuardadas(db, tabla);
    for (const FieldBase* campo : campos) {
        if (guardadas.contains(campo->name().toLower()))
            continue;
        // SQLite refuses to add a NOT NULL column without a default that is not null; the rows
        // already there take this value.
        QString inicial = campo->initial().toText();
        if (tipoSql(*campo) == "TEXT")
            inicial = '\'' + inicial.replace('\'', "''") + '\'';
        db.executeScript(QString("ALTER TABLE %1 ADD COLUMN %2 %3%4 DEFAULT %5")
                             .arg(quoted(tabla.name()), quoted(campo->name()), tipoSql(*campo),
                                  campo->acceptsNull() ? "" : " NOT NULL", inicial));
    }
}

void direccionDeClientes(Database& db)
{
    agregar(db, {&clientes.p_sigla, &clientes.p_num, &clientes.p_piso, &clientes.p_puerta, &clientes.r_sigla,
                 &clientes.r_num, &clientes.r_piso, &clientes.r_puerta});
}

void direccionDeTecnicos(Database& db)
{
    agregar(db, {&tecnicos.t_sigla, &tecnicos.t_num, &tecnicos.t_piso, &tecnicos.t_puerta});
}

void direccionDeSociedades(Database& db)
{
    agregar(db, {&soc_prof.soc_sigla, &soc_prof.soc_num, &soc_prof.soc_piso, &soc_prof.soc_puerta});
}

// Directors and designers share a type but have a table each, so the column has to be added to
// each on its own.
void cometidoDeDirectores(Database& db)
{
    agregar(db, {&enc_dire.cometido});
}

void cometidoDeProyectistas(Database& db)
{
    agregar(db, {&enc_proy.cometido});
}

// Widening emplazam needs nothing here: widths live in the declarations and the file keeps any text whole.
void columnasDeEncargos(Database& db)
{
    agregar(db, {&encargos.comp_decl,  &encargos.comp_conc,   &encargos.comp_pres,  &encargos.iva_porc,
                 &encargos.e_sigla,    &encargos.e_piso,      &encargos.e_puerta,   &encargos.dom_banco,
                 &encargos.opc_otros,  &encargos.ecolindante, &encargos.tarifa_der, &encargos.cfdo_vis,
                 &encargos.sregistro,  &encargos.obra_com,    &encargos.clase_vis,  &encargos.rcd,
                 &encargos.tram_col,   &encargos.t_interv2,   &encargos.tipo_const, &encargos.durac_obra,
                 &encargos.clien_prom, &encargos.ref_cat});
}

// Runs with vrencargo_apas_datos, well after vrpersonal has been checked: in a file that lacks
// these columns they are not there yet at that earlier step.
void columnasDePersonal(Database& db)
{
    agregar(db, {&personal.garantia_a, &personal.apa_sigla, &personal.apa_num, &personal.apa_piso,
                 &personal.apa_puerta, &personal.polizaplus, &personal.tipocuota});
}

void direccionDeContratas(Database& db)
{
    agregar(db, {&contrata.c_sigla, &contrata.c_num, &contrata.c_piso, &contrata.c_puerta, &contrata.r_sigla,
                 &contrata.r_num, &contrata.r_piso, &contrata.r_puerta});
}

void columnasDeDocumentos(Database& db)
{
    agregar(db, {&documen.fl_rel_mod, &documen.fl_rel_ctl, &documen.vc_coor_ss, &documen.pr_notif,
                 &documen.pr_porc_ob, &documen.constr_cod, &documen.fo_tipo_ob, &documen.fo_ejec,
                 &documen.fo_legal, &documen.fo_porc});
}

// The clauses of a contract are found by its order code, earlier in the rebuild than the contracts' own view.
void columnaDeOrden(Database& db)
{
    agregar(db, {&contrato.cod_orden});
}

// Every rebuild derives the order codes again from the commission and the model.
void ordenDeContratos(Database& db)
{
    // Finds nothing to add when the clauses' step has already run; calling it again keeps this
    // function from depending on that step.
    columnaDeOrden(db);
    for (const Record& fila : db.select(contrato)) {
        // The code goes through the field's fit() before the comparison, and only rows whose code
        // differs are written, so a rebuild with nothing changed leaves the contracts untouched.
        const Value codigo =
            contrato.cod_orden.fit(codigoDeOrden(fila[contrato.cod_expte], fila[contrato.contrato]));
        if (codigo != fila.value(contrato.cod_orden))
            db.set(contrato.cod_orden, codigo, Filter(QString(rowKey) + " = ?", {fila.key()}));
    }
}

struct Paso {
    const View* vista;
    // Null when the view needs no change to its tables.
    void (*preparar)(Database&) = nullptr;
};

// Steps 2 to 72, then 74.
const std::vector<Paso>& pasos()
{
    // The order matters where one step needs the columns of another: cod_orden is added at
    // ordenclausulas, long before vrcontrato. vrfacturasproforma has to stay last, since
    // recvistas() puts the SEGUROTG step just before it and the step numbers rely on that.
    static const std::vector<Paso> todos{
        {&vrclienteslista},
        {&vrtecnicoslista},
        {&vrpersonallista},
        {&vrencargoslista},
        {&vrpersonal},
        {&vrclientes, direccionDeClientes},
        {&vrtecnicos, direccionDeTecnicos},
        {&vrotrossoc},
        {&vrotrossoclista},
        {&vrsoc_prof, direccionDeSociedades},
        {&vrsoc_proflista},
        {&vrsoc_apalista},
        {&vrencargo_apas},
        {&vrencargo_clie},
        {&vrencargo_dire, cometidoDeDirectores},
        {&vrencargo_proy, cometidoDeProyectistas},
        {&vrencargos, columnasDeEncargos},
        {&vrencargo_apas_datos, columnasDePersonal},
        {&vrencargo_clie_datos},
        {&vrencargo_soc_datos},
        {&vrcolegios},
        {&vrsoc_apa},
        {&vrcontratosmodelo},
        {&ordenclausulas, columnaDeOrden},
        {&vrfacturasejercicio},
        {&vrencargo_facturas},
        {&vrfacturasconceptos},
        {&vrcertificados},
        {&vrhoja_presentacion},
        {&vrfacturaslista},
        {&vrhelp_tar},
        {&vrhoja_documento},
        {&vrfactural},
        {&vrfacturad},
        {&vrfacturas},
        {&vrfacturastodas},
        {&vrminutastodas},
        {&vrfacturasfiscal},
        {&vrcontratas, direccionDeContratas},
        {&vrcontrataslista},
        {&vrdocumentoslista},
        {&vrhoja_certificado},
        {&vrcertificadoslista},
        {&vrdocumentos, columnasDeDocumentos},
        {&vrestudios},
        {&vrcol_profesionales},
        {&vrcol_profesionaleslista},
        {&vrpresentacion},
        {&vrpresentacionlista},
        {&vrfacturad_encargo},
        {&vrfacturasencargos},
        {&vrclientesencargos},
        {&vrfacturasorden},
        {&vrfacturasingresos},
        {&tv_hono_t1},
        {&tv_hono_t2},
        {&tv_hono_t3},
        {&tv_cuota_t1},
        {&tv_cuota_t2},
        {&tv_cuota_t3},
        {&tv_t_honot1},
        {&tv_t_honot2},
        {&tv_t_honotc},
        {&vrfinalobra},
        {&vrcontrato, ordenDeContratos},
        {&vrencargosejercicio},
        {&vrdec},
        {&vrencargo_prom},
        {&vrencargo_prom_datos},
        {&vrcostes_col},
        {&vrcontratoslista},
        {&vrfacturasproforma},
    };
    return todos;
}

/// A view that cannot be read from the tables as they are, or that would write rows it cannot find again,
/// stops the rebuild.
void comprobar(Database& db, const View& vista)
{
    try {
        // Preparing compiles the SQL without reading rows, so a missing table or column shows up
        // here as a DbError.
        const auto sentencia = db.prepare(vista.sql);
        // A view that writes to a table must also select that table's key. This error is thrown
        // inside the try on purpose of its handler, which puts the view's name before the message.
        if (vista.updates && !sentencia->selectsKey(*vista.updates))
            throw DbError("no identifica las filas de " + vista.updates->name().toUpper());
    } catch (const DbError& error) {
        throw DbError(QString("Vista: %1\n%2").arg(QString(vista.name).toUpper(), error.message()));
    }
}

} // namespace

const std::vector<const View*>& vistasDelContenedor()
{
    static const std::vector<const View*> todas = [] {
        std::vector<const View*> lista;
        // Taken from the steps, so a view added to pasos() is also in the schema that esquema()
        // builds.
        for (const Paso& paso : pasos())
            lista.push_back(paso.vista);
        return lista;
    }();
    return todas;
}

QString conexionVistas(const Carpetas& carpetas)
{
    return carpetas.contenedor();
}

Status recvistas(Entorno& app)
{
    const auto progreso = app.dialogos.progreso("Creando las vistas de la aplicación TAVORIX...");
    progreso->paso(0, totalPasos, "");

    // One transaction covers the added columns, the order codes and the checks: if the last view
    // fails, the columns added for the first ones are undone too.
    Status hecho = app.db.transaction([&] {
        // The views read the open file itself; no driver is involved. The four columns that older versions
        // widen here need nothing either: widths live in the declarations and the file keeps any text whole.
        progreso->paso(1, totalPasos, "Creando conexión CONEXIONVISTAS");
        const QString archivo = conexionVistas(app.carpetas);
        // Canonical paths are compared, so a link or a relative path to the same file is accepted.
        if (QFileInfo(app.db.path()).canonicalFilePath() != QFileInfo(archivo).canonicalFilePath())
            throw DbError("La base de datos abierta no es " + archivo);

        int numero = 2;
        for (const Paso& paso : pasos()) {
            if (paso.vista == &vrfacturasproforma) {
                // This extra step takes number 73 and leaves 74 to the view that follows.
                progreso->paso(numero++, totalPasos, "Tabla: SEGUROTG");
                mejorarAjustes(app);
            }
            progreso->paso(numero++, totalPasos, "Vista: " + QString(paso.vista->name).toUpper());
            if (paso.preparar)
                paso.preparar(app.db);
            comprobar(app.db, *paso.vista);
        }
    });
    if (!hecho)
        return hecho;

    progreso->paso(totalPasos, totalPasos, "Terminado");
    // The transaction has been committed by now, so an error from here on is reported while the
    // changes stay in the file.
    if (Status informe = contenedor::validar(app); !informe)
        return informe;
    try {
        // SQLite does not allow VACUUM inside a transaction, hence its place after the commit.
        app.db.executeScript("VACUUM");
    } catch (const DbError& error) {
        return Error{error.message()};
    }
    return {};
}

} // namespace tavorix
