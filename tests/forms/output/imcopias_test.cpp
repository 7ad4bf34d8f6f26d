#include "clases/controles/cajas.h"
#include "clases/lista.h"
#include "clases/pantallas/impresion.h"
#include "forms/commissions/lista_encargos.h"
#include "forms/invoicing/buscar_f.h"
#include "forms/output/imcopias.h"
#include "forms/output/listados.h"
#include "inicio/ventana_principal.h"
#include "platform/os/paths.h"
#include "platform/report/previewer.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <csignal>
#include <sys/resource.h>

namespace tavorix::test {
namespace {

class ImcopiasTest : public ConPantallas {
protected:
    std::unique_ptr<Imcopias> abrirDialogo(const PeticionImpresion& peticion)
    {
        std::unique_ptr<Formulario> formulario = abrir(pantallas::imcopias, peticion);
        return std::unique_ptr<Imcopias>(dynamic_cast<Imcopias*>(formulario.release()));
    }

    /// The clients' listing written to the file typed, in that entry, as the user asks for it.
    void escribirClientesEn(Salida salida, const QString& ruta)
    {
        auto dialogo = abrirDialogo(clientes());
        clicCelda(hijo<QListWidget>(*dialogo, "salidas"), int(salida));
        ASSERT_EQ(enfocado(), "archivo");
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(ruta);
        clic(hijo<QPushButton>(*dialogo, "aceptar"));
        EXPECT_FALSE(dialogo->isVisible());
    }

    template <class W>
    static W* hijo(QWidget& ventana, const char* nombre)
    {
        return ventana.findChild<W*>(nombre);
    }

