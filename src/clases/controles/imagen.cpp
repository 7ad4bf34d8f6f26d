/*
 * Loads pictures by file name and shows them in three places: a label for a currency, a box that
 * edits a picture field, and a dialog that enlarges it. The box holds only the name relative to
 * its folder; the picture is loaded again from that name whenever it is drawn. Choosing a file
 * checks it, writes the name and then runs alEditar, while mostrar changes the box without running
 * it. The dialog loads its picture once, keeps it at full size and derives each view from it.
 */
#include "clases/controles/imagen.h"

#include "clases/controles/botones.h"
#include "platform/os/paths.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/dialogos.h"
#include "prgs/entorno.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavorix {
namespace {

/// The pictures folder's own picture of a record without one, when the folder holds it.
QString sinFoto(const QString& carpeta)
{
    // An empty folder gives an empty path, which the callers take as having no placeholder file.
    if (carpeta.isEmpty())
        return {};
    const QString ruta = os::resolve(carpeta, "sinfoto.gif");
    return QFileInfo::exists(ruta) ? ruta : QString();
}

// Never gives a null pixmap. A blank name tries the folder's placeholder file; a name that fails
// to load skips that file and goes straight to the drawn placeholder.
QPixmap cargar(const QString& carpeta, const QString& archivo)
{
    QPixmap imagen;
    // Without a folder the name is the file's whole path.
    if (!archivo.trimmed().isEmpty())
        imagen.load(carpeta.isEmpty() ? archivo.trimmed() : os::resolve(carpeta, archivo.trimmed()));
    else if (const QString foto = sinFoto(carpeta); !foto.isEmpty())
        imagen.load(foto);
    if (!imagen.isNull())
        return imagen;
    // The placeholder of a record without a picture.
    QPixmap vacia(216, 136);
    vacia.fill(QColor(0xF4, 0xF4, 0xF4));
    QPainter pintor(&vacia);
    pintor.setOpacity(0.35);
    // The 48-pixel icon is centred across the 216 pixels, (216 - 48) / 2 = 84, and ends at y = 78,
    // above the text that starts at 86. The generic image icon stands in when the theme has no
    // camera.
    pintor.drawPixmap(84, 30,
                      QIcon::fromTheme("camera-photo", QIcon::fromTheme("image-x-generic")).pixmap(48, 48));
    pintor.setOpacity(0.6);
    pintor.drawText(QRect(0, 86, 216, 24), Qt::AlignCenter, "Sin foto");
    return vacia;
}

} // namespace

// Tries three sources in turn, each only while the pixmap is still null: the row's file, the
// picture stored in the row, and "nada.bmp". The result is null when none of them loads, so
// callers must accept that.
QPixmap imagenDeMoneda(Entorno& app, const QString& abreviado)
{
    QPixmap imagen;
    const Records filas = app.db.select(moneda, where(moneda.abreviado, abreviado.trimmed()));
    if (!filas.empty()) {
        const Record& fila = filas.front();
        // The file picked on the currency screen comes first; the small picture a row may keep from an earlier
        // version stands in only while that file cannot be shown.
        if (!fila[moneda.imagen].trimmed().isEmpty())
            imagen.load(os::resolve(app.carpetas.ruta("BMPS"), fila[moneda.imagen].trimmed()));
        // Also reached when the row names no file, since nothing has been loaded by then.
        if (imagen.isNull())
            imagen.loadFromData(QByteArray::fromBase64(QString(fila[moneda.bmp]).toLatin1()));
    }
    if (imagen.isNull())
        imagen.load(os::resolve(app.carpetas.ruta("BMPS"), "nada.bmp"));
    return imagen;
}

// The label is made without a parent: the caller must put it in a layout or delete it.
QLabel* dibujoDeMoneda(Entorno& app, const QString& abreviado)
{
    auto* dibujo = new QLabel;
    dibujo->setObjectName("imagen_moneda");
    mostrarImagenDeMoneda(*dibujo, imagenDeMoneda(app, abreviado));
    return dibujo;
}

