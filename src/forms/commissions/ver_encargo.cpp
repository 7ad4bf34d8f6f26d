#include "forms/commissions/ver_encargo.h"

#include "clases/controles/botones.h"
#include "clases/controles/cajas.h"
#include "clases/controles/imagen.h"
#include "clases/dialogos_pequenos.h"
#include "clases/paginas_encargo.h"
#include "prgs/database/tablas/referencia.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavorix {

VerEncargo::VerEncargo(Contexto& app, const pantallas::PeticionVerEncargo& peticion)
    : Formulario(app),
      referencia_(peticion.codigo.value_or(app.encargo.codigo)),
      paginas_(new PaginasEncargo(app, {}, this)),
      promotores_({{"Nombre", "p_nombre", 45}, PaginasEncargo::participacion(app.ajustes.numeros())}),
      ancla_(new Anclaje),
      imagenMoneda_(new QLabel)
{
    setObjectName("FormVerEncargo");
    setAyuda("Ver Encargo Actual");
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint) & ~Qt::WindowMaximizeButtonHint);
    // On the current commission it stands aside, at the corner of the main window; on a given one it waits,
    // centred.
    if (!peticion.codigo)
        setEnEsquina();
    paginas_->setTabText(5, "Datos Económicos");

    // The clients are the ones who ordered the work; the promoters own it.
    auto* clientes = static_cast<QVBoxLayout*>(paginas_->pagina(1)->layout());
    auto* cabecera = new QLabel("AUTOR ENCARGO");
    clientes->insertWidget(0, cabecera);
    clientes->addWidget(new QLabel("PROMOTOR PROPIEDAD"));
    QTableView* promotores = paginas_->rejillaDe(promotores_);
    promotores->setObjectName("promotores");
    clientes->addWidget(promotores, 1);
    // The frame puts the focus on the clients' grid first; here it goes on to the promoters'.
    connect(paginas_, &QTabWidget::currentChanged, promotores, [promotores](int pagina) {
        if (pagina == 0)
            promotores->setFocus();
    });

    auto* economicos = static_cast<QFormLayout*>(paginas_->pagina(6)->layout());
    const NumberFormat numeros = app.ajustes.numeros();
    for (const auto& [titulo, campo, mascara] :
         std::initializer_list<std::tuple<const char*, const char*, const char*>>{
             {"Presupesto E.M./ Importe", "pem", "999,999,999,999.99"},
             {"Honorarios", "honorarios", "999,999,999.99"},
             {"% Honorarios", "porc_p_pag", "999.99"},
             {"1ª Cantidad", "primer_pag", "999,999,999.99"},
             {"Desplazamiento. Importe visita", "desplazam", "99,999,999.99"},
             {"Nº Visitas", "visitas", "999"}}) {
        auto* caja = new CajaNumero(QString(mascara), numeros);
        caja->setObjectName(campo);
        economicos->addRow(titulo, caja);
        paginas_->ligar(campo, caja, true);
    }
    auto* moneda = new CajaTexto(5);
    moneda->setObjectName("moneda");
    imagenMoneda_->setObjectName("ImagenMoneda");
    auto* filaMoneda = new QHBoxLayout;
    filaMoneda->addWidget(moneda);
    filaMoneda->addWidget(imagenMoneda_);
    filaMoneda->addStretch(1);
    auto* etiquetaMoneda = new QLabel("Moneda");
    etiquetaMoneda->setBuddy(moneda);
    economicos->insertRow(2, etiquetaMoneda, filaMoneda);
    paginas_->ligar("moneda", moneda, true);
    // The economic page shows the picture of the commission's currency each time it is turned to.
    connect(paginas_, &QTabWidget::currentChanged, imagenMoneda_, [this](int pagina) {
        if (pagina == 5)
            mostrarMoneda();
    });
    for (const auto& [titulo, campo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Honorarios Liquidados", "liq_honor"},
             {"Obra Oficial", "obra_ofici"},
             {"Cobro Honorarios por el Colegio", "cobro_col"}}) {
        auto* casilla = new Casilla(titulo);
        casilla->setObjectName(campo);
        economicos->addRow(QString(), casilla);
        paginas_->ligar(campo, casilla, true);
    }

    ancla_->setObjectName("Anclaje1");
    ancla_->setAccessibleName("Anclar");
    connect(ancla_, &QToolButton::toggled, this, &VerEncargo::anclar);

    auto* botones = new QDialogButtonBox;
    QPushButton* aceptar = botonAceptar("Cmdaceptar1");
    botones->addButton(aceptar, QDialogButtonBox::AcceptRole);
    connect(aceptar, &QPushButton::clicked, this, &Formulario::terminar);

    auto* marco = new QVBoxLayout(this);
    marco->addWidget(paginas_, 1);
    auto* pie = new QHBoxLayout;
    pie->addWidget(ancla_);
    pie->addStretch(1);
    pie->addWidget(botones);
    marco->addLayout(pie);

    if (!paginas_->cargar(referencia_)) {
        app.dialogos.aviso("No hay Encargos registrados");
        cerrarAlAbrir();
        return;
    }
    promotores_.asignar(app.db.select(*app.db.schema().view(u"vrencargo_prom"), {referencia_}));
    setWindowTitle("Datos del Encargo: " + paginas_->encargo().value(u"titulo").toText().trimmed());
}

