#include "clases/controles/cajas.h"
#include "clases/pantallas/calculadoras.h"
#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "forms/invoicing/fact_abono.h"
#include "forms/invoicing/fact_nueva.h"
#include "forms/invoicing/ficha_factura.h"
#include "forms/invoicing/tablas_facturacion.h"
#include "inicio/ventana_principal.h"
#include "platform/report/template.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/facturas/libros.h"
#include "prgs/facturas/lineas.h"
#include "prgs/output/informe.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace tavorix::test {
namespace {

class FichaFacturaTest : public ConPantallas {
protected:
    std::unique_ptr<FichaFactura> abrirFactura(Accion accion, const QString& codigo, const QString& encargo)
    {
        return abrirFicha<FichaFactura>(pantallas::fichaFactura, {accion, codigo, encargo});
    }

    /// Answers the new-number dialog with the type given, as the user would.
    void numerarComo(int tipo)
    {
        alAbrirse([tipo](QWidget& ventana) {
            auto& dialogo = dynamic_cast<FactNueva&>(ventana);
            dialogo.tipo()->setCurrentIndex(tipo - 1);
            dialogo.aceptar();
        });
    }

    /// The same, ticking the box of the automatic line of that kind.
    void numerarComo(int tipo, QChar clase)
    {
        alAbrirse([tipo, clase](QWidget& ventana) {
            auto& dialogo = dynamic_cast<FactNueva&>(ventana);
            dialogo.tipo()->setCurrentIndex(tipo - 1);
            dialogo.entrada(clase)->setChecked(true);
            dialogo.aceptar();
        });
    }

    QString caja(FichaFactura& ficha, const FieldBase& campo) { return ficha.control(campo)->valor().toText(); }

    /// Stands in the base cell of the line, where the fee calculator is offered, and clicks the calculator.
    static void calcularBase(FichaFactura& ficha, int linea)
    {
        constexpr int base = 2; // the lines' column of the base
        mostrarActiva(ficha);
        clicCelda(ficha.rejillaLineas(), linea, base);
        auto* calculadora = ficha.findChild<QAbstractButton*>("cmdcalhono");
        ASSERT_TRUE(calculadora);
        clic(calculadora);
    }
};

TEST_F(FichaFacturaTest, ANewInvoiceStartsWithItsFeeLineAndIsStoredWithItsFiscalNumberAndTheCommissionsFlag)
{
    numerarComo(2);
    auto ficha = abrirFactura(Accion::Nuevo, {}, "00002");
    ASSERT_TRUE(ficha);
    ASSERT_FALSE(ficha->cerradoAlAbrir());
    // The year's series goes on after the sample invoice; the single payment comes as the first line.
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00002");
    ASSERT_EQ(ficha->lineas().size(), 1);
    EXPECT_EQ(ficha->lineas().at(0)[facturad.base], Decimal(2100));
    // No withholding until its box is entered; entering it proposes the practice's 15 %.
    EXPECT_EQ(ficha->fila()[factural.total], Decimal(2436));
    ficha->control(factural.irpf)->widget()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(ficha->fila()[factural.irpf], Decimal(15));
    EXPECT_EQ(ficha->fila()[factural.total], Decimal(2121)); // 2436 less 15 % of 2100
    EXPECT_EQ(ficha->fila()[factural.cod_prom], "00002");

    // An invoice needs its fiscal number: going to the box proposes the next of the year, after the four
    // that the sample invoice stands for.
    guion.espera("El número de orden de la factura no puede quedar vacio");
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_EQ(enfocado(), "ordfiscal");
    EXPECT_EQ(caja(*ficha, factural.ordfiscal), "00005-2024");

    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(ficha->valorSalida(), "2024/00002");
    const Record guardada = app.db.find(factural.orden, "2024/00002").value();
    EXPECT_EQ(guardada[factural.ordfiscal], "00005-2024");
    EXPECT_EQ(guardada[factural.total], Decimal(2121));
    EXPECT_EQ(app.db.count(facturad, where(facturad.orden, "2024/00002")), 1);
    EXPECT_TRUE(app.db.find(encargos.codigo, "00002").value()[encargos.facturado]);
}

// A commission of 500.000 pesetas billed in euros: the final settlement bills what the earlier documents left,
// and once they billed it all there is nothing to settle, though pesetas and euros never meet to the cent.
// Once the peseta is made the base on the currency screen, a new document is written in pesetas: its rate
// ratio is the commission's euro against the peseta, its fee line is the commission's fees at that rate, and
// its print offers the information in euros.
// A base currency that the table of currencies lacks is worth as much as the commission's: a new document in
// it, and its first line, are at the ratio 1 whatever the commission's currency.
TEST_F(FichaFacturaTest, ANewDocumentInABaseCurrencyTheTableLacksIsAtRatioOne)
{
    app.db.execute("UPDATE encargos SET moneda = 'PTA' WHERE codigo = '00002'");
    app.ajustes._monedatxt = "XYZ  ";
    numerarComo(2);
    auto ficha = abrirFactura(Accion::Nuevo, {}, "00002");
    ASSERT_TRUE(ficha);
    ASSERT_FALSE(ficha->cerradoAlAbrir());
    EXPECT_EQ(ficha->fila()[factural.moneda].trimmed(), "XYZ");
    EXPECT_EQ(Decimal(ficha->fila()[factural.cambio]), Decimal(1));
    ASSERT_EQ(ficha->lineas().size(), 1);
    EXPECT_EQ(Decimal(ficha->lineas().at(0)[facturad.cambio]), Decimal(1));
}

TEST_F(FichaFacturaTest, WithThePesetaAsTheBaseANewDocumentIsInPesetas)
{
    {
        FormMonedas monedas(app);
        mostrarActiva(monedas);
        while (monedas.fila()[moneda.abreviado] != "PTA")
            clic(monedas.boton("cmdNext"));
        clic(monedas.boton("cmdEdit"));
        clic(monedas.findChild<QCheckBox*>("base"));
        clic(monedas.boton("cmdAdd"));
        ASSERT_EQ(app.ajustes._monedatxt.trimmed(), "PTA");
    }
    const Decimal euro = app.db.first(moneda, where(moneda.abreviado, "Euro")).value()[moneda.cambio];
    ASSERT_EQ(euro.rounded(3), *Decimal::parse(u"166.386"));

    numerarComo(2);
    auto ficha = abrirFactura(Accion::Nuevo, {}, "00002");
    ASSERT_TRUE(ficha);
    ASSERT_FALSE(ficha->cerradoAlAbrir());
    EXPECT_EQ(ficha->fila()[factural.moneda].trimmed(), "PTA");
    EXPECT_EQ(Decimal(ficha->fila()[factural.cambio]).rounded(3), *Decimal::parse(u"166.386"));
    ASSERT_EQ(ficha->lineas().size(), 1);
    const Record linea = ficha->lineas().at(0);
    EXPECT_EQ(linea[facturad.moneda].trimmed(), "PTA");
    EXPECT_EQ(linea[facturad.base], (Decimal(2100) * euro).rounded(2));
    EXPECT_EQ(Decimal(linea[facturad.cambio]).rounded(3), *Decimal::parse(u"166.386"));

    // An invoice in pesetas, the base, is printed with its information in euros offered and ticked.
    QTest::mouseClick(ficha->control(factural.ordfiscal)->widget(), Qt::LeftButton);
    ASSERT_FALSE(caja(*ficha, factural.ordfiscal).trimmed().isEmpty());
    std::optional<bool> enEuros;
    alAbrirse([&](QWidget& dialogo) {
        for (auto* casilla : dialogo.findChildren<QCheckBox*>())
            if (casilla->text().remove('&') == "Información en Euros")
                enEuros = casilla->isVisibleTo(&dialogo) && casilla->isChecked();
        dialogo.close();
    });
    clic(ficha->boton("Cmdimprimir1"));
    ASSERT_TRUE(enEuros.has_value());
    EXPECT_TRUE(*enEuros);
}

TEST_F(FichaFacturaTest, AFinalSettlementBillsWhatIsLeftAndNothingOnceAllIsBilled)
{
    const struct {
        QChar primera;
        Decimal primerPago;
        std::optional<Decimal> liquidacion;
    } casos[] = {
        {'U', 0, std::nullopt},    // 3.005,06 euros are 499.999,92 pesetas
        {'I', 100'000, 2404.05_d}, // 601,01 euros first, then the rest of 3.005,06
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(QString(caso.primera).toStdString());
        app.db.execute("DELETE FROM facturad WHERE cod_expte = '00002'");
        app.db.execute("DELETE FROM factural WHERE cod_expte = '00002'");
        app.db.execute("UPDATE encargos SET moneda = 'PTA', honorarios = 500000, primer_pag = ? WHERE codigo = "
                       "'00002'",
                       {caso.primerPago});
        numerarComo(1, caso.primera);
        auto primera = abrirFactura(Accion::Nuevo, {}, "00002");
        ASSERT_TRUE(primera);
        ASSERT_EQ(primera->lineas().size(), 1);
        clic(primera->boton("Cmdaceptar1"));
        ASSERT_FALSE(primera->valorSalida().isEmpty());

        numerarComo(1, 'F');
        auto final = abrirFactura(Accion::Nuevo, {}, "00002");
        ASSERT_TRUE(final);
        if (!caso.liquidacion) {
            EXPECT_EQ(final->lineas().size(), 0);
            EXPECT_EQ(final->fila()[factural.total], Decimal(0));
        } else {
            ASSERT_EQ(final->lineas().size(), 1);
            EXPECT_EQ(final->lineas().at(0)[facturad.concepto], " Liquidación final");
            EXPECT_EQ(final->lineas().at(0)[facturad.base], *caso.liquidacion);
        }
        guion.espera("Se han realizado cambios", Respuesta::No);
        final->close();
    }
}

// The fiscal number follows the fiscal year of the year box, whatever year the order number carries: the
// last invoice of one year counted in the next, and the first of that next year.
TEST_F(FichaFacturaTest, TheFiscalNumberCountsTheInvoicesOfTheFiscalYearShown)
{
    app.db.execute("UPDATE factural SET ejercicio = '2025', ordfiscal = '00001-2025', cod_prom = '00001' "
                   "WHERE orden = '2024/00001'");
    numerarComo(2);
    auto ficha = abrirFactura(Accion::Nuevo, {}, "00002");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->fila()[factural.orden], "2024/00002");
    ficha->control(factural.ejercicio)->widget()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("2025");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(enfocado(), "ordfiscal");
    EXPECT_EQ(caja(*ficha, factural.ordfiscal), "00002-2025");
    pulsar(Qt::Key_Tab);
    EXPECT_NE(enfocado(), "ordfiscal");
    EXPECT_TRUE(guion.mensajes.empty());
}

TEST_F(FichaFacturaTest, AFiscalNumberThatAnotherInvoiceHoldsKeepsTheUserInItsBox)
{
    numerarComo(2);
    auto ficha = abrirFactura(Accion::Nuevo, {}, "00002");
    ficha->control(factural.ordfiscal)->widget()->setFocus();
    QApplication::processEvents();
    ficha->control(factural.ordfiscal)->mostrar(QString("00001-2024"));
    ficha->fila().set(factural.ordfiscal, "00001-2024");
    guion.espera("Existe otra factura con el mísmo número de orden\n\nNº de orden de factura: 2024/00001");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(enfocado(), "ordfiscal");
    EXPECT_EQ(guion.mensajes.back().titulo, "Número de orden duplicado");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
}

TEST_F(FichaFacturaTest, EditingALineSumsTheDocumentAgainAndCancelStoresNothing)
{
    auto ficha = abrirFactura(Accion::Editar, {}, "00001");
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00001");
    EXPECT_EQ(ficha->fila()[factural.total], Decimal(1535));

    auto* modelo = ficha->rejillaLineas()->model();
    ASSERT_TRUE(modelo->setData(modelo->index(1, 2), "600", Qt::EditRole));
    EXPECT_EQ(ficha->lineas().at(1)[facturad.total], Decimal(660));
    EXPECT_EQ(ficha->fila()[factural.subtotal], Decimal(1870));
    EXPECT_EQ(ficha->fila()[factural.total], Decimal(1630)); // 1870 less 15 % of 1600

    guion.espera("Se han realizado cambios", Respuesta::No);
    ficha->close();
    EXPECT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.total], Decimal(1535));
    EXPECT_EQ(app.db.count(facturad, where(facturad.total, Decimal(660))), 0);
}

TEST_F(FichaFacturaTest, AFailedSaveStoresNeitherHeaderNorLinesAndKeepsWhatWasTyped)
{
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    auto* modelo = ficha->rejillaLineas()->model();
    ASSERT_TRUE(modelo->setData(modelo->index(0, 0), "Honorarios revisados", Qt::EditRole));
    estropear(app, facturad);
    guion.espera("Fallo al actualizar la tabla:");
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(ficha->lineas().at(0)[facturad.concepto], "Honorarios revisados");
    reparar(app, facturad);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.count(facturad, where(facturad.concepto, "Honorarios revisados")), 1);
}

TEST_F(FichaFacturaTest, DeletingRemovesTheDocumentWithItsLinesAndAnswersNothing)
{
    auto ficha = abrirFactura(Accion::Borrar, "2024/00001", "00001");
    guion.espera("¿Confirma la eliminación de la factura actual?", Respuesta::Si);
    clic(ficha->boton("Cmdeliminar1"));
    EXPECT_EQ(ficha->valorSalida(), "");
    EXPECT_EQ(app.db.count(factural), 0);
    EXPECT_EQ(app.db.count(facturad), 0);
}

