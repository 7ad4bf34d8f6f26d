#include "prgs/database/recvistas.h"
#include "prgs/database/vistas/facturas.h"

#include "monedas.h"
#include "platform/os/paths.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"

#include <map>

namespace tavorix::test {
namespace {

class Recvistas : public ConPractica {
protected:
    Recvistas() { monedas(app); }

    QStringList columnas(const QString& tabla)
    {
        QStringList nombres;
        for (const Record& fila : app.db.select("SELECT name FROM pragma_table_info(?)", {tabla}))
            nombres << fila.value(0).toText();
        return nombres;
    }

    /// Puts back a table as an older version made it: without the columns from `desde` on, or that one only.
    void versionAnterior(const Table& tabla, const QString& desde, bool soloEsa = false)
    {
        QStringList nuevas = columnas(tabla.name());
        nuevas = soloEsa ? QStringList{desde} : nuevas.mid(nuevas.indexOf(desde));
        for (const QString& columna : nuevas)
            app.db.executeScript(QString("ALTER TABLE %1 DROP COLUMN %2").arg(tabla.name(), columna));
    }
};

TEST_F(Recvistas, ChecksEveryViewStepByStepThenValidatesAndPacksTheFile)
{
    ASSERT_TRUE(succeeds(recvistas(app)));

    const int vistas = static_cast<int>(vistasDelContenedor().size());
    EXPECT_EQ(vistas, 72);
    ASSERT_EQ(guion.pasos.size(), vistas + 5);
    EXPECT_EQ(guion.pasos[0], "Creando las vistas de la aplicación TAVORIX...");
    EXPECT_EQ(guion.pasos[1], "");
    EXPECT_EQ(guion.pasos[2], "Creando conexión CONEXIONVISTAS");
    EXPECT_EQ(guion.pasos[3], "Vista: VRCLIENTESLISTA");
    EXPECT_EQ(guion.pasos[vistas + 2], "Tabla: SEGUROTG");
    EXPECT_EQ(guion.pasos[vistas + 3], "Vista: VRFACTURASPROFORMA");
    EXPECT_EQ(guion.pasos[vistas + 4], "Terminado");
    EXPECT_EQ(vistasDelContenedor().size() + vistasDeImpresos().size(), app.db.schema().views.size());
    EXPECT_THAT(QString(*os::readFile(app.carpetas.ruta("DATOS/Tavorix.err"))), Contiene("ok"));
}

TEST_F(Recvistas, BringsAnOlderLayoutUpKeepingEveryValue)
{
    cargarMuestra(app);
    app.db.executeScript(
        "INSERT INTO contrato (contrato, cod_expte, cod_orden) VALUES ('contrato07', '00001', 'x')");
    versionAnterior(encargos, "comp_decl");
    versionAnterior(documen, "fl_rel_mod");
    versionAnterior(enc_dire, "cometido");
    versionAnterior(contrato, "cod_orden", true);
    const QStringList anteriores = columnas("encargos");

    ASSERT_TRUE(succeeds(recvistas(app)));
    QStringList encargo = columnas("encargos");
    EXPECT_EQ(encargo.mid(0, anteriores.size()), anteriores);
    EXPECT_EQ(
        encargo.mid(anteriores.size()).join(' '),
        "comp_decl comp_conc comp_pres iva_porc e_sigla e_piso e_puerta dom_banco opc_otros ecolindante "
        "tarifa_der cfdo_vis sregistro obra_com clase_vis rcd tram_col tipo_const durac_obra clien_prom ref_cat");
    EXPECT_EQ(
        columnas("documen").mid(40).join(' '),
        "fl_rel_mod fl_rel_ctl vc_coor_ss pr_notif pr_porc_ob constr_cod fo_tipo_ob fo_ejec fo_legal fo_porc");
    EXPECT_TRUE(columnas("enc_dire").contains("cometido"));

    const Record bloque = app.db.find(encargos.codigo, "00001").value();
    EXPECT_EQ(bloque[encargos.honorarios], 24500.5_d);
    EXPECT_EQ(bloque[encargos.emplazam], "Peña de Francia");
    EXPECT_TRUE(bloque[encargos.dom_banco]);
    EXPECT_EQ(bloque[encargos.iva_porc], 0);
    EXPECT_EQ(app.db.scalar("SELECT cod_orden FROM contrato WHERE contrato = 'contrato07'").toText(),
              "00001-0007");

    // A second run finds nothing to add.
    ASSERT_TRUE(succeeds(recvistas(app)));
    EXPECT_EQ(columnas("encargos"), encargo);
}

// Tables of earlier versions get the columns that their views read, after their other columns and in the
// order listed, blank in the rows they held; every other value stays, and a second run adds nothing.
TEST_F(Recvistas, OlderDirectoryAndParticipantTablesGetTheColumnsTheirViewsRead)
{
    cargarMuestra(app);
    app.db.executeScript(
        "INSERT INTO enc_proy (codigo, tecnico_id, nombre) VALUES ('00002', '00001', 'Lucía')");
    struct Caso {
        QString tabla;
        QStringList nuevas;
    };
    const std::vector<Caso> casos{
        {"clientes", {"p_sigla", "p_num", "p_piso", "p_puerta", "r_sigla", "r_num", "r_piso", "r_puerta"}},
        {"tecnicos", {"t_sigla", "t_num", "t_piso", "t_puerta"}},
        {"soc_prof", {"soc_sigla", "soc_num", "soc_piso", "soc_puerta"}},
        {"contrata", {"c_sigla", "c_num", "c_piso", "c_puerta", "r_sigla", "r_num", "r_piso", "r_puerta"}},
        {"enc_proy", {"cometido"}},
        {"encargos", {"t_interv2"}}, // the widening of step 6 passes it by; the commission's view adds it
        {"personal", {"apa_piso", "polizaplus", "tipocuota"}}, // the member table lacks only some
    };
    std::map<QString, Records> antes;
    std::map<QString, QStringList> quedan;
    const auto filas = [&](const QString& tabla) {
        return app.db.select(QString("SELECT * FROM %1 ORDER BY _id").arg(tabla));
    };
    for (const Caso& caso : casos) {
        for (const QString& columna : caso.nuevas)
            app.db.executeScript(QString("ALTER TABLE %1 DROP COLUMN %2").arg(caso.tabla, columna));
        quedan[caso.tabla] = columnas(caso.tabla);
        antes[caso.tabla] = filas(caso.tabla);
        ASSERT_FALSE(antes[caso.tabla].empty()) << caso.tabla.toStdString();
    }

    ASSERT_TRUE(succeeds(recvistas(app)));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tabla.toStdString());
        QStringList esperadas = quedan[caso.tabla] + caso.nuevas;
        QStringList ahoraHay = columnas(caso.tabla);
        if (caso.tabla == "personal") { // the upgrade of the insurance tiers lays it out anew, in its own order
            esperadas.sort();
            ahoraHay.sort();
        }
        EXPECT_EQ(ahoraHay.join(' '), esperadas.join(' '));
        const Records ahora = filas(caso.tabla);
        ASSERT_EQ(ahora.size(), antes[caso.tabla].size());
        for (size_t i = 0; i < ahora.size(); ++i) {
            for (const QString& columna : quedan[caso.tabla]) {
                if (columna == "_id") // the hidden key, which a select does not hand on as a column
                    continue;
                EXPECT_EQ(ahora[i].value(columna), antes[caso.tabla][i].value(columna))
                    << columna.toStdString();
            }
            for (const QString& columna : caso.nuevas) {
                // tipocuota's default is not blank: what the stored rows get there is ours
                const bool blanca = columna == "tipocuota" || ahora[i].value(columna).isBlank();
                EXPECT_TRUE(blanca) << columna.toStdString();
            }
        }
        for (const QString& columna : caso.nuevas)
            EXPECT_EQ(
                app.db.scalar(QString("SELECT count(*) FROM %1 WHERE %2 IS NULL").arg(caso.tabla, columna)),
                Value(0))
                << columna.toStdString();
    }