bool VerEncargo::event(QEvent* evento)
{
    if (evento->type() == QEvent::WindowActivate)
        recargarSiCambio();
    return Formulario::event(evento);
}

void VerEncargo::recargarSiCambio()
{
    // The commission it opened on stays the one shown, whichever becomes current meanwhile.
    if (paginas_->codigo() == referencia_)
        return;
    if (paginas_->cargar(referencia_)) {
        promotores_.asignar(app.db.select(*app.db.schema().view(u"vrencargo_prom"), {referencia_}));
        setWindowTitle("Datos del Encargo: " + paginas_->encargo().value(u"titulo").toText().trimmed());
    }
}

void VerEncargo::alMostrar()
{
    // The viewer of the current commission opens beneath the screens already open, like a note left on the
    // desk; the one given a commission waits above them. It goes down once the main window has put it in
    // its place and made it the active one.
    if (!enEsquina())
        return;
    QTimer::singleShot(0, this, [this] {
        if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
            marco->lower();
        else if (isWindow())
            lower();
    });
}

void VerEncargo::mostrarMoneda()
{
    const QPixmap imagen = imagenDeMoneda(app, paginas_->encargo().value(u"moneda").toText());
    const int alto = imagenMoneda_->fontMetrics().height() + 6;
    imagenMoneda_->setPixmap(imagen.isNull() ? QPixmap()
                                             : imagen.scaledToHeight(alto, Qt::SmoothTransformation));
}

bool VerEncargo::anclado() const
{
    return ancla_->anclado();
}

void VerEncargo::anclar(bool anclado)
{
    if (isWindow()) {
        const bool visible = isVisible();
        setWindowFlag(Qt::WindowStaysOnBottomHint, anclado);
        if (visible)
            show();
        return;
    }
    // Inside the main window it is its frame that stays under the other screens and keeps its place.
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        marco->removeEventFilter(this);
        marco->installEventFilter(this);
        if (anclado)
            marco->lower();
    }
}

bool VerEncargo::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (objeto != marco || !anclado())
        return Formulario::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::ZOrderChange:
        // Brought forward, as when the user works in it, it goes back under the others.
        if (!bajando_) {
            bajando_ = true;
            marco->lower();
            bajando_ = false;
        }
        break;
    case QEvent::MouseButtonPress:
        arrastrando_ = static_cast<QMouseEvent*>(evento)->position().y() < geometry().top();
        break;
    case QEvent::MouseMove:
        // Dragged by its title bar it does not move; its buttons there still answer.
        if (arrastrando_ && (static_cast<QMouseEvent*>(evento)->buttons() & Qt::LeftButton))
            return true;
        break;
    default: break;
    }
    return Formulario::eventFilter(objeto, evento);
}

} // namespace tavorix
