/*
 * Runs a SQL statement on a local database file or on a server through Qt's ODBC driver and keeps
 * the rows in memory with a text description of their columns. The constructor calls crear() to
 * get the connection and hands its answer to refrescar(), which reads the rows and ends in
 * describir(). The connection lives in one static object, known by a key made from the origin, so
 * opening another origin closes the one before. Connection errors and failed statements are shown
 * in a dialog and leave exito() false.
 */
#include "prgs/database/remotas.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace tavorix {
namespace {

// A name of its own keeps this connection apart from Qt's default one; opening, reading and
// removing must all use it.
constexpr char nombreConexion[] = "tavorix_remota";

/// The one connection of the program: the container read directly, or a server through ODBC.
struct Compartida {
    QString clave; ///< the origin it was opened for
    std::unique_ptr<Database> local;
    bool odbc = false;
    int aperturas = 0;

    // Can be called with nothing open. Clearing the key is what makes the next crear() connect
    // again.
    void cerrar()
    {
        local.reset();
        if (odbc)
            QSqlDatabase::removeDatabase(nombreConexion);
        odbc = false;
        clave.clear();
    }
};

// Made on first use and shared by all cursors, which hold no connection of their own.
Compartida& compartida()
{
    static Compartida una;
    return una;
}

// Origins with equal keys share a connection. The engine is put in capitals so that "sqlserver"
// and "SQLSERVER" match, and the line break keeps neighbouring fields from running together.
QString claveDe(const OrigenRemoto& origen)
{
    return QStringList{origen.motorbase.toUpper(),     origen.basedatos, origen.server,
                       QString::number(origen.puerto), origen.driver,    origen.userid}
        .join('\n');
}

QString cadenaServidor(const OrigenRemoto& origen)
{
    QString cadena = "DRIVER={" + origen.driver + "};Trusted_Connection=Yes;server=" + origen.server;
    // Port 0 adds nothing and leaves the choice to the driver; 1433 adds ";port=1433".
    if (origen.puerto > 0)
        cadena += ";port=" + QString::number(origen.puerto);
    return cadena + ";uid=" + origen.userid + ";pwd=" + origen.password + ";DATABASE=" + origen.basedatos;
}

// Describes a column of the local file. A computed column has no field, so the first row's value
// decides: a number becomes N(20,4), "ABC" becomes C(3) and an empty text C(1).
QString tipoDe(const FieldBase* campo, const Value& muestra)
{
    const Value::Type tipo = campo ? campo->type() : muestra.type();
    switch (tipo) {
    case Value::Type::Date: return "D(8)";
    case Value::Type::Logical: return "L(1)";
    case Value::Type::Number:
        return campo ? QString("N(%1,%2)").arg(campo->width()).arg(campo->decimals()) : QString("N(20,4)");
    case Value::Type::Text:
        if (campo && campo->isMemo())
            return "M(4)";
        return QString("C(%1)").arg(campo ? campo->width() : std::max<qsizetype>(muestra.toText().size(), 1));
    }
    return {};
}

// Describes a server column from what the driver reports, where a length or precision may be
// negative when unknown; the lower limits keep such values out of the description.
QString tipoDe(const QSqlField& campo)
{
    switch (campo.metaType().id()) {
    case QMetaType::QDate: return "D(8)";
    case QMetaType::QDateTime: return "T(8)";
    case QMetaType::Bool: return "L(1)";
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt: return QString("I(%1)").arg(std::max(campo.length(), 4));
    case QMetaType::Double:
        return QString("N(%1,%2)").arg(std::max(campo.length(), 1)).arg(std::max(campo.precision(), 0));
    default:
        // Text of 254 characters is still C(254); longer text, or text of unknown length, is
        // described as a memo.
        return campo.length() > 254 || campo.length() <= 0 ? QString("M(4)")
                                                           : QString("C(%1)").arg(campo.length());
    }
}

/// Servers pad fixed-width text; here text never ends in blanks, and exact numbers never pass through a double.
Value valorDe(const QVariant& valor)
{
    // A null stays an empty Value and does not turn into 0 or a blank text.
    if (valor.isNull())
        return {};
    switch (valor.metaType().id()) {
    case QMetaType::QDate: return Date(valor.toDate());
    case QMetaType::Bool: return valor.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt: return Value(valor.toLongLong());
    case QMetaType::Double:
        // The number's text is parsed first, so 0.1 comes out as 0.1; the direct conversion counts
        // only when that text does not parse.
        return Decimal::parse(valor.toString()).value_or(Decimal::fromDouble(valor.toDouble()));
    default:
        QString texto = valor.toString();
        // Only blanks at the end go; a text made up of blanks becomes empty.
        while (texto.endsWith(' '))
            texto.chop(1);
        return texto;
    }
}

} // namespace

