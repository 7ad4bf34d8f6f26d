#pragma once

#include "platform/values/decimal.h"
#include "prgs/dialogos.h"

#include <vector>

namespace tavorix {

/// What the statistical checks of a commission read, as the card's pages show it.
struct DatosAvisos {
    QString municipio;          ///< e_muni
    int tipoVisado = 1;         ///< tipo_visad
    QString expedienteAnterior; ///< exp_anter
    Decimal pem;
    QString tipoIntervencion; ///< t_interv
    QString tipoObra;
    QString destino;
    QString promotor;
    int edificios = 0;
    int viviendas = 0;
    std::optional<int> protegidas; ///< num_vpo, when the table has it
    int supViviendas = 0;
    int supGaraje = 0;
    int supOtros = 0;
    int supTotal = 0;
    int supSobreRasante = 0;
    int supBajoRasante = 0;
    QString tipoConstruccion;
    int duracion = 0;
};

enum class Gravedad { Error, Advertencia };

/// The box that a warning answered with Cancelar leaves the focus in.
enum class FocoAviso { Pagina, TipoConstruccion, Duracion, SobreRasante };

struct Aviso {
    Gravedad gravedad;
    QString texto;
    int pagina;
    FocoAviso foco = FocoAviso::Pagina;
};

/// The rules that fire, in the order they are checked, up to and including the first error.
std::vector<Aviso> avisosEstadisticos(const DatosAvisos& datos);

/// Whether the construction type and the duration matter for this kind of works. When they do not, the
/// check empties them.
bool pideConstruccion(const DatosAvisos& datos);

struct VeredictoAvisos {
    int pagina = 0; ///< 0 when the commission may be stored, else the page to show
    FocoAviso foco = FocoAviso::Pagina;
    bool vaciarConstruccion = false; ///< the caller empties tipo_const and sets durac_obra to 0
    QString texto = {};              ///< the message of the rule that stopped the check
};

/// Shows each rule that fires: an error stops at once, a warning stops when it is cancelled.
VeredictoAvisos avisos(const DatosAvisos& datos, Dialogos& dialogos);

} // namespace tavorix
