/*
 * Creates models and contracts on sample data and checks both the database and the text that comes
 * out. A model is a node of arbol with its clauses in clausul; contratoNuevo drafts a row for a
 * commission and a model, guardarContrato stores it together with its node in the tree, and
 * documentoDeContrato merges the clauses with the data. A contract has to be dated and stored
 * before its document can be made. Most refusals are followed by a look at the tables, as a
 * half-done change would leave contract, node and commission in disagreement.
 */
#include "prgs/contratos/arbol.h"
#include "prgs/contratos/clausulas.h"
#include "prgs/contratos/contrato.h"
#include "prgs/contratos/documento.h"

#include "platform/os/paths.h"
#include "platform/report/template.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/vistas/contratos.h"
#include "prgs/output/informe.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

// Loads the sample and the reference data before each test. Literal keys, names and codes in the
// tests, such as "21_" for the next node, depend on exactly that data.
class Contratos : public ConPractica {
protected:
    Contratos()
    {
        cargarMuestra(app);
        cargarReferencia(app);
    }

    // The nodes that stand for the commission's contracts in the tree, one for each stored
    // contract.
    Records nodos(const QString& encargo) { return app.db.select(arbol, where(arbol.cod_expte, encargo)); }

    /// A new contract of the commission, dated, and stored.
    Record guardado(const QString& encargo, const QString& modelo)
    {
        // The draft comes without a date and would be refused, so one is set here. guardarContrato
        // works on the row itself, and what is returned is the stored row, ready to be changed and
        // saved again.
        Result<Record> fila = contratoNuevo(app, encargo, modelo, "Modelo");
        fila.require();
        fila->set(contrato.fecha_cont, Date(2024, 3, 15));
        guardarContrato(app, *fila).require();
        return *fila;
    }
};

TEST_F(Contratos, KeysCodesAndKindsOfNodes)
{
    // The kind follows from both keys. Below folder 20_, a number under 20 is a base model and a
    // higher one a user's model. Below a model, a number above 20 is a contract, while 5_ under 3_
    // is neither.
    const std::tuple<const char*, const char*, TipoNodo> casos[] = {
        {"20_", "0", TipoNodo::Carpeta},   {"3_", "20_", TipoNodo::ModeloBase},
        {"21_", "20_", TipoNodo::Modelo},  {"22_", "21_", TipoNodo::Contrato},
        {"25_", "3_", TipoNodo::Contrato}, {"5_", "3_", TipoNodo::Otro},
    };
    for (const auto& [clave, padre, tipo] : casos)
        EXPECT_EQ(tipoDeNodo(clave, padre), tipo) << clave << " " << padre;

    // Only the shipped folder and base models below 20: the folder's own number counts.
    EXPECT_EQ(nuevaClave(app.db), "21_");
    // The number of the key is padded to six digits, so the code has ten characters, as many as
    // "contrato02".
    EXPECT_EQ(codigoDeModelo("21_"), "con_000021");
    // The order code joins the commission and the last four digits of the model's number:
    // contrato03 gives 0003 and con_000104 gives 0104. Digits further left are lost, which is why
    // new models must avoid equal endings.
    EXPECT_EQ(codigoDeOrden("00007", "contrato03"), "00007-0003");
    EXPECT_EQ(codigoDeOrden("00012", "con_000104"), "00012-0104");

    // The data of a new model travels as one string of fixed width, 300 characters, whose last ten
    // are the model to copy from. They are blanks when there is none, and the reader takes the
    // padding off again.
    const QString cadena = cadenaDeModeloNuevo({"Peritaje", "", ""});
    EXPECT_EQ(cadena.size(), 300);
    EXPECT_EQ(cadena.right(10), QString(10, ' '));
    EXPECT_EQ(leerModeloNuevo(cadenaDeModeloNuevo({"Título", "Desc", "contrato02"})).copiarDe, "contrato02");
}

