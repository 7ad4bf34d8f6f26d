#include "clases/pantallas/facturas.h"
#include "forms/invoicing/buscar_f.h"
#include "forms/invoicing/fact_nueva.h"
#include "forms/invoicing/ficha_factura.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/facturas.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace tavorix::test {
namespace {

class BuscarFTest : public ConPantallas {
protected:
    /// Copies of the first document, each under one of the order numbers given and numbered by it.
    void copiasDelPrimero(std::initializer_list<const char*> ordenes)
    {
        for (const char* orden : ordenes) {
            Record f = app.db.find(factural.orden, "2024/00001").value();
            f.set(factural.orden, orden);
            f.set(factural.n_factura, QString(orden).right(5));
            f.set(factural.ordfiscal, QString(orden).right(5) + "-2024");
            app.db.insert(factural, f);
        }
    }

    /// The archive of issued documents, chosen from the main window's menu.
    static BuscarF* facturasEmitidas(VentanaPrincipal& ventana)
    {
        mostrarActiva(ventana);
        EXPECT_TRUE(
            elegirEnMenu(*ventana.menuBar(), {"Gestión Ecónomica", "Gestión de Propuestas de Minuta y Facturas",
                                              "Facturas emitidas"}));
        QApplication::processEvents();
        return dynamic_cast<BuscarF*>(ventana.activa());
    }
};

TEST_F(BuscarFTest, TheFiscalArchiveShowsTheFiscalNumberButAnswersTheOrderNumber)
{
    auto lista = abrir(pantallas::buscarF, {.vista = "vrfacturasfiscal", .seleccion = true});
    auto& buscar = dynamic_cast<BuscarF&>(*lista);
    EXPECT_EQ(buscar.windowTitle(), "Seleccionar Factura");
    ASSERT_EQ(buscar.modelo().rowCount(), 1);
    EXPECT_EQ(buscar.modelo().texto(0, 0), "00001-2024");
    EXPECT_EQ(buscar.encargoDeLista(), "00001");
    // Neither the numbers nor the headings are cut.
    const auto* rejilla = buscar.findChild<QTableView*>();
    ASSERT_TRUE(rejilla);
    for (int c = 0; c < buscar.modelo().columnCount(); ++c) {
        const QString cabecera = buscar.modelo().columna(c).titulo;
        EXPECT_GT(rejilla->columnWidth(c),
                  rejilla->fontMetrics().horizontalAdvance(buscar.modelo().texto(0, c)));
        EXPECT_GT(rejilla->columnWidth(c),
                  rejilla->horizontalHeader()->fontMetrics().horizontalAdvance(cabecera))
            << cabecera.toStdString();
    }
    buscar.aceptar();
    EXPECT_EQ(std::any_cast<QString>(buscar.resultado()), "2024/00001");
}

// The amount column is its document's total, shown with its separators: a number typed in it is sought as
// that total, and the list stands on the document of that total.
TEST_F(BuscarFTest, AnAmountTypedInItsColumnFindsTheDocumentOfThatTotal)
{
    app.db.execute(
        "INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, "
        "por_par, moneda, cambio, base, subtotal, irpf, total) SELECT '2024/00002', '2024', '00002', "
        "'00002-2024', '2', f_factura, cod_expte, por_par, moneda, cambio, 200, 200, 0, 200 "
        "FROM factural WHERE orden = '2024/00001'");
    auto lista = abrir(pantallas::buscarF, {.vista = "vrfacturastodas"});
    auto& buscar = dynamic_cast<BuscarF&>(*lista);
    mostrarActiva(buscar);
    ASSERT_EQ(buscar.modelo().rowCount(), 2);
    int columna = -1;
    for (int c = 0; c < buscar.modelo().columnCount(); ++c)
        if (buscar.modelo().columna(c).titulo == "Importe")
            columna = c;
    ASSERT_GE(columna, 0);
    const struct {
        const char* tecleado;
        const char* hallado;
    } casos[] = {{"200", "2024/00002"}, {"1535", "2024/00001"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tecleado);
        const int otra = buscar.codigoActual() == caso.hallado ? 1 - buscar.rejilla()->currentIndex().row()
                                                               : buscar.rejilla()->currentIndex().row();
        clicCelda(buscar.rejilla(), std::max(otra, 0), columna);
        QString titulo;
        alAbrirse([&](QWidget& caja) {
            titulo = caja.windowTitle();
            teclear(QString(caso.tecleado).mid(1));
            clic(caja.findChild<QAbstractButton*>("Cmdbuscar1"));
        });
        teclear(QString(caso.tecleado).left(1));
        EXPECT_EQ(titulo, "Buscar por: Buscador");
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_EQ(buscar.codigoActual(), caso.hallado);
    }
}

TEST_F(BuscarFTest, NewWithoutAnyCommissionSaysSoAndAnEmptyListAnswersNothing)
{
    app.encargo = {};
    auto lista = abrir(pantallas::buscarF, {});
    auto& buscar = dynamic_cast<BuscarF&>(*lista);
    // As a register it offers its own buttons and Cerrar, without the pair of a picker.
    for (const char* boton : {"cmd_nueva", "cmd_editar", "cmd_salir", "cmd_ver", "cmd_borrar"})
        EXPECT_TRUE(buscar.boton(boton)->isVisible()) << boton;
    for (const char* boton : {"cmd_imprimir", "CmdAceptar", "CmdCancelar"})
        EXPECT_FALSE(buscar.boton(boton)->isVisible()) << boton;
    EXPECT_EQ(buscar.modelo().rowCount(), 0);
    guion.espera("No hay seleccionado ningún Encargo");
    buscar.nuevaFactura();
    buscar.aceptar();
    EXPECT_EQ(std::any_cast<QString>(buscar.resultado()), "");
}

TEST_F(BuscarFTest, VerLetsAnOpenCardAskAboutItsChanges)
{
    auto ficha = abrirFicha<FichaFactura>(pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
    ficha->fila().set(factural.notas, "Pendiente de revisar");
    auto lista = abrir(pantallas::buscarF, {.vista = "vrfacturastodas"});
    auto& buscar = dynamic_cast<BuscarF&>(*lista);
    // The open card asks before it closes, and Sí stores what was typed in it.
    guion.espera("Se han realizado cambios", Respuesta::Si);
    buscar.verFactura();
    EXPECT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.notas], "Pendiente de revisar");
}

