#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/calculadoras.h"
#include "prgs/honorarios/linea_coste.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tavorix {

class CajaNumero;

/// One cost line typed by hand: its intervention type, its kind of cost, its concept among the college's
/// tariffs and its amount; or the confirmation that it is to be deleted.
class LineaDeCoste : public Formulario {
    Q_OBJECT

public:
    LineaDeCoste(Contexto& app, const pantallas::PeticionLinea& peticion);

    QPushButton* boton(const QString& nombre) const;
    QComboBox* conceptos() const { return concepto_; }
    void elegirClase(honorarios::ClaseCoste clase);
    void aceptar();
    void eliminar();
    bool puedeCerrar() override;

private:
    void llenarConceptos();

    pantallas::PeticionLinea peticion_;
    honorarios::Maestros maestros_;
    honorarios::ClaseCoste clase_ = honorarios::ClaseCoste::Cuota;
    std::vector<honorarios::TarifaListada> listadas_;
    QComboBox* intervencion_;
    QLineEdit* codigoIntervencion_;
    std::vector<QRadioButton*> clases_;
    QComboBox* concepto_;
    QLineEdit* tarifa_;
    QLabel* sinTarifas_;
    CajaNumero* importe_;
};

} // namespace tavorix
