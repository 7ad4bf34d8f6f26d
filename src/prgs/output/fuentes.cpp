/*
 * Gives reports their rows from the database. fuentesDe resolves a name to a view or table and
 * reads it whole into a FilasLeidas; fuentesPorRegistro does so once per record, for views that
 * depend on the record's code alone. Both find a view's parameters by scanning its SQL, and both
 * turn a database Failure into an Error result.
 */
#include "prgs/output/fuentes.h"

#include <QRegularExpression>

namespace tavorix {

// The names are copied, so columnas need not outlive the source.
FilasLeidas::FilasLeidas(const Columns& columnas, Records filas) : filas_(std::move(filas))
{
    for (const auto& columna : columnas)
        columnas_ << columna.name;
}

QStringList FilasDeCursor::columns() const
{
    QStringList nombres;
    for (const auto& columna : cursor_.columns())
        nombres << columna.name;
    return nombres;
}

namespace {

QStringList parametrosDe(const View& vista)
{
    // Values are later passed by position, so each name counts once, where it first appears:
    // ":vCod, :f_final, :vcod" gives vCod and f_final.
    static const QRegularExpression marca(":([A-Za-z_][A-Za-z0-9_]*)");
    QStringList nombres;
    for (const auto& hallado : marca.globalMatch(QString::fromUtf8(vista.sql)))
        if (!nombres.contains(hallado.captured(1), Qt::CaseInsensitive))
            nombres << hallado.captured(1);
    return nombres;
}

} // namespace

report::SourceProvider fuentesDe(Database& db, std::function<Value(const QString&)> parametros)
{
    // db is held by reference and must outlive the provider.
    return [&db, parametros = std::move(parametros)](
               const QString& nombre) -> Result<std::shared_ptr<const report::DataSource>> {
        try {
            // A view is taken before a table of the same name. With no parametros function its
            // parameters get empty Values; a table takes none.
            if (const View* vista = db.schema().view(nombre)) {
                Values valores;
                for (const QString& parametro : parametrosDe(*vista))
                    valores.push_back(parametros ? parametros(parametro) : Value());
                // A cursor knows its columns even when no row comes, so an empty report still prints.
                Cursor cursor(db, *vista);
                return std::shared_ptr<const report::DataSource>(
                    std::make_shared<FilasLeidas>(cursor.columns(), db.select(*vista, valores)));
            }
            if (const Table* tabla = db.schema().table(nombre))
                return std::shared_ptr<const report::DataSource>(
                    std::make_shared<FilasLeidas>(Columns(*tabla), db.select(*tabla)));
        } catch (const Failure& fallo) {
            return Error{fallo.message()};
        }
        return Error{"No existe la vista o tabla " + nombre};
    };
}

report::RecordSourceProvider fuentesPorRegistro(Database& db, const QStringList& deRegistro)
{
    return [&db, deRegistro](const QString& nombre,
                             const QString& clave) -> Result<std::shared_ptr<const report::DataSource>> {
        const View* vista = db.schema().view(nombre);
        // A null source in a successful result says that the name is not read per record, unlike
        // an Error, which says that reading failed. Views without parameters, or with one outside
        // deRegistro, end the same way.
        if (!vista)
            return std::shared_ptr<const report::DataSource>();
        const QStringList nombres = parametrosDe(*vista);
        if (nombres.isEmpty())
            return std::shared_ptr<const report::DataSource>();
        for (const QString& parametro : nombres)
            if (!deRegistro.contains(parametro, Qt::CaseInsensitive))
                return std::shared_ptr<const report::DataSource>();
        try {
            Cursor cursor(db, *vista);
            // The same code fills every parameter: a view with two distinct names gets {clave,
            // clave}.
            return std::shared_ptr<const report::DataSource>(std::make_shared<FilasLeidas>(
                cursor.columns(),
                db.select(*vista, Values(static_cast<std::size_t>(nombres.size()), Value(clave)))));
        } catch (const Failure& fallo) {
            return Error{fallo.message()};
        }
    };
}

} // namespace tavorix