// Editar and Eliminar in an archive chosen from the menu: the list steps aside while the card is open, and
// afterwards stands on the document the card handed back, or on its first row when it handed back none, as a
// cancelled edit and a deleted document do.
TEST_F(BuscarFTest, EditarAndEliminarInAnArchiveStepAsideAndLandOnWhatTheCardHandsBack)
{
    copiasDelPrimero({"2024/00002", "2024/00003", "2024/00004"});
    VentanaPrincipal ventana(app);
    auto* lista = facturasEmitidas(ventana);
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->windowTitle(), "Archivo de Facturas emitidas.");
    ASSERT_EQ(lista->modelo().rowCount(), 4);
    std::optional<bool> vistaMientras;
    clicCelda(lista->rejilla(), 1);
    alAbrirse([&](QWidget& ficha) {
        vistaMientras = lista->isVisible();
        clic(ficha.findChild<QPushButton*>("Cmdcancelar1"));
    });
    clic(lista->boton("cmd_editar"));
    ASSERT_TRUE(vistaMientras.has_value()) << "the card did not open";
    EXPECT_FALSE(*vistaMientras);
    EXPECT_EQ(lista->codigoActual(), "2024/00002") << "a cancelled card hands back the document it showed";

    vistaMientras.reset();
    clicCelda(lista->rejilla(), 2);
    ASSERT_EQ(lista->codigoActual(), "2024/00003");
    alAbrirse([&](QWidget& ficha) {
        vistaMientras = lista->isVisible();
        guion.espera("¿Confirma la eliminación de la factura actual?", Respuesta::Si);
        clic(ficha.findChild<QPushButton*>("Cmdeliminar1"));
    });
    clic(lista->boton("cmd_borrar"));
    ASSERT_TRUE(vistaMientras.has_value()) << "the card did not open";
    EXPECT_FALSE(*vistaMientras) << "the list stands aside while the card is open";
    EXPECT_TRUE(lista->isVisible());
    EXPECT_FALSE(app.db.find(factural.orden, "2024/00003"));
    EXPECT_EQ(lista->modelo().rowCount(), 3);
    EXPECT_EQ(lista->codigoActual(), "2024/00001");
}

