#include "clases/form_tabla.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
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

// A record deleted on the data page gives way to the next one, or to the one before it when it was the last,
// and the navigation fits the record now shown; once the table is empty only Agregar is left to press.
TEST_F(FormTablaTest, ADeletedRecordGivesWayToItsNeighbourAndAnEmptyTableOnlyAdds)
{
    const struct {
        int pulsarSiguiente;
        const char* queda;
        const char* botones;
    } casos[] = {{1, "00003", "1100111"}, {1, "00001", "0000111"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.queda);
        for (int i = 0; i < c.pulsarSiguiente; ++i)
            clic(tabla.boton("cmdNext"));
        guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
        clic(tabla.boton("cmdDelete"));
        EXPECT_EQ(caja(clientes.codigo), c.queda);
        EXPECT_EQ(habilitados(), c.botones);
    }
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    clic(tabla.boton("cmdDelete"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.count(clientes), 0);
    EXPECT_EQ(caja(clientes.codigo), "");
    EXPECT_EQ(habilitados(), "0000100");

    clicPagina(1);
    clicPagina(0);
    EXPECT_EQ(habilitados(), "0000100");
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
