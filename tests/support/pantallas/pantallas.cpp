/*
 * Drives the program's screens as a user would, by sending Qt mouse and key events to their
 * widgets and then letting pending events run. The fixtures load a sample practice and open
 * screens or the main window, while the free functions type, click, choose menu entries and check
 * how widgets are laid out. A modal window blocks the call that opens it, so its answer is set on
 * a timer before the action that brings it up. Typed keys go to the window on top, which makes the
 * active window a state that many of these helpers share.
 */
#include "support/pantallas/pantallas.h"

#include "support/pantallas/al_minimo.h"

#include "inicio/pantallas.h"
#include "inicio/ventana_principal.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QSpontaneKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <vector>

namespace tavorix::test {

// guion and registro are declared before app in the class, so both are already built when app
// receives them.
ConPantallas::ConPantallas()
{
    instalar(app, carpeta.path());
    cargarMuestra(app);
    cargarFacturas(app);
    registrarPantallas(registro);
}

void ConPantallas::mostrar(Formulario* formulario)
{
    // A null screen is let through, so abrir can hand it back for the test to check.
    if (!formulario)
        return;
    formulario->show();
    formulario->activateWindow();
    QApplication::setActiveWindow(formulario);
    QApplication::processEvents();
}

// Constructor and destructor are defined here because the unique_ptr member needs VentanaPrincipal
// as a complete type to destroy it.
ConVentana::ConVentana() = default;
ConVentana::~ConVentana() = default;

QAction* ConVentana::entradaDelMenu(const QString& ruta)
{
    // Made on first use and kept for the rest of the test, so later choices act on the same main
    // window.
    if (!ventana) {
        ventana = std::make_unique<VentanaPrincipal>(app);
        ventana->show();
    }
    QApplication::setActiveWindow(ventana.get());
    ventana->actualizar();
    return ventana->accion(ruta);
}

void ConVentana::elegirDelMenu(const QString& ruta)
{
    QAction* accion = entradaDelMenu(ruta);
    // The assertion leaves only this function: the calling test goes on, with nothing triggered,
    // unless it checks for the failure.
    ASSERT_TRUE(accion) << ruta.toStdString();
    accion->trigger();
    QApplication::processEvents();
}

std::unique_ptr<FormLista> ConPantallas::abrirLista(const pantallas::PeticionDirectorio& peticion)
{
    std::unique_ptr<Formulario> formulario = abrir(pantallas::buscarC, peticion);
    // The cast is unchecked, so buscarC must be registered with a screen that is a FormLista.
    // Ownership passes from one pointer to the other, and a null stays null.
    return std::unique_ptr<FormLista>(static_cast<FormLista*>(formulario.release()));
}

void mostrarActiva(QWidget& ventana)
{
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    QApplication::processEvents();
}

void Contesta::alMostrar()
{
    // Ending waits for the event loop, so the show in progress finishes first. With the screen as
    // context, the call is dropped if the screen is destroyed before then.
    QTimer::singleShot(0, this, [this] { terminar(); });
}

namespace {

// Where a key goes: the box with the focus in the window on top. Without a window system the active window
// is not always given back when a dialog closes, so the window on top is the last one shown.
QWidget* destino()
{
    QWidget* ventana = QApplication::activeModalWidget();
    if (!ventana)
        ventana = QApplication::activeWindow();
    if (!ventana)
        for (QWidget* candidata : QApplication::topLevelWidgets())
            if (candidata->isVisible() && qobject_cast<QDialog*>(candidata))
                ventana = candidata;
    if (!ventana)
        return QApplication::focusWidget();
    // A window remembers its focus child even while it is not active; without one, the key goes to
    // the window itself.
    QWidget* foco = ventana->focusWidget();
    return foco ? foco : ventana;
}

} // namespace

void teclear(const QString& texto)
{
    // QTest::keyClicks cannot type ñ or €: each character goes as the text of its own key event.
    for (const QChar letra : texto) {
        // Key code 0 stands for no known key, so the widget has only the event's text to go by.
        QKeyEvent pulsada(QEvent::KeyPress, 0, Qt::NoModifier, letra);
        QKeyEvent soltada(QEvent::KeyRelease, 0, Qt::NoModifier, letra);
        if (QWidget* widget = destino())
            QApplication::sendEvent(widget, &pulsada);
        // The key may have opened a dialog that has closed again by now.
        if (QWidget* widget = destino())
            QApplication::sendEvent(widget, &soltada);
    }
    QApplication::processEvents();
}

void pulsar(Qt::Key tecla, Qt::KeyboardModifiers modificadores)
{
    if (QWidget* widget = destino())
        QTest::keyClick(widget, tecla, modificadores);
    QApplication::processEvents();
}

void clic(QAbstractButton* boton)
{
    // Nobody clicks a button he is not shown.
    EXPECT_TRUE(boton->isVisibleTo(boton->window()))
        << qPrintable(boton->objectName() + " \"" + boton->text() + "\"") << " is hidden";
    // A tick box or an option answers only on its mark and its text, which a wide row leaves at its left.
    const bool marca = qobject_cast<QCheckBox*>(boton) || qobject_cast<QRadioButton*>(boton);
    // Ticks are clicked 8 pixels from the left: on a row 400 wide the click lands at x = 8, where
    // the centre, 200, could be empty. A box 10 wide is clicked at its middle, x = 5.
    const QPoint donde =
        marca ? QPoint(std::min(8, boton->width() / 2), boton->height() / 2) : boton->rect().center();
    QTest::mouseClick(boton, Qt::LeftButton, {}, donde);
    QApplication::processEvents();
}

void clicCelda(QAbstractItemView* vista, int fila, int columna)
{
    const QRect celda = vista->visualRect(vista->model()->index(fila, columna));
    // visualRect answers in the viewport's coordinates, so the click goes to the viewport and not
    // to the view around it.
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, celda.center());
    QApplication::processEvents();
}

