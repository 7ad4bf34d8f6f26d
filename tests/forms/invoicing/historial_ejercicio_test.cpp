// The economic history over the year's commissions, one row for each member taking part.
#include "clases/pantallas/facturas.h"
#include "forms/invoicing/fact_ver.h"
#include "forms/invoicing/resu_ver.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTableWidget>

namespace tavorix::test {
namespace {

class HistorialEjercicio : public ConPantallas {
protected:
    HistorialEjercicio()
    {
        // Three members of 14 + 14 + 14 letters and two blanks: 44 characters, the whole of the column.
        app.db.execute("INSERT INTO personal (codigo, nombre, apellido1, apellido2) VALUES "
                       "('00003', 'Maria Milagros', 'Villanueva Gil', 'Castro Ordoñez')");
        const QString moneda = app.db.find(encargos.codigo, "00001").value()[encargos.moneda];
        app.db.execute("INSERT INTO encargos (codigo, titulo, fecha, honorarios, moneda) VALUES "
                       "('00003', 'Tres a partes', '2024-12-31', 1.5, ?), "
                       "('00004', 'Del año siguiente', '2025-01-01', 500, ?), "
                       "('00005', 'Sin colegiados', '2024-01-01', 700, ?), "
                       "('00006', 'Del primer día', '2024-01-01', 100, ?)",
                       {moneda, moneda, moneda, moneda});
        app.db.execute("INSERT INTO enc_apas (codigo, porc_par, col_id, col_nombre) VALUES "
                       "('00003', 33, '00003', 'Maria Milagros Villanueva Gil Castro Ordoñez'), "
                       "('00003', 33, '00001', 'Begoña Núñez Arroyo'), "
                       "('00003', 34, '00002', 'Andrés Ortega Peña'), "
                       "('00004', 100, '00001', 'Begoña Núñez Arroyo'), "
                       "('00006', 100, '00001', 'Begoña Núñez Arroyo')");
    }

    static QStringList columna(const QTableWidget& rejilla, int cual)
    {
        QStringList textos;
        for (int fila = 0; fila < rejilla.rowCount(); ++fila)
            textos << rejilla.item(fila, cual)->text().trimmed();
        return textos;
    }

    static void elegirColegiado(QComboBox* lista, const QString& nombre)
    {
        lista->setFocus();
        const int posicion = lista->findText(nombre);
        ASSERT_GE(posicion, 0) << nombre.toStdString();
        lista->setCurrentIndex(posicion);
    }
};

// Both ends of the year count; a commission without members gives no row, one with three gives three, each
// with its member's share of the fees rounded half away from zero: 1,50 × 33 % is 0,495, shown 0,50.
TEST_F(HistorialEjercicio, TheYearsRowsAreTheMembersSharesFromTheFirstDayToTheLast)
{
    auto pantalla = abrir(pantallas::resuVer);
    auto& historial = dynamic_cast<ResuVer&>(*pantalla);
    ASSERT_EQ(historial.ejercicio()->value(), 2024);
    elegirColegiado(historial.colegiados(), "TODOS");
    const QTableWidget& rejilla = *historial.rejilla();
    EXPECT_EQ(columna(rejilla, 0),
              QStringList({"00006", "00001", "00001", "00002", "00003", "00003", "00003"}));
    const QStringList honorarios = columna(rejilla, 1);
    ASSERT_EQ(honorarios.size(), 7);
    EXPECT_EQ(honorarios.mid(4), QStringList({"0,50", "0,50", "0,51"}));
    EXPECT_EQ(historial.total(0).remove('.').trimmed(), "26702,01");

    elegirColegiado(historial.colegiados(), "Maria Milagros Villanueva Gil Castro Ordoñez");
    EXPECT_EQ(columna(rejilla, 0), QStringList({"00003"}));
    EXPECT_EQ(columna(rejilla, 1), QStringList({"0,50"}));
    EXPECT_EQ(historial.total(0).trimmed(), "0,50");
}

// A member without a first surname: the commission card writes his line's name as his name and both surnames,
// each trimmed, joined by single blanks, and the books' list of members names him the same way; choosing him
// shows his rows, in the history and in the book of documents.
TEST_F(HistorialEjercicio, AMemberWithoutAFirstSurnameKeepsHisRowsInEachBook)
{
    app.db.execute("INSERT INTO personal (codigo, nombre, apellido1, apellido2) VALUES ('00004', 'Zoe', '', "
                   "'Vidal')");
    app.db.execute("INSERT INTO enc_apas (codigo, porc_par, col_id, col_nombre) VALUES "
                   "('00006', 50, '00004', 'Zoe  Vidal')");
    app.db.execute(
        "INSERT INTO factural (orden, ejercicio, n_factura, tipo, f_factura, cod_expte, por_par, moneda, "
        "cambio, base, subtotal, total) VALUES ('2024/00099', '2024', '00099', '1', '2024-03-02', "
        "'00006', 100, 'Euro', 1, 100, 121, 121)");
    for (const auto& [libro, esperada] :
         {std::pair{pantallas::resuVer, "00006"}, std::pair{pantallas::factVer, "2024/00099"}}) {
        SCOPED_TRACE(esperada);
        auto pantalla = abrir(libro);
        auto& anual = dynamic_cast<LibroAnual&>(*pantalla);
        QComboBox* lista = anual.colegiados();
        int zoe = -1;
        for (int i = 0; i < lista->count(); ++i)
            if (lista->itemText(i).startsWith("Zoe"))
                zoe = i;
        ASSERT_GE(zoe, 0);
        lista->setFocus();
        lista->setCurrentIndex(zoe);
        EXPECT_EQ(columna(*anual.rejilla(), 0), QStringList({esperada}));
    }
}

// Both books list the members by first surname, second surname and first name, each trimmed, in Spanish order
// (Ñ after N, accents ignored), with all of them last.
TEST_F(HistorialEjercicio, TheBooksListTheMembersBySurnamesInSpanishOrder)
{
    app.db.execute("INSERT INTO personal (codigo, nombre, apellido1, apellido2) VALUES "
                   "('00004', 'Eva', 'Nuñez', 'Abad'), ('00005', 'Dora', 'Ñeco', 'Gil'), "
                   "('00006', 'Carlos', 'Nava', 'Sanz'), ('00007', 'Fermín', '  Zurita', 'Sol'), "
                   "('00008', 'Ana', 'Ortega', 'Peña')");
    for (const auto libro : {pantallas::resuVer, pantallas::factVer}) {
        auto pantalla = abrir(libro);
        const QComboBox& lista = *dynamic_cast<LibroAnual&>(*pantalla).colegiados();
        QStringList nombres;
        for (int i = 0; i < lista.count(); ++i)
            nombres << lista.itemText(i);
        EXPECT_EQ(nombres,
                  QStringList({"Carlos Nava Sanz", "Eva Nuñez Abad", "Begoña Núñez Arroyo", "Dora Ñeco Gil",
                               "Ana Ortega Peña", "Andrés Ortega Peña",
                               "Maria Milagros Villanueva Gil Castro Ordoñez", "Fermín Zurita Sol", "TODOS"}));
    }
}

} // namespace
} // namespace tavorix::test
