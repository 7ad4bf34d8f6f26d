/*
 * Narrows a report's data source to the rows that one print asks for. FiltroFilas::de reduces the
 * request to at most one key comparison and one date range, and filtrar tests the source's rows
 * against them. What comes out holds row numbers over the same source, not copied values, and
 * keeps that source alive through its shared pointer.
 */
#include "prgs/output/filtro.h"

#include "platform/values/text.h"

namespace tavorix {
namespace {

/// Some rows of another source, in their order.
class Filas : public report::DataSource {
public:
    Filas(std::shared_ptr<const report::DataSource> fuente, std::vector<int> filas)
        : fuente_(std::move(fuente)), filas_(std::move(filas))
    {}
    QStringList columns() const override { return fuente_->columns(); }
    int rowCount() const override { return int(filas_.size()); }
    // With filas_ {2, 5}, row 1 here is row 5 of the source. The index is not checked, so row must
    // be below rowCount().
    Value value(int row, int column) const override { return fuente_->value(filas_[row], column); }

private:
    std::shared_ptr<const report::DataSource> fuente_;
    std::vector<int> filas_;
};

} // namespace

FiltroFilas FiltroFilas::de(const QString& campo, const QString& fijo, std::optional<QString> codigo,
                            const QString& campoFecha, std::optional<std::pair<Date, Date>> rango)
{
    // A fixed value drops both code and range. It loses only its trailing blanks, "AB  " becoming
    // "AB", whereas a code is trimmed at both ends.
    if (!campo.isEmpty() && !fijo.isEmpty())
        return {campo, withoutTrailingBlanks(fijo), {}, {}, {}};
    FiltroFilas filtro;
    // No code leaves the key out; an empty code still compares the named field, with empty text.
    if (codigo) {
        filtro.campo = campo;
        filtro.valor = codigo->trimmed();
    }
    if (rango) {
        filtro.campoFecha = campoFecha;
        filtro.desde = rango->first;
        filtro.hasta = rango->second;
    }
    return filtro;
}

Result<std::shared_ptr<const report::DataSource>> filtrar(std::shared_ptr<const report::DataSource> fuente,
                                                          const FiltroFilas& filtro)
{
    if (filtro.campo.isEmpty() && filtro.campoFecha.isEmpty())
        return fuente;
    const int clave = filtro.campo.isEmpty() ? -1 : fuente->columnIndex(filtro.campo.trimmed());
    const int fecha = filtro.campoFecha.isEmpty() ? -1 : fuente->columnIndex(filtro.campoFecha.trimmed());
    // An unknown column has to stop the print: in the loop below, -1 means no condition and would
    // let the rows through.
    if (!filtro.campo.isEmpty() && clave < 0)
        return Error{"El informe no tiene el campo " + filtro.campo};
    if (!filtro.campoFecha.isEmpty() && fecha < 0)
        return Error{"El informe no tiene el campo " + filtro.campoFecha};
    std::vector<int> filas;
    for (int fila = 0; fila < fuente->rowCount(); ++fila) {
        if (clave >= 0 && fuente->value(fila, clave).toText() != filtro.valor)
            continue;
        if (fecha >= 0) {
            // An empty bound is the empty date, so two empty bounds take only the rows without a date.
            const Date dia = fuente->value(fila, fecha).toDate();
            if (dia < filtro.desde || filtro.hasta < dia)
                continue;
        }
        filas.push_back(fila);
    }
    return std::shared_ptr<const report::DataSource>(
        std::make_shared<Filas>(std::move(fuente), std::move(filas)));
}

} // namespace tavorix