    static PeticionImpresion clientes()
    {
        return {.archivo = "C:\\otra\\l_client.doc", .etiqueta = "Listado de Clientes"};
    }
};

TEST_F(ImcopiasTest, UnaPlantillaQueFaltaNoAbreElDialogo)
{
    guion.espera("No se encuentra el fichero de informes: i_nada.FRX");
    EXPECT_TRUE(abrirDialogo({.archivo = "i_nada"})->cerradoAlAbrir());
    EXPECT_EQ(
        guion.mensajes.back().texto,
        "No se encuentra el fichero de informes: i_nada.FRX\ny no es posible visualizar e imprimir informes");
    EXPECT_EQ(guion.mensajes.back().titulo, "Error");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    guion.espera("No existe modelo de Registro de Intervención Profesional para el Colegio seleccionado");
    EXPECT_TRUE(abrirDialogo({.archivo = "i_irip37"})->cerradoAlAbrir());
    EXPECT_EQ(guion.mensajes.back().titulo, "Registro de I.P. inexistente");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
}

TEST_F(ImcopiasTest, FilasDeEjemplaresYSalidasQueOfrece)
{
    auto dialogo =
        abrirDialogo({.archivo = "l_client",
                      .titulos = {"EJEMPLAR PARA EL COLEGIO", " ", "EJEMPLAR PARA EL PROPIETARIO", ""},
                      .ejemplares = "02010301",
                      .pctiposalida = "11101100"});
    ASSERT_FALSE(dialogo->cerradoAlAbrir());
    EXPECT_TRUE(hijo<QCheckBox>(*dialogo, "ejemplar1")->isVisibleTo(dialogo.get()));
    EXPECT_FALSE(hijo<QCheckBox>(*dialogo, "ejemplar2")->isVisibleTo(dialogo.get()));
    EXPECT_TRUE(hijo<QCheckBox>(*dialogo, "ejemplar3")->isVisibleTo(dialogo.get()));
    EXPECT_EQ(hijo<QSpinBox>(*dialogo, "copias1")->value(), 2);
    EXPECT_EQ(hijo<QSpinBox>(*dialogo, "copias3")->value(), 3);
    EXPECT_EQ(dialogo->salida(), Salida::VistaPrevia);
    EXPECT_FALSE(hijo<QCheckBox>(*dialogo, "ejemplar1")->isEnabled()) << "the preview prints no copies";
    auto* carpeta = hijo<QToolButton>(*dialogo, "cmdArchivo");
    EXPECT_EQ(carpeta->text(), "") << "the folder button shows its picture alone";
    EXPECT_EQ(carpeta->toolTip(), "Selecionar destino");

    auto* salidas = hijo<QListWidget>(*dialogo, "salidas");
    QString ofrecidas;
    for (int i = 0; i < salidas->count(); ++i)
        ofrecidas += salidas->item(i)->flags() & Qt::ItemIsEnabled ? '1' : '0';
    EXPECT_EQ(ofrecidas, "11101100111");

    dialogo->elegirSalida(Salida::Impresora);
    auto* fila1 = hijo<QCheckBox>(*dialogo, "ejemplar1");
    EXPECT_TRUE(fila1->isEnabled());
    fila1->setChecked(false);
    EXPECT_EQ(hijo<QSpinBox>(*dialogo, "copias1")->value(), 0);
    fila1->setChecked(true);
    EXPECT_EQ(hijo<QSpinBox>(*dialogo, "copias1")->value(), 1);
}

TEST_F(ImcopiasTest, SinFilasDeEjemplaresSeVenTodasLasSalidas)
{
    // A listing has no copy rows, and the dialog is then no taller than its options: the list of outputs still
    // shows every entry without scrolling.
    auto dialogo = abrirDialogo(clientes());
    ASSERT_FALSE(dialogo->cerradoAlAbrir());
    dialogo->show();
    QApplication::processEvents();
    auto* salidas = hijo<QListWidget>(*dialogo, "salidas");
    const QRect ultima = salidas->visualItemRect(salidas->item(salidas->count() - 1));
    EXPECT_LE(ultima.bottom(), salidas->viewport()->height());
    EXPECT_EQ(salidas->verticalScrollBar()->maximum(), 0);
}

TEST_F(ImcopiasTest, ExportaAPdfConElNombrePorDefectoYCreaLaCarpeta)
{
    auto dialogo = abrirDialogo({.archivo = "l_client", .etiqueta = "Clientes 2024/03"});
    dialogo->elegirSalida(Salida::Pdf);
    auto* archivo = hijo<QLineEdit>(*dialogo, "archivo");
    const QString esperado = QDir(app.carpetas.trabajo).filePath("Listados e Informes/Clientes 2024_03.PDF");
    EXPECT_EQ(archivo->text(), esperado) << "the label's slash cannot make a folder";
    hijo<QCheckBox>(*dialogo, "abrir_documento")->setChecked(true);
    hijo<QCheckBox>(*dialogo, "enviar_email")->setChecked(true);
    EXPECT_FALSE(hijo<QCheckBox>(*dialogo, "abrir_documento")->isChecked());
    guion.espera("¿Permite que TAVORIX cree dicha carpeta?", Respuesta::Si);
    clic(hijo<QPushButton>(*dialogo, "aceptar"));
    EXPECT_TRUE(QFileInfo(esperado).size() > 1000);
    QWidget* correo = nullptr;
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana->objectName() == "FormCorreo" && ventana->isVisible())
            correo = ventana;
    ASSERT_NE(correo, nullptr) << "the e-mail form opens with the saved file";
    EXPECT_EQ(correo->findChild<QLineEdit*>("TextAsunto")->text(), "Clientes 2024_03.PDF");
    EXPECT_EQ(correo->windowTitle(), "Envio de e-mail [Clientes 2024_03.PDF]");
    EXPECT_TRUE(correo->findChild<QPushButton*>("CmdVer")->isEnabled()) << "the file is attached";
    delete correo; // before the practice it belongs to goes
    EXPECT_EQ(std::any_cast<bool>(dialogo->resultado()), true);
    EXPECT_FALSE(dialogo->isVisible());
}

// Without a code to ask for, the user starts on the first date of the range; the second takes today each time
// he enters it.
TEST_F(ImcopiasTest, SinCodigoSeEmpiezaPorLaFechaInicial)
{
    auto dialogo = abrirDialogo({.archivo = "l_client", .fechas = "fecha"});
    EXPECT_EQ(enfocado(), "fecha_inicial");
    auto* final = hijo<QWidget>(*dialogo, "fecha_final");
    QLineEdit* caja =
        qobject_cast<QLineEdit*>(final) ? qobject_cast<QLineEdit*>(final) : final->findChild<QLineEdit*>();
    ASSERT_TRUE(caja);
    EXPECT_EQ(caja->text(), "");
    QTest::mouseClick(caja, Qt::LeftButton);
    EXPECT_EQ(enfocado(), "fecha_final");
    EXPECT_EQ(caja->text(), app.hoy().toString());
}

TEST_F(ImcopiasTest, SinNombreDeArchivoOSinCodigoSeQuedaAbierto)
{
    auto dialogo = abrirDialogo({.archivo = "l_client", .dato = ""});
    dialogo->elegirSalida(Salida::Txt);
    hijo<QLineEdit>(*dialogo, "archivo")->setText(app.carpetas.trabajo + "/");
    clic(hijo<QCheckBox>(*dialogo, "abrir_documento"));
    clic(hijo<QCheckBox>(*dialogo, "abrir_documento"));
    ASSERT_EQ(enfocado(), "abrir_documento");
    guion.espera("Escriba el nombre el archivo a guardar");
    clic(hijo<QPushButton>(*dialogo, "aceptar"));
    EXPECT_EQ(guion.mensajes.back().titulo, "Archivo desconocido");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(enfocado(), "archivo");
    hijo<QLineEdit>(*dialogo, "archivo")->setText("   ");
    guion.espera("Escriba el nombre el archivo a guardar");
    clic(hijo<QPushButton>(*dialogo, "aceptar"));
    EXPECT_TRUE(dialogo->isVisible()) << "blanks name no file";
    dialogo->elegirSalida(Salida::VistaPrevia);
    guion.espera("Seleccione el código correspondiente");
    clic(hijo<QPushButton>(*dialogo, "aceptar"));
    EXPECT_EQ(guion.mensajes.back().titulo, "Código desconocido");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(enfocado(), "codigo");
}

TEST_F(ImcopiasTest, LaFechaFinalTomaHoySoloCuandoEstaVacia)
{
    auto dialogo = abrirDialogo({.archivo = "l_client", .fechas = "fecha"});
    auto* final = hijo<CajaFecha>(*dialogo, "fecha_final");
    final->texto()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(final->texto()->text(), "15-03-2024");
    final->mostrar(Date(2024, 1, 31));
    hijo<CajaFecha>(*dialogo, "fecha_inicial")->texto()->setFocus();
    final->texto()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(final->texto()->text(), "31-01-2024");
}

// A date that names no day is not taken for another: leaving its box, or accepting from it, says so and keeps
// the user there, and nothing is printed over a range he did not give.
TEST_F(ImcopiasTest, ADateThatNamesNoDayIsRefusedAndPrintsNothing)
{
    QFile plantilla(app.carpetas.ruta("REPORTS/l_fechas.FRX"));
    ASSERT_TRUE(plantilla.open(QIODevice::WriteOnly));
    plantilla.write("source encargos\ncolumn 10 \"Código\" = codigo\n");
    plantilla.close();
    auto dialogo = abrirDialogo({.archivo = "l_fechas", .fechas = "fecha", .etiqueta = "Fechas"});
    ASSERT_FALSE(dialogo->cerradoAlAbrir());
    dialogo->elegirSalida(Salida::Txt);
    const QString archivo = app.carpetas.trabajo + "/fechas.txt";
    QFile::remove(archivo);
    hijo<QLineEdit>(*dialogo, "archivo")->setText(archivo);
    QLineEdit* inicial = hijo<CajaFecha>(*dialogo, "fecha_inicial")->texto();
    inicial->setFocus();
    teclear("31-02-2024");
    guion.espera("La fecha introducida no es válida");
    pulsar(Qt::Key_Tab);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(enfocado(), "fecha_inicial");

    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("31-02-2024");
    guion.espera("La fecha introducida no es válida");
    clic(hijo<QPushButton>(*dialogo, "aceptar"));
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(enfocado(), "fecha_inicial");
    EXPECT_FALSE(QFile::exists(archivo));
}

// The first date's calendar button opens at today while the box is empty and at the day typed once one is;
// Esc leaves the box as it was and Enter writes the day chosen.
TEST_F(ImcopiasTest, TheFirstDatesCalendarOpensAtItsDayOrTodayAndEnterWritesTheDayChosen)
{
    auto dialogo = abrirDialogo({.archivo = "l_client", .fechas = "fecha"});
    auto* inicial = hijo<CajaFecha>(*dialogo, "fecha_inicial");
    auto* boton = inicial->findChild<QAbstractButton*>("Cmd_date1");
    ASSERT_TRUE(boton);
    const auto elegir = [&](std::initializer_list<Qt::Key> teclas) {
        QDate mostrada;
        alCaerCalendario(boton, [&](QWidget& calendario) {
            auto* mes = calendario.findChild<QCalendarWidget*>();
            mostrada = mes->selectedDate();
            for (Qt::Key tecla : teclas)
                QTest::keyClick(mes->focusWidget(), tecla);
        });
        return mostrada;
    };
    EXPECT_EQ(elegir({Qt::Key_Escape}), QDate(2024, 3, 15));
    EXPECT_EQ(inicial->texto()->text().remove(QRegularExpression("[-_ ]")), "");
    EXPECT_EQ(elegir({Qt::Key_Left, Qt::Key_Return}), QDate(2024, 3, 15));
    EXPECT_EQ(inicial->texto()->text(), "14-03-2024");
    EXPECT_EQ(inicial->fecha(), Date(2024, 3, 14));

    QTest::mouseClick(inicial->texto(), Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_Delete);
    teclear("01022024");
    EXPECT_EQ(elegir({Qt::Key_Escape}), QDate(2024, 2, 1));
    EXPECT_EQ(inicial->texto()->text(), "01-02-2024");
}

// A known college without a note of its own opens the dialog on the general note; an unknown one does not.
TEST_F(ImcopiasTest, LaNotaDeUnColegioSinModeloPropioUsaLaGeneral)
{
    QFile(app.carpetas.ruta("REPORTS/i_nota.FRX")).open(QIODevice::WriteOnly);
    EXPECT_FALSE(abrirDialogo({.archivo = "i_nota37.FRX", .dato = "00001"})->cerradoAlAbrir());
    guion.espera("No se encuentra el fichero de informes: i_nota0.FRX");
    EXPECT_TRUE(abrirDialogo({.archivo = "i_nota0.FRX"})->cerradoAlAbrir());
    EXPECT_TRUE(guion.cumplido());
}

TEST_F(ImcopiasTest, NotaDeEncargoDeUnEncargoQueNoExiste)
{
    QFile(app.carpetas.ruta("REPORTS/i_nota.FRX")).open(QIODevice::WriteOnly);
    auto dialogo = abrirDialogo({.archivo = "i_nota", .dato = "99999"});
    guion.espera("La Nota-Encargo seleccionada no existe");
    clic(hijo<QPushButton>(*dialogo, "aceptar"));
    EXPECT_TRUE(dialogo->isVisible());
}

TEST_F(ImcopiasTest, LaVistaPreviaSumaLasCopiasYDevuelveElEncargo)
{
    app.encargo.codigo = "00001";
    auto dialogo =
        abrirDialogo({.archivo = "l_tecnic", .titulos = {"COLEGIO", "CLIENTE"}, .ejemplares = "02010101"});
    hijo<QCheckBox>(*dialogo, "otro")->setChecked(true);
    app.encargo.codigo = "00002";
    int copias = 0;
    QString titulo;
    bool maximizada = false;
    alAbrirse([&](QWidget& ventana) {
        titulo = ventana.windowTitle();
        maximizada = ventana.windowState() & Qt::WindowMaximized;
        if (auto* visor = ventana.findChild<report::Previewer*>())
            copias = visor->copies();
        ventana.close();
    });
    clic(hijo<QPushButton>(*dialogo, "aceptar"));
    EXPECT_EQ(titulo, "Vista previa: [l_tecnic.FRX]");
    EXPECT_TRUE(maximizada);
    EXPECT_EQ(copias, 4) << "rows 1 and 2 with 2 and 1 copies, and Otro";
    EXPECT_EQ(dialogo->corridas, QStringList{""}) << "the preview prints no footer caption";
    dialogo.reset();
    EXPECT_EQ(app.encargo.codigo, "00001");
}

// The preview's toolbar has the large buttons of the program's own toolbar when the setting asks for them.
TEST_F(ImcopiasTest, ThePreviewsButtonsFollowTheLargeButtonsSetting)
{
    std::map<bool, int> lado;
    for (const bool grandes : {false, true}) {
        app.ajustes._bigbotonesbarra = grandes;
        auto dialogo = abrirDialogo({.archivo = "l_tecnic"});
        alAbrirse([&](QWidget& ventana) {
            if (auto* barra = ventana.findChild<QToolBar*>())
                lado[grandes] = barra->iconSize().width();
            ventana.close();
        });
        clic(hijo<QPushButton>(*dialogo, "aceptar"));
    }
    ASSERT_GT(lado[false], 0) << "the preview has its toolbar";
    EXPECT_GT(lado[true], lado[false]);
}

// A file written with "Abrir documento después de crear" ticked is opened with the desktop's program for it,
// once the missing folder has been made: the question names that folder in capitals.
TEST_F(ImcopiasTest, TheFileWrittenIsOpenedWhenAskedAfterItsFolderIsMade)
{
    QTextBrowser escritorio; // stands in for the desktop: it keeps the last file it was asked to open
    QDesktopServices::setUrlHandler("file", &escritorio, "setSource");
    const QString carpeta = QDir(app.carpetas.trabajo).filePath("Listados e Informes");
    QDir(carpeta).removeRecursively();
    auto dialogo = abrirDialogo({.archivo = "l_client", .etiqueta = "Clientes"});
    dialogo->elegirSalida(Salida::Txt);
    clic(hijo<QCheckBox>(*dialogo, "abrir_documento"));
    guion.espera("¿Permite que TAVORIX cree dicha carpeta?", Respuesta::Si);
    clic(hijo<QPushButton>(*dialogo, "aceptar"));
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].texto,
              "La carpeta " + carpeta.toUpper() + " no existe\n¿Permite que TAVORIX cree dicha carpeta?");
    EXPECT_EQ(guion.mensajes[0].titulo, "Carpeta inexistente");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Aviso);
    EXPECT_EQ(escritorio.source().toLocalFile(), carpeta + "/Clientes.TXT");
    EXPECT_FALSE(dialogo->isVisible());
}

