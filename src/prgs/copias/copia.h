#pragma once

#include "prgs/entorno.h"

#include <functional>

namespace tavorix::copias {

enum class Tipo { Cab, Zip };

QString extension(Tipo tipo); ///< "CAB" or "ZIP"

/// "Copia_2013_Marzo[ 5].ZIP": the year, the month's name and the day, blank-padded to two.
QString nombrePropuesto(Date dia, Tipo tipo);

/// A failed backup or restore told under its heading: the error's number and line, each right-aligned in ten
/// characters (the engine numbers neither, so both are 0), then its message and a final line break.
QString textoDeError(const QString& encabezado, const QString& motivo);

/// The titles that the backup offers: the rows of `archivos` with `backup` set, in title order.
QStringList titulosDeCopia(Entorno& app);

/// How a backup or a restore ended: made or not. Only its first checks (no data folder, nothing chosen, no
/// right to it) leave the screen open for another try; past them the screen closes however it ended.
struct Fin {
    Fin(bool hecha) : hecha(hecha) {} // NOLINT(google-explicit-constructor): a plain end is just made or not
    static Fin sinEmpezar()
    {
        Fin fin(false);
        fin.seguirAbierta = true;
        return fin;
    }

    bool hecha;
    bool seguirAbierta = false;
    explicit operator bool() const { return hecha; }
};

struct PeticionCopia {
    QString archivo; ///< the full path of the archive to write; a ZIP archive takes only its name from it
    Tipo tipo = Tipo::Zip;
    QStringList titulos; ///< chosen among titulosDeCopia()
    /// Takes the screen out of sight once the first checks have passed, for the rest of the backup.
    std::function<void()> apartar;
};

/// Writes a consistent copy of the database, and the pictures when their title is chosen, into the archive.
/// The archive is complete or absent: an older one of that name is replaced only once the new one is
/// whole. Tells the user how it went.
[[nodiscard]] Fin realizarCopia(Entorno& app, const PeticionCopia& peticion);

/// Puts the database and the pictures of an archive back. It replaces the users too, so while the login is on
/// it is for a user with access to the users register. It needs sole use of the data and checks the whole
/// archive before anything is replaced. From then on it goes through to its end, also when the program is
/// stopped halfway: the next start finishes it (below), so the data and the pictures are never those of two
/// copies. Asks and tells the user; `apartar` takes the screen out of sight before the question whether to go
/// on, once the first checks have passed.
[[nodiscard]] Fin restaurarCopia(Entorno& app, const QString& archivo, Tipo tipo,
                                 const std::function<void()>& apartar = {});

/// A restore stopped halfway is finished by the next start in two steps: before anything opens the data,
/// the files it had still to put in place take their place (with sole use of the data, which is refused
/// while another workstation has them open)...
[[nodiscard]] Status reanudarRestauracion(Entorno& app);
/// ... and once the settings are loaded and the data open, the tables and views are rebuilt as the restore
/// would have done. Either does nothing when no restore is pending.
void concluirRestauracion(Entorno& app);

} // namespace tavorix::copias
