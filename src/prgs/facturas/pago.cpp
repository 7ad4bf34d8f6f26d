/*
 * Copies the four payment fields between a header record and a Pago, and keeps the dialog's edits
 * in a Pago of their own. EdicionPago never touches the record, so accepted values reach it only
 * through escribirPago.
 */
#include "prgs/facturas/pago.h"

#include "platform/values/text.h"
#include "prgs/database/tablas/facturas.h"

namespace tavorix {

Pago leerPago(const Record& c)
{
    return {c[factural.cobro], c[factural.banco], c[factural.cc_banco], c[factural.fechacobro]};
}

void escribirPago(Record& c, const Pago& p)
{
    c.set(factural.cobro, p.cobro);
    c.set(factural.banco, p.banco);
    c.set(factural.cc_banco, p.cc_banco);
    c.set(factural.fechacobro, p.fechacobro);
}

EdicionPago::EdicionPago(const Pago& inicial, Date hoy) : original_(inicial), pago_(inicial)
{
    if (pago_.cobro != 2)
        pago_.cobro = 1;
    completarFecha(hoy);
}

void EdicionPago::completarFecha(Date hoy)
{
    if (pago_.fechacobro.isEmpty() || pago_.fechacobro.year() < 1900)
        pago_.fechacobro = hoy;
}

void EdicionPago::cambiarForma(int cobro)
{
    if (cobro == pago_.cobro)
        return;
    // Going to cash clears the account but leaves the bank; going back restores both as
    // remembered, which are empty if the dialog opened in cash.
    if (cobro == 1) {
        bancoRecordado_ = pago_.banco;
        cuentaRecordada_ = pago_.cc_banco;
        pago_.cc_banco.clear();
    } else {
        pago_.banco = bancoRecordado_;
        pago_.cc_banco = cuentaRecordada_;
    }
    pago_.cobro = cobro;
}

void EdicionPago::elegirBanco(const QString& entidad, const QString& cuenta)
{
    pago_.banco = entidad;
    pago_.cc_banco = cuenta;
}

void EdicionPago::escribir(const QString& banco, const QString& cuenta, Date fecha)
{
    pago_.banco = banco;
    // In a transfer the account comes from elegirBanco, so the one passed here is ignored.
    if (pago_.cobro == 1)
        pago_.cc_banco = cuenta;
    pago_.fechacobro = fecha;
}

std::optional<EdicionPago::Falta> EdicionPago::aceptar() const
{
    // The account is required for cash too, and is checked before the date.
    if (isBlank(pago_.cc_banco))
        return Falta{"Introduzca el nº de Cuenta", "Cuenta desconocida", false};
    if (pago_.fechacobro.isEmpty())
        return Falta{"Introduzca la fecha de emisión de Factura", "Fecha desconocida", true};
    return std::nullopt;
}

} // namespace tavorix
