/*
 * Keeps the tree of contract models and their contracts, where a node's kind follows from the
 * leading numbers of its key and its parent's key. Creating a model picks an unused number,
 * derives the code from it and stores the node and any copied clauses under that code. Deleting
 * finds the node by key, checks its kind, and then follows two links: the parent key to child
 * nodes, and the code in the node's file field to clauses and contracts.
 */
#include "prgs/contratos/arbol.h"

#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/vistas/contratos.h"

namespace tavorix {

int numeroDeClave(const QString& clave)
{
    const QString texto = clave.trimmed();
    qsizetype digitos = 0;
    while (digitos < texto.size() && texto[digitos].isDigit())
        ++digitos;
    // Nine digits fit an int, so a longer run is cut instead of failing to convert: "1234567890_"
    // reads as 123456789.
    return digitos == 0 ? 0 : texto.left(std::min<qsizetype>(digitos, 9)).toInt();
}

TipoNodo tipoDeNodo(const QString& clave, const QString& padre)
{
    // The parent is judged first, as a key alone does not tell the kind: 5 under 20 is a base
    // model, 21 under 20 a user model, and 35 under 21 a contract. A parent without digits reads
    // as 0 and gives a folder.
    const int numero = numeroDeClave(clave);
    const int dePadre = numeroDeClave(padre);
    if (dePadre == 0)
        return TipoNodo::Carpeta;
    if (dePadre == 20)
        return numero < 20 ? TipoNodo::ModeloBase : TipoNodo::Modelo;
    if (numero > 20)
        return TipoNodo::Contrato;
    return TipoNodo::Otro;
}

QString nuevaClave(Database& db)
{
    // Keys are compared as numbers because as text "99_" would sort above "100_". With no nodes
    // stored the result is "1_".
    int mayor = 0;
    for (const Record& fila : db.select("SELECT key FROM arbol"))
        mayor = std::max(mayor, numeroDeClave(fila.value(0).toText()));
    return QString::number(mayor + 1) + '_';
}

QString codigoDeModelo(const QString& clave)
{
    return "con_" + QString::number(numeroDeClave(clave)).rightJustified(6, '0');
}

QString cadenaDeModeloNuevo(const ModeloNuevo& modelo)
{
    // Each part is cut and padded to its exact width because leerModeloNuevo() reads by position:
    // the description starts at offset 120 and the model to copy at 290.
    return modelo.titulo.left(120).leftJustified(120) + modelo.descripcion.left(170).leftJustified(170) +
           modelo.copiarDe.left(10).leftJustified(10);
}

ModeloNuevo leerModeloNuevo(const QString& cadena)
{
    return {cadena.left(120).trimmed(), cadena.mid(120, 170).trimmed(), cadena.mid(290, 10).trimmed()};
}

Result<QString> crearModelo(Database& db, const ModeloNuevo& modelo)
{
    if (modelo.titulo.trimmed().isEmpty())
        return Error{"Titulo del tipo de Contrato desconocido"};
    QString clave;
    const Status hecho = db.transaction([&] {
        // A contract's code keeps four digits of its model's number, so a number whose four digits another
        // model already gives is passed over: two models never share their contracts' codes.
        QStringList sufijos;
        for (const Record& fila : db.select(arbol, where(arbol.parent, QString(claveCarpeta))))
            sufijos << codigoDeOrden({}, fila[arbol.file].trimmed());
        clave = nuevaClave(db);
        // The search starts above the highest stored number and climbs, so the key stays unused
        // while a free code is sought.
        while (sufijos.contains(codigoDeOrden({}, codigoDeModelo(clave))))
            clave = QString::number(numeroDeClave(clave) + 1) + '_';
        const QString codigo = codigoDeModelo(clave);
        Record nodo = db.newRecord(arbol);
        nodo.set(arbol.key, clave);
        nodo.set(arbol.parent, QString(claveCarpeta));
        nodo.set(arbol.text, modelo.titulo.trimmed().left(120));
        nodo.set(arbol.descript, modelo.descripcion.trimmed());
        nodo.set(arbol.file, codigo);
        nodo.set(arbol.image, QString("car_"));
        db.insert(arbol, nodo);
        // This return ends the lambda, not crearModelo(): the node is still stored, without
        // clauses.
        if (modelo.copiarDe.trimmed().isEmpty())
            return;
        for (const Record& clausula :
             db.select(clausul, where(clausul.contrato, modelo.copiarDe.trimmed()).orderBy(clausul.orden))) {
            Record copia = db.newRecord(clausul);
            copia.copyFrom(clausula);
            // Set after copyFrom(), so that the source model's code does not replace the new one.
            copia.set(clausul.contrato, codigo);
            db.insert(clausul, copia);
        }
    });
    if (!hecho)
        return hecho.error();
    return clave;
}

namespace {

std::optional<Record> nodo(Database& db, const QString& clave)
{
    // Keys are trimmed on both sides, so padding in the stored key or in the one given does not
    // prevent a match.
    for (Record fila : db.select(arbol))
        if (fila[arbol.key].trimmed() == clave.trimmed())
            return fila;
    return std::nullopt;
}

} // namespace

Status eliminarModelo(Database& db, const QString& clave)
{
    const std::optional<Record> modelo = nodo(db, clave);
    if (!modelo)
        return Error{"No existe el modelo de Contrato seleccionado"};
    const TipoNodo tipo = tipoDeNodo((*modelo)[arbol.key], (*modelo)[arbol.parent]);
    if (tipo == TipoNodo::ModeloBase)
        return Error{"No es posible eliminar Modelo base de Contrato"};
    if (tipo != TipoNodo::Modelo)
        return Error{"Situese sobre un modelo de Contrato"};
    const QString codigo = (*modelo)[arbol.file].trimmed();
    return db.transaction([&] {
        for (const Record& fila : db.select(arbol))
            if (fila.key() == modelo->key() || fila[arbol.parent].trimmed() == clave.trimmed())
                db.remove(arbol, fila);
        db.remove(clausul, where(clausul.contrato, codigo));
        db.remove(contrato, where(contrato.contrato, codigo));
    });
}

Result<bool> eliminarContrato(Database& db, const QString& clave)
{
    const std::optional<Record> fila = nodo(db, clave);
    if (!fila || tipoDeNodo((*fila)[arbol.key], (*fila)[arbol.parent]) != TipoNodo::Contrato)
        return Error{"No es posible eliminar el Contrato seleccionado"};
    int borrados = 0;
    const Status hecho = db.transaction([&] {
        db.remove(arbol, *fila);
        // Both conditions are needed: by commission alone, any contracts it has under other models
        // would go too.
        borrados = db.remove(contrato, where(contrato.cod_expte, (*fila)[arbol.cod_expte].trimmed())
                                           .also(contrato.contrato, (*fila)[arbol.file].trimmed()));
    });
    if (!hecho)
        return hecho.error();
    return borrados > 0;
}

} // namespace tavorix
