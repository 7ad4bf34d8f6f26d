#include "clases/form_tabla.h"
#include "clases/pantallas/contratos.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/shell.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <optional>

namespace tavorix::test {
namespace {

/// The smallest browse-and-edit screen: the clients' code and name.
class TablaDeClientes : public FormTabla {
public:
    explicit TablaDeClientes(Contexto& app)
        : FormTabla(app, clientes, {{"Codigo", "codigo", 6}, {"Cliente", "p_nombre", 45}},
                    Filter().orderBy(clientes.codigo))
    {
        pagina("Datos", Form{Row{codigo("Código", clientes.codigo)}, Row{campo("Nombre", clientes.p_nombre)}});
        exigir(clientes.p_nombre, "Nombre Cliente desconocido");
    }
};

class FormTablaTest : public ConPantallas {
protected:
    FormTablaTest() { mostrar(); }

    void mostrar()
    {
        tabla.show();
        QApplication::setActiveWindow(&tabla);
        QApplication::processEvents();
    }

    QString caja(const FieldBase& campo) { return tabla.control(campo)->valor().toText(); }

    void clicPagina(int pagina)
    {
        QTabBar* pestanas = tabla.findChild<QTabWidget*>()->tabBar();
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(pagina).center());
    }

    /// Which of Top, Prev, Next, End, Add, Edit and Delete are enabled, as "1" and "0".
    QString habilitados()
    {
        QString estado;
        for (const char* nombre : {"cmdTop", "cmdPrev", "cmdNext", "cmdEnd", "cmdAdd", "cmdEdit", "cmdDelete"})
            estado += tabla.boton(nombre)->isEnabled() ? '1' : '0';
        return estado;
    }

    TablaDeClientes tabla{app};
};

TEST_F(FormTablaTest, NothingIsTypedUntilModifyAndModifyAgainDiscards)
{
    EXPECT_EQ(caja(clientes.p_nombre), "Promociones Peñalba, S.L.");
    EXPECT_FALSE(tabla.boton("cmdPrev")->isEnabled());
    clic(tabla.boton("cmdNext"));
    EXPECT_EQ(caja(clientes.codigo), "00002");

    tabla.control(clientes.p_nombre)->widget()->setFocus();
    teclear("X");
    EXPECT_EQ(caja(clientes.p_nombre), "Ana Álvarez Muñoz");

    clic(tabla.boton("cmdEdit"));
    EXPECT_EQ(enfocado(), "p_nombre");
    teclear("Doña ");
    clic(tabla.boton("cmdEdit"));
    EXPECT_EQ(caja(clientes.p_nombre), "Ana Álvarez Muñoz");
    EXPECT_FALSE(tabla.cursor().isModified());
}

TEST_F(FormTablaTest, AddProposesTheNextCodeAndARefusedSaveKeepsEditing)
{
    clic(tabla.boton("cmdAdd"));
    EXPECT_EQ(caja(clientes.codigo), "00004");
    pulsar(Qt::Key_Tab);
    guion.espera("Nombre Cliente desconocido");
    clic(tabla.boton("cmdAdd"));
    EXPECT_TRUE(tabla.agregando());

    teclear("Obras Duero");
    clic(tabla.boton("cmdAdd"));
    EXPECT_FALSE(tabla.editable());
    EXPECT_EQ(app.db.find(clientes.codigo, "00004").value()[clientes.p_nombre], "Obras Duero");
}

// The code box of an addition refuses a taken or an empty code with its own message, puts the proposal back and
// lets the focus go on; the code left in it stands when the user comes back to the box.
TEST_F(FormTablaTest, TheCodeBoxRefusesATakenOrEmptyCodeAndLetsTheUserGoOn)
{
    const auto escribirCodigo = [&](const QString& codigo) {
        clic(tabla.boton("cmdAdd"));
        EXPECT_EQ(enfocado(), "codigo");
        EXPECT_EQ(caja(clientes.codigo), "00004");
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        teclear(codigo);
        pulsar(Qt::Key_Tab);
    };
    const struct {
        const char* tecleado;
        Mensaje mensaje;
    } rechazos[] = {
        {"2",
         {"El Código ya existe\nSe incrementará automáticamente el contador", "Código duplicado",
          Icono::Pregunta}},
        {"", {"El Código no puede quedar vacio", "Código vacio", Icono::Stop}},
    };
    for (const auto& rechazo : rechazos) {
        SCOPED_TRACE(rechazo.tecleado);
        guion.espera(rechazo.mensaje.texto);
        escribirCodigo(rechazo.tecleado);
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, rechazo.mensaje.titulo);
        EXPECT_EQ(guion.mensajes.back().icono, rechazo.mensaje.icono);
        EXPECT_EQ(caja(clientes.codigo), "00004");
        EXPECT_EQ(enfocado(), "p_nombre");
        clic(tabla.boton("cmdEdit"));
    }
    escribirCodigo("9");
    pulsar(Qt::Key_Backtab);
    EXPECT_EQ(enfocado(), "codigo");
    EXPECT_EQ(caja(clientes.codigo), "00009");
}

