/*
 * Shows the commissions of one kind as a tree with their records beneath, either to pick a record
 * or to manage them. The request's option chooses the form to open and the filter on commissions,
 * and its table chooses the view the records come from. Clicks and moves in the tree pass through
 * pulsarNodo, which sets registro_ and tipoHoja_ from the node; the buttons act on those. After a
 * record is added or the delete form closes, cargar rebuilds the tree and frees the old nodes, so
 * no node pointer may be kept across it.
 */
#include "forms/commissions/arbol_registros.h"

#include "clases/controles/botones.h"

#include "clases/registro.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMainWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tavorix {

// One kind of record the tree can show. opcion is compared with the request as written, case
// included; titulo serves when the request brings no title; filtro goes unchanged into the WHERE
// of the query on encargos, so it must be a complete SQL condition.
struct ArbolRegistros::Clase {
    const char* opcion;
    const char* ficha;
    const char* titulo;
    const char* filtro; ///< the commissions shown
};

/// What a list view of records holds: the record's code, the text of its node, and its width.
struct Lista {
    // Written in capitals, because the request's table is turned to upper case before the two are
    // compared.
    const char* vista;
    const char* codigo;
    const char* texto;
    int ancho;
};

namespace {

// Data kept in column 0 of the nodes. The root holds none of it, a commission holds only
// encargoDelNodo, and a record holds its mark, its code and its commission, plus its type when the
// view has that column.
constexpr int esRegistro = Qt::UserRole;
constexpr int codigoDelNodo = Qt::UserRole + 1;
constexpr int encargoDelNodo = Qt::UserRole + 2;
constexpr int tipoDelNodo = Qt::UserRole + 3;

// The vector is static because clase_ keeps a pointer into it for the life of the window; lista_
// does the same with listas().
const std::vector<ArbolRegistros::Clase>& clases()
{
    static const std::vector<ArbolRegistros::Clase> todas{
        {"CERTIFICADO", "ficha_certificado", "Gestión de Certificados", "certifica = 1"},
        {"DOCUMENTO", "ficha_documento", "Gestión de Documentos", "documentos = 1"},
        {"HOJA_PRESENTACION", "ficha_hoja_presentacion", "Gestión de Hojas de Presentación cumplimentadas",
         "hoja_pres = 1"},
        {"CONTRATO", "ficha_contrato", "Gestión de Contratos de prestación de servivios",
         "trim(mcontrato) <> ''"},
    };
    return todas;
}

const std::vector<Lista>& listas()
{
    static const std::vector<Lista> todas{
        {"VRCERTIFICADOSLISTA", "cod_certif", "asunto", 5},
        {"VRDOCUMENTOSLISTA", "cod_hoja", "concepto", 5},
        {"VRPRESENTACIONLISTA", "cod_hoja", "concepto", 5},
        {"VRCONTRATOSLISTA", "cod_orden", "tipo_contr", 10},
    };
    return todas;
}

QPushButton* nuevoBoton(const QString& nombre, const QString& texto, const QString& icono, const QString& ayuda)
{
    auto* boton = new QPushButton(QIcon::fromTheme(icono), texto);
    boton->setObjectName(nombre);
    boton->setToolTip(ayuda);
    // In a QDialog, push buttons are auto-default unless told otherwise, and Enter pressed in the
    // tree could then trigger one.
    boton->setAutoDefault(false);
    boton->setCursor(Qt::PointingHandCursor);
    return boton;
}

} // namespace

