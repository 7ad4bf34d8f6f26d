/*
 * Fills empty reference tables from CSV files. Both public loaders first map each table to one
 * file with archivosDe(); cargarVacias() then passes the files whose table has no rows to
 * cargarArchivo(), which parses the text and picks one of two row loaders. Errors travel up as a
 * Failure that gains the line number and then the file name. Two pieces of data are derived
 * instead of read: the postal code of municipalities that lack one, and the index list. Nothing
 * here opens a transaction, so undoing a half-loaded file is up to the caller's.
 */
#include "prgs/database/referencia.h"

#include "platform/os/paths.h"
#include "prgs/database/csv.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/entorno.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace tavorix::referencia {
namespace {

// Compared without regard to case in two places: archivosDe() uses the base name to find the
// table, cargarArchivo() the full name to choose the loader. The same table can also come from
// cpostal.csv, which goes through cargarFilas().
const QString postalesOficiales = "codigos_postales.csv";

// Turns one cell into a value of the field's type, or throws with the text at fault. A blank cell
// gives 0, an empty date or false; text is passed on untrimmed.
Value leerValor(const FieldBase& campo, const QString& texto)
{
    switch (campo.type()) {
    case Value::Type::Text: return texto;
    case Value::Type::Number: {
        if (texto.trimmed().isEmpty())
            return Decimal(0);
        const std::optional<Decimal> numero = Decimal::parse(QStringView(texto).trimmed());
        if (!numero)
            throw Failure(QString("\"%1\" no es un número").arg(texto));
        // A number can parse and still not fit the field. The message shows it with a decimal
        // comma, 1234.5 as 1234,5.
        if (!campo.holds(*numero))
            throw Failure(QString("El valor %1 es demasiado grande para el campo %2")
                              .arg(texto.trimmed().replace('.', ','), campo.name().toUpper()));
        return *numero;
    }
    case Value::Type::Date: {
        if (texto.trimmed().isEmpty())
            return Date();
        // Blank cells have already returned above, so an empty date at this point can only mean
        // text that is not a date.
        const Date fecha = Value(texto.trimmed()).toDate();
        if (fecha.isEmpty())
            throw Failure(QString("\"%1\" no es una fecha (AAAA-MM-DD)").arg(texto));
        return fecha;
    }
    case Value::Type::Logical: {
        // Case does not matter, but the spelling must be one of those listed: "s" is true, while
        // "SI" throws.
        const QString letra = texto.trimmed().toUpper();
        if (letra.isEmpty() || letra == "0" || letra == "F" || letra == "N" || letra == "FALSE")
            return false;
        if (letra == "1" || letra == "T" || letra == "S" || letra == "TRUE")
            return true;
        throw Failure(QString("\"%1\" no es un valor lógico").arg(texto));
    }
    }
    return texto;
}

/// The file as the engine's folders hold it: a line a locality, with the official province and
/// municipality numbers.
void cargarPostales(Database& db, const std::vector<QStringList>& filas)
{
    // Needs at least the heading row; cargarArchivo() returns before this call when the file has
    // none.
    const QStringList& cabecera = filas.front();
    // Columns are found by their exact heading, so their order in the file is free and further
    // columns are ignored, whereas cargarFilas() rejects a heading it does not know.
    const auto columna = [&](const char* nombre) {
        const qsizetype posicion = cabecera.indexOf(nombre);
        if (posicion < 0)
            throw Failure(QString("Falta la columna %1").arg(nombre));
        return posicion;
    };
    const qsizetype cp = columna("codigo_postal"), provincia = columna("codigo_provincia"),
                    municipio = columna("codigo_municipio"), localidad = columna("localidad"),
                    esMunicipio = columna("es_municipio");
    // One record serves every row: the loop sets the same four fields each time, and the others
    // keep what newRecord() gave them.
    Record fila = db.newRecord(cpostal);
    for (std::size_t n = 1; n < filas.size(); ++n) {
        const QStringList& valores = filas[n];
        if (valores.size() != cabecera.size())
            throw Failure(QString("La línea %1 no tiene %2 columnas").arg(n + 1).arg(cabecera.size()));
        fila.set(cpostal.provincia, valores[provincia]);
        fila.set(cpostal.cp, valores[cp]);
        fila.set(cpostal.poblacion, valores[localidad].toUpper());
        const QString codigo = valores[municipio].trimmed();
        // Only the row that stands for the municipality itself keeps its code, padded to four
        // digits: "79" becomes "0079". Other localities get a blank, which codigosDeMunicipios()
        // passes over.
        fila.set(cpostal.c_musaat, valores[esMunicipio].trimmed() == "1" && !codigo.isEmpty()
                                       ? codigo.rightJustified(4, '0')
                                       : "");
        db.insert(cpostal, fila);
    }
}

/// Every row goes through one prepared statement that names all the table's fields, those the file leaves
/// out with the table's defaults: a file may hold the whole country's postal codes.
void cargarFilas(Database& db, const Table& tabla, const std::vector<QStringList>& filas)
{
    const Record nueva = db.newRecord(tabla);
    std::vector<std::pair<const FieldBase*, int>> campos; // each column of the file and its field's position
    for (const QString& nombre : filas.front()) {
        const FieldBase* campo = tabla.field(nombre.trimmed());
        if (!campo)
            throw Failure(QString("La tabla %1 no tiene el campo %2").arg(tabla.name().toUpper(), nombre));
        // The index in campos is the column's place in the file; the number stored beside the
        // field is its place in the INSERT.
        campos.emplace_back(campo, nueva.columns().find(*campo));
    }
    QStringList nombres;
    Values valores;
    // The defaults go in once, before the rows. Each row then overwrites the same mapped
    // positions, so nothing of the previous row is left behind.
    for (int posicion = 0; posicion < nueva.columns().size(); ++posicion) {
        nombres << quoted(nueva.columns()[posicion].name);
        valores.push_back(nueva.value(posicion));
    }
    // One "?" and then ", ?" for each further field: three fields give "?, ?, ?", in the same
    // order as nombres and valores.
    const std::unique_ptr<Statement> insercion =
        db.prepare("INSERT INTO " + quoted(tabla.name()) + " (" + nombres.join(", ") + ") VALUES (?" +
                   QString(", ?").repeated(nombres.size() - 1) + ')');
    for (std::size_t n = 1; n < filas.size(); ++n) {
        const QStringList& fila = filas[n];
        if (fila.size() != static_cast<qsizetype>(campos.size()))
            throw Failure(QString("La línea %1 no tiene %2 columnas").arg(n + 1).arg(campos.size()));
        try {
            for (std::size_t c = 0; c < campos.size(); ++c) {
                const auto& [campo, posicion] = campos[c];
                valores[static_cast<std::size_t>(posicion)] =
                    campo->fit(leerValor(*campo, fila[static_cast<qsizetype>(c)]));
            }
        } catch (const Failure& fallo) {
            throw Failure(QString("Línea %1: %2").arg(n + 1).arg(fallo.message()));
        }
        insercion->run(valores);
    }
}

/// The index list describes the indexes that the tables are declared with, so it is made from them.
void cargarIndices(Database& db)
{
    Record fila = db.newRecord(indexar);
    for (const Table* tabla : db.schema().tables) {
        for (const Index* indice : tabla->indexes()) {
            // An index over two fields is listed as their two names joined by a plus sign, in
            // index order.
            QStringList clave;
            for (const FieldBase* campo : indice->fields)
                clave << campo->name();
            fila.set(indexar.tabla, tabla->name());
            fila.set(indexar.clave, clave.join('+'));
            fila.set(indexar.etiqueta, indice->name);
            fila.set(indexar.orden_asc, true);
            db.insert(indexar, fila);
        }
    }
}

/// A municipality without a postal code takes the first of those that name it.
/// One statement for them all: the whole country's codes would otherwise cost a search of the
/// municipalities for each.
void codigosDeMunicipios(Database& db)
{
    // The smallest code wins: a municipality with 28001 and 28002 gets 28001. The cast lets a
    // province written "01" match the number 1, and the last condition keeps codes that munici
    // already holds.
    db.execute("UPDATE munici SET cp = primero.cp FROM "
               "(SELECT CAST(provincia AS INTEGER) AS provincia, c_musaat, min(cp) AS cp FROM cpostal "
               "WHERE c_musaat <> '' GROUP BY provincia, c_musaat) AS primero "
               "WHERE munici.cod_muni = primero.c_musaat AND munici.provincia = primero.provincia "
               "AND munici.cp = ''");
}

/// The file for each table, a later folder's taking the place of an earlier one's.
std::map<const Table*, QString> archivosDe(Database& db, const QStringList& carpetas)
{
    // The map is ordered by table address, so the order in which tables are loaded is not fixed
    // and no load may depend on another.
    std::map<const Table*, QString> archivos;
    for (const QString& carpeta : carpetas) {
        // Sorting by name settles which file wins inside one folder: cpostal.csv comes after
        // codigos_postales.csv and replaces it. A folder that does not exist yields no files.
        for (const QFileInfo& archivo :
             QDir(carpeta).entryInfoList({"*.csv", "*.CSV"}, QDir::Files, QDir::Name)) {
            const QString nombre = archivo.completeBaseName();
            const Table* tabla =
                nombre.compare(QFileInfo(postalesOficiales).completeBaseName(), Qt::CaseInsensitive) == 0
                    ? &cpostal
                    : db.schema().table(nombre);
            // A file whose name matches no table is passed over without an error.
            if (tabla)
                archivos[tabla] = archivo.filePath();
        }
    }
    return archivos;
}

// Loads the files whose table is still empty and remembers whether the postal codes were among
// them.
void cargarVacias(Database& db, const std::map<const Table*, QString>& archivos)
{
    bool conPostales = false;
    for (const auto& [tabla, archivo] : archivos) {
        if (db.count(*tabla) == 0) {
            cargarArchivo(db, *tabla, archivo);
            conPostales = conPostales || tabla == &cpostal;
        }
    }
    // Waits until the loop is over because munici may be loaded after cpostal; run earlier, the
    // update could find no municipalities to complete.
    if (conPostales)
        codigosDeMunicipios(db);
}

} // namespace