TEST_F(FormTablaTest, AUserWhoWillNotOverwriteAnotherWorkstationsChangeSeesItAndStopsEditing)
{
    clic(tabla.boton("cmdNext"));
    clic(tabla.boton("cmdEdit"));
    teclear("Doña ");
    Database otro(app.db.schema());
    ASSERT_TRUE(succeeds(otro.open(app.db.path())));
    otro.set(clientes.p_nombre, "Ana Álvarez de Prado", where(clientes.codigo, "00002"));

    guion.espera("Otra persona ha cambiado los datos", Respuesta::No);
    clic(tabla.boton("cmdAdd"));
    EXPECT_FALSE(tabla.editable());
    EXPECT_EQ(caja(clientes.codigo), "00002");
    EXPECT_EQ(caja(clientes.p_nombre), "Ana Álvarez de Prado");
    EXPECT_EQ(app.db.find(clientes.codigo, "00002").value()[clientes.p_nombre], "Ana Álvarez de Prado");
    EXPECT_FALSE(tabla.cursor().isModified());
}

TEST_F(FormTablaTest, TurningToTheListWhileEditingAsksAndTheListOnlyDeletes)
{
    clic(tabla.boton("cmdEdit"));
    teclear("Nuevas ");
    guion.espera("Se encontraba editando un registro", Respuesta::Si);
    tabla.findChild<QTabWidget*>()->setCurrentIndex(1);
    EXPECT_EQ(app.db.find(clientes.codigo, "00001").value()[clientes.p_nombre],
              "Nuevas Promociones Peñalba, S.L.");
    EXPECT_FALSE(tabla.boton("cmdAdd")->isEnabled());
    EXPECT_FALSE(tabla.boton("cmdEdit")->isEnabled());
    EXPECT_TRUE(tabla.boton("cmdDelete")->isEnabled());

    tabla.rejilla()->irA(2);
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    clic(tabla.boton("cmdDelete"));
    EXPECT_FALSE(app.db.exists(clientes.codigo, "00003"));
    EXPECT_EQ(tabla.cursor().size(), 2);
}

// Each deletion on the data page shows the row the screen then stands on, the next one or, at the end, the one
// before, with the navigation that fits it; with the last row gone there is nothing to move to, edit or delete,
// and a new row can still be added.
TEST_F(FormTablaTest, EachDeletionShowsTheRowThenCurrentAndAnEmptyTableOnlyAdds)
{
    clic(tabla.boton("cmdNext"));
    ASSERT_EQ(caja(clientes.codigo), "00002");
    const struct {
        const char* codigo;
        const char* botones;
    } casos[] = {{"00003", "1100111"}, {"00001", "0000111"}, {"", "0000100"}};
    for (const auto& c : casos) {
        guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
        clic(tabla.boton("cmdDelete"));
        ASSERT_TRUE(guion.cumplido());
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(caja(clientes.codigo).trimmed(), c.codigo);
        EXPECT_EQ(habilitados(), c.botones);
    }
    EXPECT_EQ(app.db.count(clientes), 0);
    const std::size_t antes = guion.mensajes.size();
    clic(tabla.boton("cmdDelete"));
    clic(tabla.boton("cmdEdit"));
    EXPECT_EQ(guion.mensajes.size(), antes);
    EXPECT_FALSE(tabla.editable());
    clicPagina(1);
    clicPagina(0);
    EXPECT_EQ(habilitados(), "0000100") << "the list page changes nothing of it";
}

// A row deleted from the list leaves the list on the row the screen then stands on, and the data page shows
// that same row.
TEST_F(FormTablaTest, ARowDeletedFromTheListLeavesItOnTheRowTheDataPageShows)
{
    for (const int fila : {0, 1}) {
        clicPagina(1);
        clicCelda(tabla.rejilla(), fila, 1);
        guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
        clic(tabla.boton("cmdDelete"));
        ASSERT_TRUE(guion.cumplido());
        const int actual = tabla.rejilla()->currentIndex().row();
        ASSERT_GE(actual, 0) << "a row of the list stays marked";
        const QString marcada = tabla.rejilla()->model()->index(actual, 0).data().toString().trimmed();
        clicPagina(0);
        EXPECT_EQ(caja(clientes.codigo).trimmed(), marcada);
    }
    EXPECT_EQ(tabla.cursor().size(), 1);
}

