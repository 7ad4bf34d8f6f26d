#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>

namespace tavorix::test {
namespace {

class BotonesSinDerecho : public ConPantallas {
protected:
    BotonesSinDerecho() { cargarReferencia(app); }

    /// The screens, each with the buttons of `clase` it offers: shown and enabled.
    QStringList ofrecidos(const std::function<bool(const std::string&, const QString&)>& clase)
    {
        QStringList conBotones;
        for (const std::string& nombre : registro.nombres()) {
            if (nombre == "comandos" || nombre == "users_lista")
                continue; // refused to anyone without their right, by their own message
            SCOPED_TRACE(nombre);
            std::unique_ptr<Formulario> formulario = registro.crearMuestra(app, nombre);
            if (!formulario || formulario->cerradoAlAbrir()) {
                guion.mensajes.clear();
                continue;
            }
            formulario->show();
            QApplication::processEvents();
            QStringList botones;
            for (const QAbstractButton* boton : formulario->findChildren<QAbstractButton*>())
                if (clase(nombre, boton->objectName()) && !boton->isHidden() && boton->isEnabled())
                    botones << boton->objectName();
            if (!botones.isEmpty())
                conBotones << QString::fromStdString(nombre) + ": " + botones.join(", ");
            formulario->terminar();
            guion.mensajes.clear();
        }
        return conBotones;
    }
};

// With the login on, the buttons of every screen that add, edit, delete or print records are offered only to a
// user who holds the right: one who lacks it finds them greyed or hidden, one who holds it finds them offered.
TEST_F(BotonesSinDerecho, NoScreenOffersWhatTheUserHasNoRightTo)
{
    app.ajustes._password = true;
    // The line buttons of a card's participants and partners follow the card, which only opens to be edited by
    // someone who may.
    const auto deLineas = [](const std::string& pantalla) {
        return pantalla == "ficha_encargo" || pantalla == "ficha_sociedad";
    };
    const auto deAnadirOEditar = [&](const std::string& pantalla, const QString& nombre) {
        const QString n = nombre.toLower();
        return ((n == "cmd_nueva" || n == "cmd_editar") && !deLineas(pantalla)) || n == "cmdadd" ||
               n == "cmdedit";
    };
    const auto deBorrarOImprimir = [&](const std::string& pantalla, const QString& nombre) {
        const QString n = nombre.toLower();
        return n.startsWith("cmdeliminar") || n.startsWith("cmdimprimir") || n == "cmd_imprimir" ||
               (n == "cmd_borrar" && !deLineas(pantalla)) || n == "cmdprint" || n == "cmddelete";
    };
    const Usuario base{.id = "VISITA", .identificado = true};
    Usuario escribe = base, borraEImprime = base;
    escribe._user_add = escribe._user_edit = true;
    borraEImprime._user_del = borraEImprime._user_print = true;

    app.usuario = escribe;
    const QStringList borrarOImprimir = ofrecidos(deBorrarOImprimir);
    EXPECT_TRUE(borrarOImprimir.isEmpty()) << borrarOImprimir.join("; ").toStdString();
    app.usuario = borraEImprime;
    const QStringList anadirOEditar = ofrecidos(deAnadirOEditar);
    EXPECT_TRUE(anadirOEditar.isEmpty()) << anadirOEditar.join("; ").toStdString();

    app.usuario = escribe;
    app.usuario._user_del = app.usuario._user_print = true;
    EXPECT_FALSE(ofrecidos(deBorrarOImprimir).isEmpty());
    EXPECT_FALSE(ofrecidos(deAnadirOEditar).isEmpty());
}

} // namespace
} // namespace tavorix::test
