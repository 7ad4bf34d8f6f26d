// The commission list over 99,999 commissions, against stepping the SELECT of the same columns in the same
// order and reading every column with SQLite's C API. Two lines:
//   lista_encargos           the list opened with its first screenful painted, ready for keys: it reads the
//                            keys of every row, to count, scroll and find, and only the rows it shows;
//   lista_encargos_ordenada  the same list opened, then sorted by the title with a header click and painted
//                            again: the key and the title of every row are read and sorted, and the rows
//                            of the first screenful read in the new order.

#include "banco.h"
#include "clases/lista.h"
#include "clases/pantallas/encargos.h"
#include "lista_comun.h"

#include <QApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace tavorix;

int main(int argc, char** argv)
{
    const bench::SinPantalla pantalla;
    QApplication aplicacion(argc, argv);
    QTemporaryDir carpeta;
    test::Silencio dialogos;
    Registro registro;
    registrarPantallas(registro);
    Contexto app(dialogos, registro);
    bench::prepararPractica(app, carpeta.path(), true);

    // The statement the list runs, as it builds it from the same columns.
    const Table& tabla = *app.db.schema().table(u"encargos");
    const auto columnas = *leerSeccionConsultas(QString(bench::columnasEncargos), u"ENCARGOS");
    const Sentencia sentencia = ordenada(sentenciaBase(tabla, columnas), tabla, &columnas[0]);
    sqlite3_stmt* paso = nullptr;
    if (sqlite3_prepare_v2(app.db.handle(), sentencia.sql().toUtf8().constData(), -1, &paso, nullptr) !=
        SQLITE_OK)
        return 1;
    // The lists and their floor in turns, so that the machine's other work weighs on all alike. Only opening,
    // sorting and painting count: each list is closed after its time is taken.
    const auto abrir = [&] {
        std::unique_ptr<Formulario> lista = registro.crear(app, pantallas::buscarEnc);
        lista->resize(1200, 700);
        bench::usar(lista->grab());
        return lista;
    };
    bench::Turnos abierta;
    bench::Turnos ordenada;
    for (int vez = 0; vez <= 11; ++vez) {
        std::unique_ptr<Formulario> lista;
        const double abrirla = bench::medir([&] { lista = abrir(); });
        lista.reset();
        const double ordenarla = bench::medir([&] {
            lista = abrir();
            auto& columnas = static_cast<FormLista&>(*lista);
            columnas.rejilla()->ordenar(1);
            bench::usar(lista->grab());
        });
        lista.reset();
        const double pasos = bench::medir([&] {
            const int n = sqlite3_column_count(paso);
            while (sqlite3_step(paso) == SQLITE_ROW)
                for (int c = 0; c < n; ++c)
                    bench::usar(sqlite3_column_text(paso, c));
            sqlite3_reset(paso);
        });
        if (vez > 0) {
            abierta.anotar(abrirla, pasos);
            ordenada.anotar(ordenarla, pasos);
        }
    }
    sqlite3_finalize(paso);
    bench::informar("lista_encargos", abierta);
    bench::informar("lista_encargos_ordenada", ordenada);
}
