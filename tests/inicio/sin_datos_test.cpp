// A workstation that cannot find its data: the folder dialog, the question that follows it, and what is left
// behind in the folder the program started in.

#include "inicio/arranque.h"
#include "platform/os/paths.h"
#include "prgs/settings/servidor.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace tavorix::test {
namespace {

/// The folder dialog answered with its Aceptar, the folder box holding `carpeta`; and, when `despues` names
/// one, the dialog shown after it answered with that folder.
void aceptarCarpeta(const QString& carpeta, const QString& despues = {})
{
    alAbrirse([carpeta, despues](QWidget& ventana) {
        if (!despues.isEmpty())
            aceptarCarpeta(despues);
        auto* caja = ventana.findChild<QLineEdit*>("servidor");
        auto* aceptar = ventana.findChild<QPushButton*>("Cmdaceptar1");
        ASSERT_TRUE(caja && aceptar);
        caja->setText(carpeta);
        clic(aceptar);
    });
}

QStringList lineas(const QString& texto)
{
    return texto.split(QRegularExpression("\r\n|\r|\n"));
}

class SinDatos : public ConPantallas {
protected:
    SinDatos() { app.db.close(); }

    /// The block of the error log of the start folder, a line each.
    QStringList registro_() const
    {
        QFile archivo(QDir(inicio.path()).filePath("Error.Txt"));
        if (!archivo.open(QIODevice::ReadOnly))
            return {};
        return lineas(QString::fromUtf8(archivo.readAll()));
    }

    QTemporaryDir inicio;
    QTemporaryDir vacia; ///< a folder the user may name that holds no data
};

const QString pregunta = "No es posible conectar con la BASE DE DATOS de la Aplicación\n"
                         "Compruebe si está conectado al Servidor de Datos\n"
                         "¿Desea indicar el lugar donde se encuentran los datos?";

// No container under the start folder nor where the dialog points: the question, with the stop icon and Sí as
// the first button; No ends the start with error 5000 logged in the start folder, the chosen folder kept.
// Sí shows the dialog again, and a folder without data there ends it too, forgetting the folder.
TEST_F(SinDatos, TheQuestionAfterTheFolderDialogEndsTheStartWithError5000)
{
    const struct {
        Respuesta respuesta;
        const char* mensaje;
        int linea;
        bool quedaServidorCfg;
    } casos[] = {
        {Respuesta::No, "ODBC: No ha sido posible conectar con la BASE DE DATOS de la Aplicación", 100, true},
        {Respuesta::Si, "ODBC: Imposible conectar con la BASE DE DATOS de la Aplicación", 85, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linea);
        QFile::remove(QDir(inicio.path()).filePath("Error.Txt"));
        QFile::remove(QDir(inicio.path()).filePath("servidor.cfg"));
        Guion g;
        Contexto a(g, registro);
        aceptarCarpeta(vacia.path(), caso.respuesta == Respuesta::Si ? vacia.path() : QString());
        g.espera(pregunta, caso.respuesta);
        if (caso.respuesta == Respuesta::Si) {
            g.espera("No es posible conectar con la BASE DE DATOS de la Aplicación");
        }
        g.espera(QString("Error 5000: ") + caso.mensaje);
        EXPECT_FALSE(arrancar(a, inicio.path(), 1024));
        ASSERT_TRUE(g.cumplido());

        const Mensaje& q = g.mensajes.front();
        EXPECT_EQ(q.texto, pregunta);
        EXPECT_EQ(q.titulo, "ERROR en la conexión de la base de datos");
        EXPECT_EQ(q.icono, Icono::Stop);
        EXPECT_EQ(q.botones, Botones::SiNo);
        EXPECT_NE(q.porDefecto, Respuesta::No);
        if (caso.respuesta == Respuesta::Si) {
            const Mensaje& fin = g.mensajes[1];
            EXPECT_EQ(fin.texto, "No es posible conectar con la BASE DE DATOS de la Aplicación");
            EXPECT_EQ(fin.titulo, "ERROR en la conexión de la base de datos");
            EXPECT_EQ(fin.icono, Icono::Stop);
            EXPECT_EQ(fin.botones, Botones::Aceptar);
        }
        const Mensaje& error = g.mensajes.back();
        EXPECT_EQ(error.titulo, "TAVORIX 2.00");
        EXPECT_EQ(error.icono, Icono::Stop);
        EXPECT_EQ(error.botones, Botones::Aceptar);

        EXPECT_EQ(QFileInfo::exists(QDir(inicio.path()).filePath("servidor.cfg")), caso.quedaServidorCfg);
        const QStringList log = registro_();
        EXPECT_THAT(log, testing::Contains(QString("* Error(5000): ") + caso.mensaje));
        EXPECT_THAT(log, testing::Contains("* Acción: \tINICIO.PRG"));
        EXPECT_THAT(log, testing::Contains("* Usuario: INICIAR")); // before any login
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const QString& l) {
            return l.startsWith("*    ") && l.endsWith(QString("(%1)").arg(caso.linea));
        })) << log.join('|').toStdString();
        EXPECT_FALSE(QFileInfo::exists(QDir(vacia.path()).filePath("Error.Txt")));
    }
}

