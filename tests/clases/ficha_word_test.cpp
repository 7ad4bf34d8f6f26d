/*
 * Drives the Word button of a small client card and checks which name its document callback reads.
 * Pressing the button with unsaved changes raises a question; its answer decides what the database
 * holds when the callback runs. One test takes both answers on a stored record, the other drops a
 * new record's draft and then stores a second one.
 */
#include "clases/ficha.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>

namespace tavorix::test {
namespace {

/// A card that writes a document of its record.
class FichaConDocumento : public FormPlantilla {
public:
    FichaConDocumento(Contexto& app, const Apertura& apertura) : FormPlantilla(app, clientes, apertura, {})
    {
        pagina("Datos", Form{Row{campo("Nombre", clientes.p_nombre)}});
        // Reads the database, not the box, so each entry is the name stored at that moment. The
        // code is fixed: record 00002 must exist, since value() throws on an empty result. The
        // member is reached through this-> because the constructor's parameter app hides it and is
        // not captured.
        alConvertirWord(
            [this] { escritos << this->app.db.find(clientes.codigo, "00002").value()[clientes.p_nombre]; });
    }
    QStringList escritos;
};

using FichaWord = ConPantallas;

TEST_F(FichaWord, TheDocumentShowsWhatIsStoredAfterTheUserSavesOrDropsHisChanges)
{
    FichaConDocumento ficha(app, {Accion::Editar, "00002"});
    ficha.show();
    QApplication::setActiveWindow(&ficha);
    QApplication::processEvents();
    teclear("Doña ");

    // The answer is queued before the click that raises the question.
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    clic(ficha.boton("Cmdword1"));
    EXPECT_EQ(ficha.escritos, QStringList{"Ana Álvarez Muñoz"});
    EXPECT_EQ(ficha.control(clientes.p_nombre)->valor().toText(), "Ana Álvarez Muñoz");

    ficha.control(clientes.p_nombre)->widget()->setFocus();
    // Home puts the caret before the name, so the typed prefix gives "Doña Ana Álvarez Muñoz".
    pulsar(Qt::Key_Home);
    teclear("Doña ");
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::Si);
    clic(ficha.boton("Cmdword1"));
    EXPECT_EQ(ficha.escritos.back(), "Doña Ana Álvarez Muñoz");
    EXPECT_TRUE(ficha.isVisible());
    EXPECT_EQ(guion.notas.back(), "");
}

TEST_F(FichaWord, DroppingTheChangesOfANewRecordStartsAnotherThatIsStored)
{
    FichaConDocumento ficha(app, {Accion::Nuevo});
    ficha.show();
    QApplication::setActiveWindow(&ficha);
    QApplication::processEvents();
    teclear("Borrador");
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    clic(ficha.boton("Cmdword1"));
    EXPECT_EQ(ficha.control(clientes.p_nombre)->valor().toText(), "");

    ficha.control(clientes.p_nombre)->widget()->setFocus();
    teclear("Obras Duero");
    EXPECT_TRUE(ficha.aceptar());
    const std::optional<Record> guardado = app.db.find(clientes.p_nombre, "Obras Duero");
    ASSERT_TRUE(guardado);
    // The dropped draft used up no code: the record stored still gets 00004.
    EXPECT_EQ((*guardado)[clientes.codigo], "00004");
    EXPECT_FALSE(app.db.exists(clientes.codigo, ""));
}

} // namespace
} // namespace tavorix::test
