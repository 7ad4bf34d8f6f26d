#pragma once

#include "prgs/database/tablas/variables.h"

namespace tavorix {

/// A default with decimals, written as it reads.
inline Decimal cifra(const char* text)
{
    return *Decimal::parse(std::string_view(text));
}

/// A provincial college. `cod_provin` is the number by which settings and records name it; special rules
/// of a college go by that number.
struct Colegios : Table {
    using Table::Table;
    Text codigo{this, "codigo", 2};
    Integer cod_provin{this, "cod_provin", 2};
    Integer cod_musaat{this, "cod_musaat", 2};
    Text provincia{this, "provincia", 15};
    Text prov_text{this, "prov_text", 15};
    Text nombre_c{this, "nombre_c", 60};
    Text domicilio{this, "domicilio", 50};
    Text localidad{this, "localidad", 24};
    Text cod_postal{this, "cod_postal", 5};
    Text telefono{this, "telefono", 9};
    Text fax{this, "fax", 9};
    Text email{this, "email", 60};
    Text web{this, "web", 60};
    Text cif{this, "cif", 10};
    Text info_coste{this, "info_coste", 255};
    Logical rgn{this, "rgn"}; // offered by the record cards and the commission card

    Index porCodProv{this, "cod_prov", {&cod_provin}};
    Index porNombreC{this, "nombre_c", {&nombre_c}};
};
extern const Colegios colegios;

/// The settings of one college, copied into the settings when the college is chosen.
struct VGlobal : Table {
    using Table::Table;
    Text colegio{this, "colegio", 15}; // the college's name as the toolbar lists it
    Integer codigo_col{this, "codigo_col", 2};
    Logical sociedad{this, "sociedad"};
    Text actuacion{this, "actuacion", 1, "F"};
    Text col_pral{this, "col_pral", 5, "00001"};
    Text soc_pral{this, "soc_pral", 5, "00000"};
    Text logotipo{this, "logotipo", 15};
    Integer calculocip{this, "calculocip", 1, 1};
    Text tablacip{this, "tablacip", 1};
    Number porc_hono{this, "porc_hono", 6, 2};
    Number factor_cc1{this, "factor_cc1", 4, 2, 1};
    Number factor_cc2{this, "factor_cc2", 4, 2, 1};
    Number factor_cco{this, "factor_cco", 4, 2, 1};
    Number factor_ref{this, "factor_ref", 4, 2, cifra("1.2")};
    Number factor_oof{this, "factor_oof", 4, 2, cifra("0.2")};
    Number factor_fa{this, "factor_fa", 4, 2, cifra("6.78")};
    Number factor_ca{this, "factor_ca", 4, 2, 1};
    Number factor_ci{this, "factor_ci", 7, 4, 1};
    Integer derechos_v{this, "derechos_v", 1, 2};
    Text dere_tabla{this, "dere_tabla", 8};
    Number dere_porc{this, "dere_porc", 5, 2};
    Logical dere_v_urg{this, "dere_v_urg"};
    Number dere_vcurg{this, "dere_vcurg", 12, 2};
    Logical dere_v_do{this, "dere_v_do"};
    Number dere_vcdo{this, "dere_vcdo", 12, 2};
    Text moneda{this, "moneda", 5, "Euro"};
    Number fijomusaat{this, "fijomusaat", 8, 2};
    Number oofmusaat{this, "oofmusaat", 4, 2, cifra("0.8")};
    Number czmusaat{this, "czmusaat", 4, 2, cifra("0.85")};
    Number civa{this, "civa", 5, 2, 21};
    Number cirpf{this, "cirpf", 6, 2, 15};
    Integer serv_email{this, "serv_email", 1, 1};
    Text email_cons{this, "email_cons", 60};
    Text web_act{this, "web_act", 254};
    Text logopers{this, "logopers", 254};
    Text pcabecera{this, "pcabecera", 254};
    Text ppiepagina{this, "ppiepagina", 254};
    Logical acceso{this, "acceso"};
    Logical cbarras{this, "cbarras", true};
    Text picture{this, "picture", 30}; // the province picture of the first-run college choice

    Index porColegio{this, "colegio", {&colegio}};
    Index porCodigo{this, "codigo_col", {&codigo_col}};
};
extern const VGlobal vglobal;

/// A municipality. `cod_muni` is its INE number within the province, zero-filled to four digits.
struct Munici : Table {
    using Table::Table;
    Integer provincia{this, "provincia", 2};
    Integer municipio{this, "municipio", 4};
    Text nombre{this, "nombre", 40};
    Text cp{this, "cp", 5};
    Text cod_muni{this, "cod_muni", 4};
    Text autoridad{this, "autoridad", 15};   // how the mayor is addressed
    Text institucio{this, "institucio", 15}; // how the town council is addressed
    Number km_distanc{this, "km_distanc", 6, 1};

