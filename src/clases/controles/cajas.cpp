#include "clases/controles/cajas.h"

#include "clases/colocacion.h"

#include "prgs/dialogos.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStylePainter>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

namespace tavorix {
namespace {

// Wider boxes only grow the window: beyond this a box scrolls its text. A name of 45 characters, the
// directory's width, is read whole even in capitals.
constexpr int anchoMaximo = 45;

/// Where a date box's calendar drops: under the box, inside the main window. Where it would pass the window's
/// bottom it stands to the right of the box, its bottom on the window's; where it would then pass the right
/// edge, it stands to the left, its right edge just past the box's left edge.
QPoint lugarDelCalendario(const QWidget& caja, QSize tamano)
{
    const QRect area = areaDeDesplegable(caja);
    const QRect donde(caja.mapToGlobal(QPoint()), caja.size());
    QPoint lugar(donde.left(), donde.bottom() + 3);
    if (lugar.y() + tamano.height() > area.bottom() + 1) {
        lugar.setY(area.bottom() + 1 - tamano.height());
        lugar.setX(donde.right() + 1);
    }
    if (lugar.x() + tamano.width() > area.right() + 1)
        lugar.setX(donde.left() + 4 - tamano.width());
    return lugar;
}

/// The dropped calendar has no title bar and no close box: only a day picked or Esc closes it, so a click
/// beside it is not taken as leaving it.
class MenuCalendario : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void mousePressEvent(QMouseEvent* evento) override
    {
        if (rect().contains(evento->position().toPoint()))
            QMenu::mousePressEvent(evento);
        else
            evento->accept();
    }
};

} // namespace

int anchoPara(const QWidget& caja, int caracteres)
{
    const QFontMetrics metrica = caja.fontMetrics();
    const int marco = caja.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 2 + 10;
    return metrica.horizontalAdvance(QString(std::clamp(caracteres, 2, anchoMaximo), u'M')) * 3 / 4 + marco;
}

NumberFormat formatoPara(const FieldBase& campo, const NumberFormat& numeros)
{
    return campo.grouped() ? numeros : numeros.ungrouped();
}

CajaTexto::CajaTexto(int ancho, QWidget* parent) : QLineEdit(parent)
{
    if (ancho > 0) {
        setMaxLength(ancho);
        setFixedWidth(anchoPara(*this, ancho));
    }
    connect(this, &QLineEdit::textEdited, this, [this] { alEditar(); });
}

void CajaTexto::mostrar(const Value& valor)
{
    setText(valor.toText());
    setCursorPosition(0);
}

CajaNumero::CajaNumero(int ancho, int decimales, NumberFormat formato, QWidget* parent)
    : QLineEdit(parent),
      enteros_(std::max(1, ancho - (decimales > 0 ? decimales + 1 : 0))),
      decimales_(decimales),
      campoDecimales_(decimales),
      formato_(std::move(formato))
{
    setAlignment(Qt::AlignRight);
    setFixedWidth(anchoPara(*this, ancho + ancho / 3 + 1));
    // Only keys reach the number: nothing is pasted, dropped or composed into it.
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Selected also when clicked into, so that what the first key will replace is what the user sees selected.
    seleccionarSiempreAlEntrar(this);
    poner(numero_);
}

namespace {

int enterosDe(QStringView mascara)
{
    const qsizetype punto = mascara.indexOf(u'.');
    return int(mascara.left(punto < 0 ? mascara.size() : punto).count(u'9') +
               mascara.left(punto < 0 ? mascara.size() : punto).count(u'#'));
}

int decimalesDe(QStringView mascara)
{
    const qsizetype punto = mascara.indexOf(u'.');
    return punto < 0 ? 0 : int(mascara.mid(punto + 1).count(u'9') + mascara.mid(punto + 1).count(u'#'));
}

} // namespace

CajaNumero::CajaNumero(QStringView mascara, NumberFormat formato, QWidget* parent)
    : CajaNumero(enterosDe(mascara) + (decimalesDe(mascara) > 0 ? decimalesDe(mascara) + 1 : 0),
                 decimalesDe(mascara), mascara.contains(u',') ? std::move(formato) : formato.ungrouped(),
                 parent)
{}

void CajaNumero::mostrar(const Value& valor)
{
    poner(valor.toNumber().rounded(decimales_));
}

void CajaNumero::setDecimales(int decimales)
{
    decimales_ = std::clamp(decimales, 0, campoDecimales_);
    if (fraccion_.size() > decimales_)
        fraccion_.truncate(decimales_);
    poner(numero_.rounded(decimales_));
}

void CajaNumero::poner(Decimal numero)
{
    numero_ = numero;
    setText(formato_.format(numero_, decimales_));
}

