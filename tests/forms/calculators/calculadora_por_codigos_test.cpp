// The quota calculator by codes as a user works it: the quota worked out at opening from the commission's
// codes, the sub-table picks that wait for the button, the theoretical fees, the official-work entries and
// what it says of a formula that gives no number.
#include "clases/pantallas/calculadoras.h"
#include "forms/calculators/calculadora_codigos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace tavorix::test {
namespace {

class CalculoPorCodigos : public ConPantallas {
protected:
    CalculoPorCodigos()
    {
        const Status hecho = app.db.transaction([&] {
            sinTarifasPorCodigos(app, {&moneda, &interven});
            for (const auto& [codigo, formula] : {std::pair{"KA", "m._A*100+m._E1"}, {"KB", "m._A*(2"}}) {
                Record tarifa = tarifaPorCodigos(app, codigo, 37, QString("EJEMPLO Por códigos ") + codigo);
                tarifa.set(t_hono_t.formula, formula);
                tarifa.set(t_hono_t.e_tabla_1, true);
                tarifa.set(t_hono_t.label_t_e1, "Uso");
                tarifa.set(t_hono_t.obra_oficial, true);
                app.db.insert(t_hono_t, tarifa);
            }
            for (const char* codigo : {"KA", "KB"})
                coeficienteK(app, codigo, 37, 14, 0, Decimal(2));
            for (const auto& [tipo, valor] : {std::pair{"Uno", 1}, {"Dos", 5}}) {
                Record fila = app.db.newRecord(t_honot2);
                fila.set(t_honot2.tarifa, "KA");
                fila.set(t_honot2.subtabla, 1);
                fila.set(t_honot2.tipo, tipo);
                fila.set(t_honot2.k_tipo, Decimal(valor));
                fila.set(t_honot2.version, "C");
                fila.set(t_honot2.colegio, 37);
                app.db.insert(t_honot2, fila);
            }
        });
        EXPECT_TRUE(succeeds(hecho));
        app.ajustes._porc_hon = 0;
    }

    std::unique_ptr<Formulario> abrirCon(bool cuota = true, const QString& tipo = "14")
    {
        auto ventana = abrir(pantallas::calCipt, {.encargo = "00001",
                                                  .moneda = "Euro",
                                                  .presupuesto = 1000,
                                                  .cuota = cuota,
                                                  .ambito = "C",
                                                  .colegio = 37,
                                                  .tipoIntervencion = tipo});
        QApplication::setActiveWindow(ventana.get());
        QApplication::processEvents();
        return ventana;
    }
};

// The commission's intervention type chooses the tariff and its quota is shown at once, with the first entry of
// its sub-table; a pick in the sub-table waits on the calculate button.
TEST_F(CalculoPorCodigos, TheQuotaAtOpeningAndASubTablePickThatWaits)
{
    auto ventana = abrirCon();
    EXPECT_EQ(ventana->windowTitle(), "Cálculo de la Cuota I.P. (por códigos)");
    auto* lista = ventana->findChild<QComboBox*>("ListaE1");
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->currentText().trimmed(), "Uno");
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "201,00");
    EXPECT_EQ(enfocado(), "Arbol");
    auto* teoricos = ventana->findChild<QLineEdit*>("Teoricos");
    EXPECT_FALSE(teoricos && teoricos->isVisible()) << "no percentage of the fees";

    lista->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(lista->currentText().trimmed(), "Dos");
    EXPECT_EQ(enfocado(), "Calcular");
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "201,00");
    clic(ventana->findChild<QPushButton*>("Calcular"));
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "205,00");
    EXPECT_EQ(enfocado(), "Arbol");
}