// A document left without saving is still the one current: Cancelar, and the close box, whose Cancel it is,
// answer its order number, so that the list it came from stands on it again.
TEST_F(FichaFacturaTest, CancellingADocumentAnswersItsOrderNumber)
{
    const struct {
        Accion accion;
        const char* como;
    } casos[] = {{Accion::Editar, "Cmdcancelar1"}, {Accion::Editar, "cierre"}, {Accion::Ver, "cierre"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        auto ficha = abrirFactura(caso.accion, "2024/00001", "00001");
        ASSERT_TRUE(ficha);
        if (QString(caso.como) == "cierre")
            ficha->close();
        else
            clic(ficha->boton(caso.como));
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(ficha->valorSalida(), "2024/00001");
    }
}

TEST_F(FichaFacturaTest, AnInvoiceOnlyShownCanStillBePrinted)
{
    auto ficha = abrirFactura(Accion::Ver, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    EXPECT_TRUE(ficha->boton("Cmdimprimir1")->isVisible());
    EXPECT_TRUE(ficha->boton("Cmdsalir1")->isVisible());
    EXPECT_FALSE(ficha->boton("Cmdaceptar1")->isVisible());
}

// The commission's economic page shows its three ticks as they are stored, and none can be changed.
TEST_F(FichaFacturaTest, TheEconomicPageShowsTheCommissionsTicks)
{
    app.db.execute("UPDATE encargos SET obra_ofici = 1, cobro_col = 0, liq_honor = 1 WHERE codigo = '00001'");
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    const std::pair<const char*, bool> marcas[] = {
        {"Obra Oficial", true}, {"Cobro Honorarios por el Colegio", false}, {"Honorarios Liquidados", true}};
    for (const auto& [texto, marcada] : marcas) {
        SCOPED_TRACE(texto);
        const QCheckBox* marca = nullptr;
        for (const QCheckBox* c : ficha->findChildren<QCheckBox*>())
            if (c->text() == texto)
                marca = c;
        ASSERT_TRUE(marca);
        EXPECT_EQ(marca->isChecked(), marcada);
        EXPECT_FALSE(marca->isEnabled());
    }
}

// The commission's pages show its data as stored, each amount with its thousands and two decimals.
TEST_F(FichaFacturaTest, TheCommissionsPagesShowItsDataAndAmounts)
{
    app.db.execute("UPDATE encargos SET moneda = 'Euro', e_piso = '2', e_puerta = 'B', desplazam = 35, "
                   "visitas = 13, cuota_i_p = 1234.5, cuota_vis = 60, cuota_src = 0.5 WHERE codigo = '00001'");
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    const auto caja = [&](const QString& pagina, const QString& rotulo) -> QString {
        for (int i = 0; i < paginas->count(); ++i) {
            if (paginas->tabText(i) != pagina)
                continue;
            QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(i).center());
            for (QLabel* etiqueta : paginas->widget(i)->findChildren<QLabel*>())
                if (QString(etiqueta->text()).remove('&') == rotulo)
                    if (auto* linea = qobject_cast<QLineEdit*>(etiqueta->buddy())) {
                        EXPECT_TRUE(linea->isReadOnly()) << rotulo.toStdString();
                        return linea->text().trimmed();
                    }
        }
        return "(" + rotulo + " not found)";
    };
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"Datos del encargo", "Código", "00001"},
        {"Datos del encargo", "Titulo", "Edificio de 12 viviendas y garaje en la calle Peña de Francia"},
        {"Datos del encargo", "Intervención Prof.", "Dirección de la ejecución de la obra"},
        {"Datos del encargo", "Emplazamiento", "CL Peña de Francia"},
        {"Datos del encargo", "Nº", "14"},
        {"Datos del encargo", "Piso", "2"},
        {"Datos del encargo", "Puerta", "B"},
        {"Datos Económicos", "Presupesto E.M./ Importe", "1.250.000,00"},
        {"Datos Económicos", "Honorarios", "24.500,50"},
        {"Datos Económicos", "% Honorarios", "20,00"},
        {"Datos Económicos", "1ª Cantidad", "4.900,10"},
        {"Datos Económicos", "Desplazamiento. Importe visita", "35,00"},
        {"Datos Económicos", "Nº Visitas", "13"},
        {"Gastos", "Cuota de Intervención Profesional", "1.234,50"},
        {"Gastos", "Derechos de Visado", "60,00"},
        {"Gastos", "Priima complementaria del Seguro Resposabilidad Civil", "0,50"},
    };
    for (const auto& [pagina, rotulo, valor] : casos)
        EXPECT_EQ(caja(pagina, rotulo), valor) << pagina << " / " << rotulo;
}

// Each refusal of the card says so under its own title and with its own icon: a warning where the user must
// mend something, a question where he is only told.
TEST_F(FichaFacturaTest, EveryRefusalSpeaksWithItsOwnTitleAndIcon)
{
    guion.espera("No hay Facturas emitidas para el Encargo seleccionado.");
    EXPECT_TRUE(abrirFactura(Accion::Ver, {}, "00002")->cerradoAlAbrir());

    guion.espera("No se ha encontrado la factura o minuta solicitada");
    EXPECT_TRUE(abrirFactura(Accion::Ver, "2024/09999", "00001")->cerradoAlAbrir());

    guion.espera("No hay Facturas emitidas para el Encargo seleccionado\n¿Desea realizar", Respuesta::Si);
    guion.espera("No hay ningún encargo seleccionado");
    guion.espera("Ha cancelado la emisión de una nueva factura");
    EXPECT_TRUE(abrirFactura(Accion::Editar, {}, "")->cerradoAlAbrir());

    // An invoice whose fiscal number the user has emptied is not stored.
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ficha->control(factural.ordfiscal)->widget()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_Delete);
    guion.espera("El número de orden de la factura no puede quedar vacio");
    clic(ficha->boton("Cmdvalidar1"));

    struct Caso {
        const char* texto;
        const char* titulo;
        Icono icono;
    };
    const Caso casos[] = {
        {"No hay Facturas emitidas para el Encargo seleccionado.", "Encargo sin facturas", Icono::Aviso},
        {"ERROR\nNo se ha encontrado la factura o minuta solicitada", "Factura no encontrada", Icono::Aviso},
        {"No hay Facturas emitidas para el Encargo seleccionado\n", "Encargo sin facturar", Icono::Aviso},
        {"No hay ningún encargo seleccionado", "ENCARGO desconocido", Icono::Aviso},
        {"Ha cancelado la emisión de una nueva factura", "Nueva factura", Icono::Pregunta},
        {"El número de orden de la factura no puede quedar vacio", "Número de orden vacio", Icono::Aviso},
    };
    ASSERT_EQ(guion.mensajes.size(), std::size(casos));
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].texto);
        EXPECT_TRUE(guion.mensajes[i].texto.startsWith(QString::fromUtf8(casos[i].texto)));
        EXPECT_EQ(guion.mensajes[i].titulo, QString::fromUtf8(casos[i].titulo));
        EXPECT_EQ(guion.mensajes[i].icono, casos[i].icono);
    }
    EXPECT_EQ(guion.mensajes[2].botones, Botones::SiNo);
}

// The fiscal year is a year box from 1965 to 2100: letters and years outside it never reach the document, and
// the year left in the box is stored in four characters.
TEST_F(FichaFacturaTest, TheFiscalYearIsAYearBox)
{
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    auto* anio = qobject_cast<QSpinBox*>(ficha->control(factural.ejercicio)->widget());
    ASSERT_TRUE(anio);
    EXPECT_EQ(anio->minimum(), 1965);
    EXPECT_EQ(anio->maximum(), 2100);
    EXPECT_EQ(anio->value(), 2024);
    const std::pair<const char*, const char*> casos[] = {{"abcd", "2024"}, {"1900", "2024"}, {"2023", "2023"}};
    for (const auto& [tecleado, guardado] : casos) {
        SCOPED_TRACE(tecleado);
        anio->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(tecleado);
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(ficha->fila()[factural.ejercicio], guardado);
    }
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00001");
}

// The members' page names the professional company of the member row chosen, and only for a commission of a
// company; for members in person neither the company nor its label shows.
TEST_F(FichaFacturaTest, TheMembersPageShowsTheCompanyOfTheChosenMemberOnlyForACompany)
{
    app.db.execute(
        "UPDATE enc_apas SET soc_nombre = CASE col_id WHEN '00001' THEN 'Arquitectura Técnica Tormes' "
        "ELSE 'Ortega y Asociados' END WHERE codigo = '00001'");
    for (const char* apaSoc : {"F", "J"}) {
        SCOPED_TRACE(apaSoc);
        app.db.execute("UPDATE encargos SET apa_soc = ? WHERE codigo = '00001'", {QString(apaSoc)});
        auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
        auto* paginas = ficha->findChild<QTabWidget*>();
        const int pagina = [&] {
            for (int i = 0; i < paginas->count(); ++i)
                if (paginas->tabText(i) == "Colegiados")
                    return i;
            return -1;
        }();
        ASSERT_GE(pagina, 0);
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(pagina).center());
        EXPECT_EQ(enfocado(), "colegiados");
        auto* sociedad = ficha->findChild<QLineEdit*>("soc_nombre");
        ASSERT_TRUE(sociedad);
        auto* rejilla = ficha->findChild<QTableView*>("colegiados");
        ASSERT_EQ(rejilla->model()->columnCount(), 2);
        const bool empresa = QString(apaSoc) == "J";
        EXPECT_EQ(sociedad->isVisible(), empresa);
        if (!empresa)
            continue;
        EXPECT_EQ(sociedad->text(), "Arquitectura Técnica Tormes");
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                          rejilla->visualRect(rejilla->model()->index(1, 0)).center());
        EXPECT_EQ(sociedad->text(), "Ortega y Asociados");
        // The recipients' page is entered in its grid too.
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(0).center());
        EXPECT_EQ(enfocado(), "clientes");
    }
}

// The commission's economic page shows its currency by its picture too, the one its row keeps.
TEST_F(FichaFacturaTest, TheEconomicPageShowsTheCurrencysPicture)
{
    app.db.execute("UPDATE moneda SET imagen = '', bmp = ? WHERE abreviado = 'Euro'",
                   {cuadroEnBase64(Qt::blue)});
    auto ficha = abrirFactura(Accion::Ver, "2024/00001", "00001");
    const auto* dibujo = ficha->findChild<QLabel*>("imagen_moneda");
    ASSERT_TRUE(dibujo);
    const QImage mostrada = dibujo->pixmap().toImage();
    ASSERT_FALSE(mostrada.isNull());
    EXPECT_EQ(mostrada.pixelColor(mostrada.width() / 2, mostrada.height() / 2), QColor(Qt::blue));
}

// Each time the payment dialog becomes active again, an emptied payment date becomes today's.
TEST_F(FichaFacturaTest, ThePaymentDialogComingBackWithoutADateTakesToday)
{
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    QString antes;
    QString despues;
    alAbrirse([&](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactAbono&>(ventana);
        mostrarActiva(dialogo);
        QLineEdit* fecha = dialogo.fecha()->texto();
        QTest::mouseClick(fecha, Qt::LeftButton);
        fecha->selectAll();
        pulsar(Qt::Key_Delete);
        antes = fecha->text();
        QWidget otra;
        mostrarActiva(otra);
        mostrarActiva(dialogo);
        despues = fecha->text();
        dialogo.cancelar();
    });
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    EXPECT_NE(antes, "15-03-2024");
    EXPECT_EQ(despues, "15-03-2024");
}

TEST_F(FichaFacturaTest, CancellingThePaymentLeavesItAsItWas)
{
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    alAbrirse([](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactAbono&>(ventana);
        // Its title, which names the invoice, is not cut, and it is left by its buttons only.
        EXPECT_GT(dialogo.width(), dialogo.fontMetrics().horizontalAdvance(dialogo.windowTitle()));
        EXPECT_FALSE(dialogo.windowFlags() & Qt::WindowCloseButtonHint);
        // The date stands in line with the other boxes.
        for (const QLineEdit* caja : dialogo.findChildren<QLineEdit*>()) {
            if (caja->placeholderText() == "dd-mm-aaaa") {
                EXPECT_EQ(caja->mapTo(&dialogo, QPoint()).x(), dialogo.cuenta()->mapTo(&dialogo, QPoint()).x());
            }
        }
        dialogo.efectivo()->click();
        EXPECT_EQ(dialogo.cuenta()->text(), "");
        dialogo.cancelar();
    });
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    EXPECT_EQ(ficha->fila()[factural.cobro], 2);
    EXPECT_EQ(ficha->fila()[factural.cc_banco], "2100-0001-01-0123456789");

    alAbrirse([](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactAbono&>(ventana);
        dialogo.efectivo()->click();
        dialogo.aceptar();
        dialogo.cuenta()->setText("Talón 44");
        dialogo.aceptar();
    });
    guion.espera("Introduzca el nº de Cuenta");
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    EXPECT_EQ(guion.mensajes.back().titulo, "Cuenta desconocida");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_EQ(ficha->fila()[factural.cobro], 1);
    EXPECT_EQ(ficha->fila()[factural.cc_banco], "Talón 44");
}

