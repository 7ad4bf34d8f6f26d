#pragma once

#include "clases/contexto.h"

namespace tavorix {

/// The page of the help folder that a topic is written in: its words in lower case, without accents,
/// joined by "_", as "Cálculo de Honorarios orientativos" becomes "calculo_de_honorarios_orientativos".
/// "index" for an empty topic.
QString paginaDeAyuda(const QString& tema);

/// Shows the topic in the help viewer, beside the screen being worked in; the viewer already open follows
/// the new topic. `buscar` puts the user in its search box.
void verAyuda(Contexto& app, const QString& tema, bool buscar = false);

} // namespace tavorix
