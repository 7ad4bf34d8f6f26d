/*
 * Loads and saves the settings and the current commission as text files of name=value lines, with
 * app as the shared state. One table ties each setting's name to its field, and both reading and
 * writing go through it. Loading first settles a joint save that was cut short, then applies the
 * lines, fills the gaps and finally calls alCambiar. A joint save writes a pending file inside the
 * database transaction and renames it over the settings file after the commit. A digest of the
 * rows, on the first line of the pending file, shows at the next start whether that commit took
 * place.
 */
#include "prgs/settings/archivo_ajustes.h"

#include "platform/os/move.h"
#include "platform/os/paths.h"
#include "platform/secret/secret.h"
#include "prgs/settings/variables.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

#include <variant>

namespace tavorix::ajustes {
namespace {

using Miembro = std::variant<QString Ajustes::*, int Ajustes::*, bool Ajustes::*, Decimal Ajustes::*>;

// The name is the text written in the file, so changing it makes the lines of existing files
// unknown, and aplicar skips those.
struct Ajuste {
    const char* nombre;
    Miembro miembro;
};

// Every setting that the file holds, in the order it is written.
const std::array catalogo{
    Ajuste{"_nombrecol", &Ajustes::_nombrecol},
    Ajuste{"_ncolegio", &Ajustes::_ncolegio},
    Ajuste{"_sociedad", &Ajustes::_sociedad},
    Ajuste{"_soc_porc", &Ajustes::_soc_porc},
    Ajuste{"_actuacion", &Ajustes::_actuacion},
    Ajuste{"_colpral", &Ajustes::_colpral},
    Ajuste{"_socpral", &Ajustes::_socpral},
    Ajuste{"_password", &Ajustes::_password},
    Ajuste{"_codigobarras", &Ajustes::_codigobarras},
    Ajuste{"_logo", &Ajustes::_logo},
    Ajuste{"_logopersonal", &Ajustes::_logopersonal},
    Ajuste{"_cabecera", &Ajustes::_cabecera},
    Ajuste{"_piepagina", &Ajustes::_piepagina},
    Ajuste{"_cip", &Ajustes::_cip},
    Ajuste{"_ciptabla", &Ajustes::_ciptabla},
    Ajuste{"_costemodo", &Ajustes::_costemodo},
    Ajuste{"_porc_hon", &Ajustes::_porc_hon},
    Ajuste{"_cc", &Ajustes::_cc},
    Ajuste{"_cc2", &Ajustes::_cc2},
    Ajuste{"_ccof", &Ajustes::_ccof},
    Ajuste{"_k_reforma", &Ajustes::_k_reforma},
    Ajuste{"_k_obra_of", &Ajustes::_k_obra_of},
    Ajuste{"_fa", &Ajustes::_fa},
    Ajuste{"_ca", &Ajustes::_ca},
    Ajuste{"_ci", &Ajustes::_ci},
    Ajuste{"_ob_of_min", &Ajustes::_ob_of_min},
    Ajuste{"_visados", &Ajustes::_visados},
    Ajuste{"_vis_tab", &Ajustes::_vis_tab},
    Ajuste{"_vis_porc", &Ajustes::_vis_porc},
    Ajuste{"_vis_urg", &Ajustes::_vis_urg},
    Ajuste{"_vis_do", &Ajustes::_vis_do},
    Ajuste{"_vis_moneda", &Ajustes::_vis_moneda},
    Ajuste{"_fijo", &Ajustes::_fijo},
    Ajuste{"_s_obra_of", &Ajustes::_s_obra_of},
    Ajuste{"_cz", &Ajustes::_cz},
    Ajuste{"_iva", &Ajustes::_iva},
    Ajuste{"_irpf", &Ajustes::_irpf},
    Ajuste{"_monedatxt", &Ajustes::_monedatxt},
    Ajuste{"_monedadec", &Ajustes::_monedadec},
    Ajuste{"_monedaplr", &Ajustes::_monedaplr},
    Ajuste{"_separadormiles", &Ajustes::_separadormiles},
    Ajuste{"_separadordec", &Ajustes::_separadordec},
    Ajuste{"_tapiz", &Ajustes::_tapiz},
    Ajuste{"_fondo", &Ajustes::_fondo},
    Ajuste{"_bigbotonesbarra", &Ajustes::_bigbotonesbarra},
    Ajuste{"_etiquetasbarra", &Ajustes::_etiquetasbarra},
    Ajuste{"_msgexit", &Ajustes::_msgexit},
    Ajuste{"_email", &Ajustes::_email},
    Ajuste{"_emailconsulta", &Ajustes::_emailconsulta},
    Ajuste{"_web", &Ajustes::_web},
    Ajuste{"_cteweb", &Ajustes::_cteweb},
    Ajuste{"_emailfrom", &Ajustes::_emailfrom},
    Ajuste{"_emaillogin", &Ajustes::_emaillogin},
    Ajuste{"_emailpassw", &Ajustes::_emailpassw},
    Ajuste{"_emailsmtp", &Ajustes::_emailsmtp},
    Ajuste{"_emailpuerto", &Ajustes::_emailpuerto},
    Ajuste{"_emailauten", &Ajustes::_emailauten},
    Ajuste{"_emailssl", &Ajustes::_emailssl},
    Ajuste{"_vistamaps", &Ajustes::_vistamaps},
    Ajuste{"_clasemaps", &Ajustes::_clasemaps},
    Ajuste{"_vistamapstipo", &Ajustes::_vistamapstipo},
    Ajuste{"_clavemapsgoogle", &Ajustes::_clavemapsgoogle},
    Ajuste{"_clavemapsbing", &Ajustes::_clavemapsbing},
    Ajuste{"_usuariocomandos", &Ajustes::_usuariocomandos},
    Ajuste{"_pdcp", &Ajustes::_pdcp},
    Ajuste{"_pdcppers", &Ajustes::_pdcppers},
    Ajuste{"_pdcptexto", &Ajustes::_pdcptexto},
    Ajuste{"_pdcppersemail", &Ajustes::_pdcppersemail},
    Ajuste{"_pdcpemail", &Ajustes::_pdcpemail},
    Ajuste{"_fileerror", &Ajustes::_fileerror},
    Ajuste{"_sizefileerror", &Ajustes::_sizefileerror},
    Ajuste{"_contador", &Ajustes::_contador},
};

// Rows are numbered from 1 in the file: `_acontador.3=2,CLIENTES` sets _acontador[2] to CLIENTES,
// not automatic.
const QString contadorClave = "_acontador.";

// Values are written escaped, so that each is always one line; blanks are data.
using variables::desescapar;
using variables::escapar;

// The counterpart of asignar: each branch must write a form that asignar accepts for the same
// type, or the setting counts as missing at the next load.
QString escribir(const Ajustes& ajustes, const Miembro& miembro)
{
    return std::visit(
        [&](auto puntero) -> QString {
            const auto& valor = ajustes.*puntero;
            using Tipo = std::decay_t<decltype(valor)>;
            if constexpr (std::same_as<Tipo, QString>)
                return escapar(valor);
            else if constexpr (std::same_as<Tipo, bool>)
                return valor ? "true" : "false";
            else if constexpr (std::same_as<Tipo, int>)
                return QString::number(valor);
            else
                return valor.toString();
        },
        miembro);
}

/// False when the text is not of the setting's kind; the setting is then left as it was.
bool asignar(Ajustes& ajustes, const Miembro& miembro, const QString& texto)
{
    // The type of the member pointer picks the branch at compile time, so a new kind of setting
    // needs a branch here and in escribir.
    return std::visit(
        [&](auto puntero) -> bool {
            auto& valor = ajustes.*puntero;
            using Tipo = std::decay_t<decltype(valor)>;
            if constexpr (std::same_as<Tipo, QString>) {
                valor = desescapar(texto);
                return true;
            } else if constexpr (std::same_as<Tipo, bool>) {
                // Only these two exact words count. "1" or "True" is refused, and normalizar then
                // treats the setting as missing.
                if (texto != "true" && texto != "false")
                    return false;
                valor = texto == "true";
                return true;
            } else if constexpr (std::same_as<Tipo, int>) {
                bool numero = false;
                // toInt needs the whole text to be a number: "12a" gives 0 with numero false, and
                // that 0 must not reach the setting.
                const int leido = texto.toInt(&numero);
                if (numero)
                    valor = leido;
                return numero;
            } else {
                const std::optional<Decimal> leido = Decimal::parse(QStringView(texto));
                if (leido)
                    valor = *leido;
                return leido.has_value();
            }
        },
        miembro);
}

/// The lines of a file as name and value, or nothing when the file is damaged.
std::optional<std::vector<std::pair<QString, QString>>> lineas(const QByteArray& contenido)
{
    QString texto;
    {
        // A decoder object is used because it remembers invalid bytes, where a plain conversion
        // would quietly replace them. The decoding happens on the assignment to texto, so hasError
        // must be asked after it.
        auto decodificar = QStringDecoder(QStringDecoder::Utf8);
        texto = decodificar(contenido);
        if (decodificar.hasError())
            return std::nullopt;
    }
    std::vector<std::pair<QString, QString>> leidas;
    for (QString linea : texto.split('\n')) {
        // Only the carriage return of a Windows line end goes; trimming the line would lose blanks
        // that belong to the value.
        if (linea.endsWith('\r'))
            linea.chop(1);
        if (linea.trimmed().isEmpty() || linea.startsWith('#'))
            continue;
        const qsizetype igual = linea.indexOf('=');
        // One line without "=", or with nothing before it, condemns the whole file, so a
        // half-readable file is not applied in part.
        if (igual <= 0)
            return std::nullopt;
        // The first "=" divides the line, so `_web=a?b=c` gives the value "a?b=c". The name is
        // trimmed and the value is not.
        leidas.emplace_back(linea.first(igual).trimmed(), linea.sliced(igual + 1));
    }
    return leidas;
}

// Missing and damaged are kept apart because abrir has already reported a damaged file, while
// var_leer reports a missing one only on request.
enum class Estado { Falta, Leido, Danado };

struct Archivo {
    Estado estado = Estado::Falta;
    std::vector<std::pair<QString, QString>> lineas;
};

/// Reads one of the files; a damaged one is reported and renamed, so that the next save does not hide it.
Archivo abrir(Entorno& app, const QString& nombre, const QString& que, const QString& consecuencia)
{
    const QString ruta = app.carpetas.ruta(nombre);
    if (!QFileInfo::exists(ruta))
        return {};
    // A failed read falls through to the same warning as unreadable contents, but that file is not
    // renamed.
    const Result<QByteArray> contenido = os::readFile(ruta);
    if (contenido) {
        if (auto leidas = lineas(*contenido))
            return {Estado::Leido, std::move(*leidas)};
    }
    // Earlier copies are kept: the first is set aside as ".dañado", the next as ".dañado2", then
    // ".dañado3".
    QString aparte = ruta + ".dañado";
    for (int n = 2; QFileInfo::exists(aparte); ++n)
        aparte = ruta + ".dañado" + QString::number(n);
    // The warning mentions a copy only when the rename succeeded, so it does not send the user to
    // a file that is not there.
    const bool apartado = contenido && QFile::rename(ruta, aparte);
    app.dialogos.aviso(
        "El archivo de " + que + ' ' + QDir::toNativeSeparators(ruta) + " está dañado." +
            (apartado ? "\nSe ha guardado aparte como " + os::baseName(aparte) + '.' : QString()) + '\n' +
            consecuencia + "\n\nPONGASE EN CONTACTO CON EL ADMINISTRADOR DE LA APLICACION",
        "Archivo dañado");
    return {Estado::Danado, {}};
}

// Text that is not sealed passes through unchanged. When the key cannot be obtained or the seal
// does not open, the password becomes empty and loading goes on.
QString descifrar(const Entorno& app, const QString& valor)
{
    if (!secret::isSealed(valor))
        return valor;
    const Result<QByteArray> clave = secret::installationKey(app.carpetas.ruta(archivoClave));
    if (!clave)
        return {};
    const Result<QString> claro = secret::open(*clave, valor);
    return claro ? *claro : QString();
}

/// Applies the file's lines; gives the names of the settings that it held of their own kind.
QSet<QString> aplicar(Entorno& app, const std::vector<std::pair<QString, QString>>& leidas)
{
    // Holds just the names whose value was accepted; normalizar takes all others as missing.
    // Counter lines are not recorded here.
    QSet<QString> validos;
    Ajustes& ajustes = app.ajustes;
    for (const auto& [nombre, valor] : leidas) {
        if (nombre.startsWith(contadorClave)) {
            bool numero = false;
            // The number in the file starts at 1 and the array at 0. A number out of range, or a
            // value with nothing before its comma, is ignored and the row keeps what it had.
            const int fila = nombre.sliced(contadorClave.size()).toInt(&numero) - 1;
            const qsizetype coma = valor.indexOf(',');
            // Anything but "2" before the comma means automatic, and the list name is put in
            // capitals: "1, clientes" gives CLIENTES, automatic.
            if (numero && fila >= 0 && fila < static_cast<int>(ajustes._acontador.size()) && coma > 0)
                ajustes._acontador[static_cast<std::size_t>(fila)] = {
                    valor.sliced(coma + 1).trimmed().toUpper(), valor.first(coma).trimmed() != "2"};
            continue;
        }
        const auto ajuste =
            std::ranges::find_if(catalogo, [&nombre = nombre](const Ajuste& a) { return nombre == a.nombre; });
        if (ajuste == catalogo.end())
            continue; // a folder, a right, or a setting of another version
        // The password is unescaped to reach the sealed text, opened, and escaped again because
        // asignar unescapes every text. Without that last step, a password with a character that
        // escapar rewrites would be altered.
        const QString texto = nombre == "_emailpassw" ? escapar(descifrar(app, desescapar(valor))) : valor;
        // A repeated name ends with its last acceptable value, since a refused one leaves the
        // setting alone.
        if (asignar(ajustes, ajuste->miembro, texto))
            validos.insert(nombre);
    }
    return validos;
}

/// What a setting is worth when the file lacks it or holds another kind of value.
void normalizar(Ajustes& a, const QSet<QString>& leidos, const Carpetas& carpetas)
{
    // A value of the wrong kind counts as missing too. Settings that have no rule below keep what
    // was in memory before the load.
    const auto falta = [&](const char* nombre) { return !leidos.contains(nombre); };
    const Ajustes porDefecto;

    // The table has a meaning only with _cip 1. When the file lacks it the choice is "N", although
    // a fresh Ajustes has "A"; several rules below differ from the defaults in this way.
    if (a._cip != 1)
        a._ciptabla.clear();
    else if (falta("_ciptabla"))
        a._ciptabla = "N";
    if (falta("_costemodo"))
        a._costemodo = 1;
    if (falta("_fondo"))
        a._fondo = 0xFFFFFF;
    if (falta("_tapiz"))
        a._tapiz.clear();
    // Only the file name is kept and joined to this workstation's own folder, because the saved
    // value may carry the full path of another one. Any path ending in FIRMA.BMP becomes
    // BMPS/FIRMA.BMP here, and an empty one becomes BMPS/NADA.BMP.
    const QString personal = os::baseName(a._logopersonal);
    a._logopersonal = carpetas.ruta("BMPS/" + (personal.isEmpty() ? "NADA.BMP" : personal));
    a._logo = falta("_logo") ? "NADA.BMP" : a._logo.trimmed();

    // The opposite of the default: a file that does not mention the counter turns it off.
    if (falta("_contador"))
        a._contador = false;
    if (falta("_fileerror"))
        a._fileerror = true;
    // A size read from the file counts only while the error log is on; otherwise it returns to 10.
    if (falta("_sizefileerror") || !a._fileerror)
        a._sizefileerror = 10;
    if (falta("_bigbotonesbarra"))
        a._bigbotonesbarra = false;
    if (falta("_etiquetasbarra"))
        a._etiquetasbarra = true;

    if (falta("_soc_porc"))
        a._soc_porc = 50;
    if (falta("_ob_of_min"))
        a._ob_of_min = 15;
    if (falta("_msgexit"))
        a._msgexit = true;
    if (falta("_cteweb"))
        a._cteweb = porDefecto._cteweb;
    if (falta("_vistamaps"))
        a._vistamaps = true;
    if (falta("_clasemaps"))
        a._clasemaps = 2;
    if (falta("_vistamapstipo"))
        a._vistamapstipo = "ROADMAP";
    // The value 3 is read as 2, and so is a missing one, while a fresh Ajustes has 1.
    if (falta("_email") || a._email == 3)
        a._email = 2;
    // The name is found from the member pointer, so each field in this list must be in catalogo:
    // the result of find is dereferenced without a check.
    for (QString Ajustes::*texto : {&Ajustes::_emailfrom, &Ajustes::_emaillogin, &Ajustes::_emailpassw,
                                    &Ajustes::_emailsmtp, &Ajustes::_emailpuerto})
        if (falta(std::ranges::find(catalogo, Miembro(texto), &Ajuste::miembro)->nombre))
            (a.*texto).clear();
    if (falta("_emailauten"))
        a._emailauten = false;
    if (falta("_emailssl"))
        a._emailssl = false;
    if (falta("_pdcp"))
        a._pdcp = true;
    if (falta("_pdcppers"))
        a._pdcppers = false;
    if (falta("_pdcppersemail"))
        a._pdcppersemail = false;
    // The text survives only with its switch on, so turning _pdcppers off discards it at the next
    // load. The address below follows _pdcppersemail in the same way.
    if (!a._pdcppers || falta("_pdcptexto"))
        a._pdcptexto.clear();
    if (!a._pdcppersemail || falta("_pdcpemail"))
        a._pdcpemail.clear();
}

/// The settings file's text for these settings.
Result<QByteArray> contenido(const Entorno& app, const Ajustes& ajustes)
{
    // The heading starts with "#", which lineas skips when the file is read back.
    QStringList lineas{"# Ajustes de TAVORIX"};
    for (const Ajuste& ajuste : catalogo) {
        QString valor = escribir(ajustes, ajuste.miembro);
        // An empty password is written as an empty value and needs no key.
        if (ajuste.nombre == QLatin1StringView("_emailpassw") && !ajustes._emailpassw.isEmpty()) {
            const Result<QByteArray> clave = secret::installationKey(app.carpetas.ruta(archivoClave));
            // Without a key the whole save is refused, so the password is not written in the
            // clear.
            if (!clave)
                return clave.error();
            valor = secret::seal(*clave, ajustes._emailpassw);
        }
        lineas << QString(ajuste.nombre) + '=' + valor;
    }
    // All rows are written, in array order, because aplicar finds a row by its number and not by
    // its list.
    for (std::size_t fila = 0; fila < ajustes._acontador.size(); ++fila) {
        const Contador& contador = ajustes._acontador[fila];
        lineas << contadorClave + QString::number(fila + 1) + '=' + (contador.automatico ? "1," : "2,") +
                      contador.lista;
    }
    return (lineas.join('\n') + '\n').toUtf8();
}

// A save of the settings together with the database goes first to this file, headed by the mark of what
// the database holds once that save is committed.
const QString archivoPendiente = archivoAjustes + ".pendiente";
// It must start with "#": the pending file becomes the settings file by a mere rename, and lineas
// then passes over the mark as a comment.
const QByteArray marcaDeFilas = "# filas ";

/// A digest of what the settings are loaded from: every settings row and who is principal.
QByteArray huella(Database& db)
{
    // One digest runs over the three queries in a fixed order. guardarJunto and asentar must both
    // use this function, since they compare its results.
    QCryptographicHash resumen(QCryptographicHash::Sha256);
    const auto anadir = [&](const Records& filas) {
        for (const Record& fila : filas) {
            // The separator after each value, and the line break after each row, keep "ab","c"
            // from giving the same bytes as "a","bc".
            for (int i = 0; i < fila.columns().size(); ++i)
                resumen.addData(fila.value(i).toText().toUtf8().append('\x1f'));
            resumen.addData("\n");
        }
    };
    // The order by _id matters: the same rows in another order would give another digest, and a
    // committed save would be dropped.
    anadir(db.select("SELECT * FROM vglobal ORDER BY _id"));
    anadir(db.select("SELECT codigo FROM personal WHERE principal ORDER BY _id"));
    anadir(db.select("SELECT codigo FROM soc_prof WHERE principal ORDER BY _id"));
    // Hexadecimal text holds no line break, so the mark stays on the first line of the pending
    // file.
    return resumen.result().toHex();
}

// Values must come already escaped, since a raw line break would split one of them in two.
Status escribirArchivo(const Entorno& app, const QString& nombre, const QStringList& lineas)
{
    // Each save replaces the file, also with what it held: its date tells when the practice last saved it.
    return os::replaceFile(app.carpetas.ruta(nombre), (lineas.join('\n') + '\n').toUtf8(), {.freshDate = true});
}

} // namespace

bool var_leer(Entorno& app, bool aviso)
{
    // Comes before any reading: if a committed save still waits in the pending file, the old
    // settings would otherwise be loaded beside the new rows.
    asentar(app);
    // The counters go back to their default lists first, because aplicar touches only the rows
    // that the file names.
    for (std::size_t fila = 0; fila < app.ajustes._acontador.size(); ++fila)
        app.ajustes._acontador[fila] = {Ajustes()._acontador[fila].lista, true};

    const Archivo ajustes =
        abrir(app, archivoAjustes, "variables", "Se restablecerán los valores por defecto.");
    QSet<QString> leidos;
    if (ajustes.estado == Estado::Leido) {
        leidos = aplicar(app, ajustes.lineas);
    } else {
        if (ajustes.estado == Estado::Falta && aviso)
            app.dialogos.aviso("No se encuentra el archivo de variables " + archivoAjustes +
                                   "\nSe restablecerán los valores por defecto.\n\n"
                                   "PONGASE EN CONTACTO CON EL ADMINISTRADOR DE LA APLICACION",
                               "Archivo no encontrado");
        // The defaults grant the user nothing: his rights come from his row of users alone. A wallpaper already
        // chosen stays: the first run picks it for the screen before the college's settings are made.
        const QString tapiz = app.ajustes._tapiz;
        app.ajustes = Ajustes();
        app.ajustes._tapiz = tapiz;
        app.usuario.id = "INICIAR";
        // Every name is marked as read, so that normalizar leaves the defaults alone. Otherwise
        // _ciptabla would turn from "A" to "N", _contador would go off and the kept wallpaper
        // would be cleared.
        for (const Ajuste& ajuste : catalogo)
            leidos.insert(ajuste.nombre);
    }

    const Archivo encargo = abrir(app, archivoEncargo, "configuración", "Deberá seleccionar un encargo.");
    // Cleared before the lines are applied, so a missing or damaged file leaves no commission from
    // an earlier load.
    app.encargo = {};
    if (encargo.estado == Estado::Leido) {
        for (const auto& [nombre, valor] : encargo.lineas) {
            if (nombre == "encargocodigo")
                app.encargo.codigo = desescapar(valor);
            else if (nombre == "encargotitulo")
                app.encargo.titulo = desescapar(valor);
        }
    } else if (encargo.estado == Estado::Falta && aviso) {
        app.dialogos.aviso("No se encuentra el archivo de configuración " + archivoEncargo +
                               "\nDeberá seleccionar un encargo.\n\n"
                               "PONGASE EN CONTACTO CON EL ADMINISTRADOR DE LA APLICACION",
                           "Archivo no encontrado");
    }

    // Runs for both outcomes: even the defaults need their personal logo turned into a path.
    normalizar(app.ajustes, leidos, app.carpetas);
    app.rotuloVentana = ":: TAVORIX " + QString::number(app.hoy().year()) + " :: ";
    if (app.usuario.id.isEmpty())
        app.usuario.id = "INICIAR";
    // Called last, when settings, commission, caption and user are all in place.
    app.alCambiar();
    // The commission file has no part in the result; its absence still gives true.
    return ajustes.estado == Estado::Leido;
}

Status guardar(const Entorno& app)
{
    // The text is made before the file is touched, so a key that cannot be had leaves the old file
    // whole.
    const Result<QByteArray> texto = contenido(app, app.ajustes);
    if (!texto)
        return texto.error();
    return os::replaceFile(app.carpetas.ruta(archivoAjustes), *texto, {.freshDate = true});
}

Status guardarJunto(Entorno& app, const Ajustes& ajustes, const std::function<void()>& filas)
{
    // Built before the transaction begins, so a failure with the key ends the save before any row
    // is written.
    const Result<QByteArray> texto = contenido(app, ajustes);
    if (!texto)
        return texto.error();
    const QString pendiente = app.carpetas.ruta(archivoPendiente);
    const Status guardado = app.db.transaction([&] {
        // Must run before huella, which has to see the new rows; the digest of the old ones would
        // make asentar drop a committed save.
        filas();
        // Written in full before the commit, so that a disk without room refuses the whole save; the mark
        // of the rows tells the next start whether the commit that follows took place.
        const Status escrito = os::replaceFile(pendiente, marcaDeFilas + huella(app.db) + '\n' + *texto);
        // Throwing makes the transaction fail, so the rows are not kept without their file. The
        // message names the settings file, which the user knows, and not the pending one.
        if (!escrito)
            throw Failure(
                QString(escrito.error().message).replace(pendiente, app.carpetas.ruta(archivoAjustes)));
    });
    if (!guardado) {
        // The rows were not stored, so the file that describes them must not stay behind.
        QFile::remove(pendiente);
        return guardado;
    }
    // Set only after the commit, so a failed save leaves the settings in force untouched.
    // alCambiar is not called here.
    app.ajustes = ajustes;
    // The rows are stored; what is left is a rename, which takes no room. Another workstation that starts
    // meanwhile may have put the file in its place already.
    if (Status puesto = os::moveOver(pendiente, app.carpetas.ruta(archivoAjustes));
        !puesto && QFileInfo::exists(pendiente))
        return puesto;
    return {};
}

void asentar(Entorno& app)
{
    const QFileInfo pendiente(app.carpetas.ruta(archivoPendiente));
    // The pattern also finds longer names that begin with the pending file's. It is a function
    // because the folder is listed again under the lock, when another workstation may have changed
    // it.
    const auto rastros = [&] {
        return pendiente.dir().entryList({pendiente.fileName() + '*'}, QDir::Files | QDir::Hidden);
    };
    // Without a database the mark cannot be compared, so the files wait for a later start. With no
    // traces, the usual case, no lock is taken.
    if (!app.db.isOpen() || rastros().isEmpty())
        return;
    // Under the write lock: a save still under way on another workstation is judged once it has ended.
    (void)app.db.transaction([&] {
        for (const QString& rastro : rastros())
            if (rastro != pendiente.fileName()) // a copy that was cut short while it was being written
                QFile::remove(pendiente.dir().filePath(rastro));
        const Result<QByteArray> texto = os::readFile(pendiente.filePath());
        // Nothing to settle: there were only cut-short copies, or the pending file went before the
        // lock was obtained.
        if (!texto)
            return;
        const qsizetype fin = texto->indexOf('\n');
        // Equal digests mean the rows of that save are in the database, so its file takes its
        // place; after a rollback they differ and the file is removed. The mark holds no line
        // break, so startsWith also ensures that the first line is long enough for sliced.
        if (texto->startsWith(marcaDeFilas) && fin > 0 &&
            texto->first(fin).sliced(marcaDeFilas.size()) == huella(app.db))
            (void)os::moveOver(pendiente.filePath(), app.carpetas.ruta(archivoAjustes));
        else
            QFile::remove(pendiente.filePath());
    });
}

// The two names must match those that var_leer compares, and escaping keeps a title with line
// breaks on one line.
Status guardarEncargo(const Entorno& app)
{
    return escribirArchivo(
        app, archivoEncargo,
        {"encargocodigo=" + escapar(app.encargo.codigo), "encargotitulo=" + escapar(app.encargo.titulo)});
}

namespace {

// Memory and caption change before the file is written. A failed write is shown, but the
// commission stays current and alCambiar still runs.
void ponerActual(Entorno& app, const EncargoActual& encargo, const QString& rotulo)
{
    app.encargo = encargo;
    app.rotuloVentana = rotulo;
    if (const Status guardado = guardarEncargo(app); !guardado)
        app.dialogos.error(guardado.error().message);
    app.alCambiar();
}

} // namespace

void hacerActual(Entorno& app, const EncargoActual& encargo)
{
    ponerActual(app, encargo, ":: TAVORIX :: ");
}

void renombrarActual(Entorno& app, const EncargoActual& encargo)
{
    ponerActual(app, encargo, ":: TAVORIX 2002 :: ");
}

} // namespace tavorix::ajustes
