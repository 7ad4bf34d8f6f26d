/*
 * Lets the user make or restore a backup: it gathers the operation, the archive type and the path,
 * and hands them to the functions in copias. The radio buttons are the only record of operation
 * and type, read back through restaurando and tipo. elegirOperacion and elegirTipo bring the table
 * lists, the path's extension and the notice into line with them. Choosing a file checks it early,
 * while aceptar starts the work and closes the screen unless the operation asks to keep it open.
 */
#include "forms/database/form_backup.h"

#include "clases/controles/botones.h"
#include "forms/database/moverlistas.h"
#include "platform/os/paths.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace tavorix {
namespace {

// Shown in the notice below the lists while CAB is the chosen type.
const QString avisoCab = "Los archivos CAB pueden ser interpretados por los programas antivirus como archivos "
                         "sospechosos de contener virus, por lo que no se recomienda su uso. Se mantiene esta "
                         "opción por compatibilidad con anetriores versiones de TAVORIX";

QRadioButton* opcion(const QString& nombre, const QString& texto)
{
    auto* boton = new QRadioButton(texto);
    boton->setObjectName(nombre);
    return boton;
}

} // namespace

FormBackup::FormBackup(Contexto& app)
    : Formulario(app),
      realizar_(opcion("optRealizar", "Realizar Copia de Seguridad")),
      restaurar_(opcion("optRestaurar", "Restaurar de la Copia de Seguridad")),
      tipos_(new QGroupBox("Tipo de compresión")),
      cab_(opcion("optCab", "CAB")),
      zip_(opcion("optZip", "Zip")),
      etiquetaTipo_(new QLabel),
      archivo_(new QLineEdit),
      listas_(new MoverListas("tabla", "tablas")),
      aviso_(new QLabel)
{
    setObjectName("FormBackup");
    setWindowTitle("Copias de Seguridad");
    setAyuda("Copias de Seguridad");
    // Modeless, but kept above the other screens; a close box and neither minimise nor maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);

    auto* operacion = new QGroupBox;
    operacion->setObjectName("OptionBackup");
    auto* operaciones = new QHBoxLayout(operacion);
    // Radio buttons with the same parent exclude each other, so checking one of these unchecks the
    // other.
    operaciones->addWidget(realizar_);
    operaciones->addWidget(restaurar_);
    tipos_->setObjectName("Optiongroup2");
    auto* tipos = new QHBoxLayout(tipos_);
    tipos->addWidget(cab_);
    tipos->addWidget(zip_);
    auto* grupoTipo = new QButtonGroup(this);
    grupoTipo->addButton(cab_);
    grupoTipo->addButton(zip_);

    etiquetaTipo_->setObjectName("LabelTipo");
    archivo_->setObjectName("TxtArchivo");
    archivo_->setMinimumWidth(420);
    etiquetaTipo_->setBuddy(archivo_);
    auto* buscar = new QToolButton;
    buscar->setObjectName("cmdArchivo");
    buscar->setIcon(QIcon::fromTheme("document-open-folder"));
    buscar->setToolTip("Selecionar carpeta");
    buscar->setStatusTip("Seleccionar carpeta de la copia de seguridad");
    buscar->setAccessibleName("Selecionar carpeta");
    auto* lineaArchivo = new QHBoxLayout;
    lineaArchivo->addWidget(etiquetaTipo_);
    lineaArchivo->addWidget(archivo_, 1);
    lineaArchivo->addWidget(buscar);

    aviso_->setObjectName("Aviso");
    aviso_->setWordWrap(true);
    aviso_->setFrameShape(QFrame::StyledPanel);

    QPushButton* aceptar = botonAceptar("CmdAceptar");
    aceptarConIntro(aceptar);
    QPushButton* cancelar = botonCancelar("CmdCancelar");
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(operacion, 1);
    arriba->addWidget(tipos_);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(lineaArchivo);
    todo->addWidget(listas_, 1);
    todo->addWidget(aviso_);
    todo->addLayout(botones);

    // One connection follows both operations, because realizar_ also toggles when restaurar_ is
    // checked. The handler checks a button that is already checked, which emits nothing, so the
    // calls do not loop.
    connect(realizar_, &QRadioButton::toggled, this, [this](bool activo) { elegirOperacion(!activo); });
    connect(cab_, &QRadioButton::toggled, this,
            [this](bool activo) { elegirTipo(activo ? copias::Tipo::Cab : copias::Tipo::Zip); });
    connect(buscar, &QToolButton::clicked, this, &FormBackup::elegirArchivo);
    connect(aceptar, &QPushButton::clicked, this, &FormBackup::aceptar);
    connect(cancelar, &QPushButton::clicked, this, &FormBackup::terminar);

    // The titles go in before elegirOperacion runs below, since that call selects them all for a
    // backup.
    listas_->ofrecer(copias::titulosDeCopia(app));
    listas_->setEnabled(false); // the selection is not the user's to change
    // A restore replaces the users as well: it is offered to whoever may keep them.
    restaurar_->setEnabled(app.puede(Derecho::Usuarios));
    realizar_->setChecked(true);
    zip_->setChecked(true);
    elegirOperacion(false);
    // Checking zip_ leaves cab_ unchecked as it was, so its toggled signal does not fire. This
    // call is what first writes the label and the notice.
    elegirTipo(copias::Tipo::Zip);
}

