#include "clases/pantallas/facturas.h"
#include "forms/invoicing/fact_ver.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QScrollBar>

#include <sqlite3.h>

namespace tavorix::test {
namespace {

class LibroFilasTest : public ConPantallas {
protected:
    /// Invoices of the sample year for the commission its two members share, each listed once for each.
    void facturas(int cuantas)
    {
        app.db.execute(
            "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
            "INSERT INTO factural (orden, ejercicio, tipo, cod_expte, moneda, base, subtotal, total, "
            "f_factura) SELECT printf('2024/%05d', 100 + x), '2024', '2', '00001', 'Euro', 100, 121, "
            "106, '2024-03-01' FROM n",
            {cuantas});
    }

    FactVer& libroDeFacturas()
    {
        pantalla_ = abrir(pantallas::factVer);
        auto& libro = dynamic_cast<FactVer&>(*pantalla_);
        libro.tipo()->setCurrentIndex(1);
        libro.colegiados()->setCurrentText("TODOS");
        return libro;
    }

    std::unique_ptr<Formulario> pantalla_;
};

// A year of many rows is made into cells only where the user looks: those out of sight are made when he
// scrolls to them, and show what the first screenful would have.
TEST_F(LibroFilasTest, TheGridMakesTheCellsOfTheRowsInSightOnly)
{
    facturas(300);
    FactVer& libro = libroDeFacturas();
    RejillaLibro* rejilla = libro.rejilla();
    ASSERT_EQ(rejilla->rowCount(), 602);
    EXPECT_EQ(rejilla->item(0, 0)->text(), "2024/00001");
    EXPECT_EQ(rejilla->item(601, 0), nullptr);

    rejilla->verticalScrollBar()->setValue(rejilla->verticalScrollBar()->maximum());
    rejilla->viewport()->repaint();
    ASSERT_NE(rejilla->item(601, 0), nullptr);
    EXPECT_EQ(rejilla->item(601, 0)->text(), "2024/00400");
    EXPECT_EQ(rejilla->item(601, 6)->text(), "42,40"); // 40 % of 106,00
    EXPECT_EQ(rejilla->item(601, 6)->foreground().color(), QColor(0, 0, 128));
    EXPECT_EQ(libro.total(3), QString("33.335,00")); // 1.535,00 and 300 times 106,00
}

// A choice within the year is answered from the rows held, yet a document another workstation stored
// meanwhile shows at once.
TEST_F(LibroFilasTest, AChoiceShowsWhatAnotherWorkstationStoredMeanwhile)
{
    FactVer& libro = libroDeFacturas();
    ASSERT_EQ(libro.rejilla()->rowCount(), 2);

    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open(app.db.path().toUtf8().constData(), &otra), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(otra,
                           "INSERT INTO factural (orden, ejercicio, tipo, cod_expte, moneda, total)"
                           " VALUES ('2024/00099', '2024', '1', '00001', 'Euro', 50)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(otra);
    libro.tipo()->setCurrentIndex(2);
    EXPECT_EQ(libro.rejilla()->rowCount(), 4);
}

} // namespace
} // namespace tavorix::test
