#pragma once

#include "platform/db/table.h"
#include "platform/values/result.h"
#include "platform/values/value.h"

#include <QString>

#include <optional>
#include <vector>

namespace tavorix {

/// A column of a configurable list, as the list column file describes it.
struct ColumnaConsulta {
    QString titulo;
    QString campo;
    QString tipo;  ///< C, N, D, T, L or M; anything else cannot be searched
    int ancho = 0; ///< in pixels
    QString mascara;
    bool visible = true;
    bool buscable = true; ///< offered as a search field
};

/// The list column file, found in the working folder, or else among the files that came with the program.
inline const QString archivoConsultas = "TavorixConsultas.ini";

/// One column from its `<caption><field><type><width><mask><visible><searchable>` value. Text outside the
/// brackets is ignored and a missing field reads as empty.
ColumnaConsulta leerColumnaConsulta(QStringView valor);

/// Whether a visibility or search-list text lets the column through. A text with exactly two points, as
/// ".T." and ".F." have, is evaluated and its logical value decides; anything else counts as true.
bool consultaVerdadera(QStringView texto);

/// The columns of a section of the file's text; none when the section or its nCampos is missing or 0. No
/// more columns are read than the section holds: one that lacks a column its nCampos counts is damaged, gives
/// none, and says why in `dano` when it is given.
std::optional<std::vector<ColumnaConsulta>> leerSeccionConsultas(QStringView texto, QStringView seccion,
                                                                 QString* dano = nullptr);

/// Every column must name a field of the table; the first that does not is the error's text.
Status comprobarColumnas(const Table& tabla, const std::vector<ColumnaConsulta>& columnas);

/// A statement of a list, kept in its parts: the columns selected from one table, a condition whose values
/// are bound apart from its text, and an order. Names are written as the schema spells them, quoted.
struct Sentencia {
    QString tabla;
    QStringList columnas;
    QString condicion; ///< with a ? for each value; empty for every row
    Values valores;
    QString orden;             ///< the column the rows go in the order of; empty for the stored order
    bool ordenEspanol = false; ///< the column holds texts, which go in Spanish order

    /// SELECT <columns> FROM <table> [WHERE <condition>] ORDER BY [<order> [COLLATE spanish], ]_id
    QString sql() const;
    /// " FROM <table>" and, when there is one, " WHERE <condition>".
    QString desde() const;
};

/// What the user asks a list for: the column, the text typed or the two dates, and the show-all flag.
struct Filtro {
    const ColumnaConsulta* columna = nullptr;
    QString texto;
    Date desde;
    Date hasta;
    bool todos = true;
};

/// How a grid's column is searched: what the user typed and the two options of the search box.
struct Criterio {
    QString texto;
    bool distinguirMayusculas = false;
    bool enCualquierPosicion = false;
};

/// The keys of the rows of a list whose text field a grid search's criterion matches, by the rule of
/// TextPattern: only that column is read, under the list's own condition.
Sentencia coincidentes(const Sentencia& lista, const FieldBase& campo, const Criterio& criterio);

/// The columns selected from the table with no condition, in the stored order. `codigo` is always selected when
/// the table has it, since that is what a list hands back. Names are written as the schema spells them.
Sentencia sentenciaBase(const Table& tabla, const std::vector<ColumnaConsulta>& columnas);

/// The base statement in the stored order, or ordered by a column.
Sentencia ordenada(Sentencia base, const Table& tabla, const ColumnaConsulta* columna);

/// The search statement; none when no search runs for it (a date range with an empty end, a text of zeros).
std::optional<Sentencia> sentenciaBusqueda(const Table& tabla, const std::vector<ColumnaConsulta>& columnas,
                                           const Filtro& filtro);

} // namespace tavorix
