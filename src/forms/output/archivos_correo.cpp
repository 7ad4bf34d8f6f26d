/*
 * Shows the attachments of a message in a list where files can be added, removed and opened. The
 * list widget itself holds the data: archivos() reads the paths back from the text of its rows,
 * and there is no second copy to keep in step. Methods that change the rows call actualizar()
 * afterwards, so that the buttons match the list. The caller gets the paths only through the Salir
 * button, which sets the result before closing.
 */
#include "forms/output/archivos_correo.h"

#include "platform/os/desktop.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavorix {

namespace {

/// The picture of a row, by the extension of its file in capitals; an extension not named here, even a longer
/// spelling of one that is, gets the program's picture.
QIcon icono(const QString& archivo)
{
    // suffix() takes only what follows the last dot, and capitals make the lookup ignore case:
    // "plano.pdf" gives "PDF" and the PDF picture. A name without an extension gives an empty
    // text, which matches no class and falls through to the last line.
    const QString extension = QFileInfo(archivo).suffix().toUpper();
    static const std::pair<QStringList, const char*> clases[] = {
        {{"BMP", "JPG", "GIF"}, "image-x-generic"},
        {{"TXT"}, "text-plain"},
        {{"DOC"}, "x-office-document"},
        {{"XLS"}, "x-office-spreadsheet"},
        {{"HTM"}, "text-html"},
        {{"PDF"}, "application-pdf"},
        {{"DBF", "CDX"}, "x-office-database"},
        {{"FRT", "FRX"}, "x-office-presentation"},
        {{"ZIP"}, "application-zip"},
    };
    for (const auto& [extensiones, tema] : clases)
        if (extensiones.contains(extension))
            return QIcon::fromTheme(tema);
    return QIcon::fromTheme("application-x-executable");
}

} // namespace

ArchivosCorreo::ArchivosCorreo(Contexto& app, const pantallas::PeticionAdjuntos& peticion)
    : Formulario(app), ruta_(peticion.ruta)
{
    setObjectName("FormArchivosCorreo");
    setWindowTitle("E-mail: Archivos adjuntos");
    // The list fills the window, which is never smaller than a few rows of it with its buttons below.
    lista_ = new QListWidget;
    lista_->setObjectName("Lista");
    for (const QString& archivo : peticion.adjuntos)
        lista_->addItem(new QListWidgetItem(icono(archivo), archivo));

    // Picture buttons, as in the e-mail form: each says what it does in its tooltip and in the status bar.
    const auto boton = [](const char* nombre, const char* tema, const QString& ayuda, const QString& estado) {
        auto* b = new QPushButton(QIcon::fromTheme(tema), QString());
        b->setObjectName(nombre);
        b->setToolTip(ayuda);
        b->setStatusTip(estado);
        // The button has no text, so the tooltip's words also serve as the name that assistive
        // tools read out.
        b->setAccessibleName(ayuda);
        return b;
    };
    auto* adjuntarBoton = boton("CmdAdjuntar", "list-add", "Adjuntar archivos", "Adjuntar archivos");
    eliminar_ = boton("CmdNoarchivos", "list-remove", "Eliminar archivos", "Eliminar archivos");
    ejecutar_ = boton("cmdEjecutar", "document-open", "Ejecutar / Ver archivo adjunto",
                      "Ejecutar / Ver archivo adjunto");
    auto* salir = boton("Salir", "application-exit", "Cerrar", "Cerrar selección de archivos adjuntos");
    connect(adjuntarBoton, &QPushButton::clicked, this, &ArchivosCorreo::adjuntar);
    connect(eliminar_, &QPushButton::clicked, this, &ArchivosCorreo::eliminar);
    connect(ejecutar_, &QPushButton::clicked, this, &ArchivosCorreo::abrir);
    // A double click makes its row the current one, which is the row abrir works on; the item the
    // signal carries is not needed.
    connect(lista_, &QListWidget::itemDoubleClicked, this, &ArchivosCorreo::abrir);
    connect(salir, &QPushButton::clicked, this, [this] {
        // This is the one place where the form sets its result. An emptied list is still a filled
        // optional, so removing every file counts as an answer.
        setResultado(std::optional<QStringList>(archivos()));
        terminar();
    });

    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {adjuntarBoton, eliminar_, ejecutar_})
        botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(salir);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lista_, 1);
    layout->addLayout(botones);
    // Starting on the first row gives the remove and open buttons something to act on at once.
    if (lista_->count() > 0)
        lista_->setCurrentRow(0);
    actualizar();
    setMinimumSize(421, 224);
    resize(560, 300);
}

void ArchivosCorreo::alMostrar()
{
    lista_->setFocus();
}

QStringList ArchivosCorreo::archivos() const
{
    QStringList todos;
    for (int i = 0; i < lista_->count(); ++i)
        todos.append(lista_->item(i)->text().trimmed());
    return todos;
}

void ArchivosCorreo::actualizar()
{
    eliminar_->setEnabled(lista_->count() > 0);
    ejecutar_->setEnabled(lista_->count() > 0);
}

void ArchivosCorreo::adjuntar()
{
    const QString archivo = app.dialogos
                                .elegirArchivo({.clase = PeticionDeArchivo::Clase::Abrir,
                                                .titulo = "Seleccione archivo a adjuntar:",
                                                .inicial = ruta_.isEmpty() ? QDir::rootPath() : ruta_,
                                                .filtro = "Todos los archivos (*)",
                                                .rotulo = "Adjuntar :"})
                                .trimmed();
    // An empty path means that no file was chosen: the list and the remembered folder stay as they
    // were.
    if (archivo.isEmpty())
        return;
    // The next search starts where this file was found: after "/datos/planos/a.pdf" it opens in
    // "/datos/planos". The same file may be added twice, as no duplicate is looked for.
    ruta_ = QFileInfo(archivo).absolutePath();
    lista_->addItem(new QListWidgetItem(icono(archivo), archivo));
    lista_->setCurrentRow(lista_->count() - 1);
    actualizar();
}

void ArchivosCorreo::eliminar()
{
    const int fila = lista_->currentRow();
    if (fila < 0)
        return;
    // takeItem only detaches the row and hands over its ownership, so it must be deleted here. The
    // last row then becomes current, wherever the removed one stood: removing the second of four
    // leaves the third and last selected.
    delete lista_->takeItem(fila);
    if (lista_->count() > 0)
        lista_->setCurrentRow(lista_->count() - 1);
    actualizar();
}

void ArchivosCorreo::abrir()
{
    // Nothing happens without a current row. If the desktop cannot open the file, the user is
    // warned and the row stays in the list.
    if (const QListWidgetItem* fila = lista_->currentItem())
        if (Status abierto = os::openWithDesktop(fila->text().trimmed()); !abierto)
            app.dialogos.aviso(abierto.error().message, "E-mail: Archivos adjuntos");
}

} // namespace tavorix
