#include "forms/directory/cajas_directorio.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace tavorix {

void limitar(Control* control, int ancho)
{
    if (auto* caja = qobject_cast<QLineEdit*>(control->widget()))
        caja->setMaxLength(ancho);
}

void soloCifras(Control* control, int ancho)
{
    if (auto* caja = qobject_cast<QLineEdit*>(control->widget()))
        caja->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QString("[0-9]{0,%1}").arg(ancho)), caja));
}

std::vector<Lista::Opcion> opcionesDeColegios(const std::vector<ColegioOfrecido>& colegios)
{
    std::vector<Lista::Opcion> opciones;
    for (const ColegioOfrecido& c : colegios)
        opciones.push_back({c.nombre, c.nombre});
    return opciones;
}

} // namespace tavorix
