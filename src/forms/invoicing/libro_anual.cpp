#include "forms/invoicing/libro_anual.h"

#include "clases/busqueda.h"
#include "clases/controles/botones.h"
#include "clases/controles/imagen.h"
#include "clases/pantallas/facturas.h"
#include "clases/registro.h"
#include "platform/os/paths.h"
#include "platform/values/text.h"
#include "prgs/database/tablas/referencia.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGlyphRun>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <optional>
#include <utility>
#include <vector>

namespace tavorix {
namespace {

/// The year of a book: its arrows run from 1900 to 2100, while a year typed must be from 1990 on.
class CajaEjercicio : public QSpinBox {
public:
    CajaEjercicio() { setRange(1900, 2100); }

protected:
    QValidator::State validate(QString& texto, int& posicion) const override
    {
        const QValidator::State estado = QSpinBox::validate(texto, posicion);
        const int anio = valueFromText(texto);
        // What the arrows reached is shown, and stands, even below the first year that may be typed.
        if (estado == QValidator::Acceptable && anio < 1990 && anio != value())
            return QValidator::Intermediate;
        return estado;
    }
};

/// The glyphs of a line of figures (digits, blanks and the signs that amounts, dates and codes are written
/// with), placed as the font's own advances and kerning place them: such a line needs none of the shaping that
/// words may need for their ligatures, marks or scripts, and is drawn exactly as drawText draws it.
class GlifosDeCifras {
public:
    /// The line's glyphs at their places from its start, or none when it holds other characters or the font
    /// lacks one of them.
    std::optional<QGlyphRun> deCifras(const QFont& fuente, const QString& texto)
    {
        if (texto.isEmpty() || texto.size() > 64)
            return std::nullopt;
        for (const QChar c : texto)
            if (!esCifra(c.unicode()))
                return std::nullopt;
        if (!crudo_.isValid() || fuente != fuente_) {
            fuente_ = fuente;
            crudo_ = QRawFont::fromFont(fuente);
        }
        if (!crudo_.isValid())
            return std::nullopt;
        const QList<quint32> glifos = crudo_.glyphIndexesForString(texto);
        if (glifos.size() != texto.size() || glifos.contains(0u))
            return std::nullopt;
        const QList<QPointF> avances = crudo_.advancesForGlyphIndexes(glifos, QRawFont::KernedAdvances);
        QList<QPointF> sitios;
        sitios.reserve(glifos.size());
        qreal x = 0;
        for (const QPointF& avance : avances) {
            sitios.append(QPointF(x, 0));
            x += avance.x();
        }
        // As QFontMetrics rounds the width of a line.
        ancho_ = qRound(x);
        QGlyphRun linea;
        linea.setRawFont(crudo_);
        linea.setGlyphIndexes(glifos);
        linea.setPositions(sitios);
        return linea;
    }

    int ancho() const { return ancho_; } ///< of the latest line, in whole pixels

private:
    static bool esCifra(char16_t c)
    {
        return (c >= u'0' && c <= u'9') || c == u' ' || c == u'.' || c == u',' || c == u'/' || c == u'-' ||
               c == u':' || c == u'+' || c == u'%';
    }

