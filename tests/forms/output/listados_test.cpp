#include "clases/pantallas/directorio.h"
#include "clases/pantallas/impresion.h"
#include "forms/output/imcopias.h"
#include "forms/output/listados.h"
#include "inicio/ventana_principal.h"
#include "platform/os/paths.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

class ListadosTest : public ConPantallas {
protected:
    ListadosTest()
    {
        app.db
            .transaction([&] { referencia::cargarArchivo(app.db, listados, sourcePath("datos/listados.csv")); })
            .require();
        formulario_ = abrir(pantallas::listados);
        lanzador = dynamic_cast<LanzadorListados*>(formulario_.get());
        arbol = lanzador->findChild<QTreeWidget*>("arbol");
        busqueda = lanzador->findChild<QLineEdit*>("busqueda");
        siguiente = lanzador->findChild<QToolButton*>("buscar_siguiente");
    }

    std::unique_ptr<Formulario> formulario_;
    LanzadorListados* lanzador;
    QTreeWidget* arbol;
    QLineEdit* busqueda;
    QToolButton* siguiente;
};

TEST_F(ListadosTest, ElArbolDelCatalogo)
{
    EXPECT_EQ(lanzador->windowTitle(), "Listados. Vista previa - Imprimir");
    ASSERT_GE(arbol->topLevelItemCount(), 2); // more catalogue nodes may ship after these
    EXPECT_EQ(arbol->topLevelItem(0)->text(0), "Directorio");
    EXPECT_EQ(arbol->findItems("Encargos", Qt::MatchExactly).size(), 1);
    EXPECT_EQ(arbol->topLevelItem(0)->child(3)->text(0), "Listado de Municipios");
    EXPECT_TRUE(arbol->topLevelItem(0)->isExpanded()) << "the first node added";
    EXPECT_EQ(enfocado(), "arbol");
}

TEST_F(ListadosTest, SinFilaElegidaOEnUnGrupoNoHayNadaQueImprimir)
{
    guion.espera("Debe seleccionar una opción");
    clic(lanzador->findChild<QPushButton*>("cmdcontinuar"));
    arbol->setCurrentItem(arbol->topLevelItem(0));
    emit arbol->itemClicked(arbol->topLevelItem(0), 0);
    guion.espera("Debe seleccionar una opción");
    clic(lanzador->findChild<QPushButton*>("cmdcontinuar"));
}

// Told there is nothing to print, the user is back in the tree, where the launcher always puts him when it
// comes to the front again, to choose a listing there.
TEST_F(ListadosTest, WithNothingToPrintTheUserIsBackInTheTree)
{
    QApplication::setActiveWindow(lanzador);
    for (const char* boton : {"cmdcontinuar", "ejecutar"}) {
        SCOPED_TRACE(boton);
        auto* ejecutar = lanzador->findChild<QAbstractButton*>(boton);
        ASSERT_TRUE(ejecutar);
        ejecutar->setFocus();
        guion.espera("Debe seleccionar una opción");
        clic(ejecutar);
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(enfocado(), "arbol");
    }
}

TEST_F(ListadosTest, ConLasTeclasSeEligeUnListadoYReturnLoLanza)
{
    // The first node is selected on opening but not chosen: Continuar still asks for one.
    QApplication::setActiveWindow(lanzador);
    arbol->setFocus();
    guion.espera("Debe seleccionar una opción");
    pulsar(Qt::Key_T, Qt::AltModifier); // Con&tinuar
    ASSERT_TRUE(QTest::qWaitFor([&] { return guion.cumplido(); }, 1000)) << "pressed a moment later";

    QStringList lanzados;
    const auto cerrar = [&](QWidget& ventana) {
        if (auto* dialogo = dynamic_cast<Imcopias*>(&ventana))
            lanzados << dialogo->plantilla();
        ventana.close();
    };
    arbol->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(arbol->currentItem()->text(0), "Listado de Clientes");
    alAbrirse(cerrar);
    clic(lanzador->findChild<QPushButton*>("cmdcontinuar"));
    EXPECT_EQ(lanzador->focusWidget(), arbol) << "back from the print dialog";
    pulsar(Qt::Key_Down);
    alAbrirse(cerrar);
    pulsar(Qt::Key_Return);
    EXPECT_EQ(lanzados, QStringList({"l_client.FRX", "l_tecnic.FRX"}));
}

