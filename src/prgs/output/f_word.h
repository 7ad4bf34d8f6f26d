#pragma once

#include "platform/wordproc/document.h"

namespace tavorix {

/// The pieces of which the practice's documents are written, each appended where the last one ended.
/// Sizes are points; alignments are 0 left, 1 centre, 2 right, 3 justified.

/// A heading in its own alignment; what follows it is justified.
void cabecera(wordproc::Document& doc, const QString& texto, double alturatexto, bool resalte, bool retorno,
              int justifica);

/// A paragraph mark, then a borderless one-cell table shaded with the colour of the given index, holding a
/// line of 4 points and the title. Writing goes on after the table.
void tituloSeccion(wordproc::Document& doc, const QString& texto, double alturatexto, int colorfondo,
                   bool resalte);

void etiqueta(wordproc::Document& doc, const QString& texto, double alturatexto, bool resalte, bool retorno);
void campo(wordproc::Document& doc, const QString& campo, double alturatexto, bool resalte, bool retorno);

/// A tick box, ticked or empty, never bold.
void opcion(wordproc::Document& doc, bool campo, double alturatexto, bool resalte, bool retorno);

/// The colours that word processors number from 0 (automatic) to 16 (25 % grey).
QColor colorDeIndice(int indice);

wordproc::Alignment alineacion(int codigo);

} // namespace tavorix
