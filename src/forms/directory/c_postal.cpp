#include "forms/directory/c_postal.h"

#include "forms/directory/cajas_directorio.h"
#include "prgs/database/tablas/referencia.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tavorix {
namespace {

Filter deProvincia(const QString& codigo)
{
    return where(cpostal.provincia, codigo).orderBy(cpostal.poblacion);
}

} // namespace

CPostalRegistro::CPostalRegistro(Contexto& app, const SinDatos&)
    : FormTabla(app, cpostal, {{"  Cp", "cp", 6}, {"  Poblacion", "poblacion", 45}}, deProvincia("01")),
      provincias_(new QComboBox)
{
    setObjectName("CodigosPostales");
    setWindowTitle("Codigos Postales");
    setAyuda("Códigos Postales");

    std::vector<Lista::Opcion> codigos;
    for (const Record& p : app.db.select(cciudad, Filter().orderBy(cciudad.codigo))) {
        provincias_->addItem(p[cciudad.ciudad], p[cciudad.codigo]);
        codigos.push_back({p[cciudad.codigo], p[cciudad.codigo] + "  " + p[cciudad.ciudad]});
    }
    provincias_->setObjectName("provincias");
    provincias_->setAccessibleName("Provincia");
    provincias_->setEditable(true);
    provincias_->setInsertPolicy(QComboBox::NoInsert);
    connect(provincias_, &QComboBox::activated, this, &CPostalRegistro::elegirProvincia);
    // A province typed and left is chosen as though it had been picked.
    connect(provincias_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        const int fila = provincias_->findText(provincias_->currentText().trimmed(), Qt::MatchStartsWith);
        if (fila >= 0 && provincias_->itemData(fila).toString() != provincia_)
            elegirProvincia(fila);
    });

    pagina("Datos", Form{
                        Row{lista("Código Provincia", cpostal.provincia, codigos)},
                        Row{campo("Código Postal", cpostal.cp)},
                        Row{campo("Código Musaat", cpostal.c_musaat)},
                        Row{campo("Nombre Localidad", cpostal.poblacion)},
                    });
    soloCifras(control(cpostal.cp), 5);
    soloCifras(control(cpostal.c_musaat), 4);
    auto* elegir = new QFormLayout;
    elegir->addRow("Provincia", provincias_);
    qobject_cast<QBoxLayout*>(layout())->insertLayout(0, elegir);
    if (provincias_->count() > 0)
        elegirProvincia(0);
}

void CPostalRegistro::elegirProvincia(int fila)
{
    if (fila < 0 || editable())
        return;
    provincias_->setCurrentIndex(fila);
    provincia_ = provincias_->itemData(fila).toString();
    filtrar(deProvincia(provincia_));
    if (QPushButton* salir = boton("cmdExit"); salir && isVisible())
        salir->setFocus();
}

void CPostalRegistro::alAgregar(Record& fila)
{
    fila.set(cpostal.provincia, provincias_->currentData().toString());
}

void CPostalRegistro::alCambiarModo()
{
    provincias_->setEnabled(!editable());
}

} // namespace tavorix
