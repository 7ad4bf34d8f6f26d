/*
 * Holds the text and number helpers that forms and printed documents draw on: memo sections,
 * personal names, punctuated figures, justified paragraphs, quoting and construction codes. The
 * functions keep no state between calls; the static pattern and the static table are built once
 * and only read. Justifying is the one longer path: the paragraph is cut into lines by character
 * count, and the lines are then widened one by one against a measure that the caller may supply.
 */
#include "prgs/utiles/textos.h"

#include "prgs/utiles/secciones.h"

#include <QRegularExpression>

namespace tavorix {

QString getMemo(const QString& memo, const QString& titulo)
{
    QString texto = leerSeccion(memo, titulo).texto;
    // A missing or blank section stays as it is, so no lone full stop is printed.
    if (!texto.trimmed().isEmpty() && !texto.endsWith(u'.'))
        texto += u'.';
    return texto;
}

// The name is cut at its first, second and last blanks, and the number of blanks decides which cut
// ends the given name. The second surname is always the last word.
QString separarNombre(const QString& nombre, int seccion)
{
    QString texto = nombre.trimmed();
    const auto blancos = texto.count(u' ');
    if (blancos == 0)
        return texto;
    const qsizetype primero = texto.indexOf(u' ');
    const qsizetype segundo = blancos >= 2 ? texto.indexOf(u' ', primero + 1) : -1;
    const qsizetype ultimo = texto.lastIndexOf(u' ');
    const QString capitales = texto.toUpper();
    QString nombrePila, apellido1;
    // One word of given name: "Juan García López" gives "Juan ", "García" and "López". With a
    // particle the middle stays whole: "Juan de la Fuente López" gives "de la Fuente" as first
    // surname.
    if (blancos == 2 || (blancos > 2 && (capitales.contains(u" DE ") || capitales.contains(u" DEL ")))) {
        nombrePila = texto.left(primero + 1);
        apellido1 = texto.mid(primero + 1, ultimo - primero - 1);
    } else if (blancos == 3) {
        // Four words are read as a double given name: "José Luis García López" gives "José Luis "
        // and "García".
        nombrePila = texto.left(segundo + 1);
        apellido1 = texto.mid(segundo + 1, ultimo - segundo - 1);
    } else {
        // With a single blank there is no given name, so "García López" fills just the two
        // surnames. Longer names without a particle give their first two words to the given name
        // and everything up to the last blank to the first surname.
        nombrePila = segundo < 0 ? QString() : texto.left(segundo + 1);
        const qsizetype desde = segundo < 0 ? 0 : segundo + 1;
        apellido1 = texto.mid(desde, ultimo - desde);
    }
    QString apellido2 = texto.mid(ultimo + 1);
    switch (seccion) {
    case 0: return nombrePila.trimmed() + ' ' + apellido1.trimmed() + ' ' + apellido2.trimmed();
    case 1: return nombrePila;
    case 2: return apellido1;
    case 3: return apellido2;
    default: return {};
    }
}

namespace {

/// The number a text begins with, blanks before it ignored, read as far as it goes ("12.5 m2" is 12.5); 0
/// when it begins with none.
Decimal numeroDelTexto(const QString& texto)
{
    // The point is the only decimal mark read here, so "12,5" gives 12.
    static const QRegularExpression inicio(QStringLiteral(R"(^\s*([+-]?(\d+(\.\d+)?|\.\d+)))"));
    const QRegularExpressionMatch hallado = inicio.match(texto);
    return hallado.hasMatch() ? Decimal::parse(hallado.captured(1)).value_or(Decimal()) : Decimal();
}

} // namespace

Result<QString> punteado(const Value& dato, int decimales, const NumberFormat& separadores)
{
    if (decimales > 8)
        return Error{QStringLiteral("Demasiados decimales solicitados")};
    if (dato.type() != Value::Type::Number && dato.type() != Value::Type::Text)
        return Error{QStringLiteral("El dato debe ser numérico o de carácter")};
    // A negative count is treated as none rather than refused.
    decimales = std::max(decimales, 0);
    const Decimal numero = dato.type() == Value::Type::Number ? dato.toNumber() : numeroDelTexto(dato.toText());
    return separadores.format(numero.rounded(decimales), decimales);
}

namespace {

QStringList partir(const QString& texto, int longitud)
{
    QStringList lineas;
    QString linea;
    for (const QString& palabra : texto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        // The 1 is the joining blank. With a limit of 10, "uno dos" (7) cannot take "tres", as 7 +
        // 1 + 4 is 12. A word longer than the limit is not cut: it gets a line to itself.
        if (!linea.isEmpty() && linea.size() + 1 + palabra.size() > longitud) {
            lineas.append(linea);
            linea.clear();
        }
        linea += (linea.isEmpty() ? QString() : QStringLiteral(" ")) + palabra;
    }
    if (!linea.isEmpty())
        lineas.append(linea);
    return lineas;
}

// Blanks are added from right to left, starting over at the end when the front is reached. "uno
// dos tres" widened to 14 characters first doubles the blank before "tres", then the one before
// "dos". The measure must grow with each blank, or the loop would not end.
void ensanchar(QString& linea, qreal objetivo, const Medida& medida)
{
    // A single word offers no place to widen, and the loop below would never stop.
    if (!linea.contains(u' '))
        return;
    qsizetype posicion = linea.size() - 2;
    while (medida(linea) < objetivo) {
        if (posicion < 0)
            posicion = linea.size() - 2;
        if (linea[posicion] == u' ') {
            linea.insert(posicion, u' ');
            --posicion; // on past the pair
        }
        --posicion;
    }
}

} // namespace

QString justificar(const QString& texto, int longitud, bool forzar, const Medida& medida)
{
    const QString limpio = texto.trimmed();
    // The text comes back untouched here, without the closing CR LF that wrapped lines get.
    if (limpio.isEmpty() || longitud <= 0)
        return texto;
    const Medida ancho = medida ? medida : [](const QString& linea) { return qreal(linea.size()); };
    QStringList lineas = partir(limpio, longitud);
    // Wrapping counts characters while widening uses the measure: 60 characters give a target of
    // 69 units.
    qreal objetivo = longitud * 1.15;
    if (forzar) {
        objetivo = 0;
        for (const QString& linea : lineas)
            objetivo = std::max(objetivo, ancho(linea));
    }
    QString resultado;
    for (QString& linea : lineas) {
        // Lines that end in a full stop, a digit or another mark keep their natural width, as the
        // end of a paragraph usually does.
        if (linea.back().isLetter() || linea.back() == u',')
            ensanchar(linea, objetivo, ancho);
        resultado += linea + QStringLiteral("\r\n");
    }
    return resultado;
}

QByteArray latin1ToUtf8(const QByteArray& texto)
{
    QByteArray resultado;
    resultado.reserve(texto.size() * 2);
    for (const char c : texto) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 128) {
            resultado.append(c);
        } else {
            // Two bytes carry the upper and lower six bits: "é" is 233, which gives 192 + 3 and
            // 128 + 41, that is 195 and 169.
            resultado.append(char(192 + b / 64));
            resultado.append(char(128 + b % 64));
        }
    }
    return resultado;
}

