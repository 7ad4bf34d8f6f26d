/*
 * Lets the user pick a commission and a folder and has exportarDec write the DEC file. The form
 * starts on the current commission when there is one; buscar replaces it through the search
 * screen, and both routes go through cargar, which fills the read-only title and object and puts
 * the file name in the explanation. The code and folder fields themselves hold the state: aceptar
 * passes on what they contain at that moment, not what was last loaded.
 */
#include "forms/commissions/generar_dec.h"

#include "clases/controles/botones.h"
#include "clases/pantallas/directorio.h"
#include "clases/registro.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/encargos/exportar_dec.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavorix {

GenerarDec::GenerarDec(Contexto& app, const SinDatos&)
    : Formulario(app),
      codigo_(new QLineEdit),
      titulo_(new QLineEdit),
      objeto_(new QLineEdit),
      explicacion_(new QLabel(explicacionDec())),
      carpeta_(new QLineEdit)
{
    setObjectName("FormDEC");
    setWindowTitle("Generar fichero de exportación DEC");
    setAyuda("Generar fichero DEC");
    codigo_->setObjectName("TextoDato");
    // The limit also cuts text set by code, so buscar loads from the field and not from the search
    // result.
    codigo_->setMaxLength(5);
    codigo_->setFixedWidth(codigo_->fontMetrics().averageCharWidth() * 9);
    titulo_->setObjectName("TituloEncargo");
    objeto_->setObjectName("ObjetoEncargo");
    titulo_->setReadOnly(true);
    objeto_->setReadOnly(true);
    titulo_->setMaxLength(125);
    titulo_->setMinimumWidth(titulo_->fontMetrics().averageCharWidth() * 70);
    explicacion_->setObjectName("LabelFichero");
    explicacion_->setWordWrap(true);
    carpeta_->setObjectName("Directorio");

    auto* formulario = new QFormLayout;
    auto* filaCodigo = new QHBoxLayout;
    filaCodigo->addWidget(codigo_);
    QToolButton* localizar = botonDeIcono("CmdLocate", "edit-find", "Buscar");
    filaCodigo->addWidget(localizar);
    filaCodigo->addStretch(1);
    auto* etiquetaCodigo = new QLabel("Código de Encargo");
    etiquetaCodigo->setBuddy(codigo_);
    formulario->addRow(etiquetaCodigo, filaCodigo);
    formulario->addRow("Titulo del Encargo", titulo_);
    formulario->addRow("Objeto del Encargo", objeto_);
    auto* filaCarpeta = new QHBoxLayout;
    filaCarpeta->addWidget(carpeta_, 1);
    QToolButton* guardarComo = botonDeIcono("GuardarComo", "folder-open", "Seleccionar Destino");
    filaCarpeta->addWidget(guardarComo);

    auto* botones = new QDialogButtonBox;
    botones->setObjectName("Botones1");
    QPushButton* aceptar = botonAceptar("CmdAceptar");
    botones->addButton(aceptar, QDialogButtonBox::AcceptRole);
    QPushButton* cancelar = botonCancelar("CmdCancelar");
    botones->addButton(cancelar, QDialogButtonBox::RejectRole);

    auto* marco = new QVBoxLayout(this);
    marco->addLayout(formulario);
    marco->addWidget(explicacion_);
    auto* destino = new QFormLayout;
    auto* etiquetaCarpeta = new QLabel("Guardar en:");
    etiquetaCarpeta->setBuddy(carpeta_);
    destino->addRow(etiquetaCarpeta, filaCarpeta);
    marco->addLayout(destino);
    marco->addWidget(botones);

    connect(localizar, &QToolButton::clicked, this, &GenerarDec::buscar);
    connect(guardarComo, &QToolButton::clicked, this, &GenerarDec::elegirCarpeta);
    connect(aceptar, &QPushButton::clicked, this, &GenerarDec::aceptar);
    connect(cancelar, &QPushButton::clicked, this, &Formulario::terminar);

    codigo_->setText(app.encargo.codigo);
    // Without a current commission the fields and the folder start empty, and elegirCarpeta then
    // falls back on the default folder.
    if (!app.encargo.codigo.isEmpty()) {
        cargar(app.encargo.codigo);
        carpeta_->setText(QDir::toNativeSeparators(carpetaDecPorDefecto(app.carpetas) + '/'));
    }
}

void GenerarDec::cargar(const QString& codigo)
{
    // A code with no row empties both fields, so they do not keep the previous commission's data.
    const std::optional<Record> encargo = app.db.first(encargos, where(encargos.codigo, codigo.trimmed()));
    titulo_->setText(encargo ? (*encargo)[encargos.titulo] : QString());
    objeto_->setText(encargo ? (*encargo)[encargos.ob_trabajo] : QString());
    // setText leaves the cursor at the end; moving it back shows the start of a long title.
    titulo_->setCursorPosition(0);
    objeto_->setCursorPosition(0);
    const std::optional<DatosDec> datos = leerDatosDec(app.db, codigo);
    explicacion_->setText(explicacionDec(datos ? nombreFicheroDec(*datos, ".DEC") : QString()));
}

void GenerarDec::buscar()
{
    const QString elegido =
        app.registro.abrir(app, pantallas::buscarC, {"ENCARGO", codigo_->text(), "vrencargoslista", {}, true});
    // An empty result keeps the typed code, which is then loaded all the same; this is how a code
    // entered by hand gets its title shown.
    if (!elegido.isEmpty())
        codigo_->setText(elegido);
    if (!codigo_->text().trimmed().isEmpty())
        cargar(codigo_->text());
}

void GenerarDec::elegirCarpeta()
{
    const QString escrita = carpeta_->text().trimmed();
    const QString inicial = escrita.isEmpty() ? carpetaDecPorDefecto(app.carpetas) : escrita;
    const QString carpeta = app.carpetas.escrita(QDir::fromNativeSeparators(inicial));
    // The question quotes the folder as entered, but the test and mkpath use the one escrita
    // returns. mkpath also creates missing parents, and declining still goes on to the folder
    // dialog.
    if (!QDir(carpeta).exists() &&
        app.dialogos.preguntar("La carpeta de ficheros DEC [" + inicial +
                                   "] no existe\n¿Permite que TAVORIX cree dicha carpeta?",
                               "Carpeta DEC inexistente", Icono::Aviso))
        QDir().mkpath(carpeta);
    const QString elegida = app.dialogos.elegirArchivo({.clase = PeticionDeArchivo::Clase::Carpeta,
                                                        .titulo = "Seleccione el directorio",
                                                        .inicial = carpeta,
                                                        .texto = "Carpeta de ficheros DEC"});
    // An empty answer leaves the field alone. Otherwise a separator is added only when missing:
    // /datos/dec and /datos/dec/ both end up as /datos/dec/, shown with the platform's own
    // separators.
    if (!elegida.isEmpty())
        carpeta_->setText(QDir::toNativeSeparators(elegida + (elegida.endsWith('/') ? "" : "/")));
}

// The form closes only if exportarDec returns true; otherwise it stays open with its fields as
// they were typed.
void GenerarDec::aceptar()
{
    // The folder is used as typed, with or without its final separator.
    if (exportarDec(app, codigo_->text(), carpeta_->text()))
        terminar();
}

} // namespace tavorix
