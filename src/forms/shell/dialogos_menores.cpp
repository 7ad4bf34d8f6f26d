#include "forms/shell/dialogos_menores.h"

#include "clases/controles/botones.h"
#include "clases/controles/cajas.h"
#include "clases/controles/visible.h"
#include "platform/db/statement.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/archivo_ajustes.h"
#include "prgs/settings/primera_vez.h"
#include "prgs/utiles/errores.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tavorix {
namespace {

QPushButton* aceptarEn(Formulario* formulario, QDialogButtonBox* botones, QPushButton* aceptar)
{
    botones->addButton(aceptar, QDialogButtonBox::AcceptRole);
    formulario->aceptarConIntro(aceptar);
    return aceptar;
}

} // namespace

QString AcercaDe::textoDesplazado(Contexto& app)
{
    QStringList lineas{"",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "TAVORIX es una herramienta informática",
                       "para la gestión del despacho profesional",
                       "del Aparejador y Arquitecto Técnico,",
                       "desarrollada para los Colegios",
                       "que se relacionan a continuación:"};
    // An empty line under the fixed ones, then the colleges, each ending its own line.
    QString texto = lineas.join('\n') + "\n\n";
    for (const primeraVez::Colegio& colegio : primeraVez::colegiosDeLaRegion(app.db))
        texto += colegio.provincia + '\n';
    return texto;
}

AcercaDe::AcercaDe(Contexto& app) : Formulario(app)
{
    setObjectName("acerca_de");
    setWindowTitle("Acerca de TAVORIX");
    setWindowIcon(QIcon::fromTheme("help-about"));
    auto* logo = new QLabel;
    logo->setObjectName("logo");
    logo->setPixmap(QPixmap(app.carpetas.ruta("BMPS/logo_tavorix.png")));
    auto* titulo = new QLabel("<b>TAVORIX " + app.ajustes._nombrecol.trimmed() + "</b>");
    titulo->setObjectName("tcappname");
    auto* version = new QLabel(errores::miVersion());
    auto* derechos = new QLabel("Todos los derechos reservados.");
    auto* autorizado = new QLabel("Este producto esta autorizado para:");
    // Whom the copy is for: its owner and his organisation, read again each time the box comes to the front.
    usuario_ = new QLabel;
    usuario_->setObjectName("usuario");
    organizacion_ = new QLabel;
    organizacion_->setObjectName("organizacion");
    alActivarse();
    // The terms of the shipped postal codes ask for this credit wherever the program credits its data.
    auto* creditos = new QLabel("Códigos postales: elaboración propia con datos del INE. Fuente: sitio web del "
                                "INE: www.ine.es. Contiene datos modificados de GeoNames (www.geonames.org), "
                                "con licencia CC BY 4.0.");
    creditos->setObjectName("creditos");
    creditos->setWordWrap(true);

    // The member colleges roll upward through a window of a few lines: the text, with room for 400 pixels more
    // below it, climbs a pixel at a time until all of it has passed above the window's top edge, and then comes
    // in again from just under its lower edge.
    auto* marco = new QFrame;
    marco->setObjectName("marquee");
    marco->setFixedHeight(120);
    auto* texto = new QLabel(textoDesplazado(app), marco);
    texto->setObjectName("edtScrollText");
    texto->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const int alto = int(texto->text().split('\n').size()) * texto->fontMetrics().lineSpacing() + 400;
    texto->setGeometry(0, 0, marco->width(), alto);
    auto* reloj = new QTimer(this);
    connect(reloj, &QTimer::timeout, marco, [marco, texto, alto] {
        int arriba = texto->y() - 1;
        if (arriba + alto < 0)
            arriba = marco->height() + 5;
        texto->setGeometry(0, arriba, marco->width(), alto);
    });
    reloj->start(50);

    auto* botones = new QDialogButtonBox;
    // The about box's OK button is the platform dialog's own: caption and picture, no tooltip.
    auto* ok = new QPushButton(QIcon::fromTheme("dialog-ok"), "&Aceptar");
    ok->setObjectName("cmdaceptar");
    connect(aceptarEn(this, botones, ok), &QPushButton::clicked, this, &Formulario::terminar);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{logo, titulo, version, derechos, marco, autorizado,
                                                      usuario_, organizacion_, creditos})
        layout->addWidget(w);
    layout->addWidget(botones);
    setMinimumWidth(380);
}

