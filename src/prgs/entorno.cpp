/*
 * Implements what the rules and screens share: the folders, the database with its variables, and
 * the user's rights. The database asks this object for values such as the current year or the VAT
 * in force, and the answers come from the settings and the clock it holds. Rights are decided in
 * puede, and autorizar adds the message for the user.
 */
#include "prgs/entorno.h"

#include "platform/os/paths.h"
#include "prgs/database/esquema.h"
#include "prgs/database/tablas/variables.h"

#include <QDir>

namespace tavorix {

QString Carpetas::ruta(const QString& relativa) const
{
    return os::resolve(trabajo, relativa);
}

QString Carpetas::escrita(const QString& ruta) const
{
    // An empty path stays empty; joined to the working folder it would turn into that folder and
    // look like a choice.
    if (ruta.isEmpty())
        return ruta;
    // The folders and the file that are already there are found whatever the capitals they are typed in; a
    // final separator, which tells that only a folder was given, stays.
    const QString completa = QDir(trabajo).filePath(ruta);
    // Splits off the root, up to and including the first slash: "/datos/a.txt" gives "/" and
    // "datos/a.txt", while "C:/datos" gives "C:/" and "datos". os::resolve then searches the rest
    // from there.
    const qsizetype raiz = completa.indexOf('/') + 1;
    QString hallada = os::resolve(completa.left(raiz), completa.mid(raiz));
    if (completa.endsWith('/') || completa.endsWith('\\'))
        hallada += '/';
    return hallada;
}

QString Carpetas::temporal() const
{
    return os::privateTemporaryFolder("tavorix");
}

Entorno::Entorno(Dialogos& dialogos) : dialogos(dialogos), db(esquema())
{
    // The function captures this and reads the settings and the clock when it is called, so
    // settings loaded later count. It also ties the database to this very object, which has to
    // stay where it was built.
    db.setVariables([this](QStringView nombre) -> Value {
        const auto es = [nombre](Variable variable) { return nombre == QLatin1String(variable.name); };
        if (es(anioEnCurso))
            return hoy().year();
        if (es(ivaVigente))
            return ajustes._iva;
        if (es(colegioVigente))
            return ajustes._ncolegio;
        // A variable that is none of the three above is answered with today's date, so a new one
        // of another kind needs its own branch before this line.
        return hoy();
    });
}

QString nombreDeDerecho(Derecho derecho)
{
    switch (derecho) {
    case Derecho::Agregar: return "Añadir registros";
    case Derecho::Editar: return "Modificar registros";
    case Derecho::Borrar: return "Borrar registros";
    case Derecho::Imprimir: return "Imprimir listados e informes";
    case Derecho::Usuarios: return "Acceso al registro de usuarios";
    case Derecho::Comandos: return "Ventana de comandos";
    }
    return {};
}

bool Entorno::puede(Derecho derecho) const
{
    // The exact name: a guest called after the maintainer with something more is not he.
    if (derecho == Derecho::Comandos) {
        // This is settled before the _password test, which would otherwise grant the command
        // window to everyone when the login is off. The names are compared without outer blanks or
        // regard to case, and a blank maintainer in the settings leaves the window closed to all.
        const QString mantenedor = ajustes._usuariocomandos.trimmed().toUpper();
        return !mantenedor.isEmpty() && usuario.identificado && usuario.id.trimmed().toUpper() == mantenedor;
    }
    if (!ajustes._password)
        return true;
    switch (derecho) {
    case Derecho::Agregar: return usuario._user_add;
    case Derecho::Editar: return usuario._user_edit;
    case Derecho::Borrar: return usuario._user_del;
    case Derecho::Imprimir: return usuario._user_print;
    case Derecho::Usuarios: return usuario.supervisor;
    case Derecho::Comandos: break;
    }
    return false;
}

bool Entorno::autorizar(Derecho derecho)
{
    if (puede(derecho))
        return true;
    dialogos.mostrar({"No dispone del privilegio de usuario \"" + nombreDeDerecho(derecho) +
                          "\"\nConsulte con el administrador del Sistema",
                      "Privilegios del usuario", Icono::Stop});
    return false;
}

} // namespace tavorix
