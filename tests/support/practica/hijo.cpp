/*
 * Runs chosen tests in a child process of this same test program, and supplies dialogs that agree
 * to whatever they are asked.
 */
#include "support/practica/hijo.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace tavorix::test {
namespace {

class SinProgreso : public Progreso {
public:
    void avanzar(int, const QString&) override {}
};

} // namespace

Respuesta SiATodo::mostrar(const Mensaje& mensaje)
{
    // The text is kept even though the answer never depends on it; only the buttons decide between
    // Si and Aceptar.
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
    // Added to a copy of the environment, so the child sees the variable and this process does
    // not.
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
    // Waits for the killed child to end before its QProcess is destroyed.
    hijo.waitForFinished(10000);
    return false;
}

} // namespace tavorix::test