bool FormBackup::restaurando() const
{
    return restaurar_->isChecked();
}

copias::Tipo FormBackup::tipo() const
{
    // Zip is also the answer while neither button is checked.
    return cab_->isChecked() ? copias::Tipo::Cab : copias::Tipo::Zip;
}

void FormBackup::elegirOperacion(bool restaurar)
{
    (restaurar ? restaurar_ : realizar_)->setChecked(true);
    // A restore takes no table selection, so the chosen list is emptied; going back to a backup
    // selects every table again.
    if (restaurar)
        listas_->descartarTodos();
    else
        listas_->elegirTodos();
    // The type is locked during a restore but still counts: elegirArchivo compares the picked
    // file's extension with it.
    tipos_->setEnabled(!restaurar);
}

void FormBackup::elegirTipo(copias::Tipo tipo)
{
    (tipo == copias::Tipo::Cab ? cab_ : zip_)->setChecked(true);
    const QString extension = copias::extension(tipo);
    etiquetaTipo_->setText(" Archivo " + extension);
    // Only the extension changes: a path typed without a folder stays without one.
    const QString ruta = archivo_->text();
    // suffix() is the part after the last dot, and chopping it keeps that dot. For "a.b.zip" the
    // suffix is "zip", "a.b." remains and the new extension follows. A path without an extension
    // is left as it is.
    if (const QString actual = QFileInfo(ruta).suffix(); !actual.isEmpty())
        archivo_->setText(ruta.chopped(actual.size()) + extension);
    aviso_->setText(tipo == copias::Tipo::Cab ? avisoCab : "Opción recomendada");
}

