// Where the commission card puts the user: as it opens, after Validar, after a save it refuses.
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/impresion.h"
#include "clases/rejilla_lineas.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "inicio/ventana_principal.h"
#include "platform/os/paths.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace tavorix::test {
namespace {

class FocoTest : public ConVentana {
protected:
    FocoTest()
    {
        cargarReferencia(app);
        // What the block of flats lacks to be stored without a question.
        app.db.execute("UPDATE encargos SET t_interv = '31', promotor = '1', tipo_obra = '11', destino = '12' "
                       "WHERE codigo = '00001'");
    }

    std::unique_ptr<FichaEncargo> abrirEncargo(Accion accion, const QString& codigo)
    {
        return abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {accion, codigo});
    }
};

// Validar stores the lists and keeps each grid on the line the user stood on.
TEST_F(FocoTest, ValidarLeavesEachListOnTheLineTheUserStoodOn)
{
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    ASSERT_TRUE(ficha);
    for (auto cual : {FichaEncargo::Clientes, FichaEncargo::Colegiados})
        clicCelda(ficha->rejilla(cual), 1);
    clic(ficha->findChild<QPushButton*>("Cmdvalidar1"));
    ASSERT_TRUE(ficha->isVisible());
    ASSERT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    for (auto cual : {FichaEncargo::Clientes, FichaEncargo::Colegiados}) {
        SCOPED_TRACE(cual);
        EXPECT_EQ(ficha->rejilla(cual)->filaActual(), 1);
        EXPECT_EQ(ficha->rejilla(cual)->currentIndex().row(), 1);
    }
}

// A save refused after it has added up the shares of every list leaves each grid on the line the user stood on.
TEST_F(FocoTest, ARefusedSaveLeavesEachListOnTheLineTheUserStoodOn)
{
    app.db.execute("UPDATE encargos SET fecha = '' WHERE codigo = '00001'");
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    ASSERT_TRUE(ficha);
    for (auto cual : {FichaEncargo::Clientes, FichaEncargo::Colegiados})
        clicCelda(ficha->rejilla(cual), 1);
    guion.espera("Fecha del encargo desconocida");
    clic(ficha->findChild<QPushButton*>("Cmdvalidar1"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_TRUE(ficha->isVisible());
    EXPECT_EQ(ficha->findChild<QTabWidget*>("Pageframe1")->currentIndex(), 3);
    for (auto cual : {FichaEncargo::Clientes, FichaEncargo::Colegiados}) {
        SCOPED_TRACE(cual);
        EXPECT_EQ(ficha->rejilla(cual)->filaActual(), 1);
        EXPECT_EQ(ficha->rejilla(cual)->currentIndex().row(), 1);
        EXPECT_EQ(ficha->lineas(cual).position(), 1);
    }
}

// The main menu's Guardar and Cerrar run the card's own save: a refusal keeps the card open on the page and in
// the box it names, as Validar does.
TEST_F(FocoTest, ARefusalOfTheMenusSaveLeavesTheUserInTheBoxItNames)
{
    app.encargo = {"00001", "Edificio de 12 viviendas y garaje en la calle Peña de Francia"};
    elegirDelMenu("Documentos/Encargo de Intervención Profesional/Editar Encargo actual");
    QPointer<FichaEncargo> ficha = abierta<FichaEncargo>();
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>("Pageframe1");
    clicPestana(*ficha, 1, "Pageframe1");
    QWidget* objeto = ficha->control(encargos.ob_trabajo)->widget();
    QApplication::setActiveWindow(ficha->window());
    objeto->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_Delete);
    clicPestana(*ficha, 0, "Pageframe1");
    for (const char* entrada : {"Archivo/Guardar", "Archivo/Cerrar"}) {
        SCOPED_TRACE(entrada);
        guion.espera("Tipo Intervención Profesional/Objeto del Encargo desconocido");
        elegirDelMenu(entrada);
        ASSERT_TRUE(guion.cumplido());
        ASSERT_TRUE(ficha && ficha->isVisible());
        EXPECT_EQ(paginas->currentIndex(), 1);
        EXPECT_EQ(enfocado(), "Objeto_trabajo");
        clicPestana(*ficha, 0, "Pageframe1");
    }
}

// Shown, or to be deleted, the card has no Aceptar and no code to type: the user starts in the members' list,
// the list the card names as the last one worked on when it opens.
TEST_F(FocoTest, AShownOrDeletedCommissionOpensInItsMembersList)
{
    for (Accion accion : {Accion::Ver, Accion::Borrar}) {
        SCOPED_TRACE(int(accion));
        auto ficha = abrirEncargo(accion, "00001");
        ASSERT_TRUE(ficha);
        QApplication::processEvents();
        EXPECT_EQ(enfocado(), "Grid2");
    }
}

// The main menu's Guardar and Cerrar store a commission left as it was opened as Validar and Aceptar do: it
// becomes the current one, named in full in the caption and written for the next start; Guardar keeps the card.
TEST_F(FocoTest, TheMenusSaveOfAnUntouchedCommissionMakesItCurrentAndWritesItsFile)
{
    const QString titulo = "Edificio de 12 viviendas y garaje en la calle Peña de Francia";
    const QString archivo = app.carpetas.ruta(ajustes::archivoEncargo);
    for (const char* entrada : {"Archivo/Guardar", "Archivo/Cerrar"}) {
        SCOPED_TRACE(entrada);
        app.encargo = {"00001", "Edificio"};
        QFile::remove(archivo);
        elegirDelMenu("Documentos/Encargo de Intervención Profesional/Editar Encargo actual");
        QPointer<FichaEncargo> ficha = abierta<FichaEncargo>();
        ASSERT_TRUE(ficha);
        elegirDelMenu(entrada);
        QApplication::processEvents();
        ASSERT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        EXPECT_EQ(app.encargo.titulo, titulo);
        EXPECT_EQ(ventana->windowTitle(), ":: TAVORIX :: [" + titulo + "]");
        ASSERT_TRUE(QFile::exists(archivo));
        EXPECT_TRUE(QString::fromUtf8(*os::readFile(archivo)).contains(titulo));
        const bool sigue = QString(entrada) == "Archivo/Guardar";
        EXPECT_EQ(ficha && ficha->isVisible(), sigue);
        if (ficha)
            ficha->close();
        QApplication::processEvents();
    }
}

// A print of a commission nobody changed runs no save: the note prints, and the commission current before the
// card was opened stays the current one, in the caption and in its file.
TEST_F(FocoTest, PrintingAnUntouchedCommissionLeavesTheCurrentOneAsItWas)
{
    std::vector<QString> impresos;
    registro.registrar(pantallas::imcopias,
                       [&impresos](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                           impresos.push_back(peticion.condcampo);
                           return nullptr;
                       });
    app.db.execute("UPDATE encargos SET t_interv = '31', promotor = '1' WHERE codigo = '00002'");
    app.encargo = {"00001", "Edificio de 12 viviendas y garaje en la calle Peña de Francia"};
    const QString archivo = app.carpetas.ruta(ajustes::archivoEncargo);
    QFile::remove(archivo);
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    clic(ficha->findChild<QPushButton*>("Cmdimprimir1"));
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    EXPECT_EQ(impresos, std::vector<QString>{"00002"});
    EXPECT_EQ(app.encargo.codigo, "00001");
    EXPECT_FALSE(QFile::exists(archivo));
    EXPECT_TRUE(ficha->isVisible());
}

} // namespace
} // namespace tavorix::test
