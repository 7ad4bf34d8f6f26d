/*
 * Exercises CursorRemoto, which runs a SELECT on an origin and holds the resulting rows, first on
 * the local container and then on a real PostgreSQL server through ODBC. The connection is shared
 * between cursors and outlives them, so the fixture drops it before and after a test, and tests
 * compare the counter aperturas() with an earlier reading to tell whether a new one was opened.
 * The server test starts a Servidor of its own and is skipped, with the reason, where that cannot
 * run.
 */
#include "prgs/database/remotas.h"

#include "prgs/database/tablas/encargos.h"
#include "support/practica/practica.h"

#include <QDir>
#include <QProcess>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavorix::test {
namespace {

class Remotas : public ConPractica {
protected:
    Remotas()
    {
        // A connection left open by an earlier test could still lead to that test's folder.
        CursorRemoto::desconectar();
        cargarMuestra(app);
    }

public:
    // This body runs before the base class is destroyed, so the connection is closed while the
    // folder of the practice still exists.
    ~Remotas() override { CursorRemoto::desconectar(); }

protected:
};

TEST_F(Remotas, TheLocalEngineReadsTheContainerOverOneSharedConnection)
{
    // The counter runs on for the whole process, so the test can rely on the difference alone.
    const int antes = CursorRemoto::aperturas();
    const OrigenRemoto origen = origenLocal(app.carpetas);
    EXPECT_EQ(origen.basedatos, carpeta.path() + "/DATOS/tavorix.dbc");

    // After the origin come the tables, the alias, the key field and the statement. With one table
    // and its key given, the three selected columns can be written back, and each is paired with
    // its full name in the table.
    CursorRemoto lista(app, origen, "encargos", "encargos", "codigo",
                       "SELECT codigo, titulo, pem FROM encargos");
    ASSERT_TRUE(lista.exito());
    ASSERT_EQ(lista.filas().size(), 2u);
    EXPECT_EQ(lista.filas()[1][encargos.titulo], "Reforma de cubierta en Béjar");
    EXPECT_EQ(lista.esquema(), "codigo C(5), titulo C(125), pem N(14,2)");
    EXPECT_EQ(lista.actualizables(), "codigo, titulo, pem");
    EXPECT_EQ(lista.nombresActualizacion(), "codigo encargos.codigo, titulo encargos.titulo, pem encargos.pem");

    CursorRemoto otra(app, origen, "encargos,enc_apas", "", "",
                      "SELECT encargos.codigo, col_nombre FROM encargos JOIN enc_apas USING (codigo)");
    ASSERT_TRUE(otra.exito());
    // An empty alias becomes Cursor1; with two tables and no key, the list of updatable columns is
    // empty.
    EXPECT_EQ(otra.alias(), "Cursor1");
    EXPECT_EQ(otra.filas().size(), 3u);
    EXPECT_EQ(otra.actualizables(), "");
    // Two cursors but one opening: the second must reuse the connection that the first one made.
    EXPECT_EQ(CursorRemoto::aperturas(), antes + 1);
}

TEST_F(Remotas, SaysWhyItCannotConnectOrRead)
{
    // The expected text ends at "Mensaje: ", since the engine's own wording follows there.
    guion.espera("Se ha producido un error:\n  Error:          0\n  Línea:          0\n  Mensaje: ");
    CursorRemoto mala(app, origenLocal(app.carpetas), "nada", "nada", "", "SELECT * FROM nada");
    EXPECT_FALSE(mala.exito());
    EXPECT_THAT(guion.mensajes.back().texto,
                Contiene("  Linea de comando: SELECT * FROM nada\n  Tabla actual: nada"));
    EXPECT_EQ(guion.mensajes.back().titulo, "Error de Conexion");

    OrigenRemoto origen = origenLocal(app.carpetas);
    origen.motorbase = "ORACLE";
    guion.espera("Imposible realizar la conexión");
    // SELECT 1 needs no table, so the failure comes from the name of the engine and not from the
    // statement.
    EXPECT_FALSE(CursorRemoto(app, origen, "encargos", "", "", "SELECT 1").exito());
    EXPECT_EQ(guion.mensajes.back().titulo, "Motor de base datos desconocido");

    origen.motorbase = "FIREBIRD";
    EXPECT_FALSE(CursorRemoto(app, origen, "encargos", "", "", "SELECT 1").exito());
}

/// A PostgreSQL of the test's own, on a free port of the loopback, in a folder that goes with it.
class Servidor {
public:
    // Looks for the programs, then for the driver, then starts the server. The first step that
    // fails leaves its reason in motivo and returns, so a caller must find motivo empty before
    // using puerto or sql().
    Servidor()
    {
        // entryList sorts by name, so last() takes 16 where 14 and 16 are installed.
        const QStringList versiones = QDir("/usr/lib/postgresql").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        bin_ = versiones.isEmpty() ? QString() : "/usr/lib/postgresql/" + versiones.last() + "/bin/";
        if (bin_.isEmpty() || !QFile::exists(bin_ + "initdb")) {
            motivo = "no hay PostgreSQL: instale los paquetes postgresql y odbc-postgresql";
            return;
        }
        // Either sign is enough to go on: the driver at its packaged path, or a file that
        // registers ODBC drivers.
        if (!QFile::exists("/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so") &&
            !QFile::exists("/etc/odbcinst.ini")) {
            motivo = "no hay controlador ODBC de PostgreSQL: instale el paquete odbc-postgresql";
            return;
        }
        puerto = puertoLibre();
        datos_ = carpeta_.path() + "/datos";
        // The server refuses to run as root: then it runs as the user that its package made.
        if (geteuid() == 0)
            usuario_ = "postgres";
        // The temporary folder belongs to root in this case, so it is handed over before initdb
        // creates datos_ inside it. The false keeps chown itself running as root.
        if (!usuario_.isEmpty())
            ejecutar("chown", {usuario_, carpeta_.path()}, false);
        // The || lets pg_ctl run only after a successful initdb. Trust authentication lets the
        // test log in as tavorix without a password, -w waits until the server is ready, and -k
        // puts its socket in the temporary folder. Skipping the syncs costs nothing here, as the
        // data need not outlast the test.
        if (!ejecutar(bin_ + "initdb",
                      {"-D", datos_, "-U", "tavorix", "-A", "trust", "-E", "UTF8", "--no-sync"}) ||
            !ejecutar(bin_ + "pg_ctl", {"-D", datos_, "-w", "-l", carpeta_.path() + "/registro", "-o",
                                        QString("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off")
                                            .arg(puerto)
                                            .arg(carpeta_.path()),
                                        "start"})) {
            motivo = "no se ha podido arrancar PostgreSQL: " + salida_;
            return;
        }
        arrancado_ = true;
    }