// The second sub-table waits on the calculate button as the first does: a pick there computes nothing until
// asked.
TEST_F(CalculoPorCodigos, APickInTheSecondSubTableWaitsOnTheCalculateButton)
{
    const Status hecho = app.db.transaction([&] {
        app.db.execute("UPDATE t_hono_t SET e_tabla_2 = 1, label_t_e2 = 'Obra', formula = "
                       "'m._A*100+m._E1+m._E2' WHERE trim(tarifa) = 'KA'");
        for (const auto& [tipo, valor] : {std::pair{"Tres", 10}, {"Cuatro", 20}}) {
            Record fila = app.db.newRecord(t_honot2);
            fila.set(t_honot2.tarifa, "KA");
            fila.set(t_honot2.subtabla, 2);
            fila.set(t_honot2.tipo, tipo);
            fila.set(t_honot2.k_tipo, Decimal(valor));
            fila.set(t_honot2.version, "C");
            fila.set(t_honot2.colegio, 37);
            app.db.insert(t_honot2, fila);
        }
    });
    ASSERT_TRUE(succeeds(hecho));
    auto ventana = abrirCon();
    auto* lista = ventana->findChild<QComboBox*>("ListaE2");
    ASSERT_TRUE(lista);
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->currentText().trimmed(), "Tres");
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "211,00");
    ASSERT_EQ(enfocado(), "Arbol");

    // The user opens the list and takes its second entry with the mouse.
    lista->setFocus(Qt::MouseFocusReason);
    lista->showPopup();
    QApplication::processEvents();
    QAbstractItemView* opciones = lista->view();
    ASSERT_TRUE(opciones->isVisible());
    const QRect celda = opciones->visualRect(opciones->model()->index(1, 0));
    QTest::mouseClick(opciones->viewport(), Qt::LeftButton, {}, celda.center());
    QApplication::processEvents();
    ASSERT_EQ(lista->currentText().trimmed(), "Cuatro");
    EXPECT_EQ(enfocado(), "Calcular");
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "211,00");
    clic(ventana->findChild<QPushButton*>("Calcular"));
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "221,00");
    EXPECT_EQ(enfocado(), "Arbol");
}

// Coefficient C by the range lookup with the bracket value as typed: brackets 0 to 1,000 and 1,001 to 2,000
// hold both their bounds, a value between 1,000 and 1,001 falls in neither, and one above the last in none.
// A tariff that does not tell works types apart finds its coefficient K on works type 0, whatever the
// commission's works type.
TEST_F(CalculoPorCodigos, TheBracketsOfCoefficientCHoldTheirBoundsAndKIgnoresTheWorksType)
{
    const Status hecho = app.db.transaction([&] {
        Record tarifa = tarifaPorCodigos(app, "KR", 37, "EJEMPLO Por tramos");
        tarifa.set(t_hono_t.formula, "m._B*100");
        tarifa.set(t_hono_t.tabla_cc, true);
        tarifa.set(t_hono_t.label_tabc, "Superficie");
        app.db.insert(t_hono_t, tarifa);
        for (const auto& [desde, hasta, coeficiente] : {std::tuple{0, 1000, 1}, {1001, 2000, 2}}) {
            Record tramo = app.db.newRecord(t_honotc);
            tramo.set(t_honotc.tarifa, "KR");
            tramo.set(t_honotc.desde, desde);
            tramo.set(t_honotc.hasta, hasta);
            tramo.set(t_honotc.coef_c, Decimal(coeficiente));
            tramo.set(t_honotc.version, "C");
            tramo.set(t_honotc.colegio, 37);
            app.db.insert(t_honotc, tramo);
        }
    });
    ASSERT_TRUE(succeeds(hecho));

    auto ventana = abrir(pantallas::calCipt, {.encargo = "00001",
                                              .moneda = "Euro",
                                              .presupuesto = 1000,
                                              .cuota = true,
                                              .ambito = "C",
                                              .colegio = 37,
                                              .tipoIntervencion = "14",
                                              .tipoObra = "5"});
    QApplication::setActiveWindow(ventana.get());
    QApplication::processEvents();
    // No row of intervention 14 names works type 5, so no tariff is chosen at opening.
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "0,00");

    auto* arbol = ventana->findChild<QTreeWidget*>("Arbol");
    ASSERT_TRUE(arbol);
    const auto elegir = [&](const QString& codigo) {
        QTreeWidgetItem* nodo = nullptr;
        for (QTreeWidgetItemIterator it(arbol); *it; ++it)
            if ((*it)->text(0).startsWith(codigo))
                nodo = *it;
        ASSERT_TRUE(nodo);
        clicNodo(arbol, nodo);
    };
    // KA, chosen by hand, finds its K of 2 for intervention 14 on the row of works type 0: 2 x 100 + the
    // first entry of its list, 1.
    elegir("KA");
    clic(ventana->findChild<QPushButton*>("Calcular"));
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "201,00");

    elegir("KR");
    auto* tramo = ventana->findChild<QLineEdit*>("ValorTramo");
    ASSERT_TRUE(tramo && tramo->isVisible());
    const struct {
        const char* valor;
        const char* cuota;
    } casos[] = {
        {"0", "100,00"},    {"1000", "100,00"}, {"1000.5", "0,00"},
        {"1001", "200,00"}, {"2000", "200,00"}, {"2001", "0,00"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.valor);
        QTest::mouseClick(tramo, Qt::LeftButton);
        pulsar(Qt::Key_Delete);
        teclear(caso.valor);
        clic(ventana->findChild<QPushButton*>("Calcular"));
        EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), caso.cuota);
    }
}

