#pragma once

#include "prgs/entorno.h"
#include "support/practica/guion.h"
#include "support/prueba.h"

#include <QTemporaryDir>

namespace tavorix::test {

/// Makes `carpeta` the working folder of a new installation, with its container open, on 15 March 2024.
void instalar(Entorno& app, const QString& carpeta);

/// Fills the reference tables (provinces, colleges, municipalities, currencies, codes...) from datos/.
void cargarReferencia(Entorno& app);

/// Adds the small sample practice: the scripts of muestra/, in the order of their names.
void cargarMuestra(Entorno& app);

/// A commission's documents, sheets, certificate, study and end-of-works sheet, on top of the sample.
void cargarDocumentos(Entorno& app);

/// Adds an invoice of the sample's block of flats, for the screens and papers that show documents, and the
/// currencies it is written in.
void cargarFacturas(Entorno& app);

/// From here on every write to the table fails, as it would on a full disk.
void estropear(Entorno& app, const Table& tabla);
void reparar(Entorno& app, const Table& tabla);

/// For tests of the practice's rules: a new installation, with scripted dialogs.
class ConPractica : public testing::Test {
protected:
    ConPractica() { instalar(app, carpeta.path()); }

    QTemporaryDir carpeta;
    Guion guion;
    Entorno app{guion};
};

} // namespace tavorix::test
