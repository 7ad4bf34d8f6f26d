#include "forms/tariffs/ayuda_tarifas.h"

#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <sqlite3.h>

namespace tavorix::test {
namespace {

using Descripcion = ConPantallas;

TEST_F(Descripcion, ANewDescriptionIsStoredAsRtfOnlyWhenSaved)
{
    const pantallas::PeticionDescripcion peticion{.tipo = "2",
                                                  .version = "C",
                                                  .colegio = 37,
                                                  .tarifa = "Q9",
                                                  .descripcion = "EJEMPLO Cuota",
                                                  .editar = true};
    auto ventana = abrir(pantallas::ayudaTarifas, peticion);
    auto& ayuda = dynamic_cast<AyudaTarifas&>(*ventana);
    EXPECT_EQ(ayuda.windowTitle(), "Descripción de la Tarifa: Q9 [EJEMPLO Cuota]");
    EXPECT_TRUE(ayuda.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(ayuda.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(enfocado(), "Texto");
    for (const char* boton : {"Negrita", "Cursiva", "Color"})
        EXPECT_EQ(ayuda.findChild<QToolButton*>(boton)->statusTip(), boton);

    guion.espera("Se han realizado cambios", Respuesta::No);
    ayuda.reject();
    EXPECT_EQ(app.db.count(help_tar), 0) << "the new row counts as a change, and No drops it";

    auto otra = abrir(pantallas::ayudaTarifas, peticion);
    auto& editada = dynamic_cast<AyudaTarifas&>(*otra);
    editada.texto()->setPlainText("Tarifa de muestra");
    editada.texto()->selectAll();
    editada.findChild<QToolButton*>("Negrita")->click();
    editada.findChild<QToolButton*>("Guardar cambios")->click();
    editada.texto()->append("sin guardar");
    editada.cancelar();
    const Record guardada = app.db.first(help_tar).value();
    EXPECT_TRUE(guardada[help_tar.notas].startsWith("{\\rtf1"));
    EXPECT_THAT(guardada[help_tar.notas], Contiene("\\b Tarifa de muestra"));
    EXPECT_THAT(guardada[help_tar.notas], testing::Not(Contiene("sin guardar")));

    auto lectura = abrir(pantallas::ayudaTarifas, {.tipo = "2", .version = "C", .colegio = 37, .tarifa = "Q9"});
    auto& leida = dynamic_cast<AyudaTarifas&>(*lectura);
    EXPECT_EQ(leida.texto()->toPlainText(), "Tarifa de muestra");
    EXPECT_FALSE(leida.texto()->isEnabled()) << "only to be read";
    EXPECT_FALSE(leida.boton("Cmdcancelar")->isVisible());
}

TEST_F(Descripcion, ACalculatorAsksForOneThatIsMissing)
{
    guion.espera("No hay descripción para la tarifa seleccionada Q8");
    auto ventana = registro.crear(app, pantallas::ayudaTarifas, {.tipo = "2", .tarifa = "Q8"});
    EXPECT_TRUE(ventana->cerradoAlAbrir());
}

// A tariff's name longer than the description keeps stands in it cut to 50 characters, and so in the caption.
TEST_F(Descripcion, ALongNameIsStoredAndShownCutTo50Characters)
{
    const QString nombre =
        "EJEMPLO Cuota de intervención profesional en obras de urbanización y ajardinamiento";
    const QString cortado = nombre.left(50);
    auto ventana = abrir(
        pantallas::ayudaTarifas,
        {.tipo = "2", .version = "C", .colegio = 37, .tarifa = "Q7", .descripcion = nombre, .editar = true});
    EXPECT_EQ(ventana->windowTitle(), "Descripción de la Tarifa: Q7 [" + cortado.trimmed() + "]");
    clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
    const Record guardada = app.db.first(help_tar).value();
    EXPECT_EQ(guardada[help_tar.descripc], cortado.trimmed());
}

// The clipboard buttons act on the description: Cortar takes the selection out and leaves the caret where it
// began, Copiar with nothing selected changes nothing, and Pegar puts the clipboard over the selection with the
// caret after it; each gives the text the focus back.
TEST_F(Descripcion, TheClipboardButtonsCutCopyAndPasteInTheDescription)
{
    auto ventana = abrir(pantallas::ayudaTarifas, {.tipo = "2",
                                                   .version = "C",
                                                   .colegio = 37,
                                                   .tarifa = "Q9",
                                                   .descripcion = "EJEMPLO Cuota",
                                                   .editar = true});
    auto& ayuda = dynamic_cast<AyudaTarifas&>(*ventana);
    QTextEdit* texto = ayuda.texto();
    ASSERT_EQ(enfocado(), "Texto");
    teclear("abc def");
    for (int i = 0; i < 3; ++i)
        pulsar(Qt::Key_Left, Qt::ShiftModifier);
    clic(ayuda.findChild<QToolButton*>("cmdcortar"));
    EXPECT_EQ(texto->toPlainText(), "abc ");
    EXPECT_EQ(QApplication::clipboard()->text(), "def");
    EXPECT_EQ(texto->textCursor().position(), 4);
    EXPECT_EQ(enfocado(), "Texto");

    QApplication::clipboard()->setText("xyz");
    clic(ayuda.findChild<QToolButton*>("cmdcopiar"));
    EXPECT_EQ(texto->toPlainText(), "abc ");
    EXPECT_EQ(QApplication::clipboard()->text(), "xyz");
    EXPECT_EQ(enfocado(), "Texto");

    pulsar(Qt::Key_Home);
    for (int i = 0; i < 3; ++i)
        pulsar(Qt::Key_Right, Qt::ShiftModifier);
    clic(ayuda.findChild<QToolButton*>("cmdpegar"));
    EXPECT_EQ(texto->toPlainText(), "xyz ");
    EXPECT_EQ(texto->textCursor().position(), 3);
    EXPECT_EQ(enfocado(), "Texto");
    guion.espera("Se han realizado cambios", Respuesta::No);
    ayuda.reject();
}

// Whatever the user was in before, each clipboard button leaves him typing in the description: after a size
// chosen in its list, Copiar, Pegar and Cortar give the text the keyboard back, and what he types next goes
// into it.
TEST_F(Descripcion, EachClipboardButtonGivesTheDescriptionTheKeyboardBack)
{
    auto ventana = abrir(pantallas::ayudaTarifas, {.tipo = "2",
                                                   .version = "C",
                                                   .colegio = 37,
                                                   .tarifa = "Q9",
                                                   .descripcion = "EJEMPLO Cuota",
                                                   .editar = true});
    auto& ayuda = dynamic_cast<AyudaTarifas&>(*ventana);
    QTextEdit* texto = ayuda.texto();
    teclear("abc");
    const struct {
        const char* boton;
        const char* despues; ///< the text once the button has acted and "d" was typed
    } casos[] = {{"cmdcopiar", "abcd"}, {"cmdpegar", "abcdxyzd"}, {"cmdcortar", "abcdxyzdd"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        // The size chosen again from its list, as it stands.
        QTest::mouseClick(ayuda.findChild<QComboBox*>("Tamano"), Qt::LeftButton);
        if (QWidget* lista = QApplication::activePopupWidget())
            QTest::keyClick(lista, Qt::Key_Return);
        ASSERT_EQ(enfocado(), "Tamano");
        QApplication::clipboard()->setText("xyz");
        clic(ayuda.findChild<QToolButton*>(caso.boton));
        EXPECT_EQ(enfocado(), "Texto");
        teclear("d");
        EXPECT_EQ(texto->toPlainText(), caso.despues);
    }
    guion.espera("Se han realizado cambios", Respuesta::No);
    ayuda.reject();
}

// Copiar over a selection made from its end leaves the text as it was and the caret just after what was
// copied, the selection given up.
TEST_F(Descripcion, CopiarLeavesTheCaretAfterWhatWasCopied)
{
    auto ventana = abrir(pantallas::ayudaTarifas, {.tipo = "2",
                                                   .version = "C",
                                                   .colegio = 37,
                                                   .tarifa = "Q9",
                                                   .descripcion = "EJEMPLO Cuota",
                                                   .editar = true});
    auto& ayuda = dynamic_cast<AyudaTarifas&>(*ventana);
    QTextEdit* texto = ayuda.texto();
    ASSERT_EQ(enfocado(), "Texto");
    teclear("abc def ghi");
    for (int i = 0; i < 4; ++i)
        pulsar(Qt::Key_Left);
    for (int i = 0; i < 3; ++i)
        pulsar(Qt::Key_Left, Qt::ShiftModifier);
    clic(ayuda.findChild<QToolButton*>("cmdcopiar"));
    EXPECT_EQ(QApplication::clipboard()->text(), "def");
    EXPECT_EQ(texto->toPlainText(), "abc def ghi");
    EXPECT_EQ(texto->textCursor().position(), 7);
    EXPECT_FALSE(texto->textCursor().hasSelection());
    EXPECT_EQ(enfocado(), "Texto");
    guion.espera("Se han realizado cambios", Respuesta::No);
    ayuda.reject();
}

// A description typed into and closed by its close box asks whether to keep what was typed.
TEST_F(Descripcion, TypingAndTheCloseBoxAskBeforeTheTextIsLost)
{
    app.db.execute("INSERT INTO help_tar (tipo, version, colegio, tarifa, descripc, notas) "
                   "VALUES ('2', 'C', 37, 'Q9', 'EJEMPLO Cuota', 'Antes')");
    auto ventana = abrir(pantallas::ayudaTarifas, {.tipo = "2",
                                                   .version = "C",
                                                   .colegio = 37,
                                                   .tarifa = "Q9",
                                                   .descripcion = "EJEMPLO Cuota",
                                                   .editar = true});
    auto& ayuda = dynamic_cast<AyudaTarifas&>(*ventana);
    QTest::mouseClick(ayuda.texto()->viewport(), Qt::LeftButton);
    pulsar(Qt::Key_End);
    teclear(" y despues");
    guion.espera("Se han realizado cambios", Respuesta::Si);
    ayuda.close();
    EXPECT_FALSE(ayuda.isVisible());
    EXPECT_THAT(app.db.first(help_tar).value()[help_tar.notas], Contiene("y despues"));
}

// A save is the last one, and asks nothing: it stores the text as this screen holds it, also when nothing was
// typed here, over what another workstation saved meanwhile. Aceptar in edit mode saves as the button does.
TEST_F(Descripcion, ASaveOverwritesWhatAnotherWorkstationSavedMeanwhile)
{
    const pantallas::PeticionDescripcion peticion{.tipo = "2",
                                                  .version = "C",
                                                  .colegio = 37,
                                                  .tarifa = "Q9",
                                                  .descripcion = "EJEMPLO Cuota",
                                                  .editar = true};
    {
        auto ventana = abrir(pantallas::ayudaTarifas, peticion);
        auto& ayuda = dynamic_cast<AyudaTarifas&>(*ventana);
        ayuda.texto()->setPlainText("Tarifa de muestra");
        ayuda.findChild<QToolButton*>("Guardar cambios")->click();
        ayuda.cancelar();
    }
    struct Caso {
        const char* nombre;
        bool conAceptar;
        QString tecleado;
    };
    for (const Caso& caso : {Caso{"Guardar cambios", false, ""}, Caso{"Aceptar", true, ""},
                             Caso{"Guardar cambios tras teclear", false, "Tarifa de muestra revisada"}}) {
        SCOPED_TRACE(caso.nombre);
        auto ventana = abrir(pantallas::ayudaTarifas, peticion);
        auto& ayuda = dynamic_cast<AyudaTarifas&>(*ventana);
        ASSERT_EQ(ayuda.texto()->toPlainText(), "Tarifa de muestra");
        if (!caso.tecleado.isEmpty())
            ayuda.texto()->setPlainText(caso.tecleado);
        sqlite3* otra = nullptr;
        ASSERT_EQ(sqlite3_open(app.db.path().toUtf8().constData(), &otra), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(otra, "UPDATE help_tar SET notas = '{\\rtf1 Texto de otro puesto}'", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(otra);
        if (caso.conAceptar)
            clic(ayuda.boton("Cmdaceptar"));
        else
            ayuda.findChild<QToolButton*>("Guardar cambios")->click();
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.back().texto.toStdString();
        const QString guardado = app.db.first(help_tar).value()[help_tar.notas];
        EXPECT_THAT(guardado, Contiene(caso.tecleado.isEmpty() ? QString("Tarifa de muestra") : caso.tecleado));
        ayuda.cancelar();
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Saved with its button and typed into again, a description given up with Cancelar keeps what was saved and
// loses only what came after; opened again it shows the saved text.
TEST_F(Descripcion, CancelarAfterASaveKeepsWhatWasSaved)
{
    app.db.execute("INSERT INTO help_tar (tipo, version, colegio, tarifa, descripc, notas) "
                   "VALUES ('1', 'A', 0, 'HA', 'EJEMPLO Honorarios', 'Antes')");
    const pantallas::PeticionDescripcion peticion{
        .tipo = "1", .version = "A", .colegio = 0, .tarifa = "HA", .descripcion = "EJEMPLO", .editar = true};
    auto ventana = abrir(pantallas::ayudaTarifas, peticion);
    auto& ayuda = dynamic_cast<AyudaTarifas&>(*ventana);
    QTest::mouseClick(ayuda.texto()->viewport(), Qt::LeftButton);
    pulsar(Qt::Key_End);
    teclear(" guardado");
    QTest::mouseClick(ayuda.findChild<QToolButton*>("Guardar cambios"), Qt::LeftButton);
    QTest::mouseClick(ayuda.texto()->viewport(), Qt::LeftButton);
    pulsar(Qt::Key_End);
    teclear(" perdido");
    clic(ayuda.boton("Cmdcancelar"));
    EXPECT_FALSE(ayuda.isVisible());
    EXPECT_TRUE(guion.mensajes.empty());
    const QString notas = app.db.first(help_tar).value()[help_tar.notas];
    EXPECT_THAT(notas, Contiene("Antes guardado"));
    EXPECT_THAT(notas, testing::Not(Contiene("perdido")));

    auto otra = abrir(pantallas::ayudaTarifas, peticion);
    EXPECT_EQ(dynamic_cast<AyudaTarifas&>(*otra).texto()->toPlainText(), "Antes guardado");
}

} // namespace
} // namespace tavorix::test
