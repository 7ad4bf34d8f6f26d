/*
 * Reads the condition of an `archivos` row as an expression and evaluates it on one row at a time.
 * Names are checked against the table once, in leer, so cumple only has to find each one's value.
 */
#include "prgs/copias/condicion.h"

namespace tavorix::copias {

Result<Condicion> Condicion::leer(const QString& texto, const Table& tabla)
{
    expr::Syntax sintaxis;
    sintaxis.calls = false;
    Result<expr::Expression> expresion = expr::Expression::parse(texto, sintaxis);
    if (!expresion)
        return Error{QString("La condición «%1» de la tabla %2 no es válida: %3")
                         .arg(texto, tabla.name(), expresion.error().message)};
    for (const QString& nombre : expresion->names()) {
        if (!tabla.field(nombre))
            return Error{QString("La condición «%1» nombra %2, que no es un campo de la tabla %3")
                             .arg(texto, nombre, tabla.name())};
    }
    // Only the table's address is kept, so the table must outlive the condition.
    return Condicion(*std::move(expresion), tabla);
}

Result<bool> Condicion::cumple(const std::vector<const FieldBase*>& campos, const Values& valores) const
{
    const auto valor = [&](const QString& nombre) -> std::optional<Value> {
        // Position i in campos and in valores is the same column, so both lists must keep one
        // order and length.
        for (std::size_t i = 0; i < campos.size(); ++i) {
            if (campos[i]->name().compare(nombre, Qt::CaseInsensitive) == 0)
                return valores[i];
        }
        // A field the earlier table lacks stands at its blank.
        if (const FieldBase* campo = tabla_->field(nombre))
            return Value::blank(campo->type());
        // Not expected here, since leer refuses names that are not fields of the table.
        return std::nullopt;
    };
    Result<Value> resultado = expresion_.evaluate(expr::Scope(expr::Resolver(valor)));
    if (!resultado)
        return resultado.error();
    if (resultado->type() != Value::Type::Logical)
        return Error{"La condición de importación no da un valor lógico"};
    return resultado->toLogical();
}

} // namespace tavorix::copias
