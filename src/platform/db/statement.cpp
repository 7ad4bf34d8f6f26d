/*
 * Compiles one SQL text on a SQLite connection, runs it with bound parameters and hands its rows
 * to a callback. The constructor prepares the statement and sorts its result columns into visible
 * ones and row keys; run() then binds, steps and resets, and can be repeated. The row accessors
 * read the row on which the engine currently stands, so they belong inside the callback that run()
 * calls. A failure of the engine leaves as a DbError worded from the connection's latest error.
 */
#include "platform/db/statement.h"

#include <QScopeGuard>
#include <QStringEncoder>

#include <algorithm>

#include <sqlite3.h>

namespace tavorix {
namespace {

// The extended code is tried first because it tells one constraint from another. The low byte then
// gives the general error, so SQLITE_BUSY_SNAPSHOT (517) becomes 517 & 0xFF = 5, SQLITE_BUSY. An
// empty result means that no wording is known, and last() falls back on the engine's own message.
QString describeError(int code)
{
    switch (code) {
    case SQLITE_CONSTRAINT_TRIGGER: return "Falló el desencadenante.";
    case SQLITE_CONSTRAINT_NOTNULL: return "El campo no acepta NULL";
    case SQLITE_CONSTRAINT_CHECK: return "Se ha infringido la regla del campo";
    case SQLITE_CONSTRAINT_FOREIGNKEY: return "Se ha infringido la regla de la fila";
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE: return "Infracción de índice único";
    }
    switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "Hay otra persona usando ese registro";
    case SQLITE_READONLY: return "La base de datos es de solo lectura";
    case SQLITE_FULL: return "No queda espacio en el disco de la base de datos";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return "La base de datos está dañada. Restaure una copia de seguridad";
    case SQLITE_CANTOPEN: return "No se puede abrir la base de datos";
    case SQLITE_IOERR: return "No se puede leer o escribir en el disco de la base de datos";
    }
    return {};
}

} // namespace

DbError DbError::last(sqlite3* connection)
{
    const QString known = describeError(sqlite3_extended_errcode(connection));
    return DbError(known.isEmpty() ? "Error: " + QString::fromUtf8(sqlite3_errmsg(connection)) : known);
}

Statement::Statement(sqlite3* connection, const Schema& schema, const QString& sql) : connection_(connection)
{
    if (sqlite3_prepare_v2(connection, sql.toUtf8().constData(), -1, &handle_, nullptr) != SQLITE_OK)
        throw DbError::last(connection);
    // Blank text or a lone comment prepares without error but yields no handle.
    if (!handle_)
        throw DbError("Error: la orden está vacía");
    describe(schema);
}

Statement::~Statement()
{
    sqlite3_finalize(handle_);
}

void Statement::describe(const Schema& schema)
{
    std::vector<Columns::Column> columns;
    for (int index = 0; index < sqlite3_column_count(handle_); ++index) {
        const QString name = sqlite3_column_name(handle_, index);
        const Table* table = schema.table(QString(sqlite3_column_table_name(handle_, index)));
        // Row keys are kept out of columns(), so the two numberings drift apart. For SELECT _id,
        // code, name the key is at index 0, sources_ holds {1, 2}, and column 0 reads the engine's
        // index 1.
        if (name == rowKey) {
            keys_.emplace_back(table, index);
            continue;
        }
        // The origin name finds the field even when the query gives the column an alias; a
        // computed column has no table and gets a null field.
        columns.push_back(
            {name, table ? table->field(QString(sqlite3_column_origin_name(handle_, index))) : nullptr});
        sources_.push_back(index);
    }
    columns_ = std::make_shared<const Columns>(std::move(columns));
}

QStringList Statement::parameterNames() const
{
    QStringList names;
    // The engine numbers parameters from 1, and a name used twice counts once.
    for (int index = 1; index <= sqlite3_bind_parameter_count(handle_); ++index)
        names << QString(sqlite3_bind_parameter_name(handle_, index)).mid(1);
    return names;
}

bool Statement::isReadOnly() const
{
    return sqlite3_stmt_readonly(handle_) != 0;
}

void Statement::run(std::span<const Value> parameters, const std::function<void()>& onRow)
{
    if (std::ssize(parameters) != sqlite3_bind_parameter_count(handle_))
        throw DbError("Error: número de parámetros incorrecto en " + QString(sqlite3_sql(handle_)));

    // Set up before bind(), so a failed bind or a throwing callback resets the statement too. The
    // engine refuses to bind to a statement in mid-run, which is also why onRow must not run this
    // one again.
    const auto release = qScopeGuard([this] { sqlite3_reset(handle_); });
    bind(parameters);

    for (int outcome = 0; (outcome = sqlite3_step(handle_)) != SQLITE_DONE;) {
        if (outcome != SQLITE_ROW)
            throw DbError::last(connection_);
        if (onRow)
            onRow();
    }
}