    Index porProvincias{this, "provincias", {&provincia, &nombre}};
    Index porCodiMuni{this, "codi_muni", {&cod_muni}};
};
extern const Munici munici;

/// A locality with its postal code; `c_musaat` is blank for a place that is not a municipality.
struct CPostal : Table {
    explicit CPostal(const char* name) : Table(name, Kind::Free) {}
    Text provincia{this, "provincia", 2};
    Text cp{this, "cp", 5};
    Text poblacion{this, "poblacion", 45};
    Text c_musaat{this, "c_musaat", 4};

    Index porCodigoP{this, "codigop", {&cp}};
    Index porPoblacion{this, "poblacion", {&poblacion}};
};
extern const CPostal cpostal;

/// A province by its INE code.
struct CCiudad : Table {
    explicit CCiudad(const char* name) : Table(name, Kind::Free) {}
    Text codigo{this, "codigo", 2};
    Text ciudad{this, "ciudad", 30};

    Index porCodigo{this, "codigo", {&codigo}};
};
extern const CCiudad cciudad;

/// A currency. `cambio` is the worth of one unit in the base currency; exactly one row is the base.
struct Monedas : Table {
    using Table::Table;
    Integer codigo{this, "codigo", 4};
    Text moneda{this, "moneda", 30};
    Text abreviado{this, "abreviado", 5};
    Number cambio{this, "cambio", 14, 10, 1};
    Integer decimal{this, "decimal", 2, 2};
    Text plural{this, "plural", 30};
    Text sepmiles{this, "sepmiles", 1, "."};
    Text sepdecimal{this, "sepdecimal", 1, ","};
    Logical base{this, "base"};
    Logical fijo{this, "fijo"}; // may be the base and cannot be deleted
    Day fecha{this, "fecha", hoy};
    Text imagen{this, "imagen", 50};
    Memo bmp{this, "bmp"}; // the small picture, encoded as text
    Memo notas{this, "notas"};

    Index porCodigo{this, "codigo", {&codigo}};
    Index porAbreviado{this, "abreviado", {&abreviado}};
};
extern const Monedas moneda;

/// A kind of visa of a commission.
struct TipoVis : Table {
    using Table::Table;
    Text tipo{this, "tipo", 40};
    Integer tipo_visad{this, "tipo_visad", 1};

    Index porTipoVisad{this, "tipo_visad", {&tipo_visad}};
};
extern const TipoVis tipo_vis;

/// A professional college or council of any profession. Types AS, AT, IS, IT.
struct ColProf : Table {
    using Table::Table;
    Text codigo{this, "codigo", 5};
    Text tipo{this, "tipo", 2};
    Text cod_prov{this, "cod_prov", 2};
    Text provincia{this, "provincia", 25};
    Text c_nombre{this, "c_nombre", 100};
    Text domicilio{this, "domicilio", 50};
    Text localidad{this, "localidad", 25};
    Text cod_postal{this, "cod_postal", 5};
    Text telefono{this, "telefono", 9};
    Text fax{this, "fax", 9};
    Text email{this, "email", 60};
    Text web{this, "web", 60};

    Index porCodigo{this, "codigo", {&codigo}};
};
extern const ColProf col_prof;

/// A data table with its maintenance switches: imported, backed up, packed, reindexed.
struct Archivos : Table {
    explicit Archivos(const char* name) : Table(name, Kind::Free) {}
    Text tabla{this, "tabla", 30};
    Text titulo{this, "titulo", 60};
    Text condicion{this, "condicion", 254}; // the rows an import replaces; empty for all
    Logical importar{this, "importar"};
    Logical backup{this, "backup"};
    Logical compactar{this, "compactar"};
    Logical reindexar{this, "reindexar"};

    Index porTitulo{this, "titulo", {&titulo}};
};
extern const Archivos archivos;

/// An index of a data table; the rows of one table follow each other.
struct Indexar : Table {
    explicit Indexar(const char* name) : Table(name, Kind::Free) {}
    Text tabla{this, "tabla", 30};
    Text clave{this, "clave", 254};
    Text etiqueta{this, "etiqueta", 30};
    Logical orden_asc{this, "orden_asc", true};
};
extern const Indexar indexar;

/// A picture that ships with the program; a compressed backup leaves these out.
struct Imagenes : Table {
    explicit Imagenes(const char* name) : Table(name, Kind::Free) {}
    Text archivo{this, "archivo", 60};
};
extern const Imagenes imagenes;

} // namespace tavorix
