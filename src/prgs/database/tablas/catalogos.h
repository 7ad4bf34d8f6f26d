#pragma once

#include "prgs/database/tablas/variables.h"

namespace tavorix {

/// A placeholder of the contract clauses and the expression that gives its value.
struct Macros : Table {
    using Table::Table;
    Text cadena{this, "cadena", 40}; // with # it lists a value of every row of a cursor
    Text campo{this, "campo", 254};
    Text muestra{this, "default", 60}; // the sample value of the clause preview

    Index porCadena{this, "cadena", {&cadena}};
};
extern const Macros macros;

/// A node of the catalogue of document models (D) or presentation-sheet models (P).
struct Hojas : Table {
    using Table::Table;
    Text key{this, "key", 10};
    Text parent{this, "parent", 10}; // 100_ and 0_ are the roots of the two catalogues
    Text clase_hoja{this, "clase_hoja", 1};
    Text concepto{this, "concepto", 110};
    Text tipo{this, "tipo", 2};
    Integer pagina{this, "pagina", 2};
    Text ficheros{this, "ficheros", 30};
    Text image{this, "image", 20};
    Logical opciones{this, "opciones"}; // a model that can be chosen, not a folder

    Index porParent{this, "parent", {&parent}};
    Index porKey{this, "key", {&key}};
};
extern const Hojas hojas;

/// A node of the listings launcher; `parent` 1 marks a top-level node.
struct Listados : Table {
    using Table::Table;
    Text key{this, "key", 10};
    Text parent{this, "parent", 10};
    Text opciones{this, "opciones", 100};
    Text image{this, "image", 20};
    Text ficheros{this, "ficheros", 254};
    Logical f_multipe{this, "f_multipe"}; // ficheros is an expression that names the template
    Logical logo{this, "logo"};
    Text campo_for{this, "campo_for", 60};
    Text filtro_for{this, "filtro_for", 60};
    Text pie1{this, "pie1", 60};
    Text pie2{this, "pie2", 60};
    Text pie3{this, "pie3", 60};
    Text pie4{this, "pie4", 60};
    Text euro{this, "euro", 5};
    Logical ldato{this, "ldato"};
    Text campodato{this, "campodato", 30};
    Logical lfechas{this, "lfechas"};
    Text campofecha{this, "campofecha", 30};
    Integer opcion{this, "opcion", 3};
    Text buscaren{this, "buscaren", 30};
    Text vista{this, "vista", 40};
    Text ncopias{this, "ncopias", 30};
    Text tiposalida{this, "tiposalida", 10};

    Index porOrden{this, "orden", {&parent, &key}};
    Index porKey{this, "key", {&key}};
};
extern const Listados listados;

/// A node of the contract tree: the folder 20_, a model, or a contract of a commission.
struct Arbol : Table {
    using Table::Table;
    Text key{this, "key", 7};
    Text parent{this, "parent", 7};
    Text text{this, "text", 120};
    Memo descript{this, "descript"};
    Text file{this, "file", 10}; // the model code
    Text image{this, "image", 10};
    Text cod_expte{this, "cod_expte", 5};

    Index porKey{this, "key", {&key}};
    Index porText{this, "text", {&text}};
};
extern const Arbol arbol;

/// A clause of a contract model: D a declaration, E a stipulation.
struct Clausul : Table {
    using Table::Table;
    Text contrato{this, "contrato", 10};
    Integer orden{this, "orden", 2};
    Text textsimple{this, "textsimple", 120};
    Memo clausula{this, "clausula"};
    Text tipo{this, "tipo", 1};

    Index porOrden{this, "orden", {&orden}};
};
extern const Clausul clausul;

/// A billing concept: H fees, G expenses, O other.
struct Concepto : Table {
    using Table::Table;
    Text codigo{this, "codigo", 5};
    Text concepto{this, "concepto", 100};
    Number iva{this, "iva", 6, 2};
    Text tarifa{this, "tarifa", 10};
    Text destinado{this, "destinado", 1, "H"};

    Index porCodigo{this, "codigo", {&codigo}};
    Index porConcepto{this, "concepto", {&concepto}};
};
extern const Concepto concepto;

/// A step of an update package, run once unless it is critical.
struct Actualizacion : Table {
    explicit Actualizacion(const char* name) : Table(name, Kind::Free) {}
    Text version{this, "version", 20};
    Logical critica{this, "critica"};
    Memo prg{this, "prg"};
    Text comentario{this, "comentario", 100};

    Index porVersion{this, "version", {&version}};
};
extern const Actualizacion actualizacion;

} // namespace tavorix
