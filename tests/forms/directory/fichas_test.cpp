// The builder's and the technician's cards, where they differ from the client's.
#include "clases/ficha.h"
#include "clases/form_tabla.h"
#include "clases/pantallas/directorio.h"
#include "forms/directory/ficha_colegiado.h"
#include "forms/directory/ficha_contrata.h"
#include "forms/directory/ficha_socio.h"
#include "forms/directory/ficha_tecnico.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace tavorix::test {
namespace {

using FichasTest = ConPantallas;

// The card is opened once and saved twice. The first Aceptar is refused for want of a name, and
// the second goes through after one answered question, so the record checked at the end also shows
// that the refusal lost nothing.
TEST_F(FichasTest, ABuilderIsRefusedWithoutANameAndAsksOnceForItsTaxNumber)
{
    auto ficha = abrirFicha<FichaContrata>(pantallas::fichaContrata, {Accion::Nuevo});
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->windowTitle(), "Datos del Constructor  [Nuevo]");
    EXPECT_EQ(ficha->objectName(), "FormContratas");
    EXPECT_FALSE(ficha->boton("Cmdvalidar1")->isHidden());

    // An expected message is scripted before the click that raises it. The refusal puts the focus
    // in c_nombre, which is why the name can then be typed without choosing the box first.
    guion.espera("Nombre Constructor/Subcontratista desconocido");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(enfocado(), "c_nombre");
    teclear("Obras Tormes");
    // The caption follows the name as it is typed: nothing has been stored yet, and the mark of a
    // new record is already gone.
    EXPECT_EQ(ficha->windowTitle(), "Datos del Constructor Obras Tormes");

    // Answering No means saving without the number. The single click that follows must both ask
    // and store.
    guion.espera("El NIF/CIF del Constructor/Subcontratista está vacio\nDesea introducir dicho NIF/CIF ?",
                 Respuesta::No);
    clic(ficha->boton("Cmdaceptar1"));
    // valorSalida is the code the record was stored under, so an empty one would mean that no save
    // took place. Checking it first keeps the lookup below from calling value() on a record that
    // was not found.
    ASSERT_FALSE(ficha->valorSalida().isEmpty());
    const Record guardado = app.db.find(contrata.codigo, ficha->valorSalida()).value();
    EXPECT_EQ(guardado[contrata.c_nombre], "Obras Tormes");
}

TEST_F(FichasTest, ATechnicianTakesHisCollegesNameFromTheListAndDigitsOnlyForTelephones)
{
    // The register is emptied first so that the two rows below are the whole list and the one on
    // top is known. 'AS' sorts before 'IT', so 00002 leads although its code is the higher.
    app.db.execute("DELETE FROM col_prof");
    app.db.execute(
        "INSERT INTO col_prof (codigo, tipo, c_nombre) VALUES ('00001', 'IT', 'Colegio de Ingenieros "
        "Técnicos'), ('00002', 'AS', 'Colegio Oficial de Arquitectos')");
    // This name belongs to no row of the register, so it cannot be mistaken for a choice made in
    // the list.
    app.db.execute("UPDATE tecnicos SET col_prof = 'Colegio de antes' WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaTecnico>(pantallas::fichaTecnico, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->windowTitle(), "Datos del Técnico Lucía Sáez Montero");
    EXPECT_TRUE(ficha->boton("Cmdvalidar1")->isHidden());
    EXPECT_EQ(ficha->findChild<QTabWidget*>()->count(), 1);

    // The handler has to be in place before elegirColegio opens the list, because the chosen name
    // is read as soon as that call returns. Return is pressed without moving, so it takes the row
    // the list opens on.
    alAbrirse([](QWidget& lista) {
        EXPECT_EQ(lista.windowTitle(), "Colegios Profesionales y Consejos");
        pulsar(Qt::Key_Return);
    });
    ficha->elegirColegio();
    const QString nombre = ficha->control(tecnicos.col_prof)->valor().toText();
    EXPECT_EQ(nombre, "Colegio Oficial de Arquitectos"); // the list's first row: by type, then name

    ficha->control(tecnicos.telefono)->widget()->setFocus();
    // The letters are dropped and the digits keep their order: 923, then 12, then 3456 give
    // 923123456.
    teclear("923a12b3456");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->control(tecnicos.telefono)->valor().toText(), "923123456");

    clic(ficha->boton("Cmdaceptar1"));
    const Record guardado = app.db.find(tecnicos.codigo, "00001").value();
    // The technician's record keeps the college's name as text, not its code in col_prof.
    EXPECT_EQ(guardado[tecnicos.col_prof], nombre);
    EXPECT_EQ(guardado[tecnicos.telefono], "923123456");
}

