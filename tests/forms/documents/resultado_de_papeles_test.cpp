#include "clases/controles/cajas.h"
#include "clases/ficha.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/impresion.h"
#include "forms/documents/ficha_finalobra.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tavorix::test {
namespace {

class ResultadoDePapeles : public ConPantallas {
protected:
    ResultadoDePapeles() { cargarDocumentos(app); }

    struct Caso {
        Ficha ficha;
        const char* codigo;
        const char* aceptado; ///< what Aceptar of the untouched record hands back
    };
    // The commission in Béjar holds one paper of each kind (two documents).
    static constexpr const char* encargo = "00002";
    const std::vector<Caso> casos{
        {pantallas::fichaDocumento, "00002", "00002"},
        {pantallas::fichaCertificado, "00001", "00001"},
        {pantallas::fichaHojaPresentacion, "00001", "00001"},
        {pantallas::fichaEstudio, "", "00002"},
        {pantallas::fichaFinalObra, "", "00002"},
    };
};

// What each card of a commission's papers hands back to the one that opened it: Salir of a paper on show its
// commission, Escape (the close box) nothing, and Aceptar the paper's own key.
TEST_F(ResultadoDePapeles, EachWayOutHandsBackWhatItPromises)
{
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.ficha.nombre);
        {
            auto ficha = abrirFicha<FormPlantilla>(caso.ficha, {Accion::Ver, caso.codigo, encargo});
            ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
            clic(ficha->boton("Cmdsalir1"));
            EXPECT_FALSE(ficha->isVisible());
            EXPECT_EQ(ficha->valorSalida(), encargo);
        }
        for (const Accion accion : {Accion::Ver, Accion::Editar}) {
            auto ficha = abrirFicha<FormPlantilla>(caso.ficha, {accion, caso.codigo, encargo});
            ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : ficha.get(),
                            Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_TRUE(guion.cumplido());
            EXPECT_FALSE(ficha->isVisible()) << (accion == Accion::Ver ? "VER" : "EDITAR");
            EXPECT_EQ(ficha->valorSalida(), "") << (accion == Accion::Ver ? "VER" : "EDITAR");
        }
        {
            auto ficha = abrirFicha<FormPlantilla>(caso.ficha, {Accion::Editar, caso.codigo, encargo});
            ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
            clic(ficha->boton("Cmdaceptar1"));
            EXPECT_TRUE(guion.cumplido());
            EXPECT_FALSE(ficha->isVisible());
            EXPECT_EQ(ficha->valorSalida(), caso.aceptado);
        }
    }
}

// A new end-of-works sheet whose figures the user declines to keep before a print is dropped: the card stays
// open, and with no sheet left to print it says so instead of opening the print dialog.
TEST_F(ResultadoDePapeles, ANewEndOfWorksSheetDroppedAtItsPrintIsNotPrinted)
{
    std::vector<PeticionImpresion> impresas;
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
        impresas.push_back(peticion);
        return nullptr;
    });
    auto ficha = abrirFicha<FichaFinalObra>(pantallas::fichaFinalObra, {Accion::Nuevo, {}, "00001"});
    ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
    auto* viviendas = qobject_cast<QLineEdit*>(ficha->control(final_ob.num_vivie)->widget());
    ASSERT_TRUE(viviendas);
    QTest::mouseClick(viviendas, Qt::LeftButton);
    teclear("7");
    pulsar(Qt::Key_Tab);
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
    guion.espera("No se han rellenado los datos de Final de Obra");
    clic(ficha->boton("Cmdimprimir1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Impreso Final de Obra");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_TRUE(impresas.empty());
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(app.db.count(final_ob, where(final_ob.cod_expte, "00001")), 0);
}

} // namespace
} // namespace tavorix::test
