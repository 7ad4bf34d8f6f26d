#pragma once

#include "platform/db/cursor.h"
#include "platform/report/data_source.h"

namespace tavorix {

/// The rows of a table or view, read once, as a report reads them.
class FilasLeidas : public report::DataSource {
public:
    FilasLeidas(const Columns& columnas, Records filas);
    QStringList columns() const override { return columnas_; }
    int rowCount() const override { return int(filas_.size()); }
    Value value(int row, int column) const override { return filas_[row].value(column); }

private:
    Records filas_;
    QStringList columnas_;
};

/// A screen's own rows, as they stand in its cursor, edits included. The cursor must outlive the report.
class FilasDeCursor : public report::DataSource {
public:
    explicit FilasDeCursor(const Cursor& cursor) : cursor_(cursor) {}
    QStringList columns() const override;
    int rowCount() const override { return cursor_.size(); }
    Value value(int row, int column) const override { return cursor_.at(row).value(column); }

private:
    const Cursor& cursor_;
};

/// The view or table that a template names, found in the schema in any letter case. A view's parameters
/// take their values by name from `parametros` (vCodEncargo and the others).
report::SourceProvider fuentesDe(Database& db, std::function<Value(const QString& parametro)> parametros);

/// For a report printed over many records: a linked sub-list whose view takes nothing but a record's code
/// (`deRegistro`, as vCodEncargo) reads, under each record, the rows of that record.
report::RecordSourceProvider fuentesPorRegistro(Database& db, const QStringList& deRegistro);

} // namespace tavorix
