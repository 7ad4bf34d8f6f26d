// What the Archivo menu's commands do on a browse-and-edit screen that is only browsing.
#include "clases/form_tabla.h"
#include "inicio/ventana_principal.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QMenuBar>

namespace tavorix::test {
namespace {

class MenuEnTablas : public ConPantallas {
protected:
    MenuEnTablas()
    {
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        QApplication::processEvents();
    }

    QMenu* abrirMenus(const QStringList& ruta) { return elegirEnMenu(*ventana.menuBar(), ruta); }

    VentanaPrincipal ventana{app};
};

// Guardar saves a browse-and-edit screen only while it adds or edits: on one that only browses it starts no
// new record, stores nothing and says nothing, and the screen stays as it was.
TEST_F(MenuEnTablas, GuardarOnAScreenThatOnlyBrowsesDoesNothing)
{
    const struct {
        QStringList entrada;
        const char* tabla;
    } casos[] = {
        {{"Mantenimiento", "Colegios de Aparejadores y A.T."}, "colegios"},
        {{"Mantenimiento", "Conceptos de Facturación"}, "concepto"},
        {{"Mantenimiento", "Bancos"}, "bancos"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tabla);
        ASSERT_TRUE(abrirMenus(caso.entrada));
        QApplication::processEvents();
        auto* tabla = dynamic_cast<FormTabla*>(ventana.activa());
        ASSERT_TRUE(tabla);
        ASSERT_FALSE(tabla->editable());
        const auto filas = app.db.select(QString("SELECT COUNT(*) FROM %1").arg(caso.tabla)).front().value(0);
        const int posicion = tabla->cursor().position();
        abrirMenus({"Archivo", "Guardar"});
        QApplication::processEvents();
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_TRUE(tabla->isVisible());
        EXPECT_FALSE(tabla->editable());
        EXPECT_FALSE(tabla->agregando());
        EXPECT_EQ(tabla->cursor().position(), posicion);
        EXPECT_EQ(app.db.select(QString("SELECT COUNT(*) FROM %1").arg(caso.tabla)).front().value(0), filas);
        tabla->terminar();
        QApplication::processEvents();
    }
}

} // namespace
} // namespace tavorix::test
