// Tasks of the directory taken as a user takes them: the table screens, the partner's and the professional
// college's cards, and a college made while a technician is being edited.
#include "clases/form_tabla.h"
#include "clases/lista.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/participantes.h"
#include "forms/directory/c_postal.h"
#include "forms/directory/col_profesionales.h"
#include "forms/directory/colegios.h"
#include "forms/directory/ficha_colegiado.h"
#include "forms/directory/ficha_sociedad.h"
#include "forms/directory/ficha_socio.h"
#include "forms/directory/ficha_tecnico.h"
#include "forms/directory/tablas_directorio.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"
#include "visor_mapas.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace tavorix::test {
namespace {

// Adds to ConPantallas the steps these tests share: opening a screen as its own class, finding a
// button by its tip, catching a print request, and cutting the postal-code tables down to known
// rows. The tests then work through the boxes and buttons and compare what the screen shows, what
// the user is told and what the database holds.
class TareasTest : public ConPantallas {
protected:
    template <class Screen>
    std::unique_ptr<Screen> abrirComo(Pantalla<> pantalla)
    {
        // The generic pointer gives the form up so that the typed pointer returned is its one
        // owner. When the screen opened is not a Screen the cast yields null, which is why callers
        // assert the result before they touch it.
        auto formulario = abrir(pantalla);
        return std::unique_ptr<Screen>(dynamic_cast<Screen*>(formulario.release()));
    }

    // Finds the first button on show whose whole tip equals tip. A button on a page that is not in
    // front does not count, so the page has to be turned first; a disabled one does count, and
    // several tests look a button up just to check that it waits.
    static QAbstractButton* conTip(QWidget& pantalla, const QString& tip)
    {
        for (auto* boton : pantalla.findChildren<QAbstractButton*>())
            if (boton->toolTip() == tip && boton->isVisible())
                return boton;
        return nullptr;
    }

    // Empty until a print button gets as far as asking for a print, so ASSERT_TRUE(impresion)
    // proves that the request was made. A test that prints more than once has to reset it in
    // between, or the earlier request would satisfy the later check.
    std::optional<PeticionImpresion> impresion;
    // Has to be called before the print button is pressed. From then on a request for
    // pantallas::imcopias is copied into impresion and no form comes back, so the test goes on at
    // once with the request in hand. The copy matters because the request arrives by reference.
    void capturarImpresion()
    {
        registro.registrar(pantallas::imcopias, [this](Contexto&, const PeticionImpresion& p) -> Formulario* {
            impresion = p;
            return nullptr;
        });
    }

    // Leaves the postal-code search nothing to find but the rows given. Both arguments are joined
    // into the SQL as they come, so they bring their own parentheses, quotes and commas: a
    // province is ('37', 'Salamanca'), and a code is province, code, town and c_musaat. The
    // province code must be the same in both lists for the province's name to be found.
    void soloEstosCodigos(const QString& provincias, const QString& codigos)
    {
        app.db.execute("DELETE FROM cciudad");
        app.db.execute("INSERT INTO cciudad (codigo, ciudad) VALUES " + provincias);
        app.db.execute("DELETE FROM cpostal");
        app.db.execute("INSERT INTO cpostal (provincia, cp, poblacion, c_musaat) VALUES " + codigos);
    }
};

// A technician added on the table starts on his proposed code, is stored under it, and the list is printed.
TEST_F(TareasTest, ATechnicianAddedOnTheTableIsStoredUnderTheProposedCodeAndTheListPrints)
{
    capturarImpresion();
    auto tabla = abrirComo<TablaTecnicos>(pantallas::tablaTecnicos);
    ASSERT_TRUE(tabla);
    // cmdAdd has two roles on these screens: while browsing it starts a new row, and while a row
    // is being edited it stores it. cmdEdit is its counterpart: it starts an edit and, pressed
    // again, gives it up.
    clic(tabla->boton("cmdAdd"));
    EXPECT_EQ(enfocado(), "codigo");
    auto* codigo = qobject_cast<QLineEdit*>(tabla->control(tecnicos.codigo)->widget());
    // The sample's technician holds 00001, so the next code is 00002. The box is open at this
    // point because a new row's code may still be changed.
    EXPECT_EQ(codigo->text(), "00002");
    EXPECT_FALSE(codigo->isReadOnly());
    escribirEnCampo(*tabla, tecnicos.nombre, "Pedro Ruiz Gil");
    escribirEnCampo(*tabla, tecnicos.titulo, "Ingeniero");
    clic(tabla->boton("cmdAdd"));
    EXPECT_FALSE(tabla->editable());
    // Stored, the row's code is closed to typing again, though it was open a moment ago while the
    // row was new.
    EXPECT_TRUE(codigo->isReadOnly());
    const std::optional<Record> guardado = app.db.find(tecnicos.codigo, "00002");
    ASSERT_TRUE(guardado);
    EXPECT_EQ((*guardado)[tecnicos.nombre], "Pedro Ruiz Gil");
    EXPECT_EQ((*guardado)[tecnicos.titulo], "Ingeniero");
    // Edited, a technician keeps his code.
    clic(tabla->boton("cmdEdit"));
    EXPECT_TRUE(codigo->isReadOnly());
    // Gives the edit up, so that the print button is pressed with no row being edited.
    clic(tabla->boton("cmdEdit"));

    clic(tabla->boton("cmdPrint"));
    ASSERT_TRUE(impresion);
    EXPECT_EQ(impresion->archivo, "l_tecnic.FRX");
    EXPECT_FALSE(impresion->logoyes);
    // No column and no options are sent: the request is for the whole list. A card's print, by
    // contrast, names the column codigo and sends the record's code as its condition.
    EXPECT_TRUE(impresion->campo.isEmpty());
    EXPECT_EQ(impresion->nopciones, 0);
    EXPECT_EQ(impresion->etiqueta, "Listado de Técnicos y Colaboradores");
}

// On both table screens the code of a row being added may be typed once: a taken one or none is refused, the
// code proposed comes back, and the box then takes no more typing.
TEST_F(TareasTest, ATablesTypedCodeIsRefusedWhenTakenOrEmptyAndTheProposalComesBack)
{
    // What is typed in the code box, and the text and title of the message that refuses it.
    struct Caso {
        const char* escrito;
        const char* mensaje;
        const char* titulo;
    } casos[] = {
        {"00001", "El Código ya existe\nSe incrementará automáticamente el contador", "Código duplicado"},
        {"", "El Código no puede quedar vacio", "Código vacio"}};
    // Two screens by two refusals make four runs. Each opens its screen anew, because after one
    // refusal the code box is locked and could not take the second case's text.
    for (const bool deClientes : {true, false})
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(deClientes ? "clientes " : "tecnicos ") + caso.escrito);
            // FormTabla is the base the two screens share, so the steps below are written once for
            // both.
            std::unique_ptr<FormTabla> tabla;
            if (deClientes)
                tabla = abrirComo<TablaClientes>(pantallas::tablaClientes);
            else
                tabla = abrirComo<TablaTecnicos>(pantallas::tablaTecnicos);
            ASSERT_TRUE(tabla);
            // The cast gives the conditional the type const FieldBase whatever the classes of the
            // two columns are, so campo refers to the table's own column and not to a copy.
            const FieldBase& campo =
                deClientes ? static_cast<const FieldBase&>(clientes.codigo) : tecnicos.codigo;
            clic(tabla->boton("cmdAdd"));
            auto* codigo = qobject_cast<QLineEdit*>(tabla->control(campo)->widget());
            ASSERT_TRUE(codigo);
            // Read before anything is typed, since the refusal is expected to bring back this very
            // text.
            const QString propuesto = codigo->text();
            ASSERT_FALSE(propuesto.isEmpty());
            // The message has to be expected before the typing: escribirEnCampo also leaves the
            // box, and the code is checked at that moment.
            guion.espera(caso.mensaje);
            escribirEnCampo(*tabla, campo, caso.escrito);
            ASSERT_TRUE(guion.cumplido());
            EXPECT_EQ(guion.mensajes.back().titulo, caso.titulo);
            EXPECT_EQ(codigo->text(), propuesto);
            // After the refusal the proposal stands and the box is closed, so the user cannot type
            // a second code for the same row.
            EXPECT_TRUE(codigo->isReadOnly());
            // Gives the new row up; nothing is stored, and the next run finds the tables as this
            // one did.
            clic(tabla->boton("cmdEdit"));
        }
}

// Add on the clients table brings "Datos" to the front, whatever page was showing, with the code to be typed.
TEST_F(TareasTest, AddingAClientFromTheRepresentativesPageTurnsToDatosOnTheCode)
{
    auto tabla = abrirComo<TablaClientes>(pantallas::tablaClientes);
    ASSERT_TRUE(tabla);
    auto* paginas = tabla->findChild<QTabWidget*>();
    // Turned away from page 0 first; without this the test would pass even if Add left the pages
    // alone.
    clicPestana(*tabla, 1);
    ASSERT_EQ(paginas->currentIndex(), 1);
    clic(tabla->boton("cmdAdd"));
    EXPECT_EQ(paginas->currentIndex(), 0);
    EXPECT_EQ(enfocado(), "codigo");
    // The sample holds three clients, 00001 to 00003, so the fourth code is proposed.
    EXPECT_EQ(tabla->control(clientes.codigo)->valor().toText(), "00004");
}

// While a client is edited the postal-code buttons of both pages work and the web and mail buttons wait; the
// representative's page, turned to from the list, gives back Add, Edit and Delete.
TEST_F(TareasTest, TheClientsTableButtonsFollowTheBar)
{
    // At 1 the mail form's button is not shown on this table. At 2 it is, so what remains to be
    // checked is whether it is enabled.
    app.ajustes._email = 2;
    auto tabla = abrirComo<TablaClientes>(pantallas::tablaClientes);
    ASSERT_TRUE(tabla);
    // The postal-code buttons are named botoncp_ followed by the column they serve: p_cod_post is
    // the client's own and r_cod_post the representative's.
    auto* cpPropio = tabla->findChild<QToolButton*>("botoncp_p_cod_post");
    auto* cpRepresentante = tabla->findChild<QToolButton*>("botoncp_r_cod_post");
    auto* ir = tabla->findChild<QToolButton*>("cmdir");
    auto* correo = tabla->findChild<QToolButton*>("cmdemail");
    ASSERT_TRUE(cpPropio && cpRepresentante && ir && correo);
    // The two pairs of buttons go opposite ways: cp is true while a row is edited, web while it is
    // not.
    struct Estado {
        bool cp, web;
    };
    // Checks both buttons of each pair against one state. The callers open a SCOPED_TRACE first,
    // so that a failure reported from in here says in which state it happened.
    const auto comprobar = [&](Estado e) {
        EXPECT_EQ(cpPropio->isEnabled(), e.cp);
        EXPECT_EQ(cpRepresentante->isEnabled(), e.cp);
        EXPECT_EQ(ir->isEnabled(), e.web);
        EXPECT_EQ(correo->isEnabled(), e.web);
    };
    {
        SCOPED_TRACE("browsing");
        comprobar({false, true});
    }
    clic(tabla->boton("cmdEdit"));
    {
        SCOPED_TRACE("editing");
        comprobar({true, false});
    }
    // The second press gives the edit up, and the four buttons must stand again as they did before
    // it.
    clic(tabla->boton("cmdEdit"));
    {
        SCOPED_TRACE("discarded");
        comprobar({false, true});
    }

    // Page 4 holds the list. The way to the representative's page goes through it on purpose: the
    // check is that Add, Edit and Delete are back after the list has been in front.
    clicPestana(*tabla, 4);
    ASSERT_EQ(tabla->findChild<QTabWidget*>()->currentIndex(), 4);
    clicPestana(*tabla, 1);
    for (const char* boton : {"cmdAdd", "cmdEdit", "cmdDelete"})
        EXPECT_TRUE(tabla->boton(boton)->isEnabled()) << boton;
}

// A locality or province longer than the client's fields is cut to them; the postal code stays as typed.
TEST_F(TareasTest, ALongLocalityFromThePostalCodeSearchIsCutToTheClientsFields)
{
    // Both names are too long for the client: the province has 29 characters and the town 33, Ñ
    // counting as one.
    soloEstosCodigos("('37', 'Provincia de nombre muy largo')",
                     "('37', '37185', 'VILLAMAYOR DE LA ARMUÑA DEL CAMPO', '0354')");
    auto tabla = abrirComo<TablaClientes>(pantallas::tablaClientes);
    ASSERT_TRUE(tabla);
    clic(tabla->boton("cmdEdit"));
    escribirEnCampo(*tabla, clientes.p_cod_post, "37185");
    // The step for the dialog is set before the click, because the dialog opens and closes within
    // it. With one row in the table, Return accepts that row.
    alAbrirse([](QWidget& dialogo) {
        EXPECT_EQ(dialogo.windowTitle(), "Buscar código postal");
        pulsar(Qt::Key_Return);
    });
    clic(tabla->findChild<QToolButton*>("botoncp_p_cod_post"));
    // The 33 characters of the town end after 25, in the middle of "DEL".
    EXPECT_EQ(tabla->control(clientes.p_muni)->valor().toText(), "VILLAMAYOR DE LA ARMUÑA D");
    // A cut at twenty characters falls on the space after "nombre". The trim lets the comparison
    // hold whether or not the box gives that space back.
    EXPECT_EQ(tabla->control(clientes.p_provi)->valor().toText().trimmed(), "Provincia de nombre");
    EXPECT_EQ(tabla->control(clientes.p_cod_post)->valor().toText(), "37185");
    // cmdAdd stores the row being edited. The row is then read back, to show that the shortened
    // names are what reached the table and not the long ones found by the search.
    clic(tabla->boton("cmdAdd"));
    const Record guardado = app.db.find(clientes.codigo, "00001").value();
    EXPECT_EQ(guardado[clientes.p_muni], "VILLAMAYOR DE LA ARMUÑA D");
    EXPECT_EQ(guardado[clientes.p_provi], "Provincia de nombre");
}