bool tieneNumeros(QStringView texto)
{
    return std::ranges::any_of(texto, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString titulo(const QString& campo)
{
    const qsizetype punto = campo.indexOf(u';');
    if (punto < 0)
        return campo.trimmed();
    // Only the first ";" divides the text; later ones stay in the part that is moved to the front.
    return campo.mid(punto + 1).trimmed() + ' ' + campo.left(punto);
}

const std::vector<std::pair<QString, QString>>& tiposDeConstruccion()
{
    static const std::vector<std::pair<QString, QString>> tipos{
        {"1", "Viv. unifamilar aislada"},
        {"2", "Viv. unifamilares aisladas"},
        {"3", "Viv. unifamilares adosadas"},
        {"4", "Viv. unifamilares pareadas"},
        {"5", "Vivienda. Edificio en altura"},
        {"6", "Otras no viviendas"},
        {"61", "Naves"},
        {"62", "Edificio público"},
        {"7", "Edificios singulares"},
    };
    return tipos;
}

QString tipoConstruccion(const QString& codigo)
{
    const QString limpio = codigo.trimmed();
    // Whole codes are compared, so "6" does not stop at "61" or the reverse.
    for (const auto& [clave, descripcion] : tiposDeConstruccion())
        if (!limpio.isEmpty() && limpio.compare(clave, Qt::CaseInsensitive) == 0)
            return limpio + '.' + descripcion;
    return {};
}

Decimal techoPositivo(Decimal numero)
{
    if (numero <= 0)
        return 0;
    const Decimal entero = numero.truncated();
    // 2.1 gives 3, while 2 stays 2.
    return entero == numero ? entero : entero + 1;
}

QString entrecomillar(const QString& texto, bool comprobar, bool soloConBlancos)
{
    if (soloConBlancos && !texto.contains(u' '))
        return texto;
    const QChar comilla = comprobar && texto.contains(u'"') ? u'\'' : u'"';
    return texto.startsWith(comilla) ? texto : comilla + texto + comilla;
}

} // namespace tavorix
