#include "clases/controles/cajas.h"
#include "forms/documents/ficha_documento.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

/// A document of the current commission made as the user makes one: the Documentos menu, a model clicked in
/// the tree, its page's boxes typed into and the card's own buttons.
class DocumentoDesdeMenuTest : public ConVentana {
protected:
    DocumentoDesdeMenuTest()
    {
        app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
            .require();
        cargarDocumentos(app);
        app.encargo = {"00001", app.db.find(encargos.codigo, "00001").value()[encargos.titulo]};
    }

    /// "Nuevo Documento" from the menu and the model of that name clicked in the tree; the card, or null.
    FichaDocumento* nuevo(const QString& modelo)
    {
        elegirDelMenu("Documentos/Documentos/Nuevo Documento");
        auto* ficha = abierta<FichaDocumento>();
        if (!ficha)
            return nullptr;
        auto* arbol = ficha->findChild<QTreeWidget*>("oleTree");
        const QList<QTreeWidgetItem*> nodos = arbol->findItems(modelo, Qt::MatchExactly | Qt::MatchRecursive);
        if (nodos.size() != 1)
            return nullptr;
        clicNodo(arbol, nodos.front());
        return ficha;
    }

    /// "Editar Documento actual" from the menu, on a commission with one document.
    FichaDocumento* editar()
    {
        elegirDelMenu("Documentos/Documentos/Editar Documento actual");
        return abierta<FichaDocumento>();
    }

    static QWidget* pagina(FichaDocumento* ficha) { return ficha->findChild<QTabWidget*>()->currentWidget(); }

    /// The box the user types into: a date box's text, or the line itself.
    static QLineEdit* caja(FichaDocumento* ficha, const char* nombre)
    {
        QWidget* w = pagina(ficha)->findChild<QWidget*>(nombre);
        if (auto* fecha = dynamic_cast<CajaFecha*>(w))
            return fecha->texto();
        return qobject_cast<QLineEdit*>(w);
    }

    /// Clicks into the box, types over what it holds and leaves it with Tab (a date box past its calendar).
    static void escribir(FichaDocumento* ficha, const char* nombre, const QString& texto)
    {
        QLineEdit* linea = caja(ficha, nombre);
        ASSERT_TRUE(linea) << nombre;
        QApplication::setActiveWindow(linea->window());
        QTest::mouseClick(linea, Qt::LeftButton);
        linea->selectAll();
        if (texto.isEmpty())
            pulsar(Qt::Key_Delete);
        else
            teclear(texto);
        pulsar(Qt::Key_Tab);
        if (dynamic_cast<CajaFecha*>(pagina(ficha)->findChild<QWidget*>(nombre)))
            pulsar(Qt::Key_Tab);
    }

    QToolButton* boton(FichaDocumento* ficha, const char* nombre)
    {
        return pagina(ficha)->findChild<QToolButton*>(nombre);
    }

    /// The commission's stored documents of the model type.
    Records guardados(const QString& tipo)
    {
        Records filas;
        for (const Record& r : app.db.select(documen, where(documen.cod_expte, "00001")))
            if (r[documen.tipo] == tipo)
                filas.push_back(r);
        return filas;
    }

    /// Aceptar on a page whose date is missing: the frame's refusal, as a warning with its title.
    void aceptarSinFecha(FichaDocumento* ficha)
    {
        guion.espera("Debe introducir la fecha correspondiente del documento");
        clic(ficha->boton("Cmdaceptar1"));
        ASSERT_FALSE(guion.mensajes.empty());
        EXPECT_EQ(guion.mensajes.back().texto, "Debe introducir la fecha correspondiente del documento");
        EXPECT_EQ(guion.mensajes.back().titulo, "Error: Fecha desconocida");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
        EXPECT_EQ(guion.mensajes.back().botones, Botones::Aceptar);
    }

    bool marcado() { return app.db.find(encargos.codigo, "00001").value()[encargos.documentos]; }

    const Date hoy = app.hoy();
};

