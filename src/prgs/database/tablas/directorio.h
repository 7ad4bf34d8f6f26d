#pragma once

#include "prgs/database/tablas/variables.h"

namespace tavorix {

/// A member of the college. The one marked `principal` is the owner of the practice.
struct Personal : Table {
    using Table::Table;
    Text codigo{this, "codigo", 5};
    Integer colegiado{this, "colegiado", 5};
    Text tipo{this, "tipo", 1, "R"}; // R resident, N non-resident, H accredited
    Text colegio{this, "colegio", 15};
    Integer cod_col{this, "cod_col", 2};
    Integer n_col_nal{this, "n_col_nal", 5};
    Text nombre{this, "nombre", 14};
    Text apellido1{this, "apellido1", 14};
    Text apellido2{this, "apellido2", 14};
    Text dni_nif{this, "dni_nif", 10};
    Day fec_nacim{this, "fec_nacim"};
    Text sociedad{this, "sociedad", 14};
    Text cif{this, "cif", 10};
    Integer n_reg_col{this, "n_reg_col", 5};
    Text direccion{this, "direccion", 30};
    Text provincia{this, "provincia", 20};
    Text localidad{this, "localidad", 25};
    Text cod_postal{this, "cod_postal", 5};
    Text telefono1{this, "telefono1", 9};
    Text telefono2{this, "telefono2", 9}; // the fax
    Day fecha_col{this, "fecha_col"};
    Day fecha_alta{this, "fecha_alta"};
    Memo notas{this, "notas"};
    Integer num_mut{this, "num_mut", 6, Integer::Identifier{}};
    Integer pref_pol{this, "pref_pol", 2};
    Integer num_pol{this, "num_pol", 5};
    Integer garantia{this, "garantia", 9};        // in pesetas
    Number garantia_e{this, "garantia_e", 11, 2}; // in euros
    Logical premaat{this, "premaat"};
    Logical otro_segur{this, "otro_segur"};
    Text nomb_segur{this, "nomb_segur", 15};
    Integer n_premaat{this, "n_premaat", 5};
    Logical prem_2000{this, "prem_2000"};
    Logical prem_basic{this, "prem_basic"};
    Logical prem_com1{this, "prem_com1"};
    Logical prem_com2{this, "prem_com2"};
    Logical prem_otros{this, "prem_otros"};
    Logical reta{this, "reta"};
    Text banco_caja{this, "banco_caja", 20};
    Text cuenta_c{this, "cuenta_c", 23};
    Number coef_malus{this, "coef_malus", 4, 2};
    Text titulacion{this, "titulacion", 20};
    Text email{this, "email", 60};
    Text web{this, "web", 60};
    Logical principal{this, "principal"};
    Integer garantia_a{this, "garantia_a", 4, anioEnCurso}; // year of the tier
    Text apa_sigla{this, "apa_sigla", 2};
    Text apa_num{this, "apa_num", 5};
    Text apa_piso{this, "apa_piso", 2};
    Text apa_puerta{this, "apa_puerta", 2};
    Logical polizaplus{this, "polizaplus"};
    Integer tipocuota{this, "tipocuota", 1};      // 1 basic, 2 middle, 3 special
    Integer modo_ejerc{this, "modo_ejerc", 1, 1}; // 1 self-employed, 2 employee, 3 civil servant

    Index porApellido{this, "apellido", {&apellido1, &apellido2, &nombre}};
    Index porCodigo{this, "codigo", {&codigo}};

    /// What the tag `apellido` orders by: both surnames and the name, each trimmed, joined without a
    /// separator, so that a member without a second surname sorts by his first surname and then his name.
    static QString claveApellido(const QString& nombre, const QString& apellido1, const QString& apellido2)
    {
        return apellido1.trimmed() + apellido2.trimmed() + nombre.trimmed();
    }
};
extern const Personal personal;

/// A project author or site director who is not taken from the members.
struct Tecnicos : Table {
    using Table::Table;
    Text codigo{this, "codigo", 5};
    Text nombre{this, "nombre", 30};
    Text domicilio{this, "domicilio", 30};
    Text localidad{this, "localidad", 30};
    Text cp{this, "cp", 5};
    Text provincia{this, "provincia", 30};
    Text nif{this, "nif", 10};
    Integer ncolegiado{this, "ncolegiado", 5};
    Text titulo{this, "titulo", 25};
    Text col_prof{this, "col_prof", 100};
    Text telefono{this, "telefono", 9};
    Text fax{this, "fax", 9};
    Text e_mail{this, "e_mail", 60};
    Text web{this, "web", 60};
    Text t_sigla{this, "t_sigla", 2};
    Text t_num{this, "t_num", 5};
    Text t_piso{this, "t_piso", 2};
    Text t_puerta{this, "t_puerta", 2};

