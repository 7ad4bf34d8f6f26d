#include "clases/colocacion.h"

#include <gtest/gtest.h>

namespace tavorix::test {
namespace {

// A window takes the size it asks for, never less than its layout needs nor narrower than its title, never
// more than the area; it lies wholly inside the area, centred when new and kept where it was when it fits.
TEST(Colocacion, CadaVentanaQuedaEnteraDentroDelArea)
{
    const QRect area(0, 30, 1280, 640);
    const struct {
        MedidasVentana medidas;
        std::optional<QPoint> lugar;
        QRect esperado;
    } casos[] = {
        {{{900, 560}, {300, 200}, 0}, {}, {190, 70, 900, 560}},                 // as asked, centred
        {{{278, 300}, {640, 300}, 0}, {}, {320, 200, 640, 300}},                // the layout needs more
        {{{200, 100}, {200, 100}, 420}, {}, {430, 300, 420, 100}},              // as wide as its title
        {{{1500, 900}, {300, 200}, 0}, {}, {0, 30, 1280, 640}},                 // cut to the area
        {{{400, 300}, {400, 300}, 0}, QPoint(-200, 10), {0, 30, 400, 300}},     // moved back inside
        {{{400, 300}, {400, 300}, 0}, QPoint(1100, 500), {880, 370, 400, 300}}, // from the other corner
        {{{400, 300}, {400, 300}, 0}, QPoint(100, 100), {100, 100, 400, 300}},  // it fits: it stays
    };
    for (const auto& caso : casos)
        EXPECT_EQ(colocacion(caso.medidas, area, caso.lugar), caso.esperado)
            << caso.medidas.pedido.width() << "x" << caso.medidas.pedido.height();
}

} // namespace
} // namespace tavorix::test
