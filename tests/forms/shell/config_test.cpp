#include "clases/pantallas/shell.h"
#include "platform/os/paths.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/archivo_ajustes.h"
#include "prgs/utiles/claves.h"
#include "support/pantallas/pantallas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace tavorix::test {
namespace {

class Configuracion : public ConPantallas {
protected:
    Configuracion() { app.ajustes._nombrecol = "ALBACETE"; }

    template <class W>
    W* control(Formulario& f, const char* nombre)
    {
        W* w = f.findChild<W*>(nombre);
        EXPECT_TRUE(w) << nombre;
        return w;
    }

    void escribir(Formulario& f, const char* nombre, const QString& texto)
    {
        QLineEdit* caja = control<QLineEdit>(f, nombre);
        caja->setFocus();
        caja->selectAll();
        teclear(texto);
        pulsar(Qt::Key_Tab);
    }

    QString ajustesGuardados() { return QString::fromUtf8(*os::readFile(app.carpetas.ruta("vGlobal.var"))); }
};

// Nothing is stored while a check fails: neither a login that nobody could pass nor a missing principal.
TEST_F(Configuracion, NothingIsStoredUntilEveryCheckPasses)
{
    ASSERT_EQ(app.db.count(users), 0);
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    escribir(*config, "civa", "18");
    control<QCheckBox>(*config, "password")->setChecked(true);
    guion.espera("No hay ningún USUARIO en el archivo.");
    control<QPushButton>(*config, "cmdaceptar")->click();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(app.ajustes._password);
    EXPECT_EQ(app.ajustes._iva, Decimal(16));
    EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("vGlobal.var")));
    for (const Record& fila : app.db.select(vglobal))
        EXPECT_FALSE(bool(fila[vglobal.acceso]));
    EXPECT_EQ(config->findChild<QTabWidget*>()->currentIndex(), 5);

    control<QCheckBox>(*config, "password")->setChecked(false);
    control<QPushButton>(*config, "cmdaceptar")->click();
    EXPECT_TRUE(guion.mensajes.size() == 1) << guion.mensajes.back().texto.toStdString();
    EXPECT_EQ(app.ajustes._iva, Decimal(18));
    EXPECT_TRUE(ajustesGuardados().contains("_iva=18"));
    // The VAT goes into every college's row, the rest only into the one shown.
    for (const Record& fila : app.db.select(vglobal))
        EXPECT_EQ(Decimal(fila[vglobal.civa]), Decimal(18)) << QString(fila[vglobal.colegio]).toStdString();
}

