#include "clases/lista.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/shell.h"
#include "inicio/pantallas.h"
#include "inicio/ventana_principal.h"
#include "platform/os/paths.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/archivo_ajustes.h"
#include "prgs/utiles/claves.h"
#include "support/limite_archivos.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QToolBar>

#include <array>
#include <functional>
#include <iostream>
#include <ranges>

#include <sqlite3.h>

namespace tavorix::test {
namespace {

/// What the settings rows hold, and what the settings file loads, for the VAT, the login and the mail server.
struct Guardado {
    QSet<QString> ivas;
    QSet<bool> accesos;
    Decimal iva;
    bool password = false;
    QString smtp;
};

/// What a workstation that starts now finds in the folder.
Guardado alArrancar(const QString& carpeta)
{
    Guion guion;
    Entorno app(guion);
    app.carpetas = {carpeta, carpeta};
    app.db.open(app.carpetas.contenedor()).require();
    ajustes::var_leer(app, false);
    Guardado visto{{}, {}, app.ajustes._iva, app.ajustes._password, app.ajustes._emailsmtp};
    for (const Record& fila : app.db.select(vglobal)) {
        visto.ivas.insert(Decimal(fila[vglobal.civa]).toString());
        visto.accesos.insert(bool(fila[vglobal.acceso]));
    }
    return visto;
}

QStringList sobrantes(const QString& carpeta)
{
    return QDir(carpeta).entryList({"vGlobal.var?*"}, QDir::Files | QDir::Hidden);
}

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

    /// Clicks the tab of the page that holds the control, as the user turns to it.
    static void aSuPagina(QWidget* control)
    {
        std::vector<std::pair<QTabWidget*, int>> pestanas;
        // A page's parent is the tab widget's stack of pages; the outer tabs are clicked first.
        for (QWidget* dentro = control; dentro->parentWidget(); dentro = dentro->parentWidget())
            if (auto* paginas = qobject_cast<QTabWidget*>(dentro->parentWidget()->parentWidget()))
                if (const int indice = paginas->indexOf(dentro); indice >= 0)
                    pestanas.emplace_back(paginas, indice);
        for (auto [paginas, indice] : std::views::reverse(pestanas))
            QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                              paginas->tabBar()->tabRect(indice).center());
    }

    /// Turns to the button's page and clicks it.
    template <class W>
    void pulsarEnSuPagina(Formulario& f, const char* nombre)
    {
        W* boton = control<W>(f, nombre);
        ASSERT_TRUE(boton);
        aSuPagina(boton);
        clic(boton);
    }

    /// Turns to the box's page and types into it, leaving it with Tab.
    void escribirEnSuPagina(Formulario& f, const char* nombre, const QString& texto)
    {
        aSuPagina(control<QLineEdit>(f, nombre));
        escribir(f, nombre, texto);
    }

    QString ajustesGuardados() { return QString::fromUtf8(*os::readFile(app.carpetas.ruta("vGlobal.var"))); }

    /// The settings opened on a college that works the quota out with C.C.-1 at 1 and C.C.-2 at 2.
    std::unique_ptr<Formulario> abrirConLosCc()
    {
        app.db.execute(
            "UPDATE vglobal SET calculocip = 1, factor_cc1 = 1, factor_cc2 = 2 WHERE colegio = 'ALBACETE'");
        return abrir(pantallas::config);
    }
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

    const QList<QPushButton*> botones =
        pagina->findChildren<QPushButton*>(QRegularExpression("^(automatico|manual)\\d+$"));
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
    QPixmap euro(96, 96);
    euro.fill(Qt::blue);
    QDir().mkpath(app.carpetas.ruta("BMPS"));
    ASSERT_TRUE(euro.save(app.carpetas.ruta("BMPS") + "/euro.bmp", "BMP"));
    QFile::remove(app.carpetas.ruta("BMPS") + "/peseta.bmp");
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    // Beside the list, the currency's own picture; the peseta has none in the folder.
    auto* imagen = control<QLabel>(*config, "imagenMoneda");
    EXPECT_FALSE(imagen->pixmap().isNull());
    // However large the file, no taller than the list beside it.
    EXPECT_LE(imagen->pixmap().height(), control<QComboBox>(*config, "moneda")->sizeHint().height());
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
    EXPECT_TRUE(imagen->pixmap().isNull());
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

// The small print of the pages as the user meets them: the captions of the lists, what each box takes, what
// is offered and what is not.
TEST_F(Configuracion, EachPageOffersWhatItsRulesSay)
{
    app.db.execute("INSERT INTO users (userid, user_tipo) VALUES ('ANA', '1')");
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* paginas = config->findChild<QTabWidget*>();
    auto* pestanas = paginas->findChild<QTabBar*>();
    const auto pagina = [&](int n) {
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(n).center());
        ASSERT_EQ(paginas->currentIndex(), n);
    };
    // On the box itself: a box stretched along its row takes no click beyond its caption.
    const auto marcar = [](QCheckBox* casilla) {
        QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(8, casilla->height() / 2));
    };
    auto* actuacion = control<QComboBox>(*config, "actuacion");
    auto* sociedad = control<QComboBox>(*config, "soc_pral");
    EXPECT_EQ(actuacion->itemText(1), "Sociedad Profesional");
    // The company list names the companies, and stands on one of them.
    EXPECT_EQ(sociedad->currentText(), "Núñez y Ortega, S.L.P.");
    EXPECT_EQ(control<QAbstractButton>(*config, "cmdClave")->statusTip(), "Cambiar contraseña");
    // The personal logo is chosen from the pictures, as the college's is.
    EXPECT_EQ(control<QGroupBox>(*config, "logopers")->title(), " Logotipo Particular");
    EXPECT_TRUE(control<QGroupBox>(*config, "logopers")->findChild<QAbstractButton*>("CmdBuscarLogo"));

    // Aceptar and Cancelar are the buttons every dialog shares; the mail services go by their own names.
    EXPECT_EQ(control<QPushButton>(*config, "cmdaceptar")->toolTip(), "Aceptar");
    EXPECT_EQ(control<QPushButton>(*config, "cmdcancelar")->toolTip(), "Cancelar");
    QStringList servicios;
    for (QRadioButton* opcion : control<QGroupBox>(*config, "correo")->findChildren<QRadioButton*>())
        servicios << opcion->text();
    EXPECT_EQ(servicios, (QStringList{" Outlook Express v.5 o superior", " Otro (CDO)"}));
    // Nobody has logged in: the user list stands on nobody until the login is ticked.
    auto* usuarios = control<QComboBox>(*config, "usuario");
    EXPECT_EQ(usuarios->count(), 1);
    EXPECT_EQ(usuarios->currentIndex(), -1);
    pagina(5);
    auto* sesion = control<QCheckBox>(*config, "password");
    QTest::mouseClick(sesion, Qt::LeftButton, {}, QPoint(8, sesion->height() / 2));
    EXPECT_EQ(usuarios->currentText(), "ANA");
    QTest::mouseClick(sesion, Qt::LeftButton, {}, QPoint(8, sesion->height() / 2));

    const struct {
        const char* caja;
        int largo;
    } largos[] = {{"email_cons", 60}, {"web_act", 254}, {"cteweb", 254}};
    for (const auto& caso : largos)
        EXPECT_EQ(control<QLineEdit>(*config, caso.caja)->maxLength(), caso.largo) << caso.caja;

    // The MUSAAT fee is whole euros, up to five digits, shown as its mask shows them: without a point.
    pagina(1);
    auto* fijo = control<QLineEdit>(*config, "fijomusaat");
    fijo->setFocus();
    fijo->selectAll();
    teclear("1234567");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(fijo->text(), "12345");

    // Leaving C.C.-1, changed or not, gives C.C.-2 its value.
    pagina(0);
    auto* cc1 = control<QLineEdit>(*config, "factor_cc1");
    auto* cc2 = control<QLineEdit>(*config, "factor_cc2");
    cc2->setFocus();
    cc2->selectAll();
    teclear("2");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(cc2->text(), "2,00");
    QTest::mouseClick(cc1, Qt::LeftButton);
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(cc2->text(), cc1->text());
    // Only the Council's tables have a scale, and its label greys with it.
    auto* escala = control<QComboBox>(*config, "tablacip");
    QWidget* rotuloEscala = nullptr;
    for (QFormLayout* filas : escala->parentWidget()->findChildren<QFormLayout*>())
        rotuloEscala = rotuloEscala ? rotuloEscala : filas->labelForField(escala);
    ASSERT_TRUE(rotuloEscala);
    QRadioButton* honorarios = nullptr;
    for (QRadioButton* opcion : config->findChildren<QRadioButton*>())
        honorarios = opcion->text() == "% s/Tarifas Honorarios" ? opcion : honorarios;
    ASSERT_TRUE(honorarios);
    QTest::mouseClick(honorarios, Qt::LeftButton, {}, QPoint(8, honorarios->height() / 2));
    EXPECT_FALSE(escala->isEnabled());
    EXPECT_FALSE(rotuloEscala->isEnabled());

    // The size of the error log is carried, not offered.
    pagina(4);
    EXPECT_FALSE(control<QWidget>(*config, "sizefileerror")->isVisible());

    // The SMTP account, boxes and labels, is for the SMTP service only.
    auto* remite = control<QLineEdit>(*config, "emailfrom");
    auto* rotulo = qobject_cast<QFormLayout*>(remite->parentWidget()->layout())->labelForField(remite);
    ASSERT_TRUE(rotulo);
    EXPECT_FALSE(remite->isEnabled());
    EXPECT_FALSE(rotulo->isEnabled());
    // With SMTP chosen, the sender is selected whole whenever the user comes back to it, mouse or not.
    pagina(7);
    QRadioButton* smtp = nullptr;
    for (QRadioButton* opcion : control<QGroupBox>(*config, "correo")->findChildren<QRadioButton*>())
        smtp = opcion->text() == " Otro (CDO)" ? opcion : smtp;
    ASSERT_TRUE(smtp);
    QTest::mouseClick(smtp, Qt::LeftButton, {}, QPoint(8, smtp->height() / 2));
    ASSERT_TRUE(remite->isEnabled());
    QTest::mouseClick(remite, Qt::LeftButton);
    teclear("yo@example.com");
    pulsar(Qt::Key_Tab);
    QTest::mouseClick(remite, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(remite->selectedText(), "yo@example.com");
    // A support mailbox without an at sign keeps the focus, also when left a second time unchanged.
    pagina(7);
    auto* consulta = control<QLineEdit>(*config, "email_cons");
    consulta->setFocus();
    teclear("ab");
    guion.espera("El texto introducido no corresponde a un correo electrónico")
        .espera("El texto introducido no corresponde a un correo electrónico");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(enfocado(), "email_cons");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(enfocado(), "email_cons");
    EXPECT_TRUE(guion.cumplido());
    consulta->selectAll();
    pulsar(Qt::Key_Delete);
    pulsar(Qt::Key_Tab);
    EXPECT_NE(enfocado(), "email_cons");

    // Without maps there is no provider to choose; switched on again they are Google's, with their views.
    pagina(7);
    auto* mapas = control<QCheckBox>(*config, "vistamaps");
    auto* proveedor = control<QComboBox>(*config, "clasemaps");
    auto* vista = control<QComboBox>(*config, "vistamapstipo");
    ASSERT_TRUE(mapas->isChecked());
    marcar(mapas);
    EXPECT_FALSE(proveedor->isVisible());
    EXPECT_FALSE(vista->isVisible());
    marcar(mapas);
    EXPECT_EQ(proveedor->currentText(), "Google Maps");
    EXPECT_TRUE(proveedor->isVisible());
    EXPECT_TRUE(vista->isVisible());
    proveedor->setFocus();
    pulsar(Qt::Key_Up);
    ASSERT_EQ(proveedor->currentText(), "Bing Maps");
    EXPECT_FALSE(vista->isVisible());

    // A college that stops admitting companies has its members act on their own at the next look.
    pagina(4);
    auto* admite = control<QCheckBox>(*config, "sociedad");
    if (!admite->isChecked())
        marcar(admite);
    pagina(5);
    actuacion->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(actuacion->currentIndex(), 1);
    EXPECT_TRUE(sociedad->isVisible());
    pagina(4);
    marcar(admite);
    pagina(5);
    EXPECT_EQ(actuacion->currentIndex(), 0);
    EXPECT_TRUE(control<QComboBox>(*config, "col_pral")->isVisible());
}

// Where the college admits no companies, choosing to act as one is refused with a word of why, by the keyboard
// and by the mouse alike, and the member acts on his own.
TEST_F(Configuracion, ACompanyIsRefusedWhereTheCollegeAdmitsNone)
{
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* paginas = config->findChild<QTabWidget*>();
    auto* pestanas = paginas->findChild<QTabBar*>();
    const auto pagina = [&](int n) {
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(n).center());
    };
    pagina(4);
    auto* admite = control<QCheckBox>(*config, "sociedad");
    if (admite->isChecked())
        QTest::mouseClick(admite, Qt::LeftButton, {}, QPoint(8, admite->height() / 2));
    ASSERT_FALSE(admite->isChecked());
    pagina(5);
    auto* actuacion = control<QComboBox>(*config, "actuacion");
    ASSERT_EQ(actuacion->currentIndex(), 0);

    const std::pair<const char*, std::function<void()>> maneras[] = {
        {"key",
         [&] {
             actuacion->setFocus();
             pulsar(Qt::Key_Down);
         }},
        {"mouse",
         [&] {
             QTest::mouseClick(actuacion, Qt::LeftButton);
             QAbstractItemView* desplegada = actuacion->view();
             ASSERT_TRUE(desplegada->isVisible());
             const QRect fila = desplegada->visualRect(desplegada->model()->index(1, 0));
             QTest::mouseMove(desplegada->viewport(), fila.center());
             QTest::mouseClick(desplegada->viewport(), Qt::LeftButton, {}, fila.center());
         }},
    };
    for (const auto& [manera, elegir] : maneras) {
        SCOPED_TRACE(manera);
        guion.espera("Compruebe sí el Colegio admite la inscripción y actuación de Sociedades Profesionales");
        elegir();
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        ASSERT_FALSE(guion.mensajes.empty());
        EXPECT_EQ(guion.mensajes.back().titulo, "Información");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Informacion);
        EXPECT_EQ(actuacion->currentText(), "Persona Fisica");
        EXPECT_TRUE(control<QComboBox>(*config, "col_pral")->isVisible());
        guion.mensajes.clear();
    }
}

// Acting as a company, the partner who represents it and is a member of the college becomes the principal
// member, in the flags and in the college's row; without one the user is told, and the rest is stored.
TEST_F(Configuracion, AsACompanyItsRepresentativeBecomesThePrincipalMember)
{
    const struct {
        const char* representa; ///< the partner who represents the company, none when empty
        const char* aviso;      ///< what the user is told, nothing when empty
        const char* principal;  ///< the member flagged principal afterwards
    } casos[] = {
        {"00002", "", "00002"},
        {"", "Se desconoce asignación como usuario principal", "00001"},
        {"00009", "Registro no encontrado en personal.dbf", "00001"},
    };
    app.db.execute("INSERT INTO soc_apa (soc_id, codigo, apa, representa) VALUES ('00001', '00009', 1, 0)");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.representa);
        app.db.execute("UPDATE soc_apa SET representa = (codigo = ?)", {QString(caso.representa)});
        app.db.execute("UPDATE personal SET principal = (codigo = '00001')");
        app.ajustes._colpral = "00001";
        std::unique_ptr<Formulario> config = abrir(pantallas::config);
        auto* paginas = config->findChild<QTabWidget*>();
        paginas->setCurrentIndex(4);
        auto* admite = control<QCheckBox>(*config, "sociedad");
        if (!admite->isChecked())
            QTest::mouseClick(admite, Qt::LeftButton, {}, QPoint(8, admite->height() / 2));
        paginas->setCurrentIndex(5);
        auto* actuacion = control<QComboBox>(*config, "actuacion");
        actuacion->setFocus();
        if (actuacion->currentIndex() == 0)
            pulsar(Qt::Key_Down);
        ASSERT_EQ(actuacion->currentText(), "Sociedad Profesional");
        if (*caso.aviso)
            guion.espera(caso.aviso);
        clic(control<QPushButton>(*config, "cmdaceptar"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(config->isVisible()) << "the saving goes on";
        EXPECT_EQ(app.ajustes._actuacion, "J");
        QStringList marcados;
        for (const Record& fila : app.db.select(personal, where(personal.principal, true)))
            marcados << QString(fila[personal.codigo]);
        EXPECT_EQ(marcados, QStringList{caso.principal});
        EXPECT_TRUE(app.db.exists(soc_prof.principal, true));
        const std::optional<Record> fila = app.db.first(vglobal, where(vglobal.colegio, QString("ALBACETE")));
        ASSERT_TRUE(fila);
        EXPECT_EQ(QString((*fila)[vglobal.col_pral]), caso.principal);
        EXPECT_EQ(app.ajustes._colpral, caso.principal);
    }
}

