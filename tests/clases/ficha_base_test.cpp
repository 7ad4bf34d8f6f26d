// What every record card does by itself, before any card adds its own pages and rules.
#include "clases/ficha.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/documentos.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/documentos.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace tavorix::test {
namespace {

/// The smallest card: the client's name on one page, numbered by the clients' counter.
class FichaMinima : public FormPlantilla {
public:
    FichaMinima(Contexto& app, const Apertura& apertura) : FormPlantilla(app, clientes, apertura, {"CLIENTES"})
    {
        pagina("Datos", Form{Row{campo("Nombre", clientes.p_nombre)}});
        mostrarValidar();
    }
};

/// The same card, opened by a caller that wants a code that is not there reported.
class FichaQueAvisa : public FormPlantilla {
public:
    FichaQueAvisa(Contexto& app, const Apertura& apertura)
        : FormPlantilla(app, clientes, apertura, {.lista = "CLIENTES", .avisarSiFalta = true})
    {
        pagina("Datos", Form{Row{campo("Nombre", clientes.p_nombre)}});
    }
};

/// A member's name and birth date: a box whose leaving can refuse what was typed.
class FichaConFecha : public FormPlantilla {
public:
    FichaConFecha(Contexto& app, const Apertura& apertura)
        : FormPlantilla(app, personal, apertura, {"PERSONAL"})
    {
        pagina("Datos", Form{Row{campo("Nombre", personal.nombre), campo("Nacido", personal.fec_nacim)}});
    }
};

/// The client's name, which is required, his representative's tax number and his web page, with Validar and a
/// document of the record: boxes that change what was typed as they are left.
class FichaConWeb : public FormPlantilla {
public:
    FichaConWeb(Contexto& app, const Apertura& apertura) : FormPlantilla(app, clientes, apertura, {"CLIENTES"})
    {
        pagina("Datos", Form{Row{campo("Nombre", clientes.p_nombre)}, Row{nif("N.I.F.", clientes.r_nif)},
                             Row{web("Web", clientes.web)}});
        exigir(clientes.p_nombre, "Nombre Cliente desconocido");
        mostrarValidar();
        alConvertirWord([this] { ++documentos; });
    }
    int documentos = 0;
};

class FichaBase : public ConPantallas {
protected:
    std::unique_ptr<FichaMinima> abrirFicha(const Apertura& apertura)
    {
        auto ficha = std::make_unique<FichaMinima>(app, apertura);
        if (ficha->cerradoAlAbrir())
            return ficha;
        mostrarActiva(*ficha);
        return ficha;
    }