// The list lands on the code the card hands back: a deletion declined hands back none, so the list goes to its
// first document, while a card left by Salir hands back its own and the list stays on it.
TEST_F(BuscarFTest, EliminarLandsOnTheFirstDocumentWhenDeclinedAndOnItsOwnAfterSalir)
{
    copiasDelPrimero({"2024/00002", "2024/00003"});
    VentanaPrincipal ventana(app);
    auto* lista = facturasEmitidas(ventana);
    ASSERT_TRUE(lista);

    clicCelda(lista->rejilla(), 2);
    ASSERT_EQ(lista->codigoActual(), "2024/00003");
    alAbrirse([](QWidget& ficha) { clic(ficha.findChild<QPushButton*>("Cmdsalir1")); });
    clic(lista->boton("cmd_borrar"));
    EXPECT_EQ(lista->codigoActual(), "2024/00003");

    clicCelda(lista->rejilla(), 1);
    ASSERT_EQ(lista->codigoActual(), "2024/00002");
    alAbrirse([this](QWidget& ficha) {
        guion.espera("¿Confirma la eliminación de la factura actual?", Respuesta::No);
        clic(ficha.findChild<QPushButton*>("Cmdeliminar1"));
    });
    clic(lista->boton("cmd_borrar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(lista->modelo().rowCount(), 3);
    EXPECT_EQ(lista->codigoActual(), "2024/00001");
}

// The toolbar's "Gestión de Facturas y Minutas" on a current commission without documents: an empty list of
// that commission, and the button off while it is open. Nuevo asks the card, which offers the first document;
// declined, nothing opens and the list stays as it was, and the button comes back when the list closes.
TEST_F(BuscarFTest, TheToolbarsListOfACommissionWithoutDocumentsOffersTheFirstOne)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    QAction* entrada = ventana.barra()->findChild<QAction*>("CmdFacturas");
    ASSERT_TRUE(entrada);
    auto* boton = qobject_cast<QAbstractButton*>(ventana.barra()->widgetForAction(entrada));
    ASSERT_TRUE(boton);
    EXPECT_EQ(boton->toolTip(), "Gestión de Facturas y Minutas");
    clic(boton);
    QApplication::processEvents();
    auto* lista = dynamic_cast<BuscarF*>(ventana.activa());
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->windowTitle(), "Selecionar propuesta de minuta/factura");
    EXPECT_EQ(lista->modelo().rowCount(), 0);
    EXPECT_EQ(lista->encargoDeLista(), "");
    ventana.actualizar();
    EXPECT_FALSE(boton->isEnabled());

    guion.espera("No hay Facturas emitidas para el Encargo seleccionado\n¿Desea realizar una nueva factura o "
                 "minuta?",
                 Respuesta::No);
    clic(lista->boton("cmd_nueva"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->modelo().rowCount(), 0);
    EXPECT_EQ(app.db.count(factural, where(factural.cod_expte, "00002")), 0);

    clic(lista->boton("cmd_salir"));
    QApplication::processEvents();
    ventana.actualizar();
    EXPECT_TRUE(boton->isEnabled());
}

// The current commission's list without documents: Editar offers the first one, as Nuevo does, and Ver and
// Eliminar say there is none; the list stays, empty.
TEST_F(BuscarFTest, EditarVerAndEliminarOnACommissionWithoutDocumentsSayThereIsNone)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    auto abierta = abrir(pantallas::buscarF, {.vista = "vrencargo_facturas"});
    auto& lista = dynamic_cast<BuscarF&>(*abierta);
    mostrarActiva(lista);
    ASSERT_EQ(lista.modelo().rowCount(), 0);
    struct Caso {
        const char* boton;
        const char* mensaje;
        const char* titulo;
    };
    const Caso casos[] = {
        {"cmd_editar",
         "No hay Facturas emitidas para el Encargo seleccionado\n¿Desea realizar una nueva factura o minuta?",
         "Encargo sin facturar"},
        {"cmd_ver", "No hay Facturas emitidas para el Encargo seleccionado.", "Encargo sin facturas"},
        {"cmd_borrar", "No hay Facturas emitidas para el Encargo seleccionado.", "Encargo sin facturas"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.boton);
        guion.espera(caso.mensaje, Respuesta::No);
        clic(lista.boton(caso.boton));
        QApplication::processEvents();
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, caso.titulo);
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
        EXPECT_TRUE(lista.isVisible());
        EXPECT_EQ(lista.modelo().rowCount(), 0);
    }
    EXPECT_EQ(app.db.count(factural, where(factural.cod_expte, "00002")), 0);
}

