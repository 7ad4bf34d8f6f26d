/*
 * Builds a few small windows and widgets, each laid out whole in its constructor, and fills a text
 * box with a file the user picks. elegirArchivoPara settles the starting folder, asks through
 * Dialogos, writes the answer into the box and then relies on archivoLibre to decide whether to
 * warn. The button from botonSeleccionar does nothing until its caller connects the click.
 */
#include "clases/dialogos_pequenos.h"

#include "prgs/dialogos.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavorix {

Acerca::Acerca(const Datos& datos, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint)
{
    setObjectName("acerca");
    setModal(true);
    setWindowTitle(datos.titulo.isEmpty() ? QString("Acerca de la aplicación") : "Acerca de " + datos.titulo);
    auto* marco = new QHBoxLayout(this);
    auto* logo = new QLabel;
    // Fits the picture inside 96 by 96 without distorting it: one of 200 by 100 becomes 96 by 48.
    // A file that cannot be loaded leaves the label empty.
    logo->setPixmap(QPixmap(datos.logo).scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    marco->addWidget(logo, 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    marco->addLayout(textos);
    auto* nombre = new QLabel(datos.nombre.trimmed());
    QFont grande = nombre->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.4);
    grande.setBold(true);
    nombre->setFont(grande);
    textos->addWidget(nombre);
    textos->addWidget(new QLabel("Versión: " + datos.version.trimmed()));
    textos->addWidget(new QLabel(datos.derechos.trimmed()));
    auto* marca = new QLabel(datos.marca);
    marca->setWordWrap(true);
    textos->addWidget(marca);
    textos->addSpacing(8);
    textos->addWidget(new QLabel("Se autoriza el uso de este producto a:"));
    textos->addWidget(new QLabel(datos.usuario));
    textos->addWidget(new QLabel(datos.organizacion));
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok);
    // The text is set by hand so that it reads in Spanish whatever translation Qt has loaded.
    botones->button(QDialogButtonBox::Ok)->setText("Aceptar");
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    textos->addWidget(botones);
}

// Unlike Acerca, it asks for no close button in its title bar and has no button of its own.
AvisoImpresion::AvisoImpresion(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("formaviso");
    setModal(true);
    setWindowTitle("Enviando a impresora");
    auto* marco = new QHBoxLayout(this);
    auto* dibujo = new QLabel;
    dibujo->setPixmap(QIcon::fromTheme("document-print").pixmap(48, 48));
    marco->addWidget(dibujo);
    marco->addWidget(new QLabel("Imprimiendo..."));
}

CajaCalcula::CajaCalcula(QWidget* parent) : QWidget(parent), texto_(new QLineEdit), boton_(new QToolButton)
{
    setObjectName("textboxcalcula");
    texto_->setObjectName("Text1");
    boton_->setIcon(QIcon::fromTheme("accessories-calculator"));
    // Both take the whole height of their place; the button keeps 18 pixels at the right, the box the rest.
    texto_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    boton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    boton_->setFixedWidth(18);
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(0);
    fila->addWidget(texto_, 1);
    fila->addWidget(boton_);
    // Giving the focus to the whole widget puts the cursor in the text box, so a screen can treat
    // both parts as one field.
    setFocusProxy(texto_);
}

Anclaje::Anclaje(QWidget* parent) : QToolButton(parent)
{
    setObjectName("anclaje");
    setCheckable(true);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    const auto pintar = [this](bool anclado) {
        // The second theme icon is the fallback for themes that lack the pin pictures.
        setIcon(QIcon::fromTheme(anclado ? "window-pin" : "window-unpin",
                                 QIcon::fromTheme(anclado ? "object-locked" : "object-unlocked")));
        setToolTip(anclado ? "Anclado en el escritorio" : "Sin anclar en el escritorio");
    };
    // toggled is emitted only when the state changes, so the initial unpinned look has to be
    // painted once by hand.
    pintar(false);
    connect(this, &QToolButton::toggled, this, pintar);
}

bool archivoLibre(const QString& ruta)
{
    // A path that names nothing, or names a folder, counts as free: there is no file there to be
    // held.
    if (!QFileInfo(ruta).isFile())
        return true;
    QFile archivo(ruta);
    // ReadWrite opens the file without emptying it, whereas WriteOnly alone would truncate it just
    // by testing. The QFile closes it again on return.
    return archivo.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

QToolButton* botonSeleccionar()
{
    auto* boton = new QToolButton;
    boton->setObjectName("cmdArchivo");
    boton->setIcon(QIcon::fromTheme("folder-open"));
    boton->setCursor(Qt::PointingHandCursor);
    boton->setStatusTip("Seleccionar destino");
    boton->setToolTip("Selecionar destino");
    boton->setAccessibleName("Seleccionar destino");
    return boton;
}

void elegirArchivoPara(QLineEdit& destino, Dialogos& dialogos, const EleccionDeArchivo& eleccion)
{
    // Without a folder, or when the user will not have the missing one made, the dialog starts at the root.
    QString carpeta = eleccion.carpeta.isEmpty() ? QDir::rootPath() : eleccion.carpeta;
    if (!QFileInfo(carpeta).isDir()) {
        if (dialogos.mostrar(
                {"No existe el directorio " + carpeta + QString(15, ' ') + "\n¿Desea crear el directorio?",
                 "Directorio inexistente", Icono::Aviso, Botones::SiNo}) == Respuesta::Si)
            QDir().mkpath(carpeta);
        else
            carpeta = QDir::rootPath();
    }
    // Patterns may come separated by commas or semicolons. "*.xls,*.csv" becomes "*.xls;*.csv"
    // and, holding two "*.", gives the filter "Archivos *.xls;*.csv (*.xls *.csv)"; the blanks
    // inside the brackets are what Qt needs between patterns.
    const QString extensiones = QString(eleccion.extensiones).replace(',', ';');
    const QString descripcion = QString("Archivo") + (extensiones.count("*.") > 1 ? "s " : " ") + extensiones;
    const QString elegido = dialogos.elegirArchivo(
        {eleccion.guardar ? PeticionDeArchivo::Clase::Guardar : PeticionDeArchivo::Clase::Abrir,
         eleccion.titulo,
         eleccion.nombre.isEmpty() ? carpeta : QDir(carpeta).filePath(eleccion.nombre),
         "Todos los archivos (*.*);;" + descripcion + " (" + QString(extensiones).replace(';', ' ') + ")",
         {},
         eleccion.extension});
    // A cancelled dialog chooses no file: the box is left empty, and the form asks for one when accepted.
    destino.setText(elegido);
    // The path is already in the box and stays there: this only warns. A new file brings no
    // warning, since archivoLibre takes a missing one as free.
    if (!elegido.trimmed().isEmpty() && !archivoLibre(elegido.trimmed()))
        dialogos.mostrar(
            {"ADVERTENCIA\n\nEl archivo " + elegido.trimmed() +
                 " está siendo utilizado por otra aplicación o por\nel sistema operativo y es posible "
                 "que no pueda sobreescribir satifactoriamente.",
             "ERROR", Icono::Pregunta});
}

} // namespace tavorix