TEST_F(ImcopiasTest, UnArchivoQueNoSePuedeEscribirLoDiceYNoDejaMedias)
{
    QDir(app.carpetas.trabajo).mkpath("salida/lista.PDF"); // a folder where the file should go
    auto dialogo = abrirDialogo(clientes());
    dialogo->elegirSalida(Salida::Pdf);
    hijo<QLineEdit>(*dialogo, "archivo")->setText(app.carpetas.trabajo + "/salida/lista");
    hijo<QCheckBox>(*dialogo, "enviar_email")->setChecked(true);
    guion.espera("Ha ocurrido un error en la creación del archivo de salida");
    clic(hijo<QPushButton>(*dialogo, "aceptar"));
    EXPECT_TRUE(QFileInfo(app.carpetas.trabajo + "/salida/lista.PDF").isDir());
    for (QWidget* ventana : QApplication::topLevelWidgets())
        EXPECT_NE(ventana->objectName(), "FormCorreo") << "nothing to send";
    EXPECT_EQ(guion.mensajes.back().plazo, std::chrono::seconds(5));
    EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX: Error de impresión");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
}

TEST_F(ImcopiasTest, SinImpresoraDisponibleNoImprimeNada)
{
    auto dialogo = abrirDialogo(clientes());
    dialogo->elegirSalida(Salida::Impresora);
    guion.espera("fuera de linea");
    clic(hijo<QPushButton>(*dialogo, "aceptar"));
    EXPECT_TRUE(dialogo->corridas.isEmpty());
    EXPECT_FALSE(dialogo->isVisible());
}

TEST_F(ImcopiasTest, UnCampoDeLaPlantillaQueNoExisteEsUnErrorDeImpresion)
{
    QFile roto(app.carpetas.ruta("REPORTS/l_roto.FRX"));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write("source clientes\ncolumn 20 \"Tel.\" = telefono_x\n");
    roto.close();
    auto dialogo = abrirDialogo({.archivo = "l_roto"});
    guion.espera("Procedimiento: l_roto.FRX\nLínea nº 2");
    clic(hijo<QPushButton>(*dialogo, "aceptar"));
    EXPECT_THAT(guion.mensajes.back().texto, Contiene("Ha ocurrido un error durante la impresión"));
    EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX: Error de impresión");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
}

TEST_F(ImcopiasTest, ElCodigoSeEligeEnLaListaYFiltraLaFicha)
{
    auto dialogo = abrirDialogo({.archivo = "i_apa_f",
                                 .campo = "codigo",
                                 .dato = "",
                                 .buscaren = "COLEGIADO",
                                 .vistaremota = "vrpersonallista"});
    alAbrirse([](QWidget& lista) {
        // The list stands on its first row with the focus on Aceptar: the second row is clicked.
        clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 1);
        aceptarLista(lista);
    });
    clic(hijo<QToolButton>(*dialogo, "buscar"));
    EXPECT_EQ(hijo<QLineEdit>(*dialogo, "codigo")->text(), "00002");
    dialogo->elegirSalida(Salida::Txt);
    const QString archivo = app.carpetas.trabajo + "/ficha.txt";
    hijo<QLineEdit>(*dialogo, "archivo")->setText(archivo);
    clic(hijo<QPushButton>(*dialogo, "aceptar"));
    QFile texto(archivo);
    ASSERT_TRUE(texto.open(QIODevice::ReadOnly)) << "its extension is already the output's";
    const QString ficha = QString::fromUtf8(texto.readAll());
    EXPECT_THAT(ficha, Contiene("Andrés Ortega Peña"));
    EXPECT_THAT(ficha, testing::Not(Contiene("Begoña"))) << "only the member whose code was chosen";
}

// The directory's pickers start on the record whose code the box holds, and pick in that list: the clients'
// view opens the clients, the companies' view the companies.
TEST_F(ImcopiasTest, ElBuscadorDelDirectorioEmpiezaEnElCodigoDeLaCaja)
{
    const struct {
        const char *vista, *clase;
        const Table& tabla;
    } casos[] = {{"vrclienteslista", "CLIENTE", tavorix::clientes}, {"vrsoc_proflista", "SOCIEDAD", soc_prof}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.vista);
        app.db.execute("INSERT INTO " + c.tabla.name() + " (codigo) VALUES ('00099')");
        const QStringList codigos = [&] {
            QStringList todos;
            for (const Record& r : app.db.select("SELECT codigo FROM " + c.tabla.name() + " ORDER BY codigo"))
                todos << r.value(0).toText();
            return todos;
        }();
        ASSERT_GE(codigos.size(), 2) << "the sample holds two at least";
        auto dialogo = abrirDialogo({.archivo = "l_client",
                                     .campo = "codigo",
                                     .dato = codigos[1],
                                     .buscaren = c.clase,
                                     .vistaremota = c.vista});
        QString abierta;
        int fila = -1;
        alAbrirse([&](QWidget& lista) {
            abierta = lista.objectName();
            if (auto* rejilla = lista.findChild<QAbstractItemView*>("Grid1"))
                fila = rejilla->currentIndex().row();
            aceptarLista(lista);
        });
        clic(hijo<QToolButton>(*dialogo, "buscar"));
        EXPECT_EQ(abierta, "buscar_c");
        EXPECT_EQ(fila, 1) << "on the code the box held";
        EXPECT_EQ(hijo<QLineEdit>(*dialogo, "codigo")->text(), codigos[1]);
    }
}

TEST_F(ImcopiasTest, ElBuscadorDeFacturasDaElNumeroDeOrden)
{
    cargarFacturas(app);
    for (const char* vista : {"vrfacturastodas", "vrminutastodas", "vrfacturasproforma", "vrfacturasfiscal",
                              "vrencargo_facturas"}) {
        SCOPED_TRACE(vista);
        auto dialogo =
            abrirDialogo({.archivo = "l_client", .campo = "orden", .dato = "", .vistaremota = vista});
        QString abierta;
        alAbrirse([&abierta](QWidget& lista) {
            abierta = lista.objectName();
            QMetaObject::invokeMethod(&lista, "reject");
        });
        clic(hijo<QToolButton>(*dialogo, "buscar"));
        EXPECT_EQ(abierta, "buscar_f");
        EXPECT_EQ(hijo<QLineEdit>(*dialogo, "codigo")->text(), "") << "a cancelled pick leaves the box";
    }
    auto dialogo =
        abrirDialogo({.archivo = "l_client", .campo = "orden", .dato = "", .vistaremota = "vrfacturastodas"});
    alAbrirse([](QWidget&) { pulsar(Qt::Key_Return); });
    clic(hijo<QToolButton>(*dialogo, "buscar"));
    EXPECT_EQ(hijo<QLineEdit>(*dialogo, "codigo")->text(), "2024/00001");
}

// The invoice search opens as a picker on the document whose number the box holds, with Aceptar and Cancelar
// alone, and Aceptar writes the number of the row the user then chose.
TEST_F(ImcopiasTest, TheInvoiceSearchStandsOnTheNumberInTheBoxAndShowsOnlyItsTwoButtons)
{
    app.db.execute("INSERT INTO factural (orden, ejercicio, n_factura, tipo, cod_expte, moneda, total) VALUES "
                   "('2024/00002', '2024', '00002', '2', '00001', 'Euro', 10), "
                   "('2024/00003', '2024', '00003', '2', '00002', 'Euro', 20)");
    auto dialogo = abrirDialogo(
        {.archivo = "l_client", .campo = "orden", .dato = "2024/00002", .vistaremota = "vrfacturastodas"});
    QString enLaFila, elegida;
    QStringList botones;
    alAbrirse([&](QWidget& lista) {
        auto* buscar = dynamic_cast<BuscarF*>(&lista);
        ASSERT_TRUE(buscar);
        enLaFila = buscar->codigoActual();
        for (QAbstractButton* boton : lista.findChildren<QAbstractButton*>())
            if (boton->isVisible())
                botones << boton->objectName();
        clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 2);
        elegida = buscar->codigoActual();
        aceptarLista(lista);
    });
    clic(hijo<QToolButton>(*dialogo, "buscar"));
    EXPECT_EQ(enLaFila, "2024/00002");
    EXPECT_EQ(elegida, "2024/00003");
    botones.sort();
    EXPECT_EQ(botones, QStringList({"CmdAceptar", "CmdCancelar"}));
    EXPECT_EQ(hijo<QLineEdit>(*dialogo, "codigo")->text(), "2024/00003");
}

