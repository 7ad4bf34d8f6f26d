#include "clases/formulario.h"
#include "clases/pantallas/tarifas.h"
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

// Rows added to two lists and a row deleted are stored together by Aceptar. A code is typed as two characters
// at most; choosing a list shows its rows from the first with the cursor in the list; a deleted row leaves the
// cursor on the first row's code.
TEST_F(Codificacion, AceptarStoresTheRowsOfEveryListAtOnce)
{
    const std::optional<Record> primera = app.db.first(interven, where(interven.grupo, "3"));
    ASSERT_TRUE(primera);
    const QString borrado = (*primera)[interven.codi];
    const QString descripcion = (*primera)[interven.descrip];
    desdeElMenu([&](QWidget& tabla) {
        auto* listas = tabla.findChild<QComboBox*>();
        auto* rejilla = tabla.findChild<QTableView*>();
        ASSERT_TRUE(listas && rejilla);

        clic(tabla.findChild<QPushButton*>("CmdNuevo"));
        EXPECT_EQ(enfocado(), rejilla->objectName());
        teclear("987");
        pulsar(Qt::Key_Tab);
        teclear("EJEMPLO INTERVENCION");
        pulsar(Qt::Key_Tab);
        const int nueva = rejilla->model()->rowCount() - 1;
        EXPECT_EQ(rejilla->model()->index(nueva, 0).data().toString(), "98") << "two characters at most";

        // Each choice takes the cursor to the list, so the picker is entered again for the next one.
        listas->setFocus();
        pulsar(Qt::Key_Down);
        listas->setFocus();
        pulsar(Qt::Key_Down);
        ASSERT_EQ(listas->currentText(), "Destino Principal de la Obra");
        EXPECT_EQ(rejilla->currentIndex().row(), 0);
        EXPECT_EQ(enfocado(), rejilla->objectName()) << "the cursor in the list";
        EXPECT_EQ(rejilla->model()->rowCount(), delGrupo("3"));

        // Its first row deleted: asked with its code and description, and back on the first row's code.
        clicCelda(rejilla, 0, 1);
        guion.espera(QString("¿Desea eliminar el registro seleccionado?\n\nCódigo     : %1\nDescripción: %2")
                         .arg(borrado, descripcion),
                     Respuesta::Si);
        clic(tabla.findChild<QPushButton*>("CmdBorrar"));
        EXPECT_EQ(rejilla->model()->rowCount(), delGrupo("3") - 1);
        EXPECT_EQ(rejilla->currentIndex().row(), 0);
        EXPECT_EQ(rejilla->currentIndex().column(), 0);

        clic(tabla.findChild<QPushButton*>("CmdNuevo"));
        teclear("77");
        pulsar(Qt::Key_Tab);
        teclear("EJEMPLO DESTINO");
        pulsar(Qt::Key_Tab);
        clic(tabla.findChild<QPushButton*>("Cmdaceptar"));
        EXPECT_FALSE(tabla.isVisible());
    });
    EXPECT_TRUE(guion.cumplido());
    const auto fila = [&](const QString& grupo, const QString& codigo) {
        return app.db.first(interven, where(interven.grupo, grupo).also(interven.codi, codigo));
    };
    ASSERT_TRUE(fila("1", "98"));
    EXPECT_EQ((*fila("1", "98"))[interven.descrip], "EJEMPLO INTERVENCION");
    ASSERT_TRUE(fila("3", "77"));
    EXPECT_EQ((*fila("3", "77"))[interven.descrip], "EJEMPLO DESTINO");
    EXPECT_FALSE(fila("3", borrado)) << "deleted";
}

