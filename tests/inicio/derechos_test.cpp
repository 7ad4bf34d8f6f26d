/*
 * Checks that what a user is offered and can do follows the rights he holds, on the menu, the
 * toolbar, the cards, the table screens and in the operations themselves. The fixture prepares
 * sample data, the screen registry and a recorder of messages, all reached through one shared
 * context. Each test sets the login switch and the current user in that context, refreshes or
 * creates the screen, and compares what it finds with the flags of that user. A refusal is known
 * from the recorded messages, so the recorder is emptied before an attempt whose messages are
 * counted.
 */
#include "clases/ficha.h"
#include "clases/form_tabla.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/shell.h"
#include "clases/registro.h"
#include "inicio/pantallas.h"
#include "inicio/ventana_principal.h"
#include "prgs/copias/copia.h"
#include "prgs/copias/importar.h"
#include "prgs/copias/mantenimiento.h"
#include "prgs/database/contenedor.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/colegio.h"
#include "prgs/utiles/web.h"
#include "support/pantallas/pantallas.h"
#include "support/practica/guion.h"
#include "support/practica/practica.h"
#include "varios/barra.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>

namespace tavorix::test {
namespace {

/// Answers every question No and every other message with its first button, and keeps them all: whether an
/// operation was refused is read from what it said.
class Anotador : public Guion {
public:
    Respuesta mostrar(const Mensaje& mensaje) override
    {
        mensajes.push_back(mensaje);
        return mensaje.botones == Botones::SiNo ? Respuesta::No : Respuesta::Aceptar;
    }
    // An empty list means that no file was chosen, so an operation that asks for one gets none and
    // no test waits on a file dialog.
    QStringList elegirArchivos(const PeticionDeArchivo&) override { return {}; }

    // Searches all the messages kept since the list was last emptied for the fragment
    // "privilegio", in lower case as written. A failure told in other words does not count as a
    // refusal, and with no messages the answer is false.
    bool rehusado() const
    {
        return std::ranges::any_of(mensajes, [](const Mensaje& m) { return m.texto.contains("privilegio"); });
    }
};

/// The four kinds of user with the rights the users register gives each, and who holds which.
struct Clase {
    // Only labels the failure messages; no check reads it.
    const char* nombre;
    Usuario usuario;
};

// Built once, on the first call, and shared by reference. The order matters: the test of the
// refusal's wording takes element 2 as the plain user and the last element as the guest, so a new
// kind of user has to be placed with that in mind.
const std::vector<Clase>& clases()
{
    // A flag that is not named keeps its default from Usuario. The advanced user is thus set apart
    // from the administrator, beyond the id, by supervisor alone.
    static const std::vector<Clase> todas{
        {"Administrador del sistema",
         {.id = "ADMINISTRA",
          .identificado = true,
          .supervisor = true,
          ._user_add = true,
          ._user_edit = true,
          ._user_del = true,
          ._user_print = true}},
        {"Usuario avanzado",
         {.id = "AVANZADO",
          .identificado = true,
          ._user_add = true,
          ._user_edit = true,
          ._user_del = true,
          ._user_print = true}},
        {"Usuario", {.id = "USUARIO", .identificado = true, ._user_print = true}},
        {"Invitado", {.id = "INVITADO", .identificado = true}},
    };
    return todas;
}

// Gives the expected answer from the user's flags, without asking the application's own check, so
// the two can be compared. Usuarios has no flag named after it and is read from supervisor.
// Comandos is false for everyone here because the command window goes by the user's id, and its
// own test covers it.
bool tiene(const Usuario& u, Derecho derecho)
{
    switch (derecho) {
    case Derecho::Agregar: return u._user_add;
    case Derecho::Editar: return u._user_edit;
    case Derecho::Borrar: return u._user_del;
    case Derecho::Imprimir: return u._user_print;
    case Derecho::Usuarios: return u.supervisor;
    case Derecho::Comandos: return false;
    }
    // Reached only by a value that none of the cases names. The switch has no default, so a
    // compiler that warns of unhandled enumerators can point here when a right is added.
    return false;
}

// Fixture whose constructor leaves the main window uncreated. A test that reads the menu or the
// toolbar creates it first, because enMenu goes through that pointer; the tests that only open
// cards or table screens do without it.
class Derechos : public testing::Test {
protected:
    Derechos()
    {
        instalar(app, carpeta.path());
        cargarMuestra(app);
        registrarPantallas(registro);
        // The starting college has to differ from TOLEDO, the one the college-change action tries
        // to load; otherwise the name left in the settings could not tell a change from a refusal.
        app.ajustes._nombrecol = "ALBACETE";
        app.ajustes._web.clear(); // the updates page, when allowed, says it has no address rather than open
        // A college whose row would switch the login off.
        EXPECT_TRUE(app.db.transaction([&] {
            // The name is compared trimmed, so padding in the stored column does not hide the row.
            for (Record fila : app.db.select(vglobal))
                if (QString(fila[vglobal.colegio]).trimmed() == "TOLEDO") {
                    fila.set(vglobal.acceso, false);
                    app.db.update(vglobal, fila);
                }
        }));
    }