    // Stops the server before carpeta_, a member, is destroyed and removes the data under it. An
    // immediate stop skips the orderly shutdown, which data about to be deleted does not need.
    ~Servidor()
    {
        if (arrancado_)
            ejecutar(bin_ + "pg_ctl", {"-D", datos_, "-m", "immediate", "stop"});
    }

    // Statements sent together run as one transaction, so a failing INSERT also takes back the
    // CREATE TABLE before it.
    bool sql(const QString& orden)
    {
        return ejecutar(bin_ + "psql", {"-h", "127.0.0.1", "-p", QString::number(puerto), "-U", "tavorix", "-d",
                                        "postgres", "-v", "ON_ERROR_STOP=1", "-c", orden});
    }

    QString motivo; ///< why it is not running
    int puerto = 0;

private:
public:
    // Gives the test a port on which nothing is listening, without starting a server.
    static int puertoLibreParaPrueba() { return puertoLibre(); }

private:
    // Lets the system choose: the socket is bound to port 0 of the loopback, getsockname reads
    // back the number it was given, and closing the socket releases it for the server.
    static int puertoLibre()
    {
        const int enchufe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in direccion{};
        direccion.sin_family = AF_INET;
        direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t largo = sizeof direccion;
        (void)bind(enchufe, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion);
        getsockname(enchufe, reinterpret_cast<sockaddr*>(&direccion), &largo);
        close(enchufe);
        return ntohs(direccion.sin_port);
    }

