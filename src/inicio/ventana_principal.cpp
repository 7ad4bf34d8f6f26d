#include "inicio/ventana_principal.h"

#include "clases/ayuda.h"
#include "clases/colocacion.h"
#include "clases/foco.h"
#include "clases/formulario.h"
#include "clases/icono_diferido.h"
#include "clases/pantallas/shell.h"
#include "clases/registro.h"
#include "varios/barra.h"
#include "varios/contextual.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScopeGuard>
#include <QShortcut>
#include <QStatusBar>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavorix {
namespace {

QString sinMarcas(QString texto)
{
    return texto.remove('&').section('\t', 0, 0);
}

// The access keys of the buttons the user sees on the screen. A menu key equal to one of them would make
// both ambiguous, and an ambiguous key does nothing at all.
QList<QKeySequence> teclasDeBotones(const QWidget* pantalla)
{
    QList<QKeySequence> teclas;
    if (!pantalla)
        return teclas;
    for (const QAbstractButton* boton : pantalla->findChildren<QAbstractButton*>())
        if (boton->isVisibleTo(pantalla) && boton->isEnabled())
            if (const QKeySequence tecla = QKeySequence::mnemonic(boton->text()); !tecla.isEmpty())
                teclas.push_back(tecla);
    return teclas;
}

/// Keeps a frame beneath the others in the desk, as a window that stays at the bottom is kept on the screen:
/// whatever brings it forward, being opened, activated or clicked, it goes back under them.
class AlFondo : public QObject {
public:
    explicit AlFondo(QMdiSubWindow& marco) : QObject(&marco) { marco.installEventFilter(this); }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::ZOrderChange && !bajando_) {
            bajando_ = true;
            static_cast<QWidget*>(objeto)->lower();
            bajando_ = false;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    bool bajando_ = false;
};

} // namespace

VentanaPrincipal::VentanaPrincipal(Contexto& app) : app_(app), escritorio_(new QMdiArea)
{
    setObjectName("tavorix_menu");
    teclasDeBotonComoClics();
    // Asked for a picture file that is not there, every picture reader would be loaded to say so.
    if (const QString icono = app.carpetas.ruta("BMPS/tavorix.png"); QFileInfo::exists(icono))
        setWindowIcon(QIcon(icono));
    setMinimumSize(64, 48);
    setCentralWidget(escritorio_);
    statusBar();
    menu_ = menuPrincipal(app);
    crearMenu();
    barra_ = new BarraHerramientas(app, *this);
    addToolBar(Qt::TopToolBarArea, barra_);
    // The toolbar has no close box and stays until the program ends, so the window offers no menu to hide it.
    setContextMenuPolicy(Qt::NoContextMenu);
    ponerTitulo();
    aplicarAjustes();
    app.principal = this;
    app.alojar = [this](Formulario& formulario) { alojar(formulario); };
    app.alCambiarPantallas = [this] { actualizarLuego(); };
    app.alCambiar = [this] { aplicarAjustes(); };
    app.mostrarFondo = [this](const QString& tapiz, int fondo) { ponerFondo(tapiz, fondo); };
    connect(escritorio_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* ventana) {
        actualizarLuego();
        // The screen the user comes back to, from another one here or from another window, is told so.
        if (auto* pantalla = ventana ? qobject_cast<Formulario*>(ventana->widget()) : nullptr)
            pantalla->activada();
    });
    escritorio_->viewport()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &VentanaPrincipal::actualizarLuego);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [this] { verAyuda(app_, activa() ? activa()->ayuda() : QString()); });
    actualizar();
}

VentanaPrincipal::~VentanaPrincipal()
{
    // The focus moves while the window goes; nothing may follow it into a half-destroyed menu.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(escritorio_, nullptr, this, nullptr);
    acciones_.clear();
    pads_.clear();
    submenus_.clear();
    barra_ = nullptr;
    app_.alojar = {};
    app_.principal = nullptr;
    app_.alCambiarPantallas = [] {};
    app_.alCambiar = [] {};
    app_.mostrarFondo = [](const QString&, int) {};
}

