#include "clases/ficha.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/encargos.h"
#include "forms/directory/buscar_directorio.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

namespace tavorix::test {
namespace {

class BuscarDirectorioTest : public ConPantallas {};

TEST_F(BuscarDirectorioTest, TypingInAColumnFindsTheClientAndAceptarHandsBackItsCode)
{
    auto lista = abrirLista({"CLIENTE"});
    EXPECT_EQ(lista->windowTitle(), "Clientes");
    EXPECT_EQ(lista->codigoActual(), "00001");
    EXPECT_EQ(lista->focusWidget(), lista->boton("CmdAceptar")) << "so that Enter accepts the row";

    clicCelda(lista->rejilla(), 0, 1); // the list opens on Aceptar
    alAbrirse([](QWidget& busqueda) {
        EXPECT_EQ(busqueda.windowTitle(), "Buscar por: Buscador");
        // A box that waits for its answer, centred on the screen: it stays on top and offers no close box.
        const QPoint centro = busqueda.screen()->availableGeometry().center();
        EXPECT_LE((busqueda.geometry().center() - centro).manhattanLength(), 2);
        EXPECT_TRUE(busqueda.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(busqueda.windowFlags() & Qt::WindowCloseButtonHint);
        const std::vector<std::pair<QString, QString>> botones{{"Cmdbuscar1", "  &Buscar"},
                                                               {"Cmdcancelar1", "&Cancelar"},
                                                               {"chkCase", "&M/m Sensible"},
                                                               {"chkPosicion", "&En cualquier posición"}};
        for (const auto& [nombre, texto] : botones) {
            auto* boton = busqueda.findChild<QAbstractButton*>(nombre);
            ASSERT_TRUE(boton) << nombre.toStdString();
            EXPECT_EQ(boton->text(), texto);
            EXPECT_TRUE(boton->isEnabled()) << nombre.toStdString();
        }
        EXPECT_EQ(busqueda.findChild<QPushButton*>("Cmdbuscar1")->toolTip(), "Buscar");
        EXPECT_EQ(busqueda.findChild<QPushButton*>("Cmdcancelar1")->toolTip(), "Cancelar");
        EXPECT_EQ(busqueda.findChild<QLineEdit*>("txtBusqueda")->maxLength(), 45);
        teclear("na á");
        pulsar(Qt::Key_Return);
    });
    teclear("A");
    EXPECT_EQ(lista->codigoActual(), "00002");

    // A text that begins no name is reported; with "En cualquier posición" it is found inside.
    alAbrirse([](QWidget&) {
        teclear("donnell");
        pulsar(Qt::Key_Return);
    });
    guion.espera(" No se encontró : Odonnell");
    teclear("O");
    EXPECT_EQ(lista->codigoActual(), "00002");

    // Blanks alone seek nothing and tell nothing.
    alAbrirse([](QWidget& busqueda) {
        busqueda.findChild<QLineEdit*>("txtBusqueda")->setText("   ");
        pulsar(Qt::Key_Return);
    });
    teclear(" ");
    EXPECT_EQ(lista->codigoActual(), "00002");

    // The code column takes no more characters than the code holds.
    clicCelda(lista->rejilla(), 1, 0); // the list opens on Aceptar
    alAbrirse([](QWidget& busqueda) {
        EXPECT_EQ(busqueda.findChild<QLineEdit*>("txtBusqueda")->maxLength(), 5);
        teclear("00000003");
        EXPECT_EQ(busqueda.findChild<QLineEdit*>("txtBusqueda")->text(), "00000");
        busqueda.findChild<QLineEdit*>("txtBusqueda")->setText("00003");
        pulsar(Qt::Key_Return);
    });
    teclear("0");
    EXPECT_EQ(lista->codigoActual(), "00003");

    // Ctrl+Tab leaves the grid.
    QApplication::setActiveWindow(lista.get());
    lista->rejilla()->setFocus();
    ASSERT_EQ(enfocado(), "Grid1");
    pulsar(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_NE(enfocado(), "Grid1");
    // Enter in the grid goes on to the next column and picks nothing; Aceptar picks.
    lista->rejilla()->setFocus();
    pulsar(Qt::Key_Return);
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(std::any_cast<QString>(lista->resultado()), "");
    aceptarLista(*lista);
    EXPECT_EQ(std::any_cast<QString>(lista->resultado()), "00003");
}

// "%" stands for any run of characters and "_" for any one, as the search has always taken them.
// The professional colleges are listed by their type's code and by name within a type, not by code; a new
// college made from the list takes its place in that order and the list stands on it.
TEST_F(BuscarDirectorioTest, TheCollegesAreListedByTypeAndNameAndANewOneTakesItsPlace)
{
    app.db.execute("DELETE FROM col_prof");
    app.db.execute("INSERT INTO col_prof (codigo, tipo, c_nombre) VALUES "
                   "('00001', 'IT', 'Colegio de Ingenieros Técnicos'), ('00002', 'AS', 'Zona Norte'), "
                   "('00003', 'AT', 'Aparejadores'), ('00004', 'AS', 'Ávila')");
    auto lista = abrirLista({"COL_PROFESIONAL", {}, "vrcol_profesionaleslista"});
    const auto codigos = [&] {
        QStringList todos;
        for (int fila = 0; fila < lista->rejilla()->model()->rowCount(); ++fila)
            todos << lista->rejilla()->model()->index(fila, 0).data().toString().trimmed();
        return todos;
    };
    EXPECT_EQ(codigos(), QStringList({"00004", "00002", "00003", "00001"}));

    alAbrirse([](QWidget& tarjeta) {
        auto* nueva = dynamic_cast<FormPlantilla*>(&tarjeta);
        ASSERT_TRUE(nueva);
        auto* tipo = qobject_cast<QComboBox*>(nueva->control(col_prof.tipo)->widget());
        tipo->setFocus();
        tipo->setCurrentIndex(tipo->findText("Arquitectos"));
        nueva->control(col_prof.c_nombre)->widget()->setFocus();
        teclear("Colegio de Arquitectos");
        pulsar(Qt::Key_Tab);
        clic(nueva->boton("Cmdaceptar1"));
    });
    clic(lista->boton("cmd_nueva"));
    EXPECT_EQ(app.db.find(col_prof.codigo, "00005").value()[col_prof.tipo], "AS");
    EXPECT_EQ(codigos(), QStringList({"00004", "00005", "00002", "00003", "00001"}));
    EXPECT_EQ(lista->codigoActual(), "00005");
}

TEST_F(BuscarDirectorioTest, PercentAndUnderscoreAreWildcardsOfTheSearch)
{
    auto lista = abrirLista({"CLIENTE"});
    const struct {
        const char* texto;
        bool enCualquierPosicion;
        const char* codigo;
    } casos[] = {
        {"c_m", false, "00003"},        {"a%muñoz", false, "00002"},
        {"%o'donnell", false, "00003"}, {"p_ñ", true, "00001"}, // "Peñalba", within the name
        {"100%", true, "00001"},                                // nothing has it: the row stays where it was
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        clicCelda(lista->rejilla(), 0, 1); // the list opens on Aceptar
        alAbrirse([&caso](QWidget& busqueda) {
            auto* posicion = busqueda.findChild<QCheckBox*>("chkPosicion");
            if (posicion->isChecked() != caso.enCualquierPosicion)
                clic(posicion);
            auto* texto = busqueda.findChild<QLineEdit*>("txtBusqueda");
            texto->clear();
            texto->setFocus();
            teclear(QString::fromUtf8(caso.texto));
            ASSERT_EQ(texto->text(), QString::fromUtf8(caso.texto));
            pulsar(Qt::Key_Return);
        });
        if (QString(caso.texto) == "100%")
            guion.espera(" No se encontró : 100%");
        teclear("x");
        EXPECT_EQ(lista->codigoActual(), caso.codigo);
    }
}

TEST_F(BuscarDirectorioTest, F3StepsThroughTheMatchesOfTheColumnItIsPressedIn)
{
    auto lista = abrirLista({"CLIENTE"});
    clicCelda(lista->rejilla(), 0, 1); // the list opens on Aceptar
    pulsar(Qt::Key_F3);                // nothing sought yet
    EXPECT_EQ(lista->codigoActual(), "00001");
    alAbrirse([](QWidget& busqueda) {
        clic(busqueda.findChild<QCheckBox*>("chkPosicion"));
        pulsar(Qt::Key_Return);
    });
    teclear("o");
    QStringList vistos{lista->codigoActual()};
    for (int vez = 0; vez < 3; ++vez) {
        pulsar(Qt::Key_F3);
        vistos << lista->codigoActual();
    }
    EXPECT_EQ(vistos, QStringList({"00001", "00002", "00003", "00001"}));
    pulsar(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(lista->codigoActual(), "00001");

    // The code column has searched nothing: F3 there stays put.
    clicCelda(lista->rejilla(), 0, 0); // the list opens on Aceptar
    pulsar(Qt::Key_F3);
    EXPECT_EQ(lista->codigoActual(), "00001");
}

// A search that finds nothing leaves the list on its row, and F3 then steps through nothing: the matches of the
// search before it are forgotten.
TEST_F(BuscarDirectorioTest, AfterASearchThatFindsNothingTheListStaysAndF3StaysWithIt)
{
    auto lista = abrirLista({"CLIENTE"});
    clicCelda(lista->rejilla(), 0, 1); // the list opens on Aceptar
    alAbrirse([](QWidget& busqueda) {
        clic(busqueda.findChild<QCheckBox*>("chkPosicion"));
        pulsar(Qt::Key_Return);
    });
    teclear("o");
    pulsar(Qt::Key_F3);
    ASSERT_EQ(lista->codigoActual(), "00002");

    alAbrirse([](QWidget&) {
        teclear("qq");
        pulsar(Qt::Key_Return);
    });
    guion.espera(" No se encontró : zqq");
    teclear("z");
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(lista->codigoActual(), "00002");
    EXPECT_EQ(lista->rejilla()->currentIndex().column(), 1);
    pulsar(Qt::Key_F3);
    EXPECT_EQ(lista->codigoActual(), "00002");
    pulsar(Qt::Key_F3);
    EXPECT_EQ(lista->codigoActual(), "00002");
}

// A match deleted after the search is gone from the steps of F3, which go on through the matches left.
TEST_F(BuscarDirectorioTest, F3PassesOverAMatchDeletedSinceTheSearch)
{
    auto lista = abrirLista({"CLIENTE"});
    clicCelda(lista->rejilla(), 0, 1);
    alAbrirse([](QWidget& busqueda) {
        clic(busqueda.findChild<QCheckBox*>("chkPosicion"));
        pulsar(Qt::Key_Return);
    });
    teclear("o");
    ASSERT_EQ(lista->codigoActual(), "00001");

    clicCelda(lista->rejilla(), 1, 1);
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    alAbrirse([](QWidget& ficha) { clic(ficha.findChild<QPushButton*>("Cmdeliminar1")); });
    clic(lista->boton("cmd_borrar"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(lista->modelo().rowCount(), 2);

    clicCelda(lista->rejilla(), 0, 1);
    QStringList vistos;
    for (int vez = 0; vez < 3; ++vez) {
        pulsar(Qt::Key_F3);
        vistos << lista->codigoActual();
    }
    EXPECT_EQ(vistos, QStringList({"00003", "00001", "00003"}));
}

TEST_F(BuscarDirectorioTest, AHeaderClickSortsInSpanishOrderAndReversesOnlyTheColumnInForce)
{
    app.db.execute("INSERT INTO clientes (codigo, p_nombre) VALUES ('00004', 'Nuñez'), ('00005', 'Nuevo')");
    auto lista = abrirLista({"CLIENTE"});
    QHeaderView* cabecera = lista->rejilla()->horizontalHeader();
    const auto nombres = [&] {
        QStringList todos;
        for (int fila = 0; fila < lista->modelo().rowCount(); ++fila)
            todos << lista->modelo().texto(fila, 1);
        return todos;
    };
    const auto fondo = [&](int columna) {
        return lista->modelo().headerData(columna, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color();
    };
    const QColor ascendente(255, 128, 64), descendente(55, 255, 55);
    EXPECT_FALSE(lista->modelo().headerData(1, Qt::Horizontal, Qt::BackgroundRole).isValid());

    clicCabecera(cabecera, 1);
    EXPECT_EQ(nombres(), QStringList({"Ana Álvarez Muñoz", "Comunidad de Propietarios O'Donnell 12", "Nuevo",
                                      "Nuñez", "Promociones Peñalba, S.L."}));
    EXPECT_EQ(cabecera->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(fondo(1), ascendente);
    EXPECT_EQ(lista->codigoActual(), "00001"); // the current row stays current
    clicCabecera(cabecera, 1);
    EXPECT_EQ(nombres().front(), "Promociones Peñalba, S.L.");
    EXPECT_EQ(cabecera->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(fondo(1), descendente);

    // Back on a column sorted before, the sort starts again ascending; the header sorted earlier keeps its
    // colour.
    clicCabecera(cabecera, 0);
    EXPECT_EQ(lista->modelo().texto(0, 0), "00001");
    EXPECT_EQ(fondo(0), ascendente);
    clicCabecera(cabecera, 1);
    EXPECT_EQ(nombres().front(), "Ana Álvarez Muñoz");
    EXPECT_EQ(cabecera->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(fondo(0), ascendente);
    clicCabecera(cabecera, 1);
    EXPECT_EQ(nombres().front(), "Promociones Peñalba, S.L.");
    clicCabecera(cabecera, 0);
    EXPECT_EQ(lista->modelo().texto(0, 0), "00001");
    clicCabecera(cabecera, 0);
    EXPECT_EQ(lista->modelo().texto(0, 0), "00005");
}

// A header click leaves the user on the row he stood on, in the column just sorted and with the keys: what he
// types next is sought in that column, its matches in the new order.
TEST_F(BuscarDirectorioTest, AHeaderClickPutsTheUserInTheSortedColumnOnTheSameRow)
{
    app.db.execute("INSERT INTO clientes (codigo, p_nombre) VALUES ('00004', 'Nuñez'), ('00005', 'Nuevo')");
    auto lista = abrirLista({"CLIENTE"});
    clicCelda(lista->rejilla(), 2, 0);
    const QString estaba = lista->codigoActual();
    lista->boton("CmdAceptar")->setFocus();
    clicCabecera(lista->rejilla()->horizontalHeader(), 1);
    EXPECT_EQ(lista->codigoActual(), estaba);
    EXPECT_EQ(lista->rejilla()->currentIndex().column(), 1);
    EXPECT_EQ(enfocado(), "Grid1");

    QString titulo;
    alAbrirse([&](QWidget& busqueda) {
        titulo = busqueda.windowTitle();
        clic(busqueda.findChild<QAbstractButton*>("Cmdbuscar1"));
    });
    teclear("n");
    EXPECT_EQ(titulo, "Buscar por: Buscador");
    EXPECT_EQ(lista->codigoActual(), "00005") << "Nuevo, the first name in N";
    pulsar(Qt::Key_F3);
    EXPECT_EQ(lista->codigoActual(), "00004") << "then Nuñez";
}

// Sorting a column of 25000 rows or more is asked first, once; No leaves the list as it was.
TEST_F(BuscarDirectorioTest, TheFirstSortOfALongListIsAskedFirst)
{
    const auto hasta = [this](int ultimo) {
        app.db.execute(QString("WITH RECURSIVE n(i) AS (SELECT (SELECT COUNT(*) + 1 FROM clientes) UNION ALL "
                               "SELECT i + 1 FROM n WHERE i < %1) INSERT INTO clientes (codigo, p_nombre) "
                               "SELECT printf('%05d', i), 'Cliente ' || i FROM n")
                           .arg(ultimo));
    };
    hasta(24999);
    {
        auto lista = abrirLista({"CLIENTE"});
        ASSERT_EQ(lista->modelo().rowCount(), 24999);
        clicCabecera(lista->rejilla()->horizontalHeader(), 1);
        EXPECT_EQ(lista->modelo().texto(0, 1), "Ana Álvarez Muñoz");
    }
    hasta(25000);
    auto lista = abrirLista({"CLIENTE"});
    QHeaderView* cabecera = lista->rejilla()->horizontalHeader();
    guion.espera("Esta operación puede llevar bastante tiempo", Respuesta::No);
    clicCabecera(cabecera, 1);
    EXPECT_EQ(lista->modelo().texto(0, 1), "Promociones Peñalba, S.L.");
    EXPECT_EQ(cabecera->sortIndicatorSection(), -1);
    guion.espera("Esta operación puede llevar bastante tiempo", Respuesta::Si);
    clicCabecera(cabecera, 1);
    EXPECT_EQ(lista->modelo().texto(0, 1), "Ana Álvarez Muñoz");
    clicCabecera(cabecera, 1); // sorted before: reversed without a question
    EXPECT_EQ(lista->modelo().texto(0, 1), "Promociones Peñalba, S.L.");
    EXPECT_TRUE(guion.cumplido());
}

TEST_F(BuscarDirectorioTest, NewOpensTheCardAndTheListStandsOnWhatItStored)
{
    auto lista = abrirLista({"CLIENTE"});
    alAbrirse([&](QWidget& ficha) {
        EXPECT_EQ(ficha.windowTitle(), "Datos del Cliente  [Nuevo]");
        teclear("Zacarías Ortiz");
        guion.espera("NIF/CIF", Respuesta::No);
        clic(ficha.findChild<QPushButton*>("Cmdaceptar1"));
    });
    clic(lista->boton("cmd_nueva"));
    EXPECT_EQ(lista->codigoActual(), "00004");
    EXPECT_TRUE(lista->isVisible());
    // Enter then takes the client just stored.
    EXPECT_EQ(enfocado(), "CmdAceptar");

    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    alAbrirse([](QWidget& ficha) { clic(ficha.findChild<QPushButton*>("Cmdeliminar1")); });
    clic(lista->boton("cmd_borrar"));
    EXPECT_EQ(lista->modelo().rowCount(), 3);
    EXPECT_EQ(lista->codigoActual(), "00003");
}

// After an Edit the list stands on what the card handed back: the record saved, or the first row when the
// card was cancelled.
TEST_F(BuscarDirectorioTest, AfterAnEditTheListStandsOnWhatTheCardHandedBack)
{
    auto lista = abrirLista({"CLIENTE"});
    clicCelda(lista->rejilla(), 2);
    ASSERT_EQ(lista->codigoActual(), "00003");
    alAbrirse([](QWidget& ficha) { clic(ficha.findChild<QPushButton*>("Cmdcancelar1")); });
    clic(lista->boton("cmd_editar"));
    EXPECT_EQ(lista->codigoActual(), "00001");
    EXPECT_TRUE(lista->isVisible());

    clicCelda(lista->rejilla(), 1);
    alAbrirse([](QWidget& ficha) { clic(ficha.findChild<QPushButton*>("Cmdaceptar1")); });
    clic(lista->boton("cmd_editar"));
    EXPECT_EQ(lista->codigoActual(), "00002");
}

// After a Delete the list stands on what the card handed back: the same row when the user left with Salir, the
// last row when the card was closed with its close box and handed back nothing.
TEST_F(BuscarDirectorioTest, AfterADeleteThatDidNotTakePlaceTheListStandsOnWhatTheCardHandedBack)
{
    struct Caso {
        const char* como;
        std::function<void(QWidget& ficha)> salir;
        const char* queda;
    } casos[] = {
        {"Salir", [](QWidget& ficha) { clic(ficha.findChild<QPushButton*>("Cmdsalir1")); }, "00002"},
        {"cierre", [](QWidget& ficha) { ficha.close(); }, "00003"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        auto lista = abrirLista({"CLIENTE"});
        clicCelda(lista->rejilla(), 1);
        ASSERT_EQ(lista->codigoActual(), "00002");
        alAbrirse(c.salir);
        clic(lista->boton("cmd_borrar"));
        EXPECT_EQ(lista->modelo().rowCount(), 3);
        EXPECT_EQ(lista->codigoActual(), c.queda);
        EXPECT_EQ(lista->focusWidget(), lista->boton("CmdAceptar"));
    }
}

TEST_F(BuscarDirectorioTest, AnUnknownKindDoesNotOpenAndAPickerShowsOnlyItsTwoButtons)
{
    guion.espera("No es posible mostrar los datos de la tabla solicitada");
    EXPECT_EQ(registro.abrir(app, pantallas::buscarC, {"PLANETA"}), "");

    auto lista = abrirLista({"CLIENTE", QString("00003"), {}, "00001", true});
    EXPECT_EQ(lista->codigoActual(), "00003");
    for (const char* oculto : {"cmd_nueva", "cmd_editar", "cmd_salir", "cmd_ver", "cmd_borrar"})
        EXPECT_TRUE(lista->boton(oculto)->isHidden()) << oculto;
    pulsar(Qt::Key_Escape);
    EXPECT_EQ(std::any_cast<QString>(lista->resultado()), "");
}

/// The directory list as the main menu opens it.
class DirectorioDesdeMenuTest : public ConVentana {};
using DirectorioEncargosTest = BuscarDirectorioTest;

TEST_F(DirectorioDesdeMenuTest, TheClientsRegisterStandsWhereItsCardsLeaveItAndAcceptsADoubleClickedRow)
{
    const QString ruta = "Mantenimiento/Clientes";
    elegirDelMenu(ruta);
    auto* lista = abierta<FormLista>();
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->windowTitle(), "Clientes");
    EXPECT_FALSE(lista->isModal());
    EXPECT_FALSE(entradaDelMenu(ruta)->isEnabled());
    ASSERT_EQ(lista->modelo().rowCount(), 3);

    // Seen, the client opens beside the list, which stays as it was.
    clicCelda(lista->rejilla(), 1);
    clic(lista->boton("cmd_ver"));
    Formulario* vista = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* f = qobject_cast<Formulario*>(widget);
            f && f != lista && f->isVisible() && f->windowTitle().startsWith("Datos del Cliente"))
            vista = f;
    ASSERT_TRUE(vista);
    EXPECT_FALSE(vista->isModal());
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->codigoActual(), "00002");
    vista->close();

    // Left with Salir, the card of a deletion leaves the list on the same client.
    alAbrirse([](QWidget& ficha) { clic(ficha.findChild<QPushButton*>("Cmdsalir1")); });
    clic(lista->boton("cmd_borrar"));
    EXPECT_EQ(lista->codigoActual(), "00002");
    EXPECT_EQ(lista->modelo().rowCount(), 3);
    EXPECT_EQ(lista->focusWidget(), lista->boton("CmdAceptar"));

    // The last client deleted: the list stands on the one before it.
    clicCelda(lista->rejilla(), 2);
    ASSERT_EQ(lista->codigoActual(), "00003");
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    alAbrirse([](QWidget& ficha) { clic(ficha.findChild<QPushButton*>("Cmdeliminar1")); });
    clic(lista->boton("cmd_borrar"));
    EXPECT_EQ(lista->modelo().rowCount(), 2);
    EXPECT_EQ(lista->codigoActual(), "00002");
    EXPECT_EQ(app.db.count(clientes, where(clientes.codigo, "00003")), 0);
    EXPECT_EQ(lista->focusWidget(), lista->boton("CmdAceptar"));

    // A double click on a row accepts it and closes the register.
    const QRect celda = lista->rejilla()->visualRect(lista->rejilla()->model()->index(0, 1));
    QTest::mouseClick(lista->rejilla()->viewport(), Qt::LeftButton, {}, celda.center());
    QTest::mouseDClick(lista->rejilla()->viewport(), Qt::LeftButton, {}, celda.center());
    QApplication::processEvents();
    EXPECT_FALSE(lista->isVisible());
    EXPECT_TRUE(entradaDelMenu(ruta)->isEnabled());
}

TEST_F(DirectorioEncargosTest, ACommissionAcceptedInTheListWithoutAStartingCodeBecomesCurrentAndOneWithACodeNot)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    std::unique_ptr<Formulario> formulario =
        abrir(pantallas::buscarC, {"ENCARGO", std::nullopt, "vrEncargosLista"});
    auto* lista = static_cast<FormLista*>(formulario.get());
    EXPECT_EQ(lista->codigoActual(), "00002") << "on the current commission";
    EXPECT_EQ(lista->boton("cmd_salir")->toolTip(), "Salir seleccionando Encargo");
    clicCelda(lista->rejilla(), 0);
    clic(lista->boton("CmdAceptar"));
    EXPECT_EQ(std::any_cast<QString>(lista->resultado()), "00001");
    EXPECT_EQ(app.encargo.codigo, "00001");
    EXPECT_EQ(app.encargo.titulo.trimmed(), "Edificio de 12 viviendas y garaje en la calle Peña de Francia");

    // An empty starting code is a starting code: no Eliminar, the first row, and nothing made current.
    std::unique_ptr<Formulario> otra = abrir(pantallas::buscarC, {"ENCARGO", QString(""), "vrEncargosLista"});
    auto* conCodigo = static_cast<FormLista*>(otra.get());
    EXPECT_TRUE(conCodigo->boton("cmd_borrar")->isHidden());
    EXPECT_EQ(conCodigo->codigoActual(), "00001");
    clicCelda(conCodigo->rejilla(), 1);
    clic(conCodigo->boton("CmdAceptar"));
    EXPECT_EQ(std::any_cast<QString>(conCodigo->resultado()), "00002");
    EXPECT_EQ(app.encargo.codigo, "00001");

    // The architects of a company are not made here: Nuevo is off.
    std::unique_ptr<Formulario> socios =
        abrir(pantallas::buscarC, {"APA_SOCIEDAD", std::nullopt, "vrSoc_apaLista", "00001"});
    EXPECT_FALSE(static_cast<FormLista*>(socios.get())->boton("cmd_nueva")->isEnabled());
}

// The architects of a company are changed in the company's card: Editar, Ver and Eliminar, on whichever
// partner, open the company's card on the company, Eliminar to edit it rather than to delete it.
TEST_F(DirectorioEncargosTest, APartnersButtonsOpenTheCompanysCardOnTheCompany)
{
    std::vector<Apertura> abiertas;
    registro.registrar(pantallas::fichaSociedad, [&abiertas](Contexto&, const Apertura& a) -> Formulario* {
        abiertas.push_back(a);
        return nullptr;
    });
    std::unique_ptr<Formulario> formulario =
        abrir(pantallas::buscarC, {"APA_SOCIEDAD", std::nullopt, "vrSoc_apaLista", "00001"});
    auto* socios = static_cast<FormLista*>(formulario.get());
    ASSERT_EQ(socios->modelo().rowCount(), 2);
    const struct {
        const char* boton;
        Accion accion;
    } casos[] = {{"cmd_editar", Accion::Editar}, {"cmd_ver", Accion::Ver}, {"cmd_borrar", Accion::Editar}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        clicCelda(socios->rejilla(), 1);
        ASSERT_EQ(socios->codigoActual(), "00002");
        abiertas.clear();
        clic(socios->boton(caso.boton));
        ASSERT_EQ(abiertas.size(), 1u);
        EXPECT_EQ(abiertas[0].opcion, caso.accion);
        EXPECT_EQ(abiertas[0].codigo, "00001") << "the company, not the partner";
    }
}

// Salir takes the commission as Aceptar does, and a double click on a row as Salir: outside pick mode and
// without a starting code the commission taken becomes the current one.
TEST_F(DirectorioEncargosTest, SalirAndADoubleClickMakeTheCommissionTakenCurrent)
{
    for (const bool doble : {false, true}) {
        SCOPED_TRACE(doble ? "double click" : "Salir");
        app.encargo = {"00001", "Edificio de 12 viviendas"};
        std::unique_ptr<Formulario> formulario =
            abrir(pantallas::buscarC, {"ENCARGO", std::nullopt, "vrEncargosLista"});
        auto* lista = static_cast<FormLista*>(formulario.get());
        ASSERT_EQ(lista->codigoActual(), "00001");
        clicCelda(lista->rejilla(), 1, 1);
        ASSERT_EQ(lista->codigoActual(), "00002");
        if (doble) {
            const QRect celda = lista->rejilla()->visualRect(lista->rejilla()->model()->index(1, 1));
            QTest::mouseDClick(lista->rejilla()->viewport(), Qt::LeftButton, {}, celda.center());
            QApplication::processEvents();
        } else
            clic(lista->boton("cmd_salir"));
        EXPECT_FALSE(lista->isVisible());
        EXPECT_EQ(std::any_cast<QString>(lista->resultado()), "00002");
        EXPECT_EQ(app.encargo.codigo, "00002");
        EXPECT_EQ(app.encargo.titulo.trimmed(), "Reforma de cubierta en Béjar");
    }
}

class BuscarEncargosTest : public ConPantallas {
protected:
    /// A commission card that deletes when told to and hands back nothing, as a declined deletion does.
    bool borrar = false;
    std::optional<Apertura> abierta;
    void fichaDeEncargo()
    {
        registro.registrar(pantallas::fichaEncargo, [this](Contexto& app, const Apertura& a) -> Formulario* {
            abierta = a;
            if (borrar)
                app.db.execute("DELETE FROM encargos WHERE codigo = ?", {a.codigo});
            return nullptr;
        });
    }
};

// Left with Salir, the deletion card hands back its commission and the list stays on it; declined or closed
// with its close box it hands back nothing, and the list's last commission becomes the current one. Either
// way Aceptar has the focus, so that Enter takes the commission.
TEST_F(BuscarEncargosTest, AfterEliminarTheCommissionTheListStandsOnIsCurrentAndAceptarHasTheFocus)
{
    const QString ultimo = app.db.scalar("SELECT max(codigo) FROM encargos").toText();
    ASSERT_NE(ultimo, "00001");
    struct Caso {
        const char* como;
        std::function<void(QWidget& ficha)> salir;
        QString queda;
    } casos[] = {
        {"Salir", [](QWidget& ficha) { clic(ficha.findChild<QPushButton*>("Cmdsalir1")); }, "00001"},
        {"declined",
         [this](QWidget& ficha) {
             guion.espera("¿Confirma la eliminación del encargo activo", Respuesta::No);
             clic(ficha.findChild<QPushButton*>("Cmdeliminar1"));
         },
         ultimo},
        {"close box", [](QWidget& ficha) { ficha.close(); }, ultimo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        app.encargo = {"00001", "Edificio"};
        auto lista = abrirLista({"ENCARGO"});
        ASSERT_EQ(lista->codigoActual(), "00001");
        alAbrirse(c.salir);
        clic(lista->boton("cmd_borrar"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_TRUE(app.db.exists(encargos.codigo, "00001"));
        EXPECT_EQ(lista->codigoActual(), c.queda);
        EXPECT_EQ(app.encargo.codigo, c.queda);
        EXPECT_EQ(lista->focusWidget(), lista->boton("CmdAceptar"));
    }

    // Deleted: the list stands on its last commission, which is current.
    app.encargo = {"00001", "Edificio"};
    auto lista = abrirLista({"ENCARGO"});
    fichaDeEncargo();
    borrar = true;
    clic(lista->boton("cmd_borrar"));
    ASSERT_TRUE(abierta);
    EXPECT_EQ(abierta->opcion, Accion::Borrar);
    EXPECT_FALSE(app.db.exists(encargos.codigo, "00001"));
    EXPECT_EQ(lista->codigoActual(), ultimo);
    EXPECT_EQ(app.encargo.codigo, ultimo);
    EXPECT_EQ(lista->focusWidget(), lista->boton("CmdAceptar"));
}

TEST_F(BuscarEncargosTest, AnAcceptedCommissionIsCurrentAlsoAtTheNextStart)
{
    app.encargo = {};
    auto lista = abrirLista({"ENCARGO"});
    lista->rejilla()->setFocus();
    pulsar(Qt::Key_Down);
    const QString elegido = lista->codigoActual();
    aceptarLista(*lista);
    ASSERT_EQ(std::any_cast<QString>(lista->resultado()), elegido);
    EXPECT_EQ(app.encargo.codigo, elegido);

    // What the next start reads back is the current-commission file.
    app.encargo = {};
    ajustes::var_leer(app, false);
    EXPECT_EQ(app.encargo.codigo, elegido);
    EXPECT_FALSE(app.encargo.titulo.isEmpty());
}

TEST_F(BuscarEncargosTest, TheCompanysArchitectsAreEditedInTheCompanyCard)
{
    std::optional<Apertura> abierta;
    registro.registrar(pantallas::fichaSociedad, [&](Contexto&, const Apertura& a) -> Formulario* {
        abierta = a;
        return nullptr;
    });
    auto lista = abrirLista({"APA_SOCIEDAD", std::nullopt, {}, "00001"});
    ASSERT_EQ(lista->modelo().rowCount(), 2);
    lista->eliminar();
    ASSERT_TRUE(abierta);
    EXPECT_EQ(abierta->opcion, Accion::Editar);
    EXPECT_EQ(abierta->codigo, "00001");
}

// The registers of the menu list every row of their table by code, as text: the member himself too, and a
// technician's title as far as the lists carry it.
TEST_F(DirectorioDesdeMenuTest, TheRegistersListEveryRowByCodeWithTheMemberHimself)
{
    app.db.executeScript(R"(
        INSERT INTO personal (codigo, nombre, apellido1) VALUES ('00010', 'Diez', 'Díaz'), ('00009', 'Nueve', 'Núñez');
        INSERT INTO contrata (codigo, c_nombre) VALUES ('00010', 'Obras Diez'), ('00009', 'Obras Nueve');
        UPDATE tecnicos SET titulo = 'Ingeniera de Caminos, C.' WHERE codigo = '00001';
    )");
    const auto columna = [](FormLista& lista, int numero) {
        QStringList textos;
        for (int fila = 0; fila < lista.modelo().rowCount(); ++fila)
            textos << lista.modelo().index(fila, numero).data().toString().trimmed();
        return textos;
    };
    struct Caso {
        QString ruta;
        QStringList codigos;
    };
    for (const Caso& caso : std::vector<Caso>{
             {"Mantenimiento/Arquitectos Técnicos", {"00001", "00002", "00009", "00010"}},
             {"Mantenimiento/Constructores y Subcontratas", {"00001", "00009", "00010"}},
         }) {
        SCOPED_TRACE(caso.ruta.toStdString());
        elegirDelMenu(caso.ruta);
        auto* lista = abierta<FormLista>();
        ASSERT_TRUE(lista);
        EXPECT_EQ(columna(*lista, 0), caso.codigos);
        lista->close();
        QApplication::processEvents();
    }

    elegirDelMenu("Mantenimiento/Técnicos y colaboradores");
    auto* tecnicos = abierta<FormLista>();
    ASSERT_TRUE(tecnicos);
    QStringList todo;
    for (int c = 0; c < tecnicos->modelo().columnCount(); ++c)
        todo << columna(*tecnicos, c);
    EXPECT_TRUE(todo.contains("Ingeniera de Caminos")) << todo.join('|').toStdString();
    EXPECT_FALSE(todo.contains("Ingeniera de Caminos, C.")) << todo.join('|').toStdString();
}

} // namespace
} // namespace tavorix::test

#include "varios/contextual.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace tavorix::test {
namespace {

// With two registers open inside the main window, a row's menu offers and presses the buttons of the register
// it was opened on: "Ver Registro" on a client opens that client's card, whatever register was opened first.
TEST_F(DirectorioDesdeMenuTest, ARowsMenuPressesTheButtonsOfItsOwnRegister)
{
    MenuContextual contextual;
    qApp->installEventFilter(&contextual);
    elegirDelMenu("Mantenimiento/Técnicos y colaboradores");
    FormLista* tecnicos = abierta<FormLista>();
    ASSERT_TRUE(tecnicos);
    elegirDelMenu("Mantenimiento/Clientes");
    FormLista* clientes = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* lista = dynamic_cast<FormLista*>(widget); lista && lista->isVisible() && lista != tecnicos)
            clientes = lista;
    ASSERT_TRUE(clientes);
    ASSERT_EQ(clientes->windowTitle(), "Clientes");
    tecnicos->boton("cmd_ver")->hide();

    QTableView* rejilla = clientes->rejilla();
    clicCelda(rejilla, 1, 1);
    const QPoint donde = rejilla->visualRect(rejilla->model()->index(1, 1)).center();
    QContextMenuEvent evento(QContextMenuEvent::Mouse, donde, rejilla->viewport()->mapToGlobal(donde));
    QApplication::sendEvent(rejilla->viewport(), &evento);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    QStringList textos;
    for (QAction* accion : menu->actions())
        textos << accion->text();
    EXPECT_EQ(textos, (QStringList{"Añadir registro", "Editar registro", "Ver Registro", "Eliminar registro",
                                   "", "Seleccionar"}));
    for (QAction* accion : menu->actions())
        if (accion->text() == "Ver Registro")
            accion->trigger();
    menu->close();
    QApplication::processEvents();
    qApp->removeEventFilter(&contextual);
    QStringList vistas;
    for (const QPointer<Formulario>& abierta : app.abiertas)
        if (abierta && abierta != tecnicos && abierta != clientes)
            vistas << abierta->windowTitle();
    EXPECT_EQ(vistas, QStringList{"Datos del Cliente " + rejilla->model()->index(1, 1).data().toString()});
}

// The lists of long names, the professional colleges and the commissions, can be maximised and scrolled
// sideways; the others fit their window and scroll only up and down.
TEST_F(BuscarDirectorioTest, OnlyTheListsOfLongNamesMaximiseAndScrollSideways)
{
    const struct {
        const char* opcion;
        const char* tabla;
        bool ancha;
    } casos[] = {
        {"COL_PROFESIONAL", "vrcol_profesionaleslista", true},
        {"ENCARGO", "vrEncargosLista", true},
        {"CLIENTE", "vrClientesLista", false},
        {"TECNICO", "vrTecnicosLista", false},
        {"COLEGIADO", "vrPersonalLista", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.opcion);
        auto lista = abrirLista({caso.opcion, std::nullopt, caso.tabla});
        ASSERT_TRUE(lista);
        EXPECT_EQ(lista->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), caso.ancha);
        EXPECT_EQ(lista->rejilla()->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff, caso.ancha);
        EXPECT_NE(lista->rejilla()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
}

// A client deleted from the middle of the list gives way to the one after it. A new client given up in its card
// leaves the list as it was, unrefilled: one stored meanwhile elsewhere does not show yet.
TEST_F(BuscarDirectorioTest, ADeletedRowGivesWayToTheNextAndAGivenUpNewLeavesTheList)
{
    auto lista = abrirLista({"CLIENTE"});
    clicCelda(lista->rejilla(), 1);
    ASSERT_EQ(lista->codigoActual(), "00002");
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    alAbrirse([](QWidget& ficha) { clic(ficha.findChild<QPushButton*>("Cmdeliminar1")); });
    clic(lista->boton("cmd_borrar"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(lista->modelo().rowCount(), 2);
    EXPECT_EQ(lista->codigoActual(), "00003");

    app.db.execute("INSERT INTO clientes (codigo, p_nombre) VALUES ('00009', 'Obras Duero')");
    alAbrirse([](QWidget& ficha) { clic(ficha.findChild<QPushButton*>("Cmdcancelar1")); });
    clic(lista->boton("cmd_nueva"));
    EXPECT_EQ(lista->modelo().rowCount(), 2);
    EXPECT_EQ(lista->codigoActual(), "00003");
    EXPECT_TRUE(lista->isVisible());
}

// On an empty register the cards' buttons have no record to open: Editar, Ver and Eliminar show no card and say
// nothing, and the list stays open and empty.
TEST_F(BuscarDirectorioTest, OnAnEmptyRegisterTheButtonsOfARecordOpenNoCard)
{
    app.db.execute("DELETE FROM clientes");
    auto lista = abrirLista({"CLIENTE"});
    ASSERT_EQ(lista->modelo().rowCount(), 0);
    QStringList abiertas;
    alAbrirse([&abiertas](QWidget& ficha) {
        abiertas << ficha.windowTitle();
        ficha.close();
    });
    for (const char* boton : {"cmd_editar", "cmd_ver", "cmd_borrar"}) {
        SCOPED_TRACE(boton);
        clic(lista->boton(boton));
        QTest::qWait(20);
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_TRUE(lista->isVisible());
        EXPECT_EQ(lista->modelo().rowCount(), 0);
    }
    EXPECT_EQ(abiertas, QStringList());
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana != lista.get() && ventana->isVisible())
            ADD_FAILURE() << ventana->windowTitle().toStdString();
}

// Deleting the only row leaves an empty list, from which Aceptar hands back nothing.
TEST_F(BuscarDirectorioTest, AfterDeletingTheOnlyRowAceptarHandsBackNothing)
{
    app.db.execute("DELETE FROM clientes WHERE codigo <> '00001'");
    auto lista = abrirLista({"CLIENTE"});
    ASSERT_EQ(lista->modelo().rowCount(), 1);
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    alAbrirse([](QWidget& ficha) { clic(ficha.findChild<QPushButton*>("Cmdeliminar1")); });
    clic(lista->boton("cmd_borrar"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.count(clientes), 0);
    EXPECT_EQ(lista->modelo().rowCount(), 0);
    EXPECT_EQ(lista->focusWidget(), lista->boton("CmdAceptar"));
    pulsar(Qt::Key_Return);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(std::any_cast<QString>(lista->resultado()), "");
}

// The row reached with the arrow keys is the one the list's buttons act on.
TEST_F(BuscarDirectorioTest, TheRowReachedWithTheKeysIsTheOneTheButtonsOpen)
{
    std::vector<Apertura> abiertas;
    registro.registrar(pantallas::fichaCliente, [&abiertas](Contexto&, const Apertura& a) -> Formulario* {
        abiertas.push_back(a);
        return nullptr;
    });
    auto lista = abrirLista({"CLIENTE"});
    ASSERT_EQ(lista->codigoActual(), "00001");
    QApplication::setActiveWindow(lista.get());
    lista->rejilla()->setFocus();
    pulsar(Qt::Key_Down);
    pulsar(Qt::Key_Down);
    EXPECT_EQ(lista->codigoActual(), "00003");
    clic(lista->boton("cmd_ver"));
    clic(lista->boton("cmd_editar"));
    ASSERT_EQ(abiertas.size(), 2u);
    EXPECT_EQ(abiertas[0].opcion, Accion::Ver);
    EXPECT_EQ(abiertas[0].codigo, "00003");
    EXPECT_EQ(abiertas[1].opcion, Accion::Editar);
    EXPECT_EQ(abiertas[1].codigo, "00003");
}

} // namespace
} // namespace tavorix::test
