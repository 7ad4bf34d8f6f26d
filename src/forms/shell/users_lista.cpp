#include "forms/shell/users_lista.h"

#include "clases/controles/cajas.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/utiles/acceso.h"
#include "prgs/utiles/claves.h"

#include <QLabel>
#include <QLineEdit>

namespace tavorix {
namespace {

struct Presets {
    bool caduca;
    bool imprimir;
    bool agregar;
    bool editar;
    bool borrar;
};

Presets presetsDe(const QString& tipo)
{
    switch (tipo.trimmed().toInt()) {
    case 1: return {false, true, true, true, true};
    case 2: return {true, true, true, true, true};
    case 3: return {true, true, false, false, false};
    default: return {true, false, false, false, false};
    }
}

} // namespace

UsersLista::UsersLista(Contexto& app)
    : FormTabla(app, users, {{"Usuario", "userid", 20}, {"Nombre", "nombre", 30}, {"Cargo", "cargo", 30}},
                Filter().orderBy(users.userid)),
      clave_(new CajaTexto(users.userid.width()))
{
    setObjectName("users_lista");
    setWindowTitle("Registro de Usuarios");
    setWindowIcon(QIcon::fromTheme("dialog-password"));
    // The register is modal: the program waits for it, so it is not minimised out of sight either.
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setAyuda("Registro de usuarios");
    // The register's own start leaves its list without the cell search of the other browse forms.
    rejilla()->setConBusqueda(false);
    if (!app.autorizar(Derecho::Usuarios))
        cerrarAlAbrir();
    clave_->setObjectName("password");
    clave_->setAccessibleName("Password");
    comoClave(clave_);
    clave_->setReadOnly(true);
    clave_->setFocusPolicy(Qt::NoFocus);
    auto* usuario = new CajaTexto(users.userid.width());
    enMayusculas(usuario);
    seleccionarSiempreAlEntrar(usuario);
    auto* privilegios = new QLabel(" PRIVILEGIOS DEL USUARIO ");
    auto* llave = new QLabel;
    llave->setObjectName("llave");
    llave->setPixmap(QIcon::fromTheme("dialog-password").pixmap(32));
    pagina("USUARIO",
           Form{llave,
                Row{enlazar("Usuario", users.userid, usuario, AlFoco{{}, [this] { return alDejarUsuario(); }})},
                Row{{"Password", clave_}}, Row{campo("Nombre", users.nombre)}, Row{campo("Cargo", users.cargo)},
                Row{campo("Dirección", users.direccion)}, Row{campo("Telefono", users.telefono)},
                Row{campo("Acceso al registro de usuarios", users.super)}, privilegios,
                Row{lista("Clase de usuario:", users.user_tipo,
                          {{"2", "Usuario avanzado"},
                           {"3", "Usuario"},
                           {"4", "Invitado"},
                           {"1", "Administrador del sistema"}})},
                Row{campo("Imprimir listados e informes", users.user_print),
                    campo("Añadir registros", users.user_add)},
                Row{campo("Modificar registros", users.user_edit), campo("Borrar registros", users.user_del)},
                Row{campo("Cambiar contraseña periódicamente", users.user_pasw)},
                Row{campo("Validez de la contraseña", users.user_caduc), campo("desde", users.fecha_pass)}});
    // The type and the rights are kept up to date with each choice of type, out of sight: the page shows
    // the account only.
    privilegios->hide();
    for (const FieldBase* oculto : std::initializer_list<const FieldBase*>{
             &users.user_tipo, &users.user_print, &users.user_add, &users.user_edit, &users.user_del,
             &users.user_pasw, &users.user_caduc, &users.fecha_pass}) {
        QWidget* caja = control(*oculto)->widget();
        caja->hide();
        for (QLabel* etiqueta : findChildren<QLabel*>())
            if (etiqueta->buddy() && (etiqueta->buddy() == caja || caja->isAncestorOf(etiqueta->buddy())))
                etiqueta->hide();
    }
    rejilla()->setShowGrid(false);
    exigir(users.userid, "El nombre de Usuario no puede quedar vacio", "Registro de Usuarios");
    exigir(users.user_tipo, "Deben asignarse los priviliegios de Usuario", "Registro de Usuarios");
}

bool UsersLista::campoEditable(const FieldBase& campo) const
{
    if (!editable())
        return false;
    // The rights follow the type; only an administrator's access to this register may be changed, also while
    // a user is added: a new user starts as one, and choosing another type locks the box.
    if (&campo == &users.super)
        return QString(fila()[users.user_tipo]).trimmed() == "1";
    for (const FieldBase* derecho :
         std::initializer_list<const FieldBase*>{&users.user_print, &users.user_add, &users.user_edit,
                                                 &users.user_del, &users.user_pasw, &users.fecha_pass})
        if (&campo == derecho)
            return false;
    return true;
}

void UsersLista::aplicarTipo(Record& f)
{
    const Presets p = presetsDe(f[users.user_tipo]);
    f.set(users.user_pasw, p.caduca);
    f.set(users.user_caduc, 60);
    f.set(users.user_print, p.imprimir);
    f.set(users.user_add, p.agregar);
    f.set(users.user_edit, p.editar);
    f.set(users.user_del, p.borrar);
    f.set(users.fecha_pass, app.hoy());
}

void UsersLista::alAgregar(Record& f)
{
    f.set(users.super, true);
    f.set(users.user_tipo, QString("1"));
    aplicarTipo(f);
    reiniciarClave_ = true;
}

void UsersLista::alCambiarModo()
{
    // A reset belongs to the row being added or edited: discarded with it, it must not reach the next write,
    // which may be a deletion that writes the row the register then stands on.
    if (!editable())
        reiniciarClave_ = false;
}

void UsersLista::alRefrescar()
{
    clave_->setText(QString(fila()[users.password]).trimmed());
}

void UsersLista::alCambiar(const FieldBase& campo)
{
    // A new user's password is his id, and a reset one too: the password follows the id as it is typed.
    if (&campo == &users.userid) {
        clave_->setText(QString(fila()[users.userid]));
        return;
    }
    if (&campo == &users.user_tipo) {
        aplicarTipo(fila());
        if (QString(fila()[users.user_tipo]).trimmed() != "1")
            fila().set(users.super, false);
        refrescar();
        return;
    }
}

bool UsersLista::alDejarUsuario()
{
    if (!editable())
        return true;
    const QString id = QString(control(users.userid)->valor().toText()).trimmed().toUpper();
    fila().set(users.userid, id);
    control(users.userid)->mostrar(id);
    if (id.size() < acceso::minimo) {
        app.dialogos.aviso("El nombre de usuario debe tener un mínimo de 6 de caracteres", "USUARIO");
        fila().set(users.userid, QString());
        control(users.userid)->mostrar(QString());
        return false;
    }
    // Passing through an existing user's id resets his password only when the user says so.
    if (!agregando())
        reiniciarClave_ = app.dialogos.preguntar("¿Desea que la contraseña del usuario " + id +
                                                     " vuelva a ser su nombre de usuario?",
                                                 "USUARIO", Icono::Pregunta, Respuesta::No);
    return true;
}

bool UsersLista::reglas()
{
    const QString id = QString(fila()[users.userid]).trimmed().toUpper();
    // The ids are compared in capitals, as their tag holds them: one stored in small letters is in use too.
    for (const Record& otra : app.db.select(users))
        if (otra.key() != fila().key() && QString(otra[users.userid]).trimmed().toUpper() == id) {
            app.dialogos.error("El usuario " + id + " ya existe", "Registro de Usuarios");
            enfocar(users.userid);
            return false;
        }
    return true;
}

void UsersLista::escribir()
{
    if (reiniciarClave_) {
        const Result<QString> huella = huellaDeClave(QString(fila()[users.userid]).trimmed());
        if (!huella)
            throw Failure(huella.error().message);
        fila().set(users.password, *huella);
    }
    FormTabla::escribir();
    reiniciarClave_ = false;
}

} // namespace tavorix