void CajaNumero::empezar()
{
    negativo_ = false;
    punto_ = false;
    digitos_.clear();
    fraccion_.clear();
}

namespace {

/// The focus goes with the window, or to a menu opened over it, and comes back the same way: a box it comes
/// back to so was never left.
bool deVentana(const QFocusEvent& evento)
{
    return evento.reason() == Qt::ActiveWindowFocusReason || evento.reason() == Qt::PopupFocusReason;
}

} // namespace

void CajaNumero::focusInEvent(QFocusEvent* evento)
{
    QLineEdit::focusInEvent(evento);
    if (std::exchange(enPausa_, false) && deVentana(*evento))
        return;
    // The number shown stays until the first key, which starts a new one.
    empezar();
    selectAll();
}

void CajaNumero::focusOutEvent(QFocusEvent* evento)
{
    enPausa_ = deVentana(*evento);
    QLineEdit::focusOutEvent(evento);
}

void CajaNumero::teclear(QChar tecla)
{
    bool admitida = true;
    // Only a key that changes what has been typed gives the box the number typed; any other leaves the number
    // shown as it stands, also the one the box had when it was entered.
    bool cambia = false;
    if (tecla.isDigit()) {
        QString& parte = punto_ ? fraccion_ : digitos_;
        const int sitio = punto_ ? decimales_ : enteros_;
        const bool ceroInicial = !punto_ && digitos_.isEmpty() && tecla == u'0'; // takes no place
        if (!ceroInicial) {
            admitida = parte.size() < sitio;
            if (admitida)
                parte += tecla;
        }
        cambia = admitida;
    } else if (tecla == u'+') {
        cambia = std::exchange(negativo_, false);
    } else if (tecla == u'-') {
        admitida = !sinSigno_;
        cambia = admitida && !negativo_;
        negativo_ = negativo_ || admitida;
    } else if (tecla == u'.') {
        admitida = !punto_ && decimales_ > 0;
        cambia = admitida;
        punto_ = punto_ || admitida;
    }
    if (!admitida)
        QApplication::beep();
    if (!cambia)
        return;
    const QString escrito = (negativo_ ? "-0" : "0") + digitos_ + "." + fraccion_ + "0";
    poner(Decimal::parse(escrito).value_or(Decimal()));
}

bool CajaNumero::enUnaRejilla() const
{
    // A cell's editor lies on the viewport of the grid it edits.
    const QWidget* sobre = parentWidget();
    return sobre && qobject_cast<const QAbstractItemView*>(sobre->parentWidget());
}

