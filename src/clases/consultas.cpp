/*
 * Reads the description of a configurable list from ini text and builds the SQL statements that
 * fill, sort and search it. leerSeccionConsultas gives the columns, and comprobarColumnas should
 * accept them before any statement is built, since the builders look up each column's field and
 * use it directly. sentenciaBase makes the plain list, and ordenada, coincidentes and
 * sentenciaBusqueda derive the others from a Sentencia. Typed values travel in valores, never in
 * the SQL text, and must stay in the order of the question marks.
 */
#include "clases/consultas.h"

#include "platform/expr/expression.h"
#include "platform/os/ini.h"

namespace tavorix {

// Takes the first seven bracketed pieces in order. "<Nombre><nombre><c><120><><.T.><.F.>" gives
// the caption Nombre, the field nombre, type C, 120 pixels, no mask, visible and not searchable.
// An opening bracket that is never closed ends the reading and keeps the pieces already found.
ColumnaConsulta leerColumnaConsulta(QStringView valor)
{
    QStringList campos;
    for (qsizetype desde = valor.indexOf(u'<'); desde >= 0 && campos.size() < 7;
         desde = valor.indexOf(u'<', desde + 1)) {
        const qsizetype hasta = valor.indexOf(u'>', desde + 1);
        if (hasta < 0)
            break;
        campos << valor.sliced(desde + 1, hasta - desde - 1).toString();
        desde = hasta;
    }
    // Padding to seven lets every index below be used without a check. A missing width then reads
    // as 0, as does one that is negative or not a number, and missing flags read as true.
    while (campos.size() < 7)
        campos << QString();
    bool numero = false;
    const int ancho = campos[3].trimmed().toInt(&numero);
    return {campos[0].trimmed(),           campos[1].trimmed(),
            campos[2].trimmed().toUpper(), numero ? std::max(ancho, 0) : 0,
            campos[4].trimmed(),           consultaVerdadera(campos[5]),
            consultaVerdadera(campos[6])};
}

bool consultaVerdadera(QStringView texto)
{
    // Only a text with exactly two points is an expression, as the logical constants are; it is read by the
    // closed evaluator with no names at all. Anything else, or what does not give a logical value, is true.
    const QString expresion = texto.trimmed().toString();
    if (expresion.count(u'.') != 2)
        return true;
    const Result<expr::Expression> leida = expr::Expression::parse(expresion);
    if (!leida)
        return true;
    static const expr::Variables ninguna;
    const Result<Value> valor = leida->evaluate(expr::Scope(ninguna));
    // The answer is false only when the text evaluates without error to a logical false; a failure
    // or a value of another type lets the column through.
    return !valor || valor->type() != Value::Type::Logical || valor->toLogical();
}

std::optional<std::vector<ColumnaConsulta>> leerSeccionConsultas(QStringView texto, QStringView seccion,
                                                                 QString* dano)
{
    const std::optional<QHash<QString, QString>> claves = os::iniSection(texto, seccion);
    bool numero = false;
    const int n = claves ? claves->value("ncampos").toInt(&numero) : 0;
    // A missing section leaves numero false, so getting past this line also means that claves
    // holds a value. This return leaves dano untouched, which lets the caller tell an absent list
    // from a damaged one.
    if (!numero || n <= 0)
        return std::nullopt;
    std::vector<ColumnaConsulta> columnas;
    for (int i = 1; i <= n; ++i) {
        const auto valor = claves->constFind("campo" + QString::number(i));
        // With a count of 3 and only campo1 and campo3 present, the reading stops at campo2 and
        // the whole list is refused, not shortened.
        if (valor == claves->cend()) {
            if (dano)
                *dano = QString("la sección [%1] cuenta %2 columnas y le falta la columna campo%3")
                            .arg(seccion)
                            .arg(n)
                            .arg(i);
            return std::nullopt;
        }
        columnas.push_back(leerColumnaConsulta(*valor));
    }
    return columnas;
}

Status comprobarColumnas(const Table& tabla, const std::vector<ColumnaConsulta>& columnas)
{
    for (const ColumnaConsulta& columna : columnas)
        if (!tabla.field(columna.campo))
            return Error{"La tabla " + tabla.name() + " no tiene el campo [" + columna.campo + "]"};
    return {};
}

namespace {

// The column must name a field of the table, because the result of the lookup is dereferenced at
// once; comprobarColumnas establishes that for a whole list.
QString nombre(const Table& tabla, const ColumnaConsulta& columna)
{
    return quoted(tabla.field(columna.campo)->name());
}

bool esTexto(const ColumnaConsulta& columna)
{
    return columna.tipo == "C" || columna.tipo == "M";
}

} // namespace

QString Sentencia::desde() const
{
    return " FROM " + tabla + (condicion.isEmpty() ? QString() : " WHERE " + condicion);
}

// _id closes every order, so rows with equal values keep a fixed sequence; with no column chosen
// it is the whole order.
QString Sentencia::sql() const
{
    const QString porColumna =
        orden.isEmpty() ? QString() : orden + (ordenEspanol ? " COLLATE spanish" : "") + ", ";
    return "SELECT " + columnas.join(", ") + desde() + " ORDER BY " + porColumna + "_id";
}

// A field listed twice is selected once, so a position in the statement's columns need not equal
// the position in the list.
Sentencia sentenciaBase(const Table& tabla, const std::vector<ColumnaConsulta>& columnas)
{
    Sentencia sentencia;
    sentencia.tabla = quoted(tabla.name());
    for (const ColumnaConsulta& columna : columnas)
        if (!sentencia.columnas.contains(nombre(tabla, columna)))
            sentencia.columnas << nombre(tabla, columna);
    if (const FieldBase* codigo = tabla.field(u"codigo");
        codigo && !sentencia.columnas.contains(quoted(codigo->name())))
        sentencia.columnas << quoted(codigo->name());
    return sentencia;
}

Sentencia coincidentes(const Sentencia& lista, const FieldBase& campo, const Criterio& criterio)
{
    Sentencia sentencia = lista;
    sentencia.columnas = {"_id"};
    const QString coincide = "spanish_match(" + quoted(campo.name()) + ", ?, ?, ?)";
    // The parentheses keep an OR inside the list's condition from swallowing the added test. That
    // condition comes first because its values, copied with the statement, are bound before the
    // three added here.
    sentencia.condicion = lista.condicion.isEmpty() ? coincide : '(' + lista.condicion + ") AND " + coincide;
    sentencia.valores.push_back(criterio.texto);
    sentencia.valores.push_back(criterio.distinguirMayusculas);
    sentencia.valores.push_back(criterio.enCualquierPosicion);
    sentencia.orden.clear();
    sentencia.ordenEspanol = false;
    return sentencia;
}

Sentencia ordenada(Sentencia base, const Table& tabla, const ColumnaConsulta* columna)
{
    base.orden = columna ? nombre(tabla, *columna) : QString();
    base.ordenEspanol = columna && esTexto(*columna);
    return base;
}

// Builds the condition from the column's type letter and orders the result by that same column.
// Types without a branch, such as T, give no statement. The show-all flag is consulted only for
// texts.
std::optional<Sentencia> sentenciaBusqueda(const Table& tabla, const std::vector<ColumnaConsulta>& columnas,
                                           const Filtro& filtro)
{
    if (!filtro.columna || !tabla.field(filtro.columna->campo))
        return std::nullopt;
    const ColumnaConsulta& columna = *filtro.columna;
    const QString texto = filtro.texto.trimmed();
    // "0" or "000" runs no search in any column but a date, where the text plays no part. An empty
    // text goes on, and in a number column it looks for 0.
    if (columna.tipo != "D" && !texto.isEmpty() &&
        std::ranges::all_of(texto, [](QChar c) { return c == u'0'; }))
        return std::nullopt;
    const QString campo = nombre(tabla, columna);
    Sentencia sentencia = sentenciaBase(tabla, columnas);
    if (esTexto(columna)) {
        // With show-all off an empty text looks for what no ordinary row holds, so the list comes back empty.
        const QString buscado = texto.isEmpty() && !filtro.todos ? QString("*-*") : texto;
        sentencia.condicion = "instr(upper(" + campo + "), upper(?)) > 0";
        sentencia.valores = {buscado};
    } else if (columna.tipo == "N") {
        // A decimal comma is accepted by turning it into a point, so "12,5" is parsed as 12.5 and
        // then rounded before it is bound.
        const Decimal numero = Decimal::parse(QString(texto).replace(',', '.')).value_or(Decimal());
        sentencia.condicion = campo + " = ?";
        sentencia.valores = {numero.rounded()};
    } else if (columna.tipo == "D") {
        if (filtro.desde.isEmpty() || filtro.hasta.isEmpty())
            return std::nullopt;
        sentencia.condicion = campo + " BETWEEN ? AND ?";
        sentencia.valores = {filtro.desde, filtro.hasta};
    } else if (columna.tipo == "L") {
        // The first character decides: "Verdadero", "si" and "1" look for 1, while "No" or an
        // empty text looks for 0.
        const bool cierto = !texto.isEmpty() && QString("SsTtVv1").contains(texto.front());
        sentencia.condicion = campo + " = ?";
        sentencia.valores = {cierto ? 1 : 0};
    } else {
        return std::nullopt;
    }
    return ordenada(std::move(sentencia), tabla, &columna);
}

} // namespace tavorix
