// What the directory's screens read again as the user comes back to a page or a box.
#include "clases/pantallas/directorio.h"
#include "forms/directory/ficha_colegiado.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace tavorix::test {
namespace {

class AlDiaTest : public ConPantallas {};

QStringList textos(const QComboBox& lista)
{
    QStringList todos;
    for (int i = 0; i < lista.count(); ++i)
        todos << lista.itemText(i);
    return todos;
}

// The guarantee tiers may be changed in their own table while a member's card stands open: turning to the
// page of the guarantee, and entering its box, offer the year's tiers as they are now, with the member's own
// guarantee still the one shown.
TEST_F(AlDiaTest, TheGuaranteesAreReadAgainAsTheirPageIsShownAndTheirBoxEntered)
{
    app.db.execute("DELETE FROM segurotg");
    app.db.execute("INSERT INTO segurotg (garantia, garan_euro, anualidad) VALUES (25000000, 150253.03, 2024)");
    app.db.execute("UPDATE personal SET garantia_e = 150253.03, garantia_a = 2024 WHERE codigo = '00002'");
    auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar, "00002"});
    ASSERT_TRUE(ficha);
    QComboBox* garantias = ficha->garantias();
    ASSERT_EQ(textos(*garantias), QStringList{"150,253.03"});

    app.db.execute("INSERT INTO segurotg (garantia, garan_euro, anualidad) VALUES (50000000, 300506.05, 2024)");
    QTabBar* pestanas = ficha->findChild<QTabWidget*>()->tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
    EXPECT_EQ(textos(*garantias), (QStringList{"150,253.03", "300,506.05"}));
    EXPECT_EQ(garantias->currentText(), "150,253.03");

    app.db.execute("INSERT INTO segurotg (garantia, garan_euro, anualidad) VALUES (10000000, 60101.21, 2024)");
    ficha->control(personal.garantia_a)->widget()->setFocus();
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), garantias);
    EXPECT_EQ(textos(*garantias), (QStringList{"60,101.21", "150,253.03", "300,506.05"}));
    EXPECT_EQ(garantias->currentText(), "150,253.03");

    // Entered with the mouse, the box drops the list it has just read.
    app.db.execute("INSERT INTO segurotg (garantia, garan_euro, anualidad) VALUES (5000000, 30050.61, 2024)");
    ficha->control(personal.garantia_a)->widget()->setFocus();
    QTest::mouseClick(garantias, Qt::LeftButton);
    EXPECT_EQ(garantias->count(), 4);
    EXPECT_EQ(garantias->itemText(0), "30,050.61");
    garantias->hidePopup();
    ASSERT_EQ(QApplication::focusWidget(), garantias);
    EXPECT_EQ(garantias->currentText(), "150,253.03");

    // The tier chosen from what is offered now brings its own pesetas.
    pulsar(Qt::Key_Up);
    EXPECT_EQ(ficha->fila()[personal.garantia], 10000000);
    EXPECT_EQ(garantias->currentText(), "60,101.21");
    EXPECT_EQ(ficha->fila()[personal.garantia_e], *Decimal::parse(std::string_view("60101.21")));
}

