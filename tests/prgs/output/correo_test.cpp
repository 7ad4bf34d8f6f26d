/*
 * Checks the life of an e-mail: abrirCorreo prepares the title, subject, attachments and data
 * protection clause from the request, the settings and the database, and enviarCorreo validates it
 * and hands it to a sender. The senders are passed in, so the tests give their own, which record
 * the server and the message instead of using the network. What the user would see goes through
 * the script object, and the reason for a failure goes to the error log. Helpers that add or
 * remove the clause, derive the server or check an address are tested on their own.
 */
#include "platform/os/paths.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/output/correo.h"
#include "support/practica/practica.h"

namespace tavorix {
namespace {

using test::Contiene;

class Correos : public test::ConPractica {
protected:
    Correos()
    {
        test::cargarMuestra(app);
        app.ajustes._emailfrom = "estudio@example.test";
    }

    /// Stand-ins that keep what they were given.
    Enviadores enviadores(const Status& respuesta = {})
    {
        // The functions capture the fixture, so they must not outlive it, but they own a copy of
        // the answer. They record before answering, and hence a send that fails leaves its message
        // in enviado as well.
        Enviadores e;
        e.escritorioInstalado = [] { return true; };
        e.smtp = [this, respuesta](const mail::SmtpServer& s, const mail::Message& m) {
            servidor = s;
            enviado = m;
            return respuesta;
        };
        // This path has no server and leaves servidor as it was, so a filled servidor proves that
        // the SMTP one ran.
        e.escritorio = [this, respuesta](const mail::Message& m) {
            enviado = m;
            return respuesta;
        };
        return e;
    }

    std::optional<mail::SmtpServer> servidor;
    std::optional<mail::Message> enviado;
};

TEST_F(Correos, OpensWithTheFileAndTheClauseOfThePractice)
{
    // The semicolon in the name is deliberate: it separates addresses among the recipients, but it
    // must not split the path of an attachment.
    const auto c = abrirCorreo(app, {.archivo = "/datos/Listados e Informes/Facturas; año.pdf"});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->titulo, "Envio de e-mail [Facturas; año.pdf]");
    EXPECT_EQ(c->asunto, "Facturas; año.pdf");
    EXPECT_EQ(c->adjuntos, QStringList{"/datos/Listados e Informes/Facturas; año.pdf"})
        << "the list is of paths";
    EXPECT_TRUE(c->mensaje.startsWith("\r\n\r\nAdvertencia:\r\nLa  información"));
    EXPECT_THAT(c->texto_pdcp, Contiene("titularidad de Begoña Núñez Arroyo, cuya"));
    EXPECT_TRUE(c->texto_pdcp.endsWith("correo ordinario a Toro 37002 SALAMANCA (Salamanca)"));

