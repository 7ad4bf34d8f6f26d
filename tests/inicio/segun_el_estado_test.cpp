// What the toolbar and the menu offer and open as the state of the practice stands: no current commission, a
// screen in front, the commission the user works on.
#include "clases/ficha.h"
#include "clases/lista.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <optional>

namespace tavorix::test {
namespace {

class SegunElEstado : public ConVentana {
protected:
    SegunElEstado()
    {
        entradaDelMenu("Ayuda"); // makes the window
        mostrarActiva(*ventana);
    }

    /// Opens the menus of the path with the mouse and clicks its last entry.
    void elegir(const QString& ruta) { elegirEnMenu(*ventana->menuBar(), ruta.split('/')); }

    QAbstractButton* boton(const char* nombre) const
    {
        QAction* accion = ventana->barra()->findChild<QAction*>(nombre);
        return accion ? qobject_cast<QAbstractButton*>(ventana->barra()->widgetForAction(accion)) : nullptr;
    }

    /// The screen shown last beside the others, if any.
    Formulario* ultimaAbierta() const
    {
        for (auto abierta = app.abiertas.rbegin(); abierta != app.abiertas.rend(); ++abierta)
            if (*abierta && (*abierta)->isVisible())
                return *abierta;
        return nullptr;
    }
};

// With no current commission, the commission's button asks whether to make one: No opens nothing and leaves
// the button as it was; Yes opens a new commission beside the others and holds the button off.
TEST_F(SegunElEstado, TheCommissionsButtonWithoutACurrentOneAsksToMakeOne)
{
    app.encargo = {};
    QAbstractButton* encargo = boton("CmdEncargo");
    ASSERT_TRUE(encargo);

    guion.espera("¿Desea dar de alta un nuevo Encargo?", Respuesta::No);
    clic(encargo);
    QApplication::processEvents();
    ASSERT_TRUE(guion.cumplido());
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_TRUE(guion.mensajes.back().texto.startsWith("No existe Encargo seleccionado."));
    EXPECT_FALSE(ultimaAbierta());
    EXPECT_TRUE(encargo->isEnabled());

    guion.espera("¿Desea dar de alta un nuevo Encargo?", Respuesta::Si);
    clic(encargo);
    QApplication::processEvents();
    ASSERT_TRUE(guion.cumplido());
    auto* ficha = dynamic_cast<FormPlantilla*>(ultimaAbierta());
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->property("pantalla").toString(), "ficha_encargo");
    EXPECT_EQ(ficha->accion(), Accion::Nuevo);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(ficha->parentWidget()));
    EXPECT_FALSE(encargo->isEnabled());
    ficha->terminar();
    QApplication::processEvents();
    EXPECT_TRUE(encargo->isEnabled());
}

// With no current commission, the viewer's button and its menu entry say there is none and open nothing.
TEST_F(SegunElEstado, TheViewerWithoutACurrentCommissionSaysThereIsNone)
{
    app.encargo = {};
    for (const bool desdeLaBarra : {true, false}) {
        SCOPED_TRACE(desdeLaBarra ? "toolbar" : "menu");
        guion.mensajes.clear();
        guion.espera("No hay Encargos registrados");
        if (desdeLaBarra)
            clic(boton("CmdVerEncargo"));
        else
            elegir("Documentos/Ver Encargo actual");
        QApplication::processEvents();
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
        EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX");
        EXPECT_FALSE(ultimaAbierta());
        EXPECT_TRUE(boton("CmdVerEncargo")->isEnabled());
        EXPECT_TRUE(entradaDelMenu("Documentos/Ver Encargo actual")->isEnabled());
    }
}

