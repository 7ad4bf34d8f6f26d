#include "clases/pantallas/calculadoras.h"
#include "inicio/ventana_principal.h"
#include "support/pantallas/desplegable.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace tavorix::test {
namespace {

/// A stand-in for the desktop's calculator, first on the path: it notes each start and stays running for a
/// while, as a calculator does.
class Calculadora {
public:
    Calculadora() : antes_(qgetenv("PATH"))
    {
        QFile programa(carpeta_.filePath("gnome-calculator"));
        programa.open(QIODevice::WriteOnly);
        programa.write(
            QString("#!/bin/sh\necho x >> '%1'\nsleep 3\n").arg(carpeta_.filePath("inicios")).toUtf8());
        programa.setPermissions(programa.permissions() | QFile::ExeOwner);
        qputenv("PATH", carpeta_.path().toUtf8() + ":" + antes_);
    }
    ~Calculadora() { qputenv("PATH", antes_); }

    /// How many times it was started, once each start has had the time to be noted.
    int inicios() const
    {
        QTest::qWait(300);
        QFile notas(carpeta_.filePath("inicios"));
        if (!notas.open(QIODevice::ReadOnly))
            return 0;
        return int(notas.readAll().count('\n'));
    }

private:
    QTemporaryDir carpeta_;
    QByteArray antes_;
};

class Calculos : public ConVentana {
protected:
    Calculos()
    {
        entradaDelMenu("Archivo/Salir"); // makes the window
        calcular = ventana->barra()->findChild<QToolButton*>("CmdCalcular");
    }

    /// Opens the calculations list with the arrow beside the button and clicks its entry in that position.
    void elegirCalculo(int posicion) { elegirEnDesplegable(*calcular, posicion); }

    void pulsarCalcular()
    {
        QTest::mouseClick(calcular, Qt::LeftButton, {}, QPoint(4, calcular->height() / 2));
        QApplication::processEvents();
    }

    void cerrarPantallas()
    {
        for (const QPointer<Formulario>& abierta : std::vector(app.abiertas))
            if (abierta)
                abierta->terminar();
        QApplication::processEvents();
    }

    /// Opens the list with the arrow and holds where it shows.
    void abrirBajoLaFlecha();

    QToolButton* calcular = nullptr;
};

// The calculator of the Varios menu and of the toolbar's list is the desktop's own, started without waiting
// for it: the program goes on while it runs. Chosen from the list, it is what the calculations button runs
// next, under its own tip and status text.
TEST_F(Calculos, TheCalculatorIsTheDesktopsStartedWithoutWaiting)
{
    ASSERT_TRUE(calcular);
    const Calculadora calculadora;
    QElapsedTimer reloj;
    reloj.start();
    elegirDelMenu("Varios/Calculadora");
    EXPECT_LT(reloj.elapsed(), 2000) << "the menu does not wait for the calculator";
    EXPECT_EQ(calculadora.inicios(), 1);

    reloj.restart();
    elegirCalculo(4);
    EXPECT_LT(reloj.elapsed(), 2500);
    EXPECT_EQ(calculadora.inicios(), 2);
    EXPECT_EQ(calcular->toolTip(), "Calculadora");
    EXPECT_EQ(calcular->statusTip(), "Calculadora");
    EXPECT_TRUE(std::none_of(app.abiertas.begin(), app.abiertas.end(), [](const QPointer<Formulario>& f) {
        return f && f->isVisible();
    })) << "no screen of the program opens for it";
    pulsarCalcular();
    EXPECT_EQ(calculadora.inicios(), 3) << "the entry chosen last";
}

// Each entry of the calculations list gives the button its tip and status text as it runs; the first one is
// the quota calculator of the college's method.
TEST_F(Calculos, EachEntryOfTheListGivesTheButtonItsTipAndStatusText)
{
    ASSERT_TRUE(calcular);
    app.ajustes._cip = 1;
    const struct {
        int entrada;
        const char* pantalla;
        QString tip, estado;
    } casos[] = {
        {0, pantallas::calCip.nombre, "Cálculo de la Cuota de Intervención Profesional",
         "Realiza el cálculo de la Cuota de Intervención Profesional"},
        {1, pantallas::calCip.nombre, "Cálculo de los costes de tramitación colegial",
         "Realiza el cálculo de los costes de tramitación colegial"},
        {2, pantallas::calHono.nombre, "Estimación de costes profesionales",
         "Realiza la estimación de costes profesionales"},
        {3, pantallas::calSrc.nombre, "Cálculo del Seguro R.C.",
         "Realiza el cálculo de la prima regularizable del Seguro de Responsabilidad Civil"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        elegirCalculo(caso.entrada);
        EXPECT_TRUE(ventana->abierta(caso.pantalla));
        EXPECT_EQ(calcular->toolTip(), caso.tip);
        EXPECT_EQ(calcular->statusTip(), caso.estado);
        cerrarPantallas();
        pulsarCalcular();
        EXPECT_TRUE(ventana->abierta(caso.pantalla)) << "the button runs it again";
        cerrarPantallas();
    }
}

// The calculations list opens right under the arrow beside the button, its top-left corner on the arrow's
// bottom-left one, wherever the toolbar stands: at the top of the window or on one of its sides.
TEST_F(Calculos, TheListOpensUnderTheArrow)
{
    ASSERT_TRUE(calcular);
    for (const Qt::ToolBarArea lado : {Qt::TopToolBarArea, Qt::LeftToolBarArea}) {
        SCOPED_TRACE(int(lado));
        ventana->addToolBar(lado, ventana->barra());
        QApplication::processEvents();
        abrirBajoLaFlecha();
    }
}

void Calculos::abrirBajoLaFlecha()
{
    QStyleOptionToolButton opcion;
    opcion.initFrom(calcular);
    opcion.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    opcion.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
    const QRect flecha =
        calcular->style()->subControlRect(QStyle::CC_ToolButton, &opcion, QStyle::SC_ToolButtonMenu, calcular);
    ASSERT_GT(flecha.left(), 0) << "the arrow stands right of the button's own part";
    QMenu* lista = calcular->menu();
    QPoint abierta;
    QTimer reloj;
    reloj.setInterval(5);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        if (!lista->isVisible())
            return;
        reloj.stop();
        QApplication::processEvents();
        abierta = lista->pos();
        lista->close();
    });
    reloj.start();
    QTimer::singleShot(3000, lista, &QMenu::close);
    QTest::mouseClick(calcular, Qt::LeftButton, {}, flecha.center());
    QApplication::processEvents();
    EXPECT_EQ(abierta, calcular->mapToGlobal(QPoint(flecha.left(), calcular->height())));
}

} // namespace
} // namespace tavorix::test