// Sí, and the folder of an installation that holds the data named in the dialog the second time: the start
// goes on there, and the next start finds the folder without asking.
TEST_F(SinDatos, NamingTheDataFolderAfterTheQuestionStartsThere)
{
    QTemporaryDir datos;
    {
        // An installation that holds the data, made as the first start makes it.
        QDir().mkpath(datos.filePath("datos"));
        for (const QFileInfo& csv : QDir(sourcePath("datos")).entryInfoList({"*.csv"}, QDir::Files))
            QFile::copy(csv.filePath(), datos.filePath("datos/" + csv.fileName()));
        QFile estado(datos.filePath("Asetup.cfg"));
        ASSERT_TRUE(estado.open(QIODevice::WriteOnly));
        estado.write("setup_servidor=.T.\n");
        estado.close();
        Guion g;
        Contexto a(g, registro);
        alAbrirse([](QWidget& ventana) { ventana.findChild<QPushButton*>("cmdaceptar")->click(); });
        g.espera("Se va a proceder a la búsqueda de una versión anterior", Respuesta::No);
        ASSERT_TRUE(arrancar(a, datos.path(), 1024));
        a.db.close();
    }
    {
        // The folder that holds the data is the one it starts in, whatever servidor.cfg said before.
        ASSERT_TRUE(servidor::guardar(datos.path(), {"", servidor::conBarra(vacia.path()), ""}));
        Guion g;
        Contexto a(g, registro);
        ASSERT_TRUE(arrancar(a, datos.path(), 1024));
        EXPECT_TRUE(g.mensajes.empty());
        EXPECT_EQ(QDir(a.carpetas.trabajo), QDir(datos.path()));
        const auto guardado = servidor::leer(datos.path());
        ASSERT_TRUE(guardado);
        EXPECT_EQ(guardado->_dir_unid, "");
        EXPECT_EQ(guardado->_dir_serv, servidor::conBarra(QDir(datos.path()).absolutePath()));
        EXPECT_EQ(guardado->_dir_local, guardado->_dir_serv);
        a.db.close();
    }
    {
        // Each start writes it anew, also when it names that folder already: its date tells the last start.
        const QString archivo = QDir(datos.path()).filePath(servidor::archivo);
        const QByteArray antes = *os::readFile(archivo);
        const QDateTime anteayer = QDateTime::currentDateTime().addDays(-2);
        {
            QFile viejo(archivo);
            ASSERT_TRUE(viejo.open(QIODevice::ReadWrite));
            ASSERT_TRUE(viejo.setFileTime(anteayer, QFileDevice::FileModificationTime));
        }
        Guion g;
        Contexto a(g, registro);
        ASSERT_TRUE(arrancar(a, datos.path(), 1024));
        EXPECT_EQ(*os::readFile(archivo), antes);
        EXPECT_GT(QFileInfo(archivo).lastModified(), anteayer.addDays(1));
        a.db.close();
    }
    Guion g;
    Contexto a(g, registro);
    aceptarCarpeta(vacia.path(), datos.path());
    g.espera(pregunta, Respuesta::Si);
    ASSERT_TRUE(arrancar(a, inicio.path(), 1024));
    EXPECT_TRUE(g.cumplido());
    EXPECT_EQ(QDir(a.carpetas.trabajo), QDir(datos.path()));
    const auto guardado = servidor::leer(inicio.path());
    ASSERT_TRUE(guardado);
    EXPECT_EQ(QDir(guardado->trabajo()), QDir(datos.path()));
}

