/*
 * Lets the user pick a college by province and hands the choice to primeraVez::elegirColegio().
 * The constructor fills the combo box, preselects the name held in the settings and only then
 * connects the picture to it, so it draws the first picture with a call of its own. Both
 * mostrarImagen() and aceptar() work from the visible province text, not from the code stored
 * beside it. The form ends through aceptar(), which saves before it calls terminar().
 */
#include "forms/shell/sel_colegio.h"

#include "clases/colocacion.h"
#include "clases/controles/botones.h"

#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/primera_vez.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavorix {

SelColegio::SelColegio(Contexto& app) : Formulario(app), colegio_(new QComboBox), imagen_(new QLabel)
{
    setObjectName("sel_colegio");
    setWindowTitle("Selección de la Demarcación colegial");
    // Wide enough for its title to be read whole in the window's frame.
    setMinimumWidth(anchoDeTitulo(*this));
    // CustomizeWindowHint with just the title hint gives a title bar without a close button, in
    // keeping with puedeCerrar().
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    colegio_->setObjectName("_vcolegio");
    colegio_->setMaxVisibleItems(12);
    colegio_->setMinimumWidth(200);
    for (const primeraVez::Colegio& c : primeraVez::colegiosDeLaRegion(app.db))
        colegio_->addItem(c.provincia, c.codigo);
    imagen_->setObjectName("Image1");
    imagen_->setMinimumSize(96, 96);
    imagen_->setAlignment(Qt::AlignCenter);

    // Without a row in vglobal the error is shown and nothing is preselected by name. Otherwise
    // findText() compares the whole name ignoring case; a name that is not listed gives -1, and
    // the box stays on its first province.
    if (app.db.count(vglobal) == 0)
        app.dialogos.error("Se ha producido un error en el ARCHIVO de CONFIGURACION", "Error: Configuración");
    else if (const int fila = colegio_->findText(app.ajustes._nombrecol.trimmed(), Qt::MatchFixedString);
             fila >= 0)
        colegio_->setCurrentIndex(fila);
    connect(colegio_, &QComboBox::currentIndexChanged, this, &SelColegio::mostrarImagen);

    auto* etiqueta = new QLabel("Seleccione el Colegio de pertenencia");
    etiqueta->setBuddy(colegio_);
    auto* botones = new QDialogButtonBox;
    QPushButton* aceptar = botonAceptar("cmdaceptar");
    botones->addButton(aceptar, QDialogButtonBox::AcceptRole);
    aceptarConIntro(aceptar);
    connect(aceptar, &QPushButton::clicked, this, &SelColegio::aceptar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(etiqueta);
    layout->addWidget(colegio_);
    layout->addWidget(imagen_, 1);
    layout->addWidget(botones);
    mostrarImagen();
}

void SelColegio::mostrarImagen()
{
    const QString archivo = primeraVez::imagenDeProvincia(app, colegio_->currentText());
    const QPixmap imagen(archivo);
    // Without a picture of its own the province shows a college building, never a blank square.
    if (imagen.isNull() || QFileInfo(archivo).fileName().compare("nada.bmp", Qt::CaseInsensitive) == 0) {
        imagen_->setPixmap(QIcon::fromTheme("view-institution", QIcon::fromTheme("go-home")).pixmap(64, 64));
        return;
    }
    // Keeping the ratio fits the picture inside the square: one of 192 x 96 becomes 96 x 48.
    imagen_->setPixmap(imagen.scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void SelColegio::aceptar()
{
    primeraVez::elegirColegio(app, colegio_->currentText());
    terminar();
}

} // namespace tavorix