TEST_F(Contratos, ANewModelCopiesEveryClauseAndNeverSharesAContractCode)
{
    const Result<QString> clave = crearModelo(app.db, {"Peritaje judicial", "Para juzgados", "contrato02"});
    ASSERT_TRUE(succeeds(clave));
    EXPECT_EQ(*clave, "21_");
    // D are the declarations and E the stipulations; the copy has to bring both, with the same
    // positions and texts.
    for (const char* tipo : {"D", "E"}) {
        const Records origen = clausulasDe(app.db, "contrato02", tipo),
                      copia = clausulasDe(app.db, "con_000021", tipo);
        ASSERT_EQ(copia.size(), origen.size());
        ASSERT_FALSE(copia.empty());
        for (std::size_t i = 0; i < copia.size(); ++i) {
            EXPECT_EQ(copia[i][clausul.orden], origen[i][clausul.orden]);
            EXPECT_EQ(copia[i][clausul.clausula], origen[i][clausul.clausula]);
        }
    }
    const auto modelo = app.db.find(arbol.file, "con_000021");
    ASSERT_TRUE(modelo);
    EXPECT_EQ((*modelo)[arbol.parent], "20_");
    EXPECT_EQ((*modelo)[arbol.image], "car_");

    // A model whose number ends as the next one would: its contracts' codes would be the same.
    Record otro = app.db.newRecord(arbol);
    otro.set(arbol.key, "10_");
    otro.set(arbol.parent, "20_");
    otro.set(arbol.file, "con_010022");
    app.db.transaction([&] { app.db.insert(arbol, otro); }).require();
    EXPECT_EQ(*crearModelo(app.db, {"Otro", "", ""}), "23_");
    EXPECT_EQ(crearModelo(app.db, {"  ", "", ""}).error().message, "Titulo del tipo de Contrato desconocido");
}

TEST_F(Contratos, DeletingModelsAndContracts)
{
    EXPECT_EQ(eliminarModelo(app.db, "2_").error().message, "No es posible eliminar Modelo base de Contrato");
    const QString clave = *crearModelo(app.db, {"Propio", "", "contrato01"});
    // Two contracts of one commission, under different models, so that deleting one model can be
    // seen to spare the other's contract.
    guardado("00001", "con_000021");
    guardado("00001", "contrato03");
    ASSERT_EQ(nodos("00001").size(), 2u);

    // Takes with it the model's clauses, the contracts made from it and their nodes.
    ASSERT_TRUE(succeeds(eliminarModelo(app.db, clave)));
    EXPECT_FALSE(app.db.exists(arbol.file, "con_000021"));
    EXPECT_TRUE(clausulasDe(app.db, "con_000021", "E").empty());
    EXPECT_FALSE(contratoDe(app.db, "00001", "con_000021"));
    // The other model's contract and node stay.
    ASSERT_EQ(nodos("00001").size(), 1u);
    EXPECT_TRUE(contratoDe(app.db, "00001", "contrato03"));

    // The Result itself tells whether the call succeeded, and the bool inside it is a separate
    // answer, so both are checked.
    const Result<bool> borrado = eliminarContrato(app.db, nodos("00001")[0][arbol.key]);
    ASSERT_TRUE(succeeds(borrado));
    EXPECT_TRUE(*borrado);
    EXPECT_TRUE(nodos("00001").empty());
    EXPECT_FALSE(contratoDe(app.db, "00001", "contrato03"));
    // 20_ is the folder of models and not a contract, so the call fails.
    EXPECT_FALSE(eliminarContrato(app.db, "20_"));
}

