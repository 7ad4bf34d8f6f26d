// The fee calculator as the user works it: the tree of fee tariffs, the boxes a tariff asks for, the amount
// worked out from the tariff's formula, minimum and factors, and what goes back to the caller.
#include "clases/pantallas/calculadoras.h"
#include "forms/calculators/calculadora_tablas.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

using pantallas::PeticionCalculadora;

class CalculadoraDeHonorarios : public ConVentana {
protected:
    CalculadoraDeHonorarios()
    {
        app.db.execute("DELETE FROM hono_tab");
        app.db.execute("DELETE FROM hono_t1");
        app.db.execute("DELETE FROM hono_t2");
        app.db.execute("DELETE FROM hono_t3");
        const Status hecho = app.db.transaction([&] {
            if (app.db.count(moneda) == 0)
                referencia::cargarArchivo(app.db, moneda, sourcePath("datos/moneda.csv"));
            tarifa({{"tarifa", "HP"},
                    {"version", "A"},
                    {"denominacion", "EJEMPLO Pesetas fijas"},
                    {"formula", "150"},
                    {"moneda", "PTA"}});
            tarifa({{"tarifa", "HS"},
                    {"version", "A"},
                    {"denominacion", "EJEMPLO Con mínimo"},
                    {"formula", "300"},
                    {"minimo", 800},
                    {"minimo_reforma", 1000},
                    {"fa_ca", 4},
                    {"obra_reforma", true},
                    {"bonificacion", true},
                    {"c_bonificacion", 10}});
            tarifa({{"tarifa", "HQ"},
                    {"version", "A"},
                    {"denominacion", "EJEMPLO Suma"},
                    {"formula", "m._D*2/100+50"},
                    {"d_pem", true},
                    {"fa_ca", 4}});
            tarifa({{"tarifa", "HI"},
                    {"version", "A"},
                    {"denominacion", "EJEMPLO Mal escrita"},
                    {"formula", "m._D*(2"},
                    {"d_pem", true}});
            tarifa({{"tarifa", "HM"},
                    {"version", "A"},
                    {"denominacion", "EJEMPLO Mil"},
                    {"formula", "1000"},
                    {"e_tabla3", true},
                    {"label_tabla3", "Complejidad"}});
            for (const auto& [hasta, k] : {std::pair{"Baja", 1}, {"Alta", 2}})
                linea(hono_t3, {{"tarifa", "HM"}, {"version", "A"}, {"hasta", hasta}, {"k_tabla3", k}});
            tarifa({{"tarifa", "HL"},
                    {"version", "A"},
                    {"denominacion", "EJEMPLO Por clase"},
                    {"formula", "m._B*100"},
                    {"b_tabla2", true},
                    {"label_tabla2", "Clase"}});
            for (const auto& [tipo, k] : {std::pair{"Uno", 1}, {"Dos", 2}})
                linea(hono_t2, {{"tarifa", "HL"}, {"version", "A"}, {"tipo", tipo}, {"k_tabla2", k}});
            for (const auto& [codigo, valor] : {std::pair{"HD", 2}, {"HE", 1}})
                tarifa({{"tarifa", codigo},
                        {"version", "A"},
                        {"denominacion", QString("EJEMPLO Por dato ") + codigo},
                        {"formula", "m._C*2"},
                        {"c_dato", true},
                        {"label_dato_c", "Superficie"},
                        {"valor_euro", valor}});
            tarifa({{"tarifa", "HF"},
                    {"version", "A"},
                    {"denominacion", "EJEMPLO Dato en pesetas"},
                    {"formula", "m._C*m._A+100"},
                    {"a_tabla1", true},
                    {"tabla_euro", true},
                    {"c_dato", true},
                    {"tabla_fa", 4},
                    {"valor_euro", 2},
                    {"moneda", "PTA"}});
            for (const auto& [hasta, k] : {std::pair{100'000, 1}, {200'000, 2}})
                linea(hono_t1, {{"tarifa", "HF"}, {"version", "A"}, {"hasta", hasta}, {"k_tabla1", k}});
            tarifa({{"tarifa", "HO"},
                    {"version", "A"},
                    {"denominacion", "EJEMPLO Obra oficial"},
                    {"formula", "100"},
                    {"obra_oficial", true}});
            tarifa({{"tarifa", "HN"}, {"version", "N"}, {"denominacion", "EJEMPLO Nuevo"}, {"formula", "100"}});
            tarifa({{"tarifa", "HC"},
                    {"version", "C"},
                    {"colegio", app.ajustes._ncolegio},
                    {"denominacion", "EJEMPLO Del colegio"},
                    {"formula", "100"}});
            tarifa({{"tarifa", "HX"},
                    {"version", "C"},
                    {"colegio", 8},
                    {"denominacion", "EJEMPLO De otro colegio"},
                    {"formula", "100"}});
        });
        EXPECT_TRUE(succeeds(hecho));
    }

    void tarifa(const std::vector<std::pair<QString, Value>>& valores) { linea(hono_tab, valores); }

    void linea(const Table& tabla, const std::vector<std::pair<QString, Value>>& valores)
    {
        Record fila = app.db.newRecord(tabla);
        for (const auto& [campo, valor] : valores)
            fila.setValue(*tabla.field(campo), valor);
        app.db.insert(tabla, fila);
    }

    std::unique_ptr<Formulario> abrirCon(const PeticionCalculadora& peticion)
    {
        std::unique_ptr<Formulario> ventana = abrir(pantallas::calHono, peticion);
        QApplication::setActiveWindow(ventana.get());
        QApplication::processEvents();
        return ventana;
    }

    static PeticionCalculadora delEncargo(const QString& codigo)
    {
        return {.encargo = "00001", .moneda = "Euro", .tarifa = codigo, .ambito = "A"};
    }

    template <class T = QLineEdit>
    static T* hijo(QWidget& ventana, const char* nombre)
    {
        T* control = ventana.findChild<T*>(nombre);
        EXPECT_TRUE(control) << nombre;
        return control;
    }

    static QString texto(QWidget& ventana, const char* nombre)
    {
        if (auto* etiqueta = ventana.findChild<QLabel*>(nombre))
            return etiqueta->text().trimmed();
        auto* caja = hijo(ventana, nombre);
        return caja ? caja->text().trimmed() : QString("<%1?>").arg(nombre);
    }

    static std::optional<honorarios::ResultadoCalculadora> respuesta(const Formulario& ventana)
    {
        return std::any_cast<std::optional<honorarios::ResultadoCalculadora>>(ventana.resultado());
    }

    static QTreeWidgetItem* nodo(QTreeWidget& arbol, const QString& inicio)
    {
        for (QTreeWidgetItemIterator it(&arbol); *it; ++it)
            if ((*it)->text(0).startsWith(inicio))
                return *it;
        return nullptr;
    }