    Index porCodigo{this, "codigo", {&codigo}};
    Index porNombre{this, "nombre", {&nombre}};
};
extern const Tecnicos tecnicos;

/// A client or promoter (p_) and his representative (r_).
struct Clientes : Table {
    using Table::Table;
    Text codigo{this, "codigo", 5};
    Text p_nombre{this, "p_nombre", 45};
    Text p_domicili{this, "p_domicili", 35};
    Text p_cod_post{this, "p_cod_post", 5};
    Text p_muni{this, "p_muni", 25};
    Text p_provi{this, "p_provi", 20};
    Text p_nif{this, "p_nif", 10};
    Text r_nombre{this, "r_nombre", 30};
    Text r_cargo{this, "r_cargo", 30};
    Text r_domicili{this, "r_domicili", 35};
    Text r_cod_post{this, "r_cod_post", 5};
    Text r_muni{this, "r_muni", 25};
    Text r_provi{this, "r_provi", 20};
    Text r_nif{this, "r_nif", 10};
    Text foto{this, "foto", 50};
    Text telefono_p{this, "telefono_p", 9};
    Text telefono_r{this, "telefono_r", 9};
    Text fax{this, "fax", 9};
    Text e_mail{this, "e_mail", 60};
    Text web{this, "web", 60};
    Memo notas{this, "notas"};
    Text p_sigla{this, "p_sigla", 2};
    Text p_num{this, "p_num", 5};
    Text p_piso{this, "p_piso", 2};
    Text p_puerta{this, "p_puerta", 2};
    Text r_sigla{this, "r_sigla", 2};
    Text r_num{this, "r_num", 5};
    Text r_piso{this, "r_piso", 2};
    Text r_puerta{this, "r_puerta", 2};

    Index porNombre{this, "nombre", {&p_nombre}};
    Index porCodigo{this, "codigo", {&codigo}};
};
extern const Clientes clientes;

/// A builder (c_) and its representative (r_).
struct Contrata : Table {
    using Table::Table;
    Text codigo{this, "codigo", 5};
    Text c_nombre{this, "c_nombre", 45};
    Text c_domicili{this, "c_domicili", 35};
    Text c_cod_post{this, "c_cod_post", 5};
    Text c_muni{this, "c_muni", 25};
    Text c_provi{this, "c_provi", 20};
    Text c_nif{this, "c_nif", 10};
    Text r_nombre{this, "r_nombre", 30};
    Text r_cargo{this, "r_cargo", 30};
    Text r_domicili{this, "r_domicili", 35};
    Text r_cod_post{this, "r_cod_post", 5};
    Text r_muni{this, "r_muni", 25};
    Text r_provi{this, "r_provi", 20};
    Text r_nif{this, "r_nif", 10};
    Text foto{this, "foto", 50};
    Text telefono_p{this, "telefono_p", 9};
    Text telefono_r{this, "telefono_r", 9};
    Text fax{this, "fax", 9};
    Text e_mail{this, "e_mail", 60};
    Text web{this, "web", 60};
    Memo notas{this, "notas"};
    Text c_sigla{this, "c_sigla", 2};
    Text c_num{this, "c_num", 5};
    Text c_piso{this, "c_piso", 2};
    Text c_puerta{this, "c_puerta", 2};
    Text r_sigla{this, "r_sigla", 2};
    Text r_num{this, "r_num", 5};
    Text r_piso{this, "r_piso", 2};
    Text r_puerta{this, "r_puerta", 2};

    Index porCodigo{this, "codigo", {&codigo}};
    Index porNombre{this, "nombre", {&c_nombre}};
};
extern const Contrata contrata;

/// A professional company.
struct SocProf : Table {
    using Table::Table;
    Text codigo{this, "codigo", 5};
    Integer cod_col{this, "cod_col", 2};
    Text colegio{this, "colegio", 15};
    Text soc_reg{this, "soc_reg", 10};
    Text soc_cif{this, "soc_cif", 10};
    Text soc_nombre{this, "soc_nombre", 30};
    Text soc_direc{this, "soc_direc", 30};
    Text soc_prov{this, "soc_prov", 20};
    Text soc_local{this, "soc_local", 25};
    Text soc_dp{this, "soc_dp", 5};
    Text soc_logo{this, "soc_logo", 15};
    Text telefono1{this, "telefono1", 9};
    Text telefono2{this, "telefono2", 9};
    Day fecha_alta{this, "fecha_alta"};
    Memo notas{this, "notas"};
    Text banco_caja{this, "banco_caja", 20};
    Text cuenta_c{this, "cuenta_c", 23};
    Text email{this, "email", 60};
    Text web{this, "web", 60};
    Logical principal{this, "principal"};
    Text cod_apa{this, "cod_apa", 5}; // the partner who represents it
    Text soc_sigla{this, "soc_sigla", 2};
    Text soc_num{this, "soc_num", 5};
    Text soc_piso{this, "soc_piso", 2};
    Text soc_puerta{this, "soc_puerta", 2};
    Text soc_seguro{this, "soc_seguro", 20};
    Number soc_poliza{this, "soc_poliza", 12, 2};

