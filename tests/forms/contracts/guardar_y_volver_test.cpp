#include "clases/pantallas/contratos.h"
#include "clases/pantallas/impresion.h"
#include "forms/contracts/arbol_contratos.h"
#include "forms/contracts/ficha_contrato.h"
#include "prgs/contratos/contrato.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

class GuardarYVolver : public ConPantallas {
protected:
    GuardarYVolver() { cargarReferencia(app); }
};

// Each save of a stored contract, whether it closes the card or keeps it open, and even with nothing changed,
// writes its model into the commission as the one it last used.
TEST_F(GuardarYVolver, EverySaveOfAContractRemembersItsModelInTheCommission)
{
    for (const char* boton : {"cmdvalidar", "Cmdaceptar"}) {
        SCOPED_TRACE(boton);
        app.db.execute("UPDATE encargos SET mcontrato = 'contrato04' WHERE codigo = '00001'");
        auto ficha = abrirFicha<FichaContrato>(
            pantallas::fichaContrato, pantallas::aperturaDeContrato({"00001", "contrato02", 0, 1, {}, true}));
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        ASSERT_EQ(ficha->windowTitle(), "Contrato");
        clic(ficha->boton(boton));
        EXPECT_EQ(app.db.find(encargos.codigo, "00001").value()[encargos.mcontrato].trimmed(), "contrato02");
    }
}

// A new contract asked for on a commission whose last model has its contract: answered Yes, a model chosen that
// already has another contract of the commission opens that contract to be edited, not a second one.
TEST_F(GuardarYVolver, ANewContractOfAModelAlreadyContractedEditsThatContract)
{
    Record otro = *contratoNuevo(app, "00001", "contrato04", "Informe");
    otro.set(contrato.fecha_cont, Date(2024, 3, 20));
    otro.set(contrato.forma_pago, "al contado");
    guardarContrato(app, otro).require();
    app.db.execute("UPDATE encargos SET mcontrato = 'contrato02' WHERE codigo = '00001'");
    guion.espera("¿Desea crear otro contrato para el mismo encargo profesional?", Respuesta::Si);
    alAbrirse([](QWidget& lista) {
        // The models in the order of their titles: the third is the report's.
        clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 2);
        aceptarLista(lista);
    });
    auto ficha = abrirFicha<FichaContrato>(pantallas::fichaContrato,
                                           pantallas::aperturaDeContrato({"00001", {}, 1, 1, {}, false}));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_TRUE(ficha);
    ASSERT_FALSE(ficha->cerradoAlAbrir());
    EXPECT_EQ(ficha->windowTitle(), "Contrato");
    EXPECT_EQ(ficha->fila()[contrato.contrato].trimmed(), "contrato04");
    EXPECT_EQ(ficha->fila()[contrato.forma_pago].trimmed(), "al contado");
    EXPECT_EQ(ficha->fila()[contrato.fecha_cont], Date(2024, 3, 20));
    clic(ficha->boton("Cmdaceptar"));
    EXPECT_EQ(app.db.count(contrato, where(contrato.cod_expte, "00001")), 2);
}

// The tree's buttons that open something and come back leave the user in the tree: the clause editor, the
// print dialog and the new model dialog, once they close.
TEST_F(GuardarYVolver, BackFromTheClausesOrThePrintTheUserIsInTheTree)
{
    Record fila = *contratoNuevo(app, "00001", "contrato01", "Dirección");
    fila.set(contrato.fecha_cont, Date(2024, 3, 15));
    guardarContrato(app, fila).require();
    bool impreso = false;
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion&) -> Formulario* {
        impreso = true;
        return nullptr;
    });
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    mostrarActiva(arbol);
    const auto nodos =
        arbol.vista()->findItems("Dirección de la ejecución de la obra", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(nodos.isEmpty());
    QTreeWidgetItem* modelo = nodos.front();
    clicNodo(arbol.vista(), modelo);
    alAbrirse([](QWidget& editor) { editor.close(); });
    clic(arbol.boton("cmdClausulas"));
    mostrarActiva(arbol);
    EXPECT_EQ(QApplication::focusWidget(), arbol.vista());

    ASSERT_EQ(modelo->childCount(), 1);
    modelo->setExpanded(true);
    clicNodo(arbol.vista(), modelo->child(0));
    arbol.boton("cmdImprimirContrato")->setFocus();
    clic(arbol.boton("cmdImprimirContrato"));
    ASSERT_TRUE(impreso);
    EXPECT_EQ(QApplication::focusWidget(), arbol.vista());

    // A new model, added under the folder, leaves the user in the tree too.
    arbol.boton("cmdNuevoModelo")->setFocus();
    alAbrirse([](QWidget& carpeta) {
        teclear("Peritaje");
        clic(carpeta.findChild<QPushButton*>("CmdAceptar"));
    });
    clic(arbol.boton("cmdNuevoModelo"));
    mostrarActiva(arbol);
    ASSERT_FALSE(arbol.vista()->findItems("Peritaje", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), arbol.vista());
}

