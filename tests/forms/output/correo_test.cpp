#include "clases/pantallas/salida.h"
#include "clases/pantallas/shell.h"
#include "forms/output/archivos_correo.h"
#include "forms/output/config_word.h"
#include "forms/output/form_correo.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"
#include "varios/contextual.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

namespace tavorix::test {
namespace {

template <class T>
T* hijo(QWidget& ventana, const char* nombre)
{
    T* control = ventana.findChild<T*>(nombre);
    EXPECT_NE(control, nullptr) << nombre;
    return control;
}

/// A click on the tick box itself, which a stretched box does not have at its centre.
void marcar(QCheckBox* casilla)
{
    QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(8, casilla->height() / 2));
    QApplication::processEvents();
}

class FormCorreoTest : public ConPantallas {
protected:
    std::unique_ptr<FormCorreo> abrirCorreo(const PeticionCorreo& peticion, const Status& respuesta = {})
    {
        Enviadores e;
        e.escritorioInstalado = [] { return true; };
        e.escritorio = [this, respuesta](const mail::Message& m) {
            enviados.push_back(m);
            return respuesta;
        };
        e.smtp = [this, respuesta](const mail::SmtpServer&, const mail::Message& m) {
            enviados.push_back(m);
            return respuesta;
        };
        auto form = std::make_unique<FormCorreo>(app, peticion, e);
        form->show();
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
        return form;
    }

