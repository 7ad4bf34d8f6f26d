#include "clases/pantallas/impresion.h"
#include "forms/output/listados.h"
#include "inicio/ventana_principal.h"
#include "platform/os/paths.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

namespace tavorix::test {
namespace {

class EntreVentanas : public ConVentana {
protected:
    EntreVentanas()
    {
        app.db
            .transaction([&] { referencia::cargarArchivo(app.db, listados, sourcePath("datos/listados.csv")); })
            .require();
        app.ajustes._emailconsulta = "soporte@example.test";
    }

    bool habilitado(const char* boton) const
    {
        QAction* accion = ventana->barra()->findChild<QAction*>(boton);
        EXPECT_TRUE(accion) << boton;
        return accion && accion->isEnabled();
    }

    /// The listings launcher opened from the menu, with the clients' listing clicked in its tree.
    LanzadorListados* lanzadorEnClientes()
    {
        elegirDelMenu("Archivo/Imprimir Listados");
        auto* lanzador = abierta<LanzadorListados>();
        if (!lanzador)
            return nullptr;
        auto* arbol = lanzador->findChild<QTreeWidget*>("arbol");
        QTreeWidgetItem* clientes =
            arbol->findItems("Listado de Clientes", Qt::MatchExactly | Qt::MatchRecursive).value(0);
        EXPECT_TRUE(clientes);
        if (clientes)
            clicNodo(arbol, clientes);
        return clientes ? lanzador : nullptr;
    }

    static QWidget* correoAbierto()
    {
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->objectName() == "FormCorreo" && widget->isVisible())
                return widget;
        return nullptr;
    }
};

// The e-mail form that the print dialog opens with an exported listing is the one e-mail form of the menu:
// while it is open neither "Enviar e-mail" nor the support request can open another, and both come back when
// it closes. The print button comes back as the dialog closes, the listings button only with the launcher; the
// form, opened as the dialog closes, waits for nobody.
TEST_F(EntreVentanas, TheMailOfAnExportHoldsOffTheMenusMailEntries)
{
    const QDir trabajo(app.carpetas.trabajo);
    ASSERT_TRUE(trabajo.mkpath("Listados e Informes"));
    LanzadorListados* lanzador = lanzadorEnClientes();
    ASSERT_TRUE(lanzador);
    bool visto = false;
    alAbrirse([&](QWidget& dialogo) {
        visto = true;
        ventana->actualizar();
        EXPECT_FALSE(habilitado("CmdImprimir"));
        EXPECT_FALSE(habilitado("CmdListados"));
        clicCelda(dialogo.findChild<QListWidget*>("salidas"), int(Salida::Pdf));
        clic(dialogo.findChild<QCheckBox*>("enviar_email"));
        clic(dialogo.findChild<QPushButton*>("aceptar"));
    });
    clic(lanzador->findChild<QPushButton*>("cmdcontinuar"));
    ASSERT_TRUE(visto);
    EXPECT_TRUE(QFileInfo::exists(trabajo.filePath("Listados e Informes/Listado de Clientes.PDF")));
    QWidget* correo = correoAbierto();
    ASSERT_TRUE(correo) << "the export goes to the e-mail form";
    EXPECT_EQ(correo->windowTitle(), "Envio de e-mail [Listado de Clientes.PDF]");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr)
        << "the dialog has closed: nothing holds the menu back";

    ventana->actualizar();
    EXPECT_TRUE(habilitado("CmdImprimir")) << "the print dialog is closed";
    EXPECT_FALSE(habilitado("CmdListados")) << "the launcher is still open";
    EXPECT_FALSE(entradaDelMenu("Archivo/Enviar e-mail")->isEnabled());
    EXPECT_FALSE(entradaDelMenu("Ayuda/Solicitar Asistencia Técnica ...")->isEnabled());

    clic(correo->findChild<QPushButton*>("Salir"));
    QApplication::processEvents();
    EXPECT_FALSE(correoAbierto());
    EXPECT_TRUE(entradaDelMenu("Archivo/Enviar e-mail")->isEnabled());
    EXPECT_TRUE(entradaDelMenu("Ayuda/Solicitar Asistencia Técnica ...")->isEnabled());
}

// The listings launcher holds no document of its own: the toolbar's print button and the menu's Cerrar and
// Guardar tell the user so, and leave it open on the listing chosen.
TEST_F(EntreVentanas, TheLaunchersFrontHoldsNoDocumentToPrintSaveOrClose)
{
    LanzadorListados* lanzador = lanzadorEnClientes();
    ASSERT_TRUE(lanzador);
    const std::function<void()> ordenes[] = {
        [&] { ventana->barra()->findChild<QAction*>("CmdImprimir")->trigger(); },
        [&] { elegirDelMenu("Archivo/Cerrar"); },
        [&] { elegirDelMenu("Archivo/Guardar"); },
    };
    for (const auto& orden : ordenes) {
        guion.espera("No hay documento activo para para imprimir");
        orden();
        QApplication::processEvents();
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Vista preliminar-Imprimir");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
        EXPECT_TRUE(lanzador->isVisible());
        const QTreeWidgetItem* elegido = lanzador->findChild<QTreeWidget*>("arbol")->currentItem();
        ASSERT_TRUE(elegido);
        EXPECT_EQ(elegido->text(0), "Listado de Clientes");
    }
}

} // namespace
} // namespace tavorix::test
