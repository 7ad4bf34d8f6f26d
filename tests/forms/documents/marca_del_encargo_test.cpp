#include "clases/pantallas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QPushButton>

namespace tavorix::test {
namespace {

class MarcaDelEncargo : public ConPantallas {
protected:
    MarcaDelEncargo() { cargarDocumentos(app); }
};

// Each card's closing save marks its commission with its kind of record, also when the record is saved as it
// was read and the commission, on disk, has lost its mark since (another workstation, an older edition).
TEST_F(MarcaDelEncargo, AnUntouchedRecordAcceptedMarksItsCommissionAgain)
{
    const struct {
        Ficha ficha;
        const char* codigo;
        const Logical& marca;
    } casos[] = {
        {pantallas::fichaDocumento, "00001", encargos.documentos},
        {pantallas::fichaCertificado, "00001", encargos.certifica},
        {pantallas::fichaHojaPresentacion, "00001", encargos.hoja_pres},
        {pantallas::fichaEstudio, "", encargos.estudio},
        {pantallas::fichaFinalObra, "", encargos.f_o_estadi},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ficha.nombre);
        app.db.execute("UPDATE encargos SET documentos = 1, certifica = 1, hoja_pres = 1, estudio = 1, "
                       "f_o_estadi = 1 WHERE codigo = '00002'");
        auto ficha = abrirFicha<Formulario>(c.ficha, {Accion::Editar, c.codigo, "00002"});
        ASSERT_TRUE(ficha);
        app.db.execute(QString("UPDATE encargos SET %1 = 0 WHERE codigo = '00002'").arg(c.marca.name()));
        clic(ficha->findChild<QPushButton*>("Cmdaceptar1"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_TRUE(app.db.find(encargos.codigo, "00002").value()[c.marca]);
    }
}

} // namespace
} // namespace tavorix::test
