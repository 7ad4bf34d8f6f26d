#pragma once

#include "clases/formulario.h"
#include "platform/db/cursor.h"
#include "prgs/tarifas/tarifa.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tavorix {

class CajaNumero;

/// The formula generators of the quota tariffs by codes and of the premium tariffs. They follow the fees
/// generator; their switches, operands and table editors are their own, and the premium one adds none.
class GeneradorCodigos : public Formulario {
    Q_OBJECT

public:
    enum class Modo { Consulta, Alta, Edicion };
    struct Bandera;

    GeneradorCodigos(Contexto& app, tarifas::Familia familia);
    ~GeneradorCodigos() override;

    Modo modo() const { return modo_; }
    Cursor& maestro() { return maestro_; }
    QPushButton* boton(const QString& nombre) const;
    QLineEdit* caja(const QString& nombre) const;
    QCheckBox* casilla(const QString& nombre) const;

    void elegirVersion(const QString& letra);
    void agregar();
    void editar();
    bool guardar() override;
    bool puedeCerrar() override;
    void codigoEditado();
    void mover(int fila);

private:
    const Table& tabla() const;
    void mostrar();
    void leer();
    void ajustarModo(Modo modo);
    void abrirTabla(const Bandera& bandera);
    bool prima() const { return familia_ == tarifas::Familia::Prima; }

    tarifas::Familia familia_;
    Modo modo_ = Modo::Consulta;
    QString version_;
    QString codigoAlEntrar_;
    Cursor maestro_;
    QComboBox* versiones_ = nullptr;
    QLineEdit* tarifa_;
    QLineEdit* denominacion_;
    QLineEdit* formula_;
    CajaNumero* minimo_;
    QComboBox* valorEuro_;
    QComboBox* tablaFa_ = nullptr;
    QComboBox* faCa_ = nullptr;
    QComboBox* moneda_;
    std::vector<std::pair<QString, QCheckBox*>> casillas_;
    std::vector<std::pair<QString, QLineEdit*>> titulos_;
    std::vector<std::pair<QString, QPushButton*>> operandos_; ///< with the switch that enables them
    std::vector<QWidget*> editables_;
};

} // namespace tavorix