// On the technician's card the town found for a postal code is cut to what its boxes take, twenty characters,
// and what is stored is what the card shows.
TEST_F(TareasTest, ALongLocalityFromThePostalCodeSearchIsCutToTheTechniciansFields)
{
    soloEstosCodigos("('37', 'Provincia de nombre muy largo y más')",
                     "('37', '37185', 'VILLAMAYOR DE LA ARMUÑA DEL CAMPO CHARRO', '0354')");
    auto ficha = abrirFicha<FichaTecnico>(pantallas::fichaTecnico, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    escribirEnCampo(*ficha, tecnicos.cp, "37185");
    // The card's own town is not among the code's: the user chooses the one listed.
    alAbrirse([](QWidget& dialogo) {
        auto* lista = dialogo.findChild<QComboBox*>();
        ASSERT_TRUE(lista);
        // Nothing is chosen beforehand when the card's town is not among those found, so accepting
        // straight away would choose nothing. The Down key moves from no row to the first one, and
        // the button then accepts it.
        EXPECT_EQ(lista->currentIndex(), -1);
        lista->setFocus();
        pulsar(Qt::Key_Down);
        clic(dialogo.findChild<QPushButton*>("cmdaceptar"));
    });
    clic(ficha->findChild<QToolButton*>("botoncp_cp"));
    // Kept before Aceptar, so that the stored row can be compared with what the card really showed
    // and not only with the expected texts.
    const QString localidad = ficha->control(tecnicos.localidad)->valor().toText();
    const QString provincia = ficha->control(tecnicos.provincia)->valor().toText();
    // Here the town ends after 20 characters, where the clients table keeps 25. The province is
    // cut at the same length, on a space, and comes back without it.
    EXPECT_EQ(localidad, "VILLAMAYOR DE LA ARM");
    EXPECT_EQ(provincia, "Provincia de nombre");
    EXPECT_EQ(ficha->control(tecnicos.cp)->valor().toText(), "37185");
    clic(ficha->boton("Cmdaceptar1"));
    const Record guardado = app.db.find(tecnicos.codigo, "00001").value();
    EXPECT_EQ(guardado[tecnicos.localidad], localidad);
    EXPECT_EQ(guardado[tecnicos.provincia], provincia);
    EXPECT_EQ(guardado[tecnicos.cp], "37185");
}

// The partner's town box takes twenty of the twenty-five characters his record keeps: a longer town found for
// his postal code is stored as the box shows it.
TEST_F(TareasTest, APartnersTownFromThePostalCodeSearchIsStoredAsHisCardShowsIt)
{
    // The town has 23 characters, which is the point of the case: it fits the column's 25 but not
    // the box's 20. Were the search's result stored directly, the row would hold all 23.
    soloEstosCodigos("('37', 'Salamanca')", "('37', '37185', 'VILLAMAYOR DE LA ARMUÑA', '0354')");
    // The row is given a tax number so that Aceptar at the end does not stop at the question asked
    // when it is empty.
    app.db.execute("INSERT INTO otrossoc (codigo, nombre, apellido1, apellido2, dni_nif, cod_postal) VALUES "
                   "('00001', 'Elena', 'Marcos', 'Vidal', ' 78901234X', '37185')");
    auto ficha = abrirFicha<FichaSocio>(pantallas::fichaSocio, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    // The search finds a single town, and Return takes it.
    alAbrirse([](QWidget&) { pulsar(Qt::Key_Return); });
    clic(ficha->findChild<QToolButton*>("botoncp_cod_postal"));
    EXPECT_EQ(ficha->control(otrossoc.localidad)->valor().toText(), "VILLAMAYOR DE LA ARM");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.find(otrossoc.codigo, "00001").value()[otrossoc.localidad], "VILLAMAYOR DE LA ARM");
}

// A non-member partner typed in whole: the checks say what is missing, the postal-code button and the college
// box fill his address and college, and his row is stored under the next code.
TEST_F(TareasTest, APartnerIsTypedInWithHisTownAndCollegeAndStored)
{
    soloEstosCodigos("('37', 'Salamanca')", "('37', '37185', 'VILLAMAYOR', '0354')");
    auto ficha = abrirFicha<FichaSocio>(pantallas::fichaSocio, {Accion::Nuevo});
    ASSERT_TRUE(ficha);
    escribirEnCampo(*ficha, otrossoc.nombre, "Elena");
    escribirEnCampo(*ficha, otrossoc.apellido1, "Marcos");
    // Name and first surname are filled and the second surname is not: one missing part is enough
    // for the refusal. The keyboard goes to nombre, the first of the three boxes, and not to the
    // one left empty.
    guion.espera("Nombre y apellidos del Socio desconocido");
    clic(ficha->boton("Cmdaceptar1"));
    // The messages pile up in guion.mensajes through the test, so this refusal is number 0 and the
    // tax number's question further down is number 1.
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Faltan datos");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Stop);
    EXPECT_EQ(guion.mensajes[0].botones, Botones::Aceptar);
    EXPECT_EQ(enfocado(), "nombre");
    escribirEnCampo(*ficha, otrossoc.apellido2, "Vidal");

    escribirEnCampo(*ficha, otrossoc.cod_postal, "37185");
    alAbrirse([](QWidget&) { pulsar(Qt::Key_Return); });
    clic(ficha->findChild<QToolButton*>("botoncp_cod_postal"));
    EXPECT_EQ(ficha->control(otrossoc.localidad)->valor().toText(), "VILLAMAYOR");
    EXPECT_EQ(ficha->control(otrossoc.provincia)->valor().toText(), "Salamanca");
    EXPECT_EQ(ficha->control(otrossoc.cod_postal)->valor().toText(), "37185");

    auto* colegio = qobject_cast<QComboBox*>(ficha->control(otrossoc.colegio)->widget());
    ASSERT_TRUE(colegio);
    // The college is chosen by typing its name in the box, and Tab then leaves the box as a user
    // would. No code is typed anywhere, so the 45 checked in the stored row comes from the college
    // chosen.
    colegio->setFocus();
    teclear("TOLEDO");
    EXPECT_EQ(colegio->currentText(), "TOLEDO");
    pulsar(Qt::Key_Tab);

    // The missing tax number is a question and not a refusal: with No the save goes ahead without
    // one, and the card closes.
    guion.espera("El NIF del Socio está vacio\nDesea introducir dicho NIF ?", Respuesta::No);
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_EQ(guion.mensajes.size(), 2u);
    EXPECT_EQ(guion.mensajes[1].titulo, "Faltan datos");
    EXPECT_EQ(guion.mensajes[1].icono, Icono::Aviso);
    EXPECT_EQ(guion.mensajes[1].botones, Botones::SiNo);
    EXPECT_FALSE(ficha->isVisible());
    // No partner was stored before this one, so the next code is the first, 00001.
    EXPECT_EQ(ficha->valorSalida(), "00001");
    const std::optional<Record> guardado = app.db.find(otrossoc.codigo, "00001");
    ASSERT_TRUE(guardado);
    EXPECT_EQ((*guardado)[otrossoc.apellido2], "Vidal");
    EXPECT_EQ((*guardado)[otrossoc.localidad], "VILLAMAYOR");
    EXPECT_EQ((*guardado)[otrossoc.provincia], "Salamanca");
    EXPECT_EQ((*guardado)[otrossoc.colegio], "TOLEDO");
    EXPECT_EQ((*guardado)[otrossoc.cod_col], 45);
}

// The partner's college box offers only the colleges flagged for the cards, and leaving it on one stores its
// code beside its name.
TEST_F(TareasTest, APartnersCollegeBoxOffersOnlyTheFlaggedColleges)
{
    // Takes the flag away from TOLEDO, whose code is 45, and leaves the other colleges as they
    // are.
    app.db.execute("UPDATE colegios SET rgn = 0 WHERE codigo = '45'");
    app.db.execute("INSERT INTO otrossoc (codigo, nombre, apellido1, apellido2) VALUES "
                   "('00001', 'Elena', 'Marcos', 'Vidal')");
    auto ficha = abrirFicha<FichaSocio>(pantallas::fichaSocio, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    auto* colegio = qobject_cast<QComboBox*>(ficha->control(otrossoc.colegio)->widget());
    ASSERT_TRUE(colegio);
    QStringList ofrecidos;
    for (int i = 0; i < colegio->count(); ++i)
        ofrecidos << colegio->itemText(i).trimmed();
    // VALLADOLID and ALBACETE are checked as well because an empty box would also lack TOLEDO.
    EXPECT_FALSE(ofrecidos.contains("TOLEDO"));
    EXPECT_TRUE(ofrecidos.contains("VALLADOLID"));
    EXPECT_TRUE(ofrecidos.contains("ALBACETE"));

    // Focus goes to a widget only in the active window. Made active here, the card sees the box
    // entered and then left by Tab, and leaving it is what writes the college.
    QApplication::setActiveWindow(ficha.get());
    colegio->setFocus();
    teclear("VALLADOLID");
    pulsar(Qt::Key_Tab);
    // fila() is the card's own row and nothing has been saved yet: code and name are both in it as
    // soon as the box is left.
    EXPECT_EQ(ficha->fila()[otrossoc.cod_col], 47);
    EXPECT_EQ(ficha->fila()[otrossoc.colegio], "VALLADOLID");
}

// Unknown codes close the partner's and the professional college's cards silently; Eliminar asks, deletes and
// hands back the record that follows.
TEST_F(TareasTest, TheSmallCardsCloseSilentlyOnAnUnknownCodeAndDeleteAfterAsking)
{
    // Two rows are put in each table, so that deleting 00001 leaves 00002 as the record that
    // follows.
    app.db.execute(
        "INSERT INTO otrossoc (codigo, nombre, apellido1, apellido2) VALUES ('00001', 'Elena', 'Marcos', "
        "'Vidal'), ('00002', 'Luis', 'Pardo', 'Gil')");
    app.db.execute("DELETE FROM col_prof");
    app.db.execute("INSERT INTO col_prof (codigo, tipo, c_nombre) VALUES ('00001', 'AS', 'Arquitectos'), "
                   "('00002', 'IT', 'Ingenieros')");
    // What differs between the two cards: the card itself, the table it deletes from and the
    // column its code is sought in. The steps are the same for both.
    struct Caso {
        Ficha ficha;
        const Table& tabla;
        const FieldBase& codigo;
    } casos[] = {{pantallas::fichaSocio, otrossoc, otrossoc.codigo},
                 {pantallas::fichaColProfesional, col_prof, col_prof.codigo}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ficha.nombre);
        auto perdida = abrirFicha<FormPlantilla>(c.ficha, {Accion::Editar, "00009"});
        // A code that is not in the table may give no form at all or one that is out of sight;
        // both count as closed. If there is a form, it has to hand back nothing.
        EXPECT_TRUE(!perdida || !perdida->isVisible());
        if (perdida) {
            EXPECT_TRUE(perdida->valorSalida().isEmpty());
        }
        EXPECT_TRUE(guion.mensajes.empty());

        auto ficha = abrirFicha<FormPlantilla>(c.ficha, {Accion::Borrar, "00001"});
        ASSERT_TRUE(ficha);
        guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
        clic(ficha->boton("Cmdeliminar1"));
        ASSERT_EQ(guion.mensajes.size(), 1u);
        EXPECT_EQ(guion.mensajes[0].titulo, "Borrar registro");
        EXPECT_EQ(guion.mensajes[0].icono, Icono::Pregunta);
        EXPECT_EQ(guion.mensajes[0].botones, Botones::SiNo);
        // The code handed back is that of the record left after the deleted one, so whoever opened
        // the card has a row to stand on.
        EXPECT_EQ(ficha->valorSalida(), "00002");
        EXPECT_FALSE(app.db.find(c.codigo, "00001"));
        EXPECT_EQ(app.db.count(c.tabla), 1);
        // The next card's question is looked for at position 0 again, so this one's is taken away.
        guion.mensajes.clear();
    }
}

// A professional college created from the technician's card, through the list it picks from: the list stands
// on the new college, and its name goes into the technician's record.
TEST_F(TareasTest, ACollegeMadeWhilePickingForATechnicianIsPickedAndStored)
{
    // With exactly these two colleges in the table the new one must be 00003.
    app.db.execute("DELETE FROM col_prof");
    app.db.execute(
        "INSERT INTO col_prof (codigo, tipo, c_nombre) VALUES ('00001', 'AS', 'Colegio de Arquitectos'), "
        "('00002', 'IT', 'Colegio de Ingenieros Técnicos')");
    auto ficha = abrirFicha<FichaTecnico>(pantallas::fichaTecnico, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    QAbstractButton* elegir = conTip(*ficha, "Colegio Profesional");
    ASSERT_TRUE(elegir);
    EXPECT_EQ(elegir->statusTip(), "Seleccionar Colegio Profesional");

    // Filled while the dialogs are open and checked once they are closed, when their widgets can
    // no longer be asked.
    QString codigoNuevo, actual, foco;
    // The two steps are nested as the windows are. The outer one runs when the list opens; it sets
    // the inner one before pressing cmd_nueva, so that the inner step meets the card of the new
    // college and not the list itself.
    alAbrirse([&](QWidget& lista) {
        alAbrirse([&](QWidget& tarjeta) {
            EXPECT_EQ(tarjeta.windowTitle(), "Datos del Colegio Profesional  [Nuevo]");
            auto* nueva = dynamic_cast<FormPlantilla*>(&tarjeta);
            ASSERT_TRUE(nueva);
            codigoNuevo = nueva->control(col_prof.codigo)->valor().toText();
            auto* tipo = qobject_cast<QComboBox*>(nueva->control(col_prof.tipo)->widget());
            tipo->setFocus();
            // findText looks for the whole text exactly as the box spells it; one letter different
            // would give -1 and choose no type. The text chosen here is stored as AT.
            tipo->setCurrentIndex(tipo->findText("Arquitectos Ténicos"));
            escribirEnCampo(*nueva, col_prof.c_nombre, "Colegio de Aparejadores");
            clic(nueva->boton("Cmdaceptar1"));
        });
        clic(qobject_cast<QAbstractButton*>(lista.findChild<QWidget*>("cmd_nueva")));
        auto* rejilla = lista.findChild<QAbstractItemView*>();
        // Column 0 of the list holds the code. It is read after the card has closed, so it tells
        // which row the list moved to: the new one, without the user looking for it.
        actual = rejilla->model()->index(rejilla->currentIndex().row(), 0).data().toString().trimmed();
        foco = lista.focusWidget() ? lista.focusWidget()->objectName() : QString();
        // Accepts the row the list already stands on. The name that reaches the technician's box
        // is therefore that of the college just made.
        aceptarLista(lista);
    });
    clic(elegir);
    EXPECT_EQ(codigoNuevo, "00003");
    EXPECT_EQ(actual, "00003");
    EXPECT_EQ(foco, "CmdAceptar");
    const std::optional<Record> colegio = app.db.find(col_prof.codigo, "00003");
    ASSERT_TRUE(colegio);
    EXPECT_EQ((*colegio)[col_prof.tipo], "AT");
    EXPECT_EQ(ficha->control(tecnicos.col_prof)->valor().toText(), "Colegio de Aparejadores");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.find(tecnicos.codigo, "00001").value()[tecnicos.col_prof], "Colegio de Aparejadores");
}

// Printing a member with changes asks first: No puts the stored data back and prints them, Yes stores the
// changes and prints; the card stays open either way.
TEST_F(TareasTest, PrintingAMemberWithChangesAsksAndPrintsWhatIsStored)
{
    capturarImpresion();
    auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar, "00002"});
    ASSERT_TRUE(ficha);
    // The telephone typed and the one expected afterwards, on the card and in the table alike.
    // With No, 923111111 gives way to the stored 923000002; with Yes, 923222222 replaces it.
    struct Caso {
        Respuesta respuesta;
        const char* telefono;
        const char* guardado;
    } casos[] = {{Respuesta::No, "923111111", "923000002"}, {Respuesta::Si, "923222222", "923222222"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.telefono);
        // Both are emptied because the same card serves the two cases: a request or a message left
        // from the first would otherwise pass for the second's.
        impresion.reset();
        guion.mensajes.clear();
        escribirEnCampo(*ficha, personal.telefono1, c.telefono);
        guion.espera("¿Desea confirmar los datos del Colegiado?", c.respuesta);
        clic(ficha->boton("Cmdimprimir1"));
        ASSERT_EQ(guion.mensajes.size(), 1u);
        EXPECT_EQ(guion.mensajes[0].titulo, "Registro en edición");
        EXPECT_EQ(guion.mensajes[0].icono, Icono::Pregunta);
        EXPECT_EQ(guion.mensajes[0].botones, Botones::SiNo);
        EXPECT_TRUE(ficha->isVisible());
        // Checked on the card as well as in the table: after No the card must not go on showing a
        // number that was not stored and is not on the print.
        EXPECT_EQ(ficha->control(personal.telefono1)->valor().toText(), c.guardado);
        EXPECT_EQ(app.db.find(personal.codigo, "00002").value()[personal.telefono1], c.guardado);
        ASSERT_TRUE(impresion);
        EXPECT_EQ(impresion->archivo, "i_apa_f.frx");
        // The print chooses its record by column and value, here codigo and 00002, and so reads
        // the stored row. That is why the question about the changes has to be settled first.
        EXPECT_EQ(impresion->campo, "codigo");
        EXPECT_EQ(impresion->condcampo, "00002");
        EXPECT_EQ(impresion->nopciones, 2);
        EXPECT_EQ(impresion->etiqueta, "Datos del Colegiado ");
    }
}

