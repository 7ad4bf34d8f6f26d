// The tariff picker and the tariff description as the user works them with the keyboard and the mouse: what
// picks a tariff and what does not, which rows are offered, and the formatting tools of a description.
#include "clases/pantallas/tarifas.h"
#include "clases/rejilla.h"
#include "forms/tariffs/ayuda_tarifas.h"
#include "forms/tariffs/buscar_tarifa.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace tavorix::test {
namespace {

class Picker : public ConPantallas {
protected:
    Picker()
    {
        app.db.execute("DELETE FROM hono_tab");
        app.ajustes._ncolegio = 3;
        EXPECT_TRUE(succeeds(app.db.transaction([&] {
            for (const auto& [codigo, version, colegio] : {std::tuple{"", "A", 0},
                                                           {"HA", "A", 0},
                                                           {"HB", "A", 7},
                                                           {"HN", "N", 0},
                                                           {"HC", "C", 3},
                                                           {"HD", "C", 8}}) {
                Record fila = app.db.newRecord(hono_tab);
                fila.set(hono_tab.tarifa, codigo);
                fila.set(hono_tab.version, version);
                fila.set(hono_tab.colegio, colegio);
                fila.set(hono_tab.denominacion, QString("EJEMPLO ") + codigo);
                app.db.insert(hono_tab, fila);
            }
        })));
    }

    static std::optional<pantallas::TarifaElegida> elegida(const Formulario& ventana)
    {
        return std::any_cast<std::optional<pantallas::TarifaElegida>>(ventana.resultado());
    }

