#include "forms/shell/acceso.h"

#include "clases/controles/cajas.h"
#include "prgs/database/tablas/directorio.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tavorix {

Acceso::Acceso(Contexto& app)
    : Formulario(app),
      nombre_(new QLineEdit),
      etiquetaClave_(new QLabel("Contraseña")),
      clave_(new QLineEdit),
      fondo_(new QFrame),
      continuar_(new QPushButton(QIcon::fromTheme("go-next"), "  &Continuar")),
      cancelar_(new QPushButton(QIcon::fromTheme("dialog-cancel"), "  Canc&elar"))
{
    setObjectName("acceso");
    setWindowTitle("Acceso a la aplicación");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowIcon(QIcon::fromTheme("dialog-password"));
    setAyuda("Acceso a la aplicación");
    nombre_->setObjectName("txtname");
    nombre_->setMaxLength(20);
    seleccionarSiempreAlEntrar(nombre_);
    clave_->setObjectName("txtPassword");
    comoClave(clave_);
    clave_->installEventFilter(this);
    fondo_->setObjectName("Fondo");
    fondo_->setFrameShape(QFrame::Box);
    fondo_->setAutoFillBackground(true);
    continuar_->setObjectName("cmdOk");
    cancelar_->setObjectName("cmdCancel");
    // As the library's Cancelar: a click leaves the focus in the password box, so that leaving does not check
    // a password nobody will use, count it as a failure, or swap Cancelar for Continuar under the click.
    cancelar_->setFocusPolicy(Qt::TabFocus);

    auto* llaves = new QLabel;
    llaves->setPixmap(QIcon::fromTheme("dialog-password").pixmap(48));
    auto* campos = new QFormLayout;
    campos->addRow("Nombre del usuario", nombre_);
    campos->addRow(etiquetaClave_, clave_);
    etiquetaClave_->setBuddy(clave_);
    auto* dentro = new QHBoxLayout(fondo_);
    dentro->addWidget(llaves, 0, Qt::AlignTop);
    dentro->addLayout(campos, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(continuar_);
    botones->addWidget(cancelar_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fondo_);
    layout->addLayout(botones);

    enMayusculas(nombre_);
    connect(nombre_, &QLineEdit::textEdited, this, &Acceso::alEscribirNombre);
    foco_.vigilar(clave_, {.salir = [this] {
                      alDejarClave();
                      return true;
                  }});
    connect(continuar_, &QPushButton::clicked, this, &Acceso::continuar);
    connect(cancelar_, &QPushButton::clicked, this, [this] {
        setResultado(false);
        terminar();
    });

    setResultado(false);
    etiquetaClave_->hide();
    clave_->hide();
    continuar_->hide();
    ponerEstado(false);
    setMinimumWidth(420);
}

void Acceso::alMostrar()
{
    nombre_->setFocus();
}

bool Acceso::eventFilter(QObject* objeto, QEvent* evento)
{
    // Enter in the password box only checks it, as leaving it does: the user then goes in with Continuar.
    if (objeto == clave_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            alDejarClave();
            return true;
        }
    }
    return Formulario::eventFilter(objeto, evento);
}

void Acceso::ponerEstado(bool correcto)
{
    QPalette colores = fondo_->palette();
    colores.setColor(QPalette::Window, correcto ? QColor(0, 255, 0) : QColor(255, 0, 0));
    fondo_->setPalette(colores);
    continuar_->setVisible(correcto);
    cancelar_->setVisible(!correcto);
    if (correcto)
        aceptarConIntro(continuar_);
}

std::optional<Record> Acceso::cuenta() const
{
    // The name is looked up as it is typed, blanks after it apart: no id begins with a blank, so a name typed
    // after one finds nobody.
    const QString nombre = nombre_->text();
    if (!nombre.isEmpty() && nombre.front().isSpace())
        return std::nullopt;
    return acceso::cuenta(app.db, nombre);
}

void Acceso::alEscribirNombre()
{
    ponerEstado(false);
    const bool conocido = cuenta().has_value();
    etiquetaClave_->setVisible(conocido);
    clave_->setVisible(conocido);
    if (conocido) {
        clave_->clear();
        clave_->setFocus();
    }
}

void Acceso::alDejarClave()
{
    const std::optional<Record> fila = cuenta();
    const bool correcta =
        fila && acceso::comprobar(*fila, clave_->text(), app.hoy()) != acceso::Veredicto::ClaveIncorrecta;
    ponerEstado(correcta);
    if (correcta)
        continuar_->setFocus();
    else if (!clave_->text().isEmpty())
        fallar();
}

void Acceso::fallar()
{
    clave_->clear();
    ponerEstado(false);
    // Every wrong password counts, wherever it was typed.
    if (++fallos_ >= acceso::intentos) {
        app.dialogos.error("Se ha sobrepasado el nº de intentos permitidos", "DENEGADO EL ACCESO");
        setResultado(false);
        terminar();
    }
}

void Acceso::continuar()
{
    // A click that left a changed password refused it there, and took Continuar away under the mouse: that
    // password has been counted already, and nothing is left to go in with.
    if (!continuar_->isVisible())
        return;
    const std::optional<Record> fila = cuenta();
    const acceso::Veredicto veredicto =
        fila ? acceso::comprobar(*fila, clave_->text(), app.hoy()) : acceso::Veredicto::ClaveIncorrecta;
    if (veredicto == acceso::Veredicto::ClaveIncorrecta) {
        fallar();
        return;
    }
    acceso::identificar(app, *fila);
    if (veredicto == acceso::Veredicto::Caducada) {
        hide();
        app.usuario.supervisor = false;
        app.dialogos.error("DENEGADO el acceso a la aplicación\nSu contraseña ha caducado\n"
                           "Consulte con el administrador del Sistema",
                           "Acceso a la aplicación");
        setResultado(false);
    } else {
        setResultado(true);
    }
    terminar();
}

} // namespace tavorix
