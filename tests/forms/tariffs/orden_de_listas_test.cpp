// The order in which the tariff screens list their rows and their choices, and where they stand on opening.
#include "clases/pantallas/tarifas.h"
#include "forms/tariffs/buscar_tarifa.h"
#include "forms/tariffs/editor_lineas.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QComboBox>
#include <QTableView>

namespace tavorix::test {
namespace {

class OrdenDeLasTarifas : public ConPantallas {
protected:
    static QStringList columna(const QAbstractItemModel& modelo, int columna = 0)
    {
        QStringList todos;
        for (int fila = 0; fila < modelo.rowCount(); ++fila)
            todos << modelo.index(fila, columna).data().toString().trimmed();
        return todos;
    }

    void tarifaDeHonorarios(const QString& codigo, const QString& version, int colegio)
    {
        app.db.execute(QString("INSERT INTO hono_tab (tarifa, version, colegio, denominacion, b_tabla2) "
                               "VALUES ('%1', '%2', %3, 'EJEMPLO %1', 1)")
                           .arg(codigo, version)
                           .arg(colegio));
    }
};

// The picker lists the fee tariffs by version, college and code, and starts on the first of that order whose
// code begins with the one given, whatever its case; a version asked for keeps that version's rows only.
TEST_F(OrdenDeLasTarifas, ThePickerListsTheFeesByVersionThenCode)
{
    app.db.execute("DELETE FROM hono_tab");
    app.ajustes._ncolegio = 37;
    tarifaDeHonorarios("H1", "N", 0);
    tarifaDeHonorarios("B7", "A", 0);
    tarifaDeHonorarios("H0", "C", 37);
    tarifaDeHonorarios("A2", "A", 0);
    auto ventana = abrir(pantallas::buscarTarifa, {.tabla = "hono_tab", .posicion = "h"});
    auto& picker = dynamic_cast<BuscarTarifa&>(*ventana);
    EXPECT_EQ(columna(*picker.rejilla()->model()), (QStringList{"A2", "B7", "H0", "H1"}));
    EXPECT_EQ(picker.rejilla()->currentIndex().row(), 2) << "H0, the first of the order that begins with h";

    // Asked for version A, it keeps the rows of that version whatever college they carry.
    tarifaDeHonorarios("A3", "A", 8);
    auto antiguas = abrir(pantallas::buscarTarifa, {.tabla = "hono_tab", .posicion = "", .version = "A"});
    EXPECT_EQ(columna(*dynamic_cast<BuscarTarifa&>(*antiguas).rejilla()->model()),
              (QStringList{"A2", "B7", "A3"}));
}

// Opened without a code, a table editor lists the tariffs of its version by code, whatever order they were
// stored in, and stands on the first.
TEST_F(OrdenDeLasTarifas, AnEditorWithoutACodeListsItsTariffsByCode)
{
    app.db.execute("DELETE FROM hono_tab");
    tarifaDeHonorarios("Z1", "A", 0);
    tarifaDeHonorarios("B2", "A", 0);
    tarifaDeHonorarios("M3", "A", 0);
    auto ventana = abrir(pantallas::tablah2, {.tabla = 2, .ambito = "A"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    ASSERT_TRUE(tabla.selector());
    QStringList codigos;
    for (int i = 0; i < tabla.selector()->count(); ++i)
        codigos << tabla.selector()->itemText(i).section(' ', 0, 0).trimmed();
    EXPECT_EQ(codigos, (QStringList{"B2", "M3", "Z1"}));
    EXPECT_EQ(tabla.descripcion()->text().trimmed(), "EJEMPLO B2");
    EXPECT_EQ(tabla.selector()->maxVisibleItems(), 15);
}

// The codes of professional works list each group by its code.
TEST_F(OrdenDeLasTarifas, TheCodesOfAListComeByCode)
{
    app.db.execute("DELETE FROM interven");
    for (const auto& [codigo, descripcion] :
         {std::pair{"05", "EJEMPLO Cinco"}, {"01", "EJEMPLO Uno"}, {"12", "EJEMPLO Doce"}})
        app.db.execute(QString("INSERT INTO interven (grupo, codi, descrip) VALUES ('1', '%1', '%2')")
                           .arg(codigo, descripcion));
    auto ventana = abrir(pantallas::tablaIn);
    auto* rejilla = ventana->findChild<QTableView*>();
    ASSERT_TRUE(rejilla);
    EXPECT_EQ(columna(*rejilla->model()), (QStringList{"01", "05", "12"}));
    EXPECT_EQ(rejilla->currentIndex().row(), 0);
}

// Chosen on the screen, the colleges of the scale by amount come by name and those of the rights by tariff by
// their number.
TEST_F(OrdenDeLasTarifas, TheCollegesOfEachVisaTableComeInTheirOwnOrder)
{
    app.db.execute("DELETE FROM colegios");
    for (const auto& [numero, nombre] : {std::pair{5, "ZETA"}, {10, "ALFA"}, {7, "EME"}})
        app.db.execute(QString("INSERT INTO colegios (cod_provin, provincia, nombre_c) VALUES (%1, '%2', '%2')")
                           .arg(numero)
                           .arg(nombre));
    const auto colegiosDe = [](QWidget& ventana) {
        QStringList todos;
        for (QComboBox* lista : ventana.findChildren<QComboBox*>())
            if (lista->isVisible())
                for (int i = 0; i < lista->count(); ++i)
                    todos << lista->itemText(i).trimmed().toUpper();
        return todos;
    };

    auto escala = abrir(pantallas::tablaDI, {.elegirColegio = true});
    EXPECT_EQ(colegiosDe(*escala), (QStringList{"ALFA", "EME", "ZETA"}));
    escala->close();
    auto derechos = abrir(pantallas::tablaDV, {.elegirColegio = true});
    EXPECT_EQ(colegiosDe(*derechos), (QStringList{"ZETA", "EME", "ALFA"}));
}

// The premium's budget brackets and table E list the lines of a tariff in the order they were stored; only the
// brackets by codes sort theirs by upper bound. Table E lists every tariff's lines, tariff by tariff.
TEST_F(OrdenDeLasTarifas, ThePremiumsBracketsKeepTheOrderTheyWereStoredIn)
{
    for (const char* tabla : {"seguro_t", "segurotk", "segurot3"})
        app.db.execute(QString("DELETE FROM %1").arg(tabla));
    app.db.execute("INSERT INTO seguro_t (tarifa, denominacion, tabla_k, e_tabla3) "
                   "VALUES ('PA', 'EJEMPLO Prima A', 1, 1), ('PB', 'EJEMPLO Prima B', 1, 1)");
    for (const auto& [tarifa, hasta] : {std::pair{"PB", 500}, {"PA", 2000}, {"PA", 1000}}) {
        app.db.execute(QString("INSERT INTO segurotk (tarifa, desde, hasta, kbr) VALUES ('%1', 0, %2, 1)")
                           .arg(tarifa)
                           .arg(hasta));
        app.db.execute(QString("INSERT INTO segurot3 (tarifa, desde, hasta, importe) VALUES ('%1', 0, %2, 1)")
                           .arg(tarifa)
                           .arg(hasta));
    }
    {
        auto ventana = abrir(pantallas::tablasK, {.tarifa = "PA"});
        auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
        EXPECT_EQ(columna(*tabla.rejilla()->model(), 1), (QStringList{"2,000", "1,000"}));
    }
    auto ventana = abrir(pantallas::tablasE, {.tarifa = "PA", .tabla = 3});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    EXPECT_EQ(columna(*tabla.rejilla()->model(), 1), (QStringList{"2,000", "1,000", "500"}));
}

} // namespace
} // namespace tavorix::test
