#include "forms/calculators/calculadora_prima.h"
#include "inicio/ventana_principal.h"

#include "prgs/database/referencia.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

class Prima : public ConPantallas {
protected:
    Prima()
    {
        const Status hecho = app.db.transaction([&] {
            for (const Table* tabla : std::initializer_list<const Table*>{&moneda, &seguro_t, &segurot1,
                                                                          &segurotk, &segurot3, &interven})
                if (app.db.count(*tabla) == 0)
                    referencia::cargarArchivo(app.db, *tabla, sourcePath("datos/" + tabla->name() + ".csv"));
        });
        EXPECT_TRUE(succeeds(hecho));
    }

    /// The premium calculator over commission 00001, works of type 11 and intervention 14 by its first member.
    CalculadoraPrima& abrirPrima(const QString& moneda, Decimal presupuesto)
    {
        ventana_ = abrir(pantallas::calSrc, {.encargo = "00001",
                                             .moneda = moneda,
                                             .presupuesto = presupuesto,
                                             .tipoIntervencion = "14",
                                             .tipoObra = "11",
                                             .miembros = {{primero[personal.codigo], 100}}});
        return dynamic_cast<CalculadoraPrima&>(*ventana_);
    }

    /// The calculator as the main menu opens it, inside the main window, with no commission.
    CalculadoraPrima* desdeElMenu()
    {
        principal_ = std::make_unique<VentanaPrincipal>(app);
        principal_->show();
        QApplication::setActiveWindow(principal_.get());
        principal_->actualizar();
        QAction* entrada = principal_->accion("Gestión Ecónomica/Cálculo de la Prima Complementaria S.R.C.");
        if (!entrada)
            return nullptr;
        entrada->trigger();
        QApplication::processEvents();
        return principal_->findChild<CalculadoraPrima*>();
    }

    /// Clicks the node of the tree with the mouse: the root, or the tariff of that code.
    static void clicEnTarifa(CalculadoraPrima& calculadora, const QString& codigo)
    {
        QTreeWidget& arbol = *calculadora.arbol();
        QTreeWidgetItem* nodo = arbol.topLevelItem(0);
        if (!codigo.isEmpty()) {
            const QList<QTreeWidgetItem*> hallados =
                arbol.findItems(codigo + "  ", Qt::MatchStartsWith | Qt::MatchRecursive);
            ASSERT_FALSE(hallados.isEmpty()) << codigo.toStdString();
            nodo = hallados.first();
        }
        arbol.scrollToItem(nodo);
        QTest::mouseClick(arbol.viewport(), Qt::LeftButton, {}, arbol.visualItemRect(nodo).center());
    }

    const Record primero = app.db.first(personal, Filter().orderBy(personal.codigo)).value();

private:
    std::unique_ptr<Formulario> ventana_;
    std::unique_ptr<VentanaPrincipal> principal_;
};

// Once worked out, a datum that is an amount both ways takes the mask "999,999,999" in the decimals of the
// currency shown; any other the whole figures of the budget and two decimals.
TEST_F(Prima, TheDatumsMaskFollowsWhatItIs)
{
    for (const char* tabla : {"seguro_t", "segurot1", "segurotk", "segurot3"})
        app.db.execute(QString("DELETE FROM %1").arg(tabla));
    for (const auto& [codigo, valorEuro] : {std::pair{"ZA", 4}, {"ZN", 1}})
        app.db.execute(
            QString("INSERT INTO seguro_t (tarifa, denominacion, c_dato, valor_euro, formula1, moneda) "
                    "VALUES ('%1', 'EJEMPLO %1', 1, %2, 'm._fijo', 'Euro')")
                .arg(codigo)
                .arg(valorEuro));
    auto ventana = abrir(pantallas::calSrc, {.encargo = "00001",
                                             .moneda = "PTA",
                                             .cuota = true,
                                             .tipoIntervencion = "14",
                                             .tipoObra = "11",
                                             .miembros = {{primero[personal.codigo], 100}}});
    auto& calculadora = dynamic_cast<CalculadoraPrima&>(*ventana);
    for (const auto& [codigo, visto] : {std::pair{"ZA", "123.456.789"}, {"ZN", "12.345.678.901,50"}}) {
        SCOPED_TRACE(codigo);
        clicEnTarifa(calculadora, codigo);
        clic(calculadora.findChild<QPushButton*>("Calcular"));
        auto* dato = calculadora.findChild<QLineEdit*>("Dato");
        ASSERT_TRUE(dato && dato->isVisible());
        QTest::mouseClick(dato, Qt::LeftButton);
        teclear("123456789012.5");
        EXPECT_EQ(dato->text(), visto);
    }
}

TEST_F(Prima, TheCommissionsMembersAndTheirPremium)
{
    CalculadoraPrima& calculadora = abrirPrima("Euro", 100'000);
    EXPECT_EQ(calculadora.miembros()->count(), 1) << "one member: no row for all of them";
    if (!primero[personal.num_mut])
        guion.espera("no es mutualista de MUSAAT");
    guion.espera("Se desconoce la TARIFA"); // no coefficient row names a tariff for these codes
    EXPECT_FALSE(calculadora.calcular());
    calculadora.elegirNodo("2_");
    ASSERT_TRUE(calculadora.calcular());
    EXPECT_GT(calculadora.importes().prima, 0);

    // Another currency restates the budget typed and the premium shown, then works the premium out again
    // in it: the same premium, in pesetas.
    const Decimal enEuros = calculadora.importes().prima;
    auto* moneda = calculadora.findChild<QComboBox*>("ComboMoneda");
    if (!primero[personal.num_mut])
        guion.espera("no es mutualista de MUSAAT");
    moneda->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(moneda->currentText(), "PTA");
    EXPECT_EQ(calculadora.findChild<QLineEdit*>("Presupuesto")->text(), "16.638.600");
    EXPECT_EQ(calculadora.importes().prima.rounded(0), (enEuros * 166.386_d).rounded(0));
    if (!primero[personal.num_mut])
        guion.espera("no es mutualista de MUSAAT");
    moneda->setFocus();
    pulsar(Qt::Key_Up);
    EXPECT_EQ(calculadora.findChild<QLineEdit*>("Presupuesto")->text(), "100.000,00");

    calculadora.findChild<QPushButton*>("Cmdaceptar")->click();
    const auto dada = std::any_cast<std::optional<honorarios::ResultadoCalculadora>>(calculadora.resultado());
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->version, "*");
    EXPECT_EQ(dada->tarifa, "A");
}

