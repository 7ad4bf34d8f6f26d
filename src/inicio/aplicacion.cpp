#include "inicio/aplicacion.h"

#include "prgs/utiles/errores.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace tavorix {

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
