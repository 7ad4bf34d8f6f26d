/*
 * Builds the tree of contract models and contracts from the rows of arbol and runs the actions
 * started from its nodes. A node carries its row's key, and an action on a node reads the row anew
 * through filaActual, so it works on what is stored and not on what the tree shows. Buttons are
 * enabled in seleccionar alone, from the kind of the node and the user's rights. After a change
 * the nodes are rebuilt by llenar, or the deleted one is dropped, and the node to show next goes
 * to seleccionar. Item pointers do not outlive llenar; keys do.
 */
#include "forms/contracts/arbol_contratos.h"

#include "clases/pantallas/directorio.h"
#include "clases/pantallas/impresion.h"
#include "clases/registro.h"
#include "prgs/contratos/arbol.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/vistas/contratos.h"

#include <algorithm>

#include <QCollator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tavorix {
namespace {

const QStringList botonesDeContrato{"cmdNuevoContrato", "cmdEliminarContrato", "cmdEditarContrato",
                                    "cmdImprimirContrato"};

} // namespace

// The order of the steps matters: the buttons are named before they are connected, since boton
// finds them by object name, and the tree is filled last, when the buttons and the description box
// that seleccionar writes to already exist.
ArbolContratos::ArbolContratos(Contexto& app, const SinDatos&) : Formulario(app)
{
    setObjectName("Contratos");
    setWindowTitle("Modelos de Contratos");
    setAyuda("Contratos");
    setMinimumSize(400, 250);
    // It opens roomy; made smaller, the tree gives up its room, and the description and buttons stay in sight.
    resize(560, 470);
    auto* capa = new QVBoxLayout(this);
    arbol_ = new QTreeWidget;
    arbol_->setObjectName("oleTree");
    arbol_->setHeaderHidden(true);
    capa->addWidget(arbol_, 1);
    auto* rotulo = new QLabel(" Descripción ");
    capa->addWidget(rotulo);
    descripcion_ = new QPlainTextEdit;
    descripcion_->setObjectName("descript");
    rotulo->setBuddy(descripcion_);
    descripcion_->setReadOnly(true);
    descripcion_->setFixedHeight(64);
    capa->addWidget(descripcion_);
    auto* fila = new QHBoxLayout;
    fila->addWidget(nuevoBoton("cmdContraer", "view-list-tree", "Contraer todo"));
    fila->addWidget(nuevoBoton("cmdExpandir", "view-list-details", "Expandir todo"));
    fila->addWidget(nuevoBoton("cmdNuevoContrato", "document-new", "Nuevo contrato", "Crear nuevo contrato"));
    fila->addWidget(nuevoBoton("cmdEliminarContrato", "edit-delete", "Eliminar contrato",
                               "Eliminar contrato seleccionado"));
    fila->addWidget(nuevoBoton("cmdEditarContrato", "document-edit", "Editar Contrato", "Editar Contrato"));
    fila->addWidget(nuevoBoton("cmdClausulas", "document-properties", "Editar Declaraciones y Estipulaciones",
                               "Editar Declaraciones y Estipulaciones de Contrato"));
    fila->addWidget(
        nuevoBoton("cmdNuevoModelo", "folder-new", "Nuevo tipo de Contrato", "Nuevo tipo de Contrato"));
    fila->addWidget(nuevoBoton("cmdEliminarModelo", "folder-close", "Eliminar tipo de Contrato",
                               "Eliminar tipo de Contrato"));
    fila->addWidget(nuevoBoton("cmdImprimirContrato", "document-print", "Imprimir Contrato",
                               "Imprimir el Contrato seleccionado"));
    fila->addStretch();
    fila->addWidget(nuevoBoton("cmdSalir", "application-exit", "Salir"));
    capa->addLayout(fila);

    connect(boton("cmdContraer"), &QToolButton::clicked, arbol_, &QTreeWidget::collapseAll);
    connect(boton("cmdExpandir"), &QToolButton::clicked, this, &ArbolContratos::expandirTodo);
    connect(boton("cmdNuevoContrato"), &QToolButton::clicked, this, &ArbolContratos::nuevoContrato);
    connect(boton("cmdEliminarContrato"), &QToolButton::clicked, this, &ArbolContratos::eliminarContrato);
    connect(boton("cmdEditarContrato"), &QToolButton::clicked, this, &ArbolContratos::editarContrato);
    connect(boton("cmdClausulas"), &QToolButton::clicked, this, &ArbolContratos::editarClausulas);
    connect(boton("cmdNuevoModelo"), &QToolButton::clicked, this, &ArbolContratos::nuevoModelo);
    connect(boton("cmdEliminarModelo"), &QToolButton::clicked, this, &ArbolContratos::eliminarModelo);
    connect(boton("cmdImprimirContrato"), &QToolButton::clicked, this, &ArbolContratos::imprimirContrato);
    connect(boton("cmdSalir"), &QToolButton::clicked, this, &Formulario::terminar);
    connect(arbol_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* e) { seleccionar(e); });
    // A node reached with the arrow keys is chosen as a clicked one is, so that its buttons can be used.
    connect(arbol_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* e) {
        // The current item also changes from code, as when llenar makes the first node current.
        // With the focus elsewhere, such a change enables nothing by itself.
        if (e && arbol_->hasFocus())
            seleccionar(e);
    });
    // The node is selected first, so that the edit button already reflects both its kind and the
    // user's right when it is tested. On a model, or without the right to edit, this handler goes
    // no further than selecting.
    connect(arbol_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* e) {
        seleccionar(e);
        if (boton("cmdEditarContrato")->isEnabled())
            editarContrato();
    });
    llenar();
    // The fill has left the first node current. A null selection shows that node's description but
    // keeps the buttons that depend on a node disabled until one is chosen.
    seleccionar(nullptr);
}

