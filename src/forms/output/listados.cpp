/*
 * Shows the rows of the listados table as a tree and, for the row chosen, fills in a print request
 * and opens the imcopias screen with it. Rows are read once, at construction, into filas_, and
 * nodos_ holds the tree node of each row at the same index, so a row number is the currency passed
 * between methods. Clicks, keys and searches all end by storing that number in actual_, which
 * ejecutar reads. Text search starts when the focus leaves the box, and a separate button steps
 * through further matches while the text is unchanged.
 */
#include "forms/output/listados.h"

#include "clases/controles/botones.h"
#include "clases/pantallas/impresion.h"
#include "clases/registro.h"
#include "platform/expr/expression.h"
#include "platform/values/text.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/output/informe.h"
#include "prgs/utiles/funciones.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace tavorix {
namespace {

// Names a row may carry in its image field, matched by position with iconos: "listado" is at index
// 2 and so gets "view-list-text". The two lists must keep the same length and order. A name not
// listed here gives index -1, and the node is left without an icon.
const QStringList imagenes{"DocListados", "documento", "listado", "fichero", "docvarios"};
const char* const iconos[] = {"folder-documents", "x-office-document", "view-list-text", "text-x-generic",
                              "folder-open"};

// Builds an icon button owned by padre. The hint is also set as the text, which Qt draws in place
// of the icon when the theme has none by that name.
QToolButton* botonConDibujo(QWidget* padre, const char* nombre, const char* icono, const QString& consejo)
{
    auto* boton = new QToolButton(padre);
    boton->setObjectName(nombre);
    boton->setIcon(QIcon::fromTheme(icono));
    boton->setToolTip(consejo);
    boton->setText(consejo);
    // Clicked, it takes the focus as a command button does: going to it from the search box leaves the box,
    // so the text typed there is looked for before the button acts.
    boton->setFocusPolicy(Qt::StrongFocus);
    return boton;
}

} // namespace