    static void clicEnNodo(QWidget& ventana, const QString& inicio)
    {
        auto* arbol = hijo<QTreeWidget>(ventana, "Arbol");
        QTreeWidgetItem* elegido = nodo(*arbol, inicio);
        ASSERT_TRUE(elegido) << inicio.toStdString();
        clicNodo(arbol, elegido);
    }

    static void escribirEn(QWidget& ventana, const char* nombre, const QString& valor)
    {
        auto* caja = hijo(ventana, nombre);
        QTest::mouseClick(caja, Qt::LeftButton);
        pulsar(Qt::Key_Delete);
        teclear(valor);
        pulsar(Qt::Key_Tab);
    }
};

// The main menu's entry opens the calculator on its own, with the tree of the fee tariffs: the groups in their
// order, the member college's own tariffs only, and no tariff chosen, so that computing asks for one.
TEST_F(CalculadoraDeHonorarios, FromTheMenuTheTreeOffersTheGroupsAndNoTariffIsChosen)
{
    elegirDelMenu("Gestión Ecónomica/Estimación de costes profesionales");
    QApplication::processEvents();
    auto* ventana = abierta<CalculadoraTablas>();
    ASSERT_TRUE(ventana);
    EXPECT_EQ(ventana->windowTitle(), "Estimación de costes profesionales");
    EXPECT_FALSE(ventana->isModal());
    {
        auto* encargo = ventana->findChild<QWidget*>("Encargo");
        EXPECT_FALSE(encargo && encargo->isVisible());
    }

    auto* arbol = hijo<QTreeWidget>(*ventana, "Arbol");
    ASSERT_EQ(arbol->topLevelItemCount(), 1);
    QTreeWidgetItem* raiz = arbol->topLevelItem(0);
    EXPECT_EQ(raiz->text(0), "Archivo de tablas");
    EXPECT_EQ(arbol->currentItem(), raiz);
    EXPECT_TRUE(raiz->isExpanded());
    QStringList grupos;
    for (int i = 0; i < raiz->childCount(); ++i)
        grupos << raiz->child(i)->text(0);
    EXPECT_EQ(grupos,
              (QStringList{"Tarifas R.D. 314/1979 - Baremos 1987", "Nuevos Baremos", "Del Colegio actual"}));
    ASSERT_EQ(raiz->childCount(), 3);
    QStringList delColegio;
    for (int i = 0; i < raiz->child(2)->childCount(); ++i)
        delColegio << raiz->child(2)->child(i)->text(0);
    EXPECT_EQ(delColegio, QStringList{"HC         EJEMPLO Del colegio"});
    EXPECT_EQ(raiz->child(1)->childCount(), 1);

    EXPECT_EQ(texto(*ventana, "Tarifa"), "");
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    EXPECT_EQ(guion.notas, QStringList{"TARIFA desconocida"});
    EXPECT_EQ(enfocado(), "Arbol");

    // While it is open the menu opens no second one, nor a quota calculator.
    for (const char* entrada : {"Gestión Ecónomica/Estimación de costes profesionales",
                                "Gestión Ecónomica/Cálculo de la Cuota de I.P.",
                                "Gestión Ecónomica/Cálculo de los costes de tramitación colegial"})
        EXPECT_FALSE(entradaDelMenu(entrada)->isEnabled()) << entrada;
    EXPECT_TRUE(entradaDelMenu("Gestión Ecónomica/Cálculo de la Prima Complementaria S.R.C.")->isEnabled());
    ventana->close();
    QApplication::processEvents();
    EXPECT_TRUE(entradaDelMenu("Gestión Ecónomica/Estimación de costes profesionales")->isEnabled());
}

