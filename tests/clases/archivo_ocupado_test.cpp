// A save made while another workstation is writing the practice's data: the screen says so in the words of the
// commit routines, keeps what the user typed, and stores it when he tries again once the other is done.
#include "clases/form_tabla.h"
#include "clases/pantallas/directorio.h"
#include "prgs/database/esquema.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tavorix::test {
namespace {

using namespace std::chrono_literals;

class ArchivoOcupado : public ConPantallas {
protected:
    /// Another workstation holds the data file for writing, and this one gives up waiting for it at once.
    void otroEscribe()
    {
        otro_ = std::make_unique<Database>(esquema());
        otro_->open(app.db.path()).require();
        otro_->executeScript("BEGIN IMMEDIATE");
        app.db.setBusyTimeout(20ms);
    }

    /// The other workstation has stored its work.
    void otroTermina()
    {
        otro_->executeScript("COMMIT");
        otro_.reset();
    }

    QString nombreGuardado(const QString& codigo)
    {
        return app.db.find(clientes.codigo, codigo).value()[clientes.p_nombre].trimmed();
    }

    static constexpr const char* ocupado = "Fallo al actualizar la tabla:Hay otra persona usando ese registro";
    std::unique_ptr<Database> otro_;
};

// The client's card: Aceptar refused leaves the card open on the name typed; Aceptar again stores it.
TEST_F(ArchivoOcupado, TheCardStaysOpenWithWhatWasTypedAndAceptarAgainStoresIt)
{
    std::unique_ptr<Formulario> ficha = abrir(pantallas::fichaCliente, Apertura{Accion::Editar, "00001"});
    ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
    auto& datos = static_cast<FormDatos&>(*ficha);
    const QString antes = nombreGuardado("00001");
    escribirEnCampo(datos, clientes.p_nombre, "Obras y Reformas Tormes");
    auto* aceptar = ficha->findChild<QAbstractButton*>("Cmdaceptar1");
    ASSERT_TRUE(aceptar);

    otroEscribe();
    guion.espera(ocupado);
    clic(aceptar);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(cajaDeCampo(datos, clientes.p_nombre)->text().trimmed(), "Obras y Reformas Tormes");
    otroTermina();
    EXPECT_EQ(nombreGuardado("00001"), antes);

    clic(aceptar);
    EXPECT_EQ(nombreGuardado("00001"), "Obras y Reformas Tormes");
    EXPECT_EQ(guion.mensajes.size(), 1u);
}

// The clients' register: a change refused leaves the bar editing with the text typed, and a deletion refused
// leaves the record where it was; each done again stores.
TEST_F(ArchivoOcupado, TheRegisterKeepsEditingOrKeepsTheRecordAndTheSecondTryStores)
{
    std::unique_ptr<Formulario> pantalla = registro.crearMuestra(app, pantallas::tablaClientes.nombre);
    auto* tabla = dynamic_cast<FormTabla*>(pantalla.get());
    ASSERT_TRUE(tabla);
    mostrarActiva(*tabla);
    clic(tabla->boton("cmdTop"));
    const QString codigo = tabla->cursor().current()[clientes.codigo];
    const int filas = tabla->cursor().size();
    ASSERT_GE(filas, 2);

    clic(tabla->boton("cmdEdit"));
    QLineEdit* nombre = cajaDeCampo(*tabla, clientes.p_nombre);
    ASSERT_TRUE(nombre);
    reescribir(nombre, "Ana Ruiz Peña");
    otroEscribe();
    guion.espera(ocupado);
    clic(tabla->boton("cmdAdd"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(tabla->editable());
    EXPECT_EQ(nombre->text().trimmed(), "Ana Ruiz Peña");
    otroTermina();
    clic(tabla->boton("cmdAdd"));
    EXPECT_FALSE(tabla->editable());
    EXPECT_EQ(nombreGuardado(codigo), "Ana Ruiz Peña");

    otroEscribe();
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si).espera(ocupado);
    clic(tabla->boton("cmdDelete"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(tabla->cursor().size(), filas);
    EXPECT_EQ(tabla->cursor().current()[clientes.codigo], codigo);
    EXPECT_TRUE(app.db.find(clientes.codigo, codigo));
    otroTermina();
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    clic(tabla->boton("cmdDelete"));
    EXPECT_EQ(tabla->cursor().size(), filas - 1);
    EXPECT_FALSE(app.db.find(clientes.codigo, codigo));
    EXPECT_TRUE(guion.cumplido());
}

} // namespace
} // namespace tavorix::test
