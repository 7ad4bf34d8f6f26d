#pragma once

#include "platform/values/decimal.h"

#include <QString>

#include <vector>

/// A tariff as the calculators read it: its master row and the lines of its tables, whatever table they
/// were read from.
namespace tavorix::tarifas {

/// The four families, by the kind under which their descriptions are kept ("1" to "4").
enum class Familia { Honorarios = 1, Cuota = 2, Codigos = 3, Prima = 4 };

/// Which factor a tariff names by number: 1 Fa, 2 Ca, 3 Ci, and in the codes family 5 the college's.
enum Factor { FactorFa = 1, FactorCa = 2, FactorCi = 3, SinFactor = 4, FactorCC = 5 };

/// The official-work cases of the quota by codes and of the premium, in the order of their list.
enum Oficial { NoOficial, Pago10, Pago100, PagoCertificacion, PrimaCero, SinDescuento };

/// Which of the user's inputs are amounts.
enum ValorEuro { NingunImporte = 1, DatoImporte = 2, PresupuestoImporte = 3, AmbosImportes = 4 };

/// A master row of the fees or of the quota family (the quota family adds `tipo`).
struct TarifaTablas {
    QString tarifa;
    QString version;
    int colegio = 0;
    QString tipo;
    QString denominacion;
    QString formula;
    bool a_tabla1 = false;
    bool b_tabla2 = false;
    bool c_dato = false;
    bool d_pem = false;
    bool e_tabla3 = false;
    QString label_tabla1;
    QString label_tabla2;
    QString label_tabla3;
    QString label_dato_c;
    bool tabla_euro = false;
    bool tab_b_euro = false;
    bool tab_e_euro = false;
    int valor_euro = 0;
    int tabla_fa = 0;
    int fa_ca = 0;
    Decimal minimo;
    Decimal minimo_reforma;
    bool obra_reforma = false;
    bool obra_oficial = false;
    bool bonificacion = false;
    Decimal c_bonificacion;
    QString moneda;
};

/// A master row of the codes family.
struct TarifaCodigos {
    QString tarifa;
    QString version;
    int colegio = 0;
    QString denominacion;
    QString formula;
    bool tabla_ck = false;
    bool tabla_cc = false;
    bool c_dato = false;
    bool d_pem = false;
    bool e_tabla_1 = false;
    bool e_tabla_2 = false;
    bool tabla_euro = false;
    bool tab_e1euro = false;
    bool tab_e2euro = false;
    int valor_euro = 0;
    int tabla_fa = 0;
    int fa_ca = 0;
    bool minimo = false; ///< the minimum is the coefficient row's, not `tminimo`
    Decimal tminimo;
    bool obra_oficial = false;
    QString moneda;
};

/// A master row of the civil-liability premium family, which has neither version nor college.
struct TarifaPrima {
    QString tarifa;
    QString denominacion;
    QString formula1;
    bool tabla_k = false;
    bool tabla_cc = false;
    bool c_dato = false;
    bool d_pem = false;
    bool e_tabla3 = false;
    bool tabla_euro = false;
    int valor_euro = 0;
    bool minimo = false; ///< the minimum is the coefficient row's, not `tminimo`
    Decimal tminimo;
    bool coef_g = false;
    QString moneda;
};

/// A bracket of table 1: up to `hasta`, in pesetas or as a plain number.
struct Tramo {
    Decimal hasta;
    Decimal coeficiente;
};

/// A bracket with both bounds: coefficient C, coefficient K or the amount E.
struct Rango {
    Decimal desde;
    Decimal hasta;
    Decimal valor;
};

/// A coefficient and a minimum for one intervention type and works type (0 for any works type).
struct CoeficienteTipo {
    int tipo_i = 0;
    int tipo_o = 0;
    Decimal coeficiente;
    Decimal minimo;
};

} // namespace tavorix::tarifas
