/*
 * Shows and edits one row of tecnicos, and lets the user fill the professional college from a list
 * instead of typing it. The constructor lays out the page and declares the limits, the required
 * name and the suggested NIF; the base card applies them afterwards. The college button leads to
 * elegirColegio(), which goes from the picker's code to the college's row and from there to a name
 * in the record.
 */
#include "forms/directory/ficha_tecnico.h"

#include "clases/pantallas/directorio.h"
#include "clases/registro.h"
#include "forms/directory/cajas_directorio.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/vistas/varias.h"

#include <QToolButton>

namespace tavorix {
namespace {

// An empty part leaves its comma in place: a street "Calle Mayor 3 " with no town in Salamanca
// gives "Calle Mayor 3, , Salamanca, España".
QString direccion(const Record& t)
{
    return t[tecnicos.domicilio].trimmed() + ", " + t[tecnicos.localidad].trimmed() + ", " +
           t[tecnicos.provincia].trimmed() + ", España";
}

} // namespace

FichaTecnico::FichaTecnico(Contexto& app, const Apertura& apertura)
    : FormPlantilla(app, tecnicos, apertura, {.lista = "TECNICOS"})
{
    setObjectName("FormTecnicos");
    setAyuda("Técnicos y Colaboradores");
    titulo("Datos del Técnico", tecnicos.nombre);

    QToolButton* colegio = botonDeCampo("cmdcolprof", "edit-find", "Colegio Profesional");
    colegio->setStatusTip("Seleccionar Colegio Profesional");
    // elegirColegio() opens this screen through the registry, so the button is enabled only if the
    // screen is registered by the time the card is built.
    colegio->setEnabled(app.registro.existe(pantallas::buscarC.nombre));
    connect(colegio, &QToolButton::clicked, this, &FichaTecnico::elegirColegio);
    // The college's name may run to two lines as typed; the record keeps it on one.
    Campo colProf = enlazar("Colegio Profesional", tecnicos.col_prof, new CajaMemo(tecnicos.col_prof.width()),
                            {{}, [this] { return enUnaLinea(*this, tecnicos.col_prof); }});
    tresLineas(colProf.control);

    pagina("Datos", Form{
                        Row{campo("Nombre", tecnicos.nombre)},
                        Row{campo("Titulación", tecnicos.titulo), campo("Nº Colegiado", tecnicos.ncolegiado)},
                        Row{campo("Domicilio", tecnicos.domicilio)},
                        Row{codigoPostal("C.P.", tecnicos.cp, tecnicos.localidad, tecnicos.provincia),
                            campo("Población", tecnicos.localidad),
                            campo("Provincia", tecnicos.provincia),
                            {{}, botonMapa(direccion, tecnicos.cp)}},
                        Row{nif("N.I.F.", tecnicos.nif), campo("Telefono", tecnicos.telefono),
                            campo("Fax:", tecnicos.fax)},
                        Row{{colProf.etiqueta, junto(colProf.control, colegio)}},
                        Row{email("E-Mail:", tecnicos.e_mail), web("Página WEB", tecnicos.web)},
                    });

    // The card takes fewer characters than the table keeps.
    for (const FieldBase* campo : {&tecnicos.titulo, &tecnicos.localidad, &tecnicos.provincia})
        limitar(control(*campo), 20);
    soloCifras(control(tecnicos.telefono));
    soloCifras(control(tecnicos.fax));

    exigir(tecnicos.nombre, "Nombre del Técnico desconocido");
    sugerir(tecnicos.nif, "El NIF/CIF del Técnico está vacio\nDesea introducir dicho  NIF/CIF ?");
}

void FichaTecnico::elegirColegio()
{
    // The edit under way has to be completed before the picker opens; if it cannot be, the record
    // is left alone.
    if (!completarEdicion())
        return;
    const QString codigo = app.registro.abrir(
        app, pantallas::buscarC, {.opcion = "COL_PROFESIONAL", .tabla = "vrcol_profesionaleslista"});
    // A blank code means that nothing was picked, and the college already in the record stays.
    if (codigo.trimmed().isEmpty())
        return;
    // The record keeps the college's name as it reads today, not its code.
    const Records colegio = app.db.select(vrcol_profesionales, {codigo});
    if (colegio.empty())
        return;
    // The name goes straight into the row, not through its box. Hence refrescar() to show it, and
    // alCambiar() called by hand so that the card learns of the change.
    fila().setValue(tecnicos.col_prof, colegio.front().value(u"c_nombre"));
    refrescar();
    alCambiar(tecnicos.col_prof);
}

} // namespace tavorix
