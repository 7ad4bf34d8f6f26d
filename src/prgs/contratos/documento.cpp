/*
 * Composes the text of a contract and delivers it as a word-processor document or as report rows.
 * documentoDeContrato loads the contract, the commission's views and the clauses into cursors,
 * then writes the paragraphs in a fixed order through Escritor. The clauses pass through macro
 * replacement, which reads those same cursors, so they have to be loaded first and stay alive
 * until the last clause. textoDeContrato builds each document that way and flattens it into rows,
 * while escribirContrato takes one already built, applies the user's settings and saves it.
 */
#include "prgs/contratos/documento.h"

#include "platform/db/cursor.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/vistas/contratos.h"
#include "prgs/database/vistas/encargos.h"
#include "prgs/utiles/funciones.h"
#include "prgs/utiles/macros.h"
#include "prgs/utiles/palabras.h"

namespace tavorix {
namespace {

// The text of a column in the given row, or in the current row when fila is negative. An unknown
// column or an empty cursor gives "", so a commission without clients or members still yields a
// document, with gaps where their data would stand.
QString campo(const Cursor& cursor, const char* nombre, int fila = -1)
{
    const int columna = cursor.columns().find(QString::fromLatin1(nombre));
    if (columna < 0 || cursor.isEmpty())
        return {};
    const Record& registro = fila < 0 ? cursor.current() : cursor.at(fila);
    const Value valor = registro.value(columna);
    if (valor.type() == Value::Type::Number)
        return valor.toNumber().toString(0);
    return valor.toText().trimmed();
}

QString mes(int numero)
{
    static const char* const nombres[] = {"enero",      "febrero", "marzo",     "abril",
                                          "mayo",       "junio",   "julio",     "agosto",
                                          "septiembre", "octubre", "noviembre", "diciembre"};
    // The range is tested before indexing: 3 gives "marzo", while 0 or 13 gives an empty name
    // instead of reading outside the array.
    return numero >= 1 && numero <= 12 ? QString::fromUtf8(nombres[numero - 1]) : QString();
}

/// Sep(i, n): nothing before the first, ", " between, " y " before the last.
QString separador(int i, int n)
{
    // Three names get "", ", " and " y " in turn, which reads "A, B y C". A single name is both
    // first and last, so this test has to come first or it would start with " y ".
    if (i == 0)
        return {};
    return i == n - 1 ? QStringLiteral(" y ") : QStringLiteral(", ");
}

// Writes at the end of a document it does not own, which must outlive it. Successive calls of
// texto continue the same paragraph until saltos closes it, so saltos(1) starts a new line and
// saltos(2) also leaves an empty one between.
class Escritor {
public:
    explicit Escritor(wordproc::Document& doc) : doc_(doc) {}
    void saltos(int n)
    {
        for (int i = 0; i < n; ++i)
            doc_.paragraphMark();
    }
    void texto(const QString& t, bool negrita = false, bool cursiva = false)
    {
        wordproc::CharFormat formato;
        formato.bold = negrita;
        formato.italic = cursiva;
        doc_.append(t, formato);
    }

private:
    wordproc::Document& doc_;
};

} // namespace

Result<wordproc::Document> documentoDeContrato(Entorno& app, const QString& codOrden, RutaContrato ruta)
{
    Database& db = app.db;
    Cursor fila(db, contrato);
    fila.load(where(contrato.cod_orden, codOrden.trimmed()));
    if (fila.isEmpty())
        return Error{"Contrato del Encargo " + codOrden.left(5) + " no encontrado"};
    const QString encargo = fila[contrato.cod_expte].trimmed();
    const Values parametro{Value(encargo)};
    Cursor expediente(db, vrencargos), clientes(db, vrencargo_clie_datos), miembros(db, vrencargo_apas_datos),
        sociedad(db, vrencargo_soc_datos), proyectistas(db, vrencargo_proy), directores(db, vrencargo_dire),
        clausulas(db, ordenclausulas), colegio(db, colegios), divisa(db, moneda);
    try {
        // The views are filtered by commission and the clauses by the contract's code. A Failure
        // thrown while loading is turned into a returned Error, like the other faults of this
        // method.
        for (Cursor* c : {&expediente, &clientes, &miembros, &sociedad, &proyectistas, &directores})
            c->requery(parametro);
        clausulas.requery({Value(codOrden.trimmed())});
        // The college and the currency are reached through the commission's row. Without that row
        // they are not loaded.
        if (!expediente.isEmpty()) {
            // The college number is padded to two digits, as in colegioYMonedaDelEncargo: 7 is
            // looked up as "07".
            colegio.load(
                where(colegios.codigo,
                      QString::number(
                          expediente.current().value(expediente.columns().find(u"colegio")).toNumber().toInt())
                          .rightJustified(2, '0')));
            divisa.load(where(moneda.abreviado, campo(expediente, "moneda")));
        }
    } catch (const Failure& fallo) {
        return Error{fallo.message()};
    }

    // Settings that the macros may read as variables, beside the fields of the cursors.
    expr::Variables ajustes;
    ajustes.set("_NOMBRECOL", app.ajustes._nombrecol);
    ajustes.set("_MONEDAPLR", app.ajustes._monedaplr);
    ajustes.set("_MONEDATXT", app.ajustes._monedatxt);
    const expr::Functions biblioteca = funcionesDeLaBiblioteca(app.ajustes.numeros());
    // Takes the addresses of the cursors, the variables and the function library, so these locals
    // must stay in scope while macros are replaced. As the cursors are shared, moving clausulas in
    // the loop below also moves the row the macros see.
    DatosDeMacros datos{{{"contrato", &fila},
                         {"vrencargos", &expediente},
                         {"colegios", &colegio},
                         {"moneda", &divisa},
                         {"vrencargo_clie_datos", &clientes},
                         {"vrencargo_apas_datos", &miembros},
                         {"vrencargo_proy", &proyectistas},
                         {"vrencargo_dire", &directores},
                         {"vrencargo_soc_datos", &sociedad},
                         {"ordenclausulas", &clausulas}},
                        &ajustes,
                        &biblioteca,
                        app.ajustes.numeros()};
    const ListaDeMacros lista = ListaDeMacros::cargar(db);

    wordproc::Document doc("Arial", 10);
    Escritor w(doc);
    const bool antigua = ruta == RutaContrato::Antigua;
    w.saltos(3);
    // The day is padded with a blank, not a zero: 5 March 2024 in Madrid gives "En Madrid a   5 de
    // marzo de 2024", and day 15 takes the place of that blank.
    const Date fecha = fila[contrato.fecha_cont];
    w.texto("En " + fila[contrato.lugar_cont].trimmed() + " a  " +
            QString::number(fecha.day()).rightJustified(2) + " de " + mes(fecha.month()) + " de " +
            QString::number(fecha.year()));
    w.saltos(2);
    w.texto("REUNIDOS:", true);
    w.saltos(2);

    // The street type and the blank after it; an address without a type keeps that blank. The older
    // interface leaves both out.
    const auto sigla = [&](const QString& s) { return antigua ? QString() : s + ' '; };
    const int n = clientes.size();
    // The representative comes from the first client row and is written once, ahead of the
    // clients. There is no paragraph mark between, so "en representación de" runs straight on into
    // their names.
    const QString representante = campo(clientes, "r_nombre", 0);
    if (n > 0 && !representante.isEmpty())
        w.texto("D. " + representante + ", con N.I.F " + campo(clientes, "r_nif", 0) + ", domiciliado en " +
                    sigla(campo(clientes, "r_sigla", 0)) + campo(clientes, "r_domicili", 0) + " de  " +
                    campo(clientes, "r_muni", 0) + " (" + campo(clientes, "r_provi", 0) + ")," +
                    " código postal " + campo(clientes, "r_cod_post", 0) + " en representación de ",
                false, true);
    for (int i = 0; i < n; ++i)
        w.texto(separador(i, n) + campo(clientes, "p_nombre", i) + ", con N.I.F " +
                    campo(clientes, "p_nif", i) + " y domicilio social en " +
                    sigla(campo(clientes, "p_sigla", i)) + campo(clientes, "p_domicili", i) + " de  " +
                    campo(clientes, "p_muni", i) + " (" + campo(clientes, "p_provi", i) + "), código postal " +
                    campo(clientes, "p_cod_post", i),
                false, true);
    w.texto(" (en lo sucesivo Cliente)", false, true);
    w.saltos(2);

    // One member is named by the qualification in the first row; any other number, zero included,
    // takes the plural wording.
    const int m = miembros.size();
    const QString titulacion = campo(miembros, "titulacion", 0);
    w.texto(m == 1 ? "y de otra parte: El " + titulacion
                   : QStringLiteral("y de otra parte: Los Aparejadores y/o Arquitectos Técnicos"));
    w.saltos(2);
    const auto nombreDe = [&](int i) {
        return "D. " + campo(miembros, "nombre", i) + ' ' + campo(miembros, "apellido1", i) + ' ' +
               campo(miembros, "apellido2", i);
    };
    for (int i = 0; i < m; ++i)
        w.texto(separador(i, m) + nombreDe(i) + ", colegiado nº " + campo(miembros, "colegiado", i) +
                    ", NIF: " + campo(miembros, "dni_nif", i) + " con domicilio en " +
                    campo(miembros, "direccion", i) + " de " + campo(miembros, "localidad", i),
                false, true);
    // The first member's row decides for the whole group whether a professional company is named,
    // and gives its name and address; only the CIF comes from the company's view.
    if (m > 0 && campo(miembros, "apa_soc", 0) == "J")
        w.texto(", perteneciente" + QString(m > 1 ? "s" : "") + " a la Sociedad Profesional " +
                    campo(miembros, "soc_nombre", 0) + ", CIF: " + campo(sociedad, "soc_cif", 0) +
                    ", con domicilio en " + campo(miembros, "direccion", 0) + " de " +
                    campo(miembros, "localidad", 0) + " (" + campo(miembros, "provincia", 0) +
                    "), código postal " + campo(miembros, "cod_postal", 0),
                false, true);
    w.saltos(2);
    w.texto("INTERVIENEN:", true);
    w.saltos(2);
    // The representative appears for the clients when there is one, otherwise the first client.
    w.texto("D. " + (representante.isEmpty() ? campo(clientes, "p_nombre", 0) : representante) + " y", false,
            true);
    w.saltos(2);
    w.texto(m == 1
                ? "El " + titulacion + " en su propio nombre y derecho:"
                : QStringLiteral("Los Aparejadores y/o Arquitectos Técnicos en su propio nombre y derecho:"));
    w.saltos(1);
    for (int i = 0; i < m; ++i)
        w.texto(separador(i, m) + nombreDe(i), false, true);
    w.saltos(2);
    w.texto(
        "Ambas partes, con plena capacidad que en este acto se reconocen, declaran y convienen libremente lo "
        "siguiente:");
    w.saltos(2);

    const bool resumen = fila[contrato.resumen];
    for (int c = 0; c < clausulas.size(); ++c) {
        // campo without a row number and the macros both read the current row, so the cursor has
        // to move before either is used.
        clausulas.moveTo(c);
        // The clauses were loaded by the contract's code alone; a row that names another
        // commission is passed over.
        if (campo(clausulas, "cod_expte") != encargo)
            continue;
        const QString tipo = campo(clausulas, "tipo");
        const int orden = clausulas.current().value(clausulas.columns().find(u"orden")).toNumber().toInt();
        // The heading hangs on clause 1 of its type. The rows are written in the order the cursor
        // gives them, so it stands above its group only if that clause comes first, and a group
        // without a clause 1 has no heading.
        if (orden == 1 && (tipo == "D" || tipo == "E")) {
            w.texto(tipo == "D" ? "DECLARACIONES:" : "ESTIPULACIONES:", true);
            w.saltos(2);
        }
        // Stipulations and the remaining clauses each have their own switch for numbering in
        // words. contratoNuevo turns it on for the former and off for the latter.
        const bool enLetra = tipo == "E" ? fila[contrato.orde_letra] : fila[contrato.ordd_letra];
        const QString numero = ordenLetra(orden, enLetra, true);
        const Result<QString> texto =
            lista.sustituir(clausulas.current().value(clausulas.columns().find(u"clausula")).toText(), datos);
        // A clause whose macros cannot be replaced ends the whole document with that error, so no
        // contract comes out with a clause left out.
        if (!texto)
            return texto.error();
        // With the summary switched on, a stipulation gets a bold line with its number and short
        // text, and the full text follows as a paragraph of its own. Otherwise number and text
        // share one plain paragraph. Keeping the bold line apart lets textoDeContrato give one
        // format per paragraph.
        if (tipo == "E" && resumen) {
            w.texto(numero + ' ' + campo(clausulas, "textsimple"), true);
            w.saltos(1);
            w.texto(*texto);
        } else {
            w.texto(numero + *texto);
        }
        w.saltos(2);
    }

    w.saltos(1);
    w.texto(
        "Conformes ambas partes con el contenido de este Contrato, firman en el lugar y fecha indicados en el "
        "encabezamiento");
    w.saltos(3);
    // Both captions stand on one line and are set apart by blanks alone: 30 between them, or 60 on
    // the older route.
    const QString blancos(antigua ? 60 : 30, ' ');
    w.texto(QString(30, ' ') + "El Cliente:" + blancos +
            (m > 1 ? QStringLiteral("Los Aparejadores y/o Arquitectos Técnicos:") : "El " + titulacion + ':'));
    w.saltos(1);
    doc.setAlignment(wordproc::Alignment::Justify);
    return doc;
}

PeticionDocumento peticionDeContrato(const QString& encargo)
{
    PeticionDocumento peticion;
    peticion.fuente = "Arial";
    peticion.altura = "10";
    peticion.alineacion = 4;
    peticion.pospagina = 5;
    peticion.incluirlogo = "D";
    peticion.abrirword = "N";
    peticion.doctipo = 0;
    peticion.docname = "Mi Contrato [" + encargo.trimmed() + "]";
    return peticion;
}

Status escribirContrato(Entorno& app, wordproc::Document& doc, const PersonalizacionDocumento& ajustes)
{
    // Font and alignment are changed in the caller's own document before it is saved, so they
    // remain there afterwards, even if saving fails.
    doc.setFont(wordproc::availableFont(ajustes.fuente.trimmed()), ajustes.puntos());
    // The number is brought into 0 to 3 before the cast: 4 becomes 3 and -1 becomes 0, so no other
    // number reaches the enum.
    doc.setAlignment(static_cast<wordproc::Alignment>(std::clamp(ajustes.alineacion, 0, 3)));
    return guardarDocumento(app, doc, ajustes);
}

Result<std::shared_ptr<const report::DataSource>> textoDeContrato(Entorno& app, const QString& codOrden)
{
    // The order of these columns is the order of the values added below; change both together.
    auto filas = std::make_shared<report::MemorySource>(
        QStringList{"cod_orden", "linea", "texto", "negrita", "cursiva"});
    QStringList codigos;
    if (codOrden.trimmed().isEmpty()) {
        for (const Record& fila : app.db.select(contrato, Filter().orderBy(contrato.cod_orden)))
            codigos << fila[contrato.cod_orden].trimmed();
    } else if (app.db.exists(contrato.cod_orden, codOrden.trimmed())) {
        codigos << codOrden.trimmed();
    }
    // The first contract that cannot be composed ends the run with its error, and the rows
    // gathered so far are dropped.
    for (const QString& codigo : codigos) {
        const Result<wordproc::Document> doc = documentoDeContrato(app, codigo);
        if (!doc)
            return doc.error();
        // Lines are numbered from 1 again in each contract. Empty paragraphs get a number and a
        // row too, which keeps the vertical spacing in print; blocks that are not paragraphs get
        // neither.
        int linea = 0;
        for (const wordproc::Block& bloque : doc->blocks) {
            const auto* parrafo = std::get_if<wordproc::Paragraph>(&bloque);
            if (!parrafo)
                continue;
            // The first run speaks for the whole paragraph, which holds because
            // documentoDeContrato does not mix formats within one. An empty paragraph has no runs
            // and counts as plain.
            const bool negrita = !parrafo->runs.empty() && parrafo->runs.front().format.bold;
            const bool cursiva = !parrafo->runs.empty() && parrafo->runs.front().format.italic;
            filas->add({Value(codigo), Value(Decimal(++linea)), Value(parrafo->plainText()), Value(negrita),
                        Value(cursiva)});
        }
    }
    return std::shared_ptr<const report::DataSource>(filas);
}

} // namespace tavorix
