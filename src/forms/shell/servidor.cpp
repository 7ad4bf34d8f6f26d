/*
 * Asks for the data folder and records it for this workstation. The folder can be typed or taken
 * from a .dbc file picked in buscar(); both ways end in the same line edit, which aceptar() reads.
 * The form's result is false from the start and turns true only once servidor::guardar() has
 * succeeded, so closing the form any other way leaves it false.
 */
#include "forms/shell/servidor.h"

#include "clases/controles/botones.h"
#include "prgs/settings/servidor.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace tavorix {

Servidor::Servidor(Contexto& app) : Formulario(app), carpeta_(new QLineEdit)
{
    setObjectName("servidor");
    setWindowTitle(":: TAVORIX ::  Conexión al Servidor de Datos");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    carpeta_->setObjectName("servidor");
    carpeta_->setMinimumWidth(380);
    // It proposes the folder the workstation's own table names, or else the folder the program started in,
    // where a single installation keeps its data.
    carpeta_->setText(
        servidor::propuestaDeUsercfg(app.carpetas.inicio).value_or(servidor::conBarra(app.carpetas.inicio)));
    // editingFinished comes with Enter or when the box loses the focus. The setText() inside does
    // not raise it again, so there is no loop. A blank box is left as it is instead of being
    // turned into a path.
    connect(carpeta_, &QLineEdit::editingFinished, this, [this] {
        if (!carpeta_->text().trimmed().isEmpty())
            carpeta_->setText(servidor::conBarra(carpeta_->text()));
    });

    auto* examinar = new QToolButton;
    examinar->setObjectName("CmdBuscarDir");
    examinar->setText("...");
    examinar->setIcon(QIcon::fromTheme("document-open-folder"));
    examinar->setToolTip("Seleccionar Directorio");
    examinar->setStatusTip("Seleccionar Directorio destino");
    connect(examinar, &QToolButton::clicked, this, &Servidor::buscar);

    auto* fila = new QHBoxLayout;
    fila->addWidget(carpeta_, 1);
    fila->addWidget(examinar);
    auto* campos = new QFormLayout;
    auto* rotulo = new QLabel("Directorio");
    rotulo->setBuddy(carpeta_);
    campos->addRow(rotulo, fila);

    auto* botones = new QDialogButtonBox;
    QPushButton* aceptar = botonAceptar("Cmdaceptar1");
    botones->addButton(aceptar, QDialogButtonBox::AcceptRole);
    aceptarConIntro(aceptar);
    connect(aceptar, &QPushButton::clicked, this, &Servidor::aceptar);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(botones);
    setResultado(false);
}

void Servidor::buscar()
{
    const QString elegido = app.dialogos.elegirArchivo({.titulo = "Abrir Base de Datos",
                                                        .inicial = carpeta_->text(),
                                                        .filtro = "Base de datos (*.dbc *.DBC)",
                                                        .boton = "Abrir",
                                                        .rotulo = "Abrir DBC:"});
    if (elegido.isEmpty())
        return;
    // An empty answer means that the chosen file does not lead to a data folder; the box then
    // keeps the text it had.
    const QString carpeta = servidor::carpetaDelContenedor(elegido);
    if (carpeta.isEmpty()) {
        app.dialogos.error("La base de datos seleccionada no es la solicitada", "Base de datos no encontrada");
        return;
    }
    carpeta_->setText(carpeta);
}

void Servidor::aceptar()
{
    // The typed folder goes through conBarra() again, so what is stored does not depend on
    // editingFinished having run first.
    const servidor::Directorios elegidos{"", servidor::conBarra(carpeta_->text()),
                                         servidor::conBarra(app.carpetas.inicio)};
    // This write decides the outcome: if it fails, the form stays open with its result still false
    // and the user can try another folder.
    if (Status guardado = servidor::guardar(app.carpetas.inicio, elegidos); !guardado) {
        app.dialogos.error(guardado.error().message, "Conexión al Servidor de Datos");
        return;
    }
    // By now the folder is saved, so a failure of this second note is shown but does not stop the
    // form from ending with true.
    if (Status anotado = servidor::anotarEnUsercfg(app.carpetas.inicio, elegidos, app.hoy()); !anotado)
        app.dialogos.error(anotado.error().message, "Conexión al Servidor de Datos");
    setResultado(true);
    terminar();
}

} // namespace tavorix