    std::vector<mail::Message> enviados;
};

TEST_F(FormCorreoTest, AFailedSendKeepsTheFormOpenWithWhatWasTyped)
{
    const QString factura = carpeta.filePath("Factura 1; 2.pdf");
    QFile(factura).open(QIODevice::WriteOnly);
    auto form = abrirCorreo({.destino = "cliente@example.test", .archivo = factura},
                            Error{"El servidor de correo ha rechazado el usuario o la contraseña"});
    EXPECT_EQ(form->windowTitle(), "Envio de e-mail [Factura 1; 2.pdf]");
    EXPECT_EQ(enfocado(), "TextAsunto") << "a given address is stepped over";
    auto* mensaje = hijo<QPlainTextEdit>(*form, "EditMensaje");
    mensaje->setFocus();
    teclear("Le adjunto la factura. Un saludo — Íñigo");

    guion.espera("Error\nEl email no ha sido enviado\nVerifique la configuración del servidor de correo");
    clic(hijo<QPushButton>(*form, "Enviar"));
    EXPECT_EQ(guion.mensajes.back().texto,
              "Error\nEl email no ha sido enviado\nVerifique la configuración del servidor de correo")
        << "the server's reason goes to the error log";
    EXPECT_TRUE(form->isVisible());
    EXPECT_THAT(mensaje->toPlainText(), Contiene("Le adjunto la factura. Un saludo — Íñigo"));
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(enviados[0].attachments, QStringList{factura});
    EXPECT_EQ(enviados[0].subject, "Factura 1; 2.pdf");
}

TEST_F(FormCorreoTest, SendsAndClosesAndTheClauseBoxTakesTheClauseOutAndBack)
{
    auto form = abrirCorreo({});
    auto* mensaje = hijo<QPlainTextEdit>(*form, "EditMensaje");
    auto* clausula = hijo<QCheckBox>(*form, "LPDCP");
    const QString conClausula = mensaje->toPlainText();
    marcar(clausula);
    EXPECT_EQ(mensaje->toPlainText(), "\n\n");
    marcar(clausula);
    EXPECT_EQ(mensaje->toPlainText(), conClausula);

    hijo<QLineEdit>(*form, "Textdestino")->setFocus();
    teclear("ana@@example.test");
    guion.espera("No es una cuenta de e-mail");
    pulsar(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(enfocado(), "Textdestino");

    hijo<QLineEdit>(*form, "Textdestino")->setText("ana@example.test");
    guion.espera("Debe indicar Asunto");
    clic(hijo<QPushButton>(*form, "Enviar"));
    EXPECT_EQ(guion.mensajes.back().titulo, "Error :");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(enfocado(), "TextAsunto");
    teclear("Obra de la calle Toro");
    guion.espera("El mensaje está preparado en el programa de correo");
    clic(hijo<QPushButton>(*form, "Enviar"));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(enviados[0].recipients.to, QStringList{"ana@example.test"});
    EXPECT_TRUE(enviados[0].body.startsWith("\r\n\r\nAdvertencia:\r\n")) << "line breaks are not blanks";
}

// The address is checked when the user leaves it by the keyboard, and holds him there; leaving it with the
// mouse lets him go, and sending then refuses an empty one and takes him back to it.
TEST_F(FormCorreoTest, TheAddressHoldsTheUserOnlyWhenHeLeavesItByTheKeyboard)
{
    auto form = abrirCorreo({});
    auto* destino = hijo<QLineEdit>(*form, "Textdestino");
    auto* asunto = hijo<QLineEdit>(*form, "TextAsunto");
    ASSERT_EQ(enfocado(), "Textdestino");
    guion.espera("Debe indicar el Destinatario del correo");
    pulsar(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Error :");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(enfocado(), "Textdestino");

    teclear("ana");
    QTest::mouseClick(asunto, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(enfocado(), "TextAsunto");
    teclear("Obra de la calle Toro");

    QTest::mouseClick(destino, Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_Delete);
    guion.espera("Debe indicar el Destinatario del correo");
    clic(hijo<QPushButton>(*form, "Enviar"));
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.size(), 2u);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(enfocado(), "Textdestino");
    EXPECT_TRUE(enviados.empty());
}

TEST_F(FormCorreoTest, TheDesktopPathRefusesAnEmptyBodyAndMissingAttachments)
{
    const QString hay = carpeta.filePath("hay.pdf");
    QFile(hay).open(QIODevice::WriteOnly);
    const QString falta = carpeta.filePath("falta.pdf");
    struct Caso {
        int servidor;
        QString adjunto;
        bool conTexto;
        QStringList avisos; // in order; the last one is the outcome
    };
    const Caso casos[] = {
        {1, hay, false, {"Cuerpo de texto no especificado", "El email no ha sido enviado"}},
        {1, falta, true, {"Archivo/s adjunto/s Invalido/s:\n" + falta, "El email no ha sido enviado"}},
        {1, hay, true, {"El mensaje está preparado en el programa de correo"}},
        {2, hay, false, {"El email ha sido enviado"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.avisos.front().toStdString());
        enviados.clear();
        guion.mensajes.clear();
        app.ajustes._email = caso.servidor;
        auto form = abrirCorreo({.destino = "ana@example.test", .archivo = caso.adjunto});
        marcar(hijo<QCheckBox>(*form, "LPDCP")); // only the line breaks stay
        if (caso.conTexto) {
            hijo<QPlainTextEdit>(*form, "EditMensaje")->setFocus();
            teclear("Adjunto el plano");
        }
        for (const QString& aviso : caso.avisos)
            guion.espera(aviso);
        clic(hijo<QPushButton>(*form, "Enviar"));
        ASSERT_EQ(guion.mensajes.size(), size_t(caso.avisos.size()));
        if (caso.avisos.size() > 1) {
            EXPECT_EQ(guion.mensajes[0].titulo, "Error");
            EXPECT_EQ(guion.mensajes[0].icono, Icono::Ninguno);
        }
        EXPECT_EQ(enviados.size(), caso.avisos.size() == 1 ? 1u : 0u) << "a refused message is not prepared";
    }
    EXPECT_EQ(enviados.at(0).body, "\r\n\r\n") << "the server takes the line breaks as they are";
}

// Without the mail program, an empty text is still refused first, by itself; the attachments are checked only
// once the program is there, so a missing file is not what the user hears of.
TEST_F(FormCorreoTest, AnEmptyTextIsToldBeforeTheMissingMailProgramAndAMissingFileAfterIt)
{
    const QString hay = carpeta.filePath("hay.pdf");
    QFile(hay).open(QIODevice::WriteOnly);
    const QString falta = carpeta.filePath("falta.pdf");
    app.ajustes._email = 1;
    const struct {
        QString adjunto;
        bool conTexto;
        QString aviso;
    } casos[] = {{hay, false, "Cuerpo de texto no especificado"},
                 {falta, true, "Debe tener instalado Outlook de Microsoft Office"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.aviso.toStdString());
        guion.mensajes.clear();
        Enviadores e;
        e.escritorioInstalado = [] { return false; };
        e.escritorio = [this](const mail::Message& m) {
            enviados.push_back(m);
            return Status{};
        };
        FormCorreo form(app, {.destino = "ana@example.test", .archivo = caso.adjunto}, e);
        form.show();
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
        marcar(hijo<QCheckBox>(form, "LPDCP"));
        if (caso.conTexto) {
            hijo<QPlainTextEdit>(form, "EditMensaje")->setFocus();
            teclear("Adjunto el plano");
        }
        guion.espera(caso.aviso);
        guion.espera("El email no ha sido enviado");
        clic(hijo<QPushButton>(form, "Enviar"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.size(), 2u);
        EXPECT_TRUE(enviados.empty());
    }
}

// Through the mail program every attached file that is no longer there is told, one message each, in the
// order attached; then the mail is not sent.
TEST_F(FormCorreoTest, EachMissingAttachmentIsToldByItself)
{
    app.ajustes._email = 1;
    const QStringList faltan{carpeta.filePath("plano.pdf"), carpeta.filePath("acta.txt")};
    auto form = abrirCorreo({.destino = "ana@example.test", .asunto = "Planos"});
    for (const QString& archivo : faltan) {
        guion.elige({archivo});
        clic(hijo<QPushButton>(*form, "CmdAdjuntar"));
    }
    hijo<QPlainTextEdit>(*form, "EditMensaje")->setFocus();
    teclear("Adjunto los planos");
    for (const QString& archivo : faltan)
        guion.espera("Archivo/s adjunto/s Invalido/s:\n" + archivo);
    guion.espera("El email no ha sido enviado");
    clic(hijo<QPushButton>(*form, "Enviar"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(guion.mensajes.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(guion.mensajes[i].titulo, "Error");
        EXPECT_EQ(guion.mensajes[i].icono, Icono::Ninguno);
    }
    EXPECT_TRUE(enviados.empty());
}

// Through the mail program a text of nothing but blanks, tabs and line breaks is no text.
TEST_F(FormCorreoTest, ATextOfTabsAndBlanksIsNoText)
{
    app.ajustes._email = 1;
    auto form = abrirCorreo({.destino = "ana@example.test", .asunto = "Planos"});
    marcar(hijo<QCheckBox>(*form, "LPDCP"));
    auto* mensaje = hijo<QPlainTextEdit>(*form, "EditMensaje");
    mensaje->setFocus();
    mensaje->selectAll();
    teclear(" ");
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Space})
        pulsar(tecla);
    mensaje->insertPlainText("\t \t");
    guion.espera("Cuerpo de texto no especificado");
    guion.espera("El email no ha sido enviado");
    clic(hijo<QPushButton>(*form, "Enviar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(enviados.empty());
}

TEST_F(FormCorreoTest, EditsTheAttachmentsInTheirOwnWindow)
{
    auto form = abrirCorreo({});
    auto* ver = hijo<QPushButton>(*form, "CmdVer");
    EXPECT_FALSE(ver->isEnabled());
    guion.elige({carpeta.filePath("Memoria, año.pdf")});
    clic(hijo<QPushButton>(*form, "CmdAdjuntar"));
    EXPECT_EQ(form->correo().adjuntos, QStringList{carpeta.filePath("Memoria, año.pdf")});
    ASSERT_TRUE(ver->isEnabled());

    // Removing the only row and leaving by Salir empties the list.
    alAbrirse([](QWidget& ventana) {
        auto* lista = ventana.findChild<QListWidget*>("Lista");
        ASSERT_EQ(lista->count(), 1);
        clic(ventana.findChild<QPushButton*>("CmdNoarchivos"));
        EXPECT_FALSE(ventana.findChild<QPushButton*>("cmdEjecutar")->isEnabled());
        clic(ventana.findChild<QPushButton*>("Salir"));
    });
    clic(ver);
    EXPECT_TRUE(form->correo().adjuntos.isEmpty());
    EXPECT_FALSE(ver->isEnabled());
}

TEST_F(FormCorreoTest, TheAttachmentEditorClosedByItsBoxChangesNothing)
{
    ArchivosCorreo editor(app, {{"/a/uno.zip", "/a/dos.txt"}, {}});
    editor.show();
    clic(editor.findChild<QPushButton*>("CmdNoarchivos"));
    EXPECT_EQ(editor.archivos(), QStringList{"/a/dos.txt"}) << "the first row stood selected";
    guion.elige({carpeta.filePath("acta.txt")});
    clic(editor.findChild<QPushButton*>("CmdAdjuntar"));
    ASSERT_EQ(guion.peticiones.size(), 1u);
    EXPECT_EQ(guion.peticiones[0].titulo, "Seleccione archivo a adjuntar:");
    EXPECT_EQ(guion.peticiones[0].rotulo, "Adjuntar :");
    EXPECT_EQ(guion.peticiones[0].inicial, QDir::rootPath()) << "no folder was given";
    EXPECT_EQ(editor.archivos(), (QStringList{"/a/dos.txt", carpeta.filePath("acta.txt")}));
    editor.reject();
    EXPECT_FALSE(editor.resultado().has_value()) << "the caller keeps its list";
}

// Each row of the attachment editor shows the picture of its kind of file, by its extension in any letter case;
// a row keeps its picture when another file is added after it.
TEST_F(FormCorreoTest, TheAttachmentRowsShowThePictureOfTheirKind)
{
    ArchivosCorreo editor(
        app, {{"/a/planos.zip", "/a/foto.JPG", "/a/foto.bmp", "/a/tabla.dbf", "/a/tabla.CDX", "/a/informe.frx",
               "/a/informe.frt", "/a/acta.txt", "/a/programa.exe", "/a/sin_extension", "/a/foto.png",
               "/a/carta.docx", "/a/carta.rtf", "/a/hoja.xlsx", "/a/pagina.html", "/a/carta.doc"},
              {}});
    editor.show();
    auto* lista = editor.findChild<QListWidget*>("Lista");
    ASSERT_EQ(lista->count(), 16);
    const auto dibujo = [&](int fila) { return lista->item(fila)->icon().name(); };
    const QString zip = dibujo(0);
    EXPECT_FALSE(zip.isEmpty());
    const struct {
        int una, otra;
        bool iguales;
    } pares[] = {{1, 2, true},
                 {3, 4, true},
                 {5, 6, true},
                 {8, 9, true},
                 {0, 8, false},
                 {1, 7, false},
                 {3, 5, false},
                 {7, 8, false},
                 // Only the extensions named have a picture of their own: the others are shown as a program.
                 {10, 8, true},
                 {11, 8, true},
                 {12, 8, true},
                 {13, 8, true},
                 {14, 8, true},
                 {15, 8, false}};
    for (const auto& par : pares)
        EXPECT_EQ(dibujo(par.una) == dibujo(par.otra), par.iguales)
            << lista->item(par.una)->text().toStdString() << " / "
            << lista->item(par.otra)->text().toStdString();

    guion.elige({carpeta.filePath("acta.pdf")});
    clic(editor.findChild<QPushButton*>("CmdAdjuntar"));
    ASSERT_EQ(lista->count(), 17);
    EXPECT_EQ(dibujo(0), zip) << "the ZIP keeps its picture";
    EXPECT_NE(dibujo(16), zip);
}

// The attachment editor opens the file of the selected row with the desktop's program for it, by its button
// and by a double click on the row; the support request's "Ver archivo" opens the error log.
TEST_F(FormCorreoTest, TheFilesAreOpenedFromTheEditorAndTheLogFromTheSupportRequest)
{
    const QString plano = carpeta.filePath("plano.txt"), acta = carpeta.filePath("acta.txt");
    const QString registro = app.carpetas.ruta("Error.Txt");
    for (const QString& archivo : {plano, acta, registro}) {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("-");
    }
    // Stands in for the desktop: it keeps the last file it was asked to open.
    QTextBrowser escritorio;
    QDesktopServices::setUrlHandler("file", &escritorio, "setSource");
    const auto abierto = [&] { return escritorio.source().toLocalFile(); };

    ArchivosCorreo editor(app, {{plano, acta}, {}});
    editor.show();
    auto* lista = editor.findChild<QListWidget*>("Lista");
    clicCelda(lista, 1);
    clic(editor.findChild<QPushButton*>("cmdEjecutar"));
    EXPECT_EQ(abierto(), acta);
    const QPoint fila = lista->visualItemRect(lista->item(0)).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, fila);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, fila);
    QApplication::processEvents();
    EXPECT_EQ(abierto(), plano);
    EXPECT_TRUE(editor.isVisible()) << "opening a file leaves the editor open";

    app.ajustes._emailconsulta = "soporte@example.test";
    auto form = abrirCorreo({.consulta = true});
    clic(hijo<QPushButton>(*form, "cmdVerErrores"));
    EXPECT_EQ(abierto(), registro);
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_TRUE(guion.mensajes.empty());
}

// The address a card hands over starts the recipient box without the blanks around it, and the mail goes to it.
TEST_F(FormCorreoTest, TheAddressHandedOverStartsTheRecipientBoxTrimmed)
{
    app.ajustes._email = 2;
    auto form = abrirCorreo({.destino = "  ana@example.test   "});
    EXPECT_EQ(hijo<QLineEdit>(*form, "Textdestino")->text(), "ana@example.test");
    hijo<QLineEdit>(*form, "TextAsunto")->setFocus();
    teclear("Planos");
    guion.espera("El email ha sido enviado");
    clic(hijo<QPushButton>(*form, "Enviar"));
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(enviados[0].recipients.to, QStringList{"ana@example.test"});
}

// The e-mail form closes by Salir or by its window's box at once, whatever was typed, asking nothing and
// sending nothing. A file handed over by the print dialog is attached without the blanks around it.
TEST_F(FormCorreoTest, ItClosesWithoutAQuestionAndTakesTheFileHandedOverTrimmed)
{
    for (const bool porSalir : {true, false}) {
        SCOPED_TRACE(porSalir ? "Salir" : "close box");
        auto form = abrirCorreo({.destino = "ana@example.test"});
        hijo<QLineEdit>(*form, "TextAsunto")->setFocus();
        teclear("Planos de la obra");
        hijo<QPlainTextEdit>(*form, "EditMensaje")->setFocus();
        teclear("Adjunto los planos");
        if (porSalir)
            clic(hijo<QPushButton>(*form, "Salir"));
        else
            form->window()->close();
        QApplication::processEvents();
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_TRUE(enviados.empty());
    }

    const QString plano = carpeta.filePath("plano.pdf");
    QFile(plano).open(QIODevice::WriteOnly);
    auto form = abrirCorreo(
        {.destino = "ana@example.test", .asunto = QString("Planos"), .archivo = "  " + plano + " "});
    EXPECT_EQ(form->windowTitle(), "Envio de e-mail [plano.pdf]");
    EXPECT_EQ(hijo<QLineEdit>(*form, "TextAsunto")->text(), "Planos") << "a subject given is kept";
    EXPECT_EQ(form->correo().adjuntos, QStringList{plano});
    EXPECT_TRUE(hijo<QPushButton>(*form, "CmdVer")->isEnabled());
}

TEST_F(FormCorreoTest, TheMailWindowsShrinkNoFurtherThanTheirSmallestSize)
{
    struct Caso {
        std::unique_ptr<Formulario> ventana;
        QSize minimo;
    };
    Caso casos[] = {{abrir(pantallas::correo, {}), {500, 300}},
                    {abrir(pantallas::correoadj, {{"/a/uno.zip"}, {}}), {421, 224}}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.ventana->objectName().toStdString());
        caso.ventana->resize(100, 100);
        EXPECT_GE(caso.ventana->width(), caso.minimo.width());
        EXPECT_EQ(caso.ventana->height(), caso.minimo.height());
        EXPECT_FALSE(caso.ventana->windowFlags() & Qt::WindowMaximizeButtonHint);
    }
}

TEST_F(FormCorreoTest, TheSupportRequestGoesToTheSupportMailbox)
{
    guion.espera("Se desconoce la dirección de correo para consultas");
    EXPECT_EQ(registro.crear(app, pantallas::correo, {.consulta = true})->cerradoAlAbrir(), true);
    EXPECT_EQ(guion.mensajes.back().texto,
              "No es posible enviar mensajes de consulta\nSe desconoce la dirección de correo para consultas");
    EXPECT_EQ(guion.mensajes.back().titulo, "Error");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);

    app.ajustes._emailconsulta = "soporte@example.test";
    app.ajustes._email = 2;
    auto form = abrirCorreo({.consulta = true});
    EXPECT_FALSE(hijo<QLineEdit>(*form, "Textdestino")->isEnabled());
    EXPECT_EQ(form->findChild<QWidget*>("CmdAdjuntar"), nullptr);
    EXPECT_TRUE(hijo<QCheckBox>(*form, "CheckErrores")->isChecked());
    EXPECT_EQ(enfocado(), "EditMensaje");
    teclear("No imprime");
    guion.espera("El email ha sido enviado");
    clic(hijo<QPushButton>(*form, "Enviar"));
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(enviados[0].subject, "Consulta TAVORIX [DORVENTAL]");
    EXPECT_THAT(enviados[0].body, Contiene("No imprime\r\n\r\n========================================\r\n"));
}

// Archivo, Enviar e-mail names the practice in the clause as the settings row of the member's college has it,
// whatever the settings loaded at start say: a company ("J") by its name and address, anyone else as the member
// in person. Without that row, or without the company it names, the form says so and opens with neither
// message nor clause.
TEST_F(FormCorreoTest, TheClauseComesFromTheSettingsRowOfTheMembersCollege)
{
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    const auto abrirDesdeElMenu = [&]() -> FormCorreo* {
        EXPECT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Archivo", "Enviar e-mail"}));
        QApplication::processEvents();
        return qobject_cast<FormCorreo*>(ventana.activa());
    };
    const auto fila = [&](const QString& actuacion, const QString& miembro, const QString& sociedad) {
        const Filter dorvental = where(vglobal.colegio, "DORVENTAL");
        app.db.set(vglobal.actuacion, actuacion, dorvental);
        app.db.set(vglobal.col_pral, miembro, dorvental);
        app.db.set(vglobal.soc_pral, sociedad, dorvental);
    };
    // What the settings hold points elsewhere each time.
    app.ajustes._colpral = "00001";
    app.ajustes._socpral = "00099";

    struct Caso {
        const char* que;
        QString actuacion, ajuste, miembro, sociedad;
        QString titular, direccion;
    };
    for (const auto& [que, actuacion, ajuste, miembro, sociedad, titular, direccion] :
         {Caso{"company", "J", "F", "00002", "00001", "Núñez y Ortega, S.L.P.",
               "Toro SALAMANCA 37002 SALAMANCA"},
          {"member", "F", "J", "00002", "00000", "Andrés Ortega Peña", "Portugal 37005 SALAMANCA (Salamanca)"},
          {"member, as any form but J", "", "J", "00002", "00001", "Andrés Ortega Peña",
           "Portugal 37005 SALAMANCA (Salamanca)"}}) {
        SCOPED_TRACE(que);
        fila(actuacion, miembro, sociedad);
        app.ajustes._actuacion = ajuste;
        FormCorreo* correo = abrirDesdeElMenu();
        ASSERT_TRUE(correo);
        const QString mensaje = hijo<QPlainTextEdit>(*correo, "EditMensaje")->toPlainText();
        EXPECT_TRUE(mensaje.startsWith("\n\nAdvertencia:\nLa  información"));
        EXPECT_THAT(mensaje, Contiene("titularidad de " + titular + ", cuya finalidad"));
        EXPECT_TRUE(mensaje.endsWith("por correo ordinario a " + direccion)) << mensaje.right(80).toStdString();
        correo->terminar();
        QApplication::processEvents();
    }

    struct Falta {
        const char* que;
        QString colegio, actuacion, sociedad;
        QString texto, titulo;
        Icono icono;
    };
    for (const auto& [que, colegio, actuacion, sociedad, texto, titulo, icono] :
         {Falta{"no row for the college", "SEGOVIA", "F", "00000",
                "Se ha producido un error en el ARCHIVO de CONFIGURACION", "Error: Configuración", Icono::Stop},
          {"no such company", "DORVENTAL", "J", "00099",
           "Se ha producido un error en la selección de la sociedad profesional", "Error de selección",
           Icono::Pregunta}}) {
        SCOPED_TRACE(que);
        app.ajustes._nombrecol = colegio;
        app.ajustes._actuacion = "F";
        fila(actuacion, "00002", sociedad);
        guion.espera(texto);
        FormCorreo* correo = abrirDesdeElMenu();
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, titulo);
        EXPECT_EQ(guion.mensajes.back().icono, icono);
        ASSERT_TRUE(correo) << "the form opens all the same";
        auto* mensaje = hijo<QPlainTextEdit>(*correo, "EditMensaje");
        auto* clausula = hijo<QCheckBox>(*correo, "LPDCP");
        EXPECT_EQ(mensaje->toPlainText(), "");
        EXPECT_TRUE(clausula->isChecked());
        marcar(clausula);
        marcar(clausula);
        EXPECT_EQ(mensaje->toPlainText(), "") << "there is no clause to take out or put back";
        correo->terminar();
        QApplication::processEvents();
    }
}

// Two files attached one after the other: the second dialog starts where the first file was, and the mail
// goes out with both.
TEST_F(FormCorreoTest, EachFileIsAttachedFromWhereTheLastOneWas)
{
    app.ajustes._email = 2;
    QDir(carpeta.path()).mkpath("obra");
    const QString plano = carpeta.filePath("obra/plano.pdf");
    const QString acta = carpeta.filePath("acta.txt");
    for (const QString& archivo : {plano, acta})
        QFile(archivo).open(QIODevice::WriteOnly);
    auto form = abrirCorreo({.destino = "obra@example.test", .asunto = "Planos"});
    auto* ver = hijo<QPushButton>(*form, "CmdVer");
    EXPECT_FALSE(ver->isEnabled());
    guion.elige({plano});
    clic(hijo<QPushButton>(*form, "CmdAdjuntar"));
    ASSERT_EQ(guion.peticiones.size(), 1u);
    EXPECT_EQ(guion.peticiones[0].clase, PeticionDeArchivo::Clase::Abrir);
    EXPECT_EQ(guion.peticiones[0].titulo, "Seleccione archivo a adjuntar:");
    EXPECT_EQ(guion.peticiones[0].rotulo, "Adjuntar :");
    EXPECT_EQ(guion.peticiones[0].inicial, QDir::rootPath());
    EXPECT_TRUE(ver->isEnabled());
    guion.elige({acta});
    clic(hijo<QPushButton>(*form, "CmdAdjuntar"));
    ASSERT_EQ(guion.peticiones.size(), 2u);
    EXPECT_EQ(QDir::cleanPath(guion.peticiones[1].inicial), carpeta.filePath("obra"));

    // The attachment editor's own dialog starts where the last file attached was.
    alAbrirse([&](QWidget& editor) {
        guion.elige({});
        clic(editor.findChild<QPushButton*>("CmdAdjuntar"));
        clic(editor.findChild<QPushButton*>("Salir"));
    });
    clic(ver);
    ASSERT_EQ(guion.peticiones.size(), 3u);
    EXPECT_EQ(QDir::cleanPath(guion.peticiones[2].inicial), carpeta.path());

    guion.espera("El email ha sido enviado");
    clic(hijo<QPushButton>(*form, "Enviar"));
    EXPECT_EQ(guion.mensajes.back().titulo, "Enviar e-mail");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Informacion);
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(enviados[0].attachments, (QStringList{plano, acta}));
    EXPECT_FALSE(form->isVisible());
}

// A mail path that is neither the desktop's client nor a server sends nothing and says so.
TEST_F(FormCorreoTest, AnUnknownMailPathSendsNothing)
{
    app.ajustes._email = 3;
    auto form = abrirCorreo({.destino = "obra@example.test", .asunto = "Planos"});
    guion.espera("El email no ha sido enviado");
    clic(hijo<QPushButton>(*form, "Enviar"));
    EXPECT_EQ(guion.mensajes.back().titulo, "Enviar e-mail");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_TRUE(enviados.empty());
}

class CorreoVentanaTest : public ConVentana {};

// One e-mail form at a time from the menu: while it is open neither entry that opens it can be chosen.
TEST_F(CorreoVentanaTest, WhileTheFormIsOpenTheMenuOpensNoOther)
{
    app.ajustes._emailconsulta = "soporte@example.test";
    const QString enviar = "Archivo/Enviar e-mail";
    const QString consulta = "Ayuda/Solicitar Asistencia Técnica ...";
    ASSERT_TRUE(entradaDelMenu(enviar));
    EXPECT_EQ(entradaDelMenu(enviar)->shortcut(), QKeySequence("Ctrl+E"));
    elegirDelMenu(enviar);
    auto* form = abierta<FormCorreo>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Envio de e-mail");
    EXPECT_FALSE(entradaDelMenu(enviar)->isEnabled());
    ASSERT_TRUE(entradaDelMenu(consulta));
    EXPECT_FALSE(entradaDelMenu(consulta)->isEnabled());
    clic(hijo<QPushButton>(*form, "Salir"));
    QApplication::processEvents();
    EXPECT_FALSE(abierta<FormCorreo>());
    EXPECT_TRUE(entradaDelMenu(enviar)->isEnabled());
    EXPECT_TRUE(entradaDelMenu(consulta)->isEnabled());
}

// The practice's own clause: unticking takes out its first occurrence and leaves what the user typed around it;
// ticking puts it back at the very end, after what was typed since; the mail carries the message as shown.
TEST_F(FormCorreoTest, TheOwnClauseGoesOutAndBackAtTheEnd)
{
    app.ajustes._email = 2;
    app.ajustes._pdcppersemail = true;
    app.ajustes._pdcpemail = "Sus datos están protegidos.";
    auto form = abrirCorreo({.destino = "obra@example.test", .asunto = "Planos"});
    auto* mensaje = hijo<QPlainTextEdit>(*form, "EditMensaje");
    auto* clausula = hijo<QCheckBox>(*form, "LPDCP");
    EXPECT_EQ(mensaje->toPlainText(), "\n\nSus datos están protegidos.");
    mensaje->setFocus();
    pulsar(Qt::Key_Home, Qt::ControlModifier);
    teclear("Buenos días.");
    marcar(clausula);
    EXPECT_EQ(mensaje->toPlainText(), "Buenos días.\n\n");
    mensaje->setFocus();
    pulsar(Qt::Key_End, Qt::ControlModifier);
    teclear("Un saludo");
    marcar(clausula);
    EXPECT_EQ(mensaje->toPlainText(), "Buenos días.\n\nUn saludoSus datos están protegidos.");
    marcar(clausula);
    marcar(clausula);
    EXPECT_EQ(mensaje->toPlainText(), "Buenos días.\n\nUn saludoSus datos están protegidos.")
        << "a clause held already is not added twice";
    guion.espera("El email ha sido enviado");
    clic(hijo<QPushButton>(*form, "Enviar"));
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(enviados[0].body, "Buenos días.\r\n\r\nUn saludoSus datos están protegidos.");
}

// Without a clause of its own the message carries, word for word, the default e-mail clause the settings show:
// the principal member's, or the principal company's when the practice acts as one, whatever service sends it.
TEST_F(FormCorreoTest, TheDefaultClauseIsTheOneTheSettingsShowForEmails)
{
    app.ajustes._nombrecol = "ALBACETE";
    app.ajustes._pdcp = true;
    app.ajustes._pdcppersemail = false;
    app.ajustes._email = 2;
    app.ajustes._emailfrom = "despacho@ejemplo.es";
    app.db.execute("UPDATE personal SET principal = (codigo = '00001')");
    app.db.execute("UPDATE soc_prof SET principal = 1, soc_nombre = 'Núñez y Ortega, S.L.P.', "
                   "email = 'sociedad@ejemplo.es'");
    for (const bool sociedad : {false, true}) {
        SCOPED_TRACE(sociedad ? "company" : "member");
        app.ajustes._sociedad = sociedad;
        app.ajustes._colpral = "00001";
        app.ajustes._socpral = sociedad ? "00001" : "00000";
        app.db.execute(
            "UPDATE vglobal SET sociedad = ?, actuacion = ?, soc_pral = ? WHERE colegio = 'ALBACETE'",
            {sociedad, sociedad ? "J" : "F", app.ajustes._socpral});
        QString mostrada;
        {
            std::unique_ptr<Formulario> config = abrir(pantallas::config);
            auto* caja = config->findChild<QPlainTextEdit*>("pdcpemail_defecto");
            ASSERT_TRUE(caja);
            mostrada = caja->toPlainText();
            config->close();
        }
        ASSERT_THAT(mostrada.toStdString(),
                    testing::HasSubstr(sociedad ? "Núñez y Ortega, S.L.P." : "Begoña Núñez Arroyo"));
        auto form = abrirCorreo({.destino = "obra@example.test", .asunto = "Planos"});
        EXPECT_EQ(hijo<QPlainTextEdit>(*form, "EditMensaje")->toPlainText(), "\n\n" + mostrada);
    }
}

// Without a clause to add (none wanted, or an own clause left empty) the message holds its two line breaks
// only, and the clause box, ticked, neither removes nor adds anything.
TEST_F(FormCorreoTest, WithoutAClauseTheMessageStartsEmptyAndTheClauseBoxChangesNothing)
{
    struct Caso {
        bool pdcp;
        bool propia;
    };
    for (const Caso caso : {Caso{false, false}, Caso{false, true}, Caso{true, true}}) {
        SCOPED_TRACE(std::to_string(caso.pdcp) + std::to_string(caso.propia));
        app.ajustes._pdcp = caso.pdcp;
        app.ajustes._pdcppersemail = caso.propia;
        app.ajustes._pdcpemail = caso.pdcp ? "" : "Sus datos están protegidos.";
        auto form = abrirCorreo({.destino = "obra@example.test", .asunto = "Planos"});
        auto* mensaje = hijo<QPlainTextEdit>(*form, "EditMensaje");
        auto* clausula = hijo<QCheckBox>(*form, "LPDCP");
        ASSERT_TRUE(mensaje && clausula);
        EXPECT_EQ(mensaje->toPlainText(), "\n\n");
        EXPECT_TRUE(clausula->isChecked());
        marcar(clausula);
        EXPECT_EQ(mensaje->toPlainText(), "\n\n");
        marcar(clausula);
        EXPECT_EQ(mensaje->toPlainText(), "\n\n");
    }
}

// The support request's information button shows what goes with the request; unticking the log box sends
// the request without the log, though there is one, and still with the system's report.
TEST_F(FormCorreoTest, TheSupportRequestShowsItsReportAndLeavesTheLogWhenUnticked)
{
    app.ajustes._emailconsulta = "soporte@example.test";
    app.ajustes._email = 2;
    QFile log(app.carpetas.ruta("Error.Txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("*** error ***\r\n");
    log.close();
    auto form = abrirCorreo({.consulta = true});
    EXPECT_EQ(form->windowTitle(), "Consulta sobre TAVORIX  [soporte@example.test]");
    guion.espera("Version de la Aplicación: TAVORIX ");
    clic(hijo<QAbstractButton>(*form, "Cmdhelp1"));
    EXPECT_EQ(guion.mensajes.back().titulo, "Información del sistema");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Informacion);
    marcar(hijo<QCheckBox>(*form, "CheckErrores"));
    hijo<QPlainTextEdit>(*form, "EditMensaje")->setFocus();
    teclear("No imprime");
    guion.espera("El email ha sido enviado");
    clic(hijo<QPushButton>(*form, "Enviar"));
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_TRUE(enviados[0].attachments.isEmpty());
    EXPECT_EQ(enviados[0].recipients.to, QStringList{"soporte@example.test"});
    EXPECT_TRUE(enviados[0].body.startsWith("No imprime\r\n\r\n" + QString(40, '=') +
                                            "\r\nVersion de la Aplicación: TAVORIX "));
}

// The attachment editor opens in its list on the first row; after a removal the last row is the one selected,
// so removing again takes that one; Salir answers the rows that are left.
TEST_F(FormCorreoTest, AfterARemovalTheEditorStandsOnTheLastRow)
{
    ArchivosCorreo editor(app, {{"/a/uno.zip", "/a/dos.txt", "/a/tres.pdf"}, {}});
    editor.show();
    QApplication::setActiveWindow(&editor);
    QApplication::processEvents();
    auto* lista = editor.findChild<QListWidget*>("Lista");
    EXPECT_EQ(enfocado(), "Lista");
    EXPECT_EQ(lista->currentRow(), 0);
    auto* quitar = editor.findChild<QPushButton*>("CmdNoarchivos");
    clic(quitar);
    EXPECT_EQ(lista->currentRow(), 1);
    EXPECT_EQ(lista->currentItem()->text(), "/a/tres.pdf");
    clic(quitar);
    EXPECT_EQ(editor.archivos(), QStringList{"/a/dos.txt"});
    clic(editor.findChild<QPushButton*>("Salir"));
    EXPECT_EQ(std::any_cast<std::optional<QStringList>>(editor.resultado()), QStringList{"/a/dos.txt"});
}

// Leaving the address with Esc checks nothing: the form goes without a word. An address ending in "@" left
// with Tab is refused.
TEST_F(FormCorreoTest, EscLeavesTheAddressUncheckedAndAnEndingAtIsRefused)
{
    auto form = abrirCorreo({});
    ASSERT_EQ(enfocado(), "Textdestino");
    teclear("ana");
    pulsar(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_FALSE(form->isVisible());

    auto otro = abrirCorreo({});
    ASSERT_EQ(enfocado(), "Textdestino");
    teclear("ana@");
    guion.espera("No es una cuenta de e-mail");
    pulsar(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(guion.mensajes.back().titulo, "Error :");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(enfocado(), "Textdestino");
}

class ConfigWordTest : public ConPantallas {};

TEST_F(ConfigWordTest, CancellingAnswersTheProposal)
{
    PeticionDocumento estudio{.alineacion = 4,
                              .pospagina = 5,
                              .docname = "Mi_Estudio [00012]",
                              .docdestino = carpeta.filePath("DOCS")};
    ConfigWord dialogo(app, estudio);
    dialogo.show();
    clic(dialogo.findChild<QPushButton*>("cmdcancelar"));
    const auto p = std::any_cast<std::optional<PersonalizacionDocumento>>(dialogo.resultado());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->fuente, wordproc::availableFont("Arial"));
    EXPECT_EQ(p->tamano, "10");
    EXPECT_EQ(p->alineacion, 3);
    EXPECT_EQ(p->posicionPagina, 5) << "the button captioned 6";
    EXPECT_TRUE(dialogo.findChild<QToolButton*>("posicion6")->isChecked());
    EXPECT_EQ(p->formato, 0);
    EXPECT_EQ(p->destino, carpeta.filePath("DOCS/Mi_Estudio [00012].doc"));
}

TEST_F(ConfigWordTest, APickedFontOrSizeIsTriedOnTheSampleLineAndTheDestinationHasTheFocus)
{
    auto dialogo = abrir(pantallas::configword, {.docname = "Mi_Estudio [00001]"});
    EXPECT_EQ(enfocado(), "destino");
    for (const char* lista : {"fuente", "tamano"}) {
        SCOPED_TRACE(lista);
        hijo<QComboBox>(*dialogo, lista)->setFocus();
        pulsar(Qt::Key_Down);
        EXPECT_EQ(enfocado(), "muestra");
    }

    // Coming back to the dialog, from whatever window, puts the user in the destination again.
    QWidget otra;
    otra.show();
    QApplication::setActiveWindow(&otra);
    QApplication::setActiveWindow(dialogo.get());
    EXPECT_EQ(enfocado(), "destino");
}

// Back from the file button's dialog the user is in the destination, as whenever the dialog comes to the front
// again: there he sees, and may correct, the path chosen, or types one where the dialog was cancelled.
TEST_F(ConfigWordTest, BackFromTheFileButtonTheDestinationHasTheFocus)
{
    auto dialogo = abrir(pantallas::configword, {.docname = "Informe", .docdestino = carpeta.path()});
    auto* logo = hijo<QCheckBox>(*dialogo, "logo");
    for (const QStringList& elegido : {QStringList{carpeta.filePath("Otro.DOC")}, QStringList{}}) {
        SCOPED_TRACE(elegido.value(0).toStdString());
        QTest::mouseClick(logo, Qt::LeftButton, {}, QPoint(8, logo->height() / 2));
        ASSERT_EQ(enfocado(), "logo");
        guion.elige(elegido);
        clic(hijo<QToolButton>(*dialogo, "cmdArchivo"));
        EXPECT_EQ(hijo<QLineEdit>(*dialogo, "destino")->text(), elegido.value(0));
        EXPECT_EQ(enfocado(), "destino");
    }
}

// The file button starts in the destination's folder with its name, or at the root folder when the box is
// empty, and gives a typed name the extension DOC.
TEST_F(ConfigWordTest, TheFileButtonStartsAtTheDestinationOrTheRoot)
{
    const QString antes = QDir::currentPath();
    ConfigWord dialogo(app, {.docname = "Informe", .docdestino = carpeta.path()});
    dialogo.show();
    auto* destino = dialogo.findChild<QLineEdit*>("destino");
    ASSERT_TRUE(destino);
    auto* boton = dialogo.findChild<QToolButton*>("cmdArchivo");
    ASSERT_TRUE(boton);
    EXPECT_EQ(boton->toolTip(), "Selecionar destino");
    EXPECT_EQ(boton->statusTip(), "Seleccionar destino");
    for (const auto& [antes, inicial] :
         {std::pair{carpeta.filePath("Informe.doc"), carpeta.filePath("Informe.doc")},
          {QString(), QDir::rootPath()}}) {
        destino->setText(antes);
        guion.elige({carpeta.filePath("Otro.DOC")});
        clic(dialogo.findChild<QToolButton*>("cmdArchivo"));
        ASSERT_FALSE(guion.peticiones.empty());
        const PeticionDeArchivo& pedida = guion.peticiones.back();
        EXPECT_EQ(pedida.clase, PeticionDeArchivo::Clase::Guardar);
        EXPECT_EQ(pedida.titulo, "Guardar archivo");
        EXPECT_EQ(pedida.inicial, inicial);
        EXPECT_EQ(pedida.extension, "DOC");
        EXPECT_EQ(pedida.filtro,
                  "Todos los archivos (*.*);;Archivos *.DOC;*.rtf;*.txt;*.htm (*.DOC *.rtf *.txt *.htm)");
        EXPECT_EQ(destino->text(), carpeta.filePath("Otro.DOC"));
    }
    clic(dialogo.findChild<QPushButton*>("cmdaceptar"));
    EXPECT_EQ(QDir::currentPath(), antes) << "the folder the dialog opened in is current again";
}

// A cancelled file dialog leaves the destination as it was, so that Aceptar still has one.
TEST_F(ConfigWordTest, CancellingTheFileDialogEmptiesTheDestinationAndAceptarAsksForOne)
{
    ConfigWord dialogo(app, {.docname = "Informe", .docdestino = carpeta.path()});
    dialogo.show();
    auto* destino = dialogo.findChild<QLineEdit*>("destino");
    ASSERT_TRUE(destino);
    ASSERT_FALSE(destino->text().trimmed().isEmpty());
    guion.elige({});
    clic(dialogo.findChild<QToolButton*>("cmdArchivo"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(destino->text(), "");

    guion.espera("Carpeta o nombre de archivo desconocido");
    clic(dialogo.findChild<QPushButton*>("cmdaceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Directorio");
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), destino);
}

TEST_F(ConfigWordTest, TheBoxesMakeTheAnswer)
{
    wordproc::Document documento;
    ConfigWord dialogo(app, {.pospagina = 0,
                             .incluirlogo = "D",
                             .docname = "Mi Contrato [00001]",
                             .docdestino = carpeta.filePath("DOCS"),
                             .documento = &documento});
    dialogo.show();
    EXPECT_TRUE(QFileInfo::exists(app.carpetas.ruta("Word_configuracion.cfg"))) << "the configuration is kept";
    EXPECT_FALSE(dialogo.findChild<QCheckBox*>("logo")->isEnabled());
    EXPECT_FALSE(dialogo.findChild<QGroupBox*>()->isVisible() &&
                 dialogo.findChild<QToolButton*>("posicion1")->isVisible());

    marcar(dialogo.findChild<QCheckBox*>("numeropagina"));
    EXPECT_EQ(dialogo.personalizacion().posicionPagina, 4) << "ticking selects the button captioned 5";
    clic(dialogo.findChild<QToolButton*>("posicion1"));
    EXPECT_EQ(dialogo.personalizacion().posicionPagina, 3);
    clic(dialogo.findChild<QToolButton*>("alinear2"));

    auto* tipo = dialogo.findChild<QComboBox*>("tipoarchivo");
    tipo->setCurrentIndex(1);
    emit tipo->activated(1);
    EXPECT_EQ(dialogo.personalizacion().destino, carpeta.filePath("DOCS/Mi Contrato [00001].rtf"));

    auto* destino = dialogo.findChild<QLineEdit*>("destino");
    destino->clear();
    guion.espera("Carpeta o nombre de archivo desconocido");
    clic(dialogo.findChild<QPushButton*>("cmdaceptar"));
    EXPECT_EQ(guion.mensajes.back().titulo, "Directorio");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    destino->setText("   ");
    guion.espera("Carpeta o nombre de archivo desconocido");
    clic(dialogo.findChild<QPushButton*>("cmdaceptar"));
    EXPECT_TRUE(dialogo.isVisible()) << "blanks name no file";
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(enfocado(), "destino");

    const QString largo = carpeta.filePath(QString(180, 'x') + "/Mi Contrato.rtf");
    destino->setText(largo);
    clic(dialogo.findChild<QPushButton*>("cmdaceptar"));
    const auto p = std::any_cast<std::optional<PersonalizacionDocumento>>(dialogo.resultado());
    EXPECT_EQ(p->destino, largo) << "a long path is kept whole";
    EXPECT_EQ(p->formato, 6);
    EXPECT_EQ(p->alineacion, 1);
    EXPECT_EQ(p->posicionPagina, 3);
    EXPECT_FALSE(p->logo);
}

// The file type chosen with the keys gives the held name its extension and the answer its format code; without
// a name the destination stays as it is. Closing by the window's box answers what the dialog opened with.
TEST_F(ConfigWordTest, TheFileTypeChosenByKeyRenamesTheDestination)
{
    const QString antes = QDir::currentPath();
    for (const QString& nombre : {QString("Mi Certificado [00003]"), QString()}) {
        SCOPED_TRACE(nombre.toStdString());
        ConfigWord dialogo(app,
                           {.incluirlogo = "S", .docname = nombre, .docdestino = carpeta.filePath("DOCS")});
        dialogo.show();
        QApplication::setActiveWindow(&dialogo);
        auto* destino = dialogo.findChild<QLineEdit*>("destino");
        const QString inicial = destino->text();
        EXPECT_EQ(inicial, nombre.isEmpty() ? carpeta.filePath("DOCS") + "/"
                                            : carpeta.filePath("DOCS/" + nombre + ".doc"));
        auto* tipo = dialogo.findChild<QComboBox*>("tipoarchivo");
        tipo->setFocus();
        const struct {
            Qt::Key tecla;
            QString extension;
            int formato;
        } pasos[] = {{Qt::Key_Down, ".rtf", 6},
                     {Qt::Key_Down, ".txt", 2},
                     {Qt::Key_Down, ".htm", 8},
                     {Qt::Key_Up, ".txt", 2}};
        for (const auto& paso : pasos) {
            pulsar(paso.tecla);
            EXPECT_EQ(dialogo.personalizacion().formato, paso.formato);
            EXPECT_EQ(destino->text(),
                      nombre.isEmpty() ? inicial : carpeta.filePath("DOCS/" + nombre + paso.extension));
        }
        dialogo.close();
        QApplication::processEvents();
        const auto p = std::any_cast<std::optional<PersonalizacionDocumento>>(dialogo.resultado());
        ASSERT_TRUE(p);
        EXPECT_EQ(p->formato, 0) << "the answer of the opening";
        EXPECT_EQ(p->destino, inicial);
        EXPECT_TRUE(p->logo);
        EXPECT_EQ(QDir::currentPath(), antes);
    }
}

// A path chosen with the file button keeps the format of the list, whatever its ending; a type chosen after it
// names the held document in the folder of that path, with the type's ending.
TEST_F(ConfigWordTest, AChosenPathKeepsTheFormatAndATypeAfterItRenamesItsFile)
{
    QDir(carpeta.path()).mkpath("otra");
    QDir(carpeta.path()).mkpath("DOCS");
    ConfigWord dialogo(app, {.docname = "Mi Certificado [00003]", .docdestino = carpeta.filePath("DOCS")});
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    auto* destino = dialogo.findChild<QLineEdit*>("destino");
    guion.elige({carpeta.filePath("otra/informe.rtf")});
    clic(dialogo.findChild<QToolButton*>("cmdArchivo"));
    EXPECT_EQ(destino->text(), carpeta.filePath("otra/informe.rtf"));
    EXPECT_EQ(dialogo.personalizacion().formato, 0) << "the list still shows a Word document";
    auto* tipo = dialogo.findChild<QComboBox*>("tipoarchivo");
    tipo->setFocus();
    pulsar(Qt::Key_End);
    EXPECT_EQ(dialogo.personalizacion().formato, 8);
    EXPECT_EQ(destino->text(), carpeta.filePath("otra/Mi Certificado [00003].htm"));
}

// A font that is not installed gives way, without a word, to the first one that is.
TEST_F(ConfigWordTest, AFontThatIsNotInstalledGivesWayToTheFirstOne)
{
    ConfigWord dialogo(app, {.fuente = "Tipografía Inexistente", .docname = "Informe"});
    dialogo.show();
    const QString primera = QFontDatabase::families().value(0);
    EXPECT_EQ(dialogo.findChild<QComboBox*>("fuente")->currentText(), primera);
    EXPECT_EQ(dialogo.personalizacion().fuente, primera);
    EXPECT_TRUE(guion.mensajes.empty());
}

// The file button on a destination whose folder is missing offers to make it; refused, the dialog starts at
// the root.
TEST_F(ConfigWordTest, TheFileButtonOffersToMakeAMissingFolder)
{
    const QString falta = carpeta.filePath("DOCS");
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        SCOPED_TRACE(respuesta == Respuesta::Si ? "made" : "refused");
        ConfigWord dialogo(app, {.docname = "Informe", .docdestino = falta});
        dialogo.show();
        guion.espera("¿Desea crear el directorio?", respuesta);
        guion.elige({});
        clic(dialogo.findChild<QToolButton*>("cmdArchivo"));
        ASSERT_TRUE(guion.cumplido());
        const Mensaje& pregunta = guion.mensajes.back();
        EXPECT_EQ(pregunta.texto,
                  "No existe el directorio " + falta + QString(15, ' ') + "\n¿Desea crear el directorio?");
        EXPECT_EQ(pregunta.titulo, "Directorio inexistente");
        EXPECT_EQ(pregunta.botones, Botones::SiNo);
        EXPECT_EQ(QFileInfo(falta).isDir(), respuesta == Respuesta::Si);
        const QString inicial = guion.peticiones.back().inicial;
        if (respuesta == Respuesta::Si) {
            EXPECT_TRUE(inicial.startsWith(falta)) << inicial.toStdString();
        } else {
            EXPECT_EQ(inicial, QDir(QDir::rootPath()).filePath("Informe.doc"));
        }
    }
}

// Opened for another format, the dialog shows that type and code, and still proposes the name as a ".doc".
TEST_F(ConfigWordTest, TheProposedNameIsADocWhateverTheFormat)
{
    ConfigWord dialogo(app, {.doctipo = 6, .docname = "Informe", .docdestino = carpeta.filePath("DOCS")});
    dialogo.show();
    EXPECT_EQ(dialogo.findChild<QComboBox*>("tipoarchivo")->currentText(), "Formato RTF");
    EXPECT_EQ(dialogo.personalizacion().formato, 6);
    EXPECT_EQ(dialogo.findChild<QLineEdit*>("destino")->text(), carpeta.filePath("DOCS/Informe.doc"));
}

// The page-number box, clicked off, answers no page number whatever button was chosen, and hides the buttons;
// clicked on again it chooses the footer's centre, the button captioned 5.
TEST_F(ConfigWordTest, ThePageNumberBoxOffGivesNoneAndOnAgainTheFootersCentre)
{
    ConfigWord dialogo(app, {.pospagina = 5, .docname = "Mi Contrato [00001]", .docdestino = carpeta.path()});
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    auto* numero = hijo<QCheckBox>(dialogo, "numeropagina");
    auto* seis = hijo<QToolButton>(dialogo, "posicion6");
    ASSERT_TRUE(numero->isChecked());
    ASSERT_TRUE(seis->isChecked());
    const struct {
        const char* paso;
        bool marcada;
        int posicion;
        const char* elegido;
    } pasos[] = {{"numeropagina", false, 0, nullptr},
                 {"numeropagina", true, 4, "posicion5"},
                 {"posicion2", true, 1, "posicion2"},
                 {"posicion2", true, 1, "posicion2"}, // clicked again, it stays chosen
                 {"numeropagina", false, 0, nullptr}};
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.paso);
        if (QString(paso.paso) == "numeropagina")
            marcar(numero);
        else
            clic(hijo<QToolButton>(dialogo, paso.paso));
        EXPECT_EQ(numero->isChecked(), paso.marcada);
        EXPECT_EQ(dialogo.personalizacion().posicionPagina, paso.posicion);
        EXPECT_EQ(seis->isVisible(), paso.marcada) << "the buttons show only while the box is ticked";
        for (int i = 1; i <= 6; ++i) {
            const QString nombre = QString("posicion%1").arg(i);
            if (paso.elegido) {
                EXPECT_EQ(hijo<QToolButton>(dialogo, qPrintable(nombre))->isChecked(), nombre == paso.elegido)
                    << nombre.toStdString();
            }
        }
    }
    clic(hijo<QPushButton>(dialogo, "cmdaceptar"));
    const auto p = std::any_cast<std::optional<PersonalizacionDocumento>>(dialogo.resultado());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->posicionPagina, 0);
}

