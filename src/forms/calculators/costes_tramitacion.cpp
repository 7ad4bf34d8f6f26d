/*
 * Shows the cost lines stored under one code in a grid with their totals, and answers with those
 * totals when accepted. The lines live in filas_, which is loaded first and then handed to
 * costes_, the object that calculates, changes currency and adds, edits or deletes lines. A
 * handler works out its row, passes the change to costes_ and then calls refrescar, which redraws
 * the grid, the totals and the currency list from filas_ and costes_. New, edited and deleted
 * lines first go through the formCostesLinea screen. The result stays empty until aceptar gets
 * totals back from costes_.
 */
#include "forms/calculators/costes_tramitacion.h"

#include "clases/controles/botones.h"
#include "clases/controles/cajas.h"
#include "clases/controles/imagen.h"
#include "clases/controles/importes.h"
#include "clases/pantallas/tarifas.h"
#include "clases/registro.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/honorarios/linea_coste.h"
#include "prgs/tarifas/lecturas.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace tavorix {
namespace {

using namespace honorarios;
const CostesCol& c = costes_col;

// Reads the currencies in order of their short name; the list on screen is filled from this
// vector, so it keeps the same order.
std::vector<tarifas::Moneda> todasLasMonedas(Database& db)
{
    std::vector<tarifas::Moneda> hechas;
    for (const Record& fila : db.select(moneda, Filter().orderBy(moneda.abreviado)))
        hechas.push_back(
            {fila[moneda.abreviado], fila[moneda.cambio], fila[moneda.decimal], fila[moneda.imagen]});
    return hechas;
}

} // namespace

