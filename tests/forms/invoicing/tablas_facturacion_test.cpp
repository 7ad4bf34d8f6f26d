#include "clases/controles/imagen.h"
#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/salida.h"
#include "forms/invoicing/tablas_facturacion.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/facturas/monedas.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace tavorix::test {
namespace {

using TablasFacturacion = ConPantallas;

/// Agregar pressed on the active concepts form: whether it is adding a row now.
bool agregar(FormConceptos& conceptos)
{
    QApplication::setActiveWindow(&conceptos);
    clic(conceptos.boton("cmdAdd"));
    return conceptos.agregando();
}

TEST_F(TablasFacturacion, AnAccountIsStoredOnlyWithItsControlDigits)
{
    FormBancos bancosForm(app);
    bancosForm.show();
    QApplication::processEvents();
    struct Caso {
        const char* entidad;
        const char* oficina;
        const char* dc;
        const char* cuenta;
        const char* mensaje; ///< none when it is stored
    };
    const Caso casos[] = {
        {"2100", "0001", "10", "0123456789", "Codigo Cuenta Cliente INCORRECTO"}, // the digits swapped
        {"2100", "", "01", "0123456789", "Faltan datos del Codigo Cuenta Cliente"},
        {"2100", "0001", "01", "01234 6789", "Codigo Cuenta Cliente INCORRECTO"},
        {"2100", "0001", "01", "0123456789", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cuenta);
        if (!bancosForm.editable()) {
            ASSERT_TRUE(bancosForm.agregar());
        }
        bancosForm.fila().set(bancos.c_entidad, "Banco del Tormes");
        bancosForm.fila().set(bancos.n_entidad, c.entidad);
        bancosForm.fila().set(bancos.n_oficina, c.oficina);
        bancosForm.fila().set(bancos.n_dc, c.dc);
        bancosForm.fila().set(bancos.n_cc, c.cuenta);
        if (c.mensaje)
            guion.espera(c.mensaje);
        EXPECT_EQ(bancosForm.agregar(), c.mensaje == nullptr);
    }
    EXPECT_EQ(app.db.count(bancos), 2); // the sample's account and the one that passed
}

// What each box of the bank register takes when the user types into it.
TEST_F(TablasFacturacion, TheBankBoxesTakeWhatTheirEntriesAllow)
{
    auto abierta = abrir(pantallas::bancos);
    auto& bancosForm = dynamic_cast<FormBancos&>(*abierta);
    QApplication::setActiveWindow(&bancosForm);
    QToolButton* bic = bancosForm.findChild<QToolButton*>("cmdbic");
    ASSERT_TRUE(bic);
    EXPECT_FALSE(bic->isEnabled());
    QToolButton* ir = bancosForm.findChild<QToolButton*>("cmdir");
    ASSERT_TRUE(ir);
    EXPECT_TRUE(ir->isEnabled());
    EXPECT_EQ(bancosForm.boton("cmdAdd")->toolTip(), "Añadir registro");
    EXPECT_EQ(bancosForm.boton("cmdEdit")->statusTip(), "Modificar registro actual");
    clic(bancosForm.boton("cmdEdit"));
    ASSERT_TRUE(bancosForm.editable());
    EXPECT_TRUE(bic->isEnabled());
    EXPECT_FALSE(ir->isEnabled());
    EXPECT_EQ(bancosForm.boton("cmdAdd")->toolTip(), "Guardar registro");
    EXPECT_EQ(bancosForm.boton("cmdAdd")->statusTip(), "Guardar modificaciones");
    EXPECT_EQ(bancosForm.boton("cmdEdit")->toolTip(), "Revertir registro");
    const struct {
        const FieldBase* campo;
        const char* tecleado;
        const char* queda;
    } casos[] = {
        {&bancos.c_entidad, "Caja Rural de Salamanca y Zamora", "Caja Rural de Salama"},
        {&bancos.c_oficina, "Oficina principal de la Plaza", "Oficina principal de"},
        {&bancos.iban, "es91", "ES91"},
        {&bancos.bic, "caixesbbxxx", "CAIXESBBXXX"},
        {&bancos.cod_postal, "37a0081", "37008"},
        {&bancos.telefono, "923-123456", "923123456"},
        {&bancos.fax, "923 65 43 21", "923654321"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo->name().toStdString());
        auto* caja = qobject_cast<QLineEdit*>(bancosForm.control(*c.campo)->widget());
        ASSERT_TRUE(caja);
        caja->setFocus();
        caja->selectAll();
        teclear(c.tecleado);
        EXPECT_EQ(caja->text(), c.queda);
    }
    // The IBAN is repeated, read-only, before the account once its box has been left.
    auto* repetido = bancosForm.findChild<QLineEdit*>("iban_cc");
    ASSERT_TRUE(repetido);
    EXPECT_TRUE(repetido->isReadOnly());
    EXPECT_EQ(repetido->text(), "ES91");
    bancosForm.control(bancos.iban)->widget()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("es12");
    EXPECT_EQ(repetido->text(), "ES91");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(repetido->text(), "ES12");
    clic(bancosForm.boton("cmdEdit"));
    EXPECT_EQ(repetido->text(), "ES91");
    EXPECT_TRUE(ir->isEnabled());
}

// A new account from Mantenimiento, Bancos, typed as a user would: each part is padded with zeros as it is
// left and the whole account rebuilt; the control digits are worked out by their weights, "21000678" giving
// 5 (sum 127, 127 mod 11 = 6, 11 - 6 = 5) and "0123456789" giving 1 (sum 285, mod 11 = 10, 11 - 10 = 1), so
// "15" is refused and "51" stored. The BIC comes from the entity's code, and an e-mail without "@" is refused.
TEST_F(TablasFacturacion, ANewAccountTypedFromTheMenuIsPaddedCheckedAndGetsItsBic)
{
    app.ajustes._email = 2;
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Mantenimiento", "Bancos"}));
    QApplication::processEvents();
    auto* form = dynamic_cast<FormBancos*>(ventana.activa());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Entidades Financieras");
    const auto caja = [&](const FieldBase& campo) {
        return qobject_cast<QLineEdit*>(form->control(campo)->widget());
    };
    const auto escribir = [&](const FieldBase& campo, const QString& texto) {
        caja(campo)->setFocus();
        caja(campo)->selectAll();
        teclear(texto);
        pulsar(Qt::Key_Tab);
        QApplication::processEvents();
    };
    QToolButton* bic = form->findChild<QToolButton*>("cmdbic");
    ASSERT_TRUE(bic);

    clic(form->boton("cmdAdd"));
    ASSERT_TRUE(form->agregando());
    EXPECT_EQ(caja(bancos.codigo)->text(), "00002");
    escribir(bancos.c_entidad, "Caja Rural");
    escribir(bancos.n_entidad, "2100");
    escribir(bancos.n_oficina, "678");
    EXPECT_EQ(caja(bancos.n_oficina)->text(), "0678");
    escribir(bancos.n_dc, "15");
    escribir(bancos.n_cc, "123456789");
    EXPECT_EQ(caja(bancos.n_cc)->text(), "0123456789");
    EXPECT_EQ(caja(bancos.cc)->text(), "2100-0678-15-0123456789");

    clic(bic);
    EXPECT_EQ(caja(bancos.bic)->text(), "CAIXESBBXXX");

    guion.espera("El texto introducido no corresponde a un correo electrónico");
    escribir(bancos.email, "caja.example.test");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "e-mail incorrecto");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(enfocado(), "email");
    caja(bancos.email)->selectAll();
    teclear("caja@example.test");

    guion.espera("Codigo Cuenta Cliente INCORRECTO");
    clic(form->boton("cmdAdd"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Código de Cuenta Cliente");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_TRUE(form->agregando());

    escribir(bancos.n_dc, "51");
    clic(form->boton("cmdAdd"));
    EXPECT_FALSE(form->editable());
    const std::optional<Record> fila = app.db.find(bancos.codigo, "00002");
    ASSERT_TRUE(fila);
    EXPECT_EQ((*fila)[bancos.cc], "2100-0678-51-0123456789");
    EXPECT_EQ((*fila)[bancos.n_oficina], "0678");
    EXPECT_EQ((*fila)[bancos.bic], "CAIXESBBXXX");
    EXPECT_EQ((*fila)[bancos.email], "caja@example.test");
    EXPECT_FALSE(bic->isEnabled());

    // Editing it, an entity whose BIC names a branch, and one the table lacks: blanks, and the message.
    clic(form->boton("cmdEdit"));
    escribir(bancos.n_entidad, "2080");
    clic(bic);
    EXPECT_EQ(caja(bancos.bic)->text(), "CAGLESMMVIG");
    escribir(bancos.n_entidad, "9999");
    guion.espera(
        "Código BIC no encontrado o desconocido\nCompruebe si la Entidad tiene asignado el código BIC");
    clic(bic);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "ERROR");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_EQ(caja(bancos.bic)->text().trimmed(), "");
    clic(form->boton("cmdEdit"));
    EXPECT_EQ(app.db.find(bancos.codigo, "00002").value()[bancos.bic], "CAIXESBBXXX");
}

// Agregar from any page of the register brings the user to the entity's page, in its code box.
TEST_F(TablasFacturacion, AgregarFromAnotherPageStartsInTheEntitysCode)
{
    auto abierta = abrir(pantallas::bancos);
    auto& form = dynamic_cast<FormBancos&>(*abierta);
    mostrarActiva(form);
    auto* paginas = form.findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    const auto indice = [&](const QString& titulo) {
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->tabText(i).remove('&') == titulo)
                return i;
        return -1;
    };
    ASSERT_GE(indice("Notas"), 0);
    clicPestana(form, indice("Notas"));
    ASSERT_EQ(paginas->currentIndex(), indice("Notas"));
    clic(form.boton("cmdAdd"));
    ASSERT_TRUE(form.editable());
    EXPECT_EQ(paginas->currentIndex(), indice("Entidades"));
    EXPECT_EQ(enfocado(), "codigo");
    clic(form.boton("cmdEdit"));
}

