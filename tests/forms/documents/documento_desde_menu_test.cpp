#include "clases/controles/cajas.h"
#include "clases/lista.h"
#include "clases/pantallas/documentos.h"
#include "forms/documents/documentos_del_menu.h"
#include "forms/documents/ficha_documento.h"
#include "forms/documents/ficha_estudio.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <optional>

namespace tavorix::test {
namespace {
/// A document of the current commission made as the user makes one: the Documentos menu, a model clicked in
/// the tree, its page's boxes typed into and the card's own buttons.
class DocumentoDesdeMenuTest : public DocumentosDelMenu {
protected:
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
        QApplication::setActiveWindow(ficha->window());
        clic(ficha->boton("Cmdaceptar1"));
        ASSERT_FALSE(guion.mensajes.empty());
        EXPECT_EQ(guion.mensajes.back().texto, "Debe introducir la fecha correspondiente del documento");
        EXPECT_EQ(guion.mensajes.back().titulo, "Error: Fecha desconocida");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
        EXPECT_EQ(guion.mensajes.back().botones, Botones::Aceptar);
    }

    bool marcado() { return app.db.find(encargos.codigo, "00001").value()[encargos.documentos]; }

    /// Clicks the notes button and, in the section's editor, reads its text and answers: the text typed at the
    /// end and Aceptar, or Cancelar when none is given.
    QString editarSeccion(QToolButton* boton, const std::optional<QString>& anadir)
    {
        QString mostrado, titulo;
        alAbrirse([&](QWidget& editor) {
            titulo = editor.windowTitle();
            auto* texto = editor.findChild<QPlainTextEdit*>("Edit1");
            mostrado = texto->toPlainText();
            if (!anadir) {
                clic(editor.findChild<QAbstractButton*>("CmdCancelar"));
                return;
            }
            texto->setFocus();
            texto->moveCursor(QTextCursor::End);
            teclear(*anadir);
            clic(editor.findChild<QAbstractButton*>("CmdAceptar"));
        });
        clic(boton);
        return mostrado;
    }

    /// A stored document of the commission on the model of that name, for the card to edit.
    void guardarDocumento(const QString& modelo, const QString& notas = {})
    {
        const std::optional<Record> m = app.db.first(hojas, where(hojas.concepto, modelo));
        ASSERT_TRUE(m);
        app.db.execute(
            "INSERT INTO documen (cod_expte, cod_hoja, tipo, concepto, denomina, fecha, sl_licenc, fecha_fo, "
            "notas) VALUES ('00001', '00003', ?, ?, ?, '2024-02-01', '2024-01-10', '2024-01-31', ?)",
            {(*m)[hojas.tipo], modelo, "Edificio de 12 viviendas y garaje en la calle Peña de Francia", notas});
    }

    /// The toolbar's button for its entry of that name, as the user clicks it.
    QAbstractButton* botonDeLaBarra(const char* nombre)
    {
        entradaDelMenu({});
        auto* barra = ventana->findChild<QToolBar*>("mibarra");
        auto* accion = barra ? barra->findChild<QAction*>(nombre) : nullptr;
        return accion ? qobject_cast<QAbstractButton*>(barra->widgetForAction(accion)) : nullptr;
    }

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
    int siguiente = 3; // after the other commission's two documents: one series for every commission
    for (const auto& [modelo, tipo] : modelos) {
        SCOPED_TRACE(modelo.toStdString());
        app.db.execute("UPDATE encargos SET documentos = 0 WHERE codigo = '00001'");
        FichaDocumento* ficha = nuevo(modelo);
        ASSERT_TRUE(ficha);
        EXPECT_EQ(QApplication::focusWidget(), ficha->findChild<QTreeWidget*>("oleTree"))
            << "the model clicked";
        auto* codigo = ficha->findChild<QLineEdit*>("cod_hoja");
        ASSERT_TRUE(codigo);
        const QString propuesto = codigo->text();
        EXPECT_EQ(propuesto, QString::number(siguiente++).rightJustified(5, '0'));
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
        EXPECT_EQ(r[documen.cod_hoja], propuesto);
        EXPECT_EQ(r[documen.fecha_fo], Date(2024, 3, 10));
        EXPECT_EQ(r[documen.fecha], Date(2024, 3, 10));
        EXPECT_EQ(r[documen.construc], "Construcciones del Tormes, S.A.");
        EXPECT_EQ(r[documen.constr_cod], "");
        EXPECT_EQ(r[documen.fecha_do], Date(2024, 1, 22)) << "the commission's date";
        EXPECT_EQ(r[documen.colegio], 37);
        EXPECT_EQ(r[documen.denomina], "Edificio de 12 viviendas y garaje en la calle Peña de Francia");
        EXPECT_EQ(r[documen.localidad], "SALAMANCA");
        EXPECT_EQ(r[documen.vc_dir_eje], "Begoña Núñez Arroyo");
        EXPECT_EQ(r[documen.sl_cod_apa], "00001");
        EXPECT_EQ(r[documen.sr_pem], *Decimal::parse(u"1250000"));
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

// The notices to the town hall come addressed to its mayor and council, with the forms of address that the
// municipality of the works keeps, and dated by the commission: they are accepted as they open.
TEST_F(DocumentoDesdeMenuTest, ANoticeToTheTownHallIsAddressedAndDatedAsItOpens)
{
    // The code of Salamanca's municipality is also that of one in another province, stored first.
    app.db.execute("DELETE FROM munici WHERE cod_muni = '0274'");
    app.db.execute("INSERT INTO munici (provincia, municipio, nombre, cod_muni, autoridad, institucio) VALUES "
                   "(8, 274, 'Súria', '0274', 'Sr.', 'Sres.'), "
                   "(37, 274, 'Salamanca', '0274', 'Ilmo. Sr.', 'Excmo.')");
    const std::pair<QString, QString> modelos[] = {
        {"Comunicación del visado del encargo al ayuntamiento", "Fecha dirección obra"},
        {"Nombramiento de coordinador de seguridad y salud", "Fecha comunicación"},
        {"Comunicación de nombramiento de dirección de obra", "Fecha dirección obra"},
    };
    for (const auto& [modelo, fecha] : modelos) {
        SCOPED_TRACE(modelo.toStdString());
        FichaDocumento* ficha = nuevo(modelo);
        ASSERT_TRUE(ficha);
        QStringList etiquetas;
        for (const QLabel* l : pagina(ficha)->findChildren<QLabel*>())
            etiquetas << l->text();
        EXPECT_TRUE(etiquetas.contains(fecha)) << etiquetas.join("|").toStdString();
        EXPECT_EQ(caja(ficha, "localidad")->text(), "SALAMANCA");
        EXPECT_EQ(caja(ficha, "autoridad")->text(), "Alcalde-Presidente");
        EXPECT_EQ(caja(ficha, "institucio")->text(), "Ayuntamiento");
        EXPECT_EQ(caja(ficha, "tratam_aut")->text(), "Ilmo. Sr.");
        EXPECT_EQ(caja(ficha, "tratam_ins")->text(), "Excmo.");
        EXPECT_EQ(caja(ficha, "fecha_do")->text(), "22-01-2024");
        if (ficha->paginaMostrada() == 18) {
            EXPECT_TRUE(etiquetas.contains("Autor del Estudio de S.S."));
            EXPECT_EQ(caja(ficha, "vc_aut_ess")->text(), "Begoña Núñez Arroyo");
            EXPECT_EQ(boton(ficha, "cmdtecnico")->toolTip(), "Seleccionar Técnico");
        }
        const QString tipo = QString::number(ficha->paginaMostrada());
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_FALSE(abierta<FichaDocumento>());
        const Records filas = guardados(tipo);
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas.front()[documen.fecha_do], Date(2024, 1, 22));
        EXPECT_EQ(filas.front()[documen.tratam_aut], "Ilmo. Sr.");
        EXPECT_EQ(filas.front()[documen.tratam_ins], "Excmo.");
    }
}

// The joint certificate under the building code: the licence date is its own, the technical architect's date
// is the document's, the other two have no rule; the two lists it carries start off and are ticked.
TEST_F(DocumentoDesdeMenuTest, AJointCertificateUnderTheBuildingCodeKeepsEachDateWhereItWasTyped)
{
    FichaDocumento* ficha = nuevo("Certificado final de obra conjunto según el C.T.E.");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 20);
    auto* modificaciones = pagina(ficha)->findChild<QCheckBox*>("fl_rel_mod");
    auto* controles = pagina(ficha)->findChild<QCheckBox*>("fl_rel_ctl");
    ASSERT_TRUE(modificaciones && controles);
    EXPECT_EQ(modificaciones->text(), "Relación de modificaciones (C.T.E. Anejo II.3.3.a)");
    EXPECT_EQ(controles->text(), "Relación de controles y resultados(C.T.E. Anejo II.3.3.b)");
    EXPECT_FALSE(modificaciones->isChecked());
    EXPECT_FALSE(controles->isChecked());

    escribir(ficha, "fecha", "04-03-2024");
    escribir(ficha, "sl_licenc", "10-01-2024");
    EXPECT_EQ(caja(ficha, "sl_licenc")->text(), "10-01-2024");
    EXPECT_EQ(caja(ficha, "fecha")->text(), "04-03-2024");
    escribir(ficha, "fecha_fo", "01-03-2024");
    escribir(ficha, "fecha_arq", "");
    EXPECT_EQ(caja(ficha, "fecha_arq")->text(), "");
    EXPECT_EQ(caja(ficha, "fecha")->text(), "04-03-2024");
    aceptarSinFecha(ficha);
    EXPECT_EQ(QApplication::focusWidget(), caja(ficha, "fecha_arq"));
    escribir(ficha, "fecha_arq", "02-03-2024");
    escribir(ficha, "sl_lic_exp", "118/2024");
    for (QCheckBox* casilla : {modificaciones, controles})
        QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(5, casilla->height() / 2));
    clic(ficha->boton("Cmdaceptar1"));
    const Records filas = guardados("20");
    ASSERT_EQ(filas.size(), 1u);
    const Record& r = filas.front();
    EXPECT_EQ(r[documen.fecha], Date(2024, 3, 4));
    EXPECT_EQ(r[documen.sl_licenc], Date(2024, 1, 10));
    EXPECT_EQ(r[documen.fecha_fo], Date(2024, 3, 1));
    EXPECT_EQ(r[documen.fecha_arq], Date(2024, 3, 2));
    EXPECT_EQ(r[documen.sl_lic_exp], "118/2024");
    EXPECT_TRUE(r[documen.fl_rel_mod]);
    EXPECT_TRUE(r[documen.fl_rel_ctl]);
}

// The list of modifications, edited from the menu as its commission's only document: its date takes today on
// entry and is stored so; the list is a notes section with no text of its own to start with; the contractor is
// picked by name alone.
TEST_F(DocumentoDesdeMenuTest, AListOfModificationsIsDatedTodayAndKeepsItsListInTheNotes)
{
    guardarDocumento("Modificaciones respecto del proyecto");
    FichaDocumento* ficha = editar();
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 21);
    EXPECT_FALSE(ficha->findChild<QWidget*>("cmdBuscar")->isVisible()) << "the commission's only document";
    EXPECT_EQ(caja(ficha, "fecha")->text(), "01-02-2024");
    QApplication::setActiveWindow(ficha->window());
    QTest::mouseClick(caja(ficha, "sl_lic_exp"), Qt::LeftButton);
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), caja(ficha, "sl_licenc")) << enfocado().toStdString();
    pulsar(Qt::Key_Tab);
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), caja(ficha, "fecha")) << enfocado().toStdString();
    EXPECT_EQ(caja(ficha, "fecha")->text(), "15-03-2024");

    QToolButton* notas = boton(ficha, "cmdeditmemo");
    ASSERT_TRUE(notas);
    EXPECT_EQ(notas->toolTip(), "Editar texto");
    EXPECT_EQ(editarSeccion(notas, QString("Cambio de carpinteria exterior")), "");
    alAbrirse([&](QWidget& lista) { aceptarLista(lista); });
    clic(boton(ficha, "cmdconstructor"));
    clic(ficha->boton("Cmdaceptar1"));
    const Records filas = guardados("21");
    ASSERT_EQ(filas.size(), 1u);
    const Record& r = filas.front();
    EXPECT_EQ(r[documen.fecha], hoy);
    EXPECT_EQ(r[documen.sl_licenc], Date(2024, 1, 10));
    EXPECT_EQ(r[documen.notas], "[#LISTADO DE MODIFICACIONES ACORDADAS]\rCambio de carpinteria exterior");
    EXPECT_EQ(r[documen.construc], "Construcciones del Tormes, S.A.");
    EXPECT_EQ(r[documen.constr_cod], "");
}

// A stoppage at the promoter's decision, made from the menu: the contractor picked is kept with his code, the
// licence left empty is today, the act date is today on entry, the notice proposes fifteen days, and the
// section of the deterioration the promoter takes on starts with its own sentence.
TEST_F(DocumentoDesdeMenuTest, AStoppageActIsStoredWithItsContractorNoticeAndSection)
{
    FichaDocumento* ficha = nuevo("Acta de paralización por decisión del promotor");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 22);
    QStringList etiquetas;
    for (const QLabel* l : pagina(ficha)->findChildren<QLabel*>())
        etiquetas << l->text();
    for (const char* texto :
         {"Contratista", "Coordinador de S.S.", "Expte. Licencia de obras", "Fecha Licencia de obras",
          "Fecha Acta", "% Obra ejecutada", "Preaviso reanudacion obra", "días",
          "ASUME EL PROMOTOR EL DETERIORO NO OPONIBLE AL CONTRATISTA NI DF"})
        EXPECT_TRUE(etiquetas.contains(texto)) << texto;
    EXPECT_EQ(caja(ficha, "construc")->text(), "Construcciones del Tormes, S.A.");

    alAbrirse([&](QWidget& lista) { aceptarLista(lista); });
    clic(boton(ficha, "cmdconstructor"));
    escribir(ficha, "sl_lic_exp", "LIC-22");
    escribir(ficha, "sl_licenc", "");
    EXPECT_EQ(caja(ficha, "sl_licenc")->text(), "15-03-2024");
    QApplication::setActiveWindow(ficha->window());
    QTest::mouseClick(caja(ficha, "fecha"), Qt::LeftButton);
    EXPECT_EQ(caja(ficha, "fecha")->text(), "15-03-2024");
    escribir(ficha, "fecha", "14-03-2024");
    escribir(ficha, "pr_porc_ob", "45.5");
    QTest::mouseClick(caja(ficha, "pr_notif"), Qt::LeftButton);
    EXPECT_EQ(caja(ficha, "pr_notif")->text(), "15");
    pulsar(Qt::Key_Tab);

    const QString propuesto = editarSeccion(boton(ficha, "cmdeditmemo"), QString());
    EXPECT_TRUE(propuesto.startsWith("Consiguientemente, asume el Promotor")) << propuesto.toStdString();
    EXPECT_TRUE(propuesto.contains("contratista", Qt::CaseInsensitive));
    clic(ficha->boton("Cmdaceptar1"));
    const Records filas = guardados("22");
    ASSERT_EQ(filas.size(), 1u);
    const Record& r = filas.front();
    EXPECT_EQ(r[documen.construc], "Construcciones del Tormes, S.A.");
    EXPECT_EQ(r[documen.constr_cod], "00001");
    EXPECT_EQ(r[documen.sl_lic_exp], "LIC-22");
    EXPECT_EQ(r[documen.sl_licenc], hoy);
    EXPECT_EQ(r[documen.fecha], Date(2024, 3, 14));
    EXPECT_EQ(r[documen.pr_porc_ob], *Decimal::parse(u"45.5"));
    EXPECT_EQ(r[documen.pr_notif], 15);
    EXPECT_EQ(r[documen.notas],
              "[#ASUME EL PROMOTOR EL DETERIORO NO OPONIBLE AL CONTRATISTA NI D.F.]\r" + propuesto);
}