// The order matters: the demarcation is settled and the rows loaded before costes_ is built on
// them, and the widgets exist before the closing refrescar, which writes to the grid, the total
// boxes and the currency list.
CostesTramitacion::CostesTramitacion(Contexto& app, const ParametrosCostes& parametros)
    : Formulario(app), parametros_(parametros), filas_(app.db, costes_col)
{
    setObjectName("formcostes");
    setAyuda("Cálculo de costes de tramitación colegial");
    const QString letras = parametros_.tiposCoste;
    // The letters are compared as whole strings, so "TG" gives the first title while "GT" or an
    // empty text gives the second.
    setWindowTitle(letras == "T" || letras == "G" || letras == "TG"
                       ? "Cálculo de gastos por tramitación de expedientes"
                       : "Costes de tramitación colegial");
    setResultado(std::optional<TotalesCostes>());
    // A demarcation of 0 stands for the college in the settings. It is replaced here because both
    // costes_ and the request made in nuevo take it from parametros_.
    if (parametros_.demarcacion == 0)
        parametros_.demarcacion = app.ajustes._ncolegio;

    // The callbacks capture app and not this window. servicios.monedas is read again further down
    // to fill the currency list, so servicios must not be moved into costes_.
    ServiciosCostes servicios;
    servicios.calculadora = [&app](const LlamadaCalculadora& llamada) -> std::optional<ResultadoCalculadora> {
        return app.registro.abrir(app, pantallas::calculadoraDe(llamada), pantallas::peticionDe(llamada));
    };
    servicios.visado = [&app](int colegio, const QString& tarifa) {
        return app.registro.abrir(app, pantallas::tablaDV,
                                  {.colegio = colegio, .tarifa = tarifa, .lectura = true});
    };
    servicios.monedas = todasLasMonedas(app.db);
    servicios.escalaVisado = tarifas::escalaDeVisado(app.db);
    servicios.nombreColegio = [&app](int colegio) {
        return tarifas::nombreDeColegio(app.db, colegio, app.ajustes._nombrecol);
    };

    filas_.load(where(c.codigo, parametros_.codigo));
    // costes_ works on the same filas_ that the grid reads, so there is no second list of lines to
    // keep in step.
    costes_.emplace(app, filas_, parametros_, servicios);
    costes_->abrir();

    // Columns 0 to 4 hold text and column 5 a button; refrescar fills them by these positions, so
    // a change of columns has to be made in both places.
    rejilla_ = new QTableWidget(0, 6);
    rejilla_->setObjectName("Grid1");
    rejilla_->setHorizontalHeaderLabels({"T.I.", "Tipo", "Importe base ", " Concepto", "Tarifa", "Cal."});
    rejilla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla_->verticalHeader()->hide();
    rejilla_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    for (const int estrecha : {0, 1, 4, 5})
        rejilla_->horizontalHeader()->setSectionResizeMode(estrecha, QHeaderView::ResizeToContents);
    // The window is never narrower than the grid, the boxes beside it and the totals below need.
    rejilla_->setMinimumWidth(anchoPara(*rejilla_, 90));

    // A line button: its tip under the mouse, and the longer text the status bar shows meanwhile.
    const auto accion = [this](const QString& nombre, const QString& texto, const char* icono,
                               const QString& consejo, const QString& estado, auto metodo) {
        // The handler's type is a template parameter because every lambda passed in has a type of
        // its own. The object name is what boton() searches by.
        auto* boton = new QPushButton(QIcon::fromTheme(icono), texto);
        boton->setObjectName(nombre);
        boton->setToolTip(consejo);
        boton->setStatusTip(estado);
        connect(boton, &QPushButton::clicked, this, metodo);
        return boton;
    };
    auto* lineas = new QHBoxLayout;
    lineas->addWidget(accion("CmdNuevo", "&Nuevo", "list-add", "Nuevo concepto",
                             "Nuevo coste colegial (Concepto)", [this] { nuevo(); }));
    lineas->addWidget(
        accion("cmdVer", "&Editar", "document-edit", "Editar concepto", "Editar concepto", [this] { ver(); }));
    lineas->addWidget(accion("CmdBorrar", "&Borrar", "edit-delete", "Borrar concepto", "Borrar concepto",
                             [this] { borrar(); }));
    lineas->addStretch();

    moneda_ = new QComboBox;
    moneda_->setObjectName("ComboMoneda");
    for (const tarifas::Moneda& m : servicios.monedas)
        moneda_->addItem(m.abreviado.trimmed());
    // The entries were added trimmed, so the text looked for is trimmed too; in a list that can't
    // be edited, a text that matches no entry leaves the choice as it was.
    moneda_->setCurrentText(costes_->moneda().trimmed());
    // activated comes from the user's choice and not from setCurrentText, so refrescar can set the
    // list without starting another currency change.
    connect(moneda_, &QComboBox::activated, this, [this] { elegirMoneda(moneda_->currentText()); });

    const auto total = [&](const QString& nombre) {
        auto* caja = new CajaNumero(u"99,999,999.99", app.ajustes.numeros());
        caja->setObjectName(nombre);
        caja->setSoloLectura(true);
        return caja;
    };
    total_ = total("txtTotal");
    cuota_ = total("txtCuota");
    tramitacion_ = total("txtTramitacion");
    otros_ = total("txtOtros");
    // Besides setting the decimals of the four boxes, this object gives refrescar the currency
    // used to write the amounts in the grid.
    totales_ = std::make_unique<ImportesEnMoneda>(
        leerMonedas(app.db), std::vector<CajaNumero*>{total_, cuota_, tramitacion_, otros_});
    auto* resumen = new QGroupBox("Resumen de costes de tramitación colegial");
    auto* filasResumen = new QFormLayout(resumen);
    filasResumen->addRow("Cuota de Intervención Profesional", cuota_);
    filasResumen->addRow("Gastos de gestión y/o tramitación Colegial", tramitacion_);
    filasResumen->addRow("Otros gastos por tramitación de expedientes", otros_);
    filasResumen->addRow("TOTAL", total_);

    auto* pie = new QHBoxLayout;
    dibujoMoneda_ = dibujoDeMoneda(app, moneda_->currentText());
    auto* monedaFila = new QFormLayout;
    auto* conDibujo = new QHBoxLayout;
    conDibujo->addWidget(moneda_);
    conDibujo->addWidget(dibujoMoneda_);
    auto* rotuloMoneda = new QLabel("Moneda");
    // The field of this row is a layout, for which QFormLayout sets no buddy itself, so the label
    // is tied to the list by hand.
    rotuloMoneda->setBuddy(moneda_);
    monedaFila->addRow(rotuloMoneda, conDibujo);
    pie->addLayout(monedaFila);
    pie->addStretch();
    QPushButton* aceptarBoton = botonAceptar();
    connect(aceptarBoton, &QPushButton::clicked, this, [this] { aceptar(); });
    QPushButton* cancelarBoton = botonCancelar();
    connect(cancelarBoton, &QPushButton::clicked, this, [this] { cancelar(); });
    pie->addWidget(aceptarBoton);
    pie->addWidget(cancelarBoton);

    // Setting the layout on the window makes it the parent of the widgets inside, which from then
    // on are deleted with it.
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(rejilla_);
    todo->addLayout(lineas);
    todo->addWidget(resumen);
    todo->addLayout(pie);
    refrescar();
}