// Server and user are blanked because the structure's own defaults describe a server.
OrigenRemoto origenLocal(const Carpetas& carpetas)
{
    return {.motorbase = motorLocal,
            .accesodatos = "ODBC",
            .basedatos = carpetas.contenedor(),
            .server = {},
            .userid = {}};
}

// Connects and reads at once, so exito() is meaningful as soon as the cursor exists. The base
// falls back on the member sentencia_, not on the parameter, which has been moved from by then;
// this works because sentencia_ is declared before base_.
CursorRemoto::CursorRemoto(Entorno& app, const OrigenRemoto& origen, QString tablaremota, QString alias,
                           QString clave, QString sentencia, QString base)
    : app_(app),
      origen_(origen),
      tablaremota_(std::move(tablaremota)),
      alias_(alias.isEmpty() ? "Cursor1" : std::move(alias)),
      clave_(std::move(clave)),
      sentencia_(std::move(sentencia)),
      base_(base.isEmpty() ? sentencia_ : std::move(base))
{
    refrescar(crear());
}

int CursorRemoto::aperturas()
{
    return compartida().aperturas;
}

// Cursors keep the rows they have already read.
void CursorRemoto::desconectar()
{
    compartida().cerrar();
}

bool CursorRemoto::crear()
{
    Compartida& conexion = compartida();
    const QString motor = origen_.motorbase.toUpper();
    // A closed connection has an empty key, which never matches, since claveDe() always contains
    // line breaks.
    if (conexion.clave == claveDe(origen_))
        return true;
    // Gives up without a dialog, unlike an unknown engine below. In both cases the connection
    // already open is left alone.
    if (motor == "FIREBIRD")
        return false;
    if (motor != motorLocal && motor != "SQLSERVER") {
        app_.dialogos.mostrar(
            {"Imposible realizar la conexión", "Motor de base datos desconocido", Icono::Stop});
        return false;
    }

    // The old connection goes before the new one is tried, so a failed attempt leaves none open.
    conexion.cerrar();
    QString fallo;
    if (motor == motorLocal) {
        conexion.local = std::make_unique<Database>(app_.db.schema());
        if (const Status abierta = conexion.local->open(origen_.basedatos); !abierta)
            fallo = abierta.error().message;
    } else {
        // This handle must be gone before cerrar() removes the connection, as Qt expects no copy
        // in use at that point. Its scope ends with this block, ahead of the error handling below.
        QSqlDatabase servidor = QSqlDatabase::addDatabase("QODBC", nombreConexion);
        conexion.odbc = true;
        servidor.setDatabaseName(cadenaServidor(origen_));
        if (!servidor.open())
            fallo = servidor.lastError().text();
    }
    if (!fallo.isEmpty()) {
        conexion.cerrar();
        app_.dialogos.mostrar({fallo, origen_.motorbase + ": Error de conexión", Icono::Stop});
        return false;
    }
    // The key is set only after a successful opening, so a failure is never taken for a connection
    // to reuse.
    conexion.clave = claveDe(origen_);
    ++conexion.aperturas;
    return true;
}

