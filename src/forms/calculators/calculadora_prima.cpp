/*
 * Builds and drives the dialog that works out an insurance premium, or a quota in quota mode, from
 * a tariff picked in a tree and the figures in the boxes. Choosing a node sets actual_, the
 * position of the tariff in both tarifas_ and maestros_, and wipes the previous amounts. A
 * calculation gathers the boxes into one DatosPrima and keeps the answer in importes_, which
 * accepting the dialog hands back. The amounts stand in the currency moneda_, so a change of
 * currency has to convert them before the boxes are written again.
 */
#include "forms/calculators/calculadora_prima.h"

#include "clases/controles/cajas.h"
#include "platform/values/text.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/tarifas.h"
#include "prgs/honorarios/mutualistas.h"
#include "prgs/tarifas/lecturas.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace tavorix {

using namespace honorarios;

// The boxes and the form rows are made before the tree and the member are chosen, because
// elegirNodo and elegirMiembro write straight into them.
CalculadoraPrima::CalculadoraPrima(Contexto& app, const pantallas::PeticionCalculadora& peticion)
    : CalculadoraTarifas(app, peticion)
{
    const bool cuota = peticion_.cuota;
    setObjectName("CALCULOPRIMA");
    setAyuda("Cálculo de la Prima regularizable");
    setWindowTitle(cuota ? "Cálculo de la Cuota I.P." : "Cálculo de la Prima complementaria (MUSAAT)");

    std::vector<Participacion> participaciones;
    for (const auto& [codigo, porcentaje] : peticion_.miembros)
        participaciones.push_back({codigo, porcentaje});
    mutualistas_ = mutualistas(app, participaciones, cuota);
    // Without anybody to insure the screen closes before it is shown; it is still built whole, as every
    // screen is, so that closing it finds every part in place.
    if (mutualistas_.empty())
        cerrarAlAbrir();
    // The row for all needs members in the request and more than one of them found. It shifts the
    // list by one: with three members there are four rows, and row 1 is mutualistas_[0].
    todos_ = !participaciones.empty() && mutualistas_.size() > 1;

    crearArbol(40);
    nombreTarifa_ = rotuloDeTarifa();
    intervencion_ = listaDeCodigos("1", "TipoIntervencion", peticion.tipoIntervencion);
    obra_ = listaDeCodigos("2", "TipoObra", peticion.tipoObra);
    destino_ = listaDeCodigos("3", "Destino", peticion.destino);
    miembro_ = new QComboBox;
    miembro_->setObjectName("Miembro");
    if (todos_)
        miembro_->addItem("TODOS", "*");
    for (const Mutualista& m : mutualistas_)
        miembro_->addItem(m.nombre, m.codigo);
    oficial_ = new QComboBox;
    oficial_->setObjectName("ObraOficial");
    oficial_->addItems({"No es obra oficial", "Pago 10 %", "Pago 100 %", "Pago Certificación",
                        "Funcionario. Prima Cero", "100 % (Sin Descuento)"});
    // A case outside the six rows is pinned to the nearest one: 7 selects row 5 and -1 selects row
    // 0.
    oficial_->setCurrentIndex(std::clamp(peticion.caso, 0, 5));
    anio_ = new QSpinBox;
    anio_->setObjectName("Ejercicio");
    anio_->setRange(2000, 2050);
    // The year proposed is the current one but no later than 2014: a date in 2012 gives 2012, one
    // in 2020 gives 2014. The user can still pick any year of the range.
    anio_->setValue(std::min(app.hoy().year(), 2014));
    plus_ = new QCheckBox("Póliza PLUS");
    plus_->setObjectName("PolizaPlus");
    colindante_ = new QCheckBox("Edificio colindante < 2.00 mts.");
    colindante_->setObjectName("Colindante");
    const auto numero = [&](const char* nombre, QStringView mascara, bool soloLectura = false) {
        return cajaNumero(nombre, mascara, soloLectura);
    };
    presupuesto_ = numero("Presupuesto", mascaraImporte);
    presupuesto_->mostrar(peticion.presupuesto);
    dato_ = numero("Dato", mascaraImporte);
    // A volume above zero wins over the surface, which is shown only when there is no volume.
    dato_->mostrar(peticion.volumen > 0 ? peticion.volumen : peticion.superficie);
    participacion_ = numero("Participacion", mascaraParticipacion);
    participacion_->mostrar(peticion.participacion);
    garantia_ = numero("Garantia", u"###,###,###.##", true);
    coeficiente_ = numero("CoefPersonal", u"9.99", true);
    zona_ = numero("Zona", u"9.99", true);
    zona_->mostrar(cuota ? Decimal(1) : app.ajustes._cz);
    prima_ = numero("Prima", mascaraImporteCorto, true);
    minimo_ = numero("Minimo", mascaraImporteCorto, true);
    monedaCombo_ = listaDeMonedas();
    // An empty currency counts as "Euro". When the name is not found, moneda_ keeps the value it
    // had.
    if (const tarifas::Moneda* m =
            tarifas::buscarMoneda(monedas_, peticion.moneda.isEmpty() ? "Euro" : peticion.moneda))
        moneda_ = m->abreviado.trimmed();
    monedaCombo_->setCurrentText(moneda_);
    // The datum is left out of this list because its decimals depend on the tariff as well as on
    // the currency; mascaraDelDato() sets them.
    enMoneda({presupuesto_, prima_, minimo_});
    connect(monedaCombo_, &QComboBox::activated, this, [this] { elegirMoneda(monedaCombo_->currentText()); });
    // A member chosen is worked out at once, also before a tariff is: the refusal then sends the user to the
    // tree.
    connect(miembro_, &QComboBox::activated, this, [this](int i) {
        elegirMiembro(i);
        calcular();
    });
    // clicked comes only from the user, not from setChecked(), so mostrarMutualista() can set this
    // box without starting a calculation.
    connect(plus_, &QCheckBox::clicked, this, [this] {
        if (conCalculo())
            calcular();
    });
    connect(colindante_, &QCheckBox::clicked, this, [this] {
        if (conCalculo())
            calcular();
    });
    colindante_->setChecked(peticion.colindante);
    connect(participacion_, &QLineEdit::editingFinished, this, [this] {
        if (conCalculo())
            this->calcular();
    });

    // From here to the end of the constructor the button hides the method of the same name, which
    // is why the calls below are written this->calcular().
    auto* calcular = botonCalcular("Calcular", "Efectua el cálculo automático", Calculo::TrasClic);
    connect(calcular, &QPushButton::clicked, this, [this] { this->calcular(); });

    auto* derecha = new QWidget;
    cajas_ = new QFormLayout(derecha);
    filaDeEncargo(peticion.encargo);
    cajas_->addRow(nombreTarifa_);
    cajas_->addRow("Tipo Interv. Prof.", intervencion_);
    cajas_->addRow("Tipo de Obra", obra_);
    cajas_->addRow("Destino", destino_);
    cajas_->addRow("Presupesto E. M.", presupuesto_);
    cajas_->addRow("Dato", dato_);
    cajas_->addRow(miembro_);
    cajas_->addRow("% Part.", participacion_);
    cajas_->addRow("Garantia", garantia_);
    cajas_->addRow("Coef. personal", coeficiente_);
    cajas_->addRow("C. Zona", zona_);
    cajas_->addRow("Obra Oficial", oficial_);
    cajas_->addRow("Ejercicio", anio_);
    cajas_->addRow(plus_);
    cajas_->addRow(colindante_);
    cajas_->addRow(cuota ? "Cuota mínima" : "Prima mínima", minimo_);
    cajas_->addRow(cuota ? "Cuota I.P." : "PRIMA", prima_);
    cajas_->addRow(calcular);
    filaDeMoneda(cajas_, monedaCombo_);
    // Rows can be hidden only once they have been added. Quota mode drops the member, coefficient
    // and zone rows, and keeps the guarantee only when the request asks for it; calcular() goes on
    // reading the member and guarantee boxes while they are hidden.
    cajas_->setRowVisible(miembro_, !cuota);
    cajas_->setRowVisible(coeficiente_, !cuota);
    cajas_->setRowVisible(zona_, !cuota);
    cajas_->setRowVisible(garantia_, !cuota || peticion.garantia);

    auto* botones = new QHBoxLayout;
    botones->addWidget(botonDescripcion("4"));
    conElCalculo({prima_, minimo_});
    montar(derecha, botones, [this] { aceptar(); });

    // tarifas_ is filled in the order of maestros_, so one index serves both. Sorting or filtering
    // just one of them would make actual_ point to another tariff's record.
    maestros_ = app.db.select(seguro_t, Filter().orderBy(seguro_t.tarifa));
    for (const Record& fila : maestros_)
        tarifas_.push_back({fila[seguro_t.tarifa], {}, 0, fila[seguro_t.denominacion]});
    QString porDefecto = "*";
    const int intervencion = static_cast<int>(leadingNumber(peticion.tipoIntervencion));
    const int obra = static_cast<int>(leadingNumber(peticion.tipoObra));
    // The tariff proposed is the first by tabla among the rows that match both the intervention
    // and the works code; without a match "*" goes to the tree.
    if (const auto fila = app.db.first(
            segurot1, where(segurot1.tipo_i, intervencion).also(segurot1.tipo_o, obra).orderBy(segurot1.tabla)))
        porDefecto = (*fila)[segurot1.tabla];
    nodos_ = arbolPrima(tarifas_, porDefecto);
    const std::map<QString, QTreeWidgetItem*> items = llenarArbol();
    // The selection must be a key of the map, since at() throws when it is not there.
    arbol_->setCurrentItem(items.at(nodos_.seleccion));
    elegirMiembro(0);
    // Standing on all of them, the window opens with the data of the first member of the list beside it.
    if (todos_)
        mostrarMutualista(mutualistas_.front(), false);
    // This comes after the member is set, so the calculation that may follow already has its
    // participation and guarantee. It runs only with a tariff, an intervention type and a
    // commission.
    elegirAlAbrir();
    if (actual_ && !isBlank(peticion.tipoIntervencion) && !peticion.encargo.isEmpty())
        this->calcular();
}