// Each archive lists its kind by year first, and the one picked gives the box its order number, also where the
// list shows the fiscal number.
TEST_F(ImcopiasTest, CadaArchivoDaElNumeroDeOrdenDeLaPrimeraDelEjercicioMasAntiguo)
{
    cargarFacturas(app);
    app.db.execute(
        "INSERT INTO factural (n_factura, ejercicio, ordfiscal, orden, cod_expte, moneda, tipo, total) "
        "SELECT n, e, f, o, cod_expte, moneda, t, total FROM factural, (SELECT '00007' AS n, '2023' "
        "AS e, '00009-2023' AS f, '2023/00007' AS o, '2' AS t UNION ALL SELECT '00002', '2024', '', "
        "'2024/00002', '1' UNION ALL SELECT '00004', '2024', '', '2024/00004', '3') "
        "WHERE orden = '2024/00001'");
    const std::pair<const char*, const char*> casos[] = {
        {"vrfacturastodas", "2023/00007"},
        {"vrfacturasfiscal", "2023/00007"},
        {"vrminutastodas", "2024/00002"},
        {"vrfacturasproforma", "2024/00004"},
    };
    for (const auto& [vista, orden] : casos) {
        SCOPED_TRACE(vista);
        auto dialogo =
            abrirDialogo({.archivo = "l_client", .campo = "orden", .dato = "", .vistaremota = vista});
        QString mostrado;
        alAbrirse([&mostrado](QWidget& lista) {
            if (auto* buscar = dynamic_cast<FormLista*>(&lista))
                mostrado = buscar->modelo().texto(0, 0);
            pulsar(Qt::Key_Return);
        });
        clic(hijo<QToolButton>(*dialogo, "buscar"));
        EXPECT_EQ(mostrado, QString(vista) == "vrfacturasfiscal" ? "00009-2023" : orden);
        EXPECT_EQ(hijo<QLineEdit>(*dialogo, "codigo")->text(), orden);
    }
}

TEST_F(ImcopiasTest, LaHojaDePresentacionSigueAlCodigoDeLaCaja)
{
    QFile(app.carpetas.ruta("REPORTS/i_pres_A.FRX")).open(QIODevice::WriteOnly);
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, tipo) VALUES ('00007', '00001', 'B2')");
    auto dialogo = abrirDialogo({.archivo = "i_pres_A", .dato = "", .vistaremota = "vrpresentacionlista"});
    auto* codigo = hijo<QLineEdit>(*dialogo, "codigo");
    EXPECT_TRUE(codigo->isReadOnly()) << "the code comes from the search, which fixes the kind";
    const auto cancelarArbol = [] {
        alAbrirse([](QWidget& arbol) { QMetaObject::invokeMethod(&arbol, "reject"); });
    };
    cancelarArbol();
    clic(hijo<QToolButton>(*dialogo, "buscar"));
    EXPECT_EQ(dialogo->plantilla(), "i_pres_A.FRX") << "no sheet chosen: kind A";
    codigo->setText("00007");
    cancelarArbol();
    clic(hijo<QToolButton>(*dialogo, "buscar"));
    EXPECT_EQ(dialogo->plantilla(), "i_pres_B.FRX") << "the first letter of the sheet's kind";
}

// The dates asked for filter the rows inclusively, an empty date standing below every date: both left empty
// take the rows without a date, a start without an end takes none. A key with its fixed value filters on the
// key alone, though a range was shown.
TEST_F(ImcopiasTest, TheDateRangeTakesItsEndsAndAFixedKeyOverridesIt)
{
    QFile plantilla(app.carpetas.ruta("REPORTS/l_fechas.FRX"));
    ASSERT_TRUE(plantilla.open(QIODevice::WriteOnly));
    plantilla.write("source encargos\ncolumn 10 \"Código\" = codigo\n");
    plantilla.close();
    app.db.execute("INSERT INTO encargos (codigo, titulo, fecha) VALUES ('00003', 'Sin fecha', '')");
    // The sample's commissions are of 22 January and 29 February 2024.
    const struct {
        QString campo, fijo, desde, hasta;
        QStringList listados;
    } casos[] = {
        {"", "", "", "", {"00003"}},
        {"", "", "01-01-2024", "", {}},
        {"", "", "22-01-2024", "28-02-2024", {"00001"}},
        {"", "", "23-01-2024", "29-02-2024", {"00002"}},
        {"codigo", "00001", "01-02-2024", "29-02-2024", {"00001"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.fijo + " " + c.desde + "-" + c.hasta).toStdString());
        auto dialogo = abrirDialogo({.archivo = "l_fechas",
                                     .campo = c.campo,
                                     .condcampo = c.fijo,
                                     .fechas = "fecha",
                                     .etiqueta = "Fechas"});
        ASSERT_FALSE(dialogo->cerradoAlAbrir());
        for (const auto& [caja, fecha] : {std::pair{"fecha_inicial", c.desde}, {"fecha_final", c.hasta}}) {
            if (fecha.isEmpty())
                continue;
            QLineEdit* texto = hijo<CajaFecha>(*dialogo, caja)->texto();
            texto->setFocus();
            pulsar(Qt::Key_A, Qt::ControlModifier);
            teclear(fecha);
        }
        dialogo->elegirSalida(Salida::Txt);
        const QString archivo = app.carpetas.trabajo + "/fechas.txt";
        QFile::remove(archivo);
        hijo<QLineEdit>(*dialogo, "archivo")->setText(archivo);
        clic(hijo<QPushButton>(*dialogo, "aceptar"));
        QFile texto(archivo);
        ASSERT_TRUE(texto.open(QIODevice::ReadOnly));
        const QString listado = QString::fromUtf8(texto.readAll());
        for (const QString codigo : {"00001", "00002", "00003"})
            EXPECT_EQ(listado.contains(codigo), c.listados.contains(codigo)) << codigo.toStdString();
    }
}

/// The clients' listing, chosen from the menu as the user does and sent to a file of the output's format.
/// `antesDeAceptar` runs just before the print dialog's Aceptar is clicked.
class ExportarListado : public ConPantallas {
protected:
    ExportarListado()
    {
        app.db
            .transaction([&] { referencia::cargarArchivo(app.db, listados, sourcePath("datos/listados.csv")); })
            .require();
    }

    void exportar(Salida salida, const QString& archivo, const std::function<void()>& antesDeAceptar = {})
    {
        VentanaPrincipal ventana(app);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        ventana.actualizar();
        QAction* entrada = ventana.accion("Archivo/Imprimir Listados");
        ASSERT_TRUE(entrada);
        entrada->trigger();
        QApplication::processEvents();
        auto* lanzador = ventana.findChild<LanzadorListados*>();
        ASSERT_TRUE(lanzador);
        auto* arbol = lanzador->findChild<QTreeWidget*>("arbol");
        arbol->setFocus();
        pulsar(Qt::Key_Down);
        ASSERT_EQ(arbol->currentItem()->text(0), "Listado de Clientes");
        bool aceptado = false;
        alAbrirse([&](QWidget& dialogo) {
            auto* salidas = dialogo.findChild<QListWidget*>("salidas");
            QListWidgetItem* fila = salidas->item(int(salida));
            QTest::mouseClick(salidas->viewport(), Qt::LeftButton, {}, salidas->visualItemRect(fila).center());
            auto* nombre = dialogo.findChild<QLineEdit*>("archivo");
            nombre->setFocus();
            nombre->selectAll();
            teclear(archivo);
            EXPECT_FALSE(dialogo.findChild<QCheckBox*>("abrir_documento")->isChecked());
            if (antesDeAceptar)
                antesDeAceptar();
            aceptado = true;
            clic(dialogo.findChild<QPushButton*>("aceptar"));
        });
        clic(lanzador->findChild<QPushButton*>("cmdcontinuar"));
        EXPECT_TRUE(aceptado);
    }
};

// In a child process: the export of the listing, with a client more, to the file it is given, which the
// system stops halfway through writing the file, as a kill would: no file may grow beyond a few hundred bytes.
TEST_F(ExportarListado, DISABLED_Detenida)
{
    const QString encargo = qEnvironmentVariable("TAVORIX_EXPORTAR");
    if (encargo.isEmpty())
        GTEST_SKIP() << "only as a child of the test below";
    app.db.execute(
        "INSERT INTO clientes (codigo, p_nombre) VALUES ('99999', 'Cliente de la otra exportación')");
    exportar(Salida(encargo.section('|', 0, 0).toInt()), encargo.section('|', 1), [] {
        rlimit sinVolcado{0, 0};
        setrlimit(RLIMIT_CORE, &sinVolcado);
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limite{};
        getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = 300;
        setrlimit(RLIMIT_FSIZE, &limite);
    });
    ADD_FAILURE() << "the export was not stopped";
}

