// What the company's and the directory's cards show of their rows: partners without a code and in the order
// they came, records without a picture.
#include "clases/pantallas/directorio.h"
#include "forms/directory/ficha_sociedad.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace tavorix::test {
namespace {

using LoQueFaltaTest = ConPantallas;

// The partner buttons for a row go on only when the row the list stands on names a partner; as the user comes
// back to the card they follow the row he stands on, and a click on them for a row that names nobody says so.
TEST_F(LoQueFaltaTest, ThePartnerButtonsFollowWhetherTheRowStoodOnNamesAPartner)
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

// The company's partners are listed in the order they were added, not by their codes.
TEST_F(LoQueFaltaTest, ThePartnersAreListedInTheOrderTheyWereAdded)
{
    app.db.execute("UPDATE soc_apa SET codigo = '00009' WHERE soc_id = '00001' AND codigo = '00001'");
    auto ficha = abrirFicha<FichaSociedad>(pantallas::fichaSociedad, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->socios()->rowCount(), 2);
    EXPECT_EQ(ficha->socios()->item(0, 0)->text(), "00009");
    EXPECT_EQ(ficha->socios()->item(1, 0)->text(), "00002");
}

// A record without a picture shows the pictures folder's own "no photo" picture on the page that holds the
// picture, on the client's and the builder's cards and the company's alike.
TEST_F(LoQueFaltaTest, ARecordWithoutAPictureShowsTheFoldersNoPhotoPicture)
{
    const QString bmps = app.carpetas.ruta("BMPS");
    QDir().mkpath(bmps);
    QImage dibujo(20, 20, QImage::Format_RGB32);
    dibujo.fill(Qt::red);
    ASSERT_TRUE(dibujo.save(bmps + "/Sinfoto.gif", "PNG"));
    app.db.execute("UPDATE clientes SET foto = ''");
    app.db.execute("UPDATE contrata SET foto = ''");
    app.db.execute("UPDATE soc_prof SET soc_logo = ''");
    const std::pair<Ficha, QString> casos[] = {{pantallas::fichaCliente, "Notas/Imagen"},
                                               {pantallas::fichaContrata, "Notas/Imagen"},
                                               {pantallas::fichaSociedad, "Logotipo y Notas"}};
    for (const auto& [ficha, nombrePagina] : casos) {
        SCOPED_TRACE(ficha.nombre);
        std::unique_ptr<Formulario> pantalla = abrir(ficha, Apertura{Accion::Editar, "00001"});
        ASSERT_TRUE(pantalla);
        auto* paginas = pantalla->findChild<QTabWidget*>();
        ASSERT_TRUE(paginas);
        int pagina = 0;
        while (pagina < paginas->count() && paginas->tabText(pagina).remove('&') != nombrePagina)
            ++pagina;
        ASSERT_LT(pagina, paginas->count());
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(pagina).center());
        QColor visto;
        for (QLabel* etiqueta : paginas->widget(pagina)->findChildren<QLabel*>())
            if (!etiqueta->pixmap().isNull()) {
                const QImage imagen = etiqueta->pixmap().toImage();
                visto = imagen.pixel(imagen.width() / 2, imagen.height() / 2);
            }
        EXPECT_EQ(visto, QColor(Qt::red));
    }
}

} // namespace
} // namespace tavorix::test