// The invoice card's picker of a commission's documents names each one's type.
TEST_F(BuscarFTest, ThePickerOfACommissionsDocumentsNamesTheirTypes)
{
    auto lista = abrir(pantallas::listaFacturas,
                       {.encargo = "00001", .titulo = "Seleccionar Factura del Encargo actual"});
    auto& buscar = dynamic_cast<BuscarF&>(*lista);
    ASSERT_EQ(buscar.modelo().columnCount(), 5);
    EXPECT_EQ(buscar.modelo().columna(0).titulo, "Nº de Orden");
    EXPECT_EQ(buscar.modelo().columna(1).titulo, "Total Factura");
    ASSERT_GE(buscar.modelo().rowCount(), 1);
    EXPECT_EQ(buscar.modelo().texto(0, 4), "Factura");
    // It has no close box, and a double click on a row chooses nothing: only its buttons answer.
    EXPECT_FALSE(buscar.windowFlags() & Qt::WindowCloseButtonHint);
    auto* rejilla = buscar.findChild<QTableView*>();
    const QRect celda = rejilla->visualRect(rejilla->model()->index(0, 0));
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, celda.center());
    QTest::mouseDClick(rejilla->viewport(), Qt::LeftButton, {}, celda.center());
    EXPECT_TRUE(buscar.isVisible());
    buscar.aceptar();
    EXPECT_EQ(std::any_cast<QString>(buscar.resultado()), "2024/00001");
}

// The picker of a commission's documents opens on the first, in year and order, whose number begins with the
// start given, trimmed; on the first row when none does. A commission without documents answers nothing.
TEST_F(BuscarFTest, ThePickerOfACommissionsDocumentsStandsOnTheFirstTheStartBegins)
{
    for (const char* orden : {"2024/00002", "2023/00007", "2024/00011"}) {
        Record f = app.db.find(factural.orden, "2024/00001").value();
        f.set(factural.orden, orden);
        f.set(factural.ejercicio, QString(orden).left(4));
        f.set(factural.n_factura, QString(orden).right(5));
        f.set(factural.ordfiscal, "");
        app.db.insert(factural, f);
    }
    struct Caso {
        const char* encargo;
        const char* inicio;
        const char* actual; ///< the row the picker opens on, "" for none
    };
    for (const Caso& caso : {Caso{"00001", "2024/0000", "2024/00001"},
                             {"00001", " 2024/00002 ", "2024/00002"},
                             {"00001", "2024/0001", "2024/00011"},
                             {"00001", "00001", "2023/00007"},
                             {"00001", "", "2023/00007"},
                             {"00002", "2024/", ""}}) {
        SCOPED_TRACE(std::string(caso.encargo) + " '" + caso.inicio + "'");
        auto lista = abrir(
            pantallas::listaFacturas,
            {.ncod = caso.inicio, .encargo = caso.encargo, .titulo = "Seleccionar Factura del Encargo actual"});
        auto& buscar = dynamic_cast<BuscarF&>(*lista);
        buscar.show();
        QApplication::setActiveWindow(&buscar);
        QApplication::processEvents();
        EXPECT_EQ(buscar.codigoActual(), caso.actual);
        clic(buscar.boton("CmdAceptar"));
        EXPECT_EQ(std::any_cast<QString>(buscar.resultado()), caso.actual);
    }
}

