#include "clases/controles/cajas.h"
#include "forms/documents/documentos_del_menu.h"
#include "forms/documents/ficha_documento.h"
#include "prgs/database/tablas/documentos.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QCalendarWidget>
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
