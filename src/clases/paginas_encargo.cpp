/*
 * Builds the six tabs that show one commission read-only, and fills them from database views by
 * its code. The constructor creates the grids over their models and registers each box with its
 * field through ligar; nothing is read until cargar. That method stores the code, reads the main
 * record, passes its values to the registered boxes and gives each model its rows whole. The
 * company shown under the members' grid follows the current row, through mostrarSociedad. The tab
 * order is fixed, since the handlers refer to pages by number.
 */
#include "clases/paginas_encargo.h"

#include "clases/controles/cajas.h"
#include "prgs/database/tablas/encargos.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace tavorix {
namespace {

std::vector<Columna> columnasTecnicos(const NumberFormat& numeros)
{
    // The college number is read as a figure, with its thousands.
    return {{"Nombre", "nombre", 30},
            {"Titulación", "titulo", 20},
            {"Nº Col.", "ncolegiado", 7,
             [numeros](const Record& fila) { return numeros.format(fila.value(u"ncolegiado").toNumber(), 0); }},
            {"Función", "cometido", 20}};
}

QLabel* cabeceraDe(const QString& texto)
{
    auto* etiqueta = new QLabel(texto);
    QFont letra = etiqueta->font();
    letra.setBold(true);
    etiqueta->setFont(letra);
    return etiqueta;
}

} // namespace

// The models copy `numeros` while they are being built, so it has to be declared before them in
// the class: members are initialised in the order of their declaration.
PaginasEncargo::PaginasEncargo(Contexto& app, VistasEncargo vistas, QWidget* parent)
    : QTabWidget(parent),
      app(app),
      numeros(app.ajustes.numeros()),
      vistas_(std::move(vistas)),
      modeloClientes_({{"Nombre", "p_nombre", 45}, participacion(numeros)}),
      modeloColegiados_({{"Nombre y Apellidos", "col_nombre", 45}, participacion(numeros)}),
      modeloAutores_(columnasTecnicos(numeros)),
      modeloDirectores_(columnasTecnicos(numeros))
{
    setObjectName("pageframedatos");
    // Every tab is read at once: the frame is as wide as its six captions.
    setUsesScrollButtons(false);
    addTab(paginaRejilla({}, modeloClientes_, clientes_), "Cliente");

    QWidget* miembros = paginaRejilla({}, modeloColegiados_, colegiados_);
    sociedadEtiqueta_ = new QLabel("Sociedad Profesional");
    sociedad_ = new QLabel;
    sociedad_->setObjectName("soc_nombre");
    sociedadEtiqueta_->setBuddy(sociedad_);
    // The cast relies on paginaRejilla giving the page a QVBoxLayout; another layout there would
    // break these two lines.
    static_cast<QVBoxLayout*>(miembros->layout())->addWidget(sociedadEtiqueta_);
    static_cast<QVBoxLayout*>(miembros->layout())->addWidget(sociedad_);
    // Hidden until mostrarSociedad finds a row that has a company to show.
    sociedadEtiqueta_->hide();
    sociedad_->hide();
    addTab(miembros, "Colegiados");

    auto* datos = new QWidget;
    auto* formulario = new QFormLayout(datos);
    auto* codigo = new CajaTexto(5);
    codigo->setObjectName("codigoexpte");
    formulario->addRow("Código Encargo", codigo);
    ligar("codigo", codigo);
    auto* sigla = new ListaSiglas;
    sigla->setObjectName("e_sigla");
    auto* calle = new CajaTexto(29);
    calle->setObjectName("emplazam");
    auto* numero = new CajaTexto(5);
    numero->setObjectName("e_num");
    auto* piso = new CajaTexto(2);
    piso->setObjectName("e_piso");
    auto* puerta = new CajaTexto(2);
    puerta->setObjectName("e_puerta");
    auto* fila = new QHBoxLayout;
    fila->addWidget(sigla);
    fila->addWidget(calle);
    fila->addWidget(new QLabel("Nº"));
    fila->addWidget(numero);
    fila->addWidget(new QLabel("Piso"));
    fila->addWidget(piso);
    fila->addWidget(new QLabel("Puerta"));
    fila->addWidget(puerta);
    fila->addStretch(1);
    formulario->addRow("Emplazamiento", fila);
    // As wide as the usual object of the work, and holding all of it.
    auto* objeto = new CajaTexto(60);
    objeto->setMaxLength(encargos.ob_trabajo.width());
    objeto->setObjectName("ob_trabajo");
    formulario->addRow("Intervención Prof.", objeto);
    // The boxes are of different classes and are listed as Control*, which is what ligar takes.
    // The name here is the field that cargar reads; the object name plays no part in it.
    for (const auto& [campo, caja] :
         std::initializer_list<std::pair<const char*, Control*>>{{"e_sigla", sigla},
                                                                 {"emplazam", calle},
                                                                 {"e_num", numero},
                                                                 {"e_piso", piso},
                                                                 {"e_puerta", puerta},
                                                                 {"ob_trabajo", objeto}})
        ligar(campo, caja);
    addTab(datos, "Datos del Encargo");

    addTab(paginaRejilla("Autor del Proyecto y/o Estudio Seguridad", modeloAutores_, autores_),
           "Autor de Proyecto");
    addTab(paginaRejilla("Director/es de Obra", modeloDirectores_, directores_), "Director de Obra");

    auto* gastos = new QWidget;
    auto* importes = new QFormLayout(gastos);
    importes->addRow(cabeceraDe(" GASTOS COLEGIALES "));
    for (const auto& [titulo, campo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Cuota de Intervención Profesional", "cuota_i_p"},
             {"Priima complementaria del Seguro Resposabilidad Civil", "cuota_src"},
             {"Derechos de Visado", "cuota_vis"}}) {
        auto* caja = new CajaNumero(14, 2, numeros);
        // One name serves as both the object name and the field the box is filled from.
        caja->setObjectName(campo);
        importes->addRow(titulo, caja);
        ligar(campo, caja);
    }
    addTab(gastos, "Gastos");
    // Runs once all the tabs are in, and numbers them from 1: Pagedatos1 to Pagedatos6.
    for (int i = 0; i < count(); ++i)
        widget(i)->setObjectName("Pagedatos" + QString::number(i + 1));
    // Opens on "Datos del Encargo". Set before the connection below, so the handler does not run
    // during construction.
    setCurrentIndex(2);

    connect(this, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == 1)
            mostrarSociedad(std::max(colegiados_->currentIndex().row(), 0));
        else if (pagina == 0 || pagina == 3 || pagina == 4)
            widget(pagina)->findChild<QTableView*>()->setFocus();
    });
    // The selection model exists only since rejillaDe called setModel. Setting a model again would
    // replace it and lose this connection.
    connect(colegiados_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actual) { mostrarSociedad(actual.row()); });
}