// Aceptar answers what the boxes show: one alignment button at a time, the logo and the opening of the
// document as ticked. Esc, like the close box, answers what the dialog opened with.
TEST_F(ConfigWordTest, AceptarAnswersTheBoxesAndEscTheOpening)
{
    const QString antes = QDir::currentPath();
    const PeticionDocumento certificado{.incluirlogo = "S",
                                        .abrirword = "S",
                                        .docname = "Mi Certificado [00003]",
                                        .docdestino = carpeta.filePath("DOCS")};
    {
        ConfigWord dialogo(app, certificado);
        dialogo.show();
        QApplication::setActiveWindow(&dialogo);
        EXPECT_TRUE(hijo<QCheckBox>(dialogo, "logo")->isChecked());
        EXPECT_TRUE(hijo<QCheckBox>(dialogo, "abrirword")->isChecked());
        for (int vez = 0; vez < 2; ++vez)
            clic(hijo<QToolButton>(dialogo, "alinear1"));
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(hijo<QToolButton>(dialogo, qPrintable(QString("alinear%1").arg(i)))->isChecked(), i == 1);
        marcar(hijo<QCheckBox>(dialogo, "logo"));
        marcar(hijo<QCheckBox>(dialogo, "abrirword"));
        clic(hijo<QPushButton>(dialogo, "cmdaceptar"));
        EXPECT_FALSE(dialogo.isVisible());
        const auto p = std::any_cast<std::optional<PersonalizacionDocumento>>(dialogo.resultado());
        ASSERT_TRUE(p);
        EXPECT_EQ(p->alineacion, 0);
        EXPECT_FALSE(p->logo);
        EXPECT_FALSE(p->abrirWord);
        EXPECT_EQ(p->destino, carpeta.filePath("DOCS/Mi Certificado [00003].doc"));
        EXPECT_EQ(p->nombre, "Mi Certificado [00003]");
    }
    {
        ConfigWord dialogo(app, certificado);
        dialogo.show();
        QApplication::setActiveWindow(&dialogo);
        clic(hijo<QToolButton>(dialogo, "alinear1"));
        marcar(hijo<QCheckBox>(dialogo, "logo"));
        pulsar(Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(dialogo.isVisible());
        const auto p = std::any_cast<std::optional<PersonalizacionDocumento>>(dialogo.resultado());
        ASSERT_TRUE(p);
        EXPECT_EQ(p->alineacion, 2);
        EXPECT_TRUE(p->logo);
        EXPECT_TRUE(p->abrirWord);
        EXPECT_EQ(QDir::currentPath(), antes);
    }
}

// The window's close box, as Esc, answers what the dialog opened with, whatever was changed in it, and leaves
// the current folder as it found it.
TEST_F(ConfigWordTest, TheCloseBoxAnswersTheOpening)
{
    const QString antes = QDir::currentPath();
    ConfigWord dialogo(app, {.incluirlogo = "S",
                             .abrirword = "S",
                             .docname = "Mi Certificado [00003]",
                             .docdestino = carpeta.filePath("DOCS")});
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    clic(hijo<QToolButton>(dialogo, "alinear1"));
    marcar(hijo<QCheckBox>(dialogo, "logo"));
    dialogo.close();
    QApplication::processEvents();
    EXPECT_FALSE(dialogo.isVisible());
    const auto p = std::any_cast<std::optional<PersonalizacionDocumento>>(dialogo.resultado());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->alineacion, 2);
    EXPECT_TRUE(p->logo);
    EXPECT_TRUE(p->abrirWord);
    EXPECT_EQ(p->destino, carpeta.filePath("DOCS/Mi Certificado [00003].doc"));
    EXPECT_EQ(QDir::currentPath(), antes);
}

