#pragma once

#include "platform/values/decimal.h"

#include <QString>
#include <vector>

namespace tavorix {

/// What every calculator answers: amount (1-12), currency (13-17), tariff version (18), tariff code
/// (19-28) and tariff name (29-88).
struct ResultadoCalculadora {
    Decimal importe;
    QString moneda;
    QString version;
    QString tarifa;
    QString nombre;
};

/// Empty when the calculator was cancelled. The amount is written with the decimal mark of the settings.
std::optional<ResultadoCalculadora> leerResultadoCalculadora(const QString& texto,
                                                             const QString& separadorDecimal);
QString escribirResultadoCalculadora(const ResultadoCalculadora& resultado, const QString& separadorDecimal);

/// The text between the n-th "<" (from 1) and the next ">"; empty when there is none.
QString campoEntreAngulos(const QString& texto, int n);

/// The totals of the detailed processing costs: all of them, their currency, and by type.
struct TotalesCostes {
    Decimal total;
    QString moneda;
    Decimal cuota;    ///< type C
    Decimal tramites; ///< type T
    Decimal gastos;   ///< type G
};

std::optional<TotalesCostes> leerTotalesCostes(const QString& texto, const QString& separadorDecimal);

/// A member of the commission and his share in percent.
struct ParticipeCuota {
    QString codigo;
    Decimal porcentaje;
};

/// The member share list of the insurance calculator: 12 characters a member, the code and the share
/// times 1000 right-aligned in 7.
QString listaParticipes(const std::vector<ParticipeCuota>& participes);
std::vector<ParticipeCuota> leerListaParticipes(const QString& lista);

/// The first payment from the fees and a percentage, and the percentage from the fees and a first payment.
Decimal primerPago(Decimal honorarios, Decimal porcentaje);
Decimal porcentajePrimerPago(Decimal honorarios, Decimal primerPago);

/// What the tariffs are applied to: the total surface, else the volume; for urbanisation works (91 to 93)
/// the quota always goes by the volume.
int datoHonorarios(int superficieTotal, int volumen);
int datoCuota(int superficieTotal, int volumen, const QString& tipoObra);

/// With the quota computed on the fee tariffs, the rights of a visa by percentage follow from it.
Decimal derechosSobreCuota(Decimal cuota, Decimal porcentajeVisado, Decimal porcentajeHonorarios);

/// The tariff and version of the quota calculator; college 42 goes by its own coded tariffs.
std::pair<QString, QString> tarifaCuota(int colegio, int metodoCuota, const QString& tarifa,
                                        const QString& version, const QString& tipoIntervencion);

/// What the detailed costs form is given, by meaning.
struct PeticionCostes {
    QString codigo;
    int colegio = 0;
    bool soloRegistro = false;
    int claseVisado = 1;
    int tramitacion = 1;
    Decimal direccionObra; ///< the site-direction amount of the settings
    bool urgente = false;
    QString tiposCoste; ///< "CT", "C", "T" or ""
    QString tarifa;
    QString moneda;
    Decimal pem;
    int superficie = 0;
    int volumen = 0;
    Decimal porcentaje = 100;
    QString tiposIntervencion; ///< "<12>" or "<12><21>"
    QString tipoObra;
    QString destino;
    bool obraOficial = false;
};

/// "C" when the quota is charged, then "T" when the visa rights are.
QString tiposCoste(int metodoCuota, int metodoVisado);
QString tiposIntervencion(const QString& principal, const QString& secundaria);

/// The detailed costs as the card stores them: the total and the quota in the card's currency.
struct CostesEncargo {
    Decimal cuota_vis;
    bool der_visado = false;
    Decimal cuota_i_p;
    bool cip = false;
};
CostesEncargo costesEnEncargo(const TotalesCostes& totales, const QString& monedaEncargo);

} // namespace tavorix