    // Removing the clause keeps the two line breaks before it, and removing it again changes
    // nothing. Adding it appends it at the end, and a message that already has it stays the same.
    // Both can thus be repeated without harm.
    const QString sin = quitarClausula(c->mensaje, c->texto_pdcp);
    EXPECT_EQ(sin, "\r\n\r\n");
    EXPECT_EQ(quitarClausula(sin, c->texto_pdcp), sin);
    EXPECT_EQ(ponerClausula("Hola" + sin, c->texto_pdcp), "Hola" + sin + c->texto_pdcp);
    EXPECT_EQ(ponerClausula(c->mensaje, c->texto_pdcp), c->mensaje);
}

TEST_F(Correos, BuildsTheClauseAsThePracticeActs)
{
    // The practice acts as the settings row of its college says.
    const Filter colegio = where(vglobal.colegio, "DORVENTAL");
    // "J" names the professional company of soc_pral as the owner of the data, and "F", further
    // down, goes back to the member of col_pral.
    app.db.set(vglobal.actuacion, "J", colegio);
    app.db.set(vglobal.soc_pral, "00001", colegio);
    EXPECT_THAT(abrirCorreo(app, {})->texto_pdcp, Contiene("titularidad de Núñez y Ortega, S.L.P., cuya"));

    // No company has this code. The user is told, and the mail opens with neither clause nor line
    // breaks.
    app.db.set(vglobal.soc_pral, "00099", colegio);
    guion.espera("selección de la sociedad profesional");
    const auto sinSociedad = abrirCorreo(app, {});
    EXPECT_TRUE(sinSociedad->mensaje.isEmpty());
    EXPECT_TRUE(sinSociedad->texto_pdcp.isEmpty());

    app.db.set(vglobal.actuacion, "F", colegio);
    app.db.set(vglobal.col_pral, "", colegio);
    EXPECT_TRUE(abrirCorreo(app, {})->texto_pdcp.endsWith("correo ordinario a    ()"))
        << "only separators remain";

    // Switched off by the setting, the clause disappears but the two line breaks stay, unlike the
    // case of the company not found.
    app.ajustes._pdcp = false;
    EXPECT_EQ(abrirCorreo(app, {})->mensaje, "\r\n\r\n");
    app.ajustes._pdcp = true;
    // The practice's own text takes the place of the whole generated clause, heading included.
    app.ajustes._pdcppersemail = true;
    app.ajustes._pdcpemail = "Cláusula propia";
    EXPECT_EQ(abrirCorreo(app, {})->mensaje, "\r\n\r\nCláusula propia");
}

TEST_F(Correos, SendsTheSupportRequestWithTheLogAndTheReport)
{
    // A support request needs the address from the settings; while there is none, the mail does
    // not even open.
    guion.espera("Se desconoce la dirección de correo para consultas");
    EXPECT_FALSE(abrirCorreo(app, {.consulta = true}));

    // The blanks around the address are dropped, as the title shows.
    app.ajustes._emailconsulta = " soporte@example.test ";
    app.ajustes._email = 2;
    auto c = abrirCorreo(app, {.consulta = true});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->titulo, "Consulta sobre TAVORIX  [soporte@example.test]");
    EXPECT_EQ(c->asunto, "Consulta TAVORIX [DORVENTAL]");
    EXPECT_TRUE(c->mensaje.isEmpty());

    c->mensaje = "No imprime";
    guion.espera("El email ha sido enviado");
    EXPECT_EQ(enviarCorreo(app, *c, true, enviadores()), Envio::Enviado);
    EXPECT_TRUE(enviado->attachments.isEmpty()) << "there is no log yet";
    EXPECT_TRUE(
        enviado->body.startsWith("No imprime\r\n\r\n" + QString(40, '=') + "\r\nVersion de la Aplicación"));

    // The same mail is sent again, and now it carries the log: the attachment is decided when
    // sending and not when opening.
    ASSERT_TRUE(test::succeeds(os::replaceFile(app.carpetas.ruta("Error.Txt"), "*** error ***")));
    guion.espera("El email ha sido enviado");
    EXPECT_EQ(enviarCorreo(app, *c, true, enviadores()), Envio::Enviado);
    EXPECT_EQ(enviado->attachments, QStringList{app.carpetas.ruta("Error.Txt")});
}

TEST_F(Correos, SendsThroughTheServerOfTheSettings)
{
    app.ajustes._email = 2;
    app.ajustes._emailsmtp = "smtp.example.test";
    app.ajustes._emailpuerto = "587";
    app.ajustes._emailssl = true;
    app.ajustes._emailauten = true;
    app.ajustes._emaillogin = "estudio";
    app.ajustes._emailpassw = "secreta";
    // One field carries both kinds of recipient, separated by a semicolon, with the prefix bcc:
    // for the hidden copy.
    Correo c = *abrirCorreo(app, {.destino = "cliente@example.test; bcc:archivo@example.test"});
    c.asunto = " Presupuesto ";
    // The blanks at both ends go, while the line breaks inside and the clause at the end have to
    // survive.
    c.mensaje = "  Adjunto el presupuesto.\r\n\r\n" + c.texto_pdcp + "  ";

    guion.espera("El email ha sido enviado");
    EXPECT_EQ(enviarCorreo(app, c, false, enviadores()), Envio::Enviado);
    EXPECT_EQ(servidor->host, "smtp.example.test");
    // The port is text in the settings and a number for the server. With encryption on, 587 means
    // starting in the clear and upgrading with StartTls.
    EXPECT_EQ(servidor->port, 587);
    EXPECT_EQ(servidor->security, mail::SmtpServer::Security::StartTls);
    EXPECT_TRUE(servidor->authenticate);
    EXPECT_EQ(enviado->from, "estudio@example.test");
    EXPECT_EQ(enviado->recipients.to, QStringList{"cliente@example.test"});
    EXPECT_EQ(enviado->recipients.bcc, QStringList{"archivo@example.test"})
        << "a blank before bcc: is harmless";
    EXPECT_EQ(enviado->subject, "Presupuesto");
    EXPECT_TRUE(enviado->body.startsWith("Adjunto")) << "blanks are trimmed and line breaks stay";
    EXPECT_TRUE(enviado->body.endsWith(c.texto_pdcp));

    // With encryption on and no port given, the server falls back to 465, where the connection is
    // encrypted from the start.
    app.ajustes._emailpuerto = "";
    EXPECT_EQ(servidorDeAjustes(app).port, 465);
    EXPECT_EQ(servidorDeAjustes(app).security, mail::SmtpServer::Security::Tls);
}

