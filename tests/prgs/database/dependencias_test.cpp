/*
 * Removes commissions together with the documents that hang from them and checks the question
 * asked, the cards closed and the rows left. The fixture gives commission 00001 documents of
 * several kinds and 00002 a few, so each removal can also be seen to spare the other one. The
 * answer is scripted in guion before the call; cards are closed and rows deleted only after a Yes,
 * and a failure midway has to bring every row back.
 */
#include "prgs/database/dependencias.h"

#include "monedas.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"

namespace tavorix::test {
namespace {

class Dependientes : public ConPractica {
protected:
    // The sample has to be loaded before the script runs, since the script clears some of its
    // tables and then adds rows for the commissions 00001 and 00002 that it brings.
    Dependientes()
    {
        monedas(app);
        cargarMuestra(app);
        // These documents take the place of the sample practice's own.
        app.db.executeScript(R"(
            DELETE FROM documen; DELETE FROM certific; DELETE FROM final_ob; DELETE FROM presenta; DELETE FROM estudio;
            INSERT INTO certific (cod_certif, cod_expte) VALUES ('00001', '00001'), ('00002', '00002');
            INSERT INTO documen (cod_hoja, cod_expte) VALUES ('00001', '00001');
            INSERT INTO factural (orden, cod_expte, moneda) VALUES ('2024/00001', '00001', 'Euro'),
                                                                   ('2024/00002', '00001', 'Dólar'),
                                                                   ('2024/00003', '00002', 'Euro');
            INSERT INTO facturad (orden, cod_expte, concepto) VALUES ('2024/00001', '00001', 'Honorarios'),
                                                                     ('2024/00002', '00001', 'Honorarios'),
                                                                     ('2024/00003', '00002', 'Honorarios');
            INSERT INTO contrato (contrato, cod_orden, cod_expte) VALUES ('contrato01', '00001-0001', '00001');
            INSERT INTO arbol (cod_expte, file) VALUES ('', 'contrato01'), ('00001', 'contrato01'),
                                                       ('', 'con_000002'), ('00001', 'con_000002');
            INSERT INTO estudio (cod_expte) VALUES ('00001');
            INSERT INTO costes_col (codigo, tipo_coste) VALUES ('00001', 'C'), ('00002', 'C');
            INSERT INTO dec (cod_expte, texto) VALUES ('00001', 'DEC');
        )");
    }

    // The default condition "1" is true for every row and so counts the whole table. Both texts go
    // into the SQL as they are, so they must be fixed names and conditions written in the test.
    qint64 filas(const QString& tabla, const QString& condicion = "1")
    {
        return app.db.scalar("SELECT count(*) FROM " + tabla + " WHERE " + condicion).toNumber().toInt64();
    }

    std::vector<std::pair<QString, QString>> cerradas;
    // Stands in for the closing of cards: it notes each form and class in the order of the calls,
    // so that the tests can compare both number and order.
    CerrarFicha cerrar = [this](const QString& formulario, const QString& clase) {
        cerradas.emplace_back(formulario, clase);
    };
};

TEST_F(Dependientes, GoWithTheirCommissionInOneStepByTheRowsThatExist)
{
    // Only the invoices are flagged; the rest is found.
    guion.espera("Existen los siguientes documentos creados para el encargo 00001\n\nCERTIFICADO y/o INFORME\n"
                 "DOCUMENTO\nFACTURA y/o PROPUESTA DE MINUTA\nCONTRATO\nESTUDIO Y ANALISIS DE PROYECTO\n\n"
                 "¿Procede a su eliminación?",
                 Respuesta::Si);
    ASSERT_EQ(borrarEncargo(app, "00001", {.factura = true}, cerrar), Eliminacion::Hecha);
    EXPECT_EQ(guion.mensajes[0].titulo, "Documentos dependientes del Encargo 00001");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes[0].botones, Botones::SiNo);
    // Five kinds are named in the question but six cards are closed, because the contract closes
    // two: the generator and the contract manager. With certificates, documents and invoices
    // before it, the generator is at index 3.
    EXPECT_EQ(cerradas.size(), 6u);
    EXPECT_EQ(cerradas[3].first, "GeneradorContratos");

