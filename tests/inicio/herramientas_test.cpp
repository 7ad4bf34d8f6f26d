#include "clases/pantallas/directorio.h"
#include "clases/pantallas/shell.h"
#include "inicio/ventana_principal.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>

namespace tavorix::test {
namespace {

/// The tools of the Ventana, Varios and Ayuda menus, chosen from the menu by the maintainer.
class Herramientas : public ConVentana {
protected:
    Herramientas() { app.usuario = {.id = app.ajustes._usuariocomandos, .identificado = true}; }

    /// The visible window of that name, as the menu left it.
    static QWidget* visible(const QString& nombre)
    {
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->objectName() == nombre && widget->isVisible())
                return widget;
        return nullptr;
    }

    template <class T>
    static T* hijo(QWidget& ventana, const char* nombre)
    {
        T* control = ventana.findChild<T*>(nombre);
        EXPECT_NE(control, nullptr) << nombre;
        return control;
    }

    /// The tip that the mouse resting on the toolbar's exit button brings up, if any.
    QString consejoDeSalir()
    {
        QWidget* boton = ventana->barra()->widgetForAction(ventana->barra()->findChild<QAction*>("CmdSalir"));
        const QPoint centro = boton->rect().center();
        QToolTip::showText(boton->mapToGlobal(centro), "-");
        QHelpEvent reposo(QEvent::ToolTip, centro, boton->mapToGlobal(centro));
        QApplication::sendEvent(boton, &reposo);
        return QToolTip::text() == "-" ? QString() : QToolTip::text();
    }
};

// The toolbar settings open on the toolbar as it stands; a box ticked and cleared again is no change, so
// Aceptar saves nothing; turning on the tips alone keeps the large buttons and saves both settings.
TEST_F(Herramientas, TheToolbarSettingsOpenOnTheToolbarAndATipsChangeKeepsTheSize)
{
    app.ajustes._bigbotonesbarra = true;
    app.ajustes._etiquetasbarra = false;
    const QString archivo = app.carpetas.ruta("vGlobal.var");
    QFile::remove(archivo);
    elegirDelMenu("Ventana/Barra de herramientas ...");
    QWidget* dialogo = visible("formbarra");
    ASSERT_TRUE(dialogo);
    auto* grande = hijo<QCheckBox>(*dialogo, "chkGrande");
    auto* etiqueta = hijo<QCheckBox>(*dialogo, "ChkEtiqueta");
    EXPECT_TRUE(grande->isChecked());
    EXPECT_FALSE(etiqueta->isChecked());
    EXPECT_TRUE(hijo<QWidget>(*dialogo, "ContainerBig")->isVisible());
    EXPECT_FALSE(hijo<QWidget>(*dialogo, "ContainerSmall")->isVisible());
    clic(grande);
    EXPECT_TRUE(hijo<QWidget>(*dialogo, "ContainerSmall")->isVisible());
    clic(grande);
    EXPECT_TRUE(hijo<QWidget>(*dialogo, "ContainerBig")->isVisible());
    clic(hijo<QPushButton>(*dialogo, "cmdaceptar"));
    EXPECT_FALSE(visible("formbarra"));
    EXPECT_FALSE(QFile::exists(archivo)) << "back to where it was is no change";
    EXPECT_EQ(consejoDeSalir(), QString());

    elegirDelMenu("Ventana/Barra de herramientas ...");
    dialogo = visible("formbarra");
    ASSERT_TRUE(dialogo);
    clic(hijo<QCheckBox>(*dialogo, "ChkEtiqueta"));
    clic(hijo<QPushButton>(*dialogo, "cmdaceptar"));
    QApplication::processEvents();
    EXPECT_EQ(consejoDeSalir(), "Salir de TAVORIX");
    QWidget* salir = ventana->barra()->widgetForAction(ventana->barra()->findChild<QAction*>("CmdSalir"));
    EXPECT_EQ(salir->size(), QSize(38, 38));
    Guion otro;
    Entorno siguiente(otro);
    siguiente.carpetas = app.carpetas;
    ASSERT_TRUE(ajustes::var_leer(siguiente, false));
    EXPECT_TRUE(siguiente.ajustes._bigbotonesbarra);
    EXPECT_TRUE(siguiente.ajustes._etiquetasbarra);

    // And off again: the running toolbar stops showing them at once.
    elegirDelMenu("Ventana/Barra de herramientas ...");
    dialogo = visible("formbarra");
    ASSERT_TRUE(dialogo);
    clic(hijo<QCheckBox>(*dialogo, "ChkEtiqueta"));
    clic(hijo<QPushButton>(*dialogo, "cmdaceptar"));
    QApplication::processEvents();
    EXPECT_EQ(consejoDeSalir(), QString());
    EXPECT_EQ(salir->size(), QSize(38, 38));
}

// The toolbar settings left by their close box or by Esc, with both boxes changed, apply and save nothing;
// while they are open their menu entry is held off, and given back as they close.
TEST_F(Herramientas, TheToolbarSettingsClosedWithoutAceptarChangeNothing)
{
    app.ajustes._bigbotonesbarra = true;
    app.ajustes._etiquetasbarra = true;
    const QString archivo = app.carpetas.ruta("vGlobal.var");
    QFile::remove(archivo);
    for (const bool conEsc : {false, true}) {
        SCOPED_TRACE(conEsc ? "Esc" : "close box");
        elegirDelMenu("Ventana/Barra de herramientas ...");
        QWidget* salir = ventana->barra()->widgetForAction(ventana->barra()->findChild<QAction*>("CmdSalir"));
        QWidget* dialogo = visible("formbarra");
        ASSERT_TRUE(dialogo);
        ventana->actualizar();
        EXPECT_FALSE(entradaDelMenu("Ventana/Barra de herramientas ...")->isEnabled());
        clic(hijo<QCheckBox>(*dialogo, "chkGrande"));
        clic(hijo<QCheckBox>(*dialogo, "ChkEtiqueta"));
        if (conEsc)
            pulsar(Qt::Key_Escape);
        else
            dialogo->close();
        QApplication::processEvents();
        EXPECT_FALSE(visible("formbarra"));
        EXPECT_FALSE(QFile::exists(archivo));
        EXPECT_TRUE(app.ajustes._bigbotonesbarra);
        EXPECT_TRUE(app.ajustes._etiquetasbarra);
        EXPECT_EQ(salir->size(), QSize(38, 38));
        EXPECT_EQ(consejoDeSalir(), "Salir de TAVORIX");
        ventana->actualizar();
        EXPECT_TRUE(entradaDelMenu("Ventana/Barra de herramientas ...")->isEnabled());
    }
}

// A change accepted in the toolbar settings writes the settings file anew with every setting, not only the two
// it changed: the next start finds the college and the rates as they stood.
TEST_F(Herramientas, TheToolbarSettingsWriteEverySettingWithTheirOwn)
{
    app.ajustes._etiquetasbarra = true;
    app.ajustes._nombrecol = "TOLEDO";
    app.ajustes._iva = 21;
    app.ajustes._msgexit = false;
    const QString archivo = app.carpetas.ruta("vGlobal.var");
    QFile::remove(archivo);
    elegirDelMenu("Ventana/Barra de herramientas ...");
    QWidget* dialogo = visible("formbarra");
    ASSERT_TRUE(dialogo);
    clic(hijo<QCheckBox>(*dialogo, "ChkEtiqueta"));
    clic(hijo<QPushButton>(*dialogo, "cmdaceptar"));
    QApplication::processEvents();
    ASSERT_TRUE(QFile::exists(archivo));
    Guion otro;
    Entorno siguiente(otro);
    siguiente.carpetas = app.carpetas;
    ASSERT_TRUE(ajustes::var_leer(siguiente, false));
    EXPECT_FALSE(siguiente.ajustes._etiquetasbarra);
    EXPECT_EQ(siguiente.ajustes._nombrecol, "TOLEDO");
    EXPECT_EQ(siguiente.ajustes._iva, Decimal(21));
    EXPECT_FALSE(siguiente.ajustes._msgexit);
}

// Packing and reordering, answered Yes, go through the tables switched on for each, naming each one padded
// to fifteen characters, and end with the count in two characters; with none switched on the count is 0.
TEST_F(Herramientas, PackingAndReorderingNameEachTableAndCountThem)
{
    app.db.execute("DELETE FROM archivos");
    for (const auto& [tabla, titulo, compactar] : {std::tuple{"encargos", "Encargos", true},
                                                   {"clientes", "Clientes", false},
                                                   {"personal", "Arquitectos", true}})
        app.db.execute("INSERT INTO archivos (tabla, titulo, compactar, reindexar) VALUES (?, ?, ?, 0)",
                       {QString(tabla), QString(titulo), compactar});
    guion.espera("Se dispone a compactar los archivos de la Aplicación\n¿Desea continuar?", Respuesta::Si);
    elegirDelMenu("Varios/Compactar ficheros");
    EXPECT_EQ(guion.notas,
              (QStringList{"Compactando fichero: encargos       ", "Compactando fichero: personal       ",
                           "Número de archivos compactados:  2"}));
    using std::chrono::milliseconds;
    EXPECT_EQ(guion.plazosDeNotas, (std::vector{milliseconds(500), milliseconds(500), milliseconds(1000)}))
        << "half a second a table, a second for the count";
    guion.notas.clear();
    guion.espera("Se dispone a reordenar los archivos de la Aplicación\n¿Desea continuar?", Respuesta::Si);
    elegirDelMenu("Varios/Reordenar ficheros");
    EXPECT_EQ(guion.notas, QStringList{"Número de archivos reordenados:  0"});
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM encargos").toNumber().toInt() > 0, true);
}

// Reordering names each table switched on for it, padded to fifteen characters, and counts them; answered No it
// names none and counts nothing.
TEST_F(Herramientas, ReorderingNamesTheTablesSwitchedOnForItAndNoDoesNothing)
{
    app.db.execute("DELETE FROM archivos");
    for (const auto& [tabla, titulo, reindexar] : {std::tuple{"encargos", "Encargos", false},
                                                   {"clientes", "Clientes", true},
                                                   {"personal", "Arquitectos", true}})
        app.db.execute("INSERT INTO archivos (tabla, titulo, compactar, reindexar) VALUES (?, ?, 0, ?)",
                       {QString(tabla), QString(titulo), reindexar});
    guion.espera("Se dispone a reordenar los archivos de la Aplicación\n¿Desea continuar?", Respuesta::No);
    elegirDelMenu("Varios/Reordenar ficheros");
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Reordenar archivos");
    EXPECT_TRUE(guion.notas.isEmpty());

    guion.espera("Se dispone a reordenar los archivos de la Aplicación\n¿Desea continuar?", Respuesta::Si);
    elegirDelMenu("Varios/Reordenar ficheros");
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.notas,
              (QStringList{"Reordenando fichero: clientes       ", "Reordenando fichero: personal       ",
                           "Número de archivos reordenados:  2"}));
}

