#include "clases/controles/imagen.h"
#include "clases/pantallas/directorio.h"
#include "platform/os/paths.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"
#include "support/practica/guion.h"
#include "support/prueba.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace tavorix::test {
namespace {

TEST(CajaImagen, KeepsTheNameOfAPictureOfItsFolderAndRefusesOthers)
{
    const QTemporaryDir raiz;
    const QString carpeta = raiz.filePath("BMPS");
    QDir().mkpath(carpeta);
    QImage(8, 8, QImage::Format_RGB32).save(carpeta + "/logo.png");
    QImage(8, 8, QImage::Format_RGB32).save(raiz.filePath("fuera.png"));

    Guion guion;
    CajaImagen caja(guion, carpeta);
    int ediciones = 0;
    caja.alEditar = [&] { ++ediciones; };

    guion.elige({carpeta + "/logo.png"});
    caja.elegir();
    EXPECT_EQ(caja.valor().toText(), "logo.png");

    guion.elige({raiz.filePath("fuera.png")}).espera("La imagen seleccionada debe estar en la carpeta");
    caja.elegir();
    EXPECT_EQ(caja.valor().toText(), "logo.png");

    guion.elige({raiz.filePath("notas.txt")})
        .espera("no es un archivo tipo BMP, GIF, JPG o PNG")
        .espera("debe estar en la carpeta");
    caja.elegir();
    EXPECT_EQ(caja.valor().toText(), "logo.png");

    // Cancelling asks whether to drop the picture; No is the default and keeps it.
    guion.elige({}).espera("¿Desea eliminar la imagen logo.png?", Respuesta::No);
    caja.elegir();
    EXPECT_EQ(caja.valor().toText(), "logo.png");
    guion.elige({}).espera("¿Desea eliminar la imagen logo.png?", Respuesta::Si);
    caja.elegir();
    EXPECT_EQ(caja.valor().toText(), "");
    EXPECT_EQ(ediciones, 2);

    // A name longer than the field that keeps it would be stored cut, naming no file: it is refused.
    CajaImagen corta(guion, carpeta, 8);
    QImage(8, 8, QImage::Format_RGB32).save(carpeta + "/logotipo.png");
    guion.elige({carpeta + "/logotipo.png"}).espera("no puede tener más de 8 caracteres");
    corta.elegir();
    EXPECT_EQ(corta.valor().toText(), "");
    guion.elige({carpeta + "/logo.png"});
    corta.elegir();
    EXPECT_EQ(corta.valor().toText(), "logo.png");
}

// The four kinds of picture are taken whatever the case of their extension; a JPEG named .jpeg is not one; a
// picture of a folder inside the pictures' folder is named with that folder.
TEST(CajaImagen, TakesTheFourKindsInAnyCaseAndNoOther)
{
    const QTemporaryDir raiz;
    const QString carpeta = raiz.filePath("BMPS");
    QDir().mkpath(carpeta);
    Guion guion;
    CajaImagen caja(guion, carpeta);
    for (const char* nombre : {"A.JPG", "b.Png", "c.gif", "d.BmP"}) {
        SCOPED_TRACE(nombre);
        QImage(8, 8, QImage::Format_RGB32).save(carpeta + "/" + nombre, "PNG");
        guion.elige({carpeta + "/" + nombre});
        caja.elegir();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(caja.valor().toText(), nombre);
    }
    QImage(8, 8, QImage::Format_RGB32).save(carpeta + "/e.jpeg", "JPG");
    guion.elige({carpeta + "/e.jpeg"})
        .espera("La imagen seleccionada no es un archivo tipo BMP, GIF, JPG o PNG");
    caja.elegir();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(caja.valor().toText(), "d.BmP");
    EXPECT_EQ(guion.mensajes.back().titulo, "Aviso");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);

    // One of a folder inside keeps that folder, so that the name finds it again.
    QDir(carpeta).mkpath("obras");
    QImage(8, 8, QImage::Format_RGB32).save(carpeta + "/obras/f.png", "PNG");
    guion.elige({carpeta + "/obras/f.png"});
    caja.elegir();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(caja.valor().toText(), "obras/f.png");
    EXPECT_TRUE(QFileInfo::exists(QDir(carpeta).filePath(caja.valor().toText())));
}

