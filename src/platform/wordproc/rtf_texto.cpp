/*
 * Reads RTF into a QTextDocument and writes one back as RTF. Lector goes through the bytes once,
 * keeping a stack with one Estado per open group, and sends text to the font table, the colour
 * table or the document according to where it stands. The writer makes the body first, collecting
 * fonts and colours as it meets them, and then puts the tables in front. Both sides cover
 * character formats, paragraph breaks, line breaks and tabs; paragraph alignment is carried in
 * neither direction.
 */
#include "platform/wordproc/rtf_texto.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace tavorix::wordproc {
namespace {

// What a group inherits and gives back: an opening brace copies it and the closing brace drops the
// copy, so formats set inside a group end with it.
struct Estado {
    QTextCharFormat formato;
    bool ignorar = false; ///< a destination whose text is not part of the document
    int saltoUnicode = 1; ///< the \ucN count of fallback characters after each \uN
};

// Serves for one reading. It keeps a reference to the bytes, which must outlive it.
class Lector {
public:
    Lector(const QByteArray& rtf, QTextDocument& documento) : rtf_(rtf), cursor_(&documento) {}

    void leer()
    {
        // The base state, for whatever stands outside the groups.
        pila_.push_back({});
        // The position can step past the end on a cut-off escape, so it must be tested with < and
        // not for equality.
        while (posicion_ < rtf_.size()) {
            const char c = rtf_[posicion_++];
            if (c == '{') {
                pila_.push_back(pila_.back());
                grupoNuevo_ = true;
            } else if (c == '}') {
                cerrarGrupo();
            } else if (c == '\\') {
                control();
            } else if (c != '\r' && c != '\n') {
                // Line ends in the source are only layout and are skipped; a break in the text
                // comes as \par or \line.
                escribir(QString(QChar::fromLatin1(c)));
            }
        }
    }

private:
    Estado& estado() { return pila_.back(); }

    void cerrarGrupo()
    {
        // Compared before the pop, as the level was noted inside the table's own group. An inner
        // group such as {\f0 Arial;} lies one level deeper and does not end the table.
        if (enTablaDeColores_ && pila_.size() == nivelTablaColores_) {
            enTablaDeColores_ = false;
        }
        if (enTablaDeFuentes_ && pila_.size() == nivelTablaFuentes_)
            enTablaDeFuentes_ = false;
        // The base state stays even when there are more closing braces than opening ones, so
        // estado() has something to return.
        if (pila_.size() > 1)
            pila_.pop_back();
        grupoNuevo_ = false;
    }

    // The tables are checked before the ignore flag, so their entries are gathered rather than
    // inserted as text.
    void escribir(const QString& texto)
    {
        if (enTablaDeFuentes_) {
            for (const QChar c : texto) {
                if (c == ';') {
                    // A name may arrive one character at a time and is complete at its semicolon:
                    // {\f1 Courier New;} stores "Courier New" under 1.
                    fuentes_[fuenteActual_] = nombreFuente_.trimmed();
                    nombreFuente_.clear();
                } else {
                    nombreFuente_ += c;
                }
            }
            return;
        }
        if (enTablaDeColores_) {
            if (texto.contains(';')) {
                // An entry without components is stored as an invalid colour, meaning the default
                // one. In "\colortbl;\red255\green0\blue0;" the first semicolon makes that entry 0
                // and the second makes red entry 1, so positions match the numbers of \cf.
                colores_.push_back(conComponentes_ ? colorActual_ : QColor());
                colorActual_ = QColor(0, 0, 0);
                conComponentes_ = false;
            }
            return;
        }
        if (estado().ignorar)
            return;
        cursor_.insertText(texto, estado().formato);
    }

