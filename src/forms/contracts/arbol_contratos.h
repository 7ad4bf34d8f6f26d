#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/contratos.h"

class QPlainTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavorix {

/// The tree of contract models and, under each, the contracts made from it for commissions. From it models
/// are made and deleted, their clauses edited, and contracts made, opened, deleted and printed.
class ArbolContratos : public Formulario {
public:
    explicit ArbolContratos(Contexto& app, const SinDatos& = {});

    QTreeWidget* vista() const { return arbol_; }
    QToolButton* boton(const QString& nombre) const;

    void nuevoContrato();
    void editarContrato();
    void eliminarContrato();
    void nuevoModelo();
    void eliminarModelo();
    void editarClausulas();
    void imprimirContrato();
    void expandirTodo();

    /// The tree takes the menu's commands as a record card does: Imprimir prints the contract selected and
    /// does nothing on a model or the folder.
    bool conDocumento() const override { return true; }
    bool puedeImprimir() const override;
    void imprimir() override { imprimirContrato(); }

private:
    /// Fills the tree from the table. `conservarAbiertos` keeps open the nodes the user had open, for a tree
    /// that only takes a node more or shows one changed; otherwise only the first node is open.
    void llenar(bool conservarAbiertos = false);
    void mostrarMarco(bool visible);
    void seleccionar(QTreeWidgetItem* elemento);
    QString clave() const;
    std::optional<Record> filaActual() const;
    QToolButton* nuevoBoton(const QString& nombre, const QString& icono, const QString& ayuda,
                            const QString& estado = {});

    QTreeWidget* arbol_;
    QPlainTextEdit* descripcion_;
};

} // namespace tavorix
