#pragma once

#include "clases/pantallas/tarifas.h"
#include "forms/tariffs/editor_lineas.h"

/// Each table editor as a configuration of the one grid dialog.
namespace tavorix::ediciones {

/// The lines of table 1, 2 or 3 of a fees tariff (`cuota` false) or of a quota tariff.
Edicion lineasDeTarifa(Contexto& app, bool cuota, const pantallas::PeticionTabla& peticion);

/// The tables of the quota by codes and of the premium tariffs, by the screen's name.
Edicion lineasPorCodigo(Contexto& app, const char* pantalla, const pantallas::PeticionTabla& peticion);

Edicion garantias(Contexto& app);
Edicion codigos(Contexto& app, const pantallas::PeticionReferencia& peticion);
Edicion visadoPorImporte(Contexto& app, const pantallas::PeticionReferencia& peticion);
Edicion visadoPorTarifa(Contexto& app, const pantallas::PeticionReferencia& peticion);

} // namespace tavorix::ediciones
