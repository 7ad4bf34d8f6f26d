#pragma once

#include "clases/pantalla.h"

#include <optional>

namespace tavorix::pantallas {

/// The list of commissions, as the register where they are kept or to pick a code from.
struct PeticionListaEncargos {
    std::optional<QString> codigo; ///< the row to stand on; the current commission when not given
    bool seleccion = false;        ///< only Aceptar and Cancelar, and the current commission stays
    bool maximizada = false;       ///< over the whole screen, as the register of commissions is opened
};
inline constexpr Pantalla<PeticionListaEncargos, QString> buscarEnc{"buscar_enc"};

/// The viewer of a commission: the one given, modal, or else the current one.
struct PeticionVerEncargo {
    std::optional<QString> codigo;
};
inline constexpr Pantalla<PeticionVerEncargo> verEncargo{"verencargo"};

/// The records of one kind that hang on commissions, as a tree grouped by commission.
struct PeticionArbol {
    QString opcion;                ///< "CERTIFICADO", "DOCUMENTO", "HOJA_PRESENTACION" or "CONTRATO"
    std::optional<QString> codigo; ///< the record chosen at first; given, it hides Eliminar
    QString tabla = "vrcertificadoslista";
    bool seleccion = false;
    QString titulo; ///< the kind's own caption when empty
    QString tipoDocumento;
};
/// What the tree hands back: the record's code and, for presentation sheets, the kind of sheet.
struct ElegidoEnArbol {
    QString codigo;
    QString tipoHoja = "A";
};
inline constexpr Pantalla<PeticionArbol, ElegidoEnArbol> buscarL{"buscar_l"};

inline constexpr Pantalla<> fichaNueva{"ficha_nueva"};
inline constexpr Pantalla<> genDec{"gen_dec_2007"};

inline constexpr Ficha fichaEncargo{"ficha_encargo"};

} // namespace tavorix::pantallas
