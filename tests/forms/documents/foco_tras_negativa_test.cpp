/*
 * Drives the cards of a commission's papers as a user would, with clicks and keys, and checks
 * where the keyboard, the window and the stored rows end up. One fixture gives the tests the same
 * stored papers and a print handler that only records what it is asked for. The tests walk a table
 * of cases, opening a fresh card for each on commission 00002. Expected messages and their answers
 * go into guion, and handlers for windows go to alAbrirse, before the click or close that sets
 * them off. Cases within a test share one database, so what one case saves or deletes is still so
 * in the next.
 */
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/impresion.h"
#include "forms/documents/ficha_certificado.h"
#include "forms/documents/ficha_documento.h"
#include "forms/documents/ficha_presentacion.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tavorix::test {
namespace {

// Gives the tests two papers of each kind they search among, coded 00001 and 00002, and a record
// of the print requests.
class FocoTrasNegativa : public ConVentana {
protected:
    FocoTrasNegativa()
    {
        app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
            .require();
        cargarDocumentos(app);
        // Takes the place of the print window: the request is kept in impresas and the null return
        // means no form is supplied. A test can then tell that printing was reached without a
        // window to deal with.
        registro.registrar(pantallas::imcopias,
                           [this](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                               impresas.push_back(peticion);
                               return nullptr;
                           });
        // A second certificate and a second sheet of the commission, so that both cards show their search.
        app.db.execute(
            "INSERT INTO certific (cod_certif, cod_expte, cod_prom, tipo, asunto, localidad, fecha) VALUES "
            "('00002', '00002', '*', 2, 'Humedades del desván', 'BÉJAR', '2024-03-08')");
        app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo, colegio) VALUES "
                       "('00002', '00002', '2024-03-07', 'Hoja de presentación. Documentación de fin de obra', "
                       "'J', 37)");
    }

    /// The visible box of that name (the line of a date box).
    static QLineEdit* caja(QWidget& ficha, const char* nombre)
    {
        // Several widgets may carry the name, so the search goes on past those that are hidden or
        // hold no line. A widget that is itself a QLineEdit is taken as it is; otherwise the first
        // QLineEdit inside it is.
        for (QWidget* w : ficha.findChildren<QWidget*>(nombre)) {
            auto* linea =
                qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w) : w->findChild<QLineEdit*>();
            if (linea && linea->isVisible())
                return linea;
        }
        // Null when nothing visible matches; the callers assert on it before they click.
        return nullptr;
    }

    // Filled by the handler registered in the constructor and never emptied, so a check that it is
    // empty covers the earlier cases of the same test too.
    std::vector<PeticionImpresion> impresas;
};