    Index porSociedad{this, "sociedad", {&soc_nombre}};
    Index porCodigo{this, "codigo", {&codigo}};
};
extern const SocProf soc_prof;

/// A partner of a professional company.
struct SocApa : Table {
    using Table::Table;
    Text soc_id{this, "soc_id", 5};
    Text codigo{this, "codigo", 5}; // in personal when apa is set, else in otrossoc
    Logical apa{this, "apa"};
    Logical representa{this, "representa"};
    Integer cod_col{this, "cod_col", 2};
    Text colegio{this, "colegio", 15};
    Text nombre{this, "nombre", 14};
    Text apellido1{this, "apellido1", 14};
    Text apellido2{this, "apellido2", 14};
    Integer colegiado{this, "colegiado", 5};
    Text cargo{this, "cargo", 30};
    Number porc_par{this, "porc_par", 7, 3};
    Logical musaat{this, "musaat"};

    Index porSociedad{this, "sociedad", {&soc_id}};
    Index porCodigo{this, "codigo", {&codigo}};
};
extern const SocApa soc_apa;

/// A partner who is not a member of the college.
struct OtrosSoc : Table {
    using Table::Table;
    Text codigo{this, "codigo", 5};
    Text colegio{this, "colegio", 15};
    Integer cod_col{this, "cod_col", 2};
    Text nombre{this, "nombre", 14};
    Text apellido1{this, "apellido1", 14};
    Text apellido2{this, "apellido2", 14};
    Text dni_nif{this, "dni_nif", 10};
    Text direccion{this, "direccion", 30};
    Text provincia{this, "provincia", 20};
    Text localidad{this, "localidad", 25};
    Text cod_postal{this, "cod_postal", 5};
    Text telefono1{this, "telefono1", 9};
    Text telefono2{this, "telefono2", 9};
    Text titulacion{this, "titulacion", 20};
    Text email{this, "email", 60};
    Text web{this, "web", 60};

    Index porApellido{this, "apellido", {&apellido1, &apellido2, &nombre}};
    Index porCodigo{this, "codigo", {&codigo}};
};
extern const OtrosSoc otrossoc;

/// A user of the program and his rights.
struct Users : Table {
    using Table::Table;
    Text userid{this, "userid", 20};
    Text password{this, "password", 128}; // a salted hash
    Text nombre{this, "nombre", 30};
    Text direccion{this, "direccion", 60};
    Text telefono{this, "telefono", 14};
    Text cargo{this, "cargo", 60};
    Day fecha_pass{this, "fecha_pass"};
    Logical super{this, "super"};         // may open the users register
    Text user_tipo{this, "user_tipo", 1}; // 1 administrator, 2 advanced, 3 user, 4 guest
    Logical user_print{this, "user_print"};
    Logical user_add{this, "user_add"};
    Logical user_edit{this, "user_edit"};
    Logical user_del{this, "user_del"};
    Logical user_pasw{this, "user_pasw"};
    Integer user_caduc{this, "user_caduc", 4}; // days a password lasts

    Index porUserid{this, "userid", {&userid}};
};
extern const Users users;

/// An account of the practice.
struct Bancos : Table {
    using Table::Table;
    Text codigo{this, "codigo", 5};
    Text bic{this, "bic", 11};
    Text iban{this, "iban", 4};
    Text c_entidad{this, "c_entidad", 25};
    Text c_oficina{this, "c_oficina", 25};
    Text domicilio{this, "domicilio", 50};
    Text poblacion{this, "poblacion", 25};
    Text provincia{this, "provincia", 25};
    Text n_entidad{this, "n_entidad", 4};
    Text n_oficina{this, "n_oficina", 4};
    Text n_dc{this, "n_dc", 2};
    Text n_cc{this, "n_cc", 10};
    Text cc{this, "cc", 23};
    Memo notas{this, "notas"};
    Text email{this, "email", 60};
    Text web{this, "web", 60};
    Text fax{this, "fax", 9};
    Text telefono{this, "telefono", 9};
    Text cod_postal{this, "cod_postal", 5};
    Logical notificar{this, "notificar"};

    Index porCodigo{this, "codigo", {&codigo}};
    Index porEntidad{this, "entidad", {&c_entidad}};
};
extern const Bancos bancos;

} // namespace tavorix