// A principal member that no record has (the register of members is empty) stops the saving with the way of
// acting in front, and nothing is stored.
TEST_F(Configuracion, APrincipalNobodyHasSendsTheUserToTheWayOfActing)
{
    app.db.execute("UPDATE vglobal SET col_pral = '00099'");
    app.db.execute("DELETE FROM personal");
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    escribir(*config, "civa", "18");
    guion.espera("Se desconoce asignación como usuario principal");
    clic(control<QPushButton>(*config, "cmdaceptar"));
    ASSERT_TRUE(guion.cumplido());
    const Mensaje& aviso = guion.mensajes.back();
    EXPECT_EQ(aviso.texto, "Se desconoce asignación como usuario principal\n"
                           "Verifique la forma de actuación y Colegiado principal");
    EXPECT_EQ(aviso.titulo, "Asignación de usuario principal");
    EXPECT_EQ(aviso.icono, Icono::Aviso);
    EXPECT_TRUE(config->isVisible());
    EXPECT_EQ(config->findChild<QTabWidget*>()->currentIndex(), 5);
    EXPECT_EQ(enfocado(), "actuacion");
    EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("vGlobal.var")));
    EXPECT_EQ(app.ajustes._iva, Decimal(16));
    EXPECT_FALSE(app.db.exists(vglobal.civa, Decimal(18)));
}

// Choosing another college shows its row in every bound box and names the college's own scale after it.
TEST_F(Configuracion, ChoosingAnotherCollegeShowsItsRowAndNamesItsScale)
{
    app.db.execute("UPDATE vglobal SET colegio = 'CIUDAD REAL', civa = 10 WHERE colegio = 'TOLEDO'");
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* escala = control<QComboBox>(*config, "tablacip");
    EXPECT_EQ(escala->itemText(2), "Del Colegio actual [Albacete]");
    auto* colegio = control<QComboBox>(*config, "colegio");
    colegio->setFocus();
    while (colegio->currentText() != "CIUDAD REAL" && colegio->currentIndex() + 1 < colegio->count())
        pulsar(Qt::Key_Down);
    ASSERT_EQ(colegio->currentText(), "CIUDAD REAL");
    EXPECT_EQ(escala->itemText(2), "Del Colegio actual [Ciudad Real]");
    EXPECT_EQ(control<QLineEdit>(*config, "civa")->text(), "10,00");
}

// What is not bound to the settings row stays as the user left it when another college is shown: the wallpaper
// typed, the large buttons and the error log, and Aceptar keeps them.
TEST_F(Configuracion, AnotherCollegeShownLeavesTheUnboundChoicesAsTheyWere)
{
    app.db.execute("UPDATE vglobal SET colegio = 'CIUDAD REAL', civa = 10 WHERE colegio = 'TOLEDO'");
    app.ajustes._tapiz = "Fondo_Tavorix06.JPG";
    app.ajustes._bigbotonesbarra = false;
    app.ajustes._fileerror = true;
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* tapiz = control<QComboBox>(*config, "tapiz");
    aSuPagina(tapiz);
    tapiz->lineEdit()->setFocus();
    tapiz->lineEdit()->selectAll();
    teclear("Playa.png");
    pulsar(Qt::Key_Tab);
    auto* grandes = control<QCheckBox>(*config, "chkGrande");
    aSuPagina(grandes);
    clic(grandes);
    auto* errores = control<QCheckBox>(*config, "fileerror");
    aSuPagina(errores);
    clic(errores);

    auto* colegio = control<QComboBox>(*config, "colegio");
    colegio->setFocus();
    while (colegio->currentText() != "CIUDAD REAL" && colegio->currentIndex() + 1 < colegio->count())
        pulsar(Qt::Key_Down);
    ASSERT_EQ(colegio->currentText(), "CIUDAD REAL");
    EXPECT_EQ(control<QLineEdit>(*config, "civa")->text(), "10,00");
    EXPECT_EQ(tapiz->currentText(), "Playa.png");
    EXPECT_TRUE(grandes->isChecked());
    EXPECT_FALSE(errores->isChecked());

    clic(control<QPushButton>(*config, "cmdaceptar"));
    ASSERT_FALSE(config->isVisible()) << (guion.mensajes.empty() ? ""
                                                                 : guion.mensajes.back().texto.toStdString());
    EXPECT_EQ(app.ajustes._nombrecol, "CIUDAD REAL");
    EXPECT_EQ(app.ajustes._tapiz, "Playa.png");
    EXPECT_TRUE(app.ajustes._bigbotonesbarra);
    EXPECT_FALSE(app.ajustes._fileerror);
}

// The search for the principal may add the member it returns: the list is read again and stands on him.
TEST_F(Configuracion, AMemberAddedFromTheSearchIsTheOneTheListStandsOn)
{
    registro.registrar(
        pantallas::buscarC, [](Contexto& app, const pantallas::PeticionDirectorio&) -> Formulario* {
            app.db.execute("INSERT INTO personal (codigo, nombre, apellido1) VALUES ('00007', 'Rosa', 'Gil')");
            return new Contesta(app, QString("00007"));
        });
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    config->findChild<QTabWidget*>()->setCurrentIndex(5);
    clic(control<QAbstractButton>(*config, "cmdBuscarPrincipal"));
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    auto* miembros = control<QComboBox>(*config, "col_pral");
    EXPECT_EQ(miembros->currentData().toString(), "00007");
    EXPECT_EQ(miembros->currentText(), "Rosa Gil");
}

// The preview shows the working wallpaper on the main window, or the working colour when it names none;
// Restaurar and closing the form bring the saved ones back.
TEST_F(Configuracion, ThePreviewLastsUntilRestoredOrClosed)
{
    app.ajustes._tapiz = "Fondo_Tavorix06.JPG";
    app.ajustes._fondo = 0x336699;
    std::vector<std::pair<QString, int>> mostrados;
    app.mostrarFondo = [&](const QString& tapiz, int fondo) { mostrados.emplace_back(tapiz, fondo); };
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* paginas = config->findChild<QTabWidget*>();
    auto* pestanas = paginas->findChild<QTabBar*>();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(3).center());
    auto* tapiz = control<QComboBox>(*config, "tapiz");
    tapiz->lineEdit()->setFocus();
    tapiz->lineEdit()->selectAll();
    pulsar(Qt::Key_Delete);
    pulsar(Qt::Key_Tab);
    clic(control<QPushButton>(*config, "cmdPrevisualizar"));
    ASSERT_FALSE(mostrados.empty());
    EXPECT_EQ(mostrados.back(), (std::pair<QString, int>{"", 0x336699}));

    clic(control<QPushButton>(*config, "cmdRestaurar"));
    EXPECT_EQ(mostrados.back(), (std::pair<QString, int>{"Fondo_Tavorix06.JPG", 0x336699}));
    EXPECT_EQ(tapiz->currentText(), "Fondo_Tavorix06.JPG");

    tapiz->lineEdit()->setFocus();
    tapiz->lineEdit()->selectAll();
    pulsar(Qt::Key_Delete);
    clic(control<QPushButton>(*config, "cmdPrevisualizar"));
    clic(control<QPushButton>(*config, "cmdcancelar"));
    config.reset();
    EXPECT_EQ(mostrados.back(), (std::pair<QString, int>{"Fondo_Tavorix06.JPG", 0x336699}));
    EXPECT_EQ(app.ajustes._tapiz, "Fondo_Tavorix06.JPG");
}

// A disk without room for the settings file stores nothing at all and says why, in words the user knows;
// the form stays open with what was typed, and stores it all once there is room.
TEST_F(Configuracion, ADiskWithoutRoomStoresNothingAndTheFormKeepsWhatWasTyped)
{
    // A long clause of its own makes the settings file larger than the room left, while the rows fit.
    const qint64 base = QFileInfo(app.carpetas.contenedor()).size();
    app.ajustes._pdcppers = true;
    app.ajustes._pdcptexto =
        QString("Cláusula de la casa, larga como un contrato.\r\n").repeated(int(base / 20));
    ASSERT_TRUE(succeeds(ajustes::guardar(app)));
    const QByteArray archivo = *os::readFile(app.carpetas.ruta("vGlobal.var"));
    const Guardado antes = alArrancar(app.carpetas.trabajo);
    ASSERT_EQ(antes.ivas, QSet<QString>{"21"});

    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    escribir(*config, "civa", "19");
    {
        const LimiteDeArchivos limite(static_cast<rlim_t>(base + archivo.size() / 2));
        guion.espera("no queda espacio en el disco");
        clic(control<QPushButton>(*config, "cmdaceptar"));
    }
    EXPECT_TRUE(guion.cumplido());
    EXPECT_THAT(guion.mensajes.back().texto, Contiene("vGlobal.var"));
    EXPECT_TRUE(config->isVisible());
    EXPECT_THAT(control<QLineEdit>(*config, "civa")->text(), Contiene("19"));
    EXPECT_EQ(app.ajustes._iva, Decimal(16));
    EXPECT_EQ(*os::readFile(app.carpetas.ruta("vGlobal.var")), archivo);
    EXPECT_EQ(alArrancar(app.carpetas.trabajo).ivas, antes.ivas);
    EXPECT_THAT(sobrantes(app.carpetas.trabajo), testing::IsEmpty());

    clic(control<QPushButton>(*config, "cmdaceptar"));
    EXPECT_FALSE(config->isVisible());
    const Guardado despues = alArrancar(app.carpetas.trabajo);
    EXPECT_EQ(despues.ivas, QSet<QString>{"19"});
    EXPECT_EQ(despues.iva, Decimal(19));
    EXPECT_THAT(sobrantes(app.carpetas.trabajo), testing::IsEmpty());
}

// Aceptar copies each choice as its rule says: a scale only for the quota method that uses one, the cost mode
// as 0 or 1, no visa amounts where their boxes were cleared, no own clauses without the clause, the empty
// picture for an empty personal logo; and the main window shows the colour where no wallpaper is chosen.
TEST_F(Configuracion, AcceptedTheChoicesBecomeTheSettingsInMemoryAndInTheFile)
{
    app.ajustes._tapiz = "Fondo_Tavorix06.JPG";
    app.ajustes._fondo = 0x336699;
    std::vector<std::pair<QString, int>> mostrados;
    app.mostrarFondo = [&](const QString& tapiz, int fondo) { mostrados.emplace_back(tapiz, fondo); };
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* paginas = config->findChild<QTabWidget*>();
    const auto pagina = [&](int i) {
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(i).center());
        ASSERT_EQ(paginas->currentIndex(), i);
    };
    clic(control<QRadioButton>(*config, "calculocip2"));

    pagina(2);
    clic(control<QRadioButton>(*config, "costemodo1"));
    clic(control<QRadioButton>(*config, "derechos_v3"));
    clic(control<QCheckBox>(*config, "dere_v_urg"));
    clic(control<QCheckBox>(*config, "dere_v_do"));
    escribir(*config, "dere_vcurg", "30");
    escribir(*config, "dere_vcdo", "12");
    clic(control<QRadioButton>(*config, "derechos_v1"));

    pagina(3);
    auto* tapiz = control<QComboBox>(*config, "tapiz");
    tapiz->lineEdit()->setFocus();
    tapiz->lineEdit()->selectAll();
    pulsar(Qt::Key_Delete);
    pulsar(Qt::Key_Tab);

    pagina(4);
    clic(control<QCheckBox>(*config, "pdcppers"));
    control<QPlainTextEdit>(*config, "pdcptexto")->setFocus();
    teclear("Sus datos son nuestros.");
    clic(control<QCheckBox>(*config, "pdcp"));

    clic(control<QPushButton>(*config, "cmdaceptar"));
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.back().texto.toStdString();
    EXPECT_FALSE(config->isVisible());
    config.reset();
    ASSERT_FALSE(mostrados.empty());
    EXPECT_EQ(mostrados.back(), (std::pair<QString, int>{"", 0x336699}));
    // What a workstation that starts now loads from the file.
    app.ajustes = {};
    ajustes::var_leer(app, false);
    const Ajustes& a = app.ajustes;
    EXPECT_EQ(a._cip, 2);
    EXPECT_EQ(a._ciptabla, "");
    EXPECT_EQ(a._costemodo, 0);
    EXPECT_EQ(a._visados, 1);
    EXPECT_EQ(a._vis_urg, Decimal(0));
    EXPECT_EQ(a._vis_do, Decimal(0));
    EXPECT_FALSE(a._pdcp);
    EXPECT_FALSE(a._pdcppers);
    EXPECT_FALSE(a._pdcppersemail);
    EXPECT_EQ(a._pdcptexto, "");
    EXPECT_EQ(a._pdcpemail, "");
    EXPECT_EQ(a._tapiz, "");
    EXPECT_EQ(a._fondo, 0x336699);
    EXPECT_EQ(a._logopersonal, app.carpetas.ruta("BMPS/NADA.BMP"));
}

// Cancelar and the close box discard alike: no setting, no row and no file changes.
TEST_F(Configuracion, CancelledOrClosedNothingChanges)
{
    app.ajustes._emailsmtp = "smtp.antes.es";
    const Decimal iva = app.ajustes._iva;
    const auto ivas = [&] {
        QStringList vistos;
        for (const Record& fila : app.db.select(vglobal))
            vistos << Decimal(fila[vglobal.civa]).toString();
        return vistos;
    };
    const QStringList antes = ivas();
    for (const bool cerrar : {false, true}) {
        SCOPED_TRACE(cerrar ? "close box" : "Cancelar");
        std::unique_ptr<Formulario> config = abrir(pantallas::config);
        escribir(*config, "civa", "18");
        pulsarEnSuPagina<QRadioButton>(*config, "serv_email2");
        escribir(*config, "emailsmtp", "smtp.despues.es");
        if (cerrar)
            config->close();
        else
            clic(control<QPushButton>(*config, "cmdcancelar"));
        EXPECT_FALSE(config->isVisible());
        EXPECT_EQ(app.ajustes._emailsmtp, "smtp.antes.es");
        EXPECT_EQ(app.ajustes._iva, iva);
        EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("vGlobal.var")));
        EXPECT_EQ(ivas(), antes);
    }
}

// In a child process, on the folder it is given: sets VAT 19, the login and a mail server, and accepts.
TEST(ConfiguracionHijo, DISABLED_Acepta)
{
    const QString carpeta = qEnvironmentVariable("TAVORIX_CONFIGURACION");
    if (carpeta.isEmpty())
        GTEST_SKIP() << "only as a child of the test below";
    Guion guion;
    Registro registro;
    Contexto app{guion, registro};
    app.carpetas = {carpeta, carpeta};
    app.db.open(app.carpetas.contenedor()).require();
    ajustes::var_leer(app, false);
    registrarPantallas(registro);
    std::unique_ptr<Formulario> config = registro.crear(app, pantallas::config, {});
    config->show();
    QApplication::setActiveWindow(config.get());
    QApplication::processEvents();
    auto* iva = config->findChild<QLineEdit*>("civa");
    iva->setFocus();
    iva->selectAll();
    teclear("19");
    pulsar(Qt::Key_Tab);
    config->findChild<QTabWidget*>()->setCurrentIndex(5);
    config->findChild<QCheckBox*>("password")->setFocus();
    pulsar(Qt::Key_Space);
    config->findChild<QTabWidget*>()->setCurrentIndex(7);
    config->findChild<QLineEdit*>("emailsmtp")->setText("smtp.nuevo.es");
    // Whoever kills it knows from here on that it is storing.
    std::cout << "aceptar" << std::endl;
    QElapsedTimer reloj;
    reloj.start();
    clic(config->findChild<QPushButton*>("cmdaceptar"));
    std::cout << "hecho " << reloj.nsecsElapsed() / 1000 << std::endl;
    EXPECT_FALSE(config->isVisible());
}

// Killed at any moment of Aceptar, the next start finds the rows and the settings file both as they were
// or both as saved: never a login on in the rows and off in the file.
TEST_F(Configuracion, KilledDuringAceptarTheNextStartFindsTheOldSettingsOrTheNewNeverAMix)
{
    app.db.execute("INSERT INTO users (userid, user_tipo) VALUES ('ANA', '1')");
    app.ajustes._email = 2;
    ASSERT_TRUE(succeeds(ajustes::guardar(app)));
    app.db.close();
    const QString trabajo = app.carpetas.trabajo;
    const QString contenedor = app.carpetas.contenedor();
    const QString archivo = app.carpetas.ruta("vGlobal.var");
    ASSERT_TRUE(QFile::copy(contenedor, contenedor + ".antes"));
    ASSERT_TRUE(QFile::copy(archivo, trabajo + "/ajustes.antes"));
    const auto volverAlPrincipio = [&] {
        for (const QString& sobrante : sobrantes(trabajo))
            QFile::remove(trabajo + '/' + sobrante);
        QFile::remove(contenedor + "-journal");
        for (const auto& [copia, original] :
             {std::pair{contenedor + ".antes", contenedor}, std::pair{trabajo + "/ajustes.antes", archivo}}) {
            QFile::remove(original);
            QFile::copy(copia, original);
        }
    };

    // Starts the child and gives how long its Aceptar took, or kills it that many microseconds into it.
    const auto hijo = [&](std::optional<qint64> matarA) -> qint64 {
        QProcess proceso;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("TAVORIX_CONFIGURACION", trabajo);
        proceso.setProcessEnvironment(entorno);
        proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proceso.start(QCoreApplication::applicationFilePath(),
                      {"--gtest_also_run_disabled_tests", "--gtest_filter=ConfiguracionHijo.DISABLED_Acepta"});
        QByteArray salida;
        while (!salida.contains("aceptar\n") && proceso.waitForReadyRead(30000))
            salida += proceso.readAllStandardOutput();
        if (matarA) {
            QThread::usleep(static_cast<unsigned long>(*matarA));
            proceso.kill();
        }
        proceso.waitForFinished(30000);
        salida += proceso.readAllStandardOutput();
        const qsizetype hecho = salida.indexOf("hecho ");
        return hecho < 0 ? -1 : salida.sliced(hecho + 6).trimmed().split('\n').front().toLongLong();
    };

    const qint64 duracion = hijo(std::nullopt);
    ASSERT_GT(duracion, 0) << "the child did not store the settings";
    const Guardado nuevo = alArrancar(trabajo);
    ASSERT_EQ(nuevo.ivas, QSet<QString>{"19"});
    ASSERT_TRUE(nuevo.password);
    volverAlPrincipio();
    const Guardado viejo = alArrancar(trabajo);

    int antiguos = 0;
    int nuevos = 0;
    for (int vez = 0; vez < 40; ++vez) {
        const qint64 instante = QRandomGenerator::global()->bounded(duracion * 3 / 2 + 1);
        SCOPED_TRACE(instante);
        hijo(instante);
        const Guardado visto = alArrancar(trabajo);
        ASSERT_EQ(visto.accesos.size(), 1);
        EXPECT_EQ(visto.accesos.values().front(), visto.password);
        const bool esNuevo = visto.ivas == nuevo.ivas;
        EXPECT_TRUE(esNuevo || visto.ivas == viejo.ivas);
        EXPECT_EQ(visto.iva, esNuevo ? nuevo.iva : viejo.iva);
        EXPECT_EQ(visto.password, esNuevo);
        EXPECT_EQ(visto.smtp, esNuevo ? nuevo.smtp : viejo.smtp);
        EXPECT_THAT(sobrantes(trabajo), testing::IsEmpty());
        ++(esNuevo ? nuevos : antiguos);
        volverAlPrincipio();
    }
    std::cout << "killed during Aceptar (" << duracion << " us): " << antiguos << " found as they were, "
              << nuevos << " as saved\n";
}