// A save refused on the way to another action (the close box, the search of other papers, the Word document,
// the print) leaves the card open with the keyboard in the box the refusal names, as Validar does, so the user
// may type the missing value at once.
TEST_F(FocoTrasNegativa, ASaveRefusedOnTheWayToAnotherActionLeavesTheKeyboardInTheBoxItNames)
{
    // One way of leaving a card whose required box has been blanked. A null pregunta means that no
    // question comes before the refusal, as when the sheet is printed with Cmdimprimir1.
    struct Caso {
        Ficha pantalla;
        const char* codigo;
        const char* caja;
        const char* boton; // nullptr: the close box
        const char* pregunta;
        const char* rechazo;
    };
    const Caso casos[] = {
        {pantallas::fichaDocumento, "00002", "sl_fecha", nullptr, "Se han realizado cambios",
         "Debe introducir la fecha correspondiente del documento"},
        {pantallas::fichaDocumento, "00002", "sl_fecha", "cmdBuscar", "¿Desea grabar el Documento actual ",
         "Debe introducir la fecha correspondiente del documento"},
        {pantallas::fichaCertificado, "00001", "asunto", nullptr, "Se han realizado cambios",
         "Asunto desconocido"},
        {pantallas::fichaCertificado, "00001", "asunto", "cmdBuscar", "¿Desea grabar el Certificado actual?",
         "Asunto desconocido"},
        {pantallas::fichaCertificado, "00001", "localidad", "Cmdword1", "Se han realizado cambios",
         "Localidad desconocida"},
        {pantallas::fichaHojaPresentacion, "00001", "fecha", nullptr, "Se han realizado cambios",
         "Fecha desconocida"},
        {pantallas::fichaHojaPresentacion, "00001", "fecha", "cmdBuscar",
         "¿Desea grabar la Hoja de Presentación ", "Fecha desconocida"},
        {pantallas::fichaHojaPresentacion, "00001", "fecha", "Cmdimprimir1", nullptr, "Fecha desconocida"},
    };
    // The same record serves several cases, which works because a refused save leaves its stored
    // value in place: document 00002 still has its sl_fecha when the second case opens it.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.pantalla.nombre) + " " + (caso.boton ? caso.boton : "close box"));
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, caso.codigo, "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        mostrarActiva(*ficha);
        QLineEdit* linea = caja(*ficha, caso.caja);
        ASSERT_TRUE(linea);
        QTest::mouseClick(linea, Qt::LeftButton);
        linea->selectAll();
        pulsar(Qt::Key_Backspace);
        // Tab takes the keyboard out of the blanked box. Without it the focus check at the end
        // could pass merely because the keyboard had never moved.
        pulsar(Qt::Key_Tab);
        bool abierta = false;
        // No window should open once the save is refused. If one does, it is noted and closed at
        // once, so that the case fails on its check instead of being left with a window in the
        // way.
        alAbrirse([&abierta](QWidget& ventana) {
            abierta = true;
            ventana.close();
        });
        // The order follows the card's: first the question whether to save, answered Yes, then the
        // refusal that this save brings.
        if (caso.pregunta)
            guion.espera(caso.pregunta, Respuesta::Si);
        guion.espera(caso.rechazo);
        if (caso.boton)
            clic(ficha->boton(caso.boton));
        else
            ficha->close();
        // Lets events still in the queue run, so that the checks see the final focus and
        // visibility.
        QApplication::processEvents();
        ASSERT_TRUE(guion.cumplido());
        EXPECT_FALSE(abierta);
        EXPECT_TRUE(impresas.empty());
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_EQ(enfocado(), caso.caja);
        guion.mensajes.clear();
        ficha.reset();
    }
}

// A change kept by the close box's Yes is a closing save: like Aceptar, it marks the commission
// with its kind of record.
TEST_F(FocoTrasNegativa, AChangeKeptByTheCloseBoxMarksTheCommission)
{
    // marca refers to the column of encargos that the save must set. The last two cards are opened
    // with an empty code, by the commission alone.
    const struct {
        Ficha pantalla;
        const char* codigo;
        const char* caja;
        const char* texto;
        const Logical& marca;
    } casos[] = {
        {pantallas::fichaDocumento, "00001", "sl_lic_exp", "119/2024", encargos.documentos},
        {pantallas::fichaCertificado, "00001", "asunto", "Estado del alero", encargos.certifica},
        {pantallas::fichaHojaPresentacion, "00001", "fecha", "09-03-2024", encargos.hoja_pres},
        {pantallas::fichaEstudio, "", "fecha", "06-02-2024", encargos.estudio},
        {pantallas::fichaFinalObra, "", "num_vivie", "2", encargos.f_o_estadi},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        // All five marks are cleared before each case, so a mark found set afterwards can only
        // come from this case's save and not from the loaded data or an earlier card.
        app.db.execute("UPDATE encargos SET documentos = 0, certifica = 0, hoja_pres = 0, estudio = 0, "
                       "f_o_estadi = 0 WHERE codigo = '00002'");
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, caso.codigo, "00002"});
        ASSERT_TRUE(ficha);
        mostrarActiva(*ficha);
        QLineEdit* linea = caja(*ficha, caso.caja);
        ASSERT_TRUE(linea);
        QTest::mouseClick(linea, Qt::LeftButton);
        linea->selectAll();
        teclear(caso.texto);
        pulsar(Qt::Key_Tab);
        guion.espera("Se han realizado cambios", Respuesta::Si);
        ficha->close();
        QApplication::processEvents();
        ASSERT_TRUE(guion.cumplido());
        EXPECT_FALSE(ficha->isVisible());
        // The commission is read again from the database, so the mark is checked as stored and not
        // as the card holds it.
        EXPECT_TRUE(app.db.find(encargos.codigo, "00002").value()[caso.marca]);
        guion.mensajes.clear();
    }
}