// The member's boxes that act on others: the PREMAAT number ticks its flag, the other insurer's name is typed
// only while its box is ticked, an address without an at sign is refused, and the postal-code button fills
// the town.
TEST_F(TareasTest, TheMembersBoxesActOnTheirNeighbours)
{
    soloEstosCodigos("('37', 'Salamanca')", "('37', '37185', 'VILLAMAYOR', '0354')");
    auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar, "00002"});
    ASSERT_TRUE(ficha);
    clicPestana(*ficha, 1);
    // The flag follows the number in both directions: 321 ticks it and 0 takes the tick away, each
    // time the box is left.
    escribirEnCampo(*ficha, personal.n_premaat, "321");
    EXPECT_EQ(ficha->fila()[personal.premaat], true);
    escribirEnCampo(*ficha, personal.n_premaat, "0");
    EXPECT_EQ(ficha->fila()[personal.premaat], false);

    auto* otro = qobject_cast<QAbstractButton*>(ficha->control(personal.otro_segur)->widget());
    QWidget* aseguradora = ficha->control(personal.nomb_segur)->widget();
    ASSERT_TRUE(otro);
    EXPECT_FALSE(otro->isChecked());
    EXPECT_FALSE(aseguradora->isEnabled());
    // The first click ticks the box and opens the name; the second, further down, takes the tick
    // off, and then the name is not just closed but emptied. A name kept there would be stored for
    // an insurer the member no longer has.
    clic(otro);
    EXPECT_TRUE(aseguradora->isEnabled());
    escribirEnCampo(*ficha, personal.nomb_segur, "ASEMAS");
    clic(otro);
    EXPECT_FALSE(aseguradora->isEnabled());
    EXPECT_EQ(ficha->control(personal.nomb_segur)->valor().toText(), "");

    clicPestana(*ficha, 0);
    QWidget* correo = ficha->control(personal.email)->widget();
    correo->setFocus();
    // Selects the whole of the stored address, so that what is typed replaces it instead of being
    // added to it.
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("andres");
    guion.espera("El texto introducido no corresponde a un correo electrónico");
    // Tab tries to leave the box, which is when the address is checked. The refusal keeps the
    // keyboard where it was.
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "e-mail incorrecto");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Stop);
    EXPECT_EQ(QApplication::focusWidget(), correo);
    // Typed with nothing selected, this goes on from the refused text and completes it, so the
    // refusal has not wiped what was there.
    teclear("@example.com");

    escribirEnCampo(*ficha, personal.cod_postal, "37185");
    // Emptied so that the search goes by the code alone. A town that is not among the code's would
    // leave nothing chosen in the dialog, and Return would not pick the one found.
    escribirEnCampo(*ficha, personal.localidad, "");
    alAbrirse([](QWidget&) { pulsar(Qt::Key_Return); });
    clic(ficha->findChild<QToolButton*>("botoncp_cod_postal"));
    EXPECT_EQ(ficha->control(personal.localidad)->valor().toText(), "VILLAMAYOR");
    EXPECT_EQ(ficha->control(personal.provincia)->valor().toText(), "Salamanca");
    EXPECT_EQ(ficha->control(personal.cod_postal)->valor().toText(), "37185");

    clic(ficha->boton("Cmdaceptar1"));
    const Record guardado = app.db.find(personal.codigo, "00002").value();
    // The flag, the insurer and his name were all changed and changed back; the stored row must
    // show where they ended and not where they passed.
    EXPECT_EQ(guardado[personal.premaat], false);
    EXPECT_EQ(guardado[personal.otro_segur], false);
    EXPECT_EQ(guardado[personal.nomb_segur], "");
    EXPECT_EQ(guardado[personal.email], "andres@example.com");
    EXPECT_EQ(guardado[personal.localidad], "VILLAMAYOR");
}

// A partner removed through his button, asked with No first; the company saved with Validar takes its
// representative, and printing it names the company.
TEST_F(TareasTest, ACompanysPartnerIsRemovedAfterAskingAndTheCompanyPrintsByName)
{
    capturarImpresion();
    auto ficha = abrirFicha<FichaSociedad>(pantallas::fichaSociedad, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->windowTitle(), "Datos de la Sociedad Profesional Núñez y Ortega, S.L.P.");
    EXPECT_EQ(ficha->focusWidget(), ficha->boton("Cmdaceptar1"));
    QTableWidget* socios = ficha->socios();
    // The partner buttons act on the row the list stands on, so the row is chosen before the
    // button is pressed.
    clicCelda(socios, 0, 0);
    QAbstractButton* borrar = conTip(*ficha, "Borrar Socio");
    ASSERT_TRUE(borrar);
    // The whole question is spelled out, with the partner's name and his post, to prove that it
    // speaks of the row chosen.
    const QString pregunta = "¿Desea suprimir este Socio?\n\nBegoña Núñez Arroyo\n\nCARGO: Administradora\n";
    guion.espera(pregunta, Respuesta::No);
    clic(borrar);
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Borrar Socio");
    EXPECT_EQ(guion.mensajes[0].botones, Botones::SiNo);
    // No is the answer offered by default, so a hasty Return removes nobody.
    EXPECT_EQ(guion.mensajes[0].porDefecto, Respuesta::No);
    EXPECT_EQ(socios->rowCount(), 2);
    guion.espera(pregunta, Respuesta::Si);
    clic(borrar);
    ASSERT_EQ(socios->rowCount(), 1);
    // The partner who was second has moved up, and the list stands on him; the edit below relies
    // on it, as no cell is clicked again.
    EXPECT_EQ(socios->currentRow(), 0);
    EXPECT_EQ(socios->item(0, 0)->text().trimmed(), "00002");

    // The partner left holds 40 and does not represent: refused until the picker gives him 100 and the post.
    guion.espera("La suma de los porcentajes de participación de los Socios no es 100 %");
    // The refusal adds up the rows on the card. Only the 40 of the remaining partner is left
    // there, although the table still holds both partners.
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_EQ(guion.mensajes.back().titulo, "Porcentaje de participación");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(socios->rowCount(), 1);
    // Answers for the partner picker. It first checks that the card hands over the row as it
    // stands: 40, "Socio", no representative. It then returns a Contesta that carries the same
    // partner with 100, a new post and the representation, which is what the save needs.
    registro.registrar(
        pantallas::selSocio, [](Contexto& app, const pantallas::PeticionSocio& p) -> Formulario* {
            EXPECT_EQ(p.codigo, "00002");
            EXPECT_EQ(p.porcentaje, Decimal(40));
            EXPECT_EQ(p.cargo, "Socio");
            EXPECT_FALSE(p.representante);
            pantallas::SocioElegido socio{p.codigo, "Andrés", "Ortega", "Peña", Decimal(100), "Administrador"};
            socio.colegio = "SALAMANCA";
            socio.codCol = 37;
            socio.colegiado = 1377;
            socio.representante = true;
            return new Contesta(app, std::optional(socio));
        });
    QAbstractButton* editar = conTip(*ficha, "Editar Socio");
    ASSERT_TRUE(editar);
    clic(editar);
    escribirEnCampo(*ficha, soc_prof.soc_nombre, "Ortega Arquitectura, S.L.P.");
    // Validar stores the company and leaves the card open; Aceptar would close it. The print that
    // follows needs the card.
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_TRUE(ficha->isVisible());
    const Record guardada = app.db.find(soc_prof.codigo, "00001").value();
    EXPECT_EQ(guardada[soc_prof.soc_nombre], "Ortega Arquitectura, S.L.P.");
    // No one typed this code: the company takes it from the partner marked as its representative.
    EXPECT_EQ(guardada[soc_prof.cod_apa], "00002");
    EXPECT_EQ(app.db.scalar("SELECT cargo FROM soc_apa WHERE soc_id = '00001'").toText(), "Administrador");
    // The removal confirmed earlier reaches the table with this save, together with the new post.
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM soc_apa WHERE soc_id = '00001'").toText(), "1");

    clic(ficha->boton("Cmdimprimir1"));
    ASSERT_TRUE(impresion);
    EXPECT_EQ(impresion->archivo, "i_soc_f.frx");
    EXPECT_EQ(impresion->campo, "codigo");
    EXPECT_EQ(impresion->condcampo, "00001");
    EXPECT_EQ(impresion->nopciones, 2);
    // The label carries the name typed a moment ago, so it is taken from the company as it now is
    // and not from the title the card opened with.
    EXPECT_EQ(impresion->etiqueta, "Ficha de la Sociedad Profesional Ortega Arquitectura, S.L.P.");
}

