#include "clases/pantallas/encargos.h"
#include "forms/commissions/arbol_registros.h"
#include "support/pantallas/pantallas.h"

#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

class FichaFingida : public Formulario {
public:
    FichaFingida(Contexto& app, QString resultado) : Formulario(app) { setResultado(std::move(resultado)); }

protected:
    void alMostrar() override { QTimer::singleShot(0, this, &Formulario::terminar); }
};

class ArbolRegistrosTest : public ConPantallas {
protected:
    ArbolRegistrosTest()
    {
        app.db.execute("UPDATE encargos SET certifica = (codigo = '00001'), mcontrato = 'contrato01'");
        app.db.execute(
            "INSERT INTO certific (cod_certif, cod_expte, asunto) VALUES "
            "('00001', '00001', 'Certificado final de obra'), ('00002', '00002', 'Informe de cubierta')");
        registro.registrar(Ficha{"ficha_certificado"}, [this](Contexto& app, const Apertura& apertura) {
            aperturas.push_back(apertura);
            return new FichaFingida(app, ficha(apertura));
        });
    }

    std::unique_ptr<ArbolRegistros> abrirArbol(const pantallas::PeticionArbol& peticion)
    {
        return std::unique_ptr<ArbolRegistros>(
            static_cast<ArbolRegistros*>(abrir(pantallas::buscarL, peticion).release()));
    }

    static QStringList textos(QTreeWidgetItem* nodo)
    {
        QStringList todos{nodo->text(0)};
        for (int i = 0; i < nodo->childCount(); ++i)
            todos << textos(nodo->child(i));
        return todos;
    }

    std::function<QString(const Apertura&)> ficha = [](const Apertura&) { return QString(); };
    std::vector<Apertura> aperturas;
};

TEST_F(ArbolRegistrosTest, OnlyCommissionsFlaggedForTheKindAreShownWithTheirRecords)
{
    auto arbol = abrirArbol({"CERTIFICADO"});
    EXPECT_EQ(arbol->windowTitle(), "Gestión de Certificados");
    EXPECT_EQ(textos(arbol->arbol()->topLevelItem(0)),
              QStringList({"Archivo de Encargos",
                           "[00001]  Edificio de 12 viviendas y garaje en la calle Peña de Francia",
                           "[00001]  Certificado final de obra"}));

    app.db.execute("INSERT INTO contrato (cod_orden, contrato, tipo_contr, cod_expte) VALUES "
                   "('00002/0001', 'contrato01', 'Dirección de obra', '00002')");
    auto contratos = abrirArbol({"CONTRATO", {}, "vrcontratoslista", true});
    QTreeWidgetItem* contrato = contratos->nodoDe("00002/0001");
    ASSERT_TRUE(contrato);
    EXPECT_EQ(contrato->text(0), "[00002/0001]  Dirección de obra");
    contratos->pulsarNodo(contrato);
    contratos->aceptar();
    EXPECT_EQ(std::any_cast<pantallas::ElegidoEnArbol>(contratos->resultado()).codigo, "00002/0001");

    EXPECT_TRUE(abrirArbol({"certificado"})->cerradoAlAbrir());
    guion.espera("No es posible mostrar los datos de la tabla solicitada");
    EXPECT_TRUE(abrirArbol({""})->cerradoAlAbrir());
}

