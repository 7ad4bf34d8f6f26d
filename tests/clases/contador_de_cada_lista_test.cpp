// Each record card numbers by the row of the counter settings that names its own list.
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLineEdit>

namespace tavorix::test {
namespace {

class ContadorDeCadaLista : public ConPantallas {
protected:
    ContadorDeCadaLista()
    {
        cargarReferencia(app);
        cargarDocumentos(app);
    }
};

// With only its own list numbered by hand, a new card waits in its code box for the user; with only its own
// list numbered by the program, the box is closed and the user starts past it, whatever the other lists say.
TEST_F(ContadorDeCadaLista, ANewCardFollowsTheRowOfItsOwnList)
{
    const struct {
        Ficha pantalla;
        const char* lista;
        QString encargo;
        const char* caja;
    } fichas[] = {
        {pantallas::fichaEncargo, "VRENCARGOSLISTA", {}, "codigo"},
        {pantallas::fichaColegiado, "PERSONAL", {}, "codigo"},
        {pantallas::fichaSociedad, "SOC_PROF", {}, "codigo"},
        {pantallas::fichaContrata, "CONTRATA", {}, "codigo"},
        {pantallas::fichaTecnico, "TECNICOS", {}, "codigo"},
        {pantallas::fichaCliente, "CLIENTES", {}, "codigo"},
        {pantallas::fichaDocumento, "VRDOCUMENTOSLISTA", "00001", "cod_hoja"},
        {pantallas::fichaCertificado, "VRCERTIFICADOSLISTA", "00001", "cod_certif"},
        {pantallas::fichaHojaPresentacion, "VRPRESENTACIONLISTA", "00001", "cod_hoja"},
    };
    for (const auto& caso : fichas)
        for (const bool aMano : {true, false}) {
            SCOPED_TRACE(std::string(caso.pantalla.nombre) + (aMano ? ", by hand" : ", by the program"));
            for (Contador& contador : app.ajustes._acontador)
                contador.automatico = (contador.lista == caso.lista) != aMano;
            std::unique_ptr<Formulario> ficha = abrir(caso.pantalla, Apertura{Accion::Nuevo, {}, caso.encargo});
            ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
            auto* codigo = ficha->findChild<QLineEdit*>(caso.caja);
            ASSERT_TRUE(codigo);
            EXPECT_EQ(enfocado() == caso.caja, aMano) << enfocado().toStdString();
            EXPECT_EQ(codigo->isEnabled() && !codigo->isReadOnly(), aMano);
            ficha->terminar();
            guion.mensajes.clear();
        }
}

} // namespace
} // namespace tavorix::test