// Gestión Ecónomica, "Facturas y propuestas de Minuta", on a commission with three documents: the card asks
// with its picker, which opens on the first document (the commission's code begins no order number) and names
// each one's type; the one chosen is the one the card shows, and the card's button for the others opens the
// picker on it, where Cancelar leaves it as it was.
TEST_F(BuscarFTest, TheCardOfTheCurrentCommissionAsksWhichDocumentWithItsPicker)
{
    for (const auto& [orden, tipo] : {std::pair{"2024/00002", "1"}, {"2024/00003", "3"}}) {
        Record f = app.db.find(factural.orden, "2024/00001").value();
        f.set(factural.orden, orden);
        f.set(factural.n_factura, QString(orden).right(5));
        f.set(factural.ordfiscal, "");
        f.set(factural.tipo, tipo);
        app.db.insert(factural, f);
    }
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);

    int preguntas = 0;
    const auto elegir = [&](const QString& enLaQueAbre, int fila, const char* boton) {
        alAbrirse([=, &preguntas](QWidget& ventana) {
            ++preguntas;
            auto* picker = dynamic_cast<BuscarF*>(&ventana);
            ASSERT_TRUE(picker);
            EXPECT_EQ(picker->windowTitle(), "Seleccionar Factura del Encargo actual");
            EXPECT_EQ(picker->codigoActual(), enLaQueAbre);
            ASSERT_EQ(picker->modelo().rowCount(), 3);
            QStringList tipos;
            for (int f = 0; f < 3; ++f)
                tipos << picker->modelo().texto(f, 4);
            EXPECT_EQ(tipos, QStringList({"Factura", "Propuesta de minuta", "Factura proforma"}));
            if (fila >= 0)
                clicCelda(picker->rejilla(), fila);
            clic(picker->boton(boton));
        });
    };
    elegir("2024/00001", 2, "CmdAceptar");
    ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Gestión Ecónomica", "Facturas y propuestas de Minuta"}));
    QApplication::processEvents();
    auto* ficha = dynamic_cast<FichaFactura*>(ventana.activa());
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00003");

    elegir("2024/00003", 0, "CmdCancelar");
    auto* otras = ficha->findChild<QToolButton*>("cmdotras");
    ASSERT_TRUE(otras);
    ASSERT_TRUE(otras->isVisible());
    clic(otras);
    EXPECT_EQ(preguntas, 2);
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00003");
}

// Every list of documents shows the picture of each document's currency beside its abbreviation.
TEST_F(BuscarFTest, EveryListShowsTheCurrencyPicture)
{
    app.db.execute("UPDATE moneda SET imagen = '', bmp = ?", {cuadroEnBase64(Qt::blue)});

    // The archives, a pick from the print dialog, the toolbar's list and the invoice card's picker.
    const std::pair<Pantalla<pantallas::PeticionFacturas, QString>, pantallas::PeticionFacturas> aperturas[] = {
        {pantallas::buscarF, {.vista = "vrfacturastodas"}},
        {pantallas::buscarF, {.vista = "vrfacturasfiscal", .seleccion = true}},
        {pantallas::buscarF, {.vista = "vrencargo_facturas", .encargo = "00001"}},
        {pantallas::listaFacturas, {.vista = "vrencargo_facturas", .encargo = "00001"}},
    };
    for (const auto& [pantalla, peticion] : aperturas) {
        auto lista = abrir(pantalla, peticion);
        auto& buscar = dynamic_cast<BuscarF&>(*lista);
        SCOPED_TRACE(peticion.vista.toStdString() + (peticion.seleccion ? " pick" : ""));
        ASSERT_GE(buscar.modelo().rowCount(), 1);
        ASSERT_GE(buscar.modelo().columnCount(), 5);
        EXPECT_EQ(buscar.modelo().columna(2).titulo, "Moneda");
        EXPECT_EQ(buscar.modelo().columna(3).titulo, "Imagen");
        const QVariant imagen = buscar.modelo().index(0, 3).data(Qt::DecorationRole);
        ASSERT_TRUE(imagen.canConvert<QPixmap>());
        EXPECT_EQ(imagen.value<QPixmap>().size(), QSize(12, 8));
        // The picture is not read as text: its cell is blank.
        EXPECT_EQ(buscar.modelo().texto(0, 3), "");
    }
}

// The currency's picture is a picture, not a text: a key typed in its column opens no search box and tells
// nothing, while the currency's abbreviation beside it is searched by typing.
TEST_F(BuscarFTest, TheCurrencyPicturesColumnIsNotSearchedByTyping)
{
    app.db.execute("UPDATE moneda SET imagen = '', bmp = ?", {cuadroEnBase64(Qt::blue)});
    auto lista = abrir(pantallas::buscarF, {.vista = "vrfacturastodas"});
    auto& buscar = dynamic_cast<BuscarF&>(*lista);
    ASSERT_GE(buscar.modelo().rowCount(), 1);
    ASSERT_EQ(buscar.modelo().columna(3).titulo, "Imagen");
    auto* rejilla = lista->findChild<QTableView*>("Grid1");
    ASSERT_TRUE(rejilla);

    clicCelda(rejilla, 0, 2);
    bool abierta = false;
    alAbrirse([&](QWidget& caja) {
        abierta = true;
        clic(caja.findChild<QAbstractButton*>("Cmdcancelar1"));
    });
    teclear("E");
    EXPECT_TRUE(abierta) << "the currency's abbreviation";

    clicCelda(rejilla, 0, 3);
    abierta = false;
    guion.notas.clear();
    alAbrirse([&](QWidget& caja) {
        abierta = true;
        clic(caja.findChild<QAbstractButton*>("Cmdcancelar1"));
    });
    teclear("E");
    QTest::qWait(50);
    EXPECT_FALSE(abierta) << "the currency's picture";
    EXPECT_TRUE(guion.notas.isEmpty()) << guion.notas.join('|').toStdString();
    EXPECT_TRUE(guion.mensajes.empty());
}

