#pragma once

#include "prgs/entorno.h"
#include "support/practica/guion.h"
#include "support/prueba.h"

#include <QTemporaryDir>

#include <initializer_list>

namespace tavorix::test {

/// Makes `carpeta` the working folder of a new installation, with its container open, on 15 March 2024.
void instalar(Entorno& app, const QString& carpeta);

/// Fills the reference tables (provinces, colleges, municipalities, currencies, codes...) from datos/.
void cargarReferencia(Entorno& app);

/// Adds the small sample practice: the scripts of muestra/, in the order of their names.
void cargarMuestra(Entorno& app);

/// Adds an invoice of the sample's block of flats, for the screens and papers that show documents, and the
/// currencies it is written in.
void cargarFacturas(Entorno& app);
/// A commission's documents, sheets, certificate, study and end-of-works sheet, on top of the sample.
void cargarDocumentos(Entorno& app);

/// Empties the coded quota tariffs with their K table, lists and cost rows, for a test that lays its own, and
/// loads each of these reference tables that is still empty from datos/.
void sinTarifasPorCodigos(Entorno& app, std::initializer_list<const Table*> referencias);
/// The master row of a coded quota tariff of version "C" for this college, ready for its formula and flags.
Record tarifaPorCodigos(Entorno& app, const QString& codigo, int colegio, const QString& denominacion);

/// Adds to the K table of a coded quota tariff of version "C" the coefficient of an intervention and works
/// type.
void coeficienteK(Entorno& app, const QString& tarifa, int colegio, int tipoI, int tipoO, Decimal coeficiente);
/// Adds to the C table of a coded quota tariff of version "C" the coefficient of a bracket of the budget.
void coeficienteC(Entorno& app, const QString& tarifa, int colegio, qint64 desde, qint64 hasta,
                  Decimal coeficiente);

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
