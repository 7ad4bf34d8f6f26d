// Resident memory with the commission list open over 99,999 commissions, against an empty Qt program that
// shows only a main window. Each is measured in a process of its own, started by this one.

#include "banco.h"
#include "clases/pantallas/encargos.h"
#include "lista_comun.h"
#include "memoria.h"

#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>

using namespace tavorix;

namespace {

int medirEnEsteProceso(int argc, char** argv, const QString& modo, const QString& carpeta)
{
    QApplication aplicacion(argc, argv);
    QMainWindow ventana;
    ventana.resize(1200, 700);
    ventana.show();
    std::unique_ptr<Formulario> lista;
    test::Silencio dialogos;
    Registro registro;
    Contexto app(dialogos, registro);
    if (modo == "--lista") {
        registrarPantallas(registro);
        bench::prepararPractica(app, carpeta, false);
        lista = registro.crear(app, pantallas::buscarEnc);
        lista->resize(1200, 700);
        lista->show();
    }
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    std::printf("%.0f\n", bench::residente());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bench::SinPantalla pantalla;
    if (argc == 3)
        return medirEnEsteProceso(1, argv, QString(argv[1]), QString(argv[2]));

    QTemporaryDir carpeta;
    {
        QCoreApplication nucleo(argc, argv);
        test::Silencio dialogos;
        Registro registro;
        Contexto app(dialogos, registro);
        bench::prepararPractica(app, carpeta.path(), true);
        app.db.close();
        const QString programa = QCoreApplication::applicationFilePath();
        const double lista = bench::medirEnOtroProceso(programa, {"--lista", carpeta.path()});
        const double vacio = bench::medirEnOtroProceso(programa, {"--vacio", carpeta.path()});
        bench::informar("lista_memoria", lista, vacio);
    }
}
