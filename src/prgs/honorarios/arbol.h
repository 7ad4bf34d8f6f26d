#pragma once

#include <QString>

#include <optional>
#include <vector>

/// The trees in which the calculators offer their tariffs: a root, groups, and a node a tariff.
namespace tavorix::honorarios {

/// A tariff as a tree lists it, in the order its master is read.
struct TarifaDelArbol {
    QString tarifa;
    QString version;
    int colegio = 0;
    QString denominacion;
};

struct Nodo {
    QString clave;
    QString padre; ///< empty for the root
    QString texto;
    QString grupo;   ///< the group's version letter or code root; on a tariff, its group's
    int tarifa = -1; ///< the tariff's place in the list given, -1 for the root and the groups
};

struct Arbol {
    std::vector<Nodo> nodos; ///< the root first, then each group followed by nothing, then the tariffs
    QString seleccion;       ///< the key of the node to select at opening
};

/// Each word with a capital initial and the rest in small letters.
QString nombrePropio(const QString& texto);

/// The fees calculator: groups A, N and C, the college's own tariffs of `colegio` only.
Arbol arbolHonorarios(const std::vector<TarifaDelArbol>& tarifas, int colegio, const QString& tarifa,
                      const QString& version);

/// The quota calculator in its mode: "" the quota (or a version letter), "T" processing costs by code root,
/// "G" expenses. `nombreColegio` in proper case.
Arbol arbolCuota(const std::vector<TarifaDelArbol>& tarifas, const QString& modo, int colegio,
                 const QString& nombreColegio, const QString& tarifa);

/// The quota calculator by codes, with the college of the commission; "T" gives its single group.
Arbol arbolCodigos(const std::vector<TarifaDelArbol>& tarifas, const QString& ambito, int demarcacion,
                   const QString& nombreColegio, const QString& tarifa);

/// The premium calculator: every tariff under the root, in the order of their texts.
Arbol arbolPrima(const std::vector<TarifaDelArbol>& tarifas, const QString& tarifa);

/// The tariff that a node stands for, once the version the caller asked for is taken into account: a group,
/// the root, or a tariff of another version give none.
std::optional<int> tarifaDelNodo(const Arbol& arbol, const QString& clave,
                                 const std::vector<TarifaDelArbol>& tarifas, const QString& version);

/// The root of a code of processing costs: the text before its first hyphen.
QString raizDeCodigo(const QString& tarifa);

} // namespace tavorix::honorarios
