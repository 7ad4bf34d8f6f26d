#pragma once

#include "prgs/entorno.h"

namespace tavorix::primeraVez {

// The first start on a data folder: there is no settings file yet, so the wallpaper and the toolbar size
// are chosen for the screen, the user names his college, and the working folders are made.

/// Big toolbar buttons from 1280 pixels of width up; the wallpaper `raiz`.`extension` of FONDOS, or none
/// when that file is missing. Nothing is saved.
void cfgfondo(Ajustes& ajustes, const Carpetas& carpetas, int anchoDePantalla, const QString& raiz = "Fondo_",
              const QString& extension = "JPG");

/// PDFs, Backup, DEC and DOCS under the working folder; existing ones are left as they are.
[[nodiscard]] Status creafolders(const Carpetas& carpetas);

struct Colegio {
    QString provincia;
    int codigo = 0;
};

/// The member colleges of the region, in the order of their province code.
std::vector<Colegio> colegiosDeLaRegion(Database& db);

/// The province's picture BMPS/IconProvince<letters>.gif, by the two letters of its college's province, or
/// BMPS/nada.bmp when the province or its picture is unknown.
QString imagenDeProvincia(Entorno& app, const QString& provincia);

/// What the college choice does on Aceptar: the default settings, the base currency, the college's row of
/// vglobal and the first user's data, saved with the current commission. Without a row for the college the
/// user is told, the settings stay in memory unsaved, and the next start asks again.
void elegirColegio(Entorno& app, const QString& provincia);

} // namespace tavorix::primeraVez