TEST_F(Contratos, ReorderingGoesByRowAndIsAllOrNothing)
{
    const Records antes = clausulasDe(app.db, "contrato01", "D");
    // The lists below use the indexes 0 to 2, so the test stops here if the sample data has
    // another number of clauses.
    ASSERT_EQ(antes.size(), 3u);
    // Two clauses with the same description are still told apart.
    app.db.execute("UPDATE clausul SET textsimple = 'Igual' WHERE contrato = 'contrato01' AND tipo = 'D'");
    // The list gives row keys in the wanted order, and a row's place in it becomes its position:
    // the third clause gets 1, the first 2 and the second 3.
    ASSERT_TRUE(succeeds(
        reordenarClausulas(app.db, "contrato01", "D", {antes[2].key(), antes[0].key(), antes[1].key()})));
    const Records despues = clausulasDe(app.db, "contrato01", "D");
    EXPECT_EQ(despues[0].key(), antes[2].key());
    EXPECT_EQ(despues[1].key(), antes[0].key());
    EXPECT_EQ(despues[2][clausul.orden], 3);

    // A list must name each clause exactly once. The first lacks one, the second has the right
    // length but repeats a key, and the third adds an unknown key. After each refusal the order
    // set above still stands.
    for (const std::vector<qint64>& malas : {std::vector<qint64>{antes[0].key(), antes[1].key()},
                                             {antes[0].key(), antes[0].key(), antes[1].key()},
                                             {antes[0].key(), antes[1].key(), antes[2].key(), 99999}}) {
        EXPECT_EQ(reordenarClausulas(app.db, "contrato01", "D", malas).error().message,
                  "ERROR al establecer el orden");
        EXPECT_EQ(clausulasDe(app.db, "contrato01", "D")[0].key(), antes[2].key());
    }
}

TEST_F(Contratos, ThePreviewUsesSampleValues)
{
    // {TIPO_CONTRATO} takes the name passed in, put into capitals, while {NADA} is unknown and
    // stays as it is written.
    EXPECT_EQ(simulacionDeClausula(app.db, "{TIPO_CONTRATO}: {MONEDA} {NADA}", "Peritaje"),
              "PERITAJE: EUROS {NADA}");
    EXPECT_EQ(simulacionDeClausula(app.db, "", ""), "");
}

TEST_F(Contratos, ANewContractTakesItsTermsAndIsStoredWhole)
{
    const Result<Record> fila =
        contratoNuevo(app, "00001", "contrato01", "Dirección de la ejecución de la obra");
    ASSERT_TRUE(succeeds(fila));
    EXPECT_EQ((*fila)[contrato.cod_orden], "00001-0001");
    EXPECT_EQ((*fila)[contrato.denomina], "Edificio de 12 viviendas y garaje en la calle Peña de Francia");
    EXPECT_EQ((*fila)[contrato.ayuntamie], "SALAMANCA");
    EXPECT_EQ((*fila)[contrato.moneda], "Euros");
    EXPECT_EQ((*fila)[contrato.titulo], "Arquitecta Técnica");
    // Compared as a Decimal and not as a floating-point number, so the percentage has to match
    // exactly.
    EXPECT_EQ((*fila)[contrato.porc_compl], Decimal::parse(u"2.5").value());
    EXPECT_EQ((*fila)[contrato.plazo_para], 6);
    // The date is left empty for the user to fill in, and a contract without it is refused on
    // saving.
    EXPECT_TRUE((*fila)[contrato.fecha_cont].isEmpty());

    // A copy, so that the refused attempt leaves the draft as it was.
    Record sinFecha = *fila;
    EXPECT_EQ(guardarContrato(app, sinFecha).error().message, "Fecha del contrato desconocida");
    EXPECT_FALSE(contratoDe(app.db, "00001", "contrato01"));

    const Record hecho = guardado("00001", "contrato01");
    EXPECT_FALSE(hecho.isNew());
    // Saving also writes the model into the commission, so contract, commission and tree change
    // together.
    EXPECT_EQ((*app.db.find(encargos.codigo, "00001"))[encargos.mcontrato], "contrato01");
    const Records nodo = nodos("00001");
    ASSERT_EQ(nodo.size(), 1u);
    // The node hangs from the contract's model: contrato01 is node 1_. Its key is the next free
    // one.
    EXPECT_EQ(nodo[0][arbol.parent], "1_");
    EXPECT_EQ(nodo[0][arbol.key], "21_");
    EXPECT_EQ(nodo[0][arbol.image], "dot");
    EXPECT_THAT(nodo[0][arbol.descript], Contiene("Cliente: Promociones Peñalba, S.L."));

    // A second contract of the same model: refused, and nothing of it is stored.
    Record segundo = *contratoNuevo(app, "00001", "contrato01", "Otro");
    segundo.set(contrato.fecha_cont, Date(2024, 3, 16));
    EXPECT_FALSE(succeeds(guardarContrato(app, segundo)));
    EXPECT_EQ(app.db.count(contrato, where(contrato.cod_expte, "00001").also(contrato.contrato, "contrato01")),
              1);
    EXPECT_EQ(nodos("00001").size(), 1u);

    // A failed write leaves the commission as it was too.
    app.db.execute("UPDATE encargos SET mcontrato = '' WHERE codigo = '00001'");
    Record tercero = *contratoNuevo(app, "00001", "contrato03", "Proyecto");
    tercero.set(contrato.fecha_cont, Date(2024, 3, 16));
    // Until reparar, writing to arbol fails. The node is one of three writes, so this shows that
    // the contract and the commission are rolled back with it.
    estropear(app, arbol);
    EXPECT_FALSE(succeeds(guardarContrato(app, tercero)));
    reparar(app, arbol);
    EXPECT_FALSE(contratoDe(app.db, "00001", "contrato03"));
    EXPECT_EQ((*app.db.find(encargos.codigo, "00001"))[encargos.mcontrato], "");
}

