/*
 * Builds the window in which one message is written, given attachments and sent, and carries it
 * through to sending. The constructor asks abrirCorreo for the starting message, keeps it in
 * correo_ and lays out one of two button rows depending on correo_.consulta. What is typed stays
 * in the boxes until enviar calls leer, which copies them into correo_ before enviarCorreo gets
 * it. The answer of that call decides whether the window closes or the cursor goes back to a box.
 * An event filter on the address box steps over a filled address and checks it when it is left by
 * the keyboard.
 */
#include "forms/output/form_correo.h"

#include "clases/controles/botones.h"
#include "clases/diseno.h"
#include "clases/pantallas/salida.h"
#include "clases/registro.h"
#include "platform/os/desktop.h"
#include "prgs/utiles/sistema.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavorix {

namespace {

// The button is made without a parent; it gets one when the row it is added to joins the window's
// layout. The object name matters beyond styling: eventFilter recognises the exit button by the
// name "Salir".
QPushButton* boton(const QString& nombre, const QString& icono, const QString& texto, const QString& ayuda)
{
    auto* b = new QPushButton(QIcon::fromTheme(icono), texto);
    b->setObjectName(nombre);
    b->setToolTip(ayuda);
    b->setStatusTip(ayuda);
    return b;
}

} // namespace

