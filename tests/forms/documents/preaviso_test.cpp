// The notice days of a stoppage act as the user enters their box again and again.

#include "documentos_del_menu.h"
#include "prgs/database/tablas/documentos.h"

namespace tavorix::test {
namespace {

using Preaviso = DocumentosDelMenu;

// Each entry into the notice box of a stoppage act proposes fifteen days when it holds none: a number typed
// there is kept on the next entry, and a box put back to nothing shows fifteen again. What the box shows is
// what the act stores.
TEST_F(Preaviso, TheNoticeProposesFifteenDaysWheneverItHoldsNone)
{
    for (const char* modelo : {"Acta de paralización por decisión del promotor",
                               "Acta de paralización por abandono del contratista"}) {
        SCOPED_TRACE(modelo);
        FichaDocumento* ficha = nuevo(modelo);
        ASSERT_TRUE(ficha);
        QLineEdit* aviso = caja(ficha, "pr_notif");
        ASSERT_TRUE(aviso);
        const auto entrar = [&] {
            QApplication::setActiveWindow(ficha->window());
            QTest::mouseClick(aviso, Qt::LeftButton);
            return aviso->text();
        };
        EXPECT_EQ(entrar(), "15");
        teclear("30");
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(ficha->fila()[documen.pr_notif], 30);
        EXPECT_EQ(entrar(), "30");
        pulsar(Qt::Key_Delete);
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(ficha->fila()[documen.pr_notif], 0);
        EXPECT_EQ(entrar(), "15");
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(ficha->fila()[documen.pr_notif], 15);
        guion.espera("Se han realizado cambios", Respuesta::No);
        ficha->close();
    }
}

} // namespace
} // namespace tavorix::test
