#pragma once

#include "clases/pantalla.h"
#include "prgs/tarifas/visado.h"

#include <optional>

namespace tavorix::pantallas {

/// The lines of one table of one tariff, as the formula generators open them.
struct PeticionTabla {
    QString tarifa;
    int tabla = 1;
    QString titulo; ///< the tariff's name, for a tariff the caller has not stored yet
    QString tituloRejilla = "Rango";
    bool euros = false;   ///< show the euro column
    bool nueva = false;   ///< the caller has not stored the tariff yet
    QString ambito = "C"; ///< the tariff's version
};

using EditorDeTabla = Pantalla<PeticionTabla>;

inline constexpr EditorDeTabla tablah1{"tablah_1"};
inline constexpr EditorDeTabla tablah2{"tablah_2"};
inline constexpr EditorDeTabla tablah3{"tablah_3"};
inline constexpr EditorDeTabla tablac1{"tablac_1"};
inline constexpr EditorDeTabla tablac2{"tablac_2"};
inline constexpr EditorDeTabla tablac3{"tablac_3"};

/// The reference tables: the guarantee tiers, the codes of professional works and the visa rights.
struct PeticionReferencia {
    int colegio = 0;            ///< the college whose rows are shown; 0 for the member's
    QString grupo = "1";        ///< the list of codes shown
    QString tarifa;             ///< the rights by tariff: the code to stand on
    bool lectura = false;       ///< the rights by tariff as a picker
    bool elegirColegio = false; ///< the visa rights of any college, chosen on the screen
};

inline constexpr Pantalla<PeticionReferencia> tablasG{"tablas_g"};
inline constexpr Pantalla<PeticionReferencia> tablaIn{"tabla_in"};
inline constexpr Pantalla<PeticionReferencia> tablaDI{"tablad_i"};
inline constexpr Pantalla<PeticionReferencia, std::optional<tarifas::SeleccionVisado>> tablaDV{"tablad_v"};

} // namespace tavorix::pantallas

namespace tavorix::pantallas {

/// The formula generators, opened from the main menu.
inline constexpr Pantalla<> forHono{"for_hono"};
inline constexpr Pantalla<> forCuota{"for_cuota"};

} // namespace tavorix::pantallas

namespace tavorix::pantallas {

/// The description of one tariff: read-only from the calculators, editable from the generators.
struct PeticionDescripcion {
    QString tipo = "1"; ///< the family: 1 fees, 2 quota and costs, 3 by codes, 4 the premium
    QString version = "A";
    std::optional<int> colegio; ///< the member's college when not given
    QString tarifa = "***";
    QString descripcion;
    bool editar = false;
};

inline constexpr Pantalla<PeticionDescripcion> ayudaTarifas{"ayuda_tarifas"};

} // namespace tavorix::pantallas

namespace tavorix::pantallas {

inline constexpr EditorDeTabla tablasK{"tablas_k"}; ///< coefficient K of the premium tariffs
inline constexpr EditorDeTabla tablatC{"tablat_c"}; ///< coefficient C of the quota by codes
inline constexpr EditorDeTabla tablasC{"tablas_c"}; ///< coefficient Cc and minimums of the premium tariffs
inline constexpr EditorDeTabla tablatK{"tablat_k"}; ///< coefficient K and minimums of the quota by codes
inline constexpr EditorDeTabla tablatD{"tablat_d"}; ///< lists E1 and E2 of the quota by codes
inline constexpr EditorDeTabla tablasE{"tablas_e"}; ///< table E of the premium tariffs

} // namespace tavorix::pantallas

namespace tavorix::pantallas {

/// The tariff picker: the tariffs of one master, of one version if asked, starting on a code.
struct PeticionBuscarTarifa {
    QString tabla;                   ///< "hono_tab", "cuota_ip", "t_hono_t" or "seguro_t"
    std::optional<QString> posicion; ///< the code to start on; given, an empty list is reported
    QString version;                 ///< empty for every version
};

/// The code, version and college of the tariff picked; nothing when none was.
struct TarifaElegida {
    QString tarifa;
    QString version;
    int colegio = 0;
};

inline constexpr Pantalla<PeticionBuscarTarifa, std::optional<TarifaElegida>> buscarTarifa{"buscar"};

} // namespace tavorix::pantallas

namespace tavorix::pantallas {

inline constexpr Pantalla<> forCipt{"for_cipt"};
inline constexpr Pantalla<> forSegu{"for_segu"};

} // namespace tavorix::pantallas
