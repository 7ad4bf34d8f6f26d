/*
 * Lays out the card of one client: a page with the client's own data and the representative's, and
 * a page with notes and a picture. This class only binds fields to boxes and states which of them
 * matter; the work on the record is left to the base form.
 */
#include "forms/directory/ficha_cliente.h"

#include "prgs/database/tablas/directorio.h"

namespace tavorix {
namespace {

/// What the map is asked for: "CL Toro, 21, SALAMANCA, SALAMANCA, España".
QString direccion(const Record& cliente)
{
    // The parts are joined as they stand, so a blank number still leaves its comma in place.
    return cliente[clientes.p_sigla] + ' ' + cliente[clientes.p_domicili].trimmed() + ", " +
           cliente[clientes.p_num].trimmed() + ", " + cliente[clientes.p_muni].trimmed() + ", " +
           cliente[clientes.p_provi].trimmed() + ", España";
}

} // namespace

FichaCliente::FichaCliente(Contexto& app, const Apertura& apertura)
    : FormPlantilla(app, clientes, apertura, {.lista = "CLIENTES"})
{
    setObjectName("FormClientes");
    setAyuda("Clientes");
    titulo("Datos del Cliente", clientes.p_nombre);

    // Both groups have alike boxes over different fields of the same row: p_ and telefono_p for
    // the client, r_ and telefono_r for the representative. Mixing them up would compile and write
    // to the wrong person. The map button belongs to the first group alone, because direccion
    // reads only the client's fields.
    pagina("Datos",
           Form{
               Group{"Datos del Cliente",
                     Form{
                         Row{campo("Nombre", clientes.p_nombre)},
                         Row{campo("Domicilio", clientes.p_domicili), sigla(clientes.p_sigla),
                             campo("Nº", clientes.p_num), campo("Piso", clientes.p_piso),
                             campo("Puerta", clientes.p_puerta)},
                         Row{codigoPostal("C.P.", clientes.p_cod_post, clientes.p_muni, clientes.p_provi),
                             campo("Población", clientes.p_muni),
                             campo("Provincia", clientes.p_provi),
                             {{}, botonMapa(direccion, clientes.p_cod_post)}},
                         Row{nif("NIF/CIF", clientes.p_nif, ClaseNif::Empresa),
                             campo("Telefono", clientes.telefono_p), campo("Fax:", clientes.fax)},
                         Row{email("E-Mail:", clientes.e_mail), web("Web:", clientes.web)},
                     }},
               Group{"Representante",
                     Form{
                         Row{campo("Nombre y apellidos", clientes.r_nombre), campo("Cargo", clientes.r_cargo)},
                         Row{campo("Domicilio", clientes.r_domicili), sigla(clientes.r_sigla),
                             campo("Nº", clientes.r_num), campo("Piso", clientes.r_piso),
                             campo("Puerta", clientes.r_puerta)},
                         Row{codigoPostal("C.P.", clientes.r_cod_post, clientes.r_muni, clientes.r_provi),
                             campo("Población", clientes.r_muni), campo("Provincia", clientes.r_provi)},
                         Row{nif("NIF", clientes.r_nif), campo("Teléfono", clientes.telefono_r)},
                     }},
           });
    pagina("Notas/Imagen", Form{
                               Row{memo("NOTAS", clientes.notas)},
                               Row{imagen(clientes.foto)},
                           });

    // The name is required; the NIF/CIF is only suggested, with a text that has to read as a
    // question.
    exigir(clientes.p_nombre, "Nombre Cliente desconocido");
    sugerir(clientes.p_nif, "El NIF/CIF del Cliente está vacio\nDesea introducir dicho  NIF/CIF ?");
    mostrarValidar();
}

} // namespace tavorix
