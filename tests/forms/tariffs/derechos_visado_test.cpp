#include "clases/pantallas/tarifas.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

namespace tavorix::test {
namespace {

class DerechosDeVisado : public ConPantallas {
protected:
    DerechosDeVisado()
    {
        app.ajustes._visados = 4;
        app.db.execute("DELETE FROM d_visado");
    }

    /// Chooses the scale by amount from the menu and runs `accion` on it once it is shown.
    void desdeElMenu(const std::function<void(QWidget& tabla)>& accion)
    {
        VentanaPrincipal ventana(app);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        ventana.actualizar();
        QAction* entrada = ventana.accion(
            "Mantenimiento/Derechos de visado/Tabla para importes C.I.P. o Costes profesionales");
        ASSERT_TRUE(entrada);
        bool abierta = false;
        alAbrirse([&](QWidget& tabla) {
            abierta = true;
            accion(tabla);
        });
        entrada->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(abierta);
    }

    /// Types into a cell as the user does: a click on it, the keys, and Tab to leave it.
    static void teclearEnCelda(QTableView& rejilla, int fila, int columna, const QString& texto)
    {
        const QModelIndex celda = rejilla.model()->index(fila, columna);
        rejilla.scrollTo(celda);
        QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, rejilla.visualRect(celda).center());
        teclear(texto);
        pulsar(Qt::Key_Tab);
    }

    static QString celda(const QTableView& rejilla, int fila, int columna)
    {
        return rejilla.model()->index(fila, columna).data().toString();
    }
};

// A bracket of the scale is typed in either currency: leaving a cell restates the other currency at 166.386
// pesetas a euro, and the pesetas stop at the most the column holds. Aceptar stores the brackets of the
// member's college.
TEST_F(DerechosDeVisado, ABracketTypedInEitherCurrencyIsStoredInBoth)
{
    desdeElMenu([&](QWidget& tabla) {
        EXPECT_EQ(tabla.windowTitle(), "Tablas. Derechos de Visado (por IMPORTE C.I.P.)");
        auto* rejilla = tabla.findChild<QTableView*>();
        ASSERT_TRUE(rejilla);
        ASSERT_EQ(rejilla->model()->rowCount(), 0);
        clic(tabla.findChild<QPushButton*>("CmdNuevo"));
        ASSERT_EQ(rejilla->model()->rowCount(), 1);
        // 1,000 pesetas are 1000 / 166.386 = 6.0101 euros, 6.01; 6.01 euros are 6.01 x 166.386 = 999.98
        // pesetas, 1,000.
        teclearEnCelda(*rejilla, 0, 0, "1000");
        EXPECT_EQ(celda(*rejilla, 0, 2), "6,01");
        teclearEnCelda(*rejilla, 0, 3, "6,01");
        EXPECT_EQ(celda(*rejilla, 0, 1), "1.000");

        clic(tabla.findChild<QPushButton*>("CmdNuevo"));
        ASSERT_EQ(rejilla->model()->rowCount(), 2);
        // 7,000,000,000 euros would be 1,164,702,000,000 pesetas: the column stops at 999,999,999,999.
        teclearEnCelda(*rejilla, 1, 2, "7000000000");
        EXPECT_EQ(celda(*rejilla, 1, 0), "999.999.999.999");
        teclearEnCelda(*rejilla, 1, 3, "12,02");
        EXPECT_EQ(celda(*rejilla, 1, 1), "2.000"); // 12.02 x 166.386 = 1,999.96

        // The first bracket, asked for deletion and kept.
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                          rejilla->visualRect(rejilla->model()->index(0, 0)).center());
        guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::No);
        clic(tabla.findChild<QPushButton*>("CmdBorrar"));
        EXPECT_TRUE(guion.cumplido());
        const Mensaje& pregunta = guion.mensajes.back();
        // Each amount 10 wide with its 2 decimals.
        EXPECT_TRUE(
            QRegularExpression("^¿Desea eliminar el registro seleccionado\\?\n\nHasta:  {6}6[.,]01  Euros\n"
                               "Importe:  {6}6[.,]01 Euros$")
                .match(pregunta.texto)
                .hasMatch())
            << pregunta.texto.toStdString();
        EXPECT_EQ(pregunta.titulo, "Borrar registro");
        EXPECT_EQ(pregunta.icono, Icono::Aviso);
        EXPECT_EQ(rejilla->model()->rowCount(), 2);
        clic(tabla.findChild<QPushButton*>("Cmdaceptar"));
    });
    const Records filas = app.db.select(
        "SELECT colegio, hastaptas, hastaeuro, importeptas, importeeuro FROM d_visado ORDER BY hastaptas");
    ASSERT_EQ(filas.size(), 2u);
    const auto fila = [&](std::size_t i) {
        QStringList valores;
        for (int c = 0; c < 5; ++c)
            valores << filas.at(i).value(c).toNumber().toString();
        return valores.join(' ');
    };
    const QString colegio = QString::number(app.ajustes._ncolegio);
    EXPECT_EQ(fila(0), colegio + " 1000 6.01 1000 6.01");
    EXPECT_EQ(fila(1), colegio + " 999999999999 7000000000 2000 12.02");
}