// The enlarged view is captioned with the picture's name and closed by the standard Aceptar button.
TEST(VisorImagen, IsCaptionedWithThePictureAndClosesWithAceptar)
{
    const QTemporaryDir raiz;
    QImage(8, 8, QImage::Format_RGB32).save(raiz.filePath("logo.png"));
    VisorImagen visor(raiz.filePath("logo.png"), {400, 220}, VisorImagen::Ajuste::Isometrico);
    visor.show();
    EXPECT_EQ(visor.windowTitle(), "Imagen  [logo.png]");
    EXPECT_EQ(visor.size(), QSize(501, 226));
    auto* aceptar = visor.findChild<QPushButton*>("cmdaceptar");
    ASSERT_TRUE(aceptar);
    EXPECT_EQ(aceptar->text(), "&Aceptar");
    EXPECT_EQ(aceptar->toolTip(), "Aceptar");
    clic(aceptar);
    EXPECT_FALSE(visor.isVisible());
}

// Each option of the enlarged view draws the picture its way in the picture area: Recortar at its own size,
// Isométrico as large as fits keeping its proportions, Estirar filling the area; a height typed in "Alto" sizes
// the form six pixels taller and the picture follows.
TEST(VisorImagen, EachOptionDrawsThePictureItsWayInTheArea)
{
    const QTemporaryDir raiz;
    QImage(40, 20, QImage::Format_RGB32).save(raiz.filePath("alzado.png"));
    VisorImagen visor(raiz.filePath("alzado.png"), {400, 220}, VisorImagen::Ajuste::Isometrico);
    visor.show();
    QApplication::setActiveWindow(&visor);
    QApplication::processEvents();
    const auto dibujo = [&visor] {
        for (QLabel* etiqueta : visor.findChildren<QLabel*>())
            if (!etiqueta->pixmap().isNull())
                return etiqueta->pixmap().size();
        return QSize();
    };
    const auto elegir = [&visor](const QString& texto) {
        for (QRadioButton* opcion : visor.findChildren<QRadioButton*>())
            if (opcion->text().remove('&') == texto)
                clic(opcion);
        QApplication::processEvents();
    };
    EXPECT_EQ(dibujo(), QSize(400, 200));
    elegir("Recortar");
    EXPECT_EQ(dibujo(), QSize(40, 20));
    elegir("Estirar");
    EXPECT_EQ(dibujo(), QSize(400, 220));
    elegir("Isométrico");
    EXPECT_EQ(dibujo(), QSize(400, 200));

    elegir("Estirar");
    QSpinBox* alto = nullptr;
    for (QSpinBox* giro : visor.findChildren<QSpinBox*>())
        if (giro->value() == 220)
            alto = giro;
    ASSERT_TRUE(alto);
    alto->setFocus();
    alto->selectAll();
    teclear("300");
    pulsar(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(visor.height(), 306);
    EXPECT_EQ(dibujo(), QSize(400, 300));
}

using ImagenDeFicha = ConPantallas;

// The picture box's buttons show the hand and say what they do, in the tip and on the status bar; the name box
// only shows the name, of at most 50 characters.
TEST_F(ImagenDeFicha, ThePictureButtonsShowTheHandAndSayWhatTheyDo)
{
    std::unique_ptr<Formulario> ficha = abrir(pantallas::fichaCliente, Apertura{Accion::Editar, "00001"});
    auto* caja = ficha->findChild<QGroupBox*>("foto");
    ASSERT_TRUE(caja);
    const struct {
        const char* nombre;
        const char* consejo;
        const char* estado;
    } botones[] = {
        {"CmdBuscarLogo", "Selecionar Imagen", "Seleccionar archivo de imagen"},
        {"CmdImagen", "Ver Imagen", "Ver imagen ampliada"},
    };
    for (const auto& esperado : botones) {
        auto* boton = caja->findChild<QAbstractButton*>(esperado.nombre);
        ASSERT_TRUE(boton) << esperado.nombre;
        EXPECT_EQ(boton->cursor().shape(), Qt::PointingHandCursor) << esperado.nombre;
        EXPECT_EQ(boton->toolTip(), esperado.consejo);
        EXPECT_EQ(boton->statusTip(), esperado.estado);
    }
    auto* nombre = caja->findChild<QLineEdit*>("ArchivoLogo");
    ASSERT_TRUE(nombre);
    EXPECT_TRUE(nombre->isReadOnly());
    EXPECT_EQ(nombre->maxLength(), 50);
}

// A client's picture, chosen on his card by its button and stored with the card: the dialog opens in the
// pictures folder; a cancel asks nothing while there is no picture, and with one asks, No by default; the
// enlarged view starts at its picture area, keeping proportions, and never gets smaller than its minimum.
TEST_F(ImagenDeFicha, AClientsPictureIsChosenOnHisCardAndStoredWithIt)
{
    const QString bmps = app.carpetas.ruta("BMPS");
    QDir().mkpath(bmps);
    QImage(40, 20, QImage::Format_RGB32).save(bmps + "/casa.jpg");
    std::unique_ptr<Formulario> ficha = abrir(pantallas::fichaCliente, Apertura{Accion::Editar, "00001"});
    auto* paginas = ficha->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    auto* pestanas = paginas->findChild<QTabBar*>();
    for (int n = 0; n < paginas->count(); ++n)
        if (paginas->tabText(n).remove('&') == "Notas/Imagen")
            QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(n).center());
    auto* caja = ficha->findChild<QGroupBox*>("foto");
    ASSERT_TRUE(caja && caja->isVisible());
    auto* buscar = caja->findChild<QAbstractButton*>("CmdBuscarLogo");
    auto* nombre = caja->findChild<QLineEdit*>("ArchivoLogo");
    ASSERT_TRUE(buscar && nombre);
    ASSERT_EQ(nombre->text(), "");

    guion.elige({});
    clic(buscar);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(guion.mensajes.empty());
    ASSERT_FALSE(guion.peticiones.empty());
    const PeticionDeArchivo& peticion = guion.peticiones.back();
    EXPECT_EQ(peticion.titulo, "Seleccionar imagen");
    EXPECT_EQ(peticion.boton, "Seleccionar");
    EXPECT_EQ(QDir(peticion.inicial).canonicalPath(), QDir(bmps).canonicalPath());
    for (const char* clase : {"*.jpg", "*.bmp", "*.gif", "*.png"})
        EXPECT_TRUE(peticion.filtro.contains(clase, Qt::CaseInsensitive)) << clase;

    guion.elige({bmps + "/casa.jpg"});
    clic(buscar);
    EXPECT_EQ(nombre->text(), "casa.jpg");

    // A picture from another folder is refused by a question with three buttons, whichever is pressed, and
    // the previous picture comes back.
    const QString fuera = carpeta.filePath("patio.jpg");
    QImage(40, 20, QImage::Format_RGB32).save(fuera);
    guion.elige({fuera}).espera("La imagen seleccionada debe estar en la carpeta " +
                                    QFileInfo(bmps).absoluteFilePath().toUpper(),
                                Respuesta::Continuar);
    clic(buscar);
    ASSERT_TRUE(guion.cumplido());
    const Mensaje& fueraDeCarpeta = guion.mensajes.back();
    EXPECT_EQ(fueraDeCarpeta.titulo, "Aviso");
    EXPECT_EQ(fueraDeCarpeta.icono, Icono::Pregunta);
    EXPECT_EQ(fueraDeCarpeta.botones, Botones::CancelarReintentarContinuar);
    EXPECT_FALSE(fueraDeCarpeta.porDefecto.has_value()) << "the first button, Cancel, is the default";
    EXPECT_EQ(nombre->text(), "casa.jpg");
    guion.mensajes.clear();
    guion.elige({}).espera("¿Desea eliminar la imagen casa.jpg?", Respuesta::No);
    clic(buscar);
    ASSERT_TRUE(guion.cumplido());
    const Mensaje& pregunta = guion.mensajes.back();
    EXPECT_EQ(pregunta.titulo, "Imagen no seleccionada");
    EXPECT_EQ(pregunta.icono, Icono::Aviso);
    EXPECT_EQ(pregunta.botones, Botones::SiNo);
    EXPECT_EQ(pregunta.porDefecto, Respuesta::No);
    EXPECT_EQ(nombre->text(), "casa.jpg");

    QString titulo;
    QSize tamano;
    QSize reducido;
    QSize arrastrado;
    int tecleado = 0;
    bool crecio = false;
    bool isometrico = false;
    alAbrirse([&](QWidget& visor) {
        titulo = visor.windowTitle();
        tamano = visor.size();
        for (QRadioButton* opcion : visor.findChildren<QRadioButton*>())
            if (opcion->text().remove('&') == "Isométrico")
                isometrico = opcion->isChecked();
        // Dragged larger, the spinners follow the picture area; a width typed in them sizes the form.
        auto giros = visor.findChildren<QSpinBox*>();
        const auto dibujo = [&visor] {
            for (QLabel* etiqueta : visor.findChildren<QLabel*>())
                if (!etiqueta->pixmap().isNull())
                    return etiqueta->pixmap().size();
            return QSize();
        };
        if (giros.size() == 2) {
            const QSize antes = dibujo();
            visor.resize(700, 400);
            QApplication::processEvents();
            arrastrado = {giros[0]->value(), giros[1]->value()};
            crecio = dibujo().width() > antes.width();
            giros[0]->setFocus();
            giros[0]->selectAll();
            teclear("500");
            pulsar(Qt::Key_Tab);
            tecleado = visor.width();
        }
        visor.resize(100, 100);
        QApplication::processEvents();
        reducido = visor.size();
        clic(visor.findChild<QPushButton*>("cmdaceptar"));
    });
    clic(caja->findChild<QAbstractButton*>("CmdImagen"));
    EXPECT_EQ(titulo, "Imagen  [casa.jpg]");
    EXPECT_EQ(tamano, QSize(501, 226));
    EXPECT_TRUE(isometrico);
    EXPECT_EQ(reducido, QSize(281, 186));
    EXPECT_EQ(arrastrado, QSize(599, 394)) << "700 - 101 and 400 - 6";
    EXPECT_EQ(tecleado, 601) << "500 + 101";
    EXPECT_TRUE(crecio) << "the picture fills the larger area, keeping its proportions";

    // A double click on the picture opens the same view.
    QString porDobleClic;
    alAbrirse([&](QWidget& visor) {
        porDobleClic = visor.windowTitle();
        clic(visor.findChild<QPushButton*>("cmdaceptar"));
    });
    for (QLabel* dibujo : caja->findChildren<QLabel*>())
        if (!dibujo->pixmap().isNull())
            QTest::mouseDClick(dibujo, Qt::LeftButton);
    EXPECT_EQ(porDobleClic, "Imagen  [casa.jpg]");

    clic(ficha->findChild<QPushButton*>("Cmdaceptar1"));
    const std::optional<Record> cliente = app.db.first(clientes, where(clientes.codigo, QString("00001")));
    ASSERT_TRUE(cliente);
    EXPECT_EQ((*cliente)[clientes.foto], "casa.jpg");
}

