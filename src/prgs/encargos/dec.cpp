/*
 * Lays a commission out as fixed-width text lines and turns those lines into bytes. lineasDec()
 * joins fields that the small helpers have already brought to an exact width, and linea() puts the
 * line's codes in front and fills it up to anchoLineaDec. Text passes through caracterDec() before
 * it is cut or padded, so that one character on a line is later one byte in ficheroDec(). Nothing
 * is read or written here and no state is kept: the caller gathers the DatosDec and stores the
 * results.
 */
#include "prgs/encargos/dec.h"

#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"

#include <array>

namespace tavorix {
namespace {

// What the bytes 0x80 to 0x9F stand for in the college's code page; 0 where the page has no character.
constexpr std::array<char16_t, 32> altos{0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                         0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Characters that share their number with the page's byte are cast directly; the rest are looked
// up by position in altos. U+20AC sits at index 0 and gives 0x80, U+0178 at index 31 and gives
// 0x9F. No value means that the page cannot hold the character.
std::optional<char> byteDe(char32_t c)
{
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // Without the test for 0, the character U+0000 would match the first gap of the table and come
    // out as 0x81.
    for (std::size_t i = 0; i < altos.size(); ++i)
        if (altos[i] != 0 && altos[i] == c)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

bool esControl(char32_t c)
{
    // U+2028 and U+2029 are Unicode's line and paragraph separators, which lie outside the control
    // ranges but also break a line.
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

// One character of the page for every character of the text.
QString enPagina(const QString& texto)
{
    QString salida;
    salida.reserve(texto.size());
    // Going by whole code points makes a character outside the basic plane one "?" and not two,
    // one for each surrogate.
    for (const char32_t c : texto.toUcs4())
        salida += caracterDec(c);
    return salida;
}

QString texto(const QString& valor, int ancho)
{
    // The order matters: a line break at either end first becomes a blank and is then trimmed
    // away, and the cut comes before the padding. "  Ana" and a line break in a width of 5 give
    // "Ana" and two blanks.
    return enPagina(valor).trimmed().left(ancho).leftJustified(ancho, ' ');
}

// Writes the number without a decimal point, the reader having to know how many digits are
// decimals: 12.5 with 2 decimals in a width of 6 is "  1250". A minus sign takes up one of the
// columns.
QString numero(Decimal valor, int decimales, int ancho)
{
    Decimal escala = 1;
    for (int i = 0; i < decimales; ++i)
        escala *= Decimal(10);
    const QString cifras = QString::number((valor * escala).rounded(0).toInt64());
    // Cutting the digits would leave a plausible but different amount, so a number that does not
    // fit fills its field with asterisks and the following columns stay in place.
    if (cifras.size() > ancho)
        return QString(ancho, '*');
    return cifras.rightJustified(ancho, ' ');
}

QString logico(bool valor)
{
    return valor ? "S" : "N";
}

// Day, month and year without separators, as 05032024 for 5 March 2024. An empty date still takes
// up its eight columns.
QString fecha(Date dia)
{
    if (dia.isEmpty())
        return QString(8, ' ');
    return QString("%1%2%3")
        .arg(dia.day(), 2, 10, QChar('0'))
        .arg(dia.month(), 2, 10, QChar('0'))
        .arg(dia.year(), 4, 10, QChar('0'));
}

QString dosCifras(int valor)
{
    // Two characters come out even when the value does not fit, so the hundredth line of a kind is
    // numbered "**".
    if (valor < 0 || valor > 99)
        return "**";
    return QString::number(valor).rightJustified(2, '0');
}

QString linea(const char* dato, const char* registro, int orden, const QString& bloque)
{
    return (QString(dato) + registro + dosCifras(orden) + bloque).leftJustified(anchoLineaDec, ' ', true);
}

QString t(const Record& r, const Field<QString>& campo, int ancho)
{
    return texto(r[campo], ancho);
}

} // namespace

// Controls are tested first because byteDe() has no byte for them, and they would otherwise end as
// "?" and not as a blank.
QChar caracterDec(char32_t c)
{
    if (esControl(c))
        return ' ';
    if (byteDe(c))
        return QChar(static_cast<char16_t>(c));
    // A letter with a mark that the page lacks keeps its base letter, as the college would read it.
    const QString descompuesto = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
    // Only a letter may stand in for its marked form: "ő" becomes "o", but "≠", which decomposes
    // into "=" and a stroke, becomes "?" and not its opposite.
    if (!descompuesto.isEmpty() && byteDe(descompuesto.at(0).unicode()) && descompuesto.at(0).isLetter())
        return descompuesto.at(0);
    return '?';
}

char byteDec(QChar caracter)
{
    return byteDe(caracter.unicode()).value_or('?');
}

// The order of the statements is the order of the file: four lines for the commission, then
// clients, members, authors and directors, and a closing line with the counts. An empty list adds
// no lines. The widths in each block are the file's format, so changing one moves every column
// after it.
QStringList lineasDec(const DatosDec& d)
{
    const Record& e = d.encargo;
    QStringList lineas;

    lineas << linea("01", "01", 1,
                    dosCifras(e[encargos.colegio]) + fecha(e[encargos.fecha]) + t(e, encargos.titulo, 125) +
                        t(e, encargos.ob_trabajo, 100) + logico(e[encargos.obra_ofici]));

    lineas << linea("02", "01", 1,
                    t(e, encargos.emplazam, 30) + t(e, encargos.e_num, 5) + t(e, encargos.e_dp, 5) +
                        t(e, encargos.e_muni, 30) + t(e, encargos.e_provi, 20) + t(e, encargos.cod_muni, 4) +
                        numero(e[encargos.pem], 2, 14) + texto(e[encargos.moneda].toUpper(), 5) +
                        numero(e[encargos.volumen], 0, 9) + t(e, encargos.e_sigla, 2) +
                        t(e, encargos.e_piso, 2) + t(e, encargos.e_puerta, 2));

    // The college's record has room for the insurers of four members; the fifth is not sent.
    lineas << linea("03", "01", 1,
                    t(e, encargos.t_interv, 2) + t(e, encargos.tipo_obra, 2) + t(e, encargos.destino, 2) +
                        t(e, encargos.promotor, 1) + numero(e[encargos.num_edif], 0, 3) +
                        numero(e[encargos.num_vivie], 0, 4) + numero(e[encargos.num_vpo], 0, 4) +
                        numero(e[encargos.sup_total], 0, 6) + numero(e[encargos.s_vivien], 0, 6) +
                        numero(e[encargos.s_garaje], 0, 6) + numero(e[encargos.s_otros_u], 0, 6) +
                        numero(e[encargos.pl_s_rasan], 0, 3) + numero(e[encargos.su_s_rasan], 0, 6) +
                        numero(e[encargos.pl_b_rasan], 0, 3) + numero(e[encargos.su_b_rasan], 0, 6) +
                        numero(e[encargos.altura], 0, 3) + t(e, encargos.lads_media, 1) +
                        t(e, encargos.alquiler, 1) + t(e, encargos.venta, 1) + t(e, encargos.autouso, 1) +
                        t(e, encargos.est_geotec, 1) + t(e, encargos.cont_calid, 1) +
                        t(e, encargos.niv_cont_c, 1) + t(e, encargos.seg_promot, 24) +
                        t(e, encargos.src_c, 15) + t(e, encargos.src_c1, 15) + t(e, encargos.src_c2, 15) +
                        t(e, encargos.src_c3, 15));

    lineas << linea("04", "01", 1,
                    logico(e[encargos.cobro_col]) + numero(e[encargos.honorarios], 2, 12) +
                        t(e, encargos.tarifa_hon, 10) + t(e, encargos.vtarifah, 1) +
                        numero(e[encargos.primer_pag], 2, 12) + numero(e[encargos.porc_p_pag], 2, 5) +
                        numero(e[encargos.desplazam], 2, 10) + numero(e[encargos.visitas], 0, 3) +
                        numero(e[encargos.cuota_i_p], 2, 12) + t(e, encargos.vtarifac, 1) +
                        t(e, encargos.tarifa_cip, 10) + logico(e[encargos.visado_urg]) +
                        t(e, encargos.observ, 100));

    int orden = 0;
    // The name comes from the commission's line and the rest from the directory's record. The
    // share takes 3 decimals, so 100 % is "100000" and just fills its 6 columns.
    for (const ClienteDec& c : d.clientes) {
        const Record& p = c.ficha;
        lineas << linea("05", "01", ++orden,
                        numero(c.porc_par, 3, 6) + texto(c.nombre, 45) + t(p, clientes.p_domicili, 35) +
                            t(p, clientes.p_cod_post, 5) + t(p, clientes.p_muni, 25) +
                            t(p, clientes.p_provi, 20) + t(p, clientes.p_nif, 10) +
                            t(p, clientes.telefono_p, 9) + t(p, clientes.fax, 9) + t(p, clientes.p_sigla, 2) +
                            t(p, clientes.p_num, 5) + t(p, clientes.p_piso, 2) + t(p, clientes.p_puerta, 2));
    }
    // The count starts again so that line n of this second pass belongs to the same client as line
    // n of the first. All the first lines go before all the second ones.
    orden = 0;
    for (const ClienteDec& c : d.clientes) {
        const Record& p = c.ficha;
        lineas << linea("05", "02", ++orden,
                        t(p, clientes.r_nombre, 30) + t(p, clientes.r_cargo, 30) +
                            t(p, clientes.r_domicili, 35) + t(p, clientes.r_cod_post, 5) +
                            t(p, clientes.r_muni, 25) + t(p, clientes.r_provi, 20) + t(p, clientes.r_nif, 10) +
                            t(p, clientes.telefono_r, 9) + t(p, clientes.r_sigla, 2) + t(p, clientes.r_num, 5) +
                            t(p, clientes.r_piso, 2) + t(p, clientes.r_puerta, 2));
    }

    const bool sociedad = e[encargos.apa_soc] == "J";
    orden = 0;
    for (const ColegiadoDec& c : d.colegiados) {
        const Record& l = c.linea;
        QString bloque = numero(l[enc_apas.porc_par], 3, 6) + numero(l[enc_apas.cod_col], 0, 2) +
                         numero(l[enc_apas.colegiado], 0, 5);
        // A member without a record gets blanks of the same width, which keeps the later columns
        // in place.
        const auto f = [&](const Field<QString>& campo, int ancho) {
            return c.ficha ? t(*c.ficha, campo, ancho) : QString(ancho, ' ');
        };
        bloque += f(personal.nombre, 14) + f(personal.apellido1, 14) + f(personal.apellido2, 14) +
                  f(personal.dni_nif, 10) + logico(c.ficha && (*c.ficha)[personal.premaat]) +
                  logico(c.ficha && (*c.ficha)[personal.reta]);
        // The company's data need both a commission marked "J" and a company record; otherwise 50
        // blanks stand for its three fields of 30, 10 and 10.
        if (sociedad && c.sociedad)
            bloque += t(*c.sociedad, soc_prof.soc_nombre, 30) + t(*c.sociedad, soc_prof.soc_reg, 10) +
                      t(*c.sociedad, soc_prof.soc_cif, 10);
        else
            bloque += QString(50, ' ');
        // The college takes only the province part of the member's postal code.
        bloque += f(personal.apa_sigla, 2) + f(personal.direccion, 30) + f(personal.apa_num, 5) +
                  f(personal.apa_piso, 2) + f(personal.apa_puerta, 2) + f(personal.cod_postal, 5).left(2) +
                  f(personal.localidad, 25) + f(personal.provincia, 20);
        lineas << linea("06", "01", ++orden, bloque);
    }

    // The technicians' tax number goes as the commission keeps it, which is blank when they were picked.
    const auto tecnicos = [&](const char* dato, const std::vector<Record>& filas) {
        // The count belongs to each call, so authors and directors are both numbered from 01.
        int n = 0;
        for (const Record& r : filas)
            lineas << linea(dato, "01", ++n,
                            t(r, enc_proy.nombre, 30) + t(r, enc_proy.titulo, 20) + t(r, enc_proy.nif, 10) +
                                t(r, enc_proy.col_prof, 100) + numero(r[enc_proy.ncolegiado], 0, 6) +
                                t(r, enc_proy.cometido, 20));
    };
    tecnicos("07", d.autores);
    // The directors come from enc_dire but are read through the fields of enc_proy, so the two
    // must agree on these columns.
    tecnicos("08", d.directores);

    const auto cuenta = [](std::size_t n) { return Decimal(static_cast<qint64>(n)); };
    // Four fixed lines, two for each client, one for each other participant, and this closing line
    // itself. Two clients, one member and one author give 4 + 4 + 1 + 1 + 1 = 11. A new kind of
    // line must be added to this sum too.
    const std::size_t total =
        4 + 2 * d.clientes.size() + d.colegiados.size() + d.autores.size() + d.directores.size() + 1;
    lineas << linea("09", "01", 1,
                    numero(cuenta(d.clientes.size()), 0, 2) + numero(cuenta(d.colegiados.size()), 0, 2) +
                        numero(cuenta(d.autores.size()), 0, 2) + numero(cuenta(d.directores.size()), 0, 2) +
                        numero(cuenta(total), 0, 3));
    return lineas;
}

// Each line of 255 characters takes 257 bytes with its CR LF, which the last line has too: 11
// lines make 2827 bytes.
QByteArray ficheroDec(const QStringList& lineas)
{
    QByteArray bytes;
    bytes.reserve(lineas.size() * (anchoLineaDec + 2));
    for (const QString& l : lineas) {
        for (const QChar c : l)
            bytes += byteDec(c);
        bytes += "\r\n";
    }
    return bytes;
}

QString textoDec(const QStringList& lineas)
{
    return lineas.join("\r\n");
}

QString nombreFicheroDec(const DatosDec& d, const QString& extension)
{
    // The order of the member lines decides the name, since only the first one counts. Member 123
    // of college 40 with the code 2024001 gives 40001232024001.dec.
    const int colegiado = d.colegiados.empty() ? 0 : d.colegiados.front().linea[enc_apas.colegiado];
    return dosCifras(d.encargo[encargos.colegio]) + QString::number(colegiado).rightJustified(5, '0') +
           d.encargo[encargos.codigo].trimmed() + extension;
}

} // namespace tavorix
