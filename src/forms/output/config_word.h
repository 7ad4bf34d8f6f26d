#pragma once

#include "clases/formulario.h"
#include "prgs/output/personalizacion.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLineEdit;

namespace tavorix {

/// "Personalización de Documento": the font, alignment, page numbers, logo, file type and destination of a
/// document about to be written. Cancelled, it answers what it was proposed.
class ConfigWord : public Formulario {
    Q_OBJECT

public:
    ConfigWord(Contexto& app, const PeticionDocumento& peticion);

    PersonalizacionDocumento personalizacion() const; ///< as the boxes stand

protected:
    void alMostrar() override;
    void alActivarse() override { alMostrar(); }

private:
    void elegirFuente(const QString& nombre);
    void numerarPaginas(bool numerar);
    void cambiarTipo();
    void elegirDestino();
    void aceptar();

    QString nombre_;
    QFontComboBox* fuente_;
    QComboBox* tamano_;
    QLineEdit* muestra_;
    QButtonGroup* alineacion_;
    QCheckBox* numeroPagina_;
    QGroupBox* posiciones_;
    QButtonGroup* posicion_;
    QCheckBox* logo_;
    QCheckBox* abrir_;
    QComboBox* tipo_;
    QLineEdit* destino_;
};

} // namespace tavorix
