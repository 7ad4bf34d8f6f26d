/*
 * Edits the professional colleges in two ways: a register that walks through the whole table and a
 * card that opens one college. Both lay out nearly the same boxes over the same table and share
 * the limits and the line-break rule of the name. The register also manages the code, which it
 * proposes for a new row and keeps out of the user's hands; the card has no box for it.
 */
#include "forms/directory/col_profesionales.h"

#include "forms/directory/cajas_directorio.h"
#include "prgs/database/numeracion.h"
#include "prgs/database/tablas/referencia.h"

namespace tavorix {
namespace {

const std::vector<Lista::Opcion> tipos{
    {"AS", "Arquitectos"},
    {"AT", "Arquitectos Ténicos"},
    {"IS", "Ingenieros Superiores"},
    {"IT", "Ingenieros Técnicos"},
};

// The text handed to the map button: "Toro 21", "Salamanca" and "Salamanca" give "Toro 21,
// Salamanca, Salamanca, España". An empty part still leaves its comma.
QString direccion(const Record& c)
{
    return c[col_prof.domicilio].trimmed() + ", " + c[col_prof.localidad].trimmed() + ", " +
           c[col_prof.provincia].trimmed() + ", España";
}

// Run after the boxes exist, since it looks each one up through the form. The register and the
// card both call it, so a limit changed here changes in both.
void limitarColegio(FormDatos& form)
{
    if (Control* nombre = form.control(col_prof.c_nombre))
        tresLineas(nombre->widget());
    limitar(form.control(col_prof.domicilio), 50);
    limitar(form.control(col_prof.localidad), 25);
    soloCifras(form.control(col_prof.cod_prov), 2);
    soloCifras(form.control(col_prof.cod_postal), 5);
    soloCifras(form.control(col_prof.telefono));
    soloCifras(form.control(col_prof.fax));
}

} // namespace

ColProfesionales::ColProfesionales(Contexto& app, const SinDatos&)
    : FormTabla(app, col_prof, {{"Código", "codigo", 6}, {"Colegio Porfesional", "c_nombre", 60}},
                Filter().orderBy(col_prof.codigo))
{
    setObjectName("formCol_profesionales");
    setWindowTitle("Colegios Profesionales");
    setAyuda("Colegios Profesionales");
    pagina("Datos",
           Form{
               Row{campo("Código:", col_prof.codigo), lista("Tipo de Colegio:", col_prof.tipo, tipos)},
               Row{enlazar("Colegio / Entidad:", col_prof.c_nombre, new CajaMemo(col_prof.c_nombre.width()),
                           {{}, [this] { return enUnaLinea(*this, col_prof.c_nombre); }})},
               Row{campo("Código Prov.:", col_prof.cod_prov), campo("Provincia:", col_prof.provincia)},
               Row{campo("Domicilio:", col_prof.domicilio), {{}, botonMapa(direccion)}},
               Row{campo("Localidad:", col_prof.localidad), campo("Código Postal:", col_prof.cod_postal)},
               Row{campo("Teléfono", col_prof.telefono), campo("Fax", col_prof.fax)},
               Row{email("E-Mail:", col_prof.email), web("Página WEB:", col_prof.web)},
               Row{{{}, botonCorreo(*this, col_prof.email)}},
           });
    limitarColegio(*this);
    // Set here as well, for the time before the first change of mode.
    control(col_prof.codigo)->widget()->setEnabled(false);
}

// Fields are compared by address: each column is a single object, so identity tells which one is
// being asked about.
bool ColProfesionales::campoEditable(const FieldBase& campo) const
{
    // The counter settings have no row for this table: its codes are always given by the program.
    return &campo != &col_prof.codigo && FormTabla::campoEditable(campo);
}

void ColProfesionales::alAgregar(Record& fila)
{
    // If no next code can be worked out, the new row simply keeps the code it came with.
    if (const Result<QString> siguiente = siguienteCodigo(app.db, col_prof.codigo))
        fila.set(col_prof.codigo, *siguiente);
}

void ColProfesionales::alCambiarModo()
{
    // The e-mail and web buttons act on a stored address, not on one being typed.
    for (auto* boton : findChildren<QAbstractButton*>())
        if (boton->objectName() == "cmdemail" || boton->objectName() == "cmdir")
            boton->setEnabled(!editable());
    // The code box is there to receive the proposed code of a new college, and only then.
    control(col_prof.codigo)->widget()->setEnabled(agregando());
}

// Unlike the register, this card has neither a map button nor one to send mail, shows no code and
// demands a name.
FichaColProfesional::FichaColProfesional(Contexto& app, const Apertura& apertura)
    : FormPlantilla(app, col_prof, apertura, {.lista = "COL_PROF", .etiqueta = "Código:"})
{
    setObjectName("FormColProfesional");
    setAyuda("Colegios Profesionales");
    titulo("Datos del Colegio Profesional", col_prof.c_nombre);
    pagina("Datos",
           Form{
               Row{lista("Tipo de Colegio:", col_prof.tipo, tipos)},
               Row{enlazar("Colegio / Entidad:", col_prof.c_nombre, new CajaMemo(col_prof.c_nombre.width()),
                           {{}, [this] { return enUnaLinea(*this, col_prof.c_nombre); }})},
               Row{campo("Código Prov.:", col_prof.cod_prov), campo("Provincia:", col_prof.provincia)},
               Row{campo("Domicilio:", col_prof.domicilio)},
               Row{campo("Localidad:", col_prof.localidad), campo("Código Postal:", col_prof.cod_postal)},
               Row{campo("Teléfono", col_prof.telefono), campo("Fax", col_prof.fax)},
               Row{email("E-Mail:", col_prof.email), web("Página WEB:", col_prof.web)},
           });
    limitarColegio(*this);
    exigir(col_prof.c_nombre, "Nombre de Colegio Profesional desconocido");
}

} // namespace tavorix
