// What one screen leaves for the next: the commission chosen in the register is the one the papers of the
// toolbar then work on; a setting saved on one screen is read by the next and kept by every later save; a
// settings file that cannot be written is reported and logged by the screen that was saving.
#include "clases/pantallas/encargos.h"
#include "forms/invoicing/fact_nueva.h"
#include "inicio/ventana_principal.h"
#include "platform/os/paths.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"
#include "prgs/settings/archivo_ajustes.h"
#include "prgs/utiles/errores.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

namespace tavorix::test {
namespace {

class DeUnaPantallaAOtra : public ConVentana {
protected:
    /// Chooses the commission of that row in the register of Archivo, Abrir..., and accepts it.
    void elegirEnElRegistro(int fila)
    {
        alAbrirse([fila](QWidget& lista) {
            auto* rejilla = lista.findChild<QAbstractItemView*>("Grid1");
            ASSERT_TRUE(rejilla);
            clicCelda(rejilla, fila, 1);
            clic(lista.findChild<QPushButton*>("CmdAceptar"));
        });
        elegirDelMenu("Archivo/Abrir...");
        QApplication::processEvents();
    }

    /// The screens left open, each as its name and caption.
    QStringList abiertas() const
    {
        QStringList titulos;
        for (const QPointer<Formulario>& f : app.abiertas)
            if (f && f->isVisible())
                titulos << f->property("pantalla").toString() + ": " + f->windowTitle();
        return titulos;
    }

