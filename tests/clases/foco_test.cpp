// Where the browse-and-edit screens put the user: on turning to their list, and after a refused code.
#include "clases/controles/botones.h"
#include "clases/form_tabla.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/facturas.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

namespace tavorix::test {
namespace {

class FocoDeTablas : public ConPantallas {
protected:
    std::unique_ptr<Formulario> abrirTabla(Pantalla<> pantalla)
    {
        std::unique_ptr<Formulario> tabla = abrir(pantalla);
        QApplication::setActiveWindow(tabla.get());
        QApplication::processEvents();
        return tabla;
    }

    /// Clicks the tab of the page with that title.
    static void clicPagina(Formulario& tabla, const QString& titulo)
    {
        auto* paginas = tabla.findChild<QTabWidget*>("Pageframe1");
        ASSERT_TRUE(paginas);
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->tabText(i).remove('&') == titulo) {
                QTabBar* pestanas = paginas->tabBar();
                QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(i).center());
                return;
            }
        FAIL() << "no page " << titulo.toStdString();
    }

    static void clicBoton(Formulario& tabla, const char* nombre)
    {
        auto* boton = tabla.findChild<QAbstractButton*>(nombre);
        ASSERT_TRUE(boton) << nombre;
        clic(boton);
    }
};

struct Tabla {
    Pantalla<> pantalla;
    const char* primera; ///< the box after the code
};

const Tabla tablas[] = {
    {pantallas::tablaTecnicos, "nombre"},
    {pantallas::tablaClientes, "p_nombre"},
    {pantallas::monedas, "moneda"},
};

// Turning to the list puts the user in its grid, also after he said not to keep the row he was adding.
TEST_F(FocoDeTablas, TurningToTheListPutsTheUserInItsGrid)
{
    for (const Pantalla<> pantalla : {pantallas::tablaTecnicos, pantallas::tablaClientes}) {
        SCOPED_TRACE(pantalla.nombre);
        auto tabla = abrirTabla(pantalla);
        clicPagina(*tabla, "Datos");
        clicPagina(*tabla, "Lista");
        EXPECT_EQ(enfocado(), "Grid1");

        clicPagina(*tabla, "Datos");
        clicBoton(*tabla, "cmdAdd");
        ASSERT_EQ(enfocado(), "codigo");
        pulsar(Qt::Key_Tab);
        teclear("Nuevo");
        guion.espera("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?",
                     Respuesta::No);
        clicPagina(*tabla, "Lista");
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(enfocado(), "Grid1");
    }
}

// Turning to the list page puts the user in its grid on every browse-and-edit screen; on the one whose pages
// are Datos, Notas and Lista he stands in its first column, wherever he had been in it before.
TEST_F(FocoDeTablas, EveryListPageTakesTheUserToItsGrid)
{
    const struct {
        const char* nombre;
        bool primeraColumna;
    } casos[] = {
        {"col_profesionales", false}, {"c_postal", false},    {"colegios", false}, {"municip", false},
        {"clientes", false},          {"tecnicos", false},    {"moneda", false},   {"bancos", true},
        {"concepto", false},          {"users_lista", false}, {"clausula", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        std::unique_ptr<Formulario> pantalla = registro.crearMuestra(app, caso.nombre);
        auto* tabla = dynamic_cast<FormTabla*>(pantalla.get());
        ASSERT_TRUE(tabla);
        mostrarActiva(*tabla);
        auto* paginas = tabla->findChild<QTabWidget*>("Pageframe1");
        ASSERT_TRUE(paginas);
        const QString datos = paginas->tabText(0).remove('&');
        QString lista;
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->widget(i)->isAncestorOf(tabla->rejilla()))
                lista = paginas->tabText(i).remove('&');
        clicPagina(*tabla, datos);
        clicPagina(*tabla, lista);
        EXPECT_EQ(enfocado(), "Grid1");

        Rejilla* rejilla = tabla->rejilla();
        if (rejilla->model()->rowCount() > 0 && rejilla->model()->columnCount() > 1) {
            clicCelda(rejilla, 0, 1);
            ASSERT_EQ(rejilla->currentIndex().column(), 1);
            clicPagina(*tabla, datos);
            clicPagina(*tabla, lista);
            EXPECT_EQ(enfocado(), "Grid1");
            EXPECT_EQ(rejilla->currentIndex().column(), caso.primeraColumna ? 0 : 1);
        }
        guion.mensajes.clear();
    }
}

