#pragma once

#include "clases/controles/cajas.h"
#include "clases/form_datos.h"
#include "prgs/directory/colegios.h"

class QToolButton;

namespace tavorix {

/// The page's own button that writes to the address of `campo` of the current row; hidden when the
/// settings send mail through the desktop's program.
QToolButton* botonCorreo(FormDatos& form, const FieldBase& campo);

/// The offered colleges, as a list that shows and stores the college's name.
std::vector<Lista::Opcion> opcionesDeColegios(const std::vector<ColegioOfrecido>& colegios);

} // namespace tavorix
