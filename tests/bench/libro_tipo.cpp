// The book of issued documents over a year of 20,000 invoices, as the user meets it: opened from nothing and
// painted on the practice's own member's proposals, then its type changed to the invoices and to both, each
// painted with its totals. Against stepping once, with SQLite's C API, the query that reads the year's rows:
// the year is read once, and a type is chosen among the rows held.

#include "banco.h"
#include "clases/contexto.h"
#include "clases/pantallas/facturas.h"
#include "clases/registro.h"
#include "forms/invoicing/fact_ver.h"
#include "inicio/pantallas.h"
#include "libro_comun.h"
#include "practica_vacia.h"

#include <QApplication>

using namespace tavorix;

int main(int argc, char** argv)
{
    const bench::SinPantalla pantalla;
    QApplication aplicacion(argc, argv);
    const QTemporaryDir carpeta;
    test::Silencio dialogos;
    Registro registro;
    registrarPantallas(registro);
    Contexto app(dialogos, registro);
    app.reloj.stopAt(Date(2024, 6, 3));
    bench::abrirPracticaVacia(app, carpeta.path());
    bench::llenarLibro(app.db);

    bench::PasosDelLibro pasos(app.db.handle());
    // Only opening, choosing and painting count: the book is closed after its time is taken.
    bench::Turnos turnos;
    for (int vez = 0; vez <= 15; ++vez) {
        std::unique_ptr<Formulario> pantalla;
        const double nuestro = bench::medir([&] {
            pantalla = registro.crear(app, pantallas::factVer);
            auto& libro = static_cast<FactVer&>(*pantalla);
            libro.resize(1000, 700);
            bench::usar(libro.grab());
            for (const int tipo : {1, 2}) {
                libro.tipo()->setCurrentIndex(tipo);
                bench::usar(libro.grab());
            }
        });
        pantalla.reset();
        const double suelo = bench::medir(pasos);
        if (vez > 0)
            turnos.anotar(nuestro, suelo);
    }
    bench::informar("libro_tipo", turnos);
}
