/*
 * Small helpers shared by the directory forms: they build or adjust boxes and buttons for a form
 * and its fields, and keep no state of their own.
 */
#include "forms/directory/cajas_directorio.h"

#include "clases/controles/botones.h"
#include "clases/controles/visible.h"
#include "clases/pantallas/salida.h"
#include "clases/registro.h"

#include <QToolButton>

namespace tavorix {

// The click handler holds references to the form and to the field, so both must outlive the
// button.
QToolButton* botonCorreo(FormDatos& form, const FieldBase& campo)
{
    // Clicked straight from the e-mail box, the button sends to the address as typed there.
    QToolButton* boton = form.botonDeCampo("cmdenviar", "mail-send", "Enviar e-mail", [&form, &campo] {
        const QString destino = form.fila().value(campo).toText().trimmed();
        if (!destino.isEmpty())
            form.app.registro.abrirNoModal(form.app, pantallas::correo, {.destino = destino});
    });
    boton->setText("Enviar e-mail");
    boton->setStatusTip({});
    boton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mostrarSi(boton, form.app.ajustes._email != 1);
    return boton;
}

bool enUnaLinea(FormDatos& form, const FieldBase& campo)
{
    Record& fila = form.fila();
    const QString nombre = fila.value(campo).toText();
    if (nombre.contains('\n') || nombre.contains('\r')) {
        // The pair "\r\n" goes first: replaced after its single characters, it would leave two
        // blanks. "A\r\nB" becomes "A B".
        fila.setValue(campo, QString(nombre).replace("\r\n", " ").replace('\n', ' ').replace('\r', ' '));
        form.control(campo)->mostrar(fila.value(campo));
    }
    return true;
}

void tresLineas(QWidget* caja)
{
    // The height follows the box's own font: a line spacing of 16 gives 60 pixels.
    caja->setFixedHeight(caja->fontMetrics().lineSpacing() * 3 + 12);
}

Campo conNombreGuardado(Campo colegio)
{
    // A control that is not a Lista passes through unchanged.
    if (auto* lista = dynamic_cast<Lista*>(colegio.control))
        lista->mostrarAjenos();
    return colegio;
}

std::vector<Lista::Opcion> opcionesDeColegios(const std::vector<ColegioOfrecido>& colegios)
{
    std::vector<Lista::Opcion> opciones;
    opciones.reserve(colegios.size());
    for (const ColegioOfrecido& c : colegios)
        opciones.push_back({c.nombre, c.nombre});
    return opciones;
}

} // namespace tavorix
