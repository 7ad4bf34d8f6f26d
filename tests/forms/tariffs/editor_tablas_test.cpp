// The editors of one table of one tariff as the user works them: which lines they list, where the grid stands
// after Agregar and Eliminar, the questions they ask and what Aceptar and the close box leave in the tables.
#include "clases/pantallas/tarifas.h"
#include "forms/tariffs/editor_lineas.h"
#include "forms/tariffs/generador_codigos.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace tavorix::test {
namespace {

class EditorDeUnaTabla : public ConPantallas {
protected:
    EditorDeUnaTabla()
    {
        for (const char* tabla : {"hono_tab", "hono_t1", "hono_t2", "cuota_ip", "cuota_t1"})
            app.db.execute(QString("DELETE FROM %1").arg(tabla));
        const Status hecho = app.db.transaction([&] {
            fila(hono_tab, {{"tarifa", "TIP"},
                            {"version", "A"},
                            {"denominacion", "EJEMPLO Tip"},
                            {"a_tabla1", true},
                            {"b_tabla2", true},
                            {"label_tabla2", "Clase de obra"}});
            fila(hono_tab, {{"tarifa", "TIP-1"},
                            {"version", "A"},
                            {"denominacion", "EJEMPLO Tip uno"},
                            {"a_tabla1", true}});
            fila(hono_tab, {{"tarifa", "SIN"}, {"version", "A"}, {"denominacion", "EJEMPLO Sin lista"}});
            fila(hono_tab, {{"tarifa", "OTRA"},
                            {"version", "N"},
                            {"denominacion", "EJEMPLO Otra versión"},
                            {"b_tabla2", true}});
            for (const auto& [hasta, k] : {std::pair{1000, "0.5"}, {2000, "0.4"}, {3000, "0.3"}})
                fila(hono_t1, {{"tarifa", "TIP"},
                               {"version", "A"},
                               {"hasta", hasta},
                               {"k_tabla1", *Decimal::parse(std::string_view(k))}});
            fila(hono_t1, {{"tarifa", "TIP-1"}, {"version", "A"}, {"hasta", 500}, {"k_tabla1", 9}});
            fila(cuota_ip, {{"tarifa", "CT"},
                            {"version", "T"},
                            {"colegio", app.ajustes._ncolegio},
                            {"tipo", "2"},
                            {"denominacion", "EJEMPLO Costes"},
                            {"a_tabla1", true}});
            fila(cuota_t1, {{"tarifa", "CT"},
                            {"version", "T"},
                            {"colegio", app.ajustes._ncolegio},
                            {"hasta", 100},
                            {"k_tabla1", 1}});
            fila(cuota_t1,
                 {{"tarifa", "CT"}, {"version", "T"}, {"colegio", 8}, {"hasta", 200}, {"k_tabla1", 2}});
        });
        EXPECT_TRUE(succeeds(hecho));
    }

    void fila(const Table& tabla, const std::vector<std::pair<QString, Value>>& valores)
    {
        Record nueva = app.db.newRecord(tabla);
        for (const auto& [campo, valor] : valores)
            nueva.setValue(*tabla.field(campo), valor);
        app.db.insert(tabla, nueva);
    }

    static EditorLineas& editor(Formulario& ventana) { return dynamic_cast<EditorLineas&>(ventana); }

    static QString celda(const QTableView& rejilla, int fila, int columna)
    {
        return rejilla.model()->index(fila, columna).data().toString().trimmed();
    }

    static QStringList columna(const QTableView& rejilla, int numero)
    {
        QStringList valores;
        for (int i = 0; i < rejilla.model()->rowCount(); ++i)
            valores << celda(rejilla, i, numero);
        return valores;
    }

    static QString rotulo(QWidget& ventana, const char* nombre)
    {
        auto* etiqueta = ventana.findChild<QLabel*>(nombre);
        return etiqueta ? etiqueta->text() : QString("<no %1>").arg(nombre);
    }