    void numerar(bool automatico)
    {
        for (Contador& contador : app.ajustes._acontador)
            if (contador.lista == "CLIENTES")
                contador.automatico = automatico;
    }
};

// A new record closed with its close box while the code proposed still waits in its box, untouched, asks
// nothing and stores nothing. Left, the box gives the record its code, and a code the program numbers is the
// record's at once: then the record holds a change and the close box asks.
TEST_F(FichaBase, ANewRecordAsksOnClosingOnceItHoldsItsCode)
{
    const struct {
        const char* que;
        bool automatico;
        bool salirDelCodigo;
        const char* foco;
    } casos[] = {
        {"manual, in the code box", false, false, "codigo"},
        {"manual, the code box left", false, true, "p_nombre"},
        {"automatic", true, false, "p_nombre"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        numerar(caso.automatico);
        auto ficha = abrirFicha({Accion::Nuevo});
        EXPECT_EQ(ficha->control(clientes.codigo)->valor().toText(), "00004");
        if (caso.salirDelCodigo)
            pulsar(Qt::Key_Tab);
        EXPECT_EQ(enfocado(), caso.foco);
        const bool pregunta = caso.automatico || caso.salirDelCodigo;
        if (pregunta)
            guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
        EXPECT_TRUE(ficha->close());
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.size(), pregunta ? 1u : 0u);
        guion.mensajes.clear();
        EXPECT_EQ(ficha->valorSalida(), "");
        EXPECT_EQ(app.db.count(clientes), 3);
    }
}

// Eliminar confirmed hands back the code of the row after the one deleted, or of the one before it when it was
// the last; once no row is left it hands back the code's width of blanks.
TEST_F(FichaBase, EliminarHandsBackTheNextRowOrThePreviousOrBlanks)
{
    for (const auto& [codigo, devuelto] :
         {std::pair{"00002", "00003"}, {"00003", "00001"}, {"00001", "     "}}) {
        SCOPED_TRACE(codigo);
        auto ficha = abrirFicha({Accion::Borrar, codigo});
        guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
        clic(ficha->boton("Cmdeliminar1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Borrar registro");
        EXPECT_EQ(ficha->valorSalida(), devuelto);
        EXPECT_FALSE(app.db.exists(clientes.codigo, codigo));
    }

    // Declined, or refused by the database, the deletion closes the card all the same, handing back nothing.
    app.db.execute("INSERT INTO clientes (codigo, p_nombre) VALUES ('00007', 'Siete')");
    for (const bool averiada : {false, true}) {
        SCOPED_TRACE(averiada ? "refused" : "declined");
        auto ficha = abrirFicha({Accion::Borrar, "00007"});
        if (averiada) {
            estropear(app, clientes);
            guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si)
                .espera("Fallo al actualizar la tabla:");
        } else {
            guion.espera("¿Confirma la eliminación del registro activo", Respuesta::No);
        }
        clic(ficha->boton("Cmdeliminar1"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(ficha->valorSalida(), "");
        EXPECT_TRUE(app.db.exists(clientes.codigo, "00007"));
    }
}

// With the login in use, a card opened for an action whose right the user lacks closes itself before he can
// act, saying nothing and handing back nothing; showing a record needs no right.
TEST_F(FichaBase, AnActionWithoutItsRightClosesTheCardUnasked)
{
    app.ajustes._password = true;
    app.usuario._user_add = app.usuario._user_edit = app.usuario._user_del = false;
    for (const Apertura& apertura :
         {Apertura{Accion::Nuevo}, Apertura{Accion::Editar, "00002"}, Apertura{Accion::Borrar, "00002"}}) {
        SCOPED_TRACE(int(apertura.opcion));
        auto ficha = abrirFicha(apertura);
        EXPECT_TRUE(ficha->cerradoAlAbrir());
        EXPECT_EQ(ficha->valorSalida(), "");
    }
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_EQ(app.db.count(clientes), 3);
    EXPECT_FALSE(abrirFicha({Accion::Ver, "00002"})->cerradoAlAbrir());
}

// A code that is not there closes the card before the user can act, after a message, when its caller asks for
// one, that ends in a point only for EDITAR; the card hands back nothing. VER shows a record with its boxes off
// and only Salir, which hands back the code shown; its close box hands back nothing.
TEST_F(FichaBase, AnUnknownCodeIsToldAndAShownRecordOffersOnlySalir)
{
    const struct {
        Accion accion;
        const char* mensaje;
    } casos[] = {{Accion::Editar, "Código desconocido."},
                 {Accion::Ver, "Código desconocido"},
                 {Accion::Borrar, "Código desconocido"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensaje + std::to_string(int(caso.accion)));
        guion.espera(caso.mensaje);
        auto ficha = std::make_unique<FichaQueAvisa>(app, Apertura{caso.accion, "99999"});
        if (!ficha->cerradoAlAbrir())
            ficha->show();
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().texto, caso.mensaje);
        EXPECT_EQ(guion.mensajes.back().titulo, "Error de búsqueda");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
        QApplication::processEvents();
        EXPECT_TRUE(ficha->cerradoAlAbrir() || !ficha->isVisible());
        EXPECT_EQ(ficha->valorSalida(), "");
    }

    for (const bool conSalir : {true, false}) {
        auto ficha = abrirFicha({Accion::Ver, "00002"});
        EXPECT_FALSE(ficha->control(clientes.p_nombre)->widget()->isEnabled());
        for (const char* boton : {"Cmdaceptar1", "Cmdcancelar1", "Cmdvalidar1", "Cmdeliminar1"})
            EXPECT_FALSE(ficha->boton(boton)->isVisible()) << boton;
        ASSERT_TRUE(ficha->boton("Cmdsalir1")->isVisible());
        if (conSalir)
            clic(ficha->boton("Cmdsalir1"));
        else
            ficha->close();
        QApplication::processEvents();
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(ficha->valorSalida(), conSalir ? "00002" : "");
    }
    EXPECT_EQ(guion.mensajes.size(), 3u);
}

// Validar stores and leaves the card open; another change and Validar again stores that one too, also when it
// types back what the record held before the first.
TEST_F(FichaBase, ValidarStoresEachTimeAndKeepsTheCardOpen)
{
    const QString antes = app.db.find(clientes.codigo, "00002").value()[clientes.p_nombre];
    ASSERT_FALSE(antes.isEmpty());
    auto ficha = abrirFicha({Accion::Editar, "00002"});
    for (const QString& nombre : {QString("Primero"), QString("Segundo"), antes}) {
        ficha->control(clientes.p_nombre)->widget()->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(nombre);
        clic(ficha->boton("Cmdvalidar1"));
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_EQ(app.db.find(clientes.codigo, "00002").value()[clientes.p_nombre], nombre);
        EXPECT_EQ(ficha->valorSalida(), "00002");
    }
    EXPECT_TRUE(guion.mensajes.empty());
}

// A card closed by its close box with nothing changed since its last Validar asks nothing and hands back the
// code stored, new record or not; one never stored hands back nothing.
TEST_F(FichaBase, TheCloseBoxAfterValidarHandsBackTheCodeStored)
{
    numerar(true);
    for (const Apertura& apertura : {Apertura{Accion::Nuevo}, Apertura{Accion::Editar, "00002"}}) {
        auto ficha = abrirFicha(apertura);
        escribirEnCampo(*ficha, clientes.p_nombre, "Validado");
        clic(ficha->boton("Cmdvalidar1"));
        const QString codigo = ficha->control(clientes.codigo)->valor().toText();
        ASSERT_EQ(app.db.find(clientes.codigo, codigo).value()[clientes.p_nombre], "Validado");
        EXPECT_TRUE(ficha->close());
        EXPECT_EQ(ficha->valorSalida(), codigo);
    }
    EXPECT_TRUE(guion.mensajes.empty());
    auto intacta = abrirFicha({Accion::Editar, "00002"});
    EXPECT_TRUE(intacta->close());
    EXPECT_EQ(intacta->valorSalida(), "");
}

// Cancelar after a Validar, or No to the close box's question, drops only what was typed since: the record
// stays as Validar stored it, and the card hands back its code. Without a Validar, either hands back nothing.
TEST_F(FichaBase, LeavingAfterValidarWithoutSavingAgainHandsBackTheCodeStored)
{
    numerar(true);
    const struct {
        Apertura apertura;
        bool validar;
        bool cajaDeCierre; ///< left by the close box, answering No, rather than by Cancelar
        const char* queda; ///< the client's name stored afterwards
    } casos[] = {
        {{Accion::Nuevo}, true, false, "Validado"},
        {{Accion::Nuevo}, true, true, "Validado"},
        {{Accion::Editar, "00002"}, true, false, "Validado"},
        {{Accion::Editar, "00002"}, true, true, "Validado"},
        {{Accion::Editar, "00002"}, false, false, "Validado"},
        {{Accion::Editar, "00002"}, false, true, "Validado"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.apertura.opcion == Accion::Nuevo ? "new" : "edit") +
                     (caso.validar ? ", validated" : "") + (caso.cajaDeCierre ? ", close box" : ", Cancelar"));
        auto ficha = abrirFicha(caso.apertura);
        if (caso.validar) {
            escribirEnCampo(*ficha, clientes.p_nombre, "Validado");
            clic(ficha->boton("Cmdvalidar1"));
        }
        const QString codigo = ficha->control(clientes.codigo)->valor().toText();
        escribirEnCampo(*ficha, clientes.p_nombre, "Descartado");
        if (caso.cajaDeCierre) {
            guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
            EXPECT_TRUE(ficha->close());
            EXPECT_TRUE(guion.cumplido());
        } else {
            clic(ficha->boton("Cmdcancelar1"));
        }
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(ficha->valorSalida(), caso.validar ? codigo : QString());
        EXPECT_EQ(app.db.find(clientes.codigo, codigo).value()[clientes.p_nombre], caso.queda);
    }
}

// The send button beside an e-mail box opens the mail form with the box's address as the recipient, and with
// none when the box is empty, for the user to write it there.
TEST_F(FichaBase, TheSendButtonOpensTheMailFormWithTheBoxsAddress)
{
    class FichaConCorreo : public FormPlantilla {
    public:
        FichaConCorreo(Contexto& app, const Apertura& apertura)
            : FormPlantilla(app, clientes, apertura, {"CLIENTES"})
        {
            pagina("Datos", Form{Row{email("E-Mail:", clientes.e_mail)}});
        }
    };
    app.ajustes._email = 2;
    for (const auto& [codigo, destino] : {std::pair{"00001", "obras@example.com"}, {"00002", ""}}) {
        SCOPED_TRACE(codigo);
        FichaConCorreo ficha(app, {Accion::Editar, codigo});
        ficha.show();
        QApplication::setActiveWindow(&ficha);
        QApplication::processEvents();
        clic(ficha.findChild<QToolButton*>("cmdemail"));
        QApplication::processEvents();
        QLineEdit* recipiente = nullptr;
        for (QWidget* ventana : QApplication::topLevelWidgets())
            if (ventana->isVisible() && ventana != &ficha)
                if (auto* caja = ventana->findChild<QLineEdit*>("Textdestino"))
                    recipiente = caja;
        ASSERT_TRUE(recipiente) << "the mail form opens";
        EXPECT_EQ(recipiente->text(), destino);
        recipiente->window()->close();
        QApplication::processEvents();
    }
    EXPECT_TRUE(guion.mensajes.empty());
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

using ValidarEnCadaFicha = ConPantallas;

// On every card that offers Validar, each Validar stores what was typed since the last one and leaves the card
// open on the same record: the second change is written too.
TEST_F(ValidarEnCadaFicha, EachValidarStoresTheChangeSinceTheLastOne)
{
    cargarDocumentos(app);
    const struct {
        Ficha ficha;
        Apertura apertura;
        const Table& tabla;
        const FieldBase& clave;
        const FieldBase& campo;
    } fichas[] = {
        {pantallas::fichaContrata, {Accion::Editar, "00001"}, contrata, contrata.codigo, contrata.c_nombre},
        {pantallas::fichaSociedad, {Accion::Editar, "00001"}, soc_prof, soc_prof.codigo, soc_prof.soc_nombre},
        {pantallas::fichaCertificado,
         {Accion::Editar, "00001", "00002"},
         certific,
         certific.cod_certif,
         certific.asunto},
        {pantallas::fichaDocumento,
         {Accion::Editar, "00002", "00002"},
         documen,
         documen.cod_hoja,
         documen.construc},
    };
    for (const auto& caso : fichas) {
        SCOPED_TRACE(caso.tabla.name().toStdString());
        std::unique_ptr<Formulario> formulario = abrir(caso.ficha, caso.apertura);
        auto* ficha = dynamic_cast<FormPlantilla*>(formulario.get());
        ASSERT_TRUE(ficha);
        auto* caja = qobject_cast<QLineEdit*>(ficha->control(caso.campo)->widget());
        ASSERT_TRUE(caja);
        QPushButton* validar = ficha->boton("Cmdvalidar1");
        ASSERT_TRUE(validar && validar->isVisible());
        for (const QString texto : {"Primera vez", "Segunda vez"}) {
            if (auto* paginas = ficha->findChild<QTabWidget*>())
                for (int n = 0; n < paginas->count(); ++n)
                    if (paginas->widget(n)->isAncestorOf(caja))
                        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                                          paginas->tabBar()->tabRect(n).center());
            caja->setFocus();
            pulsar(Qt::Key_A, Qt::ControlModifier);
            teclear(texto);
            clic(validar);
            EXPECT_TRUE(ficha->isVisible());
            EXPECT_EQ(app.db
                          .scalar(QString("SELECT %1 FROM %2 WHERE %3 = ?")
                                      .arg(caso.campo.name(), caso.tabla.name(), caso.clave.name()),
                                  {caso.apertura.codigo})
                          .toText(),
                      texto);
        }
        EXPECT_TRUE(guion.cumplido());
        formulario->terminar();
    }
}

// Cancelar drops what was typed: a date it could not read is not told of first, and the card closes with the
// record as stored. Pressed and taken back, it leaves the box still to be left, so Aceptar tells of the date.
TEST_F(FichaBase, CancelarDropsADateItCouldNotReadWithoutAWord)
{
    app.usuario._user_edit = true;
    const Value antes = app.db.scalar("SELECT fec_nacim FROM personal WHERE codigo = '00001'");
    FichaConFecha ficha(app, {Accion::Editar, "00001"});
    ASSERT_FALSE(ficha.cerradoAlAbrir());
    ficha.show();
    QApplication::setActiveWindow(&ficha);
    QApplication::processEvents();
    auto* fecha = ficha.control(personal.fec_nacim)->widget()->findChild<QLineEdit*>();
    ASSERT_TRUE(fecha);
    QTest::mouseClick(fecha, Qt::LeftButton);
    pulsar(Qt::Key_Home);
    teclear("99999999");
    auto* cancelar = ficha.findChild<QPushButton*>("Cmdcancelar1");
    QTest::mousePress(cancelar, Qt::LeftButton);
    QTest::mouseRelease(cancelar, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_TRUE(guion.mensajes.empty());
    guion.espera("La fecha introducida no es válida");
    QTest::mouseClick(ficha.findChild<QPushButton*>("Cmdaceptar1"), Qt::LeftButton);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(ficha.isVisible());
    guion.mensajes.clear();

    QTest::mouseClick(cancelar, Qt::LeftButton);
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    EXPECT_FALSE(ficha.isVisible());
    EXPECT_EQ(app.db.scalar("SELECT fec_nacim FROM personal WHERE codigo = '00001'"), antes);
}

// A web address or a tax number typed last, and stored straight from its box by Aceptar, by Validar or by Sí to
// the question of the close box or of the Word button, is stored as leaving the box makes it: the address with
// "www." before it, the number with the letter the user agreed to.
TEST_F(FichaBase, ABoxStoredStraightFromItIsStoredAsLeavingItMakesItByEveryWayOfStoring)
{
    const struct {
        const char* como;
        std::function<void(FichaConWeb&)> guardar;
    } caminos[] = {
        {"Aceptar", [](FichaConWeb& f) { clic(f.boton("Cmdaceptar1")); }},
        {"Validar", [](FichaConWeb& f) { clic(f.boton("Cmdvalidar1")); }},
        {"the close box",
         [this](FichaConWeb& f) {
             guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
             f.close();
         }},
        {"Doc. Word",
         [this](FichaConWeb& f) {
             guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
             clic(f.boton("Cmdword1"));
         }},
    };
    const struct {
        const Text& campo;
        const char* tecleado;
        const char* pregunta;
        const char* guardado;
    } cajas[] = {
        {clientes.web, "alvarez.es", nullptr, "www.alvarez.es"},
        {clientes.r_nif, "12345678", "No se ha introducido la letra del NIF", " 12345678Z"},
    };
    for (const auto& caja : cajas)
        for (const auto& camino : caminos) {
            SCOPED_TRACE(caja.campo.name().toStdString() + ", " + camino.como);
            app.db.execute("UPDATE clientes SET web = '', r_nif = '' WHERE codigo = '00002'");
            FichaConWeb ficha(app, {Accion::Editar, "00002"});
            mostrarActiva(ficha);
            ficha.control(caja.campo)->widget()->setFocus();
            teclear(caja.tecleado);
            if (caja.pregunta)
                guion.espera(caja.pregunta, Respuesta::Si);
            camino.guardar(ficha);
            QApplication::processEvents();
            EXPECT_TRUE(guion.cumplido());
            EXPECT_EQ(app.db.find(clientes.codigo, "00002").value()[caja.campo], caja.guardado);
        }
}

// A save refused for a name left empty, by Aceptar, by Validar or by Sí to the question of the close box or of
// the Word button, keeps the card open with the user in the box the refusal names, and writes no document.
TEST_F(FichaBase, ARefusedSaveLeavesTheUserInTheBoxItNamesByEveryWayOfStoring)
{
    const struct {
        const char* como;
        bool pregunta;
        std::function<void(FichaConWeb&)> guardar;
    } caminos[] = {
        {"Aceptar", false, [](FichaConWeb& f) { clic(f.boton("Cmdaceptar1")); }},
        {"Validar", false, [](FichaConWeb& f) { clic(f.boton("Cmdvalidar1")); }},
        {"the close box", true, [](FichaConWeb& f) { f.close(); }},
        {"Doc. Word", true, [](FichaConWeb& f) { clic(f.boton("Cmdword1")); }},
    };
    FichaConWeb ficha(app, {Accion::Editar, "00002"});
    mostrarActiva(ficha);
    for (const auto& camino : caminos) {
        SCOPED_TRACE(camino.como);
        ficha.control(clientes.p_nombre)->widget()->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        ficha.control(clientes.web)->widget()->setFocus();
        if (camino.pregunta)
            guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
        guion.espera("Nombre Cliente desconocido");
        camino.guardar(ficha);
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_TRUE(ficha.isVisible());
        EXPECT_EQ(enfocado(), "p_nombre");
        EXPECT_EQ(app.db.find(clientes.codigo, "00002").value()[clientes.p_nombre], "Ana Álvarez Muñoz");
        EXPECT_EQ(ficha.documentos, 0);
    }
}

} // namespace
} // namespace tavorix::test
