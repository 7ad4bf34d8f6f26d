/*
 * Compares the check characters of Spanish tax numbers, bank accounts and cadastral references
 * with those of an independent Python module. Random cases are sent to it in one batch, and its
 * answers come back in the same order; the accounts corrected in that round are sent again for
 * their IBAN. Fixed cases then cover short, empty, badly formed and differently written input.
 */
#include "prgs/utiles/identidad.h"
#include "support/prueba.h"

#include <QProcess>
#include <QRandomGenerator>

namespace tavorix {
namespace {

// An independent implementation of the public rules answers every generated case, a line each.
const char* const oraculo = R"(
import sys
from stdnum.es import dni, nie, cif, ccc, referenciacatastral
for linea in sys.stdin:
    clase, numero = linea.split()
    if clase == 'dni': print(dni.calc_check_digit(numero))
    elif clase == 'nie': print(nie.calc_check_digit(numero))
    elif clase == 'cif': print(cif.calc_check_digits(numero))
    elif clase == 'ccc': print(ccc.calc_check_digits(numero))
    elif clase == 'iban': print(ccc.to_iban(numero).replace(' ', ''))
    elif clase == 'catastro': print(referenciacatastral.calc_check_digits(numero))
)";

// Sends all questions to one Python process and returns its answers, one per line in the order
// asked. Callers must compare the counts before indexing, because a failed run only records an
// error here and returns whatever was printed.
QStringList responder(const QStringList& preguntas)
{
    QProcess python;
    // Debian's own interpreter: the modules are installed for it.
    python.start("/usr/bin/python3", {"-c", oraculo});
    python.write((preguntas.join('\n') + '\n').toUtf8());
    // The script reads until its input ends, so without this it would wait for more and never
    // finish.
    python.closeWriteChannel();
    python.waitForFinished(60'000);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString()
                                    << "(python3-stdnum is installed by ./test)";
    // The line break after the last answer would otherwise add an empty item and upset the count.
    return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QString cifras(QRandomGenerator& azar, int cuantas, const QString& alfabeto = "0123456789")
{
    QString texto;
    for (int i = 0; i < cuantas; ++i)
        texto += alfabeto[azar.bounded(int(alfabeto.size()))];
    return texto;
}

TEST(Identidad, AgreesWithThePublicRulesOnGeneratedCases)
{
    // The fixed seed makes the generator give the same sequence on each run, so a failure can be
    // repeated.
    QRandomGenerator azar(20240703);
    const int n = 300;
    QStringList preguntas;
    QStringList casos;
    for (int i = 0; i < n; ++i) {
        // Each round adds five cases in the order of clases below. That order lets i % 5 tell the
        // kind of a case later on, so the two lists and the switch must change together.
        casos << cifras(azar, 8) << "X" + cifras(azar, 7) << cifras(azar, 1, "ABEHKPQS") + cifras(azar, 7)
              << cifras(azar, 20) << cifras(azar, 7, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ") + cifras(azar, 11);
    }
    for (int i = 0; i < casos.size(); ++i) {
        static const char* clases[] = {"dni", "nie", "cif", "ccc", "catastro"};
        preguntas << QString("%1 %2").arg(clases[i % 5], casos[i]);
    }
    const QStringList respuestas = responder(preguntas);
    // The answers are paired with the cases by index, so the test must stop here if one is
    // lacking.
    ASSERT_EQ(respuestas.size(), casos.size());

    QStringList cuentas; // each account with its right control digits, for the IBAN round
    for (int i = 0; i < casos.size(); ++i) {
        const QString& caso = casos[i];
        const QString& esperado = respuestas[i];
        SCOPED_TRACE(caso.toStdString());
        switch (i % 5) {
        // nif pads the number to nine digits, hence the zero in front of the eight generated ones.
        case 0: EXPECT_EQ(nif(caso), "0" + caso + esperado); break;
        // An initial X counts as 0 in the public rule, so the seven digits alone give the same
        // letter.
        case 1: EXPECT_EQ(letraNif(caso.mid(1).toLongLong()), esperado[0]); break;
        case 2: {
            // Codes of K, P, Q and S end in the letter; those of A, B, E and H in the digit.
            const bool letra = QString("KPQS").contains(caso[0]);
            // The module answers with the digit first and the letter second, and each code accepts
            // only the one that belongs to its initial.
            EXPECT_EQ(comprobarCif(caso + esperado[letra ? 1 : 0]).veredicto, VeredictoCif::Correcto);
            if (esperado[0] != esperado[1]) {
                EXPECT_EQ(comprobarCif(caso + esperado[letra ? 0 : 1]).veredicto, VeredictoCif::Incorrecto);
            }
            break;
        }
        case 3: {
            // The 20 digits are 8 for bank and branch, 2 of control and 10 for the account. The
            // two random control digits are dropped and worked out again, one from each part.
            const QString control = *digitoControl(caso.left(8)) + *digitoControl(caso.mid(10));
            EXPECT_EQ(control, esperado);
            cuentas << caso.left(8) + control + caso.mid(10);
            break;
        }
        case 4:
            EXPECT_EQ(validarReferenciaCatastral(caso + esperado), 1);
            // Changing only the last character must spoil the reference. M is put there, or Q when
            // M was already the right one.
            EXPECT_EQ(validarReferenciaCatastral(caso + esperado[0] + (esperado[1] == 'M' ? 'Q' : 'M')), 0);
            break;
        }
    }
    QStringList preguntasIban;
    for (const QString& cuenta : cuentas)
        preguntasIban << "iban " + cuenta;
    const QStringList ibanes = responder(preguntasIban);
    ASSERT_EQ(ibanes.size(), cuentas.size());
    // The hyphen and the space check that separators are removed before the calculation.
    for (int i = 0; i < cuentas.size(); ++i)
        EXPECT_EQ(calculaIban(cuentas[i].left(4) + "-" + cuentas[i].mid(4, 4) + " " + cuentas[i].mid(8)),
                  ibanes[i]);
}

TEST(Identidad, EdgesOfTheProcedures)
{
    // 12345678 leaves 14 when divided by 23, which is the place of Z in the public letter table,
    // counted from 0.
    EXPECT_EQ(nif(u"12345678"), "012345678Z");
    // A letter already there is not repeated, and a text without digits counts as number 0, which
    // gives T.
    EXPECT_EQ(nif(u"  12345678Z"), "012345678Z");
    EXPECT_EQ(nif(u"abc"), "000000000T");

    // Shorter numbers are filled with zeros on the left to ten digits, so leading zeros change
    // nothing.
    EXPECT_EQ(*digitoControl(u"12345678"), *digitoControl(u"0012345678"));
    EXPECT_EQ(*digitoControl(u""), "0");
    EXPECT_EQ(*digitoControl(u"99999999999999"), *digitoControl(u"9999999999")); // only ten digits weigh
    EXPECT_EQ(digitoControl(u"1234a").error().message, "Solo se admiten números");

    // The two control digits are taken as given: 06 would be right for this account, yet 90 still
    // gets an IBAN.
    EXPECT_EQ(calculaIban(u"1234-5678-90-1234567890"), "ES9812345678901234567890");
    // With true, only the country code and its two check digits are returned.
    EXPECT_EQ(calculaIban(u"1234-5678-90-1234567890", true), "ES98");
    // These are 19 digits, not 20, so they come back without separators and without an IBAN
    // prefix.
    EXPECT_EQ(calculaIban(u"1234 5678 90 123456789"), "1234567890123456789");

    // The result is 1 for right check characters, 0 for wrong ones and -1 when the length is not
    // 20. Spaces and letter case do not count.
    EXPECT_EQ(validarReferenciaCatastral(u"7837301VG8173B0001TT"), 1);
    EXPECT_EQ(validarReferenciaCatastral(u" 7837301 vg8173b 0001 tt "), 1);
    EXPECT_EQ(validarReferenciaCatastral(u"7837301VG8173B0001TM"), 0);
    EXPECT_EQ(validarReferenciaCatastral(u"7837301VG8173B"), -1);
    EXPECT_EQ(validarReferenciaCatastral(u""), -1);

    // In turn: the control character is lacking, a letter stands among the digits, the initial is
    // not one in use, and the initial belongs to a foreigner's number.
    const std::pair<const char*, VeredictoCif> cifs[] = {
        {"B-1234567", VeredictoCif::Incompleto},
        {"I12A45678", VeredictoCif::NoEsCif},
        {"I12345678", VeredictoCif::LetraIncorrecta},
        {"X1234567L", VeredictoCif::Extranjero},
    };
    for (const auto& [texto, veredicto] : cifs)
        EXPECT_EQ(comprobarCif(QString(texto)).veredicto, veredicto) << texto;
    // limpio holds the code in capitals without spaces or punctuation.
    EXPECT_EQ(comprobarCif(u" a-5838.0730/ ").limpio, "A58380730");
}

TEST(Identidad, KnownAccountsAndReferencesInAnyLetterCase)
{
    EXPECT_EQ(nif(u"1"), "000000001R");
    EXPECT_EQ(nif(u"123456789"), "123456789B");
    EXPECT_EQ(nif(u"99999999-R"), "099999999R");
    EXPECT_EQ(nif(u""), "000000000T");
    EXPECT_EQ(*digitoControl(u"21000418"), "4");
    EXPECT_EQ(*digitoControl(u"0200051332"), "5");
    EXPECT_EQ(*digitoControl(u"2100"), "8");
    // The last of the ten weights is 6, so a single 1 gives 11 - 6 = 5.
    EXPECT_EQ(*digitoControl(u"1"), "5");
    // Of these eleven digits the last ten are weighed: the sum is 258, which leaves 5 when divided
    // by 11, and 11 - 5 = 6. The first ten would give 0.
    EXPECT_EQ(*digitoControl(u"99912345678"), "6");
    // Unlike calculaIban, digitoControl does not remove spaces but refuses them.
    EXPECT_FALSE(digitoControl(u"1234 5678"));
    EXPECT_EQ(calculaIban(u"2100 0418 45 0200051332"), "ES9121000418450200051332");
    EXPECT_EQ(calculaIban(u"00000000000000000000"), "ES8200000000000000000000");
    EXPECT_EQ(calculaIban(u"0049-1500-05-1234567892"), "ES6000491500051234567892");
    EXPECT_EQ(calculaIban(u"0049-1500-05-1234567892", true), "ES60");
    EXPECT_EQ(calculaIban(u" 12-34 "), "1234");
    EXPECT_EQ(validarReferenciaCatastral(u"9872023VH5797S0001WX"), 1);
    EXPECT_EQ(validarReferenciaCatastral(u"9872023vh5797s0001wx"), 1);
    // Ñ is a valid letter here in either case, and it needs fromUtf8 to reach the function as one
    // character.
    EXPECT_EQ(validarReferenciaCatastral(QString::fromUtf8("1234567ÑZ1234N0001OQ")), 1);
    EXPECT_EQ(validarReferenciaCatastral(QString::fromUtf8("1234567ñz1234n0001oq")), 1);
    EXPECT_EQ(validarReferenciaCatastral(u"9872023VH5797S0001XW"), 0);
    // One character too many is a wrong length, just like a text of spaces alone.
    EXPECT_EQ(validarReferenciaCatastral(u"9872023VH5797S0001WX1"), -1);
    EXPECT_EQ(validarReferenciaCatastral(u"   "), -1);
}

} // namespace
} // namespace tavorix