QToolButton* ArbolContratos::nuevoBoton(const QString& nombre, const QString& icono, const QString& ayuda,
                                        const QString& estado)
{
    auto* boton = new QToolButton(this);
    boton->setObjectName(nombre);
    boton->setIcon(QIcon::fromTheme(icono));
    boton->setIconSize({24, 24});
    boton->setToolTip(ayuda);
    boton->setStatusTip(estado.isEmpty() ? ayuda : estado);
    return boton;
}

// The name must match the one given to nuevoBoton, capitals included. A name that matches nothing
// yields null, and the callers use the result directly, so a button renamed in the constructor
// must be renamed wherever it is looked up.
QToolButton* ArbolContratos::boton(const QString& nombre) const
{
    return findChild<QToolButton*>(nombre);
}

void ArbolContratos::llenar(bool conservarAbiertos)
{
    // What is open is remembered by key, because clear destroys the items themselves. Any item
    // pointer taken before that call is dangling after it.
    QSet<QString> abiertos;
    if (conservarAbiertos)
        for (QTreeWidgetItem* e :
             arbol_->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
            if (e->isExpanded())
                abiertos.insert(e->data(0, Qt::UserRole).toString());
    arbol_->clear();
    QHash<QString, QTreeWidgetItem*> porClave;
    // One pass is enough as long as a parent's row comes before its children's: the parent is
    // looked up among the nodes already made. Parent "0" makes a top-level node. A row whose
    // parent has not been met gets no node and is not entered in porClave, so the rows below it
    // are left out too.
    for (const Record& fila : app.db.select(arbol)) {
        const QString clave = fila[arbol.key].trimmed(), padre = fila[arbol.parent].trimmed();
        QTreeWidgetItem* elemento = nullptr;
        if (padre == "0")
            elemento = new QTreeWidgetItem(arbol_);
        else if (QTreeWidgetItem* superior = porClave.value(padre))
            elemento = new QTreeWidgetItem(superior);
        if (!elemento)
            continue;
        elemento->setText(0, fila[arbol.text].trimmed());
        elemento->setData(0, Qt::UserRole, clave);
        // The picture the row names: a contract's is a document, any other a folder; a row naming none has
        // none.
        if (const QString dibujo = fila[arbol.image].trimmed(); !dibujo.isEmpty())
            elemento->setIcon(0, QIcon::fromTheme(dibujo == "dot" ? "text-x-generic" : "folder"));
        porClave.insert(clave, elemento);
    }
    // The top level in the order of its texts; each node's children as they are stored.
    QList<QTreeWidgetItem*> raices = arbol_->invisibleRootItem()->takeChildren();
    // Spanish collation puts ñ after n and keeps accented vowels beside the plain ones, which
    // comparing character codes would not do. The stable sort leaves nodes with equal texts in
    // their stored order.
    QCollator orden(QLocale(QLocale::Spanish, QLocale::Spain));
    std::stable_sort(raices.begin(), raices.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return orden.compare(a->text(0), b->text(0)) < 0;
    });
    arbol_->addTopLevelItems(raices);
    // Opening waits until the roots are back in the widget, because the open state belongs to the
    // view and an item taken out of it has none. A node whose key was not among the open ones,
    // such as one just added, starts closed.
    if (conservarAbiertos)
        for (QTreeWidgetItem* e : std::as_const(porClave))
            e->setExpanded(abiertos.contains(e->data(0, Qt::UserRole).toString()));
    if (QTreeWidgetItem* primero = arbol_->topLevelItem(0)) {
        if (!conservarAbiertos)
            primero->setExpanded(true);
        // The former selection is not restored, not even when the open nodes are kept. A caller
        // that wants another node current has to find it by key after the fill and select it. An
        // empty table leaves no current item.
        arbol_->setCurrentItem(primero);
    }
}

