#pragma once

#include "clases/form_tabla.h"

class QLineEdit;

namespace tavorix {

/// The practice's bank accounts, in which transfers are received.
class FormBancos : public FormTabla {
    Q_OBJECT

public:
    explicit FormBancos(Contexto& app);

    void generarBic();

protected:
    bool reglas() override;
    bool campoEditable(const FieldBase& campo) const override;
    void alCambiarModo() override;
    void alRefrescar() override;

private:
    AlFoco rellenar(const FieldBase& campo, int ancho);

    QLineEdit* ibanRepetido_ = nullptr; ///< the IBAN again, before the account, as it was last left
};

/// The currencies in which documents are written, with their rate to the base currency.
class FormMonedas : public FormTabla {
    Q_OBJECT

public:
    explicit FormMonedas(Contexto& app);

    void borrar();

protected:
    bool reglas() override;
    void escribir() override;
    bool campoEditable(const FieldBase& campo) const override;
    void alCambiarModo() override;
    void alCambiar(const FieldBase& campo) override;

private:
    /// Makes the current row the base: every rate divided by its own, the settings rewritten from it.
    void rebasar();

    QString abreviadoLeido_;
    bool eraBase_ = false; ///< the row being edited was the base when the editing began
};

/// The concepts offered for the lines of proposals and invoices.
class FormConceptos : public FormTabla {
    Q_OBJECT

public:
    explicit FormConceptos(Contexto& app);

    bool campoEditable(const FieldBase& campo) const override;

protected:
    void alAgregar(Record& fila) override;
    bool reglas() override;
};

} // namespace tavorix
