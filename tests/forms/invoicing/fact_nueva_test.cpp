#include "clases/pantallas/facturas.h"
#include "forms/invoicing/fact_nueva.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace tavorix::test {
namespace {

using FactNuevaTest = ConPantallas;

TEST_F(FactNuevaTest, StaysOnTopAndTakesOnlyDigitsForAHandTypedNumber)
{
    std::ranges::find(app.ajustes._acontador, QString("VRFACTURASEJERCICIO"), &Contador::lista)->automatico =
        false;
    auto pantalla = abrir(pantallas::factNueva, QString("00002"));
    auto& dialogo = dynamic_cast<FactNueva&>(*pantalla);
    EXPECT_TRUE(dialogo.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(dialogo.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    // Letters and a sixth digit are refused as they are typed; leaving pads what was taken.
    dialogo.numero()->setFocus();
    dialogo.numero()->selectAll();
    teclear("7a-123456");
    EXPECT_EQ(dialogo.numero()->text(), "71234");
    dialogo.numero()->selectAll();
    teclear("x7");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(dialogo.numero()->text(), "00007");
    EXPECT_EQ(dialogo.orden()->text(), QString::number(dialogo.ejercicio()->value()) + "/00007");
}

// In manual numbering a number the year already holds, or none, is refused and the box takes back what it
// held; another year proposes its own next number, and Aceptar hands back the number confirmed.
TEST_F(FactNuevaTest, AHandTypedNumberIsCheckedAgainstTheYearShown)
{
    std::ranges::find(app.ajustes._acontador, QString("VRFACTURASEJERCICIO"), &Contador::lista)->automatico =
        false;
    auto pantalla = abrir(pantallas::factNueva, QString("00001"));
    auto& dialogo = dynamic_cast<FactNueva&>(*pantalla);
    ASSERT_EQ(dialogo.ejercicio()->value(), 2024);
    EXPECT_EQ(dialogo.numero()->text(), "00002"); // after the sample invoice 2024/00001
    const struct {
        const char* tecleado;
        const char* mensaje;
        const char* queda;
    } casos[] = {
        {"1", "El Código 00001 ya existe", "00002"},
        {"", "El Código no puede ser nulo ni contener caracteres alfabéticos", "00002"},
        {"000", "El Código no puede ser nulo ni contener caracteres alfabéticos", "00002"},
        {"9", nullptr, "00009"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tecleado);
        dialogo.numero()->setFocus();
        dialogo.numero()->selectAll();
        pulsar(Qt::Key_Delete);
        teclear(caso.tecleado);
        if (caso.mensaje)
            guion.espera(caso.mensaje);
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(dialogo.numero()->text(), caso.queda);
        EXPECT_TRUE(guion.cumplido());
    }
    EXPECT_EQ(dialogo.orden()->text(), "2024/00009");

    dialogo.ejercicio()->setFocus();
    pulsar(Qt::Key_Down);
    EXPECT_EQ(dialogo.numero()->text(), "00001");
    EXPECT_EQ(dialogo.orden()->text(), "2023/00001");
    pulsar(Qt::Key_Up);
    EXPECT_EQ(dialogo.numero()->text(), "00002");
    dialogo.numero()->setFocus();
    pulsar(Qt::Key_Tab);
    clic(dialogo.findChild<QPushButton*>("Cmdaceptar"));
    const auto nueva = std::any_cast<std::optional<NuevaFactura>>(dialogo.resultado());
    ASSERT_TRUE(nueva);
    EXPECT_EQ(nueva->orden, "2024/00002");
}

/// Aceptar's answer, or nothing when the dialog gave none.
std::optional<NuevaFactura> respuesta(const FactNueva& dialogo)
{
    if (!dialogo.resultado().has_value())
        return std::nullopt;
    return std::any_cast<std::optional<NuevaFactura>>(dialogo.resultado());
}

// The automatic line a new document starts with follows the commission's first payment and whether it has
// documents; its type follows the commission's first document. Aceptar hands back what the boxes show.
TEST_F(FactNuevaTest, TheEntryKindAndTypeFollowTheCommission)
{
    const struct {
        const char* encargo;
        const char* primerPago;
        QChar visible; ///< the one box shown, blank for none
        bool marcada;
        bool marcar; ///< the user ticks it before Aceptar
        QChar clase;
        const char* tipo;
    } casos[] = {
        {"00002", "0", 'U', true, false, 'U', "1"},   // no document, no first payment: a single payment
        {"00002", "500", 'I', true, false, 'I', "1"}, // no document, a first payment
        {"00002", "-1", ' ', false, false, ' ', "1"}, // a negative first payment shows no box
        {"00001", "0", 'F', false, false, ' ', "2"},  // documents: the final settlement, unticked
        {"00001", "4900.1", 'F', false, true, 'F', "2"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.encargo) + " " + caso.primerPago);
        app.db.execute(QString("UPDATE encargos SET primer_pag = %1 WHERE codigo = '%2'")
                           .arg(caso.primerPago, caso.encargo));
        auto pantalla = abrir(pantallas::factNueva, QString(caso.encargo));
        auto& dialogo = dynamic_cast<FactNueva&>(*pantalla);
        for (QChar clase : {QChar('I'), QChar('F'), QChar('U')}) {
            SCOPED_TRACE(QString(clase).toStdString());
            EXPECT_EQ(dialogo.entrada(clase)->isVisible(), clase == caso.visible);
            EXPECT_EQ(dialogo.entrada(clase)->isChecked(), clase == caso.visible && caso.marcada);
        }
        EXPECT_EQ(dialogo.tipo()->currentText(),
                  caso.tipo == QString("1") ? " Propuesta de Minuta" : " Factura");
        if (caso.marcar)
            clic(dialogo.entrada(caso.visible));
        clic(dialogo.findChild<QPushButton*>("Cmdaceptar"));
        const auto nueva = respuesta(dialogo);
        ASSERT_TRUE(nueva);
        EXPECT_EQ(nueva->orden, "2024/00002"); // the year's series after 2024/00001, whatever the commission
        EXPECT_EQ(nueva->clase, caso.clase);
        EXPECT_EQ(nueva->tipo, caso.tipo);
    }
}

// With automatic numbering the proposed number cannot be typed over; the focus moves on from it.
TEST_F(FactNuevaTest, AnAutomaticNumberIsOnlyShown)
{
    std::ranges::find(app.ajustes._acontador, QString("VRFACTURASEJERCICIO"), &Contador::lista)->automatico =
        true;
    auto pantalla = abrir(pantallas::factNueva, QString("00002"));
    auto& dialogo = dynamic_cast<FactNueva&>(*pantalla);
    EXPECT_EQ(dialogo.numero()->text(), "00002");
    EXPECT_TRUE(dialogo.numero()->isReadOnly());
    EXPECT_NE(QApplication::focusWidget(), dialogo.numero());
    EXPECT_EQ(dialogo.orden()->text(), "2024/00002");
}

// Under automatic numbering the number box never keeps the keyboard: coming back to it by a click or by
// Shift+Tab passes the user on again, as it did when the dialog opened.
TEST_F(FactNuevaTest, AnAutomaticNumberPassesTheUserOnEachTimeItIsEntered)
{
    std::ranges::find(app.ajustes._acontador, QString("VRFACTURASEJERCICIO"), &Contador::lista)->automatico =
        true;
    auto pantalla = abrir(pantallas::factNueva, QString("00002"));
    auto& dialogo = dynamic_cast<FactNueva&>(*pantalla);
    mostrarActiva(dialogo);
    QWidget* alAbrir = QApplication::focusWidget();
    ASSERT_NE(alAbrir, dialogo.numero());

    QTest::mouseClick(dialogo.numero(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), dialogo.numero());
    EXPECT_EQ(QApplication::focusWidget(), alAbrir);

    auto* tipo = dialogo.findChild<QComboBox*>("tipo");
    for (int i = 0; i < 3 && QApplication::focusWidget() != tipo; ++i)
        pulsar(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tipo);
    for (int i = 0; i < 3 && QApplication::focusWidget() != dialogo.ejercicio(); ++i) {
        pulsar(Qt::Key_Backtab, Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), dialogo.numero());
    }
    EXPECT_EQ(QApplication::focusWidget(), dialogo.ejercicio());
    EXPECT_EQ(dialogo.numero()->text(), "00002");
    EXPECT_TRUE(dialogo.isVisible());
}

// No commission, or one that is not found, is said with its own title and icon, and no number is given.
TEST_F(FactNuevaTest, AMissingCommissionIsSaidAndGivesNoNumber)
{
    const struct {
        const char* encargo;
        const char* mensaje;
        const char* titulo;
        Icono icono;
    } casos[] = {
        {"00000", "No hay ningún encargo seleccionado", "ENCARGO desconocido", Icono::Aviso},
        {"00077", "Faltan datos para confeccionar la Factura", "ERROR", Icono::Pregunta},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.encargo);
        guion.espera(caso.mensaje);
        auto pantalla = abrir(pantallas::factNueva, QString(caso.encargo));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, caso.titulo);
        EXPECT_EQ(guion.mensajes.back().icono, caso.icono);
        ASSERT_TRUE(pantalla);
        EXPECT_TRUE(pantalla->cerradoAlAbrir() || !pantalla->isVisible());
        EXPECT_FALSE(respuesta(dynamic_cast<FactNueva&>(*pantalla)));
    }
}

