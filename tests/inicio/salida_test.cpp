#include "forms/directory/visor_mapas.h"
#include "forms/output/form_correo.h"
#include "inicio/ventana_principal.h"
#include "support/pantallas/pantallas.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabWidget>
#include <QTcpServer>
#include <QToolButton>

#include <set>

namespace tavorix::test {
namespace {

/// Maps, mail and Word documents, reached from the screens the menu opens.
class Salida : public ConVentana {
protected:
    Salida() { app.encargo = {"00001", "Edificio de 12 viviendas"}; }

    template <class T>
    static T* hijo(QWidget& ventana, const char* nombre)
    {
        T* control = ventana.findChild<T*>(nombre);
        EXPECT_NE(control, nullptr) << nombre;
        return control;
    }

    /// The commission card of the current commission, as the menu opens it for editing.
    Formulario* fichaDelEncargo()
    {
        elegirDelMenu("Documentos/Encargo de Intervención Profesional/Editar Encargo actual");
        return ventana ? ventana->activa() : nullptr;
    }

    /// Whether the frame of a screen inside the main window draws a close button on its title bar.
    static bool dibujaCierre(QMdiSubWindow& marco)
    {
        QStyleOptionTitleBar barra;
        barra.initFrom(&marco);
        barra.subControls = QStyle::SC_All;
        barra.titleBarFlags = marco.windowFlags();
        barra.rect.setHeight(marco.style()->pixelMetric(QStyle::PM_TitleBarHeight, &barra, &marco));
        return marco.style()
            ->subControlRect(QStyle::CC_TitleBar, &barra, QStyle::SC_TitleBarCloseButton, &marco)
            .isValid();
    }

