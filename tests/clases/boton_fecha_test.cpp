#include "clases/controles/cajas.h"
#include "clases/pantallas/directorio.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace tavorix::test {
namespace {

/// The member card, whose date of birth has the calendar button beside it.
class BotonFecha : public ConPantallas {
protected:
    BotonFecha()
    {
        ficha = abrir(pantallas::fichaColegiado, Apertura{Accion::Editar});
        auto* fecha = ficha ? ficha->findChild<CajaFecha*>("fec_nacim") : nullptr;
        caja = fecha ? fecha->texto() : nullptr;
        boton = fecha ? fecha->findChild<QAbstractButton*>("Cmd_date1") : nullptr;
    }

    void escribirFecha(const QString& texto)
    {
        caja->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        teclear(texto);
    }

    /// Clicks the button and runs `accion` on the calendar that drops, once it has the keys.
    void alCaer(std::function<void(QWidget& calendario)> accion) { alCaerCalendario(boton, accion); }

    /// The date the dropped calendar shows, after the keys pressed in it.
    QDate elegir(std::initializer_list<Qt::Key> teclas)
    {
        QDate mostrada;
        alCaer([&](QWidget& calendario) {
            mostrada = calendario.findChild<QCalendarWidget*>("OleCalendar")->selectedDate();
            for (Qt::Key tecla : teclas)
                QTest::keyClick(calendario.findChild<QCalendarWidget*>()->focusWidget(), tecla);
        });
        return mostrada;
    }

    std::unique_ptr<Formulario> ficha;
    QLineEdit* caja = nullptr;
    QAbstractButton* boton = nullptr;
};

// The calendar opens at the box's date, or at today on an empty box; Esc leaves the box as it was, and a day
// chosen with the keys and Enter is written into it.
TEST_F(BotonFecha, TheCalendarOpensAtTheBoxsDateAndEnterWritesTheDayChosen)
{
    ASSERT_TRUE(caja && boton);
    ASSERT_EQ(caja->text().remove(QRegularExpression("[-_ ]")), "");
    EXPECT_EQ(elegir({Qt::Key_Escape}), QDate(2024, 3, 15));
    EXPECT_EQ(caja->text().remove(QRegularExpression("[-_ ]")), "");

    // Typed, and the button clicked straight away: the calendar opens at the day typed.
    escribirFecha("31012024");
    EXPECT_EQ(elegir({Qt::Key_Escape}), QDate(2024, 1, 31));
    EXPECT_EQ(caja->text(), "31-01-2024");
    EXPECT_EQ(elegir({Qt::Key_Right, Qt::Key_Return}), QDate(2024, 1, 31));
    EXPECT_EQ(caja->text(), "01-02-2024");

    // Saved, the day picked is the member's date of birth.
    clic(ficha->findChild<QPushButton*>("Cmdaceptar1"));
    const std::optional<Record> miembro = app.db.first(personal, where(personal.principal, true));
    ASSERT_TRUE(miembro);
    EXPECT_EQ(Date((*miembro)[personal.fec_nacim]), Date(2024, 2, 1));
}

// The calendar drops just under its box, starting at the box's left edge.
TEST_F(BotonFecha, TheCalendarDropsUnderItsBox)
{
    ASSERT_TRUE(caja && boton);
    QRect donde;
    alCaer([&](QWidget& calendario) { donde = calendario.frameGeometry(); });
    const QPoint esquina = caja->mapToGlobal(QPoint(0, caja->height()));
    EXPECT_GE(donde.top(), esquina.y());
    EXPECT_LE(donde.top(), esquina.y() + 4);
    EXPECT_EQ(donde.left(), esquina.x());
}

// Near the bottom of the room the calendar stands to the right of its box with its bottom on the edge; near
// the right edge as well, it stands to the left, its right edge 4 pixels past the box's left.
TEST_F(BotonFecha, NearTheEdgesTheCalendarStandsBesideItsBox)
{
    ASSERT_TRUE(caja && boton);
    const QRect area = caja->screen()->availableGeometry();
    const auto llevarCajaA = [&](QPoint esquina) {
        ficha->move(ficha->pos() + esquina - caja->mapToGlobal(QPoint(0, caja->height())));
        QApplication::processEvents();
    };
    const auto caida = [&] {
        QRect donde;
        alCaer([&](QWidget& calendario) { donde = calendario.frameGeometry(); });
        return donde;
    };

    llevarCajaA(QPoint(area.left() + 20, area.bottom() - 10));
    QRect donde = caida();
    const QRect cajaEnPantalla(caja->mapToGlobal(QPoint()), caja->size());
    EXPECT_EQ(donde.bottom(), area.bottom());
    EXPECT_EQ(donde.left(), cajaEnPantalla.right() + 1);

    llevarCajaA(QPoint(area.right() - caja->width() - 10, area.bottom() - 10));
    donde = caida();
    EXPECT_EQ(donde.bottom(), area.bottom());
    EXPECT_EQ(donde.right() + 1, caja->mapToGlobal(QPoint()).x() + 4);
}

// The dropped calendar has no title bar and no close box: only a day chosen or Esc closes it, so a click
// beside it neither closes it nor writes the day it stands on.
TEST_F(BotonFecha, AClickBesideTheCalendarNeitherClosesItNorWritesADay)
{
    ASSERT_TRUE(caja && boton);
    escribirFecha("31012024");
    bool abierto = false;
    alCaer([&](QWidget& calendario) {
        QTest::keyClick(calendario.findChild<QCalendarWidget*>()->focusWidget(), Qt::Key_Right);
        QTest::mouseClick(&calendario, Qt::LeftButton, {}, QPoint(-20, -20));
        QApplication::processEvents();
        abierto = calendario.isVisible();
        if (abierto)
            QTest::keyClick(calendario.findChild<QCalendarWidget*>()->focusWidget(), Qt::Key_Escape);
    });
    EXPECT_TRUE(abierto);
    EXPECT_EQ(caja->text(), "31-01-2024");
}

// A double click on a day chooses it as Enter does; a single click on a day only moves the calendar to it.
TEST_F(BotonFecha, ADoubleClickOnADayWritesItAndASingleClickOnlyMovesToIt)
{
    ASSERT_TRUE(caja && boton);
    escribirFecha("31012024");
    bool abiertoTrasClic = false;
    bool cerradoTrasDoble = false;
    alCaer([&](QWidget& calendario) {
        auto* vista = calendario.findChild<QTableView*>();
        ASSERT_TRUE(vista);
        QTest::keyClick(vista, Qt::Key_Right);
        QTest::keyClick(vista, Qt::Key_Right);
        const QPoint dia = vista->visualRect(vista->currentIndex()).center();
        QTest::keyClick(vista, Qt::Key_Left);
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, dia);
        QApplication::processEvents();
        abiertoTrasClic = calendario.isVisible();
        QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, dia);
        QApplication::processEvents();
        cerradoTrasDoble = !calendario.isVisible();
    });
    EXPECT_TRUE(abiertoTrasClic) << "a single click";
    EXPECT_TRUE(cerradoTrasDoble) << "a double click";
    EXPECT_EQ(caja->text(), "02-02-2024");
}

} // namespace
} // namespace tavorix::test
