// The compound boxes of the record cards: addresses, e-mail and web.

#include "clases/controles/botones.h"
#include "clases/controles/imagen.h"
#include "clases/controles/visible.h"
#include "clases/form_datos.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/salida.h"
#include "clases/registro.h"
#include "clases/visor_mapa.h"
#include "platform/values/text.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QUrl>

namespace tavorix {

QToolButton* FormDatos::botonDeCampo(const QString& nombre, const QString& icono, const QString& ayuda)
{
    QToolButton* boton = botonDeIcono(nombre, icono, ayuda);
    boton->setStatusTip(ayuda);
    // A click leaves the focus in the box being edited, so nothing completes that box; a button
    // that reads the row must see to it, as the overload with an action does.
    boton->setFocusPolicy(Qt::TabFocus);
    return boton;
}

QToolButton* FormDatos::botonDeCampo(const QString& nombre, const QString& icono, const QString& ayuda,
                                     std::function<void()> accion)
{
    QToolButton* boton = botonDeCampo(nombre, icono, ayuda);
    // With "ana" typed in an e-mail box, pressing its button runs the at-sign check first; it
    // fails, completarEdicion() gives false and `accion` is not run.
    connect(boton, &QToolButton::clicked, this, [this, accion = std::move(accion)] {
        if (completarEdicion())
            accion();
    });
    return boton;
}

// Once laid out, both widgets are children of the pair and are deleted with it. The pair has no
// parent until the screen places it.
QWidget* FormDatos::junto(QWidget* caja, QWidget* boton)
{
    auto* par = new QWidget;
    auto* fila = new QHBoxLayout(par);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(2);
    fila->addWidget(caja);
    fila->addWidget(boton);
    par->setFocusProxy(caja);
    return par;
}

Campo FormDatos::email(const QString& etiqueta, const FieldBase& campo)
{
    auto* caja = new CajaTexto(campo.width());
    // Runs when the box is left. Only the at sign is looked for: "ana@" passes, "ana" does not,
    // and an empty or all-spaces box passes.
    const auto comprobar = [this, caja] {
        const QString texto = caja->text().trimmed();
        if (texto.isEmpty() || texto.contains('@'))
            return true;
        app.dialogos.mostrar(
            {"El texto introducido no corresponde a un correo electrónico", "e-mail incorrecto", Icono::Stop});
        return false;
    };
    Campo enlazado = enlazar(etiqueta, campo, caja, {{}, comprobar});
    QToolButton* enviar = botonDeCampo("cmdemail", "mail-send", "Enviar e-mail", [this, caja] {
        // An empty box opens an empty message, for the user to write the address there.
        if (app.registro.existe(pantallas::correo.nombre))
            app.registro.abrirNoModal(app, pantallas::correo, {.destino = caja->text().trimmed()});
    });
    mostrarSi(enviar, app.ajustes._email != 1);
    // The pair takes the place of the box, so the screen lays out both together, while the binding
    // stays with the box that enlazar() received.
    return {etiqueta, junto(enlazado.control, enviar)};
}

Campo FormDatos::web(const QString& etiqueta, const FieldBase& campo)
{
    auto* caja = new CajaTexto(campo.width());
    const auto completar = [this, caja, &campo] {
        const QString texto = caja->text().trimmed();
        const bool conEsquema = QUrl(texto).scheme().size() > 1 && texto.contains("://");
        if (!texto.isEmpty() && !conEsquema && !texto.contains("www.", Qt::CaseInsensitive)) {
            // The four added characters may pass the field's width, so the text is fitted to it
            // first; the row then takes what the box holds, which keeps the two equal.
            caja->setText(fitted("www." + texto, campo.width()));
            fila().setValue(campo, caja->text());
        }
        return true;
    };
    Campo enlazado = enlazar(etiqueta, campo, caja, {{}, completar});
    QToolButton* ir = botonDeCampo("cmdir", "internet-web-browser", "Ir ", [this, caja] {
        const QString texto = caja->text().trimmed();
        if (texto.isEmpty())
            return;
        // Only web pages are opened from here, never a file or a program.
        const QUrl direccion = QUrl::fromUserInput(texto);
        if (direccion.scheme() != "http" && direccion.scheme() != "https") {
            app.dialogos.aviso("Sólo se abren direcciones http o https");
            return;
        }
        if (!QDesktopServices::openUrl(direccion))
            app.dialogos.aviso("No dispone de conexión a Internet\nVerifique la conexión");
    });
    // The button reads "Ir ", beside its picture.
    ir->setText("Ir ");
    ir->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return {etiqueta, junto(enlazado.control, ir)};
}

Campo FormDatos::nif(const QString& etiqueta, const FieldBase& campo, ClaseNif clase)
{
    auto* caja = new CajaTexto(campo.width());
    const auto corregir = [this, caja, &campo, clase] {
        const QString corregido = corregirNif(caja->text(), campo.width(), clase, app.dialogos);
        // Box and row are written only when the correction differs, so passing through a number
        // already right changes nothing. The user may leave the box in either case.
        if (corregido != caja->text()) {
            caja->setText(corregido);
            fila().setValue(campo, corregido);
        }
        return true;
    };
    return enlazar(etiqueta, campo, caja, {{}, corregir});
}

// The box has no label. Since enlazar() binds it like the others, control() can find it again,
// which FormTabla::imagenAlElegir relies on.
Campo FormDatos::imagen(const FieldBase& campo)
{
    return enlazar({}, campo, new CajaImagen(app.dialogos, app.carpetas.ruta("BMPS"), campo.width()));
}

QToolButton* FormDatos::botonMapa(std::function<QString(const Record&)> direccion, const FieldBase& postal)
{
    // `postal` is captured by reference and read at each press, so the field must outlive the
    // button. The optional holds a value even when the code is blank, unlike the overload below,
    // which passes none.
    return botonMapa([direccion = std::move(direccion), &postal](const Record& fila) {
        return std::pair{direccion(fila), std::optional(fila.value(postal).toText().trimmed())};
    });
}

QToolButton* FormDatos::botonMapa(std::function<QString(const Record&)> direccion)
{
    return botonMapa([direccion = std::move(direccion)](const Record& fila) {
        return std::pair{direccion(fila), std::optional<QString>()};
    });
}

QToolButton*
FormDatos::botonMapa(std::function<std::pair<QString, std::optional<QString>>(const Record&)> lugar)
{
    return botonDeMapa("cmdmaps", [this, lugar = std::move(lugar)] {
        // The click has already completed the box being edited, so the row holds what was just
        // typed.
        const auto [direccion, postal] = lugar(fila());
        const QString texto = direccion.toUpper();
        verEnMapa(app, {isBlank(texto) ? QString() : texto, postal}, app.mapas);
    });
}

QToolButton* FormDatos::botonDeMapa(const QString& nombre, std::function<void()> accion)
{
    QToolButton* mapa = botonDeCampo(nombre, "find-location", "Ver en Google Maps", std::move(accion));
    mostrarSi(mapa, app.ajustes._vistamaps);
    // Once the button has had the focus and lost it, the screen closes through its own buttons only.
    connect(qApp, &QApplication::focusChanged, mapa, [this, mapa](QWidget* antes, QWidget* ahora) {
        // `ahora` is null when the focus leaves the application, so switching to another program
        // counts as well. A click alone does not, since it does not give this button the focus.
        if (antes == mapa && ahora != mapa)
            quitarCajaDeCierre();
    });
    return mapa;
}

QToolButton* FormDatos::botonCodigoPostal(const QString& nombre, std::function<void()> accion)
{
    QToolButton* buscar = botonDeCampo(nombre, "edit-find", "Buscar Código Postal", std::move(accion));
    buscar->setStatusTip("Realiza la búsqueda de localidad y/o código postal");
    buscar->setEnabled(app.registro.existe(pantallas::buscarcp.nombre));
    return buscar;
}

Campo FormDatos::codigoPostal(const QString& etiqueta, const FieldBase& codigo, const FieldBase& municipio,
                              const FieldBase& provincia, BusquedaCp busqueda)
{
    Campo caja = campo(etiqueta, codigo);
    QToolButton* buscar =
        botonCodigoPostal("botoncp_" + codigo.name(), [this, &codigo, &municipio, &provincia, busqueda] {
            const bool conLocalidad = busqueda == BusquedaCp::ConLocalidad;
            const auto lugar =
                app.registro.abrir(app, pantallas::buscarcp,
                                   {fila().value(codigo).toText(),
                                    conLocalidad ? fila().value(municipio).toText() : QString(), false});
            // Nothing has been written yet, so giving up the search leaves the row as it was.
            if (!lugar || isBlank(lugar->municipio))
                return;
            // A box may take fewer characters than its field keeps: the town is cut to what the card shows, so
            // that what is stored is what the user sees.
            const auto cabe = [this](const FieldBase& campo, const QString& texto) {
                // With a box of 30 characters, a town of 35 is cut to its first 30 and trimmed
                // again, as the cut may end on a space. A field with no box, or with one that is
                // not a line edit, gets the whole text.
                Control* caja = control(campo);
                const auto* linea = caja ? qobject_cast<const QLineEdit*>(caja->widget()) : nullptr;
                return linea && linea->maxLength() < texto.size() ? texto.left(linea->maxLength()).trimmed()
                                                                  : texto;
            };
            fila().setValue(municipio, cabe(municipio, lugar->municipio.trimmed()));
            fila().setValue(provincia, cabe(provincia, lugar->provincia.trimmed()));
            if (conLocalidad)
                fila().setValue(codigo, lugar->codigoPostal.trimmed());
            refrescar();
        });
    return {etiqueta, junto(caja.control, buscar)};
}

} // namespace tavorix