FormCorreo::FormCorreo(Contexto& app, const PeticionCorreo& peticion, Enviadores enviadores)
    : Formulario(app), enviadores_(std::move(enviadores))
{
    setObjectName("FormCorreo");
    setAyuda("Envio de e-mail");
    setWindowIcon(QIcon::fromTheme("mail-message-new"));
    const auto abierto = abrirCorreo(app, peticion);
    // With no message to start from, the form is marked to close as it opens and nothing below is
    // built.
    if (!abierto) {
        cerrarAlAbrir();
        return;
    }
    correo_ = *abierto;
    setWindowTitle(correo_.titulo);
    setMinimumSize(500, 300);
    // It may be made smaller and set aside, never maximised, inside the main window as well.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    destino_ = new QLineEdit(correo_.destinatario);
    destino_->setObjectName("Textdestino");
    destino_->setToolTip("Indique el destinanario del e-mail");
    destino_->setStatusTip(destino_->toolTip());
    // Lets eventFilter see the focus entering and leaving this box; the other boxes are not
    // watched.
    destino_->installEventFilter(this);
    asunto_ = new QLineEdit(correo_.asunto);
    asunto_->setObjectName("TextAsunto");
    asunto_->setToolTip("Escriba Asunto a tratar");
    asunto_->setStatusTip(asunto_->toolTip());
    mensaje_ = new QPlainTextEdit(correo_.mensaje);
    mensaje_->setObjectName("EditMensaje");
    mensaje_->setToolTip("Escriba Mensaje del e-mail");
    mensaje_->setStatusTip(mensaje_->toolTip());
    // Tab moves on to the next control instead of writing a tab character into the message.
    mensaje_->setTabChangesFocus(true);
    // In a consulta the address and the subject are fixed by the request, and only the message can
    // be typed. A disabled box takes no focus, which is why alMostrar goes straight to the message
    // in that case.
    for (QWidget* caja : {static_cast<QWidget*>(destino_), static_cast<QWidget*>(asunto_)})
        caja->setEnabled(!correo_.consulta);

    auto* enviar =
        boton("Enviar", "mail-send", "&Enviar", correo_.consulta ? "Enviar consulta" : "Enviar e-mail");
    auto* salir = boton("Salir", "application-exit", "&Salir", "Salir");
    auto* acciones = new QHBoxLayout;
    // The two modes own different widgets: errores_ exists only here, ver_ and clausula_ only in
    // the other branch. Code that serves both modes has to test these pointers first, as the
    // layout below and enviar do.
    if (correo_.consulta) {
        errores_ = new QCheckBox("Incluir archivo de errores");
        errores_->setObjectName("CheckErrores");
        errores_->setChecked(true);
        auto* verErrores = boton("cmdVerErrores", "document-preview", "Ver archivo", "Ver archivo de errores");
        // The library's help button, with the texts of this request.
        QPushButton* info = botonDescripcion("Cmdhelp1");
        info->setToolTip("Ver información adjunta");
        info->setAccessibleName("Información");
        info->setStatusTip("Ver información que se adjunta a la solicitud de asistencia técnica");
        connect(verErrores, &QPushButton::clicked, this, [this] {
            if (Status abierto = os::openWithDesktop(this->app.carpetas.ruta("Error.Txt")); !abierto)
                this->app.dialogos.aviso(abierto.error().message, "Ver archivo");
        });
        connect(info, &QPushButton::clicked, this, [this] {
            // The data are gathered at each click, so the report shows the system as it is then
            // and not as it was when the form opened.
            const auto datos =
                datosDelSistema(QCoreApplication::applicationVersion(), this->app.carpetas.inicio);
            this->app.dialogos.informar(informeSistema(datos, this->app.ajustes.numeros()),
                                        "Información del sistema");
        });
        acciones->addWidget(errores_);
        acciones->addWidget(verErrores);
        acciones->addWidget(info);
    } else {
        auto* adjuntarBoton = boton("CmdAdjuntar", "mail-attachment", "&Adjuntar", "Adjuntar archivos");
        ver_ = boton("CmdVer", "document-preview", "&Ver adjuntos", "Ver archivos adjuntos");
        // The request may already bring attachments, so the button does not simply start disabled.
        ver_->setEnabled(!correo_.adjuntos.isEmpty());
        clausula_ = new QCheckBox("Incluir texto proteccion datos");
        clausula_->setObjectName("LPDCP");
        clausula_->setChecked(true);
        connect(adjuntarBoton, &QPushButton::clicked, this, &FormCorreo::adjuntar);
        connect(ver_, &QPushButton::clicked, this, &FormCorreo::verAdjuntos);
        // Connected after setChecked(true), so the initial tick does not run this handler and the
        // message stays as abrirCorreo left it.
        connect(clausula_, &QCheckBox::toggled, this, [this](bool incluir) {
            // The box shows line feeds where the message holds CR LF.
            const QString mostrada = QString(correo_.texto_pdcp).replace("\r\n", "\n");
            const QString texto = incluir ? ponerClausula(mensaje_->toPlainText(), mostrada)
                                          : quitarClausula(mensaje_->toPlainText(), mostrada);
            // setPlainText drops the undo history and moves the cursor, so the box is rewritten
            // only when the text really changes.
            if (texto != mensaje_->toPlainText())
                mensaje_->setPlainText(texto);
        });
        acciones->addWidget(adjuntarBoton);
        acciones->addWidget(ver_);
    }
    acciones->addStretch();
    acciones->addWidget(enviar);
    acciones->addWidget(salir);
    connect(enviar, &QPushButton::clicked, this, &FormCorreo::enviar);
    connect(salir, &QPushButton::clicked, this, &Formulario::terminar);

    auto* campos = Form{Row{{"Destinatario :", destino_}}, Row{{"Asunto :", asunto_}}}.construir();
    auto* etiqueta = new QLabel("Mensaje :");
    etiqueta->setBuddy(mensaje_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(campos);
    layout->addWidget(etiqueta);
    layout->addWidget(mensaje_, 1);
    // Null in a consulta, which has no clause to add or remove.
    if (clausula_)
        layout->addWidget(clausula_);
    layout->addLayout(acciones);
    resize(640, 460);
}

// Puts the cursor where typing is due: the message in a consulta, the address while it is empty,
// otherwise the subject. The message's own cursor goes to the start, so that new text lands above
// whatever the message already holds.
void FormCorreo::alMostrar()
{
    if (correo_.consulta || destino_->text().isEmpty())
        (correo_.consulta ? static_cast<QWidget*>(mensaje_) : destino_)->setFocus();
    else
        asunto_->setFocus();
    mensaje_->moveCursor(QTextCursor::Start);
}

// Events are observed here and then passed to the base class, whose answer is returned, so the box
// still handles its own focus changes.
bool FormCorreo::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == destino_ && evento->type() == QEvent::FocusIn) {
        // An address that is already there is stepped over when the user tabs through the form.
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        if (!destino_->text().isEmpty() && (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason)) {
            destino_->end(false);
            // The focus change is still under way while this event is delivered, so the next move
            // is queued until it has finished. It keeps the user's direction: Tab goes on to the
            // following control, Backtab to the preceding one.
            QMetaObject::invokeMethod(
                this, [this, razon] { focusNextPrevChild(razon == Qt::TabFocusReason); }, Qt::QueuedConnection);
        }
    } else if (objeto == destino_ && evento->type() == QEvent::FocusOut) {
        // Leaving by the keyboard checks the address; a click elsewhere, such as on Enviar, does not. A
        // button's key but Salir's leaves it by the keyboard too, and is checked at once: an address that is
        // none keeps the user there and the button is not pressed. Salir closes the form, which checks nothing.
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        // Qt has already recorded the new focus widget when FocusOut arrives, so this is the
        // button whose key was pressed.
        const auto* boton = qobject_cast<QPushButton*>(QApplication::focusWidget());
        // The visibility and active window tests keep the check from running when the form is
        // closing or another window, such as a message dialog, takes the focus.
        if (isVisible() && isActiveWindow() && razon == Qt::ShortcutFocusReason && boton &&
            boton->objectName() != "Salir")
            destinoValido();
        else if (isVisible() && isActiveWindow() &&
                 (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason)) {
            // The address is tested at once but the notice is queued, so that the dialog and the
            // return to the box come after Tab has finished moving the focus. destinoValido then
            // reads the box again.
            correo_.destinatario = destino_->text().trimmed();
            if (!comprobarDestinatario(correo_.destinatario).isEmpty())
                QMetaObject::invokeMethod(
                    this, [this] { destinoValido(); }, Qt::QueuedConnection);
        }
    }
    return Formulario::eventFilter(objeto, evento);
}