// A size picked is tried on the sample line at once.
TEST_F(ConfigWordTest, APickedSizeSetsTheSamplesSize)
{
    ConfigWord dialogo(app, {.docname = "Informe", .docdestino = carpeta.path()});
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    auto* tamano = hijo<QComboBox>(dialogo, "tamano");
    tamano->setFocus();
    pulsar(Qt::Key_Down);
    const QString elegido = tamano->currentText();
    ASSERT_NE(elegido, "10");
    EXPECT_EQ(enfocado(), "muestra");
    EXPECT_EQ(hijo<QWidget>(dialogo, "muestra")->font().pointSizeF(), elegido.toDouble());
    EXPECT_EQ(dialogo.personalizacion().tamano, elegido);

    // A font picked is tried on the sample line too.
    auto* fuente = hijo<QComboBox>(dialogo, "fuente");
    fuente->setFocus();
    pulsar(Qt::Key_Down);
    EXPECT_EQ(enfocado(), "muestra");
    EXPECT_EQ(hijo<QWidget>(dialogo, "muestra")->font().family(), fuente->currentText());
}

// The destination joins the folder and the name with one separator, whether or not the folder ends in one.
TEST_F(ConfigWordTest, TheDestinationJoinsFolderAndNameWithOneSeparator)
{
    for (const QString& carpetaDocs : {carpeta.path(), carpeta.path() + "/"}) {
        SCOPED_TRACE(carpetaDocs.toStdString());
        ConfigWord dialogo(app, {.docname = "Informe", .docdestino = carpetaDocs});
        dialogo.show();
        EXPECT_EQ(hijo<QLineEdit>(dialogo, "destino")->text(), carpeta.filePath("Informe.doc"));
    }
}