CostesTramitacion::~CostesTramitacion() = default;

void CostesTramitacion::alMostrar()
{
    rejilla_->setFocus();
}

void CostesTramitacion::alActivarse()
{
    // A picture given to the currency meanwhile, in the currencies' screen, shows on coming back.
    mostrarDibujoMoneda();
}

void CostesTramitacion::mostrarDibujoMoneda()
{
    // The picture follows the text of the list, so the list must already show the right currency.
    // It is scaled to the label's line height plus 6 pixels: with a line of 16 it is 22 high. A
    // missing picture clears the label.
    const QPixmap imagen = imagenDeMoneda(app, moneda_->currentText());
    const int alto = dibujoMoneda_->fontMetrics().height() + 6;
    dibujoMoneda_->setPixmap(imagen.isNull() ? QPixmap()
                                             : imagen.scaledToHeight(alto, Qt::SmoothTransformation));
}

QPushButton* CostesTramitacion::boton(const QString& nombre) const
{
    return findChild<QPushButton*>(nombre);
}

int CostesTramitacion::filaActual() const
{
    // The grid has no current row before one is selected, as on the first refrescar; the position
    // of filas_ serves then.
    return rejilla_->currentRow() >= 0 ? rejilla_->currentRow() : filas_.position();
}

void CostesTramitacion::refrescar()
{
    // Read before the row count changes, since shrinking the grid can move or drop its current
    // row.
    const int actual = filaActual();
    rejilla_->setRowCount(filas_.size());
    const NumberFormat formato = app.ajustes.numeros();
    // Every row and total is in the currency chosen, and shown in its decimals.
    totales_->mostrarEn(costes_->moneda());
    for (int i = 0; i < filas_.size(); ++i) {
        const Record& r = filas_.at(i);
        // The texts follow the order of the column headings. The amount takes its decimals from
        // totales_->moneda(), so mostrarEn has to run before this loop.
        const QStringList textos{r[c.tipo_in], r[c.tipo_coste],
                                 textoImporte(r[c.importe], &totales_->moneda(), formato), r[c.concepto],
                                 r[c.tarifa]};
        for (int columna = 0; columna < textos.size(); ++columna)
            rejilla_->setItem(i, columna, new QTableWidgetItem(textos[columna]));
        rejilla_->item(i, 2)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* calcula = new QPushButton(QIcon::fromTheme("accessories-calculator"), {});
        calcula->setObjectName(QString("cmdCalcula%1").arg(i));
        calcula->setToolTip("Calcular costes");
        calcula->setAccessibleName("Calcular costes");
        // The button keeps the row number it was made with. That holds because each refrescar
        // makes the buttons again, so after a deletion they count from 0 with no gaps.
        connect(calcula, &QPushButton::clicked, this, [this, i] { calcular(i); });
        rejilla_->setCellWidget(i, 5, calcula);
    }
    // A row that no longer exists is not selected: with row 2 current and two lines left, 2 is out
    // of range.
    if (actual >= 0 && actual < filas_.size())
        rejilla_->selectRow(actual);
    const TotalesCostes totales = costes_->totales();
    total_->mostrar(totales.total);
    cuota_->mostrar(totales.cuota);
    tramitacion_->mostrar(totales.tramitacion);
    otros_->mostrar(totales.otros);
    // The list is set from costes_ and not from what the user picked, so it returns to the
    // currency in force if a change was not taken.
    moneda_->setCurrentText(costes_->moneda().trimmed());
}

void CostesTramitacion::calcular(int fila)
{
    costes_->calcular(fila);
    refrescar();
    // refrescar selects the row that was current before, which need not be the one whose button
    // was pressed, so that row is selected last.
    rejilla_->selectRow(fila);
}

void CostesTramitacion::elegirMoneda(const QString& abreviatura)
{
    costes_->cambiarMoneda(abreviatura);
    refrescar();
    // Comes after refrescar, which may have set the list whose text picks the picture.
    mostrarDibujoMoneda();
}