// A folder saved at an earlier start that no longer holds the data: the same question with the question icon,
// and no dialog before it. No ends the start with error 5000 and keeps the saved folder.
TEST_F(SinDatos, ASavedFolderWithoutDataIsAskedAboutWithTheQuestionIcon)
{
    ASSERT_TRUE(servidor::guardar(inicio.path(),
                                  {"", servidor::conBarra(vacia.path()), servidor::conBarra(inicio.path())}));
    Guion g;
    Contexto a(g, registro);
    g.espera(pregunta, Respuesta::No).espera("Error 5000: ODBC: No ha sido posible conectar");
    EXPECT_FALSE(arrancar(a, inicio.path(), 1024));
    ASSERT_TRUE(g.cumplido());
    EXPECT_EQ(g.mensajes.front().icono, Icono::Pregunta);
    EXPECT_EQ(g.mensajes.front().titulo, "ERROR en la conexión de la base de datos");
    EXPECT_EQ(g.mensajes.front().botones, Botones::SiNo);
    EXPECT_TRUE(servidor::leer(inicio.path()));
    EXPECT_THAT(registro_(),
                testing::Contains("* Error(5000): ODBC: No ha sido posible conectar con la BASE DE "
                                  "DATOS de la Aplicación"));
}

// The folder dialog closed without its Aceptar saves nothing: the question follows with the stop icon, and No
// ends the start leaving no saved folder.
TEST_F(SinDatos, TheFolderDialogClosedWithoutAceptarSavesNothing)
{
    Guion g;
    Contexto a(g, registro);
    alAbrirse([](QWidget& ventana) { ventana.close(); });
    g.espera(pregunta, Respuesta::No).espera("Error 5000: ODBC: No ha sido posible conectar");
    EXPECT_FALSE(arrancar(a, inicio.path(), 1024));
    ASSERT_TRUE(g.cumplido());
    EXPECT_EQ(g.mensajes.front().icono, Icono::Stop);
    EXPECT_FALSE(QFileInfo::exists(QDir(inicio.path()).filePath("servidor.cfg")));
}

// A folder typed in the dialog that does not exist at all is asked about as one without data.
TEST_F(SinDatos, AFolderTypedThatDoesNotExistIsAskedAboutAsOneWithoutData)
{
    Guion g;
    Contexto a(g, registro);
    aceptarCarpeta(QDir(vacia.path()).filePath("no/existe"));
    g.espera(pregunta, Respuesta::No).espera("Error 5000: ODBC: No ha sido posible conectar");
    EXPECT_FALSE(arrancar(a, inicio.path(), 1024));
    ASSERT_TRUE(g.cumplido());
    EXPECT_EQ(g.mensajes.front().icono, Icono::Stop);
    EXPECT_THAT(registro_(),
                testing::Contains("* Error(5000): ODBC: No ha sido posible conectar con la BASE DE "
                                  "DATOS de la Aplicación"));
}

// A saved folder without data, and Sí: the dialog comes again, and a folder still without data there ends the
// start in the words of a folder that was saved, at line 85, forgetting the folder.
TEST_F(SinDatos, ASavedFolderStillWithoutDataAfterSiEndsTheStartAndForgetsIt)
{
    ASSERT_TRUE(servidor::guardar(inicio.path(),
                                  {"", servidor::conBarra(vacia.path()), servidor::conBarra(inicio.path())}));
    Guion g;
    Contexto a(g, registro);
    aceptarCarpeta(vacia.path());
    g.espera(pregunta, Respuesta::Si)
        .espera("No es posible conectar con la BASE DE DATOS de la Aplicación")
        .espera("Error 5000: ODBC: No ha sido posible conectar con la BASE DE DATOS de la Aplicación");
    EXPECT_FALSE(arrancar(a, inicio.path(), 1024));
    ASSERT_TRUE(g.cumplido());
    EXPECT_EQ(g.mensajes.front().icono, Icono::Pregunta);
    EXPECT_EQ(g.mensajes[1].icono, Icono::Stop);
    EXPECT_EQ(g.mensajes[1].botones, Botones::Aceptar);
    EXPECT_FALSE(QFileInfo::exists(QDir(inicio.path()).filePath("servidor.cfg")));
    const QStringList log = registro_();
    EXPECT_THAT(log,
                testing::Contains("* Error(5000): ODBC: No ha sido posible conectar con la BASE DE DATOS de "
                                  "la Aplicación"));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString& l) {
        return l.startsWith("*    ") && l.endsWith("(85)");
    })) << log.join('|').toStdString();
}

} // namespace
} // namespace tavorix::test
