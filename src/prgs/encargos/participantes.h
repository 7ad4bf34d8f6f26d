#pragma once

#include "platform/db/record.h"
#include "prgs/dialogos.h"
#include "prgs/settings/ajustes.h"

#include <vector>

namespace tavorix {

// The rules of a commission's participants and of the frame of its card, apart from the screen.

/// A member's name as his line keeps it: first name and both surnames, each trimmed, joined by blanks.
QString nombreCompleto(const QString& nombre, const QString& apellido1, const QString& apellido2);

/// The shares of a company's member partners scaled so that they sum 100, to three decimals: each share
/// times 100 over their sum, or over 100 when they sum nothing.
std::vector<Decimal> repartoSociedad(const std::vector<Decimal>& participaciones);

/// The roles offered to a technician: "T" all seven, "P" the project's, "D" the direction's.
QStringList funcionesTecnico(const QString& tipo);

/// How a member's professional college is named on his lines.
QString colegioProfesionalApa(const QString& colegio);

/// What a new commission starts with: the college, class, currency, logo, visa and cost settings, and
/// nothing else, its date and visa type included.
void valoresNuevoEncargo(Record& encargo, const Ajustes& ajustes, Date hoy);

/// Whether a new commission keeps its processing costs in detail.
QString versionCostes(const Ajustes& ajustes, Date hoy);

/// A commission copied into a new one keeps what describes the works and loses its files, dates, amounts
/// and documents.
void vaciarCopia(Record& encargo, const Ajustes& ajustes, Date hoy);

/// The template of the commission note: the registration form for college 47 when only registered.
QString informeNota(int colegio, bool soloRegistro);

struct CuentaParticipantes {
    int clientes = 0;
    int colegiados = 0;
    int autores = 0;
    int directores = 0;
};

/// The warnings about what the approved printed note cannot hold; none stops the save.
std::vector<Mensaje> limitesNota(int colegio, const CuentaParticipantes& cuenta);

} // namespace tavorix