// Cancelar gives no number.
TEST_F(FactNuevaTest, CancelGivesNoNumber)
{
    auto pantalla = abrir(pantallas::factNueva, QString("00002"));
    auto& dialogo = dynamic_cast<FactNueva&>(*pantalla);
    clic(dialogo.findChild<QPushButton*>("Cmdcancelar"));
    EXPECT_FALSE(respuesta(dialogo));
    EXPECT_FALSE(dialogo.isVisible());

    // The close box as well.
    auto otra = abrir(pantallas::factNueva, QString("00002"));
    otra->close();
    EXPECT_FALSE(otra->isVisible());
    EXPECT_FALSE(respuesta(dynamic_cast<FactNueva&>(*otra)));
}

// A hand-typed number the year already holds is not told of when the user gives up with it still in its box:
// Cancelar clicked, Esc or the close box shut the dialog without a word and give no number. Leaving the box for
// another control still refuses it.
TEST_F(FactNuevaTest, GivingUpWithARefusedNumberInItsBoxClosesWithoutAWord)
{
    std::ranges::find(app.ajustes._acontador, QString("VRFACTURASEJERCICIO"), &Contador::lista)->automatico =
        false;
    enum class Como { Cancelar, Esc, CajaDeCierre, OtraCaja };
    for (const Como como : {Como::Cancelar, Como::Esc, Como::CajaDeCierre, Como::OtraCaja}) {
        SCOPED_TRACE(static_cast<int>(como));
        auto pantalla = abrir(pantallas::factNueva, QString("00001"));
        auto& dialogo = dynamic_cast<FactNueva&>(*pantalla);
        mostrarActiva(dialogo);
        ASSERT_EQ(QApplication::focusWidget(), dialogo.numero());
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear("1"); // the sample invoice 2024/00001
        switch (como) {
        case Como::Cancelar: clic(dialogo.findChild<QPushButton*>("Cmdcancelar")); break;
        case Como::Esc: pulsar(Qt::Key_Escape); break;
        case Como::CajaDeCierre: dialogo.close(); break;
        case Como::OtraCaja:
            guion.espera("El Código 00001 ya existe");
            pulsar(Qt::Key_Tab);
            break;
        }
        QApplication::processEvents();
        if (como == Como::OtraCaja) {
            EXPECT_TRUE(guion.cumplido());
            EXPECT_EQ(dialogo.numero()->text(), "00002");
            EXPECT_TRUE(dialogo.isVisible());
        } else {
            EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
            EXPECT_FALSE(dialogo.isVisible());
        }
        EXPECT_FALSE(respuesta(dialogo));
        guion.mensajes.clear();
    }
}

