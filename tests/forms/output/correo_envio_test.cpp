#include "forms/output/form_correo.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tavorix::test {
namespace {

/// The e-mail form with both mail paths standing in: each notes the path taken and the message.
class EnvioDeCorreo : public ConPantallas {
protected:
    std::unique_ptr<FormCorreo> abrirCorreo(const PeticionCorreo& peticion)
    {
        Enviadores e;
        e.escritorioInstalado = [] { return true; };
        e.escritorio = [this](const mail::Message& m) {
            caminos << "escritorio";
            enviados.push_back(m);
            return Status{};
        };
        e.smtp = [this](const mail::SmtpServer&, const mail::Message& m) {
            caminos << "smtp";
            enviados.push_back(m);
            return Status{};
        };
        auto form = std::make_unique<FormCorreo>(app, peticion, e);
        form->show();
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
        return form;
    }

    QStringList caminos;
    std::vector<mail::Message> enviados;
};

// The mail path is the one of the settings when the form opened: a change of the setting while it is open
// counts from the next form on.
TEST_F(EnvioDeCorreo, SendsByThePathItOpenedWith)
{
    for (const int abierto : {1, 2}) {
        SCOPED_TRACE(abierto);
        caminos.clear();
        app.ajustes._email = abierto;
        auto form = abrirCorreo({.destino = "ana@example.test", .asunto = QString("Planos")});
        app.ajustes._email = abierto == 1 ? 2 : 1;
        guion.espera(abierto == 1 ? "El mensaje está preparado en el programa de correo"
                                  : "El email ha sido enviado");
        clic(form->findChild<QPushButton*>("Enviar"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(caminos, QStringList{abierto == 1 ? "escritorio" : "smtp"});
    }
}

// Through the server the message goes as shown, its blanks at both ends trimmed: the line breaks that begin it
// and the blanks that follow them stay.
TEST_F(EnvioDeCorreo, TheServerSendsTheMessageWithOnlyItsOuterBlanksTrimmed)
{
    app.ajustes._email = 2;
    auto form = abrirCorreo({.destino = "ana@example.test", .asunto = QString("Planos")});
    auto* clausula = form->findChild<QCheckBox*>("LPDCP");
    QTest::mouseClick(clausula, Qt::LeftButton, {}, QPoint(8, clausula->height() / 2));
    auto* mensaje = form->findChild<QPlainTextEdit*>("EditMensaje");
    ASSERT_EQ(mensaje->toPlainText(), "\n\n");
    mensaje->setFocus();
    pulsar(Qt::Key_End, Qt::ControlModifier);
    teclear("  Adjunto los planos  ");
    guion.espera("El email ha sido enviado");
    clic(form->findChild<QPushButton*>("Enviar"));
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(enviados[0].body, "\r\n\r\n  Adjunto los planos");
}

// The address and the subject go out without the blanks typed around them.
TEST_F(EnvioDeCorreo, TheAddressAndSubjectGoOutTrimmed)
{
    app.ajustes._email = 2;
    auto form = abrirCorreo({});
    teclear("  ana@example.test  ");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(enfocado(), "TextAsunto");
    teclear("   Planos de la obra  ");
    guion.espera("El email ha sido enviado");
    clic(form->findChild<QPushButton*>("Enviar"));
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(enviados[0].recipients.to, QStringList{"ana@example.test"});
    EXPECT_EQ(enviados[0].subject, "Planos de la obra");
}

// A subject given, even an empty one, is taken as it stands; only a missing one becomes the file's name.
TEST_F(EnvioDeCorreo, AnEmptySubjectGivenIsKeptBesideTheFile)
{
    const QString plano = carpeta.filePath("plano.pdf");
    QFile(plano).open(QIODevice::WriteOnly);
    auto form = abrirCorreo({.asunto = QString(""), .archivo = plano});
    EXPECT_EQ(form->findChild<QLineEdit*>("TextAsunto")->text(), "");
    EXPECT_EQ(form->windowTitle(), "Envio de e-mail [plano.pdf]");
}

// The support request: neither the mailbox nor the subject can be changed, there is no clause to add, and the
// buttons speak of the request and its log.
TEST_F(EnvioDeCorreo, TheSupportRequestFixesItsAddressAndSubject)
{
    app.ajustes._emailconsulta = "  soporte@example.test ";
    auto form = abrirCorreo({.destino = "ana@example.test", .consulta = true});
    auto* destino = form->findChild<QLineEdit*>("Textdestino");
    auto* asunto = form->findChild<QLineEdit*>("TextAsunto");
    EXPECT_EQ(destino->text(), "soporte@example.test");
    EXPECT_FALSE(destino->isEnabled());
    EXPECT_EQ(asunto->text(), "Consulta TAVORIX [DORVENTAL]");
    EXPECT_FALSE(asunto->isEnabled());
    auto* clausula = form->findChild<QCheckBox*>("LPDCP");
    EXPECT_TRUE(!clausula || !clausula->isVisible());
    EXPECT_EQ(form->findChild<QPlainTextEdit*>("EditMensaje")->toPlainText(), "");
    EXPECT_EQ(form->findChild<QPushButton*>("Enviar")->toolTip(), "Enviar consulta");
    auto* verErrores = form->findChild<QPushButton*>("cmdVerErrores");
    ASSERT_TRUE(verErrores);
    EXPECT_TRUE(verErrores->isVisible());
    EXPECT_EQ(verErrores->text(), "Ver archivo");
    EXPECT_EQ(verErrores->toolTip(), "Ver archivo de errores");
    auto* informacion = form->findChild<QAbstractButton*>("Cmdhelp1");
    ASSERT_TRUE(informacion);
    EXPECT_EQ(informacion->toolTip(), "Ver información adjunta");
    EXPECT_EQ(informacion->statusTip(), "Ver información que se adjunta a la solicitud de asistencia técnica");
}

// The practice is named and placed in the clause from its fields each trimmed and joined by their separators,
// so an empty field leaves its blanks; the member's province has each word's first letter in capitals. With no
// code at all only the separators remain.
TEST_F(EnvioDeCorreo, TheClauseJoinsThePracticesFieldsKeepingTheirSeparators)
{
    const Filter dorvental = where(vglobal.colegio, "DORVENTAL");
    app.db.set(vglobal.actuacion, QString("F"), dorvental);
    app.db.execute("UPDATE personal SET apellido2 = '', cod_postal = '', provincia = 'SANTA CRUZ DE TENERIFE' "
                   "WHERE codigo = '00002'");
    const struct {
        const char* que;
        QString actuacion, codigo;
        QString titular, direccion;
    } casos[] = {
        {"member without second surname nor postal code", "F", "00002", "Andrés Ortega ",
         "Portugal  SALAMANCA (Santa Cruz De Tenerife)"},
        {"member of no code", "F", "", "  ", "   ()"},
        {"company of no code", "J", "", "", "   "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        app.db.set(vglobal.actuacion, c.actuacion, dorvental);
        app.db.set(vglobal.col_pral, c.codigo, dorvental);
        app.db.set(vglobal.soc_pral, c.codigo, dorvental);
        auto form = abrirCorreo({});
        const QString mensaje = form->findChild<QPlainTextEdit*>("EditMensaje")->toPlainText();
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_TRUE(mensaje.contains("fichero, titularidad de " + c.titular + ", cuya finalidad"))
            << mensaje.toStdString();
        EXPECT_TRUE(mensaje.endsWith("por correo ordinario a " + c.direccion))
            << mensaje.right(60).toStdString();
    }
}

// The attachment editor left with Esc, or by its window's box, after a removal gives the form back its list as
// it was; left by Salir it gives the rows that remain.
TEST_F(EnvioDeCorreo, TheAttachmentEditorLeftWithoutSalirKeepsTheFormsList)
{
    const QString plano = carpeta.filePath("plano.pdf"), acta = carpeta.filePath("acta.txt");
    for (const QString& archivo : {plano, acta})
        QFile(archivo).open(QIODevice::WriteOnly);
    const struct {
        const char* salida;
        QStringList quedan;
    } casos[] = {{"Esc", {plano, acta}}, {"close box", {plano, acta}}, {"Salir", {acta}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.salida);
        auto form = abrirCorreo({.destino = "ana@example.test", .archivo = plano});
        guion.elige({acta});
        clic(form->findChild<QPushButton*>("CmdAdjuntar"));
        ASSERT_EQ(form->correo().adjuntos, (QStringList{plano, acta}));
        const std::string salida = c.salida;
        alAbrirse([&](QWidget& editor) {
            auto* lista = editor.findChild<QListWidget*>("Lista");
            ASSERT_EQ(lista->count(), 2);
            clic(editor.findChild<QPushButton*>("CmdNoarchivos"));
            ASSERT_EQ(lista->count(), 1);
            if (salida == "Esc") {
                lista->setFocus();
                pulsar(Qt::Key_Escape);
            } else if (salida == "close box") {
                editor.window()->close();
            } else {
                clic(editor.findChild<QPushButton*>("Salir"));
            }
        });
        clic(form->findChild<QPushButton*>("CmdVer"));
        QApplication::processEvents();
        EXPECT_EQ(form->correo().adjuntos, c.quedan);
        EXPECT_TRUE(form->findChild<QPushButton*>("CmdVer")->isEnabled());
    }
}

class CorreoDesdeElMenu : public ConVentana {};

// A support request that cannot open, for want of a support mailbox, leaves no form behind: both menu entries
// stay available, and the ordinary e-mail opens from the menu.
TEST_F(CorreoDesdeElMenu, ARefusedSupportRequestLeavesBothEntriesAvailable)
{
    app.ajustes._emailconsulta.clear();
    const QString enviar = "Archivo/Enviar e-mail";
    const QString consulta = "Ayuda/Solicitar Asistencia Técnica ...";
    guion.espera("Se desconoce la dirección de correo para consultas");
    elegirDelMenu(consulta);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_FALSE(abierta<FormCorreo>());
    ASSERT_TRUE(entradaDelMenu(enviar) && entradaDelMenu(consulta));
    EXPECT_TRUE(entradaDelMenu(enviar)->isEnabled());
    EXPECT_TRUE(entradaDelMenu(consulta)->isEnabled());
    elegirDelMenu(enviar);
    auto* form = abierta<FormCorreo>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Envio de e-mail");
    EXPECT_TRUE(form->findChild<QLineEdit*>("Textdestino")->isEnabled());
}

} // namespace
} // namespace tavorix::test
