#pragma once

#include "clases/pantalla.h"

namespace tavorix::pantallas {

/// The model to stand on, and whether the user must choose one.
struct PeticionModelo {
    QString modelo;
    bool forzar = false;
};
/// The chosen model: its title in 120 characters followed by its code; "" when cancelled.
inline constexpr Pantalla<PeticionModelo, QString> listaContrato{"lista_contrato"};

/// The commission whose contracts are listed (the current one when empty), and whether one must be chosen.
struct PeticionContratosEncargo {
    QString encargo;
    bool forzar = false;
};
/// The model code of the chosen contract; "" when cancelled.
inline constexpr Pantalla<PeticionContratosEncargo, QString> listaContratosEncargo{"lista_contratos_encargo"};

/// A clause text and the model's title, shown with the sample values of the placeholders.
struct PeticionSimulacion {
    QString texto;
    QString tipocon;
};
inline constexpr Pantalla<PeticionSimulacion, SinDatos> clausver{"clausver"};

} // namespace tavorix::pantallas

namespace tavorix::pantallas {

/// The clauses of one model and kind ("D" or "E") to put in order.
struct PeticionOrdenar {
    QString filtro;
    QString clase;
};
/// True when the new order was stored.
inline constexpr Pantalla<PeticionOrdenar, bool> ordenar{"ordenar"};

/// A new contract model: its title 1-120, description 121-290 and the model to copy 291-300; "" when
/// cancelled.
inline constexpr Pantalla<SinDatos, QString> carpeta{"carpeta"};

} // namespace tavorix::pantallas

namespace tavorix::pantallas {

/// How the contract card is opened. An empty commission is the current one; an empty model, the commission's
/// last. `modelocontrato` is the model's title in 120 characters followed by its code.
struct PeticionContrato {
    QString codencargo;
    QString codigo_con;
    int nuevo = 1;
    int modovista = 1;
    QString modelocontrato;
    bool selectarbol = false;
};

/// The card is opened as every record card: NUEVO asks for a new contract, any other action opens the
/// commission's contract. The code is the model's code, or the model's title in 120 characters followed by
/// its code; EDITAR with a model code opens that very contract, as the tree chooses it. It answers the
/// contract's code when it closed after a save, "" otherwise.
inline constexpr Ficha fichaContrato{"ficha_contrato"};

inline Apertura aperturaDeContrato(const PeticionContrato& p)
{
    const QString codigo = p.modelocontrato.trimmed().isEmpty() ? p.codigo_con : p.modelocontrato;
    return {p.nuevo > 0 ? Accion::Nuevo : (p.selectarbol ? Accion::Editar : Accion::Ver), codigo, p.codencargo};
}

inline PeticionContrato peticionDeContrato(const Apertura& a)
{
    PeticionContrato p;
    p.codencargo = a.encargo;
    p.nuevo = a.opcion == Accion::Nuevo ? 1 : 0;
    if (a.codigo.size() > 10) {
        p.modelocontrato = a.codigo;
        p.codigo_con = a.codigo.mid(120, 10).trimmed();
    } else {
        p.codigo_con = a.codigo.trimmed();
    }
    p.selectarbol = a.opcion == Accion::Editar && !p.codigo_con.isEmpty();
    return p;
}

} // namespace tavorix::pantallas

namespace tavorix::pantallas {

/// The model whose declarations and stipulations are edited, and its title.
struct PeticionClausula {
    QString contrato;
    QString titulo;
};
inline constexpr Pantalla<PeticionClausula, SinDatos> clausula{"clausula"};

/// The manager of contract models and of the contracts made from them.
inline constexpr Pantalla<SinDatos, SinDatos> arbolcon{"arbolcon"};

} // namespace tavorix::pantallas
