/*
 * Runs one dialog as two calculators, fees or quota, with clase_ deciding which tables are read,
 * which formula is used and which texts are shown. Choosing a node of the tree sets actual_, after
 * which the form is reshaped and its lists reloaded for that tariff. A calculation passes the
 * boxes to the formula and keeps the answer in importes_, which accepting the dialog returns. Two
 * pairings must hold: actual_ indexes both tarifas_ and maestros_, and each row of a list matches
 * the value at the same place in valores2_ or valores3_.
 */
#include "forms/calculators/calculadora_tablas.h"

#include "clases/controles/botones.h"
#include "clases/controles/cajas.h"
#include "clases/controles/visible.h"
#include "platform/values/text.h"
#include "prgs/database/tablas/tarifas.h"
#include "prgs/honorarios/documento_costes.h"
#include "prgs/tarifas/lecturas.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace tavorix {

using namespace honorarios;
using tarifas::Familia;

// A college of zero in the request means the one in the settings. The tree is filled near the end
// because choosing a tariff writes to the boxes and rows made before it.
CalculadoraTablas::CalculadoraTablas(Contexto& app, Clase clase, const pantallas::PeticionCalculadora& peticion)
    : CalculadoraTarifas(app, peticion),
      clase_(clase),
      colegio_(peticion.colegio ? peticion.colegio : app.ajustes._ncolegio)
{
    // This is the class of calculator, not peticion_.cuota. A fees calculator can also have
    // peticion_.cuota set: it keeps the fees tables, but changes its titles and tells
    // calcularHonorarios() so.
    const bool cuota = clase_ == Clase::Cuota;
    setObjectName(cuota ? "CALCULO_CIP" : "CALCULOHONORARIOS");
    setAyuda(cuota ? "Cálculo de la Cuota de Intervención Profesional" : "Cálculo de Honorarios orientativos");
    setWindowTitle(titulo());
    // Needed before the college check box is labelled and before construirArbol() passes the name
    // on to the quota tree.
    nombreColegio_ = tarifas::nombreDeColegio(app.db, colegio_, app.ajustes._nombrecol);

    crearArbol(50);

    nombreTarifa_ = rotuloDeTarifa();
    // The dialog does not grow for a wrapped label: room for a name of two lines is kept from the start.
    nombreTarifa_->setMinimumHeight(2 * nombreTarifa_->fontMetrics().lineSpacing());
    // Amounts show the decimals of the currency shown, never more than their mask has.
    presupuesto_ = cajaNumero("Presupuesto", mascaraImporte);
    dato_ = cajaNumero("Dato", mascaraImporte);
    valorTabla1_ = cajaNumero("ValorTabla1", mascaraImporte);
    tabla2_ = new QComboBox;
    tabla2_->setObjectName("Tabla2");
    tabla3_ = new QComboBox;
    tabla3_->setObjectName("Tabla3");
    reforma_ = new QCheckBox("Obra Reforma");
    reforma_->setObjectName("ObraReforma");
    oficial_ = new QCheckBox("Encargo Oficial");
    oficial_->setObjectName("EncargoOficial");
    oficial_->setChecked(peticion.oficial);
    bonificacion_ = new QCheckBox("Bonificación");
    bonificacion_->setObjectName("Bonificacion");
    porcBonificacion_ = cajaNumero("PorcBonificacion", u"9999");
    participacion_ = cajaNumero("Participacion", mascaraParticipacion);
    participacion_->mostrar(peticion.participacion);
    cobroColegio_ = new QCheckBox("Cobro a través del Colegio de " + nombreColegio_);
    cobroColegio_->setObjectName("PerteneceAlColegio");
    cobroColegio_->setChecked(true);
    minimoCaja_ = cajaNumero("Minimo", mascaraImporte, true);
    importeCaja_ = cajaNumero("Importe", mascaraImporte, true);
    // The datum is missing here because it is money only in some tariffs; mostrarImportes() sets
    // its decimals.
    enMoneda({presupuesto_, importeCaja_, minimoCaja_});
    calcular_ =
        cuota ? botonCalcular("Calcular costes colegiales",
                              "Efectua el cálculo automático de costes colegiales", Calculo::ConTarifa)
              : botonCalcular("Calcular Honorarios", "Efectua el cálculo automático de Honorarios orientativos",
                              Calculo::Siempre);
    monedaCombo_ = listaDeMonedas();

    presupuesto_->mostrar(peticion.presupuesto);
    // The datum starts as the surface if there is one, and otherwise as the budget: surface 0 and
    // budget 50000 show 50000.
    dato_->mostrar(peticion.superficie > 0 ? peticion.superficie : peticion.presupuesto);
    valorTabla1_->mostrar(peticion.superficie);

    auto* derecha = new QWidget;
    cajas_ = new QFormLayout(derecha);
    filaDeEncargo(peticion.encargo);
    cajas_->addRow("Tarifa:", nombreTarifa_);
    cajas_->addRow("Presupesto E. M.", presupuesto_);
    cajas_->addRow("Dato", dato_);
    cajas_->addRow("Tabla 1", valorTabla1_);
    cajas_->addRow("Tabla 2", tabla2_);
    cajas_->addRow("Tabla 3", tabla3_);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(reforma_);
    opciones->addWidget(oficial_);
    opciones->addWidget(bonificacion_);
    opciones->addWidget(porcBonificacion_);
    auto* porcentaje = new QLabel("%");
    opciones->addWidget(porcentaje);
    // toggled is emitted only when the state changes, and the box starts unticked, so the sign has
    // to be hidden by hand the first time.
    connect(bonificacion_, &QCheckBox::toggled, porcentaje, &QLabel::setVisible);
    porcentaje->hide();
    cajas_->addRow(opciones);
    cajas_->addRow("% Participación Colegiado", participacion_);
    if (cuota) {
        cajas_->addRow(cobroColegio_);
    } else {
        // Kept for its value, never shown: owned here so it goes with the screen.
        cobroColegio_->setParent(this);
        // The hidden box keeps the tick given above, so the fees calculation receives cobroColegio
        // as true.
        cobroColegio_->hide();
    }
    const bool modoCuota = cuota || peticion.cuota;
    cajas_->addRow(modoCuota ? "Cuota mínima" : "Honorarios mínimos", minimoCaja_);
    cajas_->addRow(cuota ? "Cuota" : peticion.cuota ? "Cuota I.P." : "Honorarios", importeCaja_);
    cajas_->addRow(calcular_);
    filaDeMoneda(cajas_, monedaCombo_);

    QPushButton* descripcion = botonDescripcion(clase_ == Clase::Cuota ? "2" : "1");
    QPushButton* informacion = botonInformacion("Cmdinfo1", "Ver información sobre costes colegiales");
    connect(informacion, &QPushButton::clicked, this, [this] { verDocumentoDeCostes(this->app, colegio_); });
    // Only a quota calculator with scope "T" or "G" offers the costs document; the others get the
    // description button in its place.
    const bool costes = cuota && (peticion.ambito == "T" || peticion.ambito == "G");
    mostrarSi(descripcion, !costes);
    mostrarSi(informacion, costes);
    auto* botones = new QHBoxLayout;
    botones->addWidget(descripcion);
    botones->addWidget(informacion);
    montar(derecha, botones, [this] { aceptar(); });

    connect(calcular_, &QPushButton::clicked, this, [this] { calcular(); });
    connect(participacion_, &QLineEdit::editingFinished, this, [this] {
        if (conCalculo())
            calcular();
    });
    // Unlike clicked, toggled also answers to setChecked(), so this runs too when mostrarTarifa()
    // unticks the box; it then hides the percentage and sets it to 0. Ticking proposes the
    // percentage of the tariff, or 0 when none is chosen.
    connect(bonificacion_, &QCheckBox::toggled, this, [this](bool marcada) {
        porcBonificacion_->setVisible(marcada);
        porcBonificacion_->mostrar(marcada && actual_
                                       ? tarifas::tarifaTablas(maestros_[*actual_], clase_ == Clase::Cuota
                                                                                        ? Familia::Cuota
                                                                                        : Familia::Honorarios)
                                             .c_bonificacion
                                       : Decimal(0));
    });
    // activated comes only from the user's pick, so filling the list in mostrarTarifa() starts no
    // calculation.
    connect(tabla2_, &QComboBox::activated, this, [this] {
        if (clase_ == Clase::Cuota)
            calcular();
        else
            calcular_->setFocus();
    });
    // The amount is zeroed at once because it was worked out with the former entry. If the user
    // accepts a commission before calculating again, aceptar() finds the zero and asks.
    connect(tabla3_, &QComboBox::activated, this, [this] {
        importes_.importe = 0;
        mostrarImportes();
        if (clase_ == Clase::Cuota)
            calcular();
        else
            calcular_->setFocus();
    });
    connect(monedaCombo_, &QComboBox::activated, this, [this] { elegirMoneda(monedaCombo_->currentText()); });

    construirArbol();
    if (const tarifas::Moneda* moneda =
            tarifas::buscarMoneda(monedas_, peticion.moneda.isEmpty() ? "Euro" : peticion.moneda)) {
        // moneda_ and cambio_ must describe the same currency, since elegirMoneda() converts from
        // cambio_. If the currency is not found, both keep the values they had.
        moneda_ = moneda->abreviado.trimmed();
        cambio_ = moneda->cambio;
        monedaCombo_->setCurrentText(moneda_);
        mostrarImportes();
    }
    elegirAlAbrir();
}