    static bool seVe(QWidget& ventana, const char* nombre)
    {
        auto* control = ventana.findChild<QWidget*>(nombre);
        return control && control->isVisible();
    }
};

// An existing tariff: only its own lines, under "Tramos" when it has no label; Eliminar asks about the line,
// its coefficient written with the settings' decimal point as the grid shows it; No keeps it, Yes drops it and
// puts the grid on the first line, the key column with the focus each time; the close box then asks, and No
// leaves the table as it was.
TEST_F(EditorDeUnaTabla, EliminarAsksAboutTheLineAndLeavesTheGridOnTheFirst)
{
    auto ventana = abrir(pantallas::tablah1, {.tarifa = "TIP", .ambito = "A"});
    EditorLineas& tabla = editor(*ventana);
    QTableView& rejilla = *tabla.rejilla();
    EXPECT_EQ(tabla.windowTitle(), "Mantenimiento de TABLAS");
    EXPECT_EQ(rotulo(tabla, "LabelAmbito"), "Tarifas R.D. 314/1979 - Baremos 1987");
    EXPECT_FALSE(tabla.selector() && tabla.selector()->isVisible());
    EXPECT_FALSE(seVe(tabla, "CmdNuevaTarifa"));
    EXPECT_EQ(tabla.descripcion()->text().trimmed(), "EJEMPLO Tip");
    EXPECT_EQ(rejilla.model()->headerData(0, Qt::Horizontal).toString(), "Tramos");
    EXPECT_EQ(rejilla.model()->columnCount(), 2) << "no euro column asked for";
    EXPECT_EQ(rejilla.model()->rowCount(), 3) << "none of TIP-1's";
    EXPECT_EQ(rejilla.currentIndex().row(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &rejilla);

    clicCelda(&rejilla, 2, 1);
    const QString pregunta =
        "¿Desea eliminar el registro seleccionado?\n\nTarifa: TIP            \nCoeficiente: ";
    guion.espera(pregunta, Respuesta::No);
    clic(tabla.boton("CmdBorrar"));
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Borrar registro");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Aviso);
    EXPECT_EQ(guion.mensajes[0].botones, Botones::SiNo);
    EXPECT_EQ(guion.mensajes[0].texto, pregunta + "    0,3000") << "the coefficient with the settings' point";
    EXPECT_EQ(rejilla.model()->rowCount(), 3);
    EXPECT_EQ(QApplication::focusWidget(), &rejilla);
    EXPECT_EQ(rejilla.currentIndex().column(), 0) << "the key column";

    clicCelda(&rejilla, 1, 1);
    guion.espera(pregunta, Respuesta::Si);
    clic(tabla.boton("CmdBorrar"));
    EXPECT_EQ(rejilla.model()->rowCount(), 2);
    EXPECT_EQ(columna(rejilla, 0).join('|'), "1.000,00|3.000,00");
    EXPECT_EQ(rejilla.currentIndex().row(), 0) << "the first line";
    EXPECT_EQ(rejilla.currentIndex().column(), 0) << "the key column";
    EXPECT_EQ(QApplication::focusWidget(), &rejilla);

    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
    tabla.close();
    EXPECT_FALSE(tabla.isVisible());
    ASSERT_GE(guion.mensajes.size(), 3u);
    EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_EQ(app.db.count(hono_t1, where(hono_t1.tarifa, "TIP")), 3);
}

// Lines added to two tariffs chosen one after the other wait together in the buffer, and Aceptar stores both.
TEST_F(EditorDeUnaTabla, LinesOfSeveralTariffsAreStoredTogether)
{
    auto ventana = abrir(pantallas::tablah1, {.ambito = "A"});
    EditorLineas& tabla = editor(*ventana);
    QTableView& rejilla = *tabla.rejilla();
    QComboBox& lista = *tabla.selector();
    ASSERT_EQ(lista.count(), 2) << "the tariffs that have table 1";
    const auto agregarCon = [&](const QString& hasta) {
        clic(tabla.boton("CmdNuevo"));
        const int fila = rejilla.currentIndex().row();
        clicCelda(&rejilla, fila, 0);
        teclear(hasta);
        pulsar(Qt::Key_Tab);
    };
    agregarCon("4000");
    lista.setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(lista.currentData().toString().trimmed(), "TIP-1");
    EXPECT_EQ(rejilla.model()->rowCount(), 1);
    agregarCon("600");
    clic(tabla.boton("Cmdaceptar"));
    EXPECT_EQ(app.db.count(hono_t1, where(hono_t1.tarifa, "TIP")), 4);
    EXPECT_EQ(app.db.count(hono_t1, where(hono_t1.tarifa, "TIP-1")), 2);
    const auto cuatroMil = app.db.first(hono_t1, where(hono_t1.hasta, 4000));
    const auto seiscientos = app.db.first(hono_t1, where(hono_t1.hasta, 600));
    ASSERT_TRUE(cuatroMil && seiscientos);
    EXPECT_EQ((*cuatroMil)[hono_t1.tarifa], "TIP");
    EXPECT_EQ((*seiscientos)[hono_t1.tarifa], "TIP-1");
}

// A list 2 of the new scales: its caption, and an entry typed in stored with its text, value and version.
TEST_F(EditorDeUnaTabla, AnEntryOfAListOfTheNewScales)
{
    auto ventana = abrir(pantallas::tablah2, {.tarifa = "OTRA", .tabla = 2, .ambito = "N"});
    EditorLineas& tabla = editor(*ventana);
    QTableView& rejilla = *tabla.rejilla();
    EXPECT_EQ(rotulo(tabla, "LabelAmbito"), "Nuevos Baremos");
    EXPECT_EQ(rejilla.model()->headerData(0, Qt::Horizontal).toString(), "Tramos");
    EXPECT_EQ(rejilla.model()->rowCount(), 0);
    clic(tabla.boton("CmdNuevo"));
    clicCelda(&rejilla, 0, 0);
    teclear("Vivienda");
    pulsar(Qt::Key_Tab);
    clicCelda(&rejilla, 0, 1);
    teclear("1,5");
    pulsar(Qt::Key_Tab);
    clic(tabla.boton("Cmdaceptar"));
    const auto fila = app.db.first(hono_t2, where(hono_t2.tarifa, "OTRA"));
    ASSERT_TRUE(fila);
    EXPECT_EQ((*fila)[hono_t2.tipo], "Vivienda");
    EXPECT_EQ((*fila)[hono_t2.k_tabla2], 1.5_d);
    EXPECT_EQ((*fila)[hono_t2.version], "N");
    EXPECT_EQ((*fila)[hono_t2.colegio], 0);
}

// The rights by tariff write their amount in the delete question with the settings' decimal point too.
TEST_F(EditorDeUnaTabla, TheRightsByTariffAskWithTheSettingsDecimalPoint)
{
    app.db.execute("DELETE FROM dtvisado");
    app.db.execute("INSERT INTO dtvisado (colegio, tarifa, denominacion, importeptas, importeeuro) "
                   "VALUES (?, 'V1', 'EJEMPLO Visado', 2080, 12.5)",
                   {app.ajustes._ncolegio});
    auto ventana = abrir(pantallas::tablaDV, {.colegio = app.ajustes._ncolegio});
    EditorLineas& tabla = editor(*ventana);
    clicCelda(tabla.rejilla(), 0, 1);
    const QString pregunta =
        "¿Desea eliminar el registro seleccionado?\n\nTarifa: V1\nImporte:      12,50 Euros";
    guion.espera(pregunta, Respuesta::No);
    clic(tabla.boton("CmdBorrar"));
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].texto, pregunta);
    clic(tabla.boton("Cmdcancelar"));
}

// A blank row just added to either visa table cannot be deleted: the button asks nothing and the row stays.
TEST_F(EditorDeUnaTabla, ABlankVisaRowIsNotOfferedForDeletion)
{
    app.db.execute("DELETE FROM d_visado");
    app.db.execute("DELETE FROM dtvisado");
    const std::function<std::unique_ptr<Formulario>()> aperturas[] = {
        [&] { return abrir(pantallas::tablaDI, {.colegio = app.ajustes._ncolegio}); },
        [&] { return abrir(pantallas::tablaDV, {.colegio = app.ajustes._ncolegio}); },
    };
    for (const auto& abrirla : aperturas) {
        auto ventana = abrirla();
        EditorLineas& tabla = editor(*ventana);
        SCOPED_TRACE(tabla.windowTitle().toStdString());
        clic(tabla.boton("CmdNuevo"));
        ASSERT_EQ(tabla.rejilla()->model()->rowCount(), 1);
        EXPECT_EQ(QApplication::focusWidget(), tabla.rejilla());
        EXPECT_EQ(tabla.rejilla()->currentIndex(), tabla.rejilla()->model()->index(0, 0)) << "on the new row";
        clic(tabla.boton("CmdBorrar"));
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_EQ(tabla.rejilla()->model()->rowCount(), 1);
        clic(tabla.boton("Cmdcancelar"));
    }
}

// Agregar appends a line of the tariff, its version and college, proposing nothing, with the grid on it;
// Aceptar stores it, and the lines of other tariffs stay as they were.
TEST_F(EditorDeUnaTabla, AgregarAddsABlankLineOfTheTariffThatAceptarStores)
{
    auto ventana = abrir(pantallas::tablah1, {.tarifa = "TIP", .ambito = "A"});
    EditorLineas& tabla = editor(*ventana);
    QTableView& rejilla = *tabla.rejilla();
    clicCelda(&rejilla, 1, 0);
    clic(tabla.boton("CmdNuevo"));
    ASSERT_EQ(rejilla.model()->rowCount(), 4);
    EXPECT_EQ(rejilla.currentIndex().row(), 3);
    EXPECT_EQ(QApplication::focusWidget(), &rejilla);
    EXPECT_EQ(celda(rejilla, 3, 0), "0,00");
    clic(tabla.boton("Cmdaceptar"));
    EXPECT_FALSE(tabla.isVisible());

    const auto nuevas = app.db.select(hono_t1, where(hono_t1.hasta, 0));
    ASSERT_EQ(nuevas.size(), 1u);
    EXPECT_EQ(nuevas[0][hono_t1.tarifa], "TIP");
    EXPECT_EQ(nuevas[0][hono_t1.version], "A");
    EXPECT_EQ(nuevas[0][hono_t1.colegio], 0);
    EXPECT_EQ(nuevas[0][hono_t1.k_tabla1], 0);
    EXPECT_EQ(app.db.count(hono_t1), 5);
}

