#include "clases/formulario.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>

namespace tavorix::test {
namespace {

class Codificacion : public ConPantallas {
protected:
    Codificacion()
    {
        if (app.db.count(interven) == 0)
            app.db
                .transaction(
                    [&] { referencia::cargarArchivo(app.db, interven, sourcePath("datos/interven.csv")); })
                .require();
    }

    qint64 delGrupo(const QString& grupo) { return app.db.count(interven, where(interven.grupo, grupo)); }

    /// Chooses the codes' table from the maintenance menu and runs `accion` on it once it is shown.
    void desdeElMenu(const std::function<void(QWidget& tabla)>& accion)
    {
        VentanaPrincipal ventana(app);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        ventana.actualizar();
        QAction* entrada = ventana.accion("Mantenimiento/Codificación trabajos profesionales");
        ASSERT_TRUE(entrada);
        bool abierta = false;
        alAbrirse([&](QWidget& tabla) {
            abierta = true;
            accion(tabla);
        });
        entrada->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(abierta);
    }
};

// From the menu the table shows the intervention types. A new row belongs to the list shown and takes the
// cursor to its code; deleted at once it asks with its empty code, and the cursor goes to the first row's
// code. Cancelar keeps nothing of what was added to any list.
TEST_F(Codificacion, ANewRowBelongsToTheListShownAndCancelarKeepsNoneOfThem)
{
    const qint64 antes = app.db.count(interven);
    desdeElMenu([&](QWidget& tabla) {
        EXPECT_EQ(tabla.windowTitle(), "Codificación Trabajos Profesionales");
        auto* listas = tabla.findChild<QComboBox*>();
        auto* rejilla = tabla.findChild<QTableView*>();
        ASSERT_TRUE(listas && rejilla);
        EXPECT_EQ(listas->currentText(), "Tipo de Intervención Profesional");
        EXPECT_EQ(rejilla->model()->rowCount(), delGrupo("1"));
        EXPECT_EQ(dynamic_cast<Formulario&>(tabla).ayuda(), "Codificación de los trabajos profesionales");
        EXPECT_EQ(tabla.focusWidget(), rejilla) << "the cursor in the list";

        clic(tabla.findChild<QPushButton*>("CmdNuevo"));
        const int nueva = rejilla->model()->rowCount() - 1;
        EXPECT_EQ(nueva, delGrupo("1"));
        EXPECT_EQ(rejilla->currentIndex().row(), nueva);
        EXPECT_EQ(rejilla->currentIndex().column(), 0);

        guion.espera("¿Desea eliminar el registro seleccionado?\n\nCódigo     : \nDescripción: ",
                     Respuesta::Si);
        clic(tabla.findChild<QPushButton*>("CmdBorrar"));
        EXPECT_TRUE(guion.cumplido());
        const Mensaje& pregunta = guion.mensajes.back();
        EXPECT_EQ(pregunta.titulo, "Borrar registro");
        EXPECT_EQ(pregunta.icono, Icono::Aviso);
        EXPECT_EQ(pregunta.botones, Botones::SiNo);
        EXPECT_EQ(rejilla->model()->rowCount(), delGrupo("1"));
        EXPECT_EQ(rejilla->currentIndex().row(), 0);
        EXPECT_EQ(rejilla->currentIndex().column(), 0);

        // Two rows more: one in the intervention types, one among the classes of promoter.
        clic(tabla.findChild<QPushButton*>("CmdNuevo"));
        listas->setFocus();
        pulsar(Qt::Key_End);
        EXPECT_EQ(listas->currentText(), "Clase de Promotor");
        EXPECT_EQ(rejilla->model()->rowCount(), delGrupo("4")) << "only that list";
        EXPECT_EQ(rejilla->currentIndex().row(), 0);
        clic(tabla.findChild<QPushButton*>("CmdNuevo"));
        EXPECT_EQ(rejilla->model()->rowCount(), delGrupo("4") + 1);
        clic(tabla.findChild<QPushButton*>("Cmdcancelar"));
        EXPECT_FALSE(tabla.isVisible());
    });
    EXPECT_EQ(app.db.count(interven), antes);
}

} // namespace
} // namespace tavorix::test