// Nuevo on the archive of every invoice makes a document of the current row's commission, not of the current
// one; the list, read again, stands on the document made.
TEST_F(BuscarFTest, NuevoInAnArchiveBillsTheCommissionOfTheRowAndLandsOnTheNewDocument)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    auto pantalla = abrir(pantallas::buscarF, {.vista = "vrfacturastodas"});
    auto& lista = dynamic_cast<BuscarF&>(*pantalla);
    ASSERT_EQ(lista.modelo().rowCount(), 1);
    EXPECT_EQ(lista.encargoDeLista(), "00001");
    std::optional<bool> vistaMientras;
    alAbrirse([&](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactNueva&>(ventana);
        dialogo.tipo()->setCurrentIndex(1);
        dialogo.entrada('F')->setChecked(true);
        alAbrirse([&](QWidget& ficha) {
            vistaMientras = lista.isVisible();
            guion.espera("El número de orden de la factura no puede quedar vacio");
            clic(ficha.findChild<QPushButton*>("Cmdaceptar1"));
            clic(ficha.findChild<QPushButton*>("Cmdaceptar1"));
        });
        dialogo.aceptar();
    });
    clic(lista.boton("cmd_nueva"));
    ASSERT_TRUE(vistaMientras.has_value()) << "the card did not open";
    EXPECT_FALSE(*vistaMientras);
    EXPECT_TRUE(lista.isVisible());
    const std::optional<Record> nueva = app.db.find(factural.orden, "2024/00002");
    ASSERT_TRUE(nueva);
    EXPECT_EQ((*nueva)[factural.cod_expte], "00001");
    EXPECT_EQ(lista.modelo().rowCount(), 2);
    EXPECT_EQ(lista.codigoActual(), "2024/00002");
}

// Nuevo on an archive with no current commission bills the row's commission, and the list, read again, shows
// the document made and stands on it, as it does with a current commission.
TEST_F(BuscarFTest, NuevoWithoutACurrentCommissionStillListsTheNewDocument)
{
    app.encargo = {};
    auto pantalla = abrir(pantallas::buscarF, {.vista = "vrfacturastodas"});
    auto& lista = dynamic_cast<BuscarF&>(*pantalla);
    ASSERT_EQ(lista.modelo().rowCount(), 1);
    alAbrirse([&](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactNueva&>(ventana);
        dialogo.tipo()->setCurrentIndex(1);
        dialogo.entrada('F')->setChecked(true);
        alAbrirse([&](QWidget& ficha) {
            guion.espera("El número de orden de la factura no puede quedar vacio");
            clic(ficha.findChild<QPushButton*>("Cmdaceptar1"));
            clic(ficha.findChild<QPushButton*>("Cmdaceptar1"));
        });
        dialogo.aceptar();
    });
    clic(lista.boton("cmd_nueva"));
    const std::optional<Record> nueva = app.db.find(factural.orden, "2024/00002");
    ASSERT_TRUE(nueva);
    EXPECT_EQ((*nueva)[factural.cod_expte], "00001");
    EXPECT_TRUE(lista.isVisible());
    EXPECT_EQ(lista.modelo().rowCount(), 2);
    EXPECT_EQ(lista.codigoActual(), "2024/00002");
    EXPECT_TRUE(app.encargo.codigo.isEmpty());
}