// The stoppage for the contractor's abandonment has its own section: a document holding the other stoppage's
// is offered this one's sentence, which names the works management alone.
TEST_F(DocumentoDesdeMenuTest, TheAbandonmentsSectionIsItsOwnBesideTheOtherStoppages)
{
    guardarDocumento("Acta de paralización por abandono del contratista",
                     "[#ASUME EL PROMOTOR EL DETERIORO NO OPONIBLE AL CONTRATISTA NI D.F.]\nOtra cosa");
    FichaDocumento* ficha = editar();
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 23);
    QStringList etiquetas;
    for (const QLabel* l : pagina(ficha)->findChildren<QLabel*>())
        etiquetas << l->text();
    EXPECT_TRUE(etiquetas.contains("ASUME EL PROMOTOR EL DETERIORO NO OPONIBLE A LA DF"));
    const QString propuesto = editarSeccion(boton(ficha, "cmdeditmemo"), QString());
    EXPECT_TRUE(propuesto.startsWith("Consiguientemente, asume el Promotor")) << propuesto.toStdString();
    EXPECT_TRUE(propuesto.contains("Dirección Facultativa"));
    EXPECT_FALSE(propuesto.contains("contratista", Qt::CaseInsensitive));
    clic(ficha->boton("Cmdaceptar1"));
    const Records filas = guardados("23");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas.front()[documen.notas],
              "[#ASUME EL PROMOTOR EL DETERIORO NO OPONIBLE AL CONTRATISTA NI D.F.]\r\nOtra cosa\r\n\r\n"
              "[#ASUME EL PROMOTOR EL DETERIORO NO OPONIBLE A LA D.F.]\r" +
                  propuesto);
}

// The act of reception asks for its three dates in the order of its page: the act date takes today as the
// refusal gives it the keyboard, the licence date left empty is today, the end of the works must be typed.
// Its three sections offer their own texts, and a cancelled one leaves the notes as they were.
TEST_F(DocumentoDesdeMenuTest, AReceptionActAsksForItsDatesInTheOrderOfItsPage)
{
    FichaDocumento* ficha = nuevo("Acta de recepción de edificio terminado");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 25);
    const QList<QToolButton*> secciones = pagina(ficha)->findChildren<QToolButton*>("cmdeditmemo");
    ASSERT_EQ(secciones.size(), 3);
    const QString recepcion = editarSeccion(secciones[0], std::nullopt);
    EXPECT_TRUE(recepcion.startsWith("- Que recibe la obra a reserva")) << recepcion.toStdString();
    EXPECT_TRUE(recepcion.contains("treinta (30) días")) << recepcion.toStdString();
    EXPECT_EQ(editarSeccion(secciones[1], std::nullopt),
              "- La retención del 5% del coste de ejecución material de la obra");
    EXPECT_EQ(editarSeccion(secciones[2], std::nullopt), "Detalle de los defectos observados:");

    aceptarSinFecha(ficha);
    EXPECT_EQ(QApplication::focusWidget(), caja(ficha, "fecha"));
    EXPECT_EQ(caja(ficha, "fecha")->text(), "15-03-2024");
    aceptarSinFecha(ficha);
    EXPECT_EQ(QApplication::focusWidget(), caja(ficha, "sl_licenc"));
    pulsar(Qt::Key_Tab); // past its calendar
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(caja(ficha, "sl_licenc")->text(), "15-03-2024");
    aceptarSinFecha(ficha);
    EXPECT_EQ(QApplication::focusWidget(), caja(ficha, "fecha_fo"));
    escribir(ficha, "fecha_fo", "28-02-2024");
    clic(ficha->boton("Cmdaceptar1"));
    const Records filas = guardados("25");
    ASSERT_EQ(filas.size(), 1u);
    const Record& r = filas.front();
    EXPECT_EQ(r[documen.fecha], hoy);
    EXPECT_EQ(r[documen.sl_licenc], hoy);
    EXPECT_EQ(r[documen.fecha_fo], Date(2024, 2, 28));
    EXPECT_EQ(r[documen.notas], "");
}

// While the card is open its three menu entries and its toolbar button stand disabled, and return with it
// closed.
TEST_F(DocumentoDesdeMenuTest, TheCardsEntriesStandDisabledWhileItIsOpen)
{
    const QStringList entradas{"Documentos/Documentos/Nuevo Documento",
                               "Documentos/Documentos/Editar Documento actual",
                               "Documentos/Documentos/Ver Documento actual"};
    FichaDocumento* ficha = nuevo("Comunicación de dirección de obra del colegiado");
    ASSERT_TRUE(ficha);
    QAbstractButton* boton = botonDeLaBarra("CmdDocumentos");
    ASSERT_TRUE(boton);
    for (const QString& ruta : entradas)
        EXPECT_FALSE(entradaDelMenu(ruta)->isEnabled()) << ruta.toStdString();
    EXPECT_FALSE(boton->isEnabled());
    clic(ficha->boton("Cmdcancelar1"));
    ASSERT_FALSE(abierta<FichaDocumento>());
    for (const QString& ruta : entradas)
        EXPECT_TRUE(entradaDelMenu(ruta)->isEnabled()) << ruta.toStdString();
    EXPECT_TRUE(boton->isEnabled());
}

// The refusals of the opening, each in its words, under its title, with its icon and buttons.
TEST_F(DocumentoDesdeMenuTest, ACardThatCannotOpenSaysWhy)
{
    struct Caso {
        QString encargo;
        std::function<void()> abrir;
        Mensaje mensaje;
        Respuesta respuesta = Respuesta::Aceptar;
    };
    const Caso casos[] = {
        {"",
         [&] { elegirDelMenu("Documentos/Documentos/Nuevo Documento"); },
         {"No existe Encargo seleccionado.\nNo es posible continuar con la opción solicitada.", "TAVORIX",
          Icono::Aviso}},
        {"00001",
         [&] { elegirDelMenu("Documentos/Documentos/Ver Documento actual"); },
         {"No hay Documento para el Encargo seleccionado", "Encargo sin Documentos", Icono::Aviso}},
        {"00001",
         [&] { clic(botonDeLaBarra("CmdDocumentos")); },
         {"No hay Documentos para el Encargo seleccionado\n¿Desea editar un Documento?",
          "Encargo sin Documentos", Icono::Aviso, Botones::SiNo},
         Respuesta::No},
    };
    entradaDelMenu("Documentos/Documentos/Nuevo Documento"); // the main window, with its toolbar
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensaje.texto.toStdString());
        if (caso.encargo.isEmpty())
            app.encargo = {};
        else
            app.encargo = {caso.encargo, "Edificio de 12 viviendas y garaje en la calle Peña de Francia"};
        guion.mensajes.clear();
        guion.espera(caso.mensaje.texto, caso.respuesta);
        caso.abrir();
        EXPECT_FALSE(abierta<FichaDocumento>());
        ASSERT_EQ(guion.mensajes.size(), 1u);
        EXPECT_EQ(guion.mensajes.front().texto, caso.mensaje.texto);
        EXPECT_EQ(guion.mensajes.front().titulo, caso.mensaje.titulo);
        EXPECT_EQ(guion.mensajes.front().icono, caso.mensaje.icono);
        EXPECT_EQ(guion.mensajes.front().botones, caso.mensaje.botones);
    }
}

// Aceptar before a model is chosen, or on a folder of the tree, is refused and gives the tree the keyboard.
TEST_F(DocumentoDesdeMenuTest, AcceptingWithoutAModelIsRefusedAndTheTreeTakesTheKeyboard)
{
    elegirDelMenu("Documentos/Documentos/Nuevo Documento");
    FichaDocumento* ficha = abierta<FichaDocumento>();
    ASSERT_TRUE(ficha);
    auto* arbol = ficha->findChild<QTreeWidget*>("oleTree");
    for (const bool carpeta : {false, true}) {
        SCOPED_TRACE(carpeta);
        if (carpeta) {
            clicNodo(arbol, arbol->findItems("Certificados finales de obra", Qt::MatchExactly).front());
            EXPECT_EQ(ficha->findChild<QLineEdit*>("txtconcepto")->text(), "");
            EXPECT_FALSE(ficha->findChild<QWidget*>("TituloEncargo")->isVisible());
        }
        guion.mensajes.clear();
        guion.espera("Debe seleccionar un modelo de documento");
        QApplication::setActiveWindow(ficha->window());
        clic(ficha->boton("Cmdaceptar1"));
        ASSERT_EQ(guion.mensajes.size(), 1u);
        EXPECT_EQ(guion.mensajes.front().titulo, "Error: Documento desconocido");
        EXPECT_EQ(guion.mensajes.front().icono, Icono::Stop);
        EXPECT_EQ(QApplication::focusWidget(), arbol);
        EXPECT_EQ(abierta<FichaDocumento>(), ficha);
    }
    EXPECT_TRUE(app.db.select(documen, where(documen.cod_expte, "00001")).empty());
}

// Going to another document with changes typed asks whether to store them; No drops them and the picker opens
// on the document shown; the one picked comes with its own page.
TEST_F(DocumentoDesdeMenuTest, AnotherDocumentAsksAboutTheChangesOfTheOneShown)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    alAbrirse([&](QWidget& lista) { aceptarLista(lista); });
    FichaDocumento* ficha = editar();
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 25);
    escribir(ficha, "sl_lic_exp", "999/2024");
    guion.espera("¿Desea grabar el Documento actual", Respuesta::No);
    int fila = -1;
    alAbrirse([&](QWidget& lista) {
        auto* rejilla = lista.findChild<QAbstractItemView*>("Grid1");
        fila = rejilla->currentIndex().row();
        clicCelda(rejilla, 1);
        aceptarLista(lista);
    });
    QApplication::setActiveWindow(ficha->window());
    clic(ficha->findChild<QAbstractButton*>("cmdBuscar"));
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes.front().texto, "¿Desea grabar el Documento actual ");
    EXPECT_EQ(guion.mensajes.front().titulo, "Registro en edición");
    EXPECT_EQ(guion.mensajes.front().icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes.front().botones, Botones::SiNo);
    EXPECT_EQ(fila, 0) << "the picker stands on the document shown";
    EXPECT_EQ(ficha->paginaMostrada(), 10);
    EXPECT_EQ(caja(ficha, "sl_lic_exp")->text(), "118/2024");
    EXPECT_EQ(app.db.find(documen.cod_hoja, "00001").value()[documen.sl_lic_exp], "118/2024");
}

// A new document closed by its close box with changes asks to store them; Sí stores it as Aceptar does.
TEST_F(DocumentoDesdeMenuTest, ANewDocumentClosedByItsCloseBoxIsStoredOnSi)
{
    FichaDocumento* ficha = nuevo("Comunicación de dirección de obra del colegiado");
    ASSERT_TRUE(ficha);
    escribir(ficha, "localidad", "ALBA DE TORMES");
    guion.espera("Se han realizado cambios", Respuesta::Si);
    ficha->close();
    QApplication::processEvents();
    EXPECT_FALSE(abierta<FichaDocumento>());
    const Records filas = guardados("01");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas.front()[documen.localidad], "ALBA DE TORMES");
    EXPECT_EQ(filas.front()[documen.fecha_do], Date(2024, 1, 22));
    EXPECT_TRUE(marcado());
}

// The accreditation for the host college names the member picked with his name, number and code, shows the
// province of the works as the host college, and is dated by its request.
TEST_F(DocumentoDesdeMenuTest, AnAccreditationKeepsTheWholeOfThePickedMember)
{
    FichaDocumento* ficha = nuevo("Acreditación ante el colegio de acogida");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 15);
    QLineEdit* acogida = caja(ficha, "e_provi");
    ASSERT_TRUE(acogida);
    EXPECT_EQ(acogida->text(), "SALAMANCA");
    EXPECT_TRUE(acogida->isReadOnly() || !acogida->isEnabled());
    alAbrirse([&](QWidget& lista) {
        clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 1);
        aceptarLista(lista);
    });
    clic(boton(ficha, "cmdcolegiado"));
    escribir(ficha, "sl_fecha", "04-03-2024");
    clic(ficha->boton("Cmdaceptar1"));
    const Records filas = guardados("15");
    ASSERT_EQ(filas.size(), 1u);
    const Record& r = filas.front();
    EXPECT_EQ(r[documen.sl_col], "Andrés Ortega Peña");
    EXPECT_EQ(r[documen.sl_ncol], 1377);
    EXPECT_EQ(r[documen.sl_cod_apa], "00002");
    EXPECT_EQ(r[documen.fecha], Date(2024, 3, 4));
}

