#include "forms/contracts/clausula.h"
#include "prgs/contratos/clausulas.h"
#include "prgs/database/tablas/catalogos.h"
#include "support/pantallas/pantallas.h"
#include "support/practica/practica.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace tavorix::test {
namespace {

class PaginasDelEditor : public ConPantallas {
protected:
    PaginasDelEditor() { cargarReferencia(app); }

    Clausula& editor()
    {
        ventana_ = abrir(pantallas::clausula, {"contrato01", "Dirección de la ejecución de la obra"});
        auto& editor = dynamic_cast<Clausula&>(*ventana_);
        QApplication::setActiveWindow(&editor);
        return editor;
    }

    /// The bar's buttons that are enabled, by name.
    static QStringList habilitados(Clausula& editor)
    {
        QStringList nombres;
        for (const char* nombre : {"cmdTop", "cmdPrev", "cmdNext", "cmdEnd", "cmdAdd", "cmdEdit", "cmdDelete"})
            if (editor.boton(nombre)->isEnabled())
                nombres << nombre;
        return nombres;
    }

private:
    std::unique_ptr<QWidget> ventana_;
};

// The list page of the clause editor only shows and deletes: the navigation, Agregar and Modificar wait for
// the data page, and the names to insert are taken away. Back on the data page the bar serves again.
TEST_F(PaginasDelEditor, TheListPageOnlyDeletes)
{
    Clausula& e = editor();
    clic(e.boton("cmdNext"));
    ASSERT_EQ(habilitados(e),
              QStringList({"cmdTop", "cmdPrev", "cmdNext", "cmdEnd", "cmdAdd", "cmdEdit", "cmdDelete"}));
    clicPestana(e, 1);
    ASSERT_EQ(e.findChild<QTabWidget*>()->currentIndex(), 1);
    EXPECT_EQ(habilitados(e), QStringList({"cmdDelete"}));
    auto* marcas = e.findChild<QComboBox*>("marcas");
    EXPECT_FALSE(marcas->isEnabled());
    EXPECT_EQ(marcas->count(), 0);
    clicPestana(e, 0);
    EXPECT_EQ(habilitados(e),
              QStringList({"cmdTop", "cmdPrev", "cmdNext", "cmdEnd", "cmdAdd", "cmdEdit", "cmdDelete"}));
}

// While a clause is added or edited the kind list and Ordenar are held off; they come back however the
// clause is left: saved, or given up with Modificar.
TEST_F(PaginasDelEditor, TheKindListAndOrdenarComeBackWhenAClauseIsGivenUp)
{
    Clausula& e = editor();
    auto* tipo = e.findChild<QComboBox*>("tipo");
    auto* ordenar = e.findChild<QPushButton*>("cmdOrdenar");
    for (const char* entrar : {"cmdEdit", "cmdAdd"}) {
        SCOPED_TRACE(entrar);
        clic(e.boton(entrar));
        ASSERT_TRUE(e.editable());
        EXPECT_FALSE(tipo->isEnabled());
        EXPECT_FALSE(ordenar->isEnabled());
        clic(e.boton("cmdEdit"));
        ASSERT_FALSE(e.editable());
        EXPECT_TRUE(tipo->isEnabled());
        EXPECT_TRUE(ordenar->isEnabled());
    }
}

// The model's title and the kind list stand above the pages: with the list showing, the user chooses the
// stipulations and the list shows them, still only deleting, and the data page is captioned by the kind.
TEST_F(PaginasDelEditor, TheKindIsChosenOverTheListPageAsOverTheClause)
{
    Clausula& e = editor();
    auto* tipo = e.findChild<QComboBox*>("tipo");
    auto* titulo = e.findChild<QLineEdit*>("tipo_contrato");
    auto* paginas = e.findChild<QTabWidget*>();
    ASSERT_TRUE(tipo && titulo && paginas);
    clicPestana(e, 1);
    ASSERT_EQ(paginas->currentIndex(), 1);
    EXPECT_TRUE(titulo->isVisible());
    EXPECT_EQ(titulo->text(), "TIPO CONTRATO: Dirección de la ejecución de la obra");
    ASSERT_TRUE(tipo->isVisible());
    ASSERT_TRUE(tipo->isEnabled());
    tipo->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(tipo->currentText(), "ESTIPULACIONES");

    EXPECT_EQ(paginas->currentIndex(), 1);
    EXPECT_EQ(paginas->tabText(0), "CONTENIDO ESTIPULACIONES");
    const Records estipulaciones = clausulasDe(app.db, "contrato01", "E");
    ASSERT_FALSE(estipulaciones.empty());
    ASSERT_EQ(e.rejilla()->model()->rowCount(), int(estipulaciones.size()));
    for (int i = 0; i < int(estipulaciones.size()); ++i)
        EXPECT_EQ(e.rejilla()->model()->index(i, 1).data().toString().trimmed(),
                  estipulaciones[i][clausul.textsimple].trimmed());
    EXPECT_EQ(habilitados(e), QStringList({"cmdDelete"}));
    EXPECT_EQ(e.fila()[clausul.tipo], "E");
}

// Turning to the list while a clause is being edited asks whether to keep what was typed: No gives it up and
// leaves the stored clause as it was; Yes stores it.
TEST_F(PaginasDelEditor, TurningToTheListWhileEditingAsksToSave)
{
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        SCOPED_TRACE(respuesta == Respuesta::Si ? "Yes" : "No");
        Clausula& e = editor();
        const qint64 clave = e.fila().key();
        const QString antes = e.fila()[clausul.textsimple];
        clic(e.boton("cmdEdit"));
        ASSERT_TRUE(e.editable());
        auto* corto = qobject_cast<QLineEdit*>(e.control(clausul.textsimple)->widget());
        ASSERT_TRUE(corto);
        QTest::mouseClick(corto, Qt::LeftButton);
        corto->selectAll();
        teclear("Cambiada");
        guion.espera("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?", respuesta);
        clicPestana(e, 1);
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
        EXPECT_FALSE(e.editable());
        QString guardado;
        for (const Record& fila : clausulasDe(app.db, "contrato01", "D"))
            if (fila.key() == clave)
                guardado = fila[clausul.textsimple];
        EXPECT_EQ(guardado, respuesta == Respuesta::Si ? QString("Cambiada") : antes);
        e.close();
    }
}

