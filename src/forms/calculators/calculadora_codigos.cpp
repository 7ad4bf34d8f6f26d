/*
 * Works out a professional quota from a tariff picked in a tree and the codes, amounts and lists
 * beside it. The constructor builds the boxes, loads the tariffs and fills the tree; elegirNodo
 * then sets actual_, and mostrarTarifa fits the boxes to that tariff. calcular gathers the boxes
 * into DatosCodigos and keeps the answer in importes_, from which aceptar makes the result.
 * actual_ is an index into maestros_, empty when the node has no tariff, and the amounts in
 * importes_ are expressed in moneda_, so a change of currency has to restate them.
 */
#include "forms/calculators/calculadora_codigos.h"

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
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace tavorix {

using namespace honorarios;

// The demarcation comes from the request, or from the settings when the request brings 0.
// elegirNodo writes to the boxes and reads maestros_, so both have to be ready before a node is
// chosen near the end.
CalculadoraCodigos::CalculadoraCodigos(Contexto& app, const pantallas::PeticionCalculadora& peticion)
    : CalculadoraTarifas(app, peticion),
      demarcacion_(peticion.colegio ? peticion.colegio : app.ajustes._ncolegio)
{
    setObjectName("Calculo_CIP_Codigos");
    setAyuda("Cálculo de la Cuota de Intervención Profesional");
    setWindowTitle(peticion.ambito == "T" ? "Cálculo de costes/derechos de visado y/o registro"
                   : peticion.cuota       ? "Cálculo de la Cuota I.P. (por códigos)"
                                          : "Cálculo de la Cuota de Interverción Profesional por Códigos");
    // The college named on the screen is the member's, whose own tariffs are taken; the commission's
    // demarcation decides which rows are read and the college rules.
    const QString nombreColegio =
        tarifas::nombreDeColegio(app.db, app.ajustes._ncolegio, app.ajustes._nombrecol);

    crearArbol(44);
    nombreTarifa_ = rotuloDeTarifa();
    intervencion_ = listaDeCodigos("1", "TipoIntervencion", peticion.tipoIntervencion);
    obra_ = listaDeCodigos("2", "TipoObra", peticion.tipoObra);
    destino_ = listaDeCodigos("3", "Destino", peticion.destino);
    oficial_ = new QComboBox;
    oficial_->setObjectName("ObraOficial");
    oficial_->addItems({"No es obra oficial", "Pago 10 %", "Pago 100 %", "Pago Certificación",
                        "Funcionario. Prima Cero", "100 % (Sin Descuento)"});
    // A case out of range takes the nearest entry: 7 selects the sixth, index 5, and -1 the first.
    // calcular passes this index on as datos.oficial, so the order of the texts above carries
    // meaning.
    oficial_->setCurrentIndex(std::clamp(peticion.caso, 0, 5));
    listaE1_ = new QComboBox;
    listaE1_->setObjectName("ListaE1");
    listaE2_ = new QComboBox;
    listaE2_->setObjectName("ListaE2");
    const auto numero = [&](const char* nombre, bool soloLectura = false) {
        return cajaNumero(nombre, soloLectura ? mascaraImporteCorto : mascaraImporte, soloLectura);
    };
    presupuesto_ = numero("Presupuesto");
    presupuesto_->mostrar(peticion.presupuesto);
    dato_ = numero("Dato");
    // The datum prefers the volume and the bracket the surface, each falling back on the other.
    // With volume 300 and surface 120 they show 300 and 120; with volume 0 both show 120.
    dato_->mostrar(peticion.volumen > 0 ? peticion.volumen : peticion.superficie);
    tramo_ = numero("ValorTramo");
    tramo_->mostrar(peticion.superficie > 0 ? peticion.superficie : peticion.volumen);
    participacion_ = cajaNumero("Participacion", mascaraParticipacion);
    participacion_->mostrar(peticion.participacion);
    cobroColegio_ = new QCheckBox("Cobro a través del Colegio de " + nombreColegio);
    cobroColegio_->setObjectName("PerteneceAlColegio");
    cobroColegio_->setChecked(true);
    cuota_ = numero("Cuota", true);
    minimo_ = numero("Minimo", true);
    teoricos_ = numero("Teoricos", true);
    monedaCombo_ = listaDeMonedas();
    // No currency in the request means Euro. One that is not found leaves moneda_ as it was.
    if (const tarifas::Moneda* m =
            tarifas::buscarMoneda(monedas_, peticion.moneda.isEmpty() ? "Euro" : peticion.moneda))
        moneda_ = m->abreviado.trimmed();
    monedaCombo_->setCurrentText(moneda_);
    enMoneda({presupuesto_, cuota_, minimo_, teoricos_});
    // activated is emitted for the user's picks only, so setting the text from code restates no
    // amounts.
    connect(monedaCombo_, &QComboBox::activated, this, [this] { elegirMoneda(monedaCombo_->currentText()); });

    auto* calcular = botonCalcular("Calcular Cuota I.P.",
                                   "Efectua el cálculo automático de la Cuota de Intervención Profesional",
                                   Calculo::TrasClic);
    connect(calcular, &QPushButton::clicked, this, [this] { this->calcular(); });
    // A pick in a list of the tariff leaves the computing to the button.
    for (QComboBox* lista : {listaE1_, listaE2_})
        connect(lista, &QComboBox::activated, calcular, qOverload<>(&QWidget::setFocus));
    // Leaving the share, or changing who collects, works the quota out again while the button shows.
    connect(participacion_, &QLineEdit::editingFinished, this, [this] {
        if (conCalculo())
            this->calcular();
    });
    connect(cobroColegio_, &QCheckBox::clicked, this, [this] {
        // The index is -1 while no intervention is chosen, and ticking the box then works nothing
        // out.
        if (conCalculo() && intervencion_->currentIndex() >= 0)
            this->calcular();
    });

    auto* derecha = new QWidget;
    cajas_ = new QFormLayout(derecha);
    filaDeEncargo(peticion.encargo);
    cajas_->addRow("Tarifa:", nombreTarifa_);
    cajas_->addRow("Tipo Interv. P.", intervencion_);
    cajas_->addRow("Tipo de Obra", obra_);
    cajas_->addRow("Destino", destino_);
    cajas_->addRow("Obra Oficial", oficial_);
    cajas_->addRow("P. E. M.", presupuesto_);
    cajas_->addRow("Dato", dato_);
    cajas_->addRow("Tramo", tramo_);
    cajas_->addRow("E1", listaE1_);
    cajas_->addRow("E2", listaE2_);
    cajas_->addRow("% Part.", participacion_);
    cajas_->addRow(cobroColegio_);
    cajas_->addRow("Cuota mínima", minimo_);
    cajas_->addRow(peticion.cuota ? "Cuota I.P." : "CUOTA", cuota_);
    cajas_->addRow("Honorarios teóricos", teoricos_);
    cajas_->addRow(calcular);
    filaDeMoneda(cajas_, monedaCombo_);
    cajas_->setRowVisible(teoricos_, !app.ajustes._porc_hon.isZero());
    // Demarcation 6 only hides these two rows; calcular still reads the codes their lists hold.
    cajas_->setRowVisible(obra_, demarcacion_ != 6);
    cajas_->setRowVisible(destino_, demarcacion_ != 6);

    // The processing costs have their college's document in place of a description.
    QPushButton* descripcion = botonDescripcion("3");
    mostrarSi(descripcion, peticion.ambito != "T");
    QPushButton* informacion = botonInformacion("Cmdinfo1", "Ver información sobre costes colegiales");
    mostrarSi(informacion, peticion.ambito == "T");
    connect(informacion, &QPushButton::clicked, this,
            [this] { verDocumentoDeCostes(this->app, this->app.ajustes._ncolegio); });
    auto* botones = new QHBoxLayout;
    botones->addWidget(descripcion);
    botones->addWidget(informacion);
    conElCalculo({cuota_, minimo_});
    montar(derecha, botones, [this] { aceptar(); });

    // tarifas_ is filled row by row from maestros_, so an index found in one serves for the other.
    // Sorting or filtering only one of them would pair a node with the wrong tariff.
    maestros_ = app.db.select(t_hono_t, Filter().orderBy(t_hono_t.tarifa));
    for (const Record& fila : maestros_)
        tarifas_.push_back({fila[t_hono_t.tarifa], fila[t_hono_t.version], fila[t_hono_t.colegio],
                            fila[t_hono_t.denominacion]});
    std::vector<std::pair<QString, tarifas::CoeficienteTipo>> filasK;
    for (const Record& fila : app.db.select(t_honot1, where(t_honot1.colegio, demarcacion_)))
        filasK.push_back({fila[t_honot1.tabla], {fila[t_honot1.tipo_i], fila[t_honot1.tipo_o]}});
    // Each row pairs a tariff's table with its intervention and work codes, which lets the
    // request's two codes lead to the tariff that arbolCodigos takes as the default.
    const QString porDefecto =
        tarifaDeLosCodigos(filasK, peticion.tipoIntervencion, peticion.tipoObra, demarcacion_);
    nodos_ = arbolCodigos(tarifas_, peticion.ambito, demarcacion_, nombreColegio, porDefecto);
    const std::map<QString, QTreeWidgetItem*> items = llenarArbol();
    // at throws when the key is missing, so nodos_.seleccion must be one of the nodes that
    // llenarArbol created.
    arbol_->setCurrentItem(items.at(nodos_.seleccion));
    elegirAlAbrir();
    // This comes after the choice of node because it needs actual_; a request without an
    // intervention code opens with nothing worked out.
    if (actual_ && !isBlank(peticion.tipoIntervencion))
        this->calcular();
}

// A node that stands for no tariff leaves actual_ empty, and mostrarTarifa then works from a
// default TarifaCodigos.
void CalculadoraCodigos::elegirNodo(const QString& clave)
{
    actual_ = tarifaDelNodo(nodos_, clave, tarifas_, peticion_.ambito);
    mostrarTarifa();
}

void CalculadoraCodigos::mostrarTarifa()
{
    const tarifas::TarifaCodigos t =
        actual_ ? tarifas::tarifaCodigos(maestros_[*actual_]) : tarifas::TarifaCodigos{};
    // The amounts belonged to the tariff just left. They are cleared here, and their boxes below,
    // so that aceptar cannot hand over the old quota under the new tariff's name.
    importes_ = {};
    nombreTarifa_->setText(t.denominacion.trimmed());
    const auto fila = [&](QWidget* caja, bool visible, const QString& etiqueta) {
        cajas_->setRowVisible(caja, visible);
        if (auto* rotulo = qobject_cast<QLabel*>(cajas_->labelForField(caja)))
            rotulo->setText(etiqueta);
    };
    const Record* maestro = actual_ ? &maestros_[*actual_] : nullptr;
    const auto rotulo = [&](const FieldBase& campo) {
        return maestro ? maestro->value(campo).toText().trimmed() : QString();
    };
    fila(presupuesto_, t.d_pem, "P. E. M.");
    fila(dato_, t.c_dato, rotulo(t_hono_t.label_dato));
    // The bracket is typed only for a tariff with tabla_cc and without tabla_euro; its title, like
    // that of the datum, comes from the tariff's own row.
    fila(tramo_, t.tabla_cc && !t.tabla_euro, rotulo(t_hono_t.label_tabc));
    fila(listaE1_, t.e_tabla_1, rotulo(t_hono_t.label_t_e1));
    fila(listaE2_, t.e_tabla_2, rotulo(t_hono_t.label_t_e2));
    cajas_->setRowVisible(oficial_, t.obra_oficial);
    // The list and its values are emptied and filled together, so the entry at position n has its
    // coefficient at valores[n]. Both stay empty when there is no tariff.
    const auto llenar = [&](QComboBox* lista, std::vector<Decimal>& valores, int subtabla) {
        lista->clear();
        valores.clear();
        if (!actual_)
            return;
        for (const Record& r : app.db.select(t_honot2, where(t_honot2.tarifa, t.tarifa)
                                                           .also(t_honot2.version, t.version)
                                                           .also(t_honot2.colegio, t.colegio)
                                                           .also(t_honot2.subtabla, subtabla))) {
            lista->addItem(r[t_honot2.tipo]);
            valores.push_back(r[t_honot2.k_tipo]);
        }
    };
    llenar(listaE1_, valoresE1_, 1);
    llenar(listaE2_, valoresE2_, 2);
    cuota_->mostrar(0);
    minimo_->mostrar(0);
    teoricos_->mostrar(0);
}

// Returns false when calcularPorCodigos gives no answer, and the amounts shown before then stay as
// they were. Without a tariff it still asks, with a default tariff and no table rows.
bool CalculadoraCodigos::calcular()
{
    DatosCodigos datos;
    if (actual_) {
        datos.tarifa = tarifas::tarifaCodigos(maestros_[*actual_]);
        datos.tablaK = tarifas::tablaK(app.db, datos.tarifa);
        datos.tablaC = tarifas::tablaC(app.db, datos.tarifa);
    }
    datos.valorE1 = valorElegido(*listaE1_, valoresE1_);
    datos.valorE2 = valorElegido(*listaE2_, valoresE2_);
    datos.tipoIntervencion = codigoDe(*intervencion_);
    datos.tipoObra = codigoDe(*obra_);
    datos.destino = codigoDe(*destino_);
    datos.presupuesto = presupuesto_->numero();
    datos.dato = dato_->numero();
    datos.valorTramo = tramo_->numero();
    // A list with nothing chosen answers -1, which counts as 0, not an official work.
    datos.oficial = std::max(oficial_->currentIndex(), 0);
    datos.participacion = participacion_->numero();
    datos.cobroColegio = cobroColegio_->isChecked();
    datos.demarcacion = demarcacion_;
    datos.moneda = moneda_;
    const auto hecho = calcularPorCodigos(datos, app.ajustes, app.dialogos);
    // The focus goes to the tree whether or not there is a result.
    arbol_->setFocus();
    if (!hecho)
        return false;
    importes_ = *hecho;
    // The masks are set before the amounts are shown, since the decimals depend on the currency.
    ponerMascaras();
    cuota_->mostrar(importes_.cuota);
    minimo_->mostrar(importes_.minimo);
    teoricos_->mostrar(importes_.honorariosTeoricos);
    return true;
}

void CalculadoraCodigos::ponerMascaras()
{
    mostrarEnMoneda();
    const tarifas::Moneda* moneda = tarifas::buscarMoneda(monedas_, moneda_);
    const bool datoImporte =
        actual_ && tarifas::tarifaCodigos(maestros_[*actual_]).valor_euro == tarifas::AmbosImportes;
    // A datum that is an amount both ways takes the mask "999,999,999" and the currency's decimals.
    dato_->setEnteros(datoImporte ? 9 : 11);
    // Two decimals serve for a datum that is not an amount both ways, and also when the currency
    // is not found.
    dato_->setDecimales(datoImporte && moneda ? moneda->decimales : 2);
}

void CalculadoraCodigos::elegirMoneda(const QString& nueva)
{
    // Picking the currency already in force changes no figure and only returns the focus to the
    // tree.
    if (!tarifas::mismaMoneda(nueva, moneda_)) {
        // Every amount shown, typed or worked out, is restated in the new currency; nothing is worked out
        // again.
        const auto cambiar = [&](Decimal valor) { return tarifas::convertirCuatroDecimales(valor, nueva); };
        const std::optional<tarifas::TarifaCodigos> t =
            actual_ ? std::optional(tarifas::tarifaCodigos(maestros_[*actual_])) : std::nullopt;
        // The datum is restated only when the tariff treats it as an amount; a surface or a volume
        // has to keep its number.
        const bool datoImporte =
            t && (t->valor_euro == tarifas::DatoImporte || t->valor_euro == tarifas::AmbosImportes);
        // The bracket counts as an amount only for a tariff with both tabla_cc and tabla_euro, and
        // only while the datum is zero. The datum is read here before any box changes.
        const bool tramoImporte = t && t->tabla_cc && t->tabla_euro && dato_->numero().isZero();
        // Every new figure is taken while the boxes still have the old currency's masks, and is
        // shown only after ponerMascaras has changed them.
        const Decimal presupuesto = cambiar(presupuesto_->numero());
        const Decimal dato = datoImporte ? cambiar(dato_->numero()) : dato_->numero();
        const Decimal tramo = tramoImporte ? cambiar(tramo_->numero()) : tramo_->numero();
        // The results are converted from importes_ and not from their boxes, so the display's
        // decimals do not enter into it.
        importes_.cuota = cambiar(importes_.cuota);
        importes_.minimo = cambiar(importes_.minimo);
        importes_.honorariosTeoricos = cambiar(importes_.honorariosTeoricos);
        // ponerMascaras looks the decimals up by moneda_, so the new currency has to be in place
        // first.
        moneda_ = nueva;
        ponerMascaras();
        presupuesto_->mostrar(presupuesto);
        dato_->mostrar(dato);
        tramo_->mostrar(tramo);
        cuota_->mostrar(importes_.cuota);
        minimo_->mostrar(importes_.minimo);
        teoricos_->mostrar(importes_.honorariosTeoricos);
    }
    arbol_->setFocus();
}

void CalculadoraCodigos::aceptar()
{
    // The question is put only when the request names a commission and the theoretical fees are
    // zero. Unless the user confirms, the form stays open and no result is set.
    if (!peticion_.encargo.isEmpty() && importes_.honorariosTeoricos.isZero() &&
        !app.dialogos.preguntar(
            "El importe correspondiente no ha sido calculado.\n¿Desea abandonar el cálculo?", windowTitle(),
            Icono::Pregunta, Respuesta::No))
        return;
    // The quota leaves with two decimals, whatever the currency's own: 123.456 goes out as 123.46,
    // while importes_ keeps the full figure.
    ResultadoCalculadora resultado{.importe = importes_.cuota.rounded(2), .moneda = moneda_};
    // With no tariff chosen the result carries the amount and the currency, and its version,
    // tariff and name keep their defaults.
    if (actual_) {
        const Record& fila = maestros_[*actual_];
        resultado.version = fila[t_hono_t.version];
        resultado.tarifa = fila[t_hono_t.tarifa].trimmed();
        resultado.denominacion = fila[t_hono_t.denominacion].trimmed();
    }
    setResultado(std::optional(resultado));
    terminar();
}

} // namespace tavorix
