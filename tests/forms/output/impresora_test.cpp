// The print dialog's printer output as the user reaches it: the printer chosen in the system's print dialog
// (here its file printer, so that what was printed can be read back), the copies run one by one with their
// footers, and the page settings confirmed for the printer, which every later print keeps.
#include "clases/pantallas/impresion.h"
#include "forms/output/imcopias.h"
#include "support/pantallas/pantallas.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolButton>

namespace tavorix::test {
namespace {

class Impresora : public ConVentana {
protected:
    /// Prints the request on the printer the user picks, with "Seleccionar impresora" ticked: the print
    /// dialog's file printer, writing into `pdf`. With a page orientation, "Configurar opciones de la
    /// impresora" is ticked too, and that orientation is confirmed (or, with `confirmar` false, picked and
    /// cancelled) in the printer's page settings.
    QStringList imprimir(const PeticionImpresion& peticion, const QString& pdf,
                         const char* orientacion = nullptr, bool confirmar = true,
                         const std::function<void(Imcopias&)>& antes = {})
    {
        std::unique_ptr<Formulario> formulario = abrir(pantallas::imcopias, peticion);
        auto& dialogo = dynamic_cast<Imcopias&>(*formulario);
        dialogo.elegirSalida(Salida::Impresora);
        clic(dialogo.findChild<QCheckBox*>("seleccionar_impresora"));
        if (orientacion)
            clic(dialogo.findChild<QCheckBox*>("configurar_impresora"));
        if (antes)
            antes(dialogo);
        alAbrirse([=](QWidget& eleccion) {
            eleccion.findChild<QLineEdit*>("filename")->setText(pdf);
            if (orientacion)
                alAbrirse([=](QWidget& pagina) {
                    clic(pagina.findChild<QRadioButton*>(orientacion));
                    if (confirmar)
                        qobject_cast<QDialog*>(&pagina)->accept();
                    else
                        qobject_cast<QDialog*>(&pagina)->reject();
                });
            qobject_cast<QDialog*>(&eleccion)->accept();
        });
        clic(dialogo.findChild<QPushButton*>("aceptar"));
        return dialogo.corridas;
    }

    /// Whether the pages of the printed file lie wider than tall.
    static bool apaisado(const QString& pdf)
    {
        QFile archivo(pdf);
        if (!archivo.open(QIODevice::ReadOnly))
            return false;
        const auto caja =
            QRegularExpression(R"(MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])").match(archivo.readAll());
        return caja.hasMatch() && caja.captured(1).toDouble() > caja.captured(2).toDouble();
    }

    QString pdf(const char* nombre) const { return carpeta.filePath(nombre); }