// Ordenar accepted refreshes the editor on the clause it stood on, which now shows its new position; the
// order given up leaves it where it was.
TEST_F(PaginasDelEditor, AfterOrdenarTheEditorStandsOnTheClauseItWasOn)
{
    Clausula& e = editor();
    clic(e.boton("cmdNext"));
    ASSERT_EQ(e.fila()[clausul.textsimple].trimmed(), "Condición del técnico");
    const qint64 clave = e.fila().key();
    auto* ordenar = e.findChild<QPushButton*>("cmdOrdenar");
    for (const char* boton : {"CmdCancelar", "CmdAceptar"}) {
        SCOPED_TRACE(boton);
        alAbrirse([boton](QWidget& dialogo) {
            auto* lista = dialogo.findChild<QListWidget*>();
            ASSERT_TRUE(lista);
            lista->addItem(lista->takeItem(1));
            clic(dialogo.findChild<QPushButton*>(boton));
        });
        clic(ordenar);
        EXPECT_EQ(e.fila().key(), clave);
        EXPECT_EQ(e.fila()[clausul.textsimple].trimmed(), "Condición del técnico");
    }
    EXPECT_EQ(e.control(clausul.orden)->valor().toText(), "3");
    EXPECT_EQ(e.rejilla()->model()->index(2, 1).data().toString().trimmed(), "Condición del técnico");
}

// A stipulation typed whole in the editor, as the user writes it, is stored under the model and the kind
// chosen, with the position typed and a short description of no more than its 60 characters.
TEST_F(PaginasDelEditor, AClauseTypedInTheEditorIsStoredUnderItsModelAndKind)
{
    Clausula& e = editor();
    e.elegirTipo(1);
    const int antes = int(clausulasDe(app.db, "contrato01", "E").size());
    clic(e.boton("cmdAdd"));
    ASSERT_TRUE(e.agregando());
    ASSERT_EQ(enfocado(), "clausula");
    teclear("Las visitas de obra serán semanales.");
    QTest::mouseClick(e.control(clausul.orden)->widget(), Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("7");
    QTest::mouseClick(e.control(clausul.textsimple)->widget(), Qt::LeftButton);
    teclear(QString(65, 'v'));
    clic(e.boton("cmdAdd"));
    ASSERT_FALSE(e.agregando());

    const Records clausulas = clausulasDe(app.db, "contrato01", "E");
    ASSERT_EQ(int(clausulas.size()), antes + 1);
    const auto nueva = std::ranges::find(clausulas, QString("Las visitas de obra serán semanales."),
                                         [](const Record& r) { return QString(r[clausul.clausula]); });
    ASSERT_NE(nueva, clausulas.end());
    EXPECT_EQ((*nueva)[clausul.orden], 7);
    EXPECT_EQ((*nueva)[clausul.textsimple], QString(60, 'v'));
    EXPECT_EQ((*nueva)[clausul.tipo], "E");
    EXPECT_EQ((*nueva)[clausul.contrato], "contrato01");
}

// A clause deleted takes only itself: the others of its model keep their positions, and the editor stands on
// the one that followed it, or on the one before after the last.
TEST_F(PaginasDelEditor, ADeletedClauseLeavesTheOthersWhereTheyWere)
{
    app.db.execute("DELETE FROM clausul WHERE trim(contrato) = 'contrato01'");
    app.db.execute(
        "INSERT INTO clausul (contrato, tipo, orden, textsimple) VALUES "
        "('contrato01', 'D', 1, 'Uno'), ('contrato01', 'D', 2, 'Dos'), ('contrato01', 'D', 3, 'Tres'), "
        "('contrato01', 'E', 1, 'Pago')");
    Clausula& e = editor();
    auto* sintesis = e.findChild<QLineEdit*>("textsimple");
    ASSERT_TRUE(sintesis);
    const auto guardadas = [&] {
        return app.db
            .scalar("SELECT group_concat(tipo || orden || textsimple, ';') FROM (SELECT * FROM clausul WHERE "
                    "trim(contrato) = 'contrato01' ORDER BY tipo, orden)")
            .toText();
    };
    clic(e.boton("cmdNext"));
    ASSERT_EQ(sintesis->text().trimmed(), "Dos");
    guion.espera("", Respuesta::Si);
    clic(e.boton("cmdDelete"));
    EXPECT_EQ(sintesis->text().trimmed(), "Tres");
    EXPECT_EQ(guardadas(), "D1Uno;D3Tres;E1Pago");
    guion.espera("", Respuesta::Si);
    clic(e.boton("cmdDelete"));
    EXPECT_EQ(sintesis->text().trimmed(), "Uno") << "the one before the last";
    EXPECT_EQ(guardadas(), "D1Uno;E1Pago");
    EXPECT_TRUE(guion.cumplido());
}

} // namespace
} // namespace tavorix::test
