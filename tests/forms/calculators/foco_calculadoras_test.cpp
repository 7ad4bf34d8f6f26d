// Where the calculators leave the user: back in the tree of tariffs after each calculation and each change of
// currency, on the calculate button after a pick in one of the tariff's lists.
#include "clases/pantallas/calculadoras.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

using pantallas::PeticionCalculadora;

/// Over the sample tariffs an installation ships with.
class FocoDeCalculadoras : public ConPantallas {
protected:
    FocoDeCalculadoras() { cargarReferencia(app); }

    std::unique_ptr<Formulario> abrirCalculadora(pantallas::Calculadora cual,
                                                 const PeticionCalculadora& peticion)
    {
        std::unique_ptr<Formulario> ventana = abrir(cual, peticion);
        QApplication::setActiveWindow(ventana.get());
        QApplication::processEvents();
        return ventana;
    }
};

struct Caso {
    pantallas::Calculadora calculadora;
    PeticionCalculadora peticion;
};

const Caso casos[] = {
    {pantallas::calHono, {.encargo = "00001", .moneda = "Euro", .tarifa = "H1", .ambito = "A"}},
    {pantallas::calCip, {.encargo = "00001", .moneda = "Euro", .tarifa = "Q1", .ambito = "A"}},
    {pantallas::calCipt,
     {.encargo = "00001",
      .moneda = "Euro",
      .presupuesto = 100000,
      .superficie = 150,
      .cuota = true,
      .ambito = "C",
      .volumen = 150,
      .tipoIntervencion = "14"}},
};

TEST_F(FocoDeCalculadoras, EachCalculationAndEachCurrencyGoesBackToTheTree)
{
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.calculadora.nombre);
        auto ventana = abrirCalculadora(caso.calculadora, caso.peticion);
        ASSERT_EQ(enfocado(), "Arbol");

        ASSERT_NE(ventana->findChild<QLabel*>("Tarifa")->text(), "");
        clic(ventana->findChild<QPushButton*>("Calcular"));
        EXPECT_TRUE(guion.notas.isEmpty());
        EXPECT_EQ(enfocado(), "Arbol") << "after the calculate button";

        auto* participacion = ventana->findChild<QLineEdit*>("Participacion");
        QTest::mouseClick(participacion, Qt::LeftButton);
        ASSERT_EQ(enfocado(), "Participacion");
        teclear("50");
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(enfocado(), "Arbol") << "after leaving the share";

        auto* moneda = ventana->findChild<QComboBox*>("ComboMoneda");
        moneda->setFocus();
        pulsar(Qt::Key_Down);
        ASSERT_EQ(moneda->currentText(), "PTA");
        EXPECT_EQ(enfocado(), "Arbol") << "after a change of currency";
    }
}

// With no tariff chosen the calculate button only says so, and the user is back in the tree to choose one,
// whether the calculator opened on none or he went back to the tree's root after choosing one.
TEST_F(FocoDeCalculadoras, CalculatingWithoutATariffGoesBackToTheTree)
{
    const auto clicEnLaRaiz = [](QTreeWidget& arbol) {
        QTreeWidgetItem* raiz = arbol.topLevelItem(0);
        arbol.scrollToItem(raiz);
        QTest::mouseClick(arbol.viewport(), Qt::LeftButton, {}, arbol.visualItemRect(raiz).center());
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.calculadora.nombre);
        auto ventana = abrirCalculadora(caso.calculadora, caso.peticion);
        auto* arbol = ventana->findChild<QTreeWidget*>("Arbol");
        ASSERT_TRUE(arbol);
        clicEnLaRaiz(*arbol);
        auto* calcular = ventana->findChild<QPushButton*>("Calcular");
        ASSERT_TRUE(calcular->isVisible());
        guion.notas.clear();
        clic(calcular);
        EXPECT_EQ(guion.notas, QStringList{"TARIFA desconocida"});
        EXPECT_EQ(enfocado(), "Arbol");
    }
}

