// A search by title in the commission list over 99,999 commissions, as the user runs it, against stepping
// with SQLite's C API the query that the search runs, in the same run. Ours is timed from the first key
// typed in a title cell of the open list: the key opens the search box, the rest of the title is typed into
// it in small letters, Enter searches, and the list is painted standing on the one commission found, far
// down the list. The search asks the database for the keys of the rows whose title matches (the title
// alone is read, and matched by the search's own rule inside the query, which the floor runs as well),
// finds them among the list's rows and reads only the rows it then shows. The floor steps that query and
// reads each key it gives.

#include "banco.h"
#include "clases/filas_por_clave.h"
#include "clases/lista.h"
#include "clases/pantallas/encargos.h"
#include "lista_comun.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

using namespace tavorix;

namespace {

/// A key typed, as a keyboard sends it to the widget with the focus.
void teclear(QWidget* widget, const QString& texto)
{
    for (const QChar letra : texto) {
        QKeyEvent pulsada(QEvent::KeyPress, 0, Qt::NoModifier, letra);
        QKeyEvent soltada(QEvent::KeyRelease, 0, Qt::NoModifier, letra);
        QApplication::sendEvent(widget, &pulsada);
        QApplication::sendEvent(widget, &soltada);
    }
}

void pulsarIntro(QWidget* widget)
{
    QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(widget, &pulsada);
    QApplication::sendEvent(widget, &soltada);
}

} // namespace

int main(int argc, char** argv)
{
    const bench::SinPantalla pantalla;
    QApplication aplicacion(argc, argv);
    QTemporaryDir carpeta;
    test::Silencio dialogos; // "No se encontró" would end the benchmark: the title is there
    Registro registro;
    registrarPantallas(registro);
    Contexto app(dialogos, registro);
    bench::prepararPractica(app, carpeta.path(), true);

    const QString titulo = "vivienda unifamiliar aislada con garaje, parcela 77777";
    const QString hallado = "77777";

    // The query the search runs, as the list builds it from the same columns and the same criterion.
    const Table& tabla = *app.db.schema().table(u"encargos");
    const auto columnas = *leerSeccionConsultas(QString(bench::columnasEncargos), u"ENCARGOS");
    const Sentencia apertura = ordenada(sentenciaBase(tabla, columnas), tabla, &columnas[0]);
    const Sentencia consulta = coincidentes(apertura, *tabla.field(u"titulo"), {titulo});
    sqlite3_stmt* paso = nullptr;
    if (sqlite3_prepare_v2(app.db.handle(), consulta.sql().toUtf8().constData(), -1, &paso, nullptr) !=
            SQLITE_OK ||
        consulta.valores.size() != 3)
        return 1;
    const QByteArray buscado = consulta.valores[0].toText().toUtf8();
    sqlite3_bind_text(paso, 1, buscado.constData(), int(buscado.size()), SQLITE_STATIC);
    sqlite3_bind_int(paso, 2, 0);
    sqlite3_bind_int(paso, 3, 0);

    bench::Turnos turnos;
    for (int vez = 0; vez <= 11; ++vez) {
        // Opening the list is another benchmark's: only the search counts.
        std::unique_ptr<Formulario> formulario = registro.crear(app, pantallas::buscarEnc);
        auto& lista = static_cast<FormLista&>(*formulario);
        lista.resize(1200, 700);
        lista.show();
        QApplication::processEvents();
        Rejilla* rejilla = lista.rejilla();
        rejilla->setCurrentIndex(lista.modelo().index(0, 1));
        rejilla->setFocus();
        // The box waits for the user: the rest of the title is typed once it is open.
        QTimer::singleShot(0, [&] {
            QWidget* caja = QApplication::activeModalWidget();
            auto* texto = caja ? caja->findChild<QLineEdit*>("txtBusqueda") : nullptr;
            if (!texto)
                std::exit(1);
            teclear(texto, titulo.mid(1));
            pulsarIntro(texto);
        });
        const double nuestro = bench::medir([&] {
            teclear(rejilla, titulo.left(1));
            bench::usar(lista.grab());
        });
        if (lista.codigoActual() != hallado)
            return 1;
        formulario.reset();
        const double suelo = bench::medir([&] {
            while (sqlite3_step(paso) == SQLITE_ROW)
                bench::usar(sqlite3_column_int64(paso, 0));
            sqlite3_reset(paso);
        });
        if (vez > 0)
            turnos.anotar(nuestro, suelo);
    }
    sqlite3_finalize(paso);
    bench::informar("buscar_titulo", turnos);
}