// Turns a row of the list into a member. With the row of all present, row 0 is everybody and row 2
// is mutualistas_[1]; without it, row 2 is mutualistas_[2]. A row with no member behind it shows a
// blank one that has only the current year set.
void CalculadoraPrima::elegirMiembro(int indice)
{
    miembro_->setCurrentIndex(indice);
    const bool todos = todos_ && indice == 0;
    const int real = todos_ ? indice - 1 : indice;
    const Mutualista elegido = todos || real < 0 || real >= static_cast<int>(mutualistas_.size())
                                   ? Mutualista{.anioGarantia = app.hoy().year()}
                                   : mutualistas_[real];
    participacion_->mostrar(todos ? Decimal(100) : elegido.participacion);
    mostrarMutualista(elegido, todos);
}

void CalculadoraPrima::mostrarMutualista(const Mutualista& mutualista, bool todos)
{
    // The guarantee is picked by the currency of the application's settings, not by moneda_, so
    // changing the currency of the dialog does not alter it.
    garantia_->mostrar(tarifas::esPeseta(app.ajustes._monedatxt) ? mutualista.garantia
                                                                 : mutualista.garantiaEuros);
    // calcular() reads the guarantee back from this box, so the zero also reaches the calculation.
    if (peticion_.cuota && !peticion_.garantia)
        garantia_->mostrar(0);
    coeficiente_->mostrar(mutualista.coeficiente);
    plus_->setChecked(!todos && mutualista.plus && !peticion_.cuota);
}