void VentanaPrincipal::crearMenu()
{
    std::map<QStringList, QMenu*> menus;
    const auto menuDe = [&](const QStringList& ruta) {
        QMenu* padre = nullptr;
        for (qsizetype i = 0; i < ruta.size(); ++i) {
            QMenu*& menu = menus[ruta.first(i + 1)];
            if (!menu) {
                menu = padre ? padre->addMenu(ruta[i]) : menuBar()->addMenu(ruta[i]);
                menu->setObjectName(sinMarcas(ruta[i]));
                // Entries follow the open screens each time a menu is shown.
                connect(menu, &QMenu::aboutToShow, this, &VentanaPrincipal::actualizar);
                if (!padre)
                    pads_.emplace_back(menu, ruta[i]);
            }
            padre = menu;
        }
        return padre;
    };
    // The pads in their order; a submenu stands among the entries where its first entry comes.
    for (const Menu& m : tavorix::menus())
        if (const QStringList ruta = partesDeRuta(m.ruta); ruta.size() == 1)
            menuDe(ruta);
    for (const Opcion& opcion : menu_) {
        QStringList ruta = partesDeRuta(opcion.ruta);
        const QString texto = ruta.takeLast();
        QMenu* menu = menuDe(ruta);
        if (texto == "-") {
            menu->addSeparator();
            continue;
        }
        // What follows a tab is what the menu shows beside the entry in place of its key's name.
        const QString etiqueta = opcion.etiqueta.value_or(opcion.atajo.toString(QKeySequence::PortableText));
        QAction* accion =
            menu->addAction(iconoDiferido(opcion.icono),
                            etiqueta.isEmpty() && opcion.atajo.isEmpty() ? texto : texto + '\t' + etiqueta);
        accion->setObjectName(sinMarcas(texto));
        accion->setShortcut(opcion.atajo);
        accion->setStatusTip(opcion.mensaje);
        connect(accion, &QAction::triggered, this, [this, &opcion] {
            // A key reaches an entry even while its menu is closed: it is checked again here.
            if (!habilitada(opcion, app_, *this))
                return;
            if (Formulario* pantalla = activa())
                pantalla->completarEdicion();
            opcion.abrir(app_, *this);
        });
        acciones_.emplace_back(accion, &opcion);
    }
    for (const Menu& m : tavorix::menus()) {
        QMenu* menu = menuDe(partesDeRuta(m.ruta));
        menu->menuAction()->setStatusTip(m.mensaje);
        if (!m.icono.isEmpty())
            menu->setIcon(iconoDiferido(m.icono));
        if (!m.pantalla.empty())
            submenus_.emplace_back(menu, m.pantalla);
    }
}

QAction* VentanaPrincipal::accion(const QString& ruta) const
{
    for (const auto& [accion, opcion] : acciones_)
        if (sinMarcas(opcion->ruta) == sinMarcas(ruta))
            return accion;
    return nullptr;
}

void VentanaPrincipal::actualizar()
{
    // Each entry asks which screens are open: they are listed once for all of them.
    abiertas_ = pantallas();
    const auto olvidar = qScopeGuard([this] { abiertas_.reset(); });
    // The screen in front keeps its buttons' keys; the menu entry that shares one waits until it is gone.
    const QList<QKeySequence> propias = teclasDeBotones(escritorio_->currentSubWindow());
    // So does a pad of the menu bar: Alt+E presses the card's "Aceptar" and not the Edición pad.
    for (const auto& [pad, texto] : pads_) {
        const QString titulo =
            propias.contains(QKeySequence::mnemonic(texto)) ? QString(texto).remove('&') : texto;
        if (pad->title() != titulo)
            pad->setTitle(titulo);
    }
    for (const auto& [menu, pantalla] : submenus_)
        menu->menuAction()->setEnabled(!abierta(pantalla));
    for (const auto& [accion, opcion] : acciones_) {
        accion->setEnabled(habilitada(*opcion, app_, *this));
        const QKeySequence atajo = propias.contains(opcion->atajo) ? QKeySequence() : opcion->atajo;
        if (accion->shortcut() != atajo)
            accion->setShortcut(atajo);
    }
    if (barra_)
        barra_->actualizar();
}

void VentanaPrincipal::actualizarLuego()
{
    // The focus moves while a dialog or a screen is being destroyed, its children half gone: the buttons the
    // menu gives way to are read once that is over, from the windows that are left. Many asks in one event
    // are one update.
    if (std::exchange(actualizacionPedida_, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            actualizacionPedida_ = false;
            actualizar();
        },
        Qt::QueuedConnection);
}

