#include "forms/calculators/calculadora_tablas.h"

#include "prgs/database/referencia.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace tavorix::test {
namespace {

class Calculadoras : public ConPantallas {
protected:
    Calculadoras()
    {
        const Status hecho = app.db.transaction([&] {
            if (app.db.count(moneda) == 0)
                referencia::cargarArchivo(app.db, moneda, sourcePath("datos/moneda.csv"));
            insertar(cuota_ip, {{"tarifa", "Q5"},
                                {"version", "C"},
                                {"colegio", 37},
                                {"tipo", "1"},
                                {"denominacion", "EJEMPLO Cuota por tramos"},
                                {"formula", "m._D*m._A/100"},
                                {"a_tabla1", true},
                                {"d_pem", true},
                                {"tabla_euro", true},
                                {"tabla_fa", 4},
                                {"valor_euro", 3},
                                {"minimo", 60},
                                {"moneda", "Euro"}});
            for (const auto& [hasta, k] : {std::pair{16'638'600, "0.5"}, {99'999'999'999LL, "0.4"}})
                insertar(cuota_t1, {{"tarifa", "Q5"},
                                    {"version", "C"},
                                    {"colegio", 37},
                                    {"hasta", hasta},
                                    {"k_tabla1", *Decimal::parse(std::string_view(k))}});
        });
        EXPECT_TRUE(succeeds(hecho));
    }

    void insertar(const Table& tabla, const std::vector<std::pair<QString, Value>>& valores)
    {
        Record fila = app.db.newRecord(tabla);
        for (const auto& [campo, valor] : valores)
            fila.setValue(*tabla.field(campo), valor);
        app.db.insert(tabla, fila);
    }

    // A tariff of the current college whose name needs more than one line beside the tree.
    void conNombreLargo()
    {
        const Status hecho = app.db.transaction([&] {
            insertar(cuota_ip, {{"tarifa", "Q6"},
                                {"version", "C"},
                                {"colegio", 37},
                                {"tipo", "1"},
                                {"denominacion", "EJEMPLO Cuota de intervención en obras de rehabilitación "
                                                 "integral de edificios catalogados"},
                                {"formula", "m._D"},
                                {"d_pem", true},
                                {"moneda", "Euro"}});
        });
        ASSERT_TRUE(succeeds(hecho));
    }

    template <class T = QPushButton>
    static T* hijo(QWidget& ventana, const char* nombre)
    {
        return ventana.findChild<T*>(nombre);
    }

    static std::optional<honorarios::ResultadoCalculadora> respuesta(const Formulario& ventana)
    {
        return std::any_cast<std::optional<honorarios::ResultadoCalculadora>>(ventana.resultado());
    }
};

TEST_F(Calculadoras, TheCommissionsTariffIsChosenComputedAndHandedBack)
{
    auto ventana =
        abrir(pantallas::calCip,
              {.encargo = "00001", .moneda = "Euro", .presupuesto = 200'000, .tarifa = "Q5", .ambito = "C"});
    auto& calculadora = dynamic_cast<CalculadoraTablas&>(*ventana);
    EXPECT_EQ(calculadora.windowTitle(), "Cálculo de la Cuota de Intervención Profesional (C.I.P.)");
    ASSERT_TRUE(calculadora.arbol()->currentItem());
    EXPECT_THAT(calculadora.arbol()->currentItem()->text(0), Contiene("EJEMPLO Cuota por tramos"));

    clic(hijo(calculadora, "Calcular"));
    EXPECT_EQ(calculadora.importe(), 800); // 200,000 euros are 33,277,200 pesetas: the 0.4 bracket
    EXPECT_EQ(calculadora.minimo(), 60);

    clic(hijo(calculadora, "Cmdaceptar"));
    const auto dada = respuesta(calculadora);
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->importe, 800);
    EXPECT_EQ(dada->moneda, "Euro");
    EXPECT_EQ(dada->version, "C");
    EXPECT_EQ(dada->tarifa, "Q5");
    EXPECT_EQ(dada->denominacion, "EJEMPLO Cuota por tramos");
}

TEST_F(Calculadoras, AcceptingWithoutComputingAsksAndCancellingAnswersNothing)
{
    auto ventana = abrir(pantallas::calCip, {.encargo = "00001", .tarifa = "Q5", .ambito = "C"});
    guion.espera("La cuota correspondiente no ha sido calculada.", Respuesta::No);
    clic(hijo(*ventana, "Cmdaceptar"));
    EXPECT_TRUE(ventana->isVisible());
    guion.espera("La cuota correspondiente no ha sido calculada.", Respuesta::Si);
    clic(hijo(*ventana, "Cmdaceptar"));
    EXPECT_EQ(respuesta(*ventana)->importe, 0);
    EXPECT_EQ(respuesta(*ventana)->tarifa, "Q5");

    auto otra = abrir(pantallas::calCip, {.encargo = "00001"});
    clic(hijo(*otra, "Cmdcancelar"));
    EXPECT_FALSE(respuesta(*otra));

    // The close box hands back nothing either, even after a quota was worked out, and asks nothing.
    auto cerrada =
        abrir(pantallas::calCip, {.encargo = "00001", .presupuesto = 200'000, .tarifa = "Q5", .ambito = "C"});
    clic(hijo(*cerrada, "Calcular"));
    ASSERT_EQ(dynamic_cast<CalculadoraTablas&>(*cerrada).importe(), 800);
    const std::size_t antes = guion.mensajes.size();
    cerrada->close();
    EXPECT_FALSE(cerrada->isVisible());
    EXPECT_EQ(guion.mensajes.size(), antes);
    EXPECT_FALSE(respuesta(*cerrada));
    auto honorarios = abrir(pantallas::calHono, {.encargo = "00001"});
    honorarios->close();
    EXPECT_FALSE(honorarios->isVisible());
    EXPECT_EQ(guion.mensajes.size(), antes);
    EXPECT_FALSE(respuesta(*honorarios));
}

TEST_F(Calculadoras, ATariffPassedWithoutItsVersionIsNotChosen)
{
    auto ventana = abrir(pantallas::calCip, {.presupuesto = 1000, .tarifa = "Q5"});
    auto& calculadora = dynamic_cast<CalculadoraTablas&>(*ventana);
    EXPECT_EQ(calculadora.arbol()->currentItem()->text(0), "Archivo de tablas");
    EXPECT_FALSE(calculadora.calcular());
    EXPECT_EQ(guion.notas, QStringList{"TARIFA desconocida"});
}

TEST_F(Calculadoras, ChangingTheCurrencyConvertsWhatIsShown)
{
    auto ventana =
        abrir(pantallas::calCip, {.encargo = "00001", .presupuesto = 200'000, .tarifa = "Q5", .ambito = "C"});
    auto& calculadora = dynamic_cast<CalculadoraTablas&>(*ventana);
    ASSERT_TRUE(calculadora.calcular());
    const auto caja = [&](const char* nombre) { return hijo<QLineEdit>(calculadora, nombre)->text(); };
    EXPECT_EQ(caja("Importe"), "800,00");

    // Pesetas are shown without decimals, and the euro brings the figures back.
    hijo<QComboBox>(calculadora, "ComboMoneda")->setFocus();
    pulsar(Qt::Key_Down);
    EXPECT_EQ(calculadora.importe(), 133'109);
    EXPECT_EQ(caja("Presupuesto"), "33.277.200");
    EXPECT_EQ(caja("Importe"), "133.109");
    hijo<QComboBox>(calculadora, "ComboMoneda")->setFocus();
    pulsar(Qt::Key_Up);
    EXPECT_EQ(caja("Presupuesto"), "200.000,00");
    EXPECT_EQ(caja("Importe"), "800,00");

    calculadora.elegirMoneda("PTA");
    ASSERT_TRUE(calculadora.calcular());
    EXPECT_EQ(calculadora.importe(), 133'108.8_d) << "the bracket is sought with the pesetas shown";
    EXPECT_EQ(caja("Importe"), "133.109");

    // Opened in pesetas, as a commission in pesetas opens it, it shows them so from the start.
    auto enPesetas =
        abrir(pantallas::calCip,
              {.encargo = "00001", .moneda = "PTA", .presupuesto = 33'277'200, .tarifa = "Q5", .ambito = "C"});
    EXPECT_EQ(hijo<QLineEdit>(*enPesetas, "Presupuesto")->text(), "33.277.200");
}

// The calculate button says what it does in the status bar, and shows only when the calculator has something
// to work on: the fees calculator from the start, the quota calculator once a tariff is chosen, the ones by
// codes and of the premium once the user has clicked the tree.
TEST_F(Calculadoras, TheCalculateButtonShowsWhenThereIsSomethingToCompute)
{
    const auto clicEnNodo = [](QTreeWidget& arbol, const QString& texto) {
        const QList<QTreeWidgetItem*> items = arbol.findItems(texto, Qt::MatchStartsWith | Qt::MatchRecursive);
        ASSERT_FALSE(items.isEmpty()) << texto.toStdString();
        arbol.scrollToItem(items.first());
        QTest::mouseClick(arbol.viewport(), Qt::LeftButton, {}, arbol.visualItemRect(items.first()).center());
    };
    struct Caso {
        pantallas::Calculadora calculadora;
        QString estado;
        bool alAbrir, trasClicEnLaRaiz;
    };
    for (const auto& [calculadora, estado, alAbrir, trasClicEnLaRaiz] : {
             Caso{pantallas::calHono, "Efectua el cálculo automático de Honorarios orientativos", true, true},
             Caso{pantallas::calCip, "Efectua el cálculo automático de costes colegiales", false, false},
             Caso{pantallas::calCipt, "Efectua el cálculo automático de la Cuota de Intervención Profesional",
                  false, true},
             Caso{pantallas::calSrc, "Efectua el cálculo automático", false, true},
         }) {
        SCOPED_TRACE(calculadora.nombre);
        auto ventana = abrir(calculadora, {.encargo = "00001"});
        auto& marco = dynamic_cast<CalculadoraTarifas&>(*ventana);
        auto* calcular = hijo(marco, "Calcular");
        EXPECT_EQ(calcular->statusTip(), estado);
        EXPECT_EQ(calcular->isVisible(), alAbrir);
        clicEnNodo(*marco.arbol(), marco.arbol()->topLevelItem(0)->text(0));
        EXPECT_EQ(calcular->isVisible(), trasClicEnLaRaiz);
    }

    // Once a tariff has made it show, the quota calculator's button stays, and answers for the root.
    auto ventana = abrir(pantallas::calCip, {.ambito = "C"});
    auto& marco = dynamic_cast<CalculadoraTarifas&>(*ventana);
    clicEnNodo(*marco.arbol(), "Q5");
    EXPECT_TRUE(hijo(marco, "Calcular")->isVisible());
    clicEnNodo(*marco.arbol(), "Archivo de tablas");
    ASSERT_TRUE(hijo(marco, "Calcular")->isVisible());
    clic(hijo(marco, "Calcular"));
    EXPECT_EQ(guion.notas, QStringList{"TARIFA desconocida"});
}

// The share takes what its mask "999.999" holds, and no more.
TEST_F(Calculadoras, TheShareTakesThreeFiguresAndThreeDecimals)
{
    for (const pantallas::Calculadora calculadora :
         {pantallas::calHono, pantallas::calCip, pantallas::calSrc}) {
        SCOPED_TRACE(calculadora.nombre);
        auto ventana = abrir(calculadora, {});
        auto* participacion = hijo<QLineEdit>(*ventana, "Participacion");
        participacion->setFocus();
        teclear("12345.6789");
        EXPECT_EQ(participacion->text(), "123,678");
    }
}

// The share box works the result out when it is left while the calculate button shows: the fee calculator
// shows it from the start, so without a tariff the user is told so and sent to the tree; the quota calculator
// keeps it once a tariff has been chosen, also after a click on the root.
TEST_F(Calculadoras, LeavingTheShareWorksTheResultOutWhileTheCalculateButtonShows)
{
    const auto dejarParticipacion = [&](CalculadoraTablas& calculadora) {
        auto* participacion = calculadora.findChild<QLineEdit*>("Participacion");
        QTest::mouseClick(participacion, Qt::LeftButton);
        participacion->selectAll();
        teclear("50");
        pulsar(Qt::Key_Tab);
    };
    auto honorarios = abrir(pantallas::calHono, {.presupuesto = 1000});
    auto& deHonorarios = dynamic_cast<CalculadoraTablas&>(*honorarios);
    ASSERT_TRUE(hijo(deHonorarios, "Calcular")->isVisible());
    dejarParticipacion(deHonorarios);
    EXPECT_EQ(guion.notas, QStringList{"TARIFA desconocida"});
    EXPECT_EQ(enfocado(), deHonorarios.arbol()->objectName());
    honorarios.reset();

    guion.notas.clear();
    auto cuota =
        abrir(pantallas::calCip, {.encargo = "00001", .presupuesto = 200'000, .tarifa = "Q5", .ambito = "C"});
    auto& deCuota = dynamic_cast<CalculadoraTablas&>(*cuota);
    QTreeWidget& arbol = *deCuota.arbol();
    arbol.scrollToItem(arbol.topLevelItem(0));
    QTest::mouseClick(arbol.viewport(), Qt::LeftButton, {},
                      arbol.visualItemRect(arbol.topLevelItem(0)).center());
    ASSERT_TRUE(hijo(deCuota, "Calcular")->isVisible()) << "once shown it stays";
    dejarParticipacion(deCuota);
    EXPECT_EQ(guion.notas, QStringList{"TARIFA desconocida"});
}

// A quota formula that gives no number is reported under the quota's own title, the amounts shown stay, and the
// user is back in the tree of tariffs, from the button as from the share box.
TEST_F(Calculadoras, AQuotaFormulaThatGivesNoNumberSendsTheUserBackToTheTree)
{
    app.db.execute("UPDATE cuota_ip SET formula = 'm._D*(' WHERE tarifa = 'Q5'");
    auto ventana =
        abrir(pantallas::calCip, {.encargo = "00001", .presupuesto = 200'000, .tarifa = "Q5", .ambito = "C"});
    auto& calculadora = dynamic_cast<CalculadoraTablas&>(*ventana);
    mostrarActiva(calculadora);
    guion.espera("La fórmula de la Cuota de Intervención Profesional no es correcta");
    clic(hijo(calculadora, "Calcular"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Error en Macro de fórmula (CIP)");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(enfocado(), "Arbol");
    EXPECT_EQ(hijo<QLineEdit>(calculadora, "Importe")->text(), "0,00");

    auto* participacion = hijo<QLineEdit>(calculadora, "Participacion");
    QTest::mouseClick(participacion, Qt::LeftButton);
    teclear("50");
    guion.espera("La fórmula de la Cuota de Intervención Profesional no es correcta");
    pulsar(Qt::Key_Tab);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(enfocado(), "Arbol");
    EXPECT_EQ(hijo<QLineEdit>(calculadora, "Importe")->text(), "0,00");
}

// A tariff's name is shown whole, however long, in the tree of the window as it opens.
TEST_F(Calculadoras, ATariffsLongNameIsNotCutInTheTree)
{
    conNombreLargo();
    auto ventana = abrir(pantallas::calCip, {.tarifa = "Q6", .ambito = "C"});
    QTreeWidget* arbol = dynamic_cast<CalculadoraTablas&>(*ventana).arbol();
    const QList<QTreeWidgetItem*> nodos =
        arbol->findItems("rehabilitación", Qt::MatchContains | Qt::MatchRecursive);
    ASSERT_EQ(nodos.size(), 1);
    arbol->collapseItem(nodos.front()->parent());
    QCoreApplication::processEvents();
    arbol->expandItem(nodos.front()->parent());
    QCoreApplication::processEvents();
    const QRect sitio = arbol->visualItemRect(nodos.front());
    EXPECT_GE(sitio.width(), arbol->fontMetrics().horizontalAdvance(nodos.front()->text(0)));
}

// Choosing a tariff shows its boxes, the wrapped name and the calculate button: the window makes room for
// them instead of squeezing every row.
TEST_F(Calculadoras, ChoosingATariffMakesRoomForItsBoxes)
{
    conNombreLargo();
    auto ventana = abrir(pantallas::calCip, {.presupuesto = 1000});
    auto& calculadora = dynamic_cast<CalculadoraTablas&>(*ventana);
    QTreeWidget* arbol = calculadora.arbol();
    arbol->expandAll();
    const QList<QTreeWidgetItem*> nodos = arbol->findItems("Q6", Qt::MatchStartsWith | Qt::MatchRecursive);
    ASSERT_EQ(nodos.size(), 1);
    clicNodo(arbol, nodos.front());
    QCoreApplication::processEvents();
    ASSERT_TRUE(hijo(calculadora, "Calcular")->isVisible());
    for (QWidget* caja : calculadora.findChildren<QWidget*>()) {
        if (!caja->isVisible() || caja->parentWidget() != hijo<QWidget>(calculadora, "Tarifa")->parentWidget())
            continue;
        SCOPED_TRACE(caja->objectName().toStdString());
        const int necesita =
            caja->hasHeightForWidth() ? caja->heightForWidth(caja->width()) : caja->minimumSizeHint().height();
        EXPECT_GE(caja->height(), necesita);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The boxes of reform, official work and bonus, ticked one at a time on a quota of formula 80 and minimum 100
// at a share of 50 %: the minimum is 50 and the quota 80 x 0.5 = 40.00; reform (1.2) takes the reform minimum,
// 60, and the quota to 80 x 1.2 x 0.5 = 48.00; official work 0.2 gives 8.00, or the college's 0.5 when it is
// not 1, 20.00; a bonus of 10 % proposed by the tariff gives 36.00. Unticked, the bonus box goes with its
// percentage.
TEST_F(Calculadoras, TheReformOfficialAndBonusBoxesAsTheyAreTicked)
{
    app.ajustes._k_reforma = 1.2_d;
    app.ajustes._k_obra_of = 0.2_d;
    app.ajustes._ccof = 1;
    app.ajustes._cc = 1;
    const Status hecho = app.db.transaction([&] {
        insertar(cuota_ip, {{"tarifa", "QR"},
                            {"version", "C"},
                            {"colegio", 37},
                            {"tipo", "1"},
                            {"denominacion", "EJEMPLO Cuota con opciones"},
                            {"formula", "80"},
                            {"minimo", 100},
                            {"minimo_reforma", 100},
                            {"obra_reforma", true},
                            {"obra_oficial", true},
                            {"bonificacion", true},
                            {"c_bonificacion", 10},
                            {"moneda", "Euro"}});
    });
    ASSERT_TRUE(succeeds(hecho));
    auto ventana = abrir(pantallas::calCip, {.encargo = "00001",
                                             .moneda = "Euro",
                                             .tarifa = "QR",
                                             .participacion = 50,
                                             .ambito = "C",
                                             .colegio = 37});
    auto& calculadora = dynamic_cast<CalculadoraTablas&>(*ventana);
    mostrarActiva(calculadora);
    auto* reforma = hijo<QCheckBox>(calculadora, "ObraReforma");
    auto* oficial = hijo<QCheckBox>(calculadora, "EncargoOficial");
    auto* bonificacion = hijo<QCheckBox>(calculadora, "Bonificacion");
    ASSERT_TRUE(reforma && oficial && bonificacion);
    auto* porcentaje = hijo<QLineEdit>(calculadora, "PorcBonificacion");
    const auto calcular = [&](Decimal cuota, Decimal minimo) {
        clic(hijo(calculadora, "Calcular"));
        EXPECT_EQ(calculadora.importe(), cuota);
        EXPECT_EQ(calculadora.minimo(), minimo);
    };
    {
        SCOPED_TRACE("nothing ticked");
        calcular(40, 50);
    }
    {
        SCOPED_TRACE("reform");
        clic(reforma);
        calcular(48, 60);
        clic(reforma);
    }
    {
        SCOPED_TRACE("official");
        clic(oficial);
        calcular(8, 50);
        app.ajustes._ccof = 0.5_d;
        calcular(20, 50);
        clic(oficial);
    }
    {
        SCOPED_TRACE("bonus");
        clic(bonificacion);
        ASSERT_TRUE(porcentaje->isVisible());
        EXPECT_EQ(porcentaje->text().trimmed(), "10");
        calcular(36, 50);
        clic(bonificacion);
        EXPECT_FALSE(porcentaje->isVisible());
        calcular(40, 50);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The value taken from list 2 belongs to its tariff: another tariff chosen whose list has no entries computes
// with B at 0, not with the value picked before. 5 x 10 = 50.00, then 0 x 10 + 1 = 1.00.
TEST_F(Calculadoras, AnotherTariffDropsTheValueOfTheListBefore)
{
    const Status hecho = app.db.transaction([&] {
        for (const auto& [codigo, formula] : {std::pair{"QB1", "m._B*10"}, {"QB2", "m._B*10+1"}})
            insertar(cuota_ip, {{"tarifa", codigo},
                                {"version", "C"},
                                {"colegio", 37},
                                {"tipo", "1"},
                                {"denominacion", QString("EJEMPLO Lista ") + codigo},
                                {"formula", formula},
                                {"b_tabla2", true},
                                {"label_tabla2", "Uso"},
                                {"moneda", "Euro"}});
        insertar(cuota_t2, {{"tarifa", "QB1"},
                            {"version", "C"},
                            {"colegio", 37},
                            {"tipo", "Vivienda"},
                            {"k_tabla2", Decimal(5)}});
    });
    ASSERT_TRUE(succeeds(hecho));
    auto ventana = abrir(pantallas::calCip,
                         {.encargo = "00001", .moneda = "Euro", .tarifa = "QB1", .ambito = "C", .colegio = 37});
    auto& calculadora = dynamic_cast<CalculadoraTablas&>(*ventana);
    mostrarActiva(calculadora);
    clic(hijo(calculadora, "Calcular"));
    EXPECT_EQ(calculadora.importe(), 50);

    QTreeWidget& arbol = *calculadora.arbol();
    QTreeWidgetItem* otra = nullptr;
    for (QTreeWidgetItemIterator it(&arbol); *it; ++it)
        if ((*it)->text(0).startsWith("QB2"))
            otra = *it;
    ASSERT_TRUE(otra);
    clicNodo(&arbol, otra);
    clic(hijo(calculadora, "Calcular"));
    EXPECT_EQ(calculadora.importe(), 1);
}

// The question of a quota never worked out is titled with the caption of the mode the window is in, and
// proposes No, so that Enter keeps the window open.
TEST_F(Calculadoras, TheQuestionOnAcceptingProposesNoUnderTheModesCaption)
{
    for (const auto& [ambito, titulo] :
         {std::pair{"C", "Cálculo de la Cuota de Intervención Profesional (C.I.P.)"},
          {"T", "Cálculo de costes/derechos de visado y/o registro"},
          {"G", "Cálculo de costes por tramitación de expedientes"}}) {
        SCOPED_TRACE(ambito);
        auto ventana = abrir(pantallas::calCip, {.encargo = "00001", .ambito = ambito});
        const QString pregunta = "La cuota correspondiente no ha sido calculada.\n¿Desea abandonar el cálculo?";
        guion.espera(pregunta, Respuesta::No);
        clic(hijo(*ventana, "Cmdaceptar"));
        ASSERT_TRUE(guion.cumplido());
        const Mensaje& dicho = guion.mensajes.back();
        EXPECT_EQ(dicho.titulo, titulo);
        EXPECT_EQ(dicho.icono, Icono::Pregunta);
        EXPECT_EQ(dicho.botones, Botones::SiNo);
        EXPECT_EQ(dicho.porDefecto, Respuesta::No);
        EXPECT_TRUE(ventana->isVisible());
        clic(hijo(*ventana, "Cmdcancelar"));
    }
}

} // namespace
} // namespace tavorix::test
