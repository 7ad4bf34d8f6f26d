#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tavorix::test::conformidad {

/// A step that takes the screen, once open, to the state a mode speaks of.
struct Paso {
    enum class Tipo { Clic, Teclas, Pulsar, Desde };
    Tipo tipo;
    QString objeto; ///< the control clicked or typed into; the key for Pulsar
    QString texto;  ///< what Teclas types; for Desde, what is typed into the control to open the dialog
};

/// How a mode is reached: the opening request, then the steps after it.
struct Modo {
    QString nombre;
    enum class Apertura { Ficha, Muestra, Vacia, Especial };
    Apertura apertura;
    QString accion; ///< Nuevo, Editar, Ver or Borrar for a card; the special opening's name
    QString codigo; ///< the card's record
    std::vector<Paso> pasos;
    int linea = 0;
};

/// What one control (or the window) must show in some modes.
struct Fila {
    QString control; ///< an objectName, or "ventana"
    QString propiedad;
    QStringList modos;   ///< empty for every mode
    QStringList valores; ///< one value; two for `acepta`
    int linea = 0;

    bool en(const QString& modo) const { return modos.isEmpty() || modos.contains(modo); }
};

struct Tabla {
    QString archivo;
    QString pantalla;
    std::vector<Modo> modos;
    std::vector<Fila> filas;
};

/// Reads a table from its text; on a fault, the file and line with what is wrong there.
struct TablaLeida {
    std::optional<Tabla> tabla;
    QString error;
};
TablaLeida leer(const QString& archivo, const QString& texto);
TablaLeida leerArchivo(const QString& ruta);

/// The properties a row may name, for the window and for a control.
bool propiedadDeVentana(const QString& propiedad);
bool propiedadDeControl(const QString& propiedad);

} // namespace tavorix::test::conformidad
