// The withholding the invoice card proposes as its box is entered is stored with the total it gives, whichever
// button stores the document while the user is still in the box.
#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "forms/invoicing/ficha_factura.h"
#include "prgs/database/tablas/facturas.h"
#include "support/pantallas/pantallas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tavorix::test {
namespace {

class RetencionPropuesta : public ConPantallas {};

TEST_F(RetencionPropuesta, TheProposedWithholdingIsStoredWithItsTotalByEverySave)
{
    registro.registrar(pantallas::imcopias,
                       [](Contexto&, const PeticionImpresion&) -> Formulario* { return nullptr; });
    app.ajustes._irpf = 7;
    struct Caso {
        const char* como;
        std::function<void(FichaFactura&)> guardar;
        const char* pregunta;
    } casos[] = {
        {"Aceptar", [](FichaFactura& f) { clic(f.boton("Cmdaceptar1")); }, nullptr},
        {"Validar", [](FichaFactura& f) { clic(f.boton("Cmdvalidar1")); }, nullptr},
        {"Imprimir", [](FichaFactura& f) { clic(f.boton("Cmdimprimir1")); }, nullptr},
        {"close box", [](FichaFactura& f) { f.close(); }, "Se han realizado cambios"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        // Base 1,500 and sum 1,760, with no withholding yet.
        app.db.execute("UPDATE factural SET irpf = 0, total = 1760 WHERE orden = '2024/00001'");
        auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        mostrarActiva(*ficha);
        auto* irpf = qobject_cast<QLineEdit*>(ficha->control(factural.irpf)->widget());
        ASSERT_TRUE(irpf);
        QTest::mouseClick(irpf, Qt::LeftButton);
        ASSERT_EQ(irpf->text().trimmed(), "7,00");
        if (c.pregunta)
            guion.espera(c.pregunta, Respuesta::Si);
        c.guardar(*ficha);
        EXPECT_TRUE(guion.cumplido());
        const Record guardada = app.db.find(factural.orden, "2024/00001").value();
        EXPECT_EQ(guardada[factural.irpf], Decimal(7));
        EXPECT_EQ(guardada[factural.total], Decimal(1655)); // 1,760 less 7 % of 1,500
    }
}

} // namespace
} // namespace tavorix::test
