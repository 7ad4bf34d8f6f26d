#include "clases/ayuda.h"

#include "clases/pantallas/ayuda.h"
#include "clases/registro.h"

#include <QApplication>

namespace tavorix {

QString paginaDeAyuda(const QString& tema)
{
    QString pagina;
    bool separar = false;
    for (const QChar c : tema.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (!c.isLetterOrNumber()) {
            separar = true;
            continue;
        }
        if (separar && !pagina.isEmpty())
            pagina += '_';
        separar = false;
        pagina += c.toLower();
    }
    return pagina.isEmpty() ? QString("index") : pagina;
}

void verAyuda(Contexto& app, const QString& tema, bool buscar)
{
    // Over a modal screen the viewer must belong to it, or the screen would block it.
    QWidget* modal = QApplication::activeModalWidget();
    const auto dentroDeModal = [modal](const QWidget* ventana) {
        for (const QWidget* w = ventana; w; w = w->parentWidget())
            if (w == modal)
                return true;
        return false;
    };
    const QString nombre = pantallas::ayuda.nombre;
    for (QWidget* ventana : QApplication::topLevelWidgets()) {
        if (ventana->property("pantalla").toString() != nombre || !ventana->isVisible())
            continue;
        if (modal && !dentroDeModal(ventana)) {
            ventana->close();
            break;
        }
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
    // A window of its own, so it can be read beside the screen.
    visor->setParent(modal ? modal : QApplication::activeWindow(), Qt::Window);
    visor->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(visor.get(), &QDialog::finished, visor.get(), &QObject::deleteLater);
    Formulario* abierto = visor.release();
    abierto->show();
    abierto->activateWindow();
}

} // namespace tavorix
