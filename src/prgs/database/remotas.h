#pragma once

#include "prgs/entorno.h"

namespace tavorix {

/// The engine value that reads the program's own container.
inline constexpr char motorLocal[] = "TAVORIX";

/// Where a list reads its rows through a connection. ADO is served by ODBC as well.
struct OrigenRemoto {
    QString motorbase = "SQLSERVER"; ///< motorLocal, "SQLSERVER" or "FIREBIRD"
    QString accesodatos = "ODBC";
    QString basedatos = "RIDIRORU"; ///< the container file, or the server's database
    QString server = "Servidor";
    int puerto = 0;                ///< 0 for the driver's own
    QString driver = "SQL Server"; ///< the server's ODBC driver, by its registered name or its file
    QString userid = "SA";
    QString password; ///< asked for, never stored
};

/// What the settings give every list: the container under the working folder, read directly.
OrigenRemoto origenLocal(const Carpetas& carpetas);

/// A list's rows read from a statement over one connection that the whole program shares: the first cursor
/// opens it and the later ones reuse it. The rows are the cursor's own; nothing is sent back.
class CursorRemoto {
public:
    CursorRemoto(Entorno& app, const OrigenRemoto& origen, QString tablaremota, QString alias, QString clave,
                 QString sentencia, QString base = {});

    bool exito() const { return exito_; }
    const QString& alias() const { return alias_; }
    const QString& tablaremota() const { return tablaremota_; }
    const QString& clave() const { return clave_; }
    const QString& base() const { return base_; }
    const QStringList& columnas() const { return columnas_; }
    const Records& filas() const { return filas_; }

    /// Each field as its name, a blank and its type: "codigo C(5), pem N(14,2), fecha D(8)".
    const QString& esquema() const { return esquema_; }

    /// Over one table only: every field, and each with its table ("codigo clientes.codigo"); else empty.
    const QString& actualizables() const { return actualizables_; }
    const QString& nombresActualizacion() const { return nombresActualizacion_; }

    /// Reads the rows again. False leaves it without success.
    bool refrescar(bool proceder = true);

    /// Closes the shared connection; the next cursor opens it again.
    static void desconectar();

    /// How many times a connection was opened, for those who check that it is shared.
    static int aperturas();

private:
    bool crear();
    void describir(const std::vector<std::pair<QString, QString>>& campos);
    void informar(const QString& numero, const QString& mensaje, const QString& detalles);

    Entorno& app_;
    OrigenRemoto origen_;
    QString tablaremota_;
    QString alias_;
    QString clave_;
    QString sentencia_;
    QString base_;
    bool exito_ = false;
    QStringList columnas_;
    Records filas_;
    QString esquema_;
    QString actualizables_;
    QString nombresActualizacion_;
};

} // namespace tavorix
