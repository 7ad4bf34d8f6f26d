// The rules every browse-and-edit screen of the program keeps alike: the row that stands after a deletion, the
// buttons the list page leaves, and what a click in the list does.
#include "clases/form_tabla.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace tavorix::test {
namespace {

/// Each screen with four rows of its table, none of them held by a rule of the screen against deletion.
const struct Tabla {
    const char* pantalla;
    const char* tabla;
    const char* filas;
} tablas[] = {
    {"col_profesionales", "col_prof",
     "(codigo, tipo, c_nombre) VALUES ('00001', 'AS', 'Uno'), ('00002', 'AT', 'Dos'), "
     "('00003', 'IS', 'Tres'), ('00004', 'IT', 'Cuatro')"},
    {"colegios", "colegios",
     "(codigo, provincia, nombre_c) VALUES ('91', 'Uno', 'Uno'), ('92', 'Dos', 'Dos'), "
     "('93', 'Tres', 'Tres'), ('94', 'Cuatro', 'Cuatro')"},
    {"clientes", "clientes",
     "(codigo, p_nombre) VALUES ('00001', 'Uno'), ('00002', 'Dos'), ('00003', 'Tres'), "
     "('00004', 'Cuatro')"},
    {"tecnicos", "tecnicos",
     "(codigo, nombre) VALUES ('00001', 'Uno'), ('00002', 'Dos'), ('00003', 'Tres'), "
     "('00004', 'Cuatro')"},
    {"moneda", "moneda",
     "(codigo, moneda, abreviado, cambio) VALUES (91, 'Uno', 'A1', 2), (92, 'Dos', 'A2', 2), "
     "(93, 'Tres', 'A3', 2), (94, 'Cuatro', 'A4', 2)"},
    {"bancos", "bancos",
     "(codigo, c_entidad) VALUES ('00001', 'Uno'), ('00002', 'Dos'), ('00003', 'Tres'), "
     "('00004', 'Cuatro')"},
    {"concepto", "concepto",
     "(codigo, concepto) VALUES ('00001', 'Uno'), ('00002', 'Dos'), ('00003', 'Tres'), "
     "('00004', 'Cuatro')"},
};

/// Screens that show only some rows of their table, in an order of their own: the municipalities of the
/// college's province by name, the postal codes of the first province by locality, a model's declarations by
/// their order. Each shows four rows.
const Tabla parciales[] = {
    {"municip", "munici",
     "(provincia, municipio, nombre) VALUES (37, 1, 'Uno'), (37, 2, 'Dos'), (37, 3, 'Tres'), (37, 4, 'Cuatro'), "
     "(45, 5, 'Otra provincia')"},
    {"c_postal", "cpostal",
     "(provincia, cp, poblacion) SELECT coalesce((SELECT min(codigo) FROM cciudad), '01'), cp, poblacion FROM "
     "(SELECT '37001' AS cp, 'Uno' AS poblacion UNION ALL SELECT '37002', 'Dos' UNION ALL SELECT '37003', 'Tres' "
     "UNION ALL SELECT '37004', 'Cuatro') UNION ALL SELECT 'ZZ', '99999', 'Otra provincia'"},
    {"clausula", "clausul",
     "(contrato, tipo, orden, textsimple) VALUES ('contrato01', 'D', 1, 'Uno'), ('contrato01', 'D', 2, 'Dos'), "
     "('contrato01', 'D', 3, 'Tres'), ('contrato01', 'D', 4, 'Cuatro'), ('contrato01', 'E', 1, 'Otra clase'), "
     "('contrato02', 'D', 1, 'Otro modelo')"},
};

/// Every register a deletion is held against.
std::vector<const Tabla*> todasLasTablas()
{
    std::vector<const Tabla*> todas;
    for (const Tabla& caso : tablas)
        todas.push_back(&caso);
    for (const Tabla& caso : parciales)
        todas.push_back(&caso);
    return todas;
}

class TablasDeRegistro : public ConPantallas {
protected:
    FormTabla* abrirTabla(const Tabla& caso)
    {
        app.db.execute(QString("DELETE FROM %1").arg(caso.tabla));
        app.db.execute(QString("INSERT INTO %1 %2").arg(caso.tabla, caso.filas));
        pantalla_.reset();
        pantalla_ = registro.crearMuestra(app, caso.pantalla);
        auto* tabla = dynamic_cast<FormTabla*>(pantalla_.get());
        if (tabla)
            mostrarActiva(*tabla);
        return tabla;
    }