QString CalculadoraTablas::titulo() const
{
    if (clase_ == Clase::Honorarios)
        return peticion_.cuota ? "Cálculo de la Cuota I.P. sobre Honorarios teóricos"
                               : "Estimación de costes profesionales";
    if (peticion_.ambito == "T")
        return "Cálculo de costes/derechos de visado y/o registro";
    if (peticion_.ambito == "G")
        return "Cálculo de costes por tramitación de expedientes";
    return "Cálculo de la Cuota de Intervención Profesional (C.I.P.)";
}

void CalculadoraTablas::construirArbol()
{
    // The cast gives both tables one common type, so a single query and the same fields serve
    // either calculator.
    const HonoTab& tabla = clase_ == Clase::Cuota ? static_cast<const HonoTab&>(cuota_ip) : hono_tab;
    maestros_ =
        app.db.select(tabla, Filter().orderBy(tabla.version).orderBy(tabla.colegio).orderBy(tabla.tarifa));
    // Refilled in the order of maestros_, so that an index found in tarifas_ is also that of the
    // full record.
    tarifas_.clear();
    for (const Record& fila : maestros_)
        tarifas_.push_back(
            {fila[tabla.tarifa], fila[tabla.version], fila[tabla.colegio], fila[tabla.denominacion]});
    const QString codigo = peticion_.tarifa.trimmed();
    // The quota tree is built for colegio_, which the request may set, while the fees tree takes
    // the college of the settings.
    nodos_ = clase_ == Clase::Cuota
                 ? arbolCuota(tarifas_, peticion_.ambito, colegio_, nombreColegio_, codigo)
                 : arbolHonorarios(tarifas_, app.ajustes._ncolegio, codigo, peticion_.ambito);

    arbol_->clear();
    const std::map<QString, QTreeWidgetItem*> items = llenarArbol();
    // The selection may have no item in the tree; then none is made current here.
    if (const auto elegido = items.find(nodos_.seleccion); elegido != items.end()) {
        arbol_->setCurrentItem(elegido->second);
        arbol_->scrollToItem(elegido->second);
    }
}