// An export killed halfway leaves a part of its file beside it; the next export, of the listing the file holds
// already, sweeps it once it is old enough to be nobody's write in progress, whatever the format.
TEST_F(ExportarListado, TheNextExportSweepsWhatAnExportKilledHalfwayLeft)
{
    const QDir destino(carpeta.filePath("Listados"));
    ASSERT_TRUE(destino.mkpath("."));
    for (const Salida salida : {Salida::Pdf, Salida::Html, Salida::Doc, Salida::Rtf, Salida::Txt, Salida::Xls,
                                Salida::Jpg, Salida::Tiff, Salida::Png}) {
        SCOPED_TRACE(textoDe(salida).toStdString());
        const QString archivo = destino.filePath("clientes." + extensionDe(salida).toLower());
        exportar(salida, archivo);
        const Result<QByteArray> exportado = os::readFile(archivo);
        ASSERT_TRUE(exportado);

        QProcess hijo;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("TAVORIX_EXPORTAR", QString::number(int(salida)) + '|' + archivo);
        hijo.setProcessEnvironment(entorno);
        hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        hijo.setStandardOutputFile(QProcess::nullDevice());
        hijo.start(QCoreApplication::applicationFilePath(),
                   {"--gtest_also_run_disabled_tests", "--gtest_filter=ExportarListado.DISABLED_Detenida"});
        ASSERT_TRUE(hijo.waitForFinished(60000));
        EXPECT_EQ(hijo.exitStatus(), QProcess::CrashExit) << "the child was stopped";
        const QStringList partes = destino.entryList({QFileInfo(archivo).fileName() + ".*.tmp"}, QDir::Files);
        ASSERT_EQ(partes.size(), 1) << "the part the stopped export left";
        EXPECT_EQ(*os::readFile(archivo), *exportado) << "the file itself stays whole";
        const QDateTime antes = QDateTime::currentDateTime().addSecs(-2 * 3600);
        for (const QString& viejo : {archivo, destino.filePath(partes.front())}) {
            QFile escrito(viejo);
            ASSERT_TRUE(escrito.open(QIODevice::ReadWrite));
            ASSERT_TRUE(escrito.setFileTime(antes, QFileDevice::FileModificationTime));
        }

        exportar(salida, archivo);
        if (salida != Salida::Pdf) { // which records when it was made
            EXPECT_EQ(*os::readFile(archivo), *exportado) << "the same listing again";
        }
        EXPECT_GT(QFileInfo(archivo).lastModified(), antes.addSecs(3600)) << "dated as exported now";
        EXPECT_THAT(destino.entryList({"*.tmp"}, QDir::Files), testing::IsEmpty());
    }
}

