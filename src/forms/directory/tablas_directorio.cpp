/*
 * Lays out the clients and technicians tables as forms that show one row at a time beside a list
 * ordered by code. The two classes differ in their pages and share the helpers above them: when
 * the mode changes, both hand themselves to botonesSegunModo(), which finds the buttons by object
 * name. Printing goes through the registry to the copies screen, with the report's file and its
 * title.
 */
#include "forms/directory/tablas_directorio.h"

#include "clases/controles/botones.h"
#include "clases/controles/visible.h"
#include "clases/pantallas/impresion.h"
#include "clases/registro.h"
#include "forms/directory/cajas_directorio.h"
#include "platform/os/desktop.h"
#include "prgs/database/tablas/directorio.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace tavorix {
namespace {

// Builds the text the map button searches for from the client's own address: "Calle Mayor 3 ",
// "Béjar" and "Salamanca" give "Calle Mayor 3, Béjar, Salamanca, España". The parts are trimmed so
// that no stored spaces come before the commas.
QString direccionCliente(const Record& c)
{
    return c[clientes.p_domicili].trimmed() + ", " + c[clientes.p_muni].trimmed() + ", " +
           c[clientes.p_provi].trimmed() + ", España";
}

// The same form of address from the representative's fields. An empty part is not skipped, so its
// comma remains.
QString direccionRepresentante(const Record& c)
{
    return c[clientes.r_domicili].trimmed() + ", " + c[clientes.r_muni].trimmed() + ", " +
           c[clientes.r_provi].trimmed() + ", España";
}

/// The postal-code buttons work on a row being typed; the mail and web buttons on a stored one.
void botonesSegunModo(FormTabla& tabla)
{
    // The object name alone decides which group a button belongs to. While a row is editable, one
    // called "botoncp_" plus anything is on and "cmdemail" is off; otherwise it is the reverse.
    // Buttons with other names keep their state, so renaming one silently takes it out of this
    // rule.
    for (auto* boton : tabla.findChildren<QToolButton*>()) {
        const QString nombre = boton->objectName();
        if (nombre.startsWith("botoncp_"))
            boton->setEnabled(tabla.editable());
        else if (nombre == "cmdemail" || nombre == "cmdir" || nombre == "cmdescritorio")
            boton->setEnabled(!tabla.editable());
    }
}

/// A field repeated on another page for reference: it shows the row's value and never takes one.
class CajaDeReferencia : public CajaTexto {
public:
    using CajaTexto::CajaTexto;
    // The argument is ignored: a form that calls setSoloLectura(false) to open its boxes for
    // typing leaves this one read-only.
    void setSoloLectura(bool) override { setReadOnly(true); }
};

/// With the desktop's mail client chosen in the settings, the address goes to it instead of the mail form.
QToolButton* botonCorreoEscritorio(FormDatos& form, const FieldBase& campo)
{
    // The address is read from the current row at each click, so one button serves every row the
    // form moves to. The lambda holds references to the form and the field, and both have to
    // outlive the button.
    QToolButton* boton =
        form.botonDeCampo("cmdescritorio", "mail-message-new", "Enviar e-mail", [&form, &campo] {
            const QString destino = form.fila().value(campo).toText().trimmed();
            if (destino.isEmpty())
                return;
            // A blank address has already ended the click without a word. Here the status is kept
            // and tested in one step, so a failure to reach the mail client is told to the user
            // with its own message.
            if (Status abierto = os::openWithDesktop("mailto:" + destino); !abierto)
                form.app.dialogos.aviso(abierto.error().message, "Enviar e-mail");
        });
    boton->setStatusTip("Enviar e-mail por Outlook Express");
    // The button is created whatever the setting says; only with _email equal to 1 is it shown.
    mostrarSi(boton, form.app.ajustes._email == 1);
    return boton;
}

/// The tables' postal-code buttons look the code up alone and leave it as it was typed.
constexpr auto porCodigo = BusquedaCp::SoloCodigo;

} // namespace

