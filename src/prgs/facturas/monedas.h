#pragma once

#include "platform/values/number_format.h"
#include "prgs/entorno.h"
#include "prgs/settings/ajustes.h"

#include <vector>

namespace tavorix {

/// A currency as the rules of amounts read it from the table moneda.
struct Divisa {
    qint64 clave = 0; ///< its row in the table
    int codigo = 0;
    QString nombre;
    QString abreviado;
    Decimal cambio = 1; ///< what one unit is worth in the base currency
    int decimales = 2;
    QString plural;
    QString sepmiles = ".";
    QString sepdecimal = ",";
    bool base = false;
    bool fijo = false; ///< the peseta and the euro: they may be the base and are never deleted
};

/// Every currency of the table, by abbreviation.
std::vector<Divisa> leerMonedas(Database& db);

/// A rate as amounts use it: 0 counts as 1.
Decimal tasa(Decimal cambio);

/// The currency of that abbreviation, compared trimmed and in any case; null when there is none.
const Divisa* buscarMoneda(const std::vector<Divisa>& monedas, const QString& abreviado);

/// The rate of a currency, 1 when it is missing or holds 0.
Decimal tasaDe(const std::vector<Divisa>& monedas, const QString& abreviado);

/// The rate ratio of a document in currency `documento` of a commission kept in `encargo`: the commission's
/// rate over the document's, each 0 counting as 1; 1 when the document's currency is missing from the table.
Decimal razonDeMoneda(const std::vector<Divisa>& monedas, const QString& encargo, const QString& documento);

/// `importe` in currency `desde`, in currency `hacia`, rounded to the decimals of `hacia`.
Decimal convertir(const std::vector<Divisa>& monedas, Decimal importe, const QString& desde,
                  const QString& hacia);

/// An amount that a calculator worked out in its own currency, in the document's: converted and rounded to
/// the document currency's decimals when both are known and differ, else as it came.
Decimal importeEnDocumento(const std::vector<Divisa>& monedas, Decimal importe, const QString& moneda,
                           const QString& documento);

/// `importe` in currency `desde`, in currency `hacia`: times the ratio of their rates, rounded to the decimals
/// of `hacia`.
Decimal cambiarImporte(Decimal importe, const Divisa& desde, const Divisa& hacia);

/// An amount of that currency as documents, lists and messages write it: in its decimals, 2 when the currency
/// is unknown, with the separators of the settings.
QString textoImporte(Decimal importe, const Divisa* moneda, const NumberFormat& numeros);

/// Makes the currency at `indice` the base: every rate is divided by its rate, so that every conversion between
/// two currencies stays as it was, and the base flag moves to it. The settings take its abbreviation,
/// decimals, plural name and separators.
struct CambioDeBase {
    std::vector<Divisa> monedas;
    Ajustes ajustes;
};
Result<CambioDeBase> cambioDeBase(const std::vector<Divisa>& monedas, int indice, const Ajustes& ajustes);

/// Stores a change of base all or nothing: the rows of every currency and the settings file together. The
/// settings are written last inside the transaction, and put back when the transaction is undone after
/// them; the settings in memory change only when everything was stored.
Status aplicarCambioDeBase(Database& db, const CambioDeBase& cambio, Ajustes& vigentes,
                           const std::function<void(const std::vector<Divisa>&)>& escribirMonedas,
                           const std::function<Status(const Ajustes&)>& guardarAjustes);

/// The same for the table moneda and the settings file of the working folder.
Status guardarCambioDeBase(Entorno& app, const CambioDeBase& cambio);

/// The change to the euro that the program offers from 2002; the same rows when there is no euro.
std::optional<CambioDeBase> cambioAlEuro(const std::vector<Divisa>& monedas, const Ajustes& ajustes);

/// Whether the start-up offers the change to the euro: from 2002, while the base is another currency.
bool ofrecerEuro(const Ajustes& ajustes, Date hoy);

/// Makes the euro the base currency in the table and the settings, and says so. Without a euro row it does
/// nothing and says nothing. True when the change was stored.
bool cambiarAlEuro(Entorno& app);

/// Whether documents name the currency: a currency in use may be neither deleted nor renamed, since its
/// amounts would lose their currency in every list.
bool monedaEnUso(Database& db, const QString& abreviado);

/// The refusal of deleting a currency, or of giving it another abbreviation; none when it may be done.
std::optional<QString> impideBorrarMoneda(Database& db, const Divisa& moneda);
std::optional<QString> impideCambiarAbreviado(Database& db, const Divisa& antes, const QString& nuevo);

/// Only the peseta and the euro may be the base.
std::optional<QString> impideSerBase(const Divisa& moneda);

/// The converter of pesetas and euros, at the fixed rate.
Decimal pesetasAEuros(Decimal pesetas);
Decimal eurosAPesetas(Decimal euros);

} // namespace tavorix
