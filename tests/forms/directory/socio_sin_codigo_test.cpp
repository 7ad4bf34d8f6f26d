// A company's partner row that names nobody, as data brought from elsewhere may hold.
#include "clases/pantallas/directorio.h"
#include "forms/directory/ficha_sociedad.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QTableWidget>
#include <QToolButton>

namespace tavorix::test {
namespace {

using SocioSinCodigoTest = ConPantallas;

// The partner buttons for a row go on only when the row the list stands on names a partner; as the user comes
// back to the card they follow the row he stands on, and a click on them for a row that names nobody says so.
TEST_F(SocioSinCodigoTest, ThePartnerButtonsFollowWhetherTheRowStoodOnNamesAPartner)
{
    app.db.execute("UPDATE soc_apa SET codigo = '' WHERE soc_id = '00001' AND codigo = '00001'");
    auto ficha = abrirFicha<FichaSociedad>(pantallas::fichaSociedad, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->socios()->rowCount(), 2);
    const auto botones = [&] {
        std::vector<QToolButton*> encontrados;
        for (const char* tip : {"Editar Socio", "Borrar Socio", "Ver Detalle"})
            for (auto* boton : ficha->findChildren<QToolButton*>())
                if (boton->toolTip() == tip)
                    encontrados.push_back(boton);
        return encontrados;
    };
    ASSERT_EQ(botones().size(), 3u);
    ASSERT_EQ(ficha->socios()->currentRow(), 0);
    for (QToolButton* boton : botones())
        EXPECT_FALSE(boton->isEnabled()) << boton->toolTip().toStdString();

    // Standing on the partner who has a code, the buttons are there once the user is back on the card.
    clicCelda(ficha->socios(), 1);
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(ficha.get());
    QApplication::processEvents();
    for (QToolButton* boton : botones())
        EXPECT_TRUE(boton->isEnabled()) << boton->toolTip().toStdString();

    // Back on the row without a code, a button pressed before the card was left again only says so.
    clicCelda(ficha->socios(), 0);
    const struct {
        const char* tip;
        const char* mensaje;
    } casos[] = {{"Editar Socio", "No se ha seleccionado un Socio"},
                 {"Borrar Socio", "No se ha seleccionado Socio"},
                 {"Ver Detalle", "No se ha seleccionado un Socio"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tip);
        QToolButton* boton = nullptr;
        for (auto* b : botones())
            if (b->toolTip() == caso.tip)
                boton = b;
        ASSERT_TRUE(boton);
        if (!boton->isEnabled())
            break;
        guion.espera(caso.mensaje);
        clic(boton);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Socio desconocido");
        EXPECT_EQ(ficha->socios()->rowCount(), 2);
    }
}

} // namespace
} // namespace tavorix::test
