#pragma once

#include "prgs/entorno.h"

#include "support/practica/hijo.h"

namespace tavorix::test {

struct FilaArchivos {
    QString tabla;
    QString titulo;
    bool importar = true;
    bool backup = true;
    QString condicion;
    bool compactar = false;
    bool reindexar = false;
};

/// Gives `archivos` exactly these rows, and `imagenes` these names.
void prepararArchivos(Entorno& app, const std::vector<FilaArchivos>& filas, const QStringList& imagenes = {});

/// Every row of every table of the user's own data, written out in stored order: two dumps are equal when
/// the data are.
QStringList volcado(Database& db);

} // namespace tavorix::test