    // Runs a program to its end and is true only if it finished normally with code 0. With
    // usuario_ set, the command becomes runuser -u postgres -- program arguments; the -- keeps
    // runuser from taking options such as -D for its own.
    bool ejecutar(const QString& programa, QStringList argumentos, bool comoServidor = true)
    {
        QProcess proceso;
        if (comoServidor && !usuario_.isEmpty()) {
            argumentos.prepend(programa);
            argumentos = QStringList{"-u", usuario_, "--"} + argumentos;
            proceso.start("runuser", argumentos);
        } else {
            proceso.start(programa, argumentos);
        }
        // A program still running after 60 seconds counts as failed, and the QProcess destructor
        // then kills it.
        const bool terminado = proceso.waitForFinished(60'000);
        salida_ = proceso.readAllStandardError() + proceso.readAllStandardOutput();
        // terminado is tested first, since a program that did not start or did not end has no
        // meaningful exit code.
        return terminado && proceso.exitStatus() == QProcess::NormalExit && proceso.exitCode() == 0;
    }

    QTemporaryDir carpeta_;
    QString bin_;
    QString datos_;
    QString usuario_;
    QString salida_;
    bool arrancado_ = false;
};

TEST_F(Remotas, TheServerEngineGoesThroughOdbc)
{
    Servidor servidor;
    // GTEST_SKIP returns from the test body, so nothing below runs without a server.
    if (!servidor.motivo.isEmpty())
        GTEST_SKIP() << servidor.motivo.toStdString();
    ASSERT_TRUE(servidor.sql(
        "CREATE TABLE clientes (codigo char(5), p_nombre varchar(45), pem numeric(14,2), alta date, socio boolean);"
        "INSERT INTO clientes VALUES ('00001', 'Ana Álvarez Muñoz', 1234567.89, '2024-03-15', true),"
        "                            ('002', 'Peñalba, S.L.', 0.1, NULL, false);"));

    // The engine is named SQLSERVER, but the driver is PostgreSQL's, and that decides what server
    // is reached. Designated initializers must keep the order in which the struct declares its
    // fields.
    OrigenRemoto origen{.motorbase = "SQLSERVER",
                        .accesodatos = "ADO",
                        .basedatos = "postgres",
                        .server = "127.0.0.1",
                        .puerto = servidor.puerto,
                        .driver = "PostgreSQL Unicode",
                        .userid = "tavorix"};
    CursorRemoto lista(app, origen, "clientes", "clientes", "codigo",
                       "SELECT codigo, p_nombre, pem, alta, socio FROM clientes ORDER BY codigo");
    ASSERT_TRUE(lista.exito());
    ASSERT_EQ(lista.filas().size(), 2u);
    const Record& ana = lista.filas()[0];
    EXPECT_EQ(ana.value(u"p_nombre").toText(), "Ana Álvarez Muñoz");
    EXPECT_EQ(ana.value(u"pem").toNumber(), 1234567.89_d);
    EXPECT_EQ(ana.value(u"alta").toDate(), Date(2024, 3, 15));
    // PostgreSQL pads char(5) with blanks, so '002' is stored with two after it; the cursor must
    // give it without them.
    EXPECT_EQ(lista.filas()[1].value(u"codigo").toText(), "002");
    EXPECT_EQ(lista.columnas(), QStringList({"codigo", "p_nombre", "pem", "alta", "socio"}));
    EXPECT_THAT(lista.nombresActualizacion(), Contiene("p_nombre clientes.p_nombre"));

    const int aperturas = CursorRemoto::aperturas();
    EXPECT_TRUE(CursorRemoto(app, origen, "clientes", "", "", "SELECT count(*) FROM clientes").exito());
    EXPECT_EQ(CursorRemoto::aperturas(), aperturas);

    // The open connection goes first and the port changes to one where nothing listens, so the
    // next cursor has to connect anew and fail.
    CursorRemoto::desconectar();
    origen.puerto = Servidor::puertoLibreParaPrueba();
    guion.espera("");
    EXPECT_FALSE(CursorRemoto(app, origen, "clientes", "", "", "SELECT 1").exito());
    EXPECT_EQ(guion.mensajes.back().titulo, "SQLSERVER: Error de conexión");
}

} // namespace
} // namespace tavorix::test
