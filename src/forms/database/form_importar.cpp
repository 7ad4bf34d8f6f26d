/*
 * Builds two dialogs that gather a choice and hand the work to copias and mantenimiento. Both lay
 * out their buttons through aceptarCancelar, which ties the accept button to the form's own
 * aceptar and the cancel button to terminar. The import form stays open until importarDesde
 * answers Hecho, while the index form closes after a single run. The import form's result is set
 * to false at the start and replaced just before it closes.
 */
#include "forms/database/form_importar.h"

#include "clases/controles/botones.h"
#include "forms/database/moverlistas.h"
#include "prgs/copias/importar.h"
#include "prgs/copias/mantenimiento.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace tavorix {
namespace {

QLabel* texto(const QString& contenido)
{
    auto* etiqueta = new QLabel(contenido);
    etiqueta->setWordWrap(true);
    return etiqueta;
}

// The accept button runs only the function given and closes nothing by itself, so that function
// has to call terminar when the form is to end. The form is the context of both connections, which
// therefore end with it. The row comes back without a parent; adding it to the form's layout gives
// the buttons their owner.
QHBoxLayout* aceptarCancelar(Formulario* formulario, const std::function<void()>& aceptar)
{
    QPushButton* si = botonAceptar("CmdAceptar");
    formulario->aceptarConIntro(si);
    QPushButton* no = botonCancelar("CmdCancelar");
    QObject::connect(si, &QPushButton::clicked, formulario, aceptar);
    QObject::connect(no, &QPushButton::clicked, formulario, &Formulario::terminar);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(si);
    botones->addWidget(no);
    return botones;
}

} // namespace

FormImportar::FormImportar(Contexto& app, const pantallas::PeticionImportar& peticion)
    : Formulario(app), carpeta_(new QLineEdit)
{
    setObjectName("FormImportar");
    setWindowTitle("Importar datos");
    setAyuda("Copias de Seguridad");
    setModal(true);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // Set before anything can close the form, so that cancelling hands back false.
    setResultado(false);

    carpeta_->setObjectName("TxtArchivo");
    carpeta_->setMinimumWidth(420);
    // qEnvironmentVariable gives an empty string where ProgramFiles is not defined, so the
    // proposal may have to rest on setup_anterior alone.
    carpeta_->setText(copias::carpetaPropuesta(peticion.setup_anterior, qEnvironmentVariable("ProgramFiles")));
    auto* buscar = new QToolButton;
    buscar->setObjectName("cmdArchivo");
    buscar->setIcon(QIcon::fromTheme("document-open-folder"));
    buscar->setToolTip("Selecionar carpeta");
    buscar->setStatusTip("Seleccionar carpeta de la copia de seguridad");
    buscar->setAccessibleName("Selecionar carpeta");
    connect(buscar, &QToolButton::clicked, this, &FormImportar::elegirCarpeta);

    auto* etiqueta = texto("Seleccione la carpeta de la anterior versión de Tavorix (2.xx)");
    etiqueta->setBuddy(carpeta_);
    auto* linea = new QHBoxLayout;
    linea->addWidget(carpeta_, 1);
    linea->addWidget(buscar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(texto("La utilidad tiene por objeto la importación de los datos procedentes de la anterior "
                          "aplicación TAVORIX 2004."));
    todo->addWidget(texto("Se recomienda realizar previamente una copia de seguridad de los datos que se hayan "
                          "generado con la presente versión con la utilidad de Copia de seguridad."));
    todo->addWidget(etiqueta);
    todo->addLayout(linea);
    todo->addStretch();
    todo->addLayout(aceptarCancelar(this, [this] { aceptar(); }));
}

void FormImportar::elegirCarpeta()
{
    // A box holding nothing but blanks starts the search in the work folder; otherwise it starts
    // from what is written there.
    const QString inicial = carpeta_->text().trimmed().isEmpty() ? app.carpetas.trabajo : carpeta_->text();
    const QString elegida =
        app.dialogos.elegirArchivo({.clase = PeticionDeArchivo::Clase::Carpeta,
                                    .titulo = "Buscar",
                                    .inicial = inicial,
                                    .texto = "Seleccione la carpeta de la anterior versión de TAVORIX"});
    // An empty answer means no folder was picked, and the text already in the box is kept.
    if (!elegida.isEmpty())
        carpeta_->setText(elegida);
}

void FormImportar::aceptar()
{
    bool importada = false;
    // The import runs with the form out of sight, and the form then closes.
    const copias::Desde hecho =
        copias::importarDesde(app, carpeta_->text(), importada, [this] { fueraDeVista(true); });
    // This outcome alone empties the box; after OtraVersion or MismaCarpeta the path stays, to be
    // corrected.
    if (hecho == copias::Desde::CarpetaNoValida)
        carpeta_->clear();
    // A folder refused leaves the user in the folder box, for a new choice.
    if (hecho == copias::Desde::CarpetaNoValida || hecho == copias::Desde::OtraVersion ||
        hecho == copias::Desde::MismaCarpeta)
        carpeta_->setFocus();
    // Any outcome but Hecho ends here without terminar, so the result is still the false set in
    // the constructor.
    if (hecho != copias::Desde::Hecho)
        return;
    // Hecho decides that the form closes, importada what it hands back. The result goes in first
    // because terminar ends the form.
    setResultado(importada);
    terminar();
}

FormGenindex::FormGenindex(Contexto& app) : Formulario(app), listas_(new MoverListas("tabla", "tablas"))
{
    setObjectName("genindex");
    setWindowTitle("Generar Indices");
    setWindowIcon(QIcon::fromTheme("view-refresh")); // the picture of its menu entry
    setAyuda("Generar índices");
    // The tables all start on the left with none chosen, so accepting at once passes an empty list
    // to generarIndices.
    listas_->ofrecer(mantenimiento::titulosDeTablas(app));
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(listas_, 1);
    todo->addLayout(aceptarCancelar(this, [this] { aceptar(); }));
}

// The titles go over in the order of the offer, and the form closes whatever generarIndices
// returns.
void FormGenindex::aceptar()
{
    (void)mantenimiento::generarIndices(app, listas_->elegidos());
    terminar();
}

} // namespace tavorix