// The approval of the safety plan: its kind of study starts unchosen and "Normal" stores "N"; its two notes
// sections start with no text of their own; the approval date dates it.
TEST_F(DocumentoDesdeMenuTest, ASafetyPlansApprovalStoresItsKindOfStudyAndItsSections)
{
    FichaDocumento* ficha = nuevo("Acta de aprobación del plan de seguridad y salud");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 16);
    auto* estudio = pagina(ficha)->findChild<QComboBox*>("est_ss_tip");
    ASSERT_TRUE(estudio);
    EXPECT_EQ(estudio->currentText(), "");
    QStringList filas;
    for (int i = 0; i < estudio->count(); ++i)
        filas << estudio->itemText(i);
    EXPECT_EQ(filas.filter(QRegularExpression(".")), (QStringList{"Básico", "Normal"}));
    QApplication::setActiveWindow(ficha->window());
    estudio->setFocus();
    while (estudio->currentText() != "Normal" && estudio->currentIndex() < estudio->count() - 1)
        pulsar(Qt::Key_Down);
    const QList<QToolButton*> secciones = pagina(ficha)->findChildren<QToolButton*>("cmdeditmemo");
    ASSERT_EQ(secciones.size(), 2);
    EXPECT_EQ(editarSeccion(secciones[0], QString("El contratista asiste a la firma")), "");
    EXPECT_EQ(editarSeccion(secciones[1], std::nullopt), "");
    escribir(ficha, "si_f_acta", "06-03-2024");
    clic(ficha->boton("Cmdaceptar1"));
    const Records guardado = guardados("16");
    ASSERT_EQ(guardado.size(), 1u);
    const Record& r = guardado.front();
    EXPECT_EQ(r[documen.est_ss_tip], "N");
    EXPECT_EQ(r[documen.si_f_acta], Date(2024, 3, 6));
    EXPECT_EQ(r[documen.fecha], Date(2024, 3, 6));
    EXPECT_EQ(r[documen.notas],
              "[#INTERVENCION DEL CONTRATISTA TITULAR DEL PLAN EN LA OBRA]\rEl contratista asiste a la firma");
}

// The approval act's observations are a section of their own, under their own key: added after the
// contractor's intervention, they come after one more line end, and written again they replace their text in
// place, the intervention staying as it was.
TEST_F(DocumentoDesdeMenuTest, TheApprovalsObservationsAreASectionOfTheirOwn)
{
    FichaDocumento* ficha = nuevo("Acta de aprobación del plan de seguridad y salud");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 16);
    const QList<QToolButton*> secciones = pagina(ficha)->findChildren<QToolButton*>("cmdeditmemo");
    ASSERT_EQ(secciones.size(), 2);
    EXPECT_EQ(editarSeccion(secciones[0], QString("Asiste el jefe de obra")), "");
    QString titulo;
    alAbrirse([&](QWidget& editor) {
        titulo = editor.windowTitle();
        auto* texto = editor.findChild<QPlainTextEdit*>("Edit1");
        texto->setFocus();
        teclear("Sin observaciones");
        clic(editor.findChild<QAbstractButton*>("CmdAceptar"));
    });
    clic(secciones[1]);
    EXPECT_EQ(titulo, "Editar OBSERVACIONES AL ACTA DE APROBACION PLAN DE S.S. [NUEVO]");
    EXPECT_EQ(editarSeccion(secciones[1], QString(", salvo el acopio")), "Sin observaciones");
    escribir(ficha, "si_f_acta", "06-03-2024");
    clic(ficha->boton("Cmdaceptar1"));
    const Records guardado = guardados("16");
    ASSERT_EQ(guardado.size(), 1u);
    EXPECT_EQ(guardado.front()[documen.notas],
              "[#INTERVENCION DEL CONTRATISTA TITULAR DEL PLAN EN LA OBRA]\r\nAsiste el jefe de obra\r\n\r\n"
              "[#OBSERVACIONES AL ACTA DE APROBACION PLAN DE S.S.]\r\nSin observaciones, salvo el acopio\r\n");
}

// The director is picked in the technicians' own list, with its buttons: a technician added there and accepted
// is the one whose name the box takes.
TEST_F(DocumentoDesdeMenuTest, ATechnicianAddedInTheListIsTheDirectorPicked)
{
    FichaDocumento* ficha = nuevo("Solicitud de libro de incidencias");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 14);
    // The button beside the director's box.
    QLineEdit* director = caja(ficha, "vc_dir_eje");
    QToolButton* elegir = nullptr;
    for (QToolButton* b : pagina(ficha)->findChildren<QToolButton*>("cmdtecnico"))
        if (std::abs(b->mapTo(pagina(ficha), b->rect().center()).y() -
                     director->mapTo(pagina(ficha), director->rect().center()).y()) < director->height())
            elegir = b;
    ASSERT_TRUE(elegir);
    bool visto = false;
    alAbrirse([this, &visto](QWidget& ventanaLista) {
        auto* lista = dynamic_cast<FormLista*>(&ventanaLista);
        if (!lista) {
            ADD_FAILURE() << "not the technicians' list: " << ventanaLista.windowTitle().toStdString();
            ventanaLista.close();
            return;
        }
        visto = true;
        EXPECT_EQ(lista->windowTitle(), "Técnicos y Colaboradores");
        for (const char* boton : {"cmd_nueva", "cmd_editar", "cmd_ver", "cmd_borrar", "CmdAceptar"})
            EXPECT_FALSE(lista->boton(boton)->isHidden()) << boton;
        alAbrirse([](QWidget& tarjeta) {
            auto* nueva = dynamic_cast<FormPlantilla*>(&tarjeta);
            ASSERT_TRUE(nueva);
            nueva->control(tecnicos.nombre)->widget()->setFocus();
            teclear("Marta Gil Sanz");
            pulsar(Qt::Key_Tab);
            clic(nueva->boton("Cmdaceptar1"));
        });
        guion.espera("El NIF/CIF del Técnico está vacio", Respuesta::No);
        clic(lista->boton("cmd_nueva"));
        EXPECT_EQ(lista->codigoActual(), "00002");
        clic(lista->boton("CmdAceptar"));
    });
    clic(elegir);
    ASSERT_TRUE(visto);
    EXPECT_EQ(director->text(), "Marta Gil Sanz");
}

// A first member with a long name is cut to each box that takes it: 42 characters for the applicant, 40 for
// the study's author, the whole for the director of the execution.
TEST_F(DocumentoDesdeMenuTest, ALongMemberNameIsCutToEachBoxThatTakesIt)
{
    const QString largo = "Begoña María de la Concepción Núñez Arroyo"; // 42
    const QString nombre = largo + " y";                                // 44, as the member list holds
    app.db.execute("UPDATE enc_apas SET col_nombre = ? WHERE codigo = '00001' AND col_id = '00001'", {nombre});
    FichaDocumento* ficha = nuevo("Solicitud de libro de incidencias");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 14);
    EXPECT_EQ(caja(ficha, "vc_aut_ess")->text(), nombre.left(40));
    EXPECT_EQ(caja(ficha, "vc_dir_eje")->text(), nombre);
    escribir(ficha, "si_fecha", "01-03-2024");
    escribir(ficha, "si_f_acta", "02-03-2024");
    clic(ficha->boton("Cmdaceptar1"));
    const Records filas = guardados("14");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas.front()[documen.vc_aut_ess], nombre.left(40));
    EXPECT_EQ(filas.front()[documen.vc_dir_eje], nombre);
    EXPECT_EQ(filas.front()[documen.sl_col], largo);
    EXPECT_EQ(filas.front()[documen.fecha], Date(2024, 3, 2));
}

// The notice that the works have ended, made from the menu: the contractor picked keeps his code, the licence
// date is its own, the end of the works must be typed, and the document is dated the day it is stored; what
// the other pages hold is stored as the new document showed it, not as the table would fill it.
TEST_F(DocumentoDesdeMenuTest, AnEndOfWorksNoticeIsDatedTheDayItIsStored)
{
    FichaDocumento* ficha = nuevo("Notificación al promotor de la finalización de la obra");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 26);
    alAbrirse([&](QWidget& lista) { aceptarLista(lista); });
    clic(boton(ficha, "cmdconstructor"));
    escribir(ficha, "sl_licenc", "01-01-1850");
    EXPECT_EQ(caja(ficha, "sl_licenc")->text(), "15-03-2024");
    aceptarSinFecha(ficha);
    EXPECT_EQ(QApplication::focusWidget(), caja(ficha, "fecha_fo"));
    escribir(ficha, "fecha_fo", "29-02-2024");
    clic(ficha->boton("Cmdaceptar1"));
    const Records filas = guardados("26");
    ASSERT_EQ(filas.size(), 1u);
    const Record& r = filas.front();
    EXPECT_EQ(r[documen.constr_cod], "00001");
    EXPECT_EQ(r[documen.sl_licenc], hoy);
    EXPECT_EQ(r[documen.fecha_fo], Date(2024, 2, 29));
    EXPECT_EQ(r[documen.fecha], hoy);
    EXPECT_EQ(r[documen.fo_tipo_ob], 0);
    EXPECT_EQ(r[documen.fo_ejec], 0);
    EXPECT_FALSE(r[documen.fo_legal]);
    EXPECT_FALSE(r[documen.fl_rel_mod]);
    EXPECT_FALSE(r[documen.fl_rel_ctl]);
    EXPECT_EQ(r[documen.pr_notif], 0);
}

// The card's tree holds the document catalogue alone, its folders sorted at the top and each folder's models in
// the catalogue's order, a model added last standing last and without the icon it does not name; a folder
// clicked shows its page but names no kind of document.
TEST_F(DocumentoDesdeMenuTest, TheTreeHoldsTheDocumentCatalogueAlone)
{
    app.db.execute(
        "INSERT INTO hojas (key, parent, clase_hoja, concepto, tipo, pagina, ficheros, image, opciones) "
        "VALUES ('D199', 'D1', 'D', 'Aviso sin icono', '01', 1, 'd_mod01', '', 1)");
    elegirDelMenu("Documentos/Documentos/Nuevo Documento");
    FichaDocumento* ficha = abierta<FichaDocumento>();
    ASSERT_TRUE(ficha);
    auto* arbol = ficha->findChild<QTreeWidget*>("oleTree");
    const QList<QTreeWidgetItem*> nodos = arbol->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive);
    EXPECT_EQ(nodos.size(), app.db.count(hojas, where(hojas.clase_hoja, "D")));
    for (const QTreeWidgetItem* nodo : nodos)
        EXPECT_FALSE(nodo->text(0).startsWith("Hoja de presentación")) << nodo->text(0).toStdString();
    QStringList arriba;
    for (int i = 0; i < arbol->topLevelItemCount(); ++i)
        arriba << arbol->topLevelItem(i)->text(0);
    EXPECT_EQ(arriba, (QStringList{"Actas y modificaciones de obra", "Certificados finales de obra",
                                   "Dirección de obra", "Liquidación y estadística", "Seguridad y salud",
                                   "Solicitudes, acreditaciones y renuncias"}));
    QTreeWidgetItem* direccion = arbol->findItems("Dirección de obra", Qt::MatchExactly).front();
    ASSERT_EQ(direccion->childCount(), 8);
    EXPECT_EQ(direccion->child(0)->text(0), "Comunicación de dirección de obra del colegiado");
    EXPECT_EQ(direccion->child(7)->text(0), "Aviso sin icono");
    EXPECT_TRUE(direccion->child(7)->icon(0).isNull());
    EXPECT_FALSE(direccion->child(0)->icon(0).isNull());

    clicNodo(arbol, arbol->findItems("Certificados finales de obra", Qt::MatchExactly).front());
    EXPECT_EQ(ficha->paginaMostrada(), 5);
    EXPECT_EQ(ficha->findChild<QLineEdit*>("txtconcepto")->text(), "");
    clicNodo(arbol, direccion->child(7));
    EXPECT_EQ(ficha->paginaMostrada(), 1);
    EXPECT_EQ(ficha->findChild<QLineEdit*>("txtconcepto")->text(), "Aviso sin icono");
}

// A document of another commission than the current one, as the commissions' tree opens it: a new works name
// confirmed renames that commission, and the current commission keeps its own code and title.
TEST_F(DocumentoDesdeMenuTest, RenamingAnotherCommissionLeavesTheCurrentOneItsTitle)
{
    const EncargoActual actual = app.encargo;
    auto ficha = abrirFicha<FichaDocumento>(pantallas::fichaDocumento, {Accion::Editar, "00002", "00002"});
    ASSERT_TRUE(ficha);
    auto* titulo = ficha->findChild<QLineEdit*>("TituloEncargo");
    QApplication::setActiveWindow(ficha->window());
    QTest::mouseClick(titulo, Qt::LeftButton);
    titulo->selectAll();
    teclear("Reforma de cubierta y fachada en Béjar");
    guion.espera("El título del Encargo ha sido modificado", Respuesta::Si);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.titulo],
              "Reforma de cubierta y fachada en Béjar");
    EXPECT_EQ(app.db.find(encargos.codigo, "00001").value()[encargos.titulo], actual.titulo);
    const bool propio = app.encargo.codigo == actual.codigo && app.encargo.titulo == actual.titulo;
    const bool otro =
        app.encargo.codigo == "00002" && app.encargo.titulo == "Reforma de cubierta y fachada en Béjar";
    EXPECT_TRUE(propio || otro) << app.encargo.codigo.toStdString() << " " << app.encargo.titulo.toStdString();
}

// A new works name is kept in the document alone when stored with Validar, which asks nothing, and when the
// question of Aceptar is answered No.
TEST_F(DocumentoDesdeMenuTest, AWorksNameKeptInTheDocumentLeavesTheCommissionsTitle)
{
    const QString titulo = app.encargo.titulo;
    for (const char* boton : {"Cmdvalidar1", "Cmdaceptar1"}) {
        SCOPED_TRACE(boton);
        app.db.execute("DELETE FROM documen WHERE cod_expte = '00001'");
        FichaDocumento* ficha = nuevo("Comunicación de dirección de obra del colegiado");
        ASSERT_TRUE(ficha);
        auto* obra = ficha->findChild<QLineEdit*>("TituloEncargo");
        QApplication::setActiveWindow(ficha->window());
        QTest::mouseClick(obra, Qt::LeftButton);
        obra->selectAll();
        teclear("Edificio de viviendas");
        pulsar(Qt::Key_Tab);
        guion.mensajes.clear();
        if (QString(boton) == "Cmdaceptar1")
            guion.espera("El título del Encargo ha sido modificado", Respuesta::No);
        clic(ficha->boton(boton));
        EXPECT_TRUE(guion.cumplido());
        if (!guion.mensajes.empty()) {
            EXPECT_EQ(guion.mensajes.front().texto,
                      "El título del Encargo ha sido modificado\n¿Desea confirmar la "
                      "modificación del título del Encargo?");
            EXPECT_EQ(guion.mensajes.front().titulo, "Título del encargo modificado");
            EXPECT_EQ(guion.mensajes.front().icono, Icono::Pregunta);
            EXPECT_EQ(guion.mensajes.front().botones, Botones::SiNo);
        }
        const Records filas = guardados("01");
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas.front()[documen.denomina], "Edificio de viviendas");
        EXPECT_EQ(app.db.find(encargos.codigo, "00001").value()[encargos.titulo], titulo);
        EXPECT_EQ(app.encargo.titulo, titulo);
        if (auto* abierto = abierta<FichaDocumento>())
            clic(abierto->boton("Cmdcancelar1"));
    }
}

