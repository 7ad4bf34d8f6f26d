/*
 * Fills the {name} marks of contract texts with the values of stored expressions. sustituir takes
 * the sorted placeholders in turn, parses the expression of a mark that the text holds and has
 * Evaluacion compute it, looking names up in the settings first and in the cursors after. A name
 * with "#" may instead walk all the rows of a cursor, whose texts listaDeNombres joins. One
 * Evaluacion serves the whole text and remembers the cursors already walked, so the order of the
 * placeholders affects which row later ones read.
 */
#include "prgs/utiles/macros.h"

#include "platform/db/cursor.h"
#include "prgs/database/tablas/catalogos.h"

#include <QSet>

namespace tavorix {

// Any character that is neither letter nor digit starts a new word, while a letter after a digit
// stays small: "C/MAYOR 3B" gives "C/Mayor 3b".
QString nombrePropio(const QString& texto)
{
    QString resultado = texto.toLower();
    bool inicio = true;
    for (QChar& c : resultado) {
        if (inicio && c.isLetter())
            c = c.toUpper();
        inicio = !c.isLetterOrNumber();
    }
    return resultado;
}

QString listaDeNombres(const QStringList& valores)
{
    QString lista;
    QStringList vistos;
    bool plural = false;
    for (qsizetype i = 0; i < valores.size(); ++i) {
        const QString valor = valores[i].trimmed();
        const QString capitales = valor.toUpper();
        // Names are compared trimmed and in capitals, so "Promotor" and "PROMOTOR " are the same
        // one.
        if (vistos.contains(capitales)) {
            // The list names a role shared by several parties: it says it once, in the plural.
            if (!plural)
                lista = nombrePropio(lista.replace(u' ', QStringLiteral("s ")) + u's');
            plural = true;
            continue;
        }
        // The separator follows the position in the input, not the number of names already
        // written.
        QString separador = i == 0                    ? QString()
                            : i == valores.size() - 1 ? QStringLiteral(" y ")
                                                      : QStringLiteral(", ");
        // Spanish "y" becomes "e" before a name in I: "Pedro e Isabel".
        if (separador == u" y " && capitales.startsWith(u'I'))
            separador = QStringLiteral(" e ");
        lista += separador + nombrePropio(valor);
        vistos.append(capitales);
    }
    return lista;
}

namespace {

// Braces that come from the data (a client named "{TITULO}") are held as private characters while the text
// is being replaced, so they are printed and never taken for placeholders.
constexpr QChar llaveAbierta(0xE000), llaveCerrada(0xE001);

// Applied to cursor fields alone. A setting's value keeps its braces, so a mark inside it is still
// replaced if its placeholder comes later.
Value protegido(const Value& valor)
{
    if (valor.type() != Value::Type::Text)
        return valor;
    QString texto = valor.toText();
    if (!texto.contains(u'{') && !texto.contains(u'}'))
        return valor;
    return Value(texto.replace(u'{', llaveAbierta).replace(u'}', llaveCerrada));
}

/// Evaluates one expression with each cursor on its current row, or the listed one on the row given. A cursor
/// that a list has walked stands on its first row from then on.
class Evaluacion {
public:
    // Keeps a reference, so the data must outlive this object.
    Evaluacion(const DatosDeMacros& datos) : datos_(datos) {}

    void alPrincipio(const QString& alias) { alPrincipio_.insert(alias.toLower()); }

    // A `fila` below 0 means that no list is being walked.
    Result<Value> valor(const expr::Expression& expresion, const QString& listado = {}, int fila = -1) const
    {
        const expr::Scope scope(
            [&](const QString& nombre) -> std::optional<Value> {
                // Settings come first, so a setting whose name has a dot hides the cursor field of
                // that name.
                if (datos_.variables)
                    if (const Value* valor = datos_.variables->find(nombre))
                        return *valor;
                const qsizetype punto = nombre.indexOf(u'.');
                if (punto < 0)
                    return std::nullopt;
                const QString alias = nombre.left(punto);
                const Cursor* cursor = buscar(alias);
                // A missing cursor throws Failure, whereas an unknown column or plain name is
                // reported as not found with nullopt.
                if (!cursor)
                    throw Failure(QStringLiteral("No está abierta la vista %1").arg(alias.toLower()));
                const int columna = cursor->columns().find(QStringView(nombre).sliced(punto + 1));
                if (columna < 0)
                    return std::nullopt;
                // Just the listed cursor reads row `fila`; the others keep their own row. An empty
                // cursor has no row 0, so it falls through to current().
                const bool enLista = fila >= 0 && alias.compare(listado, Qt::CaseInsensitive) == 0;
                const bool primera = !enLista && !cursor->isEmpty() && alPrincipio_.contains(alias.toLower());
                return protegido((enLista   ? cursor->at(fila)
                                  : primera ? cursor->at(0)
                                            : cursor->current())
                                     .value(columna));
            },
            datos_.funciones);
        return expresion.evaluate(scope);
    }

