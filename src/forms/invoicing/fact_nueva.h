#pragma once

#include "clases/foco.h"
#include "clases/formulario.h"
#include "prgs/facturas/numeros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace tavorix {

/// Gives a new billing document of a commission its year, its number in the year's series, its type and the
/// automatic line it starts with.
class FactNueva : public Formulario {
    Q_OBJECT

public:
    FactNueva(Contexto& app, const QString& encargo);

    QSpinBox* ejercicio() const { return ejercicio_; }
    QLineEdit* numero() const { return numero_; }
    QLineEdit* orden() const { return orden_; }
    QComboBox* tipo() const { return tipo_; }
    QCheckBox* entrada(QChar clase) const;

    void aceptar();
    void cancelar();

protected:
    void alMostrar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void leerAnio();
    bool salirDeNumero();
    void ponerOrden();

    QString encargo_;
    std::vector<DocumentoNumerado> delAnio_;
    bool automatico_ = true;
    bool confirmado_ = false;
    QString alEntrar_;
    QSpinBox* ejercicio_;
    QLineEdit* numero_;
    QLineEdit* orden_;
    QComboBox* tipo_;
    QCheckBox* primerPago_;
    QCheckBox* liquidacion_;
    QCheckBox* pagoUnico_;
    /// The number is checked as its box is left for another control, not as the dialog closes.
    Foco foco_{*this};
};

} // namespace tavorix