    /// Closes them with their close boxes.
    void cerrarTodas()
    {
        for (const QPointer<Formulario>& f : app.abiertas)
            if (f && f->isVisible())
                f->close();
        QApplication::processEvents();
    }
};

// Chosen in the register, the commission names the caption and the current-commission file; each paper of the
// toolbar opens on it, the documents' picker offers its documents, and the invoices say it has none.
TEST_F(DeUnaPantallaAOtra, TheCommissionChosenInTheRegisterIsTheOneThePapersOpenOn)
{
    cargarDocumentos(app);
    app.encargo = {"00001", "Edificio de 12 viviendas y garaje en la calle Peña de Francia"};
    entradaDelMenu({});
    elegirEnElRegistro(1);
    const QString titulo = "Reforma de cubierta en Béjar";
    ASSERT_EQ(app.encargo.codigo, "00002");
    EXPECT_EQ(app.encargo.titulo, titulo);
    EXPECT_EQ(ventana->windowTitle(), ":: TAVORIX :: [" + titulo + "]");
    const Result<QByteArray> archivo = os::readFile(app.carpetas.ruta("vEncargo.var"));
    ASSERT_TRUE(archivo);
    EXPECT_TRUE(archivo->contains("00002") && QString::fromUtf8(*archivo).contains(titulo));

    auto* barra = ventana->findChild<QToolBar*>("mibarra");
    ASSERT_TRUE(barra);
    const struct {
        const char* boton;
        QString abierta; ///< the screen left open, with its caption, or the modal window that opened
        QString mensaje;
    } casos[] = {
        {"CmdEstudios", "ficha_estudio: Estudio y Análisis de Proyecto: " + titulo},
        {"CmdCertificados", "ficha_certificado: Informes del Encargo: " + titulo},
        {"CmdFinal_O", "ficha_finalobra: Ficha estadistica F.O.: " + titulo},
        {"CmdHojas", "ficha_hoja_presentacion: Hoja de Presentación: " + titulo},
        {"CmdDocumentos", "Seleccionar Documento Encargo actual: Solicitud de libro de órdenes"},
        {"CmdFactura", "",
         "No hay Facturas emitidas para el Encargo seleccionado\n¿Desea realizar una nueva factura o minuta?"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        auto* boton =
            qobject_cast<QAbstractButton*>(barra->widgetForAction(barra->findChild<QAction*>(caso.boton)));
        ASSERT_TRUE(boton);
        guion.mensajes.clear();
        if (!caso.mensaje.isEmpty())
            guion.espera(caso.mensaje, Respuesta::No);
        QString modal;
        alAbrirse([&](QWidget& ventana) {
            QStringList filas;
            if (auto* rejilla = ventana.findChild<QAbstractItemView*>())
                for (int i = 0; i < rejilla->model()->rowCount(); ++i)
                    for (int j = 0; j < rejilla->model()->columnCount(); ++j)
                        if (rejilla->model()->index(i, j).data().toString().startsWith("Solicitud"))
                            filas << rejilla->model()->index(i, j).data().toString().trimmed();
            modal = ventana.windowTitle() + ": " + filas.join(", ");
            ventana.close();
        });
        clic(boton);
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.size(), caso.mensaje.isEmpty() ? 0u : 1u);
        const QStringList dejadas = abiertas();
        EXPECT_EQ(modal.isEmpty() ? dejadas.join(" | ") : modal, caso.abierta);
        cerrarTodas();
        EXPECT_EQ(app.encargo.codigo, "00002");
    }
}

// A setting changed on one screen is the one the next screen reads, and a screen that saves a setting of its
// own writes the file whole: the VAT accepted in the configuration survives the toolbar's options and the
// member's record, and a new commission proposes it at once.
TEST_F(DeUnaPantallaAOtra, ASettingChangedOnOneScreenIsReadByTheNextAndKeptByEverySave)
{
    ASSERT_NE(app.ajustes._iva, Decimal(19));
    entradaDelMenu({});
    alAbrirse([](QWidget& config) {
        auto* iva = config.findChild<QLineEdit*>("civa");
        ASSERT_TRUE(iva);
        reescribir(iva, "19");
        clic(config.findChild<QPushButton*>("cmdaceptar"));
    });
    elegirDelMenu("Archivo/Configuración");
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.back().texto.toStdString();
    ASSERT_EQ(app.ajustes._iva, Decimal(19));

    const bool grandes = app.ajustes._bigbotonesbarra;
    elegirDelMenu("Ventana/Barra de herramientas ...");
    QApplication::processEvents();
    Formulario* barra = app.abiertas.empty() ? nullptr : app.abiertas.back().data();
    ASSERT_TRUE(barra && barra->objectName() == "formbarra");
    clic(barra->findChild<QCheckBox*>("chkGrande"));
    clic(barra->findChild<QPushButton*>("cmdaceptar"));
    QApplication::processEvents();

    elegirDelMenu("Mantenimiento/Datos del Colegiado");
    QApplication::processEvents();
    Formulario* colegiado = ventana->activa();
    ASSERT_TRUE(colegiado);
    clic(colegiado->findChild<QPushButton*>("Cmdaceptar1"));
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.back().texto.toStdString();

    elegirDelMenu("Documentos/Encargo de Intervención Profesional/Nuevo Encargo");
    QApplication::processEvents();
    Formulario* encargo = ventana->activa();
    ASSERT_TRUE(encargo);
    auto* ficha = dynamic_cast<FormDatos*>(encargo);
    ASSERT_TRUE(ficha);
    EXPECT_EQ(Decimal(ficha->fila()[encargos.iva_porc]), Decimal(19));
    clic(encargo->findChild<QPushButton*>("Cmdcancelar1"));
    QApplication::processEvents();

    // What a workstation that starts now reads.
    const Ajustes enMemoria = app.ajustes;
    app.ajustes = {};
    ajustes::var_leer(app, false);
    EXPECT_EQ(app.ajustes._iva, Decimal(19));
    EXPECT_EQ(app.ajustes._bigbotonesbarra, !grandes);
    EXPECT_EQ(app.ajustes._colpral, enMemoria._colpral);
    EXPECT_EQ(app.ajustes._nombrecol, enMemoria._nombrecol);
}

// A settings file that cannot be written is reported by whichever screen was saving a setting, and its report
// goes to the error log with its number and the action that failed.
TEST_F(DeUnaPantallaAOtra, ASettingsFileThatCannotBeWrittenIsReportedAndLoggedByEveryScreenThatSaves)
{
    app.ajustes._fileerror = true;
    const QString log = app.carpetas.ruta(errores::archivo);
    const QString archivo = app.carpetas.ruta(ajustes::archivoAjustes);
    QFile::remove(archivo);
    ASSERT_TRUE(QDir().mkpath(archivo)) << "a folder where the file should be";
    entradaDelMenu({});
    const struct {
        const char* entrada;
        const char* boton;
        QString accion;
    } casos[] = {
        {"Ventana/Barra de herramientas ...", "cmdaceptar", "ACEPTAR"},
        {"Mantenimiento/Datos del Colegiado", "Cmdaceptar1", "GUARDARAJUSTES"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        QFile::remove(log);
        guion.mensajes.clear();
        elegirDelMenu(caso.entrada);
        QApplication::processEvents();
        Formulario* pantalla = app.abiertas.empty() ? nullptr : app.abiertas.back().data();
        ASSERT_TRUE(pantalla);
        if (auto* grandes = pantalla->findChild<QCheckBox*>("chkGrande"))
            clic(grandes);
        guion.espera("");
        clic(pantalla->findChild<QPushButton*>(caso.boton));
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.size(), 1u);
        const Result<QByteArray> escrito = os::readFile(log);
        ASSERT_TRUE(escrito);
        const QString bloque = QString::fromUtf8(*escrito);
        EXPECT_TRUE(bloque.contains("* Error(1102): ")) << bloque.toStdString();
        EXPECT_TRUE(bloque.contains("* Acción: \t" + caso.accion)) << bloque.toStdString();
        QApplication::processEvents();
    }

    // The toolbar's college, chosen with the arrow keys and left, saves the settings of the college it names.
    cargarReferencia(app);
    ventana->barra()->aplicarAjustes();
    QFile::remove(log);
    guion.mensajes.clear();
    QComboBox* colegio = ventana->barra()->colegio();
    ASSERT_TRUE(colegio && colegio->findText("TOLEDO") >= 0);
    mostrarActiva(*ventana);
    colegio->setFocus();
    guion.espera("");
    for (int i = 0; i < colegio->count() && colegio->currentText() != "TOLEDO"; ++i)
        pulsar(colegio->currentIndex() < colegio->findText("TOLEDO") ? Qt::Key_Down : Qt::Key_Up);
    pulsar(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(app.ajustes._nombrecol, "TOLEDO");
    const Result<QByteArray> escrito = os::readFile(log);
    ASSERT_TRUE(escrito);
    EXPECT_TRUE(QString::fromUtf8(*escrito).contains("* Error(1102): "));
    EXPECT_TRUE(QString::fromUtf8(*escrito).contains("* Acción: \tCAMBIARCOLEGIO"));
}

// The invoices' numbering mode chosen in the settings is the one the new invoice's number follows when the
// toolbar starts the current commission's first document: typed by hand, a number the year holds is refused and
// the box takes back the proposal; automatic, the proposal cannot be typed over. The card takes the number.
TEST_F(DeUnaPantallaAOtra, TheInvoicesNumberingChosenInTheSettingsGovernsTheToolbarsNewInvoice)
{
    cargarFacturas(app); // 2024/00001, of the other commission
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    entradaDelMenu({});
    auto* barra = ventana->findChild<QToolBar*>("mibarra");
    ASSERT_TRUE(barra);
    auto* factura =
        qobject_cast<QAbstractButton*>(barra->widgetForAction(barra->findChild<QAction*>("CmdFactura")));
    ASSERT_TRUE(factura);
    for (const bool automatico : {false, true}) {
        SCOPED_TRACE(automatico ? "automatic" : "manual");
        alAbrirse([automatico](QWidget& config) {
            auto* paginas = config.findChild<QTabWidget*>();
            ASSERT_TRUE(paginas);
            QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(6).center());
            ASSERT_EQ(paginas->tabText(6), "Contadores");
            clic(config.findChild<QPushButton*>(automatico ? "automatico7" : "manual7"));
            clic(config.findChild<QPushButton*>("cmdaceptar"));
        });
        elegirDelMenu("Archivo/Configuración");
        QApplication::processEvents();

        guion.espera("¿Desea realizar una nueva factura o minuta?", Respuesta::Si);
        if (!automatico)
            guion.espera("El Código 00001 ya existe");
        bool editable = false, enfocada = false;
        QString queda;
        alAbrirse([&](QWidget& ventana) {
            auto* dialogo = dynamic_cast<FactNueva*>(&ventana);
            ASSERT_TRUE(dialogo);
            QLineEdit* numero = dialogo->numero();
            editable = !numero->isReadOnly() && numero->isEnabled();
            enfocada = QApplication::focusWidget() == numero;
            EXPECT_EQ(numero->text(), "00002");
            if (!automatico) {
                numero->selectAll();
                teclear("1");
                pulsar(Qt::Key_Tab);
                queda = numero->text();
                numero->setFocus();
                numero->selectAll();
                teclear("7");
                pulsar(Qt::Key_Tab);
            }
            clic(dialogo->findChild<QPushButton*>("Cmdaceptar"));
        });
        clic(factura);
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(editable, !automatico);
        EXPECT_EQ(enfocada, !automatico);
        EXPECT_EQ(queda, automatico ? "" : "00002");
        auto* ficha = dynamic_cast<FormDatos*>(ventana->activa());
        ASSERT_TRUE(ficha);
        EXPECT_EQ(QString(ficha->fila()[factural.orden]), automatico ? "2024/00002" : "2024/00007");
        EXPECT_EQ(QString(ficha->fila()[factural.cod_expte]), "00002");
        clic(ventana->activa()->findChild<QPushButton*>("Cmdcancelar1"));
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(app.db.exists(factural.cod_expte, QString("00002")));
    }
}

// A commission retitled and printed from its card is stored first and so becomes the current one; the print
// dialog, cancelled, leaves it current, in the caption and in its file, and Aceptar then stores it once more.
TEST_F(DeUnaPantallaAOtra, ACommissionPrintedFromItsCardStaysTheCurrentOneAfterThePrint)
{
    app.db.execute("UPDATE encargos SET promotor = '1' WHERE codigo = '00002'");
    app.encargo = {"00001", "Edificio de 12 viviendas y garaje en la calle Peña de Francia"};
    entradaDelMenu({});
    std::unique_ptr<Formulario> ficha = abrir(pantallas::fichaEncargo, Apertura{Accion::Editar, "00002"});
    ASSERT_TRUE(ficha);
    auto* titulo = ficha->findChild<QLineEdit*>("TituloEncargo");
    ASSERT_TRUE(titulo);
    QApplication::setActiveWindow(ficha.get());
    reescribir(titulo, "Nave de aperos en Ledesma");
    ASSERT_EQ(titulo->text(), "Nave de aperos en Ledesma");
    QString dialogo;
    alAbrirse([&](QWidget& impresion) {
        dialogo = impresion.windowTitle();
        clic(impresion.findChild<QPushButton*>("cancelar"));
    });
    clic(ficha->findChild<QPushButton*>("Cmdimprimir1"));
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    EXPECT_FALSE(dialogo.isEmpty());
    EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.titulo], "Nave de aperos en Ledesma");
    EXPECT_EQ(app.encargo.codigo, "00002");
    EXPECT_EQ(app.encargo.titulo, "Nave de aperos en Ledesma");
    EXPECT_EQ(ventana->windowTitle(), ":: TAVORIX :: [Nave de aperos en Ledesma]");
    EXPECT_TRUE(QString::fromUtf8(*os::readFile(app.carpetas.ruta(ajustes::archivoEncargo)))
                    .contains("Nave de aperos en Ledesma"));