// The certificates that close the works and name the builder on their own: the end-of-works date is the only
// date asked; it dates the document, and the dates of every other page are today.
TEST_F(DocumentoDesdeMenuTest, AFinalCertificateIsDatedByItsEndOfWorksDate)
{
    const std::pair<QString, QString> modelos[] = {
        {"Certificado final de la dirección de obra", "05"},
        {"Certificado de legalización de edificación", "06"},
        {"Certificado final de obra con proyecto de ingeniero", "08"},
    };
    for (const auto& [modelo, tipo] : modelos) {
        SCOPED_TRACE(modelo.toStdString());
        app.db.execute("UPDATE encargos SET documentos = 0 WHERE codigo = '00001'");
        FichaDocumento* ficha = nuevo(modelo);
        ASSERT_TRUE(ficha);
        EXPECT_EQ(caja(ficha, "construc")->text(), "Construcciones del Tormes, S.A.");
        EXPECT_EQ(caja(ficha, "fecha_fo")->text(), "");

        aceptarSinFecha(ficha);
        EXPECT_EQ(QApplication::focusWidget(), caja(ficha, "fecha_fo"));
        EXPECT_TRUE(guardados(tipo).empty());

        escribir(ficha, "fecha_fo", "10-03-2024");
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_FALSE(abierta<FichaDocumento>());
        const Records filas = guardados(tipo);
        ASSERT_EQ(filas.size(), 1u);
        const Record& r = filas.front();
        EXPECT_EQ(r[documen.concepto], modelo);
        EXPECT_EQ(r[documen.fecha_fo], Date(2024, 3, 10));
        EXPECT_EQ(r[documen.fecha], Date(2024, 3, 10));
        EXPECT_EQ(r[documen.construc], "Construcciones del Tormes, S.A.");
        EXPECT_EQ(r[documen.constr_cod], "");
        EXPECT_EQ(r[documen.fecha_do], Date(2024, 1, 22)) << "the commission's date";
        for (const FieldBase* otra :
             {&documen.fecha_arq, &documen.sl_fecha, &documen.sl_licenc, &documen.sr_fecha})
            EXPECT_EQ(r.value(*otra).toDate(), hoy) << otra->name().toStdString();
        EXPECT_TRUE(marcado());
    }
}

// The joint certificate asks for its three dates in their order; the technical architect's is the document's
// own date, made today when typed before 1900, and the other two change nothing else when left.
TEST_F(DocumentoDesdeMenuTest, AJointCertificateAsksForEachOfItsThreeDates)
{
    FichaDocumento* ficha = nuevo("Certificado final de la dirección de obra conjunto");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 7);
    const QStringList grupos{" ARQUITECTO TECNICO ", " ARQUITECTO "};
    QStringList vistos;
    for (const QGroupBox* grupo : pagina(ficha)->findChildren<QGroupBox*>())
        vistos << grupo->title();
    EXPECT_EQ(vistos, grupos);

    escribir(ficha, "fecha", "03-03-1850");
    EXPECT_EQ(caja(ficha, "fecha")->text(), "15-03-2024");
    aceptarSinFecha(ficha);
    EXPECT_EQ(QApplication::focusWidget(), caja(ficha, "fecha_fo"));
    escribir(ficha, "fecha_fo", "01-03-2024");
    EXPECT_EQ(caja(ficha, "fecha")->text(), "15-03-2024");
    aceptarSinFecha(ficha);
    EXPECT_EQ(QApplication::focusWidget(), caja(ficha, "fecha_arq"));
    escribir(ficha, "fecha_arq", "02-03-2024");
    EXPECT_EQ(caja(ficha, "fecha")->text(), "15-03-2024");
    EXPECT_TRUE(guardados("07").empty());

    clic(ficha->boton("Cmdaceptar1"));
    const Records filas = guardados("07");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas.front()[documen.fecha], hoy);
    EXPECT_EQ(filas.front()[documen.fecha_fo], Date(2024, 3, 1));
    EXPECT_EQ(filas.front()[documen.fecha_arq], Date(2024, 3, 2));
}