// Each page position the generator asks for selects the button whose value it is, which is not its caption;
// each format selects its row of the file types.
TEST_F(ConfigWordTest, TheRequestedPositionAndFormatSelectTheirButtonAndRow)
{
    const struct {
        int posicion;
        const char* boton;
    } posiciones[] = {{3, "posicion1"}, {1, "posicion2"}, {2, "posicion3"},
                      {6, "posicion4"}, {4, "posicion5"}, {5, "posicion6"}};
    for (const auto& caso : posiciones) {
        SCOPED_TRACE(caso.boton);
        ConfigWord dialogo(app,
                           {.pospagina = caso.posicion, .docname = "Informe", .docdestino = carpeta.path()});
        dialogo.show();
        EXPECT_TRUE(hijo<QCheckBox>(dialogo, "numeropagina")->isChecked());
        for (int i = 1; i <= 6; ++i) {
            const QString nombre = QString("posicion%1").arg(i);
            EXPECT_EQ(hijo<QToolButton>(dialogo, qPrintable(nombre))->isChecked(), nombre == caso.boton)
                << nombre.toStdString();
        }
        EXPECT_EQ(dialogo.personalizacion().posicionPagina, caso.posicion);
    }
    const std::pair<int, const char*> formatos[] = {
        {0, "Documento de Word"}, {6, "Formato RTF"}, {2, "Solo Texto"}, {8, "Formato HTML"}};
    for (const auto& [formato, mostrado] : formatos) {
        SCOPED_TRACE(mostrado);
        ConfigWord dialogo(app, {.doctipo = formato, .docname = "Informe", .docdestino = carpeta.path()});
        dialogo.show();
        EXPECT_EQ(hijo<QComboBox>(dialogo, "tipoarchivo")->currentText(), mostrado);
        EXPECT_EQ(dialogo.personalizacion().formato, formato);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

/// Right-clicks the box where the user would, and chooses the bar of the menu that drops there.
void elegirDelMenuDeCaja(QLineEdit* caja, const QString& barra)
{
    const QPoint centro = caja->rect().center();
    QContextMenuEvent evento(QContextMenuEvent::Mouse, centro, caja->mapToGlobal(centro));
    QApplication::sendEvent(caja, &evento);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu) << barra.toStdString();
    EXPECT_EQ(menu->objectName(), "edtshort");
    QAction* elegida = nullptr;
    for (QAction* accion : menu->actions())
        if (accion->text().remove('&') == barra)
            elegida = accion;
    ASSERT_TRUE(elegida) << barra.toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(elegida).center());
    QApplication::processEvents();
}

