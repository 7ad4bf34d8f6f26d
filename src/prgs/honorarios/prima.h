#pragma once

#include "prgs/dialogos.h"
#include "prgs/settings/ajustes.h"
#include "prgs/tarifas/tarifa.h"

#include <optional>

/// The complementary premium of the members' civil-liability insurance, and the quota worked out with the
/// same tariffs.
namespace tavorix::honorarios {

/// A member taking part in the commission.
struct Mutualista {
    QString nombre; ///< "Ana Ruiz Gil"
    QString codigo;
    Decimal participacion = 100;
    bool mutualista = false;
    Decimal garantia; ///< in pesetas
    Decimal garantiaEuros;
    Decimal coeficiente = 1; ///< his own bonus-malus coefficient
    int anioGarantia = 0;
    bool plus = false;
};

/// A guarantee tier of a year.
struct Garantia {
    Decimal garantia; ///< in pesetas
    Decimal coeficiente;
    int anio = 0;
};

struct DatosPrima {
    tarifas::TarifaPrima tarifa; ///< with an empty code when none is chosen
    std::vector<tarifas::CoeficienteTipo> tablaC;
    std::vector<tarifas::Rango> tablaK;
    std::vector<tarifas::Rango> tablaE;
    std::vector<Garantia> garantias;
    bool garantiasPorAnio = true;     ///< the tiers carry their year
    std::vector<Mutualista> miembros; ///< without the row of all of them
    bool todos = false;               ///< every member at once, each with his share
    int elegido = 0;                  ///< the member, when not all of them
    Decimal participacion = 100;      ///< the share typed, for one member
    Decimal garantiaMostrada;         ///< the guarantee box
    bool plus = false;                ///< the box, which counts when there is no commission
    bool conEncargo = false;
    bool modoCuota = false;
    QString tipoIntervencion;
    QString tipoObra;
    QString destino;
    Decimal presupuesto;
    Decimal dato;
    int anio = 2014;
    int oficial = 0; ///< as in the quota by codes
    bool colindante = false;
    Decimal zona = 1;
    QString moneda = "Euro";
    int decimales = 2; ///< of the currency shown
};

struct ImportesPrima {
    Decimal prima;
    Decimal minimo;
    QString tipoObra; ///< as the calculation left the codes
    QString destino;
};

/// Why a calculation stopped, which decides where the user goes next.
enum class ParadaPrima {
    Datos,  ///< a datum is missing or does not fit: the user stays where he was
    Tarifa, ///< no tariff, or a formula that gives no number: the user goes back to the tree of tariffs
};

/// The amounts worked out, or why there are none.
struct CalculoPrima {
    std::optional<ImportesPrima> importes;
    ParadaPrima parada = ParadaPrima::Datos; ///< when there are no amounts

    explicit operator bool() const { return importes.has_value(); }
    const ImportesPrima& operator*() const { return *importes; }
    const ImportesPrima* operator->() const { return &*importes; }
    const ImportesPrima& value() const { return importes.value(); }
};

/// The premium and the minimum in the currency shown, to its decimals. Nothing when a check stops it, after
/// telling the user; with every member selected, one member's check stops them all.
[[nodiscard]] CalculoPrima calcularPrima(const DatosPrima& datos, const Ajustes& ajustes, Dialogos& dialogos);

/// The reduction of the premium by the member's share, from 2009 on.
Decimal factorParticipacion(Decimal participacion, int anio);

} // namespace tavorix::honorarios