// A code that only begins another tariff's is a tariff of its own, new: the caption says so, the key column
// carries the caller's header, one line of the code is there already, and Aceptar stores the line and no
// tariff.
TEST_F(EditorDeUnaTabla, ACodeNotStoredIsANewTariffWhoseLinesAloneAreStored)
{
    auto ventana = abrir(pantallas::tablah1,
                         {.tarifa = "TI", .titulo = "EJEMPLO Ti", .tituloRejilla = "Rango", .ambito = "A"});
    EditorLineas& tabla = editor(*ventana);
    QTableView& rejilla = *tabla.rejilla();
    EXPECT_EQ(tabla.windowTitle(), "Nueva tabla para la Tarifa TI");
    EXPECT_EQ(tabla.descripcion()->text().trimmed(), "EJEMPLO Ti");
    EXPECT_EQ(rejilla.model()->headerData(0, Qt::Horizontal).toString(), "Rango");
    ASSERT_EQ(rejilla.model()->rowCount(), 1);
    clicCelda(&rejilla, 0, 0);
    teclear("5000");
    pulsar(Qt::Key_Tab);
    clic(tabla.boton("Cmdaceptar"));

    const auto lineas = app.db.select(hono_t1, where(hono_t1.tarifa, "TI"));
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0][hono_t1.hasta], 5000);
    EXPECT_EQ(lineas[0][hono_t1.version], "A");
    EXPECT_FALSE(app.db.first(hono_tab, where(hono_tab.tarifa, "TI")));
}

// Whatever table a tariff generator opens for a code it has not stored, the one line of the code shown at
// opening is stored by Aceptar although nothing was typed into it, and no tariff is.
TEST_F(EditorDeUnaTabla, TheFirstLineOfACodeNotStoredIsStoredUntouched)
{
    const struct {
        pantallas::EditorDeTabla pantalla;
        const char* lineas;
        const char* clave;
        const char* maestro;
    } casos[] = {
        {pantallas::tablah1, "hono_t1", "tarifa", "hono_tab"},
        {pantallas::tablah2, "hono_t2", "tarifa", "hono_tab"},
        {pantallas::tablah3, "hono_t3", "tarifa", "hono_tab"},
        {pantallas::tablac1, "cuota_t1", "tarifa", "cuota_ip"},
        {pantallas::tablac2, "cuota_t2", "tarifa", "cuota_ip"},
        {pantallas::tablac3, "cuota_t3", "tarifa", "cuota_ip"},
        {pantallas::tablatC, "t_honotc", "tarifa", "t_hono_t"},
        {pantallas::tablatK, "t_honot1", "tabla", "t_hono_t"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        const auto cuantas = [&](const char* tabla, const char* clave) {
            return app.db.scalar(QString("SELECT count(*) FROM %1 WHERE trim(%2) = 'ZZ'").arg(tabla, clave));
        };
        auto ventana = abrir(caso.pantalla, {.tarifa = "ZZ", .ambito = "A"});
        auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
        ASSERT_EQ(tabla.windowTitle(), "Nueva tabla para la Tarifa ZZ");
        ASSERT_EQ(tabla.rejilla()->model()->rowCount(), 1);
        clic(tabla.boton("Cmdaceptar"));
        EXPECT_FALSE(tabla.isVisible());
        EXPECT_EQ(cuantas(caso.lineas, caso.clave), Value(1));
        EXPECT_EQ(cuantas(caso.maestro, "tarifa"), Value(0));
    }
}

// The college's own versions name the tariff and the college, and list only the college's lines.
TEST_F(EditorDeUnaTabla, TheCollegesVersionNamesTheCollegeAndListsItsLinesOnly)
{
    app.ajustes._nombrecol = "DORVENTAL DEL SUR";
    auto ventana = abrir(pantallas::tablac1, {.tarifa = "CT", .ambito = "T"});
    EditorLineas& tabla = editor(*ventana);
    EXPECT_EQ(rotulo(tabla, "LabelAmbito"), "Tarifa CT del Colegio de Dorvental Del Sur");
    EXPECT_EQ(columna(*tabla.rejilla(), 0), QStringList{"100,00"});
    clic(tabla.boton("CmdNuevo"));
    clic(tabla.boton("Cmdaceptar"));
    const auto nueva = app.db.first(cuota_t1, where(cuota_t1.hasta, 0));
    ASSERT_TRUE(nueva);
    EXPECT_EQ((*nueva)[cuota_t1.version], "T");
    EXPECT_EQ((*nueva)[cuota_t1.colegio], app.ajustes._ncolegio);
}

// Without a code the list offers the tariffs of the version that have the table and starts on the first, whose
// lines then have the focus; choosing another follows its lines and its label, the grid taking the focus.
TEST_F(EditorDeUnaTabla, WithoutACodeTheListOffersTheTariffsThatHaveTheTable)
{
    app.db.execute("UPDATE hono_tab SET b_tabla2 = 1, label_tabla2 = 'Uso' WHERE tarifa = 'TIP-1'");
    auto ventana = abrir(pantallas::tablah2, {.tabla = 2, .ambito = "A"});
    EditorLineas& tabla = editor(*ventana);
    QComboBox& lista = *tabla.selector();
    EXPECT_TRUE(lista.isVisible());
    EXPECT_TRUE(seVe(tabla, "CmdNuevaTarifa"));
    QStringList ofrecidas;
    for (int i = 0; i < lista.count(); ++i)
        ofrecidas << lista.itemData(i).toString().trimmed();
    EXPECT_EQ(ofrecidas, (QStringList{"TIP", "TIP-1"}));
    EXPECT_EQ(lista.currentData().toString().trimmed(), "TIP");
    EXPECT_EQ(QApplication::focusWidget(), tabla.rejilla());
    EXPECT_EQ(tabla.rejilla()->model()->headerData(0, Qt::Horizontal).toString(), "Clase de obra");
    EXPECT_EQ(tabla.rejilla()->model()->columnCount(), 2);

    lista.setFocus();
    pulsar(Qt::Key_Down);
    EXPECT_EQ(lista.currentData().toString().trimmed(), "TIP-1");
    EXPECT_EQ(tabla.descripcion()->text().trimmed(), "EJEMPLO Tip uno");
    EXPECT_EQ(tabla.rejilla()->model()->headerData(0, Qt::Horizontal).toString(), "Uso");
    EXPECT_EQ(QApplication::focusWidget(), tabla.rejilla());
    clic(tabla.boton("Cmdcancelar"));
}

// A line deleted in one tariff is still a change once another tariff is chosen: the close box asks, and Yes
// stores the deletion.
TEST_F(EditorDeUnaTabla, TheCloseBoxAsksForALineDeletedInAnotherTariff)
{
    auto ventana = abrir(pantallas::tablah1, {.ambito = "A"});
    EditorLineas& tabla = editor(*ventana);
    QComboBox& lista = *tabla.selector();
    ASSERT_EQ(lista.currentData().toString().trimmed(), "TIP");
    clicCelda(tabla.rejilla(), 2, 0);
    guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::Si);
    clic(tabla.boton("CmdBorrar"));
    ASSERT_EQ(tabla.rejilla()->model()->rowCount(), 2);
    lista.setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(lista.currentData().toString().trimmed(), "TIP-1");
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
    tabla.close();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(tabla.isVisible());
    EXPECT_EQ(app.db.count(hono_t1, where(hono_t1.tarifa, "TIP")), 2);
}