// A new record given up with Modificar gives the record shown before back, with its navigation; a record
// deleted from the list leaves a row standing there, and Datos then shows that row with the navigation that
// fits it.
TEST_F(FormTablaTest, AGivenUpAdditionAndADeletionFromTheListLeaveARecordTheNavigationFits)
{
    clic(tabla.boton("cmdNext"));
    clic(tabla.boton("cmdAdd"));
    pulsar(Qt::Key_Tab);
    teclear("Obras Duero");
    clic(tabla.boton("cmdEdit"));
    EXPECT_FALSE(tabla.editable());
    EXPECT_EQ(tabla.cursor().size(), 3);
    EXPECT_EQ(caja(clientes.codigo), "00002");
    EXPECT_EQ(habilitados(), "1111111");

    clicPagina(1);
    clicCelda(tabla.rejilla(), 0, 1);
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    clic(tabla.boton("cmdDelete"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(tabla.cursor().size(), 2);
    const QModelIndex actual = tabla.rejilla()->currentIndex();
    ASSERT_TRUE(actual.isValid());
    const QString enLaLista = tabla.rejilla()->model()->index(actual.row(), 0).data().toString();
    clicPagina(0);
    EXPECT_EQ(caja(clientes.codigo), enLaLista);
    EXPECT_EQ(habilitados(), enLaLista == "00002" ? "0011111" : "1100111");
}

// Back from the list, the data page shows the row chosen there with navigation buttons that fit it; with no
// row chosen, the buttons are as they were when the list was opened.
TEST_F(FormTablaTest, BackFromTheListTheRecordIsTheRowChosenAndTheNavigationFitsIt)
{
    clic(tabla.boton("cmdNext"));
    clicPagina(1);
    EXPECT_EQ(habilitados(), "0000001");
    clicPagina(0);
    EXPECT_EQ(caja(clientes.codigo), "00002");
    EXPECT_EQ(habilitados(), "1111111");

    const struct {
        int fila;
        const char* codigo;
        const char* botones;
    } casos[] = {{2, "00003", "1100111"}, {0, "00001", "0011111"}, {1, "00002", "1111111"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        clicPagina(1);
        clicCelda(tabla.rejilla(), c.fila, 1);
        clicPagina(0);
        EXPECT_EQ(caja(clientes.codigo), c.codigo);
        EXPECT_EQ(habilitados(), c.botones);
    }
}

// A row reached in the list with the arrow keys is entered as much as a clicked one: Datos shows it with the
// navigation that fits it.
TEST_F(FormTablaTest, ARowReachedWithTheKeysIsTheRecordShownBackOnTheDataPage)
{
    clicPagina(1);
    tabla.rejilla()->setFocus();
    pulsar(Qt::Key_Down);
    pulsar(Qt::Key_Down);
    clicPagina(0);
    EXPECT_EQ(caja(clientes.codigo), "00003");
    EXPECT_EQ(habilitados(), "1100111");
    clicPagina(1);
    tabla.rejilla()->setFocus();
    pulsar(Qt::Key_Home, Qt::ControlModifier);
    clicPagina(0);
    EXPECT_EQ(caja(clientes.codigo), "00001");
    EXPECT_EQ(habilitados(), "0011111");
}

// The close box asks only while a row is being added or edited and holds a changed field: an addition with
// nothing typed, or an edit left as it was, closes without a word. Sí stores the row, No leaves the table as it
// was; either way the screen closes.
TEST_F(FormTablaTest, TheCloseBoxAsksOnlyForARowBeingChangedAndClosesEitherWay)
{
    const struct {
        const char* caso;
        const char* boton; // null: browsing
        const char* tecleado;
        std::optional<Respuesta> respuesta; // null: no question
        const char* nombreDe00001;
        bool nuevoGuardado;
    } casos[] = {
        {"browsing", nullptr, "", {}, "Promociones Peñalba, S.L.", false},
        {"adding, nothing typed", "cmdAdd", "", {}, "Promociones Peñalba, S.L.", false},
        {"adding, Sí", "cmdAdd", "Obras Duero", Respuesta::Si, "Promociones Peñalba, S.L.", true},
        {"adding, No", "cmdAdd", "Obras Duero", Respuesta::No, "Promociones Peñalba, S.L.", false},
        {"editing, nothing typed", "cmdEdit", "", {}, "Promociones Peñalba, S.L.", false},
        {"editing, Sí", "cmdEdit", "Nuevas ", Respuesta::Si, "Nuevas Promociones Peñalba, S.L.", false},
        {"editing, No", "cmdEdit", "Nuevas ", Respuesta::No, "Promociones Peñalba, S.L.", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        app.db.execute("DELETE FROM clientes WHERE codigo = '00004'");
        app.db.execute("UPDATE clientes SET p_nombre = 'Promociones Peñalba, S.L.' WHERE codigo = '00001'");
        TablaDeClientes otra(app);
        otra.show();
        QApplication::setActiveWindow(&otra);
        QApplication::processEvents();
        if (c.boton) {
            clic(otra.boton(c.boton));
            otra.control(clientes.p_nombre)->widget()->setFocus();
            teclear(c.tecleado);
        }
        if (c.respuesta)
            guion.espera("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?",
                         *c.respuesta);
        const std::size_t antes = guion.mensajes.size();
        otra.close();
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.size(), antes + (c.respuesta ? 1 : 0));
        if (c.respuesta) {
            EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
            EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
        }
        EXPECT_FALSE(otra.isVisible());
        EXPECT_EQ(app.db.find(clientes.codigo, "00001").value()[clientes.p_nombre], c.nombreDe00001);
        EXPECT_EQ(app.db.exists(clientes.codigo, "00004"), c.nuevoGuardado);
    }
}

/// The clients' code and name, with nothing required: a new row may be stored straight from its code.
class TablaDeCodigos : public FormTabla {
public:
    explicit TablaDeCodigos(Contexto& app)
        : FormTabla(app, clientes, {{"Codigo", "codigo", 6}, {"Cliente", "p_nombre", 45}},
                    Filter().orderBy(clientes.codigo))
    {
        pagina("Datos", Form{Row{campo("Nombre", clientes.p_nombre)}, Row{codigo("Código", clientes.codigo)}});
    }
};

/// The clients' name and web page: a box that changes what was typed as it is left.
class TablaConWeb : public FormTabla {
public:
    explicit TablaConWeb(Contexto& app)
        : FormTabla(app, clientes, {{"Codigo", "codigo", 6}, {"Cliente", "p_nombre", 45}},
                    Filter().orderBy(clientes.codigo))
    {
        pagina("Datos", Form{Row{campo("Nombre", clientes.p_nombre)}, Row{web("Web", clientes.web)}});
    }
};

// A web address typed last and stored straight from its box, by Agregar, by turning to the list or by the
// close box, is stored with the "www." that leaving the box puts before it.
TEST_F(FormTablaTest, AWebAddressStoredStraightFromItsBoxGetsItsWwwByEveryWayOfSaving)
{
    const struct {
        const char* como;
        std::function<void(TablaConWeb&)> guardar;
    } caminos[] = {
        {"Agregar", [](TablaConWeb& t) { clic(t.boton("cmdAdd")); }},
        {"the list's tab",
         [this](TablaConWeb& t) {
             guion.espera("Se encontraba editando un registro", Respuesta::Si);
             QTabBar* pestanas = t.findChild<QTabWidget*>()->tabBar();
             QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
         }},
        {"the close box",
         [this](TablaConWeb& t) {
             guion.espera("Se encontraba editando un registro", Respuesta::Si);
             t.close();
         }},
    };
    for (const auto& camino : caminos) {
        SCOPED_TRACE(camino.como);
        app.db.execute("UPDATE clientes SET web = '' WHERE codigo = '00001'");
        TablaConWeb otra(app);
        otra.show();
        QApplication::setActiveWindow(&otra);
        QApplication::processEvents();
        clic(otra.boton("cmdEdit"));
        otra.control(clientes.web)->widget()->setFocus();
        teclear("alvarez.es");
        camino.guardar(otra);
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(otra.editable());
        EXPECT_EQ(app.db.find(clientes.codigo, "00001").value()[clientes.web], "www.alvarez.es");
    }
}

// A taken code typed last, in the code box, and stored at once from there, by Agregar, by turning to the list
// or by the close box, is refused once as when the box is left by Tab: the row is stored under the code
// proposed.
TEST_F(FormTablaTest, ATakenCodeStoredStraightFromItsBoxIsRefusedByEveryWayOfSaving)
{
    const struct {
        const char* como;
        std::function<void(TablaDeCodigos&)> guardar;
    } caminos[] = {
        {"Agregar", [](TablaDeCodigos& t) { clic(t.boton("cmdAdd")); }},
        {"the list's tab",
         [this](TablaDeCodigos& t) {
             guion.espera("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?",
                          Respuesta::Si);
             QTabBar* pestanas = t.findChild<QTabWidget*>()->tabBar();
             QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
         }},
        {"the close box",
         [this](TablaDeCodigos& t) {
             guion.espera("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?",
                          Respuesta::Si);
             t.close();
         }},
    };
    for (const auto& camino : caminos) {
        SCOPED_TRACE(camino.como);
        app.db.execute("DELETE FROM clientes WHERE codigo > '00003'");
        TablaDeCodigos otra(app);
        otra.show();
        QApplication::setActiveWindow(&otra);
        QApplication::processEvents();
        clic(otra.boton("cmdAdd"));
        teclear("Obras Duero");
        pulsar(Qt::Key_Tab);
        ASSERT_EQ(enfocado(), "codigo");
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear("2");
        const std::size_t antes = guion.mensajes.size();
        guion.espera("El Código ya existe\nSe incrementará automáticamente el contador");
        camino.guardar(otra);
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(std::count_if(guion.mensajes.begin() + qsizetype(antes), guion.mensajes.end(),
                                [](const auto& m) { return m.titulo == "Código duplicado"; }),
                  1);
        EXPECT_FALSE(otra.editable());
        EXPECT_EQ(app.db.find(clientes.codigo, "00002").value()[clientes.p_nombre], "Ana Álvarez Muñoz");
        ASSERT_TRUE(app.db.exists(clientes.codigo, "00004"));
        EXPECT_EQ(app.db.find(clientes.codigo, "00004").value()[clientes.p_nombre], "Obras Duero");
    }
}

// What is typed in the code of an addition is read as a number: digits followed by letters keep the digits,
// filled with zeros; a code that begins with a letter reads as 0 and is refused as empty.
TEST_F(FormTablaTest, ATypedCodeIsReadAsTheNumberItBeginsWith)
{
    const struct {
        const char* tecleado;
        const char* codigo;
        const char* mensaje; // null: taken as it reads
    } casos[] = {{"12ab", "00012", nullptr}, {"abc", "00004", "El Código no puede quedar vacio"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        clic(tabla.boton("cmdAdd"));
        ASSERT_EQ(enfocado(), "codigo");
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        teclear(c.tecleado);
        if (c.mensaje)
            guion.espera(c.mensaje);
        pulsar(Qt::Key_Tab);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(caja(clientes.codigo), c.codigo);
        clic(tabla.boton("cmdEdit"));
    }
}

TEST_F(FormTablaTest, TheListsSearchBoxTakesNoMoreThanTheFieldHoldsAndADoubleClickOnlyChooses)
{
    tabla.findChild<QTabWidget*>()->setCurrentIndex(1);
    tabla.rejilla()->setFocus();
    tabla.rejilla()->setCurrentIndex(tabla.rejilla()->model()->index(0, 0));
    alAbrirse([](QWidget& busqueda) {
        auto* texto = busqueda.findChild<QLineEdit*>("txtBusqueda");
        EXPECT_EQ(texto->maxLength(), 5);
        teclear("00039");
        EXPECT_EQ(texto->text(), "00003");
        pulsar(Qt::Key_Return);
    });
    teclear("0");
    EXPECT_EQ(tabla.rejilla()->filaActual(), 2);

    // A double click only chooses the row: the list stays in front.
    QApplication::setActiveWindow(&tabla);
    const QRect celda = tabla.rejilla()->visualRect(tabla.rejilla()->model()->index(1, 1));
    QTest::mouseClick(tabla.rejilla()->viewport(), Qt::LeftButton, {}, celda.center());
    QTest::mouseDClick(tabla.rejilla()->viewport(), Qt::LeftButton, {}, celda.center());
    EXPECT_EQ(tabla.rejilla()->filaActual(), 1);
    EXPECT_EQ(tabla.findChild<QTabWidget*>()->currentIndex(), 1);
}

// Keys that search nothing leave the list where it stands and say nothing: F3 before any search, Del and
// Backspace, a search for blanks only, and F3 after a search that found nothing.
TEST_F(FormTablaTest, KeysThatSearchNothingLeaveTheListWhereItStands)
{
    clicPagina(1);
    clicCelda(tabla.rejilla(), 1, 1);
    int abiertas = 0;
    QString texto;
    const auto buscar = [&](QWidget& busqueda) {
        ++abiertas;
        texto = busqueda.findChild<QLineEdit*>("txtBusqueda")->text();
        clic(busqueda.findChild<QAbstractButton*>("Cmdbuscar1"));
    };
    alAbrirse(buscar);
    for (const Qt::Key tecla : {Qt::Key_F3, Qt::Key_Delete, Qt::Key_Backspace})
        pulsar(tecla);
    EXPECT_EQ(abiertas, 0);
    EXPECT_EQ(tabla.rejilla()->filaActual(), 1);
    EXPECT_EQ(tabla.cursor().at(1)[clientes.p_nombre], "Ana Álvarez Muñoz");

    teclear(" ");
    QApplication::setActiveWindow(&tabla);
    QApplication::processEvents();
    EXPECT_EQ(abiertas, 1);
    EXPECT_EQ(texto, " ");
    EXPECT_EQ(tabla.rejilla()->filaActual(), 1);

    alAbrirse([&](QWidget& busqueda) {
        teclear("z");
        buscar(busqueda);
    });
    guion.espera(" No se encontró : zz");
    teclear("z");
    QApplication::setActiveWindow(&tabla);
    QApplication::processEvents();
    pulsar(Qt::Key_F3);
    EXPECT_EQ(abiertas, 2);
    EXPECT_EQ(tabla.rejilla()->filaActual(), 1);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.size(), 1u);
}

// The search text opens with the key that opened it, the caret after it; gone back into, by a click as by
// Tab, it shows its whole text selected, so what is typed then replaces it.
TEST_F(FormTablaTest, TheSearchTextIsSelectedWholeWhenClickedOrTabbedBackInto)
{
    clicPagina(1);
    clicCelda(tabla.rejilla(), 0, 1);
    alAbrirse([](QWidget& busqueda) {
        auto* texto = busqueda.findChild<QLineEdit*>("txtBusqueda");
        auto* mayusculas = busqueda.findChild<QCheckBox*>("chkCase");
        EXPECT_EQ(texto->text(), "p");
        EXPECT_EQ(texto->cursorPosition(), 1);
        EXPECT_FALSE(texto->hasSelectedText());
        teclear("r");
        EXPECT_EQ(texto->text(), "pr");
        for (const bool conClic : {true, false}) {
            mayusculas->setFocus();
            if (conClic)
                QTest::mouseClick(texto, Qt::LeftButton, {}, QPoint(texto->width() / 2, texto->height() / 2));
            else
                pulsar(Qt::Key_Backtab);
            QApplication::processEvents();
            ASSERT_TRUE(texto->hasFocus()) << conClic;
            EXPECT_EQ(texto->selectedText(), texto->text()) << conClic;
            teclear(conClic ? "m" : "o");
        }
        EXPECT_EQ(texto->text(), "o");
        pulsar(Qt::Key_Escape);
    });
    teclear("p");
}

// Turning to the list with the tab while adding or editing asks whether to store the row, also when nothing was
// typed; either answer ends the edit, and the list then offers only Eliminar.
TEST_F(FormTablaTest, TheListTabAsksAboutAnEditEvenWithNothingTypedAndThenOnlyDeletes)
{
    const struct {
        const char* boton;
        Respuesta respuesta;
        int filas;
    } casos[] = {{"cmdAdd", Respuesta::No, 3}, {"cmdEdit", Respuesta::No, 3}, {"cmdEdit", Respuesta::Si, 3}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.boton) + (caso.respuesta == Respuesta::Si ? " Si" : " No"));
        clicPagina(0);
        clic(tabla.boton(caso.boton));
        ASSERT_TRUE(tabla.editable());
        guion.espera("Se encontraba editando un registro", caso.respuesta);
        clicPagina(1);
        ASSERT_TRUE(guion.cumplido());
        const Mensaje& pregunta = guion.mensajes.back();
        EXPECT_EQ(pregunta.texto, "Se encontraba editando un registro\n¿Desea grabar los cambios realizados?");
        EXPECT_EQ(pregunta.titulo, "Registro en edición");
        EXPECT_EQ(pregunta.icono, Icono::Pregunta);
        EXPECT_EQ(pregunta.botones, Botones::SiNo);
        EXPECT_FALSE(tabla.editable());
        EXPECT_EQ(habilitados(), "0000001");
        EXPECT_EQ(tabla.cursor().size(), caso.filas);
        EXPECT_EQ(app.db.count(clientes), caso.filas);
        EXPECT_EQ(app.db.find(clientes.codigo, "00001").value()[clientes.p_nombre],
                  "Promociones Peñalba, S.L.");
    }
}

// Closing the window asks about a changed row; a Sí whose save the screen refuses keeps the form open, still
// editing what was typed, so that the refusal costs the user nothing.
TEST_F(FormTablaTest, TheCloseBoxKeepsTheFormOpenWhenTheSaveItAskedForIsRefused)
{
    clic(tabla.boton("cmdEdit"));
    tabla.control(clientes.p_nombre)->widget()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_Delete);
    guion.espera("Se encontraba editando un registro", Respuesta::Si);
    guion.espera("Nombre Cliente desconocido");
    tabla.close();
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(tabla.isVisible());
    EXPECT_TRUE(tabla.editable());
    EXPECT_EQ(caja(clientes.p_nombre), "");
    EXPECT_EQ(app.db.find(clientes.codigo, "00001").value()[clientes.p_nombre], "Promociones Peñalba, S.L.");
}

