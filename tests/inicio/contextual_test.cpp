#include "clases/lista.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/encargos.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"
#include "varios/contextual.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace tavorix::test {
namespace {

using Contextual = ConPantallas;

TEST_F(Contextual, TheEditMenuActsOnItsBoxAndClearLeavesTheClipboardAlone)
{
    QLineEdit caja("calle Mayor 5");
    caja.show();
    caja.setFocus();
    QApplication::clipboard()->setText("antes");
    std::unique_ptr<QMenu> menu(menuDeEdicion(&caja));
    QStringList textos;
    for (QAction* accion : menu->actions())
        textos << accion->text();
    EXPECT_EQ(textos, (QStringList{"Cor&tar", "&Copiar", "&Pegar", "&Seleccionar todo", "", "&Borrar"}));
    // Only Seleccionar todo has no picture.
    for (QAction* accion : menu->actions())
        EXPECT_EQ(accion->icon().isNull(), accion->isSeparator() || accion->text() == "&Seleccionar todo")
            << accion->text().toStdString();
    caja.setSelection(0, 6);
    menu->actions().back()->trigger();
    EXPECT_EQ(caja.text(), "Mayor 5");
    EXPECT_EQ(QApplication::clipboard()->text(), "antes");
}

// On a box that takes no typing the edit bars change nothing, as their keys would not: the picture's name of a
// client's card stays what it was, and so does what the card stores; a read-only notes box keeps its text.
TEST_F(Contextual, TheEditMenuChangesNothingInABoxThatTakesNoTyping)
{
    MenuContextual contextual;
    qApp->installEventFilter(&contextual);
    app.db.execute("UPDATE clientes SET foto = 'casa.jpg' WHERE codigo = '00001'");
    std::unique_ptr<Formulario> ficha = abrir(pantallas::fichaCliente, Apertura{Accion::Editar, "00001"});
    auto* paginas = ficha->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    for (int n = 0; n < paginas->count(); ++n)
        if (paginas->tabText(n).remove('&') == "Notas/Imagen")
            QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(n).center());
    auto* nombre = ficha->findChild<QLineEdit*>("ArchivoLogo");
    ASSERT_TRUE(nombre && nombre->isVisible() && nombre->isReadOnly());
    ASSERT_EQ(nombre->text(), "casa.jpg");
    QPlainTextEdit notas("Llamar por la tarde");
    notas.setReadOnly(true);
    notas.show();
    const auto elegir = [](QWidget* caja, const QString& barra) {
        QWidget* destino =
            qobject_cast<QPlainTextEdit*>(caja) ? static_cast<QPlainTextEdit*>(caja)->viewport() : caja;
        const QPoint centro = destino->rect().center();
        QContextMenuEvent evento(QContextMenuEvent::Mouse, centro, destino->mapToGlobal(centro));
        QApplication::sendEvent(destino, &evento);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->objectName(), "edtshort");
        if (caja->inherits("QLineEdit"))
            static_cast<QLineEdit*>(caja)->selectAll();
        else
            static_cast<QPlainTextEdit*>(caja)->selectAll();
        for (QAction* accion : menu->actions())
            if (accion->text() == barra)
                accion->trigger();
        menu->close();
    };
    QApplication::clipboard()->setText("otra.png");
    for (const char* barra : {"Cor&tar", "&Pegar", "&Borrar"}) {
        SCOPED_TRACE(barra);
        elegir(nombre, barra);
        EXPECT_EQ(nombre->text(), "casa.jpg");
        elegir(&notas, barra);
        EXPECT_EQ(notas.toPlainText(), "Llamar por la tarde");
    }
    elegir(nombre, "&Copiar");
    EXPECT_EQ(QApplication::clipboard()->text(), "casa.jpg");
    qApp->removeEventFilter(&contextual);
    clic(ficha->findChild<QPushButton*>("Cmdaceptar1"));
    EXPECT_EQ(app.db.scalar("SELECT foto FROM clientes WHERE codigo = '00001'").toText(), "casa.jpg");
}

