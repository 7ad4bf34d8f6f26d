#include "clases/filas_por_clave.h"
#include "platform/db/database.h"
#include "support/prueba.h"

#include <QTemporaryDir>

namespace tavorix::test {
namespace {

struct Personas : Table {
    using Table::Table;
    Text codigo{this, "codigo", 10};
    Text nombre{this, "nombre", 40};
    Number importe{this, "importe", 10, 0};
    Index porCodigo{this, "codigo", {&codigo}};
};
const Personas personas{"personas"};
const Schema esquema{{&personas}, {}};

/// Enough rows for many blocks, and codes whose stored order is not their Spanish one: small letters,
/// accents and Ñ, and codes that tie in Spanish but not as stored.
class FilasPorClaveTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(succeeds(db.open(carpeta.filePath("personas.db"), Database::Mode::Create)));
        db.executeScript(personas.definition());
        const QStringList raices{"ñu",    "Nube", "oca",   "Ñandú", "árbol",
                                 "Abeto", "zeta", "Zorro", "ábaco", "ABETO"};
        ASSERT_TRUE(succeeds(db.transaction([&] {
            for (int i = 0; i < filas; ++i) {
                Record fila = db.newRecord(personas);
                fila.set(personas.codigo, raices[(i * 7) % raices.size()] + QString::number(i % 3));
                fila.set(personas.nombre, "Persona " + QString::number((i * 37) % filas));
                fila.set(personas.importe, Decimal((i * 13) % 101));
                db.insert(personas, fila);
            }
        })));
    }

    std::vector<ColumnaConsulta> columnas() const
    {
        return {{"Código", "codigo", "C"}, {"Nombre", "nombre", "C"}, {"Importe", "importe", "N"}};
    }

    static std::vector<Columna> columnasDeRejilla()
    {
        return {{"Código", "codigo"}, {"Nombre", "nombre"}, {"Importe", "importe"}};
    }

    /// Every row's cells, as the grid shows them.
    static std::vector<QString> mostradas(const ModeloLista& modelo)
    {
        std::vector<QString> textos;
        for (int fila = 0; fila < modelo.rowCount(); ++fila)
            textos.push_back(modelo.texto(fila, 0) + '|' + modelo.texto(fila, 1) + '|' + modelo.texto(fila, 2));
        return textos;
    }

    static constexpr int filas = 3000;
    QTemporaryDir carpeta;
    Database db{esquema};
};

TEST_F(FilasPorClaveTest, RowsReadAScreenAtATimeComeInTheOrderAndUnderTheConditionOfTheStatement)
{
    const std::vector<ColumnaConsulta> campos = columnas();
    const Sentencia base = sentenciaBase(personas, campos);
    std::vector<Sentencia> casos{ordenada(base, personas, &campos[0]), ordenada(base, personas, &campos[2]),
                                 ordenada(base, personas, nullptr)};
    casos.push_back(*sentenciaBusqueda(personas, campos, {&campos[0], "ñ"}));
    casos.push_back(*sentenciaBusqueda(personas, campos, {&campos[2], "7"}));
    for (const Sentencia& sentencia : casos) {
        ModeloLista todas(columnasDeRejilla());
        todas.asignar(db.select(sentencia.sql, sentencia.valores));
        ModeloLista porBloques(columnasDeRejilla());
        porBloques.asignar(std::make_unique<FilasPorClave>(db, personas, sentencia));
        EXPECT_FALSE(porBloques.leidas()) << sentencia.sql.toStdString();
        EXPECT_EQ(mostradas(porBloques), mostradas(todas)) << sentencia.sql.toStdString();
    }
}

TEST_F(FilasPorClaveTest, FindingACodeReadsNoRowsAndSortingReadsThemAllInTheSameOrder)
{
    const std::vector<ColumnaConsulta> campos = columnas();
    const Sentencia apertura = ordenada(sentenciaBase(personas, campos), personas, &campos[0]);
    ModeloLista todas(columnasDeRejilla());
    todas.asignar(db.select(apertura.sql, apertura.valores));
    ModeloLista porBloques(columnasDeRejilla());
    porBloques.asignar(std::make_unique<FilasPorClave>(db, personas, apertura));

    for (const QString codigo : {"zeta1", "ÁRBOL0", "Ñandú2", "nadie"})
        EXPECT_EQ(porBloques.buscarEnCampo("codigo", codigo), todas.buscarEnCampo("codigo", codigo))
            << codigo.toStdString();
    EXPECT_EQ(porBloques.buscar(0, "Zorro1"), todas.buscar(0, "Zorro1"));
    EXPECT_FALSE(porBloques.leidas());

    for (const int columna : {1, 2, 0}) {
        todas.sort(columna, Qt::DescendingOrder);
        porBloques.sort(columna, Qt::DescendingOrder);
        EXPECT_EQ(mostradas(porBloques), mostradas(todas)) << columna;
    }
    EXPECT_TRUE(porBloques.leidas());
}

TEST_F(FilasPorClaveTest, ARowRemovedByAnotherWorkstationAfterOpeningShowsBlank)
{
    const std::vector<ColumnaConsulta> campos = columnas();
    ModeloLista modelo(columnasDeRejilla());
    modelo.asignar(std::make_unique<FilasPorClave>(
        db, personas, ordenada(sentenciaBase(personas, campos), personas, nullptr)));
    ASSERT_EQ(modelo.rowCount(), filas);
    ASSERT_TRUE(
        succeeds(db.transaction([&] { db.execute("DELETE FROM personas WHERE _id = ?", {qint64(filas)}); })));
    EXPECT_EQ(modelo.texto(filas - 1, 0), "");
    EXPECT_EQ(modelo.fila(filas - 1).key(), 0);
    EXPECT_EQ(modelo.texto(filas - 2, 1), "Persona " + QString::number(((filas - 2) * 37) % filas));
}

} // namespace
} // namespace tavorix::test
