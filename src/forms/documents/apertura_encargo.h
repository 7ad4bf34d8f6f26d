#pragma once

#include "clases/contexto.h"
#include "clases/pantallas/documentos.h"
#include "platform/db/table.h"

namespace tavorix {

/// The records of one kind that a commission holds, and the words with which the cards that open them
/// refuse. Documents, presentation sheets and certificates open the same way.
struct RegistrosDeEncargo {
    const Table& tabla;
    const FieldBase& clave;
    const View& delEncargo; ///< the commission's records, by :vCodEncargo
    QString ninguno;        ///< shown in VER and BORRAR when there is none
    QString tituloNinguno;
    QString preguntaNuevo; ///< asked in EDITAR when there is none
    QString noEncontradoVer;
    QString noEncontradoEditar;
    QString tituloNoEncontrado;
    pantallas::PeticionSeleccion seleccion; ///< the picker; its commission and start are filled in
    /// Whether rows that share a code are one record when the commission's records are counted, as the list
    /// of documents groups them.
    bool unoPorCodigo = false;
};

/// A record of which a commission holds at most one, keyed by the commission's code (the study of its project,
/// its end-of-works sheet), and the words with which its card warns. Its card shows an empty one when the
/// commission has none.
struct UnicoDeEncargo {
    const Table& tabla;
    const FieldBase& encargo; ///< the commission's code, which is the record's key
    QString yaExiste;         ///< warned in NUEVO when the commission has one, before its code
    QString tituloYaExiste;
};

/// What a card is opened on once the commission and the record are known.
struct AperturaEncargo {
    Apertura apertura;
    QString encargo;
    bool abrir = true;  ///< false once the user has been told why not
    bool unico = false; ///< the commission holds at most one such record, keyed by its code
};

/// Finds the commission (the one given, or the current one), and the record: the one given, the only one,
/// or the one picked. EDITAR without records turns into NUEVO when the user says so.
AperturaEncargo prepararApertura(Contexto& app, const Apertura& apertura, const RegistrosDeEncargo& clase);

/// The picker over the commission's records; "" when nothing was picked.
QString elegirRegistro(Contexto& app, const RegistrosDeEncargo& clase, const QString& encargo,
                       const QString& inicio);

/// Finds the commission, the one given or the current one; NUEVO on one that has the record edits it, EDITAR on
/// one that has none makes it, and VER or BORRAR on one that has none show the card empty.
AperturaEncargo prepararUnico(Contexto& app, const Apertura& apertura, const UnicoDeEncargo& clase);

int contarRegistros(Contexto& app, const RegistrosDeEncargo& clase, const QString& encargo);

} // namespace tavorix
