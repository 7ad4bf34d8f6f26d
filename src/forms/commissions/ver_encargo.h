#pragma once

#include "clases/formulario.h"
#include "clases/modelo_lista.h"
#include "clases/pantallas/encargos.h"

class QLabel;

namespace tavorix {

class Anclaje;
class PaginasEncargo;

/// Shows a commission without letting it be changed: the given one, or else the current one.
class VerEncargo : public Formulario {
    Q_OBJECT

public:
    VerEncargo(Contexto& app, const pantallas::PeticionVerEncargo& peticion);

    PaginasEncargo* paginas() const { return paginas_; }
    const QString& referencia() const { return referencia_; }
    bool anclado() const;
    bool conDocumento() const override { return true; }

    /// Pinned, it stays below the other windows and cannot be moved.
    void anclar(bool anclado);

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void alMostrar() override;

private:
    void recargarSiCambio();
    void mostrarMoneda();

    QString referencia_;
    PaginasEncargo* paginas_;
    ModeloLista promotores_;
    Anclaje* ancla_;
    QLabel* imagenMoneda_;
    bool bajando_ = false;     ///< sending its frame under the others
    bool arrastrando_ = false; ///< the mouse was pressed on its frame's title bar
};

} // namespace tavorix