void CajaNumero::keyPressEvent(QKeyEvent* evento)
{
    switch (evento->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Up and Down go to the box before or after, as Shift+Tab and Tab do; in a grid's cell they are the
        // grid's, which moves to another row.
        if (evento->modifiers() == Qt::NoModifier && !enUnaRejilla()) {
            focusNextPrevChild(evento->key() == Qt::Key_Down);
            return;
        }
        [[fallthrough]];
    // Enter is the screen's, which moves on or accepts, as from any other box.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: QLineEdit::keyPressEvent(evento); return;
    case Qt::Key_Escape: evento->ignore(); return; // the dialog's
    default: break;
    }
    evento->accept();
    if (isReadOnly() || (evento->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return;
    if (evento->key() == Qt::Key_Delete) {
        empezar();
        poner(Decimal());
    } else if (const QString tecla = evento->text();
               tecla.size() == 1 && QString("0123456789+-.").contains(tecla)) {
        teclear(tecla.front());
    } else {
        return;
    }
    alEditar();
}

void CajaNumero::contextMenuEvent(QContextMenuEvent* evento)
{
    // The menu may copy what is shown, never change it.
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* accion : menu->actions())
        if (!accion->isSeparator() && accion->objectName() != "edit-copy" &&
            accion->objectName() != "select-all")
            menu->removeAction(accion);
    menu->exec(evento->globalPos());
}

CajaCuenta::CajaCuenta(int maximo, QWidget* parent) : QSpinBox(parent)
{
    setRange(0, maximo);
    setAlignment(Qt::AlignRight);
    // Room for the highest count beside the arrows.
    setFixedWidth(anchoPara(*this, int(QString::number(maximo).size()) + 4));
    connect(this, &QSpinBox::valueChanged, this, [this] { alEditar(); });
}

void CajaCuenta::mostrar(const Value& valor)
{
    const QSignalBlocker callado(this);
    setValue(valor.toNumber().toInt());
}

void CajaCuenta::focusInEvent(QFocusEvent* evento)
{
    QSpinBox::focusInEvent(evento);
    if (std::exchange(enPausa_, false) && deVentana(*evento))
        return;
    empezar_ = true;
    selectAll();
}

void CajaCuenta::focusOutEvent(QFocusEvent* evento)
{
    enPausa_ = deVentana(*evento);
    QSpinBox::focusOutEvent(evento);
}

void CajaCuenta::keyPressEvent(QKeyEvent* evento)
{
    const bool tecleo = !evento->text().isEmpty() && evento->text().front().isPrint();
    if (std::exchange(empezar_, false) && tecleo && !isReadOnly())
        lineEdit()->clear();
    QSpinBox::keyPressEvent(evento);
}

CajaFecha::CajaFecha(QWidget* parent) : QWidget(parent), texto_(new QLineEdit), calendario_(new QToolButton)
{
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(2);
    texto_->setFixedWidth(anchoPara(*texto_, 11));
    texto_->setPlaceholderText("dd-mm-aaaa");
    calendario_->setIcon(QIcon::fromTheme("view-calendar", QIcon::fromTheme("x-office-calendar")));
    calendario_->setToolTip("Calendario");
    calendario_->setObjectName("Cmd_date1");
    calendario_->setCursor(Qt::PointingHandCursor);
    calendario_->setFocusPolicy(Qt::TabFocus);
    fila->addWidget(texto_);
    fila->addWidget(calendario_);
    // Given more room than it needs, the box keeps its calendar beside it.
    fila->addStretch(1);
    setFocusProxy(texto_);
    connect(texto_, &QLineEdit::textEdited, this, [this] { alEditar(); });
    connect(calendario_, &QToolButton::clicked, this, &CajaFecha::elegir);
}

void CajaFecha::mostrar(const Value& valor)
{
    fecha_ = valor.toDate();
    texto_->setText(fecha_.toString());
}

void CajaFecha::setSoloLectura(bool soloLectura)
{
    texto_->setReadOnly(soloLectura);
    calendario_->setEnabled(!soloLectura);
}

bool CajaFecha::leer()
{
    const std::optional<Date> leida = Date::parse(texto_->text());
    if (leida)
        fecha_ = *leida;
    texto_->setText(fecha_.toString());
    return leida.has_value();
}

bool CajaFecha::leer(Dialogos& dialogos)
{
    if (leer())
        return true;
    dialogos.aviso("La fecha introducida no es válida");
    texto_->setFocus();
    return false;
}

void CajaFecha::elegir()
{
    // A day typed and not yet read, as when the button is clicked straight from the box, is where the
    // calendar opens; what names no day is left in the box for its leaving to report.
    if (const std::optional<Date> escrita = Date::parse(texto_->text())) {
        fecha_ = *escrita;
        texto_->setText(fecha_.toString());
    }
    MenuCalendario menu(this);
    menu.setObjectName("popup_calendar");
    auto* accion = new QWidgetAction(&menu);
    auto* calendario = new QCalendarWidget;
    calendario->setObjectName("OleCalendar");
    enEspanol(*calendario);
    calendario->setSelectedDate((fecha_.isEmpty() ? (reloj_ ? *reloj_ : Clock()).today() : fecha_).toQDate());
    accion->setDefaultWidget(calendario);
    menu.addAction(accion);
    // A click only walks the month; a double click or Enter picks the day, and Esc leaves the box as it was.
    connect(calendario, &QCalendarWidget::activated, &menu, [&](QDate dia) {
        fecha_ = Date(dia);
        texto_->setText(fecha_.toString());
        menu.close();
        setProperty("desdeCalendario", true);
        alEditar();
        setProperty("desdeCalendario", false);
    });
    // The keys are the calendar's as soon as it drops: the arrows walk the days.
    QTimer::singleShot(0, calendario, [calendario] { calendario->setFocus(Qt::PopupFocusReason); });
    // The focus goes back where it was: a day picked into a box the user never entered is not a leaving of
    // that box, so the rule its page runs on leaving waits until the user does leave it.
    menu.exec(lugarDelCalendario(*texto_, menu.sizeHint()));
}

CajaFechaTeclas::CajaFechaTeclas(QWidget* parent) : QLineEdit(parent)
{
    setObjectName("datetextbox");
    setFixedWidth(anchoPara(*this, 11));
    setPlaceholderText("dd-mm-aaaa");
}

Date CajaFechaTeclas::fecha() const
{
    return Date::parse(text()).value_or(Date());
}

void CajaFechaTeclas::keyPressEvent(QKeyEvent* evento)
{
    const QString tecla = evento->text();
    const bool modificador = evento->key() == Qt::Key_Shift || evento->key() == Qt::Key_Control ||
                             evento->key() == Qt::Key_Alt || evento->key() == Qt::Key_Meta ||
                             evento->key() == Qt::Key_AltGr || evento->key() == Qt::Key_CapsLock;
    if ((tecla.size() == 1 && tecla.front().isDigit()) || modificador) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    const QDate hoy = (reloj_ ? *reloj_ : Clock()).today().toQDate();
    if (text().trimmed().isEmpty())
        setText(Date(hoy).toString());
    // A text that names no day counts as today for the keys that move it.
    const QDate dia = fecha().isEmpty() ? hoy : fecha().toQDate();
    std::optional<QDate> nuevo;
    switch (tecla.size() == 1 ? tecla.front().toUpper().unicode() : 0) {
    case u'+':
    case u'=': nuevo = dia.addDays(1); break;
    case u'-':
    case u'_': nuevo = dia.addDays(-1); break;
    case u'T': nuevo = hoy; break;
    case u'M': nuevo = QDate(dia.year(), dia.month(), 1); break;
    case u'H': nuevo = QDate(dia.year(), dia.month(), dia.daysInMonth()); break;
    case u'Y': nuevo = QDate(dia.year(), 1, 1); break;
    case u'R': nuevo = QDate(dia.year(), 12, 31); break;
    case u'[':
    case u'{': nuevo = dia.addMonths(-1); break;
    case u']':
    case u'}': nuevo = dia.addMonths(1); break;
    default: break;
    }
    if (nuevo) {
        mostrar(Date(*nuevo));
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

CalendarioPlegable::CalendarioPlegable(QWidget* parent)
    : QWidget(parent),
      caja_(new CajaFechaTeclas(this)),
      boton_(new QToolButton(this)),
      calendario_(new QCalendarWidget(this))
{
    setObjectName("calendario");
    setFocusPolicy(Qt::StrongFocus);
    caja_->setObjectName("txtDate");
    caja_->setEnabled(false);
    boton_->setObjectName("cmdShowCalendar");
    boton_->setIcon(QIcon::fromTheme("view-calendar", QIcon::fromTheme("x-office-calendar")));
    boton_->setCursor(Qt::PointingHandCursor);
    boton_->setFocusPolicy(Qt::NoFocus);
    calendario_->setObjectName("Olecalendar");
    enEspanol(*calendario_);
    calendario_->hide();
    setValor({});
    resize(plegado());
    caja_->move(0, 0);
    boton_->setGeometry(caja_->width() + 3, 0, caja_->sizeHint().height(), caja_->sizeHint().height());
    caja_->resize(caja_->width(), caja_->sizeHint().height());

    connect(boton_, &QToolButton::clicked, this, &CalendarioPlegable::desplegar);
    // A day picked is the value, and the box shows it; a double click folds the calendar again.
    connect(calendario_, &QCalendarWidget::clicked, this, [this](QDate dia) { setValor(Date(dia)); });
    connect(calendario_, &QCalendarWidget::activated, this, [this](QDate dia) {
        setValor(Date(dia));
        plegar();
    });
    connect(caja_, &QLineEdit::textChanged, this, [this] {
        valor_ = caja_->fecha();
        if (!valor_.isEmpty())
            calendario_->setSelectedDate(valor_.toQDate());
    });
    // The calendar losing the focus to anything outside it, other than its own month menu, folds it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) {
        if (desplegado() && ahora && ahora != calendario_ && !calendario_->isAncestorOf(ahora) &&
            !QApplication::activePopupWidget())
            plegar();
    });
}

bool CalendarioPlegable::desplegado() const
{
    return calendario_->isVisible();
}

void CalendarioPlegable::setReloj(const Clock* reloj)
{
    reloj_ = reloj;
    caja_->setReloj(reloj);
    setValor(valor_);
}

void CalendarioPlegable::setValor(Date valor)
{
    valor_ = valor;
    caja_->mostrar(valor);
    calendario_->setSelectedDate((valor.isEmpty() ? (reloj_ ? *reloj_ : Clock()).today() : valor).toQDate());
}

QSize CalendarioPlegable::plegado() const
{
    const int alto = caja_->sizeHint().height();
    return {caja_->width() + alto + 4, alto + 2};
}

void CalendarioPlegable::desplegar()
{
    if (desplegado())
        return;
    lugarPlegado_ = geometry();
    const QSize cerrado = plegado();
    const QSize abierto(std::max(desplegado_.width() + 2, cerrado.width()),
                        std::max(desplegado_.height(), cerrado.height() + 1));
    const bool arriba = cuadrante_ >= 3;
    const bool izquierda = cuadrante_ == 2 || cuadrante_ == 3;
    const int dx = izquierda ? abierto.width() - cerrado.width() : 0;
    const int dy = arriba ? abierto.height() - cerrado.height() : 0;
    // The box and the button stay where they were on the form: the control grows away from them.
    setGeometry(lugarPlegado_.x() - dx, lugarPlegado_.y() - dy, abierto.width(), abierto.height());
    caja_->move(dx, dy);
    boton_->move(dx + caja_->width() + 3, dy);
    const int altoCalendario = abierto.height() - cerrado.height();
    calendario_->setGeometry(izquierda ? 0 : 1, arriba ? 0 : cerrado.height(), abierto.width() - 2,
                             altoCalendario);
    coloresPlegado_ = palette();
    rellenoPlegado_ = autoFillBackground();
    if (parentWidget() &&
        palette().color(QPalette::Window) == parentWidget()->palette().color(QPalette::Window)) {
        QPalette gris = palette();
        gris.setColor(QPalette::Window, QColor(192, 192, 192));
        setPalette(gris);
        setAutoFillBackground(true);
    }
    raise();
    calendario_->show();
    calendario_->setFocus();
}

void CalendarioPlegable::plegar()
{
    calendario_->hide();
    setPalette(coloresPlegado_);
    setAutoFillBackground(rellenoPlegado_);
    caja_->move(0, 0);
    boton_->move(caja_->width() + 3, 0);
    setGeometry(QRect(lugarPlegado_.topLeft(), plegado()));
    setFocus();
}

namespace {

/// Installed on the box, and on the widget that takes the focus for it when that is another, as a combo box
/// that can be typed into takes it for its line: what the box does with its text and caret when it is entered.
class AlEntrarEnCaja : public QObject {
public:
    /// `soloTrasClic`: the screen runs the action itself when the box is entered, once what leaving the box
    /// before has done; here it is only run again after the click that gave the focus.
    AlEntrarEnCaja(QWidget* entrada, QLineEdit* caja, std::function<void()> accion, bool alActivarse,
                   bool soloTrasClic = false)
        : QObject(caja), accion_(std::move(accion)), alActivarse_(alActivarse), soloTrasClic_(soloTrasClic)
    {
        caja->installEventFilter(this);
        if (entrada != caja)
            entrada->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::FocusIn: {
            const auto razon = static_cast<QFocusEvent*>(evento)->reason();
            if (!alActivarse_ && razon == Qt::ActiveWindowFocusReason)
                break;
            if (!soloTrasClic_)
                accion_();
            // The click that gave the focus puts the caret where it fell: the box does its part again once
            // the button is released, before anything else can be typed.
            clicando_ = razon == Qt::MouseFocusReason;
            break;
        }
        case QEvent::MouseButtonRelease:
            if (std::exchange(clicando_, false))
                accion_();
            break;
        case QEvent::FocusOut: clicando_ = false; break;
        default: break;
        }
        return false;
    }

private:
    std::function<void()> accion_;
    bool alActivarse_;
    bool soloTrasClic_;
    bool clicando_ = false;
};

class Adelanto : public QObject {
public:
    explicit Adelanto(QComboBox& lista) : QObject(&lista), lista_(lista) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // The type first: the filter also sees the events of a box being torn down.
        if (evento->type() != QEvent::KeyPress)
            return false;
        QLineEdit* linea = lista_.lineEdit();
        if (objeto != linea && objeto != &lista_)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) ||
            tecla->text().size() != 1)
            return false;
        const char16_t codigo = tecla->text().front().unicode();
        if (codigo < u' ' || codigo > u'z')
            return false;
        const int antes = linea->hasSelectedText() ? linea->selectionStart() : linea->cursorPosition();
        const QString buscado = linea->text().left(antes) + tecla->text();
        for (int i = 0; i < lista_.count(); ++i) {
            const QString fila = lista_.itemText(i);
            if (!fila.startsWith(buscado, Qt::CaseInsensitive))
                continue;
            int fin = int(fila.size());
            if (codigo != u' ')
                while (fin > buscado.size() && fila.at(fin - 1).isSpace())
                    --fin;
            lista_.setCurrentIndex(i);
            linea->setText(fila);
            linea->setSelection(int(buscado.size()), fin - int(buscado.size()));
            return true;
        }
        return false;
    }