// The close box asks only when the row it stands on holds a change: Yes stores as Aceptar, No drops as
// Cancelar; with nothing changed it just closes.
TEST_F(Codificacion, TheCloseBoxAsksAboutTheRowItStandsOn)
{
    const struct {
        bool agregar;
        std::optional<Respuesta> respuesta;
    } casos[] = {{true, Respuesta::Si}, {true, Respuesta::No}, {false, std::nullopt}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.respuesta ? int(*caso.respuesta) : -1);
        const qint64 antes = delGrupo("2");
        desdeElMenu([&](QWidget& tabla) {
            auto* listas = tabla.findChild<QComboBox*>();
            ASSERT_TRUE(listas);
            listas->setFocus();
            pulsar(Qt::Key_Down);
            ASSERT_EQ(listas->currentText(), "Tipo de Obra");
            if (caso.agregar) {
                clic(tabla.findChild<QPushButton*>("CmdNuevo"));
                teclear("66");
            }
            if (caso.respuesta)
                guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?",
                             *caso.respuesta);
            const std::size_t vistos = guion.mensajes.size();
            tabla.close();
            QApplication::processEvents();
            EXPECT_FALSE(tabla.isVisible());
            if (caso.respuesta) {
                ASSERT_GT(guion.mensajes.size(), vistos);
                EXPECT_EQ(guion.mensajes.at(vistos).titulo, "Registro en edición");
                EXPECT_EQ(guion.mensajes.at(vistos).icono, Icono::Pregunta);
                EXPECT_EQ(guion.mensajes.at(vistos).botones, Botones::SiNo);
            } else {
                EXPECT_EQ(guion.mensajes.size(), vistos);
            }
        });
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(delGrupo("2"), antes + (caso.respuesta == Respuesta::Si ? 1 : 0));
        if (caso.respuesta == Respuesta::Si)
            app.db.execute("DELETE FROM interven WHERE grupo = '2' AND codi = '66'");
    }
}

// Opened on the main uses, the picker names them, the list shows only them and a new row is one of them.
TEST_F(Codificacion, OpenedOnAListItShowsItAndAddsToIt)
{
    auto ventana = abrir(pantallas::tablaIn, {.grupo = "3"});
    auto* listas = ventana->findChild<QComboBox*>();
    auto* rejilla = ventana->findChild<QTableView*>();
    ASSERT_TRUE(listas && rejilla);
    EXPECT_EQ(listas->currentText(), "Destino Principal de la Obra");
    EXPECT_EQ(rejilla->model()->rowCount(), delGrupo("3"));
    const qint64 antes = delGrupo("3");
    clic(ventana->findChild<QPushButton*>("CmdNuevo"));
    teclear("55");
    pulsar(Qt::Key_Tab);
    clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
    EXPECT_EQ(delGrupo("3"), antes + 1);
    EXPECT_TRUE(app.db.first(interven, where(interven.grupo, "3").also(interven.codi, "55")));
}

// Delete refused with No deletes nothing and puts the cursor in the code of the row it stands on.
TEST_F(Codificacion, ARefusedDeletionLeavesTheCursorInTheRowsCode)
{
    const qint64 antes = delGrupo("1");
    desdeElMenu([&](QWidget& tabla) {
        auto* rejilla = tabla.findChild<QTableView*>();
        ASSERT_TRUE(rejilla);
        ASSERT_GE(rejilla->model()->rowCount(), 3);
        clicCelda(rejilla, 2, 1);
        guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::No);
        clic(tabla.findChild<QPushButton*>("CmdBorrar"));
        EXPECT_EQ(rejilla->model()->rowCount(), antes);
        EXPECT_EQ(rejilla->currentIndex().row(), 2);
        EXPECT_EQ(rejilla->currentIndex().column(), 0) << "the code cell";
        EXPECT_EQ(enfocado(), rejilla->objectName());
        clic(tabla.findChild<QPushButton*>("Cmdaceptar"));
    });
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(delGrupo("1"), antes);
}

// A row added and left for another row is still a change: the close box asks before it is lost.
TEST_F(Codificacion, TheCloseBoxAsksForARowAddedAndLeft)
{
    const qint64 antes = delGrupo("1");
    desdeElMenu([&](QWidget& tabla) {
        clic(tabla.findChild<QPushButton*>("CmdNuevo"));
        teclear("66");
        pulsar(Qt::Key_Tab);
        teclear("EJEMPLO Nuevo tipo");
        pulsar(Qt::Key_Return);
        auto* rejilla = tabla.findChild<QTableView*>();
        ASSERT_TRUE(rejilla);
        clicCelda(rejilla, 0, 1);
        ASSERT_EQ(rejilla->currentIndex().row(), 0);
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
        tabla.close();
        QApplication::processEvents();
        EXPECT_FALSE(tabla.isVisible());
    });
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(delGrupo("1"), antes + 1);
}

} // namespace
} // namespace tavorix::test
