#include "prgs/database/recvistas.h"
#include "prgs/database/vistas/facturas.h"

#include "monedas.h"
#include "platform/os/paths.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"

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
    EXPECT_EQ(app.db.scalar("SELECT cod_orden FROM contrato").toText(), "00001-0007");

    // A second run finds nothing to add.
    ASSERT_TRUE(succeeds(recvistas(app)));
    EXPECT_EQ(columnas("encargos"), encargo);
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

} // namespace
} // namespace tavorix::test
