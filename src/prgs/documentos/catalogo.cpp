/*
 * Turns the rows of the model catalogue into a tree, and finds single rows again by key or by name
 * and type. leerCatalogo trims keys, parents and names, and the other functions rely on that: they
 * compare those fields as they stand and trim just the value sought.
 */
#include "prgs/documentos/catalogo.h"

#include "platform/values/text.h"
#include "prgs/database/tablas/catalogos.h"

#include <QCollator>

#include <algorithm>
#include <functional>

namespace tavorix {

std::vector<Modelo> leerCatalogo(Database& db, const QString& clase)
{
    std::vector<Modelo> filas;
    // This order decides what the tree can hold, as a child is attached only if its parent came
    // earlier.
    const Records registros = db.select(hojas, where(hojas.clase_hoja, clase).orderBy(hojas.parent));
    for (const Record& r : registros)
        filas.push_back({r[hojas.key].trimmed(), r[hojas.parent].trimmed(), r[hojas.concepto].trimmed(),
                         r[hojas.tipo], static_cast<int>(r[hojas.pagina]), r[hojas.ficheros].trimmed(),
                         r[hojas.image].trimmed(), static_cast<bool>(r[hojas.opciones])});
    return filas;
}

std::vector<NodoModelo> arbolDeModelos(const std::vector<Modelo>& filas, const QString& raiz)
{
    std::vector<NodoModelo> arbol;
    // A node found by key while the rows are read; children are added after their parent only.
    std::function<NodoModelo*(std::vector<NodoModelo>&, const QString&)> buscar =
        [&](std::vector<NodoModelo>& nodos, const QString& key) -> NodoModelo* {
        // Searches depth first. The pointer leads into a vector that may move when it grows, so it
        // is used at once and not kept.
        for (NodoModelo& n : nodos) {
            if (n.modelo.key == key)
                return &n;
            if (NodoModelo* hallado = buscar(n.hijos, key))
                return hallado;
        }
        return nullptr;
    };
    for (const Modelo& fila : filas) {
        if (fila.parent == raiz)
            arbol.push_back({fila, {}});
        else if (NodoModelo* padre = buscar(arbol, fila.parent))
            padre->hijos.push_back({fila, {}});
    }
    // Spanish collation puts "Índice" among the words with I, not after Z; rows with equal texts
    // keep their reading order.
    QCollator orden(QLocale(QLocale::Spanish, QLocale::Spain));
    std::stable_sort(arbol.begin(), arbol.end(), [&](const NodoModelo& a, const NodoModelo& b) {
        return orden.compare(a.modelo.concepto, b.modelo.concepto) < 0;
    });
    return arbol;
}

std::optional<Modelo> modeloPorClave(const std::vector<Modelo>& filas, const QString& key)
{
    for (const Modelo& fila : filas)
        if (fila.key == key.trimmed())
            return fila;
    return std::nullopt;
}

std::optional<Modelo> modeloDe(const std::vector<Modelo>& filas, const QString& concepto, const QString& tipo)
{
    // A blank type finds nothing, even where a row's type is blank too.
    for (const Modelo& fila : filas)
        if (fila.concepto == concepto.trimmed() && fila.tipo.trimmed() == tipo.trimmed() &&
            !tipo.trimmed().isEmpty())
            return fila;
    return std::nullopt;
}

} // namespace tavorix