// A refused payment sends the user to what he left out: the bank for a missing account, the date for a missing
// date.
TEST_F(FichaFacturaTest, ARefusedPaymentPutsTheUserInTheBoxItLacks)
{
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    alAbrirse([this](QWidget& dialogo) {
        QPushButton* aceptar = nullptr;
        for (QPushButton* boton : dialogo.findChildren<QPushButton*>())
            if (boton->text() == "&Aceptar")
                aceptar = boton;
        ASSERT_TRUE(aceptar);
        clic(dialogo.findChild<QAbstractButton*>("efectivo"));
        guion.espera("Introduzca el nº de Cuenta");
        clic(aceptar);
        EXPECT_EQ(enfocado(), "banco");

        QTest::mouseClick(dialogo.findChild<QLineEdit*>("cc_banco"), Qt::LeftButton);
        teclear("Talón 44");
        auto* fecha = dialogo.findChild<QWidget*>("fechacobro");
        QTest::mouseClick(fecha->findChildren<QLineEdit*>().value(0, qobject_cast<QLineEdit*>(fecha)),
                          Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        guion.espera("Introduzca la fecha de emisión de Factura");
        clic(aceptar);
        EXPECT_EQ(enfocado(), "fechacobro");
        EXPECT_TRUE(dialogo.isVisible());
        dynamic_cast<FactAbono&>(dialogo).cancelar();
    });
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(ficha->fila()[factural.cobro], 2);
}

// A payment date that names no day is refused however the box is left, by Tab, by the other payment option or
// by Aceptar: the user stays in it, the option stays and the card keeps the day the dialog opened with.
TEST_F(FichaFacturaTest, APaymentDateThatNamesNoDayKeepsTheUserInItsBox)
{
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    Date abierta;
    alAbrirse([this, &abierta](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactAbono&>(ventana);
        abierta = dialogo.fecha()->fecha();
        const bool transferencia = dialogo.transferencia()->isChecked();
        auto* otra = transferencia ? dialogo.efectivo() : dialogo.transferencia();
        auto* aceptar = dialogo.findChild<QPushButton*>("Cmdaceptar");
        ASSERT_TRUE(aceptar);
        const std::vector<std::pair<QString, std::function<void()>>> casos = {
            {"31-02-2024", [] { pulsar(Qt::Key_Tab); }},
            {"00-13-2024", [otra] { clic(otra); }},
            {"30-02-2024", [aceptar] { clic(aceptar); }},
        };
        for (const auto& [escrito, salir] : casos) {
            SCOPED_TRACE(escrito.toStdString());
            QTest::mouseClick(dialogo.fecha()->texto(), Qt::LeftButton);
            pulsar(Qt::Key_A, Qt::ControlModifier);
            teclear(escrito);
            guion.espera("La fecha introducida no es válida");
            salir();
            EXPECT_TRUE(guion.cumplido());
            EXPECT_EQ(enfocado(), "fechacobro");
            EXPECT_TRUE(dialogo.isVisible());
            EXPECT_EQ(dialogo.transferencia()->isChecked(), transferencia);
            EXPECT_EQ(dialogo.fecha()->fecha(), abierta);
        }
        dialogo.cancelar();
    });
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    EXPECT_EQ(ficha->fila()[factural.fechacobro], abierta);
}

// From the commission of two members and two clients to the stored invoice, its paper and the year's book,
// which agree to the cent.
TEST_F(FichaFacturaTest, ScreenDatabasePaperAndBookAgreeToTheCent)
{
    numerarComo(2);
    auto ficha = abrirFactura(Accion::Nuevo, {}, "00001");
    ASSERT_TRUE(ficha);
    const QString orden = ficha->fila()[factural.orden];
    EXPECT_EQ(ficha->fila()[factural.cod_prom], "*[4]");
    auto* modelo = ficha->rejillaLineas()->model();
    const auto linea = [&](const QString& concepto, const QString& base, const QString& iva) {
        clic(ficha->findChild<QAbstractButton*>("cmdnuevalinea"));
        const int fila = ficha->lineas().size() - 1;
        ASSERT_TRUE(modelo->setData(modelo->index(fila, 0), concepto, Qt::EditRole));
        ASSERT_TRUE(modelo->setData(modelo->index(fila, 2), base, Qt::EditRole));
        ASSERT_TRUE(modelo->setData(modelo->index(fila, 3), iva, Qt::EditRole));
    };
    ficha->lineas().removeAll();
    linea("Honorarios de dirección", "1000,10", "21");
    linea("Desplazamientos", "333,33", "10");
    EXPECT_EQ(ficha->lineas().at(0)[facturad.total], *Decimal::parse(std::string_view("1210.12")));
    EXPECT_EQ(ficha->lineas().at(1)[facturad.total], *Decimal::parse(std::string_view("366.66")));
    // 1.576,78 less 15 % of 1.333,43, as the box shows it once the withholding box has been entered.
    ficha->control(factural.irpf)->widget()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(dynamic_cast<QLineEdit*>(ficha->control(factural.total)->widget())->text(), "1.376,77");
    // The withholding itself is shown though it is not stored.
    EXPECT_EQ(ficha->findChild<QLineEdit*>("retencion")->text(), "200,01");

    alAbrirse([](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactAbono&>(ventana);
        dialogo.transferencia()->click();
        dialogo.bancos()->setCurrentIndex(1);
        emit dialogo.bancos()->activated(1);
        dialogo.aceptar();
    });
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    QApplication::setActiveWindow(ficha.get());
    QApplication::processEvents();
    guion.espera("El número de orden de la factura no puede quedar vacio");
    clic(ficha->boton("Cmdvalidar1"));
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_EQ(ficha->valorSalida(), orden);

    const Record guardada = app.db.find(factural.orden, orden).value();
    EXPECT_EQ(guardada[factural.total], *Decimal::parse(std::string_view("1376.77")));
    EXPECT_EQ(guardada[factural.cc_banco], "2100-0001-01-0123456789");

    TrabajoInforme trabajo{report::findTemplate(app.carpetas.trabajo, "i_factur"),
                           "Factura",
                           FiltroFilas::de("orden", orden, {}, {}, {}),
                           {},
                           orden};
    const auto papel = componerInforme(app, trabajo);
    ASSERT_TRUE(succeeds(papel));
    QStringList textos;
    for (const auto& pagina : papel->pages)
        for (const auto& e : pagina.elements)
            textos << e.text();
    for (const char* importe :
         {"1.000,10", "210,02", "333,33", "33,33", "1.333,43", "243,35", "-200,01", "1.376,77"})
        EXPECT_TRUE(textos.contains(importe)) << importe;
    // Both parties, each with the tax number and address of every member and client.
    const QString partes = textos.join('|');
    for (const char* nif : {"N.I.F.: 12345678Z", "N.I.F.: 23456789D", "N.I.F.: B12345674", "N.I.F.: 45678901G"})
        EXPECT_TRUE(partes.contains(nif)) << nif;
    EXPECT_TRUE(partes.contains("Transferencia a la cuenta 2100-0001-01-0123456789"));

    // The book lists it once for each member, at 60 and 40 %, and its shares add up to the invoice.
    std::vector<FilaLibro> delLibro;
    for (const FilaLibro& f : filasLibro(app.db, 2024))
        if (f.orden == orden)
            delLibro.push_back(f);
    ASSERT_EQ(delLibro.size(), 2U);
    const TotalesLibro libro = totalesLibro(delLibro, leerMonedas(app.db), 1);
    EXPECT_EQ(libro.total, *Decimal::parse(std::string_view("1376.77")));
    EXPECT_EQ(libro.base, *Decimal::parse(std::string_view("1333.43")));
}

TEST_F(FichaFacturaTest, TheFeeCalculatorFillsTheCurrentLinesBaseUnlessItIsCancelled)
{
    std::optional<honorarios::ResultadoCalculadora> respuesta;
    QString pedido;
    registro.registrar(pantallas::calHono, [&](Contexto& app, const pantallas::PeticionCalculadora& p) {
        pedido = p.encargo;
        return new Contesta(app, respuesta);
    });
    auto ficha = abrirFactura(Accion::Editar, {}, "00001");
    ASSERT_TRUE(ficha);
    calcularBase(*ficha, 1); // cancelled
    EXPECT_EQ(pedido, "00001");
    EXPECT_EQ(ficha->fila()[factural.total], Decimal(1535));

    respuesta = honorarios::ResultadoCalculadora{600, "EUR", "A", "H-1", "Honorarios"};
    calcularBase(*ficha, 1);
    EXPECT_EQ(ficha->lineas().at(1)[facturad.base], Decimal(600));
    EXPECT_EQ(ficha->lineas().at(1)[facturad.total], Decimal(660));
    EXPECT_EQ(ficha->fila()[factural.total], Decimal(1630));
}

// The calculator works in a currency of its own, euros unless the user picks another; a line takes its
// amount in the document's currency.
TEST_F(FichaFacturaTest, TheFeesWorkedOutInAnotherCurrencyComeIntoTheLineInTheDocumentsOwn)
{
    std::optional<honorarios::ResultadoCalculadora> respuesta;
    registro.registrar(pantallas::calHono, [&](Contexto& app, const pantallas::PeticionCalculadora&) {
        return new Contesta(app, respuesta);
    });
    const struct {
        const char* documento;
        Decimal importe;
        const char* moneda;
        Decimal base;
    } casos[] = {
        {"Euro", 600, "Euro", 600},
        {"PTA", 600, "Euro", 99'832}, // 99.831,60 pesetas, and pesetas have no cents
        {"PTA", 99'832, "PTA", 99'832},
        {"Euro", 99'832, "PTA", 600},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.documento) + " " + caso.moneda);
        app.db.execute("UPDATE factural SET moneda = ?", {QString(caso.documento)});
        app.db.execute("UPDATE facturad SET moneda = ?", {QString(caso.documento)});
        auto ficha = abrirFactura(Accion::Editar, {}, "00001");
        ASSERT_TRUE(ficha);
        respuesta = honorarios::ResultadoCalculadora{caso.importe, caso.moneda, "A", "H-1", "Honorarios"};
        calcularBase(*ficha, 1);
        EXPECT_EQ(ficha->lineas().at(1)[facturad.base], caso.base);
        guion.espera("Se han realizado cambios", Respuesta::No);
        ficha->close();
    }
}

TEST_F(FichaFacturaTest, AConceptChosenFromTheListReplacesOnlyTheCurrentLinesText)
{
    app.db.execute("INSERT INTO concepto (codigo, concepto) VALUES ('00001', 'Dirección de obra')");
    auto ficha = abrirFactura(Accion::Editar, {}, "00001");
    ASSERT_TRUE(ficha);
    ASSERT_TRUE(ficha->findChild<QAbstractButton*>("cmdlista"));
    ficha->rejillaLineas()->setCurrentIndex(ficha->rejillaLineas()->model()->index(1, 0));
    const Decimal base = ficha->lineas().at(1)[facturad.base];
    // The list drops down under the line's concept: its only concept is chosen by a click.
    QTimer::singleShot(50, [] {
        if (QWidget* lista = QApplication::activePopupWidget())
            if (auto* vista = lista->findChild<QAbstractItemView*>())
                QTest::mouseClick(vista->viewport(), Qt::LeftButton, {},
                                  vista->visualRect(vista->model()->index(0, 0)).center());
    });
    clic(ficha->findChild<QAbstractButton*>("cmdlista"));
    EXPECT_EQ(ficha->lineas().at(1)[facturad.concepto], "Dirección de obra");
    EXPECT_EQ(ficha->lineas().at(1)[facturad.base], base);
    EXPECT_NE(ficha->lineas().at(0)[facturad.concepto], "Dirección de obra");
}

// A new line leaves the user in the grid, on that line; leaving the concept list with Esc puts him back in
// the line's concept.
TEST_F(FichaFacturaTest, ANewLineAndAListLeftWithEscLeaveTheUserOnHisLine)
{
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    const auto filas = ficha->lineas().size();
    clic(ficha->findChild<QAbstractButton*>("cmdnuevalinea"));
    ASSERT_EQ(ficha->lineas().size(), filas + 1);
    EXPECT_EQ(enfocado(), "lineas");
    EXPECT_EQ(ficha->rejillaLineas()->currentIndex().row(), int(filas));

    QTimer::singleShot(50, [] {
        if (QWidget* lista = QApplication::activePopupWidget())
            QTest::keyClick(lista, Qt::Key_Escape);
    });
    clic(ficha->findChild<QAbstractButton*>("cmdlista"));
    EXPECT_EQ(enfocado(), "lineas");
    EXPECT_EQ(ficha->rejillaLineas()->currentIndex().row(), int(filas));
    EXPECT_EQ(ficha->rejillaLineas()->currentIndex().column(), 0) << "its concept";
}

// The card's amounts show the decimals of their currency: the document's in its totals, the commission's in
// what it has invoiced and in its own pages.
TEST_F(FichaFacturaTest, AmountsShowTheDecimalsOfTheirCurrency)
{
    app.db.set(encargos.moneda, "PTA", where(encargos.codigo, "00002"));
    app.db.set(encargos.honorarios, 500'000, where(encargos.codigo, "00002"));
    numerarComo(1);
    auto nueva = abrirFactura(Accion::Nuevo, {}, "00002");
    ASSERT_TRUE(nueva);
    const QString orden = nueva->fila()[factural.orden];
    // The single payment, in euros: 500.000 pesetas are 3.005,06.
    EXPECT_EQ(nueva->fila()[factural.base], 3005.06_d);
    clic(nueva->boton("Cmdaceptar1"));
    ASSERT_EQ(nueva->valorSalida(), orden);

    auto ficha = abrirFactura(Accion::Editar, orden, "00002");
    ASSERT_TRUE(ficha);
    const auto texto = [&](const char* nombre) { return ficha->findChild<QWidget*>(nombre)->property("text"); };
    const auto caja = [&](const FieldBase& campo) {
        return dynamic_cast<QLineEdit*>(ficha->control(campo)->widget())->text();
    };
    // 3.005,06 euros are 499.999,92 pesetas, shown as pesetas are.
    EXPECT_EQ(texto("facturado").toString(), "Facturado: 500.000 Pesetas");
    EXPECT_EQ(texto("pendiente").toString(), "Pendiente: 0 Pesetas");
    EXPECT_EQ(caja(factural.base), "3.005,06");

    // Choosing the peseta converts the document and shows it without decimals; the euro brings it back.
    auto* moneda = ficha->control(factural.moneda)->widget();
    moneda->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(ficha->fila()[factural.moneda], "PTA");
    EXPECT_EQ(ficha->fila()[factural.base], Decimal(500'000));
    EXPECT_EQ(caja(factural.base), "500.000");
    EXPECT_EQ(caja(factural.subtotal), "580.000"); // with its VAT
    // The user is taken to the withholding, which proposes the practice's 15 %.
    EXPECT_EQ(caja(factural.total), "505.000");
    EXPECT_EQ(ficha->findChild<QLineEdit*>("retencion")->text(), "75.000");
    moneda->setFocus();
    pulsar(Qt::Key_Up);
    ASSERT_EQ(ficha->fila()[factural.moneda], "Euro");
    EXPECT_EQ(caja(factural.base), "3.005,06");
    EXPECT_EQ(caja(factural.subtotal), "3.485,87");
    EXPECT_EQ(caja(factural.total), "3.035,11");
}

// Each cell of a line takes what its field allows: the total is worked out and never typed, a line without VAT
// is offered the practice's own, and the kind is chosen from its list, where a letter that is no kind is
// refused.
TEST_F(FichaFacturaTest, TheCellsOfALineTakeWhatTheirFieldsAllow)
{
    app.db.executeScript("UPDATE facturad SET iva = 0, total = base WHERE concepto = 'Desplazamientos'");
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    QTableView* rejilla = ficha->rejillaLineas();
    const QAbstractItemModel* modelo = rejilla->model();
    const auto entrar = [&](int fila, int columna) -> QWidget* {
        const QModelIndex celda = modelo->index(fila, columna);
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
        QApplication::processEvents();
        return rejilla->indexWidget(celda);
    };
    const Record& viaje = ficha->lineas().at(1);

    EXPECT_EQ(entrar(0, 4), nullptr);
    teclear("9");
    EXPECT_EQ(ficha->lineas().at(0)[facturad.total], Decimal(1210));

    auto* concepto = qobject_cast<QLineEdit*>(entrar(0, 0));
    ASSERT_TRUE(concepto);
    EXPECT_EQ(concepto->maxLength(), 100);
    pulsar(Qt::Key_Escape);

    ASSERT_TRUE(dynamic_cast<CajaNumero*>(entrar(0, 2)));
    teclear("1250");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->lineas().at(0)[facturad.base], Decimal(1250));
    EXPECT_EQ(ficha->lineas().at(0)[facturad.total], totalLinea(1250, 21));
    pulsar(Qt::Key_Escape);

    auto* iva = qobject_cast<QDoubleSpinBox*>(entrar(1, 3));
    ASSERT_TRUE(iva);
    EXPECT_EQ(iva->value(), app.ajustes._iva.toString().toDouble());
    EXPECT_EQ(iva->maximum(), 50);
    EXPECT_EQ(iva->text(), app.ajustes.numeros().format(app.ajustes._iva, 2));
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(viaje[facturad.iva], app.ajustes._iva);
    EXPECT_EQ(viaje[facturad.total], totalLinea(500, app.ajustes._iva));
    // Each step of the box is the line's VAT at once.
    entrar(1, 3);
    pulsar(Qt::Key_Up);
    EXPECT_EQ(viaje[facturad.iva], app.ajustes._iva + Decimal::parse(u"0.1").value());
    pulsar(Qt::Key_Escape);

    auto* tipo = qobject_cast<QComboBox*>(entrar(1, 1));
    ASSERT_TRUE(tipo);
    EXPECT_EQ(tipo->currentText(), "Gastos");
    guion.espera("Los valores permitidos son:\n[H]onorarios\n[G]astos\n[O]tros");
    teclear("x");
    EXPECT_EQ(guion.mensajes.back().titulo, "Carácter no permitido");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    ASSERT_TRUE(rejilla->indexWidget(modelo->index(1, 1)));
    teclear("o");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(viaje[facturad.t_concepto], "O");

    rejilla->setCurrentIndex(modelo->index(1, 0));
    guion.espera("¿Confirma la eliminación del concepto siguiente?", Respuesta::No);
    clic(ficha->findChild<QAbstractButton*>("cmdborrarlinea"));
    EXPECT_EQ(guion.mensajes.back().titulo, "Suprimir concepto");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_EQ(ficha->lineas().size(), 2);
}

// A line deleted leaves the grid on a line still there, the one that took its place or, for the last, the one
// before, so that Borrar concepto asks about it in turn; only a grid with no line says there is none.
TEST_F(FichaFacturaTest, ADeletedLineLeavesTheGridOnALineThatBorrarConceptoAsksAbout)
{
    app.db.execute("INSERT INTO facturad (orden, cod_expte, concepto, t_concepto, base, iva, total, cambio, "
                   "moneda) VALUES ('2024/00001', '00001', 'Copias', 'O', 100, 21, 121, 1, 'Euro')");
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    QTableView* rejilla = ficha->rejillaLineas();
    ASSERT_EQ(rejilla->model()->rowCount(), 3);
    auto* borrar = ficha->findChild<QAbstractButton*>("cmdborrarlinea");
    const auto concepto = [&] { return rejilla->currentIndex().siblingAtColumn(0).data().toString(); };

    clicCelda(rejilla, 1, 0);
    guion.espera("¿Confirma la eliminación del concepto siguiente?\n\nConcepto: Desplazamientos",
                 Respuesta::Si);
    clic(borrar);
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(rejilla->model()->rowCount(), 2);
    EXPECT_EQ(rejilla->currentIndex().row(), 1) << "the line that took its place";
    EXPECT_EQ(concepto().trimmed(), "Copias");

    guion.espera("¿Confirma la eliminación del concepto siguiente?\n\nConcepto: Copias", Respuesta::Si);
    clic(borrar);
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(rejilla->model()->rowCount(), 1);
    EXPECT_EQ(rejilla->currentIndex().row(), 0) << "the one before the last";

    guion.espera("¿Confirma la eliminación del concepto siguiente?\n\nConcepto: Primer pago", Respuesta::Si);
    clic(borrar);
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(rejilla->model()->rowCount(), 0);

    guion.espera("No se ha seleccionado concepto a eliminar");
    clic(borrar);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "ERROR: Concepto inexistente");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_TRUE(ficha->lineas().isEmpty());
}

// A line may be free of VAT: the practice's own is offered on entering the cell, and a 0 typed over it stays,
// on the screen and in the stored line, however often the line is worked out again meanwhile.
TEST_F(FichaFacturaTest, AVatOfZeroTypedOnALineStays)
{
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    QTableView* rejilla = ficha->rejillaLineas();
    const QModelIndex celda = rejilla->model()->index(0, 3);
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
    QApplication::processEvents();
    auto* iva = qobject_cast<QDoubleSpinBox*>(rejilla->indexWidget(celda));
    ASSERT_TRUE(iva);
    EXPECT_EQ(iva->value(), 21);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("0");
    EXPECT_EQ(iva->value(), 0);
    EXPECT_EQ(ficha->lineas().at(0)[facturad.iva], Decimal(0));
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->lineas().at(0)[facturad.iva], Decimal(0));
    EXPECT_EQ(ficha->lineas().at(0)[facturad.total], Decimal(1000));

    clic(ficha->boton("Cmdaceptar1"));
    const Record linea = app.db
                             .first(facturad, where(facturad.concepto, QString("Primer pago de honorarios de "
                                                                               "dirección de la ejecución")))
                             .value();
    EXPECT_EQ(linea[facturad.iva], Decimal(0));
    EXPECT_EQ(linea[facturad.total], Decimal(1000));
}

// A currency chosen sends the user to the withholding, which he may have to review in the new currency.
TEST_F(FichaFacturaTest, ChoosingACurrencyTakesTheUserToTheWithholding)
{
    numerarComo(1);
    auto ficha = abrirFactura(Accion::Nuevo, {}, "00002");
    ASSERT_TRUE(ficha);
    ficha->control(factural.moneda)->widget()->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(ficha->fila()[factural.moneda], "PTA");
    EXPECT_EQ(enfocado(), "irpf");
    // Entered holding none, the box proposes the practice's withholding.
    EXPECT_EQ(ficha->fila()[factural.irpf], Decimal(15));
    // The line the user was on stays his.
    EXPECT_EQ(ficha->rejillaLineas()->currentIndex().row(), 0);
}

// Whenever the user comes back to the card, from another window or from a dialog it opened, he stands on the
// concept of the line he was on, whatever box he had left it in.
TEST_F(FichaFacturaTest, ComingBackToTheCardPutsTheUserOnTheConceptOfHisLine)
{
    constexpr int concepto = 0, base = 2; // columns of the lines
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    ASSERT_GE(ficha->lineas().size(), 2);
    clicCelda(ficha->rejillaLineas(), 1, base);
    ficha->control(factural.notas)->widget()->setFocus();
    ASSERT_EQ(enfocado(), "notas");

    const auto volverYEstarEnSuLinea = [&] {
        QApplication::setActiveWindow(ficha.get());
        QApplication::processEvents();
        EXPECT_EQ(enfocado(), "lineas");
        EXPECT_EQ(ficha->rejillaLineas()->currentIndex(), ficha->rejillaLineas()->model()->index(1, concepto));
    };
    QWidget otra;
    otra.show();
    QApplication::setActiveWindow(&otra);
    QApplication::processEvents();
    volverYEstarEnSuLinea();

    // Back from the payment dialog, likewise.
    ficha->control(factural.notas)->widget()->setFocus();
    alAbrirse([](QWidget& ventana) { dynamic_cast<FactAbono&>(ventana).aceptar(); });
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    volverYEstarEnSuLinea();

    // A message is no other screen: the box that a refusal sends him to stays his once it is read.
    ficha->control(factural.notas)->widget()->setFocus();
    {
        QMessageBox aviso(QMessageBox::Warning, "Fecha desconocida",
                          "La fecha de la factura no puede quedar vacia", QMessageBox::Ok, ficha.get());
        aviso.show();
        QApplication::setActiveWindow(&aviso);
        QApplication::processEvents();
    }
    QApplication::setActiveWindow(ficha.get());
    QApplication::processEvents();
    EXPECT_EQ(enfocado(), "notas");
}

// A document kept without its number is numbered when it is opened to be edited, as a new one is, and keeps
// its lines, which follow it to its number; giving up the numbering leaves the card unopened.
TEST_F(FichaFacturaTest, EditingADocumentWithoutNumberAsksForOne)
{
    app.db.execute("UPDATE factural SET n_factura = '' WHERE orden = '2024/00001'");
    const int lineas = app.db.count(facturad, where(facturad.orden, "2024/00001"));
    ASSERT_GT(lineas, 0);

    alAbrirse([](QWidget& ventana) { dynamic_cast<FactNueva&>(ventana).reject(); });
    guion.espera("Ha cancelado la emisión de una nueva factura");
    EXPECT_TRUE(abrirFactura(Accion::Editar, "2024/00001", "00001")->cerradoAlAbrir());

    numerarComo(1);
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    ASSERT_FALSE(ficha->cerradoAlAbrir());
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00002");
    EXPECT_EQ(ficha->fila()[factural.n_factura], "00002");
    EXPECT_EQ(ficha->fila()[factural.tipo], "1");
    EXPECT_EQ(ficha->lineas().size(), lineas);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(ficha->valorSalida(), "2024/00002");
    EXPECT_EQ(app.db.count(factural), 1);
    EXPECT_EQ(app.db.count(facturad, where(facturad.orden, "2024/00002")), lineas);
}

// Lines that each fit may add up to more than the document's base holds: saving says so by the box's name and
// stores nothing, the lines kept as typed.
TEST_F(FichaFacturaTest, ABaseTooBigForItsFieldIsRefusedByName)
{
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    auto* modelo = ficha->rejillaLineas()->model();
    for (int fila : {0, 1}) {
        ASSERT_TRUE(modelo->setData(modelo->index(fila, 3), "0", Qt::EditRole));
        ASSERT_TRUE(modelo->setData(modelo->index(fila, 2), "600000000", Qt::EditRole));
    }
    guion.espera("El número 1.200.000.000,00 no cabe en \"Base\", que admite hasta 999.999.999,99");
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(ficha->lineas().at(1)[facturad.base], Decimal(600'000'000));
    EXPECT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.base], Decimal(1500));
}

// Printing asks the print dialog for the report of the document's type, its copies and its label; a
// pro-forma is first reminded to have no fiscal value.
TEST_F(FichaFacturaTest, EachTypePrintsItsOwnReportAndCopies)
{
    std::optional<PeticionImpresion> impresion;
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion& p) -> Formulario* {
        impresion = p;
        return nullptr;
    });
    const struct {
        const char* tipo;
        const char* archivo;
        const char* primera;
        const char* segunda;
        std::optional<QString> moneda;
        int opciones;
        const char* etiqueta;
    } casos[] = {
        {"1", "i_propta.FRX", "EJEMPLAR PARA EL COLEGIO", "EJEMPLAR PARA EL COLEGIADO", std::nullopt, 2,
         "Propuesta de Minuta 2024_00001"},
        {"2", "i_factur.FRX", "EJEMPLAR PARA EL CLIENTE", "EJEMPLAR PARA EL COLEGIADO", "Euro", 0,
         "Factura 2024_00001"},
        {"3", "i_facPro.FRX", "EJEMPLAR PARA EL CLIENTE", "EJEMPLAR PARA EL COLEGIADO", "Euro", 0,
         "Factura Proforma 2024_00001"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        app.db.execute(QString("UPDATE factural SET tipo = '%1' WHERE orden = '2024/00001'").arg(caso.tipo));
        impresion.reset();
        guion.mensajes.clear();
        auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
        ASSERT_TRUE(ficha);
        if (caso.tipo == QString("3"))
            guion.espera("Se recuerda que las facturas proforma no tienen validez fiscal");
        clic(ficha->boton("Cmdimprimir1"));
        ASSERT_TRUE(guion.cumplido());
        if (caso.tipo == QString("3")) {
            ASSERT_EQ(guion.mensajes.size(), 1u);
            EXPECT_EQ(guion.mensajes[0].titulo, "Advertencia");
            EXPECT_EQ(guion.mensajes[0].icono, Icono::Pregunta);
        }
        ASSERT_TRUE(impresion);
        EXPECT_EQ(impresion->archivo, caso.archivo);
        EXPECT_TRUE(impresion->logoyes);
        EXPECT_EQ(impresion->campo, "orden");
        EXPECT_EQ(impresion->condcampo, "2024/00001");
        EXPECT_EQ(impresion->titulos[0], caso.primera);
        EXPECT_EQ(impresion->titulos[1], caso.segunda);
        EXPECT_EQ(impresion->titulos[2], "");
        EXPECT_EQ(impresion->euro.has_value(), caso.moneda.has_value());
        if (caso.moneda && impresion->euro) {
            EXPECT_EQ(impresion->euro->trimmed(), *caso.moneda);
        }
        EXPECT_EQ(impresion->nopciones, caso.opciones);
        EXPECT_EQ(impresion->etiqueta, caso.etiqueta);
        EXPECT_EQ(impresion->pctiposalida, "11101101");
        EXPECT_FALSE(impresion->ejemplares);
        EXPECT_FALSE(impresion->dato);
    }
}

