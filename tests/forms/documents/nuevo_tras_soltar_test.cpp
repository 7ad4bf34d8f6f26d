#include "clases/ficha.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/salida.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tavorix::test {
namespace {

/// A new paper whose first entries the user declines to keep before a print or a Word document, and which he
/// then goes on to write on the same card.
class NuevoTrasSoltar : public ConPantallas {
protected:
    NuevoTrasSoltar()
    {
        cargarDocumentos(app);
        registro.registrar(pantallas::imcopias,
                           [](Contexto&, const PeticionImpresion&) -> Formulario* { return nullptr; });
        registro.registrar(pantallas::configword,
                           [](Contexto&, const PeticionDocumento&) -> Formulario* { return nullptr; });
    }
};

// Declining to keep a new paper's entries drops them, not the card's new paper: the blank one that takes its
// place belongs to the same commission and starts as a new one does, so what the user then writes is stored
// as that commission's.
TEST_F(NuevoTrasSoltar, TheNewPaperAfterADeclinedKeepStartsAsANewOne)
{
    const struct {
        Ficha ficha;
        const char* boton;
        const char* nada; ///< what the print says when nothing is stored, none for the Word button
        const char* caja;
        const Table& tabla;
        std::vector<std::pair<const FieldBase*, Value>> defectos;
    } casos[] = {
        {pantallas::fichaEstudio,
         "Cmdimprimir1",
         "No se ha redactado el ESTUDIO correspondiente",
         "denomina",
         estudio,
         {{&estudio.cod_expte, "00001"},
          {&estudio.tipo, 1},
          {&estudio.enc_antes, true},
          {&estudio.construc, "Construcciones del Tormes, S.A."}}},
        {pantallas::fichaEstudio,
         "Cmdword1",
         nullptr,
         "denomina",
         estudio,
         {{&estudio.cod_expte, "00001"}, {&estudio.tipo, 1}, {&estudio.enc_antes, true}}},
        {pantallas::fichaCertificado,
         "Cmdword1",
         nullptr,
         "asunto",
         certific,
         {{&certific.cod_expte, "00001"},
          {&certific.cod_prom, "*"},
          {&certific.tipo, 1},
          {&certific.localidad, "SALAMANCA"},
          {&certific.fecha, Date(2024, 3, 15)}}},
        {pantallas::fichaFinalObra,
         "Cmdimprimir1",
         "No se han rellenado los datos de Final de Obra",
         "num_edif",
         final_ob,
         {{&final_ob.cod_expte, "00001"}, {&final_ob.colegio, 37}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.ficha.nombre) + " " + caso.boton);
        auto ficha = abrirFicha<FormPlantilla>(caso.ficha, {Accion::Nuevo, {}, "00001"});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        QWidget* caja = nullptr;
        for (QWidget* w : ficha->findChildren<QWidget*>(caso.caja))
            if (w->isVisible())
                caja = w;
        ASSERT_TRUE(caja) << caso.caja;
        QTest::mouseClick(caja, Qt::LeftButton);
        teclear("1");
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
        if (caso.nada)
            guion.espera(caso.nada);
        clic(ficha->boton(caso.boton));
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        guion.mensajes.clear();
        ASSERT_TRUE(ficha->isVisible());
        for (const auto& [campo, valor] : caso.defectos)
            EXPECT_EQ(ficha->fila().value(*campo), valor) << campo->name().toStdString();
    }
}

// What the user writes on that blank paper and accepts is stored as a paper of the card's commission, with the
// starting values of a new one.
TEST_F(NuevoTrasSoltar, APaperWrittenAfterADeclinedKeepIsStoredWithItsCommission)
{
    {
        auto ficha = abrirFicha<FormPlantilla>(pantallas::fichaEstudio, {Accion::Nuevo, {}, "00001"});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        QLineEdit* construc = cajaDeCampo(*ficha, estudio.construc);
        ASSERT_TRUE(construc);
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
        guion.espera("No se ha redactado el ESTUDIO correspondiente");
        clic(ficha->boton("Cmdimprimir1"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(construc->text(), "Construcciones del Tormes, S.A.");
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(ficha->isVisible());
        const Records guardados = app.db.select(estudio, where(estudio.cod_expte, "00001"));
        ASSERT_EQ(guardados.size(), 1u);
        EXPECT_EQ(guardados.front()[estudio.denomina],
                  "Edificio de 12 viviendas y garaje en la calle Peña de Francia");
        EXPECT_EQ(guardados.front()[estudio.tipo], 1);
        EXPECT_TRUE(app.db.find(encargos.codigo, "00001").value()[encargos.estudio]);
        EXPECT_EQ(app.db.count(estudio, where(estudio.cod_expte, "")), 0);
    }
    {
        auto ficha = abrirFicha<FormPlantilla>(pantallas::fichaCertificado, {Accion::Nuevo, {}, "00001"});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        QLineEdit* asunto = cajaDeCampo(*ficha, certific.asunto);
        ASSERT_TRUE(asunto);
        reescribir(asunto, "Estado de la obra");
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
        clic(ficha->boton("Cmdword1"));
        EXPECT_TRUE(guion.cumplido());
        guion.mensajes.clear();
        EXPECT_EQ(asunto->text(), "");
        reescribir(asunto, "Estado de la estructura");
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        EXPECT_FALSE(ficha->isVisible());
        const Records guardados = app.db.select(certific, where(certific.cod_expte, "00001"));
        ASSERT_EQ(guardados.size(), 1u);
        EXPECT_EQ(guardados.front()[certific.asunto], "Estado de la estructura");
        EXPECT_EQ(guardados.front()[certific.localidad], "SALAMANCA");
        EXPECT_EQ(guardados.front()[certific.fecha], Date(2024, 3, 15));
        EXPECT_EQ(guardados.front()[certific.cod_prom], "*");
        EXPECT_FALSE(guardados.front()[certific.cod_certif].trimmed().isEmpty());
    }
}

} // namespace
} // namespace tavorix::test