    static QTabWidget* paginas(FormTabla& tabla) { return tabla.findChild<QTabWidget*>("Pageframe1"); }

    /// The page that holds the list, and the first one.
    static int paginaLista(FormTabla& tabla)
    {
        QTabWidget* marco = paginas(tabla);
        for (int i = 0; i < marco->count(); ++i)
            if (marco->widget(i)->isAncestorOf(tabla.rejilla()))
                return i;
        return -1;
    }

    static void clicPagina(FormTabla& tabla, int pagina)
    {
        QTabBar* pestanas = paginas(tabla)->tabBar();
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(pagina).center());
    }

    /// Which of Top, Prev, Next, End, Add, Edit and Delete are enabled, as "1" and "0".
    static QString habilitados(FormTabla& tabla)
    {
        QString estado;
        for (const char* nombre : {"cmdTop", "cmdPrev", "cmdNext", "cmdEnd", "cmdAdd", "cmdEdit", "cmdDelete"})
            estado += tabla.boton(nombre)->isEnabled() ? '1' : '0';
        return estado;
    }

    /// What the list shows in its first column for the record the screen stands on.
    static QString filaActual(FormTabla& tabla)
    {
        const int fila = tabla.cursor().position();
        return tabla.rejilla()->model()->index(fila, 0).data().toString().trimmed();
    }
    static QString fila(FormTabla& tabla, int numero)
    {
        return tabla.rejilla()->model()->index(numero, 0).data().toString().trimmed();
    }

    std::unique_ptr<Formulario> pantalla_;
};

// A record deleted from the data page leaves the screen on the record that followed it, or on the one before
// it when it was the last, with navigation buttons that fit where it then stands; the only record gone, the
// page shows nothing of it. A screen that shows part of its table removes only the rows it showed.
TEST_F(TablasDeRegistro, ADeletionLeavesEveryScreenOnTheNextRecordOrThePreviousOneAfterTheLast)
{
    for (const Tabla* una : todasLasTablas()) {
        const Tabla& caso = *una;
        SCOPED_TRACE(caso.pantalla);
        FormTabla* tabla = abrirTabla(caso);
        ASSERT_TRUE(tabla);
        ASSERT_EQ(tabla->cursor().size(), 4);
        const int filas = tabla->cursor().size();
        const auto guardadas = [&] {
            return app.db.scalar(QString("SELECT count(*) FROM %1").arg(caso.tabla)).toNumber();
        };
        const auto antes = guardadas();
        clic(tabla->boton("cmdTop"));
        clic(tabla->boton("cmdNext"));
        const QString siguiente = fila(*tabla, 2);
        guion.espera("", Respuesta::Si);
        clic(tabla->boton("cmdDelete"));
        ASSERT_EQ(tabla->cursor().size(), filas - 1);
        EXPECT_EQ(filaActual(*tabla), siguiente) << "a middle record";
        EXPECT_EQ(tabla->cursor().position(), 1);
        EXPECT_EQ(habilitados(*tabla), "1111111");

        clic(tabla->boton("cmdEnd"));
        const QString anterior = fila(*tabla, tabla->cursor().size() - 2);
        guion.espera("", Respuesta::Si);
        clic(tabla->boton("cmdDelete"));
        ASSERT_EQ(tabla->cursor().size(), filas - 2);
        EXPECT_EQ(filaActual(*tabla), anterior) << "the last record";
        EXPECT_EQ(tabla->cursor().position(), 1);
        EXPECT_EQ(habilitados(*tabla), "1100111");

        clic(tabla->boton("cmdTop"));
        const QString segunda = fila(*tabla, 1);
        guion.espera("", Respuesta::Si);
        clic(tabla->boton("cmdDelete"));
        ASSERT_EQ(tabla->cursor().size(), 1);
        EXPECT_EQ(filaActual(*tabla), segunda) << "the first record";
        EXPECT_EQ(habilitados(*tabla), "0000111");

        // The data page then shows no value of the record gone: its boxes stand empty, a number at nothing.
        const auto mostrado = [&] {
            QStringList valores;
            static const QRegularExpression nada("^[0.,]*$");
            for (const QLineEdit* caja : paginas(*tabla)->widget(0)->findChildren<QLineEdit*>())
                if (!nada.match(caja->text().trimmed()).hasMatch())
                    valores << caja->objectName() + "=" + caja->text().trimmed();
            return valores;
        };
        ASSERT_FALSE(mostrado().isEmpty());
        guion.espera("", Respuesta::Si);
        clic(tabla->boton("cmdDelete"));
        EXPECT_EQ(tabla->cursor().size(), 0) << "the only record";
        EXPECT_EQ(mostrado(), QStringList());
        EXPECT_EQ(habilitados(*tabla), "0000100");
        EXPECT_EQ(guardadas(), antes - filas) << "only the rows the screen showed are gone";
        EXPECT_TRUE(guion.cumplido());
        guion.mensajes.clear();
    }
}