// Aceptar taken by its access key from inside a hand-typed number leaves the box first, as a click on it does:
// an emptied or used number is refused once with the leave's own message, the box takes back the proposal and
// that is the number handed back; a number the leave pads is handed back padded.
TEST_F(FactNuevaTest, AceptarByItsKeyLeavesTheNumberBoxAsAClickDoes)
{
    std::ranges::find(app.ajustes._acontador, QString("VRFACTURASEJERCICIO"), &Contador::lista)->automatico =
        false;
    const struct {
        const char* tecleado;
        const char* mensaje;
        const char* titulo;
        const char* orden;
    } casos[] = {
        {"", "El Código no puede ser nulo ni contener caracteres alfabéticos", "Código inválido", "2024/00002"},
        {"1", "El Código 00001 ya existe", "Código duplicado", "2024/00002"},
        {"7", nullptr, nullptr, "2024/00007"},
    };
    for (const bool porTecla : {true, false})
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(porTecla ? "Alt+A " : "click ") + caso.tecleado);
            auto pantalla = abrir(pantallas::factNueva, QString("00001"));
            auto& dialogo = dynamic_cast<FactNueva&>(*pantalla);
            mostrarActiva(dialogo);
            auto* aceptar = dialogo.findChild<QPushButton*>("Cmdaceptar");
            ASSERT_EQ(QApplication::focusWidget(), dialogo.numero());
            ASSERT_EQ(aceptar->text(), "&Aceptar");
            pulsar(Qt::Key_A, Qt::ControlModifier);
            pulsar(Qt::Key_Delete);
            teclear(caso.tecleado);
            if (caso.mensaje)
                guion.espera(caso.mensaje);
            if (porTecla) {
                pulsar(Qt::Key_A, Qt::AltModifier);
                QTest::qWait(300); // an access key presses its button a moment later
            } else {
                clic(aceptar);
            }
            ASSERT_TRUE(guion.cumplido());
            ASSERT_EQ(guion.mensajes.size(), caso.mensaje ? 1U : 0U);
            if (caso.mensaje) {
                EXPECT_EQ(guion.mensajes.back().titulo, caso.titulo);
            }
            const auto nueva = respuesta(dialogo);
            ASSERT_TRUE(nueva);
            EXPECT_EQ(nueva->orden, caso.orden);
            EXPECT_FALSE(dialogo.isVisible());
            guion.mensajes.clear();
        }
}

} // namespace
} // namespace tavorix::test