// The key of a new node is the highest key left in the tree plus one: a model made and deleted gives its
// number, and with it its model code, to the next model.
TEST_F(GuardarYVolver, ADeletedModelsNumberIsGivenAgain)
{
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    mostrarActiva(arbol);
    const auto nuevoModelo = [&](const QString& titulo) {
        alAbrirse([titulo](QWidget& carpeta) {
            teclear(titulo);
            clic(carpeta.findChild<QPushButton*>("CmdAceptar"));
        });
        clic(arbol.boton("cmdNuevoModelo"));
        return app.db.scalar("SELECT trim(key) || ' ' || trim(file) FROM arbol WHERE trim(text) = ?", {titulo})
            .toText();
    };
    EXPECT_EQ(nuevoModelo("Peritaje"), "21_ con_000021");
    const auto nodos = arbol.vista()->findItems("Peritaje", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(nodos.size(), 1);
    clicNodo(arbol.vista(), nodos.front());
    guion.espera("Se dispone a eliminar el modelo de Contrato seleccionado", Respuesta::Si);
    clic(arbol.boton("cmdEliminarModelo"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_TRUE(arbol.vista()->findItems("Peritaje", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    EXPECT_EQ(nuevoModelo("Tasación"), "21_ con_000021");
}

// A double click opens a contract's card, and nothing on a model, base or the user's own, or on the folder.
TEST_F(GuardarYVolver, ADoubleClickOnAModelOrTheFolderOpensNothing)
{
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    mostrarActiva(arbol);
    alAbrirse([](QWidget& carpeta) {
        teclear("Peritaje");
        clic(carpeta.findChild<QPushButton*>("CmdAceptar"));
    });
    clic(arbol.boton("cmdNuevoModelo"));
    QString abierta;
    alAbrirse([&](QWidget& ventana) {
        abierta = ventana.objectName();
        ventana.close();
    });
    for (const QString& texto : {QString("Peritaje"), QString("Dirección de la ejecución de la obra")}) {
        const auto nodos = arbol.vista()->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(nodos.size(), 1) << texto.toStdString();
        clicNodo(arbol.vista(), nodos.front(), true);
        QApplication::processEvents();
    }
    clicNodo(arbol.vista(), arbol.vista()->topLevelItem(0), true);
    QApplication::processEvents();
    EXPECT_EQ(abierta, "");
    EXPECT_TRUE(arbol.isVisible());
}

// A title of blanks is no title: the new model dialog refuses it and sends the user back to it.
TEST_F(GuardarYVolver, ATitleOfBlanksIsNoTitle)
{
    auto dialogo = abrir(pantallas::carpeta, {});
    mostrarActiva(*dialogo);
    ASSERT_EQ(enfocado(), "titulo");
    teclear("   ");
    guion.espera("Titulo del tipo de Contrato desconocido");
    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(enfocado(), "titulo");
}

// "Contraer todo" folds every node of the tree, and "Expandir todo" unfolds every one.
TEST_F(GuardarYVolver, TheTreeFoldsAndUnfoldsWhole)
{
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    const auto todos = [&](bool abiertos) {
        int distintos = 0;
        for (QTreeWidgetItemIterator i(arbol.vista()); *i; ++i)
            if ((*i)->childCount() > 0 && (*i)->isExpanded() != abiertos)
                ++distintos;
        return distintos;
    };
    clic(arbol.boton("cmdExpandir"));
    EXPECT_EQ(todos(true), 0);
    clic(arbol.boton("cmdContraer"));
    EXPECT_EQ(todos(false), 0);
}

// Made as small as it lets itself be made, the tree still holds its description and its whole row of buttons:
// the tree gives up room, not the buttons.
TEST_F(GuardarYVolver, AtItsSmallestTheTreeKeepsItsDescriptionAndButtonsInSight)
{
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    QWidget* marco = qobject_cast<QMdiSubWindow*>(arbol.parentWidget()) ? arbol.parentWidget() : &arbol;
    EXPECT_EQ(arbol.minimumSize(), QSize(400, 250));
    marco->resize(marco->minimumSize().expandedTo(marco->minimumSizeHint()));
    arbol.resize(arbol.minimumSize());
    QApplication::processEvents();
    ASSERT_LE(arbol.width(), 400 + 40);
    QList<QWidget*> partes{arbol.findChild<QWidget*>("descript"), arbol.vista()};
    for (QToolButton* boton : arbol.findChildren<QToolButton*>())
        partes << boton;
    for (QWidget* parte : partes) {
        SCOPED_TRACE(parte->objectName().toStdString());
        const QRect donde(parte->mapTo(&arbol, QPoint(0, 0)), parte->size());
        EXPECT_TRUE(arbol.rect().contains(donde))
            << donde.x() << "," << donde.y() << " " << donde.width() << "x" << donde.height() << " in "
            << arbol.width() << "x" << arbol.height();
    }
    EXPECT_LE(arbol.vista()->geometry().bottom(), arbol.findChild<QWidget*>("descript")->geometry().top());
}

} // namespace
} // namespace tavorix::test
