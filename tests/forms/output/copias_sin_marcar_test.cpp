#include "clases/pantallas/impresion.h"
#include "forms/output/imcopias.h"
#include "platform/report/previewer.h"
#include "support/pantallas/pantallas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace tavorix::test {
namespace {

class CopiasSinMarcar : public ConPantallas {
protected:
    std::unique_ptr<Imcopias> abrirDialogo(const PeticionImpresion& peticion)
    {
        std::unique_ptr<Formulario> formulario = abrir(pantallas::imcopias, peticion);
        return std::unique_ptr<Imcopias>(dynamic_cast<Imcopias*>(formulario.release()));
    }
};

// Without a first caption there are no copy rows, whatever the other three say: the whole group, "Otro"
// included, stays out of sight on the printer too.
TEST_F(CopiasSinMarcar, ABlankFirstCaptionShowsNoCopyRowsAtAll)
{
    auto dialogo =
        abrirDialogo({.archivo = "l_client",
                      .titulos = {" ", "EJEMPLAR PARA EL CLIENTE", "EJEMPLAR PARA EL COLEGIADO", "OTRO"},
                      .ejemplares = "02020202"});
    ASSERT_FALSE(dialogo->cerradoAlAbrir());
    dialogo->show();
    clicCelda(dialogo->findChild<QListWidget*>("salidas"), int(Salida::Impresora));
    EXPECT_FALSE(dialogo->findChild<QGroupBox*>("ejemplares")->isVisible());
    for (const char* fila : {"ejemplar1", "ejemplar2", "ejemplar3", "ejemplar4", "otro"})
        EXPECT_FALSE(dialogo->findChild<QCheckBox*>(fila)->isVisible()) << fila;
}

// The preview counts the ticked copy rows; with every row unticked on the printer and the preview chosen
// again, the previewer shows one copy.
TEST_F(CopiasSinMarcar, APreviewWithEveryRowUntickedShowsOneCopy)
{
    auto dialogo =
        abrirDialogo({.archivo = "l_tecnic", .titulos = {"COLEGIO", "CLIENTE"}, .ejemplares = "02030101"});
    dialogo->show();
    auto* salidas = dialogo->findChild<QListWidget*>("salidas");
    clicCelda(salidas, int(Salida::Impresora));
    for (const char* fila : {"ejemplar1", "ejemplar2"}) {
        auto* marca = dialogo->findChild<QCheckBox*>(fila);
        ASSERT_TRUE(marca->isChecked()) << fila;
        clic(marca);
        EXPECT_FALSE(marca->isChecked()) << fila;
    }
    EXPECT_EQ(dialogo->findChild<QSpinBox*>("copias1")->value(), 0);
    clicCelda(salidas, int(Salida::VistaPrevia));
    int copias = 0;
    alAbrirse([&](QWidget& ventana) {
        if (auto* visor = ventana.findChild<report::Previewer*>())
            copias = visor->copies();
        ventana.close();
    });
    clic(dialogo->findChild<QPushButton*>("aceptar"));
    EXPECT_EQ(copias, 1);
}

} // namespace
} // namespace tavorix::test
