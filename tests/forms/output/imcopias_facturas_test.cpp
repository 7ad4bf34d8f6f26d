#include "clases/controles/cajas.h"
#include "clases/pantallas/impresion.h"
#include "forms/output/imcopias.h"
#include "support/pantallas/pantallas.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>

namespace tavorix::test {
namespace {

/// The invoices of the practice written to a text file, one number a line, through the rows the dialog lets
/// through: four invoices of two commissions, one of them without a date.
class FacturasDelDialogo : public ConPantallas {
protected:
    FacturasDelDialogo()
    {
        QFile plantilla(app.carpetas.ruta("REPORTS/l_fechas.FRX"));
        EXPECT_TRUE(plantilla.open(QIODevice::WriteOnly));
        plantilla.write("source factural\ncolumn 14 \"Orden\" = orden\n");
        plantilla.close();
        for (const auto& [orden, fecha, encargo] :
             {std::tuple{"2024/00002", "2024-03-10", "00001"}, std::tuple{"2024/00003", "2024-03-11", "00002"},
              std::tuple{"2024/00004", "", "00002"}}) {
            app.db.execute("CREATE TEMP TABLE copia AS SELECT * FROM factural WHERE orden = '2024/00001'");
            app.db.execute(QString("UPDATE copia SET orden = '%1', f_factura = '%2', cod_expte = '%3'")
                               .arg(orden, fecha, encargo));
            QStringList columnas;
            for (const Record& fila : app.db.select("SELECT name FROM pragma_table_info('factural')"))
                columnas << fila.value(0).toText();
            columnas.removeAt(0); // the row's own key is the table's
            app.db.execute(QString("INSERT INTO factural (%1) SELECT %1 FROM copia").arg(columnas.join(", ")));
            app.db.execute("DROP TABLE copia");
        }
    }

