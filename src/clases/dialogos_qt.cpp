#include "clases/dialogos_qt.h"

#include "platform/os/sound.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace tavorix {
namespace {

QMessageBox::Icon icono(Icono icono)
{
    switch (icono) {
    case Icono::Stop: return QMessageBox::Critical;
    case Icono::Pregunta: return QMessageBox::Question;
    case Icono::Aviso: return QMessageBox::Warning;
    case Icono::Informacion: return QMessageBox::Information;
    case Icono::Ninguno: break;
    }
    return QMessageBox::NoIcon;
}

std::vector<std::pair<Respuesta, QString>> botones(Botones botones)
{
    switch (botones) {
    case Botones::Aceptar: return {{Respuesta::Aceptar, "Aceptar"}};
    case Botones::AceptarCancelar: return {{Respuesta::Aceptar, "Aceptar"}, {Respuesta::Cancelar, "Cancelar"}};
    case Botones::SiNo: return {{Respuesta::Si, "&Sí"}, {Respuesta::No, "&No"}};
    case Botones::SiNoCancelar:
        return {{Respuesta::Si, "&Sí"}, {Respuesta::No, "&No"}, {Respuesta::Cancelar, "Cancelar"}};
    case Botones::ReintentarCancelar:
        return {{Respuesta::Reintentar, "&Reintentar"}, {Respuesta::Cancelar, "Cancelar"}};
    case Botones::CancelarReintentarContinuar:
        return {{Respuesta::Cancelar, "Cancelar"},
                {Respuesta::Reintentar, "&Reintentar"},
                {Respuesta::Continuar, "C&ontinuar"}};
    }
    return {};
}

/// The window that a message or a file dialog stands over. Under a window manager the activation comes back to
/// the program's window a moment after a dialog closes: a second message shown in between still belongs to the
/// window the user works in, the modal screen he is in or else the main window, rather than standing alone,
/// where it could fall behind them and would hand the activation back to no one.
QWidget* ventanaDeTrabajo()
{
    if (QWidget* activa = QApplication::activeWindow())
        return activa;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(ventana) && ventana->isVisible())
            return ventana;
    return nullptr;
}

/// The extension of the first pattern of a filter, "htm" for "HTML (*.htm)"; none for "Todos (*.*)".
QString extensionDelFiltro(const QString& filtro)
{
    static const QRegularExpression patron(R"(\*\.(\w+))");
    return patron.match(filtro).captured(1);
}

class ProgresoQt : public Progreso {
public:
    explicit ProgresoQt(const QString& titulo) : ventana_(titulo, {}, 0, 100, ventanaDeTrabajo())
    {
        ventana_.setWindowTitle(titulo);
        ventana_.setWindowModality(Qt::ApplicationModal);
        ventana_.setMinimumDuration(300);
        ventana_.setMinimumWidth(360);
    }

    void avanzar(int porcentaje, const QString& mensaje) override
    {
        ventana_.setLabelText(mensaje);
        ventana_.setValue(porcentaje);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QProgressDialog ventana_;
};

/// Swallows Esc, for a question that Esc must not answer, and the close box, which a window manager may offer
/// whatever the window asks for and which the message box would take as its escape button.
class SinEscape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if ((evento->type() == QEvent::KeyPress || evento->type() == QEvent::ShortcutOverride) &&
            static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape)
            return true;
        if (evento->type() == QEvent::Close) {
            evento->ignore();
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }
};

} // namespace