private:
    QComboBox& lista_;
};

} // namespace

void adelantarAlEscribir(QComboBox& lista)
{
    if (!lista.lineEdit())
        return;
    // The rows are found here; the box's own completion would keep the case of what was typed.
    lista.setCompleter(nullptr);
    // The box hands its keys to its line itself, so the keys are met wherever the focus stands.
    auto* adelanto = new Adelanto(lista);
    lista.installEventFilter(adelanto);
    lista.lineEdit()->installEventFilter(adelanto);
    // Entered by a click too, the whole text is selected, so the first key runs ahead from the start.
    new AlEntrarEnCaja(
        &lista, lista.lineEdit(), [caja = lista.lineEdit()] { caja->selectAll(); }, true);
}

void enEspanol(QCalendarWidget& calendario)
{
    calendario.setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    calendario.setFirstDayOfWeek(Qt::Monday);
    calendario.setGridVisible(true);
    // The day is typed in the date box; in the calendar the keys move the day. Qt's own editor of a typed
    // date would be lost, memory and all, when the calendar closes before that editor times out.
    calendario.setDateEditEnabled(false);
}

Casilla::Casilla(const QString& etiqueta, QWidget* parent) : QCheckBox(etiqueta, parent)
{
    connect(this, &QCheckBox::clicked, this, [this] { alEditar(); });
}