// A picture named as the placeholder is shown in the enlarged view as it is drawn, clipped, like a record
// without a picture.
TEST_F(ImagenDeFicha, ThePlaceholderIsShownClippedInTheEnlargedView)
{
    const QString bmps = app.carpetas.ruta("BMPS");
    QDir().mkpath(bmps);
    QImage(40, 20, QImage::Format_RGB32).save(bmps + "/SinFoto.png");
    app.db.execute("UPDATE clientes SET foto = 'SinFoto.png' WHERE codigo = '00001'");
    std::unique_ptr<Formulario> ficha = abrir(pantallas::fichaCliente, Apertura{Accion::Editar, "00001"});
    auto* paginas = ficha->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    auto* pestanas = paginas->findChild<QTabBar*>();
    for (int n = 0; n < paginas->count(); ++n)
        if (paginas->tabText(n).remove('&') == "Notas/Imagen")
            QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(n).center());
    auto* caja = ficha->findChild<QGroupBox*>("foto");
    ASSERT_TRUE(caja && caja->isVisible());
    auto* ver = caja->findChild<QAbstractButton*>("CmdImagen");
    QString elegida;
    QString titulo;
    alAbrirse([&](QWidget& visor) {
        titulo = visor.windowTitle();
        for (QRadioButton* opcion : visor.findChildren<QRadioButton*>())
            if (opcion->isChecked())
                elegida = opcion->text().remove('&');
        clic(visor.findChild<QPushButton*>("cmdaceptar"));
    });
    clic(ver);
    EXPECT_EQ(titulo, "Imagen  [SinFoto.png]");
    EXPECT_EQ(elegida, "Recortar");
}

// Each currency of the shipped table has its picture in the installation's pictures, shown beside every list
// of currencies, rather than the blank that stands in for a missing one.
TEST_F(ImagenDeFicha, EachShippedCurrencyHasAPictureOfItsOwn)
{
    app.db.execute("DELETE FROM moneda");
    referencia::cargarArchivo(app.db, moneda, sourcePath("datos/moneda.csv"));
    const QImage enBlanco(os::resolve(app.carpetas.ruta("BMPS"), "nada.bmp"));
    ASSERT_FALSE(enBlanco.isNull());
    const Records monedas = app.db.select(moneda);
    ASSERT_FALSE(monedas.empty());
    for (const Record& fila : monedas) {
        SCOPED_TRACE(fila[moneda.abreviado].toStdString());
        const QImage imagen = imagenDeMoneda(app, fila[moneda.abreviado]).toImage();
        ASSERT_FALSE(imagen.isNull());
        EXPECT_NE(imagen.convertToFormat(QImage::Format_RGB32), enBlanco.convertToFormat(QImage::Format_RGB32));
    }
}

} // namespace
} // namespace tavorix::test