// The payment of a pro-forma is recorded only after the user has been warned and said Yes.
TEST_F(FichaFacturaTest, APaymentOfAProFormaIsRecordedOnlyAfterTheWarning)
{
    app.db.execute("UPDATE factural SET tipo = '3', ordfiscal = '' WHERE orden = '2024/00001'");
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    bool abierto = false;
    alAbrirse([&](QWidget& ventana) {
        abierto = true;
        dynamic_cast<FactAbono&>(ventana).cancelar();
    });
    guion.espera(
        "Las facturas proforma no tienen validez fiscal\nDesea proseguir con la anotación del ingreso?",
        Respuesta::No);
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Advertencia");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    QApplication::processEvents();
    EXPECT_FALSE(abierto);

    guion.espera("Las facturas proforma no tienen validez fiscal", Respuesta::Si);
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    EXPECT_TRUE(abierto);
}

// A document never paid opens its payment as cash today; switched to a transfer it starts empty until a bank
// of the register is chosen, and what was chosen is stored with the document.
TEST_F(FichaFacturaTest, ATransferIsPaidIntoABankOfTheRegisterAndStoredWithTheDocument)
{
    app.db.execute("UPDATE factural SET cobro = 0, banco = '', cc_banco = '', fechacobro = ''");
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    const Date hoy = app.hoy();
    alAbrirse([hoy](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactAbono&>(ventana);
        EXPECT_EQ(dialogo.windowTitle(), "Forma de pago de la Factura  2024/00001");
        EXPECT_TRUE(dialogo.efectivo()->isChecked());
        EXPECT_FALSE(dialogo.bancos()->isVisible());
        EXPECT_FALSE(dialogo.cuenta()->isReadOnly());
        EXPECT_EQ(dialogo.fecha()->fecha(), hoy);

        clic(dialogo.transferencia());
        EXPECT_TRUE(dialogo.bancos()->isVisible());
        EXPECT_TRUE(dialogo.cuenta()->isReadOnly());
        EXPECT_EQ(dialogo.banco()->text(), "");
        EXPECT_EQ(dialogo.cuenta()->text(), "");
        dialogo.bancos()->setFocus();
        pulsar(Qt::Key_Down);
        EXPECT_EQ(dialogo.banco()->text().trimmed(), "Banco del Tormes");
        EXPECT_EQ(dialogo.cuenta()->text(), "2100-0001-01-0123456789");
        clic(dialogo.findChild<QPushButton*>("Cmdaceptar"));
        EXPECT_FALSE(dialogo.isVisible());
    });
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    clic(ficha->boton("Cmdaceptar1"));
    const Record guardada = app.db.find(factural.orden, "2024/00001").value();
    EXPECT_EQ(guardada[factural.cobro], 2);
    EXPECT_EQ(guardada[factural.banco].trimmed(), "Banco del Tormes");
    EXPECT_EQ(guardada[factural.cc_banco], "2100-0001-01-0123456789");
    EXPECT_EQ(guardada[factural.fechacobro], hoy);
}

