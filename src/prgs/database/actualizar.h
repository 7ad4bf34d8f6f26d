#pragma once

#include "platform/db/cursor.h"
#include "prgs/entorno.h"

/// How buffered changes are stored. Each routine is one transaction; when it fails the user is told why,
/// nothing is stored and every cursor keeps its edits.
namespace tavorix::actualizar {

/// How a save ended: stored, refused (and the user told why), or given up by the user, who would not
/// overwrite what another workstation had stored meanwhile.
enum class Guardado { Hecho, Fallido, Desistido };

/// Any work: cursors' write() and direct statements. It refuses by throwing Failure, or Rechazo. When a
/// column it writes, or a list kept whole that it changes, was changed at another workstation after it was
/// read, nothing is stored and the user is asked whether to overwrite; Yes runs the work again, overwriting
/// just those.
[[nodiscard]] Guardado guardar(Entorno& app, const std::function<void()>& trabajo);

/// The transaction of guardar(), which tells the user nothing but the question: gives its result, or nothing
/// when the user would not overwrite.
[[nodiscard]] std::optional<Status> escribirPreguntando(Entorno& app, const std::function<void()>& trabajo);

/// guardar() for a screen where the last save wins: what another workstation stored meanwhile is overwritten
/// without a question.
[[nodiscard]] bool sobrescribir(Entorno& app, const std::function<void()>& trabajo);

/// guardar(), stored or not.
[[nodiscard]] bool transaccion(Entorno& app, const std::function<void()>& trabajo);

/// Several cursors, a parent before its children, asking before overwriting what another workstation
/// changed.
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