    QFont fuente_;
    QRawFont crudo_;
    int ancho_ = 0;
};

/// Paints a cell of a book as the standard delegate does, background, selection, picture, text and focus, but
/// draws the text, a single line, straight with the painter rather than laying it out as a paragraph: a
/// screenful is painted several times quicker.
class CeldaDeLibro : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override
    {
        QStyleOptionViewItem o = opcion;
        // A cell drawn in a colour of its own takes a palette that already has it, so that the standard
        // preparation below finds its text brush in place and copies no palette of its own.
        if (const QVariant primerPlano = indice.data(Qt::ForegroundRole); primerPlano.canConvert<QBrush>()) {
            const QPalette::ColorGroup grupo = o.palette.currentColorGroup();
            o.palette = paletaCon(opcion.palette, qvariant_cast<QBrush>(primerPlano));
            o.palette.setCurrentColorGroup(grupo);
        }
        initStyleOption(&o, indice);
        const QWidget* vista = o.widget;
        QStyle* estilo = vista ? vista->style() : QApplication::style();
        pintor->save();
        estilo->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, pintor, vista);
        // The picture on the left, in its width and a margin each side, and the text in all the cell after it,
        // as the style lays out a table's cell; worked out here, since the style measures the text to do it.
        const int margen = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1;
        QRect delTexto = o.rect;
        if (o.features & QStyleOptionViewItem::HasDecoration) {
            const int ancho = o.decorationSize.width() + 2 * margen;
            const QRect franja =
                QStyle::visualRect(o.direction, o.rect, QRect(o.rect.x(), o.rect.y(), ancho, o.rect.height()));
            const QRect sitio =
                QStyle::alignedRect(o.direction, o.decorationAlignment, o.decorationSize, franja);
            o.icon.paint(pintor, sitio, o.decorationAlignment, QIcon::Normal, QIcon::Off);
            delTexto = QStyle::visualRect(o.direction, o.rect, o.rect.adjusted(ancho, 0, 0, 0));
        }
        if (!o.text.isEmpty()) {
            const QPalette::ColorGroup grupo = !(o.state & QStyle::State_Enabled)  ? QPalette::Disabled
                                               : !(o.state & QStyle::State_Active) ? QPalette::Inactive
                                                                                   : QPalette::Normal;
            pintor->setPen(o.palette.color(grupo, o.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                   : QPalette::Text));
            const QRect sitio = delTexto.adjusted(margen, 0, -margen, 0);
            // Measured once and drawn at its place on the line, not laid out as a paragraph is: what does not
            // fit is cut short as the standard delegate cuts it. Figures and their signs, most of a book, are
            // drawn from their glyphs with no shaping at all.
            QString texto = o.text;
            // Only on a device drawn pixel for pixel, where the font's glyphs are those that drawText would
            // draw.
            const std::optional<QGlyphRun> cifras = pintor->deviceTransform().type() <= QTransform::TxTranslate
                                                        ? glifos_.deCifras(o.font, texto)
                                                        : std::nullopt;
            int ancho = cifras ? glifos_.ancho() : o.fontMetrics.horizontalAdvance(texto);
            const bool cabe = ancho <= sitio.width();
            if (!cabe) {
                texto = o.fontMetrics.elidedText(texto, o.textElideMode, sitio.width());
                ancho = o.fontMetrics.horizontalAdvance(texto);
            }
            const Qt::Alignment alineacion = QStyle::visualAlignment(o.direction, o.displayAlignment);
            const int x = alineacion & Qt::AlignRight     ? sitio.right() + 1 - ancho
                          : alineacion & Qt::AlignHCenter ? sitio.left() + (sitio.width() - ancho) / 2
                                                          : sitio.left();
            const int alto = o.fontMetrics.height();
            const int y = alineacion & Qt::AlignTop      ? sitio.top()
                          : alineacion & Qt::AlignBottom ? sitio.bottom() + 1 - alto
                                                         : sitio.top() + (sitio.height() - alto) / 2;
            if (alto > sitio.height()) // a line taller than its row stays within it
                pintor->setClipRect(sitio, Qt::IntersectClip);
            if (cifras && cabe)
                pintor->drawGlyphRun(QPointF(x, y + o.fontMetrics.ascent()), *cifras);
            else {
                pintor->setFont(o.font);
                pintor->drawText(QPoint(x, y + o.fontMetrics.ascent()), texto);
            }
        }
        if (o.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect foco;
            foco.QStyleOption::operator=(o);
            foco.rect = estilo->subElementRect(QStyle::SE_ItemViewItemFocusRect, &o, vista);
            foco.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            foco.backgroundColor =
                o.palette.color(o.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
            estilo->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, pintor, vista);
        }
        pintor->restore();
    }

private:
    /// The view's palette with its text in `primerPlano`, made once for each colour the cells are drawn in
    /// while the view keeps its palette.
    const QPalette& paletaCon(const QPalette& base, const QBrush& primerPlano) const
    {
        if (!base.isCopyOf(base_)) {
            base_ = base;
            paletas_.clear();
        }
        for (const auto& [brocha, paleta] : paletas_)
            if (brocha == primerPlano)
                return paleta;
        QPalette paleta = base;
        paleta.setBrush(QPalette::Text, primerPlano);
        return paletas_.emplace_back(primerPlano, std::move(paleta)).second;
    }