// A save refused for a name left empty, by Agregar, by Sí on turning to the list or by Sí to the close box,
// leaves the user on the data page, still editing, in the box the refusal names.
TEST_F(FormTablaTest, ARefusedSaveLeavesTheUserInTheBoxItNamesByEveryWayOfSaving)
{
    const struct {
        const char* como;
        bool pregunta;
        std::function<void()> guardar;
    } caminos[] = {
        {"Agregar", false, [this] { clic(tabla.boton("cmdAdd")); }},
        {"the list's tab", true, [this] { clicPagina(1); }},
        {"the close box", true, [this] { tabla.close(); }},
    };
    for (const auto& camino : caminos) {
        SCOPED_TRACE(camino.como);
        if (!tabla.editable())
            clic(tabla.boton("cmdEdit"));
        tabla.control(clientes.p_nombre)->widget()->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        tabla.boton("cmdAdd")->setFocus();
        ASSERT_EQ(enfocado(), "cmdAdd");
        if (camino.pregunta)
            guion.espera("Se encontraba editando un registro", Respuesta::Si);
        guion.espera("Nombre Cliente desconocido");
        camino.guardar();
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_TRUE(tabla.isVisible());
        EXPECT_TRUE(tabla.editable());
        EXPECT_EQ(tabla.findChild<QTabWidget*>()->currentIndex(), 0);
        EXPECT_EQ(enfocado(), "p_nombre");
    }
}

