// The caption of the scope over the tables of the quota by codes, by the version they are opened on.
#include "clases/pantallas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QLabel>
#include <QPushButton>

namespace tavorix::test {
namespace {

using AmbitoDeTablas = ConPantallas;

TEST_F(AmbitoDeTablas, EachTableOfTheCodesNamesItsVersionOrTheMembersCollege)
{
    // Capitals and a trailing space on purpose: the captions below expect the name trimmed and
    // with each word capitalised, "Del" included.
    app.ajustes._nombrecol = "SANTA MARTA DEL RIO ";
    // Three screens by three scopes. A and C give different captions on tablatD than on the other
    // two, while N reads the same on all three.
    const struct {
        pantallas::EditorDeTabla pantalla;
        const char* ambito;
        const char* rotulo;
    } casos[] = {
        {pantallas::tablatC, "A", "Antiguas Tarifas"},
        {pantallas::tablatC, "N", "Nuevos Baremos"},
        {pantallas::tablatC, "C", "Tarifas del Colegio de Santa Marta Del Rio"},
        {pantallas::tablatK, "A", "Antiguas Tarifas"},
        {pantallas::tablatK, "N", "Nuevos Baremos"},
        {pantallas::tablatK, "C", "Tarifas del Colegio de Santa Marta Del Rio"},
        {pantallas::tablatD, "A", "Tarifas R.D. 314/1979 - Baremos 1987"},
        {pantallas::tablatD, "N", "Nuevos Baremos"},
        {pantallas::tablatD, "C", "Tarifa ZQ del Colegio de Santa Marta Del Rio"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.pantalla.nombre) + " " + caso.ambito);
        // Every case passes the tariff ZQ, yet only tablatD with scope C is expected to show it in
        // the caption.
        auto ventana = abrir(caso.pantalla,
                             {.tarifa = "ZQ", .tabla = 1, .titulo = "EJEMPLO Ambito", .ambito = caso.ambito});
        auto* rotulo = ventana->findChild<QLabel*>("LabelAmbito");
        ASSERT_TRUE(rotulo);
        EXPECT_TRUE(rotulo->isVisible());
        EXPECT_EQ(rotulo->text(), caso.rotulo);
        // Each screen is dismissed before the next case opens its own.
        clic(ventana->findChild<QPushButton*>("Cmdcancelar"));
    }
}

} // namespace
} // namespace tavorix::test
