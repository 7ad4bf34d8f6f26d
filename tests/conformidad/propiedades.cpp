/*
 * Reads what a live Qt window or control shows and returns it as text, driving the screen by mouse
 * and keyboard where a reading needs it. deVentana and deControl choose a reader by the property's
 * name and hand back a Lectura holding either a value or the reason there is none. deControl first
 * turns the pages that hide the control, and several readers go through caja to reach the widget
 * that takes the typing. No state is kept here between calls, but the screen itself can change:
 * turned pages stay turned, and text typed by acepta stays in its box.
 */
#include "propiedades.h"

#include "clases/controles/cajas.h"
#include "clases/formulario.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <QValidator>

namespace tavorix::test::conformidad {
namespace {

QString siNo(bool valor)
{
    return valor ? "si" : "no";
}

/// The title bar's buttons in the order they stand on it.
QString botones(Qt::WindowFlags flags)
{
    // The flags are tested in a fixed order, so a given set of buttons has one spelling: minimize
    // and close together read "minimizar,cerrar" however the flags were combined.
    QStringList lista;
    if (flags & Qt::WindowMinimizeButtonHint)
        lista << "minimizar";
    if (flags & Qt::WindowMaximizeButtonHint)
        lista << "maximizar";
    if (flags & Qt::WindowCloseButtonHint)
        lista << "cerrar";
    return lista.isEmpty() ? "ninguno" : lista.join(',');
}

/// The letter after the single & of a text, in capitals; empty when it has none.
QString letraDe(const QString& texto)
{
    // Stopping one short of the end keeps texto[i + 1] in range, so a lone & at the end counts as
    // no letter.
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] != '&')
            continue;
        if (texto[i + 1] == '&') {
            // A doubled && is a literal ampersand. This step and the loop's own pass over both
            // characters, so "Uno && &dos" gives "D" and not a blank.
            ++i;
            continue;
        }
        return texto[i + 1].toUpper();
    }
    return {};
}

/// The text a control shows as its own caption, if it has one.
std::optional<QString> textoPropio(QWidget& control)
{
    if (auto* boton = qobject_cast<QAbstractButton*>(&control))
        return boton->text();
    if (auto* etiqueta = qobject_cast<QLabel*>(&control))
        return etiqueta->text();
    if (auto* grupo = qobject_cast<QGroupBox*>(&control))
        return grupo->title();
    // No value means a kind of control without a caption, which differs from an empty caption:
    // deControl reports an error for the first and an empty reading for the second.
    return std::nullopt;
}

/// The label that names the control: the one whose buddy it is, or whose buddy is inside it, or whose buddy
/// hands the focus to it (a box that stands with its button in a row of their own).
QLabel* etiquetaDe(QWidget& ventana, QWidget& control)
{
    // The first match in findChildren order wins when several labels point at the same control.
    // Labels without a buddy are passed over.
    for (QLabel* etiqueta : ventana.findChildren<QLabel*>()) {
        QWidget* companero = etiqueta->buddy();
        if (companero &&
            (companero == &control || control.isAncestorOf(companero) || companero->focusProxy() == &control))
            return etiqueta;
    }
    return nullptr;
}

QString puntero(QWidget& control)
{
    // The viewport covers the inside of a scroll area and has a cursor of its own, so that is the
    // one the mouse shows over a text box or a list.
    QWidget* bajo = &control;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&control))
        bajo = area->viewport();
    switch (bajo->cursor().shape()) {
    case Qt::PointingHandCursor: return "mano";
    case Qt::ArrowCursor: return "flecha";
    case Qt::IBeamCursor: return "texto";
    // Other shapes keep their Qt number so that they stay apart in a report: the wait cursor reads
    // "forma 3".
    default: return "forma " + QString::number(bajo->cursor().shape());
    }
}