// "Generar BIC" clicked straight from the entity's box, as a user does after typing "49": the box is left
// first and padded to 0049, whose BIC is BSCHESMMXXX.
TEST_F(TablasFacturacion, GenerarBicClickedFromTheEntitysBoxTakesThePaddedCode)
{
    auto abierta = abrir(pantallas::bancos);
    auto& form = dynamic_cast<FormBancos&>(*abierta);
    QApplication::setActiveWindow(&form);
    clic(form.boton("cmdEdit"));
    ASSERT_TRUE(form.editable());
    auto* entidad = qobject_cast<QLineEdit*>(form.control(bancos.n_entidad)->widget());
    entidad->setFocus();
    entidad->selectAll();
    teclear("49");
    auto* bic = form.findChild<QToolButton*>("cmdbic");
    QTest::mouseClick(bic, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(entidad->text(), "0049");
    EXPECT_EQ(qobject_cast<QLineEdit*>(form.control(bancos.bic)->widget())->text(), "BSCHESMMXXX");
    clic(form.boton("cmdEdit"));
}

// "Generar BIC" before the entity's box was ever visited puts eleven blanks and says nothing; the account typed
// afterwards is stored with the BIC of its entity, 3058, whose branch part is XXX. Control digits: "30580001"
// weighs 123 (1x6 + 8x10 + 5x5 + 3x4), 123 mod 11 = 2, 11 - 2 = 9; "0000000001" weighs 6, 11 - 6 = 5.
TEST_F(TablasFacturacion, TheBicOfAnAccountNotYetTypedIsBlankAndTheStoredOneIsItsEntitys)
{
    auto abierta = abrir(pantallas::bancos);
    auto& form = dynamic_cast<FormBancos&>(*abierta);
    QApplication::setActiveWindow(&form);
    const auto caja = [&](const FieldBase& campo) {
        return qobject_cast<QLineEdit*>(form.control(campo)->widget());
    };
    const auto escribir = [&](const FieldBase& campo, const QString& texto) {
        caja(campo)->setFocus();
        caja(campo)->selectAll();
        teclear(texto);
        pulsar(Qt::Key_Tab);
        QApplication::processEvents();
    };
    auto* bic = form.findChild<QToolButton*>("cmdbic");
    ASSERT_TRUE(bic);
    clic(form.boton("cmdAdd"));
    ASSERT_TRUE(form.agregando());
    const QString codigo = caja(bancos.codigo)->text();
    const std::size_t vistos = guion.mensajes.size();
    QTest::mouseClick(bic, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(guion.mensajes.size(), vistos) << "no message";
    EXPECT_EQ(caja(bancos.bic)->text().trimmed(), "");

    escribir(bancos.c_entidad, "Caja de ejemplo");
    escribir(bancos.n_entidad, "3058");
    escribir(bancos.n_oficina, "1");
    escribir(bancos.n_dc, "95");
    escribir(bancos.n_cc, "1");
    QTest::mouseClick(bic, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(caja(bancos.bic)->text(), "CCRIES2AXXX");
    clic(form.boton("cmdAdd"));
    EXPECT_FALSE(form.editable());
    const std::optional<Record> fila = app.db.find(bancos.codigo, codigo);
    ASSERT_TRUE(fila);
    EXPECT_EQ((*fila)[bancos.cc], "3058-0001-95-0000000001");
    EXPECT_EQ((*fila)[bancos.bic], "CCRIES2AXXX");
}

// The billing concepts show their kind but never change it.
TEST_F(TablasFacturacion, TheKindOfAConceptIsShownButNotChanged)
{
    auto abierta = abrir(pantallas::conceptos);
    auto& conceptos = dynamic_cast<FormConceptos&>(*abierta);
    QApplication::setActiveWindow(&conceptos);
    EXPECT_EQ(conceptos.windowTitle(), "Conceptos de facturación");
    EXPECT_EQ(conceptos.control(concepto.destinado)->widget()->accessibleName(), "Tipo de concepto");
    clic(conceptos.boton("cmdAdd"));
    ASSERT_TRUE(conceptos.agregando());
    EXPECT_FALSE(conceptos.control(concepto.destinado)->widget()->isEnabled());
    EXPECT_TRUE(conceptos.control(concepto.concepto)->widget()->isEnabled());
    clic(conceptos.boton("cmdEdit"));
}

// Agregar pressed again stores the new concept as it stands, with no check of its own: its text may be empty.
TEST_F(TablasFacturacion, ANewConceptIsStoredAsItStands)
{
    auto abierta = abrir(pantallas::conceptos);
    auto& conceptos = dynamic_cast<FormConceptos&>(*abierta);
    const int antes = app.db.count(concepto);
    ASSERT_TRUE(agregar(conceptos));
    const QString codigo = conceptos.control(concepto.codigo)->valor().toText();
    clic(conceptos.boton("cmdAdd"));
    EXPECT_FALSE(conceptos.editable());
    EXPECT_EQ(app.db.count(concepto), antes + 1);
    EXPECT_EQ(app.db.find(concepto.codigo, codigo).value()[concepto.concepto], "");
}

// A new concept from Mantenimiento: its code box proposes the highest code plus one (00009 + 1 = 00010); a
// code typed there is padded, and one another concept has, or none at all, is refused with its message and the
// proposal comes back.
TEST_F(TablasFacturacion, ANewConceptsCodeIsProposedPaddedAndCheckedAsItIsLeft)
{
    app.db.executeScript("INSERT INTO concepto (codigo, concepto, destinado) VALUES "
                         "('00003', 'Honorarios de dirección', 'H'), ('00009', 'Desplazamientos', 'G')");
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Mantenimiento", "Conceptos de Facturación"}));
    QApplication::processEvents();
    auto* conceptos = dynamic_cast<FormConceptos*>(ventana.activa());
    ASSERT_TRUE(conceptos);
    auto* codigo = qobject_cast<QLineEdit*>(conceptos->control(concepto.codigo)->widget());
    ASSERT_TRUE(codigo);
    struct Caso {
        const char* tecleado;
        QString texto, titulo;
        Icono icono;
    };
    for (const auto& [tecleado, texto, titulo, icono] :
         {Caso{"3", "El Código ya existe\nSe incrementará automáticamente el contador", "Código duplicado",
               Icono::Pregunta},
          {"", "El Código no puede quedar vacio", "Código vacio", Icono::Stop}}) {
        SCOPED_TRACE(tecleado);
        clic(conceptos->boton("cmdAdd"));
        ASSERT_TRUE(conceptos->agregando());
        EXPECT_EQ(enfocado(), "codigo");
        EXPECT_EQ(codigo->text(), "00010");
        codigo->selectAll();
        pulsar(Qt::Key_Delete);
        teclear(tecleado);
        guion.espera(texto);
        pulsar(Qt::Key_Tab);
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, titulo);
        EXPECT_EQ(guion.mensajes.back().icono, icono);
        EXPECT_EQ(codigo->text(), "00010");
        clic(conceptos->boton("cmdEdit"));
    }

    clic(conceptos->boton("cmdAdd"));
    codigo->selectAll();
    teclear("12");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(codigo->text(), "00012");
    teclear("Visado colegial");
    clic(conceptos->boton("cmdAdd"));
    EXPECT_FALSE(conceptos->editable());
    EXPECT_EQ(app.db.find(concepto.codigo, "00012").value()[concepto.concepto], "Visado colegial");
}

// Closing just after Agregar asks nothing while the row holds only what the form proposed itself (the next
// code, the practice's VAT); a concept typed is the user's and is asked about.
TEST_F(TablasFacturacion, ClosingANewConceptAsksOnlyForWhatTheUserTyped)
{
    for (const bool escrito : {false, true}) {
        SCOPED_TRACE(escrito ? "typed" : "untouched");
        auto abierta = abrir(pantallas::conceptos);
        auto& conceptos = dynamic_cast<FormConceptos&>(*abierta);
        const int antes = app.db.count(concepto);
        ASSERT_TRUE(agregar(conceptos));
        ASSERT_FALSE(conceptos.control(concepto.codigo)->valor().toText().trimmed().isEmpty());
        if (escrito) {
            conceptos.control(concepto.concepto)->widget()->setFocus();
            teclear("Visado");
            guion.espera("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?",
                         Respuesta::No);
        }
        conceptos.close();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(conceptos.isVisible());
        EXPECT_EQ(app.db.count(concepto), antes);
    }
}

TEST_F(TablasFacturacion, ACurrencyThatDocumentsUseIsNeitherDeletedNorRenamed)
{
    FormMonedas monedas(app);
    monedas.show();
    QApplication::processEvents();
    ASSERT_TRUE(monedas.fila()[moneda.abreviado] == "Euro" || monedas.fila()[moneda.abreviado] == "PTA");
    if (monedas.fila()[moneda.abreviado] != "Euro")
        monedas.siguiente();
    ASSERT_EQ(monedas.fila()[moneda.abreviado], "Euro");

    guion.espera("");
    monedas.borrar();
    EXPECT_EQ(app.db.count(moneda, where(moneda.abreviado, "Euro")), 1);

    monedas.modificar();
    monedas.fila().set(moneda.abreviado, "EUR");
    guion.espera("");
    EXPECT_FALSE(monedas.agregar());
    EXPECT_EQ(app.db.count(moneda, where(moneda.abreviado, "Euro")), 1);
}

// A currency that nothing uses goes after the screen's own question.
TEST_F(TablasFacturacion, AnUnusedCurrencyIsDeletedAfterItsQuestion)
{
    app.db.execute(
        "INSERT INTO moneda (codigo, moneda, abreviado, cambio, decimal) VALUES (9, 'Dólar', 'USD', 0.9, 2)");
    auto abierta = abrir(pantallas::monedas);
    auto& monedas = dynamic_cast<FormMonedas&>(*abierta);
    QApplication::setActiveWindow(&monedas);
    for (int i = 0; i < 3 && monedas.fila()[moneda.abreviado] != "USD"; ++i)
        clic(monedas.boton("cmdNext"));
    ASSERT_EQ(monedas.fila()[moneda.abreviado], "USD");
    guion.espera("¿Desea eliminar este registro?", Respuesta::Si);
    clic(monedas.boton("cmdDelete"));
    EXPECT_EQ(app.db.count(moneda, where(moneda.abreviado, "USD")), 0);
}

// After a deletion the screen stands on the next currency, or on the one before when the last was deleted;
// the peseta, which may become the base, is never deleted.
TEST_F(TablasFacturacion, AfterADeletionTheScreenStandsOnTheNextCurrency)
{
    app.db.execute("INSERT INTO moneda (codigo, moneda, abreviado, cambio, decimal) VALUES "
                   "(9, 'Dólar', 'USD', 0.9, 2), (10, 'Yen', 'YEN', 0.006, 2)");
    auto abierta = abrir(pantallas::monedas);
    auto& monedas = dynamic_cast<FormMonedas&>(*abierta);
    QApplication::setActiveWindow(&monedas);
    QString antes;
    for (int i = 0; i < 4 && monedas.fila()[moneda.abreviado] != "USD"; ++i) {
        antes = monedas.fila()[moneda.abreviado];
        clic(monedas.boton("cmdNext"));
    }
    ASSERT_EQ(monedas.fila()[moneda.abreviado], "USD");

    guion.espera("¿Desea eliminar este registro?", Respuesta::No);
    clic(monedas.boton("cmdDelete"));
    EXPECT_EQ(monedas.fila()[moneda.abreviado], "USD");
    EXPECT_EQ(app.db.count(moneda, where(moneda.abreviado, "USD")), 1);

    guion.espera("¿Desea eliminar este registro?", Respuesta::Si);
    clic(monedas.boton("cmdDelete"));
    EXPECT_EQ(monedas.fila()[moneda.abreviado], "YEN");
    guion.espera("¿Desea eliminar este registro?", Respuesta::Si);
    clic(monedas.boton("cmdDelete"));
    EXPECT_EQ(monedas.fila()[moneda.abreviado], antes);
    EXPECT_EQ(app.db.count(moneda, where(moneda.abreviado, "YEN")), 0);
    // The data page shows it, and the bar knows it stands on the last currency now.
    auto* abreviado = monedas.findChild<QLineEdit*>("abreviado");
    ASSERT_TRUE(abreviado);
    EXPECT_EQ(abreviado->text().trimmed(), antes.trimmed());
    EXPECT_FALSE(monedas.boton("cmdNext")->isEnabled());
    EXPECT_FALSE(monedas.boton("cmdEnd")->isEnabled());
    EXPECT_TRUE(monedas.boton("cmdPrev")->isEnabled());
    EXPECT_TRUE(monedas.boton("cmdTop")->isEnabled());
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);

    clic(monedas.boton("cmdTop"));
    for (int i = 0; i < 4 && monedas.fila()[moneda.abreviado].trimmed() != "PTA"; ++i)
        clic(monedas.boton("cmdNext"));
    ASSERT_EQ(monedas.fila()[moneda.abreviado].trimmed(), "PTA");
    guion.espera("Moneda imposible de eliminar");
    clic(monedas.boton("cmdDelete"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Advertencia");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(app.db.count(moneda, where(moneda.abreviado, "PTA")), 1);
}

// The currency screen as the menu opens it: its caption and pages, and a picture chosen while browsing is
// stored at once.
TEST_F(TablasFacturacion, TheCurrencyScreenKeepsThePictureOfEachCurrency)
{
    auto abierta = abrir(pantallas::monedas);
    auto& monedas = dynamic_cast<FormMonedas&>(*abierta);
    EXPECT_EQ(monedas.windowTitle(), "Moneda");
    const auto* hojas = monedas.findChild<QTabWidget*>();
    ASSERT_TRUE(hojas);
    QStringList paginas;
    for (int i = 0; i < hojas->count(); ++i)
        paginas << hojas->tabText(i);
    // The list of currencies comes right after the current one's data.
    EXPECT_EQ(paginas, QStringList({"Datos", "Lista", "Imagen", "Notas"}));

    QDir(carpeta.path()).mkpath("BMPS");
    QFile euro(carpeta.filePath("BMPS/euro.png"));
    ASSERT_TRUE(euro.open(QIODevice::WriteOnly));
    euro.close();
    ASSERT_FALSE(monedas.editable());
    auto* imagen = dynamic_cast<CajaImagen*>(monedas.control(moneda.imagen));
    ASSERT_TRUE(imagen);
    const QString abreviado = monedas.fila()[moneda.abreviado];
    guion.elige({euro.fileName()});
    imagen->elegir();
    EXPECT_EQ(app.db.find(moneda.abreviado, abreviado).value()[moneda.imagen], "euro.png");
    EXPECT_FALSE(monedas.cursor().isModified());
}

// A picture chosen while browsing is stored at once, so it is offered only to a user who may change the rows:
// with the login on, one who may not finds its button off, and the row keeps its picture.
TEST_F(TablasFacturacion, APictureIsChosenWhileBrowsingOnlyByAUserWhoMayEdit)
{
    app.ajustes._password = true;
    for (const auto& [pantalla, campo] :
         {std::pair<const char*, const FieldBase*>{"moneda", &moneda.imagen}, {"clientes", &clientes.foto}}) {
        for (const bool puede : {false, true}) {
            SCOPED_TRACE(std::string(pantalla) + (puede ? ", may edit" : ", may not"));
            app.usuario = {.id = "USUARIO", .identificado = true, ._user_edit = puede, ._user_print = true};
            std::unique_ptr<Formulario> formulario = registro.crearSinDatos(app, pantalla);
            auto* tabla = dynamic_cast<FormTabla*>(formulario.get());
            ASSERT_TRUE(tabla);
            mostrarActiva(*tabla);
            auto* hojas = tabla->findChild<QTabWidget*>();
            for (int i = 0; i < hojas->count(); ++i)
                if (hojas->tabText(i) == "Imagen")
                    clicPestana(*tabla, i);
            auto* elegir = tabla->findChild<QToolButton*>("CmdBuscarLogo");
            ASSERT_TRUE(elegir);
            EXPECT_EQ(elegir->isEnabled(), puede);
            const QString antes = tabla->fila().value(*campo).toText();
            const qint64 clave = tabla->fila().key();
            QDir(carpeta.path()).mkpath("BMPS");
            QFile dibujo(carpeta.filePath("BMPS/otra.png"));
            ASSERT_TRUE(dibujo.open(QIODevice::WriteOnly));
            dibujo.close();
            if (puede)
                guion.elige({dibujo.fileName()});
            clic(elegir);
            const QString guardada =
                app.db
                    .select(QString("SELECT %1 FROM %2 WHERE rowid = ?").arg(campo->name(), pantalla), {clave})
                    .front()
                    .value(0)
                    .toText();
            EXPECT_EQ(guardada.trimmed(), puede ? "otra.png" : antes.trimmed());
            EXPECT_TRUE(guion.cumplido());
        }
    }
}

// Ticking "Moneda BASE" and saving makes the row the base: every rate is divided by its own, one row is the
// base, and the settings are written from it so that the next start takes it.
TEST_F(TablasFacturacion, SavingARowTickedAsTheBaseMakesItTheBase)
{
    FormMonedas monedas(app);
    monedas.show();
    QApplication::setActiveWindow(&monedas);
    QApplication::processEvents();
    while (monedas.fila()[moneda.abreviado] != "PTA")
        clic(monedas.boton("cmdNext"));
    const Decimal euros = convertir(leerMonedas(app.db), 1000, "PTA", "Euro");

    clic(monedas.boton("cmdEdit"));
    clic(monedas.findChild<QCheckBox*>("base"));
    clic(monedas.boton("cmdAdd"));
    ASSERT_FALSE(monedas.editable());
    // The base row's own box cannot be unticked.
    clic(monedas.boton("cmdEdit"));
    EXPECT_FALSE(monedas.findChild<QCheckBox*>("base")->isEnabled());
    clic(monedas.boton("cmdEdit"));

    const std::vector<Divisa> despues = leerMonedas(app.db);
    EXPECT_EQ(buscarMoneda(despues, "PTA")->cambio, Decimal(1));
    EXPECT_TRUE(buscarMoneda(despues, "PTA")->base);
    EXPECT_FALSE(buscarMoneda(despues, "Euro")->base);
    EXPECT_EQ(convertir(despues, 1000, "PTA", "Euro"), euros);
    EXPECT_EQ(app.ajustes._monedatxt.trimmed(), "PTA");
    EXPECT_EQ(app.ajustes._monedadec, 0);
    ajustes::var_leer(app, false);
    EXPECT_EQ(app.ajustes._monedatxt.trimmed(), "PTA");

    // The list shows each rate to 8 decimals, beside whether it is the base.
    const QAbstractItemModel* lista = monedas.rejilla()->model();
    QStringList cabeceras;
    for (int c = 0; c < lista->columnCount(); ++c)
        cabeceras << lista->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(cabeceras, QStringList({"Cod.", "Abreviado", "Moneda", "Base", "Cambio"}));
    int euro = -1;
    for (int f = 0; f < lista->rowCount(); ++f)
        if (lista->index(f, 1).data().toString().trimmed() == "Euro")
            euro = f;
    ASSERT_GE(euro, 0);
    EXPECT_EQ(lista->index(euro, 3).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(lista->index(euro, 4).data().toString(), "166,38600121");
}

// The new base's separators become the practice's, and the settings file is written anew whole: a file that
// had lost its lines holds every setting again after the save.
TEST_F(TablasFacturacion, ANewBaseGivesItsSeparatorsAndTheSettingsFileIsWrittenWhole)
{
    app.db.execute("UPDATE moneda SET sepmiles = ',', sepdecimal = '.' WHERE abreviado = 'PTA'");
    app.ajustes._iva = 21;
    const QString archivo = app.carpetas.ruta(ajustes::archivoAjustes);
    {
        QFile vacio(archivo);
        ASSERT_TRUE(vacio.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    FormMonedas monedas(app);
    monedas.show();
    QApplication::setActiveWindow(&monedas);
    QApplication::processEvents();
    while (monedas.fila()[moneda.abreviado] != "PTA")
        clic(monedas.boton("cmdNext"));
    clic(monedas.boton("cmdEdit"));
    clic(monedas.findChild<QCheckBox*>("base"));
    clic(monedas.boton("cmdAdd"));
    ASSERT_FALSE(monedas.editable());

    EXPECT_EQ(app.ajustes._separadormiles, ",");
    EXPECT_EQ(app.ajustes._separadordec, ".");
    QFile escrito(archivo);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(escrito.readAll());
    for (const char* linea : {"_monedatxt=PTA", "_monedadec=0", "_monedaplr=Pesetas", "_separadormiles=,",
                              "_separadordec=.", "_iva=21"})
        EXPECT_THAT(texto, Contiene(linea));
}

// From Mantenimiento, Moneda, listed by abbreviation: the peseta and the euro are never deleted; another
// currency goes after its question and the screen moves to the next row, or to the one before when it was
// the last. A new base whose
// rate is 0 takes the base flag and leaves every rate as it was (dividing by 0 counts as dividing by 1).
// A currency that cannot be deleted, chosen in the list, is refused there and the list stays on it; the data
// page then shows it.
TEST_F(TablasFacturacion, AFixedCurrencyRefusedFromTheListLeavesTheListOnIt)
{
    app.db.execute("INSERT INTO moneda (codigo, moneda, abreviado, cambio, decimal) VALUES "
                   "(3, 'Dólar', 'USD', 0.9, 2), (4, 'Dólar australiano', 'AUD', 0.6, 2)");
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Mantenimiento", "Moneda"}));
    QApplication::processEvents();
    auto* monedas = dynamic_cast<FormMonedas*>(ventana.activa());
    ASSERT_TRUE(monedas);
    auto* paginas = monedas->findChild<QTabWidget*>("Pageframe1");
    ASSERT_TRUE(paginas);
    int lista = -1;
    for (int i = 0; i < paginas->count(); ++i)
        if (paginas->widget(i)->isAncestorOf(monedas->rejilla()))
            lista = i;
    ASSERT_GE(lista, 0);
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(lista).center());
    int fija = -1;
    for (int fila = 0; fila < monedas->cursor().size(); ++fila)
        if (monedas->cursor().at(fila)[moneda.abreviado].trimmed() == "PTA")
            fija = fila;
    ASSERT_GE(fija, 0);
    clicCelda(monedas->rejilla(), fija, 0);
    const int filas = monedas->cursor().size();
    guion.espera("Moneda imposible de eliminar");
    clic(monedas->boton("cmdDelete"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(monedas->cursor().size(), filas);
    EXPECT_EQ(monedas->cursor().position(), fija);
    EXPECT_EQ(monedas->rejilla()->currentIndex().row(), fija);
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(0).center());
    EXPECT_EQ(monedas->fila()[moneda.abreviado].trimmed(), "PTA");
}

TEST_F(TablasFacturacion, CurrenciesAreDeletedAndRebasedByTheirRules)
{
    app.db.execute("INSERT INTO moneda (codigo, moneda, abreviado, cambio, decimal) VALUES "
                   "(3, 'Dólar', 'USD', 0.9, 2), (4, 'Dólar australiano', 'AUD', 0.6, 2)");
    app.db.set(moneda.cambio, 0, where(moneda.abreviado, "PTA"));
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Mantenimiento", "Moneda"}));
    QApplication::processEvents();
    auto* monedas = dynamic_cast<FormMonedas*>(ventana.activa());
    ASSERT_TRUE(monedas);
    const auto ir = [&](const QString& abreviado) {
        clic(monedas->boton("cmdTop"));
        for (int i = 0; i < 4 && monedas->fila()[moneda.abreviado] != abreviado; ++i)
            clic(monedas->boton("cmdNext"));
        return monedas->fila()[moneda.abreviado] == abreviado;
    };

    ASSERT_TRUE(ir("PTA"));
    guion.espera("Moneda imposible de eliminar");
    clic(monedas->boton("cmdDelete"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Advertencia");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(app.db.count(moneda, where(moneda.abreviado, "PTA")), 1);

    ASSERT_TRUE(ir("AUD"));
    guion.espera("¿Desea eliminar este registro?", Respuesta::Si);
    clic(monedas->boton("cmdDelete"));
    EXPECT_EQ(app.db.count(moneda, where(moneda.abreviado, "AUD")), 0);
    EXPECT_EQ(monedas->fila()[moneda.abreviado], "Euro") << "the next row";
    ASSERT_TRUE(ir("USD"));
    guion.espera("¿Desea eliminar este registro?", Respuesta::Si);
    clic(monedas->boton("cmdDelete"));
    EXPECT_EQ(app.db.count(moneda, where(moneda.abreviado, "USD")), 0);
    EXPECT_EQ(monedas->fila()[moneda.abreviado], "PTA") << "the row before the last";

    clic(monedas->boton("cmdEdit"));
    clic(monedas->findChild<QCheckBox*>("base"));
    clic(monedas->boton("cmdAdd"));
    ASSERT_FALSE(monedas->editable());
    const std::vector<Divisa> ahora = leerMonedas(app.db);
    EXPECT_TRUE(buscarMoneda(ahora, "PTA")->base);
    EXPECT_FALSE(buscarMoneda(ahora, "Euro")->base);
    EXPECT_EQ(buscarMoneda(ahora, "PTA")->cambio, Decimal(0));
    EXPECT_EQ(buscarMoneda(ahora, "Euro")->cambio, Decimal(1));
}

// Deleted from the list page, a currency leaves the list's highlight on the next one, or on the one before when
// it was the last, the highlight and the record the bar stands on being the same row.
TEST_F(TablasFacturacion, ACurrencyDeletedFromTheListLeavesItsNeighbourHighlighted)
{
    app.db.execute("INSERT INTO moneda (codigo, moneda, abreviado, cambio, decimal) VALUES "
                   "(9, 'Dólar', 'USD', 0.9, 2), (10, 'Yen', 'YEN', 0.006, 2)");
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Mantenimiento", "Moneda"}));
    QApplication::processEvents();
    auto* monedas = dynamic_cast<FormMonedas*>(ventana.activa());
    ASSERT_TRUE(monedas);
    auto* paginas = monedas->findChild<QTabWidget*>("Pageframe1");
    ASSERT_TRUE(paginas);
    int lista = -1;
    for (int i = 0; i < paginas->count(); ++i)
        if (paginas->widget(i)->isAncestorOf(monedas->rejilla()))
            lista = i;
    ASSERT_GE(lista, 0);
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(lista).center());
    QAbstractItemView* rejilla = monedas->rejilla();
    const auto filaDe = [&](const QString& codigo) {
        for (int fila = 0; fila < monedas->cursor().size(); ++fila)
            if (monedas->cursor().at(fila)[moneda.abreviado].trimmed() == codigo)
                return fila;
        return -1;
    };
    // In the screen's order the dollar stands between other currencies and the yen last.
    const int enMedio = filaDe("USD");
    ASSERT_GE(enMedio, 1);
    ASSERT_EQ(filaDe("YEN"), monedas->cursor().size() - 1);
    ASSERT_EQ(enMedio + 1, filaDe("YEN"));
    const QString anterior = monedas->cursor().at(enMedio - 1)[moneda.abreviado];

    for (const auto& [codigo, queda] :
         {std::pair{QString("USD"), QString("YEN")}, {QString("YEN"), anterior}}) {
        SCOPED_TRACE(codigo.toStdString());
        clicCelda(rejilla, filaDe(codigo), 0);
        guion.espera("¿Desea eliminar este registro?", Respuesta::Si);
        clic(monedas->boton("cmdDelete"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(app.db.count(moneda, where(moneda.abreviado, codigo)), 0);
        EXPECT_EQ(monedas->fila()[moneda.abreviado], queda);
        EXPECT_EQ(rejilla->currentIndex().row(), monedas->cursor().position()) << "the row highlighted";
        EXPECT_EQ(rejilla->model()->rowCount(), monedas->cursor().size());
    }
}

// Only the peseta and the euro may be the base: ticking another says so and clears the box.
TEST_F(TablasFacturacion, OnlyAFixedCurrencyMayBeTickedAsTheBase)
{
    FormMonedas monedas(app);
    monedas.show();
    QApplication::setActiveWindow(&monedas);
    QApplication::processEvents();
    clic(monedas.boton("cmdAdd"));
    auto* base = monedas.findChild<QCheckBox*>("base");
    ASSERT_TRUE(base->isEnabled());
    guion.espera("La aplicación solo admite como moneda base\nla PESETA o el EURO");
    clic(base);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(base->isChecked());
    EXPECT_FALSE(monedas.fila()[moneda.base]);
}

// The date of a rate is the day it was looked at: entering its box while editing dates it today.
TEST_F(TablasFacturacion, TheDateOfARateBecomesTodayWhenItsBoxIsEntered)
{
    auto abierta = abrir(pantallas::monedas);
    auto& monedas = dynamic_cast<FormMonedas&>(*abierta);
    auto* fecha = dynamic_cast<CajaFecha*>(monedas.control(moneda.fecha));
    ASSERT_TRUE(fecha);
    ASSERT_NE(monedas.fila()[moneda.fecha], app.hoy());
    QTest::mouseClick(fecha->texto(), Qt::LeftButton);
    EXPECT_NE(monedas.fila()[moneda.fecha], app.hoy());

    clic(monedas.boton("cmdEdit"));
    QTest::mouseClick(fecha->texto(), Qt::LeftButton);
    EXPECT_EQ(monedas.fila()[moneda.fecha], app.hoy());
    EXPECT_EQ(fecha->texto()->text(), app.hoy().toString());
}

// A currency's number is a number: the code box proposes it and takes it back without filling zeros.
TEST_F(TablasFacturacion, ACurrencyNumberIsProposedAndTypedWithoutZerosInFront)
{
    auto abierta = abrir(pantallas::monedas);
    auto& monedas = dynamic_cast<FormMonedas&>(*abierta);
    const qint64 mayor = app.db.scalar("SELECT max(codigo) FROM moneda").toNumber().toInt64();
    clic(monedas.boton("cmdAdd"));
    auto* codigo = dynamic_cast<QLineEdit*>(monedas.control(moneda.codigo)->widget());
    ASSERT_TRUE(codigo);
    QTest::mouseClick(codigo, Qt::LeftButton);
    EXPECT_EQ(codigo->text(), QString::number(mayor + 1));

    codigo->selectAll();
    teclear("0042");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(codigo->text(), "42");
    EXPECT_EQ(monedas.fila()[moneda.codigo], Decimal(42));
}

// Agregar puts the keyboard in the code box, which proposes the next code; a code that another concept has is
// refused and the proposal comes back, and once left the box takes no more typing.
TEST_F(TablasFacturacion, ANewConceptStartsInItsProposedCode)
{
    app.db.executeScript("INSERT INTO concepto (codigo, concepto) VALUES ('00007', 'Visado colegial')");
    const QString ocupado = "7";
    auto abierta = abrir(pantallas::conceptos);
    auto& conceptos = dynamic_cast<FormConceptos&>(*abierta);
    QApplication::setActiveWindow(&conceptos);
    clic(conceptos.boton("cmdAdd"));
    ASSERT_TRUE(conceptos.agregando());
    EXPECT_EQ(enfocado(), "codigo");
    auto* codigo = qobject_cast<QLineEdit*>(conceptos.control(concepto.codigo)->widget());
    const QString propuesto = codigo->text();
    EXPECT_FALSE(propuesto.trimmed().isEmpty());

    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear(ocupado);
    guion.espera("El Código ya existe\nSe incrementará automáticamente el contador");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(guion.mensajes.back().titulo, "Código duplicado");
    EXPECT_EQ(codigo->text(), propuesto);
    EXPECT_TRUE(codigo->isReadOnly());
    clic(conceptos.boton("cmdEdit"));
}

// Saving the base row itself copies it into the settings and writes them anew, though no rate moves; saving
// another row changes no setting.
TEST_F(TablasFacturacion, SavingTheBaseRowWritesItsSettingsAgainAndAnotherRowNone)
{
    app.db.execute(
        "INSERT INTO moneda (codigo, moneda, abreviado, cambio, decimal, plural) VALUES (9, 'Dólar', 'USD', 0.9, "
        "2, 'Dólares')");
    FormMonedas monedas(app);
    monedas.show();
    QApplication::setActiveWindow(&monedas);
    QApplication::processEvents();
    const auto ir = [&](const QString& abreviado) {
        clic(monedas.boton("cmdTop"));
        for (int i = 0; i < 4 && monedas.fila()[moneda.abreviado].trimmed() != abreviado; ++i)
            clic(monedas.boton("cmdNext"));
        return monedas.fila()[moneda.abreviado].trimmed() == abreviado;
    };
    const auto plural = [&](const QString& texto) {
        auto* caja = qobject_cast<QLineEdit*>(monedas.control(moneda.plural)->widget());
        QTest::mouseClick(caja, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(texto);
        pulsar(Qt::Key_Tab);
    };
    const std::vector<Divisa> antes = leerMonedas(app.db);

    ASSERT_TRUE(ir("USD"));
    clic(monedas.boton("cmdEdit"));
    plural("Dólares USA");
    clic(monedas.boton("cmdAdd"));
    ASSERT_FALSE(monedas.editable());
    EXPECT_EQ(app.ajustes._monedaplr, "Euros");

    ASSERT_TRUE(ir("Euro"));
    ASSERT_TRUE(monedas.fila()[moneda.base]);
    clic(monedas.boton("cmdEdit"));
    plural("Euros de la Unión");
    clic(monedas.boton("cmdAdd"));
    ASSERT_FALSE(monedas.editable());
    EXPECT_EQ(app.ajustes._monedaplr, "Euros de la Unión");
    app.ajustes._monedaplr = "";
    ajustes::var_leer(app, false);
    EXPECT_EQ(app.ajustes._monedaplr, "Euros de la Unión");
    const std::vector<Divisa> despues = leerMonedas(app.db);
    for (const Divisa& d : antes)
        EXPECT_EQ(buscarMoneda(despues, d.abreviado)->cambio, d.cambio) << d.abreviado.toStdString();
}

// Saving the base row copies it into the settings and writes their file also when nothing was typed, or a
// change was typed back: settings that drifted from the row (an older file, another workstation) follow it
// again.
TEST_F(TablasFacturacion, SavingTheBaseRowUntouchedStillWritesItsSettings)
{
    FormMonedas monedas(app);
    monedas.show();
    QApplication::setActiveWindow(&monedas);
    QApplication::processEvents();
    clic(monedas.boton("cmdTop"));
    for (int i = 0; i < 4 && !monedas.fila()[moneda.base]; ++i)
        clic(monedas.boton("cmdNext"));
    ASSERT_TRUE(monedas.fila()[moneda.base]);
    const QString plural = monedas.fila()[moneda.plural].trimmed();
    const QString archivo = app.carpetas.ruta(ajustes::archivoAjustes);
    for (const bool tecleadoYDeshecho : {false, true}) {
        SCOPED_TRACE(tecleadoYDeshecho);
        app.ajustes._monedaplr = "Otras";
        app.ajustes._monedadec = 5;
        QFile::remove(archivo);
        clic(monedas.boton("cmdEdit"));
        ASSERT_TRUE(monedas.editable());
        if (tecleadoYDeshecho) {
            auto* caja = qobject_cast<QLineEdit*>(monedas.control(moneda.plural)->widget());
            QTest::mouseClick(caja, Qt::LeftButton);
            pulsar(Qt::Key_A, Qt::ControlModifier);
            teclear("Coronas");
            pulsar(Qt::Key_A, Qt::ControlModifier);
            teclear(plural);
            pulsar(Qt::Key_Tab);
        }
        clic(monedas.boton("cmdAdd"));
        ASSERT_FALSE(monedas.editable());
        EXPECT_EQ(app.ajustes._monedaplr, plural);
        EXPECT_EQ(app.ajustes._monedadec, monedas.fila()[moneda.decimal]);
        ASSERT_TRUE(QFileInfo::exists(archivo));
        app.ajustes._monedaplr = "";
        ajustes::var_leer(app, false);
        EXPECT_EQ(app.ajustes._monedaplr, plural);
    }
}

// With no concept stored, Agregar proposes 00001 in the code box; a
// zero code is refused as an empty one; turning to the list with the row unsaved asks first, and Yes stores it
// and lists it under its code.
TEST_F(TablasFacturacion, TheFirstConceptIsNumberOneAndTurningToTheListAsksToSaveIt)
{
    app.db.execute("DELETE FROM concepto");
    auto abierta = abrir(pantallas::conceptos);
    auto& conceptos = dynamic_cast<FormConceptos&>(*abierta);
    QApplication::setActiveWindow(&conceptos);
    EXPECT_FALSE(conceptos.boton("cmdFind")->isVisibleTo(&conceptos));
    EXPECT_FALSE(conceptos.boton("cmdPrint")->isVisibleTo(&conceptos));
    auto* paginas = conceptos.findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    const auto pagina = [&](const QString& texto) {
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->tabText(i) == texto)
                return i;
        return -1;
    };
    const auto aLaLista = [&] {
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                          paginas->tabBar()->tabRect(pagina("Lista")).center());
    };
    ASSERT_GE(pagina("Lista"), 0);
    aLaLista();
    ASSERT_EQ(paginas->currentIndex(), pagina("Lista"));
    EXPECT_FALSE(conceptos.boton("cmdAdd")->isEnabled()); // the list only shows and deletes
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                      paginas->tabBar()->tabRect(pagina("Datos")).center());

    clic(conceptos.boton("cmdAdd"));
    ASSERT_TRUE(conceptos.agregando());
    EXPECT_EQ(paginas->tabText(paginas->currentIndex()), "Datos");
    EXPECT_EQ(enfocado(), "codigo");
    auto* codigo = qobject_cast<QLineEdit*>(conceptos.control(concepto.codigo)->widget());
    ASSERT_TRUE(codigo);
    EXPECT_EQ(codigo->text(), "00001");

    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("0");
    guion.espera("El Código no puede quedar vacio");
    pulsar(Qt::Key_Tab);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(codigo->text(), "00001");

    conceptos.control(concepto.concepto)->widget()->setFocus();
    teclear("Visado colegial");
    guion.espera("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?", Respuesta::Si);
    aLaLista();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
    EXPECT_FALSE(conceptos.editable());
    EXPECT_EQ(app.db.find(concepto.codigo, "00001").value()[concepto.concepto], "Visado colegial");
    auto* rejilla = paginas->widget(pagina("Lista"))->findChild<QAbstractItemView*>();
    ASSERT_TRUE(rejilla);
    ASSERT_EQ(rejilla->model()->rowCount(), 1);
    EXPECT_EQ(rejilla->model()->headerData(0, Qt::Horizontal).toString(), "Codigo");
    EXPECT_EQ(rejilla->model()->headerData(1, Qt::Horizontal).toString(), "Concepto");
    EXPECT_EQ(rejilla->model()->index(0, 0).data().toString().trimmed(), "00001");
    EXPECT_EQ(rejilla->model()->index(0, 1).data().toString().trimmed(), "Visado colegial");
}

// The row clicked in the list is the one "Datos" shows; Modificar pressed again gives up what was typed there,
// and a concept saved with Agregar is the one the screen then stands on.
TEST_F(TablasFacturacion, TheConceptsListAndDataPageStandOnOneRow)
{
    app.db.execute("DELETE FROM concepto");
    app.db.executeScript(
        "INSERT INTO concepto (codigo, concepto, iva, destinado) VALUES "
        "('00001', 'Honorarios de dirección', 21, 'H'), ('00002', 'Desplazamientos', 21, 'G'), "
        "('00004', 'Fotocopias', 21, 'O')");
    auto abierta = abrir(pantallas::conceptos);
    auto& conceptos = dynamic_cast<FormConceptos&>(*abierta);
    QApplication::setActiveWindow(&conceptos);
    auto* paginas = conceptos.findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    const auto aLaPagina = [&](const QString& texto) {
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->tabText(i) == texto)
                QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                                  paginas->tabBar()->tabRect(i).center());
    };
    const auto texto = [&](const FieldBase& campo) {
        return conceptos.control(campo)->valor().toText().trimmed();
    };
    aLaPagina("Lista");
    auto* rejilla = paginas->currentWidget()->findChild<QAbstractItemView*>();
    ASSERT_TRUE(rejilla);
    ASSERT_EQ(rejilla->model()->rowCount(), 3);
    clicCelda(rejilla, 1, 1);
    aLaPagina("Datos");
    EXPECT_EQ(texto(concepto.codigo), "00002");
    EXPECT_EQ(texto(concepto.concepto), "Desplazamientos");

    clic(conceptos.boton("cmdEdit"));
    ASSERT_TRUE(conceptos.editable());
    auto* caja = qobject_cast<QLineEdit*>(conceptos.control(concepto.concepto)->widget());
    ASSERT_TRUE(caja);
    caja->setFocus();
    caja->selectAll();
    teclear("Kilometraje");
    clic(conceptos.boton("cmdEdit"));
    EXPECT_FALSE(conceptos.editable());
    EXPECT_EQ(texto(concepto.concepto), "Desplazamientos");
    EXPECT_EQ(app.db.find(concepto.codigo, "00002").value()[concepto.concepto], "Desplazamientos");

    clic(conceptos.boton("cmdAdd"));
    ASSERT_TRUE(conceptos.agregando());
    EXPECT_EQ(texto(concepto.codigo), "00005");
    pulsar(Qt::Key_Tab);
    conceptos.control(concepto.concepto)->widget()->setFocus();
    teclear("Visado colegial");
    clic(conceptos.boton("cmdAdd"));
    ASSERT_FALSE(conceptos.editable());
    EXPECT_EQ(texto(concepto.codigo), "00005");
    EXPECT_EQ(texto(concepto.concepto), "Visado colegial");
    aLaPagina("Lista");
    ASSERT_EQ(rejilla->model()->rowCount(), 4);
    EXPECT_EQ(rejilla->currentIndex().row(), 3);
    EXPECT_EQ(rejilla->model()->index(3, 0).data().toString().trimmed(), "00005");
}

// Agregar pressed again after a new concept was given up, the focus still in the code box, proposes the code
// anew and lets it be typed.
TEST_F(TablasFacturacion, AgregarAgainAfterGivingUpProposesTheCodeAnew)
{
    app.db.execute("DELETE FROM concepto");
    app.db.executeScript("INSERT INTO concepto (codigo, concepto) VALUES ('00004', 'Fotocopias')");
    auto abierta = abrir(pantallas::conceptos);
    auto& conceptos = dynamic_cast<FormConceptos&>(*abierta);
    QApplication::setActiveWindow(&conceptos);
    auto* codigo = qobject_cast<QLineEdit*>(conceptos.control(concepto.codigo)->widget());
    ASSERT_TRUE(codigo);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        clic(conceptos.boton("cmdAdd"));
        ASSERT_TRUE(conceptos.agregando());
        EXPECT_EQ(enfocado(), "codigo");
        EXPECT_EQ(codigo->text(), "00005");
        EXPECT_FALSE(codigo->isReadOnly());
        clic(conceptos.boton("cmdEdit"));
        ASSERT_FALSE(conceptos.editable());
    }
}

// A key typed in the list's "Concepto" column searches the concepts' texts, and the concept found is the one
// "Datos" then shows.
TEST_F(TablasFacturacion, AKeyTypedInTheConceptColumnSearchesTheTexts)
{
    app.db.execute("DELETE FROM concepto");
    app.db.executeScript("INSERT INTO concepto (codigo, concepto, destinado) VALUES "
                         "('00001', 'Honorarios de dirección', 'H'), ('00002', 'Desplazamientos', 'G'), "
                         "('00004', 'Fotocopias', 'O')");
    auto abierta = abrir(pantallas::conceptos);
    auto& conceptos = dynamic_cast<FormConceptos&>(*abierta);
    QApplication::setActiveWindow(&conceptos);
    auto* paginas = conceptos.findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    const auto aLaPagina = [&](const QString& texto) {
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->tabText(i) == texto)
                QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                                  paginas->tabBar()->tabRect(i).center());
    };
    aLaPagina("Lista");
    auto* rejilla = paginas->currentWidget()->findChild<QAbstractItemView*>();
    ASSERT_TRUE(rejilla);
    clicCelda(rejilla, 0, 1);
    bool buscada = false;
    alAbrirse([&](QWidget& busqueda) {
        buscada = true;
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear("Foto");
        clic(busqueda.findChild<QAbstractButton*>("Cmdbuscar1"));
    });
    teclear("f");
    ASSERT_TRUE(buscada);
    EXPECT_EQ(rejilla->currentIndex().row(), 2);
    aLaPagina("Datos");
    EXPECT_EQ(conceptos.control(concepto.codigo)->valor().toText().trimmed(), "00004");
}

using BancosDesdeMenu = ConVentana;

// A new account typed part by part: each part is padded on leaving, the BIC comes from the entity code,
// the control digits are checked as a whole, and the row is stored as it was shown.
TEST_F(BancosDesdeMenu, ANewAccountIsTypedPartByPartAndStoredWithItsBic)
{
    elegirDelMenu("Mantenimiento/Bancos");
    auto* form = abierta<FormBancos>();
    ASSERT_TRUE(form);
    QApplication::setActiveWindow(form);
    clic(form->boton("cmdAdd"));
    ASSERT_TRUE(form->editable());
    EXPECT_EQ(cajaDeCampo(*form, bancos.codigo)->text(), "00002"); // after the sample's 00001
    EXPECT_FALSE(cajaDeCampo(*form, bancos.codigo)->isReadOnly());

    // Generar BIC before any entity code was typed leaves eleven blanks and says nothing.
    auto* bic = form->findChild<QToolButton*>("cmdbic");
    clic(bic);
    EXPECT_EQ(form->fila()[bancos.bic].trimmed(), "");
    EXPECT_TRUE(guion.mensajes.empty());

    escribirEnCampo(*form, bancos.c_entidad, "Banco del Oeste");
    escribirEnCampo(*form, bancos.n_entidad, "0049");
    escribirEnCampo(*form, bancos.n_oficina, "678");
    EXPECT_EQ(cajaDeCampo(*form, bancos.n_oficina)->text(), "0678");
    // 00490678 weighs 8·6 + 7·3 + 6·7 + 0·9 + 9·10 + 4·5 = 221; 11 - 221 mod 11 = 10, written 1.
    // 0000000001 weighs 1·6 = 6; 11 - 6 = 5. The digits are 15; typed swapped they are refused.
    escribirEnCampo(*form, bancos.n_dc, "51");
    escribirEnCampo(*form, bancos.n_cc, "1");
    EXPECT_EQ(cajaDeCampo(*form, bancos.n_cc)->text(), "0000000001");
    EXPECT_EQ(cajaDeCampo(*form, bancos.cc)->text(), "0049-0678-51-0000000001");
    clic(bic);
    EXPECT_EQ(cajaDeCampo(*form, bancos.bic)->text(), "BSCHESMMXXX");

    guion.espera("Codigo Cuenta Cliente INCORRECTO");
    clic(form->boton("cmdAdd"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Código de Cuenta Cliente");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_TRUE(form->editable());
    EXPECT_EQ(app.db.count(bancos), 1);

    escribirEnCampo(*form, bancos.n_dc, "15");
    clic(form->boton("cmdAdd"));
    ASSERT_FALSE(form->editable());
    EXPECT_TRUE(cajaDeCampo(*form, bancos.codigo)->isReadOnly());
    const Record guardada = app.db.find(bancos.codigo, "00002").value();
    EXPECT_EQ(guardada[bancos.c_entidad].trimmed(), "Banco del Oeste");
    EXPECT_EQ(guardada[bancos.n_oficina], "0678");
    EXPECT_EQ(guardada[bancos.cc], "0049-0678-15-0000000001");
    EXPECT_EQ(guardada[bancos.bic], "BSCHESMMXXX");
}

// An entity code the BIC table lacks is said so and leaves blanks; a row whose parts were never typed is
// refused with a warning; an address without "@" keeps the user in the box.
TEST_F(BancosDesdeMenu, WhatTheBankRegisterRefusesAndHowItSaysSo)
{
    elegirDelMenu("Mantenimiento/Bancos");
    auto* form = abierta<FormBancos>();
    ASSERT_TRUE(form);
    QApplication::setActiveWindow(form);
    clic(form->boton("cmdAdd"));
    ASSERT_TRUE(form->editable());

    escribirEnCampo(*form, bancos.n_entidad, "9999");
    guion.espera(
        "Código BIC no encontrado o desconocido\nCompruebe si la Entidad tiene asignado el código BIC");
    clic(form->findChild<QToolButton*>("cmdbic"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "ERROR");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_EQ(cajaDeCampo(*form, bancos.bic)->text().trimmed(), "");

    guion.espera("Faltan datos del Codigo Cuenta Cliente");
    clic(form->boton("cmdAdd"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Código de Cuenta Cliente");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_TRUE(form->editable());

    // Visiting the empty parts fills them with zeros: 99990000 weighs 9·10 + 9·5 + 9·8 + 9·4 = 243, and
    // 11 - 243 mod 11 = 10, written 1; 0000000000 weighs 0, and 11 - 0 = 11, written 0.
    escribirEnCampo(*form, bancos.n_oficina, "");
    escribirEnCampo(*form, bancos.n_dc, "10");
    escribirEnCampo(*form, bancos.n_cc, "");
    EXPECT_EQ(cajaDeCampo(*form, bancos.cc)->text(), "9999-0000-10-0000000000");

    QLineEdit* correo = cajaDeCampo(*form, bancos.email);
    correo->setFocus();
    teclear("banco.oeste.es");
    guion.espera("El texto introducido no corresponde a un correo electrónico");
    pulsar(Qt::Key_Tab);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "e-mail incorrecto");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(QApplication::focusWidget(), correo);
    correo->selectAll();
    teclear("info@oeste.es");
    pulsar(Qt::Key_Tab);

    clic(form->boton("cmdAdd"));
    EXPECT_FALSE(form->editable());
    EXPECT_EQ(app.db.count(bancos), 2);
}

// The bar's Print lists every bank, without logo, filter or copy captions.
TEST_F(BancosDesdeMenu, PrintListsEveryBank)
{
    std::optional<PeticionImpresion> impresion;
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion& p) -> Formulario* {
        impresion = p;
        return nullptr;
    });
    elegirDelMenu("Mantenimiento/Bancos");
    auto* form = abierta<FormBancos>();
    ASSERT_TRUE(form);
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(form->boton("cmdPrint")->isVisible());
    clic(form->boton("cmdPrint"));
    ASSERT_TRUE(impresion);
    EXPECT_EQ(impresion->archivo, "l_bancos.FRX");
    EXPECT_EQ(impresion->etiqueta, "Listado de Entidades Financieras");
    EXPECT_FALSE(impresion->logoyes);
    EXPECT_EQ(impresion->campo, "");
    EXPECT_EQ(impresion->condcampo, "");
    EXPECT_EQ(impresion->titulos, (std::array<QString, 4>{}));
    EXPECT_EQ(impresion->nopciones, 0);
    EXPECT_FALSE(impresion->pctiposalida) << "every output is offered";
}

// The mail button writes to the bank's address and, with "Ir ", serves only while browsing; "Generar BIC"
// only while editing. With mail set to 1 the button is not there.
TEST_F(BancosDesdeMenu, TheMailAndWebButtonsServeWhileBrowsingAndGenerarBicWhileEditing)
{
    app.db.execute("UPDATE bancos SET email = 'tormes@example.test'");
    std::optional<PeticionCorreo> correo;
    registro.registrar(pantallas::correo, [&](Contexto&, const PeticionCorreo& p) -> Formulario* {
        correo = p;
        return nullptr;
    });
    app.ajustes._email = 2;
    elegirDelMenu("Mantenimiento/Bancos");
    auto* form = abierta<FormBancos>();
    ASSERT_TRUE(form);
    QApplication::setActiveWindow(form);
    auto* mail = form->findChild<QAbstractButton*>("cmdemail");
    auto* ir = form->findChild<QAbstractButton*>("cmdir");
    auto* bic = form->findChild<QAbstractButton*>("cmdbic");
    ASSERT_TRUE(mail && ir && bic);
    ASSERT_TRUE(mail->isVisible());
    clic(mail);
    ASSERT_TRUE(correo);
    EXPECT_EQ(correo->destino, "tormes@example.test");

    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        clic(form->boton("cmdEdit"));
        ASSERT_TRUE(form->editable());
        EXPECT_FALSE(mail->isEnabled());
        EXPECT_FALSE(ir->isEnabled());
        EXPECT_TRUE(bic->isEnabled());
        clic(form->boton("cmdEdit"));
        ASSERT_FALSE(form->editable());
        EXPECT_TRUE(mail->isEnabled());
        EXPECT_TRUE(ir->isEnabled());
        EXPECT_FALSE(bic->isEnabled());
    }
    form->close();
    QApplication::processEvents();

    app.ajustes._email = 1;
    elegirDelMenu("Mantenimiento/Bancos");
    form = abierta<FormBancos>();
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->findChild<QAbstractButton*>("cmdemail")->isVisible());
}

// Ctrl+M opens the currencies and Alt+B the banks, each once: its menu entry is off while it is open.
TEST_F(BancosDesdeMenu, EachMaintenanceScreenOpensByItsKeyAndOnlyOnce)
{
    elegirDelMenu("Mantenimiento/Conceptos de Facturación");
    QApplication::processEvents();
    struct Caso {
        QKeySequence tecla;
        const char* entrada;
        const char* ventana;
    };
    for (const auto& [tecla, entrada, nombre] :
         {Caso{QKeySequence("Ctrl+M"), "Mantenimiento/Moneda", "MONEDA"},
          {QKeySequence("Alt+B"), "Mantenimiento/Bancos", "FormBancos"}}) {
        SCOPED_TRACE(nombre);
        QApplication::setActiveWindow(ventana.get());
        QTest::keySequence(ventana.get(), tecla);
        QApplication::processEvents();
        Formulario* abierta = ventana->activa();
        ASSERT_TRUE(abierta);
        EXPECT_EQ(abierta->objectName(), nombre);
        ventana->actualizar();
        ASSERT_TRUE(entradaDelMenu(entrada));
        EXPECT_FALSE(entradaDelMenu(entrada)->isEnabled());
        abierta->close();
        QApplication::processEvents();
        ventana->actualizar();
        EXPECT_TRUE(entradaDelMenu(entrada)->isEnabled());
    }
}

// A new bank refused at saving stays pending until Revert gives it up; the screen then stands again on the
// bank it showed before Agregar, and nothing is stored.
TEST_F(BancosDesdeMenu, ARefusedNewBankIsGivenUpByRevertAndTheScreenGoesBackToWhereItWas)
{
    elegirDelMenu("Mantenimiento/Bancos");
    auto* form = abierta<FormBancos>();
    ASSERT_TRUE(form);
    QApplication::setActiveWindow(form);
    ASSERT_EQ(form->fila()[bancos.codigo], "00001");
    clic(form->boton("cmdAdd"));
    ASSERT_TRUE(form->agregando());
    escribirEnCampo(*form, bancos.c_entidad, "Caja Nueva");
    guion.espera("Faltan datos del Codigo Cuenta Cliente");
    clic(form->boton("cmdAdd"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(form->agregando());
    EXPECT_EQ(cajaDeCampo(*form, bancos.c_entidad)->text(), "Caja Nueva");

    clic(form->boton("cmdEdit"));
    EXPECT_FALSE(form->editable());
    EXPECT_EQ(form->fila()[bancos.codigo], "00001");
    EXPECT_EQ(cajaDeCampo(*form, bancos.c_entidad)->text().trimmed(), "Banco del Tormes");
    EXPECT_EQ(app.db.count(bancos), 1);
    EXPECT_EQ(form->boton("cmdAdd")->toolTip(), "Añadir registro");
}

// Agregar on the banks takes the user from the page of notes back to the first page, with the keyboard in the
// code box that proposes the next code.
TEST_F(BancosDesdeMenu, AgregarGoesFromTheNotesToTheCodeBoxOfTheFirstPage)
{
    elegirDelMenu("Mantenimiento/Bancos");
    QApplication::processEvents();
    auto* form = abierta<FormBancos>();
    ASSERT_TRUE(form);
    mostrarActiva(*form);
    auto* paginas = form->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    int notas = 0;
    while (notas < paginas->count() && paginas->tabText(notas) != "Notas")
        ++notas;
    ASSERT_LT(notas, paginas->count());
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(notas).center());
    ASSERT_EQ(paginas->currentIndex(), notas);
    ASSERT_TRUE(form->boton("cmdAdd")->isEnabled());
    clic(form->boton("cmdAdd"));
    EXPECT_EQ(paginas->tabText(paginas->currentIndex()), "Entidades");
    EXPECT_EQ(enfocado(), "codigo");
    auto* codigo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(codigo);
    EXPECT_EQ(codigo->text(), "00002");
    EXPECT_FALSE(codigo->isReadOnly());
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// "Yes" to the question of a row in edition, on turning to the list or on closing the register, saves as the
// register's Guardar does: a bank without its account is refused, stays in edition on its page and is not
// stored; with the account complete and right it is.
TEST_F(BancosDesdeMenu, SavingARowInEditionFromTheListOrTheCloseBoxChecksItsAccount)
{
    elegirDelMenu("Mantenimiento/Bancos");
    QApplication::processEvents();
    auto* form = abierta<FormBancos>();
    ASSERT_TRUE(form);
    mostrarActiva(*form);
    auto* paginas = form->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    const int lista = paginas->count() - 1;
    const auto aLaLista = [&] {
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(lista).center());
        QApplication::processEvents();
    };
    const QString pregunta = "Se encontraba editando un registro\n¿Desea grabar los cambios realizados?";

    clic(form->boton("cmdAdd"));
    ASSERT_TRUE(form->editable());
    escribirEnCampo(*form, bancos.c_entidad, "Caja Rural");
    guion.espera(pregunta, Respuesta::Si);
    guion.espera("Faltan datos del Codigo Cuenta Cliente");
    aLaLista();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(form->editable());
    EXPECT_EQ(paginas->tabText(paginas->currentIndex()), "Entidades");
    EXPECT_EQ(app.db.count(bancos), 1);

    guion.espera(pregunta, Respuesta::Si);
    guion.espera("Faltan datos del Codigo Cuenta Cliente");
    form->close();
    QApplication::processEvents();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(app.db.count(bancos), 1);

    // 30580001 weighs 1·6 + 8·10 + 5·5 + 3·4 = 123, and 11 - 123 mod 11 = 9; 0000000001 gives 5.
    escribirEnCampo(*form, bancos.n_entidad, "3058");
    escribirEnCampo(*form, bancos.n_oficina, "1");
    escribirEnCampo(*form, bancos.n_dc, "95");
    escribirEnCampo(*form, bancos.n_cc, "1");
    guion.espera(pregunta, Respuesta::Si);
    aLaLista();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_FALSE(form->editable());
    EXPECT_EQ(paginas->currentIndex(), lista);
    const auto guardada = app.db.find(bancos.codigo, "00002");
    ASSERT_TRUE(guardada);
    EXPECT_EQ((*guardada)[bancos.c_entidad].trimmed(), "Caja Rural");
    EXPECT_EQ((*guardada)[bancos.cc], "3058-0001-95-0000000001");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The code of a new bank: typed short it is padded; another bank's, empty or zero, it is refused and the
// proposal comes back; left, the box takes no more typing.
TEST_F(BancosDesdeMenu, ANewBanksCodeIsPaddedAndARepeatedOrEmptyOneGivesBackTheProposal)
{
    app.db.execute("INSERT INTO bancos (codigo, c_entidad) VALUES ('00007', 'Banco del Duero')");
    elegirDelMenu("Mantenimiento/Bancos");
    QApplication::processEvents();
    auto* form = abierta<FormBancos>();
    ASSERT_TRUE(form);
    mostrarActiva(*form);
    QLineEdit* codigo = cajaDeCampo(*form, bancos.codigo);
    const struct {
        const char* tecleado;
        const char* mensaje;
        const char* titulo;
        const char* queda;
    } casos[] = {
        {"1", "El Código ya existe\nSe incrementará automáticamente el contador", "Código duplicado", "00008"},
        {"", "El Código no puede quedar vacio", "Código vacio", "00008"},
        {"0", "El Código no puede quedar vacio", "Código vacio", "00008"},
        {"12", nullptr, nullptr, "00012"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tecleado);
        clic(form->boton("cmdAdd"));
        ASSERT_EQ(QApplication::focusWidget(), codigo);
        ASSERT_EQ(codigo->text(), "00008");
        ASSERT_FALSE(codigo->isReadOnly());
        codigo->selectAll();
        pulsar(Qt::Key_Delete);
        teclear(caso.tecleado);
        if (caso.mensaje)
            guion.espera(caso.mensaje);
        pulsar(Qt::Key_Tab);
        ASSERT_TRUE(guion.cumplido());
        if (caso.mensaje) {
            EXPECT_EQ(guion.mensajes.back().titulo, caso.titulo);
        }
        EXPECT_EQ(codigo->text(), caso.queda);
        EXPECT_TRUE(codigo->isReadOnly());
        clic(form->boton("cmdEdit")); // Revertir gives the new row up
        ASSERT_FALSE(form->editable());
    }
}

} // namespace
} // namespace tavorix::test