// A key typed in a list's cell opens the search box with the focus in its text, holding that key; whether the
// box finds a row, finds none or is cancelled, the user is back in the grid when it hides.
TEST_F(FocoDeTablas, TheSearchBoxTakesTheKeyAndGivesTheGridBackTheFocus)
{
    auto tabla = abrirTabla(pantallas::tablaTecnicos);
    clicPagina(*tabla, "Lista");
    auto* rejilla = static_cast<FormTabla&>(*tabla).rejilla();
    const struct {
        const char* tecleado;
        const char* aviso;
        const char* boton;
    } casos[] = {{"l", nullptr, "Cmdbuscar1"},
                 {"zz", " No se encontró : zz", "Cmdbuscar1"},
                 {"l", nullptr, "Cmdcancelar1"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tecleado);
        clicCelda(rejilla, 0, 1);
        QString enLaCaja;
        QString texto;
        alAbrirse([&](QWidget& busqueda) {
            enLaCaja = enfocado();
            teclear(QString(caso.tecleado).mid(1));
            texto = busqueda.findChild<QLineEdit*>("txtBusqueda")->text();
            clic(busqueda.findChild<QAbstractButton*>(caso.boton));
        });
        if (caso.aviso)
            guion.espera(caso.aviso);
        teclear(QString(caso.tecleado).left(1));
        // The window system gives the list back the keyboard as the box hides.
        QApplication::setActiveWindow(tabla.get());
        QApplication::processEvents();
        EXPECT_EQ(enLaCaja, "txtBusqueda");
        EXPECT_EQ(texto, caso.tecleado);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(enfocado(), "Grid1");
    }
}

// A taken or empty code is refused with the proposal put back, and the user goes on to the next box: the
// message does not hold him in the code.
TEST_F(FocoDeTablas, ARefusedCodeGivesBackTheProposalAndLetsTheUserGoOn)
{
    for (const Tabla& caso : tablas) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto tabla = abrirTabla(caso.pantalla);
        for (const auto& [tecleado, mensaje] :
             {std::pair<QString, QString>{"1",
                                          "El Código ya existe\nSe incrementará automáticamente el contador"},
              {"", "El Código no puede quedar vacio"}}) {
            SCOPED_TRACE(mensaje.toStdString());
            clicBoton(*tabla, "cmdAdd");
            ASSERT_EQ(enfocado(), "codigo");
            auto* codigo = tabla->findChild<QLineEdit*>("codigo");
            const QString propuesto = codigo->text();
            pulsar(Qt::Key_A, Qt::ControlModifier);
            pulsar(Qt::Key_Delete);
            teclear(tecleado);
            guion.espera(mensaje);
            pulsar(Qt::Key_Tab);
            EXPECT_TRUE(guion.cumplido());
            EXPECT_EQ(codigo->text(), propuesto);
            EXPECT_EQ(enfocado(), QString(caso.primera));
            clicBoton(*tabla, "cmdEdit");
        }
    }
}

