#include "prgs/copias/copia.h"

#include "platform/archive/archive.h"
#include "platform/db/snapshot.h"
#include "platform/os/move.h"
#include "platform/os/paths.h"
#include "platform/values/text.h"
#include "prgs/copias/archivos.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace tavorix::copias {
namespace {

constexpr std::array meses{"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                           "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

void errorDeCopia(Entorno& app, const QString& motivo)
{
    app.dialogos.error("Ha ocurrido un error en la creacción de la copia de seguridad\n  Message: " + motivo +
                       '\n');
}

// The pictures of BMPS that go into the archive: all of them in a ZIP, only the user's own in a CAB.
std::vector<archive::Entry> imagenes(Entorno& app, Tipo tipo)
{
    const std::set<QString> deSerie = tipo == Tipo::Cab ? imagenesDeSerie(app.db) : std::set<QString>();
    std::vector<archive::Entry> entradas;
    const QDir bmps(app.carpetas.ruta("BMPS"));
    for (const QString& nombre : bmps.entryList(QDir::Files, QDir::Name)) {
        if (!deSerie.contains(nombre.toUpper()))
            entradas.push_back({nombre, bmps.filePath(nombre)});
    }
    return entradas;
}

} // namespace

QString extension(Tipo tipo)
{
    return tipo == Tipo::Cab ? "CAB" : "ZIP";
}

QString nombrePropuesto(Date dia, Tipo tipo)
{
    return QString("Copia_%1_%2[%3].%4")
        .arg(dia.year())
        .arg(meses.at(dia.month() - 1))
        .arg(dia.day(), 2)
        .arg(extension(tipo));
}

QStringList titulosDeCopia(Entorno& app)
{
    QStringList titulos;
    for (const Archivo& fila : leerArchivos(app.db, Orden::Titulo)) {
        if (fila.backup)
            titulos << fila.titulo;
    }
    return titulos;
}

bool realizarCopia(Entorno& app, const PeticionCopia& peticion)
{
    if (!QFileInfo(app.carpetas.ruta("DATOS")).isDir()) {
        app.dialogos.mostrar({"Ha ocurrido un error\n\nNo se encuentra la carpeta de DATOS de la aplicación "
                              "TAVORIX\ny no se puede realizar la copia de seguridad solicitada",
                              "ERROR", Icono::Aviso});
        return false;
    }
    if (peticion.titulos.isEmpty()) {
        app.dialogos.mostrar({"No se ha seleccionado ningún archivo para realizar la copia de seguridad",
                              "TAVORIX", Icono::Pregunta});
        return false;
    }
    const QFileInfo destino(peticion.archivo);
    if (const std::optional<QString> motivo = os::whyNotAFileName(destino.fileName())) {
        errorDeCopia(app, "El archivo de la copia no es válido: " + *motivo);
        return false;
    }
    if (!destino.dir().exists()) {
        errorDeCopia(app, "No existe la carpeta " + destino.path());
        return false;
    }

    std::unique_ptr<Progreso> progreso = app.dialogos.progreso("Realizando copia de seguridad...");
    // Everything is first written beside the archive under names of its own, so that an older archive
    // stays until the new one is whole, and nothing is left behind by a failure.
    const QString base = destino.dir().filePath('.' + destino.fileName());
    const QString instantanea = base + ".dbc.tmp";
    const QString parcial = base + ".tmp";
    const auto limpiar = qScopeGuard([&] {
        QFile::remove(instantanea);
        QFile::remove(parcial);
    });

    std::vector<archive::Entry> entradas;
    const std::vector<Archivo> filas = leerArchivos(app.db);
    for (int i = 0; i < peticion.titulos.size(); ++i) {
        const QString titulo = peticion.titulos[i].trimmed();
        const auto fila = std::ranges::find_if(filas, [&](const Archivo& archivo) {
            return archivo.titulo.compare(titulo, Qt::CaseInsensitive) == 0;
        });
        if (fila == filas.end())
            continue;
        progreso->paso(i + 1, int(peticion.titulos.size()), "Copiando " + titulo);
        // The tables all live in the database, which goes in whole below; only the pictures are files.
        if (fila->titulo.toUpper() == misImagenes) {
            const std::vector<archive::Entry> fotos = imagenes(app, peticion.tipo);
            entradas.insert(entradas.end(), fotos.begin(), fotos.end());
        }
    }

    progreso->avanzar(100, "Copiando tavorix.dbc");
    if (const Status copiada = snapshot(app.db, instantanea); !copiada) {
        errorDeCopia(app, copiada.error().message);
        return false;
    }
    entradas.push_back({"tavorix.dbc", instantanea});
    if (const Status escrita = archive::write(
            peticion.tipo == Tipo::Cab ? archive::Format::Cab : archive::Format::Zip, parcial, entradas);
        !escrita) {
        errorDeCopia(app, escrita.error().message);
        return false;
    }
    QFile::remove(instantanea);
    if (const Status guardada = os::moveOver(parcial, peticion.archivo); !guardada) {
        errorDeCopia(app, guardada.error().message);
        return false;
    }
    progreso.reset();
    app.dialogos.informar("Copia de seguridad finalizada.");
    return true;
}

} // namespace tavorix::copias