Respuesta DialogosQt::mostrar(const Mensaje& mensaje)
{
    QMessageBox caja(icono(mensaje.icono), mensaje.titulo, mensaje.texto, QMessageBox::NoButton,
                     ventanaDeTrabajo());
    std::map<QAbstractButton*, Respuesta> respuestas;
    const auto todos = botones(mensaje.botones);
    for (const auto& [respuesta, texto] : todos) {
        const auto papel = respuesta == Respuesta::Cancelar || respuesta == Respuesta::No
                               ? QMessageBox::RejectRole
                               : QMessageBox::AcceptRole;
        QPushButton* boton = caja.addButton(texto, papel);
        respuestas[boton] = respuesta;
        if (respuesta == mensaje.porDefecto.value_or(todos.front().first))
            caja.setDefaultButton(boton);
        if (respuesta == Respuesta::Cancelar || (respuesta == Respuesta::No && todos.size() == 2))
            caja.setEscapeButton(boton);
    }
    // Esc answers "No" only where "No" is the proposed answer. Where "Sí" is, as in "¿Desea grabar los
    // cambios realizados?", a "No" would throw away the user's work: Esc and the close box do nothing there.
    const Respuesta propuesta = mensaje.porDefecto.value_or(todos.front().first);
    if (mensaje.botones == Botones::SiNo && propuesta == Respuesta::Si) {
        caja.installEventFilter(new SinEscape(&caja));
        caja.setWindowFlags((caja.windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
    }
    if (todos.size() == 1)
        caja.setEscapeButton(caja.defaultButton());
    if (mensaje.plazo.count() > 0)
        QTimer::singleShot(mensaje.plazo, &caja, [&caja] { caja.done(0); });
    caja.exec();
    const auto elegida = respuestas.find(caja.clickedButton());
    return elegida == respuestas.end() ? todos.back().first : elegida->second;
}

QStringList DialogosQt::elegirArchivos(const PeticionDeArchivo& peticion)
{
    QFileDialog dialogo(ventanaDeTrabajo(), peticion.titulo, peticion.inicial, peticion.filtro);
    switch (peticion.clase) {
    case PeticionDeArchivo::Clase::Abrir: dialogo.setFileMode(QFileDialog::ExistingFile); break;
    case PeticionDeArchivo::Clase::AbrirVarios: dialogo.setFileMode(QFileDialog::ExistingFiles); break;
    case PeticionDeArchivo::Clase::Guardar:
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setFileMode(QFileDialog::AnyFile);
        break;
    case PeticionDeArchivo::Clase::Carpeta:
        dialogo.setFileMode(QFileDialog::Directory);
        dialogo.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (!peticion.boton.isEmpty())
        dialogo.setLabelText(QFileDialog::Accept, peticion.boton);
    if (!peticion.rotulo.isEmpty())
        dialogo.setLabelText(QFileDialog::FileName, peticion.rotulo);
    if (!peticion.extension.isEmpty()) {
        dialogo.setDefaultSuffix(peticion.extension);
        // Where several formats are offered, a name typed without an extension takes the chosen one's.
        QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo,
                         [&dialogo, &peticion](const QString& f) {
                             const QString propia = extensionDelFiltro(f);
                             dialogo.setDefaultSuffix(propia.isEmpty() ? peticion.extension : propia);
                         });
    }
    if (!peticion.texto.isEmpty())
        dialogo.setLabelText(QFileDialog::LookIn, peticion.texto);
    return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles() : QStringList();
}

std::optional<int> DialogosQt::elegirColor(int rgb)
{
    const QColor color = QColorDialog::getColor(QColor::fromRgb(QRgb(rgb)), ventanaDeTrabajo());
    if (!color.isValid())
        return std::nullopt;
    return int(color.rgb() & 0xFFFFFF);
}

std::unique_ptr<Progreso> DialogosQt::progreso(const QString& titulo)
{
    return std::make_unique<ProgresoQt>(titulo);
}

void DialogosQt::nota(const QString& texto, std::chrono::milliseconds plazo)
{
    if (barraDeEstado) {
        barraDeEstado(texto, plazo);
        return;
    }
    if (texto.isEmpty())
        return;
    auto* ventana = new QLabel(texto, nullptr, Qt::ToolTip);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->setMargin(12);
    ventana->adjustSize();
    if (QWidget* activa = QApplication::activeWindow())
        ventana->move(activa->geometry().center() - ventana->rect().center());
    ventana->show();
    QTimer::singleShot(plazo, ventana, &QLabel::close);
}

void DialogosQt::sonar(const QString& archivo)
{
    (void)os::playWave(archivo);
}

} // namespace tavorix
