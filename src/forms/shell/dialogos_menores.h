#pragma once

#include "clases/formulario.h"

class QCalendarWidget;
class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTableWidget;

namespace tavorix {

/// Which program and version runs, for which college, with the member colleges scrolling by.
class AcercaDe : public Formulario {
    Q_OBJECT

public:
    explicit AcercaDe(Contexto& app);

    /// The scrolling text: the fixed lines, then the province of each member college.
    static QString textoDesplazado(Contexto& app);

protected:
    void alActivarse() override;

private:
    QLabel* usuario_;
    QLabel* organizacion_;
};

/// A month calendar on its own, at today, kept on top while the user works; it reads and writes nothing.
class Calendario : public Formulario {
    Q_OBJECT

public:
    explicit Calendario(Contexto& app);

    QCalendarWidget* calendario() const { return calendario_; }

private:
    QCalendarWidget* calendario_;
};

/// Large or small toolbar buttons, and whether it shows its tool tips. Applied and saved on Aceptar.
class FormBarra : public Formulario {
    Q_OBJECT

public:
    explicit FormBarra(Contexto& app);

    void aceptar();

private:
    QCheckBox* grande_;
    QCheckBox* etiquetas_;
    QLabel* muestraGrande_;
    QLabel* muestraPequena_;
};

/// SQL typed by the maintainer and run at once on the container, with the history of what was typed.
class Comandos : public Formulario {
    Q_OBJECT

public:
    explicit Comandos(Contexto& app);

    void ejecutar(const QString& orden);

protected:
    void alMostrar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QPlainTextEdit* orden_;
    QListWidget* historia_;
    QTableWidget* filas_;
};

} // namespace tavorix