void CostesTramitacion::nuevo()
{
    // With no intervention types given, value(0) passes a default value instead of reading outside
    // the list.
    const auto respuesta = app.registro.abrir(app, pantallas::formCostesLinea,
                                              {.opcion = "NUEVO",
                                               .tipoCoste = parametros_.tiposCoste,
                                               .colegio = parametros_.demarcacion,
                                               .tarifa = parametros_.tarifa,
                                               .tipoIntervencion = parametros_.tiposIntervencion.value(0)});
    // An answer without a line means nothing is to be added; the grid is left as it was.
    if (!respuesta.linea) {
        rejilla_->setFocus();
        return;
    }
    costes_->agregar(*respuesta.linea);
    // The new line becomes the current one.
    rejilla_->setRowCount(filas_.size());
    // The grid must have the new row before it can become current, and it must be current before
    // refrescar, which keeps the current row. With three lines before, the count goes to 4 and row
    // 3 is selected.
    rejilla_->setCurrentCell(filas_.size() - 1, 0);
    refrescar();
    rejilla_->setFocus();
}

void CostesTramitacion::ver()
{
    // The check comes first because filas_.at needs an existing row.
    if (filas_.isEmpty()) {
        app.dialogos.mostrar({"No hay coste para editar", "Editar coste", Icono::Pregunta, Botones::Aceptar,
                              std::nullopt, std::chrono::seconds(3)});
        rejilla_->setFocus(); // as after every line by hand
        return;
    }
    const int fila = filaActual();
    const Record& r = filas_.at(fila);
    const auto respuesta = app.registro.abrir(app, pantallas::formCostesLinea,
                                              {.opcion = "EDITAR",
                                               .importe = r[c.importe],
                                               .tipoCoste = r[c.tipo_coste],
                                               .colegio = r[c.colegio],
                                               .tarifa = r[c.tarifa],
                                               .tipoIntervencion = r[c.tipo_in]});
    // Without a line in the answer nothing is changed, and refrescar just redraws the same data.
    if (respuesta.linea)
        costes_->modificar(fila, *respuesta.linea);
    refrescar();
    rejilla_->setFocus();
}

void CostesTramitacion::borrar()
{
    if (filas_.isEmpty()) {
        app.dialogos.mostrar({"No hay coste para eliminar", "Eliminar coste", Icono::Pregunta, Botones::Aceptar,
                              std::nullopt, std::chrono::seconds(3)});
        rejilla_->setFocus(); // as after every line by hand
        return;
    }
    const int fila = filaActual();
    const Record& r = filas_.at(fila);
    const auto respuesta = app.registro.abrir(app, pantallas::formCostesLinea,
                                              {.opcion = "BORRAR",
                                               .importe = r[c.importe],
                                               .tipoCoste = r[c.tipo_coste],
                                               .colegio = r[c.colegio],
                                               .tarifa = r[c.tarifa],
                                               .tipoIntervencion = r[c.tipo_in]});
    // Deletion depends on the borrar flag of the answer; the line is not looked at here.
    if (respuesta.borrar) {
        // The row was fixed before the screen opened, so the line deleted is the one shown there.
        // The grid still has its old row count when row 0 is made current; refrescar then shrinks
        // it, and if no line is left it selects nothing.
        costes_->borrar(fila);
        // The grid goes back to its first row.
        rejilla_->setCurrentCell(0, 0);
    }
    refrescar();
    rejilla_->setFocus();
}

void CostesTramitacion::aceptar()
{
    const auto totales = costes_->aceptar();
    // Without totals the window stays open with its lines, and the focus returns to the grid.
    if (!totales) {
        rejilla_->setFocus();
        return;
    }
    // The result is set before terminar, replacing the empty one left by the constructor.
    setResultado(totales);
    terminar();
}

void CostesTramitacion::cancelar()
{
    costes_->cancelar();
    // Typed as an empty optional of TotalesCostes, the same type aceptar answers with, so the
    // caller reads both outcomes in one way.
    setResultado(std::optional<TotalesCostes>());
    terminar();
}

bool CostesTramitacion::puedeCerrar()
{
    // The close box stores nothing and answers nothing.
    costes_->cancelar();
    setResultado(std::optional<TotalesCostes>());
    // Closing is never refused and no question is asked, even if lines were changed.
    return true;
}

} // namespace tavorix