/// Both visa-rights tables over two rows of the member's college.
class DerechosDeUnColegio : public ConPantallas {
protected:
    DerechosDeUnColegio()
    {
        const int colegio = app.ajustes._ncolegio;
        app.db.execute("DELETE FROM d_visado");
        app.db.execute("DELETE FROM dtvisado");
        for (const auto& [hasta, importe] : {std::pair{1000, 500}, {2000, 800}})
            app.db.execute(
                QString("INSERT INTO d_visado (colegio, hastaptas, hastaeuro, importeptas, importeeuro) "
                        "VALUES (%1, %2, 0, %3, 0)")
                    .arg(colegio)
                    .arg(hasta)
                    .arg(importe));
        for (const char* tarifa : {"VIP-11", "VIP-14"})
            app.db.execute(
                QString("INSERT INTO dtvisado (colegio, tarifa, denominacion, importeptas, importeeuro) "
                        "VALUES (%1, '%2', 'EJEMPLO', 5000, 30.05)")
                    .arg(colegio)
                    .arg(tarifa));
    }

    template <class P>
    std::unique_ptr<Formulario> abrirActiva(P cual)
    {
        auto ventana = abrir(cual, {.colegio = app.ajustes._ncolegio});
        QApplication::setActiveWindow(ventana.get());
        QApplication::processEvents();
        return ventana;
    }
};

// Agregar appends a row of the college shown with the cursor in the list: on the tariff cell of the rights by
// tariff wherever the cursor stood, in the scale by amount on the new row. Aceptar stores it for that college.
TEST_F(DerechosDeUnColegio, AgregarPutsTheCursorInTheList)
{
    const auto agregar = [&](std::unique_ptr<Formulario> ventana, const char* cuenta, bool enLaTarifa) {
        SCOPED_TRACE(ventana->objectName().toStdString());
        auto* rejilla = ventana->findChild<QTableView*>();
        ASSERT_TRUE(rejilla);
        ASSERT_EQ(rejilla->model()->rowCount(), 2);
        clicCelda(rejilla, 1, 2);
        clic(ventana->findChild<QPushButton*>("CmdNuevo"));
        ASSERT_EQ(rejilla->model()->rowCount(), 3);
        EXPECT_EQ(QApplication::focusWidget(), rejilla);
        EXPECT_EQ(rejilla->currentIndex().row(), 2);
        if (enLaTarifa) {
            EXPECT_EQ(rejilla->currentIndex().column(), 0) << "the tariff cell";
        }
        clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
        EXPECT_EQ(app.db.select(QString(cuenta).arg(app.ajustes._ncolegio)).at(0).value(0).toNumber(), 3);
    };
    agregar(abrirActiva(pantallas::tablaDI), "SELECT count(*) FROM d_visado WHERE colegio = %1", false);
    agregar(abrirActiva(pantallas::tablaDV), "SELECT count(*) FROM dtvisado WHERE colegio = %1", true);
}

