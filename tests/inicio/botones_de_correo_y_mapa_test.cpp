#include "support/pantallas/pantallas.h"

#include <QApplication>

#include <QTabWidget>
#include <QToolButton>
#include <functional>

namespace tavorix::test {
namespace {

/// Notes every window that is shown, but for the screen itself and the passing ones (menus, tips, pop-ups).
class VentanasSueltas : public QObject {
public:
    explicit VentanasSueltas(const QWidget*& pantalla) : pantalla_(pantalla) { qApp->installEventFilter(this); }
    ~VentanasSueltas() override { qApp->removeEventFilter(this); }
    QStringList vistas;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        auto* ventana = qobject_cast<QWidget*>(objeto);
        if (evento->type() == QEvent::Show && ventana && ventana->isWindow() && ventana != pantalla_ &&
            !(ventana->windowFlags() & (Qt::Popup | Qt::ToolTip) & ~Qt::Window))
            vistas << QString(objeto->metaObject()->className()) + ' ' + objeto->objectName();
        return false;
    }

private:
    const QWidget*& pantalla_;
};

class BotonesDeCorreoYMapa : public ConPantallas {
protected:
    BotonesDeCorreoYMapa()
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
TEST_F(BotonesDeCorreoYMapa, EveryScreenShowsTheButtonsItsSettingsChoose)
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
TEST_F(BotonesDeCorreoYMapa, NoSettingAScreenReadsMakesAPartOfItFlashUp)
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

} // namespace
} // namespace tavorix::test
