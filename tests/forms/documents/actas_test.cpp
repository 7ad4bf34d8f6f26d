#include "clases/controles/cajas.h"
#include "forms/documents/documentos_del_menu.h"
#include "forms/documents/ficha_documento.h"
#include "prgs/database/tablas/documentos.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace tavorix::test {
namespace {

/// The acts and notices of the works as the user types them: a model clicked in the tree of "Nuevo Documento",
/// boxes clicked into, typed over and left.
class Actas : public DocumentosDelMenu {
protected:
    const Date hoy = app.hoy();
};

// The act date of the modifications and of every act is today each time the user enters it, not only the
// first: a date typed and left dates the act, and entering the box again puts today back.
TEST_F(Actas, TheActDateIsTodayOnEveryEntry)
{
    for (const char* modelo :
         {"Modificaciones respecto del proyecto", "Acta de paralización por decisión del promotor",
          "Acta de paralización por abandono del contratista", "Acta de inicio de obra",
          "Acta de recepción de edificio terminado"}) {
        SCOPED_TRACE(modelo);
        FichaDocumento* ficha = nuevo(modelo);
        ASSERT_TRUE(ficha);
        escribir(ficha, "fecha", "05-05-2023");
        EXPECT_EQ(ficha->fila().value(documen.fecha).toDate(), Date(2023, 5, 5));
        QLineEdit* fecha = caja(ficha, "fecha");
        QTest::mouseClick(fecha, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), fecha);
        EXPECT_EQ(fecha->text(), hoy.toString());
        QTest::mouseClick(ficha->findChild<QWidget*>("TituloEncargo"), Qt::LeftButton);
        EXPECT_EQ(ficha->fila().value(documen.fecha).toDate(), hoy);
        clic(ficha->boton("Cmdcancelar1"));
        ASSERT_FALSE(abierta<FichaDocumento>());
    }
}

} // namespace
} // namespace tavorix::test
