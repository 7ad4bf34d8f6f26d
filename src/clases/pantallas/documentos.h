#pragma once

#include "clases/pantalla.h"

#include <array>

namespace tavorix::pantallas {

inline constexpr Ficha fichaDocumento{"ficha_documento"};
inline constexpr Ficha fichaCertificado{"ficha_certificado"};
inline constexpr Ficha fichaFinalObra{"ficha_finalobra"};
inline constexpr Ficha fichaHojaPresentacion{"ficha_hoja_presentacion"};
inline constexpr Ficha fichaEstudio{"ficha_estudio"};

/// What a picker of one commission's records is asked: the view, its three columns with their headers, the
/// commission, the row to stand on and the caption.
struct PeticionSeleccion {
    QString vista;
    std::array<std::pair<QString, QString>, 3> columnas;
    QString encargo;
    QString posicion;
    QString titulo = "Seleccionar";
};

/// Answers the chosen row's code; "" when cancelled or nothing was chosen.
inline constexpr Pantalla<PeticionSeleccion, QString> listaCertificados{"lista_certificados"};
/// The members of a commission; answers the chosen member's code.
inline constexpr Pantalla<PeticionSeleccion, QString> listaColegiados{"lista_colegiados"};

} // namespace tavorix::pantallas
