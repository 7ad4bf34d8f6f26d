/*
 * Turns a declarative list of lines into a Qt grid: first labels go in column 0, the controls in
 * column 1, and whole widgets span both. Each line reports whether it can use spare height, and
 * the grid's row stretches follow from that. A group wraps a form built the same way in a titled
 * box.
 */
#include "clases/diseno.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace tavorix {
namespace {

bool creceAlAlto(const QWidget* control)
{
    return control->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag;
}

// An expanding control with a capped width does not count: it stops at its maximum, so the row
// still needs filler to stay at the left.
bool creceAlAncho(const QWidget* control)
{
    return (control->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag) &&
           control->maximumWidth() == QWIDGETSIZE_MAX;
}

QLabel* etiqueta(const Campo& campo)
{
    auto* texto = new QLabel(campo.etiqueta);
    // A box that stands with its button names the box itself, so that the label belongs to what is typed in.
    QWidget* caja = campo.control;
    while (caja->focusProxy())
        caja = caja->focusProxy();
    texto->setBuddy(caja);
    // Beside a box of many lines the label stands at its first line.
    if (creceAlAlto(campo.control))
        texto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    texto->setContentsMargins(0, creceAlAlto(campo.control) ? 4 : 0, 0, 0);
    return texto;
}

/// Lays the row out and says whether it should take the height to spare.
bool colocar(QGridLayout& rejilla, int fila, const Row& row)
{
    auto* resto = new QHBoxLayout;
    resto->setSpacing(6);
    bool crece = false;
    bool alto = false;
    for (std::size_t i = 0; i < row.campos.size(); ++i) {
        const Campo& campo = row.campos[i];
        if (!campo.etiqueta.isEmpty()) {
            // Only the first label goes in the shared column. If the first control has no label,
            // that cell stays empty and the control still starts in column 1.
            if (i == 0)
                rejilla.addWidget(etiqueta(campo), fila, 0);
            else {
                resto->addSpacing(10);
                resto->addWidget(etiqueta(campo));
            }
        }
        resto->addWidget(campo.control);
        crece = crece || creceAlAncho(campo.control);
        alto = alto || creceAlAlto(campo.control);
    }
    // With no control to absorb the width, the trailing stretch takes it and keeps the controls
    // together at the left.
    if (!crece)
        resto->addStretch(1);
    rejilla.addLayout(resto, fila, 1);
    return alto;
}

} // namespace

QWidget* Form::construir() const
{
    // Has no parent yet: the caller must place it in a layout or own it.
    auto* hoja = new QWidget;
    auto* rejilla = new QGridLayout(hoja);
    rejilla->setHorizontalSpacing(8);
    rejilla->setVerticalSpacing(6);
    rejilla->setColumnStretch(1, 1);
    int fila = 0;
    bool crece = false;
    for (const Linea& linea : lineas) {
        if (const Row* row = std::get_if<Row>(&linea)) {
            if (colocar(*rejilla, fila, *row)) {
                rejilla->setRowStretch(fila, 1);
                crece = true;
            }
        } else {
            QWidget* widget = std::get<QWidget*>(linea);
            rejilla->addWidget(widget, fila, 0, 1, 2);
            if (widget->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag) {
                rejilla->setRowStretch(fila, 1);
                crece = true;
            }
        }
        ++fila;
    }
    // Here fila is one past the last line: after three lines of fixed height, empty row 3 takes
    // the spare height and the lines stay at the top.
    if (!crece)
        rejilla->setRowStretch(fila, 1);
    return hoja;
}

Group::Group(const QString& titulo, const Form& form) : caja(new QGroupBox(titulo))
{
    auto* marco = new QVBoxLayout(caja);
    QWidget* hoja = form.construir();
    hoja->layout()->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(hoja);
    caja->setSizePolicy(QSizePolicy::Preferred, hoja->sizePolicy().verticalPolicy());
}

void Campo::mostrarSi(bool visible) const
{
    // Hiding a control that has no parent yet is remembered, so it stays hidden when its page is
    // shown.
    if (control->parentWidget())
        control->setVisible(visible);
    else if (!visible)
        control->hide();
}

} // namespace tavorix
