#include "prgs/output/mapa.h"
#include "support/practica/practica.h"

namespace tavorix {
namespace {

using testing::HasSubstr;

class ServicioDeMapas : public test::ConPractica {
protected:
    ServicioDeMapas()
    {
        app.ajustes._clavemapsgoogle = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abc";
        app.ajustes._clavemapsbing = "clave~de_bing";
    }
};

// Only 1 chooses the Bing page; any other number of the setting gives the Google one and its title.
TEST_F(ServicioDeMapas, EveryValueButOneGivesGoogle)
{
    for (const int clase : {0, 1, 2, 3}) {
        SCOPED_TRACE(clase);
        app.ajustes._clasemaps = clase;
        const auto visor = abrirMapa(app, {"CL TORO 21, SALAMANCA, ESPAÑA", QString("37002")});
        ASSERT_TRUE(visor);
        EXPECT_EQ(visor->titulo, clase == 1 ? "Visor Bing Maps" : "Visor Google Maps");
        const std::string pagina = paginaMapa(app.ajustes, *visor).toStdString();
        EXPECT_THAT(pagina, HasSubstr(clase == 1 ? "<title>Bing Maps</title>"
                                                 : "<title>Busqueda en Google Maps</title>"));
    }
}

} // namespace
} // namespace tavorix
