#pragma once

#include "platform/db/cursor.h"
#include "prgs/entorno.h"

/// How buffered changes are stored. Each routine is one transaction; when it fails the user is told why,
/// nothing is stored and every cursor keeps its edits.
namespace tavorix::actualizar {

/// Any work: cursors' write() and direct statements. It refuses by throwing Failure, or Rechazo.
[[nodiscard]] bool transaccion(Entorno& app, const std::function<void()>& trabajo);

/// Several cursors, a parent before its children. In a free table it asks before overwriting what another
/// workstation changed; elsewhere the last writer wins.
/// Every changed, added and removed row of each cursor is written, whichever row is current; cursors that
/// send no updates are passed over.
[[nodiscard]] bool tablas(Entorno& app, std::vector<Cursor*> cursores);

/// False, and silent, for a cursor that sends no updates.
[[nodiscard]] bool tablaunica(Entorno& app, Cursor& cursor);

/// What follows tablaunica() on a view: the write is already confirmed or undone, and when it failed the
/// user is told which view was not stored. Gives `proceder`.
bool vistasremotas(Entorno& app, const Cursor& vista, bool proceder);

/// A rule found broken inside a transaction. Its own message is shown once the transaction is undone.
class Rechazo : public Failure {
public:
    explicit Rechazo(Mensaje mensaje) : Failure(mensaje.texto), mensaje(std::move(mensaje)) {}
    Mensaje mensaje;
};

} // namespace tavorix::actualizar