void CalculadoraTablas::elegirNodo(const QString& clave)
{
    // The caller's version, or the quota calculator's mode, is the only one that can be chosen.
    actual_ = tarifaDelNodo(nodos_, clave, tarifas_, peticion_.ambito);
    // Called also when the node holds no tariff, so that the form does not keep the rows and
    // amounts of the last one.
    mostrarTarifa();
}

// Fits the form to the tariff in actual_, or to a default one when there is none. The options are
// unticked, the lists reloaded and the amounts dropped, so nothing worked out for another tariff
// can be accepted under this name.
void CalculadoraTablas::mostrarTarifa()
{
    const Familia familia = clase_ == Clase::Cuota ? Familia::Cuota : Familia::Honorarios;
    const tarifas::TarifaTablas t =
        actual_ ? tarifas::tarifaTablas(maestros_[*actual_], familia) : tarifas::TarifaTablas{};
    importes_ = {};
    nombreTarifa_->setText(t.denominacion.trimmed());
    // A null label leaves the text of the row alone, as for the budget; any other replaces it with
    // the tariff's own wording.
    const auto fila = [&](QWidget* caja, bool visible, const QString& etiqueta = {}) {
        cajas_->setRowVisible(caja, visible);
        if (!etiqueta.isNull())
            if (auto* rotulo = qobject_cast<QLabel*>(cajas_->labelForField(caja)))
                rotulo->setText(etiqueta);
    };
    fila(presupuesto_, t.d_pem);
    fila(dato_, t.c_dato, t.label_dato_c.trimmed());
    // The box for table 1 shows only if the tariff uses that table and does not have tabla_euro
    // set. Hiding it does not empty it, and calcular() reads it either way.
    fila(valorTabla1_, t.a_tabla1 && !t.tabla_euro, t.label_tabla1.trimmed());
    fila(tabla2_, t.b_tabla2, t.label_tabla2.trimmed());
    fila(tabla3_, t.e_tabla3, t.label_tabla3.trimmed());
    reforma_->setVisible(t.obra_reforma);
    reforma_->setChecked(false);
    oficial_->setVisible(t.obra_oficial);
    bonificacion_->setVisible(t.bonificacion);
    bonificacion_->setChecked(false);
    // Unticking a box that was already unticked emits no signal, so the percentage is also hidden
    // and zeroed here.
    porcBonificacion_->setVisible(false);
    porcBonificacion_->mostrar(0);

    // Lists and values are emptied together; leftovers in one of them would pair an entry with the
    // value of another tariff.
    tabla2_->clear();
    tabla3_->clear();
    valores2_.clear();
    valores3_.clear();
    if (actual_) {
        const bool cuota = clase_ == Clase::Cuota;
        // A line belongs to a tariff by code, version and college together, as the same code may
        // appear under another version or college. The fields are looked up by name because the
        // tables passed are of different types, and each must have all three.
        const auto deLaTarifa = [&](const Table& lineas) {
            return where(*lineas.field(u"tarifa"), t.tarifa)
                .also(*lineas.field(u"version"), t.version)
                .also(*lineas.field(u"colegio"), t.colegio);
        };
        const Table& lista2 = cuota ? static_cast<const Table&>(cuota_t2) : hono_t2;
        for (const Record& r : app.db.select(lista2, deLaTarifa(lista2))) {
            tabla2_->addItem(r.value(u"tipo").toText());
            valores2_.push_back(r.value(u"k_tabla2").toNumber());
        }
        const TarifaLista3& lista3 = cuota ? cuota_t3 : hono_t3;
        for (const Record& r : app.db.select(lista3, deLaTarifa(lista3))) {
            tabla3_->addItem(r[lista3.hasta]);
            valores3_.push_back(r[lista3.k_tabla3]);
        }
        // The quota calculator takes the first entry of each list; the fees calculator waits for a pick.
        if (!cuota) {
            // Qt selects the first entry by itself when items are added to an empty list, so the
            // selection has to be taken away afterwards.
            tabla2_->setCurrentIndex(-1);
            tabla3_->setCurrentIndex(-1);
        }
    }
    mostrarImportes();
}