// The recipient and subject boxes of the e-mail form offer the edit menu on a right click, and its bars act on
// the box clicked, as their keys would: the given address is copied whole, the subject selected and cut.
TEST_F(FormCorreoTest, TheRecipientAndSubjectBoxesOfferTheEditMenuOnTheirOwnText)
{
    MenuContextual contextual;
    qApp->installEventFilter(&contextual);
    QApplication::clipboard()->clear();
    auto form = abrirCorreo({.destino = "ana@example.test", .asunto = "Planos de la obra"});
    auto* destino = hijo<QLineEdit>(*form, "Textdestino");
    auto* asunto = hijo<QLineEdit>(*form, "TextAsunto");
    elegirDelMenuDeCaja(destino, "Seleccionar todo");
    elegirDelMenuDeCaja(destino, "Copiar");
    EXPECT_EQ(QApplication::clipboard()->text(), "ana@example.test");
    EXPECT_EQ(destino->text(), "ana@example.test");
    elegirDelMenuDeCaja(asunto, "Seleccionar todo");
    elegirDelMenuDeCaja(asunto, "Cortar");
    EXPECT_EQ(asunto->text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), "Planos de la obra");
    elegirDelMenuDeCaja(asunto, "Pegar");
    EXPECT_EQ(asunto->text(), "Planos de la obra");
    qApp->removeEventFilter(&contextual);
}