// The official-work entries and their factors: "Pago 10 %" a tenth of the official coefficient, "Pago 100 %"
// the coefficient, "Funcionario. Prima Cero" nothing; the percentage of the fees shows the theoretical fees.
TEST_F(CalculoPorCodigos, TheOfficialWorkEntriesAndThePercentageOfTheFees)
{
    app.ajustes._ccof = 0.5_d;
    auto ventana = abrirCon();
    auto* oficial = ventana->findChild<QComboBox*>("ObraOficial");
    ASSERT_TRUE(oficial);
    QStringList entradas;
    for (int i = 0; i < oficial->count(); ++i)
        entradas << oficial->itemText(i);
    EXPECT_EQ(entradas, (QStringList{"No es obra oficial", "Pago 10 %", "Pago 100 %", "Pago Certificación",
                                     "Funcionario. Prima Cero", "100 % (Sin Descuento)"}));
    for (const auto& [entrada, cuota] : {std::pair{1, "10,05"}, {2, "100,50"}, {4, "0,00"}, {5, "201,00"}}) {
        oficial->setCurrentIndex(entrada);
        clic(ventana->findChild<QPushButton*>("Calcular"));
        EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), cuota) << entrada;
    }

    app.ajustes._porc_hon = 80;
    oficial->setCurrentIndex(0);
    auto otra = abrirCon();
    EXPECT_TRUE(otra->findChild<QLineEdit*>("Teoricos")->isVisible());
    EXPECT_EQ(textoDeCaja(*otra, "Teoricos"), "201,00");
    EXPECT_EQ(textoDeCaja(*otra, "Cuota"), "160,80");
}

// Without the quota captions the window and its quota say so; a formula that gives no number is reported and
// changes nothing.
TEST_F(CalculoPorCodigos, TheCaptionsAndAFormulaThatGivesNoNumber)
{
    auto ventana = abrirCon(false);
    EXPECT_EQ(ventana->windowTitle(), "Cálculo de la Cuota de Interverción Profesional por Códigos");
    bool rotulo = false;
    for (QLabel* etiqueta : ventana->findChildren<QLabel*>())
        rotulo = rotulo || etiqueta->text().remove('&') == "CUOTA";
    EXPECT_TRUE(rotulo);
    ASSERT_EQ(textoDeCaja(*ventana, "Cuota"), "201,00");

    auto* arbol = ventana->findChild<QTreeWidget*>("Arbol");
    QTreeWidgetItem* mal = nullptr;
    for (QTreeWidgetItemIterator it(arbol); *it; ++it)
        if ((*it)->text(0) == "KBEJEMPLO Por códigos KB")
            mal = *it;
    ASSERT_TRUE(mal);
    clicNodo(arbol, mal);
    guion.espera("La fórmula de la Prima no es correcta");
    clic(ventana->findChild<QPushButton*>("Calcular"));
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Error en Macro de fórmula");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Stop);
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "0,00") << "as the choice of the tariff left it";
    EXPECT_EQ(enfocado(), "Arbol");
}

