#include "clases/filas_por_clave.h"
#include "clases/rejilla.h"
#include "platform/db/database.h"
#include "support/pantallas/pantallas.h"
#include "support/practica/guion.h"
#include "support/prueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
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
        todas.asignar(db.select(sentencia.sql(), sentencia.valores));
        ModeloLista porBloques(columnasDeRejilla());
        porBloques.asignar(std::make_unique<FilasPorClave>(db, personas, sentencia));
        EXPECT_FALSE(porBloques.leidas()) << sentencia.sql().toStdString();
        EXPECT_EQ(mostradas(porBloques), mostradas(todas)) << sentencia.sql().toStdString();
    }
}

TEST_F(FilasPorClaveTest, FindingACodeReadsNoRowsAndSortingReadsThemAllInTheSameOrder)
{
    const std::vector<ColumnaConsulta> campos = columnas();
    const Sentencia apertura = ordenada(sentenciaBase(personas, campos), personas, &campos[0]);
    ModeloLista todas(columnasDeRejilla());
    todas.asignar(db.select(apertura.sql(), apertura.valores));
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

TEST_F(FilasPorClaveTest, SortingAListNotReadYetGivesTheOrderOfOneReadWholeTiesIncluded)
{
    // Codes and amounts tie often: the rows that tie keep the order they had before the sort, the order of
    // the statement or that of an earlier sort.
    const std::vector<ColumnaConsulta> campos = columnas();
    const std::vector<Sentencia> aperturas{ordenada(sentenciaBase(personas, campos), personas, &campos[1]),
                                           *sentenciaBusqueda(personas, campos, {&campos[0], "a"})};
    const std::vector<std::vector<std::pair<int, Qt::SortOrder>>> ordenes{
        {{0, Qt::AscendingOrder}},
        {{2, Qt::DescendingOrder}},
        {{0, Qt::DescendingOrder}, {2, Qt::AscendingOrder}},
        {{2, Qt::AscendingOrder}, {0, Qt::AscendingOrder}, {1, Qt::DescendingOrder}}};
    for (const Sentencia& apertura : aperturas)
        for (std::size_t caso = 0; caso < ordenes.size(); ++caso) {
            ModeloLista todas(columnasDeRejilla());
            todas.asignar(db.select(apertura.sql(), apertura.valores));
            ModeloLista porBloques(columnasDeRejilla());
            porBloques.asignar(std::make_unique<FilasPorClave>(db, personas, apertura));
            for (const auto& [columna, orden] : ordenes[caso]) {
                todas.sort(columna, orden);
                porBloques.sort(columna, orden);
            }
            const std::string nombre = apertura.sql().toStdString() + ", orden " + std::to_string(caso);
            EXPECT_FALSE(porBloques.leidas()) << nombre;
            EXPECT_EQ(porBloques.buscarEnCampo("codigo", "zeta2"), todas.buscarEnCampo("codigo", "zeta2"))
                << nombre;
            EXPECT_EQ(mostradas(porBloques), mostradas(todas)) << nombre;
        }
}

/// A search typed into a grid's column, as the user runs it: the key opens the box, the rest of the text and
/// the options go in, and Enter searches. Then F3 steps on. What the grid stood on each time.
struct BusquedaTecleada {
    int columna;
    QString texto;
    bool mayusculas = false;
    bool enCualquierPosicion = false;
};

QStringList buscarTecleando(Rejilla& rejilla, const BusquedaTecleada& busqueda, int pasos)
{
    rejilla.setCurrentIndex(rejilla.model()->index(0, busqueda.columna));
    rejilla.setFocus();
    alAbrirse([&busqueda](QWidget& caja) {
        teclear(busqueda.texto.mid(1));
        for (const auto& [nombre, marcada] : {std::pair{"chkCase", busqueda.mayusculas},
                                              std::pair{"chkPosicion", busqueda.enCualquierPosicion}})
            if (auto* opcion = caja.findChild<QCheckBox*>(nombre); opcion->isChecked() != marcada)
                clic(opcion);
        pulsar(Qt::Key_Return);
    });
    teclear(busqueda.texto.left(1));
    // Without a window manager nothing gives the grid's window back its place once the box has gone.
    QApplication::setActiveWindow(&rejilla);
    QStringList vistos;
    for (int paso = 0; paso <= pasos; ++paso) {
        if (paso > 0)
            pulsar(Qt::Key_F3);
        const int fila = rejilla.filaActual();
        vistos << rejilla.model()->index(fila, 0).data().toString() + '|' +
                      rejilla.model()->index(fila, 1).data().toString();
    }
    return vistos;
}

// The search down a column of a list not read yet asks the database for that column, with the rule by which
// rows held are matched (accents and case ignored, Ñ apart from N, the position option and the wildcards),
// and finds the same rows in the same order: as shown while the list is sorted by that column, as read while
// it is sorted by another or not at all. Only the rows it stands on are read.
TEST_F(FilasPorClaveTest, AGridSearchOfAListNotReadYetFindsWhatItFindsInTheRowsHeldAndReadsOnlyWhatItShows)
{
    const std::vector<ColumnaConsulta> campos = columnas();
    const Sentencia apertura = ordenada(sentenciaBase(personas, campos), personas, &campos[0]);
    const std::vector<BusquedaTecleada> busquedas{
        {0, "áb"},                       // ábaco, Abeto, ABETO
        {0, "n"},                        // Nube, not ñu nor Ñandú
        {0, "ñ"},                        // ñu and Ñandú
        {0, "Ab", true},                 // Abeto alone
        {0, "U", false, true},           // Nube, ñu, Ñandú
        {0, "_b%o"},                     // Abeto, ábaco, not árbol
        {1, "persona 37", false, false}, // 37, 370 to 379 and so on
        {1, "%9_", false, true},         // a 9 anywhere but last
        {2, "7"},                        // the amount itself
    };
    // Not sorted, sorted by another column ascending, by the searched column descending.
    for (const int ordenarPor : {-1, 1, 0})
        for (const BusquedaTecleada& busqueda : busquedas) {
            SCOPED_TRACE(busqueda.texto.toStdString() + ", ordenada por " + std::to_string(ordenarPor));
            Guion dialogos;
            std::vector<QStringList> vistos;
            for (const bool porBloques : {false, true}) {
                ModeloLista modelo(columnasDeRejilla());
                if (porBloques)
                    modelo.asignar(std::make_unique<FilasPorClave>(db, personas, apertura));
                else
                    modelo.asignar(db.select(apertura.sql(), apertura.valores));
                Rejilla rejilla(dialogos);
                rejilla.setModel(&modelo);
                rejilla.resize(600, 300);
                rejilla.show();
                QApplication::setActiveWindow(&rejilla);
                const int columna = ordenarPor < 0 ? -1 : ordenarPor == 0 ? busqueda.columna : 1;
                for (int clic = 0; columna >= 0 && clic < (columna == busqueda.columna ? 2 : 1); ++clic)
                    clicCabecera(rejilla.horizontalHeader(), columna);
                vistos.push_back(buscarTecleando(rejilla, busqueda, 4));
                if (porBloques) {
                    EXPECT_FALSE(modelo.leidas());
                }
            }
            EXPECT_EQ(vistos[1], vistos[0]);
            EXPECT_TRUE(dialogos.mensajes.empty()) << "every search finds something";
        }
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
