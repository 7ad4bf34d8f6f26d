// Each save of a stored contract gives its commission the contract's model as the last one, also when nothing
// on the card was changed: Aceptar, Validar and the print's save alike.
#include "clases/pantallas/contratos.h"
#include "clases/pantallas/impresion.h"
#include "forms/contracts/ficha_contrato.h"
#include "prgs/contratos/contrato.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QPushButton>

namespace tavorix::test {
namespace {

class UltimoModelo : public ConPantallas {
protected:
    UltimoModelo() { cargarReferencia(app); }
};

TEST_F(UltimoModelo, EverySaveOfAStoredContractMakesItsModelTheCommissionsLast)
{
    registro.registrar(pantallas::imcopias,
                       [](Contexto&, const PeticionImpresion&) -> Formulario* { return nullptr; });
    Record guardado = *contratoNuevo(app, "00002", "contrato01", "Modelo");
    guardado.set(contrato.fecha_cont, Date(2024, 3, 15));
    guardarContrato(app, guardado).require();
    for (const char* boton : {"Cmdaceptar", "cmdvalidar", "cmdimprimir"}) {
        SCOPED_TRACE(boton);
        // Another model made a contract of the commission since.
        app.db.execute("UPDATE encargos SET mcontrato = 'contrato02' WHERE codigo = '00002'");
        auto ficha = abrirFicha<FichaContrato>(
            pantallas::fichaContrato, pantallas::aperturaDeContrato({"00002", "contrato01", 0, 1, {}, true}));
        ASSERT_TRUE(ficha);
        clic(ficha->boton(boton));
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.mcontrato].trimmed(), "contrato01");
        const QString nodos = "SELECT count(*) FROM arbol WHERE cod_expte = '00002' AND file = 'contrato01'";
        EXPECT_EQ(app.db.scalar(nodos).toText(), "1");
    }
}

} // namespace
} // namespace tavorix::test
