#include "clases/controles/cajas.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/impresion.h"
#include "forms/documents/documentos_del_menu.h"
#include "forms/documents/ficha_documento.h"
#include "forms/documents/ficha_finalobra.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace tavorix::test {
namespace {
/// Documents of the current commission typed as the user types them: the Documentos menu, a model clicked in
/// the tree, and each box clicked into, typed over and left with Tab.
class PaginasPorTeclado : public DocumentosDelMenu {
protected:
    /// Aceptar refused for a missing date of the page shown.
    void aceptarSinFecha(FichaDocumento* ficha)
    {
        guion.espera("Debe introducir la fecha correspondiente del documento");
        QApplication::setActiveWindow(ficha->window());
        clic(ficha->boton("Cmdaceptar1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Error: Fecha desconocida");
    }

    Records guardados(const QString& tipo)
    {
        Records filas;
        for (const Record& r : app.db.select(documen, where(documen.cod_expte, "00001")))
            if (r[documen.tipo] == tipo)
                filas.push_back(r);
        return filas;
    }

    const Date hoy = app.hoy();
};

// Each site-direction notice: its date cleared dates the document today and stops the save on that very box;
// a date before 1900 typed there is kept as typed while the document is dated today.
TEST_F(PaginasPorTeclado, ASiteDirectionDateClearedOrTooOldDatesTheDocumentToday)
{
    const std::pair<QString, QString> modelos[] = {
        {"Comunicación de dirección de obra del colegiado", "01"},
        {"Comunicación de dirección de obra del promotor", "02"},
        {"Certificado colegial de dirección de obra", "03"},
        {"Comunicación de nombramiento de inspección de obra", "04"},
    };
    for (const auto& [modelo, tipo] : modelos) {
        SCOPED_TRACE(modelo.toStdString());
        FichaDocumento* ficha = nuevo(modelo);
        ASSERT_TRUE(ficha);
        EXPECT_EQ(caja(ficha, "fecha_do")->text(), "22-01-2024");
        EXPECT_EQ(caja(ficha, "localidad")->text().trimmed(), "SALAMANCA");
        EXPECT_EQ(caja(ficha, "autoridad")->text().trimmed(), "Alcalde-Presidente");
        EXPECT_EQ(caja(ficha, "institucio")->text().trimmed(), "Ayuntamiento");

        escribir(ficha, "fecha_do", "");
        EXPECT_EQ(ficha->fila().value(documen.fecha).toDate(), hoy);
        EXPECT_EQ(caja(ficha, "fecha_do")->text().trimmed(), "");
        aceptarSinFecha(ficha);
        EXPECT_EQ(QApplication::focusWidget(), caja(ficha, "fecha_do"));
        EXPECT_TRUE(guardados(tipo).empty());

        escribir(ficha, "fecha_do", "03-03-1850");
        EXPECT_EQ(caja(ficha, "fecha_do")->text(), "03-03-1850");
        EXPECT_EQ(ficha->fila().value(documen.fecha).toDate(), hoy);
        QApplication::setActiveWindow(ficha->window());
        clic(ficha->boton("Cmdaceptar1"));
        const Records filas = guardados(tipo);
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas.front()[documen.fecha_do], Date(1850, 3, 3));
        EXPECT_EQ(filas.front()[documen.fecha], hoy);
    }
}

// On the joint certificate the technical architect's date is the document's date itself: one before 1900
// turns into today in its own box, while the two other dates leave it alone and are still required.
TEST_F(PaginasPorTeclado, TheJointCertificatesOwnDateIsNormalisedInItsBox)
{
    FichaDocumento* ficha = nuevo("Certificado final de la dirección de obra conjunto");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 7);
    escribir(ficha, "fecha", "05-03-2024");
    EXPECT_EQ(ficha->fila().value(documen.fecha).toDate(), Date(2024, 3, 5));
    escribir(ficha, "fecha_fo", "01-02-2024");
    EXPECT_EQ(ficha->fila().value(documen.fecha).toDate(), Date(2024, 3, 5));
    aceptarSinFecha(ficha);
    EXPECT_EQ(QApplication::focusWidget(), caja(ficha, "fecha_arq"));