// Where a list opens and what it answers: on the document named exactly, else on the first; in pick mode with
// the focus on Aceptar and a double click choosing; a double click on a working list is its Cerrar; the close
// box answers nothing.
TEST_F(BuscarFTest, AListOpensOnTheDocumentNamedAndAnswersByItsButtonsAndDoubleClick)
{
    copiasDelPrimero({"2024/00002", "2024/00003"});
    const auto dobleClic = [](BuscarF& lista, int fila) {
        QTableView* rejilla = lista.rejilla();
        const QRect celda = rejilla->visualRect(rejilla->model()->index(fila, 0));
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, celda.center());
        QTest::mouseDClick(rejilla->viewport(), Qt::LeftButton, {}, celda.center());
    };
    struct Caso {
        const char* ncod;
        bool seleccion;
        const char* abre;
        int doble; ///< the row double-clicked, -1 for the close box
        const char* responde;
    };
    for (const auto& [ncod, seleccion, abre, doble, responde] :
         {Caso{"2024/00003", true, "2024/00003", 1, "2024/00002"},
          {"2024/0000", false, "2024/00001", 2, "2024/00003"},
          {"", true, "2024/00001", -1, ""},
          {"2024/00002", false, "2024/00002", -1, ""}}) {
        SCOPED_TRACE(std::string(ncod) + (seleccion ? " pick" : ""));
        auto pantalla =
            abrir(pantallas::buscarF,
                  {.vista = "vrencargo_facturas", .ncod = ncod, .encargo = "00001", .seleccion = seleccion});
        auto& lista = dynamic_cast<BuscarF&>(*pantalla);
        ASSERT_EQ(lista.modelo().rowCount(), 3);
        EXPECT_EQ(lista.codigoActual(), abre);
        const QVariant alineacion = lista.modelo().index(0, 1).data(Qt::TextAlignmentRole);
        EXPECT_TRUE(Qt::Alignment(alineacion.toInt()) & Qt::AlignRight) << "the amount";
        if (seleccion) {
            EXPECT_EQ(enfocado(), "CmdAceptar");
        }
        if (doble >= 0)
            dobleClic(lista, doble);
        else
            lista.close();
        EXPECT_FALSE(lista.isVisible());
        EXPECT_EQ(std::any_cast<QString>(lista.resultado()), responde);
    }
}

// The card's picker opens on the first document whose order number begins with the start value, in any case
// and trimmed; the commission's code begins none, and it opens on the first. Its amounts stand right.
TEST_F(BuscarFTest, TheCardsPickerOpensOnTheFirstDocumentBeginningWithItsStartValue)
{
    for (const char* orden : {"2024/00002", "2024/00003", "2025/00001"}) {
        Record f = app.db.find(factural.orden, "2024/00001").value();
        f.set(factural.orden, orden);
        f.set(factural.ejercicio, QString(orden).left(4));
        f.set(factural.n_factura, QString(orden).right(5));
        app.db.insert(factural, f);
    }
    for (const auto& [inicio, abre] : {std::pair{" 2024/00003 ", "2024/00003"},
                                       {"2025/", "2025/00001"},
                                       {"2024/0000", "2024/00001"},
                                       {"2024/00002", "2024/00002"},
                                       {"00001", "2024/00001"}}) {
        SCOPED_TRACE(inicio);
        auto lista =
            abrir(pantallas::listaFacturas,
                  {.ncod = inicio, .encargo = "00001", .titulo = "Seleccionar Factura del Encargo actual"});
        auto& buscar = dynamic_cast<BuscarF&>(*lista);
        ASSERT_EQ(buscar.modelo().rowCount(), 4);
        EXPECT_EQ(buscar.codigoActual(), abre);
        const QVariant alineacion = buscar.modelo().index(0, 1).data(Qt::TextAlignmentRole);
        EXPECT_TRUE(Qt::Alignment(alineacion.toInt()) & Qt::AlignRight);
    }
}

