#include "prgs/encargos/exportar_dec.h"

#include "platform/os/paths.h"
#include "prgs/database/actualizar.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"

#include <QDir>
#include <QStorageInfo>

namespace tavorix {

std::optional<DatosDec> leerDatosDec(Database& db, const QString& codigo)
{
    const QString clave = codigo.trimmed();
    auto encargo = db.first(encargos, where(encargos.codigo, clave));
    if (!encargo)
        return std::nullopt;
    DatosDec d{*encargo, {}, {}, {}, {}};
    // Clients and members go out as the participants' data views give them: one whose record has left the
    // directory is not sent.
    for (const Record& linea : db.select(enc_clie, where(enc_clie.codigo, clave))) {
        auto ficha = db.first(clientes, where(clientes.codigo, linea[enc_clie.cliente_id]));
        if (ficha)
            d.clientes.push_back({linea[enc_clie.porc_par], *ficha, linea[enc_clie.p_nombre]});
    }
    for (const Record& linea : db.select(enc_apas, where(enc_apas.codigo, clave))) {
        ColegiadoDec c{linea, db.first(personal, where(personal.codigo, linea[enc_apas.col_id])), std::nullopt};
        if (!c.ficha)
            continue;
        if (!linea[enc_apas.soc_id].trimmed().isEmpty())
            c.sociedad = db.first(soc_prof, where(soc_prof.codigo, linea[enc_apas.soc_id]));
        d.colegiados.push_back(std::move(c));
    }
    for (const Record& r : db.select(enc_proy, where(enc_proy.codigo, clave)))
        d.autores.push_back(r);
    for (const Record& r : db.select(enc_dire, where(enc_dire.codigo, clave)))
        d.directores.push_back(r);
    return d;
}

QString carpetaDecPorDefecto(const Carpetas& carpetas)
{
    return carpetas.ruta("DEC");
}

QString explicacionDec(const QString& nombreFichero)
{
    const QString texto =
        "Esta opción tiene por objeto la generación del fichero DEC para su remisión al Colegio en "
        "formato digital. Dicho fichero, que contendrá la información de la NOTA-ENCARGO "
        "seleccionada, se denominará:";
    return nombreFichero.isEmpty() ? texto : texto + ' ' + nombreFichero;
}

namespace {

bool guardarTexto(Entorno& app, const QString& codigo, const QString& texto)
{
    return actualizar::transaccion(app, [&] {
        if (auto fila = app.db.first(dec, where(dec.cod_expte, codigo))) {
            fila->set(dec.texto, texto);
            app.db.update(dec, *fila);
        } else {
            Record nueva = app.db.newRecord(dec);
            nueva.set(dec.cod_expte, codigo);
            nueva.set(dec.texto, texto);
            app.db.insert(dec, nueva);
        }
    });
}

} // namespace

bool exportarDec(Entorno& app, const QString& codigo, const QString& carpeta)
{
    Dialogos& dialogos = app.dialogos;
    const QString destino =
        QDir::cleanPath(app.carpetas.escrita(QDir::fromNativeSeparators(carpeta.trimmed())));
    if (carpeta.trimmed().isEmpty()) {
        dialogos.aviso("No se ha seleccionado el destino del fichero a generar", "ADVERTENCIA");
        return false;
    }
    if (!QDir(destino).exists()) {
        // The folder is named as it is used, without the separator that may end the text.
        if (!dialogos.preguntar("La carpeta de ficheros DEC [" + QDir::toNativeSeparators(destino) +
                                    "] no existe\n¿Permite que TAVORIX cree dicha carpeta?",
                                "Carpeta DEC inexistente", Icono::Aviso))
            return false;
        if (!QDir().mkpath(destino)) {
            dialogos.error("No ha sido posible crear la carpeta " + carpeta.trimmed(),
                           "Carpeta DEC inexistente");
            return false;
        }
    }

    // The drive's free space is read first, while its notice shows; it is weighed once the lines are made.
    const QStorageInfo unidad(destino);
    dialogos.nota(" Comprobando espacio en: " + QDir::toNativeSeparators(unidad.rootPath()));
    const qint64 libre = unidad.isValid() ? unidad.bytesAvailable() : -1;

    const auto datos = leerDatosDec(app.db, codigo);
    if (!datos) {
        dialogos.error("No es posible generar el fichero DEC\nVerifice el encargo seleccionado o actual",
                       "Nota-Encargo inexistente");
        return false;
    }
    const QStringList lineas = lineasDec(*datos);
    // A failure to keep the lines is told by the commit and does not stop the file.
    (void)guardarTexto(app, (*datos).encargo[encargos.codigo], textoDec(lineas));

    const QByteArray contenido = ficheroDec(lineas);
    // As much as the lines take in a table of their own: a header, one byte of state each, and an end mark.
    const qint64 necesario = 392 + static_cast<qint64>(lineas.size()) * (anchoLineaDec + 1) + 1;
    if (libre >= 0 && necesario > libre) {
        dialogos.error("Espacio requerido: " + QString::number(necesario) +
                           " bytes\nEspacio libre: " + QString::number(libre) +
                           " bytes\n\nNo hay espacio suficiente en la unidad " + unidad.rootPath(),
                       "Espacio insufuciente");
        return false;
    }

    // A diskette is asked for before it is written to.
    if (carpeta.trimmed().startsWith("A:", Qt::CaseInsensitive) &&
        dialogos.mostrar({"Introduzca el Diskette , y pulse ACEPTAR o CANCELAR",
                          "Generar: " + carpeta.trimmed(), Icono::Pregunta, Botones::AceptarCancelar}) !=
            Respuesta::Aceptar) {
        dialogos.error("No se ha realizado la operación solicitada", "Generar fichero DEC");
        return false;
    }

    const QString nombre = nombreFicheroDec(*datos);
    // A file of that name in other capitals, as the one an earlier edition wrote, is the file overwritten.
    const QString ruta = os::resolve(destino, nombre);
    // Told that the file has been recorded, the user finds it dated now, also when it says what it said.
    if (const Status escrito = os::replaceFile(ruta, contenido, {.freshDate = true}); !escrito) {
        dialogos.error("No se ha podido grabar el fichero " + QDir::toNativeSeparators(ruta) + "\n" +
                           escrito.error().message,
                       "Generar fichero DEC");
        return false;
    }
    dialogos.informar("Se ha grabado con éxito el fichero " + nombre, "Generación fichero DEC");
    return true;
}

} // namespace tavorix
