#pragma once

#include "clases/formulario.h"
#include "platform/db/record.h"

class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavorix {

/// The catalogue of the reports that belong to no one card, as a tree: find a node by its text and run its
/// report through the print dialog.
class LanzadorListados : public Formulario {
    Q_OBJECT

public:
    explicit LanzadorListados(Contexto& app, const SinDatos& = {});

    /// The row the user stands on; none until he clicks a node.
    std::optional<int> filaActual() const { return actual_; }
    void ejecutar();
    void buscar();
    void buscarSiguiente();

protected:
    void alMostrar() override;
    /// The user is back in the tree whenever the launcher becomes the active window again.
    void alActivarse() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cargar();
    void irA(int fila);
    QString texto(int fila, const FieldBase& campo) const;

    Records filas_;
    std::vector<QTreeWidgetItem*> nodos_; ///< by row
    std::optional<int> actual_;
    QString buscado_; ///< the text the last search found; empty when it failed
    int siguiente_ = 2;

    QTreeWidget* arbol_ = nullptr;
    QLineEdit* busqueda_ = nullptr;
    QToolButton* siguienteBoton_ = nullptr;
};

} // namespace tavorix