TEST_F(Contextual, AListsRowsOfferTheButtonsItShows)
{
    std::unique_ptr<Formulario> lista = abrir(pantallas::buscarC, {"CLIENTE"});
    auto* vista = lista->findChild<QAbstractItemView*>();
    ASSERT_TRUE(vista);
    std::unique_ptr<QMenu> menu(menuListas(vista));
    ASSERT_TRUE(menu);
    QStringList textos;
    for (QAction* accion : menu->actions())
        textos << accion->text();
    EXPECT_EQ(textos, (QStringList{"Añadir registro", "Editar registro", "Ver Registro", "Eliminar registro",
                                   "", "Seleccionar"}));

    // Opened on a starting code the list hides Eliminar, and its menu follows; the company's architects keep
    // their New button shown though disabled, and so keep its entry.
    const struct {
        pantallas::PeticionDirectorio peticion;
        QStringList entradas;
    } otras[] = {
        {{"CLIENTE", QString("00001")},
         {"Añadir registro", "Editar registro", "Ver Registro", "", "Seleccionar"}},
        {{"APA_SOCIEDAD"},
         {"Añadir registro", "Editar registro", "Ver Registro", "Eliminar registro", "", "Seleccionar"}},
    };
    for (const auto& otra : otras) {
        SCOPED_TRACE(otra.peticion.opcion.toStdString());
        std::unique_ptr<Formulario> abierta = abrir(pantallas::buscarC, otra.peticion);
        std::unique_ptr<QMenu> suMenu(menuListas(abierta->findChild<QAbstractItemView*>()));
        ASSERT_TRUE(suMenu);
        QStringList suyas;
        for (QAction* accion : suMenu->actions())
            suyas << accion->text();
        EXPECT_EQ(suyas, otra.entradas);
    }

    std::unique_ptr<Formulario> eleccion =
        abrir(pantallas::buscarC, {"CLIENTE", std::nullopt, {}, "00001", true});
    auto* otra = eleccion->findChild<QAbstractItemView*>();
    ASSERT_TRUE(otra);
    // A list opened to pick a record offers no menu at all, not even Seleccionar.
    std::unique_ptr<QMenu> ninguno(menuListas(otra));
    EXPECT_FALSE(ninguno);
}

// A right click on a row of the commission list offers its shown buttons, Imprimir not among them; below the
// rows the list offers its columns instead.
TEST_F(Contextual, ARowOfTheCommissionListOffersItsBarAndBelowTheRowsItsColumns)
{
    MenuContextual contextual;
    qApp->installEventFilter(&contextual);
    std::unique_ptr<Formulario> lista = abrir(pantallas::buscarEnc, {});
    auto* rejilla = static_cast<FormLista&>(*lista).rejilla();
    const auto clicDerecho = [](QAbstractItemView* vista, QPoint donde) {
        QContextMenuEvent evento(QContextMenuEvent::Mouse, donde, vista->viewport()->mapToGlobal(donde));
        QApplication::sendEvent(vista->viewport(), &evento);
    };

    clicDerecho(rejilla, rejilla->visualRect(rejilla->model()->index(0, 1)).center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->objectName(), "gridoptions");
    QStringList textos;
    for (QAction* accion : menu->actions())
        textos << accion->text();
    EXPECT_EQ(textos, (QStringList{"Añadir registro", "Editar registro", "Ver Registro", "Eliminar registro",
                                   "", "Seleccionar"}));
    menu->close();

    // The column list waits for its choice: it is read and closed once it shows. Its heading is an entry of
    // its own above a line, and each column is ticked while shown.
    QString mostrado;
    QStringList columnas;
    QTimer::singleShot(50, [&mostrado, &columnas] {
        if (auto* abierto = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            mostrado = abierto->objectName();
            for (QAction* accion : abierto->actions())
                columnas << accion->text() + (accion->isChecked() ? "+" : "");
            abierto->close();
        }
    });
    const QRect ultima = rejilla->visualRect(rejilla->model()->index(rejilla->model()->rowCount() - 1, 1));
    ASSERT_LT(ultima.bottom() + 10, rejilla->viewport()->height());
    clicDerecho(rejilla, {ultima.center().x(), ultima.bottom() + 10});
    EXPECT_EQ(mostrado, "ListaDeCampos");
    EXPECT_EQ(columnas, (QStringList{"Lista de campos", "", "Código+", "Título del Encargo+", "Fecha+",
                                     "Emplazamiento+", "Municipio+", "Nº Expte.+"}));

    // A user who may not add records still gets the bar of the disabled Nuevo, which does what it does:
    // nothing.
    app.ajustes._password = true;
    app.usuario._user_add = false;
    std::unique_ptr<Formulario> sinAlta = abrir(pantallas::buscarEnc, {});
    auto* otra = static_cast<FormLista&>(*sinAlta).rejilla();
    clicDerecho(otra, otra->visualRect(otra->model()->index(0, 1)).center());
    auto* barras = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(barras);
    ASSERT_EQ(barras->actions().front()->text(), "Añadir registro");
    EXPECT_TRUE(barras->actions().front()->isEnabled());
    const qsizetype ventanas = QApplication::topLevelWidgets().size();
    barras->actions().front()->trigger();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), ventanas);
    barras->close();
    qApp->removeEventFilter(&contextual);
}