// While the login is on, saving needs the right to change records, and only a user with access to the users
// register is offered the box that switches the login off; nobody else can switch it off by saving.
TEST_F(Configuracion, WhileTheLoginIsOnOnlyWhoKeepsTheUsersMaySwitchItOff)
{
    ASSERT_TRUE(app.db.transaction([&] {
        Record fila = app.db.newRecord(users);
        fila.set(users.userid, QString("ADMINISTRA"));
        fila.set(users.password, *huellaDeClave("clave-admin"));
        app.db.insert(users, fila);
    }));
    app.ajustes._password = true;
    const auto acceso = [&] {
        bool alguna = false;
        for (const Record& fila : app.db.select(vglobal))
            alguna = alguna || bool(fila[vglobal.acceso]);
        return alguna;
    };

    app.usuario = {.id = "INVITADO", .identificado = true};
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    EXPECT_FALSE(control<QCheckBox>(*config, "password")->isEnabled());
    guion.espera("\"Modificar registros\"");
    clic(control<QPushButton>(*config, "cmdaceptar"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(config->isVisible());
    EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("vGlobal.var")));

    // One who may change records but not keep the users saves the rest; the login stays on.
    app.usuario = {.id = "AVANZADO", .identificado = true, ._user_edit = true};
    config = abrir(pantallas::config);
    auto* clave = control<QCheckBox>(*config, "password");
    EXPECT_FALSE(clave->isEnabled());
    EXPECT_TRUE(clave->isChecked());
    clave->setChecked(false); // as no click on the box can
    guion.espera("\"Acceso al registro de usuarios\"");
    clic(control<QPushButton>(*config, "cmdaceptar"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(app.ajustes._password);
    clave->setChecked(true);
    clic(control<QPushButton>(*config, "cmdaceptar"));
    EXPECT_TRUE(app.ajustes._password);
    EXPECT_TRUE(acceso());

    app.usuario = {.id = "ADMINISTRA", .identificado = true, .supervisor = true, ._user_edit = true};
    config = abrir(pantallas::config);
    clave = control<QCheckBox>(*config, "password");
    ASSERT_TRUE(clave->isEnabled());
    config->findChild<QTabWidget*>()->setCurrentIndex(5);
    clave->setFocus();
    pulsar(Qt::Key_Space);
    ASSERT_FALSE(clave->isChecked());
    clic(control<QPushButton>(*config, "cmdaceptar"));
    EXPECT_FALSE(app.ajustes._password);
    EXPECT_FALSE(acceso());
}

TEST_F(Configuracion, TheMapKeysAreSavedWithTheSettings)
{
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    control<QLineEdit>(*config, "clavemapsgoogle")->setText("clave-g");
    control<QLineEdit>(*config, "clavemapsbing")->setText("clave-b");
    control<QPushButton>(*config, "cmdaceptar")->click();
    EXPECT_EQ(app.ajustes._clavemapsgoogle, "clave-g");
    EXPECT_EQ(app.ajustes._clavemapsbing, "clave-b");
    ajustes::var_leer(app, false);
    EXPECT_EQ(app.ajustes._clavemapsbing, "clave-b");
}

// Each list is numbered as its row of the counters page says; the chosen mode is the one in bold.
TEST_F(Configuracion, TheCountersPageNamesEachListAndKeepsTheModeChosen)
{
    app.ajustes._acontador[2].automatico = false; // CLIENTES
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* paginas = config->findChild<QTabWidget*>();
    paginas->setCurrentIndex(6);
    EXPECT_EQ(paginas->tabText(6), "Contadores");
    QWidget* pagina = paginas->currentWidget();
    const QList<QLabel*> rotulos = pagina->findChildren<QLabel*>();
    const auto nombrada = [&](const QString& texto) {
        return std::any_of(rotulos.begin(), rotulos.end(), [&](QLabel* l) { return l->text() == texto; });
    };
    EXPECT_TRUE(nombrada("Arquitectos Técnicos"));
    EXPECT_TRUE(nombrada("Tecnicos y/o Colaboradores"));
    EXPECT_FALSE(nombrada("PERSONAL"));

    const QList<QPushButton*> botones = pagina->findChildren<QPushButton*>("contador");
    ASSERT_EQ(botones.size(), 20);
    // Clients start manual: their "Manual" is the chosen, red one.
    EXPECT_TRUE(botones[5]->isChecked());
    EXPECT_TRUE(botones[5]->styleSheet().contains("255, 0, 0"));
    EXPECT_TRUE(botones[0]->styleSheet().contains("0, 128, 0"));
    clic(botones[4]);
    clic(botones[1]); // the members' list goes manual
    EXPECT_TRUE(botones[0]->styleSheet().isEmpty());
    control<QPushButton>(*config, "cmdaceptar")->click();
    EXPECT_FALSE(app.ajustes._acontador[0].automatico);
    EXPECT_TRUE(app.ajustes._acontador[2].automatico);
    EXPECT_TRUE(app.ajustes._acontador[3].automatico);
}

// The urgent and the site amounts are in the currency chosen beside them: choosing another converts them,
// shown in its decimals, and choosing the first again brings them back.
TEST_F(Configuracion, TheVisaAmountsAreConvertedIntoTheCurrencyChosen)
{
    app.db.set(vglobal.derechos_v, 3, {});
    app.db.set(vglobal.moneda, "Euro", {});
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* paginas = config->findChild<QTabWidget*>();
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(2).center());
    ASSERT_EQ(paginas->currentIndex(), 2);
    escribir(*config, "dere_vcurg", "30.05");
    escribir(*config, "dere_vcdo", "12.5");
    auto* urgente = control<QLineEdit>(*config, "dere_vcurg");
    auto* direccion = control<QLineEdit>(*config, "dere_vcdo");
    auto* moneda = control<QComboBox>(*config, "moneda");
    ASSERT_TRUE(moneda->isEnabled());

    moneda->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(moneda->currentText(), "PTA");
    EXPECT_EQ(urgente->text(), "5.000");
    EXPECT_EQ(direccion->text(), "2.080");
    // Pesetas take no decimals, and no more than six whole digits: the point and the seventh are refused.
    escribir(*config, "dere_vcdo", "2080.5");
    EXPECT_EQ(direccion->text(), "20.805");
    escribir(*config, "dere_vcdo", "1234567");
    EXPECT_EQ(direccion->text(), "123.456");
    escribir(*config, "dere_vcdo", "2080");

    moneda->setFocus();
    pulsar(Qt::Key_Up);
    EXPECT_EQ(urgente->text(), "30,05");
    EXPECT_EQ(direccion->text(), "12,50");

    pulsar(Qt::Key_Down);
    control<QPushButton>(*config, "cmdaceptar")->click();
    EXPECT_EQ(app.ajustes._vis_moneda.trimmed(), "PTA");
    const Records filas = app.db.select(vglobal);
    const auto fila = std::ranges::find_if(
        filas, [](const Record& r) { return QString(r[vglobal.colegio]).startsWith("ALBACETE"); });
    ASSERT_NE(fila, filas.end());
    EXPECT_EQ((*fila)[vglobal.dere_vcurg], Decimal(5000));
    EXPECT_EQ((*fila)[vglobal.dere_vcdo], Decimal(2080));
}

// Enter moves on as Tab does, on every page: it never stores the form with the other pages half made.
// The header and the footer are boxes of several lines, and the footer's line breaks become blanks.
TEST_F(Configuracion, EnterMovesOnAndTheFooterKeepsToOneLine)
{
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* paginas = config->findChild<QTabWidget*>();
    paginas->setCurrentIndex(1);
    QLineEdit* iva = control<QLineEdit>(*config, "civa");
    iva->setFocus();
    iva->selectAll();
    teclear("18");
    pulsar(Qt::Key_Return);
    EXPECT_TRUE(config->isVisible());
    EXPECT_NE(enfocado(), "civa");
    EXPECT_EQ(app.ajustes._iva, Decimal(16));
    EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("vGlobal.var")));

    paginas->setCurrentIndex(5);
    auto* cabecera = control<QPlainTextEdit>(*config, "pcabecera");
    auto* pie = control<QPlainTextEdit>(*config, "ppiepagina");
    for (QPlainTextEdit* caja : {cabecera, pie}) {
        caja->setFocus();
        caja->selectAll();
        teclear("Estudio");
        pulsar(Qt::Key_Return);
        teclear("Albacete");
        pulsar(Qt::Key_Tab);
    }
    EXPECT_TRUE(config->isVisible());
    EXPECT_EQ(cabecera->toPlainText(), "Estudio\nAlbacete");
    EXPECT_EQ(pie->toPlainText(), "Estudio Albacete");
    clic(control<QPushButton>(*config, "cmdaceptar"));
    EXPECT_EQ(app.ajustes._iva, Decimal(18));
    EXPECT_EQ(app.ajustes._piepagina, "Estudio Albacete");
    EXPECT_EQ(app.ajustes._cabecera, "Estudio\nAlbacete");
}

} // namespace
} // namespace tavorix::test
