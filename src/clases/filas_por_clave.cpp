#include "clases/filas_por_clave.h"

#include "platform/db/database.h"
#include "platform/values/text.h"

#include <numeric>

namespace tavorix {
namespace {

/// Keys asked for at a time; a shorter block is filled up with a key no row has, so that one statement
/// serves them all.
constexpr int clavesPorLectura = 128;

} // namespace

FilasPorClave::FilasPorClave(Database& db, const Table& tabla, Sentencia sentencia)
    : db_(db), tabla_(tabla), sentencia_(std::move(sentencia))
{
    porClaves_ = "SELECT _id, " + sentencia_.columnas.join(", ") + " FROM " + sentencia_.tabla +
                 " WHERE _id IN (?" + QString(", ?").repeated(clavesPorLectura - 1) + ')';
}

std::vector<qint64> FilasPorClave::claves()
{
    std::vector<qint64> claves;
    if (!sentencia_.ordenEspanol) {
        Sentencia soloClaves = sentencia_;
        soloClaves.columnas = {"_id"};
        db_.visit(soloClaves.sql(), sentencia_.valores,
                  [&](const Statement& fila) { claves.push_back(fila.key(tabla_)); });
        return claves;
    }
    // An order in Spanish is asked of the engine in the stored order of the text, which an index of the
    // column gives without sorting, and only put right here where the two differ. Every text is kept one
    // after the other, each ending where the next begins: this is the one read of every row that opening a
    // list costs.
    Sentencia enOrdenGuardado = sentencia_;
    enOrdenGuardado.columnas = {"_id", sentencia_.orden};
    enOrdenGuardado.ordenEspanol = false;
    std::string textos;
    std::vector<std::size_t> fines;
    db_.visit(enOrdenGuardado.sql(), sentencia_.valores, [&](const Statement& fila) {
        claves.push_back(fila.key(tabla_));
        if (const std::string_view texto = fila.utf8(0); !texto.empty())
            textos.append(texto);
        fines.push_back(textos.size());
    });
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
    db_.visit("SELECT _id, " + sentencia_.columnas.join(", ") + sentencia_.desde(), sentencia_.valores,
              [&](const Statement& fila) { filas.push_back(fila.record(&tabla_)); });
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

std::optional<ValoresDeCampo> FilasPorClave::valoresDe(const QString& campo)
{
    const FieldBase* campoDeTabla = tabla_.field(campo);
    if (!campoDeTabla)
        return std::nullopt;
    ValoresDeCampo leidos;
    db_.visit("SELECT _id, " + quoted(campoDeTabla->name()) + sentencia_.desde(), sentencia_.valores,
              [&](const Statement& fila) {
                  leidos.claves.push_back(fila.key(tabla_));
                  leidos.valores.push_back(fila.value(0));
              });
    return leidos;
}

std::optional<std::vector<qint64>> FilasPorClave::coincidentes(const QString& campo, const Criterio& criterio)
{
    const FieldBase* campoDeTabla = tabla_.field(campo);
    if (!campoDeTabla)
        return std::nullopt;
    const Sentencia halladas = tavorix::coincidentes(sentencia_, *campoDeTabla, criterio);
    std::vector<qint64> claves;
    db_.visit(halladas.sql(), halladas.valores,
              [&](const Statement& fila) { claves.push_back(fila.key(tabla_)); });
    return claves;
}

} // namespace tavorix