// Returns false when the calculation gives no result, leaving importes_ and the boxes as they
// were. The tree gets the focus in both cases.
bool CalculadoraTablas::calcular()
{
    const bool cuota = clase_ == Clase::Cuota;
    DatosTablas datos;
    if (actual_) {
        datos.tarifa = tarifas::tarifaTablas(maestros_[*actual_], cuota ? Familia::Cuota : Familia::Honorarios);
        datos.tabla1 = tarifas::tramos(app.db, cuota ? Familia::Cuota : Familia::Honorarios, datos.tarifa);
    }
    // In the fees calculator either list may still have no entry chosen at this point, so its
    // index can be -1.
    datos.valorTabla2 = valorElegido(*tabla2_, valores2_);
    datos.valorTabla3 = valorElegido(*tabla3_, valores3_);
    datos.presupuesto = presupuesto_->numero();
    datos.dato = dato_->numero();
    datos.valorTabla1 = valorTabla1_->numero();
    datos.participacion = participacion_->numero();
    datos.reforma = reforma_->isChecked();
    datos.oficial = oficial_->isChecked();
    datos.bonificacion = bonificacion_->isChecked();
    datos.porcBonificacion = porcBonificacion_->numero();
    datos.cobroColegio = cobroColegio_->isChecked();
    datos.moneda = moneda_;
    const auto hecho = cuota ? calcularCuota(datos, colegio_, app.ajustes, app.dialogos)
                             : calcularHonorarios(datos, peticion_.cuota, app.ajustes, app.dialogos);
    arbol_->setFocus();
    if (!hecho)
        return false;
    importes_ = *hecho;
    mostrarImportes();
    return true;
}