QString ArbolContratos::clave() const
{
    QTreeWidgetItem* actual = arbol_->currentItem();
    return actual ? actual->data(0, Qt::UserRole).toString() : QString();
}

// Searches the table at each call instead of keeping rows in the items, so a change made in a card
// that has just closed is seen here. The result is empty when no node is current or when its row
// has gone.
std::optional<Record> ArbolContratos::filaActual() const
{
    const QString buscada = clave();
    for (const Record& fila : app.db.select(arbol))
        if (fila[arbol.key].trimmed() == buscada && !buscada.isEmpty())
            return fila;
    return std::nullopt;
}

// A null element means that nothing was chosen: the description of the current node is shown, but
// the buttons of contracts and models stay disabled.
void ArbolContratos::seleccionar(QTreeWidgetItem* elemento)
{
    // When the tree has the focus and the node is a different one, this call enters seleccionar
    // again through currentItemChanged. It stops there, because making the same item current a
    // second time sends no signal.
    if (elemento)
        arbol_->setCurrentItem(elemento);
    const std::optional<Record> fila = elemento || arbol_->currentItem() ? filaActual() : std::nullopt;
    const TipoNodo tipo = fila ? tipoDeNodo((*fila)[arbol.key], (*fila)[arbol.parent]) : TipoNodo::Otro;
    // Only a node that was clicked, or is selected after a change, enables the buttons of its kind.
    const bool contrato = elemento && tipo == TipoNodo::Contrato;
    const bool modelo = elemento && (tipo == TipoNodo::Modelo || tipo == TipoNodo::ModeloBase);
    for (const char* nombre : {"cmdEliminarContrato", "cmdEditarContrato", "cmdImprimirContrato"})
        boton(nombre)->setEnabled(contrato);
    for (const char* nombre : {"cmdNuevoContrato", "cmdClausulas", "cmdEliminarModelo"})
        boton(nombre)->setEnabled(modelo);
    // An action needs both the right kind of node and the user's right to it. With a contract
    // selected and no right to delete, for example, it can still be opened if the right to edit is
    // held.
    boton("cmdImprimirContrato")->setEnabled(contrato && app.puede(Derecho::Imprimir));
    boton("cmdEliminarContrato")->setEnabled(contrato && app.puede(Derecho::Borrar));
    boton("cmdEliminarModelo")->setEnabled(modelo && app.puede(Derecho::Borrar));
    boton("cmdNuevoContrato")->setEnabled(modelo && app.puede(Derecho::Agregar));
    // A new model does not depend on the node selected, so the right to add is enough.
    boton("cmdNuevoModelo")->setEnabled(app.puede(Derecho::Agregar));
    boton("cmdEditarContrato")->setEnabled(contrato && app.puede(Derecho::Editar));
    boton("cmdClausulas")->setEnabled(modelo && app.puede(Derecho::Editar));
    descripcion_->setPlainText(fila ? (*fila)[arbol.descript] : QString());
}

// Asks the button instead of working the rule out again, so that the menu command and the button
// cannot disagree.
bool ArbolContratos::puedeImprimir() const
{
    return boton("cmdImprimirContrato")->isEnabled();
}

void ArbolContratos::expandirTodo()
{
    // The whole tree wants room: the window goes up to the top of the main window and takes its height.
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()); marco && marco->parentWidget())
        marco->setGeometry(marco->x(), 0, marco->width(), marco->parentWidget()->height());
    arbol_->expandAll();
    // Passing the current node, and not null, counts as choosing it: its buttons become usable
    // even if it had not been clicked.
    seleccionar(arbol_->currentItem());
}