// What the amount and the minimum boxes show for the tariff the commission names, worked out by hand from the
// tariff row: a peseta amount shown in euros; a minimum that carries the share and then the amount the share
// again; the reform's own minimum and its factor twice; the bonus off the minimum; the official factor of the
// caller for a tariff that does not offer the box; the quota as a percentage of the whole formula.
TEST_F(CalculadoraDeHonorarios, TheAmountsWorkedOutFromTheTariffRows)
{
    app.ajustes._porc_hon = 5;
    const struct {
        const char* caso;
        PeticionCalculadora peticion;
        std::function<void(QWidget&)> pasos;
        QString minimo;
        QString importe;
    } casos[] = {
        {"150 pesetas in euros", delEncargo("HP"), {}, "0,00", "0,90"},
        {"share 50", delEncargo("HS"), [](QWidget& v) { escribirEn(v, "Participacion", "50"); }, "400,00",
         "200,00"},
        {"reform", delEncargo("HS"), [](QWidget& v) { clic(hijo<QCheckBox>(v, "ObraReforma")); }, "1.200,00",
         "1.440,00"},
        {"bonus", delEncargo("HS"), [](QWidget& v) { clic(hijo<QCheckBox>(v, "Bonificacion")); }, "800,00",
         "720,00"},
        {"official for a tariff without the box",
         {.encargo = "00001", .moneda = "Euro", .oficial = true, .tarifa = "HS", .ambito = "A"},
         {},
         "800,00",
         "160,00"},
        {"quota, 5 per cent of the sum",
         {.encargo = "00001",
          .moneda = "Euro",
          .presupuesto = 10'000,
          .cuota = true,
          .tarifa = "HQ",
          .ambito = "A"},
         {},
         "0,00",
         "12,50"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        auto ventana = abrirCon(caso.peticion);
        ASSERT_NE(texto(*ventana, "Tarifa"), "");
        if (caso.pasos)
            caso.pasos(*ventana);
        clic(hijo<QPushButton>(*ventana, "Calcular"));
        EXPECT_EQ(texto(*ventana, "Minimo"), caso.minimo);
        EXPECT_EQ(texto(*ventana, "Importe"), caso.importe);
        EXPECT_EQ(enfocado(), "Arbol");
        EXPECT_FALSE(hijo<QCheckBox>(*ventana, "EncargoOficial")->isVisible());
        clic(hijo<QPushButton>(*ventana, "Cmdcancelar"));
    }
}

// Table 1 by plain numbers, looked up with the value typed for it: a value equal to a bound takes that bound's
// bracket, a cent above it the next, above the last bound nothing, and 0 the first. One code in versions A and
// C, and in version C for two colleges: each tariff reads its own lines only. A formula that writes the operand
// in small letters is the same formula, and looks table 1 up all the same.
TEST_F(CalculadoraDeHonorarios, TableOneIsLookedUpByBracketInTheTariffsOwnLines)
{
    const Status hecho = app.db.transaction([&] {
        const auto conTabla = [&](const QString& codigo, const QString& version, int colegio,
                                  const QString& formula) {
            tarifa({{"tarifa", codigo},
                    {"version", version},
                    {"colegio", colegio},
                    {"denominacion", "EJEMPLO Por tramos " + version + QString::number(colegio)},
                    {"formula", formula},
                    {"a_tabla1", true},
                    {"label_tabla1", "Superficie"},
                    {"moneda", "Euro"}});
        };
        const auto tramo = [&](const QString& codigo, const QString& version, int colegio, qint64 hasta,
                               int k) {
            linea(hono_t1, {{"tarifa", codigo},
                            {"version", version},
                            {"colegio", colegio},
                            {"hasta", hasta},
                            {"k_tabla1", k}});
        };
        conTabla("HT", "A", 0, "m._A*1000");
        tramo("HT", "A", 0, 1'000'000, 1);
        tramo("HT", "A", 0, 2'000'000, 2);
        conTabla("HT", "C", app.ajustes._ncolegio, "m._A*1000");
        tramo("HT", "C", app.ajustes._ncolegio, 1'000'000, 3);
        conTabla("HT", "C", 8, "m._A*1000");
        tramo("HT", "C", 8, 1'000'000, 7);
        tramo("HT", "C", 8, 500, 9);
        conTabla("HU", "A", 0, "m._a*1000");
        tramo("HU", "A", 0, 1'000'000, 1);
    });
    ASSERT_TRUE(succeeds(hecho));

    const struct {
        const char* tarifa;
        const char* version;
        const char* valor;
        const char* importe;
    } casos[] = {
        {"HT", "A", "0", "1.000,00"},          // up to 1,000,000: 1 x 1000
        {"HT", "A", "1000000", "1.000,00"},    // the bound itself
        {"HT", "A", "1000000.01", "2.000,00"}, // a cent above: the next bracket, 2 x 1000
        {"HT", "A", "2000000", "2.000,00"},
        {"HT", "A", "2000000.01", "0,00"}, // above the last bound: A is 0
        {"HT", "C", "500", "3.000,00"},    // the college's own line, 3, not college 8's 9
        {"HT", "C", "1500000", "0,00"},    // college 8's brackets are not this tariff's
        {"HU", "A", "500", "1.000,00"},    // "m._a" is the same operand A, in small letters
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.tarifa) + caso.version + " " + caso.valor);
        auto ventana =
            abrirCon({.encargo = "00001", .moneda = "Euro", .tarifa = caso.tarifa, .ambito = caso.version});
        ASSERT_TRUE(texto(*ventana, "Tarifa").startsWith("EJEMPLO Por tramos " + QString(caso.version)))
            << texto(*ventana, "Tarifa").toStdString();
        ASSERT_TRUE(hijo(*ventana, "ValorTabla1")->isVisible());
        escribirEn(*ventana, "ValorTabla1", caso.valor);
        clic(hijo<QPushButton>(*ventana, "Calcular"));
        EXPECT_EQ(texto(*ventana, "Importe"), caso.importe);
        clic(hijo<QPushButton>(*ventana, "Cmdcancelar"));
    }
}

// A tariff whose list 2 has no rows shows the list empty and computes with B at 0: 0 x 100 + 50.
TEST_F(CalculadoraDeHonorarios, AnEmptyListGivesItsOperandZero)
{
    const Status hecho = app.db.transaction([&] {
        tarifa({{"tarifa", "HV"},
                {"version", "A"},
                {"denominacion", "EJEMPLO Lista vacía"},
                {"formula", "m._B*100+50"},
                {"b_tabla2", true},
                {"label_tabla2", "Clase"},
                {"moneda", "Euro"}});
    });
    ASSERT_TRUE(succeeds(hecho));
    auto ventana = abrirCon(delEncargo("HV"));
    auto* lista = hijo<QComboBox>(*ventana, "Tabla2");
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->count(), 0);
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    EXPECT_EQ(texto(*ventana, "Importe"), "50,00");
}

// Leaving the share works the fees out; the bonus box shows the tariff's percentage while it is ticked and
// holds 0 once unticked; choosing another tariff in the tree clears the ticks and the amounts.
TEST_F(CalculadoraDeHonorarios, TheShareTheBonusAndAnotherTariff)
{
    auto ventana = abrirCon(delEncargo("HS"));
    escribirEn(*ventana, "Participacion", "50");
    EXPECT_EQ(texto(*ventana, "Importe"), "200,00");
    EXPECT_EQ(enfocado(), "Arbol");

    auto* bonus = hijo<QCheckBox>(*ventana, "Bonificacion");
    auto* porcentaje = hijo(*ventana, "PorcBonificacion");
    EXPECT_FALSE(porcentaje->isVisible());
    clic(bonus);
    EXPECT_TRUE(porcentaje->isVisible());
    EXPECT_EQ(porcentaje->text().trimmed(), "10");
    clic(bonus);
    EXPECT_FALSE(porcentaje->isVisible());
    EXPECT_EQ(porcentaje->text().trimmed(), "0");

    clic(hijo<QCheckBox>(*ventana, "ObraReforma"));
    clic(bonus);
    clicEnNodo(*ventana, "HM");
    EXPECT_EQ(texto(*ventana, "Tarifa"), "EJEMPLO Mil");
    EXPECT_EQ(texto(*ventana, "Importe"), "0,00");
    clicEnNodo(*ventana, "HS");
    EXPECT_FALSE(hijo<QCheckBox>(*ventana, "ObraReforma")->isChecked());
    EXPECT_FALSE(bonus->isChecked());
    EXPECT_FALSE(porcentaje->isVisible());
}

