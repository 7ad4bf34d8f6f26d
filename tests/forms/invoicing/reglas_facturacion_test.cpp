// What the invoicing screens say and where they leave the user, as their rules state them.
#include "clases/pantallas/contratos.h"
#include "clases/pantallas/facturas.h"
#include "forms/invoicing/buscar_f.h"
#include "forms/invoicing/fact_abono.h"
#include "forms/invoicing/fact_nueva.h"
#include "forms/invoicing/ficha_factura.h"
#include "forms/invoicing/tablas_facturacion.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace tavorix::test {
namespace {

class ReglasFacturacion : public ConPantallas {
protected:
    std::unique_ptr<FichaFactura> abrirFactura(Accion accion, const QString& codigo, const QString& encargo)
    {
        return abrirFicha<FichaFactura>(pantallas::fichaFactura, {accion, codigo, encargo});
    }
};

// The card is captioned by its commission's title, trimmed; a commission without one reads as new.
TEST_F(ReglasFacturacion, TheCardIsCaptionedByItsCommissionsTitle)
{
    const struct {
        const char* titulo;
        const char* caption;
    } casos[] = {{"", "Factura  [Nuevo]"},
                 {"  Reforma de cubierta  ", "Factura del Encargo: Reforma de cubierta"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caption);
        app.db.execute(QString("UPDATE encargos SET titulo = '%1' WHERE codigo = '00001'").arg(caso.titulo));
        auto ficha = abrirFactura(Accion::Ver, "2024/00001", "00001");
        ASSERT_TRUE(ficha);
        EXPECT_EQ(ficha->windowTitle(), caso.caption);
    }
}

// Eliminar names a proposal as such; declined, the document stays whole, and the card closes either way.
TEST_F(ReglasFacturacion, DeletingAProposalAsksForItByNameAndTheCardClosesWhateverTheAnswer)
{
    app.db.execute("UPDATE factural SET tipo = '1', ordfiscal = '' WHERE orden = '2024/00001'");
    auto ficha = abrirFactura(Accion::Borrar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    guion.espera("¿Confirma la eliminación de la propuesta de minuta actual?", Respuesta::No);
    clic(ficha->boton("Cmdeliminar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Borrar registro");
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(app.db.count(factural), 1);
    EXPECT_EQ(app.db.count(facturad, where(facturad.orden, "2024/00001")), 2);
}

// The payment options: a transfer shows the register's list and takes its account from there only; cash lets
// the account be typed and forgets it, and going back to the transfer brings back its bank and account. Cash
// recorded earlier, switched to a transfer, starts empty until a bank is chosen from the list.
TEST_F(ReglasFacturacion, ThePaymentOptionsKeepTheTransfersBankAndAccountApart)
{
    const QString cuenta = "2100-0001-01-0123456789";
    struct Visto {
        bool lista, tecleable;
        QString banco, cuenta;
    };
    const auto ver = [](FactAbono& dialogo) {
        return Visto{dialogo.bancos()->isVisible(),
                     !dialogo.cuenta()->isReadOnly() && dialogo.cuenta()->isEnabled(),
                     dialogo.banco()->text().trimmed(), dialogo.cuenta()->text().trimmed()};
    };
    const auto comprobar = [](const Visto& visto, bool lista, const QString& banco, const QString& cuenta) {
        EXPECT_EQ(visto.lista, lista);
        EXPECT_EQ(visto.tecleable, !lista);
        EXPECT_EQ(visto.banco, banco);
        EXPECT_EQ(visto.cuenta, cuenta);
    };

    {
        SCOPED_TRACE("a transfer recorded");
        auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
        ASSERT_TRUE(ficha);
        alAbrirse([&](QWidget& ventana) {
            auto& dialogo = dynamic_cast<FactAbono&>(ventana);
            mostrarActiva(dialogo);
            EXPECT_EQ(dialogo.windowTitle(), "Forma de pago de la Factura  2024/00001");
            EXPECT_TRUE(dialogo.transferencia()->isChecked());
            comprobar(ver(dialogo), true, "Banco del Tormes", cuenta);
            clic(dialogo.efectivo());
            comprobar(ver(dialogo), false, "Banco del Tormes", "");
            QTest::mouseClick(dialogo.cuenta(), Qt::LeftButton);
            teclear("Talón 12");
            clic(dialogo.transferencia());
            comprobar(ver(dialogo), true, "Banco del Tormes", cuenta);
            dialogo.cancelar();
        });
        clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    }
    {
        SCOPED_TRACE("cash recorded");
        app.db.execute("UPDATE factural SET cobro = 1, banco = 'Caja', cc_banco = 'Talón 7' "
                       "WHERE orden = '2024/00001'");
        auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
        ASSERT_TRUE(ficha);
        bool aceptado = false;
        alAbrirse([&](QWidget& ventana) {
            auto& dialogo = dynamic_cast<FactAbono&>(ventana);
            mostrarActiva(dialogo);
            EXPECT_TRUE(dialogo.efectivo()->isChecked());
            comprobar(ver(dialogo), false, "Caja", "Talón 7");
            clic(dialogo.transferencia());
            comprobar(ver(dialogo), true, "", "");
            // The register's only bank, reached with the keyboard in the list.
            dialogo.bancos()->setFocus();
            for (int i = 0; i < dialogo.bancos()->count() && dialogo.cuenta()->text().trimmed().isEmpty(); ++i)
                pulsar(Qt::Key_Down);
            comprobar(ver(dialogo), true, "Banco del Tormes", cuenta);
            QPushButton* aceptar = nullptr;
            for (QPushButton* boton : dialogo.findChildren<QPushButton*>())
                if (boton->text().remove('&') == "Aceptar")
                    aceptar = boton;
            ASSERT_TRUE(aceptar);
            clic(aceptar);
            aceptado = !dialogo.isVisible();
        });
        clic(ficha->findChild<QAbstractButton*>("cmdpago"));
        EXPECT_TRUE(aceptado);
        EXPECT_EQ(ficha->fila()[factural.cobro], 2);
        EXPECT_EQ(ficha->fila()[factural.banco].trimmed(), "Banco del Tormes");
        EXPECT_EQ(ficha->fila()[factural.cc_banco], cuenta);
    }
}

// The transfer's list offers the register by entity name, each bank with its account, whatever order the
// banks were entered in; the bank reached in it is the one the document keeps.
TEST_F(ReglasFacturacion, TheTransfersListOffersTheBanksByNameWithTheirAccounts)
{
    app.db.execute("INSERT INTO bancos (codigo, c_entidad, c_oficina, n_entidad, n_oficina, n_dc, n_cc, cc) "
                   "VALUES ('00002', 'Abanca Norte', 'Ronda', '2080', '0002', '00', '0000000001', "
                   "'2080-0002-00-0000000001')");
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    QStringList filas;
    QString banco, cuenta;
    alAbrirse([&](QWidget& ventana) {
        auto& dialogo = dynamic_cast<FactAbono&>(ventana);
        mostrarActiva(dialogo);
        for (int i = 0; i < dialogo.bancos()->count(); ++i)
            if (!dialogo.bancos()->itemText(i).trimmed().isEmpty())
                filas << dialogo.bancos()->itemText(i).simplified();
        dialogo.bancos()->setFocus();
        while (dialogo.bancos()->currentIndex() > 0)
            pulsar(Qt::Key_Up);
        pulsar(Qt::Key_Down);
        banco = dialogo.banco()->text().trimmed();
        cuenta = dialogo.cuenta()->text().trimmed();
        for (QPushButton* boton : dialogo.findChildren<QPushButton*>())
            if (boton->text().remove('&') == "Aceptar") {
                clic(boton);
                return;
            }
        ADD_FAILURE() << "no Aceptar";
    });
    clic(ficha->findChild<QAbstractButton*>("cmdpago"));
    EXPECT_EQ(filas, QStringList(
                         {"Abanca Norte 2080-0002-00-0000000001", "Banco del Tormes 2100-0001-01-0123456789"}));
    EXPECT_EQ(banco, "Abanca Norte");
    EXPECT_EQ(cuenta, "2080-0002-00-0000000001");
    EXPECT_EQ(ficha->fila()[factural.banco].trimmed(), "Abanca Norte");
    EXPECT_EQ(ficha->fila()[factural.cc_banco], "2080-0002-00-0000000001");
}

// Another year replaces whatever the number box held with that year's own proposal, and the order number
// follows; coming back proposes the first year's next number again.
TEST_F(ReglasFacturacion, AnotherYearProposesItsOwnNumberOverWhatWasTyped)
{
    std::ranges::find(app.ajustes._acontador, QString("VRFACTURASEJERCICIO"), &Contador::lista)->automatico =
        false;
    auto pantalla = abrir(pantallas::factNueva, QString("00001"));
    auto& dialogo = dynamic_cast<FactNueva&>(*pantalla);
    mostrarActiva(dialogo);
    const int anio = dialogo.ejercicio()->value();
    ASSERT_EQ(dialogo.orden()->text(), QString::number(anio) + "/00002");
    QTest::mouseClick(dialogo.numero(), Qt::LeftButton);
    dialogo.numero()->selectAll();
    teclear("7");
    QTest::mouseClick(dialogo.ejercicio(), Qt::LeftButton);
    EXPECT_EQ(dialogo.numero()->text(), "00007");
    EXPECT_EQ(dialogo.orden()->text(), QString::number(anio) + "/00007");
    pulsar(Qt::Key_Up);
    EXPECT_EQ(dialogo.ejercicio()->value(), anio + 1);
    EXPECT_EQ(dialogo.numero()->text(), "00001");
    EXPECT_EQ(dialogo.orden()->text(), QString::number(anio + 1) + "/00001");
    pulsar(Qt::Key_Down);
    EXPECT_EQ(dialogo.numero()->text(), "00002");
    EXPECT_EQ(dialogo.orden()->text(), QString::number(anio) + "/00002");
}

// A key typed in the order column of an archive searches the order numbers, and the document found is the one
// Aceptar answers.
TEST_F(ReglasFacturacion, AKeyTypedInTheOrderColumnFindsTheDocument)
{
    app.db.execute(
        "INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, cod_prom, "
        "varias_fac, comunicar, por_par, moneda, cambio, base, subtotal, irpf, total, cobro, banco, cc_banco, "
        "notas) VALUES ('2024/00002', '2024', '00002', '00002-2024', '2', '2024-04-01', '00001', '*[4]', 1, 1, "
        "100, 'Euro', 1, 100, 121, 0, 121, 1, '', '', '')");
    auto lista = abrir(pantallas::buscarF, {.vista = "vrfacturastodas", .seleccion = true});
    auto& buscar = dynamic_cast<BuscarF&>(*lista);
    mostrarActiva(buscar);
    auto* rejilla = buscar.findChild<QAbstractItemView*>("Grid1");
    ASSERT_TRUE(rejilla);
    ASSERT_EQ(buscar.modelo().rowCount(), 2);
    clicCelda(rejilla, 0, 0);
    QString enLaCaja;
    alAbrirse([&](QWidget& busqueda) {
        enLaCaja = enfocado();
        teclear("024/00002");
        clic(busqueda.findChild<QAbstractButton*>("Cmdbuscar1"));
    });
    teclear("2");
    QApplication::setActiveWindow(&buscar);
    QApplication::processEvents();
    EXPECT_EQ(enLaCaja, "txtBusqueda");
    EXPECT_EQ(rejilla->currentIndex().row(), 1);
    clic(buscar.boton("CmdAceptar"));
    EXPECT_EQ(std::any_cast<QString>(buscar.resultado()), "2024/00002");
}

// "Moneda BASE" can be changed only while a row that is not the base is added or edited: never while browsing,
// and no longer once Revert or Save ends the edit.
TEST_F(ReglasFacturacion, TheBaseBoxServesOnlyWhileAnotherRowIsEdited)
{
    FormMonedas monedas(app);
    mostrarActiva(monedas);
    auto* base = monedas.findChild<QCheckBox*>("base");
    ASSERT_TRUE(base);
    while (monedas.fila()[moneda.abreviado] != "PTA")
        clic(monedas.boton("cmdNext"));
    const struct {
        const char* boton;
        bool activo;
    } pasos[] = {{nullptr, false},  {"cmdEdit", true}, {"cmdEdit", false}, {"cmdEdit", true},
                 {"cmdAdd", false}, {"cmdAdd", true},  {"cmdEdit", false}};
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.boton ? paso.boton : "browsing");
        if (paso.boton)
            clic(monedas.boton(paso.boton));
        EXPECT_EQ(base->isEnabled(), paso.activo);
    }
}

// A document turned into pesetas, which have no decimals: each line's base and total are rounded to whole
// pesetas, the header's base and "Suma" are its own converted (not the lines summed again), and the withholding
// and the total are worked out to the cent. 1 euro is 1 / 0,0060101210 = 166,3859994 pesetas.
TEST_F(ReglasFacturacion, ADocumentTurnedIntoPesetasConvertsItsHeaderApartFromItsLines)
{
    const auto decimal = [](const char* texto) { return *Decimal::parse(std::string_view(texto)); };
    const struct {
        const char* caso;
        const char* sql;
        std::vector<std::pair<int, int>> lineas; // base and total of each line, by concept
        const char *base, *subtotal, *total;
    } casos[] = {
        // 1.000 and 500 euros give 166.386 and 83.193, at 21 % and 10 % 201.327 and 91.512; the header's 1.500
        // and 1.760 give 249.579 and 292.839; 15 % of 249.579 is 37.436,85, and 292.839 less that 255.402,15.
        {"the sample", "", {{166'386, 201'327}, {83'193, 91'512}}, "249579", "292839", "255402.15"},
        // One cent is 1,66 pesetas, 2 a line; the header's two cents are 3,33, so 3, and 15 % of 3 is 0,45.
        {"two cents",
         "UPDATE facturad SET base = 0.01, iva = 0, total = 0.01;"
         "UPDATE factural SET base = 0.02, subtotal = 0.02, total = 0.02",
         {{2, 2}, {2, 2}},
         "3",
         "3",
         "2.55"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        app.db.executeScript("DELETE FROM factural; DELETE FROM facturad;");
        app.db.executeScript(
            "INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, cod_prom, "
            "varias_fac, comunicar, por_par, moneda, cambio, base, subtotal, irpf, total, cobro, banco, cc_banco, "
            "fechacobro, notas) VALUES ('2024/00001', '2024', '00001', '00001-2024', '2', '2024-03-01', '00001', "
            "'*[4]', 1, 1, 100, 'Euro', 1, 1500, 1760, 15, 1535, 2, 'Banco del Tormes', "
            "'2100-0001-01-0123456789', '2024-03-10', '');"
            "INSERT INTO facturad (orden, cod_expte, concepto, t_concepto, base, iva, total, cambio, moneda) VALUES "
            "('2024/00001', '00001', 'Honorarios', 'H', 1000, 21, 1210, 1, 'Euro'),"
            "('2024/00001', '00001', 'Desplazamientos', 'G', 500, 10, 550, 1, 'Euro');");
        if (*caso.sql)
            app.db.executeScript(caso.sql);
        auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
        ASSERT_TRUE(ficha);
        mostrarActiva(*ficha);
        QWidget* moneda = ficha->control(factural.moneda)->widget();
        QTest::mouseClick(ficha->control(factural.notas)->widget(), Qt::LeftButton);
        moneda->setFocus();
        pulsar(Qt::Key_Down);
        ASSERT_EQ(ficha->fila()[factural.moneda], "PTA");
        EXPECT_EQ(enfocado(), "irpf");
        clic(ficha->boton("Cmdaceptar1"));
        QApplication::processEvents();

        const Record cabecera = app.db.find(factural.orden, "2024/00001").value();
        EXPECT_EQ(cabecera[factural.base], decimal(caso.base));
        EXPECT_EQ(cabecera[factural.subtotal], decimal(caso.subtotal));
        EXPECT_EQ(cabecera[factural.total], decimal(caso.total));
        for (const auto& [concepto, esperado] :
             {std::pair{QString("Honorarios"), caso.lineas[0]}, {QString("Desplazamientos"), caso.lineas[1]}}) {
            SCOPED_TRACE(concepto.toStdString());
            Records lineas;
            for (const Record& linea : app.db.select(facturad, where(facturad.orden, "2024/00001")))
                if (linea[facturad.concepto].trimmed() == concepto)
                    lineas.push_back(linea);
            ASSERT_EQ(lineas.size(), 1u);
            EXPECT_EQ(lineas[0][facturad.base], Decimal(esperado.first));
            EXPECT_EQ(lineas[0][facturad.total], Decimal(esperado.second));
        }
    }
}

// A line added after the document was turned into pesetas is a line of pesetas: of fees, with the practice's
// VAT and the ratio of the commission's euro to the peseta; the user stands on it.
TEST_F(ReglasFacturacion, ALineAddedAfterAChangeOfCurrencyIsInTheNewCurrency)
{
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    ficha->control(factural.moneda)->widget()->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(ficha->fila()[factural.moneda], "PTA");
    clic(ficha->findChild<QAbstractButton*>("cmdnuevalinea"));
    ASSERT_EQ(ficha->lineas().size(), 3);
    const Record& nueva = ficha->lineas().at(2);
    EXPECT_EQ(nueva[facturad.moneda], "PTA");
    EXPECT_EQ(nueva[facturad.t_concepto], "H");
    EXPECT_EQ(nueva[facturad.iva], app.ajustes._iva);
    EXPECT_EQ(nueva[facturad.orden], "2024/00001");
    EXPECT_EQ(nueva[facturad.cod_expte], "00001");
    // The commission's euro (1) over the peseta (0,0060101210).
    EXPECT_EQ(Decimal(nueva[facturad.cambio]).rounded(3), *Decimal::parse(std::string_view("166.386")));
    EXPECT_EQ(enfocado(), "lineas");
    EXPECT_EQ(ficha->rejillaLineas()->currentIndex().row(), 2);
}

// What the commission has invoiced counts the lines stored: a fee line's base typed anew in the card changes
// the document's totals at once, but "Facturado" and "Pendiente" only once it is stored and read again.
TEST_F(ReglasFacturacion, TheInvoicedAmountCountsOnlyTheStoredLines)
{
    const auto textos = [](FichaFactura& ficha) {
        return QStringList{ficha.findChild<QWidget*>("facturado")->property("text").toString(),
                           ficha.findChild<QWidget*>("pendiente")->property("text").toString()};
    };
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    const QStringList antes = textos(*ficha);
    ASSERT_TRUE(antes[0].startsWith("Facturado: 1.000,00")) << antes[0].toStdString();
    QTableView* rejilla = ficha->rejillaLineas();
    clicCelda(rejilla, 0, 2);
    teclear("4000");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(ficha->lineas().at(0)[facturad.base], Decimal(4000));
    EXPECT_EQ(ficha->fila()[factural.base], Decimal(4500));
    EXPECT_EQ(textos(*ficha), antes);
    clic(ficha->boton("Cmdaceptar1"));

    auto otra = abrirFactura(Accion::Ver, "2024/00001", "00001");
    ASSERT_TRUE(otra);
    EXPECT_TRUE(textos(*otra)[0].startsWith("Facturado: 4.000,00")) << textos(*otra)[0].toStdString();
}

// Coming back to the card puts the user in the concept of the line he stood on, not of the first.
TEST_F(ReglasFacturacion, ComingBackToTheCardStandsOnTheConceptOfTheCurrentLine)
{
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    QTableView* rejilla = ficha->rejillaLineas();
    clicCelda(rejilla, 1, 3);
    QTest::mouseClick(ficha->control(factural.notas)->widget(), Qt::LeftButton);
    QWidget otra;
    mostrarActiva(otra);
    mostrarActiva(*ficha);
    EXPECT_EQ(enfocado(), "lineas");
    EXPECT_EQ(rejilla->currentIndex(), rejilla->model()->index(1, 0));
}

// Ver on an archive shows the row's document beside the list, which stays as it was, on its row and without
// reading the documents again; Ver on another row closes the card shown and shows that row's document.
TEST_F(ReglasFacturacion, VerShowsTheDocumentBesideTheListWhichStaysAsItWas)
{
    Record f = app.db.find(factural.orden, "2024/00001").value();
    f.set(factural.orden, "2024/00002");
    f.set(factural.n_factura, "00002");
    f.set(factural.ordfiscal, "00002-2024");
    app.db.insert(factural, f);
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    ASSERT_TRUE(
        elegirEnMenu(*ventana.menuBar(),
                     {"Gestión Ecónomica", "Gestión de Propuestas de Minuta y Facturas", "Facturas emitidas"}));
    QApplication::processEvents();
    auto* lista = dynamic_cast<BuscarF*>(ventana.activa());
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->modelo().rowCount(), 2);
    const auto mostrada = [] {
        std::vector<FichaFactura*> fichas;
        for (QWidget* w : QApplication::topLevelWidgets())
            for (FichaFactura* ficha : w->findChildren<FichaFactura*>())
                if (ficha->isVisible())
                    fichas.push_back(ficha);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* ficha = dynamic_cast<FichaFactura*>(w); ficha && ficha->isVisible())
                fichas.push_back(ficha);
        return fichas;
    };

