/*
 * Opens, checks and sends the practice's e-mail. abrirCorreo turns a screen's request and the
 * settings into the Correo that the form edits, with the data-protection clause already placed in
 * an ordinary message. The clause box and the address check then work on plain texts, without
 * touching settings or database. enviarCorreo builds a mail::Message from the edited Correo; the
 * servidor fixed at opening picks the desktop's program or SMTP, while the server's details are
 * read from the settings only at sending. Both functions show their refusals themselves, so
 * callers get just an empty optional or an Envio value.
 */
#include "prgs/output/correo.h"

#include "platform/os/paths.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/entorno.h"
#include "prgs/settings/colegio.h"
#include "prgs/utiles/errores.h"
#include "prgs/utiles/sistema.h"

#include <QCoreApplication>

#include <QFileInfo>

namespace tavorix {

namespace {

const QString saltos = "\r\n\r\n";

// Capitals come only at the start and after white space: "CASTILLA-LA MANCHA" gives "Castilla-la
// Mancha".
QString nombrePropio(const QString& texto)
{
    QString resultado = texto.toLower();
    bool inicio = true;
    for (QChar& c : resultado) {
        if (inicio && c.isLetter())
            c = c.toUpper();
        // Set after every character, so a sign at the head of a word uses up the capital:
        // "(GIRONA)" gives "(girona)".
        inicio = c.isSpace();
    }
    return resultado;
}

// Cuts the space character alone, where trimmed() would also take line breaks. The blank lines
// that abrirCorreo puts before the clause therefore survive when nothing is typed above them.
QString recortarBlancos(const QString& texto)
{
    qsizetype inicio = 0, fin = texto.size();
    while (inicio < fin && texto[inicio] == ' ')
        ++inicio;
    // In a text of blanks alone inicio has already reached fin, so this loop does not run and the
    // result is empty.
    while (fin > inicio && texto[fin - 1] == ' ')
        --fin;
    return texto.mid(inicio, fin - inicio);
}

/// What the desktop's mail program is not handed: a message without a body, and attachments that are not
/// there; and nothing is handed when there is no such program. Each refusal is told on its own; the count of
/// them is answered, and with any the message is not prepared at all.
int rechazosDelEscritorio(Entorno& app, const mail::Message& m, const std::function<bool()>& instalado)
{
    int rechazos = 0;
    const auto rechazar = [&](const QString& texto) {
        app.dialogos.mostrar({texto, "Error", Icono::Ninguno});
        ++rechazos;
    };
    // Blanks, tabs and line breaks alone are no body.
    if (m.body.trimmed().isEmpty())
        rechazar("Cuerpo de texto no especificado");
    // A missing body ends the checks here with a count of 1, before the mail program or the
    // attachments are looked for.
    if (rechazos > 0)
        return rechazos;
    if (!instalado()) {
        app.dialogos.error("Debe tener instalado Outlook de Microsoft Office",
                           "Atención: Microsoft Outlook no instalado");
        return 1;
    }
    // Every attachment is tested, so two missing files give two dialogs and a count of 2. A folder
    // is refused as well, since isFile() is false for it.
    for (const QString& adjunto : m.attachments)
        if (!QFileInfo(adjunto).isFile())
            rechazar("Archivo/s adjunto/s Invalido/s:\n" + adjunto);
    return rechazos;
}

/// The clause of the practice, or none when its holder cannot be found (the message has been shown). The
/// holder is the one the settings row of the member's college names, as that row stands now.
std::optional<QString> clausula(Entorno& app)
{
    const Ajustes& a = app.ajustes;
    const std::optional<Record> ajustesColegio = filaDeColegio(app.db, a._nombrecol);
    if (!ajustesColegio) {
        app.dialogos.error("Se ha producido un error en el ARCHIVO de CONFIGURACION", "Error: Configuración");
        return std::nullopt;
    }
    QString titular, direccion;
    // "J" takes the professional company named by soc_pral as holder; any other value takes the
    // member named by col_pral.
    if (QString((*ajustesColegio)[vglobal.actuacion]).trimmed() == "J") {
        const QString codigo = QString((*ajustesColegio)[vglobal.soc_pral]).trimmed();
        std::optional<Record> fila;
        // An empty code is no error: fila stays empty and campo answers empty texts. Only a code
        // that is set but finds no row stops here.
        if (!codigo.isEmpty() && !(fila = app.db.first(soc_prof, where(soc_prof.codigo, codigo)))) {
            app.dialogos.mostrar({"Se ha producido un error en la selección de la sociedad profesional",
                                  "Error de selección", Icono::Pregunta});
            return std::nullopt;
        }
        const auto campo = [&](const Field<QString>& f) { return fila ? (*fila)[f].trimmed() : QString(); };
        titular = campo(soc_prof.soc_nombre);
        direccion = campo(soc_prof.soc_direc) + " " + campo(soc_prof.soc_local) + " " + campo(soc_prof.soc_dp) +
                    " " + campo(soc_prof.soc_prov);
    } else {
        const QString codigo = QString((*ajustesColegio)[vglobal.col_pral]).trimmed();
        std::optional<Record> fila;
        if (!codigo.isEmpty() && !(fila = app.db.first(personal, where(personal.codigo, codigo)))) {
            app.dialogos.mostrar({"Se ha producido un error en la selección del colegiado",
                                  "Error de selección", Icono::Pregunta});
            return std::nullopt;
        }
        const auto campo = [&](const Field<QString>& f) { return fila ? (*fila)[f].trimmed() : QString(); };
        titular = campo(personal.nombre) + " " + campo(personal.apellido1) + " " + campo(personal.apellido2);
        direccion = campo(personal.direccion) + " " + campo(personal.cod_postal) + " " +
                    campo(personal.localidad) + " (" + nombrePropio(campo(personal.provincia)) + ")";
    }
    // The switches are read after the holder is looked up, so a code without a row is reported
    // even when the clause is turned off. An empty text means that there is no clause; nullopt
    // means that the look-up failed.
    if (!a._pdcp)
        return QString();
    // The practice's own text is taken as it stands, without titular or direccion.
    if (a._pdcppersemail)
        return a._pdcpemail;
    return clausulaEstandar(titular, direccion);
}

} // namespace

// Both values go in as given. quitarClausula later looks for this text character for character, so
// the form has to keep the copy in texto_pdcp and not build another from settings that may have
// changed.
QString clausulaEstandar(const QString& titular, const QString& direccion)
{
    return "Advertencia:\r\n"
           "La  información contenida tanto en este correo electrónico, como en los documentos adjuntos si los "
           "hubiere, es información "
           "privilegiada para uso exclusivo de la persona o personas a las que va dirigida. No está permitido el "
           "acceso a este mensaje a "
           "cualquier otra persona distinta a los indicados. Si Usted no es uno de los destinatarios, cualquier "
           "duplicación, reproducción, "
           "distribución, así como cualquier uso de la información contenida en él o cualquiera otra acción u "
           "omisión tomada en relación "
           "con  el mismo, está prohibida y puede ser ilegal. En dicho caso, por favor, notifíquelo al  remitente y "
           "proceda a la eliminación "
           "de este correo electrónico así como de sus adjuntos si los hubiere." +
           saltos +
           "En cumplimiento con lo establecido en la Ley Orgánica 3/2018, de 5 de diciembre, de Protección de "
           "Datos Personales y garantía de "
           "los derechos digitales, se informa que sus datos se encuentran incluidos en un fichero, titularidad de " +
           titular +
           ", cuya finalidad es el mantenimiento de relaciones comerciales. Si "
           "Usted desea ejercitar sus derechos de Acceso, Rectificación, Cancelación, Oposición, Limitación del "
           "tratamiento y "
           "Portabilidad de datos, o si no desee seguir recibiendo información comercial de nuestros productos y/o "
           "servicios, "
           "puede hacerlo, enviando un e-mail con el asunto \"RGPD\" y su solicitud a la dirección de correo "
           "remitente "
           "o también puede enviarnos por correo ordinario a " +
           direccion;
}

std::optional<Correo> abrirCorreo(Entorno& app, const PeticionCorreo& peticion)
{
    const Ajustes& a = app.ajustes;
    Correo c;
    c.consulta = peticion.consulta;
    c.servidor = a._email;
    if (c.consulta) {
        // On this path the mailbox of the settings replaces the destination asked for, and the
        // request's subject and file are not read.
        const QString buzon = a._emailconsulta.trimmed();
        if (buzon.isEmpty()) {
            app.dialogos.error("No es posible enviar mensajes de consulta\nSe desconoce la dirección de correo "
                               "para consultas",
                               "Error");
            return std::nullopt;
        }
        c.destinatario = buzon;
        c.asunto = "Consulta TAVORIX [" + a._nombrecol.trimmed() + "]";
        c.titulo = "Consulta sobre TAVORIX  [" + buzon + "]";
    } else {
        c.destinatario = peticion.destino.trimmed();
        const QString archivo = peticion.archivo.trimmed();
        c.titulo = "Envio de e-mail";
        if (!archivo.isEmpty()) {
            c.adjuntos = {archivo};
            c.titulo += " [" + os::baseName(archivo) + "]";
        }
        // The file name steps in only when no subject was given at all. One that is given but
        // empty stays empty, and enviarCorreo refuses it unless the user fills it in.
        c.asunto = peticion.asunto.value_or(archivo.isEmpty() ? QString() : os::baseName(archivo));
    }
    // Without its holder the form still opens, with neither message nor clause.
    if (const auto texto = clausula(app)) {
        // A support request keeps the clause here but opens with an empty message. In other
        // messages the blank lines ahead of the clause leave room for typing.
        c.texto_pdcp = *texto;
        if (!c.consulta)
            c.mensaje = saltos + c.texto_pdcp;
    }
    return c;
}

QString quitarClausula(const QString& mensaje, const QString& clausula)
{
    // Only the clause goes, not the blank lines before it: "Hola\r\n\r\nCL" becomes
    // "Hola\r\n\r\n", and ponerClausula then restores the first text exactly. A clause edited by
    // the user is not found, and the message comes back unchanged.
    const qsizetype donde = clausula.isEmpty() ? -1 : mensaje.indexOf(clausula);
    if (donde < 0)
        return mensaje;
    return mensaje.left(donde) + mensaje.mid(donde + clausula.size());
}

QString ponerClausula(const QString& mensaje, const QString& clausula)
{
    // A message that already holds the clause, wherever it stands, is returned as it is, so
    // ticking twice does not double it.
    return clausula.isEmpty() || mensaje.contains(clausula) ? mensaje : mensaje + clausula;
}

QString comprobarDestinatario(const QString& destinatario)
{
    const QString texto = destinatario.trimmed();
    if (texto.isEmpty())
        return "Debe indicar el Destinatario del correo";
    if (texto.count('@') != 1 || texto.endsWith('@'))
        return "No es una cuenta de e-mail";
    return {};
}

mail::SmtpServer servidorDeAjustes(const Entorno& app)
{
    const Ajustes& a = app.ajustes;
    mail::SmtpServer s;
    s.host = a._emailsmtp.trimmed();
    // toInt() gives 0 for an empty or non-numeric text, which leads to the default port. With
    // _emailssl on, no port becomes 465 and gives Tls, while 587 gives StartTls; with _emailssl
    // off the security is None whatever the port.
    s.port = a._emailpuerto.trimmed().toInt();
    if (s.port <= 0)
        s.port = a._emailssl ? 465 : 25;
    using Security = mail::SmtpServer::Security;
    s.security = !a._emailssl ? Security::None : s.port == 465 ? Security::Tls : Security::StartTls;
    s.authenticate = a._emailauten;
    s.user = a._emaillogin;
    s.password = a._emailpassw;
    return s;
}

// The order of the checks decides which message the user sees first: recipient, then subject, then
// what the desktop path refuses. Trimming and the support report change only the outgoing message,
// never the form's correo.
Envio enviarCorreo(Entorno& app, const Correo& correo, bool incluirErrores, const Enviadores& enviadores)
{
    mail::Message m;
    m.from = app.ajustes._emailfrom.trimmed();
    m.recipients = mail::parseRecipients(correo.destinatario.trimmed());
    m.subject = correo.asunto.trimmed();
    m.body = recortarBlancos(correo.mensaje);
    m.attachments = correo.adjuntos;
    if (correo.destinatario.trimmed().isEmpty()) {
        app.dialogos.error("Debe indicar el Destinatario del correo", "Error :");
        return Envio::FaltaDestinatario;
    }
    if (m.subject.isEmpty()) {
        app.dialogos.error("Debe indicar Asunto", "Error :");
        return Envio::FaltaAsunto;
    }
    // The report is added after the trimming and leaves the body non-empty, so a support request
    // with nothing typed is not refused for its body on the desktop path. The form's attachments
    // are dropped; only the error log can go, when it is asked for and exists. incluirErrores has
    // no effect on other messages.
    if (correo.consulta) {
        const QString errores = app.carpetas.ruta("Error.Txt");
        m.attachments.clear();
        if (incluirErrores && QFileInfo(errores).isFile())
            m.attachments = {errores};
        m.body += saltos + QString(40, '=') + "\r\n" +
                  informeSistema(datosDelSistema(QCoreApplication::applicationVersion(), app.carpetas.inicio),
                                 app.ajustes.numeros());
    }

    // Starting as a failure makes a servidor other than 1 or 2 pass both branches and end logged
    // and reported as not sent.
    Status enviado = Error{"El modo de envío de correo de la configuración no es válido"};
    if (correo.servidor == 1) {
        // The refusals have been shown by then, so the error carries an empty reason: it still
        // ends in NoEnviado but leaves no entry in the error log.
        if (rechazosDelEscritorio(app, m, enviadores.escritorioInstalado) == 0)
            enviado = enviadores.escritorio(m);
        else
            enviado = Error{QString()};
    } else if (correo.servidor == 2) {
        mail::SmtpServer servidor = servidorDeAjustes(app);
        // The extra certificates come from the caller's enviadores, not from the settings.
        servidor.caFile = enviadores.certificados;
        enviado = enviadores.smtp(servidor, m);
    }
    if (!enviado) {
        // The user reads the message alone; why the sender failed is for the error log.
        if (const QString motivo = enviado.error().message; !motivo.isEmpty())
            errores::anotar(app, {.metodo = "enviarCorreo", .pila = {"enviarCorreo"}, .mensaje = motivo});
        app.dialogos.error(
            "Error\nEl email no ha sido enviado\nVerifique la configuración del servidor de correo",
            "Enviar e-mail");
        return Envio::NoEnviado;
    }
    // The desktop's program only prepares the message: the user sends it from there.
    app.dialogos.informar(correo.servidor == 1 ? "El mensaje está preparado en el programa de correo"
                                               : "El email ha sido enviado",
                          "Enviar e-mail");
    return Envio::Enviado;
}

} // namespace tavorix
