// Another college chosen in the toolbar's list governs, from then on, what the menu's entries open and what a
// new commission starts with, and changes nothing of the commission the user works on.
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "inicio/ventana_principal.h"
#include "platform/os/paths.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace tavorix::test {
namespace {

class ColegioDeLaBarra : public ConVentana {
protected:
    ColegioDeLaBarra() { cargarReferencia(app); }

    /// Chooses the college in the toolbar's list with the arrow keys and leaves the list, as the user does.
    void elegirColegio(const QString& nombre)
    {
        QComboBox* colegio = ventana->barra()->colegio();
        ASSERT_TRUE(colegio);
        mostrarActiva(*ventana);
        colegio->setFocus();
        for (int i = 0; i < colegio->count() && colegio->currentText() != nombre; ++i)
            pulsar(colegio->currentIndex() < colegio->findText(nombre) ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(colegio->currentText(), nombre);
        pulsar(Qt::Key_Tab);
        QApplication::processEvents();
    }

    static QByteArray leer(const QString& archivo)
    {
        const auto contenido = os::readFile(archivo);
        return contenido ? *contenido : QByteArray();
    }

    /// The screen the menu's entry opened, closed again; empty when none opened.
    QString abreElMenu(const QString& ruta)
    {
        const std::size_t antes = app.abiertas.size();
        elegirDelMenu(ruta);
        QString nombre;
        for (std::size_t i = antes; i < app.abiertas.size(); ++i)
            if (QPointer<Formulario> abierta = app.abiertas[i]; abierta && abierta->isVisible()) {
                nombre = abierta->property("pantalla").toString();
                abierta->terminar();
                QApplication::processEvents();
                break;
            }
        return nombre;
    }
};

// The college chosen in the toolbar brings its own login setting and quota method: the password entry is
// offered only while the shown college asks for a login, and the quota entry opens that college's calculator.
TEST_F(ColegioDeLaBarra, TheCollegeChosenInTheToolbarBringsItsLoginAndQuotaMethod)
{
    app.db.execute("UPDATE vglobal SET acceso = 1, calculocip = 1");
    app.db.execute("UPDATE vglobal SET acceso = 0, calculocip = 4 WHERE colegio = 'TOLEDO'");
    app.ajustes._password = true;
    app.ajustes._cip = 1;
    app.usuario = {.id = "ANA", .identificado = true, .supervisor = true};
    const QString clave = "Varios/Seguridad/Cambiar contraseña";
    const QString cuota = "Gestión Ecónomica/Cálculo de la Cuota de I.P.";
    QAction* entrada = entradaDelMenu(clave);
    ASSERT_TRUE(entrada);
    EXPECT_TRUE(entrada->isEnabled());
    const QString propio = ventana->barra()->colegio()->currentText();
    EXPECT_EQ(abreElMenu(cuota), "cal_cip_2003");

    elegirColegio("TOLEDO");
    ASSERT_EQ(app.ajustes._nombrecol, "TOLEDO");
    EXPECT_FALSE(app.ajustes._password);
    EXPECT_FALSE(entradaDelMenu(clave)->isEnabled());
    EXPECT_EQ(abreElMenu(cuota), "cal_cipt_2003");

    elegirColegio(propio);
    ASSERT_EQ(app.ajustes._nombrecol, propio);
    EXPECT_TRUE(app.ajustes._password);
    EXPECT_TRUE(entradaDelMenu(clave)->isEnabled());
    EXPECT_EQ(abreElMenu(cuota), "cal_cip_2003");
}

// The settings form opened after a switch in the toolbar stands on the row of the college switched to, and
// cancelling it leaves that college in force.
TEST_F(ColegioDeLaBarra, TheSettingsFormOpensOnTheCollegeChosenInTheToolbar)
{
    ASSERT_TRUE(entradaDelMenu("Archivo/Nuevo..."));
    elegirColegio("TOLEDO");
    ASSERT_EQ(app.ajustes._nombrecol, "TOLEDO");
    QString colegio, codigo;
    alAbrirse([&](QWidget& config) {
        if (auto* lista = config.findChild<QComboBox*>("colegio"))
            colegio = lista->currentText();
        if (auto* caja = config.findChild<QLineEdit*>("codigo_col"))
            codigo = caja->text();
        if (auto* cancelar = config.findChild<QPushButton*>("cmdcancelar"))
            clic(cancelar);
        else
            config.close();
    });
    elegirDelMenu("Archivo/Configuración");
    EXPECT_EQ(colegio, "TOLEDO");
    EXPECT_EQ(codigo, "45");
    EXPECT_EQ(app.ajustes._nombrecol, "TOLEDO");
    EXPECT_EQ(ventana->barra()->colegio()->currentText(), "TOLEDO");
}

// Leaving the list on the college it showed loads that college's row again and writes the settings file anew,
// as any other choice does: a change of the row since the last load comes into force.
TEST_F(ColegioDeLaBarra, LeavingTheListOnItsOwnCollegeLoadsItsRowAgain)
{
    ASSERT_TRUE(entradaDelMenu("Archivo/Nuevo..."));
    elegirColegio("TOLEDO");
    ASSERT_EQ(app.ajustes._nombrecol, "TOLEDO");
    app.db.execute("UPDATE vglobal SET derechos_v = 5, civa = 4 WHERE colegio = 'TOLEDO'");
    const QString archivo = app.carpetas.ruta(ajustes::archivoAjustes);
    QFile::remove(archivo);
    elegirColegio("TOLEDO");
    EXPECT_EQ(app.ajustes._visados, 5);
    EXPECT_EQ(app.ajustes._iva, Decimal(4));
    ASSERT_TRUE(QFile::exists(archivo));
    EXPECT_TRUE(QString::fromUtf8(*os::readFile(archivo)).contains("_visados=5"));
}

// A college of the list without a settings row of its own loads nothing: the list shows again the college it
// showed, and the menu's entries go on following that one.
TEST_F(ColegioDeLaBarra, ACollegeWithoutSettingsLeavesTheListOnTheCollegeItShowed)
{
    ASSERT_TRUE(entradaDelMenu("Archivo/Nuevo..."));
    elegirColegio("TOLEDO");
    ASSERT_EQ(app.ajustes._nombrecol, "TOLEDO");
    const QString otro = ventana->barra()->colegio()->itemText(0);
    ASSERT_NE(otro, "TOLEDO");
    app.db.execute("DELETE FROM vglobal WHERE upper(trim(colegio)) = ?", {otro});
    const int visados = app.ajustes._visados;
    elegirColegio(otro);
    EXPECT_EQ(app.ajustes._nombrecol, "TOLEDO");
    EXPECT_EQ(app.ajustes._ncolegio, 45);
    EXPECT_EQ(app.ajustes._visados, visados);
    EXPECT_EQ(ventana->barra()->colegio()->currentText(), "TOLEDO");
}

TEST_F(ColegioDeLaBarra, TheCollegeChosenInTheToolbarGovernsTheVisaEntriesAndANewCommission)
{
    // Toledo bills its visa rights by type of intervention and has its own VAT.
    app.db.execute("UPDATE vglobal SET derechos_v = 5, civa = 10, cirpf = 7 WHERE colegio = 'TOLEDO'");
    ASSERT_TRUE(entradaDelMenu("Archivo/Nuevo..."));
    QComboBox* colegio = ventana->barra()->colegio();
    ASSERT_TRUE(colegio);
    mostrarActiva(*ventana);
    colegio->setFocus();
    for (int i = 0; i < colegio->count() && colegio->currentText() != "TOLEDO"; ++i)
        pulsar(colegio->currentIndex() < colegio->findText("TOLEDO") ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(colegio->currentText(), "TOLEDO");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(app.ajustes._nombrecol, "TOLEDO");
    EXPECT_EQ(app.ajustes._ncolegio, 45);
    EXPECT_EQ(app.ajustes._visados, 5);

    guion.espera("El Colegio de TOLEDO no factura derechos de\nvisado aplicados a la C.I.P. o a honorarios "
                 "orientativos");
    elegirDelMenu("Mantenimiento/Derechos de visado/Tabla para importes C.I.P. o Costes profesionales");
    EXPECT_TRUE(guion.cumplido());
    QString tablaAbierta;
    alAbrirse([&](QWidget& tabla) {
        tablaAbierta = tabla.property("pantalla").toString();
        if (auto* formulario = qobject_cast<Formulario*>(&tabla))
            formulario->terminar();
    });
    elegirDelMenu("Mantenimiento/Derechos de visado/Tabla para tipo intervención profesional");
    EXPECT_EQ(tablaAbierta, "tablad_v");

    elegirDelMenu("Documentos/Encargo de Intervención Profesional/Nuevo Encargo");
    auto* ficha = abierta<FichaEncargo>();
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->fila()[encargos.colegio], 45);
    EXPECT_EQ(QString(ficha->fila()[encargos.e_provi]).trimmed(), "TOLEDO");
    EXPECT_EQ(ficha->fila()[encargos.iva_porc], Decimal(10));
}

// The switch stores every setting at once: the settings file is written anew with the college's row, which
// also brings its mail service, while the scale of the Council's tables stays the user's.
TEST_F(ColegioDeLaBarra, TheCollegeChosenInTheToolbarIsStoredInTheSettingsFileAnew)
{
    app.db.execute("UPDATE vglobal SET serv_email = 2, tablacip = 'A' WHERE colegio = 'TOLEDO'");
    app.ajustes._email = 1;
    app.ajustes._ciptabla = "N";
    const QString archivo = app.carpetas.ruta(ajustes::archivoAjustes);
    QFile::remove(archivo);
    ASSERT_TRUE(entradaDelMenu("Archivo/Nuevo..."));
    QComboBox* colegio = ventana->barra()->colegio();
    ASSERT_TRUE(colegio);
    mostrarActiva(*ventana);
    colegio->setFocus();
    for (int i = 0; i < colegio->count() && colegio->currentText() != "TOLEDO"; ++i)
        pulsar(colegio->currentIndex() < colegio->findText("TOLEDO") ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(colegio->currentText(), "TOLEDO");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(app.ajustes._nombrecol, "TOLEDO");
    EXPECT_EQ(app.ajustes._email, 2);
    EXPECT_EQ(app.ajustes._ciptabla, "N");
    ASSERT_TRUE(QFile::exists(archivo));
    const QString guardado = QString::fromUtf8(*os::readFile(archivo));
    EXPECT_TRUE(guardado.contains("_nombrecol=TOLEDO")) << guardado.left(400).toStdString();
    EXPECT_TRUE(guardado.contains("_ncolegio=45"));
    EXPECT_TRUE(guardado.contains("_ciptabla=N"));
}

// While a card is at work in the window a college chosen in the toolbar's list is undone as the list is left,
// and nothing is loaded; once the card is gone the same choice switches.
TEST_F(ColegioDeLaBarra, WhileACardIsActiveTheToolbarsCollegeStaysAsItWas)
{
    elegirDelMenu("Mantenimiento/Datos del Colegiado");
    ASSERT_FALSE(app.abiertas.empty());
    QPointer<Formulario> ficha = app.abiertas.back();
    ASSERT_TRUE(ficha && ficha->isVisible());
    QComboBox* colegio = ventana->barra()->colegio();
    ASSERT_TRUE(colegio);
    const QString antes = app.ajustes._nombrecol.trimmed();
    ASSERT_NE(antes, "TOLEDO");
    const auto elegirToledo = [&] {
        colegio->setFocus();
        for (int i = 0; i < colegio->count() && colegio->currentText() != "TOLEDO"; ++i)
            pulsar(colegio->currentIndex() < colegio->findText("TOLEDO") ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(colegio->currentText(), "TOLEDO");
        pulsar(Qt::Key_Tab);
        QApplication::processEvents();
    };
    elegirToledo();
    EXPECT_EQ(app.ajustes._nombrecol.trimmed(), antes);
    EXPECT_EQ(colegio->currentText(), antes.toUpper());
    EXPECT_TRUE(ficha && ficha->isVisible());

    clic(ficha->findChild<QPushButton*>("Cmdcancelar1"));
    QApplication::processEvents();
    ASSERT_TRUE(ficha.isNull() || !ficha->isVisible());
    mostrarActiva(*ventana);
    elegirToledo();
    EXPECT_EQ(app.ajustes._nombrecol.trimmed(), "TOLEDO");
}

// The commission made current in the register stays current, with its caption and its file, after another
// college is chosen; the settings file then holds the new college.
TEST_F(ColegioDeLaBarra, ASwitchedCollegeLeavesTheCurrentCommissionAndTheCaption)
{
    alAbrirse([](QWidget& lista) { clic(lista.findChild<QPushButton*>("CmdAceptar")); });
    elegirDelMenu("Archivo/Abrir...");
    QApplication::processEvents();
    ASSERT_FALSE(app.encargo.codigo.isEmpty());
    const auto encargo = app.encargo;
    const QString titulo = ventana->windowTitle();
    ASSERT_TRUE(titulo.contains('[')) << titulo.toStdString();
    const QString archivoEncargo = app.carpetas.ruta("vEncargo.var");
    const QByteArray guardado = leer(archivoEncargo);
    ASSERT_FALSE(guardado.isEmpty());

    const QString ajustes = app.carpetas.ruta(ajustes::archivoAjustes);
    QFile::remove(ajustes);
    elegirColegio("TOLEDO");
    ASSERT_EQ(app.ajustes._nombrecol, "TOLEDO");
    EXPECT_EQ(app.encargo.codigo, encargo.codigo);
    EXPECT_EQ(app.encargo.titulo, encargo.titulo);
    EXPECT_EQ(ventana->windowTitle(), titulo);
    EXPECT_EQ(leer(archivoEncargo), guardado);
    EXPECT_TRUE(QString::fromUtf8(leer(ajustes)).contains("_nombrecol=TOLEDO"));
}

// While a card is at work the college chosen is undone as the list is left, and the settings file is not
// written either.
TEST_F(ColegioDeLaBarra, WhileACardIsActiveTheSettingsFileIsLeftAlone)
{
    elegirDelMenu("Mantenimiento/Datos del Colegiado");
    ASSERT_FALSE(app.abiertas.empty());
    QPointer<Formulario> ficha = app.abiertas.back();
    ASSERT_TRUE(ficha && ficha->isVisible());
    const QString ajustes = app.carpetas.ruta(ajustes::archivoAjustes);
    ASSERT_TRUE(os::replaceFile(ajustes, "_nombrecol=ANTES\n"));
    QComboBox* colegio = ventana->barra()->colegio();
    ASSERT_TRUE(colegio);
    colegio->setFocus();
    for (int i = 0; i < colegio->count() && colegio->currentText() != "TOLEDO"; ++i)
        pulsar(colegio->currentIndex() < colegio->findText("TOLEDO") ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(colegio->currentText(), "TOLEDO");
    pulsar(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_NE(app.ajustes._nombrecol.trimmed(), "TOLEDO");
    EXPECT_EQ(leer(ajustes), "_nombrecol=ANTES\n");
    EXPECT_TRUE(ficha && ficha->isVisible());
}

} // namespace
} // namespace tavorix::test