// Changing the type of a stored invoice: a proposal loses its fiscal number and offers the notice to the
// client; made an invoice again the focus goes to the empty box, which proposes the year's next number after
// the highest, 1, by the 4 documents that the year's last one stands for: 00005-2024.
TEST_F(FichaFacturaTest, ChangingTheTypeClearsOrProposesTheFiscalNumber)
{
    app.db.execute("UPDATE encargos SET apa_soc = 'J' WHERE codigo = '00001'");
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    auto* tipo = qobject_cast<QComboBox*>(ficha->control(factural.tipo)->widget());
    auto* fiscal = ficha->control(factural.ordfiscal)->widget();
    auto* comunicar = qobject_cast<QCheckBox*>(ficha->control(factural.comunicar)->widget());
    auto* sociedad = qobject_cast<QCheckBox*>(ficha->control(factural.emitido_sp)->widget());
    ASSERT_TRUE(tipo && fiscal && comunicar && sociedad);
    EXPECT_EQ(sociedad->text(), "Factura emitida por la Sociedad Profesional");
    EXPECT_TRUE(sociedad->isVisibleTo(ficha.get()));
    EXPECT_TRUE(sociedad->isChecked()); // a professional company's commission
    EXPECT_FALSE(comunicar->isVisibleTo(ficha.get()));

    tipo->setFocus();
    pulsar(Qt::Key_Up); // " Propuesta de Minuta"
    ASSERT_EQ(tipo->currentText(), " Propuesta de Minuta");
    EXPECT_EQ(ficha->fila()[factural.ordfiscal].trimmed(), "");
    EXPECT_FALSE(fiscal->isVisibleTo(ficha.get()));
    EXPECT_TRUE(comunicar->isVisibleTo(ficha.get()));
    EXPECT_EQ(sociedad->text(), "Propuesta de minuta emitida por la Sociedad Profesional");

    pulsar(Qt::Key_End); // " Factura Proforma"
    EXPECT_EQ(sociedad->text(), "Factura proforma emitida por la Sociedad Profesional");
    EXPECT_FALSE(fiscal->isVisibleTo(ficha.get()));

    tipo->setFocus();
    pulsar(Qt::Key_Up); // " Factura"
    ASSERT_EQ(tipo->currentText(), " Factura");
    QApplication::processEvents();
    EXPECT_TRUE(fiscal->isVisibleTo(ficha.get()));
    EXPECT_EQ(enfocado(), "ordfiscal");
    EXPECT_EQ(caja(*ficha, factural.ordfiscal), "00005-2024");
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00001"); // the type never renumbers

    clic(ficha->boton("Cmdaceptar1"));
    const Record guardada = app.db.find(factural.orden, "2024/00001").value();
    EXPECT_EQ(guardada[factural.tipo], "2");
    EXPECT_EQ(guardada[factural.ordfiscal], "00005-2024");
    EXPECT_TRUE(guardada[factural.emitido_sp]);
}

// Each time the card opens, the commission's way of practising decides the company box: members in person hide
// and clear it, a professional company ticks it, any other value leaves it as stored; the company's name shows
// only for a company.
TEST_F(FichaFacturaTest, TheCompanyBoxFollowsTheCommissionsWayOfPractisingEachTimeTheCardOpens)
{
    struct Caso {
        const char* apaSoc;
        bool guardado, visible, marcado, sociedad;
    };
    for (const auto& caso : {Caso{"F", true, false, false, false},
                             {"J", false, true, true, true},
                             {"", true, true, true, false},
                             {"", false, true, false, false}}) {
        SCOPED_TRACE(std::string(caso.apaSoc) + (caso.guardado ? " ticked" : " unticked"));
        app.db.execute("UPDATE encargos SET apa_soc = ? WHERE codigo = '00001'", {QString(caso.apaSoc)});
        app.db.execute("UPDATE factural SET emitido_sp = ? WHERE orden = '2024/00001'", {caso.guardado});
        auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
        ASSERT_TRUE(ficha);
        auto* caja = qobject_cast<QCheckBox*>(ficha->control(factural.emitido_sp)->widget());
        ASSERT_TRUE(caja);
        EXPECT_EQ(caja->isVisibleTo(ficha.get()), caso.visible);
        EXPECT_EQ(caja->isChecked(), caso.marcado);
        auto* sociedad = ficha->findChild<QLineEdit*>("soc_nombre");
        ASSERT_TRUE(sociedad);
        EXPECT_EQ(!sociedad->isHidden(), caso.sociedad); // on a page not shown yet
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_EQ(bool(app.db.find(factural.orden, "2024/00001").value()[factural.emitido_sp]), caso.marcado);
    }
}

// A header without its fiscal year shows the current one, which leaving the box stores; a commission of one
// client has no individual billing to choose.
TEST_F(FichaFacturaTest, AHeaderWithoutItsYearShowsTheCurrentOneAndOneClientBillsNoneApart)
{
    app.db.execute("UPDATE factural SET orden = '2023/00007', ejercicio = '', cod_expte = '00002' "
                   "WHERE orden = '2024/00001'");
    app.db.execute("UPDATE facturad SET orden = '2023/00007', cod_expte = '00002' WHERE orden = '2024/00001'");
    auto ficha = abrirFactura(Accion::Editar, "2023/00007", "00002");
    ASSERT_TRUE(ficha);
    auto* anio = qobject_cast<QSpinBox*>(ficha->control(factural.ejercicio)->widget());
    ASSERT_TRUE(anio);
    EXPECT_EQ(anio->value(), 2024);
    EXPECT_FALSE(ficha->control(factural.varias_fac)->widget()->isVisibleTo(ficha.get()));
    anio->setFocus();
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->fila()[factural.ejercicio], "2024");
    EXPECT_EQ(ficha->fila()[factural.orden], "2023/00007");
}

// "Facturación individualizada" makes a document per client and member, and unticked it goes to the members,
// or with a single member to the client chosen in the recipients grid.
TEST_F(FichaFacturaTest, TheIndividualBillingBoxSetsTheRecipients)
{
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    auto* varias = qobject_cast<QCheckBox*>(ficha->control(factural.varias_fac)->widget());
    ASSERT_TRUE(varias);
    ASSERT_TRUE(varias->isChecked());
    clic(varias);
    EXPECT_EQ(ficha->fila()[factural.cod_prom].trimmed(), "*[2]"); // two members
    clic(varias);
    EXPECT_EQ(ficha->fila()[factural.cod_prom].trimmed(), "*[4]"); // two clients × two members
    clic(ficha->boton("Cmdcancelar1"));

    app.db.execute("DELETE FROM enc_apas WHERE codigo = '00001' AND col_id = '00002'");
    ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    varias = qobject_cast<QCheckBox*>(ficha->control(factural.varias_fac)->widget());
    auto* clientes = ficha->findChild<QTableView*>("clientes");
    ASSERT_TRUE(clientes);
    auto* paginas = ficha->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    for (int i = 0; i < paginas->count(); ++i)
        if (paginas->tabText(i) == "Cliente")
            QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(i).center());
    int ana = -1;
    for (int fila = 0; fila < clientes->model()->rowCount(); ++fila)
        if (clientes->model()->index(fila, 0).data().toString().trimmed() == "Ana Álvarez Muñoz")
            ana = fila;
    ASSERT_GE(ana, 0);
    clicCelda(clientes, ana); // client 00002
    clic(varias);
    EXPECT_EQ(ficha->fila()[factural.cod_prom].trimmed(), "00002");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.cod_prom].trimmed(), "00002");
}