    /// The numbers of the invoices written, after the dates and the code have been typed as given.
    QStringList escribir(const PeticionImpresion& peticion, const QString& desde, const QString& hasta,
                         const QString& codigo = {})
    {
        std::unique_ptr<Formulario> formulario = abrir(pantallas::imcopias, peticion);
        auto* dialogo = dynamic_cast<Imcopias*>(formulario.get());
        EXPECT_TRUE(dialogo);
        if (!dialogo)
            return {};
        if (!codigo.isEmpty()) {
            auto* caja = dialogo->findChild<QLineEdit*>("codigo");
            caja->setFocus();
            teclear(codigo);
        }
        // A date box is typed into only when it is to hold a date: entering "Fecha final" fills it with today.
        for (const auto& [nombre, texto] :
             {std::pair{"fecha_inicial", desde}, std::pair{"fecha_final", hasta}}) {
            if (texto.isEmpty())
                continue;
            QLineEdit* caja = dialogo->findChild<CajaFecha*>(nombre)->texto();
            caja->setFocus();
            caja->selectAll();
            teclear(texto);
        }
        auto* salidas = dialogo->findChild<QListWidget*>("salidas");
        clicCelda(salidas, int(Salida::Txt));
        const QString destino = app.carpetas.trabajo + "/facturas.txt";
        QFile::remove(destino);
        auto* nombre = dialogo->findChild<QLineEdit*>("archivo");
        nombre->selectAll();
        teclear(destino);
        clic(dialogo->findChild<QPushButton*>("aceptar"));
        QFile escrito(destino);
        EXPECT_TRUE(escrito.open(QIODevice::ReadOnly));
        QStringList ordenes;
        for (const QString& linea : QString::fromUtf8(escrito.readAll()).split('\n'))
            if (linea.trimmed().startsWith("2024/"))
                ordenes << linea.trimmed();
        return ordenes;
    }
};

// The dates are inclusive; an empty "Fecha inicial" or "Fecha final" is the empty date, below every date, so
// both empty take only the rows without a date and an empty end takes none. A fixed key value filters on the
// key alone, whatever dates are typed; a code typed is filtered on together with the dates. Either is compared
// with the whole key, never as its beginning.
TEST_F(FacturasDelDialogo, TakesTheRowsOfTheKeyAndTheDateRange)
{
    const PeticionImpresion fechas{.archivo = "l_fechas", .fechas = "f_factura"};
    const PeticionImpresion fijo{
        .archivo = "l_fechas", .campo = "cod_expte", .condcampo = "00002", .fechas = "f_factura"};
    const PeticionImpresion prefijo{.archivo = "l_fechas", .campo = "cod_expte", .condcampo = "0000"};
    const PeticionImpresion conCodigo{
        .archivo = "l_fechas", .campo = "cod_expte", .dato = "", .fechas = "f_factura"};
    const struct {
        const char* caso;
        const PeticionImpresion& peticion;
        QString desde, hasta, codigo;
        QStringList ordenes;
    } casos[] = {
        {"both dates empty", fechas, "", "", "", {"2024/00004"}},
        {"end left empty", fechas, "01-03-2024", "", "", {}},
        {"inclusive range", fechas, "01-03-2024", "10-03-2024", "", {"2024/00001", "2024/00002"}},
        {"fixed key value", fijo, "01-03-2024", "10-03-2024", "", {"2024/00003", "2024/00004"}},
        {"code and range", conCodigo, "02-03-2024", "11-03-2024", "00001", {"2024/00002"}},
        {"a code is no prefix", conCodigo, "01-03-2024", "31-03-2024", "0000", {}},
        {"a fixed value is no prefix", prefijo, "", "", "", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(escribir(c.peticion, c.desde, c.hasta, c.codigo), c.ordenes);
    }
}

// A commission note asked for by code is printed with the note of that commission's college, in plain digits.
TEST_F(FacturasDelDialogo, TheNoteOfTheCodeTypedIsThatOfItsCollege)
{
    QFile nota(app.carpetas.ruta("REPORTS/i_nota47.FRX"));
    ASSERT_TRUE(nota.open(QIODevice::WriteOnly));
    nota.write("source encargos\ncolumn 30 \"Nota\" = \"2024/NOTA47 \" + codigo\n");
    nota.close();
    app.db.execute("UPDATE encargos SET colegio = 47 WHERE codigo = '00002'");
    EXPECT_EQ(escribir({.archivo = "i_nota", .campo = "codigo", .dato = ""}, "", "", "00002"),
              QStringList{"2024/NOTA47 00002"});
}

// A second export to the same file replaces it unasked, in every format, and writes it anew even when it would
// hold the same bytes, so that its date tells when the listing was made.
TEST_F(FacturasDelDialogo, ASecondExportWritesTheFileAnewUnasked)
{
    const PeticionImpresion fechas{.archivo = "l_fechas", .fechas = "f_factura"};
    const auto exportar = [&](Salida salida, const QString& destino) {
        std::unique_ptr<Formulario> formulario = abrir(pantallas::imcopias, fechas);
        clicCelda(formulario->findChild<QListWidget*>("salidas"), int(salida));
        formulario->findChild<QLineEdit*>("archivo")->selectAll();
        teclear(destino);
        clic(formulario->findChild<QPushButton*>("aceptar"));
    };
    const QDateTime antiguo(QDate(2020, 1, 1), QTime(12, 0));
    for (const Salida salida : {Salida::Pdf, Salida::Html, Salida::Doc, Salida::Rtf, Salida::Txt, Salida::Xls,
                                Salida::Jpg, Salida::Tiff, Salida::Png}) {
        const QString destino = app.carpetas.trabajo + "/facturas." + extensionDe(salida);
        SCOPED_TRACE(destino.toStdString());
        exportar(salida, destino);
        QFile escrito(destino);
        ASSERT_TRUE(escrito.open(QIODevice::ReadWrite));
        const QByteArray antes = escrito.readAll();
        ASSERT_TRUE(escrito.setFileTime(antiguo, QFileDevice::FileModificationTime));
        escrito.close();
        exportar(salida, destino);
        EXPECT_TRUE(guion.mensajes.empty());
        if (salida == Salida::Txt) {
            ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
            EXPECT_EQ(escrito.readAll(), antes);
        }
        EXPECT_GT(QFileInfo(destino).lastModified(), antiguo);
    }
}

// With both "Enviar email" and, ticked after it, "Abrir documento después de crear", the file written goes to
// the e-mail form and is not opened.
TEST_F(FacturasDelDialogo, AFileToSendIsNotOpened)
{
    QTextBrowser escritorio; // stands in for the desktop: it keeps the last file it was asked to open
    QDesktopServices::setUrlHandler("file", &escritorio, "setSource");
    std::unique_ptr<Formulario> formulario =
        abrir(pantallas::imcopias, PeticionImpresion{.archivo = "l_fechas", .fechas = "f_factura"});
    clicCelda(formulario->findChild<QListWidget*>("salidas"), int(Salida::Txt));
    const QString destino = app.carpetas.trabajo + "/facturas.TXT";
    formulario->findChild<QLineEdit*>("archivo")->selectAll();
    teclear(destino);
    for (const char* casilla : {"enviar_email", "abrir_documento"}) {
        auto* marca = formulario->findChild<QCheckBox*>(casilla);
        QTest::mouseClick(marca, Qt::LeftButton, {}, QPoint(8, marca->height() / 2));
    }
    ASSERT_TRUE(formulario->findChild<QCheckBox*>("enviar_email")->isChecked());
    ASSERT_TRUE(formulario->findChild<QCheckBox*>("abrir_documento")->isChecked());
    clic(formulario->findChild<QPushButton*>("aceptar"));
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_TRUE(escritorio.source().isEmpty()) << escritorio.source().toString().toStdString();
    QWidget* correo = nullptr;
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana->objectName() == "FormCorreo" && ventana->isVisible())
            correo = ventana;
    ASSERT_NE(correo, nullptr);
    EXPECT_EQ(correo->windowTitle(), "Envio de e-mail [facturas.TXT]");
    delete correo;
}

// An error met while the output is produced is told line by line: what went wrong, the template file and the
// line of it where it arose, an included file's own when it arose there, and that line as written; the dialog
// then closes.
TEST_F(FacturasDelDialogo, AnErrorOfTheTemplateNamesWhereItArose)
{
    const auto escribirArchivo = [&](const QString& nombre, const QByteArray& texto) {
        QFile archivo(app.carpetas.ruta("REPORTS/" + nombre));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(texto);
    };
    escribirArchivo("l_roto.FRX", "source factural\ncolumn 20 \"Orden\" = orden_x\n");
    escribirArchivo("l_pie.FRX", "source factural\ninclude Pie_Roto.inc\ncolumn 20 \"Orden\" = orden\n");
    escribirArchivo("Pie_Roto.inc", "page footer 7\n  text 0 1 80 5 = pie_x\n");
    const struct {
        const char* plantilla;
        QString procedimiento, linea, detalle, error;
    } casos[] = {
        {"l_roto", "l_roto.FRX", "2", "column 20 \"Orden\" = orden_x", "orden_x"},
        {"l_pie", "Pie_Roto.inc", "2", "text 0 1 80 5 = pie_x", "pie_x"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.plantilla);
        std::unique_ptr<Formulario> formulario =
            abrir(pantallas::imcopias, PeticionImpresion{.archivo = c.plantilla});
        guion.espera("Ha ocurrido un error durante la impresión");
        clic(formulario->findChild<QPushButton*>("aceptar"));
        ASSERT_TRUE(guion.cumplido());
        const QStringList lineas = guion.mensajes.back().texto.split('\n');
        ASSERT_EQ(lineas.size(), 5) << guion.mensajes.back().texto.toStdString();
        EXPECT_EQ(lineas[0], "Ha ocurrido un error durante la impresión");
        EXPECT_TRUE(lineas[1].startsWith("Error: ")) << lineas[1].toStdString();
        EXPECT_TRUE(lineas[1].contains(c.error)) << lineas[1].toStdString();
        EXPECT_FALSE(lineas[1].contains("línea")) << "the place has its own lines";
        EXPECT_EQ(lineas[2], "Procedimiento: " + c.procedimiento);
        EXPECT_EQ(lineas[3], "Línea nº " + c.linea);
        EXPECT_EQ(lineas[4], "Detalle: " + c.detalle);
        EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX: Error de impresión");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
        EXPECT_FALSE(formulario->isVisible());
    }
}

// The preview's toolbar has large buttons when the program's toolbar has them, and small ones otherwise.
TEST_F(FacturasDelDialogo, ThePreviewsButtonsAreAsLargeAsTheToolbars)
{
    const auto lado = [&](bool grandes) {
        app.ajustes._bigbotonesbarra = grandes;
        std::unique_ptr<Formulario> formulario =
            abrir(pantallas::imcopias, PeticionImpresion{.archivo = "l_fechas", .fechas = "f_factura"});
        int visto = 0;
        alAbrirse([&](QWidget& ventana) {
            if (auto* barra = ventana.findChild<QToolBar*>())
                visto = barra->iconSize().height();
            ventana.close();
        });
        clic(formulario->findChild<QPushButton*>("aceptar"));
        return visto;
    };
    const int pequenos = lado(false), grandes = lado(true);
    EXPECT_GT(pequenos, 0);
    EXPECT_GT(grandes, pequenos);
}

} // namespace
} // namespace tavorix::test