// The key button of the login page changes the password of the user chosen there, who must prove his own old
// one; the logged-in user's row stays as it was.
TEST_F(Configuracion, TheKeyButtonChangesThePasswordOfTheUserChosenThere)
{
    for (const auto& [id, clave] : {std::pair{"ANA", "clave-ana"}, std::pair{"OTRO", "clave-otro"}})
        ASSERT_TRUE(app.db.transaction([&, id = id, clave = clave] {
            Record fila = app.db.newRecord(users);
            fila.set(users.userid, id);
            fila.set(users.password, *huellaDeClave(clave));
            fila.set(users.user_tipo, "1");
            fila.set(users.fecha_pass, Date(2023, 1, 10));
            app.db.insert(users, fila);
        }));
    app.ajustes._password = true;
    app.usuario = {.id = "ANA", .identificado = true, .supervisor = true, ._user_edit = true};
    app.reloj.stopAt(Date(2024, 5, 20));
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* usuarios = control<QComboBox>(*config, "usuario");
    ASSERT_TRUE(usuarios->isEnabled());
    aSuPagina(usuarios);
    usuarios->setFocus();
    const int otro = usuarios->findText("OTRO");
    ASSERT_GE(otro, 0);
    while (usuarios->currentIndex() != otro)
        pulsar(usuarios->currentIndex() < otro ? Qt::Key_Down : Qt::Key_Up);

    QString mostrado;
    alAbrirse([&](QWidget& cambio) {
        mostrado = cambio.findChild<QLineEdit*>("txtUserName")->text();
        for (const auto& [caja, texto] :
             {std::pair{"txtOldPassword", "clave-otro"}, std::pair{"txtNewPassword", "tejado7"},
              std::pair{"txtConfirm", "tejado7"}}) {
            QLineEdit* destino = cambio.findChild<QLineEdit*>(caja);
            destino->setFocus();
            teclear(texto);
        }
        clic(cambio.findChild<QPushButton*>("cmdOK"));
    });
    pulsarEnSuPagina<QAbstractButton>(*config, "cmdClave");
    EXPECT_EQ(mostrado, "OTRO");
    const auto fila = [&](const char* id) { return *app.db.first(users, where(users.userid, QString(id))); };
    EXPECT_TRUE(claveCorrecta(fila("OTRO")[users.password], "TEJADO7"));
    EXPECT_EQ(Date(fila("OTRO")[users.fecha_pass]), Date(2024, 5, 20));
    EXPECT_TRUE(claveCorrecta(fila("ANA")[users.password], "CLAVE-ANA"));
    EXPECT_EQ(Date(fila("ANA")[users.fecha_pass]), Date(2023, 1, 10));
}

// The error log is emptied at once on Sí, whatever the form's Aceptar or Cancelar; the wallpaper is chosen from
// its folder, offered for creation, and a file that is no picture leaves the name as it was.
TEST_F(Configuracion, TheLogIsEmptiedAtOnceAndTheWallpaperIsChosenFromItsFolder)
{
    const QString log = app.carpetas.ruta("Error.Txt");
    ASSERT_TRUE(os::replaceFile(log, "*** un error ***\r\n"));
    app.ajustes._tapiz = "Fondo_Tavorix06.JPG";
    QDir(app.carpetas.ruta("FONDOS")).removeRecursively();
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* vaciar = control<QPushButton>(*config, "cmdVaciar");
    aSuPagina(vaciar);
    guion.espera("¿Borrar el contenido del archivo de errores?", Respuesta::No);
    clic(vaciar);
    EXPECT_EQ(guion.mensajes.back().titulo, "Vaciar archivo errores");
    EXPECT_EQ(*os::readFile(log), "*** un error ***\r\n");
    guion.espera("¿Borrar el contenido del archivo de errores?", Respuesta::Si);
    clic(vaciar);
    EXPECT_EQ(*os::readFile(log), "");
    // Emptied again, it is an empty file made now, also when it was empty already.
    const QDateTime anteayer = QDateTime::currentDateTime().addDays(-2);
    {
        QFile vacio(log);
        ASSERT_TRUE(vacio.open(QIODevice::ReadWrite));
        ASSERT_TRUE(vacio.setFileTime(anteayer, QFileDevice::FileModificationTime));
    }
    guion.espera("¿Borrar el contenido del archivo de errores?", Respuesta::Si);
    clic(vaciar);
    EXPECT_GT(QFileInfo(log).lastModified(), anteayer.addDays(1));

    auto* tapiz = control<QComboBox>(*config, "tapiz");
    auto* elegir = control<QAbstractButton>(*config, "cmdTapiz");
    aSuPagina(elegir);
    const QString fondos = app.carpetas.ruta("FONDOS");
    guion.espera("¿Permite que TAVORIX cree dicha carpeta?", Respuesta::Si).elige({fondos + "/notas.txt"});
    guion.espera("La imagen seleccionada no es un archivo tipo BMP, GIF, JPG, TIF o PNG");
    clic(elegir);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(QFileInfo(fondos).isDir());
    EXPECT_EQ(guion.peticiones.back().boton, "Seleccionar");
    EXPECT_EQ(QDir(guion.peticiones.back().inicial).canonicalPath(), QDir(fondos).canonicalPath());
    EXPECT_EQ(guion.mensajes.back().titulo, "Aviso");
    EXPECT_EQ(tapiz->currentText(), "Fondo_Tavorix06.JPG");
    guion.elige({});
    clic(elegir);
    EXPECT_EQ(tapiz->currentText(), "Fondo_Tavorix06.JPG");
    guion.elige({fondos + "/Atardecer.png"});
    clic(elegir);
    EXPECT_EQ(tapiz->currentText(), "Atardecer.png");

    clic(control<QPushButton>(*config, "cmdcancelar"));
    EXPECT_EQ(*os::readFile(log), "") << "emptied for good";
    EXPECT_EQ(app.ajustes._tapiz, "Fondo_Tavorix06.JPG");
}

// The pages are turned by their keys from any box, the lists too, and the page brought to the front by them
// runs its rules as a click on its tab does: the companies cleared on Opciones make Personal act as a person.
TEST_F(Configuracion, ThePagesAreTurnedByTheirKeysFromTheListsTooAndRunTheirRules)
{
    app.db.execute("UPDATE vglobal SET sociedad = 1 WHERE colegio = 'ALBACETE'");
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* paginas = control<QTabWidget>(*config, "paginas");
    const struct {
        const char* lista;
        int pagina;
    } listas[] = {{"tablacip", 0}, {"moneda", 2}, {"actuacion", 5}, {"col_pral", 5}, {"clasemaps", 7}};
    for (const auto& [nombre, pagina] : listas) {
        SCOPED_TRACE(nombre);
        auto* lista = control<QComboBox>(*config, nombre);
        paginas->setCurrentIndex(pagina);
        ASSERT_TRUE(lista->isEnabled() && lista->isVisible());
        lista->setFocus();
        const QString antes = lista->currentText();
        pulsar(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(paginas->currentIndex(), (pagina + 1) % paginas->count());
        paginas->setCurrentIndex(pagina);
        lista->setFocus();
        pulsar(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(paginas->currentIndex(), (pagina + paginas->count() - 1) % paginas->count());
        EXPECT_EQ(lista->currentText(), antes);
    }

    auto* actuacion = control<QComboBox>(*config, "actuacion");
    aSuPagina(actuacion);
    actuacion->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(actuacion->currentText(), "Sociedad Profesional");
    pulsar(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(paginas->currentIndex(), 4);
    auto* admite = control<QCheckBox>(*config, "sociedad");
    admite->setFocus();
    pulsar(Qt::Key_Space);
    ASSERT_FALSE(admite->isChecked());
    pulsar(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(paginas->currentIndex(), 5);
    EXPECT_EQ(actuacion->currentText(), "Persona Fisica");
    EXPECT_TRUE(control<QWidget>(*config, "col_pral")->isVisible());
}

// The college chosen at the top is the one the rules and Aceptar follow: its code, its official-works minimum
// (code 6 only), its quota method's boxes; the controls bound to no field keep what they showed.
TEST_F(Configuracion, TheRulesAndAceptarFollowTheCollegeChosen)
{
    app.db.execute("INSERT INTO vglobal (colegio, codigo_col, calculocip, col_pral, actuacion) "
                   "SELECT 'BADAJOZ', 6, 2, col_pral, 'F' FROM vglobal WHERE colegio = 'ALBACETE'");
    app.ajustes._costemodo = 1;
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* colegio = control<QComboBox>(*config, "colegio");
    auto* codigo = control<QLineEdit>(*config, "codigo_col");
    auto* minimo = control<QWidget>(*config, "ob_of_min");
    auto* escala = control<QComboBox>(*config, "tablacip");
    auto* honorarios = control<QWidget>(*config, "porc_hono");
    auto* cc1 = control<QWidget>(*config, "factor_cc1");
    auto* detallado = control<QRadioButton>(*config, "costemodo2");
    const auto elegirColegio = [&](const QString& nombre) {
        colegio->setFocus();
        while (colegio->currentIndex() > 0)
            pulsar(Qt::Key_Up);
        while (colegio->currentText() != nombre && colegio->currentIndex() + 1 < colegio->count())
            pulsar(Qt::Key_Down);
        ASSERT_EQ(colegio->currentText(), nombre);
    };
    ASSERT_EQ(codigo->text(), "02");
    EXPECT_FALSE(minimo->isVisible());
    ASSERT_TRUE(detallado->isChecked());

    elegirColegio("BADAJOZ");
    EXPECT_EQ(codigo->text(), "06");
    EXPECT_TRUE(minimo->isVisible());
    EXPECT_FALSE(escala->isEnabled());
    EXPECT_TRUE(honorarios->isEnabled());
    EXPECT_FALSE(cc1->isEnabled());
    EXPECT_EQ(escala->itemText(2), "Del Colegio actual [Badajoz]");
    EXPECT_TRUE(detallado->isChecked());

    elegirColegio("ALBACETE");
    EXPECT_EQ(codigo->text(), "02");
    EXPECT_FALSE(minimo->isVisible());
    EXPECT_TRUE(escala->isEnabled());
    EXPECT_FALSE(honorarios->isEnabled());
    EXPECT_TRUE(cc1->isEnabled());

    elegirColegio("BADAJOZ");
    clic(control<QPushButton>(*config, "cmdaceptar"));
    ASSERT_FALSE(config->isVisible()) << (guion.mensajes.empty() ? ""
                                                                 : guion.mensajes.back().texto.toStdString());
    EXPECT_EQ(app.ajustes._nombrecol, "BADAJOZ");
    EXPECT_EQ(app.ajustes._ncolegio, 6);
    EXPECT_EQ(app.ajustes._cip, 2);
    EXPECT_EQ(app.ajustes._ciptabla, "");
    EXPECT_EQ(app.ajustes._costemodo, 1);
}

// A wallpaper folder the user does not let the form create leaves the picture dialog in the working folder; a
// picture chosen in another folder is kept by its name alone, and the preview looks for it among the
// wallpapers.
TEST_F(Configuracion, AWallpaperChosenElsewhereIsKeptByItsName)
{
    QDir(app.carpetas.ruta("FONDOS")).removeRecursively();
    std::vector<std::pair<QString, int>> mostrados;
    app.mostrarFondo = [&](const QString& tapiz, int fondo) { mostrados.emplace_back(tapiz, fondo); };
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* paginas = config->findChild<QTabWidget*>();
    auto* pestanas = paginas->findChild<QTabBar*>();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(3).center());
    guion.espera("¿Permite que TAVORIX cree dicha carpeta?", Respuesta::No).elige({"/otra/parte/Playa.JPG"});
    clic(control<QAbstractButton>(*config, "cmdTapiz"));
    ASSERT_TRUE(guion.cumplido());
    const Mensaje& pregunta = guion.mensajes.back();
    EXPECT_EQ(pregunta.titulo, "Carpeta inexistente");
    EXPECT_EQ(pregunta.icono, Icono::Aviso);
    EXPECT_EQ(pregunta.botones, Botones::SiNo);
    EXPECT_TRUE(pregunta.texto.startsWith("La carpeta [")) << pregunta.texto.toStdString();
    EXPECT_THAT(pregunta.texto,
                Contiene("] no existe.\nDicha carpeta es el lugar donde deben almacenarse los fondos "
                         "de pantalla de la aplicación Tavorix.\n¿Permite que TAVORIX cree dicha "
                         "carpeta?"));
    EXPECT_FALSE(QDir(app.carpetas.ruta("FONDOS")).exists());
    EXPECT_EQ(QDir(guion.peticiones.back().inicial).canonicalPath(),
              QDir(app.carpetas.trabajo).canonicalPath());
    EXPECT_EQ(control<QComboBox>(*config, "tapiz")->currentText(), "Playa.JPG");
    clic(control<QPushButton>(*config, "cmdPrevisualizar"));
    ASSERT_FALSE(mostrados.empty());
    EXPECT_EQ(mostrados.back().first, "Playa.JPG");
}

// The principal's search: a code that the register lacks is told and the list is still set to it; an empty
// answer changes nothing.
TEST_F(Configuracion, ThePrincipalsSearchTellsOfACodeTheRegisterLacks)
{
    QString respuesta;
    QStringList pedidos;
    registro.registrar(
        pantallas::buscarC, [&](Contexto& app, const pantallas::PeticionDirectorio& peticion) -> Formulario* {
            pedidos << peticion.opcion + "|" + peticion.codigo.value_or("-") + "|" + peticion.tabla.toUpper();
            return new Contesta(app, respuesta);
        });
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* paginas = config->findChild<QTabWidget*>();
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(5).center());
    auto* miembros = control<QComboBox>(*config, "col_pral");
    const QString antes = miembros->currentData().toString();
    ASSERT_FALSE(antes.isEmpty());

    respuesta = "";
    clic(control<QAbstractButton>(*config, "cmdBuscarPrincipal"));
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0], "COLEGIADO|" + antes + "|VRPERSONALLISTA");
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_EQ(miembros->currentData().toString(), antes);

    respuesta = "00077Nadie";
    guion.espera("Arquitecto Técnico no encontrado");
    clic(control<QAbstractButton>(*config, "cmdBuscarPrincipal"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().texto, "Arquitecto Técnico no encontrado");
    EXPECT_EQ(guion.mensajes.back().titulo, "Busqueda");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_TRUE(config->isVisible());
}

// The principal's search is the register of members, or of companies when the practice acts as one, standing on
// the principal: its cards can be opened, so that one may be added or corrected before choosing, and only
// Eliminar is missing, since it was given a code. Cancelar leaves the principal as it was.
TEST_F(Configuracion, ThePrincipalsSearchIsTheRegisterStandingOnThePrincipal)
{
    app.db.execute("INSERT INTO soc_prof (codigo, soc_nombre) VALUES ('00002', 'Ortega Arquitectura, S.L.P.')");
    app.db.execute("UPDATE soc_prof SET principal = (codigo = '00002')");
    app.db.execute("UPDATE personal SET principal = (codigo = '00002')");
    app.ajustes._colpral = "00002";
    for (const bool juridica : {false, true}) {
        SCOPED_TRACE(juridica ? "company" : "member");
        app.db.execute("UPDATE vglobal SET sociedad = 1, actuacion = ?, soc_pral = '00002', col_pral = '00002' "
                       "WHERE colegio = 'ALBACETE'",
                       {juridica ? "J" : "F"});
        app.ajustes._sociedad = true;
        app.ajustes._socpral = juridica ? "00002" : "00000";
        std::unique_ptr<Formulario> config = abrir(pantallas::config);
        auto* principales = control<QComboBox>(*config, juridica ? "soc_pral" : "col_pral");
        auto* buscar = control<QAbstractButton>(*config, "cmdBuscarPrincipal");
        aSuPagina(buscar);
        ASSERT_TRUE(principales->isVisible());
        ASSERT_EQ(principales->currentData().toString(), "00002");
        bool visto = false;
        alAbrirse([&](QWidget& ventana) {
            auto* lista = dynamic_cast<FormLista*>(&ventana);
            if (!lista) {
                ADD_FAILURE() << ventana.windowTitle().toStdString();
                ventana.close();
                return;
            }
            visto = true;
            EXPECT_EQ(lista->windowTitle(),
                      juridica ? "Sociedades Profesionales" : "Arquitectos Tecnicos Colegiados");
            EXPECT_EQ(lista->codigoActual(), "00002");
            EXPECT_TRUE(lista->boton("cmd_borrar")->isHidden());
            for (const char* boton : {"cmd_nueva", "cmd_editar", "cmd_ver"})
                EXPECT_FALSE(lista->boton(boton)->isHidden()) << boton;
            clicCelda(lista->rejilla(), 0);
            clic(lista->boton("CmdCancelar"));
        });
        clic(buscar);
        ASSERT_TRUE(visto);
        EXPECT_EQ(principales->currentData().toString(), "00002");
        EXPECT_TRUE(guion.mensajes.empty());
        config->close();
    }
}

// The default data-protection clauses name the principal member, his address as a member's is written, and the
// mail address the messages go from: the SMTP sender once that service is chosen, his own otherwise.
TEST_F(Configuracion, TheDefaultClausesNameThePrincipalAndTheSendersAddress)
{
    app.db.execute("UPDATE personal SET nombre = 'Begoña', apellido1 = 'Núñez', apellido2 = 'Arroyo', "
                   "direccion = 'Calle Mayor 3', cod_postal = '37001', localidad = 'Salamanca', "
                   "provincia = 'SALAMANCA', email = 'bego@ejemplo.es'");
    app.ajustes._email = 1;
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* paginas = config->findChild<QTabWidget*>();
    const auto pagina = [&](int i) {
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(i).center());
        ASSERT_EQ(paginas->currentIndex(), i);
    };
    auto* defecto = control<QPlainTextEdit>(*config, "pdcptexto_defecto");
    EXPECT_TRUE(
        defecto->toPlainText().startsWith("POLÍTICA DE PRIVACIDAD\nResponsable: Begoña Núñez Arroyo\n"
                                          "Correo electrónico: bego@ejemplo.es\n"
                                          "Dirección postal: Calle Mayor 3 37001 Salamanca (Salamanca)\n"))
        << defecto->toPlainText().toStdString();

    pagina(7);
    clic(control<QRadioButton>(*config, "serv_email2"));
    escribir(*config, "emailfrom", "despacho@ejemplo.es");
    pagina(4);
    QTest::mouseClick(paginas->currentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_THAT(defecto->toPlainText(), Contiene("\nCorreo electrónico: despacho@ejemplo.es\n"));
    // The e-mail clause sends the reader to the address the message came from, naming none.
    EXPECT_THAT(control<QPlainTextEdit>(*config, "pdcpemail_defecto")->toPlainText(),
                Contiene("a la dirección de correo remitente o también puede enviarnos por correo ordinario a "
                         "Calle Mayor 3 37001 Salamanca (Salamanca)"));
}

// Acting as a company, the clause names the company and writes its address as a company's is written.
TEST_F(Configuracion, AsACompanyTheDefaultClauseNamesTheCompany)
{
    const QString codigo = app.db.scalar("SELECT codigo FROM soc_prof ORDER BY codigo LIMIT 1").toText();
    ASSERT_FALSE(codigo.isEmpty());
    app.db.execute("UPDATE soc_prof SET principal = (codigo = ?), soc_nombre = 'Núñez y Ortega, S.L.P.', "
                   "soc_direc = 'Plaza Mayor 1', soc_local = 'Salamanca', soc_dp = '37002', "
                   "soc_prov = 'SALAMANCA', email = 'sociedad@ejemplo.es'",
                   {codigo});
    app.db.execute("UPDATE vglobal SET sociedad = 1, actuacion = 'J', soc_pral = ? WHERE colegio = 'ALBACETE'",
                   {codigo});
    app.ajustes._sociedad = true;
    app.ajustes._socpral = codigo;
    app.ajustes._email = 1;
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    ASSERT_EQ(control<QComboBox>(*config, "actuacion")->currentIndex(), 1);
    const QString clausula = control<QPlainTextEdit>(*config, "pdcptexto_defecto")->toPlainText();
    EXPECT_TRUE(clausula.startsWith("POLÍTICA DE PRIVACIDAD\nResponsable: Núñez y Ortega, S.L.P.\n"
                                    "Correo electrónico: sociedad@ejemplo.es\n"
                                    "Dirección postal: Plaza Mayor 1 Salamanca37002 SALAMANCA\n"))
        << clausula.toStdString();
}

class ConfiguracionDesdeMenu : public ConVentana {
protected:
    ConfiguracionDesdeMenu() { app.ajustes._nombrecol = "ALBACETE"; }
};

// Chosen from the menu and accepted, the settings form brings the toolbar up to date: its college, its button
// size; the main window's caption stays as it was.
TEST_F(ConfiguracionDesdeMenu, AcceptedItBringsTheToolbarUpToDate)
{
    app.ajustes._bigbotonesbarra = false;
    app.ajustes._etiquetasbarra = true;
    ASSERT_TRUE(entradaDelMenu("Archivo/Configuración"));
    auto* barra = ventana->findChild<QToolBar*>("mibarra");
    ASSERT_TRUE(barra);
    auto* colegioBarra = barra->findChild<QComboBox*>("ComboColegio");
    ASSERT_TRUE(colegioBarra);
    ASSERT_EQ(colegioBarra->currentText(), "ALBACETE");
    const QSize pequenos = barra->iconSize();
    const QString titulo = ventana->windowTitle();

    bool aceptado = false;
    alAbrirse([&](QWidget& config) {
        auto* colegio = config.findChild<QComboBox*>("colegio");
        ASSERT_TRUE(colegio);
        colegio->setFocus();
        while (colegio->currentText() != "TOLEDO" && colegio->currentIndex() + 1 < colegio->count())
            pulsar(Qt::Key_Down);
        ASSERT_EQ(colegio->currentText(), "TOLEDO");
        auto* paginas = config.findChild<QTabWidget*>();
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(3).center());
        for (const char* casilla : {"chkGrande", "ChkEtiqueta"}) {
            auto* caja = config.findChild<QCheckBox*>(casilla);
            ASSERT_TRUE(caja) << casilla;
            QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(8, caja->height() / 2));
        }
        clic(config.findChild<QPushButton*>("cmdaceptar"));
        aceptado = !config.isVisible();
    });
    elegirDelMenu("Archivo/Configuración");
    ASSERT_TRUE(aceptado) << (guion.mensajes.empty() ? "" : guion.mensajes.back().texto.toStdString());
    EXPECT_EQ(app.ajustes._nombrecol, "TOLEDO");
    EXPECT_TRUE(app.ajustes._bigbotonesbarra);
    EXPECT_FALSE(app.ajustes._etiquetasbarra);
    EXPECT_EQ(colegioBarra->currentText(), "TOLEDO");
    EXPECT_GT(barra->iconSize().width(), pequenos.width());
    EXPECT_EQ(ventana->windowTitle(), titulo);
}

