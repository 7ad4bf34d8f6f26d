#pragma once

#include "prgs/entorno.h"

namespace tavorix {

/// What the commission says was made for it. Rows that exist are removed all the same.
struct Dependencias {
    bool certificado = false;
    bool documento = false;
    bool presentacion = false;
    bool factura = false;
    bool contrato = false;
    bool estudio = false;
    bool finalobra = false;
};

/// Closes the open record card of one kind of document (its form and kind, as in "FormFacturas", "FACTURA").
using CerrarFicha = std::function<void(const QString& formulario, const QString& clase)>;

/// Before a commission goes: asks whether to remove the documents made for it, closes their cards, and in
/// one transaction removes them, its invoices and their lines, its contracts and their tree nodes, its
/// study, end-of-works sheet, cost lines and DEC text, and whatever `ademas` removes. False when the user
/// refuses or the removal fails; then nothing is removed.
[[nodiscard]] bool del_dependencias(Entorno& app, const QString& codencargo, Dependencias marcas,
                                    const std::function<void()>& ademas = {}, const CerrarFicha& cerrar = {});

/// How a removal ended: done, refused by the user, or failed (the user has been told why).
enum class Eliminacion { Hecha, Rehusada, Fallida };

/// The commission itself with its participants and all that del_dependencias() removes.
[[nodiscard]] Eliminacion borrarEncargo(Entorno& app, const QString& codigo, Dependencias marcas,
                                        const CerrarFicha& cerrar = {});

} // namespace tavorix