// The card's picker: totals grouped with two decimals, the last two columns headed "Imagen" and "Tipo", a type
// it does not know left unnamed; a commission with no document lists none and Aceptar answers an empty order.
TEST_F(BuscarFTest, ThePickerShowsItsTotalsAndTypesAndAnEmptyCommissionAnswersNothing)
{
    app.db.execute("UPDATE factural SET total = 1234567.89, tipo = '4' WHERE orden = '2024/00001'");
    {
        auto lista =
            abrir(pantallas::listaFacturas,
                  {.ncod = "00001", .encargo = "00001", .titulo = "Seleccionar Factura del Encargo actual"});
        auto& buscar = dynamic_cast<BuscarF&>(*lista);
        ASSERT_EQ(buscar.modelo().rowCount(), 1);
        ASSERT_EQ(buscar.modelo().columnCount(), 5);
        const QStringList titulos{"Nº de Orden", "Total Factura", "Moneda", "Imagen", "Tipo"};
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(buscar.modelo().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), titulos[c]);
        EXPECT_EQ(buscar.modelo().texto(0, 1).trimmed(), "1.234.567,89");
        EXPECT_EQ(buscar.modelo().texto(0, 4), "");
    }
    auto lista =
        abrir(pantallas::listaFacturas,
              {.ncod = "00002", .encargo = "00002", .titulo = "Seleccionar Factura del Encargo actual"});
    auto& buscar = dynamic_cast<BuscarF&>(*lista);
    EXPECT_EQ(buscar.modelo().rowCount(), 0);
    clic(buscar.boton("CmdAceptar"));
    EXPECT_FALSE(buscar.isVisible());
    EXPECT_EQ(std::any_cast<QString>(buscar.resultado()), "");
}

// After Editar the archive is read again: a document another workstation stored meanwhile is listed, and one it
// removed is not, the list standing on the document the card handed back.
TEST_F(BuscarFTest, AfterEditarTheArchiveListsWhatOtherWorkstationsStoredMeanwhile)
{
    copiasDelPrimero({"2024/00003"});
    VentanaPrincipal ventana(app);
    auto* lista = facturasEmitidas(ventana);
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->modelo().rowCount(), 2);

    // Meanwhile, at another workstation: 2024/00003 goes and 2023/00009 comes.
    app.db.execute("DELETE FROM factural WHERE orden = '2024/00003'");
    Record f = app.db.find(factural.orden, "2024/00001").value();
    f.set(factural.orden, "2023/00009");
    f.set(factural.ejercicio, "2023");
    f.set(factural.n_factura, "00009");
    f.set(factural.ordfiscal, "00009-2023");
    app.db.insert(factural, f);

    clicCelda(lista->rejilla(), 0);
    ASSERT_EQ(lista->codigoActual(), "2024/00001");
    alAbrirse([&](QWidget& ficha) { clic(ficha.findChild<QPushButton*>("Cmdcancelar1")); });
    clic(lista->boton("cmd_editar"));
    QStringList listadas;
    for (int r = 0; r < lista->modelo().rowCount(); ++r)
        listadas << lista->modelo().texto(r, 0);
    EXPECT_EQ(listadas, QStringList({"2023/00009", "2024/00001"}));
    EXPECT_EQ(lista->codigoActual(), "2024/00001");
}

// An archive names each document's kind by a mark in one of three columns: Propuesta, Factura, F. Proforma.
TEST_F(BuscarFTest, EachArchiveMarksTheKindOfItsDocumentsInItsOwnColumn)
{
    for (const auto& [orden, tipo] : {std::pair{"2024/00002", "1"}, std::pair{"2024/00004", "3"}}) {
        Record f = app.db.find(factural.orden, "2024/00001").value();
        f.set(factural.orden, orden);
        f.set(factural.n_factura, QString(orden).right(5));
        f.set(factural.ordfiscal, "");
        f.set(factural.tipo, tipo);
        app.db.insert(factural, f);
    }
    const struct {
        const char* vista;
        const char* orden;
        const char* marcada;
    } casos[] = {
        {"vrminutastodas", "2024/00002", "Propuesta"},
        {"vrfacturastodas", "2024/00001", "Factura"},
        {"vrfacturasproforma", "2024/00004", "F. Proforma"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.vista);
        auto lista = abrir(pantallas::buscarF, {.vista = caso.vista});
        auto& buscar = dynamic_cast<BuscarF&>(*lista);
        ASSERT_EQ(buscar.modelo().rowCount(), 1);
        ASSERT_EQ(buscar.modelo().columnCount(), 7);
        EXPECT_EQ(buscar.modelo().texto(0, 0), caso.orden);
        for (int c = 4; c < 7; ++c) {
            const QString titulo = buscar.modelo().columna(c).titulo;
            EXPECT_EQ(buscar.modelo().texto(0, c).isEmpty(), titulo != caso.marcada) << titulo.toStdString();
        }
    }
}

} // namespace
} // namespace tavorix::test