// A date typed with two digits for its year rolls over at 60, in a box with a rule of its own and in one with
// none.
TEST_F(DocumentoDesdeMenuTest, ATwoDigitYearRollsOverAtSixty)
{
    FichaDocumento* ficha = nuevo("Certificado de la liquidación final de la obra");
    ASSERT_TRUE(ficha);
    escribir(ficha, "fecha_fo", "20-02-24");
    escribir(ficha, "fecha_arq", "21-02-60");
    EXPECT_EQ(caja(ficha, "fecha_fo")->text(), "20-02-2024");
    EXPECT_EQ(caja(ficha, "fecha_arq")->text(), "21-02-1960");
    escribir(ficha, "fecha_arq", "21-02-59");
    EXPECT_EQ(caja(ficha, "fecha_arq")->text(), "21-02-2059");
    clic(ficha->boton("Cmdaceptar1"));
    const Records filas = guardados("09");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas.front()[documen.fecha_fo], Date(2024, 2, 20));
    EXPECT_EQ(filas.front()[documen.fecha], Date(2024, 2, 20));
    EXPECT_EQ(filas.front()[documen.fecha_arq], Date(2059, 2, 21));
}

// The end of the safety coordination and of a demolition are each asked for under their own caption, and date
// the document.
TEST_F(DocumentoDesdeMenuTest, TheCoordinationsAndTheDemolitionsEndDateTheirDocuments)
{
    const struct {
        QString modelo;
        QString tipo;
        const char* campo;
        QString etiqueta;
    } casos[] = {
        {"Finalización de la coordinación de seguridad y salud", "12", "vc_fecha", "Fecha Final Coordinación"},
        {"Certificado final de la demolición", "13", "fecha_fo", "Fecha de Finalización Derribo"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.modelo.toStdString());
        FichaDocumento* ficha = nuevo(caso.modelo);
        ASSERT_TRUE(ficha);
        QStringList etiquetas;
        for (const QLabel* l : pagina(ficha)->findChildren<QLabel*>())
            etiquetas << l->text();
        EXPECT_TRUE(etiquetas.contains(caso.etiqueta)) << etiquetas.join("|").toStdString();
        EXPECT_EQ(caja(ficha, caso.campo)->text(), "");
        aceptarSinFecha(ficha);
        EXPECT_EQ(QApplication::focusWidget(), caja(ficha, caso.campo));
        escribir(ficha, caso.campo, "08-03-2024");
        clic(ficha->boton("Cmdaceptar1"));
        const Records filas = guardados(caso.tipo);
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas.front().value(*documen.field(QString(caso.campo))).toDate(), Date(2024, 3, 8));
        EXPECT_EQ(filas.front()[documen.fecha], Date(2024, 3, 8));
    }
}

// An act of reception picked among its commission's documents and printed to a web page: the print dialog
// offers the act's four copies and its outputs, and the page holds the act's builder and its reserve.
TEST_F(DocumentoDesdeMenuTest, AReceptionActIsPrintedToAWebPageWithItsCopies)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    ASSERT_TRUE(QDir(app.carpetas.trabajo).mkpath("Listados e Informes"));
    alAbrirse([&](QWidget& lista) { aceptarLista(lista); });
    FichaDocumento* ficha = editar();
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 25);
    QStringList copias;
    QString ofrecidas, archivo, titulo;
    alAbrirse([&](QWidget& dialogo) {
        titulo = dialogo.windowTitle();
        for (int i = 1; i <= 4; ++i)
            copias << dialogo.findChild<QCheckBox*>(QString("ejemplar%1").arg(i))->text();
        auto* salidas = dialogo.findChild<QListWidget*>("salidas");
        for (int i = 0; i < salidas->count(); ++i)
            ofrecidas += salidas->item(i)->flags() & Qt::ItemIsEnabled ? '1' : '0';
        clicCelda(salidas, int(Salida::Html));
        archivo = dialogo.findChild<QLineEdit*>("archivo")->text();
        clic(dialogo.findChild<QPushButton*>("aceptar"));
    });
    clic(ficha->boton("Cmdimprimir1"));
    EXPECT_EQ(titulo, "Imprimir");
    EXPECT_EQ(copias, (QStringList{"EJEMPLAR PARA EL PROMOTOR", "EJEMPLAR PARA EL CONTRATISTA",
                                   "EJEMPLAR PARA EL DIRECTOR DE OBRA",
                                   "EJEMPLAR PARA EL DIRECTOR DE EJECUCIÓN DE LA OBRA"}));
    EXPECT_EQ(ofrecidas, "11111100111");
    EXPECT_TRUE(archivo.contains("Acta de Recepción de edificio terminado")) << archivo.toStdString();
    QFile pagina(archivo);
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly)) << archivo.toStdString();
    const QString html = QString::fromUtf8(pagina.readAll());
    for (const char* texto : {"Cubiertas Candelario, S.L.", "Que recibe la obra sin reservas."})
        EXPECT_TRUE(html.contains(texto)) << texto;
    EXPECT_FALSE(html.contains("EJEMPLAR PARA")) << "a file is no printed copy";
}

// A new document holds what the card wrote into it, so its close box asks before it goes; No stores nothing.
// A document on show closes without a word.
TEST_F(DocumentoDesdeMenuTest, TheCloseBoxAsksOnlyWhereSomethingWouldBeLost)
{
    FichaDocumento* ficha = nuevo("Comunicación de dirección de obra del colegiado");
    ASSERT_TRUE(ficha);
    guion.espera("Se han realizado cambios", Respuesta::No);
    ficha->close();
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(abierta<FichaDocumento>());
    EXPECT_TRUE(app.db.select(documen, where(documen.cod_expte, "00001")).empty());
    EXPECT_FALSE(marcado());

    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    alAbrirse([&](QWidget& lista) { aceptarLista(lista); });
    elegirDelMenu("Documentos/Documentos/Ver Documento actual");
    ficha = abierta<FichaDocumento>();
    ASSERT_TRUE(ficha);
    guion.mensajes.clear();
    ficha->close();
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_FALSE(abierta<FichaDocumento>());
}

// The coordinator of an act of start, typed as the directory names a technician, opens the technician picker on
// him with his degree; accepted there, the box takes his name from the directory.
TEST_F(DocumentoDesdeMenuTest, TheCoordinatorTypedOpensThePickerOnHim)
{
    FichaDocumento* ficha = nuevo("Acta de inicio de obra");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 24);
    escribir(ficha, "vc_coor_ss", "lucía sáez montero");
    QString titulo, nombre, titulacion;
    bool miembros = true;
    alAbrirse([&](QWidget& picker) {
        titulo = picker.windowTitle();
        nombre = picker.findChild<QLineEdit*>("cNombre")->text();
        titulacion = picker.findChild<QLineEdit*>("cTitulo")->text();
        miembros = picker.findChild<QCheckBox*>("TablaApas")->isChecked();
        clic(picker.findChild<QAbstractButton*>("Cmdaceptar1"));
    });
    clic(boton(ficha, "cmdtecnico"));
    EXPECT_EQ(titulo, "Seleccionar TECNICO");
    EXPECT_EQ(nombre, "Lucía Sáez Montero");
    EXPECT_EQ(titulacion, "Arquitecta");
    EXPECT_FALSE(miembros);
    EXPECT_EQ(caja(ficha, "vc_coor_ss")->text(), "Lucía Sáez Montero");
}

// The director's button of the coordination's end and of the incident book lists the directory's technicians;
// that of the plan's approval opens the technician picker, which also offers the commission's members.
TEST_F(DocumentoDesdeMenuTest, EachDirectorsButtonOpensItsOwnPick)
{
    const std::pair<QString, QString> casos[] = {
        {"Finalización de la coordinación de seguridad y salud", "Técnicos y Colaboradores"},
        {"Solicitud de libro de incidencias", "Técnicos y Colaboradores"},
        {"Acta de aprobación del plan de seguridad y salud", "Seleccionar TECNICO"},
    };
    for (const auto& [modelo, ventanaAbierta] : casos) {
        SCOPED_TRACE(modelo.toStdString());
        FichaDocumento* ficha = nuevo(modelo);
        ASSERT_TRUE(ficha);
        QToolButton* director = nullptr;
        for (QToolButton* b : pagina(ficha)->findChildren<QToolButton*>("cmdtecnico"))
            if (b->parentWidget()->isAncestorOf(caja(ficha, "vc_dir_eje")))
                director = b;
        ASSERT_TRUE(director);
        EXPECT_EQ(director->toolTip(), "Seleccionar Técnico");
        QString titulo;
        alAbrirse([&](QWidget& ventana) {
            titulo = ventana.windowTitle();
            pulsar(Qt::Key_Escape);
        });
        clic(director);
        EXPECT_EQ(titulo, ventanaAbierta);
        EXPECT_EQ(caja(ficha, "vc_dir_eje")->text(), "Begoña Núñez Arroyo") << "left as it was";
        clic(ficha->boton("Cmdcancelar1"));
    }
}

// Another document whose model the catalogue no longer holds is reported as a warning; the card still stands.
TEST_F(DocumentoDesdeMenuTest, AnotherDocumentWithoutItsModelIsReported)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    app.db.execute("UPDATE documen SET concepto = 'Modelo retirado', tipo = 'ZZ' WHERE cod_hoja = '00002'");
    alAbrirse([&](QWidget& lista) { aceptarLista(lista); });
    FichaDocumento* ficha = editar();
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 25);
    alAbrirse([&](QWidget& lista) {
        clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 1);
        aceptarLista(lista);
    });
    guion.espera("No se ha encontrado el documento solicitado");
    QApplication::setActiveWindow(ficha->window());
    clic(ficha->findChild<QAbstractButton*>("cmdBuscar"));
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes.front().texto, "ERROR\nNo se ha encontrado el documento solicitado");
    EXPECT_EQ(guion.mensajes.front().titulo, "Documento no encontrado");
    EXPECT_EQ(guion.mensajes.front().icono, Icono::Aviso);
    EXPECT_EQ(abierta<FichaDocumento>(), ficha);
}

// Tab walks each page's boxes in the order of the page, its buttons in between.
TEST_F(DocumentoDesdeMenuTest, TabWalksEachPagesBoxesInTheirOrder)
{
    const std::pair<QString, QStringList> casos[] = {
        {"Certificado final de la dirección de obra conjunto", {"construc", "fecha", "fecha_fo", "fecha_arq"}},
        {"Certificado de la liquidación final de la obra", {"construc", "fecha_fo", "fecha_arq", "fl_pem"}},
        {"Solicitud de libro de órdenes", {"sl_col", "sl_fecha", "sl_licenc", "sl_lic_exp"}},
        {"Renuncia a la continuidad de la actuación profesional",
         {"sr_col", "sr_fecha", "sr_motivo", "sr_porc", "sr_pem", "autoridad", "tratam_aut", "institucio",
          "tratam_ins"}},
        {"Certificado final de obra conjunto según el C.T.E.",
         {"construc", "sl_lic_exp", "sl_licenc", "fecha_fo", "fecha", "fecha_arq", "fl_rel_mod", "fl_rel_ctl"}},
        {"Modificaciones respecto del proyecto",
         {"construc", "vc_coor_ss", "sl_lic_exp", "sl_licenc", "fecha"}},
        {"Acta de paralización por decisión del promotor",
         {"construc", "vc_coor_ss", "sl_lic_exp", "sl_licenc", "fecha", "pr_porc_ob", "pr_notif"}},
        {"Acta de inicio de obra", {"construc", "sl_lic_exp", "vc_coor_ss", "fecha", "sl_licenc"}},
        {"Acta de recepción de edificio terminado",
         {"construc", "sl_lic_exp", "fecha", "sl_licenc", "fecha_fo"}},
    };
    for (const auto& [modelo, orden] : casos) {
        SCOPED_TRACE(modelo.toStdString());
        FichaDocumento* ficha = nuevo(modelo);
        ASSERT_TRUE(ficha);
        QWidget* primera = pagina(ficha)->findChild<QWidget*>(orden.front());
        ASSERT_TRUE(primera);
        QApplication::setActiveWindow(ficha->window());
        if (auto* fecha = dynamic_cast<CajaFecha*>(primera))
            primera = fecha->texto();
        QTest::mouseClick(primera, Qt::LeftButton, {}, QPoint(4, primera->height() / 2));
        QStringList recorrido{enfocado()};
        for (int i = 0; i < 40 && recorrido.size() < orden.size(); ++i) {
            pulsar(Qt::Key_Tab);
            const QString nombre = enfocado();
            if (orden.contains(nombre) && recorrido.back() != nombre)
                recorrido << nombre;
        }
        EXPECT_EQ(recorrido, orden);
        guion.espera("Se han realizado cambios", Respuesta::No);
        ficha->close();
        QApplication::processEvents();
    }
}

// The toolbar's Documents button on a commission with several documents offers them; a picker left with Esc
// opens no card, and the button and the menu's entries are there again for the next try.
TEST_F(DocumentoDesdeMenuTest, APickerLeftWithEscOpensNoCardAndLeavesTheButtonsAvailable)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    QAbstractButton* documentos = botonDeLaBarra("CmdDocumentos");
    ASSERT_TRUE(documentos);
    QString titulo;
    alAbrirse([&](QWidget& lista) {
        titulo = lista.windowTitle();
        pulsar(Qt::Key_Escape);
    });
    clic(documentos);
    EXPECT_EQ(titulo, "Seleccionar Documento Encargo actual");
    EXPECT_FALSE(abierta<FichaDocumento>());
    EXPECT_TRUE(documentos->isEnabled());
    EXPECT_TRUE(entradaDelMenu("Documentos/Documentos/Editar Documento actual")->isEnabled());

    alAbrirse([&](QWidget& lista) {
        clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 1);
        aceptarLista(lista);
    });
    clic(documentos);
    FichaDocumento* ficha = abierta<FichaDocumento>();
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->accion(), Accion::Editar);
    EXPECT_EQ(ficha->paginaMostrada(), 10);
    EXPECT_FALSE(documentos->isEnabled());
}