// Every accepted save of the principal member writes the settings file anew, changes or none; another
// member's save leaves it alone.
TEST_F(TareasTest, EachSaveOfThePrincipalWritesTheSettingsFileAnew)
{
    const QString ruta = app.carpetas.ruta(ajustes::archivoAjustes);
    // Puts a known word in place of the settings. A file written anew loses it and one left alone
    // keeps it, so the test need not compare dates or contents.
    const auto marcar = [&] {
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write("marca\n");
    };
    // A file that cannot be opened reads as empty. That alone would pass the check that the mark
    // is gone, and for this reason _colpral is looked for as well.
    const auto contenido = [&] {
        QFile archivo(ruta);
        return archivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(archivo.readAll()) : QString();
    };
    // Emptied so that the 00001 found afterwards can only have come from the save.
    app.ajustes._colpral = "";
    // Without a code, Editar opens the principal member. The first two cases use that and differ
    // in the button pressed, one leaving the card open and the other closing it; the third names
    // another member.
    struct Caso {
        const char* como;
        std::optional<QString> codigo;
        const char* boton;
        bool reescrito;
    } casos[] = {
        {"principal, Validar", std::nullopt, "Cmdvalidar1", true},
        {"principal, Aceptar", std::nullopt, "Cmdaceptar1", true},
        {"another member", QString("00002"), "Cmdaceptar1", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        // Marked again in each case, since the saves before it have written over the mark.
        marcar();
        auto ficha =
            abrirFicha<FichaColegiado>(pantallas::fichaColegiado, c.codigo ? Apertura{Accion::Editar, *c.codigo}
                                                                           : Apertura{Accion::Editar});
        ASSERT_TRUE(ficha);
        clic(ficha->boton(c.boton));
        // Nothing was typed on the card, so the save has nothing to ask; the file must be
        // rewritten all the same.
        EXPECT_TRUE(guion.mensajes.empty());
        if (c.reescrito) {
            EXPECT_FALSE(contenido().contains("marca"));
            EXPECT_TRUE(contenido().contains("_colpral=00001"));
            EXPECT_EQ(app.ajustes._colpral, "00001");
        } else {
            EXPECT_EQ(contenido(), "marca\n");
        }
    }
}

// A new member starts as a resident practising on his own account, on this year's guarantees; the year is
// his to change only while the card edits.
TEST_F(TareasTest, ANewMemberStartsWithTheTablesDefaults)
{
    auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Nuevo});
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->windowTitle(), "Datos del Colegiado  [Nuevo]");
    // The sample holds two members, 00001 and 00002.
    EXPECT_EQ(ficha->control(personal.codigo)->valor().toText(), "00003");
    EXPECT_EQ(ficha->control(personal.modo_ejerc)->valor().toText(), "1");
    EXPECT_EQ(ficha->control(personal.tipo)->valor().toText(), "R");
    EXPECT_FALSE(ficha->control(personal.principal)->widget()->isVisible());
    clicPestana(*ficha, 1);
    auto* ejercicio = qobject_cast<QAbstractSpinBox*>(ficha->control(personal.garantia_a)->widget());
    ASSERT_TRUE(ejercicio);
    EXPECT_EQ(ejercicio->text(), "2024");
    // To be typed in, a box must be both enabled and not read-only. The card that only shows the
    // member passes below if either one bars the typing.
    EXPECT_TRUE(ejercicio->isEnabled() && !ejercicio->isReadOnly());

    auto vista = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Ver, "00002"});
    ASSERT_TRUE(vista);
    clicPestana(*vista, 1);
    auto* visto = qobject_cast<QAbstractSpinBox*>(vista->control(personal.garantia_a)->widget());
    ASSERT_TRUE(visto);
    EXPECT_TRUE(!visto->isEnabled() || visto->isReadOnly());
}

// The company card's close box and Cancelar drop the company's and the partners' changes without asking;
// Eliminar goes on to the next company.
TEST_F(TareasTest, ACompanyClosedOrCancelledKeepsItsPartnersAndADeletedOneHandsOnTheNext)
{
    // A second company is needed for the last part: once 00001 is deleted, 00002 is the code to
    // hand back.
    app.db.execute(
        "INSERT INTO soc_prof (codigo, soc_nombre, soc_cif) VALUES ('00002', 'Otra, S.L.P.', 'B37000002')");
    // The same changes are made twice, once to be dropped by the close box and once by Cancelar.
    // The second round can start from the same state because the first must have stored nothing.
    for (const bool porCierre : {true, false}) {
        SCOPED_TRACE(porCierre ? "close box" : "Cancelar");
        auto ficha = abrirFicha<FichaSociedad>(pantallas::fichaSociedad, {Accion::Editar, "00001"});
        ASSERT_TRUE(ficha);
        escribirEnCampo(*ficha, soc_prof.soc_reg, "SP-099");
        clicCelda(ficha->socios(), 1, 0);
        guion.espera("¿Desea suprimir este Socio?", Respuesta::Si);
        clic(conTip(*ficha, "Borrar Socio"));
        ASSERT_EQ(ficha->socios()->rowCount(), 1);
        if (porCierre)
            ficha->close();
        else
            clic(ficha->boton("Cmdcancelar1"));
        EXPECT_FALSE(ficha->isVisible());
        // The one message is the question about removing the partner, asked before leaving. This
        // card drops its changes in silence, unlike the partner's own card, which asks.
        EXPECT_EQ(guion.mensajes.size(), 1u) << "only the partner's question";
        EXPECT_EQ(ficha->valorSalida(), "");
        // The row gone from the card's list is still in the table: a removal lives on the card
        // until the company is saved.
        EXPECT_EQ(app.db.scalar("SELECT count(*) FROM soc_apa WHERE soc_id = '00001'").toText(), "2");
        EXPECT_EQ(app.db.find(soc_prof.codigo, "00001").value()[soc_prof.soc_reg], "SP-017");
        guion.mensajes.clear();
    }

    auto ficha = abrirFicha<FichaSociedad>(pantallas::fichaSociedad, {Accion::Borrar, "00001"});
    ASSERT_TRUE(ficha);
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    clic(ficha->boton("Cmdeliminar1"));
    EXPECT_EQ(guion.mensajes.back().titulo, "Borrar registro");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "00002");
    EXPECT_FALSE(app.db.find(soc_prof.codigo, "00001"));
}

// The technician's college box keeps a name typed on two lines on one.
TEST_F(TareasTest, ATechniciansCollegeTypedOnTwoLinesIsKeptOnOne)
{
    auto ficha = abrirFicha<FichaTecnico>(pantallas::fichaTecnico, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    ficha->control(tecnicos.col_prof)->widget()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("Colegio de");
    // In this box Return starts a new line instead of leaving it. The two lines are joined when
    // Tab leaves the box, with one space where the break was.
    pulsar(Qt::Key_Return);
    teclear("Ingenieros");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->control(tecnicos.col_prof)->valor().toText(), "Colegio de Ingenieros");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.find(tecnicos.codigo, "00001").value()[tecnicos.col_prof], "Colegio de Ingenieros");
}

// The postal-code search says it is searching, and says no more once it has found.
TEST_F(TareasTest, ThePostalCodeSearchSaysItIsSearchingUntilItHasFound)
{
    soloEstosCodigos("('37', 'Salamanca')", "('37', '37185', 'VILLAMAYOR', '0354')");
    auto ficha = abrirFicha<FichaSocio>(pantallas::fichaSocio, {Accion::Nuevo});
    ASSERT_TRUE(ficha);
    escribirEnCampo(*ficha, otrossoc.cod_postal, "37185");
    // The notes are copied at the moment the dialog opens. Read after the click, they could
    // include others put up later.
    QStringList notasAlAbrir;
    alAbrirse([&](QWidget& dialogo) {
        notasAlAbrir = guion.notas;
        (void)dialogo;
        // Escape gives the search up, and the town has to stay empty even though one had been
        // found.
        pulsar(Qt::Key_Escape);
    });
    clic(ficha->findChild<QToolButton*>("botoncp_cod_postal"));
    ASSERT_GE(notasAlAbrir.size(), 2);
    EXPECT_EQ(notasAlAbrir[0], "Buscando localidades y códigos postales...");
    // An empty note takes the searching text away, and it has already come by the time the dialog
    // is in view.
    EXPECT_EQ(notasAlAbrir.back(), "");
    EXPECT_EQ(ficha->control(otrossoc.localidad)->valor().toText(), "");
}

// A new company with a member partner and a non-member one under the same code: removing the second leaves
// the first, and the company is stored with him as its representative.
TEST_F(TareasTest, ANewCompanyKeepsTheMemberWhenAPartnerOfTheSameCodeIsRemoved)
{
    std::vector<pantallas::PeticionSocio> pedidos;
    registro.registrar(
        pantallas::selSocio, [&](Contexto& app, const pantallas::PeticionSocio& p) -> Formulario* {
            // The request is kept before it is answered, so the size read below is 1 in the first
            // call and 2 in the second. The first answer is a member with 100 who represents the
            // company; the second is a non-member with the same code 00002 and no share.
            pedidos.push_back(p);
            pantallas::SocioElegido socio =
                pedidos.size() == 1
                    ? pantallas::SocioElegido{"00002", "Andrés",     "Ortega",
                                              "Peña",  Decimal(100), "Administrador"}
                    : pantallas::SocioElegido{"00002", "Luis", "Pardo", "Gil", Decimal(0), "Aparejador"};
            socio.apa = pedidos.size() == 1;
            socio.representante = pedidos.size() == 1;
            return new Contesta(app, std::optional(socio));
        });
    auto ficha = abrirFicha<FichaSociedad>(pantallas::fichaSociedad, {Accion::Nuevo});
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->windowTitle(), "Sociedad Profesional  [Nuevo]");
    EXPECT_EQ(ficha->control(soc_prof.codigo)->valor().toText(), "00002");
    escribirEnCampo(*ficha, soc_prof.soc_nombre, "Estudio Ortega, S.L.P.");
    escribirEnCampo(*ficha, soc_prof.soc_cif, "B76543214");
    QAbstractButton* nuevo = conTip(*ficha, "Nuevo Socio");
    QAbstractButton* editar = conTip(*ficha, "Editar Socio");
    QAbstractButton* borrar = conTip(*ficha, "Borrar Socio");
    ASSERT_TRUE(nuevo && editar && borrar);
    // There is no partner yet, so there is nothing to remove. The first click on "Nuevo Socio"
    // changes that for the edit button and the remove button alike.
    EXPECT_FALSE(borrar->isEnabled());
    clic(nuevo);
    EXPECT_TRUE(editar->isEnabled() && borrar->isEnabled());
    EXPECT_EQ(ficha->focusWidget(), ficha->boton("Cmdaceptar1"));
    clic(nuevo);
    ASSERT_EQ(pedidos.size(), 2u);
    // A new partner is asked for with no code and a blank post. The first is proposed as a member
    // and as the representative; with him holding both the 100 and the post, the second is
    // proposed 0 and no representation.
    EXPECT_EQ(pedidos[0].codigo, "");
    EXPECT_EQ(pedidos[0].cargo, " ");
    EXPECT_TRUE(pedidos[0].apa);
    EXPECT_TRUE(pedidos[0].representante);
    EXPECT_EQ(pedidos[1].porcentaje, Decimal(0));
    EXPECT_FALSE(pedidos[1].representante);
    ASSERT_EQ(ficha->socios()->rowCount(), 2);

    // Row 1 is the non-member. Both rows carry 00002, so a removal that went by the code could
    // take the wrong one or both; the name in the question and the name left in column 3 tell
    // which it was.
    clicCelda(ficha->socios(), 1, 0);
    guion.espera("¿Desea suprimir este Socio?\n\nLuis Pardo Gil\n\nCARGO: Aparejador\n", Respuesta::Si);
    clic(borrar);
    ASSERT_EQ(ficha->socios()->rowCount(), 1);
    EXPECT_EQ(ficha->socios()->item(0, 3)->text().trimmed(), "Andrés Ortega Peña");

    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "00002");
    EXPECT_EQ(app.db.find(soc_prof.codigo, "00002").value()[soc_prof.cod_apa], "00002");
    const Records socios =
        app.db.select("SELECT codigo, apa, representa, porc_par FROM soc_apa WHERE soc_id = '00002'");
    ASSERT_EQ(socios.size(), 1u);
    // The row stored is the member's: apa and representa are both 1, where the partner removed had
    // neither.
    EXPECT_EQ(socios[0].value(u"codigo").toText(), "00002");
    EXPECT_EQ(socios[0].value(u"apa").toText(), "1");
    EXPECT_EQ(socios[0].value(u"representa").toText(), "1");
}

