#include "clases/controles/cajas.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/encargos.h"
#include "forms/documents/ficha_documento.h"
#include "forms/documents/ficha_presentacion.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/documentos/catalogo.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

class PapelesEncargo : public ConVentana {
protected:
    PapelesEncargo()
    {
        app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
            .require();
        cargarDocumentos(app);
    }

    /// The key of the first model of a page.
    QString modeloDePagina(int pagina)
    {
        for (const Modelo& m : leerCatalogo(app.db, "D"))
            if (m.opciones && m.pagina == pagina)
                return m.key;
        return {};
    }

    /// Clicks the model in the card's tree, as the user picks it.
    void elegirModelo(FichaDocumento& ficha, const QString& modelo)
    {
        QTreeWidget* arbol = ficha.arbol();
        arbol->expandAll();
        for (QTreeWidgetItem* nodo : arbol->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
            if (nodo->data(0, Qt::UserRole).toString() == modelo) {
                arbol->scrollToItem(nodo);
                QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(nodo).center());
                return;
            }
        ADD_FAILURE() << "no model " << modelo.toStdString();
    }
};

// A document made from the menu is stored with the code that follows every commission's documents; it is found
// again by its code and stored again in place, its key's columns untouched.
TEST_F(PapelesEncargo, ANewDocumentIsNumberedOverEveryCommissionAndStoredAgainInPlace)
{
    app.encargo = {"00001", app.db.find(encargos.codigo, "00001").value()[encargos.titulo]};
    elegirDelMenu("Documentos/Documentos/Nuevo Documento");
    auto* ficha = abierta<FichaDocumento>();
    ASSERT_TRUE(ficha);
    QApplication::setActiveWindow(ficha->window());
    elegirModelo(*ficha, modeloDePagina(26));
    ASSERT_EQ(ficha->paginaMostrada(), 26);
    // Each date of the page, typed in its box; a box is looked for again, since a date can redraw the page.
    QStringList fechas;
    for (QWidget* caja : ficha->findChild<QTabWidget*>()->currentWidget()->findChildren<QWidget*>())
        if (auto* fecha = dynamic_cast<CajaFecha*>(caja); fecha && fecha->isVisible() && fecha->isEnabled())
            fechas << fecha->objectName();
    ASSERT_FALSE(fechas.isEmpty());
    for (const QString& nombre : fechas) {
        auto* fecha = dynamic_cast<CajaFecha*>(
            ficha->findChild<QTabWidget*>()->currentWidget()->findChild<QWidget*>(nombre));
        ASSERT_TRUE(fecha) << nombre.toStdString();
        QTest::mouseClick(fecha->texto(), Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear("14-03-2024");
        pulsar(Qt::Key_Tab);
    }
    clic(ficha->boton("Cmdaceptar1"));
    QApplication::processEvents();
    ASSERT_TRUE(guion.cumplido());

    const Records guardados = app.db.select(documen, where(documen.cod_expte, "00001"));
    ASSERT_EQ(guardados.size(), 1u);
    const Record& r = guardados.front();
    EXPECT_EQ(r[documen.cod_hoja], "00003"); // after the commission in Béjar's 00001 and 00002
    EXPECT_EQ(r[documen.jefe_obra], "");
    const Decimal porcentaje = r[documen.fo_porc]; // part of the key, though no box shows it

    auto otra = abrirFicha<FichaDocumento>(pantallas::fichaDocumento, {Accion::Editar, "00003", "00001"});
    ASSERT_TRUE(otra);
    EXPECT_EQ(otra->fila()[documen.cod_hoja], "00003");
    QWidget* caja = otra->findChild<QWidget*>("construc");
    ASSERT_TRUE(caja);
    auto* linea =
        qobject_cast<QLineEdit*>(caja) ? qobject_cast<QLineEdit*>(caja) : caja->findChild<QLineEdit*>();
    ASSERT_TRUE(linea);
    QApplication::setActiveWindow(otra->window());
    QTest::mouseClick(linea, Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("Obras Peñalba");
    pulsar(Qt::Key_Tab);
    clic(otra->boton("Cmdaceptar1"));
    QApplication::processEvents();
    const Records despues = app.db.select(documen, where(documen.cod_hoja, "00003"));
    ASSERT_EQ(despues.size(), 1u);
    EXPECT_EQ(despues.front()[documen.construc], "Obras Peñalba");
    EXPECT_EQ(despues.front()[documen.fo_porc], porcentaje);
    EXPECT_EQ(app.db.count(documen), 3);
}

// A document whose percentage, part of what names it, another workstation changed while it was open is not
// overwritten by the card's save unless the user says so.
TEST_F(PapelesEncargo, ASaveAsksBeforeWritingADocumentWhoseKeyAnotherWorkstationChanged)
{
    auto ficha = abrirFicha<FichaDocumento>(pantallas::fichaDocumento, {Accion::Editar, "00002", "00002"});
    ASSERT_TRUE(ficha);
    QWidget* caja = ficha->findChild<QWidget*>("construc");
    ASSERT_TRUE(caja);
    auto* linea =
        qobject_cast<QLineEdit*>(caja) ? qobject_cast<QLineEdit*>(caja) : caja->findChild<QLineEdit*>();
    ASSERT_TRUE(linea);
    QApplication::setActiveWindow(ficha->window());
    QTest::mouseClick(linea, Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("Obras Peñalba");
    pulsar(Qt::Key_Tab);
    app.db.execute("UPDATE documen SET fo_porc = 50 WHERE cod_hoja = '00002'");

    guion.espera("Otra persona ha cambiado los datos", Respuesta::No);
    clic(ficha->boton("Cmdaceptar1"));
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    const Record guardado = app.db.find(documen.cod_hoja, "00002").value();
    EXPECT_EQ(guardado[documen.construc], "Cubiertas Candelario, S.L.");
    EXPECT_EQ(guardado[documen.fo_porc], Decimal(50));
}

// Deleting a commission from its card takes its sheets, documents, certificates, study, end-of-works sheet and
// invoices, and only its own: the other commission's papers, whatever their codes, stay.
TEST_F(PapelesEncargo, DeletingACommissionTakesOnlyItsOwnPapers)
{
    app.db.executeScript(
        "INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
        "('00002', '00001', '2024-03-07', 'Hoja de presentación', 'A'), "
        "('00003', '00002', '2024-03-08', 'Otra hoja', 'B');"
        "INSERT INTO documen (cod_expte, cod_hoja, concepto, fecha) VALUES ('00001', '00003', 'Otro', '2024-03-07');"
        "INSERT INTO certific (cod_certif, cod_expte, cod_prom, tipo, asunto, fecha) VALUES "
        "('00002', '00001', '*', 1, 'Otro encargo', '2024-03-09');"
        "INSERT INTO estudio (cod_expte, fecha, tipo) VALUES ('00001', '2024-01-30', 2);"
        "INSERT INTO final_ob (cod_expte, fecha_f_o) VALUES ('00001', '2024-03-01');"
        "UPDATE encargos SET certifica = 1, documentos = 1 WHERE codigo = '00002';"
        // A document in a currency the register no longer holds goes too, with its lines.
        "INSERT INTO factural (orden, ejercicio, n_factura, tipo, cod_expte, moneda) "
        "VALUES ('2024/00002', '2024', '00002', '1', '00002', 'XXX');"
        "INSERT INTO facturad (orden, cod_expte, concepto, moneda) VALUES ('2024/00002', '00002', 'Honorarios', "
        "'XXX')");
    auto ficha = abrirFicha<Formulario>(pantallas::fichaEncargo, {Accion::Borrar, "00002"});
    ASSERT_TRUE(ficha);
    guion.espera("¿Confirma la eliminación del encargo activo", Respuesta::Si)
        .espera("¿Procede a su eliminación?", Respuesta::Si);
    clic(ficha->findChild<QAbstractButton*>("Cmdeliminar1"));
    QApplication::processEvents();
    ASSERT_TRUE(guion.cumplido());
    const struct {
        const char* tabla;
        const char* codigo;
        QStringList quedan;
    } casos[] = {
        {"presenta", "cod_hoja", {"00002"}},
        {"documen", "cod_hoja", {"00003"}},
        {"certific", "cod_certif", {"00002"}},
        {"estudio", "cod_expte", {"00001"}},
        {"final_ob", "cod_expte", {"00001"}},
        {"factural", "orden", {"2024/00001"}},
        {"facturad", "orden", {"2024/00001", "2024/00001"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tabla);
        QStringList quedan;
        for (const Record& fila :
             app.db.select(QString("SELECT %1, cod_expte FROM %2 ORDER BY %1").arg(caso.codigo, caso.tabla)))
            quedan << fila.value(0).toText();
        EXPECT_EQ(quedan, caso.quedan);
        EXPECT_EQ(app.db.scalar(QString("SELECT count(*) FROM %1 WHERE cod_expte = '00002'").arg(caso.tabla))
                      .toNumber()
                      .toInt64(),
                  0);
    }
}

// Sheets are numbered over every commission's sheets: the first of all is 00001, and the code of a sheet whose
// commission is gone, which the list of sheets leaves out, is not given again, since a new code is checked
// where it is stored.
TEST_F(PapelesEncargo, SheetsAreNumberedOverEveryCommissionsSheets)
{
    const auto nueva = [&](const QString& encargo) -> QString {
        auto ficha =
            abrirFicha<FichaPresentacion>(pantallas::fichaHojaPresentacion, {Accion::Nuevo, {}, encargo});
        if (!ficha)
            return "(none)";
        auto* arbol = ficha->findChild<QTreeWidget*>("oleTree");
        for (QTreeWidgetItem* n : arbol->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
            if (n->data(0, Qt::UserRole).toString() == "P02")
                clicNodo(arbol, n);
        clic(ficha->boton("Cmdaceptar1"));
        QApplication::processEvents();
        return ficha->valorSalida();
    };
    app.db.execute("DELETE FROM presenta");
    EXPECT_EQ(nueva("00002"), "00001");
    EXPECT_EQ(nueva("00001"), "00002");
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) "
                   "VALUES ('00003', '00099', '2024-03-01', 'De un encargo que ya no está', 'C')");
    EXPECT_EQ(nueva("00001"), "00004");
    EXPECT_EQ(app.db.count(presenta, where(presenta.cod_hoja, "00003")), 1);
    EXPECT_EQ(app.db.count(presenta, where(presenta.cod_expte, "00001")), 2);
}

// Where two commissions' papers share a code, as an old practice's import may leave them, each card opens the
// paper of its own commission and stores its change in that paper alone, or deletes that one alone.
TEST_F(PapelesEncargo, APaperWhoseCodeAnotherCommissionSharesIsOpenedAndStoredAlone)
{
    app.db.executeScript(
        "INSERT INTO certific (cod_certif, cod_expte, cod_prom, tipo, asunto, fecha, localidad) VALUES "
        "('00001', '00001', '*', 1, 'Del otro encargo', '2024-03-11', 'SALAMANCA');"
        "INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
        "('00001', '00001', '2024-03-11', 'Hoja de presentación. Documentación de fin de obra', 'J');"
        "INSERT INTO documen (cod_expte, cod_hoja, tipo, concepto, colegio, localidad, denomina, construc, fecha, "
        "fecha_fo, fecha_do, fecha_arq, sl_fecha, sl_licenc, sl_lic_exp, fo_tipo_ob, fo_ejec, fo_porc) "
        "SELECT '00001', cod_hoja, tipo, concepto, colegio, localidad, (SELECT titulo FROM encargos WHERE codigo = "
        "'00001'), 'Otro constructor', fecha, "
        "fecha_fo, fecha_do, fecha_arq, sl_fecha, sl_licenc, sl_lic_exp, fo_tipo_ob, fo_ejec, fo_porc "
        "FROM documen WHERE cod_hoja = '00001'");
    const struct {
        Ficha pantalla;
        const char* tabla;
        const char* codigo;
        const char* caja;
        const char* tecleado;
        const char* columna;
        const char* guardado;
    } casos[] = {
        {pantallas::fichaCertificado, "certific", "cod_certif", "asunto", "Estado revisado", "asunto",
         "Estado revisado"},
        {pantallas::fichaHojaPresentacion, "presenta", "cod_hoja", "fecha", "13-03-2024", "fecha",
         "2024-03-13"},
        {pantallas::fichaDocumento, "documen", "cod_hoja", "construc", "Obras Peñalba", "construc",
         "Obras Peñalba"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tabla);
        const auto valor = [&](const QString& encargo) {
            return app.db
                .scalar(QString("SELECT %1 FROM %2 WHERE %3 = '00001' AND cod_expte = ?")
                            .arg(caso.columna, caso.tabla, caso.codigo),
                        {encargo})
                .toText();
        };
        // The paper of the block of flats, stored after the one in Béjar.
        const QString otro = valor("00002");
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, "00001", "00001"});
        ASSERT_TRUE(ficha);
        EXPECT_EQ(ficha->fila().value(u"cod_expte").toText(), "00001");
        QWidget* caja = ficha->findChild<QWidget*>(caso.caja);
        ASSERT_TRUE(caja);
        auto* linea =
            qobject_cast<QLineEdit*>(caja) ? qobject_cast<QLineEdit*>(caja) : caja->findChild<QLineEdit*>();
        ASSERT_TRUE(linea);
        QApplication::setActiveWindow(ficha->window());
        QTest::mouseClick(linea, Qt::LeftButton);
        linea->selectAll();
        teclear(caso.tecleado);
        pulsar(Qt::Key_Tab);
        clic(ficha->findChild<QAbstractButton*>("Cmdaceptar1"));
        QApplication::processEvents();
        EXPECT_EQ(valor("00001"), caso.guardado);
        EXPECT_EQ(valor("00002"), otro);
        EXPECT_TRUE(guion.cumplido());
    }

    // Eliminar takes the card's own paper alone.
    auto ficha = abrirFicha<FormPlantilla>(pantallas::fichaCertificado, {Accion::Borrar, "00001", "00001"});
    ASSERT_TRUE(ficha);
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    clic(ficha->findChild<QAbstractButton*>("Cmdeliminar1"));
    EXPECT_EQ(app.db.count(certific, where(certific.cod_expte, "00001")), 0);
    EXPECT_EQ(app.db.count(certific, where(certific.cod_expte, "00002")), 1);
}

// Deleting a commission while the card of one of its certificates is open closes that card, and the certificate
// goes.
TEST_F(PapelesEncargo, DeletingACommissionClosesTheOpenCardOfItsCertificate)
{
    app.db.execute("UPDATE encargos SET certifica = 1");
    app.encargo = {"00002", app.db.find(encargos.codigo, "00002").value()[encargos.titulo]};
    elegirDelMenu("Documentos/Certificados - Informes/Ver actual Certificado o Informe");
    QPointer<FormPlantilla> certificado = abierta<FormPlantilla>();
    ASSERT_TRUE(certificado);
    ASSERT_EQ(certificado->fila().value(u"cod_expte").toText(), "00002");

    auto ficha = abrirFicha<Formulario>(pantallas::fichaEncargo, {Accion::Borrar, "00002"});
    ASSERT_TRUE(ficha);
    guion.espera("¿Confirma la eliminación del encargo activo", Respuesta::Si)
        .espera("¿Procede a su eliminación?", Respuesta::Si);
    clic(ficha->findChild<QAbstractButton*>("Cmdeliminar1"));
    QApplication::processEvents();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.count(certific, where(certific.cod_expte, "00002")), 0);
    EXPECT_TRUE(!certificado || !certificado->isVisible());
}

