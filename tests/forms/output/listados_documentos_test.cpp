/*
 * Prints three catalogue listings to text files the way a user does, through the menu, the
 * launcher and the print dialog, and checks the rows written. The fixture fills the tables before
 * any window is opened, and its rows are what the expected texts are matched against. For each
 * listing, imprimir drives the windows and gives back the file's text, which the test splits into
 * lines to compare row order and works. The three listings run in one test and share its working
 * folder, so only a run that finds the output folder absent has to answer the question about
 * creating it.
 */
#include "clases/pantallas/impresion.h"
#include "forms/output/listados.h"
#include "platform/os/paths.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

class ListadosDocumentos : public ConVentana {
protected:
    ListadosDocumentos()
    {
        // The launcher is searched by the texts of these rows, so they must be stored before
        // imprimir opens it.
        app.db
            .transaction([&] { referencia::cargarArchivo(app.db, listados, sourcePath("datos/listados.csv")); })
            .require();
        // The test also expects rows that the inserts below do not add, such as "Estado de la
        // cubierta".
        cargarDocumentos(app);
        // Stored out of the order of their codes, and one of each whose commission is gone.
        app.db.executeScript(
            "INSERT INTO certific (cod_certif, cod_expte, cod_prom, tipo, asunto, fecha) VALUES "
            "('00010', '00001', '*', 2, 'Informe de grietas', '2024-03-11'), "
            "('00003', '00099', '*', 1, 'Certificado sin encargo', '2024-03-11'), "
            "('00002', '00002', '*', 1, 'Certificado de solidez', '2024-03-12');"
            "INSERT INTO documen (cod_expte, cod_hoja, concepto, fecha) VALUES "
            "('00001', '00012', 'Comunicado de paralización', '2024-03-11'), "
            "('00099', '00005', 'Documento sin encargo', '2024-03-11'), "
            "('00001', '00003', 'Solicitud de libro de incidencias', '2024-03-12');"
            "INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
            "('00011', '00001', '2024-03-11', 'Hoja de alta de expediente', 'B'), "
            "('00006', '00099', '2024-03-11', 'Hoja sin encargo', 'C'), "
            "('00004', '00002', '2024-03-12', 'Hoja de ejecución de obra', 'G')");
    }

    /// Runs the launcher's listing to a text file, as the user chooses it; what was written.
    QString imprimir(const QString& listado)
    {
        elegirDelMenu("Archivo/Imprimir Listados");
        auto* lanzador = abierta<LanzadorListados>();
        // EXPECT with an early return, since ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(lanzador);
        if (!lanzador)
            return {};
        auto* arbol = lanzador->findChild<QTreeWidget*>("arbol");
        const auto nodos = arbol->findItems(listado, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(nodos.size(), 1);
        if (nodos.size() != 1)
            return {};
        // Scrolling to an item also opens the collapsed groups above it, so the row can be
        // clicked.
        arbol->scrollToItem(nodos[0]);
        clicNodo(arbol, nodos[0]);
        const QDir trabajo(app.carpetas.trabajo);
        const QString archivo = trabajo.filePath("Listados e Informes/" + listado + ".TXT");
        // Set up before Continuar is clicked, because that click is what opens the dialog.
        alAbrirse([&](QWidget& dialogo) {
            clicCelda(dialogo.findChild<QListWidget*>("salidas"), int(Salida::Txt));
            EXPECT_EQ(dialogo.findChild<QLineEdit*>("archivo")->text(), archivo);
            // Expected only while the folder is missing: a later listing finds it made, and an
            // answer left waiting would fail the check of guion.cumplido().
            if (!QDir(trabajo.filePath("Listados e Informes")).exists())
                guion.espera("¿Permite que TAVORIX cree dicha carpeta?", Respuesta::Si);
            clic(dialogo.findChild<QPushButton*>("aceptar"));
        });
        clic(lanzador->findChild<QPushButton*>("cmdcontinuar"));
        clic(lanzador->findChild<QPushButton*>("cmdsalir"));
        QApplication::processEvents();
        const Result<QByteArray> escrito = os::readFile(archivo);
        EXPECT_TRUE(escrito) << archivo.toStdString();
        return escrito ? QString::fromUtf8(*escrito) : QString();
    }
};

// The listings of a commission's papers run over every commission, by code, each row with its commission's
// works; a paper whose commission is gone is not listed.
TEST_F(ListadosDocumentos, EachListingRunsOverEveryCommissionByCode)
{
    const QString bloque = "Edificio de 12 viviendas";
    const QString bejar = "Reforma de cubierta en Béjar";
    // enOrden and obras run in parallel and must have the same length. Certificate 00002 is
    // expected before 00010 although it is inserted after it; fuera is the row stored under
    // commission 00099.
    const struct {
        const char* listado;
        QStringList enOrden; ///< a text of each row, in the order of their codes
        QStringList obras;   ///< the works each row names
        QString fuera;
    } casos[] = {
        {"Listado de Certificados e Informes",
         {"Estado de la cubierta", "Certificado de solidez", "Informe de grietas"},
         {bejar, bejar, bloque},
         "Certificado sin encargo"},
        {"Listado de Documentos de encargos",
         {"Acta de recepción de edificio terminado", "Solicitud de libro de órdenes",
          "Solicitud de libro de incidencias", "Comunicado de paralización"},
         {bejar, bejar, bloque, bloque},
         "Documento sin encargo"},
        {"Listado de Hojas de Presentación",
         {"Documentación de fin de obra", "Hoja de ejecución de obra", "Hoja de alta de expediente"},
         {bejar, bejar, bloque},
         "Hoja sin encargo"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.listado);
        const QString texto = imprimir(caso.listado);
        const QStringList lineas = texto.split('\n');
        int anterior = -1;
        for (qsizetype i = 0; i < caso.enOrden.size(); ++i) {
            SCOPED_TRACE(caso.enOrden[i].toStdString());
            int fila = -1;
            // Goes on after a match, so that a second line with the same text is noticed.
            for (int l = 0; l < lineas.size(); ++l)
                if (lineas[l].contains(caso.enOrden[i])) {
                    EXPECT_EQ(fila, -1) << "listed twice";
                    fila = l;
                }
            // Stops here when the text is missing, before fila is used as an index.
            ASSERT_GE(fila, 0);
            EXPECT_GT(fila, anterior);
            EXPECT_TRUE(lineas[fila].contains(caso.obras[i])) << lineas[fila].toStdString();
            anterior = fila;
        }
        EXPECT_FALSE(texto.contains(caso.fuera));
        EXPECT_TRUE(guion.cumplido());
    }
}

} // namespace
} // namespace tavorix::test
