/*
 * Composes a printable report from a template and a print request. componerInforme loads the
 * template and gives the report engine callbacks for rows, variables and pictures, which the
 * engine uses while it runs. The main source passes through the template's computed columns and
 * then the row filter; other sources are handed over as read. Names in expressions are resolved by
 * variableDeInforme, from the request first and the settings after. plantillaDeNota separately
 * picks the template file for a college's note.
 */
#include "prgs/output/informe.h"

#include "platform/os/paths.h"
#include "platform/report/engine.h"
#include "prgs/contratos/documento.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/output/fuentes.h"
#include "prgs/utiles/funciones.h"

#include <QFileInfo>

namespace tavorix {
namespace {

using Ajuste = std::function<Value(const Ajustes&)>;

/// The settings that templates may print: letterhead, logos, bar code and data-protection clause.
const QHash<QString, Ajuste>& ajustesDeInforme()
{
    // The table is built once, but each entry is a function that reads the settings when asked, so
    // later changes to them are seen. Keys are in capitals because they are looked up as written.
    // A setting without an entry, such as the mail password, stays unknown to templates.
    static const QHash<QString, Ajuste> ajustes{
        {"_NOMBRECOL", [](const Ajustes& a) { return Value(a._nombrecol); }},
        {"_NCOLEGIO", [](const Ajustes& a) { return Value(a._ncolegio); }},
        {"_COLPRAL", [](const Ajustes& a) { return Value(a._colpral); }},
        {"_SOCPRAL", [](const Ajustes& a) { return Value(a._socpral); }},
        {"_ACTUACION", [](const Ajustes& a) { return Value(a._actuacion); }},
        {"_LOGO", [](const Ajustes& a) { return Value(a._logo); }},
        {"_LOGOPERSONAL", [](const Ajustes& a) { return Value(a._logopersonal); }},
        {"_CABECERA", [](const Ajustes& a) { return Value(a._cabecera); }},
        {"_PIEPAGINA", [](const Ajustes& a) { return Value(a._piepagina); }},
        {"_CODIGOBARRAS", [](const Ajustes& a) { return Value(a._codigobarras); }},
        {"_PDCP", [](const Ajustes& a) { return Value(a._pdcp); }},
        {"_PDCPTEXTO", [](const Ajustes& a) { return Value(a._pdcptexto); }},
        {"_MONEDATXT", [](const Ajustes& a) { return Value(a._monedatxt); }},
        {"_MONEDAPLR", [](const Ajustes& a) { return Value(a._monedaplr); }},
        {"_IVA", [](const Ajustes& a) { return Value(a._iva); }},
        {"_IRPF", [](const Ajustes& a) { return Value(a._irpf); }},
        {"_WEB", [](const Ajustes& a) { return Value(a._web); }},
    };
    return ajustes;
}

} // namespace

const QStringList& parametrosDeVista()
{
    // These names serve twice: variableDeInforme answers the request's code for each of them, and
    // fuentesPorRegistro accepts as record views only those whose parameters are all listed here.
    static const QStringList nombres{"vCodEncargo",   "vCodigo",         "vColegio",         "vOrdenfactura",
                                     "vCodDocumento", "vCodCertificado", "vCodPresentacion", "vCodContrato"};
    return nombres;
}

std::optional<Value> variableDeInforme(const Entorno& entorno, const TrabajoInforme& trabajo,
                                       const QString& nombre)
{
    const VariablesInforme& v = trabajo.variables;
    // Both forms of a name are accepted: "M.VCODENCARGO" loses its prefix and is then treated as
    // "VCODENCARGO". The comparisons below mind letter case, so the name has to arrive in
    // capitals.
    const QString clave = nombre.startsWith("M.") ? nombre.mid(2) : nombre;
    if (clave == "PIE_PAGINA")
        return Value(v.pie_pagina);
    if (clave == "OPCIONLOGO")
        return Value(v.opcionlogo);
    if (clave == "INF_EUROS")
        return Value(v.inf_euros);
    if (clave == "MEMDATO")
        return Value(v.memdato);
    if (clave == "F_INICIO")
        return Value(v.f_inicio);
    if (clave == "F_FINAL")
        return Value(v.f_final);
    // Whichever parameter is named, the answer is the request's one code.
    for (const QString& parametro : parametrosDeVista())
        if (parametro.toUpper() == clave)
            return Value(trabajo.parametro);
    if (auto ajuste = ajustesDeInforme().find(clave); ajuste != ajustesDeInforme().end())
        return (*ajuste)(entorno.ajustes);
    // Tells an unknown name apart from a known one whose value is empty.
    return std::nullopt;
}

Result<report::Document> componerInforme(Entorno& entorno, const TrabajoInforme& trabajo)
{
    auto plantilla = report::Template::load(trabajo.plantilla);
    if (!plantilla)
        return plantilla.error();
    // Done before the run, so that a template without a title of its own is composed with the
    // request's label.
    if (plantilla->title.isEmpty())
        plantilla->title = trabajo.etiqueta;

    // A view bounded by dates takes the range the print dialog asked for; an open end takes in every date.
    const report::SourceProvider datos = fuentesDe(entorno.db, [&](const QString& parametro) {
        if (parametro.compare("f_inicio", Qt::CaseInsensitive) == 0)
            return Value(trabajo.variables.f_inicio);
        if (parametro.compare("f_final", Qt::CaseInsensitive) == 0)
            return Value(trabajo.variables.f_final.isEmpty() ? Date(9999, 12, 31) : trabajo.variables.f_final);
        // Any parameter other than the two dates takes the request's code, whatever its name.
        return Value(trabajo.parametro);
    });
    // The callbacks below capture these locals, and entradas itself, by reference. That holds only
    // because report::run is called before this function returns; entradas must not be kept for
    // later use.
    const QString principal = plantilla->source;
    const QString archivo = QFileInfo(trabajo.plantilla).fileName();
    report::Inputs entradas;
    auto funciones = std::make_shared<expr::Functions>(funcionesDeLaBiblioteca(entorno.ajustes.numeros()));
    report::addReportFunctions(*funciones);
    entradas.fields = report::expressionFields(funciones);
    entradas.sources = [&](const QString& nombre) -> Result<std::shared_ptr<const report::DataSource>> {
        // The printed contract reads its merged text, worked out as its word-processor document is.
        auto fuente = nombre.compare(fuenteTextoContrato, Qt::CaseInsensitive) == 0
                          ? textoDeContrato(entorno, trabajo.parametro)
                          : datos(nombre);
        // Only the template's main source goes on to the filter. Sub-lists and failed reads leave
        // here, so a sub-list need not have the filter's fields.
        if (!fuente || nombre.compare(principal, Qt::CaseInsensitive) != 0)
            return fuente;
        // The row filter sees the template's computed columns too, so a template can give a request
        // the key field it names.
        auto completa = report::withComputed(*fuente, *plantilla, entradas);
        if (!completa)
            return completa.error();
        // The filter's error names just the missing field, so the template's file name is put
        // before it.
        auto filtradas = filtrar(*completa, trabajo.filtro);
        if (!filtradas)
            return Error{archivo + ": " + filtradas.error().message};
        return filtradas;
    };
    // One record's report reads its views for that record; over many records, each reads its own rows.
    if (trabajo.parametro.isEmpty())
        entradas.recordSources = fuentesPorRegistro(entorno.db, parametrosDeVista());
    // Variables are worked out on each call, from the request and the current settings.
    entradas.variables = [&](const QString& nombre) { return variableDeInforme(entorno, trabajo, nombre); };
    const QString carpeta = QFileInfo(trabajo.plantilla).absolutePath();
    entradas.images = [&](const QString& nombre) {
        // Pictures are looked for among the program's pictures and then beside the template.
        for (const QString& ruta : {entorno.carpetas.ruta("BMPS/" + nombre), os::resolve(carpeta, nombre)})
            if (QFileInfo(ruta).isFile())
                return QImage(ruta);
        // A null image is answered when neither place has the file, so a missing picture raises no
        // error here. The first path that is a file wins, even if it cannot be read as a picture.
        return QImage();
    };
    entradas.today = entorno.hoy();
    // With an empty label the title that the run gave is kept.
    auto documento = report::run(*plantilla, entradas);
    // The template prints its own title; the file carries the request's label, as the preview does.
    if (documento && !trabajo.etiqueta.isEmpty())
        documento->title = trabajo.etiqueta;
    return documento;
}

QString plantillaDeNota(Entorno& entorno, int colegio)
{
    const QString carpeta = entorno.carpetas.trabajo;
    // A college's own template is preferred: for colegio 28 this looks for "i_nota28".
    QString propia = report::findTemplate(carpeta, QString("i_nota%1").arg(colegio));
    // The general "i_nota" serves only colleges that exist in the table. For a code of 0 or less,
    // or an unknown one, the empty path goes back and tells the caller that there is no template.
    if (!propia.isEmpty() || colegio <= 0 || !entorno.db.find(colegios.cod_provin, colegio))
        return propia;
    return report::findTemplate(carpeta, "i_nota");
}

} // namespace tavorix