using TablaConImagen = ConPantallas;

// The picture page of the clients' register: turning to it while editing asks as the list does; there Agregar,
// Modificar and Eliminar are off and the navigation keeps the states saved when the form opened; back on the
// data page all three come back.
TEST_F(TablaConImagen, ThePicturePageAsksAboutAnEditAndOffersNoEditing)
{
    std::unique_ptr<Formulario> formulario = abrir(pantallas::tablaClientes);
    auto* tabla = dynamic_cast<FormTabla*>(formulario.get());
    ASSERT_TRUE(tabla);
    QApplication::setActiveWindow(tabla);
    auto* paginas = tabla->findChild<QTabWidget*>();
    const auto clicEn = [paginas](const QString& titulo) {
        for (int n = 0; n < paginas->count(); ++n)
            if (paginas->tabText(n).remove('&') == titulo)
                QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                                  paginas->tabBar()->tabRect(n).center());
        QApplication::processEvents();
    };
    const auto habilitados = [tabla] {
        QString estado;
        for (const char* nombre : {"cmdTop", "cmdPrev", "cmdNext", "cmdEnd", "cmdAdd", "cmdEdit", "cmdDelete"})
            estado += tabla->boton(nombre)->isEnabled() ? '1' : '0';
        return estado;
    };
    ASSERT_EQ(habilitados(), "0011111");
    clic(tabla->boton("cmdEdit"));
    tabla->control(clientes.p_nombre)->widget()->setFocus();
    pulsar(Qt::Key_End);
    teclear(" Dos");
    // The representative's and the notes pages are pages of the record: turning to them asks nothing.
    for (const char* pagina : {"Representante", "Notas", "Datos"}) {
        clicEn(pagina);
        EXPECT_TRUE(tabla->editable()) << pagina;
    }
    EXPECT_TRUE(guion.mensajes.empty());
    guion.espera("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?", Respuesta::Si);
    clicEn("Imagen");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_FALSE(tabla->editable());
    EXPECT_EQ(app.db.find(clientes.codigo, "00001").value()[clientes.p_nombre],
              "Promociones Peñalba, S.L. Dos");
    EXPECT_EQ(habilitados(), "0011000");
    clicEn("Datos");
    EXPECT_EQ(habilitados(), "0011111");
    // The notes and the representative's pages are pages of the record, as the data page is.
    clicEn("Lista");
    EXPECT_EQ(habilitados(), "0000001");
    clicEn("Notas");
    EXPECT_EQ(habilitados(), "0011111");
    clicEn("Lista");
    clicEn("Representante");
    EXPECT_EQ(habilitados(), "0011111");
}

