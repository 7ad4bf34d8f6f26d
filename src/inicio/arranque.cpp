#include "inicio/arranque.h"

#include "platform/db/sole_use.h"

#include "clases/pantallas/directorio.h"
#include "clases/pantallas/shell.h"
#include "clases/registro.h"
#include "platform/os/lock_file.h"
#include "platform/os/paths.h"
#include "prgs/copias/copia.h"
#include "prgs/database/contenedor.h"
#include "prgs/database/recvistas.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/facturas/monedas.h"
#include "prgs/settings/archivo_ajustes.h"
#include "prgs/settings/instalacion.h"
#include "prgs/settings/primera_vez.h"
#include "prgs/settings/servidor.h"
#include "prgs/utiles/acceso.h"
#include "prgs/utiles/errores.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace tavorix {
namespace {

const QString sinConexion = "No es posible conectar con la BASE DE DATOS de la Aplicación";
const QString tituloConexion = "ERROR en la conexión de la base de datos";

/// Error 5000 of the start-up, logged in the start folder, where the program is when it cannot reach the data.
void errorDeConexion(Contexto& app, const QString& inicio, int linea, const QString& mensaje)
{
    errores::verError(app, {5000, "INICIO.PRG", linea, {"INICIO_VISTA"}, mensaje}, inicio);
}

/// The saved working folder cannot be reached: the user is told, and the next start asks for it again.
void carpetaInalcanzable(Contexto& app, const QString& inicio)
{
    app.dialogos.error(sinConexion + "\nCompruebe si está conectado el Servidor de Datos", "Error");
    servidor::borrar(inicio);
}

/// The working folder is reached but is not one the program can work in: why goes to the log as well.
bool carpetaInservible(Contexto& app, const QString& inicio, const QString& trabajo, const QString& detalle)
{
    carpetaInalcanzable(app, inicio);
    errorDeConexion(app, inicio, 0, "No se puede trabajar en la carpeta de datos " + trabajo + ": " + detalle);
    return false;
}

/// The question of a missing container, and what follows it. True once a folder with the data is chosen.
bool preguntarCarpeta(Contexto& app, const QString& inicio, Icono icono)
{
    const bool si =
        app.dialogos.mostrar({sinConexion + "\nCompruebe si está conectado al Servidor de Datos\n"
                                            "¿Desea indicar el lugar donde se encuentran los datos?",
                              tituloConexion, icono, Botones::SiNo}) == Respuesta::Si;
    if (!si) {
        errorDeConexion(app, inicio, 100,
                        "ODBC: No ha sido posible conectar con la BASE DE DATOS de la Aplicación");
        return false;
    }
    app.registro.abrir(app, pantallas::servidor);
    const std::optional<servidor::Directorios> elegidos = servidor::leer(inicio);
    if (elegidos && servidor::tieneContenedor(elegidos->trabajo()))
        return true;
    app.dialogos.error(sinConexion, tituloConexion);
    servidor::borrar(inicio);
    errorDeConexion(app, inicio, 85,
                    icono == Icono::Stop
                        ? "ODBC: Imposible conectar con la BASE DE DATOS de la Aplicación"
                        : "ODBC: No ha sido posible conectar con la BASE DE DATOS de la Aplicación");
    return false;
}

/// Finds the working folder: the start folder when it holds the data, else the one servidor.cfg names,
/// else the one the user chooses.
std::optional<QString> carpetaDeTrabajo(Contexto& app, const QString& inicio)
{
    if (servidor::tieneContenedor(inicio)) {
        const QString carpeta = servidor::conBarra(inicio);
        if (Status guardado = servidor::guardar(inicio, {"", carpeta, carpeta}); !guardado)
            app.dialogos.error(guardado.error().message, tituloConexion);
        return carpeta;
    }
    std::optional<servidor::Directorios> guardados = servidor::leer(inicio);
    if (!guardados) {
        app.registro.abrir(app, pantallas::servidor);
        guardados = servidor::leer(inicio);
        // A folder chosen just now that holds no data is asked about as the dialog's own failure, with the
        // stop icon; the question icon is for a folder saved at an earlier start that has lost its data.
        if (!guardados || !servidor::tieneContenedor(guardados->trabajo()))
            return preguntarCarpeta(app, inicio, Icono::Stop) ? servidor::leer(inicio)->trabajo()
                                                              : std::optional<QString>();
    }
    const QString trabajo = guardados->trabajo();
    if (!QFileInfo(trabajo).isDir()) {
        carpetaInalcanzable(app, inicio);
        return std::nullopt;
    }
    if (!servidor::tieneContenedor(trabajo)) {
        if (!preguntarCarpeta(app, inicio, Icono::Pregunta))
            return std::nullopt;
        return servidor::leer(inicio)->trabajo();
    }
    return trabajo;
}

/// A table that cannot be read: the repair is offered, and refusing it ends the program.
bool tablasLegibles(Contexto& app)
{
    try {
        app.db.count(personal);
        app.db.count(users);
        return true;
    } catch (const Failure&) {
    }
    const bool reparar = app.dialogos.preguntar(
        "Se ha producido un error en la apertura de tablas\nDebe atualizar la aplicación a una versión mas "
        "reciente\nSi desea puede proceder a la restauración de las tablas, pero\nse recomienda realizar una "
        "copia de seguridad de la carpeta DATOS\n\n¿Procede continuar con la restauración de las tablas",
        "Error en apertura de tablas", Icono::Pregunta, Respuesta::No);
    if (!reparar)
        return false;
    if (Status reparado = contenedor::rectablas(app); !reparado) {
        app.dialogos.error(reparado.error().message, "Error en apertura de tablas");
        return false;
    }
    if (Status vistas = recvistas(app); !vistas)
        app.dialogos.error(vistas.error().message, "Error en apertura de tablas");
    return true;
}

bool entrar(Contexto& app)
{
    if (!app.ajustes._password)
        return true;
    if (app.db.count(users) == 0) {
        // Nobody to let in: the login stays off until a first user is registered, rather than lock everyone
        // out.
        app.dialogos.aviso("No hay ningún USUARIO en el archivo.");
        return true;
    }
    if (!app.registro.abrir(app, pantallas::acceso))
        return false;
    const Usuario& u = app.usuario;
    if (u._user_pasw) {
        const int dias = acceso::diasDeClave(u, app.hoy());
        if (dias < 15 && app.dialogos.preguntar("Su contraseña caduca dentro de " + QString::number(dias) +
                                                    " días\n¿Desea cambiar su contraseña ahora?",
                                                "Contraseña próxima a caducar", Icono::Informacion))
            app.registro.abrir(app, pantallas::camlogin);
    }
    return true;
}

} // namespace