std::vector<Formulario*> VentanaPrincipal::pantallas() const
{
    if (abiertas_)
        return *abiertas_;
    std::vector<Formulario*> abiertas;
    for (QMdiSubWindow* ventana : escritorio_->subWindowList())
        if (auto* formulario = qobject_cast<Formulario*>(ventana->widget()))
            abiertas.push_back(formulario);
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (auto* formulario = qobject_cast<Formulario*>(ventana); formulario && formulario->isVisible())
            abiertas.push_back(formulario);
    return abiertas;
}

Formulario* VentanaPrincipal::activa() const
{
    if (auto* modal = qobject_cast<Formulario*>(QApplication::activeModalWidget()))
        return modal;
    // The current one, also while the menu or the toolbar has taken the activation for a moment.
    QMdiSubWindow* ventana = escritorio_->currentSubWindow();
    return ventana && ventana->isVisible() ? qobject_cast<Formulario*>(ventana->widget()) : nullptr;
}

bool VentanaPrincipal::abierta(std::string_view pantalla) const
{
    const QString nombre = QString::fromUtf8(pantalla.data(), qsizetype(pantalla.size()));
    for (Formulario* formulario : pantallas())
        if (formulario->property("pantalla").toString() == nombre)
            return true;
    return false;
}

bool VentanaPrincipal::conTitulo(const QString& principio) const
{
    for (Formulario* formulario : pantallas())
        if (formulario->windowTitle().startsWith(principio))
            return true;
    return false;
}

void VentanaPrincipal::enPantalla(Comando comando)
{
    Formulario* pantalla = activa();
    // A screen that holds a document takes the three, each doing nothing where it has nothing to do; any
    // other screen is told it holds none.
    const bool puede =
        pantalla && (pantalla->conDocumento() || (comando == Comando::Guardar && pantalla->puedeGuardar()) ||
                     (comando == Comando::Imprimir && pantalla->puedeImprimir()));
    if (!puede) {
        app_.dialogos.aviso("No hay documento activo para para imprimir", "Vista preliminar-Imprimir");
        return;
    }
    switch (comando) {
    case Comando::Cerrar: pantalla->cerrarGuardando(); break;
    case Comando::Guardar:
        if (pantalla->puedeGuardar())
            pantalla->guardar();
        break;
    case Comando::Imprimir:
        if (pantalla->puedeImprimir())
            pantalla->imprimir();
        break;
    }
}

void VentanaPrincipal::editar(Edicion edicion)
{
    static const char* ordenes[] = {"undo", "redo", "cut", "copy", "paste", "del", "selectAll"};
    ordenDeEdicion(QApplication::focusWidget(), ordenes[int(edicion)]);
}

void VentanaPrincipal::ventanas(Ventanas orden)
{
    switch (orden) {
    case Ventanas::Organizar: organizar(); break;
    case Ventanas::Ocultar:
        if (QMdiSubWindow* ventana = escritorio_->activeSubWindow())
            ventana->hide();
        break;
    case Ventanas::OcultarTodo:
        for (QMdiSubWindow* ventana : escritorio_->subWindowList())
            ventana->hide();
        break;
    case Ventanas::MostrarTodo:
        for (QMdiSubWindow* ventana : escritorio_->subWindowList())
            ventana->show();
        break;
    case Ventanas::Recorrer: escritorio_->activateNextSubWindow(); break;
    }
}

void VentanaPrincipal::alFrenteLaSiguiente()
{
    // Only while the user works in this window: another window of his keeps the keys.
    if (!isActiveWindow())
        return;
    if (QMdiSubWindow* delante = escritorio_->currentSubWindow(); delante && delante->isVisible())
        return;
    // The menu's entries and the toolbar act on the screen in front, which must be one the user sees: the last
    // one shown that was in front.
    const QList<QMdiSubWindow*> orden = escritorio_->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto ventana = orden.rbegin(); ventana != orden.rend(); ++ventana)
        if ((*ventana)->isVisible()) {
            escritorio_->setActiveSubWindow(*ventana);
            return;
        }
}

void VentanaPrincipal::salir()
{
    if (!confirmarSalida(app_))
        return;
    // Each screen with unsaved work asks its own question; one that stays open keeps the program open.
    if (!cerrarTodo(true))
        return;
    saliendo_ = true;
    close();
}

