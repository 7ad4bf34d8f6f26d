#include "clases/pantallas/shell.h"
#include "inicio/pantallas.h"
#include "platform/os/paths.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/limite_archivos.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QThread>

#include <iostream>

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

} // namespace
} // namespace tavorix::test
