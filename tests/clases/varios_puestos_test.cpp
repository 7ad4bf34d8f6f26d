/*
 * Runs several workstation processes, and once a second connection, against one database to check
 * what each save does when another user has stored something since the card was opened. A test
 * opens its cards with abrir, which returns only when the process reports that it is ready, so
 * whatever is stored after that counts as another's change. It then saves with guardar, one after
 * another, or with aceptar for all and terminar for each. The lines a process prints tell whether
 * it asked about overwriting and how it ended, and app.db, the test's own connection, shows what
 * was really stored.
 */
#include "clases/ficha.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/encargos.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "prgs/contratos/contrato.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QProcess>

#include <thread>

namespace tavorix::test {
namespace {

/// Workstations on the sample practice's folder, each a process of its own that edits a card and waits to be
/// told to press Aceptar, so that every one of them has read the data before any of them stores.
class VariosPuestos : public ConPantallas {
protected:
    // The sample commissions lack the class of their promoter, which their card requires.
    VariosPuestos() { app.db.execute("UPDATE encargos SET promotor = '1'"); }

    // The process sits behind a pointer because a QProcess can be neither copied nor moved, while
    // a Puesto is returned by value and kept in vectors. The lines in salida are those read since
    // the last wait.
    struct Puesto {
        std::unique_ptr<QProcess> proceso = std::make_unique<QProcess>();
        QStringList salida;
    };

    // The workstation's arguments are the folder, the answer it gives when asked, and then the
    // order: abrir({"factura", "00002"}) passes the folder, "no", "factura" and "00002". The last
    // parameter is the word that marks the pause to wait for.
    Puesto abrir(const QStringList& orden, const QString& respuesta = "no", const QString& hasta = "listo")
    {
        Puesto puesto;
        puesto.proceso->start(PUESTO, QStringList{carpeta.path(), respuesta} + orden);
        EXPECT_TRUE(puesto.proceso->waitForStarted());
        esperar(puesto, hasta);
        return puesto;
    }

