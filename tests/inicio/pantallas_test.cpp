#include "clases/ficha.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace tavorix::test {
namespace {

constexpr QSize pantallaPequena{1366, 768};

QString carpetaDeCapturas()
{
    const QString carpeta = QDir(QCoreApplication::applicationDirPath()).filePath("../screens");
    QDir().mkpath(carpeta);
    return QDir(carpeta).absolutePath();
}

// The sample practice over the tables an installation ships with, so that trees, lists and tariffs show
// what the user sees on a new installation.
class Pantallas : public ConPantallas {
protected:
    Pantallas()
    {
        cargarReferencia(app);
        // The maintainer, whom alone the command window opens for.
        app.usuario = {.id = app.ajustes._usuariocomandos, .identificado = true};
    }
};

// Each registered screen opens on the sample practice without an error, fits a small laptop's display, and
// leaves a picture of each of its pages for people to look at.
TEST_F(Pantallas, EveryScreenOpensFitsAndIsPhotographed)
{
    const QString carpeta = carpetaDeCapturas();
    ASSERT_FALSE(registro.nombres().empty());
    for (const std::string& nombre : registro.nombres()) {
        SCOPED_TRACE(nombre);
        std::unique_ptr<Formulario> formulario = registro.crearMuestra(app, nombre);
        ASSERT_TRUE(formulario);
        ASSERT_FALSE(formulario->cerradoAlAbrir());
        formulario->show();
        QApplication::processEvents();
        formulario->adjustSize();
        QApplication::processEvents();

        const QSize tamano = formulario->frameGeometry().size();
        EXPECT_LE(tamano.width(), pantallaPequena.width());
        EXPECT_LE(tamano.height(), pantallaPequena.height() - 60); // the main window's menu and toolbar

        auto* paginas = formulario->findChild<QTabWidget*>();
        const int cuantas = paginas && paginas->count() > 1 ? paginas->count() : 1;
        for (int pagina = 0; pagina < cuantas; ++pagina) {
            QString archivo = QString::fromStdString(nombre);
            if (cuantas > 1) {
                paginas->setCurrentIndex(pagina);
                QApplication::processEvents();
                archivo += '-' + QString::number(pagina + 1);
            }
            EXPECT_TRUE(formulario->grab().save(carpeta + '/' + archivo + ".png"));
        }
        formulario->terminar();
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        guion.mensajes.clear();
    }
}

// No part of a screen flashes up as a window of its own while the screen is built and shown: such a window
// takes the focus from the screen, which then has none for the user's keys.
TEST_F(Pantallas, NoPartOfAScreenFlashesUpAsAWindowOfItsOwn)
{
    app.ajustes._vistamaps = true;
    app.ajustes._email = 2;
    const QWidget* pantalla = nullptr;
    VentanasSueltas sueltas(pantalla);
    for (const std::string& nombre : registro.nombres()) {
        SCOPED_TRACE(nombre);
        std::unique_ptr<Formulario> formulario = registro.crearMuestra(app, nombre);
        ASSERT_TRUE(formulario);
        pantalla = formulario.get();
        formulario->show();
        QApplication::processEvents();
        EXPECT_TRUE(sueltas.vistas.empty()) << sueltas.vistas.join(", ").toStdString();
        sueltas.vistas.clear();
        formulario->terminar();
        guion.mensajes.clear();
    }
}

// Nor does a box that only some records or settings show: the principal company's tick box, the urgent visa
// and the final certificate's visa of a college that charges them.
TEST_F(Pantallas, ABoxShownOnlyInSomeStatesDoesNotFlashUpEither)
{
    app.db.execute("UPDATE soc_prof SET principal = 1 WHERE codigo = '00001'");
    app.ajustes._vis_urg = Decimal(10);
    app.ajustes._ncolegio = 28;
    const QWidget* pantalla = nullptr;
    VentanasSueltas sueltas(pantalla);
    for (const std::string nombre : {"ficha_sociedad", "ficha_encargo"}) {
        SCOPED_TRACE(nombre);
        std::unique_ptr<Formulario> formulario = registro.crearMuestra(app, nombre);
        ASSERT_TRUE(formulario);
        pantalla = formulario.get();
        formulario->show();
        QApplication::processEvents();
        EXPECT_TRUE(sueltas.vistas.empty()) << sueltas.vistas.join(", ").toStdString();
        sueltas.vistas.clear();
        formulario->terminar();
        guion.mensajes.clear();
    }
}

/// Opens an editor on the first cell that takes one, in the first grid that has such a cell, and types into it.
bool editarUnaCelda(Formulario& formulario)
{
    for (QAbstractItemView* rejilla : formulario.findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* modelo = rejilla->model();
        if (!rejilla->isVisible() || !modelo)
            continue;
        for (int fila = 0; fila < modelo->rowCount(); ++fila)
            for (int columna = 0; columna < modelo->columnCount(); ++columna) {
                const QModelIndex celda = modelo->index(fila, columna);
                rejilla->scrollTo(celda);
                if (!(modelo->flags(celda) & Qt::ItemIsEditable) || rejilla->visualRect(celda).isEmpty())
                    continue;
                const QPoint punto = rejilla->visualRect(celda).center();
                QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, punto);
                QTest::mouseDClick(rejilla->viewport(), Qt::LeftButton, {}, punto);
                QApplication::processEvents();
                const auto editando = [&] {
                    return rejilla->viewport()->isAncestorOf(QApplication::focusWidget());
                };
                if (!editando())
                    pulsar(Qt::Key_F2);
                if (!editando())
                    continue;
                teclear("7");
                return true;
            }
    }
    return false;
}

