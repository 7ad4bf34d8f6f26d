#include "inicio/ventana_principal.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace tavorix::test {
namespace {

class TablaDeGarantias : public ConPantallas {
protected:
    TablaDeGarantias()
    {
        app.reloj.stopAt(Date(2026, 3, 10));
        app.db.execute("DELETE FROM segurotg");
        app.db.execute("UPDATE personal SET garantia = 0, garantia_e = 0");
    }

    void tramo(int anualidad, int pesetas, Decimal euros, Decimal coeficiente)
    {
        app.db.execute("INSERT INTO segurotg (garantia, garan_euro, c_g, anualidad) VALUES (?, ?, ?, ?)",
                       {pesetas, euros, coeficiente, anualidad});
    }

    void colegiado(const QString& codigo, int numero, int pesetas, Decimal euros)
    {
        app.db.execute("INSERT INTO personal (codigo, colegiado, nombre, garantia, garantia_e) "
                       "VALUES (?, ?, 'Mutualista', ?, ?)",
                       {codigo, numero, pesetas, euros});
    }

    /// The member's guarantee in pesetas and in euros, as stored.
    std::pair<Decimal, Decimal> garantiaDe(const QString& codigo)
    {
        const Records filas =
            app.db.select("SELECT garantia, garantia_e FROM personal WHERE codigo = ?", {codigo});
        return {filas.at(0).value(0).toNumber(), filas.at(0).value(1).toNumber()};
    }

