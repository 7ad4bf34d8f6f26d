#pragma once

#include "clases/contexto.h"
#include "prgs/honorarios/arbol.h"
#include "prgs/tarifas/moneda.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace tavorix {

class CajaNumero;
class Formulario;

// The frame that the calculators by tables, by codes and of the premium share: the tree of tariffs on the
// left, the boxes the chosen tariff asks for on the right, Aceptar and Cancelar under both.

/// The tree of tariffs, `caracteres` wide; a click on a node hands its key to `alElegir`.
QTreeWidget* arbolDeTarifas(QWidget& calculadora, int caracteres, std::function<void(const QString&)> alElegir);

/// Fills the tree with the nodes, the first branch open; the items by their key.
std::map<QString, QTreeWidgetItem*> llenarArbol(QTreeWidget& arbol, const honorarios::Arbol& nodos);

/// The name of the tariff chosen, over as many lines as it needs.
QLabel* rotuloDeTarifa();

/// A number box of 16 characters.
CajaNumero* cajaNumero(Contexto& app, const QString& nombre, int decimales, bool soloLectura = false);

/// The currencies by their short name.
QComboBox* listaDeMonedas(const std::vector<tarifas::Moneda>& monedas);

/// The value that goes with the entry chosen in a list of a tariff; 0 when none is.
Decimal valorElegido(const QComboBox& lista, const std::vector<Decimal>& valores);

/// The codes of one group of `interven`, showing code and description and holding the code.
QComboBox* listaDeCodigos(Database& db, const QString& grupo, const QString& nombre, const QString& elegido);

/// The code chosen in a list of codes; "" when none is.
QString codigoDe(const QComboBox& lista);

/// Lays out the calculator: the tree and the boxes side by side, and under them the caller's buttons and then
/// Aceptar, which calls `aceptar`, and Cancelar, which closes the calculator.
void montarCalculadora(Formulario& calculadora, QTreeWidget* arbol, QWidget* derecha, QHBoxLayout* botones,
                       std::function<void()> aceptar);

} // namespace tavorix