// The other documents of the commission: pending changes are saved first when the user says so, and the card
// moves to the picked document with that document's type effects; a cancelled pick leaves it where it was.
TEST_F(FichaFacturaTest, MovingToAnotherDocumentSavesThePendingChangesWhenAsked)
{
    app.db.execute(
        "INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, cod_prom, "
        "varias_fac, comunicar, por_par, moneda, cambio, base, subtotal, irpf, total, cobro, banco, cc_banco, "
        "notas) VALUES ('2024/00002', '2024', '00002', '', '1', '2024-04-01', '00001', '*[4]', 1, 1, 100, "
        "'Euro', 1, 100, 121, 0, 121, 1, '', '', '')");
    app.db.execute(
        "INSERT INTO facturad (orden, cod_expte, concepto, t_concepto, base, iva, total, cambio, moneda) "
        "VALUES ('2024/00002', '00001', 'Visita', 'H', 100, 21, 121, 1, 'Euro')");
    QString elegida = "2024/00002";
    registro.registrar(pantallas::listaFacturas, [&](Contexto& app, const pantallas::PeticionFacturas&) {
        return new Contesta(app, elegida);
    });
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    auto* otras = ficha->findChild<QAbstractButton*>("cmdotras");
    ASSERT_TRUE(otras);
    ASSERT_TRUE(otras->isVisible());

    auto* notas = qobject_cast<QLineEdit*>(ficha->control(factural.notas)->widget());
    ASSERT_TRUE(notas);
    QTest::mouseClick(notas, Qt::LeftButton);
    teclear("Cobrada en marzo");
    guion.espera("¿Desea grabar la Factura actual?", Respuesta::Si);
    clic(otras);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.notas].trimmed(), "Cobrada en marzo");
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00002");
    EXPECT_EQ(ficha->lineas().size(), 1);
    EXPECT_FALSE(ficha->control(factural.ordfiscal)->widget()->isVisibleTo(ficha.get()));
    EXPECT_TRUE(ficha->control(factural.comunicar)->widget()->isVisibleTo(ficha.get()));
    EXPECT_TRUE(ficha->boton("Cmdaceptar1")->isVisible()); // still editing

    // Without changes nothing is asked, and a cancelled pick stays.
    const size_t dichos = guion.mensajes.size();
    elegida = "";
    clic(otras);
    EXPECT_EQ(guion.mensajes.size(), dichos);
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00002");

    // No discards what was typed before moving.
    QTest::mouseClick(notas, Qt::LeftButton);
    teclear("Pendiente");
    elegida = "2024/00001";
    guion.espera("¿Desea grabar la Propuesta de minuta actual?", Respuesta::No);
    clic(otras);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00001");
    EXPECT_EQ(notas->text().trimmed(), "Cobrada en marzo");
    EXPECT_EQ(app.db.find(factural.orden, "2024/00002").value()[factural.notas].trimmed(), "");
}

// Two lines of one document may say the same: each keeps its own amount when one of them is changed, and only
// the one deleted goes. Before: 1000 at 21 % (1210), 500 at 10 % (550) and 200 at 10 % (220).
TEST_F(FichaFacturaTest, TwoLinesWithTheSameConceptStayApart)
{
    app.db.execute(
        "INSERT INTO facturad (orden, cod_expte, concepto, t_concepto, base, iva, total, cambio, moneda) "
        "VALUES ('2024/00001', '00001', 'Desplazamientos', 'G', 200, 10, 220, 1, 'Euro')");
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    QTableView* rejilla = ficha->rejillaLineas();
    const QAbstractItemModel* modelo = rejilla->model();
    const auto fila = [&](int base) {
        for (int i = 0; i < int(ficha->lineas().size()); ++i)
            if (ficha->lineas().at(i)[facturad.base] == Decimal(base))
                return i;
        return -1;
    };
    const auto clicEn = [&](int f, int columna) {
        const QModelIndex celda = modelo->index(f, columna);
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
        QApplication::processEvents();
    };
    ASSERT_EQ(ficha->lineas().size(), 3u);

    // The 500 becomes 600 (660 with its VAT); the 200 is deleted.
    clicEn(fila(500), 2);
    teclear("600");
    pulsar(Qt::Key_Tab);
    clicEn(fila(200), 0);
    pulsar(Qt::Key_Escape);
    guion.espera(
        "¿Confirma la eliminación del concepto siguiente?\n\nConcepto: Desplazamientos\nImporte: 220,00",
        Respuesta::Si);
    clic(ficha->findChild<QAbstractButton*>("cmdborrarlinea"));
    ASSERT_TRUE(guion.cumplido());
    // Base 1000 + 600 = 1600; sum 1210 + 660 = 1870; withholding 15 % of 1600 = 240; total 1630.
    EXPECT_EQ(ficha->fila()[factural.base], Decimal(1600));
    EXPECT_EQ(ficha->fila()[factural.subtotal], Decimal(1870));
    EXPECT_EQ(ficha->fila()[factural.total], Decimal(1630));

    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.count(facturad, where(facturad.orden, "2024/00001")), 2);
    EXPECT_EQ(app.db.count(facturad, where(facturad.concepto, "Desplazamientos")), 1);
    EXPECT_EQ(app.db.find(facturad.concepto, "Desplazamientos").value()[facturad.base], Decimal(600));
    EXPECT_EQ(app.db.find(facturad.concepto, "Desplazamientos").value()[facturad.total], Decimal(660));
    EXPECT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.total], Decimal(1630));
}