bool CursorRemoto::refrescar(bool proceder)
{
    // Cleared first, so that every early return counts as a failure. With proceder false the
    // earlier rows stay; past that test they are dropped even if the statement then fails.
    exito_ = false;
    if (!proceder)
        return false;
    columnas_.clear();
    filas_.clear();

    Compartida& conexion = compartida();
    std::vector<std::pair<QString, QString>> campos;
    if (conexion.local) {
        try {
            // Prepared only to learn the columns, which are then known even when the select
            // returns no rows.
            const auto sentencia = conexion.local->prepare(sentencia_);
            filas_ = conexion.local->select(sentencia_);
            for (int posicion = 0; const auto& columna : *sentencia->columns()) {
                // Without rows the sample is an empty value and the position does not advance,
                // which does not matter as nothing is read by it.
                const Value muestra = filas_.empty() ? Value() : filas_.front().value(posicion++);
                campos.emplace_back(columna.name, tipoDe(columna.field, muestra));
            }
        } catch (const DbError& error) {
            informar("0", error.message(), {});
            return false;
        }
    } else if (conexion.odbc) {
        QSqlQuery consulta(QSqlDatabase::database(nombreConexion));
        // The rows are read once from first to last, so the driver need not keep them for going
        // back.
        consulta.setForwardOnly(true);
        if (!consulta.exec(sentencia_)) {
            const QSqlError error = consulta.lastError();
            informar(error.nativeErrorCode(), error.databaseText(), error.driverText());
            return false;
        }
        // Taken before the first next(), so an empty result still has its columns described.
        const QSqlRecord registro = consulta.record();
        auto columnasDe = std::make_shared<std::vector<Columns::Column>>();
        for (int posicion = 0; posicion < registro.count(); ++posicion) {
            campos.emplace_back(registro.fieldName(posicion), tipoDe(registro.field(posicion)));
            columnasDe->push_back({registro.fieldName(posicion)});
        }
        // All the rows point to this one description instead of each holding a copy.
        const auto descritas = std::make_shared<const Columns>(std::move(*columnasDe));
        while (consulta.next()) {
            Values valores;
            for (int posicion = 0; posicion < registro.count(); ++posicion)
                valores.push_back(valorDe(consulta.value(posicion)));
            filas_.emplace_back(descritas, std::move(valores), 0);
        }
    } else {
        // Reached when no connection is open, as after desconectar(): opening one is the work of
        // crear(), which only the constructor calls.
        return false;
    }
    describir(campos);
    exito_ = true;
    return true;
}

void CursorRemoto::describir(const std::vector<std::pair<QString, QString>>& campos)
{
    QStringList esquema, nombres, actualizacion;
    for (const auto& [nombre, tipo] : campos) {
        columnas_ << nombre;
        esquema << nombre + ' ' + tipo;
        nombres << nombre;
        actualizacion << nombre + ' ' + tablaremota_ + '.' + nombre;
    }
    esquema_ = esquema.join(", ");
    // A comma in tablaremota means several tables; the two update lists then stay empty, while the
    // schema is still filled in.
    const bool unaTabla = !tablaremota_.contains(',');
    actualizables_ = unaTabla ? nombres.join(", ") : QString();
    nombresActualizacion_ = unaTabla ? actualizacion.join(", ") : QString();
}

// Numbers are padded on the left to ten places so that they line up; the line number and the
// procedure name are fixed texts.
void CursorRemoto::informar(const QString& numero, const QString& mensaje, const QString& detalles)
{
    const QStringList lineas{"Se ha producido un error:",
                             "  Error: " + numero.rightJustified(10),
                             "  Línea: " + QString("0").rightJustified(10),
                             "  Mensaje: " + mensaje,
                             "  Procedimiento: crea_cursorlocal",
                             "  Detalles: " + detalles,
                             "  Linea de comando: " + sentencia_,
                             "  Tabla actual: " + alias_};
    app_.dialogos.mostrar({lineas.join('\n'), "Error de Conexion", Icono::Pregunta});
}

} // namespace tavorix