// Signals are connected before cargar fills the tree, and cargar selects the first node. The tree
// has no focus at that point, so actual_ stays empty until the user chooses.
LanzadorListados::LanzadorListados(Contexto& app, const SinDatos&) : Formulario(app)
{
    setObjectName("listados");
    setWindowTitle("Listados. Vista previa - Imprimir");
    setAyuda("Listados");
    setMinimumSize(400, 258);

    arbol_ = new QTreeWidget(this);
    arbol_->setObjectName("arbol");
    arbol_->setHeaderHidden(true);
    connect(arbol_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* nodo) {
        if (auto it = std::ranges::find(nodos_, nodo); it != nodos_.end())
            actual_ = int(it - nodos_.begin());
    });
    // Moving to a node with the keys chooses it as a click does, and Return runs it as a double click does,
    // so that a listing can be printed without the mouse. The node selected on opening is not chosen.
    connect(arbol_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* nodo) {
        if (!arbol_->hasFocus())
            return;
        if (auto it = std::ranges::find(nodos_, nodo); it != nodos_.end())
            actual_ = int(it - nodos_.begin());
    });
    arbol_->installEventFilter(this);
    connect(arbol_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* nodo) {
        auto it = std::ranges::find(nodos_, nodo);
        if (it == nodos_.end())
            return;
        actual_ = int(it - nodos_.begin());
        // A node with no file to print is only chosen here. Without this test, double-clicking it
        // to open a branch would bring up the warning in ejecutar.
        if (!texto(*actual_, listados.ficheros).isEmpty())
            ejecutar();
    });

    QPushButton* continuar = botonEstandar("cmdcontinuar", "Con&tinuar", "go-next");
    continuar->setParent(this);
    QPushButton* salir = botonEstandar("cmdsalir", "&Salir", "application-exit");
    salir->setParent(this);
    auto* imprimir = botonConDibujo(this, "ejecutar", "document-print", "Ejecutar impresión");
    auto* salirDibujo = botonConDibujo(this, "salir", "application-exit", "Salir");
    auto* expandir = botonConDibujo(this, "expandir", "view-list-tree", "Expandir todo");
    auto* contraer = botonConDibujo(this, "contraer", "view-list-details", "Contraer todo");
    busqueda_ = new QLineEdit(this);
    busqueda_->setObjectName("busqueda");
    busqueda_->setToolTip("Introduzca un texto a buscar en la lista");
    busqueda_->installEventFilter(this);
    siguienteBoton_ = botonConDibujo(this, "buscar_siguiente", "go-down-search", "Buscar siguiente");
    // Takes no focus, unlike the buttons around it: the focus stays on the node found, and hiding
    // the button does not pass it to another widget.
    siguienteBoton_->setFocusPolicy(Qt::NoFocus);
    siguienteBoton_->hide();

    connect(continuar, &QPushButton::clicked, this, &LanzadorListados::ejecutar);
    connect(imprimir, &QToolButton::clicked, this, &LanzadorListados::ejecutar);
    connect(salir, &QPushButton::clicked, this, &Formulario::terminar);
    connect(salirDibujo, &QToolButton::clicked, this, &Formulario::terminar);
    connect(expandir, &QToolButton::clicked, this, [this] {
        arbol_->expandAll();
        // As tall as the main window allows, from its top. Inside the main window it is the frame holding
        // the launcher that moves; a launcher in a window of its own moves over the window it came from.
        QWidget* marco = isWindow() ? this : parentWidget();
        if (QWidget* sitio = marco->parentWidget(); sitio && !marco->isWindow()) {
            // The top is set to 0 in the parent's own coordinates; the horizontal position and the
            // width are kept.
            marco->setGeometry(marco->x(), 0, marco->width(), sitio->height());
        } else if (sitio) {
            const QRect principal = sitio->window()->frameGeometry();
            marco->move(marco->x(), principal.top());
            // move counts the window's frame but resize does not, so the height of the frame is
            // taken off. With a main window 800 high and a title bar and borders of 30, the
            // launcher is resized to 770.
            marco->resize(marco->width(), principal.height() - (frameGeometry().height() - height()));
        }
        arbol_->setFocus();
    });
    connect(contraer, &QToolButton::clicked, this, [this] {
        arbol_->collapseAll();
        arbol_->setFocus();
    });
    connect(siguienteBoton_, &QToolButton::clicked, this, &LanzadorListados::buscarSiguiente);

    auto* barra = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{imprimir, expandir, contraer})
        barra->addWidget(w);
    barra->addStretch();
    barra->addWidget(busqueda_);
    barra->addWidget(siguienteBoton_);
    barra->addWidget(salirDibujo);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(continuar);
    pie->addWidget(salir);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(barra);
    todo->addWidget(arbol_, 1);
    todo->addLayout(pie);
    cargar();
}

// Reads a field of row fila as text with the outer blanks removed, so a field holding only blanks
// counts as empty in the tests on ficheros.
QString LanzadorListados::texto(int fila, const FieldBase& campo) const
{
    return filas_.at(fila).value(campo).toText().trimmed();
}

// Fills filas_, nodos_ and the tree in one pass. It appends to nodos_, so the indexes agree with
// filas_ only because it runs once, from the constructor.
void LanzadorListados::cargar()
{
    // Ordering by parent brings the rows under "1" ahead of those under, say, "3", so node "3" is
    // already in porClave when its children arrive.
    filas_ = app.db.select(listados, Filter().orderBy(listados.parent).orderBy(listados.key));
    QHash<QString, QTreeWidgetItem*> porClave;
    std::vector<QTreeWidgetItem*> raices;
    for (int fila = 0; fila < int(filas_.size()); ++fila) {
        const QString padre = texto(fila, listados.parent);
        QTreeWidgetItem* nodo = nullptr;
        // A row under "1" goes to the top level even if some row has the key "1". So does a row
        // whose parent has not been met, which keeps it in the tree instead of dropping it.
        if (auto encontrado = porClave.find(padre); padre != "1" && encontrado != porClave.end()) {
            nodo = new QTreeWidgetItem(*encontrado);
        } else {
            nodo = new QTreeWidgetItem;
            raices.push_back(nodo);
        }
        nodo->setText(0, texto(fila, listados.opciones));
        if (const int imagen = int(imagenes.indexOf(texto(fila, listados.image))); imagen >= 0)
            nodo->setIcon(0, QIcon::fromTheme(iconos[imagen]));
        // If a key is repeated, the later node replaces the earlier one here and receives the
        // children read after it.
        porClave.insert(texto(fila, listados.key), nodo);
        // Every row adds exactly one node, whichever branch made it; skipping one would shift
        // every later index.
        nodos_.push_back(nodo);
    }
    // Taken before the sort: the node opened at the start is the first row read, not the first by
    // alphabet. It is a top-level node, since porClave was still empty when it was made.
    QTreeWidgetItem* primero = nodos_.empty() ? nullptr : nodos_.front();
    // Only the top level is put in alphabetical order; children keep the order of the query.
    // nodos_ is not touched, so row numbers still hold.
    std::ranges::stable_sort(raices, SpanishLess{}, [](QTreeWidgetItem* n) { return n->text(0); });
    arbol_->addTopLevelItems(QList<QTreeWidgetItem*>(raices.begin(), raices.end()));
    if (primero) {
        // Selecting and expanding must wait until the nodes belong to the tree, as setExpanded
        // does nothing on an item without one.
        arbol_->setCurrentItem(primero);
        primero->setExpanded(true);
    }
}