    ASSERT_TRUE(succeeds(recvistas(app)));
    for (const Caso& caso : casos)
        EXPECT_EQ(columnas(caso.tabla).size(), quedan[caso.tabla].size() + caso.nuevas.size())
            << caso.tabla.toStdString();
}

// Every run packs the file, a second one too: the room that removed rows left is given back.
TEST_F(Recvistas, EveryRunPacksTheFile)
{
    cargarMuestra(app);
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SCOPED_TRACE(vuelta);
        app.db.execute("UPDATE encargos SET notas = ?", {QString(200000, 'x')});
        app.db.execute("UPDATE encargos SET notas = ''");
        ASSERT_GT(app.db.scalar("PRAGMA freelist_count").toNumber(), Decimal(10));
        ASSERT_TRUE(succeeds(recvistas(app)));
        EXPECT_EQ(app.db.scalar("PRAGMA freelist_count"), Value(0));
    }
}

TEST_F(Recvistas, TheViewsReadTheContainerUnderDatosWhateverTheFolderIsCalled)
{
    QDir(carpeta.path()).mkpath("misdatos/DATOS");
    const QString trabajo = carpeta.path() + "/misdatos";
    EXPECT_EQ(conexionVistas({trabajo, trabajo}), trabajo + "/DATOS/tavorix.dbc");
    EXPECT_EQ(conexionVistas(app.carpetas), app.db.path());

    app.carpetas.trabajo = trabajo;
    const Status otra = recvistas(app);
    ASSERT_FALSE(otra);
    EXPECT_THAT(otra.error().message, Contiene("La base de datos abierta no es"));
}