// Moving with Next while the picture page is shown brings the next record's picture, or none for a record
// without one.
TEST_F(TablaConImagen, ThePictureFollowsTheRecordMovedToOnThePicturePage)
{
    const QString bmps = app.carpetas.ruta("BMPS");
    QDir().mkpath(bmps);
    QImage(40, 20, QImage::Format_RGB32).save(bmps + "/casa.jpg");
    app.db.execute("UPDATE clientes SET foto = 'casa.jpg' WHERE codigo = '00001'");
    app.db.execute("UPDATE clientes SET foto = '' WHERE codigo = '00002'");
    std::unique_ptr<Formulario> formulario = abrir(pantallas::tablaClientes);
    auto* tabla = dynamic_cast<FormTabla*>(formulario.get());
    ASSERT_TRUE(tabla);
    QApplication::setActiveWindow(tabla);
    auto* paginas = tabla->findChild<QTabWidget*>();
    for (int n = 0; n < paginas->count(); ++n)
        if (paginas->tabText(n).remove('&') == "Imagen")
            QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(n).center());
    QApplication::processEvents();
    auto* nombre = paginas->currentWidget()->findChild<QLineEdit*>("ArchivoLogo");
    ASSERT_TRUE(nombre && nombre->isVisible());
    EXPECT_EQ(nombre->text(), "casa.jpg");
    clic(tabla->boton("cmdNext"));
    EXPECT_EQ(tabla->control(clientes.codigo)->valor().toText(), "00002");
    EXPECT_EQ(nombre->text(), "");
    clic(tabla->boton("cmdPrev"));
    EXPECT_EQ(nombre->text(), "casa.jpg");
}

