/*
 * Builds, on first use, the table that says which boxes each document page shows, in what order,
 * and which field of the shared documen record each box is bound to. The boxes carry pointers to
 * fields, not values, so nothing here reads or writes a record. Groups of boxes that recur are
 * made by small helpers or held as local constants in declarar, and then copied into the pages.
 * Lookups by page number walk that one table, while the target fields of a member pick are chosen
 * apart from it and must be kept in step by hand.
 */
#include "forms/documents/paginas_documento.h"

#include "prgs/database/tablas/documentos.h"

namespace tavorix {
namespace {

using T = TipoCaja;
// Every field pointer in the table is an address inside documen, so the table is only usable while
// that object lives.
const Documen& d = documen;

// Gives the recipient's boxes with the authority before its institution: five with the locality,
// four without it.
std::vector<CajaPagina> destinatario(bool conLocalidad = true)
{
    std::vector<CajaPagina> cajas;
    // Page 11 alone passes false; there the recipient follows the page's own boxes instead of
    // opening the page.
    if (conLocalidad)
        cajas.push_back({T::Texto, "Localidad Institución", &d.localidad});
    cajas.insert(cajas.end(), {{T::Texto, "Autoridad", &d.autoridad},
                               {T::Texto, "Tratamiento Autoridad", &d.tratam_aut},
                               {T::Texto, "Institución", &d.institucio},
                               {T::Texto, "Tratamiento Institución", &d.tratam_ins}});
    return cajas;
}

/// The notices to the town hall name the institution before its authority.
std::vector<CajaPagina> destinatarioAyuntamiento()
{
    // These are the same five fields as in destinatario(), with the four after the locality in
    // exactly the reverse order. A field added to one list has to be added to the other by hand.
    return {{T::Texto, "Localidad Institución", &d.localidad},
            {T::Texto, "Tratamiento Institución", &d.tratam_ins},
            {T::Texto, "Institución", &d.institucio},
            {T::Texto, "Tratamiento Autoridad", &d.tratam_aut},
            {T::Texto, "Autoridad", &d.autoridad}};
}

// Joins two lists, the boxes of a first. Both come by value, so a shared list such as paralizacion
// stays as it was when pages 22 and 23 each extend it.
std::vector<CajaPagina> con(std::vector<CajaPagina> a, std::vector<CajaPagina> b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The long texts proposed for a section that is not yet in the notes. This one, for page 22,
// shields both the contractor and the Dirección Facultativa; the next, for page 23, only the
// latter. They are built at program start, so the table must not be asked for from another file's
// static initialiser.
const QString deterioroContratista =
    "Consiguientemente, asume el Promotor cuantos deterioros pueda sufrir la obra durante el tiempo que dure la "
    "paralización, sin que puedan oponerse al Contratista ni a la Dirección Facultativa.";
const QString deterioroDF =
    "Consiguientemente, asume el Promotor cuantos deterioros pueda sufrir la obra durante el tiempo que dure la "
    "paralización, sin que puedan oponerse a la Dirección Facultativa.";
// Proposed on page 25 for a reception with reservations.
const QString recepcionConReserva =
    "- Que recibe la obra a reserva de que se subsanen los defectos que se detallan en el anexo a esta acta, "
    "en el plazo de treinta (30) días contados a partir de la fecha de hoy.";

// Builds the whole table by value. The constants come first because several pages use them:
// changing one changes each page that names it.
std::vector<PaginaDocumento> declarar()
{
    const CajaPagina fechaDireccion{T::FechaDocumento, "Fecha dirección obra", &d.fecha_do};
    // This box and the next fill the same field, construc. They differ in the pick: the first
    // takes the builder's name only, the second its name and code.
    const CajaPagina constructor{T::Constructor, "Constructor", &d.construc};
    const CajaPagina contratista{T::ConstructorCodigo, "Contratista", &d.construc};
    const CajaPagina autorEstudio{T::Tecnico, "Autor del Estudio de S.S.", &d.vc_aut_ess};
    const CajaPagina autorPlan{T::Tecnico, "Autor/res de Plan del S.S.", &d.vc_aut_pla};
    // This box and the next share label and field but not the list to pick from. Page 16 offers
    // the directory's and the commission's members, pages 12 and 14 the directory alone.
    const CajaPagina directorEjecucion{T::Tecnico, "Director Ejecución de la Obra", &d.vc_dir_eje};
    const CajaPagina directorDelDirectorio{T::TecnicoDirectorio, "Director Ejecución de la Obra",
                                           &d.vc_dir_eje};
    const CajaPagina coordinador{T::Tecnico, "Coordinador de S.S.", &d.vc_coor_ss};
    const CajaPagina expediente{T::Texto, "Expte. Licencia de obras", &d.sl_lic_exp};
    // As FechaPropia, an empty licence date becomes today's when the box is left. Page 10 binds
    // the same field as FechaDocumento instead, so there it dates the document.
    const CajaPagina licencia{T::FechaPropia, "Fecha Licencia de obras", &d.sl_licenc};
    // Both this box and the next edit fecha_fo. Leaving finalObra also sets the document's date,
    // as on pages 5, 6 and 8; terminacion has no such effect, so the two can't be swapped freely.
    const CajaPagina terminacion{T::Fecha, "Fecha terminación de obra", &d.fecha_fo};
    const CajaPagina finalObra{T::FechaDocumento, "Fecha final de obra", &d.fecha_fo};
    // Frames have no field, so their campo stays null. A frame runs to the next one: on page 9 an
    // untitled Marco closes the architect's frame, leaving the settlement amount outside it.
    const CajaPagina tecnico{T::Marco, " ARQUITECTO TECNICO "};
    const CajaPagina arquitecto{T::Marco, " ARQUITECTO "};
    const CajaPagina fechaArq{T::Fecha, "Fecha certificado final de obra", &d.fecha_arq};
    // The boxes that pages 22 and 23 share. In the last one the empty fourth value is clave, so
    // that "15" lands in porDefecto and "días" in unidad: a box holding no number proposes 15 and
    // shows "días" after it.
    const std::vector<CajaPagina> paralizacion{
        contratista,
        coordinador,
        expediente,
        licencia,
        {T::FechaHoy, "Fecha Acta", &d.fecha},
        {T::Numero, "% Obra ejecutada", &d.pr_porc_ob},
        {T::Numero, "Preaviso reanudacion obra", &d.pr_notif, {}, "15", "días"},
    };

    // In a Seccion the second value is the button's caption and the fourth the section's title in
    // the notes, which may differ, as for "OBSERVACIONES" on page 16. All sections share the field
    // notas, so only the title keeps them apart. In a Lista the fourth value holds the choices:
    // "B=Básico|N=Normal" gives two.
    return {
        {1, con(destinatario(), {fechaDireccion})},
        {2, con(destinatario(), {fechaDireccion})},
        {3, con(destinatario(), {fechaDireccion})},
        {4, con(destinatario(), {fechaDireccion})},
        {5, {constructor, finalObra}},
        {6, {constructor, finalObra}},
        {7,
         {constructor,
          tecnico,
          {T::FechaDocumento, "Fecha certificado final de obra", &d.fecha},
          terminacion,
          arquitecto,
          fechaArq}},
        {8, {constructor, finalObra}},
        {9,
         {constructor,
          tecnico,
          {T::FechaDocumento, "Fecha certificado final de obra", &d.fecha_fo},
          arquitecto,
          fechaArq,
          {T::Marco},
          {T::Numero, "Importe Liquidacion F. O.", &d.fl_pem, {}, {}, "euros"}}},
        {10,
         {{T::Colegiado, "Colegiado Solicitante", &d.sl_col},
          {T::FechaDocumento, "Fecha de Solicitud", &d.sl_fecha},
          {T::FechaDocumento, "Fecha de Licencia de obras", &d.sl_licenc},
          {T::Texto, "Nº Expte. Licencia de obras", &d.sl_lic_exp}}},
        {11, con({{T::Colegiado, "Colegiado Solicitante", &d.sr_col},
                  {T::FechaDocumento, "Fecha de Solicitud", &d.sr_fecha},
                  {T::Casilla, "Adjuntar Informe de Motivo de la Renuncia", &d.sr_motivo},
                  {T::Numero, "% Obra ejecutada", &d.sr_porc},
                  {T::Numero, "Presupuesto E.M.", &d.sr_pem, {}, {}, "Euros"}},
                 destinatario(false))},
        {12,
         {constructor,
          {T::Subcontrata, "Subcontrata/s", &d.vc_subcont},
          autorEstudio,
          autorPlan,
          directorDelDirectorio,
          {T::FechaDocumento, "Fecha Final Coordinación", &d.vc_fecha}}},
        {13, {constructor, {T::FechaDocumento, "Fecha de Finalización Derribo", &d.fecha_fo}}},
        {14,
         {autorEstudio,
          autorPlan,
          directorDelDirectorio,
          constructor,
          {T::FechaDocumento, "Fecha de solicitud", &d.si_fecha},
          {T::FechaDocumento, "Fecha Acta de Aprobacion del Plan", &d.si_f_acta}}},
        {15,
         {{T::Colegiado, "Colegiado Solicitante", &d.sl_col},
          {T::Provincia, "Colegio de Acogida"},
          {T::FechaDocumento, "Fecha de Solicitud", &d.sl_fecha}}},
        {16,
         {{T::Constructor, "Contratista", &d.construc},
          {T::Lista, "Estudio S.S.:", &d.est_ss_tip, "B=Básico|N=Normal"},
          autorEstudio,
          autorPlan,
          directorEjecucion,
          {T::FechaDocumento, "Fecha Aprobacion del Plan", &d.si_f_acta},
          {T::Seccion, "INTERVENCION DEL CONTRATISTA", &d.notas,
           "INTERVENCION DEL CONTRATISTA TITULAR DEL PLAN EN LA OBRA"},
          {T::Seccion, "OBSERVACIONES", &d.notas, "OBSERVACIONES AL ACTA DE APROBACION PLAN DE S.S."}}},
        {17, con(destinatarioAyuntamiento(), {fechaDireccion})},
        {18, con(destinatarioAyuntamiento(),
                 {{T::FechaDocumento, "Fecha comunicación", &d.fecha_do}, autorEstudio})},
        {19, con(destinatarioAyuntamiento(), {fechaDireccion})},
        {20,
         {constructor,
          {T::Texto, "Nº Expte. Licencia de obras", &d.sl_lic_exp},
          {T::FechaPropia, "Fecha de Licencia de obras", &d.sl_licenc},
          terminacion,
          {T::Grupo, "ARQUITECTO TECNICO"},
          {T::FechaPropia, "Fecha certificado final de obra", &d.fecha},
          {T::Grupo, "ARQUITECTO"},
          fechaArq,
          {T::Casilla, "Relación de modificaciones (C.T.E. Anejo II.3.3.a)", &d.fl_rel_mod},
          {T::Casilla, "Relación de controles y resultados(C.T.E. Anejo II.3.3.b)", &d.fl_rel_ctl}}},
        {21,
         {{T::Constructor, "Contratista", &d.construc},
          coordinador,
          expediente,
          licencia,
          {T::FechaHoy, "Fecha documento", &d.fecha},
          {T::Seccion, "LISTADO DE MODIFICACIONES ACORDADAS", &d.notas,
           "LISTADO DE MODIFICACIONES ACORDADAS"}}},
        {22, con(paralizacion, {{T::Seccion, "ASUME EL PROMOTOR EL DETERIORO NO OPONIBLE AL CONTRATISTA NI DF",
                                 &d.notas, "ASUME EL PROMOTOR EL DETERIORO NO OPONIBLE AL CONTRATISTA NI D.F.",
                                 deterioroContratista}})},
        {23, con(paralizacion, {{T::Seccion, "ASUME EL PROMOTOR EL DETERIORO NO OPONIBLE A LA DF", &d.notas,
                                 "ASUME EL PROMOTOR EL DETERIORO NO OPONIBLE A LA D.F.", deterioroDF}})},
        {24,
         {contratista, expediente, coordinador, {T::FechaHoy, "Fecha del Acta de inicio", &d.fecha}, licencia}},
        {25,
         {contratista,
          expediente,
          {T::FechaHoy, "Fecha del Acta de recepción", &d.fecha},
          licencia,
          terminacion,
          {T::Seccion, "RECEPCIÓN DE LA OBRA CON RESERVA", &d.notas, "RECEPCIÓN DE LA OBRA CON RESERVA",
           recepcionConReserva},
          {T::Seccion, "ENTREGA DE GARANTIA DEL CONSTRUCTOR", &d.notas, "ENTREGA DE GARANTIA DEL CONSTRUCTOR",
           "- La retención del 5% del coste de ejecución material de la obra"},
          {T::Seccion, "RESERVAS A LA RECEPCIÓN DEL EDIFICIO", &d.notas, "RESERVAS A LA RECEPCIÓN DEL EDIFICIO",
           "Detalle de los defectos observados:"}}},
        {26, {contratista, expediente, licencia, terminacion}},
        {27,
         {constructor,
          {T::FechaPropia, "Fecha director de ejecucion", &d.fecha},
          {T::Fecha, "Fecha del director de obra", &d.fecha_arq},
          terminacion,
          {T::Numero, "Importe liquidacion económica de la obra", &d.fl_pem, {}, {}, "euros"}}},
        {28,
         {terminacion,
          {T::Numero, "Valor de liquidacion de la ejecución material de las obras", &d.fl_pem, {}, {}, "euros"},
          {T::Lista, "Ejecución  de la obra", &d.fo_ejec,
           "1=Total.Una fase|2=Total. Varias fases|3=Parcialmente"},
          {T::Lista, "Tipo de obra", &d.fo_tipo_ob, "1=Obra nueva|2=Ampliación|3=Reforma y/o Restauración"},
          {T::Casilla, "Legalización de obra", &d.fo_legal}}},
    };
}

} // namespace

const std::vector<PaginaDocumento>& paginasDocumento()
{
    // Built at the first call and never changed afterwards, so references and pointers into it
    // stay valid until the program ends.
    static const std::vector<PaginaDocumento> paginas = declarar();
    return paginas;
}

// Returns null for a number that no page has, such as 0 or 29, so the result needs a check before
// use.
const PaginaDocumento* paginaDocumento(int numero)
{
    // The loop variable has to be a reference: its address is returned, and that of a copy would
    // dangle.
    for (const PaginaDocumento& p : paginasDocumento())
        if (p.numero == numero)
            return &p;
    return nullptr;
}

// Pages 10, 11 and 15 have a member pick. The page number is not checked: any other page gets the
// same fields as page 10.
DestinoColegiado destinoColegiado(int pagina)
{
    if (pagina == 11)
        return {&d.sr_col, &d.sr_ncol, nullptr};
    // Only page 15 keeps the member's code; for the rest the third pointer is null and must be
    // tested before use.
    return {&d.sl_col, &d.sl_ncol, pagina == 15 ? &d.sl_cod_apa : nullptr};
}

bool esFecha(TipoCaja tipo)
{
    // A new kind of date in TipoCaja must be added here too, or its boxes won't count as dates.
    return tipo == T::FechaDocumento || tipo == T::FechaPropia || tipo == T::FechaHoy || tipo == T::Fecha;
}

} // namespace tavorix