// A list closed without a choice leaves the technician's college as it was.
TEST_F(FichasTest, ACollegeListClosedWithoutAChoiceLeavesTheTechniciansCollege)
{
    app.db.execute("UPDATE tecnicos SET col_prof = 'Colegio de antes' WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaTecnico>(pantallas::fichaTecnico, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    // Without this flag the test would also pass if the button opened nothing, since the college
    // would be unchanged in that case too.
    bool abierta = false;
    alAbrirse([&](QWidget& lista) {
        abierta = lista.windowTitle() == "Colegios Profesionales y Consejos";
        pulsar(Qt::Key_Escape);
    });
    clic(qobject_cast<QAbstractButton*>(ficha->findChild<QWidget*>("cmdcolprof")));
    EXPECT_TRUE(abierta);
    EXPECT_EQ(ficha->control(tecnicos.col_prof)->valor().toText(), "Colegio de antes");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.find(tecnicos.codigo, "00001").value()[tecnicos.col_prof], "Colegio de antes");
}

// With no college in the register the list opens empty, and its Aceptar leaves the technician's college as it
// was.
TEST_F(FichasTest, AnEmptyCollegeRegisterLeavesTheTechniciansCollege)
{
    app.db.execute("DELETE FROM col_prof");
    app.db.execute("UPDATE tecnicos SET col_prof = 'Colegio de antes' WHERE codigo = '00001'");
    auto ficha = abrirFicha<FichaTecnico>(pantallas::fichaTecnico, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    // Starting at -1 tells a list that never opened from one that opened with no rows, which gives
    // 0.
    int filas = -1;
    alAbrirse([&](QWidget& lista) {
        filas = lista.findChild<QAbstractItemView*>("Grid1")->model()->rowCount();
        aceptarLista(lista);
    });
    clic(qobject_cast<QAbstractButton*>(ficha->findChild<QWidget*>("cmdcolprof")));
    EXPECT_EQ(filas, 0);
    EXPECT_EQ(ficha->control(tecnicos.col_prof)->valor().toText(), "Colegio de antes");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.find(tecnicos.codigo, "00001").value()[tecnicos.col_prof], "Colegio de antes");
}

