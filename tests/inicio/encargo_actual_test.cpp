// The entries that work on the current commission: the register that chooses it, and the cards of its
// documents when there is none or it was removed meanwhile.
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <optional>

namespace tavorix::test {
namespace {

using EntradasDelEncargo = ConVentana;

// Each entry is chosen while app.encargo holds a code that has no row in the table. The entry has
// to find that out for itself, say so in one message, open no card and leave the selection as it
// was. The same steps run for every path in the list, so an entry added there gets all the checks.
TEST_F(EntradasDelEncargo, EachDocumentEntryOnACommissionRemovedMeanwhileSaysItIsMissing)
{
    cargarDocumentos(app);
    app.encargo = {"00099", "Borrado en otro puesto"};
    // The test rests on this code having no row in the data just loaded. With a row 00099 the
    // entries would have a commission to work on and the expected message would not be due.
    ASSERT_FALSE(app.db.first(encargos, where(encargos.codigo, QString("00099"))));
    // The paths are looked up by their text, so they repeat the menu's own wording,
    // "actualCertificado" without a space included. A path that yields no action ends the test at
    // the assertion in the loop.
    const QString entradas[] = {
        "Documentos/Contrato de Prestación de Servicios",
        "Documentos/Estudio y Análisis de Proyecto/Nuevo Estudio y Análisis de Proyecto",
        "Documentos/Estudio y Análisis de Proyecto/Editar actual Estudio y Análisis de Proyecto",
        "Documentos/Estudio y Análisis de Proyecto/Ver actual Estudio y Análisis de Proyecto",
        "Documentos/Certificados - Informes/Nuevo Certificado o Informe",
        "Documentos/Certificados - Informes/Editar actualCertificado o Informe",
        "Documentos/Certificados - Informes/Ver actual Certificado o Informe",
        "Documentos/Documentos/Nuevo Documento",
        "Documentos/Documentos/Editar Documento actual",
        "Documentos/Documentos/Ver Documento actual",
        "Documentos/Final de Obra/Nueva ficha de Estadística de Final de Obra",
        "Documentos/Final de Obra/Editar actual ficha de Estadística de Final de Obra",
        "Documentos/Final de Obra/Ver actual ficha de Estadística de Final de Obra",
        "Documentos/Hoja de Presentación de documentos/Nueva Hoja de Presentación",
        "Documentos/Hoja de Presentación de documentos/Editar actual Hoja de Presentación",
        "Documentos/Hoja de Presentación de documentos/Ver actual Hoja de Presentación",
    };
    for (const QString& entrada : entradas) {
        SCOPED_TRACE(entrada.toStdString());
        // The list of messages is emptied on each pass, since the count and the first element
        // checked below must belong to this entry alone.
        guion.mensajes.clear();
        guion.espera("No existe Encargo seleccionado.");
        QAction* accion = entradaDelMenu(entrada);
        ASSERT_TRUE(accion);
        // The entry stays enabled although the commission is gone: the refusal comes when it is
        // chosen, not by greying it out.
        ASSERT_TRUE(accion->isEnabled());
        elegirDelMenu(entrada);
        // Events still queued are handled first, so that a card opened or closed through them is
        // already in its final state when the open ones are listed.
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        // An assertion and not an expectation, because front() on an empty list is undefined. It
        // also catches an entry that gives its message twice.
        ASSERT_EQ(guion.mensajes.size(), 1u);
        EXPECT_EQ(guion.mensajes.front().texto,
                  "No existe Encargo seleccionado.\nNo es posible continuar con la opción solicitada.");
        EXPECT_EQ(guion.mensajes.front().titulo, "TAVORIX");
        EXPECT_EQ(guion.mensajes.front().icono, Icono::Aviso);
        QStringList abiertas;
        // The pointers turn null when their form is destroyed, hence the test of f before its use.
        // Only visible forms count, and their names are gathered so that a failure tells which
        // card was left open.
        for (const QPointer<Formulario>& f : app.abiertas)
            if (f && f->isVisible())
                abiertas << f->property("pantalla").toString();
        EXPECT_TRUE(abiertas.isEmpty()) << abiertas.join(", ").toStdString();
    }
    // The refusals must not clear the selection. Had one done so, the entries after it would have
    // run without a commission instead of with a removed one.
    EXPECT_EQ(app.encargo.codigo, "00099");
}

// The toolbar's buttons for the current commission's papers, on a commission removed meanwhile, say so too;
// the invoice's offers a first document of a commission without any, and No leaves it there.
TEST_F(EntradasDelEncargo, EachPapersButtonOnACommissionRemovedMeanwhileSaysItIsMissing)
{
    const QString falta = "No existe Encargo seleccionado.\nNo es posible continuar con la opción solicitada.";
    const struct {
        const char* boton;
        QString mensaje;
        // Rows that give no answer take Aceptar, which suits a plain notice. Only the invoice's
        // row asks a question and sets No.
        Respuesta respuesta = Respuesta::Aceptar;
    } casos[] = {
        {"CmdContrato", falta},
        {"CmdEstudios", falta},
        {"CmdCertificados", falta},
        {"CmdDocumentos", falta},
        {"CmdFinal_O", falta},
        {"CmdHojas", falta},
        {"CmdFactura",
         "No hay Facturas emitidas para el Encargo seleccionado\n¿Desea realizar una nueva factura o minuta?",
         Respuesta::No},
    };
    cargarDocumentos(app);
    app.encargo = {"00099", "Borrado en otro puesto"};
    entradaDelMenu({});
    auto* barra = ventana->findChild<QToolBar*>("mibarra");
    ASSERT_TRUE(barra);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        // The action is found by its object name, and the toolbar then gives the widget it made
        // for that action. The cast yields null for a widget that is not a button, which the next
        // assertion catches.
        auto* boton =
            qobject_cast<QAbstractButton*>(barra->widgetForAction(barra->findChild<QAction*>(caso.boton)));
        ASSERT_TRUE(boton && boton->isEnabled());
        guion.mensajes.clear();
        guion.espera(caso.mensaje, caso.respuesta);
        clic(boton);
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        ASSERT_EQ(guion.mensajes.size(), 1u);
        EXPECT_EQ(guion.mensajes.front().texto, caso.mensaje);
        QStringList abiertas;
        for (const QPointer<Formulario>& f : app.abiertas)
            if (f && f->isVisible())
                abiertas << f->property("pantalla").toString();
        EXPECT_TRUE(abiertas.isEmpty()) << abiertas.join(", ").toStdString();
        EXPECT_TRUE(boton->isEnabled());
    }
}

// From the launcher too, each kind that hangs on a commission says, without a current one or with one removed
// meanwhile, that it cannot start; the launcher is gone all the same and no card is left open.
TEST_F(EntradasDelEncargo, TheLaunchersKindsOfACommissionSayItIsMissingAndTheLauncherCloses)
{
    const QString falta = "No existe Encargo seleccionado.\nNo es posible continuar con la opción solicitada.";
    const struct {
        const char* clase;
        QStringList mensajes;
        // Left empty, it means that both situations give the same messages.
        QStringList siBorrado; ///< what is said instead for a commission removed, where it differs
    } casos[] = {
        {"Contrato", {falta}},
        {"Estudio y Análisis de Proyecto", {falta}},
        {"Certificado", {falta}},
        {"Documento", {falta}},
        {"Estadistica Final Obra", {falta}},
        {"Hoja de Presentación", {falta}},
        // The new number's dialog tells no commission from one whose row is gone.
        {"Factura",
         {"No hay ningún encargo seleccionado", "Ha cancelado la emisión de una nueva factura"},
         {"Faltan datos para confeccionar la Factura", "Ha cancelado la emisión de una nueva factura"}},
    };
    // The first has an empty code, which stands for no current commission; the second has a code
    // without a row. With seven kinds for each, the launcher is opened fourteen times.
    const EncargoActual actuales[] = {{}, {"00099", "Borrado en otro puesto"}};
    entradaDelMenu("Archivo/Nuevo...");
    for (const EncargoActual& encargo : actuales) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(caso.clase) + " on commission '" + encargo.codigo.toStdString() + "'");
            app.encargo = encargo;
            // For "Factura" an empty code gives mensajes, beginning "No hay ningún encargo
            // seleccionado", and 00099 gives siBorrado, beginning "Faltan datos". "Contrato" with
            // 00099 still gives mensajes, as its siBorrado is empty.
            const QStringList& mensajes =
                !encargo.codigo.isEmpty() && !caso.siBorrado.isEmpty() ? caso.siBorrado : caso.mensajes;
            guion.mensajes.clear();
            for (const QString& mensaje : mensajes)
                guion.espera(mensaje);
            bool elegido = false;
            // Set before the entry is chosen, since the launcher is handled while that choice is
            // under way. A failed assertion in here leaves only the lambda, so elegido stays false
            // and the assertion on it below ends the test.
            alAbrirse([&](QWidget& lanzador) {
                auto* lista = lanzador.findChild<QAbstractItemView*>("ListView1");
                ASSERT_TRUE(lista);
                // The search starts at the first row and stops at one exact match, so the result
                // has either one index or none.
                const QModelIndexList entrada = lista->model()->match(
                    lista->model()->index(0, 0), Qt::DisplayRole, caso.clase, 1, Qt::MatchExactly);
                ASSERT_EQ(entrada.size(), 1);
                // visualRect is in the viewport's coordinates, so the click goes to the viewport
                // and not to the list itself.
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                                  lista->visualRect(entrada[0]).center());
                clic(lanzador.findChild<QPushButton*>("CmdAceptar"));
                elegido = true;
            });
            elegirDelMenu("Archivo/Nuevo...");
            QApplication::processEvents();
            ASSERT_TRUE(elegido);
            EXPECT_TRUE(guion.cumplido());
            QStringList dichos;
            for (const Mensaje& m : guion.mensajes)
                dichos << m.texto;
            // Comparing the whole lists checks text, number and order together; for the invoice
            // the cancellation must come second.
            EXPECT_EQ(dichos, mensajes);
            QStringList abiertas;
            for (const QPointer<Formulario>& f : app.abiertas)
                if (f && f->isVisible())
                    abiertas << f->property("pantalla").toString();
            EXPECT_TRUE(abiertas.isEmpty()) << abiertas.join(", ").toStdString();
            EXPECT_TRUE(entradaDelMenu("Archivo/Nuevo...")->isEnabled()) << "the launcher is gone";
        }
    }
}