// College 9 exempts its practising members of small works from the quota: it asks at every calculation, Cancel
// proposed, and OK takes the quota shown to 0 while the theoretical fees stay.
TEST_F(CalculoPorCodigos, CollegeNineAsksWhetherTheMemberIsExempt)
{
    const Status hecho = app.db.transaction([&] {
        Record tarifa = tarifaPorCodigos(app, "F1", 9, "EJEMPLO Exenta");
        tarifa.set(t_hono_t.formula, "m._A*100");
        tarifa.set(t_hono_t.d_pem, true);
        app.db.insert(t_hono_t, tarifa);
        coeficienteK(app, "F1", 9, 14, 0, Decimal(3));
    });
    ASSERT_TRUE(succeeds(hecho));
    app.ajustes._ncolegio = 9;
    const QString pregunta =
        "Los colegiados ejercientes del COAAT de Tolvara están exentos del pago del C.I.P. y "
        "gasto de visado\n\nAcepte si es colegiado ejerciente";
    guion.espera(pregunta, Respuesta::Aceptar);
    auto ventana = abrir(pantallas::calCipt, {.encargo = "00001",
                                              .moneda = "Euro",
                                              .presupuesto = 250'000,
                                              .cuota = true,
                                              .ambito = "C",
                                              .colegio = 9,
                                              .tipoIntervencion = "14"});
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].texto, pregunta);
    EXPECT_EQ(guion.mensajes[0].titulo, "CIP incluida en cuota Colegial");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Aviso);
    EXPECT_EQ(guion.mensajes[0].botones, Botones::AceptarCancelar);
    EXPECT_EQ(guion.mensajes[0].porDefecto, Respuesta::Cancelar);
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "0,00");
    EXPECT_EQ(textoDeCaja(*ventana, "Teoricos"), "300,00") << "the fees stay";
    EXPECT_EQ(ventana->focusWidget()->objectName(), "Arbol") << "back in the tree after the question too";

    guion.espera(pregunta, Respuesta::Cancelar);
    clic(ventana->findChild<QPushButton*>("Calcular"));
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "300,00");

    // Exempt, the quota goes back as 0 without the question of an amount not worked out: the fees were.
    guion.espera(pregunta, Respuesta::Aceptar);
    clic(ventana->findChild<QPushButton*>("Calcular"));
    const std::size_t antes = guion.mensajes.size();
    clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
    EXPECT_EQ(guion.mensajes.size(), antes);
    const auto dada = std::any_cast<std::optional<honorarios::ResultadoCalculadora>>(ventana->resultado());
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->importe, 0);
    EXPECT_EQ(dada->tarifa, "F1");
}

// The quota goes back as shown, at two decimals, though the share left more in it.
TEST_F(CalculoPorCodigos, TheQuotaGoesBackAsShown)
{
    auto ventana = abrirCon();
    auto* participacion = ventana->findChild<QLineEdit*>("Participacion");
    QTest::mouseClick(participacion, Qt::LeftButton);
    pulsar(Qt::Key_Delete);
    teclear("33.3");
    pulsar(Qt::Key_Tab);
    // 201 x 0.333 = 66.933
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "66,93");
    clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
    const auto dada = std::any_cast<std::optional<honorarios::ResultadoCalculadora>>(ventana->resultado());
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->importe, 66.93_d);
}

// For college 6 the works type and the main use play no part, and their lists are not shown.
TEST_F(CalculoPorCodigos, CollegeSixShowsNoWorksTypeNorMainUse)
{
    auto ventana = abrir(pantallas::calCipt, {.encargo = "00001",
                                              .moneda = "Euro",
                                              .cuota = true,
                                              .ambito = "C",
                                              .colegio = 6,
                                              .tipoIntervencion = "14",
                                              .tipoObra = "21"});
    for (const char* lista : {"TipoObra", "Destino"}) {
        auto* caja = ventana->findChild<QWidget*>(lista);
        ASSERT_TRUE(caja) << lista;
        EXPECT_FALSE(caja->isVisible()) << lista;
    }
    EXPECT_TRUE(ventana->findChild<QWidget*>("TipoIntervencion")->isVisible());
    for (QLabel* etiqueta : ventana->findChildren<QLabel*>()) {
        const QString texto = etiqueta->text().remove('&');
        EXPECT_FALSE(etiqueta->isVisible() && (texto == "Tipo de Obra" || texto == "Destino"))
            << texto.toStdString();
    }
}

