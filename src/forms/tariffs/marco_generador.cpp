/*
 * Builds the widgets that formula generator windows share, as free functions that keep no state
 * between calls. The caller makes the formula box first, gives it to filaDeNumeros, then passes
 * that box and the returned row to montarGenerador. Widgets start without a parent and get one
 * only when their layout is installed on the window.
 */
#include "forms/tariffs/marco_generador.h"

#include "clases/controles/cajas.h"
#include "prgs/tarifas/evaluacion.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace tavorix {

QComboBox* listaDeOpciones(const QString& nombre, const std::vector<std::pair<QString, QString>>& opciones)
{
    auto* lista = new QComboBox;
    lista->setObjectName(nombre);
    // The code travels as the item's user data, which is where elegirOpcion looks it up.
    for (const auto& [texto, codigo] : opciones)
        lista->addItem(texto, codigo);
    return lista;
}

void elegirOpcion(QComboBox* lista, const QString& codigo)
{
    // findData gives -1 for a code not in the list, and index -1 leaves the list with nothing
    // selected.
    if (lista)
        lista->setCurrentIndex(lista->findData(codigo));
}

QHBoxLayout* filaDeNumeros(Contexto& app, QWidget& generador, QLineEdit* formula,
                           std::function<void(const QString&)> insertar, std::vector<QWidget*>& editables)
{
    auto* numero = new CajaNumero(12, 2, app.ajustes.numeros());
    numero->setObjectName("Numero");
    auto* insertarNumero = new QPushButton("#");
    insertarNumero->setObjectName("CmdNumero");
    // The window is the connection's context, so the lambda and its raw pointer to the number box
    // are dropped when the window goes.
    QObject::connect(insertarNumero, &QPushButton::clicked, &generador,
                     [numero, insertar = std::move(insertar)] {
                         numero->leer();
                         insertar(tarifas::textoNumero(numero->numero()));
                     });
    auto* borrar = new QPushButton("Borrar");
    borrar->setObjectName("CmdBorrarFormula");
    QObject::connect(borrar, &QPushButton::clicked, formula, &QLineEdit::clear);
    // Appended after whatever the caller already holds; the vector does not own these widgets.
    editables.insert(editables.end(), {numero, insertarNumero, borrar});
    auto* numeros = new QHBoxLayout;
    numeros->addWidget(numero);
    numeros->addWidget(insertarNumero);
    numeros->addWidget(borrar);
    numeros->addStretch();
    return numeros;
}

void montarGenerador(QWidget& generador, QLayout* identidad, QLayout* parametros, QLayout* opciones,
                     QLineEdit* formula, QGridLayout* simbolos, QHBoxLayout* numeros, QHBoxLayout* barra)
{
    auto* marcoParametros = new QGroupBox(" PARAMETROS ");
    marcoParametros->setLayout(parametros);
    auto* marcoOpciones = new QGroupBox(" OPCIONES ");
    marcoOpciones->setLayout(opciones);
    auto* marcoFormula = new QGroupBox(" GENERADOR DE FORMULAS ");
    auto* capa = new QVBoxLayout(marcoFormula);
    auto* filaFormula = new QFormLayout;
    filaFormula->addRow("Formula:", formula);
    capa->addLayout(filaFormula);
    capa->addLayout(simbolos);
    capa->addLayout(numeros);
    auto* centro = new QHBoxLayout;
    centro->addWidget(marcoParametros);
    centro->addWidget(marcoOpciones);
    // Installs the outer layout on the window, which must not have one yet: Qt refuses a second.
    auto* todo = new QVBoxLayout(&generador);
    todo->addLayout(identidad);
    todo->addLayout(centro);
    todo->addWidget(marcoFormula);
    todo->addLayout(barra);
}

} // namespace tavorix
