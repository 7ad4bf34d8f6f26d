#include "clases/controles/cajas.h"
#include "forms/documents/documentos_del_menu.h"
#include "forms/documents/ficha_documento.h"
#include "prgs/database/tablas/documentos.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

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

// A folder clicked after a model shows the folder's page and forgets the model's name and type: the document
// cannot be stored until a model is chosen again.
TEST_F(Actas, AFolderClickedAfterAModelForgetsIt)
{
    FichaDocumento* ficha = nuevo("Acta de inicio de obra");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 24);
    auto* nombre = ficha->findChild<QLineEdit*>("txtconcepto");
    ASSERT_TRUE(nombre);
    EXPECT_EQ(nombre->text().trimmed(), "Acta de inicio de obra");
    auto* arbol = ficha->findChild<QTreeWidget*>("oleTree");
    const QList<QTreeWidgetItem*> carpetas =
        arbol->findItems("Actas y modificaciones de obra", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(carpetas.size(), 1);
    clicNodo(arbol, carpetas.front());
    EXPECT_EQ(ficha->paginaMostrada(), 21);
    EXPECT_EQ(nombre->text().trimmed(), "");
    EXPECT_EQ(ficha->fila()[documen.tipo].trimmed(), "");
    guion.espera("Debe seleccionar un modelo de documento");
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(abierta<FichaDocumento>(), ficha);
    EXPECT_TRUE(app.db.select(documen, where(documen.cod_expte, "00001")).empty());
}

} // namespace
} // namespace tavorix::test