TEST_F(Contratos, AChangeOfModelMovesCodeAndNodeUnlessTheCommissionHasIt)
{
    Record fila = guardado("00001", "contrato01");
    guardado("00001", "contrato03");
    // The commission already has a contract of this model, so saving would give two the same order
    // code 00001-0003; the stored row keeps its old model.
    fila.set(contrato.contrato, "contrato03");
    EXPECT_THAT(guardarContrato(app, fila).error().message,
                Contiene("Ya existe contrato para el encargo actual"));
    EXPECT_TRUE(contratoDe(app.db, "00001", "contrato01"));

    fila.set(contrato.contrato, "contrato04");
    // The same row object is saved after the refusal, now with a free model. Its order code is
    // worked out again, and the row in memory shows the new one.
    ASSERT_TRUE(succeeds(guardarContrato(app, fila)));
    EXPECT_EQ(fila[contrato.cod_orden], "00001-0004");
    EXPECT_FALSE(contratoDe(app.db, "00001", "contrato01"));
    // Counts the nodes under 4_ that carry the new model; together with the total of two below,
    // this shows that the node was moved and no second one was added.
    int bajoElCuarto = 0;
    for (const Record& nodo : nodos("00001")) {
        EXPECT_NE(nodo[arbol.file], "contrato01");
        bajoElCuarto += nodo[arbol.parent] == "4_" && nodo[arbol.file] == "contrato04";
    }
    EXPECT_EQ(bajoElCuarto, 1);
    EXPECT_EQ(nodos("00001").size(), 2u);
}

TEST_F(Contratos, ANewTitleGoesToTheContractsOwnCommission)
{
    // The open commission is made a different one from the contract's, so a title written to the
    // wrong commission would show in the checks below.
    app.encargo.codigo = "00002";
    app.encargo.titulo = "Reforma de cubierta en Béjar";
    Record fila = *contratoNuevo(app, "00001", "contrato01", "Modelo");
    fila.set(contrato.fecha_cont, Date(2024, 3, 15));
    // The third argument is a new title for the work. It goes to the commission named in the
    // contract, 00001, and leaves the open one untouched both in the database and in memory.
    ASSERT_TRUE(succeeds(guardarContrato(app, fila, QString("Edificio nuevo"))));
    EXPECT_EQ((*app.db.find(encargos.codigo, "00001"))[encargos.titulo], "Edificio nuevo");
    EXPECT_EQ((*app.db.find(encargos.codigo, "00002"))[encargos.titulo], "Reforma de cubierta en Béjar");
    EXPECT_EQ(app.encargo.titulo, "Reforma de cubierta en Béjar");
}

