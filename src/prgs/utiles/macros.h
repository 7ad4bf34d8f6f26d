#pragma once

#include "platform/expr/expression.h"
#include "platform/values/number_format.h"

#include <QHash>

#include <vector>

namespace tavorix {

class Cursor;
class Database;

/// A placeholder of contract clauses: the name written between braces and the expression of its value.
/// A name holding "#" lists a value of every row of the cursor its expression reads.
struct Macro {
    QString cadena;
    QString campo;
};

/// What the expressions of the placeholders may read while a contract is written: the commission's
/// cursors by alias ("vrencargos.pem" is the field pem of the current row of vrencargos), the settings
/// and the pure procedures that the shipped expressions call.
struct DatosDeMacros {
    QHash<QString, const Cursor*> cursores; ///< by alias, in any letter case
    const expr::Variables* variables = nullptr;
    const expr::Functions* funciones = nullptr;
    NumberFormat numeros; ///< its decimal point writes fractional numbers
};

/// The placeholder list, built once from the rows of the table of placeholders.
class ListaDeMacros {
public:
    ListaDeMacros() = default;
    /// Sorted by name, as the replacements are applied in that order.
    explicit ListaDeMacros(std::vector<Macro> filas);

    /// The rows of the table of placeholders; read once, at start-up.
    static ListaDeMacros cargar(Database& db);

    const std::vector<Macro>& filas() const { return filas_; }

    /// The text with every placeholder replaced by its value. Placeholders are replaced in the order of
    /// their names, each on the text as the ones before left it, so a value naming a later placeholder is
    /// replaced too; braces read from the data are printed as they stand. An expression that cannot be
    /// evaluated refuses the whole text.
    Result<QString> sustituir(const QString& texto, const DatosDeMacros& datos) const;

private:
    std::vector<Macro> filas_;
};

/// Joins the names of a list the way a contract names its parties: "Ana, Pedro e Isabel". A name met a
/// second time makes the list plural instead of growing it ("Promotors", "Arquitectos Técnicos").
QString listaDeNombres(const QStringList& valores);

/// Capitals at the start of every word, small letters elsewhere.
QString nombrePropio(const QString& texto);

} // namespace tavorix
