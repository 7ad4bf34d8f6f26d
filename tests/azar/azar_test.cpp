// The program driven at random from its main window over the sample practice, a run for each seed of a fixed
// list, each in a process of its own: none may crash, hang, show an internal error or, under the sanitizers,
// report anything, leaks included. TAVORIX_AZAR_SEMILLAS ("40" for seeds 1 to 40, "101-300", or "3,17,42")
// and TAVORIX_AZAR_PASOS (steps a seed) make a longer hunt by hand; TAVORIX_AZAR_PLAZO gives the seconds a
// seed may take.

#include "mono.h"

#include "clases/registro.h"
#include "inicio/aplicacion.h"
#include "inicio/pantallas.h"
#include "inicio/ventana_principal.h"
#include "support/practica/practica.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <deque>

namespace tavorix::test {
namespace {

const std::vector<unsigned> semillasFijas{1, 7};
constexpr int pasosPorOmision = 3000;

std::vector<unsigned> semillas()
{
    const QString dadas = qEnvironmentVariable("TAVORIX_AZAR_SEMILLAS").trimmed();
    if (dadas.isEmpty())
        return semillasFijas;
    std::vector<unsigned> lista;
    if (dadas.contains(',')) {
        for (const QString& una : dadas.split(',', Qt::SkipEmptyParts))
            lista.push_back(una.trimmed().toUInt());
    } else if (dadas.contains('-')) {
        for (unsigned s = dadas.section('-', 0, 0).toUInt(); s <= dadas.section('-', 1, 1).toUInt(); ++s)
            lista.push_back(s);
    } else {
        for (unsigned s = 1; s <= dadas.toUInt(); ++s)
            lista.push_back(s);
    }
    return lista;
}

int pasos()
{
    const int dados = qEnvironmentVariableIntValue("TAVORIX_AZAR_PASOS");
    return dados > 0 ? dados : pasosPorOmision;
}

// One seed's run, in the child process the test below starts.
TEST(Azar, DISABLED_UnaSemilla)
{
    std::mt19937 azar(qEnvironmentVariableIntValue("TAVORIX_AZAR_SEMILLA"));
    const QTemporaryDir carpeta;
    AlAzar dialogos(azar, carpeta.path());
    Registro registro;
    int hechos = 0;
    {
        Contexto app(dialogos, registro);
        instalar(app, carpeta.path());
        cargarReferencia(app);
        cargarMuestra(app);
        cargarFacturas(app);
        cargarDocumentos(app);
        registrarPantallas(registro);
        app.usuario = {.id = "ADMIN",
                       .identificado = true,
                       .supervisor = true,
                       ._user_add = true,
                       ._user_edit = true,
                       ._user_del = true,
                       ._user_print = true};
        app.encargo = {"00001", "Edificio de 12 viviendas"};
        auto& aplicacion = static_cast<Aplicacion&>(*qApp);
        aplicacion.setEntorno(&app);
        {
            VentanaPrincipal ventana(app);
            ventana.resize(1200, 760);
            ventana.show();
            QApplication::setActiveWindow(&ventana);
            QApplication::processEvents();
            Mono mono(ventana, azar, pasos(), carpeta.path());
            dialogos.anotar = [&mono](const QString& texto) {
                std::fprintf(stdout, "step %d: %s\n", mono.hechos(), qPrintable(texto));
                std::fflush(stdout);
            };
            mono.correr([&] { return !dialogos.erroresInternos.empty(); });
            hechos = mono.hechos();
            dialogos.anotar = [](const QString&) {};
        }
        // What the closed windows left to the event loop, as the program's loop runs it before it ends.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aplicacion.setEntorno(nullptr);
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialogos.erroresInternos.empty())
        << "at step " << hechos << ": " << dialogos.erroresInternos.join("\n").toStdString();
}

/// What a run wrote, for the report of one that failed, without the notes of the screenless platform on what
/// it cannot do: from the sanitizers' first report on where there is one, else its end.
QString cola(const QByteArray& salida, int lineas)
{
    QStringList todas;
    for (const QString& linea : QString::fromUtf8(salida).split('\n'))
        if (!linea.isEmpty() && !linea.startsWith("This plugin does not support"))
            todas << linea;
    for (qsizetype i = 0; i < todas.size(); ++i)
        if (todas[i].contains("ERROR: ") || todas[i].contains("runtime error:"))
            return todas.mid(i, lineas).join('\n');
    return todas.mid(std::max<qsizetype>(0, todas.size() - lineas)).join('\n');
}

TEST(Azar, NoSeedCrashesHangsOrShowsAnInternalError)
{
    const int n = pasos();
    // A seed under the sanitizers takes some 40 ms a step; the time given leaves room for a busy machine.
    const int plazo = qEnvironmentVariableIsSet("TAVORIX_AZAR_PLAZO")
                          ? qEnvironmentVariableIntValue("TAVORIX_AZAR_PLAZO")
                          : 60 + n / 5;
    const QTemporaryDir casa;
    // No program of the desktop is started, and nothing reaches the network.
    QDir(casa.path()).mkpath("sinprogramas");
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("PATH", casa.filePath("sinprogramas"));
    entorno.insert("HOME", casa.path());
    for (const char* proxy :
         {"ALL_PROXY", "all_proxy", "http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"})
        entorno.insert(proxy, "socks5://127.0.0.1:9");
    entorno.insert("TAVORIX_AZAR_PASOS", QString::number(n));
    for (const unsigned semilla : semillas()) {
        entorno.insert("TAVORIX_AZAR_SEMILLA", QString::number(semilla));
        QProcess hijo;
        hijo.setProcessEnvironment(entorno);
        hijo.setWorkingDirectory(casa.path());
        QElapsedTimer reloj;
        reloj.start();
        hijo.start(QCoreApplication::applicationFilePath(),
                   {"--gtest_also_run_disabled_tests", "--gtest_filter=Azar.DISABLED_UnaSemilla"});
        ASSERT_TRUE(hijo.waitForStarted(30'000));
        const bool acabo = hijo.waitForFinished(plazo * 1000);
        if (!acabo) {
            hijo.kill();
            hijo.waitForFinished(30'000);
        }
        const QByteArray salida = hijo.readAllStandardOutput();
        const QByteArray errores = hijo.readAllStandardError();
        const bool informe = errores.contains("Sanitizer") || errores.contains("runtime error:");
        const QString motivo = !acabo ? QString("did not end within %1 s").arg(plazo)
                               : hijo.exitStatus() == QProcess::CrashExit ? QString("crashed")
                               : hijo.exitCode() != 0 ? QString("ended with status %1").arg(hijo.exitCode())
                               : informe              ? QString("the sanitizers reported")
                                                      : QString();
        std::printf("seed %u: %d steps, %.1f s%s\n", semilla, n, double(reloj.elapsed()) / 1000,
                    motivo.isEmpty() ? "" : qPrintable(", " + motivo));
        std::fflush(stdout);
        QStringList acciones;
        for (const QString& linea : QString::fromUtf8(salida).split('\n'))
            if (linea.startsWith("step ") || linea.contains("Failure") || linea.contains("internal") ||
                linea.startsWith("The dialogs"))
                acciones << linea;
        if (!motivo.isEmpty())
            ADD_FAILURE() << "Seed " << semilla << ", " << n << " steps: " << motivo.toStdString()
                          << "\nRun it again with TAVORIX_AZAR_SEMILLAS=" << semilla << ",\nIts last actions:\n"
                          << acciones.mid(std::max<qsizetype>(0, acciones.size() - 30)).join('\n').toStdString()
                          << "\nThe end of its output:\n"
                          << cola(salida, 15).toStdString() << "\nThe end of its error output:\n"
                          << cola(errores, 80).toStdString();
    }
}

} // namespace
} // namespace tavorix::test
