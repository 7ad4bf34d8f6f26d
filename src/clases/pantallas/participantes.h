#pragma once

#include "clases/pantalla.h"
#include "platform/values/decimal.h"

#include <optional>

namespace tavorix::pantallas {

/// What the participant pickers are asked: the kind of line ("CLIENTE", "COLEGIADO", "APA_SOCIEDAD",
/// "SOCIEDAD", "TECNICO") and the person now on it.
struct PeticionParticipante {
    QString opcion = "COLEGIADO";
    QString codigo = "00001"; ///< "*" for a new line
    Decimal porcentaje = 100;
    QString titulacion;
    int colegiado = 0;          ///< for the kinds that carry no member number of their own
    std::optional<int> colegio; ///< for the kinds that carry no college; the member's college when none
    QString sociedad = "*";     ///< the company whose member partners "APA_SOCIEDAD" reads
    bool tablaApas = false;     ///< the technician on the line was taken from the members
    bool musaat = false;        ///< for the kinds that carry no insurance of their own
    QString funcion;            ///< the technician's role now on the line
    QString tipoFuncion = "T";  ///< which roles: T all, P the project's, D the direction's
};

/// The person chosen, each field as the line keeps it. A blank code means nobody was chosen.
struct ParticipanteElegido {
    QString codigo;
    Decimal porcentaje;
    QString nombre; ///< a client's, company's or technician's whole name, or a member's first name
    QString apellido1;
    QString apellido2;
    QString titulo; ///< a company's representative member for "SOCIEDAD"
    int colegiado = 0;
    int codCol = 0;
    QString colegioProfesional;
    bool musaat = false;
    bool tablaApas = false;
    QString funcion;
};

/// The participant picker, and the technician picker, which also asks for the role. Cancelled: nothing.
inline constexpr Pantalla<PeticionParticipante, std::optional<ParticipanteElegido>> selLinea{"sel_linea"};
inline constexpr Pantalla<PeticionParticipante, std::optional<ParticipanteElegido>> selTecnico{"sel_tecnico"};

/// What the partner picker of a professional company is asked.
struct PeticionSocio {
    QString codigo = "00001"; ///< "" for a new partner
    Decimal porcentaje = 100;
    QString cargo;
    bool apa = true; ///< a member of the college; otherwise a partner who is not
    bool representante = false;
};

struct SocioElegido {
    QString codigo; ///< blank when nobody was chosen
    QString nombre;
    QString apellido1;
    QString apellido2;
    Decimal porcentaje;
    QString cargo;
    bool apa = true;
    QString colegio;
    int codCol = 0;
    int colegiado = 0;
    bool representante = false;
    bool musaat = false;
};

inline constexpr Pantalla<PeticionSocio, std::optional<SocioElegido>> selSocio{"sel_socio"};

} // namespace tavorix::pantallas