// With the login in use, a user who may add and edit but not delete finds Eliminar off in the client list's
// bar, and "Eliminar registro" chosen from a row's menu deletes nothing, asks nothing and opens no card.
TEST_F(Contextual, WithoutTheDeleteRightEliminarIsOffAndItsMenuEntryDoesNothing)
{
    MenuContextual contextual;
    qApp->installEventFilter(&contextual);
    app.ajustes._password = true;
    app.usuario._user_add = true;
    app.usuario._user_edit = true;
    app.usuario._user_del = false;
    std::unique_ptr<Formulario> lista = abrir(pantallas::buscarC, {"CLIENTE"});
    auto* rejilla = static_cast<FormLista&>(*lista).rejilla();
    ASSERT_TRUE(rejilla);
    for (const auto& [boton, activo] :
         {std::pair{"cmd_nueva", true}, {"cmd_editar", true}, {"cmd_ver", true}, {"cmd_borrar", false}}) {
        auto* b = lista->findChild<QAbstractButton*>(boton);
        ASSERT_TRUE(b) << boton;
        EXPECT_EQ(b->isEnabled(), activo) << boton;
    }
    const qsizetype clientes = app.db.count(tavorix::clientes);
    const qsizetype ventanas = QApplication::topLevelWidgets().size();
    const QPoint donde = rejilla->visualRect(rejilla->model()->index(0, 1)).center();
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, donde);
    QContextMenuEvent evento(QContextMenuEvent::Mouse, donde, rejilla->viewport()->mapToGlobal(donde));
    QApplication::sendEvent(rejilla->viewport(), &evento);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    QAction* eliminar = menu->actions().at(3);
    ASSERT_EQ(eliminar->text(), "Eliminar registro");
    eliminar->trigger();
    menu->close();
    QApplication::processEvents();
    qApp->removeEventFilter(&contextual);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), ventanas);
    EXPECT_THAT(guion.mensajes, testing::IsEmpty());
    EXPECT_EQ(app.db.count(tavorix::clientes), clientes);
}

/// Stands in for the commission card: deletes the commission it was opened to delete, and hands back nothing.
class FichaQueBorra : public Formulario {
public:
    FichaQueBorra(Contexto& app, const Apertura& apertura) : Formulario(app)
    {
        if (apertura.opcion == Accion::Borrar)
            app.db.execute("DELETE FROM encargos WHERE codigo = ?", {apertura.codigo});
        setResultado(QString());
    }

protected:
    void alMostrar() override { QTimer::singleShot(0, this, &Formulario::terminar); }
};

// The commission list's shortcut menu stands the list where its buttons do: Editar, its card handing back
// nothing, on the commission edited; Eliminar on the last row, which becomes the current commission, with the
// keyboard on Aceptar.
TEST_F(Contextual, TheCommissionListStandsAfterItsMenusEditarAndEliminarAsAfterItsButtons)
{
    app.db.execute("INSERT INTO encargos (codigo, titulo) VALUES ('00003', 'Nave'), ('00004', 'Vivienda')");
    registro.registrar(pantallas::fichaEncargo, [](Contexto& app, const Apertura& apertura) -> Formulario* {
        return new FichaQueBorra(app, apertura);
    });
    MenuContextual contextual;
    qApp->installEventFilter(&contextual);
    std::unique_ptr<Formulario> lista = abrir(pantallas::buscarEnc, {});
    auto& encargos = static_cast<FormLista&>(*lista);
    auto* rejilla = encargos.rejilla();
    const auto elegir = [&](int fila, const QString& entrada) {
        const QPoint donde = rejilla->visualRect(rejilla->model()->index(fila, 1)).center();
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, donde);
        QContextMenuEvent evento(QContextMenuEvent::Mouse, donde, rejilla->viewport()->mapToGlobal(donde));
        QApplication::sendEvent(rejilla->viewport(), &evento);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* accion : menu->actions())
            if (accion->text() == entrada) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(accion).center());
                QApplication::processEvents();
                return;
            }
        ADD_FAILURE() << entrada.toStdString();
    };

    elegir(2, "Editar registro");
    EXPECT_EQ(encargos.codigoActual(), "00003");
    EXPECT_TRUE(lista->isVisible());

    elegir(1, "Eliminar registro");
    qApp->removeEventFilter(&contextual);
    EXPECT_EQ(rejilla->model()->rowCount(), 3);
    EXPECT_EQ(encargos.codigoActual(), "00004");
    EXPECT_EQ(app.encargo.codigo, "00004");
    EXPECT_EQ(lista->focusWidget(), encargos.boton("CmdAceptar"));
}