// A user's own model with reordered clauses and placeholders, for a commission with three clients: the
// printed contract and the word-processor document hold the same merged text.
TEST_F(Contratos, AContractOfThreeClientsPrintsAndWritesTheSameMergedText)
{
    // The doubled quote is SQL for a single apostrophe, so the name also checks that an apostrophe
    // survives the merge. It brings the commission to three clients.
    app.db.execute("INSERT INTO enc_clie (codigo, cliente_id, p_nombre, porc_par) VALUES ('00001', '00003', "
                   "'Comunidad de Propietarios O''Donnell 12', 0)");
    app.db.execute("UPDATE encargos SET visitas = 13 WHERE codigo = '00001'");
    const QString clave = *crearModelo(app.db, {"Mi dirección de obra", "", "contrato01"});
    const QString modelo = codigoDeModelo(clave);
    Record nueva = app.db.newRecord(clausul);
    nueva.set(clausul.contrato, modelo);
    nueva.set(clausul.tipo, "E");
    // A high position puts the new clause last for now; the reordering below brings it to the
    // front.
    nueva.set(clausul.orden, 99);
    nueva.set(clausul.textsimple, "Visitas");
    nueva.set(clausul.clausula, "El técnico visitará la obra {VISITAS} veces por cuenta de {CLIENTES#}.");
    app.db.transaction([&] { app.db.insert(clausul, nueva); }).require();
    std::vector<qint64> orden;
    // Inserting at the front turns the list round, so the clause at position 99 becomes the first
    // stipulation, which the text then shows as PRIMERA.
    for (const Record& c : clausulasDe(app.db, modelo, "E"))
        orden.insert(orden.begin(), c.key());
    ASSERT_TRUE(succeeds(reordenarClausulas(app.db, modelo, "E", orden)));

    const Record fila = guardado("00001", modelo);
    Result<wordproc::Document> doc = documentoDeContrato(app, fila[contrato.cod_orden]);
    ASSERT_TRUE(succeeds(doc));
    const QString texto = doc->plainText();
    // The clauses and the data have no braces of their own here, so one in the text would be a
    // placeholder left unfilled.
    EXPECT_FALSE(texto.contains('{')) << texto.toStdString();
    EXPECT_THAT(texto, Contiene("Promociones Peñalba, S.L., con N.I.F B12345674"));
    // Clients are joined by commas, with " y " before the last, which takes three of them to show.
    EXPECT_THAT(texto, Contiene(", Ana Álvarez Muñoz, con N.I.F"));
    EXPECT_THAT(texto, Contiene(" y Comunidad de Propietarios O'Donnell 12, con N.I.F"));
    EXPECT_THAT(texto, Contiene("ESTIPULACIONES:\n\nPRIMERA:  Visitas\nEl técnico visitará la obra 13 veces"));
    EXPECT_THAT(texto, Contiene("Los Aparejadores y/o Arquitectos Técnicos:"));
    EXPECT_THAT(texto, Contiene("REUNIDOS:"));

    // Prints through the template i_contra, with the rows filtered to the order code of this one
    // contract.
    TrabajoInforme trabajo{report::findTemplate(app.carpetas.trabajo, "i_contra"),
                           "Contrato",
                           FiltroFilas::de("cod_orden", fila[contrato.cod_orden], {}, {}, {}),
                           {},
                           fila[contrato.cod_orden]};
    const auto impreso = componerInforme(app, trabajo);
    ASSERT_TRUE(succeeds(impreso));
    // Only the body counts, without headers and footers. simplified() evens out the runs of blanks
    // used for layout, so the comparison is about words and their order.
    QStringList lineas;
    for (const auto& pagina : impreso->pages)
        for (const auto& e : pagina.elements)
            if (e.zone == report::Zone::Body && !e.text().isEmpty())
                lineas << e.text().simplified();
    // The printed page has a title that the document's text lacks, so the expected lines start
    // with it. Blank paragraphs are left out on both sides.
    QStringList esperadas{"CONTRATO DE PRESTACIÓN DE SERVICIOS PROFESIONALES"};
    for (const QString& parrafo : texto.split('\n'))
        if (!parrafo.trimmed().isEmpty())
            esperadas << parrafo.simplified();
    EXPECT_EQ(lineas, esperadas);

    // The word-processor file holds the same text, and one left by an earlier run is replaced unasked.
    PersonalizacionDocumento ajustes = personalizacionInicial(peticionDeContrato("00001"), carpeta.path());
    ajustes.destino = carpeta.filePath("contrato.txt");
    ajustes.formato = 2;
    ASSERT_TRUE(succeeds(escribirContrato(app, *doc, ajustes)));
    const QByteArray archivo = *os::readFile(ajustes.destino);
    EXPECT_TRUE(archivo.contains("REUNIDOS:"));
    // The words looked for are plain ASCII, so these checks do not depend on how the file encodes
    // accented letters.
    EXPECT_TRUE(archivo.contains("Donnell 12, con N.I.F H12345674"));
    EXPECT_FALSE(archivo.contains('{'));
    {
        // The block closes the file and writes its content to disk before escribirContrato opens
        // the same path.
        QFile anterior(ajustes.destino);
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly | QIODevice::Truncate));
        anterior.write("un contrato anterior");
    }
    ASSERT_TRUE(succeeds(escribirContrato(app, *doc, ajustes)));
    EXPECT_TRUE(os::readFile(ajustes.destino)->contains("REUNIDOS:"));
}