void clicNodo(QTreeWidget* arbol, QTreeWidgetItem* nodo, bool doble)
{
    // Scrolling comes first, as it opens the node's parents and moves the rectangle read on the
    // next line.
    arbol->scrollToItem(nodo);
    const QPoint centro = arbol->visualItemRect(nodo).center();
    QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, centro);
    // The single click above has already been sent, as happens before a real double click.
    if (doble)
        QTest::mouseDClick(arbol->viewport(), Qt::LeftButton, {}, centro);
    QApplication::processEvents();
}

void clicCabecera(QHeaderView* cabecera, int seccion)
{
    // The middle of the section keeps the click off its edges, where a press could start a resize.
    // A section that begins at 120 and is 80 wide is clicked at x = 160.
    const int x = cabecera->sectionViewportPosition(seccion) + cabecera->sectionSize(seccion) / 2;
    QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {}, QPoint(x, cabecera->height() / 2));
    QApplication::processEvents();
}

void aceptarLista(QWidget& lista)
{
    // The order counts: a list that shows both buttons is accepted, and a hidden button is passed
    // over.
    for (const char* nombre : {"CmdAceptar", "cmd_salir"})
        if (auto* boton = lista.findChild<QAbstractButton*>(nombre); boton && boton->isVisible()) {
            clic(boton);
            return;
        }
    ADD_FAILURE() << "the list shows neither Aceptar nor Cerrar";
}

namespace {
/// The waits set and not yet answered.
std::vector<QPointer<QTimer>>& esperas()
{
    // Guarded pointers, because an answered wait deletes its own timer and its entry here then
    // reads null.
    static std::vector<QPointer<QTimer>> pendientes;
    return pendientes;
}
} // namespace

