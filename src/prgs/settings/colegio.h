#pragma once

#include "platform/db/record.h"
#include "prgs/entorno.h"
#include "prgs/settings/ajustes.h"

namespace tavorix {

/// The two letters of the provinces whose college has a picture of its own among the shipped pictures,
/// BMPS/IconProvince<letters>.gif, by the college's code (its province's code).
const std::vector<std::pair<int, QString>>& provinciasConImagen();

/// The picture of the college whose code is given, named as the shipped pictures are; empty for a college
/// without one.
QString imagenDeColegio(int colegio);

/// Copies a college's settings row of `vglobal` into the settings. The first-run college choice and the
/// toolbar's college switch keep the quota scale the user chose (`conTablaCip` false).
void cargarColegio(Ajustes& ajustes, const Record& fila, bool conTablaCip);

/// The settings row of the college `nombre`: the first row of `vglobal` whose college, trimmed, is `nombre`
/// trimmed. None when the table has no such row.
std::optional<Record> filaDeColegio(Database& db, const QString& nombre);

/// The toolbar's switch to another college: loads the settings row of `vglobal` whose college is `nombre`,
/// trimmed and in any case, and saves the settings. The row carries the login setting too, so while the login
/// is on, a row that would switch it off is loaded only for a user with access to the users register; anyone
/// else is told which right he lacks. False, with nothing changed, when the college was not loaded.
[[nodiscard]] bool cambiarDeColegio(Entorno& app, const QString& nombre);

/// The member who stands for a professional company: the first of its partners who represents it and is a
/// technical architect. None when it has no such partner.
std::optional<QString> representante(Database& db, const QString& sociedad);

/// What the configuration stores on acceptance, all of it or nothing: the edited settings rows, every one
/// with the login, VAT and withholding of `ajustes`; the principal flag on the member, or on the company
/// when `ajustes._actuacion` is "J", whose code is `principal`, and then also on the member `miembro`, its
/// representative, when given; and `ajustes` as the settings in force.
[[nodiscard]] Status guardarConfiguracion(Entorno& app, std::vector<Record>& filas, const QString& principal,
                                          const Ajustes& ajustes, const QString& miembro = {});

} // namespace tavorix