    /// Whether the user could do it: the entry enabled, the box offered, or the operation not refused.
    struct Accion {
        QString que;
        Derecho derecho;
        // Run only when the check is made, not when the list is built: the list is built before
        // the user and the settings of the round are in place.
        std::function<bool()> permite;
    };

    // A path that matches no entry fails the test and also returns false. Without that failure, a
    // mistyped path would pass for an entry rightly withheld from a user who lacks the right.
    bool enMenu(const QString& ruta) const
    {
        QAction* accion = ventana->accion(ruta);
        EXPECT_TRUE(accion) << ruta.toStdString();
        return accion && accion->isEnabled();
    }

    // Empties the recorder first, so that only what this operation says is judged. True means that
    // it was not refused, not that it succeeded: an import from a folder with nothing to import
    // still counts as allowed if no message speaks of the privilege.
    bool operacion(const std::function<void()>& hacer)
    {
        dialogos.mensajes.clear();
        hacer();
        return !dialogos.rehusado();
    }

    // Creates the screen afresh, so the control shows the state given to it for the present user
    // and settings. The control must match both the type W and the object name. It belongs to the
    // form, which is destroyed on return, so only its enabled state leaves the function.
    template <class W>
    bool ofrece(const char* pantalla, const char* caja)
    {
        std::unique_ptr<Formulario> formulario = registro.crearSinDatos(app, pantalla);
        W* control = formulario ? formulario->findChild<W*>(caja) : nullptr;
        EXPECT_TRUE(control) << pantalla << " " << caja;
        return control && control->isEnabled();
    }