TEST_F(Contratos, BracesInTheDataAndUnknownPlaceholdersStayAsWritten)
{
    // The client's name is made to look like a placeholder, to show that the merge goes over the
    // clause once and does not expand the values it has put in.
    app.db.execute("UPDATE enc_clie SET p_nombre = '{TITULO_OBRA}' WHERE codigo = '00002'");
    app.db.execute(
        "UPDATE clausul SET clausula = 'Para {CLIENTES#} y {CLIENTE}: {NO_EXISTE} en {TITULO_OBRA}.' "
        "WHERE contrato = 'contrato01' AND tipo = 'E' AND orden = 1");
    const Record fila = guardado("00002", "contrato01");
    const Result<wordproc::Document> doc = documentoDeContrato(app, fila[contrato.cod_orden]);
    ASSERT_TRUE(succeeds(doc));
    // {CLIENTES#} gives the name as {Titulo_Obra} and {CLIENTE} gives it as {TITULO_OBRA}; both
    // stay. The clause's own {TITULO_OBRA} becomes the title, and the unknown {NO_EXISTE} is left
    // alone.
    EXPECT_THAT(doc->plainText(),
                Contiene("Para {Titulo_Obra} y {TITULO_OBRA}: {NO_EXISTE} en Reforma de cubierta en Béjar."));
    EXPECT_THAT(doc->plainText(), Contiene("y de otra parte: El Arquitecta Técnica"));
    EXPECT_THAT(doc->plainText(), Contiene("En DORVENTAL a  15 de marzo de 2024"));

    // The older route leaves out the street type and spaces the signatures wider.
    const Result<wordproc::Document> antigua =
        documentoDeContrato(app, fila[contrato.cod_orden], RutaContrato::Antigua);
    ASSERT_TRUE(succeeds(antigua));
    // The current route writes "CL Mayor" at this place, as the last check of the test shows.
    EXPECT_THAT(antigua->plainText(), Contiene("domicilio social en Mayor de  BÉJAR"));
    // Sixty blanks stand between the signatures here, against thirty on the current route.
    EXPECT_THAT(antigua->plainText(), Contiene("El Cliente:" + QString(60, ' ') + "El Arquitecta Técnica:"));
    EXPECT_THAT(doc->plainText(), Contiene("domicilio social en CL Mayor de  BÉJAR"));
}