// Printing a new document saves it first; when the save is refused nothing is printed and nothing stored.
TEST_F(FichaFacturaTest, ANewDocumentWhoseSaveIsRefusedIsNotPrinted)
{
    bool impreso = false;
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion&) -> Formulario* {
        impreso = true;
        return nullptr;
    });
    numerarComo(2);
    auto ficha = abrirFactura(Accion::Nuevo, {}, "00002");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->fila()[factural.orden], "2024/00002");
    ficha->control(factural.ordfiscal)->widget()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_Delete);
    guion.espera("El número de orden de la factura no puede quedar vacio");
    clic(ficha->boton("Cmdimprimir1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_FALSE(impreso);
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(app.db.count(factural, where(factural.orden, "2024/00002")), 0);

    // Sent back to the box, it is given its number; stored, the document stays open and is printed.
    EXPECT_EQ(enfocado(), "ordfiscal");
    EXPECT_EQ(caja(*ficha, factural.ordfiscal), "00005-2024");
    clic(ficha->boton("Cmdimprimir1"));
    EXPECT_TRUE(impreso);
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(app.db.find(factural.orden, "2024/00002").value()[factural.ordfiscal], "00005-2024");
}

using FacturasDesdeMenu = ConVentana;

// From the menu, a commission with several documents asks which one; a cancelled pick opens nothing, a picked
// document opens for editing, and the entry waits while the card is open.
TEST_F(FacturasDesdeMenu, ACommissionWithSeveralDocumentsAsksWhichOne)
{
    app.db.execute(
        "INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, cod_prom, "
        "varias_fac, comunicar, por_par, moneda, cambio, base, subtotal, irpf, total, cobro, banco, cc_banco, "
        "notas) VALUES ('2024/00002', '2024', '00002', '', '1', '2024-04-01', '00001', '*[4]', 1, 1, 100, "
        "'Euro', 1, 100, 121, 0, 121, 1, '', '', '')");
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    QString elegida;
    std::optional<pantallas::PeticionFacturas> pedida;
    registro.registrar(pantallas::listaFacturas, [&](Contexto& app, const pantallas::PeticionFacturas& p) {
        pedida = p;
        return new Contesta(app, elegida);
    });
    const QString ruta = "Gestión Ecónomica/Facturas y propuestas de Minuta";
    elegirDelMenu(ruta);
    ASSERT_TRUE(pedida);
    EXPECT_EQ(pedida->titulo, "Seleccionar Factura del Encargo actual");
    EXPECT_EQ(pedida->encargo, "00001");
    EXPECT_EQ(abierta<FichaFactura>(), nullptr);
    EXPECT_TRUE(entradaDelMenu(ruta)->isEnabled());

    elegida = "2024/00002";
    elegirDelMenu(ruta);
    auto* ficha = abierta<FichaFactura>();
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00002");
    EXPECT_TRUE(ficha->boton("Cmdaceptar1")->isVisible());
    EXPECT_FALSE(entradaDelMenu(ruta)->isEnabled());
}

// Lines deleted but not yet stored are no lines to delete: once the last is gone, Borrar concepto says there is
// none, as on a document that never had one.
TEST_F(FichaFacturaTest, AfterTheLastLineIsDeletedBorrarSaysThereIsNone)
{
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    QTableView* rejilla = ficha->rejillaLineas();
    const int lineas = rejilla->model()->rowCount();
    ASSERT_GE(lineas, 1);
    QApplication::setActiveWindow(ficha.get());
    for (int i = lineas - 1; i >= 0; --i) {
        clicCelda(rejilla, i, 0);
        if (QApplication::focusWidget() != rejilla)
            pulsar(Qt::Key_Escape); // out of the cell's editor the click opened
        guion.espera("¿Confirma la eliminación del concepto siguiente?", Respuesta::Si);
        clic(ficha->findChild<QAbstractButton*>("cmdborrarlinea"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(rejilla->model()->rowCount(), i);
    }
    guion.espera("No se ha seleccionado concepto a eliminar");
    clic(ficha->findChild<QAbstractButton*>("cmdborrarlinea"));
    ASSERT_TRUE(guion.cumplido());
}

// A document whose lines were all deleted is not stored: the card says so and gives it a new empty line.
TEST_F(FichaFacturaTest, ADocumentWithoutLinesIsRefusedAndGivenANewLine)
{
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    QTableView* rejilla = ficha->rejillaLineas();
    for (int i = 0; i < 2; ++i) {
        rejilla->setCurrentIndex(rejilla->model()->index(0, 0));
        guion.espera("¿Confirma la eliminación del concepto siguiente?", Respuesta::Si);
        clic(ficha->findChild<QAbstractButton*>("cmdborrarlinea"));
    }
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(rejilla->model()->rowCount(), 0);
    EXPECT_EQ(ficha->fila()[factural.total], Decimal(0));

    guion.espera("La factura carece de concepto");
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Concepto desconocido");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(rejilla->model()->rowCount(), 1);
    EXPECT_EQ(enfocado(), "lineas");
    EXPECT_EQ(app.db.count(facturad, where(facturad.orden, "2024/00001")), 2);
    EXPECT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.total], Decimal(1535));
}

// A new proposal of a commission with two clients and two members, its final settlement ticked: the header
// starts as a new document does and is stored so, the line with it.
TEST_F(FichaFacturaTest, ANewProposalOfACommissionOfSeveralIsStoredWithTheHeadersStartingValues)
{
    numerarComo(1, 'F');
    auto ficha = abrirFactura(Accion::Nuevo, {}, "00001");
    ASSERT_TRUE(ficha);
    ASSERT_FALSE(ficha->cerradoAlAbrir());
    EXPECT_EQ(ficha->windowTitle(),
              "Factura del Encargo: Edificio de 12 viviendas y garaje en la calle Peña de "
              "Francia");
    EXPECT_TRUE(ficha->control(factural.varias_fac)->widget()->isVisible());
    ASSERT_EQ(ficha->lineas().size(), 1);
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_EQ(ficha->valorSalida(), "2024/00002");
    const Record guardada = app.db.find(factural.orden, "2024/00002").value();
    EXPECT_EQ(guardada[factural.ejercicio], "2024");
    EXPECT_EQ(guardada[factural.n_factura], "00002");
    EXPECT_EQ(guardada[factural.tipo], "1");
    EXPECT_EQ(guardada[factural.ordfiscal], "");
    EXPECT_EQ(guardada[factural.f_factura], app.hoy());
    EXPECT_EQ(guardada[factural.cod_expte], "00001");
    EXPECT_EQ(guardada[factural.cod_prom], "*[4]");
    EXPECT_TRUE(guardada[factural.varias_fac]);
    EXPECT_TRUE(guardada[factural.comunicar]);
    EXPECT_EQ(guardada[factural.por_par], Decimal(100));
    EXPECT_EQ(guardada[factural.moneda], app.ajustes._monedatxt.trimmed());
    EXPECT_EQ(guardada[factural.cobro], 0);
    EXPECT_EQ(app.db.count(facturad, where(facturad.orden, "2024/00002")), 1);
}

// Eliminar answered No deletes nothing, and the card closes all the same.
TEST_F(FichaFacturaTest, ADeletionDeclinedKeepsTheDocumentAndClosesTheCard)
{
    auto ficha = abrirFactura(Accion::Borrar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    guion.espera("¿Confirma la eliminación de la factura actual?", Respuesta::No);
    clic(ficha->boton("Cmdeliminar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Borrar registro");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(app.db.count(factural), 1);
    EXPECT_EQ(app.db.count(facturad, where(facturad.orden, "2024/00001")), 2);
}

// A transfer switched to cash and back within the dialog gets its bank and account back.
TEST_F(FichaFacturaTest, ATransferSwitchedToCashAndBackGetsItsBankAndAccountBack)
{
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    alAbrirse([](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactAbono&>(ventana);
        ASSERT_TRUE(dialogo.transferencia()->isChecked());
        clic(dialogo.efectivo());
        EXPECT_EQ(dialogo.cuenta()->text(), "");
        EXPECT_FALSE(dialogo.bancos()->isVisible());
        EXPECT_FALSE(dialogo.cuenta()->isReadOnly());
        clic(dialogo.transferencia());
        EXPECT_TRUE(dialogo.bancos()->isVisible());
        EXPECT_TRUE(dialogo.cuenta()->isReadOnly());
        EXPECT_EQ(dialogo.banco()->text().trimmed(), "Banco del Tormes");
        EXPECT_EQ(dialogo.cuenta()->text(), "2100-0001-01-0123456789");
        clic(dialogo.findChild<QPushButton*>("Cmdaceptar"));
    });
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    clic(ficha->boton("Cmdaceptar1"));
    const Record guardada = app.db.find(factural.orden, "2024/00001").value();
    EXPECT_EQ(guardada[factural.cobro], 2);
    EXPECT_EQ(guardada[factural.banco].trimmed(), "Banco del Tormes");
    EXPECT_EQ(guardada[factural.cc_banco], "2100-0001-01-0123456789");
}

// The fiscal number proposed on entering the empty box: the highest of the year's invoices plus the count
// between the brackets of the year's last document, or plus 1 when it names a client; a number of another
// year does not count, and a number typed beginning with a letter is kept as typed.
TEST_F(FichaFacturaTest, TheFiscalNumberProposedStepsByTheLastDocumentsRecipients)
{
    struct Caso {
        const char* ordfiscal; ///< of the stored invoice 2024/00001
        const char* cod_prom;
        const char* propuesto;
    };
    for (const auto& [ordfiscal, cod_prom, propuesto] : {Caso{"00012-2024", "*[3]", "00015-2024"},
                                                         {"00012-2024", "00001", "00013-2024"},
                                                         {"00012-2023", "*[3]", "00003-2024"}}) {
        SCOPED_TRACE(std::string(ordfiscal) + " " + cod_prom);
        app.db.execute("UPDATE factural SET ordfiscal = ?, cod_prom = ? WHERE orden = '2024/00001'",
                       {QString(ordfiscal), QString(cod_prom)});
        numerarComo(2);
        auto ficha = abrirFactura(Accion::Nuevo, {}, "00002");
        ASSERT_TRUE(ficha);
        QWidget* caja = ficha->control(factural.ordfiscal)->widget();
        QTest::mouseClick(caja, Qt::LeftButton);
        EXPECT_EQ(this->caja(*ficha, factural.ordfiscal), propuesto);
        guion.espera("Se han realizado cambios", Respuesta::No);
        ficha->close();
    }

    numerarComo(2);
    auto ficha = abrirFactura(Accion::Nuevo, {}, "00002");
    ASSERT_TRUE(ficha);
    auto* caja = qobject_cast<QLineEdit*>(ficha->control(factural.ordfiscal)->widget());
    ASSERT_TRUE(caja);
    const std::size_t mensajes = guion.mensajes.size();
    QTest::mouseClick(caja, Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("A-7");
    pulsar(Qt::Key_Tab);
    QTest::mouseClick(caja, Qt::LeftButton);
    EXPECT_EQ(caja->text(), "A-7");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(guion.mensajes.size(), mensajes);
}

// A fiscal number of zeros is no number: entering the box proposes one, stepping by the recipients of the
// year's last document, which may be the invoice itself.
TEST_F(FichaFacturaTest, AFiscalNumberOfZerosIsReplacedByAProposal)
{
    app.db.execute("UPDATE factural SET ordfiscal = '00000-2024' WHERE orden = '2024/00001'");
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    QWidget* caja = ficha->control(factural.ordfiscal)->widget();
    ASSERT_TRUE(caja->isVisible());
    QTest::mouseClick(caja, Qt::LeftButton);
    EXPECT_EQ(this->caja(*ficha, factural.ordfiscal), "00004-2024"); // its own "*[4]"
    pulsar(Qt::Key_Tab);
    EXPECT_TRUE(guion.mensajes.empty());
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.find(factural.orden, "2024/00001").value()[factural.ordfiscal], "00004-2024");
}

// The proposal and the duplicate check read the year's documents when they run: what another workstation
// stored after the card opened counts for both.
TEST_F(FichaFacturaTest, TheFiscalNumberReadsWhatOthersStoredAfterTheCardOpened)
{
    numerarComo(2);
    auto ficha = abrirFactura(Accion::Nuevo, {}, "00002");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->fila()[factural.orden], "2024/00002");
    app.db.execute(
        "UPDATE factural SET ordfiscal = '00020-2024', cod_prom = '00001' WHERE orden = '2024/00001'");
    auto* caja = qobject_cast<QLineEdit*>(ficha->control(factural.ordfiscal)->widget());
    ASSERT_TRUE(caja);
    QTest::mouseClick(caja, Qt::LeftButton);
    EXPECT_EQ(caja->text(), "00021-2024");

    Record otra = app.db.find(factural.orden, "2024/00001").value();
    otra.set(factural.orden, "2024/00003");
    otra.set(factural.n_factura, "00003");
    otra.set(factural.ordfiscal, "00021-2024");
    otra.set(factural.f_factura, Date(2024, 3, 14));
    app.db.insert(factural, otra);
    guion.espera("Existe otra factura con el mísmo número de orden\n\nNº de orden de factura: 2024/00003\n"
                 "Fecha de factura: 14-03-2024\nNº de encargo: 00001");
    pulsar(Qt::Key_Tab);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(enfocado(), "ordfiscal");
    guion.espera("Se han realizado cambios", Respuesta::No);
    ficha->close();
}

// The highest number counts the year's invoices only, while the step comes from the year's last document by
// order number whatever its type.
TEST_F(FichaFacturaTest, TheStepComesFromTheLastDocumentOfAnyTypeAndTheNumberFromInvoicesOnly)
{
    struct Caso {
        const char *tipo, *ordfiscal, *cod_prom; ///< of a document 2024/00002 stored after the invoice
        const char* propuesto;
    };
    app.db.execute(
        "UPDATE factural SET ordfiscal = '00012-2024', cod_prom = '00001' WHERE orden = '2024/00001'");
    for (const auto& [tipo, ordfiscal, cod_prom, propuesto] : {Caso{"1", "", "*[3]", "00015-2024"},
                                                               {"3", "00030-2024", "00002", "00013-2024"},
                                                               {"1", "00030-2024", "*[2]", "00014-2024"}}) {
        SCOPED_TRACE(std::string(tipo) + " " + cod_prom);
        app.db.execute("DELETE FROM factural WHERE orden <> '2024/00001'");
        Record otra = app.db.find(factural.orden, "2024/00001").value();
        otra.set(factural.orden, "2024/00002");
        otra.set(factural.n_factura, "00002");
        otra.set(factural.tipo, tipo);
        otra.set(factural.ordfiscal, ordfiscal);
        otra.set(factural.cod_prom, cod_prom);
        app.db.insert(factural, otra);
        numerarComo(2);
        auto ficha = abrirFactura(Accion::Nuevo, {}, "00002");
        ASSERT_TRUE(ficha);
        ASSERT_EQ(ficha->fila()[factural.orden], "2024/00003");
        QTest::mouseClick(ficha->control(factural.ordfiscal)->widget(), Qt::LeftButton);
        EXPECT_EQ(caja(*ficha, factural.ordfiscal), propuesto);
        guion.espera("Se han realizado cambios", Respuesta::No);
        ficha->close();
    }
}

// A new document numbered in an earlier year shows that year in its year box, and its fiscal number is
// proposed in that year's series.
TEST_F(FichaFacturaTest, ANewDocumentOfAnEarlierYearIsOfThatFiscalYear)
{
    alAbrirse([](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactNueva&>(ventana);
        dialogo.ejercicio()->setFocus();
        pulsar(Qt::Key_Down);
        dialogo.tipo()->setCurrentIndex(1);
        dialogo.aceptar();
    });
    auto ficha = abrirFactura(Accion::Nuevo, {}, "00002");
    ASSERT_TRUE(ficha);
    ASSERT_TRUE(ficha->fila()[factural.orden].startsWith("2023/"));
    auto* anio = qobject_cast<QSpinBox*>(ficha->control(factural.ejercicio)->widget());
    ASSERT_TRUE(anio);
    EXPECT_EQ(anio->value(), 2023);
    QTest::mouseClick(ficha->control(factural.ordfiscal)->widget(), Qt::LeftButton);
    EXPECT_EQ(caja(*ficha, factural.ordfiscal), "00001-2023");
    guion.espera("Se han realizado cambios", Respuesta::No);
    ficha->close();
}

// The duplicate fiscal number is told with the other invoice's order number, date and commission.
TEST_F(FichaFacturaTest, ADuplicateFiscalNumberNamesTheInvoiceThatHasIt)
{
    numerarComo(2);
    auto ficha = abrirFactura(Accion::Nuevo, {}, "00002");
    ASSERT_TRUE(ficha);
    auto* caja = qobject_cast<QLineEdit*>(ficha->control(factural.ordfiscal)->widget());
    ASSERT_TRUE(caja);
    QTest::mouseClick(caja, Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("00001-2024");
    const QString texto = "Existe otra factura con el mísmo número de orden\n\nNº de orden de factura: "
                          "2024/00001\nFecha de factura: 01-03-2024\nNº de encargo: 00001";
    guion.espera(texto);
    pulsar(Qt::Key_Tab);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().texto, texto);
    EXPECT_EQ(enfocado(), "ordfiscal");
}

// From the menu the card opens beside the main window on the current commission's only document; meanwhile
// its menu entry and the toolbar's "Minuta Encargo actual" are off, and they come back when it closes.
TEST_F(FichaFacturaTest, TheCardHoldsItsMenuEntryAndToolbarButtonWhileOpen)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    QAction* entrada = ventana.barra()->findChild<QAction*>("CmdFactura");
    ASSERT_TRUE(entrada);
    auto* boton = qobject_cast<QAbstractButton*>(ventana.barra()->widgetForAction(entrada));
    ASSERT_TRUE(boton);
    ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Gestión Ecónomica", "Facturas y propuestas de Minuta"}));
    QApplication::processEvents();
    auto* ficha = dynamic_cast<FichaFactura*>(ventana.activa());
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00001");
    EXPECT_EQ(ficha->accion(), Accion::Editar);
    EXPECT_FALSE(ficha->isModal());
    ventana.actualizar();
    EXPECT_FALSE(boton->isEnabled());
    QAction* menu = entradaDeMenu(*ventana.menuBar(), {"Gestión Ecónomica", "Facturas y propuestas de Minuta"});
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->isEnabled());

    clic(ficha->boton("Cmdcancelar1"));
    QApplication::processEvents();
    ventana.actualizar();
    EXPECT_TRUE(boton->isEnabled());
    EXPECT_TRUE(menu->isEnabled());
}

// The concept list offers every concept, of every kind, in the order of their codes.
TEST_F(FichaFacturaTest, TheConceptListOffersEveryKindInTheOrderOfTheCodes)
{
    app.db.execute("DELETE FROM concepto");
    app.db.execute("INSERT INTO concepto (codigo, concepto, destinado) VALUES ('00002', 'Alfa', 'G'), "
                   "('00001', 'Zeta', 'O'), ('00003', 'Beta', 'H')");
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    ficha->rejillaLineas()->setCurrentIndex(ficha->rejillaLineas()->model()->index(0, 0));
    QStringList ofrecidos;
    QTimer::singleShot(50, [&] {
        QWidget* lista = QApplication::activePopupWidget();
        if (!lista)
            return;
        if (auto* menu = qobject_cast<QMenu*>(lista)) {
            for (QAction* accion : menu->actions())
                if (!accion->isSeparator())
                    ofrecidos << accion->text().remove('&');
        } else if (auto* vista = lista->findChild<QAbstractItemView*>()) {
            for (int f = 0; f < vista->model()->rowCount(); ++f)
                ofrecidos << vista->model()->index(f, 0).data().toString();
        }
        QTest::keyClick(lista, Qt::Key_Escape);
    });
    clic(ficha->findChild<QAbstractButton*>("cmdlista"));
    for (QString& texto : ofrecidos)
        texto = texto.trimmed();
    EXPECT_EQ(ofrecidos, QStringList({"Zeta", "Alfa", "Beta"}));
}

// Borrar concepto with no line left says there is none to delete.
TEST_F(FichaFacturaTest, DeletingALineWhenThereIsNoneSaysSo)
{
    app.db.execute("DELETE FROM facturad WHERE orden = '2024/00001'");
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->rejillaLineas()->model()->rowCount(), 0);
    guion.espera("No se ha seleccionado concepto a eliminar");
    clic(ficha->findChild<QAbstractButton*>("cmdborrarlinea"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "ERROR: Concepto inexistente");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
}