void LanzadorListados::alMostrar()
{
    arbol_->setFocus();
}

void LanzadorListados::alActivarse()
{
    // Going to the tree leaves the search box, if the user was there: what he typed is looked for.
    const bool buscando = focusWidget() == busqueda_;
    arbol_->setFocus();
    // A search that fails puts the focus back in the box. If leaving the box has already run one
    // that failed, this test avoids showing the message a second time.
    if (buscando && !busqueda_->hasFocus())
        buscar();
}

// Chooses row fila and brings its node into view by opening all its ancestors. actual_ is set
// directly because the handler for a change of current node ignores changes made while the tree
// lacks the focus.
void LanzadorListados::irA(int fila)
{
    actual_ = fila;
    QTreeWidgetItem* nodo = nodos_[fila];
    for (QTreeWidgetItem* padre = nodo->parent(); padre; padre = padre->parent())
        padre->setExpanded(true);
    nodo->setExpanded(true);
    arbol_->setCurrentItem(nodo);
    arbol_->setFocus();
}

// Turns the chosen row into a PeticionImpresion and opens the dialog with it. With no choice, or a
// node without a file, it only warns.
void LanzadorListados::ejecutar()
{
    completarEdicion();
    if (!actual_ || texto(*actual_, listados.ficheros).isEmpty()) {
        app.dialogos.aviso("Debe seleccionar una opción", "Opción desconocida");
        // Back from the message the user is in the tree, where the launcher puts him whenever it comes to the
        // front, to choose a listing.
        arbol_->setFocus();
        return;
    }
    const int fila = *actual_;
    const Record& r = filas_[fila];
    PeticionImpresion peticion;
    peticion.archivo = texto(fila, listados.ficheros);
    if (r.value(listados.f_multipe).toLogical()) {
        // The template's name is worked out from the settings, as "i_irip" + str(_ncolegio).
        auto expresion = expr::Expression::parse(peticion.archivo);
        const TrabajoInforme ninguno;
        // Kept in a variable because the scope receives its address and must find it alive during
        // the evaluation.
        auto funciones = funcionesDeLaBiblioteca(app.ajustes.numeros());
        // A parse error is carried over into the same Result as an evaluation error, so the one
        // test below handles both.
        auto valor = expresion
                         ? expresion->evaluate(expr::Scope(
                               [&](const QString& nombre) { return variableDeInforme(app, ninguno, nombre); },
                               &funciones))
                         : Result<Value>(expresion.error());
        if (!valor) {
            app.dialogos.error(valor.error().message, "Opción desconocida");
            return;
        }
        peticion.archivo = valor->toText().trimmed();
    }
    peticion.logoyes = r.value(listados.logo).toLogical();
    peticion.campo = texto(fila, listados.campo_for);
    peticion.condcampo = texto(fila, listados.filtro_for);
    peticion.titulos = {texto(fila, listados.pie1), texto(fila, listados.pie2), texto(fila, listados.pie3),
                        texto(fila, listados.pie4)};
    peticion.euro = texto(fila, listados.euro);
    // The code field, like the date field below, is passed on only when its flag is set; otherwise
    // the request keeps its default, whatever the row holds.
    if (r.value(listados.ldato).toLogical())
        peticion.dato = texto(fila, listados.campodato);
    if (r.value(listados.lfechas).toLogical())
        peticion.fechas = texto(fila, listados.campofecha);
    peticion.nopciones = r.value(listados.opcion).toNumber().toInt();
    peticion.buscaren = texto(fila, listados.buscaren).toUpper();
    peticion.vistaremota = texto(fila, listados.vista);
    peticion.etiqueta = texto(fila, listados.opciones);
    peticion.ejemplares = texto(fila, listados.ncopias);
    peticion.pctiposalida = texto(fila, listados.tiposalida);
    app.registro.abrir(app, pantallas::imcopias, peticion);
    setAyuda("Listados");
    arbol_->setFocus();
}

