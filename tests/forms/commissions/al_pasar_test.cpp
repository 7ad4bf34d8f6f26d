// What the commission card writes when the user only passes through a box or presses a button, and where its
// lists and buttons stand afterwards.
#include "clases/pantallas/encargos.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace tavorix::test {
namespace {

class AlPasarTest : public ConPantallas {
protected:
    AlPasarTest() { cargarReferencia(app); }

    std::unique_ptr<FichaEncargo> abrirEncargo(Accion accion, const QString& codigo = {})
    {
        return abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {accion, codigo});
    }

    /// Clicks the tab of the page, as the user turns to it.
    static void pagina(FichaEncargo& ficha, int indice)
    {
        QTabBar* pestanas = ficha.findChild<QTabWidget*>("Pageframe1")->tabBar();
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(indice).center());
    }

    /// Puts the focus in the box and takes it out again with Tab, typing nothing.
    static void pasarPor(FichaEncargo& ficha, QWidget* caja)
    {
        QApplication::setActiveWindow(&ficha);
        caja->setFocus();
        QApplication::processEvents();
        pulsar(Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), caja);
    }
};

// The locality box writes the municipality it shows and the college's province when it is left, also when the
// user changed nothing in it; the cadastral reference is written in capitals without blanks the same way.
TEST_F(AlPasarTest, PassingThroughTheLocalityAndTheCadastralReferenceWritesWhatTheyShow)
{
    app.db.execute("UPDATE encargos SET e_provi = 'SALAMANCA', ref_cat = '9872023 vh5797s 0001 wx' "
                   "WHERE codigo = '00002'");
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    pagina(*ficha, 1);
    pasarPor(*ficha, ficha->control(encargos.cod_muni)->widget());
    EXPECT_EQ(ficha->fila()[encargos.e_provi], "DORVENTAL");
    EXPECT_EQ(ficha->fila()[encargos.cod_muni], "0046");
    EXPECT_EQ(ficha->fila()[encargos.colegio], 37);

    pasarPor(*ficha, ficha->control(encargos.ref_cat)->widget());
    EXPECT_EQ(ficha->fila()[encargos.ref_cat], "9872023VH5797S0001WX");
}

// With no way of computing the rights set, the visa button keeps the amount typed and sets the paid flag from
// it.
TEST_F(AlPasarTest, WithoutARightsMethodTheVisaButtonSetsThePaidFlagFromTheAmount)
{
    app.ajustes._costemodo = 0;
    app.ajustes._visados = 1;
    app.ajustes._vis_urg = 0;
    app.ajustes._vis_do = 0;
    app.db.execute("UPDATE encargos SET cuota_vis = 0, der_visado = 1 WHERE codigo = '00002'");
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    pagina(*ficha, 3);
    auto* boton = ficha->findChild<QAbstractButton*>("CmdVisados");
    ASSERT_TRUE(boton && boton->isVisible());
    clic(boton);
    EXPECT_FALSE(ficha->fila()[encargos.der_visado]);
    EXPECT_EQ(ficha->fila().value(encargos.cuota_vis).to<Decimal>(), 0);

    auto* derechos = qobject_cast<QLineEdit*>(ficha->control(encargos.cuota_vis)->widget());
    ASSERT_TRUE(derechos);
    QApplication::setActiveWindow(ficha.get());
    derechos->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("50");
    pulsar(Qt::Key_Tab);
    clic(boton);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(ficha->fila()[encargos.der_visado]);
    EXPECT_EQ(ficha->fila().value(encargos.cuota_vis).to<Decimal>(), 50);
}