Lectura soloLectura(QWidget& control)
{
    // Asking the box rather than the control lets a composite answer for the line inside it, and
    // an editable list for its line edit.
    QWidget* box = caja(control);
    if (auto* linea = qobject_cast<QLineEdit*>(box))
        return {siNo(linea->isReadOnly())};
    if (auto* texto = qobject_cast<QPlainTextEdit*>(box))
        return {siNo(texto->isReadOnly())};
    if (auto* texto = qobject_cast<QTextEdit*>(box))
        return {siNo(texto->isReadOnly())};
    if (auto* numero = qobject_cast<QAbstractSpinBox*>(box))
        return {siNo(numero->isReadOnly())};
    // A list, a tick box or a button has no read-only state: it is enabled or not.
    if (qobject_cast<QComboBox*>(&control) || qobject_cast<QAbstractButton*>(&control) ||
        qobject_cast<QAbstractItemView*>(&control))
        return {"no"};
    // An empty value beside an error text is how the readers here say that the property does not
    // apply to the control.
    return {{}, "it is no box that takes typing"};
}

/// The most characters a one-line box takes: its length, or fewer where what checks its typing refuses more.
int longitudDeLinea(const QLineEdit& linea)
{
    // Without a validator maxLength is the whole answer. With one, growing runs of a digit, a
    // capital and a small letter are tried until a length is refused for all three. A validator
    // for up to five digits takes "11111" and refuses six of each letter, so the result is 5.
    const int maximo = linea.maxLength();
    const QValidator* validador = linea.validator();
    if (!validador)
        return maximo;
    int admitidos = 0;
    // The cap keeps the loop short, since a line edit's default maxLength is 32767. A validated
    // box that refuses nothing up to there reads 1000.
    for (int n = 1; n <= std::min(maximo, 1000); ++n) {
        bool alguno = false;
        for (const QChar letra : {QChar('1'), QChar('A'), QChar('a')}) {
            // validate takes both arguments by reference and may change them, so each letter gets
            // a fresh text and position.
            QString texto(n, letra);
            int posicion = n;
            // Intermediate counts as taken, because a line edit lets such text stand while it is
            // being typed.
            alguno = alguno || validador->validate(texto, posicion) != QValidator::Invalid;
        }
        if (!alguno)
            break;
        admitidos = n;
    }
    return admitidos;
}

/// What a many-line box keeps of a long text put into it; the box is given back what it showed.
int longitudDeTexto(QPlainTextEdit& texto)
{
    // Text and modified flag are saved first because the measuring replaces the whole content of
    // the box.
    const QString antes = texto.toPlainText();
    const bool modificado = texto.document()->isModified();
    constexpr int mucho = 100000;
    texto.selectAll();
    // Inserting over the selection sets off the box's change signals, so a limit kept by a handler
    // gets to act. A box without a limit reads 100000.
    texto.insertPlainText(QString(mucho, 'x'));
    // Lets queued handlers trim the text before it is counted.
    QApplication::processEvents();
    const int guardados = int(texto.toPlainText().size());
    texto.setPlainText(antes);
    // setPlainText clears the modified flag, so it has to be put back after the text and not
    // before.
    texto.document()->setModified(modificado);
    return guardados;
}

Lectura longitud(QWidget& control)
{
    // Tested ahead of caja, which could otherwise resolve the control to an inner line and report
    // that line's length.
    if (dynamic_cast<CajaNumero*>(&control))
        return {{}, "a number box's digits are checked with acepta"};
    QWidget* box = caja(control);
    if (auto* linea = qobject_cast<QLineEdit*>(box))
        return {QString::number(longitudDeLinea(*linea))};
    if (auto* texto = qobject_cast<QPlainTextEdit*>(box))
        return {QString::number(longitudDeTexto(*texto))};
    return {{}, "it is no box that takes typing"};
}

/// What the box shows, as the user reads it.
std::optional<QString> mostrado(QWidget& box)
{
    if (auto* linea = qobject_cast<QLineEdit*>(&box))
        return linea->displayText();
    if (auto* texto = qobject_cast<QPlainTextEdit*>(&box))
        return texto->toPlainText();
    if (auto* texto = qobject_cast<QTextEdit*>(&box))
        return texto->toPlainText();
    if (auto* numero = qobject_cast<QAbstractSpinBox*>(&box))
        return numero->text();
    return std::nullopt;
}

