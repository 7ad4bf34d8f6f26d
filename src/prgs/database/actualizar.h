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
[[nodiscard]] bool tablas(Entorno& app, const std::vector<Cursor*>& cursores);
[[nodiscard]] bool tablaunica(Entorno& app, Cursor& cursor);

/// A rule found broken inside a transaction. Its own message is shown once the transaction is undone.
class Rechazo : public Failure {
public:
    explicit Rechazo(Mensaje mensaje) : Failure(mensaje.texto), mensaje(std::move(mensaje)) {}
    Mensaje mensaje;
};

} // namespace tavorix::actualizar
