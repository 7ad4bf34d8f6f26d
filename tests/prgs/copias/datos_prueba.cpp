#include "datos_prueba.h"

#include "prgs/copias/archivos.h"
#include "support/prueba.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

namespace tavorix::test {
namespace {

class SinProgreso : public Progreso {
public:
    void avanzar(int, const QString&) override {}
};

} // namespace

void prepararArchivos(Entorno& app, const std::vector<FilaArchivos>& filas, const QStringList& imagenes)
{
    if (!copias::tieneTabla(app.db, "archivos"))
        app.db.executeScript("CREATE TABLE archivos (_id INTEGER PRIMARY KEY, tabla TEXT NOT NULL DEFAULT '', "
                             "titulo TEXT NOT NULL DEFAULT '', condicion TEXT NOT NULL DEFAULT '', "
                             "importar INTEGER NOT NULL DEFAULT 0, backup INTEGER NOT NULL DEFAULT 0, "
                             "compactar INTEGER NOT NULL DEFAULT 0, reindexar INTEGER NOT NULL DEFAULT 0)");
    if (!copias::tieneTabla(app.db, "imagenes"))
        app.db.executeScript(
            "CREATE TABLE imagenes (_id INTEGER PRIMARY KEY, archivo TEXT NOT NULL DEFAULT '')");
    const Status hecho = app.db.transaction([&] {
        app.db.execute("DELETE FROM archivos");
        app.db.execute("DELETE FROM imagenes");
        for (const FilaArchivos& fila : filas)
            app.db.execute("INSERT INTO archivos (tabla, titulo, condicion, importar, backup, compactar, "
                           "reindexar) VALUES (?, ?, ?, ?, ?, ?, ?)",
                           {fila.tabla, fila.titulo, fila.condicion, fila.importar, fila.backup, fila.compactar,
                            fila.reindexar});
        for (const QString& imagen : imagenes)
            app.db.execute("INSERT INTO imagenes (archivo) VALUES (?)", {imagen});
    });
    hecho.require();
}

QStringList volcado(Database& db)
{
    QStringList lineas;
    for (const Table* tabla : db.schema().tables) {
        for (const Record& fila : db.select("SELECT * FROM " + quoted(tabla->name()) + " ORDER BY _id")) {
            QStringList valores{tabla->name()};
            for (int i = 0; i < fila.columns().size(); ++i)
                valores << fila.value(i).toText();
            lineas << valores.join('|');
        }
    }
    return lineas;
}

Respuesta SiATodo::mostrar(const Mensaje& mensaje)
{
    mensajes << mensaje.texto;
    return mensaje.botones == Botones::SiNo ? Respuesta::Si : Respuesta::Aceptar;
}

std::unique_ptr<Progreso> SiATodo::progreso(const QString&)
{
    return std::make_unique<SinProgreso>();
}

bool hijoHasta(const QString& filtro, const QString& variable, const QString& valor, int plazoMs)
{
    QProcess hijo;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(variable, valor);
    hijo.setProcessEnvironment(entorno);
    hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    hijo.setStandardOutputFile(QProcess::nullDevice());
    hijo.start(QCoreApplication::applicationFilePath(),
               {"--gtest_also_run_disabled_tests", "--gtest_filter=" + filtro});
    if (!hijo.waitForStarted(10000))
        return false;
    if (hijo.waitForFinished(plazoMs))
        return hijo.exitCode() == 0;
    hijo.kill();
    hijo.waitForFinished(10000);
    return false;
}

} // namespace tavorix::test