// Goes to the first row, in query order, whose title contains the text, ignoring case: "coleg"
// finds "Listado de Colegiados". buscado_ is cleared first, so it holds a text only after a search
// that succeeded.
void LanzadorListados::buscar()
{
    const QString buscado = busqueda_->text().trimmed().toUpper();
    siguienteBoton_->hide();
    buscado_.clear();
    // An empty box has nothing to correct: the user goes on where he went.
    if (buscado.isEmpty())
        return;
    for (int fila = 0; fila < int(filas_.size()); ++fila) {
        if (texto(fila, listados.opciones).toUpper().contains(buscado)) {
            irA(fila);
            siguienteBoton_->show();
            buscado_ = buscado;
            siguiente_ = 2;
            return;
        }
    }
    app.dialogos.aviso("Texto no encontrado", "ATENCION");
    busqueda_->setFocus();
}

// Rebuilds the list of matches at each press and goes to the one numbered siguiente_. It does
// nothing if the box no longer holds the text that buscar last found.
void LanzadorListados::buscarSiguiente()
{
    const QString buscado = busqueda_->text().trimmed().toUpper();
    if (buscado.isEmpty() || buscado != buscado_)
        return;
    app.dialogos.nota("Buscando ....");
    std::vector<int> coincidencias;
    for (int fila = 0; fila < int(filas_.size()); ++fila) {
        const QString imagen = texto(fila, listados.image);
        if ((imagen == "documento" || imagen == "listado") &&
            texto(fila, listados.opciones).toUpper().contains(buscado))
            coincidencias.push_back(fila);
    }
    // Parent and key are compared as text, so "10" comes before "2".
    std::ranges::stable_sort(coincidencias, [&](int a, int b) {
        return std::pair(texto(a, listados.parent), texto(a, listados.key)) <
               std::pair(texto(b, listados.parent), texto(b, listados.key));
    });
    app.dialogos.nota({});
    // buscar accepts a row with any image, while this list takes only two of them, so it can be
    // empty even after a successful search.
    if (coincidencias.empty()) {
        QApplication::beep();
        return;
    }
    // siguiente_ counts from 1. With three matches, the presses after a search read positions 1
    // and 2 of the vector; at the next, siguiente_ is 4, so the message appears and the button
    // goes.
    if (siguiente_ <= int(coincidencias.size())) {
        irA(coincidencias[siguiente_ - 1]);
    } else {
        app.dialogos.aviso("NO se encuentran más coincidencias", "ATENCION");
        siguienteBoton_->hide();
        busqueda_->setFocus();
    }
    ++siguiente_;
}

// Watches the tree for Return and the search box for focus changes. Opening a popup, such as the
// box's context menu, does not start a search, nor does losing the focus while the launcher is not
// visible.
bool LanzadorListados::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == arbol_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        const auto it = std::ranges::find(nodos_, arbol_->currentItem());
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && it != nodos_.end() &&
            !texto(int(it - nodos_.begin()), listados.ficheros).isEmpty()) {
            // Set again from the current node because the one selected at opening was never
            // recorded as chosen, yet Return must run it.
            actual_ = int(it - nodos_.begin());
            ejecutar();
            // Stops the key here, so the tree does not act on it as well. On a node without a
            // file, Return goes on to the usual handling.
            return true;
        }
    }
    if (objeto == busqueda_ && evento->type() == QEvent::FocusIn)
        siguienteBoton_->hide();
    // Leaving the box for another window is not moving on from it: the search waits for the user's return.
    if (objeto == busqueda_ && evento->type() == QEvent::FocusOut && isVisible() &&
        static_cast<QFocusEvent*>(evento)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason)
        buscar();
    return Formulario::eventFilter(objeto, evento);
}

} // namespace tavorix
