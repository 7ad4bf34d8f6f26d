#pragma once

#include "clases/contexto.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLayout;
class QLineEdit;
class QWidget;

namespace tavorix {

// What the formula generators of the fees and quota tariffs and of the tariffs by codes and of the premium
// share: lists of coded options, the row that puts numbers into the formula, and the layout of the window.

/// A list of options, each a text shown and the code it stands for.
QComboBox* listaDeOpciones(const QString& nombre, const std::vector<std::pair<QString, QString>>& opciones);

/// Shows the option of that code; none when the list holds no such code, or there is no list.
void elegirOpcion(QComboBox* lista, const QString& codigo);

/// A number box, "#" that hands its number to `insertar`, and Borrar that empties the formula; the three are
/// added to `editables`.
QHBoxLayout* filaDeNumeros(Contexto& app, QWidget& generador, QLineEdit* formula,
                           std::function<void(const QString&)> insertar, std::vector<QWidget*>& editables);

/// The identity of the tariff on top, its parameters and options side by side, the formula with its symbols
/// and numbers under them, and the bar of actions at the foot.
void montarGenerador(QWidget& generador, QLayout* identidad, QLayout* parametros, QLayout* opciones,
                     QLineEdit* formula, QGridLayout* simbolos, QHBoxLayout* numeros, QHBoxLayout* barra);

} // namespace tavorix
