// Openings of the directory's search list for each kind of record, and of the postal-code search by code.

#include "aperturas.h"

#include "clases/contexto.h"
#include "clases/pantallas/directorio.h"
#include "clases/registro.h"

namespace tavorix::test::conformidad {
namespace {

using pantallas::PeticionDirectorio;

// Every opening of the search list goes through here, so they differ only in their request, which
// is copied into the function because that runs after this call has ended.
AperturaEspecial::Fabrica directorio(PeticionDirectorio peticion)
{
    return [peticion](Contexto& app) { return app.registro.crear(app, pantallas::buscarC, peticion); };
}

// The braces are positional: the kind of record, the code, left empty in this group, and the view
// that lists those records. Kind and view have to be changed together.
const AperturaEspecial colegiados{"buscar_c_colegiado", directorio({"COLEGIADO", {}, "vrPersonalLista"})};
const AperturaEspecial sociedades{"buscar_c_sociedad", directorio({"SOCIEDAD", {}, "vrSoc_profLista"})};
const AperturaEspecial socios{"buscar_c_apa_sociedad", directorio({"APA_SOCIEDAD", {}, "vrSoc_apaLista"})};
const AperturaEspecial otros{"buscar_c_socio", directorio({"SOCIO", {}, "vrOtrosSocLista"})};
const AperturaEspecial contratas{"buscar_c_contrata", directorio({"CONTRATA", {}, "vrContratasLista"})};
const AperturaEspecial tecnicos{"buscar_c_tecnico", directorio({"TECNICO", {}, "vrTecnicosLista"})};
const AperturaEspecial colegiosProfesionales{"buscar_c_col_profesional",
                                             directorio({"COL_PROFESIONAL", {}, "vrcol_profesionaleslista"})};
const AperturaEspecial encargos{"buscar_c_encargo", directorio({"ENCARGO", {}, "vrEncargosLista"})};
// The one opening of the list that gives a code, 00002.
const AperturaEspecial conCodigo{"buscar_c_con_codigo",
                                 directorio({"CLIENTE", QString("00002"), "vrClientesLista"})};
// Fields are named here to skip the code and reach seleccion, which the other openings leave at
// its default.
const AperturaEspecial seleccion{
    "buscar_c_seleccion", directorio({.opcion = "CLIENTE", .tabla = "vrClientesLista", .seleccion = true})};

const AperturaEspecial sociedadEnEdicion{
    "ficha_sociedad_editar", [](Contexto& app) {
        return app.registro.crear(app, pantallas::fichaSociedad, Apertura{Accion::Editar, "00001"});
    }};
const AperturaEspecial clienteEnEdicion{
    "ficha_cliente_editar", [](Contexto& app) {
        return app.registro.crear(app, pantallas::fichaCliente, Apertura{Accion::Editar, "00001"});
    }};

// A partner who is not a member, which the sample practice lacks.
AperturaEspecial::Fabrica socio(Accion accion)
{
    return [accion](Contexto& app) {
        // Runs each time the opening is used, not when it is declared, since there is no practice
        // to write to until then. It has to come before the card is made, because the card opens
        // the record 00001 that this adds.
        app.db.execute("INSERT INTO otrossoc (codigo, nombre, apellido1, apellido2, dni_nif, titulacion) "
                       "VALUES ('00001', 'Elena', 'Marcos', 'Vidal', ' 78901234X', 'Ingeniera')");
        return app.registro.crear(app, pantallas::fichaSocio, Apertura{accion, "00001"});
    };
}
// Editing, viewing and deleting share the same inserted partner; only the action given to the card
// differs.
const AperturaEspecial socioEditar{"ficha_socio_editar", socio(Accion::Editar)};
const AperturaEspecial socioVer{"ficha_socio_ver", socio(Accion::Ver)};
const AperturaEspecial socioBorrar{"ficha_socio_borrar", socio(Accion::Borrar)};

// Only the code is given, so the search starts from 37700 and from nothing else.
const AperturaEspecial postalPorCodigo{
    "buscarcp_codigo",
    [](Contexto& app) { return app.registro.crear(app, pantallas::buscarcp, {.codigo = "37700"}); }};

} // namespace
} // namespace tavorix::test::conformidad
