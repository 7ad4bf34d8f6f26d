#include "clases/lista.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/encargos.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace tavorix::test {
namespace {

using ListaModal = ConPantallas;

// A list that makes its caller wait, as the client list of the participant picker, stays open while a new
// client is made from it, stands on him afterwards and hands him back.
TEST_F(ListaModal, ANewRecordMadeFromAWaitingListIsTheOneItHandsBack)
{
    bool seguia = false;
    QString nuevo;
    alAbrirse([&](QWidget& ventana) {
        auto& lista = dynamic_cast<FormLista&>(ventana);
        alAbrirse([&](QWidget& ficha) {
            teclear("Nueva Clienta");
            guion.espera("El NIF/CIF del Cliente está vacio", Respuesta::No);
            clic(ficha.findChild<QPushButton*>("Cmdaceptar1"));
        });
        clic(lista.boton("cmd_nueva"));
        // The user goes on in the list once the card is gone, as a later event.
        QTimer::singleShot(100, &lista, [&] {
            seguia = lista.isVisible();
            nuevo = lista.codigoActual();
            clic(lista.boton("CmdAceptar"));
        });
    });
    const QString elegido = app.registro.abrir(app, pantallas::buscarC,
                                               pantallas::PeticionDirectorio{"CLIENTE", {}, "vrClientesLista"});
    EXPECT_TRUE(seguia);
    ASSERT_FALSE(nuevo.isEmpty());
    EXPECT_EQ(elegido, nuevo);
    const std::optional<Record> guardado = app.db.find(clientes.codigo, nuevo);
    ASSERT_TRUE(guardado);
    EXPECT_EQ((*guardado)[clientes.p_nombre], "Nueva Clienta");
}

// Alt+A is the Aceptar of a list, as of every other dialog, whatever the menu bar holds under the same letter;
// the hand over a list's buttons says they can be pressed.
TEST_F(ListaModal, AltAAcceptsAListAsEveryDialog)
{
    struct Caso {
        const char* que;
        std::function<QString()> abrir; ///< what the list handed back
        QString elegido;
    };
    const std::vector<Caso> casos{
        {"directory list",
         [&] {
             return registro.abrir(app, pantallas::buscarC, pantallas::PeticionDirectorio{"CLIENTE", "00002"});
         },
         "00002"},
        {"commission list",
         [&] { return registro.abrir(app, pantallas::buscarEnc, {.codigo = "00002", .seleccion = true}); },
         "00002"},
        {"tree list",
         [&] {
             return registro.abrir(app, pantallas::buscarL, {"CERTIFICADO", {}, "vrcertificadoslista", true})
                 .codigo;
         },
         ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        bool seguia = true;
        alAbrirse([&](QWidget& lista) {
            for (const QPushButton* boton : lista.findChildren<QPushButton*>())
                EXPECT_EQ(boton->cursor().shape(), Qt::PointingHandCursor) << boton->objectName().toStdString();
            pulsar(Qt::Key_A, Qt::AltModifier);
            // An access key presses its button as a click would, a moment later.
            seguia = !QTest::qWaitFor([&] { return !lista.isVisible(); }, 1000);
            if (seguia)
                clic(lista.findChild<QPushButton*>("CmdCancelar"));
        });
        EXPECT_EQ(caso.abrir(), caso.elegido);
        EXPECT_FALSE(seguia) << "Alt+A left the list open";
    }
}

// The configurable list may be maximised, and in pick mode its two buttons say what they do.
TEST_F(ListaModal, TheConfigurableListMayBeMaximisedAndTipsItsPickButtons)
{
    std::unique_ptr<Formulario> lista = abrir(pantallas::buscarEnc, {.seleccion = true});
    auto* formulario = dynamic_cast<FormLista*>(lista.get());
    ASSERT_TRUE(formulario);
    EXPECT_TRUE(formulario->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(formulario->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(formulario->boton("CmdAceptar")->isVisible());
    EXPECT_EQ(formulario->boton("CmdAceptar")->toolTip(), "Aceptar");
    EXPECT_EQ(formulario->boton("CmdCancelar")->toolTip(), "Cancelar");
}

// Made narrower than it opens, down to its least size of 450 by 235, the configurable list's grid gives up
// room: it fills the space between the search panel and the buttons, whose bar stands beside it, never over it,
// and stays inside the window with every button. Smaller than that it cannot be made.
TEST_F(ListaModal, TheConfigurableListsGridGivesUpRoomDownToTheLeastSize)
{
    for (const bool seleccion : {false, true}) {
        SCOPED_TRACE(seleccion ? "picking" : "listing");
        std::unique_ptr<Formulario> lista = abrir(pantallas::buscarEnc, {.seleccion = seleccion});
        auto* formulario = dynamic_cast<FormLista*>(lista.get());
        ASSERT_TRUE(formulario);
        const QWidget* panel = formulario->findChild<QWidget*>("PanelBusqueda");
        ASSERT_TRUE(panel);
        const auto sitio = [formulario](const QWidget* w) {
            return QRect(w->mapTo(formulario, QPoint()), w->size());
        };
        EXPECT_GT(formulario->width(), 800);
        for (const QSize tamano : {QSize(800, 300), QSize(450, 235), QSize(300, 150)}) {
            SCOPED_TRACE(testing::Message() << tamano.width() << "x" << tamano.height());
            formulario->resize(tamano);
            QApplication::processEvents();
            EXPECT_EQ(formulario->size(), tamano.expandedTo({450, 235}));
            const QRect rejilla = sitio(formulario->rejilla());
            EXPECT_TRUE(formulario->rect().contains(rejilla));
            EXPECT_FALSE(rejilla.intersects(sitio(panel)));
            for (QPushButton* boton : formulario->findChildren<QPushButton*>()) {
                if (!boton->isVisible())
                    continue;
                EXPECT_FALSE(rejilla.intersects(sitio(boton))) << boton->objectName().toStdString();
                EXPECT_TRUE(formulario->rect().contains(sitio(boton))) << boton->objectName().toStdString();
            }
        }
    }
}

// A record seen from a waiting list and left with Salir gives the user back the list as he left it: on the
// same row, in its grid, neither read again nor moved.
TEST_F(ListaModal, BackFromARecordSeenTheUserIsInTheListOnTheSameRow)
{
    QString antes;
    QString despues;
    QString foco;
    bool vista = false;
    alAbrirse([&](QWidget& ventana) {
        auto& lista = dynamic_cast<FormLista&>(ventana);
        clicCelda(lista.rejilla(), 1, 1);
        antes = lista.codigoActual();
        clic(lista.boton("cmd_ver"));
        QTimer::singleShot(50, &lista, [&] {
            // Closing the card takes windows away: the one to close is found first.
            FormPlantilla* abierta = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* ficha = dynamic_cast<FormPlantilla*>(w); ficha && ficha->isVisible())
                    abierta = ficha;
            if (abierta) {
                vista = true;
                clic(abierta->boton("Cmdsalir1"));
            }
            QTimer::singleShot(100, &lista, [&] {
                despues = lista.codigoActual();
                foco = enfocado();
                clic(lista.boton("CmdAceptar"));
            });
        });
    });
    app.registro.abrir(app, pantallas::buscarC,
                       pantallas::PeticionDirectorio{"CLIENTE", {}, "vrClientesLista"});
    EXPECT_TRUE(vista);
    ASSERT_FALSE(antes.isEmpty());
    EXPECT_EQ(despues, antes);
    EXPECT_EQ(foco, "Grid1");
}

// A client stored by Validar is stored, however the card is left afterwards: given up with Cancelar, the list
// that opened it for him reads its rows again and stands on him, ready to be handed back.
TEST_F(ListaModal, ANewRecordValidatedAndThenCancelledIsInTheListAndCurrent)
{
    QString actual;
    int filas = 0;
    alAbrirse([&](QWidget& ventana) {
        auto& lista = dynamic_cast<FormLista&>(ventana);
        alAbrirse([&](QWidget& ficha) {
            teclear("Nueva Clienta");
            guion.espera("El NIF/CIF del Cliente está vacio", Respuesta::No);
            clic(ficha.findChild<QPushButton*>("Cmdvalidar1"));
            clic(ficha.findChild<QPushButton*>("Cmdcancelar1"));
        });
        clic(lista.boton("cmd_nueva"));
        QTimer::singleShot(100, &lista, [&] {
            actual = lista.codigoActual();
            filas = lista.rejilla()->model()->rowCount();
            clic(lista.boton("CmdAceptar"));
        });
    });
    const QString elegido = app.registro.abrir(app, pantallas::buscarC,
                                               pantallas::PeticionDirectorio{"CLIENTE", {}, "vrClientesLista"});
    const std::optional<Record> guardado = app.db.find(clientes.p_nombre, "Nueva Clienta");
    ASSERT_TRUE(guardado);
    EXPECT_EQ(filas, app.db.count(clientes));
    EXPECT_EQ(actual, (*guardado)[clientes.codigo]);
    EXPECT_EQ(elegido, actual);
}

} // namespace
} // namespace tavorix::test
