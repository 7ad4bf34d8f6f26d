#include "support/pantallas/pantallas.h"
#include "varios/menu.h"

namespace tavorix::test {
namespace {

using Menu_ = ConPantallas;

// Qt runs none of the entries that share a key, so each key and each menu letter belongs to one entry only;
// Ctrl+C is the copy.
TEST_F(Menu_, EveryKeyReachesOneEntry)
{
    std::map<QString, QString> dueno;
    const auto reclamar = [&](const QString& tecla, const QString& quien) {
        const auto [antes, nueva] = dueno.emplace(tecla, quien);
        EXPECT_TRUE(nueva) << tecla.toStdString() << ": " << quien.toStdString() << " and "
                           << antes->second.toStdString();
    };
    for (const Menu& menu : menus())
        if (!menu.ruta.contains('/') && menu.ruta.contains('&'))
            reclamar(QString("Alt+") + menu.ruta.at(menu.ruta.indexOf('&') + 1).toUpper(), menu.ruta);
    for (const Opcion& opcion : menuPrincipal(app))
        if (!opcion.atajo.isEmpty())
            reclamar(opcion.atajo.toString(), opcion.ruta);
    EXPECT_EQ(dueno["Ctrl+C"], "&Edición/&Copiar");
    EXPECT_EQ(dueno["Alt+R"], "Va&rios");
}

} // namespace
} // namespace tavorix::test
