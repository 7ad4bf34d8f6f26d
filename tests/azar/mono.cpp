#include "mono.h"

#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <cstdio>

namespace tavorix::test {
namespace {

class SinProgreso : public Progreso {
public:
    void avanzar(int, const QString&) override {}
};

/// What is typed: letters, digits, the Spanish ones, and the signs that numbers, dates and wildcards use.
const QString teclas = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ñÑáéíóúü€ ,.-/%_*?'\"()";

const Qt::Key especiales[] = {
    Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Escape,    Qt::Key_Tab,    Qt::Key_Backtab,  Qt::Key_Up,
    Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right,     Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
    Qt::Key_End,    Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Space,  Qt::Key_F2,       Qt::Key_F3,
    Qt::Key_F4,     Qt::Key_F5,     Qt::Key_Insert};

bool esCliqueable(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QMenuBar*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QMdiSubWindow*>(w);
}

/// Where the user's pointer lands on the control: a view or a text takes it anywhere, a tick box on its
/// mark, the others in their middle.
QWidget* dondeSePulsa(QWidget* control)
{
    if (auto* vista = qobject_cast<QAbstractScrollArea*>(control))
        return vista->viewport();
    return control;
}

/// The answer as the log of the run names it.
const char* nombre(Respuesta respuesta)
{
    switch (respuesta) {
    case Respuesta::Aceptar: return "Aceptar";
    case Respuesta::Cancelar: return "Cancelar";
    case Respuesta::Si: return "Sí";
    case Respuesta::No: return "No";
    case Respuesta::Reintentar: return "Reintentar";
    case Respuesta::Continuar: return "Continuar";
    }
    return "?";
}

} // namespace

QString describir(const QWidget* control)
{
    if (!control)
        return "nothing";
    QString texto = QString::fromLatin1(control->metaObject()->className());
    if (!control->objectName().isEmpty())
        texto += " '" + control->objectName() + "'";
    if (const auto* boton = qobject_cast<const QAbstractButton*>(control); boton && !boton->text().isEmpty())
        texto += " \"" + boton->text() + '"';
    if (control->isWindow() && !control->windowTitle().isEmpty())
        texto += " [" + control->windowTitle() + ']';
    return texto;
}

Respuesta AlAzar::mostrar(const Mensaje& mensaje)
{
    if (mensaje.icono == Icono::Stop && mensaje.titulo == "TAVORIX 2.00" && mensaje.texto.startsWith("Error "))
        erroresInternos << mensaje.texto;
    std::vector<Respuesta> posibles;
    switch (mensaje.botones) {
    case Botones::Aceptar: posibles = {Respuesta::Aceptar}; break;
    case Botones::AceptarCancelar: posibles = {Respuesta::Aceptar, Respuesta::Cancelar}; break;
    case Botones::SiNo: posibles = {Respuesta::Si, Respuesta::No}; break;
    case Botones::SiNoCancelar: posibles = {Respuesta::Si, Respuesta::No, Respuesta::Cancelar}; break;
    case Botones::ReintentarCancelar: posibles = {Respuesta::Reintentar, Respuesta::Cancelar}; break;
    case Botones::CancelarReintentarContinuar:
        posibles = {Respuesta::Cancelar, Respuesta::Reintentar, Respuesta::Continuar};
        break;
    }
    const Respuesta respuesta = posibles[std::uniform_int_distribution<size_t>(0, posibles.size() - 1)(azar_)];
    anotar("message \"" + QString(mensaje.texto).replace('\n', ' ').left(120) + "\" -> " + nombre(respuesta));
    return respuesta;
}

QStringList AlAzar::elegirArchivos(const PeticionDeArchivo& peticion)
{
    const int dado = std::uniform_int_distribution<int>(0, 9)(azar_);
    QStringList elegidos;
    if (dado < 7) {
        // Cancelled.
    } else if (peticion.clase == PeticionDeArchivo::Clase::Guardar ||
               peticion.clase == PeticionDeArchivo::Clase::Carpeta) {
        const QString nuevo =
            QDir(carpeta_).filePath(peticion.clase == PeticionDeArchivo::Clase::Carpeta
                                        ? QString("carpeta%1").arg(dado)
                                        : QString("archivo%1.%2")
                                              .arg(dado)
                                              .arg(peticion.extension.isEmpty() ? "txt" : peticion.extension));
        if (peticion.clase == PeticionDeArchivo::Clase::Carpeta)
            QDir().mkpath(nuevo);
        elegidos << nuevo;
    } else {
        const QStringList hay = QDir(carpeta_).entryList(QDir::Files);
        if (!hay.isEmpty())
            elegidos << QDir(carpeta_).filePath(
                hay[std::uniform_int_distribution<qsizetype>(0, hay.size() - 1)(azar_)]);
    }
    anotar("file dialog \"" + peticion.titulo + "\" -> " +
           (elegidos.isEmpty() ? "cancelled" : elegidos.join(", ")));
    return elegidos;
}

std::optional<int> AlAzar::elegirColor(int)
{
    if (std::uniform_int_distribution<int>(0, 1)(azar_))
        return std::nullopt;
    return std::uniform_int_distribution<int>(0, 0xFFFFFF)(azar_);
}

std::unique_ptr<Progreso> AlAzar::progreso(const QString&)
{
    return std::make_unique<SinProgreso>();
}

Mono::Mono(QMainWindow& principal, std::mt19937& azar, int pasos, QString carpeta)
    : principal_(principal), azar_(azar), pasos_(pasos), carpeta_(std::move(carpeta))
{}

void Mono::correr(std::function<bool()> parar)
{
    parar_ = std::move(parar);
    siguiente();
    bucle_.exec();
}

void Mono::siguiente()
{
    // Now and then the user stops for a moment, and what runs on a timer has its turn. A timer, not a posted
    // call, so that the step comes in whatever loop is running by then.
    const int pausa = aVeces(4) ? 1 + hasta(150) : 1;
    QTimer::singleShot(pausa, Qt::PreciseTimer, &contexto_, [this] { paso(); });
}

QWidget* Mono::encima()
{
    if (QWidget* desplegado = QApplication::activePopupWidget())
        return desplegado;
    return QApplication::activeModalWidget();
}

bool Mono::enSuTurno()
{
    // A step that comes while an earlier one is still acting runs only in a window that the earlier one opened
    // and that waits for the user: not while the earlier one only lets events through, nor in the loop of a
    // window that has just closed and whose caller has not yet gone on.
    if (enCurso_.empty())
        return true;
    QWidget* arriba = encima();
    return arriba && arriba != enCurso_.back();
}

void Mono::paso()
{
    if (!enSuTurno()) {
        QTimer::singleShot(1, Qt::PreciseTimer, &contexto_, [this] { paso(); });
        return;
    }
    if (hechos_ >= pasos_ || parar_()) {
        recoger();
        return;
    }
    ++hechos_;
    // The next step is asked for before this one acts: an action that opens a modal window waits in it, and
    // the steps go on inside.
    siguiente();
    enCurso_.emplace_back(encima());
    actuar();
    enCurso_.pop_back();
}

void Mono::recoger()
{
    if (++intentos_ > 5000) {
        std::fprintf(stdout, "The dialogs do not close\n");
        std::fflush(stdout);
        bucle_.quit();
        return;
    }
    if (!enSuTurno()) {
        QTimer::singleShot(1, Qt::PreciseTimer, &contexto_, [this] { recoger(); });
        return;
    }
    // Whatever is still open is closed, a window at a time, each in the loop that waits for it.
    QWidget* desplegado = QApplication::activePopupWidget();
    QWidget* modal = QApplication::activeModalWidget();
    if (!desplegado && !modal) {
        bucle_.quit();
        return;
    }
    // Asked for before acting, as each step is: what is done here may open a window that waits.
    QTimer::singleShot(1, Qt::PreciseTimer, &contexto_, [this] { recoger(); });
    if (desplegado) {
        anotar("closes the menu", desplegado);
        desplegado->close();
    } else if (aVeces(30)) {
        anotar("closes", modal);
        if (auto* dialogo = qobject_cast<QDialog*>(modal))
            dialogo->reject();
        else
            modal->close();
    } else {
        // A window that will not go as it is, a card with a box it does not accept, is worked on a little more.
        enCurso_.emplace_back(encima());
        actuar();
        enCurso_.pop_back();
    }
}

QWidget* Mono::ventanaAlFrente()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // The user may go to any window of the program that is shown.
    std::vector<QWidget*> ventanas;
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana->isVisible() && ventana != &principal_ && !qobject_cast<QMenu*>(ventana) &&
            !ventana->inherits("QComboBoxPrivateContainer") && !ventana->inherits("QTipLabel") &&
            (ventana->windowType() == Qt::Window || ventana->windowType() == Qt::Dialog))
            ventanas.push_back(ventana);
    if (!ventanas.empty() && aVeces(15))
        return ventanas[size_t(hasta(int(ventanas.size())))];
    QWidget* activa = QApplication::activeWindow();
    if (activa && activa->isVisible() && std::ranges::find(ventanas, activa) != ventanas.end() && aVeces(70))
        return activa;
    return &principal_;
}