Lectura acepta(QWidget& control, const QString& tecleado)
{
    QWidget* box = caja(control);
    // Asked before the click, so a control that takes no typing is left untouched. The same test
    // makes the dereference at the end valid, since box does not change.
    if (!mostrado(*box))
        return {{}, "it is no box that takes typing"};
    clicar(*box);
    // pulsar and teclear are given no widget, so the keys need the focus to be on the box already.
    // A disabled box, for one, fails here.
    if (QApplication::focusWidget() != box)
        return {{}, "a click does not put the focus in it"};
    // Selecting and deleting what was there leaves just the outcome of the new typing. With a
    // maxLength of 3, typing "12345" reads back "123". The old content is not restored.
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_Delete);
    teclear(tecleado);
    return {*mostrado(*box)};
}

Lectura valor(QWidget& control)
{
    // The kinds with a state or a current item are tried before caja. A button that cannot be
    // checked has no state to give and goes on to the later cases.
    if (auto* boton = qobject_cast<QAbstractButton*>(&control); boton && boton->isCheckable())
        return {siNo(boton->isChecked())};
    if (auto* grupo = qobject_cast<QGroupBox*>(&control); grupo && grupo->isCheckable())
        return {siNo(grupo->isChecked())};
    if (auto* lista = qobject_cast<QComboBox*>(&control))
        return {lista->currentText()};
    if (auto* etiqueta = qobject_cast<QLabel*>(&control))
        return {etiqueta->text()};
    if (auto* vista = qobject_cast<QAbstractItemView*>(&control))
        return {vista->currentIndex().data().toString()};
    if (const std::optional<QString> texto = mostrado(*caja(control)))
        return {*texto};
    return {{}, "it shows no value"};
}

Lectura columnas(QWidget& control)
{
    QHeaderView* cabecera = nullptr;
    if (auto* tabla = qobject_cast<QTableView*>(&control))
        cabecera = tabla->horizontalHeader();
    else if (auto* arbol = qobject_cast<QTreeView*>(&control))
        cabecera = arbol->header();
    // A view without a model has a header without one too, and there would be no headings to ask
    // for.
    if (!cabecera || !cabecera->model())
        return {{}, "it is no grid with column headings"};
    QStringList titulos;
    for (int visual = 0; visual < cabecera->count(); ++visual) {
        // The user may have moved columns, so positions on the screen are turned into the model's.
        // With Codigo and Nombre in the model and Nombre dragged to the front, the result is
        // "Nombre|Codigo".
        const int logica = cabecera->logicalIndex(visual);
        // A column squeezed to no width is left out like a hidden one, as neither can be seen.
        if (!cabecera->isSectionHidden(logica) && cabecera->sectionSize(logica) > 0)
            titulos << cabecera->model()->headerData(logica, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    return {titulos.join('|')};
}

} // namespace

QWidget* caja(QWidget& control)
{
    // These types come first so that a spin box stands for itself, and not for the line edit that
    // findChild would discover inside it.
    if (qobject_cast<QLineEdit*>(&control) || qobject_cast<QPlainTextEdit*>(&control) ||
        qobject_cast<QTextEdit*>(&control) || qobject_cast<QAbstractSpinBox*>(&control))
        return &control;
    if (auto* lista = qobject_cast<QComboBox*>(&control))
        return lista->lineEdit() ? lista->lineEdit() : &control;
    // A composite names its typing part by its focus proxy, which may be a composite in turn,
    // hence the recursion.
    if (QWidget* delegado = control.focusProxy(); delegado && delegado != &control)
        return caja(*delegado);
    if (auto* linea = control.findChild<QLineEdit*>())
        return linea;
    // The result is never null: a control with no box inside comes back itself.
    return &control;
}

QWidget* buscar(QWidget& ventana, const QString& nombre)
{
    QWidget* parecido = nullptr;
    int parecidos = 0;
    for (QWidget* widget : ventana.findChildren<QWidget*>()) {
        // findChildren also goes down into dialogs whose parent is this window. Their widgets
        // answer to another window() and must not be mistaken for this screen's.
        if (widget->window() != &ventana)
            continue;
        // An exact name ends the search at once, even after near matches were counted. With
        // "TxtNombre" and "TXTNOMBRE" both present, "txtnombre" matches two and gives null.
        if (widget->objectName() == nombre)
            return widget;
        if (widget->objectName().compare(nombre, Qt::CaseInsensitive) == 0) {
            parecido = widget;
            ++parecidos;
        }
    }
    return parecidos == 1 ? parecido : nullptr;
}

void traerAlFrente(QWidget& ventana, QWidget& control)
{
    // Climbs from the control outwards, so inner page sets are turned before outer ones. For a
    // control on a back page of tabs that are themselves on a back page, the inner bar is not
    // visible yet and its index is set by code; the outer bar can then be clicked.
    for (QWidget* pagina = &control; pagina && pagina != &ventana; pagina = pagina->parentWidget()) {
        auto* paginas = qobject_cast<QStackedWidget*>(pagina->parentWidget());
        if (!paginas || paginas->currentWidget() == pagina)
            continue;
        // A QTabWidget keeps its pages in a stack of its own, so the tab widget is the page's
        // grandparent. A stack without one has no tabs to click.
        if (auto* pestanas = qobject_cast<QTabWidget*>(paginas->parentWidget())) {
            const int indice = pestanas->indexOf(pagina);
            QTabBar* barra = pestanas->tabBar();
            if (barra->isVisible() && barra->isTabEnabled(indice))
                QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(indice).center());
            QApplication::processEvents();
            // Covers a hidden bar, a disabled tab and a click that did not turn the page, so the
            // control is brought forward in those cases too.
            if (pestanas->currentIndex() != indice)
                pestanas->setCurrentIndex(indice);
        } else {
            paginas->setCurrentWidget(pagina);
        }
        QApplication::processEvents();
    }
}

