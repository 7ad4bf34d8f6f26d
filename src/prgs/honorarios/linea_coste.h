#pragma once

#include "prgs/settings/ajustes.h"

#include <QString>

#include <vector>

/// What the cost line editor offers: the tariffs that may name a cost line of each kind.
namespace tavorix::honorarios {

enum class ClaseCoste { Cuota, Tramitacion, Otros };

/// "C", "T" and "G", and back; a letter that is none of them is the quota.
QString letraCoste(ClaseCoste clase);
ClaseCoste claseCoste(const QString& letras);

/// The version a line of that kind carries.
QString versionDeLinea(ClaseCoste clase, const Ajustes& ajustes);

/// A tariff master row as the editor lists it.
struct TarifaListada {
    QString tarifa;
    QString denominacion;
    QString version;
    int colegio = 0;
    QString tipo; ///< only the quota family has one
};

/// The tariff masters, in table order.
struct Maestros {
    std::vector<TarifaListada> cuota; ///< `cuota_ip`
    std::vector<TarifaListada> honorarios;
    std::vector<TarifaListada> prima;
    std::vector<TarifaListada> codigos;
};

std::vector<TarifaListada> tarifasDeLinea(ClaseCoste clase, int colegio, const Ajustes& ajustes,
                                          const Maestros& maestros);

/// What the editor shows in place of the concept when the kind lists no tariff.
QString sinTarifas(ClaseCoste clase, const QString& provincia);

/// The tariff to preselect: the one of that whole code, without regard to case, else the first.
int preseleccion(const std::vector<TarifaListada>& tarifas, const QString& tarifa);

} // namespace tavorix::honorarios