/// The premium tariffs' table E and budget brackets, and the lists and brackets of the tariffs by codes.
class EditorDeTramos : public ConVentana {
protected:
    EditorDeTramos()
    {
        for (const char* tabla : {"seguro_t", "segurot3", "segurotk", "t_hono_t", "t_honot2", "t_honotc"})
            app.db.execute(QString("DELETE FROM %1").arg(tabla));
        const Status hecho = app.db.transaction([&] {
            fila(seguro_t, {{"tarifa", "PA"},
                            {"denominacion", "EJEMPLO Prima A"},
                            {"e_tabla3", true},
                            {"label_tabla3", "Volumen (m3)"},
                            {"tabla_k", true},
                            {"tabla_euro", true},
                            {"label_tabla_k", "Presupuesto"}});
            fila(
                seguro_t,
                {{"tarifa", "PB"}, {"denominacion", "EJEMPLO Prima B"}, {"e_tabla3", true}, {"tabla_k", true}});
            fila(seguro_t, {{"tarifa", "PC"}, {"denominacion", "EJEMPLO Prima C"}});
            fila(segurot3, {{"tarifa", "PA"}, {"desde", 0}, {"hasta", 1000}, {"importe", 10.5_d}});
            fila(segurot3, {{"tarifa", "PB"}, {"desde", 0}, {"hasta", 500}, {"importe", 7.25_d}});
            for (const char* codigo : {"1", "10"})
                fila(t_hono_t, {{"tarifa", codigo},
                                {"version", "A"},
                                {"denominacion", QString("EJEMPLO Códigos ") + codigo},
                                {"tabla_ck", true},
                                {"tabla_euro", true},
                                {"e_tabla_2", true},
                                {"label_t_e2", "Uso"}});
            for (const auto& [codigo, hasta, c] : {std::tuple{"1", 2000, 2}, {"10", 500, 5}, {"1", 1000, 1}})
                fila(t_honotc, {{"tarifa", codigo}, {"version", "A"}, {"hasta", hasta}, {"coef_c", c}});
            for (const auto& [subtabla, tipo] : {std::pair{1, "Uno"}, {2, "Dos"}})
                fila(t_honot2, {{"tarifa", "1"},
                                {"version", "A"},
                                {"subtabla", subtabla},
                                {"tipo", tipo},
                                {"k_tipo", subtabla}});
        });
        EXPECT_TRUE(succeeds(hecho));
    }

    void fila(const Table& tabla, const std::vector<std::pair<QString, Value>>& valores)
    {
        Record nueva = app.db.newRecord(tabla);
        for (const auto& [campo, valor] : valores)
            nueva.setValue(*tabla.field(campo), valor);
        app.db.insert(tabla, nueva);
    }
};

// Table E from the menu works on the first tariff that has it, offers none in its list and lists the lines of
// every tariff; Eliminar names the line's tariff and amount and leaves the grid on the first line.
TEST_F(EditorDeTramos, TableEFromTheMenuListsEveryLineAndDeletesTheOnePicked)
{
    int filasVistas = -1;
    QString descripcion, cabecera;
    alAbrirse([&](QWidget& ventana) {
        auto& tabla = dynamic_cast<EditorLineas&>(ventana);
        QTableView& rejilla = *tabla.rejilla();
        filasVistas = rejilla.model()->rowCount();
        descripcion = tabla.descripcion()->text().trimmed();
        cabecera = rejilla.model()->headerData(0, Qt::Horizontal).toString();
        EXPECT_EQ(tabla.windowTitle(), "MUSAAT Tabla E");
        EXPECT_TRUE(!tabla.selector() || tabla.selector()->count() == 0);
        EXPECT_FALSE(tabla.boton("CmdNuevaTarifa") && tabla.boton("CmdNuevaTarifa")->isVisible());

        clicCelda(&rejilla, 1, 2);
        const QString pregunta =
            "¿Desea eliminar el registro seleccionado?\n\nTarifa: PB     \nCoeficiente:       7.25";
        guion.espera(pregunta, Respuesta::Si);
        clic(tabla.boton("CmdBorrar"));
        EXPECT_EQ(guion.mensajes.back().texto, pregunta);
        EXPECT_EQ(guion.mensajes.back().titulo, "Borrar registro");
        EXPECT_EQ(rejilla.model()->rowCount(), 1);
        EXPECT_EQ(rejilla.currentIndex().row(), 0);
        EXPECT_EQ(rejilla.currentIndex().column(), 0);
        EXPECT_EQ(QApplication::focusWidget(), &rejilla);

        clic(tabla.boton("CmdNuevo"));
        clic(tabla.boton("Cmdaceptar"));
    });
    elegirDelMenu("Mantenimiento/Prima Regularizable S.R.C./Tabla E");
    QApplication::processEvents();
    EXPECT_EQ(filasVistas, 2);
    EXPECT_EQ(descripcion, "EJEMPLO Prima A");
    EXPECT_EQ(cabecera, "Volumen (m3)");
    EXPECT_EQ(app.db.count(segurot3, where(segurot3.tarifa, "PB")), 0);
    EXPECT_EQ(app.db.count(segurot3, where(segurot3.tarifa, "PA")), 2)
        << "the new line takes the tariff's code";
}

// Table E opened for a tariff lists every tariff's lines and stands on that tariff's first line, at opening and
// after a deletion, even where other tariffs' lines come before it.
TEST_F(EditorDeTramos, TableEOfATariffStandsOnItsFirstLineAfterADeletion)
{
    fila(segurot3, {{"tarifa", "PB"}, {"desde", 501}, {"hasta", 900}, {"importe", 8.5_d}});
    auto ventana = abrir(pantallas::tablasE, {.tarifa = "PB", .tabla = 3});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    QTableView& rejilla = *tabla.rejilla();
    ASSERT_EQ(rejilla.model()->rowCount(), 3) << "PA's line, then PB's two";
    EXPECT_EQ(rejilla.currentIndex().row(), 1);

    clicCelda(&rejilla, 2, 2);
    guion.espera("¿Desea eliminar el registro seleccionado?\n\nTarifa: PB     \nCoeficiente:       8.50",
                 Respuesta::Si);
    clic(tabla.boton("CmdBorrar"));
    ASSERT_EQ(rejilla.model()->rowCount(), 2);
    EXPECT_EQ(rejilla.currentIndex().row(), 1) << "PB's first line, not PA's";
    EXPECT_EQ(rejilla.currentIndex().column(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &rejilla);

    // With none of its lines left, the grid goes to the first line listed.
    guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::Si);
    clic(tabla.boton("CmdBorrar"));
    ASSERT_EQ(rejilla.model()->rowCount(), 1);
    EXPECT_EQ(rejilla.currentIndex().row(), 0);
    clic(tabla.boton("Cmdcancelar"));
    EXPECT_EQ(app.db.count(segurot3, where(segurot3.tarifa, "PB")), 2);
}

