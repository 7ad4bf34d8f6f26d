#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/contratos.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QToolButton;

namespace tavorix {

/// The clauses of a model and kind by their short description, dragged into a new order. Each row keeps
/// its clause's key, so two clauses described alike are never confused.
class Ordenar : public Formulario {
public:
    Ordenar(Contexto& app, const pantallas::PeticionOrdenar& peticion);

    QListWidget* lista() const { return lista_; }
    void aceptar();

private:
    QString modelo_, clase_;
    QListWidget* lista_;
};

/// Asks for the title and description of a new contract model and, optionally, the model it copies.
class Carpeta : public Formulario {
public:
    explicit Carpeta(Contexto& app, const SinDatos& = {});

    void aceptar();
    void elegirModelo();

private:
    QLineEdit* titulo_;
    QPlainTextEdit* descripcion_;
    QCheckBox* copiar_;
    QLineEdit* modelo_;
    QToolButton* elegir_;
    QString codigo_;
};

} // namespace tavorix