// The index screen offers every table by its title, whatever its switches; it skips a chosen table that is
// not to be reordered, makes only the first run of a table's tags, and counts them in its progress window.
TEST_F(Herramientas, TheIndexScreenMakesTheFirstRunOfTagsOfTheTablesToReorder)
{
    app.db.execute("DELETE FROM archivos");
    for (const auto& [tabla, titulo, reindexar] : {std::tuple{"encargos", "Encargos", true},
                                                   {"clientes", "Clientes", false},
                                                   {"personal", "Arquitectos", true}})
        app.db.execute("INSERT INTO archivos (tabla, titulo, compactar, reindexar) VALUES (?, ?, 0, ?)",
                       {QString(tabla), QString(titulo), reindexar});
    app.db.execute("DELETE FROM indexar");
    for (const auto& [tabla, clave, etiqueta] : {std::tuple{"ENCARGOS ", "codigo", "codigo"},
                                                 {"encargos", "fecha", "fecha"},
                                                 {"clientes", "codigo", "codigo"},
                                                 {"personal", "codigo", "codigo"},
                                                 {"encargos", "f_visado", "f_visado"}})
        app.db.execute("INSERT INTO indexar (tabla, clave, etiqueta, orden_asc) VALUES (?, ?, ?, 1)",
                       {QString(tabla), QString(clave), QString(etiqueta)});
    elegirDelMenu("Varios/Generar indices");
    QWidget* pantalla = visible("genindex");
    ASSERT_TRUE(pantalla);
    auto* oferta = hijo<QListWidget>(*pantalla, "lstOrigen");
    QStringList ofrecidas;
    for (int i = 0; i < oferta->count(); ++i)
        ofrecidas << oferta->item(i)->text();
    EXPECT_EQ(ofrecidas, (QStringList{"Arquitectos", "Clientes", "Encargos"}));
    clic(hijo<QToolButton>(*pantalla, "cmdTodos"));
    QFile::remove(app.carpetas.ruta("DATOS/Tavorix.err"));
    clic(hijo<QPushButton>(*pantalla, "CmdAceptar"));
    QApplication::processEvents();
    const QString prefijo = "Generando indices del fichero de ";
    EXPECT_EQ(guion.pasos, (QStringList{"Regenerando índices de las tablas de TAVORIX...",
                                        prefijo + QString("Arquitectos").leftJustified(60),
                                        prefijo + QString("Encargos").leftJustified(60),
                                        prefijo + QString("Encargos").leftJustified(60),
                                        "Número de indices generados:  3"}));
    EXPECT_EQ(guion.porcentajes, (std::vector{-1, 33, 100, 100, 100}))
        << "the place of the table among those chosen";
    EXPECT_TRUE(QFile::exists(app.carpetas.ruta("DATOS/Tavorix.err")));
    EXPECT_FALSE(visible("genindex"));

    // With nothing chosen no tag is made, and the container is still packed and checked.
    guion.pasos.clear();
    QFile::remove(app.carpetas.ruta("DATOS/Tavorix.err"));
    elegirDelMenu("Varios/Generar indices");
    pantalla = visible("genindex");
    ASSERT_TRUE(pantalla);
    clic(hijo<QPushButton>(*pantalla, "CmdAceptar"));
    QApplication::processEvents();
    EXPECT_EQ(guion.pasos, (QStringList{"Regenerando índices de las tablas de TAVORIX...",
                                        "Número de indices generados:  0"}));
    EXPECT_TRUE(QFile::exists(app.carpetas.ruta("DATOS/Tavorix.err")));
    EXPECT_FALSE(visible("genindex"));
}