// The timer looks every 5 ms and goes on firing inside the dialog's own event loop, while the code
// that opened the dialog is blocked. Each wait runs its action at most once, on a visible modal
// window other than the one that was active when the wait was set.
void alAbrirse(std::function<void(QWidget& ventana)> accion)
{
    if (!accion) {
        for (const QPointer<QTimer>& reloj : esperas())
            if (reloj) {
                reloj->stop();
                reloj->deleteLater();
            }
        esperas().clear();
        return;
    }
    std::erase_if(esperas(), [](const QPointer<QTimer>& reloj) { return !reloj; });
    // Held by a guard: the window the test stood in may close and another open at its very address.
    QPointer<QWidget> antes = QApplication::activeModalWidget();
    // The wait is the test's that set it: a window the test expected and that never came must not be answered
    // in a later test, by an answer that writes into variables long gone.
    const testing::TestInfo* prueba = testing::UnitTest::GetInstance()->current_test_info();
    auto* reloj = new QTimer(qApp);
    reloj->setInterval(5);
    QObject::connect(reloj, &QTimer::timeout, [reloj, antes, prueba, accion = std::move(accion)] {
        if (testing::UnitTest::GetInstance()->current_test_info() != prueba) {
            reloj->stop();
            reloj->deleteLater();
            return;
        }
        QWidget* ventana = QApplication::activeModalWidget();
        if (!ventana || ventana == antes.data() || !ventana->isVisible())
            return;
        // Stopped before the action runs, since the action may turn an event loop in which this
        // timer would fire again.
        reloj->stop();
        reloj->deleteLater();
        QApplication::setActiveWindow(ventana);
        QApplication::processEvents();
        accion(*ventana);
    });
    esperas().emplace_back(reloj);
    reloj->start();
}

QString enfocado()
{
    // Names that begin with qt_ belong to Qt's inner widgets, such as the line edit of a spin box,
    // so the search climbs on to the widget the program named.
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            return widget->objectName();
    return {};
}

bool cierraConLaCajaDelGestor(QWidget& ventana)
{
    // The window system's request, as it reaches the window; a close the window accepts then hides it.
    QCloseEvent cierre;
    // Marks the event as coming from outside the program, which is how a window tells the user's
    // request from a call to close().
    QSpontaneKeyEvent::setSpontaneous(&cierre);
    // sendEvent would clear the spontaneous mark, so the event is handed straight to notify.
    QApplication::instance()->notify(&ventana, &cierre);
    // A close event starts out accepted, so the window stays open only if it ignores the event.
    if (cierre.isAccepted())
        ventana.hide();
    return cierre.isAccepted();
}

QAction* entradaDeMenu(const QMenuBar& barra, const QStringList& ruta)
{
    QList<QAction*> acciones = barra.actions();
    QAction* hallada = nullptr;
    for (const QString& parte : ruta) {
        hallada = nullptr;
        // Access marks and the shortcut after a tab are dropped before comparing:
        // "&Copiar\tCtrl+C" matches "Copiar". Of two entries with the same text, the last one
        // wins.
        for (QAction* accion : acciones)
            if (QString(accion->text()).remove('&').section('\t', 0, 0) == parte)
                hallada = accion;
        if (!hallada)
            return nullptr;
        // An entry with no submenu leaves an empty list, so a path that goes on past it ends in
        // null.
        acciones = hallada->menu() ? hallada->menu()->actions() : QList<QAction*>();
    }
    return hallada;
}

QMenu* elegirEnMenu(QMenuBar& barra, const QStringList& ruta)
{
    // The path must hold at least one text, as first(1) requires.
    QAction* pad = entradaDeMenu(barra, ruta.first(1));
    if (!pad)
        return nullptr;
    QTest::mouseClick(&barra, Qt::LeftButton, {}, barra.actionGeometry(pad).center());
    QMenu* abierto = pad->menu();
    if (!QTest::qWaitFor([&] { return abierto->isVisible(); }, 1000))
        return nullptr;
    // Each turn looks up a longer start of the path. For {A, B, C}, i = 2 clicks B in the menu of
    // A, and i = 3 clicks C in the menu of B, once that has opened.
    for (qsizetype i = 2; i <= ruta.size(); ++i) {
        QAction* accion = entradaDeMenu(barra, ruta.first(i));
        if (!accion)
            return nullptr;
        QTest::mouseMove(abierto, abierto->actionGeometry(accion).center());
        QTest::mouseClick(abierto, Qt::LeftButton, {}, abierto->actionGeometry(accion).center());
        // An entry that opens no menu in time ends the walk, and abierto is still the menu it was
        // clicked in.
        if (!accion->menu() || !QTest::qWaitFor([&] { return accion->menu()->isVisible(); }, 300))
            break;
        abierto = accion->menu();
    }
    return abierto;
}