void CalculadoraTablas::mostrarImportes()
{
    // The boxes show the currency's decimals; the amounts keep theirs until the answer is given.
    mostrarEnMoneda();
    const tarifas::Moneda* moneda = tarifas::buscarMoneda(monedas_, moneda_);
    // The datum follows the currency only when it is money. In a currency without decimals a
    // surface of 120.50 still shows both of its own.
    dato_->setDecimales(datoEsImporte() && moneda ? moneda->decimales : 2);
    importeCaja_->mostrar(importes_.importe);
    minimoCaja_->mostrar(importes_.minimo);
    cajas_->setRowVisible(minimoCaja_, !importes_.ocultarMinimo);
}

// Without a tariff the answer is false, so the datum keeps two decimals and a change of currency
// does not convert it.
bool CalculadoraTablas::datoEsImporte() const
{
    if (!actual_)
        return false;
    const auto t = tarifas::tarifaTablas(maestros_[*actual_],
                                         clase_ == Clase::Cuota ? Familia::Cuota : Familia::Honorarios);
    return t.valor_euro == tarifas::DatoImporte || t.valor_euro == tarifas::AmbosImportes;
}

// Multiplies the amounts already worked out instead of calculating again. Each change rounds to
// the decimals of the new currency, so going there and back may not restore a figure: 25 at a
// ratio of 0.5 without decimals becomes 12 or 13, and returns as 24 or 26.
void CalculadoraTablas::elegirMoneda(const QString& abreviatura)
{
    const tarifas::Moneda* nueva = tarifas::buscarMoneda(monedas_, abreviatura);
    if (!nueva)
        return;
    const Decimal razon = tarifas::razonDeCambio(cambio_, nueva->cambio);
    const auto cambiar = [&](Decimal valor) { return (valor * razon).rounded(nueva->decimales); };
    // Every amount is converted before the boxes take the new decimals, and shown in them after.
    const Decimal presupuesto = cambiar(presupuesto_->numero());
    const Decimal dato = datoEsImporte() ? cambiar(dato_->numero()) : dato_->numero();
    importes_.importe = cambiar(importes_.importe);
    importes_.minimo = cambiar(importes_.minimo);
    moneda_ = nueva->abreviado.trimmed();
    // The rate moves together with the currency; with the old one left here, the next change would
    // convert from the wrong currency.
    cambio_ = nueva->cambio;
    monedaCombo_->setCurrentText(moneda_);
    mostrarImportes();
    presupuesto_->mostrar(presupuesto);
    dato_->mostrar(dato);
    arbol_->setFocus();
}

// Asks before returning a zero amount, but only for a commission; a refusal leaves the dialog open
// with its figures.
void CalculadoraTablas::aceptar()
{
    const bool conEncargo = !peticion_.encargo.isEmpty();
    const QString sinCalcular = clase_ == Clase::Cuota ? "La cuota correspondiente no ha sido calculada."
                                                       : "El importe correspondiente no ha sido calculado.";
    if (conEncargo && importes_.importe.isZero() &&
        !app.dialogos.preguntar(sinCalcular + "\n¿Desea abandonar el cálculo?", windowTitle(), Icono::Pregunta,
                                Respuesta::No))
        return;
    // importes_ may carry more decimals than the box shows, and they are dropped only here:
    // 33.3333 is returned as 33.33. The currency goes with the amount.
    ResultadoCalculadora resultado{.importe = importes_.importe.rounded(2), .moneda = moneda_};
    if (actual_) {
        const Record& fila = maestros_[*actual_];
        // Read by name because the record may come from the quota or the fees table. The version
        // is passed on untrimmed, unlike the code and the name.
        resultado.version = fila.value(u"version").toText();
        resultado.tarifa = fila.value(u"tarifa").toText().trimmed();
        resultado.denominacion = fila.value(u"denominacion").toText().trimmed();
    }
    setResultado(std::optional(resultado));
    terminar();
}

// The tree has the focus when the screen appears, as it does after a calculation or a change of
// currency, so the keyboard starts on the tariffs.
void CalculadoraTablas::alMostrar()
{
    arbol_->setFocus();
}

} // namespace tavorix