void mostrarImagenDeMoneda(QLabel& dibujo, const QPixmap& imagen)
{
    // However large the file, the picture makes its row no taller than the list beside it.
    const int alto = dibujo.fontMetrics().height() + 6;
    // A null pixmap is passed on unscaled and leaves the label empty. Others keep their
    // proportions, and small ones are enlarged too: with a font 16 pixels high, alto is 22 and a
    // 100 x 50 picture becomes 44 x 22.
    dibujo.setPixmap(imagen.isNull() ? imagen : imagen.scaledToHeight(alto, Qt::SmoothTransformation));
}

CajaImagen::CajaImagen(Dialogos& dialogos, QString carpeta, int ancho, QWidget* parent)
    : QGroupBox(" Logotipo ", parent),
      dialogos_(dialogos),
      carpeta_(std::move(carpeta)),
      ancho_(ancho),
      archivo_(new QLineEdit),
      imagen_(new QLabel),
      buscar_(botonDeIcono("CmdBuscarLogo", "document-open", "Selecionar Imagen")),
      ver_(botonDeIcono("CmdImagen", "zoom-in", "Ver Imagen"))
{
    archivo_->setObjectName("ArchivoLogo");
    archivo_->setReadOnly(true);
    // A width of zero or less means that no width was given, and the box then takes 50 characters.
    archivo_->setMaxLength(ancho > 0 ? ancho : 50);
    buscar_->setStatusTip("Seleccionar archivo de imagen");
    ver_->setStatusTip("Ver imagen ampliada");
    imagen_->setFixedSize(220, 140);
    imagen_->setAlignment(Qt::AlignCenter);
    imagen_->setFrameShape(QFrame::StyledPanel);
    // QLabel has no double-click signal, so eventFilter watches the label for it.
    imagen_->installEventFilter(this);

    auto* marco = new QGridLayout(this);
    marco->addWidget(archivo_, 0, 0);
    marco->addWidget(buscar_, 0, 1);
    marco->addWidget(ver_, 0, 2);
    marco->addWidget(imagen_, 1, 0, 1, 3);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(buscar_, &QToolButton::clicked, this, &CajaImagen::elegir);
    connect(ver_, &QToolButton::clicked, this, &CajaImagen::ampliar);
}

Value CajaImagen::valor() const
{
    return archivo_->text();
}

// Does not run alEditar, because a value put in by the program is not a change by the user.
void CajaImagen::mostrar(const Value& valor)
{
    archivo_->setText(valor.toText());
    pintar();
}

// Only choosing is turned off; the picture can still be enlarged. The name box is read-only in
// either state.
void CajaImagen::setSoloLectura(bool soloLectura)
{
    buscar_->setEnabled(!soloLectura);
}

