#pragma once

#include "clases/controles/cajas.h"
#include "clases/foco.h"
#include "clases/formulario.h"
#include "clases/pantallas/facturas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace tavorix {

/// How a document was paid: cash or cheque, or a transfer into one of the practice's accounts. It answers
/// the payment, or none on Cancelar, so that the document keeps what it had.
class FactAbono : public Formulario {
    Q_OBJECT

public:
    FactAbono(Contexto& app, const pantallas::PeticionPago& peticion);

    QRadioButton* efectivo() const { return efectivo_; }
    QRadioButton* transferencia() const { return transferencia_; }
    QLineEdit* banco() const { return banco_; }
    QLineEdit* cuenta() const { return cuenta_; }
    QComboBox* bancos() const { return bancos_; }
    CajaFecha* fecha() const { return fecha_; }

    void aceptar();
    void cancelar();

protected:
    void alActivarse() override;

private:
    void mostrar();
    void leer();

    EdicionPago edicion_;
    QRadioButton* efectivo_;
    QRadioButton* transferencia_;
    QLineEdit* banco_;
    QLineEdit* cuenta_;
    QComboBox* bancos_;
    CajaFecha* fecha_;
    Foco foco_{*this};
};

} // namespace tavorix
