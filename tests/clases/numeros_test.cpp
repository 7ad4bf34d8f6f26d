#include "clases/controles/cajas.h"
#include "clases/controles/importes.h"
#include "clases/formulario.h"
#include "clases/pantallas/directorio.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace tavorix::test {
namespace {

using Numeros = ConPantallas;

// A member number or a year reads as written; an amount, or pesetas as a whole number, keeps its points.
TEST_F(Numeros, CodesAndYearsHaveNoThousandsPoint)
{
    const NumberFormat numeros = app.ajustes.numeros();
    const struct {
        const FieldBase& campo;
        Decimal valor;
        const char* visto;
    } casos[] = {
        {personal.colegiado, 1204, "1204"},
        {personal.garantia_a, 2026, "2026"},
        {personal.garantia, 150000000, "150.000.000"},
        {encargos.honorarios, 1204, "1.204,00"},
    };
    for (const auto& caso : casos) {
        CajaNumero caja(caso.campo.width(), caso.campo.decimals(), formatoPara(caso.campo, numeros));
        caja.mostrar(caso.valor);
        EXPECT_EQ(caja.text(), caso.visto) << caso.campo.name().toStdString();
    }

    // The member card shows its year box so, and reads back what it shows.
    auto ficha = abrir(pantallas::fichaColegiado, Apertura{Accion::Editar});
    auto* anio = ficha->findChild<QAbstractSpinBox*>("garantia_a");
    ASSERT_TRUE(anio);
    EXPECT_FALSE(anio->text().contains('.')) << anio->text().toStdString();
    EXPECT_EQ(anio->text().size(), 4);
}

/// A box on a window of its own, beside another that takes the focus away from it.
struct CajaEnVentana {
    explicit CajaEnVentana(int ancho, int decimales, Decimal valor)
        : CajaEnVentana(new CajaNumero(ancho, decimales, NumberFormat{}), valor)
    {}
    explicit CajaEnVentana(const QString& mascara) : CajaEnVentana(new CajaNumero(mascara, NumberFormat{}), 0)
    {}

    CajaEnVentana(CajaNumero* nueva, Decimal valor) : caja(nueva)
    {
        auto* capa = new QVBoxLayout(&ventana);
        capa->addWidget(caja);
        capa->addWidget(otra);
        caja->mostrar(valor);
        caja->alEditar = [this] { ++cambios; };
        ventana.show();
        QApplication::setActiveWindow(&ventana);
    }

    /// Enters the box as the user does, and presses the keys: Del is "⌦", Backspace "⌫", Home "⇤", and "·" the
    /// decimal key of the numeric pad, which gives "." on a Spanish keyboard too.
    void escribir(const QString& teclas)
    {
        otra->setFocus();
        caja->setFocus();
        for (const QChar tecla : teclas) {
            if (tecla == u'⌦')
                pulsar(Qt::Key_Delete);
            else if (tecla == u'⌫')
                pulsar(Qt::Key_Backspace);
            else if (tecla == u'⇤')
                pulsar(Qt::Key_Home);
            else if (tecla == u'·')
                QTest::keyClick(QApplication::focusWidget(), '.', Qt::KeypadModifier);
            else
                teclear(tecla);
        }
    }