void Casilla::mostrar(const Value& valor)
{
    setChecked(valor.toLogical());
}

namespace {

/// Drops what was typed or pasted beyond `ancho` characters from where it went in, as a one-line box does.
/// True when it dropped something: the change it makes reports itself.
bool recortar(QPlainTextEdit& caja, int ancho)
{
    const qsizetype sobra = caja.toPlainText().size() - ancho;
    if (ancho <= 0 || sobra <= 0)
        return false;
    QTextCursor cursor = caja.textCursor();
    const int fin = cursor.position();
    cursor.setPosition(std::max<int>(0, fin - int(sobra)));
    cursor.setPosition(fin, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    return true;
}

} // namespace

CajaMemo::CajaMemo(int ancho, QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setMinimumHeight(fontMetrics().lineSpacing() * 5);
    connect(this, &QPlainTextEdit::textChanged, this, [this, ancho] {
        if (document()->isModified() && !recortar(*this, ancho))
            alEditar();
    });
}

void CajaMemo::mostrar(const Value& valor)
{
    setPlainText(valor.toText());
    document()->setModified(false);
}

CajaRenglones::CajaRenglones(int ancho, QWidget* parent) : QPlainTextEdit(parent), ancho_(ancho)
{
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedWidth(anchoPara(*this, ancho));
    ajustarAlto();
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!document()->isModified())
            return;
        if (!recortar(*this, ancho_))
            alEditar();
    });
}