// The college comes from the row the user picks, by the arrow keys and Aceptar or by a double click: the
// register grouped by kind
// ("AT" after every "AS" whatever the names), by name within it; a name of the column's 100 characters is
// taken and stored whole.
TEST_F(FichasTest, TheTechniciansCollegeIsTheNameOfTheRowPickedInTheList)
{
    // The text is 71 characters long, the dots fill it to 99 and the Z makes 100. With the Z in
    // the last place, a cut of even one character changes the name and fails the comparison.
    const QString largo = QString("Consejo General de la Arquitectura Técnica de España y de sus Colegios ")
                              .leftJustified(99, '.') +
                          "Z";
    app.db.execute("DELETE FROM col_prof");
    // Codes are given out of list order, so a list sorted by code would fail. The two 'AS' names
    // differ in the case of their letters and in an accented initial, which a plain comparison of
    // characters would order the other way round.
    app.db.execute(
        "INSERT INTO col_prof (codigo, tipo, c_nombre) VALUES ('00001', 'AT', 'Aparejadores de Ávila'), "
        "('00002', 'AS', 'Colegio de Arquitectos de Zamora'), ('00003', 'AS', 'colegio de arquitectos de "
        "Ávila'), ('00004', 'AT', ?)",
        {largo});
    struct Caso {
        const char* como;
        // Row in the list as shown, counted from 0. With the keys it is also the number of times
        // Down is pressed.
        int fila;
        QString esperado;
    };
    // All three passes work on the same technician and each one saves. The expected names differ
    // from pass to pass, so a college left over from the previous pass cannot be taken for the new
    // choice.
    for (const Caso& caso : {Caso{"keys", 2, "Aparejadores de Ávila"}, Caso{"keys", 3, largo},
                             Caso{"double click", 1, "Colegio de Arquitectos de Zamora"}}) {
        SCOPED_TRACE(std::string(caso.como) + " " + std::to_string(caso.fila));
        auto ficha = abrirFicha<FichaTecnico>(pantallas::fichaTecnico, {Accion::Editar, "00001"});
        ASSERT_TRUE(ficha);
        QStringList nombres;
        alAbrirse([&](QWidget& lista) {
            auto* rejilla = lista.findChild<QAbstractItemView*>("Grid1");
            ASSERT_TRUE(rejilla);
            // Column 1 of the grid holds the name. The names are gathered while the list is open
            // and compared after it has closed.
            for (int i = 0; i < rejilla->model()->rowCount(); ++i)
                nombres << rejilla->model()->index(i, 1).data().toString().trimmed();
            if (QString(caso.como) == "keys") {
                rejilla->setFocus();
                // The count relies on the list opening with its first row current: two presses
                // reach row 2, 'Aparejadores de Ávila'.
                for (int i = 0; i < caso.fila; ++i)
                    pulsar(Qt::Key_Down);
                aceptarLista(lista);
            } else {
                // visualRect answers in the coordinates of the viewport, and an item view takes
                // its mouse events there, so both clicks are sent to the viewport and not to the
                // grid itself.
                const QRect celda = rejilla->visualRect(rejilla->model()->index(caso.fila, 1));
                QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, celda.center());
                QTest::mouseDClick(rejilla->viewport(), Qt::LeftButton, {}, celda.center());
                QApplication::processEvents();
            }
        });
        clic(qobject_cast<QAbstractButton*>(ficha->findChild<QWidget*>("cmdcolprof")));
        // The order expected ignores case and accents within a kind: Ávila comes before Zamora,
        // though a lower-case 'c' and 'Á' have higher character values than 'C' and 'Z'.
        EXPECT_EQ(nombres, QStringList({"colegio de arquitectos de Ávila", "Colegio de Arquitectos de Zamora",
                                        "Aparejadores de Ávila", largo}));
        EXPECT_EQ(ficha->control(tecnicos.col_prof)->valor().toText(), caso.esperado);
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_EQ(app.db.find(tecnicos.codigo, "00001").value()[tecnicos.col_prof], caso.esperado);
    }
}

