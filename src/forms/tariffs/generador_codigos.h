#pragma once

#include "forms/tariffs/generador_tarifas.h"
#include "prgs/tarifas/tarifa.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tavorix {

class CajaNumero;

/// The formula generators of the quota tariffs by codes and of the premium tariffs. They follow the fees
/// generator; their switches, operands and table editors are their own, and the premium one adds none.
class GeneradorCodigos : public GeneradorDeTarifas {
    Q_OBJECT

public:
    struct Bandera;

    GeneradorCodigos(Contexto& app, tarifas::Familia familia);

    QCheckBox* casilla(const QString& nombre) const;

    void elegirVersion(const QString& letra);
    void agregar();
    void editar();
    bool guardar() override;
    void codigoEditado();

protected:
    void alActivarse() override;

private:
    const Table& tabla() const;
    void mostrar() override;
    void leer();
    void ajustarModo(Modo modo) override;
    void abrirTabla(const Bandera& bandera);
    bool prima() const { return familia_ == tarifas::Familia::Prima; }

    tarifas::Familia familia_;
    QComboBox* versiones_ = nullptr;
    CajaNumero* minimo_;
    QComboBox* valorEuro_;
    QComboBox* tablaFa_ = nullptr;
    QComboBox* faCa_ = nullptr;
    QComboBox* moneda_;
    std::vector<std::pair<QString, QCheckBox*>> casillas_;
    std::vector<std::pair<QString, QLineEdit*>> titulos_;
    QPushButton* buscar_ = nullptr;                           ///< only while browsing
    QPushButton* descripcion_ = nullptr;                      ///< only while browsing
    std::vector<std::pair<QString, QPushButton*>> operandos_; ///< with the switch that enables them
};

} // namespace tavorix