std::unique_ptr<os::LockFile> unicaInstancia()
{
    Result<std::unique_ptr<os::LockFile>> cerrojo =
        os::LockFile::open(os::privateTemporaryFolder("tavorix") + "/tavorix.lock");
    if (!cerrojo || !(*cerrojo)->tryLock(0, 1, os::LockFile::Kind::Exclusive))
        return nullptr;
    return std::move(*cerrojo);
}

int borratmp(const QString& carpeta)
{
    int borrados = 0;
    for (const QFileInfo& archivo :
         QDir(carpeta).entryInfoList({"*.tmp", "*.cdx", "*.idx"}, QDir::Files | QDir::NoDotAndDotDot))
        if (!archivo.fileName().isEmpty() && archivo.fileName()[0].isDigit() &&
            QFile::remove(archivo.filePath()))
            ++borrados;
    return borrados;
}

bool arrancar(Contexto& app, const QString& inicioDado, int anchoDePantalla)
{
    const QString inicio = servidor::conBarra(QFileInfo(inicioDado).absoluteFilePath());
    app.carpetas = {inicio, inicio};
    borratmp(app.carpetas.temporal());

    // A pending install makes the container first, so that everything after it finds the data.
    if (instalacion::instalacionPendiente(inicio) && !servidor::tieneContenedor(inicio)) {
        if (Status creado = contenedor::creatablas(app); !creado) {
            app.dialogos.error(creado.error().message, "Instalación de TAVORIX");
            return false;
        }
        app.db.close();
    }

    const std::optional<QString> trabajo = carpetaDeTrabajo(app, inicio);
    if (!trabajo)
        return false;
    app.carpetas = {inicio, servidor::conBarra(*trabajo)};
    const QString contenedor = app.carpetas.contenedor();
    if (!QFileInfo(contenedor).isWritable() || !QFileInfo(QFileInfo(contenedor).path()).isWritable())
        return carpetaInservible(app, inicio, app.carpetas.trabajo, "no se puede escribir en ella");
    // A restore that was stopped halfway is finished before anything opens the data.
    if (Status reanudada = copias::reanudarRestauracion(app); !reanudada) {
        app.dialogos.error(reanudada.error().message, "Restauración de la copia de seguridad");
        return false;
    }
    // Held while the program runs, so that a restore elsewhere knows this workstation has the data open.
    if (Status compartida = use::share(contenedor); !compartida)
        return carpetaInservible(app, inicio, app.carpetas.trabajo, compartida.error().message);
    if (Status abierta = app.db.open(contenedor); !abierta)
        return carpetaInservible(app, inicio, app.carpetas.trabajo, abierta.error().message);
    if (!tablasLegibles(app))
        return false;

    // A save of the settings cut short ends first, so that the file is there when it was saved.
    ajustes::asentar(app);
    if (!QFileInfo(app.carpetas.ruta(ajustes::archivoAjustes)).isFile()) {
        primeraVez::cfgfondo(app.ajustes, app.carpetas, anchoDePantalla, "Fondo_Tavorix06");
        app.registro.abrir(app, pantallas::selColegio);
        if (Status hechas = primeraVez::creafolders(app.carpetas); !hechas)
            app.dialogos.error(hechas.error().message);
    } else {
        ajustes::var_leer(app, false);
    }

    copias::concluirRestauracion(app);

    const QString version =
        QCoreApplication::applicationVersion().isEmpty() ? "2.00" : QCoreApplication::applicationVersion();
    if (instalacion::ejecutar(app, version) == instalacion::Resultado::Fallida && !app.db.isOpen())
        return false;
    if (!app.db.isOpen())
        if (Status abierta = app.db.open(contenedor); !abierta)
            return carpetaInservible(app, inicio, app.carpetas.trabajo, abierta.error().message);
    if (!entrar(app))
        return false;
    // The practice greets whoever comes in.
    if (const QString bienvenida = app.carpetas.ruta("BMPS/musica.WAV"); QFileInfo(bienvenida).isFile())
        app.dialogos.sonar(bienvenida);
    return true;
}

void alMostrarVentana(Contexto& app)
{
    const std::optional<Record> colegiado = app.db.first(personal);
    if ((!colegiado || QString((*colegiado)[personal.nombre]).trimmed().isEmpty()) &&
        app.puede(Derecho::Editar))
        app.registro.abrirNoModal(app, pantallas::fichaColegiado, Apertura{Accion::Editar});

    // The change rewrites every rate and the settings: it is offered to whoever may change the currencies.
    if (ofrecerEuro(app.ajustes, app.hoy()) && app.puede(Derecho::Editar) &&
        app.dialogos.mostrar(
            {"La moneda en vigor es el EURO\n\nDebe señalar como moneda base de trabajo el EURO\n"
             "en el formulario MONEDA <Menú Mantenimiento>\n\n¿Desea que TAVORIX realize el "
             "cambio automáticamente?",
             "ATENCION: Cambio de moneda", Icono::Aviso, Botones::SiNo}) == Respuesta::Si)
        cambiarAlEuro(app);
}

} // namespace tavorix
