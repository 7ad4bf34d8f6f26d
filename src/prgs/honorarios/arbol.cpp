/*
 * Builds the trees from which the calculators pick a tariff, as flat lists of nodes linked by text
 * keys such as "5_". construir does the work for the three grouped trees and takes functions that
 * decide each tariff's group, text and selection; arbolPrima builds its own, without groups and
 * sorted. A tariff node holds the tariff's index in the caller's vector, so tarifaDelNodo must
 * receive that same vector in the same order.
 */
#include "prgs/honorarios/arbol.h"

#include <QStringList>

#include <algorithm>
#include <functional>

namespace tavorix::honorarios {
namespace {

const QString tarifasAntiguas = "Tarifas R.D. 314/1979 - Baremos 1987";

struct Grupo {
    QString codigo;
    QString texto;
};

/// The root, one node a group, and the tariffs that `grupoDe` places, in the order given.
Arbol construir(const QString& raiz, const std::vector<Grupo>& grupos,
                const std::vector<TarifaDelArbol>& tarifas,
                const std::function<QString(const TarifaDelArbol&)>& grupoDe,
                const std::function<QString(const TarifaDelArbol&)>& textoDe,
                const std::function<bool(const TarifaDelArbol&)>& seleccionada)
{
    Arbol arbol;
    arbol.nodos.push_back({"1_", {}, raiz});
    arbol.seleccion = "1_";
    // The root has key 1, so groups start at 2: three groups take 2_, 3_ and 4_, and the first
    // tariff placed takes 5_.
    for (std::size_t i = 0; i < grupos.size(); ++i)
        arbol.nodos.push_back({QString::number(i + 2) + '_', "1_", grupos[i].texto, grupos[i].codigo});
    int siguiente = static_cast<int>(grupos.size()) + 2;
    for (std::size_t i = 0; i < tarifas.size(); ++i) {
        const QString grupo = grupoDe(tarifas[i]);
        const auto encontrado = std::ranges::find(grupos, grupo, &Grupo::codigo);
        // A null group or one not in the list leaves the tariff out of the tree. It uses up no
        // key, and the index stored for later tariffs still counts it.
        if (grupo.isNull() || encontrado == grupos.end())
            continue;
        const QString clave = QString::number(siguiente++) + '_';
        // The parent's key is worked out again from the group's position, so the offset of 2 must
        // match the one used when the groups were added.
        arbol.nodos.push_back({clave, QString::number(encontrado - grupos.begin() + 2) + '_',
                               textoDe(tarifas[i]), grupo, static_cast<int>(i)});
        // If several tariffs match, the last one stays selected; if none does, the root does.
        if (seleccionada(tarifas[i]))
            arbol.seleccion = clave;
    }
    return arbol;
}

QString textoOnce(const TarifaDelArbol& t)
{
    // Codes longer than 11 characters are cut, so the name starts at the same column on each line.
    return t.tarifa.leftJustified(11, ' ', true) + t.denominacion.trimmed();
}

bool propia(const TarifaDelArbol& t, int colegio)
{
    // Versions A and N are taken from whatever college; other versions must belong to the one
    // given.
    return t.version == "A" || t.version == "N" || t.colegio == colegio;
}

const std::vector<std::pair<QString, QString>>& raicesConocidas()
{
    // Being static, the list is the same object on each call, which lets arbolCuota compare an
    // iterator from one call with the end from another.
    static const std::vector<std::pair<QString, QString>> raices{
        {"TIP", "Costes según tipo de intervención profesional"},
        {"RIP", "Registro de Intervención Profesional [REDAP]"},
        {"VIP", "Visado por Intervención Profesional"},
        {"VVIC", "Visado voluntario y/o intervención corporativa"},
        {"VIO", "Derechos de Visado de intervención obligatoria"},
        {"VIV", "Derechos de Visado de intervención voluntaria"},
        {"VTIP", "Tramitación electrónica. Derechos de Visado"}};
    return raices;
}

} // namespace

QString nombrePropio(const QString& texto)
{
    QString hecho = texto.trimmed().toLower();
    bool inicio = true;
    for (QChar& c : hecho) {
        if (inicio && c.isLetter())
            c = c.toUpper();
        // Only a space opens a new word: "SAN-JUAN DEL RIO" becomes "San-juan Del Rio".
        inicio = c.isSpace();
    }
    return hecho;
}

QString raizDeCodigo(const QString& tarifa)
{
    const qsizetype guion = tarifa.indexOf('-');
    // "TIP-01" gives "TIP". Without a hyphen the result is empty but not null, and the callers
    // test it with isEmpty.
    return guion < 0 ? QString("") : tarifa.left(guion).trimmed();
}

Arbol arbolHonorarios(const std::vector<TarifaDelArbol>& tarifas, int colegio, const QString& tarifa,
                      const QString& version)
{
    // The version serves as the group code, so a tariff of the college with a version other than
    // A, N or C finds no group and is not shown.
    return construir(
        "Archivo de tablas", {{"A", tarifasAntiguas}, {"N", "Nuevos Baremos"}, {"C", "Del Colegio actual"}},
        tarifas, [&](const TarifaDelArbol& t) { return propia(t, colegio) ? t.version : QString(); }, textoOnce,
        [&](const TarifaDelArbol& t) {
            return t.tarifa.trimmed() == tarifa.trimmed() && t.version == version;
        });
}

Arbol arbolCuota(const std::vector<TarifaDelArbol>& tarifas, const QString& modo, int colegio,
                 const QString& nombreColegio, const QString& tarifa)
{
    const QString costes = "Costes de tramitación del COAAT de " + nombreColegio;
    std::vector<Grupo> grupos;
    QString raiz = "Archivo de tablas";
    if (modo == "T") {
        // Makes one group for each different root among the college's T tariffs, in order of
        // appearance: TIP-01, RIP-01 and TIP-02 give TIP and RIP. Codes without a root make none.
        for (const TarifaDelArbol& t : tarifas) {
            const QString r = raizDeCodigo(t.tarifa);
            if (t.version != "T" || t.colegio != colegio || r.isEmpty() ||
                std::ranges::find(grupos, r, &Grupo::codigo) != grupos.end())
                continue;
            const auto conocida = std::ranges::find(raicesConocidas(), r, &std::pair<QString, QString>::first);
            grupos.push_back({r, conocida != raicesConocidas().end() ? conocida->second : r + " - " + costes});
        }
        // Without roots, one group T carries the costs text. With them that text moves up to the
        // root node, and the groups show their own descriptions.
        if (grupos.empty())
            grupos.push_back({"T", costes});
        else
            raiz = costes;
    } else if (modo == "G") {
        grupos.push_back({"G", "Gastos por tramitación de expedientes"});
        raiz = costes;
    } else {
        grupos = {{"A", tarifasAntiguas},
                  {"N", "Nuevos Baremos 2004"},
                  {"C", "Del Colegio actual [" + nombreColegio + "]"}};
    }
    // The branches above each leave at least one group, so front() is valid. A first group T means
    // that no roots were found and tariffs are grouped by version.
    const bool porRaiz = modo == "T" && grupos.front().codigo != "T";
    return construir(
        raiz, grupos, tarifas,
        [&](const TarifaDelArbol& t) -> QString {
            const bool delColegio = t.version == "A" || t.version == "N" || t.colegio == colegio;
            // An empty mode lets the versions through unfiltered; otherwise only tariffs of that
            // version stay. The null string returned makes construir skip the tariff.
            if (!delColegio || (!modo.isEmpty() && t.version != modo))
                return {};
            if (porRaiz) {
                // A code without a known root still belongs to the college's processing costs.
                const QString r = raizDeCodigo(t.tarifa);
                return r.isEmpty() ? grupos.front().codigo : r;
            }
            return t.version;
        },
        textoOnce,
        [&](const TarifaDelArbol& t) { return t.tarifa.trimmed() == tarifa.trimmed() && t.version == modo; });
}

Arbol arbolCodigos(const std::vector<TarifaDelArbol>& tarifas, const QString& ambito, int demarcacion,
                   const QString& nombreColegio, const QString& tarifa)
{
    std::vector<Grupo> grupos{
        {"A", tarifasAntiguas}, {"N", "Nuevos Baremos"}, {"C", "Del Colegio actual [" + nombreColegio + "]"}};
    if (ambito == "T")
        grupos = {{"T", "Costes de tramitación de " + nombreColegio + " (Desde 2011)"}};
    return construir(
        "Archivo de tablas", grupos, tarifas,
        [&](const TarifaDelArbol& t) {
            return t.version == "A" || t.version == "N" || (t.version == "C" && t.colegio == demarcacion)
                       ? t.version
                       : QString();
        },
        // The code fills the two characters of its field, so a one-letter code stands apart from the name.
        [](const TarifaDelArbol& t) { return t.tarifa.leftJustified(2, ' ') + t.denominacion.trimmed(); },
        [&](const TarifaDelArbol& t) {
            // With no ambito the version is not compared, so the code alone decides the selection.
            return t.tarifa.trimmed() == tarifa.trimmed() && (ambito.isEmpty() || t.version == ambito);
        });
}

Arbol arbolPrima(const std::vector<TarifaDelArbol>& tarifas, const QString& tarifa)
{
    Arbol arbol;
    arbol.nodos.push_back({"1_", {}, "Archivo de Tarifas"});
    arbol.seleccion = "1_";
    // The indices are sorted instead of the tariffs, so each node still points into the caller's
    // vector. If the second tariff sorts first, key 2_ carries index 1 and key 3_ index 0.
    std::vector<int> orden(tarifas.size());
    for (std::size_t i = 0; i < orden.size(); ++i)
        orden[i] = static_cast<int>(i);
    // The code fills the two characters of its field, so that the names stand in line after it.
    const auto texto = [&](int i) {
        return tarifas[i].tarifa.leftJustified(2, ' ') + "  " + tarifas[i].denominacion.trimmed();
    };
    // A stable sort keeps tariffs with equal texts in the order given.
    std::ranges::stable_sort(orden, [&](int a, int b) { return texto(a) < texto(b); });
    int siguiente = 2;
    for (const int i : orden) {
        const QString clave = QString::number(siguiente++) + '_';
        arbol.nodos.push_back({clave, "1_", texto(i), {}, i});
        if (tarifas[i].tarifa.trimmed() == tarifa.trimmed())
            arbol.seleccion = clave;
    }
    return arbol;
}

std::optional<int> tarifaDelNodo(const Arbol& arbol, const QString& clave,
                                 const std::vector<TarifaDelArbol>& tarifas, const QString& version)
{
    const auto nodo = std::ranges::find(arbol.nodos, clave, &Nodo::clave);
    if (nodo == arbol.nodos.end() || nodo->tarifa < 0)
        return std::nullopt;
    // An empty version accepts the tariff whatever its own. at() throws if the vector is shorter
    // than the one the tree was built from.
    if (!version.isEmpty() && tarifas.at(nodo->tarifa).version != version)
        return std::nullopt;
    return nodo->tarifa;
}

} // namespace tavorix::honorarios
