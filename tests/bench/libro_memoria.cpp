// Resident memory of the program with the book of issued documents open in its main window over a year of
// 20,000 invoices, against the program showing its main window alone over the same practice. Each is measured
// in a process of its own, started by this one; what the book holds is the first figure less the second.

#include "banco.h"
#include "clases/contexto.h"
#include "clases/pantallas/facturas.h"
#include "clases/registro.h"
#include "inicio/pantallas.h"
#include "inicio/ventana_principal.h"
#include "libro_comun.h"
#include "memoria.h"
#include "practica_vacia.h"

#include <QApplication>

using namespace tavorix;

namespace {

int medirEnEsteProceso(int argc, char** argv, const QString& modo, const QString& carpeta)
{
    QApplication aplicacion(argc, argv);
    test::Silencio dialogos;
    Registro registro;
    registrarPantallas(registro);
    Contexto app(dialogos, registro);
    app.reloj.stopAt(Date(2024, 6, 3));
    app.carpetas = {carpeta, carpeta};
    app.db.open(app.carpetas.contenedor(), Database::Mode::Existing).require();
    VentanaPrincipal ventana(app);
    ventana.resize(1200, 700);
    ventana.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    if (modo == "--libro")
        registro.mostrar(app, registro.crear(app, pantallas::factVer));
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
    QCoreApplication nucleo(argc, argv);
    {
        test::Silencio dialogos;
        Entorno app(dialogos);
        bench::abrirPracticaVacia(app, carpeta.path());
        bench::llenarLibro(app.db);
    }
    const QString programa = QCoreApplication::applicationFilePath();
    const double libro = bench::medirEnOtroProceso(programa, {"--libro", carpeta.path()});
    const double vacio = bench::medirEnOtroProceso(programa, {"--ventana", carpeta.path()});
    bench::informar("libro_memoria", libro, vacio);
}
