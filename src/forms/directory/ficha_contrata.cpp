/*
 * Builds a two-page card for one row of the contrata table: the firm and its representative on the
 * first page, notes and a picture on the second. The constructor does the work by declaring
 * controls bound to columns and handing them to FormPlantilla, which receives the table and the
 * opening request. What the card adds of its own is the address text for the map button and the
 * two checks declared at the end.
 */
#include "forms/directory/ficha_contrata.h"

#include "prgs/database/tablas/directorio.h"

namespace tavorix {
namespace {

/// The builder's card keeps no street type or number, so the map gets street, town and province.
QString direccion(const Record& c)
{
    // Separators are added whether or not a column is filled: a row with nothing but the town Lugo
    // gives ", Lugo, , España".
    return c[contrata.c_domicili].trimmed() + ", " + c[contrata.c_muni].trimmed() + ", " +
           c[contrata.c_provi].trimmed() + ", España";
}

} // namespace

FichaContrata::FichaContrata(Contexto& app, const Apertura& apertura)
    : FormPlantilla(app, contrata, apertura, {.lista = "CONTRATA"})
{
    setObjectName("FormContratas");
    setAyuda("Contructores y Subcontratas");
    titulo("Datos del Constructor", contrata.c_nombre);

    // Firm and representative have separate address columns, so each postal code box is handed the
    // town and province of its own group.
    pagina("Datos",
           Form{
               Group{"Datos del Constructor",
                     Form{
                         Row{campo("Nombre", contrata.c_nombre)},
                         Row{campo("Domicilio", contrata.c_domicili)},
                         Row{codigoPostal("C. Postal", contrata.c_cod_post, contrata.c_muni, contrata.c_provi),
                             campo("Población", contrata.c_muni),
                             campo("Provincia", contrata.c_provi),
                             {{}, botonMapa(direccion, contrata.c_cod_post)}},
                         Row{nif("NIF/CIF", contrata.c_nif, ClaseNif::Empresa),
                             campo("Telefono", contrata.telefono_p), campo("Fax:", contrata.fax)},
                         Row{email("E-Mail:", contrata.e_mail), web("Web:", contrata.web)},
                     }},
               Group{"Representante",
                     Form{
                         Row{campo("Nombre y apellidos", contrata.r_nombre), campo("Cargo", contrata.r_cargo)},
                         Row{campo("Domicilio", contrata.r_domicili)},
                         Row{codigoPostal("C. Postal", contrata.r_cod_post, contrata.r_muni, contrata.r_provi),
                             campo("Población", contrata.r_muni), campo("Provincia", contrata.r_provi)},
                         Row{nif("NIF", contrata.r_nif), campo("Teléfono", contrata.telefono_r)},
                     }},
           });
    pagina("Notas/Imagen", Form{
                               Row{memo("NOTAS", contrata.notas)},
                               Row{imagen(contrata.foto)},
                           });

    // The name is required, while the NIF/CIF is just suggested: its text is a question to the
    // user, not a refusal.
    exigir(contrata.c_nombre, "Nombre Constructor/Subcontratista desconocido");
    sugerir(contrata.c_nif,
            "El NIF/CIF del Constructor/Subcontratista está vacio\nDesea introducir dicho NIF/CIF ?");
    mostrarValidar();
}

} // namespace tavorix
