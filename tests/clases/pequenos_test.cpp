#include "clases/controles/cajas.h"
#include "clases/dialogos_pequenos.h"
#include "clases/modelo_lista.h"
#include "clases/pie_totales.h"
#include "clases/selector_filas.h"
#include "platform/values/number_format.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavorix::test {
namespace {

TEST(DialogosPequenos, AreModalOnTopAndOfferNoMinimizeOrMaximize)
{
    Acerca::Datos conTitulo;
    conTitulo.titulo = "Tavorix";
    Acerca sinTitulo({}), conSuTitulo(conTitulo);
    AvisoImpresion aviso;
    const struct {
        QDialog* ventana;
        const char* titulo;
        bool cerrar;
    } casos[] = {
        {&sinTitulo, "Acerca de la aplicación", true},
        {&conSuTitulo, "Acerca de Tavorix", true},
        {&aviso, "Enviando a impresora", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.titulo);
        const Qt::WindowFlags marcas = caso.ventana->windowFlags();
        EXPECT_EQ(caso.ventana->windowTitle(), QString(caso.titulo));
        EXPECT_TRUE(caso.ventana->isModal());
        EXPECT_TRUE(marcas.testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(marcas.testFlag(Qt::WindowTitleHint));
        EXPECT_FALSE(marcas.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(marcas.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(marcas.testFlag(Qt::WindowCloseButtonHint), caso.cerrar);
    }
}

TEST(PieTotales, SumsTheChosenColumnsAndFollowsTheirWidths)
{
    QStandardItemModel datos(0, 3);
    for (const auto& [concepto, base, iva] : {std::tuple{"Honorarios", "1.234,50", "259,25"},
                                              {"Visado", "100,00", "21,00"},
                                              {"Copias", "", "0,50"}})
        datos.appendRow({new QStandardItem(concepto), new QStandardItem(base), new QStandardItem(iva)});
    QTableView rejilla;
    rejilla.setModel(&datos);
    PieTotales pie(rejilla, {1, 2}, NumberFormat{});
    EXPECT_EQ(pie.total(0), "TOTAL");
    EXPECT_EQ(pie.total(1), "1.334,50");
    EXPECT_EQ(pie.total(2), "280,75");

    datos.item(2, 1)->setText("0,25");
    EXPECT_EQ(pie.total(1), "1.334,75");
    rejilla.setColumnWidth(1, 137);
    EXPECT_EQ(pie.columnWidth(1), 137);

    // A sum stands right-aligned even under the first column, which then holds no label.
    PieTotales todos(rejilla, {0, 1}, NumberFormat{});
    const QModelIndex primera = todos.model()->index(0, 0);
    EXPECT_EQ(todos.model()->data(primera, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
              int(Qt::AlignRight));
    EXPECT_NE(todos.total(0), "TOTAL");
}

// Column2 and Column4 of five are totalled to the cent, negatives and thousands points included: "TOTAL" stands
// under the first column, right-aligned sums under the two, nothing under the rest. A column moved in the
// source moves in the footer, and the keyboard never enters the footer.
TEST(PieTotales, TotalsTheNamedColumnsToTheCentAndFollowsAColumnMoved)
{
    QStandardItemModel datos(0, 5);
    for (const auto& [a, b, c, d, e] : {std::tuple{"Honorarios", "1.234,56", "x", "0,10", "1"},
                                        {"Abono", "-34,56", "y", "0,20", "2"},
                                        {"Copias", "0,01", "z", "0,30", "3"}})
        datos.appendRow({new QStandardItem(a), new QStandardItem(b), new QStandardItem(c), new QStandardItem(d),
                         new QStandardItem(e)});
    QWidget ventana;
    auto* columna = new QVBoxLayout(&ventana);
    auto* antes = new QLineEdit;
    auto* rejilla = new QTableView;
    rejilla->setModel(&datos);
    rejilla->setTabKeyNavigation(false);
    auto* pie = new PieTotales(*rejilla, {1, 3}, NumberFormat{});
    auto* despues = new QLineEdit;
    for (QWidget* w : std::initializer_list<QWidget*>{antes, rejilla, pie, despues})
        columna->addWidget(w);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    QApplication::processEvents();
    EXPECT_EQ((QStringList{pie->total(0), pie->total(1), pie->total(2), pie->total(3), pie->total(4)}),
              (QStringList{"TOTAL", "1.200,01", "", "0,60", ""}));
    for (const int c : {1, 3})
        EXPECT_EQ(pie->model()->data(pie->model()->index(0, c), Qt::TextAlignmentRole).toInt() &
                      Qt::AlignHorizontal_Mask,
                  int(Qt::AlignRight))
            << c;

    rejilla->horizontalHeader()->moveSection(3, 0);
    EXPECT_EQ(pie->horizontalHeader()->visualIndex(3), 0);
    EXPECT_EQ(pie->horizontalHeader()->logicalIndex(1), 0);

    rejilla->setFocus();
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), despues);
    pulsar(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), rejilla);
    QTest::mouseClick(pie->viewport(), Qt::LeftButton, {}, pie->visualRect(pie->model()->index(0, 1)).center());
    QTest::keyClick(pie, Qt::Key_5);
    EXPECT_EQ(pie->total(1), "1.200,01") << "the footer takes no typing";
}

// The about box shows what it is given, trimmed, the version after "Versión: ", and whom the copy is for; its
// Aceptar closes it. The printing notice reads "Imprimiendo...".
TEST(DialogosPequenos, TheAboutBoxShowsItsTextsAndAceptarClosesIt)
{
    Acerca::Datos datos;
    datos.nombre = "  Tavorix  ";
    datos.version = " 7.2 ";
    datos.derechos = " Todos los derechos reservados ";
    datos.marca = "Tavorix es una marca registrada";
    datos.titulo = "Tavorix";
    datos.usuario = "Mariana Ibáñez";
    datos.organizacion = "Estudio Ibáñez";
    Acerca acerca(datos);
    acerca.show();
    QApplication::processEvents();
    QStringList textos;
    for (const QLabel* etiqueta : acerca.findChildren<QLabel*>())
        if (!etiqueta->text().isEmpty())
            textos << etiqueta->text();
    EXPECT_EQ(textos, (QStringList{"Tavorix", "Versión: 7.2", "Todos los derechos reservados",
                                   "Tavorix es una marca registrada", "Se autoriza el uso de este producto a:",
                                   "Mariana Ibáñez", "Estudio Ibáñez"}));
    EXPECT_EQ(acerca.windowTitle(), "Acerca de Tavorix");
    // The printing notice says so beside its picture.
    AvisoImpresion aviso;
    QStringList avisos;
    for (const QLabel* etiqueta : aviso.findChildren<QLabel*>())
        if (!etiqueta->text().isEmpty())
            avisos << etiqueta->text();
    EXPECT_EQ(avisos, QStringList{"Imprimiendo..."});
    QPushButton* aceptar = nullptr;
    for (QPushButton* boton : acerca.findChildren<QPushButton*>())
        if (boton->text().remove('&') == "Aceptar")
            aceptar = boton;
    ASSERT_TRUE(aceptar);
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_FALSE(acerca.isVisible());
    EXPECT_EQ(acerca.result(), QDialog::Accepted);
}

void mostrar(QWidget& ventana)
{
    ventana.show();
    ventana.activateWindow();
    QApplication::setActiveWindow(&ventana);
    QApplication::processEvents();
}

TEST(Lista, TypingChoosesTheFirstRowFromTheTopThatBeginsWithWhatWasTyped)
{
    struct Caso {
        QString antes; ///< the row shown when the box is entered
        QString teclas;
        QString despues;
    };
    const std::vector<Lista::Opcion> municipios{{"1", "Babilafuente"}, {"2", "Béjar"},     {"3", "Beleña"},
                                                {"4", "MADRID"},       {"5", "MALAGA"},    {"6", "Peñaranda"},
                                                {"7", "LAS ROZAS"},    {"8", "LAS PALMAS"}};
    for (const auto& [antes, teclas, despues] : {Caso{"Béjar", "b", "Babilafuente"},
                                                 {"Peñaranda", "be", "Beleña"}, // case alone is ignored
                                                 {"", "m", "MADRID"},
                                                 {"", "ma", "MADRID"},
                                                 {"", "mal", "MALAGA"},
                                                 {"", "MAx", "MADRID"},   // a key no row continues
                                                 {"Béjar", "é", "Béjar"}, // accents do not search
                                                 {"Babilafuente", "pz", "Peñaranda"},
                                                 {"", "las p", "LAS PALMAS"}}) { // a blank searches too
        QWidget ventana;
        auto* otra = new QLineEdit(&ventana);
        auto* lista = new Lista(municipios, &ventana);
        lista->setObjectName("municipio");
        auto* filas = new QHBoxLayout(&ventana);
        filas->addWidget(otra);
        filas->addWidget(lista);
        mostrar(ventana);
        lista->setCurrentIndex(lista->findText(antes));
        otra->setFocus();
        pulsar(Qt::Key_Tab);
        ASSERT_EQ(enfocado(), "municipio");
        teclear(teclas);
        EXPECT_EQ(lista->currentText(), despues) << teclas.toStdString();
        EXPECT_FALSE(lista->view()->isVisible()) << teclas.toStdString() << ": the keys open no list";
    }

    // The code stays the value, and entering the box again starts afresh.
    QWidget ventana;
    auto* otra = new QLineEdit(&ventana);
    auto* lista = new Lista(municipios, &ventana);
    auto* filas = new QHBoxLayout(&ventana);
    filas->addWidget(otra);
    filas->addWidget(lista);
    mostrar(ventana);
    lista->setFocus();
    teclear("mal");
    EXPECT_EQ(lista->valor().toText(), "5");
    pulsar(Qt::Key_Backtab);
    pulsar(Qt::Key_Tab);
    teclear("b");
    EXPECT_EQ(lista->valor().toText(), "1");
}

// The kind of street shows the abbreviation it stores, so a "MN" reads "MN" whichever of its two names was
// meant; a code the list lacks, or none, shows nothing and is kept.
TEST(ListaSiglas, ShowsTheStoredAbbreviationAndEitherMnStoresMn)
{
    QWidget ventana;
    auto* otra = new QLineEdit(&ventana);
    auto* sigla = new ListaSiglas(&ventana);
    sigla->setObjectName("sigla");
    auto* filas = new QHBoxLayout(&ventana);
    filas->addWidget(otra);
    filas->addWidget(sigla);
    mostrar(ventana);
    ASSERT_EQ(sigla->count(), 31);
    EXPECT_EQ(sigla->itemText(19), "MN  Municipio");

    for (const auto& [guardado, mostrado] : {std::pair{"MN", "MN"}, {"CL", "CL"}, {"XX", ""}, {"", ""}}) {
        sigla->mostrar(QString(guardado));
        EXPECT_EQ(sigla->mostrado(), mostrado) << guardado;
        EXPECT_EQ(sigla->valor().toText(), guardado);
    }

    for (const char* nombre : {"MN  Manzana", "MN  Municipio"}) {
        sigla->setCurrentIndex(sigla->findText(nombre));
        EXPECT_EQ(sigla->valor().toText(), "MN") << nombre;
        EXPECT_EQ(sigla->mostrado(), "MN") << nombre;
    }
    otra->setFocus();
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(enfocado(), "sigla");
    teclear("av");
    EXPECT_EQ(sigla->mostrado(), "AV");
}

/// Runs `accion` on the calendar that the date box's button drops, once it is shown and has the keys.
void enCalendario(std::function<void(QCalendarWidget&, QAbstractItemView& dias)> accion)
{
    auto* reloj = new QTimer(qApp);
    reloj->setInterval(5);
    QElapsedTimer espera;
    espera.start();
    QObject::connect(reloj, &QTimer::timeout, [reloj, espera, accion = std::move(accion)] {
        QWidget* abierto = QApplication::activePopupWidget();
        auto* calendario = abierto ? abierto->findChild<QCalendarWidget*>() : nullptr;
        auto* dias =
            calendario ? calendario->findChild<QAbstractItemView*>("qt_calendar_calendarview") : nullptr;
        if (!dias || !dias->hasFocus()) {
            if (espera.elapsed() < 2000)
                return;
            ADD_FAILURE() << "no calendar with the keys";
            reloj->stop();
            reloj->deleteLater();
            if (abierto)
                abierto->close();
            return;
        }
        reloj->stop();
        reloj->deleteLater();
        accion(*calendario, *dias);
        if (QWidget* sigue = QApplication::activePopupWidget())
            sigue->close();
    });
    reloj->start();
}

QPoint centroDelDia(QAbstractItemView& dias, int dia)
{
    QAbstractItemModel* modelo = dias.model();
    // Day numbers from the first week on; the first row and column name the weekdays and the weeks.
    for (int fila = 1; fila < modelo->rowCount(); ++fila)
        for (int columna = 1; columna < modelo->columnCount(); ++columna)
            if (modelo->index(fila, columna).data().toInt() == dia)
                return dias.visualRect(modelo->index(fila, columna)).center();
    return {};
}

// The calendar beside a date box speaks Spanish, starts its weeks on Monday and opens at the box's day, or
// today. A click walks it; a double click or Enter picks the day into the box, and Esc leaves the box as it
// was.
TEST(CajaFecha, TheCalendarPicksADayOnADoubleClickOrEnterAndEscLeavesTheBox)
{
    QWidget ventana;
    auto* fecha = new CajaFecha(&ventana);
    auto* filas = new QHBoxLayout(&ventana);
    filas->addWidget(fecha);
    mostrar(ventana);
    auto* boton = fecha->findChild<QToolButton*>();
    ASSERT_TRUE(boton);

    // Empty, it opens at the program's today, and Esc leaves it empty.
    Clock reloj;
    reloj.stopAt(Date(2026, 12, 28));
    fecha->setReloj(&reloj);
    enCalendario([](QCalendarWidget& calendario, QAbstractItemView& dias) {
        EXPECT_EQ(calendario.selectedDate(), QDate(2026, 12, 28));
        QTest::keyClick(&dias, Qt::Key_Escape);
    });
    clic(boton);
    EXPECT_TRUE(fecha->fecha().isEmpty());

    fecha->mostrar(Date(2024, 3, 1));

    enCalendario([&](QCalendarWidget& calendario, QAbstractItemView& dias) {
        EXPECT_EQ(calendario.locale().language(), QLocale::Spanish);
        EXPECT_EQ(calendario.firstDayOfWeek(), Qt::Monday);
        EXPECT_EQ(calendario.selectedDate(), QDate(2024, 3, 1));
        QTest::mouseClick(dias.viewport(), Qt::LeftButton, {}, centroDelDia(dias, 15));
        EXPECT_TRUE(QApplication::activePopupWidget()) << "a click does not pick";
        EXPECT_EQ(fecha->texto()->text(), "01-03-2024");
        QTest::mouseDClick(dias.viewport(), Qt::LeftButton, {}, centroDelDia(dias, 15));
    });
    clic(boton);
    EXPECT_EQ(fecha->fecha(), Date(2024, 3, 15));

    enCalendario([](QCalendarWidget&, QAbstractItemView& dias) {
        QTest::keyClick(&dias, Qt::Key_Right);
        QTest::keyClick(&dias, Qt::Key_Return);
    });
    clic(boton);
    EXPECT_EQ(fecha->fecha(), Date(2024, 3, 16));

    enCalendario([](QCalendarWidget&, QAbstractItemView& dias) {
        QTest::keyClick(&dias, Qt::Key_Right);
        QTest::keyClick(&dias, Qt::Key_Escape);
    });
    clic(boton);
    EXPECT_EQ(fecha->fecha(), Date(2024, 3, 16));
}

// The day box's own keys move its day without being typed: a day, a month or to the ends of its month and year;
// a month on from 31 January is the last of February. Any key but a digit puts today in an empty box first, so
// "+" there gives tomorrow; digits are typed as usual.
TEST(CajaFechaTeclas, ItsKeysMoveTheDayAndAnEmptyBoxStartsAtToday)
{
    Clock reloj;
    reloj.stopAt(Date(2026, 12, 28));
    const struct {
        const char* antes;
        const char* teclas;
        const char* despues;
    } casos[] = {
        {"31-01-2024", "]", "29-02-2024"},
        {"31-03-2024", "{", "29-02-2024"},
        {"31-01-2024", "}}", "29-03-2024"},
        {"15-03-2024", "[", "15-02-2024"},
        {"15-03-2024", "+", "16-03-2024"},
        {"31-12-2024", "=", "01-01-2025"},
        {"01-03-2024", "-", "29-02-2024"},
        {"15-03-2024", "_", "14-03-2024"},
        {"15-03-2024", "m", "01-03-2024"},
        {"15-02-2024", "H", "29-02-2024"},
        {"15-03-2024", "y", "01-01-2024"},
        {"15-03-2024", "R", "31-12-2024"},
        {"15-03-2024", "t", "28-12-2026"},
        {"", "+", "29-12-2026"},
        {"", "-", "27-12-2026"},
        {"", "x", "28-12-2026x"},
        {"", "h", "31-12-2026"},
        {"", "1", "1"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.antes) + " " + caso.teclas);
        QWidget ventana;
        auto* fila = new QHBoxLayout(&ventana);
        auto* caja = new CajaFechaTeclas;
        caja->setReloj(&reloj);
        fila->addWidget(caja);
        mostrar(ventana);
        caja->setText(caso.antes);
        caja->setFocus();
        caja->end(false);
        teclear(caso.teclas);
        EXPECT_EQ(caja->text(), caso.despues);
    }
}

// The fold-out calendar opens in the quadrant asked for, the box and its button staying where they were on the
// form; it starts at today while it has no day, a day clicked becomes its value, a double click folds it
// back, and so does the focus going elsewhere. Unfolded over a form of its own colour it turns grey.
TEST(CalendarioPlegable, UnfoldsInItsQuadrantAndFoldsOnADoubleClickOrWhenLeft)
{
    Clock reloj;
    reloj.stopAt(Date(2026, 12, 28));
    for (int cuadrante = 1; cuadrante <= 4; ++cuadrante) {
        SCOPED_TRACE(cuadrante);
        QWidget ventana;
        ventana.resize(700, 700);
        auto* otra = new QLineEdit(&ventana);
        otra->move(10, 10);
        auto* plegable = new CalendarioPlegable(&ventana);
        plegable->setReloj(&reloj);
        plegable->setCuadrante(cuadrante);
        plegable->setTamanoDesplegado({300, 260});
        plegable->move(300, 300);
        mostrar(ventana);
        const QRect cerrado = plegable->geometry();
        const QPoint caja = plegable->caja()->mapTo(&ventana, QPoint());
        const QPoint boton = plegable->boton()->mapTo(&ventana, QPoint());
        EXPECT_FALSE(plegable->caja()->isEnabled()) << "the box takes no typing";
        EXPECT_EQ(plegable->calendario()->selectedDate(), QDate(2026, 12, 28));

        clic(plegable->boton());
        ASSERT_TRUE(plegable->desplegado());
        EXPECT_EQ(plegable->caja()->mapTo(&ventana, QPoint()), caja);
        EXPECT_EQ(plegable->boton()->mapTo(&ventana, QPoint()), boton);
        const QRect calendario(plegable->calendario()->mapTo(&ventana, QPoint()),
                               plegable->calendario()->size());
        if (cuadrante <= 2) {
            EXPECT_GT(calendario.top(), caja.y());
        } else {
            EXPECT_LT(calendario.bottom(), caja.y());
        }
        if (cuadrante == 1 || cuadrante == 4) {
            EXPECT_GE(calendario.left(), caja.x());
        } else {
            EXPECT_LT(calendario.left(), caja.x());
        }
        EXPECT_EQ(plegable->palette().color(QPalette::Window), QColor(192, 192, 192));
        EXPECT_TRUE(plegable->calendario()->hasFocus() ||
                    plegable->calendario()->isAncestorOf(QApplication::focusWidget()));

        auto* dias = plegable->calendario()->findChild<QAbstractItemView*>("qt_calendar_calendarview");
        ASSERT_TRUE(dias);
        QTest::mouseClick(dias->viewport(), Qt::LeftButton, {}, centroDelDia(*dias, 15));
        EXPECT_EQ(plegable->valor(), Date(2026, 12, 15));
        EXPECT_EQ(plegable->caja()->text(), "15-12-2026");
        EXPECT_TRUE(plegable->desplegado()) << "a click only picks";
        if (cuadrante % 2) {
            QTest::mouseDClick(dias->viewport(), Qt::LeftButton, {}, centroDelDia(*dias, 15));
            EXPECT_EQ(plegable->valor(), Date(2026, 12, 15));
        } else {
            otra->setFocus();
            QApplication::processEvents();
        }
        EXPECT_FALSE(plegable->desplegado());
        EXPECT_EQ(plegable->geometry(), cerrado);
        EXPECT_NE(plegable->palette().color(QPalette::Window), QColor(192, 192, 192));
    }
}

// The calendar drops under its box; near the bottom it stands to the right of the box with its bottom on the
// bottom edge, and near the right edge to the left, its right edge 4 pixels past the box's left edge.
TEST(CajaFecha, TheCalendarStaysInsideTheWindowBesideItsBox)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    enum Borde { Ninguno, Abajo, Derecha, Ambos };
    for (const Borde borde : {Ninguno, Abajo, Derecha, Ambos}) {
        SCOPED_TRACE(int(borde));
        QWidget ventana(nullptr, Qt::FramelessWindowHint);
        auto* fecha = new CajaFecha(&ventana);
        auto* filas = new QHBoxLayout(&ventana);
        filas->setContentsMargins(0, 0, 0, 0);
        filas->addWidget(fecha);
        ventana.adjustSize();
        const bool abajo = borde == Abajo || borde == Ambos;
        const bool derecha = borde == Derecha || borde == Ambos;
        ventana.move(derecha ? area.right() - ventana.width() - 20 : area.left() + 100,
                     abajo ? area.bottom() - ventana.height() - 20 : area.top() + 100);
        mostrar(ventana);
        const QRect caja(fecha->texto()->mapToGlobal(QPoint()), fecha->texto()->size());
        QRect visto;
        enCalendario([&](QCalendarWidget&, QAbstractItemView&) {
            visto = QApplication::activePopupWidget()->geometry();
        });
        clic(fecha->findChild<QToolButton*>());
        ASSERT_FALSE(visto.isEmpty());
        if (abajo)
            EXPECT_EQ(visto.bottom(), area.bottom());
        else
            EXPECT_EQ(visto.top(), caja.bottom() + 3);
        if (derecha)
            EXPECT_EQ(visto.right() + 1, caja.left() + 4);
        else
            EXPECT_EQ(visto.left(), abajo ? caja.right() + 1 : caja.left());
    }
}