ArbolRegistros::ArbolRegistros(Contexto& app, const pantallas::PeticionArbol& peticion)
    : Formulario(app), peticion_(peticion), arbol_(new QTreeWidget)
{
    setObjectName("Sel_registro");
    setResultado(pantallas::ElegidoEnArbol{});
    registro_ = peticion.codigo.value_or(QString());
    arbol_->setObjectName("oleTree");
    arbol_->setHeaderHidden(true);
    arbol_->setUniformRowHeights(true);

    auto* marco = new QHBoxLayout(this);
    auto* izquierda = new QVBoxLayout;
    auto* plegar = new QHBoxLayout;
    QPushButton* expandir = nuevoBoton("cmdExpandAll", {}, "zoom-in", "Expandir todo");
    QPushButton* contraer = nuevoBoton("cmdCollapseAll", {}, "zoom-out", "Contraer todo");
    plegar->addWidget(expandir);
    plegar->addWidget(contraer);
    plegar->addStretch(1);
    izquierda->addLayout(plegar);
    izquierda->addWidget(arbol_, 1);
    marco->addLayout(izquierda, 1);
    auto* barra = new QVBoxLayout;
    marco->addLayout(barra);
    barra->addWidget(botonDeBarra("cmd_nueva", "document-new", "Nuevo"));
    barra->addWidget(botonDeBarra("cmd_editar", "document-edit", "Editar"));
    barra->addWidget(botonDeBarra("cmd_salir", "go-jump", "Salir"));
    barra->addWidget(botonDeBarra("cmd_ver", "document-preview", "Ver"));
    barra->addWidget(botonDeBarra("cmd_borrar", "edit-delete", "Eliminar"));
    barra->addStretch(1);
    for (QPushButton* par : {botonAceptar("CmdAceptar"), botonCancelar("CmdCancelar")}) {
        par->setAutoDefault(false);
        par->setCursor(Qt::PointingHandCursor);
        barra->addWidget(par);
    }

    // boton finds the buttons by object name among the window's children. They have to be in its
    // layout by now, or the search would return null.
    connect(boton("cmd_nueva"), &QPushButton::clicked, this, &ArbolRegistros::nuevo);
    connect(boton("cmd_editar"), &QPushButton::clicked, this, &ArbolRegistros::editar);
    connect(boton("cmd_salir"), &QPushButton::clicked, this, &ArbolRegistros::aceptar);
    connect(boton("cmd_ver"), &QPushButton::clicked, this, &ArbolRegistros::ver);
    connect(boton("cmd_borrar"), &QPushButton::clicked, this, &ArbolRegistros::eliminar);
    connect(boton("CmdAceptar"), &QPushButton::clicked, this, &ArbolRegistros::aceptar);
    connect(boton("CmdCancelar"), &QPushButton::clicked, this, [this] {
        setResultado(pantallas::ElegidoEnArbol{});
        terminar();
    });
    connect(expandir, &QPushButton::clicked, this, &ArbolRegistros::expandirTodo);
    connect(contraer, &QPushButton::clicked, arbol_, &QTreeView::collapseAll);
    // Both signals are needed: moving with the keyboard changes the current node without a click,
    // and clicking the node that is already current changes nothing but still emits itemClicked.
    connect(arbol_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* nodo) { pulsarNodo(nodo); });
    connect(arbol_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* nodo) { pulsarNodo(nodo); });
    connect(arbol_, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (peticion_.seleccion)
            aceptar();
        else if (!registro_.isEmpty())
            editar();
    });

    if (peticion.seleccion) {
        for (const char* nombre : {"cmd_nueva", "cmd_editar", "cmd_salir", "cmd_ver", "cmd_borrar"})
            boton(nombre)->hide();
    } else {
        expandir->hide();
        contraer->hide();
        // What counts is that a code was given, even an empty one.
        if (peticion.codigo)
            boton("cmd_borrar")->hide();
    }

    if (peticion.opcion.isEmpty()) {
        app.dialogos.error("No es posible mostrar los datos de la tabla solicitada", "Error de parámetros");
        cerrarAlAbrir();
        return;
    }
    const auto clase =
        std::ranges::find_if(clases(), [&](const Clase& c) { return peticion.opcion == c.opcion; });
    const QString vista = peticion.tabla.toUpper();
    const auto lista = std::ranges::find_if(listas(), [&](const Lista& l) { return vista == l.vista; });
    if (clase == clases().end() || lista == listas().end()) {
        cerrarAlAbrir();
        return;
    }
    // Set only after both lookups succeed. The actions on records test clase_ first, so they do
    // nothing in a window that is about to close for want of a valid request.
    clase_ = &*clase;
    lista_ = &*lista;
    setWindowTitle(peticion.titulo.isEmpty() ? QString(clase_->titulo) : peticion.titulo);
    boton("cmd_nueva")->setEnabled(app.puede(Derecho::Agregar));
    boton("cmd_editar")->setEnabled(app.puede(Derecho::Editar));
    boton("cmd_borrar")->setEnabled(app.puede(Derecho::Borrar));
    // Long commission titles may need the whole screen.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(500, 390);
    cargar();
    // cargar makes the root current, which clears registro_ through pulsarNodo, so the requested
    // code has to be put back after it. Editar and Ver can then open that record before any node
    // is picked. The picker starts with nothing chosen.
    registro_ = peticion_.seleccion ? QString() : peticion_.codigo.value_or(QString());
    // The keyboard starts on the tree, in the picker too, where the buttons that fold it stand above it.
    arbol_->setFocus();
}

QPushButton* ArbolRegistros::boton(const QString& nombre) const
{
    return findChild<QPushButton*>(nombre);
}