// Enviar asked for by its key leaves the address by the keyboard: an address that is none is refused there, as
// Tab would refuse it, and nothing is sent; a click on the button sends it as it stands.
TEST_F(FormCorreoTest, EnviarByItsKeyChecksTheAddressAsLeavingItByTheKeyboard)
{
    app.ajustes._email = 2;
    for (const bool porTecla : {true, false}) {
        SCOPED_TRACE(porTecla ? "Alt+E" : "click");
        enviados.clear();
        auto form = abrirCorreo({.asunto = "Planos"});
        ASSERT_EQ(enfocado(), "Textdestino");
        teclear("ana@@example.test");
        if (porTecla) {
            guion.espera("No es una cuenta de e-mail");
            pulsar(Qt::Key_E, Qt::AltModifier);
            QTest::qWait(200);
            QApplication::processEvents();
            EXPECT_TRUE(guion.cumplido());
            EXPECT_EQ(guion.mensajes.back().titulo, "Error :");
            EXPECT_TRUE(enviados.empty());
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(enfocado(), "Textdestino");
            // Adjuntar by its key is kept back the same way: no file is asked for.
            guion.espera("No es una cuenta de e-mail");
            pulsar(Qt::Key_A, Qt::AltModifier);
            QTest::qWait(200);
            QApplication::processEvents();
            EXPECT_TRUE(guion.cumplido());
            EXPECT_TRUE(guion.peticiones.empty());
            EXPECT_EQ(enfocado(), "Textdestino");
            // Put right, the address goes out by the same key.
            pulsar(Qt::Key_A, Qt::ControlModifier);
            teclear("ana@example.test");
            guion.espera("El email ha sido enviado");
            pulsar(Qt::Key_E, Qt::AltModifier);
            QTest::qWait(200);
            QApplication::processEvents();
            ASSERT_EQ(enviados.size(), 1u);
            EXPECT_EQ(enviados[0].recipients.to, QStringList{"ana@example.test"});
        } else {
            guion.espera("El email ha sido enviado");
            clic(hijo<QPushButton>(*form, "Enviar"));
            QApplication::processEvents();
            ASSERT_EQ(enviados.size(), 1u);
            EXPECT_EQ(enviados[0].recipients.to, QStringList{"ana@@example.test"});
        }
    }
}

