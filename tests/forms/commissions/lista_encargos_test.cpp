#include "clases/controles/cajas.h"
#include "clases/pantallas/encargos.h"
#include "forms/commissions/lista_encargos.h"
#include "platform/os/paths.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace tavorix::test {
namespace {

/// Stands in for the commission card: does what the test asks with the opening and closes at once.
class FichaFingida : public Formulario {
public:
    FichaFingida(Contexto& app, const Apertura& apertura, const std::function<QString(const Apertura&)>& hacer)
        : Formulario(app)
    {
        setResultado(hacer(apertura));
    }

protected:
    void alMostrar() override { QTimer::singleShot(0, this, &Formulario::terminar); }
};

class ListaEncargosTest : public ConPantallas {
protected:
    ListaEncargosTest()
    {
        registro.registrar(pantallas::fichaEncargo,
                           [this](Contexto& app, const Apertura& apertura) -> Formulario* {
                               aperturas.push_back(apertura);
                               return new FichaFingida(app, apertura, ficha);
                           });
    }

    std::unique_ptr<ListaEncargos> abrirLista(const pantallas::PeticionListaEncargos& peticion = {})
    {
        std::unique_ptr<Formulario> formulario = abrir(pantallas::buscarEnc, peticion);
        return std::unique_ptr<ListaEncargos>(static_cast<ListaEncargos*>(formulario.release()));
    }

    QStringList codigos(const ListaEncargos& lista) const
    {
        QStringList todos;
        for (int fila = 0; fila < lista.modelo().rowCount(); ++fila)
            todos << lista.modelo().texto(fila, 0);
        return todos;
    }

    /// Searches the dates between two days as a user does: the field chosen by arrow keys, a click into the
    /// first date, each day typed over what the box holds and left by Tab.
    void buscarEntre(ListaEncargos& lista, const QString& desde, const QString& hasta)
    {
        auto* campo = lista.findChild<QComboBox*>("ComboTextoBuscar");
        campo->setFocus();
        pulsar(Qt::Key_Down);
        pulsar(Qt::Key_Down);
        ASSERT_EQ(campo->currentText(), "Fecha");
        QTest::mouseClick(lista.findChild<CajaFecha*>("Fecha1")->texto(), Qt::LeftButton);
        for (const QString& dia : {desde, hasta}) {
            pulsar(Qt::Key_A, Qt::ControlModifier);
            teclear(dia);
            pulsar(Qt::Key_Tab);
        }
    }

    /// Searches the titles as a user does: the field chosen by arrow key, a click into the text, the text typed
    /// and Tab.
    void buscarTitulo(ListaEncargos& lista, const QString& buscado)
    {
        auto* campo = lista.findChild<QComboBox*>("ComboTextoBuscar");
        campo->setFocus();
        pulsar(Qt::Key_Down);
        ASSERT_EQ(campo->currentText(), "Título del Encargo");
        QTest::mouseClick(lista.findChild<QLineEdit*>("TextoBuscar"), Qt::LeftButton);
        teclear(buscado);
        pulsar(Qt::Key_Tab);
    }

    void anadirEncargos()
    {
        app.db.execute("INSERT INTO encargos (codigo, titulo, fecha) VALUES ('00003', 'Nave en O''Donnell', "
                       "'2024-03-10'), ('00004', 'Vivienda unifamiliar', '2023-06-01')");
    }