// A card opened to look at a record or to delete it shows every box disabled, not merely read-only, with Salir
// the one button among its own (and Eliminar to delete); the grids keep their rows to be read.
TEST_F(Pantallas, EveryCardOpenedToViewOrDeleteDisablesItsBoxes)
{
    int fichas = 0;
    for (const std::string& nombre : registro.nombres()) {
        const std::any muestra = registro.muestra(nombre);
        // A card that opens on a record of the sample practice.
        const auto* apertura = std::any_cast<Apertura>(&muestra);
        if (!apertura || apertura->opcion == Accion::Nuevo)
            continue;
        for (const Accion accion : {Accion::Ver, Accion::Borrar}) {
            SCOPED_TRACE(nombre + (accion == Accion::Ver ? " VER" : " BORRAR"));
            Apertura abierta = *apertura;
            abierta.opcion = accion;
            std::unique_ptr<Formulario> formulario = registro.crear(app, nombre, abierta);
            ASSERT_TRUE(formulario);
            auto* ficha = dynamic_cast<FormPlantilla*>(formulario.get());
            if (!ficha || ficha->cerradoAlAbrir())
                continue;
            ++fichas;
            formulario->show();
            QApplication::processEvents();
            QStringList encendidas;
            for (QWidget* caja : formulario->findChildren<QWidget*>()) {
                const bool editora = qobject_cast<QLineEdit*>(caja) || qobject_cast<QComboBox*>(caja) ||
                                     qobject_cast<QCheckBox*>(caja) || qobject_cast<QRadioButton*>(caja) ||
                                     qobject_cast<QAbstractSpinBox*>(caja) ||
                                     qobject_cast<QPlainTextEdit*>(caja) || qobject_cast<QTextEdit*>(caja);
                bool enRejilla = false;
                for (QWidget* p = caja->parentWidget(); p && !enRejilla; p = p->parentWidget())
                    enRejilla = qobject_cast<QAbstractItemView*>(p) != nullptr;
                if (editora && !enRejilla && caja->isEnabled())
                    encendidas << caja->objectName();
            }
            EXPECT_TRUE(encendidas.isEmpty()) << encendidas.join(", ").toStdString();
            EXPECT_FALSE(ficha->boton("Cmdsalir1")->isHidden());
            EXPECT_EQ(ficha->boton("Cmdeliminar1")->isHidden(), accion == Accion::Ver);
            for (const char* oculto : {"Cmdaceptar1", "Cmdcancelar1", "Cmdvalidar1"})
                EXPECT_TRUE(ficha->boton(oculto)->isHidden()) << oculto;
        }
        guion.mensajes.clear();
    }
    EXPECT_GT(fichas, 10);
}

// A card opened to add a record puts the user in its code, holding the next code, when he numbers by hand;
// when the program numbers, the code is only shown and he starts in the box after it.
TEST_F(Pantallas, EveryCardOpenedToAddStartsAtItsCodeOrPastIt)
{
    int fichas = 0;
    for (const std::string& nombre : registro.nombres()) {
        const std::any muestra = registro.muestra(nombre);
        const auto* apertura = std::any_cast<Apertura>(&muestra);
        // The contract generator asks for its model first, and a new invoice for its number in a dialog of its
        // own.
        if (!apertura || nombre == "ficha_contrato" || nombre == "ficha_factura")
            continue;
        for (const bool automatico : {false, true}) {
            SCOPED_TRACE(nombre + (automatico ? " automatic" : " by hand"));
            for (Contador& contador : app.ajustes._acontador)
                contador.automatico = automatico;
            Apertura nueva = *apertura;
            nueva.opcion = Accion::Nuevo;
            nueva.codigo.clear();
            std::unique_ptr<Formulario> formulario = registro.crear(app, nombre, nueva);
            ASSERT_TRUE(formulario);
            auto* ficha = dynamic_cast<FormPlantilla*>(formulario.get());
            if (!ficha || ficha->cerradoAlAbrir())
                continue;
            mostrarActiva(*ficha);
            auto* codigo = qobject_cast<QLineEdit*>(ficha->layout()->itemAt(0)->layout()->itemAt(1)->widget());
            ASSERT_TRUE(codigo);
            if (codigo->isHidden())
                continue;
            ++fichas;
            // A list the counter settings do not name is numbered by the program whatever they say.
            QWidget* foco = QApplication::focusWidget();
            EXPECT_TRUE(foco && ficha->isAncestorOf(foco));
            if (codigo->isEnabled()) {
                EXPECT_FALSE(automatico);
                EXPECT_EQ(foco, codigo);
                EXPECT_FALSE(codigo->isReadOnly());
            } else {
                EXPECT_NE(foco, codigo);
            }
            EXPECT_THAT(codigo->text().toStdString(), testing::MatchesRegex("[0-9]{5}"));
            formulario->terminar();
            guion.mensajes.clear();
        }
    }
    EXPECT_GT(fichas, 10);
}