// The commission list of Abrir and of the toolbar stands on the current commission, with the keyboard in its
// grid.
TEST_F(SegunElEstado, TheCommissionListStandsOnTheCurrentOneWithTheKeyboardInItsGrid)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    for (const bool desdeLaBarra : {true, false}) {
        SCOPED_TRACE(desdeLaBarra ? "toolbar" : "menu");
        QString fila, enfoque;
        bool enLaRejilla = false;
        alAbrirse([&](QWidget& lista) {
            auto* rejilla = lista.findChild<QTableView*>();
            if (rejilla) {
                const QModelIndex actual = rejilla->currentIndex();
                for (int columna = 0; columna < rejilla->model()->columnCount(); ++columna)
                    fila += rejilla->model()->index(actual.row(), columna).data().toString() + "|";
                enLaRejilla =
                    QApplication::focusWidget() == rejilla ||
                    (QApplication::focusWidget() && rejilla->isAncestorOf(QApplication::focusWidget()));
            }
            enfoque = enfocado();
            lista.close();
        });
        if (desdeLaBarra)
            clic(boton("CmdEncargos"));
        else
            elegir("Archivo/Abrir...");
        QApplication::processEvents();
        EXPECT_TRUE(fila.contains("00002|")) << fila.toStdString();
        EXPECT_TRUE(enLaRejilla) << enfoque.toStdString();
        EXPECT_EQ(app.encargo.codigo, "00002");
    }
}

// The college list of the toolbar offers the region's colleges in capitals and cannot be typed in; while a
// screen is in front, the pointer over it holds it off until it leaves.
TEST_F(SegunElEstado, TheCollegeListIsHeldOffUnderThePointerOnlyWhileAScreenIsInFront)
{
    QComboBox* colegio = ventana->barra()->colegio();
    ASSERT_TRUE(colegio);
    EXPECT_FALSE(colegio->isEditable());
    EXPECT_EQ(colegio->currentText(), app.ajustes._nombrecol.trimmed().toUpper());
    for (int i = 0; i < colegio->count(); ++i)
        EXPECT_EQ(colegio->itemText(i), colegio->itemText(i).toUpper());

    const auto pasar = [&] {
        QTest::mouseMove(colegio, colegio->rect().center());
        QApplication::processEvents();
        const bool encima = colegio->isEnabled();
        QTest::mouseMove(ventana->centralWidget(), ventana->centralWidget()->rect().center());
        QApplication::processEvents();
        return std::pair{encima, colegio->isEnabled()};
    };
    EXPECT_EQ(pasar(), std::pair(true, true)) << "no screen";

    elegir("Mantenimiento/Datos del Colegiado");
    ASSERT_TRUE(ultimaAbierta());
    EXPECT_EQ(pasar(), std::pair(false, true)) << "a card in front";
    ultimaAbierta()->terminar();
    QApplication::processEvents();
}

// Whatever opens a screen beside the others, a button of the toolbar or an entry of the menu chosen with the
// mouse, leaves the keyboard in that screen, not in the toolbar or the menu it came from.
TEST_F(SegunElEstado, AScreenOpenedBesideTheOthersHasTheKeyboard)
{
    cargarDocumentos(app);
    app.db.execute("UPDATE soc_prof SET principal = 1 WHERE codigo = '00001'");
    const QString encargo = "Documentos/Encargo de Intervención Profesional/";
    const struct {
        const char* boton; ///< null: the menu's entry
        QString entrada;
    } casos[] = {
        {"CmdEncargo", {}},
        {"CmdFichaPersonal", {}},
        {"CmdSociedad", {}},
        {"CmdEstudios", {}},
        {"CmdCertificados", {}},
        {"CmdFinal_O", {}},
        {"CmdHojas", {}},
        {"CmdFacturas", {}},
        {"CmdContratos", {}},
        {"CmdListados", {}},
        {nullptr, encargo + "Nuevo Encargo"},
        {nullptr, encargo + "Editar Encargo actual"},
        {nullptr, "Mantenimiento/Datos del Colegiado"},
        {nullptr, "Mantenimiento/Clientes"},
        {nullptr, "Mantenimiento/Bancos"},
        {nullptr, "Mantenimiento/Municipios"},
        {nullptr, "Documentos/Gestión de Contratos"},
        {nullptr, "Gestión Ecónomica/Libro de Facturas y Propuestas de Minuta"},
        {nullptr, "Gestión Ecónomica/Libro de Ingresos"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton ? caso.boton : caso.entrada.toStdString());
        app.encargo = {"00002", "Reforma de cubierta en Béjar"};
        mostrarActiva(*ventana);
        if (caso.boton)
            clic(boton(caso.boton));
        else
            elegir(caso.entrada);
        QApplication::processEvents();
        QTest::qWait(20);
        Formulario* abierta = ultimaAbierta();
        ASSERT_TRUE(abierta);
        QWidget* foco = QApplication::focusWidget();
        EXPECT_TRUE(foco && abierta->isAncestorOf(foco))
            << abierta->property("pantalla").toString().toStdString() << " focus: " << enfocado().toStdString();
        abierta->terminar();
        QApplication::processEvents();
        guion.mensajes.clear();
    }
}