// The clauses are numbered by the contract's own choices: a stipulation's heading line when it asks for one,
// declarations keeping their number before the text, a clause at position 0 with none, and a kind's heading
// only before its clause at position 1.
TEST_F(Contratos, EachKindIsNumberedAndHeadedByTheContractsChoices)
{
    // Copies from no model, so it starts without clauses and the text holds just the five below.
    const QString modelo = codigoDeModelo(*crearModelo(app.db, {"Numerado", "", ""}));
    // The stipulations run 0, 2, 3 with a gap at 1, so a heading or number that was counted
    // instead of taken from the position would show.
    const std::tuple<const char*, int, const char*, const char*> clausulas[] = {
        {"D", 1, "Uno", "Declara uno."},  {"D", 2, "Dos", "Declara dos."},    {"E", 0, "Cero", "Sin número."},
        {"E", 2, "Dos", "Estipula dos."}, {"E", 3, "Tres", "Estipula tres."},
    };
    app.db
        .transaction([&] {
            for (const auto& [tipo, orden, corto, texto] : clausulas) {
                Record nueva = app.db.newRecord(clausul);
                nueva.set(clausul.contrato, modelo);
                nueva.set(clausul.tipo, tipo);
                nueva.set(clausul.orden, orden);
                nueva.set(clausul.textsimple, corto);
                nueva.set(clausul.clausula, texto);
                app.db.insert(clausul, nueva);
            }
        })
        .require();
    // Stored once; each case below changes its choices directly in the table and makes the
    // document again.
    const Record fila = guardado("00002", modelo);

    // The flags are, in order, stipulations numbered in words, declarations numbered in words, and
    // a heading line with the short text. With all three off, position 2 gives "2.- Estipula
    // dos."; with all on, it gives "SEGUNDA:  Dos" and the text on the next line. The third case
    // mixes them, which shows that each kind follows its own flag. Declarations do not take the
    // short text in any case.
    const struct {
        bool estipulacionesEnLetra, declaracionesEnLetra, resumen;
        const char* clausulas;
    } casos[] = {
        {false, false, false,
         "DECLARACIONES:\n\n1.- Declara uno.\n\n2.- Declara dos.\n\nSin número.\n\n2.- Estipula dos.\n\n"
         "3.- Estipula tres.\n\n\nConformes"},
        {true, true, true,
         "DECLARACIONES:\n\nPRIMERA: Declara uno.\n\nSEGUNDA: Declara dos.\n\n Cero\nSin número.\n\n"
         "SEGUNDA:  Dos\nEstipula dos.\n\nTERCERA:  Tres\nEstipula tres.\n\n\nConformes"},
        {false, true, true,
         "DECLARACIONES:\n\nPRIMERA: Declara uno.\n\nSEGUNDA: Declara dos.\n\n Cero\nSin número.\n\n"
         "2.-  Dos\nEstipula dos.\n\n3.-  Tres\nEstipula tres.\n\n\nConformes"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.clausulas);
        // The values are bound by place, so their order has to follow that of the columns:
        // stipulations, declarations, heading, order code.
        app.db.execute(
            "UPDATE contrato SET orde_letra = ?, ordd_letra = ?, resumen = ?, lugar_cont = 'Béjar', "
            "fecha_cont = '2024-03-05' WHERE cod_orden = ?",
            {caso.estipulacionesEnLetra, caso.declaracionesEnLetra, caso.resumen, fila[contrato.cod_orden]});
        const Result<wordproc::Document> doc = documentoDeContrato(app, fila[contrato.cod_orden]);
        ASSERT_TRUE(succeeds(doc));
        const QString texto = doc->plainText();
        EXPECT_THAT(texto, Contiene(caso.clausulas));
        // There is no stipulation at position 1, so the heading that would stand before it is
        // missing.
        EXPECT_FALSE(texto.contains("ESTIPULACIONES:"));
        // The day is padded on the left: 5 has three blanks before it, where 15 in the test above
        // has two.
        EXPECT_TRUE(texto.startsWith("\n\n\nEn Béjar a   5 de marzo de 2024\n\nREUNIDOS:\n\n"))
            << texto.toStdString();
    }
}

