#include "clases/lista.h"

#include "clases/registro.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace tavorix {
namespace {

constexpr int filasQueHacenPreguntar = 25000;

} // namespace

FormLista::FormLista(Contexto& app, std::vector<Columna> columnas)
    : Formulario(app), modelo_(columnas), rejilla_(new QTableView)
{
    setResultado(QString());
    setWindowIcon(QIcon::fromTheme("view-list-details"));
    rejilla_->setObjectName("Grid1");
    rejilla_->setModel(&modelo_);
    rejilla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla_->setSelectionMode(QAbstractItemView::SingleSelection);
    rejilla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla_->setAlternatingRowColors(true);
    rejilla_->verticalHeader()->hide();
    rejilla_->verticalHeader()->setDefaultSectionSize(rejilla_->fontMetrics().height() + 6);
    rejilla_->horizontalHeader()->setStretchLastSection(true);
    rejilla_->horizontalHeader()->setSortIndicatorShown(true);
    rejilla_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    rejilla_->setToolTip("Buscar: Sitúe el cursor sobre la columna deseada y escriba un texto");
    rejilla_->setStatusTip(rejilla_->toolTip());
    rejilla_->installEventFilter(this);
    int ancho = 0;
    for (int i = 0; i < int(columnas.size()); ++i) {
        const int pixeles = rejilla_->fontMetrics().averageCharWidth() * (columnas[i].ancho + 2);
        rejilla_->setColumnWidth(i, pixeles);
        ancho += pixeles;
    }
    rejilla_->setMinimumWidth(std::min(ancho + 24, 900));
    rejilla_->setMinimumHeight(rejilla_->verticalHeader()->defaultSectionSize() * 15);

    connect(rejilla_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int columna) {
        const QHeaderView* cabecera = rejilla_->horizontalHeader();
        const Qt::SortOrder orden =
            cabecera->sortIndicatorSection() == columna && cabecera->sortIndicatorOrder() == Qt::AscendingOrder
                ? Qt::DescendingOrder
                : Qt::AscendingOrder;
        if (modelo_.rowCount() >= filasQueHacenPreguntar && !preguntarSiOrdenar())
            return;
        const int fila = filaActual();
        const Record* actual = fila >= 0 ? &modelo_.fila(fila) : nullptr;
        modelo_.sort(columna, orden);
        rejilla_->horizontalHeader()->setSortIndicator(columna, orden);
        if (actual)
            for (int i = 0; i < modelo_.rowCount(); ++i)
                if (&modelo_.fila(i) == actual)
                    irA(i);
    });
    connect(rejilla_, &QTableView::doubleClicked, this, &FormLista::aceptar);

    auto* marco = new QHBoxLayout(this);
    marco->addWidget(rejilla_, 1);
    auto* barra = new QVBoxLayout;
    marco->addLayout(barra);
    barra->addWidget(nuevoBoton("cmd_nuevo", "&Nuevo", "document-new"));
    barra->addWidget(nuevoBoton("cmd_editar", "&Editar", "document-edit"));
    barra->addWidget(nuevoBoton("cmd_salir", "Ce&rrar", "go-jump"));
    barra->addWidget(nuevoBoton("cmd_ver", "&Ver", "document-preview"));
    barra->addWidget(nuevoBoton("cmd_eliminar", "E&liminar", "edit-delete"));
    barra->addWidget(nuevoBoton("cmd_imprimir", "&Imprimir", "document-print"));
    barra->addStretch(1);
    barra->addWidget(nuevoBoton("CmdAceptar", "&Aceptar", "dialog-ok"));
    barra->addWidget(nuevoBoton("CmdCancelar", "&Cancelar", "dialog-cancel"));
    boton("cmd_nuevo")->setToolTip("Nuevo");
    boton("cmd_editar")->setToolTip("Editar");
    boton("cmd_salir")->setToolTip("Cerrar");
    boton("cmd_ver")->setToolTip("Ver");
    boton("cmd_eliminar")->setToolTip("Eliminar");
    boton("cmd_imprimir")->setToolTip("Vista previa/Imprimir");
    boton("cmd_imprimir")->hide();
    for (const char* nombre : {"cmd_nuevo", "cmd_editar", "cmd_ver", "cmd_eliminar"})
        boton(nombre)->setEnabled(false);

    connect(boton("cmd_nuevo"), &QPushButton::clicked, this, &FormLista::nuevo);
    connect(boton("cmd_editar"), &QPushButton::clicked, this, &FormLista::editar);
    connect(boton("cmd_salir"), &QPushButton::clicked, this, &FormLista::aceptar);
    connect(boton("cmd_ver"), &QPushButton::clicked, this, &FormLista::ver);
    connect(boton("cmd_eliminar"), &QPushButton::clicked, this, &FormLista::eliminar);
    connect(boton("CmdAceptar"), &QPushButton::clicked, this, &FormLista::aceptar);
    connect(boton("CmdCancelar"), &QPushButton::clicked, this, &FormLista::cancelar);
}

