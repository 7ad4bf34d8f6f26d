#pragma once

#include "platform/db/record.h"

namespace tavorix {

/// How a document was paid.
struct Pago {
    int cobro = 1; ///< 1 cash or cheque, 2 transfer into an account
    QString banco;
    QString cc_banco;
    Date fechacobro;

    bool operator==(const Pago&) const = default;
};

Pago leerPago(const Record& cabecera);
void escribirPago(Record& cabecera, const Pago& pago);

/// What the payment dialog does with the header's payment fields while it is open.
class EdicionPago {
public:
    /// Remembers the fields as they stand, to put them back on Cancelar. A header without a method shows
    /// cash, and an empty date (any year before 1900) becomes today.
    EdicionPago(const Pago& inicial, Date hoy);

    const Pago& pago() const { return pago_; }
    bool listaDeBancos() const { return pago_.cobro == 2; } ///< else the account is typed
    void cambiarForma(int cobro);
    void elegirBanco(const QString& entidad, const QString& cuenta);
    void escribir(const QString& banco, const QString& cuenta, Date fecha);
    /// An empty date (any year before 1900) becomes today, as it does each time the dialog becomes active.
    void completarFecha(Date hoy);

    /// Why it cannot be accepted, with the box to go to; none when it can.
    struct Falta {
        QString texto;
        QString titulo;
        bool enFecha = false;
    };
    std::optional<Falta> aceptar() const;

    /// The fields as they were before the dialog opened.
    const Pago& original() const { return original_; }

private:
    Pago original_;
    Pago pago_;
    QString bancoRecordado_;
    QString cuentaRecordada_;
};

} // namespace tavorix
