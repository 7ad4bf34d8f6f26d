/*
 * Builds the main toolbar from two static tables of buttons and keeps it in step with the
 * settings, the open screens and the user's rights. A click, whether on a button or on a
 * calculator in the list, is checked again with habilitada before its action runs. The event
 * filter watches the college list, the buttons and the calculations menu, and turns leaving the
 * college list into a change of college. The toolbar keeps pointers into the tables, so these must
 * outlive it and never change.
 */
#include "varios/barra.h"

#include "clases/icono_diferido.h"
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/facturas.h"
#include "clases/pantallas/shell.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/colegio.h"
#include "prgs/utiles/web.h"
#include "varios/entradas.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

namespace tavorix {
namespace {

using namespace entradas;

// Makes a toolbar button out of an entry of the kind the menu uses. The names in deshabilitan are
// the screens that grey the button while they are open; without them no screen does so through
// this list.
Boton boton(const char* nombre, const char* icono, const QString& ayuda, E entrada,
            std::vector<std::string> deshabilitan = {})
{
    // The entry was passed by value, so these two settings replace its own for the button alone.
    entrada.o.unaVez = false;
    entrada.o.excluyentes = std::move(deshabilitan);
    return {nombre, icono, ayuda, entrada};
}

// The command is copied into the action, which therefore stays valid after this call has returned.
Accion_ en(Escritorio::Comando comando)
{
    return [comando](Contexto&, Escritorio& e) { e.enPantalla(comando); };
}

} // namespace

const std::vector<Boton>& botonesDeLaBarra()
{
    using pantallas::PeticionDirectorio;
    // Built at the first call and constant from then on, so the address of an element can be kept.
    // The order is also the layout: the constructor puts the calculations button after the element
    // with index 3, CmdListados, so a button added before that one moves it.
    static const std::vector<Boton> botones{
        boton("CmdEncargos", "view-list-details", "Nota-Encargo de Intervención Profesional",
              abre({}, "Nota-Encargo de Intervención Profesional", buscarEnc, {.maximizada = true}, true)),
        boton("CmdNuevo", "document-new", "Nuevo",
              abreSinDatos({}, "Nuevo", "ficha_nueva", true).derecho(Derecho::Agregar), {"ficha_nueva"}),
        boton("CmdImprimir", "document-print", "Imprimir",
              bar({}, "Imprimir. Vista previa y salida por impresora", en(Escritorio::Comando::Imprimir))
                  .derecho(Derecho::Imprimir),
              {"imcopias"}),
        boton("CmdListados", "document-print-preview", "Listados",
              abreSinDatos({}, "Listados. Vista previa y salida por impresora", "listados")
                  .derecho(Derecho::Imprimir),
              {"listados"}),
        boton("CmdEncargo", "document-edit", "Encargo actual",
              ficha({}, "Editar Encargo actual", pantallas::fichaEncargo.nombre, Accion::Editar),
              {pantallas::fichaEncargo.nombre}),
        boton("CmdVerEncargo", "document-preview", "Ver Encargo actual",
              abreSinDatos({}, "Ver datos del Encargo actual", "verencargo"), {"verencargo"}),
        boton("CmdFichaPersonal", "user-identity", "Datos del Colegiado",
              ficha({}, "Ficha de datos personales", pantallas::fichaColegiado.nombre, Accion::Editar),
              {pantallas::fichaColegiado.nombre}),
        // Unlike the menu's entry, the button gives an empty code, which finds the company with the lowest code
        // rather than the principal one.
        boton("CmdSociedad", "resource-group", "Sociedad Profesional",
              abre({}, "Mantenimiento del archivo de Sociedades Profesionales", pantallas::fichaSociedad,
                   Apertura{Accion::Editar, QStringLiteral("")})
                  .derecho(Derecho::Editar),
              {pantallas::fichaSociedad.nombre}),
        boton("CmdTecnicos", "user-group-properties", "Tecnicos y Colaboradores",
              abre({}, "Mantenimiento del achivo de Tecnicos y Colaboradores", pantallas::buscarC,
                   PeticionDirectorio{"TECNICO", std::nullopt, "vrTecnicosLista"}, true),
              {pantallas::fichaTecnico.nombre}),
        boton("CmdClientes", "system-users", "Clientes",
              abre({}, "Mantenimiento del archivo de Clientes", pantallas::buscarC,
                   PeticionDirectorio{"CLIENTE", std::nullopt, "vrClientesLista"}, true),
              {pantallas::fichaCliente.nombre, pantallas::tablaClientes.nombre}),
        boton("CmdContratas", "user-group-new", "Constructores y Subcontratistas",
              abre({}, "Mantenimiento del achivo de Constructores y Subcontratistas", pantallas::buscarC,
                   PeticionDirectorio{"CONTRATA", std::nullopt, "vrContratasLista"}, true),
              {pantallas::fichaContrata.nombre}),
        boton("CmdContratos", "view-list-tree", "Gestión de Contratos",
              abreSinDatos({}, "Gestión y personalización de Contratos", "arbolcon"), {"arbolcon"}),
        boton("CmdContrato", "document-sign", "Contrato",
              abreSinDatos({}, "Contrato del Encargo actual", "ficha_contrato"), {"ficha_contrato"}),
        boton("CmdEstudios", "document-properties", "Estudio y Análisis de Proyecto",
              ficha({}, "Elaboración de estudio y análisis de proyecto", "ficha_estudio", Accion::Editar),
              {"ficha_estudio"}),
        boton("CmdCertificados", "application-certificate", "Certificados e Informes",
              ficha({}, "Certificados e Informes", "ficha_certificado", Accion::Editar), {"ficha_certificado"}),
        boton("CmdDocumentos", "folder-documents", "Documentos",
              ficha({},
                    "Documentos diversos: Comunicación de Dirección de Obra, Certificado Final de Obra, ...",
                    "ficha_documento", Accion::Editar),
              {"ficha_documento"}),
        boton("CmdFinal_O", "view-statistics", "Ficha de estadística F.O.",
              ficha({}, "Ficha de estadística de Final de Obra", "ficha_finalobra", Accion::Editar),
              {"ficha_finalobra"}),
        boton("Command1", "applications-internet", "Ficha de estadística de materiales",
              bar({}, "Ficha de estadística de materiales. Cumplimiento CTE",
                  [](Contexto& app, Escritorio&) { visitaWeb(app, app.ajustes._cteweb.trimmed()); })),
        boton("CmdFacturas", "view-financial-list", "Gestión de Facturas y Minutas",
              abre({}, "Gestión de facturas y minutas", pantallas::buscarF, {.vista = "vrencargo_facturas"}),
              {"buscar_f"}),
        boton("CmdFactura", "x-office-spreadsheet", "Minuta Encargo actual",
              ficha({}, "Factura / Minuta del Encargo actual", "ficha_factura", Accion::Editar),
              {"ficha_factura"}),
        boton("CmdVerfacturas", "x-office-address-book", "Examinador de Facturas y Minutas",
              abreSinDatos({}, "Ver facturas y minutas", "fact_ver"), {"fact_ver"}),
        boton("CmdBancos", "wallet-open", "Ingresos y Gastos",
              abreSinDatos({}, "Control de ingresos y gastos", "fact_ban"), {"fact_ban"}),
        boton("CmdHojas", "document-send", "Hoja de Presentación",
              ficha({}, "Hoja de Presentación de documentos al Colegio", "ficha_hoja_presentacion",
                    Accion::Editar),
              {"ficha_hoja_presentacion"}),
        boton("cmdBackup", "document-save-all", "Copias de seguridad",
              abreSinDatos({}, "Copias de seguridad", "backup_imagenes")),
        boton("CmdSalir", "application-exit", "Salir de TAVORIX",
              bar({}, "Salir de la Aplicación", [](Contexto&, Escritorio& e) { e.salir(); })),
    };
    return botones;
}

const std::vector<Boton>& calculosDeLaBarra()
{
    // The position in this table is the number that elegirCalculo takes and calculo_ remembers, so
    // reordering it changes which calculator the button starts with. Here nombre is also the text
    // shown in the list.
    static const std::vector<Boton> calculos{
        boton("Cuota Intervención Profesional", "accessories-calculator",
              "Cálculo de la Cuota de Intervención Profesional",
              bar({}, "Realiza el cálculo de la Cuota de Intervención Profesional",
                  [](Contexto& app, Escritorio&) { calcularCuota(app); })),
        boton("Costes de tramitación colegial", "accessories-calculator",
              "Cálculo de los costes de tramitación colegial",
              abre({}, "Realiza el cálculo de los costes de tramitación colegial", pantallas::calCip,
                   {.moneda = "Euro", .participacion = 100, .ambito = "T"})),
        boton("Costes Profesionales", "accessories-calculator", "Estimación de costes profesionales",
              abre({}, "Realiza la estimación de costes profesionales", pantallas::calHono)),
        boton("Prima Complemetaria S.R.C.", "accessories-calculator", "Cálculo del Seguro R.C.",
              abre({}, "Realiza el cálculo de la prima regularizable del Seguro de Responsabilidad Civil",
                   calSrc)),
        boton("Calculadora", "accessories-calculator", "Calculadora",
              bar({}, "Calculadora", [](Contexto&, Escritorio&) { calculadora(); })),
    };
    return calculos;
}

// The two controls are created without a parent; addWidget places them in the toolbar, which then
// owns them. The settings are applied last, once there are buttons to size and enable.
BarraHerramientas::BarraHerramientas(Contexto& app, Escritorio& escritorio)
    : QToolBar("Herramientas"),
      app_(app),
      escritorio_(escritorio),
      colegio_(new QComboBox),
      calcular_(new QToolButton)
{
    setObjectName("mibarra");
    colegio_->setObjectName("ComboColegio");
    colegio_->setMinimumWidth(130);
    // Names are stored trimmed and in capitals because findText, as used below, compares exactly;
    // the name from the settings is put through the same steps before each search.
    for (const Record& fila : app.db.select(colegios, where(colegios.rgn, true).orderBy(colegios.nombre_c)))
        colegio_->addItem(QString(fila[colegios.provincia]).trimmed().toUpper());
    // The college is switched as the list is left. An entry chosen from the open list leaves it at once; the
    // keys on the closed list only move through the colleges.
    connect(colegio_, &QComboBox::activated, this, [this] {
        // Clearing the focus sends the FocusOut event that the filter answers with cambiarColegio,
        // so the college is switched once. Without the focus no such event would come, and the
        // switch is made directly.
        if (!recorriendo_ && colegio_->hasFocus())
            colegio_->clearFocus();
        else if (!recorriendo_)
            cambiarColegio(colegio_->currentText());
    });
    // The wheel, the keys, the mouse and the loss of focus on the list are all handled in
    // eventFilter, which sees nothing without this.
    colegio_->installEventFilter(this);
    addWidget(colegio_);

    // The button must be an element of the static table: the click handler and acciones_ both keep
    // its address beyond this call.
    const auto anadir = [this](const Boton& b) {
        QAction* accion = addAction(QIcon::fromTheme(b.icono), b.ayuda);
        accion->setObjectName(b.nombre);
        accion->setStatusTip(b.opcion.mensaje);
        widgetForAction(accion)->setCursor(Qt::PointingHandCursor);
        // Tool tips are delivered to the widget rather than to the action, so the filter that can
        // silence them goes there.
        widgetForAction(accion)->installEventFilter(this);
        connect(accion, &QAction::triggered, this, [this, &b] {
            // A button stays enabled when only a right is missing, so the full check has to be
            // made at the click.
            if (habilitada(b.opcion, app_, escritorio_))
                b.opcion.abrir(app_, escritorio_);
        });
        acciones_.emplace_back(accion, &b.opcion);
    };
    const std::vector<Boton>& botones = botonesDeLaBarra();
    for (std::size_t i = 0; i < botones.size(); ++i) {
        anadir(botones[i]);
        // Index 3 is the fourth button; the calculations button follows it.
        if (i == 3) {
            // The calculations button runs the calculator chosen last from its list.
            calcular_->setObjectName("CmdCalcular");
            calcular_->setCursor(Qt::PointingHandCursor);
            calcular_->installEventFilter(this);
            calcular_->setToolTip("Cálculos");
            calcular_->setIcon(QIcon::fromTheme("accessories-calculator"));
            calcular_->setStatusTip("Realizar cálculos de la C.I.P., Honorarios orientativos y S.R.C.");
            // The button's own part emits clicked and the arrow beside it opens the menu, so the
            // two can do different things.
            calcular_->setPopupMode(QToolButton::MenuButtonPopup);
            // setMenu does not take ownership; the parent given here is what deletes the menu
            // along with the button.
            auto* lista = new QMenu(calcular_);
            lista->setObjectName("CmdCal_Opciones");
            const std::vector<Boton>& calculos = calculosDeLaBarra();
            for (std::size_t n = 0; n < calculos.size(); ++n)
                lista->addAction(iconoDiferido(calculos[n].icono), calculos[n].nombre, this,
                                 [this, n] { elegirCalculo(n); });
            calcular_->setMenu(lista);
            // The filter needs the menu's Show event to place the list under the arrow.
            lista->installEventFilter(this);
            // calculo_ is read at the moment of the click, so the button follows the latest
            // choice.
            connect(calcular_, &QToolButton::clicked, this, [this] { elegirCalculo(calculo_); });
            addWidget(calcular_);
        }
    }
    // This has to follow the loop, as it goes through acciones_ and ends by enabling the buttons.
    aplicarAjustes();
}

// Serves both the list and the button's own click. The number must be a valid position in the
// table; at() throws for any other.
void BarraHerramientas::elegirCalculo(std::size_t numero)
{
    const Boton& b = calculosDeLaBarra().at(numero);
    // Leaving before calculo_ is set means that a calculator which cannot run now does not become
    // the button's default.
    if (!habilitada(b.opcion, app_, escritorio_))
        return;
    calculo_ = numero;
    calcular_->setToolTip(b.ayuda);
    calcular_->setStatusTip(b.opcion.mensaje);
    b.opcion.abrir(app_, escritorio_);
}

// Can be called again whenever the settings change: it sets every size anew, selects the college
// by name and refreshes the enabled state.
void BarraHerramientas::aplicarAjustes()
{
    // The buttons keep the same size whatever the style draws around them: 38 by 38 large, 28 wide by 26
    // high small. The calculations button also keeps its arrow, so only its height is fixed.
    const bool grandes = app_.ajustes._bigbotonesbarra;
    const QSize boton = grandes ? QSize(38, 38) : QSize(28, 26);
    const int lado = grandes ? 32 : 20;
    // The icon is smaller than its button, 32 in 38 or 20 in 28 by 26, which leaves a margin for
    // the frame.
    setIconSize({lado, lado});
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (auto& [accion, opcion] : acciones_)
        if (QWidget* widget = widgetForAction(accion))
            widget->setFixedSize(boton);
    calcular_->setFixedHeight(boton.height());
    const int fila = colegio_->findText(app_.ajustes._nombrecol.trimmed().toUpper());
    // A name that is not in the list gives -1, which leaves the list without a selection. Setting
    // the index from code does not emit activated, so no change of college starts here.
    colegio_->setCurrentIndex(fila);
    actualizar();
}

bool BarraHerramientas::eventFilter(QObject* objeto, QEvent* evento)
{
    // The list opens under the arrow beside the button, not under the button's own part nor beside it, where
    // the toolbar stands on a side of the window; above it only where the screen has no room below.
    if (objeto == calcular_->menu() && evento->type() == QEvent::Show) {
        QMenu* lista = calcular_->menu();
        // The arrow's place depends on the style, so the style is asked for it with an option that
        // describes a button with a menu part.
        QStyleOptionToolButton opcion;
        opcion.initFrom(calcular_);
        opcion.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
        opcion.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
        const QRect flecha = calcular_->style()->subControlRect(QStyle::CC_ToolButton, &opcion,
                                                                QStyle::SC_ToolButtonMenu, calcular_);
        // The starting point is the arrow's left edge and the bottom of the button, in screen
        // coordinates.
        QPoint esquina = calcular_->mapToGlobal(QPoint(flecha.left(), calcular_->height()));
        if (const QScreen* pantalla = calcular_->screen()) {
            const QRect area = pantalla->availableGeometry();
            // QRect::bottom is the last row inside, hence the + 1. On an area of 1080 rows, a list
            // 120 high opening at 1000 would end at 1120, so it goes above: with the button's top
            // at 962 it starts at 842.
            if (esquina.y() + lista->height() > area.bottom() + 1)
                esquina.setY(calcular_->mapToGlobal(QPoint(0, 0)).y() - lista->height());
            // The list is pushed left until it fits: 200 wide on an area of 1920, it moves from
            // 1800 to 1720. The left limit is applied last, so a list wider than the screen still
            // shows its beginning.
            esquina.setX(std::max(std::min(esquina.x(), area.right() + 1 - lista->width()), area.left()));
        }
        // The menu has been given its position by the time it is shown, so this move overrides it.
        lista->move(esquina);
    }
    // An action without a tip of its own would show its text, so the tips are kept from showing at all.
    if (evento->type() == QEvent::ToolTip && !app_.ajustes._etiquetasbarra)
        return true;
    // While a screen is at work the college cannot be switched: the list greys under the mouse, so it cannot
    // be opened, and comes back as the mouse leaves it.
    if (objeto == colegio_ && evento->type() == QEvent::Enter && escritorio_.activa())
        colegio_->setEnabled(false);
    else if (objeto == colegio_ && evento->type() == QEvent::Leave)
        colegio_->setEnabled(true);
    // The wheel would show another college without the list ever being entered, or left: it is not taken.
    if (objeto == colegio_ && evento->type() == QEvent::Wheel && !colegio_->view()->isVisible())
        return true;
    if (objeto == colegio_ && evento->type() == QEvent::KeyPress && !colegio_->view()->isVisible()) {
        // While this is set, the activated signal that a key may raise is ignored. The old value
        // comes back on leaving the block, after the event has been handled.
        const QScopedValueRollback quieto(recorriendo_, true);
        // The event is delivered by hand so that it is processed entirely while the mark is set. A
        // direct call to event does not pass through event filters, so this filter is not entered
        // again.
        return static_cast<QObject*>(colegio_)->event(evento);
    }
    // Leaving it for another control, not for its own list or another window, is what switches.
    if (objeto == colegio_ && evento->type() == QEvent::FocusOut) {
        // Opening the list gives PopupFocusReason and changing windows gives
        // ActiveWindowFocusReason; neither means that the user has settled on a college. The
        // clearFocus call in the constructor's handler gives another reason and so does switch.
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason)
            cambiarColegio(colegio_->currentText());
    }
    // The event still reaches the college list after a switch, so it can finish its own handling
    // of the lost focus.
    return QToolBar::eventFilter(objeto, evento);
}

// The last argument, false, leaves rights out of the check, unlike the calls made at a click. Call
// it again when a screen opens or closes, since nothing here watches for that.
void BarraHerramientas::actualizar()
{
    // A right the user lacks leaves the button as it is; its click then does nothing.
    for (auto& [accion, opcion] : acciones_)
        accion->setEnabled(habilitada(*opcion, app_, escritorio_, false));
}

// Called on leaving the list and on a choice made without the focus. When the change is not made,
// the list goes back to the college in the settings, so that it does not show one that is not
// loaded.
void BarraHerramientas::cambiarColegio(const QString& nombre)
{
    // Read before the attempt, so the name to go back to is the one in force until now.
    const QString actual = app_.ajustes._nombrecol.trimmed().toUpper();
    // An active screen ends the test at once, and cambiarDeColegio is then not called. Restoring
    // the index does not emit activated, so it cannot start another attempt.
    if (escritorio_.activa() || !cambiarDeColegio(app_, nombre))
        colegio_->setCurrentIndex(colegio_->findText(actual));
}

} // namespace tavorix