bool FormLista::preguntarSiOrdenar()
{
    return app.dialogos.preguntar("Esta operación puede llevar bastante tiempo", "Atención");
}

QPushButton* FormLista::nuevoBoton(const QString& nombre, const QString& texto, const QString& icono)
{
    auto* boton = new QPushButton(QIcon::fromTheme(icono), texto);
    boton->setObjectName(nombre);
    boton->setAutoDefault(false);
    return boton;
}

QPushButton* FormLista::boton(const QString& nombre) const
{
    return findChild<QPushButton*>(nombre);
}

void FormLista::consulta(std::function<Records()> leer)
{
    leer_ = std::move(leer);
    refrescar();
}

void FormLista::refrescar()
{
    const QString codigo = codigoActual();
    modelo_.asignar(leer_ ? leer_() : Records{});
    const QHeaderView* cabecera = rejilla_->horizontalHeader();
    if (cabecera->sortIndicatorSection() >= 0)
        modelo_.sort(cabecera->sortIndicatorSection(), cabecera->sortIndicatorOrder());
    busquedas_.clear();
    if (!codigo.isEmpty())
        situar(codigo);
    else
        irA(0);
}

void FormLista::ficha(Ficha pantalla)
{
    ficha_ = pantalla;
    const bool existe = app.registro.existe(pantalla.nombre);
    for (const char* nombre : {"cmd_nuevo", "cmd_editar", "cmd_ver", "cmd_eliminar"})
        boton(nombre)->setEnabled(existe);
    boton("cmd_nuevo")->setEnabled(existe && app.puede(Derecho::Agregar));
    boton("cmd_editar")->setEnabled(existe && app.puede(Derecho::Editar));
    boton("cmd_eliminar")->setEnabled(existe && app.puede(Derecho::Borrar));
}

void FormLista::modoSeleccion()
{
    for (const char* nombre :
         {"cmd_nuevo", "cmd_editar", "cmd_salir", "cmd_ver", "cmd_eliminar", "cmd_imprimir"})
        boton(nombre)->hide();
}

int FormLista::filaActual() const
{
    const QModelIndex actual = rejilla_->currentIndex();
    return actual.isValid() ? actual.row() : -1;
}

void FormLista::irA(int fila)
{
    if (modelo_.rowCount() == 0)
        return;
    fila = std::clamp(fila, 0, modelo_.rowCount() - 1);
    const int columna = std::max(rejilla_->currentIndex().column(), 0);
    rejilla_->setCurrentIndex(modelo_.index(fila, columna));
    rejilla_->scrollTo(modelo_.index(fila, columna));
}

QString FormLista::codigoActual() const
{
    const int fila = filaActual();
    if (fila < 0 || fila >= modelo_.rowCount())
        return {};
    return modelo_.fila(fila).value(u"codigo").toText();
}

