#include "clases/pantallas/documentos.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace tavorix::test {
namespace {

class BotonesMostrados : public ConPantallas {
protected:
    BotonesMostrados()
    {
        cargarReferencia(app);
        // The maintainer, whom alone the command window opens for.
        app.usuario = {.id = app.ajustes._usuariocomandos, .identificado = true};
    }

    /// The names of the buttons of the screen that are not hidden, on whichever page they stand.
    static QStringList mostrados(const QWidget& pantalla, const QStringList& nombres)
    {
        QStringList vistos;
        for (const QToolButton* boton : pantalla.findChildren<QToolButton*>())
            if (nombres.contains(boton->objectName()) && !boton->isHidden())
                vistos << boton->objectName();
        return vistos;
    }
};

// The mail setting chooses the send buttons of every card and register: the mail form's while it is not the
// desktop's client, the desktop client's (on the clients' table) while it is; the map setting shows or hides
// every map button. No screen opened under any of them shows a button as a window of its own.
TEST_F(BotonesMostrados, EveryScreenShowsTheButtonsItsSettingsChoose)
{
    const QStringList alFormulario{"cmdemail", "cmdenviar"};
    const QStringList alEscritorio{"cmdescritorio"};
    const QStringList mapas{"cmdmaps", "Cmdmaps1"};
    struct Caso {
        int email;
        bool vistamaps;
    };
    for (const Caso caso : {Caso{1, true}, Caso{1, false}, Caso{2, true}, Caso{2, false}}) {
        SCOPED_TRACE(testing::Message() << "_email " << caso.email << ", _vistamaps " << caso.vistamaps);
        app.ajustes._email = caso.email;
        app.ajustes._vistamaps = caso.vistamaps;
        QStringList conFormulario, conEscritorio, conMapa;
        const QWidget* pantalla = nullptr;
        VentanasSueltas sueltas(pantalla);
        for (const std::string& nombre : registro.nombres()) {
            SCOPED_TRACE(nombre);
            std::unique_ptr<Formulario> formulario = registro.crearMuestra(app, nombre);
            ASSERT_TRUE(formulario);
            pantalla = formulario.get();
            formulario->show();
            QApplication::processEvents();
            EXPECT_TRUE(sueltas.vistas.empty()) << sueltas.vistas.join(", ").toStdString();
            sueltas.vistas.clear();
            const QString n = QString::fromStdString(nombre);
            if (!mostrados(*formulario, alFormulario).isEmpty())
                conFormulario << n;
            if (!mostrados(*formulario, alEscritorio).isEmpty())
                conEscritorio << n;
            if (!mostrados(*formulario, mapas).isEmpty())
                conMapa << n;
            formulario->terminar();
            guion.mensajes.clear();
        }
        // Every screen with an address offers it to one way of sending and to the map, or to neither.
        if (caso.email == 1) {
            EXPECT_TRUE(conFormulario.isEmpty()) << conFormulario.join(", ").toStdString();
            EXPECT_EQ(conEscritorio, QStringList{"clientes"});
        } else {
            EXPECT_TRUE(conEscritorio.isEmpty()) << conEscritorio.join(", ").toStdString();
            for (const char* nombre : {"ficha_colegiado", "ficha_sociedad", "ficha_socio", "ficha_cliente",
                                       "ficha_contrata", "ficha_tecnico", "ficha_col_profesional", "clientes",
                                       "tecnicos", "colegios", "col_profesionales", "bancos"})
                EXPECT_TRUE(conFormulario.contains(nombre)) << nombre;
        }
        if (caso.vistamaps)
            for (const char* nombre :
                 {"ficha_encargo", "ficha_colegiado", "ficha_cliente", "ficha_sociedad", "ficha_contrata",
                  "ficha_tecnico", "colegios", "col_profesionales", "clientes"})
                EXPECT_TRUE(conMapa.contains(nombre)) << nombre;
        else
            EXPECT_TRUE(conMapa.isEmpty()) << conMapa.join(", ").toStdString();
    }
}

// Nor does any other setting that a screen reads as it is built make a part of it show up as a window of its
// own: the surcharges and the college's boxes of the economic page, the costs and quota methods, the
// companies, and the login with a user who may do nothing, whose buttons stay greyed or hidden.
TEST_F(BotonesMostrados, NoSettingAScreenReadsMakesAPartOfItFlashUp)
{
    const struct {
        const char* nombre;
        std::function<void(Contexto&)> ajustar;
    } casos[] = {
        {"a college that charges surcharges",
         [](Contexto& c) {
             c.ajustes._vis_urg = Decimal(10);
             c.ajustes._vis_do = Decimal(20);
             c.ajustes._ncolegio = 6;
         }},
        {"the college 37", [](Contexto& c) { c.ajustes._ncolegio = 37; }},
        {"the college 42, visa tariffs",
         [](Contexto& c) {
             c.ajustes._ncolegio = 42;
             c.ajustes._visados = 4;
         }},
        {"simple costs, no quota, no visa",
         [](Contexto& c) {
             c.ajustes._costemodo = 0;
             c.ajustes._cip = 5;
             c.ajustes._visados = 1;
         }},
        {"companies acting",
         [](Contexto& c) {
             c.ajustes._sociedad = true;
             c.ajustes._actuacion = "J";
         }},
        {"the login, a user without rights",
         [](Contexto& c) {
             c.ajustes._password = true;
             c.usuario = {.id = "VISITA", .identificado = true};
         }},
    };
    const Ajustes ajustes = app.ajustes;
    const Usuario usuario = app.usuario;
    const QWidget* pantalla = nullptr;
    VentanasSueltas sueltas(pantalla);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        app.ajustes = ajustes;
        app.usuario = usuario;
        caso.ajustar(app);
        for (const std::string& nombre : registro.nombres()) {
            SCOPED_TRACE(nombre);
            // The two screens kept for those who hold their right refuse him, as they should.
            const bool rehusada = app.ajustes._password && (nombre == "comandos" || nombre == "users_lista");
            if (rehusada)
                guion.espera("No dispone del privilegio de usuario");
            std::unique_ptr<Formulario> formulario = registro.crearMuestra(app, nombre);
            EXPECT_TRUE(guion.cumplido());
            if (!formulario || formulario->cerradoAlAbrir())
                continue;
            pantalla = formulario.get();
            formulario->show();
            QApplication::processEvents();
            EXPECT_TRUE(sueltas.vistas.empty()) << sueltas.vistas.join(", ").toStdString();
            sueltas.vistas.clear();
            formulario->terminar();
            guion.mensajes.clear();
        }
    }
}

