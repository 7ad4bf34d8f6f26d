/*
 * Checks how the cost document of a college is located: the file name is taken from the stored
 * path and looked for in the COSTES folder. When nothing is found the path is empty, and a request
 * to view it shows a message.
 */
#include "prgs/honorarios/documento_costes.h"

#include "prgs/database/tablas/referencia.h"
#include "support/practica/practica.h"

#include <QDir>
#include <QFile>

namespace tavorix::test {
namespace {

using DocumentoCostes = ConPractica;

TEST_F(DocumentoCostes, OnlyTheFileNameIsTakenAndOnlyFromTheFolderCostes)
{
    Record colegio = app.db.newRecord(colegios);
    colegio.set(colegios.cod_provin, 37);
    colegio.set(colegios.info_coste, "C:\\otra\\..\\costes37.pdf");
    ASSERT_TRUE(succeeds(app.db.transaction([&] { app.db.insert(colegios, colegio); })));
    // The folders in the stored path are ignored, and COSTES does not exist yet, so the result is
    // empty.
    EXPECT_EQ(honorarios::documentoDeCostes(app, 37), "");

    QDir(carpeta.path()).mkpath("COSTES");
    QFile archivo(carpeta.path() + "/COSTES/costes37.pdf");
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    EXPECT_THAT(honorarios::documentoDeCostes(app, 37), Contiene("costes37.pdf"));
    // No record is inserted here for college 8, which gives an empty path, not an error.
    EXPECT_EQ(honorarios::documentoDeCostes(app, 8), "");
    // The name stored is looked for whatever its case.
    app.db.execute("UPDATE colegios SET info_coste = 'D:/DOCS/COSTES37.PDF' WHERE cod_provin = 37");
    EXPECT_THAT(honorarios::documentoDeCostes(app, 37), Contiene("costes37.pdf"));
    guion.espera("No exite el archivo a visualizar");
    honorarios::verDocumentoDeCostes(app, 8);
}

} // namespace
} // namespace tavorix::test