// A commission's documents are counted by their codes: two rows that carry one code are one document, which
// the toolbar's button edits and the menu's "Ver Documento actual" shows at once, without asking which.
TEST_F(DocumentoDesdeMenuTest, TwoRowsOfOneCodeAreOneDocumentOfTheCommission)
{
    guardarDocumento("Comunicación de dirección de obra del colegiado");
    guardarDocumento("Comunicación de dirección de obra del colegiado");
    ASSERT_EQ(app.db.count(documen, where(documen.cod_expte, "00001")), 2);
    const struct {
        std::function<void()> abrir;
        Accion accion;
    } casos[] = {{[&] { clic(botonDeLaBarra("CmdDocumentos")); }, Accion::Editar},
                 {[&] { elegirDelMenu("Documentos/Documentos/Ver Documento actual"); }, Accion::Ver}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(static_cast<int>(caso.accion));
        QString preguntado;
        alAbrirse([&](QWidget& lista) {
            preguntado = lista.windowTitle();
            pulsar(Qt::Key_Escape);
        });
        caso.abrir();
        QApplication::processEvents();
        FichaDocumento* ficha = abierta<FichaDocumento>();
        EXPECT_EQ(preguntado, "");
        ASSERT_TRUE(ficha);
        EXPECT_EQ(ficha->accion(), caso.accion);
        EXPECT_EQ(ficha->fila()[documen.cod_hoja], "00003");
        EXPECT_TRUE(guion.mensajes.empty());
        ficha->close();
        QApplication::processEvents();
    }
}

// The toolbar's buttons of certificates and of presentation sheets, on a commission with two of them, ask which
// with their own pickers, and the card opens beside the main window on the one picked.
TEST_F(DocumentoDesdeMenuTest, TheCertificatesAndSheetsButtonsAskWhichOfSeveral)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    app.db.execute("INSERT INTO certific (cod_certif, cod_expte, asunto, fecha) "
                   "VALUES ('00002', '00002', 'Estado de la fachada', '2024-03-09')");
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) "
                   "VALUES ('00002', '00002', '2024-03-09', 'Hoja de licencia', 'A')");
    const struct {
        const char* boton;
        const char* titulo;
        const char* pantalla;
    } casos[] = {{"CmdCertificados", "Seleccionar Informe del Encargo actual", "ficha_certificado"},
                 {"CmdHojas", "Seleccionar Hoja de Presentación de Documentos", "ficha_hoja_presentacion"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        QAbstractButton* boton = botonDeLaBarra(caso.boton);
        ASSERT_TRUE(boton);
        QString titulo;
        int filas = 0;
        alAbrirse([&](QWidget& lista) {
            titulo = lista.windowTitle();
            auto* rejilla = lista.findChild<QAbstractItemView*>("Grid1");
            filas = rejilla->model()->rowCount();
            clicCelda(rejilla, 1);
            aceptarLista(lista);
        });
        clic(boton);
        QApplication::processEvents();
        EXPECT_EQ(titulo, caso.titulo);
        EXPECT_EQ(filas, 2);
        auto* ficha = dynamic_cast<FormPlantilla*>(ventana->activa());
        ASSERT_TRUE(ficha);
        EXPECT_EQ(ficha->property("pantalla").toString(), caso.pantalla);
        EXPECT_FALSE(ficha->isModal());
        EXPECT_EQ(ficha->fila().value(caso.boton == QString("CmdHojas") ? u"cod_hoja" : u"cod_certif").toText(),
                  "00002");
        EXPECT_FALSE(boton->isEnabled());
        ficha->close();
        QApplication::processEvents();
    }
}

// A document that cannot be written is reported, and the card stays with what was typed; the commission is not
// marked with a document it does not have. Written at the next Aceptar, both are stored.
TEST_F(DocumentoDesdeMenuTest, ADocumentThatCannotBeWrittenStaysOnItsCard)
{
    FichaDocumento* ficha = nuevo("Comunicación de dirección de obra del colegiado");
    ASSERT_TRUE(ficha);
    escribir(ficha, "localidad", "ALBA DE TORMES");
    estropear(app, documen);
    guion.espera("Fallo al actualizar la tabla:");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(abierta<FichaDocumento>(), ficha);
    EXPECT_EQ(caja(ficha, "localidad")->text(), "ALBA DE TORMES");
    EXPECT_TRUE(app.db.select(documen, where(documen.cod_expte, "00001")).empty());
    EXPECT_FALSE(marcado());

    reparar(app, documen);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_FALSE(abierta<FichaDocumento>());
    const Records filas = guardados("01");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas.front()[documen.localidad], "ALBA DE TORMES");
    EXPECT_TRUE(marcado());
}

// A new document stored by its print, changed and accepted stays one document, with the change.
TEST_F(DocumentoDesdeMenuTest, ANewDocumentStoredByItsPrintStaysOneDocument)
{
    FichaDocumento* ficha = nuevo("Comunicación de dirección de obra del colegiado");
    ASSERT_TRUE(ficha);
    escribir(ficha, "localidad", "ALBA DE TORMES");
    QString titulo;
    alAbrirse([&](QWidget& dialogo) {
        titulo = dialogo.windowTitle();
        clic(dialogo.findChild<QPushButton*>("cancelar"));
    });
    clic(ficha->boton("Cmdimprimir1"));
    EXPECT_EQ(titulo, "Imprimir");
    ASSERT_EQ(guardados("01").size(), 1u);
    EXPECT_EQ(guardados("01").front()[documen.localidad], "ALBA DE TORMES");
    ASSERT_EQ(abierta<FichaDocumento>(), ficha);
    escribir(ficha, "localidad", "BÉJAR");
    clic(ficha->boton("Cmdaceptar1"));
    const Records filas = guardados("01");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas.front()[documen.localidad], "BÉJAR");
    EXPECT_EQ(app.db.count(documen, where(documen.cod_expte, "00001")), 1);
}

// The joint certificate's print offers its copies with their counts: two for the college, three for the owner
// and one for the member; its blank second caption only holds the owner's place.
TEST_F(DocumentoDesdeMenuTest, AJointCertificatesPrintOffersItsCopiesWithTheirCounts)
{
    guardarDocumento("Certificado final de la dirección de obra conjunto");
    app.db.execute("UPDATE documen SET fecha_arq = '2024-01-31' WHERE cod_expte = '00001'");
    FichaDocumento* ficha = editar();
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 7);
    QStringList copias, cuantas;
    QList<bool> vistas;
    alAbrirse([&](QWidget& dialogo) {
        for (int i = 1; i <= 4; ++i) {
            auto* ejemplar = dialogo.findChild<QCheckBox*>(QString("ejemplar%1").arg(i));
            copias << ejemplar->text();
            vistas << ejemplar->isVisibleTo(&dialogo);
            cuantas << QString::number(dialogo.findChild<QSpinBox*>(QString("copias%1").arg(i))->value());
        }
        clic(dialogo.findChild<QPushButton*>("cancelar"));
    });
    clic(ficha->boton("Cmdimprimir1"));
    EXPECT_EQ(copias, (QStringList{"EJEMPLAR PARA EL COLEGIO", "", "EJEMPLAR PARA EL PROPIETARIO",
                                   "EJEMPLAR PARA EL COLEGIADO"}));
    EXPECT_EQ(vistas, (QList<bool>{true, false, true, true}));
    EXPECT_EQ(cuantas, (QStringList{"2", "1", "3", "1"}));
}

// Each notice of the site direction is accepted as it opens, its one date taken from the commission, and shows
// the addressee's boxes and that date under their captions.
TEST_F(DocumentoDesdeMenuTest, EachSiteDirectionNoticeIsAcceptedAsItOpens)
{
    const std::pair<QString, int> modelos[] = {
        {"Comunicación de dirección de obra del promotor", 2},
        {"Certificado colegial de dirección de obra", 3},
        {"Comunicación de nombramiento de inspección de obra", 4},
    };
    for (const auto& [modelo, numero] : modelos) {
        SCOPED_TRACE(modelo.toStdString());
        FichaDocumento* ficha = nuevo(modelo);
        ASSERT_TRUE(ficha);
        EXPECT_EQ(ficha->paginaMostrada(), numero);
        QStringList etiquetas;
        for (const QLabel* l : pagina(ficha)->findChildren<QLabel*>())
            etiquetas << l->text();
        for (const char* texto : {"Localidad Institución", "Autoridad", "Tratamiento Autoridad", "Institución",
                                  "Tratamiento Institución", "Fecha dirección obra"})
            EXPECT_TRUE(etiquetas.contains(texto)) << texto;
        EXPECT_EQ(caja(ficha, "fecha_do")->text(), "22-01-2024");
        guion.mensajes.clear();
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_FALSE(abierta<FichaDocumento>());
        const Records filas = guardados(QString("%1").arg(numero, 2, 10, QChar('0')));
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas.front()[documen.concepto], modelo);
        EXPECT_EQ(filas.front()[documen.fecha_do], Date(2024, 1, 22));
        EXPECT_EQ(filas.front()[documen.autoridad], "Alcalde-Presidente");
    }
}

// The calendar of an empty date opens on today; left with Esc it writes nothing, and a day picked is written.
TEST_F(DocumentoDesdeMenuTest, TheCalendarOfAnEmptyDateOpensOnToday)
{
    FichaDocumento* ficha = nuevo("Acta de recepción de edificio terminado");
    ASSERT_TRUE(ficha);
    auto* fin = pagina(ficha)->findChild<CajaFecha*>("fecha_fo");
    ASSERT_TRUE(fin);
    ASSERT_EQ(fin->texto()->text(), "");
    QDate mostrada;
    alCaerCalendario(fin->findChild<QToolButton*>(), [&](QWidget& calendario) {
        auto* mes = calendario.findChild<QCalendarWidget*>();
        mostrada = mes->selectedDate();
        QTest::keyClick(mes->focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(mostrada, QDate(2024, 3, 15));
    EXPECT_EQ(fin->texto()->text(), "");
    alCaerCalendario(fin->findChild<QToolButton*>(), [&](QWidget& calendario) {
        QWidget* rejilla = calendario.findChild<QCalendarWidget*>()->focusWidget();
        QTest::keyClick(rejilla, Qt::Key_Left);
        QTest::keyClick(rejilla, Qt::Key_Return);
    });
    EXPECT_EQ(fin->texto()->text(), "14-03-2024");
}

// The author of the study, named as one of the commission's members, opens the technician picker among the
// members; accepted there, the box takes that member's name from the commission.
TEST_F(DocumentoDesdeMenuTest, AnAuthorNamedAsAMemberIsPickedAmongTheMembers)
{
    FichaDocumento* ficha = nuevo("Nombramiento de coordinador de seguridad y salud");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 18);
    escribir(ficha, "vc_aut_ess", "ANDRÉS ORTEGA PEÑA");
    bool miembros = false;
    alAbrirse([&](QWidget& picker) {
        miembros = picker.findChild<QCheckBox*>("TablaApas")->isChecked();
        clic(picker.findChild<QAbstractButton*>("Cmdaceptar1"));
    });
    clic(boton(ficha, "cmdtecnico"));
    EXPECT_TRUE(miembros);
    EXPECT_EQ(caja(ficha, "vc_aut_ess")->text(), "Andrés Ortega Peña");
}

// The card's buttons, the calendar buttons and the notes buttons of a page show the hand over them, with their
// tips and status texts.
TEST_F(DocumentoDesdeMenuTest, TheCardsButtonsShowTheHand)
{
    FichaDocumento* ficha = nuevo("Acta de recepción de edificio terminado");
    ASSERT_TRUE(ficha);
    const struct {
        const char* nombre;
        QString tip, estado;
    } botones[] = {
        {"Cmdaceptar1", "Aceptar", ""},
        {"Cmdvalidar1", "Validar", "Validar y guardar los cambios realizados"},
        {"Cmdcancelar1", "Cancelar", ""},
        {"Cmdimprimir1", "Vista previa/Imprimir", "Vista previa o Imprimir"},
    };
    for (const auto& caso : botones) {
        SCOPED_TRACE(caso.nombre);
        QAbstractButton* b = ficha->boton(caso.nombre);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(b->toolTip(), caso.tip);
        if (!caso.estado.isEmpty()) {
            EXPECT_EQ(b->statusTip(), caso.estado);
        }
    }
    for (const char* nombre : {"fecha", "sl_licenc", "fecha_fo"}) {
        SCOPED_TRACE(nombre);
        auto* fecha = pagina(ficha)->findChild<CajaFecha*>(nombre);
        ASSERT_TRUE(fecha);
        auto* calendario = fecha->findChild<QToolButton*>();
        ASSERT_TRUE(calendario);
        EXPECT_EQ(calendario->cursor().shape(), Qt::PointingHandCursor);
    }
    for (QToolButton* b : pagina(ficha)->findChildren<QToolButton*>("cmdeditmemo")) {
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(b->toolTip(), "Editar texto");
        EXPECT_EQ(b->statusTip(), "Editar texto");
    }
}

// A new works name confirmed on Aceptar renames the commission, and the main window's caption with it.
TEST_F(DocumentoDesdeMenuTest, AConfirmedWorksNameRenamesTheCommissionInTheCaption)
{
    FichaDocumento* ficha = nuevo("Comunicación de dirección de obra del colegiado");
    ASSERT_TRUE(ficha);
    EXPECT_TRUE(ventana->windowTitle().contains(app.encargo.titulo)) << ventana->windowTitle().toStdString();
    auto* obra = ficha->findChild<QLineEdit*>("TituloEncargo");
    QApplication::setActiveWindow(ficha->window());
    QTest::mouseClick(obra, Qt::LeftButton);
    obra->selectAll();
    teclear("Edificio de 14 viviendas");
    pulsar(Qt::Key_Tab);
    guion.espera("El título del Encargo ha sido modificado", Respuesta::Si);
    clic(ficha->boton("Cmdaceptar1"));
    QApplication::processEvents();
    EXPECT_EQ(app.db.find(encargos.codigo, "00001").value()[encargos.titulo], "Edificio de 14 viviendas");
    EXPECT_EQ(app.encargo.codigo, "00001");
    // A title confirmed on a paper names the program's edition before it.
    EXPECT_EQ(ventana->windowTitle(), ":: TAVORIX 2002 :: [Edificio de 14 viviendas]");
    EXPECT_TRUE(marcado());
}

// Archivo, Cerrar is the card's Aceptar: a changed works name is asked about on the way out, as there.
TEST_F(DocumentoDesdeMenuTest, CerrarFromTheMenuAsksAboutTheWorksNameAsAceptarDoes)
{
    FichaDocumento* ficha = nuevo("Comunicación de dirección de obra del colegiado");
    ASSERT_TRUE(ficha);
    auto* obra = ficha->findChild<QLineEdit*>("TituloEncargo");
    QApplication::setActiveWindow(ficha->window());
    QTest::mouseClick(obra, Qt::LeftButton);
    obra->selectAll();
    teclear("Edificio de 14 viviendas");
    pulsar(Qt::Key_Tab);
    guion.espera("El título del Encargo ha sido modificado", Respuesta::Si);
    elegirDelMenu("Archivo/Cerrar");
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(abierta<FichaDocumento>());
    EXPECT_EQ(app.db.find(encargos.codigo, "00001").value()[encargos.titulo], "Edificio de 14 viviendas");
    EXPECT_EQ(ventana->windowTitle(), ":: TAVORIX 2002 :: [Edificio de 14 viviendas]");
    EXPECT_TRUE(marcado());
}

// A document on show that another workstation has deleted meanwhile is not printed; the card says so.
TEST_F(DocumentoDesdeMenuTest, ADocumentDeletedMeanwhileIsNotPrinted)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    alAbrirse([&](QWidget& lista) { aceptarLista(lista); });
    elegirDelMenu("Documentos/Documentos/Ver Documento actual");
    FichaDocumento* ficha = abierta<FichaDocumento>();
    ASSERT_TRUE(ficha);
    app.db.execute("DELETE FROM documen WHERE cod_hoja = '00001'");
    bool dialogo = false;
    alAbrirse([&](QWidget& ventana) {
        dialogo = true;
        clic(ventana.findChild<QPushButton*>("cancelar"));
    });
    guion.espera("No se ha cumplimentado el Documento correspondiente");
    QApplication::setActiveWindow(ficha->window());
    clic(ficha->boton("Cmdimprimir1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(dialogo);
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().titulo, "Imprimir Documento");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
}

// The final liquidation: the director of execution's date left empty is today and dates the document, the
// other two must be typed, and the amount shows grouped by thousands.
TEST_F(DocumentoDesdeMenuTest, AFinalLiquidationIsDatedByItsDirectorOfExecution)
{
    FichaDocumento* ficha = nuevo("Liquidación económica final de obra");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 27);
    escribir(ficha, "fecha", "");
    EXPECT_EQ(caja(ficha, "fecha")->text(), "15-03-2024");
    escribir(ficha, "fl_pem", "12345.6");
    EXPECT_EQ(caja(ficha, "fl_pem")->text(), "12.345,60");
    aceptarSinFecha(ficha);
    EXPECT_EQ(QApplication::focusWidget(), caja(ficha, "fecha_arq"));
    escribir(ficha, "fecha_arq", "11-03-2024");
    aceptarSinFecha(ficha);
    EXPECT_EQ(QApplication::focusWidget(), caja(ficha, "fecha_fo"));
    escribir(ficha, "fecha_fo", "01-03-2024");
    clic(ficha->boton("Cmdaceptar1"));
    const Records filas = guardados("27");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas.front()[documen.fecha], hoy);
    EXPECT_EQ(filas.front()[documen.fecha_arq], Date(2024, 3, 11));
    EXPECT_EQ(filas.front()[documen.fecha_fo], Date(2024, 3, 1));
    EXPECT_EQ(filas.front()[documen.fl_pem], *Decimal::parse(u"12345.6"));
}

