#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QToolButton>

namespace tavorix {

class Dialogos;

/// A plain about box: the program's name, version, rights and trademark, and whom the copy is for.
class Acerca : public QDialog {
public:
    struct Datos {
        QString nombre;
        QString version;
        QString derechos;
        QString marca;
        QString logo;    ///< a picture file
        QString titulo;  ///< "Acerca de " goes before it
        QString usuario; ///< the registered owner and organisation, from the settings store
        QString organizacion;
    };

    explicit Acerca(const Datos& datos, QWidget* parent = nullptr);
};

/// The notice shown while a document goes to the printer. Whoever shows it closes it.
class AvisoImpresion : public QDialog {
public:
    explicit AvisoImpresion(QWidget* parent = nullptr);
};

/// A text box with a calculator button beside it; what the button does is the screen's.
class CajaCalcula : public QWidget {
public:
    explicit CajaCalcula(QWidget* parent = nullptr);
    QLineEdit* texto() const { return texto_; }
    QToolButton* boton() const { return boton_; }

private:
    QLineEdit* texto_;
    QToolButton* boton_;
};

/// The pin of a window: it says, by its picture, whether the window stays on the desktop.
class Anclaje : public QToolButton {
public:
    explicit Anclaje(QWidget* parent = nullptr);
    bool anclado() const { return isChecked(); }
};

/// The folder button of a box that names a file to write: it asks for the file and warns when another
/// program holds it. `guardar` asks for a file that need not exist.
struct EleccionDeArchivo {
    QString titulo = "::Tavorix::";
    QString carpeta;
    QString extensiones = "*.*"; ///< patterns apart by ";"
    bool guardar = true;
    QString nombre;    ///< the file proposed in the folder
    QString extension; ///< what a name typed without one is given
};
void elegirArchivoPara(QLineEdit& destino, Dialogos& dialogos, const EleccionDeArchivo& eleccion);

/// The folder button that goes beside such a box; its click is the form's, which calls elegirArchivoPara.
QToolButton* botonSeleccionar();

/// Whether a file that exists can be opened for writing now.
bool archivoLibre(const QString& ruta);

} // namespace tavorix
