#include "clases/pantallas/contratos.h"
#include "forms/contracts/ficha_contrato.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace tavorix::test {
namespace {

class ContratoEnWord : public ConPantallas {
protected:
    ContratoEnWord() { cargarReferencia(app); }
};

// The word-processor document of a contract holds its model's clauses once each, declarations first under
// their heading and then the stipulations under theirs, even when another commission holds a contract of the
// same model.
TEST_F(ContratoEnWord, TheDocumentHoldsEachClauseOfItsModelOnceUnderItsKindsHeading)
{
    app.db.execute(
        "INSERT INTO contrato (contrato, cod_orden, tipo_contr, cod_expte, fecha_cont, moneda) VALUES "
        "('contrato02', '00002-0002', 'Coordinación de seguridad y salud', '00002', '2024-03-05', "
        "'Euros')");
    guion.espera("Ya existe Contrato para el encargo seleccionado basado en el modelo", Respuesta::No);
    auto ficha = abrir(pantallas::fichaContrato,
                       pantallas::aperturaDeContrato({"00001", "contrato02", 1, 1, {}, false}));
    auto& card = dynamic_cast<FichaContrato&>(*ficha);
    const QString destino = QDir(app.carpetas.trabajo).filePath("contrato.doc");
    alGuardarComo(destino);
    clic(card.boton("cmdword"));
    QFile escrito(destino);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    const QByteArray contenido = escrito.readAll();
    // In the model's order: declaration 3, then stipulations 1 and 3.
    const QByteArrayList enOrden{"DECLARACIONES:", "Que la obra cuenta o contar",
                                 "ESTIPULACIONES:", "El Cliente encarga al t", "El pago se efectuar"};
    qsizetype antes = -1;
    for (const QByteArray& texto : enOrden) {
        SCOPED_TRACE(texto.toStdString());
        EXPECT_EQ(contenido.count(texto), 1);
        const qsizetype donde = contenido.indexOf(texto);
        EXPECT_GT(donde, antes);
        antes = donde;
    }
}

} // namespace
} // namespace tavorix::test
