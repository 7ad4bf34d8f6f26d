/*
 * Checks packing, reindexing and index generation over a list that mixes usable tables with ones
 * that must be passed over. The fixture fills `archivos` and `indexar`, and the tests script the
 * confirmations in guion and then compare the returned counts with the notes and steps shown to
 * the user.
 */
#include "prgs/copias/mantenimiento.h"

#include "datos_prueba.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

class Mantenimiento : public ConPractica {
protected:
    Mantenimiento()
    {
        cargarMuestra(app);
        // The last two flags of each row mark it for packing and for reindexing. sqlite_schema
        // belongs to SQLite itself and no_existe is no table; both carry both flags, yet neither
        // is counted, so each operation handles two tables.
        prepararArchivos(app, {{"encargos", "Encargos", true, true, "", true, true},
                               {"clientes", "Clientes", true, true, "", false, true},
                               {"personal", "Arquitectos", true, true, "", true, false},
                               {"sqlite_schema", "Intrusa", true, true, "", true, true},
                               {"no_existe", "Perdida", true, true, "", true, true}});
        app.db.execute("DELETE FROM indexar");
        // The clientes row splits those of encargos, and only 2 of these four entries are expected
        // to produce an index.
        for (const auto& [tabla, etiqueta] : {std::pair{"encargos", "codigo"},
                                              {"encargos", "no_declarada"},
                                              {"clientes", "nombre"},
                                              {"encargos", "titulo"}})
            app.db.execute("INSERT INTO indexar (tabla, clave, etiqueta) VALUES (?, '', ?)", {tabla, etiqueta});
    }
};

TEST_F(Mantenimiento, PacksAndReindexesTheTablesMarkedForItAfterAsking)
{
    guion.espera("Se dispone a compactar los archivos de la Aplicación\n¿Desea continuar?", Respuesta::No);
    // Declining gives nullopt rather than 0, so a caller can tell it from a run that found nothing
    // to pack.
    EXPECT_EQ(mantenimiento::compactar(app), std::nullopt);
    EXPECT_THAT(guion.notas, testing::IsEmpty());

    guion.espera("Se dispone a compactar", Respuesta::Si);
    EXPECT_EQ(mantenimiento::compactar(app), 2);
    EXPECT_EQ(guion.notas,
              (QStringList{"Compactando fichero: encargos       ", "Compactando fichero: personal       ",
                           "Número de archivos compactados:  2"}));

    guion.notas.clear();
    guion.espera("Se dispone a reordenar los archivos de la Aplicación", Respuesta::Si);
    EXPECT_EQ(mantenimiento::reindexar(app), 2);
    EXPECT_EQ(guion.notas.last(), "Número de archivos reordenados:  2");

    // The count is right-aligned in two places, hence the second space before 0. 99 still fits,
    // and 130 is shown as two asterisks.
    EXPECT_EQ(mantenimiento::conCuenta("Número: ", 0), "Número:  0");
    EXPECT_EQ(mantenimiento::conCuenta("Número: ", 99), "Número: 99");
    EXPECT_EQ(mantenimiento::conCuenta("Número: ", 130), "Número: **")
        << "a count that does not fit its two places";
}

TEST_F(Mantenimiento, GeneratesTheDeclaredIndexesOfTheFirstRunAndChecksTheContainer)
{
    // Titles come back in alphabetical order, not in the order of insertion, and include the rows
    // whose table cannot be used.
    EXPECT_EQ(mantenimiento::titulosDeTablas(app),
              (QStringList{"Arquitectos", "Clientes", "Encargos", "Intrusa", "Perdida"}));
    // Tables are chosen by title, not by name: Arquitectos stands for personal, which has no entry
    // in `indexar`.
    EXPECT_EQ(mantenimiento::generarIndices(app, {"Encargos", "Arquitectos", "Clientes", "Intrusa"}), 2);
    EXPECT_THAT(guion.pasos, testing::Contains(Contiene("Número de indices generados:  2")));
    QFile informe(app.carpetas.ruta("DATOS/Tavorix.err"));
    ASSERT_TRUE(informe.open(QIODevice::ReadOnly));
    EXPECT_EQ(informe.readAll(), "ok\n");

    // Removed so that finding it again shows the next call writes the report even with no titles
    // chosen.
    informe.remove();
    EXPECT_EQ(mantenimiento::generarIndices(app, {}), 0);
    EXPECT_TRUE(QFile::exists(app.carpetas.ruta("DATOS/Tavorix.err")));
}

} // namespace
} // namespace tavorix::test
