#pragma once

#include "platform/report/document.h"
#include "prgs/entorno.h"
#include "prgs/output/filtro.h"

namespace tavorix {

/// The report variables that templates read while a run is going on.
struct VariablesInforme {
    QString pie_pagina;
    bool opcionlogo = true;
    bool inf_euros = false;
    QString memdato;
    Date f_inicio;
    Date f_final;
};

/// The view parameters: every one holds the same code, and each template's views read the one they need.
const QStringList& parametrosDeVista();

/// One run of a template.
struct TrabajoInforme {
    QString plantilla; ///< the file
    QString etiqueta;  ///< the report's title
    FiltroFilas filtro;
    VariablesInforme variables;
    QString parametro; ///< the value of the view parameters
};

/// The template's pages over the practice's data. A template that cannot be read, a view it names that does
/// not exist and a field that is unknown give a message with the template's file and line.
Result<report::Document> componerInforme(Entorno& entorno, const TrabajoInforme& trabajo);

/// What a name in a template stands for among the report variables, the view parameters and the settings.
std::optional<Value> variableDeInforme(const Entorno& entorno, const TrabajoInforme& trabajo,
                                       const QString& nombre);

/// The commission note of a college: its own `i_nota<N>.FRX`, else, for a college of the colleges table,
/// the general `i_nota.FRX`; empty when neither serves.
QString plantillaDeNota(Entorno& entorno, int colegio);

} // namespace tavorix
