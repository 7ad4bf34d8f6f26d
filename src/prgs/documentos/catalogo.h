#pragma once

#include "platform/db/database.h"

#include <QString>

#include <optional>
#include <vector>

namespace tavorix {

/// A row of the model catalogue: a folder or a model of a document or presentation sheet.
struct Modelo {
    QString key;
    QString parent;
    QString concepto;
    QString tipo;
    int pagina = 0;
    QString ficheros; ///< stem of the report template
    QString image;
    bool opciones = false; ///< a model that can be chosen, not a folder
};

/// A node of the catalogue's tree, with the row it shows.
struct NodoModelo {
    Modelo modelo;
    std::vector<NodoModelo> hijos;
};

inline const QString raizDocumentos = "100_";
inline const QString raizPresentacion = "0_";

/// The rows of one class ("D" documents, "P" presentation sheets), in the order of their parent tag.
[[nodiscard]] std::vector<Modelo> leerCatalogo(Database& db, const QString& clase);

/// The tree of the rows: top-level nodes sorted by their text, children in reading order. A row whose parent
/// has not been read before it is left out.
std::vector<NodoModelo> arbolDeModelos(const std::vector<Modelo>& filas, const QString& raiz);

/// The row of a node's key.
std::optional<Modelo> modeloPorClave(const std::vector<Modelo>& filas, const QString& key);

/// The model of a saved record: the first row whose trimmed name and type match; none when the catalogue no
/// longer holds it.
std::optional<Modelo> modeloDe(const std::vector<Modelo>& filas, const QString& concepto, const QString& tipo);

} // namespace tavorix
