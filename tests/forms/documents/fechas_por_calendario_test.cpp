#include "clases/controles/cajas.h"
#include "forms/documents/documentos_del_menu.h"
#include "forms/documents/ficha_documento.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace tavorix::test {
namespace {

using FechasPorCalendario = DocumentosDelMenu;

// A date set with the calendar button dates nothing else: the document's own date follows it only once the
// user passes through its box.
TEST_F(FechasPorCalendario, ADatePickedFromTheCalendarDatesTheDocumentOnlyWhenItsBoxIsLeft)
{
    struct Caso {
        const char* modelo;
        const char* caja;
    };
    for (const Caso caso : {Caso{"Comunicación de dirección de obra del promotor", "fecha_do"},
                            Caso{"Certificado de legalización de edificación", "fecha_fo"},
                            Caso{"Certificado final de obra con proyecto de ingeniero", "fecha_fo"},
                            Caso{"Certificado de la liquidación final de la obra", "fecha_fo"}}) {
        SCOPED_TRACE(caso.modelo);
        FichaDocumento* ficha = nuevo(caso.modelo);
        ASSERT_TRUE(ficha);
        auto* fecha = pagina(ficha)->findChild<CajaFecha*>(caso.caja);
        ASSERT_TRUE(fecha);
        const Date antes = ficha->fila().value(documen.fecha).toDate();
        alCaerCalendario(fecha->findChild<QToolButton*>(), [](QWidget& calendario) {
            QWidget* rejilla = calendario.findChild<QCalendarWidget*>()->focusWidget();
            QTest::keyClick(rejilla, Qt::Key_Left);
            QTest::keyClick(rejilla, Qt::Key_Return);
        });
        const Date elegida = ficha->fila().value(QString(caso.caja)).toDate();
        EXPECT_FALSE(elegida.isEmpty());
        EXPECT_EQ(ficha->fila().value(documen.fecha).toDate(), antes);

        QApplication::setActiveWindow(ficha->window());
        QTest::mouseClick(fecha->texto(), Qt::LeftButton);
        pulsar(Qt::Key_Tab);
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(ficha->fila().value(documen.fecha).toDate(), elegida);
        clic(ficha->boton("Cmdcancelar1"));
    }
}

// Aceptar on a certificate with several dates missing leads to the first one missing of its page, in the
// page's order, and then to the next once that one is filled.
TEST_F(FechasPorCalendario, AceptarLeadsToEachMissingDateOfThePageInTurn)
{
    struct Caso {
        const char* modelo;
        std::vector<const char*> cajas;
    };
    const Caso casos[] = {
        {"Certificado final de la dirección de obra conjunto", {"fecha", "fecha_fo", "fecha_arq"}},
        {"Certificado de la liquidación final de la obra", {"fecha_fo", "fecha_arq"}},
        {"Certificado final de la dirección de obra", {"fecha_fo"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.modelo);
        FichaDocumento* ficha = nuevo(caso.modelo);
        ASSERT_TRUE(ficha);
        for (const char* nombre : caso.cajas) {
            SCOPED_TRACE(nombre);
            guion.espera("Debe introducir la fecha correspondiente del documento");
            QApplication::setActiveWindow(ficha->window());
            clic(ficha->boton("Cmdaceptar1"));
            ASSERT_TRUE(guion.cumplido());
            EXPECT_EQ(QApplication::focusWidget(), caja(ficha, nombre));
            escribir(ficha, nombre, "02-03-2024");
        }
        QApplication::setActiveWindow(ficha->window());
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_FALSE(ficha->isVisible());
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Closed by its close box with changes, a new settlement certificate asks to save them: Yes without its dates
// is refused as Aceptar is, and the card stays on the missing date; with them it is stored as by Aceptar, the
// commission marked as having documents.
TEST_F(FechasPorCalendario, TheCloseBoxSavesAsAceptarDoesOrStaysOnTheMissingDate)
{
    app.db.execute("DELETE FROM documen WHERE cod_expte = '00001'");
    app.db.execute("UPDATE encargos SET documentos = 0 WHERE codigo = '00001'");
    FichaDocumento* ficha = nuevo("Certificado de la liquidación final de la obra");
    ASSERT_TRUE(ficha);
    escribir(ficha, "fl_pem", "2500");
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::Si);
    guion.espera("Debe introducir la fecha correspondiente del documento");
    EXPECT_FALSE(ficha->close());
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), caja(ficha, "fecha_fo"));
    EXPECT_EQ(app.db.count(documen, where(documen.cod_expte, "00001")), 0);

    escribir(ficha, "fecha_fo", "20-02-2024");
    escribir(ficha, "fecha_arq", "21-02-2024");
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::Si);
    EXPECT_TRUE(ficha->close());
    ASSERT_TRUE(guion.cumplido());
    const Records filas = app.db.select(documen, where(documen.cod_expte, "00001"));
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas.front()[documen.fecha], Date(2024, 2, 20));
    EXPECT_EQ(filas.front()[documen.fl_pem], Decimal(2500));
    EXPECT_TRUE(app.db.find(encargos.codigo, "00001").value()[encargos.documentos]);
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Every final certificate takes its builder from the commission and, picked from the builders' list, his name
// alone; a search left with Esc keeps what the box held.
TEST_F(FechasPorCalendario, EachFinalCertificatePicksItsBuilderByName)
{
    app.db.execute("UPDATE encargos SET construc = 'Obras Viejas, S.L.' WHERE codigo = '00001'");
    const QString deEncargo = "Obras Viejas, S.L.";
    for (const char* modelo :
         {"Certificado de legalización de edificación", "Certificado final de la dirección de obra conjunto",
          "Certificado final de obra con proyecto de ingeniero",
          "Certificado de la liquidación final de la obra"}) {
        SCOPED_TRACE(modelo);
        FichaDocumento* ficha = nuevo(modelo);
        ASSERT_TRUE(ficha);
        EXPECT_EQ(caja(ficha, "construc")->text().trimmed(), deEncargo);
        QToolButton* pick = boton(ficha, "cmdconstructor");
        ASSERT_TRUE(pick);
        EXPECT_EQ(pick->toolTip(), "Seleccionar Constructor");
        alAbrirse([](QWidget&) { pulsar(Qt::Key_Escape); });
        clic(pick);
        EXPECT_EQ(caja(ficha, "construc")->text().trimmed(), deEncargo);
        alAbrirse([](QWidget& lista) { aceptarLista(lista); });
        clic(pick);
        EXPECT_EQ(caja(ficha, "construc")->text(), "Construcciones del Tormes, S.A.");
        EXPECT_EQ(ficha->fila()[documen.construc], "Construcciones del Tormes, S.A.");
        EXPECT_EQ(ficha->fila()[documen.constr_cod], "");
        clic(ficha->boton("Cmdcancelar1"));
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A site-direction notice accepted as it opens has never had its date left, so its own date is empty until
// Aceptar, which dates every empty date of the other pages today, that one included; passed through, its date
// is the site direction's.
TEST_F(FechasPorCalendario, ANoticeAcceptedAsItOpensIsDatedToday)
{
    const Date hoy = app.hoy();
    for (const bool pasar : {false, true}) {
        SCOPED_TRACE(pasar ? "passed through" : "accepted at once");
        app.db.execute("DELETE FROM documen WHERE cod_expte = '00001'");
        FichaDocumento* ficha = nuevo("Comunicación de dirección de obra del colegiado");
        ASSERT_TRUE(ficha);
        if (pasar) {
            QApplication::setActiveWindow(ficha->window());
            QTest::mouseClick(caja(ficha, "fecha_do"), Qt::LeftButton);
            pulsar(Qt::Key_Tab);
            pulsar(Qt::Key_Tab);
        }
        QApplication::setActiveWindow(ficha->window());
        clic(ficha->boton("Cmdaceptar1"));
        const Records filas = app.db.select(documen, where(documen.cod_expte, "00001"));
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas.front()[documen.fecha_do], Date(2024, 1, 22));
        EXPECT_EQ(filas.front()[documen.fecha], pasar ? Date(2024, 1, 22) : hoy);
        for (const FieldBase* otra : {&documen.fecha_fo, &documen.fecha_arq, &documen.sl_fecha})
            EXPECT_EQ(filas.front().value(*otra).toDate(), hoy) << otra->name().toStdString();
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The joint and the settlement certificates set each director's date in his own framed group: the technical
// architect's dates under " ARQUITECTO TECNICO ", the architect's under " ARQUITECTO ".
TEST_F(FechasPorCalendario, EachDirectorsDateStandsInHisOwnGroup)
{
    struct Caso {
        const char* modelo;
        std::vector<const char*> tecnico;
        std::vector<const char*> arquitecto;
    };
    const Caso casos[] = {
        {"Certificado final de la dirección de obra conjunto", {"fecha", "fecha_fo"}, {"fecha_arq"}},
        {"Certificado de la liquidación final de la obra", {"fecha_fo"}, {"fecha_arq"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.modelo);
        FichaDocumento* ficha = nuevo(caso.modelo);
        ASSERT_TRUE(ficha);
        const auto grupoDe = [&](const char* nombre) {
            QWidget* w = pagina(ficha)->findChild<QWidget*>(nombre);
            for (; w; w = w->parentWidget())
                if (auto* grupo = qobject_cast<QGroupBox*>(w))
                    return grupo->title();
            return QString("-");
        };
        for (const char* nombre : caso.tecnico)
            EXPECT_EQ(grupoDe(nombre), " ARQUITECTO TECNICO ") << nombre;
        for (const char* nombre : caso.arquitecto)
            EXPECT_EQ(grupoDe(nombre), " ARQUITECTO ") << nombre;
        clic(ficha->boton("Cmdcancelar1"));
    }
}

} // namespace
} // namespace tavorix::test