// Each file entry the user clicks proposes the label's file with its own extension in place of what was typed;
// the preview and the printer leave the box empty; without a label the template file in brackets is used.
TEST_F(ImcopiasTest, CadaSalidaElegidaProponeSuArchivoEnLugarDelEscrito)
{
    const QString carpeta = QDir(app.carpetas.trabajo).filePath("Listados e Informes/");
    const struct {
        std::optional<QString> etiqueta;
        std::vector<std::pair<Salida, QString>> pasos;
    } casos[] = {
        {QString("Clientes"),
         {{Salida::Pdf, "Clientes.PDF"},
          {Salida::Html, "Clientes.HTM"},
          {Salida::Impresora, ""},
          {Salida::Txt, "Clientes.TXT"}}},
        {std::nullopt, {{Salida::Doc, "[l_client.FRX].DOC"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.etiqueta.value_or("(sin etiqueta)").toStdString());
        auto dialogo = abrirDialogo({.archivo = "l_client", .etiqueta = c.etiqueta});
        auto* salidas = hijo<QListWidget>(*dialogo, "salidas");
        auto* archivo = hijo<QLineEdit>(*dialogo, "archivo");
        for (const auto& [salida, nombre] : c.pasos) {
            clicCelda(salidas, int(salida));
            EXPECT_EQ(archivo->text(), nombre.isEmpty() ? QString() : carpeta + nombre);
            if (archivo->isEnabled()) {
                archivo->setFocus();
                pulsar(Qt::Key_A, Qt::ControlModifier);
                teclear("informe");
            }
        }
    }
}

// An entry chosen with the keys is chosen as a click chooses it: a file entry proposes the label's file with
// the first three letters of its text (TIFF gives .TIF) and takes the user to the file name.
TEST_F(ImcopiasTest, AnEntryChosenWithTheKeysProposesItsFile)
{
    auto dialogo = abrirDialogo({.archivo = "l_client", .etiqueta = "Clientes"});
    auto* salidas = hijo<QListWidget>(*dialogo, "salidas");
    auto* archivo = hijo<QLineEdit>(*dialogo, "archivo");
    const QString carpeta = QDir(app.carpetas.trabajo).filePath("Listados e Informes/");
    clicCelda(salidas, int(Salida::Png));
    EXPECT_EQ(archivo->text(), carpeta + "Clientes.PNG");
    salidas->setFocus();
    pulsar(Qt::Key_Up);
    EXPECT_EQ(dialogo->salida(), Salida::Tiff);
    EXPECT_EQ(archivo->text(), carpeta + "Clientes.TIF");
    EXPECT_EQ(enfocado(), "archivo");
    salidas->setFocus();
    pulsar(Qt::Key_Home);
    EXPECT_EQ(dialogo->salida(), Salida::VistaPrevia);
    EXPECT_EQ(archivo->text(), "");
    EXPECT_FALSE(archivo->isEnabled());
}

// The output mask is read trimmed: a digit from 1 to 9 offers its entry, "0" or any other character greys it,
// and the entries beyond a short mask are offered.
TEST_F(ImcopiasTest, TheOutputMaskIsReadTrimmedAndPaddedWithEntriesOffered)
{
    auto dialogo = abrirDialogo({.archivo = "l_client", .pctiposalida = " 0x19 "});
    auto* salidas = hijo<QListWidget>(*dialogo, "salidas");
    QString ofrecidas;
    for (int i = 0; i < salidas->count(); ++i)
        ofrecidas += salidas->item(i)->flags() & Qt::ItemIsEnabled ? '1' : '0';
    EXPECT_EQ(ofrecidas, "00111111111");
}

// What each output entry, clicked in the list, lets the user touch: the preview nothing of the copies, the
// printer the copies and its own boxes, a file its name, the file button and what to do with the file.
TEST_F(ImcopiasTest, CadaSalidaHabilitaLoQueLaUsa)
{
    auto dialogo = abrirDialogo({.archivo = "l_client", .titulos = {"COLEGIO", "CLIENTE"}});
    EXPECT_EQ(dialogo->windowTitle(), "Imprimir");
    auto* salidas = hijo<QListWidget>(*dialogo, "salidas");
    const char* casillas[] = {
        "ejemplar1",    "ejemplar2", "otro", "seleccionar_impresora", "configurar_impresora", "abrir_documento",
        "enviar_email", "logo",      "euros"};
    const struct {
        Salida salida;
        std::vector<bool> habilitadas; // in the order of `casillas`
        bool copias, archivo, boton;
    } casos[] = {
        {Salida::Impresora, {true, true, true, true, true, false, false, true, true}, true, false, false},
        {Salida::VistaPrevia,
         {false, false, false, false, false, false, false, true, true},
         false,
         false,
         false},
        {Salida::Rtf, {false, false, false, false, false, true, true, true, true}, false, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(textoDe(c.salida).toStdString());
        clicCelda(salidas, int(c.salida));
        ASSERT_EQ(dialogo->salida(), c.salida);
        for (std::size_t i = 0; i < std::size(casillas); ++i) {
            auto* casilla = hijo<QCheckBox>(*dialogo, casillas[i]);
            ASSERT_TRUE(casilla) << casillas[i];
            EXPECT_EQ(casilla->isEnabled(), c.habilitadas[i]) << casillas[i];
        }
        EXPECT_EQ(hijo<QSpinBox>(*dialogo, "copias1")->isEnabled(), c.copias);
        EXPECT_EQ(hijo<QLineEdit>(*dialogo, "archivo")->isEnabled(), c.archivo);
        EXPECT_EQ(hijo<QToolButton>(*dialogo, "cmdArchivo")->isVisibleTo(dialogo.get()), c.boton);
        if (c.archivo) {
            EXPECT_EQ(enfocado(), "archivo");
        }
        if (c.salida == Salida::Impresora) {
            auto* texto = hijo<QLineEdit>(*dialogo, "texto_otro");
            ASSERT_TRUE(texto);
            EXPECT_FALSE(texto->isEnabled());
            clic(hijo<QCheckBox>(*dialogo, "otro"));
            EXPECT_TRUE(texto->isEnabled()) << "the caption of Otro while Otro is ticked";
            QTest::mouseClick(texto, Qt::LeftButton);
            teclear(QString(35, 'x'));
            EXPECT_EQ(texto->text(), QString(30, 'x')) << "a caption of up to 30 characters";
            clic(hijo<QCheckBox>(*dialogo, "otro"));
        }
    }
}

// Back on the printer from another entry, the copy rows stand as they were left: a ticked row's count and the
// caption of a ticked "Otro" are enabled again, an unticked row's count and the caption of an unticked "Otro"
// stay greyed.
TEST_F(ImcopiasTest, BackOnThePrinterTheCopyRowsStandAsTheyWereLeft)
{
    auto dialogo = abrirDialogo({.archivo = "l_client", .titulos = {"COLEGIO", "CLIENTE"}});
    auto* salidas = hijo<QListWidget>(*dialogo, "salidas");
    clicCelda(salidas, int(Salida::Impresora));
    clic(hijo<QCheckBox>(*dialogo, "ejemplar2"));
    clic(hijo<QCheckBox>(*dialogo, "otro"));
    auto* texto = hijo<QLineEdit>(*dialogo, "texto_otro");
    ASSERT_TRUE(texto->isEnabled());
    for (const Salida otra : {Salida::Pdf, Salida::VistaPrevia}) {
        SCOPED_TRACE(textoDe(otra).toStdString());
        clicCelda(salidas, int(otra));
        EXPECT_FALSE(texto->isEnabled());
        clicCelda(salidas, int(Salida::Impresora));
        EXPECT_TRUE(hijo<QSpinBox>(*dialogo, "copias1")->isEnabled());
        EXPECT_FALSE(hijo<QSpinBox>(*dialogo, "copias2")->isEnabled()) << "its row is unticked";
        EXPECT_EQ(hijo<QSpinBox>(*dialogo, "copias2")->value(), 0);
        EXPECT_TRUE(texto->isEnabled()) << "Otro is ticked";
    }
    clic(hijo<QCheckBox>(*dialogo, "otro"));
    clicCelda(salidas, int(Salida::Rtf));
    clicCelda(salidas, int(Salida::Impresora));
    EXPECT_FALSE(texto->isEnabled()) << "Otro is unticked";
}

// The copy rows' ticks drive their counts: unticked, a count is greyed and set to 0; ticked again, it is
// enabled and a count of 0 becomes 1, a row that started at 0 copies too. Unticking "Otro" greys its caption
// again, and "Enviar email" unticks "Abrir documento después de crear".
TEST_F(ImcopiasTest, TheTicksOfTheCopyRowsDriveTheirCounts)
{
    auto dialogo =
        abrirDialogo({.archivo = "l_client", .titulos = {"COLEGIO", "CLIENTE"}, .ejemplares = "03000101"});
    clicCelda(hijo<QListWidget>(*dialogo, "salidas"), int(Salida::Impresora));
    ASSERT_EQ(dialogo->salida(), Salida::Impresora);
    const struct {
        const char *fila, *cuenta;
        int alAbrir;
    } filas[] = {{"ejemplar1", "copias1", 3}, {"ejemplar2", "copias2", 0}};
    for (const auto& f : filas) {
        SCOPED_TRACE(f.fila);
        auto* casilla = hijo<QCheckBox>(*dialogo, f.fila);
        auto* cuenta = hijo<QSpinBox>(*dialogo, f.cuenta);
        ASSERT_TRUE(casilla && cuenta);
        ASSERT_TRUE(casilla->isChecked());
        EXPECT_EQ(cuenta->value(), f.alAbrir);
        clic(casilla);
        EXPECT_FALSE(casilla->isChecked());
        EXPECT_FALSE(cuenta->isEnabled());
        EXPECT_EQ(cuenta->value(), 0);
        clic(casilla);
        EXPECT_TRUE(cuenta->isEnabled());
        EXPECT_EQ(cuenta->value(), 1);
    }

    auto* otro = hijo<QCheckBox>(*dialogo, "otro");
    auto* texto = hijo<QLineEdit>(*dialogo, "texto_otro");
    clic(otro);
    ASSERT_TRUE(texto->isEnabled());
    clic(otro);
    EXPECT_FALSE(texto->isEnabled());

    clicCelda(hijo<QListWidget>(*dialogo, "salidas"), int(Salida::Pdf));
    auto* abrirDocumento = hijo<QCheckBox>(*dialogo, "abrir_documento");
    auto* enviar = hijo<QCheckBox>(*dialogo, "enviar_email");
    if (!abrirDocumento->isChecked())
        clic(abrirDocumento);
    ASSERT_TRUE(abrirDocumento->isChecked());
    clic(enviar);
    EXPECT_TRUE(enviar->isChecked());
    EXPECT_FALSE(abrirDocumento->isChecked());
}

// An entry the mask greys out cannot be chosen with the mouse: the one chosen stays.
TEST_F(ImcopiasTest, UnaSalidaApagadaNoSeElige)
{
    auto dialogo = abrirDialogo({.archivo = "l_client", .pctiposalida = "11101100"});
    auto* salidas = hijo<QListWidget>(*dialogo, "salidas");
    clicCelda(salidas, int(Salida::Pdf));
    for (const Salida apagada : {Salida::Html, Salida::Txt, Salida::Xls}) {
        clicCelda(salidas, int(apagada));
        EXPECT_EQ(dialogo->salida(), Salida::Pdf) << textoDe(apagada).toStdString();
    }
    clicCelda(salidas, int(Salida::Png));
    EXPECT_EQ(dialogo->salida(), Salida::Png);
}

// The file button proposes the box's file, filtered by the entry's text; a name typed without extension takes
// the output's own, as Aceptar would give it; a cancelled choice empties the box.
TEST_F(ImcopiasTest, ElBotonDeArchivoProponeElDeLaCaja)
{
    auto dialogo = abrirDialogo({.archivo = "l_client", .etiqueta = "Clientes"});
    auto* salidas = hijo<QListWidget>(*dialogo, "salidas");
    auto* archivo = hijo<QLineEdit>(*dialogo, "archivo");
    const QString elegido = carpeta.filePath("otro.html");
    for (const auto& [salida, texto] : {std::pair{Salida::Html, QString("HTML")}, {Salida::Tiff, "TIFF"}}) {
        SCOPED_TRACE(texto.toStdString());
        clicCelda(salidas, int(salida));
        const QString propuesto = archivo->text();
        // Its folder is there: the button would first offer to make it.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(propuesto).path()));
        guion.elige({elegido});
        clic(hijo<QToolButton>(*dialogo, "cmdArchivo"));
        ASSERT_FALSE(guion.peticiones.empty());
        const PeticionDeArchivo& pedida = guion.peticiones.back();
        EXPECT_EQ(pedida.clase, PeticionDeArchivo::Clase::Guardar);
        EXPECT_EQ(pedida.titulo, "Guardar archivo");
        EXPECT_EQ(pedida.inicial, propuesto);
        EXPECT_EQ(pedida.filtro, "Todos los archivos (*.*);;Archivo *." + texto + " (*." + texto + ")");
        EXPECT_EQ(pedida.extension, extensionDe(salida));
        EXPECT_EQ(archivo->text(), elegido);
        guion.elige({});
        clic(hijo<QToolButton>(*dialogo, "cmdArchivo"));
        EXPECT_EQ(archivo->text(), "") << "cancelling empties the box";
        guion.elige({});
        clic(hijo<QToolButton>(*dialogo, "cmdArchivo"));
        EXPECT_EQ(guion.peticiones.back().inicial, QDir::rootPath()) << "an empty box starts at the root";
    }
}

// The name typed is written with the entry's extension: appended to the whole name when it has another, and
// left as it is when it has that one in other capitals.
TEST_F(ImcopiasTest, ElArchivoEscritoLlevaLaExtensionDeLaSalida)
{
    const QDir salida(carpeta.filePath("salida"));
    ASSERT_TRUE(salida.mkpath("."));
    const struct {
        Salida salida;
        QString escrito, escrito_en;
    } casos[] = {
        {Salida::Pdf, "lista", "lista.PDF"},           {Salida::Html, "x.html", "x.html.HTM"},
        {Salida::Txt, "clientes.txt", "clientes.txt"}, {Salida::Rtf, "carta.doc", "carta.doc.RTF"},
        {Salida::Doc, "carta.docx", "carta.docx.DOC"}, {Salida::Xls, "hoja.xls", "hoja.xls"},
        {Salida::Jpg, "foto.jpeg", "foto.jpeg.JPG"},   {Salida::Tiff, "plano", "plano.TIF"},
        {Salida::Png, "plano.png", "plano.png"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.escrito.toStdString());
        ASSERT_NO_FATAL_FAILURE(escribirClientesEn(c.salida, salida.filePath(c.escrito)));
        EXPECT_TRUE(QFileInfo(salida.filePath(c.escrito_en)).isFile());
        if (c.escrito != c.escrito_en) {
            EXPECT_FALSE(QFileInfo::exists(salida.filePath(c.escrito)));
        }
    }
    EXPECT_EQ(salida.entryList(QDir::Files).size(), std::size(casos)) << "nothing beside them";
}

// The name typed, with the extension the entry gives it, names a file that is there in other capitals: that
// file is the one replaced, and no second one is left beside it.
TEST_F(ImcopiasTest, ElArchivoQueYaEstaEnOtrasMayusculasEsElQueSeSustituye)
{
    const QDir salida(carpeta.filePath("salida"));
    ASSERT_TRUE(salida.mkpath("."));
    const struct {
        Salida salida;
        QString escrito, existente;
    } casos[] = {
        {Salida::Pdf, "lista", "lista.pdf"},
        {Salida::Tiff, "PLANO", "plano.tif"},
        {Salida::Html, "x.html", "x.html.htm"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.escrito.toStdString());
        ASSERT_TRUE(os::replaceFile(salida.filePath(c.existente), "de antes"));
        ASSERT_NO_FATAL_FAILURE(escribirClientesEn(c.salida, salida.filePath(c.escrito)));
        EXPECT_NE(*os::readFile(salida.filePath(c.existente)), QByteArray("de antes"));
    }
    QStringList existentes;
    for (const auto& c : casos)
        existentes << c.existente;
    existentes.sort();
    EXPECT_EQ(salida.entryList(QDir::Files, QDir::Name), existentes) << "nothing beside them";
}

// A name typed without a folder is written in the working folder, where the program works, and one typed
// under a folder of it there too, whatever folder the program was started from.
TEST_F(ImcopiasTest, UnNombreSinCarpetaSeEscribeEnLaCarpetaDeTrabajo)
{
    const QDir trabajo(app.carpetas.trabajo);
    ASSERT_NE(QDir::current(), trabajo);
    ASSERT_TRUE(trabajo.mkpath("Listados e Informes"));
    for (const auto& [escrito, escrito_en] :
         {std::pair{"informe", "informe.PDF"},
          {"Listados e Informes/mensual", "Listados e Informes/mensual.PDF"}}) {
        SCOPED_TRACE(escrito);
        QFile::remove(QDir::current().filePath(escrito_en));
        auto dialogo = abrirDialogo(clientes());
        clicCelda(hijo<QListWidget>(*dialogo, "salidas"), int(Salida::Pdf));
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(escrito);
        clic(hijo<QPushButton>(*dialogo, "aceptar"));
        EXPECT_FALSE(dialogo->isVisible());
        EXPECT_TRUE(QFileInfo(trabajo.filePath(escrito_en)).isFile());
        EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(escrito_en)));
    }
}

// Refusing to make the missing folder closes the dialog and writes nothing.
TEST_F(ImcopiasTest, SinPermisoParaLaCarpetaNoSeEscribeNada)
{
    auto dialogo = abrirDialogo(clientes());
    clicCelda(hijo<QListWidget>(*dialogo, "salidas"), int(Salida::Pdf));
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear(carpeta.filePath("nueva/lista"));
    guion.espera("no existe", Respuesta::No);
    clic(hijo<QPushButton>(*dialogo, "aceptar"));
    ASSERT_FALSE(guion.mensajes.empty());
    const Mensaje& pregunta = guion.mensajes.back();
    EXPECT_EQ(pregunta.texto, "La carpeta " + carpeta.filePath("nueva").toUpper() +
                                  " no existe\n¿Permite que TAVORIX cree dicha carpeta?");
    EXPECT_EQ(pregunta.titulo, "Carpeta inexistente");
    EXPECT_EQ(pregunta.icono, Icono::Aviso);
    EXPECT_EQ(pregunta.botones, Botones::SiNo);
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_FALSE(QFileInfo::exists(carpeta.filePath("nueva")));
}

// Cancelar and the window's close box answer false and give back the commission that was current.
TEST_F(ImcopiasTest, CancelarYElCierreDevuelvenFalso)
{
    for (const bool caja : {false, true}) {
        SCOPED_TRACE(caja ? "close box" : "Cancelar");
        app.encargo.codigo = "00001";
        auto dialogo = abrirDialogo(clientes());
        app.encargo.codigo = "00002";
        if (caja)
            dialogo->close();
        else
            clic(hijo<QPushButton>(*dialogo, "cancelar"));
        QApplication::processEvents();
        EXPECT_FALSE(dialogo->isVisible());
        EXPECT_EQ(std::any_cast<bool>(dialogo->resultado()), false);
        EXPECT_TRUE(dialogo->corridas.isEmpty());
        dialogo.reset();
        EXPECT_EQ(app.encargo.codigo, "00001");
    }
}

// A PDF names Tavorix as its author and the label as its title.
TEST_F(ImcopiasTest, ElPdfLlevaAutorYTitulo)
{
    auto dialogo = abrirDialogo(clientes());
    clicCelda(hijo<QListWidget>(*dialogo, "salidas"), int(Salida::Pdf));
    pulsar(Qt::Key_A, Qt::ControlModifier);
    const QString archivo = carpeta.filePath("clientes.pdf");
    teclear(archivo);
    clic(hijo<QPushButton>(*dialogo, "aceptar"));
    const Result<QByteArray> pdf = os::readFile(archivo);
    ASSERT_TRUE(pdf);
    const auto enUtf16 = [](const QString& texto) {
        QByteArray bytes("\xFE\xFF");
        for (const QChar c : texto)
            bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        return bytes;
    };
    for (const QString& valor : {QString("Tavorix"), QString("Listado de Clientes")})
        EXPECT_TRUE(pdf->contains(valor.toLatin1()) || pdf->contains(enUtf16(valor))) << valor.toStdString();
    EXPECT_TRUE(pdf->contains("/Author")) << pdf->left(300).toStdString();
}

// The commission picker starts on the current commission and shows only its Aceptar and Cancelar; the code
// chosen goes to the box, and the current commission stays what it was.
TEST_F(ImcopiasTest, ElBuscadorDeEncargosEmpiezaEnElActualYNoLoCambia)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    auto dialogo =
        abrirDialogo({.archivo = "l_client", .campo = "codigo", .dato = "", .vistaremota = "vrencargoslista"});
    QString actual;
    bool soloElegir = false;
    alAbrirse([&](QWidget& lista) {
        auto* encargos = dynamic_cast<ListaEncargos*>(&lista);
        ASSERT_TRUE(encargos);
        actual = encargos->codigoActual();
        soloElegir = encargos->boton("CmdAceptar")->isVisible() && !encargos->boton("cmd_editar")->isVisible();
        clicCelda(encargos->rejilla(), 0, 1);
        aceptarLista(lista);
    });
    clic(hijo<QToolButton>(*dialogo, "buscar"));
    EXPECT_EQ(actual, "00002");
    EXPECT_TRUE(soloElegir);
    EXPECT_EQ(hijo<QLineEdit>(*dialogo, "codigo")->text(), "00001");
    EXPECT_EQ(app.encargo.codigo, "00002");
    EXPECT_EQ(app.encargo.titulo, "Reforma de cubierta en Béjar");
}