    escribir(ficha, "fecha", "10-10-1899");
    EXPECT_EQ(ficha->fila().value(documen.fecha).toDate(), hoy);
    EXPECT_EQ(caja(ficha, "fecha")->text(), "15-03-2024");
    escribir(ficha, "fecha_arq", "02-02-2024");
    EXPECT_EQ(ficha->fila().value(documen.fecha).toDate(), hoy);
    QApplication::setActiveWindow(ficha->window());
    clic(ficha->boton("Cmdaceptar1"));
    const Records filas = guardados("07");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas.front()[documen.fecha], hoy);
    EXPECT_EQ(filas.front()[documen.fecha_fo], Date(2024, 2, 1));
    EXPECT_EQ(filas.front()[documen.fecha_arq], Date(2024, 2, 2));
}

// The settlement certificate is dated by its technical architect's date, stored as the end of works; the
// architect's date leaves the document's alone, and the amount keeps two decimals.
TEST_F(PaginasPorTeclado, TheSettlementIsDatedByTheTechnicalArchitectsDateAlone)
{
    FichaDocumento* ficha = nuevo("Certificado de la liquidación final de la obra");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 9);
    escribir(ficha, "fecha_fo", "20-02-2024");
    EXPECT_EQ(ficha->fila().value(documen.fecha).toDate(), Date(2024, 2, 20));
    escribir(ficha, "fecha_arq", "25-02-2024");
    EXPECT_EQ(ficha->fila().value(documen.fecha).toDate(), Date(2024, 2, 20));
    escribir(ficha, "fl_pem", "1234.567");
    EXPECT_EQ(ficha->fila().value(documen.fl_pem).toNumber(), *Decimal::parse("1234.56"));
    QApplication::setActiveWindow(ficha->window());
    clic(ficha->boton("Cmdaceptar1"));
    const Records filas = guardados("09");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas.front()[documen.fecha], Date(2024, 2, 20));
    EXPECT_EQ(filas.front()[documen.fecha_arq], Date(2024, 2, 25));
    EXPECT_EQ(filas.front()[documen.fl_pem], *Decimal::parse("1234.56"));
}

// The renunciation addresses the authority without a locality, and only its request date is required.
TEST_F(PaginasPorTeclado, TheRenunciationIsAddressedWithoutALocality)
{
    FichaDocumento* ficha = nuevo("Renuncia a la continuidad de la actuación profesional");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 11);
    QLineEdit* localidad = caja(ficha, "localidad");
    EXPECT_TRUE(!localidad || !localidad->isVisible());
    for (const char* nombre : {"autoridad", "tratam_aut", "institucio", "tratam_ins", "sr_col"}) {
        QLineEdit* c = caja(ficha, nombre);
        EXPECT_TRUE(c && c->isVisible()) << nombre;
    }
    EXPECT_EQ(ficha->fila().value(documen.sr_pem).toNumber(), *Decimal::parse("1250000"));
    aceptarSinFecha(ficha);
    EXPECT_EQ(QApplication::focusWidget(), caja(ficha, "sr_fecha"));
    escribir(ficha, "sr_fecha", "11-03-2024");
    QApplication::setActiveWindow(ficha->window());
    clic(ficha->boton("Cmdaceptar1"));
    const Records filas = guardados("11");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas.front()[documen.fecha], Date(2024, 3, 11));
    EXPECT_EQ(filas.front()[documen.localidad].trimmed(), "SALAMANCA");
}

// The other-documents button shows in every mode once the commission holds two documents, and only then; the
// print button is not offered to a document opened for deletion.
TEST_F(PaginasPorTeclado, TheOtherDocumentsButtonShowsOnceTheCommissionHasTwo)
{
    struct Caso {
        Accion accion;
        bool imprimir;
    };
    for (const Caso caso : {Caso{Accion::Editar, true}, Caso{Accion::Ver, true}, Caso{Accion::Borrar, false}}) {
        auto ficha = abrirFicha<FichaDocumento>(pantallas::fichaDocumento, {caso.accion, "00001", "00002"});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        EXPECT_TRUE(ficha->findChild<QPushButton*>("cmdBuscar")->isVisible());
        EXPECT_EQ(ficha->boton("Cmdimprimir1")->isVisible(), caso.imprimir);
    }
    app.db.execute("DELETE FROM documen WHERE cod_expte = '00002' AND cod_hoja = '00002'");
    auto ficha = abrirFicha<FichaDocumento>(pantallas::fichaDocumento, {Accion::Editar, {}, "00002"});
    ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
    EXPECT_EQ(ficha->fila()[documen.cod_hoja], "00001");
    EXPECT_FALSE(ficha->findChild<QPushButton*>("cmdBuscar")->isVisible());
}

