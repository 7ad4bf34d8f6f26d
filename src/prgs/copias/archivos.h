#pragma once

#include "platform/db/database.h"

#include <set>

namespace tavorix::copias {

/// A row of `archivos`: one data table with the switches of the tools that keep the data.
struct Archivo {
    QString tabla;
    QString titulo;
    QString condicion;
    bool importar = false;
    bool backup = false;
    bool compactar = false;
    bool reindexar = false;
};

/// The title that stands for the pictures rather than a table.
inline constexpr char misImagenes[] = "[MIS IMÁGENES]";

enum class Orden { Almacenado, Titulo };

/// The rows of `archivos`; none when the container has no such table.
std::vector<Archivo> leerArchivos(Database& db, Orden orden = Orden::Almacenado);

/// The pictures that ship with the program (`imagenes.archivo`), in capitals.
std::set<QString> imagenesDeSerie(Database& db);

bool tieneTabla(Database& db, const QString& nombre);

} // namespace tavorix::copias
