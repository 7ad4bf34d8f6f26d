#pragma once

#include "clases/pantalla.h"

namespace tavorix::pantallas {

inline constexpr Ficha fichaColegiado{"ficha_colegiado"};
inline constexpr Ficha fichaSociedad{"ficha_sociedad"};
inline constexpr Ficha fichaSocio{"ficha_socio"};
inline constexpr Ficha fichaCliente{"ficha_cliente"};
inline constexpr Ficha fichaContrata{"ficha_contrata"};
inline constexpr Ficha fichaTecnico{"ficha_tecnico"};
inline constexpr Ficha fichaColProfesional{"ficha_col_profesional"};

/// The list of one kind of directory record, or of the commissions, as a register or to pick a code from.
struct PeticionDirectorio {
    QString opcion;                ///< the kind: "CLIENTE", "CONTRATA", "TECNICO", "ENCARGO"...
    std::optional<QString> codigo; ///< the row to stand on; given, it hides Eliminar
    QString tabla;                 ///< the list view; the kind's own when empty
    QString sociedad = "00001";    ///< the company whose partners "APA_SOCIEDAD" lists
    bool seleccion = false;        ///< only Aceptar and Cancelar
};

inline constexpr Pantalla<PeticionDirectorio, QString> buscarC{"buscar_c"};

/// What the postal-code search is asked: the code and the town typed so far.
struct PeticionCodigoPostal {
    QString codigo;
    QString localidad;
    bool encargo = false; ///< for the site of a commission
};

/// The town that the user chose, each part as long as its column.
struct LugarElegido {
    QString provincia;
    QString municipio;
    QString codigoMusaat;
    QString codigoPostal;
    bool operator==(const LugarElegido&) const = default;
};

inline constexpr Pantalla<PeticionCodigoPostal, std::optional<LugarElegido>> buscarcp{"buscarcp"};

} // namespace tavorix::pantallas

namespace tavorix::pantallas {

// The registers of the directory's reference tables; each is opened from the maintenance menu.
inline constexpr Pantalla<> colProfesionales{"col_profesionales"};
inline constexpr Pantalla<> cPostal{"c_postal"};
inline constexpr Pantalla<> colegios{"colegios"};
inline constexpr Pantalla<> municip{"municip"};

} // namespace tavorix::pantallas

namespace tavorix::pantallas {

// The clients and technicians kept as whole tables, one row at a time.
inline constexpr Pantalla<> tablaClientes{"clientes"};
inline constexpr Pantalla<> tablaTecnicos{"tecnicos"};

} // namespace tavorix::pantallas