bool VentanaPrincipal::eventFilter(QObject* objeto, QEvent* evento)
{
    // A screen opened while the window was still taking its size was placed in the room there was then: it
    // is placed again. Every other one stays where it is, moved back inside when the room shrinks.
    if (objeto == escritorio_->viewport() && evento->type() == QEvent::Resize)
        for (QMdiSubWindow* ventana : escritorio_->subWindowList())
            if (!ventana->isMaximized() && !ventana->isMinimized())
                colocar(*ventana, ventana->property("recortada").toBool());
    // A screen hidden or closed in front hands the front to the next one shown, once the desk has let it go.
    if (evento->type() == QEvent::Hide && qobject_cast<QMdiSubWindow*>(objeto))
        QMetaObject::invokeMethod(
            this, [this] { alFrenteLaSiguiente(); }, Qt::QueuedConnection);
    return QMainWindow::eventFilter(objeto, evento);
}

void VentanaPrincipal::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Coming back to the program from another window is coming back to the screen in front.
    if (event->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow()) {
        trasDialogo_ = esDialogoDeApoyo(QApplication::activeWindow());
        trasPantalla_ = esPantallaModal(QApplication::activeWindow());
    } else if (!std::exchange(trasDialogo_, false)) {
        const bool trasPantalla = std::exchange(trasPantalla_, false);
        if (QMdiSubWindow* ventana = escritorio_->activeSubWindow())
            if (auto* pantalla = qobject_cast<Formulario*>(ventana->widget()))
                pantalla->activada(trasPantalla);
    }
}

void VentanaPrincipal::colocar(QMdiSubWindow& ventana, bool deNuevo)
{
    const QSize sitio = escritorio_->viewport()->size();
    QWidget* pantalla = ventana.widget();
    if (sitio.isEmpty() || !pantalla)
        return;
    const QVariant dado = ventana.property("tamanoPedido");
    MedidasVentana medidas = medidasDe(*pantalla, dado.isValid() ? std::optional(dado.toSize()) : std::nullopt,
                                       ventana.size() - pantalla->size());
    std::optional<QPoint> donde;
    if (!deNuevo) {
        medidas.pedido = ventana.size();
        donde = ventana.pos();
    } else if (auto* formulario = qobject_cast<Formulario*>(pantalla); formulario && formulario->enEsquina())
        donde = QPoint();
    const QRect lugar = colocacion(medidas, QRect(QPoint(), sitio), donde);
    const QSize pedido = medidas.pedido.expandedTo(medidas.minimo);
    ventana.setProperty("recortada", lugar.width() < pedido.width() || lugar.height() < pedido.height());
    ventana.setGeometry(lugar);
}

void VentanaPrincipal::organizar()
{
    // The desk's own tiling widens the whole main window, past the screen, to give a screen that cannot shrink
    // to its tile the room it needs. Here the tiles share the room there is: each screen takes its tile, or the
    // least it needs where that is more, and stays inside the room, over its neighbour if it must.
    QList<QMdiSubWindow*> mostradas;
    for (QMdiSubWindow* ventana : escritorio_->subWindowList())
        if (ventana->isVisible() && !ventana->isMinimized())
            mostradas << ventana;
    if (mostradas.isEmpty())
        return;
    const int columnas = int(std::ceil(std::sqrt(double(mostradas.size()))));
    const int filas = int((mostradas.size() + columnas - 1) / columnas);
    const QSize sala = escritorio_->viewport()->size();
    const QSize mosaico(sala.width() / columnas, sala.height() / filas);
    for (int i = 0; i < mostradas.size(); ++i) {
        QMdiSubWindow& ventana = *mostradas[i];
        if (ventana.isMaximized())
            ventana.showNormal();
        const QSize tamano =
            mosaico.expandedTo(ventana.minimumSizeHint()).expandedTo(ventana.minimumSize()).boundedTo(sala);
        const QPoint esquina(std::min(i % columnas * mosaico.width(), sala.width() - tamano.width()),
                             std::min(i / columnas * mosaico.height(), sala.height() - tamano.height()));
        ventana.setGeometry(QRect(esquina, tamano));
    }
}