// The professional companies' list of the maintenance menu lists every company, and its Editar opens the card
// of the company chosen in it, not the principal one that the company's own entry opens.
TEST_F(SegunElEstado, TheCompaniesListEditsTheCompanyChosenInIt)
{
    app.db.execute(
        "INSERT INTO soc_prof (codigo, soc_nombre, soc_cif) VALUES ('00002', 'Arcos y Vigas, S.L.P.', "
        "'B11111111')");
    elegir("Mantenimiento/Sociedades Profesionales");
    auto* lista = dynamic_cast<FormLista*>(ultimaAbierta());
    ASSERT_TRUE(lista);
    QTableView* rejilla = lista->rejilla();
    ASSERT_EQ(rejilla->model()->rowCount(), 2);
    int fila = -1;
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < rejilla->model()->columnCount(); ++c)
            if (rejilla->model()->index(i, c).data().toString().contains("Arcos y Vigas"))
                fila = i;
    ASSERT_GE(fila, 0);
    clicCelda(rejilla, fila);
    QString nombre, codigo;
    bool editable = false;
    alAbrirse([&](QWidget& ventana) {
        nombre = ventana.objectName();
        if (auto* ficha = dynamic_cast<FormDatos*>(&ventana)) {
            codigo = ficha->fila()[soc_prof.codigo];
            editable = ficha->editable();
        }
        clic(ventana.findChild<QPushButton*>("Cmdcancelar1"));
    });
    clic(lista->boton("cmd_editar"));
    EXPECT_EQ(nombre, "FormSociedad");
    EXPECT_EQ(codigo, "00002");
    EXPECT_TRUE(editable);
}

// A list inside the main window steps aside with its frame while the card it opened is in front, so that no
// empty frame is left on the desk, and comes back as the screen worked in, with the keyboard in its grid.
TEST_F(SegunElEstado, AListStepsAsideWithItsFrameWhileItsCardIsOpen)
{
    elegir("Mantenimiento/Clientes");
    auto* lista = dynamic_cast<FormLista*>(ultimaAbierta());
    ASSERT_TRUE(lista);
    auto* marco = qobject_cast<QMdiSubWindow*>(lista->parentWidget());
    ASSERT_TRUE(marco) << "a list from the menu stands inside the main window";
    std::optional<bool> marcoVisible;
    alAbrirse([&](QWidget& ficha) {
        marcoVisible = marco->isVisible();
        clic(ficha.findChild<QPushButton*>("Cmdcancelar1"));
    });
    clic(lista->boton("cmd_nueva"));
    ASSERT_TRUE(marcoVisible);
    EXPECT_FALSE(*marcoVisible);
    EXPECT_TRUE(marco->isVisible());
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(marco->mdiArea()->activeSubWindow(), marco);
    EXPECT_EQ(lista->focusWidget(), lista->rejilla());
}

} // namespace
} // namespace tavorix::test
