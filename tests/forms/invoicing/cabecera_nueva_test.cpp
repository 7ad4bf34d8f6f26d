#include "clases/pantallas/facturas.h"
#include "forms/invoicing/fact_nueva.h"
#include "forms/invoicing/ficha_factura.h"
#include "prgs/database/tablas/facturas.h"
#include "support/pantallas/pantallas.h"

#include <QComboBox>

namespace tavorix::test {
namespace {

using CabeceraNueva = ConPantallas;

// A new document goes to the commission's only client when it has one client and one member, and else stands
// for a document per client and member; only an invoice to a single client is billed as one. The block of
// flats has two clients and two members, the roof one client and one member.
TEST_F(CabeceraNueva, TheRecipientsOfANewDocumentFollowItsCommissionAndType)
{
    struct Caso {
        const char* encargo;
        int tipo;
        bool unCliente; ///< one of the block's clients taken away first
        const char* destinatarios;
        bool individualizada;
    };
    const Caso casos[] = {
        {"00002", 1, false, "00002", true}, {"00002", 2, false, "00002", false},
        {"00002", 3, false, "00002", true}, {"00001", 1, false, "*[4]", true},
        {"00001", 2, false, "*[4]", true},  {"00001", 2, true, "*[2]", false},
        {"00001", 3, true, "*[2]", true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.encargo) + " type " + std::to_string(caso.tipo) +
                     (caso.unCliente ? " one client" : ""));
        if (caso.unCliente)
            app.db.execute("DELETE FROM enc_clie WHERE codigo = '00001' AND cliente_id = '00002'");
        alAbrirse([tipo = caso.tipo](QWidget& ventana) {
            auto& dialogo = dynamic_cast<FactNueva&>(ventana);
            dialogo.tipo()->setCurrentIndex(tipo - 1);
            dialogo.aceptar();
        });
        auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Nuevo, {}, caso.encargo});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        const Record& cabecera = ficha->fila();
        EXPECT_EQ(cabecera[factural.tipo], QString::number(caso.tipo));
        EXPECT_EQ(cabecera[factural.cod_prom].trimmed(), caso.destinatarios);
        EXPECT_EQ(bool(cabecera[factural.varias_fac]), caso.individualizada);
        EXPECT_TRUE(cabecera[factural.comunicar]);
        EXPECT_EQ(cabecera[factural.por_par], Decimal(100));
        EXPECT_EQ(cabecera[factural.f_factura], app.hoy());
        EXPECT_EQ(cabecera[factural.cod_expte], caso.encargo);
        EXPECT_EQ(cabecera[factural.moneda].trimmed(), app.ajustes._monedatxt.trimmed());
        EXPECT_EQ(cabecera[factural.ejercicio], "2024");
        EXPECT_EQ(cabecera[factural.n_factura], QString(cabecera[factural.orden]).right(5));
        clic(ficha->boton("Cmdcancelar1"));
    }
}

} // namespace
} // namespace tavorix::test