// A client's representative speaks for the clients, and the members of a professional company name it.
TEST_F(Contratos, TheRepresentativeAndTheProfessionalCompanyAreNamedInTheParties)
{
    // Marks the technicians of the commission as members of a professional company, which the
    // document then has to name after them.
    app.db.execute("UPDATE enc_apas SET apa_soc = 'J', soc_id = '00001', soc_nombre = 'Núñez y Ortega, S.L.P.' "
                   "WHERE codigo = '00001'");
    const Record fila = guardado("00001", "contrato03");
    const Result<wordproc::Document> doc = documentoDeContrato(app, fila[contrato.cod_orden]);
    ASSERT_TRUE(succeeds(doc));
    const QString texto = doc->plainText();
    // The representative comes before the client represented, joined by "en representación de",
    // and the second client follows after " y ". The whole paragraph is compared, since
    // punctuation and double blanks are part of the expected text.
    EXPECT_THAT(
        texto,
        Contiene("REUNIDOS:\n\nD. Mariana Ibáñez Soto, con N.I.F 34567890V, domiciliado en CL Zamora de  "
                 "SALAMANCA (SALAMANCA), código postal 37002 en representación de Promociones Peñalba, "
                 "S.L., con N.I.F B12345674 y domicilio social en PS Canalejas de  SALAMANCA (SALAMANCA), "
                 "código postal 37001 y Ana Álvarez Muñoz, con N.I.F 45678901G y domicilio social en CL "
                 "Mayor de  BÉJAR (SALAMANCA), código postal 37700 (en lo sucesivo Cliente)\n\n"
                 "y de otra parte: Los Aparejadores y/o Arquitectos Técnicos\n\n"));
    // With two technicians the wording is plural, "pertenecientes", and both names are joined by "
    // y ".
    EXPECT_THAT(texto,
                Contiene(" de SALAMANCA, pertenecientes a la Sociedad Profesional Núñez y Ortega, S.L.P., "
                         "CIF: B76543214, con domicilio en Toro de SALAMANCA (SALAMANCA), código postal "
                         "37002\n\nINTERVIENEN:\n\nD. Mariana Ibáñez Soto y\n\nLos Aparejadores y/o "
                         "Arquitectos Técnicos en su propio nombre y derecho:\nD. Begoña Núñez Arroyo y D. "
                         "Andrés Ortega Peña\n\nAmbas partes"));
    // On the current route thirty blanks stand before each signature; the older route below has
    // sixty between the two.
    EXPECT_THAT(texto, Contiene(QString(30, ' ') + "El Cliente:" + QString(30, ' ') +
                                "Los Aparejadores y/o Arquitectos Técnicos:"));

    // The older route leaves the street types out, the representative's too.
    const Result<wordproc::Document> antigua =
        documentoDeContrato(app, fila[contrato.cod_orden], RutaContrato::Antigua);
    ASSERT_TRUE(succeeds(antigua));
    EXPECT_THAT(antigua->plainText(),
                Contiene("D. Mariana Ibáñez Soto, con N.I.F 34567890V, domiciliado en Zamora "
                         "de  SALAMANCA (SALAMANCA), código postal 37002 en representación "
                         "de Promociones Peñalba, S.L., con N.I.F B12345674 y domicilio "
                         "social en Canalejas de  SALAMANCA"));
    EXPECT_THAT(antigua->plainText(),
                Contiene("El Cliente:" + QString(60, ' ') + "Los Aparejadores y/o Arquitectos Técnicos:"));
}

} // namespace
} // namespace tavorix::test
