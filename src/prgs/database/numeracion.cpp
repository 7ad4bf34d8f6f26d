/*
 * Reads, proposes and checks the codes that serve as record keys. The type of the key field
 * decides the form: text keys get leading zeros, numeric keys stay plain, so that a code compares
 * equal to what is stored.
 */
#include "prgs/database/numeracion.h"

#include "platform/values/text.h"

#include <algorithm>

namespace tavorix {

QString normalizarCodigo(QStringView texto, int ancho)
{
    return zeroPadded(leadingNumber(texto), ancho);
}

QString normalizarCodigo(QStringView texto, const FieldBase& clave)
{
    if (clave.type() == Value::Type::Text)
        return normalizarCodigo(texto, clave.width());
    // Negative numbers become 0.
    return QString::number(std::max<qint64>(leadingNumber(texto), 0));
}

Result<QString> siguienteCodigo(Database& db, const FieldBase& clave)
{
    // The cast makes the highest code a matter of number: compared as text, "9" would come after
    // "10".
    const QString sql = QString("SELECT max(CAST(%1 AS INTEGER)) FROM %2")
                            .arg(quoted(clave.name()), quoted(clave.table()->name()));
    const qint64 siguiente = db.scalar(sql).toNumber().toInt64() + 1;
    // After 99998 comes 99999, the last one given; after that the answer is the error.
    if (siguiente > codigoMaximo)
        return Error{"Se ha alcanzado el límite de admitido de " + QString::number(codigoMaximo) +
                     " registros"};
    return clave.type() == Value::Type::Text ? zeroPadded(siguiente, clave.width())
                                             : QString::number(siguiente);
}

bool codigoOcupado(Database& db, const FieldBase& clave, const QString& codigo, qint64 excepto)
{
    const QString sql = QString("SELECT count(*) FROM %1 WHERE %2 = ? AND %3 <> ?")
                            .arg(quoted(clave.table()->name()), quoted(clave.name()), rowKey);
    return db.scalar(sql, {codigo, excepto}).toNumber() > 0;
}

} // namespace tavorix