// A refused e-mail address holds the user in its box even when he leaves it by clicking the button that saves:
// the refusal is told once and nothing is stored, on a record card as on a browse-and-edit screen.
TEST_F(FocoDeTablas, ARefusedEmailIsNotSavedByTheClickThatLeftIt)
{
    const QString aviso = "El texto introducido no corresponde a un correo electrónico";
    const auto escribirCorreo = [](QWidget& pantalla, const char* caja) {
        auto* correo = pantalla.findChild<QLineEdit*>(caja);
        ASSERT_TRUE(correo) << caja;
        QTest::mouseClick(correo, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear("ana.example.com");
    };

    std::unique_ptr<Formulario> ficha = abrir(pantallas::fichaCliente, Apertura{Accion::Editar, "00002"});
    QApplication::setActiveWindow(ficha.get());
    const QString antes = app.db.find(clientes.codigo, "00002").value()[clientes.e_mail];
    escribirCorreo(*ficha, "e_mail");
    guion.espera(aviso);
    clicBoton(*ficha, "Cmdaceptar1");
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.size(), 1u);
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(enfocado(), "e_mail");
    EXPECT_EQ(app.db.find(clientes.codigo, "00002").value()[clientes.e_mail], antes);
    ficha.reset();

    auto entidades = abrirTabla(pantallas::bancos);
    clicBoton(*entidades, "cmdEdit");
    escribirCorreo(*entidades, "email");
    guion.espera(aviso);
    clicBoton(*entidades, "cmdAdd");
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.size(), 2u);
    EXPECT_EQ(enfocado(), "email");
    EXPECT_EQ(app.db.count(bancos, where(bancos.email, "ana.example.com")), 0);
}

// A refused e-mail address keeps the user on its page: a click on another page's tab waits until the box is
// corrected, on a record card as on a browse-and-edit screen, and the refusal is told once.
TEST_F(FocoDeTablas, ARefusedEmailKeepsItsPageUntilItIsCorrected)
{
    const QString aviso = "El texto introducido no corresponde a un correo electrónico";
    std::unique_ptr<Formulario> ficha = abrir(pantallas::fichaCliente, Apertura{Accion::Editar, "00002"});
    QApplication::setActiveWindow(ficha.get());
    auto tabla = abrirTabla(pantallas::tablaClientes);
    clicBoton(*tabla, "cmdEdit");
    for (Formulario* pantalla : {ficha.get(), static_cast<Formulario*>(tabla.get())}) {
        SCOPED_TRACE(pantalla->objectName().toStdString());
        QApplication::setActiveWindow(pantalla);
        auto* correo = pantalla->findChild<QLineEdit*>("e_mail");
        ASSERT_TRUE(correo);
        auto* paginas = pantalla->findChild<QTabWidget*>("Pageframe1");
        const int pagina = paginas->currentIndex();
        ASSERT_TRUE(paginas->widget(pagina)->isAncestorOf(correo));
        QTabBar* pestanas = paginas->tabBar();
        const QPoint otra = pestanas->tabRect(pagina + 1).center();

        QTest::mouseClick(correo, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear("ana.example.com");
        guion.mensajes.clear();
        guion.espera(aviso);
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, otra);
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.size(), 1u);
        EXPECT_EQ(paginas->currentIndex(), pagina);
        EXPECT_EQ(QApplication::focusWidget(), correo);

        // Emptied, the box lets the user go to the page he asked for.
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, otra);
        QApplication::processEvents();
        EXPECT_EQ(guion.mensajes.size(), 1u);
        EXPECT_EQ(paginas->currentIndex(), pagina + 1);
    }
}