// Each page shows its captions in their own words.
TEST_F(DocumentoDesdeMenuTest, EachPageShowsItsCaptionsInTheirOwnWords)
{
    const std::pair<QString, QStringList> casos[] = {
        {"Certificado final de la dirección de obra", {"Constructor", "Fecha final de obra"}},
        {"Certificado final de la dirección de obra conjunto",
         {"Fecha certificado final de obra", "Fecha terminación de obra"}},
        {"Certificado de la liquidación final de la obra", {"Importe Liquidacion F. O.", "euros"}},
        {"Solicitud de libro de órdenes",
         {"Colegiado Solicitante", "Fecha de Solicitud", "Fecha de Licencia de obras",
          "Nº Expte. Licencia de obras"}},
        {"Renuncia a la continuidad de la actuación profesional",
         {"Colegiado Solicitante", "Fecha de Solicitud", "% Obra ejecutada", "Presupuesto E.M.", "Euros"}},
        {"Finalización de la coordinación de seguridad y salud",
         {"Subcontrata/s", "Autor del Estudio de S.S.", "Autor/res de Plan del S.S.",
          "Director Ejecución de la Obra"}},
        {"Solicitud de libro de incidencias", {"Fecha de solicitud", "Fecha Acta de Aprobacion del Plan"}},
        {"Acta de aprobación del plan de seguridad y salud",
         {"Contratista", "Estudio S.S.:", "Fecha Aprobacion del Plan", "INTERVENCION DEL CONTRATISTA",
          "OBSERVACIONES"}},
        {"Certificado final de obra conjunto según el C.T.E.",
         {"Nº Expte. Licencia de obras", "Fecha de Licencia de obras", "Fecha terminación de obra",
          "Fecha certificado final de obra"}},
        {"Modificaciones respecto del proyecto",
         {"Contratista", "Coordinador de S.S.", "Expte. Licencia de obras", "Fecha Licencia de obras",
          "Fecha documento", "LISTADO DE MODIFICACIONES ACORDADAS"}},
        {"Acta de inicio de obra", {"Fecha del Acta de inicio", "Coordinador de S.S."}},
        {"Acta de recepción de edificio terminado",
         {"Fecha del Acta de recepción", "Fecha terminación de obra", "RECEPCIÓN DE LA OBRA CON RESERVA",
          "ENTREGA DE GARANTIA DEL CONSTRUCTOR", "RESERVAS A LA RECEPCIÓN DEL EDIFICIO"}},
        {"Notificación al promotor de la finalización de la obra",
         {"Contratista", "Expte. Licencia de obras", "Fecha Licencia de obras", "Fecha terminación de obra"}},
        {"Liquidación económica final de obra",
         {"Constructor", "Fecha director de ejecucion", "Fecha del director de obra",
          "Fecha terminación de obra", "Importe liquidacion económica de la obra", "euros"}},
        {"Estadística de final de obra",
         {"Fecha terminación de obra", "Valor de liquidacion de la ejecución material de las obras", "euros",
          "Ejecución  de la obra", "Tipo de obra", "Legalización de obra"}},
    };
    for (const auto& [modelo, textos] : casos) {
        SCOPED_TRACE(modelo.toStdString());
        FichaDocumento* ficha = nuevo(modelo);
        ASSERT_TRUE(ficha);
        QStringList vistos;
        for (const QLabel* l : pagina(ficha)->findChildren<QLabel*>())
            vistos << l->text();
        for (const QGroupBox* g : pagina(ficha)->findChildren<QGroupBox*>())
            vistos << g->title();
        for (const QAbstractButton* b : pagina(ficha)->findChildren<QCheckBox*>())
            vistos << b->text();
        for (const QString& texto : textos)
            EXPECT_TRUE(vistos.contains(texto))
                << texto.toStdString() << " in " << vistos.join("|").toStdString();
        guion.espera("Se han realizado cambios", Respuesta::No);
        ficha->close();
        QApplication::processEvents();
    }
}

// Documents are numbered over the list of every commission's documents, which leaves out one whose
// commission is gone: with documents 00001, 00002 and, left behind, 00007, the new one is 00003.
TEST_F(DocumentoDesdeMenuTest, ANewDocumentIsNumberedAfterTheListedOnesOnly)
{
    app.db.execute("INSERT INTO documen (cod_expte, cod_hoja, tipo, concepto, fecha) VALUES ('00099', '00007', "
                   "'10', 'Solicitud de libro de órdenes', '2023-05-05')");
    FichaDocumento* ficha = nuevo("Solicitud de libro de órdenes");
    ASSERT_TRUE(ficha);
    escribir(ficha, "sl_fecha", "01-03-2024");
    escribir(ficha, "sl_licenc", "12-02-2024");
    clic(ficha->boton("Cmdaceptar1"));
    const Records guardado = guardados("10");
    ASSERT_EQ(guardado.size(), 1u);
    EXPECT_EQ(guardado.front()[documen.cod_hoja], "00003");
}

/// The study of the current commission as the menu opens it; the Béjar commission has one.
class EstudioDesdeMenuTest : public ConVentana {
protected:
    EstudioDesdeMenuTest()
    {
        cargarDocumentos(app);
        app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    }

    /// The text of the document the Word button of the study open, or else shown from the menu, writes, saved
    /// as plain text under the name proposed.
    QString escribirEstudio()
    {
        auto* ficha = abierta<FichaEstudio>();
        if (!ficha)
            elegirDelMenu(
                "Documentos/Estudio y Análisis de Proyecto/Ver actual Estudio y Análisis de Proyecto");
        ficha = abierta<FichaEstudio>();
        if (!ficha)
            return {};
        QString destino;
        alAbrirse([&](QWidget& dialogo) {
            dialogo.findChild<QComboBox*>("tipoarchivo")->setFocus();
            pulsar(Qt::Key_Down);
            pulsar(Qt::Key_Down);
            destino = dialogo.findChild<QLineEdit*>("destino")->text();
            clic(dialogo.findChild<QAbstractButton*>("cmdaceptar"));
        });
        clic(ficha->findChild<QAbstractButton*>("Cmdword1"));
        QFile archivo(destino);
        if (!archivo.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(archivo.readAll());
    }
};

// A detailed study written from the menu's study to a file: each yes/no answer shows one ticked box, the
// sufficiency of the quality budget is asked only when there is one and ticks "No" when it falls short, a
// service not available states it even without a proposal, and the text ends with its place, date and
// signature.
TEST_F(EstudioDesdeMenuTest, ADetailedStudysAnswersReachTheFileAsTicksAndSentences)
{
    ASSERT_TRUE(QDir(app.carpetas.trabajo).mkpath("DOCS"));
    app.db.execute(
        "UPDATE estudio SET pro_contr = 1, pro_sufic = 1, pro_ens_ac = 1, ser_aguasi = 0, ser_aguano = 1, "
        "ser_agua_p = '', ser_elect_p = 'Grupo electrógeno', sol_servid = 1, "
        "sol_ser_me = 'Apear la medianera', ed_n_prob = 0, pro_movim = 0 WHERE cod_expte = '00002'");
    const QString texto = escribirEstudio();
    ASSERT_FALSE(texto.isEmpty());
    const QString si = QChar(0x2611), no = QChar(0x2610);

    int respuestas = 0;
    for (const QString& linea : texto.split('\n'))
        if (linea.contains("Si " + si) || linea.contains("Si " + no)) {
            ++respuestas;
            EXPECT_EQ(linea.count(si), 1) << linea.toStdString();
            EXPECT_EQ(linea.count(no), 1) << linea.toStdString();
        }
    EXPECT_EQ(respuestas, 1 + 9 + 1 + 3)
        << "the servitudes, the project's items, the sufficiency, the services";

    EXPECT_TRUE(texto.contains("\t\t1204\tD. Begoña Núñez Arroyo\n"));
    EXPECT_TRUE(texto.contains("Emplazamiento\tMayor 3\n"));
    EXPECT_TRUE(texto.contains("Presupuesto\tPresupuesto de Ejecución material: 38.000,00 Euros\n"));
    EXPECT_TRUE(texto.contains("Si " + si + " No " + no + " Existen servidumbres"));
    EXPECT_TRUE(texto.contains("\nMedidas correctoras  a adoptar : Apear la medianera\n"));
    EXPECT_TRUE(texto.contains("Movimiento de tierras\tComentarios al capitulo de movimiento de tierras en "
                               "observaciones:\n\n"));
    EXPECT_TRUE(texto.contains("\t\tEs suficiente: Si " + no + "  No " + si + "\n"));
    EXPECT_TRUE(texto.contains(" Se realizan ensayos. (Ver tipos en observaciones)\n"));
    EXPECT_TRUE(texto.contains("Agua\t\tSi " + no + " Se dispone \t\tNo " + si +
                               " No se dispone. Se propone lo siguiente:\n"));
    EXPECT_TRUE(texto.contains("Electricidad\tSi " + si + " Se dispone \t\tNo " + no + "\n"))
        << "an available service writes no proposal";
    EXPECT_TRUE(texto.contains("\tMoldes para probetas de hormigón \n"));
    QStringList secciones;
    for (const char* titulo : {"Colegiados", "Datos de la Obra", "Encargo realizado", "Solar", "Proyecto",
                               "Servicios para la obra", "Edificación", "Constructor", "Observaciones"})
        secciones << QString("\n   ") + titulo + "\n";
    qsizetype desde = 0;
    for (const QString& seccion : secciones) {
        const qsizetype donde = texto.indexOf(seccion, desde);
        EXPECT_GT(donde, desde) << seccion.toStdString();
        desde = std::max(desde, donde);
    }
    EXPECT_TRUE(texto.endsWith("\n\n\nEn Béjar a   5 de febrero de 2024\n\nEl Arquitecta Técnica\n"))
        << texto.right(80).toStdString();
}

// "Nuevo" on a commission that has its study warns and edits that study, which Aceptar keeps as the only one.
TEST_F(EstudioDesdeMenuTest, ANewStudyOfACommissionWithOneEditsTheOneItHas)
{
    guion.espera("Ya existe Estudio y Análisis de Proyecto para el encargo seleccionado: 00002");
    elegirDelMenu("Documentos/Estudio y Análisis de Proyecto/Nuevo Estudio y Análisis de Proyecto");
    auto* ficha = abierta<FichaEstudio>();
    ASSERT_TRUE(ficha);
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes.front().texto,
              "ADVERTENCIA\nYa existe Estudio y Análisis de Proyecto para el encargo seleccionado: 00002");
    EXPECT_EQ(guion.mensajes.front().titulo, "Nuevo Estudio y Análisis de Proyecto");
    EXPECT_EQ(guion.mensajes.front().icono, Icono::Aviso);
    EXPECT_EQ(ficha->findChild<QLineEdit*>("construc")->text(), "Cubiertas Candelario, S.L.");
    clic(ficha->findChild<QAbstractButton*>("Cmdaceptar1"));
    EXPECT_FALSE(abierta<FichaEstudio>());
    EXPECT_EQ(app.db.count(estudio, where(estudio.cod_expte, "00002")), 1);
}