// With the scope "T" the calculator by codes is the college's processing costs: its caption says so, its one
// group names the college, and it offers the college's cost document in place of the tariff's description.
TEST_F(CalculoPorCodigos, TheScopeOfProcessingCostsNamesTheCollege)
{
    app.ajustes._nombrecol = "DORVENTAL DEL NORTE";
    app.db.execute("DELETE FROM colegios");
    // Tariffs of every version: the scope's one group takes none of them.
    ASSERT_TRUE(succeeds(app.db.transaction([&] {
        for (const auto& [codigo, version, colegio] :
             {std::tuple{"TT", "T", app.ajustes._ncolegio}, {"AA", "A", 0}, {"NN", "N", 0}}) {
            Record tarifa = tarifaPorCodigos(app, codigo, colegio, QString("EJEMPLO Otra ") + codigo);
            tarifa.set(t_hono_t.version, version);
            app.db.insert(t_hono_t, tarifa);
        }
    })));
    auto ventana =
        abrir(pantallas::calCipt, {.encargo = "00001", .moneda = "Euro", .cuota = true, .ambito = "T"});
    QApplication::setActiveWindow(ventana.get());
    QApplication::processEvents();
    EXPECT_EQ(ventana->windowTitle(), "Cálculo de costes/derechos de visado y/o registro");
    auto* arbol = ventana->findChild<QTreeWidget*>("Arbol");
    ASSERT_TRUE(arbol);
    ASSERT_EQ(arbol->topLevelItemCount(), 1);
    QTreeWidgetItem* raiz = arbol->topLevelItem(0);
    EXPECT_EQ(raiz->text(0), "Archivo de tablas");
    ASSERT_EQ(raiz->childCount(), 1);
    EXPECT_EQ(raiz->child(0)->text(0), "Costes de tramitación de Dorvental Del Norte (Desde 2011)");
    EXPECT_EQ(raiz->child(0)->childCount(), 0);
    EXPECT_TRUE(ventana->findChild<QPushButton*>("Cmdinfo1")->isVisible());
    auto* descripcion = ventana->findChild<QPushButton*>("Cmdhelp1");
    EXPECT_FALSE(descripcion && descripcion->isVisible());
    EXPECT_EQ(enfocado(), "Arbol");
}

// Worked out by hand: K 2, budget 10,000, formula A x PEM x CC / 100, a minimum of 50 by the college
// coefficient, share 50 % and 80 % of the fees as the quota. Collected by another college (C.C.-2 1.5) the
// formula gives 300 and the minimum 75; the theoretical fees are 300 / 1.5 x 0.5 = 100.00, the quota
// 300 x 0.8 x 0.5 = 120.00 and the minimum 75 x 0.8 x 0.5 = 30.00. Ticked again, the college's own 1 gives
// 200, fees 100.00, quota 80.00 and minimum 20.00, and the settings stay as they were.
TEST_F(CalculoPorCodigos, TheCollegeCoefficientThePercentageAndTheShareWorkedOut)
{
    app.ajustes._porc_hon = 80;
    app.ajustes._cc = 1;
    app.ajustes._cc2 = 1.5_d;
    const Status hecho = app.db.transaction([&] {
        Record tarifa = tarifaPorCodigos(app, "KC", 37, "EJEMPLO Por códigos y colegio");
        tarifa.set(t_hono_t.formula, "m._A*m._PEM*m._CC/100");
        tarifa.set(t_hono_t.tabla_ck, true);
        tarifa.set(t_hono_t.d_pem, true);
        tarifa.set(t_hono_t.valor_euro, 1);
        tarifa.set(t_hono_t.tminimo, Decimal(50));
        tarifa.set(t_hono_t.fa_ca, 5);
        tarifa.set(t_hono_t.moneda, "Euro");
        app.db.insert(t_hono_t, tarifa);
        coeficienteK(app, "KC", 37, 15, 21, Decimal(2));
    });
    ASSERT_TRUE(succeeds(hecho));
    auto ventana = abrir(pantallas::calCipt, {.encargo = "00001",
                                              .moneda = "Euro",
                                              .presupuesto = 10'000,
                                              .cuota = true,
                                              .participacion = 50,
                                              .ambito = "C",
                                              .colegio = 37,
                                              .tipoIntervencion = "15",
                                              .tipoObra = "21"});
    QApplication::setActiveWindow(ventana.get());
    QApplication::processEvents();
    auto* colegio = ventana->findChild<QCheckBox*>("PerteneceAlColegio");
    ASSERT_TRUE(colegio);
    ASSERT_TRUE(colegio->isChecked());
    ASSERT_EQ(ventana->findChild<QLabel*>("Tarifa")->text().trimmed(), "EJEMPLO Por códigos y colegio");

    const struct {
        const char* caso;
        QString teoricos;
        QString minimo;
        QString cuota;
    } casos[] = {{"another college", "100,00", "30,00", "120,00"},
                 {"the member's college", "100,00", "20,00", "80,00"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        clic(colegio);
        EXPECT_EQ(textoDeCaja(*ventana, "Teoricos"), caso.teoricos);
        EXPECT_EQ(textoDeCaja(*ventana, "Minimo"), caso.minimo);
        EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), caso.cuota);
        EXPECT_EQ(enfocado(), "Arbol");
    }
    EXPECT_EQ(app.ajustes._cc, 1);
    EXPECT_EQ(app.ajustes._cc2, 1.5_d);
}

