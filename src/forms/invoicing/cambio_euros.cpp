/*
 * Draws a small converter between pesetas and euros and keeps its two number boxes in step. The
 * constructor lays out the boxes, sets both to zero and then gives each an edit handler that
 * converts its own number and shows the outcome in the other. Nothing is stored or answered: the
 * two boxes are the whole state.
 */
#include "forms/invoicing/cambio_euros.h"

#include "prgs/facturas/monedas.h"

#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tavorix {
namespace {

/// The euro's sign on the blue of its flag, and the coin: the converter's two pictures.
QLabel* dibujoDelEuro(const char* nombre, bool moneda)
{
    QPixmap dibujo(48, 48);
    dibujo.fill(Qt::transparent);
    QPainter pintor(&dibujo);
    pintor.setRenderHint(QPainter::Antialiasing);
    if (moneda) {
        pintor.setBrush(QColor(0xD4, 0xAF, 0x37));
        pintor.setPen(QPen(QColor(0x8C, 0x72, 0x1E), 2));
        // The outline is centred on the ellipse's edge, so the circle is drawn in from the border
        // to leave its 2-pixel pen room inside the 48-pixel square.
        pintor.drawEllipse(dibujo.rect().adjusted(2, 2, -2, -2));
        pintor.setPen(QColor(0x5A, 0x48, 0x12));
    } else {
        pintor.setBrush(QColor(0x00, 0x33, 0x99));
        pintor.setPen(Qt::NoPen);
        pintor.drawRoundedRect(dibujo.rect(), 6, 6);
        pintor.setPen(QColor(0xFF, 0xCC, 0x00));
    }
    QFont letra = pintor.font();
    letra.setPixelSize(moneda ? 22 : 30);
    letra.setBold(true);
    pintor.setFont(letra);
    pintor.drawText(dibujo.rect(), Qt::AlignCenter, moneda ? "1 €" : "€");
    // Painting has to finish before the pixmap is handed to the label, since a pixmap must not be
    // copied while a painter is still active on it.
    pintor.end();
    auto* etiqueta = new QLabel;
    etiqueta->setObjectName(nombre);
    etiqueta->setPixmap(dibujo);
    return etiqueta;
}

} // namespace

CambioEuros::CambioEuros(Contexto& app)
    : Formulario(app),
      pesetas_(new CajaNumero(12, 0, app.ajustes.numeros())),
      euros_(new CajaNumero(15, 2, app.ajustes.numeros()))
{
    setObjectName("CambioEuros");
    setWindowTitle("Cambio Pesetas / Euros");
    setWindowIcon(QIcon::fromTheme("accessories-calculator"));
    // It may be minimised out of the way, in the main window too, but not maximised.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    pesetas_->setObjectName("pesetas");
    euros_->setObjectName("euros");
    auto* marco = new QVBoxLayout(this);
    auto* tasa = new QLabel("1 Euro = 166,386 Pesetas");
    tasa->setAlignment(Qt::AlignCenter);
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(dibujoDelEuro("euro_bmp", false));
    cabecera->addWidget(tasa, 1);
    cabecera->addWidget(dibujoDelEuro("euro_mon", true));
    marco->addLayout(cabecera);
    auto* cajas = new QFormLayout;
    cajas->addRow("Pts.", pesetas_);
    cajas->addRow("Euros", euros_);
    marco->addLayout(cajas);
    pesetas_->mostrar(Decimal(0));
    euros_->mostrar(Decimal(0));

    // Each key converts at once: the other box follows what is typed, never the other way round.
    const auto seguir = [](CajaNumero* origen, CajaNumero* destino, auto convertir) {
        // The handler outlives this constructor, so it captures the box pointers and the
        // conversion by value. At the rate on the label, 1000 typed in pesetas comes to about 6,01
        // in euros.
        origen->alEditar = [origen, destino, convertir] { destino->mostrar(convertir(origen->numero())); };
    };
    seguir(pesetas_, euros_, [](Decimal p) { return pesetasAEuros(p); });
    seguir(euros_, pesetas_, [](Decimal e) { return eurosAPesetas(e); });
}

} // namespace tavorix