// Opened after the separators were swapped, the calculator shows and reads its amounts under them: a budget
// typed "12,500.50" is 12.500,50 euros, whose 2 % and 50 more is 300,01, shown "300.01" and handed back as
// such.
TEST_F(CalculadoraDeHonorarios, TheAmountsShowAndReadTheSettingsSeparators)
{
    app.ajustes._separadormiles = ",";
    app.ajustes._separadordec = ".";
    auto ventana =
        abrirCon({.encargo = "00001", .moneda = "Euro", .presupuesto = 250'000, .tarifa = "HQ", .ambito = "A"});
    EXPECT_EQ(texto(*ventana, "Presupuesto"), "250,000.00");
    escribirEn(*ventana, "Presupuesto", "12,500.50");
    EXPECT_EQ(texto(*ventana, "Presupuesto"), "12,500.50");
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    EXPECT_EQ(texto(*ventana, "Importe"), "300.01");
    clic(hijo<QPushButton>(*ventana, "Cmdaceptar"));
    const auto dada = respuesta(*ventana);
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->importe, *Decimal::parse(std::string_view("300.01")));
}

// In quota mode with no percentage of the fees set, the quota and its minimum are nothing, so accepting for a
// commission asks under the quota's own caption. A change of currency converts the budget as well as the
// amounts, and back again gives the budget typed.
TEST_F(CalculadoraDeHonorarios, AQuotaWithoutItsPercentageIsNothingAndTheBudgetFollowsTheCurrency)
{
    app.ajustes._porc_hon = 0;
    auto ventana = abrirCon({.encargo = "00001",
                             .moneda = "Euro",
                             .presupuesto = 1000,
                             .cuota = true,
                             .tarifa = "HS",
                             .ambito = "A"});
    EXPECT_EQ(ventana->windowTitle(), "Cálculo de la Cuota I.P. sobre Honorarios teóricos");
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    EXPECT_EQ(texto(*ventana, "Minimo"), "0,00");
    EXPECT_EQ(texto(*ventana, "Importe"), "0,00");

    auto* moneda = hijo<QComboBox>(*ventana, "ComboMoneda");
    const struct {
        Qt::Key tecla;
        const char* abreviado;
        const char* presupuesto;
    } pasos[] = {{Qt::Key_Down, "PTA", "166.386"}, {Qt::Key_Up, "Euro", "1.000,00"}};
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.abreviado);
        moneda->setFocus();
        pulsar(paso.tecla);
        ASSERT_EQ(moneda->currentText().trimmed(), paso.abreviado);
        EXPECT_EQ(texto(*ventana, "Presupuesto"), paso.presupuesto);
        EXPECT_EQ(enfocado(), "Arbol");
    }

    const QString pregunta = "El importe correspondiente no ha sido calculado.\n¿Desea abandonar el cálculo?";
    guion.espera(pregunta, Respuesta::Si);
    clic(hijo<QPushButton>(*ventana, "Cmdaceptar"));
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes.front().titulo, "Cálculo de la Cuota I.P. sobre Honorarios teóricos");
    const auto dada = respuesta(*ventana);
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->importe, 0);
    EXPECT_EQ(dada->tarifa, "HS");
}

// A currency whose rate is 0 is taken at a rate of 1, on either side of a change: from a euro of rate 0 the
// budget of 1.000,00 goes to pesetas at 1 / 0.0060101210 = 166.386, and back at 0.0060101210 / 1, 1.000,00.
TEST_F(CalculadoraDeHonorarios, ACurrencyOfRateZeroIsTakenAtOne)
{
    app.db.execute("UPDATE moneda SET cambio = 0 WHERE abreviado = 'Euro'");
    auto ventana = abrirCon({.encargo = "00001",
                             .moneda = "Euro",
                             .presupuesto = 1000,
                             .cuota = true,
                             .tarifa = "HS",
                             .ambito = "A"});
    auto* moneda = hijo<QComboBox>(*ventana, "ComboMoneda");
    ASSERT_EQ(moneda->currentText().trimmed(), "Euro");
    const struct {
        Qt::Key tecla;
        const char* abreviado;
        const char* presupuesto;
    } pasos[] = {{Qt::Key_Down, "PTA", "166.386"}, {Qt::Key_Up, "Euro", "1.000,00"}};
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.abreviado);
        moneda->setFocus();
        pulsar(paso.tecla);
        ASSERT_EQ(moneda->currentText().trimmed(), paso.abreviado);
        EXPECT_EQ(texto(*ventana, "Presupuesto"), paso.presupuesto);
    }
}

