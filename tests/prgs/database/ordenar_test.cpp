/*
 * Tests how a commission gets its code: ordenar proposes one from a cursor on the list, and
 * confirmarCodigo checks it again inside a transaction. Each call through numerar starts from a
 * table holding just the codes given. The answers to the questions are queued in guion before the
 * call, and guion keeps the messages shown, so a test can tell a code given silently from one the
 * user chose.
 */
#include "prgs/database/ordenar.h"

#include "prgs/database/actualizar.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/vistas/directorio.h"
#include "support/practica/practica.h"

namespace tavorix::test {
namespace {

class Ordenar : public ConPractica {
protected:
    // Returns what ordenar gives for a table holding exactly these codes: the new code, or an
    // empty text when the limit stops it. Messages stay in guion from one call to the next.
    Value numerar(const QStringList& codigos, bool automatico, bool nomensajes = false, int limite = 99999)
    {
        app.db.remove(encargos, {});
        for (const QString& codigo : codigos)
            app.db.execute("INSERT INTO encargos (codigo) VALUES (?)", {codigo});
        // Entry 5 is the one that governs this list: once its lista is renamed, as a test below
        // does, its automatico no longer counts.
        app.ajustes._acontador[5].automatico = automatico;
        Cursor lista(app.db, vrencargoslista);
        lista.requery();
        return ordenar(app, lista, encargos.codigo, limite, nomensajes);
    }
};

TEST_F(Ordenar, GivesTheNextCodeOrAMissingOne)
{
    const QStringList conHueco{"00001", "00002", "00004", "00005"};
    struct Caso {
        QStringList codigos;
        bool automatico;
        bool nomensajes;
        std::vector<Respuesta> respuestas; // to the questions for missing codes, in turn
        QString esperado;
    };
    // With only 00003 missing, Si gives 00003, Cancelar goes straight to 00006, and No looks for
    // another gap, finds none and also ends at 00006. Manual numbering passes over the gap without
    // asking; nomensajes fills it without asking.
    const std::vector<Caso> casos{
        {{}, true, false, {}, "00001"},
        {{"00001", "00002", "00003", "00004", "00005", "00006", "00007"}, false, false, {}, "00008"},
        {{"00001", "00002", "00003", "00004", "00005", "00006", "00007"}, true, false, {}, "00008"},
        {conHueco, true, false, {Respuesta::Si}, "00003"},
        {conHueco, true, false, {Respuesta::Cancelar}, "00006"},
        {conHueco, true, false, {Respuesta::No}, "00006"},
        {conHueco, false, false, {}, "00006"},
        {conHueco, true, true, {}, "00003"},
        {{"00002", "00003", "00004", "00005", "00006", "00007", "00008", "00009"}, true, false, {}, "00010"},
        {{"00002", "00003", "00005"}, true, false, {Respuesta::No}, "00006"},
        {{"00001", "00003", "00005"}, true, false, {Respuesta::No, Respuesta::Si}, "00004"},
    };
    for (const Caso& caso : casos) {
        for (const Respuesta respuesta : caso.respuestas)
            guion.espera("¿Desea agregar con el nº de orden", respuesta);
        EXPECT_EQ(numerar(caso.codigos, caso.automatico, caso.nomensajes).toText(), caso.esperado)
            << caso.codigos.join(' ').toStdString();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(app.ajustes._contador, caso.automatico);
    }
    // The first three cases ask nothing, so message 0 is the question of the fourth.
    EXPECT_EQ(guion.mensajes[0].titulo, "Registro vacio: 00003");
}

// Without code 1 the walk starts on the lowest code: only the gap after it is offered, and a manual list goes
// on after the highest code without asking.
TEST_F(Ordenar, WithoutCodeOneOnlyTheGapsAboveTheLowestAreOffered)
{
    guion.espera("¿Desea agregar con el nº de orden 00004?", Respuesta::Si);
    EXPECT_EQ(numerar({"00002", "00003", "00005"}, true).toText(), "00004");
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Registro vacio: 00004");

    EXPECT_EQ(numerar({"00002", "00003", "00005"}, false).toText(), "00006");
    EXPECT_EQ(guion.mensajes.size(), 1u);
}

// A list the counter settings do not name is numbered automatically, whatever the other lists do.
TEST_F(Ordenar, AListWithoutItsCounterRowIsNumberedAutomatically)
{
    // With every entry manual, automatic numbering can only come from the list having no entry.
    // The false passed to numerar lands in the renamed entry 5 and has no effect.
    for (Contador& contador : app.ajustes._acontador)
        contador.automatico = false;
    app.ajustes._acontador[5].lista = "OTRA";
    guion.espera("¿Desea agregar con el nº de orden 00003?", Respuesta::Si);
    EXPECT_EQ(numerar({"00001", "00002", "00004"}, false).toText(), "00003");
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(app.ajustes._contador);
}

TEST_F(Ordenar, StopsAtTheLimit)
{
    // 002 is free, yet the notice comes and no code is given.
    guion.espera("Se ha alcanzado el límite de admitido de 3 registros");
    EXPECT_EQ(numerar({"001", "003", "004"}, true, false, 3).toText(), "");
    // Only two rows here: the limit is on the number in the code, not on how many rows there are,
    // and after 999 comes none.
    guion.espera("Se ha alcanzado el límite de admitido de 999 registros");
    EXPECT_EQ(numerar({"998", "999"}, false, false, 999).toText(), "");
    EXPECT_EQ(numerar({"001", "006"}, false, false, 999).toText(), "007");
}

// The question for a missing code and the notice of a full list, word for word, with their icon and buttons.
TEST_F(Ordenar, TheQuestionsAndNoticesAsTheUserSeesThem)
{
    guion.espera("¿Desea agregar con el nº de orden", Respuesta::Si);
    EXPECT_EQ(numerar({"00001", "00002", "00004", "00005"}, true).toText(), "00003");
    ASSERT_EQ(guion.mensajes.size(), 1u);
    const Mensaje& pregunta = guion.mensajes[0];
    EXPECT_EQ(pregunta.texto,
              "Nota: Tiene activada la opción de contador automático.\n\nHay registros eliminados. \n"
              "¿Desea agregar con el nº de orden 00003?\n\nNO = Busca siguiente registro vacio\n"
              "CANCELAR = Añade registro al final de la tabla");
    EXPECT_EQ(pregunta.titulo, "Registro vacio: 00003");
    EXPECT_EQ(pregunta.icono, Icono::Aviso);
    EXPECT_EQ(pregunta.botones, Botones::SiNoCancelar);
    // Having no default button passes as well as having Si.
    EXPECT_NE(pregunta.porDefecto, std::optional(Respuesta::No));
    EXPECT_NE(pregunta.porDefecto, std::optional(Respuesta::Cancelar));

    guion.espera("Se ha alcanzado el límite");
    EXPECT_EQ(numerar({"001", "002", "003"}, false, false, 3).toText(), "");
    ASSERT_EQ(guion.mensajes.size(), 2u);
    const Mensaje& limite = guion.mensajes[1];
    EXPECT_EQ(limite.texto, "Se ha alcanzado el límite de admitido de 3 registros");
    EXPECT_EQ(limite.titulo, "TAVORIX");
    EXPECT_EQ(limite.icono, Icono::Aviso);
    EXPECT_EQ(limite.botones, Botones::Aceptar);
}

TEST_F(Ordenar, ANewCodeIsCheckedAgainWhereItIsStored)
{
    app.db.execute("INSERT INTO encargos (codigo) VALUES ('00007'), ('00009')");
    QStringList dados;
    ASSERT_TRUE(actualizar::transaccion(app, [&] {
        dados << confirmarCodigo(app.db, encargos.codigo, "00008")
              << confirmarCodigo(app.db, encargos.codigo, "00007")
              << confirmarCodigo(app.db, encargos.codigo, "");
    }));
    // 00008 is free and stays. 00007 is taken, so it gives way to the code after the highest,
    // 00009 + 1, not to the free 00008; an empty code is treated alike. Nothing is stored between
    // the calls, so both give 00010.
    EXPECT_EQ(dados, QStringList({"00008", "00010", "00010"}));

    app.db.execute("INSERT INTO encargos (codigo) VALUES ('99999')");
    guion.espera("Se ha alcanzado el límite de admitido de 99999 registros");
    // 00007 is taken and no code follows 99999, so the notice is shown and the transaction reports
    // failure.
    EXPECT_FALSE(actualizar::transaccion(app, [&] { confirmarCodigo(app.db, encargos.codigo, "00007"); }));
}

} // namespace
} // namespace tavorix::test