// Reads the records once and groups them by commission, then hangs each group from its
// commission's node, which avoids a query per commission. Records whose commission does not pass
// the filter get no node.
void ArbolRegistros::cargar()
{
    arbol_->clear();
    auto* raiz = new QTreeWidgetItem(arbol_, {"Archivo de Encargos"});
    raiz->setIcon(0, QIcon::fromTheme("folder-documents"));
    const QString codigo = lista_->codigo;
    const QString texto = lista_->texto;
    const View* vista = app.db.schema().view(QString(lista_->vista));
    std::map<QString, std::vector<Record>> porEncargo;
    // If the schema lacks the view, the tree still shows the commissions, without records.
    for (const Record& fila : vista ? app.db.select(*vista) : Records{}) {
        // The document type is a prefix of the concept and applies to DOCUMENTO alone: with "INF",
        // a concept "INFORME" stays and "CARTA" is left out.
        if (!peticion_.tipoDocumento.isEmpty() && peticion_.opcion == "DOCUMENTO" &&
            !fila.value(u"concepto").toText().trimmed().startsWith(peticion_.tipoDocumento))
            continue;
        porEncargo[fila.value(u"cod_expte").toText()].push_back(fila);
    }
    // Codes are compared as text, so "10" comes before "9"; records with equal codes keep the
    // order of the view.
    for (auto& [encargo, filas] : porEncargo)
        std::ranges::stable_sort(filas, {}, [&](const Record& fila) { return fila.value(codigo).toText(); });

    const Records encargos = app.db.select(
        QString("SELECT codigo, titulo FROM encargos WHERE %1 ORDER BY codigo, _id").arg(clase_->filtro));
    for (const Record& encargo : encargos) {
        const QString clave = encargo.value(u"codigo").toText();
        auto* nodo =
            new QTreeWidgetItem(raiz, {"[" + clave + "]  " + encargo.value(u"titulo").toText().trimmed()});
        nodo->setIcon(0, QIcon::fromTheme("folder"));
        nodo->setData(0, encargoDelNodo, clave);
        // For a commission without records the lookup adds an empty group, so its node simply has
        // no children.
        for (const Record& fila : porEncargo[clave]) {
            const QString propio = fila.value(codigo).toText();
            auto* hoja =
                new QTreeWidgetItem(nodo, {"[" + propio + "]  " + fila.value(texto).toText().trimmed()});
            hoja->setIcon(0, QIcon::fromTheme("text-x-generic"));
            hoja->setData(0, esRegistro, true);
            hoja->setData(0, codigoDelNodo, propio);
            hoja->setData(0, encargoDelNodo, clave);
            if (fila.columns().find(u"tipo") >= 0)
                hoja->setData(0, tipoDelNodo, fila.value(u"tipo").toText().left(1));
        }
    }
    raiz->setExpanded(true);
    // Fires currentItemChanged, so after each load no record is chosen until the caller picks one.
    arbol_->setCurrentItem(raiz);
}

QTreeWidgetItem* ArbolRegistros::nodoDe(const QString& codigo) const
{
    // The closing bracket makes the match exact: "[12]" does not find "[123]". The search covers
    // commissions and records alike and takes the first hit.
    const auto encontrados = arbol_->findItems("[" + codigo + "]", Qt::MatchStartsWith | Qt::MatchRecursive);
    return encontrados.isEmpty() ? nullptr : encontrados.front();
}

// A commission and a record may have the same code and so the same start of text. The stored mark
// and code tell them apart, and only a record is returned.
QTreeWidgetItem* ArbolRegistros::nodoDelRegistro(const QString& codigo) const
{
    for (QTreeWidgetItem* nodo :
         arbol_->findItems("[" + codigo + "]", Qt::MatchStartsWith | Qt::MatchRecursive))
        if (nodo->data(0, esRegistro).toBool() && nodo->data(0, codigoDelNodo).toString() == codigo)
            return nodo;
    return nullptr;
}

// Also receives null, when the tree is cleared. Anything but a record empties registro_, and
// tipoHoja_ is "A" except for a presentation sheet, which brings the type stored in its node.
void ArbolRegistros::pulsarNodo(QTreeWidgetItem* nodo)
{
    if (nodo && nodo->data(0, esRegistro).toBool()) {
        registro_ = nodo->data(0, codigoDelNodo).toString();
        tipoHoja_ = peticion_.opcion == "HOJA_PRESENTACION" ? nodo->data(0, tipoDelNodo).toString() : "A";
    } else {
        registro_.clear();
        tipoHoja_ = "A";
    }
}

QString ArbolRegistros::encargoDe(QTreeWidgetItem* nodo) const
{
    return nodo ? nodo->data(0, encargoDelNodo).toString() : QString();
}

