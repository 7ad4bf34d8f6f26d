#pragma once

#include "clases/controles/cajas.h"
#include "clases/form_datos.h"
#include "prgs/directory/colegios.h"

class QToolButton;

namespace tavorix {

/// The page's own button that writes to the address of `campo` of the current row; hidden when the
/// settings send mail through the desktop's program.
QToolButton* botonCorreo(FormDatos& form, const FieldBase& campo);

/// A name that may be typed on several lines is kept on one: each line break becomes one blank, once the
/// user leaves its box. Always lets the box be left.
bool enUnaLinea(FormDatos& form, const FieldBase& campo);

/// A box for a long name: three lines high, not the height of a page of notes.
void tresLineas(QWidget* caja);

/// The offered colleges, as a list that shows and stores the college's name.
std::vector<Lista::Opcion> opcionesDeColegios(const std::vector<ColegioOfrecido>& colegios);

/// The college box: a name stored that it no longer offers, renamed or unflagged since, is shown as it stands.
Campo conNombreGuardado(Campo colegio);

} // namespace tavorix
