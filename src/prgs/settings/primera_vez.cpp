/*
 * Prepares a data folder on its first start: screen-dependent settings, working folders, the list
 * of colleges with their pictures, and the settings that follow from the college chosen.
 * `cfgfondo` has to run before `elegirColegio`, which keeps the toolbar size it finds in
 * `app.ajustes` while no settings file exists. `elegirColegio` layers its values in a fixed order,
 * stored or default settings, then currency, then the college's row, so that later ones win. The
 * rest only read tables or create folders.
 */
#include "prgs/settings/primera_vez.h"

#include "platform/os/paths.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/archivo_ajustes.h"
#include "prgs/settings/colegio.h"

#include <QDir>
#include <QFileInfo>

namespace tavorix::primeraVez {
namespace {

// Euro values are set first and stand when no currency is marked as base. When one is, all five
// are replaced together, so symbol, decimals and separators never mix two currencies.
void cargarMoneda(Entorno& app)
{
    Ajustes& a = app.ajustes;
    a._monedatxt = "Euro ";
    a._monedadec = 2;
    a._monedaplr = "Euros";
    a._separadormiles = ".";
    a._separadordec = ",";
    if (const std::optional<Record> base = app.db.first(moneda, where(moneda.base, true))) {
        a._monedatxt = (*base)[moneda.abreviado];
        a._monedadec = (*base)[moneda.decimal];
        a._monedaplr = QString((*base)[moneda.plural]).trimmed();
        a._separadormiles = (*base)[moneda.sepmiles];
        a._separadordec = (*base)[moneda.sepdecimal];
    }
}

// Takes the first row the table gives, with no order asked for. Without users, `app.usuario` stays
// as it was.
void cargarUsuario(Entorno& app)
{
    const std::optional<Record> primero = app.db.first(users);
    if (!primero)
        return;
    Usuario& u = app.usuario;
    u._user_add = (*primero)[users.user_add];
    u._user_caduc = (*primero)[users.user_caduc];
    u._user_del = (*primero)[users.user_del];
    u._user_edit = (*primero)[users.user_edit];
    u._user_pasw = (*primero)[users.user_pasw];
    u._user_print = (*primero)[users.user_print];
    u._user_tipo = (*primero)[users.user_tipo];
    u._user_fecha = (*primero)[users.fecha_pass];
}

} // namespace

void cfgfondo(Ajustes& ajustes, const Carpetas& carpetas, int anchoDePantalla, const QString& raiz,
              const QString& extension)
{
    ajustes._bigbotonesbarra = anchoDePantalla >= 1280;
    // An empty extension falls back to JPG, so "Fondo_" with none gives "Fondo_.JPG". `_tapiz`
    // receives this bare name, not the path that is checked.
    const QString nombre = raiz + '.' + (extension.isEmpty() ? QString("JPG") : extension);
    ajustes._tapiz = QFileInfo(carpetas.ruta("FONDOS/" + nombre)).isFile() ? nombre : QString();
}

// Stops at the first folder that cannot be made; those made before it remain.
Status creafolders(const Carpetas& carpetas)
{
    for (const char* carpeta : {"PDFs", "Backup", "DEC", "DOCS"}) {
        const QString ruta = carpetas.ruta(carpeta);
        if (!QDir().mkpath(ruta))
            return Error{"No se puede crear la carpeta " + ruta};
    }
    return {};
}

// Names are trimmed here because the table's text may carry padding.
std::vector<Colegio> colegiosDeLaRegion(Database& db)
{
    std::vector<Colegio> lista;
    for (const Record& fila : db.select(colegios, where(colegios.rgn, true).orderBy(colegios.cod_provin)))
        lista.push_back({QString(fila[colegios.provincia]).trimmed(), fila[colegios.cod_provin]});
    return lista;
}

// Compares names trimmed and in any letter case, and only among colleges marked `rgn`. The
// returned nada.bmp is not checked for existence.
QString imagenDeProvincia(Entorno& app, const QString& provincia)
{
    const QString buscada = provincia.trimmed();
    const QString imagenes = app.carpetas.ruta("BMPS");
    for (const Record& fila : app.db.select(colegios, where(colegios.rgn, true))) {
        if (QString(fila[colegios.provincia]).trimmed().compare(buscada, Qt::CaseInsensitive) != 0)
            continue;
        // The same pictures the settings rows name for the province, found in any letter case.
        if (const QString nombre = imagenDeColegio(fila[colegios.cod_provin]); !nombre.isEmpty())
            if (const QString ruta = os::resolve(imagenes, nombre); QFileInfo(ruta).isFile())
                return ruta;
        // The first college that matches decides: if its picture is missing, the search ends and
        // the blank picture is used.
        break;
    }
    return os::resolve(imagenes, "nada.bmp");
}

void elegirColegio(Entorno& app, const QString& provincia)
{
    // The toolbar size was just chosen for this screen; the loader's defaults must not undo it. The loader
    // keeps the wallpaper itself.
    const bool grandes = app.ajustes._bigbotonesbarra;
    ajustes::var_leer(app, false);
    if (!QFileInfo(app.carpetas.ruta(ajustes::archivoAjustes)).isFile())
        app.ajustes._bigbotonesbarra = grandes;
    // Comes after the loader, so the base currency replaces whatever currency settings it brought.
    cargarMoneda(app);
    const std::optional<Record> fila = filaDeColegio(app.db, provincia);
    if (!fila) {
        app.dialogos.error("Se ha producido un error en el ARCHIVO de CONFIGURACION", "Error: Configuración");
    } else {
        cargarColegio(app.ajustes, *fila, false);
        // These three are set after the row is copied, so they hold whatever the row contains:
        // `_cteweb` returns to the default of a new `Ajustes`, the other two get fixed values.
        app.ajustes._cteweb = Ajustes()._cteweb;
        app.ajustes._msgexit = true;
        app.ajustes._clasemaps = 2;
        cargarUsuario(app);
        if (const Status guardado = ajustes::guardar(app); !guardado)
            app.dialogos.error(guardado.error().message, "Error: Configuración");
    }
    // Runs even when the college has no row; in that case only the settings save above is skipped.
    // `alCambiar` is likewise called on every outcome.
    if (const Status guardado = ajustes::guardarEncargo(app); !guardado)
        app.dialogos.error(guardado.error().message, "Error: Configuración");
    app.alCambiar();
}

} // namespace tavorix::primeraVez