// Aceptar puts the VAT, withholding and login of the form into every settings row, also into rows that another
// workstation changed while the form was open and in which the form itself changed nothing: the rows and the
// settings file agree afterwards.
TEST_F(Configuracion, AceptarPutsTheVatIntoEveryRowWhateverAnotherWorkstationStoredMeanwhile)
{
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    ASSERT_EQ(control<QLineEdit>(*config, "civa")->text().trimmed(), "21,00");
    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open(app.db.path().toUtf8().constData(), &otra), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(otra, "UPDATE vglobal SET civa = 18, cirpf = 7, acceso = 1", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(otra);

    control<QPushButton>(*config, "cmdaceptar")->click();
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.back().texto.toStdString();
    EXPECT_TRUE(ajustesGuardados().contains("_iva=21"));
    for (const Record& fila : app.db.select(vglobal)) {
        SCOPED_TRACE(QString(fila[vglobal.colegio]).toStdString());
        EXPECT_EQ(Decimal(fila[vglobal.civa]), app.ajustes._iva);
        EXPECT_EQ(Decimal(fila[vglobal.cirpf]), app.ajustes._irpf);
        EXPECT_FALSE(bool(fila[vglobal.acceso]));
    }
}

// A visa method that disables a tick box clears it, in the row too; a later method enables it cleared.
TEST_F(Configuracion, AVisaMethodClearsTheTickBoxesItDisables)
{
    app.db.execute("UPDATE vglobal SET derechos_v = 3, dere_v_urg = 1, dere_v_do = 1, dere_vcurg = 100, "
                   "dere_vcdo = 50 WHERE colegio = 'ALBACETE'");
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* urgente = control<QCheckBox>(*config, "dere_v_urg");
    auto* direccion = control<QCheckBox>(*config, "dere_v_do");
    aSuPagina(urgente);
    const auto opcion = [&](const char* nombre) {
        auto* o = control<QRadioButton>(*config, nombre);
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
    };
    ASSERT_TRUE(urgente->isChecked());
    ASSERT_TRUE(direccion->isChecked());
    opcion("derechos_v2");
    EXPECT_TRUE(urgente->isChecked());
    EXPECT_FALSE(direccion->isChecked());
    opcion("derechos_v1");
    EXPECT_FALSE(urgente->isChecked());
    opcion("derechos_v3");
    EXPECT_FALSE(urgente->isChecked());
    EXPECT_FALSE(direccion->isChecked());
    EXPECT_TRUE(urgente->isEnabled());
    clic(control<QPushButton>(*config, "cmdaceptar"));
    for (const Record& fila : app.db.select(vglobal, where(vglobal.colegio, "ALBACETE"))) {
        EXPECT_FALSE(bool(fila[vglobal.dere_v_urg]));
        EXPECT_FALSE(bool(fila[vglobal.dere_v_do]));
        EXPECT_EQ(int(fila[vglobal.derechos_v]), 3);
    }
}

// The quota method "Ninguno" leaves every box as the method before it had it, and only the scale is off.
TEST_F(Configuracion, TheQuotaMethodNoneLeavesTheBoxesAsTheMethodBefore)
{
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    const auto opcion = [&](const char* nombre) {
        auto* o = control<QRadioButton>(*config, nombre);
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
    };
    const char* cajas[] = {"porc_hono", "factor_cc1", "factor_cc2", "factor_cco", "factor_fa",
                           "factor_ca", "factor_ci",  "factor_ref", "factor_oof", "tablacip"};
    const struct {
        const char* antes;
        std::array<bool, 10> on;
    } casos[] = {
        {"calculocip3", {false, false, false, false, false, false, true, false, true, false}},
        {"calculocip1", {false, true, true, true, true, true, true, true, true, false}},
        {"calculocip4", {true, true, true, true, true, true, true, true, true, false}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.antes);
        opcion(c.antes);
        opcion("calculocip5");
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(control<QWidget>(*config, cajas[i])->isEnabled(), c.on[i]) << cajas[i];
    }
}

// A currency without a rate converts as one of rate 1.
TEST_F(Configuracion, ACurrencyWithoutARateConvertsAsRateOne)
{
    app.db.execute("INSERT INTO moneda (codigo, moneda, abreviado, cambio, decimal, plural) VALUES "
                   "(9, 'Cero', 'CER', 0, 2, 'Ceros')");
    app.db.set(vglobal.derechos_v, 3, {});
    app.db.set(vglobal.moneda, "Euro", {});
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* moneda = control<QComboBox>(*config, "moneda");
    aSuPagina(moneda);
    escribir(*config, "dere_vcurg", "30");
    escribir(*config, "dere_vcdo", "12.5");
    moneda->setFocus();
    pulsar(Qt::Key_Up);
    ASSERT_EQ(moneda->currentText(), "CER");
    EXPECT_EQ(control<QLineEdit>(*config, "dere_vcurg")->text(), "30,00");
    EXPECT_EQ(control<QLineEdit>(*config, "dere_vcdo")->text(), "12,50");
    // Back from it, the amounts are as they were: 0 counts as 1 on either side.
    pulsar(Qt::Key_Down);
    ASSERT_EQ(moneda->currentText(), "Euro");
    EXPECT_EQ(control<QLineEdit>(*config, "dere_vcurg")->text(), "30,00");
    EXPECT_EQ(control<QLineEdit>(*config, "dere_vcdo")->text(), "12,50");
}

// The row shown is the first college that begins with the settings' one; without any the user is told, and the
// form opens on its first page all the same.
TEST_F(Configuracion, TheRowShownIsTheFirstCollegeBeginningWithTheSettingsOne)
{
    app.ajustes._nombrecol = "ALBA";
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    EXPECT_EQ(control<QComboBox>(*config, "colegio")->currentText(), "ALBACETE");
    EXPECT_TRUE(guion.mensajes.empty());
    config.reset();
    app.ajustes._nombrecol = "ZZZ";
    guion.espera("Se ha producido un error en el ARCHIVO de CONFIGURACION");
    config = abrir(pantallas::config);
    EXPECT_TRUE(guion.cumplido());
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().titulo, "Error: Configuración");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_TRUE(config->isVisible());
    auto* paginas = config->findChild<QTabWidget*>();
    EXPECT_EQ(paginas->currentIndex(), 0);
}

// On page Internet the sender's address is selected whole as the focus enters it, whichever way it comes,
// and the password is never shown.
TEST_F(Configuracion, TheSendersAddressIsSelectedOnEntryAndThePasswordHidden)
{
    app.ajustes._email = 2;
    app.ajustes._emailfrom = "ana@ejemplo.es";
    app.ajustes._emaillogin = "ana";
    app.ajustes._emailpassw = "secreta";
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* desde = control<QLineEdit>(*config, "emailfrom");
    auto* usuario = control<QLineEdit>(*config, "emaillogin");
    auto* clave = control<QLineEdit>(*config, "emailpassw");
    aSuPagina(desde);
    clic(control<QRadioButton>(*config, "serv_email2"));
    ASSERT_TRUE(usuario->isEnabled());
    EXPECT_EQ(clave->echoMode(), QLineEdit::Password);
    EXPECT_EQ(clave->text(), "secreta");

    // Back from the next box, with Shift+Tab.
    QTest::mouseClick(usuario, Qt::LeftButton);
    ASSERT_EQ(enfocado(), "emaillogin");
    pulsar(Qt::Key_Backtab);
    QApplication::processEvents();
    ASSERT_EQ(enfocado(), "emailfrom");
    EXPECT_EQ(desde->selectedText(), "ana@ejemplo.es");
    // And by a click in the middle of the address.
    QTest::mouseClick(usuario, Qt::LeftButton);
    QTest::mouseClick(desde, Qt::LeftButton, {}, desde->rect().center());
    QApplication::processEvents();
    EXPECT_EQ(desde->selectedText(), "ana@ejemplo.es");
}

// The sample beside "Color de fondo" shows the working colour as its background, in white letters on black
// and black ones on any other colour; a colour chosen in the dialog is shown at once, and Restaurar brings
// the saved one back.
TEST_F(Configuracion, TheColourSampleShowsTheWorkingColourReadably)
{
    app.ajustes._fondo = 0x000000;
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* muestra = control<QLabel>(*config, "muestra_fondo");
    ASSERT_TRUE(muestra);
    aSuPagina(muestra);
    const auto colores = [&] {
        const QPalette p = muestra->palette();
        return std::pair{p.color(muestra->backgroundRole()).rgb() & 0xFFFFFF,
                         p.color(muestra->foregroundRole()).rgb() & 0xFFFFFF};
    };
    EXPECT_TRUE(muestra->autoFillBackground());
    EXPECT_EQ(colores(), (std::pair<QRgb, QRgb>{0x000000, 0xFFFFFF}));

    const struct {
        int elegido;
        QRgb letras;
    } casos[] = {{0x336699, 0x000000}, {0xFFFFFF, 0x000000}, {0x010101, 0x000000}, {0x000000, 0xFFFFFF}};
    for (const auto& caso : casos) {
        guion.eligeColor(caso.elegido);
        clic(control<QPushButton>(*config, "fondo"));
        EXPECT_EQ(colores(), (std::pair<QRgb, QRgb>{QRgb(caso.elegido), caso.letras})) << caso.elegido;
    }
    // A cancelled dialog leaves the colour as it was.
    clic(control<QPushButton>(*config, "fondo"));
    EXPECT_EQ(colores(), (std::pair<QRgb, QRgb>{0x000000, 0xFFFFFF}));
    guion.eligeColor(0x336699);
    clic(control<QPushButton>(*config, "fondo"));
    clic(control<QPushButton>(*config, "cmdRestaurar"));
    EXPECT_EQ(colores(), (std::pair<QRgb, QRgb>{0x000000, 0xFFFFFF}));
}

