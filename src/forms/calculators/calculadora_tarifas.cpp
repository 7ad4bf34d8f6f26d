#include "forms/calculators/calculadora_tarifas.h"

#include "clases/controles/botones.h"
#include "clases/controles/cajas.h"
#include "clases/controles/imagen.h"
#include "clases/controles/importes.h"
#include "clases/pantallas/tarifas.h"
#include "clases/registro.h"
#include "prgs/database/tablas/tarifas.h"
#include "prgs/tarifas/lecturas.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace tavorix {

namespace {

void anchoDeTextos(QTreeWidget& arbol)
{
    QHeaderView& cabecera = *arbol.header();
    cabecera.setStretchLastSection(false);
    cabecera.setMinimumSectionSize(0);
    arbol.resizeColumnToContents(0);
    cabecera.setMinimumSectionSize(cabecera.sectionSize(0));
    cabecera.setStretchLastSection(true);
}

} // namespace

CalculadoraTarifas::CalculadoraTarifas(Contexto& app, const pantallas::PeticionCalculadora& peticion)
    : Formulario(app), peticion_(peticion)
{
    setResultado(std::optional<honorarios::ResultadoCalculadora>());
    monedas_ = tarifas::monedasFijas(app.db);
}

CalculadoraTarifas::~CalculadoraTarifas()
{
    // Leaving the share box while the window is taken down computes nothing.
    if (participacion_)
        participacion_->disconnect(this);
}

bool CalculadoraTarifas::puedeCerrar()
{
    setResultado(std::optional<honorarios::ResultadoCalculadora>());
    return true;
}

void CalculadoraTarifas::crearArbol(int caracteres)
{
    arbol_ = new QTreeWidget;
    arbol_->setObjectName("Arbol");
    arbol_->setHeaderHidden(true);
    // A tariff's name is longer than any sensible tree: the column fills the tree but is never narrower than
    // its longest shown text, and the tree scrolls sideways, so that no name is cut short.
    arbol_->setTextElideMode(Qt::ElideNone);
    const auto ajustar = [this] { QTimer::singleShot(0, arbol_, [this] { anchoDeTextos(*arbol_); }); };
    connect(arbol_, &QTreeWidget::itemExpanded, this, ajustar);
    connect(arbol_, &QTreeWidget::itemCollapsed, this, ajustar);
    // The tariffs sit two levels down, so the tree is wider than their text by two indentations.
    arbol_->setMinimumWidth(anchoPara(*arbol_, caracteres) + 2 * arbol_->indentation());
    const auto elegir = [this](QTreeWidgetItem* item) {
        elegirNodo(item->data(0, Qt::UserRole).toString());
        mostrarCalculo(true);
        hacerSitio();
    };
    connect(arbol_, &QTreeWidget::itemClicked, this, elegir);
    // From the keyboard the arrows reach a node and Enter takes it, as a click does; Enter then goes on to
    // the tariff's first box.
    connect(arbol_, &QTreeWidget::itemActivated, this, elegir);
}

std::map<QString, QTreeWidgetItem*> CalculadoraTarifas::llenarArbol()
{
    std::map<QString, QTreeWidgetItem*> items;
    for (const honorarios::Nodo& nodo : nodos_.nodos) {
        auto* item =
            nodo.padre.isEmpty() ? new QTreeWidgetItem(arbol_) : new QTreeWidgetItem(items.at(nodo.padre));
        item->setText(0, nodo.texto);
        item->setData(0, Qt::UserRole, nodo.clave);
        items[nodo.clave] = item;
    }
    arbol_->expandItem(items.at("1_"));
    anchoDeTextos(*arbol_);
    return items;
}

QLabel* CalculadoraTarifas::rotuloDeTarifa()
{
    auto* rotulo = new QLabel;
    rotulo->setObjectName("Tarifa");
    rotulo->setWordWrap(true);
    return rotulo;
}

void CalculadoraTarifas::filaDeEncargo(const QString& encargo)
{
    if (encargo.isEmpty())
        return;
    auto* codigo = new QLabel(encargo);
    codigo->setObjectName("Encargo");
    cajas_->addRow("Encargo", codigo);
}

QPushButton* CalculadoraTarifas::botonCalcular(const QString& consejo, const QString& estado, Calculo cuando)
{
    botonCalcular_ = new QPushButton(QIcon::fromTheme("accessories-calculator"), "Ca&lcular");
    botonCalcular_->setObjectName("Calcular");
    botonCalcular_->setToolTip(consejo);
    botonCalcular_->setStatusTip(estado);
    calculo_ = cuando;
    calculoMostrado_ = cuando == Calculo::Siempre;
    return botonCalcular_;
}

void CalculadoraTarifas::elegirAlAbrir()
{
    if (botonCalcular_ && calculo_ != Calculo::Siempre) {
        cajas_->setRowVisible(botonCalcular_, false);
        for (QWidget* caja : conCalculo_)
            cajas_->setRowVisible(caja, false);
    }
    elegirNodo(nodos_.seleccion);
    mostrarCalculo(false);
    hacerSitio();
}

void CalculadoraTarifas::hacerSitio()
{
    // A window does not grow by itself for a label that wraps onto more lines, and rows shown later are
    // squeezed into the height it had: it is made as tall as its rows need at its width.
    layout()->activate();
    const int alto = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                   : layout()->totalMinimumSize().height();
    if (alto <= height())
        return;
    QWidget* marco = isWindow() ? static_cast<QWidget*>(this) : qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!marco)
        return;
    marco->resize(marco->width(), marco->height() + alto - height());
    // Grown downwards, a window keeps within its screen: it moves up by what it would stand out.
    if (const QScreen* pantalla = marco->isWindow() ? marco->screen() : nullptr) {
        const int sobra = marco->frameGeometry().bottom() - pantalla->availableGeometry().bottom();
        if (sobra > 0)
            marco->move(marco->x(), std::max(pantalla->availableGeometry().top(), marco->y() - sobra));
    }
}

