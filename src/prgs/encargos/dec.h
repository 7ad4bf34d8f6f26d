#pragma once

#include "platform/db/record.h"

#include <QByteArray>
#include <QStringList>

namespace tavorix {

/// A client of the commission, with his share and his record of the directory (blank when it is missing).
struct ClienteDec {
    Decimal porc_par;
    Record ficha;   ///< of clientes: the address and the rest
    QString nombre; ///< as it stood on the commission's line when the client was chosen
};

/// A member line of the commission with the member's record and his company's, when there are.
struct ColegiadoDec {
    Record linea;                   ///< of enc_apas
    std::optional<Record> ficha;    ///< of personal
    std::optional<Record> sociedad; ///< of soc_prof
};

/// Everything that the college's export file of one commission holds.
struct DatosDec {
    Record encargo; ///< of encargos
    std::vector<ClienteDec> clientes;
    std::vector<ColegiadoDec> colegiados;
    std::vector<Record> autores;    ///< of enc_proy
    std::vector<Record> directores; ///< of enc_dire
};

inline constexpr int anchoLineaDec = 255;

/// The lines of the file in their order, each of exactly 255 characters of the file's code page.
QStringList lineasDec(const DatosDec& datos);

/// The file: each line in the single-byte code page of the college, followed by CR LF.
QByteArray ficheroDec(const QStringList& lineas);

/// As the lines are kept in the table dec: CR LF between them and none after the last.
QString textoDec(const QStringList& lineas);

/// College (2 digits), number of the first member (5 digits, or 00000) and the commission's code.
QString nombreFicheroDec(const DatosDec& datos, const QString& extension = ".dec");

/// A character that the file can hold, the nearest one that it can, or "?". Line breaks and other control
/// characters become blanks, so that no field breaks a line or moves a column.
QChar caracterDec(char32_t caracter);

/// The byte of the code page for a character that caracterDec() gave.
char byteDec(QChar caracter);

} // namespace tavorix