    mutable GlifosDeCifras glifos_;
    mutable QPalette base_;
    mutable std::vector<std::pair<QBrush, QPalette>> paletas_;
};

BotonesLibro botonesDelLibro()
{
    BotonesLibro botones{new QPushButton(QIcon::fromTheme("document-preview"), "&Ver"),
                         new QPushButton(QIcon::fromTheme("document-print"), "Imp&rimir"),
                         botonAceptar("Cmdaceptar1")};
    botones.ver->setObjectName("CmdExpte");
    botones.ver->setToolTip("Ver ");
    botones.ver->setStatusTip("Ver detalle");
    botones.imprimir->setObjectName("Cmdimprimir1");
    botones.imprimir->setToolTip("Vista previa/Imprimir");
    botones.imprimir->setStatusTip("Vista previa o Imprimir");
    for (QPushButton* boton : {botones.ver, botones.imprimir, botones.aceptar})
        boton->setCursor(Qt::PointingHandCursor);
    return botones;
}

} // namespace

RejillaLibro::RejillaLibro(int columnas, Formato formato)
    : QTableWidget(0, columnas), formato_(std::move(formato))
{
    setItemDelegate(new CeldaDeLibro(this));
    // The grid keeps its room between the cells, but its lines are drawn by paintEvent below.
    setGridStyle(Qt::NoPen);
}

void RejillaLibro::paintEvent(QPaintEvent* evento)
{
    QTableWidget::paintEvent(evento);
    if (!showGrid() || rowCount() == 0 || columnCount() == 0)
        return;
    // The lines the table draws with a pen one pixel wide, in the same pixels: under each row and after each
    // column, within the rows and columns there are. Filled as rectangles, they cost a fraction of a pen's.
    QStyleOptionViewItem opcion;
    initViewItemOption(&opcion);
    const QColor color =
        QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &opcion, this)));
    const bool alReves = isRightToLeft();
    const int derecha = horizontalHeader()->length() - horizontalHeader()->offset() - (alReves ? 0 : 1);
    const int abajo = verticalHeader()->length() - verticalHeader()->offset() - 1;
    QPainter pintor(viewport());
    for (QRect zona : evento->region()) {
        zona.setBottom(std::min(zona.bottom(), abajo));
        if (alReves)
            zona.setLeft(std::max(zona.left(), viewport()->width() - derecha));
        else
            zona.setRight(std::min(zona.right(), derecha));
        if (!zona.isValid())
            continue;
        const int primera = std::max(0, rowAt(zona.top()));
        const int ultima = rowAt(zona.bottom()) < 0 ? rowCount() - 1 : rowAt(zona.bottom());
        for (int fila = primera; fila <= ultima; ++fila)
            if (!isRowHidden(fila))
                pintor.fillRect(
                    QRect(zona.left(), rowViewportPosition(fila) + rowHeight(fila) - 1, zona.width(), 1),
                    color);
        const int izquierda = columnAt(alReves ? zona.right() : zona.left());
        const int hasta = columnAt(alReves ? zona.left() : zona.right());
        const int desde = std::max(0, std::min(izquierda, hasta));
        const int hastaColumna =
            std::max(izquierda, hasta) < 0 ? columnCount() - 1 : std::max(izquierda, hasta);
        for (int columna = desde; columna <= hastaColumna; ++columna)
            if (!isColumnHidden(columna)) {
                const int x = columnViewportPosition(columna) + (alReves ? 0 : columnWidth(columna) - 1);
                pintor.fillRect(QRect(x, zona.top(), 1, zona.height()), color);
            }
    }
}

void RejillaLibro::mostrar(int filas)
{
    {
        // The cells go quietly: the whole grid is painted again below.
        const QSignalBlocker quieto(model());
        for (const int fila : hechas_)
            for (int c = 0; c < columnCount(); ++c)
                delete takeItem(fila, c);
    }
    hechas_.clear();
    hecha_.assign(filas, false);
    // The rows found belong to the rows shown before; each column keeps only what it sought and how.
    for (auto& [columna, busqueda] : busquedas_) {
        busqueda.aciertos.clear();
        busqueda.mostrado = 0;
    }
    setRowCount(filas);
    viewport()->update();
    // What the user sees first is there at once, for whoever reads the cells before they are painted.
    hacerVisibles();
}