// The print dialog leaves the launcher on the row it ran, so that the other way of running it runs that row
// again; a search that finds nothing does not move it either.
TEST_F(ListadosTest, TheRowRunStaysChosenAfterThePrintDialogAndAFailedSearch)
{
    QApplication::setActiveWindow(lanzador);
    QStringList lanzados;
    const auto cerrar = [&](QWidget& ventana) {
        if (auto* dialogo = dynamic_cast<Imcopias*>(&ventana))
            lanzados << dialogo->plantilla();
        ventana.close();
    };
    const auto clientes = arbol->findItems("Listado de Clientes", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(clientes.size(), 1);
    clicNodo(arbol, clientes.at(0));
    const std::optional<int> elegida = lanzador->filaActual();
    ASSERT_TRUE(elegida);
    alAbrirse(cerrar);
    clic(lanzador->findChild<QPushButton*>("cmdcontinuar"));
    alAbrirse(cerrar);
    clic(lanzador->findChild<QAbstractButton*>("ejecutar"));

    QApplication::setActiveWindow(lanzador);
    QApplication::processEvents();
    QTest::mouseClick(busqueda, Qt::LeftButton);
    ASSERT_EQ(enfocado(), "busqueda");
    teclear("zzz");
    guion.espera("Texto no encontrado");
    pulsar(Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(arbol->currentItem()->text(0), "Listado de Clientes");
    EXPECT_EQ(lanzador->filaActual(), elegida);
    EXPECT_EQ(lanzados, QStringList({"l_client.FRX", "l_client.FRX"}));
}

TEST_F(ListadosTest, BuscaYLanzaElDialogoConLaPeticionDeLaFila)
{
    busqueda->setFocus();
    teclear("ficha");
    arbol->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(lanzador->filaActual());
    EXPECT_EQ(arbol->currentItem()->text(0), "Fichas") << "the first hit is looked for among all rows";
    EXPECT_TRUE(siguiente->isVisibleTo(lanzador));
    clic(siguiente);
    EXPECT_EQ(arbol->currentItem()->text(0), "Ficha de la Sociedad Profesional")
        << "the next ones among the reports, from the second on";
    guion.espera("NO se encuentran más coincidencias");
    clic(siguiente);
    EXPECT_FALSE(siguiente->isVisibleTo(lanzador));

    bool codigoVisible = false;
    alAbrirse([&](QWidget& ventana) {
        codigoVisible = ventana.findChild<QLineEdit*>("codigo")->isVisibleTo(&ventana);
        ventana.close();
    });
    lanzador->ejecutar();
    EXPECT_TRUE(codigoVisible) << "the row asks for a code";
}

// Coming back to the launcher, from whatever window, puts the user in the tree again. Leaving it for another
// window is no leaving of the search box; going back to the tree is, and looks for what was typed.
TEST_F(ListadosTest, AlVolverAlLanzadorSeEstaEnElArbol)
{
    QTest::mouseClick(busqueda, Qt::LeftButton);
    ASSERT_EQ(enfocado(), "busqueda");
    teclear("ficha");
    QWidget otra;
    otra.show();
    QApplication::setActiveWindow(&otra);
    QApplication::processEvents();
    EXPECT_FALSE(siguiente->isVisibleTo(lanzador)) << "no search while the user is elsewhere";
    QApplication::setActiveWindow(lanzador);
    QApplication::processEvents();
    EXPECT_EQ(enfocado(), "arbol");
    EXPECT_EQ(arbol->currentItem()->text(0), "Fichas");
    EXPECT_TRUE(siguiente->isVisibleTo(lanzador));
}

TEST_F(ListadosTest, UnTextoQueNoEstaLoDice)
{
    busqueda->setFocus();
    teclear("zzz");
    guion.espera("Texto no encontrado");
    arbol->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(siguiente->isVisibleTo(lanzador));
    EXPECT_EQ(enfocado(), "busqueda") << "back to the text that was not found";

    // Found, by leaving the box with Tab, the user is taken to its node.
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("ficha");
    pulsar(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(enfocado(), "arbol");
    EXPECT_EQ(arbol->currentItem()->text(0), "Fichas");
}

// An empty search box looks for nothing and holds nobody: Tab goes on, and a click on the tree leaves the
// keyboard there, moving through the catalogue.
TEST_F(ListadosTest, AnEmptySearchBoxLetsTheUserGoOn)
{
    QApplication::setActiveWindow(lanzador);
    QTest::mouseClick(busqueda, Qt::LeftButton);
    ASSERT_EQ(enfocado(), "busqueda");
    pulsar(Qt::Key_Tab);
    EXPECT_NE(enfocado(), "busqueda");

    QTest::mouseClick(busqueda, Qt::LeftButton);
    clicNodo(arbol, arbol->topLevelItem(0));
    QApplication::processEvents();
    EXPECT_EQ(enfocado(), "arbol");
    pulsar(Qt::Key_Down);
    EXPECT_NE(arbol->currentItem(), arbol->topLevelItem(0)) << "the arrow keys move through the tree";
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_FALSE(siguiente->isVisibleTo(lanzador));
}

// A row whose template is worked out from the settings prints, for each college, the template its expression
// names for that college, chosen with a click on its node and on Continuar.
TEST_F(ListadosTest, UnaFilaPuedeCalcularSuPlantilla)
{
    app.db.execute("INSERT INTO listados (key, parent, opciones, image, ficheros, f_multipe, buscaren) "
                   "VALUES ('C', '1', 'Calculada', 'listado', ?, 1, 'personal')",
                   {"\"l_\" + iif(_ncolegio = 37, \"tecnic\", \"client\")"});
    const struct {
        int colegio;
        QString plantilla;
    } casos[] = {{37, "l_tecnic.FRX"}, {5, "l_client.FRX"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.colegio);
        app.ajustes._ncolegio = caso.colegio;
        auto otro = abrir(pantallas::listados);
        otro->show();
        QApplication::processEvents();
        auto* suArbol = otro->findChild<QTreeWidget*>("arbol");
        QTreeWidgetItem* nodo = suArbol->findItems("Calculada", Qt::MatchExactly).value(0);
        ASSERT_NE(nodo, nullptr);
        clicNodo(suArbol, nodo);
        QString plantilla;
        alAbrirse([&](QWidget& ventana) {
            if (auto* dialogo = dynamic_cast<Imcopias*>(&ventana))
                plantilla = dialogo->plantilla();
            ventana.close();
        });
        clic(otro->findChild<QPushButton*>("cmdcontinuar"));
        EXPECT_EQ(plantilla, caso.plantilla);
    }
}

// A catalogue of its own, read in the order of parent and key: the first match is sought among all rows,
// the next ones among the reports and documents (not the files) from the second on; each time the box is
// left the search starts again from the first match.
TEST_F(ListadosTest, BuscarSiguienteRecorreLosInformesDeCadaGrupoYVuelveAEmpezarAlSalirDeLaCaja)
{
    app.db.execute("DELETE FROM listados");
    app.db.execute("INSERT INTO listados (key, parent, opciones, image, ficheros) VALUES "
                   "('A', '1', 'Directorio', 'DocListados', ''), ('B', '1', 'Facturas', 'DocListados', ''), "
                   "('B2', 'B', 'Clientes morosos', 'fichero', 'l_fac2'), "
                   "('B1', 'B', 'Libro de clientes', 'listado', 'l_fac1'), "
                   "('B0', 'B', 'Resumen de facturas', 'listado', 'l_fac0'), "
                   "('A2', 'A', 'Clientes por código', 'documento', 'l_cli2'), "
                   "('A1', 'A', 'Clientes por nombre', 'listado', 'l_cli1')");
    auto propio = abrir(pantallas::listados);
    auto* suArbol = propio->findChild<QTreeWidget*>("arbol");
    auto* suBusqueda = propio->findChild<QLineEdit*>("busqueda");
    auto* suSiguiente = propio->findChild<QToolButton*>("buscar_siguiente");
    QApplication::setActiveWindow(propio.get());
    const auto actual = [&] { return suArbol->currentItem() ? suArbol->currentItem()->text(0) : QString(); };

    QTest::mouseClick(suBusqueda, Qt::LeftButton);
    teclear("clientes");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(actual(), "Clientes por nombre");
    EXPECT_TRUE(suArbol->currentItem()->isSelected());
    EXPECT_EQ(enfocado(), "arbol");
    ASSERT_TRUE(suSiguiente->isVisibleTo(propio.get()));
    QStringList vistos;
    for (int vez = 0; vez < 2; ++vez) {
        clic(suSiguiente);
        vistos << actual();
    }
    EXPECT_EQ(vistos, QStringList({"Clientes por código", "Libro de clientes"}));
    guion.espera("NO se encuentran más coincidencias");
    clic(suSiguiente);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "ATENCION");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_FALSE(suSiguiente->isVisibleTo(propio.get()));
    EXPECT_EQ(enfocado(), "busqueda");

    // Leaving the box again with the same text: the first match, then the second again.
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(actual(), "Clientes por nombre");
    clic(suSiguiente);
    EXPECT_EQ(actual(), "Clientes por código");

    clic(propio->findChild<QAbstractButton*>("contraer"));
    for (int i = 0; i < suArbol->topLevelItemCount(); ++i)
        EXPECT_FALSE(suArbol->topLevelItem(i)->isExpanded());
    EXPECT_EQ(enfocado(), "arbol");
    clic(propio->findChild<QAbstractButton*>("expandir"));
    for (int i = 0; i < suArbol->topLevelItemCount(); ++i)
        EXPECT_TRUE(suArbol->topLevelItem(i)->isExpanded());
    EXPECT_EQ(enfocado(), "arbol");

    // Entering the box hides the button; leaving it empty says nothing.
    QTest::mouseClick(suBusqueda, Qt::LeftButton);
    EXPECT_FALSE(suSiguiente->isVisibleTo(propio.get()));
    suBusqueda->selectAll();
    pulsar(Qt::Key_Delete);
    const std::size_t mostrados = guion.mensajes.size();
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(guion.mensajes.size(), mostrados);
}

// What a row of the catalogue asks for reaches the print dialog: the euro box only for a document in pesetas
// while the base currency is the peseta, the code box only when the row asks for a code, empty when it gives
// no starting text, and hidden when it does not ask, whatever text it gives.
TEST_F(ListadosTest, LaFilaDecideLaCasillaDeEurosYLaCajaDelCodigoDelDialogo)
{
    app.db.execute("DELETE FROM listados");
    app.db.execute(
        "INSERT INTO listados (key, parent, opciones, image, ficheros, euro, ldato, campodato) VALUES "
        "('E', '1', 'Libro en pesetas', 'listado', 'l_client', ' pta ', 0, '00007'), "
        "('F', '1', 'Ficha por código', 'listado', 'l_client', 'Euro', 1, '')");
    struct Visto {
        bool euros;
        bool marcada;
        bool codigo;
        QString texto;
    };
    const auto lanzar = [&](const QString& nodo) {
        auto lanzadorPropio = abrir(pantallas::listados);
        auto* suArbol = lanzadorPropio->findChild<QTreeWidget*>("arbol");
        QTreeWidgetItem* item = suArbol->findItems(nodo, Qt::MatchExactly).value(0);
        Visto visto{};
        if (!item) {
            ADD_FAILURE() << nodo.toStdString();
            return visto;
        }
        clicCelda(suArbol, suArbol->indexOfTopLevelItem(item));
        alAbrirse([&](QWidget& dialogo) {
            for (auto* casilla : dialogo.findChildren<QCheckBox*>())
                if (casilla->text().remove('&') == "Información en Euros") {
                    visto.euros = casilla->isVisibleTo(&dialogo);
                    visto.marcada = casilla->isChecked();
                }
            auto* codigo = dialogo.findChild<QLineEdit*>("codigo");
            visto.codigo = codigo && codigo->isVisibleTo(&dialogo);
            visto.texto = codigo ? codigo->text() : QString();
            dialogo.close();
        });
        clic(lanzadorPropio->findChild<QPushButton*>("cmdcontinuar"));
        return visto;
    };
    app.ajustes._monedatxt = "PTA";
    Visto visto = lanzar("Libro en pesetas");
    EXPECT_TRUE(visto.euros);
    EXPECT_TRUE(visto.marcada);
    EXPECT_FALSE(visto.codigo) << "the row does not ask for a code";
    visto = lanzar("Ficha por código");
    EXPECT_FALSE(visto.euros);
    EXPECT_FALSE(visto.marcada);
    EXPECT_TRUE(visto.codigo);
    EXPECT_EQ(visto.texto, "");

    app.ajustes._monedatxt = "Euro";
    visto = lanzar("Libro en pesetas");
    EXPECT_FALSE(visto.euros);
    EXPECT_FALSE(visto.marcada);
}

class ListadosVentanaTest : public ConVentana {
protected:
    ListadosVentanaTest()
    {
        app.db
            .transaction([&] { referencia::cargarArchivo(app.db, listados, sourcePath("datos/listados.csv")); })
            .require();
    }

    bool habilitado(const char* boton) const
    {
        QAction* accion = ventana->barra()->findChild<QAction*>(boton);
        EXPECT_TRUE(accion) << boton;
        return accion && accion->isEnabled();
    }
};

// The whole task: the clients' listing, from the menu, to a text file under the working folder's listings
// folder, made when the user allows it; the toolbar's listings and print buttons are off while their windows
// are open, and the launcher stays on the row it ran.
TEST_F(ListadosVentanaTest, ElListadoDeClientesAUnArchivoDeTexto)
{
    const QDir trabajo(app.carpetas.trabajo);
    QDir(trabajo.filePath("Listados e Informes")).removeRecursively();
    elegirDelMenu("Archivo/Imprimir Listados");
    auto* lanzador = abierta<LanzadorListados>();
    ASSERT_TRUE(lanzador);
    ventana->actualizar();
    EXPECT_FALSE(habilitado("CmdListados"));
    EXPECT_FALSE(entradaDelMenu("Archivo/Imprimir Listados")->isEnabled());

    auto* arbol = lanzador->findChild<QTreeWidget*>("arbol");
    QTreeWidgetItem* clientes = arbol->topLevelItem(0)->child(0);
    ASSERT_EQ(clientes->text(0), "Listado de Clientes");
    clicNodo(arbol, clientes);
    const QString esperado = trabajo.filePath("Listados e Informes/Listado de Clientes.TXT");
    bool visto = false;
    alAbrirse([&](QWidget& dialogo) {
        visto = true;
        ventana->actualizar();
        EXPECT_FALSE(habilitado("CmdImprimir")) << "while the print dialog is open";
        auto* salidas = dialogo.findChild<QListWidget*>("salidas");
        clicCelda(salidas, int(Salida::Txt));
        EXPECT_EQ(enfocado(), "archivo");
        EXPECT_EQ(dialogo.findChild<QLineEdit*>("archivo")->text(), esperado);
        guion.espera("¿Permite que TAVORIX cree dicha carpeta?", Respuesta::Si);
        clic(dialogo.findChild<QPushButton*>("aceptar"));
    });
    clic(lanzador->findChild<QPushButton*>("cmdcontinuar"));
    ASSERT_TRUE(visto);
    const Result<QByteArray> escrito = os::readFile(esperado);
    ASSERT_TRUE(escrito) << "the file";
    const QString texto = QString::fromUtf8(*escrito);
    for (const Record& cliente : app.db.select("SELECT p_nombre FROM clientes"))
        EXPECT_THAT(texto, Contiene(cliente.value(0).toText().trimmed()));

    EXPECT_TRUE(lanzador->isVisible()) << "the launcher stays for another choice";
    EXPECT_EQ(arbol->currentItem(), clientes);
    EXPECT_EQ(lanzador->focusWidget(), arbol);
    ventana->actualizar();
    EXPECT_TRUE(habilitado("CmdImprimir"));
    clic(lanzador->findChild<QPushButton*>("cmdsalir"));
    QApplication::processEvents();
    ventana->actualizar();
    EXPECT_TRUE(habilitado("CmdListados"));
    EXPECT_TRUE(entradaDelMenu("Archivo/Imprimir Listados")->isEnabled());
}

// Collapsing and expanding the catalogue give the tree back the focus; a double click on a group runs nothing.
TEST_F(ListadosTest, ExpandirYContraerVuelvenAlArbol)
{
    QApplication::setActiveWindow(lanzador);
    auto* continuar = lanzador->findChild<QPushButton*>("cmdcontinuar");
    continuar->setFocus();
    clic(lanzador->findChild<QAbstractButton*>("contraer"));
    EXPECT_EQ(enfocado(), "arbol");
    for (int i = 0; i < arbol->topLevelItemCount(); ++i)
        EXPECT_FALSE(arbol->topLevelItem(i)->isExpanded());
    continuar->setFocus();
    clic(lanzador->findChild<QAbstractButton*>("expandir"));
    EXPECT_EQ(enfocado(), "arbol");
    for (int i = 0; i < arbol->topLevelItemCount(); ++i)
        EXPECT_TRUE(arbol->topLevelItem(i)->isExpanded());

    // One wait for both double clicks: a second one would race the first, still waiting, for the dialog.
    bool abierto = false;
    QString plantilla;
    alAbrirse([&](QWidget& ventana) {
        abierto = true;
        if (auto* dialogo = dynamic_cast<Imcopias*>(&ventana))
            plantilla = dialogo->plantilla();
        ventana.close();
    });
    clicNodo(arbol, arbol->topLevelItem(0), true);
    QApplication::processEvents();
    EXPECT_FALSE(abierto) << "a group has no report";
    EXPECT_TRUE(guion.cumplido());

    // A double click on a listing runs it, with nothing clicked before.
    clic(lanzador->findChild<QAbstractButton*>("expandir"));
    QTreeWidgetItem* clientes =
        arbol->findItems("Listado de Clientes", Qt::MatchExactly | Qt::MatchRecursive)[0];
    clicNodo(arbol, clientes, true);
    EXPECT_TRUE(abierto);
    EXPECT_EQ(plantilla, "l_client.FRX");
}

// The launcher's warnings, each with its title: the picture button run without a chosen row, a text not found,
// and no further match. Back in the search box "Buscar siguiente" hides, and with the text changed since the
// search it does nothing.
TEST_F(ListadosTest, SusAvisosYSusTitulos)
{
    QApplication::setActiveWindow(lanzador);
    const auto ultimo = [&](const char* titulo) {
        ASSERT_FALSE(guion.mensajes.empty());
        EXPECT_EQ(guion.mensajes.back().titulo, titulo);
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    };
    guion.espera("Debe seleccionar una opción");
    clic(lanzador->findChild<QToolButton*>("ejecutar"));
    ultimo("Opción desconocida");

    busqueda->setFocus();
    teclear("zzz");
    guion.espera("Texto no encontrado");
    arbol->setFocus();
    QApplication::processEvents();
    ultimo("ATENCION");

    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("Listado de Municipios");
    arbol->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(siguiente->isVisibleTo(lanzador));
    busqueda->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(siguiente->isVisibleTo(lanzador)) << "hidden while the user is in the box";
    pulsar(Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(siguiente->isVisibleTo(lanzador));
    guion.espera("NO se encuentran más coincidencias");
    clic(siguiente);
    ultimo("ATENCION");
    EXPECT_EQ(enfocado(), "busqueda");
    EXPECT_FALSE(siguiente->isVisibleTo(lanzador));
    const std::size_t vistos = guion.mensajes.size();

    // Leaving an empty box says nothing.
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_Delete);
    arbol->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(guion.mensajes.size(), vistos);
}

// A double click on a listing runs it as "Continuar" does; on a grouping node it runs nothing and says
// nothing, though "Continuar" there asks for an option.
TEST_F(ListadosTest, ADoubleClickRunsAListingAndNothingOnAGroup)
{
    QStringList lanzados;
    alAbrirse([&](QWidget& ventana) {
        if (auto* dialogo = dynamic_cast<Imcopias*>(&ventana))
            lanzados << dialogo->plantilla();
        ventana.close();
    });
    QTreeWidgetItem* grupo = arbol->topLevelItem(0);
    ASSERT_EQ(grupo->text(0), "Directorio");
    clicNodo(arbol, grupo, true);
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_TRUE(lanzados.isEmpty());

    grupo->setExpanded(true);
    QTreeWidgetItem* clientes = grupo->child(0);
    ASSERT_EQ(clientes->text(0), "Listado de Clientes");
    clicNodo(arbol, clientes, true);
    EXPECT_EQ(lanzados, QStringList{"l_client.FRX"});
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_TRUE(lanzador->isVisible()) << "the launcher stays open for another choice";
}

// "Expandir todo" in the main window takes the launcher's frame to the top of the work area, as tall as it is,
// and leaves it where it stood across.
TEST_F(ListadosVentanaTest, ExpandirTodoLoLlevaArribaConTodaLaAltura)
{
    elegirDelMenu("Archivo/Imprimir Listados");
    auto* lanzador = abierta<LanzadorListados>();
    ASSERT_TRUE(lanzador);
    QWidget* marco = lanzador->parentWidget();
    ASSERT_TRUE(marco && marco->parentWidget());
    marco->move(marco->x(), 60);
    const int x = marco->x();
    clic(lanzador->findChild<QToolButton*>("expandir"));
    EXPECT_EQ(marco->y(), 0);
    EXPECT_EQ(marco->height(), marco->parentWidget()->height());
    EXPECT_EQ(marco->x(), x);
    EXPECT_EQ(lanzador->focusWidget(), lanzador->findChild<QTreeWidget*>("arbol"));
}

// A row's texts reach the print dialog trimmed: without a first caption there are no copy rows at all, and a
// code is asked only when the row says so; empty copies and mask give one copy a row and every output; the
// picker's kind goes in capitals.
TEST_F(ListadosTest, LaFilaLlegaAlDialogoRecortadaYConSuBuscadorEnMayusculas)
{
    app.db.execute(
        "INSERT INTO listados (key, parent, opciones, image, ficheros, pie1, pie2, ldato, campodato, campo_for, "
        "buscaren, vista, ncopias, tiposalida) VALUES "
        "('PA', '1', 'Prueba sin copias', 'listado', 'l_client', '', 'CLIENTE', 0, 'zzz', '', '', '', '', ''), "
        "('PB', '1', 'Prueba con copias', 'listado', ' l_client ', ' COLEGIO ', 'CLIENTE ', 1, '', 'codigo', "
        "'colegiado', 'vrpersonallista', '', '')");
    std::vector<pantallas::PeticionDirectorio> pedidas;
    registro.registrar(pantallas::buscarC,
                       [&pedidas](Contexto&, const pantallas::PeticionDirectorio& peticion) -> Formulario* {
                           pedidas.push_back(peticion);
                           return nullptr;
                       });
    auto otro = abrir(pantallas::listados);
    auto* suArbol = otro->findChild<QTreeWidget*>("arbol");
    struct Visto {
        bool copias = false, codigo = false;
        QStringList titulos;
        std::vector<int> cuantas;
        QString ofrecidas;
    };
    const auto lanzar = [&](const QString& texto, const std::function<void(QWidget&)>& ademas = {}) {
        Visto visto;
        QTreeWidgetItem* nodo = suArbol->findItems(texto, Qt::MatchExactly).value(0);
        EXPECT_TRUE(nodo) << texto.toStdString();
        if (!nodo)
            return visto;
        clicNodo(suArbol, nodo);
        alAbrirse([&](QWidget& dialogo) {
            visto.copias = dialogo.findChild<QCheckBox*>("ejemplar1")->isVisibleTo(&dialogo);
            visto.codigo = dialogo.findChild<QLineEdit*>("codigo")->isVisibleTo(&dialogo);
            for (int i = 1; i <= 2; ++i) {
                visto.titulos << dialogo.findChild<QCheckBox*>(QString("ejemplar%1").arg(i))->text();
                visto.cuantas.push_back(dialogo.findChild<QSpinBox*>(QString("copias%1").arg(i))->value());
            }
            auto* salidas = dialogo.findChild<QListWidget*>("salidas");
            for (int i = 0; i < salidas->count(); ++i)
                visto.ofrecidas += salidas->item(i)->flags() & Qt::ItemIsEnabled ? '1' : '0';
            if (ademas)
                ademas(dialogo);
            dialogo.close();
        });
        clic(otro->findChild<QPushButton*>("cmdcontinuar"));
        return visto;
    };

    const Visto sin = lanzar("Prueba sin copias");
    EXPECT_FALSE(sin.copias);
    EXPECT_FALSE(sin.codigo) << "the row asks for no code, whatever its text";

    const Visto con = lanzar("Prueba con copias", [](QWidget& dialogo) {
        EXPECT_EQ(dialogo.findChild<QLineEdit*>("codigo")->text(), "");
        clic(dialogo.findChild<QToolButton*>("buscar"));
    });
    EXPECT_TRUE(con.copias);
    EXPECT_TRUE(con.codigo);
    EXPECT_EQ(con.titulos, (QStringList{"COLEGIO", "CLIENTE"}));
    EXPECT_EQ(con.cuantas, (std::vector<int>{1, 1}));
    EXPECT_EQ(con.ofrecidas, "11111111111");
    ASSERT_EQ(pedidas.size(), 1u);
    EXPECT_EQ(pedidas[0].opcion, "COLEGIADO");
    EXPECT_TRUE(pedidas[0].seleccion);
}

// The top-level nodes are shown by their text, and the node first added to the tree is the one selected and
// expanded, wherever the sorting puts it. A search whose first hit is a group and whose text is in no report
// leaves "Buscar siguiente" with nothing to show: it says nothing and moves nothing.
TEST_F(ListadosTest, TheFirstNodeAddedIsSelectedAndANextWithoutReportsMovesNothing)
{
    app.db.execute("DELETE FROM listados");
    app.db.execute(
        "INSERT INTO listados (key, parent, opciones, image, ficheros) VALUES "
        "('A', '1', 'Zonas', 'DocListados', ''), ('B', '1', 'Altas', 'DocListados', ''), "
        "('A1', 'A', 'Zonas de reparto', 'fichero', 'l_zon'), ('A2', 'A', 'Zonas altas', 'fichero', ''), "
        "('B1', 'B', 'Altas del año', 'listado', 'l_alt'), ('B2', 'B', 'Bajas', 'raro', 'l_baj')");
    auto propio = abrir(pantallas::listados);
    auto* suArbol = propio->findChild<QTreeWidget*>("arbol");
    for (const auto& [nodo, conDibujo] :
         {std::pair{"Altas", true}, {"Zonas de reparto", true}, {"Altas del año", true}, {"Bajas", false}}) {
        const auto hallados = suArbol->findItems(nodo, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(hallados.size(), 1) << nodo;
        EXPECT_EQ(!hallados[0]->icon(0).isNull(), conDibujo) << nodo;
    }
    auto* suBusqueda = propio->findChild<QLineEdit*>("busqueda");
    auto* suSiguiente = propio->findChild<QToolButton*>("buscar_siguiente");
    QApplication::setActiveWindow(propio.get());
    ASSERT_EQ(suArbol->topLevelItemCount(), 2);
    EXPECT_EQ(suArbol->topLevelItem(0)->text(0), "Altas");
    EXPECT_EQ(suArbol->topLevelItem(1)->text(0), "Zonas");
    EXPECT_EQ(suArbol->currentItem(), suArbol->topLevelItem(1));
    EXPECT_TRUE(suArbol->topLevelItem(1)->isExpanded());
    EXPECT_FALSE(suArbol->topLevelItem(0)->isExpanded());
    ASSERT_EQ(suArbol->topLevelItem(1)->childCount(), 2);
    EXPECT_EQ(suArbol->topLevelItem(1)->child(0)->text(0), "Zonas de reparto")
        << "children in the catalogue's order";
    EXPECT_EQ(suArbol->topLevelItem(1)->child(1)->text(0), "Zonas altas");

    QTest::mouseClick(suBusqueda, Qt::LeftButton);
    teclear("  altas ");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(suArbol->currentItem()->text(0), "Altas") << "trimmed, in any case";
    EXPECT_TRUE(suArbol->currentItem()->isExpanded()) << "the node found is opened";

    QTest::mouseClick(suBusqueda, Qt::LeftButton);
    suBusqueda->selectAll();
    teclear("zonas");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(suArbol->currentItem()->text(0), "Zonas");
    ASSERT_TRUE(suSiguiente->isVisibleTo(propio.get()));
    const std::size_t vistos = guion.mensajes.size();
    for (int vez = 0; vez < 2; ++vez)
        clic(suSiguiente);
    EXPECT_EQ(guion.mensajes.size(), vistos) << "only a bell";
    EXPECT_TRUE(suSiguiente->isVisibleTo(propio.get()));
    EXPECT_EQ(suArbol->currentItem()->text(0), "Zonas");
}

// Going from the search box straight to a run button leaves the box first: the text is looked for, and the
// row it finds is the one run, whichever button the user clicks.
TEST_F(ListadosTest, ARunButtonClickedFromTheSearchBoxRunsTheRowFound)
{
    app.db.execute("DELETE FROM listados");
    app.db.execute("INSERT INTO listados (key, parent, opciones, image, ficheros) VALUES "
                   "('A', '1', 'Directorio', 'DocListados', ''), "
                   "('A1', 'A', 'Clientes por nombre', 'listado', 'l_client'), "
                   "('A2', 'A', 'Técnicos', 'listado', 'l_tecnic')");
    for (const char* boton : {"cmdcontinuar", "ejecutar"}) {
        SCOPED_TRACE(boton);
        auto propio = abrir(pantallas::listados);
        QApplication::setActiveWindow(propio.get());
        auto* suBusqueda = propio->findChild<QLineEdit*>("busqueda");
        QTest::mouseClick(suBusqueda, Qt::LeftButton);
        teclear("clientes");
        QString plantilla;
        alAbrirse([&](QWidget& ventana) {
            if (auto* dialogo = dynamic_cast<Imcopias*>(&ventana))
                plantilla = dialogo->plantilla();
            ventana.close();
        });
        clic(propio->findChild<QAbstractButton*>(boton));
        QApplication::processEvents();
        EXPECT_EQ(plantilla, "l_client.FRX");
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_EQ(propio->findChild<QTreeWidget*>("arbol")->currentItem()->text(0), "Clientes por nombre");
    }
}

// However the launcher is closed, by either Salir or by its frame's close box, the toolbar's listings button
// and the menu entry are back.
TEST_F(ListadosVentanaTest, EveryWayOfClosingGivesTheListingsButtonBack)
{
    for (const char* cierre : {"cmdsalir", "salir", "marco"}) {
        SCOPED_TRACE(cierre);
        elegirDelMenu("Archivo/Imprimir Listados");
        auto* lanzador = abierta<LanzadorListados>();
        ASSERT_TRUE(lanzador);
        ventana->actualizar();
        ASSERT_FALSE(habilitado("CmdListados"));
        if (QString(cierre) == "marco")
            lanzador->parentWidget()->close();
        else
            clic(lanzador->findChild<QAbstractButton*>(cierre));
        QApplication::processEvents();
        ventana->actualizar();
        EXPECT_FALSE(abierta<LanzadorListados>());
        EXPECT_TRUE(habilitado("CmdListados"));
        EXPECT_TRUE(entradaDelMenu("Archivo/Imprimir Listados")->isEnabled());
    }
}

// Enter in the search box leaves it, as Tab does: the text is looked for and the user is taken to its node.
TEST_F(ListadosTest, EnterInTheSearchBoxLooksForTheText)
{
    QApplication::setActiveWindow(lanzador);
    QTest::mouseClick(busqueda, Qt::LeftButton);
    teclear("municipios");
    pulsar(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(enfocado(), "arbol");
    ASSERT_TRUE(arbol->currentItem());
    EXPECT_EQ(arbol->currentItem()->text(0), "Listado de Municipios");
    EXPECT_TRUE(siguiente->isVisibleTo(lanzador));
}

// Collapsing the catalogue hides the row chosen but does not choose another: Continuar still runs it.
TEST_F(ListadosTest, CollapsingKeepsTheChosenRow)
{
    QApplication::setActiveWindow(lanzador);
    QTreeWidgetItem* clientes =
        arbol->findItems("Listado de Clientes", Qt::MatchExactly | Qt::MatchRecursive).value(0);
    ASSERT_TRUE(clientes);
    clicNodo(arbol, clientes);
    ASSERT_EQ(enfocado(), "arbol");
    clic(lanzador->findChild<QAbstractButton*>("contraer"));
    QString plantilla;
    alAbrirse([&](QWidget& ventana) {
        if (auto* dialogo = dynamic_cast<Imcopias*>(&ventana))
            plantilla = dialogo->plantilla();
        ventana.close();
    });
    clic(lanzador->findChild<QPushButton*>("cmdcontinuar"));
    EXPECT_EQ(plantilla, "l_client.FRX");
}

// A row asks for a date range only when it says so, whatever date field it names, and its logo flag is the
// first tick of the dialog's logo box.
TEST_F(ListadosTest, TheRowDecidesTheDateRangeAndTheLogo)
{
    app.db.execute("DELETE FROM listados");
    app.db.execute("INSERT INTO listados (key, parent, opciones, image, ficheros, lfechas, campofecha, logo) "
                   "VALUES ('FA', '1', 'Con fechas', 'listado', 'l_client', 1, 'fecha', 1), "
                   "('FB', '1', 'Sin fechas', 'listado', 'l_client', 0, 'fecha', 0)");
    const struct {
        const char* nodo;
        bool fechas;
        bool logo;
    } casos[] = {{"Con fechas", true, true}, {"Sin fechas", false, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nodo);
        auto propio = abrir(pantallas::listados);
        auto* suArbol = propio->findChild<QTreeWidget*>("arbol");
        QTreeWidgetItem* nodo = suArbol->findItems(caso.nodo, Qt::MatchExactly).value(0);
        ASSERT_TRUE(nodo);
        clicNodo(suArbol, nodo);
        bool visto = false;
        alAbrirse([&](QWidget& dialogo) {
            visto = true;
            EXPECT_EQ(dialogo.findChild<QWidget*>("fecha_inicial")->isVisibleTo(&dialogo), caso.fechas);
            EXPECT_EQ(dialogo.findChild<QWidget*>("fecha_final")->isVisibleTo(&dialogo), caso.fechas);
            EXPECT_EQ(dialogo.findChild<QCheckBox*>("logo")->isChecked(), caso.logo);
            dialogo.close();
        });
        clic(propio->findChild<QPushButton*>("cmdcontinuar"));
        EXPECT_TRUE(visto);
    }
}

} // namespace
} // namespace tavorix::test