// The close box asks only when the row under the cursor was changed or just added; closed without a change,
// the rights by tariff answer nothing.
TEST_F(DerechosDeUnColegio, TheCloseBoxAsksOnlyForAChangedRow)
{
    const auto cerrar = [&](const std::function<std::unique_ptr<Formulario>()>& abrirla) {
        auto ventana = abrirla();
        SCOPED_TRACE(ventana->objectName().toStdString());
        const std::size_t antes = guion.mensajes.size();
        EXPECT_TRUE(ventana->close());
        EXPECT_EQ(guion.mensajes.size(), antes) << "no question";

        auto otra = abrirla();
        clic(otra->findChild<QPushButton*>("CmdNuevo"));
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
        EXPECT_TRUE(otra->close());
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
        return ventana;
    };
    cerrar([&] { return abrirActiva(pantallas::tablaDI); });
    const auto sinCambios = cerrar([&] { return abrirActiva(pantallas::tablaDV); });
    const auto* dada = std::any_cast<std::optional<tarifas::SeleccionVisado>>(&sinCambios->resultado());
    EXPECT_TRUE(!dada || !*dada) << "nothing picked";
    EXPECT_EQ(app.db.count(d_visado), 2);
    EXPECT_EQ(app.db.count(dtvisado), 2);
}

// A row changed and then left for another is still a change: either table's close box asks before it is lost,
// and Yes stores it.
TEST_F(DerechosDeUnColegio, TheCloseBoxAsksForARowChangedAndLeft)
{
    const auto cambiar = [&](std::unique_ptr<Formulario> ventana, int columna, const char* cuenta) {
        SCOPED_TRACE(ventana->objectName().toStdString());
        auto* rejilla = ventana->findChild<QTableView*>();
        ASSERT_TRUE(rejilla);
        clicCelda(rejilla, 1, columna);
        teclear("7777");
        pulsar(Qt::Key_Return);
        clicCelda(rejilla, 0, columna);
        ASSERT_EQ(rejilla->currentIndex().row(), 0);
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
        ventana->close();
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(app.db.select(QString(cuenta).arg(app.ajustes._ncolegio)).at(0).value(0).toNumber(), 1);
    };
    cambiar(abrirActiva(pantallas::tablaDI), 1,
            "SELECT count(*) FROM d_visado WHERE colegio = %1 AND importeptas = 7777");
    cambiar(abrirActiva(pantallas::tablaDV), 2,
            "SELECT count(*) FROM dtvisado WHERE colegio = %1 AND importeptas = 7777");
}

// Storing from the close box is Aceptar: the rights by tariff then answer with the row under the cursor, as
// stored, and answering No is Cancelar, which answers nothing and stores nothing.
TEST_F(DerechosDeUnColegio, TheCloseBoxAnsweredYesHandsBackTheRowAsAceptarDoes)
{
    for (const Respuesta respuesta : {Respuesta::Si, Respuesta::No}) {
        SCOPED_TRACE(int(respuesta));
        auto ventana = abrirActiva(pantallas::tablaDV);
        auto* rejilla = ventana->findChild<QTableView*>();
        ASSERT_TRUE(rejilla);
        clicCelda(rejilla, 1, 2);
        teclear("6000");
        pulsar(Qt::Key_Tab);
        ASSERT_EQ(rejilla->currentIndex().row(), 1);
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", respuesta);
        ventana->close();
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(ventana->isVisible());
        const auto* dada = std::any_cast<std::optional<tarifas::SeleccionVisado>>(&ventana->resultado());
        if (respuesta == Respuesta::Si) {
            ASSERT_TRUE(dada && *dada);
            EXPECT_EQ((*dada)->tarifa, "VIP-14");
            EXPECT_EQ((*dada)->importePtas, 6000_d);
            // 6,000 pesetas are 6,000 / 166.386 = 36.06 euros.
            EXPECT_EQ((*dada)->importeEuro, 36.06_d);
            EXPECT_EQ(app.db.count(dtvisado, where(dtvisado.importeptas, 6000)), 1);
            app.db.execute("UPDATE dtvisado SET importeptas = 5000, importeeuro = 30.05");
        } else {
            EXPECT_TRUE(!dada || !*dada) << "nothing picked";
            EXPECT_EQ(app.db.count(dtvisado, where(dtvisado.importeptas, 6000)), 0);
        }
    }
}