// The picker of the commission's other papers left with Esc is a Cancelar: the paper on show stays and nothing
// is said.
TEST_F(FocoTrasNegativa, ThePickerOfOtherPapersLeftWithEscKeepsThePaperOnShow)
{
    const struct {
        Ficha pantalla;
        const char* codigo;
        const Text& clave;
    } casos[] = {
        {pantallas::fichaDocumento, "00002", documen.cod_hoja},
        {pantallas::fichaCertificado, "00001", certific.cod_certif},
        {pantallas::fichaHojaPresentacion, "00001", presenta.cod_hoja},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, caso.codigo, "00002"});
        ASSERT_TRUE(ficha);
        mostrarActiva(*ficha);
        // Takes the title of the window that opens. Were it still empty, no picker would have
        // appeared and the unchanged paper would prove nothing.
        QString abierta;
        alAbrirse([&abierta](QWidget& ventana) {
            abierta = ventana.windowTitle();
            pulsar(Qt::Key_Escape);
        });
        clic(ficha->boton("cmdBuscar"));
        QApplication::processEvents();
        EXPECT_FALSE(abierta.isEmpty());
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_EQ(ficha->fila()[caso.clave], caso.codigo);
        guion.mensajes.clear();
    }
}

// A card opened to delete that moves to another paper with its search deletes the paper then on show, and the
// one it was opened on stays.
TEST_F(FocoTrasNegativa, ThePaperDeletedIsTheOneTheSearchBroughtOnShow)
{
    // fila is the row to click in the search list, counted from 0, and it also decides which paper
    // the card is opened on.
    const struct {
        Ficha pantalla;
        const Table& tabla;
        const Text& clave;
        int fila;
    } casos[] = {
        {pantallas::fichaDocumento, documen, documen.cod_hoja, 0},
        {pantallas::fichaCertificado, certific, certific.cod_certif, 1},
        {pantallas::fichaHojaPresentacion, presenta, presenta.cod_hoja, 1},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        // Opened on 00002 for the document, on 00001 for the others; the search picks the other one.
        const QString abierto = caso.fila == 0 ? "00002" : "00001";
        // For the document, fila 0 gives abierto 00002 and elegido 00001; for the certificate and
        // the sheet, fila 1 gives abierto 00001 and elegido 00002.
        const QString elegido = caso.fila == 0 ? "00001" : "00002";
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Borrar, abierto, "00002"});
        ASSERT_TRUE(ficha);
        mostrarActiva(*ficha);
        QAbstractButton* buscar = ficha->boton("cmdBuscar");
        ASSERT_TRUE(buscar && buscar->isVisible());
        alAbrirse([&caso](QWidget& lista) {
            clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), caso.fila);
            aceptarLista(lista);
        });
        clic(buscar);
        QApplication::processEvents();
        // Stops the case before anything is deleted if the card has not moved to the picked paper.
        ASSERT_EQ(ficha->fila()[caso.clave], elegido);
        guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
        clic(ficha->boton("Cmdeliminar1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_FALSE(ficha->isVisible());
        // Both rows are looked up: the first check shows that the picked paper is gone, the second
        // that the deletion did not fall on the code the card was opened with.
        EXPECT_FALSE(app.db.first(caso.tabla, where(caso.clave, elegido)));
        EXPECT_TRUE(app.db.first(caso.tabla, where(caso.clave, abierto)));
        guion.mensajes.clear();
    }
}

} // namespace
} // namespace tavorix::test
