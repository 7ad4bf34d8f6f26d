/*
 * Brings the rows of the earlier edition's .dbf files into the database in two phases: all the
 * marked tables are read into memory, and then all are stored in one transaction. importarDesde
 * checks the right and the folder and calls importarw7, which fills one Traslado per table through
 * leer and passes them to guardar. A table that cannot be read thus ends the import before any row
 * is touched. Once the transaction has gone through, a failed rebuild is told to the user but the
 * import still counts as done.
 */
#include "prgs/copias/importar.h"

#include "platform/db/sole_use.h"
#include "platform/os/paths.h"
#include "platform/os/system.h"
#include "platform/xbase/table.h"
#include "prgs/copias/archivos.h"
#include "prgs/copias/condicion.h"
#include "prgs/database/contenedor.h"
#include "prgs/database/reconstruir.h"
#include "prgs/database/recvistas.h"
#include "prgs/settings/archivo_ajustes.h"
#include "prgs/settings/instalacion.h"

#include <QDir>
#include <QFileInfo>

namespace tavorix::copias {
namespace {

// Kept out: its scrambled passwords cannot be checked by this program.
constexpr char sinImportar[] = "users";

const QString tituloError = "TAVORIX: Error de importación de datos";

// One table's rows, read and fitted to their fields before anything is stored.
struct Traslado {
    const Table* tabla = nullptr;
    // Without a condition the whole table is replaced.
    std::optional<Condicion> condicion;
    // Runs parallel to each row in filas: value i of a row belongs to campos[i].
    std::vector<const FieldBase*> campos;
    std::vector<Values> filas;
};

// Gives a folder one written form, so that names can be appended directly: "C:\OLD\DATOS" becomes
// "C:/OLD/DATOS/". An empty text becomes "/", which is why callers test the text itself for
// emptiness.
QString conBarra(QString carpeta)
{
    carpeta.replace('\\', '/');
    return carpeta.endsWith('/') ? carpeta : carpeta + '/';
}

QString sinBarra(const QString& carpeta)
{
    return carpeta.endsWith('/') ? carpeta.chopped(1) : carpeta;
}

// Where the import stopped: the step, the row of `archivos` it was moving (0 outside them) and the file.
struct Donde {
    QString procedimiento;
    int linea = 0;
    QString detalle;
};

void errorDeImportacion(Entorno& app, const QString& motivo, const Donde& donde)
{
    app.dialogos.error(QStringList{"Ha ocurrido un error durante la importación de datos", "Error: " + motivo,
                                   "Procedimiento: " + donde.procedimiento,
                                   "Línea nº " + QString::number(donde.linea), "Detalle: " + donde.detalle, "",
                                   "Cierre e inicie de nuevo TAVORIX y prosiga con la importación de datos"}
                           .join('\n'),
                       tituloError);
}

// Builds the whole transfer in memory and stores nothing. The first row or value that fails ends
// it with an error, and the rows read so far are dropped with the local.
Result<Traslado> leer(const Table& destino, const QString& ruta, const QString& condicion)
{
    Result<xbase::Table> origen = xbase::Table::open(ruta);
    if (!origen)
        return origen.error();
    Traslado traslado{.tabla = &destino};
    if (!condicion.isEmpty()) {
        // Parsed before any row is read, so a malformed condition fails even when the file is
        // empty.
        Result<Condicion> leida = Condicion::leer(condicion, destino);
        if (!leida)
            return leida.error();
        traslado.condicion = *std::move(leida);
    }
    // Columns go by name, and only those that the table declares.
    std::vector<int> columnas;
    // campos and columnas grow together: entry i of one is the field, and entry i of the other is
    // its column in the file. With file columns A, X, B and no field X, columnas holds 0 and 2.
    for (std::size_t i = 0; i < origen->columns().size(); ++i) {
        if (const FieldBase* campo = destino.field(origen->columns()[i].name)) {
            traslado.campos.push_back(campo);
            columnas.push_back(int(i));
        }
    }
    // numero starts at 0 and the message counts from 1, so numero 4 is told as record 5. Deleted
    // rows are skipped but still take a number, which keeps the message in step with the file.
    for (qint64 numero = 0; numero < origen->rowCount(); ++numero) {
        Result<xbase::Row> fila = origen->row(numero);
        if (!fila)
            return fila.error();
        if (fila->deleted)
            continue;
        Values valores;
        valores.reserve(columnas.size());
        for (std::size_t i = 0; i < columnas.size(); ++i) {
            const FieldBase& campo = *traslado.campos[i];
            Value valor = campo.fit(fila->values[std::size_t(columnas[i])]);
            // Checked after fitting and before the condition, so a value that does not fit stops
            // the import even in a row that the condition would have left out.
            if (!campo.holds(valor))
                return Error{QString("El valor %1 del registro %2 de %3 no cabe en el campo %4")
                                 .arg(valor.toText())
                                 .arg(numero + 1)
                                 .arg(QFileInfo(ruta).fileName(), campo.name().toUpper())};
            valores.push_back(std::move(valor));
        }
        if (traslado.condicion) {
            // The condition sees the fitted values, the ones that will be stored, and not the raw
            // ones of the file.
            Result<bool> cumple = traslado.condicion->cumple(traslado.campos, valores);
            if (!cumple)
                return cumple.error();
            if (!*cumple)
                continue;
        }
        traslado.filas.push_back(std::move(valores));
    }
    return traslado;
}

// Needs the caller's transaction: the old rows go before the new ones come, and a stop between the
// two would otherwise leave the table short.
void guardar(Database& db, const Traslado& traslado)
{
    const Table& tabla = *traslado.tabla;
    // The old program's files may hold what a unique index refuses; the rebuild after the import makes the
    // index again as the rows allow.
    quitarUnicos(db, tabla);
    // Removal has to come before the inserts. The incoming rows meet the same condition, so in the
    // opposite order they would be removed as well.
    if (!traslado.condicion) {
        db.execute("DELETE FROM " + quoted(tabla.name()));
    } else {
        for (const Record& fila : db.select(tabla)) {
            // All the fields of the table are passed here, so cumple finds each name among them
            // and does not fall back on blanks, as it may for rows from the file.
            std::vector<const FieldBase*> campos(tabla.fields().begin(), tabla.fields().end());
            Values valores;
            for (const FieldBase* campo : campos)
                valores.push_back(fila.value(*campo));
            if (*traslado.condicion->cumple(campos, valores)) // a refusal undoes the whole import
                db.remove(tabla, fila);
        }
    }
    for (const Values& valores : traslado.filas) {
        // Fields with no column in the file keep what newRecord gives them; only those in campos
        // are set.
        Record nueva = db.newRecord(tabla);
        for (std::size_t i = 0; i < valores.size(); ++i)
            nueva.setValue(*traslado.campos[i], valores[i]);
        db.insert(tabla, nueva);
    }
}

} // namespace

bool importarw7(Entorno& app, const QString& origen, bool preguntar, bool& setup_importacion)
{
    Dialogos& dialogos = app.dialogos;
    if (origen.trimmed().isEmpty()) {
        dialogos.error("Los datos de la aplicación antigua no se han encontrado",
                       "Cancelación de importación de datos");
        return false;
    }
    const QString fuente = conBarra(origen);
    const QString destino = conBarra(app.carpetas.ruta("DATOS"));
    if (preguntar &&
        !dialogos.preguntar("Se va a proceder al traslado de los datos de la aplicación TAVORIX 2004 versión "
                            "2.0x\n\n!!! ATENCION¡¡¡\nESTA OPERACIÓN SUPONE LA ELIMINACIÓN DE LOS DATOS "
                            "CONTENIDOS EN ESTA VERSIÓN Y SUSTITUIDOS POR LOS DATOS GENERADOS CON LA ANTERIOR "
                            "VERSION\nBase de datos ORIGEN: " +
                                sinBarra(fuente) + "\nBase de datos DESTINO: " + sinBarra(destino) +
                                "\n\n¿Confirma el traslado de los datos?",
                            "Importar de datos", Icono::Aviso))
        return false;

    // Held in a local until the function returns, so it spans the reading, the storing and the
    // rebuild. It is taken after the question, so a user who declines never claims it.
    Result<use::Sole> exclusivo = use::takeSole(app.carpetas.contenedor());
    if (!exclusivo) {
        errorDeImportacion(app, exclusivo.error().message, {"IMPORTARW7", 0, app.carpetas.contenedor()});
        return false;
    }

    std::vector<Traslado> traslados;
    {
        // Lives in this inner block, so the progress display is gone before the storing starts.
        const std::unique_ptr<Progreso> progreso = dialogos.progreso("Trasladando datos...");
        std::vector<Archivo> filas = leerArchivos(app.db);
        std::erase_if(filas, [](const Archivo& fila) { return !fila.importar; });
        for (std::size_t k = 0; k < filas.size(); ++k) {
            const Archivo& fila = filas[k];
            progreso->paso(int(k + 1), int(filas.size()), "Copiando de la tabla: " + fila.titulo);
            const Table* tabla = app.db.schema().table(fila.tabla);
            if (fila.tabla.compare(sinImportar, Qt::CaseInsensitive) == 0)
                continue;
            const QString ruta = os::resolve(fuente, fila.tabla + ".dbf");
            // A table missing from the schema or a file missing from the folder is told and passed
            // over, and the rest go on. A file that exists but cannot be read ends the import
            // instead.
            if (!tabla || !QFileInfo(ruta).isFile()) {
                dialogos.error("Archivo " + fuente + fila.tabla + " no encontrado", "Error");
                continue;
            }
            Result<Traslado> leido = leer(*tabla, ruta, fila.condicion);
            if (!leido) {
                // k + 1 is the position among the rows marked for import, not among all those of
                // `archivos`: if only the second and fifth are marked, a failure in the fifth is
                // told as 2.
                errorDeImportacion(app, leido.error().message, {"ADD_REG", int(k + 1), ruta});
                return false;
            }
            traslados.push_back(*std::move(leido));
        }
    }
    // Even with nothing to move, the import counts as done and the tables and views are rebuilt.
    const Status guardado = app.db.transaction([&] {
        for (const Traslado& traslado : traslados)
            guardar(app.db, traslado);
    });
    if (!guardado) {
        errorDeImportacion(app, guardado.error().message, {"ZAP_TABLA", 0, app.carpetas.contenedor()});
        return false;
    }
    // Set before the rebuild because the rows are already stored by now; the failures below are
    // told but change neither the flag nor the result.
    setup_importacion = true;
    if (const Status tablas = contenedor::rectablas(app); !tablas)
        errorDeImportacion(app, tablas.error().message, {"RECTABLAS", 0, app.carpetas.contenedor()});
    else if (const Status vistas = recvistas(app); !vistas)
        errorDeImportacion(app, vistas.error().message, {"RECVISTAS", 0, app.carpetas.contenedor()});
    // The main window's caption and the current commission's file are set again from the settings just read.
    ajustes::hacerActual(app, app.encargo);
    return true;
}

// Absent and blank mean different things in setup_anterior: absent falls through to the usual
// folder under programFiles, while blank proposes nothing.
QString carpetaPropuesta(const std::optional<QString>& setup_anterior, const QString& programFiles)
{
    if (setup_anterior) {
        if (setup_anterior->trimmed().isEmpty())
            return {};
        // The closing slash has to go first, or path() would only strip the slash: "C:\OLD\DATOS\"
        // becomes "C:/OLD/DATOS" and then "C:/OLD".
        return QFileInfo(sinBarra(conBarra(*setup_anterior))).path();
    }
    if (programFiles.isEmpty())
        return {};
    return conBarra(programFiles) + "TAVORIX2004";
}

Desde importarDesde(Entorno& app, const QString& instalacion, bool& setup_importacion,
                    const std::function<void()>& apartar)
{
    if (!app.autorizar(Derecho::Usuarios))
        return Desde::SinPrivilegio;
    const QString carpeta = conBarra(instalacion);
    // The folder typed is found whatever the capitals it is typed in; the messages name it as it was typed.
    const QString hallada = conBarra(app.carpetas.escrita(instalacion.trimmed()));
    const QString datos = os::resolve(hallada, "DATOS");
    // Any one of the three is enough, so a folder with only the program file passes here even
    // without DATOS.
    const bool valida = QFileInfo(datos).isDir() ||
                        QFileInfo(os::resolve(hallada, "DATOS/ENCARGOS.DBF")).isFile() ||
                        QFileInfo(os::resolve(hallada, "Tavorix.exe")).isFile();
    if (instalacion.trimmed().isEmpty() || !valida) {
        app.dialogos.mostrar({"La carpeta [" + carpeta +
                                  "] no es válida\nLocalice la carpeta de la anterior "
                                  "versión 2.xx",
                              "Carpeta inexistente", Icono::Pregunta});
        return Desde::CarpetaNoValida;
    }
    // A program of another edition may still be using that data; one that says nothing of its version passes.
    if (const QString version = os::programFileVersion(os::resolve(hallada, "Tavorix.exe"));
        !version.isEmpty() && !version.startsWith('2')) {
        app.dialogos.mostrar({"ERROR. Están siendo utilizados los archivos de la carpeta " + instalacion +
                                  "\n\nLocalice la carpeta de la anterior versión 2.xx",
                              "Advertencia", Icono::Pregunta});
        return Desde::OtraVersion;
    }
    // Canonical paths resolve links and "..", so two spellings of one folder compare equal.
    // Importing a folder onto itself would make the data both source and target.
    if (QFileInfo(datos).canonicalFilePath() == QFileInfo(app.carpetas.ruta("DATOS")).canonicalFilePath()) {
        app.dialogos.mostrar({"ERROR. Las carpetas origen seleccionada y destino de la copia son las mismas",
                              "Advertencia", Icono::Pregunta});
        return Desde::MismaCarpeta;
    }
    if (apartar)
        apartar();
    // The install step reads the flag from the installation's state, where it saves its own import too.
    if (importarw7(app, datos, true, setup_importacion) && setup_importacion)
        if (const Status registrada =
                instalacion::registrarImportacion(app.carpetas.ruta(instalacion::archivoEstado));
            !registrada)
            app.dialogos.error(registrada.error().message, tituloError);
    // Hecho says that the checks were passed, not that rows were moved: it is also returned when
    // the user declines the question or importarw7 fails.
    return Desde::Hecho;
}

} // namespace tavorix::copias