// Borrar, answered Yes, takes the row under the cursor out of the list and puts the user on the first row, in
// the list. Aceptar stores the deletion.
TEST_F(DerechosDeUnColegio, ADeletedRowLeavesTheCursorOnTheFirstRow)
{
    struct Caso {
        std::function<std::unique_ptr<Formulario>()> abrirla;
        const char* quedan; ///< rows of the college stored with the key of the first column
    };
    const Caso casos[] = {
        {[&] { return abrirActiva(pantallas::tablaDI); },
         "SELECT count(*) FROM d_visado WHERE colegio = %1 AND hastaptas = %2"},
        {[&] { return abrirActiva(pantallas::tablaDV); },
         "SELECT count(*) FROM dtvisado WHERE colegio = %1 AND tarifa = '%2'"},
    };
    const auto celda = [](const QTableView& rejilla, int fila, int columna) {
        return rejilla.model()->index(fila, columna).data().toString();
    };
    for (const Caso& caso : casos) {
        auto ventana = caso.abrirla();
        SCOPED_TRACE(ventana->objectName().toStdString());
        auto* rejilla = ventana->findChild<QTableView*>();
        ASSERT_TRUE(rejilla);
        ASSERT_EQ(rejilla->model()->rowCount(), 2);
        const QString primera = celda(*rejilla, 0, 0);
        QString borrada = celda(*rejilla, 1, 0);
        clicCelda(rejilla, 1, 1);
        ASSERT_EQ(rejilla->currentIndex().row(), 1);
        guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::Si);
        clic(ventana->findChild<QPushButton*>("CmdBorrar"));
        EXPECT_TRUE(guion.cumplido());
        ASSERT_EQ(rejilla->model()->rowCount(), 1);
        EXPECT_EQ(rejilla->currentIndex().row(), 0) << "back on the first row";
        EXPECT_EQ(celda(*rejilla, 0, 0), primera);
        EXPECT_EQ(QApplication::focusWidget(), rejilla) << "the cursor is back in the list";

        clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
        const auto cuantas = [&](QString clave) {
            clave.remove('.');
            return app.db.select(QString(caso.quedan).arg(app.ajustes._ncolegio).arg(clave))
                .at(0)
                .value(0)
                .toNumber();
        };
        EXPECT_EQ(cuantas(borrada), 0);
        EXPECT_EQ(cuantas(primera), 1);
    }
}

