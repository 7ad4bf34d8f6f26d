// The book of a year of 20,000 invoices opened with its totals, one row for each member of the commission,
// against stepping the same rows of the same query with SQLite's C API.

#include "banco.h"
#include "libro_comun.h"
#include "practica_vacia.h"
#include "prgs/facturas/libros.h"

using namespace tavorix;

int main()
{
    bench::PracticaVacia practica;
    Entorno& app = practica.app;
    bench::llenarLibro(app.db);

    const std::vector<Divisa> monedas = leerMonedas(app.db);
    bench::PasosDelLibro pasos(app.db.handle());
    TotalesLibro totales;
    const bench::Turnos turnos = bench::medirEnTurnos(
        [&](int) {
            const std::vector<FilaLibro> filas = filasLibro(app.db, 2024);
            totales = totalesLibro(filas, monedas, Decimal(1));
            bench::usar(totales);
        },
        [&](int) { pasos(); }, 2, 21);
    bench::informar("libro_facturas", turnos);
}