// Worked by hand from the rows, with Fa at 6.78: a table 1 of pesetas looked up with the budget divided by Fa
// and changed into pesetas; a minimum multiplied by Fa and rounded in its own currency before it is changed
// into the one shown. A tariff without a name is no tariff to compute.
TEST_F(CalculadoraDeHonorarios, TheBudgetAndTheMinimumThroughTheFactorAndTheCurrency)
{
    app.ajustes._fa = 6.78_d;
    const Status hecho = app.db.transaction([&] {
        tarifa({{"tarifa", "HY"},
                {"version", "A"},
                {"denominacion", "EJEMPLO Tramos en pesetas"},
                {"formula", "m._A*100"},
                {"a_tabla1", true},
                {"tabla_euro", true},
                {"d_pem", true},
                {"tabla_fa", 1},
                {"fa_ca", 4},
                {"moneda", "Euro"}});
        for (const auto& [hasta, k] : {std::pair{1'000'000, 1}, {2'000'000, 2}})
            linea(hono_t1, {{"tarifa", "HY"}, {"version", "A"}, {"hasta", hasta}, {"k_tabla1", k}});
        tarifa({{"tarifa", "HZ"},
                {"version", "A"},
                {"denominacion", "EJEMPLO Mínimo por Fa"},
                {"formula", "1"},
                {"minimo", 10.01_d},
                {"fa_ca", 1},
                {"moneda", "Euro"}});
        tarifa({{"tarifa", "HZP"},
                {"version", "A"},
                {"denominacion", "EJEMPLO Mínimo por Fa en pesetas"},
                {"formula", "1"},
                {"minimo", 1001},
                {"fa_ca", 1},
                {"moneda", "PTA"}});
        tarifa({{"tarifa", "HW"}, {"version", "A"}, {"denominacion", ""}, {"formula", "100"}});
    });
    ASSERT_TRUE(succeeds(hecho));

    const struct {
        const char* tarifa;
        int presupuesto;
        const char* minimo;
        const char* importe;
    } casos[] = {
        // 33,900 / 6.78 = 5,000 euros = 831,930 pesetas: the first bracket, 1 x 100.
        {"HY", 33'900, "0,00", "100,00"},
        // 67,800 / 6.78 = 10,000 euros = 1,663,860 pesetas: the second, 2 x 100.
        {"HY", 67'800, "0,00", "200,00"},
        // 1,356,000 / 6.78 = 200,000 euros = 33,277,200 pesetas: above the last bound, A is 0.
        {"HY", 1'356'000, "0,00", "0,00"},
        // 10.01 x 6.78 = 67.8678, to the cent 67.87, above the formula's 1.
        {"HZ", 0, "67,87", "67,87"},
        // 1,001 x 6.78 = 6,786.78, whole pesetas 6,787, in euros 6,787 / 166.386 = 40.79.
        {"HZP", 0, "40,79", "40,79"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.tarifa) + " " + std::to_string(caso.presupuesto));
        auto ventana = abrirCon({.encargo = "00001",
                                 .moneda = "Euro",
                                 .presupuesto = caso.presupuesto,
                                 .tarifa = caso.tarifa,
                                 .ambito = "A"});
        ASSERT_NE(texto(*ventana, "Tarifa"), "");
        clic(hijo<QPushButton>(*ventana, "Calcular"));
        EXPECT_EQ(texto(*ventana, "Minimo"), caso.minimo);
        EXPECT_EQ(texto(*ventana, "Importe"), caso.importe);
        clic(hijo<QPushButton>(*ventana, "Cmdcancelar"));
    }

    auto ventana = abrirCon({});
    clicEnNodo(*ventana, "HW ");
    EXPECT_EQ(texto(*ventana, "Tarifa"), "");
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    EXPECT_EQ(guion.notas, QStringList{"TARIFA desconocida"});
    EXPECT_EQ(texto(*ventana, "Importe"), "0,00");
    EXPECT_EQ(enfocado(), "Arbol");
}

// One code twice in a version, under two names: each node is its own tariff, found by its name as well, and
// the caller's code preselects the last of them.
TEST_F(CalculadoraDeHonorarios, TwoTariffsOfOneCodeAreToldApartByTheirNames)
{
    const Status hecho = app.db.transaction([&] {
        tarifa({{"tarifa", "HR"}, {"version", "A"}, {"denominacion", "EJEMPLO Uno"}, {"formula", "100"}});
        tarifa({{"tarifa", "HR"}, {"version", "A"}, {"denominacion", "EJEMPLO Dos"}, {"formula", "200"}});
    });
    ASSERT_TRUE(succeeds(hecho));
    auto ventana = abrirCon(delEncargo("HR"));
    EXPECT_EQ(texto(*ventana, "Tarifa"), "EJEMPLO Dos");
    auto* arbol = hijo<QTreeWidget>(*ventana, "Arbol");
    EXPECT_EQ(arbol->currentItem()->text(0), "HR         EJEMPLO Dos");
    const std::pair<const char*, const char*> casos[] = {{"HR         EJEMPLO Uno", "100,00"},
                                                         {"HR         EJEMPLO Dos", "200,00"}};
    for (const auto& [nodoTexto, importe] : casos) {
        SCOPED_TRACE(nodoTexto);
        clicEnNodo(*ventana, nodoTexto);
        EXPECT_EQ(texto(*ventana, "Tarifa"), QString(nodoTexto).mid(11));
        clic(hijo<QPushButton>(*ventana, "Calcular"));
        EXPECT_EQ(texto(*ventana, "Importe"), importe);
    }
}

// A peseta tariff shown in euros: its amount is changed into euros when the formula holds a fixed part, which
// a settings operand alone makes, or when no input is an amount; not when the budget it reads is one.
TEST_F(CalculadoraDeHonorarios, APesetaAmountIsChangedIntoEurosOnlyWhenTheInputsAreNoAmounts)
{
    app.ajustes._fa = 6.78_d;
    const Status hecho = app.db.transaction([&] {
        const auto enPesetas = [&](const char* codigo, const char* formula, int valorEuro) {
            tarifa({{"tarifa", codigo},
                    {"version", "A"},
                    {"denominacion", QString("EJEMPLO Pesetas ") + codigo},
                    {"formula", formula},
                    {"d_pem", true},
                    {"fa_ca", 4},
                    {"valor_euro", valorEuro},
                    {"moneda", "PTA"}});
        };
        enPesetas("HG1", "m._Fa*100", 3);
        enPesetas("HG2", "m._D*2", 3);
        enPesetas("HG3", "m._D*2", 1);
        enPesetas("HG4", "m._D*2", 0);
    });
    ASSERT_TRUE(succeeds(hecho));
    const std::pair<const char*, const char*> casos[] = {
        {"HG1", "4,07"},     // 6.78 x 100 = 678 pesetas, fixed: 678 / 166.386 = 4.07 euros
        {"HG2", "2.000,00"}, // the budget is an amount: 1,000 x 2, as it stands
        {"HG3", "12,02"},    // no input is an amount: 2,000 pesetas / 166.386 = 12.02 euros
        {"HG4", "12,02"},    // never set counts as none
    };
    for (const auto& [codigo, importe] : casos) {
        SCOPED_TRACE(codigo);
        auto ventana = abrirCon(
            {.encargo = "00001", .moneda = "Euro", .presupuesto = 1000, .tarifa = codigo, .ambito = "A"});
        ASSERT_NE(texto(*ventana, "Tarifa"), "");
        clic(hijo<QPushButton>(*ventana, "Calcular"));
        EXPECT_EQ(texto(*ventana, "Importe"), importe);
        clic(hijo<QPushButton>(*ventana, "Cmdcancelar"));
    }
}

// KA is the value typed for table 1, but only where the formula looks table 1 up with it; KB and KE are
// always 0.
TEST_F(CalculadoraDeHonorarios, TheValueTypedForTableOneAsAnOperand)
{
    const Status hecho = app.db.transaction([&] {
        for (const auto& [codigo, formula] :
             {std::pair{"HK1", "m._A*m._KA"}, {"HK2", "m._KA*2+m._KB+m._KE+5"}}) {
            tarifa({{"tarifa", codigo},
                    {"version", "A"},
                    {"denominacion", QString("EJEMPLO Valor ") + codigo},
                    {"formula", formula},
                    {"a_tabla1", true},
                    {"label_tabla1", "Superficie"},
                    {"moneda", "Euro"}});
            linea(hono_t1, {{"tarifa", codigo}, {"version", "A"}, {"hasta", 1000}, {"k_tabla1", 2}});
        }
    });
    ASSERT_TRUE(succeeds(hecho));
    // 2 x 500 = 1,000; without "_A" in the formula table 1 is not looked up, so KA is 0 too: 0 + 5.
    for (const auto& [codigo, importe] : {std::pair{"HK1", "1.000,00"}, {"HK2", "5,00"}}) {
        SCOPED_TRACE(codigo);
        auto ventana = abrirCon(delEncargo(codigo));
        ASSERT_NE(texto(*ventana, "Tarifa"), "");
        escribirEn(*ventana, "ValorTabla1", "500");
        clic(hijo<QPushButton>(*ventana, "Calcular"));
        EXPECT_EQ(texto(*ventana, "Importe"), importe);
        clic(hijo<QPushButton>(*ventana, "Cmdcancelar"));
    }
}

// A pick in table 3 drops the amount shown and waits on the calculate button.
TEST_F(CalculadoraDeHonorarios, APickInTableThreeClearsTheAmount)
{
    auto ventana = abrirCon(delEncargo("HM"));
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    EXPECT_EQ(texto(*ventana, "Importe"), "1.000,00");
    auto* tabla3 = hijo<QComboBox>(*ventana, "Tabla3");
    tabla3->setFocus();
    pulsar(Qt::Key_Down);
    EXPECT_EQ(tabla3->currentText().trimmed(), "Baja");
    EXPECT_EQ(texto(*ventana, "Importe"), "0,00");
    EXPECT_EQ(enfocado(), "Calcular");
}

// A formula that does not parse says so and leaves the amounts as they were.
TEST_F(CalculadoraDeHonorarios, AnInvalidFormulaIsReportedAndChangesNothing)
{
    auto ventana =
        abrirCon({.encargo = "00001", .moneda = "Euro", .presupuesto = 1000, .tarifa = "HI", .ambito = "A"});
    guion.espera("La fórmula de Honorarios no es correcta");
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().titulo, "Error en Macro de fórmula");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(texto(*ventana, "Importe"), "0,00");
    EXPECT_EQ(enfocado(), "Arbol");
}