// True means that nothing is chosen and the user has been told, so the caller must stop.
bool ArbolRegistros::avisarSinRegistro()
{
    if (!registro_.isEmpty())
        return false;
    app.dialogos.aviso("Seleccione un Documento o Informe");
    return true;
}

void ArbolRegistros::nuevo()
{
    if (!clase_ || !boton("cmd_nueva")->isEnabled())
        return;
    QTreeWidgetItem* nodo = arbol_->currentItem();
    // Only the root has no parent. From a commission or from any of its records, the new record
    // goes to that commission.
    if (!nodo || !nodo->parent()) {
        app.dialogos.aviso(arbol_->topLevelItem(0)->childCount() > 0
                               ? "Seleccione un Encargo antes de agregar un nuevo registro"
                               : "No existen Encargos para poder agregar un nuevo registro");
        return;
    }
    const QString encargo = encargoDe(nodo);
    if (encargo.isEmpty()) {
        app.dialogos.error("Ha ocurrido un error y no es posible agregar un nuevo registro");
        return;
    }
    QString codigo;
    apartarseMientras([&] {
        codigo = app.registro.abrir(app, Ficha{clase_->ficha}, {Accion::Nuevo, {}, encargo});
    });
    // An empty code leaves the tree as it was. Otherwise it is reloaded and the new record made
    // current; if the view or the type filter leaves that record out, the root stays current.
    if (!codigo.isEmpty()) {
        cargar();
        if (QTreeWidgetItem* nuevo = nodoDelRegistro(codigo)) {
            arbol_->setCurrentItem(nuevo);
            pulsarNodo(nuevo);
        }
    }
    arbol_->setFocus();
}

void ArbolRegistros::abrirFicha(Accion accion)
{
    apartarseMientras([&] {
        (void)app.registro.abrir(app, Ficha{clase_->ficha},
                                 {accion, registro_, encargoDe(arbol_->currentItem())});
    });
    arbol_->setFocus();
}

void ArbolRegistros::editar()
{
    // The warning comes last in the condition, so a disabled button does not produce it.
    if (clase_ && boton("cmd_editar")->isEnabled() && !avisarSinRegistro())
        abrirFicha(Accion::Editar);
}

void ArbolRegistros::ver()
{
    if (clase_ && !avisarSinRegistro())
        abrirFicha(Accion::Ver);
}

void ArbolRegistros::eliminar()
{
    if (!clase_ || !boton("cmd_borrar")->isEnabled() || avisarSinRegistro())
        return;
    // Read before cargar, which destroys the node it comes from.
    const QString encargo = encargoDe(arbol_->currentItem());
    (void)app.registro.abrir(app, Ficha{clase_->ficha}, {Accion::Borrar, registro_, encargo});
    cargar();
    QTreeWidgetItem* raiz = arbol_->topLevelItem(0);
    // Returns to the commission worked on and opens it if it still has records; if the last one is
    // gone, the root stays current. Either way no record is chosen, so deleting another needs a
    // new selection.
    for (int i = 0; i < raiz->childCount(); ++i)
        if (QTreeWidgetItem* nodo = raiz->child(i); encargoDe(nodo) == encargo && nodo->childCount() > 0) {
            arbol_->setCurrentItem(nodo);
            nodo->setExpanded(true);
        }
    pulsarNodo(arbol_->currentItem());
    arbol_->setFocus();
}

void ArbolRegistros::expandirTodo()
{
    arbol_->expandAll();
    // Every record open makes a long tree: the browser goes up to the main window's top and takes nearly
    // all its height.
    QWidget* ventana = window();
    // Takes the first visible main window other than this one; with none, the size and position
    // stay as they are.
    for (QWidget* principal : QApplication::topLevelWidgets())
        if (principal != ventana && qobject_cast<QMainWindow*>(principal) && principal->isVisible()) {
            const QRect area = principal->geometry();
            const int marco = ventana->frameGeometry().height() - ventana->height();
            ventana->move(ventana->x(), area.top());
            // The height set leaves out the window's own frame, so that is subtracted along with a
            // margin of 8: a main window 800 high and a frame of 38 give 754. The minimum height
            // wins if it is larger.
            ventana->resize(ventana->width(), std::max(ventana->minimumHeight(), area.height() - marco - 8));
            return;
        }
}

void ArbolRegistros::aceptar()
{
    // Only a record node chooses anything; a commission's node hands back no record of another kind.
    setResultado(pantallas::ElegidoEnArbol{registro_, tipoHoja_});
    terminar();
}

} // namespace tavorix
