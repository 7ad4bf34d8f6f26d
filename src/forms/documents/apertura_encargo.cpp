/*
 * Settles what a card opens on before the card is built: first the commission, then the record,
 * asking or warning the user on the way. Both ways in start with delEncargo() and return an
 * AperturaEncargo whose abrir says whether to go on. prepararApertura() serves kinds with many
 * records for a commission and may call the picker; prepararUnico() serves kinds with at most one
 * and only adjusts the action.
 */
#include "forms/documents/apertura_encargo.h"

#include "clases/registro.h"
#include "prgs/database/tablas/encargos.h"

#include <QSet>

namespace tavorix {

QString elegirRegistro(Contexto& app, const RegistrosDeEncargo& clase, const QString& encargo,
                       const QString& inicio)
{
    // The kind's description is shared by its cards, so the commission and the start are filled in
    // on a copy.
    pantallas::PeticionSeleccion peticion = clase.seleccion;
    peticion.encargo = encargo;
    peticion.posicion = inicio;
    return app.registro.abrir(app, pantallas::listaCertificados, peticion);
}

namespace {

// Rows with codes "7", "7 " and "9" count as three, or as two when the kind takes one record for
// each code.
int contar(const RegistrosDeEncargo& clase, const Records& registros)
{
    if (!clase.unoPorCodigo)
        return static_cast<int>(registros.size());
    QSet<QString> codigos;
    for (const Record& r : registros)
        codigos.insert(r.value(clase.clave).toText().trimmed());
    return static_cast<int>(codigos.size());
}

/// The commission the card is opened for, the one given or the current one; the user is told when there is
/// none.
AperturaEncargo delEncargo(Contexto& app, const Apertura& apertura)
{
    AperturaEncargo p{apertura, apertura.encargo.isEmpty() ? app.encargo.codigo : apertura.encargo};
    // The blank test comes first and spares the query.
    if (p.encargo.trimmed().isEmpty() || app.db.select(encargos, where(encargos.codigo, p.encargo)).empty()) {
        app.dialogos.aviso(
            "No existe Encargo seleccionado.\nNo es posible continuar con la opción solicitada.");
        p.abrir = false;
    }
    return p;
}

} // namespace

int contarRegistros(Contexto& app, const RegistrosDeEncargo& clase, const QString& encargo)
{
    return contar(clase, app.db.select(clase.delEncargo, {encargo}));
}

AperturaEncargo prepararApertura(Contexto& app, const Apertura& apertura, const RegistrosDeEncargo& clase)
{
    AperturaEncargo p = delEncargo(app, apertura);
    // A new record needs a commission but no code, so nothing more is looked up.
    if (!p.abrir || apertura.opcion == Accion::Nuevo)
        return p;
    const bool editar = apertura.opcion == Accion::Editar;
    if (apertura.codigo.trimmed().isEmpty()) {
        const Records registros = app.db.select(clase.delEncargo, {p.encargo});
        if (registros.empty()) {
            if (!editar) {
                app.dialogos.aviso(clase.ninguno, clase.tituloNinguno);
                p.abrir = false;
            } else if (app.dialogos.preguntar(clase.preguntaNuevo, clase.tituloNinguno, Icono::Aviso))
                p.apertura.opcion = Accion::Nuevo;
            else
                p.abrir = false;
            return p;
        }
        // A single record is opened without asking. The count follows unoPorCodigo, so two rows
        // that share one code also skip the picker where the kind groups them.
        p.apertura.codigo = contar(clase, registros) == 1 ? registros.front().value(clase.clave).toText()
                                                          : elegirRegistro(app, clase, p.encargo, {});
        if (p.apertura.codigo.trimmed().isEmpty()) {
            p.abrir = false;
            return p;
        }
    }
    // A code given by the caller is checked as well as a picked one, so abrir never stays true for
    // a code that the table does not hold.
    if (app.db.select(clase.tabla, where(clase.clave, p.apertura.codigo)).empty()) {
        app.dialogos.aviso(editar ? clase.noEncontradoEditar : clase.noEncontradoVer, clase.tituloNoEncontrado);
        p.abrir = false;
    }
    return p;
}

AperturaEncargo prepararUnico(Contexto& app, const Apertura& apertura, const UnicoDeEncargo& clase)
{
    AperturaEncargo p = delEncargo(app, apertura);
    p.unico = true;
    if (!p.abrir)
        return p;
    const bool existe = !app.db.select(clase.tabla, where(clase.encargo, p.encargo)).empty();
    // The record's key is the commission's code, so any code in the request is replaced.
    p.apertura.codigo = p.encargo;
    if (apertura.opcion == Accion::Nuevo && existe) {
        app.dialogos.aviso(clase.yaExiste + p.encargo, clase.tituloYaExiste);
        p.apertura.opcion = Accion::Editar;
    } else if (apertura.opcion == Accion::Editar && !existe)
        p.apertura.opcion = Accion::Nuevo;
    return p;
}

} // namespace tavorix