// A settings row that another workstation removed while the form was open is told of before anything is stored.
TEST_F(Configuracion, ASettingsRowRemovedMeanwhileIsToldOf)
{
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    const QString colegio = control<QComboBox>(*config, "colegio")->currentText();
    escribir(*config, "civa", "21");
    app.db.execute("DELETE FROM vglobal WHERE codigo_col = ?",
                   {app.db.scalar("SELECT codigo_col FROM vglobal WHERE colegio = ?", {colegio})});
    guion.espera("Registro no encontrado en vglobal.dbf").espera("Otra persona ha eliminado el registro");
    clic(control<QPushButton>(*config, "cmdaceptar"));
    ASSERT_TRUE(guion.cumplido());
    const Mensaje& aviso = guion.mensajes.front();
    EXPECT_EQ(aviso.titulo, "Configuración de la Aplicación: Error");
    EXPECT_EQ(aviso.icono, Icono::Pregunta);
    // Storing what the form shows then meets the removed row, and nothing is stored.
    EXPECT_TRUE(config->isVisible());
    EXPECT_EQ(alArrancar(app.carpetas.trabajo).iva, Decimal(16));
}

// Previsualizar shows the wallpaper's file as it is now in the FONDOS folder: one copied there after the start,
// or put there in place of another under the same name, is the one the main window shows.
TEST_F(ConfiguracionDesdeMenu, ThePreviewShowsTheWallpapersFileAsItIsNow)
{
    const QString fondos = app.carpetas.ruta("FONDOS");
    QDir().mkpath(fondos);
    const QString archivo = fondos + "/nuevo.png";
    QFile::remove(archivo);
    app.ajustes._tapiz = "nuevo.png";
    app.ajustes._fondo = 0x336699;
    ASSERT_TRUE(entradaDelMenu("Archivo/Configuración"));
    auto* area = ventana->findChild<QMdiArea*>();
    ASSERT_TRUE(area);
    ASSERT_EQ(area->background().color(), QColor(0x336699)) << "no picture yet";

    for (const QRgb color : {qRgb(255, 0, 0), qRgb(0, 0, 255)}) {
        SCOPED_TRACE(color);
        QImage imagen(8, 8, QImage::Format_RGB32);
        imagen.fill(color);
        ASSERT_TRUE(imagen.save(archivo, "PNG"));
        alAbrirse([&](QWidget& config) {
            auto* ver = config.findChild<QPushButton*>("cmdPrevisualizar");
            ASSERT_TRUE(ver);
            auto* paginas = config.findChild<QTabWidget*>();
            QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(3).center());
            clic(ver);
            clic(config.findChild<QPushButton*>("cmdcancelar"));
        });
        elegirDelMenu("Archivo/Configuración");
        const QBrush fondo = area->background();
        ASSERT_EQ(fondo.style(), Qt::TexturePattern);
        EXPECT_EQ(fondo.texture().toImage().pixel(0, 0), color);
    }
}

// The kind of map is offered for Google Maps only: choosing Bing Maps hides it, and choosing Google again
// brings it back, enabled.
// Maps switched off hide the provider and fall back to Google Maps: switched on again, the kind of map is
// offered at once, and Aceptar keeps that provider.
TEST_F(Configuracion, MapsSwitchedOffAndOnAgainComeBackAsGoogleMaps)
{
    app.ajustes._vistamaps = true;
    app.ajustes._clasemaps = 1;
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* mapas = control<QCheckBox>(*config, "vistamaps");
    auto* proveedor = control<QComboBox>(*config, "clasemaps");
    auto* tipo = control<QComboBox>(*config, "vistamapstipo");
    aSuPagina(mapas);
    ASSERT_EQ(proveedor->currentText(), "Bing Maps");
    ASSERT_TRUE(proveedor->isVisible());
    EXPECT_FALSE(tipo->isVisible());

    clic(mapas);
    EXPECT_FALSE(proveedor->isVisible());
    EXPECT_FALSE(tipo->isVisible());
    clic(mapas);
    EXPECT_TRUE(proveedor->isVisible());
    EXPECT_EQ(proveedor->currentText(), "Google Maps");
    EXPECT_TRUE(tipo->isVisible());
    EXPECT_TRUE(tipo->isEnabled());

    clic(control<QPushButton>(*config, "cmdaceptar"));
    ASSERT_FALSE(config->isVisible());
    EXPECT_TRUE(app.ajustes._vistamaps);
    EXPECT_EQ(app.ajustes._clasemaps, 2);
}

