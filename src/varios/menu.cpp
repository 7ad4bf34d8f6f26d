/*
 * Builds the program's main menu as one flat table, where an entry carries its slash-separated
 * path, the action it runs and the conditions under which it can be chosen. The pad functions
 * append their entries to a shared vector, and menuPrincipal calls them one after another, so the
 * order of the calls is the order of the table. Nothing is opened while the table is built: the
 * actions are closures that receive the Contexto and the Escritorio when they run. habilitada
 * judges an entry against the state at that moment, partesDeRuta cuts a path into its levels, and
 * menus describes the pads and submenus that those paths pass through.
 */
#include "varios/menu.h"

#include "varios/entradas.h"

#include "clases/ayuda.h"
#include "clases/pantallas/calculadoras.h"
#include "clases/pantallas/datos.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/facturas.h"
#include "clases/pantallas/salida.h"
#include "clases/pantallas/shell.h"
#include "clases/pantallas/tarifas.h"
#include "clases/registro.h"
#include "platform/os/desktop.h"
#include "prgs/copias/mantenimiento.h"
#include "prgs/database/contenedor.h"
#include "prgs/database/recvistas.h"
#include "prgs/settings/instalacion.h"
#include "prgs/utiles/web.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>

#include <utility>

namespace tavorix {
namespace {

using namespace entradas;

// The page settings confirmed here are the ones every following print is laid out with.
void configurarImpresion(Contexto& app)
{
    // The printer lives only for this call and serves to carry a page layout into the dialog and
    // back out. A layout confirmed earlier is put in first, so the dialog starts from it; without
    // one it starts from the printer's defaults.
    QPrinter impresora;
    if (app.paginaImpresora)
        impresora.setPageLayout(*app.paginaImpresora);
    // The dialog works on the printer by pointer, so the printer has to be declared before it and
    // outlive it.
    QPageSetupDialog dialogo(&impresora);
    // Cancelling leaves app.paginaImpresora untouched: an earlier layout stays in force, and if
    // none was ever confirmed the value stays empty.
    if (dialogo.exec() == QDialog::Accepted)
        app.paginaImpresora = impresora.pageLayout();
}

// The setting is looked at when the entry is chosen and not when the menu is built, so the entry
// stays enabled for a college without this table and the user is told why nothing opens. With
// _visados at 3 or 4 the table of the configured college opens; with 5, or another value, the
// notice appears.
void tablaDerechosPorImporte(Contexto& app)
{
    // The values tested here and the one in tablaDerechosPorIntervencion do not overlap, so at
    // most one of the two entries opens a table for a given setting.
    if (app.ajustes._visados == 3 || app.ajustes._visados == 4)
        app.registro.abrir(app, pantallas::tablaDI, {.colegio = app.ajustes._ncolegio});
    else
        app.dialogos.aviso("El Colegio de " + app.ajustes._nombrecol.trimmed() + " no factura derechos de\n" +
                           "visado aplicados a la C.I.P. o a honorarios orientativos");
}

// The counterpart of tablaDerechosPorImporte for rights charged by kind of intervention. With
// _visados at 5 this one opens its table while the other shows its notice; with 3 or 4 it is the
// other way round.
void tablaDerechosPorIntervencion(Contexto& app)
{
    if (app.ajustes._visados == 5)
        (void)app.registro.abrir(app, pantallas::tablaDV, {.colegio = app.ajustes._ncolegio});
    else
        app.dialogos.aviso("El Colegio de " + app.ajustes._nombrecol.trimmed() + " no factura derechos de\n" +
                           "visado según tipo de intervención profesional");
}

// A failure is the one outcome shown from here: the Status is tested in the same statement that
// runs the rebuild, and its error message goes to the user. On success this function says nothing.
void reconstruir(Contexto& app)
{
    if (Status hecho = contenedor::rectablas(app, true); !hecho)
        app.dialogos.error(hecho.error().message, "Reconstruir Base de datos");
}

// Each pad is a function of its own, in the order it is shown.

void archivo(std::vector<Opcion>& m)
{
    // The same text, ampersand included, heads this pad in menus(). Paths are plain strings, so a
    // change here has to be made there too or the two no longer agree.
    const QString a = "&Archivo";
    m.push_back(abreSinDatos(a + "/&Nuevo...", "Crea un nuevo documento", "ficha_nueva", true)
                    .tecla(QKeySequence("Ctrl+N"))
                    .icono("document-new")
                    .derecho(Derecho::Agregar));
    // abre has already set the list as the entry's screen, and no() replaces it with the
    // commission card. The entry is therefore judged by whether the card exists and is open, while
    // the check that the registry admits the list's request, added by abre through si, still
    // holds.
    m.push_back(abre(a + "/&Abrir...", "Selecciona un encargo existente", buscarEnc, {}, true)
                    .no(pantallas::fichaEncargo.nombre)
                    .tecla(QKeySequence("Ctrl+O"))
                    .icono("document-open"));
    // The label is plain text shown beside the entry and sets no key: Ctrl+C is the shortcut of
    // Copiar in edicion. The command itself goes to the desktop, which is why a form has to be
    // active.
    m.push_back(bar(a + "/&Cerrar", "Guarda y cierra el documento actual",
                    [](Contexto&, Escritorio& e) { e.enPantalla(Escritorio::Comando::Cerrar); })
                    .etiqueta("CTRL+C")
                    .cuando(Cuando::ConFormulario)
                    .icono("document-close"));
    m.push_back(bar(a + "/&Guardar", "Guarda los cambios del documento actual",
                    [](Contexto&, Escritorio& e) { e.enPantalla(Escritorio::Comando::Guardar); })
                    .tecla(QKeySequence("Ctrl+G"))
                    .etiqueta("CTRL+G")
                    .cuando(Cuando::ConFormulario)
                    .icono("document-save"));
    m.push_back(separador(a));
    m.push_back(abre(a + "/Con&figuración",
                     "Seleciona el Colegio de pertenecia del Colegiado y configura las variables de TAVORIX",
                     pantallas::config, {}, true)
                    .cuando(Cuando::SinFormulario)
                    .icono("configure"));
    m.push_back(separador(a));
    // The form proposes the earlier data folder that the install found.
    E importar =
        bar(a + "/Importar datos &versión anterior", "Importación datos de versión anterior de TAVORIX",
            [](Contexto& app, Escritorio&) {
                // The path and the earlier folder are worked out when the entry is chosen, so the
                // form receives what is registered at that moment. abre could not do this, since
                // it copies its request into the entry while the menu is being built.
                const QString estado = app.carpetas.ruta(instalacion::archivoEstado);
                app.registro.abrir(app, pantallas::importarDatos, {instalacion::anteriorRegistrado(estado)});
            });
    // bar names no screen, so the name is set by hand. Without it habilitada would skip its test
    // that the screen is registered and not already open.
    importar.o.pantalla = pantallas::importarDatos.nombre;
    m.push_back(importar.cuando(Cuando::SinFormulario).icono("document-import").derecho(Derecho::Usuarios));
    m.push_back(separador(a));
    // Two conditions meet here: a form must be active, and the user needs Derecho::Imprimir when
    // habilitada is asked to look at rights. Listados, below, needs the same right but no form, as
    // it starts from a screen of its own.
    m.push_back(bar(a + "/&Imprimir...", "Imprimir Documento en edición",
                    [](Contexto&, Escritorio& e) { e.enPantalla(Escritorio::Comando::Imprimir); })
                    .tecla(QKeySequence("Ctrl+I"))
                    .etiqueta("CTRL+I")
                    .cuando(Cuando::ConFormulario)
                    .icono("document-print")
                    .derecho(Derecho::Imprimir));
    m.push_back(abreSinDatos(a + "/I&mprimir Listados", "Listado por pantalla, Impresora o dirigido a archivo",
                             "listados")
                    .icono("document-print-preview")
                    .derecho(Derecho::Imprimir));
    m.push_back(bar(a + "/Configurar im&presión", "Configurar la impresora.", [](Contexto& app, Escritorio&) {
                    configurarImpresion(app);
                }).icono("page-simple"));
    m.push_back(separador(a));
    m.push_back(abreSinDatos(a + "/&Enviar e-mail", "Enviar correo electrónico", "correo")
                    .tecla(QKeySequence("Ctrl+E"))
                    .etiqueta("CTRL+E")
                    .icono("mail-message-new"));
    m.push_back(separador(a));
    // Leaving is offered while no form is active, so an open card has to be closed first, through
    // Cerrar for instance.
    m.push_back(bar(a + "/&Salir", "Salir de TAVORIX", [](Contexto&, Escritorio& e) { e.salir(); })
                    .cuando(Cuando::SinFormulario)
                    .icono("application-exit"));
}

void edicion(std::vector<Opcion>& m)
{
    const QString e = "&Edición";
    using Ed = Escritorio::Edicion;
    // This helper captures the vector and the prefix by reference, which holds because it is used
    // only inside edicion. Keeping the condition in one place gives the editing commands the same
    // rule: no active form, no command.
    const auto orden = [&](const QString& texto, const QString& mensaje, Ed que, const QKeySequence& tecla,
                           const QString& icono) {
        // The action outlives this function inside the table, so it captures the command by value;
        // a reference to the parameter would dangle. Its desktop parameter is called x because e
        // is already the menu prefix here.
        m.push_back(bar(e + '/' + texto, mensaje, [que](Contexto&, Escritorio& x) { x.editar(que); })
                        .tecla(tecla)
                        .icono(icono)
                        .cuando(Cuando::ConFormulario));
    };
    orden("&Deshacer", "Deshace el último comando o acción.", Ed::Deshacer, QKeySequence("Ctrl+Z"),
          "edit-undo");
    orden("Re&hacer", "Repite el último comando o acción.", Ed::Rehacer, QKeySequence("Ctrl+R"), "edit-redo");
    m.push_back(separador(e));
    orden("Cor&tar", "Quita la selección y la coloca en el Portapapeles.", Ed::Cortar, QKeySequence("Ctrl+X"),
          "edit-cut");
    orden("&Copiar", "Copia la selección al Portapapeles.", Ed::Copiar, QKeySequence("Ctrl+C"), "edit-copy");
    orden("&Pegar", "Pega el contenido del Portapapeles.", Ed::Pegar, QKeySequence("Ctrl+V"), "edit-paste");
    // The empty braces make an empty key sequence, so the entry is reached from the menu alone and
    // takes no shortcut from the text box.
    orden("Borr&ar", "Quita la selección pero NO la coloca en el Portapapeles.", Ed::Borrar, {}, "edit-delete");
    m.push_back(separador(e));
    orden("Se&leccionar todo", "Selecciona todos los elementos o texto de la ventana actual.",
          Ed::SeleccionarTodo, QKeySequence("Ctrl+A"), "edit-select-all");
}

void padMantenimiento(std::vector<Opcion>& m)
{
    const QString t = "&Mantenimiento";
    // Accion::Editar does two jobs inside ficha: it travels in the Apertura request, and derechoDe
    // turns it into Derecho::Editar, the right the entry then asks for.
    m.push_back(ficha(t + "/&Datos del Colegiado", "Abre la ficha de datos personales del Colegiado",
                      pantallas::fichaColegiado.nombre, Accion::Editar));
    // The directory lists share one screen, so directorio lifts the once-only rule and lets the
    // title decide instead. With the list titled "Clientes" open, its own entry is off while this
    // one can still be chosen. Two lists with the same title would block each other.
    m.push_back(directorio(t + "/&Arquitectos Técnicos",
                           "Gestiona el archivo de Aparejadores y Arquitectos Técnicos", "COLEGIADO",
                           "vrPersonalLista", "Arquitectos Tecnicos Colegiados"));
    m.push_back(ficha(t + "/&Sociedad Profesional", "Sociedad Profesional", pantallas::fichaSociedad.nombre,
                      Accion::Editar));
    m.push_back(directorio(t + "/Sociedades &Profesionales", "Gestiona el archivo de Sociedad Profesionales ",
                           "SOCIEDAD", "vrSoc_profLista", "Sociedades Profesionales"));
    m.push_back(directorio(t + "/Téc&nicos y colaboradores", "Abre el archivo de técnicos y colaboradores",
                           "TECNICO", "vrTecnicosLista", "Técnicos y Colaboradores"));
    m.push_back(separador(t));
    m.push_back(directorio(t + "/&Clientes", "Archivo de Clientes", "CLIENTE", "vrClientesLista", "Clientes"));
    m.push_back(directorio(t + "/Cons&tructores y Subcontratas",
                           "Archivo de Constructores, Contratistas y Subcontratas", "CONTRATA",
                           "vrContratasLista", "Constructores y Subcontratas"));
    m.push_back(separador(t));
    // A screen opened without data is looked up by its name when the entry is chosen, so a
    // misspelt name compiles. It shows up as an entry that stays disabled, because habilitada
    // finds no such screen in the registry.
    m.push_back(abreSinDatos(t + "/&Moneda", "Selecionar la moneda de trabajo", "moneda")
                    .teclaOculta(QKeySequence("Ctrl+M")));
    m.push_back(abreSinDatos(t + "/&Bancos", "Consulta y edición de lista de Bancos, Cajas y otros ", "bancos")
                    .teclaOculta(QKeySequence("Alt+B")));
    m.push_back(abreSinDatos(t + "/Conceptos de &Facturación",
                             "Permite la definición de Conceptos a utilizar en  Facturas y Minutas", "concepto")
                    .teclaOculta(QKeySequence("Alt+F")));
    m.push_back(separador(t));
    m.push_back(abreSinDatos(t + "/Co&legios de Aparejadores y A.T.",
                             "Consulta y directorio de Colegios de Aparejadores y Arquitectos Técnicos",
                             "colegios"));
    m.push_back(
        abreSinDatos(t + "/Colegios P&rofesionales", "Archivo de Colegios Profesionales", "col_profesionales"));
    m.push_back(abreSinDatos(t + "/M&unicipios",
                             "Consulta y Edición de los Municipios de la Provincia del Colegio actual",
                             "municip"));
    m.push_back(abreSinDatos(t + "/Codi&gos Postales", "Consulta y edición de Códigos Postales", "c_postal")
                    .teclaOculta(QKeySequence("Alt+P")));
    m.push_back(separador(t));
    m.push_back(abreSinDatos(t + "/Codificación trabajos profesionales",
                             "Codificación de los trabajos profesionales", "tabla_in", true));
    m.push_back(separador(t));
    // A submenu needs no entry of its own in this table: it comes from the longer path. Here
    // "&Mantenimiento/C&ostes profesionales/Generador de formulas" has three parts, the middle one
    // being the submenu, whose message and screen stand in menus() under the first two.
    const QString h = t + "/C&ostes profesionales";
    m.push_back(abreSinDatos(h + "/Generador de formulas",
                             "Generador de fórmulas para la estimacion de costes profesionales", "for_hono")
                    .icono("code-function"));
    const QString c = t + "/C.I.P. (Tarifas Consejo General)";
    m.push_back(abreSinDatos(c + "/Generador de fórmulas",
                             "Generador de fórmulas para el cálculo de la Cuota de Intervención Profesional "
                             "según tablas aprobadas por el Consejo General",
                             "for_cuota")
                    .icono("code-function"));
    const QString k = t + "/C.I.P. (Códigos)";
    m.push_back(
        abreSinDatos(k + "/Generador de Fórmulas",
                     "Generador de fórmulas para el cálculo de la Cuota de Intervención Profesional por "
                     "codificación",
                     "for_cipt")
            .icono("code-function"));
    const QString p = t + "/Prima Regularizable S.R.C.";
    m.push_back(abreSinDatos(p + "/Generador de fórmulas",
                             "Generador de fórmulas para el cálculo de la prima regularizable (MUSAAT)",
                             "for_segu")
                    .icono("code-function"));
    // The prefix decides where the line falls: separador(p) gives a path ending in "Prima
    // Regularizable S.R.C./-", inside the submenu, whereas separador(t) divides the pad itself.
    m.push_back(separador(p));
    // The final true makes the coefficient tables modal: abreSinDatos runs them through
    // Registro::ejecutar and the caller waits until they are closed. The formula generator above
    // leaves it out and is shown beside the other windows.
    m.push_back(
        abreSinDatos(p + "/Tabla A. Coef. Ck",
                     "Mantenimiento de la tabla de coef. Ck  para el cálculo de la Prima regularizable o "
                     "C.I.P.",
                     "tablas_k", true)
            .icono("x-office-spreadsheet"));
    m.push_back(
        abreSinDatos(p + "/Tabla B. Coef. Cc",
                     "Mantenimiento de la tabla de coef. Cc  para el cálculo de la Prima regularizable o "
                     "C.I.P.",
                     "tablas_c", true)
            .icono("x-office-spreadsheet"));
    m.push_back(abreSinDatos(p + "/Tabla E",
                             "Mantenimiento de la tabla E  para el cálculo de la Prima regularizable o C.I.P.",
                             "tablas_e", true)
                    .icono("x-office-spreadsheet"));
    m.push_back(abreSinDatos(p + "/Tabla G -Garantias-",
                             "Mantenimiento de la tabla de coef. G -Garantias-  para el cálculo de la Prima "
                             "regularizable del Seguro de Responsabilidad Civil (M.U.S.A.A.T.)",
                             "tablas_g", true)
                    .icono("x-office-spreadsheet"));
    m.push_back(separador(t));
    const QString d = t + "/Derechos de visado";
    // The action is a function and not a screen, so no() supplies the name by which habilitada
    // checks the registry and the open windows. The college's setting is not part of that check;
    // tablaDerechosPorImporte looks at it once the entry is chosen.
    m.push_back(bar(d + "/Tabla para importes C.I.P. o Costes profesionales",
                    "Tablas para el cálculo de  los derechos de visado según importe de la C.I.P.",
                    [](Contexto& app, Escritorio&) { tablaDerechosPorImporte(app); })
                    .no("tablad_i")
                    .icono("x-office-spreadsheet"));
    m.push_back(bar(d + "/Tabla para tipo intervención profesional",
                    "Tablas para el cálculo de los derechos de visado según intervención profesional",
                    [](Contexto& app, Escritorio&) { tablaDerechosPorIntervencion(app); })
                    .no("tablad_v")
                    .icono("x-office-spreadsheet"));
}

void documentos(std::vector<Opcion>& m)
{
    const QString d = "&Documentos";
    const QString enc = d + "/&Encargo de Intervención Profesional";
    // This is the list that Abrir in archivo opens too, here maximized. variasVeces keeps the
    // screen's name from blocking the entry, and the title takes over: the entry is off while a
    // window with this title is open.
    m.push_back(abre(enc + "/Gestión de Encargos",
                     "Gestiona el archivo de encargos -NOTA-ENCARGO DE INTERVENCIÓN PROFESIONAL-", buscarEnc,
                     {.maximizada = true}, true)
                    .variasVeces()
                    .titulo("Encargos de Intervención Profesional")
                    .icono("view-list-details"));
    m.push_back(separador(enc));
    // The three card entries name the same screen, so they share its fate in habilitada: if the
    // card is open and the entries are limited to one opening, none of the three can be chosen.
    m.push_back(ficha(enc + "/Nuevo Encargo", "Nueva NOTA-ENCARGO DE INTERVENCIÓN PROFESIONAL",
                      pantallas::fichaEncargo.nombre, Accion::Nuevo));
    m.push_back(ficha(enc + "/Editar Encargo actual", "Edita actual NOTA-ENCARGO DE INTERVENCIÓN PROFESIONAL",
                      pantallas::fichaEncargo.nombre, Accion::Editar));
    // With Accion::Ver the entry asks for no right, since ficha sets one only for the other
    // actions. Nuevo asks for Derecho::Agregar and Editar for Derecho::Editar.
    m.push_back(ficha(enc + "/Ver Encargo actual", "Ver actual NOTA-ENCARGO DE INTERVENCIÓN PROFESIONAL",
                      pantallas::fichaEncargo.nombre, Accion::Ver));
    m.push_back(abreSinDatos(d + "/Ver Encargo &actual", "Visualiza los datos del Encargo Actual", "verencargo")
                    .icono("document-preview"));
    m.push_back(abreSinDatos(d + "/&Historial Económico", "Abre el examinador de Resumen económico de encargos",
                             "resu_ver")
                    .icono("view-history"));
    m.push_back(separador(d));
    m.push_back(abreSinDatos(d + "/&Gestión de Contratos", "Abre el examinador de CONTRATOS", "arbolcon")
                    .teclaOculta(QKeySequence("Alt+T"))
                    .icono("view-list-tree"));
    // A new contract of the current commission; the card asks before it makes a second one of a model.
    m.push_back(abre(d + "/Con&trato de Prestación de Servicios", "Edita CONTRATO", Ficha{"ficha_contrato"},
                     Apertura{Accion::Nuevo}, true)
                    .icono("document-edit"));
    const QString est = d + "/E&studio y Análisis de Proyecto";
    // The rows need the explicit std::tuple: a loop over a braced list requires elements of one
    // type, and the tuple turns literals of different lengths into const char*. A row with a
    // QString among them would no longer compile.
    for (const auto& [texto, mensaje, accion] :
         {std::tuple{"Nuevo Estudio y Análisis de Proyecto", "Nuevo Estudio y Análisis de Proyecto",
                     Accion::Nuevo},
          std::tuple{"Editar actual Estudio y Análisis de Proyecto", "Editar Estudio y Análisis de Proyecto",
                     Accion::Editar},
          std::tuple{"Ver actual Estudio y Análisis de Proyecto", "Ver Estudio y Análisis de Proyecto",
                     Accion::Ver}})
        m.push_back(ficha(est + '/' + texto, mensaje, "ficha_estudio", accion));
    m.push_back(separador(d));

    // The documents of a commission: their list, then a new one, the current one to edit, or to see.
    struct Clase {
        // An empty lista means the class has no tree of documents; mensajeLista, clase, vista and
        // titulo are then not read and may stay empty as well.
        QString menu, lista, mensajeLista, clase, vista, titulo;
        const char* pantalla;
        // Text and message of the three cards, in the fixed order new, edit, see. The position
        // alone links a pair to its action.
        std::array<std::pair<QString, QString>, 3> fichas;
    };
    // Writes the entries of one class of documents under its own submenu. A class with a list
    // gives five: the tree, a separator and three cards. A class without one gives just the three
    // cards.
    const auto documentosDe = [&](const Clase& c) {
        const QString menu = d + '/' + c.menu;
        // The separator belongs to the tree: skipped together with it, it cannot end up as the
        // first line of a submenu that holds nothing but cards.
        if (!c.lista.isEmpty()) {
            m.push_back(arbolDe(menu + '/' + c.lista, c.mensajeLista, c.clase, c.vista, c.titulo));
            m.push_back(separador(menu));
        }
        // Runs parallel to Clase::fichas, so index 0 pairs the first text with Nuevo and with the
        // right to add. Reordering one side alone still compiles, but an entry would then open the
        // card in another mode and ask for another right.
        const Accion acciones[] = {Accion::Nuevo, Accion::Editar, Accion::Ver};
        for (int i = 0; i < 3; ++i)
            m.push_back(ficha(menu + '/' + c.fichas[i].first, c.fichas[i].second, c.pantalla, acciones[i]));
    };
    // The fields are filled by position, so a field added to Clase in the middle shifts the ones
    // after it. The triple braces at the end open the std::array, the plain array inside it and
    // the first pair.
    documentosDe({"Ce&rtificados - Informes",
                  "Gestión de Certificados e Informes",
                  "Abre el archivo de Certificados y/o Informes",
                  "CERTIFICADO",
                  "vrcertificadosLista",
                  "Gestión de Certificados",
                  "ficha_certificado",
                  {{{"Nuevo Certificado o Informe", "Nuevo Certificado o Informe"},
                    {"Editar actualCertificado o Informe", "Editar actual Certificado o Informe"},
                    {"Ver actual Certificado o Informe", "Ver actual Certificado o Informe"}}}});
    documentosDe({"&Documentos",
                  "Gestión de Documentos",
                  "Gestión de Documentos diversos ",
                  "DOCUMENTO",
                  "vrdocumentosLista",
                  "Gestión de Documentos",
                  "ficha_documento",
                  {{{"Nuevo Documento", "Nuevo Documento"},
                    {"Editar Documento actual", "Editar actual Documento"},
                    {"Ver Documento actual", "Ver actual Documento"}}}});
    // The five empty values after the menu text are the list and what describes it. With lista
    // empty, documentosDe goes straight to the three cards.
    documentosDe(
        {"&Final de Obra",
         {},
         {},
         {},
         {},
         {},
         "ficha_finalobra",
         {{{"Nueva ficha de Estadística de Final de Obra", "Nueva Ficha de estadística de Final de Obra"},
           {"Editar actual ficha de Estadística de Final de Obra",
            "Editar actual Ficha de estadística de Final de Obra"},
           {"Ver actual ficha de Estadística de Final de Obra",
            "Ver actual Ficha de estadística de Final de Obra"}}}});
    // The address is read from the settings when the entry is chosen, so a changed _cteweb takes
    // effect without building the menu again.
    m.push_back(bar(d + "/&CTE. Ficha de materiales",
                    "Acceso a la ficha de materiales y justificación cumplimiento del CTE",
                    [](Contexto& app, Escritorio&) { visitaWeb(app, app.ajustes._cteweb.trimmed()); })
                    .icono("applications-internet"));
    m.push_back(separador(d));
    documentosDe(
        {"Hoja de &Presentación de documentos",
         "Gestión de Hojas de Presentación de Documentos",
         "Crear y editar Hojas de Presentación de Documentos",
         "HOJA_PRESENTACION",
         "vrpresentacionLista",
         "Gestión de Hojas de Presentación cumplimentadas",
         "ficha_hoja_presentacion",
         {{{"Nueva Hoja de Presentación", "Crear una Hoja de Presentación de Documentos de actual encargo"},
           {"Editar actual Hoja de Presentación",
            "Editar Hoja de Presentación de Documentos del actual Encargo"},
           {"Ver actual Hoja de Presentación", "Ver Hoja de Presentación de Documentos de actual  encargo"}}}});
    m.push_back(separador(d));
    m.push_back(abreSinDatos(d + "/Ge&nerar fichero de exportación DEC",
                             "Generar fichero de exportación DEC de los datos de la Nota-Encargo",
                             "gen_dec_2007")
                    .icono("document-export"));
}

void gestionEconomica(std::vector<Opcion>& m)
{
    const QString g = "&Gestión Ecónomica";
    m.push_back(ficha(g + "/&Facturas y propuestas de Minuta",
                      "Abre el Formulario de Emisión de Facturas y Propuestas de minutas", "ficha_factura",
                      Accion::Editar)
                    .icono("x-office-spreadsheet"));
    const QString f = g + "/&Gestión de Propuestas de Minuta y Facturas";
    // The title is used twice: in the request for the screen, and in the entry, where habilitada
    // looks for an open window that has it. Both must stay the same text, or the entry would not
    // notice that its own list is open.
    const auto facturas = [&](const QString& texto, const QString& mensaje, const QString& vista,
                              const QString& titulo) {
        m.push_back(abre(f + '/' + texto, mensaje, pantallas::buscarF,
                         pantallas::PeticionFacturas{.vista = vista, .titulo = titulo})
                        .variasVeces()
                        .titulo(titulo));
    };
    facturas("Facturas y Propuestas de Minuta emitidas", "Archivo de Facturas y Propuestas de Minuta",
             "vrFacturasTodas", "Archivo de Facturas y Propuestas de Minutas emitidas");
    // This entry passes the same view as the one above and differs in its title, so either can be
    // opened beside the other. With its full stop the title is also not the beginning of "Archivo
    // de Facturas emitidas según Orden", used further down.
    facturas("Facturas emitidas", "Archivo de Facturas", "vrFacturasTodas", "Archivo de Facturas emitidas.");
    facturas("Propuestas de Minuta emitidas", "Archivo de Propuestas de minutas", "vrMinutasTodas",
             "Archivo de Propuestas de Minutas emitidas");
    facturas("Facturas proforma emitidas", "Archivo de facturas proforma", "vrfacturasproforma",
             "Archivo de Facturas proforma emitidas");
    m.push_back(separador(f));
    facturas("Facturas según Orden", "Archivo de Facturas y Propuestas de minutas según orden",
             "vrFacturasfiscal", "Archivo de Facturas emitidas según Orden");
    m.push_back(separador(g));
    m.push_back(abreSinDatos(g + "/Libro de Facturas y &Propuestas de Minuta",
                             "Abre el Libro de Facturas y Propuestas de Minuta", "fact_ver")
                    .icono("x-office-address-book"));
    m.push_back(abreSinDatos(g + "/Libro de &Ingresos", "Abre el Libro de Control de Ingresos", "fact_ban")
                    .teclaOculta(QKeySequence("Alt+I"))
                    .icono("wallet-open"));
    m.push_back(separador(g));
    // The screens that exclude the two quota entries below: if one of them is open, both entries
    // are off. excluye takes the list by value, so the second use still finds it whole.
    const std::vector<std::string> calculadoras{pantallas::calCip.nombre, calCipt.nombre,
                                                pantallas::calHono.nombre, calSrc.nombre};
    // Which calculator opens depends on the method in the settings and is known only when
    // calcularCuota runs, so the entry excludes all four and uses calCip as the name to look up in
    // the registry. If the settings give no method, llamadaCuota returns nothing and no window
    // opens.
    m.push_back(bar(g + "/Cálculo de la C&uota de I.P.",
                    "Realiza el cálculo de la Cuota de Intevención Profesional (C.I.P.)",
                    [](Contexto& app, Escritorio&) { calcularCuota(app); })
                    .no(pantallas::calCip.nombre)
                    .teclaOculta(QKeySequence("Alt+U"))
                    .icono("accessories-calculator")
                    .excluye(calculadoras));
    // Here the calculator is fixed and the request is written out: euros, a participation of 100
    // and the scope "T". The settings' method plays no part, unlike in the entry above.
    m.push_back(abre(g + "/Cálculo de los costes de tramitación colegial",
                     "Realiza el cálculo de los costes de tramitación colegial", pantallas::calCip,
                     {.moneda = "Euro", .participacion = 100, .ambito = "T"})
                    .icono("accessories-calculator")
                    .excluye(calculadoras));
    // No exclusions here, so the rule works one way: with calHono open the two quota entries are
    // off, but with calCip open this entry depends only on its own screen.
    m.push_back(abre(g + "/&Estimación de costes profesionales",
                     "Realiza la estimación de costes profesionales", pantallas::calHono)
                    .teclaOculta(QKeySequence("Alt+H"))
                    .icono("accessories-calculator"));
    m.push_back(abre(g + "/Cálculo de la Prima &Complementaria S.R.C.",
                     "Realiza el Cálculo de la Prima regularizable de Seguro de Responsabilidad Civil "
                     "(M.U.S.A.A.T.)",
                     calSrc)
                    .icono("accessories-calculator"));
}

void ventana(std::vector<Opcion>& m)
{
    const QString v = "&Ventana";
    using V = Escritorio::Ventanas;
    // The key has a default because just one command, Recorrer, brings its own; the others store
    // an empty sequence, which is no shortcut.
    const auto orden = [&](const QString& texto, const QString& mensaje, V que, const QString& icono,
                           const QKeySequence& tecla = {}) {
        m.push_back(bar(v + '/' + texto, mensaje, [que](Contexto&, Escritorio& e) { e.ventanas(que); })
                        .icono(icono)
                        .tecla(tecla));
    };
    orden("&Organizar todo", "Organiza las ventanas como mosaicos que no se superponen.", V::Organizar,
          "view-grid");
    m.push_back(separador(v));
    orden("O&cultar", "Oculta la ventana activa.", V::Ocultar, "window-minimize");
    orden("Ocultar todo", "Oculta todas las ventanas.", V::OcultarTodo, "window-minimize");
    orden("&Mostrar todo", "Muestra todas las ventanas ocultas.", V::MostrarTodo, "window-restore");
    orden("&Recorrer", "Recorre todas las ventanas abiertas.", V::Recorrer, "go-next-view",
          QKeySequence("Ctrl+F1"));
    m.push_back(separador(v));
    m.push_back(abre(v + "/&Barra de herramientas ...",
                     "Establece el tamaño de los botones de la barra de herramientas", pantallas::formbarra)
                    .icono("configure-toolbars"));
}

// The one pad that needs the context while it is being built, because the command window is left
// out of the table altogether for a user without the right.
void varios(std::vector<Opcion>& m, const Contexto& app)
{
    const QString v = "Va&rios";
    m.push_back(bar(v + "/Calculadora", {}, [](Contexto&, Escritorio&) {
                    calculadora();
                }).icono("accessories-calculator"));
    m.push_back(abre(v + "/Calendario", "Calendario", pantallas::calendario).icono("view-calendar"));
    // The backslash keeps the slash as part of the text: partesDeRuta returns "Va&rios" and
    // "Cambio Pesetas/Euros". Without it the path would have three parts, and "Euros" would hang
    // from a submenu called "Cambio Pesetas".
    m.push_back(abreSinDatos(
        v + "/Cambio Pesetas\\/Euros",
        "Informa del cambio de moneda Pesetas-Euros o  Euros-Pesetas de un valor introducido", "euros"));
    m.push_back(separador(v));
    // Packing and reordering are procedures without a screen: they ask, work and say how many tables.
    m.push_back(bar(v + "/Compactar ficheros",
                    "Efectua la operación de eliminar definitivamente los registros borrados",
                    [](Contexto& a, Escritorio&) { (void)mantenimiento::compactar(a); })
                    .cuando(Cuando::SinFormulario)
                    .icono("archive-remove")
                    .derecho(Derecho::Usuarios));
    m.push_back(bar(v + "/Reordenar ficheros", "Vuelve a reordenar las tablas de la Aplicación",
                    [](Contexto& a, Escritorio&) { (void)mantenimiento::reindexar(a); })
                    .cuando(Cuando::SinFormulario)
                    .icono("view-sort")
                    .derecho(Derecho::Usuarios));
    // Unlike its neighbours this one has a screen, so habilitada also requires "genindex" to be
    // registered, besides the absence of an active form and the right over users.
    m.push_back(abreSinDatos(v + "/Generar indices",
                             "Se generan nuevamente los indices de las tablas de la Aplicación", "genindex")
                    .cuando(Cuando::SinFormulario)
                    .icono("view-refresh")
                    .derecho(Derecho::Usuarios));
    m.push_back(bar(v + "/Reconstruir Base de datos", "Se reconstruye la base de datos de la Aplicación",
                    [](Contexto& a, Escritorio&) { reconstruir(a); })
                    .cuando(Cuando::SinFormulario)
                    .icono("tools-wizard")
                    .derecho(Derecho::Usuarios));
    m.push_back(separador(v));
    m.push_back(abreSinDatos(v + "/Copias de Seguridad",
                             "Realiza la copia de Seguridad de los datos de la Aplicación", "backup_imagenes")
                    .icono("document-save-all"));
    m.push_back(separador(v));
    const QString s = v + "/Seguridad";
    // si adds to the condition that abre has already set and does not replace it: the registry
    // must admit the request, passwords must be in use and the user must have been identified.
    m.push_back(abre(s + "/Cambiar contraseña", "Cambiar contraseña de usuario", pantallas::camlogin, {}, true)
                    .si([](const Contexto& a) { return a.ajustes._password && a.usuario.identificado; }));
    m.push_back(abre(s + "/Registro de usuarios",
                     "Altas, modificaciones y bajas de usuarios permitidos para el uso de la Aplicación",
                     pantallas::usersLista, {}, true)
                    .derecho(Derecho::Usuarios));
    // Decided when the table is built, so a change of user shows here only after menuPrincipal
    // runs again. The separator sits inside the condition too; otherwise the pad would end in a
    // line with nothing below it.
    if (app.puede(Derecho::Comandos)) {
        m.push_back(separador(v));
        m.push_back(abre(v + "/Ventana de comandos", {}, pantallas::comandos)
                        .cuando(Cuando::SinFormulario)
                        .derecho(Derecho::Comandos));
    }
}

void ayuda(std::vector<Opcion>& m)
{
    const QString a = "Ayuda";
    m.push_back(bar(a + "/Contenido", "Muestra el índice de la Ayuda", [](Contexto& app, Escritorio&) {
                    verAyuda(app, {});
                }).icono("help-contents"));
    m.push_back(bar(a + "/Buscar ayuda sobre ..", "Busca temas de Ayuda por palabra clave",
                    [](Contexto& app, Escritorio&) { verAyuda(app, {}, true); })
                    .icono("help-contextual"));
    m.push_back(separador(a));
    // Passes a request with consulta set, whereas Enviar e-mail in archivo opens its screen
    // without any data.
    m.push_back(abre(a + "/Solicitar Asistencia Técnica ...", "Solicitar asistencia técnica sobre TAVORIX",
                     pantallas::correo, {.consulta = true})
                    .icono("help-feedback"));
    m.push_back(separador(a));
    m.push_back(bar(a + "/Visitar Web del Colegio", {}, [](Contexto& app, Escritorio&) {
                    webCol(app);
                }).icono("applications-internet"));
    m.push_back(bar(a + "/Actualizaciones del programa", {}, [](Contexto& app, Escritorio&) {
                    paginaDeActualizaciones(app);
                }).derecho(Derecho::Usuarios));
    m.push_back(separador(a));
    m.push_back(abre(a + "/Acerca de ...", "Muestra la información sobre la Aplicación", pantallas::acercaDe,
                     {}, true));
}

} // namespace

// Splits at slashes, with "\/" standing for a slash inside a part. Take x/a\/b: the slash at 1
// closes "x"; the backslash at 3 saves "a" and leaves the start at the slash at 4; the end adds
// "/b", giving "x" and "a/b". An empty path gives one empty part, so the result has at least one
// element, and a trailing slash adds an empty part at the end.
QStringList partesDeRuta(const QString& ruta)
{
    // Each part is taken whole from the path; only a part with an escaped slash in it is put together.
    QStringList partes;
    QString parte;
    // Start of the stretch not yet copied into parte. It moves forward whenever a stretch is
    // saved, so nothing is copied twice.
    qsizetype desde = 0;
    // Runs one step past the last character so that the end of the path closes the last part
    // through the same branch as a slash.
    for (qsizetype i = 0; i <= ruta.size(); ++i) {
        // The bound on i + 1 keeps the look ahead inside the string. A backslash at the very end,
        // or before another character, is ordinary text and stays in the part.
        if (i + 1 < ruta.size() && ruta[i] == u'\\' && ruta[i + 1] == u'/') {
            parte += QStringView(ruta).sliced(desde, i - desde);
            // The new stretch begins on the slash itself, which keeps it and drops the backslash.
            // Advancing i here, together with the loop's own step, jumps over that slash, so it is
            // not taken for a separator in the next round.
            desde = ++i;
        } else if (i == ruta.size() || ruta[i] == u'/') {
            // The end is tested first in this branch, so ruta[i] is not read past the last
            // character. After a trailing slash desde equals the size, and the slice is simply
            // empty.
            parte += QStringView(ruta).sliced(desde, i - desde);
            // Hands over the finished part and leaves parte empty in one step; otherwise the next
            // part would begin with the text of this one.
            partes.push_back(std::exchange(parte, {}));
            desde = i + 1;
        }
    }
    return partes;
}

// Builds a fresh table on each call. The pads are called in the order in which menus() lists its
// first eight rows, and the entries keep no reference to app, so the table does not depend on this
// argument staying alive.
std::vector<Opcion> menuPrincipal(const Contexto& app)
{
    std::vector<Opcion> menu;
    archivo(menu);
    edicion(menu);
    padMantenimiento(menu);
    documentos(menu);
    gestionEconomica(menu);
    ventana(menu);
    varios(menu, app);
    ayuda(menu);
    return menu;
}

// Messages, and for some a screen or an icon, for the pads and submenus. A ruta here repeats the
// prefix that the pad functions build, ampersands and accents included; the one for "C&ostes
// profesionales", for example, equals h in padMantenimiento.
const std::vector<Menu>& menus()
{
    // Built at the first call and kept until the program ends, which makes the returned reference
    // valid for any caller. Rows with named fields must keep the order in which Menu declares
    // them, and the fields they leave out take their defaults.
    static const std::vector<Menu> lista{
        {"&Archivo", "Crea, abre, guarda o imprime documentos, o sale de TAVORIX"},
        {"&Edición", "Modifica texto o la selección actual."},
        {"&Mantenimiento", "Gestión y Mantenimiento de Archivos"},
        {"&Documentos", "Gestión de encargos, contratos, documentos, ..."},
        {"&Gestión Ecónomica", "Gestión de facturas y propuestas de minutas, Cálculo de la C.I.P., costes "
                               "profesionales y prima complementaria de MUSAAT"},
        {"&Ventana", "Manipula ventanas, y muestra las ventanas Comandos y Vista."},
        {"Va&rios", "Utilidades "},
        {"Ayuda", {}},
        {.ruta = "&Mantenimiento/C&ostes profesionales",
         .mensaje = "Generador de fórmulas para la estimación de costes profesionales",
         .pantalla = "for_hono"},
        {.ruta = "&Mantenimiento/C.I.P. (Tarifas Consejo General)",
         .mensaje =
             "Generador de fórmulas para el Cálculo de la Cuota de I.P. según tablas del Consejo General",
         .pantalla = "for_cuota"},
        {.ruta = "&Mantenimiento/C.I.P. (Códigos)",
         .mensaje = "Generador de fórmulas para el cálculo de la Cuota de I. P. según codificación tipos "
                    "intervención y obra",
         .pantalla = "for_cipt"},
        {.ruta = "&Mantenimiento/Prima Regularizable S.R.C.",
         .mensaje = "Generador de fórmulas para el cálculo de la prima regularizable (M.U.S.A.A.T)",
         .pantalla = "for_segu"},
        {.ruta = "&Mantenimiento/Derechos de visado",
         .mensaje = "Tabla de derechos de visado",
         .pantalla = "tablad_i"},
        {.ruta = "&Documentos/&Encargo de Intervención Profesional",
         .mensaje = "Crear y editar  ENCARGOS DE INTERVENCIÓN PROFESIONAL",
         .icono = "document-new-from-template"},
        {.ruta = "&Documentos/E&studio y Análisis de Proyecto",
         .mensaje = "Crear y editar Estudio y Análisis de Proyecto",
         .pantalla = "ficha_estudio",
         .icono = "document-properties"},
        {.ruta = "&Documentos/Ce&rtificados - Informes",
         .mensaje = "Crear y editar Certificados e Informes",
         .icono = "application-certificate"},
        {.ruta = "&Documentos/&Documentos",
         .mensaje = "Generar y editar Documentos administrativos. Dirección de Obra, Certificado Final de la "
                    "Dirección de Obra, ...",
         .pantalla = "ficha_documento",
         .icono = "folder-documents"},
        {.ruta = "&Documentos/&Final de Obra",
         .mensaje = "Cumplimentar la Ficha de Estadística de final de obra para el Ministerio de Fomento",
         .pantalla = "ficha_finalobra",
         .icono = "view-statistics"},
        {.ruta = "&Documentos/Hoja de &Presentación de documentos",
         .mensaje = "Cumplimentar  la hoja de presentación de documentos al Colegio",
         .icono = "document-send"},
        {.ruta = "&Gestión Ecónomica/&Gestión de Propuestas de Minuta y Facturas",
         .mensaje = "Archivo de Facturas y Propuestas de minutas"},
    };
    return lista;
}

// An entry is enabled when none of the tests turns it down; the first that fails settles it. With
// conDerecho false the user's rights are left out, so the answer then speaks only of screens,
// windows and the entry's own condition.
bool habilitada(const Opcion& opcion, const Contexto& app, const Escritorio& escritorio, bool conDerecho)
{
    // An entry without a screen, such as Calculadora, skips this test. Otherwise the screen must
    // be registered, and if the entry opens once only, it must not be open already. The order
    // matters: a name unknown to the registry is turned down before the desktop is asked about it.
    if (!opcion.pantalla.empty() &&
        (!app.registro.existe(opcion.pantalla) || (opcion.unaVez && escritorio.abierta(opcion.pantalla))))
        return false;
    // Applies whether or not the entry may be opened several times, and an empty list of
    // exclusions turns nothing down.
    for (const std::string& otra : opcion.excluyentes)
        if (escritorio.abierta(otra))
            return false;
    // This is what limits the entries marked variasVeces: they share a screen with others, so the
    // title tells whether their own window is there.
    if (!opcion.titulo.isEmpty() && escritorio.conTitulo(opcion.titulo))
        return false;
    // One active form serves both opposite conditions: Guardar needs it and Salir needs its
    // absence. An entry whose cuando is neither of the two values is not affected.
    const bool conFormulario = escritorio.activa() != nullptr;
    if ((opcion.cuando == Cuando::ConFormulario && !conFormulario) ||
        (opcion.cuando == Cuando::SinFormulario && conFormulario))
        return false;
    // The first test asks whether the entry names a right at all, not which one; an entry without
    // a right is open to everybody.
    if (conDerecho && opcion.derecho && !app.puede(*opcion.derecho))
        return false;
    // An empty std::function throws when called, so its absence is tested first and counts as no
    // further condition.
    return !opcion.disponible || opcion.disponible(app);
}

// True means that the program may close. With _msgexit off the answer is true at once and the
// question is not shown; with it on, the user's answer decides.
bool confirmarSalida(Contexto& app)
{
    return !app.ajustes._msgexit ||
           app.dialogos.preguntar("¿Desea abandonar la Aplicación?", "TAVORIX", Icono::Informacion);
}

} // namespace tavorix
