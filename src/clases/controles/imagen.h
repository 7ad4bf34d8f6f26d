#pragma once

#include "clases/controles/control.h"

#include <QDialog>
#include <QGroupBox>

class QLabel;
class QSpinBox;
class QLineEdit;
class QToolButton;

namespace tavorix {

class Dialogos;
class Entorno;

/// The picture of a currency, by its abbreviation: its picture file in the pictures folder, else the small one
/// its row keeps, else that folder's empty picture.
QPixmap imagenDeMoneda(Entorno& app, const QString& abreviado);
/// That picture, at the height of a line of text, to stand beside the currency's name.
QLabel* dibujoDeMoneda(Entorno& app, const QString& abreviado);
/// Shows `imagen` in `dibujo` at the height of a line of text, as a currency's picture beside its list.
void mostrarImagenDeMoneda(QLabel& dibujo, const QPixmap& imagen);

/// A record's picture: it keeps the file's name only, and the file must lie in the pictures folder. With a
/// width, a name longer than the field that keeps it is refused: cut, it would name no file.
class CajaImagen : public QGroupBox, public Control {
public:
    CajaImagen(Dialogos& dialogos, QString carpeta, int ancho = 0, QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    Value valor() const override;
    void mostrar(const Value& valor) override;
    void setSoloLectura(bool soloLectura) override;

    /// Asks for a picture, as its button does.
    void elegir();
    void ampliar() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    /// The file is looked for again each time the box comes into sight, as its page is shown: a picture put
    /// into the folder meanwhile shows at once.
    void showEvent(QShowEvent* evento) override;

private:
    void pintar();

    Dialogos& dialogos_;
    QString carpeta_;
    int ancho_;
    QLineEdit* archivo_;
    QLabel* imagen_;
    QToolButton* buscar_;
    QToolButton* ver_;
};

/// The picture enlarged, with its size and how it fills the frame.
class VisorImagen : public QDialog {
public:
    enum class Ajuste { Recortar, Isometrico, Estirar };

    VisorImagen(const QString& archivo, QSize area = {400, 220}, Ajuste ajuste = Ajuste::Isometrico,
                QWidget* parent = nullptr);

protected:
    /// Dragged to another size, the spinners tell the new picture area and the picture fills it again.
    void resizeEvent(QResizeEvent* evento) override;

private:
    void pintar();

    QPixmap original_;
    QLabel* imagen_;
    QSpinBox* ancho_;
    QSpinBox* alto_;
    Ajuste ajuste_;
};

} // namespace tavorix
