// Rules of the codes' table and the tariff picker that the user meets by the way: where the cursor goes when
// he comes back to the window, what an empty choice says, and the picker's search keys.
#include "clases/pantallas/tarifas.h"
#include "clases/rejilla.h"
#include "forms/tariffs/ayuda_tarifas.h"
#include "forms/tariffs/buscar_tarifa.h"
#include "forms/tariffs/editor_lineas.h"
#include "forms/tariffs/generador_codigos.h"
#include "forms/tariffs/generador_formulas.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace tavorix::test {
namespace {

// Drives the tariff windows as a user would, by menu, clicks and keys, and checks what they show
// and what reaches the database. Each fixture first puts its tables in a known state; the test
// then opens a window, acts on it and compares widgets and stored rows. The questions and messages
// pass through guion: an answer is queued with espera before the step that raises the question,
// and cumplido tells afterwards whether the queue was met. Handlers given to alAbrirse must
// likewise be in place before the step that opens their window.
class ReglasTarifas : public ConPantallas {
protected:
    // Loads the codes' table from the CSV file when it has no rows at all; with even one row
    // present it is left as it is. The load runs in a transaction, and require() keeps a failed
    // one from passing silently.
    ReglasTarifas()
    {
        if (app.db.count(interven) == 0)
            app.db
                .transaction(
                    [&] { referencia::cargarArchivo(app.db, interven, sourcePath("datos/interven.csv")); })
                .require();
    }

    // Leaves seguro_t with exactly the codes given, inserted in the order of the list, so a test
    // can count rows and pass codes out of order on purpose. The delete runs before the
    // transaction and is not part of it.
    void primas(std::initializer_list<const char*> codigos)
    {
        app.db.execute("DELETE FROM seguro_t");
        app.db
            .transaction([&] {
                for (const char* codigo : codigos) {
                    Record fila = app.db.newRecord(seguro_t);
                    fila.set(seguro_t.tarifa, codigo);
                    fila.set(seguro_t.denominacion, QString("EJEMPLO Prima ") + codigo);
                    app.db.insert(seguro_t, fila);
                }
            })
            .require();
    }

    // Reads column 0 of the cursor's row, trimmed so that padded codes compare equal to plain
    // ones. With no current row filaActual is negative, and the answer is an empty string instead
    // of a read at an invalid index.
    static QString codigoActual(Rejilla& rejilla)
    {
        const int fila = rejilla.filaActual();
        return fila < 0 ? QString() : rejilla.model()->index(fila, 0).data().toString().trimmed();
    }
};

// Whenever the codes' window is activated the cursor goes to the list, wherever the user had left it; an
// existing row whose description was changed is a change the close box asks about, and Yes stores it.
TEST_F(ReglasTarifas, TheCodesWindowPutsTheCursorInTheListOnComingBack)
{
    auto ventana = abrir(pantallas::tablaIn, {});
    auto* listas = ventana->findChild<QComboBox*>();
    auto* rejilla = ventana->findChild<QTableView*>();
    ASSERT_TRUE(listas && rejilla);
    listas->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), listas);
    // A second window has to take the activation first, otherwise showing ventana again would be
    // no coming back. The focus was put on the combo box above so that finding it in the list
    // proves the move.
    QWidget otra;
    mostrarActiva(otra);
    mostrarActiva(*ventana);
    EXPECT_EQ(QApplication::focusWidget(), rejilla);

    // The record is read before the edit to keep its codi. The click below lands on the grid's row
    // 0, so the test relies on group 1 being the one shown and on both orders starting with the
    // same row.
    const std::optional<Record> primera = app.db.first(interven, where(interven.grupo, "1"));
    ASSERT_TRUE(primera);
    clicCelda(rejilla, 0, 1);
    QTest::keyClick(rejilla, Qt::Key_F2);
    // Ctrl+A selects the old description inside the cell editor, so the typed text replaces it
    // instead of being added to it.
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("EJEMPLO Descripcion cambiada");
    pulsar(Qt::Key_Return);
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
    ventana->close();
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    // Looked up again by group and codi, the two values the edit did not touch, so the comparison
    // is with the stored row and not with the copy read earlier.
    const auto fila =
        app.db.first(interven, where(interven.grupo, "1").also(interven.codi, (*primera)[interven.codi]));
    ASSERT_TRUE(fila);
    EXPECT_EQ((*fila)[interven.descrip].trimmed(), "EJEMPLO Descripcion cambiada");
}