// From the preview the report is saved in the format its file's extension names, proposed as a PDF under the
// label in the working folder's listings folder.
TEST_F(ImcopiasTest, LaVistaPreviaGuardaEnElFormatoDeLaExtension)
{
    const struct {
        QString archivo;
        QByteArray comienzo;
    } casos[] = {{"vista.htm", "<"}, {"vista.png", "\x89PNG"}, {"vista.pdf", "%PDF"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.archivo.toStdString());
        auto dialogo = abrirDialogo(clientes());
        const QString destino = carpeta.filePath(c.archivo);
        alAbrirse([&](QWidget& ventana) {
            guion.elige({destino});
            clic(ventana.findChild<QToolButton*>("exportar"));
            ventana.close();
        });
        clic(hijo<QPushButton>(*dialogo, "aceptar"));
        ASSERT_FALSE(guion.peticiones.empty());
        EXPECT_EQ(guion.peticiones.back().clase, PeticionDeArchivo::Clase::Guardar);
        EXPECT_EQ(guion.peticiones.back().inicial,
                  QDir(app.carpetas.trabajo).filePath("Listados e Informes/Listado de Clientes.PDF"));
        const Result<QByteArray> escrito = os::readFile(destino);
        ASSERT_TRUE(escrito);
        EXPECT_TRUE(escrito->trimmed().startsWith(c.comienzo)) << escrito->left(40).toStdString();
    }
}

// A code asked for comes first, before the dates, and starts with the text the request gives.
TEST_F(ImcopiasTest, ElCodigoVaAntesQueLasFechas)
{
    auto dialogo = abrirDialogo({.archivo = "l_client", .campo = "codigo", .dato = "00002", .fechas = "fecha"});
    EXPECT_EQ(enfocado(), "codigo");
    EXPECT_EQ(hijo<QLineEdit>(*dialogo, "codigo")->text(), "00002");
    EXPECT_TRUE(hijo<QWidget>(*dialogo, "fecha_inicial")->isVisibleTo(dialogo.get()));
    EXPECT_EQ(dialogo->salida(), Salida::VistaPrevia);

    // A list view that chooses no picker opens nothing and leaves the code.
    auto otro =
        abrirDialogo({.archivo = "l_client", .campo = "codigo", .dato = "00007", .vistaremota = "vrotra"});
    bool abierto = false;
    alAbrirse([&](QWidget& ventana) {
        abierto = true;
        ventana.close();
    });
    clic(hijo<QToolButton>(*otro, "buscar"));
    QApplication::processEvents();
    EXPECT_FALSE(abierto);
    EXPECT_EQ(hijo<QLineEdit>(*otro, "codigo")->text(), "00007");
}

// The tree pickers of the print dialog, each titled for what it picks; the documents' tree shows only the
// documents of the label's model.
TEST_F(ImcopiasTest, LosArbolesDeBusquedaConSuTitulo)
{
    cargarDocumentos(app);
    const QString modelo = app.db.scalar("SELECT concepto FROM documen ORDER BY cod_hoja LIMIT 1").toText();
    ASSERT_FALSE(modelo.isEmpty());
    app.db.execute("UPDATE encargos SET documentos = 1, certifica = 1");
    app.db.execute(
        "INSERT INTO documen (cod_expte, cod_hoja, concepto) VALUES ('00001', '00009', 'Otro modelo')");
    const struct {
        const char *vista, *clase;
        QString etiqueta, titulo;
    } casos[] = {
        {"vrcertificadoslista", "CERTIFICADO", "Certificado", "Seleccionar Certificado/Informe"},
        {"vrdocumentoslista", "DOCUMENTO", modelo, "Seleccionar Documento"},
        {"vrcontratoslista", "CONTRATO", "Contrato", "Seleccionar contrato de prestación de servicios"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.vista);
        auto dialogo = abrirDialogo({.archivo = "l_client",
                                     .campo = "codigo",
                                     .dato = "",
                                     .buscaren = c.clase,
                                     .vistaremota = c.vista,
                                     .etiqueta = c.etiqueta});
        QString titulo;
        QStringList hojas;
        alAbrirse([&](QWidget& arbol) {
            titulo = arbol.windowTitle();
            if (auto* vista = arbol.findChild<QTreeWidget*>()) {
                for (QTreeWidgetItemIterator it(vista); *it; ++it)
                    if ((*it)->parent() && (*it)->parent()->parent())
                        hojas << (*it)->text(0);
            }
            QMetaObject::invokeMethod(&arbol, "reject");
        });
        clic(hijo<QToolButton>(*dialogo, "buscar"));
        EXPECT_EQ(titulo, c.titulo);
        if (QString(c.vista) == "vrdocumentoslista") {
            EXPECT_EQ(hojas.size(), 1) << hojas.join(" | ").toStdString();
            for (const QString& hoja : hojas)
                EXPECT_THAT(hoja, Contiene(modelo));
        }
    }
}

