/*
 * Deletes a commission through its own card while the tree of contracts and the card of one of its
 * contracts stand open, then checks the windows and the tables. Two commissions get a contract of
 * the same model, so the one left alone is the control: its counts are taken before the deletion
 * and compared after it. The answers to the questions are queued in guion before the click that
 * raises them.
 */
#include "clases/pantallas/contratos.h"
#include "clases/pantallas/encargos.h"
#include "forms/contracts/arbol_contratos.h"
#include "forms/contracts/ficha_contrato.h"
#include "prgs/contratos/contrato.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

class ContratosDelEncargo : public ConPantallas {
protected:
    ContratosDelEncargo() { cargarReferencia(app); }
};

// A commission deleted with its contracts first closes the contract card and the tree of contracts left open,
// without keeping what was typed in them, and takes its contracts and their nodes; another commission's stay.
TEST_F(ContratosDelEncargo, DeletingACommissionClosesTheOpenContractScreensAndTakesItsContracts)
{
    // Both contracts use one model on purpose: a deletion that went by the model's code alone
    // would also take the contract of 00001 and fail the last two counts.
    for (const char* encargo : {"00001", "00002"}) {
        Record fila = *contratoNuevo(app, encargo, "contrato01", "Modelo");
        fila.set(contrato.fecha_cont, Date(2024, 3, 15));
        guardarContrato(app, fila).require();
    }
    app.db.execute("UPDATE encargos SET mcontrato = 'contrato01'");
    // The table's name goes in by arg because SQL cannot bind a name; the commission's code is
    // bound.
    const auto cuantos = [this](const char* tabla, const char* encargo) {
        return app.db
            .scalar(QString("SELECT count(*) FROM %1 WHERE cod_expte = ?").arg(tabla), {QString(encargo)})
            .toNumber()
            .toInt();
    };
    const int contratosDelOtro = cuantos("contrato", "00001"), nodosDelOtro = cuantos("arbol", "00001");
    ASSERT_GT(nodosDelOtro, 0);
    // A QPointer turns null when its window is destroyed, so the later checks hold for a window
    // that was deleted and for one just hidden.
    QPointer<Formulario> arbolAbierto = registro.abrirNoModal(app, pantallas::arbolcon, {});
    QPointer<Formulario> fichaAbierta = registro.abrirNoModal(
        app, pantallas::fichaContrato, pantallas::aperturaDeContrato({"00002", "contrato01", 0, 0, {}, true}));
    ASSERT_TRUE(arbolAbierto && arbolAbierto->isVisible());
    ASSERT_TRUE(fichaAbierta && fichaAbierta->isVisible());
    auto* ficha = dynamic_cast<FichaContrato*>(fichaAbierta.data());
    ASSERT_TRUE(ficha);
    ficha->fila().set(contrato.forma_pago, "Escrito sin guardar");

    auto encargo = abrir(pantallas::fichaEncargo, Apertura{Accion::Borrar, "00002"});
    ASSERT_TRUE(encargo);
    guion.espera("¿Confirma la eliminación del encargo activo", Respuesta::Si)
        .espera("CONTRATO", Respuesta::Si);
    clic(encargo->findChild<QAbstractButton*>("Cmdeliminar1"));
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(app.db.exists(encargos.codigo, "00002"));
    EXPECT_FALSE(fichaAbierta && fichaAbierta->isVisible());
    EXPECT_FALSE(arbolAbierto && arbolAbierto->isVisible());
    EXPECT_EQ(cuantos("contrato", "00002"), 0);
    EXPECT_EQ(cuantos("arbol", "00002"), 0);
    EXPECT_EQ(cuantos("contrato", "00001"), contratosDelOtro);
    EXPECT_EQ(cuantos("arbol", "00001"), nodosDelOtro);
}

} // namespace
} // namespace tavorix::test