    /// Chooses the table from the menu and accepts it, saying yes to the update of the members.
    void aceptarDesdeElMenu()
    {
        VentanaPrincipal ventana(app);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        ventana.actualizar();
        QAction* entrada = ventana.accion("Mantenimiento/Prima Regularizable S.R.C./Tabla G -Garantias-");
        ASSERT_TRUE(entrada);
        bool abierta = false;
        alAbrirse([&](QWidget& tabla) {
            abierta = true;
            EXPECT_EQ(tabla.windowTitle(), "MUSAAT. Garantías");
            clic(tabla.findChild<QPushButton*>("Cmdaceptar"));
        });
        entrada->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(abierta);
    }
};

// Accepted with the update of the members, each member moves to the nearest tier of this year above his
// guarantee when it is less than a fifth above, else to the one just below when it is at most a fifth below,
// else stays and is named. The tiers of other years play no part.
TEST_F(TablaDeGarantias, AcceptingMovesEachMemberToATierOfThisYearWithinAFifth)
{
    // This year's tiers in euros, and their pesetas at 166.386 a euro:
    //   120,000 x 166.386 = 19,966,320   150,000 x 166.386 = 24,957,900   200,000 x 166.386 = 33,277,200
    tramo(2026, 0, 0_d, 0_d);
    tramo(2026, 19'966'320, 120'000_d, 1_d);
    tramo(2026, 24'957'900, 150'000_d, 1.1_d);
    tramo(2026, 33'277'200, 200'000_d, 1.3_d);
    // Last year's tier of 130,000 euros (21,630,180 pesetas) would fit the first member exactly.
    tramo(2025, 21'630'180, 130'000_d, 1.05_d);

    // 130,000 euros: 150,000 is 150/130 = 1.154 times it, below 1.20, so up to 150,000.
    colegiado("00101", 101, 21'630'180, 130'000_d);
    // 125,000 euros: 150,000 is exactly 1.20 times it, not below, so down to 120,000, 120/125 = 0.96 of it.
    colegiado("00102", 102, 20'798'250, 125'000_d);
    // 160,000 euros: 200,000 is 1.25 times it, so down to 150,000, 150/160 = 0.9375 of it.
    colegiado("00103", 103, 26'621'760, 160'000_d);
    // 250,000 euros is above every tier: left as it is, without a word.
    colegiado("00104", 104, 41'596'500, 250'000_d);
    // 95,000 euros: 120,000 is 1.263 times it and the tier below, 0, is nothing of it: named and left.
    colegiado("00105", 105, 15'806'670, 95'000_d);
    // No guarantee: not touched.
    colegiado("00106", 106, 0, 0_d);

    guion.espera(
        "¿Desea actualizar las Garantías de todos los Colegiados?\nSe actualizarán aquellas Primas cuya "
        "diferencia no sean superiores al 20%",
        Respuesta::Si);
    guion.espera("No se ha actualizado la Garantía del Colegiado: 105\nLa diferencia de la Prima modificada es "
                 "superior al 20%");
    aceptarDesdeElMenu();
    EXPECT_TRUE(guion.cumplido());
    const auto aviso = std::ranges::find_if(
        guion.mensajes, [](const Mensaje& m) { return m.texto.startsWith("No se ha actualizado"); });
    ASSERT_NE(aviso, guion.mensajes.end());
    EXPECT_EQ(aviso->titulo, "Actualización de Garantías");
    EXPECT_EQ(aviso->icono, Icono::Aviso);

    EXPECT_EQ(garantiaDe("00101"), std::pair(24'957'900_d, 150000_d));
    EXPECT_EQ(garantiaDe("00102"), std::pair(19'966'320_d, 120000_d));
    EXPECT_EQ(garantiaDe("00103"), std::pair(24'957'900_d, 150000_d));
    EXPECT_EQ(garantiaDe("00104"), std::pair(41'596'500_d, 250000_d));
    EXPECT_EQ(garantiaDe("00105"), std::pair(15'806'670_d, 95000_d));
    EXPECT_EQ(garantiaDe("00106"), std::pair(0_d, 0_d));
    // Moving up names the member by his number, moving down by his code.
    EXPECT_THAT(guion.notas, testing::Contains(QString("Actualizando Garantías ...\nColegiado: 101")));
    EXPECT_THAT(guion.notas, testing::Contains(QString("Actualizando Garantías ...\nColegiado: 00102")));
    EXPECT_THAT(guion.notas, testing::Contains(QString("Actualizando Garantías ...\nColegiado: 00103")));
}

// The two bounds of the rule, worked out in pesetas: a tier exactly a fifth above is not taken, one exactly a
// fifth below is; a tier equal to the guarantee is taken as it stands.
TEST_F(TablaDeGarantias, TheFifthAboveIsTooFarAndTheFifthBelowIsNot)
{
    // 80,000 x 166.386 = 13,310,880 and 120,000 x 166.386 = 19,966,320 pesetas.
    tramo(2026, 0, 0_d, 0_d);
    tramo(2026, 13'310'880, 80'000_d, 0.9_d);
    tramo(2026, 19'966'320, 120'000_d, 1_d);
    const struct {
        const char* codigo;
        int numero;
        int pesetas;
        Decimal euros;
        std::pair<Decimal, Decimal> queda;
        QString nota;
    } casos[] = {
        // 100,000 euros: 19,966,320 / 16,638,600 = 1.20, not below; 13,310,880 / 16,638,600 = 0.80, enough.
        {"00201", 201, 16'638'600, 100'000_d, {13'310'880_d, 80'000_d}, "Colegiado: 00201"},
        // 100,001 euros: 19,966,320 / 16,638,766 = 1.19999, below 1.20.
        {"00202", 202, 16'638'766, 100'001_d, {19'966'320_d, 120'000_d}, "Colegiado: 202"},
        // 120,000 euros: the tier is the guarantee itself.
        {"00203", 203, 19'966'320, 120'000_d, {19'966'320_d, 120'000_d}, "Colegiado: 203"},
    };
    for (const auto& caso : casos)
        colegiado(caso.codigo, caso.numero, caso.pesetas, caso.euros);
    guion.espera(
        "¿Desea actualizar las Garantías de todos los Colegiados?\nSe actualizarán aquellas Primas cuya "
        "diferencia no sean superiores al 20%",
        Respuesta::Si);
    aceptarDesdeElMenu();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.size(), 1u) << "nobody reported";
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        EXPECT_EQ(garantiaDe(caso.codigo), caso.queda);
        EXPECT_THAT(guion.notas, testing::Contains("Actualizando Garantías ...\n" + caso.nota));
    }
}

// A year without tiers of its own moves nobody, whatever other years hold.
TEST_F(TablaDeGarantias, WithoutTiersThisYearNoMemberChanges)
{
    tramo(2025, 24'957'900, 150'000_d, 1.1_d);
    colegiado("00101", 101, 21'630'180, 130'000_d);
    guion.espera("¿Desea actualizar las Garantías de todos los Colegiados?", Respuesta::Si);
    aceptarDesdeElMenu();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(garantiaDe("00101"), std::pair(21'630'180_d, 130000_d));
}

// The year is spun to, and shows its own tiers; a tier added there belongs to it; deleting asks with the
// guarantee and its coefficient. Accepting stores the tiers of every year, while the members still move to this
// year's tiers only.
TEST_F(TablaDeGarantias, ATierOfAnotherYearIsStoredAndTheMembersKeepToThisYears)
{
    tramo(2026, 0, 0_d, 1_d);
    tramo(2026, 19'966'320, 120'000_d, 1.5_d);
    tramo(2025, 33'277'200, 200'000_d, 1.9_d);
    // 130,000 euros: this year's 120,000 is 0.923 of it and no tier of this year lies above, so he stays;
    // last year's 150,000, typed in below, is 1.154 times it but plays no part.
    colegiado("00101", 101, 21'630'180, 130'000_d);

    VentanaPrincipal ventana(app);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ventana.actualizar();
    bool abierta = false;
    alAbrirse([&](QWidget& tabla) {
        abierta = true;
        auto* ejercicio = tabla.findChild<QSpinBox*>("Selector");
        auto* rejilla = tabla.findChild<QTableView*>("Grid1");
        ASSERT_TRUE(ejercicio && rejilla);
        EXPECT_EQ(ejercicio->value(), 2026);
        EXPECT_EQ(ejercicio->minimum(), 2000);
        EXPECT_EQ(ejercicio->maximum(), 2050);
        EXPECT_EQ(rejilla->model()->rowCount(), 2);

        // Deleting this year's 120,000 euros is asked about and refused.
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                          rejilla->visualRect(rejilla->model()->index(1, 0)).center());
        guion.espera("¿Desea eliminar el registro seleccionado?\n\nGarantía: 19966320\nCoeficiente G:  1.50",
                     Respuesta::No);
        clic(tabla.findChild<QPushButton*>("CmdBorrar"));
        EXPECT_EQ(guion.mensajes.back().titulo, "Borrar registro");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);

        ejercicio->setFocus();
        pulsar(Qt::Key_Down);
        ASSERT_EQ(ejercicio->value(), 2025);
        ASSERT_EQ(rejilla->model()->rowCount(), 1) << "only last year's tier";
        EXPECT_EQ(rejilla->currentIndex().row(), 0);
        clic(tabla.findChild<QPushButton*>("CmdNuevo"));
        ASSERT_EQ(rejilla->model()->rowCount(), 2);
        // 150,000 euros are 150,000 x 166.386 = 24,957,900 pesetas.
        const auto teclearEn = [&](int fila, int columna, const QString& texto) {
            const QModelIndex celda = rejilla->model()->index(fila, columna);
            QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
            teclear(texto);
            pulsar(Qt::Key_Tab);
        };
        teclearEn(1, 1, "150000");
        EXPECT_EQ(rejilla->model()->index(1, 0).data().toString(), "24.957.900");
        teclearEn(1, 2, "1,7");
        guion.espera("¿Desea actualizar las Garantías de todos los Colegiados?", Respuesta::Si);
        clic(tabla.findChild<QPushButton*>("Cmdaceptar"));
    });
    ventana.accion("Mantenimiento/Prima Regularizable S.R.C./Tabla G -Garantias-")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(guion.cumplido());

    const Records nuevo = app.db.select("SELECT garantia, garan_euro, c_g FROM segurotg WHERE anualidad = 2025 "
                                        "ORDER BY garantia");
    ASSERT_EQ(nuevo.size(), 2u);
    EXPECT_EQ(nuevo.at(0).value(0).toNumber(), 24'957'900_d);
    EXPECT_EQ(nuevo.at(0).value(1).toNumber(), 150'000_d);
    EXPECT_EQ(nuevo.at(0).value(2).toNumber(), 1.7_d);
    EXPECT_EQ(garantiaDe("00101"), std::pair(21'630'180_d, 130'000_d));
}

// The close box asks when a tier was changed: Yes stores as Aceptar does, and goes on to offer the update of
// the members; No drops every change as Cancelar does. A change is asked about even when the cursor has left
// its row, so that closing never loses it unasked.
TEST_F(TablaDeGarantias, TheCloseBoxAsksBeforeAChangedTierIsLost)
{
    enum class Paso { EditarPesetas, EditarYSalirDeLaFila };
    const struct {
        Paso paso;
        std::optional<Respuesta> respuesta; ///< to the question; none: no question
        bool guardado;
    } casos[] = {
        {Paso::EditarPesetas, Respuesta::Si, true},
        {Paso::EditarPesetas, Respuesta::No, false},
        {Paso::EditarYSalirDeLaFila, Respuesta::No, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(int(caso.paso) * 10 + (caso.respuesta ? int(*caso.respuesta) : -1));
        app.db.execute("DELETE FROM segurotg");
        tramo(2026, 0, 0_d, 1_d);
        tramo(2026, 19'966'320, 120'000_d, 1.5_d);

        VentanaPrincipal ventana(app);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        ventana.actualizar();
        bool abierta = false;
        alAbrirse([&](QWidget& tabla) {
            abierta = true;
            auto* rejilla = tabla.findChild<QTableView*>("Grid1");
            ASSERT_TRUE(rejilla);
            const auto teclearEn = [&](int fila, int columna, const QString& texto) {
                const QModelIndex celda = rejilla->model()->index(fila, columna);
                QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
                teclear(texto);
                pulsar(Qt::Key_Tab);
            };
            switch (caso.paso) {
            case Paso::EditarPesetas:
                // 24,957,900 pesetas are 24,957,900 / 166.386 = 150,000.00 euros.
                teclearEn(1, 0, "24957900");
                EXPECT_EQ(rejilla->model()->index(1, 1).data().toString(), "150.000,00");
                break;
            case Paso::EditarYSalirDeLaFila:
                teclearEn(1, 2, "2");
                QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                                  rejilla->visualRect(rejilla->model()->index(0, 0)).center());
                break;
            }
            if (caso.respuesta) {
                guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?",
                             *caso.respuesta);
                if (*caso.respuesta == Respuesta::Si)
                    guion.espera("¿Desea actualizar las Garantías de todos los Colegiados?", Respuesta::No);
            }
            const std::size_t antes = guion.mensajes.size();
            tabla.close();
            QApplication::processEvents();
            EXPECT_FALSE(tabla.isVisible());
            if (caso.respuesta) {
                ASSERT_GT(guion.mensajes.size(), antes);
                const Mensaje& pregunta = guion.mensajes.at(antes);
                EXPECT_EQ(pregunta.titulo, "Registro en edición");
                EXPECT_EQ(pregunta.icono, Icono::Pregunta);
                EXPECT_EQ(pregunta.botones, Botones::SiNo);
            } else {
                EXPECT_EQ(guion.mensajes.size(), antes) << "closed without a question";
            }
        });
        ventana.accion("Mantenimiento/Prima Regularizable S.R.C./Tabla G -Garantias-")->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(abierta);
        EXPECT_TRUE(guion.cumplido());

        const Records filas = app.db.select("SELECT garantia, garan_euro, c_g FROM segurotg ORDER BY garantia");
        ASSERT_EQ(filas.size(), 2u) << "no tier added";
        if (caso.guardado) {
            EXPECT_EQ(filas.at(1).value(0).toNumber(), 24'957'900_d);
            EXPECT_EQ(filas.at(1).value(1).toNumber(), 150'000_d);
        } else {
            EXPECT_EQ(filas.at(1).value(0).toNumber(), 19'966'320_d);
            EXPECT_EQ(filas.at(1).value(1).toNumber(), 120'000_d);
            EXPECT_EQ(filas.at(1).value(2).toNumber(), 1.5_d);
        }
    }
}

// A new tier left without a single value typed is no change: the close box closes at once and stores nothing.
TEST_F(TablaDeGarantias, ANewTierLeftEmptyClosesWithoutAQuestion)
{
    tramo(2026, 0, 0_d, 1_d);
    VentanaPrincipal ventana(app);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ventana.actualizar();
    bool abierta = false;
    alAbrirse([&](QWidget& tabla) {
        abierta = true;
        clic(tabla.findChild<QPushButton*>("CmdNuevo"));
        ASSERT_EQ(tabla.findChild<QTableView*>("Grid1")->model()->rowCount(), 2);
        tabla.close();
        QApplication::processEvents();
        EXPECT_FALSE(tabla.isVisible());
    });
    ventana.accion("Mantenimiento/Prima Regularizable S.R.C./Tabla G -Garantias-")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    EXPECT_EQ(app.db.select("SELECT garantia FROM segurotg").size(), 1u);
}

// A whole change of this year's tiers: a new tier takes the year and the cursor goes to its pesetas, typed
// pesetas give its euros; a tier deleted with Yes leaves the cursor on the first row; Aceptar, with the update
// of the members refused, stores the tiers and moves no member. The same steps ended with Cancelar store none.
TEST_F(TablaDeGarantias, NewAndDeletedTiersAreStoredByAceptarAndDroppedByCancelar)
{
    for (const bool aceptar : {true, false}) {
        SCOPED_TRACE(aceptar ? "Aceptar" : "Cancelar");
        app.db.execute("DELETE FROM segurotg");
        tramo(2026, 0, 0_d, 1_d);
        tramo(2026, 24'957'900, 150'000_d, 1.1_d);
        app.db.execute("DELETE FROM personal WHERE codigo = '00101'");
        colegiado("00101", 101, 21'630'180, 130'000_d);

        VentanaPrincipal ventana(app);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        ventana.actualizar();
        bool abierta = false;
        alAbrirse([&](QWidget& tabla) {
            abierta = true;
            auto* rejilla = tabla.findChild<QTableView*>("Grid1");
            ASSERT_TRUE(rejilla);
            clic(tabla.findChild<QPushButton*>("CmdNuevo"));
            ASSERT_EQ(rejilla->model()->rowCount(), 3);
            EXPECT_EQ(rejilla->currentIndex().row(), 2);
            EXPECT_EQ(rejilla->currentIndex().column(), 0) << "the pesetas cell";
            EXPECT_EQ(enfocado(), "Grid1");
            // 19,966,320 / 166.386 = 120,000.00 euros.
            teclear("19966320");
            pulsar(Qt::Key_Tab);
            EXPECT_EQ(rejilla->model()->index(2, 1).data().toString(), "120.000,00");
            pulsar(Qt::Key_Tab);
            teclear("1");
            pulsar(Qt::Key_Tab);

            // The 150,000 euros tier, second in the order of the pesetas, is deleted.
            QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                              rejilla->visualRect(rejilla->model()->index(1, 2)).center());
            guion.espera(
                "¿Desea eliminar el registro seleccionado?\n\nGarantía: 24957900\nCoeficiente G:  1.10",
                Respuesta::Si);
            clic(tabla.findChild<QPushButton*>("CmdBorrar"));
            EXPECT_EQ(rejilla->model()->rowCount(), 2);
            EXPECT_EQ(rejilla->currentIndex().row(), 0) << "back on the first row";

            if (aceptar) {
                guion.espera("¿Desea actualizar las Garantías de todos los Colegiados?", Respuesta::No);
                clic(tabla.findChild<QPushButton*>("Cmdaceptar"));
            } else {
                clic(tabla.findChild<QPushButton*>("Cmdcancelar"));
            }
            EXPECT_FALSE(tabla.isVisible());
        });
        ventana.accion("Mantenimiento/Prima Regularizable S.R.C./Tabla G -Garantias-")->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(abierta);
        EXPECT_TRUE(guion.cumplido());

        const Records filas =
            app.db.select("SELECT garantia, garan_euro, c_g, anualidad FROM segurotg ORDER BY garantia");
        ASSERT_EQ(filas.size(), 2u);
        EXPECT_EQ(filas.at(0).value(0).toNumber(), 0_d);
        const Decimal segunda = aceptar ? 19'966'320_d : 24'957'900_d;
        EXPECT_EQ(filas.at(1).value(0).toNumber(), segunda);
        EXPECT_EQ(filas.at(1).value(1).toNumber(), aceptar ? 120'000_d : 150'000_d);
        EXPECT_EQ(filas.at(1).value(2).toNumber(), aceptar ? 1_d : 1.1_d);
        EXPECT_EQ(filas.at(1).value(3).toNumber(), 2026_d);
        EXPECT_EQ(garantiaDe("00101"), std::pair(21'630'180_d, 130'000_d)) << "no member moved";
    }
}

// A guarantee whose pesetas would need more than the nine digits of their column is refused, in either
// column: 7,000,000 euros are 1,164,702,000 pesetas. The most it holds, 6,010,121.04 euros (999,999,999.36
// pesetas), is taken, and the tier stored has two amounts that agree.
TEST_F(TablaDeGarantias, AGuaranteeTooLargeForItsPesetasIsRefused)
{
    VentanaPrincipal ventana(app);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ventana.actualizar();
    bool abierta = false;
    alAbrirse([&](QWidget& tabla) {
        abierta = true;
        auto* rejilla = tabla.findChild<QTableView*>("Grid1");
        ASSERT_TRUE(rejilla);
        const auto celda = [&](int columna) { return rejilla->model()->index(0, columna).data().toString(); };
        const auto teclearEn = [&](int columna, const QString& texto) {
            QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                              rejilla->visualRect(rejilla->model()->index(0, columna)).center());
            teclear(texto);
            pulsar(Qt::Key_Tab);
        };
        clic(tabla.findChild<QPushButton*>("CmdNuevo"));
        teclearEn(1, "7000000");
        EXPECT_EQ(celda(0), "0");
        EXPECT_EQ(celda(1), "0,00") << "refused";
        teclearEn(0, "1500000000");
        EXPECT_EQ(celda(0), "0") << "ten digits are refused";
        teclearEn(1, "6010121.04");
        EXPECT_EQ(celda(0), "999.999.999");
        EXPECT_EQ(celda(1), "6.010.121,04");
        guion.espera("¿Desea actualizar las Garantías de todos los Colegiados?", Respuesta::No);
        clic(tabla.findChild<QPushButton*>("Cmdaceptar"));
    });
    ventana.accion("Mantenimiento/Prima Regularizable S.R.C./Tabla G -Garantias-")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(guion.cumplido());
    const Records filas = app.db.select("SELECT garantia, garan_euro FROM segurotg");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas.at(0).value(0).toNumber(), 999'999'999_d);
    EXPECT_EQ(filas.at(0).value(1).toNumber(), 6'010'121.04_d);
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A tier only added can be deleted at once: the question shows it empty, and Yes takes the user back to the
// first tier with nothing left of it to store.
TEST_F(TablaDeGarantias, ATierOnlyAddedIsDeletedAsAnEmptyOne)
{
    tramo(2026, 0, 0_d, 1_d);
    tramo(2026, 19'966'320, 120'000_d, 1.5_d);
    VentanaPrincipal ventana(app);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ventana.actualizar();
    bool abierta = false;
    alAbrirse([&](QWidget& tabla) {
        abierta = true;
        auto* rejilla = tabla.findChild<QTableView*>("Grid1");
        ASSERT_TRUE(rejilla);
        clic(tabla.findChild<QPushButton*>("CmdNuevo"));
        ASSERT_EQ(rejilla->model()->rowCount(), 3);
        ASSERT_EQ(rejilla->currentIndex().row(), 2);
        guion.espera("¿Desea eliminar el registro seleccionado?\n\nGarantía: 0\nCoeficiente G:  0.00",
                     Respuesta::Si);
        clic(tabla.findChild<QPushButton*>("CmdBorrar"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(rejilla->model()->rowCount(), 2);
        EXPECT_EQ(rejilla->currentIndex().row(), 0);
        guion.espera("¿Desea actualizar las Garantías de todos los Colegiados?", Respuesta::No);
        clic(tabla.findChild<QPushButton*>("Cmdaceptar"));
        EXPECT_TRUE(guion.cumplido());
    });
    ventana.accion("Mantenimiento/Prima Regularizable S.R.C./Tabla G -Garantias-")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(abierta);
    EXPECT_EQ(app.db.select("SELECT garantia FROM segurotg").size(), 2u);
}

} // namespace
} // namespace tavorix::test