    clicCelda(lista->rejilla(), 1);
    f.set(factural.orden, "2024/00003");
    app.db.insert(factural, f);
    clic(lista->boton("cmd_ver"));
    QApplication::processEvents();
    std::vector<FichaFactura*> fichas = mostrada();
    ASSERT_EQ(fichas.size(), 1u);
    EXPECT_EQ(fichas[0]->fila()[factural.orden], "2024/00002");
    EXPECT_FALSE(fichas[0]->isModal());
    EXPECT_FALSE(fichas[0]->boton("Cmdaceptar1")->isVisible()) << "only shown";
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->modelo().rowCount(), 2);
    EXPECT_EQ(lista->codigoActual(), "2024/00002");

    clicCelda(lista->rejilla(), 0);
    clic(lista->boton("cmd_ver"));
    QApplication::processEvents();
    fichas = mostrada();
    ASSERT_EQ(fichas.size(), 1u);
    EXPECT_EQ(fichas[0]->fila()[factural.orden], "2024/00001");
}

// The button for the commission's other documents is offered only when there is another one to go to, and
// never on a new document, though the new one makes two; a document only shown, or shown for deletion, offers
// it as one edited does.
TEST_F(ReglasFacturacion, TheOtherDocumentsButtonNeedsAnotherDocumentAndNoNewOne)
{
    const struct {
        Accion accion;
        const char* orden;
        bool visible;
    } casos[] = {
        {Accion::Editar, "2024/00001", false}, {Accion::Ver, "2024/00001", false}, {Accion::Nuevo, "", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(int(caso.accion));
        if (caso.accion == Accion::Nuevo)
            alAbrirse([](QWidget& ventana) { dynamic_cast<FactNueva&>(ventana).aceptar(); });
        auto ficha = abrirFactura(caso.accion, caso.orden, "00001");
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        auto* otras = ficha->findChild<QAbstractButton*>("cmdotras");
        ASSERT_TRUE(otras);
        EXPECT_EQ(otras->isVisibleTo(ficha.get()), caso.visible);
        if (caso.accion == Accion::Nuevo) {
            ASSERT_EQ(ficha->fila()[factural.orden], "2024/00002");
            // An invoice, as the commission's first document; sent to its fiscal number, it is proposed there.
            mostrarActiva(*ficha);
            guion.espera("El número de orden de la factura no puede quedar vacio");
            clic(ficha->boton("Cmdvalidar1"));
            // Without an automatic line it has none: the refusal gives it an empty one.
            guion.espera("La factura carece de concepto");
            clic(ficha->boton("Cmdvalidar1"));
            clic(ficha->boton("Cmdvalidar1"));
            ASSERT_EQ(app.db.count(factural), 2);
            EXPECT_FALSE(otras->isVisibleTo(ficha.get())) << "after it was stored, still new";
            clic(ficha->boton("Cmdcancelar1"));
        }
    }
    ASSERT_EQ(app.db.count(factural), 2);
    for (const Accion accion : {Accion::Editar, Accion::Ver, Accion::Borrar}) {
        SCOPED_TRACE(int(accion));
        auto ficha = abrirFactura(accion, "2024/00001", "00001");
        ASSERT_TRUE(ficha);
        EXPECT_TRUE(ficha->findChild<QAbstractButton*>("cmdotras")->isVisibleTo(ficha.get()))
            << "two documents";
    }
    // Only shown, the card goes to the document picked and goes on only showing it.
    registro.registrar(pantallas::listaFacturas, [](Contexto& app, const pantallas::PeticionFacturas&) {
        return new Contesta(app, QString("2024/00002"));
    });
    auto ficha = abrirFactura(Accion::Ver, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    clic(ficha->findChild<QAbstractButton*>("cmdotras"));
    EXPECT_EQ(ficha->fila()[factural.orden], "2024/00002");
    EXPECT_TRUE(ficha->boton("Cmdsalir1")->isVisible());
    EXPECT_FALSE(ficha->boton("Cmdaceptar1")->isVisible());
    clic(ficha->boton("Cmdsalir1"));
    EXPECT_EQ(ficha->valorSalida(), "2024/00002");
}

// Shown for deletion, the card may go to another document of the commission first: Eliminar then deletes the
// one it shows, with its lines, and leaves the other whole.
TEST_F(ReglasFacturacion, DeletionAfterGoingToAnotherDocumentDeletesTheOneShown)
{
    app.db.executeScript(
        "INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, cod_prom, "
        "varias_fac, comunicar, por_par, moneda, cambio, base, subtotal, irpf, total, cobro, banco, cc_banco, "
        "notas) VALUES ('2024/00002', '2024', '00002', '', '1', '2024-04-01', '00001', '*[4]', 1, 1, 100, "
        "'Euro', 1, 100, 121, 0, 121, 1, '', '', '');"
        "INSERT INTO facturad (orden, cod_expte, concepto, t_concepto, base, iva, total, cambio, moneda) "
        "VALUES ('2024/00002', '00001', 'Visita', 'H', 100, 21, 121, 1, 'Euro');");
    registro.registrar(pantallas::listaFacturas, [](Contexto& app, const pantallas::PeticionFacturas&) {
        return new Contesta(app, QString("2024/00002"));
    });
    auto ficha = abrirFactura(Accion::Borrar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    clic(ficha->findChild<QAbstractButton*>("cmdotras"));
    ASSERT_EQ(ficha->fila()[factural.orden], "2024/00002");
    ASSERT_TRUE(ficha->boton("Cmdeliminar1")->isVisible());
    guion.espera("¿Confirma la eliminación de la propuesta de minuta actual?", Respuesta::Si);
    clic(ficha->boton("Cmdeliminar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ficha->valorSalida(), "");
    EXPECT_FALSE(app.db.find(factural.orden, "2024/00002"));
    EXPECT_EQ(app.db.count(facturad, where(facturad.orden, "2024/00002")), 0);
    EXPECT_TRUE(app.db.find(factural.orden, "2024/00001"));
    EXPECT_EQ(app.db.count(facturad, where(facturad.orden, "2024/00001")), 2);
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Ver on an archive closes the invoice card the user had open as its close box would, so that what he typed in
// it is not lost unasked: answered No, nothing of it is stored, and the row's document is shown in its place.
TEST_F(ReglasFacturacion, VerClosesTheCardAlreadyOpenAskingAboutItsChanges)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Gestión Ecónomica", "Facturas y propuestas de Minuta"}));
    QApplication::processEvents();
    QPointer<FichaFactura> editada = dynamic_cast<FichaFactura*>(ventana.activa());
    ASSERT_TRUE(editada);
    ASSERT_EQ(editada->fila()[factural.orden], "2024/00001");
    auto* notas = qobject_cast<QLineEdit*>(editada->control(factural.notas)->widget());
    ASSERT_TRUE(notas);
    QTest::mouseClick(notas, Qt::LeftButton);
    pulsar(Qt::Key_End);
    teclear(" sin guardar");
    const QString escrito = notas->text();

    ASSERT_TRUE(
        elegirEnMenu(*ventana.menuBar(),
                     {"Gestión Ecónomica", "Gestión de Propuestas de Minuta y Facturas", "Facturas emitidas"}));
    QApplication::processEvents();
    auto* lista = dynamic_cast<BuscarF*>(ventana.activa());
    ASSERT_TRUE(lista);
    clicCelda(lista->rejilla(), 0);
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
    clic(lista->boton("cmd_ver"));
    QApplication::processEvents();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(!editada || !editada->isVisible()) << "the card edited is closed";
    EXPECT_NE(app.db.find(factural.orden, "2024/00001").value()[factural.notas], escrito);
    std::vector<FichaFactura*> fichas;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* ficha = dynamic_cast<FichaFactura*>(w); ficha && ficha->isVisible())
            fichas.push_back(ficha);
    ASSERT_EQ(fichas.size(), 1u);
    EXPECT_EQ(fichas[0]->fila()[factural.orden], "2024/00001");
    EXPECT_FALSE(fichas[0]->control(factural.notas)->widget()->isEnabled()) << "only shown";
    EXPECT_NE(fichas[0]->control(factural.notas)->valor().toText(), escrito);
    EXPECT_TRUE(lista->isVisible());
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The year boxes take the years their rules allow: the invoice card's from 1965, the new number's from 1998,
// both up to 2100; a year typed outside gives the box back its year, and the arrows stop at the ends.
TEST_F(ReglasFacturacion, EachYearBoxTakesOnlyTheYearsItAllows)
{
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    auto* anioFactura = qobject_cast<QSpinBox*>(ficha->control(factural.ejercicio)->widget());
    ASSERT_TRUE(anioFactura);
    auto dialogo = abrir(pantallas::factNueva, QString("00002"));
    auto* anioNuevo = dynamic_cast<FactNueva&>(*dialogo).ejercicio();
    const struct {
        QSpinBox* caja;
        QWidget* ventana;
        int desde;
    } cajas[] = {{anioFactura, ficha.get(), 1965}, {anioNuevo, dialogo.get(), 1998}};
    for (const auto& [caja, ventana, desde] : cajas) {
        SCOPED_TRACE(desde);
        mostrarActiva(*ventana);
        for (const auto& [tecleado, queda] :
             {std::pair{desde - 1, 2024}, {2101, 2024}, {desde, desde}, {2100, 2100}}) {
            SCOPED_TRACE(tecleado);
            QTest::mouseClick(caja, Qt::LeftButton);
            caja->selectAll();
            teclear(QString::number(tecleado));
            pulsar(Qt::Key_Tab);
            EXPECT_EQ(caja->value(), queda);
            if (queda != 2024) {
                caja->setFocus();
                pulsar(queda == desde ? Qt::Key_Down : Qt::Key_Up);
                EXPECT_EQ(caja->value(), queda) << "the arrows stop at the end";
                caja->setFocus();
                caja->selectAll();
                teclear("2024");
                pulsar(Qt::Key_Tab);
            }
        }
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The commission's currency is shown by its picture file, on the invoice card and on the contract card, even
// when its row also keeps a small picture of its own, as one imported from an earlier version does; the file
// picked on the currency screen is what the user sees.
TEST_F(ReglasFacturacion, TheCardsShowTheCurrencysPictureFile)
{
    cargarReferencia(app);
    QDir(carpeta.path()).mkpath("BMPS");
    QImage azul(8, 8, QImage::Format_RGB32);
    azul.fill(Qt::blue);
    ASSERT_TRUE(azul.save(carpeta.filePath("BMPS/azul.png")));
    app.db.execute("UPDATE moneda SET imagen = 'azul.png', bmp = ? WHERE abreviado = 'Euro'",
                   {cuadroEnBase64(Qt::red)});
    const auto color = [](QWidget& ventana) {
        const auto* dibujo = ventana.findChild<QLabel*>("imagen_moneda");
        if (!dibujo)
            return QColor();
        const QImage mostrada = dibujo->pixmap().toImage();
        return mostrada.isNull() ? QColor() : mostrada.pixelColor(mostrada.width() / 2, mostrada.height() / 2);
    };
    auto ficha = abrirFactura(Accion::Ver, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    EXPECT_EQ(color(*ficha), QColor(Qt::blue));
    auto contrato =
        abrir(pantallas::fichaContrato, pantallas::aperturaDeContrato({"00001", "contrato02", 0, 1, {}, true}));
    ASSERT_TRUE(contrato);
    EXPECT_EQ(color(*contrato), QColor(Qt::blue));
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Beside the document's currency stands that currency's picture, and choosing another currency shows the new
// one's.
TEST_F(ReglasFacturacion, TheDocumentsCurrencyIsShownByItsPicture)
{
    QDir(carpeta.path()).mkpath("BMPS");
    for (const auto& [archivo, color] : {std::pair{"azul.png", Qt::blue}, {"rojo.png", Qt::red}}) {
        QImage dibujo(8, 8, QImage::Format_RGB32);
        dibujo.fill(color);
        ASSERT_TRUE(dibujo.save(carpeta.filePath(QString("BMPS/") + archivo)));
    }
    app.db.execute("UPDATE moneda SET imagen = 'azul.png' WHERE abreviado = 'Euro'");
    app.db.execute("UPDATE moneda SET imagen = 'rojo.png' WHERE abreviado = 'PTA'");
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    const auto* dibujo = ficha->findChild<QLabel*>("imagen_factura");
    ASSERT_TRUE(dibujo);
    const auto color = [&] {
        const QImage mostrada = dibujo->pixmap().toImage();
        return mostrada.isNull() ? QColor() : mostrada.pixelColor(mostrada.width() / 2, mostrada.height() / 2);
    };
    EXPECT_EQ(color(), QColor(Qt::blue));
    QTest::mouseClick(ficha->control(factural.notas)->widget(), Qt::LeftButton);
    ficha->control(factural.moneda)->widget()->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(ficha->fila()[factural.moneda].trimmed(), "PTA");
    EXPECT_EQ(color(), QColor(Qt::red));
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Going to another document of the commission reads the stored lines again: a fee line saved on the way counts
// in what the commission has invoiced, shown for the document gone to.
TEST_F(ReglasFacturacion, GoingToAnotherDocumentCountsTheLineSavedOnTheWay)
{
    app.db.execute(
        "INSERT INTO factural (orden, ejercicio, n_factura, ordfiscal, tipo, f_factura, cod_expte, cod_prom, "
        "varias_fac, comunicar, por_par, moneda, cambio, base, subtotal, irpf, total, cobro, banco, cc_banco, "
        "notas) VALUES ('2024/00002', '2024', '00002', '', '1', '2024-04-01', '00001', '*[4]', 1, 1, 100, "
        "'Euro', 1, 100, 121, 0, 121, 1, '', '', '')");
    app.db.execute(
        "INSERT INTO facturad (orden, cod_expte, concepto, t_concepto, base, iva, total, cambio, moneda) "
        "VALUES ('2024/00002', '00001', 'Visita', 'H', 100, 21, 121, 1, 'Euro')");
    registro.registrar(pantallas::listaFacturas, [&](Contexto& app, const pantallas::PeticionFacturas&) {
        return new Contesta(app, QString("2024/00002"));
    });
    const auto facturado = [](FichaFactura& ficha) {
        return ficha.findChild<QWidget*>("facturado")->property("text").toString();
    };
    auto ficha = abrirFactura(Accion::Editar, "2024/00001", "00001");
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    ASSERT_TRUE(facturado(*ficha).startsWith("Facturado: 1.100,00")) << facturado(*ficha).toStdString();
    clicCelda(ficha->rejillaLineas(), 0, 2);
    teclear("4000");
    pulsar(Qt::Key_Tab);
    guion.espera("¿Desea grabar la Factura actual?", Respuesta::Si);
    clic(ficha->findChild<QAbstractButton*>("cmdotras"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(ficha->fila()[factural.orden], "2024/00002");
    EXPECT_TRUE(facturado(*ficha).startsWith("Facturado: 4.100,00")) << facturado(*ficha).toStdString();
}

} // namespace
} // namespace tavorix::test