// The settlement certificate is dated by the technical architect's date, stored as the end of the works, and
// carries the settled amount; Validar stores it and stays.
TEST_F(DocumentoDesdeMenuTest, ASettlementCertificateCarriesItsAmountAndIsDatedByTheEndOfWorks)
{
    FichaDocumento* ficha = nuevo("Certificado de la liquidación final de la obra");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 9);
    escribir(ficha, "fecha_fo", "20-02-2024");
    escribir(ficha, "fecha_arq", "21-02-2024");
    escribir(ficha, "fl_pem", "1234.56");
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_EQ(abierta<FichaDocumento>(), ficha);
    const Records filas = guardados("09");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas.front()[documen.fecha], Date(2024, 2, 20));
    EXPECT_EQ(filas.front()[documen.fecha_fo], Date(2024, 2, 20));
    EXPECT_EQ(filas.front()[documen.fecha_arq], Date(2024, 2, 21));
    EXPECT_EQ(filas.front()[documen.fl_pem], *Decimal::parse(u"1234.56"));
}

// The builder of a final certificate may be typed or picked from the builders' list: a search left with Esc
// keeps what was typed, and a pick writes the builder's name alone.
TEST_F(DocumentoDesdeMenuTest, AFinalCertificatesBuilderIsTypedOrPickedByName)
{
    FichaDocumento* ficha = nuevo("Certificado final de la dirección de obra");
    ASSERT_TRUE(ficha);
    escribir(ficha, "construc", "Obras Pérez");
    QToolButton* pick = boton(ficha, "cmdconstructor");
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->toolTip(), "Seleccionar Constructor");
    QString titulo;
    alAbrirse([&](QWidget& lista) {
        titulo = lista.windowTitle();
        pulsar(Qt::Key_Escape);
    });
    clic(pick);
    EXPECT_EQ(titulo, "Constructores y Subcontratas");
    EXPECT_EQ(caja(ficha, "construc")->text(), "Obras Pérez");
    alAbrirse([&](QWidget& lista) { aceptarLista(lista); });
    clic(pick);
    EXPECT_EQ(caja(ficha, "construc")->text(), "Construcciones del Tormes, S.A.");
    escribir(ficha, "fecha_fo", "10-03-2024");
    clic(ficha->boton("Cmdaceptar1"));
    const Records filas = guardados("05");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas.front()[documen.construc], "Construcciones del Tormes, S.A.");
    EXPECT_EQ(filas.front()[documen.constr_cod], "");
}

// The order-book request names a member of the commission picked in his list: his name and number are
// replaced, the member code set when the document was made stays; the document is dated by the date left
// last, and the licence's file number is cut to its ten characters.
TEST_F(DocumentoDesdeMenuTest, AnOrderBookRequestNamesThePickedMemberAndTheDateLeftLast)
{
    FichaDocumento* ficha = nuevo("Solicitud de libro de órdenes");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 10);
    EXPECT_EQ(caja(ficha, "sl_col")->text(), "Begoña Núñez Arroyo");
    QToolButton* pick = boton(ficha, "cmdcolegiado");
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->toolTip(), "Seleccionar Colegiado");
    int filas = -1;
    alAbrirse([&](QWidget& lista) {
        auto* rejilla = lista.findChild<QAbstractItemView*>("Grid1");
        filas = rejilla->model()->rowCount();
        clicCelda(rejilla, 1);
        aceptarLista(lista);
    });
    clic(pick);
    EXPECT_EQ(filas, 2);
    EXPECT_EQ(caja(ficha, "sl_col")->text(), "Andrés Ortega Peña");

    escribir(ficha, "sl_fecha", "01-03-2024");
    escribir(ficha, "sl_licenc", "12-02-2024");
    escribir(ficha, "sl_lic_exp", "LIC-2024/0077");
    EXPECT_EQ(caja(ficha, "sl_lic_exp")->text(), "LIC-2024/0");
    clic(ficha->boton("Cmdaceptar1"));
    const Records guardado = guardados("10");
    ASSERT_EQ(guardado.size(), 1u);
    const Record& r = guardado.front();
    EXPECT_EQ(r[documen.sl_col], "Andrés Ortega Peña");
    EXPECT_EQ(r[documen.sl_ncol], 1377);
    EXPECT_EQ(r[documen.sl_cod_apa], "00001");
    EXPECT_EQ(r[documen.sl_fecha], Date(2024, 3, 1));
    EXPECT_EQ(r[documen.sl_licenc], Date(2024, 2, 12));
    EXPECT_EQ(r[documen.fecha], Date(2024, 2, 12));
    EXPECT_EQ(r[documen.sl_lic_exp], "LIC-2024/0");
}

