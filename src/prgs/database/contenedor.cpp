#include "prgs/database/contenedor.h"

#include "platform/os/paths.h"
#include "prgs/database/reconstruir.h"
#include "prgs/database/recvistas.h"
#include "prgs/database/referencia.h"
#include "prgs/database/seguros.h"

#include <QDir>
#include <QFileInfo>

namespace tavorix::contenedor {
namespace {

// The practice's own tables, in the order in which each program shows them.
constexpr std::array<const char*, 26> ordenCreacion{
    "bancos",   "personal", "factural", "facturad", "final_ob", "estudio",  "certific", "documen",   "contrato",
    "tecnicos", "clientes", "users",    "soc_prof", "soc_apa",  "otrossoc", "enc_apas", "enc_clie",  "enc_dire",
    "enc_proy", "encargos", "presenta", "contrata", "dec",      "segurotg", "enc_prom", "costes_col"};
constexpr std::array<const char*, 26> ordenReparacion{
    "personal", "factural", "facturad", "final_ob", "estudio",  "certific", "documen",  "enc_apas",  "enc_clie",
    "enc_dire", "enc_proy", "encargos", "presenta", "segurotg", "bancos",   "contrato", "tecnicos",  "clientes",
    "users",    "soc_prof", "soc_apa",  "otrossoc", "contrata", "dec",      "enc_prom", "costes_col"};

const QString tituloReparacion = "Reconstrucción de la base de datos TAVORIX";

bool esPropia(const Table& tabla)
{
    return std::ranges::any_of(ordenCreacion, [&](const char* nombre) { return tabla.name() == nombre; });
}

Status abrir(Entorno& app, Database::Mode modo)
{
    const QString ruta = app.carpetas.contenedor();
    if (app.db.isOpen() && QFileInfo(app.db.path()) == QFileInfo(ruta))
        return {};
    if (modo == Database::Mode::Create && !QFileInfo(ruta).dir().mkpath("."))
        return Error{"No se puede crear la carpeta " + QFileInfo(ruta).absolutePath()};
    if (modo == Database::Mode::Existing && !QFileInfo::exists(ruta))
        return Error{"No se encuentra la base de datos " + ruta};
    return app.db.open(ruta, modo);
}

/// Brings the tables to their declarations: first the installation's, silently, then the practice's own,
/// a step each.
Status ajustarTablas(Entorno& app, const QString& titulo, std::span<const char* const> orden,
                     bool conReferencia)
{
    const std::unique_ptr<Progreso> progreso = app.dialogos.progreso(titulo);
    progreso->paso(0, static_cast<int>(orden.size()), "");
    const Schema& esquema = app.db.schema();
    return app.db.transaction([&] {
        for (const Table* tabla : esquema.tables)
            if (!esPropia(*tabla))
                reconstruir(app.db, *tabla);
        for (std::size_t paso = 0; paso < orden.size(); ++paso) {
            const Table* tabla = esquema.table(QString(orden[paso]));
            progreso->paso(static_cast<int>(paso + 1), static_cast<int>(orden.size()),
                           "Tabla: " + tabla->name().toUpper());
            reconstruir(app.db, *tabla);
        }
        if (conReferencia)
            referencia::cargar(app.db, referencia::carpetas(app.carpetas));
        else
            referencia::cargarCodigosPostales(app.db, referencia::carpetas(app.carpetas));
    });
}

/// The report is for whoever looks into the folder: the tables are in order even when it cannot be written.
void informar(Entorno& app)
{
    if (const Status escrito = validar(app); !escrito)
        app.dialogos.aviso("No se ha podido escribir el informe Tavorix.err:\n" + escrito.error().message,
                           tituloReparacion);
}

Status avisar(Entorno& app, Status hecho, const QString& que)
{
    if (!hecho)
        app.dialogos.error(que + "\n" + hecho.error().message, tituloReparacion);
    return hecho;
}

} // namespace

Status creatablas(Entorno& app)
{
    Status hecho = abrir(app, Database::Mode::Create);
    if (hecho)
        hecho = ajustarTablas(app, "Creando las tablas de la aplicación TAVORIX...", ordenCreacion, true);
    if (hecho)
        informar(app);
    return avisar(app, hecho, "No se han podido crear las tablas de la aplicación.");
}

Status rectablas(Entorno& app, bool preguntar)
{
    if (preguntar && !app.autorizar(Derecho::Usuarios))
        return {};
    if (preguntar && !app.dialogos.preguntar(
                         "Se va a proceder a resconstruir la base de datos TAVORIX.DBC\n¿Desea continuar?",
                         tituloReparacion, Icono::Aviso))
        return {};
    Status hecho = abrir(app, Database::Mode::Existing);
    if (hecho)
        hecho =
            ajustarTablas(app, "Regenerando las tablas de la aplicación TAVORIX...", ordenReparacion, false);
    if (hecho)
        informar(app);
    if (hecho && preguntar)
        hecho = recvistas(app);
    return avisar(app, hecho, "No se ha podido reconstruir la base de datos.");
}

Status validar(Entorno& app)
{
    QStringList informe;
    try {
        for (const Record& fila : app.db.select("PRAGMA integrity_check"))
            informe << fila.value(0).toText();
        for (const Table* tabla : app.db.schema().tables)
            if (!alDia(app.db, *tabla))
                informe << "Tabla " + tabla->name().toUpper() + ": su estructura no es la declarada";
    } catch (const Failure& fallo) {
        informe << fallo.message();
    }
    // Each check writes its report anew, so that the file's date tells when the container was last checked.
    // An earlier edition's report, named in other capitals, is the one replaced.
    const QString ruta = os::resolve(QFileInfo(app.db.path()).path(), "Tavorix.err");
    return os::replaceFile(ruta, (informe.join('\n') + '\n').toUtf8(), {.freshDate = true});
}

} // namespace tavorix::contenedor
