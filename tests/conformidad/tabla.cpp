/*
 * Turns the text of a conformity table into a Tabla, or stops at the first fault with a message
 * saying where it is. leerArchivo loads the file and passes it to leer, which cuts each line into
 * fields with partir and takes it as the screen's name, a mode or a row. The screen must come
 * first, while modes and rows may be mixed, because the modes named by rows are checked after the
 * last line. The property names accepted here are the ones deVentana and deControl know how to
 * read, so a new property has to be added on both sides.
 */
#include "tabla.h"

#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QRegularExpression>

#include <map>

namespace tavorix::test::conformidad {
namespace {

// Remembers whether a field was quoted, since the quotes themselves are dropped. It keeps a quoted
// ";" as plain text instead of a separator, and lets leer take a quoted "modo" or "pantalla" as
// the name of a control.
struct Campo {
    QString texto;
    bool citado = false;
    bool separador() const { return !citado && texto == ";"; }
};

/// The fields of a line: blanks part them, a `#` outside quotes ends the line, and a `;` is a field of its own.
std::optional<std::vector<Campo>> partir(const QString& linea, QString& error)
{
    // Blank and comment lines give an empty list, which is no fault. No value is returned for a
    // fault alone, and then error says which.
    std::vector<Campo> campos;
    qsizetype i = 0;
    const qsizetype fin = linea.size();
    while (i < fin) {
        const QChar c = linea[i];
        // A carriage return counts as a blank, so lines ending in CR LF read the same as those
        // ending in LF.
        if (c.isSpace()) {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == ';') {
            campos.push_back({";"});
            ++i;
        } else if (c == '"') {
            // The field is stored even when nothing stands between the quotes, which is how a row
            // can expect an empty value.
            Campo campo{.citado = true};
            ++i;
            bool cerrado = false;
            while (i < fin) {
                const QChar d = linea[i++];
                if (d == '"') {
                    cerrado = true;
                    break;
                }
                if (d == '\\') {
                    // The end of the line is tested first so that linea[i] is not read past it. In
                    // the table "12\\3" becomes 12\3, while "12\3" is a fault.
                    if (i == fin || (linea[i] != '"' && linea[i] != '\\')) {
                        error = "only \\\" and \\\\ may follow a backslash";
                        return std::nullopt;
                    }
                    campo.texto += linea[i++];
                } else {
                    campo.texto += d;
                }
            }
            if (!cerrado) {
                error = "the quotes are not closed";
                return std::nullopt;
            }
            // The closing quote must be followed by a blank, a #, a ; or the end of the line, so
            // "a"b is refused instead of being read as two fields.
            if (i < fin && !linea[i].isSpace() && linea[i] != '#' && linea[i] != ';') {
                error = "a quoted field must stand apart from the next";
                return std::nullopt;
            }
            campos.push_back(std::move(campo));
        } else {
            Campo campo;
            // A bare field also ends at ; and #, with no blank needed: a;b gives the three fields
            // a, ; and b. A backslash has no special meaning here.
            while (i < fin && !linea[i].isSpace() && linea[i] != '#' && linea[i] != ';' && linea[i] != '"')
                campo.texto += linea[i++];
            if (i < fin && linea[i] == '"') {
                error = "a quote in the middle of a field";
                return std::nullopt;
            }
            campos.push_back(std::move(campo));
        }
    }
    return campos;
}

const QStringList propiedadesDeVentana{"titulo", "modal", "botones", "minimo", "ayuda", "foco"};
const QStringList propiedadesDeControl{"texto",   "etiqueta", "tip",        "estado",       "tecla",
                                       "puntero", "visible",  "habilitado", "solo_lectura", "longitud",
                                       "acepta",  "valor",    "paginas",    "columnas",     "elementos"};
const QStringList acciones{"Nuevo", "Editar", "Ver", "Borrar"};

/// The rules a value must keep, where the property allows only some values.
QString valorInvalido(const QString& propiedad, const QString& valor)
{
    // Properties without a rule here or below take any text. puntero can read other shapes, but a
    // row may expect just these two.
    static const std::map<QString, QStringList> cerrados{
        {"modal", {"si", "no"}},        {"visible", {"si", "no"}},       {"habilitado", {"si", "no"}},
        {"solo_lectura", {"si", "no"}}, {"puntero", {"mano", "flecha"}},
    };
    if (const auto regla = cerrados.find(propiedad); regla != cerrados.end() && !regla->second.contains(valor))
        return propiedad + " is " + regla->second.join(" or ") + ", not \"" + valor + '"';
    if (propiedad == "minimo" && !QRegularExpression("^\\d+x\\d+$").match(valor).hasMatch())
        return "minimo is WxH, as 400x300";
    if (propiedad == "longitud" && !QRegularExpression("^\\d+$").match(valor).hasMatch())
        return "longitud is a number";
    // Splitting an empty text gives one empty item, which is in no list of buttons, so an empty
    // value is refused and "ninguno" has to be written out. The same goes for a doubled comma.
    if (propiedad == "botones" && valor != "ninguno")
        for (const QString& boton : valor.split(','))
            if (!QStringList{"cerrar", "minimizar", "maximizar"}.contains(boton))
                return "botones is a comma list of cerrar, minimizar, maximizar, or ninguno";
    return {};
}

bool teclaValida(const QString& tecla)
{
    // The portable format reads key names the same under any system language. Requiring one
    // combination turns down an empty text and a sequence such as "Ctrl+K, Ctrl+C", which counts
    // as two.
    const QKeySequence secuencia = QKeySequence::fromString(tecla, QKeySequence::PortableText);
    return secuencia.count() == 1 && secuencia[0].key() != Qt::Key_unknown;
}

} // namespace

bool propiedadDeVentana(const QString& propiedad)
{
    return propiedadesDeVentana.contains(propiedad);
}

bool propiedadDeControl(const QString& propiedad)
{
    return propiedadesDeControl.contains(propiedad);
}

TablaLeida leer(const QString& archivo, const QString& texto)
{
    Tabla tabla{.archivo = archivo};
    const QStringList lineas = texto.split('\n');
    // Builds the failed result in one place, with a message such as "ficha.txt:3: the quotes are
    // not closed".
    const auto fallo = [&](int linea, const QString& que) {
        return TablaLeida{std::nullopt, archivo + ':' + QString::number(linea) + ": " + que};
    };
    for (int n = 0; n < lineas.size(); ++n) {
        const int numero = n + 1;
        QString error;
        const std::optional<std::vector<Campo>> leidos = partir(lineas[n], error);
        if (!leidos)
            return fallo(numero, error);
        const std::vector<Campo>& campos = *leidos;
        if (campos.empty())
            continue;
        const QString& primero = campos[0].texto;
        // An empty name means that the screen has not been declared yet, so the first line with
        // fields must declare it.
        if (tabla.pantalla.isEmpty()) {
            if (primero != "pantalla" || campos.size() != 2)
                return fallo(numero, "the table begins with \"pantalla NAME\"");
            tabla.pantalla = campos[1].texto;
            continue;
        }
        if (primero == "pantalla" && !campos[0].citado)
            return fallo(numero, "a table names its screen once");
        if (primero == "modo" && !campos[0].citado) {
            // The four fields are the least a mode can have: modo, its name, abrir and one word of
            // opening.
            if (campos.size() < 4 || campos[2].texto != "abrir")
                return fallo(numero, "a mode is \"modo NAME abrir OPENING [; STEP]...\"");
            Modo modo{.nombre = campos[1].texto, .linea = numero};
            // Rows use * for every mode and commas between modes, so a name containing them could
            // not be told apart there.
            if (modo.nombre == "*" || modo.nombre.contains(','))
                return fallo(numero, "a mode's name has neither * nor commas");
            for (const Modo& otro : tabla.modos)
                if (otro.nombre == modo.nombre)
                    return fallo(numero, "the mode " + modo.nombre + " is named twice");
            // The opening runs to the first separator; each step after it to the next.
            std::vector<std::vector<Campo>> partes(1);
            // Starts after "modo NAME abrir", with one part ready for the opening. "muestra ; clic
            // cmdagregar" becomes the part muestra and the part clic cmdagregar. Two separators in
            // a row or one at the end leave an empty part, which is refused as a step.
            for (size_t i = 3; i < campos.size(); ++i) {
                if (campos[i].separador())
                    partes.emplace_back();
                else
                    partes.back().push_back(campos[i]);
            }
            const std::vector<Campo>& apertura = partes[0];
            const QString como = apertura.empty() ? QString() : apertura[0].texto;
            // The fixed words are tried first and any other single word is taken as a special
            // opening, without checking here that it exists. "Ver 1 2" is too long for the first
            // case and for the others, so it is a fault.
            if (acciones.contains(como) && apertura.size() <= 2) {
                modo.apertura = Modo::Apertura::Ficha;
                modo.accion = como;
                modo.codigo = apertura.size() == 2 ? apertura[1].texto : QString();
            } else if (como == "muestra" && apertura.size() == 1) {
                modo.apertura = Modo::Apertura::Muestra;
            } else if (como == "vacia" && apertura.size() == 1) {
                modo.apertura = Modo::Apertura::Vacia;
            } else if (!como.isEmpty() && apertura.size() == 1) {
                modo.apertura = Modo::Apertura::Especial;
                modo.accion = como;
            } else {
                return fallo(numero,
                             "the opening is Nuevo, Editar, Ver or Borrar [CODE], muestra, vacia or the "
                             "name of a special opening");
            }
            for (size_t p = 1; p < partes.size(); ++p) {
                const std::vector<Campo>& paso = partes[p];
                const QString verbo = paso.empty() ? QString() : paso[0].texto;
                // clic and desde share a branch, but just desde may carry a third field, the text
                // to type. The field count is checked before paso[1] and paso[2] are read.
                if ((verbo == "clic" && paso.size() == 2) ||
                    (verbo == "desde" && (paso.size() == 2 || paso.size() == 3)))
                    modo.pasos.push_back({verbo == "clic" ? Paso::Tipo::Clic : Paso::Tipo::Desde, paso[1].texto,
                                          paso.size() == 3 ? paso[2].texto : QString()});
                else if (verbo == "teclas" && paso.size() == 3)
                    modo.pasos.push_back({Paso::Tipo::Teclas, paso[1].texto, paso[2].texto});
                else if (verbo == "pulsar" && paso.size() == 2 && teclaValida(paso[1].texto))
                    modo.pasos.push_back({Paso::Tipo::Pulsar, paso[1].texto, {}});
                else
                    return fallo(numero, "a step is \"clic NAME\", \"teclas NAME TEXT\", \"pulsar KEY\" or "
                                         "\"desde NAME [TEXT]\"");
            }
            tabla.modos.push_back(std::move(modo));
            continue;
        }
        // A row.
        Fila fila{.control = primero, .linea = numero};
        // Checked before the fields for property and modes are read, as a shorter line would not
        // have them.
        if (campos.size() < 4)
            return fallo(numero, "a row is \"CONTROL PROPERTY MODES VALUE\"");
        fila.propiedad = campos[1].texto;
        const bool ventana = fila.control == "ventana";
        // "ventana" is reserved for the window and has its own list of properties, so texto is
        // fine for a control and refused there.
        if (ventana ? !propiedadDeVentana(fila.propiedad) : !propiedadDeControl(fila.propiedad))
            return fallo(numero, '"' + fila.propiedad + "\" is no property of " +
                                     (ventana ? QString("the window") : QString("a control")));
        // acepta needs two values, the first of them the text that deControl types. A wrong count
        // often means that a value with blanks was left unquoted.
        const size_t valores = fila.propiedad == "acepta" ? 2 : 1;
        if (campos.size() != 3 + valores)
            return fallo(numero, fila.propiedad + " takes " + QString::number(valores) + " value" +
                                     (valores == 1 ? "" : "s") + " after the modes");
        // For * the list stays empty, which Fila::en takes as every mode.
        if (campos[2].texto != "*")
            fila.modos = campos[2].texto.split(',');
        for (size_t i = 3; i < campos.size(); ++i)
            fila.valores << campos[i].texto;
        // The count checked above guarantees that there is a first value.
        if (const QString malo = valorInvalido(fila.propiedad, fila.valores[0]); !malo.isEmpty())
            return fallo(numero, malo);
        tabla.filas.push_back(std::move(fila));
    }
    // Reached by a text with nothing but blanks and comments. There is no line to blame, so the
    // fault is put on the first.
    if (tabla.pantalla.isEmpty())
        return fallo(1, "the table begins with \"pantalla NAME\"");
    if (tabla.modos.empty())
        return fallo(1, "the table names no mode");
    // Done once all modes are known, so a row may stand above the mode it names. The message gives
    // the row's own line.
    for (const Fila& fila : tabla.filas)
        for (const QString& modo : fila.modos)
            if (std::ranges::none_of(tabla.modos, [&](const Modo& m) { return m.nombre == modo; }))
                return fallo(fila.linea, "the mode " + modo + " is not declared");
    return {std::move(tabla), {}};
}

TablaLeida leerArchivo(const QString& ruta)
{
    QFile archivo(ruta);
    // Messages carry the file name without its folders. A file that cannot be opened has no line
    // to give, just the system's reason.
    const QString nombre = QFileInfo(ruta).fileName();
    if (!archivo.open(QIODevice::ReadOnly))
        return {std::nullopt, nombre + ": " + archivo.errorString()};
    return leer(nombre, QString::fromUtf8(archivo.readAll()));
}

} // namespace tavorix::test::conformidad