// A count of tables that does not fit two characters shows as two asterisks; and the index screen replaces the
// container's report of an earlier run, while its cancel button leaves that report alone.
TEST_F(Herramientas, APackedCountAboveNinetyNineShowsAsteriskAndTheIndexReportIsWrittenAnew)
{
    app.db.execute("DELETE FROM archivos");
    for (int n = 0; n < 100; ++n)
        app.db.execute("INSERT INTO archivos (tabla, titulo, compactar, reindexar) VALUES (?, ?, 1, 1)",
                       {QString("clientes"), QString("Clientes %1").arg(n)});
    guion.espera("Se dispone a compactar los archivos de la Aplicación", Respuesta::Si);
    elegirDelMenu("Varios/Compactar ficheros");
    ASSERT_FALSE(guion.notas.isEmpty());
    EXPECT_EQ(guion.notas.back(), "Número de archivos compactados: **");
    EXPECT_EQ(guion.notas.size(), 101);

    const QString informe = app.carpetas.ruta("DATOS/Tavorix.err");
    const auto escribir = [&](const QByteArray& texto) {
        QFile viejo(informe);
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        viejo.write(texto);
    };
    const auto leer = [&] {
        QFile f(informe);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    escribir("informe de otra vez\n");
    elegirDelMenu("Varios/Generar indices");
    QWidget* pantalla = visible("genindex");
    ASSERT_TRUE(pantalla);
    clic(hijo<QPushButton>(*pantalla, "CmdCancelar"));
    QApplication::processEvents();
    EXPECT_FALSE(visible("genindex"));
    EXPECT_EQ(leer(), "informe de otra vez\n") << "cancelled, nothing is done";

    elegirDelMenu("Varios/Generar indices");
    pantalla = visible("genindex");
    ASSERT_TRUE(pantalla);
    clic(hijo<QPushButton>(*pantalla, "CmdAceptar"));
    QApplication::processEvents();
    EXPECT_NE(leer(), "informe de otra vez\n");
    EXPECT_FALSE(leer().isEmpty());
}

// The about box names the college of the settings, and its scrolling text opens with six empty lines, then
// five fixed lines and an empty one, then the region's colleges a line each; Aceptar closes it.
TEST_F(Herramientas, TheAboutBoxScrollsTheFixedLinesThenTheRegionsColleges)
{
    app.ajustes._nombrecol = "TOLEDO";
    app.db.execute("DELETE FROM colegios");
    for (const auto& [provincia, codigo, region] :
         {std::tuple{"TOLEDO", 45, true}, {"CIUDAD REAL", 13, false}, {"ALBACETE", 2, true}})
        app.db.execute("INSERT INTO colegios (provincia, cod_provin, rgn) VALUES (?, ?, ?)",
                       {QString(provincia), codigo, region});
    QString titulo;
    QString texto;
    bool cerrada = false;
    alAbrirse([&](QWidget& caja) {
        titulo = caja.windowTitle();
        texto = hijo<QLabel>(caja, "edtScrollText")->text();
        clic(hijo<QPushButton>(caja, "cmdaceptar"));
        cerrada = !caja.isVisible();
    });
    elegirDelMenu("Ayuda/Acerca de ...");
    EXPECT_EQ(titulo, "Acerca de TAVORIX");
    EXPECT_TRUE(cerrada);
    texto.replace('\r', '\n');
    const QStringList lineas = texto.split('\n');
    ASSERT_GE(lineas.size(), 15) << texto.toStdString();
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(lineas[i].isEmpty()) << i;
    for (int i = 6; i < 11; ++i)
        EXPECT_FALSE(lineas[i].trimmed().isEmpty()) << i;
    EXPECT_TRUE(lineas[11].isEmpty());
    EXPECT_EQ(lineas.mid(12), (QStringList{"ALBACETE", "TOLEDO", ""}));
    EXPECT_FALSE(visible("acerca_de"));
}

// The command window runs what the maintainer types on the program's own data; while it is open the main
// window is maximised with a white background, and its close box gives the window back its background.
TEST_F(Herramientas, TheCommandWindowRunsOnTheDataAndLendsTheMainWindowAPlainBackground)
{
    app.ajustes._tapiz.clear();
    app.ajustes._fondo = 0x336699;
    elegirDelMenu("Varios/Ventana de comandos");
    QWidget* comandos = visible("comandos");
    ASSERT_TRUE(comandos);
    EXPECT_TRUE(ventana->isMaximized());
    auto* area = ventana->findChild<QMdiArea*>();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->background().color(), QColor(Qt::white));
    EXPECT_EQ(area->background().style(), Qt::SolidPattern);

    auto* orden = hijo<QPlainTextEdit>(*comandos, "txtCommand");
    orden->setFocus();
    pulsar(Qt::Key_Up);
    EXPECT_EQ(enfocado(), "txtCommand") << "an empty history gives the focus straight back";
    teclear("  UPDATE clientes SET p_nombre = 'DESDE LA VENTANA' WHERE codigo = '00001'  ");
    pulsar(Qt::Key_Return);
    EXPECT_EQ(app.db.scalar("SELECT p_nombre FROM clientes WHERE codigo = '00001'").toText(),
              "DESDE LA VENTANA");
    EXPECT_TRUE(orden->toPlainText().isEmpty());
    EXPECT_TRUE(comandos->isVisible());
    auto* historia = hijo<QListWidget>(*comandos, "lstHistory");
    ASSERT_EQ(historia->count(), 1);
    EXPECT_EQ(historia->item(0)->text(),
              "UPDATE clientes SET p_nombre = 'DESDE LA VENTANA' WHERE codigo = '00001'");

    // A failed command is told to the maintainer alone: the error log is not written.
    const QString registro = app.carpetas.ruta("Error.Txt");
    QFile::remove(registro);
    guion.espera("incomplete input");
    teclear("UPDATE clientes SET");
    pulsar(Qt::Key_Return);
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_FALSE(QFile::exists(registro));

    const QPointer<QWidget> suelta(comandos);
    comandos->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(suelta.isNull()) << "its close box releases it";
    EXPECT_EQ(area->background().color(), QColor(0x33, 0x66, 0x99));
}

