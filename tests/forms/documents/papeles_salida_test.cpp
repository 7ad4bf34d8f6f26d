// What the cards of a commission's papers answer when the user leaves them.
#include "clases/pantallas/documentos.h"
#include "forms/documents/ficha_estudio.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace tavorix::test {
namespace {

class PapelesSalida : public ConPantallas {
protected:
    PapelesSalida()
    {
        app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
            .require();
        cargarDocumentos(app);
    }

    Record delEncargo(const QString& codigo) { return app.db.find(encargos.codigo, codigo).value(); }
};

// The study's close box: on show it closes answering nothing; with a changed denomination it asks to keep the
// change, and Yes runs Aceptar in full, title question included, so that the commission is renamed and marked
// as studied and the card answers the commission's code.
TEST_F(PapelesSalida, TheStudysCloseBoxAnswersAsItsButtonsDo)
{
    app.db.execute("UPDATE encargos SET estudio = 0 WHERE codigo = '00002'");
    {
        auto ficha = abrirFicha<FichaEstudio>(pantallas::fichaEstudio, {Accion::Ver, {}, "00002"});
        ASSERT_TRUE(ficha);
        ficha->close();
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_EQ(ficha->valorSalida(), "");
    }
    {
        auto ficha = abrirFicha<FichaEstudio>(pantallas::fichaEstudio, {Accion::Ver, {}, "00002"});
        ASSERT_TRUE(ficha);
        clic(ficha->findChild<QAbstractButton*>("Cmdsalir1"));
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(ficha->valorSalida(), "00002");
    }
    auto ficha = abrirFicha<FichaEstudio>(pantallas::fichaEstudio, {Accion::Editar, {}, "00002"});
    ASSERT_TRUE(ficha);
    QWidget* denomina = nullptr;
    for (QWidget* w : ficha->findChildren<QWidget*>("denomina"))
        if (w->isVisible() && !denomina)
            denomina = w;
    ASSERT_TRUE(denomina);
    QTest::mouseClick(denomina, Qt::LeftButton);
    pulsar(Qt::Key_End);
    teclear(" y desván");
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si)
        .espera("El título del Encargo ha sido modificado\n¿Desea confirmar la modificación del título del "
                "Encargo?",
                Respuesta::Si);
    ficha->close();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ficha->valorSalida(), "00002");
    const Record e = delEncargo("00002");
    EXPECT_EQ(e[encargos.titulo], "Reforma de cubierta en Béjar y desván");
    EXPECT_TRUE(e[encargos.estudio]);
    EXPECT_EQ(app.db.first(estudio, where(estudio.cod_expte, "00002")).value()[estudio.denomina],
              "Reforma de cubierta en Béjar y desván");
}

// Salir hands back the commission of the document or sheet on show; a sheet kept when Eliminar asks hands
// back nothing.
TEST_F(PapelesSalida, SalirAndEliminarHandBackThePapersCommission)
{
    const struct {
        Ficha pantalla;
        Accion accion;
        const char* boton;
        Respuesta respuesta;
        const char* salida;
    } casos[] = {
        {pantallas::fichaDocumento, Accion::Ver, "Cmdsalir1", Respuesta::Si, "00002"},
        {pantallas::fichaDocumento, Accion::Borrar, "Cmdsalir1", Respuesta::Si, "00002"},
        {pantallas::fichaHojaPresentacion, Accion::Ver, "Cmdsalir1", Respuesta::Si, "00002"},
        {pantallas::fichaHojaPresentacion, Accion::Borrar, "Cmdsalir1", Respuesta::Si, "00002"},
        {pantallas::fichaHojaPresentacion, Accion::Borrar, "Cmdeliminar1", Respuesta::No, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.pantalla.nombre) + " " + caso.boton + " " +
                     std::to_string(int(caso.respuesta)));
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {caso.accion, "00001", "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        if (QString(caso.boton) == "Cmdeliminar1")
            guion.espera("¿Confirma la eliminación del registro activo", caso.respuesta);
        clic(ficha->findChild<QAbstractButton*>(caso.boton));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(ficha->valorSalida(), caso.salida);
    }
}

// The study and the end-of-works sheet of a commission that has none still open to be seen or deleted, empty:
// Salir hands back no commission, since there is no record to hand back, and Eliminar asks nothing and closes.
TEST_F(PapelesSalida, TheCardOfAMissingStudyOrSheetHandsBackNothing)
{
    for (const Ficha pantalla : {pantallas::fichaEstudio, pantallas::fichaFinalObra}) {
        SCOPED_TRACE(pantalla.nombre);
        auto ver = abrirFicha<FormPlantilla>(pantalla, {Accion::Ver, {}, "00001"});
        ASSERT_TRUE(ver);
        ASSERT_FALSE(ver->cerradoAlAbrir());
        clic(ver->boton("Cmdsalir1"));
        EXPECT_FALSE(ver->isVisible());
        EXPECT_EQ(ver->valorSalida(), "");

        auto borrar = abrirFicha<FormPlantilla>(pantalla, {Accion::Borrar, {}, "00001"});
        ASSERT_TRUE(borrar);
        ASSERT_TRUE(borrar->boton("Cmdeliminar1")->isVisible());
        clic(borrar->boton("Cmdeliminar1"));
        EXPECT_FALSE(borrar->isVisible());
        EXPECT_EQ(borrar->valorSalida(), "");
    }
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
}

// With a second sheet in the commission the search button is there in every mode of a stored sheet.
TEST_F(PapelesSalida, TheSearchButtonShowsInEveryModeOnceTheCommissionHasTwoSheets)
{
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
                   "('00002', '00002', '2024-03-09', 'Hoja de presentación. Proyecto básico', 'A')");
    for (const Accion accion : {Accion::Editar, Accion::Ver, Accion::Borrar}) {
        SCOPED_TRACE(int(accion));
        auto ficha = abrirFicha<FormPlantilla>(pantallas::fichaHojaPresentacion, {accion, "00002", "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        EXPECT_TRUE(ficha->findChild<QWidget*>("cmdBuscar")->isVisible());
        ficha->close();
    }
    EXPECT_TRUE(guion.mensajes.empty());
}

} // namespace
} // namespace tavorix::test