    /// The card's map button, on whichever page holds it.
    static QToolButton* botonDeMapa(Formulario& ficha, const char* nombre)
    {
        auto* boton = ficha.findChild<QToolButton*>(nombre);
        auto* paginas = ficha.findChild<QTabWidget*>();
        for (int pagina = 0; boton && paginas && !boton->isVisible() && pagina < paginas->count(); ++pagina) {
            paginas->setCurrentIndex(pagina);
            QApplication::processEvents();
        }
        EXPECT_NE(boton, nullptr) << nombre;
        return boton;
    }
};

// The commission card's map button hands the site in capitals, with its postal code; the member's card, with no
// address data, is refused with the viewer's question; without the map setting the button is not there.
TEST_F(Salida, TheMapButtonsShowTheSiteOrSayThereIsNone)
{
    VisorDeMapas visor(app);
    app.ajustes._vistamaps = true;
    app.db.execute("UPDATE encargos SET e_sigla = 'CL', emplazam = 'Toro', e_num = '21', e_muni = 'Salamanca', "
                   "e_dp = '37002' WHERE codigo = '00001'");
    Formulario* ficha = fichaDelEncargo();
    ASSERT_TRUE(ficha);
    QToolButton* mapa = botonDeMapa(*ficha, "Cmdmaps1");
    ASSERT_TRUE(mapa && mapa->isVisible());
    clic(mapa);
    const QString pagina = visor.pagina();
    EXPECT_THAT(pagina.toStdString(), testing::HasSubstr("\"CL TORO, 21, SALAMANCA, "));
    EXPECT_THAT(pagina.toStdString(), testing::HasSubstr(", ESPANA\";")) << "the tilde goes in the page";
    EXPECT_THAT(pagina.toStdString(), testing::HasSubstr("zoom: 18")) << "37002 has 00 in its middle";
    ficha->terminar();
    QApplication::processEvents();

    app.db.execute("UPDATE personal SET apa_sigla = '', direccion = '', apa_num = '', localidad = '', "
                   "provincia = '', cod_postal = '' WHERE principal = 1");
    elegirDelMenu("Mantenimiento/Datos del Colegiado");
    ficha = ventana->activa();
    ASSERT_TRUE(ficha);
    mapa = botonDeMapa(*ficha, "cmdmaps");
    ASSERT_TRUE(mapa && mapa->isVisible());
    guion.espera("No hay datos de localización para mostrar en el visor de Mapas");
    clic(mapa);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Visor");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_TRUE(visor.pagina().isEmpty());
    ficha->terminar();
    QApplication::processEvents();

    app.ajustes._vistamaps = false;
    ficha = fichaDelEncargo();
    ASSERT_TRUE(ficha);
    EXPECT_FALSE(botonDeMapa(*ficha, "Cmdmaps1")->isVisible());
    ficha->terminar();
    QApplication::processEvents();
}

// Once a map button has had the focus and lost it, its screen has no close box, in the main window as in a
// window of its own: it closes through its buttons.
TEST_F(Salida, LeavingAMapButtonTakesTheCloseBoxAway)
{
    app.ajustes._vistamaps = true;
    Formulario* ficha = fichaDelEncargo();
    ASSERT_TRUE(ficha);
    QToolButton* mapa = botonDeMapa(*ficha, "Cmdmaps1");
    ASSERT_TRUE(mapa && mapa->isVisible());
    QWidget* marco = ficha->isWindow() ? ficha : ficha->parentWidget();
    EXPECT_TRUE(marco->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    if (auto* alojado = qobject_cast<QMdiSubWindow*>(marco)) {
        EXPECT_TRUE(dibujaCierre(*alojado));
    }
    mapa->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(mapa->hasFocus());
    pulsar(Qt::Key_Tab);
    EXPECT_FALSE(mapa->hasFocus());
    EXPECT_FALSE(marco->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Nor does the main window's frame still draw one that does nothing.
    if (auto* alojado = qobject_cast<QMdiSubWindow*>(marco)) {
        EXPECT_FALSE(dibujaCierre(*alojado));
    }
    EXPECT_FALSE(marco->close());
    EXPECT_TRUE(ficha->isVisible());
    ficha->terminar();
    QApplication::processEvents();
}

// The map setting chooses the service: 1 gives the Bing page in the "Visor Bing Maps" window, 2 the Google page
// in "Visor Google Maps", in the map type of the settings.
TEST_F(Salida, TheMapSettingChoosesTheServiceAndTheWindowsTitle)
{
    QTemporaryDir carpetaVisor;
    QTcpServer servicio;
    servicio.listen(QHostAddress::LocalHost);
    app.mapas.google = app.mapas.bing = "http://127.0.0.1:" + QString::number(servicio.serverPort());
    QFile programa(carpetaVisor.filePath("visor"));
    programa.open(QIODevice::WriteOnly);
    programa.write(
        "#!/bin/sh\ncp \"$1\" \"$(dirname \"$0\")/pagina\"\nprintf '%s' \"$2\" > \"$(dirname \"$0\")/titulo\"\n");
    programa.setPermissions(programa.permissions() | QFile::ExeOwner);
    programa.close();
    app.mapas.visor = programa.fileName();
    app.ajustes._vistamaps = true;
    app.ajustes._clavemapsgoogle = "clave";
    app.ajustes._clavemapsbing = "clave~de_bing";
    app.ajustes._vistamapstipo = "HYBRID";
    app.db.execute("UPDATE encargos SET e_sigla = 'CL', emplazam = 'Toro', e_num = '21', e_muni = 'Salamanca', "
                   "e_dp = '37002' WHERE codigo = '00001'");
    const auto leer = [&](const char* nombre) {
        QFile archivo(carpetaVisor.filePath(nombre));
        archivo.open(QIODevice::ReadOnly);
        const QString texto = QString::fromUtf8(archivo.readAll());
        archivo.remove();
        return texto.toStdString();
    };
    const struct {
        int clase;
        const char* titulo;
        const char* enLaPagina;
    } casos[] = {{1, "Visor Bing Maps", "/api/maps/mapcontrol?callback=GetMap"},
                 {2, "Visor Google Maps", "google.maps.MapTypeId[\"HYBRID\"]"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.titulo);
        app.ajustes._clasemaps = caso.clase;
        Formulario* ficha = fichaDelEncargo();
        ASSERT_TRUE(ficha);
        clic(botonDeMapa(*ficha, "Cmdmaps1"));
        EXPECT_EQ(leer("titulo"), caso.titulo);
        EXPECT_THAT(leer("pagina"), testing::HasSubstr(caso.enLaPagina));
        ficha->terminar();
        QApplication::processEvents();
    }
}

/// A stand-in for the desktop's mail composer, first on the path, that notes its arguments a line each.
class Compositor {
public:
    explicit Compositor(bool instalado) : antes_(qgetenv("PATH"))
    {
        if (instalado) {
            QFile programa(carpeta_.filePath("xdg-email"));
            programa.open(QIODevice::WriteOnly);
            programa.write(QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n")
                               .arg(carpeta_.filePath("argumentos"))
                               .toUtf8());
            programa.setPermissions(programa.permissions() | QFile::ExeOwner);
            qputenv("PATH", carpeta_.path().toUtf8() + ":" + antes_);
        } else {
            qputenv("PATH", carpeta_.path().toUtf8());
        }
    }
    ~Compositor() { qputenv("PATH", antes_); }

    QStringList argumentos() const
    {
        QFile notas(carpeta_.filePath("argumentos"));
        if (!notas.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(notas.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir carpeta_;
    QByteArray antes_;
};

// Through the mail program, the recipients text takes ";" and "," alike, and an address right after a separator
// with "cc:" or "bcc:", in any letter case, goes as a copy or a blind copy.
TEST_F(Salida, TheMailProgramGetsTheCopiesAndBlindCopiesOfTheRecipientsText)
{
    app.ajustes._email = 1;
    Compositor compositor(true);
    elegirDelMenu("Archivo/Enviar e-mail");
    auto* form = abierta<FormCorreo>();
    ASSERT_TRUE(form);
    hijo<QLineEdit>(*form, "Textdestino")
        ->setText("ana@example.test;CC:luis@example.test,Bcc:eva@example.test");
    hijo<QLineEdit>(*form, "TextAsunto")->setText("Planos de la obra");
    guion.espera("El mensaje está preparado en el programa de correo");
    clic(hijo<QPushButton>(*form, "Enviar"));
    ASSERT_TRUE(guion.cumplido());
    const QStringList argumentos = compositor.argumentos();
    const auto despues = [&](const QString& opcion) {
        const qsizetype i = argumentos.indexOf(opcion);
        return i < 0 || i + 1 >= argumentos.size() ? QString() : argumentos[i + 1];
    };
    EXPECT_EQ(despues("--cc"), "luis@example.test") << argumentos.join(" | ").toStdString();
    EXPECT_EQ(despues("--bcc"), "eva@example.test");
    EXPECT_EQ(despues("--subject"), "Planos de la obra");
    EXPECT_EQ(argumentos.value(argumentos.size() - 1), "ana@example.test");
}

// Without a mail program the user is told, with a stop, that one must be installed, then that the mail was not
// sent; the form stays with what was typed.
TEST_F(Salida, WithoutAMailProgramTheUserIsToldAndNothingIsSent)
{
    app.ajustes._email = 1;
    Compositor compositor(false);
    elegirDelMenu("Archivo/Enviar e-mail");
    auto* form = abierta<FormCorreo>();
    ASSERT_TRUE(form);
    hijo<QLineEdit>(*form, "Textdestino")->setText("ana@example.test");
    hijo<QLineEdit>(*form, "TextAsunto")->setText("Planos de la obra");
    guion.espera("Debe tener instalado Outlook de Microsoft Office");
    guion.espera("Error\nEl email no ha sido enviado\nVerifique la configuración del servidor de correo");
    clic(hijo<QPushButton>(*form, "Enviar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes[0].titulo, "Atención: Microsoft Outlook no instalado");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Stop);
    EXPECT_EQ(guion.mensajes[1].titulo, "Enviar e-mail");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(hijo<QLineEdit>(*form, "TextAsunto")->text(), "Planos de la obra");
}

// A card edited from the clients register waits for the user; the mail form its send button opens goes over it
// and takes the keys at once, and when he leaves it with Salir he is back in the card.
TEST_F(Salida, TheMailFormOpenedFromACardThatWaitsTakesTheKeys)
{
    app.ajustes._email = 2;
    elegirDelMenu("Mantenimiento/Clientes");
    Formulario* clientes = ventana->activa();
    ASSERT_TRUE(clientes);
    QString tecleado;
    bool deVuelta = false;
    alAbrirse([&](QWidget& ficha) {
        QToolButton* enviar = botonDeMapa(static_cast<Formulario&>(ficha), "cmdemail");
        ASSERT_TRUE(enviar && enviar->isVisible());
        clic(enviar);
        auto* correo = abierta<FormCorreo>();
        if (correo) {
            EXPECT_EQ(QApplication::activeModalWidget(), correo->window());
            correo->activateWindow();
            QApplication::processEvents();
            EXPECT_EQ(QApplication::activeWindow(), correo->window());
            hijo<QLineEdit>(*correo, "TextAsunto")->setFocus();
            teclear("Planos de la obra");
            tecleado = hijo<QLineEdit>(*correo, "TextAsunto")->text();
            clic(hijo<QPushButton>(*correo, "Salir"));
            QApplication::processEvents();
        }
        deVuelta = QApplication::activeModalWidget() == &ficha && !abierta<FormCorreo>();
        static_cast<Formulario&>(ficha).terminar();
    });
    clic(clientes->findChild<QPushButton*>("cmd_editar"));
    EXPECT_EQ(tecleado, "Planos de la obra");
    EXPECT_TRUE(deVuelta);
}

// The first Word document of a study, from its card's Word button, leaves the Word configuration in its file:
// the five texts and the fifty flags, each under its property's path, and nothing else.
TEST_F(Salida, TheFirstStudyDocumentKeepsTheWordConfigurationInItsFile)
{
    const QString archivo = app.carpetas.ruta("Word_configuracion.cfg");
    QFile::remove(archivo);
    app.usuario = {.id = "ANA RUIZ", .identificado = true};
    elegirDelMenu("Documentos/Estudio y Análisis de Proyecto/Editar actual Estudio y Análisis de Proyecto");
    Formulario* estudio = ventana->activa();
    ASSERT_TRUE(estudio);
    bool abierto = false;
    QString destino;
    alAbrirse([&](QWidget& dialogo) {
        abierto = dialogo.objectName() == "configword";
        if (auto* caja = dialogo.findChild<QLineEdit*>("destino"))
            destino = caja->text();
        if (auto* aceptar = dialogo.findChild<QPushButton*>("cmdaceptar"))
            clic(aceptar);
    });
    // The commission has no study yet: the card opens on a new one, which is stored before it is written out.
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::Si);
    clic(estudio->findChild<QAbstractButton*>("Cmdword1"));
    QApplication::processEvents();
    EXPECT_TRUE(abierto);
    QFile leido(archivo);
    ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
    const QJsonObject guardado = QJsonDocument::fromJson(leido.readAll()).object();
    EXPECT_EQ(guardado.keys(), (QStringList{"awordpropchar", "awordproplogic"}));
    const QJsonArray textos = guardado["awordpropchar"].toArray();
    const QJsonArray marcas = guardado["awordproplogic"].toArray();
    ASSERT_EQ(textos.size(), 5);
    ASSERT_EQ(marcas.size(), 50);
    const QStringList rutasDeTexto{".Application.UserName", ".Application.UserInitials",
                                   ".Application.UserAddress", ".ActiveDocument.Password",
                                   ".ActiveDocument.WritePassword"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(textos[i].toArray()[0].toString(), rutasDeTexto[i]) << i;
    const std::pair<int, const char*> marcasVistas[] = {{0, ".ActiveDocument.ReadOnlyRecommended"},
                                                        {2, ".Application.DisplayStatusBar"},
                                                        {16, ".application.Options.ShowReadabilityStatistics"},
                                                        {17, ".application.CommandBars('Standard').Visible"},
                                                        {30, ".application.CommandBars('WordArt').Visible"},
                                                        {31, ".ActiveWindow.ActivePane.DisplayRulers"},
                                                        {49, ".ActiveWindow.View.ShowHighlight"}};
    for (const auto& [fila, ruta] : marcasVistas)
        EXPECT_EQ(marcas[fila].toArray()[0].toString(), ruta) << fila;
    for (const QJsonValue& fila : marcas)
        EXPECT_TRUE(fila.toArray()[1].isBool());
    for (int i : {3, 4})
        EXPECT_EQ(textos[i].toArray()[1].toString(), "") << "a generated document keeps no password";

    // The document is signed with the user name captured, and so is the next one, whoever writes it.
    const auto autor = [&] {
        QFile documento(destino);
        EXPECT_TRUE(documento.open(QIODevice::ReadOnly)) << destino.toStdString();
        return documento.readAll().contains("{\\author ANA RUIZ}");
    };
    EXPECT_TRUE(autor());
    QFile::remove(destino);
    app.usuario = {.id = "PEDRO", .identificado = true};
    alAbrirse([&](QWidget& dialogo) {
        if (auto* aceptar = dialogo.findChild<QPushButton*>("cmdaceptar"))
            clic(aceptar);
    });
    clic(estudio->findChild<QAbstractButton*>("Cmdword1"));
    QApplication::processEvents();
    EXPECT_TRUE(autor());
    estudio->terminar();
    QApplication::processEvents();
}

// The map setting shows or hides the map button of every card and register that has one, whatever page holds
// it; the professional college's card never has one.
TEST_F(Salida, EveryMapButtonFollowsTheMapSetting)
{
    const struct {
        const char* pantalla;
        const char* boton;
        QString codigo; ///< none for the principal member
        Accion accion = Accion::Editar;
    } casos[] = {
        {"ficha_colegiado", "cmdmaps", {}},
        {"ficha_cliente", "cmdmaps", "00001"},
        {"ficha_sociedad", "cmdmaps", "00001"},
        {"ficha_contrata", "cmdmaps", "00001"},
        {"ficha_tecnico", "cmdmaps", "00001"},
        {"ficha_encargo", "Cmdmaps1", "00001"},
        {"colegios", "cmdmaps", {}},
        {"clientes", "cmdmaps", {}}, // one on the client's page and one on the representative's
        {"ficha_col_profesional", nullptr, {}, Accion::Nuevo},
    };
    const std::set<std::string> registros{"colegios", "clientes"};
    for (const bool mapas : {false, true}) {
        app.ajustes._vistamaps = mapas;
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(caso.pantalla) + (mapas ? ", maps on" : ", maps off"));
            std::unique_ptr<Formulario> pantalla =
                registros.contains(caso.pantalla)
                    ? registro.crearSinDatos(app, caso.pantalla)
                    : registro.crear(app, Ficha{caso.pantalla}, Apertura{caso.accion, caso.codigo});
            ASSERT_TRUE(pantalla);
            ASSERT_FALSE(pantalla->cerradoAlAbrir());
            pantalla->show();
            QApplication::processEvents();
            if (!caso.boton) {
                for (auto* boton : pantalla->findChildren<QToolButton*>())
                    EXPECT_FALSE(boton->objectName().startsWith("cmdmaps", Qt::CaseInsensitive));
                pantalla->terminar();
                continue;
            }
            const QList<QToolButton*> botones = pantalla->findChildren<QToolButton*>(caso.boton);
            ASSERT_FALSE(botones.isEmpty());
            std::vector<bool> vistos(botones.size());
            const auto mirar = [&] {
                for (qsizetype i = 0; i < botones.size(); ++i)
                    vistos[i] = vistos[i] || botones[i]->isVisible();
            };
            mirar();
            auto* paginas = pantalla->findChild<QTabWidget*>();
            for (int pagina = 0; paginas && pagina < paginas->count(); ++pagina) {
                paginas->setCurrentIndex(pagina);
                QApplication::processEvents();
                mirar();
            }
            for (qsizetype i = 0; i < botones.size(); ++i)
                EXPECT_EQ(vistos[i], mapas) << "button " << i;
            pantalla->terminar();
            QApplication::processEvents();
        }
    }
}

// The mail setting decides the send buttons of every card and register: with the desktop's mail program (1) the
// buttons that open the mail form are hidden, and only the clients table's desktop button is shown; with the
// other service the reverse.
TEST_F(Salida, EverySendButtonFollowsTheMailSetting)
{
    const struct {
        const char* pantalla;
        const char* boton;
        bool conEscritorio;             ///< shown with the desktop's mail program, not with the other service
        QString codigo;                 ///< a card's record; none for a register, or for the principal member
        Accion accion = Accion::Editar; ///< a new record, for the cards the sample has no row of
    } casos[] = {
        {"ficha_colegiado", "cmdemail", false, {}},
        {"ficha_cliente", "cmdemail", false, "00001"},
        {"ficha_sociedad", "cmdemail", false, "00001"},
        {"ficha_contrata", "cmdemail", false, "00001"},
        {"ficha_tecnico", "cmdemail", false, "00001"},
        {"ficha_socio", "cmdemail", false, {}, Accion::Nuevo},
        {"ficha_col_profesional", "cmdemail", false, {}, Accion::Nuevo},
        {"colegios", "cmdemail", false, {}},
        {"colegios", "cmdenviar", false, {}},
        {"col_profesionales", "cmdemail", false, {}},
        {"col_profesionales", "cmdenviar", false, {}},
        {"bancos", "cmdemail", false, {}},
        {"clientes", "cmdemail", false, {}},
        {"clientes", "cmdescritorio", true, {}},
    };
    const std::set<std::string> registros{"colegios", "col_profesionales", "bancos", "clientes"};
    for (const int servicio : {1, 2}) {
        app.ajustes._email = servicio;
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(caso.pantalla) + " " + caso.boton + ", mail " + std::to_string(servicio));
            std::unique_ptr<Formulario> pantalla =
                registros.contains(caso.pantalla)
                    ? registro.crearSinDatos(app, caso.pantalla)
                    : registro.crear(app, Ficha{caso.pantalla}, Apertura{caso.accion, caso.codigo});
            ASSERT_TRUE(pantalla);
            ASSERT_FALSE(pantalla->cerradoAlAbrir());
            pantalla->show();
            QApplication::processEvents();
            auto* boton = pantalla->findChild<QToolButton*>(caso.boton);
            ASSERT_TRUE(boton);
            bool visto = boton->isVisible();
            auto* paginas = pantalla->findChild<QTabWidget*>();
            for (int pagina = 0; !visto && paginas && pagina < paginas->count(); ++pagina) {
                paginas->setCurrentIndex(pagina);
                QApplication::processEvents();
                visto = boton->isVisible();
            }
            EXPECT_EQ(visto, caso.conEscritorio == (servicio == 1));
            pantalla->terminar();
            QApplication::processEvents();
        }
    }
}

} // namespace
} // namespace tavorix::test