// The file button starts in the folder of the proposed file. When that folder does not exist it asks whether to
// make it: No opens the dialog at the root instead and makes nothing, Sí makes the folder and opens there. A
// cancelled dialog empties the box, and no click leaves another current folder behind.
TEST_F(ImcopiasTest, TheFileButtonOffersToMakeAMissingFolderAndACancelEmptiesTheBox)
{
    auto dialogo = abrirDialogo({.archivo = "l_client", .etiqueta = "Clientes"});
    auto* salidas = hijo<QListWidget>(*dialogo, "salidas");
    const QList<QListWidgetItem*> pdf = salidas->findItems("PDF", Qt::MatchExactly);
    ASSERT_EQ(pdf.size(), 1);
    QTest::mouseClick(salidas->viewport(), Qt::LeftButton, {}, salidas->visualItemRect(pdf.front()).center());
    auto* archivo = hijo<QLineEdit>(*dialogo, "archivo");
    auto* elegir = hijo<QToolButton>(*dialogo, "cmdArchivo");
    const QString carpeta = QDir(app.carpetas.trabajo).filePath("Listados e Informes");
    ASSERT_EQ(archivo->text(), carpeta + "/Clientes.PDF");
    ASSERT_FALSE(QFileInfo::exists(carpeta));
    const QString actual = QDir::currentPath();

    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        SCOPED_TRACE(respuesta == Respuesta::Si ? "Si" : "No");
        archivo->setText(carpeta + "/Clientes.PDF");
        guion.espera("No existe el directorio ", respuesta);
        guion.elige({});
        clic(elegir);
        ASSERT_TRUE(guion.cumplido());
        const Mensaje& pregunta = guion.mensajes.back();
        EXPECT_TRUE(pregunta.texto.endsWith("¿Desea crear el directorio?"));
        EXPECT_TRUE(pregunta.texto.contains(QDir::toNativeSeparators(carpeta)) ||
                    pregunta.texto.contains(carpeta));
        EXPECT_EQ(pregunta.titulo, "Directorio inexistente");
        EXPECT_EQ(pregunta.icono, Icono::Aviso);
        EXPECT_EQ(pregunta.botones, Botones::SiNo);
        ASSERT_FALSE(guion.peticiones.empty());
        const PeticionDeArchivo& pedida = guion.peticiones.back();
        EXPECT_EQ(pedida.clase, PeticionDeArchivo::Clase::Guardar);
        EXPECT_EQ(pedida.titulo, "Guardar archivo");
        const QFileInfo inicial(pedida.inicial);
        EXPECT_EQ(QDir(inicial.path()), QDir(respuesta == Respuesta::Si ? carpeta : QDir::rootPath()))
            << pedida.inicial.toStdString();
        EXPECT_EQ(inicial.fileName(), "Clientes.PDF");
        EXPECT_EQ(QFileInfo::exists(carpeta), respuesta == Respuesta::Si);
        EXPECT_EQ(archivo->text(), "") << "a cancelled dialog empties the box";
        EXPECT_EQ(QDir::currentPath(), actual);
    }
}

// Cancelar and the close box leave the dialog with a false result, whatever it held at opening.
TEST_F(ImcopiasTest, CancelarAndTheCloseBoxLeaveAFalseResult)
{
    for (const bool cerrar : {false, true}) {
        SCOPED_TRACE(cerrar ? "close box" : "Cancelar");
        auto dialogo = abrirDialogo({.archivo = "l_client", .etiqueta = "Clientes"});
        ASSERT_FALSE(dialogo->cerradoAlAbrir());
        if (cerrar)
            dialogo->close();
        else
            clic(hijo<QPushButton>(*dialogo, "cancelar"));
        QApplication::processEvents();
        EXPECT_FALSE(dialogo->isVisible());
        EXPECT_FALSE(std::any_cast<bool>(dialogo->resultado()));
    }
}

// What Aceptar refuses it says in full, with its icon and title: a printer that is not ready closes the dialog
// with nothing printed, and a commission note of a college without its layout keeps it open on the code.
TEST_F(ImcopiasTest, ARefusedPrintSaysWhyInFullWithItsIconAndTitle)
{
    {
        auto dialogo = abrirDialogo(clientes());
        dialogo->elegirSalida(Salida::Impresora);
        guion.espera("fuera de linea");
        clic(hijo<QPushButton>(*dialogo, "aceptar"));
        ASSERT_FALSE(guion.mensajes.empty());
        EXPECT_EQ(guion.mensajes.back().texto, "Impresora " + QPrinterInfo::defaultPrinter().printerName() +
                                                   " fuera de linea\nCompruebe la configuración y estado de la "
                                                   "Impresora");
        EXPECT_EQ(guion.mensajes.back().titulo, "ERROR de Impresora");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
        EXPECT_FALSE(dialogo->isVisible());
    }
    QFile(app.carpetas.ruta("REPORTS/i_nota.FRX")).open(QIODevice::WriteOnly);
    auto dialogo = abrirDialogo({.archivo = "i_nota", .dato = "99999"});
    guion.espera("La Nota-Encargo seleccionada no existe");
    clic(hijo<QPushButton>(*dialogo, "aceptar"));
    EXPECT_EQ(guion.mensajes.back().texto,
              "La Nota-Encargo seleccionada no existe\nCompruebe el código de la nota_encargo");
    EXPECT_EQ(guion.mensajes.back().titulo, "Nota-encargo inexistente");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_TRUE(dialogo->corridas.isEmpty());
}

// Aceptar by its access key takes what the user is still typing: a final date, or a member's code typed over
// the proposed one, left in its box when Alt+A is pressed, filters the output as after a click.
TEST_F(ImcopiasTest, AceptarByItsAccessKeyTakesTheBoxStillBeingTyped)
{
    QFile plantilla(app.carpetas.ruta("REPORTS/l_fechas.FRX"));
    ASSERT_TRUE(plantilla.open(QIODevice::WriteOnly));
    plantilla.write("source encargos\ncolumn 10 \"Código\" = codigo\n");
    plantilla.close();
    // The sample's commissions are of 22 January and 29 February 2024.
    auto fechas = abrirDialogo({.archivo = "l_fechas", .fechas = "fecha", .etiqueta = "Fechas"});
    ASSERT_FALSE(fechas->cerradoAlAbrir());
    fechas->elegirSalida(Salida::Txt);
    const QString listado = app.carpetas.trabajo + "/fechas.txt";
    hijo<QLineEdit>(*fechas, "archivo")->setText(listado);
    for (const auto& [caja, fecha] :
         {std::pair{"fecha_inicial", "23-01-2024"}, {"fecha_final", "29-02-2024"}}) {
        QLineEdit* texto = hijo<CajaFecha>(*fechas, caja)->texto();
        texto->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(fecha);
    }
    pulsar(Qt::Key_A, Qt::AltModifier);
    QTest::qWait(300); // an access key presses its button a moment later
    EXPECT_FALSE(fechas->isVisible());
    QFile leido(listado);
    ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
    const QString filas = QString::fromUtf8(leido.readAll());
    EXPECT_THAT(filas, Contiene("00002"));
    EXPECT_THAT(filas, testing::Not(Contiene("00001")));

    auto ficha = abrirDialogo({.archivo = "i_apa_f", .campo = "codigo", .dato = "00001"});
    ASSERT_EQ(enfocado(), "codigo");
    ficha->elegirSalida(Salida::Txt);
    const QString archivo = app.carpetas.trabajo + "/ficha.txt";
    hijo<QLineEdit>(*ficha, "archivo")->setText(archivo);
    QLineEdit* codigo = hijo<QLineEdit>(*ficha, "codigo");
    codigo->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("00002");
    pulsar(Qt::Key_A, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_FALSE(ficha->isVisible());
    QFile texto(archivo);
    ASSERT_TRUE(texto.open(QIODevice::ReadOnly));
    const QString leida = QString::fromUtf8(texto.readAll());
    EXPECT_THAT(leida, Contiene("Andrés Ortega Peña"));
    EXPECT_THAT(leida, testing::Not(Contiene("Begoña")));
}

} // namespace
} // namespace tavorix::test