bool RejillaLibro::viewportEvent(QEvent* evento)
{
    if (evento->type() == QEvent::Paint)
        hacerVisibles();
    return QTableWidget::viewportEvent(evento);
}

void RejillaLibro::hacerVisibles()
{
    if (rowCount() == 0)
        return;
    // The rows in sight; a generous screenful while the grid has not been given its size yet.
    const int alto = std::max(1, rowHeight(0));
    const int primera = std::max(0, rowAt(0));
    const int enVista = viewport()->height() / alto + 2;
    const int ultima =
        std::min(rowCount(), primera + (testAttribute(Qt::WA_Resized) ? enVista : std::max(enVista, 40)));
    // Rows long out of sight are let go, so that scrolling through the year does not keep it all in cells.
    if (hechas_.size() > 400) {
        const QSignalBlocker quieto(model());
        std::erase_if(hechas_, [&](int fila) {
            if (fila >= primera && fila < ultima)
                return false;
            for (int c = 0; c < columnCount(); ++c)
                delete takeItem(fila, c);
            hecha_[fila] = false;
            return true;
        });
    }
    for (int fila = primera; fila < ultima; ++fila)
        if (!hecha_[fila])
            hacerFila(fila);
}

void RejillaLibro::buscarEn(Dialogos& dialogos, std::map<int, Value::Type> columnas)
{
    dialogos_ = &dialogos;
    buscables_ = std::move(columnas);
}

void RejillaLibro::keyPressEvent(QKeyEvent* evento)
{
    const Qt::KeyboardModifiers modificadores = evento->modifiers() & ~Qt::KeypadModifier;
    const int columna = currentColumn();
    if (!dialogos_ || columna < 0) {
        QTableWidget::keyPressEvent(evento);
        return;
    }
    if (evento->key() == Qt::Key_F3 && modificadores == Qt::NoModifier) {
        // F3 steps through the rows the column's last search found; after the last, the first again.
        if (const auto busqueda = busquedas_.find(columna);
            busqueda != busquedas_.end() && !busqueda->second.aciertos.empty()) {
            Busqueda& b = busqueda->second;
            b.mostrado = (b.mostrado + 1) % b.aciertos.size();
            irA(b.aciertos[b.mostrado], columna);
        }
        return;
    }
    // Any printable key but "{" opens the search box with it, in a column of a field; elsewhere it does
    // nothing.
    const QString texto = evento->text();
    if (!texto.isEmpty() && texto.front().isPrint() && texto.front() != u'{' &&
        !(modificadores & (Qt::ControlModifier | Qt::AltModifier))) {
        if (buscables_.contains(columna))
            buscar(columna, texto);
        return;
    }
    QTableWidget::keyPressEvent(evento);
}

void RejillaLibro::buscar(int columna, const QString& empiezo)
{
    if (rowCount() == 0)
        return;
    Busqueda& busqueda = busquedas_[columna];
    Criterio anterior = busqueda.criterio;
    anterior.texto = empiezo;
    const TipoDeColumna tipo{buscables_.at(columna)};
    DialogoBusqueda dialogo(anterior, tipo, this);
    const bool aceptado = dialogo.exec() == QDialog::Accepted;
    const Criterio criterio = dialogo.criterio();
    busqueda.criterio = {QString(), criterio.distinguirMayusculas, criterio.enCualquierPosicion};
    if (!aceptado)
        return;
    // Nothing is sought for a blank text or the empty date.
    const Value buscado = valorBuscado(tipo, criterio.texto);
    if (buscado.isBlank())
        return;
    busqueda.criterio = criterio;
    busqueda.aciertos.clear();
    busqueda.mostrado = 0;
    const TextPattern patron(criterio.texto, criterio.distinguirMayusculas, criterio.enCualquierPosicion);
    for (int fila = 0; fila < rowCount(); ++fila) {
        // Each row is read as the book shows it, whether or not its cells are made.
        QTableWidgetItem celda;
        formato_(fila, columna, celda);
        const bool acierto = tipo.esTexto() ? patron.matches(celda.text())
                                            : Date::parse(celda.text()).value_or(Date()) == buscado.toDate();
        if (acierto)
            busqueda.aciertos.push_back(fila);
    }
    if (busqueda.aciertos.empty()) {
        QApplication::beep();
        dialogos_->informar(" No se encontró : " +
                                (tipo.esTexto() ? criterio.texto.trimmed() : buscado.toDate().toString()),
                            "Aviso");
        return;
    }
    irA(busqueda.aciertos.front(), columna);
}