// The concept list drops down under the line's concept: Enter before the user has moved in it leaves the
// concept as it was, as Esc does; moving to a concept and Enter, or a click on one, writes it.
TEST_F(FichaFacturaTest, TheConceptListWritesOnlyAConceptTheUserMovedToOrClicked)
{
    app.db.execute("DELETE FROM concepto");
    app.db.execute("INSERT INTO concepto (codigo, concepto) VALUES ('00001', 'Alfa'), ('00002', 'Beta')");
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    ficha->rejillaLineas()->setCurrentIndex(ficha->rejillaLineas()->model()->index(0, 0));
    const QString antes = ficha->lineas().at(0)[facturad.concepto];
    ASSERT_NE(antes, "Alfa");
    auto* lista = ficha->findChild<QAbstractButton*>("cmdlista");
    const auto conTeclas = [&](std::vector<Qt::Key> teclas) {
        bool quedoAbierta = false;
        QTimer::singleShot(50, [&] {
            if (QWidget* abierta = QApplication::activePopupWidget()) {
                // The keys go where the keyboard sends them: to the list inside.
                QWidget* foco = abierta->focusWidget() ? abierta->focusWidget() : abierta;
                for (Qt::Key tecla : teclas)
                    QTest::keyClick(foco, tecla);
                quedoAbierta = QApplication::activePopupWidget() != nullptr;
                if (quedoAbierta)
                    QApplication::activePopupWidget()->close();
            }
        });
        clic(lista);
        return quedoAbierta;
    };
    EXPECT_FALSE(conTeclas({Qt::Key_Return})) << "Enter closes the list";
    EXPECT_EQ(ficha->lineas().at(0)[facturad.concepto], antes);
    EXPECT_FALSE(conTeclas({Qt::Key_Escape}));
    EXPECT_EQ(ficha->lineas().at(0)[facturad.concepto], antes);
    EXPECT_FALSE(conTeclas({Qt::Key_Down, Qt::Key_Return}));
    EXPECT_EQ(ficha->lineas().at(0)[facturad.concepto], "Beta") << "moved from the first to the second";
    EXPECT_EQ(ficha->rejillaLineas()->currentIndex(), ficha->rejillaLineas()->model()->index(0, 0));

    // It lies under the concept of the line it writes to.
    ficha->rejillaLineas()->setCurrentIndex(ficha->rejillaLineas()->model()->index(1, 0));
    QPoint donde;
    QTimer::singleShot(50, [&] {
        if (QWidget* abierta = QApplication::activePopupWidget()) {
            donde = abierta->geometry().topLeft();
            auto* vista = abierta->findChild<QAbstractItemView*>();
            QTest::mouseClick(vista->viewport(), Qt::LeftButton, {},
                              vista->visualRect(vista->model()->index(0, 0)).center());
        }
    });
    clic(lista);
    QTableView* rejilla = ficha->rejillaLineas();
    const QRect celda = rejilla->visualRect(rejilla->model()->index(1, 0));
    EXPECT_EQ(donde.x(), rejilla->viewport()->mapToGlobal(celda.bottomLeft()).x());
    EXPECT_GT(donde.y(), rejilla->viewport()->mapToGlobal(celda.topLeft()).y());
    EXPECT_EQ(ficha->lineas().at(1)[facturad.concepto], "Alfa") << "a click writes the concept clicked";
    EXPECT_EQ(ficha->lineas().at(0)[facturad.concepto], "Beta");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

using ListaDeConceptos = FichaFacturaTest;

// The concept list drops with its first concept marked, in small letters; Enter without moving leaves the
// line's concept as it was, Enter after the arrows takes the concept reached, and Esc leaves it too.
TEST_F(ListaDeConceptos, EnterTakesOnlyAConceptMovedToAndEscTakesNone)
{
    app.db.execute("DELETE FROM concepto");
    app.db.execute("INSERT INTO concepto (codigo, concepto) VALUES ('00001', 'Dirección de obra'), "
                   "('00002', 'Proyecto de ejecución'), ('00003', 'Estudio de seguridad')");
    auto ficha = abrirFactura(Accion::Editar, {}, "00001");
    ASSERT_TRUE(ficha);
    ficha->rejillaLineas()->setCurrentIndex(ficha->rejillaLineas()->model()->index(0, 0));
    const QString antes = ficha->lineas().at(0)[facturad.concepto];
    ASSERT_NE(antes, "Dirección de obra");
    const struct {
        std::vector<Qt::Key> teclas;
        QString queda;
    } casos[] = {
        {{Qt::Key_Return}, antes},
        {{Qt::Key_Escape}, antes},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape}, antes},
        {{Qt::Key_Down, Qt::Key_Return}, "Proyecto de ejecución"},
    };
    for (const auto& caso : casos) {
        int marcada = -1;
        int letra = 0;
        QTimer::singleShot(50, [&] {
            QWidget* lista = QApplication::activePopupWidget();
            auto* vista = lista ? lista->findChild<QListWidget*>("Lista") : nullptr;
            if (!vista)
                return;
            marcada = vista->currentRow();
            letra = vista->font().pointSize();
            for (const Qt::Key tecla : caso.teclas)
                QTest::keyClick(vista, tecla);
        });
        clic(ficha->findChild<QAbstractButton*>("cmdlista"));
        EXPECT_EQ(marcada, 0);
        EXPECT_EQ(letra, 8);
        EXPECT_EQ(ficha->lineas().at(0)[facturad.concepto], caso.queda);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The year's last document is the last by order number, not the last stored: a document numbered before it
// but stored after it does not give the step.
TEST_F(FichaFacturaTest, TheStepComesFromTheLastDocumentByOrderNumberNotTheLastStored)
{
    app.db.execute(
        "UPDATE factural SET ordfiscal = '00012-2024', cod_prom = '00001' WHERE orden = '2024/00001'");
    for (const auto& [orden, cod_prom] : {std::pair{"2024/00005", "00001"}, {"2024/00003", "*[3]"}}) {
        Record otra = app.db.find(factural.orden, "2024/00001").value();
        otra.set(factural.orden, orden);
        otra.set(factural.n_factura, QString(orden).mid(5));
        otra.set(factural.tipo, "1");
        otra.set(factural.ordfiscal, "");
        otra.set(factural.cod_prom, cod_prom);
        app.db.insert(factural, otra);
    }
    numerarComo(2);
    auto ficha = abrirFactura(Accion::Nuevo, {}, "00002");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->fila()[factural.orden], "2024/00006");
    QTest::mouseClick(ficha->control(factural.ordfiscal)->widget(), Qt::LeftButton);
    EXPECT_EQ(caja(*ficha, factural.ordfiscal), "00013-2024");
    guion.espera("Se han realizado cambios", Respuesta::No);
    ficha->close();
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A document numbered 2023/00004 whose fiscal year is 2024 counts among 2024's fiscal numbers: the fiscal
// number proposed is its 30 plus the step of 2024/00001, the last by order number, "*[4]". The new document's
// own number still follows the order numbers of 2024, so that no order number is given twice.
TEST_F(FichaFacturaTest, ADocumentCountsAmongTheFiscalNumbersOfItsFiscalYear)
{
    Record otra = app.db.find(factural.orden, "2024/00001").value();
    otra.set(factural.orden, "2023/00004");
    otra.set(factural.ejercicio, "2024");
    otra.set(factural.n_factura, "00004");
    otra.set(factural.ordfiscal, "00030-2024");
    otra.set(factural.cod_prom, "00001");
    app.db.insert(factural, otra);
    numerarComo(2);
    auto ficha = abrirFactura(Accion::Nuevo, {}, "00002");
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00002");
    QTest::mouseClick(ficha->control(factural.ordfiscal)->widget(), Qt::LeftButton);
    EXPECT_EQ(caja(*ficha, factural.ordfiscal), "00034-2024");
    guion.espera("Se han realizado cambios", Respuesta::No);
    ficha->close();
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A line's fee calculator is the fee calculator itself, modal over the card and showing the document's
// commission; cancelled, it leaves the line as it was.
TEST_F(FichaFacturaTest, TheLinesFeeCalculatorIsModalAndShowsTheCommission)
{
    auto ficha = abrirFactura(Accion::Editar, {}, "00001");
    ASSERT_TRUE(ficha);
    bool abierta = false;
    alAbrirse([&](QWidget& calculadora) {
        abierta = true;
        EXPECT_TRUE(calculadora.isModal());
        EXPECT_EQ(calculadora.windowTitle(), "Estimación de costes profesionales");
        const auto* encargo = calculadora.findChild<QLabel*>("Encargo");
        EXPECT_TRUE(encargo && encargo->isVisible());
        EXPECT_EQ(encargo ? encargo->text().trimmed() : QString(), "00001");
        clic(calculadora.findChild<QPushButton*>("Cmdcancelar"));
    });
    calcularBase(*ficha, 1);
    ASSERT_TRUE(abierta);
    EXPECT_EQ(ficha->lineas().at(1)[facturad.base], Decimal(500));
    EXPECT_EQ(ficha->fila()[factural.total], Decimal(1535));
}

// A user who will not overwrite what another workstation stored sees the document as it was stored: its type
// shows or hides the fiscal number and names the company box, its currency's picture stands beside the list,
// the commission's invoiced and pending amounts count its stored lines, and a change of currency restates it
// from the currency it was stored in.
TEST_F(FichaFacturaTest, ADocumentTakenFromAnotherWorkstationShowsItsTypeAndIsConvertedFromItsCurrency)
{
    app.db.execute("UPDATE encargos SET apa_soc = 'J' WHERE codigo = '00001'");
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    auto* fiscal = ficha->control(factural.ordfiscal)->widget();
    auto* comunicar = ficha->control(factural.comunicar)->widget();
    auto* sociedad = qobject_cast<QCheckBox*>(ficha->control(factural.emitido_sp)->widget());
    const auto* dibujo = ficha->findChild<QLabel*>("imagen_factura");
    ASSERT_TRUE(sociedad && dibujo);
    const QImage dibujoEuro = dibujo->pixmap().toImage();
    const auto* facturado = ficha->findChild<QLabel*>("facturado");
    const auto* pendiente = ficha->findChild<QLabel*>("pendiente");
    ASSERT_TRUE(facturado && pendiente);
    ASSERT_EQ(facturado->text(), "Facturado: 1.000,00 Euros");
    ASSERT_TRUE(fiscal->isVisibleTo(ficha.get()));
    auto* notas = qobject_cast<QLineEdit*>(ficha->control(factural.notas)->widget());
    QTest::mouseClick(notas, Qt::LeftButton);
    teclear("Cobrada en marzo");

    Database otro(app.db.schema()); // another workstation, which made it a proposal in pesetas
    ASSERT_TRUE(succeeds(otro.open(app.db.path())));
    otro.execute(
        "UPDATE factural SET tipo = '1', ordfiscal = '', moneda = 'PTA', cambio = 166.386, notas = 'En pesetas', "
        "base = 282856, subtotal = 333104, total = 290676 WHERE orden = '2024/00001'");
    otro.execute("UPDATE facturad SET moneda = 'PTA', cambio = 166.386, base = 199663, total = 241592 "
                 "WHERE orden = '2024/00001' AND t_concepto = 'H'");
    otro.execute("UPDATE facturad SET moneda = 'PTA', cambio = 166.386, base = 83193, total = 91512 "
                 "WHERE orden = '2024/00001' AND t_concepto = 'G'");
    guion.espera("Otra persona ha cambiado los datos", Respuesta::No);
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(ficha->fila()[factural.moneda], "PTA");
    ASSERT_EQ(ficha->fila()[factural.tipo], "1");
    EXPECT_FALSE(fiscal->isVisibleTo(ficha.get()));
    EXPECT_TRUE(comunicar->isVisibleTo(ficha.get()));
    EXPECT_EQ(sociedad->text(), "Propuesta de minuta emitida por la Sociedad Profesional");
    EXPECT_NE(dibujo->pixmap().toImage(), dibujoEuro);
    EXPECT_EQ(ficha->fila()[factural.base], Decimal(282856));
    // The stored fee line now bills 1.200 euros.
    EXPECT_EQ(facturado->text(), "Facturado: 1.200,00 Euros");
    EXPECT_EQ(pendiente->text(), "Pendiente: 23.300,50 Euros");

    auto* moneda = ficha->control(factural.moneda)->widget();
    moneda->setFocus();
    pulsar(Qt::Key_Up);
    ASSERT_EQ(ficha->fila()[factural.moneda], "Euro");
    EXPECT_EQ(ficha->fila()[factural.base], Decimal(1700));
    EXPECT_EQ(ficha->fila()[factural.subtotal], Decimal(2002));
    EXPECT_EQ(ficha->fila()[factural.total], Decimal(1747));
    ASSERT_EQ(ficha->lineas().size(), 2);
    EXPECT_EQ(ficha->lineas().at(0)[facturad.base], Decimal(1200));
    EXPECT_EQ(ficha->lineas().at(1)[facturad.total], Decimal(550));
    EXPECT_EQ(dibujo->pixmap().toImage(), dibujoEuro);
}

// Changes given up before another document is picked are given up on the screen too when no document is picked:
// the card shows its document as stored, with the fiscal number its type gives and its amounts in its currency.
TEST_F(FichaFacturaTest, ChangesGivenUpForAPickThatIsCancelledLeaveTheScreenAsStored)
{
    app.db.execute(
        "INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, cod_prom, "
        "varias_fac, comunicar, por_par, moneda, cambio, base, subtotal, irpf, total, cobro, banco, cc_banco, "
        "notas) VALUES ('2024/00002', '2024', '00002', '', '1', '2024-04-01', '00001', '*[4]', 1, 1, 100, "
        "'Euro', 1, 100, 121, 0, 121, 1, '', '', '')");
    registro.registrar(pantallas::listaFacturas, [&](Contexto& app, const pantallas::PeticionFacturas&) {
        return new Contesta(app, QString());
    });
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    auto* tipo = qobject_cast<QComboBox*>(ficha->control(factural.tipo)->widget());
    auto* fiscal = ficha->control(factural.ordfiscal)->widget();
    auto* moneda = qobject_cast<QComboBox*>(ficha->control(factural.moneda)->widget());
    auto* base = qobject_cast<QLineEdit*>(ficha->control(factural.base)->widget());
    ASSERT_TRUE(tipo && moneda && base);
    ASSERT_EQ(base->text(), "1.500,00");
    moneda->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(ficha->fila()[factural.moneda], "PTA");
    ASSERT_EQ(base->text(), "249.579");
    tipo->setFocus();
    pulsar(Qt::Key_Up); // " Propuesta de Minuta"
    ASSERT_FALSE(fiscal->isVisibleTo(ficha.get()));

    guion.espera("¿Desea grabar la Propuesta de minuta actual?", Respuesta::No);
    clic(ficha->findChild<QAbstractButton*>("cmdotras"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00001");
    EXPECT_EQ(tipo->currentText(), " Factura");
    EXPECT_TRUE(fiscal->isVisibleTo(ficha.get()));
    EXPECT_EQ(caja(*ficha, factural.ordfiscal), "00001-2024");
    EXPECT_EQ(moneda->currentText().trimmed(), "Euro");
    EXPECT_EQ(base->text(), "1.500,00");
    EXPECT_EQ(ficha->lineas().at(0)[facturad.base], Decimal(1000));
}

} // namespace
} // namespace tavorix::test
