/*
 * Drives a stored document's card through its buttons and checks that the stored row receives what
 * they write. The fixture registers screens that answer with fixed text, so the section and
 * builder buttons need no dialog worked by hand, while the calendar is worked with keys. The test
 * pairs each of three changes with each of two ways onward, print and search, and compares the
 * card's value with the database row.
 */
#include "clases/controles/cajas.h"
#include "clases/ficha.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/marco.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace tavorix::test {
namespace {

/// A stored act of reception changed through the buttons beside its boxes alone, never typed into.
class CambiosPorBoton : public ConPantallas {
protected:
    CambiosPorBoton()
    {
        app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
            .require();
        cargarDocumentos(app);
        // The builder pick below answers this code, so a contractor must exist under it; OR IGNORE
        // leaves a row already holding the key as it is.
        app.db.execute("INSERT OR IGNORE INTO contrata (codigo, c_nombre) VALUES "
                       "('00001', 'Construcciones del Tormes, S.A.')");
        registro.registrar(pantallas::editmemo, [](Contexto& app, const pantallas::PeticionMemo&) {
            return new Contesta(app, QString("[#RECEPCIÓN DE LA OBRA CON RESERVA]\n- Con reservas."));
        });
        registro.registrar(pantallas::buscarC, [](Contexto& app, const pantallas::PeticionDirectorio&) {
            return new Contesta(app, QString("00001"));
        });
        registro.registrar(pantallas::listaCertificados,
                           [](Contexto& app, const pantallas::PeticionSeleccion&) -> Formulario* {
                               return new Contesta(app, QString());
                           });
    }

    // Reads the database afresh, not the card's copy. With no such row, value() throws instead of
    // giving an empty record.
    Record guardado() { return app.db.first(documen, where(documen.cod_hoja, "00001")).value(); }

    /// The first visible button of that name on the card.
    static QToolButton* visible(QWidget& ficha, const char* nombre)
    {
        // Several pages can hold a button of the same name; isVisible() is true only when its
        // parents are shown too, which leaves out the pages not on display.
        for (QToolButton* b : ficha.findChildren<QToolButton*>(nombre))
            if (b->isVisible())
                return b;
        return nullptr;
    }
};

// What a section button, the builder pick or the calendar writes is a change of the document like a typed one:
// the print keeps it before the template reads the document, and the other documents ask to keep it.
TEST_F(CambiosPorBoton, AChangeMadeByAButtonIsKeptBeforeAPrintOrTheOtherDocuments)
{
    std::optional<Record> alImprimir;
    // Copies the row at the moment the print is requested. Read only after the click, it could not
    // tell a save made before the print from one made after it.
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion&) -> Formulario* {
        alImprimir = guardado();
        return nullptr;
    });
    const struct {
        const char* como;
        const FieldBase& campo;
        std::function<void(QWidget&)> cambiar;
    } cambios[] = {
        {"section", documen.notas, [](QWidget& ficha) { clic(visible(ficha, "cmdeditmemo")); }},
        {"builder", documen.constr_cod, [](QWidget& ficha) { clic(visible(ficha, "cmdconstructor")); }},
        {"calendar", documen.sl_licenc,
         [](QWidget& ficha) {
             CajaFecha* fecha = nullptr;
             for (auto* c : ficha.findChildren<CajaFecha*>("sl_licenc"))
                 if (c->isVisible())
                     fecha = c;
             // A failure here leaves only this lambda; the test then stops at ASSERT_NE, since the
             // date has not changed.
             ASSERT_TRUE(fecha);
             alCaerCalendario(fecha->findChild<QToolButton*>(), [](QWidget& calendario) {
                 QWidget* rejilla = calendario.findChild<QCalendarWidget*>()->focusWidget();
                 // One day back from the stored 2024-02-01 gives 2024-01-31, which Return accepts.
                 QTest::keyClick(rejilla, Qt::Key_Left);
                 QTest::keyClick(rejilla, Qt::Key_Return);
             });
         }},
    };
    for (const auto& cambio : cambios) {
        for (const char* boton : {"Cmdimprimir1", "cmdBuscar"}) {
            SCOPED_TRACE(cambio.como);
            SCOPED_TRACE(boton);
            // Puts the starting values back before each card opens. Otherwise the builder's second
            // round would begin with '00001' already stored and the pick would change nothing.
            app.db.execute("UPDATE documen SET notas = '', constr_cod = '', sl_licenc = '2024-02-01' "
                           "WHERE cod_hoja = '00001'");
            auto ficha =
                abrirFicha<FormPlantilla>(pantallas::fichaDocumento, {Accion::Editar, "00001", "00002"});
            ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
            const Value antes = ficha->fila().value(cambio.campo);
            cambio.cambiar(*ficha);
            const Value despues = ficha->fila().value(cambio.campo);
            // Without a real change, the comparisons below would pass even if nothing were saved.
            ASSERT_NE(despues, antes);
            // Drops the copy from an earlier round, so that a value found below comes from this
            // click.
            alImprimir.reset();
            // Only the search is expected to ask; the answer must be ready before the click that
            // raises the question.
            if (QString(boton) == "cmdBuscar")
                guion.espera("¿Desea grabar el Documento actual ", Respuesta::Si);
            clic(ficha->boton(boton));
            QApplication::processEvents();
            EXPECT_TRUE(guion.cumplido());
            guion.mensajes.clear();
            EXPECT_EQ(guardado().value(cambio.campo), despues);
            if (QString(boton) == "Cmdimprimir1") {
                ASSERT_TRUE(alImprimir);
                EXPECT_EQ(alImprimir->value(cambio.campo), despues);
            }
        }
    }
}

} // namespace
} // namespace tavorix::test
