// A current commission that another workstation has removed meanwhile: every entry that works on the current
// commission's documents says it is missing and opens nothing.
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>

namespace tavorix::test {
namespace {

using EncargoPerdido = ConVentana;

// Makes current a commission code that has no row, then chooses sixteen entries in turn from the
// main window's menu. Each pass scripts the expected warning first, chooses the entry, and then
// checks what guion recorded and which screens app.abiertas still holds. All passes share one
// window and one app, so whatever an entry leaves behind carries over to the next.
TEST_F(EncargoPerdido, EachDocumentEntryOnACommissionRemovedMeanwhileSaysItIsMissing)
{
    cargarDocumentos(app);
    app.encargo = {"00099", "Borrado en otro puesto"};
    // If the loaded data had a row 00099, the entries would have a commission to work on and no
    // warning would be due.
    ASSERT_FALSE(app.db.first(encargos, where(encargos.codigo, QString("00099"))));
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
        // Emptied on each pass so that the count of one below covers this entry alone; otherwise
        // the second pass would find two.
        guion.mensajes.clear();
        guion.espera("No existe Encargo seleccionado.");
        QAction* accion = entradaDelMenu(entrada);
        ASSERT_TRUE(accion);
        // The entry must still be offered: the missing row is reported on choosing it, not by
        // greying it out.
        ASSERT_TRUE(accion->isEnabled());
        elegirDelMenu(entrada);
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        // Stops here on an empty list, since front() below needs an element; a second message
        // fails too.
        ASSERT_EQ(guion.mensajes.size(), 1u);
        EXPECT_EQ(guion.mensajes.front().texto,
                  "No existe Encargo seleccionado.\nNo es posible continuar con la opción solicitada.");
        EXPECT_EQ(guion.mensajes.front().titulo, "TAVORIX");
        EXPECT_EQ(guion.mensajes.front().icono, Icono::Aviso);
        QStringList abiertas;
        // A QPointer turns null once its screen is destroyed, and hidden screens are not counted;
        // the names gathered serve the failure text.
        for (const QPointer<Formulario>& f : app.abiertas)
            if (f && f->isVisible())
                abiertas << f->property("pantalla").toString();
        EXPECT_TRUE(abiertas.isEmpty()) << abiertas.join(", ").toStdString();
    }
    // The warnings leave the remembered code in place, even after the last entry.
    EXPECT_EQ(app.encargo.codigo, "00099");
}

} // namespace
} // namespace tavorix::test
