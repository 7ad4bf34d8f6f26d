#include "clases/pantallas/contratos.h"
#include "forms/contracts/ficha_contrato.h"
#include "platform/os/paths.h"
#include "prgs/contratos/contrato.h"
#include "prgs/database/tablas/contratos.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Each Word document of a contract starts from the practice's contract template: its work copy is made anew
// from the template at every run, whatever an earlier run left there; without a template none is made.
TEST_F(ContratoEnWord, EachDocumentRebuildsTheWorkCopyOfTheContractTemplate)
{
    Record guardado = *contratoNuevo(app, "00002", "contrato02", "Coordinación de seguridad y salud");
    guardado.set(contrato.fecha_cont, Date(2024, 3, 5));
    guardarContrato(app, guardado).require();
    QDir().mkpath(app.carpetas.ruta("DOC"));
    const QString plantilla = app.carpetas.ruta("DOC") + "/contrw97.doc";
    const QString copia = app.carpetas.ruta("DOC") + "/contrato.doc";
    const auto escribirArchivo = [](const QString& ruta, const QByteArray& datos) {
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(datos);
    };
    const auto leida = [&] {
        const auto datos = os::readFile(copia);
        return datos ? *datos : QByteArray();
    };
    const QString salida = test::outputFolder("samples");
    const auto documento = [&](const QString& destino) {
        auto ficha = abrir(pantallas::fichaContrato,
                           pantallas::aperturaDeContrato({"00002", "contrato02", 0, 1, {}, true}));
        auto& card = dynamic_cast<FichaContrato&>(*ficha);
        ASSERT_FALSE(card.cerradoAlAbrir());
        alGuardarComo(destino);
        clic(card.boton("cmdword"));
        EXPECT_TRUE(QFileInfo::exists(destino));
    };

    documento(salida + "/contrato_sin_plantilla.doc");
    EXPECT_FALSE(QFileInfo::exists(copia));

    escribirArchivo(plantilla, "plantilla primera");
    escribirArchivo(copia, "lo que dejó la vez anterior");
    documento(salida + "/contrato_con_plantilla.doc");
    EXPECT_EQ(leida(), QByteArray("plantilla primera"));

    escribirArchivo(plantilla, "plantilla segunda");
    documento(salida + "/contrato_otra_vez.doc");
    EXPECT_EQ(leida(), QByteArray("plantilla segunda"));
}

// A template and a work copy that came with other capitals, as files copied from another system do, are the
// same files: the work copy is made from that template over the one left there, and no second copy appears.
TEST_F(ContratoEnWord, TheTemplateAndItsWorkCopyAreFoundWhateverTheirCapitals)
{
    Record guardado = *contratoNuevo(app, "00002", "contrato02", "Coordinación de seguridad y salud");
    guardado.set(contrato.fecha_cont, Date(2024, 3, 5));
    guardarContrato(app, guardado).require();
    const QDir doc(QDir(app.carpetas.trabajo).filePath("Doc"));
    QDir().mkpath(doc.path());
    for (const auto& [nombre, datos] : {std::pair{"CONTRW97.DOC", "plantilla"}, {"Contrato.DOC", "anterior"}}) {
        QFile archivo(doc.filePath(nombre));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(datos);
    }
    auto ficha =
        abrir(pantallas::fichaContrato, pantallas::aperturaDeContrato({"00002", "contrato02", 0, 1, {}, true}));
    auto& card = dynamic_cast<FichaContrato&>(*ficha);
    ASSERT_FALSE(card.cerradoAlAbrir());
    const QString destino = test::outputFolder("samples") + "/contrato_plantilla_mayusculas.doc";
    alGuardarComo(destino);
    clic(card.boton("cmdword"));
    EXPECT_TRUE(QFileInfo::exists(destino));
    EXPECT_EQ(QDir(app.carpetas.trabajo).entryList({"doc"}, QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{"Doc"});
    EXPECT_EQ(doc.entryList(QDir::Files, QDir::Name), QStringList({"CONTRW97.DOC", "Contrato.DOC"}));
    const auto copia = os::readFile(doc.filePath("Contrato.DOC"));
    ASSERT_TRUE(copia);
    EXPECT_EQ(*copia, QByteArray("plantilla"));
}

} // namespace
} // namespace tavorix::test