// A key that stands for no tariff leaves actual_ empty, and the name and rows then follow a
// default TarifaPrima. The datum's label is changed only when there is a record to take it from.
void CalculadoraPrima::elegirNodo(const QString& clave)
{
    actual_ = tarifaDelNodo(nodos_, clave, tarifas_, {});
    const tarifas::TarifaPrima t = actual_ ? tarifas::tarifaPrima(maestros_[*actual_]) : tarifas::TarifaPrima{};
    nombreTarifa_->setText(t.denominacion.trimmed());
    cajas_->setRowVisible(presupuesto_, t.d_pem);
    cajas_->setRowVisible(dato_, t.c_dato);
    if (auto* rotulo = qobject_cast<QLabel*>(cajas_->labelForField(dato_)); rotulo && actual_)
        rotulo->setText(maestros_[*actual_][seguro_t.label_dato].trimmed());
    // The amounts belong to the tariff just left; if they stayed, aceptar() would return them
    // under the name of the new one.
    importes_ = {};
    prima_->mostrar(0);
    minimo_->mostrar(0);
}

void CalculadoraPrima::mascaraDelDato()
{
    // After each calculation and each change of currency, a datum that is an amount both ways takes the mask
    // "999,999,999" and the decimals of the currency shown; any other, the budget's whole figures and two
    // decimals.
    const bool importe =
        actual_ && tarifas::tarifaPrima(maestros_[*actual_]).valor_euro == tarifas::AmbosImportes;
    const tarifas::Moneda* moneda = tarifas::buscarMoneda(monedas_, moneda_);
    // Without a tariff the datum is not taken as an amount and gets 11 whole figures and two
    // decimals; an amount in a currency that is not found gets two decimals as well.
    dato_->setEnteros(importe ? 9 : 11);
    dato_->setDecimales(importe && moneda ? moneda->decimales : 2);
}