// A tariff is chosen from the keyboard alone: the arrows reach it in the tree and Enter takes it, as a click
// does, in each calculator opened on no tariff.
TEST_F(FocoDeCalculadoras, EnterOnATariffInTheTreeChoosesIt)
{
    const Caso calculadoras[] = {
        {pantallas::calHono, {.moneda = "Euro"}},
        {pantallas::calCip, {.moneda = "Euro"}},
        {pantallas::calCip, {.moneda = "Euro", .participacion = 100, .ambito = "T"}},
    };
    for (const Caso& caso : calculadoras) {
        SCOPED_TRACE(caso.calculadora.nombre);
        auto ventana = abrirCalculadora(caso.calculadora, caso.peticion);
        auto* arbol = ventana->findChild<QTreeWidget*>("Arbol");
        auto* tarifa = ventana->findChild<QLabel*>("Tarifa");
        ASSERT_TRUE(arbol && tarifa);
        ASSERT_EQ(enfocado(), "Arbol");
        ASSERT_EQ(tarifa->text(), "");
        // Right opens a group and then steps into it, down to the first tariff of the first group.
        const auto enUnaTarifa = [&] {
            const QTreeWidgetItem* nodo = arbol->currentItem();
            return nodo && nodo->childCount() == 0 && nodo->parent() && nodo->parent()->parent();
        };
        for (int paso = 0; paso < 4 && !enUnaTarifa(); ++paso)
            pulsar(Qt::Key_Right);
        ASSERT_TRUE(enUnaTarifa());
        EXPECT_EQ(tarifa->text(), "") << "the arrows alone choose nothing";
        pulsar(Qt::Key_Return);
        EXPECT_NE(tarifa->text(), "");
        EXPECT_TRUE(arbol->currentItem()->text(0).contains(tarifa->text().simplified()))
            << arbol->currentItem()->text(0).toStdString() << " / " << tarifa->text().toStdString();
    }
}

// A pick in the second list or the third table takes the user to the calculate button, which computes it.
TEST_F(FocoDeCalculadoras, APickInATariffsListGoesToTheCalculateButton)
{
    auto ventana = abrirCalculadora(pantallas::calHono,
                                    {.encargo = "00001", .superficie = 120, .tarifa = "H2", .ambito = "A"});
    for (const char* lista : {"Tabla2", "Tabla3"}) {
        SCOPED_TRACE(lista);
        auto* caja = ventana->findChild<QComboBox*>(lista);
        ASSERT_TRUE(caja);
        caja->setFocus();
        pulsar(Qt::Key_Down);
        EXPECT_NE(caja->currentText(), "");
        EXPECT_EQ(enfocado(), "Calcular");
    }
}

// Every calculator finds the caller's currency among the fixed ones whatever its case and blanks, and stays on
// the euro for a currency that is not offered.
TEST_F(FocoDeCalculadoras, TheCallersCurrencyIsFoundWhateverItsCaseAndBlanks)
{
    app.db.execute("INSERT INTO moneda (codigo, moneda, abreviado, cambio, decimal, plural, fijo) "
                   "VALUES (9, 'Dolar', 'USD', 0.9, 2, 'Dolares', 0)");
    const Caso calculadoras[] = {
        {pantallas::calCip, {.encargo = "00001", .tarifa = "Q1", .ambito = "A"}},
        {pantallas::calCipt, {.encargo = "00001", .cuota = true, .ambito = "C", .tipoIntervencion = "14"}},
        {pantallas::calSrc, {.encargo = "00001"}},
    };
    for (const Caso& caso : calculadoras) {
        for (const auto& [pedida, mostrada] : {std::pair{" pta ", "PTA"}, {"USD", "Euro"}}) {
            SCOPED_TRACE(std::string(caso.calculadora.nombre) + " " + pedida);
            PeticionCalculadora peticion = caso.peticion;
            peticion.moneda = pedida;
            auto ventana = abrirCalculadora(caso.calculadora, peticion);
            auto* moneda = ventana->findChild<QComboBox*>("ComboMoneda");
            ASSERT_TRUE(moneda);
            EXPECT_EQ(moneda->currentText().trimmed(), mostrada);
            EXPECT_EQ(moneda->findText("USD"), -1);
        }
    }
}