// A record deleted from the data page leaves the list on the record the page then shows, and that record is
// still the one shown on coming back.
TEST_F(TablasDeRegistro, AfterADeletionOnTheDataPageTheListStandsOnTheRecordShown)
{
    for (const Tabla* una : todasLasTablas()) {
        const Tabla& caso = *una;
        SCOPED_TRACE(caso.pantalla);
        FormTabla* tabla = abrirTabla(caso);
        ASSERT_TRUE(tabla);
        for (const char* ir : {"cmdNext", "cmdEnd"}) {
            SCOPED_TRACE(ir);
            clic(tabla->boton(ir));
            const int sitio = tabla->cursor().position();
            const bool ultima = sitio == tabla->cursor().size() - 1;
            const QString queda = fila(*tabla, ultima ? sitio - 1 : sitio + 1);
            guion.espera("", Respuesta::Si);
            clic(tabla->boton("cmdDelete"));
            ASSERT_EQ(filaActual(*tabla), queda);
            clicPagina(*tabla, paginaLista(*tabla));
            ASSERT_TRUE(tabla->rejilla()->currentIndex().isValid());
            EXPECT_EQ(fila(*tabla, tabla->rejilla()->currentIndex().row()), queda);
            EXPECT_EQ(QApplication::focusWidget(), tabla->rejilla());
            clicPagina(*tabla, 0);
            EXPECT_EQ(filaActual(*tabla), queda);
        }
        EXPECT_TRUE(guion.cumplido());
        guion.mensajes.clear();
    }
}