// Reads the tariff's tables again on each call. When the calculation stops it returns false before
// touching importes_, so the amounts and boxes stay as they were.
bool CalculadoraPrima::calcular()
{
    DatosPrima datos;
    if (actual_) {
        datos.tarifa = tarifas::tarifaPrima(maestros_[*actual_]);
        datos.tablaC = tarifas::tablaCc(app.db, datos.tarifa.tarifa);
        datos.tablaK = tarifas::tablaKPrima(app.db, datos.tarifa.tarifa);
        datos.tablaE = tarifas::tablaE(app.db, datos.tarifa.tarifa);
    }
    for (const Record& tier : app.db.select(segurotg))
        datos.garantias.push_back({tier[segurotg.garantia], tier[segurotg.c_g], tier[segurotg.anualidad]});
    datos.miembros = mutualistas_;
    datos.todos = todos_ && miembro_->currentIndex() == 0;
    datos.elegido = todos_ ? miembro_->currentIndex() - 1 : miembro_->currentIndex();
    // Taken from the box and not from the member, so a percentage typed by the user counts.
    datos.participacion = participacion_->numero();
    datos.garantiaMostrada = garantia_->numero();
    datos.plus = plus_->isChecked();
    datos.conEncargo = !peticion_.encargo.isEmpty();
    datos.modoCuota = peticion_.cuota;
    datos.tipoIntervencion = codigoDe(*intervencion_);
    datos.tipoObra = codigoDe(*obra_);
    datos.destino = codigoDe(*destino_);
    datos.presupuesto = presupuesto_->numero();
    datos.dato = dato_->numero();
    datos.anio = anio_->value();
    // A list with nothing chosen has index -1, which is passed on as case 0.
    datos.oficial = std::max(oficial_->currentIndex(), 0);
    datos.colindante = colindante_->isChecked();
    datos.zona = peticion_.cuota ? Decimal(1) : app.ajustes._cz;
    datos.moneda = moneda_;
    if (const tarifas::Moneda* m = tarifas::buscarMoneda(monedas_, moneda_))
        datos.decimales = m->decimales;
    const auto hecho = calcularPrima(datos, app.ajustes, app.dialogos);
    if (!hecho) {
        // Without a tariff, or with one whose formula gives no number, the user goes back to where a tariff is
        // chosen.
        if (hecho.parada == ParadaPrima::Tarifa)
            arbol()->setFocus();
        return false;
    }
    importes_ = *hecho;
    mascaraDelDato();
    prima_->mostrar(importes_.prima);
    minimo_->mostrar(importes_.minimo);
    return true;
}

// An unknown currency changes nothing. Choosing the currency already shown converts nothing, but
// still works the premium out again if there was a calculation.
void CalculadoraPrima::elegirMoneda(const QString& abreviatura)
{
    const tarifas::Moneda* anterior = tarifas::buscarMoneda(monedas_, moneda_);
    const tarifas::Moneda* nueva = tarifas::buscarMoneda(monedas_, abreviatura);
    if (!nueva)
        return;
    if (anterior && !tarifas::mismaMoneda(anterior->abreviado, nueva->abreviado)) {
        const Decimal razon = tarifas::razonDeCambio(anterior->cambio, nueva->cambio);
        const auto cambiar = [&](Decimal valor) { return (valor * razon).rounded(nueva->decimales); };
        const int valorEuro = actual_ ? tarifas::tarifaPrima(maestros_[*actual_]).valor_euro : 0;
        // The datum is converted only where the tariff reads it as money; a surface or a volume
        // must keep its figure whatever the currency.
        const bool datoImporte = valorEuro == tarifas::DatoImporte || valorEuro == tarifas::AmbosImportes;
        // The boxes are read before mostrarEnMoneda() and mascaraDelDato() change their decimals,
        // and written after, so that the new format cannot cut the figures being converted.
        const Decimal presupuesto = cambiar(presupuesto_->numero());
        const Decimal dato = datoImporte ? cambiar(dato_->numero()) : dato_->numero();
        importes_.prima = cambiar(importes_.prima);
        importes_.minimo = cambiar(importes_.minimo);
        moneda_ = nueva->abreviado.trimmed();
        mostrarEnMoneda();
        mascaraDelDato();
        presupuesto_->mostrar(presupuesto);
        dato_->mostrar(dato);
        prima_->mostrar(importes_.prima);
        minimo_->mostrar(importes_.minimo);
    }
    if (conCalculo() && intervencion_->currentIndex() >= 0)
        calcular();
}

// The question appears only for a commission whose premium is zero, and a refusal keeps the dialog
// open. Without a commission a zero is returned unasked.
void CalculadoraPrima::aceptar()
{
    if (!peticion_.encargo.isEmpty() && importes_.prima.isZero() &&
        !app.dialogos.preguntar("La prima complementaria no ha sido calculada.\n¿Desea abandonar el cálculo?",
                                windowTitle(), Icono::Pregunta, Respuesta::No))
        return;
    // The amount is rounded to two decimals whatever the currency, and the abbreviation travels
    // with it. Without a tariff its code and name stay empty.
    ResultadoCalculadora resultado{.importe = importes_.prima.rounded(2), .moneda = moneda_, .version = "*"};
    if (actual_) {
        resultado.tarifa = maestros_[*actual_][seguro_t.tarifa].trimmed();
        resultado.denominacion = maestros_[*actual_][seguro_t.denominacion].trimmed();
    }
    setResultado(std::optional(resultado));
    terminar();
}

} // namespace tavorix