void Statement::bind(std::span<const Value> parameters)
{
    // Texts are written as UTF-8 one after another into a buffer that the statement keeps from run to run,
    // and the engine reads them there, where they stay until the next run binds again: a row of a wide
    // table costs no allocation, nor a copy of each text besides its encoding.
    const auto textual = [](const Value& value) {
        return value.type() == Value::Type::Text || value.type() == Value::Type::Date;
    };
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    texts_.clear();
    ends_.clear();
    for (const Value& parameter : parameters) {
        if (!textual(parameter))
            continue;
        const QString text = parameter.toText();
        const std::size_t start = texts_.size();
        // requiredSpace() is an upper bound, so the buffer grows to it and is then cut back to
        // what was written. For "ab" and "ñ", two bytes each, ends_ becomes {2, 4}.
        texts_.resize(start + encoder.requiredSpace(text.size()));
        texts_.resize(encoder.appendToBuffer(texts_.data() + start, text) - texts_.data());
        ends_.push_back(texts_.size());
    }

    // Binding waits for a second pass because growing texts_ can move it, which would leave
    // pointers bound earlier dangling. Both passes must pick texts by the same test, or start and
    // end fall out of step.
    std::size_t start = 0;
    auto end = ends_.begin();
    for (int index = 1; const Value& parameter : parameters) {
        int outcome = SQLITE_OK;
        if (textual(parameter)) {
            outcome = sqlite3_bind_text64(handle_, index, texts_.data() + start, *end - start, SQLITE_STATIC,
                                          SQLITE_UTF8);
            start = *end++;
        } else if (const Decimal number = parameter.toNumber(); number.isWhole()) {
            // A 3 is bound as an integer, a 2.5 as a double.
            outcome = sqlite3_bind_int64(handle_, index, number.toInt64());
        } else {
            outcome = sqlite3_bind_double(handle_, index, number.toDouble());
        }
        if (outcome != SQLITE_OK)
            throw DbError::last(connection_);
        ++index;
    }
}

Value Statement::value(int column) const
{
    // at() throws on a column out of range, which also covers the unchecked [] in integer(),
    // utf8() and columns_ below.
    const int source = sources_.at(column);
    Value stored;
    switch (sqlite3_column_type(handle_, source)) {
    case SQLITE_INTEGER: stored = integer(column); break;
    case SQLITE_FLOAT: stored = Decimal::fromDouble(sqlite3_column_double(handle_, source)); break;
    case SQLITE_NULL: break;
    default: stored = QString::fromUtf8(QByteArrayView(utf8(column)));
    }
    // The declared type wins over the stored one, so a date kept as text comes back as a Date. A
    // computed column has no field and keeps the type the engine gave it.
    if (const FieldBase* field = (*columns_)[column].field; field && field->type() != stored.type())
        return stored.as(field->type());
    return stored; // moved, not copied: a list reads this for every cell of its rows
}

// A column is read through its value, fetched once: each sqlite3_column_* call checks the statement and the
// connection afresh, which a long read of short cells pays for again and again. A connection is used on one
// thread only, so the value needs no protection.
std::string_view Statement::utf8(int column) const
{
    sqlite3_value* celda = sqlite3_column_value(handle_, sources_[column]);
    // The text must be asked for before its length, since conversion to UTF-8 can change the byte
    // count. A NULL gives an empty view, and a view lasts only until the statement moves on.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(celda));
    return {text, static_cast<std::size_t>(sqlite3_value_bytes(celda))};
}

Decimal Statement::number(int column) const
{
    sqlite3_value* celda = sqlite3_column_value(handle_, sources_.at(column));
    switch (sqlite3_value_type(celda)) {
    case SQLITE_INTEGER: return Decimal(sqlite3_value_int64(celda));
    case SQLITE_FLOAT: return Decimal::fromDouble(sqlite3_value_double(celda));
    default: return value(column).toNumber();
    }
}

qint64 Statement::integer(int column) const
{
    return sqlite3_column_int64(handle_, sources_[column]);
}

// Tables are matched by address, so pass the very object that the schema holds. A key that is
// NULL, as an outer join can give, also reads as 0; selectsKey() tells that from a key not
// selected.
qint64 Statement::key(const Table& table) const
{
    for (const auto& [owner, index] : keys_) {
        if (owner == &table)
            return sqlite3_column_int64(handle_, index);
    }
    return 0;
}

bool Statement::selectsKey(const Table& table) const
{
    return std::ranges::any_of(keys_, [&](const auto& key) { return key.first == &table; });
}

Record Statement::record(const Table* keyed) const
{
    Values values;
    values.reserve(sources_.size());
    for (int column = 0; column < columns_->size(); ++column)
        values.push_back(value(column));
    return {columns_, std::move(values), keyed ? key(*keyed) : 0};
}

} // namespace tavorix