/// Forty rows of a visa and seven amounts of 1,25.
void cuarentaVisados(QStandardItemModel& datos)
{
    for (int fila = 0; fila < 40; ++fila) {
        QList<QStandardItem*> celdas{new QStandardItem("Visado")};
        for (int columna = 1; columna < 8; ++columna)
            celdas << new QStandardItem("1,25");
        datos.appendRow(celdas);
    }
}

// Each total stands under its own column beside the source's record mark and vertical scroll bar, with a
// column hidden and shown again, and scrolled to the last column; a hidden row is left out of the totals.
TEST(PieTotales, StaysUnderItsColumnsWhereverTheSourceIsScrolled)
{
    QStandardItemModel datos(0, 8);
    cuarentaVisados(datos);
    QWidget ventana;
    auto* columna = new QVBoxLayout(&ventana);
    columna->setSpacing(0);
    auto* rejilla = new QTableView;
    rejilla->setModel(&datos);
    rejilla->verticalHeader()->show();
    columna->addWidget(rejilla);
    auto* pie = new PieTotales(*rejilla, {1, 2, 7}, NumberFormat{});
    columna->addWidget(pie);
    ventana.resize(300, 300);
    ventana.show();
    QApplication::processEvents();
    ASSERT_TRUE(rejilla->verticalScrollBar()->isVisible());
    const auto enVentana = [&ventana](QTableView* vista, int c) {
        return vista->viewport()->mapTo(&ventana, QPoint(vista->columnViewportPosition(c), 0)).x();
    };
    const auto alineadas = [&](const char* como) {
        SCOPED_TRACE(como);
        QApplication::processEvents();
        for (int c = 0; c < 8; ++c) {
            EXPECT_EQ(pie->isColumnHidden(c), rejilla->isColumnHidden(c)) << c;
            if (!rejilla->isColumnHidden(c)) {
                EXPECT_EQ(enVentana(pie, c), enVentana(rejilla, c)) << c;
            }
        }
    };
    alineadas("as it opens");
    rejilla->setColumnHidden(2, true);
    alineadas("a column hidden");
    rejilla->horizontalScrollBar()->setValue(rejilla->horizontalScrollBar()->maximum());
    alineadas("scrolled to the last column");
    EXPECT_EQ(pie->total(7), "50,00");
    // A row the source does not show is not totalled.
    rejilla->setRowHidden(3, true);
    EXPECT_EQ(pie->total(7), "48,75");
    rejilla->setColumnHidden(2, false);
    rejilla->horizontalScrollBar()->setValue(0);
    alineadas("the column shown again");
    EXPECT_EQ(pie->columnWidth(2), rejilla->columnWidth(2));
}