// The picker asked for a version no tariff has says so and answers nothing without showing its list; one
// opened on a code with blanks and in small letters finds it all the same, and F3 goes on to the next code
// that the search box's text begins.
TEST_F(ReglasTarifas, ThePickerSaysWhenNoTariffIsOfferedAndSearchesOnWithF3)
{
    // The codes are out of order on purpose: the picker has to list them as A1, A2, A3, B1, C1,
    // and the check on row 0 would prove nothing if A1 had been inserted first.
    primas({"B1", "A1", "A2", "C1", "A3"});
    app.db.execute("DELETE FROM hono_tab WHERE version = 'N'");
    guion.espera("No hay registros");
    auto vacio =
        registro.crear(app, pantallas::buscarTarifa, {.tabla = "hono_tab", .posicion = "", .version = "N"});
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().titulo, "Tabla vacia");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Informacion);
    // Both outcomes are accepted here: no window at all, or a window that stays hidden and whose
    // result is an empty choice.
    if (vacio) {
        EXPECT_FALSE(vacio->isVisible());
        // The any_cast needs the exact type, the optional and not TarifaElegida itself; any other
        // content throws std::bad_any_cast.
        EXPECT_FALSE(std::any_cast<std::optional<pantallas::TarifaElegida>>(vacio->resultado()));
    }

    auto ventana = abrir(pantallas::buscarTarifa, {.tabla = "seguro_t", .posicion = " a2 ", .version = ""});
    auto& picker = dynamic_cast<BuscarTarifa&>(*ventana);
    Rejilla& rejilla = *picker.rejilla();
    EXPECT_EQ(rejilla.model()->rowCount(), 5);
    EXPECT_EQ(rejilla.model()->index(0, 0).data().toString().trimmed(), "A1") << "in code order";
    EXPECT_EQ(codigoActual(rejilla), "A2");

    // The handler fills in the search box, which opens when a letter is typed in the list below.
    // Selecting all first makes the text exactly "A", whatever the box already held from the key
    // that opened it.
    alAbrirse([](QWidget& busqueda) {
        auto* texto = busqueda.findChild<QLineEdit*>("txtBusqueda");
        ASSERT_TRUE(texto);
        texto->selectAll();
        teclear("A");
        pulsar(Qt::Key_Return);
    });
    teclear("A");
    // The cursor stood on A2, which also begins with A, yet the search lands on A1: it starts from
    // the top of the list and not from the cursor. F3 then goes on from the row found, to A2 and
    // A3.
    EXPECT_EQ(codigoActual(rejilla), "A1");
    pulsar(Qt::Key_F3);
    EXPECT_EQ(codigoActual(rejilla), "A2");
    pulsar(Qt::Key_F3);
    EXPECT_EQ(codigoActual(rejilla), "A3");
    clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
    const auto elegida = std::any_cast<std::optional<pantallas::TarifaElegida>>(ventana->resultado());
    ASSERT_TRUE(elegida);
    EXPECT_EQ(elegida->tarifa.trimmed(), "A3");
}

