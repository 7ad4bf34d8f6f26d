/*
 * Shows one of several directory lists, chosen by the option in the request. A static table gives
 * each option its view, card, titles and columns; the constructor sets up the FormLista base from
 * that entry and hands it a query that calls leer. The overrides handle two special cases: the
 * partners of a company, whose card is the company's, and the commissions, where the row the list
 * stands on may become the current commission of the application.
 */
#include "forms/directory/buscar_directorio.h"

#include "clases/pantallas/encargos.h"
#include "prgs/settings/archivo_ajustes.h"

namespace tavorix {
namespace {

// One entry per option: opcion is the key claseDe looks for, vista the view read when the request
// names no table, and ficha the card opened for a row.
struct Clase {
    const char* opcion;
    const char* vista;
    Ficha ficha;
    const char* titulo;
    const char* ayuda;
    std::vector<Columna> columnas;
};

/// The first name and first surname trimmed and the second as stored, padded so the column reads evenly.
Columna nombreCompuesto(int relleno)
{
    // The field name is empty because the text is put together from three fields of the row. The
    // lambda holds its own copy of relleno, so it can outlive this call.
    return {"Nombre y Apellidos", {}, 42, [relleno](const Record& fila) {
                return fila.value(u"nombre").toText().trimmed() + ' ' +
                       fila.value(u"apellido1").toText().trimmed() + ' ' + fila.value(u"apellido2").toText() +
                       QString(relleno, ' ');
            }};
}

// Built on the first call and kept until the program ends. Pointers to its entries therefore stay
// valid, which claseDe and the query held by the form depend on.
const std::vector<Clase>& clases()
{
    static const Columna codigo{"Codigo", "codigo", 6};
    static const std::vector<Clase> todas{
        {"COLEGIADO",
         "vrPersonalLista",
         pantallas::fichaColegiado,
         "Arquitectos Tecnicos Colegiados",
         "Datos del Colegiado",
         {codigo, nombreCompuesto(42)}},
        {"SOCIEDAD",
         "vrSoc_profLista",
         pantallas::fichaSociedad,
         "Sociedades Profesionales",
         "Sociedad Profesional",
         {codigo, {"Nombre de la Sociedad", "soc_nombre", 30}}},
        {"APA_SOCIEDAD",
         "vrSoc_apaLista",
         pantallas::fichaSociedad,
         "Arquitectos Tecnicos de la Sociedad Profesional",
         "Sociedad Profesional",
         {codigo, nombreCompuesto(42)}},
        {"SOCIO",
         "vrOtrosSocLista",
         pantallas::fichaSocio,
         "Socios",
         "Sociedad Profesional",
         {codigo, nombreCompuesto(40)}},
        {"CLIENTE",
         "vrClientesLista",
         pantallas::fichaCliente,
         "Clientes",
         "Clientes",
         {codigo, {"Cliente", "p_nombre", 45}}},
        {"CONTRATA",
         "vrContratasLista",
         pantallas::fichaContrata,
         "Constructores y Subcontratas",
         "Contructores y Subcontratas",
         {codigo, {"Constructor/Subcontrata", "c_nombre", 45}}},
        {"TECNICO",
         "vrTecnicosLista",
         pantallas::fichaTecnico,
         "Técnicos y Colaboradores",
         "Técnicos y Colaboradores",
         {codigo, {"Nombre y Apellidos", "nombre", 30}, {"Titulación", "titulo", 20}}},
        {"COL_PROFESIONAL",
         "vrcol_profesionaleslista",
         pantallas::fichaColProfesional,
         "Colegios Profesionales y Consejos",
         "Colegios Profesionales",
         {codigo, {"Colegio Profesional", "c_nombre", 60}}},
        {"ENCARGO",
         "vrEncargosLista",
         pantallas::fichaEncargo,
         "Encargos de Intervención Profesional",
         "Lista de Encargos de Intervención Profesional",
         {codigo, {"Título del Encargo", "titulo", 60}}},
    };
    return todas;
}

// The comparison is exact, case included. An unknown option gives null, which the caller has to
// test before using it.
const Clase* claseDe(const QString& opcion)
{
    const auto clase = std::ranges::find_if(clases(), [&](const Clase& c) { return opcion == c.opcion; });
    return clase == clases().end() ? nullptr : &*clase;
}

Records leer(Database& db, const Clase& clase, const QString& tabla, const QString& sociedad)
{
    // A table named in the request takes the place of the option's own view, but it too must be a
    // view of the schema or Failure is thrown.
    const QString nombre = tabla.isEmpty() ? QString(clase.vista) : tabla;
    const View* vista = db.schema().view(nombre);
    if (!vista)
        throw Failure("No existe la vista " + nombre);
    // The company code is bound only if the view's SQL mentions the parameter; the other views get
    // an empty list of values.
    const bool conSociedad = QString(vista->sql).contains(":vCodSociedad", Qt::CaseInsensitive);
    return db.select(*vista, conSociedad ? Values{sociedad} : Values{});
}

} // namespace

// The base class needs the columns before the body runs, so the option is looked up here as well.
// An unknown one gets no columns, and the body then reports it and has the form close.
BuscarDirectorio::BuscarDirectorio(Contexto& app, const pantallas::PeticionDirectorio& peticion)
    : FormLista(app, claseDe(peticion.opcion) ? claseDe(peticion.opcion)->columnas : std::vector<Columna>{}),
      peticion_(peticion)
{
    setObjectName("buscar_c");
    rejilla()->setOrden(Rejilla::Orden::ColumnaVigente);
    const Clase* clase = claseDe(peticion.opcion);
    if (!clase) {
        app.dialogos.mostrar(
            {"No es posible mostrar los datos de la tabla solicitada", "Error de parámetros", Icono::Stop});
        cerrarAlAbrir();
        // Leaves before any query is set, since clase is null and the lines below read through it.
        return;
    }
    setWindowTitle(clase->titulo);
    setAyuda(clase->ayuda);
    ficha(clase->ficha);
    aceptarTrasNuevo();
    situarTrasEditarEnLoDevuelto();
    // The rows are partners but the card is the company's, so a new record here would not be a
    // partner.
    if (peticion.opcion == "APA_SOCIEDAD")
        boton("cmd_nueva")->setEnabled(false);
    if (peticion.opcion == "ENCARGO")
        boton("cmd_salir")->setToolTip("Salir seleccionando Encargo");
    // The long names of colleges and commission titles may need the whole screen; the others fit.
    if (peticion.opcion == "ENCARGO" || peticion.opcion == "COL_PROFESIONAL")
        setWindowFlag(Qt::WindowMaximizeButtonHint);
    else
        rejilla()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Selection mode wins when the request carries both; a code alone just hides the delete
    // button.
    if (peticion.seleccion)
        modoSeleccion();
    else if (peticion.codigo)
        boton("cmd_borrar")->hide();

    // The lambda keeps the pointer to the static entry and reads the table and company from
    // peticion_ whenever it runs.
    consulta([this, clase] { return leer(this->app.db, *clase, peticion_.tabla, peticion_.sociedad); });
    // A code in the request comes first, even an empty one. Without it the commissions start at
    // the current commission and the other lists at no code.
    const QString inicial = peticion.codigo                ? *peticion.codigo
                            : peticion.opcion == "ENCARGO" ? app.encargo.codigo
                                                           : QString();
    situar(inicial);
}

// For a company's partners the card to open is that of the company, whichever partner the grid
// stands on.
QString BuscarDirectorio::codigoDeFicha() const
{
    return peticion_.opcion == "APA_SOCIEDAD" ? peticion_.sociedad : codigoActual();
}

Apertura BuscarDirectorio::apertura(Accion accion, const QString& codigo) const
{
    // A company's partners are removed in the company's card, never by deleting the company.
    if (peticion_.opcion == "APA_SOCIEDAD" && accion == Accion::Borrar)
        accion = Accion::Editar;
    return FormLista::apertura(accion, codigo);
}

// True only for the commissions opened as a plain list. When opened to pick one or with a code
// given, the list leaves the current commission alone.
bool BuscarDirectorio::cambiaEncargoActual() const
{
    return peticion_.opcion == "ENCARGO" && !peticion_.seleccion && !peticion_.codigo;
}

// An empty code means there is no row to take, so the return also keeps the lines below from
// asking the model for a row that is not there.
void BuscarDirectorio::hacerActual()
{
    const QString codigo = codigoActual();
    if (!cambiaEncargoActual() || codigo.isEmpty())
        return;
    const int fila = rejilla()->currentIndex().row();
    ajustes::hacerActual(app, {codigo, modelo().fila(fila).value(u"titulo").toText()});
}

void BuscarDirectorio::alMostrar()
{
    // The grid takes the row it stands on, and Enter then accepts it.
    FormLista::alMostrar();
    boton("CmdAceptar")->setFocus();
}

void BuscarDirectorio::alAceptar()
{
    // The base does its own accepting first; the row the grid stands on after that becomes the
    // current commission.
    FormLista::alAceptar();
    hacerActual();
}

// For the other lists this changes nothing, as hacerActual returns at once when
// cambiaEncargoActual is false.
void BuscarDirectorio::trasEliminar(bool)
{
    // Whatever the card handed back, the commission the list now stands on is the current one; with none
    // left to stand on, no commission is current.
    if (cambiaEncargoActual() && modelo().rowCount() == 0)
        ajustes::hacerActual(app, {});
    else
        hacerActual();
}

} // namespace tavorix
