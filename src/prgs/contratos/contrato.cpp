/*
 * Builds a contract row from a commission and a model, and later stores it together with the
 * commission and the tree of models. contratoNuevo only reads the database and hands back an
 * unsaved row; guardarContrato checks such a row, or one stored earlier, and writes the three
 * tables in one transaction. Both find the commission by its trimmed code and derive cod_orden
 * from commission and model. The caller's row is replaced by the stored copy only once the writing
 * has succeeded.
 */
#include "prgs/contratos/contrato.h"

#include "prgs/contratos/arbol.h"
#include "prgs/database/actualizar.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/vistas/contratos.h"
#include "prgs/database/vistas/encargos.h"
#include "prgs/settings/archivo_ajustes.h"

namespace tavorix {

// Both codes are trimmed, so a padded field value finds the same row as a bare one.
// guardarContrato repeats this lookup inside its transaction to refuse a second contract of the
// model.
std::optional<Record> contratoDe(Database& db, const QString& encargo, const QString& modelo)
{
    return db.first(contrato,
                    where(contrato.cod_expte, encargo.trimmed()).also(contrato.contrato, modelo.trimmed()));
}

QString tipoDeModelo(const QString& titulo)
{
    // The search starts at the second character, so a comma in first place cuts nothing. "Obra
    // nueva, vivienda" gives "Obra nueva"; a title without a comma gives -1 and is kept whole.
    const qsizetype coma = titulo.indexOf(u',', 1);
    return (coma > 0 ? titulo.left(coma) : titulo).trimmed();
}

void colegioYMonedaDelEncargo(Database& db, const Record& expediente, Record& fila)
{
    // colegios.codigo is looked up as text of at least two digits: 7 becomes "07", 28 stays "28".
    // Without the padding the one-digit colleges would not be found and the province would be
    // emptied.
    const QString colegio = QString::number(expediente[encargos.colegio]).rightJustified(2, '0');
    const auto provincia = db.find(colegios.codigo, colegio);
    const QString deProvincia = provincia ? (*provincia)[colegios.provincia].trimmed() : QString();
    if (fila[contrato.colegio].trimmed() != deProvincia)
        fila.set(contrato.colegio, deProvincia);
    const auto divisa = db.find(moneda.abreviado, expediente[encargos.moneda].trimmed());
    const QString plural = divisa ? (*divisa)[moneda.plural].trimmed() : QString();
    if (fila[contrato.moneda].trimmed() != plural)
        fila.set(contrato.moneda, plural);
}

Result<Record> contratoNuevo(Entorno& app, const QString& encargo, const QString& modelo, const QString& tipo)
{
    Database& db = app.db;
    const std::optional<Record> expediente = db.find(encargos.codigo, encargo.trimmed());
    if (!expediente)
        return Error{"No existe Encargo seleccionado.\nNo es posible continuar con la opción solicitada."};
    if (modelo.trimmed().isEmpty())
        return Error{"Seleccione un modelo de contrato"};
    Record fila = db.newRecord(contrato);
    fila.set(contrato.denomina, (*expediente)[encargos.titulo].trimmed());
    fila.set(contrato.ayuntamie, (*expediente)[encargos.e_muni].trimmed().left(30));
    fila.set(contrato.tipo_contr, tipo.trimmed().left(120));
    fila.set(contrato.lugar_cont, app.ajustes._nombrecol.trimmed().left(30));
    fila.set(contrato.orde_letra, true);
    fila.set(contrato.resumen, true);
    fila.set(contrato.ordd_letra, false);
    fila.set(contrato.plazo_pago, 30);
    fila.set(contrato.plazo_para, 6);
    fila.set(contrato.plazo_resc, 30);
    fila.set(contrato.porc_rescc, 20);
    fila.set(contrato.porc_resct, 20);
    fila.set(contrato.plazo_entr, 30);
    fila.set(contrato.porc_indem, 25);
    fila.set(contrato.porc_compl, Decimal::parse(u"2.50").value());
    fila.set(contrato.cod_expte, encargo.trimmed());
    colegioYMonedaDelEncargo(db, *expediente, fila);
    fila.set(contrato.contrato, modelo.trimmed());
    // The first member's titulacion goes to the contract, cut to 20 characters. A commission
    // without members leaves the field as newRecord made it.
    if (const auto miembro = db.first(vrencargo_apas_datos, {Value(encargo.trimmed())}))
        fila.set(contrato.titulo,
                 miembro->value(miembro->columns().find(u"titulacion")).toText().trimmed().left(20));
    // A first value only: guardarContrato computes the code again, since the model in the row may
    // change before it is saved.
    fila.set(contrato.cod_orden, codigoDeOrden(encargo.trimmed(), modelo.trimmed()));
    return fila;
}

Result<bool> guardarContrato(Entorno& app, Record& fila, const std::optional<QString>& titulo, QString* aviso)
{
    Database& db = app.db;
    // contratoNuevo leaves the date empty, so its row is refused here until the caller has set
    // one. These checks come before the transaction and write nothing.
    if (fila[contrato.fecha_cont].isEmpty())
        return Error{"Fecha del contrato desconocida"};
    const QString encargo = fila[contrato.cod_expte].trimmed();
    const QString modelo = fila[contrato.contrato].trimmed();
    if (encargo.isEmpty() || modelo.isEmpty())
        return Error{"No existe Encargo seleccionado.\nNo es posible continuar con la opción solicitada."};
    const std::optional<Record> expediente = db.find(encargos.codigo, encargo);
    if (!expediente)
        return Error{"No existe Encargo seleccionado.\nNo es posible continuar con la opción solicitada."};
    // A contract's node carries the model's code in file too, so the parent tells them apart: the
    // model's own node hangs from claveCarpeta. If several qualify, the last one read is used.
    std::optional<Record> delModelo;
    for (const Record& nodo : db.select(arbol, where(arbol.file, modelo)))
        if (nodo[arbol.parent].trimmed() == claveCarpeta)
            delModelo = nodo;
    // A new contract needs its model's node to hang its own from; a stored one is saved all the same, and
    // only its node is left as it is.
    const QString sinModelo = "Ha ocurrido un error en la actualización de los modelos de contratos";
    if (!delModelo && fila.isNew())
        return Error{sinModelo};

    // The model the stored row was made from: its node is the one that moves when the model changes.
    QString anterior = modelo;
    // fila may already hold the new model, so the former one is read from the stored row with the
    // same key. If that row says "01" and fila says "02", anterior is "01" and modelo "02".
    // Without a stored row of that key both stay equal.
    for (const Record& guardada : db.select(contrato, where(contrato.cod_expte, encargo)))
        if (guardada.key() == fila.key())
            anterior = guardada[contrato.contrato].trimmed();

    // The commission's contract node for a model, or nothing. The type is tested as well because a
    // node with the same commission and file need not be a contract.
    const auto nodoDe = [&](const QString& file) -> std::optional<Record> {
        for (const Record& nodo : db.select(arbol, where(arbol.cod_expte, encargo)))
            if (nodo[arbol.file].trimmed() == file &&
                tipoDeNodo(nodo[arbol.key], nodo[arbol.parent]) == TipoNodo::Contrato)
                return nodo;
        return std::nullopt;
    };
    // The node's text uses this title in either case; the commission itself is written with it
    // only when titulo was given.
    const QString nuevoTitulo = titulo ? titulo->trimmed().left(125) : (*expediente)[encargos.titulo].trimmed();
    Record copia = fila;
    const std::optional<Status> hecho = actualizar::escribirPreguntando(app, [&] {
        // Starting again from fila keeps a code or key set by an earlier run of this block from
        // leaking into the next one.
        copia = fila;
        // Inside the transaction, so that two workstations never both store the commission's contract of a
        // model; the table's unique index stands behind it.
        if (const auto otro = contratoDe(db, encargo, modelo); otro && otro->key() != fila.key())
            throw Failure("Ya existe contrato para el encargo actual elaborado con el modelo seleccionado de " +
                          (*otro)[contrato.tipo_contr].trimmed().toUpper());
        // The check above looks at the contract table, this one at the tree: a node left for this
        // commission and model also stops a new contract.
        if (fila.isNew())
            if (const auto existente = nodoDe(modelo))
                throw Failure("ADVERTENCIA.\nYa existe Contrato para el encargo seleccionado: " + encargo +
                              "\nModelo: " + (*existente)[arbol.text].trimmed());
        copia.set(contrato.cod_orden, codigoDeOrden(encargo, modelo));
        if (copia.isNew()) {
            const qint64 clave = db.insert(contrato, copia);
            // The inserted row is read back by its key, so that the caller receives the record as
            // stored rather than the one that was sent.
            for (const Record& guardada : db.select(contrato, where(contrato.cod_expte, encargo)))
                if (guardada.key() == clave)
                    copia = guardada;
        } else {
            db.update(contrato, copia);
        }

        // A copy is changed, so expediente keeps the values read before the transaction and can
        // serve another run.
        Record expte = *expediente;
        expte.set(encargos.mcontrato, modelo);
        if (titulo)
            expte.set(encargos.titulo, nuevoTitulo);
        db.update(encargos, expte);
        // Only a contract stored before gets here without a model node. Returning normally keeps
        // the contract and commission just written.
        if (!delModelo)
            return;

        // The node under the former model is the one to move. The second lookup catches a node
        // that already names the new model; when neither exists, a node is created below.
        std::optional<Record> nodo = nodoDe(anterior);
        if (!nodo)
            nodo = nodoDe(modelo);
        if (nodo) {
            nodo->set(arbol.file, modelo);
            nodo->set(arbol.parent, (*delModelo)[arbol.key].trimmed());
            nodo->set(arbol.text, ("Encargo: " + encargo + ' ' + nuevoTitulo).left(120));
            db.update(arbol, *nodo);
            return;
        }
        Record nuevo = db.newRecord(arbol);
        nuevo.set(arbol.key, nuevaClave(db));
        nuevo.set(arbol.parent, (*delModelo)[arbol.key].trimmed());
        nuevo.set(arbol.text, ("Encargo: " + encargo + ' ' + nuevoTitulo).left(120));
        const auto cliente = db.first(vrencargo_clie_datos, {Value(encargo)});
        nuevo.set(arbol.descript,
                  (*expediente)[encargos.ob_trabajo].trimmed() +
                      "\nLocalidad: " + (*expediente)[encargos.e_muni].trimmed() + "\nCliente: " +
                      (cliente ? cliente->value(cliente->columns().find(u"p_nombre")).toText().trimmed()
                               : QString()));
        nuevo.set(arbol.file, modelo);
        nuevo.set(arbol.cod_expte, encargo);
        nuevo.set(arbol.image, QString("dot"));
        db.insert(arbol, nuevo);
    });
    // No status means the user chose not to overwrite; fila is still untouched, so the edits can
    // be saved again.
    if (!hecho)
        return false;
    if (!*hecho)
        return hecho->error();
    fila = copia;
    if (!delModelo && aviso)
        *aviso = sinModelo;
    // The session's current commission holds its own title. It is renamed after the write has
    // succeeded, so that it never shows a title that was not stored.
    if (titulo && app.encargo.codigo == encargo)
        ajustes::renombrarActual(app, {encargo, nuevoTitulo});
    return true;
}

} // namespace tavorix