// The footer takes the source's horizontal scroll bar: the source keeps only its vertical one, the bar stands
// under the totals, the footer is one row high above it, and moving it scrolls the source's columns with the
// footer's. Walking the source's cells past its right edge brings the footer along.
TEST(PieTotales, TakesTheSourcesHorizontalBarUnderTheTotals)
{
    QStandardItemModel datos(0, 8);
    cuarentaVisados(datos);
    QWidget ventana;
    auto* columna = new QVBoxLayout(&ventana);
    columna->setSpacing(0);
    auto* rejilla = new QTableView;
    rejilla->setModel(&datos);
    columna->addWidget(rejilla);
    auto* pie = new PieTotales(*rejilla, {1, 2, 7}, NumberFormat{});
    columna->addWidget(pie);
    ventana.resize(300, 300);
    mostrar(ventana);
    EXPECT_FALSE(rejilla->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(pie->horizontalScrollBar()->isVisible());
    EXPECT_GE(pie->viewport()->height(), pie->rowHeight(0)) << "the totals row is shown whole above the bar";
    EXPECT_LT(pie->viewport()->height(), 2 * pie->rowHeight(0));

    const auto alineadas = [&] {
        QApplication::processEvents();
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(pie->viewport()->mapTo(&ventana, QPoint(pie->columnViewportPosition(c), 0)).x(),
                      rejilla->viewport()->mapTo(&ventana, QPoint(rejilla->columnViewportPosition(c), 0)).x())
                << c;
    };
    pie->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_GT(rejilla->horizontalScrollBar()->value(), 0);
    alineadas();
    pie->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(rejilla->horizontalScrollBar()->value(), 0);
    alineadas();

    rejilla->setFocus();
    rejilla->setCurrentIndex(datos.index(0, 0));
    pulsar(Qt::Key_End);
    EXPECT_EQ(rejilla->currentIndex().column(), 7);
    EXPECT_EQ(pie->horizontalScrollBar()->value(), pie->horizontalScrollBar()->maximum());
    alineadas();
}

// The footer takes the look of the grid above it: its font, in bold, its colours and its row height, and it
// shows no header; each total stands right-aligned under its column.
TEST(PieTotales, TakesTheLookOfTheGridAboveIt)
{
    QStandardItemModel datos(0, 3);
    datos.appendRow({new QStandardItem("Visado"), new QStandardItem("12,50"), new QStandardItem("1,00")});
    QWidget ventana;
    auto* columna = new QVBoxLayout(&ventana);
    auto* rejilla = new QTableView;
    QFont letra("Liberation Serif");
    letra.setPointSize(13);
    letra.setItalic(true);
    rejilla->setFont(letra);
    QPalette colores = rejilla->palette();
    colores.setColor(QPalette::Base, QColor(255, 255, 192));
    colores.setColor(QPalette::Text, QColor(0, 0, 128));
    rejilla->setPalette(colores);
    rejilla->verticalHeader()->setDefaultSectionSize(31);
    rejilla->setModel(&datos);
    columna->addWidget(rejilla);
    auto* pie = new PieTotales(*rejilla, {1, 2}, NumberFormat{});
    columna->addWidget(pie);
    mostrar(ventana);
    EXPECT_EQ(pie->font().family(), letra.family());
    EXPECT_EQ(pie->font().pointSize(), 13);
    EXPECT_TRUE(pie->font().italic());
    EXPECT_TRUE(pie->font().bold());
    EXPECT_EQ(pie->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(pie->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(pie->rowHeight(0), 31);
    EXPECT_FALSE(pie->horizontalHeader()->isVisible());
    EXPECT_EQ(pie->total(1), "12,50");
}

// The text box with its calculator button fills its place: both as tall as it, the button 18 pixels wide at
// the right and the box the rest.
TEST(CajaCalcula, TakesItsPlaceWithTheButtonEighteenPixelsWideAtTheRight)
{
    QWidget sitio;
    auto* marco = new QVBoxLayout(&sitio);
    marco->setContentsMargins(0, 0, 0, 0);
    auto* caja = new CajaCalcula;
    marco->addWidget(caja);
    sitio.resize(200, 30);
    sitio.show();
    QApplication::processEvents();
    caja->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(caja->boton()->geometry(), QRect(182, 0, 18, 30));
    EXPECT_EQ(caja->texto()->geometry(), QRect(0, 0, 182, 30));
}

using SelectorFilasTest = ConPantallas;

TEST_F(SelectorFilasTest, StandsOnTheFirstRowThatBeginsSoAndHandsBackItsKey)
{
    SelectorFilas selector(app, {&clientes,
                                 {{"Cliente", "p_nombre", 40}, {"Codigo", "codigo", 6}},
                                 nullptr,
                                 {},
                                 "  comunidad",
                                 "Elija un cliente"});
    EXPECT_EQ(selector.windowTitle(), "Elija un cliente");
    EXPECT_EQ(selector.codigoActual(), "00003");
    // A double click only stands on the row: Aceptar picks it.
    selector.show();
    const QRect celda = selector.rejilla()->visualRect(selector.rejilla()->currentIndex());
    QTest::mouseClick(selector.rejilla()->viewport(), Qt::LeftButton, {}, celda.center());
    QTest::mouseDClick(selector.rejilla()->viewport(), Qt::LeftButton, {}, celda.center());
    EXPECT_TRUE(selector.isVisible());
    EXPECT_EQ(selector.fila(), 0);
    clic(selector.boton("CmdAceptar"));
    EXPECT_EQ(selector.fila(), app.db.find(clientes.codigo, "00003")->key());
}

TEST_F(SelectorFilasTest, WithoutATitleItIsSeleccionarAndAnEmptyListHandsBackNothing)
{
    SelectorFilas selector(app, {&clientes, {{"Cliente", "p_nombre", 40}}, &clientes.codigo, "99999"});
    selector.show();
    EXPECT_EQ(selector.windowTitle(), "Seleccionar");
    EXPECT_FALSE(selector.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(selector.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    // A window manager may offer a close box all the same: it closes nothing.
    EXPECT_FALSE(cierraConLaCajaDelGestor(selector));
    EXPECT_TRUE(selector.isVisible());
    for (const auto& [nombre, texto] : {std::pair{"CmdAceptar", "&Aceptar"}, {"CmdCancelar", "&Cancelar"}}) {
        QPushButton* boton = selector.boton(nombre);
        EXPECT_EQ(boton->text(), texto);
        EXPECT_EQ(boton->toolTip(), QString(texto).remove('&'));
        EXPECT_TRUE(boton->isVisible());
    }
    EXPECT_EQ(selector.modelo().rowCount(), 0);
    clic(selector.boton("CmdAceptar"));
    EXPECT_EQ(selector.fila(), 0);

    // "Nada" for a value filters nothing.
    SelectorFilas todos(app, {&clientes, {{"Cliente", "p_nombre", 40}}, &clientes.codigo, "Nada"});
    EXPECT_EQ(todos.modelo().rowCount(), int(app.db.select(clientes).size()));
    EXPECT_GT(todos.modelo().rowCount(), 0);
}

// The picker filters on the start of a field, as long as the value given; a start value that no row begins
// with leaves the first row current; the keyboard starts in the list, where typing searches its column; and
// Cancelar hands back nothing whatever row the user went to.
TEST_F(SelectorFilasTest, FiltersOnTheValuesLengthAndCancelHandsBackNothing)
{
    SelectorFilas selector(app, {&clientes,
                                 {{"Cliente", "p_nombre", 40}, {"Municipio", "p_muni", 25}},
                                 &clientes.p_muni,
                                 "SALA",
                                 "zz"});
    selector.show();
    QApplication::setActiveWindow(&selector);
    QApplication::processEvents();
    const int salmantinos = int(app.db.select(clientes, where(clientes.p_muni, QString("SALAMANCA"))).size());
    ASSERT_GT(salmantinos, 1);
    EXPECT_EQ(selector.modelo().rowCount(), salmantinos) << "SALA holds the first four letters of SALAMANCA";
    EXPECT_EQ(selector.rejilla()->currentIndex().row(), 0);
    EXPECT_EQ(QApplication::focusWidget(), selector.rejilla());
    pulsar(Qt::Key_Down);
    EXPECT_EQ(selector.rejilla()->currentIndex().row(), 1);
    clic(selector.boton("CmdCancelar"));
    EXPECT_EQ(selector.fila(), 0);
    EXPECT_FALSE(selector.isVisible());
}

// Typing in a column of the picker searches it: the box is titled "Buscar por: Buscador" with the key as its
// text, and Buscar stands the list on the first row that begins with it. A third column source gives a third
// column, each with its caption.
TEST_F(SelectorFilasTest, TypingInAColumnSearchesItAndAThirdColumnIsShown)
{
    SelectorFilas selector(app,
                           {&clientes,
                            {{"Cliente", "p_nombre", 40}, {"Codigo", "codigo", 6}, {"Municipio", "p_muni", 25}},
                            nullptr,
                            {},
                            {},
                            {}});
    selector.show();
    QApplication::setActiveWindow(&selector);
    QApplication::processEvents();
    QStringList cabeceras;
    for (int c = 0; c < selector.rejilla()->model()->columnCount(); ++c)
        cabeceras << selector.rejilla()->model()->headerData(c, Qt::Horizontal).toString().trimmed();
    EXPECT_EQ(cabeceras, (QStringList{"Cliente", "Codigo", "Municipio"}));
    ASSERT_EQ(selector.codigoActual(), "00001");
    QString titulo, texto;
    alAbrirse([&](QWidget& busqueda) {
        titulo = busqueda.windowTitle();
        texto = busqueda.findChild<QLineEdit*>("txtBusqueda")->text();
        pulsar(Qt::Key_Return);
    });
    clicCelda(selector.rejilla(), 0, 0);
    teclear("c");
    EXPECT_EQ(titulo, "Buscar por: Buscador");
    EXPECT_EQ(texto, "c");
    EXPECT_EQ(selector.codigoActual(), "00003");
    clic(selector.boton("CmdAceptar"));
    EXPECT_EQ(selector.fila(), app.db.find(clientes.codigo, "00003")->key());
}

} // namespace
} // namespace tavorix::test