    const Cursor* buscar(const QString& alias) const
    {
        // The keys keep the case they were stored with and a hash lookup is case-sensitive, hence
        // the walk.
        for (auto i = datos_.cursores.cbegin(); i != datos_.cursores.cend(); ++i)
            if (i.key().compare(alias, Qt::CaseInsensitive) == 0)
                return i.value();
        return nullptr;
    }

private:
    const DatosDeMacros& datos_;
    QSet<QString> alPrincipio_;
};

QString escrito(const Value& valor, const NumberFormat& numeros)
{
    switch (valor.type()) {
    case Value::Type::Number: {
        const Decimal numero = valor.toNumber();
        // Wholeness is tested before rounding: 3 gives "3", but 2.999 gives "3,00" when the
        // decimal point is a comma.
        return numero.isWhole() ? numero.toString(0) : numeros.ungrouped().format(numero.rounded(2), 2);
    }
    case Value::Type::Date: return valor.toDate().toString();
    case Value::Type::Logical: return valor.toLogical() ? QStringLiteral("Sí") : QStringLiteral("No");
    default: return valor.toText().trimmed();
    }
}

} // namespace

ListaDeMacros::ListaDeMacros(std::vector<Macro> filas) : filas_(std::move(filas))
{
    // A stable sort leaves equal names in table order, so the first of them is the one that
    // replaces the mark.
    std::ranges::stable_sort(filas_, [](const Macro& a, const Macro& b) { return a.cadena < b.cadena; });
}

ListaDeMacros ListaDeMacros::cargar(Database& db)
{
    std::vector<Macro> filas;
    for (const Record& fila : db.select(macros))
        filas.push_back({fila[macros.cadena], fila[macros.campo]});
    return ListaDeMacros(std::move(filas));
}

Result<QString> ListaDeMacros::sustituir(const QString& texto, const DatosDeMacros& datos) const
{
    QString resultado = texto;
    Evaluacion evaluacion(datos);
    for (const Macro& macro : filas_) {
        const QString marca = '{' + macro.cadena.trimmed() + '}';
        // Skipping here, before parsing, means that a faulty expression refuses only the texts
        // that use its mark.
        if (!resultado.contains(marca))
            continue;
        const auto expresion = expr::Expression::parse(macro.campo.trimmed());
        if (!expresion)
            return Error{QStringLiteral("%1: %2").arg(marca, expresion.error().message)};
        QString valor;
        // The alias is whatever precedes the first dot, so a list needs an expression that begins
        // with it: "vrencargos.pem" gives "vrencargos", while "TITULO(vrencargos.pem)" gives
        // "TITULO(vrencargos", finds no cursor and is written as a single value.
        const qsizetype punto = macro.campo.trimmed().indexOf(u'.');
        const Cursor* listado = punto > 0 ? evaluacion.buscar(macro.campo.trimmed().left(punto)) : nullptr;
        if (macro.cadena.contains(u'#') && listado) {
            const QString alias = macro.campo.trimmed().left(punto);
            QStringList valores;
            bool esTexto = true;
            // The first value that is not text ends the walk, and the placeholder is then
            // evaluated once as a single value below. A cursor without rows leaves an empty list,
            // which erases the mark.
            for (int fila = 0; fila < listado->size() && esTexto; ++fila) {
                const Result<Value> v = evaluacion.valor(*expresion, alias, fila);
                if (!v)
                    return Error{QStringLiteral("%1: %2").arg(marca, v.error().message)};
                esTexto = v->type() == Value::Type::Text;
                valores.append(v->toText());
            }
            if (esTexto) {
                // The cursor is const and has not moved; from here on its fields are read from row
                // 0 by later placeholders. Marking it before the text check would also change the
                // single-value case.
                evaluacion.alPrincipio(alias);
                valor = listaDeNombres(valores);
                resultado.replace(marca, valor);
                continue;
            }
        }
        const Result<Value> v = evaluacion.valor(*expresion);
        if (!v)
            return Error{QStringLiteral("%1: %2").arg(marca, v.error().message)};
        resultado.replace(marca, escrito(*v, datos.numeros));
    }
    // The braces return after the last placeholder; restored sooner, those read from cursors could
    // be taken for marks.
    return resultado.replace(llaveAbierta, u'{').replace(llaveCerrada, u'}');
}

} // namespace tavorix
