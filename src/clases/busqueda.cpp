#include "clases/busqueda.h"

#include "platform/values/text.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavorix {

bool coincide(const QString& celda, const Criterio& criterio)
{
    const QString buscado = criterio.distinguirMayusculas ? criterio.texto : folded(criterio.texto);
    const QString valor = criterio.distinguirMayusculas ? celda : folded(celda);
    return criterio.enCualquierPosicion ? valor.contains(buscado) : valor.startsWith(buscado);
}

std::vector<int> BusquedaEnColumna::buscar(const QAbstractItemModel& modelo, int columna,
                                           const Criterio& criterio)
{
    criterio_ = criterio;
    aciertos_.clear();
    for (int fila = 0; fila < modelo.rowCount(); ++fila)
        if (coincide(modelo.data(modelo.index(fila, columna)).toString(), criterio))
            aciertos_.push_back(fila);
    return aciertos_;
}

std::optional<int> BusquedaEnColumna::siguiente(int actual) const
{
    if (aciertos_.empty())
        return std::nullopt;
    const auto despues = std::ranges::upper_bound(aciertos_, actual);
    return despues == aciertos_.end() ? aciertos_.front() : *despues;
}

DialogoBusqueda::DialogoBusqueda(const Criterio& anterior, QWidget* parent)
    : QDialog(parent),
      texto_(new QLineEdit(anterior.texto)),
      mayusculas_(new QCheckBox("M/m Sensible")),
      posicion_(new QCheckBox("En cualquier posición"))
{
    setObjectName("dlgbusqueda");
    setWindowTitle("Buscar por: Buscador");
    texto_->setObjectName("txtbuscar");
    mayusculas_->setChecked(anterior.distinguirMayusculas);
    mayusculas_->setToolTip("Distingue entre mayúsculas y minúsculas");
    posicion_->setToolTip("Busca en cualquier posición del texto");
    posicion_->setChecked(anterior.enCualquierPosicion);
    auto* botones = new QDialogButtonBox;
    QPushButton* buscar = botones->addButton("Buscar", QDialogButtonBox::AcceptRole);
    buscar->setObjectName("Cmdbuscar1");
    buscar->setIcon(QIcon::fromTheme("edit-find"));
    buscar->setDefault(true);
    QPushButton* cancelar = botones->addButton("Cancelar", QDialogButtonBox::RejectRole);
    cancelar->setObjectName("Cmdcancelar1");
    cancelar->setIcon(QIcon::fromTheme("dialog-cancel"));
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* marco = new QVBoxLayout(this);
    marco->addWidget(texto_);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(mayusculas_);
    opciones->addWidget(posicion_);
    marco->addLayout(opciones);
    auto* nota = new QLabel("( F3  - Busca siguiente coincidencia )");
    nota->setEnabled(false);
    marco->addWidget(nota);
    marco->addWidget(botones);
    setMinimumWidth(360);
}

Criterio DialogoBusqueda::criterio() const
{
    return {texto_->text(), mayusculas_->isChecked(), posicion_->isChecked()};
}

} // namespace tavorix