QTableView* PaginasEncargo::rejillaDe(ModeloLista& modelo)
{
    auto* rejilla = new QTableView;
    // Comes before the column settings, which need the header to have its sections. Their number
    // depends on the columns alone, so the grid can be laid out while the list is still empty. The
    // view does not own the model.
    rejilla->setModel(&modelo);
    rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla->setSelectionMode(QAbstractItemView::SingleSelection);
    rejilla->verticalHeader()->hide();
    rejilla->verticalHeader()->setDefaultSectionSize(rejilla->fontMetrics().height() + 6);
    rejilla->setAlternatingRowColors(true);
    // Two characters are added as margin: a column of 30 is given the width of 32 average ones.
    // The first column then stretches, whatever width it was given here.
    for (int i = 0; i < modelo.columnCount(); ++i)
        rejilla->setColumnWidth(i, rejilla->fontMetrics().averageCharWidth() * (modelo.columna(i).ancho + 2));
    rejilla->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    return rejilla;
}

Columna PaginasEncargo::participacion(const NumberFormat& numeros)
{
    // Shown with three decimals through a copy of the format, while "porc_par" remains the
    // column's field for searching and sorting.
    return {"% Partic.", "porc_par", 8,
            [numeros](const Record& fila) { return numeros.format(fila.value(u"porc_par").toNumber(), 3); }};
}

QWidget* PaginasEncargo::paginaRejilla(const QString& cabecera, ModeloLista& modelo, QTableView*& rejilla)
{
    auto* pagina = new QWidget;
    auto* columna = new QVBoxLayout(pagina);
    if (!cabecera.isEmpty())
        columna->addWidget(cabeceraDe(cabecera));
    // Passed by reference, so the caller's pointer is set here to the new grid.
    rejilla = rejillaDe(modelo);
    // The stretch gives the grid the spare height, and labels added under it later keep their own.
    columna->addWidget(rejilla, 1);
    return pagina;
}

void PaginasEncargo::ligar(const QString& campo, Control* control, bool deshabilitada)
{
    control->setSoloLectura(true);
    // A Lista is disabled as well as made read-only, and so is any control for which the caller
    // asks it.
    if (deshabilitada || dynamic_cast<Lista*>(control))
        control->widget()->setEnabled(false);
    // cargar walks this list, so a control not registered here is never filled.
    campos_.emplace_back(campo, control);
}

Records PaginasEncargo::leer(const QString& nombre) const
{
    // A view the schema does not know gives no rows, just like one without matches. The code comes
    // from codigo_, which must be set before the call.
    const View* vista = app.db.schema().view(nombre);
    return vista ? app.db.select(*vista, {codigo_}) : Records{};
}

bool PaginasEncargo::cargar(const QString& codigo)
{
    // Set first, because each call to leer below takes the code from it.
    codigo_ = codigo;
    const Records encargo = leer("vrencargos");
    // Returning here leaves the boxes and grids with what they showed before.
    if (encargo.empty())
        return false;
    encargo_ = encargo.front();
    for (const auto& [campo, control] : campos_)
        control->mostrar(encargo_->value(campo));
    modeloClientes_.asignar(leer(vistas_.clientes));
    modeloColegiados_.asignar(leer(vistas_.colegiados));
    modeloAutores_.asignar(leer("vrencargo_proy"));
    modeloDirectores_.asignar(leer("vrencargo_dire"));
    // If the members' tab is already in front, no tab change will come to refresh the company, so
    // it is done here for the first row. On other tabs it is done when this one is opened.
    if (currentIndex() == 1)
        mostrarSociedad(0);
    return true;
}

void PaginasEncargo::mostrarSociedad(int fila)
{
    // The range is checked first because `fila` may be -1, when the grid has no current row, or 0
    // with an empty list. In both cases the company is cleared and hidden.
    const bool empresa = fila >= 0 && fila < modeloColegiados_.rowCount() &&
                         modeloColegiados_.fila(fila).value(u"apa_soc").toText() == "J";
    sociedad_->setText(empresa ? modeloColegiados_.fila(fila).value(u"soc_nombre").toText().trimmed()
                               : QString());
    sociedadEtiqueta_->setVisible(empresa);
    sociedad_->setVisible(empresa);
}

} // namespace tavorix
