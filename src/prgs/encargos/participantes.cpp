/*
 * Supplies the rules for a commission's participants and for the values that a new or copied
 * commission starts with. The functions work only on their arguments: the two that prepare a
 * commission change the given record in memory, and storing it is left to the caller. Both take
 * the cost version from versionCostes(), so new and copied commissions follow the same rule for a
 * given day.
 */
#include "prgs/encargos/participantes.h"

#include "platform/values/text.h"
#include "prgs/database/tablas/encargos.h"

namespace tavorix {

QString nombreCompleto(const QString& nombre, const QString& apellido1, const QString& apellido2)
{
    return (nombre.trimmed() + ' ' + apellido1.trimmed() + ' ' + apellido2.trimmed()).trimmed();
}

// Scales the shares to percentages of their own sum, in the order received: 30 and 20 become 60
// and 40. Each is rounded alone, so three equal shares give 33.333 each and add up to 99.999.
std::vector<Decimal> repartoSociedad(const std::vector<Decimal>& participaciones)
{
    Decimal suma;
    for (const Decimal& parte : participaciones)
        suma += parte;
    // When the sum is not positive, dividing by 100 leaves the shares as they were and avoids a
    // division by zero; shares of 0 stay 0.
    const Decimal divisor = suma > Decimal(0) ? suma : Decimal(100);
    std::vector<Decimal> reparto;
    reparto.reserve(participaciones.size());
    for (const Decimal& parte : participaciones)
        reparto.push_back((parte * Decimal(100) / divisor).rounded(3));
    return reparto;
}

// The type is compared exactly, capitals included, and anything but "P" or "D" gets the functions
// of both groups.
QStringList funcionesTecnico(const QString& tipo)
{
    if (tipo == "P")
        return {"Autor Proyecto", "Autor Estudio S.S.", "Coord. SS. Proyecto"};
    if (tipo == "D")
        return {"Director de Obra", "Codirector", "Director Ejecución", "Coord. SS. Ejecución"};
    return {"Autor Proyecto", "Autor Estudio S.S.", "Coord. SS. proyecto", "Director de Obra",
            "Codirector",     "Director Ejecución", "Coord. SS. Ejecución"};
}

QString colegioProfesionalApa(const QString& colegio)
{
    return "COLEGIO OFICIAL DE APAREJADORES Y ARQUITECTOS TECNICOS DE " + colegio.trimmed();
}

QString versionCostes(const Ajustes& ajustes, Date hoy)
{
    // Both conditions are needed: with mode 1, a date in 2012 still gives the blank version and
    // one in 2013 gives "#".
    return ajustes._costemodo == 1 && hoy.year() > 2012 ? "#" : "";
}

void valoresNuevoEncargo(Record& e, const Ajustes& a, Date hoy)
{
    // A new commission is a row of its record view, which gives nothing of its own: not the table's date of
    // today, its visa type or its "0" classification codes, which no list offers. Every column starts blank
    // and takes only what follows.
    for (int i = 0; i < e.columns().size(); ++i)
        if (const FieldBase* campo = e.columns()[i].field)
            e.setValue(i, Value::blank(campo->type()));
    // These values must be set after the loop, which would blank them again.
    e.set(encargos.colegio, a._ncolegio);
    e.set(encargos.e_provi, a._nombrecol);
    // Anything but "J" counts as "F". lineasDec() sends company data only for "J".
    e.set(encargos.apa_soc, a._actuacion == "J" ? "J" : "F");
    e.set(encargos.moneda, "Euro");
    e.set(encargos.logotipo, a._logo);
    e.set(encargos.cobro_col, true);
    e.set(encargos.clase_vis, 1);
    e.set(encargos.tram_col, 1);
    e.set(encargos.vtarifac, versionCostes(a, hoy));
    e.set(encargos.comp_decl, true);
    e.set(encargos.dom_banco, true);
    e.set(encargos.opc_otros, false);
    e.set(encargos.iva_porc, a._iva);
}

// Clears in place what a copy must not inherit, such as fees, quotas, visa dates and progress
// marks. A column not named here keeps the value of the source, so a new column of that kind has
// to be added to the list of its type.
void vaciarCopia(Record& e, const Ajustes& a, Date hoy)
{
    for (const Text* texto :
         {&encargos.ob_trabajo, &encargos.expte_col, &encargos.entrada, &encargos.exp_anter, &encargos.anulado,
          &encargos.t_interv, &encargos.t_interv2, &encargos.tarifa_cip, &encargos.tarifa_der,
          &encargos.tarifa_hon, &encargos.vtarifah, &encargos.mcontrato})
        e.set(*texto, "");
    // The visa type goes back to 1 and not to blank, unlike the texts above.
    e.set(encargos.tipo_visad, 1);
    for (const Logical* marca :
         {&encargos.cip, &encargos.visado_urg, &encargos.der_visado, &encargos.cfdo_vis, &encargos.obra_com,
          &encargos.seguro_r_c, &encargos.facturado, &encargos.liq_honor, &encargos.liq_cuota,
          &encargos.f_o_estadi, &encargos.estudio, &encargos.certifica, &encargos.documentos,
          &encargos.hoja_pres})
        e.set(*marca, false);
    for (const Number* importe :
         {&encargos.cuota_i_p, &encargos.cuota_vis, &encargos.cuota_src, &encargos.honorarios,
          &encargos.primer_pag, &encargos.porc_p_pag, &encargos.desplazam})
        e.set(*importe, Decimal());
    e.set(encargos.visitas, 0);
    // Worked out again for today, since the source may have been made under another mode or year.
    e.set(encargos.vtarifac, versionCostes(a, hoy));
    e.set(encargos.f_visado, Date());
    e.set(encargos.f_ret_vis, Date());
}

QString informeNota(int colegio, bool soloRegistro)
{
    return QString(colegio == 47 && soloRegistro ? "i_irip" : "i_nota") + QString::number(colegio) + ".FRX";
}

// Each limit is checked by itself, so several warnings may come back, in the order clients,
// members, authors, directors; an empty list means that everything fits. Nothing is shown or cut
// here.
std::vector<Mensaje> limitesNota(int colegio, const CuentaParticipantes& c)
{
    const QString inicio = "Advertencia\nDebido a las limitaciones del modelo aprobado de la Nota-Encargo, "
                           "se visualizarán, ";
    std::vector<Mensaje> avisos;
    // Three clients give a warning in every college but 40, whose limit is three. The number in
    // words is chosen apart from the limit, so both must change together.
    if (c.clientes > (colegio == 40 ? 3 : 2))
        avisos.push_back({inicio + "como máximo, " + (colegio == 40 ? "tres" : "dos") +
                              " lineas de Clientes y sus respectivos NIFs ",
                          "Nº de Clientes", Icono::Aviso});
    if (c.colegiados > 4)
        avisos.push_back(
            {inicio + "como máximo, cuatro lineas de Colegiados con sus respectivos coeficientes de "
                      "participación.\nDeberá comunicar al Colegio, en nota aparte, la relación completa "
                      "de Colegiados que participanen el encargo con los correspondientes porcentajes, de "
                      "conformidad con el Contrato suscrito con el Cliente.",
             "Nº de Colegiados", Icono::Aviso});
    if (c.autores > 3)
        avisos.push_back(
            {inicio + "como máximo, tres lineas de Autores de Proyecto con sus respectivas titulaciones.",
             "Nº de Autores de Proyecto excesivo", Icono::Aviso});
    if (c.directores > 3)
        avisos.push_back(
            {inicio + "como máximo, tres lineas de Directores de Obra con sus respectivas titulaciones.",
             "Nº de Directores de Obra excesivo", Icono::Aviso});
    return avisos;
}

} // namespace tavorix