// An end-of-works sheet opened for deletion offers only Salir and Eliminar; opened to edit it offers Validar
// and the print as well.
TEST_F(PaginasPorTeclado, TheEndOfWorksSheetShowsTheButtonsOfItsMode)
{
    struct Caso {
        Accion accion;
        std::vector<const char*> visibles;
        std::vector<const char*> ocultos;
    };
    const Caso casos[] = {
        {Accion::Editar,
         {"Cmdaceptar1", "Cmdcancelar1", "Cmdvalidar1", "Cmdimprimir1"},
         {"Cmdsalir1", "Cmdeliminar1", "Cmdword1"}},
        {Accion::Ver, {"Cmdsalir1", "Cmdimprimir1"}, {"Cmdaceptar1", "Cmdvalidar1", "Cmdeliminar1"}},
        {Accion::Borrar, {"Cmdsalir1", "Cmdeliminar1"}, {"Cmdaceptar1", "Cmdvalidar1", "Cmdimprimir1"}},
    };
    for (const Caso& caso : casos) {
        auto ficha = abrirFicha<FichaFinalObra>(pantallas::fichaFinalObra, {caso.accion, {}, "00002"});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        for (const char* nombre : caso.visibles)
            EXPECT_TRUE(ficha->boton(nombre)->isVisible()) << nombre;
        for (const char* nombre : caso.ocultos)
            EXPECT_FALSE(ficha->boton(nombre)->isVisible()) << nombre;
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {
// The figure in thousands is worked out whenever the value box is left, also when nothing was typed in it: a
// sheet stored with a figure of another currency is set right by passing through the box.
TEST_F(PaginasPorTeclado, PassingThroughTheValueWorksOutItsFigureAgain)
{
    struct Caso {
        const char* moneda;
        const char* cifra;
    };
    for (const Caso caso : {Caso{"Euro", "38.0"}, Caso{"PTA", "0.0"}}) {
        SCOPED_TRACE(caso.moneda);
        app.db.execute("UPDATE encargos SET moneda = ? WHERE codigo = '00002'", {QString(caso.moneda)});
        app.db.execute("UPDATE final_ob SET liquidacio = 99.9 WHERE cod_expte = '00002'");
        auto ficha = abrirFicha<FichaFinalObra>(pantallas::fichaFinalObra, {Accion::Editar, {}, "00002"});
        ASSERT_TRUE(ficha);
        auto* valor = ficha->findChild<QLineEdit*>("valor_liq");
        ASSERT_TRUE(valor);
        QTest::mouseClick(valor, Qt::LeftButton);
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(ficha->fila()[final_ob.liquidacio], *Decimal::parse(caso.cifra));
        clic(ficha->boton("Cmdcancelar1"));
    }
}

// A commission without a date gives a site-direction notice without one: Aceptar waits for it, and the date
// typed then dates the document.
TEST_F(PaginasPorTeclado, ANoticeOfACommissionWithoutADateWaitsForIt)
{
    app.db.execute("UPDATE encargos SET fecha = '' WHERE codigo = '00001'");
    FichaDocumento* ficha = nuevo("Comunicación de dirección de obra del colegiado");
    ASSERT_TRUE(ficha);
    EXPECT_EQ(caja(ficha, "fecha_do")->text().trimmed(), "");
    aceptarSinFecha(ficha);
    EXPECT_EQ(QApplication::focusWidget(), caja(ficha, "fecha_do"));
    teclear("12-03-2024");
    pulsar(Qt::Key_Tab);
    QApplication::setActiveWindow(ficha->window());
    clic(ficha->boton("Cmdaceptar1"));
    const Records filas = guardados("01");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas.front()[documen.fecha_do], Date(2024, 3, 12));
    EXPECT_EQ(filas.front()[documen.fecha], Date(2024, 3, 12));
}

} // namespace
} // namespace tavorix::test
namespace tavorix::test {
namespace {
// A date box passed through without typing, past its calendar button, still runs its rule: the site direction's
// date proposed by the commission dates the document, and an empty licence date of an act becomes today.
TEST_F(PaginasPorTeclado, ADateBoxPassedThroughRunsItsRule)
{
    FichaDocumento* ficha = nuevo("Comunicación de dirección de obra del colegiado");
    ASSERT_TRUE(ficha);
    ASSERT_TRUE(ficha->fila().value(documen.fecha).toDate().isEmpty());
    QApplication::setActiveWindow(ficha->window());
    QTest::mouseClick(caja(ficha, "fecha_do"), Qt::LeftButton);
    pulsar(Qt::Key_Tab);
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->fila().value(documen.fecha).toDate(), Date(2024, 1, 22));
    clic(ficha->boton("Cmdcancelar1"));

