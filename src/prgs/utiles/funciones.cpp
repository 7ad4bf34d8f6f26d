/*
 * Builds the table through which stored expressions reach the library's routines by name. An entry
 * pairs a name and its least and greatest number of arguments with a lambda that checks types,
 * fills in absent arguments and wraps the routine's answer in a Value. The lambdas read their
 * required arguments without testing the count, so they rely on those bounds being enforced before
 * the call. A wrong argument gives an Error in some entries and an ordinary text in others.
 */
#include "prgs/utiles/funciones.h"

#include "prgs/utiles/fechas.h"
#include "prgs/utiles/identidad.h"
#include "prgs/utiles/palabras.h"
#include "prgs/utiles/textos.h"

namespace tavorix {

namespace {

using Argumentos = std::span<const Value>;

// The name passed in is the spelling shown to the user, such as NumPal, not the capitals of the
// table.
Error tipoIncorrecto(const char* funcion)
{
    return Error{QStringLiteral("Parámetro incorrecto en función %1()").arg(QLatin1String(funcion))};
}

/// The argument, which must be of that type.
bool es(const Value& valor, Value::Type tipo)
{
    return valor.type() == tipo;
}

} // namespace

expr::Functions funcionesDeLaBiblioteca(const NumberFormat& numeros)
{
    using T = Value::Type;
    expr::Functions f;
    // The separators are captured by copy, because the table outlives this call and the caller's
    // reference may not.
    f.add("PUNTEADO", 2, 2, [numeros](Argumentos a) -> Result<Value> {
        // A second argument that is not a number counts as 0 decimals; the first goes on
        // unchecked, and an Error from punteado is passed on.
        const int decimales = es(a[1], T::Number) ? a[1].toNumber().toInt() : 0;
        Result<QString> texto = punteado(a[0], decimales, numeros);
        return texto ? Result<Value>(Value(*texto)) : Result<Value>(texto.error());
    });
    f.add("NUMPAL", 1, 1, [](Argumentos a) -> Result<Value> {
        if (!es(a[0], T::Number))
            return tipoIncorrecto("NumPal");
        return Value(numeroEnPalabras(a[0].toNumber()));
    });
    f.add("EUROPAL", 1, 3, [](Argumentos a) -> Result<Value> {
        // The size is tested before the index, since reading past the end of a span is undefined.
        if (!es(a[0], T::Number) || (a.size() > 1 && !es(a[1], T::Text)) ||
            (a.size() > 2 && !es(a[2], T::Logical)))
            return Error{QStringLiteral("Parámetro incorrecto en función EuroPal")};
        // Absent arguments keep the defaults of the structure: EUROS, written out.
        MonedaEnLetras moneda;
        if (a.size() > 1)
            moneda.nombre = a[1].toText();
        if (a.size() > 2)
            moneda.escribir = a[2].toLogical();
        return Value(importeEnPalabras(a[0].toNumber(), moneda));
    });
    f.add("ORDENLETRA", 3, 3, [](Argumentos a) -> Result<Value> {
        if (!es(a[0], T::Number) || !es(a[1], T::Logical) || !es(a[2], T::Logical))
            return tipoIncorrecto("OrdenLetra");
        return Value(ordenLetra(a[0].toNumber().toInt(), a[1].toLogical(), a[2].toLogical()));
    });
    f.add("FECHALETRA", 1, 2, [](Argumentos a) -> Result<Value> {
        if (!es(a[0], T::Date) || (a.size() > 1 && !es(a[1], T::Logical)))
            return tipoIncorrecto("FechaLetra");
        return Value(fechaLetra(a[0].toDate(), a.size() > 1 && a[1].toLogical()));
    });
    f.add("DATEAMERICAN", 1, 1, [](Argumentos a) -> Result<Value> {
        if (!es(a[0], T::Date))
            return Error{QStringLiteral("ERROR: No es una fecha")};
        return Value(fechaAmericana(a[0].toDate()));
    });
    // There is no type check: the argument is read as text, and one without leading digits counts
    // as 0.
    f.add("NIF", 1, 1, [](Argumentos a) -> Result<Value> { return Value(nif(a[0].toText())); });
    f.add("CALCULA_IBAN", 1, 2, [](Argumentos a) -> Result<Value> {
        if (a.size() > 1 && !es(a[1], T::Logical))
            return tipoIncorrecto("Calcula_Iban");
        return Value(calculaIban(a[0].toText(), a.size() > 1 && a[1].toLogical()));
    });
    f.add("TITULO", 1, 1, [](Argumentos a) -> Result<Value> {
        if (!es(a[0], T::Text))
            return tipoIncorrecto("Titulo");
        return Value(titulo(a[0].toText()));
    });
    f.add("TIPO_CONSTRUCCION", 1, 1, [](Argumentos a) -> Result<Value> {
        // Another type gives an empty text instead of an Error, so the expression goes on.
        return Value(es(a[0], T::Text) ? tipoConstruccion(a[0].toText()) : QString());
    });
    f.add("CEILINGPOS", 1, 1, [](Argumentos a) -> Result<Value> {
        if (!es(a[0], T::Number))
            return Error{QStringLiteral("Variable numérica incorrecta o desconocida")};
        return Value(techoPositivo(a[0].toNumber()));
    });
    f.add("TIENENUMEROS", 1, 1, [](Argumentos a) -> Result<Value> {
        // This text is a successful result, not an Error.
        if (!es(a[0], T::Text))
            return Value(QStringLiteral("Cadena vacia"));
        return Value(tieneNumeros(a[0].toText()));
    });
    f.add("GETMEMO", 2, 2, [](Argumentos a) -> Result<Value> {
        // Blanks are trimmed just for this test; getMemo receives the key as it was given.
        if (a[1].toText().trimmed().isEmpty())
            return Error{QStringLiteral("Clave desconocida [#   ]")};
        return Value(getMemo(a[0].toText(), a[1].toText()));
    });
    f.add("SEPARARNOMBRE", 2, 2, [](Argumentos a) -> Result<Value> {
        // The second argument is checked first, so its message wins when both are wrong.
        if (!es(a[1], T::Number))
            return Error{QStringLiteral("Error en Parámetros")};
        if (!es(a[0], T::Text))
            return Error{QStringLiteral("Error en Parámetro de cadena")};
        return Value(separarNombre(a[0].toText(), a[1].toNumber().toInt()));
    });
    return f;
}

} // namespace tavorix