Value CajaRenglones::valor() const
{
    return toPlainText().replace(u'\n', u' ');
}

void CajaRenglones::mostrar(const Value& valor)
{
    setPlainText(valor.toText());
    document()->setModified(false);
}

void CajaRenglones::keyPressEvent(QKeyEvent* evento)
{
    // The form takes Enter, as it does from a one-line box.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        evento->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(evento);
}

void CajaRenglones::focusOutEvent(QFocusEvent* evento)
{
    if (toPlainText().contains(u'\n')) {
        // The field already holds the blanks; the box shows them now, keeping the caret where it was.
        const int posicion = textCursor().position();
        const bool modificado = document()->isModified();
        const QSignalBlocker bloqueo(this);
        setPlainText(valor().toText());
        document()->setModified(modificado);
        QTextCursor cursor = textCursor();
        cursor.setPosition(posicion);
        setTextCursor(cursor);
    }
    QPlainTextEdit::focusOutEvent(evento);
}

void CajaRenglones::resizeEvent(QResizeEvent* evento)
{
    QPlainTextEdit::resizeEvent(evento);
    ajustarAlto();
}

void CajaRenglones::ajustarAlto()
{
    // As tall as the field needs when it is full, at the width the box was given.
    const QFontMetrics metrica = fontMetrics();
    const int margen = 2 * (frameWidth() + int(document()->documentMargin()));
    const int porRenglon = std::max(1, (width() - margen) / std::max(1, metrica.averageCharWidth()));
    const int renglones = std::max(2, (ancho_ + porRenglon - 1) / porRenglon);
    const int alto = metrica.lineSpacing() * renglones + margen;
    if (height() != alto)
        setFixedHeight(alto);
}

Lista::Lista(const std::vector<Opcion>& opciones, QWidget* parent) : QComboBox(parent)
{
    setOpciones(opciones);
    setMaxVisibleItems(15);
    connect(this, &QComboBox::activated, this, [this] {
        fuera_.clear();
        alEditar();
    });
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!tecleando_)
            escritos_ = 0;
    });
}

void Lista::setOpciones(const std::vector<Opcion>& opciones)
{
    const Value mostrado = valor();
    clear();
    int ancho = 4;
    for (const Opcion& opcion : opciones) {
        addItem(opcion.texto, opcion.codigo);
        ancho = std::max(ancho, int(opcion.texto.size()));
    }
    setFixedWidth(anchoPara(*this, ancho + 3));
    mostrar(mostrado);
}