std::vector<QWidget*> Mono::controles(QWidget& ventana) const
{
    // In the main window, the hosted screen in front and the frames of the others: those behind are covered.
    const auto* area = &ventana == &principal_ ? principal_.findChild<QMdiArea*>() : nullptr;
    const QMdiSubWindow* enFrente = area ? area->currentSubWindow() : nullptr;
    std::vector<QWidget*> lista;
    for (QWidget* control : ventana.findChildren<QWidget*>()) {
        if (!control->isVisible() || !control->isEnabled() || control->window() != &ventana ||
            control->width() <= 0 || control->height() <= 0 || !esCliqueable(control))
            continue;
        if (area) {
            const QWidget* marco = control;
            while (marco && !qobject_cast<const QMdiSubWindow*>(marco))
                marco = marco->parentWidget();
            if (marco && marco != control && marco != enFrente)
                continue;
        }
        lista.push_back(control);
    }
    return lista;
}

void Mono::anotar(const QString& accion, const QWidget* control)
{
    QString linea = QString("step %1: %2").arg(hechos_).arg(accion);
    if (control)
        linea += ' ' + describir(control);
    std::fprintf(stdout, "%s\n", qPrintable(linea));
    std::fflush(stdout);
}

void Mono::actuar()
{
    if (!principal_.isVisible()) {
        // The user left the program: he starts it again.
        anotar("starts the program again");
        principal_.show();
    }
    if (QWidget* desplegado = QApplication::activePopupWidget()) {
        enMenu(*desplegado);
        return;
    }
    QWidget* ventana = ventanaAlFrente();
    if (auto* archivos = qobject_cast<QFileDialog*>(ventana)) {
        // Qt's own file dialog is answered as the program's are, within the practice: the user does not go
        // round the machine's folders.
        if (aVeces(50)) {
            anotar("cancels", archivos);
            archivos->reject();
        } else {
            archivos->setDirectory(carpeta_);
            archivos->selectFile(QDir(carpeta_).filePath(QString("azar%1.pdf").arg(hasta(10))));
            anotar("chooses " + archivos->selectedFiles().join(", ") + " in", archivos);
            static_cast<QDialog*>(archivos)->accept(); // as its Open or Save button does
        }
        return;
    }
    if (QApplication::activeWindow() != ventana) {
        ventana->activateWindow();
        QApplication::setActiveWindow(ventana);
    }
    enVentana(*ventana);
}

