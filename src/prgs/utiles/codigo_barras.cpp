/*
 * Builds a commission's barcode text from fixed-width fields, filling absent members and company
 * with zeros so that later fields keep their positions.
 */
#include "prgs/utiles/codigo_barras.h"

#include "platform/values/text.h"

namespace tavorix {

namespace {

/// Zeros on the left up to the width; a longer text keeps its first characters.
QString relleno(const QString& texto, int ancho)
{
    return texto.trimmed().rightJustified(ancho, u'0', true);
}

QString bloque(const DatosCodigoBarras::Miembro& miembro)
{
    return zeroPadded(miembro.cod_col, 2) + zeroPadded(miembro.colegiado, 5) +
           zeroPadded((miembro.porc_par * 1000).rounded().toInt64(), 6);
}

} // namespace

QString codigoDeBarras(const DatosCodigoBarras& datos)
{
    const QString sinMiembro(13, u'0');
    const auto& miembros = datos.miembros;
    // The head takes 2 + 4 + 2 + 2 + 1 + 1 = 12 digits; three member blocks add 39 and the company
    // 7, which makes 58. The remainder by 10 holds clase_vis to one digit.
    QString codigo = zeroPadded(datos.colegio, 2) + relleno(datos.cod_muni, 4) + relleno(datos.t_interv, 2) +
                     relleno(datos.tipo_obra, 2) + QString::number(datos.clase_vis % 10) +
                     (datos.sregistro ? u'1' : u'0');
    codigo += miembros.size() >= 1 ? bloque(miembros[0]) : sinMiembro;
    codigo += miembros.size() >= 2 ? bloque(miembros[1]) : sinMiembro;
    codigo += miembros.size() == 3 ? bloque(miembros[2]) : sinMiembro;
    if (datos.sociedad)
        codigo +=
            zeroPadded(datos.sociedad->cod_col, 2) + zeroPadded(leadingNumber(datos.sociedad->soc_reg), 5);
    else
        codigo += QString(7, u'0');
    return codigo;
}

bool llevaCodigoDeBarras(const QString& documento)
{
    return documento.trimmed().startsWith(u"ENCARGO", Qt::CaseInsensitive);
}

} // namespace tavorix