void CajaImagen::pintar()
{
    // The label is 220 x 140, so pictures are fitted into 216 x 136, exactly the size of the drawn
    // placeholder, which therefore keeps its scale.
    imagen_->setPixmap(
        cargar(carpeta_, archivo_->text())
            .scaled(imagen_->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Either stores a valid new name, clears the old one after a confirmed cancel, or leaves the field
// as it was. alEditar runs only in the first two cases, and after the text has changed, so that a
// handler calling valor() reads the new name.
void CajaImagen::elegir()
{
    const QString anterior = archivo_->text().trimmed();
    const QString elegido =
        dialogos_.elegirArchivo({PeticionDeArchivo::Clase::Abrir, "Seleccionar imagen", carpeta_,
                                 "Archivos JPG, BMP, GIF, PNG (*.jpg *.bmp *.gif *.png)", "Seleccionar"});
    if (elegido.isEmpty()) {
        // Cancelling the file dialog is also the way to remove a picture; with no previous name
        // there is nothing to ask.
        if (!anterior.isEmpty() &&
            dialogos_.mostrar({"¿Desea eliminar la imagen " + anterior + "?", "Imagen no seleccionada",
                               Icono::Aviso, Botones::SiNo, Respuesta::No}) == Respuesta::Si) {
            archivo_->clear();
            alEditar();
        }
        pintar();
        return;
    }
    // The type and folder checks both run, so one file may bring two messages; the length is
    // checked only if both passed.
    bool valida = true;
    const QString extension = QFileInfo(elegido).suffix().toUpper();
    if (!QStringList{"BMP", "GIF", "JPG", "PNG"}.contains(extension)) {
        dialogos_.mostrar(
            {"La imagen seleccionada no es un archivo tipo BMP, GIF, JPG o PNG", "Aviso", Icono::Aviso});
        valida = false;
    }
    // Both sides are put in capitals to compare without regard to case. The final slash keeps a
    // sibling folder out: "/DATOS/BMPS/" does not match "/DATOS/BMPS2/LOGO.PNG".
    const QString enCarpeta = QFileInfo(carpeta_).absoluteFilePath().toUpper() + '/';
    if (!QFileInfo(elegido).absoluteFilePath().toUpper().startsWith(enCarpeta)) {
        // The three buttons only say the picture is refused: whichever is pressed, the previous one comes back.
        dialogos_.mostrar({"La imagen seleccionada debe estar en la carpeta " + enCarpeta, "Aviso",
                           Icono::Pregunta, Botones::CancelarReintentarContinuar});
        valida = false;
    }
    // A picture of a folder inside the pictures' folder keeps that folder in its name, which would not find it
    // without it.
    const QString nombre = QFileInfo(elegido).absoluteFilePath().mid(enCarpeta.size());
    if (valida && ancho_ > 0 && nombre.size() > ancho_) {
        dialogos_.mostrar({"El nombre de la imagen seleccionada no puede tener más de " +
                               QString::number(ancho_) + " caracteres",
                           "Aviso", Icono::Aviso});
        valida = false;
    }
    if (valida) {
        archivo_->setText(nombre);
        alEditar();
    }
    pintar();
}

void CajaImagen::ampliar() const
{
    const QString archivo = archivo_->text().trimmed();
    // With no name and no placeholder file the path is empty, and the viewer then draws the
    // built-in placeholder.
    VisorImagen visor(archivo.isEmpty() ? sinFoto(carpeta_) : os::resolve(carpeta_, archivo), {400, 220},
                      archivo.isEmpty() ? VisorImagen::Ajuste::Recortar : VisorImagen::Ajuste::Isometrico,
                      const_cast<CajaImagen*>(this));
    // The caption names the picture as the box holds it, whichever spelling the folder gives the file; without
    // a picture it names the pictures folder's placeholder by its relative path.
    visor.setWindowTitle("Imagen  [" + (archivo.isEmpty() ? QString("..\\bmps\\sinfoto.gif") : archivo) + ']');
    visor.exec();
}

// Loads the picture again each time the box appears, so it follows the file as it is then.
void CajaImagen::showEvent(QShowEvent* evento)
{
    QGroupBox::showEvent(evento);
    pintar();
}

bool CajaImagen::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == imagen_ && evento->type() == QEvent::MouseButtonDblClick) {
        ampliar();
        // The double click ends here; the label does not receive it.
        return true;
    }
    return QGroupBox::eventFilter(objeto, evento);
}

// The empty folder passed to cargar makes archivo count as a full path.
VisorImagen::VisorImagen(const QString& archivo, QSize area, Ajuste ajuste, QWidget* parent)
    : QDialog(parent), original_(cargar({}, archivo)), imagen_(new QLabel), ajuste_(ajuste)
{
    setObjectName("formimagen");
    // The placeholder is shown as it is drawn, never scaled.
    if (archivo.isEmpty() || QFileInfo(archivo).fileName().contains("SINFOTO", Qt::CaseInsensitive))
        ajuste_ = Ajuste::Recortar;
    setWindowTitle(archivo.isEmpty() ? "Imagen" : "Imagen  [" + QFileInfo(archivo).fileName() + ']');
    // The least size matches the spinners' lowest value: 180 + 101 = 281 across and 180 + 6 = 186
    // down.
    setMinimumSize(281, 186);
    // It may be made as large as the screen, but not put out of sight while its caller waits.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    imagen_->setAlignment(Qt::AlignCenter);
    imagen_->setMinimumSize(180, 180);
    // Ignoring the size hint keeps a large pixmap from forcing the dialog to grow, so the window
    // decides the size of the picture and not the reverse.
    imagen_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    ancho_ = new QSpinBox;
    ancho_->setObjectName("ancho");
    ancho_->setRange(180, 1200);
    ancho_->setValue(area.width());
    alto_ = new QSpinBox;
    alto_->setObjectName("alto");
    alto_->setRange(180, 800);
    alto_->setValue(area.height());
    auto* tira = new QVBoxLayout;
    for (auto [rotulo, caja] : {std::pair{"Ancho", ancho_}, std::pair{"Alto", alto_}}) {
        auto* etiqueta = new QLabel(rotulo);
        etiqueta->setBuddy(caja);
        tira->addWidget(etiqueta);
        tira->addWidget(caja);
    }
    const std::pair<const char*, Ajuste> modos[] = {
        {"Recortar", Ajuste::Recortar}, {"Isométrico", Ajuste::Isometrico}, {"Estirar", Ajuste::Estirar}};
    for (const auto& [texto, modo] : modos) {
        auto* opcion = new QRadioButton(texto);
        // Set before the connection is made, so that building the buttons does not call pintar.
        opcion->setChecked(modo == ajuste_);
        connect(opcion, &QRadioButton::toggled, this, [this, modo = modo](bool elegida) {
            // The signal comes from the button being left as well as from the one chosen; only the
            // latter sets the mode.
            if (elegida) {
                ajuste_ = modo;
                pintar();
            }
        });
        tira->addWidget(opcion);
    }
    tira->addStretch(1);
    QPushButton* aceptar = botonAceptar("cmdaceptar");
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    tira->addWidget(aceptar);

    // The picture area is the form less the strip's 101 pixels across and 6 down, as the spinners tell.
    auto* franja = new QWidget;
    // The strip's 98 pixels and the left margin of 3 make the 101 that the sizes add across; the
    // margins of 3 above and below make the 6.
    franja->setFixedWidth(98);
    franja->setLayout(tira);
    tira->setContentsMargins(6, 0, 3, 0);
    auto* marco = new QHBoxLayout(this);
    marco->setContentsMargins(3, 3, 0, 3);
    marco->setSpacing(0);
    marco->addWidget(imagen_, 1);
    marco->addWidget(franja);
    resize(area.width() + 101, area.height() + 6);
    // Each spinner changes one dimension and keeps the other as the window has it.
    connect(ancho_, &QSpinBox::valueChanged, this, [this](int valor) { resize(valor + 101, height()); });
    connect(alto_, &QSpinBox::valueChanged, this, [this](int valor) { resize(width(), valor + 6); });
    pintar();
}

void VisorImagen::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    // Without the blockers the spinners would resize the window again from here. A window 1500
    // wide asks for 1399, the spinner stops at 1200, and its signal would shrink the window to
    // 1301.
    const QSignalBlocker callaAncho(ancho_);
    const QSignalBlocker callaAlto(alto_);
    ancho_->setValue(width() - 101);
    alto_->setValue(height() - 6);
    pintar();
}

// Scales from original_ each time, so repeated resizing does not degrade the picture. For an 800 x
// 600 picture in a 400 x 220 area, Isometrico gives 293 x 220 and Estirar 400 x 220, while
// Recortar keeps 800 x 600 and the label shows only its centre.
void VisorImagen::pintar()
{
    const QSize area = imagen_->size();
    switch (ajuste_) {
    case Ajuste::Recortar: imagen_->setPixmap(original_); break;
    case Ajuste::Isometrico:
        imagen_->setPixmap(original_.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        break;
    case Ajuste::Estirar:
        imagen_->setPixmap(original_.scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        break;
    }
}

} // namespace tavorix
