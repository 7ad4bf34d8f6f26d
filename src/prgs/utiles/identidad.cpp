/*
 * Works out the check characters of Spanish personal, company, bank and cadastral codes, by
 * reducing a number or a weighted sum with a modulus and turning the remainder into a digit or a
 * letter. The routines share no changing state, and their static tables are constant. Malformed
 * input shows in what they return: a verdict, an Error, -1 or the cleaned text.
 */
#include "prgs/utiles/identidad.h"

#include "platform/values/text.h"

#include <QRegularExpression>

namespace tavorix {

// The remainder picks one of 23 letters: 12345678 % 23 is 14, which is Z. The number must not be
// negative, as its remainder would index before the table.
QChar letraNif(qint64 numero)
{
    static const QString letras = QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE");
    return letras[numero % 23];
}

QString nif(QStringView dni)
{
    // Raising negatives to 0 keeps the index of letraNif in range.
    const qint64 numero = std::max<qint64>(leadingNumber(dni), 0);
    return zeroPadded(numero, 9) + letraNif(numero);
}

QString ComprobacionCif::mensaje() const
{
    switch (veredicto) {
    case VeredictoCif::Incompleto: return QStringLiteral("El CIF introducido es incompleto");
    case VeredictoCif::NoEsCif: return QStringLiteral("El dato introducido no corresponde a un CIF");
    case VeredictoCif::LetraIncorrecta: return QStringLiteral("La letra introducida no corresponde a un CIF");
    case VeredictoCif::Incorrecto: return QStringLiteral("El CIF introducido no es correcto");
    default: return {};
    }
}

ComprobacionCif comprobarCif(QStringView cif)
{
    QString limpio = cif.trimmed().toString().toUpper();
    limpio.remove(QRegularExpression(QStringLiteral("[-/ .]")));
    const auto con = [&](VeredictoCif veredicto) { return ComprobacionCif{veredicto, limpio}; };
    // Indexes up to 8 are read below, so nine characters must be there first.
    if (limpio.size() < 9)
        return con(VeredictoCif::Incompleto);
    int suma = 0;
    for (int i = 1; i <= 7; ++i) {
        if (limpio[i] < u'0' || limpio[i] > u'9')
            return con(VeredictoCif::NoEsCif);
        const int digito = limpio[i].unicode() - u'0';
        // Odd positions count the digits of their double: 7 gives 14, which adds 1 + 4 = 5.
        suma += i % 2 ? digito * 2 / 10 + digito * 2 % 10 : digito;
    }
    const QChar primera = limpio[0];
    if (!QStringLiteral("ABCDEFGHJKLMNPQRSUVWX").contains(primera))
        return con(VeredictoCif::LetraIncorrecta);
    // A foreign number leaves here, before its last character is compared.
    if (primera == u'X')
        return con(VeredictoCif::Extranjero);
    // The outer remainder turns 10 into 0: a sum of 29 gives 1 (or A), a sum of 30 gives 0 (or J).
    const int control = (10 - suma % 10) % 10;
    const QChar esperado =
        QStringLiteral("KPQS").contains(primera) ? QChar(u"JABCDEFGHI"[control]) : QChar(u'0' + control);
    return con(limpio[8] == esperado ? VeredictoCif::Correcto : VeredictoCif::Incorrecto);
}

Result<QString> digitoControl(QStringView digitos)
{
    static constexpr int pesos[] = {6, 3, 7, 9, 10, 5, 8, 4, 2, 1};
    int suma = 0;
    int posicion = 0;
    // Weights run from the last digit backwards: "12" gives 2*6 + 1*3 = 15, then 11 - 4 = 7.
    // Characters beyond the tenth add nothing but must still be digits.
    for (qsizetype i = digitos.size() - 1; i >= 0; --i, ++posicion) {
        const QChar c = digitos[i];
        if (c < u'0' || c > u'9')
            return Error{QStringLiteral("Solo se admiten números")};
        if (posicion < 10)
            suma += (c.unicode() - u'0') * pesos[posicion];
    }
    const int k = 11 - suma % 11;
    return QString::number(k == 10 ? 1 : k == 11 ? 0 : k);
}

QString calculaIban(QStringView ccc, bool soloPrefijo)
{
    QString limpio = ccc.toString().remove(u'-').remove(u' ').trimmed();
    if (limpio.size() != 20)
        return limpio;
    // The remainder of a long number, a digit at a time: the same as the whole number's.
    int resto = 0;
    // The suffix is ES in the IBAN's letter numbering (E 14, S 28) and 00 in place of the check
    // digits. Twenty zeros leave 16, so the prefix is ES82.
    for (const QChar c : limpio + QStringLiteral("142800")) {
        if (!c.isDigit())
            return limpio;
        resto = (resto * 10 + c.digitValue()) % 97;
    }
    const QString prefijo = QStringLiteral("ES") + zeroPadded(98 - resto, 2);
    return soloPrefijo ? prefijo : prefijo + limpio;
}

namespace {

// Letters count from A = 1 to Z = 27 with Ñ at 15, which splits the range because Ñ does not lie
// between N and O in Unicode. Other characters count 0.
int valorCatastral(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'N')
        return c.unicode() - u'A' + 1;
    if (c == u'Ñ')
        return 15;
    if (c >= u'O' && c <= u'Z')
        return c.unicode() - u'O' + 16;
    return 0;
}

// Needs at least eleven characters. A "1" followed by ten zeros sums 13, which gives D.
QChar letraCatastral(const QString& parte)
{
    static constexpr int pesos[] = {13, 15, 12, 5, 4, 17, 9, 21, 3, 7, 1};
    static const QString letras = QStringLiteral("MQWERTYUIOPASDFGHJKLBZX");
    int suma = 0;
    for (int i = 0; i < 11; ++i)
        suma += valorCatastral(parte[i]) * pesos[i];
    return letras[suma % 23];
}

} // namespace

int validarReferenciaCatastral(QStringView referencia)
{
    const QString texto = referencia.trimmed().toString().toUpper().remove(u' ');
    if (texto.size() != 20)
        return -1;
    // These four characters enter both control letters, after the first seven and after the second
    // seven.
    const QString comun = texto.mid(14, 4);
    const QChar primera = letraCatastral(texto.left(7) + comun);
    const QChar segunda = letraCatastral(texto.mid(7, 7) + comun);
    return primera == texto[18] && segunda == texto[19] ? 1 : 0;
}

} // namespace tavorix