// The dialog's access keys answer as its buttons: Alt+A the boxes as they stand, Alt+C what it opened with.
TEST_F(ConfigWordTest, TheAccessKeysAnswerAsTheButtons)
{
    for (const bool aceptar : {true, false}) {
        SCOPED_TRACE(aceptar ? "Alt+A" : "Alt+C");
        ConfigWord dialogo(app, {.docname = "Informe", .docdestino = carpeta.filePath("DOCS")});
        dialogo.show();
        QApplication::setActiveWindow(&dialogo);
        auto* tipo = dialogo.findChild<QComboBox*>("tipoarchivo");
        tipo->setFocus();
        pulsar(Qt::Key_Down);
        ASSERT_EQ(dialogo.personalizacion().formato, 6);
        pulsar(aceptar ? Qt::Key_A : Qt::Key_C, Qt::AltModifier);
        QTest::qWait(300); // an access key presses its button a moment later
        EXPECT_FALSE(dialogo.isVisible());
        const auto p = std::any_cast<std::optional<PersonalizacionDocumento>>(dialogo.resultado());
        ASSERT_TRUE(p);
        EXPECT_EQ(p->formato, aceptar ? 6 : 0);
        EXPECT_EQ(p->destino, carpeta.filePath(aceptar ? "DOCS/Informe.rtf" : "DOCS/Informe.doc"));
    }
}

} // namespace
} // namespace tavorix::test
