// The code box of a record card numbered by hand, and what a card opened to be deleted hands back.
#include "clases/ficha.h"
#include "clases/pantallas/directorio.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLineEdit>

namespace tavorix::test {
namespace {

class FichaDeCodigo : public FormPlantilla {
public:
    FichaDeCodigo(Contexto& app, const Apertura& apertura)
        : FormPlantilla(app, clientes, apertura, {"CLIENTES"})
    {
        pagina("Datos", Form{Row{campo("Nombre", clientes.p_nombre)}});
    }
};

class CodigoDeFicha : public ConPantallas {
protected:
    std::unique_ptr<FichaDeCodigo> abrirFicha(const Apertura& apertura)
    {
        auto ficha = std::make_unique<FichaDeCodigo>(app, apertura);
        if (ficha->cerradoAlAbrir())
            return ficha;
        mostrarActiva(*ficha);
        return ficha;
    }
};

// Numbered by hand, the box reads what is typed as the number it begins with; a text that begins with a letter
// is no code, and a code taken is refused each time it is typed. After each refusal the proposal is back and
// the user goes on to the next box.
TEST_F(CodigoDeFicha, ATypedCodeIsReadAsItsLeadingNumberAndEachRefusalGivesBackTheProposal)
{
    for (Contador& contador : app.ajustes._acontador)
        contador.automatico = false;
    auto ficha = abrirFicha({Accion::Nuevo});
    auto* codigo = qobject_cast<QLineEdit*>(ficha->control(clientes.codigo)->widget());
    ASSERT_TRUE(codigo);
    ASSERT_EQ(QApplication::focusWidget(), codigo);
    ASSERT_EQ(codigo->text(), "00004");

    const struct {
        const char* tecleado;
        const char* rechazo; // empty: taken as typed
        const char* queda;
    } casos[] = {
        {"2", "El Código 00002 ya existe", "00004"},
        {"2", "El Código 00002 ya existe", "00004"},
        {"ab", "El Código no puede ser nulo ni contener caracteres alfabéticos", "00004"},
        {"12ab", "", "00012"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tecleado);
        guion.mensajes.clear();
        if (QApplication::focusWidget() != codigo)
            pulsar(Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), codigo);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(caso.tecleado);
        if (*caso.rechazo)
            guion.espera(caso.rechazo);
        pulsar(Qt::Key_Tab);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.size(), *caso.rechazo ? 1u : 0u);
        EXPECT_EQ(codigo->text(), caso.queda);
        EXPECT_EQ(enfocado(), "p_nombre");
    }
}

/// The same card offering Validar, which stores and keeps it open.
class FichaDeCodigoConValidar : public FichaDeCodigo {
public:
    FichaDeCodigoConValidar(Contexto& app, const Apertura& apertura) : FichaDeCodigo(app, apertura)
    {
        mostrarValidar();
    }
};

// A taken code still in the box when the record is stored, by Aceptar, by Validar or by Sí to the close box's
// question, is refused as leaving the box would refuse it, once: the record is stored under the code proposed,
// which the card hands back.
TEST_F(CodigoDeFicha, ATakenCodeInTheBoxIsRefusedByEveryWayOfStoringTheRecord)
{
    for (Contador& contador : app.ajustes._acontador)
        contador.automatico = false;
    const struct {
        const char* como;
        std::function<void(FichaDeCodigo&)> guardar;
        bool sigueAbierta;
    } caminos[] = {
        {"Aceptar", [](FichaDeCodigo& f) { clic(f.boton("Cmdaceptar1")); }, false},
        {"Validar", [](FichaDeCodigo& f) { clic(f.boton("Cmdvalidar1")); }, true},
        {"the close box",
         [this](FichaDeCodigo& f) {
             guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
             f.close();
         },
         false},
    };
    for (const auto& camino : caminos) {
        SCOPED_TRACE(camino.como);
        app.db.execute("DELETE FROM clientes WHERE codigo > '00003'");
        auto ficha = std::make_unique<FichaDeCodigoConValidar>(app, Apertura{Accion::Nuevo});
        mostrarActiva(*ficha);
        auto* codigo = qobject_cast<QLineEdit*>(ficha->control(clientes.codigo)->widget());
        ASSERT_TRUE(codigo);
        ASSERT_EQ(QApplication::focusWidget(), codigo);
        ASSERT_EQ(codigo->text(), "00004");
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear("2");
        const std::size_t antes = guion.mensajes.size();
        guion.espera("El Código 00002 ya existe");
        camino.guardar(*ficha);
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(std::count_if(guion.mensajes.begin() + qsizetype(antes), guion.mensajes.end(),
                                [](const auto& m) { return m.titulo == "Código duplicado"; }),
                  1);
        EXPECT_EQ(ficha->isVisible(), camino.sigueAbierta);
        EXPECT_EQ(ficha->valorSalida(), "00004");
        EXPECT_TRUE(app.db.exists(clientes.codigo, "00004"));
        EXPECT_EQ(app.db.count(clientes), 4);
    }
}

// A card opened to be deleted and closed by its close box hands back nothing and deletes nothing; its Salir
// hands back the code shown.
TEST_F(CodigoDeFicha, ACardToBeDeletedHandsBackItsCodeOnlyBySalir)
{
    for (const bool conSalir : {false, true}) {
        SCOPED_TRACE(conSalir ? "Salir" : "close box");
        auto ficha = abrirFicha({Accion::Borrar, "00002"});
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        if (conSalir)
            clic(ficha->boton("Cmdsalir1"));
        else
            EXPECT_TRUE(ficha->close());
        QApplication::processEvents();
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(ficha->valorSalida(), conSalir ? "00002" : "");
        EXPECT_TRUE(app.db.exists(clientes.codigo, "00002"));
    }
    EXPECT_TRUE(guion.mensajes.empty());
}

// The partners outside the practice and the professional colleges have no row in the counter settings: their
// cards number by themselves, whatever the other lists say, and the user starts past the code.
TEST_F(CodigoDeFicha, AListTheCounterSettingsDoNotNameNumbersByItself)
{
    for (Contador& contador : app.ajustes._acontador)
        contador.automatico = false;
    app.db.execute("INSERT INTO otrossoc (codigo, nombre) VALUES ('00001', 'Elena')");
    app.db.execute(
        "INSERT INTO col_prof (codigo, tipo, c_nombre) VALUES ('00003', 'IT', 'Colegio de Ingenieros')");
    const struct {
        Ficha pantalla;
        const char* propuesto;
    } fichas[] = {{pantallas::fichaSocio, "00002"}, {pantallas::fichaColProfesional, "00004"}};
    for (const auto& caso : fichas) {
        SCOPED_TRACE(caso.pantalla.nombre);
        std::unique_ptr<Formulario> ficha = abrir(caso.pantalla, Apertura{Accion::Nuevo});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        auto* codigo = ficha->findChild<QLineEdit*>("codigo");
        ASSERT_TRUE(codigo);
        EXPECT_EQ(codigo->text(), caso.propuesto);
        EXPECT_FALSE(codigo->isEnabled());
        EXPECT_NE(QApplication::focusWidget(), codigo);
        EXPECT_TRUE(ficha->isAncestorOf(QApplication::focusWidget()));
    }
}

} // namespace
} // namespace tavorix::test