// What another workstation changed in a document meanwhile: a column the card's save does not change is kept
// without a question; the column the save changes is a conflict, which the user may decline.
TEST_F(PapelesEncargo, AColumnAnotherWorkstationChangedIsKeptOrAskedForByWhatTheSaveChanges)
{
    const struct {
        const char* ajeno;
        bool pregunta;
        const char* construc;
        const char* autoridad;
    } casos[] = {
        {"UPDATE documen SET autoridad = 'Concejal' WHERE cod_hoja = '00002'", false, "Obras Peñalba",
         "Concejal"},
        {"UPDATE documen SET construc = 'Otra empresa' WHERE cod_hoja = '00002'", true, "Otra empresa",
         "Alcalde-Presidente"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ajeno);
        app.db.execute("UPDATE documen SET construc = 'Cubiertas Candelario, S.L.', autoridad = "
                       "'Alcalde-Presidente' WHERE cod_hoja = '00002'");
        auto ficha = abrirFicha<FichaDocumento>(pantallas::fichaDocumento, {Accion::Editar, "00002", "00002"});
        ASSERT_TRUE(ficha);
        QWidget* caja = ficha->findChild<QWidget*>("construc");
        ASSERT_TRUE(caja);
        auto* linea =
            qobject_cast<QLineEdit*>(caja) ? qobject_cast<QLineEdit*>(caja) : caja->findChild<QLineEdit*>();
        ASSERT_TRUE(linea);
        QApplication::setActiveWindow(ficha->window());
        QTest::mouseClick(linea, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear("Obras Peñalba");
        pulsar(Qt::Key_Tab);
        app.db.execute(caso.ajeno);

        if (caso.pregunta)
            guion.espera("Otra persona ha cambiado los datos", Respuesta::No);
        clic(ficha->boton("Cmdaceptar1"));
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        const Record guardado = app.db.find(documen.cod_hoja, "00002").value();
        EXPECT_EQ(guardado[documen.construc], caso.construc);
        EXPECT_EQ(guardado[documen.autoridad], caso.autoridad);
        // Declined, the card shows what is stored now, and closes without a question.
        if (ficha->isVisible()) {
            EXPECT_EQ(linea->text(), caso.construc);
            ficha->close();
        }
        EXPECT_TRUE(guion.cumplido());
    }
}

} // namespace
} // namespace tavorix::test
