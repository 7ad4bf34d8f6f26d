// The Archivo menu's Guardar and Imprimir on the card of a commission's paper that is being worked in.
#include "clases/controles/cajas.h"
#include "clases/ficha.h"
#include "clases/pantallas/impresion.h"
#include "forms/documents/ficha_certificado.h"
#include "forms/documents/ficha_estudio.h"
#include "forms/documents/ficha_finalobra.h"
#include "forms/documents/ficha_presentacion.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace tavorix::test {
namespace {

// Fixture that works a card through the main window's menu alone. Commission 00002 is made current
// and the print form is replaced by a recorder, so a test can compare three things: what the card
// shows, what the database holds and what was sent to be printed.
class PapelesPorElMenu : public ConVentana {
protected:
    PapelesPorElMenu()
    {
        // The sheet catalogue is read from the source tree's CSV inside one transaction, before
        // the commission's papers are loaded.
        app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
            .require();
        cargarDocumentos(app);
        // The "actual" entries of the menu work on this commission. Its code must stay the 00002
        // that the tables below query, or they would read another commission's papers.
        app.encargo = {"00002", "Reforma de cubierta en Béjar"};
        // The factory keeps the request and answers no form, so a print ends in the vector and no
        // window is left waiting for the user. It writes through this fixture, so it must not be
        // called after the fixture is gone.
        registro.registrar(pantallas::imcopias,
                           [this](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                               impresas.push_back(peticion);
                               return nullptr;
                           });
    }

    /// The visible line of that name on the card (a date box's text), clicked into and typed over.
    static QLineEdit* linea(QWidget& ficha, const char* nombre)
    {
        // Several widgets of a card can carry the same name, so the search goes on past hidden
        // ones until it finds a line the user could click.
        for (QWidget* w : ficha.findChildren<QWidget*>(nombre)) {
            QLineEdit* l = qobject_cast<QLineEdit*>(w);
            if (auto* fecha = dynamic_cast<CajaFecha*>(w))
                l = fecha->texto();
            // A composite control is neither a line nor a date box, so the first line inside it is
            // taken.
            if (!l)
                l = w->findChild<QLineEdit*>();
            if (l && l->isVisible())
                return l;
        }
        return nullptr;
    }

    // The assertion returns from this helper only: when the box is missing, the calling test goes
    // on with nothing typed.
    static void escribir(QWidget& ficha, const char* nombre, const QString& texto)
    {
        QLineEdit* l = linea(ficha, nombre);
        ASSERT_TRUE(l) << nombre;
        QApplication::setActiveWindow(l->window());
        QTest::mouseClick(l, Qt::LeftButton);
        l->selectAll();
        // Typing an empty text would send no key and leave the old value selected but in place, so
        // emptying a box takes a Delete.
        if (texto.isEmpty())
            pulsar(Qt::Key_Delete);
        else
            teclear(texto);
    }