    // Each callable keeps a pointer to the fixture and reads the context through it, so it always
    // sees the user and settings of the moment. An entry pairs one way to reach an action with the
    // right expected for it; several actions appear both as a menu entry and as the operation
    // behind it, because hiding the entry does not by itself stop the operation.
    std::vector<Accion> acciones()
    {
        // The inner function keeps the bare character pointer after the outer one returns. This
        // holds because the paths passed in are string literals, which live as long as the
        // program.
        const auto menu = [this](const char* ruta) { return [this, ruta] { return enMenu(ruta); }; };
        return {
            {"menu: users register", Derecho::Usuarios, menu("Varios/Seguridad/Registro de usuarios")},
            {"menu: import", Derecho::Usuarios, menu("Archivo/Importar datos versión anterior")},
            {"menu: compact", Derecho::Usuarios, menu("Varios/Compactar ficheros")},
            {"menu: reorder", Derecho::Usuarios, menu("Varios/Reordenar ficheros")},
            {"menu: indexes", Derecho::Usuarios, menu("Varios/Generar indices")},
            {"menu: rebuild", Derecho::Usuarios, menu("Varios/Reconstruir Base de datos")},
            {"menu: updates", Derecho::Usuarios, menu("Ayuda/Actualizaciones del programa")},
            {"menu: new record", Derecho::Agregar, menu("Archivo/Nuevo...")},
            {"menu: edit the commission", Derecho::Editar,
             menu("Documentos/Encargo de Intervención Profesional/Editar Encargo actual")},
            {"menu: listings", Derecho::Imprimir, menu("Archivo/Imprimir Listados")},
            {"screen: users register", Derecho::Usuarios,
             [this] {
                 // The two signs of a refusal have to agree: the screen closes as it opens exactly
                 // when a message speaks of the privilege.
                 return operacion([this] {
                     const bool cerrada = registro.crearSinDatos(app, "users_lista")->cerradoAlAbrir();
                     EXPECT_EQ(cerrada, dialogos.rehusado());
                 });
             }},
            {"screen: login box", Derecho::Usuarios,
             [this] { return ofrece<QCheckBox>("config", "password"); }},
            {"screen: restore", Derecho::Usuarios,
             [this] { return ofrece<QRadioButton>("backup_imagenes", "optRestaurar"); }},
            {"operation: restore", Derecho::Usuarios,
             [this] {
                 // The result is dropped because only the refusal matters here, not whether a copy
                 // could be restored from that path.
                 return operacion([this] {
                     (void)copias::restaurarCopia(app, carpeta.filePath("copia.zip"), copias::Tipo::Zip);
                 });
             }},
            {"operation: import", Derecho::Usuarios,
             [this] {
                 return operacion([this] {
                     // Must stay false for every user, refused or not, since the folder "ninguna"
                     // holds nothing to import. What tells them apart is the refusal message
                     // alone.
                     bool importada = false;
                     (void)copias::importarDesde(app, carpeta.filePath("ninguna"), importada);
                     EXPECT_FALSE(importada);
                 });
             }},
            {"operation: compact", Derecho::Usuarios,
             [this] { return operacion([this] { (void)mantenimiento::compactar(app); }); }},
            {"operation: reorder", Derecho::Usuarios,
             [this] { return operacion([this] { (void)mantenimiento::reindexar(app); }); }},
            {"operation: indexes", Derecho::Usuarios,
             [this] { return operacion([this] { (void)mantenimiento::generarIndices(app, {}); }); }},
            {"operation: rebuild", Derecho::Usuarios,
             [this] { return operacion([this] { (void)contenedor::rectablas(app, true); }); }},
            {"operation: updates", Derecho::Usuarios,
             [this] { return operacion([this] { (void)paginaDeActualizaciones(app); }); }},
            {"operation: a college without the login", Derecho::Usuarios,
             [this] {
                 // The college is asked for in lower case and must end up as "TOLEDO". On a
                 // refusal the call must return false and leave "ALBACETE" in the settings, so a
                 // refused change may not have altered the name halfway.
                 return operacion([this] {
                     const bool cargado = cambiarDeColegio(app, "toledo");
                     EXPECT_EQ(cargado, !dialogos.rehusado());
                     EXPECT_EQ(app.ajustes._nombrecol.trimmed(), cargado ? "TOLEDO" : "ALBACETE");
                 });
             }},
        };
    }

