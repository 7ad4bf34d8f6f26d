// Openings of the commission screens and their pickers that are neither a card's request nor the
// registry's sample: the other kinds of line, pick mode, a starting code.

#include "aperturas.h"

#include "clases/contexto.h"
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/participantes.h"
#include "clases/registro.h"
#include "prgs/settings/archivo_ajustes.h"

namespace tavorix::test::conformidad {
namespace {

using pantallas::PeticionArbol;
using pantallas::PeticionParticipante;

// The string is the name a table's mode gives as its accion. Mesa::crear looks it up with
// AperturaEspecial::buscar and runs the lambda on that mode's new Mesa; a name that isn't found
// fails the mode with "no special opening is named". Seleccion is the one field set here, so the
// rest of the request keeps its defaults.
const AperturaEspecial listaEncargosSeleccion{
    "buscar_enc_seleccion",
    [](Contexto& app) { return app.registro.crear(app, pantallas::buscarEnc, {.seleccion = true}); }};

// Fills in just opcion and tabla; seleccion, titulo and codigo keep their defaults. The request
// comes back by value, so an opening that needs more changes its own copy before it creates the
// screen, as arbolSeleccion and arbolConCodigo do.
PeticionArbol arbol(const QString& opcion, const QString& tabla)
{
    PeticionArbol peticion;
    peticion.opcion = opcion;
    peticion.tabla = tabla;
    return peticion;
}

// The kind and its list are passed as two independent strings and nothing here checks that they
// match, so change them together.
const AperturaEspecial arbolDocumentos{"buscar_l_documento", [](Contexto& app) {
                                           return app.registro.crear(app, pantallas::buscarL,
                                                                     arbol("DOCUMENTO", "vrdocumentoslista"));
                                       }};
const AperturaEspecial arbolHojas{
    "buscar_l_hoja", [](Contexto& app) {
        return app.registro.crear(app, pantallas::buscarL, arbol("HOJA_PRESENTACION", "vrpresentacionlista"));
    }};
const AperturaEspecial arbolContratos{"buscar_l_contrato", [](Contexto& app) {
                                          return app.registro.crear(app, pantallas::buscarL,
                                                                    arbol("CONTRATO", "vrcontratoslista"));
                                      }};
// As the print dialog's search button opens it.
const AperturaEspecial arbolSeleccion{"buscar_l_seleccion", [](Contexto& app) {
                                          PeticionArbol peticion = arbol("CERTIFICADO", "vrcertificadoslista");
                                          // Set on top of the plain CERTIFICADO request, so this
                                          // opening differs from arbolConCodigo in pick mode and
                                          // title, and names no starting code.
                                          peticion.seleccion = true;
                                          peticion.titulo = "Seleccionar Certificado/Informe";
                                          return app.registro.crear(app, pantallas::buscarL, peticion);
                                      }};
const AperturaEspecial arbolConCodigo{"buscar_l_con_codigo", [](Contexto& app) {
                                          PeticionArbol peticion = arbol("CERTIFICADO", "vrcertificadoslista");
                                          // The starting code is the one change to the plain
                                          // request; seleccion stays at its default, so this is
                                          // not the picker above.
                                          peticion.codigo = QString("00001");
                                          return app.registro.crear(app, pantallas::buscarL, peticion);
                                      }};

// The viewer of the menu shows the current commission.
const AperturaEspecial verActual{"verencargo_actual", [](Contexto& app) {
                                     // Has to run before the screen is created: the request below
                                     // is empty and names no commission, so the current one must
                                     // already be in place.
                                     ajustes::hacerActual(app, {"00002", "Reforma de cubierta en Béjar"});
                                     return app.registro.crear(app, pantallas::verEncargo, {});
                                 }};

// The cards whose buttons open the pickers.
const AperturaEspecial encargoEnEdicion{
    "ficha_encargo_editar", [](Contexto& app) {
        // Built by hand with an action and a code. The card openings that Mesa::crear builds also
        // copy encargo from the screen's sample; this one doesn't.
        return app.registro.crear(app, pantallas::fichaEncargo, Apertura{Accion::Editar, "00001"});
    }};

// The lines of a commission card, as its buttons ask for them.
const AperturaEspecial lineaColegiado{
    "sel_linea_colegiado", [](Contexto& app) {
        // Porcentaje is left at its default here and for SOCIEDAD, while the TECNICO lines set it
        // to 0 explicitly.
        return app.registro.crear(app, pantallas::selLinea, PeticionParticipante{.opcion = "COLEGIADO"});
    }};
const AperturaEspecial lineaSociedad{"sel_linea_sociedad", [](Contexto& app) {
                                         return app.registro.crear(app, pantallas::selLinea,
                                                                   PeticionParticipante{.opcion = "SOCIEDAD"});
                                     }};
const AperturaEspecial lineaTecnico{"sel_linea_tecnico", [](Contexto& app) {
                                        return app.registro.crear(
                                            app, pantallas::selLinea,
                                            PeticionParticipante{.opcion = "TECNICO", .porcentaje = 0});
                                    }};
const AperturaEspecial tecnicoDireccion{
    "sel_tecnico_direccion", [](Contexto& app) {
        // Goes to selTecnico rather than selLinea, with the same opcion and porcentaje as
        // lineaTecnico plus the function and its type. Designated initializers must follow the
        // order in which the fields are declared.
        return app.registro.crear(
            app, pantallas::selTecnico,
            PeticionParticipante{
                .opcion = "TECNICO", .porcentaje = 0, .funcion = "Director de Obra", .tipoFuncion = "D"});
    }};

} // namespace
} // namespace tavorix::test::conformidad