    for (const QString tabla : {"certific", "documen", "factural", "facturad", "contrato", "estudio"})
        EXPECT_EQ(filas(tabla, "cod_expte = '00001'"), 0) << tabla.toStdString();
    for (const QString tabla :
         {"encargos", "enc_apas", "enc_clie", "enc_prom", "enc_dire", "enc_proy", "costes_col"})
        EXPECT_EQ(filas(tabla, "codigo = '00001'"), 0) << tabla.toStdString();
    EXPECT_EQ(filas("dec"), 0);
    EXPECT_EQ(filas("arbol"), 2); // the models' own nodes
    // What is left here belongs to 00002: its one invoice, certificate and member.
    EXPECT_EQ(filas("factural"), 1);
    EXPECT_EQ(filas("certific"), 1);
    EXPECT_EQ(filas("enc_apas"), 1);
}

// Two ways of keeping everything: a No, after which no card may be closed, and a failure while
// deleting.
TEST_F(Dependientes, StayWhenTheUserRefusesOrTheRemovalFails)
{
    const qint64 antes = filas("facturad") + filas("arbol") + filas("encargos");
    guion.espera("¿Procede a su eliminación?", Respuesta::No);
    EXPECT_EQ(borrarEncargo(app, "00001", {}, cerrar), Eliminacion::Rehusada);
    EXPECT_TRUE(cerradas.empty());

    // The contract's turn comes after the certificates and invoices, so their deletion must be
    // undone when the contract fails. The second call also passes no closing function, which is
    // allowed.
    estropear(app, contrato);
    guion.espera("¿Procede a su eliminación?", Respuesta::Si).espera("Fallo al actualizar la tabla:");
    EXPECT_EQ(borrarEncargo(app, "00001", {}), Eliminacion::Fallida);
    EXPECT_EQ(filas("facturad") + filas("arbol") + filas("encargos"), antes);
    EXPECT_EQ(filas("certific"), 2);
}

TEST_F(Dependientes, ACommissionWithoutDocumentsGoesWithoutAQuestion)
{
    // Takes away the documents the fixture gave to 00002, so that nothing is left to ask about.
    app.db.executeScript(
        "DELETE FROM certific WHERE cod_expte = '00002'; DELETE FROM factural WHERE cod_expte = "
        "'00002'; DELETE FROM facturad WHERE cod_expte = '00002'");
    EXPECT_EQ(borrarEncargo(app, "00002", {}), Eliminacion::Hecha);
    EXPECT_EQ(filas("encargos"), 1);
    EXPECT_EQ(filas("costes_col"), 1);
    guion.espera("para el encargo *", Respuesta::Si);
    // Without a code the question shows "*" in its place, and the flag alone is enough to raise it
    // although no code is given.
    EXPECT_TRUE(del_dependencias(app, "", {.documento = true}));
    // The models' own nodes also have an empty cod_expte. Deleting by the empty code would take
    // them, so all four nodes must still be there.
    EXPECT_EQ(filas("arbol"), 4);
}

// Every kind present: the question names the seven in their order, and each kind's cards are closed before
// its rows go, the contract before the tree of models.
TEST_F(Dependientes, EveryKindIsNamedAndItsCardsClosedInTheirOrder)
{
    // Adds the two kinds the fixture lacks for 00001, a presentation sheet and an end-of-work
    // record, which completes the seven.
    app.db.executeScript(R"(
        INSERT INTO presenta (cod_hoja, cod_expte) VALUES ('00001', '00001');
        INSERT INTO final_ob (cod_expte) VALUES ('00001');
    )");
    guion.espera(
        "Existen los siguientes documentos creados para el encargo 00001\n\nCERTIFICADO y/o INFORME\n"
        "DOCUMENTO\nHOJA DE PRESENTACIÓN DE DOCUMENTOS\nFACTURA y/o PROPUESTA DE MINUTA\nCONTRATO\n"
        "ESTUDIO Y ANALISIS DE PROYECTO\nFICHA ESTADISTICA DE FINAL DE OBRA\n\n¿Procede a su eliminación?",
        Respuesta::Si);
    ASSERT_EQ(borrarEncargo(app, "00001", {}, cerrar), Eliminacion::Hecha);
    // Eight closings for seven kinds, as the contract has two. The order matches that of the
    // question, and the comparison fails if any pair is missing, repeated or moved.
    EXPECT_EQ(cerradas, (std::vector<std::pair<QString, QString>>{{"FormCertificados", "CERTIFICADO"},
                                                                  {"FormDocumentos", "DOCUMENTO"},
                                                                  {"FormHojas", "PRESENTACION"},
                                                                  {"FormFacturas", "FACTURA"},
                                                                  {"GeneradorContratos", "CONTRATO"},
                                                                  {"Contratos", "GESTIONCONTRATOS"},
                                                                  {"FormEstudios", "ESTUDIO"},
                                                                  {"FormFinalObras", "FINALOBRA"}}));
    for (const QString tabla : {"presenta", "final_ob"})
        EXPECT_EQ(filas(tabla, "cod_expte = '00001'"), 0) << tabla.toStdString();
}

} // namespace
} // namespace tavorix::test
