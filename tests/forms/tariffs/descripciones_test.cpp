/*
 * Stores one tariff description through its editor window, then asks for it again under the same
 * key and under two others. Saving and reading meet only in the table behind app.db, so the first
 * window must have saved before the later ones are made. For the keys without a text, the message
 * is announced to guion beforehand, because the window gives it while it is being created.
 */
#include "forms/tariffs/ayuda_tarifas.h"

#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace tavorix::test {
namespace {

using Descripciones = ConPantallas;

// A college's tariff and the general tariff of the same kind and code keep descriptions of their own: the one
// written for the college is not read for the general tariff, nor for the same code of another kind.
TEST_F(Descripciones, EachVersionAndCollegeOfATariffHasItsOwnDescription)
{
    {
        // The block destroys the editing window before the checks, so what follows reads the
        // stored row and not a text still held by a widget.
        auto ventana = abrir(pantallas::ayudaTarifas, {.tipo = "1",
                                                       .version = "C",
                                                       .colegio = 37,
                                                       .tarifa = "Q9",
                                                       .descripcion = "EJEMPLO Honorarios",
                                                       .editar = true});
        auto& ayuda = dynamic_cast<AyudaTarifas&>(*ventana);
        QTest::mouseClick(ayuda.texto()->viewport(), Qt::LeftButton);
        teclear("Tarifa del colegio");
        clic(ayuda.findChild<QToolButton*>("Guardar cambios"));
        clic(ayuda.boton("Cmdaceptar"));
    }
    ASSERT_EQ(app.db.count(help_tar), 1);
    const Record guardada = app.db.first(help_tar).value();
    EXPECT_EQ(guardada[help_tar.tipo], "1");
    EXPECT_EQ(guardada[help_tar.version], "C");
    EXPECT_EQ(guardada[help_tar.colegio], 37);
    EXPECT_EQ(guardada[help_tar.tarifa].trimmed(), "Q9");
    EXPECT_EQ(guardada[help_tar.descripc], "EJEMPLO Honorarios");

    auto propia = abrir(pantallas::ayudaTarifas, {.tipo = "1", .version = "C", .colegio = 37, .tarifa = "Q9"});
    EXPECT_EQ(dynamic_cast<AyudaTarifas&>(*propia).texto()->toPlainText().trimmed(), "Tarifa del colegio");

    // The first key differs from the stored one in version and college, the second in type alone.
    // Q9 is common to all three, so a lookup by code only would find the text and fail here.
    const pantallas::PeticionDescripcion otras[] = {
        {.tipo = "1", .version = "A", .colegio = 0, .tarifa = "Q9"},
        {.tipo = "2", .version = "C", .colegio = 37, .tarifa = "Q9"},
    };
    for (const auto& otra : otras) {
        SCOPED_TRACE(otra.tipo.toStdString() + otra.version.toStdString());
        guion.espera("No hay descripción para la tarifa seleccionada Q9");
        auto ventana = registro.crear(app, pantallas::ayudaTarifas, otra);
        EXPECT_TRUE(ventana->cerradoAlAbrir());
        EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX");
    }
}

} // namespace
} // namespace tavorix::test