// Members acting through a company: removing one of them asks by his name and lets the user add a member again.
TEST_F(AlPasarTest, RemovingACompanysMemberAsksByHisNameAndOffersANewOne)
{
    app.db.execute("UPDATE encargos SET apa_soc = 'J' WHERE codigo = '00001'");
    app.db.execute("UPDATE enc_apas SET apa_soc = 'J', soc_id = '00001', soc_nombre = 'Núñez y Ortega, S.L.P.' "
                   "WHERE codigo = '00001'");
    app.ajustes._sociedad = true;
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    ASSERT_TRUE(ficha);
    pagina(*ficha, 0);
    ASSERT_EQ(ficha->lineas(FichaEncargo::Colegiados).size(), 2);
    EXPECT_FALSE(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_nueva")->isEnabled());

    guion.espera("¿Desea suprimir este Arquitecto Técnico?\n\nBegoña Núñez Arroyo\n\n", Respuesta::Si);
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_borrar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Borrar Arquitecto Técnico");
    EXPECT_EQ(guion.mensajes.back().porDefecto, Respuesta::No);
    ASSERT_EQ(ficha->lineas(FichaEncargo::Colegiados).size(), 1);
    EXPECT_EQ(ficha->lineas(FichaEncargo::Colegiados).position(), 0);
    for (const char* boton : {"cmd_nueva", "cmd_editar", "cmd_borrar", "cmd_ver"})
        EXPECT_TRUE(ficha->botonLineas(FichaEncargo::Colegiados, boton)->isEnabled()) << boton;
}

// A copy made while the college's costs are not detailed starts without the detailed-costs mark of its source.
TEST_F(AlPasarTest, ACopyTakesTheDetailedCostsMarkFromTheSettingsNotFromItsSource)
{
    app.ajustes._costemodo = 0;
    app.db.execute("UPDATE encargos SET vtarifac = '#' WHERE codigo = '00001'");
    auto ficha = abrirEncargo(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    alAbrirse([](QWidget& lista) {
        auto* rejilla = lista.findChild<QAbstractItemView*>("Grid1");
        clicCelda(rejilla, 0);
        aceptarLista(lista);
    });
    clic(ficha->findChild<QToolButton*>("cmdCopia"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ficha->fila()[encargos.titulo], "Edificio de 12 viviendas y garaje en la calle Peña de Francia");
    EXPECT_EQ(ficha->fila()[encargos.vtarifac], "");
}

// Removing the last promoter or the last director puts the list back on its first line, with its buttons on.
TEST_F(AlPasarTest, AfterARemovalThePromotersAndTheDirectorsStandOnTheirFirstLine)
{
    app.db.execute("INSERT INTO enc_prom (codigo, cliente_id, p_nombre, porc_par) VALUES "
                   "('00001', '00003', 'Comunidad de Propietarios', 0)");
    app.db.execute("INSERT INTO enc_dire (codigo, tecnico_id, nombre, titulo, cometido) VALUES "
                   "('00001', '00009', 'Otro Técnico', 'Ingeniero', 'Director de Obra')");
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    ASSERT_TRUE(ficha);
    const struct {
        FichaEncargo::Lineas cual;
        int pagina;
        const char* pregunta;
        const char* titulo;
    } casos[] = {
        {FichaEncargo::Promotores, 0, "¿Desea suprimir este Promotor?\n\nComunidad de Propietarios\n\n",
         "Propiedad-Promotor"},
        {FichaEncargo::Directores, 1, "¿Desea suprimir este Director de Obra\n\nOtro Técnico\nIngeniero\n\n",
         "Borrar Director de Obra"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cual);
        pagina(*ficha, caso.pagina);
        auto* rejilla = ficha->rejilla(caso.cual);
        ASSERT_EQ(rejilla->model()->rowCount(), 2);
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                          rejilla->visualRect(rejilla->model()->index(1, 0)).center());
        ASSERT_EQ(rejilla->currentIndex().row(), 1);
        guion.espera(caso.pregunta, Respuesta::Si);
        clic(ficha->botonLineas(caso.cual, "cmd_borrar"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, caso.titulo);
        EXPECT_EQ(guion.mensajes.back().porDefecto, Respuesta::No);
        ASSERT_EQ(rejilla->model()->rowCount(), 1);
        EXPECT_EQ(rejilla->currentIndex().row(), 0);
        EXPECT_EQ(ficha->lineas(caso.cual).position(), 0);
        for (const char* boton : {"cmd_nueva", "cmd_editar", "cmd_borrar", "cmd_ver"})
            EXPECT_TRUE(ficha->botonLineas(caso.cual, boton)->isEnabled()) << boton;
    }
}

} // namespace
} // namespace tavorix::test