    static QStringList codigos(Rejilla& rejilla)
    {
        QStringList lista;
        for (int i = 0; i < rejilla.model()->rowCount(); ++i)
            lista << rejilla.model()->index(i, 0).data().toString().trimmed();
        lista.sort();
        return lista;
    }
};

// Version A is offered from every college, and only version A; the college's own versions only for the
// member's college. Enter and a double click on a row pick nothing: only Aceptar does, and a row without a
// code is no tariff to pick.
TEST_F(Picker, OnlyAceptarPicksAndARowWithoutACodeIsNoTariff)
{
    auto ventana = abrir(pantallas::buscarTarifa, {.tabla = "hono_tab", .posicion = "hb", .version = "A"});
    auto& picker = dynamic_cast<BuscarTarifa&>(*ventana);
    Rejilla& rejilla = *picker.rejilla();
    EXPECT_EQ(codigos(rejilla), (QStringList{"", "HA", "HB"}));
    ASSERT_GE(rejilla.filaActual(), 0);
    EXPECT_EQ(rejilla.model()->index(rejilla.filaActual(), 0).data().toString().trimmed(), "HB");

    pulsar(Qt::Key_Return);
    EXPECT_TRUE(ventana->isVisible()) << "Enter";
    const QModelIndex celda = rejilla.model()->index(rejilla.filaActual(), 1);
    QTest::mouseDClick(rejilla.viewport(), Qt::LeftButton, {}, rejilla.visualRect(celda).center());
    EXPECT_TRUE(ventana->isVisible()) << "double click";
    EXPECT_TRUE(guion.mensajes.empty());

    int vacia = -1;
    for (int i = 0; i < rejilla.model()->rowCount(); ++i)
        if (rejilla.model()->index(i, 0).data().toString().trimmed().isEmpty())
            vacia = i;
    ASSERT_GE(vacia, 0);
    clicCelda(&rejilla, vacia, 1);
    clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_FALSE(elegida(*ventana)) << "a row without a code";

    auto propias = abrir(pantallas::buscarTarifa, {.tabla = "hono_tab", .posicion = "", .version = "C"});
    EXPECT_EQ(codigos(*dynamic_cast<BuscarTarifa&>(*propias).rejilla()), QStringList{"HC"});
}

/// The description of the General Council's fees tariff "HA", opened to be edited.
class DescripcionDeHonorarios : public ConPantallas {
protected:
    AyudaTarifas& editarHonorarios(const QString& nombre = "EJEMPLO Honorarios")
    {
        ventana_ = abrir(
            pantallas::ayudaTarifas,
            {.tipo = "1", .version = "A", .colegio = 0, .tarifa = "HA", .descripcion = nombre, .editar = true});
        return dynamic_cast<AyudaTarifas&>(*ventana_);
    }

private:
    std::unique_ptr<Formulario> ventana_;
};

// In edit mode the formatting tools stand over the text: the font list on the text's font, the size list
// holding that font's sizes and standing on the text's size; "S" underlines the selection and a size chosen
// applies to it. Read only, no tool is shown and Aceptar stores nothing.
TEST_F(DescripcionDeHonorarios, TheFormattingToolsActOnTheSelection)
{
    AyudaTarifas& ayuda = editarHonorarios();
    QTextEdit* texto = ayuda.texto();
    auto* fuente = ayuda.findChild<QComboBox*>("Fuente");
    auto* tamano = ayuda.findChild<QComboBox*>("Tamano");
    ASSERT_TRUE(fuente && tamano);
    EXPECT_TRUE(fuente->isVisible());
    EXPECT_EQ(fuente->toolTip(), "Fuente");
    EXPECT_EQ(fuente->currentText(), QFontInfo(texto->currentFont()).family());
    EXPECT_GT(tamano->count(), 1);
    EXPECT_EQ(tamano->currentText(), QString::number(texto->currentFont().pointSize()));

    auto* subrayado = ayuda.findChild<QToolButton*>("Subrayado");
    ASSERT_TRUE(subrayado);
    EXPECT_EQ(subrayado->text(), "S");
    EXPECT_EQ(subrayado->toolTip(), "Subrayado");

    QTest::mouseClick(texto->viewport(), Qt::LeftButton);
    teclear("Tramos");
    texto->selectAll();
    clic(subrayado);
    QTextCursor cursor = texto->textCursor();
    cursor.setPosition(3);
    EXPECT_TRUE(cursor.charFormat().fontUnderline());

    texto->selectAll();
    ASSERT_LT(tamano->currentIndex() + 1, tamano->count());
    const QString elegido = tamano->itemText(tamano->currentIndex() + 1);
    tamano->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(tamano->currentText(), elegido);
    cursor = texto->textCursor();
    cursor.setPosition(3);
    EXPECT_EQ(QString::number(cursor.charFormat().font().pointSize()), elegido);

    clic(ayuda.boton("Cmdaceptar"));
    ASSERT_EQ(app.db.count(help_tar), 1);

    auto lectura = abrir(pantallas::ayudaTarifas, {.tipo = "1", .version = "A", .colegio = 0, .tarifa = "HA"});
    auto& leida = dynamic_cast<AyudaTarifas&>(*lectura);
    EXPECT_EQ(leida.windowTitle(), "Descripción de la Tarifa: HA [EJEMPLO Honorarios]");
    for (const char* herramienta : {"Fuente", "Tamano", "Subrayado", "Guardar cambios"}) {
        auto* control = leida.findChild<QWidget*>(herramienta);
        EXPECT_FALSE(control && control->isVisible()) << herramienta;
    }
    const QString antes = app.db.first(help_tar).value()[help_tar.notas];
    clic(leida.boton("Cmdaceptar"));
    EXPECT_FALSE(leida.isVisible());
    EXPECT_EQ(QString(app.db.first(help_tar).value()[help_tar.notas]), antes);
}

// A description keeps the name it was made with: the caption shows it, and saving does not take the tariff's
// name as it stands now.
TEST_F(DescripcionDeHonorarios, ADescriptionKeepsTheNameItWasMadeWith)
{
    app.db.execute("INSERT INTO help_tar (tipo, version, colegio, tarifa, descripc, notas) "
                   "VALUES ('1', 'A', 0, 'HA', 'EJEMPLO Nombre de entonces', 'Antes')");
    AyudaTarifas& ayuda = editarHonorarios("EJEMPLO Nombre de ahora");
    EXPECT_EQ(ayuda.windowTitle(), "Descripción de la Tarifa: HA [EJEMPLO Nombre de entonces]");
    QTest::mouseClick(ayuda.texto()->viewport(), Qt::LeftButton);
    pulsar(Qt::Key_End);
    teclear(" y ahora");
    clic(ayuda.boton("Cmdaceptar"));
    EXPECT_FALSE(ayuda.isVisible());
    ASSERT_EQ(app.db.count(help_tar), 1);
    const Record fila = app.db.first(help_tar).value();
    EXPECT_EQ(QString(fila[help_tar.descripc]), "EJEMPLO Nombre de entonces");
    EXPECT_THAT(fila[help_tar.notas], Contiene("y ahora"));
}

// A new description saved with the button is no longer new: the close box then closes without a question and
// the description stays stored.
TEST_F(DescripcionDeHonorarios, OnceSavedANewDescriptionClosesWithoutAQuestion)
{
    auto ventana = abrir(pantallas::ayudaTarifas, {.tipo = "3",
                                                   .version = "C",
                                                   .colegio = 37,
                                                   .tarifa = "KA",
                                                   .descripcion = "EJEMPLO Por códigos",
                                                   .editar = true});
    auto& ayuda = dynamic_cast<AyudaTarifas&>(*ventana);
    QTest::mouseClick(ayuda.texto()->viewport(), Qt::LeftButton);
    teclear("Tramos por tipo de obra");
    clic(ayuda.findChild<QToolButton*>("Guardar cambios"));
    EXPECT_TRUE(ayuda.isVisible()) << "the button saves and stays";
    ayuda.close();
    EXPECT_FALSE(ayuda.isVisible());
    EXPECT_TRUE(guion.mensajes.empty());
    ASSERT_EQ(app.db.count(help_tar), 1);
    EXPECT_THAT(app.db.first(help_tar).value()[help_tar.notas], Contiene("Tramos por tipo de obra"));
}

// A font chosen in the list goes onto the selection, and the size list then holds that font's sizes.
TEST_F(DescripcionDeHonorarios, AFontChosenGoesOntoTheSelection)
{
    AyudaTarifas& ayuda = editarHonorarios();
    QTextEdit* texto = ayuda.texto();
    auto* fuente = ayuda.findChild<QComboBox*>("Fuente");
    auto* tamano = ayuda.findChild<QComboBox*>("Tamano");
    ASSERT_TRUE(fuente && tamano);
    ASSERT_GT(fuente->count(), 1);
    QTest::mouseClick(texto->viewport(), Qt::LeftButton);
    teclear("Tramos");
    texto->selectAll();
    fuente->setFocus();
    pulsar(fuente->currentIndex() + 1 < fuente->count() ? Qt::Key_Down : Qt::Key_Up);
    const QString elegida = fuente->currentText();
    ASSERT_NE(elegida, QFontInfo(texto->font()).family());
    QTextCursor cursor = texto->textCursor();
    cursor.setPosition(3);
    EXPECT_EQ(cursor.charFormat().font().family(), elegida);
    QStringList tamanos;
    for (int i = 0; i < tamano->count(); ++i)
        tamanos << tamano->itemText(i);
    QStringList esperados;
    for (const int puntos : QFontDatabase::pointSizes(elegida))
        esperados << QString::number(puntos);
    EXPECT_EQ(tamanos, esperados);
    ayuda.cancelar();
}

} // namespace
} // namespace tavorix::test
