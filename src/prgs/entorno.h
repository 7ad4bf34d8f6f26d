#pragma once

#include "platform/db/database.h"
#include "prgs/dialogos.h"
#include "prgs/settings/ajustes.h"

namespace tavorix {

struct Carpetas {
    QString inicio;  ///< where this workstation started the program
    QString trabajo; ///< holds DATOS and the shared files; it may lie on a server

    /// A path under the working folder, such as "BMPS/logo.png". Either slash serves, and the parts that
    /// exist are found in any letter case.
    QString ruta(const QString& relativa) const;
    QString contenedor() const { return ruta("DATOS/tavorix.dbc"); }
    /// Where a path the user typed leads: where it says when it starts at the root, else under the working
    /// folder, in which the program works whatever folder it was started from. What is already there is found
    /// whatever the capitals it is typed in.
    QString escrita(const QString& ruta) const;

    /// This workstation's own folder for work files, created when it is missing.
    QString temporal() const;
};

/// What a user may be allowed to do. The first five are the rights of his account; the command window is for
/// the maintainer alone.
enum class Derecho {
    Agregar,
    Editar,
    Borrar,
    Imprimir,
    Usuarios, ///< the users register, the login setting, and whatever replaces or rewrites the whole data
    Comandos, ///< the command window, which runs any SQL
};

/// The right as the users register names it, as "Modificar registros".
QString nombreDeDerecho(Derecho derecho);

struct Usuario {
    QString id = "INICIAR";
    bool identificado = false; ///< he has passed the login
    bool supervisor = false;   ///< he may open the users register
    bool _user_add = false;
    bool _user_edit = false;
    bool _user_del = false;
    bool _user_print = false;
    bool _user_pasw = false; ///< his password expires
    int _user_caduc = 0;
    Date _user_fecha;
    QString _user_tipo;
};

struct EncargoActual {
    QString codigo; ///< empty when there is none
    QString titulo;
};

/// What the practice's rules share. Screens get it as part of their Contexto.
class Entorno {
public:
    explicit Entorno(Dialogos& dialogos);

    Dialogos& dialogos;
    Database db;
    Carpetas carpetas;
    Ajustes ajustes;
    Usuario usuario;
    EncargoActual encargo; ///< changed through ajustes::hacerActual()
    /// What the main window's caption says before the current commission's title: loading the settings names
    /// the year, a commission made current by its list or card names neither year nor edition, a new title
    /// confirmed on one of its papers names the edition. No other change of the settings touches it.
    QString rotuloVentana = ":: TAVORIX :: ";
    Clock reloj;

    /// Set by the main window, which shows the current commission and some of the settings.
    std::function<void()> alCambiar = [] {};

    Date hoy() const { return reloj.today(); }

    /// Whether the user may do it now. Without the login everyone may do everything, except run the command
    /// window: that is only for the maintainer, once he has passed the login under his own name.
    bool puede(Derecho derecho) const;

    /// As puede(), and when he may not, tells him which right he lacks. Every operation that needs a right
    /// asks this before it changes anything, whichever path it was reached by.
    [[nodiscard]] bool autorizar(Derecho derecho);
};

} // namespace tavorix
