#include "prgs/actualizacion/actualizar_version.h"

#include "platform/os/paths.h"
#include "platform/xbase/table.h"
#include "prgs/actualizacion/paquete.h"
#include "prgs/copias/reconstruir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

namespace tavorix::actualizacion {
namespace {

const QString titulo = "Actualización de TAVORIX";

struct Guion {
    QString sql;
    QString comentario;
    int registro = 0; ///< the row's record number, counted from 1
};

/// The rows that run, and how many rows the table holds: a row's share of the progress is its record number
/// over that count, whether the rows before it ran or not.
struct Pendientes {
    std::vector<Guion> guiones;
    int filas = 0;
};

Result<Pendientes> pendientes(const QString& ruta, const QString& instaladas)
{
    Result<xbase::Table> tabla = xbase::Table::open(ruta);
    if (!tabla)
        return tabla.error();
    const int version = tabla->columnIndex(u"version");
    const int critica = tabla->columnIndex(u"critica");
    const int prg = tabla->columnIndex(u"prg");
    const int comentario = tabla->columnIndex(u"comentario");
    if (version < 0 || critica < 0 || prg < 0 || comentario < 0)
        return Error{"La tabla de actualización no tiene los campos version, critica, prg y comentario"};
    Pendientes pendientes;
    for (qint64 numero = 0; numero < tabla->rowCount(); ++numero) {
        Result<xbase::Row> fila = tabla->row(numero);
        if (!fila)
            return fila.error();
        const Values& valores = fila->values;
        if (fila->deleted)
            continue;
        ++pendientes.filas;
        if (instalada(instaladas, valores[std::size_t(version)].toText().trimmed()) &&
            !valores[std::size_t(critica)].toLogical())
            continue;
        pendientes.guiones.push_back({valores[std::size_t(prg)].toText(),
                                      valores[std::size_t(comentario)].toText().trimmed(), int(numero + 1)});
    }
    return pendientes;
}

// The signature and then the table go last: a package that is still being erased when the program is stopped
// keeps its table, and the next start knows it for one already applied and finishes erasing it.
void borrarPaquete(const QString& carpeta)
{
    QDir dir(carpeta);
    const auto orden = [](const QString& nombre) {
        const QString tipo = QFileInfo(nombre).suffix().toLower();
        return tipo == "dbf" ? 2 : tipo == "sig" ? 1 : 0;
    };
    for (int paso = 0; paso <= 2; ++paso)
        for (const QString& nombre : dir.entryList(QDir::Files)) {
            if (QFileInfo(nombre).completeBaseName().compare("actualizacion", Qt::CaseInsensitive) == 0 &&
                orden(nombre) == paso)
                dir.remove(nombre);
        }
}

// Which package the database has last applied is kept in its header's user version, which is written in the
// transaction of the scripts: the package is known by its signature.
std::optional<int> marcaDelPaquete(const QString& carpeta)
{
    const Result<QByteArray> firma = os::readFile(os::resolve(carpeta, paquete::firma));
    if (!firma)
        return std::nullopt;
    const QByteArray huella = QCryptographicHash::hash(firma->trimmed(), QCryptographicHash::Sha256);
    return int(qFromBigEndian<quint32>(huella.constData()) & 0x7fffffff) | 1;
}

int marcaAplicada(Database& db)
{
    return db.scalar("PRAGMA user_version").toNumber().toInt();
}

// Once the update is done the record goes too, so that the same package copied again later runs its critical
// rows again, as every package does.
void olvidar(Database& db, const QString& carpeta)
{
    // The package goes before its record: a record that stays only keeps that package from running a second
    // time.
    borrarPaquete(carpeta);
    if (db.isOpen())
        (void)db.transaction([&] { db.executeScript("PRAGMA user_version = 0"); });
}

} // namespace

bool instalada(const QString& instaladas, const QString& version)
{
    const QString buscada = version.trimmed();
    if (buscada.isEmpty())
        return false;
    const QStringList partes = instaladas.split('|', Qt::SkipEmptyParts);
    return std::ranges::any_of(partes, [&](const QString& parte) { return parte.trimmed() == buscada; });
}

QString conVersion(const QString& instaladas, const QString& version)
{
    if (instalada(instaladas, version))
        return instaladas;
    const QString base = instaladas.endsWith('|') ? instaladas : instaladas + '|';
    return base + version.trimmed() + '|';
}

Paquete aplicar(Entorno& app, const QString& carpeta, const QString& version, QString& setup_act_instaladas,
                const QByteArray& clavePublica)
{
    Dialogos& dialogos = app.dialogos;
    const QString tabla = os::resolve(carpeta, "actualizacion.dbf");
    if (!QFileInfo(tabla).isFile()) {
        dialogos.error(
            "Error:\nAchivos de actualización no encontrado\nCompruebe si ha copiado correctamente los "
            "archivos de actualización",
            titulo);
        return Paquete::NoEncontrado;
    }
    if (const Status firmada = paquete::comprobar(carpeta, clavePublica); !firmada) {
        dialogos.error("Error:\n" + firmada.error().message + "\nNo se ha aplicado ninguna actualización",
                       titulo);
        return Paquete::Rechazado;
    }
    Result<Pendientes> guiones = pendientes(tabla, setup_act_instaladas);
    const std::optional<int> marca = marcaDelPaquete(carpeta);
    if (!guiones || !marca) {
        dialogos.error("Error:\n" + (guiones ? QString("No se puede leer la firma") : guiones.error().message) +
                           "\nNo se ha aplicado ninguna actualización",
                       titulo);
        return Paquete::Rechazado;
    }
    dialogos.informar("Se va ha proceder la actualización de TAVORIX\na la versión " + version, titulo);

    if (marcaAplicada(app.db) != *marca) {
        const std::unique_ptr<Progreso> progreso = dialogos.progreso("Actualizando la aplicación TAVORIX...");
        const Status aplicada = app.db.transaction([&] {
            QString anterior;
            for (const Guion& guion : guiones->guiones) {
                progreso->paso(std::min(guion.registro, guiones->filas), guiones->filas, anterior);
                app.db.executeScript(guion.sql);
                anterior = guion.comentario;
            }
            app.db.executeScript(QString("PRAGMA user_version = %1").arg(*marca));
        });
        if (!aplicada) {
            dialogos.error("Error:\nLa actualización no se ha podido aplicar: " + aplicada.error().message +
                               "\nNo se ha aplicado ninguna actualización",
                           titulo);
            return Paquete::Rechazado;
        }
    }
    setup_act_instaladas = conVersion(setup_act_instaladas, version);
    if (const Status reconstruida = copias::reconstruir(app); !reconstruida)
        dialogos.error("Error:\n" + reconstruida.error().message, titulo);
    return Paquete::Aplicado;
}

void terminar(Entorno& app, const QString& carpeta, const QString& version)
{
    olvidar(app.db, carpeta);
    app.dialogos.informar("Se ha efectuado la actualización de TAVORIX\nLa versión actual es: " + version,
                          titulo);
}

void barrerAplicado(Entorno& app, const QString& carpeta)
{
    if (!app.db.isOpen())
        return;
    if (!QFileInfo(os::resolve(carpeta, "actualizacion.dbf")).isFile()) {
        // The package was erased, and the stop came before its record went.
        if (marcaAplicada(app.db) != 0)
            olvidar(app.db, carpeta);
        return;
    }
    // Without its signature it is the rest of a package whose erasing was stopped: no package is applied
    // unsigned.
    const std::optional<int> marca = marcaDelPaquete(carpeta);
    if (!marca || *marca == marcaAplicada(app.db))
        olvidar(app.db, carpeta);
}

} // namespace tavorix::actualizacion