bool FormLista::situar(const QString& codigo)
{
    for (int fila = 0; fila < modelo_.rowCount(); ++fila)
        if (modelo_.fila(fila).value(u"codigo").toText() == codigo) {
            irA(fila);
            return true;
        }
    irA(0);
    return false;
}

void FormLista::alMostrar()
{
    rejilla_->setFocus();
}

void FormLista::aceptar()
{
    alAceptar();
    terminar();
}

void FormLista::cancelar()
{
    setResultado(QString());
    terminar();
}

bool FormLista::puedeCerrar()
{
    setResultado(QString());
    return true;
}

void FormLista::nuevo()
{
    if (!ficha_ || !boton("cmd_nuevo")->isEnabled())
        return;
    hide();
    const QString codigo = app.registro.abrir(app, *ficha_, apertura(Accion::Nuevo, {}));
    show();
    if (!codigo.isEmpty()) {
        refrescar();
        situar(codigo);
    }
    rejilla_->setFocus();
}

void FormLista::editar()
{
    if (!ficha_ || !boton("cmd_editar")->isEnabled() || codigoActual().isEmpty())
        return;
    hide();
    const QString codigo = app.registro.abrir(app, *ficha_, apertura(Accion::Editar, codigoDeFicha()));
    show();
    refrescar();
    situar(codigo);
    rejilla_->setFocus();
}

void FormLista::ver()
{
    if (ficha_ && !codigoActual().isEmpty())
        app.registro.abrirNoModal(app, *ficha_, apertura(Accion::Ver, codigoDeFicha()));
}

void FormLista::eliminar()
{
    if (!ficha_ || !boton("cmd_eliminar")->isEnabled() || codigoActual().isEmpty())
        return;
    const QString codigo = app.registro.abrir(app, *ficha_, apertura(Accion::Borrar, codigoDeFicha()));
    refrescar();
    if (!situar(codigo))
        irA(modelo_.rowCount() - 1);
    boton("CmdAceptar")->setFocus();
}

void FormLista::buscar(int columna, const QString& empiezo)
{
    if (columna < 0 || modelo_.rowCount() == 0)
        return;
    if (modelo_.columna(columna).texto || modelo_.columna(columna).campo.isEmpty()) {
        app.dialogos.nota("No se puede realizar la búsqueda", std::chrono::seconds(1));
        return;
    }
    BusquedaEnColumna& busqueda = busquedas_[columna];
    Criterio anterior = busqueda.criterio();
    anterior.texto = empiezo;
    DialogoBusqueda dialogo(modelo_.columna(columna).titulo, anterior, this);
    dialogo.texto()->setCursorPosition(int(empiezo.size()));
    if (dialogo.exec() != QDialog::Accepted || dialogo.criterio().texto.isEmpty())
        return;
    const std::vector<int> aciertos = busqueda.buscar(modelo_, columna, dialogo.criterio());
    columnaBuscada_ = columna;
    if (aciertos.empty()) {
        app.dialogos.informar(" No se encontró : " + dialogo.criterio().texto, "Aviso");
        return;
    }
    irA(aciertos.front());
}

void FormLista::buscarSiguiente()
{
    const auto busqueda = busquedas_.find(columnaBuscada_);
    if (busqueda == busquedas_.end())
        return;
    if (const std::optional<int> siguiente = busqueda->second.siguiente(filaActual()))
        irA(*siguiente);
}

bool FormLista::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != rejilla_ || evento->type() != QEvent::KeyPress)
        return Formulario::eventFilter(objeto, evento);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    switch (tecla->key()) {
    case Qt::Key_F3: buscarSiguiente(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: aceptar(); return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: return true;
    default: break;
    }
    const QString texto = tecla->text();
    if (!texto.isEmpty() && texto.front().isPrint() &&
        !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        buscar(rejilla_->currentIndex().column(), texto);
        return true;
    }
    return Formulario::eventFilter(objeto, evento);
}

} // namespace tavorix
