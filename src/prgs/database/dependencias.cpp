/*
 * Removes what hangs from a commission, or the commission as well, after asking the user. Both
 * public functions go through eliminar(), which joins the caller's flags with the rows found in
 * the database, asks once for all the kinds of document concerned, closes their cards and then
 * deletes in one transaction. The caller's `ademas` runs last inside that transaction, so its
 * removals stand or fall with the others. The clases() table drives the question and the cards,
 * while quitar() holds the deletions themselves, so a new kind of document has to be added to both
 * and to existentes().
 */
#include "prgs/database/dependencias.h"

#include "prgs/database/actualizar.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"

namespace tavorix {
namespace {

// Ties one flag of Dependencias, through a pointer to member, to its line in the question and to
// the cards that may show it. A kind can have several cards: a contract has two, the generator and
// the management form.
struct Clase {
    bool Dependencias::*marca;
    const char* linea;
    std::vector<std::pair<const char*, const char*>> fichas;
};

// In the order in which they are removed.
const std::vector<Clase>& clases()
{
    static const std::vector<Clase> todas{
        {&Dependencias::certificado, "CERTIFICADO y/o INFORME", {{"FormCertificados", "CERTIFICADO"}}},
        {&Dependencias::documento, "DOCUMENTO", {{"FormDocumentos", "DOCUMENTO"}}},
        {&Dependencias::presentacion, "HOJA DE PRESENTACIÓN DE DOCUMENTOS", {{"FormHojas", "PRESENTACION"}}},
        {&Dependencias::factura, "FACTURA y/o PROPUESTA DE MINUTA", {{"FormFacturas", "FACTURA"}}},
        {&Dependencias::contrato,
         "CONTRATO",
         {{"GeneradorContratos", "CONTRATO"}, {"Contratos", "GESTIONCONTRATOS"}}},
        {&Dependencias::estudio, "ESTUDIO Y ANALISIS DE PROYECTO", {{"FormEstudios", "ESTUDIO"}}},
        {&Dependencias::finalobra, "FICHA ESTADISTICA DE FINAL DE OBRA", {{"FormFinalObras", "FINALOBRA"}}},
    };
    return todas;
}

bool hay(Database& db, const FieldBase& campo, const QString& codigo)
{
    return db.exists(campo, codigo);
}

// The commission's rows, whatever its flags say: left behind, the next commission with its code would take
// them.
Dependencias existentes(Database& db, const QString& codigo)
{
    // Invoices and contracts are each looked up in two tables, so that lines left without their
    // invoice, or tree nodes without their contract, still count as found and are named in the
    // question.
    return {
        .certificado = hay(db, certific.cod_expte, codigo),
        .documento = hay(db, documen.cod_expte, codigo),
        .presentacion = hay(db, presenta.cod_expte, codigo),
        .factura = hay(db, factural.cod_expte, codigo) || hay(db, facturad.cod_expte, codigo),
        .contrato = hay(db, contrato.cod_expte, codigo) || hay(db, arbol.cod_expte, codigo),
        .estudio = hay(db, estudio.cod_expte, codigo),
        .finalobra = hay(db, final_ob.cod_expte, codigo),
    };
}

void quitar(Database& db, const QString& codigo)
{
    db.remove(certific, where(certific.cod_expte, codigo));
    db.remove(documen, where(documen.cod_expte, codigo));
    db.remove(presenta, where(presenta.cod_expte, codigo));
    // The lines go before their invoices because the subquery finds them through factural: with
    // those rows already gone, a line that carries only the invoice's `orden` and not the
    // commission's code would stay behind.
    db.remove(facturad, Filter("cod_expte = ? OR orden IN (SELECT orden FROM factural WHERE cod_expte = ?)",
                               {codigo, codigo}));
    db.remove(factural, where(factural.cod_expte, codigo));
    db.remove(arbol, where(arbol.cod_expte, codigo));
    db.remove(contrato, where(contrato.cod_expte, codigo));
    db.remove(estudio, where(estudio.cod_expte, codigo));
    db.remove(final_ob, where(final_ob.cod_expte, codigo));
    // Cost lines and the DEC text have no entry in clases(), so they go without being named in the
    // question.
    db.remove(costes_col, where(costes_col.codigo, codigo));
    db.remove(dec, where(dec.cod_expte, codigo));
}

Eliminacion eliminar(Entorno& app, const QString& codencargo, Dependencias marcas,
                     const std::function<void()>& ademas, const CerrarFicha& cerrar)
{
    // A model's own node in the contract tree carries no commission: an empty code must reach none of them.
    const QString codigo = codencargo.trimmed().isEmpty() ? "*" : codencargo;

    const Dependencias halladas = existentes(app.db, codigo);
    QStringList lineas;
    for (const Clase& clase : clases()) {
        if (marcas.*clase.marca || halladas.*clase.marca) {
            // The flag is raised for rows found without it, since the loop that closes the cards
            // looks at `marcas` alone. With the invoice flag false but a row in factural, the
            // invoice line is listed and its card is closed too.
            marcas.*clase.marca = true;
            lineas << clase.linea;
        }
    }
    // With nothing flagged or found there is no question, yet the transaction below still runs for
    // the cost lines, the DEC text and `ademas`.
    if (!lineas.isEmpty()) {
        const QString texto = "Existen los siguientes documentos creados para el encargo " + codigo + "\n\n" +
                              lineas.join('\n') + "\n\n¿Procede a su eliminación?";
        if (!app.dialogos.preguntar(texto, "Documentos dependientes del Encargo " + codigo))
            return Eliminacion::Rehusada;
        for (const Clase& clase : clases()) {
            for (const auto& [formulario, tipo] : clase.fichas) {
                // Cards are closed after the user agrees and before the deletion starts, so they
                // are already closed if the transaction then fails. `cerrar` may be empty.
                if (marcas.*clase.marca && cerrar)
                    cerrar(formulario, tipo);
            }
        }
    }

    const bool hecha = actualizar::transaccion(app, [&] {
        quitar(app.db, codigo);
        if (ademas)
            ademas();
    });
    return hecha ? Eliminacion::Hecha : Eliminacion::Fallida;
}

} // namespace

bool del_dependencias(Entorno& app, const QString& codencargo, Dependencias marcas,
                      const std::function<void()>& ademas, const CerrarFicha& cerrar)
{
    // A refusal and a failure both come back as false; a caller that must tell them apart needs
    // the Eliminacion that borrarEncargo() returns.
    return eliminar(app, codencargo, marcas, ademas, cerrar) == Eliminacion::Hecha;
}

Eliminacion borrarEncargo(Entorno& app, const QString& codigo, Dependencias marcas, const CerrarFicha& cerrar)
{
    return eliminar(
        app, codigo, marcas,
        [&] {
            // The participants' rows go first and the commission's own row last. Each field knows
            // its table, so one loop serves all six, even where two tables share a type.
            for (const FieldBase* campo :
                 std::initializer_list<const FieldBase*>{&enc_apas.codigo, &enc_clie.codigo, &enc_prom.codigo,
                                                         &enc_dire.codigo, &enc_proy.codigo, &encargos.codigo})
                app.db.remove(*campo->table(), where(*campo, codigo));
        },
        cerrar);
}

} // namespace tavorix
