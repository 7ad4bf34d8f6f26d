#include "clases/registro.h"

#include <QApplication>
#include <QTimer>

namespace tavorix {

Contexto::~Contexto()
{
    // Without its signals: the context they would report to is going.
    for (const QPointer<Formulario>& formulario : abiertas)
        if (formulario) {
            formulario->disconnect();
            delete formulario.data();
        }
}

std::vector<std::string> Registro::nombres() const
{
    std::vector<std::string> todos;
    for (const auto& [nombre, entrada] : fabricas_)
        todos.push_back(nombre);
    return todos;
}

std::unique_ptr<Formulario> Registro::crear(Contexto& app, std::string_view nombre,
                                            const std::any& peticion) const
{
    const auto entrada = fabricas_.find(nombre);
    if (entrada == fabricas_.end())
        return nullptr;
    std::unique_ptr<Formulario> formulario(entrada->second.fabrica(app, peticion));
    // The main window follows which screens are open by the names they were opened by.
    if (formulario)
        formulario->setProperty("pantalla", QString::fromUtf8(nombre.data(), qsizetype(nombre.size())));
    return formulario;
}

std::unique_ptr<Formulario> Registro::crearSinDatos(Contexto& app, std::string_view nombre) const
{
    const auto entrada = fabricas_.find(nombre);
    if (entrada == fabricas_.end())
        return nullptr;
    return crear(app, nombre, entrada->second.vacia());
}

std::unique_ptr<Formulario> Registro::crearMuestra(Contexto& app, std::string_view nombre) const
{
    if (!existe(nombre))
        return nullptr;
    return crear(app, nombre, muestra(nombre));
}

std::any Registro::muestra(std::string_view nombre) const
{
    const auto entrada = fabricas_.find(nombre);
    return entrada == fabricas_.end() ? std::any() : entrada->second.muestra;
}

namespace {

// The window a modal screen belongs to must outlive it: the modal screen it opens over, which waits for it, or
// else the main window. The window that happens to be active may be a screen of its own that closes meanwhile,
// and would take this one with it.
/// The screen the user is in: the one that holds the focus, in a window of its own or inside the main window.
Formulario* pantallaDelFoco()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* pantalla = qobject_cast<Formulario*>(w))
            return pantalla;
    return nullptr;
}

QWidget* duenoDeModal(const Contexto& app)
{
    auto* encima = qobject_cast<Formulario*>(QApplication::activeModalWidget());
    if (encima && encima->windowModality() == Qt::ApplicationModal &&
        std::ranges::none_of(app.abiertas, [encima](const QPointer<Formulario>& f) { return f == encima; }))
        return encima;
    return app.principal ? app.principal.data() : QApplication::activeWindow();
}

// While a screen waits for the user nothing beside it takes the mouse or the keys, the main window's desk least
// of all: a screen opened then goes over the waiting one, a window of its own the user works in at once, and he
// is back in the waiting one when he leaves it. The main window owns it, as it outlives the screen it came
// from.
void colocar(Contexto& app, Formulario& abierto)
{
    if (QApplication::activeModalWidget()) {
        abierto.setParent(app.principal.data(), abierto.windowFlags() | Qt::Dialog);
        abierto.setWindowModality(Qt::ApplicationModal);
        abierto.show();
    } else if (app.alojar && !abierto.ventanaPropia())
        app.alojar(abierto);
    else
        abierto.show();
    app.alCambiarPantallas();
}

} // namespace

std::any Registro::ejecutar(std::unique_ptr<Formulario> formulario)
{
    if (!formulario || formulario->cerradoAlAbrir())
        return {};
    formulario->setParent(duenoDeModal(formulario->app), formulario->windowFlags() | Qt::Dialog);
    formulario->setWindowModality(Qt::ApplicationModal);
    formulario->app.alCambiarPantallas();
    const QPointer<Formulario> dueno = pantallaDelFoco();
    formulario->exec();
    std::any resultado = formulario->resultado();
    Contexto& app = formulario->app;
    formulario.reset();
    app.alCambiarPantallas();
    if (dueno && dueno->isVisible())
        dueno->alVolverDePantalla();
    return resultado;
}

Formulario* Registro::mostrar(Contexto& app, std::unique_ptr<Formulario> formulario)
{
    if (!formulario || formulario->cerradoAlAbrir())
        return nullptr;
    Formulario* abierto = formulario.release();
    abierto->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(abierto, &QDialog::finished, abierto, [abierto] { abierto->deleteLater(); });
    QObject::connect(abierto, &QObject::destroyed, &app.registro.vigia(), [&app] { app.alCambiarPantallas(); });
    std::erase_if(app.abiertas, [](const QPointer<Formulario>& f) { return f.isNull(); });
    app.abiertas.emplace_back(abierto);
    // Asked for while a screen waits for the user, the screen is placed once the asking is over: the waiting
    // screen may close by itself, as the print dialog does after the export it sends by e-mail.
    if (QApplication::activeModalWidget())
        QTimer::singleShot(0, abierto, [&app, abierto] { colocar(app, *abierto); });
    else
        colocar(app, *abierto);
    return abierto;
}

} // namespace tavorix