TEST_F(Recvistas, ChangesNothingWhenAViewCannotBeRead)
{
    versionAnterior(encargos, "comp_decl");
    const QStringList anteriores = columnas("encargos");
    app.db.executeScript("DROP TABLE moneda");

    const Status hecho = recvistas(app);
    ASSERT_FALSE(hecho);
    EXPECT_THAT(hecho.error().message, Contiene("Vista: VRENCARGO_FACTURAS"));
    EXPECT_EQ(columnas("encargos"), anteriores);
}

// The bar stands at each step's share of the 75, to the nearest whole percent: 0 before the first.
TEST_F(Recvistas, TheProgressBarStandsAtEachStepsShare)
{
    ASSERT_TRUE(succeeds(recvistas(app)));
    ASSERT_EQ(guion.porcentajes.size(), guion.pasos.size());
    const std::pair<int, int> casos[] = {{1, 0}, {2, 1}, {3, 3}, {39, 51}, {75, 99}, {76, 100}};
    for (auto [i, p] : casos)
        EXPECT_EQ(guion.porcentajes[i], p) << i << " " << guion.pasos[i].toStdString();
}
} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Every rebuild writes each contract's order code anew from its commission and model, also where the table
// already has the column and a code stands in it.
TEST_F(Recvistas, EveryRebuildWritesTheContractsOrderCodesAnew)
{
    cargarMuestra(app);
    app.db.executeScript("INSERT INTO contrato (contrato, cod_expte, cod_orden) VALUES "
                         "('contrato07', '00001', '00009-0001'), ('con_000021', '00002', '')");
    ASSERT_TRUE(succeeds(recvistas(app)));
    QStringList codigos;
    for (
        const Record& fila : app.db.select(
            "SELECT cod_orden FROM contrato WHERE contrato IN ('contrato07', 'con_000021') ORDER BY cod_expte"))
        codigos << fila.value(0).toText();
    EXPECT_EQ(codigos, QStringList({"00001-0007", "00002-0021"}));
}

} // namespace
} // namespace tavorix::test