    ficha = nuevo("Acta de inicio de obra");
    ASSERT_TRUE(ficha);
    ASSERT_TRUE(ficha->fila().value(documen.sl_licenc).toDate().isEmpty());
    QApplication::setActiveWindow(ficha->window());
    QTest::mouseClick(caja(ficha, "sl_licenc"), Qt::LeftButton);
    pulsar(Qt::Key_Tab);
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->fila().value(documen.sl_licenc).toDate(), hoy);
    EXPECT_TRUE(ficha->fila().value(documen.fecha).toDate().isEmpty());
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {
// The list of other documents starts where the last one left it: on the document the card opened on, on the
// one picked from it, and, once it was left without a choice, on its first row.
TEST_F(PaginasPorTeclado, TheListOfOtherDocumentsStartsWhereTheLastOneLeftIt)
{
    auto ficha = abrirFicha<FichaDocumento>(pantallas::fichaDocumento, {Accion::Editar, "00002", "00002"});
    ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
    const auto abrirLista = [&](const std::function<void(QWidget&)>& responder) {
        int fila = -9;
        alAbrirse([&](QWidget& lista) {
            fila = lista.findChild<QAbstractItemView*>("Grid1")->currentIndex().row();
            responder(lista);
        });
        clic(ficha->findChild<QPushButton*>("cmdBuscar"));
        return fila;
    };
    const auto cancelar = [](QWidget& lista) { clic(lista.findChild<QAbstractButton*>("CmdCancelar")); };
    EXPECT_EQ(abrirLista(cancelar), 1);
    EXPECT_EQ(ficha->fila()[documen.cod_hoja], "00002");
    EXPECT_EQ(abrirLista(cancelar), 0);
    EXPECT_EQ(abrirLista([](QWidget& lista) {
                  clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 1);
                  aceptarLista(lista);
              }),
              0);
    EXPECT_EQ(abrirLista(cancelar), 1);
    EXPECT_TRUE(guion.mensajes.empty());
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {
// Every button of the papers' cards and of their pickers shows the hand: the card's own, the other-records
// button and each picture button beside a box.
TEST_F(PaginasPorTeclado, EveryButtonOfThePapersShowsTheHand)
{
    const auto sinMano = [](QWidget& pantalla) {
        QStringList nombres;
        for (QAbstractButton* b : pantalla.findChildren<QAbstractButton*>())
            if ((qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) && b->isVisible() &&
                b->cursor().shape() != Qt::PointingHandCursor)
                nombres << b->objectName() + " " + b->toolTip();
        return nombres;
    };
    for (const char* modelo : {"Finalización de la coordinación de seguridad y salud",
                               "Acreditación ante el colegio de acogida", "Acta de inicio de obra"}) {
        SCOPED_TRACE(modelo);
        FichaDocumento* ficha = nuevo(modelo);
        ASSERT_TRUE(ficha);
        EXPECT_EQ(sinMano(*ficha), QStringList());
        clic(ficha->boton("Cmdcancelar1"));
    }
    // A second sheet and certificate, so that each card shows its button of the other records.
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
                   "('00002', '00002', '2024-03-08', 'Hoja de presentación. Proyecto básico', 'A')");
    app.db.execute("INSERT INTO certific (cod_certif, cod_expte, cod_prom, tipo, asunto, localidad, fecha) "
                   "VALUES ('00002', '00002', '*', 2, 'Humedades', 'BÉJAR', '2024-03-08')");
    const std::pair<Ficha, bool> cartas[] = {
        {pantallas::fichaDocumento, true},   {pantallas::fichaHojaPresentacion, true},
        {pantallas::fichaCertificado, true}, {pantallas::fichaFinalObra, false},
        {pantallas::fichaEstudio, false},
    };
    for (const auto& [pantalla, conOtros] : cartas) {
        SCOPED_TRACE(pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(pantalla, {Accion::Editar, "00001", "00002"});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        if (conOtros) {
            EXPECT_TRUE(ficha->findChild<QPushButton*>("cmdBuscar")->isVisible());
        }
        EXPECT_EQ(sinMano(*ficha), QStringList());
    }
    auto ficha = abrirFicha<FichaDocumento>(pantallas::fichaDocumento, {Accion::Editar, "00001", "00002"});
    ASSERT_TRUE(ficha);
    QStringList enLista{"-"};
    alAbrirse([&](QWidget& lista) {
        enLista = sinMano(lista);
        clic(lista.findChild<QAbstractButton*>("CmdCancelar"));
    });
    clic(ficha->findChild<QPushButton*>("cmdBuscar"));
    EXPECT_EQ(enLista, QStringList());
}

} // namespace
} // namespace tavorix::test
namespace tavorix::test {
namespace {
// The page's captions are greyed for a document on show only; one opened for deletion greys the works' name
// alone.
TEST_F(PaginasPorTeclado, OnlyADocumentOnShowGreysItsPagesCaptions)
{
    for (const auto& [accion, grises] : {std::pair{Accion::Ver, true}, std::pair{Accion::Borrar, false}}) {
        SCOPED_TRACE(grises ? "VER" : "BORRAR");
        auto ficha = abrirFicha<FichaDocumento>(pantallas::fichaDocumento, {accion, "00002", "00002"});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        ASSERT_EQ(ficha->paginaMostrada(), 10);
        QStringList rotulos;
        for (QLabel* l : pagina(ficha.get())->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().trimmed().isEmpty() && l->isEnabled() == grises)
                rotulos << l->text();
        EXPECT_EQ(rotulos, QStringList());
        EXPECT_FALSE(ficha->findChild<QLabel*>("LabelDenomina")->isEnabled());
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {
// Deleting a commission's last paper of a kind through its card leaves the commission marked as having had
// one: the mark is only ever set by the cards.
TEST_F(PaginasPorTeclado, DeletingTheLastPaperOfAKindLeavesTheCommissionsMark)
{
    app.db.execute("DELETE FROM documen WHERE cod_expte = '00002' AND cod_hoja = '00002'");
    app.db.execute("UPDATE encargos SET documentos = 1, hoja_pres = 1, certifica = 1, estudio = 1, "
                   "f_o_estadi = 1 WHERE codigo = '00002'");
    struct Caso {
        Ficha pantalla;
        const Table* tabla;
        const FieldBase* encargo;
        const FieldBase* marca;
    };
    const Caso casos[] = {
        {pantallas::fichaDocumento, &documen, &documen.cod_expte, &encargos.documentos},
        {pantallas::fichaHojaPresentacion, &presenta, &presenta.cod_expte, &encargos.hoja_pres},
        {pantallas::fichaCertificado, &certific, &certific.cod_expte, &encargos.certifica},
        {pantallas::fichaEstudio, &estudio, &estudio.cod_expte, &encargos.estudio},
        {pantallas::fichaFinalObra, &final_ob, &final_ob.cod_expte, &encargos.f_o_estadi},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Borrar, {}, "00002"});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
        clic(ficha->boton("Cmdeliminar1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_TRUE(app.db.select(*caso.tabla, where(*caso.encargo, "00002")).empty());
        EXPECT_TRUE(app.db.find(encargos.codigo, "00002").value().value(*caso.marca).toLogical());
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {
// A card opened without a code on a commission with several records of its kind asks which, its list standing
// on the first; the record picked is the one the card opens on.
TEST_F(PaginasPorTeclado, ACardOfSeveralRecordsOpensOnTheOnePickedFromTheFirstRow)
{
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
                   "('00002', '00002', '2024-03-08', 'Hoja de presentación. Proyecto básico', 'A')");
    app.db.execute("INSERT INTO certific (cod_certif, cod_expte, cod_prom, tipo, asunto, localidad, fecha) "
                   "VALUES ('00002', '00002', '*', 2, 'Humedades', 'BÉJAR', '2024-03-08')");
    struct Caso {
        Ficha pantalla;
        const char* codigo;
    };
    for (const Caso& caso :
         {Caso{pantallas::fichaDocumento, "cod_hoja"}, Caso{pantallas::fichaHojaPresentacion, "cod_hoja"},
          Caso{pantallas::fichaCertificado, "cod_certif"}}) {
        for (const Accion accion : {Accion::Editar, Accion::Ver, Accion::Borrar}) {
            SCOPED_TRACE(std::string(caso.pantalla.nombre) + " " + std::to_string(static_cast<int>(accion)));
            int fila = -9;
            alAbrirse([&](QWidget& lista) {
                auto* rejilla = lista.findChild<QAbstractItemView*>("Grid1");
                fila = rejilla->currentIndex().row();
                clicCelda(rejilla, 1);
                aceptarLista(lista);
            });
            auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {accion, {}, "00002"});
            ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
            EXPECT_EQ(fila, 0);
            EXPECT_EQ(ficha->fila().value(QString(caso.codigo)).toText(), "00002");
        }
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {
// Where another commission's paper shares the code picked with the other-records button, as an old practice's
// import may leave them, the card brings its own commission's paper.
TEST_F(PaginasPorTeclado, TheOtherRecordsButtonBringsThePaperOfTheCardsCommission)
{
    // The other commission's papers of code 00002 lie before this commission's in the stored order.
    app.db.executeScript(
        "DELETE FROM documen WHERE cod_expte = '00002' AND cod_hoja = '00002';"
        "INSERT INTO documen (cod_expte, cod_hoja, tipo, concepto, construc, fecha) VALUES "
        "('00001', '00002', '10', 'Solicitud de libro de órdenes', 'Del otro encargo', '2024-03-01'),"
        "('00002', '00002', '10', 'Solicitud de libro de órdenes', 'De este encargo', '2024-03-02');"
        "INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
        "('00002', '00001', '2024-03-01', 'Hoja de presentación. Proyecto básico', 'A'),"
        "('00002', '00002', '2024-03-02', 'Hoja de presentación. Proyecto de ejecución', 'B');"
        "INSERT INTO certific (cod_certif, cod_expte, cod_prom, tipo, asunto, localidad, fecha) VALUES "
        "('00002', '00001', '*', 1, 'Del otro encargo', 'SALAMANCA', '2024-03-01'),"
        "('00002', '00002', '*', 1, 'De este encargo', 'BÉJAR', '2024-03-02');");
    int impresas = 0;
    registro.registrar(pantallas::imcopias, [&impresas](Contexto&, const PeticionImpresion&) -> Formulario* {
        ++impresas;
        return nullptr;
    });
    struct Caso {
        Ficha pantalla;
        QString tabla;
        QString codigo;
        QString noEsta;
    };
    const Caso casos[] = {
        {pantallas::fichaDocumento, "documen", "cod_hoja",
         "No se ha cumplimentado el Documento correspondiente"},
        {pantallas::fichaHojaPresentacion, "presenta", "cod_hoja",
         "No se ha cumplimentado la Hoja de Presentación correspondiente"},
        {pantallas::fichaCertificado, "certific", "cod_certif",
         "No se ha redactado el Informe o Certificado correspondiente"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, "00001", "00002"});
        ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
        alAbrirse([](QWidget& lista) {
            clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 1);
            aceptarLista(lista);
        });
        clic(ficha->findChild<QPushButton*>("cmdBuscar"));
        EXPECT_EQ(ficha->fila().value(caso.codigo).toText(), "00002");
        EXPECT_EQ(ficha->fila().value(u"cod_expte").toText(), "00002");
        EXPECT_EQ(ficha->fila().value(u"fecha").toDate(), Date(2024, 3, 2));

        // Removed meanwhile, it is not printed for the other commission's paper of its code.
        app.db.execute(
            QString("DELETE FROM %1 WHERE %2 = '00002' AND cod_expte = '00002'").arg(caso.tabla, caso.codigo));
        guion.espera(caso.noEsta);
        clic(ficha->boton("Cmdimprimir1"));
        EXPECT_TRUE(guion.cumplido());
    }
    EXPECT_EQ(impresas, 0);
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {
// A tick box of a presentation sheet changed from the keyboard governs its entries as a click does: the
// "Otros" text and the partial completion's dependants follow the space bar.
TEST_F(PaginasPorTeclado, ASheetsTickChangedWithTheSpaceBarGovernsItsEntries)
{
    auto ficha = abrirFicha<FormPlantilla>(pantallas::fichaHojaPresentacion, {Accion::Nuevo, {}, "00001"});
    ASSERT_TRUE(ficha);
    auto* arbol = ficha->findChild<QTreeWidget*>("oleTree");
    QTreeWidgetItem* nodo = nullptr;
    for (QTreeWidgetItem* n : arbol->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
        if (n->data(0, Qt::UserRole).toString() == "P06")
            nodo = n;
    ASSERT_TRUE(nodo);
    clicNodo(arbol, nodo);
    const auto visible = [&](const char* nombre) -> QWidget* {
        for (QWidget* w : ficha->findChildren<QWidget*>(nombre))
            if (w->isVisible())
                return w;
        return nullptr;
    };
    struct Caso {
        const char* marca;
        const char* dependiente;
    };
    for (const Caso caso :
         {Caso{"eeotros", "eeotrostx"}, Caso{"eefinalp", "eeflibro"}, Caso{"eefinalp", "eefejempla"}}) {
        SCOPED_TRACE(caso.dependiente);
        QWidget* marca = visible(caso.marca);
        QWidget* dependiente = visible(caso.dependiente);
        ASSERT_TRUE(marca && dependiente);
        EXPECT_FALSE(dependiente->isEnabled());
        QApplication::setActiveWindow(ficha->window());
        marca->setFocus();
        pulsar(Qt::Key_Space);
        EXPECT_TRUE(dependiente->isEnabled());
        pulsar(Qt::Key_Space);
        EXPECT_FALSE(dependiente->isEnabled());
    }
}

// A date typed and not left before Validar is pressed is stored as if the box had been left: on the order-book
// request the licence date typed last dates the document, and on an act a licence date before 1900 turns
// into today by its own rule.
TEST_F(PaginasPorTeclado, ADateTypedJustBeforeValidarFollowsItsRuleAsIfLeft)
{
    const auto teclearSinSalir = [](FichaDocumento* ficha, const char* nombre, const QString& texto) {
        QLineEdit* linea = caja(ficha, nombre);
        ASSERT_TRUE(linea) << nombre;
        QApplication::setActiveWindow(linea->window());
        QTest::mouseClick(linea, Qt::LeftButton);
        linea->selectAll();
        teclear(texto);
    };
    struct Caso {
        const char* modelo;
        const char* tipo;
        const char* antes;  ///< a date box filled and left first
        const char* ultima; ///< the date box typed and not left
        const char* tecleado;
        const FieldBase* campo;
        Date guardada;
        Date fecha;
    };
    const Date hoy = app.hoy();
    const Caso casos[] = {
        {"Solicitud de libro de órdenes", "10", "sl_fecha", "sl_licenc", "07-03-2024", &documen.sl_licenc,
         Date(2024, 3, 7), Date(2024, 3, 7)},
        {"Acta de inicio de obra", "24", "fecha", "sl_licenc", "01-01-1850", &documen.sl_licenc, hoy,
         Date(2024, 3, 5)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.modelo);
        FichaDocumento* ficha = nuevo(caso.modelo);
        ASSERT_TRUE(ficha);
        escribir(ficha, caso.antes, "05-03-2024");
        teclearSinSalir(ficha, caso.ultima, caso.tecleado);
        clic(ficha->boton("Cmdvalidar1"));
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.back().texto.toStdString();
        const Records filas = guardados(caso.tipo);
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas.front().value(*caso.campo).toDate(), caso.guardada);
        EXPECT_EQ(filas.front()[documen.fecha], caso.fecha);
        clic(ficha->boton("Cmdcancelar1"));
    }
}

} // namespace
} // namespace tavorix::test
