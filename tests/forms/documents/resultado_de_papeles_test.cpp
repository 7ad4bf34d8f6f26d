#include "clases/ficha.h"
#include "clases/lista.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/impresion.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

class ResultadoDePapeles : public ConPantallas {
protected:
    ResultadoDePapeles() { cargarDocumentos(app); }

    struct Caso {
        Ficha ficha;
        const char* codigo;
    };
    // The commission in Béjar holds one paper of each kind (two documents).
    static constexpr const char* encargo = "00002";
    const std::vector<Caso> casos{
        {pantallas::fichaDocumento, "00002"},
        {pantallas::fichaCertificado, "00001"},
        {pantallas::fichaHojaPresentacion, "00001"},
        {pantallas::fichaEstudio, ""},
        {pantallas::fichaFinalObra, ""},
    };
};

// Escape, as the close box, leaves each card of a commission's papers, on show or untouched in editing, without
// a question, and hands back nothing.
TEST_F(ResultadoDePapeles, EscapeLeavesEachCardHandingBackNothing)
{
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.ficha.nombre);
        for (const Accion accion : {Accion::Ver, Accion::Editar}) {
            auto ficha = abrirFicha<FormPlantilla>(caso.ficha, {accion, caso.codigo, encargo});
            ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : ficha.get(),
                            Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_TRUE(guion.mensajes.empty());
            EXPECT_FALSE(ficha->isVisible()) << (accion == Accion::Ver ? "VER" : "EDITAR");
            EXPECT_EQ(ficha->valorSalida(), "") << (accion == Accion::Ver ? "VER" : "EDITAR");
        }
    }
}

// A new study, end-of-works sheet or certificate holds its defaults as changes: printing it untouched asks to
// keep them first, as its close box does, and No leaves nothing stored to print.
TEST_F(ResultadoDePapeles, PrintingAnUntouchedNewPaperAsksAboutItsDefaults)
{
    std::vector<PeticionImpresion> impresas;
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
        impresas.push_back(peticion);
        return nullptr;
    });
    const struct {
        Ficha ficha;
        const char* tabla;
        const char* nada;
    } fichas[] = {
        {pantallas::fichaEstudio, "estudio", "No se ha redactado el ESTUDIO correspondiente"},
        {pantallas::fichaFinalObra, "final_ob", "No se han rellenado los datos de Final de Obra"},
        {pantallas::fichaCertificado, "certific",
         "No se ha redactado el Informe o Certificado correspondiente"},
    };
    for (const auto& caso : fichas) {
        SCOPED_TRACE(caso.ficha.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.ficha, {Accion::Nuevo, {}, "00001"});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
        guion.espera(caso.nada);
        clic(ficha->boton("Cmdimprimir1"));
        EXPECT_TRUE(guion.cumplido());
        guion.mensajes.clear();
        EXPECT_TRUE(impresas.empty());
        EXPECT_EQ(app.db.scalar(QString("SELECT count(*) FROM %1 WHERE cod_expte = '00001'").arg(caso.tabla)),
                  Value(0));
    }
}

// A paper on show looked at under another model, or not touched at all, goes to the commission's other paper
// with its search button without a question: nothing on show is ever stored, and the card stays on show.
TEST_F(ResultadoDePapeles, OnShowTheSearchButtonAsksNothingAndStaysOnShow)
{
    app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
        .require();
    app.db.execute(
        "INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
        "('00002', '00002', '2024-03-08', 'Hoja de presentación. Estudio de seguridad y salud', 'C')");
    app.db.execute(
        "INSERT INTO certific (cod_certif, cod_expte, cod_prom, tipo, asunto, localidad, fecha) VALUES "
        "('00002', '00002', '*', 2, 'Humedades del desván', 'BÉJAR', '2024-03-08')");
    const struct {
        Ficha ficha;
        const char* caja;
        const char* elegido;
    } fichas[] = {{pantallas::fichaHojaPresentacion, "cod_hoja", "00002"},
                  {pantallas::fichaCertificado, "asunto", "Humedades del desván"}};
    for (const auto& caso : fichas) {
        SCOPED_TRACE(caso.ficha.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.ficha, {Accion::Ver, "00001", encargo});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        if (auto* arbol = ficha->findChild<QTreeWidget*>("oleTree")) {
            // Another model looked at: the tree stays usable on show.
            QTreeWidgetItem* otro = arbol->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive).value(1);
            ASSERT_TRUE(otro);
            clicNodo(arbol, otro);
        }
        QAbstractButton* buscar = ficha->findChild<QAbstractButton*>("cmdBuscar");
        ASSERT_TRUE(buscar && buscar->isVisible());
        alAbrirse([](QWidget& ventanaModal) {
            auto* picker = dynamic_cast<FormLista*>(&ventanaModal);
            ASSERT_TRUE(picker);
            clicCelda(picker->rejilla(), 1, 0);
            aceptarLista(*picker);
        });
        clic(buscar);
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        EXPECT_EQ(ficha->accion(), Accion::Ver);
        QLineEdit* caja = ficha->findChild<QLineEdit*>(caso.caja);
        ASSERT_TRUE(caja);
        EXPECT_EQ(caja->text(), caso.elegido);
        EXPECT_FALSE(caja->isEnabled() && !caja->isReadOnly());
        clic(ficha->boton("Cmdsalir1"));
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(ficha->valorSalida(), encargo);
    }
    EXPECT_EQ(app.db.first(presenta, where(presenta.cod_hoja, "00001")).value()[presenta.tipo], "J");
}

} // namespace
} // namespace tavorix::test
