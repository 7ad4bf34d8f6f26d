#pragma once

#include <QString>

#include <initializer_list>
#include <variant>
#include <vector>

class QWidget;

namespace tavorix {

/// A box with its label. Without a label the box stands alone, as a tick box that carries its own.
struct Campo {
    QString etiqueta;
    QWidget* control = nullptr;

    /// Whether the box is to be shown where it is laid out. Decided while the screen is built, before the box
    /// has a page to stand on, a box to be shown stays as it is: shown at once it would be a window of its own.
    void mostrarSi(bool visible) const;
};

/// Boxes side by side. The first label lines up with the first labels of the rows above and below.
struct Row {
    Row(std::initializer_list<Campo> campos) : campos(campos) {}
    std::vector<Campo> campos;
};

/// Rows, and whole widgets such as a frame of other rows, a grid or a picture, one under the other:
///
///     Form{
///         Row{campo("Nombre", clientes.p_nombre)},
///         Group{"Representante", Form{Row{campo("Cargo", clientes.r_cargo)}}},
///     }
struct Form {
    using Linea = std::variant<Row, QWidget*>;
    Form(std::initializer_list<Linea> lineas) : lineas(lineas) {}
    std::vector<Linea> lineas;

    /// The rows laid out on a widget of their own.
    QWidget* construir() const;
};

/// A titled frame around rows.
struct Group {
    Group(const QString& titulo, const Form& form);
    operator QWidget*() const { return caja; }
    QWidget* caja;
};

} // namespace tavorix
