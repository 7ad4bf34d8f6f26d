/*
 * Remembers which folder a workstation works in, and exchanges that choice with an optional
 * usercfg.dbf table. `leer`, `guardar` and `borrar` handle servidor.cfg through the `variables`
 * format. `propuestaDeUsercfg` reads a suggested folder from the table and `anotarEnUsercfg`
 * writes the chosen one back, both using the first undeleted row. The functions share no state;
 * each takes the start folder or the path it needs.
 */
#include "prgs/settings/servidor.h"

#include "platform/os/paths.h"
#include "platform/xbase/table.h"
#include "prgs/settings/variables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

namespace tavorix::servidor {

// Drops every final slash and adds one: "/srv/datos//" becomes "/srv/datos/". The length test
// keeps a lone "/" from being cut to nothing, and blank input stays empty instead of turning into
// the root.
QString conBarra(const QString& carpeta)
{
    QString limpia = QDir::fromNativeSeparators(carpeta.trimmed());
    while (limpia.size() > 1 && limpia.endsWith('/'))
        limpia.chop(1);
    return limpia.isEmpty() ? limpia : limpia + (limpia == "/" ? "" : "/");
}

std::optional<Directorios> leer(const QString& inicio)
{
    const std::optional<variables::Lista> lista = variables::leer(os::resolve(inicio, archivo));
    if (!lista)
        return std::nullopt;
    Directorios directorios{variables::valor(*lista, "_dir_unid"), variables::valor(*lista, "_dir_serv"),
                            variables::valor(*lista, "_dir_local")};
    // A file that names no folder is treated like a missing one, so callers need to test only for
    // none.
    if (directorios.trabajo().trimmed().isEmpty())
        return std::nullopt;
    return directorios;
}

Status guardar(const QString& inicio, const Directorios& d)
{
    return variables::escribir(
        os::resolve(inicio, archivo),
        {{"_dir_unid", d._dir_unid}, {"_dir_serv", d._dir_serv}, {"_dir_local", d._dir_local}});
}

void borrar(const QString& inicio)
{
    QFile::remove(os::resolve(inicio, archivo));
}

namespace {

/// The first row of the table that is not marked deleted, or -1.
qint64 primeraFila(const xbase::Table& tabla)
{
    // Rows that cannot be read are skipped like deleted ones, so an index returned here belongs to
    // a row that was read successfully.
    for (qint64 i = 0; i < tabla.rowCount(); ++i)
        if (const Result<xbase::Row> fila = tabla.row(i); fila && !fila->deleted)
            return i;
    return -1;
}

} // namespace

std::optional<QString> propuestaDeUsercfg(const QString& inicio)
{
    QString ruta;
    // The folders are tried in this order and the first hit wins; the start folder itself comes
    // before DATOS.
    for (const char* carpeta : {".", "DATOS", "REPORTS", "BMPS", "FONDOS"})
        if (ruta.isEmpty())
            if (const QString aqui = os::resolve(inicio, QString(carpeta) + "/usercfg.dbf");
                QFileInfo(aqui).isFile())
                ruta = aqui;
    if (ruta.isEmpty())
        return std::nullopt;
    const Result<xbase::Table> tabla = xbase::Table::open(ruta);
    const int columna = tabla ? tabla->columnIndex(u"d_serv") : -1;
    const qint64 fila = tabla ? primeraFila(*tabla) : -1;
    // A table without a `d_serv` column or without a live row proposes nothing. An empty cell,
    // however, is returned as an empty text, not as none.
    if (columna < 0 || fila < 0)
        return std::nullopt;
    return tabla->row(fila)->values.at(columna).toText();
}

// Uses the table class only to learn the layout, then patches the cells in the file's raw bytes,
// so other columns and rows stay byte for byte as they were.
Status anotarEnUsercfg(const QString& inicio, const Directorios& d, Date hoy)
{
    const QString ruta = os::resolve(inicio, tablaUsuario);
    if (!QFileInfo(ruta).isFile())
        return {};
    const Result<xbase::Table> tabla = xbase::Table::open(ruta);
    if (!tabla)
        return tabla.error();
    QFile leido(ruta);
    if (!leido.open(QIODevice::ReadOnly))
        return Error{"No se puede abrir " + ruta + ": " + leido.errorString()};
    QByteArray bytes = leido.readAll();
    leido.close();
    const qint64 fila = primeraFila(*tabla);
    if (fila < 0)
        return {};
    // The DBF header stores its own length at byte 8 and the row length at byte 10, low byte
    // first. With a header of 161 bytes and rows of 50, row 2 starts at 161 + 2 * 50 = 261.
    const auto entero16 = [&](int en) { return int(quint8(bytes[en])) | int(quint8(bytes[en + 1])) << 8; };
    const qint64 inicioFila = entero16(8) + fila * entero16(10);

    // Skips columns the table lacks, and memo columns, whose cells only point into another file.
    // Values are cut or padded with spaces to the exact column width, since one byte more would
    // run into the next cell: 9 bytes in a column of 12 get 3 spaces.
    const auto escribir = [&](QStringView nombre, const QByteArray& valor) {
        const xbase::Column* columna = tabla->column(nombre);
        if (!columna || columna->isMemo())
            return;
        QByteArray celda = valor.left(columna->length);
        celda.append(columna->length - celda.size(), ' ');
        std::memcpy(bytes.data() + inicioFila + columna->offset, celda.constData(), celda.size());
    };
    const auto texto = [&](const QString& valor) { return xbase::encode(valor, tabla->codePage()); };
    escribir(u"d_servidor", texto(d.trabajo() + '/'));
    escribir(u"d_serv", texto(d._dir_serv));
    escribir(u"d_unid", texto(d._dir_unid));
    escribir(u"d_local", texto(d._dir_local));
    escribir(u"actual_exe", "F");
    escribir(u"fechaconex", hoy.toQDate().toString("yyyyMMdd").toLatin1());
    // The header's date of the last change.
    bytes[1] = char(hoy.year() % 100);
    bytes[2] = char(hoy.month());
    bytes[3] = char(hoy.day());

    // `QSaveFile` writes to a temporary file and replaces the table only on commit, so a failed
    // write leaves the old table whole.
    QSaveFile guardado(ruta);
    if (!guardado.open(QIODevice::WriteOnly) || guardado.write(bytes) != bytes.size() || !guardado.commit())
        return Error{"No se puede escribir " + ruta + ": " + guardado.errorString()};
    return {};
}

bool tieneContenedor(const QString& carpeta)
{
    return !carpeta.isEmpty() && QFileInfo(os::resolve(carpeta, "DATOS/tavorix.dbc")).isFile();
}

QString carpetaDelContenedor(const QString& archivoElegido)
{
    const QString ruta = QDir::fromNativeSeparators(archivoElegido);
    const QString cola = "/DATOS/TAVORIX.DBC";
    // Compared in upper case, but the result is cut from the original path and keeps its spelling:
    // "/srv/Tav/Datos/tavorix.dbc" gives "/srv/Tav/".
    if (!ruta.toUpper().endsWith(cola))
        return {};
    // The added slash matters for a DATOS folder at the root: the part before it is empty, and
    // without the slash the result would read as not a container.
    return conBarra(ruta.left(ruta.size() - cola.size()) + '/');
}

} // namespace tavorix::servidor