// Seleccionar on a row of the commission list does what its close button does: the row is accepted and becomes
// the current commission.
TEST_F(Contextual, SeleccionarOnARowAcceptsItAsTheCloseButtonDoes)
{
    MenuContextual contextual;
    qApp->installEventFilter(&contextual);
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    std::unique_ptr<Formulario> lista = abrir(pantallas::buscarEnc, {});
    auto* rejilla = static_cast<FormLista&>(*lista).rejilla();
    const QPoint donde = rejilla->visualRect(rejilla->model()->index(1, 1)).center();
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, donde);
    QContextMenuEvent evento(QContextMenuEvent::Mouse, donde, rejilla->viewport()->mapToGlobal(donde));
    QApplication::sendEvent(rejilla->viewport(), &evento);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    QAction* seleccionar = menu->actions().back();
    ASSERT_EQ(seleccionar->text(), "Seleccionar");
    seleccionar->trigger();
    menu->close();
    QApplication::processEvents();
    qApp->removeEventFilter(&contextual);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(std::any_cast<QString>(lista->resultado()), "00002");
    EXPECT_EQ(app.encargo.codigo, "00002");
}

// The commission list opened to pick one shows only Aceptar and Cancelar among its buttons, with the calendar
// buttons of its dates; a right click on a row offers no menu, and a double click picks the row, leaving the
// current commission as it was.
TEST_F(Contextual, APickedCommissionListOffersNoMenuAndADoubleClickPicks)
{
    MenuContextual contextual;
    qApp->installEventFilter(&contextual);
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    std::unique_ptr<Formulario> lista = abrir(pantallas::buscarEnc, {std::nullopt, true});
    for (const char* oculto : {"cmd_nueva", "cmd_editar", "cmd_salir", "cmd_ver", "cmd_borrar", "cmd_imprimir",
                               "CmdRestaurarLista"}) {
        auto* boton = lista->findChild<QAbstractButton*>(oculto);
        ASSERT_TRUE(boton) << oculto;
        EXPECT_FALSE(boton->isVisible()) << oculto;
    }
    for (const char* visible : {"CmdAceptar", "CmdCancelar", "Cmd_date1", "Cmd_date2"}) {
        auto* boton = lista->findChild<QAbstractButton*>(visible);
        ASSERT_TRUE(boton) << visible;
        EXPECT_TRUE(boton->isVisible()) << visible;
    }

    auto* rejilla = static_cast<FormLista&>(*lista).rejilla();
    const QPoint donde = rejilla->visualRect(rejilla->model()->index(1, 1)).center();
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, donde);
    QContextMenuEvent evento(QContextMenuEvent::Mouse, donde, rejilla->viewport()->mapToGlobal(donde));
    QApplication::sendEvent(rejilla->viewport(), &evento);
    QApplication::processEvents();
    QWidget* menu = QApplication::activePopupWidget();
    EXPECT_FALSE(menu);
    if (menu)
        menu->close();
    qApp->removeEventFilter(&contextual);

    QTest::mouseDClick(rejilla->viewport(), Qt::LeftButton, {}, donde);
    QApplication::processEvents();
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(std::any_cast<QString>(lista->resultado()), "00002");
    EXPECT_EQ(app.encargo.codigo, "00001");
}

} // namespace
} // namespace tavorix::test