// The library's standard buttons show the hand under the mouse on every screen that places them: accept and
// cancel, delete, exit, continue, print, Word, validate, information, the memo editor's, the record lists'
// bars, the formula editors' symbols, search and the clipboard's, the postal-code, map and list buttons of
// the cards, the date pickers' and the lists' detail button.
TEST_F(Pantallas, EveryStandardButtonShowsTheHand)
{
    const QRegularExpression estandar(
        "^(Cmd[Aa]ceptar1?|Cmd[Cc]ancelar1?|cmdaceptar|cmdcancelar|Cmdeliminar1|Cmdsalir1|Cmdimprimir1|Cmdword1|"
        "Cmdvalidar1|cmdimprimir|cmdword|cmdvalidar|cmdcontinuar|cmdsalir|Cmdinfo1|Cmdhelp\\w*|cmdeditmemo|"
        "cmd_(nueva|editar|salir|ver|borrar|imprimir)|Simbolo.+|Cmdbuscar1|cmdcopiar|cmdcortar|cmdpegar|"
        "[Bb]otoncp\\w*|[Cc]mdmaps1?|cmdlista|Cmd_date\\d|CmdExpte)$");
    QStringList sinMano;
    for (const std::string& nombre : registro.nombres()) {
        // The about box's OK button is the platform dialog's own.
        if (nombre == "acerca_de")
            continue;
        std::unique_ptr<Formulario> formulario = registro.crearMuestra(app, nombre);
        ASSERT_TRUE(formulario) << nombre;
        formulario->show();
        QApplication::processEvents();
        for (const QAbstractButton* boton : formulario->findChildren<QAbstractButton*>())
            if (estandar.match(boton->objectName()).hasMatch() &&
                boton->cursor().shape() != Qt::PointingHandCursor)
                sinMano << QString::fromStdString(nombre) + ' ' + boton->objectName();
        formulario->terminar();
        guion.mensajes.clear();
    }
    sinMano.removeDuplicates();
    EXPECT_EQ(sinMano, QStringList());
}

// The pointers that are not the hand of a button: the commission viewer's pin shows the hand, as its
// pictures do, and the bar between the command window's box and its history the vertical-resize pointer.
TEST_F(Pantallas, ThePinShowsTheHandAndTheCommandWindowsBarTheResizePointer)
{
    const struct {
        const char* pantalla;
        const char* control;
        Qt::CursorShape puntero;
    } casos[] = {
        {"verencargo", "Anclaje1", Qt::PointingHandCursor},
        {"comandos", "oSplitter", Qt::SplitVCursor},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla);
        std::unique_ptr<Formulario> formulario = registro.crearMuestra(app, caso.pantalla);
        ASSERT_TRUE(formulario);
        formulario->show();
        QApplication::processEvents();
        QWidget* control = formulario->findChild<QWidget*>(caso.control);
        ASSERT_TRUE(control);
        // Over a bar between two parts, the pointer is that of its handles.
        if (auto* divisor = qobject_cast<QSplitter*>(control)) {
            ASSERT_GT(divisor->count(), 1);
            control = divisor->handle(1);
        }
        EXPECT_EQ(control->cursor().shape(), caso.puntero);
        formulario->terminar();
        guion.mensajes.clear();
    }
}

// A screen may be destroyed while it is shown and a cell or a box is being edited, as the program does with
// the screens that are still open when it ends: nothing of it runs once its parts have begun to go.
TEST_F(Pantallas, EveryScreenMayBeDestroyedWhileShownAndEdited)
{
    std::vector<std::string> editadas;
    for (const std::string& nombre : registro.nombres()) {
        SCOPED_TRACE(nombre);
        for (const bool conCelda : {true, false}) {
            // A card opens its sample record for editing, so that its lines take edits.
            std::any peticion = registro.muestra(nombre);
            if (auto* apertura = std::any_cast<Apertura>(&peticion);
                apertura && apertura->opcion == Accion::Ver)
                apertura->opcion = Accion::Editar;
            std::unique_ptr<Formulario> formulario = registro.crear(app, nombre, peticion);
            ASSERT_TRUE(formulario);
            formulario->show();
            QApplication::setActiveWindow(formulario.get());
            QApplication::processEvents();
            if (conCelda && !editarUnaCelda(*formulario))
                break;
            if (conCelda)
                editadas.push_back(nombre);
            formulario.reset();
            QApplication::processEvents();
        }
        guion.mensajes.clear();
    }
    EXPECT_THAT(editadas, testing::Contains("ficha_factura")) << testing::PrintToString(editadas);
}

} // namespace
} // namespace tavorix::test