// A member typed in from a new card: each missing datum sends the user to its page, the college and the
// qualification come back filled, and the row is stored with the college's code; the settings file, which
// names only the principal, is left alone.
TEST_F(TareasTest, ANewMemberIsStoredOnceTheChecksHaveFilledHisCollegeAndQualification)
{
    // The lambda is called on the spot, so this is the file as it was before the card opened. It
    // is compared whole at the end.
    const QString ajustesAntes = [&] {
        QFile archivo(app.carpetas.ruta(ajustes::archivoAjustes));
        return archivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(archivo.readAll()) : QString();
    }();
    auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Nuevo});
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>();
    escribirEnCampo(*ficha, personal.nombre, "Pilar");
    escribirEnCampo(*ficha, personal.apellido1, "Sanz");
    escribirEnCampo(*ficha, personal.apellido2, "Rey");
    escribirEnCampo(*ficha, personal.dni_nif, "34567890V");
    clicPestana(*ficha, 1);
    escribirEnCampo(*ficha, personal.colegiado, "1500");
    escribirEnCampo(*ficha, personal.coef_malus, "1");
    // Emptied so that the second check has something to miss.
    escribirEnCampo(*ficha, personal.titulacion, "");
    // Back to the first page, so that the refusal itself has to turn to the page of the missing
    // datum.
    clicPestana(*ficha, 0);

    // One refused save: its message, the box the keyboard goes to, the column concerned and the
    // value found in it afterwards. The steps stand in the order the card checks. The refusal
    // fills its own box, so the next click gets past it and stops at the following one.
    struct Paso {
        const char* mensaje;
        const char* foco;
        const FieldBase& campo;
        QString corregido;
    } pasos[] = {
        {"Se desconoce el Colegio de adcripción", "colegio", personal.colegio, app.ajustes._nombrecol},
        {"Se desconoce la titulación", "titulacion", personal.titulacion, "Arquitecto Técnico"},
    };
    // Checked beforehand and reported with the value found: if the college were already filled,
    // the first step would wait for a refusal that does not come, and its failure would not say
    // why. The test goes on after this one.
    if (!ficha->fila()[personal.colegio].isEmpty()) {
        ADD_FAILURE() << "a new member's college starts empty, not "
                      << ficha->fila()[personal.colegio].toStdString();
    }
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.mensaje);
        guion.espera(p.mensaje);
        clic(ficha->boton("Cmdaceptar1"));
        ASSERT_TRUE(ficha->isVisible());
        EXPECT_EQ(guion.mensajes.back().titulo, "Faltan datos");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
        // The page's label may hold an & that marks its shortcut letter; it is removed before the
        // comparison.
        EXPECT_EQ(paginas->tabText(paginas->currentIndex()).remove('&'), "Datos Colegiales");
        EXPECT_EQ(enfocado(), p.foco);
        EXPECT_EQ(ficha->control(p.campo)->valor().toText(), p.corregido);
        EXPECT_FALSE(app.db.find(personal.codigo, "00003"));
    }
    // The third click finds both data filled in by the refusals, with nothing typed in between,
    // and stores the member.
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "00003");
    const std::optional<Record> guardado = app.db.find(personal.codigo, "00003");
    ASSERT_TRUE(guardado);
    // Typed without it, the number is stored with a space in front.
    EXPECT_EQ((*guardado)[personal.dni_nif], " 34567890V");
    EXPECT_EQ((*guardado)[personal.colegio], app.ajustes._nombrecol);
    EXPECT_EQ((*guardado)[personal.cod_col], app.ajustes._ncolegio);
    EXPECT_EQ((*guardado)[personal.titulacion], "Arquitecto Técnico");
    EXPECT_EQ((*guardado)[personal.tipo], "R");
    EXPECT_EQ((*guardado)[personal.modo_ejerc], 1);
    EXPECT_FALSE((*guardado)[personal.principal]);
    QFile archivo(app.carpetas.ruta(ajustes::archivoAjustes));
    EXPECT_EQ(archivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(archivo.readAll()) : QString(),
              ajustesAntes);
}

// Where the numbering is automatic the code box proposes the code and the cursor goes on past it, on the
// professional colleges' register and card and on the partner's card.
// Every new directory card numbered by the program proposes its code and puts the user in the name, the box
// after the code.
TEST_F(TareasTest, EachNewCardNumberedByTheProgramStartsInTheName)
{
    // Turns every counter to automatic numbering, since the place where the keyboard starts
    // depends on whether the program or the user gives the code.
    for (Contador& contador : app.ajustes._acontador)
        contador.automatico = true;
    struct Caso {
        Ficha ficha;
        const char* foco;
    } casos[] = {{pantallas::fichaCliente, "p_nombre"},
                 {pantallas::fichaContrata, "c_nombre"},
                 {pantallas::fichaTecnico, "nombre"},
                 {pantallas::fichaColegiado, "nombre"},
                 {pantallas::fichaSociedad, "soc_nombre"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ficha.nombre);
        auto ficha = abrirFicha<FormPlantilla>(c.ficha, {Accion::Nuevo});
        ASSERT_TRUE(ficha);
        // The code is read by the column's name because the five cards keep their rows in
        // different tables.
        EXPECT_FALSE(ficha->fila().value(u"codigo").toText().trimmed().isEmpty());
        EXPECT_EQ(enfocado(), c.foco);
        // Cancelar drops the new record and the code proposed for it without a question.
        clic(ficha->boton("Cmdcancelar1"));
    }
}

// The one college stored is 00007 and the next must be 00008, so the proposal follows the highest
// code and not the number of rows, which would give 00002.
TEST_F(TareasTest, AnAutomaticCodeIsProposedAndTheCursorGoesOnPastIt)
{
    app.db.execute("DELETE FROM col_prof");
    app.db.execute("INSERT INTO col_prof (codigo, tipo, c_nombre) VALUES ('00007', 'AS', 'Arquitectos')");
    {
        SCOPED_TRACE("register");
        auto registroCol = abrirComo<ColProfesionales>(pantallas::colProfesionales);
        ASSERT_TRUE(registroCol);
        clic(registroCol->boton("cmdAdd"));
        EXPECT_EQ(registroCol->control(col_prof.codigo)->valor().toText(), "00008");
        // Here the box after the code is the type, not the name, on the register as on the card.
        EXPECT_EQ(enfocado(), "tipo");
        EXPECT_TRUE(registroCol->control(col_prof.tipo)->widget()->isEnabled());
        clic(registroCol->boton("cmdEdit")); // gives the new college up
        EXPECT_FALSE(registroCol->control(col_prof.tipo)->widget()->isEnabled());
        EXPECT_EQ(app.db.count(col_prof), 1);
    }
    // With no partner in the table the first code proposed is 00001. The college's is 00008 again,
    // because the one started on the register was given up and used no number.
    struct Caso {
        Ficha ficha;
        const FieldBase& codigo;
        const char* propuesto;
        const char* foco;
    } casos[] = {{pantallas::fichaColProfesional, col_prof.codigo, "00008", "tipo"},
                 {pantallas::fichaSocio, otrossoc.codigo, "00001", "nombre"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ficha.nombre);
        auto ficha = abrirFicha<FormPlantilla>(c.ficha, {Accion::Nuevo});
        ASSERT_TRUE(ficha);
        EXPECT_EQ(ficha->control(c.codigo)->valor().toText(), c.propuesto);
        EXPECT_EQ(enfocado(), c.foco);
        clic(ficha->boton("Cmdcancelar1"));
    }
}

// The PLUS policy is the member's own to tick in a year after 2010, and is stored with him.
TEST_F(TareasTest, ThePlusPolicyIsTickedAndStored)
{
    auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar, "00002"});
    ASSERT_TRUE(ficha);
    clicPestana(*ficha, 1);
    auto* plus = qobject_cast<QAbstractButton*>(ficha->control(personal.polizaplus)->widget());
    ASSERT_TRUE(plus);
    EXPECT_TRUE(plus->isEnabled());
    EXPECT_FALSE(plus->isChecked());
    // One click must be enough: the box takes the tick, and no message questions or refuses it for
    // this member's year.
    clic(plus);
    EXPECT_TRUE(plus->isChecked());
    EXPECT_TRUE(guion.mensajes.empty());
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_TRUE(app.db.find(personal.codigo, "00002").value()[personal.polizaplus]);
}

// The province chooser of the postal codes waits while a row is edited and comes back when it is given up.
TEST_F(TareasTest, TheProvinceChooserWaitsWhileAPostalCodeIsEdited)
{
    soloEstosCodigos("('37', 'Salamanca')", "('37', '37185', 'VILLAMAYOR', '0354')");
    auto registroCp = abrirComo<CPostalRegistro>(pantallas::cPostal);
    ASSERT_TRUE(registroCp);
    registroCp->provincias()->setFocus();
    // The first letters are enough for the chooser to settle on Salamanca, and Tab leaves it with
    // the province chosen. The register then holds the one postal code that province has.
    teclear("Sala");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(registroCp->cursor().size(), 1);
    clic(registroCp->boton("cmdEdit"));
    EXPECT_FALSE(registroCp->provincias()->isEnabled());
    escribirEnCampo(*registroCp, cpostal.poblacion, "VILLAMAYOR DE ARMUÑA");
    // The second press gives the edit up: the chooser is back and the table still has the old
    // name.
    clic(registroCp->boton("cmdEdit"));
    EXPECT_TRUE(registroCp->provincias()->isEnabled());
    EXPECT_EQ(app.db.scalar("SELECT poblacion FROM cpostal WHERE cp = '37185'").toText(), "VILLAMAYOR");
    clic(registroCp->boton("cmdEdit"));
    escribirEnCampo(*registroCp, cpostal.poblacion, "VILLAMAYOR DE ARMUÑA");
    // This time the same change is stored. The chooser has to come back after a store just as it
    // does after giving up.
    clic(registroCp->boton("cmdAdd"));
    EXPECT_TRUE(registroCp->provincias()->isEnabled());
    EXPECT_EQ(app.db.scalar("SELECT poblacion FROM cpostal WHERE cp = '37185'").toText(),
              "VILLAMAYOR DE ARMUÑA");
}

// A partner's card closed with changes asks as every card does; No gives them up and hands back nothing.
TEST_F(TareasTest, APartnersCardClosedWithChangesAsksAndNoGivesThemUp)
{
    app.db.execute(
        "INSERT INTO otrossoc (codigo, nombre, apellido1, apellido2) VALUES ('00001', 'Elena', 'Marcos', "
        "'Vidal')");
    auto ficha = abrirFicha<FichaSocio>(pantallas::fichaSocio, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->windowTitle(), "Datos del Socio Elena Marcos Vidal");
    escribirEnCampo(*ficha, otrossoc.titulacion, "Ingeniera");
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
    // The close box asks because something was typed. The question is answered within close(), so
    // the card is already out of sight at the next line.
    ficha->close();
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Registro en edición");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes[0].botones, Botones::SiNo);
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "");
    EXPECT_EQ(app.db.find(otrossoc.codigo, "00001").value()[otrossoc.titulacion], "");
}