    // Starts just after the backslash and handles one escaped symbol or one word with its number
    // and delimiter.
    void control()
    {
        // Kept before clearing, so that palabraDeControl() still learns whether this control
        // followed an opening brace.
        grupoNuevoAntes_ = grupoNuevo_;
        grupoNuevo_ = false;
        if (posicion_ >= rtf_.size())
            return;
        const char c = rtf_[posicion_];
        // The cast matters: std::isalpha() is undefined for a negative char, which bytes above 127
        // can be.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++posicion_;
            if (c == '\'') {
                // Two hex digits taken directly as the character's code: \'e1 gives 225, an á.
                const int valor = rtf_.mid(posicion_, 2).toInt(nullptr, 16);
                posicion_ += 2;
                escribir(QString(QChar(valor)));
            } else if (c == '*') {
                // The mark of an optional destination: the rest of the group is left out, along
                // with the groups inside it, which copy the flag.
                estado().ignorar = true;
            } else if (c == '\\' || c == '{' || c == '}') {
                escribir(QString(QChar::fromLatin1(c)));
            } else if (c == '~') {
                escribir(QString(QChar(0xA0)));
            }
            return;
        }
        const qsizetype inicio = posicion_;
        while (posicion_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[posicion_])))
            ++posicion_;
        const QByteArray palabra = rtf_.mid(inicio, posicion_ - inicio);
        bool conNumero = false;
        int numero = 0;
        const qsizetype inicioNumero = posicion_;
        if (posicion_ < rtf_.size() &&
            (rtf_[posicion_] == '-' || std::isdigit(static_cast<unsigned char>(rtf_[posicion_])))) {
            ++posicion_;
            while (posicion_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[posicion_])))
                ++posicion_;
            // A lone minus or a number too big for an int leaves conNumero false, and the word
            // then counts as having no number.
            numero = rtf_.mid(inicioNumero, posicion_ - inicioNumero).toInt(&conNumero);
        }
        // One space after a word only ends it and is not text: "\fs24 Hola" gives the word "fs",
        // the number 24 and then "Hola". A second space would be text.
        if (posicion_ < rtf_.size() && rtf_[posicion_] == ' ')
            ++posicion_;
        palabraDeControl(palabra, conNumero ? numero : -1, conNumero);
    }

    void palabraDeControl(const QByteArray& palabra, int numero, bool conNumero)
    {
        // A reference into the top of the stack, so changes hold until the current group closes.
        QTextCharFormat& f = estado().formato;
        // For switches such as \b: alone or with a nonzero number it turns on, and \b0 turns it
        // off.
        const bool activa = !conNumero || numero != 0;
        if (palabra == "fonttbl") {
            enTablaDeFuentes_ = true;
            nivelTablaFuentes_ = pila_.size();
        } else if (palabra == "colortbl") {
            enTablaDeColores_ = true;
            nivelTablaColores_ = pila_.size();
        } else if (enTablaDeColores_ && palabra == "red") {
            colorActual_.setRed(numero);
            conComponentes_ = true;
        } else if (enTablaDeColores_ && palabra == "green") {
            colorActual_.setGreen(numero);
            conComponentes_ = true;
        } else if (enTablaDeColores_ && palabra == "blue") {
            colorActual_.setBlue(numero);
            conComponentes_ = true;
        } else if (enTablaDeFuentes_ && palabra == "f") {
            // Inside the font table \f names the entry being defined; elsewhere it selects a font.
            // This branch must therefore come before the one that selects.
            fuenteActual_ = numero;
        } else if (palabra == "stylesheet" || palabra == "info" || palabra == "pict" || palabra == "header" ||
                   palabra == "footer" || palabra == "object" || (grupoNuevoAntes_ && palabra == "generator")) {
            // Holds until this group closes; nothing turns it off earlier.
            estado().ignorar = true;
        } else if (palabra == "par") {
            if (!estado().ignorar)
                cursor_.insertBlock();
        } else if (palabra == "line") {
            // A line separator breaks the line without starting a new block, unlike \par.
            escribir(QString(QChar::LineSeparator));
        } else if (palabra == "tab") {
            escribir("\t");
        } else if (palabra == "b") {
            f.setFontWeight(activa ? QFont::Bold : QFont::Normal);
        } else if (palabra == "i") {
            f.setFontItalic(activa);
        } else if (palabra == "ul") {
            f.setFontUnderline(activa);
        } else if (palabra == "ulnone") {
            f.setFontUnderline(false);
        } else if (palabra == "fs" && conNumero) {
            // RTF counts font sizes in half points: \fs21 is 10.5.
            f.setFontPointSize(numero / 2.0);
        } else if (palabra == "f" && conNumero && fuentes_.contains(numero)) {
            f.setFontFamilies({fuentes_.value(numero)});
        } else if (palabra == "cf" && conNumero) {
            // Number 0, one outside the table or an entry without components all go back to the
            // default colour.
            if (numero > 0 && numero < static_cast<int>(colores_.size()) && colores_[numero].isValid())
                f.setForeground(colores_[numero]);
            else
                f.clearForeground();
        } else if (palabra == "plain") {
            f = QTextCharFormat();
        } else if (palabra == "uc" && conNumero) {
            estado().saltoUnicode = numero;
        } else if (palabra == "u" && conNumero) {
            // RTF writes these codes as signed 16-bit numbers, so those above 32767 come negative:
            // -3913 + 65536 = 61623.
            escribir(QString(QChar(static_cast<char16_t>(numero < 0 ? numero + 65536 : numero))));
            saltarAlternativa();
        }
    }

    /// The characters that stand for a \uN in readers that do not know it.
    void saltarAlternativa()
    {
        for (int i = 0; i < estado().saltoUnicode && posicion_ < rtf_.size(); ++i) {
            // A \'xx escape is four bytes long but counts as one character. A brace or any other
            // control ends the skip early, so the structure of groups is kept.
            if (rtf_[posicion_] == '\\' && posicion_ + 1 < rtf_.size() && rtf_[posicion_ + 1] == '\'')
                posicion_ += 4;
            else if (rtf_[posicion_] == '{' || rtf_[posicion_] == '}' || rtf_[posicion_] == '\\')
                break;
            else
                ++posicion_;
        }
    }

    const QByteArray& rtf_;
    QTextCursor cursor_;
    std::vector<Estado> pila_;
    qsizetype posicion_ = 0;
    bool grupoNuevo_ = false;
    bool grupoNuevoAntes_ = false;
    bool enTablaDeFuentes_ = false;
    // Size of the stack when \fonttbl was read; nivelTablaColores_ does the same for the colours.
    std::size_t nivelTablaFuentes_ = 0;
    QHash<int, QString> fuentes_;
    int fuenteActual_ = 0;
    QString nombreFuente_;
    bool enTablaDeColores_ = false;
    std::size_t nivelTablaColores_ = 0;
    // The position is the colour's number in \cf.
    std::vector<QColor> colores_;
    QColor colorActual_{0, 0, 0};
    bool conComponentes_ = false;
};