// Accepting an amount never worked out asks first, for a commission only; yes hands the tariff back with 0.
TEST_F(CalculadoraDeHonorarios, AcceptingWithoutComputingAsksForACommissionOnly)
{
    auto ventana = abrirCon(delEncargo("HS"));
    const QString pregunta = "El importe correspondiente no ha sido calculado.\n¿Desea abandonar el cálculo?";
    guion.espera(pregunta, Respuesta::No);
    clic(hijo<QPushButton>(*ventana, "Cmdaceptar"));
    ASSERT_EQ(guion.mensajes.size(), 1u);
    const Mensaje& dicho = guion.mensajes.front();
    EXPECT_EQ(dicho.texto, pregunta);
    EXPECT_EQ(dicho.titulo, "Estimación de costes profesionales");
    EXPECT_EQ(dicho.icono, Icono::Pregunta);
    EXPECT_EQ(dicho.botones, Botones::SiNo);
    EXPECT_EQ(dicho.porDefecto, Respuesta::No);
    EXPECT_TRUE(ventana->isVisible());

    guion.espera(pregunta, Respuesta::Si);
    clic(hijo<QPushButton>(*ventana, "Cmdaceptar"));
    const auto dada = respuesta(*ventana);
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->importe, 0);
    EXPECT_EQ(dada->tarifa, "HS");
    EXPECT_EQ(dada->version, "A");
    EXPECT_EQ(dada->denominacion, "EJEMPLO Con mínimo");

    auto suelta = abrirCon({.cuota = true});
    clic(hijo<QPushButton>(*suelta, "Cmdaceptar"));
    EXPECT_EQ(guion.mensajes.size(), 2u) << "no question without a commission";
    EXPECT_FALSE(suelta->isVisible());

    for (bool caja : {false, true}) {
        auto otra = abrirCon(delEncargo("HS"));
        clic(hijo<QPushButton>(*otra, "Calcular"));
        if (caja)
            otra->close();
        else
            clic(hijo<QPushButton>(*otra, "Cmdcancelar"));
        EXPECT_FALSE(respuesta(*otra)) << (caja ? "close box" : "Cancelar");
    }
}

// A change of currency converts what is shown, without working it out again, and the amount goes back in it.
TEST_F(CalculadoraDeHonorarios, ACurrencyChangeConvertsTheAmountShownAndHandsItBack)
{
    auto ventana = abrirCon(delEncargo("HM"));
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    ASSERT_EQ(texto(*ventana, "Importe"), "1.000,00");
    auto* moneda = hijo<QComboBox>(*ventana, "ComboMoneda");
    moneda->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(moneda->currentText().trimmed(), "PTA");
    EXPECT_EQ(texto(*ventana, "Importe"), "166.386");
    EXPECT_EQ(enfocado(), "Arbol");

    clic(hijo<QPushButton>(*ventana, "Cmdaceptar"));
    const auto dada = respuesta(*ventana);
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->importe, 166'386);
    EXPECT_EQ(dada->moneda, "PTA");
    EXPECT_EQ(dada->tarifa, "HM");
}

// While the caller names a version only its tariffs can be chosen: a node of another leaves none current.
TEST_F(CalculadoraDeHonorarios, ATariffOfAnotherVersionThanTheCallersIsNoTariff)
{
    auto ventana = abrirCon(delEncargo("HS"));
    clicEnNodo(*ventana, "HN");
    EXPECT_EQ(texto(*ventana, "Tarifa"), "");
    EXPECT_FALSE(hijo<QCheckBox>(*ventana, "ObraReforma")->isVisible());
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    EXPECT_EQ(guion.notas, QStringList{"TARIFA desconocida"});
}

// A pick in list 2 waits for the calculate button: the amount shown stays until the user computes again.
TEST_F(CalculadoraDeHonorarios, APickInListTwoComputesNothingUntilAsked)
{
    auto ventana = abrirCon(delEncargo("HL"));
    auto* lista = hijo<QComboBox>(*ventana, "Tabla2");
    EXPECT_EQ(lista->currentText().trimmed(), "") << "no entry when a tariff is shown";
    lista->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(lista->currentText().trimmed(), "Uno");
    EXPECT_EQ(enfocado(), "Calcular");
    lista->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(lista->currentText().trimmed(), "Dos");
    EXPECT_EQ(enfocado(), "Calcular");
    EXPECT_EQ(texto(*ventana, "Importe"), "0,00");
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    EXPECT_EQ(texto(*ventana, "Importe"), "200,00");
    lista->setFocus();
    pulsar(Qt::Key_Up);
    ASSERT_EQ(lista->currentText().trimmed(), "Uno");
    EXPECT_EQ(texto(*ventana, "Importe"), "200,00");
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    EXPECT_EQ(texto(*ventana, "Importe"), "100,00");
}

