#pragma once

#include "prgs/output/mapa.h"

namespace tavorix {

class Contexto;

/// What the map button of a record does: shows the address on the map of the settings' service, in the web
/// view when it is installed and in the system's browser otherwise, and tidies up when the view closes.
void verEnMapa(Contexto& app, const PeticionMapa& peticion, const ServiciosMapa& servicios = {});

} // namespace tavorix