void AcercaDe::alActivarse()
{
    usuario_->clear();
    organizacion_->clear();
    // The account's name is all this system tells of the copy's owner; it names no organisation.
    usuario_->setText(qEnvironmentVariable("USER"));
}

Calendario::Calendario(Contexto& app) : Formulario(app), calendario_(new QCalendarWidget)
{
    setObjectName("CALENDARIO");
    setWindowTitle("CALENDARIO");
    setWindowIcon(QIcon::fromTheme("view-calendar"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    calendario_->setObjectName("calendario");
    enEspanol(*calendario_);
    calendario_->setSelectedDate(app.hoy().toQDate());
    auto* botones = new QDialogButtonBox;
    connect(aceptarEn(this, botones, botonAceptar("cmdaceptar")), &QPushButton::clicked, this,
            &Formulario::terminar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(calendario_);
    layout->addWidget(botones);
}

FormBarra::FormBarra(Contexto& app)
    : Formulario(app),
      grande_(new QCheckBox("Botones Grandes")),
      etiquetas_(new QCheckBox("Etiquetas visibles")),
      muestraGrande_(new QLabel),
      muestraPequena_(new QLabel)
{
    setObjectName("formbarra");
    setWindowTitle("Barra de Botones");
    setWindowIcon(QIcon::fromTheme("configure-toolbars"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAyuda("Configuración de la barra de herramientas");
    grande_->setObjectName("chkGrande");
    etiquetas_->setObjectName("ChkEtiqueta");
    grande_->setChecked(app.ajustes._bigbotonesbarra);
    etiquetas_->setChecked(app.ajustes._etiquetasbarra);
    // The samples are the certificates button of the toolbar, in either size.
    const QIcon muestra = QIcon::fromTheme("application-certificate");
    muestraGrande_->setObjectName("ContainerBig");
    muestraGrande_->setPixmap(muestra.pixmap(32));
    muestraPequena_->setObjectName("ContainerSmall");
    muestraPequena_->setPixmap(muestra.pixmap(20));
    for (QLabel* m : {muestraGrande_, muestraPequena_})
        m->setToolTip("Etiqueta botón");
    const auto alCambiar = [this] {
        mostrarSi(muestraGrande_, grande_->isChecked());
        mostrarSi(muestraPequena_, !grande_->isChecked());
        for (QLabel* m : {muestraGrande_, muestraPequena_})
            m->setToolTip(etiquetas_->isChecked() ? "Etiqueta botón" : QString());
    };
    connect(grande_, &QCheckBox::toggled, this, alCambiar);
    connect(etiquetas_, &QCheckBox::toggled, this, alCambiar);
    alCambiar();

    auto* botones = new QDialogButtonBox;
    connect(aceptarEn(this, botones, botonAceptar("cmdaceptar")), &QPushButton::clicked, this,
            &FormBarra::aceptar);
    auto* muestras = new QHBoxLayout;
    muestras->addWidget(muestraGrande_);
    muestras->addWidget(muestraPequena_);
    muestras->addStretch();
    auto* marco = new QFrame;
    marco->setObjectName("marco");
    marco->setFrameShape(QFrame::StyledPanel);
    auto* enMarco = new QVBoxLayout(marco);
    enMarco->addWidget(new QLabel("Mostrar tamaño de los botones y etiquetas"));
    enMarco->addWidget(grande_);
    enMarco->addWidget(etiquetas_);
    enMarco->addLayout(muestras);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(marco);
    layout->addWidget(botones);
}

void FormBarra::aceptar()
{
    if (grande_->isChecked() != app.ajustes._bigbotonesbarra ||
        etiquetas_->isChecked() != app.ajustes._etiquetasbarra) {
        app.ajustes._bigbotonesbarra = grande_->isChecked();
        app.ajustes._etiquetasbarra = etiquetas_->isChecked();
        app.alCambiar();
        if (Status guardado = ajustes::guardar(app); !guardado)
            errores::verError(app, {.numero = 1102,
                                    .metodo = "aceptar",
                                    .pila = {objectName(), "aceptar"},
                                    .mensaje = guardado.error().message});
    }
    terminar();
}

Comandos::Comandos(Contexto& app)
    : Formulario(app), orden_(new QPlainTextEdit), historia_(new QListWidget), filas_(new QTableWidget)
{
    setObjectName("comandos");
    setWindowTitle("Ventana de comandos");
    setVentanaPropia();
    if (!app.autorizar(Derecho::Comandos))
        cerrarAlAbrir();
    setWindowIcon(QIcon::fromTheme("utilities-terminal"));
    orden_->setObjectName("txtCommand");
    // The box shows no scroll bars: a long command wraps, and the bar below is dragged to see more of it.
    orden_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    orden_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    orden_->installEventFilter(this);
    historia_->setObjectName("lstHistory");
    filas_->setObjectName("filas");
    filas_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    historia_->installEventFilter(this);
    // Walking the history brings each command into the box; confirming one goes back to the box with it.
    connect(historia_, &QListWidget::currentRowChanged, this, [this](int fila) {
        if (fila >= 0 && historia_->hasFocus())
            orden_->setPlainText(historia_->item(fila)->text());
    });
    connect(historia_, &QListWidget::itemActivated, this, [this] { orden_->setFocus(); });
    auto* divisor = new QSplitter(Qt::Vertical);
    divisor->setObjectName("oSplitter");
    divisor->addWidget(orden_);
    divisor->addWidget(filas_);
    divisor->addWidget(historia_);
    divisor->setStretchFactor(1, 1);
    // The bar is never dragged so far that the box or the history vanish.
    divisor->setChildrenCollapsible(false);
    orden_->setMinimumHeight(23);
    historia_->setMinimumHeight(60);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(divisor);
    setMinimumSize(50, 150);
    resize(900, 560);
    // The main window behind is given its plain colour while the maintainer works; a wallpaper stays.
    connect(this, &QDialog::finished, this,
            [this] { this->app.mostrarFondo(this->app.ajustes._tapiz, this->app.ajustes._fondo); });
}

void Comandos::alMostrar()
{
    if (app.principal)
        app.principal->showMaximized();
    app.mostrarFondo(app.ajustes._tapiz, 0xFFFFFF);
}

bool Comandos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == orden_ && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Enter runs what was typed and never breaks the line, with Shift neither.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            ejecutar(orden_->toPlainText());
            return true;
        }
        // In an empty box the arrows, and the 8 and 2 of the numeric pad's arrows, go to the history.
        const bool haciaHistoria = tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down ||
                                   tecla->text() == "8" || tecla->text() == "2";
        if (haciaHistoria && orden_->toPlainText().isEmpty()) {
            historia_->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    if (objeto == historia_ && evento->type() == QEvent::KeyPress) {
        // Enter on a row goes back to the box with it; it must not also move on as Enter elsewhere does.
        // Tabbing out of the list, either way, also lands in the box rather than on the result grid.
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Tab ||
            tecla == Qt::Key_Backtab) {
            orden_->setFocus(tecla == Qt::Key_Backtab ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return true;
        }
    }
    if (objeto == historia_ && evento->type() == QEvent::FocusIn) {
        if (historia_->count() == 0) {
            orden_->setFocus();
            return false;
        }
        historia_->setCurrentRow(0);
        orden_->setPlainText(historia_->item(0)->text());
    }
    if (objeto == historia_ && evento->type() == QEvent::FocusOut) {
        // Back in the box with the command shown, the caret after it; the list starts again at the newest.
        const QSignalBlocker quieto(historia_);
        historia_->setCurrentRow(0);
        historia_->clearSelection();
        orden_->moveCursor(QTextCursor::End);
    }
    return Formulario::eventFilter(objeto, evento);
}

void Comandos::ejecutar(const QString& texto)
{
    const QString orden = texto.trimmed();
    if (orden.isEmpty())
        return;
    historia_->insertItem(0, orden);
    orden_->clear();
    filas_->clear();
    filas_->setRowCount(0);
    filas_->setColumnCount(0);
    try {
        std::unique_ptr<Statement> sentencia = app.db.prepare(orden);
        const Columns& columnas = *sentencia->columns();
        filas_->setColumnCount(columnas.size());
        QStringList nombres;
        for (const Columns::Column& columna : columnas)
            nombres << columna.name;
        filas_->setHorizontalHeaderLabels(nombres);
        sentencia->run({}, [&] {
            const int fila = filas_->rowCount();
            filas_->insertRow(fila);
            for (int c = 0; c < columnas.size(); ++c)
                filas_->setItem(fila, c, new QTableWidgetItem(sentencia->value(c).toText()));
        });
    } catch (const Failure& fallo) {
        app.dialogos.aviso(fallo.message(), "No se pudo ejecutar el comando");
    }
}

} // namespace tavorix
