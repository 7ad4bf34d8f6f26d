#pragma once

#include "prgs/entorno.h"

namespace tavorix {

/// Every view of the container, in the order in which the rebuild makes them.
const std::vector<const View*>& vistasDelContenedor();

/// The file that the views read: always DATOS/tavorix.dbc under the working folder.
QString conexionVistas(const Carpetas& carpetas);

/// Brings the container's tables up to the layout that the views read and checks every view against them,
/// showing its progress step by step; step 73 upgrades the insurance tiers and the settings rows. Then it
/// checks the file, writing Tavorix.err beside it, and packs it. It is all or nothing: when a step fails no
/// table has changed, and the result says why.
[[nodiscard]] Status recvistas(Entorno& app);

} // namespace tavorix