// Writes text in plain ASCII that Lector turns back into the same characters. The space after \tab
// and \line is their delimiter, so it does not come back as text.
QByteArray escapado(const QString& texto)
{
    QByteArray hecho;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}')
            hecho += '\\' + QByteArray(1, static_cast<char>(u));
        else if (u == '\t')
            hecho += "\\tab ";
        else if (u == QChar::LineSeparator)
            hecho += "\\line ";
        else if (u < 128)
            hecho += static_cast<char>(u);
        else
            hecho += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
    }
    return hecho;
}

} // namespace

void leerRtf(const QByteArray& rtf, QTextDocument& documento)
{
    documento.clear();
    // Content that does not begin as RTF is taken as plain UTF-8 text, so simple notes load as
    // well.
    if (!rtf.trimmed().startsWith("{\\rtf")) {
        documento.setPlainText(QString::fromUtf8(rtf));
        return;
    }
    Lector(rtf, documento).leer();
}

QByteArray escribirRtf(const QTextDocument& documento)
{
    // The default font comes first, so it gets number 0, the one that \deff0 names.
    QStringList fuentes{documento.defaultFont().family()};
    std::vector<QColor> colores;
    QByteArray cuerpo;
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
        // The break goes between blocks and not after the last: three blocks give two \par, and
        // reading them back gives three again.
        if (bloque != documento.begin())
            cuerpo += "\\par\n";
        for (auto trozo = bloque.begin(); !trozo.atEnd(); ++trozo) {
            const QTextFragment fragmento = trozo.fragment();
            const QTextCharFormat f = fragmento.charFormat();
            const QStringList familias = f.fontFamilies().toStringList();
            const QString familia = familias.isEmpty() ? fuentes.first() : familias.first();
            if (!fuentes.contains(familia))
                fuentes << familia;
            // Each fragment is a group that starts from \plain, so no format leaks into the next
            // one.
            QByteArray formato = "{\\plain\\f" + QByteArray::number(fuentes.indexOf(familia));
            if (f.fontPointSize() > 0)
                formato += "\\fs" + QByteArray::number(qRound(f.fontPointSize() * 2));
            if (f.fontWeight() >= QFont::Bold)
                formato += "\\b";
            if (f.fontItalic())
                formato += "\\i";
            if (f.fontUnderline())
                formato += "\\ul";
            // Only a colour set on the text is written; the rest keeps the reader's default.
            if (f.hasProperty(QTextFormat::ForegroundBrush)) {
                const QColor color = f.foreground().color();
                auto encontrado = std::find(colores.begin(), colores.end(), color);
                if (encontrado == colores.end()) {
                    colores.push_back(color);
                    // push_back may move the elements, so the iterator is taken anew.
                    encontrado = colores.end() - 1;
                }
                // One is added because entry 0 is the default colour: the first colour found is
                // \cf1.
                formato += "\\cf" + QByteArray::number(static_cast<int>(encontrado - colores.begin()) + 1);
            }
            cuerpo += formato + ' ' + escapado(fragmento.text()) + '}';
        }
    }
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl";
    for (int i = 0; i < fuentes.size(); ++i)
        rtf += "{\\f" + QByteArray::number(i) + ' ' + escapado(fuentes[i]) + ";}";
    // The semicolon alone is that empty entry 0; without it every colour would shift by one.
    rtf += "}{\\colortbl;";
    for (const QColor& color : colores)
        rtf += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green()) +
               "\\blue" + QByteArray::number(color.blue()) + ';';
    rtf += "}\n" + cuerpo + "}";
    return rtf;
}

} // namespace tavorix::wordproc
