#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/encargos.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavorix {

/// The certificates, documents, presentation sheets or contracts of every commission, as a tree grouped by
/// commission, whose cards it opens; or, to pick one, only Aceptar and Cancelar.
class ArbolRegistros : public Formulario {
    Q_OBJECT

public:
    ArbolRegistros(Contexto& app, const pantallas::PeticionArbol& peticion);

    QTreeWidget* arbol() const { return arbol_; }
    QPushButton* boton(const QString& nombre) const;

    /// What a click on a node chooses: a record's code, or nothing for the root and the commissions.
    void pulsarNodo(QTreeWidgetItem* nodo);
    /// The node whose text begins with "[codigo]", or null.
    QTreeWidgetItem* nodoDe(const QString& codigo) const;

    void nuevo();
    void editar();
    void ver();
    void eliminar();
    void aceptar();
    void expandirTodo();

    bool conDocumento() const override { return true; }

    struct Clase;

private:
    void cargar();
    void abrirFicha(Accion accion);
    bool avisarSinRegistro();
    QString encargoDe(QTreeWidgetItem* nodo) const;
    /// The record's own node: a commission's code may well be a record's too.
    QTreeWidgetItem* nodoDelRegistro(const QString& codigo) const;

    pantallas::PeticionArbol peticion_;
    const Clase* clase_ = nullptr;
    const struct Lista* lista_ = nullptr;
    QTreeWidget* arbol_;
    QString registro_; ///< the chosen record's code
    QString tipoHoja_ = "A";
};

} // namespace tavorix
