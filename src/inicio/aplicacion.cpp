#include "inicio/aplicacion.h"

#include "prgs/utiles/errores.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLibraryInfo>
#include <QSignalBlocker>
#include <QTranslator>

namespace tavorix {

namespace {

/// Whether `widget` is `ventana` or lies within it, across the windows it opened (a drop-down, a pop-up).
bool dentroDe(const QWidget* widget, const QWidget* ventana)
{
    for (; widget; widget = widget->parentWidget())
        if (widget == ventana)
            return true;
    return false;
}

} // namespace

bool SinClicsBajoModal::eventFilter(QObject* receptor, QEvent* evento)
{
    if (evento->type() != QEvent::Timer)
        return false;
    auto* boton = qobject_cast<QAbstractButton*>(receptor);
    const QWidget* modal = boton ? QApplication::activeModalWidget() : nullptr;
    // A window-modal dialog covers only the windows it was opened from.
    if (!modal || dentroDe(boton, modal) ||
        (modal->windowModality() == Qt::WindowModal && !dentroDe(modal, boton->window())))
        return false;
    // The button ends its click, its timer stopped and its look let go, as if nobody had pressed it.
    const QSignalBlocker sinSenales(boton);
    const QSignalBlocker sinGrupo(boton->group());
    const bool marcado = boton->isChecked();
    static_cast<QObject*>(boton)->event(evento);
    boton->setChecked(marcado);
    return true;
}

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv)
{
    installEventFilter(&sinClicsBajoModal_);
}

bool Aplicacion::notify(QObject* receptor, QEvent* evento)
{
    const auto informar = [&](const QString& mensaje) {
        if (!app_)
            throw;
        QStringList pila{"INICIO_VISTA"};
        for (QObject* o = receptor; o; o = o->parent())
            if (!o->objectName().isEmpty())
                pila.insert(1, o->objectName());
        errores::verError(*app_, {1098, pila.back(), 0, pila, mensaje});
    };
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& fallo) {
        informar(QString::fromUtf8(fallo.what()));
    }
    return false;
}

bool traducirDialogosEstandar(QCoreApplication& aplicacion)
{
    auto* traductor = new QTranslator(&aplicacion);
    if (!traductor->load(QLocale(QLocale::Spanish, QLocale::Spain), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traductor;
        return false;
    }
    return QCoreApplication::installTranslator(traductor);
}

} // namespace tavorix