TEST_F(ArbolRegistrosTest, ACommissionNodeChoosesNoRecord)
{
    auto arbol = abrirArbol({"CERTIFICADO", {}, "vrcertificadoslista", true});
    EXPECT_TRUE(arbol->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(arbol->boton("CmdAceptar")->isVisible());
    EXPECT_FALSE(arbol->boton("cmd_editar")->isVisible());
    // The commission's code is also a certificate's code; it must not be taken for it.
    arbol->pulsarNodo(arbol->arbol()->topLevelItem(0)->child(0));
    arbol->aceptar();
    EXPECT_TRUE(std::any_cast<pantallas::ElegidoEnArbol>(arbol->resultado()).codigo.isEmpty());

    auto lista = abrirArbol({"CERTIFICADO"});
    lista->arbol()->setCurrentItem(lista->arbol()->topLevelItem(0)->child(0));
    guion.espera("Seleccione un Documento o Informe");
    clic(lista->boton("cmd_editar"));
    EXPECT_TRUE(aperturas.empty());
}

TEST_F(ArbolRegistrosTest, ExpandingEveryNodeStretchesThePickerOverTheMainWindowsHeight)
{
    QMainWindow principal;
    principal.setGeometry(40, 30, 1000, 700);
    principal.show();
    auto arbol = abrirArbol({"CERTIFICADO", {}, "vrcertificadoslista", true});
    arbol->arbol()->collapseAll();
    clic(arbol->findChild<QPushButton*>("cmdExpandAll"));
    EXPECT_TRUE(arbol->arbol()->topLevelItem(0)->child(0)->isExpanded());
    EXPECT_EQ(arbol->window()->frameGeometry().top(), 30);
    EXPECT_GT(arbol->window()->frameGeometry().height(), 650);
    EXPECT_LE(arbol->window()->frameGeometry().bottom(), principal.geometry().bottom());

    clic(arbol->findChild<QPushButton*>("cmdCollapseAll"));
    EXPECT_FALSE(arbol->arbol()->topLevelItem(0)->isExpanded());
}

TEST_F(ArbolRegistrosTest, NewRecordsGoToTheChosenCommissionAndDeletingReloadsTheTree)
{
    auto arbol = abrirArbol({"CERTIFICADO"});
    guion.espera("Seleccione un Encargo antes de agregar un nuevo registro");
    clic(arbol->boton("cmd_nueva"));

    ficha = [this](const Apertura& apertura) {
        app.db.execute("INSERT INTO certific (cod_certif, cod_expte, asunto) VALUES ('00003', ?, 'Otro')",
                       {apertura.encargo});
        return QString("00003");
    };
    arbol->arbol()->setCurrentItem(arbol->nodoDe("00001")->child(0));
    clic(arbol->boton("cmd_nueva"));
    ASSERT_EQ(aperturas.size(), 1u);
    EXPECT_EQ(aperturas[0].opcion, Accion::Nuevo);
    EXPECT_EQ(aperturas[0].encargo, "00001");
    EXPECT_EQ(arbol->arbol()->currentItem()->text(0), "[00003]  Otro");

    ficha = [this](const Apertura& apertura) {
        app.db.execute("DELETE FROM certific WHERE cod_expte = ?", {apertura.encargo});
        return QString();
    };
    clic(arbol->boton("cmd_borrar"));
    EXPECT_EQ(aperturas.back().opcion, Accion::Borrar);
    EXPECT_EQ(aperturas.back().codigo, "00003");
    EXPECT_EQ(arbol->arbol()->currentItem(), arbol->arbol()->topLevelItem(0));
    EXPECT_EQ(arbol->nodoDe("00001")->childCount(), 0);
}

// After a deletion the tree stands on the commission when it still holds records of the kind, expanded to show
// them; a new record the tree does not list leaves it on the root, expanded.
TEST_F(ArbolRegistrosTest, AfterADeletionTheTreeStandsOnTheCommissionWhileItKeepsRecords)
{
    app.db.execute("INSERT INTO certific (cod_certif, cod_expte, asunto) VALUES ('00003', '00001', 'Otro')");
    auto arbol = abrirArbol({"CERTIFICADO"});
    QTreeWidget* vista = arbol->arbol();
    const QString encargo = arbol->nodoDe("00001")->text(0);
    vista->expandAll();
    QTreeWidgetItem* primero = arbol->nodoDe("00001")->child(0);
    ASSERT_EQ(primero->text(0), "[00001]  Certificado final de obra");
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualItemRect(primero).center());

    ficha = [this](const Apertura& apertura) {
        app.db.execute("DELETE FROM certific WHERE cod_certif = ?", {apertura.codigo});
        return QString();
    };
    clic(arbol->boton("cmd_borrar"));
    ASSERT_EQ(aperturas.back().codigo, "00001");
    ASSERT_TRUE(vista->currentItem());
    EXPECT_EQ(vista->currentItem()->text(0), encargo);
    EXPECT_TRUE(vista->currentItem()->isExpanded());
    EXPECT_EQ(textos(vista->currentItem()), QStringList({encargo, "[00003]  Otro"}));

    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {},
                      vista->visualItemRect(vista->currentItem()->child(0)).center());
    ficha = [](const Apertura&) { return QString("00099"); };
    clic(arbol->boton("cmd_nueva"));
    EXPECT_EQ(aperturas.back().opcion, Accion::Nuevo);
    EXPECT_EQ(vista->currentItem(), vista->topLevelItem(0));
    EXPECT_TRUE(vista->topLevelItem(0)->isExpanded());
}

} // namespace
} // namespace tavorix::test