TEST_F(Configuracion, TheKindOfMapIsOfferedForGoogleMapsOnly)
{
    app.ajustes._vistamaps = true;
    app.ajustes._clasemaps = 2;
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* proveedor = control<QComboBox>(*config, "clasemaps");
    auto* tipo = control<QComboBox>(*config, "vistamapstipo");
    aSuPagina(proveedor);
    ASSERT_TRUE(tipo->isVisible());
    const struct {
        const char* elegido;
        bool visible;
    } casos[] = {{"Bing Maps", false}, {"Google Maps", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.elegido);
        proveedor->setFocus();
        while (proveedor->currentText() != caso.elegido)
            pulsar(proveedor->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(tipo->isVisible(), caso.visible);
        if (caso.visible) {
            EXPECT_TRUE(tipo->isEnabled());
        }
    }
}

/// Ticks or clears a box, or picks an option, by a click on its mark.
void marcar(QAbstractButton* boton)
{
    ASSERT_TRUE(boton);
    QTest::mouseClick(boton, Qt::LeftButton, {}, QPoint(8, boton->height() / 2));
}

/// Moves the college list at the top of the form to the college named, by the arrow keys.
void elegirColegio(QComboBox* lista, const QString& nombre)
{
    lista->setFocus();
    const int destino = lista->findText(nombre);
    ASSERT_GE(destino, 0) << nombre.toStdString();
    while (lista->currentIndex() < destino)
        pulsar(Qt::Key_Down);
    while (lista->currentIndex() > destino)
        pulsar(Qt::Key_Up);
    ASSERT_EQ(lista->currentText(), nombre);
}

std::optional<Record> filaDe(Database& db, const QString& colegio)
{
    for (const Record& fila : db.select(vglobal))
        if (QString(fila[vglobal.colegio]).trimmed() == colegio)
            return fila;
    return std::nullopt;
}

// A visa amount counts as the setting only while its box is ticked; the row keeps what was typed all the same.
TEST_F(Configuracion, AVisaAmountCountsOnlyWhileItsBoxIsTicked)
{
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    pulsarEnSuPagina<QRadioButton>(*config, "derechos_v3");
    auto* urgente = control<QCheckBox>(*config, "dere_v_urg");
    auto* direccion = control<QCheckBox>(*config, "dere_v_do");
    ASSERT_TRUE(urgente->isEnabled() && direccion->isEnabled());
    if (!urgente->isChecked())
        marcar(urgente);
    if (direccion->isChecked())
        marcar(direccion);
    escribir(*config, "dere_vcurg", "40");
    escribir(*config, "dere_vcdo", "25");
    clic(control<QPushButton>(*config, "cmdaceptar"));
    ASSERT_FALSE(config->isVisible());
    EXPECT_EQ(app.ajustes._visados, 3);
    EXPECT_EQ(app.ajustes._vis_urg, Decimal(40));
    EXPECT_EQ(app.ajustes._vis_do, Decimal(0));
    const std::optional<Record> fila = filaDe(app.db, "ALBACETE");
    ASSERT_TRUE(fila);
    EXPECT_EQ(Decimal((*fila)[vglobal.dere_vcdo]), Decimal(25));
    EXPECT_FALSE(bool((*fila)[vglobal.dere_v_do]));
    EXPECT_TRUE(bool((*fila)[vglobal.dere_v_urg]));
}

// The rules run on the row of a college chosen at the top: a college without visa rights shows both boxes
// cleared, and its row is stored so.
TEST_F(Configuracion, ACollegeChosenIsShownUnderTheRulesOfItsOwnMethods)
{
    app.db.execute("UPDATE vglobal SET derechos_v = 1, dere_v_urg = 1, dere_vcurg = 50, dere_v_do = 1, "
                   "dere_vcdo = 20, calculocip = 3 WHERE colegio = 'TOLEDO'");
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* urgente = control<QCheckBox>(*config, "dere_v_urg");
    auto* direccion = control<QCheckBox>(*config, "dere_v_do");
    auto* moneda = control<QComboBox>(*config, "moneda");
    auto* escala = control<QComboBox>(*config, "tablacip");
    ASSERT_TRUE(moneda->isEnabled());
    ASSERT_TRUE(escala->isEnabled());
    elegirColegio(control<QComboBox>(*config, "colegio"), "TOLEDO");
    EXPECT_EQ(control<QLineEdit>(*config, "codigo_col")->text(), "45");
    EXPECT_FALSE(urgente->isChecked());
    EXPECT_FALSE(direccion->isChecked());
    EXPECT_FALSE(urgente->isEnabled());
    EXPECT_FALSE(direccion->isEnabled());
    EXPECT_FALSE(moneda->isEnabled());
    EXPECT_FALSE(escala->isEnabled());
    EXPECT_FALSE(control<QLineEdit>(*config, "factor_fa")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(*config, "factor_ci")->isEnabled());
    clic(control<QPushButton>(*config, "cmdaceptar"));
    ASSERT_FALSE(config->isVisible());
    EXPECT_EQ(app.ajustes._nombrecol, "TOLEDO");
    EXPECT_EQ(app.ajustes._ncolegio, 45);
    EXPECT_EQ(app.ajustes._vis_urg, Decimal(0));
    EXPECT_EQ(app.ajustes._vis_do, Decimal(0));
    const std::optional<Record> fila = filaDe(app.db, "TOLEDO");
    ASSERT_TRUE(fila);
    EXPECT_FALSE(bool((*fila)[vglobal.dere_v_urg]));
    EXPECT_FALSE(bool((*fila)[vglobal.dere_v_do]));
}

// The official-works minimum is offered only while the college of code 6 is shown, and keeps what was typed
// in it when another college is chosen after.
TEST_F(Configuracion, TheOfficialWorksMinimumComesAndGoesWithTheCollegeOfCodeSix)
{
    app.db.execute("INSERT INTO vglobal (colegio, codigo_col) VALUES ('BADAJOZ', 6)");
    app.ajustes._ob_of_min = Decimal(15);
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* minimo = control<QLineEdit>(*config, "ob_of_min");
    auto* colegios = control<QComboBox>(*config, "colegio");
    EXPECT_FALSE(minimo->isVisible());
    elegirColegio(colegios, "BADAJOZ");
    ASSERT_EQ(control<QLineEdit>(*config, "codigo_col")->text(), "06");
    EXPECT_TRUE(minimo->isVisible());
    escribir(*config, "ob_of_min", "20");
    elegirColegio(colegios, "TOLEDO");
    EXPECT_FALSE(minimo->isVisible());
    clic(control<QPushButton>(*config, "cmdaceptar"));
    ASSERT_FALSE(config->isVisible());
    EXPECT_EQ(app.ajustes._ob_of_min, Decimal(20));
    EXPECT_EQ(app.ajustes._nombrecol, "TOLEDO");
}

// The hidden automatic-numbering box and log size travel through the form as they came; the size is the
// spinner's while the log is off, and the next load makes it 10.
TEST_F(Configuracion, TheHiddenSettingsTravelThroughUnchanged)
{
    app.ajustes._contador = false;
    app.ajustes._fileerror = true;
    app.ajustes._sizefileerror = 37;
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* genera = control<QCheckBox>(*config, "fileerror");
    auto* tamano = control<QWidget>(*config, "sizefileerror");
    ASSERT_TRUE(genera->isChecked());
    EXPECT_TRUE(tamano->isEnabled());
    aSuPagina(genera);
    marcar(genera);
    EXPECT_FALSE(tamano->isEnabled());
    clic(control<QPushButton>(*config, "cmdaceptar"));
    ASSERT_FALSE(config->isVisible());
    EXPECT_FALSE(app.ajustes._contador);
    EXPECT_FALSE(app.ajustes._fileerror);
    EXPECT_EQ(app.ajustes._sizefileerror, 37);

    Guion otro;
    Entorno siguiente(otro);
    siguiente.carpetas = app.carpetas;
    ASSERT_TRUE(ajustes::var_leer(siguiente, false));
    EXPECT_FALSE(siguiente.ajustes._fileerror);
    EXPECT_EQ(siguiente.ajustes._sizefileerror, 10);
}

// A wallpaper name typed into its box is the working wallpaper once the box is left: the preview shows it
// and Aceptar keeps it.
TEST_F(Configuracion, AWallpaperTypedIsPreviewedAndKept)
{
    app.ajustes._tapiz = "Fondo_Tavorix06.JPG";
    app.ajustes._fondo = 0x336699;
    std::vector<std::pair<QString, int>> mostrados;
    app.mostrarFondo = [&](const QString& tapiz, int fondo) { mostrados.emplace_back(tapiz, fondo); };
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* tapiz = control<QComboBox>(*config, "tapiz");
    aSuPagina(tapiz);
    tapiz->lineEdit()->setFocus();
    tapiz->lineEdit()->selectAll();
    teclear("Playa.png");
    pulsar(Qt::Key_Tab);
    clic(control<QPushButton>(*config, "cmdPrevisualizar"));
    ASSERT_FALSE(mostrados.empty());
    EXPECT_EQ(mostrados.back().first, "Playa.png");
    clic(control<QPushButton>(*config, "cmdaceptar"));
    ASSERT_FALSE(config->isVisible());
    EXPECT_EQ(app.ajustes._tapiz, "Playa.png");
    EXPECT_EQ(mostrados.back(), (std::pair<QString, int>{"Playa.png", 0x336699}));
}

// The way of acting brings back the principal the row holds: a company chosen, then acting as a person and as a
// company again, is the one shown; the default clause follows it at the next click on its page, and Aceptar
// flags it alone.
TEST_F(Configuracion, TheWayOfActingBringsBackThePrincipalTheRowHolds)
{
    app.db.execute("INSERT INTO soc_prof (codigo, soc_nombre, soc_direc, soc_local, soc_dp, soc_prov) VALUES "
                   "('00002', 'Ortega Arquitectura, S.L.P.', 'Rúa 4', 'Salamanca', '37003', 'SALAMANCA')");
    app.db.execute("UPDATE vglobal SET sociedad = 1 WHERE colegio = 'ALBACETE'");
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* actuacion = control<QComboBox>(*config, "actuacion");
    auto* sociedades = control<QComboBox>(*config, "soc_pral");
    auto* miembros = control<QComboBox>(*config, "col_pral");
    aSuPagina(actuacion);
    actuacion->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(actuacion->currentText(), "Sociedad Profesional");
    ASSERT_TRUE(sociedades->isVisible());
    EXPECT_EQ(sociedades->currentText(), "Núñez y Ortega, S.L.P.");
    sociedades->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(sociedades->currentText(), "Ortega Arquitectura, S.L.P.");
    actuacion->setFocus();
    pulsar(Qt::Key_Up);
    EXPECT_TRUE(miembros->isVisible());
    EXPECT_FALSE(sociedades->isVisible());
    EXPECT_EQ(control<QAbstractButton>(*config, "cmdBuscarPrincipal")->toolTip(),
              "Seleccionar Arquitecto Técnico");
    pulsar(Qt::Key_Down);
    EXPECT_TRUE(sociedades->isVisible());
    EXPECT_EQ(sociedades->currentText(), "Ortega Arquitectura, S.L.P.");

    auto* opciones = control<QCheckBox>(*config, "sociedad")->parentWidget();
    aSuPagina(opciones);
    auto* paginas = control<QTabWidget>(*config, "paginas");
    QTest::mouseClick(paginas->currentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_THAT(control<QPlainTextEdit>(*config, "pdcptexto_defecto")->toPlainText(),
                Contiene("Responsable: Ortega Arquitectura, S.L.P.\n"));

    guion.espera("Se desconoce asignación como usuario principal");
    clic(control<QPushButton>(*config, "cmdaceptar"));
    EXPECT_TRUE(guion.cumplido());
    ASSERT_FALSE(config->isVisible());
    EXPECT_EQ(app.ajustes._socpral, "00002");
    QStringList marcadas;
    for (const Record& fila : app.db.select(soc_prof, where(soc_prof.principal, true)))
        marcadas << QString(fila[soc_prof.codigo]);
    EXPECT_EQ(marcadas, QStringList{"00002"});
}

// A member chosen in the list is the one the default clause names at the next click on its page, and the one
// Aceptar flags, alone.
TEST_F(Configuracion, TheMemberChosenIsTheOneTheClauseNamesAndAceptarFlags)
{
    app.db.execute("UPDATE personal SET principal = 1");
    app.ajustes._colpral = "00001";
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* miembros = control<QComboBox>(*config, "col_pral");
    aSuPagina(miembros);
    // Both are flagged: the last in code order is the candidate, and not being the settings' own, the first
    // member stands.
    ASSERT_EQ(miembros->currentIndex(), 0);
    miembros->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(miembros->currentText(), "Andrés Ortega Peña");
    auto* opciones = control<QCheckBox>(*config, "sociedad")->parentWidget();
    aSuPagina(opciones);
    auto* paginas = control<QTabWidget>(*config, "paginas");
    QTest::mouseClick(paginas->currentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_THAT(control<QPlainTextEdit>(*config, "pdcptexto_defecto")->toPlainText(),
                Contiene("Responsable: Andrés Ortega Peña\n"));
    clic(control<QPushButton>(*config, "cmdaceptar"));
    ASSERT_FALSE(config->isVisible());
    EXPECT_EQ(app.ajustes._colpral, "00002");
    QStringList marcados;
    for (const Record& fila : app.db.select(personal, where(personal.principal, true)))
        marcados << QString(fila[personal.codigo]);
    EXPECT_EQ(marcados, QStringList{"00002"});
    const std::optional<Record> fila = filaDe(app.db, "ALBACETE");
    ASSERT_TRUE(fila);
    EXPECT_EQ(QString((*fila)[vglobal.col_pral]), "00002");
}

// The wallpaper is chosen among pictures of the five kinds, by their extensions as written: a JPEG named with
// another extension is refused, a TIF in capitals is taken.
TEST_F(Configuracion, TheWallpaperIsOneOfTheFiveKindsOfPicture)
{
    app.ajustes._tapiz = "Fondo_Tavorix06.JPG";
    const QString fondos = app.carpetas.ruta("FONDOS");
    QDir().mkpath(fondos);
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* tapiz = control<QComboBox>(*config, "tapiz");
    auto* elegir = control<QAbstractButton>(*config, "cmdTapiz");
    aSuPagina(elegir);
    guion.elige({fondos + "/Playa.jpeg"});
    guion.espera("La imagen seleccionada no es un archivo tipo BMP, GIF, JPG, TIF o PNG");
    clic(elegir);
    ASSERT_TRUE(guion.cumplido());
    const QString filtro = guion.peticiones.back().filtro.toLower();
    for (const char* clase : {"*.bmp", "*.jpg", "*.gif", "*.png", "*.tif"})
        EXPECT_TRUE(filtro.contains(clase)) << clase << " in " << filtro.toStdString();
    EXPECT_EQ(tapiz->currentText(), "Fondo_Tavorix06.JPG");
    guion.elige({fondos + "/Plano.TIF"});
    clic(elegir);
    EXPECT_EQ(tapiz->currentText(), "Plano.TIF");
}

// The addresses typed on page Internet become the settings without the blanks around them.
TEST_F(Configuracion, TheAddressesTypedAreTakenWithoutTheBlanksAroundThem)
{
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    pulsarEnSuPagina<QRadioButton>(*config, "serv_email2");
    escribir(*config, "emailfrom", "  despacho@ejemplo.es  ");
    escribir(*config, "emailsmtp", " smtp.ejemplo.es ");
    escribir(*config, "emaillogin", " despacho ");
    escribir(*config, "email_cons", "  ayuda@ejemplo.es ");
    escribir(*config, "web_act", "  https://actualizaciones.ejemplo.es  ");
    escribir(*config, "cteweb", "  https://materiales.ejemplo.es  ");
    clic(control<QPushButton>(*config, "cmdaceptar"));
    ASSERT_FALSE(config->isVisible());
    const Ajustes& a = app.ajustes;
    EXPECT_EQ(a._email, 2);
    EXPECT_EQ(a._emailfrom, "despacho@ejemplo.es");
    EXPECT_EQ(a._emailsmtp, "smtp.ejemplo.es");
    EXPECT_EQ(a._emaillogin, "despacho");
    EXPECT_EQ(a._emailconsulta, "ayuda@ejemplo.es");
    EXPECT_EQ(a._web, "https://actualizaciones.ejemplo.es");
    EXPECT_EQ(a._cteweb, "https://materiales.ejemplo.es");
}

// The rate an amount is converted from is that of the currency the list shows when it takes the focus: after a
// change of college, the new college's currency.
TEST_F(Configuracion, TheAmountsAreConvertedFromTheCurrencyShownWhenTheListIsEntered)
{
    app.db.execute("UPDATE vglobal SET moneda = 'PTA', derechos_v = 3, dere_v_urg = 1, dere_vcurg = 16639, "
                   "dere_v_do = 1, dere_vcdo = 500 WHERE colegio = 'TOLEDO'");
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    elegirColegio(control<QComboBox>(*config, "colegio"), "TOLEDO");
    auto* moneda = control<QComboBox>(*config, "moneda");
    ASSERT_EQ(moneda->currentText(), "PTA");
    auto* urgente = control<QLineEdit>(*config, "dere_vcurg");
    auto* direccion = control<QLineEdit>(*config, "dere_vcdo");
    ASSERT_EQ(urgente->text(), "16.639");
    aSuPagina(moneda);
    moneda->setFocus();
    pulsar(Qt::Key_Up);
    ASSERT_EQ(moneda->currentText(), "Euro");
    EXPECT_EQ(urgente->text(), "100,00");
    EXPECT_EQ(direccion->text(), "3,01");
}

// The mail service is bound to the row: it starts at the setting and writes it into the row shown, and another
// college chosen shows its own service, with the SMTP account as that service allows.
TEST_F(Configuracion, TheMailServiceIsTheRowsAndFollowsTheCollegeChosen)
{
    app.db.execute("UPDATE vglobal SET serv_email = 1");
    app.ajustes._email = 2;
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* smtp = control<QRadioButton>(*config, "serv_email2");
    auto* outlook = control<QRadioButton>(*config, "serv_email1");
    auto* remite = control<QLineEdit>(*config, "emailfrom");
    EXPECT_TRUE(smtp->isChecked());
    EXPECT_TRUE(remite->isEnabled());
    elegirColegio(control<QComboBox>(*config, "colegio"), "TOLEDO");
    EXPECT_TRUE(outlook->isChecked());
    EXPECT_FALSE(remite->isEnabled());
    clic(control<QPushButton>(*config, "cmdaceptar"));
    ASSERT_FALSE(config->isVisible());
    EXPECT_EQ(app.ajustes._email, 1);
    const std::optional<Record> albacete = filaDe(app.db, "ALBACETE");
    const std::optional<Record> toledo = filaDe(app.db, "TOLEDO");
    ASSERT_TRUE(albacete && toledo);
    EXPECT_EQ(int((*albacete)[vglobal.serv_email]), 2);
    EXPECT_EQ(int((*toledo)[vglobal.serv_email]), 1);
}

// What was edited in each college's row is stored for each, the row left as well as the row shown at Aceptar,
// and coming back to a row shows what was typed in it.
TEST_F(Configuracion, EveryCollegesRowKeepsWhatWasTypedInItUntilAceptar)
{
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* colegios = control<QComboBox>(*config, "colegio");
    auto* fa = control<QLineEdit>(*config, "factor_fa");
    escribir(*config, "factor_fa", "7.25");
    elegirColegio(colegios, "TOLEDO");
    escribir(*config, "factor_fa", "3.5");
    elegirColegio(colegios, "ALBACETE");
    EXPECT_EQ(fa->text(), "7,25");
    elegirColegio(colegios, "TOLEDO");
    EXPECT_EQ(fa->text(), "3,50");
    clic(control<QPushButton>(*config, "cmdaceptar"));
    ASSERT_FALSE(config->isVisible());
    EXPECT_EQ(app.ajustes._fa, 3.5_d);
    const std::optional<Record> albacete = filaDe(app.db, "ALBACETE");
    const std::optional<Record> toledo = filaDe(app.db, "TOLEDO");
    ASSERT_TRUE(albacete && toledo);
    EXPECT_EQ(Decimal((*albacete)[vglobal.factor_fa]), 7.25_d);
    EXPECT_EQ(Decimal((*toledo)[vglobal.factor_fa]), 3.5_d);
}

// On opening, the member flagged principal stands in the list when he is the settings' own, else the first
// member; the company likewise, and a company that is not the settings' own makes the way of acting a person's.
TEST_F(Configuracion, OnOpeningThePrincipalsAreTheFlaggedOnesOnlyWhenTheSettingsNameThem)
{
    app.db.execute("INSERT INTO soc_prof (codigo, soc_nombre) VALUES ('00002', 'Ortega Arquitectura, S.L.P.')");
    app.db.execute("UPDATE soc_prof SET principal = (codigo = '00002')");
    app.db.execute("UPDATE vglobal SET sociedad = 1, actuacion = 'J' WHERE colegio = 'ALBACETE'");
    const struct {
        const char* miembroMarcado;
        const char* colpral;
        const char* miembro;
        const char* sociedadMarcada;
        const char* socpral;
        const char* actuacion;
        const char* sociedad;
    } casos[] = {
        {"00002", "00002", "00002", "00002", "00002", "Sociedad Profesional", "00002"},
        {"00002", "00001", "00001", "00002", "00001", "Persona Fisica", "00001"},
        {"", "00002", "00001", "", "00002", "Persona Fisica", "00001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.miembroMarcado);
        app.db.execute("UPDATE personal SET principal = (codigo = ?)", {QString(c.miembroMarcado)});
        app.db.execute("UPDATE soc_prof SET principal = (codigo = ?)", {QString(c.sociedadMarcada)});
        app.ajustes._colpral = c.colpral;
        app.ajustes._socpral = c.socpral;
        std::unique_ptr<Formulario> config = abrir(pantallas::config);
        EXPECT_EQ(control<QComboBox>(*config, "col_pral")->currentData().toString(), c.miembro);
        EXPECT_EQ(control<QComboBox>(*config, "soc_pral")->currentData().toString(), c.sociedad);
        EXPECT_EQ(control<QComboBox>(*config, "actuacion")->currentText(), c.actuacion);
        clic(control<QPushButton>(*config, "cmdcancelar"));
    }
}

// Without members the list holds one empty entry; the login ticked with no user chosen chooses the first one.
TEST_F(Configuracion, NoMembersLeaveAnEmptyPrincipalAndTheLoginChoosesTheFirstUser)
{
    app.db.execute("DELETE FROM personal");
    app.db.execute("INSERT INTO users (userid) VALUES ('LUIS'), ('ANA')");
    app.usuario.id = "NADIE";
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* miembros = control<QComboBox>(*config, "col_pral");
    EXPECT_EQ(miembros->count(), 1);
    EXPECT_EQ(miembros->currentText(), "");
    EXPECT_EQ(miembros->currentData().toString(), "");
    auto* usuarios = control<QComboBox>(*config, "usuario");
    EXPECT_EQ(usuarios->currentText(), "");
    auto* login = control<QCheckBox>(*config, "password");
    aSuPagina(login);
    marcar(login);
    ASSERT_TRUE(login->isChecked());
    EXPECT_EQ(usuarios->currentText(), "ANA"); // the list is in the order of the ids
    EXPECT_TRUE(usuarios->isEnabled());
    EXPECT_TRUE(control<QAbstractButton>(*config, "cmdClave")->isEnabled());
}

// The user chosen on the login page is whom the login proposes at the next start; the program's user stays the
// one who passed the login, saved or cancelled, so that nobody takes the maintainer's name, and his command
// window, by choosing it in a list.
TEST_F(Configuracion, ChoosingAUserOnTheLoginPageLeavesTheProgramsUserAsTheLoginLeftHim)
{
    app.db.execute("INSERT INTO users (userid) VALUES ('LUIS'), ('ANA')");
    app.ajustes._usuariocomandos = "LUIS";
    app.usuario.id = "ANA";
    app.usuario.identificado = true;
    for (const char* boton : {"cmdcancelar", "cmdaceptar"}) {
        SCOPED_TRACE(boton);
        std::unique_ptr<Formulario> config = abrir(pantallas::config);
        auto* login = control<QCheckBox>(*config, "password");
        aSuPagina(login);
        if (!login->isChecked())
            marcar(login);
        ASSERT_TRUE(login->isChecked());
        auto* usuarios = control<QComboBox>(*config, "usuario");
        ASSERT_EQ(usuarios->currentText(), "ANA");
        usuarios->setFocus();
        pulsar(Qt::Key_Down);
        ASSERT_EQ(usuarios->currentText(), "LUIS");
        clic(control<QPushButton>(*config, boton));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(config->isVisible());
        EXPECT_EQ(app.usuario.id, "ANA");
        EXPECT_FALSE(app.puede(Derecho::Comandos));
    }
}

// Clearing the companies disables their minimum share at once, and the next page turned to acts as a person.
TEST_F(Configuracion, ClearingTheCompaniesActsAsAPersonAtTheNextRunOfTheRules)
{
    app.db.execute("UPDATE vglobal SET sociedad = 1 WHERE colegio = 'ALBACETE'");
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* actuacion = control<QComboBox>(*config, "actuacion");
    aSuPagina(actuacion);
    actuacion->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(actuacion->currentText(), "Sociedad Profesional");
    auto* admite = control<QCheckBox>(*config, "sociedad");
    aSuPagina(admite);
    auto* porc = control<QWidget>(*config, "soc_porc");
    EXPECT_TRUE(porc->isEnabled());
    marcar(admite);
    ASSERT_FALSE(admite->isChecked());
    EXPECT_FALSE(porc->isEnabled());
    aSuPagina(actuacion);
    EXPECT_EQ(actuacion->currentText(), "Persona Fisica");
    EXPECT_TRUE(control<QWidget>(*config, "col_pral")->isVisible());
    EXPECT_EQ(control<QAbstractButton>(*config, "cmdBuscarPrincipal")->toolTip(),
              "Seleccionar Arquitecto Técnico");
}

// A logo box without a picture shows the pictures folder's own "no photo" picture, and so does its enlarged
// view; a logo named is enlarged as it is.
TEST_F(Configuracion, ALogoWithoutAPictureShowsTheFoldersNoPhotoPicture)
{
    const QString bmps = app.carpetas.ruta("BMPS");
    QDir().mkpath(bmps);
    for (const auto& [archivo, color] : {std::pair{"Sinfoto.gif", Qt::red}, {"escudo.png", Qt::blue}}) {
        QImage dibujo(20, 20, QImage::Format_RGB32);
        dibujo.fill(color);
        ASSERT_TRUE(dibujo.save(bmps + '/' + archivo, "PNG"));
    }
    app.db.execute("UPDATE vglobal SET logotipo = '', logopers = 'escudo.png'");
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    const auto centro = [](const QWidget& dentro) {
        QColor visto;
        for (QLabel* etiqueta : dentro.findChildren<QLabel*>())
            if (!etiqueta->pixmap().isNull()) {
                const QImage imagen = etiqueta->pixmap().toImage();
                visto = imagen.pixel(imagen.width() / 2, imagen.height() / 2);
            }
        return visto;
    };
    const std::tuple<const char*, QColor, const char*> casos[] = {
        {"logotipo", Qt::red, "Imagen  [..\\bmps\\sinfoto.gif]"},
        {"logopers", Qt::blue, "Imagen  [escudo.png]"},
    };
    for (const auto& [nombre, color, titulo] : casos) {
        SCOPED_TRACE(nombre);
        auto* caja = control<QGroupBox>(*config, nombre);
        aSuPagina(caja);
        EXPECT_EQ(centro(*caja), color);
        QString visto;
        QColor ampliado;
        alAbrirse([&](QWidget& visor) {
            visto = visor.windowTitle();
            ampliado = centro(visor);
            clic(visor.findChild<QPushButton*>("cmdaceptar"));
        });
        clic(caja->findChild<QAbstractButton*>("CmdImagen"));
        EXPECT_EQ(visto, titulo);
        EXPECT_EQ(ampliado, color);
    }
}

// The scale list starts at the settings' scale, or the 2004 one when they name none, and so writes it into the
// row shown, whatever the row held: Aceptar stores it there.
TEST_F(Configuracion, TheScaleStartsAtTheSettingsOneAndIsStoredInTheRowShown)
{
    for (const auto& [ajuste, esperada] : {std::pair{"", "N"}, {"C", "C"}}) {
        SCOPED_TRACE(ajuste);
        app.db.execute("UPDATE vglobal SET calculocip = 1, tablacip = 'A' WHERE colegio = 'ALBACETE'");
        app.ajustes._cip = 1;
        app.ajustes._ciptabla = ajuste;
        std::unique_ptr<Formulario> config = abrir(pantallas::config);
        EXPECT_EQ(control<QComboBox>(*config, "tablacip")->currentData().toString(), esperada);
        clic(control<QPushButton>(*config, "cmdaceptar"));
        ASSERT_FALSE(config->isVisible());
        const std::optional<Record> fila = filaDe(app.db, "ALBACETE");
        ASSERT_TRUE(fila);
        EXPECT_EQ(QString((*fila)[vglobal.tablacip]).trimmed(), esperada);
        EXPECT_EQ(app.ajustes._ciptabla, esperada);
    }
}

// C.C.-2 takes C.C.-1's value however the focus leaves it: by a click on another box or on another page's tab.
TEST_F(Configuracion, CcTwoFollowsCcOneWhereverTheFocusGoes)
{
    std::unique_ptr<Formulario> config = abrirConLosCc();
    auto* cc1 = control<QLineEdit>(*config, "factor_cc1");
    auto* cc2 = control<QLineEdit>(*config, "factor_cc2");
    ASSERT_EQ(cc2->text(), "2,00");
    QTest::mouseClick(cc1, Qt::LeftButton);
    cc1->selectAll();
    teclear("1.5");
    QTest::mouseClick(control<QLineEdit>(*config, "factor_fa"), Qt::LeftButton);
    EXPECT_EQ(cc2->text(), "1,50");

    QTest::mouseClick(cc1, Qt::LeftButton);
    cc1->selectAll();
    teclear("1.25");
    auto* paginas = config->findChild<QTabWidget*>();
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(1).center());
    EXPECT_EQ(cc2->text(), "1,25");
    clic(control<QPushButton>(*config, "cmdaceptar"));
    EXPECT_EQ(app.ajustes._cc2, 1.25_d);
}

// A click on the tab of the page shown leaves C.C.-1 where the user stays: typing on there starts another
// visit, whose leave copies the number as it now stands.
TEST_F(Configuracion, CcTwoFollowsWhatIsTypedAfterAClickOnThePagesOwnTab)
{
    std::unique_ptr<Formulario> config = abrirConLosCc();
    auto* cc1 = control<QLineEdit>(*config, "factor_cc1");
    auto* cc2 = control<QLineEdit>(*config, "factor_cc2");
    auto* paginas = config->findChild<QTabWidget*>();
    QTest::mouseClick(cc1, Qt::LeftButton);
    teclear("1.1");
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                      paginas->tabBar()->tabRect(paginas->currentIndex()).center());
    ASSERT_EQ(enfocado(), "factor_cc1");
    EXPECT_EQ(cc2->text(), "1,10");
    teclear("5");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(cc1->text(), "1,15");
    EXPECT_EQ(cc2->text(), "1,15");
}

// Only visited, C.C.-1 is copied all the same: C.C.-2 takes its number when the focus moves on.
TEST_F(Configuracion, CcTwoFollowsCcOneVisitedWithoutAChange)
{
    std::unique_ptr<Formulario> config = abrirConLosCc();
    auto* cc1 = control<QLineEdit>(*config, "factor_cc1");
    auto* cc2 = control<QLineEdit>(*config, "factor_cc2");
    ASSERT_EQ(cc2->text(), "2,00");
    QTest::mouseClick(cc1, Qt::LeftButton);
    ASSERT_EQ(enfocado(), "factor_cc1");
    pulsar(Qt::Key_Tab);
    EXPECT_NE(enfocado(), "factor_cc1");
    EXPECT_EQ(cc1->text(), "1,00");
    EXPECT_EQ(cc2->text(), "1,00");
    clic(control<QPushButton>(*config, "cmdaceptar"));
    EXPECT_EQ(app.ajustes._cc2, Decimal(1));
}

// Aceptar pressed by its access key leaves the box being typed in first, as a click does: C.C.-1 is copied
// into C.C.-2, the footer loses its line breaks, the wallpaper typed is the one kept, and a refused support
// mailbox keeps the form open with the user in it.
TEST_F(Configuracion, AceptarByItsAccessKeyLeavesTheBoxBeingTypedFirst)
{
    app.db.execute(
        "UPDATE vglobal SET calculocip = 1, factor_cc1 = 1, factor_cc2 = 2 WHERE colegio = 'ALBACETE'");
    const QString correo = app.ajustes._emailconsulta;
    const struct {
        const char* caja;
        std::vector<QString> lineas; ///< typed with Enter between them
        std::function<void()> comprobar;
        bool cierra = true;
    } casos[] = {
        {"factor_cc1", {"1.25"}, [&] { EXPECT_EQ(app.ajustes._cc2, 1.25_d); }},
        {"ppiepagina", {"Estudio", "Albacete"}, [&] { EXPECT_EQ(app.ajustes._piepagina, "Estudio Albacete"); }},
        {"tapiz", {"Otro.jpg"}, [&] { EXPECT_EQ(app.ajustes._tapiz, "Otro.jpg"); }},
        {"email_cons",
         {"ab"},
         [&] {
             EXPECT_EQ(enfocado(), "email_cons");
             EXPECT_EQ(app.ajustes._emailconsulta, correo);
         },
         false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caja);
        std::unique_ptr<Formulario> config = abrir(pantallas::config);
        auto* caja = control<QWidget>(*config, caso.caja);
        aSuPagina(caja);
        QTest::mouseClick(caja, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        for (size_t i = 0; i < caso.lineas.size(); ++i) {
            if (i > 0)
                pulsar(Qt::Key_Return);
            teclear(caso.lineas[i]);
        }
        if (!caso.cierra)
            guion.espera("El texto introducido no corresponde a un correo electrónico");
        pulsar(Qt::Key_A, Qt::AltModifier);
        QTest::qWait(300); // an access key presses its button a moment later
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(config->isVisible(), !caso.cierra);
        caso.comprobar();
    }
}

// A refused support mailbox keeps the user in it whatever he reaches for: another page's tab or Aceptar.
TEST_F(Configuracion, ARefusedSupportMailboxIsNotLeftForAnotherPageOrAceptar)
{
    const QString antes = app.ajustes._emailconsulta;
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* consulta = control<QLineEdit>(*config, "email_cons");
    aSuPagina(consulta);
    auto* paginas = config->findChild<QTabWidget*>();
    QTest::mouseClick(consulta, Qt::LeftButton);
    consulta->selectAll();
    teclear("ab");
    guion.espera("El texto introducido no corresponde a un correo electrónico");
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(0).center());
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "e-mail incorrecto");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(paginas->currentIndex(), 7);
    EXPECT_EQ(enfocado(), "email_cons");

    guion.espera("El texto introducido no corresponde a un correo electrónico");
    QTest::mouseClick(control<QPushButton>(*config, "cmdaceptar"), Qt::LeftButton);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(config->isVisible());
    EXPECT_EQ(enfocado(), "email_cons");
    EXPECT_EQ(app.ajustes._emailconsulta, antes);

    // Corrected, it is left and stored.
    consulta->selectAll();
    teclear("ayuda@colegio.es");
    QTest::mouseClick(control<QPushButton>(*config, "cmdaceptar"), Qt::LeftButton);
    EXPECT_FALSE(config->isVisible());
    EXPECT_EQ(app.ajustes._emailconsulta, "ayuda@colegio.es");
    EXPECT_EQ(guion.mensajes.size(), 2u); // one for each attempt
}

// Nor is it left by the keys that turn the pages: Ctrl+Tab and Ctrl+Shift+Tab tell the refusal once and keep
// the page and the user in the box; corrected, Ctrl+Tab turns the page.
TEST_F(Configuracion, ARefusedSupportMailboxIsNotLeftByTheKeysThatTurnThePages)
{
    for (const Qt::Key tecla : {Qt::Key_Tab, Qt::Key_Backtab}) {
        SCOPED_TRACE(tecla == Qt::Key_Tab ? "Ctrl+Tab" : "Ctrl+Shift+Tab");
        const Qt::KeyboardModifiers teclas =
            tecla == Qt::Key_Tab ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier;
        std::unique_ptr<Formulario> config = abrir(pantallas::config);
        auto* consulta = control<QLineEdit>(*config, "email_cons");
        aSuPagina(consulta);
        auto* paginas = control<QTabWidget>(*config, "paginas");
        QTest::mouseClick(consulta, Qt::LeftButton);
        consulta->selectAll();
        teclear("ab");
        guion.mensajes.clear();
        guion.espera("El texto introducido no corresponde a un correo electrónico");
        pulsar(tecla, teclas);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.size(), 1u);
        EXPECT_EQ(paginas->currentIndex(), 7);
        EXPECT_EQ(enfocado(), "email_cons");

        consulta->selectAll();
        teclear("ayuda@colegio.es");
        pulsar(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(guion.mensajes.size(), 1u);
        EXPECT_EQ(paginas->currentIndex(), 0);
    }
}

// What Aceptar takes from the controls bound to no field is what they show when the form opens again: each
// one starts from the setting it was saved into.
TEST_F(Configuracion, OpenedAgainTheFormShowsWhatWasAccepted)
{
    app.ajustes._costemodo = 1;
    app.ajustes._msgexit = true;
    app.ajustes._fileerror = true;
    app.ajustes._bigbotonesbarra = false;
    app.ajustes._etiquetasbarra = true;
    app.ajustes._vistamaps = true;
    app.ajustes._clasemaps = 2;
    app.ajustes._vistamapstipo = "ROADMAP";
    app.db.set(vglobal.serv_email, 1, {});
    app.ajustes._email = 1;
    app.ajustes._emailssl = false;
    {
        std::unique_ptr<Formulario> config = abrir(pantallas::config);
        pulsarEnSuPagina<QRadioButton>(*config, "costemodo1");
        pulsarEnSuPagina<QCheckBox>(*config, "chkGrande");
        pulsarEnSuPagina<QCheckBox>(*config, "ChkEtiqueta");
        pulsarEnSuPagina<QCheckBox>(*config, "msgexit");
        pulsarEnSuPagina<QCheckBox>(*config, "fileerror");
        pulsarEnSuPagina<QPushButton>(*config, "manual3");
        pulsarEnSuPagina<QRadioButton>(*config, "serv_email2");
        escribir(*config, "emailfrom", "yo@estudio.es");
        escribir(*config, "emailsmtp", "smtp.estudio.es");
        escribir(*config, "emailpuerto", "587");
        clic(control<QCheckBox>(*config, "emailssl"));
        escribir(*config, "cteweb", "www.materiales.es");
        auto* proveedor = control<QComboBox>(*config, "clasemaps");
        proveedor->setFocus();
        pulsar(Qt::Key_Up);
        ASSERT_EQ(proveedor->currentText(), "Bing Maps");
        clic(control<QPushButton>(*config, "cmdaceptar"));
        ASSERT_FALSE(config->isVisible());
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.back().texto.toStdString();
    }
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    EXPECT_TRUE(control<QRadioButton>(*config, "costemodo1")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(*config, "chkGrande")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(*config, "ChkEtiqueta")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(*config, "msgexit")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(*config, "fileerror")->isChecked());
    EXPECT_TRUE(control<QPushButton>(*config, "manual3")->isChecked());
    EXPECT_TRUE(control<QPushButton>(*config, "automatico2")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(*config, "serv_email2")->isChecked());
    EXPECT_EQ(control<QLineEdit>(*config, "emailfrom")->text(), "yo@estudio.es");
    EXPECT_EQ(control<QLineEdit>(*config, "emailsmtp")->text(), "smtp.estudio.es");
    EXPECT_EQ(control<QLineEdit>(*config, "emailpuerto")->text(), "587");
    EXPECT_TRUE(control<QCheckBox>(*config, "emailssl")->isChecked());
    EXPECT_EQ(control<QLineEdit>(*config, "cteweb")->text(), "www.materiales.es");
    EXPECT_EQ(control<QComboBox>(*config, "clasemaps")->currentText(), "Bing Maps");
}

// Outlook takes the SMTP account away with the labels that name it; what was typed there stays, and is saved.
TEST_F(Configuracion, TheSmtpAccountIsOfferedForTheOtherServiceOnlyAndKeptUnderOutlook)
{
    app.ajustes._email = 2;
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    escribirEnSuPagina(*config, "emailsmtp", "smtp.estudio.es");
    auto* smtp = control<QLineEdit>(*config, "emailsmtp");
    const auto rotuloDe = [&](QWidget* caja) -> QWidget* {
        for (QFormLayout* filas : caja->parentWidget()->findChildren<QFormLayout*>())
            if (QWidget* rotulo = filas->labelForField(caja))
                return rotulo;
        return nullptr;
    };
    QWidget* rotulo = rotuloDe(smtp);
    ASSERT_TRUE(rotulo);
    EXPECT_TRUE(rotulo->isEnabled());
    clic(control<QRadioButton>(*config, "serv_email1"));
    for (const char* nombre : {"emailfrom", "emaillogin", "emailpassw", "emailsmtp", "emailpuerto"}) {
        SCOPED_TRACE(nombre);
        auto* caja = control<QLineEdit>(*config, nombre);
        EXPECT_FALSE(caja->isEnabled());
        ASSERT_TRUE(rotuloDe(caja));
        EXPECT_FALSE(rotuloDe(caja)->isEnabled());
    }
    for (const char* nombre : {"emailauten", "emailssl"})
        EXPECT_FALSE(control<QCheckBox>(*config, nombre)->isEnabled()) << nombre;
    EXPECT_EQ(smtp->text(), "smtp.estudio.es");
    clic(control<QPushButton>(*config, "cmdaceptar"));
    EXPECT_EQ(app.ajustes._email, 1);
    EXPECT_EQ(app.ajustes._emailsmtp, "smtp.estudio.es");
    EXPECT_THAT(ajustesGuardados(), Contiene("smtp.estudio.es"));
}

// Aceptar rewrites the settings file whole even when nothing was changed on the form.
TEST_F(Configuracion, AcceptedAsItOpenedTheSettingsFileIsWrittenAnew)
{
    ASSERT_TRUE(ajustes::guardar(app));
    const QString archivo = app.carpetas.ruta("vGlobal.var");
    const QDateTime anteayer = QDateTime::currentDateTime().addDays(-2);
    {
        QFile viejo(archivo);
        ASSERT_TRUE(viejo.open(QIODevice::ReadWrite));
        ASSERT_TRUE(viejo.setFileTime(anteayer, QFileDevice::FileModificationTime));
    }
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    clic(control<QPushButton>(*config, "cmdaceptar"));
    EXPECT_FALSE(config->isVisible());
    EXPECT_GT(QFileInfo(archivo).lastModified(), anteayer.addDays(1));
}

// The search button beside the principal names what it looks for, following the way of acting both ways.
TEST_F(Configuracion, ThePrincipalsSearchButtonSaysWhatItLooksFor)
{
    app.db.set(vglobal.sociedad, true, {});
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* buscar = control<QAbstractButton>(*config, "cmdBuscarPrincipal");
    auto* actuacion = control<QComboBox>(*config, "actuacion");
    aSuPagina(actuacion);
    const struct {
        int actuacion;
        const char* tip;
        const char* estado;
    } casos[] = {
        {1, "Seleccionar Sociedad Profesional", "Buscar en el archivo de Sociedades Profesionales"},
        {0, "Seleccionar Arquitecto Técnico", "Buscar en el archivo de Arquitectos Técnicos"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tip);
        actuacion->setFocus();
        pulsar(caso.actuacion == 1 ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(actuacion->currentIndex(), caso.actuacion);
        EXPECT_EQ(buscar->toolTip(), caso.tip);
        EXPECT_EQ(buscar->statusTip(), caso.estado);
        EXPECT_EQ(control<QComboBox>(*config, "soc_pral")->isVisible(), caso.actuacion == 1);
        EXPECT_EQ(control<QComboBox>(*config, "col_pral")->isVisible(), caso.actuacion == 0);
    }
}

// The bar-code box is the shown college's own: it follows the college chosen, and Aceptar stores it in that
// row and makes it the setting.
TEST_F(Configuracion, TheBarCodeBoxIsTheShownCollegesAndBecomesTheSetting)
{
    app.db.execute("UPDATE vglobal SET cbarras = (colegio <> 'TOLEDO')");
    app.ajustes._codigobarras = true;
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* barras = control<QCheckBox>(*config, "codigobarras");
    EXPECT_TRUE(barras->isChecked());
    auto* colegio = control<QComboBox>(*config, "colegio");
    colegio->setFocus();
    while (colegio->currentText() != "TOLEDO" && colegio->currentIndex() + 1 < colegio->count())
        pulsar(Qt::Key_Down);
    ASSERT_EQ(colegio->currentText(), "TOLEDO");
    EXPECT_FALSE(barras->isChecked());
    aSuPagina(barras);
    QTest::mouseClick(barras, Qt::LeftButton, {}, QPoint(8, barras->height() / 2));
    ASSERT_TRUE(barras->isChecked());
    clic(control<QPushButton>(*config, "cmdaceptar"));
    ASSERT_FALSE(config->isVisible());
    EXPECT_TRUE(app.ajustes._codigobarras);
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM vglobal WHERE NOT cbarras").toText(), "0");
}

// Cancelar throws away what was typed, a refused support mailbox too: it closes the form without a word. A
// press on it that the user takes back leaves the box still to be checked.
TEST_F(Configuracion, CancelarLeavesARefusedSupportMailboxBehind)
{
    const QString antes = app.ajustes._emailconsulta;
    for (const char* como : {"Cancelar", "Esc", "cierre"}) {
        SCOPED_TRACE(como);
        std::unique_ptr<Formulario> config = abrir(pantallas::config);
        auto* consulta = control<QLineEdit>(*config, "email_cons");
        auto* cancelar = control<QPushButton>(*config, "cmdcancelar");
        aSuPagina(consulta);
        QTest::mouseClick(consulta, Qt::LeftButton);
        consulta->selectAll();
        teclear("ab");
        // Pressed, then released away from it: no Cancelar, and Aceptar still finds the box refused.
        QTest::mousePress(cancelar, Qt::LeftButton);
        QTest::mouseRelease(cancelar, Qt::LeftButton, {}, QPoint(-20, -20));
        EXPECT_TRUE(config->isVisible());
        EXPECT_TRUE(guion.mensajes.empty());
        guion.espera("El texto introducido no corresponde a un correo electrónico");
        QTest::mouseClick(control<QPushButton>(*config, "cmdaceptar"), Qt::LeftButton);
        ASSERT_TRUE(guion.cumplido());
        EXPECT_TRUE(config->isVisible());
        EXPECT_EQ(enfocado(), "email_cons");
        guion.mensajes.clear();

        if (como == std::string_view("Esc"))
            pulsar(Qt::Key_Escape);
        else if (como == std::string_view("cierre"))
            config->close();
        else
            QTest::mouseClick(cancelar, Qt::LeftButton);
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        EXPECT_FALSE(config->isVisible());
        EXPECT_EQ(app.ajustes._emailconsulta, antes);
    }
}

// The principal lists are read as the form opens: a member or a company that another workstation removes
// meanwhile is told of when the user chooses it.
TEST_F(Configuracion, APrincipalRemovedMeanwhileIsToldOfAsItIsChosen)
{
    app.db.set(vglobal.sociedad, true, {});
    app.db.execute("INSERT INTO soc_prof (codigo, soc_nombre) VALUES ('00009', 'Gil y Rosa, S.L.P.')");
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    const struct {
        const char* lista;
        const char* tabla;
        int actuacion;
        const char* aviso;
    } casos[] = {
        {"col_pral", "personal", 0, "Se ha producido un error en la selección del colegiado"},
        {"soc_pral", "soc_prof", 1, "Se ha producido un error en la selección de la sociedad profesional"},
    };
    auto* actuacion = control<QComboBox>(*config, "actuacion");
    aSuPagina(actuacion);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.lista);
        actuacion->setFocus();
        pulsar(caso.actuacion == 1 ? Qt::Key_Down : Qt::Key_Up);
        auto* lista = control<QComboBox>(*config, caso.lista);
        ASSERT_TRUE(lista->isVisible());
        ASSERT_GE(lista->count(), 2);
        const QString otro = lista->itemData(1).toString();
        // Choosing one that is still there says nothing.
        lista->setFocus();
        pulsar(Qt::Key_Home);
        pulsar(Qt::Key_Down);
        EXPECT_TRUE(guion.mensajes.empty());
        pulsar(Qt::Key_Up);
        app.db.execute(QString("DELETE FROM %1 WHERE codigo = ?").arg(caso.tabla), {otro});
        guion.espera(caso.aviso);
        pulsar(Qt::Key_Down);
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Error de selección");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
        EXPECT_EQ(lista->currentData().toString(), otro);
        guion.mensajes.clear();
    }
}

