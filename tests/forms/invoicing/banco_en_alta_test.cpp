// Where the bank register leaves the user when a new account is begun, refused and given up.
#include "clases/pantallas/facturas.h"
#include "forms/invoicing/tablas_facturacion.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace tavorix::test {
namespace {

using BancoEnAlta = ConVentana;

// Added from the notes page, a new account is begun on "Entidades" in its code box. An entity box only passed
// through holds 0000, a code that Generar BIC looks up and does not find. While the row is being added, and
// after its save is refused, "Ir " waits and "Generar BIC" serves; Revertir gives the row up and turns them
// round again.
TEST_F(BancoEnAlta, ANewAccountBegunFromTheNotesIsTypedOnItsFirstPageAndGivenUpWhole)
{
    elegirDelMenu("Mantenimiento/Bancos");
    auto* form = abierta<FormBancos>();
    ASSERT_TRUE(form);
    QApplication::setActiveWindow(form);
    auto* paginas = form->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    ASSERT_EQ(paginas->tabText(1).remove('&'), "Notas");
    clicPestana(*form, 1);
    ASSERT_EQ(paginas->currentIndex(), 1);

    clic(form->boton("cmdAdd"));
    ASSERT_TRUE(form->editable());
    EXPECT_EQ(paginas->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), cajaDeCampo(*form, bancos.codigo));

    auto* ir = form->findChild<QToolButton*>("cmdir");
    auto* bic = form->findChild<QToolButton*>("cmdbic");
    ASSERT_TRUE(ir && bic);
    cajaDeCampo(*form, bancos.n_entidad)->setFocus();
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(cajaDeCampo(*form, bancos.n_entidad)->text(), "0000");
    guion.espera(
        "Código BIC no encontrado o desconocido\nCompruebe si la Entidad tiene asignado el código BIC");
    clic(bic);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(form->fila()[bancos.bic].trimmed(), "");

    const qint64 antes = app.db.count(bancos);
    guion.espera("Faltan datos del Codigo Cuenta Cliente");
    clic(form->boton("cmdAdd"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(form->editable());
    EXPECT_FALSE(ir->isEnabled());
    EXPECT_TRUE(bic->isEnabled());

    clic(form->boton("cmdEdit"));
    EXPECT_FALSE(form->editable());
    EXPECT_TRUE(ir->isEnabled());
    EXPECT_FALSE(bic->isEnabled());
    EXPECT_TRUE(cajaDeCampo(*form, bancos.codigo)->isReadOnly());
    EXPECT_EQ(app.db.count(bancos), antes);
}

// A stored account edited part by part: the whole number follows each part as it is left; control digits that
// no longer match are refused, and Revertir brings back the stored account in every box. With the digits made
// to match, the account is stored as shown.
TEST_F(BancoEnAlta, AnEditedAccountIsCheckedAgainAndRevertedWhole)
{
    elegirDelMenu("Mantenimiento/Bancos");
    auto* form = abierta<FormBancos>();
    ASSERT_TRUE(form);
    QApplication::setActiveWindow(form);
    ASSERT_EQ(form->fila()[bancos.codigo], "00001");
    const QString guardada = "2100-0001-01-0123456789";
    ASSERT_EQ(cajaDeCampo(*form, bancos.cc)->text(), guardada);

    clic(form->boton("cmdEdit"));
    ASSERT_TRUE(form->editable());
    // 21000002 weighs 2*6 + 1*8 + 2*4 = 28; 11 - 28 mod 11 = 5. The account 0123456789 gives 1.
    escribirEnCampo(*form, bancos.n_oficina, "2");
    EXPECT_EQ(cajaDeCampo(*form, bancos.cc)->text(), "2100-0002-01-0123456789");
    guion.espera("Codigo Cuenta Cliente INCORRECTO");
    clic(form->boton("cmdAdd"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(form->editable());
    EXPECT_EQ(app.db.find(bancos.codigo, "00001").value()[bancos.cc], guardada);

    clic(form->boton("cmdEdit"));
    ASSERT_FALSE(form->editable());
    EXPECT_EQ(cajaDeCampo(*form, bancos.n_oficina)->text(), "0001");
    EXPECT_EQ(cajaDeCampo(*form, bancos.cc)->text(), guardada);

    clic(form->boton("cmdEdit"));
    escribirEnCampo(*form, bancos.n_oficina, "2");
    escribirEnCampo(*form, bancos.n_dc, "51");
    EXPECT_EQ(cajaDeCampo(*form, bancos.cc)->text(), "2100-0002-51-0123456789");
    clic(form->boton("cmdAdd"));
    ASSERT_FALSE(form->editable());
    const Record fila = app.db.find(bancos.codigo, "00001").value();
    EXPECT_EQ(fila[bancos.n_oficina], "0002");
    EXPECT_EQ(fila[bancos.n_dc], "51");
    EXPECT_EQ(fila[bancos.cc], "2100-0002-51-0123456789");
}

} // namespace
} // namespace tavorix::test
