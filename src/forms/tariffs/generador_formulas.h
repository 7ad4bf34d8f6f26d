#pragma once

#include "forms/tariffs/generador_tarifas.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavorix {

class CajaNumero;
struct HonoTab;

/// The formula generator of the fees and the quota tariffs: it browses the tariffs of one version, adds,
/// edits and deletes them, builds their formula from buttons and opens the editors of their tables.
class GeneradorFormulas : public GeneradorDeTarifas {
    Q_OBJECT

public:
    enum class Clase { Honorarios, Cuota };

    GeneradorFormulas(Contexto& app, Clase clase);

    void elegirVersion(const QString& letra);
    void agregar(); ///< Add: a new tariff, or the save of the one being edited
    void editar();  ///< Edit: edit the tariff, or drop the changes
    void borrar();
    bool guardar() override;
    void insertar(const QString& texto); ///< a button's text at the caret of the formula
    /// The code box was left: offers to carry a changed code to the tariff's lines.
    void codigoEditado();
    void abrirTabla(int numero);

private:
    const HonoTab& tabla() const;
    void mostrar() override;
    void leer();
    void ajustarModo(Modo modo) override;

    Clase clase_;

    QComboBox* versiones_;
    QComboBox* tipo_ = nullptr;
    std::vector<std::pair<const char*, QCheckBox*>> marcas_;
    std::vector<std::pair<const char*, QLineEdit*>> textos_;
    QComboBox* valorEuro_;
    QComboBox* tablaFa_;
    QComboBox* faCa_;
    CajaNumero* minimo_;
    CajaNumero* minimoReforma_;
    CajaNumero* bonificacion_;
    QComboBox* moneda_;
    QLabel* rotuloMinimo_;
    QPushButton* descripcion_ = nullptr;
    std::vector<std::pair<QString, QPushButton*>> operandos_;
};

} // namespace tavorix
