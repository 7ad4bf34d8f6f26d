#pragma once

#include "clases/contexto.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>

namespace tavorix::test {

/// Stands in for the map's window: a map service on the loopback and a viewer program that keeps the page it
/// is shown, so a test reads what a map button handed over.
class VisorDeMapas {
public:
    explicit VisorDeMapas(Contexto& app)
    {
        servicio_.listen(QHostAddress::LocalHost);
        app.mapas.google = "http://127.0.0.1:" + QString::number(servicio_.serverPort());
        app.ajustes._clasemaps = 2;
        app.ajustes._clavemapsgoogle = "clave";
        QFile programa(carpeta_.filePath("tavorix-mapa"));
        programa.open(QIODevice::WriteOnly);
        programa.write("#!/bin/sh\ncp \"$1\" \"$(dirname \"$0\")/visto.htm\"\n");
        programa.setPermissions(programa.permissions() | QFile::ExeOwner);
        programa.close();
        app.mapas.visor = programa.fileName();
    }

    /// The page of the last map shown, gone once read.
    QString pagina()
    {
        QFile visto(carpeta_.filePath("visto.htm"));
        if (!visto.open(QIODevice::ReadOnly))
            return {};
        const QString texto = QString::fromUtf8(visto.readAll());
        visto.remove();
        return texto;
    }

private:
    QTemporaryDir carpeta_;
    QTcpServer servicio_;
};

} // namespace tavorix::test