// A record deleted while its notes are shown leaves that page on the notes of the record that followed it.
TEST_F(TablasDeRegistro, ADeletionOnTheNotesPageShowsTheNextRecordsNotes)
{
    for (const Tabla& caso : tablas) {
        const QString tabla = caso.tabla;
        if (tabla != "clientes" && tabla != "bancos" && tabla != "moneda")
            continue;
        SCOPED_TRACE(caso.pantalla);
        FormTabla* registro = abrirTabla(caso);
        ASSERT_TRUE(registro);
        app.db.execute(QString("UPDATE %1 SET notas = 'Nota de ' || codigo").arg(tabla));
        pantalla_.reset();
        pantalla_ = this->registro.crearMuestra(app, caso.pantalla);
        registro = dynamic_cast<FormTabla*>(pantalla_.get());
        mostrarActiva(*registro);
        clic(registro->boton("cmdNext"));
        QTabWidget* marco = paginas(*registro);
        int notas = -1;
        for (int i = 0; i < marco->count(); ++i)
            if (marco->tabText(i).remove('&') == "Notas")
                notas = i;
        ASSERT_GE(notas, 0);
        clicPagina(*registro, notas);
        auto* memo = marco->widget(notas)->findChild<QPlainTextEdit*>();
        ASSERT_TRUE(memo);
        const QString esta = memo->toPlainText().trimmed();
        clic(registro->boton("cmdNext"));
        const QString siguiente = memo->toPlainText().trimmed();
        clic(registro->boton("cmdPrev"));
        ASSERT_EQ(memo->toPlainText().trimmed(), esta);
        ASSERT_NE(esta, siguiente);
        ASSERT_TRUE(registro->boton("cmdDelete")->isEnabled());
        guion.espera("", Respuesta::Si);
        clic(registro->boton("cmdDelete"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(memo->toPlainText().trimmed(), siguiente);
        guion.mensajes.clear();
    }
}

// The users register, whose list has no cell search of its own, stands after a deletion as every other screen:
// on the user who followed, on the one before when the last went, and on nothing once none is left.
TEST_F(TablasDeRegistro, ADeletedUserLeavesTheRegisterOnTheNextUserOrThePreviousAfterTheLast)
{
    const Tabla usuarios{
        "users_lista", "users",
        "(userid, nombre, user_tipo) VALUES ('ANALISTA', 'Uno', '1'), ('BECARIA', 'Dos', '3'), "
        "('CONTABLE', 'Tres', '3'), ('DELINEANTE', 'Cuatro', '2')"};
    FormTabla* tabla = abrirTabla(usuarios);
    ASSERT_TRUE(tabla);
    ASSERT_EQ(tabla->cursor().size(), 4);
    const struct {
        const char* ir; ///< the button that takes the screen to the user deleted
        int veces;
        const char* queda;
        const char* botones;
    } pasos[] = {
        {"cmdNext", 1, "CONTABLE", "1111111"},
        {"cmdEnd", 1, "CONTABLE", "1100111"},
        {"cmdTop", 1, "CONTABLE", "0000111"},
        {"cmdTop", 1, "", "0000100"},
    };
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.ir + std::string(" ") + paso.queda);
        for (int i = 0; i < paso.veces; ++i)
            clic(tabla->boton(paso.ir));
        guion.espera("", Respuesta::Si);
        clic(tabla->boton("cmdDelete"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(tabla->cursor().isEmpty() ? QString() : filaActual(*tabla), paso.queda);
        EXPECT_EQ(habilitados(*tabla), paso.botones);
    }
    EXPECT_EQ(app.db.count(users), 0);
}

// A row deleted from the list of any screen leaves the list, and the record, on the row that followed it, or on
// the one before when it was the last; a deletion declined leaves both where they stood.
TEST_F(TablasDeRegistro, ARowDeletedFromAnyListLeavesItOnTheNextRowOrThePreviousAfterTheLast)
{
    for (const Tabla* una : todasLasTablas()) {
        const Tabla& caso = *una;
        SCOPED_TRACE(caso.pantalla);
        FormTabla* tabla = abrirTabla(caso);
        ASSERT_TRUE(tabla);
        ASSERT_EQ(tabla->cursor().size(), 4);
        const QString tercera = fila(*tabla, 2);
        clicPagina(*tabla, paginaLista(*tabla));
        Rejilla* rejilla = tabla->rejilla();
        const struct {
            int clicada;
            bool si;
            int filas;
        } pasos[] = {{1, true, 3}, {2, true, 2}, {1, false, 2}};
        for (const auto& paso : pasos) {
            SCOPED_TRACE(testing::Message() << "row " << paso.clicada << (paso.si ? " deleted" : " kept"));
            clicCelda(rejilla, paso.clicada, 0);
            guion.espera("", paso.si ? Respuesta::Si : Respuesta::No);
            clic(tabla->boton("cmdDelete"));
            ASSERT_TRUE(guion.cumplido());
            EXPECT_EQ(tabla->cursor().size(), paso.filas);
            EXPECT_EQ(tabla->cursor().position(), 1);
            EXPECT_EQ(rejilla->currentIndex().row(), 1);
            EXPECT_EQ(rejilla->selectionModel()->selectedRows(), QModelIndexList{rejilla->model()->index(1, 0)})
                << "the row it stands on is the one highlighted";
            EXPECT_EQ(filaActual(*tabla), tercera);
            EXPECT_EQ(habilitados(*tabla), "0000001");
        }
        clicPagina(*tabla, 0);
        EXPECT_EQ(filaActual(*tabla), tercera);
        EXPECT_EQ(habilitados(*tabla), "1100111");
        guion.mensajes.clear();
    }
}

// Turning to the list while editing asks; whatever the answer, the list offers only Eliminar, and back on the
// data page the screen offers again what it offered when the list was opened.
TEST_F(TablasDeRegistro, TheListOfEveryScreenOnlyDeletesAndTheDataPageGivesBackItsButtons)
{
    for (const Tabla& caso : tablas) {
        SCOPED_TRACE(caso.pantalla);
        FormTabla* tabla = abrirTabla(caso);
        ASSERT_TRUE(tabla);
        ASSERT_EQ(tabla->cursor().size(), 4);
        clic(tabla->boton("cmdTop"));
        clic(tabla->boton("cmdNext"));
        clic(tabla->boton("cmdEdit"));
        ASSERT_TRUE(tabla->editable());
        guion.espera("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?",
                     Respuesta::No);
        clicPagina(*tabla, paginaLista(*tabla));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(tabla->editable());
        EXPECT_EQ(habilitados(*tabla), "0000001");
        clicPagina(*tabla, 0);
        EXPECT_EQ(habilitados(*tabla), "1111111");
        guion.mensajes.clear();
    }
}

// A double click on a row of a list only chooses that row: the screen stays on its list, browsing, and back on
// the data page it shows that record with navigation that fits it.
TEST_F(TablasDeRegistro, ADoubleClickInAnyListOnlyChoosesTheRow)
{
    for (const Tabla& caso : tablas) {
        SCOPED_TRACE(caso.pantalla);
        FormTabla* tabla = abrirTabla(caso);
        ASSERT_TRUE(tabla);
        ASSERT_EQ(tabla->cursor().size(), 4);
        const int lista = paginaLista(*tabla);
        clicPagina(*tabla, lista);
        Rejilla* rejilla = tabla->rejilla();
        const int ultima = rejilla->model()->rowCount() - 1;
        const QRect celda = rejilla->visualRect(rejilla->model()->index(ultima, 0));
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, celda.center());
        QTest::mouseDClick(rejilla->viewport(), Qt::LeftButton, {}, celda.center());
        QApplication::processEvents();
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_EQ(paginas(*tabla)->currentIndex(), lista);
        EXPECT_FALSE(tabla->editable());
        EXPECT_EQ(tabla->cursor().position(), ultima);
        clicPagina(*tabla, 0);
        EXPECT_EQ(habilitados(*tabla), "1100111");
        guion.mensajes.clear();
    }
}

// A search typed in any list moves it to the row found, which the data page then shows with the navigation that
// fits it; a search that finds nothing says so and leaves the list, and the record, where they stood.
TEST_F(TablasDeRegistro, ASearchInAnyListMovesTheRecordOnlyWhenItFinds)
{
    for (const Tabla& caso : tablas) {
        SCOPED_TRACE(caso.pantalla);
        FormTabla* tabla = abrirTabla(caso);
        ASSERT_TRUE(tabla);
        ASSERT_EQ(tabla->cursor().size(), 4);
        clicPagina(*tabla, paginaLista(*tabla));
        Rejilla* rejilla = tabla->rejilla();
        int columna = -1;
        for (int c = 0; c < rejilla->model()->columnCount(); ++c)
            if (rejilla->model()->index(2, c).data().toString().trimmed() == "Tres")
                columna = c;
        ASSERT_GE(columna, 0);
        const struct {
            const char* tecleado;
            const char* aviso;
        } busquedas[] = {{"tr", nullptr}, {"zz", " No se encontró : zz"}};
        for (const auto& busqueda : busquedas) {
            SCOPED_TRACE(busqueda.tecleado);
            clicCelda(rejilla, 3, columna);
            clicCelda(rejilla, 0, columna);
            ASSERT_EQ(tabla->cursor().position(), 0);
            alAbrirse([&](QWidget& caja) {
                for (const char* boton : {"Cmdbuscar1", "Cmdcancelar1"})
                    EXPECT_EQ(caja.findChild<QAbstractButton*>(boton)->cursor().shape(), Qt::PointingHandCursor)
                        << boton;
                teclear(QString(busqueda.tecleado).mid(1));
                clic(caja.findChild<QAbstractButton*>("Cmdbuscar1"));
            });
            if (busqueda.aviso)
                guion.espera(busqueda.aviso);
            teclear(QString(busqueda.tecleado).left(1));
            QApplication::setActiveWindow(tabla);
            QApplication::processEvents();
            EXPECT_TRUE(guion.cumplido());
            const int esperada = busqueda.aviso ? 0 : 2;
            EXPECT_EQ(tabla->cursor().position(), esperada);
            EXPECT_EQ(rejilla->currentIndex().row(), esperada);
            clicPagina(*tabla, 0);
            EXPECT_EQ(tabla->cursor().position(), esperada);
            EXPECT_EQ(habilitados(*tabla), busqueda.aviso ? "0011111" : "1111111");
            clicPagina(*tabla, paginaLista(*tabla));
        }
        guion.mensajes.clear();
    }
}

// F3 steps through the rows the last search found: after one of them is deleted from the list it goes on to
// the next of those left, and never to a row that does not match.
TEST_F(TablasDeRegistro, F3AfterADeletionStepsOnlyThroughTheMatchesLeft)
{
    for (const Tabla& caso : tablas) {
        SCOPED_TRACE(caso.pantalla);
        FormTabla* tabla = abrirTabla(caso);
        ASSERT_TRUE(tabla);
        ASSERT_EQ(tabla->cursor().size(), 4);
        clicPagina(*tabla, paginaLista(*tabla));
        Rejilla* rejilla = tabla->rejilla();
        int columna = -1;
        for (int c = 0; c < rejilla->model()->columnCount(); ++c)
            if (rejilla->model()->index(2, c).data().toString().trimmed() == "Tres")
                columna = c;
        ASSERT_GE(columna, 0);
        const auto mostrada = [&] {
            return rejilla->model()->index(rejilla->currentIndex().row(), columna).data().toString().trimmed();
        };
        // "o" anywhere: Uno, Dos and Cuatro, not Tres.
        clicCelda(rejilla, 0, columna);
        alAbrirse([](QWidget& caja) {
            auto* posicion = caja.findChild<QCheckBox*>("chkPosicion");
            if (!posicion->isChecked())
                clic(posicion);
            clic(caja.findChild<QAbstractButton*>("Cmdbuscar1"));
        });
        teclear("o");
        QApplication::setActiveWindow(tabla);
        QApplication::processEvents();
        const QString borrada = mostrada();
        ASSERT_TRUE(borrada.contains('o')) << borrada.toStdString();
        guion.espera("", Respuesta::Si);
        clic(tabla->boton("cmdDelete"));
        ASSERT_EQ(tabla->cursor().size(), 3);
        rejilla->setFocus();
        QStringList vistas;
        for (int i = 0; i < 3; ++i) {
            pulsar(Qt::Key_F3);
            vistas << mostrada();
        }
        // The matches left, as the list shows them: F3 goes from the first to the second and back to the first.
        QStringList quedan;
        for (int fila = 0; fila < rejilla->model()->rowCount(); ++fila)
            if (const QString texto = rejilla->model()->index(fila, columna).data().toString().trimmed();
                texto.contains('o'))
                quedan << texto;
        ASSERT_EQ(quedan.size(), 2);
        EXPECT_FALSE(quedan.contains(borrada));
        EXPECT_EQ(vistas, QStringList({quedan[0], quedan[1], quedan[0]}));
        guion.mensajes.clear();
    }
}

// A new record saved is the record shown, at the end of the code order, with the navigation of the last
// record; the list then stands on it too.
TEST_F(TablasDeRegistro, ANewRecordSavedIsTheLastAndTheListStandsOnIt)
{
    for (const Tabla& caso : tablas) {
        const std::string nombre = caso.pantalla;
        if (nombre != "clientes" && nombre != "tecnicos" && nombre != "concepto")
            continue;
        SCOPED_TRACE(nombre);
        FormTabla* tabla = abrirTabla(caso);
        ASSERT_TRUE(tabla);
        clic(tabla->boton("cmdTop"));
        clic(tabla->boton("cmdAdd"));
        ASSERT_TRUE(tabla->agregando());
        EXPECT_EQ(enfocado(), "codigo");
        pulsar(Qt::Key_Tab);
        teclear("Quinto");
        clic(tabla->boton("cmdAdd"));
        EXPECT_TRUE(guion.mensajes.empty());
        ASSERT_FALSE(tabla->editable());
        ASSERT_EQ(tabla->cursor().size(), 5);
        EXPECT_EQ(tabla->cursor().position(), 4);
        EXPECT_EQ(filaActual(*tabla), "00005");
        EXPECT_EQ(habilitados(*tabla), "1100111");
        clicPagina(*tabla, paginaLista(*tabla));
        EXPECT_EQ(tabla->rejilla()->currentIndex().row(), 4);
        guion.mensajes.clear();
    }
}

// Saving a new record while a taken code is still in its box refuses that code as leaving the box would, and
// stores the record under the code proposed.
TEST_F(TablasDeRegistro, SavingWithATakenCodeInTheBoxStoresTheNewRecordUnderTheProposal)
{
    for (const Tabla& caso : tablas) {
        const std::string nombre = caso.pantalla;
        if (nombre != "clientes" && nombre != "tecnicos" && nombre != "concepto")
            continue;
        SCOPED_TRACE(nombre);
        FormTabla* tabla = abrirTabla(caso);
        ASSERT_TRUE(tabla);
        clic(tabla->boton("cmdAdd"));
        ASSERT_EQ(enfocado(), "codigo");
        auto* codigo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(codigo);
        ASSERT_EQ(codigo->text(), "00005");
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear("2");
        guion.espera("El Código ya existe\nSe incrementará automáticamente el contador");
        clic(tabla->boton("cmdAdd"));
        EXPECT_TRUE(guion.cumplido());
        ASSERT_FALSE(tabla->editable());
        EXPECT_EQ(filaActual(*tabla), "00005");
        EXPECT_EQ(app.db.scalar(QString("SELECT COUNT(*) FROM %1").arg(caso.tabla)).toNumber().toInt(), 5);
        guion.mensajes.clear();
    }
}

// A column of a field shown with its separators, as a currency's rate, is searched by its field: the number
// typed finds the row that holds it.
TEST_F(TablasDeRegistro, ARateShownWithItsSeparatorsIsSoughtAsTheNumberItIs)
{
    const Tabla monedas{
        "moneda", "moneda",
        "(codigo, moneda, abreviado, cambio) VALUES (91, 'Uno', 'A1', 2), (92, 'Dos', 'A2', 3), "
        "(93, 'Tres', 'A3', 166), (94, 'Cuatro', 'A4', 5)"};
    FormTabla* tabla = abrirTabla(monedas);
    ASSERT_TRUE(tabla);
    clicPagina(*tabla, paginaLista(*tabla));
    Rejilla* rejilla = tabla->rejilla();
    int columna = -1;
    for (int c = 0; c < rejilla->model()->columnCount(); ++c)
        if (rejilla->model()->headerData(c, Qt::Horizontal).toString() == "Cambio")
            columna = c;
    ASSERT_GE(columna, 0);
    clicCelda(rejilla, 0, columna);
    alAbrirse([&](QWidget& caja) {
        teclear("66");
        clic(caja.findChild<QAbstractButton*>("Cmdbuscar1"));
    });
    teclear("1");
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_EQ(tabla->cursor().position(), 2);
    EXPECT_EQ(rejilla->currentIndex().row(), 2);
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The mail and web buttons beside a register's address boxes work on the address stored: they are off while
// the bar adds or edits a row and on again once it is saved or given up. On a record card they stay on while
// its record is edited.
TEST_F(TablasDeRegistro, TheMailAndWebButtonsWaitWhileTheBarEdits)
{
    app.ajustes._email = 2;
    const auto encendidos = [](QWidget& pantalla) {
        QString estado;
        for (const char* nombre : {"cmdemail", "cmdir"}) {
            auto* boton = pantalla.findChild<QAbstractButton*>(nombre);
            estado += !boton ? '-' : boton->isEnabled() ? '1' : '0';
        }
        return estado;
    };
    for (const Tabla& caso : tablas) {
        if (std::string_view(caso.pantalla) == "moneda" || std::string_view(caso.pantalla) == "concepto")
            continue;
        SCOPED_TRACE(caso.pantalla);
        FormTabla* tabla = abrirTabla(caso);
        ASSERT_TRUE(tabla);
        EXPECT_EQ(encendidos(*tabla), "11") << "browsing";
        clic(tabla->boton("cmdEdit"));
        ASSERT_TRUE(tabla->editable());
        EXPECT_EQ(encendidos(*tabla), "00") << "editing";
        clic(tabla->boton("cmdEdit"));
        EXPECT_EQ(encendidos(*tabla), "11") << "the edit given up";
        clic(tabla->boton("cmdAdd"));
        ASSERT_TRUE(tabla->agregando());
        EXPECT_EQ(encendidos(*tabla), "00") << "adding";
        clic(tabla->boton("cmdEdit"));
        EXPECT_EQ(encendidos(*tabla), "11") << "the new row given up";
        guion.mensajes.clear();
    }

    std::unique_ptr<Formulario> ficha = abrir(pantallas::fichaCliente, Apertura{Accion::Editar, "00001"});
    ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
    EXPECT_EQ(encendidos(*ficha), "11");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The currencies' list shows its base currency as a tick: that column keeps its tick and a key typed in it
// opens no search box and tells nothing, while the columns of text beside it are searched by typing.
TEST_F(TablasDeRegistro, AColumnOfTicksIsNotSearchedByTyping)
{
    const Tabla monedas{"moneda", "moneda",
                        "(codigo, moneda, abreviado, cambio, base) VALUES (91, 'Uno', 'A1', 2, 0), "
                        "(92, 'Sur', 'A2', 3, 0), (93, 'Tres', 'A3', 4, 0)"};
    FormTabla* tabla = abrirTabla(monedas);
    ASSERT_TRUE(tabla);
    clicPagina(*tabla, paginaLista(*tabla));
    Rejilla* rejilla = tabla->rejilla();
    int base = -1, nombre = -1;
    for (int c = 0; c < rejilla->model()->columnCount(); ++c) {
        const QString cabecera = rejilla->model()->headerData(c, Qt::Horizontal).toString();
        if (cabecera == "Base")
            base = c;
        else if (cabecera == "Moneda")
            nombre = c;
    }
    ASSERT_GE(base, 0);
    ASSERT_GE(nombre, 0);
    clicCelda(rejilla, 0, nombre);
    bool abierta = false;
    alAbrirse([&](QWidget& caja) {
        abierta = true;
        clic(caja.findChild<QAbstractButton*>("Cmdbuscar1"));
    });
    teclear("s");
    EXPECT_TRUE(abierta) << "the column of names";
    EXPECT_EQ(rejilla->model()->data(rejilla->model()->index(rejilla->currentIndex().row(), nombre)).toString(),
              "Sur");

    clicCelda(rejilla, 0, base);
    abierta = false;
    alAbrirse([&](QWidget& caja) {
        abierta = true;
        clic(caja.findChild<QAbstractButton*>("Cmdcancelar1"));
    });
    teclear("s");
    QTest::qWait(50);
    EXPECT_FALSE(abierta) << "the column of ticks";
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_TRUE(guion.notas.isEmpty()) << guion.notas.join('|').toStdString();
    EXPECT_EQ(rejilla->currentIndex().row(), 0);
}

// A record being edited and walked through, every box of the pages it is edited on reached by Tab and left
// without a key typed, holds no change: the close box closes the screen unasked and the row stays as stored.
// Only the currencies ask, as their date box takes today's date each time it is entered. (The map buttons are
// hidden: once passed by, they take the close box away.)
TEST_F(TablasDeRegistro, ARecordWalkedThroughWithoutTypingClosesUnasked)
{
    app.ajustes._vistamaps = false;
    for (const Tabla* una : todasLasTablas()) {
        const Tabla& caso = *una;
        SCOPED_TRACE(caso.pantalla);
        // The rows the practice holds, complete as their screens store them; a table it leaves empty gets the
        // rows of this file, a municipality with its four-digit number.
        if (app.db.scalar(QString("SELECT count(*) FROM %1").arg(caso.tabla)).toNumber() == 0) {
            app.db.execute(QString("INSERT INTO %1 %2").arg(caso.tabla, caso.filas));
            app.db.execute("UPDATE munici SET cod_muni = printf('%04d', municipio)");
        }
        pantalla_ = registro.crearMuestra(app, caso.pantalla);
        auto* tabla = dynamic_cast<FormTabla*>(pantalla_.get());
        ASSERT_TRUE(tabla);
        mostrarActiva(*tabla);
        ASSERT_FALSE(tabla->cursor().isEmpty());
        const Records antes = app.db.select(QString("SELECT * FROM %1 ORDER BY _id").arg(caso.tabla));
        clic(tabla->boton("cmdEdit"));
        ASSERT_TRUE(tabla->editable());
        QTabWidget* marco = paginas(*tabla);
        for (int pagina = 0; pagina < marco->count(); ++pagina) {
            // The list and the picture offer no editing: turning to them asks about the edit.
            if (pagina == paginaLista(*tabla) || marco->tabText(pagina).remove('&') == "Imagen" ||
                !marco->isTabEnabled(pagina))
                continue;
            clicPagina(*tabla, pagina);
            for (int i = 0; i < 40; ++i)
                pulsar(Qt::Key_Tab);
        }
        const bool fecha = std::string(caso.pantalla) == "moneda";
        if (fecha)
            guion.espera("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?",
                         Respuesta::No);
        const auto mensajes = guion.mensajes.size();
        tabla->close();
        EXPECT_FALSE(tabla->isVisible());
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.size(), mensajes + (fecha ? 1 : 0));
        const Records despues = app.db.select(QString("SELECT * FROM %1 ORDER BY _id").arg(caso.tabla));
        ASSERT_EQ(despues.size(), antes.size());
        for (std::size_t i = 0; i < antes.size(); ++i)
            EXPECT_TRUE(std::ranges::equal(antes[i].values(), despues[i].values())) << "row " << i;
        guion.mensajes.clear();
    }
}

} // namespace
} // namespace tavorix::test