// The lists of members, partners and a company's architects show a composed name of steady width, sort by it,
// and cannot be searched in it: a key typed there only says so, for a moment.
TEST_F(TareasTest, ComposedNamesAreSortedButNotSearched)
{
    // Stored in the opposite order to their names: by code Luis comes first, by name Elena. Had
    // the sort not worked, the order would show it.
    app.db.execute(
        "INSERT INTO otrossoc (codigo, nombre, apellido1, apellido2) VALUES ('00001', 'Luis', 'Pardo', "
        "'Gil'), ('00002', 'Elena', 'Marcos', 'Vidal')");
    // The list asked for, its title, the number of blanks that follow the first name and the order
    // expected after sorting. The architects' list also takes the code of the company whose
    // partners it shows.
    struct Caso {
        pantallas::PeticionDirectorio peticion;
        const char* titulo;
        int relleno;
        QStringList ordenados;
    } casos[] = {
        {{"COLEGIADO", std::nullopt, "vrPersonalLista"},
         "Arquitectos Tecnicos Colegiados",
         42,
         {"Andrés Ortega Peña", "Begoña Núñez Arroyo"}},
        {{"SOCIO", std::nullopt, "vrOtrosSocLista"}, "Socios", 40, {"Elena Marcos Vidal", "Luis Pardo Gil"}},
        {{"APA_SOCIEDAD", std::nullopt, "vrSoc_apaLista", "00001"},
         "Arquitectos Tecnicos de la Sociedad Profesional",
         42,
         {"Andrés Ortega Peña", "Begoña Núñez Arroyo"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        auto formulario = abrir(pantallas::buscarC, c.peticion);
        auto* lista = dynamic_cast<FormLista*>(formulario.get());
        ASSERT_TRUE(lista);
        EXPECT_EQ(lista->windowTitle(), c.titulo);
        QAbstractItemModel& modelo = *lista->rejilla()->model();
        EXPECT_EQ(modelo.headerData(0, Qt::Horizontal).toString(), "Codigo");
        EXPECT_EQ(modelo.headerData(1, Qt::Horizontal).toString(), "Nombre y Apellidos");
        const QString primero = modelo.index(0, 1).data().toString();
        // The blanks at the end are part of what is checked: the text must be the name followed by
        // exactly relleno spaces, 42 for members and 40 for partners.
        EXPECT_EQ(primero, primero.trimmed() + QString(c.relleno, ' '));

        // A click on the header of column 1 sorts by the composed name.
        clicCabecera(lista->rejilla()->horizontalHeader(), 1);
        QStringList nombres;
        for (int fila = 0; fila < modelo.rowCount(); ++fila)
            nombres << modelo.index(fila, 1).data().toString().trimmed();
        EXPECT_EQ(nombres, c.ordenados);

        clicCelda(lista->rejilla(), 0, 1);
        // Cleared so that the note looked for below is the answer to this key.
        guion.notas.clear();
        // In the members' lists B would lead to Begoña on the second row if the column could be
        // searched. The list has to stay on its first name.
        teclear("B");
        EXPECT_TRUE(guion.notas.contains("No se puede realizar la búsqueda"));
        EXPECT_EQ(modelo.index(lista->rejilla()->currentIndex().row(), 1).data().toString().trimmed(),
                  c.ordenados.front());
    }
}

// The list hides itself while a New or Edit card is open and stays in sight beside a Delete card; a New card
// that hands back nothing leaves the list where it stood.
TEST_F(TareasTest, TheListHidesBehindNewAndEditCardsAndStaysPutWhenNothingIsMade)
{
    // The button that opens the card, how the card is left, whether the list should hide
    // meanwhile, and the code the list must stand on afterwards.
    struct Caso {
        const char* boton;
        const char* como;
        bool oculta;
        std::function<void(QWidget&)> salir;
        const char* queda;
    } casos[] = {
        {"cmd_nueva", "Cancelar", true, [](QWidget& f) { clic(f.findChild<QPushButton*>("Cmdcancelar1")); },
         "00003"},
        {"cmd_nueva", "close box", true,
         [this](QWidget& f) {
             // The proposed code is already a change of the new record: closing asks about it.
             guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
             f.close();
         },
         "00003"},
        {"cmd_editar", "Aceptar", true, [](QWidget& f) { clic(f.findChild<QPushButton*>("Cmdaceptar1")); },
         "00003"},
        {"cmd_borrar", "Salir", false, [](QWidget& f) { clic(f.findChild<QPushButton*>("Cmdsalir1")); },
         "00003"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.boton) + " " + c.como);
        auto formulario = abrir(pantallas::buscarC, pantallas::PeticionDirectorio{"CLIENTE"});
        auto* lista = dynamic_cast<FormLista*>(formulario.get());
        ASSERT_TRUE(lista);
        clicCelda(lista->rejilla(), 2);
        ASSERT_EQ(lista->codigoActual(), "00003");
        // Filled from within the card's opening. If no card opened it stays empty, and the
        // assertion after the click tells that apart from a list that was hidden.
        std::optional<bool> visibleConLaFicha;
        alAbrirse([&](QWidget& ficha) {
            // Asked before the card is left, because the list shows itself again as soon as the
            // card closes.
            visibleConLaFicha = lista->isVisible();
            c.salir(ficha);
        });
        clic(lista->boton(c.boton));
        ASSERT_TRUE(visibleConLaFicha);
        EXPECT_EQ(*visibleConLaFicha, !c.oculta);
        EXPECT_TRUE(lista->isVisible());
        EXPECT_EQ(lista->codigoActual(), c.queda);
        // None of the four ways out adds or removes a client: the new ones are given up, and the
        // card opened to delete is left by Salir.
        EXPECT_EQ(app.db.count(clientes), 3);
    }
}

// A new client stored with Validar and his card left by its close box, with nothing changed since, is in the
// list afterwards, and the list stands on him; so is one stored through the card's own question.
TEST_F(TareasTest, AClientValidatedAndClosedByTheCloseBoxIsTheListsNewRow)
{
    for (const bool cambiadoTrasValidar : {false, true}) {
        SCOPED_TRACE(cambiadoTrasValidar ? "changed after Validar, Yes" : "left as validated");
        auto formulario = abrir(pantallas::buscarC, pantallas::PeticionDirectorio{"CLIENTE"});
        auto* lista = dynamic_cast<FormLista*>(formulario.get());
        ASSERT_TRUE(lista);
        const int filas = lista->rejilla()->model()->rowCount();
        alAbrirse([&](QWidget& ficha) {
            // The card opens with the keyboard in the name, so the text is typed without choosing
            // a box.
            teclear("Validada Primera");
            // Without a tax number each store asks this question once. With No the client is
            // stored without one, and Validar leaves the card open.
            guion.espera("El NIF/CIF del Cliente está vacio", Respuesta::No);
            clic(ficha.findChild<QPushButton*>("Cmdvalidar1"));
            if (cambiadoTrasValidar) {
                escribirEnCampo(dynamic_cast<FormDatos&>(ficha), clientes.p_nombre,
                                "Validada Primera y Segunda");
                // Closing with a change made after Validar sets off two questions, expected here
                // in the order they come: first whether to store, then, because of the Yes, the
                // missing tax number once more.
                guion.espera("¿Desea grabar los cambios realizados?", Respuesta::Si);
                guion.espera("El NIF/CIF del Cliente está vacio", Respuesta::No);
            }
            ficha.close();
        });
        clic(lista->boton("cmd_nueva"));
        EXPECT_TRUE(guion.cumplido());
        // The list is asked for its own row, and the code it gives is looked up in the table: this
        // shows both that the client was stored and that the list has moved to him.
        const QString nuevo = lista->codigoActual();
        const std::optional<Record> guardado = app.db.find(clientes.codigo, nuevo);
        ASSERT_TRUE(guardado) << nuevo.toStdString();
        EXPECT_TRUE(QString((*guardado)[clientes.p_nombre]).startsWith("Validada Primera"));
        EXPECT_EQ(lista->rejilla()->model()->rowCount(), filas + 1);
        // Removes the client so that the second case starts from the sample's rows alone.
        app.db.execute("DELETE FROM clientes WHERE codigo = ?", {nuevo});
    }
}

// The costs document is looked for in the folder of the one already named; a folder that is gone is offered
// to be made again under its own name.
TEST_F(TareasTest, TheCostsDocumentIsLookedForWhereTheNamedOneLies)
{
    const QString otros = QDir(carpeta.path()).filePath("Otros");
    // The folder is removed first, so that the question about making it has to come.
    QDir(otros).removeRecursively();
    // Written to all the colleges, so it does not matter which one the register opens on.
    app.db.execute("UPDATE colegios SET info_coste = ?", {QDir::toNativeSeparators(otros + "/tarifas.pdf")});
    auto registroCol = abrirComo<ColegiosRegistro>(pantallas::colegios);
    ASSERT_TRUE(registroCol);
    clic(registroCol->boton("cmdEdit"));
    guion.espera("La carpeta de costes [" + QDir::toNativeSeparators(otros) +
                     "] no existe\n¿Permite que TAVORIX cree dicha carpeta?",
                 Respuesta::Si);
    // The file dialog is answered with nothing chosen. What counts here is the folder it was asked
    // to start in, kept in guion.peticiones.
    guion.elige({});
    clic(registroCol->findChild<QAbstractButton*>("cmdcarpeta"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(QDir(otros).exists());
    ASSERT_EQ(guion.peticiones.size(), 1u);
    // Both paths are brought to the same separators and the same simple form, so that the
    // comparison is between folders and not between ways of writing them.
    EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(guion.peticiones[0].inicial)), QDir::cleanPath(otros));
}

// The company's college box stores the college's name and its code, as the member's and the partner's do.
TEST_F(TareasTest, TheCompanysCollegeIsStoredByNameAndCode)
{
    auto ficha = abrirFicha<FichaSociedad>(pantallas::fichaSociedad, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    auto* colegio = qobject_cast<QComboBox*>(ficha->control(soc_prof.colegio)->widget());
    ASSERT_TRUE(colegio);
    auto* paginas = ficha->findChild<QTabWidget*>();
    // Turns the pages one by one until the college's box is in view, so the test does not depend
    // on which page holds it.
    for (int pagina = 0; pagina < paginas->count() && !colegio->isVisible(); ++pagina)
        clicPestana(*ficha, pagina);
    ASSERT_TRUE(colegio->isVisible());
    colegio->setFocus();
    teclear("TOLEDO");
    EXPECT_EQ(colegio->currentText(), "TOLEDO");
    pulsar(Qt::Key_Tab);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_FALSE(ficha->isVisible());
    const Record guardada = app.db.find(soc_prof.codigo, "00001").value();
    EXPECT_EQ(guardada[soc_prof.colegio], "TOLEDO");
    EXPECT_EQ(guardada[soc_prof.cod_col], 45);
}

// A firm's own tax number: a company code typed with signs is kept clean in capitals, a wrong one is only
// warned about, and a person's number gets its letter, after a question on two lines, and stands to the left.
TEST_F(TareasTest, AFirmsTaxNumberIsCleanedCheckedOrGivenItsLetter)
{
    auto ficha = abrirFicha<FormPlantilla>(pantallas::fichaContrata, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    escribirEnCampo(*ficha, contrata.c_nif, "a-12345674");
    // The hyphen goes and the letter becomes a capital. No message comes, because the number is
    // right: for the digits 1234567 the check digit is 4.
    EXPECT_EQ(ficha->control(contrata.c_nif)->valor().toText(), "A12345674");
    guion.espera("El CIF introducido no es correcto");
    escribirEnCampo(*ficha, contrata.c_nif, "A12345675");
    // With 5 in place of 4 the check fails. The user is told, but the box keeps what he typed.
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Validar CIF");
    EXPECT_EQ(ficha->control(contrata.c_nif)->valor().toText(), "A12345675");
    guion.espera("No se ha introducido la letra del NIF\n¿Desea que TAVORIX asigne la letra?", Respuesta::Si);
    escribirEnCampo(*ficha, contrata.c_nif, "45678901");
    // The letter follows from the number: 45678901 divided by 23 leaves 4, and G is the letter for
    // 4.
    EXPECT_EQ(ficha->control(contrata.c_nif)->valor().toText(), "45678901G");
    guion.espera("La letra del NIF no es correcta\n¿Desea que TAVORIX asigne la letra correcta?",
                 Respuesta::No);
    escribirEnCampo(*ficha, contrata.c_nif, "45678901A");
    // With No, the wrong letter is dropped and the number stays alone, neither corrected nor left
    // as typed.
    EXPECT_EQ(ficha->control(contrata.c_nif)->valor().toText(), "45678901");
    // The right letter in lower case raises no question; it is just turned into a capital.
    escribirEnCampo(*ficha, contrata.c_nif, "45678901g");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.find(contrata.codigo, "00001").value()[contrata.c_nif], "45678901G");
}

// Each rule of a company refuses the save with its own words, icon and title; shares of a third each pass.
TEST_F(TareasTest, EachRuleOfACompanySaysItsOwnWords)
{
    // Sets the least share the members must hold together; the message of the third case quotes
    // it.
    app.ajustes._soc_porc = 50;
    // A case breaks one rule of a company that is otherwise in order, by means of the statement in
    // cambio. A foco of nullptr means that the test does not check where the keyboard goes.
    struct Caso {
        const char* como;
        const char* cambio;
        QString texto;
        Icono icono;
        const char* titulo;
        const char* foco;
    } casos[] = {
        {"no name", "UPDATE soc_prof SET soc_nombre = ''",
         "El campo Nombre de la Sociedad no puede quedar vacio", Icono::Stop, "Faltan datos", "soc_nombre"},
        {"no tax number", "UPDATE soc_prof SET soc_cif = ''",
         "El campo C.I.F./N.I.F. de la Sociedad no puede quedar vacio", Icono::Stop, "Faltan datos", "soc_cif"},
        {"members below the minimum", "UPDATE soc_apa SET apa = 0 WHERE codigo = '00001'",
         "La suma de los porcentajes de participación de los Arquitectos Técncicos\nincluidos en la Sociedad "
         "Profesional no supera el mínimo del 50 %",
         Icono::Pregunta, "Porcentaje de participación insuficiente", nullptr},
        {"no representative", "UPDATE soc_apa SET representa = 0", "La Sociedad carece de Representante",
         Icono::Stop, "Representante desconocido", nullptr},
        {"two representatives", "UPDATE soc_apa SET representa = 1",
         "La Sociedad tiene varios Representantes\nSeleccione un único representante con titulación de "
         "Arquitecto Técnico",
         Icono::Stop, "Exceso de Representantes", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        // Marks the point to go back to. Without it the broken data of one case would remain for
        // the next, which would then be refused by the wrong rule.
        app.db.execute("SAVEPOINT caso");
        app.db.execute(c.cambio);
        auto ficha = abrirFicha<FichaSociedad>(pantallas::fichaSociedad, {Accion::Editar, "00001"});
        ASSERT_TRUE(ficha);
        guion.espera(c.texto);
        clic(ficha->boton("Cmdaceptar1"));
        // Exactly one message: the rule broken speaks and the others keep quiet.
        ASSERT_EQ(guion.mensajes.size(), 1u);
        EXPECT_EQ(guion.mensajes[0].texto, c.texto);
        EXPECT_EQ(guion.mensajes[0].icono, c.icono);
        EXPECT_EQ(guion.mensajes[0].botones, Botones::Aceptar);
        EXPECT_EQ(guion.mensajes[0].titulo, c.titulo);
        EXPECT_TRUE(ficha->isVisible());
        if (c.foco) {
            EXPECT_EQ(enfocado(), c.foco);
        }
        EXPECT_EQ(ficha->socios()->rowCount(), 2);
        clic(ficha->boton("Cmdcancelar1"));
        guion.mensajes.clear();
        // Going back undoes the case's change but leaves the savepoint standing; RELEASE then
        // removes it, so that the next case can set its own under the same name.
        app.db.execute("ROLLBACK TO caso");
        app.db.execute("RELEASE caso");
    }

    // Two partners at 33.333 and a third at 33.334 make exactly 100, so a sum kept to the
    // thousandth passes. The two members hold 66.666 between them, above the minimum of 50.
    app.db.execute("UPDATE soc_apa SET porc_par = 33.333");
    app.db.execute("INSERT INTO soc_apa (soc_id, codigo, apa, representa, nombre, porc_par) "
                   "VALUES ('00001', '00003', 0, 0, 'Luis', 33.334)");
    auto ficha = abrirFicha<FichaSociedad>(pantallas::fichaSociedad, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "00001");
}

// A row being edited on a table screen is asked about when the user turns to the list or closes the screen;
// Yes stores it.
TEST_F(TareasTest, ATableRowBeingEditedIsAskedAboutAndYesStoresIt)
{
    const QString pregunta = "Se encontraba editando un registro\n¿Desea grabar los cambios realizados?";
    {
        SCOPED_TRACE("technicians, to the list");
        auto tabla = abrirComo<TablaTecnicos>(pantallas::tablaTecnicos);
        ASSERT_TRUE(tabla);
        clic(tabla->boton("cmdEdit"));
        escribirEnCampo(*tabla, tecnicos.titulo, "Ingeniera");
        guion.espera(pregunta, Respuesta::Si);
        // Page 1 is the list on the technicians' screen. Turning to it sets off the question, and
        // after Yes the turn goes through with the row stored.
        clicPestana(*tabla, 1);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
        EXPECT_EQ(tabla->findChild<QTabWidget*>()->currentIndex(), 1);
        EXPECT_FALSE(tabla->editable());
        EXPECT_EQ(app.db.find(tecnicos.codigo, "00001").value()[tecnicos.titulo], "Ingeniera");
    }
    {
        SCOPED_TRACE("clients, closed");
        auto tabla = abrirComo<TablaClientes>(pantallas::tablaClientes);
        ASSERT_TRUE(tabla);
        clic(tabla->boton("cmdEdit"));
        escribirEnCampo(*tabla, clientes.telefono_p, "923999999");
        guion.espera(pregunta, Respuesta::Si);
        // Here it is the closing that sets off the same question; once the row is stored the
        // window goes.
        tabla->close();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(tabla->isVisible());
        EXPECT_EQ(app.db.find(clientes.codigo, "00001").value()[clientes.telefono_p], "923999999");
    }
}

// "Ver Detalle" shows a member partner on the member's card and another on the partner's card, the company's
// card stepping aside meanwhile.
TEST_F(TareasTest, APartnersDetailIsShownOnHisOwnCardWhileTheCompanyStepsAside)
{
    app.db.execute(
        "INSERT INTO otrossoc (codigo, nombre, apellido1, apellido2) VALUES ('00002', 'Luis', 'Pardo', "
        "'Gil')");
    // Partner 00002 becomes a non-member, so his details are in otrossoc. The members have a 00002
    // of their own, so a card chosen by the code alone would show another person; the window's
    // name and title give that away.
    app.db.execute("UPDATE soc_apa SET apa = 0 WHERE codigo = '00002'");
    auto ficha = abrirFicha<FichaSociedad>(pantallas::fichaSociedad, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    struct Caso {
        int fila;
        const char* ventana;
        const char* titulo;
    } casos[] = {{0, "FormColegiados", "Datos del Colegiado Begoña Núñez Arroyo [SALAMANCA]"},
                 {1, "FormSocios", "Datos del Socio Luis Pardo Gil"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ventana);
        clicCelda(ficha->socios(), c.fila, 0);
        std::optional<bool> companiaVisible;
        QString ventana, titulo;
        bool soloSalir = false;
        alAbrirse([&](QWidget& detalle) {
            companiaVisible = ficha->isVisible();
            ventana = detalle.objectName();
            titulo = detalle.windowTitle();
            auto* salir = detalle.findChild<QPushButton*>("Cmdsalir1");
            auto* aceptar = detalle.findChild<QPushButton*>("Cmdaceptar1");
            // The card is for looking only: Salir is on show and Aceptar is missing or hidden.
            soloSalir = salir && salir->isVisible() && (!aceptar || !aceptar->isVisible());
            // Salir has to be pressed from in here, as the click on "Ver Detalle" does not return
            // until the partner's card has closed.
            clic(salir);
        });
        QAbstractButton* ver = conTip(*ficha, "Ver Detalle");
        ASSERT_TRUE(ver);
        clic(ver);
        ASSERT_TRUE(companiaVisible);
        EXPECT_FALSE(*companiaVisible);
        EXPECT_EQ(ventana, c.ventana);
        EXPECT_EQ(titulo, c.titulo);
        EXPECT_TRUE(soloSalir);
        EXPECT_TRUE(ficha->isVisible());
        // Shown again, the company's card is active once more, on Aceptar.
        QApplication::setActiveWindow(ficha.get());
        QApplication::processEvents();
        EXPECT_EQ(ficha->focusWidget(), ficha->boton("Cmdaceptar1"));
    }
}

// A card's postal-code button with a town typed and no code looks the town up, and the town chosen brings its
// code and province.
TEST_F(TareasTest, ACardsTownWithoutACodeIsLookedUpAndBringsItsCode)
{
    // Two towns begin with what is typed below, so the dialog has a real choice to offer. The
    // towns are stored in capitals and the typed text is not, which must not hinder the search.
    soloEstosCodigos("('37', 'Salamanca')",
                     "('37', '37185', 'VILLAMAYOR', '0354'), ('37', '37160', 'VILLAMAYOR DE ARMUÑA', '')");
    auto ficha = abrirFicha<FichaSocio>(pantallas::fichaSocio, {Accion::Nuevo});
    ASSERT_TRUE(ficha);
    escribirEnCampo(*ficha, otrossoc.localidad, "Villamayor");
    QStringList entradas;
    alAbrirse([&](QWidget& dialogo) {
        if (auto* lista = dialogo.findChild<QComboBox*>()) {
            for (int i = 0; i < lista->count(); ++i)
                entradas << lista->itemText(i);
        }
        pulsar(Qt::Key_Return);
    });
    clic(ficha->findChild<QToolButton*>("botoncp_cod_postal"));
    ASSERT_EQ(entradas.size(), 2);
    EXPECT_TRUE(entradas[0].startsWith("VILLAMAYOR DE ARMUÑA"));
    // Return takes the first entry, which is not the town as typed. The card must then show the
    // name, the code 37160 and the province of the entry chosen, not 37185.
    EXPECT_EQ(ficha->control(otrossoc.localidad)->valor().toText(), "VILLAMAYOR DE ARMUÑA");
    EXPECT_EQ(ficha->control(otrossoc.cod_postal)->valor().toText(), "37160");
    EXPECT_EQ(ficha->control(otrossoc.provincia)->valor().toText(), "Salamanca");
}

// With the maps switched off in the settings no directory screen offers its map button.
TEST_F(TareasTest, WithTheMapsSwitchedOffNoMapButtonIsOffered)
{
    app.ajustes._vistamaps = false;
    std::vector<std::unique_ptr<Formulario>> pantallas;
    pantallas.push_back(abrir(pantallas::fichaCliente, Apertura{Accion::Editar, "00001"}));
    pantallas.push_back(abrir(pantallas::fichaContrata, Apertura{Accion::Editar, "00001"}));
    pantallas.push_back(abrir(pantallas::fichaTecnico, Apertura{Accion::Editar, "00001"}));
    pantallas.push_back(abrir(pantallas::fichaColegiado, Apertura{Accion::Editar, "00002"}));
    pantallas.push_back(abrir(pantallas::fichaSociedad, Apertura{Accion::Editar, "00001"}));
    pantallas.push_back(abrir(pantallas::colegios));
    pantallas.push_back(abrir(pantallas::colProfesionales));
    pantallas.push_back(abrir(pantallas::tablaClientes));
    for (const auto& pantalla : pantallas) {
        ASSERT_TRUE(pantalla);
        SCOPED_TRACE(pantalla->objectName().toStdString());
        auto* paginas = pantalla->findChild<QTabWidget*>();
        // Each page is brought to the front before its buttons are looked at: a button on a page
        // behind is out of sight whatever the setting says. A screen without pages gets a single
        // round.
        for (int pagina = 0; pagina < (paginas ? paginas->count() : 1); ++pagina) {
            if (paginas)
                paginas->setCurrentIndex(pagina);
            for (auto* mapa : pantalla->findChildren<QToolButton*>("cmdmaps"))
                EXPECT_FALSE(mapa->isVisible()) << pagina;
        }
    }
}

// A member stored with another insurer finds its name box open to typing when his college page is shown,
// and closed on a card that only shows him.
TEST_F(TareasTest, AStoredOtherInsurerIsTypedInOnlyWhileTheCardEdits)
{
    // The tick and the name are put in the table directly, so the box's state comes from the
    // stored row and not from a click on the tick.
    app.db.execute("UPDATE personal SET otro_segur = 1, nomb_segur = 'ASEMAS' WHERE codigo = '00002'");
    for (const Accion accion : {Accion::Editar, Accion::Ver}) {
        SCOPED_TRACE(accion == Accion::Editar ? "EDITAR" : "VER");
        auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {accion, "00002"});
        ASSERT_TRUE(ficha);
        clicPestana(*ficha, 1);
        auto* nombre = qobject_cast<QLineEdit*>(ficha->control(personal.nomb_segur)->widget());
        ASSERT_TRUE(nombre);
        EXPECT_EQ(nombre->text(), "ASEMAS");
        // The name is readable on both cards; what differs is whether it can be typed in.
        EXPECT_EQ(nombre->isEnabled() && !nombre->isReadOnly(), accion == Accion::Editar);
    }
}

// The partner buttons that need a partner wait while the list has none: at the start of a new company, and
// again once its only partner is removed.
TEST_F(TareasTest, ThePartnerButtonsWaitWhileTheCompanyHasNoPartner)
{
    registro.registrar(
        pantallas::selSocio, [](Contexto& app, const pantallas::PeticionSocio& p) -> Formulario* {
            // The answer gives back the share the card itself proposed and marks the partner as
            // representative.
            pantallas::SocioElegido socio{"00001", "Begoña", "Núñez", "Arroyo", p.porcentaje, "Administradora"};
            socio.representante = true;
            return new Contesta(app, std::optional(socio));
        });
    auto ficha = abrirFicha<FichaSociedad>(pantallas::fichaSociedad, {Accion::Nuevo});
    ASSERT_TRUE(ficha);
    QAbstractButton* nuevo = conTip(*ficha, "Nuevo Socio");
    // The buttons are found although they are disabled, since they are on show all the same. They
    // are looked up once, and the same ones are checked in all three states.
    std::vector<QAbstractButton*> otros{conTip(*ficha, "Editar Socio"), conTip(*ficha, "Borrar Socio"),
                                        conTip(*ficha, "Ver Detalle")};
    ASSERT_TRUE(nuevo);
    for (QAbstractButton* boton : otros) {
        ASSERT_TRUE(boton);
        EXPECT_FALSE(boton->isEnabled()) << boton->toolTip().toStdString();
    }
    EXPECT_TRUE(nuevo->isEnabled());
    clic(nuevo);
    for (QAbstractButton* boton : otros)
        EXPECT_TRUE(boton->isEnabled()) << boton->toolTip().toStdString();
    guion.espera("¿Desea suprimir este Socio?", Respuesta::Si);
    // otros[1] is "Borrar Socio", by the order of the list above.
    clic(otros[1]);
    EXPECT_EQ(ficha->socios()->rowCount(), 0);
    for (QAbstractButton* boton : otros)
        EXPECT_FALSE(boton->isEnabled()) << boton->toolTip().toStdString();
    EXPECT_TRUE(nuevo->isEnabled());
}

// The guarantee box shows the member's own guarantee among the year's tiers, and says it in euros.
TEST_F(TareasTest, TheGuaranteeBoxShowsTheMembersOwnAmountInEuros)
{
    // One tier is left for 2024, so the box can offer a single row.
    app.db.execute("DELETE FROM segurotg");
    app.db.execute("INSERT INTO segurotg (garantia, garan_euro, anualidad) VALUES (25000000, 150253.03, 2024)");
    // The member's 1234.5 is not the amount of that tier, so no row of the box stands for it.
    app.db.execute("UPDATE personal SET garantia_e = 1234.5, garantia = 205400, garantia_a = 2024 "
                   "WHERE codigo = '00002'");
    auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar, "00002"});
    ASSERT_TRUE(ficha);
    clicPestana(*ficha, 1);
    QComboBox* garantias = ficha->garantias();
    // What the closed box reads: its row, or the text it shows without one.
    const auto visto = [garantias] {
        return garantias->currentIndex() < 0 ? garantias->placeholderText() : garantias->currentText();
    };
    // The member's own amount is shown but not added to the rows, so the box cannot give it back
    // once a tier has been chosen.
    ASSERT_EQ(garantias->count(), 1);
    EXPECT_EQ(visto(), "1,234.50");
    EXPECT_EQ(garantias->toolTip(), "1,234.50 Euros");
    garantias->setFocus();
    // From no row, Down goes to the first and only tier, and both the text and the tip change to
    // its amount.
    pulsar(Qt::Key_Down);
    EXPECT_EQ(visto(), "150,253.03");
    EXPECT_EQ(garantias->toolTip(), "150,253.03 Euros");
    clic(ficha->boton("Cmdaceptar1"));
    const Record guardado = app.db.find(personal.codigo, "00002").value();
    // Choosing a tier changes both of the member's amounts: garantia and garantia_e are those of
    // the tier's row. The expected euros are parsed from text so that they are compared as an
    // exact decimal.
    EXPECT_EQ(guardado[personal.garantia], 25000000);
    EXPECT_EQ(guardado[personal.garantia_e], *Decimal::parse(std::string_view("150253.03")));
}

// After an Edit the list reads its rows again: the name changed on the card shows in the list.
TEST_F(TareasTest, TheListShowsWhatAnEditCardChanged)
{
    auto formulario = abrir(pantallas::buscarC, pantallas::PeticionDirectorio{"CLIENTE"});
    auto* lista = dynamic_cast<FormLista*>(formulario.get());
    ASSERT_TRUE(lista);
    clicCelda(lista->rejilla(), 1);
    alAbrirse([](QWidget& ficha) {
        auto* tarjeta = dynamic_cast<FormPlantilla*>(&ficha);
        ASSERT_TRUE(tarjeta);
        // The list has the old name loaded at this point, so the new one can appear there only if
        // the rows are read again.
        escribirEnCampo(*tarjeta, clientes.p_nombre, "Ana Álvarez Muñoz e Hijos");
        clic(tarjeta->boton("Cmdaceptar1"));
    });
    clic(lista->boton("cmd_editar"));
    EXPECT_EQ(lista->codigoActual(), "00002");
    QAbstractItemModel& modelo = *lista->rejilla()->model();
    EXPECT_EQ(modelo.index(lista->rejilla()->currentIndex().row(), 1).data().toString().trimmed(),
              "Ana Álvarez Muñoz e Hijos");
}

// Each card's map button composes its own address: the client's and the member's and the company's with the
// kind of street and the number, an empty number leaving its place; the builder's and the technician's
// with the street alone.
TEST_F(TareasTest, EachCardsMapButtonSendsItsOwnAddress)
{
    VisorDeMapas mapa(app);
    app.ajustes._vistamaps = true;
    // The client's number is emptied on purpose: the expected address keeps its place, with two
    // commas in a row, instead of closing the gap.
    app.db.execute("UPDATE clientes SET p_sigla = 'CL', p_domicili = 'Toro', p_num = '', p_muni = 'Salamanca', "
                   "p_provi = 'Salamanca' WHERE codigo = '00001'");
    app.db.execute("UPDATE contrata SET c_domicili = 'Carretera de Valladolid 40', c_muni = 'Villares' "
                   "WHERE codigo = '00001'");
    // A card and the piece of text its map page must contain, in capitals. The pieces stop before
    // the Ñ of the country, so the comparison does not hang on how the page writes that letter.
    struct Caso {
        Ficha ficha;
        const char* direccion;
    } casos[] = {
        {pantallas::fichaCliente, "CL TORO, , SALAMANCA, SALAMANCA, ESPA"},
        {pantallas::fichaContrata, "CARRETERA DE VALLADOLID 40, VILLARES, SALAMANCA, ESPA"},
        {pantallas::fichaTecnico, "PLAZA DEL OESTE, 2, SALAMANCA, SALAMANCA, ESPA"},
        {pantallas::fichaColegiado, "AV PORTUGAL, 104, SALAMANCA, SALAMANCA, ESPA"},
        {pantallas::fichaSociedad, "CL TORO, 21, SALAMANCA, SALAMANCA, ESPA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ficha.nombre);
        // The second member is used on the member's card; the other cards open their 00001.
        const QString codigo = c.ficha.nombre == pantallas::fichaColegiado.nombre ? "00002" : "00001";
        auto ficha = abrirFicha<FormPlantilla>(c.ficha, {Accion::Editar, codigo});
        ASSERT_TRUE(ficha);
        QToolButton* boton = nullptr;
        for (auto* b : ficha->findChildren<QToolButton*>("cmdmaps"))
            boton = b;
        ASSERT_TRUE(boton);
        // On some cards the button may lie on a page behind, so the pages are turned until it is
        // in view.
        if (!boton->isVisible()) {
            for (int pagina = 0; pagina < ficha->findChild<QTabWidget*>()->count() && !boton->isVisible();
                 ++pagina)
                clicPestana(*ficha, pagina);
        }
        ASSERT_TRUE(boton->isVisible());
        clic(boton);
        EXPECT_THAT(mapa.pagina().toStdString(), testing::HasSubstr(c.direccion));
        clic(ficha->boton("Cmdcancelar1"));
    }
}

/// The directory's screens as the main menu opens them.
using TareasDesdeMenuTest = ConVentana;

// Each screen of the directory is offered once: its entry waits while its window is open, and comes back
// when it closes.
TEST_F(TareasDesdeMenuTest, EachDirectoryScreenIsOfferedOnceWhileItIsOpen)
{
    // Done before the menu is read, because the loop requires the entry of the professional
    // company to be there and enabled.
    app.db.execute("UPDATE soc_prof SET principal = 1 WHERE codigo = '00001'");
    // The window's name and title are checked where they are given. The member's and the company's
    // titles are not checked, and the registers in the last four cases are told apart by title
    // alone.
    struct Caso {
        const char* ruta;
        const char* ventana;
        const char* titulo;
    } casos[] = {
        {"Mantenimiento/Datos del Colegiado", "FormColegiados", nullptr},
        {"Mantenimiento/Sociedad Profesional", "FormSociedad", nullptr},
        {"Mantenimiento/Colegios de Aparejadores y A.T.", "Colegios",
         "Colegios de Arquitectos Técnicos y otros Organismos afines"},
        {"Mantenimiento/Colegios Profesionales", "formCol_profesionales", "Colegios Profesionales"},
        {"Mantenimiento/Municipios", "Municipios", "Municipios de DORVENTAL"},
        {"Mantenimiento/Codigos Postales", "CodigosPostales", "Codigos Postales"},
        {"Mantenimiento/Arquitectos Técnicos", nullptr, "Arquitectos Tecnicos Colegiados"},
        {"Mantenimiento/Sociedades Profesionales", nullptr, "Sociedades Profesionales"},
        {"Mantenimiento/Técnicos y colaboradores", nullptr, "Técnicos y Colaboradores"},
        {"Mantenimiento/Constructores y Subcontratas", nullptr, "Constructores y Subcontratas"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta);
        ASSERT_TRUE(entradaDelMenu(c.ruta));
        ASSERT_TRUE(entradaDelMenu(c.ruta)->isEnabled());
        elegirDelMenu(c.ruta);
        // A QPointer turns null if the form is deleted as it closes, so the check after close()
        // does not touch a form that is gone.
        QPointer<Formulario> pantalla;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* f = qobject_cast<Formulario*>(widget); f && f->isVisible())
                pantalla = f;
        ASSERT_TRUE(pantalla);
        if (c.ventana) {
            EXPECT_EQ(pantalla->objectName(), c.ventana);
        }
        if (c.titulo) {
            EXPECT_EQ(pantalla->windowTitle(), c.titulo);
        }
        EXPECT_FALSE(pantalla->isModal());
        // The entry is looked up anew at each point instead of being kept. While the window is
        // open it may be disabled or missing altogether, and both count as waiting.
        QAction* entrada = entradaDelMenu(c.ruta);
        EXPECT_TRUE(!entrada || !entrada->isEnabled());
        pantalla->close();
        QApplication::processEvents();
        // Closed, the screen is gone, or at least out of sight.
        ASSERT_TRUE(!pantalla || !pantalla->isVisible());
        ASSERT_TRUE(entradaDelMenu(c.ruta));
        EXPECT_TRUE(entradaDelMenu(c.ruta)->isEnabled());
    }
}

// The toolbar's registers of technicians, clients and builders open modal, unlike the menu's.
TEST_F(TareasDesdeMenuTest, TheToolbarsRegistersOpenModal)
{
    entradaDelMenu("Archivo/Guardar");
    struct Caso {
        const char* accion;
        const char* titulo;
    } casos[] = {{"CmdTecnicos", "Técnicos y Colaboradores"},
                 {"CmdClientes", "Clientes"},
                 {"CmdContratas", "Constructores y Subcontratas"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.accion);
        // The action is found by its object name, and the toolbar then gives the button that
        // stands for it, so the test presses what the user presses.
        auto* boton = qobject_cast<QToolButton*>(
            ventana->barra()->widgetForAction(ventana->barra()->findChild<QAction*>(c.accion)));
        ASSERT_TRUE(boton);
        QString titulo;
        bool modal = false;
        alAbrirse([&](QWidget& lista) {
            titulo = lista.windowTitle();
            modal = lista.isModal();
            // A modal list keeps the click waiting, so it has to be closed from within this step.
            // Its title and its mode are noted before that.
            clic(lista.findChild<QPushButton*>("CmdCancelar"));
        });
        clic(boton);
        EXPECT_EQ(titulo, c.titulo);
        EXPECT_TRUE(modal);
    }
}

// A partner removed from the middle of the list leaves it standing on its first partner, not on his neighbour;
// with none left, the buttons of a partner wait.
TEST_F(TareasTest, AfterRemovingAPartnerTheListStandsOnTheFirst)
{
    // A third partner gives the list a middle row. His share is 0, which leaves the sum of the
    // others as it was.
    app.db.execute("INSERT INTO soc_apa (soc_id, codigo, apa, representa, nombre, porc_par) "
                   "VALUES ('00001', '00003', 0, 0, 'Luis', 0)");
    auto ficha = abrirFicha<FichaSociedad>(pantallas::fichaSociedad, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    QTableWidget* socios = ficha->socios();
    ASSERT_EQ(socios->rowCount(), 3);
    // The codes are noted before the removal, because the rows below the one removed move up and
    // the same position then holds someone else.
    const QString primero = socios->item(0, 0)->text();
    const QString quitado = socios->item(1, 0)->text();
    clicCelda(socios, 1, 0);
    guion.espera("¿Desea suprimir este Socio?", Respuesta::Si);
    clic(conTip(*ficha, "Borrar Socio"));
    EXPECT_TRUE(guion.cumplido());
    ASSERT_EQ(socios->rowCount(), 2);
    // The third partner now stands in row 1. The list does not stay there beside him but goes back
    // to row 0.
    EXPECT_NE(socios->item(1, 0)->text(), quitado);
    EXPECT_EQ(socios->currentRow(), 0);
    EXPECT_EQ(socios->item(socios->currentRow(), 0)->text(), primero);

    // Once the last partner is gone, only "Nuevo Socio" is left to press.
    for (int quedan = 2; quedan > 0; --quedan) {
        // No cell is clicked in this loop: after each removal the list stands on its first partner
        // again, and the button takes that one.
        guion.espera("¿Desea suprimir este Socio?", Respuesta::Si);
        clic(conTip(*ficha, "Borrar Socio"));
    }
    EXPECT_TRUE(guion.cumplido());
    ASSERT_EQ(socios->rowCount(), 0);
    for (const char* tip : {"Editar Socio", "Borrar Socio", "Ver Detalle"}) {
        QAbstractButton* boton = conTip(*ficha, tip);
        ASSERT_TRUE(boton) << tip;
        EXPECT_FALSE(boton->isEnabled()) << tip;
    }
    EXPECT_TRUE(conTip(*ficha, "Nuevo Socio")->isEnabled());
}

} // namespace
} // namespace tavorix::test
