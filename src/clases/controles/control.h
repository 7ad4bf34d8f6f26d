#pragma once

#include "platform/values/value.h"

#include <functional>

class QWidget;

namespace tavorix {

/// A box that shows and edits one value. A card binds it to a field of its current row.
class Control {
public:
    virtual ~Control() = default;

    virtual QWidget* widget() = 0;
    virtual Value valor() const = 0;
    virtual void mostrar(const Value& valor) = 0;
    virtual void setSoloLectura(bool soloLectura) = 0;

    /// The user has changed the value.
    std::function<void()> alEditar = [] {};
};

/// The width of a box that shows `caracteres` characters of the font it has, with its frame.
int anchoPara(const QWidget& caja, int caracteres);

} // namespace tavorix