void clicar(QWidget& control)
{
    // A page is clicked on its tab.
    if (auto* paginas = qobject_cast<QStackedWidget*>(control.parentWidget()))
        if (auto* pestanas = qobject_cast<QTabWidget*>(paginas->parentWidget())) {
            QTabBar* barra = pestanas->tabBar();
            QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pestanas->indexOf(&control)).center());
            QApplication::processEvents();
            return;
        }
    if (auto* boton = qobject_cast<QAbstractButton*>(&control)) {
        clic(boton);
        return;
    }
    QWidget* destino = caja(control);
    // A scroll area takes its mouse events on the viewport, so that is where a text box or a list
    // has to be clicked.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(destino))
        destino = area->viewport();
    QTest::mouseClick(destino, Qt::LeftButton, {}, destino->rect().center());
    QApplication::processEvents();
}

Lectura deVentana(QWidget& ventana, Como como, const QString& propiedad)
{
    if (propiedad == "titulo")
        return {ventana.windowTitle()};
    if (propiedad == "ayuda") {
        // A window that is no Formulario reads as empty help, not as an error.
        auto* formulario = qobject_cast<Formulario*>(&ventana);
        return {formulario ? formulario->ayuda() : QString()};
    }
    if (propiedad == "minimo")
        return {QString("%1x%2").arg(ventana.minimumWidth()).arg(ventana.minimumHeight())};
    if (propiedad == "foco") {
        // Climbs from the focused widget to the nearest one with a name. Names starting with "qt_"
        // are Qt's own inner parts, such as the line of a spin box, and passing over them yields
        // the name of the spin box.
        for (QWidget* widget = ventana.focusWidget(); widget && widget != &ventana;
             widget = widget->parentWidget())
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
                return {widget->objectName()};
        return {""};
    }
    // The properties above come from the window alone. Modality and buttons depend on how it was
    // opened, so they are refused until that is known.
    if (como == Como::Desconocido)
        return {{},
                "no menu entry opens this screen: reach it from the screen that opens it, with desde, to know "
                "how it is shown"};
    if (propiedad == "modal")
        return {siNo(como == Como::Modal)};
    if (propiedad == "botones") {
        const Qt::WindowFlags propias = ventana.windowFlags();
        // A window of its own, modal or not, shows the buttons its own flags ask for.
        if (como != Como::Alojada)
            return {botones(propias)};
        // Inside the main window a screen that lays down its title bar keeps those buttons; any other gets
        // the frame's usual three.
        if (propias.testAnyFlags(Qt::CustomizeWindowHint | Qt::WindowMinMaxButtonsHint))
            return {botones(propias)};
        return {botones(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)};
    }
    return {{}, "no such property of the window"};
}