void cerrarMenus()
{
    // Closing a submenu can leave its parent as the active popup, so this repeats until none is
    // left.
    while (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
}

void alCaerCalendario(QAbstractButton* boton, const std::function<void(QWidget& calendario)>& accion)
{
    QTimer reloj;
    reloj.setInterval(5);
    // Capturing by reference is enough here, because the timer is destroyed when this function
    // returns.
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        QWidget* calendario = QApplication::activePopupWidget();
        if (!calendario || !calendario->isVisible() || !calendario->findChild<QCalendarWidget*>()->hasFocus())
            return;
        reloj.stop();
        accion(*calendario);
        // The close waits for the event loop, after the action has returned, and is dropped if the
        // calendar has been destroyed by then.
        QTimer::singleShot(0, calendario, &QWidget::close);
    });
    reloj.start();
    clic(boton);
    QApplication::processEvents();
}

QString cuadroEnBase64(QColor color)
{
    QImage cuadro(12, 8, QImage::Format_RGB32);
    cuadro.fill(color);
    QByteArray png;
    QBuffer salida(&png);
    salida.open(QIODevice::WriteOnly);
    cuadro.save(&salida, "PNG");
    return QString::fromLatin1(png.toBase64());
}

void alGuardarComo(const QString& destino)
{
    // The path is captured by value because the dialog opens after this function has returned.
    alAbrirse([destino](QWidget& dialogo) {
        dialogo.findChild<QLineEdit*>("destino")->setText(destino);
        clic(dialogo.findChild<QAbstractButton*>("cmdaceptar"));
    });
}

QLineEdit* cajaDeCampo(FormDatos& form, const FieldBase& campo)
{
    return qobject_cast<QLineEdit*>(form.control(campo)->widget());
}

void escribirEnCampo(FormDatos& form, const FieldBase& campo, const QString& texto)
{
    // Focus is set directly, without a click, so this also serves controls that are not line
    // boxes. The keys below then find the box through destino.
    form.control(campo)->widget()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_Delete);
    teclear(texto);
    pulsar(Qt::Key_Tab);
}

void reescribir(QLineEdit* caja, const QString& texto)
{
    QTest::mouseClick(caja, Qt::LeftButton);
    caja->selectAll();
    // Typing replaces the selection by itself; an empty text sends no key at all, so it needs
    // Delete.
    if (texto.isEmpty())
        pulsar(Qt::Key_Delete);
    else
        teclear(texto);
    pulsar(Qt::Key_Tab);
}

QString textoDeCaja(QWidget& pantalla, const char* nombre)
{
    auto* caja = pantalla.findChild<QLineEdit*>(nombre);
    return caja ? caja->text().trimmed() : QString("<%1?>").arg(nombre);
}

void clicPestana(QWidget& pantalla, int pagina, const char* marco)
{
    QTabBar* barra =
        (marco ? pantalla.findChild<QTabWidget*>(marco) : pantalla.findChild<QTabWidget*>())->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
}

namespace {

/// Whether the widget lies in a scrolled area below the window, where lying outside is scrolling.
bool desplazado(const QWidget& widget, const QWidget& ventana)
{
    // Climbs until an ancestor proves to be the viewport of its parent scroll area. The area's own
    // scroll bars lie beside the viewport, so they are not taken as scrolled.
    for (const QWidget* w = widget.parentWidget(); w && w != &ventana; w = w->parentWidget())
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
            area && area->viewport() == w)
            return true;
    return false;
}