void ArbolContratos::nuevoContrato()
{
    const std::optional<Record> modelo = filaActual();
    // Here a model is a row whose parent key is number 20. With any other node current, or none,
    // the user is told and no search is opened.
    if (!modelo || numeroDeClave((*modelo)[arbol.parent]) != 20) {
        app.dialogos.informar("Situese sobre un modelo de Contrato", "Nuevo Contrato");
        return;
    }
    const QString encargo = app.registro.abrir(app, pantallas::buscarC,
                                               {"ENCARGO", std::nullopt, "vrEncargoslista", "00001", true});
    if (encargo.trimmed().isEmpty())
        return;
    const QString file = (*modelo)[arbol.file].trimmed();
    // The commission's contracts are gone through once. One made from this same model stops the
    // action; the first made from another model is kept in otro, to be asked about after the loop.
    std::optional<Record> otro;
    for (const Record& nodo : app.db.select(arbol, where(arbol.cod_expte, encargo.trimmed()))) {
        if (nodo[arbol.file].trimmed() == file) {
            app.dialogos.mostrar({"ADVERTENCIA\nYa existe Contrato para el encargo " + encargo +
                                      " basado en el modelo: \n" + (*modelo)[arbol.text].trimmed().toUpper() +
                                      "\n\n",
                                  "Nuevo Contrato", Icono::Pregunta});
            // The current node is the model itself, so opening it brings the contract already
            // there into sight.
            arbol_->currentItem()->setExpanded(true);
            return;
        }
        if (!otro)
            otro = nodo;
    }
    if (otro) {
        QString titulo;
        // The model's title is in the row with the same file that hangs from the folder; the
        // contract's own row shares the file but has another parent. If no such row is found, the
        // question is asked with an empty title.
        if (const auto suyo = app.db.first(
                arbol,
                where(arbol.file, (*otro)[arbol.file].trimmed()).also(arbol.parent, QString(claveCarpeta))))
            titulo = (*suyo)[arbol.text].trimmed().toUpper();
        if (!app.dialogos.preguntar("ADVERTENCIA\nYa existe Contrato para el encargo seleccionado basado en el "
                                    "modelo: \n" +
                                        titulo +
                                        "\n\n¿Desea crear otro contrato para el mismo encargo profesional?",
                                    "Nuevo Contrato", Icono::Aviso))
            return;
    }
    mostrarMarco(false);
    // The card reads the chosen model by position: the first 120 characters are its text and the
    // next ten its file. A text of 30 characters is therefore padded with 90 spaces, and a longer
    // one than 120 is cut, so that the file starts at position 120.
    const QString hecho = app.registro.abrir(
        app, pantallas::fichaContrato,
        pantallas::aperturaDeContrato(
            {encargo.trimmed(), file, 1, 1, (*modelo)[arbol.text].left(120).leftJustified(120) + file, false}));
    // Shown again before the result is looked at, so that the tree also comes back when the card
    // was cancelled.
    mostrarMarco(true);
    if (hecho.isEmpty())
        return;
    const QString clave = (*modelo)[arbol.key].trimmed();
    llenar(true);
    // The model's old item went with the refill, so it is found again by its key, opened to show
    // the new contract, and selected.
    const auto elementos = arbol_->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
    for (QTreeWidgetItem* e : elementos)
        if (e->data(0, Qt::UserRole).toString() == clave) {
            e->setExpanded(true);
            seleccionar(e);
        }
}

void ArbolContratos::mostrarMarco(bool visible)
{
    // While a contract card is open the tree steps aside. In the main window it stands in a frame of its own,
    // and the frame goes with it, so that no empty frame is left behind the card.
    QWidget* marco = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    marco->setVisible(visible);
}

