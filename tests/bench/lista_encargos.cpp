// The commission list opened and painted over 99,999 commissions, against stepping the same SELECT and
// reading every column with SQLite's C API.

#include "banco.h"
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
    if (sqlite3_prepare_v2(app.db.handle(), sentencia.sql.toUtf8().constData(), -1, &paso, nullptr) !=
        SQLITE_OK)
        return 1;
    // The list and its floor in turns, so that the machine's other work weighs on both. Only opening and
    // painting count: each list is closed after its time is taken.
    bench::Turnos turnos;
    for (int vez = 0; vez <= 11; ++vez) {
        auto inicio = std::chrono::steady_clock::now();
        std::unique_ptr<Formulario> lista = registro.crear(app, pantallas::buscarEnc);
        lista->resize(1200, 700);
        bench::usar(lista->grab());
        const std::chrono::duration<double, std::nano> gastado = std::chrono::steady_clock::now() - inicio;
        lista.reset();
        inicio = std::chrono::steady_clock::now();
        const int n = sqlite3_column_count(paso);
        while (sqlite3_step(paso) == SQLITE_ROW)
            for (int c = 0; c < n; ++c)
                bench::usar(sqlite3_column_text(paso, c));
        sqlite3_reset(paso);
        const std::chrono::duration<double, std::nano> pasos = std::chrono::steady_clock::now() - inicio;
        if (vez > 0)
            turnos.anotar(gastado.count(), pasos.count());
    }
    sqlite3_finalize(paso);
    bench::informar("lista_encargos", turnos);
}