    /// Until the workstation says the word; what it said before is forgotten.
    static void esperar(Puesto& puesto, const QString& palabra)
    {
        // Lines already buffered are taken before waiting, since waitForReadyRead reports only new
        // data. It gives up after 60 seconds of silence or when the process ends, which leaves the
        // loop and fails the expectation below with the process's error output. The word must be a
        // whole line.
        while (!puesto.salida.contains(palabra) &&
               (puesto.proceso->canReadLine() || puesto.proceso->waitForReadyRead(60'000)))
            while (puesto.proceso->canReadLine())
                puesto.salida << QString::fromUtf8(puesto.proceso->readLine()).trimmed();
        EXPECT_TRUE(puesto.salida.contains(palabra)) << puesto.proceso->readAllStandardError().toStdString();
        // Leaves only later lines for the next reader, so that the same Puesto can be waited on
        // twice and terminar returns just what followed Aceptar.
        puesto.salida.clear();
    }

    // The newline is what the workstation waits for. QProcess only queues it here; it goes out
    // when an event loop or one of the process's waitFor calls runs, such as the one in terminar.
    static void aceptar(Puesto& puesto) { puesto.proceso->write("\n"); }

    /// What it said once it pressed Aceptar, down to its last line: "guardado CODE" or "no guardado".
    static QStringList terminar(Puesto& puesto)
    {
        EXPECT_TRUE(puesto.proceso->waitForFinished(60'000));
        EXPECT_EQ(puesto.proceso->exitCode(), 0) << puesto.proceso->readAllStandardError().toStdString();
        // Output that ends in a newline splits into a last empty piece; dropping blank pieces
        // makes last() the result line, on which the tests rely.
        for (const QByteArray& linea : puesto.proceso->readAllStandardOutput().split('\n'))
            if (!linea.trimmed().isEmpty())
                puesto.salida << QString::fromUtf8(linea).trimmed();
        return puesto.salida;
    }

    // Returns only when the process has ended, so calling it on one workstation after another
    // fixes the order of their saves.
    static QStringList guardar(Puesto& puesto)
    {
        aceptar(puesto);
        return terminar(puesto);
    }

    // Compares a whole line, prefix included. Keep it equal to the program's message: with another
    // wording, the tests that expect no question would pass whatever had happened.
    static bool pregunto(const QStringList& salida)
    {
        return salida.contains(
            "mensaje: Otra persona ha cambiado los datos. ¿Desea sobrescribir los cambios con sus correcciones?");
    }

    qint64 contar(const QString& sql) { return app.db.scalar(sql).toNumber().toInt64(); }
};

// All eight cards are open before any is accepted, so they start from the same proposed number,
// 2024/00002. One keeps it, and the other seven must be moved to the next free numbers and told
// so.
TEST_F(VariosPuestos, WorkstationsEnteringInvoicesAtOnceEachStoreTheirsAndAreToldTheNumberTheyGot)
{
    std::vector<Puesto> puestos;
    puestos.reserve(8);
    for (int cual = 0; cual < 8; ++cual)
        puestos.push_back(abrir({"factura", "00002"}));
    for (Puesto& puesto : puestos)
        aceptar(puesto);

    QStringList numeros;
    int avisados = 0;
    for (Puesto& puesto : puestos) {
        const QStringList salida = terminar(puesto);
        ASSERT_TRUE(salida.last().startsWith("guardado 2024/")) << salida.join('\n').toStdString();
        // "guardado " has nine characters, so "guardado 2024/00003" leaves "2024/00003".
        const QString numero = salida.last().mid(9);
        numeros << numero;
        if (numero != "2024/00002") {
            ++avisados;
            EXPECT_TRUE(salida.contains("mensaje: Otra persona ha emitido entretanto un documento con el nº de "
                                        "orden 2024/00002. Este documento se ha guardado con el nº de orden " +
                                        numero + '.'))
                << salida.join('\n').toStdString();
        }
    }
    // Which workstation gets which number is not fixed, only the set of them. The numbers are
    // padded with zeros, so sorting them as text puts them in numerical order.
    numeros.sort();
    EXPECT_EQ(numeros, QStringList({"2024/00002", "2024/00003", "2024/00004", "2024/00005", "2024/00006",
                                    "2024/00007", "2024/00008", "2024/00009"}));
    EXPECT_EQ(avisados, 7);
    // The number is stored twice, alone and within orden: '2024/00003' from its sixth character on
    // is '00003', and both must agree after a renumbering.
    EXPECT_EQ(contar("SELECT count(*) FROM factural WHERE n_factura <> substr(orden, 6)"), 0);
    // Every invoice after 2024/00001 must have exactly one line: none may be left without its own
    // or end up with another's.
    EXPECT_EQ(contar("SELECT count(*) FROM factural f WHERE orden > '2024/00001' AND "
                     "(SELECT count(*) FROM facturad d WHERE d.orden = f.orden) <> 1"),
              0);
}

// The three cards read the same client before any of them stores, and then save in turn: one with
// nothing to overwrite, one that agrees to overwrite and one that refuses.
TEST_F(VariosPuestos, AChangeAnotherUserStoredMeanwhileIsOverwrittenOnlyWhenTheUserSaysSo)
{
    // Each changes the name; the first the address too, the last the NIF too.
    Puesto primero = abrir({"cliente", "00002", "p_nombre", "Ana Primera", "p_domicili", "Calle Nueva, 1"});
    Puesto conforme = abrir({"cliente", "00002", "p_nombre", "Ana Segunda"}, "si");
    Puesto remiso = abrir({"cliente", "00002", "p_nombre", "Ana Tercera", "p_nif", "12345678Z"}, "no");
    // Reads the row again at each call, so every check sees what the latest save left.
    const auto cliente = [&] { return app.db.find(clientes.codigo, "00002").value(); };
    // Kept from before the saves, to show at the end that the refused card did not store its NIF
    // either.
    const QString nif = cliente()[clientes.p_nif];

    const QStringList antes = guardar(primero);
    EXPECT_FALSE(pregunto(antes));
    EXPECT_EQ(antes.last(), "guardado 00002");
    EXPECT_EQ(cliente()[clientes.p_nombre], "Ana Primera");

    // Yes overwrites the name, the one column both changed, and leaves the address the first one stored.
    const QStringList despues = guardar(conforme);
    EXPECT_TRUE(pregunto(despues)) << despues.join('\n').toStdString();
    EXPECT_EQ(despues.last(), "guardado 00002");
    EXPECT_EQ(cliente()[clientes.p_nombre], "Ana Segunda");
    EXPECT_EQ(cliente()[clientes.p_domicili], "Calle Nueva, 1");

    // No stores nothing, not even the column nobody else changed, and tells nothing more.
    const QStringList rehusado = guardar(remiso);
    EXPECT_TRUE(pregunto(rehusado));
    // The two lines are the question and "no guardado"; a further message would make them three.
    EXPECT_EQ(rehusado.size(), 2) << rehusado.join('\n').toStdString();
    EXPECT_EQ(rehusado.last(), "no guardado");
    EXPECT_EQ(cliente()[clientes.p_nombre], "Ana Segunda");
    EXPECT_EQ(cliente()[clientes.p_nif], nif);
}

// Here the card lives in the test's own process, so that its fields can be looked at after the
// refusal, and a second connection to the same database plays the other user.
TEST_F(VariosPuestos, ACardWhoseUserWillNotOverwriteShowsWhatIsStoredNow)
{
    Database otro(app.db.schema()); // another workstation
    ASSERT_TRUE(succeeds(otro.open(app.db.path())));
    struct Caso {
        Ficha pantalla;
        QString codigo;
        // References, not copies: the address of clave tells further down which case is running.
        const Text& clave;
        const Text& campo;
        const Text& otroCampo;
    };
    for (const Caso& caso :
         {Caso{pantallas::fichaCliente, "00002", clientes.codigo, clientes.p_nombre, clientes.p_domicili},
          Caso{pantallas::fichaEncargo, "00001", encargos.codigo, encargos.titulo, encargos.emplazam}}) {
        SCOPED_TRACE(caso.campo.name().toStdString());
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, caso.codigo});
        ASSERT_TRUE(ficha);
        // Selecting everything first makes the typed text replace the field's contents, so the
        // card holds a change of its own in the column the other user is about to store.
        ficha->control(caso.campo)->widget()->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear("Lo tecleado");
        const Filter esa = where(caso.clave, caso.codigo);
        // Only campo is changed on both sides and leads to the question. The other column,
        // untouched on the card, shows whether the whole row is read again or just the field in
        // dispute.
        otro.set(caso.campo, "Lo de otro", esa);
        otro.set(caso.otroCampo, "Calle Nueva, 1", esa);
        const bool encargo = &caso.clave == &encargos.codigo;
        if (encargo) // and a client's share, in a list this user leaves as it was
            otro.set(enc_clie.porc_par, 70, where(enc_clie.codigo, "00001").also(enc_clie.cliente_id, "00001"));

        // The answer is prepared before the click because the question comes up while the click is
        // being handled.
        guion.espera("Otra persona ha cambiado los datos", Respuesta::No);
        clic(ficha->boton("Cmdaceptar1"));
        // Refusing does not close the card: it stays open with the stored values in place of "Lo
        // tecleado".
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_EQ(ficha->control(caso.campo)->valor().toText(), "Lo de otro");
        EXPECT_EQ(ficha->fila()[caso.otroCampo], "Calle Nueva, 1");
        // Finding the row by the other user's text also proves that the typed text was not stored
        // over it.
        EXPECT_EQ(app.db.find(caso.campo, "Lo de otro").value()[caso.otroCampo], "Calle Nueva, 1");
        if (encargo) {
            EXPECT_EQ(
                dynamic_cast<FichaEncargo&>(*ficha).lineas(FichaEncargo::Clientes).at(0)[enc_clie.porc_par],
                70);
        }
    }
}

// Both cards are open before either saves, so the second always saves over a record changed since
// it read it. As they touch different columns, or a column and a list, neither may ask. The title
// and the client list are tried in both orders.
TEST_F(VariosPuestos, ChangesToDifferentColumnsOrListsOfOneRecordAreBothStoredUnasked)
{
    const QStringList titulo{"encargo", "00001", "titulo", "Nave de aperos"};
    const QStringList reparto{"reparto", "00001"};
    struct Caso {
        QStringList primero, segundo;
    };
    for (const Caso& caso : {Caso{{"cliente", "00002", "p_domicili", "Calle Nueva, 1"},
                                  {"cliente", "00002", "p_nif", "12345678Z"}},
                             Caso{titulo, reparto}, Caso{reparto, titulo}}) {
        SCOPED_TRACE((caso.primero + caso.segundo).join(' ').toStdString());
        // The cases work on the same records, so each begins by undoing what an earlier one
        // stored: the title, the third client with the share taken from the first, and the
        // client's two columns.
        app.db.execute("UPDATE encargos SET titulo = 'Vivienda', t_cliente = 2 WHERE codigo = '00001'");
        app.db.execute("DELETE FROM enc_clie WHERE codigo = '00001' AND cliente_id = '00003'");
        app.db.execute("UPDATE enc_clie SET porc_par = 75 WHERE codigo = '00001' AND cliente_id = '00001'");
        app.db.execute("UPDATE clientes SET p_domicili = '', p_nif = '' WHERE codigo = '00002'");

        Puesto primero = abrir(caso.primero);
        Puesto segundo = abrir(caso.segundo);
        for (Puesto* puesto : {&primero, &segundo}) {
            const QStringList salida = guardar(*puesto);
            EXPECT_FALSE(pregunto(salida)) << salida.join('\n').toStdString();
            EXPECT_TRUE(salida.last().startsWith("guardado ")) << salida.join('\n').toStdString();
        }
        if (caso.primero.first() == "cliente") {
            const Record cliente = app.db.find(clientes.codigo, "00002").value();
            EXPECT_EQ(cliente[clientes.p_domicili], "Calle Nueva, 1");
            EXPECT_EQ(cliente[clientes.p_nif], "12345678Z");
        } else {
            EXPECT_EQ(app.db.find(encargos.codigo, "00001").value()[encargos.titulo], "Nave de aperos");
            EXPECT_EQ(contar("SELECT count(*) FROM enc_clie WHERE codigo = '00001'"), 3);
            // From 75 and 25, the new client takes 25 of the first one's share: 50 + 25 + 25 =
            // 100.
            EXPECT_EQ(contar("SELECT sum(porc_par) FROM enc_clie WHERE codigo = '00001'"), 100);
            // The count is in the same row as the title, so both workstations write to that row,
            // and neither value may be lost.
            EXPECT_EQ(contar("SELECT t_cliente FROM encargos WHERE codigo = '00001'"), 3);
        }
    }
}

TEST_F(VariosPuestos, DocumentsAndCertificatesOfOneCommissionMadeAtOnceAreAllStoredUnasked)
{
    app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
        .require();
    cargarDocumentos(app);
    // Counted beforehand because the commission may already have records; the checks below look at
    // the increase.
    const qint64 documentos = contar("SELECT count(*) FROM documen WHERE cod_expte = '00001'");
    const qint64 certificados = contar("SELECT count(*) FROM certific WHERE cod_expte = '00001'");
    // Cleared so that the sum checked at the end can come only from these saves.
    app.db.execute("UPDATE encargos SET documentos = 0, certifica = 0 WHERE codigo = '00001'");
    std::vector<Puesto> puestos;
    puestos.reserve(8);
    // Even numbers make documents (0, 2, 4, 6) and odd ones certificates (1, 3, 5, 7): four of
    // each.
    for (int cual = 0; cual < 8; ++cual)
        puestos.push_back(abrir({cual % 2 ? "certificado" : "documento", "00001"}));
    for (Puesto& puesto : puestos)
        aceptar(puesto);

    int preguntados = 0;
    for (Puesto& puesto : puestos) {
        const QStringList salida = terminar(puesto);
        preguntados += pregunto(salida);
        EXPECT_TRUE(salida.last().startsWith("guardado ")) << salida.join('\n').toStdString();
    }
    EXPECT_EQ(preguntados, 0);
    EXPECT_EQ(contar("SELECT count(*) FROM documen WHERE cod_expte = '00001'"), documentos + 4);
    EXPECT_EQ(contar("SELECT count(*) FROM certific WHERE cod_expte = '00001'"), certificados + 4);
    // Four records of each kind leave a sum of 2, not 8: these columns do not count the records,
    // so saving one more of the same kind brings no conflict.
    EXPECT_EQ(contar("SELECT documentos + certifica FROM encargos WHERE codigo = '00001'"), 2);
}

TEST_F(VariosPuestos, ANewInvoiceWhoseNumberAnotherTookKeepsOnlyTheLinesTypedOnIt)
{
    // Each workstation is proposed the same number; they then finish one after another, so that each but
    // the first opens its card on a number already stored.
    std::vector<Puesto> puestos;
    puestos.reserve(8);
    // Waits for "propuesto" instead of "listo": the process stops at the proposed number, before
    // its card opens. The text "Puesto 0" to "Puesto 7" marks whose line each one is.
    for (int cual = 0; cual < 8; ++cual)
        puestos.push_back(abrir({"factura", "00002", "Puesto " + QString::number(cual)}, "si", "propuesto"));
    QStringList numeros;
    int preguntados = 0;
    for (int cual = 0; cual < 8; ++cual) {
        Puesto& puesto = puestos[cual];
        // This first newline accepts the proposed number and lets the card open; the one sent by
        // guardar stores it.
        aceptar(puesto);
        esperar(puesto, "listo");
        const QStringList salida = guardar(puesto);
        preguntados += pregunto(salida);
        ASSERT_TRUE(salida.last().startsWith("guardado 2024/")) << salida.join('\n').toStdString();
        const QString numero = salida.last().mid(9);
        numeros << numero;
        // Puesto 1 opens its card on 2024/00002, which by then holds the line "Puesto 0". It must
        // end as 2024/00003 with "Puesto 1" alone: two lines here would mean that it had taken
        // along those of the invoice already stored.
        const Records lineas = app.db.select(facturad, where(facturad.orden, numero));
        ASSERT_EQ(lineas.size(), 1u) << numero.toStdString();
        EXPECT_EQ(lineas.front()[facturad.concepto], "Puesto " + QString::number(cual));
    }
    EXPECT_EQ(preguntados, 0);
    // Not sorted, unlike in the test of simultaneous invoices: each one finishes before the next
    // goes on, so Puesto 0 must get 00002 and Puesto 7 must get 00009.
    EXPECT_EQ(numeros, QStringList({"2024/00002", "2024/00003", "2024/00004", "2024/00005", "2024/00006",
                                    "2024/00007", "2024/00008", "2024/00009"}));
    EXPECT_EQ(contar("SELECT count(*) FROM facturad WHERE orden > '2024/00001'"), 8);
}

TEST_F(VariosPuestos, TwoUsersSharingOutTheSameListNeverStoreMoreThanItsWhole)
{
    // Client 00001 holds 75 % and 00002 25 %; each user gives 25 % of the first to client 00003.
    Puesto primero = abrir({"reparto", "00001"});
    Puesto remiso = abrir({"reparto", "00001"}, "no");
    Puesto conforme = abrir({"reparto", "00001"}, "si");
    // The same check follows all three saves, since every user makes the same change from the same
    // reading: storing it, refusing and overwriting must all leave the same list.
    const auto comprobar = [&] {
        EXPECT_EQ(contar("SELECT count(*) FROM enc_clie WHERE codigo = '00001'"), 3);
        EXPECT_EQ(contar("SELECT sum(porc_par) FROM enc_clie WHERE codigo = '00001'"), 100);
        // Three rows could still name one client twice; counting the different clients rules that
        // out.
        EXPECT_EQ(contar("SELECT count(DISTINCT cliente_id) FROM enc_clie WHERE codigo = '00001'"), 3);
        EXPECT_EQ(contar("SELECT t_cliente FROM encargos WHERE codigo = '00001'"), 3);
    };

    const QStringList antes = guardar(primero);
    EXPECT_EQ(antes.last(), "guardado 00001") << antes.join('\n').toStdString();
    comprobar();
    const QStringList rehusado = guardar(remiso);
    EXPECT_TRUE(pregunto(rehusado)) << rehusado.join('\n').toStdString();
    EXPECT_EQ(rehusado.last(), "no guardado");
    comprobar();
    const QStringList sobrescrito = guardar(conforme);
    EXPECT_TRUE(pregunto(sobrescrito));
    EXPECT_EQ(sobrescrito.last(), "guardado 00001");
    comprobar();
}

// The count of a commission's clients is the one its last save counted: a user who overwrites the list that
// another stored meanwhile stores his own count with it, also when it is the count he read.
TEST_F(VariosPuestos, TheClientCountIsThatOfTheListTheLastSaveStored)
{
    // Makes the stored count agree with the two rows of the list, so that both cards read a 2.
    app.db.execute("UPDATE encargos SET t_cliente = 2 WHERE codigo = '00001'");
    ASSERT_EQ(contar("SELECT count(*) FROM enc_clie WHERE codigo = '00001'"), 2);
    Puesto tercero = abrir({"reparto", "00001"});
    Puesto traspaso = abrir({"traspaso", "00001"}, "si");
    const QStringList antes = guardar(tercero);
    EXPECT_EQ(antes.last(), "guardado 00001") << antes.join('\n').toStdString();
    ASSERT_EQ(contar("SELECT t_cliente FROM encargos WHERE codigo = '00001'"), 3);

    // This card read a count of 2 and its own list also has two clients, so seen from the card the
    // count has not changed. The stored one is 3 by now, and writing only the changed columns
    // would leave that 3 beside a list of two.
    const QStringList salida = guardar(traspaso);
    EXPECT_TRUE(pregunto(salida)) << salida.join('\n').toStdString();
    EXPECT_EQ(salida.last(), "guardado 00001") << salida.join('\n').toStdString();
    EXPECT_EQ(contar("SELECT count(*) FROM enc_clie WHERE codigo = '00001'"), 2);
    EXPECT_EQ(contar("SELECT t_cliente FROM encargos WHERE codigo = '00001'"), 2);
}

TEST_F(VariosPuestos, ACommissionRemovedMeanwhileIsNotStoredAgainThroughALineAddedToIt)
{
    // A promoter's line changes nothing of the commission's own row, which already holds the logo and the
    // answers that the card would otherwise fill in.
    app.db.execute("UPDATE encargos SET logotipo = 'LOGO.BMP', anulado = 'N', lads_media = 0, alquiler = 'N', "
                   "venta = 'S', autouso = 'N', est_geotec = 'N', cont_calid = 'N', niv_cont_c = 0 "
                   "WHERE codigo = '00002'");
    Puesto puesto = abrir({"promotor", "00002"});
    // Removes the commission with its lists while the card is open, as another user deleting it
    // would.
    for (const Table* tabla :
         std::initializer_list<const Table*>{&encargos, &enc_clie, &enc_prom, &enc_apas, &enc_proy, &enc_dire})
        app.db.execute("DELETE FROM " + tabla->name() + " WHERE codigo = '00002'");

    const QStringList salida = guardar(puesto);
    EXPECT_TRUE(salida.contains(
        "mensaje: Imposible forzar actualizaciones de tablas. Otra persona ha eliminado el registro."))
        << salida.join('\n').toStdString();
    EXPECT_EQ(salida.last(), "no guardado");
    // The added line must not remain on its own, without the commission it belongs to.
    EXPECT_EQ(contar("SELECT count(*) FROM enc_prom WHERE codigo = '00002'"), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM encargos WHERE codigo = '00002'"), 0);
}

TEST_F(VariosPuestos, WorkstationsStoringTheSameContractAtOnceStoreItOnce)
{
    cargarReferencia(app); // the contract models
    std::vector<Puesto> puestos;
    puestos.reserve(8);
    for (int cual = 0; cual < 8; ++cual)
        puestos.push_back(abrir({"contrato", "00002", "contrato01"}));
    // While another workstation is writing, each of them reads what is stored and waits for its turn.
    ASSERT_TRUE(succeeds(app.db.transaction([&] {
        for (Puesto& puesto : puestos) {
            aceptar(puesto);
            // Sends the newline while the transaction is still open; left in QProcess's buffer, it
            // might not arrive until the transaction had ended.
            puesto.proceso->waitForBytesWritten();
        }
        // Holds the transaction open long enough for the workstations to look for the contract
        // while none is stored. A check made only at that moment would let all eight through, so
        // it has to hold when each one's turn to write comes.
        std::this_thread::sleep_for(std::chrono::seconds(1));
    })));
    int guardados = 0;
    for (Puesto& puesto : puestos) {
        const QStringList salida = terminar(puesto);
        // The others are turned away with a message, and still end with exit code 0, which
        // terminar checks.
        if (salida.last() == "guardado 00002")
            ++guardados;
        else
            EXPECT_THAT(salida.join('\n'), Contiene("Ya existe contrato para el encargo actual"));
    }
    EXPECT_EQ(guardados, 1);
    EXPECT_EQ(contar("SELECT count(*) FROM contrato WHERE cod_expte = '00002' AND contrato = 'contrato01'"), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM arbol WHERE cod_expte = '00002'"), 1);
}

TEST_F(VariosPuestos, AStoredContractChangedAtTwoWorkstationsAsksOnlyForTheSameColumn)
{
    cargarReferencia(app); // the contract models
    Result<Record> nuevo = contratoNuevo(app, "00002", "contrato01", "Contrato");
    nuevo->set(contrato.fecha_cont, app.hoy());
    // Stored before the workstations start, so that they open an existing contract and change it
    // instead of creating it.
    guardarContrato(app, *nuevo).require();
    Puesto lugar = abrir({"contrato", "00002", "contrato01", "lugar_cont", "Ciudad Rodrigo"});
    Puesto municipio = abrir({"contrato", "00002", "contrato01", "ayuntamie", "Alba de Tormes"});
    // Opened before municipio saves, so it still holds the earlier ayuntamie when its own turn
    // comes.
    Puesto conforme = abrir({"contrato", "00002", "contrato01", "ayuntamie", "Béjar"}, "si");
    const auto guardado = [&] { return contratoDe(app.db, "00002", "contrato01").value(); };

    for (Puesto* puesto : {&lugar, &municipio}) {
        const QStringList salida = guardar(*puesto);
        EXPECT_FALSE(pregunto(salida)) << salida.join('\n').toStdString();
        EXPECT_EQ(salida.last(), "guardado 00002");
    }
    EXPECT_EQ(guardado()[contrato.lugar_cont], "Ciudad Rodrigo");
    EXPECT_EQ(guardado()[contrato.ayuntamie], "Alba de Tormes");

    const QStringList salida = guardar(conforme);
    EXPECT_TRUE(pregunto(salida)) << salida.join('\n').toStdString();
    EXPECT_EQ(salida.last(), "guardado 00002");
    EXPECT_EQ(guardado()[contrato.ayuntamie], "Béjar");
    // This card had read the contract before the place was stored, and yet overwriting leaves the
    // place alone: agreeing replaces only what the user changed.
    EXPECT_EQ(guardado()[contrato.lugar_cont], "Ciudad Rodrigo");
}

} // namespace
} // namespace tavorix::test