// The description's text fills the window and follows its size; read only, without its toolbar, the text takes
// the whole height above the buttons.
TEST_F(ReglasTarifas, TheDescriptionsTextFollowsTheWindowsSize)
{
    const pantallas::PeticionDescripcion peticion{.tipo = "4",
                                                  .version = "",
                                                  .colegio = 0,
                                                  .tarifa = "A",
                                                  .descripcion = "EJEMPLO Prima",
                                                  .editar = true};
    auto ventana = abrir(pantallas::ayudaTarifas, peticion);
    auto& ayuda = dynamic_cast<AyudaTarifas&>(*ventana);
    // The text is stored here with the toolbar's button, because the second window opened below
    // for the same tariff has to read it back.
    ayuda.texto()->setPlainText("Tarifa de muestra");
    clic(ayuda.findChild<QToolButton*>("Guardar cambios"));
    const QSize antes = ayuda.texto()->size();
    // Top edge of the text in the window's own coordinates, taken while the toolbar is there; the
    // read-only window is compared with it at the end.
    const int arribaEditando = ayuda.texto()->mapTo(&ayuda, QPoint()).y();
    ayuda.resize(ayuda.size() + QSize(200, 120));
    QApplication::processEvents();
    // The whole growth must go to the text: 200 more in width and 120 more in height, with nothing
    // taken by margins or buttons.
    EXPECT_EQ(ayuda.texto()->width(), antes.width() + 200);
    EXPECT_EQ(ayuda.texto()->height(), antes.height() + 120);
    clic(ayuda.boton("Cmdaceptar"));

    // The request leaves editar out, and its default is what opens the window read only.
    auto lectura = abrir(pantallas::ayudaTarifas, {.tipo = "4", .version = "", .colegio = 0, .tarifa = "A"});
    auto& leida = dynamic_cast<AyudaTarifas&>(*lectura);
    EXPECT_EQ(leida.texto()->toPlainText(), "Tarifa de muestra");
    EXPECT_LT(leida.texto()->mapTo(&leida, QPoint()).y(), arribaEditando) << "no toolbar above it";
}

using GeneradorDeHonorarios = ConVentana;

// The fees generator: a bonus percentage left while the bonus is not ticked becomes 0; a tariff saved with a
// reform minimum of 0 shows its minimum in that box afterwards.
TEST_F(GeneradorDeHonorarios, TheBonusWantsItsBoxAndASavedReformMinimumShowsTheMinimum)
{
    // With both tables emptied, HA is the one tariff there is, so the generator opens on it.
    for (const char* tabla : {"hono_tab", "hono_t1"})
        app.db.execute(QString("DELETE FROM %1").arg(tabla));
    app.db
        .transaction([&] {
            if (app.db.count(moneda) == 0)
                referencia::cargarArchivo(app.db, moneda, sourcePath("datos/moneda.csv"));
            Record tarifa = app.db.newRecord(hono_tab);
            tarifa.set(hono_tab.tarifa, "HA");
            tarifa.set(hono_tab.version, "A");
            tarifa.set(hono_tab.denominacion, "EJEMPLO Honorarios A");
            tarifa.set(hono_tab.formula, "m._D*2");
            tarifa.set(hono_tab.d_pem, true);
            // The minimum is set and the reform minimum is not; after the save the reform box is
            // expected to show this 50 as "50,00".
            tarifa.set(hono_tab.minimo, 50);
            app.db.insert(hono_tab, tarifa);
        })
        .require();
    elegirDelMenu("Mantenimiento/Costes profesionales/Generador de formulas");
    QApplication::processEvents();
    auto* generador = abierta<GeneradorFormulas>();
    ASSERT_TRUE(generador);
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "HA");
    clic(generador->boton("Editar"));
    ASSERT_FALSE(generador->findChild<QCheckBox*>("bonificacion")->isChecked());
    QLineEdit* porcentaje = generador->caja("c_bonificacion");
    QTest::mouseClick(porcentaje, Qt::LeftButton);
    pulsar(Qt::Key_Delete);
    teclear("15");
    // Leaving the box with Tab is what applies the rule: the 15 just typed turns into 0 because
    // the bonus is not ticked.
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(porcentaje->text().trimmed(), "0");

    clic(generador->boton("Agregar"));
    ASSERT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);
    EXPECT_EQ(generador->caja("minimo_reforma")->text().trimmed(), "50,00");
    // The stored percentage is checked too, as the box alone would not show that 0 was saved.
    // value() throws if the tariff is not there.
    EXPECT_EQ(app.db.first(hono_tab, where(hono_tab.tarifa, "HA")).value()[hono_tab.c_bonificacion], 0);
    generador->close();
}

