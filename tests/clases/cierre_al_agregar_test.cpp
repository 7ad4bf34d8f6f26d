// The close box of a browse-and-edit screen that is adding a row.
#include "clases/form_tabla.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace tavorix::test {
namespace {

using CierreAlAgregar = ConPantallas;

// A row added and left without a key typed holds nothing to save: the close box closes the screen unasked and
// stores nothing. Once something is typed into one of its boxes, the close box asks about it, and No
// closes without storing it.
TEST_F(CierreAlAgregar, TheCloseBoxAsksOnlyOnceSomethingWasTypedIntoTheNewRow)
{
    const struct {
        const char* pantalla;
        const char* tabla;
        const char* caja; ///< a box of text the user clicks into to type
    } casos[] = {{"col_profesionales", "col_prof", "c_nombre"},
                 {"colegios", "colegios", "domicilio"},
                 {"clientes", "clientes", "p_nombre"},
                 {"tecnicos", "tecnicos", "nombre"},
                 {"bancos", "bancos", "c_entidad"},
                 {"concepto", "concepto", "concepto"}};
    const QString pregunta = "Se encontraba editando un registro\n¿Desea grabar los cambios realizados?";
    for (const auto& caso : casos)
        for (const bool tecleado : {false, true}) {
            SCOPED_TRACE(std::string(caso.pantalla) + (tecleado ? ", typed" : ", nothing typed"));
            const QString cuenta = QString("SELECT count(*) FROM %1").arg(caso.tabla);
            const auto antes = app.db.scalar(cuenta).toNumber();
            std::unique_ptr<Formulario> pantalla = registro.crearMuestra(app, caso.pantalla);
            auto* tabla = dynamic_cast<FormTabla*>(pantalla.get());
            ASSERT_TRUE(tabla);
            mostrarActiva(*tabla);
            clic(tabla->boton("cmdAdd"));
            ASSERT_TRUE(tabla->agregando());
            ASSERT_TRUE(tabla->isAncestorOf(QApplication::focusWidget())) << enfocado().toStdString();
            if (tecleado) {
                QWidget* caja = tabla->findChild<QWidget*>(caso.caja);
                ASSERT_TRUE(caja && caja->isVisible());
                QTest::mouseClick(caja, Qt::LeftButton);
                teclear("Zeta");
                guion.espera(pregunta, Respuesta::No);
            }
            tabla->close();
            QApplication::processEvents();
            EXPECT_TRUE(guion.cumplido());
            EXPECT_EQ(guion.mensajes.size(), tecleado ? 1u : 0u)
                << (guion.mensajes.empty() ? "" : guion.mensajes.front().texto.toStdString());
            EXPECT_FALSE(tabla->isVisible());
            EXPECT_EQ(app.db.scalar(cuenta).toNumber(), antes);
            guion.mensajes.clear();
        }
}

} // namespace
} // namespace tavorix::test
