#include "forms/invoicing/cambio_euros.h"

#include "prgs/facturas/monedas.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tavorix {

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
    marco->addWidget(tasa);
    auto* cajas = new QFormLayout;
    cajas->addRow("Pts.", pesetas_);
    cajas->addRow("Euros", euros_);
    marco->addLayout(cajas);
    pesetas_->mostrar(Decimal(0));
    euros_->mostrar(Decimal(0));

    // Each key converts at once: the other box follows what is typed, never the other way round.
    const auto seguir = [](CajaNumero* origen, CajaNumero* destino, auto convertir) {
        origen->alEditar = [origen, destino, convertir] { destino->mostrar(convertir(origen->numero())); };
    };
    seguir(pesetas_, euros_, [](Decimal p) { return pesetasAEuros(p); });
    seguir(euros_, pesetas_, [](Decimal e) { return eurosAPesetas(e); });
}

} // namespace tavorix
