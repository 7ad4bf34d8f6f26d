/*
 * Turns a help topic into a page name and brings up the help window. verAyuda first looks for a
 * visible viewer among the top-level windows and hands it the topic; otherwise it has the registry
 * create one, gives it a parent and leaves it to delete itself once closed.
 */
#include "clases/ayuda.h"

#include "clases/pantallas/ayuda.h"
#include "clases/registro.h"

#include <QApplication>

namespace tavorix {

QString paginaDeAyuda(const QString& tema)
{
    QString pagina;
    bool separar = false;
    // Form D splits an accented letter into its base and a combining mark, so skipping the marks
    // leaves "á" as "a" and "ñ" as "n".
    for (const QChar c : tema.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (!c.isLetterOrNumber()) {
            separar = true;
            continue;
        }
        // The "_" waits for the next letter, so a run of signs gives one and neither end gets any:
        // " IVA / IRPF? " becomes "iva_irpf".
        if (separar && !pagina.isEmpty())
            pagina += '_';
        separar = false;
        pagina += c.toLower();
    }
    return pagina.isEmpty() ? QString("index") : pagina;
}

void verAyuda(Contexto& app, const QString& tema, bool buscar)
{
    const QString nombre = pantallas::ayuda.nombre;
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana->property("pantalla").toString() == nombre && ventana->isVisible()) {
            QMetaObject::invokeMethod(ventana, "mostrarTema", Q_ARG(QString, tema), Q_ARG(bool, buscar));
            ventana->raise();
            ventana->activateWindow();
            return;
        }
    std::unique_ptr<Formulario> visor = app.registro.crear(app, pantallas::ayuda, {tema, buscar});
    if (!visor) {
        app.dialogos.aviso("No se encuentra la ayuda de la aplicación");
        return;
    }
    // A window of its own, so it can be read beside the screen; over a modal screen it must belong to it, or
    // the screen would block it.
    QWidget* sobre = QApplication::activeModalWidget();
    if (!sobre)
        sobre = QApplication::activeWindow();
    visor->setParent(sobre, Qt::Window);
    visor->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(visor.get(), &QDialog::finished, visor.get(), &QObject::deleteLater);
    // From here the window owns itself; without the release, the unique_ptr would destroy it on
    // return.
    Formulario* abierto = visor.release();
    abierto->show();
    abierto->activateWindow();
}

} // namespace tavorix
