#include "prgs/database/esquema.h"

#include "support/prueba.h"

#include <QSet>

namespace tavorix::test {
namespace {

TEST(Esquema, NamesAreLowerCaseAndUniqueAndIndexesUseTheirOwnTable)
{
    QSet<QString> tablas;
    for (const Table* tabla : esquema().tables) {
        EXPECT_EQ(tabla->name(), tabla->name().toLower());
        EXPECT_FALSE(tablas.contains(tabla->name())) << tabla->name().toStdString();
        tablas.insert(tabla->name());

        QSet<QString> campos;
        for (const FieldBase* campo : tabla->fields()) {
            EXPECT_EQ(campo->name(), campo->name().toLower());
            EXPECT_FALSE(campos.contains(campo->name()))
                << tabla->name().toStdString() << '.' << campo->name().toStdString();
            campos.insert(campo->name());
        }
        QSet<QString> indices;
        for (const Index* indice : tabla->indexes()) {
            EXPECT_FALSE(indices.contains(indice->name)) << indice->name.toStdString();
            indices.insert(indice->name);
            for (const FieldBase* campo : indice->fields)
                EXPECT_EQ(campo->table(), tabla) << indice->name.toStdString();
        }
    }
}

TEST(Esquema, TheFreeTablesAreThoseOfTheDataFolder)
{
    QStringList libres;
    for (const Table* tabla : esquema().tables)
        if (tabla->kind() == Table::Kind::Free)
            libres << tabla->name();
    libres.sort();
    EXPECT_EQ(libres, QStringList({"actualizacion", "archivos", "cciudad", "cpostal", "imagenes", "indexar"}));
}

} // namespace
} // namespace tavorix::test