Lectura deControl(QWidget& ventana, QWidget& control, const QString& propiedad, const QStringList& valores)
{
    // Has to come before the reading: a control on a back page is not visible to Qt, and a click
    // could not reach it. After this, "no" for visible does not merely mean that another page was
    // in front.
    traerAlFrente(ventana, control);
    if (propiedad == "texto") {
        if (const std::optional<QString> texto = textoPropio(control))
            return {*texto};
        return {{}, "it has no caption of its own"};
    }
    if (propiedad == "etiqueta") {
        QLabel* etiqueta = etiquetaDe(ventana, control);
        // Having no label reads as an empty text, so a table can expect exactly that.
        return {etiqueta ? etiqueta->text() : QString()};
    }
    if (propiedad == "tip")
        return {control.toolTip()};
    if (propiedad == "estado")
        return {control.statusTip()};
    if (propiedad == "tecla") {
        QString letra;
        if (const std::optional<QString> texto = textoPropio(control))
            letra = letraDe(*texto);
        // The control's own caption goes first and its label is asked when that gives no letter: a
        // line edit whose label says "&Nombre" reads "N".
        if (letra.isEmpty())
            if (QLabel* etiqueta = etiquetaDe(ventana, control))
                letra = letraDe(etiqueta->text());
        return {letra.isEmpty() ? QString("ninguna") : letra};
    }
    if (propiedad == "puntero")
        return {puntero(control)};
    if (propiedad == "visible")
        return {siNo(control.isVisible())};
    if (propiedad == "habilitado")
        return {siNo(control.isEnabled())};
    if (propiedad == "solo_lectura")
        return soloLectura(control);
    if (propiedad == "longitud")
        return longitud(control);
    if (propiedad == "acepta")
        return acepta(control, valores.value(0));
    if (propiedad == "valor")
        return valor(control);
    if (propiedad == "paginas") {
        auto* pestanas = qobject_cast<QTabWidget*>(&control);
        if (!pestanas)
            return {{}, "it is no set of pages"};
        QStringList titulos;
        for (int i = 0; i < pestanas->count(); ++i)
            if (pestanas->isTabVisible(i))
                titulos << pestanas->tabText(i);
        return {titulos.join('|')};
    }
    if (propiedad == "columnas")
        return columnas(control);
    if (propiedad == "elementos") {
        QStringList elementos;
        if (auto* lista = qobject_cast<QComboBox*>(&control)) {
            for (int i = 0; i < lista->count(); ++i)
                elementos << lista->itemText(i);
            return {elementos.join('|')};
        }
        // A list's rows, as it shows them from the top; a tree's top-level ones.
        if (auto* vista = qobject_cast<QAbstractItemView*>(&control); vista && vista->model()) {
            const QAbstractItemModel& modelo = *vista->model();
            // Counting from rootIndex matters when a view shows one branch of its model. Column 0
            // alone gives the text of a row.
            for (int fila = 0; fila < modelo.rowCount(vista->rootIndex()); ++fila)
                elementos << modelo.index(fila, 0, vista->rootIndex()).data().toString();
            return {elementos.join('|')};
        }
        return {{}, "it is no drop-down list nor a list"};
    }
    return {{}, "no such property of a control"};
}

} // namespace tavorix::test::conformidad