    const PeticionImpresion clientes{.archivo = "l_client", .etiqueta = "Listado de Clientes"};
};

// The copy rows are printed in their order, each caption once a copy, and "Otro" once after them.
TEST_F(Impresora, EachCopyIsARunWithItsCaptionAndOtroComesLast)
{
    const QStringList corridas =
        imprimir({.archivo = "l_client", .titulos = {"COLEGIO", "CLIENTE"}, .ejemplares = "02010101"},
                 pdf("copias.pdf"), nullptr, true, [](Imcopias& dialogo) {
                     clic(dialogo.findChild<QCheckBox*>("otro"));
                     dialogo.findChild<QLineEdit*>("texto_otro")->setText("ARCHIVO");
                 });
    EXPECT_EQ(corridas, (QStringList{"COLEGIO", "COLEGIO", "CLIENTE", "ARCHIVO"}));
    EXPECT_TRUE(QFile::exists(pdf("copias.pdf")));
}

// A template without captions prints its copies string's first count with an empty footer; a ticked row
// whose count the user took to 0 prints nothing; a printer choice cancelled prints nothing and says so.
TEST_F(Impresora, WhatThePrinterRunsAndWhatItSkips)
{
    EXPECT_EQ(imprimir({.archivo = "l_client", .ejemplares = "03010101"}, pdf("sin_pies.pdf")),
              (QStringList{"", "", ""}));

    const QStringList corridas =
        imprimir({.archivo = "l_client", .titulos = {"COLEGIO", "CLIENTE"}, .ejemplares = "01020101"},
                 pdf("cero.pdf"), nullptr, true, [](Imcopias& dialogo) {
                     auto* copias = dialogo.findChild<QSpinBox*>("copias2");
                     copias->setFocus();
                     copias->selectAll();
                     teclear("0");
                     pulsar(Qt::Key_Tab);
                     ASSERT_TRUE(dialogo.findChild<QCheckBox*>("ejemplar2")->isChecked());
                 });
    EXPECT_EQ(corridas, QStringList{"COLEGIO"});

    std::unique_ptr<Formulario> formulario = abrir(pantallas::imcopias, clientes);
    auto& dialogo = dynamic_cast<Imcopias&>(*formulario);
    dialogo.elegirSalida(Salida::Impresora);
    clic(dialogo.findChild<QCheckBox*>("seleccionar_impresora"));
    alAbrirse([](QWidget& eleccion) { qobject_cast<QDialog*>(&eleccion)->reject(); });
    guion.espera("Se ha descartado la selección de impresora");
    clic(dialogo.findChild<QPushButton*>("aceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Impresora no definida");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_TRUE(dialogo.corridas.isEmpty());
    EXPECT_FALSE(dialogo.isVisible());
}

// The page settings confirmed for the printer are the program's from then on: a later print, which does not
// ask for them, is laid out as they say, and so is one from which they were asked for and cancelled.
TEST_F(Impresora, ThePageSettingsConfirmedStayForTheFollowingPrints)
{
    imprimir(clientes, pdf("uno.pdf"), "landscape");
    EXPECT_TRUE(apaisado(pdf("uno.pdf"))) << "the print they were confirmed for";

    imprimir(clientes, pdf("dos.pdf"));
    EXPECT_TRUE(apaisado(pdf("dos.pdf"))) << "the next print";

    imprimir(clientes, pdf("tres.pdf"), "portrait", false);
    EXPECT_TRUE(apaisado(pdf("tres.pdf"))) << "cancelled, they change nothing";

    imprimir(clientes, pdf("cuatro.pdf"), "portrait");
    EXPECT_FALSE(apaisado(pdf("cuatro.pdf")));
    imprimir(clientes, pdf("cinco.pdf"));
    EXPECT_FALSE(apaisado(pdf("cinco.pdf")));
}

// The menu's printer set-up is the same settings: what it confirms, the print dialog prints with.
TEST_F(Impresora, TheMenusPrinterSetUpIsWhatThePrintsUse)
{
    alAbrirse([](QWidget& pagina) {
        clic(pagina.findChild<QRadioButton*>("landscape"));
        qobject_cast<QDialog*>(&pagina)->accept();
    });
    elegirDelMenu("Archivo/Configurar impresión");
    imprimir(clientes, pdf("menu.pdf"));
    EXPECT_TRUE(apaisado(pdf("menu.pdf")));

    // Printed from the preview's own button too.
    std::unique_ptr<Formulario> formulario = abrir(pantallas::imcopias, clientes);
    const QString desdeVista = pdf("vista.pdf");
    alAbrirse([desdeVista](QWidget& vista) {
        alAbrirse([desdeVista](QWidget& eleccion) {
            eleccion.findChild<QLineEdit*>("filename")->setText(desdeVista);
            qobject_cast<QDialog*>(&eleccion)->accept();
        });
        clic(vista.findChild<QToolButton*>("imprimir"));
        vista.close();
    });
    clic(formulario->findChild<QPushButton*>("aceptar"));
    EXPECT_TRUE(apaisado(desdeVista));
}

} // namespace
} // namespace tavorix::test
