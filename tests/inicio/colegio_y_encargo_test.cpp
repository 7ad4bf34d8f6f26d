// A college chosen in the toolbar's list changes the settings, and nothing of the commission the user works on.
#include "inicio/ventana_principal.h"
#include "platform/os/paths.h"
#include "prgs/database/referencia.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>

namespace tavorix::test {
namespace {

class ColegioYEncargo : public ConVentana {
protected:
    ColegioYEncargo() { cargarReferencia(app); }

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
};

// The commission made current in the register stays current, with its caption and its file, after another
// college is chosen; the settings file then holds the new college.
TEST_F(ColegioYEncargo, ASwitchedCollegeLeavesTheCurrentCommissionAndTheCaption)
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
TEST_F(ColegioYEncargo, WhileACardIsActiveTheSettingsFileIsLeftAlone)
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