    // The order of these members counts. The context is built from the dialogs and the registry,
    // so they come before it; destruction runs backwards, so the window goes first, while the
    // context it was given still exists, and the folder goes last.
    QTemporaryDir carpeta;
    Anotador dialogos;
    Registro registro;
    Contexto app{dialogos, registro};
    std::unique_ptr<VentanaPrincipal> ventana;
};

// Each action that needs a right, as each kind of user, with the login on and off: with the login on it is
// offered and done only for whoever holds the right; with it off, for everyone.
TEST_F(Derechos, EachActionFollowsTheRightsOfEachKindOfUser)
{
    ventana = std::make_unique<VentanaPrincipal>(app);
    ventana->show();
    QApplication::processEvents();
    for (const bool conClave : {true, false}) {
        for (const Clase& clase : clases()) {
            for (const Accion& accion : acciones()) {
                // Set again for each action rather than once per user, because an action that goes
                // through can change the settings: the college change leaves "TOLEDO" as the name,
                // and the next round has to start from "ALBACETE".
                app.ajustes._password = conClave;
                app.ajustes._nombrecol = "ALBACETE";
                // With the login off the user is a blank one, so a permission can come only from
                // the switch and not from rights left over from a previous round.
                app.usuario = conClave ? clase.usuario : Usuario{};
                ventana->actualizar();
                // With the login on, the advanced user should get "menu: new record", since
                // _user_add is true, but not "menu: import", which needs supervisor. With the
                // login off the first half is true and everything is expected to be allowed.
                const bool debe = !conClave || tiene(clase.usuario, accion.derecho);
                EXPECT_EQ(accion.permite(), debe) << accion.que.toStdString() << ", " << clase.nombre
                                                  << ", login " << (conClave ? "on" : "off");
            }
        }
    }
}

// Every menu entry that opens a record card to add, to edit or to delete is offered only to a user who holds
// that right, while the login is on; the entries that only show a record need none.
TEST_F(Derechos, TheMenusCardEntriesFollowTheRightOfTheirAction)
{
    const QString d = "Documentos/";
    const struct {
        QString ruta;
        // Empty when the entry only shows a record; such an entry is expected to be enabled for
        // both users.
        std::optional<Derecho> derecho;
    } entradas[] = {
        {d + "Encargo de Intervención Profesional/Nuevo Encargo", Derecho::Agregar},
        {d + "Encargo de Intervención Profesional/Editar Encargo actual", Derecho::Editar},
        {d + "Encargo de Intervención Profesional/Ver Encargo actual", std::nullopt},
        {d + "Estudio y Análisis de Proyecto/Nuevo Estudio y Análisis de Proyecto", Derecho::Agregar},
        {d + "Estudio y Análisis de Proyecto/Editar actual Estudio y Análisis de Proyecto", Derecho::Editar},
        {d + "Certificados - Informes/Nuevo Certificado o Informe", Derecho::Agregar},
        {d + "Certificados - Informes/Editar actualCertificado o Informe", Derecho::Editar},
        {d + "Certificados - Informes/Ver actual Certificado o Informe", std::nullopt},
        {d + "Documentos/Nuevo Documento", Derecho::Agregar},
        {d + "Documentos/Editar Documento actual", Derecho::Editar},
        {d + "Final de Obra/Nueva ficha de Estadística de Final de Obra", Derecho::Agregar},
        {d + "Final de Obra/Editar actual ficha de Estadística de Final de Obra", Derecho::Editar},
        {d + "Hoja de Presentación de documentos/Nueva Hoja de Presentación", Derecho::Agregar},
        {d + "Hoja de Presentación de documentos/Editar actual Hoja de Presentación", Derecho::Editar},
        {"Mantenimiento/Datos del Colegiado", Derecho::Editar},
        {"Mantenimiento/Sociedad Profesional", Derecho::Editar},
        {"Gestión Ecónomica/Facturas y propuestas de Minuta", Derecho::Editar},
    };
    ventana = std::make_unique<VentanaPrincipal>(app);
    ventana->show();
    QApplication::processEvents();
    app.ajustes._password = true;
    // The two users are complementary: one lacks adding, the other lacks editing. Each entry that
    // needs a right is therefore seen once enabled and once disabled; "Nuevo Encargo", for
    // instance, is off for EDITOR and on for ALTAS.
    const Usuario sinAlta{.id = "EDITOR", .identificado = true, ._user_edit = true, ._user_del = true};
    const Usuario sinCambios{.id = "ALTAS", .identificado = true, ._user_add = true, ._user_del = true};
    for (const Usuario& usuario : {sinAlta, sinCambios}) {
        app.usuario = usuario;
        ventana->actualizar();
        for (const auto& entrada : entradas) {
            SCOPED_TRACE(usuario.id.toStdString() + ": " + entrada.ruta.toStdString());
            const bool debe = !entrada.derecho || tiene(usuario, *entrada.derecho);
            EXPECT_EQ(enMenu(entrada.ruta), debe);
        }
    }
}

// The toolbar does not grey a button for a right the user lacks: the button stays as its screens leave it, and
// a click on it does nothing, where for a user who holds the right, or with the login off, it opens its screen
// or says why not.
TEST_F(Derechos, TheToolbarsButtonsStayOfferedAndDoNothingWithoutTheirRight)
{
    std::vector<std::string> abiertas;
    const auto anotar = [&](const char* nombre) {
        return [&abiertas, nombre](Contexto&, const auto&) -> Formulario* {
            abiertas.emplace_back(nombre);
            return nullptr;
        };
    };
    // Registered after the fixture has put the real screens in the registry, so that a click
    // reaches these instead.
    registro.registrar(pantallas::fichaNueva, anotar("ficha_nueva"));
    registro.registrar(pantallas::listados, anotar("listados"));
    registro.registrar(pantallas::fichaEncargo, anotar("ficha_encargo"));
    registro.registrar(pantallas::fichaColegiado, anotar("ficha_colegiado"));
    registro.registrar(pantallas::fichaSociedad, anotar("ficha_sociedad"));
    registro.registrar(pantallas::fichaEstudio, anotar("ficha_estudio"));
    registro.registrar(pantallas::fichaCertificado, anotar("ficha_certificado"));
    registro.registrar(pantallas::fichaDocumento, anotar("ficha_documento"));
    registro.registrar(pantallas::fichaFinalObra, anotar("ficha_finalobra"));
    registro.registrar(pantallas::fichaFactura, anotar("ficha_factura"));
    registro.registrar(pantallas::fichaHojaPresentacion, anotar("ficha_hoja_presentacion"));
    ventana = std::make_unique<VentanaPrincipal>(app);
    ventana->show();
    QApplication::processEvents();
    const struct {
        const char* boton;
        Derecho derecho;
    } botones[] = {{"CmdNuevo", Derecho::Agregar},        {"CmdImprimir", Derecho::Imprimir},
                   {"CmdListados", Derecho::Imprimir},    {"CmdEncargo", Derecho::Editar},
                   {"CmdFichaPersonal", Derecho::Editar}, {"CmdSociedad", Derecho::Editar},
                   {"CmdEstudios", Derecho::Editar},      {"CmdCertificados", Derecho::Editar},
                   {"CmdDocumentos", Derecho::Editar},    {"CmdFinal_O", Derecho::Editar},
                   {"CmdFactura", Derecho::Editar},       {"CmdHojas", Derecho::Editar}};
    for (const bool conClave : {true, false}) {
        for (const Clase& clase : clases()) {
            app.ajustes._password = conClave;
            app.usuario = conClave ? clase.usuario : Usuario{};
            ventana->actualizar();
            for (const auto& b : botones) {
                SCOPED_TRACE(std::string(clase.nombre) + ": " + b.boton + (conClave ? "" : ", login off"));
                auto* accion = ventana->findChild<QAction*>(b.boton);
                ASSERT_TRUE(accion);
                // Expected even for a user without the right: here the refusal shows in what the
                // click does, not in the look of the button.
                EXPECT_TRUE(accion->isEnabled());
                auto* boton = qobject_cast<QAbstractButton*>(ventana->barra()->widgetForAction(accion));
                ASSERT_TRUE(boton);
                abiertas.clear();
                dialogos.mensajes.clear();
                QTest::mouseClick(boton, Qt::LeftButton);
                QApplication::processEvents();
                // Either sign is enough, because a button may have nothing to open and only say
                // so. Both lists were emptied before the click, so a guest with the login on must
                // leave both empty.
                const bool actuo = !abiertas.empty() || !dialogos.mensajes.empty();
                EXPECT_EQ(actuo, !conClave || tiene(clase.usuario, b.derecho));
            }
        }
    }
}

// A card's print button is there for every user, but it prints only for one who holds the right: without it the
// button is greyed and pressing it prints nothing.
TEST_F(Derechos, ACardsPrintButtonIsGreyedWithoutThePrintRight)
{
    int impresas = 0;
    // Takes the place of the print dialog and only counts the requests, so nothing is printed and
    // no window waits for an answer.
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion&) -> Formulario* {
        ++impresas;
        return nullptr;
    });
    app.ajustes._password = true;
    // Both users may edit, because a card opened for editing by someone who may not closes at
    // once. The print right is then the only difference between them.
    const Usuario lector{.id = "LECTOR", .identificado = true, ._user_edit = true};
    const Usuario impresor{.id = "IMPRESOR", .identificado = true, ._user_edit = true, ._user_print = true};
    const struct {
        Ficha pantalla;
        const char* codigo;
    } fichas[] = {{pantallas::fichaEncargo, "00001"},
                  {pantallas::fichaColegiado, "00001"},
                  {pantallas::fichaSociedad, "00001"}};
    for (const Usuario& usuario : {lector, impresor}) {
        app.usuario = usuario;
        for (const auto& f : fichas) {
            SCOPED_TRACE(usuario.id.toStdString() + ": " + f.pantalla.nombre);
            std::unique_ptr<Formulario> formulario =
                registro.crear(app, f.pantalla, Apertura{tavorix::Accion::Editar, f.codigo});
            auto* ficha = dynamic_cast<FormPlantilla*>(formulario.get());
            ASSERT_TRUE(ficha);
            // A widget counts as visible only once its window is shown, so this has to come before
            // the check of the button and the click.
            mostrarActiva(*ficha);
            QPushButton* imprimir = ficha->boton("Cmdimprimir1");
            ASSERT_TRUE(imprimir);
            EXPECT_TRUE(imprimir->isVisible());
            EXPECT_EQ(imprimir->isEnabled(), usuario._user_print);
            impresas = 0;
            dialogos.mensajes.clear();
            QTest::mouseClick(imprimir, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(impresas > 0, usuario._user_print);
        }
    }
}

// A card asked to add, to edit or to delete by a user who lacks that right closes as it opens and hands back no
// code; it says nothing of its own, though a card that first looks for the commission's papers may still say
// that there are none.
TEST_F(Derechos, ACardAskedForWhatTheUserMayNotDoClosesAsItOpens)
{
    app.encargo = {"00001", "Edificio"};
    app.ajustes._password = true;
    app.usuario = {.id = "INVITADO", .identificado = true};
    const struct {
        Ficha pantalla;
        const char* codigo;
        // True for the cards that look for the commission's papers before anything else; their
        // messages are not checked, while the other cards must stay silent.
        bool buscaPapeles;
    } fichas[] = {{pantallas::fichaEncargo, "00001", false},   {pantallas::fichaCliente, "00001", false},
                  {pantallas::fichaContrata, "00001", false},  {pantallas::fichaTecnico, "00001", false},
                  {pantallas::fichaColegiado, "00001", false}, {pantallas::fichaSociedad, "00001", false},
                  {pantallas::fichaEstudio, {}, false},        {pantallas::fichaFinalObra, {}, false},
                  {pantallas::fichaDocumento, {}, true},       {pantallas::fichaCertificado, {}, true},
                  {pantallas::fichaHojaPresentacion, {}, true}};
    for (const auto& f : fichas) {
        for (const tavorix::Accion accion :
             {tavorix::Accion::Nuevo, tavorix::Accion::Editar, tavorix::Accion::Borrar}) {
            SCOPED_TRACE(std::string(f.pantalla.nombre) + " " + std::to_string(int(accion)));
            dialogos.mensajes.clear();
            // A card for a new record gets no code. Where the table holds a null pointer, QString
            // turns it into a null string, so those cards are asked to edit and delete without a
            // code too.
            Apertura apertura{accion, accion == tavorix::Accion::Nuevo ? QString() : QString(f.codigo)};
            std::unique_ptr<Formulario> formulario = registro.crear(app, f.pantalla, apertura);
            ASSERT_TRUE(formulario);
            // The form is still handed back, not null, when the right is missing. Whoever opens a
            // card has to look at this flag before showing it.
            EXPECT_TRUE(formulario->cerradoAlAbrir());
            if (!f.buscaPapeles) {
                EXPECT_TRUE(dialogos.mensajes.empty()) << dialogos.mensajes.front().texto.toStdString();
            }
            // The exit value is checked only on cards derived from FormPlantilla; for any other
            // form the cast gives null and the check is skipped.
            if (auto* ficha = dynamic_cast<FormPlantilla*>(formulario.get())) {
                EXPECT_EQ(ficha->valorSalida().trimmed(), "");
            }
        }
    }
}

// The bar of every table screen offers Add, Edit and Delete only to a user who holds the right, while the login
// is on.
TEST_F(Derechos, TheBarOfEveryTableScreenFollowsTheRights)
{
    cargarReferencia(app);
    app.ajustes._password = true;
    const Usuario nadie{.id = "INVITADO", .identificado = true};
    const Usuario todos{.id = "AVANZADO",
                        .identificado = true,
                        ._user_add = true,
                        ._user_edit = true,
                        ._user_del = true,
                        ._user_print = true};
    for (const char* pantalla : {"col_profesionales", "c_postal", "colegios", "municip", "clientes", "tecnicos",
                                 "moneda", "bancos", "concepto"}) {
        for (const Usuario& usuario : {nadie, todos}) {
            SCOPED_TRACE(std::string(pantalla) + ", " + usuario.id.toStdString());
            app.usuario = usuario;
            std::unique_ptr<Formulario> formulario = registro.crearSinDatos(app, pantalla);
            auto* tabla = dynamic_cast<FormTabla*>(formulario.get());
            ASSERT_TRUE(tabla);
            mostrarActiva(*tabla);
            // Edit and Delete need a record to act on as well as the right. On a table with no
            // rows, the user with every right is still expected to find only Add enabled among the
            // three.
            const bool filas = !tabla->cursor().isEmpty();
            EXPECT_EQ(tabla->boton("cmdAdd")->isEnabled(), usuario._user_add);
            EXPECT_EQ(tabla->boton("cmdEdit")->isEnabled(), usuario._user_edit && filas);
            EXPECT_EQ(tabla->boton("cmdDelete")->isEnabled(), usuario._user_del && filas);
        }
    }
}

// With a card in front, the menu's Imprimir is offered only to a user who may print; Ctrl+I prints nothing
// for another.
TEST_F(Derechos, TheMenusPrintOfTheCardInFrontFollowsThePrintRight)
{
    int impresas = 0;
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion&) -> Formulario* {
        ++impresas;
        return nullptr;
    });
    app.ajustes._password = true;
    ventana = std::make_unique<VentanaPrincipal>(app);
    ventana->show();
    QApplication::processEvents();
    for (const bool imprime : {false, true}) {
        SCOPED_TRACE(imprime);
        // The edit right is given in both rounds because the menu entry that opens this card
        // requires it; only the print right changes.
        app.usuario = {.id = "EDITOR", .identificado = true, ._user_edit = true, ._user_print = imprime};
        ventana->actualizar();
        ventana->accion("Mantenimiento/Datos del Colegiado")->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(ventana->abierta("ficha_colegiado"));
        // Refreshed a second time because the state of Imprimir depends on the card in front,
        // which was not yet open at the first refresh.
        ventana->actualizar();
        EXPECT_EQ(enMenu("Archivo/Imprimir..."), imprime);
        impresas = 0;
        QTest::keyClick(ventana.get(), Qt::Key_I, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(impresas > 0, imprime);
        // Ends the card so that the next round opens a new one under the other user, instead of
        // finding this one still in front.
        ventana->activa()->terminar();
        QApplication::processEvents();
    }
}

