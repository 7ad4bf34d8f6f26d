#pragma once

#include "prgs/entorno.h"

namespace tavorix::copias {

/// Where an earlier installation may lie.
struct Lugares {
    QString programFiles; ///< the folder of installed programs, when the system has one
    QStringList unidades; ///< the roots of the fixed disks, in order
};

Lugares lugaresDelSistema();

/// Looks for the data folder of the earlier edition (ENCARGOS.DBF, and in the disk walk VGLOBAL.DBF beside
/// it): first where it installs itself, then in that place on every disk, and, when the user agrees, in
/// every folder of each disk until one holds it. Gives that folder with a final slash, or "".
QString buscaversion(Entorno& app, const Lugares& lugares);

} // namespace tavorix::copias
