#include "clases/pantallas/contratos.h"
#include "forms/contracts/ficha_contrato.h"
#include "prgs/contratos/contrato.h"
#include "prgs/database/tablas/contratos.h"
#include "support/pantallas/pantallas.h"

#include "clases/pantallas/impresion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace tavorix::test {
namespace {

class ContratoGuardado : public ConPantallas {
protected:
    ContratoGuardado() { cargarReferencia(app); }

    QString padreDe(const QString& encargo, const QString& modelo)
    {
        return app.db
            .scalar("SELECT trim(parent) FROM arbol WHERE cod_expte = ? AND trim(file) = ?", {encargo, modelo})
            .toText();
    }

    std::unique_ptr<FichaContrato> abrirGuardado(const QString& encargo, const QString& modelo)
    {
        Record fila = *contratoNuevo(app, encargo, modelo, "Dirección");
        fila.set(contrato.fecha_cont, Date(2024, 3, 15));
        guardarContrato(app, fila).require();
        return abrirFicha<FichaContrato>(pantallas::fichaContrato,
                                         pantallas::aperturaDeContrato({encargo, modelo, 0, 1, {}, true}));
    }
};

// Each save of a stored contract puts its node under its model's node again, with nothing changed on the card
// too: a node left under another node comes back under its model.
TEST_F(ContratoGuardado, EverySaveOfAStoredContractPutsItsNodeUnderItsModel)
{
    Record fila = *contratoNuevo(app, "00002", "contrato01", "Dirección");
    fila.set(contrato.fecha_cont, Date(2024, 3, 15));
    guardarContrato(app, fila).require();
    ASSERT_EQ(padreDe("00002", "contrato01"), "1_");
    for (const char* boton : {"cmdvalidar", "Cmdaceptar"}) {
        SCOPED_TRACE(boton);
        app.db.execute(
            "UPDATE arbol SET parent = '3_' WHERE cod_expte = '00002' AND trim(file) = 'contrato01'");
        auto ficha = abrirFicha<FichaContrato>(
            pantallas::fichaContrato, pantallas::aperturaDeContrato({"00002", "contrato01", 0, 1, {}, true}));
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        ASSERT_EQ(ficha->windowTitle(), "Contrato");
        clic(ficha->boton(boton));
        EXPECT_EQ(padreDe("00002", "contrato01"), "1_");
    }
}

// A stored contract whose date the user has emptied is not printed nor written to Word: the refusal comes
// first, on the first page, and the card stays open with its stored date untouched.
TEST_F(ContratoGuardado, AStoredContractWhoseDateWasEmptiedIsNeitherPrintedNorWritten)
{
    bool impreso = false;
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion&) -> Formulario* {
        impreso = true;
        return nullptr;
    });
    for (const char* boton : {"cmdimprimir", "cmdword"}) {
        SCOPED_TRACE(boton);
        auto ficha = abrirGuardado("00002", "contrato01");
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        bool ajustes = false;
        alAbrirse([&](QWidget& dialogo) {
            ajustes = true;
            dialogo.close();
        });
        auto* fecha = ficha->control(contrato.fecha_cont)->widget()->findChild<QLineEdit*>();
        ASSERT_TRUE(fecha);
        QTest::mouseClick(fecha, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        auto* paginas = ficha->findChild<QTabWidget*>("Pageframe1");
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(2).center());
        ASSERT_EQ(paginas->currentIndex(), 2);
        guion.espera("Fecha del contrato desconocida");
        clic(ficha->boton(boton));
        ASSERT_TRUE(guion.cumplido());
        QApplication::processEvents();
        EXPECT_FALSE(impreso);
        EXPECT_FALSE(ajustes);
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_EQ(paginas->currentIndex(), 0);
        EXPECT_EQ(enfocado(), "fecha_cont");
        EXPECT_EQ(contratoDe(app.db, "00002", "contrato01").value()[contrato.fecha_cont], Date(2024, 3, 15));
        clic(ficha->boton("Cmdcancelar"));
        app.db.execute("DELETE FROM contrato WHERE cod_expte = '00002'");
        app.db.execute("DELETE FROM arbol WHERE cod_expte = '00002'");
    }
}

// The type of the contract is a box of the card like the title of the works: the user may word it otherwise
// than the model's title, and the contract is stored with the words typed.
TEST_F(ContratoGuardado, TheTypeTypedOnTheCardIsTheContractsType)
{
    auto ficha = abrirGuardado("00002", "contrato01");
    ASSERT_TRUE(ficha);
    ASSERT_FALSE(ficha->cerradoAlAbrir());
    auto* tipo = qobject_cast<QLineEdit*>(ficha->control(contrato.tipo_contr)->widget());
    ASSERT_TRUE(tipo);
    EXPECT_TRUE(tipo->isEnabled());
    EXPECT_FALSE(tipo->isReadOnly());
    QTest::mouseClick(tipo, Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("Direccion de ejecucion de la reforma");
    clic(ficha->boton("Cmdaceptar"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(contratoDe(app.db, "00002", "contrato01").value()[contrato.tipo_contr],
              "Direccion de ejecucion de la reforma");
}

} // namespace
} // namespace tavorix::test