// The budget fills the datum unless a surface is passed; a change of currency converts the datum only when the
// tariff reads it as an amount, and shows it then at the currency's decimals.
TEST_F(CalculadoraDeHonorarios, TheDatumFromTheCallerAndAcrossACurrencyChange)
{
    const struct {
        QString tarifa;
        Decimal superficie;
        QString dato, importe, datoEnPesetas, importeEnPesetas;
    } casos[] = {
        {"HD", 0, "1.000,00", "2.000,00", "166.386", "332.772"},
        {"HE", 0, "1.000,00", "2.000,00", "1.000,00", "332.772"},
        {"HE", 120, "120,00", "240,00", "120,00", "39.933"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE((caso.tarifa + " " + caso.superficie.toString(0)).toStdString());
        auto ventana = abrirCon({.encargo = "00001",
                                 .moneda = "Euro",
                                 .presupuesto = 1000,
                                 .superficie = caso.superficie,
                                 .tarifa = caso.tarifa,
                                 .ambito = "A"});
        EXPECT_EQ(texto(*ventana, "Dato"), caso.dato);
        clic(hijo<QPushButton>(*ventana, "Calcular"));
        EXPECT_EQ(texto(*ventana, "Importe"), caso.importe);
        auto* moneda = hijo<QComboBox>(*ventana, "ComboMoneda");
        moneda->setFocus();
        pulsar(Qt::Key_Down);
        ASSERT_EQ(moneda->currentText().trimmed(), "PTA");
        EXPECT_EQ(texto(*ventana, "Dato"), caso.datoEnPesetas);
        EXPECT_EQ(texto(*ventana, "Importe"), caso.importeEnPesetas);
        clic(hijo<QPushButton>(*ventana, "Cmdcancelar"));
    }
}

// The description of the tariff chosen opens to be read; with none chosen there is none to show, and it says
// so.
TEST_F(CalculadoraDeHonorarios, TheDescriptionOfTheTariffChosenOrOfNone)
{
    app.db.execute("DELETE FROM help_tar");
    app.db.execute("INSERT INTO help_tar (tipo, version, colegio, tarifa, descripc, notas) "
                   "VALUES ('1', 'A', 0, 'HS', 'EJEMPLO Con mínimo', 'Texto de muestra')");
    auto ventana = abrirCon(delEncargo("HS"));
    QString titulo;
    alAbrirse([&titulo](QWidget& descripcion) {
        titulo = descripcion.windowTitle();
        clic(descripcion.findChild<QPushButton*>("Cmdaceptar"));
    });
    clic(hijo<QPushButton>(*ventana, "Cmdhelp1"));
    EXPECT_EQ(titulo, "Descripción de la Tarifa: HS [EJEMPLO Con mínimo]");

    auto* arbol = hijo<QTreeWidget>(*ventana, "Arbol");
    clicNodo(arbol, arbol->topLevelItem(0));
    ASSERT_EQ(texto(*ventana, "Tarifa"), "");
    guion.espera("No hay descripción para la tarifa seleccionada");
    clic(hijo<QPushButton>(*ventana, "Cmdhelp1"));
    EXPECT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(app.db.count(help_tar), 1);
}

// The caller's currency, written in any case, is the one shown: what it passes is taken as being in it, and the
// boxes show it without decimals.
TEST_F(CalculadoraDeHonorarios, TheCallersCurrencyIsShownAndNothingIsConverted)
{
    auto ventana = abrirCon(
        {.encargo = "00001", .moneda = " pta ", .presupuesto = 1'000'000, .tarifa = "HQ", .ambito = "A"});
    EXPECT_EQ(hijo<QComboBox>(*ventana, "ComboMoneda")->currentText().trimmed(), "PTA");
    EXPECT_EQ(texto(*ventana, "Presupuesto"), "1.000.000");
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    // 1,000,000 x 2 / 100 + 50 = 20,050 of the tariff's euros, shown in pesetas.
    EXPECT_EQ(texto(*ventana, "Importe"), "3.336.039");
    clic(hijo<QPushButton>(*ventana, "Cmdaceptar"));
    const auto dada = respuesta(*ventana);
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->moneda, "PTA");
    EXPECT_EQ(dada->importe, 3'336'039);
}

// Opened for an invoice without a current commission, the code "*" is a commission all the same: shown, and
// asked about when nothing was worked out.
TEST_F(CalculadoraDeHonorarios, TheInvoicesStarStandsForACommission)
{
    auto ventana = abrirCon({.encargo = "*"});
    EXPECT_EQ(texto(*ventana, "Encargo"), "*");
    guion.espera("El importe correspondiente no ha sido calculado.", Respuesta::No);
    clic(hijo<QPushButton>(*ventana, "Cmdaceptar"));
    EXPECT_TRUE(ventana->isVisible());
    clic(hijo<QPushButton>(*ventana, "Cmdcancelar"));
}

// A peseta tariff with a fixed part, its table looked up by a datum typed in euros: the datum goes into pesetas
// for the lookup and for the formula, and the fees come back in euros.
TEST_F(CalculadoraDeHonorarios, ADatumInEurosOnAPesetaTariffWithAFixedPart)
{
    auto ventana =
        abrirCon({.encargo = "00001", .moneda = "Euro", .presupuesto = 1000, .tarifa = "HF", .ambito = "A"});
    ASSERT_EQ(texto(*ventana, "Dato"), "1.000,00");
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    // 1,000 euros are 166,386 pesetas, in the 2 bracket: 166,386 x 2 + 100 = 332,872 pesetas, 2,000.60 euros.
    EXPECT_EQ(texto(*ventana, "Importe"), "2.000,60");
}

// The fees go back as shown, at two decimals, whatever more the share left in them.
TEST_F(CalculadoraDeHonorarios, TheAmountGoesBackAsShown)
{
    auto ventana = abrirCon(delEncargo("HS"));
    escribirEn(*ventana, "Participacion", "33.333");
    // 300 x 0.33333 = 99.999
    EXPECT_EQ(texto(*ventana, "Importe"), "100,00");
    EXPECT_EQ(texto(*ventana, "Minimo"), "266,66");
    clic(hijo<QPushButton>(*ventana, "Cmdaceptar"));
    const auto dada = respuesta(*ventana);
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->importe, 100);
}

// The calculate button shows from the opening, so leaving the share asks for a tariff before one is chosen.
TEST_F(CalculadoraDeHonorarios, LeavingTheShareWithoutATariffAsksForOne)
{
    auto ventana = abrirCon({});
    ASSERT_TRUE(hijo<QPushButton>(*ventana, "Calcular")->isVisible());
    escribirEn(*ventana, "Participacion", "50");
    EXPECT_EQ(guion.notas, QStringList{"TARIFA desconocida"});
    EXPECT_EQ(enfocado(), "Arbol");
}

// While the premium calculator is open the menu opens no second one, nor a quota calculator, and still the
// fees.
TEST_F(CalculadoraDeHonorarios, ThePremiumCalculatorKeepsItsEntriesAndTheQuotasClosed)
{
    const QString prima = "Gestión Ecónomica/Cálculo de la Prima Complementaria S.R.C.";
    elegirDelMenu(prima);
    QApplication::processEvents();
    Formulario* ventana = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == "CALCULOPRIMA" && widget->isVisible())
            ventana = dynamic_cast<Formulario*>(widget);
    ASSERT_TRUE(ventana);
    for (const QString& entrada : {prima, QString("Gestión Ecónomica/Cálculo de la Cuota de I.P."),
                                   QString("Gestión Ecónomica/Cálculo de los costes de tramitación colegial")})
        EXPECT_FALSE(entradaDelMenu(entrada)->isEnabled()) << entrada.toStdString();
    EXPECT_TRUE(entradaDelMenu("Gestión Ecónomica/Estimación de costes profesionales")->isEnabled());
    ventana->close();
}