int Lista::filaQueEmpieza(const QString& texto) const
{
    for (int fila = 0; fila < count(); ++fila)
        if (itemText(fila).startsWith(texto, Qt::CaseInsensitive))
            return fila;
    return -1;
}

void Lista::keyPressEvent(QKeyEvent* evento)
{
    const QString tecla = evento->text();
    const bool conModificador =
        evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (tecla.size() != 1 || conModificador || !tecla.front().isPrint()) {
        if (evento->key() == Qt::Key_Backspace) {
            escritos_ = std::max(0, escritos_ - 1);
            return;
        }
        QComboBox::keyPressEvent(evento);
        return;
    }
    // Only blanks to "z" search: digits, unaccented letters and the common signs.
    const char16_t codigo = tecla.front().unicode();
    const int fila =
        codigo >= u' ' && codigo <= u'z' ? filaQueEmpieza(currentText().left(escritos_) + tecla) : -1;
    if (fila < 0) {
        if (codigo == u' ')
            QComboBox::keyPressEvent(evento); // a blank that continues no row opens the list
        return;
    }
    tecleando_ = true;
    setCurrentIndex(fila);
    tecleando_ = false;
    ++escritos_;
    emit activated(fila);
}

void Lista::focusInEvent(QFocusEvent* evento)
{
    escritos_ = 0;
    QComboBox::focusInEvent(evento);
}

Value Lista::valor() const
{
    return currentIndex() < 0 ? fuera_ : currentData().toString();
}

void Lista::mostrar(const Value& valor)
{
    const QString codigo = valor.toText();
    int fila = codigo.isEmpty() ? -1 : findData(codigo);
    if (fila < 0 && !usual_.isEmpty())
        fila = findData(usual_);
    setCurrentIndex(fila);
    fuera_ = fila < 0 ? codigo : QString();
    if (mostrarAjenos_)
        setPlaceholderText(fuera_);
}

namespace {

std::vector<Lista::Opcion> siglasConSuNombre()
{
    std::vector<Lista::Opcion> opciones;
    for (const auto& [codigo, nombre] : tiposDeVia())
        opciones.push_back({codigo, codigo + "  " + nombre});
    return opciones;
}

} // namespace

ListaSiglas::ListaSiglas(QWidget* parent) : Lista(siglasConSuNombre(), parent)
{
    setToolTip("Tipo de vía");
    setFixedWidth(anchoPara(*this, 6));
    view()->setMinimumWidth(anchoPara(*this, 17));
}

QString ListaSiglas::mostrado() const
{
    return currentIndex() < 0 ? QString() : currentData().toString();
}

void ListaSiglas::paintEvent(QPaintEvent*)
{
    QStylePainter pintor(this);
    QStyleOptionComboBox opcion;
    initStyleOption(&opcion);
    opcion.currentText = mostrado();
    pintor.drawComplexControl(QStyle::CC_ComboBox, opcion);
    pintor.drawControl(QStyle::CE_ComboBoxLabel, opcion);
}

const std::vector<Lista::Opcion>& provincias()
{
    static const std::vector<Lista::Opcion> todas{{"01", "Araba/Álava"},
                                                  {"02", "Albacete"},
                                                  {"03", "Alicante/Alacant"},
                                                  {"04", "Almería"},
                                                  {"05", "Ávila"},
                                                  {"06", "Badajoz"},
                                                  {"07", "Balears, Illes"},
                                                  {"08", "Barcelona"},
                                                  {"09", "Burgos"},
                                                  {"10", "Cáceres"},
                                                  {"11", "Cádiz"},
                                                  {"12", "Castellón/Castelló"},
                                                  {"13", "Ciudad Real"},
                                                  {"14", "Córdoba"},
                                                  {"15", "Coruña, A"},
                                                  {"16", "Cuenca"},
                                                  {"17", "Girona"},
                                                  {"18", "Granada"},
                                                  {"19", "Guadalajara"},
                                                  {"20", "Gipuzkoa"},
                                                  {"21", "Huelva"},
                                                  {"22", "Huesca"},
                                                  {"23", "Jaén"},
                                                  {"24", "León"},
                                                  {"25", "Lleida"},
                                                  {"26", "Rioja, La"},
                                                  {"27", "Lugo"},
                                                  {"28", "Madrid"},
                                                  {"29", "Málaga"},
                                                  {"30", "Murcia"},
                                                  {"31", "Navarra"},
                                                  {"32", "Ourense"},
                                                  {"33", "Asturias"},
                                                  {"34", "Palencia"},
                                                  {"35", "Palmas, Las"},
                                                  {"36", "Pontevedra"},
                                                  {"37", "Salamanca"},
                                                  {"38", "Santa Cruz de Tenerife"},
                                                  {"39", "Cantabria"},
                                                  {"40", "Segovia"},
                                                  {"41", "Sevilla"},
                                                  {"42", "Soria"},
                                                  {"43", "Tarragona"},
                                                  {"44", "Teruel"},
                                                  {"45", "Toledo"},
                                                  {"46", "Valencia/València"},
                                                  {"47", "Valladolid"},
                                                  {"48", "Bizkaia"},
                                                  {"49", "Zamora"},
                                                  {"50", "Zaragoza"},
                                                  {"51", "Ceuta"},
                                                  {"52", "Melilla"}};
    return todas;
}