// A refusal names the right in the register's words.
TEST_F(Derechos, ARefusalNamesTheMissingRight)
{
    app.ajustes._password = true;
    app.usuario = clases().back().usuario;
    EXPECT_FALSE(mantenimiento::compactar(app));
    ASSERT_EQ(dialogos.mensajes.size(), 1U);
    EXPECT_TRUE(dialogos.mensajes.front().texto.contains("\"Acceso al registro de usuarios\""));
    app.usuario = clases()[2].usuario;
    bool importada = false;
    // The folder passed here exists, so the result comes from the missing right and not from a bad
    // path.
    EXPECT_EQ(copias::importarDesde(app, carpeta.path(), importada), copias::Desde::SinPrivilegio);
    EXPECT_TRUE(dialogos.mensajes.back().texto.contains("\"Acceso al registro de usuarios\""));
}

// The command window is the maintainer's: offered in the menu and opened only for his exact id, once he has
// passed the login; never for a guest whose id merely begins with it.
TEST_F(Derechos, TheCommandWindowIsOnlyForTheMaintainerByHisExactId)
{
    app.ajustes._password = true;
    const QString mantenedor = app.ajustes._usuariocomandos;
    struct Caso {
        Usuario usuario;
        bool suya;
    };
    // The id matches whatever its case, so the lower-case form is accepted. With one letter more
    // it is refused even to a supervisor, and the right id is refused as long as the login has not
    // been passed.
    for (const auto& [usuario, suya] : {
             Caso{{.id = mantenedor, .identificado = true}, true},
             Caso{{.id = mantenedor.toLower(), .identificado = true}, true},
             Caso{{.id = mantenedor + "X", .identificado = true, .supervisor = true}, false},
             Caso{{.id = mantenedor, .identificado = false}, false},
         }) {
        SCOPED_TRACE(usuario.id.toStdString());
        app.usuario = usuario;
        VentanaPrincipal principal(app);
        principal.actualizar();
        QAction* entrada = principal.accion("Varios/Ventana de comandos");
        // For anyone else the entry is absent rather than greyed, so the pointer itself is
        // compared; enMenu would report the missing entry as a failure.
        EXPECT_EQ(entrada != nullptr, suya);
        dialogos.mensajes.clear();
        // Opens the screen straight from the registry, without the menu, to show that the screen
        // makes its own check: it closes and speaks of the privilege for each user who is not
        // given the entry.
        const std::unique_ptr<Formulario> ventanaDeComandos = registro.crear(app, pantallas::comandos);
        EXPECT_EQ(ventanaDeComandos->cerradoAlAbrir(), !suya);
        EXPECT_EQ(dialogos.rehusado(), !suya);
    }
}

} // namespace
} // namespace tavorix::test