// A currency picked in the list works the premium out again in it and, as in every calculator, leaves the user
// back in the tree of tariffs.
TEST_F(Prima, APickedCurrencyWorksThePremiumOutAgainAndGoesBackToTheTree)
{
    CalculadoraPrima& calculadora = abrirPrima("Euro", 100'000);
    QApplication::setActiveWindow(&calculadora);
    EXPECT_EQ(enfocado(), calculadora.arbol()->objectName()) << "at opening";
    clicEnTarifa(calculadora, "A");
    ASSERT_TRUE(calculadora.importes().prima.isZero());
    auto* moneda = calculadora.findChild<QComboBox*>("ComboMoneda");
    if (!primero[personal.num_mut])
        guion.espera("no es mutualista de MUSAAT");
    moneda->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(moneda->currentText(), "PTA");
    EXPECT_GT(calculadora.importes().prima, 0) << "worked out again, in pesetas";
    EXPECT_EQ(enfocado(), calculadora.arbol()->objectName());
}

// Pesetas have no cents: the premium worked out in them is shown, and handed back, in whole pesetas, the
// minimum too.
TEST_F(Prima, APremiumInPesetasIsWholePesetas)
{
    CalculadoraPrima& calculadora = abrirPrima("PTA", 20'493'862);
    clicEnTarifa(calculadora, "A");
    if (!primero[personal.num_mut])
        guion.espera("no es mutualista de MUSAAT");
    clic(calculadora.findChild<QPushButton*>("Calcular"));

    // 20.493.862 pesetas at the sample's coefficients: 13.935,83 to the cent.
    EXPECT_EQ(calculadora.findChild<QLineEdit*>("Prima")->text(), "13.936");
    EXPECT_EQ(calculadora.importes().prima, 13'936);
    EXPECT_EQ(calculadora.importes().minimo, calculadora.importes().minimo.rounded(0));
    clic(calculadora.findChild<QPushButton*>("Cmdaceptar"));
    const auto dada = std::any_cast<std::optional<honorarios::ResultadoCalculadora>>(calculadora.resultado());
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->importe, 13'936);
    EXPECT_EQ(dada->moneda, "PTA");
}

// Chosen from the menu, the calculator lists every member at his whole share and no row for all of them, and
// stands on the year 2014. A quality-control commission asks whether the member also directs the works: yes
// leaves him no premium but keeps his minimum.
TEST_F(Prima, FromTheMenuAQualityControlMemberWhoAlsoDirectsTheWorksOwesOnlyTheMinimum)
{
    app.reloj.stopAt(Date(2026, 3, 10));
    app.db.execute("UPDATE personal SET garantia = 0, garantia_e = 0, coef_malus = 1, num_mut = 7, "
                   "polizaplus = 0 WHERE codigo = ?",
                   {primero[personal.codigo]});
    CalculadoraPrima* calculadora = desdeElMenu();
    ASSERT_TRUE(calculadora);
    EXPECT_FALSE(calculadora->isModal());
    EXPECT_EQ(calculadora->miembros()->count(), app.db.count(personal));
    EXPECT_EQ(calculadora->miembros()->findText("TODOS"), -1);
    EXPECT_EQ(calculadora->miembros()->currentData().toString(), primero[personal.codigo]);
    EXPECT_EQ(calculadora->findChild<QLineEdit*>("Participacion")->text(), "100,000");
    EXPECT_EQ(calculadora->findChild<QSpinBox*>("Ejercicio")->value(), 2014) << "any year after 2014";
    EXPECT_EQ(calculadora->findChild<QLineEdit*>("Zona")->text(), "0,85");
    EXPECT_FALSE(calculadora->findChild<QLineEdit*>("Prima")->isVisible()) << "no result before a tariff";

    clicEnTarifa(*calculadora, "A");
    auto* intervencion = calculadora->findChild<QComboBox*>("TipoIntervencion");
    intervencion->setFocus();
    teclear("32");
    ASSERT_TRUE(intervencion->currentText().startsWith("32")) << intervencion->currentText().toStdString();
    auto* presupuesto = calculadora->findChild<QLineEdit*>("Presupuesto");
    QTest::mouseClick(presupuesto, Qt::LeftButton);
    presupuesto->selectAll();
    teclear("100000");
    pulsar(Qt::Key_Tab);

    // The sample tariff A: premium = C x K x budget / 1000 x G x share factor, minimum 30 euros x G x share
    // factor, all in pesetas. 100,000 euros are 16,638,600 pesetas, in the first budget bracket, K = 1;
    // C = 1 for intervention 32; no guarantee, G = 1; a whole share, factor 1:
    //   premium 16,638,600 / 1000 = 16,638.60, minimum 30 x 166.386 = 4,991.58.
    // The zone deduction 0.85 (personal coefficient 1): 14,142.81 and 4,242.84 pesetas,
    //   back in euros 14,142.81 / 166.386 = 85.00 and 4,242.84 / 166.386 = 25.50.
    const QString pregunta = "tiene tambien el encargo de la dirección facultativa?";
    for (const auto& [respuesta, prima] :
         {std::pair{Respuesta::No, "85,00"}, std::pair{Respuesta::Si, "0,00"}}) {
        guion.espera(pregunta, respuesta);
        clic(calculadora->findChild<QPushButton*>("Calcular"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(calculadora->findChild<QLineEdit*>("Prima")->text(), prima);
        EXPECT_EQ(calculadora->findChild<QLineEdit*>("Minimo")->text(), "25,50");
    }
    const Mensaje& preguntado = guion.mensajes.back();
    const QString nombre = primero[personal.nombre].trimmed() + ' ' + primero[personal.apellido1].trimmed() +
                           ' ' + primero[personal.apellido2].trimmed();
    EXPECT_EQ(preguntado.texto, "¿El mutualista " + nombre + ' ' + pregunta);
    EXPECT_EQ(preguntado.titulo, "Control de calidad");
    EXPECT_EQ(preguntado.icono, Icono::Aviso);
    EXPECT_EQ(preguntado.botones, Botones::SiNo);
    EXPECT_EQ(preguntado.porDefecto, Respuesta::No);
}

// With a commission, accepting a premium or a quota that has not been worked out asks first, in either mode in
// the same words, under the window's caption: No keeps the calculator open, Yes hands back nothing owed.
TEST_F(Prima, AcceptingWithACommissionBeforeAnyResultAsksFirst)
{
    for (const auto& [cuota, titulo] : {std::pair{false, "Cálculo de la Prima complementaria (MUSAAT)"},
                                        std::pair{true, "Cálculo de la Cuota I.P."}}) {
        SCOPED_TRACE(titulo);
        // Intervention 14 on works of type 11: no coefficient row names a tariff, so none is chosen and
        // nothing is worked out on opening.
        std::unique_ptr<Formulario> ventana =
            abrir(pantallas::calSrc, {.encargo = "00001",
                                      .moneda = "Euro",
                                      .cuota = cuota,
                                      .tipoIntervencion = "14",
                                      .tipoObra = "11",
                                      .miembros = {{primero[personal.codigo], 100}}});
        const QString pregunta = "La prima complementaria no ha sido calculada.\n¿Desea abandonar el cálculo?";
        guion.espera(pregunta, Respuesta::No);
        clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_TRUE(ventana->isVisible());
        const Mensaje& preguntado = guion.mensajes.back();
        EXPECT_EQ(preguntado.texto, pregunta);
        EXPECT_EQ(preguntado.titulo, titulo);
        EXPECT_EQ(preguntado.icono, Icono::Pregunta);
        EXPECT_EQ(preguntado.botones, Botones::SiNo);
        EXPECT_EQ(preguntado.porDefecto, Respuesta::No);

        guion.espera(pregunta, Respuesta::Si);
        clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(ventana->isVisible());
        const auto dada = std::any_cast<std::optional<honorarios::ResultadoCalculadora>>(ventana->resultado());
        ASSERT_TRUE(dada);
        EXPECT_EQ(dada->importe, 0);
    }
}

// The description button of the premium calculator shows, read only, the description of the current tariff
// among those of the premium family, which have neither version nor college.
TEST_F(Prima, TheDescriptionOfAPremiumTariffFromTheMenusCalculator)
{
    const auto describir = [&](const QString& tipo, const QString& version, const QString& notas) {
        app.db.execute("INSERT INTO help_tar (tipo, version, colegio, tarifa, descripc, notas) "
                       "VALUES (?, ?, 0, 'A', 'Prima de muestra', ?)",
                       {tipo, version, notas});
    };
    describir("1", "A", "{\\rtf1\\ansi Honorarios A\\par}");
    describir("4", "", "{\\rtf1\\ansi Prima por presupuesto\\par}");
    CalculadoraPrima* calculadora = desdeElMenu();
    ASSERT_TRUE(calculadora);
    clicEnTarifa(*calculadora, "A");

    bool vista = false;
    alAbrirse([&](QWidget& descripcion) {
        vista = true;
        EXPECT_EQ(descripcion.windowTitle(), "Descripción de la Tarifa: A [Prima de muestra]");
        auto* texto = descripcion.findChild<QTextEdit*>();
        ASSERT_TRUE(texto);
        EXPECT_EQ(texto->toPlainText().trimmed(), "Prima por presupuesto");
        EXPECT_TRUE(texto->isReadOnly());
        EXPECT_FALSE(descripcion.findChild<QPushButton*>("Cmdcancelar")->isVisible());
        clic(descripcion.findChild<QPushButton*>("Cmdaceptar"));
    });
    clic(calculadora->findChild<QPushButton*>("Cmdhelp1"));
    EXPECT_TRUE(vista);
    EXPECT_EQ(app.db.count(help_tar), 2) << "nothing stored";
}

// All the members of a commission at once: each pays by his share, his guarantee and his policy, and the
// boxes show the sums.
TEST_F(Prima, AllTheMembersOfACommissionAddUpTheirPremiums)
{
    app.reloj.stopAt(Date(2026, 3, 10)); // the calculator stands on 2014
    app.db.execute("DELETE FROM segurotg");
    for (const auto& [pesetas, euros, g] :
         {std::tuple{0, 0, 1.0_d}, {19'966'320, 120'000, 1.5_d}, {24'957'900, 150'000, 2.0_d}})
        app.db.execute("INSERT INTO segurotg (garantia, garan_euro, c_g, anualidad) VALUES (?, ?, ?, 2014)",
                       {pesetas, euros, g});
    const auto miembro = [&](const QString& codigo, int pesetas, bool plus) {
        app.db.execute(
            "INSERT INTO personal (codigo, nombre, apellido1, num_mut, garantia, coef_malus, garantia_a, "
            "polizaplus) VALUES (?, 'Socio', ?, 9, ?, 1, 2014, ?)",
            {codigo, codigo, pesetas, plus});
    };
    miembro("00201", 0, false);
    miembro("00202", 19'966'320, false);
    miembro("00203", 24'957'900, true);
    std::unique_ptr<Formulario> ventana =
        abrir(pantallas::calSrc, {.encargo = "00001",
                                  .moneda = "Euro",
                                  .presupuesto = 100'000,
                                  .tipoIntervencion = "14",
                                  .tipoObra = "11",
                                  .miembros = {{"00201", 20}, {"00202", 30}, {"00203", 50}}});
    auto& calculadora = dynamic_cast<CalculadoraPrima&>(*ventana);
    ASSERT_EQ(calculadora.miembros()->count(), 4);
    EXPECT_EQ(calculadora.miembros()->currentText(), "TODOS");
    clicEnTarifa(calculadora, "A");
    clic(calculadora.findChild<QPushButton*>("Calcular"));

    // Tariff A on 100,000 euros, 16,638,600 pesetas: premium 16,638.60 x G x share factor, minimum
    // 4,991.58 x G x share factor, then the zone deduction 0.85, and back to euros at 166.386.
    //   20 %, no guarantee, G 1, factor 0.40:  6,655.44 and 1,996.63 -> 5,657.12 and 1,697.14
    //                                           -> 34.00 and 10.20 euros
    //   30 %, 120,000 euros, G 1.5, factor 0.55: 13,726.845 and 4,118.05 -> 11,667.82 and 3,500.34
    //                                           -> 70.13 and 21.04 euros
    //   50 %, 150,000 euros, G 2 x 1.25 for his PLUS policy, factor 0.80: 33,277.20 and 9,983.16
    //                                           -> 28,285.62 and 8,485.69 -> 170.00 and 51.00 euros
    //   in all 34.00 + 70.13 + 170.00 = 274.13, and 10.20 + 21.04 + 51.00 = 82.24.
    EXPECT_EQ(calculadora.findChild<QLineEdit*>("Prima")->text(), "274,13");
    EXPECT_EQ(calculadora.findChild<QLineEdit*>("Minimo")->text(), "82,24");
    EXPECT_TRUE(guion.cumplido());
}

// Choosing a member loads his share, guarantee, personal coefficient and policy, and works the premium out at
// once, which without a tariff is refused. His coefficient above 1 cancels the zone deduction; a guarantee
// contracted in another year is pointed out and still counts.
TEST_F(Prima, ChoosingAMemberLoadsHisDataAndHisCoefficientCancelsTheZone)
{
    app.reloj.stopAt(Date(2026, 3, 10)); // the calculator stands on 2014
    app.db.execute("DELETE FROM segurotg");
    app.db.execute(
        "INSERT INTO segurotg (garantia, garan_euro, c_g, anualidad) VALUES (24957900, 150000, 2, 2014)");
    app.db.execute("INSERT INTO personal (codigo, nombre, apellido1, apellido2, num_mut, garantia, garantia_e, "
                   "coef_malus, garantia_a, polizaplus) "
                   "VALUES ('99999', 'Zoe', 'Zamora', 'Zarza', 9, 24957900, 150000, 1.2, 2013, 1)");
    CalculadoraPrima* calculadora = desdeElMenu();
    ASSERT_TRUE(calculadora);

    guion.espera("Se desconoce la TARIFA");
    calculadora->miembros()->setFocus();
    pulsar(Qt::Key_End);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(calculadora->miembros()->currentText(), "Zoe Zamora Zarza");
    EXPECT_EQ(guion.mensajes.back().titulo, "ERROR: Datos incompletos");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_EQ(enfocado(), calculadora->arbol()->objectName()) << "the focus goes to the tree";
    EXPECT_EQ(calculadora->findChild<QLineEdit*>("Participacion")->text(), "100,000");
    EXPECT_EQ(calculadora->findChild<QLineEdit*>("Garantia")->text(), "150.000,00")
        << "in euros, the setting's";
    EXPECT_EQ(calculadora->findChild<QLineEdit*>("CoefPersonal")->text(), "1,20");
    EXPECT_TRUE(calculadora->findChild<QCheckBox*>("PolizaPlus")->isChecked());

    clicEnTarifa(*calculadora, "A");
    auto* intervencion = calculadora->findChild<QComboBox*>("TipoIntervencion");
    intervencion->setFocus();
    teclear("35"); // reports and appraisals need no works type
    ASSERT_TRUE(intervencion->currentText().startsWith("35")) << intervencion->currentText().toStdString();
    auto* presupuesto = calculadora->findChild<QLineEdit*>("Presupuesto");
    QTest::mouseClick(presupuesto, Qt::LeftButton);
    presupuesto->selectAll();
    teclear("100000");
    pulsar(Qt::Key_Tab);
    guion.espera("La garantía contratada corresponde al ejercicio 2013");
    clic(calculadora->findChild<QPushButton*>("Calcular"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Coeficiente G [Garantias]");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);

    // Tariff A on 16,638,600 pesetas: G = 2 for his 150,000 euros, x 1.25 for the PLUS policy = 2.5;
    //   premium 16,638.60 x 2.5 = 41,596.50, minimum 4,991.58 x 2.5 = 12,478.95;
    //   his coefficient 1.2, and no zone deduction since it is above 1: 49,915.80 and 14,974.74 pesetas,
    //   49,915.80 / 166.386 = 300.00 and 14,974.74 / 166.386 = 90.00 euros.
    EXPECT_EQ(calculadora->findChild<QLineEdit*>("Prima")->text(), "300,00");
    EXPECT_EQ(calculadora->findChild<QLineEdit*>("Minimo")->text(), "90,00");
}

// Once a node of the tree has been clicked the calculate button stays, and the boxes that work the premium out
// when they change do so, also after a click on the root, which leaves no tariff: the refusal says so.
TEST_F(Prima, AfterAClickOnTheRootTheBoxesStillWorkThePremiumOut)
{
    CalculadoraPrima* calculadora = desdeElMenu();
    ASSERT_TRUE(calculadora);
    QTreeWidget& arbol = *calculadora->arbol();
    clicEnTarifa(*calculadora, "A");
    clicEnTarifa(*calculadora, {});
    ASSERT_EQ(arbol.currentItem()->text(0), "Archivo de Tarifas");
    EXPECT_TRUE(calculadora->findChild<QPushButton*>("Calcular")->isVisible());

    for (const char* casilla : {"PolizaPlus", "Colindante"}) {
        SCOPED_TRACE(casilla);
        guion.espera("Se desconoce la TARIFA");
        clic(calculadora->findChild<QCheckBox*>(casilla));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(enfocado(), arbol.objectName());
    }
    guion.espera("Se desconoce la TARIFA");
    auto* participacion = calculadora->findChild<QLineEdit*>("Participacion");
    QTest::mouseClick(participacion, Qt::LeftButton);
    participacion->selectAll();
    teclear("50");
    pulsar(Qt::Key_Tab);
    EXPECT_TRUE(guion.cumplido());
}

// Without a works type the premium of a project or a site direction is refused, while a safety study, which
// has none, is worked out.
TEST_F(Prima, WithoutAWorksTypeOnlyTheStudiesAreWorkedOut)
{
    app.db.execute("UPDATE personal SET garantia = 0, garantia_e = 0, coef_malus = 1, num_mut = 7, "
                   "polizaplus = 0 WHERE codigo = ?",
                   {primero[personal.codigo]});
    CalculadoraPrima* calculadora = desdeElMenu();
    ASSERT_TRUE(calculadora);
    clicEnTarifa(*calculadora, "A");
    auto* presupuesto = calculadora->findChild<QLineEdit*>("Presupuesto");
    QTest::mouseClick(presupuesto, Qt::LeftButton);
    presupuesto->selectAll();
    teclear("100000");
    pulsar(Qt::Key_Tab);
    auto* intervencion = calculadora->findChild<QComboBox*>("TipoIntervencion");
    ASSERT_EQ(calculadora->findChild<QComboBox*>("TipoObra")->currentIndex(), -1);

    intervencion->setFocus();
    teclear("14"); // the site direction
    ASSERT_TRUE(intervencion->currentText().startsWith("14"));
    guion.espera("Se desconoce Tipo de Obra");
    clic(calculadora->findChild<QPushButton*>("Calcular"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "ERROR: Datos incompletos");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(calculadora->findChild<QLineEdit*>("Prima")->text(), "0,00") << "left as it was";

    intervencion->setFocus();
    pulsar(Qt::Key_Home); // the first of them, a safety study
    ASSERT_TRUE(intervencion->currentText().startsWith("01"));
    clic(calculadora->findChild<QPushButton*>("Calcular"));
    // As for any intervention of tariff A with C = 1 on 100,000 euros, whole share and zone 0.85: 85.00 euros.
    EXPECT_EQ(calculadora->findChild<QLineEdit*>("Prima")->text(), "85,00");
    EXPECT_EQ(calculadora->findChild<QLineEdit*>("Minimo")->text(), "25,50");
}

// A premium formula that gives no number is reported at each calculation, from the button as from the share
// box; the user is sent back to the tree each time and no premium is shown.
TEST_F(Prima, APremiumFormulaThatGivesNoNumberSendsTheUserBackToTheTree)
{
    app.db.execute("UPDATE seguro_t SET formula1 = 'm._A*('");
    CalculadoraPrima& calculadora = abrirPrima("Euro", 100'000);
    mostrarActiva(calculadora);
    clicEnTarifa(calculadora, "A");
    for (const bool boton : {true, false}) {
        SCOPED_TRACE(boton ? "the button" : "the share box");
        // The button is pressed from the guarantee, the share is typed into: leaving the share works it out.
        QTest::mouseClick(calculadora.findChild<QLineEdit*>(boton ? "Garantia" : "Participacion"),
                          Qt::LeftButton);
        if (!primero[personal.num_mut])
            guion.espera("no es mutualista de MUSAAT");
        guion.espera("La fórmula de la Prima no es correcta");
        if (boton)
            clic(calculadora.findChild<QPushButton*>("Calcular"));
        else {
            teclear("50");
            pulsar(Qt::Key_Tab);
        }
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Error en Macro de fórmula");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
        EXPECT_EQ(enfocado(), calculadora.arbol()->objectName());
        EXPECT_EQ(calculadora.importes().prima, 0);
    }
}

// Up to 2014 the year offered is this year, within the years the spinner holds. Before a tariff node has been
// clicked the boxes that work the premium out do nothing, and a change of intervention type never computes.
TEST_F(Prima, TheYearOfferedAndTheBoxesThatComputeNothing)
{
    app.reloj.stopAt(Date(2012, 5, 2));
    CalculadoraPrima* calculadora = desdeElMenu();
    ASSERT_TRUE(calculadora);
    auto* ejercicio = calculadora->findChild<QSpinBox*>("Ejercicio");
    ASSERT_TRUE(ejercicio);
    EXPECT_EQ(ejercicio->value(), 2012);
    EXPECT_EQ(ejercicio->minimum(), 2000);
    EXPECT_EQ(ejercicio->maximum(), 2050);

    EXPECT_FALSE(calculadora->findChild<QPushButton*>("Calcular")->isVisible());
    for (const char* casilla : {"PolizaPlus", "Colindante"})
        clic(calculadora->findChild<QCheckBox*>(casilla));
    EXPECT_TRUE(guion.mensajes.empty()) << "nothing is worked out before a tariff is chosen";

    clicEnTarifa(*calculadora, "A");
    ASSERT_TRUE(calculadora->findChild<QPushButton*>("Calcular")->isVisible());
    auto* tipo = calculadora->findChild<QComboBox*>("TipoIntervencion");
    ASSERT_TRUE(tipo);
    const QString antes = calculadora->findChild<QLineEdit*>("Prima")->text();
    tipo->setFocus();
    pulsar(Qt::Key_Down);
    pulsar(Qt::Key_Down);
    EXPECT_TRUE(guion.mensajes.empty()) << "a change of intervention type computes nothing";
    EXPECT_EQ(calculadora->findChild<QLineEdit*>("Prima")->text(), antes);
}

// Opened for several members the calculator stands on all of them, and shows beside it the guarantee, the
// personal coefficient and the policy of the first member of the list.
TEST_F(Prima, AllTheMembersShowTheFirstMembersData)
{
    const auto miembro = [&](const QString& codigo, int pesetas, int euros, Decimal coeficiente, bool plus) {
        app.db.execute(
            "INSERT INTO personal (codigo, nombre, apellido1, num_mut, garantia, garantia_e, coef_malus, "
            "garantia_a, polizaplus) VALUES (?, 'Socio', ?, 9, ?, ?, ?, 2014, ?)",
            {codigo, codigo, pesetas, euros, coeficiente, plus});
    };
    miembro("00301", 19'966'320, 120'000, 1.1_d, true);
    miembro("00302", 24'957'900, 150'000, 1.3_d, false);
    std::unique_ptr<Formulario> ventana =
        abrir(pantallas::calSrc, {.encargo = "00001",
                                  .moneda = "Euro",
                                  .presupuesto = 100'000,
                                  .miembros = {{"00302", 40}, {"00301", 60}}});
    auto& calculadora = dynamic_cast<CalculadoraPrima&>(*ventana);
    ASSERT_EQ(calculadora.miembros()->count(), 3);
    EXPECT_EQ(calculadora.miembros()->currentText(), "TODOS");
    EXPECT_EQ(calculadora.findChild<QLineEdit*>("Garantia")->text(), "150.000,00");
    EXPECT_EQ(calculadora.findChild<QLineEdit*>("CoefPersonal")->text(), "1,30");
    EXPECT_FALSE(calculadora.findChild<QCheckBox*>("PolizaPlus")->isChecked());
}

// In quota mode the calculator works for the practice's own member: his personal coefficient and the zone are
// put aside (the zone at 1), the policy is unticked, and his guarantee is shown only when the caller asks.
TEST_F(Prima, TheQuotaModeShowsTheGuaranteeOnlyWhenAsked)
{
    app.db.execute("UPDATE personal SET principal = 0");
    app.db.execute(
        "INSERT INTO personal (codigo, nombre, apellido1, num_mut, garantia, garantia_e, coef_malus, "
        "garantia_a, polizaplus, principal) VALUES ('00401', 'Pia', 'Paz', 9, 24957900, 150000, 1.3, "
        "2014, 1, 1)");
    for (const bool garantia : {false, true}) {
        SCOPED_TRACE(garantia);
        std::unique_ptr<Formulario> ventana = abrir(
            pantallas::calSrc, {.encargo = "00001", .moneda = "Euro", .cuota = true, .garantia = garantia});
        auto& calculadora = dynamic_cast<CalculadoraPrima&>(*ventana);
        QApplication::setActiveWindow(&calculadora);
        QApplication::processEvents();
        EXPECT_EQ(calculadora.windowTitle(), "Cálculo de la Cuota I.P.");
        ASSERT_EQ(calculadora.miembros()->count(), 1);
        EXPECT_FALSE(calculadora.miembros()->isVisible());
        auto* caja = calculadora.findChild<QLineEdit*>("Garantia");
        EXPECT_EQ(caja->isVisible(), garantia);
        EXPECT_EQ(caja->text(), garantia ? "150.000,00" : "0,00");
        EXPECT_FALSE(calculadora.findChild<QLineEdit*>("CoefPersonal")->isVisible());
        auto* zona = calculadora.findChild<QLineEdit*>("Zona");
        EXPECT_FALSE(zona->isVisible());
        EXPECT_EQ(zona->text(), "1,00");
        EXPECT_FALSE(calculadora.findChild<QCheckBox*>("PolizaPlus")->isChecked());
    }
}

// The caller's adjacent building and official-work entry are what the calculator opens with.
TEST_F(Prima, TheCallersAdjacentBuildingAndOfficialWorkAtOpening)
{
    for (const auto& [colindante, caso, entrada] : {std::tuple{true, 2, "Pago 100 %"},
                                                    {false, 0, "No es obra oficial"},
                                                    {false, 4, "Funcionario. Prima Cero"}}) {
        SCOPED_TRACE(entrada);
        std::unique_ptr<Formulario> ventana =
            abrir(pantallas::calSrc, {.encargo = "00001",
                                      .moneda = "Euro",
                                      .caso = caso,
                                      .miembros = {{primero[personal.codigo], 100}},
                                      .colindante = colindante});
        EXPECT_EQ(ventana->findChild<QCheckBox*>("Colindante")->isChecked(), colindante);
        EXPECT_EQ(ventana->findChild<QComboBox*>("ObraOficial")->currentText(), entrada);
    }
}

// A quality-control commission of two members, worked out at opening for all of them: each is asked about the
// site direction by his own name, in the list's order, and only the one who also directs it owes no premium.
// Tariff A on 10,000 euros (1,663,860 pesetas), coefficients 1, G 1 and zone 0.85; in pesetas:
//   60 %, factor 0.85: minimum 4,991.58 x 0.85 = 4,242.84, premium the greater x 0.85 = 3,606.41, minimum
//                     3,606.41; he directs the works: premium 0, minimum 21.67 euros;
//   40 %, factor 0.80: minimum 3,993.26, premium and minimum 3,394.27, 20.40 euros each;
//   in all a premium of 20.40 and a minimum of 42.07.
TEST_F(Prima, EachMemberOfAQualityControlIsAskedByName)
{
    app.reloj.stopAt(Date(2026, 3, 10)); // the calculator stands on 2014
    app.ajustes._cz = 0.85_d;
    app.db.execute("DELETE FROM segurotg");
    app.db.execute("INSERT INTO segurotg (garantia, garan_euro, c_g, anualidad) VALUES (0, 0, 1, 2014)");
    for (const auto& [codigo, nombre, apellido] :
         {std::tuple{"00501", "Ana", "Abad"}, {"00502", "Blas", "Bueno"}})
        app.db.execute(
            "INSERT INTO personal (codigo, nombre, apellido1, num_mut, garantia, coef_malus, garantia_a) "
            "VALUES (?, ?, ?, 9, 0, 1, 2014)",
            {codigo, nombre, apellido});
    guion.espera("¿El mutualista Ana Abad tiene tambien el encargo de la dirección facultativa?", Respuesta::Si)
        .espera("¿El mutualista Blas Bueno tiene tambien el encargo de la dirección facultativa?",
                Respuesta::No);
    std::unique_ptr<Formulario> ventana =
        abrir(pantallas::calSrc, {.encargo = "00001",
                                  .moneda = "Euro",
                                  .presupuesto = 10'000,
                                  .tipoIntervencion = "32",
                                  .miembros = {{"00501", 60}, {"00502", 40}}});
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.at(0).titulo, "Control de calidad");
    EXPECT_EQ(guion.mensajes.at(0).porDefecto, Respuesta::No);
    auto& calculadora = dynamic_cast<CalculadoraPrima&>(*ventana);
    EXPECT_EQ(calculadora.miembros()->currentText(), "TODOS");
    EXPECT_EQ(calculadora.findChild<QLineEdit*>("Prima")->text(), "20,40");
    EXPECT_EQ(calculadora.findChild<QLineEdit*>("Minimo")->text(), "42,07");
}

// The guarantee beside a member is shown in pesetas when the working currency of the settings is the peseta.
TEST_F(Prima, TheGuaranteeInTheSettingsCurrency)
{
    app.db.execute(
        "INSERT INTO personal (codigo, nombre, apellido1, num_mut, garantia, garantia_e, coef_malus, "
        "garantia_a) VALUES ('00601', 'Eva', 'Ruiz', 9, 24957900, 150000, 1, 2014)");
    for (const auto& [monedatxt, mostrada] : {std::pair{"PTA", "24.957.900,00"}, {"Euro ", "150.000,00"}}) {
        SCOPED_TRACE(monedatxt);
        app.ajustes._monedatxt = monedatxt;
        std::unique_ptr<Formulario> ventana =
            abrir(pantallas::calSrc, {.encargo = "00001", .moneda = "Euro", .miembros = {{"00601", 100}}});
        EXPECT_EQ(ventana->findChild<QLineEdit*>("Garantia")->text(), mostrada);
    }
}

// A year spun to works nothing out by itself; the next calculation takes that year's tiers, and says so when
// the year has none.
TEST_F(Prima, TheYearSpunToCountsAtTheNextCalculation)
{
    app.reloj.stopAt(Date(2026, 3, 10)); // the calculator stands on 2014
    app.db.execute("DELETE FROM segurotg");
    app.db.execute("INSERT INTO segurotg (garantia, garan_euro, c_g, anualidad) VALUES (0, 0, 1, 2014)");
    app.db.execute(
        "INSERT INTO personal (codigo, nombre, apellido1, num_mut, garantia, coef_malus, garantia_a) "
        "VALUES ('00701', 'Luz', 'Mar', 9, 0, 1, 2014), ('00702', 'Sol', 'Rio', 9, 0, 1, 2014)");
    std::unique_ptr<Formulario> ventana =
        abrir(pantallas::calSrc, {.encargo = "00001",
                                  .moneda = "Euro",
                                  .presupuesto = 10'000,
                                  .tipoIntervencion = "14",
                                  .tipoObra = "11",
                                  .miembros = {{"00701", 50}, {"00702", 50}}});
    auto& calculadora = dynamic_cast<CalculadoraPrima&>(*ventana);
    clicEnTarifa(calculadora, "A");
    clic(calculadora.findChild<QPushButton*>("Calcular"));
    const QString antes = calculadora.findChild<QLineEdit*>("Prima")->text();
    ASSERT_NE(antes, "0,00");

    auto* ejercicio = calculadora.findChild<QSpinBox*>("Ejercicio");
    ejercicio->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(ejercicio->value(), 2013);
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_EQ(calculadora.findChild<QLineEdit*>("Prima")->text(), antes);

    guion.espera("Se desconocen la garantías establecidas para el ejercicio 2013");
    clic(calculadora.findChild<QPushButton*>("Calcular"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Coeficiente G [Garantias]");
    EXPECT_EQ(calculadora.findChild<QLineEdit*>("Prima")->text(), antes) << "the boxes stay as they were";
}

// Nobody to work for: the calculator says so in its mode's words and does not open, and the caller gets
// nothing.
TEST_F(Prima, WithoutMembersTheCalculatorDoesNotOpen)
{
    const struct {
        bool cuota;
        QString mensaje;
        QString titulo;
    } casos[] = {
        {false, "No hay Arquitectos Técnicos para calcular primas complementarias de MUSAAT",
         "Cálculo Prima Complementaria"},
        {true, "No hay Arquitectos Técnicos para calcular la Cuota de Intervención Profesional",
         "Cálculo C.I.P."},
    };
    app.db.execute("DELETE FROM personal");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cuota);
        guion.espera(caso.mensaje);
        auto ventana = registro.crear(app, pantallas::calSrc, {.encargo = "00001", .cuota = caso.cuota});
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, caso.titulo);
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
        EXPECT_TRUE(ventana->cerradoAlAbrir());
        const auto* dada =
            std::any_cast<std::optional<honorarios::ResultadoCalculadora>>(&ventana->resultado());
        EXPECT_TRUE(!dada || !*dada);
    }
}

// With a commission the PLUS policy is the member's own: ticking the box works the premium out again, and the
// same, for a member without the policy.
TEST_F(Prima, WithACommissionThePlusPolicyIsTheMembersOwn)
{
    app.db.execute(
        "UPDATE personal SET polizaplus = 0, garantia = 0, garantia_e = 0, num_mut = 7 WHERE codigo = ?",
        {primero[personal.codigo]});
    CalculadoraPrima& calculadora = abrirPrima("Euro", 100'000);
    guion.mensajes.clear();
    clicEnTarifa(calculadora, "A");
    clic(calculadora.findChild<QPushButton*>("Calcular"));
    const Decimal sinPoliza = calculadora.importes().prima;
    ASSERT_GT(sinPoliza, 0);
    auto* plus = calculadora.findChild<QCheckBox*>("PolizaPlus");
    ASSERT_TRUE(plus && !plus->isChecked());
    clic(plus);
    ASSERT_TRUE(plus->isChecked());
    EXPECT_EQ(calculadora.importes().prima, sinPoliza);

    // A member who holds it pays the policy's quarter more, as his box shows.
    app.db.execute("UPDATE personal SET polizaplus = 1 WHERE codigo = ?", {primero[personal.codigo]});
    CalculadoraPrima& conPoliza = abrirPrima("Euro", 100'000);
    clicEnTarifa(conPoliza, "A");
    clic(conPoliza.findChild<QPushButton*>("Calcular"));
    EXPECT_TRUE(conPoliza.findChild<QCheckBox*>("PolizaPlus")->isChecked());
    EXPECT_EQ(conPoliza.importes().prima, (sinPoliza * 1.25_d).rounded(2));
}

// Without a commission the box says whether the member holds the policy: ticked, the premium of the sample
// tariff A on 100,000 euros, 85.00, becomes 16,638.60 x 1.25 x 0.85 pesetas, 106.25 euros.
TEST_F(Prima, WithoutACommissionThePlusPolicyIsTheBoxTicked)
{
    app.reloj.stopAt(Date(2026, 3, 10));
    app.db.execute("UPDATE personal SET garantia = 0, garantia_e = 0, coef_malus = 1, num_mut = 7, "
                   "polizaplus = 0 WHERE codigo = ?",
                   {primero[personal.codigo]});
    CalculadoraPrima* calculadora = desdeElMenu();
    ASSERT_TRUE(calculadora);
    clicEnTarifa(*calculadora, "A");
    auto* intervencion = calculadora->findChild<QComboBox*>("TipoIntervencion");
    intervencion->setFocus();
    teclear("32");
    auto* presupuesto = calculadora->findChild<QLineEdit*>("Presupuesto");
    QTest::mouseClick(presupuesto, Qt::LeftButton);
    presupuesto->selectAll();
    teclear("100000");
    pulsar(Qt::Key_Tab);
    const QString pregunta = "tiene tambien el encargo de la dirección facultativa?";
    guion.espera(pregunta, Respuesta::No);
    clic(calculadora->findChild<QPushButton*>("Calcular"));
    ASSERT_EQ(calculadora->findChild<QLineEdit*>("Prima")->text(), "85,00");
    guion.espera(pregunta, Respuesta::No);
    clic(calculadora->findChild<QCheckBox*>("PolizaPlus"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(calculadora->findChild<QLineEdit*>("Prima")->text(), "106,25");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Back on all the members, the boxes stand for no one in particular: share 100, no guarantee, coefficient 1 and
// no PLUS policy; a member chosen shows his own. Each choice works the premium out, here refused for want of a
// tariff.
TEST_F(Prima, BackOnAllTheMembersTheBoxesStandForNoOne)
{
    app.db.execute(
        "INSERT INTO personal (codigo, nombre, apellido1, num_mut, garantia, garantia_e, coef_malus, "
        "garantia_a, polizaplus) VALUES ('00301', 'Socio', 'Uno', 9, 19966320, 120000, 1.1, 2014, 1), "
        "('00302', 'Socio', 'Dos', 9, 24957900, 150000, 1.3, 2014, 0)");
    std::unique_ptr<Formulario> ventana = abrir(
        pantallas::calSrc, {.encargo = "00001", .moneda = "Euro", .miembros = {{"00302", 40}, {"00301", 60}}});
    auto& calculadora = dynamic_cast<CalculadoraPrima&>(*ventana);
    mostrarActiva(calculadora);
    QComboBox* miembros = calculadora.miembros();
    ASSERT_EQ(miembros->count(), 3);
    const auto caja = [&](const char* nombre) { return calculadora.findChild<QLineEdit*>(nombre)->text(); };
    const struct {
        Qt::Key tecla;
        const char* nombre;
        const char* participacion;
        const char* garantia;
        const char* coeficiente;
        bool plus;
    } casos[] = {{Qt::Key_End, "Socio Uno", "60,000", "120.000,00", "1,10", true},
                 {Qt::Key_Home, "TODOS", "100,000", "0,00", "1,00", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        guion.espera("Se desconoce la TARIFA");
        miembros->setFocus();
        pulsar(caso.tecla);
        EXPECT_TRUE(guion.cumplido());
        ASSERT_EQ(miembros->currentText().trimmed(), caso.nombre);
        EXPECT_EQ(caja("Participacion"), caso.participacion);
        EXPECT_EQ(caja("Garantia"), caso.garantia);
        EXPECT_EQ(caja("CoefPersonal"), caso.coeficiente);
        EXPECT_EQ(calculadora.findChild<QCheckBox*>("PolizaPlus")->isChecked(), caso.plus);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Each official-work entry's factor on a premium of the fixed amount 16,638.60 pesetas, 100.00 euros, with no
// minimum, zone 1 and the member's whole share: "Pago 10 %" a tenth of the official factor 0.8, 8.00;
// "Pago 100 %" the factor, 80.00; "Funcionario. Prima Cero" nothing; the other entries leave it whole.
TEST_F(Prima, EachOfficialWorkEntryTakesItsFactor)
{
    app.reloj.stopAt(Date(2026, 3, 10));
    app.ajustes._fijo = 16'638.6_d;
    app.ajustes._s_obra_of = 0.8_d;
    app.ajustes._cz = 1;
    app.db.execute("INSERT INTO seguro_t (tarifa, denominacion, formula1, moneda) "
                   "VALUES ('ZF', 'EJEMPLO Prima fija', 'm._fijo', 'PTA')");
    app.db.execute(
        "INSERT INTO personal (codigo, nombre, apellido1, num_mut, garantia, garantia_e, coef_malus, "
        "garantia_a, polizaplus) VALUES ('00401', 'Socio', 'Oficial', 9, 0, 0, 1, 2014, 0)");
    std::unique_ptr<Formulario> ventana = abrir(pantallas::calSrc, {.encargo = "00001",
                                                                    .moneda = "Euro",
                                                                    .tipoIntervencion = "35",
                                                                    .tipoObra = "11",
                                                                    .miembros = {{"00401", 100}}});
    auto& calculadora = dynamic_cast<CalculadoraPrima&>(*ventana);
    mostrarActiva(calculadora);
    clicEnTarifa(calculadora, "ZF");
    auto* oficial = calculadora.findChild<QComboBox*>("ObraOficial");
    ASSERT_TRUE(oficial);
    const char* primas[] = {"100,00", "8,00", "80,00", "100,00", "0,00", "100,00"};
    for (int entrada = 0; entrada < 6; ++entrada) {
        SCOPED_TRACE(entrada);
        oficial->setFocus();
        pulsar(Qt::Key_Home);
        for (int i = 0; i < entrada; ++i)
            pulsar(Qt::Key_Down);
        ASSERT_EQ(oficial->currentIndex(), entrada);
        clic(calculadora.findChild<QPushButton*>("Calcular"));
        EXPECT_EQ(calculadora.findChild<QLineEdit*>("Prima")->text(), primas[entrada]);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A member of the commission's list that the members' table no longer holds is named and left out; the row
// for all of them stands first only while more than one member remains, and with none left the calculator
// does not open.
TEST_F(Prima, AMemberNoLongerHeldIsNamedAndLeftOut)
{
    for (const char* codigo : {"00401", "00402"})
        app.db.execute("INSERT INTO personal (codigo, nombre, apellido1, num_mut, coef_malus, garantia_a) "
                       "VALUES (?, 'Socio', ?, 9, 1, 2014)",
                       {QString(codigo), QString(codigo)});
    const QString aviso =
        "Código de Arquitecto Técnico 00999 no encontrado.\nVerifique si dícho código ha sido "
        "dado de baja en la tabla de Arquitectos Técnicos";
    const struct {
        std::vector<std::pair<QString, Decimal>> miembros;
        QStringList lista; ///< the names offered, empty when the calculator does not open
    } casos[] = {
        {{{"00401", 50}, {"00999", 20}, {"00402", 30}}, {"TODOS", "Socio 00401", "Socio 00402"}},
        {{{"00999", 50}, {"00402", 50}}, {"Socio 00402"}},
        {{{"00999", 100}}, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.lista.join('|').toStdString());
        guion.mensajes.clear();
        guion.espera(aviso);
        if (caso.lista.isEmpty())
            guion.espera("No hay Arquitectos Técnicos para calcular primas complementarias de MUSAAT");
        auto ventana = registro.crear(app, pantallas::calSrc,
                                      {.encargo = "00001", .moneda = "Euro", .miembros = caso.miembros});
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.front().titulo, "Error: Fallo de búsqueda en tabla");
        EXPECT_EQ(guion.mensajes.front().icono, Icono::Pregunta);
        if (caso.lista.isEmpty()) {
            EXPECT_TRUE(ventana->cerradoAlAbrir());
            continue;
        }
        auto& calculadora = dynamic_cast<CalculadoraPrima&>(*ventana);
        QStringList nombres;
        for (int i = 0; i < calculadora.miembros()->count(); ++i)
            nombres << calculadora.miembros()->itemText(i).trimmed();
        EXPECT_EQ(nombres, caso.lista);
        EXPECT_EQ(calculadora.miembros()->currentIndex(), 0);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A tariff that tells works types apart and has no coefficient for the works type chosen says so and shows
// nothing owed, where the premium worked out before stood.
TEST_F(Prima, ATariffWithoutTheWorksTypesCoefficientShowsNothingOwed)
{
    app.ajustes._fijo = 16'638.6_d; // 100 euros
    app.db.execute("INSERT INTO seguro_t (tarifa, denominacion, tabla_cc, formula1, moneda) "
                   "VALUES ('AC', 'EJEMPLO Por tipo de obra', 1, 'm._fijo', 'Euro')");
    app.db.execute("INSERT INTO segurot1 (tabla, tipo_i, tipo_o, coef_c, minimo) VALUES ('AC', 14, 11, 1, 0)");
    app.db.execute("INSERT INTO personal (codigo, nombre, apellido1, num_mut, coef_malus, garantia_a) "
                   "VALUES ('00501', 'Socio', 'Uno', 9, 1, 2014)");
    app.ajustes._cz = 1;
    auto ventana = abrir(pantallas::calSrc, {.encargo = "00001",
                                             .moneda = "Euro",
                                             .tipoIntervencion = "14",
                                             .tipoObra = "11",
                                             .miembros = {{"00501", 100}}});
    auto& calculadora = dynamic_cast<CalculadoraPrima&>(*ventana);
    QApplication::setActiveWindow(&calculadora);
    EXPECT_EQ(calculadora.findChild<QLabel*>("Tarifa")->text(), "EJEMPLO Por tipo de obra")
        << "the tariff of the codes";
    EXPECT_EQ(calculadora.findChild<QLineEdit*>("Prima")->text(), "100,00") << "worked out at opening";

    auto* obra = calculadora.findChild<QComboBox*>("TipoObra");
    const int otra = obra->findData("12");
    ASSERT_GE(otra, 0);
    obra->setFocus();
    while (obra->currentIndex() != otra)
        pulsar(obra->currentIndex() < otra ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(calculadora.findChild<QLineEdit*>("Prima")->text(), "100,00") << "a works type computes nothing";
    guion.espera("TARIFA incorrecta\nVerifique el Tipo de obra");
    clic(calculadora.findChild<QPushButton*>("Calcular"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Error de datos");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(calculadora.findChild<QLineEdit*>("Prima")->text(), "0,00");
    EXPECT_EQ(calculadora.findChild<QLineEdit*>("Minimo")->text(), "0,00");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Once the premium is shown, the budget, the datum, the works type, the use, the year and the official-work
// entry changed on the screen wait for the next calculation: the premium and its minimum stay as they were, and
// nothing is said, until the calculate button works them out with what was changed.
TEST_F(Prima, TheBoxesThatWaitForTheNextCalculation)
{
    app.reloj.stopAt(Date(2026, 3, 10)); // the calculator stands on 2014
    app.db.execute("DELETE FROM segurotg");
    app.db.execute(
        "INSERT INTO segurotg (garantia, garan_euro, c_g, anualidad) VALUES (24957900, 150000, 2, 2014)");
    app.db.execute("INSERT INTO personal (codigo, nombre, apellido1, apellido2, num_mut, garantia, garantia_e, "
                   "coef_malus, garantia_a, polizaplus) "
                   "VALUES ('99999', 'Zoe', 'Zamora', 'Zarza', 9, 24957900, 150000, 1.2, 2014, 1)");
    CalculadoraPrima* calculadora = desdeElMenu();
    ASSERT_TRUE(calculadora);
    guion.espera("Se desconoce la TARIFA");
    calculadora->miembros()->setFocus();
    pulsar(Qt::Key_End);
    ASSERT_TRUE(guion.cumplido());

    clicEnTarifa(*calculadora, "A");
    auto* intervencion = calculadora->findChild<QComboBox*>("TipoIntervencion");
    intervencion->setFocus();
    teclear("35");
    // Each box is left backwards, so that the share box, which works the premium out when it is left, is
    // never reached on the way.
    const auto reescribirCaja = [&](const char* nombre, const QString& texto) {
        auto* caja = calculadora->findChild<QLineEdit*>(nombre);
        ASSERT_TRUE(caja) << nombre;
        QTest::mouseClick(caja, Qt::LeftButton);
        caja->selectAll();
        teclear(texto);
        pulsar(Qt::Key_Backtab, Qt::ShiftModifier);
    };
    reescribirCaja("Presupuesto", "100000");
    clic(calculadora->findChild<QPushButton*>("Calcular"));
    const QString prima = calculadora->findChild<QLineEdit*>("Prima")->text();
    const QString minimo = calculadora->findChild<QLineEdit*>("Minimo")->text();
    ASSERT_EQ(prima, "300,00");
    const std::size_t dichos = guion.mensajes.size();

    reescribirCaja("Presupuesto", "400000");
    reescribirCaja("Dato", "900");
    for (const char* lista : {"TipoObra", "Destino", "ObraOficial"}) {
        auto* combo = calculadora->findChild<QComboBox*>(lista);
        ASSERT_TRUE(combo) << lista;
        combo->setFocus();
        pulsar(Qt::Key_Down);
    }
    auto* ejercicio = calculadora->findChild<QSpinBox*>("Ejercicio");
    ejercicio->setFocus();
    pulsar(Qt::Key_Up);
    ASSERT_EQ(ejercicio->value(), 2015);
    pulsar(Qt::Key_Down);
    EXPECT_EQ(calculadora->findChild<QLineEdit*>("Prima")->text(), prima);
    EXPECT_EQ(calculadora->findChild<QLineEdit*>("Minimo")->text(), minimo);
    EXPECT_EQ(guion.mensajes.size(), dichos) << "nothing was worked out";

    // "Pago 10 %" and four times the budget: worked out only now.
    clic(calculadora->findChild<QPushButton*>("Calcular"));
    EXPECT_NE(calculadora->findChild<QLineEdit*>("Prima")->text(), prima);
}

} // namespace
} // namespace tavorix::test