    ASSERT_TRUE(ficha->isVisible());
    clic(ficha->findChild<QPushButton*>("Cmdaceptar1"));
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(app.encargo.codigo, "00002");
}

// A commission deleted through the register's own card hands back no code: the register then stands on its
// last row, which becomes the current commission in the caption and its file, with Aceptar ready; leaving the
// register with Cancelar keeps it.
TEST_F(DeUnaPantallaAOtra, ACommissionDeletedFromTheRegisterMakesItsLastRowTheCurrentOne)
{
    app.db.execute(
        "INSERT INTO encargos (codigo, titulo, fecha) VALUES ('00003', 'Nave en Ledesma', '2024-03-10')");
    app.encargo = {"00001", "Edificio de 12 viviendas y garaje en la calle Peña de Francia"};
    entradaDelMenu({});
    QString foco, actual;
    QStringList filas;
    alAbrirse([&](QWidget& lista) {
        auto* rejilla = lista.findChild<QAbstractItemView*>("Grid1");
        ASSERT_TRUE(rejilla);
        clicCelda(rejilla, 1, 1);
        guion.espera("¿Confirma la eliminación del encargo activo", Respuesta::Si);
        alAbrirse([](QWidget& ficha) {
            auto* eliminar = ficha.findChild<QPushButton*>("Cmdeliminar1");
            ASSERT_TRUE(eliminar);
            clic(eliminar);
        });
        clic(lista.findChild<QPushButton*>("cmd_borrar"));
        QApplication::processEvents();
        for (int i = 0; i < rejilla->model()->rowCount(); ++i)
            filas << rejilla->model()->index(i, 0).data().toString().trimmed();
        actual = rejilla->model()->index(rejilla->currentIndex().row(), 0).data().toString().trimmed();
        // Where the list keeps the keyboard: offscreen no window manager makes it active again.
        foco = lista.focusWidget() ? lista.focusWidget()->objectName() : QString();
        clic(lista.findChild<QPushButton*>("CmdCancelar"));
    });
    elegirDelMenu("Archivo/Abrir...");
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(app.db.exists(encargos.codigo, QString("00002")));
    EXPECT_EQ(filas, QStringList({"00001", "00003"}));
    EXPECT_EQ(actual, "00003");
    EXPECT_EQ(foco, "CmdAceptar");
    EXPECT_EQ(app.encargo.codigo, "00003");
    EXPECT_EQ(app.encargo.titulo, "Nave en Ledesma");
    EXPECT_EQ(ventana->windowTitle(), ":: TAVORIX :: [Nave en Ledesma]");
    EXPECT_TRUE(QString::fromUtf8(*os::readFile(app.carpetas.ruta(ajustes::archivoEncargo))).contains("00003"));
}

} // namespace
} // namespace tavorix::test