void RejillaLibro::irA(int fila, int columna)
{
    if (fila < 0 || fila >= rowCount())
        return;
    setCurrentCell(fila, columna);
    scrollTo(model()->index(fila, columna));
}

void RejillaLibro::hacerFila(int fila)
{
    // Made before it is in the grid, a cell tells nobody of its contents; painting is about to read them.
    const QSignalBlocker quieto(model());
    for (int c = 0; c < columnCount(); ++c) {
        auto* celda = new QTableWidgetItem;
        formato_(fila, c, *celda);
        setItem(fila, c, celda);
    }
    hecha_[fila] = true;
    hechas_.push_back(fila);
}

LibroAnual::LibroAnual(Contexto& app, int columnas, RejillaLibro::Formato formato, AlVolver alVolver)
    : Formulario(app),
      monedas_(leerMonedas(app.db)),
      ejercicio_(new CajaEjercicio),
      colegiados_(new QComboBox),
      moneda_(new QComboBox),
      imagenMoneda_(new QLabel),
      rejilla_(new RejillaLibro(columnas, std::move(formato))),
      botones_(botonesDelLibro()),
      alVolver_(alVolver)
{
    setResultado(SinDatos{});
    // It may be minimised out of the way while the user works elsewhere, but not maximised.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const Monedas& tabla = tavorix::moneda;
    for (const Record& fila : app.db.select(tabla)) {
        const QString abreviado = fila[tabla.abreviado].trimmed().toUpper();
        QPixmap dibujo;
        if (const QString codificado = fila[tabla.bmp].trimmed(); !codificado.isEmpty())
            dibujo.loadFromData(QByteArray::fromBase64(codificado.toLatin1()));
        if (!dibujo.isNull())
            dibujos_.insert(abreviado, dibujo);
    }
    imagenMoneda_->setObjectName("imagenMoneda");
    botones_.imprimir->setEnabled(puedeImprimir());
    connect(botones_.imprimir, &QPushButton::clicked, this, [this] {
        if (puedeImprimir())
            imprimir();
    });
    prepararFiltros(app, ejercicio_, colegiados_, moneda_, monedas_);
    mostrarImagenMoneda();
    connect(moneda_, &QComboBox::currentIndexChanged, this, [this] {
        mostrarImagenMoneda();
        totalizar();
        botones_.ver->setFocus();
    });
}

void LibroAnual::alActivarse()
{
    // Coming back, from a card or the print dialog, from another screen of the main window or from another
    // window, shows what was saved meanwhile, here or elsewhere; the rows held stand while nothing was.
    if (alVolver_ == AlVolver::Releer)
        refrescar();
}

void LibroAnual::refrescar()
{
    if (vigentes())
        filtrar();
    else
        releer();
}

bool LibroAnual::vigentes() const
{
    return leidas_.here >= 0 && leidas_ == app.db.generation();
}

void LibroAnual::leidas()
{
    // A rate changed while the book was open converts the rows from then on; the list keeps what it offered.
    tasas_ = leerMonedas(app.db);
    leidas_ = app.db.generation();
}

const Divisa* LibroAnual::elegida() const
{
    return buscarMoneda(monedas_, moneda_->currentText());
}

void LibroAnual::alMostrarFilas()
{
    rejilla_->setCurrentCell(rejilla_->rowCount() > 0 ? 0 : -1, rejilla_->rowCount() > 0 ? 0 : -1);
    // A year being typed or stepped through keeps its box.
    if (!ejercicio_->hasFocus())
        rejilla_->setFocus();
}

void LibroAnual::celdaMoneda(QTableWidgetItem& celda, const QString& abreviado) const
{
    const auto dibujo = dibujos_.constFind(abreviado.trimmed().toUpper());
    if (dibujo == dibujos_.cend())
        celda.setText(abreviado);
    else {
        celda.setData(Qt::DecorationRole, *dibujo);
        celda.setToolTip(abreviado.trimmed());
    }
}