    QWidget ventana;
    CajaNumero* caja;
    QLineEdit* otra = new QLineEdit;
    int cambios = 0;
};

// Typed as on a calculator: the first key starts a new number, "." starts the decimals, the sign may be set
// and cleared at any moment, Del starts again, and what the mask has no place for is refused as it is typed.
TEST_F(Numeros, TheNumberBoxTakesKeysAsACalculator)
{
    const struct {
        int ancho, decimales;
        Decimal antes;
        const char* teclas;
        Decimal despues;
        const char* visto;
        int cambios; ///< the handled keys
    } casos[] = {
        {12, 2, 1500, "7", 7, "7,00", 1},
        {12, 2, 1500, "12500.75", 12500.75_d, "12.500,75", 8},
        {12, 2, 0, "-", 0, "0,00", 1},
        {12, 2, 0, "-5", -5, "-5,00", 2},
        {12, 2, 0, "-5+", 5, "5,00", 3},
        // A sign key that changes nothing is a handled key all the same.
        {12, 2, 0, "5+", 5, "5,00", 2},
        {12, 2, 0, "5--", -5, "-5,00", 3},
        {12, 2, 0, "5-.2", -5.2_d, "-5,20", 4},
        {12, 2, 0, ".05", 0.05_d, "0,05", 3},
        {12, 2, 0, "12·5", 12.5_d, "12,50", 4},
        {12, 2, 0, "00012", 12, "12,00", 5},
        // More decimals than shown, a second point, and more whole digits than the mask's are refused.
        {12, 2, 0, "1.234", 1.23_d, "1,23", 5},
        {12, 2, 0, "3.1.4", 3.14_d, "3,14", 5},
        {6, 2, 0, "1234.5", 123.5_d, "123,50", 6},
        {12, 2, 0, "1234567890", 123456789, "123.456.789,00", 10},
        // A mask without decimals never takes the point.
        {5, 0, 0, "1.23", 123, "123", 4},
        // Backspace, Home, the comma and letters are swallowed; Del clears.
        {12, 2, 1500, "12⌫⇤,a3", 123, "123,00", 3},
        {12, 2, 1500, "12⌦4", 4, "4,00", 4},
        {12, 4, 0, "2.5", 2.5_d, "2,5000", 3},
    };
    for (const auto& caso : casos) {
        CajaEnVentana prueba(caso.ancho, caso.decimales, caso.antes);
        prueba.escribir(QString::fromUtf8(caso.teclas));
        EXPECT_EQ(prueba.caja->numero(), caso.despues) << caso.teclas;
        EXPECT_EQ(prueba.caja->text(), caso.visto) << caso.teclas;
        EXPECT_EQ(prueba.cambios, caso.cambios) << caso.teclas;
    }
}

// A box made from its mask takes the digits the mask has places for, before and after the point, and shows
// the thousands point only when the mask does.
TEST_F(Numeros, TheMaskSaysWhatTheBoxTakes)
{
    const struct {
        const char* mascara;
        const char* teclas;
        const char* visto;
    } casos[] = {
        {"99,999,999.99", "1234567890.123", "12.345.678,12"},
        {"999,999.99", "12345678.9", "123.456,90"},
        {"9999.99", "123456.7", "1234,70"},
        {"999.99", "12345.678", "123,67"},
        {"9.99", "12.345", "1,34"},
        {"99.9999", "123.45678", "12,4567"},
        {"99999", "1234567.8", "12345"},
        {" 999,999 ", "12345678", "123.456"},
        {"99,999,999,999.99", "123456789012.345", "12.345.678.901,34"},
        {"999,999.9", "1234567.89", "123.456,8"},
        {"999", "12.34", "123"},
    };
    for (const auto& caso : casos) {
        CajaEnVentana prueba(caso.mascara);
        prueba.escribir(caso.teclas);
        EXPECT_EQ(prueba.caja->text(), caso.visto) << caso.mascara;
    }
    // Wider masks make wider boxes.
    EXPECT_LT(CajaNumero(u"9.99", NumberFormat{}).width(),
              CajaNumero(u"99,999,999.99", NumberFormat{}).width());
}

// Entered with Tab, Shift+Tab or a click, the box shows its whole number selected, for the first key to
// replace.
TEST_F(Numeros, EnteredAnyWayTheBoxSelectsItsWholeNumber)
{
    CajaEnVentana prueba(12, 2, 1500);
    const auto salirYVolver = [&](const std::function<void()>& entrar) {
        QTest::mouseClick(prueba.otra, Qt::LeftButton);
        ASSERT_TRUE(prueba.otra->hasFocus());
        entrar();
        QApplication::processEvents();
        ASSERT_TRUE(prueba.caja->hasFocus());
        EXPECT_EQ(prueba.caja->selectedText(), "1.500,00");
    };
    salirYVolver([&] { QTest::mouseClick(prueba.caja, Qt::LeftButton); });
    salirYVolver([&] { pulsar(Qt::Key_Backtab, Qt::ShiftModifier); });
    salirYVolver(
        [&] { QTest::mouseClick(prueba.caja, Qt::LeftButton, {}, QPoint(4, prueba.caja->height() / 2)); });
    teclear("7");
    EXPECT_EQ(prueba.caja->text(), "7,00");
}

// Each entry into the box starts the typing afresh: the decimals begun before do not go on.
TEST_F(Numeros, EachEntryStartsTheTypingAfresh)
{
    CajaEnVentana prueba(12, 2, 0);
    prueba.escribir("12.3");
    ASSERT_EQ(prueba.caja->numero(), 12.3_d);
    prueba.escribir("4");
    EXPECT_EQ(prueba.caja->numero(), Decimal(4));
    EXPECT_EQ(prueba.caja->text(), "4,00");
    prueba.escribir("-.5");
    EXPECT_EQ(prueba.caja->numero(), -0.5_d);
    prueba.escribir("7");
    EXPECT_EQ(prueba.caja->numero(), Decimal(7)) << "neither the point nor the sign is kept";
}

// Coming back to the window is not entering the box: the number being typed goes on, in the number box as in
// the count box.
TEST_F(Numeros, ComingBackToTheWindowGoesOnWithTheNumberBeingTyped)
{
    CajaEnVentana prueba(12, 2, 0);
    prueba.escribir("12");
    QWidget otraVentana;
    mostrarActiva(otraVentana);
    mostrarActiva(prueba.ventana);
    ASSERT_TRUE(prueba.caja->hasFocus());
    teclear("3");
    EXPECT_EQ(prueba.caja->numero(), Decimal(123));

    // The window's first box, given the focus as the window opens, takes a new count at the first key.
    QWidget ventana;
    auto* cuenta = new CajaCuenta(99, &ventana);
    cuenta->setValue(7);
    mostrarActiva(ventana);
    ASSERT_TRUE(cuenta->hasFocus());
    teclear("4");
    ASSERT_EQ(cuenta->value(), 4) << cuenta->text().toStdString();
    mostrarActiva(otraVentana);
    mostrarActiva(ventana);
    ASSERT_TRUE(cuenta->hasFocus());
    teclear("2");
    EXPECT_EQ(cuenta->value(), 42);
}

TEST_F(Numeros, AReadOnlyNumberBoxOnlyLetsTheFocusMoveOn)
{
    CajaEnVentana prueba(12, 2, 1500);
    prueba.caja->setSoloLectura(true);
    prueba.escribir(QString::fromUtf8("7-.⌦"));
    EXPECT_EQ(prueba.caja->numero(), Decimal(1500));
    EXPECT_EQ(prueba.caja->text(), "1.500,00");
    EXPECT_EQ(prueba.cambios, 0);
    pulsar(Qt::Key_Tab);
    EXPECT_TRUE(prueba.otra->hasFocus());
}

// Up and Down move on as Shift+Tab and Tab do, in a box that takes typing and in a read-only one, from the box
// to the one after it and back.
TEST_F(Numeros, UpAndDownMoveTheFocusAsTheTabKeysDo)
{
    for (const bool soloLectura : {false, true}) {
        CajaEnVentana prueba(12, 2, 1500);
        prueba.caja->setSoloLectura(soloLectura);
        prueba.escribir("");
        pulsar(Qt::Key_Down);
        EXPECT_TRUE(prueba.otra->hasFocus()) << soloLectura;
        prueba.caja->setFocus();
        pulsar(Qt::Key_Up);
        EXPECT_FALSE(prueba.caja->hasFocus()) << soloLectura;
        EXPECT_EQ(prueba.caja->numero(), Decimal(1500));
    }
}

// Enter in a number box is the screen's, as in any other box: it moves on to the box after it, or presses the
// button that the screen takes Enter for; it never sends the user back to the box before.
TEST_F(Numeros, EnterInANumberBoxMovesOnOrAccepts)
{
    for (const bool conBoton : {false, true}) {
        Formulario pantalla(app);
        auto* antes = new QLineEdit;
        auto* caja = new CajaNumero(7, 3, NumberFormat{});
        auto* despues = new QLineEdit;
        auto* aceptar = new QPushButton("Aceptar");
        auto* capa = new QVBoxLayout(&pantalla);
        for (QWidget* parte : std::initializer_list<QWidget*>{antes, caja, despues, aceptar})
            capa->addWidget(parte);
        int pulsado = 0;
        QObject::connect(aceptar, &QPushButton::clicked, [&] { ++pulsado; });
        if (conBoton)
            pantalla.aceptarConIntro(aceptar);
        mostrarActiva(pantalla);
        caja->setFocus();
        teclear("5");
        pulsar(Qt::Key_Return);
        EXPECT_EQ(pulsado, conBoton ? 1 : 0);
        if (!conBoton) {
            EXPECT_TRUE(despues->hasFocus());
        }
        EXPECT_FALSE(antes->hasFocus()) << conBoton;
        EXPECT_EQ(caja->numero(), Decimal(5));
    }
}

// The amounts that a currency governs show its decimals, and follow it; converting restates them by the
// ratio of the rates, rounded to the new currency's decimals.
TEST_F(Numeros, AmountsFollowTheCurrencyThatGovernsThem)
{
    const std::vector<Divisa> monedas{{.abreviado = "Euro", .cambio = 1, .decimales = 2},
                                      {.abreviado = "PTA", .cambio = 0.0060101210_d, .decimales = 0},
                                      {.abreviado = "DOS", .cambio = 2, .decimales = 4},
                                      {.abreviado = "CERO", .cambio = 0, .decimales = 2}};
    const struct {
        const char* desde;
        const char* hacia;
        bool convertir;
        Decimal importe;
        Decimal enCuatro, enDos; ///< in a box of four decimals and in one of two
        const char* vistoEnDos;
    } casos[] = {
        {"Euro", "PTA", true, 30.05_d, 5000, 5000, "5.000"},
        {"Euro", "PTA", true, 12.50_d, 2080, 2080, "2.080"},
        {"PTA", "Euro", true, 5000, 30.05_d, 30.05_d, "30,05"},
        {"PTA", "Euro", true, 2080, 12.50_d, 12.50_d, "12,50"},
        {"Euro", "DOS", true, 12.35_d, 6.175_d, 6.18_d, "6,18"},
        {"DOS", "Euro", true, 6.175_d, 12.35_d, 12.36_d, "12,36"}, // the box of two held 6,18
        // A rate of 0 counts as 1, and a currency the table lacks is of rate 1 and 2 decimals.
        {"CERO", "Euro", true, 7.25_d, 7.25_d, 7.25_d, "7,25"},
        {"PTA", "XXX", true, 1000, 6.01_d, 6.01_d, "6,01"},
        // Naming another currency without converting only shows the amounts in its decimals.
        {"Euro", "PTA", false, 1234.56_d, 1235, 1235, "1.235"},
        {"PTA", "DOS", false, 1235, 1235, 1235, "1.235,00"},
    };
    for (const auto& caso : casos) {
        CajaNumero cuatro(14, 4, app.ajustes.numeros());
        CajaNumero dos(12, 2, app.ajustes.numeros());
        ImportesEnMoneda importes(monedas, {&cuatro, &dos});
        importes.mostrarEn(caso.desde);
        cuatro.mostrar(caso.importe);
        dos.mostrar(caso.importe);
        if (caso.convertir)
            importes.convertirA(caso.hacia);
        else
            importes.mostrarEn(caso.hacia);
        const QString paso = QString(caso.desde) + " > " + caso.hacia;
        EXPECT_EQ(cuatro.numero(), caso.enCuatro) << paso.toStdString();
        EXPECT_EQ(dos.numero(), caso.enDos) << paso.toStdString();
        EXPECT_EQ(dos.text(), caso.vistoEnDos) << paso.toStdString();
    }
}

} // namespace
} // namespace tavorix::test
