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

// Within one menu a letter shared by two entries only moves between them; each entry and submenu has its own.
TEST_F(Menu_, EachMenuGivesEachAccessLetterToOneEntry)
{
    std::map<QStringList, std::map<QString, QString>> letras;
    std::set<QStringList> vistas;
    const auto anotar = [&](QStringList ruta) {
        if (ruta.size() < 2 || !vistas.insert(ruta).second)
            return;
        const QString texto = ruta.takeLast();
        const QString letra = QKeySequence::mnemonic(texto).toString();
        if (letra.isEmpty())
            return;
        const auto [antes, nueva] = letras[ruta].emplace(letra, texto);
        EXPECT_TRUE(nueva) << letra.toStdString() << " in " << ruta.join('/').toStdString() << ": "
                           << texto.toStdString() << " and " << antes->second.toStdString();
    };
    for (const Opcion& opcion : menuPrincipal(app)) {
        const QStringList ruta = partesDeRuta(opcion.ruta);
        for (qsizetype i = 2; i <= ruta.size(); ++i)
            anotar(ruta.first(i));
    }
    EXPECT_EQ(partesDeRuta("Va&rios/Cambio Pesetas\\/Euros"), (QStringList{"Va&rios", "Cambio Pesetas/Euros"}));
}

} // namespace
} // namespace tavorix::test