// Both entries of the register wait for it; Gestión de Encargos opens it over the whole window and Abrir...
// as it stands (kept: not minimised, since a minimised register that waits for an answer could not be seen).
TEST_F(EntradasDelEncargo, TheRegisterOpensModalMaximisedOnlyFromGestionDeEncargos)
{
    const struct {
        const char* entrada;
        bool maximizada;
    } casos[] = {
        {"Documentos/Encargo de Intervención Profesional/Gestión de Encargos", true},
        {"Archivo/Abrir...", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        // Empty until the register has opened, which tells a window that never appeared from one
        // that appeared with the state false.
        std::optional<bool> maximizada, modal, minimizada;
        // The states are read while the register is open, before Escape closes it. As the entry
        // waits for the register, elegirDelMenu returns only after that.
        alAbrirse([&](QWidget& lista) {
            maximizada = lista.isMaximized();
            minimizada = lista.isMinimized();
            modal = lista.isModal();
            pulsar(Qt::Key_Escape);
        });
        elegirDelMenu(caso.entrada);
        QApplication::processEvents();
        // The three values are set together, so this one check also covers reading the other two
        // below.
        ASSERT_TRUE(maximizada.has_value());
        EXPECT_EQ(*maximizada, caso.maximizada);
        EXPECT_FALSE(*minimizada);
        EXPECT_TRUE(*modal);
    }
}

} // namespace
} // namespace tavorix::test