// The premium generator takes its currency's picture again whenever the user comes back to it; the generator
// by codes does not, and takes it on the next move of its bar.
TEST_F(GeneradorDeHonorarios, ThePremiumGeneratorTakesItsCurrencysPictureOnComingBackAndTheCodedOneOnAMove)
{
    app.db.execute("DELETE FROM seguro_t");
    app.db
        .transaction([&] {
            if (app.db.count(moneda) == 0)
                referencia::cargarArchivo(app.db, moneda, sourcePath("datos/moneda.csv"));
            sinTarifasPorCodigos(app, {});
            // Two coded tariffs, because that generator is tested with a move and Siguiente needs
            // a second one to go to. The premium generator is tested without a move, so one
            // premium is enough.
            for (const char* codigo : {"E1", "E2"}) {
                Record tarifa = tarifaPorCodigos(app, codigo, app.ajustes._ncolegio, "EJEMPLO Por codigos");
                tarifa.set(t_hono_t.formula, "m._PEM");
                tarifa.set(t_hono_t.moneda, "Euro");
                app.db.insert(t_hono_t, tarifa);
            }
            Record prima = app.db.newRecord(seguro_t);
            prima.set(seguro_t.tarifa, "A");
            prima.set(seguro_t.denominacion, "EJEMPLO Prima");
            prima.set(seguro_t.formula1, "m._G");
            prima.set(seguro_t.moneda, "Euro");
            app.db.insert(seguro_t, prima);
        })
        .require();
    QDir(carpeta.path()).mkpath("BMPS");
    // One plain colour in a PNG, which loses nothing on saving, so a pixel read from the label can
    // be compared exactly with Qt::blue.
    QImage azul(16, 16, QImage::Format_RGB32);
    azul.fill(Qt::blue);
    ASSERT_TRUE(azul.save(carpeta.filePath("BMPS/azul.png")));
    // Samples the centre of the picture shown. A label without a picture gives an invalid QColor,
    // which differs from blue, so "no picture" and "another picture" both count as not blue.
    const auto color = [](QWidget& generador) {
        const QImage dibujado = generador.findChild<QLabel*>("imagen_moneda")->pixmap().toImage();
        return dibujado.isNull() ? QColor() : dibujado.pixelColor(dibujado.width() / 2, dibujado.height() / 2);
    };
    // The inner block destroys the other window before the generator is activated, so the
    // generator really loses the activation and gets it back.
    const auto volver = [](QWidget& generador) {
        {
            QWidget otra;
            mostrarActiva(otra);
        }
        mostrarActiva(*generador.window());
        QApplication::processEvents();
    };
    const struct {
        const char* entrada;
        bool alVolver;
    } casos[] = {{"Mantenimiento/Prima Regularizable S.R.C./Generador de fórmulas", true},
                 {"Mantenimiento/C.I.P. (Códigos)/Generador de Fórmulas", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        // Each round starts without a picture, since the round before leaves azul.png in the Euro
        // row.
        app.db.execute("UPDATE moneda SET bmp = '', imagen = '' WHERE TRIM(abreviado) = 'Euro'");
        elegirDelMenu(caso.entrada);
        QApplication::processEvents();
        auto* generador = abierta<GeneradorCodigos>();
        ASSERT_TRUE(generador);
        ASSERT_NE(color(*generador), QColor(Qt::blue));
        // The picture changes in the database behind the open window, so blue can appear only if
        // the window reads the currency again.
        app.db.execute("UPDATE moneda SET bmp = '', imagen = 'azul.png' WHERE TRIM(abreviado) = 'Euro'");
        volver(*generador);
        // Checked in both directions: the premium generator must be blue by now, and the coded one
        // must not be yet.
        EXPECT_EQ(color(*generador) == QColor(Qt::blue), caso.alVolver);
        if (!caso.alVolver) {
            clic(generador->boton("Siguiente"));
            EXPECT_EQ(color(*generador), QColor(Qt::blue)) << "after a move";
        }
        // Both menu entries open a GeneradorCodigos, so this window is closed before abierta looks
        // for the next one by that type.
        generador->close();
        QApplication::processEvents();
    }
}

/// Premium tariffs PA, with euro bounds and a label for its budget, and PB, without either; a bracket of PA up
/// to 1.000 pesetas.
class TramosDeTarifas : public ConVentana {
protected:
    // Googletest's fatal assertions cannot be used in a constructor, so a failed transaction is
    // recorded with EXPECT_TRUE and the test body still runs.
    TramosDeTarifas()
    {
        for (const char* tabla : {"seguro_t", "segurot1", "segurotk", "segurot3"})
            app.db.execute(QString("DELETE FROM %1").arg(tabla));
        const Status hecho = app.db.transaction([&] {
            if (app.db.count(moneda) == 0)
                referencia::cargarArchivo(app.db, moneda, sourcePath("datos/moneda.csv"));
            fila(seguro_t, {{"tarifa", "PA"},
                            {"denominacion", "EJEMPLO Prima A"},
                            {"formula1", "m._A*m._G"},
                            {"tabla_k", true},
                            {"tabla_euro", true},
                            {"label_tabla_k", "Presupuesto"}});
            fila(seguro_t, {{"tarifa", "PB"},
                            {"denominacion", "EJEMPLO Prima B"},
                            {"formula1", "m._G"},
                            {"tabla_k", true}});
            fila(segurotk, {{"tarifa", "PA"}, {"desde", 0}, {"hasta", 1000}, {"kbr", 2}});
            // These rows belong to PB by code alone, as PB ticks neither table. They are what the
            // deletion test looks for after PB has been renamed and deleted. Note that segurot1
            // keeps the code in tabla, the others in tarifa.
            fila(segurot1, {{"tabla", "PB"}, {"tipo_i", 14}});
            fila(segurot3, {{"tarifa", "PB"}, {"hasta", 500}});
        });
        EXPECT_TRUE(succeeds(hecho));
    }

    // Inserts one row from pairs of column name and value; columns not named keep what newRecord
    // gives them. The field lookup is dereferenced unchecked, so each name must be a column of
    // that table.
    void fila(const Table& tabla, const std::vector<std::pair<QString, Value>>& valores)
    {
        Record nueva = app.db.newRecord(tabla);
        for (const auto& [campo, valor] : valores)
            nueva.setValue(*tabla.field(campo), valor);
        app.db.insert(tabla, nueva);
    }

    GeneradorCodigos* primas()
    {
        elegirDelMenu("Mantenimiento/Prima Regularizable S.R.C./Generador de fórmulas");
        QApplication::processEvents();
        return abierta<GeneradorCodigos>();
    }
};

// The budget brackets from the menu: each tariff chosen names the first column by its own label and shows the
// euro bounds only when it has them; a new bracket starts at zero in every column, whatever the bracket before
// it reaches.
TEST_F(TramosDeTarifas, EachPremiumTariffChosenNamesItsColumnAndShowsItsEuros)
{
    // The checks live in a handler that runs when the window opens. If it never opened they would
    // all be skipped in silence, so this flag is tested at the end.
    bool abierta = false;
    alAbrirse([&](QWidget& ventana) {
        abierta = true;
        auto& tabla = dynamic_cast<EditorLineas&>(ventana);
        QTableView& rejilla = *tabla.rejilla();
        ASSERT_TRUE(tabla.selector());
        // Columns 2 and 3 hold the euro bounds and must be hidden or shown together; the header of
        // column 0 is the tariff's own label.
        const auto comprueba = [&](const char* cabecera, bool euros) {
            EXPECT_EQ(rejilla.model()->headerData(0, Qt::Horizontal).toString().trimmed(), cabecera);
            EXPECT_EQ(rejilla.isColumnHidden(2), !euros);
            EXPECT_EQ(rejilla.isColumnHidden(3), !euros);
        };
        comprueba("Presupuesto", true);
        tabla.selector()->setFocus();
        pulsar(Qt::Key_Down);
        EXPECT_EQ(tabla.descripcion()->text().trimmed(), "EJEMPLO Prima B");
        // PB was stored without label_tabla_k and tabla_euro, so its header is blank and its euro
        // columns are hidden.
        comprueba("", false);
        tabla.selector()->setFocus();
        pulsar(Qt::Key_Up);
        comprueba("Presupuesto", true);
        ASSERT_EQ(rejilla.model()->rowCount(), 1);

        clic(tabla.boton("CmdNuevo"));
        ASSERT_EQ(rejilla.model()->rowCount(), 2);
        // Each column is checked twice, in the record and in the text shown. The bracket before it
        // ends at 1000, so a lower bound carried over from it would fail at column 0.
        for (int columna = 0; columna < 5; ++columna) {
            SCOPED_TRACE(columna);
            EXPECT_EQ(tabla.filas().at(1).value(columna == 0   ? segurotk.desde
                                                : columna == 1 ? segurotk.hasta
                                                : columna == 2 ? segurotk.desde_euro
                                                : columna == 3 ? segurotk.hasta_euro
                                                               : segurotk.kbr),
                      Value(0));
            QString texto = rejilla.model()->index(1, columna).data().toString();
            // Zeros, separators and blanks are removed and nothing may remain: "0,00" leaves an
            // empty text, while "1.000" would leave "1". A blank cell passes as well.
            EXPECT_TRUE(QString(texto).remove(QRegularExpression("[0.,\\s]")).isEmpty()) << texto.toStdString();
        }
        clic(tabla.boton("Cmdcancelar"));
    });
    elegirDelMenu("Mantenimiento/Prima Regularizable S.R.C./Tabla A. Coef. Ck");
    QApplication::processEvents();
    EXPECT_TRUE(abierta);
}

// The premium generator: a tariff deleted goes alone, its tables' rows stay under its code; a code changed on
// a tariff that names none of its tables asks nothing and waits for the save; closing in edit mode asks with No
// as the answer offered.
TEST_F(TramosDeTarifas, APremiumTariffIsDeletedAloneAndRenamedWithoutAQuestionWhenItNamesNoTable)
{
    GeneradorCodigos* generador = primas();
    ASSERT_TRUE(generador);
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "PA");
    clic(generador->boton("Siguiente"));
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "PB");
    clic(generador->boton("Editar"));
    // PB starts with tabla_k ticked; unticking it leaves the tariff naming no table, which is the
    // condition for changing the code without a question.
    clic(generador->findChild<QCheckBox*>("tabla_k"));
    ASSERT_FALSE(generador->findChild<QCheckBox*>("tabla_k")->isChecked());
    QLineEdit* codigo = generador->caja("tarifa");
    QTest::mouseClick(codigo, Qt::LeftButton);
    codigo->selectAll();
    teclear("PZ");
    pulsar(Qt::Key_Tab);
    // front() after the << is evaluated only when the check fails, that is, when there is at least
    // one message to read.
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Edicion);
    EXPECT_TRUE(app.db.exists(seguro_t.tarifa, "PB")) << "nothing stored before the save";
    clic(generador->boton("Agregar"));
    EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);
    EXPECT_TRUE(app.db.exists(seguro_t.tarifa, "PZ"));
    EXPECT_FALSE(app.db.exists(seguro_t.tarifa, "PB"));
    // The rename changed the code in seguro_t alone, from PB to PZ; the rows of segurot1 are still
    // found under PB.
    EXPECT_TRUE(app.db.exists(segurot1.tabla, "PB")) << "its tables keep their code";

    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "PZ");
    guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::Si);
    clic(generador->boton("Borrar"));
    EXPECT_FALSE(app.db.exists(seguro_t.tarifa, "PZ"));
    EXPECT_TRUE(app.db.exists(segurot1.tabla, "PB"));
    EXPECT_TRUE(app.db.exists(segurot3.tarifa, "PB"));
    EXPECT_TRUE(app.db.exists(seguro_t.tarifa, "PA"));

    // With PZ gone, edit mode is entered on the tariff left, and nothing is typed: being in edit
    // mode is enough for the close to ask.
    clic(generador->boton("Editar"));
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->close();
    QApplication::processEvents();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
    // The default is the answer the question box offers, not the No that the script gave above;
    // the two are separate and only this line checks the first.
    EXPECT_EQ(guion.mensajes.back().porDefecto, Respuesta::No);
}

} // namespace
} // namespace tavorix::test
