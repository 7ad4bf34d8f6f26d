/*
 * Chooses the code for a new record in two stages. ordenar() works from a list already read and
 * may ask the user about gaps, so its answer can be out of date by the time the record is stored.
 * confirmarCodigo() then checks that proposal against the database inside the storing transaction
 * and moves on to a later code if it is taken. Both use the limit `nregistros` for the highest
 * code and for the number of digits.
 */
#include "prgs/database/ordenar.h"

#include "prgs/database/actualizar.h"

#include <algorithm>

namespace tavorix {
namespace {

int digitosDe(int nregistros)
{
    return static_cast<int>(QString::number(nregistros).size());
}

// With a limit of 99999 the number 7 becomes "00007"; with 999 it becomes "007".
QString rellenado(qint64 numero, int nregistros)
{
    return QString::number(numero).rightJustified(digitosDe(nregistros), '0');
}

Mensaje limite(int nregistros)
{
    return {"Se ha alcanzado el límite de admitido de " + QString::number(nregistros) + " registros", "TAVORIX",
            Icono::Aviso};
}

/// The missing number `i`: the user takes it, looks for the next one, or adds at the end.
Respuesta preguntarHueco(Dialogos& dialogos, const QString& codigo)
{
    const QStringList lineas{
        "Nota: Tiene activada la opción de contador automático.", "", "Hay registros eliminados. ",
        "¿Desea agregar con el nº de orden " + codigo + "?",      "", "NO = Busca siguiente registro vacio",
        "CANCELAR = Añade registro al final de la tabla"};
    return dialogos.mostrar(
        {lineas.join('\n'), "Registro vacio: " + codigo, Icono::Aviso, Botones::SiNoCancelar});
}

} // namespace

Value ordenar(Entorno& app, const Cursor& lista, const FieldBase& campo, int nregistros, bool nomensajes)
{
    const QString nombre = QString(lista.view() ? lista.view()->name : lista.table()->name()).toUpper();
    const bool automatico = app.ajustes.numeracionAutomatica(nombre);
    // Leaves the setting of this list in the shared settings, where it stays after the call.
    app.ajustes._contador = automatico;

    std::vector<qint64> claves;
    for (const Record& fila : lista)
        claves.push_back(fila.value(campo).toNumber().toInt64());
    const auto filas = static_cast<qint64>(claves.size());
    const qint64 mayor = claves.empty() ? 0 : *std::ranges::max_element(claves);

    qint64 resultado = mayor + 1;
    if (filas == 0) {
        resultado = 1;
    } else if (filas >= nregistros) {
        // One past the limit, so that the check at the end reports the full list.
        resultado = nregistros + 1;
    } else if (filas < mayor) {
        // The walk relies on the list being in ascending order of the key.
        const auto uno = std::ranges::find(claves, 1);
        // Codes 1, 2, 4, 5 are four rows with a highest code of 5, so the walk runs and stops at
        // 3. Yes, or `nomensajes`, gives 3; No goes on to the next gap; Cancel keeps 6. A list
        // without code 1 is walked from its first row.
        std::size_t fila = uno == claves.end() ? 0 : static_cast<std::size_t>(uno - claves.begin());
        for (qint64 esperado = claves[fila]; esperado <= mayor; ++esperado) {
            while (fila < claves.size() && claves[fila] < esperado)
                ++fila;
            if (fila < claves.size() && claves[fila] == esperado)
                continue;
            if (!automatico)
                break;
            if (nomensajes) {
                resultado = esperado;
                break;
            }
            const Respuesta respuesta = preguntarHueco(app.dialogos, rellenado(esperado, nregistros));
            if (respuesta == Respuesta::Si)
                resultado = esperado;
            if (respuesta != Respuesta::No)
                break;
        }
    }

    if (resultado > nregistros) {
        app.dialogos.mostrar(limite(nregistros));
        return Value::blank(campo.type());
    }
    if (campo.type() == Value::Type::Text)
        return rellenado(resultado, nregistros);
    return Value(resultado);
}

QString confirmarCodigo(Database& db, const Text& campo, const QString& propuesto, const Filter& ambito,
                        int nregistros)
{
    // Outside a transaction another workstation could store the same code between this check and
    // the insert.
    if (!db.inTransaction())
        throw std::logic_error("a new code is confirmed inside the transaction that stores it");
    if (!propuesto.isEmpty() && db.count(*campo.table(), ambito.also(campo, propuesto)) == 0)
        return propuesto;

    // Gaps are not looked for here: if "00012" is taken and the highest code is 15, the result is
    // "00016". The scope's condition applies to this query as it does to the check above, so equal
    // codes outside `ambito` do not count.
    const QString mayor = "SELECT max(CAST(" + quoted(campo.name()) + " AS INTEGER)) FROM " +
                          quoted(campo.table()->name()) + ambito.whereClause();
    const qint64 siguiente = db.scalar(mayor, ambito.values()).toNumber().toInt64() + 1;
    if (siguiente > nregistros)
        throw actualizar::Rechazo(limite(nregistros));
    return rellenado(siguiente, nregistros);
}

} // namespace tavorix
