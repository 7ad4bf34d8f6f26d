/*
 * Holds the print settings of the document pages in one table and looks a page up by its number.
 * The caller gets a copy of the entry, or nothing when the number has none. Title, captions and
 * copy counts of a page stand side by side, so a new page needs just one more entry here.
 */
#include "prgs/documentos/impresion_documento.h"

#include <map>

namespace tavorix {

std::optional<ImpresionDocumento> impresionDePagina(int pagina)
{
    // Captions that several pages share are named once, so that their wording stays equal between
    // documents. One that a single page uses, such as the coordinator's on page 24, is written
    // directly in its entry.
    const QString colegio = "EJEMPLAR PARA EL COLEGIO";
    const QString admin = "EJEMPLAR PARA LA ADMINISTRACIÓN";
    const QString colegiado = "EJEMPLAR PARA EL COLEGIADO";
    const QString promotor = "EJEMPLAR PARA EL PROMOTOR";
    const QString propietario = "EJEMPLAR PARA EL PROPIETARIO";
    const QString contratista = "EJEMPLAR PARA EL CONTRATISTA";
    const QString df = "EJEMPLAR PARA LA DIRECCION FACULTATIVA";
    const QString dirObra = "EJEMPLAR PARA EL DIRECTOR DE OBRA";
    const QString dirEjec = "EJEMPLAR PARA EL DIRECTOR DE EJECUCIÓN DE LA OBRA";
    // An absent value, not an empty string: it lets the caller tell a page without copy counts of
    // its own from one that sets them.
    const std::optional<QString> ninguno;
    // The position of a caption is its copy row, so order matters: page 11 puts the member before
    // the administration, unlike page 1. Pages 7, 20 and 27 hold a single space in the second row,
    // which keeps the owner in the third. Where fewer than four captions are given, the remaining
    // rows are empty strings. Page 16 has no title and is the only one that turns the logo off.
    // The map keeps one entry per number, so a repeated number would lose an entry without any
    // error.
    const std::map<int, ImpresionDocumento> tabla{
        {1, {"Dirección de obra. Comunicación del Colegiado", {colegio, admin, colegiado}, ninguno}},
        {2, {"Dirección de obra. Comunicación del Promotor", {colegio, admin, promotor}, ninguno}},
        {3, {"Dirección de obra. Certificado del Colegio", {colegio, admin, colegiado}, ninguno}},
        {4, {"Comunicación de nombramiento de Inspección de Obra", {colegio, admin, promotor}, ninguno}},
        {5,
         {"Certificado Final de la Dirección de Obra (Arquitecto Técnico)",
          {colegio, admin, promotor, colegiado},
          "01030101"}},
        {6, {"Certificado de Legalización de Edificación", {colegio, admin, promotor, colegiado}, "01030101"}},
        {7,
         {"Certificado Final de la Dirección de la Obra (Conjunta)",
          {colegio, " ", propietario, colegiado},
          "02010301"}},
        {8,
         {"Certificado Final de la Dirección de la Obra (Autor de Proyecto: Ingeniero)",
          {colegio, admin, propietario, colegiado},
          "01030101"}},
        {9,
         {"Certificado de la Liquidacion Final de la Obra", {colegio, admin, promotor, colegiado}, "02010301"}},
        {10, {"Solicitud de Libro de Ordenes", {colegio, colegiado}, ninguno}},
        {11, {"Renuncia a la continuidad de la actuación profesional", {colegio, colegiado, admin}, ninguno}},
        {12,
         {"Comunicación de la finalización de los trabajos de Coordinación de S.S.",
          {colegio, promotor, colegiado},
          ninguno}},
        {13,
         {"Certificado Final de la Demolición de la Obra", {colegio, admin, promotor, colegiado}, "01010101"}},
        {14, {"Solicitud de Libro de Incidencias", {colegio, colegiado}, ninguno}},
        {15,
         {"Acreditación. Comunicación al Colegio de Acogida de Trabajo Profesional",
          {colegio, colegiado},
          ninguno}},
        {16, {{}, {colegio, admin, promotor, colegiado}, "01010201", false}},
        {17, {"Comunicación visado encargo al Ayuntamiento", {colegio, admin, colegiado}, ninguno}},
        {18,
         {"Comunicación Nombramiento Coordinador S.S. al Ayuntamiento", {colegio, admin, colegiado}, ninguno}},
        {19, {"Comunicación de nombramiento de Dirección de Obra", {colegio, admin, promotor}, ninguno}},
        {20,
         {"Certificado Final de Obra - C.T.E.- (Conjunta)",
          {colegio, " ", propietario, colegiado},
          "02010301"}},
        {21,
         {"Modificaciones respecto del Proyecto",
          {"EJEMPLAR PARA EL DIRECTOR EJECUCIÓN", promotor, contratista, dirObra},
          "02010101"}},
        {22,
         {"Acta de paralización de obra por decisión del promotor", {promotor, contratista, df}, "01010301"}},
        {23,
         {"Acta de paralización de obra por abandono del contratista",
          {promotor, contratista, df},
          "01010301"}},
        {24,
         {"Acta de inicio de obra",
          {promotor, contratista, df, "EJEMPLAR PARA EL COORDINADOR S.S."},
          "01010201"}},
        {25,
         {"Acta de Recepción de edificio terminado", {promotor, contratista, dirObra, dirEjec}, "01010101"}},
        {26,
         {"Notificación al promotor de la finalización de la obra", {promotor, dirObra, dirEjec}, "01010101"}},
        {27, {"Liquidación económica final de obra", {colegio, " ", propietario, colegiado}, "02010301"}},
        {28, {"Estadística de final de obra", {colegio, colegiado}, ninguno}},
    };
    const auto it = tabla.find(pagina);
    // The keys run from 1 to 28 without gaps, so 0 or 29 ends here.
    if (it == tabla.end())
        return std::nullopt;
    // Returned by value because the table is local and is destroyed on return; a reference into it
    // would dangle.
    return it->second;
}

} // namespace tavorix