// A card opened to view or to delete a record shows neither its mail nor its map buttons, whatever the
// settings; opened in any mode, under either setting, it shows none of its buttons as a window of its own.
TEST_F(BotonesMostrados, ACardShowsTheButtonsOnlyWhereItMayBeWorkedOn)
{
    const QStringList botones{"cmdemail", "cmdenviar", "cmdescritorio", "cmdmaps", "Cmdmaps1"};
    const QWidget* pantalla = nullptr;
    VentanasSueltas sueltas(pantalla);
    for (const bool activados : {true, false}) {
        app.ajustes._email = activados ? 2 : 1;
        app.ajustes._vistamaps = activados;
        for (const std::string& nombre : registro.nombres()) {
            const std::any muestra = registro.muestra(nombre);
            const Apertura* apertura = std::any_cast<Apertura>(&muestra);
            if (!apertura)
                continue;
            for (const Accion accion : {Accion::Nuevo, Accion::Editar, Accion::Ver, Accion::Borrar}) {
                // A new paper of a commission first asks which or chooses its number; a stored one needs a
                // code.
                if (accion == Accion::Nuevo ? !apertura->encargo.isEmpty() : apertura->codigo.isEmpty())
                    continue;
                SCOPED_TRACE(testing::Message() << nombre << ", action " << int(accion) << ", settings "
                                                << (activados ? "on" : "off"));
                Apertura esta = *apertura;
                esta.opcion = accion;
                std::unique_ptr<Formulario> formulario = registro.crear(app, nombre, std::any(esta));
                ASSERT_TRUE(formulario);
                if (formulario->cerradoAlAbrir())
                    continue;
                pantalla = formulario.get();
                formulario->show();
                QApplication::processEvents();
                EXPECT_TRUE(sueltas.vistas.empty()) << sueltas.vistas.join(", ").toStdString();
                sueltas.vistas.clear();
                const QStringList vistos = mostrados(*formulario, botones);
                if (accion == Accion::Ver || accion == Accion::Borrar) {
                    EXPECT_TRUE(vistos.isEmpty()) << vistos.join(", ").toStdString();
                }
                formulario->terminar();
                guion.mensajes.clear();
            }
        }
    }
}

// A paper of a commission that has others of its kind offers them through its button; opened to edit it or to
// view it, the card shows that button in its place, not as a window of its own.
TEST_F(BotonesMostrados, ThePaperOfACommissionWithOthersShowsItsButtonForThemInPlace)
{
    cargarDocumentos(app);
    // A second certificate and presentation sheet beside the sample's; its two documents are there already.
    app.db.execute("INSERT INTO certific (cod_certif, cod_expte, cod_prom, tipo, asunto, localidad, fecha) "
                   "VALUES ('00002', '00002', '*', 1, 'Estado de la fachada', 'BÉJAR', '2024-03-07')");
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo, colegio) "
                   "VALUES ('00002', '00002', '2024-03-08', 'Hoja de presentación. Certificado', 'J', 37)");
    const QWidget* pantalla = nullptr;
    VentanasSueltas sueltas(pantalla);
    for (const Ficha ficha :
         {pantallas::fichaDocumento, pantallas::fichaCertificado, pantallas::fichaHojaPresentacion})
        for (const Accion accion : {Accion::Editar, Accion::Ver}) {
            SCOPED_TRACE(testing::Message() << ficha.nombre << ", action " << int(accion));
            std::unique_ptr<Formulario> formulario = registro.crear(app, ficha, {accion, "00001", "00002"});
            ASSERT_TRUE(formulario && !formulario->cerradoAlAbrir());
            pantalla = formulario.get();
            formulario->show();
            QApplication::processEvents();
            EXPECT_TRUE(sueltas.vistas.empty()) << sueltas.vistas.join(", ").toStdString();
            sueltas.vistas.clear();
            auto* otros = formulario->findChild<QPushButton*>("cmdBuscar");
            ASSERT_TRUE(otros);
            EXPECT_TRUE(otros->isVisible());
            formulario->terminar();
            EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
            guion.mensajes.clear();
        }
}

} // namespace
} // namespace tavorix::test