// The order counts: archivosDe() lets the last folder win, so the external folder overrides the
// shipped one file by file.
QStringList carpetas(const Carpetas& carpetas)
{
    QStringList todas{os::resolve(carpetas.inicio, "datos")};
    if (const QString externa = qEnvironmentVariable("TAVORIX_REFERENCIA"); !externa.isEmpty())
        todas << externa;
    return todas;
}

// Adds the rows without looking at what the table already holds; the test for an empty table is
// made in cargarVacias().
void cargarArchivo(Database& db, const Table& tabla, const QString& archivo)
{
    try {
        const Result<QByteArray> contenido = os::readFile(archivo);
        contenido.require();
        const Result<std::vector<QStringList>> filas = leerCsv(*contenido);
        filas.require();
        // A file without even a heading loads nothing and is no error. Both loaders rely on this
        // when they take the first row.
        if (filas->empty())
            return;
        if (&tabla == &cpostal &&
            QFileInfo(archivo).fileName().compare(postalesOficiales, Qt::CaseInsensitive) == 0)
            cargarPostales(db, *filas);
        else
            cargarFilas(db, tabla, *filas);
    } catch (const Failure& fallo) {
        // The file name goes in front of what the loader reported, as in "Archivo X: Línea 3:
        // ...".
        throw Failure(QString("Archivo %1: %2").arg(QDir::toNativeSeparators(archivo), fallo.message()));
    }
}

void cargar(Database& db, const QStringList& carpetas)
{
    cargarVacias(db, archivosDe(db, carpetas));
    // Counted after the files are loaded, so an index list that came from a file is kept and not
    // added to.
    if (db.count(indexar) == 0)
        cargarIndices(db);
}

void cargarCodigosPostales(Database& db, const QStringList& carpetas)
{
    std::map<const Table*, QString> archivos = archivosDe(db, carpetas);
    // Municipalities are not loaded here, but those present without a code are still completed
    // once the postal codes go in.
    std::erase_if(archivos, [](const auto& archivo) { return archivo.first != &cpostal; });
    cargarVacias(db, archivos);
}

} // namespace tavorix::referencia