void FormBackup::elegirArchivo()
{
    // The dialog starts in the folder of the path already typed, resolved by escrita, or in the
    // BACKUP folder when the box is blank.
    const QString escrito = archivo_->text().trimmed();
    const QString carpeta =
        escrito.isEmpty() ? app.carpetas.ruta("BACKUP") : QFileInfo(app.carpetas.escrita(escrito)).path();
    // Refusing to create the folder does not end the choice: the file dialog is still opened with
    // that path. mkpath also creates missing parent folders.
    if (!QFileInfo(carpeta).isDir()) {
        const bool crear = app.dialogos.preguntar("La carpeta de copias de Seguridad [" + carpeta +
                                                      "] no existe\n¿Permite que TAVORIX cree dicha carpeta?",
                                                  "Carpeta inexistente", Icono::Aviso);
        if (crear)
            QDir().mkpath(carpeta);
    }
    const QString extension = copias::extension(tipo());
    PeticionDeArchivo peticion;
    // A restore opens an existing file and its filter shows both archive types. A backup asks
    // where to save, proposing a name made from today's date and the type.
    if (restaurando()) {
        peticion = {.clase = PeticionDeArchivo::Clase::Abrir,
                    .titulo = "::TAVORIX:: Reestaurar de la Copia de Seguridad",
                    .inicial = carpeta,
                    .filtro = "Todos los archivos (*.*);;Archivos CAB, ZIP (*.CAB *.ZIP *.cab *.zip)",
                    .extension = extension};
    } else {
        peticion = {.clase = PeticionDeArchivo::Clase::Guardar,
                    .titulo = "::TAVORIX:: Realizar Copia de Seguridad",
                    .inicial = QDir(carpeta).filePath(copias::nombrePropuesto(app.hoy(), tipo())),
                    .filtro = QString("Todos los archivos (*.*);;Archivos %1 (*.%1 *.%2)")
                                  .arg(extension, extension.toLower()),
                    .extension = extension};
    }
    const QString elegido = app.dialogos.elegirArchivo(peticion);
    // The answer is written before it is checked, so an empty one clears the box and a file
    // rejected below has to be cleared again.
    archivo_->setText(elegido);
    // The remaining checks concern only a restore from a file that exists; a backup's target need
    // not exist yet.
    if (!restaurando() || elegido.isEmpty() || !QFileInfo(elegido).isFile())
        return;
    // Case is ignored, so "copia.zip" and "copia.ZIP" count as the same type.
    if (const QString sufijo = QFileInfo(elegido).suffix();
        sufijo.compare(extension, Qt::CaseInsensitive) != 0) {
        // An archive of the other type is told of; any other file is just not taken.
        const QString otra =
            copias::extension(tipo() == copias::Tipo::Cab ? copias::Tipo::Zip : copias::Tipo::Cab);
        if (sufijo.compare(otra, Qt::CaseInsensitive) == 0)
            app.dialogos.aviso("El Archivo a restaurar " + QFileInfo(elegido).fileName() + " no es válido");
        archivo_->clear();
        return;
    }
    // Opening for reading and writing reveals a read-only file or one held by another program, and
    // ExistingOnly keeps the test from creating anything. The QFile closes when the if statement
    // ends, so the test does not keep the file open. After the message the path stays in the box.
    if (QFile legible(elegido); !legible.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        app.dialogos.mostrar(
            {"Error en la apertura del archivo " + elegido +
                 "\nVerifique que el referido archivo no tenga marcado el atributo de solo lectura"
                 "\ny que no esté siendo utilizado por otra aplicación o por el sistema operativo",
             "Advertencia", Icono::Pregunta});
}

void FormBackup::aceptar()
{
    // A name typed without its folder is one of the working folder.
    const QString ruta = app.carpetas.escrita(archivo_->text().trimmed());
    if (ruta.isEmpty()) {
        app.dialogos.aviso(restaurando() ? "Seleccione el archivo a restaurar"
                                         : "Especifique el nombre del archivo a guardar");
        return;
    }
    // Past its first checks the operation runs with the screen out of sight, and the screen then closes.
    const auto apartar = [this] { fueraDeVista(true); };
    // Only a backup passes the table selection. Both calls receive apartar, so the operation
    // itself decides when the screen is hidden.
    const copias::Fin fin = restaurando()
                                ? copias::restaurarCopia(app, ruta, tipo(), apartar)
                                : copias::realizarCopia(app, {ruta, tipo(), listas_->elegidos(), apartar});
    // With seguirAbierta set the form is not ended, so its entries are still there for another
    // attempt.
    if (!fin.seguirAbierta)
        terminar();
}

} // namespace tavorix
