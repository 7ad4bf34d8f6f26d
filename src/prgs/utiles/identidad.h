#pragma once

#include "platform/values/result.h"

#include <QString>

namespace tavorix {

/// The tax number of a person from the number of his identity card: the leading digits of the text, blanks
/// before them ignored, padded to nine and followed by the check letter ("012345678Z"). No digits count as 0.
QString nif(QStringView dni);

/// The check letter of an identity-card number.
QChar letraNif(qint64 numero);

/// What the check of a company code (CIF) found. A code beginning with X is a foreign resident's personal
/// number, which takes the personal letter instead.
enum class VeredictoCif { Correcto, Incompleto, NoEsCif, LetraIncorrecta, Incorrecto, Extranjero };

struct ComprobacionCif {
    VeredictoCif veredicto;
    QString limpio;          ///< capitals, without blanks, hyphens, slashes or dots
    QString mensaje() const; ///< what the user is told; empty when it is right or foreign
};

/// Checks a company code: digits 2 to 8, an accepted first letter, and the control character (a letter
/// A-J for codes of K, P, Q and S, a digit for the rest).
ComprobacionCif comprobarCif(QStringView cif);

/// One control digit of a Spanish bank account code: of the bank and branch (eight digits) for the first,
/// of the account number (ten digits) for the second. Only the last ten digits weigh; an empty text gives
/// "0". A character that is not a digit is refused with "Solo se admiten números".
Result<QString> digitoControl(QStringView digitos);

/// The IBAN of a twenty-digit Spanish account code, with blanks and hyphens allowed ("ES98" + the code).
/// A code of another length comes back cleaned and otherwise unchanged. `soloPrefijo` gives "ES98" alone.
QString calculaIban(QStringView ccc, bool soloPrefijo = false);

/// Whether the two control letters of a twenty-character cadastral reference are right: 1 right, 0 wrong,
/// -1 empty or not twenty characters once its blanks are removed.
int validarReferenciaCatastral(QStringView referencia);

} // namespace tavorix