// A search that finds nothing says so under the title "Aviso" with the information icon; Enter and Ctrl+Tab in
// a cell of the list do what they do in any grid and open no search.
TEST_F(FormTablaTest, ANotFoundSearchIsAnInformationAndEnterAndCtrlTabSearchNothing)
{
    clicPagina(1);
    clicCelda(tabla.rejilla(), 1, 1);
    alAbrirse([](QWidget& busqueda) {
        teclear("yz");
        clic(busqueda.findChild<QAbstractButton*>("Cmdbuscar1"));
    });
    guion.espera(" No se encontró : xyz");
    teclear("x");
    QApplication::processEvents();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().texto, " No se encontró : xyz");
    EXPECT_EQ(guion.mensajes.back().titulo, "Aviso");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Informacion);
    EXPECT_EQ(tabla.rejilla()->filaActual(), 1);

    // The text is sought without the blanks around it: a blank opens the box, and " ana " finds Ana.
    QApplication::setActiveWindow(&tabla);
    clicCelda(tabla.rejilla(), 0, 1);
    alAbrirse([](QWidget& busqueda) {
        teclear("ana ");
        clic(busqueda.findChild<QAbstractButton*>("Cmdbuscar1"));
    });
    teclear(" ");
    QApplication::processEvents();
    EXPECT_EQ(tabla.rejilla()->filaActual(), 1);
    EXPECT_EQ(guion.mensajes.size(), 1u);

    // Enter in a cell has its usual effect in the grid: the list stays, on its row, and nothing is sought.
    QApplication::setActiveWindow(&tabla);
    clicCelda(tabla.rejilla(), 2, 0);
    pulsar(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(tabla.findChild<QTabWidget*>()->currentIndex(), 1);
    EXPECT_EQ(tabla.rejilla()->filaActual(), 2);
    EXPECT_EQ(QApplication::focusWidget(), tabla.rejilla());
    pulsar(Qt::Key_Tab, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), tabla.rejilla());
    EXPECT_EQ(tabla.rejilla()->filaActual(), 2);
    EXPECT_EQ(guion.mensajes.size(), 1u) << "no search ran";
}

