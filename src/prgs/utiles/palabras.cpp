/*
 * Spells numbers and amounts of money in Spanish capitals, and numbers clauses with ordinals. A
 * whole number is cut into groups of three digits, spelled group by group and joined with MIL and
 * MILLONES, after which the text itself is corrected for the irregular cases. The two public
 * routines for numbers deal with zero and with numbers too large for words before they call
 * enteroEnPalabras, which counts on it. Gender passes down as a parameter, since it changes both
 * the unit one and the hundreds.
 */
#include "prgs/utiles/palabras.h"

namespace tavorix {

namespace {

enum class Genero { Femenino, Masculino };

// The empty first entry makes a zero add nothing to its group.
const char* const unidades[] = {
    "",     "UN",   "DOS",  "TRES",  "CUATRO",  "CINCO",  "SEIS",      "SIETE",      "OCHO",      "NUEVE",
    "DIEZ", "ONCE", "DOCE", "TRECE", "CATORCE", "QUINCE", "DIECISEIS", "DIECISIETE", "DIECIOCHO", "DIECINUEVE"};
const char* const decenas[] = {"",          "DIEZ",    "VEINTE",  "TREINTA", "CUARENTA",
                               "CINCUENTA", "SESENTA", "SETENTA", "OCHENTA", "NOVENTA"};
// Stems from 200 on; grupoEnPalabras adds AS or OS.
const char* const centenas[] = {"",         "CIENTO",    "DOSCIENT",  "TRESCIENT", "CUATROCIENT",
                                "QUINIENT", "SEISCIENT", "SETECIENT", "OCHOCIENT", "NOVECIENT"};

/// The words of 0 to 99, with the unit one written as `uno`.
QString decenasEnPalabras(int t, const QString& uno)
{
    const auto unidad = [&](int u) { return u == 1 ? uno : QString::fromLatin1(unidades[u]); };
    if (t < 20)
        return unidad(t);
    // Must come before the next test, or 20 would give "VENTI" instead of "VEINTE".
    if (t % 10 == 0)
        return decenas[t / 10];
    if (t < 30)
        return "VENTI" + unidad(t % 10);
    return QString::fromLatin1(decenas[t / 10]) + " Y " + unidad(t % 10);
}

// Takes 0 to 999, and 0 gives an empty text. 100 is "CIEN" but 101 is "CIENTO UN"; round hundreds
// such as "DOSCIENTAS " keep their final blank.
QString grupoEnPalabras(int v, const QString& uno, Genero centenasGenero)
{
    QString texto;
    const int h = v / 100;
    if (v > 100)
        texto =
            (h == 1 ? QStringLiteral("CIENTO")
                    : QString::fromLatin1(centenas[h]) + (centenasGenero == Genero::Femenino ? "AS" : "OS")) +
            ' ';
    if (v == 100)
        texto = "CIEN";
    return texto + decenasEnPalabras(v % 100, uno);
}

/// The words of 1 to 999,999,999,999, with the finishing rules.
QString enteroEnPalabras(qint64 w, Genero genero)
{
    const int g1 = int(w / 1'000'000'000);
    const int g2 = int(w / 1'000'000 % 1000);
    const int g3 = int(w / 1000 % 1000);
    const int g4 = int(w % 1000);
    const QString unoMenor = genero == Genero::Femenino ? "UNA" : "UN";
    QString texto;
    // Spanish says "MIL", not "UNA MIL". The whole text is compared, so this acts on a number that
    // begins with one thousand: 1,234 becomes "MIL DOSCIENTAS TREINTA Y CUATRO".
    const auto mil = [&] {
        if (texto == u"UN MIL " || texto == u"UNA MIL ")
            texto = "MIL ";
    };
    texto += grupoEnPalabras(g1, "UN", genero);
    if (w > 999'999'999)
        texto += " MIL ";
    mil();
    // Millions are masculine, so their unit is "UN" whatever the gender: "VENTIUN MILLONES".
    texto += grupoEnPalabras(g2, "UN", genero);
    if (w > 999'999)
        texto += " MILLONES ";
    // Overwrites the plural just built. Nothing is lost, as the text holds just the one million at
    // this point, before the thousands are added.
    if (w >= 1'000'000 && w <= 1'999'999)
        texto = " UN MILLON ";
    mil();
    texto += grupoEnPalabras(g3, unoMenor, genero);
    if (g3 != 0)
        texto += " MIL ";
    mil();
    texto += grupoEnPalabras(g4, unoMenor, genero);
    mil();
    // Feminine hundreds of millions turn masculine: 200,000,200 begins with DOSCIENTOS but ends
    // with DOSCIENTAS, because just the first match changes.
    if (w >= 200'000'000) {
        const qsizetype tas = texto.indexOf("TAS");
        if (tas >= 0)
            texto.replace(tas, 3, "TOS");
    }
    // Round millions take "DE" before the currency. Zero would pass this test too, so callers must
    // not send it.
    if (w % 1'000'000 == 0)
        texto += "DE";
    return texto;
}

// Above this the first group would exceed 999 and index past the table of hundreds.
constexpr qint64 mayorEnPalabras = 999'999'999'999;

/// The currency text without its last "S": " EUROS" gives " EURO"; without an "S" nothing is left.
QString singular(const QString& moneda)
{
    const qsizetype s = moneda.lastIndexOf(u'S');
    return s < 0 ? QString() : moneda.left(s);
}

} // namespace

QString numeroEnPalabras(Decimal numero)
{
    // Decimals and sign are dropped: 0.9 gives "CERO" and -5 gives "CINCO".
    const Decimal entero = numero.truncated().abs();
    if (entero.isZero())
        return "CERO";
    if (entero > Decimal(mayorEnPalabras))
        return entero.toString() + " PESETAS";
    if (entero == 1)
        return "UNA";
    return enteroEnPalabras(entero.toInt64(), Genero::Femenino);
}

QString importeEnPalabras(Decimal importe, const MonedaEnLetras& moneda)
{
    // The leading blank lets the word be appended directly to the figures or words.
    const QString divisa = moneda.escribir ? ' ' + moneda.nombre.trimmed().toUpper() : QString();
    const Genero genero = divisa.trimmed().startsWith(u"EURO") ? Genero::Masculino : Genero::Femenino;
    const Decimal cantidad = importe.rounded(2).abs();
    const qint64 w = cantidad.truncated().toInt64();
    const int c = ((cantidad - cantidad.truncated()) * 100).toInt();
    if (cantidad.isZero())
        return "CERO" + singular(divisa);
    // The amount, cents included, is too large for words; its digits are rounded to a whole number.
    if (cantidad > Decimal(mayorEnPalabras))
        return cantidad.rounded().toString() + divisa;
    // Exactly one takes the singular; 1.50 goes on and keeps "EUROS".
    if (cantidad == 1)
        return (genero == Genero::Masculino ? "UN" : "UNA") + singular(divisa);
    // Without whole units this text is replaced below, where 0.05 gives "CINCO CÉNTIMOS DE EURO".
    QString texto = (w > 0 ? enteroEnPalabras(w, genero) : QString()) + divisa;
    if (c != 0) {
        const QString centimos =
            c == 1 ? QStringLiteral("UN CÉNTIMO") : decenasEnPalabras(c, "UN") + " CÉNTIMOS";
        texto = w > 0 ? texto + " CON " + centimos : centimos + " DE EURO";
    }
    return texto;
}

QString ordenLetra(int numero, bool enPalabras, bool mayusculas)
{
    static const char* const ordinales[] = {"",       "primera",  "segunda",  "tercera", "cuarta",
                                            "quinta", "sexta",    "séptima",  "octava",  "novena",
                                            "décima", "undécima", "duodécima"};
    static const char* const decenasOrdinales[] = {
        "",           "decima",       "vigesima",   "trigesima", "cuadragesima", "quincuagesima",
        "sexagexima", "setpuagesima", "octogesima", "nonagesima"};
    if (numero == 0)
        return {};
    // Figures also serve numbers above 99, which the tables do not reach.
    if (numero > 99 || !enPalabras)
        return QString::number(numero) + ".- ";
    // A negative number would index before the tables.
    if (numero < 0)
        return {};
    QString palabra;
    // Up to 12 the ordinals are single entries; beyond, tens and unit are joined, so 21 gives
    // "vigesimaprimera" and 20 just "vigesima".
    if (numero <= 12)
        palabra = QString::fromUtf8(ordinales[numero]);
    else
        palabra = QString::fromUtf8(decenasOrdinales[numero / 10]) +
                  (numero % 10 ? QString::fromUtf8(ordinales[numero % 10]) : QString());
    return (mayusculas ? palabra.toUpper() : palabra) + ": ";
}

} // namespace tavorix
