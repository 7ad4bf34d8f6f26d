#pragma once

#include "clases/formulario.h"
#include "prgs/copias/copia.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QGroupBox;

namespace tavorix {

class MoverListas;

/// Makes a backup of the data into a ZIP or CAB archive, or puts an archive's contents back.
class FormBackup : public Formulario {
    Q_OBJECT

public:
    explicit FormBackup(Contexto& app);

    bool restaurando() const;
    copias::Tipo tipo() const;
    void elegirOperacion(bool restaurar);
    void elegirTipo(copias::Tipo tipo);
    void elegirArchivo();
    void aceptar();

private:
    QRadioButton* realizar_;
    QRadioButton* restaurar_;
    QGroupBox* tipos_;
    QRadioButton* cab_;
    QRadioButton* zip_;
    QLabel* etiquetaTipo_;
    QLineEdit* archivo_;
    MoverListas* listas_;
    QLabel* aviso_;
};

} // namespace tavorix