// "Editar" on a commission without study makes one with the commission's title and builder, detailed and
// made before the works; Aceptar stores it and marks the commission. While it is open its entries and its
// toolbar button stand disabled.
TEST_F(EstudioDesdeMenuTest, EditingTheStudyOfACommissionWithoutOneMakesIt)
{
    app.encargo = {"00001", "Edificio de 12 viviendas y garaje en la calle Peña de Francia"};
    const QStringList entradas{
        "Documentos/Estudio y Análisis de Proyecto/Nuevo Estudio y Análisis de Proyecto",
        "Documentos/Estudio y Análisis de Proyecto/Editar actual Estudio y Análisis de Proyecto",
        "Documentos/Estudio y Análisis de Proyecto/Ver actual Estudio y Análisis de Proyecto"};
    elegirDelMenu(entradas[1]);
    auto* ficha = abierta<FichaEstudio>();
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->windowTitle(),
              "Estudio y Análisis de Proyecto: Edificio de 12 viviendas y garaje en la calle Peña de Francia");
    for (const QString& ruta : entradas)
        EXPECT_FALSE(entradaDelMenu(ruta)->isEnabled()) << ruta.toStdString();
    auto* barra = ventana->findChild<QToolBar*>("mibarra");
    QWidget* boton = barra->widgetForAction(barra->findChild<QAction*>("CmdEstudios"));
    ASSERT_TRUE(boton);
    EXPECT_FALSE(boton->isEnabled());
    EXPECT_EQ(ficha->findChild<QLineEdit*>("construc")->text(), "Construcciones del Tormes, S.A.");
    EXPECT_TRUE(ficha->findChild<QCheckBox*>("enc_antes")->isChecked());

    clic(ficha->findChild<QAbstractButton*>("Cmdaceptar1"));
    EXPECT_FALSE(abierta<FichaEstudio>());
    const std::optional<Record> r = app.db.first(estudio, where(estudio.cod_expte, "00001"));
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)[estudio.tipo], 1);
    EXPECT_EQ((*r)[estudio.denomina], "Edificio de 12 viviendas y garaje en la calle Peña de Francia");
    EXPECT_EQ((*r)[estudio.construc], "Construcciones del Tormes, S.A.");
    EXPECT_TRUE((*r)[estudio.enc_antes]);
    EXPECT_FALSE((*r)[estudio.enc_post]);
    EXPECT_TRUE(app.db.find(encargos.codigo, "00001").value()[encargos.estudio]);
    for (const QString& ruta : entradas)
        EXPECT_TRUE(entradaDelMenu(ruta)->isEnabled()) << ruta.toStdString();
    EXPECT_TRUE(boton->isEnabled());
}

// Archivo, Cerrar stores the study as Aceptar does, and so with what only a closing save writes: the
// commission is marked and takes the study's builder.
TEST_F(EstudioDesdeMenuTest, CerrarFromTheMenuGivesTheCommissionTheStudysBuilder)
{
    app.encargo = {"00001", "Edificio de 12 viviendas y garaje en la calle Peña de Francia"};
    elegirDelMenu("Documentos/Estudio y Análisis de Proyecto/Editar actual Estudio y Análisis de Proyecto");
    auto* ficha = abierta<FichaEstudio>();
    ASSERT_TRUE(ficha);
    auto* constructor = ficha->findChild<QLineEdit*>("construc");
    QApplication::setActiveWindow(ficha->window());
    constructor->setFocus();
    constructor->selectAll();
    teclear("Obras Pérez");
    pulsar(Qt::Key_Tab);
    elegirDelMenu("Archivo/Cerrar");
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(abierta<FichaEstudio>());
    const std::optional<Record> r = app.db.first(estudio, where(estudio.cod_expte, "00001"));
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)[estudio.construc], "Obras Pérez");
    const Record e = app.db.find(encargos.codigo, "00001").value();
    EXPECT_EQ(e[encargos.construc], "Obras Pérez");
    EXPECT_TRUE(e[encargos.estudio]);
}

// "Ver" on a commission without study shows an empty card, whose print says that no study has been written.
TEST_F(EstudioDesdeMenuTest, PrintingAStudyNotWrittenSaysSo)
{
    app.encargo = {"00001", "Edificio de 12 viviendas y garaje en la calle Peña de Francia"};
    elegirDelMenu("Documentos/Estudio y Análisis de Proyecto/Ver actual Estudio y Análisis de Proyecto");
    auto* ficha = abierta<FichaEstudio>();
    ASSERT_TRUE(ficha);
    guion.espera("No se ha redactado el ESTUDIO correspondiente");
    clic(ficha->findChild<QAbstractButton*>("Cmdimprimir1"));
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes.front().titulo, "Imprimir ESTUDIO Y ANALISIS DE PROYECTO");
    EXPECT_EQ(guion.mensajes.front().icono, Icono::Aviso);
}

// The study offers no logo until the user asks for one, and then takes the commission's own, or the college's
// when the commission names none; a commission whose picture is missing gets none, not the college's in its
// place. The detailed study numbers its pages in the footer unless told otherwise.
TEST_F(EstudioDesdeMenuTest, TheStudyTakesTheCollegesLogoOnlyWhenAsked)
{
    const QDir bmps(QDir(app.carpetas.trabajo).filePath("BMPS"));
    ASSERT_TRUE(bmps.mkpath("."));
    QFile::copy(sourcePath("bmps/tavorix.png"), bmps.filePath("tavorix.png"));
    ASSERT_TRUE(QFileInfo::exists(bmps.filePath("tavorix.png")));
    ASSERT_TRUE(QDir(app.carpetas.trabajo).mkpath("DOCS"));
    const struct {
        QString propio;
        QString colegial; ///< the college's logo, `_logo`
        bool pedido;
        bool dibujo;
    } casos[] = {{"", "tavorix.png", true, true},
                 {"", "tavorix.png", false, false},
                 {"tavorix.png", "no_esta.png", true, true},
                 {"no_esta.png", "tavorix.png", true, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.propio.toStdString() + "/" + caso.colegial.toStdString() +
                     (caso.pedido ? " asked" : ""));
        app.ajustes._logo = caso.colegial;
        app.db.execute("UPDATE encargos SET logotipo = ? WHERE codigo = '00002'", {caso.propio});
        elegirDelMenu("Documentos/Estudio y Análisis de Proyecto/Ver actual Estudio y Análisis de Proyecto");
        auto* ficha = abierta<FichaEstudio>();
        ASSERT_TRUE(ficha);
        QString destino;
        alAbrirse([&](QWidget& dialogo) {
            auto* logo = dialogo.findChild<QCheckBox*>("logo");
            if (caso.pedido)
                QTest::mouseClick(logo, Qt::LeftButton, {}, QPoint(5, logo->height() / 2));
            destino = dialogo.findChild<QLineEdit*>("destino")->text();
            clic(dialogo.findChild<QAbstractButton*>("cmdaceptar"));
        });
        QFile::remove(QDir(app.carpetas.trabajo).filePath("DOCS/Mi_Estudio [00002].doc"));
        clic(ficha->findChild<QAbstractButton*>("Cmdword1"));
        QFile archivo(destino);
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly)) << destino.toStdString();
        const QByteArray rtf = archivo.readAll();
        EXPECT_EQ(rtf.contains("\\pict"), caso.dibujo);
        EXPECT_TRUE(rtf.contains("\\footer")) << "the page numbers";
        clic(ficha->findChild<QAbstractButton*>("Cmdsalir1"));
        ASSERT_FALSE(abierta<FichaEstudio>());
    }
}

// A detailed study typed page by page through its ticks and boxes, stored with Validar, written to a file by
// its Word button: each answer reaches the row and the document.
TEST_F(EstudioDesdeMenuTest, AStudyTypedPageByPageReachesItsRowAndItsDocument)
{
    ASSERT_TRUE(QDir(app.carpetas.trabajo).mkpath("DOCS"));
    app.encargo = {"00001", "Edificio de 12 viviendas y garaje en la calle Peña de Francia"};
    elegirDelMenu("Documentos/Estudio y Análisis de Proyecto/Editar actual Estudio y Análisis de Proyecto");
    auto* ficha = abierta<FichaEstudio>();
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>();
    const auto irA = [&](int pagina) {
        QApplication::setActiveWindow(ficha->window());
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(pagina).center());
    };
    const auto marcar = [&](const char* nombre) {
        auto* casilla = paginas->currentWidget()->findChild<QCheckBox*>(nombre);
        ASSERT_TRUE(casilla) << nombre;
        clic(casilla);
    };
    const auto escribir = [&](const char* nombre, const QString& texto) {
        QWidget* caja = paginas->currentWidget()->findChild<QWidget*>(nombre);
        ASSERT_TRUE(caja) << nombre;
        ASSERT_TRUE(caja->isEnabled()) << nombre;
        if (auto* renglones = qobject_cast<QPlainTextEdit*>(caja))
            QTest::mouseClick(renglones->viewport(), Qt::LeftButton);
        else
            QTest::mouseClick(caja, Qt::LeftButton);
        if (auto* linea = qobject_cast<QLineEdit*>(caja))
            linea->selectAll();
        teclear(texto);
        pulsar(Qt::Key_Tab);
    };
    irA(0);
    auto* fecha = dynamic_cast<CajaFecha*>(paginas->currentWidget()->findChild<QWidget*>("fecha"));
    ASSERT_TRUE(fecha);
    EXPECT_EQ(fecha->texto()->text(), "") << "a new study starts undated";
    marcar("enc_post");
    escribir("enc_postt", "Catas en el forjado");
    irA(1);
    marcar("sol_servid");
    escribir("sol_ser_me", "Apear la medianera");
    irA(2);
    marcar("pro_contr");
    marcar("pro_sufic");
    escribir("pro_est_in", "EHE-08");
    irA(3);
    marcar("ser_elecno");
    escribir("ser_elect_p", "Grupo electrógeno");
    irA(4);
    marcar("ed_probeta");
    escribir("ed_n_prob", "12");
    irA(5);
    marcar("cons_otrl1");
    escribir("cons_otrt1", "Desencofrado");
    irA(6);
    escribir("observacio", "Ver el anejo");
    clic(ficha->findChild<QAbstractButton*>("Cmdvalidar1"));

    const std::optional<Record> r = app.db.first(estudio, where(estudio.cod_expte, "00001"));
    ASSERT_TRUE(r);
    EXPECT_FALSE((*r)[estudio.enc_antes]);
    EXPECT_TRUE((*r)[estudio.enc_post]);
    EXPECT_EQ((*r)[estudio.enc_postt], "Catas en el forjado");
    EXPECT_EQ((*r)[estudio.sol_ser_me], "Apear la medianera");
    EXPECT_EQ((*r)[estudio.pro_est_in], "EHE-08");
    EXPECT_TRUE((*r)[estudio.pro_sufic]);
    EXPECT_EQ((*r)[estudio.ser_elect_p], "Grupo electrógeno");
    EXPECT_FALSE((*r)[estudio.ser_elecsi]);
    EXPECT_EQ((*r)[estudio.ed_n_prob], 12);
    EXPECT_EQ((*r)[estudio.cons_otrt1], "Desencofrado");
    EXPECT_EQ((*r)[estudio.observacio], "Ver el anejo");
    EXPECT_EQ((*r)[estudio.fecha], Date()) << "no date was typed";

    const QString texto = escribirEstudio();
    const QString si = QChar(0x2611), no = QChar(0x2610);
    EXPECT_TRUE(texto.contains("\t\t1204\tD. Begoña Núñez Arroyo\n\t\t1377\tD. Andrés Ortega Peña\n"));
    EXPECT_TRUE(texto.contains("Promotor\tPromociones Peñalba, S.L.\n\t\tAna Álvarez Muñoz\n"));
    EXPECT_TRUE(texto.contains("Autor Proyecto\tLucía Sáez Montero\n"));
    EXPECT_TRUE(texto.contains("\t     " + no + "\tANTES DEL INICIO DE LA OBRA\n\t     " + si + "\tCON OBRA"));
    EXPECT_TRUE(texto.contains("\nCatas en el forjado\n"));
    EXPECT_TRUE(texto.contains("Medidas correctoras  a adoptar : Apear la medianera\n"));
    EXPECT_TRUE(texto.contains("EN VIGOR: EHE-08\n"));
    EXPECT_TRUE(texto.contains("Es suficiente: Si " + no + "  No " + si));
    EXPECT_TRUE(texto.contains("No se dispone. Se propone lo siguiente:Grupo electrógeno\n"));
    EXPECT_TRUE(texto.contains("Moldes para probetas de hormigón 12 unidades\n"));
    EXPECT_TRUE(texto.contains(si + "\tOtros: Desencofrado\n"));
    EXPECT_TRUE(texto.contains("   Observaciones\n\nVer el anejo\n"));
    EXPECT_TRUE(texto.endsWith("Los Aparejadores y/o Arquitectos Técnicos\n"))
        << texto.right(120).toStdString();

    ASSERT_EQ(abierta<FichaEstudio>(), ficha);
    clic(ficha->findChild<QAbstractButton*>("Cmdaceptar1"));
    EXPECT_FALSE(abierta<FichaEstudio>());
}

// A study turned simplified on its card and written to a file speaks for its one member in the singular, with
// his degree and the college's name in proper case, and keeps the answers of the detailed study.
TEST_F(EstudioDesdeMenuTest, ASimplifiedStudySpeaksForItsOneMember)
{
    ASSERT_TRUE(QDir(app.carpetas.trabajo).mkpath("DOCS"));
    app.ajustes._nombrecol = "SANTA CRUZ DE TENERIFE";
    elegirDelMenu("Documentos/Estudio y Análisis de Proyecto/Editar actual Estudio y Análisis de Proyecto");
    auto* ficha = abierta<FichaEstudio>();
    ASSERT_TRUE(ficha);
    const auto visible = [&](const char* nombre) -> QWidget* {
        for (QWidget* w : ficha->findChildren<QWidget*>(nombre))
            if (w->isVisible())
                return w;
        return nullptr;
    };
    QApplication::setActiveWindow(ficha->window());
    auto* tipo = qobject_cast<QComboBox*>(visible("tipo"));
    ASSERT_TRUE(tipo);
    tipo->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(tipo->currentText(), "Simplificado");
    auto* observaciones = qobject_cast<QPlainTextEdit*>(visible("observacio"));
    ASSERT_TRUE(observaciones);
    EXPECT_EQ(observaciones->toPlainText(),
              "La cubierta existente se desmontará por paños, protegiendo el interior de la vivienda.");
    QTest::mouseClick(observaciones->viewport(), Qt::LeftButton);
    observaciones->moveCursor(QTextCursor::End);
    teclear(" Sin andamio.");
    clic(ficha->findChild<QAbstractButton*>("Cmdvalidar1"));
    const Record r = app.db.first(estudio, where(estudio.cod_expte, "00002")).value();
    EXPECT_EQ(r[estudio.tipo], 2);
    EXPECT_TRUE(r[estudio.ser_acceno]) << "the detailed answers stay";

    const QString texto = escribirEstudio();
    EXPECT_TRUE(texto.contains("\tD. Begoña Núñez Arroyo Colegiado nº: 1204\n\n\n"));
    EXPECT_TRUE(
        texto.contains("en calidad de Arquitecta Técnica de la Ejecución Material de las obras que a "
                       "continuación se detallan, colegiado en el Colegio Oficial de Aparejadores y "
                       "Arquitectos Técnicos de Santa Cruz De Tenerife y antes de iniciarse la ejecución "
                       "de las mismas, emite el siguiente"))
        << texto.left(600).toStdString();
    EXPECT_TRUE(texto.contains("\nINFORME\n"));
    EXPECT_LT(texto.indexOf("Presupuesto\tPresupuesto de Ejecución material: 38.000,00 Euros\n"),
              texto.indexOf("Constructor\tCubiertas Candelario, S.L.\n"));
    EXPECT_TRUE(texto.contains("protegiendo el interior de la vivienda. Sin andamio.\n"));
    EXPECT_TRUE(texto.contains("desde el punto de vista de mis  competencias profesionales, el VISADO de la "
                               "Nota-Encargo de Intervención Profesional.\n"));
    EXPECT_TRUE(
        texto.contains("expido y firmo el presente en Santa Cruz De Tenerife a   5 de febrero de 2024\n"));
    EXPECT_TRUE(texto.endsWith("\nEl Arquitecta Técnica\n")) << texto.right(80).toStdString();
    EXPECT_FALSE(texto.contains("   Solar"));
}

