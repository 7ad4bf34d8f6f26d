#include "forms/documents/seleccion_encargo.h"

#include "platform/db/database.h"
#include "prgs/database/vistas/documentos.h"
#include "prgs/database/vistas/encargos.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tavorix {
namespace {

const View* vistaDe(const QString& nombre)
{
    for (const View* v : {&vrhoja_documento, &vrhoja_certificado, &vrhoja_presentacion, &vrencargo_apas})
        if (QString::fromUtf8(v->name).compare(nombre, Qt::CaseInsensitive) == 0)
            return v;
    return &vrhoja_certificado;
}

QString mostrado(const Value& valor)
{
    if (valor.type() == Value::Type::Date)
        return valor.toDate().isEmpty() ? QString() : valor.toDate().toString();
    return valor.toText().trimmed();
}

} // namespace

SeleccionEncargo::SeleccionEncargo(Contexto& app, const pantallas::PeticionSeleccion& peticion)
    : Formulario(app), rejilla_(new QTreeWidget)
{
    setObjectName("seleccionar");
    setWindowTitle(peticion.titulo);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setResultado(QString());
    const View* vista = vistaDe(peticion.vista);
    clave_ = vista == &vrhoja_certificado ? "cod_certif" : vista == &vrencargo_apas ? "col_id" : "cod_hoja";

    rejilla_->setObjectName("Grid1");
    rejilla_->setRootIsDecorated(false);
    rejilla_->setColumnCount(3);
    rejilla_->setHeaderLabels(
        {peticion.columnas[0].second, peticion.columnas[1].second, peticion.columnas[2].second});
    rejilla_->header()->setStretchLastSection(true);
    const QString inicio = peticion.posicion.trimmed().toUpper();
    bool situado = false;
    for (const Record& fila : app.db.select(*vista, {peticion.encargo})) {
        auto* item = new QTreeWidgetItem(rejilla_);
        for (int c = 0; c < 3; ++c)
            item->setText(c, mostrado(fila.value(peticion.columnas[c].first.toLower())));
        item->setData(0, Qt::UserRole, fila.value(clave_).toText());
        if (!situado && item->text(0).toUpper().startsWith(inicio)) {
            rejilla_->setCurrentItem(item);
            situado = true;
        }
    }
    for (int c = 0; c < 2; ++c)
        rejilla_->resizeColumnToContents(c);
    connect(rejilla_, &QTreeWidget::itemActivated, this, &SeleccionEncargo::aceptar);

    auto* botones = new QDialogButtonBox;
    QPushButton* aceptar = botones->addButton("&Aceptar", QDialogButtonBox::AcceptRole);
    aceptar->setObjectName("Cmdaceptar");
    QPushButton* cancelar = botones->addButton("&Cancelar", QDialogButtonBox::RejectRole);
    cancelar->setObjectName("Cmdcancelar");
    connect(aceptar, &QPushButton::clicked, this, &SeleccionEncargo::aceptar);
    connect(cancelar, &QPushButton::clicked, this, &SeleccionEncargo::cancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rejilla_, 1);
    layout->addWidget(botones);
    resize(560, 320);
}

void SeleccionEncargo::aceptar()
{
    const QTreeWidgetItem* item = rejilla_->currentItem();
    setResultado(item ? item->data(0, Qt::UserRole).toString() : QString());
    terminar();
}

void SeleccionEncargo::cancelar()
{
    setResultado(QString());
    terminar();
}

} // namespace tavorix