/// The address as the user leaves it by the keyboard; false, once the user has been told and is back in the
/// box, when it is none.
bool FormCorreo::destinoValido()
{
    correo_.destinatario = destino_->text().trimmed();
    // An empty answer means the address is accepted; any other text is the message shown to the
    // user.
    const QString fallo = comprobarDestinatario(correo_.destinatario);
    if (fallo.isEmpty())
        return true;
    app.dialogos.error(fallo, "Error :");
    destino_->setFocus();
    return false;
}

// The box gives bare line feeds and the message holds CR LF, so "a\nb" becomes "a\r\nb". The text
// is taken afresh from the box each time, so sending again after a failure does not double the
// carriage returns.
void FormCorreo::leer()
{
    correo_.destinatario = destino_->text();
    correo_.asunto = asunto_->text();
    correo_.mensaje = mensaje_->toPlainText().replace('\n', "\r\n");
}

void FormCorreo::adjuntar()
{
    // Until a file is attached the dialog starts at the root of the local disk.
    const PeticionDeArchivo peticion{.clase = PeticionDeArchivo::Clase::Abrir,
                                     .titulo = "Seleccione archivo a adjuntar:",
                                     .inicial = ruta_.isEmpty() ? QDir::rootPath() : ruta_,
                                     .filtro = "Todos los archivos (*)",
                                     .rotulo = "Adjuntar :"};
    const QString archivo = app.dialogos.elegirArchivo(peticion);
    if (archivo.isEmpty())
        return;
    // Only the folder is kept, as the starting point for the next file: "/datos/plano.pdf" leaves
    // "/datos". A cancelled dialog has returned before this and changes neither the folder nor the
    // list.
    ruta_ = QFileInfo(archivo).absolutePath();
    correo_.adjuntos.append(archivo);
    ver_->setEnabled(true);
}

// Hands the list to the attachments screen and takes back the edited one. No answer leaves the
// list alone, while an empty list is an answer too: it removes them all and disables the button.
void FormCorreo::verAdjuntos()
{
    const auto editados = app.registro.abrir(app, pantallas::correoadj, {correo_.adjuntos, ruta_});
    if (editados)
        correo_.adjuntos = *editados;
    ver_->setEnabled(!correo_.adjuntos.isEmpty());
}

void FormCorreo::enviar()
{
    leer();
    // errores_ is null outside a consulta, so the error log is then never asked for. The window
    // closes only on Enviado; the other results leave it open, with the cursor in the box that
    // lacks its text where there is one.
    switch (enviarCorreo(app, correo_, errores_ && errores_->isChecked(), enviadores_)) {
    case Envio::Enviado: terminar(); break;
    case Envio::FaltaDestinatario: destino_->setFocus(); break;
    case Envio::FaltaAsunto: asunto_->setFocus(); break;
    case Envio::NoEnviado: break; // open, with everything that was typed
    }
}

} // namespace tavorix
