/*
 * Reads the currency table, converts amounts between its currencies, changes which currency is the
 * base, and guards the currencies that documents use. Each rate says what a unit is worth in the
 * base, so a conversion multiplies by one rate and divides by the other. A change of base is first
 * worked out on copies by rebasar, then stored by guardarCambioDeBase, which hands the table and
 * settings writers to aplicarCambioDeBase. The settings in memory take the new values only after
 * the transaction succeeds.
 */
#include "prgs/facturas/monedas.h"

#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/archivo_ajustes.h"
#include "prgs/tarifas/moneda.h"

namespace tavorix {
namespace {

const Decimal pesetasPorEuro = 166.386_d;

// The form in which abbreviations are compared, so that " euro " and "EURO" are the same currency.
QString clave(const QString& abreviado)
{
    return abreviado.trimmed().toUpper();
}

} // namespace

std::vector<Divisa> leerMonedas(Database& db)
{
    std::vector<Divisa> salida;
    for (const Record& r : db.select(moneda, Filter().orderBy(moneda.abreviado)))
        salida.push_back({r.key(), r[moneda.codigo], r[moneda.moneda], r[moneda.abreviado], r[moneda.cambio],
                          r[moneda.decimal], r[moneda.plural], r[moneda.sepmiles], r[moneda.sepdecimal],
                          r[moneda.base], r[moneda.fijo]});
    return salida;
}

Decimal tasa(Decimal cambio)
{
    return cambio.isZero() ? Decimal(1) : cambio;
}

// The pointer leads into `monedas`, so it is valid only while that vector lives and is not
// resized. With duplicate abbreviations the first one wins.
const Divisa* buscarMoneda(const std::vector<Divisa>& monedas, const QString& abreviado)
{
    const QString buscada = clave(abreviado);
    for (const Divisa& m : monedas)
        if (clave(m.abreviado) == buscada)
            return &m;
    return nullptr;
}

Decimal tasaDe(const std::vector<Divisa>& monedas, const QString& abreviado)
{
    const Divisa* m = buscarMoneda(monedas, abreviado);
    return m ? tasa(m->cambio) : Decimal(1);
}

// An unknown document currency gives 1 whatever the commission's rate, whereas an unknown
// commission currency only makes its own rate count as 1.
Decimal razonDeMoneda(const std::vector<Divisa>& monedas, const QString& encargo, const QString& documento)
{
    const Divisa* m = buscarMoneda(monedas, documento);
    return m ? tasaDe(monedas, encargo) / tasa(m->cambio) : Decimal(1);
}

// The amount passes through the base currency and is rounded once, at the end: 10 at rate 3 into a
// currency of rate 2 gives 15. An unknown `hacia` counts as rate 1 with 2 decimals.
Decimal convertir(const std::vector<Divisa>& monedas, Decimal importe, const QString& desde,
                  const QString& hacia)
{
    const Divisa* destino = buscarMoneda(monedas, hacia);
    return (importe * tasaDe(monedas, desde) / tasaDe(monedas, hacia))
        .rounded(destino ? destino->decimales : 2);
}

Decimal importeEnDocumento(const std::vector<Divisa>& monedas, Decimal importe, const QString& moneda,
                           const QString& documento)
{
    const Divisa* desde = buscarMoneda(monedas, moneda);
    const Divisa* hacia = buscarMoneda(monedas, documento);
    // Both searches walk the same vector, so equal pointers mean the same currency even when the
    // abbreviations differ in case or spaces. The amount then returns without rounding.
    if (!desde || !hacia || desde == hacia)
        return importe;
    return convertir(monedas, importe, moneda, documento);
}

Decimal cambiarImporte(Decimal importe, const Divisa& desde, const Divisa& hacia)
{
    return (importe * tarifas::razonDeCambio(desde.cambio, hacia.cambio)).rounded(hacia.decimales);
}

QString textoImporte(Decimal importe, const Divisa* moneda, const NumberFormat& numeros)
{
    return numeros.format(importe, moneda ? moneda->decimales : 2);
}

namespace {

// `indice` must be within range; both callers see to it.
CambioDeBase rebasar(const std::vector<Divisa>& monedas, int indice, const Ajustes& ajustes)
{
    CambioDeBase cambio{monedas, ajustes};
    // Read from the untouched list, because the loop overwrites the chosen currency's rate too.
    // With the peseta at 1 and the euro at 166.386, choosing the euro leaves the euro at 1 and the
    // peseta at 0.0060101210.
    const Decimal r = tasa(monedas[indice].cambio);
    for (int i = 0; i < static_cast<int>(cambio.monedas.size()); ++i) {
        Divisa& m = cambio.monedas[i];
        m.cambio = (m.cambio / r).rounded(10); // as the table keeps rates
        m.base = i == indice;
    }
    const Divisa& base = cambio.monedas[indice];
    cambio.ajustes._monedatxt = base.abreviado;
    cambio.ajustes._monedadec = base.decimales;
    cambio.ajustes._monedaplr = base.plural.trimmed();
    cambio.ajustes._separadormiles = base.sepmiles;
    cambio.ajustes._separadordec = base.sepdecimal;
    return cambio;
}

} // namespace

Result<CambioDeBase> cambioDeBase(const std::vector<Divisa>& monedas, int indice, const Ajustes& ajustes)
{
    // Must come before impideSerBase, which is given the element at that index.
    if (indice < 0 || indice >= static_cast<int>(monedas.size()))
        return Error{"Moneda desconocida"};
    if (const auto refusal = impideSerBase(monedas[indice]))
        return Error{*refusal};
    return rebasar(monedas, indice, ajustes);
}

// Takes the first row whose abbreviation is exactly EURO, leaving aside case and outer spaces, and
// goes straight to rebasar without consulting impideSerBase.
std::optional<CambioDeBase> cambioAlEuro(const std::vector<Divisa>& monedas, const Ajustes& ajustes)
{
    for (int i = 0; i < static_cast<int>(monedas.size()); ++i)
        if (clave(monedas[i].abreviado) == "EURO")
            return rebasar(monedas, i, ajustes);
    return std::nullopt;
}

Status aplicarCambioDeBase(Database& db, const CambioDeBase& cambio, Ajustes& vigentes,
                           const std::function<void(const std::vector<Divisa>&)>& escribirMonedas,
                           const std::function<Status(const Ajustes&)>& guardarAjustes)
{
    // Set once the new settings have been saved. If the transaction fails after that, the file is
    // ahead of the table, and `vigentes`, still unchanged, is saved over it. A failure before that
    // point needs no such step.
    bool ajustesEscritos = false;
    Status hecho = db.transaction([&] {
        escribirMonedas(cambio.monedas);
        guardarAjustes(cambio.ajustes).require();
        ajustesEscritos = true;
    });
    if (!hecho) {
        if (ajustesEscritos)
            (void)guardarAjustes(vigentes);
        return hecho;
    }
    vigentes = cambio.ajustes;
    return {};
}

Status guardarCambioDeBase(Entorno& app, const CambioDeBase& cambio)
{
    const auto escribirFilas = [&](const std::vector<Divisa>& filas) {
        for (const Divisa& d : filas) {
            const Filter fila(QString(rowKey) + " = ?", {d.clave});
            app.db.set(moneda.cambio, d.cambio, fila);
            app.db.set(moneda.base, d.base, fila);
        }
    };
    // ajustes::guardar takes the whole environment, so the new settings are put in it just for the
    // call. Restoring them matters: app.ajustes is also the `vigentes` of aplicarCambioDeBase,
    // which needs the old values there if it has to undo the file.
    const auto guardarAjustes = [&](const Ajustes& nuevos) {
        const Ajustes vigentes = app.ajustes;
        app.ajustes = nuevos;
        Status guardado = ajustes::guardar(app);
        app.ajustes = vigentes;
        return guardado;
    };
    return aplicarCambioDeBase(app.db, cambio, app.ajustes, escribirFilas, guardarAjustes);
}

bool ofrecerEuro(const Ajustes& ajustes, Date hoy)
{
    // "EUROS" is the euro too: only a currency whose name does not begin so is offered the change.
    return hoy >= Date(2002, 1, 1) && !clave(ajustes._monedatxt).startsWith(u"EURO");
}

// False covers both a missing euro row and a failed save, but only the failure shows a message.
bool cambiarAlEuro(Entorno& app)
{
    const auto cambio = cambioAlEuro(leerMonedas(app.db), app.ajustes);
    if (!cambio)
        return false;
    if (const Status guardado = guardarCambioDeBase(app, *cambio); !guardado) {
        app.dialogos.error(guardado.error().message, "Cambio de moneda");
        return false;
    }
    app.dialogos.informar("El cambio de moneda se ha realizado con éxito\nLa moneda base de trabajo es el EURO",
                          "Cambio de moneda");
    return true;
}

bool monedaEnUso(Database& db, const QString& abreviado)
{
    const QString buscada = abreviado.trimmed();
    // A blank abbreviation counts as unused, without searching the tables for blank currencies.
    if (buscada.isEmpty())
        return false;
    for (const FieldBase* campo : std::initializer_list<const FieldBase*>{&encargos.moneda, &factural.moneda,
                                                                          &facturad.moneda, &final_ob.moneda})
        if (db.exists(*campo, buscada))
            return true;
    return false;
}

std::optional<QString> impideBorrarMoneda(Database& db, const Divisa& moneda)
{
    if (moneda.fijo)
        return "Moneda imposible de eliminar";
    if (monedaEnUso(db, moneda.abreviado))
        return "Moneda imposible de eliminar:\nexisten encargos, facturas o documentos en " +
               moneda.abreviado.trimmed();
    return std::nullopt;
}

// The search is for the old abbreviation, the one the documents hold. A change in outer spaces
// alone is let through, but a change of case counts as a new name.
std::optional<QString> impideCambiarAbreviado(Database& db, const Divisa& antes, const QString& nuevo)
{
    if (antes.abreviado.trimmed() == nuevo.trimmed() || !monedaEnUso(db, antes.abreviado))
        return std::nullopt;
    return "No es posible cambiar la abreviatura " + antes.abreviado.trimmed() +
           ":\nexisten encargos, facturas o documentos en esa moneda";
}

std::optional<QString> impideSerBase(const Divisa& moneda)
{
    if (moneda.fijo)
        return std::nullopt;
    return "La aplicación solo admite como moneda base\nla PESETA o el EURO";
}

// Rounding to cents here and to whole pesetas on the way back means a round trip may not return
// the same amount: 1000 pesetas give 6.01 euros and then 1000 again, but 1 peseta gives 0.01 and
// then 2.
Decimal pesetasAEuros(Decimal pesetas)
{
    return (pesetas / pesetasPorEuro).rounded(2);
}

Decimal eurosAPesetas(Decimal euros)
{
    return (euros * pesetasPorEuro).rounded(0);
}

} // namespace tavorix