// The scale by amount names the fees of the works when the visa rights go by the college's scale on them.
TEST_F(DerechosDeUnColegio, TheScalesCaptionFollowsTheVisaMethod)
{
    for (const auto& [visados, titulo] :
         {std::pair{3, "Tablas. Derechos de Visado (por IMPORTE Honorarios T.)"},
          {4, "Tablas. Derechos de Visado (por IMPORTE C.I.P.)"}}) {
        app.ajustes._visados = visados;
        EXPECT_EQ(abrirActiva(pantallas::tablaDI)->windowTitle(), titulo);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Opened on a tariff, the rights by tariff hand back the row under the cursor as Aceptar stores it, its other
// currency restated when the cell was left; Cancelar stores nothing and hands back nothing.
TEST_F(DerechosDeUnColegio, AceptarHandsBackTheCurrentRowAsStoredAndCancelarNothing)
{
    const auto elegida = [](const Formulario& ventana) {
        const auto* dada = std::any_cast<std::optional<tarifas::SeleccionVisado>>(&ventana.resultado());
        return dada ? *dada : std::nullopt;
    };
    const auto importes = [&](const char* tarifa) {
        const Record fila = app.db.first(dtvisado, where(dtvisado.tarifa, tarifa)).value();
        return std::pair{fila[dtvisado.importeptas], fila[dtvisado.importeeuro]};
    };

    auto ventana = abrir(pantallas::tablaDV, {.colegio = app.ajustes._ncolegio, .tarifa = "VIP-14"});
    QApplication::setActiveWindow(ventana.get());
    auto* rejilla = ventana->findChild<QTableView*>();
    ASSERT_TRUE(rejilla);
    ASSERT_EQ(rejilla->currentIndex().row(), 1);
    clicCelda(rejilla, 1, 2);
    teclear("10000");
    pulsar(Qt::Key_Tab);
    clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
    const auto aceptada = elegida(*ventana);
    ASSERT_TRUE(aceptada);
    EXPECT_EQ(aceptada->tarifa, "VIP-14");
    EXPECT_EQ(aceptada->importePtas, Decimal(10000));
    EXPECT_EQ(aceptada->importeEuro, 60.10_d);
    EXPECT_EQ(importes("VIP-14"), std::pair(Decimal(10000), 60.10_d));

    auto otra = abrir(pantallas::tablaDV, {.colegio = app.ajustes._ncolegio, .tarifa = "VIP-11"});
    QApplication::setActiveWindow(otra.get());
    rejilla = otra->findChild<QTableView*>();
    ASSERT_EQ(rejilla->currentIndex().row(), 0);
    clicCelda(rejilla, 0, 3);
    teclear("45");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(rejilla->model()->index(0, 2).data().toString().remove('.'), "7487");
    clic(otra->findChild<QPushButton*>("Cmdcancelar"));
    EXPECT_FALSE(elegida(*otra));
    EXPECT_EQ(importes("VIP-11"), std::pair(Decimal(5000), 30.05_d));
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The rights by tariff write their euros with the decimal point of the settings.
TEST_F(DerechosDeUnColegio, TheRightsByTariffWriteEurosWithTheSettingsDecimalPoint)
{
    for (const auto& [separador, euros] : {std::pair{",", "30,05"}, {".", "30.05"}}) {
        SCOPED_TRACE(separador);
        app.ajustes._separadordec = separador;
        app.ajustes._separadormiles = QString(separador) == "," ? "." : ",";
        auto ventana = abrirActiva(pantallas::tablaDV);
        auto* rejilla = ventana->findChild<QTableView*>();
        ASSERT_TRUE(rejilla);
        EXPECT_EQ(rejilla->model()->index(0, 3).data().toString().trimmed(), euros);
        clic(ventana->findChild<QPushButton*>("Cmdcancelar"));
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Opened to choose the college, each table follows the college picked: its rows from the first, the cursor in
// the list, and a row added belongs to it.
TEST_F(DerechosDeUnColegio, ACollegePickedShowsItsRowsFromTheFirst)
{
    const auto elegirColegio = [&](auto pantalla, const char* tabla, const QString& filas) {
        SCOPED_TRACE(tabla);
        // The college after the one the picker starts on, given two rows of its own.
        const int otro = [&] {
            std::unique_ptr<Formulario> vista = abrir(pantalla, {.elegirColegio = true});
            auto* colegios = vista->findChild<QComboBox*>("Selector");
            return colegios ? colegios->itemData(colegios->currentIndex() + 1).toInt() : 0;
        }();
        ASSERT_GT(otro, 0);
        app.db.execute(QString("DELETE FROM %1 WHERE colegio = ?").arg(tabla), {otro});
        app.db.execute(QString(filas).arg(tabla), {otro, otro});

        std::unique_ptr<Formulario> ventana = abrir(pantalla, {.elegirColegio = true});
        QApplication::setActiveWindow(ventana.get());
        auto* colegios = ventana->findChild<QComboBox*>("Selector");
        auto* rejilla = ventana->findChild<QTableView*>("Grid1");
        ASSERT_TRUE(colegios && rejilla);
        colegios->setFocus();
        pulsar(Qt::Key_Down);
        ASSERT_EQ(colegios->currentData().toInt(), otro);
        EXPECT_EQ(rejilla->model()->rowCount(), 2);
        EXPECT_EQ(rejilla->currentIndex().row(), 0);
        EXPECT_EQ(QApplication::focusWidget(), rejilla);
        clic(ventana->findChild<QPushButton*>("CmdNuevo"));
        clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
        EXPECT_EQ(app.db.select(QString("SELECT count(*) FROM %1 WHERE colegio = ?").arg(tabla), {otro})
                      .at(0)
                      .value(0)
                      .toNumber(),
                  3);
    };
    elegirColegio(pantallas::tablaDI, "d_visado",
                  "INSERT INTO %1 (colegio, hastaptas, hastaeuro, importeptas, importeeuro) "
                  "VALUES (?, 3000, 18.03, 100, 0.6), (?, 4000, 24.04, 200, 1.2)");
    elegirColegio(pantallas::tablaDV, "dtvisado",
                  "INSERT INTO %1 (colegio, tarifa, denominacion, importeptas, importeeuro) "
                  "VALUES (?, 'TIP-11', 'Otro', 100, 0.6), (?, 'TIP-12', 'Otro', 200, 1.2)");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Opened as a picker the rights by tariff only show: no button adds or deletes, and typing over a cell changes
// nothing. On a code that no row begins with no row is current until the user clicks one, which Aceptar then
// hands back; a college without rights hands back an empty code and nothing to pay.
TEST_F(DerechosDeUnColegio, AsAPickerTheRightsOnlyShowAndTheRowClickedIsHandedBack)
{
    const auto elegida = [](const Formulario& ventana) {
        const auto* dada = std::any_cast<std::optional<tarifas::SeleccionVisado>>(&ventana.resultado());
        return dada ? *dada : std::nullopt;
    };
    auto ventana =
        abrir(pantallas::tablaDV, {.colegio = app.ajustes._ncolegio, .tarifa = "RIP", .lectura = true});
    QApplication::setActiveWindow(ventana.get());
    QApplication::processEvents();
    auto* rejilla = ventana->findChild<QTableView*>();
    ASSERT_TRUE(rejilla);
    EXPECT_FALSE(ventana->findChild<QPushButton*>("CmdNuevo")->isVisible());
    EXPECT_FALSE(ventana->findChild<QPushButton*>("CmdBorrar")->isVisible());
    EXPECT_FALSE(rejilla->currentIndex().isValid()) << "no row begins with RIP";

    clicCelda(rejilla, 1, 2);
    teclear("9999");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(rejilla->model()->index(1, 2).data().toString().remove('.'), "5000");
    clicCelda(rejilla, 1, 1);
    clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
    const auto dada = elegida(*ventana);
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->tarifa, "VIP-14");
    EXPECT_EQ(dada->importePtas, Decimal(5000));
    EXPECT_EQ(dada->importeEuro, 30.05_d);
    EXPECT_EQ(app.db.count(dtvisado, where(dtvisado.importeptas, 5000)), 2) << "nothing typed is stored";

    auto vacia = abrir(pantallas::tablaDV, {.colegio = 50, .tarifa = "VIP", .lectura = true});
    QApplication::setActiveWindow(vacia.get());
    clic(vacia->findChild<QPushButton*>("Cmdaceptar"));
    const auto nada = elegida(*vacia);
    ASSERT_TRUE(nada);
    EXPECT_EQ(nada->tarifa, "");
    EXPECT_EQ(nada->importePtas, Decimal(0));
    EXPECT_EQ(nada->importeEuro, Decimal(0));
}

} // namespace
} // namespace tavorix::test