// The keys that turn the pages, Ctrl+Tab and Ctrl+Shift+Tab, wait for a refused e-mail address as a click on a
// tab does: the refusal is told once, the page stays and the user is still in the box.
TEST_F(FocoDeTablas, ARefusedEmailKeepsItsPageAgainstTheKeysThatTurnThePages)
{
    const QString aviso = "El texto introducido no corresponde a un correo electrónico";
    std::unique_ptr<Formulario> ficha = abrir(pantallas::fichaCliente, Apertura{Accion::Editar, "00002"});
    QApplication::setActiveWindow(ficha.get());
    auto tabla = abrirTabla(pantallas::tablaClientes);
    clicBoton(*tabla, "cmdEdit");
    for (Formulario* pantalla : {ficha.get(), static_cast<Formulario*>(tabla.get())}) {
        for (const Qt::KeyboardModifiers teclas :
             {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
            SCOPED_TRACE(pantalla->objectName().toStdString() +
                         (teclas & Qt::ShiftModifier ? ", Ctrl+Shift+Tab" : ", Ctrl+Tab"));
            QApplication::setActiveWindow(pantalla);
            auto* correo = pantalla->findChild<QLineEdit*>("e_mail");
            ASSERT_TRUE(correo);
            auto* paginas = pantalla->findChild<QTabWidget*>("Pageframe1");
            const int pagina = paginas->currentIndex();
            ASSERT_TRUE(paginas->widget(pagina)->isAncestorOf(correo));
            const Qt::Key tecla = teclas & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab;

            QTest::mouseClick(correo, Qt::LeftButton);
            pulsar(Qt::Key_A, Qt::ControlModifier);
            teclear("ana.example.com");
            guion.mensajes.clear();
            guion.espera(aviso);
            pulsar(tecla, teclas);
            EXPECT_TRUE(guion.cumplido());
            EXPECT_EQ(guion.mensajes.size(), 1u);
            EXPECT_EQ(paginas->currentIndex(), pagina);
            EXPECT_EQ(QApplication::focusWidget(), correo);

            // Corrected, the box lets the next page come; the previous one may be the list, which has its
            // own question for a row being edited.
            pulsar(Qt::Key_A, Qt::ControlModifier);
            teclear("ana@example.com");
            pulsar(Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_EQ(guion.mensajes.size(), 1u);
            EXPECT_NE(paginas->currentIndex(), pagina);
            paginas->setCurrentIndex(pagina);
        }
    }
}

// A list box takes the keys that type a character to look for one of its entries; Ctrl+Tab and Ctrl+Shift+Tab
// still turn the pages from it, an editable one too, and leave its entry as it was.
TEST_F(FocoDeTablas, TheKeysThatTurnThePagesTurnThemFromAListBoxToo)
{
    Formulario pantalla(app);
    auto* paginas = new QTabWidget;
    std::array<QComboBox*, 2> listas{};
    for (int n = 0; n < 2; ++n) {
        auto* hoja = new QWidget;
        listas[n] = new QComboBox;
        listas[n]->addItems({"Uno", "Dos", "Tres"});
        listas[n]->setEditable(n == 1);
        (new QVBoxLayout(hoja))->addWidget(listas[n]);
        paginas->addTab(hoja, "Página " + QString::number(n + 1));
    }
    (new QVBoxLayout(&pantalla))->addWidget(paginas);
    mostrarActiva(pantalla);

    listas[0]->setFocus();
    pulsar(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(paginas->currentIndex(), 1);
    EXPECT_EQ(listas[0]->currentText(), "Uno");
    listas[1]->setFocus();
    pulsar(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(paginas->currentIndex(), 0);
    paginas->setCurrentIndex(1);
    listas[1]->setFocus();
    pulsar(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(paginas->currentIndex(), 0);
    EXPECT_EQ(listas[1]->currentText(), "Uno");
}

// Enter on a button that the Tab key reached presses it, a picture button as the lines' lists have too, inside
// the main window or not; it does not pass the user on to the next control.
TEST_F(FocoDeTablas, EnterPressesTheButtonThatHasTheFocus)
{
    for (const bool dePintura : {false, true}) {
        Formulario pantalla(app);
        auto* caja = new QLineEdit;
        QAbstractButton* boton =
            dePintura ? static_cast<QAbstractButton*>(botonDeIcono("cmd_nueva", "list-add", "Nueva"))
                      : new QPushButton("Nueva");
        boton->setFocusPolicy(Qt::TabFocus);
        auto* otro = new QPushButton("Otro");
        auto* capa = new QVBoxLayout(&pantalla);
        for (QWidget* parte : std::initializer_list<QWidget*>{caja, boton, otro})
            capa->addWidget(parte);
        int pulsado = 0;
        QObject::connect(boton, &QAbstractButton::clicked, [&] { ++pulsado; });
        mostrarActiva(pantalla);
        caja->setFocus();
        pulsar(Qt::Key_Tab);
        ASSERT_TRUE(boton->hasFocus()) << dePintura;
        pulsar(Qt::Key_Return);
        EXPECT_EQ(pulsado, 1) << dePintura;
        EXPECT_TRUE(boton->hasFocus()) << dePintura;
    }
}

} // namespace
} // namespace tavorix::test