// Table E names its key column by the tariff's own label, and leaves it blank when the tariff has none.
TEST_F(EditorDeTramos, TableENamesItsKeyColumnByTheTariffsLabel)
{
    for (const auto& [codigo, cabecera] : {std::pair{"PA", "Volumen (m3)"}, {"PB", ""}}) {
        auto ventana = abrir(pantallas::tablasE, {.tarifa = codigo, .tabla = 3});
        auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
        EXPECT_EQ(tabla.rejilla()->model()->headerData(0, Qt::Horizontal).toString().trimmed(), cabecera)
            << codigo;
        EXPECT_EQ(tabla.descripcion()->text().trimmed(), QString("EJEMPLO Prima ") + codigo[1]);
        clic(tabla.boton("Cmdcancelar"));
    }
}

// The budget brackets name their first column by the tariff's label as stored, blank when it has none, and show
// the euro bounds only for a tariff whose brackets carry them.
TEST_F(EditorDeTramos, TheBudgetBracketsOfATariffWithoutLabelOrEuros)
{
    auto ventana = abrir(pantallas::tablasK, {.tarifa = "PB"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    QTableView& rejilla = *tabla.rejilla();
    EXPECT_EQ(rejilla.model()->headerData(0, Qt::Horizontal).toString().trimmed(), "");
    EXPECT_TRUE(rejilla.isColumnHidden(2));
    EXPECT_TRUE(rejilla.isColumnHidden(3));
    EXPECT_EQ(tabla.descripcion()->text().trimmed(), "EJEMPLO Prima B");
    clic(tabla.boton("Cmdcancelar"));
}

// Table E for a code it does not hold: no tariff of its own, "* " for a name, and its lines take the code.
TEST_F(EditorDeTramos, TableEForACodeItDoesNotHoldMakesNoTariff)
{
    auto ventana = abrir(pantallas::tablasE, {.tarifa = "PZ", .tabla = 3});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    EXPECT_EQ(tabla.descripcion()->text(), "* ");
    EXPECT_FALSE(tabla.selector() && tabla.selector()->isVisible());
    clic(tabla.boton("CmdNuevo"));
    clic(tabla.boton("Cmdaceptar"));
    EXPECT_EQ(app.db.count(segurot3, where(segurot3.tarifa, "PZ")), 1);
    EXPECT_FALSE(app.db.first(seguro_t, where(seguro_t.tarifa, "PZ")));
}

// The budget brackets from the menu: the tariffs that have them, the first shown with its label and its euro
// bounds; a bracket typed in keeps its euros in step and is stored with its tariff's code.
TEST_F(EditorDeTramos, TheBudgetBracketsFromTheMenuAreTypedAndStored)
{
    alAbrirse([&](QWidget& ventana) {
        auto& tabla = dynamic_cast<EditorLineas&>(ventana);
        QTableView& rejilla = *tabla.rejilla();
        EXPECT_EQ(tabla.windowTitle(), "Actualización de tablas (MUSAAT)");
        ASSERT_TRUE(tabla.selector());
        EXPECT_EQ(tabla.selector()->count(), 2);
        EXPECT_EQ(rejilla.model()->headerData(0, Qt::Horizontal).toString(), "Presupuesto");
        EXPECT_FALSE(rejilla.isColumnHidden(2));
        EXPECT_FALSE(rejilla.isColumnHidden(3));
        clic(tabla.boton("CmdNuevo"));
        ASSERT_EQ(rejilla.model()->rowCount(), 1);
        EXPECT_EQ(QApplication::focusWidget(), &rejilla);
        const QModelIndex hasta = rejilla.model()->index(0, 1);
        QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, rejilla.visualRect(hasta).center());
        teclear("1000000");
        pulsar(Qt::Key_Tab);
        clic(tabla.boton("Cmdaceptar"));
    });
    elegirDelMenu("Mantenimiento/Prima Regularizable S.R.C./Tabla A. Coef. Ck");
    QApplication::processEvents();
    const auto tramos = app.db.select(segurotk);
    ASSERT_EQ(tramos.size(), 1u);
    EXPECT_EQ(tramos[0][segurotk.tarifa], "PA");
    EXPECT_EQ(tramos[0][segurotk.hasta], 1'000'000);
    EXPECT_EQ(tramos[0][segurotk.hasta_euro], 6010.12_d);
}

// The coefficient C brackets of one tariff, by ascending upper bound and none of a code that only begins with
// its own; the close box asks about a change left on another bracket too, rather than drop what was typed.
TEST_F(EditorDeTramos, TheCoefficientBracketsInOrderAndTheCloseBoxAsksForAChangeOnAnyOne)
{
    auto ventana = abrir(pantallas::tablatC, {.tarifa = "1", .ambito = "A"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    QTableView& rejilla = *tabla.rejilla();
    ASSERT_EQ(rejilla.model()->rowCount(), 2);
    EXPECT_EQ(tabla.filas().at(0)[t_honotc.hasta], 1000);
    EXPECT_EQ(tabla.filas().at(1)[t_honotc.hasta], 2000);
    auto* ambito = tabla.findChild<QLabel*>("LabelAmbito");
    ASSERT_TRUE(ambito);
    EXPECT_EQ(ambito->text(), "Antiguas Tarifas");

    const QModelIndex coeficiente = rejilla.model()->index(0, 4);
    QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, rejilla.visualRect(coeficiente).center());
    teclear("7");
    pulsar(Qt::Key_Tab);
    clicCelda(&rejilla, 1, 1);
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
    tabla.close();
    EXPECT_FALSE(tabla.isVisible());
    EXPECT_EQ(app.db.count(t_honotc, where(t_honotc.coef_c, 7)), 0);
}

// A coefficient still being typed in its cell when the close box is clicked is a change like any other: the
// close box asks, and Yes stores it.
TEST_F(EditorDeTramos, ACellStillBeingTypedInIsAskedAboutByTheCloseBox)
{
    auto ventana = abrir(pantallas::tablatC, {.tarifa = "1", .ambito = "A"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    QTableView& rejilla = *tabla.rejilla();
    const QModelIndex coeficiente = rejilla.model()->index(0, 4);
    QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, rejilla.visualRect(coeficiente).center());
    teclear("7");
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
    tabla.close();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_FALSE(tabla.isVisible());
    EXPECT_EQ(app.db.count(t_honotc, where(t_honotc.coef_c, 7)), 1);
}

// A list of the tariffs by codes shows its own lines only, under its label; a new line joins that list.
TEST_F(EditorDeTramos, TheSecondListOfACodedTariffShowsAndTakesItsOwnLines)
{
    auto ventana = abrir(pantallas::tablatD, {.tarifa = "1", .tabla = 2, .ambito = "A"});
    auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
    QTableView& rejilla = *tabla.rejilla();
    EXPECT_EQ(rejilla.model()->rowCount(), 1);
    EXPECT_EQ(rejilla.model()->index(0, 0).data().toString().trimmed(), "Dos");
    EXPECT_EQ(rejilla.model()->headerData(0, Qt::Horizontal).toString(), "Uso");
    clic(tabla.boton("CmdNuevo"));
    clic(tabla.boton("Cmdaceptar"));
    const auto nueva = app.db.first(t_honot2, where(t_honot2.tipo, ""));
    ASSERT_TRUE(nueva);
    EXPECT_EQ((*nueva)[t_honot2.tarifa], "1");
    EXPECT_EQ((*nueva)[t_honot2.subtabla], 2);
    EXPECT_EQ((*nueva)[t_honot2.version], "A");
    EXPECT_EQ((*nueva)[t_honot2.colegio], 0);
}

// The editors by codes ask about a deletion with the coefficient written as they write numbers, with a point,
// in ten places and four decimals, after the line's code as stored and five blanks; the settings' comma is not
// taken.
TEST_F(EditorDeTramos, TheEditorsByCodesAskWithTheirOwnPoint)
{
    const struct {
        pantallas::EditorDeTabla pantalla;
        pantallas::PeticionTabla peticion;
        QString pregunta;
    } casos[] = {
        {pantallas::tablatD,
         {.tarifa = "1", .tabla = 2, .ambito = "A"},
         "¿Desea eliminar el registro seleccionado?\n\nTarifa: 1      \nCoeficiente:     2.0000"},
        {pantallas::tablatC,
         {.tarifa = "1", .ambito = "A"},
         "¿Desea eliminar el registro seleccionado?\n\nTarifa: 1      \nCoeficiente:     1.0000"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ventana = abrir(caso.pantalla, caso.peticion);
        auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
        clicCelda(tabla.rejilla(), 0, 0);
        guion.espera(caso.pregunta, Respuesta::No);
        clic(tabla.boton("CmdBorrar"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().texto, caso.pregunta);
        tabla.cancelar();
    }
}

// Table E, the premium and coded brackets and the lists E show their numbers with a comma for thousands and a
// point for decimals, and take them typed so, whatever the settings say; the settings' form is not taken. Each
// is opened as the user reaches it: from the menu, or from the generator by codes with its tariff in edit.
TEST_F(EditorDeTramos, TheTablesOfThePremiumAndOfTheCodesWriteNumbersWithACommaAndAPoint)
{
    ASSERT_EQ(app.ajustes.numeros().point, ",") << "the sample's settings write a decimal comma";
    const int colegio = app.ajustes._ncolegio;
    const Status hecho = app.db.transaction([&] {
        fila(segurotk, {{"tarifa", "PA"}, {"hasta", 1'663'860}, {"hasta_euro", 10'000}, {"kbr", 1.25_d}});
        fila(t_hono_t, {{"tarifa", "CF"},
                        {"version", "C"},
                        {"colegio", colegio},
                        {"denominacion", "EJEMPLO Códigos del colegio"},
                        {"tabla_cc", true},
                        {"tabla_euro", true},
                        {"e_tabla_1", true}});
        fila(t_honotc, {{"tarifa", "CF"},
                        {"version", "C"},
                        {"colegio", colegio},
                        {"hasta", 1'663'860},
                        {"hasta_euro", 10'000},
                        {"coef_c", 1.25_d}});
        fila(t_honot2, {{"tarifa", "CF"},
                        {"version", "C"},
                        {"colegio", colegio},
                        {"subtabla", 1},
                        {"tipo", "Vivienda"},
                        {"k_tipo", 12.5_d}});
    });
    ASSERT_TRUE(succeeds(hecho));

    using Trabajo = std::function<void(EditorLineas&)>;
    const auto delMenu = [this](const QString& entrada) {
        return [this, entrada](const Trabajo& trabajo) {
            alAbrirse([trabajo](QWidget& ventana) { trabajo(dynamic_cast<EditorLineas&>(ventana)); });
            elegirDelMenu(entrada);
            QApplication::processEvents();
        };
    };
    // The generator stands on the college's tariff CF, the first of its version; its tables open in edit.
    const auto delGenerador = [this](const char* boton, bool alLado) {
        return [this, boton, alLado](const Trabajo& trabajo) {
            elegirDelMenu("Mantenimiento/C.I.P. (Códigos)/Generador de Fórmulas");
            auto* generador = abierta<GeneradorCodigos>();
            ASSERT_TRUE(generador);
            ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "CF");
            clic(generador->boton("Editar"));
            if (alLado) {
                clic(generador->boton(boton));
                ASSERT_FALSE(app.abiertas.empty());
                auto* lista = dynamic_cast<EditorLineas*>(app.abiertas.back().data());
                ASSERT_TRUE(lista);
                mostrarActiva(*lista);
                trabajo(*lista);
            } else {
                alAbrirse([trabajo](QWidget& ventana) { trabajo(dynamic_cast<EditorLineas&>(ventana)); });
                clic(generador->boton(boton));
            }
            QApplication::processEvents();
            clic(generador->boton("Editar")); // back to browsing, nothing changed
            generador->close();
        };
    };
    struct Caso {
        const char* pantalla;
        std::function<void(const Trabajo&)> abrir;
        std::vector<std::pair<int, QString>> vistas; ///< cells of the first row, as shown at opening
        int columna;                                 ///< the cell of the first row typed into
        QString ajeno;                               ///< the same number in the settings' form: not taken
        QString tecleado;
        const Table& tabla;
        const FieldBase& campo;
        Decimal guardado;
        std::pair<int, QString> despues; ///< a cell of the first row once the typed one is left
    };
    const Caso casos[] = {
        {"tablas_e",
         delMenu("Mantenimiento/Prima Regularizable S.R.C./Tabla E"),
         {{1, "1,000"}, {2, "10.50"}},
         2,
         "1.234,56",
         "1,234.56",
         segurot3,
         segurot3.importe,
         1234.56_d,
         {2, "1,234.56"}},
        {"tablas_k",
         delMenu("Mantenimiento/Prima Regularizable S.R.C./Tabla A. Coef. Ck"),
         {{1, "1,663,860"}, {3, "10,000.00"}, {4, "1.250"}},
         1,
         "1.000.000",
         "1,000,000",
         segurotk,
         segurotk.hasta,
         Decimal(1'000'000),
         {3, "6,010.12"}},
        {"tablat_c",
         delGenerador("CmdTabla_tabla_cc", false),
         {{1, "1,663,860"}, {3, "10,000.00"}, {4, "1.250"}},
         3,
         "700.000.000,00",
         "700,000,000.00",
         t_honotc,
         t_honotc.hasta_euro,
         Decimal(700'000'000),
         {1, "99,999,999,999"}},
        {"tablat_d",
         delGenerador("CmdTabla_e_tabla_1", true),
         {{1, "12.50"}},
         1,
         "7,25",
         "7.25",
         t_honot2,
         t_honot2.k_tipo,
         7.25_d,
         {1, "7.25"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.pantalla);
        bool trabajado = false;
        caso.abrir([&](EditorLineas& tabla) {
            trabajado = true;
            EXPECT_EQ(tabla.objectName(), caso.pantalla);
            QTableView& rejilla = *tabla.rejilla();
            for (const auto& [columna, texto] : caso.vistas)
                EXPECT_EQ(rejilla.model()->index(0, columna).data().toString(), texto) << "column " << columna;
            const Decimal antes = tabla.filas().at(0).value(caso.campo).toNumber();
            for (const QString& texto : {caso.ajeno, caso.tecleado}) {
                clicCelda(&rejilla, 0, caso.columna);
                teclear(texto);
                pulsar(Qt::Key_Tab);
                if (texto == caso.ajeno) {
                    EXPECT_EQ(tabla.filas().at(0).value(caso.campo).toNumber(), antes)
                        << "not taken: " << texto.toStdString();
                }
            }
            EXPECT_EQ(tabla.filas().at(0).value(caso.campo).toNumber(), caso.guardado);
            EXPECT_EQ(rejilla.model()->index(0, caso.despues.first).data().toString(), caso.despues.second);
            clic(tabla.boton("Cmdaceptar"));
        });
        EXPECT_TRUE(trabajado);
        EXPECT_EQ(app.db.count(caso.tabla, where(caso.campo, caso.guardado)), 1) << "stored";
    }
}

/// Two premium tariffs with their coefficients Cc by intervention and works type.
class CoeficientesCc : public ConVentana {
protected:
    CoeficientesCc()
    {
        for (const char* tabla : {"seguro_t", "segurot1"})
            app.db.execute(QString("DELETE FROM %1").arg(tabla));
        const Status hecho = app.db.transaction([&] {
            for (const char* codigo : {"PA", "PB"}) {
                Record tarifa = app.db.newRecord(seguro_t);
                tarifa.set(seguro_t.tarifa, codigo);
                tarifa.set(seguro_t.denominacion, QString("EJEMPLO Prima ") + codigo);
                app.db.insert(seguro_t, tarifa);
            }
            for (const auto& [codigo, intervencion, obra, c] :
                 {std::tuple{"PA", 14, 1, 1.0_d}, {"PB", 14, 3, 1.5_d}, {"PB", 10, 2, 2.0_d}}) {
                Record fila = app.db.newRecord(segurot1);
                fila.set(segurot1.tabla, codigo);
                fila.set(segurot1.tipo_i, intervencion);
                fila.set(segurot1.tipo_o, obra);
                fila.set(segurot1.coef_c, c);
                fila.set(segurot1.minimo, 10);
                app.db.insert(segurot1, fila);
            }
        });
        EXPECT_TRUE(succeeds(hecho));
    }
};

// From the menu: the first tariff, then the one chosen with the cursor in the intervention column; a minimum
// left in its cell is offered to the whole tariff, and only to it; Eliminar names the row's types.
TEST_F(CoeficientesCc, TheMenusTableCTheMinimumOfATariffAndADeletion)
{
    alAbrirse([&](QWidget& ventana) {
        auto& tabla = dynamic_cast<EditorLineas&>(ventana);
        QTableView& rejilla = *tabla.rejilla();
        EXPECT_EQ(tabla.windowTitle(), "Tablas MUSAAT - Coef. Cc y Minimos -");
        ASSERT_TRUE(tabla.selector());
        EXPECT_EQ(tabla.descripcion()->text().trimmed(), "EJEMPLO Prima PA");
        EXPECT_EQ(rejilla.model()->rowCount(), 1);

        tabla.selector()->setFocus();
        pulsar(Qt::Key_Down);
        EXPECT_EQ(tabla.descripcion()->text().trimmed(), "EJEMPLO Prima PB");
        ASSERT_EQ(rejilla.model()->rowCount(), 2);
        EXPECT_EQ(rejilla.model()->index(0, 0).data(Qt::EditRole).toString(), "10") << "by intervention type";
        EXPECT_EQ(QApplication::focusWidget(), &rejilla);
        EXPECT_EQ(rejilla.currentIndex().column(), 0);

        guion.espera("¿Desea aplicar la cuantía mínima de 25 a la Tarifa  PB ?", Respuesta::Si);
        const QModelIndex minimo = rejilla.model()->index(1, 3);
        QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, rejilla.visualRect(minimo).center());
        teclear("25");
        pulsar(Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_FALSE(guion.mensajes.empty());
        EXPECT_EQ(guion.mensajes.back().titulo, "Aplicar Tarifa Mínima Global");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Informacion);
        EXPECT_EQ(rejilla.currentIndex(), rejilla.model()->index(1, 0));

        const QString pregunta =
            "¿Desea eliminar el registro seleccionado?\n\nTarifa: PB\nTipo Interv. Prof.: 14\n"
            "Tipo Obra:  3\nCoeficiente:  1.500";
        guion.espera(pregunta, Respuesta::Si);
        clic(tabla.boton("CmdBorrar"));
        EXPECT_EQ(guion.mensajes.back().texto, pregunta);
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
        EXPECT_EQ(rejilla.model()->rowCount(), 1);
        EXPECT_EQ(rejilla.currentIndex().row(), 0);
        clic(tabla.boton("Cmdaceptar"));
    });
    elegirDelMenu("Mantenimiento/Prima Regularizable S.R.C./Tabla B. Coef. Cc");
    QApplication::processEvents();
    const auto filas = app.db.select(segurot1);
    ASSERT_EQ(filas.size(), 2u);
    for (const Record& fila : filas)
        EXPECT_EQ(fila[segurot1.minimo], fila[segurot1.tabla] == "PB" ? 25 : 10)
            << fila[segurot1.tabla].toStdString();
}

// A minimum refused for the rest of the tariff stays in its own row. Agregar puts the cursor in the new row's
// intervention cell, and a new row left blank is no change: the close box of either table of coefficients by
// types closes without a word and stores nothing.
TEST_F(CoeficientesCc, ABlankNewRowIsNoChangeToAskAbout)
{
    const auto abrirPB = [&] {
        auto ventana = abrir(pantallas::tablasC, {.tarifa = "PB"});
        QApplication::setActiveWindow(ventana.get());
        QApplication::processEvents();
        return ventana;
    };
    auto ventana = abrirPB();
    auto* tabla = &dynamic_cast<EditorLineas&>(*ventana);
    QTableView* rejilla = tabla->rejilla();
    ASSERT_EQ(rejilla->model()->rowCount(), 2);
    guion.espera("¿Desea aplicar la cuantía mínima de 40 a la Tarifa  PB ?", Respuesta::No);
    const QModelIndex minimo = rejilla->model()->index(0, 3);
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(minimo).center());
    teclear("40");
    pulsar(Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(rejilla->model()->index(0, 3).data(Qt::EditRole).toString(), "40,00");
    EXPECT_EQ(rejilla->model()->index(1, 3).data(Qt::EditRole).toString(), "10,00") << "No keeps it to its row";
    clic(tabla->boton("Cmdcancelar"));

    ventana = abrirPB();
    tabla = &dynamic_cast<EditorLineas&>(*ventana);
    rejilla = tabla->rejilla();
    clic(tabla->boton("CmdNuevo"));
    ASSERT_EQ(rejilla->model()->rowCount(), 3);
    EXPECT_EQ(QApplication::focusWidget(), rejilla);
    EXPECT_EQ(rejilla->currentIndex(), rejilla->model()->index(2, 0)) << "the new row's intervention cell";
    const std::size_t antes = guion.mensajes.size();
    EXPECT_TRUE(tabla->close());
    EXPECT_EQ(guion.mensajes.size(), antes) << "no question";
    EXPECT_EQ(app.db.count(segurot1), 3);
    EXPECT_EQ(app.db.count(segurot1, where(segurot1.minimo, 40)), 0);

    // So with the coefficients K of a code not stored yet, which open on a blank first row: nothing is asked
    // and nothing stored, no row nor tariff.
    auto nuevo = abrir(pantallas::tablatK, {.tarifa = "ZZ", .titulo = "EJEMPLO Nueva", .ambito = "C"});
    auto& porCodigos = dynamic_cast<EditorLineas&>(*nuevo);
    ASSERT_EQ(porCodigos.rejilla()->model()->rowCount(), 1);
    const std::size_t antesK = guion.mensajes.size();
    EXPECT_TRUE(porCodigos.close());
    EXPECT_EQ(guion.mensajes.size(), antesK) << "no question";
    EXPECT_EQ(app.db.count(t_honot1, where(t_honot1.tabla, "ZZ")), 0);
    EXPECT_EQ(app.db.count(t_hono_t, where(t_hono_t.tarifa, "ZZ")), 0);
}

// Both visa-rights tables put the user back in their list after the delete question, whatever the answer: on
// the first row after Yes, on the row he was on after No.
TEST_F(EditorDeUnaTabla, AVisaRowsDeletionLeavesTheUserInTheList)
{
    app.db.execute("DELETE FROM d_visado");
    app.db.execute("DELETE FROM dtvisado");
    for (const auto& [hasta, importe] : {std::pair{1000, 10}, {2000, 20}, {3000, 30}})
        app.db.execute("INSERT INTO d_visado (colegio, hastaptas, importeptas, hastaeuro, importeeuro) "
                       "VALUES (?, ?, ?, ?, ?)",
                       {app.ajustes._ncolegio, hasta * 166, importe * 166, hasta, importe});
    for (const char* codigo : {"V1", "V2", "V3"})
        app.db.execute("INSERT INTO dtvisado (colegio, tarifa, denominacion, importeptas, importeeuro) "
                       "VALUES (?, ?, 'EJEMPLO Visado', 2080, 12.5)",
                       {app.ajustes._ncolegio, QString(codigo)});
    const std::function<std::unique_ptr<Formulario>()> aperturas[] = {
        [&] { return abrir(pantallas::tablaDI, {.colegio = app.ajustes._ncolegio}); },
        [&] { return abrir(pantallas::tablaDV, {.colegio = app.ajustes._ncolegio}); },
    };
    for (const auto& abrirla : aperturas) {
        auto ventana = abrirla();
        EditorLineas& tabla = editor(*ventana);
        SCOPED_TRACE(tabla.windowTitle().toStdString());
        mostrarActiva(tabla);
        QAbstractItemView* rejilla = tabla.rejilla();
        ASSERT_EQ(rejilla->model()->rowCount(), 3);
        for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
            clicCelda(rejilla, 2, 1);
            tabla.boton("Cmdaceptar")->setFocus(); // the user had gone on to the buttons
            guion.espera("¿Desea eliminar el registro seleccionado?", respuesta);
            clic(tabla.boton("CmdBorrar"));
            ASSERT_TRUE(guion.cumplido());
            EXPECT_EQ(QApplication::focusWidget(), rejilla);
            EXPECT_EQ(rejilla->currentIndex().row(), respuesta == Respuesta::Si ? 0 : 2);
        }
        EXPECT_EQ(rejilla->model()->rowCount(), 2);
        clic(tabla.boton("Cmdcancelar"));
    }
}

// Opened without a tariff code, an editor of a tariff's table offers its list of tariffs on the first one and
// then gives the keyboard to that tariff's lines, as it does when it opens on a code.
TEST_F(EditorDeUnaTabla, AnEditorOpenedOnItsListOfTariffsEndsInTheGrid)
{
    for (const pantallas::EditorDeTabla pantalla : {pantallas::tablah1, pantallas::tablah2}) {
        SCOPED_TRACE(pantalla.nombre);
        auto ventana =
            abrir(pantalla, {.tabla = std::string_view(pantalla.nombre) == pantallas::tablah1.nombre ? 1 : 2,
                             .ambito = "A"});
        EditorLineas& tabla = editor(*ventana);
        mostrarActiva(tabla);
        ASSERT_TRUE(tabla.selector()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), tabla.rejilla());
        clic(tabla.boton("Cmdcancelar"));
    }
}

// So do the coded quota's brackets and coefficients by type and the premium's table E, opened without a code.
TEST_F(EditorDeTramos, TheCodedQuotasTablesAndThePremiumsTableEOpenedWithoutACodeEndInTheGrid)
{
    for (const pantallas::EditorDeTabla pantalla :
         {pantallas::tablatC, pantallas::tablatK, pantallas::tablasE}) {
        SCOPED_TRACE(pantalla.nombre);
        auto ventana = abrir(pantalla, {.tarifa = "", .tabla = 3, .ambito = "A"});
        auto& tabla = dynamic_cast<EditorLineas&>(*ventana);
        mostrarActiva(tabla);
        EXPECT_EQ(QApplication::focusWidget(), tabla.rejilla());
        clic(tabla.boton("Cmdcancelar"));
    }
}

// A tariff made with the new-tariff button starts with its first line, current and with the keyboard in the
// grid.
TEST_F(EditorDeUnaTabla, ANewTariffMadeWithItsButtonLeavesTheUserOnItsFirstLine)
{
    auto ventana = abrir(pantallas::tablah1, {.tabla = 1, .ambito = "A"});
    EditorLineas& tabla = editor(*ventana);
    mostrarActiva(tabla);
    alAbrirse([](QWidget& dialogo) {
        teclear("NT");
        pulsar(Qt::Key_Tab);
        teclear("EJEMPLO Nueva");
        clic(dialogo.findChild<QPushButton*>("Cmdaceptar"));
    });
    tabla.selector()->setFocus();
    clic(tabla.boton("CmdNuevaTarifa"));
    ASSERT_EQ(tabla.selector()->currentData().toString().trimmed(), "NT");
    QTableView& rejilla = *tabla.rejilla();
    ASSERT_EQ(rejilla.model()->rowCount(), 1);
    QApplication::setActiveWindow(&tabla); // back from the dialog
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &rejilla);
    EXPECT_EQ(rejilla.currentIndex().row(), 0);
    clic(tabla.boton("Cmdcancelar"));
}

} // namespace
} // namespace tavorix::test