    std::function<QString(const Apertura&)> ficha = [](const Apertura& apertura) { return apertura.codigo; };
    std::vector<Apertura> aperturas;
};

TEST_F(ListaEncargosTest, OpensOnTheCurrentCommissionWithTheColumnsOfTheIniFile)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    auto lista = abrirLista();
    ASSERT_FALSE(lista->cerradoAlAbrir());
    EXPECT_EQ(lista->windowTitle(), "Encargos de Intervención Profesional");
    EXPECT_EQ(lista->codigoActual(), "00002");
    EXPECT_EQ(lista->modelo().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Título del Encargo");
    EXPECT_EQ(lista->rejilla()->columnWidth(1), 380);
    EXPECT_EQ(lista->boton("cmd_salir")->toolTip(), "Salir seleccionando Encargo");
    EXPECT_TRUE(lista->boton("CmdAceptar")->isVisible());
    EXPECT_TRUE(lista->boton("CmdCancelar")->isVisible());

    app.encargo = {};
    EXPECT_EQ(abrirLista()->codigoActual(), "00001");
}

// On a list that a search has left empty, Editar, Ver and Eliminar only say, for three seconds, that there is
// no record for them, and open no card; the list stays as it was.
TEST_F(ListaEncargosTest, WithoutARowEditViewAndDeleteOnlySaySo)
{
    auto lista = abrirLista();
    auto* campo = lista->findChild<QComboBox*>("ComboTextoBuscar");
    auto* texto = lista->findChild<QLineEdit*>("TextoBuscar");
    campo->setFocus();
    while (campo->currentText() != "Título del Encargo" && campo->currentIndex() < campo->count() - 1)
        pulsar(Qt::Key_Down);
    ASSERT_EQ(campo->currentText(), "Título del Encargo");
    texto->setFocus();
    teclear("ningún encargo se llama así");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(lista->modelo().rowCount(), 0);
    const struct {
        const char* boton;
        const char* aviso;
        const char* titulo;
    } casos[] = {
        {"cmd_editar", "No hay registro para editar", "Editar registro"},
        {"cmd_ver", "No hay registro para ver", "Ver registro"},
        {"cmd_borrar", "No hay registro para borrar", "Borrar registro"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        guion.espera(caso.aviso);
        clic(lista->boton(caso.boton));
        ASSERT_TRUE(guion.cumplido());
        const Mensaje& aviso = guion.mensajes.back();
        EXPECT_EQ(aviso.titulo, caso.titulo);
        EXPECT_EQ(aviso.icono, Icono::Pregunta);
        EXPECT_EQ(aviso.plazo, std::chrono::milliseconds(3000));
        EXPECT_TRUE(lista->isVisible());
        EXPECT_EQ(lista->modelo().rowCount(), 0);
    }
    EXPECT_TRUE(aperturas.empty());
}

TEST_F(ListaEncargosTest, SearchesBindWhatIsTypedAndRestoreBringsBackEveryRow)
{
    anadirEncargos();
    auto lista = abrirLista();
    auto* campo = lista->findChild<QComboBox*>("ComboTextoBuscar");
    auto* texto = lista->findChild<QLineEdit*>("TextoBuscar");
    campo->setCurrentIndex(campo->findText("Título del Encargo"));
    emit campo->activated(campo->currentIndex());
    texto->setFocus();
    teclear("o'donn");
    lista->rejilla()->setFocus();
    EXPECT_EQ(codigos(*lista), QStringList{"00003"});
    EXPECT_FALSE(lista->findChild<QCheckBox*>("CheckAllRegistros")->isChecked());

    texto->setText("0000");
    EXPECT_FALSE(lista->dataconsulta()) << "a text of zeros runs no search";
    EXPECT_EQ(codigos(*lista), QStringList{"00003"});

    // A date field searches between the two dates, both included.
    campo->setCurrentIndex(campo->findText("Fecha"));
    emit campo->activated(campo->currentIndex());
    EXPECT_FALSE(texto->isEnabled());
    QTest::mouseClick(lista->findChild<QWidget*>("Fecha1")->findChild<QLineEdit*>(), Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("22/01/2024");
    pulsar(Qt::Key_Tab);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("10/03/2024");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(codigos(*lista), QStringList({"00001", "00002", "00003"}));
    QAbstractItemModel& filas = *lista->rejilla()->model();
    int fechas = 0;
    for (int columna = 0; columna < filas.columnCount(); ++columna)
        if (filas.headerData(columna, Qt::Horizontal).toString().startsWith("Fecha")) {
            EXPECT_THAT(filas.index(0, columna).data().toString().toStdString(),
                        testing::MatchesRegex("[0-9]{2}-[0-9]{2}-[0-9]{4}"))
                << "the grid shows day-month-year with hyphens";
            ++fechas;
        }
    EXPECT_EQ(fechas, 1);

    clic(lista->findChild<QToolButton*>("CmdRestaurarLista"));
    EXPECT_EQ(codigos(*lista), QStringList({"00001", "00002", "00003", "00004"}));
    EXPECT_EQ(campo->currentText(), "Código");
}

// Choosing a search field only readies its boxes, the range of two dates with their labels and calendar
// buttons for a date field and the text for any other, and runs no search. A text of zeros seeks nothing; one
// with another digit in it seeks.
TEST_F(ListaEncargosTest, ChoosingTheSearchFieldReadiesItsBoxesAndZerosSeekNothing)
{
    anadirEncargos();
    auto lista = abrirLista();
    auto* campo = lista->findChild<QComboBox*>("ComboTextoBuscar");
    auto* texto = lista->findChild<QLineEdit*>("TextoBuscar");
    auto* todos = lista->findChild<QCheckBox*>("CheckAllRegistros");
    ASSERT_TRUE(campo && texto && todos);
    const QStringList abiertas = codigos(*lista);
    ASSERT_EQ(abiertas.size(), 4);
    std::vector<QWidget*> rango{lista->findChild<QWidget*>("Fecha1"), lista->findChild<QWidget*>("Fecha2"),
                                lista->findChild<QToolButton*>("Cmd_date2"),
                                lista->findChild<QToolButton*>("Cmd_date1")};
    for (QLabel* etiqueta : lista->findChildren<QLabel*>())
        if (etiqueta->text() == "Entre el" || etiqueta->text() == "y el")
            rango.push_back(etiqueta);
    ASSERT_EQ(rango.size(), 6u);
    ASSERT_TRUE(std::ranges::none_of(rango, [](QWidget* w) { return w == nullptr; }));

    const struct {
        Qt::Key tecla;
        const char* campo;
        bool fechas;
    } elecciones[] = {{Qt::Key_Down, "Título del Encargo", false},
                      {Qt::Key_Down, "Fecha", true},
                      {Qt::Key_Up, "Título del Encargo", false}};
    campo->setFocus();
    for (const auto& eleccion : elecciones) {
        SCOPED_TRACE(eleccion.campo);
        pulsar(eleccion.tecla);
        ASSERT_EQ(campo->currentText(), eleccion.campo);
        EXPECT_EQ(texto->isEnabled(), !eleccion.fechas);
        for (QWidget* w : rango)
            EXPECT_EQ(w->isEnabled(), eleccion.fechas) << w->objectName().toStdString();
        EXPECT_EQ(codigos(*lista), abiertas);
        EXPECT_FALSE(todos->isEnabled()) << "no search ran";
    }

    pulsar(Qt::Key_Up);
    ASSERT_EQ(campo->currentText(), "Código");
    const struct {
        const char* buscado;
        QStringList hallados;
    } busquedas[] = {{"0", abiertas}, {"000", abiertas}, {"0001", {"00001"}}};
    for (const auto& busqueda : busquedas) {
        SCOPED_TRACE(busqueda.buscado);
        QTest::mouseClick(texto, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(busqueda.buscado);
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(codigos(*lista), busqueda.hallados);
    }
    EXPECT_TRUE(todos->isEnabled());
}

// The initial view brought back lists every commission as the table keeps them, not by code: one stored after
// the others with a lower code comes last, by the button as by ticking "Ver todos los registros".
TEST_F(ListaEncargosTest, TheInitialViewListsTheRowsAsStored)
{
    app.db.execute("INSERT INTO encargos (codigo, titulo, fecha) VALUES ('00000', 'Cobertizo', '2024-01-05')");
    QStringList guardados;
    for (const Record& fila : app.db.select("SELECT codigo FROM encargos ORDER BY _id"))
        guardados << fila.value(0).toText();
    ASSERT_EQ(guardados.back(), "00000");
    auto lista = abrirLista();
    auto* todos = lista->findChild<QCheckBox*>("CheckAllRegistros");
    for (const bool conBoton : {true, false}) {
        SCOPED_TRACE(conBoton ? "button" : "tick");
        buscarTitulo(*lista, "e");
        ASSERT_TRUE(todos->isEnabled());
        if (conBoton)
            clic(lista->findChild<QToolButton*>("CmdRestaurarLista"));
        else
            clic(todos);
        EXPECT_EQ(codigos(*lista), guardados);
    }
}

// Leaving the search box runs the search, typed into or not: on a text field with every record shown, an
// empty text lists every row by that field. Leaving the first date goes on to the second, which takes today
// as it is entered empty, and leaving that one searches the range.
TEST_F(ListaEncargosTest, LeavingTheSearchPanelsBoxesSearchesAndTheSecondDateTakesTodayOnEntry)
{
    anadirEncargos();
    auto lista = abrirLista();
    auto* campo = lista->findChild<QComboBox*>("ComboTextoBuscar");
    auto* texto = lista->findChild<QLineEdit*>("TextoBuscar");
    campo->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(campo->currentText(), "Título del Encargo");
    QTest::mouseClick(texto, Qt::LeftButton);
    ASSERT_EQ(enfocado(), "TextoBuscar");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(codigos(*lista), QStringList({"00001", "00003", "00002", "00004"}));

    clic(lista->findChild<QToolButton*>("CmdRestaurarLista"));
    campo->setFocus();
    pulsar(Qt::Key_Down);
    pulsar(Qt::Key_Down);
    ASSERT_EQ(campo->currentText(), "Fecha");
    auto* desde = lista->findChild<CajaFecha*>("Fecha1");
    auto* hasta = lista->findChild<CajaFecha*>("Fecha2");
    ASSERT_EQ(hasta->texto()->text(), "") << "the restore empties the range";
    QTest::mouseClick(desde->texto(), Qt::LeftButton);
    teclear("01-01-2024");
    pulsar(Qt::Key_Tab);
    EXPECT_TRUE(hasta->texto()->hasFocus());
    CajaFecha hoy;
    hoy.mostrar(app.hoy());
    EXPECT_EQ(hasta->texto()->text(), hoy.texto()->text());
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(codigos(*lista), QStringList({"00001", "00002", "00003"}));
}

// A day picked with the second date's calendar button searches the range at once, without the box being left.
TEST_F(ListaEncargosTest, ADayPickedWithTheCalendarButtonSearchesTheRange)
{
    anadirEncargos();
    auto lista = abrirLista();
    buscarEntre(*lista, "22-01-2024", "01-03-2024");
    ASSERT_FALSE(codigos(*lista).contains("00003"));

    auto* boton = lista->findChild<QAbstractButton*>("Cmd_date1");
    ASSERT_TRUE(boton && boton->isEnabled());
    alCaerCalendario(boton, [](QWidget& calendario) {
        QWidget* dias = calendario.findChild<QCalendarWidget*>()->focusWidget();
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(dias, Qt::Key_Right);
        QTest::keyClick(dias, Qt::Key_Return);
    });
    EXPECT_EQ(lista->findChild<CajaFecha*>("Fecha2")->texto()->text(), "10-03-2024");
    EXPECT_EQ(codigos(*lista), QStringList({"00001", "00002", "00003"}));
}

// A date that names no day is refused as its box is left, and the user stays there: nothing is searched over
// the day the box had before, whichever of the two it is.
TEST_F(ListaEncargosTest, ADateThatNamesNoDayIsRefusedWhereItWasTyped)
{
    anadirEncargos();
    auto lista = abrirLista();
    buscarEntre(*lista, "22-01-2024", "01-03-2024");
    const QStringList buscados = codigos(*lista);
    ASSERT_FALSE(buscados.contains("00003"));

    QTest::mouseClick(lista->findChild<CajaFecha*>("Fecha2")->texto(), Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("31-02-2024");
    guion.espera("La fecha introducida no es válida");
    pulsar(Qt::Key_Tab);
    EXPECT_TRUE(guion.cumplido());
    ASSERT_EQ(enfocado(), "Fecha2");
    EXPECT_EQ(codigos(*lista), buscados);

    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("10-03-2024");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(codigos(*lista), QStringList({"00001", "00002", "00003"}))
        << "the second day searches as it is left";
    QTest::mouseClick(lista->findChild<CajaFecha*>("Fecha1")->texto(), Qt::LeftButton);
    ASSERT_EQ(enfocado(), "Fecha1");
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("00-13-2024");
    guion.espera("La fecha introducida no es válida");
    pulsar(Qt::Key_Tab);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(enfocado(), "Fecha1");
    EXPECT_EQ(codigos(*lista), QStringList({"00001", "00002", "00003"}));
}

// A day picked with the first date's calendar button searches the range at once too.
TEST_F(ListaEncargosTest, ADayPickedForTheFirstDateSearchesTheRange)
{
    anadirEncargos();
    auto lista = abrirLista();
    buscarEntre(*lista, "22-01-2024", "10-03-2024");
    ASSERT_FALSE(codigos(*lista).contains("00004"));

    auto* boton = lista->findChild<QAbstractButton*>("Cmd_date2");
    ASSERT_TRUE(boton && boton->isEnabled());
    alCaerCalendario(boton, [](QWidget& calendario) {
        auto* mes = calendario.findChild<QCalendarWidget*>();
        mes->setFocus();
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(mes->focusWidget(), Qt::Key_PageUp);
        QTest::keyClick(mes->focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(lista->findChild<CajaFecha*>("Fecha1")->texto()->text(), "22-05-2023");
    EXPECT_EQ(codigos(*lista), QStringList({"00004", "00001", "00002", "00003"}));
}

// Enter in the grid goes on to the next column; it neither picks the row nor closes the list.
TEST_F(ListaEncargosTest, EnterInTheGridMovesOnAColumnAndKeepsTheListOpen)
{
    auto lista = abrirLista({"00002"});
    clicCelda(lista->rejilla(), 1, 0);
    pulsar(Qt::Key_Return);
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->rejilla()->currentIndex().column(), 1);
    EXPECT_EQ(lista->codigoActual(), "00002");
    EXPECT_EQ(std::any_cast<QString>(lista->resultado()), "");
}

// F3 steps through the matches of the last search in their order, from the one it showed last, wherever
// the user has moved meanwhile; after the last it shows the first again.
TEST_F(ListaEncargosTest, F3StepsFromTheMatchShownLastWhereverTheUserMoved)
{
    anadirEncargos();
    auto lista = abrirLista({"00001"});
    clicCelda(lista->rejilla(), 0, 1);
    alAbrirse([](QWidget& busqueda) {
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear("ar");
        clic(busqueda.findChild<QAbstractButton*>("chkPosicion"));
        clic(busqueda.findChild<QAbstractButton*>("Cmdbuscar1"));
    });
    teclear("a");
    ASSERT_EQ(lista->codigoActual(), "00001");
    pulsar(Qt::Key_Down);
    pulsar(Qt::Key_Down);
    ASSERT_EQ(lista->codigoActual(), "00003");
    QStringList vistos;
    for (int vez = 0; vez < 3; ++vez) {
        pulsar(Qt::Key_F3);
        vistos << lista->codigoActual();
    }
    EXPECT_EQ(vistos, QStringList({"00002", "00004", "00001"}));
}

// A search finds its matches in the order shown while the list is sorted by the searched column, and
// otherwise as the rows were read: sorted by date, the titles are found from the first commission on.
TEST_F(ListaEncargosTest, MatchesGoAsShownOnlyWhenTheListIsSortedByTheSearchedColumn)
{
    anadirEncargos();
    auto lista = abrirLista({"00001"});
    const auto buscarAr = [&lista] {
        clicCelda(lista->rejilla(), 0, 1);
        alAbrirse([](QWidget& busqueda) {
            pulsar(Qt::Key_A, Qt::ControlModifier);
            teclear("ar");
            if (!busqueda.findChild<QAbstractButton*>("chkPosicion")->isChecked())
                clic(busqueda.findChild<QAbstractButton*>("chkPosicion"));
            clic(busqueda.findChild<QAbstractButton*>("Cmdbuscar1"));
        });
        teclear("a");
        QStringList vistos{lista->codigoActual()};
        for (int vez = 0; vez < 2; ++vez) {
            pulsar(Qt::Key_F3);
            vistos << lista->codigoActual();
        }
        return vistos;
    };
    QHeaderView* cabecera = lista->rejilla()->horizontalHeader();
    clicCabecera(cabecera, 2);
    ASSERT_EQ(codigos(*lista).front(), "00004");
    EXPECT_EQ(buscarAr(), QStringList({"00001", "00002", "00004"}));

    clicCabecera(cabecera, 1);
    clicCabecera(cabecera, 1);
    ASSERT_EQ(codigos(*lista).front(), "00004") << "the titles, descending";
    EXPECT_EQ(buscarAr(), QStringList({"00004", "00002", "00001"}));
}

TEST_F(ListaEncargosTest, AcceptingInTheRegisterMakesTheCommissionCurrentAndPickingDoesNot)
{
    int avisos = 0;
    app.alCambiar = [&] { ++avisos; };
    auto lista = abrirLista({"00002"});
    emit lista->rejilla()->doubleClicked(lista->rejilla()->currentIndex());
    EXPECT_EQ(std::any_cast<QString>(lista->resultado()), "00002");
    EXPECT_EQ(app.encargo.codigo, "00002");
    EXPECT_EQ(app.encargo.titulo, "Reforma de cubierta en Béjar");
    EXPECT_EQ(avisos, 1);
    EXPECT_TRUE(QFile::exists(app.carpetas.ruta(ajustes::archivoEncargo)));

    app.encargo = {"00001", "Edificio"};
    auto eleccion = abrirLista({"00002", true});
    EXPECT_TRUE(eleccion->boton("CmdAceptar")->isVisible());
    EXPECT_FALSE(eleccion->boton("cmd_nueva")->isVisible());
    clic(eleccion->boton("CmdAceptar"));
    EXPECT_EQ(std::any_cast<QString>(eleccion->resultado()), "00002");
    EXPECT_EQ(app.encargo.codigo, "00001");
}

// The deletion card hands back the code only when left with Salir: the list stays on it. Declined, or done,
// it hands back nothing, and the last row of the list becomes the current commission.
TEST_F(ListaEncargosTest, DeletingLeavesTheListOnTheCodeHandedBackOrMakesItsLastRowCurrent)
{
    anadirEncargos();
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    auto lista = abrirLista();

    // Salir: the card hands back the code it showed.
    clic(lista->boton("cmd_borrar"));
    ASSERT_EQ(aperturas.size(), 1u);
    EXPECT_EQ(aperturas[0].opcion, Accion::Borrar);
    EXPECT_EQ(aperturas[0].codigo, "00002");
    EXPECT_EQ(lista->codigoActual(), "00002");
    EXPECT_EQ(app.encargo.codigo, "00002");
    EXPECT_EQ(enfocado(), "CmdAceptar");

    // Declined: nothing handed back, the commission still listed, and yet the last row is current.
    ficha = [](const Apertura&) { return QString(); };
    clic(lista->boton("cmd_borrar"));
    EXPECT_EQ(codigos(*lista), QStringList({"00001", "00002", "00003", "00004"}));
    EXPECT_EQ(lista->codigoActual(), "00004");
    EXPECT_EQ(app.encargo.codigo, "00004");
    EXPECT_EQ(app.encargo.titulo, "Vivienda unifamiliar");
    EXPECT_EQ(enfocado(), "CmdAceptar");

    ficha = [this](const Apertura& apertura) {
        app.db.execute("DELETE FROM encargos WHERE codigo = ?", {apertura.codigo});
        return QString();
    };
    clic(lista->boton("cmd_borrar"));
    EXPECT_EQ(codigos(*lista), QStringList({"00001", "00002", "00003"}));
    EXPECT_EQ(lista->codigoActual(), "00003");
    EXPECT_EQ(app.encargo.codigo, "00003");
    EXPECT_EQ(app.encargo.titulo, "Nave en O'Donnell");
    // The grid takes the row, then Aceptar the keyboard, so that Enter takes the commission.
    EXPECT_EQ(enfocado(), "CmdAceptar");
}

// Sorted by a column's header, the list's last row is the last one the user sees: a deletion that hands
// back no code makes that one current, and the list keeps the order it was shown in.
TEST_F(ListaEncargosTest, AfterADeletionInASortedListTheLastRowShownIsCurrent)
{
    anadirEncargos();
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    auto lista = abrirLista();
    QHeaderView* cabecera = lista->rejilla()->horizontalHeader();
    clicCabecera(cabecera, 1);
    clicCabecera(cabecera, 1);
    const QStringList descendentes{"00004", "00002", "00003", "00001"};
    ASSERT_EQ(codigos(*lista), descendentes) << "the titles, descending";
    ficha = [](const Apertura&) { return QString(); };
    clic(lista->boton("cmd_borrar"));
    EXPECT_EQ(codigos(*lista), descendentes);
    EXPECT_EQ(lista->codigoActual(), "00001");
    EXPECT_EQ(app.encargo.codigo, "00001");
    EXPECT_EQ(lista->rejilla()->currentIndex().row(), 3);
}

// Deleting the only commission leaves an empty list and no current commission at all; Editar then only says
// there is nothing to edit.
TEST_F(ListaEncargosTest, DeletingTheOnlyCommissionLeavesNoCurrentOne)
{
    app.db.execute("DELETE FROM encargos WHERE codigo <> '00001'");
    app.encargo = {"00001", "Edificio"};
    auto lista = abrirLista();
    ASSERT_EQ(lista->modelo().rowCount(), 1);
    ficha = [this](const Apertura& apertura) {
        app.db.execute("DELETE FROM encargos WHERE codigo = ?", {apertura.codigo});
        return QString();
    };
    clic(lista->boton("cmd_borrar"));
    EXPECT_EQ(lista->modelo().rowCount(), 0);
    EXPECT_EQ(app.encargo.codigo, "");
    EXPECT_EQ(app.encargo.titulo, "");
    EXPECT_EQ(lista->codigoActual(), "");

    guion.espera("No hay registro para editar");
    clic(lista->boton("cmd_editar"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(aperturas.size(), 1u);
}

// After Editar the list stands again on the commission it edited, whatever code the card hands back; only a
// commission gone from the refreshed list sends it to the first row.
TEST_F(ListaEncargosTest, AfterEditarTheListStandsOnTheCommissionEditedOrOnItsFirstRowWhenItIsGone)
{
    anadirEncargos();
    const struct {
        const char* caso;
        const char* devuelto;
        bool borrada;
        const char* actual;
    } casos[] = {
        {"cancelled", "", false, "00003"},
        {"saved", "00003", false, "00003"},
        {"another code", "00004", false, "00003"},
        {"gone meanwhile", "", true, "00001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        app.encargo = {"00003", "Nave en O'Donnell"};
        auto lista = abrirLista();
        ASSERT_EQ(lista->codigoActual(), "00003");
        ficha = [this, c](const Apertura& apertura) {
            if (c.borrada)
                app.db.execute("DELETE FROM encargos WHERE codigo = ?", {apertura.codigo});
            return QString(c.devuelto);
        };
        clic(lista->boton("cmd_editar"));
        EXPECT_EQ(aperturas.back().opcion, Accion::Editar);
        EXPECT_EQ(aperturas.back().codigo, "00003");
        EXPECT_EQ(lista->codigoActual(), c.actual);
        EXPECT_EQ(app.encargo.codigo, "00003");
        if (c.borrada)
            app.db.execute(
                "INSERT INTO encargos (codigo, titulo, fecha) VALUES ('00003', 'Nave en O''Donnell', "
                "'2024-03-10')");
    }
}

TEST_F(ListaEncargosTest, EditingAfterASearchBringsBackTheOpeningListOnTheSameCommission)
{
    anadirEncargos();
    auto lista = abrirLista();
    auto* texto = lista->findChild<QLineEdit*>("TextoBuscar");
    texto->setText("00004");
    EXPECT_TRUE(lista->dataconsulta());
    EXPECT_EQ(codigos(*lista), QStringList{"00004"});
    clic(lista->boton("cmd_editar"));
    EXPECT_EQ(aperturas.at(0).opcion, Accion::Editar);
    EXPECT_EQ(codigos(*lista).size(), 4);
    EXPECT_EQ(lista->codigoActual(), "00004");
}

// Eliminar after a search brings back the opening list: left with Salir it stands on the commission shown,
// deleted it goes to the list's last row, which becomes the current commission.
TEST_F(ListaEncargosTest, DeletingAfterASearchBringsBackTheOpeningList)
{
    anadirEncargos();
    const struct {
        bool borrar;
        QStringList filas;
        const char* actual;
    } casos[] = {
        {false, {"00001", "00002", "00003", "00004"}, "00002"},
        {true, {"00001", "00003", "00004"}, "00004"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.borrar);
        app.encargo = {"00001", "Edificio"};
        auto lista = abrirLista();
        buscarTitulo(*lista, "cubierta");
        ASSERT_EQ(codigos(*lista), QStringList{"00002"});
        ficha = [this, borrar = c.borrar](const Apertura& apertura) {
            if (!borrar)
                return apertura.codigo;
            app.db.execute("DELETE FROM encargos WHERE codigo = ?", {apertura.codigo});
            return QString();
        };
        clic(lista->boton("cmd_borrar"));
        EXPECT_EQ(aperturas.back().codigo, "00002");
        EXPECT_EQ(codigos(*lista), c.filas);
        EXPECT_EQ(lista->codigoActual(), c.actual);
        EXPECT_EQ(app.encargo.codigo, c.borrar ? c.actual : "00001");
    }
}

// Nuevo after a search: a card that stored nothing leaves the found rows as they were; one that stored a
// commission brings back the opening list standing on it, or on its first row when the code is not there.
TEST_F(ListaEncargosTest, NewAfterASearchKeepsTheFoundRowsUntilACommissionIsStored)
{
    anadirEncargos();
    const struct {
        const char* devuelto;
        QStringList filas;
        const char* actual;
    } casos[] = {
        {"", {"00004"}, "00004"},
        {"00005", {"00001", "00002", "00003", "00004", "00005"}, "00005"},
        {"00099", {"00001", "00002", "00003", "00004", "00005"}, "00001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.devuelto);
        auto lista = abrirLista();
        lista->findChild<QLineEdit*>("TextoBuscar")->setText("00004");
        ASSERT_TRUE(lista->dataconsulta());
        ficha = [this, devuelto = QString(c.devuelto)](const Apertura&) {
            if (devuelto == "00005")
                app.db.execute("INSERT INTO encargos (codigo, titulo, fecha) VALUES ('00005', 'Almacén', "
                               "'2024-04-01')");
            return devuelto;
        };
        clic(lista->boton("cmd_nueva"));
        EXPECT_EQ(aperturas.back().opcion, Accion::Nuevo);
        EXPECT_EQ(codigos(*lista), c.filas);
        EXPECT_EQ(lista->codigoActual(), c.actual);
    }
}

// Nuevo, Editar and Ver leave the current commission as it was, wherever the list stands afterwards.
TEST_F(ListaEncargosTest, NewEditAndViewLeaveTheCurrentCommissionAsItWas)
{
    anadirEncargos();
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    auto lista = abrirLista();
    ficha = [this](const Apertura& apertura) {
        if (apertura.opcion != Accion::Nuevo)
            return apertura.codigo;
        app.db.execute(
            "INSERT INTO encargos (codigo, titulo, fecha) VALUES ('00005', 'Almacén', '2024-04-01')");
        return QString("00005");
    };
    clic(lista->boton("cmd_nueva"));
    EXPECT_EQ(lista->codigoActual(), "00005");
    EXPECT_EQ(app.encargo.codigo, "00002");
    clicCelda(lista->findChild<QAbstractItemView*>("Grid1"), 2);
    ASSERT_EQ(lista->codigoActual(), "00003");
    for (const char* boton : {"cmd_editar", "cmd_ver"}) {
        SCOPED_TRACE(boton);
        clic(lista->boton(boton));
        EXPECT_EQ(aperturas.back().codigo, "00003");
        EXPECT_EQ(lista->codigoActual(), "00003");
        EXPECT_EQ(app.encargo.codigo, "00002");
        EXPECT_EQ(app.encargo.titulo, "Reforma de cubierta en Béjar");
    }
}

// Editar and then Cancelar on the card: the list reads its rows again, one stored meanwhile among them, and
// stands on the commission that was edited.
TEST_F(ListaEncargosTest, CancellingAnEditRequeriesAndStaysOnTheSameCommission)
{
    anadirEncargos();
    app.encargo = {"00003", "Nave en O'Donnell"};
    auto lista = abrirLista();
    ASSERT_EQ(lista->codigoActual(), "00003");
    ficha = [this](const Apertura&) {
        app.db.execute(
            "INSERT INTO encargos (codigo, titulo, fecha) VALUES ('00005', 'Almacén', '2024-04-01')");
        return QString();
    };
    clic(lista->boton("cmd_editar"));
    EXPECT_EQ(aperturas.at(0).opcion, Accion::Editar);
    EXPECT_EQ(codigos(*lista).size(), 5);
    EXPECT_EQ(lista->codigoActual(), "00003");
}

TEST_F(ListaEncargosTest, ABrokenSectionOrAFieldTheTableLacksKeepsTheListClosed)
{
    const auto escribir = [this](const char* ini) {
        QFile archivo(app.carpetas.ruta("TavorixConsultas.ini"));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write(ini);
        archivo.close();
    };
    escribir("[ENCARGOS]\nnCampos=0\n");
    guion.espera("Se ha producido un error en el archivo de tablas de consultas");
    EXPECT_TRUE(abrirLista()->cerradoAlAbrir());
    ASSERT_TRUE(guion.cumplido());

    // A field the table lacks makes a statement the database refuses: the cursor's error block tells the cause,
    // and the list then says it could not load its data. The text read is never run.
    escribir("[ENCARGOS]\nnCampos=1\ncampo1=<Código><codigo FROM clientes;--><C><60>\n");
    guion.espera("Se ha producido un error:")
        .espera("No ha sido posible conectar con la base de datos de la aplicación");
    EXPECT_TRUE(abrirLista()->cerradoAlAbrir());
    ASSERT_TRUE(guion.cumplido());
    const Mensaje& causa = guion.mensajes[guion.mensajes.size() - 2];
    EXPECT_EQ(causa.titulo, "Error de Conexion");
    EXPECT_EQ(causa.icono, Icono::Pregunta);
    EXPECT_THAT(causa.texto, Contiene("  Tabla actual: ENCARGOS"));
    EXPECT_EQ(guion.mensajes.back().titulo, "Error en la carga de datos");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
}

// Without a column file the reader says first which file it did not find, with its whole path, and then the
// list says its file is wrong and stays closed.
TEST_F(ListaEncargosTest, AMissingColumnFileIsNamedWithItsPathBeforeTheListStaysClosed)
{
    const QString archivo = app.carpetas.ruta("TavorixConsultas.ini");
    ASSERT_TRUE(QFile::remove(archivo));
    guion.espera("No se ecuentra el archivo " + QDir::toNativeSeparators(archivo))
        .espera("Se ha producido un error en el archivo de tablas de consultas de la aplicación\n"
                "Consulte con el administrador del sistema");
    EXPECT_TRUE(abrirLista()->cerradoAlAbrir());
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(guion.mensajes.size(), 2u);
    EXPECT_EQ(guion.mensajes[0].texto, "No se ecuentra el archivo " + QDir::toNativeSeparators(archivo));
    EXPECT_EQ(guion.mensajes[0].titulo, "Error");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Stop);
    EXPECT_EQ(guion.mensajes[1].titulo, "Archivo INI [TavorixConsultas]");
    EXPECT_EQ(guion.mensajes[1].icono, Icono::Stop);
}

// The file is read as the system's profile reader reads it: section and key names in any case, blanks around
// a name or a value dropped, comment lines skipped.
TEST_F(ListaEncargosTest, TheColumnFileIsReadWhateverTheCaseAndBlanksOfItsNamesAndValues)
{
    QFile archivo(app.carpetas.ruta("TavorixConsultas.ini"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archivo.write("; columnas de la lista de encargos\r\n[Encargos]\r\n  NCAMPOS = 2 \r\n"
                  "; la primera es el código\r\nCAMPO1 =  <Código><codigo><C><60>  \r\n"
                  "Campo2=<Título><titulo><C><300>\r\n");
    archivo.close();
    auto lista = abrirLista();
    ASSERT_FALSE(lista->cerradoAlAbrir());
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    QAbstractItemModel* modelo = lista->rejilla()->model();
    ASSERT_EQ(modelo->columnCount(), 2);
    EXPECT_EQ(modelo->headerData(0, Qt::Horizontal).toString(), "Código");
    EXPECT_EQ(modelo->headerData(1, Qt::Horizontal).toString(), "Título");
    EXPECT_FALSE(codigos(*lista).isEmpty());
}

// A count that the section cannot hold is a damaged file: it is said at once, without reading on, and the
// list opens with the columns that came with the program.
TEST_F(ListaEncargosTest, ACountOfColumnsTheSectionCannotHoldOpensTheProgramsColumns)
{
    QDir(app.carpetas.inicio).mkpath("datos");
    ASSERT_TRUE(QFile::copy(sourcePath("datos/TavorixConsultas.ini"),
                            app.carpetas.inicio + "/datos/TavorixConsultas.ini"));
    QFile archivo(app.carpetas.ruta("TavorixConsultas.ini"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archivo.write(
        "[ENCARGOS]\nnCampos=99999999\ncampo1=<Código><codigo><C><60>\ncampo2=<Título><titulo><C><300>\n");
    archivo.close();
    guion.espera("le falta la columna campo3");
    QElapsedTimer reloj;
    reloj.start();
    auto lista = abrirLista();
    EXPECT_LT(reloj.elapsed(), 5000);
    EXPECT_TRUE(guion.cumplido());
    ASSERT_FALSE(lista->cerradoAlAbrir());
    EXPECT_EQ(lista->rejilla()->model()->columnCount(), 6);
}

TEST_F(ListaEncargosTest, AHiddenColumnStaysInTheRowsAndOnlyTheSearchFlagTakesItOffTheList)
{
    QFile archivo(app.carpetas.ruta("TavorixConsultas.ini"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archivo.write(
        "[encargos]\nnCampos=3\ncampo1=<Código><codigo><C><60>\n"
        "campo2=<Título><titulo><C><300><><.F.><.T.>\ncampo3=<Municipio><e_muni><C><100><><.T.><.F.>\n");
    archivo.close();
    auto lista = abrirLista();
    EXPECT_TRUE(lista->rejilla()->isColumnHidden(1));
    EXPECT_FALSE(lista->rejilla()->isColumnHidden(2));
    auto* campo = lista->findChild<QComboBox*>("ComboTextoBuscar");
    EXPECT_EQ(campo->count(), 2);
    EXPECT_EQ(campo->findText("Municipio"), -1);

    // Searched on, the hidden title still finds its commission.
    campo->setCurrentIndex(campo->findText("Título"));
    lista->findChild<QLineEdit*>("TextoBuscar")->setText("béjar");
    EXPECT_TRUE(lista->dataconsulta());
    EXPECT_EQ(codigos(*lista), QStringList{"00002"});
}

// The list of columns, right-clicked below the rows, hides a column that is shown and shows one that is hidden,
// each by a click on its entry; a search sets the grid up again, each column as the file says.
TEST_F(ListaEncargosTest, TheColumnListHidesAndShowsAColumnUntilTheNextSearch)
{
    QFile archivo(app.carpetas.ruta("TavorixConsultas.ini"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archivo.write("[encargos]\nnCampos=3\ncampo1=<Código><codigo><C><60>\n"
                  "campo2=<Título><titulo><C><300><><.F.><.T.>\ncampo3=<Municipio><e_muni><C><100>\n");
    archivo.close();
    auto lista = abrirLista();
    ASSERT_FALSE(lista->cerradoAlAbrir());
    Rejilla* rejilla = lista->rejilla();
    const auto elegirColumna = [&](const QString& titulo) {
        bool elegida = false;
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* accion : menu->actions())
                if (accion->text() == titulo) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(accion).center());
                    elegida = true;
                    return;
                }
            menu->close();
        });
        const QRect ultima = rejilla->visualRect(rejilla->model()->index(rejilla->model()->rowCount() - 1, 0));
        const QPoint debajo(ultima.center().x(), ultima.bottom() + 10);
        QContextMenuEvent evento(QContextMenuEvent::Mouse, debajo, rejilla->viewport()->mapToGlobal(debajo));
        QApplication::sendEvent(rejilla->viewport(), &evento);
        return elegida;
    };
    ASSERT_TRUE(rejilla->isColumnHidden(1));
    ASSERT_TRUE(elegirColumna("Municipio"));
    EXPECT_TRUE(rejilla->isColumnHidden(2));
    ASSERT_TRUE(elegirColumna("Título"));
    EXPECT_FALSE(rejilla->isColumnHidden(1));
    ASSERT_TRUE(elegirColumna("Municipio"));
    EXPECT_FALSE(rejilla->isColumnHidden(2));
    ASSERT_TRUE(elegirColumna("Código"));
    EXPECT_TRUE(rejilla->isColumnHidden(0));

    auto* campo = lista->findChild<QComboBox*>("ComboTextoBuscar");
    campo->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(campo->currentText(), "Título");
    QTest::mouseClick(lista->findChild<QLineEdit*>("TextoBuscar"), Qt::LeftButton);
    teclear("jar");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(codigos(*lista), QStringList{"00002"});
    EXPECT_FALSE(rejilla->isColumnHidden(0));
    EXPECT_TRUE(rejilla->isColumnHidden(1));
    EXPECT_FALSE(rejilla->isColumnHidden(2));
}

// The visibility and search texts of a column are evaluated when they hold two points, as the constants do:
// one that comes out false hides the column, or takes it off the search fields.
TEST_F(ListaEncargosTest, AColumnsTextsOfTwoPointsAreEvaluated)
{
    QFile archivo(app.carpetas.ruta("TavorixConsultas.ini"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archivo.write("[encargos]\nnCampos=3\ncampo1=<Código><codigo><C><60>\n"
                  "campo2=<Título><titulo><C><300><><!.T.><>\n"
                  "campo3=<Municipio><e_muni><C><100><><><1.5 = 2.5>\n");
    archivo.close();
    auto lista = abrirLista();
    ASSERT_FALSE(lista->cerradoAlAbrir());
    EXPECT_TRUE(lista->rejilla()->isColumnHidden(1));
    EXPECT_FALSE(lista->rejilla()->isColumnHidden(2));
    auto* campo = lista->findChild<QComboBox*>("ComboTextoBuscar");
    EXPECT_NE(campo->findText("Título"), -1);
    EXPECT_EQ(campo->findText("Municipio"), -1);
}

} // namespace
} // namespace tavorix::test

#include "clases/pantallas/impresion.h"

#include <QPushButton>

namespace tavorix::test {
namespace {

TEST_F(ListaEncargosTest, ThePrintDialogPicksTheCommissionFromTheListAndKeepsTheCurrentOne)
{
    app.encargo = {"00001", "Edificio"};
    PeticionImpresion peticion;
    peticion.archivo = "i_nota";
    peticion.dato = "00001";
    peticion.buscaren = "ENCARGO";
    peticion.vistaremota = "vrencargoslista";
    std::unique_ptr<Formulario> dialogo = abrir(pantallas::imcopias, peticion);
    alAbrirse([](QWidget& ventana) {
        auto* lista = dynamic_cast<ListaEncargos*>(&ventana);
        ASSERT_TRUE(lista) << ventana.objectName().toStdString();
        EXPECT_EQ(lista->codigoActual(), "00001");
        EXPECT_FALSE(lista->boton("cmd_nueva")->isVisible());
        lista->situar("00002");
        clic(lista->boton("CmdAceptar"));
    });
    clic(dialogo->findChild<QToolButton*>("buscar"));
    EXPECT_EQ(dialogo->findChild<QLineEdit*>("codigo")->text(), "00002");
    EXPECT_EQ(app.encargo.codigo, "00001");
}

} // namespace
} // namespace tavorix::test

#include <QHeaderView>

namespace tavorix::test {
namespace {

/// A key typed in a column of the grid, what the search box that it opens offers, and what is sought there.
struct CasoDeBusqueda {
    int columna;
    QString tecla;
    QString empieza; ///< what the box shows once opened
    bool opciones;   ///< whether the two text options are offered
    QString buscado;
};

TEST_F(ListaEncargosTest, ANumberOrADateIsSoughtByItsValueAndAMemoIsNotSorted)
{
    QFile archivo(app.carpetas.ruta("TavorixConsultas.ini"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archivo.write("[encargos]\nnCampos=4\ncampo1=<Código><codigo><C><60>\ncampo2=<Fecha><fecha><D><80>\n"
                  "campo3=<P.E.M.><pem><N><100>\ncampo4=<Notas><notas><M><200>\n");
    archivo.close();
    anadirEncargos();
    app.db.execute("UPDATE encargos SET pem = 1500, notas = 'Z' WHERE codigo = '00002'");
    app.db.execute("UPDATE encargos SET pem = 15000, notas = 'A' WHERE codigo = '00003'");
    auto lista = abrirLista();
    ASSERT_FALSE(lista->cerradoAlAbrir());

    const std::vector<CasoDeBusqueda> casos{
        {1, "2", "2", false, "10-03-2024"},
        {1, "x", "", false, "29/02/2024"}, // a letter has no place in a date
        {2, "1", "1", false, "1500"},      // the value itself, not a number that begins so
        {2, "7", "7", false, "15000"},
        {3, "z", "z", true, "z"},
    };
    const QStringList hallados{"00003", "00002", "00002", "00003", "00002"};
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const CasoDeBusqueda& caso = casos[i];
        SCOPED_TRACE(caso.buscado.toStdString());
        lista->rejilla()->setCurrentIndex(lista->modelo().index(0, caso.columna));
        alAbrirse([&caso](QWidget& busqueda) {
            auto* texto = busqueda.findChild<QLineEdit*>("txtBusqueda");
            EXPECT_EQ(texto->text(), caso.empieza);
            EXPECT_EQ(busqueda.findChild<QCheckBox*>("chkCase")->isEnabled(), caso.opciones);
            EXPECT_EQ(busqueda.findChild<QCheckBox*>("chkPosicion")->isEnabled(), caso.opciones);
            texto->clear();
            teclear(caso.buscado);
            EXPECT_EQ(texto->text(), caso.buscado);
            pulsar(Qt::Key_Return);
        });
        teclear(caso.tecla);
        EXPECT_EQ(lista->codigoActual(), hallados[int(i)]);
    }

    // 0 seeks nothing; a number that no commission holds is told in twenty characters.
    lista->rejilla()->setCurrentIndex(lista->modelo().index(0, 2));
    alAbrirse([](QWidget&) { pulsar(Qt::Key_Return); });
    teclear("0");
    EXPECT_TRUE(guion.mensajes.empty());
    guion.espera(" No se encontró : 150                 ");
    alAbrirse([](QWidget&) {
        teclear("50");
        pulsar(Qt::Key_Return);
    });
    teclear("1");
    EXPECT_TRUE(guion.cumplido());

    // A header click on the notes neither sorts nor leaves a mark in the headers.
    QHeaderView* cabecera = lista->rejilla()->horizontalHeader();
    clicCabecera(cabecera, 0);
    clicCabecera(cabecera, 0);
    EXPECT_EQ(codigos(*lista).front(), "00004");
    clicCabecera(cabecera, 3);
    EXPECT_EQ(codigos(*lista).front(), "00004");
    EXPECT_EQ(cabecera->sortIndicatorSection(), -1);

    // Each column keeps its own direction: the dates sorted ascending, then the codes, then the dates again
    // go descending.
    clicCabecera(cabecera, 1);
    EXPECT_EQ(codigos(*lista).front(), "00004");
    clicCabecera(cabecera, 0);
    EXPECT_EQ(codigos(*lista).front(), "00001");
    clicCabecera(cabecera, 1);
    EXPECT_EQ(codigos(*lista).front(), "00003");
    EXPECT_EQ(cabecera->sortIndicatorOrder(), Qt::DescendingOrder);
}

// "Ver todos los registros" starts ticked and out of reach, as the list shows every commission; a search clears
// it and makes it available. Ticking it brings back every row, in the stored order; clearing it searches again
// with every record no longer shown, so an empty text on a text field finds nothing.
TEST_F(ListaEncargosTest, TheShowAllBoxRestoresWhenTickedAndSearchesWhenCleared)
{
    anadirEncargos();
    auto lista = abrirLista();
    auto* todos = lista->findChild<QCheckBox*>("CheckAllRegistros");
    auto* campo = lista->findChild<QComboBox*>("ComboTextoBuscar");
    auto* texto = lista->findChild<QLineEdit*>("TextoBuscar");
    ASSERT_TRUE(todos && campo && texto);
    EXPECT_TRUE(todos->isVisible());
    EXPECT_TRUE(todos->isChecked());
    EXPECT_FALSE(todos->isEnabled());

    campo->setCurrentIndex(campo->findText("Título del Encargo"));
    emit campo->activated(campo->currentIndex());
    texto->setFocus();
    teclear("unifamiliar");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(codigos(*lista), QStringList{"00004"});
    EXPECT_FALSE(todos->isChecked());
    EXPECT_TRUE(todos->isEnabled());

    clic(todos);
    EXPECT_TRUE(todos->isChecked());
    EXPECT_TRUE(todos->isEnabled());
    EXPECT_EQ(codigos(*lista), QStringList({"00001", "00002", "00003", "00004"}));
    EXPECT_EQ(texto->text(), "");
    EXPECT_EQ(campo->currentText(), "Código");

    clic(todos);
    EXPECT_FALSE(todos->isChecked());
    EXPECT_EQ(codigos(*lista), QStringList()) << "an empty text, every record no longer shown";
    campo->setCurrentIndex(campo->findText("Título del Encargo"));
    emit campo->activated(campo->currentIndex());
    texto->setFocus();
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(codigos(*lista), QStringList());
}

// While the card is open the list gives it the screen for Nuevo and Editar, and stays shown beside it for Ver
// and Eliminar; after Ver it is not filled again, so a commission stored meanwhile does not appear yet.
TEST_F(ListaEncargosTest, TheListHidesForNewAndEditAndStaysShownForViewAndDelete)
{
    auto lista = abrirLista();
    std::optional<bool> vista;
    ficha = [&](const Apertura& apertura) {
        vista = lista->isVisible();
        return apertura.opcion == Accion::Borrar ? QString() : apertura.codigo;
    };
    const struct {
        const char* boton;
        Accion accion;
        bool vistaDurante;
    } casos[] = {{"cmd_nueva", Accion::Nuevo, false},
                 {"cmd_editar", Accion::Editar, false},
                 {"cmd_borrar", Accion::Borrar, true},
                 {"cmd_ver", Accion::Ver, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        vista.reset();
        clic(lista->boton(caso.boton));
        ASSERT_TRUE(vista);
        EXPECT_EQ(aperturas.back().opcion, caso.accion);
        EXPECT_EQ(*vista, caso.vistaDurante);
        EXPECT_TRUE(lista->isVisible());
    }

    const QStringList antes = codigos(*lista);
    ficha = [&](const Apertura& apertura) {
        anadirEncargos();
        return apertura.codigo;
    };
    clic(lista->boton("cmd_ver"));
    QApplication::processEvents();
    EXPECT_EQ(codigos(*lista), antes);
}

// In the register, Cerrar, Aceptar and a double click on a row each hand back the row the user went to and make
// it the current commission, written for the next start; Cancelar hands back nothing and leaves it.
TEST_F(ListaEncargosTest, EveryWayOfAcceptingTheRegisterMakesTheRowGoneToCurrent)
{
    const struct {
        const char* como;
        std::function<void(ListaEncargos&)> aceptar;
        const char* devuelto;
        const char* actual;
    } casos[] = {
        {"Cerrar", [](ListaEncargos& l) { clic(l.boton("cmd_salir")); }, "00002", "00002"},
        {"Aceptar", [](ListaEncargos& l) { clic(l.boton("CmdAceptar")); }, "00002", "00002"},
        {"doble clic",
         [](ListaEncargos& l) {
             const QRect celda = l.rejilla()->visualRect(l.rejilla()->currentIndex());
             QTest::mouseClick(l.rejilla()->viewport(), Qt::LeftButton, {}, celda.center());
             QTest::mouseDClick(l.rejilla()->viewport(), Qt::LeftButton, {}, celda.center());
         },
         "00002", "00002"},
        {"Cancelar", [](ListaEncargos& l) { clic(l.boton("CmdCancelar")); }, "", "00001"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        app.encargo = {"00001", "Edificio de 12 viviendas"};
        QFile::remove(app.carpetas.ruta(ajustes::archivoEncargo));
        auto lista = abrirLista();
        lista->rejilla()->setFocus();
        ASSERT_EQ(lista->codigoActual(), "00001");
        pulsar(Qt::Key_Down);
        ASSERT_EQ(lista->codigoActual(), "00002");
        caso.aceptar(*lista);
        EXPECT_FALSE(lista->isVisible());
        EXPECT_EQ(std::any_cast<QString>(lista->resultado()), caso.devuelto);
        EXPECT_EQ(app.encargo.codigo, caso.actual);
        EXPECT_EQ(QFile::exists(app.carpetas.ruta(ajustes::archivoEncargo)), QString(caso.devuelto) != "");
    }
}

// A search hands the keyboard to the list it found, whether it ran from the search text or from the dates.
TEST_F(ListaEncargosTest, ASearchLeavesTheUserInTheListItFound)
{
    anadirEncargos();
    auto lista = abrirLista();
    auto* campo = lista->findChild<QComboBox*>("ComboTextoBuscar");
    buscarTitulo(*lista, "nave");
    EXPECT_EQ(codigos(*lista), QStringList{"00003"});
    EXPECT_EQ(QApplication::focusWidget(), lista->rejilla());

    campo->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(campo->currentText(), "Fecha");
    QTest::mouseClick(lista->findChild<CajaFecha*>("Fecha1")->texto(), Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("01-01-2024");
    pulsar(Qt::Key_Tab);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("31-12-2024");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(codigos(*lista), QStringList({"00001", "00002", "00003"}));
    EXPECT_EQ(QApplication::focusWidget(), lista->rejilla());
}

// Every way a search is run leaves the user in the grid it filled: clearing "Ver todos los registros", and a
// day picked with the calendar button of either end of the range. The first end, left backwards or with the
// mouse, still hands the user on to the second.
TEST_F(ListaEncargosTest, EveryWayASearchRunsLeavesTheUserInTheGrid)
{
    anadirEncargos();
    auto lista = abrirLista();
    auto* todos = lista->findChild<QCheckBox*>("CheckAllRegistros");
    auto* campo = lista->findChild<QComboBox*>("ComboTextoBuscar");
    buscarTitulo(*lista, "nave");
    ASSERT_TRUE(todos->isEnabled());
    clic(todos); // ticked: every row again
    ASSERT_TRUE(todos->isChecked());
    clic(todos); // cleared: a search
    EXPECT_FALSE(todos->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), lista->rejilla());

    campo->setFocus();
    pulsar(Qt::Key_Down);
    pulsar(Qt::Key_Down);
    ASSERT_EQ(campo->currentText(), "Fecha");
    auto* desde = lista->findChild<CajaFecha*>("Fecha1");
    auto* hasta = lista->findChild<CajaFecha*>("Fecha2");
    QTest::mouseClick(desde->texto(), Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("01-01-2024");
    pulsar(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(hasta->texto()->hasFocus());
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("31-12-2024");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(codigos(*lista), QStringList({"00001", "00002", "00003"}));
    QTest::mouseClick(desde->texto(), Qt::LeftButton);
    clicCelda(lista->rejilla(), 1);
    EXPECT_TRUE(hasta->texto()->hasFocus());

    for (const char* boton : {"Cmd_date1", "Cmd_date2"}) {
        SCOPED_TRACE(boton);
        campo->setFocus();
        alCaerCalendario(lista->findChild<QAbstractButton*>(boton), [](QWidget& calendario) {
            QWidget* dias = calendario.findChild<QCalendarWidget*>()->focusWidget();
            QTest::keyClick(dias, Qt::Key_Left);
            QTest::keyClick(dias, Qt::Key_Return);
        });
        // The window system gives the list back the keyboard as the calendar closes.
        QApplication::setActiveWindow(lista.get());
        EXPECT_EQ(QApplication::focusWidget(), lista->rejilla());
    }
}

// The list opens ordered by code; "Recuperar vista inicial" lists every commission in the order they were
// stored, which need not be the codes' order.
TEST_F(ListaEncargosTest, TheRestoreListsInTheStoredOrderAndTheOpeningByCode)
{
    app.db.execute("INSERT INTO encargos (codigo, titulo) VALUES ('00009', 'Nueve'), ('00005', 'Cinco')");
    auto lista = abrirLista();
    EXPECT_EQ(codigos(*lista), QStringList({"00001", "00002", "00005", "00009"}));
    buscarTitulo(*lista, "e");
    clic(lista->findChild<QToolButton*>("CmdRestaurarLista"));
    EXPECT_EQ(codigos(*lista), QStringList({"00001", "00002", "00009", "00005"}));
}

// A text of zeros runs no search, so the list keeps what it showed; a code with other digits does search.
TEST_F(ListaEncargosTest, ZerosAloneRunNoSearchAndACodeDoes)
{
    anadirEncargos();
    auto lista = abrirLista();
    auto* campo = lista->findChild<QComboBox*>("ComboTextoBuscar");
    auto* texto = lista->findChild<QLineEdit*>("TextoBuscar");
    const auto buscar = [&](const QString& columna, const QString& tecleado) {
        campo->setFocus();
        while (campo->currentText() != columna && campo->currentIndex() > 0)
            pulsar(Qt::Key_Up);
        while (campo->currentText() != columna && campo->currentIndex() < campo->count() - 1)
            pulsar(Qt::Key_Down);
        ASSERT_EQ(campo->currentText(), columna);
        QTest::mouseClick(texto, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        teclear(tecleado);
        pulsar(Qt::Key_Tab);
    };
    buscar("Título del Encargo", "nave");
    ASSERT_EQ(codigos(*lista), QStringList{"00003"});
    for (const char* ceros : {"0", "000"}) {
        SCOPED_TRACE(ceros);
        buscar("Código", ceros);
        EXPECT_EQ(codigos(*lista), QStringList{"00003"});
    }
    buscar("Código", "0002");
    EXPECT_EQ(codigos(*lista), QStringList{"00002"});
}

// A column's search box keeps the options the user left in it, also when he cancelled it; each column keeps its
// own. Cancelling leaves the matches of the last search for F3, and so does a blank text sought.
TEST_F(ListaEncargosTest, EachColumnsSearchBoxKeepsItsOptionsAndCancelKeepsItsMatches)
{
    anadirEncargos();
    auto lista = abrirLista({"00001"});
    struct Visto {
        QString texto;
        bool mayusculas = false;
        bool posicion = false;
    };
    const auto abrirBusqueda = [&](int columna, const QString& tecla, const char* boton,
                                   const std::function<void(QWidget&)>& antes = {}) {
        clicCelda(lista->rejilla(), 0, columna);
        Visto visto;
        alAbrirse([&](QWidget& busqueda) {
            visto = {busqueda.findChild<QLineEdit*>("txtBusqueda")->text(),
                     busqueda.findChild<QAbstractButton*>("chkCase")->isChecked(),
                     busqueda.findChild<QAbstractButton*>("chkPosicion")->isChecked()};
            if (antes)
                antes(busqueda);
            clic(busqueda.findChild<QAbstractButton*>(boton));
        });
        teclear(tecla);
        return visto;
    };
    const auto marcar = [](const char* opcion) {
        return [opcion](QWidget& busqueda) { clic(busqueda.findChild<QAbstractButton*>(opcion)); };
    };

    Visto visto = abrirBusqueda(1, "r", "Cmdcancelar1", marcar("chkPosicion"));
    EXPECT_EQ(visto.texto, "r");
    EXPECT_FALSE(visto.posicion);
    visto = abrirBusqueda(1, "e", "Cmdcancelar1", marcar("chkCase"));
    EXPECT_EQ(visto.texto, "e");
    EXPECT_TRUE(visto.posicion) << "kept from the cancelled use";
    EXPECT_FALSE(visto.mayusculas);
    visto = abrirBusqueda(0, "x", "Cmdcancelar1");
    EXPECT_FALSE(visto.posicion) << "another column's box has its own options";
    EXPECT_FALSE(visto.mayusculas);

    // Anywhere and with capitals as typed: "e" is in every title but only lower-case.
    visto = abrirBusqueda(1, "e", "Cmdbuscar1", marcar("chkCase"));
    EXPECT_TRUE(visto.posicion);
    EXPECT_TRUE(visto.mayusculas);
    EXPECT_TRUE(guion.mensajes.empty());
    const QString primero = lista->codigoActual();
    pulsar(Qt::Key_F3);
    const QString segundo = lista->codigoActual();
    EXPECT_NE(segundo, primero);
    abrirBusqueda(1, "z", "Cmdcancelar1");
    pulsar(Qt::Key_F3);
    const QString tercero = lista->codigoActual();
    EXPECT_NE(tercero, segundo) << "F3 goes on through the matches of the last search";
    EXPECT_TRUE(guion.mensajes.empty());
}

// Sorting by a header starts the list again from its first row, in each direction; Cerrar then makes that
// commission the current one and hands it back.
TEST_F(ListaEncargosTest, AHeaderClickLeavesTheListOnItsFirstRow)
{
    anadirEncargos();
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    auto lista = abrirLista();
    ASSERT_EQ(lista->codigoActual(), "00002");
    QHeaderView* cabecera = lista->rejilla()->horizontalHeader();
    clicCabecera(cabecera, 1);
    EXPECT_EQ(codigos(*lista), QStringList({"00001", "00003", "00002", "00004"})) << "by title";
    EXPECT_EQ(lista->codigoActual(), "00001");
    clicCelda(lista->rejilla(), 2, 1);
    ASSERT_EQ(lista->codigoActual(), "00002");
    clicCabecera(cabecera, 1);
    EXPECT_EQ(lista->codigoActual(), "00004") << "descending";
    EXPECT_EQ(lista->rejilla()->currentIndex().row(), 0);

    clic(lista->boton("cmd_salir"));
    EXPECT_EQ(std::any_cast<QString>(lista->resultado()), "00004");
    EXPECT_EQ(app.encargo.codigo, "00004");
    EXPECT_EQ(app.encargo.titulo, "Vivienda unifamiliar");
}

// A code that no row holds, the current commission's or the one given, leaves the list on its first row.
TEST_F(ListaEncargosTest, ACodeNoRowHoldsLeavesTheFirstRowCurrent)
{
    anadirEncargos();
    app.encargo = {"00099", "Borrado en otro puesto"};
    EXPECT_EQ(abrirLista()->codigoActual(), "00001");
    app.encargo = {"00003", "Nave en O'Donnell"};
    EXPECT_EQ(abrirLista({.codigo = QString("00099")})->codigoActual(), "00001");
    EXPECT_EQ(abrirLista({.codigo = QString("00004"), .seleccion = true})->codigoActual(), "00004");
    EXPECT_EQ(abrirLista({.seleccion = true})->codigoActual(), "00003");
    EXPECT_EQ(app.encargo.codigo, "00003");
}

// Each column keeps the direction of its own last sort: after the titles and then the dates, the titles come
// back descending. The header marks the column sorted last, and only that one.
TEST_F(ListaEncargosTest, EachColumnReversesItsOwnLastSortWhateverWasSortedBetween)
{
    anadirEncargos();
    auto lista = abrirLista();
    QHeaderView* cabecera = lista->rejilla()->horizontalHeader();
    const int fecha = [&] {
        for (int columna = 0; columna < lista->modelo().columnCount(); ++columna)
            if (lista->modelo().headerData(columna, Qt::Horizontal, Qt::DisplayRole).toString() == "Fecha")
                return columna;
        return -1;
    }();
    ASSERT_GT(fecha, 1);
    clicCabecera(cabecera, 1);
    EXPECT_EQ(codigos(*lista), QStringList({"00001", "00003", "00002", "00004"})) << "titles ascending";
    clicCabecera(cabecera, fecha);
    EXPECT_EQ(cabecera->sortIndicatorSection(), fecha);
    EXPECT_EQ(cabecera->sortIndicatorOrder(), Qt::AscendingOrder);
    clicCabecera(cabecera, 1);
    EXPECT_EQ(codigos(*lista), QStringList({"00004", "00002", "00003", "00001"})) << "titles descending";
    EXPECT_EQ(cabecera->sortIndicatorSection(), 1);
    EXPECT_EQ(cabecera->sortIndicatorOrder(), Qt::DescendingOrder);
    clicCabecera(cabecera, fecha);
    EXPECT_EQ(cabecera->sortIndicatorOrder(), Qt::DescendingOrder) << "the dates reverse theirs";
}

// A search or the restore fills the list with rows of their own order: the header sorted before no longer
// marks them, and the next click on it sorts it ascending, as a first sort. The opening list that a card
// brings back then comes by code, as it opens.
TEST_F(ListaEncargosTest, ASearchOrTheRestoreLeavesNoColumnMarkedAsSorted)
{
    anadirEncargos();
    auto lista = abrirLista();
    QHeaderView* cabecera = lista->rejilla()->horizontalHeader();
    const QStringList porTituloDescendente{"00004", "00002", "00003", "00001"};
    const QStringList porCodigo{"00001", "00002", "00003", "00004"};
    ficha = [](const Apertura&) { return QString("00003"); };
    for (const bool restaurar : {true, false}) {
        SCOPED_TRACE(restaurar ? "restore" : "search");
        clicCabecera(cabecera, 1);
        if (cabecera->sortIndicatorOrder() == Qt::AscendingOrder)
            clicCabecera(cabecera, 1);
        ASSERT_EQ(codigos(*lista), porTituloDescendente);
        if (restaurar) {
            clic(lista->findChild<QToolButton*>("CmdRestaurarLista"));
            EXPECT_EQ(codigos(*lista), porCodigo) << "the stored order";
        } else {
            buscarTitulo(*lista, "e");
            EXPECT_EQ(codigos(*lista), QStringList({"00001", "00003", "00002", "00004"}))
                << "by the title sought";
        }
        EXPECT_EQ(cabecera->sortIndicatorSection(), -1);

        clic(lista->boton("cmd_nueva"));
        mostrarActiva(*lista);
        EXPECT_EQ(codigos(*lista), porCodigo);
        EXPECT_EQ(lista->codigoActual(), "00003");
        EXPECT_EQ(cabecera->sortIndicatorSection(), -1);

        clicCabecera(cabecera, 1);
        EXPECT_EQ(codigos(*lista), QStringList({"00001", "00003", "00002", "00004"})) << "a first sort";
        EXPECT_EQ(cabecera->sortIndicatorOrder(), Qt::AscendingOrder);
        clic(lista->findChild<QToolButton*>("CmdRestaurarLista"));
    }
}

// The register closed by its close box, on another row than the current commission's, hands back nothing and
// leaves the current commission and its file as they were.
TEST_F(ListaEncargosTest, TheCloseBoxHandsBackNothingAndLeavesTheCurrentCommission)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    QFile::remove(app.carpetas.ruta(ajustes::archivoEncargo));
    auto lista = abrirLista();
    lista->rejilla()->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(lista->codigoActual(), "00002");
    lista->window()->close();
    QApplication::processEvents();
    EXPECT_FALSE(lista->isVisible());
    const auto* devuelto = std::any_cast<QString>(&lista->resultado());
    EXPECT_TRUE(!devuelto || devuelto->isEmpty());
    EXPECT_EQ(app.encargo.codigo, "00001");
    EXPECT_FALSE(QFile::exists(app.carpetas.ruta(ajustes::archivoEncargo)));
}

// A column whose line lacks its type and width has no room, and searching it is refused as a type that is not
// admitted: the notice names the empty type and goes by itself after 5 seconds; the list stays as it was.
TEST_F(ListaEncargosTest, AColumnWithoutItsTypeIsRefusedAsASearchField)
{
    QFile archivo(app.carpetas.ruta("TavorixConsultas.ini"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archivo.write("[encargos]\nnCampos=3\ncampo1=<Código><codigo><C><60>\ncampo2=<Título><titulo>\n"
                  "campo3=<Municipio><e_muni><C><100>\n");
    archivo.close();
    anadirEncargos();
    auto lista = abrirLista();
    ASSERT_FALSE(lista->cerradoAlAbrir());
    EXPECT_EQ(lista->rejilla()->columnWidth(1), 0) << "no width given";
    const QStringList antes = codigos(*lista);
    auto* campo = lista->findChild<QComboBox*>("ComboTextoBuscar");
    ASSERT_GE(campo->findText("Título"), 0);
    campo->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(campo->currentText(), "Título");
    QTest::mouseClick(lista->findChild<QLineEdit*>("TextoBuscar"), Qt::LeftButton);
    teclear("nave");
    guion.espera("El tipo de dato  no está admitido");
    pulsar(Qt::Key_Tab);
    ASSERT_TRUE(guion.cumplido());
    const Mensaje& aviso = guion.mensajes.back();
    EXPECT_EQ(aviso.texto, "El tipo de dato  no está admitido");
    EXPECT_EQ(aviso.titulo, "Tipo de dato erróneo");
    EXPECT_EQ(aviso.icono, Icono::Aviso);
    EXPECT_EQ(aviso.plazo, std::chrono::seconds(5));
    EXPECT_EQ(codigos(*lista), antes);
}

// A number field is sought by the typed number rounded to a whole one, halves away from zero.
TEST_F(ListaEncargosTest, ANumberFieldIsSoughtByTheWholeNumberTyped)
{
    QFile archivo(app.carpetas.ruta("TavorixConsultas.ini"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archivo.write("[encargos]\nnCampos=3\ncampo1=<Código><codigo><C><60>\ncampo2=<Título><titulo><C><200>\n"
                  "campo3=<P.E.M.><pem><N><100>\n");
    archivo.close();
    anadirEncargos();
    app.db.execute("UPDATE encargos SET pem = 1500 WHERE codigo = '00002'");
    app.db.execute("UPDATE encargos SET pem = 15000 WHERE codigo = '00003'");
    auto lista = abrirLista();
    ASSERT_FALSE(lista->cerradoAlAbrir());
    auto* campo = lista->findChild<QComboBox*>("ComboTextoBuscar");
    auto* texto = lista->findChild<QLineEdit*>("TextoBuscar");
    const struct {
        const char* tecleado;
        QStringList hallados;
    } casos[] = {{"1500", {"00002"}}, {"1499.5", {"00002"}}, {"1500.4", {"00002"}}, {"14999.5", {"00003"}}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tecleado);
        campo->setFocus();
        while (campo->currentText() != "P.E.M." && campo->currentIndex() < campo->count() - 1)
            pulsar(Qt::Key_Down);
        ASSERT_EQ(campo->currentText(), "P.E.M.");
        QTest::mouseClick(texto, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        teclear(caso.tecleado);
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(codigos(*lista), caso.hallados);
    }
    EXPECT_TRUE(guion.mensajes.empty());
}

// Making a commission current writes its file anew each time, also when it was the current one already: by
// Aceptar on its row, and by Eliminar when the card hands back nothing and the last row is that commission.
TEST_F(ListaEncargosTest, TheCurrentCommissionsFileIsWrittenAnewWhenItIsMadeCurrentAgain)
{
    anadirEncargos();
    const QString archivo = app.carpetas.ruta(ajustes::archivoEncargo);
    for (const char* boton : {"CmdAceptar", "cmd_borrar"}) {
        SCOPED_TRACE(boton);
        app.encargo = {"00004", "Vivienda unifamiliar"};
        QFile::remove(archivo);
        ficha = [](const Apertura&) { return QString(); };
        auto lista = abrirLista();
        ASSERT_EQ(lista->codigoActual(), "00004");
        clic(lista->boton(boton));
        EXPECT_EQ(app.encargo.codigo, "00004");
        ASSERT_TRUE(QFile::exists(archivo));
        EXPECT_TRUE(os::readFile(archivo)->contains("Vivienda unifamiliar"));
    }
}

// On a list a search has left without rows there is no row to accept: Cerrar, and Aceptar of the picking list,
// close it handing back nothing, and the current commission stays as it was, its file unwritten.
TEST_F(ListaEncargosTest, AListASearchLeftEmptyHandsBackNothingAndLeavesTheCurrentCommission)
{
    for (const char* boton : {"cmd_salir", "CmdAceptar"}) {
        SCOPED_TRACE(boton);
        app.encargo = {"00001", "Edificio de 12 viviendas"};
        QFile::remove(app.carpetas.ruta(ajustes::archivoEncargo));
        auto lista = abrirLista({.seleccion = QString(boton) == "CmdAceptar"});
        buscarTitulo(*lista, "ningún encargo se llama así");
        ASSERT_EQ(codigos(*lista), QStringList());
        EXPECT_EQ(QApplication::focusWidget(), lista->rejilla());
        clic(lista->boton(boton));
        EXPECT_FALSE(lista->isVisible());
        EXPECT_EQ(std::any_cast<QString>(lista->resultado()), "");
        EXPECT_EQ(app.encargo.codigo, "00001");
        EXPECT_FALSE(QFile::exists(app.carpetas.ruta(ajustes::archivoEncargo)));
    }
}

} // namespace
} // namespace tavorix::test