// The renunciation asks only for its request date; the budget comes from the commission, the percentage of
// works done takes two decimals, the report of the reasons is ticked, and the addressee has no locality.
TEST_F(DocumentoDesdeMenuTest, ARenunciationIsStoredWithItsBudgetPercentageAndReasons)
{
    FichaDocumento* ficha = nuevo("Renuncia a la continuidad de la actuación profesional");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 11);
    EXPECT_EQ(caja(ficha, "sr_col")->text(), "Begoña Núñez Arroyo");
    EXPECT_EQ(caja(ficha, "sr_pem")->text(), "1.250.000,00");
    EXPECT_FALSE(caja(ficha, "localidad") && caja(ficha, "localidad")->isVisible());
    EXPECT_EQ(caja(ficha, "autoridad")->text(), "Alcalde-Presidente");
    escribir(ficha, "sr_porc", "45.75");
    auto* motivo = pagina(ficha)->findChild<QCheckBox*>("sr_motivo");
    ASSERT_TRUE(motivo);
    EXPECT_EQ(motivo->text(), "Adjuntar Informe de Motivo de la Renuncia");
    QTest::mouseClick(motivo, Qt::LeftButton, {}, QPoint(5, motivo->height() / 2));
    EXPECT_TRUE(motivo->isChecked());

    aceptarSinFecha(ficha);
    EXPECT_EQ(QApplication::focusWidget(), caja(ficha, "sr_fecha"));
    escribir(ficha, "sr_fecha", "05-03-2024");
    clic(ficha->boton("Cmdaceptar1"));
    const Records guardado = guardados("11");
    ASSERT_EQ(guardado.size(), 1u);
    const Record& r = guardado.front();
    EXPECT_EQ(r[documen.sr_fecha], Date(2024, 3, 5));
    EXPECT_EQ(r[documen.fecha], Date(2024, 3, 5));
    EXPECT_EQ(r[documen.sr_porc], *Decimal::parse(u"45.75"));
    EXPECT_TRUE(r[documen.sr_motivo]);
    EXPECT_EQ(r[documen.sr_pem], *Decimal::parse(u"1250000"));
    EXPECT_EQ(r[documen.sr_col], "Begoña Núñez Arroyo");
    EXPECT_EQ(r[documen.sr_ncol], 1204);
}

// A commission without members: the request names nobody, and its member list has no row to pick.
TEST_F(DocumentoDesdeMenuTest, ARequestOfACommissionWithoutMembersNamesNobody)
{
    app.db.execute("DELETE FROM enc_apas WHERE codigo = '00001'");
    FichaDocumento* ficha = nuevo("Solicitud de libro de órdenes");
    ASSERT_TRUE(ficha);
    EXPECT_EQ(caja(ficha, "sl_col")->text(), "");
    int filas = -1;
    alAbrirse([&](QWidget& lista) {
        filas = lista.findChild<QAbstractItemView*>("Grid1")->model()->rowCount();
        aceptarLista(lista);
    });
    clic(boton(ficha, "cmdcolegiado"));
    EXPECT_EQ(filas, 0);
    EXPECT_EQ(caja(ficha, "sl_col")->text(), "");
    clic(ficha->boton("Cmdcancelar1"));
}

} // namespace
} // namespace tavorix::test