void LibroAnual::mostrarImagenMoneda()
{
    // The picture the currency has now: one picked for it in the currency screen meanwhile shows.
    const QString elegida = moneda_->currentText().trimmed().toUpper();
    QString archivo;
    for (const Record& fila : app.db.select(tavorix::moneda))
        if (fila[tavorix::moneda.abreviado].trimmed().toUpper() == elegida) {
            archivo = fila[tavorix::moneda.imagen].trimmed();
            break;
        }
    QPixmap imagen;
    if (!archivo.isEmpty())
        imagen.load(os::resolve(app.carpetas.ruta("BMPS"), archivo));
    mostrarImagenDeMoneda(*imagenMoneda_, imagen);
}

void prepararFiltros(Contexto& app, QSpinBox* ejercicio, QComboBox* colegiados, QComboBox* moneda,
                     const std::vector<Divisa>& monedas)
{
    ejercicio->setObjectName("ejercicio");
    ejercicio->setValue(app.hoy().year());
    const ListaColegiados lista = colegiadosDelDespacho(app.db);
    colegiados->setObjectName("ComboColegiados");
    colegiados->addItems(lista.nombres);
    colegiados->setCurrentIndex(lista.porDefecto);
    moneda->setObjectName("ComboMoneda");
    for (const Divisa& d : monedas)
        moneda->addItem(d.abreviado);
    moneda->setCurrentText(app.ajustes._monedatxt);
}

void prepararRejilla(QTableWidget* rejilla, const QStringList& cabeceras, int ancho)
{
    rejilla->setObjectName("rejilla");
    rejilla->setHorizontalHeaderLabels(cabeceras);
    rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla->verticalHeader()->hide();
    rejilla->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    rejilla->setMinimumSize(ancho, rejilla->fontMetrics().height() * 18);
}

QHBoxLayout* filaDeFiltros(std::initializer_list<std::pair<const char*, QWidget*>> cajas)
{
    auto* fila = new QHBoxLayout;
    for (auto [texto, caja] : cajas) {
        auto* etiqueta = new QLabel(texto);
        etiqueta->setBuddy(caja);
        fila->addWidget(etiqueta);
        fila->addWidget(caja);
    }
    return fila;
}

std::vector<QLineEdit*> cajasDeTotales(QHBoxLayout* fila, std::initializer_list<const char*> nombres)
{
    std::vector<QLineEdit*> cajas;
    for (const char* nombre : nombres) {
        auto* caja = new QLineEdit;
        caja->setObjectName(nombre);
        caja->setReadOnly(true);
        caja->setAlignment(Qt::AlignRight);
        cajas.push_back(caja);
        fila->addWidget(caja);
    }
    return cajas;
}

PieDeTotales pieDeTotales(QTableWidget* rejilla, int primera, std::initializer_list<const char*> nombres)
{
    auto* fila = new QHBoxLayout;
    fila->setSpacing(0);
    auto* rotulo = new QLabel("TOTALES");
    fila->addWidget(rotulo);
    std::vector<QLineEdit*> cajas = cajasDeTotales(fila, nombres);
    fila->addStretch(1);
    const auto alinear = [rejilla, rotulo, primera, cajas] {
        int antes = rejilla->frameWidth();
        for (int c = 0; c < primera; ++c)
            antes += rejilla->columnWidth(c);
        rotulo->setFixedWidth(antes);
        for (int i = 0; i < int(cajas.size()); ++i)
            cajas[i]->setFixedWidth(rejilla->columnWidth(primera + i));
    };
    QObject::connect(rejilla->horizontalHeader(), &QHeaderView::sectionResized, rotulo, alinear);
    alinear();
    return {fila, std::move(cajas)};
}

void verFacturaElegida(Contexto& app, const QTableWidget& rejilla, const std::vector<FilaLibro>& filas,
                       const std::vector<int>& mostradas)
{
    const int fila = rejilla.currentRow();
    if (fila < 0 || fila >= int(mostradas.size())) {
        app.dialogos.mostrar({"No se ha seleccionado Factura", "Ver Encargo", Icono::Pregunta});
        return;
    }
    const FilaLibro& elegida = filas[mostradas[fila]];
    app.registro.abrir(app, pantallas::fichaFactura, Apertura{Accion::Ver, elegida.orden, elegida.cod_expte});
}

} // namespace tavorix
