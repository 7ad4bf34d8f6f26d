#pragma once

#include "platform/mail/desktop_client.h"
#include "platform/mail/message.h"
#include "platform/mail/smtp.h"

#include <functional>
#include <optional>

namespace tavorix {

class Entorno;

/// How a screen opens the e-mail form.
struct PeticionCorreo {
    QString destino;
    std::optional<QString> asunto; ///< by default the name of the attached file
    bool consulta = false;         ///< the support request, to the support mailbox
    QString archivo;               ///< one file to attach
};

/// What the e-mail form shows and edits.
struct Correo {
    QString titulo;
    QString destinatario;
    QString asunto;
    QString mensaje;
    QStringList adjuntos; ///< paths; a comma or semicolon in a name is part of it
    QString texto_pdcp;   ///< the data-protection clause in use, empty when none
    bool consulta = false;
    int servidor = 1; ///< 1 the desktop's mail program, 2 SMTP
};

/// The form's opening state, or none when it must not open (the message has been shown).
std::optional<Correo> abrirCorreo(Entorno& app, const PeticionCorreo& peticion);

/// The standard clause of the practice whose holder and postal address are given.
QString clausulaEstandar(const QString& titular, const QString& direccion);

/// The clause box: unticking takes out the first occurrence of the clause, ticking puts it back at the end.
QString quitarClausula(const QString& mensaje, const QString& clausula);
QString ponerClausula(const QString& mensaje, const QString& clausula);

/// The checks an address is given when the user leaves its box; empty when it passes.
QString comprobarDestinatario(const QString& destinatario);

/// What carries a message out; tests put stand-ins in their place.
struct Enviadores {
    std::function<Status(const mail::SmtpServer&, const mail::Message&)> smtp = mail::sendWhilePainting;
    std::function<Status(const mail::Message&)> escritorio = [](const mail::Message& m) {
        return mail::composeInDesktopClient(m);
    };
    std::function<bool()> escritorioInstalado = [] { return mail::desktopClientInstalled(); };
    QString certificados; ///< trusted besides the system's
};

enum class Envio { Enviado, NoEnviado, FaltaDestinatario, FaltaAsunto };

/// Checks the message and sends it by the path the form opened with, telling the user how it went. After
/// a failure the form stays open with everything that was typed.
Envio enviarCorreo(Entorno& app, const Correo& correo, bool incluirErrores, const Enviadores& enviadores = {});

/// The server of the settings. A secure connection speaks TLS from the start on port 465 and switches to it
/// on any other port.
mail::SmtpServer servidorDeAjustes(const Entorno& app);

} // namespace tavorix
