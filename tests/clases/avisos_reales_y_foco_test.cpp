// Where the keyboard is once a real message box, shown by a box that refuses to be left or by a save that
// refuses, has been closed: on every kind of screen the user is back in the box the refusal names.
#include "clases/dialogos_qt.h"
#include "clases/ficha.h"
#include "clases/form_tabla.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/facturas.h"
#include "clases/pantallas/shell.h"
#include "inicio/pantallas.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/utiles/claves.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace tavorix::test {
namespace {

class AvisosReales : public testing::Test {
protected:
    AvisosReales()
    {
        instalar(app, carpeta.path());
        cargarMuestra(app);
        cargarFacturas(app);
        registrarPantallas(registro);
    }

    template <class Peticion, class Resultado>
    std::unique_ptr<Formulario> abrirActiva(Pantalla<Peticion, Resultado> pantalla,
                                            const Peticion& peticion = {})
    {
        std::unique_ptr<Formulario> formulario = registro.crear(app, pantalla, peticion);
        if (formulario)
            mostrarActiva(*formulario);
        return formulario;
    }

    /// The control the window gives the keyboard to as it is active again, the message gone.
    static QString vuelveA(QWidget& ventana)
    {
        mostrarActiva(ventana);
        return enfocado();
    }

    /// Clicks into the box, replaces its text with the one given and leaves it as the case says.
    static void escribirYSalir(QWidget& pantalla, const char* caja, const QString& texto)
    {
        auto* linea = pantalla.findChild<QLineEdit*>(caja);
        ASSERT_TRUE(linea) << caja;
        QTest::mouseClick(linea, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        teclear(texto);
    }

    QTemporaryDir carpeta;
    ConEnter dialogos;
    Registro registro;
    Contexto app{dialogos, registro};
};

// An e-mail address without an at sign, left by Tab or by the click on the button that saves, on a record card
// and on a browse-and-edit screen: the box says so and, the message closed, the user is still in it.
TEST_F(AvisosReales, ARefusedEmailKeepsTheUserInItsBoxOnceTheMessageIsClosed)
{
    const QString aviso = "El texto introducido no corresponde a un correo electrónico";
    struct Caso {
        const char* como;
        std::function<std::unique_ptr<Formulario>()> abrir;
        const char* antes; ///< the button that makes the screen editable, or none
        const char* caja;
        const char* sale; ///< the button clicked to leave the box, or none for Tab
    };
    const auto cliente = [this] {
        return abrirActiva(pantallas::fichaCliente, Apertura{Accion::Editar, "00002"});
    };
    const auto bancos = [this] { return abrirActiva(pantallas::bancos); };
    const Caso casos[] = {
        {"client card, Tab", cliente, nullptr, "e_mail", nullptr},
        {"client card, Aceptar", cliente, nullptr, "e_mail", "Cmdaceptar1"},
        {"banks, Tab", bancos, "cmdEdit", "email", nullptr},
        {"banks, save", bancos, "cmdEdit", "email", "cmdAdd"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        dialogos.vistos.clear();
        std::unique_ptr<Formulario> pantalla = caso.abrir();
        ASSERT_TRUE(pantalla);
        if (caso.antes)
            clic(pantalla->findChild<QAbstractButton*>(caso.antes));
        escribirYSalir(*pantalla, caso.caja, "ana.example.com");
        if (caso.sale)
            clic(pantalla->findChild<QAbstractButton*>(caso.sale));
        else
            pulsar(Qt::Key_Tab);
        EXPECT_EQ(dialogos.vistos, QStringList{aviso});
        ASSERT_TRUE(pantalla->isVisible());
        EXPECT_EQ(vuelveA(*pantalla), caso.caja);
        pantalla->terminar();
    }
}

// A new user's id of fewer than six letters cannot be left: once told, the user is in the emptied id box, by
// Tab as by the click on the button that saves.
TEST_F(AvisosReales, AShortIdLeavesTheUserInTheEmptiedIdBox)
{
    for (const char* sale : {static_cast<const char*>(nullptr), "cmdAdd"}) {
        SCOPED_TRACE(sale ? sale : "Tab");
        dialogos.vistos.clear();
        std::unique_ptr<Formulario> pantalla = abrirActiva(pantallas::usersLista);
        ASSERT_TRUE(pantalla);
        clic(pantalla->findChild<QAbstractButton*>("cmdAdd"));
        ASSERT_EQ(enfocado(), "userid");
        teclear("abcde");
        if (sale)
            clic(pantalla->findChild<QAbstractButton*>(sale));
        else
            pulsar(Qt::Key_Tab);
        EXPECT_EQ(dialogos.vistos, QStringList{"El nombre de usuario debe tener un mínimo de 6 de caracteres"});
        EXPECT_EQ(vuelveA(*pantalla), "userid");
        EXPECT_EQ(textoDeCaja(*pantalla, "userid"), "");
        pantalla->terminar();
    }
}

// A commission saved without a title, from another page: the message closed, the card shows the first page with
// the user in the title box.
TEST_F(AvisosReales, ACommissionWithoutATitleLeavesTheUserInTheTitleBox)
{
    app.db.execute("UPDATE encargos SET titulo = '' WHERE codigo = '00001'");
    std::unique_ptr<Formulario> ficha = abrirActiva(pantallas::fichaEncargo, Apertura{Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    clicPestana(*ficha, 3, "Pageframe1");
    clic(ficha->findChild<QAbstractButton*>("Cmdvalidar1"));
    const QString foco = vuelveA(*ficha);
    ASSERT_FALSE(dialogos.vistos.isEmpty());
    EXPECT_EQ(dialogos.vistos.front(), "Titulo del Encargo desconocido");
    ASSERT_TRUE(ficha->isVisible());
    EXPECT_EQ(foco, "TituloEncargo");
    ficha->terminar();
}

// The password change: a new password or a confirmation too short cannot be left, and the confirmation that
// does not match is thrown away; each time, the message closed, the user is in the emptied box.
TEST_F(AvisosReales, APasswordChangeRefusalLeavesTheUserInTheEmptiedBox)
{
    ASSERT_TRUE(app.db.transaction([&] {
        Record fila = app.db.newRecord(users);
        fila.set(users.userid, QString("TECNICA2"));
        fila.set(users.password, *huellaDeClave("antigua"));
        fila.set(users.user_tipo, QString("3"));
        fila.set(users.fecha_pass, app.hoy());
        app.db.insert(users, fila);
    }));
    std::unique_ptr<Formulario> cambio = abrirActiva(pantallas::camlogin, QString("TECNICA2"));
    ASSERT_TRUE(cambio);
    escribirYSalir(*cambio, "txtOldPassword", "antigua");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(enfocado(), "txtNewPassword");
    const QString corta = "La contraseña debe tener un mínimo de 6 de caracteres";

    teclear("teja");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(dialogos.vistos, QStringList{corta});
    EXPECT_EQ(vuelveA(*cambio), "txtNewPassword");
    EXPECT_EQ(textoDeCaja(*cambio, "txtNewPassword"), "");

    teclear("tejado7");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(enfocado(), "txtConfirm");
    dialogos.vistos.clear();
    teclear("teja");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(dialogos.vistos, QStringList{corta});
    EXPECT_EQ(vuelveA(*cambio), "txtConfirm");
    EXPECT_EQ(textoDeCaja(*cambio, "txtConfirm"), "");

    dialogos.vistos.clear();
    teclear("tejado8");
    clic(cambio->findChild<QAbstractButton*>("cmdOK"));
    const QString foco = vuelveA(*cambio);
    EXPECT_EQ(dialogos.vistos, QStringList{"No se puede confirmar la nueva contraseña. Inténtelo de nuevo."});
    ASSERT_TRUE(cambio->isVisible());
    EXPECT_EQ(foco, "txtConfirm");
    EXPECT_EQ(textoDeCaja(*cambio, "txtConfirm"), "");
    cambio->terminar();
}

// A commission refused for what lies on another page: the message closed, the card shows that page with the
// user in the box it names, from whichever page Validar was pressed.
TEST_F(AvisosReales, ACommissionRefusedForAnotherPageLeavesTheUserInThatPagesBox)
{
    const struct {
        const char* cambio;
        const char* mensaje;
        int pagina;
        const char* caja;
    } casos[] = {
        {"ob_trabajo = ''", "Tipo Intervención Profesional/Objeto del Encargo desconocido", 1,
         "Objeto_trabajo"},
        {"cod_muni = ''", "Localidad desconocida o incorrecta", 1, "municipio"},
        {"fecha = ''", "Fecha del encargo desconocida", 3, "fecha"},
    };
    app.db.execute("CREATE TEMP TABLE guardado AS SELECT * FROM encargos WHERE codigo = '00001'");
    for (const auto& caso : casos) {
        for (const int desde : {0, 4}) {
            SCOPED_TRACE(std::string(caso.mensaje) + ", from page " + std::to_string(desde));
            app.db.execute("UPDATE encargos SET ob_trabajo = (SELECT ob_trabajo FROM guardado), cod_muni = "
                           "(SELECT cod_muni FROM guardado), fecha = (SELECT fecha FROM guardado) "
                           "WHERE codigo = '00001'");
            app.db.execute(QString("UPDATE encargos SET %1 WHERE codigo = '00001'").arg(caso.cambio));
            dialogos.vistos.clear();
            std::unique_ptr<Formulario> ficha =
                abrirActiva(pantallas::fichaEncargo, Apertura{Accion::Editar, "00001"});
            ASSERT_TRUE(ficha);
            clicPestana(*ficha, desde, "Pageframe1");
            clic(ficha->findChild<QAbstractButton*>("Cmdvalidar1"));
            const QString foco = vuelveA(*ficha);
            ASSERT_FALSE(dialogos.vistos.isEmpty());
            EXPECT_EQ(dialogos.vistos.back(), caso.mensaje);
            ASSERT_TRUE(ficha->isVisible());
            EXPECT_EQ(ficha->findChild<QTabWidget*>("Pageframe1")->currentIndex(), caso.pagina);
            EXPECT_EQ(foco, caso.caja);
            ficha->terminar();
        }
    }
}

} // namespace
} // namespace tavorix::test
