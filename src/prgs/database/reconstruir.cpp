/*
 * Brings a stored table to its declared layout by setting the old one aside under a name with a
 * leading underscore, making the new one, copying the rows and dropping the old one. Whether that
 * is needed is decided by comparing the SQL that SQLite keeps with the SQL of the declaration.
 * Values are checked before the copy and rows counted after it, and either check stops the work by
 * throwing, which is why the caller's transaction is needed: it brings the old table back.
 */
#include "prgs/database/reconstruir.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

namespace tavorix {
namespace {

struct ColumnaGuardada {
    QString nombre;
    QString tipo;
};

std::vector<ColumnaGuardada> columnasGuardadas(Database& db, const QString& tabla)
{
    std::vector<ColumnaGuardada> columnas;
    for (const Record& fila : db.select("SELECT name, type FROM pragma_table_info(?) ORDER BY cid", {tabla}))
        columnas.push_back({fila.value(0).toText(), fila.value(1).toText()});
    return columnas;
}

/// The statements that made the table and its indexes, as the engine keeps them.
QSet<QString> sentenciasGuardadas(Database& db, const QString& tabla)
{
    // Sets are compared, so the order in which the indexes were made does not matter. Indexes that
    // SQLite makes by itself for a constraint have no SQL and are passed over.
    QSet<QString> sentencias;
    for (const Record& fila : db.select("SELECT sql FROM sqlite_schema WHERE tbl_name = ? COLLATE NOCASE AND "
                                        "type IN ('table', 'index') AND sql IS NOT NULL",
                                        {tabla}))
        sentencias.insert(fila.value(0).toText().trimmed());
    return sentencias;
}

QSet<QString> sentenciasDeclaradas(const Table& tabla)
{
    QSet<QString> sentencias;
    for (const QString& sentencia : tabla.definition().split(";\n", Qt::SkipEmptyParts))
        if (!sentencia.trimmed().isEmpty())
            sentencias.insert(sentencia.trimmed());
    return sentencias;
}

/// Refuses the rebuild when a stored value would be cut or would not fit its new field.
void comprobarValores(Database& db, const QString& viejo, const FieldBase& campo)
{
    const QString columna = quoted(campo.name());
    if (campo.type() == Value::Type::Number) {
        // Only values with as many whole digits as the field allows, or more, can fail to fit.
        const int enteros = campo.width() - (campo.decimals() > 0 ? campo.decimals() + 1 : 0);
        // The decimals and their point take part of the width: a field of width 8 with 2 decimals
        // has 5 whole digits, so just the values from 1e4 up are read and put to holds(). abs()
        // brings in large negative values as well.
        const QString sql = QString("SELECT DISTINCT %1 FROM %2 WHERE abs(%1) >= 1e%3")
                                .arg(columna, quoted(viejo))
                                .arg(std::max(0, enteros - 1));
        for (const Record& fila : db.select(sql)) {
            if (!campo.holds(fila.value(0)))
                throw Failure(QString("El valor %1 es demasiado grande para el campo %2")
                                  .arg(fila.value(0).toText().replace('.', ','),
                                       campo.table()->name().toUpper() + '.' + campo.name().toUpper()));
        }
    } else if (campo.type() == Value::Type::Text && !campo.isMemo()) {
        // Trailing spaces do not count towards the length, so a text padded beyond the width still
        // passes.
        const QString sql = QString("SELECT %1 FROM %2 WHERE length(rtrim(%1)) > %3 LIMIT 1")
                                .arg(columna, quoted(viejo))
                                .arg(campo.width());
        if (const Value largo = db.scalar(sql); !largo.isBlank())
            throw Failure(
                QString("El texto \"%1\" no cabe en el campo %2")
                    .arg(largo.toText(), campo.table()->name().toUpper() + '.' + campo.name().toUpper()));
    }
}

QString valorInicial(const FieldBase& campo)
{
    // Written into the statement as a literal, so text and dates are quoted, with inner quotes
    // doubled.
    if (campo.type() == Value::Type::Text || campo.type() == Value::Type::Date)
        return '\'' + campo.initial().toText().replace('\'', "''") + '\'';
    return campo.initial().toText();
}

} // namespace

void quitarUnicos(Database& db, const Table& tabla)
{
    // The index name is the table's name, two underscores and the index's own name; it has to
    // match the one that the declaration gives, or IF EXISTS would pass over it silently.
    for (const Index* indice : tabla.indexes())
        if (indice->unique)
            db.executeScript("DROP INDEX IF EXISTS " + quoted(tabla.name() + "__" + indice->name));
}

void indexarUnicos(Database& db, const Table& tabla)
{
    for (const Index* indice : tabla.indexes()) {
        if (!indice->unique)
            continue;
        QStringList columnas;
        for (const FieldBase* campo : indice->fields)
            columnas << quoted(campo->name());
        const bool repetidas = !db.scalar(QString("SELECT 1 FROM %1 GROUP BY %2 HAVING count(*) > 1 LIMIT 1")
                                              .arg(quoted(tabla.name()), columnas.join(", ")))
                                    .isBlank();
        // An index made without uniqueness differs from the declared statement, so alDia() stays
        // false and the next reconstruir() builds the table again, until the repeated values are
        // gone.
        db.executeScript(tabla.definition(*indice, !repetidas));
    }
}

bool alDia(Database& db, const Table& tabla)
{
    return sentenciasGuardadas(db, tabla.name()) == sentenciasDeclaradas(tabla);
}

void reconstruir(Database& db, const Table& tabla)
{
    const std::vector<ColumnaGuardada> guardadas = columnasGuardadas(db, tabla.name());
    if (guardadas.empty()) {
        db.executeScript(tabla.definition());
        return;
    }
    if (alDia(db, tabla))
        return;

    // A table already holding the name for the old rows stops the work, so that its contents are
    // not mixed up or lost.
    const QString viejo = '_' + tabla.name();
    if (!columnasGuardadas(db, viejo).empty())
        throw Failure(QString("La tabla %1 ya existe").arg(viejo.toUpper()));

    // `destino` and `origen` are matched by position in the INSERT, so each column must be added
    // to both. The key leads both lists; its source is added after the loop, once it is known
    // whether the old table has a key column or only SQLite's rowid.
    QStringList destino{rowKey};
    QStringList origen;
    bool conClave = false;
    std::vector<ColumnaGuardada> sobrantes;
    for (const ColumnaGuardada& columna : guardadas) {
        if (columna.nombre.compare(rowKey, Qt::CaseInsensitive) == 0) {
            conClave = true;
            continue;
        }
        if (const FieldBase* campo = tabla.field(columna.nombre)) {
            destino << quoted(campo->name());
            // A missing value becomes the field's blank, unless the field keeps missing values apart.
            origen << (campo->acceptsNull()
                           ? quoted(columna.nombre)
                           : QString("coalesce(%1, %2)").arg(quoted(columna.nombre), valorInicial(*campo)));
        } else {
            sobrantes.push_back(columna);
            destino << quoted(columna.nombre);
            origen << quoted(columna.nombre);
        }
    }
    origen.prepend(conClave ? QString(rowKey) : "rowid");

    const qint64 filas = db.count(tabla);
    // sqlite_sequence exists only once some table with AUTOINCREMENT has been made. The counter is
    // read now because the rename moves its entry to the old table's new name. If the last key
    // given was 12 and the highest row left is 9, the copy alone would let 10 be used again.
    const bool conSecuencia =
        !db.scalar("SELECT name FROM sqlite_schema WHERE name = 'sqlite_sequence'").isBlank();
    const Value secuencia =
        conSecuencia ? db.scalar("SELECT seq FROM sqlite_sequence WHERE name = ?", {tabla.name()}) : Value();

    // Views keep naming the table by its name while it is set aside, and find the new one afterwards.
    db.executeScript("PRAGMA legacy_alter_table = ON");
    // Runs on every way out of the function, also when a check below throws, so later renames on
    // this connection are not affected.
    const auto moderno = qScopeGuard([&] {
        try {
            db.executeScript("PRAGMA legacy_alter_table = OFF");
        } catch (const Failure&) {
            // The connection is lost already; the next one starts with the pragma off.
        }
    });
    // Index names are unique in the whole database and the indexes follow the renamed table, so
    // they must go before the declaration can make its own under the same names.
    for (const Record& indice :
         db.select("SELECT name FROM sqlite_schema WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL",
                   {tabla.name()}))
        db.executeScript("DROP INDEX " + quoted(indice.value(0).toText()));
    db.executeScript(QString("ALTER TABLE %1 RENAME TO %2").arg(quoted(tabla.name()), quoted(viejo)));

    // Fields that the old table lacks have no stored values to check, and naming them in a query
    // on it would fail.
    for (const FieldBase* campo : tabla.fields())
        if (std::ranges::any_of(guardadas, [&](const ColumnaGuardada& c) {
                return c.nombre.compare(campo->name(), Qt::CaseInsensitive) == 0;
            }))
            comprobarValores(db, viejo, *campo);

    db.executeScript(tabla.definition());
    // The declaration has just made the unique indexes; they are taken off again so that repeated
    // rows can be copied, and indexarUnicos() puts them back after the copy.
    quitarUnicos(db, tabla);
    // The type comes from the file as it was found, so only a plain type name goes into the statement.
    static const QRegularExpression tipoSencillo("^[A-Za-z_ ]*(\\([0-9, ]*\\))?$");
    for (const ColumnaGuardada& sobrante : sobrantes)
        db.executeScript(QString("ALTER TABLE %1 ADD COLUMN %2 %3")
                             .arg(quoted(tabla.name()), quoted(sobrante.nombre),
                                  tipoSencillo.match(sobrante.tipo).hasMatch() ? sobrante.tipo : QString()));
    // Column 1 is the key, so the rows go in by ascending key.
    db.execute(QString("INSERT INTO %1 (%2) SELECT %3 FROM %4 ORDER BY 1")
                   .arg(quoted(tabla.name()), destino.join(", "), origen.join(", "), quoted(viejo)));
    if (db.count(tabla) != filas)
        throw Failure(QString("No se han podido copiar las filas de la tabla %1").arg(tabla.name().toUpper()));
    indexarUnicos(db, tabla);
    db.executeScript("DROP TABLE " + quoted(viejo));
    // A key is never used twice, even that of a row deleted before the rebuild.
    if (!secuencia.isBlank())
        db.execute("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?", {secuencia, tabla.name()});
}

} // namespace tavorix
