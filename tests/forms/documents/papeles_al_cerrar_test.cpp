// A commission's paper stored on its way out, by Aceptar or by Sí to the close box's question, hands the
// commission all that a closing save gives it: the flag of that paper and, for a study, the study's builder
// and, when the user agrees, its denomination as the title, which the current commission takes too.
#include "clases/pantallas/documentos.h"
#include "forms/documents/ficha_certificado.h"
#include "forms/documents/ficha_estudio.h"
#include "forms/documents/ficha_finalobra.h"
#include "forms/documents/ficha_presentacion.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace tavorix::test {
namespace {

class PapelesAlCerrar : public ConPantallas {
protected:
    PapelesAlCerrar() { cargarDocumentos(app); }

    /// Types over the visible box of that name, the builder's on the sixth page.
    static void escribirEn(QWidget& ficha, const char* nombre, const QString& texto)
    {
        if (QString(nombre) == "construc") {
            QTabBar* pestanas = ficha.findChild<QTabWidget*>()->tabBar();
            QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(5).center());
        }
        QWidget* caja = nullptr;
        for (QWidget* w : ficha.findChildren<QWidget*>(nombre))
            if (w->isVisible())
                caja = w;
        ASSERT_TRUE(caja) << nombre;
        QTest::mouseClick(caja, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        teclear(texto);
    }
};

TEST_F(PapelesAlCerrar, EveryClosingSaveOfAStudyGivesTheCommissionItsFlagBuilderAndConfirmedTitle)
{
    struct Caso {
        const char* como;
        std::function<void(FichaEstudio&)> cerrar;
        const char* pregunta;
    } casos[] = {
        {"Aceptar", [](FichaEstudio& f) { clic(f.boton("Cmdaceptar1")); }, nullptr},
        {"close box", [](FichaEstudio& f) { f.close(); }, "¿Desea grabar los cambios realizados?"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        ++n;
        app.db.execute("UPDATE encargos SET estudio = 0, construc = 'Cubiertas Candelario, S.L.', "
                       "titulo = 'Reforma de cubierta en Béjar' WHERE codigo = '00002'");
        ajustes::hacerActual(app, {"00002", "Reforma de cubierta en Béjar"});
        auto ficha = abrirFicha<FichaEstudio>(pantallas::fichaEstudio, {Accion::Editar, {}, "00002"});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        mostrarActiva(*ficha);
        const QString titulo = "Reforma de cubierta y desván " + QString::number(n);
        const QString constructora = "Tejados Salmantinos " + QString::number(n);
        escribirEn(*ficha, "denomina", titulo);
        escribirEn(*ficha, "construc", constructora);
        if (c.pregunta)
            guion.espera(c.pregunta, Respuesta::Si);
        guion.espera("¿Desea confirmar la modificación del título del Encargo?", Respuesta::Si);
        c.cerrar(*ficha);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(ficha->isVisible());
        const Record e = app.db.find(encargos.codigo, "00002").value();
        EXPECT_TRUE(e[encargos.estudio]);
        EXPECT_EQ(e[encargos.construc], constructora);
        EXPECT_EQ(e[encargos.titulo], titulo);
        EXPECT_EQ(app.encargo.codigo, "00002");
        EXPECT_EQ(app.encargo.titulo, titulo);
        const Record s = app.db.first(estudio, where(estudio.cod_expte, "00002")).value();
        EXPECT_EQ(s[estudio.denomina], titulo);
        EXPECT_EQ(s[estudio.construc], constructora);
    }
}

// The other cards of a commission's papers, closed with a change and Sí to the question, mark the commission
// as having that paper, as their Aceptar does.
TEST_F(PapelesAlCerrar, TheCloseBoxsSaveOfEachPaperMarksItsCommission)
{
    struct Caso {
        const char* como;
        Ficha pantalla;
        const FieldBase* campo;
        const char* texto;
        const Logical* marca;
    } casos[] = {
        {"certificate", pantallas::fichaCertificado, &certific.asunto, "Cubierta revisada",
         &encargos.certifica},
        {"presentation sheet", pantallas::fichaHojaPresentacion, &presenta.feotrostxt, "Planos revisados",
         &encargos.hoja_pres},
        {"end-of-works sheet", pantallas::fichaFinalObra, &final_ob.num_vivie, "2", &encargos.f_o_estadi},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        app.db.execute(QString("UPDATE encargos SET %1 = 0 WHERE codigo = '00002'").arg(c.marca->name()));
        auto ficha = abrirFicha<FichaSobreEncargo>(c.pantalla, {Accion::Editar, {}, "00002"});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        mostrarActiva(*ficha);
        escribirEnCampo(*ficha, *c.campo, c.texto);
        guion.espera("¿Desea grabar los cambios realizados?", Respuesta::Si);
        ficha->close();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_TRUE(app.db.find(encargos.codigo, "00002").value()[*c.marca]);
    }
}

} // namespace
} // namespace tavorix::test