// The list's columns name their fields as text, while the pages use the field objects. A field
// renamed in the table is therefore caught by the compiler in the pages but not in the columns.
TablaClientes::TablaClientes(Contexto& app, const SinDatos&)
    : FormTabla(app, clientes,
                {{"Codigo", "codigo", 6},
                 {"Nombre", "p_nombre", 45},
                 {"Domicilio", "p_domicili", 35},
                 {"Municipio", "p_muni", 25}},
                Filter().orderBy(clientes.codigo))
{
    setObjectName("clientes");
    setWindowTitle("Clientes");
    setAyuda("Clientes");
    pagina("Datos",
           Form{
               Row{codigo("Codigo:", clientes.codigo)},
               Row{campo("Nombre", clientes.p_nombre)},
               Row{campo("Domicilio", clientes.p_domicili),
                   {{}, botonMapa(direccionCliente, clientes.p_cod_post)}},
               Row{codigoPostal("C. Postal", clientes.p_cod_post, clientes.p_muni, clientes.p_provi, porCodigo),
                   campo("Población", clientes.p_muni), campo("Provincia", clientes.p_provi)},
               Row{campo("NIF/CIF", clientes.p_nif), campo("Telefono", clientes.telefono_p),
                   campo("Fax:", clientes.fax)},
               Row{email("E-Mail:", clientes.e_mail),
                   {{}, botonCorreoEscritorio(*this, clientes.e_mail)},
                   web("Web:", clientes.web)},
           });
    // The representative's map has no postal code of its own.
    QToolButton* mapa = botonMapa(direccionRepresentante);
    pagina("Representante",
           Form{
               Row{enlazar("Codigo:", clientes.codigo, new CajaDeReferencia(clientes.codigo.width()))},
               Row{campo("Nombre y apellidos", clientes.r_nombre), campo("Cargo", clientes.r_cargo)},
               Row{campo("Domicilio", clientes.r_domicili), {{}, mapa}},
               Row{codigoPostal("C. Postal", clientes.r_cod_post, clientes.r_muni, clientes.r_provi, porCodigo),
                   campo("Población", clientes.r_muni), campo("Provincia", clientes.r_provi)},
               Row{campo("NIF", clientes.r_nif), campo("Teléfono", clientes.telefono_r)},
           });
    pagina("Notas", Form{Row{memo({}, clientes.notas)}});
    pagina("Imagen", Form{Row{imagenAlElegir(clientes.foto)}});
    // Inside the lambda the member has to be written this->app: the constructor's parameter has
    // the same name and hides it, and only this is captured.
    alImprimir([this] {
        this->app.registro.abrir(this->app, pantallas::imcopias,
                                 {.archivo = "l_client.FRX", .etiqueta = QString("Listado de Clientes")});
    });
}

// Without this the postal-code and mail buttons would not follow the change between showing a row
// and typing one.
void TablaClientes::alCambiarModo()
{
    botonesSegunModo(*this);
}

// The NIF box accepts leading spaces and then up to nine characters that are not spaces. "
// 12345678Z" passes, being one space and nine characters; ten characters without a space do not,
// nor does a space in the middle. The validator is a child of the box and is deleted with it.
TablaTecnicos::TablaTecnicos(Contexto& app, const SinDatos&)
    : FormTabla(app, tecnicos,
                {{"Codigo", "codigo", 6}, {"Nombre", "nombre", 30}, {"Titulación", "titulo", 20}},
                Filter().orderBy(tecnicos.codigo))
{
    setObjectName("tecnicos");
    setWindowTitle("Técnicos y Colaboradores");
    setAyuda("Técnicos");
    pagina("Datos",
           Form{
               Row{codigo("Codigo:", tecnicos.codigo)},
               Row{campo("Nombre", tecnicos.nombre)},
               Row{campo("Titulación", tecnicos.titulo), campo("Nº Colegiado", tecnicos.ncolegiado)},
               Row{campo("Domicilio", tecnicos.domicilio)},
               Row{codigoPostal("C.P.", tecnicos.cp, tecnicos.localidad, tecnicos.provincia, porCodigo),
                   campo("Población", tecnicos.localidad), campo("Provincia", tecnicos.provincia)},
               Row{campo("N.I.F.", tecnicos.nif), campo("Telefono", tecnicos.telefono),
                   campo("Fax:", tecnicos.fax)},
               Row{email("E-Mail:", tecnicos.e_mail), web("Página WEB", tecnicos.web)},
           });
    for (const FieldBase* campo : {&tecnicos.titulo, &tecnicos.localidad, &tecnicos.provincia})
        limitar(control(*campo), 20);
    // Nine characters typed; a stored number stands right-aligned in its ten, and must show with its letter.
    if (auto* nif = qobject_cast<QLineEdit*>(control(tecnicos.nif)->widget()))
        nif->setValidator(new QRegularExpressionValidator(QRegularExpression(" *[^ ]{0,9}"), nif));
    soloCifras(control(tecnicos.telefono));
    soloCifras(control(tecnicos.fax));
    alImprimir([this] {
        this->app.registro.abrir(
            this->app, pantallas::imcopias,
            {.archivo = "l_tecnic.FRX", .etiqueta = QString("Listado de Técnicos y Colaboradores")});
    });
}

// This table adds no "cmdescritorio" button, so that part of the shared rule finds nothing here.
void TablaTecnicos::alCambiarModo()
{
    botonesSegunModo(*this);
}

} // namespace tavorix