QString nombre(const QWidget& w)
{
    return QString("%1 %2").arg(w.metaObject()->className(), w.objectName());
}

} // namespace

QStringList fueraDeSitioAlMinimo(QWidget& marco, QWidget& pantalla)
{
    marco.resize(marco.minimumSize());
    // The layouts place their widgets again while events run, so nothing is measured before this.
    QApplication::processEvents();
    // The visible widgets that the screen's layouts place, with the least size their layout gives them.
    std::vector<std::pair<QWidget*, QSize>> widgets;
    // Nested layouts are found in their own right, so an item that is itself a layout has no
    // widget and is skipped.
    for (QLayout* layout : pantalla.findChildren<QLayout*>())
        for (int i = 0; i < layout->count(); ++i)
            if (QWidget* w = layout->itemAt(i)->widget();
                w && w->isVisible() && w->window() == pantalla.window() && !desplazado(*w, pantalla))
                widgets.emplace_back(w, layout->itemAt(i)->minimumSize());
    QStringList defectos;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const auto [w, minimo] = widgets[i];
        // A widget's geometry is in its parent's coordinates, hence the comparison with the
        // parent's own rectangle.
        if (!w->parentWidget()->rect().contains(w->geometry()))
            defectos << nombre(*w) + " lies outside its parent";
        // One pixel short is tolerated: with a least width of 80, 79 passes and 78 is reported.
        if (w->width() < minimo.width() - 1 || w->height() < minimo.height() - 1)
            defectos << QString("%1 is %2x%3 of %4x%5")
                            .arg(nombre(*w))
                            .arg(w->width())
                            .arg(w->height())
                            .arg(minimo.width())
                            .arg(minimo.height());
        // Only siblings are compared, because their geometries share one coordinate system;
        // starting at i + 1 takes each pair once.
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
            const QWidget* otro = widgets[j].first;
            if (otro != w && otro->parentWidget() == w->parentWidget() &&
                w->geometry().intersects(otro->geometry()))
                defectos << nombre(*w) + " lies over " + nombre(*otro);
        }
    }
    // Widgets of the same class and object name give identical texts, which are reported once.
    defectos.removeDuplicates();
    return defectos;
}

// The pointer is held by reference, so the test can set its screen after making this object, and
// the variable must outlive it.
VentanasSueltas::VentanasSueltas(const QWidget*& pantalla) : pantalla_(pantalla)
{
    qApp->installEventFilter(this);
}

VentanasSueltas::~VentanasSueltas()
{
    qApp->removeEventFilter(this);
}

bool VentanasSueltas::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* ventana = qobject_cast<QWidget*>(objeto);
    // Popup and ToolTip both include the Window bit, which is taken out of the mask because real
    // windows carry it too. A dialog's type, 0x3, shares no bit with the remaining 0xc and is
    // noted; a pop-up's, 0x9, does and is passed over.
    if (evento->type() == QEvent::Show && ventana && ventana->isWindow() && ventana != pantalla_ &&
        !(ventana->windowFlags() & (Qt::Popup | Qt::ToolTip) & ~Qt::Window))
        vistas << QString(objeto->metaObject()->className()) + ' ' + objeto->objectName();
    // False lets the event go on to its object, as the filter only watches.
    return false;
}

Respuesta ConEnter::mostrar(const Mensaje& mensaje)
{
    vistos << mensaje.texto;
    // Set going before the box is shown, since the call at the end returns only once there is an
    // answer. The timer has no parent and deletes itself after pressing Enter.
    auto* reloj = new QTimer;
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, reloj, [reloj] {
        if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            QTest::keyClick(caja, Qt::Key_Return);
            reloj->deleteLater();
        }
    });
    reloj->start();
    return DialogosQt::mostrar(mensaje);
}

} // namespace tavorix::test
