#pragma once

#include "clases/formulario.h"
#include "prgs/facturas/libros.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

namespace tavorix {

/// The income of a year: the documents of a member, or of all, by how they were paid and into which
/// account, with their total in the currency chosen. It writes nothing.
class FactBan : public Formulario {
    Q_OBJECT

public:
    explicit FactBan(Contexto& app);

    QSpinBox* ejercicio() const { return ejercicio_; }
    QComboBox* colegiados() const { return colegiados_; }
    QComboBox* banco() const { return banco_; }
    QTableWidget* rejilla() const { return rejilla_; }
    QString total() const { return total_->text(); }

    void filtrar();
    void verFactura();
    bool puedeImprimir() const override { return true; }
    void imprimir() override;

private:
    std::vector<Divisa> monedas_;
    std::vector<EntradaCobro> entradas_;
    std::vector<FilaLibro> delAnio_;
    std::vector<FilaLibro> mostradas_;
    QSpinBox* ejercicio_;
    QComboBox* colegiados_;
    QComboBox* banco_;
    QComboBox* moneda_;
    QTableWidget* rejilla_;
    QLineEdit* total_;
};

} // namespace tavorix