void Mono::enMenu(QWidget& desplegado)
{
    QPointer<QWidget> menu(&desplegado);
    if (auto* lista = qobject_cast<QMenu*>(&desplegado)) {
        std::vector<QAction*> entradas;
        for (QAction* accion : lista->actions())
            if (accion->isVisible() && accion->isEnabled() && !accion->isSeparator())
                entradas.push_back(accion);
        if (!entradas.empty() && !aVeces(10)) {
            QAction* accion = entradas[size_t(hasta(int(entradas.size())))];
            anotar("chooses \"" + accion->text() + "\" in", lista);
            const QPoint donde = lista->actionGeometry(accion).center();
            QTest::mouseMove(lista, donde);
            if (menu)
                QTest::mouseClick(lista, Qt::LeftButton, {}, donde);
            return;
        }
    } else if (auto* vista = desplegado.findChild<QAbstractItemView*>();
               vista && vista->isVisible() && !aVeces(20)) {
        const QRect sitio = vista->viewport()->rect();
        const QPoint donde(hasta(std::max(1, sitio.width())), hasta(std::max(1, sitio.height())));
        anotar("chooses in the drop-down list", vista);
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, donde);
        return;
    }
    anotar("Escape on", &desplegado);
    QTest::keyClick(&desplegado, Qt::Key_Escape);
}