// A click on the surface of page Opciones runs the rules again: with the companies no longer admitted the way
// of acting is a person's, and the default clauses name the member.
TEST_F(Configuracion, AClickOnTheOptionsPageActsOnWhatWasTickedThere)
{
    app.db.set(vglobal.sociedad, true, {});
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* actuacion = control<QComboBox>(*config, "actuacion");
    aSuPagina(actuacion);
    actuacion->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(actuacion->currentIndex(), 1);
    const QString sociedad = control<QComboBox>(*config, "soc_pral")->currentText();
    const QString miembro = control<QComboBox>(*config, "col_pral")->currentText();
    ASSERT_FALSE(miembro.isEmpty());
    auto* admite = control<QCheckBox>(*config, "sociedad");
    aSuPagina(admite);
    auto* clausula = control<QPlainTextEdit>(*config, "pdcptexto_defecto");
    EXPECT_THAT(clausula->toPlainText(), Contiene("Responsable: " + sociedad));
    QTest::mouseClick(admite, Qt::LeftButton, {}, QPoint(8, admite->height() / 2));
    ASSERT_FALSE(admite->isChecked());
    QWidget* pagina = config->findChild<QTabWidget*>()->currentWidget();
    QTest::mouseClick(pagina, Qt::LeftButton, {}, QPoint(pagina->width() - 4, pagina->height() - 4));
    EXPECT_EQ(actuacion->currentIndex(), 0);
    EXPECT_THAT(clausula->toPlainText(), Contiene("Responsable: " + miembro));
}