const std::vector<Lista::Opcion>& tiposDeVia()
{
    static const std::vector<Lista::Opcion> tipos{
        {"AL", "Alameda"},   {"AD", "Aldea"},    {"AP", "Apartamento"},  {"AV", "Avenida"},
        {"BO", "Barrio"},    {"BL", "Bloque"},   {"CL", "Calle"},        {"CM", "Camino"},
        {"CR", "Carretera"}, {"CH", "Chalet"},   {"CS", "Caserío"},      {"CO", "Colonia"},
        {"CT", "Cuesta"},    {"ED", "Edificio"}, {"GL", "Glorieta"},     {"GR", "Grupo"},
        {"LG", "Lugar"},     {"MN", "Manzana"},  {"MC", "Mercado"},      {"MN", "Municipio"},
        {"PQ", "Parque"},    {"PJ", "Pasaje"},   {"PS", "Paseo"},        {"PZ", "Plaza"},
        {"PB", "Poblado"},   {"PG", "Polígono"}, {"PR", "Prolongación"}, {"RB", "Rambla"},
        {"RD", "Ronda"},     {"TR", "Travesía"}, {"UR", "Urbanización"}};
    return tipos;
}

namespace {

/// Hands the box each typed letter already in capitals, so that whatever follows its typing (the record's
/// field, a box that repeats it) sees the capital and not the small letter it was before.
class TeclasEnMayusculas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString mayusculas = tecla->text().toUpper();
        if (mayusculas == tecla->text())
            return false;
        QKeyEvent otra(tecla->type(), tecla->key(), tecla->modifiers(), tecla->nativeScanCode(),
                       tecla->nativeVirtualKey(), tecla->nativeModifiers(), mayusculas, tecla->isAutoRepeat(),
                       tecla->count());
        QApplication::sendEvent(objeto, &otra);
        return true;
    }
};

} // namespace

void enMayusculas(QLineEdit* caja)
{
    caja->installEventFilter(new TeclasEnMayusculas(caja));
    // What comes in otherwise, as a paste, is turned into capitals once it is in.
    QObject::connect(caja, &QLineEdit::textEdited, caja, [caja](const QString& texto) {
        const int cursor = caja->cursorPosition();
        caja->setText(texto.toUpper());
        caja->setCursorPosition(cursor);
    });
}

void seleccionarAlEntrar(QLineEdit* caja)
{
    caja->selectAll();
    QTimer::singleShot(0, caja, &QLineEdit::selectAll);
}

void seleccionarSiempreAlEntrar(QLineEdit* caja, bool alActivarse)
{
    new AlEntrarEnCaja(
        caja, caja, [caja] { caja->selectAll(); }, alActivarse);
}

std::function<void()> alFinalAlEntrar(QLineEdit* caja)
{
    auto alFinal = [caja] {
        const QString texto = caja->text();
        qsizetype fin = texto.size();
        while (fin > 0 && texto.at(fin - 1).isSpace())
            --fin;
        caja->setCursorPosition(int(fin));
    };
    new AlEntrarEnCaja(caja, caja, alFinal, true, true);
    return alFinal;
}

void comoClave(QLineEdit* caja)
{
    caja->setEchoMode(QLineEdit::Password);
    // Whatever the style would draw, the character shown is "*".
    caja->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
}

void limitar(Control* control, int ancho)
{
    // Never wider than its field: what the field cannot keep would be lost on saving.
    if (auto* caja = qobject_cast<QLineEdit*>(control->widget()))
        caja->setMaxLength(std::min(ancho, caja->maxLength()));
}

void soloCifras(Control* control, int ancho)
{
    if (auto* caja = qobject_cast<QLineEdit*>(control->widget()))
        soloCifras(caja, ancho);
}

void soloCifras(QLineEdit* caja, int ancho)
{
    caja->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString("[0-9]{0,%1}").arg(ancho)), caja));
}

} // namespace tavorix