void Mono::enVentana(QWidget& ventana)
{
    const bool modal = QApplication::activeModalWidget() != nullptr;
    const int dado = hasta(100);
    if (dado < 45) {
        const std::vector<QWidget*> lista = controles(ventana);
        if (lista.empty()) {
            anotar("nothing to click in", &ventana);
            pulsar(Qt::Key_Escape);
            return;
        }
        QWidget* control = lista[size_t(hasta(int(lista.size())))];
        QPointer<QWidget> destino(dondeSePulsa(control));
        QPoint donde = destino->rect().center();
        if (auto* barra = qobject_cast<QMenuBar*>(control)) {
            if (modal || barra->actions().isEmpty())
                return;
            QAction* pad = barra->actions()[hasta(int(barra->actions().size()))];
            if (!pad->isVisible() || !pad->isEnabled())
                return;
            donde = barra->actionGeometry(pad).center();
            anotar("opens the menu \"" + pad->text() + '"', barra);
        } else if (auto* pestanas = qobject_cast<QTabBar*>(control)) {
            if (pestanas->count() == 0)
                return;
            const int pestana = hasta(pestanas->count());
            donde = pestanas->tabRect(pestana).center();
            anotar("tab \"" + pestanas->tabText(pestana) + '"', pestanas);
        } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
            donde = QPoint(std::min(8, control->width() / 2), control->height() / 2);
            anotar("clicks", control);
        } else if (qobject_cast<QAbstractScrollArea*>(control) || qobject_cast<QAbstractSlider*>(control)) {
            donde = QPoint(hasta(std::max(1, destino->width())), hasta(std::max(1, destino->height())));
            anotar(QString("clicks at (%1, %2) of").arg(donde.x()).arg(donde.y()), control);
        } else if (qobject_cast<QMdiSubWindow*>(control)) {
            donde = QPoint(control->width() / 2, 6);
            anotar("clicks the frame of", control);
        } else {
            anotar("clicks", control);
        }
        const bool doble = qobject_cast<QAbstractItemView*>(control) && aVeces(25);
        QTest::mousePress(destino, Qt::LeftButton, {}, donde);
        if (destino)
            QTest::mouseRelease(destino, Qt::LeftButton, {}, donde);
        if (doble && destino) {
            anotar("double-clicks", control);
            QTest::mouseDClick(destino, Qt::LeftButton, {}, donde);
        }
    } else if (dado < 65) {
        QString texto;
        for (int i = 0, n = 1 + hasta(8); i < n; ++i)
            texto += teclas[hasta(int(teclas.size()))];
        anotar("types \"" + texto + "\" into", QApplication::focusWidget());
        teclear(texto);
    } else if (dado < 85) {
        const Qt::Key tecla = especiales[hasta(int(std::size(especiales)))];
        Qt::KeyboardModifiers modificadores;
        if (aVeces(10))
            modificadores = Qt::ShiftModifier;
        anotar("presses " + QKeySequence(tecla | modificadores).toString() + " on",
               QApplication::focusWidget());
        pulsar(tecla, modificadores);
    } else if (dado < 90) {
        // A key with Alt or Ctrl: a button's access key, or a shortcut of the menu.
        std::vector<QKeySequence> atajos;
        if (!modal)
            for (QAction* accion : principal_.findChildren<QAction*>())
                if (accion->isEnabled() && !accion->shortcut().isEmpty())
                    atajos.push_back(accion->shortcut());
        QKeyCombination combinacion(Qt::AltModifier, Qt::Key(Qt::Key_A + hasta(26)));
        if (!atajos.empty() && aVeces(50))
            combinacion = atajos[size_t(hasta(int(atajos.size())))][0];
        anotar("presses " + QKeySequence(combinacion).toString() + " on", QApplication::focusWidget());
        pulsar(combinacion.key(), combinacion.keyboardModifiers());
    } else if (dado < 94) {
        const std::vector<QWidget*> lista = controles(ventana);
        if (lista.empty())
            return;
        QWidget* control = dondeSePulsa(lista[size_t(hasta(int(lista.size())))]);
        const QPoint donde(hasta(std::max(1, control->width())), hasta(std::max(1, control->height())));
        anotar("right-clicks", control);
        QContextMenuEvent evento(QContextMenuEvent::Mouse, donde, control->mapToGlobal(donde));
        QApplication::sendEvent(control, &evento);
    } else {
        // The close box of the window in front, or of the screen in front inside the main window.
        if (&ventana == &principal_) {
            auto* area = principal_.findChild<QMdiArea*>();
            if (QMdiSubWindow* enFrente = area ? area->currentSubWindow() : nullptr) {
                anotar("closes", enFrente);
                enFrente->close();
            }
            return;
        }
        anotar("closes", &ventana);
        ventana.close();
    }
    QApplication::processEvents();
}

} // namespace tavorix::test