// A failed send says the same three lines whatever went wrong; the reason goes to the error log.
TEST_F(Correos, AFailedSendSaysItsThreeLinesAndLogsTheReason)
{
    app.ajustes._fileerror = true;
    Correo c = *abrirCorreo(app, {.destino = "cliente@example.test"});
    c.asunto = "Hola";
    const QString fallo =
        "Error\nEl email no ha sido enviado\nVerifique la configuración del servidor de correo";
    const struct {
        int servidor;
        Status respuesta;
        QString motivo;
    } casos[] = {
        {2, Error{"No es posible conectar con el servidor de correo smtp.example.test"},
         "No es posible conectar con el servidor de correo smtp.example.test"},
        {3, {}, "El modo de envío de correo de la configuración no es válido"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.servidor);
        c.servidor = caso.servidor;
        guion.espera(fallo);
        EXPECT_EQ(enviarCorreo(app, c, false, enviadores(caso.respuesta)), Envio::NoEnviado);
        // The checks below read the last message, and back() on an empty list is undefined, so the
        // test stops here if there is none.
        ASSERT_FALSE(guion.mensajes.empty());
        EXPECT_EQ(guion.mensajes.back().texto, fallo);
        EXPECT_EQ(guion.mensajes.back().titulo, "Enviar e-mail");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
        const auto registro = os::readFile(app.carpetas.ruta("Error.Txt"));
        ASSERT_TRUE(registro);
        // The two reasons differ, so an entry left by the first case cannot satisfy the second.
        EXPECT_THAT(QString::fromUtf8(*registro), Contiene(caso.motivo));
    }
}

TEST_F(Correos, StaysOpenWithTheReasonWhenItCannotSend)
{
    // The recipient is checked before the subject: both are missing here, and the first one is
    // reported.
    Correo c = *abrirCorreo(app, {});
    guion.espera("Debe indicar el Destinatario del correo");
    EXPECT_EQ(enviarCorreo(app, c, false, enviadores()), Envio::FaltaDestinatario);
    c.destinatario = "cliente@example.test";
    guion.espera("Debe indicar Asunto");
    EXPECT_EQ(enviarCorreo(app, c, false, enviadores()), Envio::FaltaAsunto);

    c.asunto = "Hola";
    guion.espera("Verifique la configuración del servidor de correo");
    EXPECT_EQ(
        enviarCorreo(app, c, false, enviadores(Error{"El servidor de correo ha rechazado la contraseña"})),
        Envio::NoEnviado);

    c.servidor = 3;
    // The failed send above had already recorded its message; unless it is dropped, the last check
    // would find it and fail.
    enviado.reset();
    guion.espera("El email no ha sido enviado");
    EXPECT_EQ(enviarCorreo(app, c, false, enviadores()), Envio::NoEnviado);
    EXPECT_FALSE(enviado) << "an unknown path sends nothing";
}

TEST(Correo, ChecksTheAddressThatIsLeft)
{
    // The answer is the text of the problem, and an empty text means that the address is accepted.
    // Blanks alone count as no recipient, and those around a good address do not matter.
    EXPECT_EQ(comprobarDestinatario("  "), "Debe indicar el Destinatario del correo");
    for (const char* mala : {"sin-arroba", "a@b@c", "alguien@"})
        EXPECT_EQ(comprobarDestinatario(mala), "No es una cuenta de e-mail") << mala;
    EXPECT_EQ(comprobarDestinatario(" ana@example.test "), "");
}

} // namespace
} // namespace tavorix
