#include "clases/filas_por_clave.h"

#include "platform/db/database.h"
#include "platform/values/text.h"

#include <QScopeGuard>

#include <numeric>

#include <sqlite3.h>

namespace tavorix {
namespace {

/// Keys asked for at a time; a shorter block is filled up with a key no row has, so that one statement
/// serves them all.
constexpr int clavesPorLectura = 128;

/// A value bound as the statements of the database bind it.
void enlazar(sqlite3_stmt* paso, int indice, const Value& valor)
{
    if (valor.type() == Value::Type::Text || valor.type() == Value::Type::Date) {
        const QByteArray texto = valor.toText().toUtf8();
        sqlite3_bind_text64(paso, indice, texto.constData(), sqlite3_uint64(texto.size()), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
    } else if (const Decimal numero = valor.toNumber(); numero.isWhole()) {
        sqlite3_bind_int64(paso, indice, numero.toInt64());
    } else {
        sqlite3_bind_double(paso, indice, numero.toDouble());
    }
}

} // namespace

FilasPorClave::FilasPorClave(Database& db, const Table& tabla, const Sentencia& sentencia)
    : db_(db), tabla_(tabla), valores_(sentencia.valores)
{
    // SELECT <columns> FROM <table> [<condition>] [ORDER BY <order>]
    const QString desde = " FROM " + quoted(tabla.name());
    const qsizetype finColumnas = sentencia.sql.indexOf(desde);
    const QString lista = sentencia.sql.mid(7, finColumnas - 7);
    const QString resto = sentencia.sql.mid(finColumnas + desde.size());
    const qsizetype orden = resto.lastIndexOf(" ORDER BY ");
    const QString condicion = orden < 0 ? resto : resto.left(orden);
    claves_ = "SELECT _id" + desde + resto;
    // An order in Spanish is asked of the engine in the stored order of the text, which an index of the
    // column gives without sorting, and only put right here where the two differ.
    const QString espanol = " COLLATE spanish, _id";
    if (orden >= 0 && resto.endsWith(espanol)) {
        const QString columna = resto.mid(orden + 10, resto.size() - orden - 10 - espanol.size());
        claves_ = "SELECT _id, " + columna + desde + condicion + " ORDER BY " + columna + ", _id";
        ordenEspanol_ = true;
    }
    porClaves_ = "SELECT _id, " + lista + desde + " WHERE _id IN (?" +
                 QString(", ?").repeated(clavesPorLectura - 1) + ')';
    todas_ = "SELECT _id, " + lista + desde + condicion;
}

std::vector<qint64> FilasPorClave::claves()
{
    std::vector<qint64> claves;
    if (!ordenEspanol_) {
        db_.visit(claves_, valores_, [&](const Statement& fila) { claves.push_back(fila.key(tabla_)); });
        return claves;
    }
    // Every text one after the other, each ending where the next begins. Read straight from the engine:
    // this is the one read of every row that opening a list costs.
    std::string textos;
    std::vector<std::size_t> fines;
    sqlite3_stmt* paso = nullptr;
    if (sqlite3_prepare_v2(db_.handle(), claves_.toUtf8().constData(), -1, &paso, nullptr) != SQLITE_OK)
        throw DbError::last(db_.handle());
    const auto terminar = qScopeGuard([&] { sqlite3_finalize(paso); });
    for (int i = 0; i < int(valores_.size()); ++i)
        enlazar(paso, i + 1, valores_[i]);
    int resultado = 0;
    while ((resultado = sqlite3_step(paso)) == SQLITE_ROW) {
        claves.push_back(sqlite3_column_int64(paso, 0));
        const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(paso, 1));
        textos.append(texto ? texto : "", std::size_t(sqlite3_column_bytes(paso, 1)));
        fines.push_back(textos.size());
    }
    if (resultado != SQLITE_DONE)
        throw DbError::last(db_.handle());
    const auto texto = [&](std::size_t i) {
        const std::size_t inicio = i == 0 ? 0 : fines[i - 1];
        return std::string_view(textos).substr(inicio, fines[i] - inicio);
    };
    const auto antes = [&](std::size_t a, std::size_t b) {
        const std::weak_ordering orden = compareSpanishUtf8(texto(a), texto(b));
        return orden != 0 ? orden < 0 : claves[a] < claves[b];
    };
    // Neighbours in the stored order that first differ in a character whose stored order is its Spanish
    // one (any but small letters and those beyond ASCII) stand in Spanish order as well.
    const auto enOrdenAmbos = [&](std::size_t i) {
        const std::string_view a = texto(i - 1);
        const std::string_view b = texto(i);
        const auto [x, y] = std::ranges::mismatch(a, b);
        if (x == a.end() || y == b.end())
            return x == a.end() && (y != b.end() || claves[i - 1] < claves[i]);
        const auto mismoOrden = [](char c) { return uchar(c) < 0x80 && (c < 'a' || c > 'z'); };
        return mismoOrden(*x) && mismoOrden(*y) ? uchar(*x) < uchar(*y) : antes(i - 1, i);
    };
    bool enOrden = true;
    for (std::size_t i = 1; i < claves.size() && enOrden; ++i)
        enOrden = enOrdenAmbos(i);
    if (enOrden)
        return claves;
    std::vector<std::size_t> posiciones(claves.size());
    std::iota(posiciones.begin(), posiciones.end(), 0);
    std::ranges::sort(posiciones, antes);
    std::vector<qint64> ordenadas;
    ordenadas.reserve(claves.size());
    for (const std::size_t posicion : posiciones)
        ordenadas.push_back(claves[posicion]);
    return ordenadas;
}

std::shared_ptr<const Columns> FilasPorClave::columnas()
{
    return db_.prepare(porClaves_)->columns();
}

Records FilasPorClave::leer(std::span<const qint64> claves)
{
    Records filas;
    filas.reserve(claves.size());
    for (std::size_t desde = 0; desde < claves.size(); desde += clavesPorLectura) {
        Values valores(clavesPorLectura, Value(qint64(0)));
        for (std::size_t i = 0; i < clavesPorLectura && desde + i < claves.size(); ++i)
            valores[i] = claves[desde + i];
        db_.visit(porClaves_, valores, [&](const Statement& fila) { filas.push_back(fila.record(&tabla_)); });
    }
    return filas;
}

Records FilasPorClave::todas()
{
    Records filas;
    db_.visit(todas_, valores_, [&](const Statement& fila) { filas.push_back(fila.record(&tabla_)); });
    return filas;
}

std::optional<std::vector<qint64>> FilasPorClave::conTexto(const QString& campo, const QString& texto)
{
    const FieldBase* campoDeTabla = tabla_.field(campo);
    if (!campoDeTabla)
        return std::nullopt;
    std::vector<qint64> claves;
    db_.visit("SELECT _id FROM " + quoted(tabla_.name()) + " WHERE " + quoted(campoDeTabla->name()) + " = ?",
              {texto}, [&](const Statement& fila) { claves.push_back(fila.key(tabla_)); });
    return claves;
}

} // namespace tavorix
