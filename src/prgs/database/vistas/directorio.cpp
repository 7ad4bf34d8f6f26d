#include "prgs/database/vistas/directorio.h"

#include "prgs/database/tablas/encargos.h"

namespace tavorix {

// A code parameter matches whole codes only: an empty one names no record, not even one stored without a code.

const View vrclienteslista{"VRCLIENTESLISTA", "SELECT codigo, p_nombre FROM clientes ORDER BY codigo, _id"};

// The list shows as much of the title as the technician's card does.
const View vrtecnicoslista{
    "VRTECNICOSLISTA",
    "SELECT codigo, nombre, substr(titulo, 1, 20) AS titulo FROM tecnicos ORDER BY codigo, _id"};

const View vrpersonallista{
    "VRPERSONALLISTA",
    "SELECT codigo, nombre, apellido1, apellido2, principal FROM personal ORDER BY codigo, _id"};

// A column written +name is read but never written back: here the code and the title.
const View vrencargoslista{
    "VRENCARGOSLISTA",
    "SELECT _id, +codigo AS codigo, +titulo AS titulo, mcontrato, estudio, certifica, documentos, "
    "hoja_pres FROM encargos ORDER BY codigo, _id",
    &encargos};

const View vrpersonal{"VRPERSONAL", R"(
    SELECT codigo, principal, nombre, apellido1, apellido2, colegiado, titulacion, cod_col, colegio, num_mut,
           premaat, direccion, cod_postal, localidad, provincia, email
    FROM personal WHERE codigo = :vCodigo AND :vCodigo <> '' ORDER BY _id)"};

const View vrclientes{
    "VRCLIENTES",
    "SELECT codigo, p_nombre FROM clientes WHERE codigo = :vCodigo AND :vCodigo <> '' ORDER BY codigo, _id"};

const View vrtecnicos{"VRTECNICOS", R"(
    SELECT codigo, nombre, substr(titulo, 1, 20) AS titulo, col_prof, ncolegiado
    FROM tecnicos WHERE codigo = :vCodigo AND :vCodigo <> '' ORDER BY codigo, _id)"};

const View vrotrossoc{"VROTROSSOC", R"(
    SELECT codigo, nombre, apellido1, apellido2
    FROM otrossoc WHERE codigo = :vCodigo AND :vCodigo <> '' ORDER BY codigo, _id)"};

const View vrotrossoclista{"VROTROSSOCLISTA",
                           "SELECT codigo, nombre, apellido1, apellido2 FROM otrossoc ORDER BY codigo, _id"};

const View vrsoc_prof{"VRSOC_PROF", R"(
    SELECT codigo, soc_nombre, cod_col, cod_apa, soc_direc, soc_sigla, soc_num, soc_piso, soc_puerta, soc_local,
           soc_dp, soc_prov, soc_cif, soc_logo
    FROM soc_prof WHERE codigo = :vCodigo AND :vCodigo <> '' ORDER BY codigo, _id)"};

const View vrsoc_proflista{"VRSOC_PROFLISTA", "SELECT codigo, soc_nombre FROM soc_prof ORDER BY codigo, _id"};

// Partners who are not members of the college never appear.
const View vrsoc_apalista{"VRSOC_APALISTA", R"(
    SELECT soc_prof.soc_nombre, soc_apa.*
    FROM soc_apa JOIN soc_prof ON soc_apa.soc_id = soc_prof.codigo
    WHERE soc_apa.soc_id = :vCodSociedad AND :vCodSociedad <> '' AND soc_apa.apa ORDER BY soc_apa._id)"};

const View vrcolegios{"VRCOLEGIOS", R"(
    SELECT cod_musaat, cod_provin, codigo, provincia, prov_text, rgn, domicilio, cod_postal, localidad, telefono, cif,
           fax, email, web, nombre_c, info_coste
    FROM colegios WHERE cod_provin = :vColegio ORDER BY _id)"};

const View vrsoc_apa{"VRSOC_APA", R"(
    SELECT soc_prof.soc_nombre, soc_apa.*
    FROM soc_apa JOIN soc_prof ON soc_apa.soc_id = soc_prof.codigo
    WHERE soc_apa.codigo = :vCodigo AND :vCodigo <> '' AND soc_apa.soc_id = :vCodSociedad AND
          :vCodSociedad <> '' AND soc_apa.apa ORDER BY soc_apa._id)"};

} // namespace tavorix
