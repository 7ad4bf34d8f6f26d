#include "clases/pantallas/shell.h"
#include "forms/shell/dialogos_menores.h"
#include "support/pantallas/pantallas.h"

#include <QCalendarWidget>
#include <QPushButton>

namespace tavorix::test {
namespace {

using Calendario_ = ConPantallas;

// The calendar of the Varios menu opens on today, stays above the other windows without holding them off, and
// closes with Aceptar.
TEST_F(Calendario_, OpensOnTodayAndClosesWithAceptar)
{
    app.reloj.stopAt(Date(2026, 12, 28));
    std::unique_ptr<Formulario> ventana = abrir(pantallas::calendario);
    auto* calendario = dynamic_cast<Calendario*>(ventana.get());
    ASSERT_TRUE(calendario);
    EXPECT_EQ(calendario->windowTitle(), "CALENDARIO");
    EXPECT_TRUE(calendario->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(calendario->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(calendario->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(calendario->windowModality(), Qt::NonModal) << "the other windows stay at hand beneath it";
    EXPECT_EQ(calendario->calendario()->selectedDate(), QDate(2026, 12, 28));
    EXPECT_EQ(calendario->calendario()->firstDayOfWeek(), Qt::Monday);
    clic(calendario->findChild<QPushButton*>("cmdaceptar"));
    EXPECT_FALSE(calendario->isVisible());
}

} // namespace
} // namespace tavorix::test