// Opened without a commission, nothing is worked out until the user has both an intervention type and a
// tariff: the calculate button asks for the type, while the college box, with no type, says nothing.
TEST_F(CalculoPorCodigos, WithoutAnInterventionTypeOnlyTheButtonAsksForIt)
{
    auto ventana = abrir(pantallas::calCipt, {.cuota = true});
    QApplication::setActiveWindow(ventana.get());
    QApplication::processEvents();
    EXPECT_FALSE(ventana->isModal());
    auto* arbol = ventana->findChild<QTreeWidget*>("Arbol");
    ASSERT_TRUE(arbol);
    EXPECT_EQ(arbol->currentItem(), arbol->topLevelItem(0)) << "no tariff chosen";
    auto* calcular = ventana->findChild<QPushButton*>("Calcular");
    EXPECT_FALSE(calcular && calcular->isVisible());

    QTreeWidgetItem* nodo = nullptr;
    for (QTreeWidgetItemIterator it(arbol); *it; ++it)
        if ((*it)->text(0).startsWith("KA"))
            nodo = *it;
    ASSERT_TRUE(nodo);
    clicNodo(arbol, nodo);
    ASSERT_TRUE(calcular->isVisible());
    clic(ventana->findChild<QCheckBox*>("PerteneceAlColegio"));
    EXPECT_TRUE(guion.mensajes.empty());

    guion.espera("Se desconoce Tipo de Intervención profesional");
    clic(calcular);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "ERROR: Datos incompletos");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(enfocado(), "Arbol");
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "0,00");
}

// An official work passed for a tariff that does not offer the list still counts: the list stays hidden and
// the quota takes the official coefficient, 100 x 0.5.
TEST_F(CalculoPorCodigos, AnOfficialWorkCountsWhereTheTariffHidesItsList)
{
    app.ajustes._ccof = 0.5_d;
    const Status hecho = app.db.transaction([&] {
        Record tarifa = tarifaPorCodigos(app, "KD", 37, "EJEMPLO Sin obra oficial");
        tarifa.set(t_hono_t.formula, "100");
        tarifa.set(t_hono_t.moneda, "Euro");
        app.db.insert(t_hono_t, tarifa);
        coeficienteK(app, "KD", 37, 16, 0, Decimal(1));
    });
    ASSERT_TRUE(succeeds(hecho));
    auto ventana = abrir(pantallas::calCipt, {.encargo = "00001",
                                              .moneda = "Euro",
                                              .cuota = true,
                                              .ambito = "C",
                                              .colegio = 37,
                                              .tipoIntervencion = "16",
                                              .caso = 2});
    QApplication::setActiveWindow(ventana.get());
    QApplication::processEvents();
    ASSERT_EQ(ventana->findChild<QLabel*>("Tarifa")->text().trimmed(), "EJEMPLO Sin obra oficial");
    auto* oficial = ventana->findChild<QComboBox*>("ObraOficial");
    ASSERT_TRUE(oficial);
    EXPECT_FALSE(oficial->isVisible());
    EXPECT_EQ(oficial->currentText(), "Pago 100 %");
    EXPECT_EQ(textoDeCaja(*ventana, "Cuota"), "50,00");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The processing costs by codes offer the college's cost document as the Council's tables do: a college that
// names a document missing from the folder of costs says so.
TEST_F(CalculoPorCodigos, TheCostDocumentThatIsMissingIsSaidToBe)
{
    app.db.execute("UPDATE colegios SET info_coste = 'no_esta.pdf'");
    auto ventana =
        abrir(pantallas::calCipt, {.encargo = "00001", .moneda = "Euro", .cuota = true, .ambito = "T"});
    QApplication::setActiveWindow(ventana.get());
    QApplication::processEvents();
    guion.espera("No exite el archivo a visualizar");
    clic(ventana->findChild<QPushButton*>("Cmdinfo1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Información sobre costes colegiales");
}

} // namespace
} // namespace tavorix::test
