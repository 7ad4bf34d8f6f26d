#pragma once

#include "clases/consultas.h"
#include "clases/modelo_lista.h"

namespace tavorix {

class Database;

/// The rows of a list statement of one table, read through the table's row key: the keys of the list first,
/// in its order, and the rows a block of keys at a time.
class FilasPorClave : public OrigenFilas {
public:
    FilasPorClave(Database& db, const Table& tabla, Sentencia sentencia);

    std::vector<qint64> claves() override;
    std::shared_ptr<const Columns> columnas() override;
    Records leer(std::span<const qint64> claves) override;
    Records todas() override;
    std::optional<std::vector<qint64>> conTexto(const QString& campo, const QString& texto) override;
    std::optional<ValoresDeCampo> valoresDe(const QString& campo) override;
    std::optional<std::vector<qint64>> coincidentes(const QString& campo, const Criterio& criterio) override;

private:
    Database& db_;
    const Table& tabla_;
    Sentencia sentencia_;
    QString porClaves_; ///< the columns of the rows of a block of keys
};

} // namespace tavorix