// Every button of the directory's screens shows the hand as the mouse passes over it, as the framework's own
// buttons do: the cards', the lists' and the buttons beside a box alike. The registers' navigation bar and the
// arrows of a row of tabs keep their own pointers.
TEST_F(AlDiaTest, EveryButtonOfTheDirectoryShowsTheHand)
{
    app.db.execute(
        "INSERT INTO otrossoc (codigo, nombre, apellido1, apellido2) VALUES ('00001', 'Elena', 'Marcos', "
        "'Vidal')");
    app.ajustes._vistamaps = true;
    std::vector<std::pair<QString, std::unique_ptr<Formulario>>> pantallasAbiertas;
    for (const Ficha& ficha :
         {pantallas::fichaColegiado, pantallas::fichaSociedad, pantallas::fichaSocio, pantallas::fichaCliente,
          pantallas::fichaContrata, pantallas::fichaTecnico, pantallas::fichaColProfesional})
        pantallasAbiertas.emplace_back(ficha.nombre, abrir(ficha, Apertura{Accion::Editar, "00001"}));
    for (const Pantalla<>& registro : {pantallas::colProfesionales, pantallas::cPostal, pantallas::colegios,
                                       pantallas::municip, pantallas::tablaClientes, pantallas::tablaTecnicos})
        pantallasAbiertas.emplace_back(registro.nombre, abrir(registro));
    pantallasAbiertas.emplace_back("buscar_c", abrir(pantallas::buscarC, {"CLIENTE"}));
    pantallasAbiertas.emplace_back("buscarcp", abrir(pantallas::buscarcp, {"37002"}));
    const QStringList barra{"cmdTop",   "cmdPrev", "cmdNext", "cmdEnd",    "cmdFind",
                            "cmdPrint", "cmdAdd",  "cmdEdit", "cmdDelete", "cmdExit"};
    int vistos = 0;
    for (const auto& [nombre, pantalla] : pantallasAbiertas) {
        SCOPED_TRACE(nombre.toStdString());
        ASSERT_TRUE(pantalla);
        for (QAbstractButton* boton : pantalla->findChildren<QAbstractButton*>()) {
            if (boton->objectName().isEmpty() || qobject_cast<QCheckBox*>(boton) ||
                qobject_cast<QRadioButton*>(boton) || qobject_cast<QTabBar*>(boton->parentWidget()) ||
                barra.contains(boton->objectName()))
                continue;
            EXPECT_EQ(boton->cursor().shape(), Qt::PointingHandCursor) << boton->objectName().toStdString();
            ++vistos;
        }
    }
    EXPECT_GT(vistos, 40);
}

// A picture is looked for as its page is shown: one put into the pictures folder while the company's card or
// the clients' table stands open shows as the user turns to its page again.
TEST_F(AlDiaTest, APictureIsLookedForAsItsPageIsShown)
{
    const QString bmps = app.carpetas.ruta("BMPS");
    QDir().mkpath(bmps);
    app.db.execute("UPDATE soc_prof SET soc_logo = 'sello.png' WHERE codigo = '00001'");
    app.db.execute("UPDATE clientes SET foto = 'fachada.png' WHERE codigo = '00001'");
    const std::pair<const char*, QString> casos[] = {{"sello.png", "Logotipo y Notas"},
                                                     {"fachada.png", "Imagen"}};
    for (const auto& [archivo, nombrePagina] : casos) {
        SCOPED_TRACE(archivo);
        QFile::remove(bmps + '/' + archivo);
        std::unique_ptr<Formulario> pantalla =
            nombrePagina == "Imagen" ? abrir(pantallas::tablaClientes)
                                     : abrir(pantallas::fichaSociedad, Apertura{Accion::Editar, "00001"});
        ASSERT_TRUE(pantalla);
        auto* paginas = pantalla->findChild<QTabWidget*>();
        int pagina = 0;
        while (pagina < paginas->count() && paginas->tabText(pagina).remove('&') != nombrePagina)
            ++pagina;
        ASSERT_LT(pagina, paginas->count());
        const auto aPagina = [&](int cual) {
            QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(cual).center());
        };
        const auto centro = [&] {
            QColor visto;
            for (QLabel* etiqueta : paginas->widget(pagina)->findChildren<QLabel*>())
                if (!etiqueta->pixmap().isNull()) {
                    const QImage imagen = etiqueta->pixmap().toImage();
                    visto = imagen.pixel(imagen.width() / 2, imagen.height() / 2);
                }
            return visto;
        };
        aPagina(pagina);
        EXPECT_NE(centro(), QColor(Qt::blue));

        aPagina(0);
        QImage dibujo(20, 20, QImage::Format_RGB32);
        dibujo.fill(Qt::blue);
        ASSERT_TRUE(dibujo.save(bmps + '/' + archivo, "PNG"));
        aPagina(pagina);
        EXPECT_EQ(centro(), QColor(Qt::blue));
    }
}

} // namespace
} // namespace tavorix::test