void CalculadoraTarifas::mostrarCalculo(bool clic)
{
    if (botonCalcular_ && (actual_ || (clic && calculo_ == Calculo::TrasClic))) {
        calculoMostrado_ = true;
        cajas_->setRowVisible(botonCalcular_, true);
        for (QWidget* caja : conCalculo_)
            cajas_->setRowVisible(caja, true);
    }
}

QPushButton* CalculadoraTarifas::botonDescripcion(const QString& tipo)
{
    QPushButton* boton = tavorix::botonDescripcion();
    connect(boton, &QPushButton::clicked, this, [this, tipo] {
        // The premium tariffs have neither version nor college: their descriptions stand under a blank and 0.
        const Record* fila = actual_ ? &maestros_[*actual_] : nullptr;
        const auto campo = [&](const char16_t* nombre) {
            return fila && fila->columns().find(nombre) >= 0 ? fila->value(nombre) : Value();
        };
        const bool conVersion = tipo != "4";
        app.registro.abrir(app, pantallas::ayudaTarifas,
                           {.tipo = tipo,
                            .version = conVersion ? campo(u"version").toText() : QString(" "),
                            .colegio = conVersion ? campo(u"colegio").toNumber().toInt() : 0,
                            .tarifa = fila ? campo(u"tarifa").toText() : QString(" "),
                            .descripcion = campo(u"denominacion").toText()});
    });
    return boton;
}

CajaNumero* CalculadoraTarifas::cajaNumero(const QString& nombre, QStringView mascara, bool soloLectura)
{
    auto* caja = new CajaNumero(mascara, app.ajustes.numeros());
    caja->setObjectName(nombre);
    caja->setSoloLectura(soloLectura);
    return caja;
}

QComboBox* CalculadoraTarifas::listaDeMonedas() const
{
    auto* lista = new QComboBox;
    lista->setObjectName("ComboMoneda");
    for (const tarifas::Moneda& moneda : monedas_)
        lista->addItem(moneda.abreviado.trimmed());
    return lista;
}

void CalculadoraTarifas::filaDeMoneda(QFormLayout* filas, QComboBox* lista)
{
    // A currency the user picks leaves him in the tree of tariffs, in every calculator, once its own change
    // (and, in the premium's, the calculation it runs again) is done.
    connect(lista, &QComboBox::activated, arbol_, [this] { arbol_->setFocus(); });
    dibujoMoneda_ = dibujoDeMoneda(app, moneda_);
    auto* conDibujo = new QHBoxLayout;
    conDibujo->addWidget(lista);
    conDibujo->addWidget(dibujoMoneda_);
    auto* rotulo = new QLabel("Moneda");
    rotulo->setBuddy(lista);
    filas->addRow(rotulo, conDibujo);
}

void CalculadoraTarifas::enMoneda(std::vector<CajaNumero*> cajas)
{
    std::vector<Divisa> divisas;
    divisas.reserve(monedas_.size());
    for (const tarifas::Moneda& m : monedas_)
        divisas.push_back({.abreviado = m.abreviado, .cambio = m.cambio, .decimales = m.decimales});
    importesEnMoneda_ = std::make_unique<ImportesEnMoneda>(std::move(divisas), std::move(cajas));
    mostrarEnMoneda();
}

void CalculadoraTarifas::mostrarEnMoneda()
{
    if (importesEnMoneda_)
        importesEnMoneda_->mostrarEn(moneda_);
    if (dibujoMoneda_) {
        const QPixmap imagen = imagenDeMoneda(app, moneda_);
        const int alto = dibujoMoneda_->fontMetrics().height() + 6;
        dibujoMoneda_->setPixmap(imagen.isNull() ? QPixmap()
                                                 : imagen.scaledToHeight(alto, Qt::SmoothTransformation));
    }
}

Decimal CalculadoraTarifas::valorElegido(const QComboBox& lista, const std::vector<Decimal>& valores)
{
    const int i = lista.currentIndex();
    return i >= 0 && i < static_cast<int>(valores.size()) ? valores[i] : Decimal(0);
}

QComboBox* CalculadoraTarifas::listaDeCodigos(const QString& grupo, const QString& nombre,
                                              const QString& elegido)
{
    auto* lista = new QComboBox;
    lista->setObjectName(nombre);
    for (const Record& fila : app.db.select(interven, where(interven.grupo, grupo).orderBy(interven.codi)))
        lista->addItem(fila[interven.codi] + "  " + fila[interven.descrip], fila[interven.codi]);
    lista->setCurrentIndex(lista->findData(elegido.trimmed()));
    return lista;
}

QString CalculadoraTarifas::codigoDe(const QComboBox& lista)
{
    return lista.currentIndex() < 0 ? QString() : lista.currentData().toString();
}

void CalculadoraTarifas::montar(QWidget* derecha, QHBoxLayout* botones, std::function<void()> aceptar)
{
    QPushButton* aceptarBoton = botonAceptar();
    QPushButton* cancelar = botonCancelar();
    connect(aceptarBoton, &QPushButton::clicked, this, std::move(aceptar));
    connect(cancelar, &QPushButton::clicked, this, [this] { terminar(); });
    botones->addStretch();
    botones->addWidget(aceptarBoton);
    botones->addWidget(cancelar);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(arbol_, 1);
    cuerpo->addWidget(derecha, 1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cuerpo);
    todo->addLayout(botones);
}

} // namespace tavorix