void VentanaPrincipal::alojar(Formulario& formulario)
{
    // The size a screen gave itself is read before the frame lays it out.
    const bool dado = formulario.testAttribute(Qt::WA_Resized);
    const QSize tamano = formulario.size();
    // A screen that lays down its title bar (it customises it, or asks for a minimise or maximise button, which
    // a dialog has not by itself) gets those buttons in its frame, as a window of its own would; the others get
    // the frame's usual ones. Whether it stays above or below the others goes with it either way. The screen
    // stops being a window of its own as it goes in, so this is read first.
    const Qt::WindowFlags propias = formulario.windowFlags();
    Qt::WindowFlags marco =
        Qt::SubWindow | (propias & (Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint));
    if (propias.testAnyFlags(Qt::CustomizeWindowHint | Qt::WindowMinMaxButtonsHint))
        marco |=
            Qt::CustomizeWindowHint | Qt::WindowTitleHint |
            (propias & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    QMdiSubWindow* ventana = escritorio_->addSubWindow(&formulario, marco);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->installEventFilter(this);
    // The desk keeps a frame above the others by itself, but not beneath them.
    if (propias.testFlag(Qt::WindowStaysOnBottomHint))
        new AlFondo(*ventana);
    ventana->setWindowIcon(formulario.windowIcon());
    if (dado)
        ventana->setProperty("tamanoPedido", tamano);
    connect(&formulario, &QDialog::finished, ventana, &QMdiSubWindow::close);
    ventana->show();
    ventana->adjustSize();
    colocar(*ventana, true);
    escritorio_->setActiveSubWindow(ventana);
    if (propias.testFlag(Qt::WindowStaysOnBottomHint))
        ventana->lower();
    actualizar();
}

void VentanaPrincipal::ponerTitulo()
{
    const QString titulo = app_.encargo.titulo.trimmed();
    setWindowTitle(app_.rotuloVentana + (titulo.isEmpty() ? QString() : '[' + titulo + ']'));
}

void VentanaPrincipal::aplicarAjustes()
{
    ponerFondo();
    if (barra_)
        barra_->aplicarAjustes();
    ponerTitulo();
}

void VentanaPrincipal::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    ponerFondo(nombreTapiz_, fondo_);
}

void VentanaPrincipal::ponerFondo()
{
    ponerFondo(app_.ajustes._tapiz, app_.ajustes._fondo);
}

void VentanaPrincipal::ponerFondo(const QString& nombre, int fondo)
{
    const QString tapiz = nombre.trimmed();
    fondo_ = fondo;
    // Read once a wallpaper, not at every resize; a file put in its place, or copied in since, is read anew.
    const QString archivo = tapiz.isEmpty() ? QString() : app_.carpetas.ruta("FONDOS/" + tapiz);
    const QFileInfo datos(archivo);
    const auto sello =
        datos.isFile() ? std::pair{datos.lastModified(), datos.size()} : std::pair{QDateTime(), -1LL};
    if (tapiz != nombreTapiz_ || sello != selloTapiz_) {
        nombreTapiz_ = tapiz;
        selloTapiz_ = sello;
        tapiz_ = datos.isFile() ? QImage(archivo) : QImage();
    }
    if (tapiz_.isNull()) {
        escritorio_->setBackground(QColor(QRgb(fondo_)));
        return;
    }
    // Stretched over the whole window, without keeping its proportions.
    const QSize tamano = escritorio_->size().isEmpty() ? QSize(1366, 768) : escritorio_->size();
    escritorio_->setBackground(
        QPixmap::fromImage(tapiz_.scaled(tamano, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

bool VentanaPrincipal::cerrarTodo(bool preguntar)
{
    for (QMdiSubWindow* ventana : escritorio_->subWindowList()) {
        escritorio_->setActiveSubWindow(ventana);
        auto* formulario = qobject_cast<Formulario*>(ventana->widget());
        if (preguntar && formulario && !formulario->puedeCerrar())
            return false;
        if (formulario)
            formulario->terminar();
        ventana->close();
    }
    // And those that stand beside it as windows of their own, which would keep the program running.
    for (const QPointer<Formulario>& formulario : std::vector(app_.abiertas.begin(), app_.abiertas.end()))
        if (formulario && formulario->isWindow() && formulario->isVisible()) {
            if (preguntar && !formulario->puedeCerrar())
                return false;
            formulario->terminar();
        }
    return true;
}

void VentanaPrincipal::closeEvent(QCloseEvent* event)
{
    if (saliendo_) {
        event->accept();
        return;
    }
    // The command window works on everything the program holds: while it is open the main window is not
    // closed at all, and nothing is asked.
    if (abierta(pantallas::comandos.nombre)) {
        event->ignore();
        return;
    }
    // Asked by the desktop to close: refused while a screen is at work.
    if (!escritorio_->subWindowList().isEmpty()) {
        app_.dialogos.informar("La aplicación TAVORIX se encuentra activa");
        event->ignore();
        return;
    }
    if (app_.ajustes._msgexit &&
        !app_.dialogos.preguntar("Salir de la aplicación", "TAVORIX", Icono::Informacion)) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace tavorix
