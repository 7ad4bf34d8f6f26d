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

QString mostrado(const Value& valor, const NumberFormat& numeros)
{
    if (valor.type() == Value::Type::Date)
        return valor.toDate().isEmpty() ? QString() : valor.toDate().toString();
    if (valor.type() == Value::Type::Number)
        return numeros.format(valor.toNumber(), 2);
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

    // A column the caller leaves without a field or a header keeps the picker's own.
    const std::array<std::pair<QString, QString>, 3> propias =
        vista == &vrencargo_apas ? std::array<std::pair<QString, QString>, 3>{{{"codigo", "Código"},
                                                                               {"porc_par", "% Partic."},
                                                                               {"col_nombre", "Colegiado"}}}
                                 : std::array<std::pair<QString, QString>, 3>{
                                       {{"cod_certif", "Nº Orden"}, {"fecha", "Fecha"}, {"asunto", "Asunto"}}};
    std::array<std::pair<QString, QString>, 3> columnas = peticion.columnas;
    QStringList cabeceras;
    for (int c = 0; c < 3; ++c) {
        if (columnas[c].first.isEmpty())
            columnas[c].first = propias[c].first;
        if (columnas[c].second.isEmpty())
            columnas[c].second = propias[c].second;
        cabeceras << columnas[c].second;
    }

    rejilla_->setObjectName("Grid1");
    rejilla_->setRootIsDecorated(false);
    rejilla_->setColumnCount(3);
    rejilla_->setHeaderLabels(cabeceras);
    rejilla_->header()->setStretchLastSection(true);
    const QString inicio = peticion.posicion.trimmed().toUpper();
    bool situado = false;
    for (const Record& fila : app.db.select(*vista, {peticion.encargo})) {
        auto* item = new QTreeWidgetItem(rejilla_);
        for (int c = 0; c < 3; ++c)
            item->setText(c, mostrado(fila.value(columnas[c].first.toLower()), app.ajustes.numeros()));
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
    aceptar->setIcon(QIcon::fromTheme("dialog-ok"));
    QPushButton* cancelar = botones->addButton("&Cancelar", QDialogButtonBox::RejectRole);
    cancelar->setObjectName("Cmdcancelar");
    cancelar->setIcon(QIcon::fromTheme("dialog-cancel"));
    connect(aceptar, &QPushButton::clicked, this, &SeleccionEncargo::aceptar);
    connect(cancelar, &QPushButton::clicked, this, &SeleccionEncargo::cancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rejilla_, 1);
    layout->addWidget(botones);
    setMinimumSize(480, 260);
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
