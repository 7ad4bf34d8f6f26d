#include "clases/pantallas/directorio.h"
#include "clases/pantallas/impresion.h"
#include "forms/directory/ficha_colegiado.h"
#include "forms/directory/ficha_sociedad.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

namespace tavorix::test {
namespace {

/// The member and company cards, whose first record is made as the principal one, printed after a change the
/// user declines to keep.
class PrincipalTrasSoltar : public ConPantallas {
protected:
    PrincipalTrasSoltar()
    {
        registro.registrar(pantallas::imcopias, [this](Contexto&, const PeticionImpresion& p) -> Formulario* {
            impresos.push_back(p.condcampo);
            return nullptr;
        });
    }

    void escribir(FormPlantilla& ficha, const FieldBase& campo, const QString& texto)
    {
        ficha.control(campo)->widget()->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        teclear(texto);
        pulsar(Qt::Key_Tab);
    }

    /// Types in `campo`, prints and answers No to keeping the change.
    void imprimirSinGuardar(FormPlantilla& ficha, const FieldBase& campo, const QString& pregunta)
    {
        escribir(ficha, campo, "Ramos");
        guion.espera(pregunta, Respuesta::No);
        clic(ficha.boton("Cmdimprimir1"));
        EXPECT_TRUE(guion.cumplido());
        guion.mensajes.clear();
    }

    std::vector<QString> impresos;
};

// The first member and the first company are made as the principal one, "00001"; a change dropped before a
// print leaves that new principal on the card, not a blank record without a code or a flag.
TEST_F(PrincipalTrasSoltar, TheFirstPrincipalStaysAsMadeAfterADroppedChange)
{
    app.db.execute("DELETE FROM personal");
    {
        auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        imprimirSinGuardar(*ficha, personal.apellido1, "¿Desea confirmar los datos del Colegiado?");
        ASSERT_TRUE(ficha->isVisible());
        EXPECT_EQ(ficha->control(personal.codigo)->valor().toText(), "00001");
        EXPECT_EQ(ficha->control(personal.colegio)->valor().toText(), app.ajustes._nombrecol);
        EXPECT_EQ(ficha->control(personal.modo_ejerc)->valor().toText(), "1");
        EXPECT_TRUE(ficha->fila()[personal.principal]);
        EXPECT_EQ(ficha->fila()[personal.cod_col], app.ajustes._ncolegio);
        EXPECT_EQ(ficha->control(personal.apellido1)->valor().toText().trimmed(), "");
    }
    app.db.execute("DELETE FROM soc_apa");
    app.db.execute("DELETE FROM soc_prof");
    {
        auto ficha = abrirFicha<FichaSociedad>(pantallas::fichaSociedad, {Accion::Editar});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        imprimirSinGuardar(*ficha, soc_prof.soc_nombre,
                           "¿Desea confirmar los datos de la Sociedad Profesional?");
        ASSERT_TRUE(ficha->isVisible());
        EXPECT_EQ(ficha->control(soc_prof.codigo)->valor().toText(), "00001");
        auto* principal = qobject_cast<QAbstractButton*>(ficha->control(soc_prof.principal)->widget());
        ASSERT_TRUE(principal);
        EXPECT_TRUE(principal->isChecked());
        EXPECT_EQ(ficha->control(soc_prof.soc_nombre)->valor().toText().trimmed(), "");
        EXPECT_EQ(ficha->windowTitle(), "Sociedad Profesional  [Nuevo]");
    }
    EXPECT_EQ(impresos, (std::vector<QString>{"00001", "00001"}));
}

// The member then written and stored is the principal one, of the current college, and the settings name him.
TEST_F(PrincipalTrasSoltar, TheFirstMemberWrittenAfterADroppedChangeIsStoredAsThePrincipal)
{
    app.db.execute("DELETE FROM personal");
    auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar});
    ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
    imprimirSinGuardar(*ficha, personal.nombre, "¿Desea confirmar los datos del Colegiado?");
    escribir(*ficha, personal.nombre, "Íñigo");
    escribir(*ficha, personal.apellido1, "Peña");
    escribir(*ficha, personal.apellido2, "Sáez");
    escribir(*ficha, personal.dni_nif, "12345678Z");
    escribir(*ficha, personal.colegiado, "812");
    escribir(*ficha, personal.coef_malus, "1");
    guion.espera("Se desconoce la titulación");
    EXPECT_FALSE(ficha->validar());
    EXPECT_TRUE(ficha->validar());
    const std::optional<Record> guardado = app.db.find(personal.codigo, "00001");
    ASSERT_TRUE(guardado);
    EXPECT_TRUE((*guardado)[personal.principal]);
    EXPECT_EQ((*guardado)[personal.colegio].trimmed(), app.ajustes._nombrecol.trimmed());
    EXPECT_EQ((*guardado)[personal.modo_ejerc], 1);
    EXPECT_EQ(app.ajustes._colpral, "00001");
}

// A stored member's change dropped before a print puts back what the row governs: the caption names him as
// stored, and the other insurer's name is closed again with its box unticked.
TEST_F(PrincipalTrasSoltar, AMembersDroppedChangeGivesBackTheCaptionAndTheBoxesItOpened)
{
    auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar, "00002"});
    ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
    const QString titulo = ficha->windowTitle();
    QTabBar* pestanas = ficha->findChild<QTabWidget*>()->tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
    auto* aseguradora = qobject_cast<QLineEdit*>(ficha->control(personal.nomb_segur)->widget());
    ASSERT_FALSE(aseguradora->isEnabled());
    clic(qobject_cast<QAbstractButton*>(ficha->control(personal.otro_segur)->widget()));
    ASSERT_TRUE(aseguradora->isEnabled());
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(0).center());
    imprimirSinGuardar(*ficha, personal.nombre, "¿Desea confirmar los datos del Colegiado?");
    EXPECT_EQ(ficha->windowTitle(), titulo);
    EXPECT_FALSE(aseguradora->isEnabled());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(ficha->control(personal.otro_segur)->widget())->isChecked());
    EXPECT_EQ(impresos, std::vector<QString>{"00002"});
}

} // namespace
} // namespace tavorix::test
