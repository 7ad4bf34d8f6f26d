/*
 * Builds the parts and the layout that the tariff calculators share. A calculator makes its tree,
 * boxes and lists here, fills the tree from an Arbol and hands the pieces to montarCalculadora,
 * which arranges them. The widgets are created without a parent and get one when they enter the
 * calculator's layout. A click in the tree travels back to the calculator as the key that
 * llenarArbol stored in the node.
 */
#include "forms/calculators/marco_calculadora.h"

#include "clases/controles/cajas.h"
#include "clases/formulario.h"
#include "prgs/database/tablas/tarifas.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace tavorix {

QTreeWidget* arbolDeTarifas(QWidget& calculadora, int caracteres, std::function<void(const QString&)> alElegir)
{
    auto* arbol = new QTreeWidget;
    arbol->setObjectName("Arbol");
    arbol->setHeaderHidden(true);
    arbol->setMinimumWidth(anchoPara(*arbol, caracteres));
    // With the calculator as context the connection ends when it is destroyed, so alElegir is not
    // called after that.
    QObject::connect(arbol, &QTreeWidget::itemClicked, &calculadora,
                     [alElegir = std::move(alElegir)](QTreeWidgetItem* item) {
                         alElegir(item->data(0, Qt::UserRole).toString());
                     });
    return arbol;
}

// A parent must come before its children in the list, since items.at throws for a key not yet
// added. A node with the key "1_" has to be present too, as it is the one opened. A node whose
// padre is "1_" hangs from it, and one with an empty padre goes at the top level.
std::map<QString, QTreeWidgetItem*> llenarArbol(QTreeWidget& arbol, const honorarios::Arbol& nodos)
{
    std::map<QString, QTreeWidgetItem*> items;
    for (const honorarios::Nodo& nodo : nodos.nodos) {
        auto* item =
            nodo.padre.isEmpty() ? new QTreeWidgetItem(&arbol) : new QTreeWidgetItem(items.at(nodo.padre));
        item->setText(0, nodo.texto);
        item->setData(0, Qt::UserRole, nodo.clave);
        items[nodo.clave] = item;
    }
    arbol.expandItem(items.at("1_"));
    return items;
}

QLabel* rotuloDeTarifa()
{
    auto* rotulo = new QLabel;
    rotulo->setObjectName("Tarifa");
    rotulo->setWordWrap(true);
    return rotulo;
}

CajaNumero* cajaNumero(Contexto& app, const QString& nombre, int decimales, bool soloLectura)
{
    auto* caja = new CajaNumero(16, decimales, app.ajustes.numeros());
    caja->setObjectName(nombre);
    caja->setSoloLectura(soloLectura);
    return caja;
}

QComboBox* listaDeMonedas(const std::vector<tarifas::Moneda>& monedas)
{
    auto* lista = new QComboBox;
    lista->setObjectName("ComboMoneda");
    for (const tarifas::Moneda& moneda : monedas)
        lista->addItem(moneda.abreviado.trimmed());
    return lista;
}

// The list and valores must run in the same order. With 3 values, entry 2 gives the last one,
// while entry 3 or an index of -1 gives 0.
Decimal valorElegido(const QComboBox& lista, const std::vector<Decimal>& valores)
{
    const int i = lista.currentIndex();
    return i >= 0 && i < static_cast<int>(valores.size()) ? valores[i] : Decimal(0);
}

QComboBox* listaDeCodigos(Database& db, const QString& grupo, const QString& nombre, const QString& elegido)
{
    auto* lista = new QComboBox;
    lista->setObjectName(nombre);
    for (const Record& fila : db.select(interven, where(interven.grupo, grupo).orderBy(interven.codi)))
        lista->addItem(fila[interven.codi] + "  " + fila[interven.descrip], fila[interven.codi]);
    // A code that is not found gives -1 and leaves nothing chosen, which codigoDe turns into an
    // empty string.
    lista->setCurrentIndex(lista->findData(elegido.trimmed()));
    return lista;
}

QString codigoDe(const QComboBox& lista)
{
    return lista.currentIndex() < 0 ? QString() : lista.currentData().toString();
}

void montarCalculadora(Formulario& calculadora, QTreeWidget* arbol, QWidget* derecha, QHBoxLayout* botones,
                       std::function<void()> aceptar)
{
    auto* aceptarBoton = new QPushButton("Aceptar");
    aceptarBoton->setObjectName("Cmdaceptar");
    auto* cancelar = new QPushButton("Cancelar");
    cancelar->setObjectName("Cmdcancelar");
    QObject::connect(aceptarBoton, &QPushButton::clicked, &calculadora, std::move(aceptar));
    QObject::connect(cancelar, &QPushButton::clicked, &calculadora, [&calculadora] { calculadora.terminar(); });
    botones->addStretch();
    botones->addWidget(aceptarBoton);
    botones->addWidget(cancelar);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(arbol, 1);
    cuerpo->addWidget(derecha, 1);
    auto* todo = new QVBoxLayout(&calculadora);
    todo->addLayout(cuerpo);
    todo->addLayout(botones);
}

} // namespace tavorix
