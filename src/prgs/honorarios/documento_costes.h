#pragma once

#include "prgs/entorno.h"

namespace tavorix::honorarios {

/// The college's document of information on its costs, in the folder Costes of the working folder; empty
/// when the college names none or the file is not there.
QString documentoDeCostes(Entorno& app, int colegio);

/// Opens it with its program, or tells the user that there is none.
void verDocumentoDeCostes(Entorno& app, int colegio);

} // namespace tavorix::honorarios