// A settings file that cannot be rewritten, after the toolbar's settings are accepted or another college is
// chosen on the toolbar, is reported as an error and kept in the error log.
TEST_F(ConfiguracionDesdeMenu, ASettingsFileThatCannotBeWrittenFromTheToolbarIsReportedAndLogged)
{
    const QString ajustesRuta = app.carpetas.ruta(ajustes::archivoAjustes);
    const QString log = app.carpetas.ruta("Error.Txt");
    ASSERT_TRUE(entradaDelMenu("Ventana/Barra de herramientas ..."));
    auto* barra = ventana->findChild<QToolBar*>("mibarra");
    ASSERT_TRUE(barra);
    auto* colegioBarra = barra->findChild<QComboBox*>("ComboColegio");
    ASSERT_TRUE(colegioBarra);
    const std::function<void()> pasos[] = {
        [&] {
            elegirDelMenu("Ventana/Barra de herramientas ...");
            QWidget* form = nullptr;
            for (QWidget* widget : QApplication::allWidgets())
                if (widget->objectName() == "formbarra" && widget->isVisible())
                    form = widget;
            ASSERT_TRUE(form);
            auto* grande = form->findChild<QCheckBox*>("chkGrande");
            ASSERT_TRUE(grande);
            clic(grande);
            clic(form->findChild<QPushButton*>("cmdaceptar"));
        },
        [&] {
            mostrarActiva(*ventana);
            colegioBarra->setFocus();
            while (colegioBarra->currentText() != "TOLEDO" &&
                   colegioBarra->currentIndex() + 1 < colegioBarra->count())
                pulsar(Qt::Key_Down);
            pulsar(Qt::Key_Tab); // the college is switched as the list is left
        },
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "toolbar settings" : "college");
        QFile::remove(ajustesRuta);
        ASSERT_TRUE(QDir().mkpath(ajustesRuta)); // a folder of that name: the file cannot be put in its place
        QFile::remove(log);
        guion.espera("Error");
        pasos[i]();
        ASSERT_TRUE(guion.cumplido()) << (guion.mensajes.empty() ? ""
                                                                 : guion.mensajes.back().texto.toStdString());
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
        QFile registroDeErrores(log);
        ASSERT_TRUE(registroDeErrores.open(QIODevice::ReadOnly)) << "the error log holds the failure";
        EXPECT_TRUE(QString::fromUtf8(registroDeErrores.readAll())
                        .contains(QFileInfo(ajustesRuta).fileName(), Qt::CaseInsensitive));
        QDir(ajustesRuta).removeRecursively();
    }
    EXPECT_TRUE(app.ajustes._bigbotonesbarra);
    EXPECT_EQ(app.ajustes._nombrecol, "TOLEDO");
}

// Every box of the rates and costs pages, and the options and mail boxes read on acceptance, becomes its own
// setting: a box copied into the wrong setting, or left out, would go unnoticed on screen.
TEST_F(Configuracion, EachRateAndCostTypedBecomesItsOwnSetting)
{
    app.db.execute(
        "UPDATE vglobal SET calculocip = 4, derechos_v = 2, sociedad = 1 WHERE colegio = 'ALBACETE'");
    app.ajustes._sociedad = true;
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    const struct {
        const char* caja;
        const char* tecleado;
        Decimal Ajustes::*ajuste;
        Decimal esperado;
    } cajas[] = {
        {"porc_hono", "12.5", &Ajustes::_porc_hon, 12.5_d},
        {"factor_cc1", "1.1", &Ajustes::_cc, 1.1_d},
        {"factor_cco", "1.3", &Ajustes::_ccof, 1.3_d},
        {"factor_ref", "1.4", &Ajustes::_k_reforma, 1.4_d},
        {"factor_oof", "0.35", &Ajustes::_k_obra_of, 0.35_d},
        {"factor_fa", "7.25", &Ajustes::_fa, 7.25_d},
        {"factor_ca", "1.05", &Ajustes::_ca, 1.05_d},
        {"factor_ci", "12.3456", &Ajustes::_ci, 12.3456_d},
        {"fijomusaat", "123", &Ajustes::_fijo, Decimal(123)},
        {"oofmusaat", "0.75", &Ajustes::_s_obra_of, 0.75_d},
        {"czmusaat", "0.9", &Ajustes::_cz, 0.9_d},
        {"civa", "21", &Ajustes::_iva, Decimal(21)},
        {"cirpf", "7", &Ajustes::_irpf, Decimal(7)},
        {"dere_porc", "3.5", &Ajustes::_vis_porc, 3.5_d},
    };
    for (const auto& c : cajas)
        escribirEnSuPagina(*config, c.caja, c.tecleado);

    auto* socios = control<QSpinBox>(*config, "soc_porc");
    aSuPagina(socios);
    ASSERT_TRUE(socios->isEnabled());
    socios->setFocus();
    socios->selectAll();
    teclear("75");
    pulsar(Qt::Key_Tab);

    aSuPagina(control<QLineEdit>(*config, "emailpuerto"));
    clic(control<QRadioButton>(*config, "serv_email2"));
    escribir(*config, "emailpuerto", "587");

    clic(control<QPushButton>(*config, "cmdaceptar"));
    ASSERT_FALSE(config->isVisible()) << guion.mensajes.back().texto.toStdString();
    config.reset();
    app.ajustes = {};
    ajustes::var_leer(app, false);
    for (const auto& c : cajas)
        EXPECT_EQ(app.ajustes.*c.ajuste, c.esperado) << c.caja;
    EXPECT_EQ(app.ajustes._cc2, 1.1_d) << "C.C.-2 follows C.C.-1";
    EXPECT_EQ(app.ajustes._soc_porc, 75);
    EXPECT_EQ(app.ajustes._emailpuerto, "587");
    EXPECT_EQ(app.ajustes._email, 2);
}

// Every setting whose box edits the settings row is taken on Aceptar from the row of the college chosen last,
// the hidden visa table and the two logos too, the personal one rebuilt on the working folder.
TEST_F(Configuracion, AceptarTakesEveryRowSettingFromTheCollegeChosen)
{
    app.db.execute("UPDATE vglobal SET dere_tabla = 'VISADOTO', logotipo = 'TOLEDO.BMP', logopers = 'mio.png', "
                   "pcabecera = 'Cabecera de Toledo', ppiepagina = 'Pie de Toledo', web_act = 'www.toledo.es', "
                   "email_cons = 'consultas@toledo.es', factor_fa = 5.5, fijomusaat = 321, czmusaat = 0.7, "
                   "derechos_v = 2, dere_porc = 3.5, porc_hono = 12.5, calculocip = 4, moneda = 'PTA', "
                   "actuacion = 'F', col_pral = (SELECT col_pral FROM vglobal WHERE colegio = 'ALBACETE') "
                   "WHERE colegio = 'TOLEDO'");
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* colegio = control<QComboBox>(*config, "colegio");
    colegio->setFocus();
    while (colegio->currentText() != "TOLEDO" && colegio->currentIndex() + 1 < colegio->count())
        pulsar(Qt::Key_Down);
    ASSERT_EQ(colegio->currentText(), "TOLEDO");
    clic(control<QPushButton>(*config, "cmdaceptar"));
    ASSERT_FALSE(config->isVisible()) << (guion.mensajes.empty() ? ""
                                                                 : guion.mensajes.back().texto.toStdString());
    app.ajustes = {};
    ajustes::var_leer(app, false);
    const Ajustes& a = app.ajustes;
    EXPECT_EQ(a._nombrecol, "TOLEDO");
    EXPECT_EQ(a._vis_tab, "VISADOTO");
    EXPECT_EQ(a._logo, "TOLEDO.BMP");
    EXPECT_EQ(a._logopersonal, app.carpetas.ruta("BMPS/mio.png"));
    EXPECT_EQ(a._cabecera, "Cabecera de Toledo");
    EXPECT_EQ(a._piepagina, "Pie de Toledo");
    EXPECT_EQ(a._web, "www.toledo.es");
    EXPECT_EQ(a._emailconsulta, "consultas@toledo.es");
    EXPECT_EQ(a._fa, 5.5_d);
    EXPECT_EQ(a._fijo, Decimal(321));
    EXPECT_EQ(a._cz, 0.7_d);
    EXPECT_EQ(a._visados, 2);
    EXPECT_EQ(a._vis_porc, 3.5_d);
    EXPECT_EQ(a._porc_hon, 12.5_d);
    EXPECT_EQ(a._cip, 4);
    EXPECT_EQ(a._vis_moneda.trimmed(), "PTA");
}

// A code the search returns that the register lacks is told of and still becomes the principal chosen, so
// that Aceptar, finding nobody with it, stops at the way of acting.
TEST_F(Configuracion, APrincipalTheSearchFoundMissingIsChosenAndAceptarStops)
{
    registro.registrar(pantallas::buscarC,
                       [&](Contexto& app, const pantallas::PeticionDirectorio&) -> Formulario* {
                           return new Contesta(app, QString("00077Nadie"));
                       });
    app.db.execute("UPDATE soc_prof SET principal = (codigo = '00001')");
    for (const bool juridica : {false, true}) {
        SCOPED_TRACE(juridica ? "company" : "member");
        app.db.execute("UPDATE vglobal SET sociedad = 1, actuacion = ?, soc_pral = '00001' "
                       "WHERE colegio = 'ALBACETE'",
                       {juridica ? "J" : "F"});
        app.ajustes._sociedad = true;
        app.ajustes._socpral = "00001";
        std::unique_ptr<Formulario> config = abrir(pantallas::config);
        auto* principales = control<QComboBox>(*config, juridica ? "soc_pral" : "col_pral");
        aSuPagina(principales);
        ASSERT_TRUE(principales->isVisible());
        guion.espera(juridica ? "Sociedad Profesional no encontrada" : "Arquitecto Técnico no encontrado");
        clic(control<QAbstractButton>(*config, "cmdBuscarPrincipal"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(principales->currentData().toString(), "00077");
        EXPECT_EQ(principales->currentText(), "");
        guion.espera("Se desconoce asignación como usuario principal");
        clic(control<QPushButton>(*config, "cmdaceptar"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_TRUE(config->isVisible());
        EXPECT_EQ(enfocado(), "actuacion");
        EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("vGlobal.var")));
        config->close();
    }
}

// The password and the report header and footer are taken without the blanks around them, as the addresses are.
TEST_F(Configuracion, ThePasswordAndTheReportTextsAreTakenWithoutTheBlanksAroundThem)
{
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    pulsarEnSuPagina<QRadioButton>(*config, "serv_email2");
    escribir(*config, "emailpassw", "  secreta  ");
    for (const char* caja : {"pcabecera", "ppiepagina"}) {
        auto* texto = control<QPlainTextEdit>(*config, caja);
        aSuPagina(texto);
        texto->setFocus();
        teclear("  Estudio Peña  ");
        pulsar(Qt::Key_Tab);
    }
    clic(control<QPushButton>(*config, "cmdaceptar"));
    ASSERT_FALSE(config->isVisible());
    EXPECT_EQ(app.ajustes._emailpassw, "secreta");
    EXPECT_EQ(app.ajustes._cabecera, "Estudio Peña");
    EXPECT_EQ(app.ajustes._piepagina, "Estudio Peña");
}

// The colleges are offered by name in the Spanish order, accents aside, fifteen lines at a time.
TEST_F(Configuracion, TheCollegesAreOfferedByNameInSpanishOrder)
{
    app.db.execute(
        "INSERT INTO vglobal (colegio, codigo_col) VALUES ('ÁVILA', 5), ('ZAMORA', 49), ('ÑAVA', 99)");
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    auto* colegio = control<QComboBox>(*config, "colegio");
    QStringList nombres;
    for (int i = 0; i < colegio->count(); ++i)
        nombres << colegio->itemText(i);
    EXPECT_EQ(nombres,
              (QStringList{"ALBACETE", "ÁVILA", "DORVENTAL", "ÑAVA", "TOLEDO", "VALLADOLID", "ZAMORA"}));
    EXPECT_EQ(colegio->maxVisibleItems(), 15);
}

// With maps off the provider kept is the one the settings hold: only switching maps off makes it Google Maps,
// so switching them on shows it, and Aceptar with maps left alone keeps it.
TEST_F(Configuracion, WithMapsOffTheProviderStaysTheOneSavedUntilMapsAreSwitchedOff)
{
    for (const bool encender : {false, true}) {
        SCOPED_TRACE(encender ? "maps switched on" : "left alone");
        app.ajustes._vistamaps = false;
        app.ajustes._clasemaps = 1;
        std::unique_ptr<Formulario> config = abrir(pantallas::config);
        auto* mapas = control<QCheckBox>(*config, "vistamaps");
        auto* proveedor = control<QComboBox>(*config, "clasemaps");
        aSuPagina(mapas);
        EXPECT_FALSE(proveedor->isVisible());
        if (encender) {
            clic(mapas);
            EXPECT_TRUE(proveedor->isVisible());
            EXPECT_EQ(proveedor->currentText(), "Bing Maps");
            EXPECT_FALSE(control<QComboBox>(*config, "vistamapstipo")->isVisible());
        }
        clic(control<QPushButton>(*config, "cmdaceptar"));
        ASSERT_FALSE(config->isVisible());
        EXPECT_EQ(app.ajustes._vistamaps, encender);
        EXPECT_EQ(app.ajustes._clasemaps, 1);
    }
}

// A member without a province is placed in both default clauses alike: the province's parentheses stay, empty,
// after the street, postal code and locality.
TEST_F(Configuracion, BothDefaultClausesWriteTheMembersAddressAlikeWithoutAProvince)
{
    app.db.execute("UPDATE personal SET direccion = 'Calle Mayor 3', cod_postal = '37001', "
                   "localidad = 'Salamanca', provincia = ''");
    app.ajustes._email = 1;
    std::unique_ptr<Formulario> config = abrir(pantallas::config);
    EXPECT_THAT(control<QPlainTextEdit>(*config, "pdcptexto_defecto")->toPlainText(),
                Contiene("\nDirección postal: Calle Mayor 3 37001 Salamanca ()\n"));
    EXPECT_THAT(control<QPlainTextEdit>(*config, "pdcpemail_defecto")->toPlainText(),
                Contiene("por correo ordinario a Calle Mayor 3 37001 Salamanca ()"));
}

} // namespace
} // namespace tavorix::test
