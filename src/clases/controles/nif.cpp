#include "clases/controles/nif.h"

#include "platform/values/text.h"
#include "prgs/utiles/identidad.h"

#include <QRegularExpression>

namespace tavorix {
namespace {

QString conLetra(const QString& texto, qint64 numero, Dialogos& dialogos)
{
    const QString digitos = QString::number(numero);
    const QChar correcta = letraNif(numero);
    const QString limpio = texto.trimmed();
    const QChar ultima = limpio.isEmpty() ? QChar() : limpio.back();
    if (ultima.isLetter() && ultima.toUpper() == correcta)
        return digitos + correcta;
    const QString pregunta =
        ultima.isLetter() ? "La letra del NIF no es correcta\n¿Desea que TAVORIX asigne la letra correcta?"
                          : "No se ha introducido la letra del NIF\n¿Desea que TAVORIX asigne la letra?";
    const bool asignar =
        dialogos.mostrar({pregunta, "Letra NIF", Icono::Pregunta, Botones::SiNo}) == Respuesta::Si;
    return asignar ? digitos + correcta : digitos;
}

QString limpiar(const QString& texto)
{
    QString limpio = texto.trimmed().toUpper();
    limpio.remove(QRegularExpression("[-/ .]"));
    return limpio;
}

/// The number of a personal tax number, written as it often is with dots, blanks or a hyphen between its digits
/// and its letter: all its digits count, not only those before the first separator.
qint64 numeroPersonal(const QString& texto)
{
    return leadingNumber(limpiar(texto));
}

/// A foreign resident's number: X, its digits and their letter; empty when no digits follow the X.
QString deExtranjero(const QString& texto, Dialogos& dialogos)
{
    const qint64 numero = leadingNumber(limpiar(texto).remove('X'));
    if (numero == 0)
        return {};
    return 'X' + conLetra(texto, numero, dialogos);
}

} // namespace

QString corregirNif(const QString& texto, int ancho, ClaseNif clase, Dialogos& dialogos)
{
    if (isBlank(texto))
        return texto;
    const QChar primera = texto.trimmed().front();
    if (clase == ClaseNif::Personal) {
        // A foreign resident's number is a person's number too: it keeps its X rather than being emptied.
        if (primera.toUpper() == 'X') {
            const QString extranjero = deExtranjero(texto, dialogos);
            return extranjero.isEmpty() ? extranjero : extranjero.rightJustified(ancho);
        }
        const qint64 numero = numeroPersonal(texto);
        if (numero == 0)
            return {};
        return conLetra(texto, numero, dialogos).rightJustified(ancho);
    }
    if (primera.isLetter()) {
        // A leading X is a foreign resident's number only once it has a company code's length and digits: a
        // shorter one is told incomplete like any code, and a whole one has its letter checked as a person's.
        const ComprobacionCif cif = comprobarCif(texto);
        if (cif.veredicto != VeredictoCif::Extranjero) {
            if (cif.veredicto == VeredictoCif::Correcto)
                return cif.limpio;
            dialogos.mostrar({cif.mensaje(), "Validar CIF", Icono::Pregunta});
            return texto;
        }
        return deExtranjero(texto, dialogos);
    }
    const qint64 numero = numeroPersonal(texto);
    if (numero == 0)
        return {};
    return conLetra(texto, numero, dialogos);
}

} // namespace tavorix
