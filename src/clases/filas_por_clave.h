#pragma once

#include "clases/consultas.h"
#include "clases/modelo_lista.h"

namespace tavorix {

class Database;

/// The rows of a list statement of one table, as the list statements are built (the columns selected from
/// the table, then a condition and an order), read through the table's row key: the keys of the list first,
/// in its order, and the rows a block of keys at a time.
class FilasPorClave : public OrigenFilas {
public:
    FilasPorClave(Database& db, const Table& tabla, const Sentencia& sentencia);

    std::vector<qint64> claves() override;
    std::shared_ptr<const Columns> columnas() override;
    Records leer(std::span<const qint64> claves) override;
    Records todas() override;
    std::optional<std::vector<qint64>> conTexto(const QString& campo, const QString& texto) override;

private:
    Database& db_;
    const Table& tabla_;
    QString claves_;    ///< the keys, under the statement's condition and in its order
    QString porClaves_; ///< the columns of the rows of a block of keys
    QString todas_;     ///< the columns of every row under the condition, in no order
    Values valores_;
    bool ordenEspanol_ = false; ///< the keys come in the text's stored order and are put in Spanish order
};

} // namespace tavorix