// The municipalities' register lists the member college's province only: a municipality of another province is
// never found by the list's search, one of its own is.
TEST_F(TablaConImagen, TheSearchOfAFilteredListFindsNoRowOutsideTheFilter)
{
    cargarReferencia(app);
    std::unique_ptr<Formulario> formulario = abrir(pantallas::municip);
    auto* tabla = dynamic_cast<FormTabla*>(formulario.get());
    ASSERT_TRUE(tabla);
    QApplication::setActiveWindow(tabla);
    QTabBar* pestanas = tabla->findChild<QTabWidget*>()->tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(pestanas->count() - 1).center());
    ASSERT_GT(tabla->cursor().size(), 1);
    const auto buscar = [&](const QString& texto) {
        QApplication::setActiveWindow(tabla);
        clicCelda(tabla->rejilla(), 1, 1);
        alAbrirse([texto](QWidget& busqueda) {
            auto* caja = busqueda.findChild<QLineEdit*>("txtBusqueda");
            caja->selectAll();
            teclear(texto);
            clic(busqueda.findChild<QAbstractButton*>("Cmdbuscar1"));
        });
        teclear(texto.left(1));
        QApplication::processEvents();
        const int fila = tabla->rejilla()->filaActual();
        return tabla->cursor().at(fila)[munici.nombre];
    };
    const QString antes = tabla->cursor().at(1)[munici.nombre];
    guion.espera(" No se encontró : Amurrio");
    EXPECT_EQ(buscar("Amurrio"), antes);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(buscar("Agallas"), "Agallas");
    EXPECT_EQ(guion.mensajes.size(), 1u);
}

// The users' register and the clause editor make their forms without the list's cell search: a letter typed in
// a cell of their list opens no search box, and F3 steps to nothing.
TEST_F(TablaConImagen, TheUsersAndTheClausesListsHaveNoCellSearch)
{
    cargarReferencia(app);
    app.db.execute("INSERT INTO users (userid, nombre) VALUES ('TECNICO1', 'Ana Álvarez')");
    struct Caso {
        const char* que;
        std::function<std::unique_ptr<Formulario>()> abrirla;
    };
    const Caso casos[] = {
        {"users", [this] { return abrir(pantallas::usersLista); }},
        {"clauses",
         [this] {
             return abrir(pantallas::clausula, {"contrato01", "Dirección de obra"});
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        std::unique_ptr<Formulario> formulario = caso.abrirla();
        auto* tabla = dynamic_cast<FormTabla*>(formulario.get());
        ASSERT_TRUE(tabla);
        QApplication::setActiveWindow(tabla);
        QTabBar* pestanas = tabla->findChild<QTabWidget*>()->tabBar();
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(pestanas->count() - 1).center());
        ASSERT_GT(tabla->cursor().size(), 0);
        clicCelda(tabla->rejilla(), 0, 1);
        // A search box would wait for the user: whatever window comes is counted and closed.
        int abiertas = 0;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&abiertas] {
            if (QWidget* ventana = QApplication::activeModalWidget()) {
                ++abiertas;
                ventana->close();
            }
        });
        vigia.start(10);
        teclear("a");
        pulsar(Qt::Key_F3);
        QApplication::processEvents();
        vigia.stop();
        EXPECT_EQ(abiertas, 0);
        EXPECT_EQ(tabla->rejilla()->filaActual(), 0);
        EXPECT_TRUE(guion.mensajes.empty());
    }
}

using BotonesDeCampo = ConPantallas;

// The buttons beside a box say what they do, in their tooltip and in the status bar.
TEST_F(BotonesDeCampo, CarryTheirTipsAndStatusTexts)
{
    class Ficha : public FormTabla {
    public:
        explicit Ficha(Contexto& app) : FormTabla(app, clientes, {{"Codigo", "codigo", 6}})
        {
            pagina("Datos",
                   Form{Row{codigoPostal("C.P.", clientes.p_cod_post, clientes.p_muni, clientes.p_provi),
                            {{}, botonMapa([](const Record&) { return QString(); })}},
                        Row{email("E-mail", clientes.e_mail)}});
        }
    } ficha(app);
    const struct {
        const char* boton;
        const char* consejo;
        const char* estado;
    } casos[] = {
        {"botoncp_p_cod_post", "Buscar Código Postal", "Realiza la búsqueda de localidad y/o código postal"},
        {"cmdmaps", "Ver en Google Maps", "Ver en Google Maps"},
        {"cmdemail", "Enviar e-mail", "Enviar e-mail"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        auto* boton = ficha.findChild<QToolButton*>(caso.boton);
        ASSERT_TRUE(boton);
        EXPECT_EQ(boton->toolTip(), caso.consejo);
        EXPECT_EQ(boton->statusTip(), caso.estado);
    }
}

} // namespace
} // namespace tavorix::test