// While the command window is open the main window cannot be closed: a close request neither asks nor ends
// the program. The command window closed, the main window closes as before.
TEST_F(Herramientas, TheMainWindowCannotBeClosedWhileTheCommandWindowIsOpen)
{
    app.ajustes._msgexit = false;
    elegirDelMenu("Varios/Ventana de comandos");
    QWidget* comandos = visible("comandos");
    ASSERT_TRUE(comandos);
    ventana->close();
    QApplication::processEvents();
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_TRUE(visible("comandos"));

    comandos->close();
    QApplication::processEvents();
    ventana->close();
    QApplication::processEvents();
    EXPECT_FALSE(ventana->isVisible());
}

// While a screen is the active window the command window is not offered.
TEST_F(Herramientas, TheCommandWindowWaitsWhileAScreenIsActive)
{
    ASSERT_TRUE(entradaDelMenu("Varios/Ventana de comandos"));
    EXPECT_TRUE(entradaDelMenu("Varios/Ventana de comandos")->isEnabled());
    Formulario* ficha = app.registro.abrirNoModal(app, pantallas::fichaCliente, Apertura{Accion::Ver, "00001"});
    ASSERT_TRUE(ficha);
    QApplication::processEvents();
    QAction* entrada = entradaDelMenu("Varios/Ventana de comandos");
    EXPECT_TRUE(!entrada || !entrada->isEnabled());
    ficha->terminar();
    QApplication::processEvents();
}

// With a wallpaper chosen, the command window's close box gives the main window back its wallpaper, as it stood
// before the window opened, and not the plain colour alone.
TEST_F(Herramientas, TheCommandWindowGivesBackTheWallpaper)
{
    ASSERT_TRUE(QFile::exists(app.carpetas.ruta("FONDOS/Fondo_Tavorix06.JPG")));
    app.ajustes._tapiz = "Fondo_Tavorix06.JPG";
    app.ajustes._fondo = 0x336699;
    elegirDelMenu("Varios/Ventana de comandos");
    QWidget* comandos = visible("comandos");
    ASSERT_TRUE(comandos);
    auto* area = ventana->findChild<QMdiArea*>();
    ASSERT_TRUE(area);
    comandos->close();
    QApplication::processEvents();
    const QBrush despues = area->background();
    EXPECT_EQ(despues.style(), Qt::TexturePattern) << "the wallpaper, not a plain colour";
    EXPECT_FALSE(despues.texture().isNull());
}

} // namespace
} // namespace tavorix::test
