/*
 * Runs the upkeep jobs on the tables that `archivos` lists: packing, reindexing and regenerating
 * the indexes of chosen tables. compactar and reindexar differ only in their texts, the rows they
 * pick and the work they do, and leave the question, the loop and the error handling to recorrer.
 * generarIndices goes through the given titles in a loop of its own. These three jobs ask for the
 * Usuarios right first and return a count, which may be 0, or nothing when they were refused or
 * failed.
 */
#include "prgs/copias/mantenimiento.h"

#include "prgs/copias/archivos.h"
#include "prgs/database/contenedor.h"

namespace tavorix::mantenimiento {
namespace {

using namespace std::chrono_literals;

struct Herramienta {
    QString pregunta;
    QString titulo;
    QString progreso;
    QString final;
    // A plain function pointer, so only a lambda without captures can be given.
    bool (*elegida)(const copias::Archivo&);
};

// A name read from `archivos`, found in the schema, or nothing.
const Table* tablaDe(Entorno& app, const QString& nombre)
{
    return nombre.isEmpty() ? nullptr : app.db.schema().table(nombre);
}

// Calls trabajo for each chosen table and alFinal once after them, also when no table was chosen.
// Nothing is returned when the user declines or a Failure is thrown, so 0 means that the job ran
// and found no table.
std::optional<int> recorrer(Entorno& app, const Herramienta& herramienta,
                            const std::function<void(const Table&)>& trabajo,
                            const std::function<void()>& alFinal)
{
    if (!app.dialogos.preguntar(herramienta.pregunta + "\n¿Desea continuar?", herramienta.titulo))
        return std::nullopt;
    int cuenta = 0;
    try {
        for (const copias::Archivo& fila : copias::leerArchivos(app.db)) {
            const Table* tabla = tablaDe(app, fila.tabla);
            // A row whose table name is empty or unknown to the schema is passed over and not
            // counted.
            if (!herramienta.elegida(fila) || !tabla)
                continue;
            app.dialogos.nota(herramienta.progreso + fila.tabla.leftJustified(15), 500ms);
            trabajo(*tabla);
            ++cuenta;
        }
        // reindexar passes none, and calling an empty std::function would throw.
        if (alFinal)
            alFinal();
    } catch (const Failure& fallo) {
        app.dialogos.nota({});
        app.dialogos.error("No se ha podido completar la operación:\n" + fallo.message(), herramienta.titulo);
        return std::nullopt;
    }
    app.dialogos.nota(conCuenta(herramienta.final, cuenta), 1s);
    return cuenta;
}

} // namespace

QString conCuenta(const QString& texto, int cuenta)
{
    // Keeps the number two characters wide up to 99: 7 gives " 7", 42 gives "42" and 100 gives
    // "**".
    return texto + (cuenta > 99 ? QString("**") : QString::number(cuenta).rightJustified(2));
}

std::optional<int> compactar(Entorno& app)
{
    if (!app.autorizar(Derecho::Usuarios))
        return std::nullopt;
    // Packing is of the whole file; each table marked for it is announced and counted.
    return recorrer(
        app,
        {"Se dispone a compactar los archivos de la Aplicación", "Compactar archivos", "Compactando fichero: ",
         "Número de archivos compactados: ", [](const copias::Archivo& fila) { return fila.compactar; }},
        [](const Table&) {}, [&] { app.db.executeScript("VACUUM"); });
}

std::optional<int> reindexar(Entorno& app)
{
    if (!app.autorizar(Derecho::Usuarios))
        return std::nullopt;
    return recorrer(app,
                    {"Se dispone a reordenar los archivos de la Aplicación", "Reordenar archivos",
                     "Reordenando fichero: ", "Número de archivos reordenados: ",
                     [](const copias::Archivo& fila) { return fila.reindexar; }},
                    [&](const Table& tabla) { app.db.executeScript("REINDEX " + quoted(tabla.name())); }, {});
}

QStringList titulosDeTablas(Entorno& app)
{
    QStringList titulos;
    // Not filtered by the reindex mark, so a title offered here may still be passed over by
    // generarIndices.
    for (const copias::Archivo& fila : copias::leerArchivos(app.db, copias::Orden::Titulo))
        titulos << fila.titulo;
    return titulos;
}

std::optional<int> generarIndices(Entorno& app, const QStringList& titulos)
{
    if (!app.autorizar(Derecho::Usuarios))
        return std::nullopt;
    const std::vector<copias::Archivo> filas = copias::leerArchivos(app.db);
    // The order matters, because the search below takes only consecutive rows of a table.
    std::vector<std::pair<QString, QString>> indices; // table and tag, in stored order
    for (const Record& fila : app.db.select("SELECT tabla, etiqueta FROM indexar ORDER BY _id"))
        indices.emplace_back(fila.value(0).toText().trimmed(), fila.value(1).toText().trimmed());

    int cuenta = 0;
    const std::unique_ptr<Progreso> progreso =
        app.dialogos.progreso("Regenerando índices de las tablas de TAVORIX...");
    try {
        for (int i = 0; i < titulos.size(); ++i) {
            const auto fila = std::ranges::find_if(filas, [&](const copias::Archivo& archivo) {
                return archivo.titulo.compare(titulos[i].trimmed(), Qt::CaseInsensitive) == 0;
            });
            if (fila == filas.end() || !fila->reindexar)
                continue;
            const Table* tabla = tablaDe(app, fila->tabla);
            if (!tabla)
                continue;
            // With stored rows for tables A, A, B, A, a search for A takes the first two and stops
            // at B; the last one is not reached.
            auto desde = std::ranges::find_if(indices, [&](const auto& indice) {
                return indice.first.compare(fila->tabla, Qt::CaseInsensitive) == 0;
            });
            // Only the first run of the table's rows counts.
            for (; desde != indices.end() && desde->first.compare(fila->tabla, Qt::CaseInsensitive) == 0;
                 ++desde) {
                // Progress advances by title, so all the indexes of one table show the same step.
                progreso->paso(i + 1, int(titulos.size()),
                               "Generando indices del fichero de " + fila->titulo.leftJustified(60));
                const auto declarado = std::ranges::find_if(tabla->indexes(), [&](const Index* indice) {
                    return indice->name.compare(desde->second, Qt::CaseInsensitive) == 0;
                });
                // A tag that the schema does not declare for this table is passed over without
                // being counted.
                if (declarado == tabla->indexes().end())
                    continue;
                // An index is named in the database after its table and itself: index "nombre" of
                // table "clientes" is "clientes__nombre".
                app.db.executeScript("REINDEX " + quoted(tabla->name() + "__" + (*declarado)->name));
                ++cuenta;
            }
        }
        progreso->avanzar(100, conCuenta("Número de indices generados: ", cuenta));
        // VACUUM cannot run inside a transaction, so no caller may have one open.
        app.db.executeScript("VACUUM");
    } catch (const Failure& fallo) {
        app.dialogos.error("No se han podido generar los índices:\n" + fallo.message(), "Generar Indices");
        return std::nullopt;
    }
    // Comes after the indexes are made, so a failure here returns nothing although they were
    // regenerated.
    if (const Status validado = contenedor::validar(app); !validado) {
        app.dialogos.error(validado.error().message, "Generar Indices");
        return std::nullopt;
    }
    return cuenta;
}

} // namespace tavorix::mantenimiento
