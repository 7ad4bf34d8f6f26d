#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/salida.h"

class QListWidget;
class QPushButton;

namespace tavorix {

/// The attachment list of a message: files are added, removed and opened; Salir hands the list back.
class ArchivosCorreo : public Formulario {
    Q_OBJECT

public:
    ArchivosCorreo(Contexto& app, const pantallas::PeticionAdjuntos& peticion);

    QStringList archivos() const;

protected:
    void alMostrar() override;

private:
    void adjuntar();
    void eliminar();
    void abrir();
    void actualizar();

    QString ruta_;
    QListWidget* lista_;
    QPushButton* eliminar_;
    QPushButton* ejecutar_;
};

} // namespace tavorix