    // Requests in the order they were made; a test that prints in a loop has to clear it between
    // cases.
    std::vector<PeticionImpresion> impresas;
};

// Guardar of the menu stores the card as its Validar does: its checks refuse with the keyboard in the box
// they name and nothing stored, and once they pass the card stays open with its paper stored.
TEST_F(PapelesPorElMenu, GuardarChecksAndStoresAsValidarDoes)
{
    const struct {
        const char* entrada;
        const char* caja;
        const char* rechazo;
        const char* foco; ///< where the refusal leaves the keyboard, when the card says
        const char* texto;
        // Reads the stored value afresh at each call, so the same function serves before the save,
        // after the refusal and after the save.
        std::function<QString()> guardado;
    } casos[] = {
        {"Documentos/Certificados - Informes/Editar actualCertificado o Informe", "asunto",
         "Asunto desconocido", "asunto", "Estado del forjado",
         [&] { return app.db.find(certific.cod_certif, "00001").value()[certific.asunto]; }},
        {"Documentos/Hoja de Presentación de documentos/Editar actual Hoja de Presentación", "fecha",
         "Fecha desconocida", "fecha", "09-03-2024",
         [&] { return app.db.find(presenta.cod_hoja, "00001").value()[presenta.fecha].toString(); }},
        {"Documentos/Final de Obra/Editar actual ficha de Estadística de Final de Obra", "fecha_f_o",
         "FECHA de Final de Obra DESCONOCIDA", nullptr, "09-03-2024",
         [&] {
             return app.db.first(final_ob, where(final_ob.cod_expte, "00002"))
                 .value()[final_ob.fecha_f_o]
                 .toString();
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        elegirDelMenu(caso.entrada);
        QApplication::processEvents();
        FormPlantilla* ficha = abierta<FormPlantilla>();
        ASSERT_TRUE(ficha);
        // The baseline for both halves of the case: the refused save must leave this value and the
        // accepted one must change it. The text typed below therefore has to differ from what the
        // loaded data holds.
        const QString antes = caso.guardado();
        escribir(*ficha, caso.caja, "");
        // Tab takes the keyboard out of the emptied box. Without it the focus check further down
        // would hold even if the refusal moved nothing.
        pulsar(Qt::Key_Tab);
        // The refusal is announced before the menu is used, because the message comes up while the
        // save is running.
        guion.espera(caso.rechazo);
        elegirDelMenu("Archivo/Guardar");
        QApplication::processEvents();
        ASSERT_TRUE(guion.cumplido());
        if (caso.foco) {
            EXPECT_EQ(enfocado(), caso.foco);
        }
        EXPECT_EQ(caso.guardado(), antes);
        EXPECT_TRUE(ficha->isVisible());

        // No message is announced for this second save, which has a valid value in the same card.
        escribir(*ficha, caso.caja, caso.texto);
        elegirDelMenu("Archivo/Guardar");
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_NE(caso.guardado(), antes);
        // The card has to be closed before the next case, whose lookup by the common base class
        // could otherwise find this one.
        clic(ficha->boton("Cmdcancelar1"));
        QApplication::processEvents();
        EXPECT_FALSE(abierta<FormPlantilla>());
    }
}

// Imprimir of the menu prints the card as its own button does: a changed certificate, study or end-of-works
// sheet asks first, a changed presentation sheet is stored unasked; each is printed stored, the card open.
TEST_F(PapelesPorElMenu, ImprimirAsksOrStoresAsTheCardsOwnButtonDoes)
{
    const struct {
        const char* entrada;
        const char* caja;
        const char* texto;
        // Whether the card asks before storing. The presentation sheet is the one case without a
        // question, yet its new date must be stored as well.
        bool pregunta;
        const char* plantilla;
        std::function<QString()> guardado;
    } casos[] = {
        {"Documentos/Certificados - Informes/Editar actualCertificado o Informe", "asunto",
         "Estado del forjado", true, "i_certif",
         [&] { return app.db.find(certific.cod_certif, "00001").value()[certific.asunto]; }},
        {"Documentos/Hoja de Presentación de documentos/Editar actual Hoja de Presentación", "fecha",
         "09-03-2024", false, "i_pres_j",
         [&] { return app.db.find(presenta.cod_hoja, "00001").value()[presenta.fecha].toString(); }},
        {"Documentos/Estudio y Análisis de Proyecto/Editar actual Estudio y Análisis de Proyecto", "fecha",
         "09-03-2024", true, "i_estudd",
         [&] {
             return app.db.first(estudio, where(estudio.cod_expte, "00002")).value()[estudio.fecha].toString();
         }},
        {"Documentos/Final de Obra/Editar actual ficha de Estadística de Final de Obra", "fecha_f_o",
         "09-03-2024", true, "i_f_obra",
         [&] {
             return app.db.first(final_ob, where(final_ob.cod_expte, "00002"))
                 .value()[final_ob.fecha_f_o]
                 .toString();
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        // Emptied so that the count of one below speaks of this case alone.
        impresas.clear();
        elegirDelMenu(caso.entrada);
        QApplication::processEvents();
        FormPlantilla* ficha = abierta<FormPlantilla>();
        ASSERT_TRUE(ficha);
        const QString antes = caso.guardado();
        escribir(*ficha, caso.caja, caso.texto);
        if (caso.pregunta)
            guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
        elegirDelMenu("Archivo/Imprimir...");
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        // Counting the messages also catches a question from the card that should store unasked,
        // for which nothing was announced.
        EXPECT_EQ(guion.mensajes.size(), caso.pregunta ? 1u : 0u);
        guion.mensajes.clear();
        EXPECT_NE(caso.guardado(), antes);
        ASSERT_EQ(impresas.size(), 1u);
        // Lower case comes first because the removal of the extension is case-sensitive: a
        // template named I_CERTIF.FRX would become i_certif.frx and then i_certif.
        EXPECT_EQ(plantillaDe(impresas.front().archivo).toLower().remove(".frx"), caso.plantilla);
        EXPECT_TRUE(ficha->isVisible());
        clic(ficha->boton("Cmdcancelar1"));
        QApplication::processEvents();
    }
}

} // namespace
} // namespace tavorix::test