// Each calculator lists the fixed currencies in the order of their numbers, whatever their names: with the
// peseta numbered before the euro it comes first, and a currency that is not fixed is not offered.
TEST_F(FocoDeCalculadoras, TheCurrenciesAreListedByTheirNumbers)
{
    app.db.execute("UPDATE moneda SET codigo = 3 - codigo WHERE abreviado IN ('Euro', 'PTA')");
    app.db.execute("INSERT INTO moneda (codigo, moneda, abreviado, cambio, decimal, plural, fijo) "
                   "VALUES (0, 'Dolar', 'USD', 0.9, 2, 'Dolares', 0)");
    const Caso calculadoras[] = {
        casos[0],
        casos[1],
        casos[2],
        {pantallas::calSrc, {.encargo = "00001", .moneda = "Euro"}},
    };
    for (const Caso& caso : calculadoras) {
        SCOPED_TRACE(caso.calculadora.nombre);
        auto ventana = abrirCalculadora(caso.calculadora, caso.peticion);
        auto* moneda = ventana->findChild<QComboBox*>("ComboMoneda");
        ASSERT_TRUE(moneda);
        QStringList listadas;
        for (int i = 0; i < moneda->count(); ++i)
            listadas << moneda->itemText(i).trimmed();
        EXPECT_EQ(listadas, QStringList({"PTA", "Euro"}));
        EXPECT_EQ(moneda->currentText().trimmed(), "Euro");
    }
}

// Beside each calculator's currency stands that currency's picture, the one of the caller's currency at
// opening and the one of the currency chosen afterwards.
TEST_F(FocoDeCalculadoras, EachCalculatorShowsThePictureOfTheCurrencyShown)
{
    QDir(carpeta.path()).mkpath("BMPS");
    for (const auto& [nombre, color] : {std::pair{"rojo.png", Qt::red}, {"verde.png", Qt::green}}) {
        QImage imagen(16, 16, QImage::Format_RGB32);
        imagen.fill(color);
        ASSERT_TRUE(imagen.save(carpeta.filePath(QString("BMPS/") + nombre)));
    }
    app.db.execute("UPDATE moneda SET bmp = '', imagen = 'rojo.png' WHERE abreviado = 'Euro'");
    app.db.execute("UPDATE moneda SET bmp = '', imagen = 'verde.png' WHERE abreviado = 'PTA'");
    const Caso calculadoras[] = {
        casos[0],
        casos[1],
        casos[2],
        {pantallas::calSrc, {.encargo = "00001", .moneda = "PTA"}},
    };
    for (const Caso& caso : calculadoras) {
        SCOPED_TRACE(caso.calculadora.nombre);
        auto ventana = abrirCalculadora(caso.calculadora, caso.peticion);
        auto* moneda = ventana->findChild<QComboBox*>("ComboMoneda");
        auto* dibujo = ventana->findChild<QLabel*>("imagen_moneda");
        ASSERT_TRUE(moneda && dibujo);
        EXPECT_TRUE(dibujo->isVisible());
        const auto color = [&] {
            const QImage dibujado = dibujo->pixmap().toImage();
            return dibujado.isNull() ? QColor()
                                     : dibujado.pixelColor(dibujado.width() / 2, dibujado.height() / 2);
        };
        const bool enPesetas = moneda->currentText() == "PTA";
        EXPECT_EQ(color(), QColor(enPesetas ? Qt::green : Qt::red));
        moneda->setFocus();
        pulsar(enPesetas ? Qt::Key_Up : Qt::Key_Down);
        ASSERT_NE(moneda->currentText() == "PTA", enPesetas);
        EXPECT_EQ(color(), QColor(enPesetas ? Qt::red : Qt::green));
    }
}

} // namespace
} // namespace tavorix::test
