/*
 * Two dialogs that collect an answer and return it as their result. Ordenar shows a model's
 * clauses in a list to be dragged, and on Aceptar sends their keys in the new order to
 * reordenarClausulas. Carpeta gathers the data of a new model and returns them packed in one
 * string, storing nothing itself. Both begin with the result that stands for cancelling, false or
 * an empty string, and replace it only in aceptar.
 */
#include "forms/contracts/ordenar.h"

#include "clases/controles/botones.h"
#include "clases/controles/cajas.h"
#include "clases/registro.h"
#include "prgs/contratos/arbol.h"
#include "prgs/contratos/clausulas.h"
#include "prgs/database/tablas/catalogos.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavorix {
namespace {

/// The dialog's Aceptar and Cancelar, at the right of their row.
QHBoxLayout* botones()
{
    // The buttons have no parent until this row is added to a dialog's layout. The callers look
    // them up by object name with findChild, so that lookup must come after addLayout.
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(botonAceptar("CmdAceptar"));
    fila->addWidget(botonCancelar("CmdCancelar"));
    return fila;
}

} // namespace

Ordenar::Ordenar(Contexto& app, const pantallas::PeticionOrdenar& peticion)
    : Formulario(app), modelo_(peticion.filtro.trimmed()), clase_(peticion.clase.trimmed())
{
    setObjectName("ordenar");
    setWindowTitle("Ordenar Declaraciones - Estipulaciones de Contratos");
    setResultado(false);
    auto* capa = new QVBoxLayout(this);
    lista_ = new QListWidget;
    lista_->setObjectName("lista");
    // InternalMove makes a drag move the row within the list instead of copying it.
    lista_->setDragDropMode(QAbstractItemView::InternalMove);
    lista_->setMinimumSize(420, 260);
    for (const Record& fila : clausulasDe(app.db, modelo_, clase_)) {
        auto* elemento = new QListWidgetItem(fila[clausul.textsimple].trimmed(), lista_);
        // The key travels with the item when it is dragged, so aceptar can read the new order
        // straight from the list.
        elemento->setData(Qt::UserRole, fila.key());
    }
    capa->addWidget(lista_);
    capa->addLayout(botones());
    connect(findChild<QPushButton*>("CmdAceptar"), &QPushButton::clicked, this, &Ordenar::aceptar);
    connect(findChild<QPushButton*>("CmdCancelar"), &QPushButton::clicked, this, &Formulario::terminar);
}

void Ordenar::aceptar()
{
    // Keys are collected from top to bottom. If the rows with keys 7, 8 and 9 are shown and the
    // last is dragged to the top, the vector is 9, 7, 8.
    std::vector<qint64> filas;
    filas.reserve(lista_->count());
    for (int i = 0; i < lista_->count(); ++i)
        filas.push_back(lista_->item(i)->data(Qt::UserRole).toLongLong());
    // On failure the dialog stays open with the dragged order intact and the result still false,
    // so the user can try again or cancel.
    if (const Status hecho = reordenarClausulas(app.db, modelo_, clase_, filas); !hecho) {
        app.dialogos.mostrar({hecho.error().message, "ERROR"});
        return;
    }
    setResultado(true);
    terminar();
}

Carpeta::Carpeta(Contexto& app, const SinDatos&) : Formulario(app)
{
    setObjectName("carpeta");
    setWindowTitle("Nuevo modelo de Contrato");
    setAyuda("Nuevo Modelo de Contrato");
    setResultado(QString());
    auto* capa = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    titulo_ = new QLineEdit;
    titulo_->setObjectName("titulo");
    titulo_->setMaxLength(120);
    titulo_->setMinimumWidth(440);
    descripcion_ = new CajaMemo(170);
    descripcion_->setObjectName("descripcion");
    descripcion_->setFixedHeight(70);
    copiar_ = new QCheckBox("Copiar modelo de contrato existente");
    modelo_ = new QLineEdit;
    copiar_->setObjectName("copiar");
    modelo_->setObjectName("modelo");
    modelo_->setReadOnly(true);
    elegir_ = new QToolButton;
    elegir_->setObjectName("cmdModelo");
    elegir_->setIcon(QIcon::fromTheme("folder-open"));
    elegir_->setToolTip("Seleccionar modelo de Contrato");
    elegir_->setStatusTip("Seleccionar modelo de Contrato existente");
    elegir_->setEnabled(false);
    auto* conBoton = new QHBoxLayout;
    conBoton->addWidget(modelo_);
    conBoton->addWidget(elegir_);
    form->addRow("Tipo de Contrato", titulo_);
    form->addRow("Descripción", descripcion_);
    form->addRow("", copiar_);
    form->addRow("Modelo de Contrato", conBoton);
    // The field of this row is a layout, for which QFormLayout sets no buddy, so the label is tied
    // to the line edit by hand.
    if (auto* rotulo = qobject_cast<QLabel*>(form->labelForField(conBoton)))
        rotulo->setBuddy(modelo_);
    capa->addLayout(form);
    capa->addLayout(botones());
    // Unticking forgets the code as well as the title shown: aceptar sends codigo_ without looking
    // at the box, so a code left behind would still be copied.
    connect(copiar_, &QCheckBox::toggled, this, [this](bool marcado) {
        elegir_->setEnabled(marcado);
        if (!marcado) {
            codigo_.clear();
            modelo_->clear();
        }
    });
    connect(elegir_, &QToolButton::clicked, this, &Carpeta::elegirModelo);
    connect(findChild<QPushButton*>("CmdAceptar"), &QPushButton::clicked, this, &Carpeta::aceptar);
    connect(findChild<QPushButton*>("CmdCancelar"), &QPushButton::clicked, this, &Formulario::terminar);
    titulo_->setFocus();
}

void Carpeta::elegirModelo()
{
    // The code chosen last goes with the request, so that the picker can start on that model.
    const QString elegido = app.registro.abrir(app, pantallas::listaContrato, {codigo_});
    // An empty answer leaves the earlier choice as it was.
    if (elegido.isEmpty())
        return;
    // The answer is the fixed-width string built by ListaContrato::alAceptar: 120 characters of
    // title, then 10 of code, both padded with spaces.
    modelo_->setText(elegido.left(120).trimmed());
    codigo_ = elegido.mid(120, 10).trimmed();
}

void Carpeta::aceptar()
{
    // The title is the only field required here.
    if (titulo_->text().trimmed().isEmpty()) {
        app.dialogos.error("Titulo del tipo de Contrato desconocido", "Titulo de contrato");
        titulo_->setFocus();
        return;
    }
    setResultado(cadenaDeModeloNuevo({titulo_->text(), descripcion_->toPlainText(), codigo_}));
    terminar();
}

} // namespace tavorix