// The caller's official work ticks the box of a tariff that offers it; unticked, the fees are whole again.
TEST_F(CalculadoraDeHonorarios, TheOfficialWorkBoxOfATariffThatOffersIt)
{
    auto ventana =
        abrirCon({.encargo = "00001", .moneda = "Euro", .oficial = true, .tarifa = "HO", .ambito = "A"});
    auto* oficial = hijo<QCheckBox>(*ventana, "EncargoOficial");
    EXPECT_TRUE(oficial->isVisible());
    EXPECT_TRUE(oficial->isChecked());
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    EXPECT_EQ(texto(*ventana, "Importe"), "20,00");
    clic(oficial);
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    EXPECT_EQ(texto(*ventana, "Importe"), "100,00");
}

// A group chosen after a tariff leaves no tariff: the amounts go to 0 and Aceptar, after its question, names
// no tariff.
TEST_F(CalculadoraDeHonorarios, AGroupChosenAfterATariffLeavesNoneToHandBack)
{
    auto ventana = abrirCon(delEncargo("HS"));
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    ASSERT_EQ(texto(*ventana, "Importe"), "800,00");
    clicEnNodo(*ventana, "Tarifas R.D. 314/1979");
    EXPECT_EQ(texto(*ventana, "Tarifa"), "");
    EXPECT_EQ(texto(*ventana, "Importe"), "0,00");
    guion.espera("El importe correspondiente no ha sido calculado.", Respuesta::Si);
    clic(hijo<QPushButton>(*ventana, "Cmdaceptar"));
    const auto dada = respuesta(*ventana);
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->importe, 0);
    EXPECT_EQ(dada->tarifa.trimmed(), "");
    EXPECT_EQ(dada->version.trimmed(), "");
    EXPECT_EQ(dada->denominacion.trimmed(), "");
}

// The currency chosen stays with the window while tariffs are chosen: each tariff's amount is shown in it, with
// its decimals, converted only where the tariff's own currency is another.
TEST_F(CalculadoraDeHonorarios, TheCurrencyChosenHoldsForEveryTariffChosenAfter)
{
    auto ventana = abrirCon({});
    auto* moneda = hijo<QComboBox>(*ventana, "ComboMoneda");
    moneda->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(moneda->currentText().trimmed(), "PTA");
    const std::pair<const char*, const char*> casos[] = {
        {"HP", "150"},     // a peseta tariff shown in pesetas
        {"HM", "166.386"}, // 1,000 euros in pesetas
        {"HP", "150"},
    };
    for (const auto& [codigo, importe] : casos) {
        SCOPED_TRACE(codigo);
        clicEnNodo(*ventana, codigo);
        clic(hijo<QPushButton>(*ventana, "Calcular"));
        EXPECT_EQ(texto(*ventana, "Importe"), importe);
        EXPECT_EQ(moneda->currentText().trimmed(), "PTA");
    }
    clic(hijo<QPushButton>(*ventana, "Cmdaceptar"));
    const auto dada = respuesta(*ventana);
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->importe, 150);
    EXPECT_EQ(dada->moneda.trimmed(), "PTA");
    EXPECT_EQ(dada->tarifa.trimmed(), "HP");
}

// A tariff without a name is no tariff to work out: its node can be chosen, and computing asks for a tariff.
TEST_F(CalculadoraDeHonorarios, ATariffWithoutANameIsNoTariff)
{
    ASSERT_TRUE(succeeds(app.db.transaction([&] {
        tarifa({{"tarifa", "HZ"}, {"version", "A"}, {"denominacion", ""}, {"formula", "100"}});
    })));
    auto ventana = abrirCon({});
    clicEnNodo(*ventana, "HZ");
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    EXPECT_EQ(guion.notas, QStringList{"TARIFA desconocida"});
    EXPECT_EQ(texto(*ventana, "Importe"), "0,00");
    EXPECT_EQ(enfocado(), "Arbol");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The boxes of the minimum and the amount name the fees, or the quota when the calculator computes the quota on
// the theoretical fees.
TEST_F(CalculadoraDeHonorarios, TheMinimumAndTheAmountNameWhatIsComputed)
{
    app.ajustes._cip = 2;
    const struct {
        QString entrada;
        QStringList rotulos;
        QStringList ausentes;
    } casos[] = {
        {"Gestión Ecónomica/Estimación de costes profesionales",
         {"Honorarios mínimos", "Honorarios"},
         {"Cuota mínima", "Cuota I.P."}},
        {"Gestión Ecónomica/Cálculo de la Cuota de I.P.",
         {"Cuota mínima", "Cuota I.P."},
         {"Honorarios mínimos", "Honorarios"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada.toStdString());
        elegirDelMenu(caso.entrada);
        auto* ventana = abierta<CalculadoraTablas>();
        ASSERT_TRUE(ventana);
        QStringList rotulos;
        for (const QLabel* rotulo : ventana->findChildren<QLabel*>())
            rotulos << rotulo->text().trimmed().remove('&').remove(QRegularExpression(":$"));
        for (const QString& esperado : caso.rotulos)
            EXPECT_TRUE(rotulos.contains(esperado))
                << esperado.toStdString() << " in " << rotulos.join('|').toStdString();
        for (const QString& ausente : caso.ausentes)
            EXPECT_FALSE(rotulos.contains(ausente)) << ausente.toStdString();
        ventana->close();
        QApplication::processEvents();
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Only the calculate button and the share box work the fees out: the reform and bonus ticks and a budget typed
// over wait for them, the amount shown staying as it was.
TEST_F(CalculadoraDeHonorarios, TheTicksAndTheBudgetWaitForTheCalculateButton)
{
    auto ventana = abrirCon(delEncargo("HS"));
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    ASSERT_EQ(texto(*ventana, "Importe"), "800,00");
    clic(hijo<QCheckBox>(*ventana, "ObraReforma"));
    clic(hijo<QCheckBox>(*ventana, "Bonificacion"));
    EXPECT_EQ(texto(*ventana, "Importe"), "800,00");
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    EXPECT_NE(texto(*ventana, "Importe"), "800,00");

    // 0 x 2 / 100 + 50; a budget of 10,000 typed, and left backwards, away from the share box.
    ventana = abrirCon(delEncargo("HQ"));
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    ASSERT_EQ(texto(*ventana, "Importe"), "50,00");
    auto* presupuesto = hijo(*ventana, "Presupuesto");
    QTest::mouseClick(presupuesto, Qt::LeftButton);
    pulsar(Qt::Key_Delete);
    teclear("10000");
    pulsar(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(texto(*ventana, "Importe"), "50,00");
    clic(hijo<QPushButton>(*ventana, "Calcular"));
    EXPECT_EQ(texto(*ventana, "Importe"), "250,00");
}

} // namespace
} // namespace tavorix::test
