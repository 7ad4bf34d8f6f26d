// A template the user writes over a paper's own may read the paper's view instead of its table: printed from
// the paper's card, the view holds the paper printed and no other of its kind.
#include "clases/ficha.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/impresion.h"
#include "platform/os/paths.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace tavorix::test {
namespace {

class PapelesImpresos : public ConVentana {
protected:
    PapelesImpresos()
    {
        app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
            .require();
        cargarDocumentos(app);
        // A paper of each kind of the other commission, which no print of the commission in Béjar may show.
        app.db.executeScript(
            "INSERT INTO certific (cod_certif, cod_expte, cod_prom, tipo, asunto, fecha, localidad) VALUES "
            "('00002', '00001', '*', 1, 'Del otro encargo', '2024-03-11', 'SALAMANCA');"
            "INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
            "('00002', '00001', '2024-03-11', 'Hoja del otro encargo', 'J');"
            "INSERT INTO estudio (cod_expte, cod_prom, fecha, tipo, denomina) VALUES "
            "('00001', '*', '2024-03-11', 1, 'Del otro encargo');"
            "INSERT INTO final_ob (cod_expte, cod_prom, colegio, fecha_f_o, moneda, tipo_ob) VALUES "
            "('00001', '*', 37, '2024-03-11', 'Euro', 1);"
            "INSERT INTO documen (cod_expte, cod_hoja, tipo, concepto, fecha) VALUES "
            "('00001', '00003', '25', 'Acta de recepción de edificio terminado', '2024-03-11');");
    }

    /// Writes the template over the shipped one: one line of the view's rows, the expression between marks.
    void plantilla(const QString& archivo, const QString& vista, const QString& expresion)
    {
        // Over the shipped file, whatever the case of its name.
        const QDir informes(app.carpetas.ruta("REPORTS"));
        QString nombre = archivo;
        for (const QString& hay : informes.entryList(QDir::Files))
            if (hay.compare(archivo, Qt::CaseInsensitive) == 0)
                nombre = hay;
        QFile f(informes.filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("title Papel\nsource " + vista + "\n\ndetail 5\n  text 0 0 150 5 = \"<\" + " + expresion +
                 " + \">\"\n")
                    .toUtf8());
    }

    /// Prints from the card to a file of that output, as the user chooses it, and gives back the marked values
    /// written.
    QStringList imprimir(QWidget& ficha, Salida salida)
    {
        QString archivo;
        alAbrirse([&](QWidget& dialogo) {
            clicCelda(dialogo.findChild<QListWidget*>("salidas"), int(salida));
            archivo = dialogo.findChild<QLineEdit*>("archivo")->text();
            if (!QFileInfo(archivo).dir().exists())
                guion.espera("¿Permite que TAVORIX cree dicha carpeta?", Respuesta::Si);
            clic(dialogo.findChild<QPushButton*>("aceptar"));
        });
        clic(ficha.findChild<QAbstractButton*>("Cmdimprimir1"));
        const Result<QByteArray> escrito = os::readFile(archivo);
        if (!escrito)
            return {"nothing written to " + archivo};
        QStringList marcados;
        const QString texto = QString::fromLatin1(*escrito);
        for (qsizetype desde = texto.indexOf('<'); desde >= 0; desde = texto.indexOf('<', desde + 1))
            marcados << texto.mid(desde + 1, texto.indexOf('>', desde) - desde - 1);
        return marcados;
    }
};

TEST_F(PapelesImpresos, EachCardsPrintReadsItsOwnPaperThroughItsView)
{
    const struct {
        Ficha pantalla;
        const char* codigo;
        const char* archivo;
        const char* vista;
        const char* expresion;
        const char* impreso;
        Salida salida; ///< one the card offers
    } casos[] = {
        {pantallas::fichaCertificado, "00001", "i_certif.FRX", "vrcertificados",
         "cod_certif + \"|\" + cod_expte", "00001|00002", Salida::Txt},
        {pantallas::fichaHojaPresentacion, "00001", "i_pres_J.FRX", "vrpresentacion",
         "cod_hoja + \"|\" + cod_expte", "00001|00002", Salida::Rtf},
        {pantallas::fichaDocumento, "00001", "d_mod25.FRX", "vrdocumentos", "cod_hoja + \"|\" + cod_expte",
         "00001|00002", Salida::Rtf},
        {pantallas::fichaEstudio, "", "i_estudd.FRX", "vrestudios", "cod_expte", "00002", Salida::Txt},
        {pantallas::fichaFinalObra, "", "I_F_OBRA.FRX", "vrfinalobra", "cod_expte", "00002", Salida::Rtf},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.vista);
        plantilla(caso.archivo, caso.vista, caso.expresion);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Ver, caso.codigo, "00002"});
        ASSERT_TRUE(ficha);
        EXPECT_EQ(imprimir(*ficha, caso.salida), QStringList({caso.impreso}));
        EXPECT_TRUE(guion.cumplido());
    }
}

} // namespace
} // namespace tavorix::test
