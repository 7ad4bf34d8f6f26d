/*
 * Edits one row of otrossoc on a single page of bound boxes and keeps the window title in step
 * with the name. Control comes from the base card: its hooks lead here to check the row, to note a
 * changed field and to show the card, and the last two run the base's own version before
 * rebuilding the title. The colleges are read once, when the card is built, and that one list
 * serves both the drop-down and the lookup from name to code.
 */
#include "forms/directory/ficha_socio.h"

#include "forms/directory/cajas_directorio.h"
#include "platform/values/text.h"
#include "prgs/database/tablas/directorio.h"

namespace tavorix {

FichaSocio::FichaSocio(Contexto& app, const Apertura& apertura)
    : FormPlantilla(app, otrossoc, apertura, {.lista = "OTROSSOC"}), colegios_(colegiosOfrecidos(app.db))
{
    setObjectName("FormSocios");
    setAyuda("Sociedad Profesional");

    pagina("Datos", Form{
                        Row{campo("Nombre y Apellidos", otrossoc.nombre), campo({}, otrossoc.apellido1),
                            campo({}, otrossoc.apellido2)},
                        Row{campo("Domicilio", otrossoc.direccion)},
                        Row{codigoPostal("C.P.", otrossoc.cod_postal, otrossoc.localidad, otrossoc.provincia),
                            campo("Población", otrossoc.localidad), campo("Provincia", otrossoc.provincia)},
                        Row{nif("N.I.F.", otrossoc.dni_nif), campo("Profesión", otrossoc.titulacion)},
                        Row{campo("Telefono", otrossoc.telefono1), campo("Fax:", otrossoc.telefono2)},
                        Row{conNombreGuardado(lista("Colegio actuación Sociedad Profesional", otrossoc.colegio,
                                                    opcionesDeColegios(colegios_)))},
                        Row{email("E-Mail", otrossoc.email), web("Página WEB", otrossoc.web)},
                    });
    limitar(control(otrossoc.localidad), 20);
    soloCifras(control(otrossoc.telefono1));
    soloCifras(control(otrossoc.telefono2));
    // The college's code follows its name each time the box is left, chosen anew or not.
    alSalir(otrossoc.colegio, [this] {
        // When the lookup finds no code for the name, cod_col keeps the value it had.
        if (const auto codigo = codigoDeColegio(colegios_, fila()[otrossoc.colegio]))
            fila().set(otrossoc.cod_col, *codigo);
    });
    ponerTitulo();
}

bool FichaSocio::reglas()
{
    // One blank part is enough to refuse: with "Ana", "Ruiz" and an empty second surname the loop
    // stops at its third turn. The focus goes to the first name whichever part is missing.
    const Record& socio = fila();
    for (const FieldBase* parte : {&otrossoc.nombre, &otrossoc.apellido1, &otrossoc.apellido2})
        if (isBlank(socio.value(*parte).toText())) {
            app.dialogos.mostrar({"Nombre y apellidos del Socio desconocido", "Faltan datos", Icono::Stop});
            enfocar(otrossoc.nombre);
            return false;
        }
    // An empty NIF is a question, not a refusal. A yes puts the focus in the box and stops with
    // false; a no lets the row pass without it.
    if (isBlank(socio[otrossoc.dni_nif]) &&
        app.dialogos.preguntar("El NIF del Socio está vacio\nDesea introducir dicho NIF ?", "Faltan datos",
                               Icono::Aviso)) {
        enfocar(otrossoc.dni_nif);
        return false;
    }
    return true;
}

void FichaSocio::alCambiar(const FieldBase& campo)
{
    FormPlantilla::alCambiar(campo);
    if (&campo == &otrossoc.nombre || &campo == &otrossoc.apellido1 || &campo == &otrossoc.apellido2)
        ponerTitulo();
}

void FichaSocio::alMostrar()
{
    FormPlantilla::alMostrar();
    ponerTitulo();
}

void FichaSocio::ponerTitulo()
{
    // With no row in the cursor there is no name to show, and the title stays as it was.
    if (cursor().isEmpty())
        return;
    const Record& socio = fila();
    const QString nombre = socio[otrossoc.nombre].trimmed();
    setWindowTitle(nombre.isEmpty() ? QString("Datos del Socio  [Nuevo]")
                                    : "Datos del Socio " + nombre + ' ' + socio[otrossoc.apellido1].trimmed() +
                                          ' ' + socio[otrossoc.apellido2]);
}

} // namespace tavorix