// The send button beside the e-mail box takes no focus: what was typed is checked as on leaving the box
// before anything is sent to it.
TEST_F(FichasTest, TheMailButtonChecksTheAddressBeingTypedBeforeWritingToIt)
{
    app.ajustes._email = 2;
    auto ficha = abrirFicha<FichaTecnico>(pantallas::fichaTecnico, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    QWidget* correo = ficha->control(tecnicos.e_mail)->widget();
    correo->setFocus();
    // Selecting the whole address first makes the typed text replace it. Typed into the middle of
    // a valid address, the text might not give the wrong one the test needs.
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("lucia.saez");
    guion.espera("El texto introducido no corresponde a un correo electrónico");
    // The count is taken just before the click, so any window opened to write the message would
    // show as a difference.
    const std::size_t abiertas = app.abiertas.size();
    clic(ficha->findChild<QToolButton*>("cmdemail"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(app.abiertas.size(), abiertas) << "no message is written to a wrong address";
    EXPECT_EQ(enfocado(), "e_mail");
}

// The card is refused twice for different reasons before it saves: first the missing second
// surname, then the user's own wish to fill in the NIF. What was typed has to survive both.
TEST_F(FichasTest, APartnerNeedsHisWholeNameAndIsNumberedByItself)
{
    auto ficha = abrirFicha<FichaSocio>(pantallas::fichaSocio, {Accion::Nuevo});
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->objectName(), "FormSocios");
    EXPECT_EQ(ficha->windowTitle(), "Datos del Socio  [Nuevo]");
    EXPECT_TRUE(ficha->boton("Cmdvalidar1")->isHidden());
    EXPECT_EQ(enfocado(), "nombre");
    teclear("Marta");
    pulsar(Qt::Key_Tab);
    teclear("Gil");
    // The caption keeps a blank after the first surname while the second is still empty.
    EXPECT_EQ(ficha->windowTitle(), "Datos del Socio Marta Gil ");

    // A name and one surname are not enough. The refusal returns the focus to the first name box,
    // not to the empty one, and leaves the surname already typed in place.
    guion.espera("Nombre y apellidos del Socio desconocido");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(enfocado(), "nombre");
    EXPECT_EQ(ficha->control(otrossoc.apellido1)->valor().toText(), "Gil");

    ficha->control(otrossoc.apellido2)->widget()->setFocus();
    teclear("Soto");
    // Yes stops the save and takes the user to the NIF box, so the card stays open and hands back
    // no code. The box is still empty at the next Aceptar, so the question comes again, and No
    // lets the save through.
    guion.espera("El NIF del Socio está vacio\nDesea introducir dicho NIF ?", Respuesta::Si);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(enfocado(), "dni_nif");
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_TRUE(ficha->valorSalida().isEmpty());
    guion.espera("El NIF del Socio está vacio\nDesea introducir dicho NIF ?", Respuesta::No);
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_FALSE(ficha->valorSalida().isEmpty());
    const Record guardado = app.db.find(otrossoc.codigo, ficha->valorSalida()).value();
    EXPECT_EQ(guardado[otrossoc.apellido2], "Soto");
    EXPECT_EQ(guardado[otrossoc.dni_nif], "");
}

// A professional college only shown or about to be deleted offers no mail or web button; typed, it offers both
// at once. A partner's card keeps its two buttons working wherever it shows them.
TEST_F(FichasTest, TheMailAndWebButtonsOfACollegeAreThereOnlyWhileItIsTyped)
{
    app.ajustes._email = 2;
    app.db.execute("INSERT INTO col_prof (codigo, tipo, c_nombre, email, web) "
                   "VALUES ('00001', 'IT', 'Ingenieros', 'ing@col.es', 'www.col.es')");
    for (const auto& [accion, ofrecidos] : {std::pair{Accion::Editar, true},
                                            {Accion::Nuevo, true},
                                            {Accion::Ver, false},
                                            {Accion::Borrar, false}}) {
        SCOPED_TRACE(int(accion));
        auto ficha = abrirFicha<FormPlantilla>(
            pantallas::fichaColProfesional, {accion, accion == Accion::Nuevo ? QString() : QString("00001")});
        ASSERT_TRUE(ficha);
        // A child widget counts as visible only when its window is shown. Without this check, the
        // buttons expected to be hidden would pass on a card that never appeared.
        ASSERT_TRUE(ficha->isVisible());
        for (const char* nombre : {"cmdemail", "cmdir"}) {
            auto* boton = ficha->findChild<QToolButton*>(nombre);
            ASSERT_TRUE(boton) << nombre;
            EXPECT_EQ(boton->isVisible(), ofrecidos) << nombre;
            if (ofrecidos) {
                EXPECT_TRUE(boton->isEnabled()) << nombre;
            }
        }
    }

    app.db.execute("INSERT INTO otrossoc (codigo, nombre, apellido1, apellido2, email, web) "
                   "VALUES ('00001', 'Marta', 'Gil', 'Soto', 'marta@gil.es', 'www.gil.es')");
    for (const Accion accion : {Accion::Editar, Accion::Ver, Accion::Borrar}) {
        SCOPED_TRACE(int(accion));
        auto ficha = abrirFicha<FormPlantilla>(pantallas::fichaSocio, {accion, "00001"});
        ASSERT_TRUE(ficha);
        ASSERT_TRUE(ficha->isVisible());
        for (const char* nombre : {"cmdemail", "cmdir"}) {
            auto* boton = ficha->findChild<QToolButton*>(nombre);
            ASSERT_TRUE(boton) << nombre;
            // Which of the two buttons a partner's card shows is left open here. The rule is that
            // one on view must also be enabled.
            if (boton->isVisible()) {
                EXPECT_TRUE(boton->isEnabled()) << nombre;
            }
        }
    }
}

// Every card of the directory finds the code it is given as far as the text reaches: the record of that code,
// else the first in code order whose code begins with it.
TEST_F(FichasTest, EachCardFindsItsCodeAsFarAsTheTextReaches)
{
    // An incomplete code such as "0000" matches no record exactly and falls to the first that
    // begins with it, 00001. The whole codes 00003 and 00002 must find their own record and not
    // the first, so the sample data has to contain that client and that member.
    const struct {
        Ficha pantalla;
        const Field<QString>& codigo;
        const char* pedido;
        const char* mostrado;
    } casos[] = {
        {pantallas::fichaCliente, clientes.codigo, "0000", "00001"},
        {pantallas::fichaCliente, clientes.codigo, "00003", "00003"},
        {pantallas::fichaContrata, contrata.codigo, "0", "00001"},
        {pantallas::fichaTecnico, tecnicos.codigo, "00", "00001"},
        {pantallas::fichaColegiado, personal.codigo, "00002", "00002"},
        {pantallas::fichaColegiado, personal.codigo, "0000", "00001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.pantalla.nombre) + " " + c.pedido);
        auto ficha = abrirFicha<FormPlantilla>(c.pantalla, {Accion::Ver, QString(c.pedido)});
        ASSERT_TRUE(ficha);
        EXPECT_EQ(QString(ficha->fila()[c.codigo]), c.mostrado);
        // Finding a record by the beginning of its code is silent: the user is not told that the
        // code was incomplete.
        EXPECT_TRUE(guion.mensajes.empty());
        ficha->terminar();
    }
}

// The member and company cards show who the principal is; only the settings change it.
TEST_F(FichasTest, ThePrincipalsTickBoxIsShownAndCannotBeChanged)
{
    // Just the company is marked here. The member's card is expected ticked as well, so the sample
    // data must already have member 00001 as the principal.
    app.db.execute("UPDATE soc_prof SET principal = 1 WHERE codigo = '00001'");
    const struct {
        Ficha ficha;
        const FieldBase& campo;
    } casos[] = {{pantallas::fichaColegiado, personal.principal},
                 {pantallas::fichaSociedad, soc_prof.principal}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ficha.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.ficha, {Accion::Editar, "00001"});
        ASSERT_TRUE(ficha);
        auto* principal = qobject_cast<QAbstractButton*>(ficha->control(caso.campo)->widget());
        ASSERT_TRUE(principal);
        EXPECT_TRUE(principal->isVisible());
        // The box starts ticked, so a click that took effect would clear it. Both the box and the
        // card's record are checked, since one could change without the other.
        clic(principal);
        EXPECT_TRUE(principal->isChecked());
        EXPECT_TRUE(ficha->fila().value(caso.campo).toLogical());
    }
}

TEST_F(FichasTest, WithoutACodeAndWithoutAPrincipalTheCardsSaySoAsAnError)
{
    app.db.execute("UPDATE personal SET principal = 0");
    app.db.execute("UPDATE soc_prof SET principal = 0");
    for (const Ficha ficha : {pantallas::fichaColegiado, pantallas::fichaSociedad}) {
        SCOPED_TRACE(ficha.nombre);
        guion.espera("Parámetro de código desconocido");
        // An Apertura with no code at all asks for the principal. For the company's card that
        // differs from an empty code, which looks for the first company stored.
        auto abierta = abrir(ficha, Apertura{Accion::Editar});
        // back() needs an element to return, so a card that said nothing ends the test here.
        ASSERT_FALSE(guion.mensajes.empty());
        EXPECT_EQ(guion.mensajes.back().titulo, "Error");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    }
}

/// A card inside the main window, saved by the menu's Guardar.
using FichaEnVentanaTest = ConVentana;

TEST_F(FichaEnVentanaTest, TheMenusGuardarStoresAPartnerAndLeavesHisCardOpenAndDoesNothingOnOneBeingViewed)
{
    entradaDelMenu("Archivo/Guardar");
    app.registro.abrirNoModal(app, pantallas::fichaSocio, Apertura{Accion::Nuevo});
    QApplication::processEvents();
    auto* ficha = abierta<FichaSocio>();
    ASSERT_TRUE(ficha);
    // Qt gives the keyboard focus to a widget only in the active window, so the main window is
    // made active before the card's box is focused and typed into.
    QApplication::setActiveWindow(ventana.get());
    ficha->control(otrossoc.nombre)->widget()->setFocus();
    teclear("Marta");
    pulsar(Qt::Key_Tab);
    teclear("Gil");
    pulsar(Qt::Key_Tab);
    teclear("Soto");
    guion.espera("El NIF del Socio está vacio\nDesea introducir dicho NIF ?", Respuesta::No);
    elegirDelMenu("Archivo/Guardar");
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(ficha->isVisible());
    // Guardar leaves the card open, so the new code is read from its own box.
    const QString codigo = ficha->control(otrossoc.codigo)->valor().toText();
    ASSERT_FALSE(codigo.isEmpty());
    const std::optional<Record> guardado = app.db.find(otrossoc.codigo, codigo);
    ASSERT_TRUE(guardado);
    EXPECT_EQ((*guardado)[otrossoc.apellido2], "Soto");
    // Nothing is left to save: the card closes without asking.
    ficha->close();
    QApplication::processEvents();
    EXPECT_FALSE(abierta<FichaSocio>());

    // On a partner being viewed, or a register being browsed, the menu's Guardar says and does nothing.
    app.registro.abrirNoModal(app, pantallas::fichaSocio, Apertura{Accion::Ver, codigo});
    QApplication::processEvents();
    ASSERT_TRUE(abierta<FichaSocio>());
    elegirDelMenu("Archivo/Guardar");
    // The register opens over the viewed card, which stays open beneath it, as the check on
    // FichaSocio below confirms.
    elegirDelMenu("Mantenimiento/Colegios de Aparejadores y A.T.");
    ASSERT_TRUE(abierta<FormTabla>());
    elegirDelMenu("Archivo/Guardar");
    // The messages add up over the whole test. The NIF question of the first save is the one
    // counted, so a word from either of the later Guardar would make two.
    EXPECT_EQ(guion.mensajes.size(), 1u) << "only the question of the first save";
    EXPECT_TRUE(abierta<FichaSocio>());

    // The commission viewer stands on the record card too: nothing to save, nothing said.
    app.encargo = {"00001", "Edificio"};
    elegirDelMenu("Documentos/Ver Encargo actual");
    elegirDelMenu("Archivo/Guardar");
    EXPECT_EQ(guion.mensajes.size(), 1u);
}

TEST_F(FichaEnVentanaTest, AClientValidatedThenCancelledStaysStoredAndHisToolbarButtonWaitsForTheCard)
{
    entradaDelMenu("Archivo/Guardar");
    // The toolbar holds actions. widgetForAction gives the button drawn for one of them, and the
    // enabled state of that button is what the user sees.
    auto* clientesBoton = qobject_cast<QToolButton*>(
        ventana->barra()->widgetForAction(ventana->barra()->findChild<QAction*>("CmdClientes")));
    ASSERT_TRUE(clientesBoton);
    app.registro.abrirNoModal(app, pantallas::fichaCliente, Apertura{Accion::Nuevo});
    QApplication::processEvents();
    // The window is brought up to date before the button is looked at, so the state read is the
    // one that goes with the cards open at that moment.
    ventana->actualizar();
    auto* ficha = abierta<FormPlantilla>();
    ASSERT_TRUE(ficha);
    EXPECT_FALSE(clientesBoton->isEnabled()) << "while the card is open";
    QApplication::setActiveWindow(ventana.get());
    ficha->control(clientes.p_nombre)->widget()->setFocus();
    teclear("Hermanos Sánchez, C.B.");
    guion.espera("El NIF/CIF del Cliente está vacio\nDesea introducir dicho  NIF/CIF ?", Respuesta::No);
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_TRUE(ficha->isVisible());
    const QString codigo = ficha->control(clientes.codigo)->valor().toText();
    // The next code after the sample's last client, 00003. Adding clients to the sample data
    // changes this number, here and in the lookup after the cancel.
    EXPECT_EQ(codigo, "00004");
    EXPECT_TRUE(app.db.exists(clientes.codigo, codigo));

    // Cancelar afterwards keeps what Validar stored, and hands back nothing.
    clic(ficha->boton("Cmdcancelar1"));
    QApplication::processEvents();
    EXPECT_FALSE(abierta<FormPlantilla>());
    EXPECT_EQ(app.db.find(clientes.codigo, "00004").value()[clientes.p_nombre], "Hermanos Sánchez, C.B.");
    ventana->actualizar();
    EXPECT_TRUE(clientesBoton->isEnabled());
}

// Each directory card waits with its own button of the toolbar while it is open, and gives it back when it
// closes, whichever way it was opened.
TEST_F(FichaEnVentanaTest, EachCardKeepsItsToolbarButtonOffWhileItIsOpen)
{
    entradaDelMenu("Archivo/Guardar");
    const struct {
        Ficha ficha;
        Accion accion;
        const char* boton;
    } casos[] = {
        {pantallas::fichaContrata, Accion::Nuevo, "CmdContratas"},
        {pantallas::fichaTecnico, Accion::Nuevo, "CmdTecnicos"},
        {pantallas::fichaColegiado, Accion::Nuevo, "CmdFichaPersonal"},
        {pantallas::fichaSociedad, Accion::Nuevo, "CmdSociedad"},
        {pantallas::fichaContrata, Accion::Ver, "CmdContratas"},
        {pantallas::fichaTecnico, Accion::Ver, "CmdTecnicos"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        auto* boton = qobject_cast<QToolButton*>(
            ventana->barra()->widgetForAction(ventana->barra()->findChild<QAction*>(caso.boton)));
        ASSERT_TRUE(boton);
        ventana->actualizar();
        // The button must be on before the card opens, or finding it off afterwards would prove
        // nothing. Contratas and Técnicos come up twice in the table, so this also checks that the
        // earlier pass gave the button back.
        ASSERT_TRUE(boton->isEnabled());
        app.registro.abrirNoModal(app, caso.ficha,
                                  caso.accion == Accion::Ver ? Apertura{Accion::Ver, "00001"}
                                                             : Apertura{caso.accion});
        QApplication::processEvents();
        ventana->actualizar();
        auto* ficha = abierta<FormPlantilla>();
        ASSERT_TRUE(ficha);
        EXPECT_FALSE(boton->isEnabled()) << "while the card is open";
        // A card being viewed is left by Salir and a new one by Cancelar.
        clic(ficha->boton(caso.accion == Accion::Ver ? "Cmdsalir1" : "Cmdcancelar1"));
        QApplication::processEvents();
        // No card may be left over, because the next pass looks for any open FormPlantilla and
        // would take this one for its own.
        ASSERT_FALSE(abierta<FormPlantilla>());
        ventana->actualizar();
        EXPECT_TRUE(boton->isEnabled()) << "once it is closed";
    }
}

// The principal member saved through the menu's Guardar or Cerrar, or through Yes to the close box's question,
// rewrites the settings file as Aceptar does; closed with nothing changed, he leaves it alone.
TEST_F(FichaEnVentanaTest, ThePrincipalSavedFromTheMenuOrTheCloseBoxRewritesTheSettings)
{
    const QString ruta = app.carpetas.ruta(ajustes::archivoAjustes);
    // Replaces the whole settings file with a known word, so any rewriting shows as different
    // content. The file is closed, and the text written out, when archivo goes out of scope. An
    // ASSERT that fails in here leaves just the lambda; the pass goes on with the failure
    // recorded.
    const auto marcar = [&] {
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write("marca\n");
    };
    const auto contenido = [&] {
        QFile archivo(ruta);
        // A file that cannot be read gives an empty text. That also differs from the mark, so the
        // search for a settings key further down is needed to tell it from a real rewrite.
        return archivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(archivo.readAll()) : QString();
    };
    const struct {
        const char* como;
        // The floors differ because each pass starts from what the previous one saved: typing the
        // same number again would change nothing.
        const char* piso; ///< typed into his floor; none leaves the card as it opened
    } casos[] = {{"Guardar", "3"}, {"Cerrar", "4"}, {"close box", "5"}, {"close box", nullptr}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.como) + (caso.piso ? "" : ", unchanged"));
        marcar();
        elegirDelMenu("Mantenimiento/Datos del Colegiado");
        QApplication::processEvents();
        auto* ficha = abierta<FichaColegiado>();
        ASSERT_TRUE(ficha);
        if (caso.piso) {
            auto* caja = ficha->findChild<QLineEdit*>("apa_piso");
            ASSERT_TRUE(caja);
            caja->setFocus();
            caja->selectAll();
            teclear(caso.piso);
        }
        if (QString(caso.como) == "close box") {
            if (caso.piso)
                guion.espera("Se han realizado cambios", Respuesta::Si);
            // Inside the main window the card's parent is its MDI frame. Closing the frame is what
            // the close box does, so the question about changes is reached the way the user
            // reaches it.
            auto* marco = qobject_cast<QMdiSubWindow*>(ficha->parentWidget());
            ASSERT_TRUE(marco);
            marco->close();
        } else {
            elegirDelMenu(QString("Archivo/") + caso.como);
        }
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        // Both sides are true or false together: with a floor typed the mark must be gone, and
        // with none it must still be there.
        EXPECT_EQ(contenido() == "marca\n", !caso.piso);
        if (caso.piso) {
            EXPECT_TRUE(contenido().contains("_colpral=")) << contenido().toStdString();
        }
        // Guardar leaves the card open. Whatever is still there is ended before the next pass, so
        // that the menu opens a fresh card and not the one just saved.
        if (auto* abiertaAun = abierta<FichaColegiado>())
            abiertaAun->terminar();
        QApplication::processEvents();
    }
}

} // namespace
} // namespace tavorix::test