void ArbolContratos::editarContrato()
{
    const std::optional<Record> nodo = filaActual();
    if (!nodo || tipoDeNodo((*nodo)[arbol.key], (*nodo)[arbol.parent]) != TipoNodo::Contrato)
        return;
    mostrarMarco(false);
    app.registro.abrir(
        app, pantallas::fichaContrato,
        pantallas::aperturaDeContrato(
            {(*nodo)[arbol.cod_expte].trimmed(), (*nodo)[arbol.file].trimmed(), 0, 1, {}, true}));
    mostrarMarco(true);
    const QString clave = (*nodo)[arbol.key].trimmed();
    // A contract that kept its model only shows its node anew; one moved to another model fills the tree again.
    const std::optional<Record> despues = filaActual();
    llenar(despues && (*despues)[arbol.file].trimmed() == (*nodo)[arbol.file].trimmed());
    for (QTreeWidgetItem* e : arbol_->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
        if (e->data(0, Qt::UserRole).toString() == clave) {
            // After a full refill the contract may lie under closed nodes, so its ancestors are
            // opened up to the root.
            for (QTreeWidgetItem* p = e->parent(); p; p = p->parent())
                p->setExpanded(true);
            seleccionar(e);
        }
}

void ArbolContratos::eliminarContrato()
{
    const std::optional<Record> nodo = filaActual();
    if (!nodo)
        return;
    // The parent's key tells what may be deleted: under 0 is the folder, refused with a message;
    // under 20 is a model, which eliminarModelo deals with.
    const int padre = numeroDeClave((*nodo)[arbol.parent]);
    if (padre == 0) {
        app.dialogos.informar("La carpeta de contratos no puede eliminarse");
        return;
    }
    if (padre == 20 || tipoDeNodo((*nodo)[arbol.key], (*nodo)[arbol.parent]) != TipoNodo::Contrato)
        return;
    if (!app.dialogos.preguntar("¿Desea eliminar el Contrato?\n" + (*nodo)[arbol.text].trimmed(),
                                "Eliminar Contrato", Icono::Informacion))
        return;
    // The qualified name is needed: inside the class, the plain name would mean this method and
    // not the function that deletes the row.
    const Result<bool> borrado = tavorix::eliminarContrato(app.db, (*nodo)[arbol.key]);
    if (!borrado)
        app.dialogos.error(borrado.error().message);
    else if (!*borrado)
        app.dialogos.error("No es posible eliminar el Contrato seleccionado");
    delete arbol_->currentItem();
    seleccionar(arbol_->currentItem());
}

void ArbolContratos::nuevoModelo()
{
    // An empty string means the dialog was left without a model. Otherwise leerModeloNuevo turns
    // the text into the data that crearModelo stores, and the key returned is used below to find
    // the new node.
    const QString cadena = app.registro.abrir(app, pantallas::carpeta, {});
    if (cadena.isEmpty())
        return;
    const Result<QString> clave = crearModelo(app.db, leerModeloNuevo(cadena));
    if (!clave) {
        app.dialogos.error(clave.error().message);
        return;
    }
    llenar(true);
    for (QTreeWidgetItem* e : arbol_->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
        if (e->data(0, Qt::UserRole).toString() == *clave)
            seleccionar(e);
    arbol_->setFocus();
}

void ArbolContratos::eliminarModelo()
{
    const std::optional<Record> nodo = filaActual();
    if (!nodo)
        return;
    // Models with a key below 20 are the base ones and are refused before any question is asked:
    // 19 is refused, 21 goes on to the confirmation.
    if (numeroDeClave((*nodo)[arbol.key]) < 20) {
        app.dialogos.error("No es posible eliminar Modelo base de Contrato");
        return;
    }
    if (!app.dialogos.preguntar(
            "Se dispone a eliminar el modelo de Contrato seleccionado\ny todos los Contratos "
            "creados con ese modelo.\n¿Desea continuar?",
            "Eliminar modelo de Contrato", Icono::Aviso))
        return;
    if (const Status hecho = tavorix::eliminarModelo(app.db, (*nodo)[arbol.key]); !hecho) {
        app.dialogos.error(hecho.error().message);
        return;
    }
    // Deleting the item also removes its children, so the contracts made from the model leave the
    // tree without a refill. The view then has another current item, or none, and the buttons are
    // set for that.
    delete arbol_->currentItem();
    seleccionar(arbol_->currentItem());
}

void ArbolContratos::editarClausulas()
{
    const std::optional<Record> nodo = filaActual();
    if (!nodo)
        return;
    // The clause editor filters its table by the file passed here, so it shows this model's
    // clauses; the text serves as its heading.
    app.registro.abrir(app, pantallas::clausula,
                       {(*nodo)[arbol.file].trimmed(), (*nodo)[arbol.text].trimmed()});
    arbol_->setFocus();
}

void ArbolContratos::imprimirContrato()
{
    const std::optional<Record> nodo = filaActual();
    if (!nodo || !app.puede(Derecho::Imprimir))
        return;
    // The print dialog finds the contract by cod_orden, and this code is composed from the node's
    // commission and file, so the contract's own row need not be read.
    const QString codigo = codigoDeOrden((*nodo)[arbol.cod_expte].trimmed(), (*nodo)[arbol.file].trimmed());
    app.registro.abrir(
        app, pantallas::imcopias,
        {.archivo = "i_contra.FRX",
         .campo = "cod_orden",
         .condcampo = codigo,
         .titulos = {"EJEMPLAR PARA EL COLEGIO", "EJEMPLAR PARA EL CLIENTE", "EJEMPLAR PARA EL COLEGIADO"},
         .nopciones = 2,
         .etiqueta = (*nodo)[arbol.text].trimmed(),
         .pctiposalida = "11111100"});
    arbol_->setFocus();
}

} // namespace tavorix
