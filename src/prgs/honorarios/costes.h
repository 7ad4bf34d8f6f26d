#pragma once

#include "platform/db/cursor.h"
#include "prgs/entorno.h"
#include "prgs/honorarios/resultado.h"
#include "prgs/tarifas/moneda.h"
#include "prgs/tarifas/visado.h"

#include <functional>
#include <map>

/// The detailed college costs of a commission: one row per cost type and intervention type, each worked out
/// by the calculator, scale or table that the settings choose, or typed by hand.
namespace tavorix::honorarios {

/// How the commission card opens its costs.
struct ParametrosCostes {
    QString codigo;
    bool soloRegistro = false;
    int claseVisado = 1;
    int tramitacion = 1; ///< the form of college processing
    bool urgente = false;
    QString tiposCoste = "C"; ///< one letter a cost type shown, in the order the rows are made
    int demarcacion = 0;      ///< the college of the commission
    QString tarifa;           ///< given to the rows made at opening
    QString moneda = "Euro";
    Decimal presupuesto;
    int superficie = 0;
    int volumen = 0;
    Decimal porcentaje = 100;
    QStringList tiposIntervencion; ///< one or two
    QString tipoObra;
    QString destino;
    bool oficial = false;
};

/// What the costs answer to the commission card when the user accepts.
struct TotalesCostes {
    Decimal total;
    QString moneda;
    Decimal cuota;       ///< the C rows
    Decimal tramitacion; ///< the T rows
    Decimal otros;       ///< the G rows
};

/// A line as the cost line editor gives it back.
struct LineaCoste {
    QString tipoIntervencion;
    QString tipoCoste;
    QString version;
    QString tarifa;
    QString concepto;
    Decimal importe;
};

/// What the costs ask of other screens and tables.
struct ServiciosCostes {
    std::function<std::optional<ResultadoCalculadora>(const LlamadaCalculadora&)> calculadora;
    /// The rights-by-tariff picker, read-only, on a college and a code to start on.
    std::function<std::optional<tarifas::SeleccionVisado>(int colegio, const QString& tarifa)> visado;
    std::vector<tarifas::Moneda> monedas;
    std::vector<tarifas::TramoVisado> escalaVisado;
    std::function<QString(int colegio)> nombreColegio; ///< the province, each word capitalised
};

/// The root of the tariff codes of a college's processing costs.
QString raizVisado(int colegio, bool soloRegistro, int claseVisado, int tramitacion);

/// The tariff of processing costs of an intervention type (the row's own code when it has no type).
QString tarifaDeTramitacion(int colegio, const QString& raiz, const QString& tipoIntervencion,
                            const QString& tipoObra, const QString& tarifaPropia);

/// "<14><15>" as the commission card passes the intervention types.
QStringList tiposEntreAngulos(const QString& texto);

class Costes {
public:
    /// `filas` holds the commission's cost rows; nothing of it is stored before aceptar().
    Costes(Entorno& app, Cursor& filas, ParametrosCostes parametros, ServiciosCostes servicios);

    /// Makes the rows that are missing and takes the currency to show.
    void abrir();

    const QString& moneda() const { return moneda_; }
    TotalesCostes totales() const;

    /// Every row to that currency. False when the table of currencies does not hold it.
    bool cambiarMoneda(const QString& abreviatura);

    /// Works out the row by its cost type; false when it was not computed, the row then being as it was.
    bool calcular(int fila);

    void agregar(const LineaCoste& linea);
    void modificar(int fila, const LineaCoste& linea);
    void borrar(int fila);

    /// Stores every row and gives the totals; nothing when the user stays or the commit failed, and the
    /// rows then keep their edits.
    std::optional<TotalesCostes> aceptar();
    void cancelar();

private:
    bool calcularCuota(int fila, bool seguimiento);
    bool calcularTramitacion(int fila, bool conRegla42);
    bool calcularOtros(int fila);
    std::optional<ResultadoCalculadora> llamar(const LlamadaCalculadora& llamada, int fila);
    void tomarResultado(int fila, const ResultadoCalculadora& resultado);
    LlamadaCalculadora llamadaDe(int fila) const;
    std::optional<Decimal> bandaDeVisado(int fila, Decimal importe);
    int buscar(const QString& tipoCoste, const QString& tipoIntervencion) const;
    bool aplicaRegla42(int fila) const;
    void descontarTramitacion(int filaCuota, Decimal tramitacion);

    Entorno& app_;
    Cursor& filas_;
    ParametrosCostes parametros_;
    ServiciosCostes servicios_;
    QString moneda_;
    Decimal cambio_ = 1;
    /// What the processing costs took off the quota of each intervention type, so that a new amount of
    /// processing costs replaces the old one instead of coming off a second time.
    std::map<QString, Decimal> descontado_;
};

} // namespace tavorix::honorarios