// A study that cannot be written is reported, the card stays, and the commission is neither marked nor given
// the study's builder.
TEST_F(EstudioDesdeMenuTest, AStudyThatCannotBeWrittenStaysOnItsCard)
{
    app.encargo = {"00001", "Edificio de 12 viviendas y garaje en la calle Peña de Francia"};
    elegirDelMenu("Documentos/Estudio y Análisis de Proyecto/Editar actual Estudio y Análisis de Proyecto");
    auto* ficha = abierta<FichaEstudio>();
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>();
    QApplication::setActiveWindow(ficha->window());
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(5).center());
    auto* constructor = paginas->currentWidget()->findChild<QLineEdit*>("construc");
    ASSERT_TRUE(constructor);
    QTest::mouseClick(constructor, Qt::LeftButton);
    constructor->selectAll();
    teclear("Obras Pérez");
    pulsar(Qt::Key_Tab);
    estropear(app, estudio);
    guion.espera("Fallo al actualizar la tabla:");
    clic(ficha->findChild<QAbstractButton*>("Cmdaceptar1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(abierta<FichaEstudio>(), ficha);
    EXPECT_EQ(constructor->text(), "Obras Pérez");
    EXPECT_EQ(app.db.count(estudio, where(estudio.cod_expte, "00001")), 0);
    const Record encargo = app.db.find(encargos.codigo, "00001").value();
    EXPECT_FALSE(encargo[encargos.estudio]);
    EXPECT_EQ(encargo[encargos.construc], "Construcciones del Tormes, S.A.");
}

// The Word button of a changed study stores it first, when asked; a store that fails ends there, with no
// document.
TEST_F(EstudioDesdeMenuTest, AWordDocumentWaitsForItsStudyToBeStored)
{
    elegirDelMenu("Documentos/Estudio y Análisis de Proyecto/Editar actual Estudio y Análisis de Proyecto");
    auto* ficha = abierta<FichaEstudio>();
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>();
    QApplication::setActiveWindow(ficha->window());
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(5).center());
    auto* constructor = paginas->currentWidget()->findChild<QLineEdit*>("construc");
    ASSERT_TRUE(constructor);
    QTest::mouseClick(constructor, Qt::LeftButton);
    constructor->selectAll();
    teclear("Obras Pérez");
    pulsar(Qt::Key_Tab);
    estropear(app, estudio);
    bool dialogo = false;
    alAbrirse([&](QWidget& ventana) {
        dialogo = true;
        clic(ventana.findChild<QAbstractButton*>("cmdcancelar"));
    });
    guion.espera("Se han realizado cambios", Respuesta::Si).espera("Fallo al actualizar la tabla:");
    clic(ficha->findChild<QAbstractButton*>("Cmdword1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(dialogo) << "no document is written";
    EXPECT_EQ(guion.mensajes.front().titulo, "Registro en edición");
    EXPECT_EQ(guion.mensajes.front().icono, Icono::Pregunta);
    EXPECT_EQ(abierta<FichaEstudio>(), ficha);
}

// A stored study reopened shows each page's dependent entries open exactly where their ticks are.
TEST_F(EstudioDesdeMenuTest, AReopenedStudyOpensTheEntriesOfItsTicks)
{
    app.db.execute("UPDATE estudio SET sol_nocomp = 1, sol_nomoti = 'Solar ocupado', cons_otrl1 = 0, "
                   "cons_otrt1 = 'Encofrado', const_otr2 = 1 WHERE cod_expte = '00002'");
    elegirDelMenu("Documentos/Estudio y Análisis de Proyecto/Editar actual Estudio y Análisis de Proyecto");
    auto* ficha = abierta<FichaEstudio>();
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>();
    const struct {
        int pagina;
        const char* entrada;
        bool abierta;
    } casos[] = {
        {0, "enc_postt", false},  {1, "sol_variat", false},  {1, "sol_nomoti", true},  {1, "sol_ser_me", false},
        {3, "ser_agua_p", false}, {3, "ser_elect_p", false}, {3, "ser_acce_p", true},  {4, "ed_n_prob", true},
        {4, "ed_otro_t1", false}, {4, "ed_otro_t2", false},  {5, "cons_otrt1", false}, {5, "cons_otrt2", true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        QApplication::setActiveWindow(ficha->window());
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                          paginas->tabBar()->tabRect(caso.pagina).center());
        QWidget* entrada = paginas->currentWidget()->findChild<QWidget*>(caso.entrada);
        ASSERT_TRUE(entrada);
        EXPECT_EQ(entrada->isEnabled(), caso.abierta);
    }
}

// The study's Word and print buttons show the hand, with their tips and status texts.
TEST_F(EstudioDesdeMenuTest, TheStudysWordAndPrintButtonsSayWhatTheyDo)
{
    elegirDelMenu("Documentos/Estudio y Análisis de Proyecto/Ver actual Estudio y Análisis de Proyecto");
    auto* ficha = abierta<FichaEstudio>();
    ASSERT_TRUE(ficha);
    const struct {
        const char* nombre;
        QString tip, estado;
    } botones[] = {
        {"Cmdword1", "Genera un documento WORD", "Genera un documento en Microsoft Word"},
        {"Cmdimprimir1", "Vista previa/Imprimir", "Vista previa o Imprimir"},
    };
    for (const auto& caso : botones) {
        SCOPED_TRACE(caso.nombre);
        auto* b = ficha->findChild<QAbstractButton*>(caso.nombre);
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(b->toolTip(), caso.tip);
        EXPECT_EQ(b->statusTip(), caso.estado);
    }
}

// Without a current commission the study's toolbar button opens no card, says why, and stays available.
TEST_F(EstudioDesdeMenuTest, WithoutACommissionTheStudysButtonSaysWhy)
{
    app.encargo = {};
    entradaDelMenu({});
    auto* barra = ventana->findChild<QToolBar*>("mibarra");
    auto* boton =
        qobject_cast<QAbstractButton*>(barra->widgetForAction(barra->findChild<QAction*>("CmdEstudios")));
    ASSERT_TRUE(boton);
    guion.espera("No existe Encargo seleccionado.");
    clic(boton);
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes.front().texto,
              "No existe Encargo seleccionado.\nNo es posible continuar con la opción solicitada.");
    EXPECT_EQ(guion.mensajes.front().titulo, "TAVORIX");
    EXPECT_EQ(guion.mensajes.front().icono, Icono::Aviso);
    EXPECT_FALSE(abierta<FichaEstudio>());
    EXPECT_TRUE(boton->isEnabled());
}

// A simplified study of a commission with two members names both and speaks for them in the plural, under
// their common signature.
TEST_F(EstudioDesdeMenuTest, ASimplifiedStudyOfTwoMembersSpeaksInThePlural)
{
    ASSERT_TRUE(QDir(app.carpetas.trabajo).mkpath("DOCS"));
    app.db.execute("UPDATE estudio SET tipo = 2 WHERE cod_expte = '00002'");
    app.db.execute("INSERT INTO enc_apas (codigo, porc_par, col_id, col_nombre, colegiado, cod_col) VALUES "
                   "('00002', 0, '00002', 'Andrés Ortega Peña', 1377, 37)");
    const QString texto = escribirEstudio();
    ASSERT_FALSE(texto.isEmpty());
    EXPECT_TRUE(texto.contains(
        "\tD. Begoña Núñez Arroyo Colegiado nº: 1204\n\tD. Andrés Ortega Peña Colegiado nº: 1377\n\n\n"));
    EXPECT_TRUE(
        texto.contains("en calidad de Aparejadores y/o Arquitectos Técnicos de la Ejecución Material de "
                       "las obras que a continuación se detallan, colegiados en el Colegio Oficial de "
                       "Aparejadores y Arquitectos Técnicos de Dorvental y antes de iniciarse la "
                       "ejecución de las mismas, emiten el siguiente"))
        << texto.left(600).toStdString();
    EXPECT_TRUE(texto.contains("desde el punto de vista de nuestras competencias profesionales"));
    EXPECT_TRUE(texto.endsWith("\nLos Aparejadores y/o Arquitectos Técnicos\n"))
        << texto.right(80).toStdString();
}

// The detailed study's answers that are off write their plain forms: no measures without servitudes, no
// sufficiency without a quality budget, no pointer without tests, no proposal for a service there; the moulds
// are counted, and the promoters stand in one column.
TEST_F(EstudioDesdeMenuTest, ADetailedStudysAnswersThatAreOffWriteNoMore)
{
    ASSERT_TRUE(QDir(app.carpetas.trabajo).mkpath("DOCS"));
    app.db.execute("UPDATE estudio SET pro_contr = 0, pro_sufic = 1, pro_ens_ac = 0, ser_aguasi = 1, "
                   "ser_aguano = 0, ser_agua_p = 'Pozo', sol_servid = 0, sol_ser_me = 'Apear la medianera', "
                   "ed_probeta = 1, ed_n_prob = 12 WHERE cod_expte = '00002'");
    app.db.execute("INSERT INTO enc_clie (codigo, cliente_id, p_nombre, porc_par) VALUES "
                   "('00002', '00001', 'Promociones Peñalba, S.L.', 0)");
    const QString texto = escribirEstudio();
    ASSERT_FALSE(texto.isEmpty());
    const QString si = QChar(0x2611), no = QChar(0x2610);
    EXPECT_TRUE(texto.contains("Si " + no + " No " + si + " Existen servidumbres"));
    EXPECT_FALSE(texto.contains("Medidas correctoras"));
    EXPECT_FALSE(texto.contains("Apear la medianera"));
    EXPECT_FALSE(texto.contains("Es suficiente"));
    EXPECT_TRUE(texto.contains("\tSi " + no + "  No " + si + " Se realizan ensayos.\n"));
    EXPECT_FALSE(texto.contains("Ver tipos en observaciones"));
    EXPECT_TRUE(texto.contains("Agua\t\tSi " + si + " Se dispone \t\tNo " + no + "\n"));
    EXPECT_FALSE(texto.contains("Pozo"));
    EXPECT_TRUE(texto.contains("\t" + si + "\tMoldes para probetas de hormigón 12 unidades\n"));
    const bool columna = texto.contains("Promotor\tAna Álvarez Muñoz\n\t\tPromociones Peñalba, S.L.\n") ||
                         texto.contains("Promotor\tPromociones Peñalba, S.L.\n\t\tAna Álvarez Muñoz\n");
    EXPECT_TRUE(columna) << texto.left(900).toStdString();
}

// On each safety page the button beside the authors of the plan picks into that box alone: a member named
// there is found among the commission's members and written as the member list holds him.
TEST_F(DocumentoDesdeMenuTest, ThePlansAuthorsArePickedIntoTheirOwnBox)
{
    for (const QString modelo :
         {"Finalización de la coordinación de seguridad y salud", "Solicitud de libro de incidencias",
          "Acta de aprobación del plan de seguridad y salud"}) {
        SCOPED_TRACE(modelo.toStdString());
        FichaDocumento* ficha = nuevo(modelo);
        ASSERT_TRUE(ficha);
        escribir(ficha, "vc_aut_ess", "Andrés Ortega Peña");
        escribir(ficha, "vc_aut_pla", "BEGOÑA NÚÑEZ ARROYO");
        QToolButton* autores = nullptr;
        for (QToolButton* b : pagina(ficha)->findChildren<QToolButton*>())
            if (b->parentWidget()->isAncestorOf(caja(ficha, "vc_aut_pla")) &&
                !b->parentWidget()->isAncestorOf(caja(ficha, "vc_aut_ess")))
                autores = b;
        ASSERT_TRUE(autores);
        EXPECT_EQ(autores->toolTip(), "Seleccionar Técnico");
        bool miembros = false;
        alAbrirse([&](QWidget& picker) {
            miembros = picker.findChild<QCheckBox*>("TablaApas")->isChecked();
            clic(picker.findChild<QAbstractButton*>("Cmdaceptar1"));
        });
        clic(autores);
        EXPECT_TRUE(miembros);
        EXPECT_EQ(caja(ficha, "vc_aut_pla")->text(), "Begoña Núñez Arroyo");
        EXPECT_EQ(caja(ficha, "vc_aut_ess")->text(), "Andrés Ortega Peña");
        EXPECT_EQ(ficha->fila()[documen.vc_aut_pla], "Begoña Núñez Arroyo");
        clic(ficha->boton("Cmdcancelar1"));
        ASSERT_FALSE(abierta<FichaDocumento>());
    }
}

// An act date typed over stays as typed when a picker is opened from the page before it is left: the card
// coming back from the picker does not enter the box again.
TEST_F(DocumentoDesdeMenuTest, AnActDateTypedStaysWhenAPickerIsOpenedBeforeItIsLeft)
{
    FichaDocumento* ficha = nuevo("Acta de paralización por decisión del promotor");
    ASSERT_TRUE(ficha);
    escribir(ficha, "sl_licenc", "10-01-2024");
    QLineEdit* fecha = caja(ficha, "fecha");
    ASSERT_TRUE(fecha);
    QTest::mouseClick(fecha, Qt::LeftButton);
    ASSERT_EQ(fecha->text(), app.hoy().toString());
    fecha->selectAll();
    teclear("05-02-2024");
    alAbrirse([&](QWidget&) { pulsar(Qt::Key_Escape); });
    clic(boton(ficha, "cmdconstructor"));
    QApplication::setActiveWindow(ficha->window());
    EXPECT_EQ(caja(ficha, "fecha")->text(), "05-02-2024");
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    const Records filas = guardados("22");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas.front()[documen.fecha], Date(2024, 2, 5));
}

} // namespace
} // namespace tavorix::test
