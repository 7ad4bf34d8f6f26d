#include "clases/paginas_encargo.h"
#include "clases/pantallas/contratos.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/participantes.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "forms/commissions/ver_encargo.h"
#include "forms/output/imcopias.h"
#include "inicio/ventana_principal.h"
#include "platform/os/paths.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/encargos/exportar_dec.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace tavorix::test {
namespace {

class FichaEncargoTest : public ConVentana {
protected:
    FichaEncargoTest() { cargarReferencia(app); }

    std::unique_ptr<FichaEncargo> abrirEncargo(Accion accion, const QString& codigo = {})
    {
        return abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {accion, codigo});
    }

    FichaEncargo* desdeMenu(const QString& entrada)
    {
        elegirDelMenu("Documentos/Encargo de Intervención Profesional/" + entrada);
        return abierta<FichaEncargo>();
    }

    /// Answers the participant picker: a search in the directory list, `abajo` rows down, and the share.
    static void elegir(int abajo, const QString& porcentaje = {})
    {
        alAbrirse([abajo, porcentaje](QWidget& selector) {
            alAbrirse([abajo](QWidget& lista) {
                if (abajo > 0)
                    clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), abajo);
                aceptarLista(lista);
            });
            clic(selector.findChild<QAbstractButton*>("CmdLocate"));
            if (!porcentaje.isEmpty()) {
                pulsar(Qt::Key_A, Qt::ControlModifier);
                teclear(porcentaje);
            }
            clic(selector.findChild<QAbstractButton*>("Cmdaceptar1"));
        });
    }

    static void escribirEn(QWidget* caja, const QString& texto)
    {
        // Without a window manager the card is not made active again when a dialog over it closes.
        QApplication::setActiveWindow(caja->window());
        caja->setFocus();
        QApplication::processEvents();
        if (qobject_cast<QLineEdit*>(caja))
            pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(texto);
        pulsar(Qt::Key_Tab);
    }

    static void elegirEn(QWidget* lista, int abajo)
    {
        QApplication::setActiveWindow(lista->window());
        lista->setFocus();
        for (int i = 0; i < abajo; ++i)
            pulsar(Qt::Key_Down);
        pulsar(Qt::Key_Tab);
    }

    QWidget* caja(FichaEncargo& ficha, const FieldBase& campo) { return ficha.control(campo)->widget(); }

    void irA(FichaEncargo& ficha, int pagina)
    {
        ficha.findChild<QTabWidget*>("Pageframe1")->setCurrentIndex(pagina);
        QApplication::processEvents();
    }

    /// Page 1: two clients, 60 and 40, and the principal member for the whole.
    void participantes(FichaEncargo& ficha)
    {
        elegir(0, "60");
        clic(ficha.botonLineas(FichaEncargo::Clientes, "cmd_nueva"));
        elegir(1);
        clic(ficha.botonLineas(FichaEncargo::Clientes, "cmd_nueva"));
        elegir(0);
        clic(ficha.botonLineas(FichaEncargo::Colegiados, "cmd_nueva"));
    }

    /// What the statistics and the site need for a commission to be stored.
    void obra(FichaEncargo& ficha)
    {
        irA(ficha, 1);
        escribirEn(caja(ficha, encargos.ob_trabajo), "Dirección de obra de una nave");
        escribirEn(caja(ficha, encargos.cod_muni), "Salamanca");
        irA(ficha, 2);
        escribirEn(caja(ficha, encargos.t_interv), "31");
        escribirEn(caja(ficha, encargos.promotor), "1");
        irA(ficha, 3);
        escribirEn(static_cast<CajaFecha*>(caja(ficha, encargos.fecha))->texto(), "15-03-2024");
        escribirEn(caja(ficha, encargos.pem), "90000");
    }
};

TEST_F(FichaEncargoTest, ANewCommissionWithTwoClientsIsStoredFromTheMenuAndReopensAsItWasTyped)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    QPointer<FichaEncargo> ficha = desdeMenu("Nuevo Encargo");
    ASSERT_TRUE(ficha);
    // A new commission starts with empty lists whatever commission is current, and takes the next code.
    for (auto cual : {FichaEncargo::Clientes, FichaEncargo::Promotores, FichaEncargo::Colegiados,
                      FichaEncargo::Autores, FichaEncargo::Directores})
        EXPECT_TRUE(ficha->lineas(cual).isEmpty()) << cual;
    EXPECT_EQ(ficha->control(encargos.codigo)->valor().toText(), "00003");
    EXPECT_EQ(ficha->windowTitle(), "Datos del Encargo  [Nuevo]");
    // While it is open the menu does not open a second one.
    EXPECT_EQ(desdeMenu("Editar Encargo actual"), ficha);

    escribirEn(caja(*ficha, encargos.titulo), "Nave agrícola en Doñinos");
    participantes(*ficha);
    EXPECT_EQ(ficha->rejilla(FichaEncargo::Clientes)->model()->rowCount(), 2);
    obra(*ficha);

    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(!ficha || !ficha->isVisible());
    EXPECT_EQ(app.encargo.codigo, "00003");
    EXPECT_EQ(app.encargo.titulo, "Nave agrícola en Doñinos");

    auto otra = abrirEncargo(Accion::Editar);
    ASSERT_TRUE(otra);
    EXPECT_EQ(otra->windowTitle(), "Datos del Encargo Nave agrícola en Doñinos");
    const Record& e = otra->fila();
    EXPECT_EQ(e[encargos.ob_trabajo], "Dirección de obra de una nave");
    EXPECT_EQ(e[encargos.cod_muni], "0274");
    EXPECT_EQ(e[encargos.e_muni], "Salamanca");
    EXPECT_EQ(e[encargos.pem], Decimal(90000));
    EXPECT_EQ(e[encargos.material], Decimal(90));
    EXPECT_EQ(e[encargos.t_cliente], 2);
    EXPECT_EQ(e[encargos.t_coleg], 1);
    EXPECT_EQ(e[encargos.anulado], "N");
    Cursor& clientes = otra->lineas(FichaEncargo::Clientes);
    ASSERT_EQ(clientes.size(), 2);
    EXPECT_EQ(clientes.at(0)[enc_clie.p_nombre], "Promociones Peñalba, S.L.");
    EXPECT_EQ(clientes.at(0)[enc_clie.porc_par], Decimal(60));
    EXPECT_EQ(clientes.at(1)[enc_clie.cliente_id], "00002");
    EXPECT_EQ(clientes.at(1)[enc_clie.porc_par], Decimal(40));
    ASSERT_EQ(otra->lineas(FichaEncargo::Colegiados).size(), 1);
    EXPECT_EQ(otra->lineas(FichaEncargo::Colegiados).at(0)[enc_apas.col_nombre], "Begoña Núñez Arroyo");
    EXPECT_EQ(e[encargos.src_c], "MUSAAT");
    EXPECT_FALSE(otra->campoEditable(encargos.src_c));
    // The member's insurer is disabled, not merely read-only; the next, of no member, is open to typing.
    EXPECT_FALSE(otra->control(encargos.src_c)->widget()->isEnabled());
    EXPECT_TRUE(otra->control(encargos.src_c1)->widget()->isEnabled());
    EXPECT_FALSE(otra->cursor().isModified());
}

// A new commission stores the settings' defaults that no box of the card asks for: the college, the logo,
// the euro, the college's collection and processing, the visa class, the detailed costs mark (costs detailed,
// and today is in 2024) and the VAT in force.
TEST_F(FichaEncargoTest, ANewCommissionStoresTheDefaultsTheSettingsGive)
{
    app.ajustes._logo = "LOGO_SA.BMP";
    app.ajustes._iva = Decimal(21);
    app.ajustes._costemodo = 1;
    QPointer<FichaEncargo> ficha = desdeMenu("Nuevo Encargo");
    ASSERT_TRUE(ficha);
    escribirEn(caja(*ficha, encargos.titulo), "Almacén en Villamayor");
    participantes(*ficha);
    obra(*ficha);
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());

    const auto guardado = app.db.find(encargos.codigo, "00003");
    ASSERT_TRUE(guardado);
    const Record& e = *guardado;
    EXPECT_EQ(e[encargos.colegio], 37);
    EXPECT_EQ(e[encargos.logotipo], "LOGO_SA.BMP");
    EXPECT_EQ(e[encargos.moneda], "Euro");
    EXPECT_TRUE(e[encargos.cobro_col]);
    EXPECT_EQ(e[encargos.tram_col], 1);
    EXPECT_EQ(e[encargos.clase_vis], 1);
    EXPECT_EQ(e[encargos.vtarifac], "#");
    EXPECT_TRUE(e[encargos.comp_decl]);
    EXPECT_TRUE(e[encargos.dom_banco]);
    EXPECT_FALSE(e[encargos.opc_otros]);
    EXPECT_EQ(e[encargos.iva_porc], Decimal(21));
}

// The courier and direct-debit boxes belong to the commissions of college 6 only; the final-certificate box to
// every member whose college is not 37. The commission's college decides, also for a new one, whose college
// is the member's.
TEST_F(FichaEncargoTest, TheCollegesOwnBoxesOfTheEconomicPageFollowTheCommissionsCollege)
{
    struct Caso {
        Accion accion;
        int colegioEncargo; ///< the stored commission's, or the member's for a new one
        int colegioColegiado;
        bool propias;
        bool certificado;
    };
    for (const Caso& caso :
         {Caso{Accion::Editar, 6, 37, true, false}, Caso{Accion::Editar, 5, 37, false, false},
          Caso{Accion::Editar, 6, 5, true, true}, Caso{Accion::Nuevo, 6, 6, true, true},
          Caso{Accion::Nuevo, 37, 37, false, false}}) {
        SCOPED_TRACE(std::to_string(caso.colegioEncargo) + " " + std::to_string(caso.colegioColegiado) +
                     (caso.accion == Accion::Nuevo ? " new" : ""));
        app.ajustes._ncolegio = caso.colegioColegiado;
        app.db.set(encargos.colegio, caso.colegioEncargo, where(encargos.codigo, "00001"));
        auto ficha = abrirEncargo(caso.accion, caso.accion == Accion::Nuevo ? QString() : QString("00001"));
        ASSERT_TRUE(ficha);
        ASSERT_EQ(ficha->fila()[encargos.colegio], caso.colegioEncargo);
        irA(*ficha, 3);
        QWidget* mensajeria = ficha->findChild<QWidget*>("mensajeria");
        QWidget* domiciliacion = ficha->findChild<QWidget*>("Dom_bancario");
        ASSERT_TRUE(mensajeria && domiciliacion);
        EXPECT_EQ(mensajeria->isVisibleTo(ficha.get()), caso.propias);
        EXPECT_EQ(domiciliacion->isVisibleTo(ficha.get()), caso.propias);
        EXPECT_EQ(caja(*ficha, encargos.cfdo_vis)->isVisibleTo(ficha.get()), caso.certificado);
        clic(ficha->boton("Cmdcancelar1"));
    }
}

TEST_F(FichaEncargoTest, ANewCommissionFromTheMenuGoesToItsNoteAsPdfAndToItsDecFile)
{
    QPointer<FichaEncargo> ficha = desdeMenu("Nuevo Encargo");
    ASSERT_TRUE(ficha);
    escribirEn(caja(*ficha, encargos.titulo), "Nave agrícola en Doñinos");
    participantes(*ficha);
    obra(*ficha);

    // Printing stores the new commission first and hands its code to the print dialog.
    const QString pdf = carpeta.filePath("nota");
    bool impreso = false;
    alAbrirse([&](QWidget& ventana) {
        auto* dialogo = qobject_cast<Imcopias*>(&ventana);
        ASSERT_TRUE(dialogo);
        dialogo->elegirSalida(Salida::Pdf);
        dialogo->findChild<QLineEdit*>("archivo")->setText(pdf);
        clic(dialogo->findChild<QPushButton*>("aceptar"));
        impreso = true;
    });
    ficha->imprimir();
    ASSERT_TRUE(impreso);
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(app.encargo.codigo, "00003");
    ficha->close();

    QProcess texto;
    texto.start("pdftotext", {pdf + ".PDF", "-"});
    ASSERT_TRUE(texto.waitForFinished(60000));
    ASSERT_EQ(texto.exitCode(), 0) << texto.readAllStandardError().toStdString();
    const QString nota = QString::fromUtf8(texto.readAllStandardOutput()).simplified();
    for (const char* esperado :
         {"00003", "Nave agrícola en Doñinos", "Promociones Peñalba, S.L.", "Ana Álvarez Muñoz"})
        EXPECT_TRUE(nota.contains(QString::fromUtf8(esperado))) << esperado << "\n" << nota.toStdString();
    EXPECT_FALSE(nota.contains("Reforma de cubierta en Béjar")) << "only the commission printed";

    // The export dialog takes the current commission; the file goes into the folder typed.
    const QString destino = carpeta.filePath("dec");
    QDir().mkpath(destino);
    const auto datos = leerDatosDec(app.db, "00003");
    ASSERT_TRUE(datos);
    const QString nombre = nombreFicheroDec(*datos);
    const auto exportarDec = [&] {
        elegirDelMenu("Documentos/Generar fichero de exportación DEC");
        QWidget* dialogo = nullptr;
        for (QWidget* abierta : QApplication::allWidgets())
            if (abierta->objectName() == "FormDEC" && abierta->isVisible())
                dialogo = abierta;
        ASSERT_TRUE(dialogo);
        EXPECT_EQ(dialogo->findChild<QLineEdit*>("TextoDato")->text(), "00003");
        dialogo->findChild<QLineEdit*>("Directorio")->setText(destino);
        guion.espera("Se ha grabado con éxito el fichero " + nombre);
        clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
        ASSERT_TRUE(guion.cumplido());
    };
    exportarDec();

    QFile fichero(destino + '/' + nombre);
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << nombre.toStdString();
    const QByteArray bytes = fichero.readAll();
    fichero.close();
    // Exported again as it stands, the file is recorded anew: its date tells when, as the message says.
    const QDateTime ayer = QDateTime::currentDateTime().addDays(-1);
    ASSERT_TRUE(fichero.open(QIODevice::ReadWrite));
    ASSERT_TRUE(fichero.setFileTime(ayer, QFileDevice::FileModificationTime));
    fichero.close();
    exportarDec();
    EXPECT_EQ(*os::readFile(fichero.fileName()), bytes);
    EXPECT_GT(QFileInfo(fichero).lastModified(), ayer.addSecs(3600));
    // Four lines of the commission, two of each client's, one of the member and the totals.
    constexpr int largo = 257;
    ASSERT_EQ(bytes.size(), 10 * largo);
    const auto en = [&](int linea, int desde, int ancho) { return bytes.mid(linea * largo + desde, ancho); };
    const auto cp = [](const char* utf8, int ancho) {
        return QString::fromUtf8(utf8).leftJustified(ancho, ' ').toLatin1();
    };
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(en(i, 255, 2), "\r\n") << "line " << i + 1;
    struct Campo {
        int linea, desde, ancho;
        QByteArray valor;
    };
    const int colegio = datos->encargo[encargos.colegio];
    const int colegiado = datos->colegiados.at(0).linea[enc_apas.colegiado];
    for (const Campo& c : std::initializer_list<Campo>{
             {0, 0, 6, "010101"},
             {0, 6, 2, QByteArray::number(colegio).rightJustified(2, '0')},
             {0, 16, 125, cp("Nave agrícola en Doñinos", 125)},
             {0, 141, 100, cp("Dirección de obra de una nave", 100)},
             {1, 0, 6, "020101"},
             {1, 46, 30, cp("Salamanca", 30)},
             {1, 96, 4, "0274"},
             {1, 100, 14, QByteArray("9000000").rightJustified(14, ' ')},
             {2, 0, 6, "030101"},
             {2, 12, 1, "1"},
             {3, 0, 6, "040101"},
             {4, 0, 12, "050101 60000"},
             {4, 12, 45, cp("Promociones Peñalba, S.L.", 45)},
             {4, 92, 5, "37001"},
             {5, 0, 12, "050102 40000"},
             {5, 12, 45, cp("Ana Álvarez Muñoz", 45)},
             {6, 0, 6, "050201"},
             {6, 6, 30, cp("Mariana Ibáñez Soto", 30)},
             {7, 0, 6, "050202"},
             {7, 6, 30, QByteArray(30, ' ')},
             {8, 0, 12, "060101100000"},
             {8, 14, 5, QByteArray::number(colegiado).rightJustified(5, ' ')},
             {8, 19, 14, cp("Begoña", 14)},
             {8, 33, 14, cp("Núñez", 14)},
             {8, 47, 14, cp("Arroyo", 14)},
             {9, 0, 17, "090101 2 1 0 0 10"},
         })
        EXPECT_EQ(en(c.linea, c.desde, c.ancho), c.valor) << "line " << c.linea + 1 << " at " << c.desde;
}

// Every save makes the commission the card holds the current one, one left as it was opened too: Validar and
// Aceptar each name it in the caption and write it for the next start.
TEST_F(FichaEncargoTest, ASaveWithNothingChangedStillMakesTheCommissionCurrent)
{
    app.db.execute("UPDATE encargos SET t_interv = '31', promotor = '1' WHERE codigo = '00002'");
    const QString archivo = app.carpetas.ruta(ajustes::archivoEncargo);
    for (const char* boton : {"Cmdvalidar1", "Cmdaceptar1"}) {
        SCOPED_TRACE(boton);
        app.encargo = {"00001", "Edificio de 12 viviendas"};
        QFile::remove(archivo);
        auto ficha = abrirEncargo(Accion::Editar, "00002");
        ASSERT_TRUE(ficha);
        clic(ficha->boton(boton));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(app.encargo.codigo, "00002");
        EXPECT_EQ(app.encargo.titulo, "Reforma de cubierta en Béjar");
        const auto escrito = os::readFile(archivo);
        ASSERT_TRUE(escrito);
        EXPECT_TRUE(QString::fromUtf8(*escrito).contains("Reforma de cubierta en Béjar"));
        guion.mensajes.clear();
    }
}

TEST_F(FichaEncargoTest, AFailedSaveStoresNothingKeepsEverythingTypedAndLeavesTheCurrentCommission)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    auto ficha = abrirEncargo(Accion::Nuevo);
    escribirEn(caja(*ficha, encargos.titulo), "Almacén");
    participantes(*ficha);
    obra(*ficha);

    // The clients cannot be written: neither is the commission, nor any other list.
    estropear(app, enc_clie);
    guion.espera("Fallo al actualizar la tabla:").espera("Ha ocurrido un error al guardar el encargo actual");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_FALSE(app.db.exists(encargos.codigo, "00003"));
    EXPECT_EQ(app.db.count(enc_apas, where(enc_apas.codigo, "00003")), 0);
    EXPECT_EQ(app.encargo.codigo, "00002");
    EXPECT_EQ(ficha->lineas(FichaEncargo::Clientes).size(), 2);
    EXPECT_EQ(ficha->fila()[encargos.titulo], "Almacén");

    reparar(app, enc_clie);
    EXPECT_TRUE(ficha->validar());
    EXPECT_EQ(app.db.count(enc_clie, where(enc_clie.codigo, "00003")), 2);
    EXPECT_EQ(app.db.count(enc_apas, where(enc_apas.codigo, "00003")), 1);
    EXPECT_EQ(app.encargo.codigo, "00003");
}

// A commission edited without a logo of its own takes the college's from the settings; one only shown keeps
// what it has. Saved while the settings name no logo, it is given "NADA.BMP" after a warning; a third client in
// a college whose note holds two is warned of. Neither stops the save.
TEST_F(FichaEncargoTest, TheLogoComesFromTheSettingsAndTheNotesLimitsAreOnlyWarnedOf)
{
    app.ajustes._logo = "LOGO_SA.BMP";
    const struct {
        const char* guardado;
        Accion accion;
        const char* abierto;
    } casos[] = {{"", Accion::Editar, "LOGO_SA.BMP"},
                 {" nada.bmp", Accion::Editar, "LOGO_SA.BMP"},
                 {"OTRO.BMP", Accion::Editar, "OTRO.BMP"},
                 {"", Accion::Ver, ""}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.guardado);
        app.db.set(encargos.logotipo, QString(caso.guardado), where(encargos.codigo, "00001"));
        auto ficha = abrirEncargo(caso.accion, "00001");
        EXPECT_EQ(ficha->fila()[encargos.logotipo].trimmed(), caso.abierto);
    }

    app.ajustes._logo = "";
    app.db.execute("UPDATE encargos SET logotipo = '', t_interv = '31', promotor = '1' WHERE codigo = '00001'");
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    elegir(2);
    clic(ficha->botonLineas(FichaEncargo::Clientes, "cmd_nueva"));
    ASSERT_EQ(ficha->lineas(FichaEncargo::Clientes).size(), 3);
    const QString clientes =
        "Advertencia\nDebido a las limitaciones del modelo aprobado de la Nota-Encargo, se "
        "visualizarán, como máximo, dos lineas de Clientes y sus respectivos NIFs ";
    const QString logotipo = "Advertencia\nHa ocurrido un error en la asignación del logotipo colegial\n"
                             "Compruebe en Configuración de la Aplicación";
    guion.espera(clientes).espera(logotipo);
    const auto antes = guion.mensajes.size();
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(guion.mensajes.size(), antes + 2);
    const Mensaje& limite = guion.mensajes[antes];
    EXPECT_EQ(limite.texto, clientes);
    EXPECT_EQ(limite.titulo, "Nº de Clientes");
    EXPECT_EQ(limite.icono, Icono::Aviso);
    EXPECT_EQ(limite.botones, Botones::Aceptar);
    const Mensaje& logo = guion.mensajes[antes + 1];
    EXPECT_EQ(logo.texto, logotipo);
    EXPECT_EQ(logo.titulo, "Logotipo colegial desconocido");
    EXPECT_EQ(logo.icono, Icono::Aviso);
    const Record guardado = app.db.find(encargos.codigo, "00001").value();
    EXPECT_EQ(guardado[encargos.logotipo], "NADA.BMP");
    EXPECT_EQ(guardado[encargos.t_cliente], 3);
    EXPECT_EQ(app.db.count(enc_clie, where(enc_clie.codigo, "00001")), 3);

    // College 40's note holds three clients.
    app.db.execute("UPDATE encargos SET colegio = 40 WHERE codigo = '00001'");
    app.ajustes._logo = "LOGO_SA.BMP";
    auto otra = abrirEncargo(Accion::Editar, "00001");
    clic(otra->boton("Cmdaceptar1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.size(), antes + 2);
}

// The main menu's Guardar stores the card and leaves it open, its Cerrar stores and closes it; the close box
// discards without a question. While the card is open the toolbar's commission button waits.
TEST_F(FichaEncargoTest, TheMenuSavesOrClosesTheCardAndItsCloseBoxDiscards)
{
    app.db.execute("UPDATE encargos SET t_interv = '31', promotor = '1' WHERE codigo = '00002'");
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    QPointer<FichaEncargo> ficha = desdeMenu("Editar Encargo actual");
    ASSERT_TRUE(ficha);
    auto* boton = qobject_cast<QToolButton*>(
        ventana->barra()->widgetForAction(ventana->barra()->findChild<QAction*>("CmdEncargo")));
    ASSERT_TRUE(boton);
    EXPECT_FALSE(boton->isEnabled());
    const auto titulo = [&] { return app.db.find(encargos.codigo, "00002").value()[encargos.titulo]; };

    escribirEn(caja(*ficha, encargos.titulo), "Cubierta de la casa de Béjar");
    elegirDelMenu("Archivo/Guardar");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(titulo(), "Cubierta de la casa de Béjar");
    EXPECT_EQ(app.encargo.titulo, "Cubierta de la casa de Béjar");
    EXPECT_TRUE(ventana->windowTitle().contains("Cubierta de la casa de Béjar"));
    ASSERT_TRUE(ficha && ficha->isVisible());

    escribirEn(caja(*ficha, encargos.titulo), "Cubierta en Béjar");
    elegirDelMenu("Archivo/Cerrar");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(titulo(), "Cubierta en Béjar");
    EXPECT_TRUE(!ficha || !ficha->isVisible());
    QApplication::processEvents();
    EXPECT_TRUE(boton->isEnabled());

    QPointer<FichaEncargo> otra = desdeMenu("Editar Encargo actual");
    ASSERT_TRUE(otra);
    escribirEn(caja(*otra, encargos.titulo), "No se guarda");
    // The close box of the frame the card stands in, inside the main window.
    auto* marco = qobject_cast<QMdiSubWindow*>(otra->parentWidget());
    ASSERT_TRUE(marco);
    marco->close();
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(!otra || !otra->isVisible());
    EXPECT_EQ(titulo(), "Cubierta en Béjar");
    EXPECT_EQ(app.encargo.titulo, "Cubierta en Béjar");
}

// The menu's Imprimir prints the note of a commission only shown, whose card shows no print button, and saves
// nothing first.
TEST_F(FichaEncargoTest, TheMenusImprimirPrintsTheNoteOfACommissionOnlyShown)
{
    std::vector<PeticionImpresion> pedidas;
    registro.registrar(pantallas::imcopias,
                       [&pedidas](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                           pedidas.push_back(peticion);
                           return nullptr;
                       });
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    QPointer<FichaEncargo> ficha = desdeMenu("Ver Encargo actual");
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->accion(), Accion::Ver);
    EXPECT_TRUE(ficha->boton("Cmdimprimir1")->isHidden());
    elegirDelMenu("Archivo/Imprimir...");
    ASSERT_EQ(pedidas.size(), 1u);
    EXPECT_EQ(pedidas[0].archivo, "i_nota37.FRX");
    EXPECT_EQ(pedidas[0].condcampo, "00002");
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_TRUE(ficha && ficha->isVisible());
}

// With the commissions numbered by hand, a new card waits in its code box: a code typed is filled with zeros,
// one already stored or zero is refused and the code before it comes back; the commission is stored under it.
TEST_F(FichaEncargoTest, ACodeTypedByHandIsFilledWithZerosAndARepeatedOrWrongOneIsRefused)
{
    for (Contador& contador : app.ajustes._acontador)
        if (contador.lista == "VRENCARGOSLISTA")
            contador.automatico = false;
    auto ficha = abrirEncargo(Accion::Nuevo);
    auto* codigo = qobject_cast<QLineEdit*>(caja(*ficha, encargos.codigo));
    ASSERT_TRUE(codigo);
    EXPECT_EQ(codigo->text(), "00003");
    EXPECT_FALSE(codigo->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), codigo);

    escribirEn(codigo, "7");
    EXPECT_EQ(codigo->text(), "00007");
    const struct {
        const char* tecleado;
        const char* mensaje;
        const char* titulo;
        Icono icono;
    } rechazos[] = {
        {"2", "El Código 00002 ya existe", "Código duplicado", Icono::Pregunta},
        {"0", "El Código no puede ser nulo ni contener caracteres alfabéticos", "Código inválido", Icono::Stop},
    };
    for (const auto& rechazo : rechazos) {
        SCOPED_TRACE(rechazo.tecleado);
        guion.espera(rechazo.mensaje);
        escribirEn(codigo, rechazo.tecleado);
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, rechazo.titulo);
        EXPECT_EQ(guion.mensajes.back().icono, rechazo.icono);
        EXPECT_EQ(codigo->text(), "00007");
    }

    escribirEn(caja(*ficha, encargos.titulo), "Garaje en Santa Marta");
    participantes(*ficha);
    obra(*ficha);
    ASSERT_TRUE(ficha->validar());
    EXPECT_TRUE(app.db.exists(encargos.codigo, "00007"));
    EXPECT_EQ(app.db.count(enc_clie, where(enc_clie.codigo, "00007")), 2);
    EXPECT_FALSE(app.db.exists(encargos.codigo, "00003"));
}

// How the participants' page stands when the card opens: a new commission takes the way of acting of the
// settings, open to change only where companies are admitted, with nothing to edit yet; a commission of a
// company's members offers no new member, and one whose clients are its promoters no promoter of its own.
TEST_F(FichaEncargoTest, TheParticipantsButtonsStandAsTheCommissionOpens)
{
    const auto clase = [](FichaEncargo& ficha) {
        return qobject_cast<QComboBox*>(ficha.control(encargos.apa_soc)->widget());
    };
    const auto habilitado = [](FichaEncargo& ficha, FichaEncargo::Lineas cual, const char* boton) {
        return ficha.botonLineas(cual, boton)->isEnabled();
    };
    // The class starts on the usual way of acting; only a college that admits companies lets it be changed.
    for (const auto& [sociedades, actuacion] :
         {std::pair{false, "F"}, {true, "J"}, {true, "F"}, {false, "J"}}) {
        SCOPED_TRACE(testing::Message() << sociedades << actuacion);
        app.ajustes._sociedad = sociedades;
        app.ajustes._actuacion = actuacion;
        const bool juridica = QString(actuacion) == "J";
        auto ficha = abrirEncargo(Accion::Nuevo);
        irA(*ficha, 0);
        EXPECT_EQ(clase(*ficha)->currentData().toString(), actuacion);
        EXPECT_EQ(ficha->fila()[encargos.apa_soc], actuacion);
        EXPECT_EQ(clase(*ficha)->isEnabled(), sociedades);
        EXPECT_EQ(ficha->findChild<QWidget*>("SociedadProfesional")->isVisible(), juridica);
        EXPECT_EQ(ficha->findChild<QWidget*>("cmdSociedad")->isVisible(), juridica);
        for (auto cual : {FichaEncargo::Clientes, FichaEncargo::Promotores, FichaEncargo::Colegiados,
                          FichaEncargo::Autores, FichaEncargo::Directores})
            for (const char* boton : {"cmd_editar", "cmd_borrar", "cmd_ver"})
                EXPECT_FALSE(habilitado(*ficha, cual, boton)) << cual << boton;
        EXPECT_TRUE(habilitado(*ficha, FichaEncargo::Clientes, "cmd_nueva"));
        EXPECT_TRUE(habilitado(*ficha, FichaEncargo::Promotores, "cmd_nueva"));
    }

    app.ajustes._sociedad = true;
    app.db.execute("UPDATE encargos SET apa_soc = 'J', clien_prom = 1 WHERE codigo = '00001'");
    app.db.execute("UPDATE enc_apas SET apa_soc = 'J', soc_id = '00001' WHERE codigo = '00001'");
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    irA(*ficha, 0);
    EXPECT_FALSE(habilitado(*ficha, FichaEncargo::Colegiados, "cmd_nueva"));
    EXPECT_TRUE(habilitado(*ficha, FichaEncargo::Colegiados, "cmd_editar"));
    EXPECT_FALSE(habilitado(*ficha, FichaEncargo::Promotores, "cmd_nueva"));
    for (const char* boton : {"cmd_editar", "cmd_borrar", "cmd_ver"})
        EXPECT_FALSE(habilitado(*ficha, FichaEncargo::Promotores, boton)) << boton;
    EXPECT_TRUE(habilitado(*ficha, FichaEncargo::Clientes, "cmd_editar"));
}

// Coming back to the card after a picker, the user is in the list whose buttons he used last.
TEST_F(FichaEncargoTest, BackFromAPickerTheFocusIsInTheListLastWorkedOn)
{
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    const auto volver = [] {
        QApplication::processEvents();
        return QApplication::focusWidget();
    };
    irA(*ficha, 1);
    for (auto cual : {FichaEncargo::Autores, FichaEncargo::Directores}) {
        SCOPED_TRACE(cual);
        elegir(0);
        clic(ficha->botonLineas(cual, "cmd_nueva"));
        ASSERT_TRUE(guion.cumplido());
        ASSERT_EQ(ficha->lineas(cual).size(), 1);
        EXPECT_EQ(volver(), ficha->rejilla(cual));
    }
    irA(*ficha, 0);
    elegir(1, "0");
    clic(ficha->botonLineas(FichaEncargo::Clientes, "cmd_nueva"));
    ASSERT_EQ(ficha->lineas(FichaEncargo::Clientes).size(), 2);
    EXPECT_EQ(volver(), ficha->rejilla(FichaEncargo::Clientes));
}

// A title that came with line breaks keeps them until the user leaves its box: each becomes one blank.
TEST_F(FichaEncargoTest, LeavingTheTitleTurnsEachLineBreakIntoABlank)
{
    app.db.execute("UPDATE encargos SET titulo = 'Nave' || char(13, 10) || 'agrícola en' || char(13, 10) || "
                   "'Doñinos' WHERE codigo = '00002'");
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    QWidget* titulo = caja(*ficha, encargos.titulo);
    QApplication::setActiveWindow(ficha.get());
    titulo->setFocus();
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->fila()[encargos.titulo], "Nave agrícola en Doñinos");
}

// A client added stands as the list's current line, at its end; a client changed stays the current line where
// it was. Either way the grid shows it so and its buttons are on.
TEST_F(FichaEncargoTest, AnAddedOrChangedClientIsTheCurrentLine)
{
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    irA(*ficha, 0);
    auto* rejilla = ficha->rejilla(FichaEncargo::Clientes);
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                      rejilla->visualRect(rejilla->model()->index(0, 0)).center());
    elegir(2, "0");
    clic(ficha->botonLineas(FichaEncargo::Clientes, "cmd_nueva"));
    Cursor& clientes = ficha->lineas(FichaEncargo::Clientes);
    ASSERT_EQ(clientes.size(), 3);
    EXPECT_EQ(rejilla->currentIndex().row(), 2);
    EXPECT_EQ(clientes.current()[enc_clie.cliente_id], "00003");

    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                      rejilla->visualRect(rejilla->model()->index(1, 0)).center());
    ASSERT_EQ(clientes.current()[enc_clie.cliente_id], "00002");
    elegir(2);
    clic(ficha->botonLineas(FichaEncargo::Clientes, "cmd_editar"));
    EXPECT_EQ(rejilla->currentIndex().row(), 1);
    EXPECT_EQ(clientes.current()[enc_clie.cliente_id], "00003");
    for (const char* boton : {"cmd_editar", "cmd_borrar", "cmd_ver"})
        EXPECT_TRUE(ficha->botonLineas(FichaEncargo::Clientes, boton)->isEnabled()) << boton;
}

// After a deletion each list stands on its first line, and its grid shows it so.
TEST_F(FichaEncargoTest, AfterADeletionTheListStandsOnItsFirstLine)
{
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    irA(*ficha, 0);
    elegir(2, "0");
    clic(ficha->botonLineas(FichaEncargo::Clientes, "cmd_nueva"));
    ASSERT_EQ(ficha->lineas(FichaEncargo::Clientes).size(), 3);
    const struct {
        FichaEncargo::Lineas cual;
        int pagina;
        const char* pregunta;
        QString primero;
    } casos[] = {
        {FichaEncargo::Clientes, 0, "¿Desea suprimir este Cliente?", "00001"},
        {FichaEncargo::Colegiados, 0, "¿Desea suprimir este Arquitecto Técnico?", "00001"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cual);
        irA(*ficha, caso.pagina);
        auto* rejilla = ficha->rejilla(caso.cual);
        const int ultima = rejilla->model()->rowCount() - 1;
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                          rejilla->visualRect(rejilla->model()->index(ultima, 0)).center());
        ASSERT_EQ(rejilla->currentIndex().row(), ultima);
        guion.espera(caso.pregunta, Respuesta::Si);
        clic(ficha->botonLineas(caso.cual, "cmd_borrar"));
        ASSERT_TRUE(guion.cumplido());
        ASSERT_EQ(rejilla->model()->rowCount(), ultima);
        EXPECT_EQ(rejilla->currentIndex().row(), 0);
        const Record& actual = ficha->lineas(caso.cual).current();
        EXPECT_EQ(caso.cual == FichaEncargo::Clientes ? actual[enc_clie.cliente_id] : actual[enc_apas.col_id],
                  caso.primero);
    }
}

// The card's own messages as they are shown: a write that fails says so as a stop that closes itself after four
// seconds; the deletion is asked as a question; a print whose save is refused warns.
TEST_F(FichaEncargoTest, TheCardsFailuresAndQuestionsAreShownAsTheyShouldBe)
{
    const auto mensaje = [&](const QString& texto) -> Mensaje {
        for (const Mensaje& m : guion.mensajes)
            if (m.texto.startsWith(texto))
                return m;
        ADD_FAILURE() << texto.toStdString();
        return {};
    };
    auto ficha = abrirEncargo(Accion::Nuevo);
    escribirEn(caja(*ficha, encargos.titulo), "Almacén");
    participantes(*ficha);
    obra(*ficha);
    estropear(app, enc_clie);
    guion.espera("Fallo al actualizar la tabla:").espera("Ha ocurrido un error al guardar el encargo actual");
    clic(ficha->boton("Cmdvalidar1"));
    ASSERT_TRUE(guion.cumplido());
    const Mensaje guardar = mensaje("Ha ocurrido un error al guardar el encargo actual");
    EXPECT_EQ(guardar.titulo, "Encargo no guardado");
    EXPECT_EQ(guardar.icono, Icono::Stop);
    EXPECT_EQ(guardar.plazo, std::chrono::milliseconds(4000));
    reparar(app, enc_clie);

    auto editada = abrirEncargo(Accion::Editar, "00002");
    QApplication::setActiveWindow(editada.get());
    caja(*editada, encargos.titulo)->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_Delete);
    pulsar(Qt::Key_Tab);
    guion.espera("Titulo del Encargo desconocido")
        .espera("Ha ocurrido un error en la actualización de los datos del encargo actual");
    editada->imprimir();
    ASSERT_TRUE(guion.cumplido());
    const Mensaje imprimir =
        mensaje("Ha ocurrido un error en la actualización de los datos del encargo actual");
    EXPECT_EQ(imprimir.titulo, "Actualización del registro en edición");
    EXPECT_EQ(imprimir.icono, Icono::Aviso);

    auto borrar = abrirEncargo(Accion::Borrar, "00002");
    guion.espera("¿Confirma la eliminación del encargo activo", Respuesta::No);
    clic(borrar->boton("Cmdeliminar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Borrar encargo");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_FALSE(borrar->isVisible());
    EXPECT_TRUE(app.db.exists(encargos.codigo, "00002"));
}

// A whole commission begun from the launcher: its card opens beside the other screens on a new commission, and
// once stored the viewer of the current commission shows it with its people.
TEST_F(FichaEncargoTest, ACommissionBegunFromTheLauncherIsStoredAndShownByTheViewer)
{
    app.encargo = {"00001", "Edificio"};
    bool elegido = false;
    alAbrirse([&elegido](QWidget& lanzador) {
        auto* lista = lanzador.findChild<QAbstractItemView*>("ListView1");
        const auto encargo =
            lista->model()->match(lista->model()->index(0, 0), Qt::DisplayRole, "Encargo", 1, Qt::MatchExactly);
        ASSERT_EQ(encargo.size(), 1);
        const QPoint centro = lista->visualRect(encargo[0]).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, centro);
        elegido = true;
    });
    elegirDelMenu("Archivo/Nuevo...");
    ASSERT_TRUE(elegido);
    QPointer<FichaEncargo> ficha = abierta<FichaEncargo>();
    ASSERT_TRUE(ficha);
    EXPECT_FALSE(ficha->isModal());
    EXPECT_EQ(ficha->windowTitle(), "Datos del Encargo  [Nuevo]");
    EXPECT_EQ(ficha->control(encargos.codigo)->valor().toText(), "00003");
    for (auto cual : {FichaEncargo::Clientes, FichaEncargo::Colegiados})
        EXPECT_TRUE(ficha->lineas(cual).isEmpty()) << cual;

    escribirEn(caja(*ficha, encargos.titulo), "Almacén en Carbajosa");
    participantes(*ficha);
    obra(*ficha);
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(app.encargo.codigo, "00003");

    elegirDelMenu("Documentos/Ver Encargo actual");
    auto* visor = abierta<VerEncargo>();
    ASSERT_TRUE(visor);
    EXPECT_EQ(visor->windowTitle(), "Datos del Encargo: Almacén en Carbajosa");
    PaginasEncargo* paginas = visor->paginas();
    EXPECT_EQ(paginas->findChild<QLineEdit*>("codigoexpte")->text(), "00003");
    EXPECT_EQ(paginas->clientes()->model()->rowCount(), 2);
    EXPECT_EQ(paginas->clientes()->model()->index(0, 0).data().toString().trimmed(),
              "Promociones Peñalba, S.L.");
    EXPECT_EQ(paginas->colegiados()->model()->rowCount(), 1);
    EXPECT_EQ(paginas->findChild<QLineEdit*>("ob_trabajo")->text(), "Dirección de obra de una nave");
}

// "Cliente=Promotor" ticked before any client asks nothing and mirrors the clients added after; unticked with
// Sí, the promoters stay as promoters of their own, to be worked on and stored.
TEST_F(FichaEncargoTest, ClientsAddedWhileTheyArePromotersAreMirroredAndStayWhenTheBoxIsUnticked)
{
    auto ficha = abrirEncargo(Accion::Nuevo);
    irA(*ficha, 0);
    auto* clientePromotor = qobject_cast<QAbstractButton*>(ficha->control(encargos.clien_prom)->widget());
    clic(clientePromotor);
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_TRUE(clientePromotor->isChecked());
    EXPECT_FALSE(ficha->botonLineas(FichaEncargo::Promotores, "cmd_nueva")->isEnabled());

    elegir(0);
    clic(ficha->botonLineas(FichaEncargo::Clientes, "cmd_nueva"));
    Cursor& promotores = ficha->lineas(FichaEncargo::Promotores);
    ASSERT_EQ(promotores.size(), 1);
    EXPECT_EQ(promotores.at(0)[enc_prom.cliente_id], "00001");
    EXPECT_EQ(promotores.at(0)[enc_prom.porc_par], 100);
    EXPECT_EQ(QApplication::focusWidget(), ficha->rejilla(FichaEncargo::Promotores));
    for (const char* boton : {"cmd_nueva", "cmd_editar", "cmd_borrar", "cmd_ver"})
        EXPECT_FALSE(ficha->botonLineas(FichaEncargo::Promotores, boton)->isEnabled()) << boton;

    guion.espera("Desea mantener al Promotor como autor del encargo/cliente", Respuesta::Si);
    clic(clientePromotor);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Cliente como Promotor");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    ASSERT_EQ(promotores.size(), 1);
    for (const char* boton : {"cmd_nueva", "cmd_editar", "cmd_borrar", "cmd_ver"})
        EXPECT_TRUE(ficha->botonLineas(FichaEncargo::Promotores, boton)->isEnabled()) << boton;

    escribirEn(caja(*ficha, encargos.titulo), "Porche");
    elegir(0);
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_nueva"));
    obra(*ficha);
    ASSERT_TRUE(ficha->validar());
    const Records guardados = app.db.select(enc_prom, where(enc_prom.codigo, "00003"));
    ASSERT_EQ(guardados.size(), 1u);
    EXPECT_EQ(guardados[0][enc_prom.cliente_id], "00001");
    EXPECT_EQ(guardados[0][enc_prom.porc_par], 100);
    EXPECT_FALSE(app.db.find(encargos.codigo, "00003").value()[encargos.clien_prom]);
}

// A new commission saved with Validar stays a new commission on the card, and saving it again, with Validar
// or Aceptar, stores the same row and the same lines again, never a second commission or a second line.
TEST_F(FichaEncargoTest, ANewCommissionValidatedTwiceAndAcceptedIsStoredOnce)
{
    auto ficha = abrirEncargo(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    escribirEn(caja(*ficha, encargos.titulo), "Almacén");
    participantes(*ficha);
    obra(*ficha);
    clic(ficha->boton("Cmdvalidar1"));
    ASSERT_TRUE(app.db.exists(encargos.codigo, "00003"));
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(ficha->accion(), Accion::Nuevo);
    EXPECT_EQ(app.encargo.codigo, "00003");

    irA(*ficha, 1);
    escribirEn(caja(*ficha, encargos.ob_trabajo), "Almacén de aperos");
    clic(ficha->boton("Cmdvalidar1"));
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "00003");
    EXPECT_EQ(app.db.count(encargos, where(encargos.codigo, "00003")), 1);
    EXPECT_EQ(app.db.count(encargos), 3);
    EXPECT_EQ(app.db.find(encargos.codigo, "00003").value()[encargos.ob_trabajo], "Almacén de aperos");
    EXPECT_EQ(app.db.count(enc_clie, where(enc_clie.codigo, "00003")), 2);
    EXPECT_EQ(app.db.count(enc_apas, where(enc_apas.codigo, "00003")), 1);
}

// The members' list after its steps: a new member is the line it stands on, an edited one keeps it on his line.
TEST_F(FichaEncargoTest, TheMembersListStandsOnTheMemberAddedOrEdited)
{
    app.db.execute("DELETE FROM enc_apas WHERE codigo = '00001' AND col_id = '00002'");
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    irA(*ficha, 0);
    auto* rejilla = ficha->rejilla(FichaEncargo::Colegiados);
    Cursor& colegiados = ficha->lineas(FichaEncargo::Colegiados);
    elegir(1, "40");
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_nueva"));
    ASSERT_EQ(colegiados.size(), 2);
    EXPECT_EQ(colegiados.position(), 1);
    EXPECT_EQ(rejilla->currentIndex().row(), 1);
    EXPECT_EQ(colegiados.current()[enc_apas.col_id], "00002");

    alAbrirse([](QWidget& selector) {
        selector.findChild<QWidget*>("nPorc")->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear("35");
        clic(selector.findChild<QAbstractButton*>("Cmdaceptar1"));
    });
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_editar"));
    ASSERT_EQ(colegiados.size(), 2);
    EXPECT_EQ(colegiados.current()[enc_apas.col_id], "00002");
    EXPECT_EQ(colegiados.current()[enc_apas.porc_par], 35);
    EXPECT_EQ(rejilla->currentIndex().row(), 1);
}

// A member line edited into a member who stands on the list already: the list goes to the first line of that
// member, whose insurer box is the one written.
TEST_F(FichaEncargoTest, AMemberEditedIntoOneListedAlreadyLeavesTheListOnHisFirstLine)
{
    app.db.execute("UPDATE encargos SET src_c = '', src_c1 = 'Zurich' WHERE codigo = '00001'");
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    irA(*ficha, 0);
    auto* rejilla = ficha->rejilla(FichaEncargo::Colegiados);
    Cursor& colegiados = ficha->lineas(FichaEncargo::Colegiados);
    clicCelda(rejilla, 1);
    ASSERT_EQ(colegiados.current()[enc_apas.col_id], "00002");
    // The search's list stands on Andrés; one row up is Begoña, the member of the first line.
    alAbrirse([](QWidget& selector) {
        alAbrirse([](QWidget& lista) {
            lista.findChild<QAbstractItemView*>("Grid1")->setFocus();
            pulsar(Qt::Key_Up);
            aceptarLista(lista);
        });
        clic(selector.findChild<QAbstractButton*>("CmdLocate"));
        clic(selector.findChild<QAbstractButton*>("Cmdaceptar1"));
    });
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_editar"));
    ASSERT_EQ(colegiados.size(), 2);
    ASSERT_EQ(colegiados.at(1)[enc_apas.col_id], "00001");
    EXPECT_EQ(colegiados.position(), 0);
    EXPECT_EQ(rejilla->currentIndex().row(), 0);
    EXPECT_EQ(ficha->fila()[encargos.src_c], "MUSAAT");
    EXPECT_EQ(ficha->fila()[encargos.src_c1], "Zurich");
}

// Each list's buttons say what they do to that list; the search buttons of pages 1 and 2 name what they look
// for.
TEST_F(FichaEncargoTest, TheListButtonsAndSearchButtonsSayWhatTheyDo)
{
    app.ajustes._sociedad = true;
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    const struct {
        FichaEncargo::Lineas cual;
        std::array<const char*, 4> ayudas;
    } casos[] = {
        {FichaEncargo::Clientes, {"Nuevo Cliente", "Editar Cliente", "Borrar Cliente", "Ver Detalle"}},
        {FichaEncargo::Promotores, {"Nuevo Promotor", "Editar Promotor", "Borrar Promotor", "Ver Detalle"}},
        {FichaEncargo::Colegiados, {"Nuevo ", "Editar ", "Borrar", "Ver Detalle"}},
        {FichaEncargo::Autores, {"Nuevo ", "Editar ", "Borrar", "Ver Detalle"}},
        {FichaEncargo::Directores, {"Nuevo ", "Editar ", "Borrar ", "Ver Detalle"}},
    };
    const std::array<const char*, 4> botones{"cmd_nueva", "cmd_editar", "cmd_borrar", "cmd_ver"};
    for (const auto& caso : casos)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ficha->botonLineas(caso.cual, botones[i])->toolTip(), caso.ayudas[i])
                << caso.cual << " " << botones[i];
    auto* constructor = ficha->findChild<QToolButton*>("cmdContrata");
    EXPECT_EQ(constructor->toolTip(), "Seleccionar Constructor");
    EXPECT_EQ(constructor->statusTip(), "Seleccionar Constructor");
    auto* sociedad = ficha->findChild<QToolButton*>("cmdSociedad");
    EXPECT_EQ(sociedad->toolTip(), "Seleccionar Sociedad Profesional");
    EXPECT_EQ(sociedad->statusTip(), "Buscar en el archivo de Sociedades Profesionales");
}

// The fee calculator opened on its own from the menu goes when a commission card opens.
TEST_F(FichaEncargoTest, TheFeeCalculatorOpenedOnItsOwnClosesAsACommissionCardOpens)
{
    elegirDelMenu("Gestión Ecónomica/Estimación de costes profesionales");
    QPointer<QWidget> calculadora;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName().compare("CalculoHonorarios", Qt::CaseInsensitive) == 0 && widget->isVisible())
            calculadora = widget;
    ASSERT_TRUE(calculadora) << "the calculator runs in a window of that name";
    QPointer<FichaEncargo> ficha = desdeMenu("Nuevo Encargo");
    ASSERT_TRUE(ficha);
    QApplication::processEvents();
    EXPECT_TRUE(!calculadora || !calculadora->isVisible());
}

// Each list's view button shows the record of its line, only to be seen; the commission card steps aside while
// a member's or a company's card is open and comes back when it closes.
TEST_F(FichaEncargoTest, TheViewButtonsShowTheRecordOfTheLineAndTheCardStepsAsideForAMember)
{
    app.ajustes._sociedad = true;
    std::vector<std::tuple<std::string, Apertura, bool>> vistas;
    QPointer<FichaEncargo> ficha;
    for (const char* nombre : {"ficha_cliente", "ficha_colegiado", "ficha_sociedad", "ficha_tecnico"})
        registro.registrar(Ficha{nombre}, [&vistas, &ficha, nombre](Contexto&, const Apertura& apertura) {
            vistas.emplace_back(nombre, apertura, ficha && ficha->isVisible());
            return static_cast<Formulario*>(nullptr);
        });
    app.db.execute("UPDATE enc_apas SET soc_id = '00001' WHERE codigo = '00001'");
    auto abierta = abrirEncargo(Accion::Editar, "00001");
    ficha = abierta.get();
    irA(*ficha, 0);
    clic(ficha->botonLineas(FichaEncargo::Clientes, "cmd_ver"));
    clic(ficha->botonLineas(FichaEncargo::Promotores, "cmd_ver"));
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_ver"));
    irA(*ficha, 1);
    clic(ficha->botonLineas(FichaEncargo::Directores, "cmd_ver"));
    EXPECT_TRUE(ficha->isVisible()) << "back once the member's card is gone";
    abierta.reset();
    // Members acting through their company: the company is the record to see.
    app.db.execute("UPDATE encargos SET apa_soc = 'J' WHERE codigo = '00001'");
    app.db.execute("UPDATE enc_apas SET apa_soc = 'J' WHERE codigo = '00001'");
    abierta = abrirEncargo(Accion::Editar, "00001");
    ficha = abierta.get();
    irA(*ficha, 0);
    ASSERT_FALSE(ficha->lineas(FichaEncargo::Colegiados).isEmpty());
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_ver"));

    ASSERT_EQ(vistas.size(), 5u);
    const std::tuple<const char*, const char*, bool> esperadas[] = {{"ficha_cliente", "00001", true},
                                                                    {"ficha_cliente", "00001", true},
                                                                    {"ficha_colegiado", "00001", false},
                                                                    {"ficha_tecnico", "00001", true},
                                                                    {"ficha_sociedad", "00001", false}};
    for (std::size_t i = 0; i < vistas.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [nombre, apertura, visible] = vistas[i];
        EXPECT_EQ(nombre, std::get<0>(esperadas[i]));
        EXPECT_EQ(apertura.opcion, Accion::Ver);
        EXPECT_EQ(apertura.codigo, std::get<1>(esperadas[i]));
        EXPECT_EQ(visible, std::get<2>(esperadas[i]));
    }
    EXPECT_TRUE(ficha->isVisible()) << "back once the member's card is gone";
}

// What each line button asks the picker for: the kind, the person on the line or none, the share left or the
// line's own, the company of a company's members, the technicians' degree, number and role.
TEST_F(FichaEncargoTest, TheLineButtonsAskThePickerForTheirKindOfPersonAndShare)
{
    app.ajustes._sociedad = true;
    std::vector<pantallas::PeticionParticipante> pedidas;
    for (const auto* pantalla : {&pantallas::selLinea, &pantallas::selTecnico})
        registro.registrar(*pantalla, [&pedidas](Contexto& app, const pantallas::PeticionParticipante& p) {
            pedidas.push_back(p);
            return new Contesta(app, std::optional<pantallas::ParticipanteElegido>());
        });
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    irA(*ficha, 0);
    clic(ficha->botonLineas(FichaEncargo::Clientes, "cmd_nueva"));
    clic(ficha->botonLineas(FichaEncargo::Clientes, "cmd_editar"));
    clic(ficha->botonLineas(FichaEncargo::Promotores, "cmd_nueva"));
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_nueva"));
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_editar"));
    irA(*ficha, 1);
    clic(ficha->botonLineas(FichaEncargo::Autores, "cmd_nueva"));
    clic(ficha->botonLineas(FichaEncargo::Directores, "cmd_editar"));
    ASSERT_EQ(pedidas.size(), 7u);
    const struct {
        const char* opcion;
        const char* codigo;
        Decimal porcentaje;
    } esperadas[] = {{"CLIENTE", "*", 0},    {"CLIENTE", "00001", 75},   {"CLIENTE", "*", 0},
                     {"COLEGIADO", "*", 0},  {"COLEGIADO", "00001", 60}, {"TECNICO", "*", 0},
                     {"TECNICO", "00001", 0}};
    for (std::size_t i = 0; i < pedidas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pedidas[i].opcion, esperadas[i].opcion);
        EXPECT_EQ(pedidas[i].codigo, esperadas[i].codigo);
        EXPECT_EQ(pedidas[i].porcentaje, esperadas[i].porcentaje);
    }
    EXPECT_EQ(pedidas[5].tipoFuncion, "P");
    EXPECT_EQ(pedidas[5].funcion.trimmed(), "Autor Proyecto");
    EXPECT_EQ(pedidas[6].tipoFuncion, "D");
    EXPECT_EQ(pedidas[6].funcion.trimmed(), "Director de Obra");
    EXPECT_EQ(pedidas[6].titulacion.trimmed(), "Arquitecta");
    EXPECT_EQ(pedidas[6].colegiado, 3310);
    EXPECT_FALSE(pedidas[6].tablaApas);

    // A company's members: the partners of the loaded company, with the share its lines leave.
    app.db.execute("UPDATE encargos SET apa_soc = 'J' WHERE codigo = '00001'");
    app.db.execute("UPDATE enc_apas SET apa_soc = 'J', soc_id = '00001', porc_par = 30 WHERE codigo = '00001'");
    auto otra = abrirEncargo(Accion::Editar, "00001");
    irA(*otra, 0);
    pedidas.clear();
    clic(otra->botonLineas(FichaEncargo::Colegiados, "cmd_editar"));
    ASSERT_EQ(pedidas.size(), 1u);
    EXPECT_EQ(pedidas[0].opcion, "APA_SOCIEDAD");
    EXPECT_EQ(pedidas[0].codigo, "00001");
    EXPECT_EQ(pedidas[0].sociedad, "00001");
    EXPECT_EQ(pedidas[0].porcentaje, 30);
}

// With automatic numbering a new commission is offered the code of a deleted one, and takes it on Sí. The
// list's row of the counter settings decides alone: a settings file without `_contador` leaves it off.
TEST_F(FichaEncargoTest, ANewCommissionIsOfferedTheCodeOfADeletedOne)
{
    app.ajustes._contador = false;
    app.db.execute("UPDATE encargos SET codigo = '00003' WHERE codigo = '00002'");
    guion.espera("¿Desea agregar con el nº de orden 00002?", Respuesta::Si);
    auto ficha = abrirEncargo(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(ficha->control(encargos.codigo)->valor().toText(), "00002");
}

TEST_F(FichaEncargoTest, EveryRefusalShowsItsPageAndBox)
{
    auto ficha = abrirEncargo(Accion::Nuevo);
    const auto pagina = [&] { return ficha->findChild<QTabWidget*>("Pageframe1")->currentIndex(); };
    const auto refusa = [&](const QString& mensaje, int enPagina, const QString& foco) {
        guion.espera(mensaje);
        EXPECT_FALSE(ficha->validar()) << mensaje.toStdString();
        EXPECT_EQ(pagina(), enPagina) << mensaje.toStdString();
        EXPECT_EQ(enfocado(), foco) << mensaje.toStdString();
    };
    refusa("Titulo del Encargo desconocido", 0, "TituloEncargo");
    escribirEn(caja(*ficha, encargos.titulo), "Garaje");
    refusa("Cliente desconocido", 0, "Grid1");

    elegir(0, "33.333");
    clic(ficha->botonLineas(FichaEncargo::Clientes, "cmd_nueva"));
    refusa("La suma de/los porcentaje de/los Autor/es del encargo no es 100%", 0, "Grid1");
    ficha->lineas(FichaEncargo::Clientes).at(0).set(enc_clie.porc_par, 100);
    refusa("Arquitecto Técnico desconocido", 0, "Grid2");

    elegir(0, "90");
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_nueva"));
    // Yes to mending the members' shares goes back to them; No goes on with them as they are.
    guion.espera("no es 100%", Respuesta::Si);
    EXPECT_FALSE(ficha->validar());
    EXPECT_EQ(enfocado(), "Grid2");
    guion.espera("no es 100%", Respuesta::No);
    refusa("Tipo Intervención Profesional/Objeto del Encargo desconocido", 1, "Objeto_trabajo");
    escribirEn(caja(*ficha, encargos.ob_trabajo), "Garaje");
    guion.espera("no es 100%", Respuesta::No);
    refusa("Localidad desconocida o incorrecta", 1, "municipio");
    escribirEn(caja(*ficha, encargos.cod_muni), "Salamanca");
    irA(*ficha, 3);
    escribirEn(caja(*ficha, encargos.pem), "1000");
    // A new commission has no date until the user gives it one.
    guion.espera("no es 100%", Respuesta::No);
    refusa("Fecha del encargo desconocida", 3, "fecha");
    escribirEn(static_cast<CajaFecha*>(caja(*ficha, encargos.fecha))->texto(), "15-03-2024");
    guion.espera("no es 100%", Respuesta::No);
    // Nor any of its classification chosen: for a building each is asked in its turn, after the warnings that
    // it has no author or director yet. A classification the user reaches empty takes the first code of its
    // list; one that a refusal points at waits for his choice.
    refusa("Tipo de Intervención Profesional desconocido", 2, "TIPO_IN");
    EXPECT_EQ(ficha->fila()[encargos.t_interv], "");
    const auto sinTecnicos = [&] {
        guion.espera("no es 100%", Respuesta::No);
        guion.espera("Autor de Proyecto desconocido", Respuesta::Aceptar);
        guion.espera("Director de Obra desconocido", Respuesta::Aceptar);
    };
    escribirEn(caja(*ficha, encargos.t_interv), "11");
    sinTecnicos();
    refusa("Tipo de Obra desconocido", 2, "Tipo_ob");
    escribirEn(caja(*ficha, encargos.tipo_obra), "21");
    // Tab went on to the main use, which took the first code of its list; the second intervention type, passed
    // on the way, may stay empty.
    EXPECT_EQ(ficha->fila()[encargos.destino], "11");
    EXPECT_EQ(ficha->fila()[encargos.t_interv2], "");
    sinTecnicos();
    refusa("Clase de Promotor desconocido", 2, "Clase_pr");
    EXPECT_EQ(ficha->fila()[encargos.promotor], "");
    EXPECT_FALSE(app.db.exists(encargos.codigo, "00003"));
}

// A warning cancelled leaves the user at what it warned of; the next save goes on from there. Nothing the
// program does with the focus answers a check: a classification it points at stays unchosen.
TEST_F(FichaEncargoTest, ACancelledWarningLeavesTheUserAtWhatItWarnedOf)
{
    auto ficha = abrirEncargo(Accion::Nuevo);
    const auto pagina = [&] { return ficha->findChild<QTabWidget*>("Pageframe1")->currentIndex(); };
    const auto aceptar = [&](const QString& mensaje, Respuesta respuesta = Respuesta::Aceptar) {
        guion.espera(mensaje, respuesta);
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_TRUE(guion.cumplido()) << mensaje.toStdString();
    };
    // Only what each message asks for.
    aceptar("Titulo del Encargo desconocido");
    escribirEn(caja(*ficha, encargos.titulo), "Garaje");
    aceptar("Cliente desconocido");
    elegir(0, "100");
    clic(ficha->botonLineas(FichaEncargo::Clientes, "cmd_nueva"));
    aceptar("Arquitecto Técnico desconocido");
    elegir(0);
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_nueva"));
    aceptar("Tipo Intervención Profesional/Objeto del Encargo desconocido");
    escribirEn(caja(*ficha, encargos.ob_trabajo), "Garaje");
    aceptar("Localidad desconocida o incorrecta");
    escribirEn(caja(*ficha, encargos.cod_muni), "Salamanca");
    aceptar("Fecha del encargo desconocida");
    escribirEn(static_cast<CajaFecha*>(caja(*ficha, encargos.fecha))->texto(), "15-03-2024");

    aceptar("Presupuesto de Ejecución Material = 0", Respuesta::Cancelar);
    EXPECT_EQ(pagina(), 3);
    EXPECT_EQ(QApplication::focusWidget(), caja(*ficha, encargos.pem));
    EXPECT_EQ(ficha->fila()[encargos.t_interv], "");

    escribirEn(caja(*ficha, encargos.pem), "1000");
    aceptar("Tipo de Intervención Profesional desconocido");
    EXPECT_EQ(pagina(), 2);
    EXPECT_EQ(enfocado(), "TIPO_IN");
    EXPECT_EQ(ficha->fila()[encargos.t_interv], "") << "pointed at, not chosen";
    aceptar("Tipo de Intervención Profesional desconocido");
    EXPECT_FALSE(app.db.exists(encargos.codigo, "00003"));
}

// Whichever decimal mark the settings show, a share typed in the picker with the point key starting its
// decimals is the share of the line it adds.
TEST_F(FichaEncargoTest, AShareTypedInThePickerIsTheLinesShareUnderEitherDecimalMark)
{
    for (const auto& [marca, miles] : {std::pair{",", "."}, {".", ","}}) {
        SCOPED_TRACE(marca);
        app.ajustes._separadordec = marca;
        app.ajustes._separadormiles = miles;
        auto ficha = abrirEncargo(Accion::Editar, "00002");
        ASSERT_TRUE(ficha);
        elegir(0, "12.5");
        clic(ficha->botonLineas(FichaEncargo::Clientes, "cmd_nueva"));
        ASSERT_EQ(ficha->lineas(FichaEncargo::Clientes).size(), 2);
        EXPECT_EQ(ficha->lineas(FichaEncargo::Clientes).current()[enc_clie.porc_par], 12.5_d);
        ficha->terminar();
        QApplication::processEvents();
    }
}

// The print saves first only a commission whose own row was changed: a line added alone is neither stored nor
// lost, and the stored note prints. A save it runs and that is refused prints nothing and keeps what was typed.
TEST_F(FichaEncargoTest, OnlyAChangedCommissionIsSavedBeforePrintingAndARefusedSavePrintsAndDiscardsNothing)
{
    int impresos = 0;
    registro.registrar(pantallas::imcopias, [&impresos](Contexto&, const PeticionImpresion&) -> Formulario* {
        ++impresos;
        return nullptr;
    });
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    EXPECT_FALSE(ficha->isHidden());
    // Only a client is added: the row itself is untouched, so nothing is saved and the note prints.
    elegir(0, "10");
    clic(ficha->botonLineas(FichaEncargo::Clientes, "cmd_nueva"));
    ASSERT_EQ(ficha->lineas(FichaEncargo::Clientes).size(), 2);
    clic(ficha->boton("Cmdimprimir1"));
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    EXPECT_EQ(impresos, 1);
    EXPECT_EQ(ficha->lineas(FichaEncargo::Clientes).size(), 2);
    EXPECT_EQ(app.db.count(enc_clie, where(enc_clie.codigo, "00002")), 1);

    // With the commission's own row changed too, the save runs and its refusal keeps both changes.
    irA(*ficha, 1);
    escribirEn(caja(*ficha, encargos.emplazam), "Mayor, 5");
    irA(*ficha, 0);
    guion.espera("La suma de/los porcentaje de/los Autor/es del encargo no es 100%")
        .espera("Ha ocurrido un error en la actualización de los datos del encargo actual");
    clic(ficha->boton("Cmdimprimir1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(impresos, 1);
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(ficha->lineas(FichaEncargo::Clientes).size(), 2);
    EXPECT_EQ(ficha->fila()[encargos.emplazam], "Mayor, 5");

    // The close box acts as Cancelar: it asks nothing, and the new line and a changed object of the work go.
    const QString objeto = app.db.first(encargos, where(encargos.codigo, "00002")).value()[encargos.ob_trabajo];
    irA(*ficha, 1);
    escribirEn(caja(*ficha, encargos.ob_trabajo), "Otro objeto");
    ASSERT_EQ(ficha->fila()[encargos.ob_trabajo], "Otro objeto");
    guion.mensajes.clear();
    ficha->close();
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_EQ(ficha->valorSalida(), "");
    EXPECT_EQ(app.db.count(enc_clie, where(enc_clie.codigo, "00002")), 1);
    EXPECT_EQ(app.db.first(encargos, where(encargos.codigo, "00002")).value()[encargos.ob_trabajo], objeto);
}

TEST_F(FichaEncargoTest, TheNoteIsPrintedWithTheCollegesTemplateAlsoWhenTheCommissionIsOnlyShown)
{
    std::vector<PeticionImpresion> pedidas;
    registro.registrar(pantallas::imcopias,
                       [&pedidas](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                           pedidas.push_back(peticion);
                           return nullptr;
                       });
    app.db.execute("UPDATE encargos SET colegio = 47, sregistro = 1 WHERE codigo = '00002'");
    auto ficha = abrirEncargo(Accion::Ver, "00002");
    ficha->imprimir();
    ASSERT_EQ(pedidas.size(), 1);
    EXPECT_EQ(pedidas[0].archivo, "i_irip47.FRX");
    EXPECT_EQ(pedidas[0].condcampo, "00002");
    EXPECT_EQ(pedidas[0].etiqueta, "Nota-Encargo 00002");
    EXPECT_EQ(pedidas[0].pctiposalida, "11101100");
    EXPECT_EQ(pedidas[0].titulos[2], "EJEMPLAR PARA EL COLEGIADO");

    // Nothing typed, nothing stored first: the logo the card puts in is not the user's change.
    auto editada = abrirEncargo(Accion::Editar, "00001");
    editada->imprimir();
    ASSERT_EQ(pedidas.size(), 2);
    EXPECT_EQ(pedidas[1].archivo, "i_nota37.FRX");
    EXPECT_TRUE(guion.mensajes.empty());
}

// The note's template is the college's own, named by its code without leading blanks: the registration one only
// for college 47 with "Solo Registro" ticked.
TEST_F(FichaEncargoTest, ThePrintButtonNamesTheTemplateOfTheCommissionsCollege)
{
    std::vector<PeticionImpresion> pedidas;
    registro.registrar(pantallas::imcopias,
                       [&pedidas](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                           pedidas.push_back(peticion);
                           return nullptr;
                       });
    const struct {
        int colegio;
        bool soloRegistro;
        const char* plantilla;
    } casos[] = {{47, true, "i_irip47.FRX"},
                 {47, false, "i_nota47.FRX"},
                 {5, false, "i_nota5.FRX"},
                 {37, true, "i_nota37.FRX"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.plantilla);
        app.db.execute("UPDATE encargos SET colegio = ?, sregistro = ? WHERE codigo = '00002'",
                       {caso.colegio, caso.soloRegistro});
        auto ficha = abrirEncargo(Accion::Editar, "00002");
        pedidas.clear();
        clic(ficha->boton("Cmdimprimir1"));
        ASSERT_EQ(pedidas.size(), 1u);
        EXPECT_EQ(pedidas[0].archivo, caso.plantilla);
        EXPECT_EQ(pedidas[0].condcampo, "00002");
    }
}

// With no commission left at all, the current one the program still names is no commission to edit: the
// toolbar's button and the menu's entry ask whether to start one, No opens nothing and Yes a new commission,
// numbered the first.
TEST_F(FichaEncargoTest, WithNoCommissionLeftEditingTheCurrentOneOffersANewOne)
{
    for (const char* tabla : {"enc_clie", "enc_prom", "enc_apas", "enc_proy", "enc_dire", "encargos"})
        app.db.execute(QString("DELETE FROM %1").arg(tabla));
    const QString entrada = "Documentos/Encargo de Intervención Profesional/Editar Encargo actual";
    ASSERT_TRUE(entradaDelMenu(entrada));
    const std::function<void()> aperturas[] = {
        [&] {
            clic(qobject_cast<QAbstractButton*>(
                ventana->barra()->widgetForAction(ventana->barra()->findChild<QAction*>("CmdEncargo"))));
        },
        [&] { elegirDelMenu(entrada); },
    };
    for (const auto& abrirla : aperturas) {
        for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
            app.encargo = {"00001", "Edificio de 12 viviendas"};
            guion.mensajes.clear();
            guion.espera("No existe Encargo seleccionado.\n¿Desea dar de alta un nuevo Encargo?", respuesta);
            abrirla();
            QApplication::processEvents();
            ASSERT_TRUE(guion.cumplido());
            ASSERT_EQ(guion.mensajes.size(), 1u);
            EXPECT_EQ(guion.mensajes[0].titulo, "TAVORIX");
            EXPECT_EQ(guion.mensajes[0].icono, Icono::Pregunta);
            EXPECT_EQ(guion.mensajes[0].botones, Botones::SiNo);
            FichaEncargo* ficha = abierta<FichaEncargo>();
            if (respuesta == Respuesta::No) {
                EXPECT_FALSE(ficha);
                continue;
            }
            ASSERT_TRUE(ficha);
            EXPECT_EQ(ficha->accion(), Accion::Nuevo);
            EXPECT_EQ(ficha->fila()[encargos.codigo], "00001");
            ficha->terminar();
            QApplication::processEvents();
        }
    }
}

TEST_F(FichaEncargoTest, EditingNeedsACommissionButNotACurrentOneWhenItIsGivenOne)
{
    // A valid code opens without a current commission.
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    ASSERT_TRUE(ficha);
    EXPECT_FALSE(ficha->cerradoAlAbrir());
    EXPECT_EQ(ficha->lineas(FichaEncargo::Clientes).size(), 2);
    EXPECT_EQ(ficha->lineas(FichaEncargo::Directores).size(), 1);

    // No current commission and no code: it asks, and No leaves the card closed, Yes makes a new one.
    guion.espera("¿Desea dar de alta un nuevo Encargo?", Respuesta::No);
    EXPECT_TRUE(abrirEncargo(Accion::Editar)->cerradoAlAbrir());
    guion.espera("¿Desea dar de alta un nuevo Encargo?", Respuesta::Si);
    auto nueva = abrirEncargo(Accion::Editar);
    EXPECT_EQ(nueva->accion(), Accion::Nuevo);
    EXPECT_EQ(nueva->fila()[encargos.codigo], "00003");

    // A commission removed meanwhile is said to be missing and not taken for a new one.
    app.encargo = {"00007", "Borrado"};
    guion.espera("Código desconocido.");
    auto perdida = abrirEncargo(Accion::Editar);
    EXPECT_TRUE(perdida->cerradoAlAbrir());
    EXPECT_EQ(app.db.count(encargos), 2);
}

// The open card of a document that the removal of its commission takes away goes first; the cards of other
// kinds, and a refusal to remove the documents, leave the cards open.
TEST_F(FichaEncargoTest, DeletingACommissionClosesTheOpenCardsOfTheDocumentsItRemoves)
{
    cargarDocumentos(app);
    app.db.execute("UPDATE encargos SET certifica = 1 WHERE codigo = '00002'");
    QPointer<Formulario> certificado =
        registro.abrirNoModal(app, pantallas::fichaCertificado, {Accion::Editar, "00001", "00002"});
    QPointer<Formulario> cliente =
        registro.abrirNoModal(app, pantallas::fichaCliente, {Accion::Editar, "00001"});
    ASSERT_TRUE(certificado && cliente);
    ASSERT_TRUE(certificado->isVisible());

    for (const bool procede : {false, true}) {
        SCOPED_TRACE(procede ? "removed" : "refused");
        auto ficha = abrirEncargo(Accion::Borrar, "00002");
        guion.espera("¿Confirma la eliminación del encargo activo", Respuesta::Si)
            .espera("CERTIFICADO y/o INFORME", procede ? Respuesta::Si : Respuesta::No);
        clic(ficha->boton("Cmdeliminar1"));
        QApplication::processEvents();
        EXPECT_EQ(app.db.exists(encargos.codigo, "00002"), !procede);
        EXPECT_EQ(app.db.count(certific, where(certific.cod_expte, "00002")), procede ? 0 : 1);
        EXPECT_EQ(certificado && certificado->isVisible(), !procede);
        EXPECT_TRUE(cliente && cliente->isVisible());
    }
    EXPECT_TRUE(guion.cumplido());
}

// Each kind's open card of the commission goes before its rows: document, presentation sheet, study and
// end-of-works sheet.
TEST_F(FichaEncargoTest, DeletingACommissionClosesTheOpenCardOfEachKindItRemoves)
{
    cargarDocumentos(app);
    struct Abierta {
        const char* que;
        QPointer<Formulario> ficha;
        QString tabla;
    };
    std::vector<Abierta> abiertas{
        {"documento", registro.abrirNoModal(app, pantallas::fichaDocumento, {Accion::Editar, "00002", "00002"}),
         "documen"},
        {"hoja",
         registro.abrirNoModal(app, pantallas::fichaHojaPresentacion, {Accion::Editar, "00001", "00002"}),
         "presenta"},
        {"estudio", registro.abrirNoModal(app, pantallas::fichaEstudio, {Accion::Editar, {}, "00002"}),
         "estudio"},
        {"final de obra", registro.abrirNoModal(app, pantallas::fichaFinalObra, {Accion::Editar, {}, "00002"}),
         "final_ob"},
    };
    for (const Abierta& a : abiertas)
        ASSERT_TRUE(a.ficha && a.ficha->isVisible()) << a.que;
    auto ficha = abrirEncargo(Accion::Borrar, "00002");
    guion.espera("¿Confirma la eliminación del encargo activo", Respuesta::Si)
        .espera("¿Procede a su eliminación?", Respuesta::Si);
    clic(ficha->boton("Cmdeliminar1"));
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(app.db.exists(encargos.codigo, "00002"));
    for (const Abierta& a : abiertas) {
        SCOPED_TRACE(a.que);
        EXPECT_FALSE(a.ficha && a.ficha->isVisible());
        EXPECT_EQ(
            app.db.scalar("SELECT count(*) FROM " + a.tabla + " WHERE cod_expte = '00002'").toNumber().toInt(),
            0);
    }
}

// The invoice card and the tree of contract models go with the invoices and contracts of the commission
// removed; the card of another kind stays.
TEST_F(FichaEncargoTest, DeletingACommissionClosesItsInvoiceCardAndTheContractTree)
{
    cargarFacturas(app);
    app.db.execute("INSERT INTO contrato (contrato, cod_orden, cod_expte) VALUES ('contrato01', '00001-0001', "
                   "'00001')");
    QPointer<Formulario> factura =
        registro.abrirNoModal(app, pantallas::fichaFactura, {Accion::Editar, "2024/00001", "00001"});
    QPointer<Formulario> arbol = registro.abrirNoModal(app, pantallas::arbolcon);
    QPointer<Formulario> cliente =
        registro.abrirNoModal(app, pantallas::fichaCliente, {Accion::Editar, "00001"});
    ASSERT_TRUE(factura && arbol && cliente);
    ASSERT_TRUE(factura->isVisible() && arbol->isVisible());
    auto ficha = abrirEncargo(Accion::Borrar, "00001");
    guion.espera("¿Confirma la eliminación del encargo activo", Respuesta::Si)
        .espera("FACTURA y/o PROPUESTA DE MINUTA\nCONTRATO\n", Respuesta::Si);
    clic(ficha->boton("Cmdeliminar1"));
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(app.db.exists(encargos.codigo, "00001"));
    EXPECT_FALSE(factura && factura->isVisible());
    EXPECT_FALSE(arbol && arbol->isVisible());
    EXPECT_TRUE(cliente && cliente->isVisible());
}

TEST_F(FichaEncargoTest, TheCurrentCommissionOpensForEditingWithItsCode)
{
    // Shown in the main window, the code box takes the focus before the card shows its record; leaving it
    // then must not blank the code, which the next save or print would store.
    app.encargo = {"00001", "Reforma"};
    FichaEncargo* ficha = desdeMenu("Editar Encargo actual");
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->fila()[encargos.codigo], "00001");
    EXPECT_EQ(qobject_cast<QLineEdit*>(ficha->control(encargos.codigo)->widget())->text(), "00001");
}

TEST_F(FichaEncargoTest, DeletingACommissionRemovesItsParticipantsAndTheCardHandsBackNothing)
{
    auto ficha = abrirEncargo(Accion::Borrar, "00001");
    guion.espera("¿Confirma la eliminación del encargo activo", Respuesta::Si)
        .espera("¿Procede a su eliminación?", Respuesta::Si);
    clic(ficha->boton("Cmdeliminar1"));
    EXPECT_EQ(ficha->valorSalida(), "");
    EXPECT_FALSE(app.db.exists(encargos.codigo, "00001"));
    for (const Table* lista :
         std::initializer_list<const Table*>{&enc_clie, &enc_prom, &enc_apas, &enc_proy, &enc_dire})
        EXPECT_EQ(app.db.count(*lista, Filter("codigo = ?", {"00001"})), 0) << lista->name().toStdString();

    // A removal that fails is told as such, after the reason, and leaves the commission and its people.
    estropear(app, enc_clie);
    auto otra = abrirEncargo(Accion::Borrar, "00002");
    guion.espera("¿Confirma la eliminación del encargo activo", Respuesta::Si)
        .espera("Fallo al actualizar la tabla:")
        .espera("Ha ocurrido un error y no ha sido posible eliminar el registro seleccionado");
    clic(otra->boton("Cmdeliminar1"));
    EXPECT_EQ(guion.mensajes.back().titulo, "Error");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(otra->valorSalida(), "");
    EXPECT_TRUE(app.db.exists(encargos.codigo, "00002"));
    EXPECT_GT(app.db.count(enc_clie, Filter("codigo = ?", {"00002"})), 0);
}

// Of the deletion card's ways out only Salir hands back the code shown; a declined deletion and the close
// box hand back nothing, and leave the commission stored.
TEST_F(FichaEncargoTest, TheDeletionCardHandsBackItsCodeOnlyWhenLeftWithSalir)
{
    const struct {
        const char* salida;
        std::function<void(FichaEncargo&)> salir;
        const char* devuelto;
    } casos[] = {
        {"Salir", [](FichaEncargo& ficha) { clic(ficha.boton("Cmdsalir1")); }, "00002"},
        {"No",
         [this](FichaEncargo& ficha) {
             guion.espera("¿Confirma la eliminación del encargo activo", Respuesta::No);
             clic(ficha.boton("Cmdeliminar1"));
             EXPECT_TRUE(guion.cumplido());
         },
         ""},
        {"close box", [](FichaEncargo& ficha) { ficha.close(); }, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.salida);
        auto ficha = abrirEncargo(Accion::Borrar, "00002");
        caso.salir(*ficha);
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(ficha->valorSalida(), caso.devuelto);
        EXPECT_TRUE(app.db.exists(encargos.codigo, "00002"));
    }
}

TEST_F(FichaEncargoTest, ClientsMirroredAsPromotersFollowTheirEditsAndDeletions)
{
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    Cursor& promotores = ficha->lineas(FichaEncargo::Promotores);
    guion.espera("Desea incluir al autor del encargo/cliente como Promotor", Respuesta::Si);
    clic(qobject_cast<QAbstractButton*>(ficha->control(encargos.clien_prom)->widget()));
    ASSERT_EQ(promotores.size(), 1);
    EXPECT_EQ(promotores.at(0)[enc_prom.cliente_id], "00002");
    EXPECT_FALSE(ficha->botonLineas(FichaEncargo::Promotores, "cmd_nueva")->isEnabled());

    // A new client is added to the promoters as well; deleting one removes both his lines.
    elegir(2, "0");
    clic(ficha->botonLineas(FichaEncargo::Clientes, "cmd_nueva"));
    ASSERT_EQ(promotores.size(), 2);
    EXPECT_EQ(promotores.at(1)[enc_prom.cliente_id], "00003");
    ficha->lineas(FichaEncargo::Clientes).moveTo(1);
    guion.espera("¿Desea suprimir este Cliente?", Respuesta::Si);
    ficha->borrarLinea(FichaEncargo::Clientes);
    EXPECT_EQ(ficha->lineas(FichaEncargo::Clientes).size(), 1);
    EXPECT_EQ(promotores.size(), 1);

    // Unticked, No removes the promoters.
    guion.espera("Desea mantener al Promotor como autor del encargo/cliente", Respuesta::No);
    clic(qobject_cast<QAbstractButton*>(ficha->control(encargos.clien_prom)->widget()));
    EXPECT_TRUE(promotores.isEmpty());
}

// The questions of the participants' page, each with its title and buttons; a member removed with the delete
// button does not come back with a switch of class, and the save stores the lines as the page left them.
TEST_F(FichaEncargoTest, TheParticipantsPageAsksAsItShouldAndStoresTheLinesItWasLeftWith)
{
    app.ajustes._sociedad = true;
    app.db.execute("UPDATE encargos SET t_interv = '31', promotor = '1' WHERE codigo = '00001'");
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    irA(*ficha, 0);
    const auto ultimo = [&]() -> const Mensaje& { return guion.mensajes.back(); };

    // Declining to take the clients as promoters leaves the box unticked and the promoter as he was.
    auto* clientePromotor = qobject_cast<QAbstractButton*>(ficha->control(encargos.clien_prom)->widget());
    guion.espera("Desea incluir al autor del encargo/cliente como Promotor", Respuesta::No);
    clic(clientePromotor);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ultimo().titulo, "Cliente como Promotor");
    EXPECT_EQ(ultimo().icono, Icono::Informacion);
    EXPECT_EQ(ultimo().botones, Botones::SiNo);
    EXPECT_FALSE(clientePromotor->isChecked());
    EXPECT_FALSE(ficha->fila()[encargos.clien_prom]);
    ASSERT_EQ(ficha->lineas(FichaEncargo::Promotores).size(), 1);

    guion.espera("¿Desea suprimir este Promotor?\n\nPromociones Peñalba, S.L.\n\n", Respuesta::Si);
    clic(ficha->botonLineas(FichaEncargo::Promotores, "cmd_borrar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ultimo().titulo, "Propiedad-Promotor");
    EXPECT_EQ(ultimo().botones, Botones::SiNo);
    EXPECT_EQ(ultimo().porDefecto, Respuesta::No);
    EXPECT_TRUE(ficha->lineas(FichaEncargo::Promotores).isEmpty());
    EXPECT_TRUE(ficha->botonLineas(FichaEncargo::Promotores, "cmd_nueva")->isEnabled());
    for (const char* boton : {"cmd_editar", "cmd_borrar", "cmd_ver"})
        EXPECT_FALSE(ficha->botonLineas(FichaEncargo::Promotores, boton)->isEnabled()) << boton;

    // Andrés removed; a switch to the company's members and back brings back Begoña only.
    auto* rejilla = ficha->rejilla(FichaEncargo::Colegiados);
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                      rejilla->visualRect(rejilla->model()->index(1, 0)).center());
    guion.espera("¿Desea suprimir este Arquitecto Técnico?\n\nAndrés Ortega Peña\n\n", Respuesta::Si);
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_borrar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ultimo().titulo, "Borrar Arquitecto Técnico");
    EXPECT_EQ(ultimo().porDefecto, Respuesta::No);
    Cursor& colegiados = ficha->lineas(FichaEncargo::Colegiados);
    ASSERT_EQ(colegiados.size(), 1);
    QWidget* clase = ficha->control(encargos.apa_soc)->widget();
    QApplication::setActiveWindow(ficha.get());
    clase->setFocus();
    pulsar(Qt::Key_Down);
    EXPECT_TRUE(colegiados.isEmpty());
    EXPECT_TRUE(ficha->findChild<QWidget*>("SociedadProfesional")->isVisible());
    EXPECT_TRUE(ficha->findChild<QWidget*>("cmdSociedad")->isVisible());
    EXPECT_FALSE(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_nueva")->isEnabled());
    clase->setFocus();
    pulsar(Qt::Key_Up);
    ASSERT_EQ(colegiados.size(), 1);
    EXPECT_EQ(colegiados.at(0)[enc_apas.col_id], "00001");
    EXPECT_FALSE(ficha->findChild<QWidget*>("SociedadProfesional")->isVisible());
    EXPECT_FALSE(ficha->findChild<QWidget*>("cmdSociedad")->isVisible());
    EXPECT_TRUE(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_nueva")->isEnabled());

    // A member of another college than the installation's is warned of, and taken all the same.
    app.ajustes._ncolegio = 5;
    elegir(1, "40");
    guion.espera("El Colegiado Andrés Ortega Peña\n no es residente en demarcación Colegial seleccionada");
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_nueva"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ultimo().titulo, "Pertenencia demarcación Colegial");
    EXPECT_EQ(ultimo().icono, Icono::Aviso);
    ASSERT_EQ(colegiados.size(), 2);
    app.ajustes._ncolegio = 37;

    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.count(enc_prom, where(enc_prom.codigo, "00001")), 0);
    const Records miembros = app.db.select(enc_apas, where(enc_apas.codigo, "00001").orderBy(enc_apas.col_id));
    ASSERT_EQ(miembros.size(), 2u);
    EXPECT_EQ(miembros[0][enc_apas.porc_par], 60);
    EXPECT_EQ(miembros[1][enc_apas.col_id], "00002");
    EXPECT_EQ(miembros[1][enc_apas.porc_par], 40);
    EXPECT_EQ(miembros[1][enc_apas.apa_soc], "F");
    EXPECT_EQ(app.db.find(encargos.codigo, "00001").value()[encargos.t_coleg], 2);
}

TEST_F(FichaEncargoTest,
       AProfessionalCompanyBringsItsMembersWithTheirSharesScaledAndTheClassSwitchKeepsTheOthers)
{
    app.ajustes._sociedad = true;
    app.db.execute("UPDATE soc_apa SET porc_par = 30 WHERE codigo = '00002'");
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    Cursor& colegiados = ficha->lineas(FichaEncargo::Colegiados);
    ASSERT_EQ(colegiados.size(), 2);

    auto* clase = qobject_cast<QComboBox*>(ficha->control(encargos.apa_soc)->widget());
    clase->setCurrentIndex(1);
    emit clase->activated(1);
    EXPECT_TRUE(colegiados.isEmpty());

    elegir(0);
    ficha->elegirSociedad();
    ASSERT_EQ(colegiados.size(), 2);
    EXPECT_EQ(colegiados.at(0)[enc_apas.porc_par], 66.667_d);
    EXPECT_EQ(colegiados.at(1)[enc_apas.porc_par], 33.333_d);
    EXPECT_EQ(colegiados.at(1)[enc_apas.soc_nombre], "Núñez y Ortega, S.L.P.");
    EXPECT_EQ(ficha->fila()[encargos.src_c], "MUSAAT");
    EXPECT_EQ(ficha->fila()[encargos.src_c1], "");
    EXPECT_FALSE(ficha->control(encargos.src_c)->widget()->isEnabled());
    EXPECT_TRUE(ficha->control(encargos.src_c1)->widget()->isEnabled());

    // Back to members as persons: their lines come back as they were.
    clase->setCurrentIndex(0);
    emit clase->activated(0);
    ASSERT_EQ(colegiados.size(), 2);
    EXPECT_EQ(colegiados.at(0)[enc_apas.porc_par], Decimal(60));
    EXPECT_EQ(colegiados.at(0)[enc_apas.apa_soc], "F");
    // A partner of another college is left out, and another member may then be added by hand.
    clase->setCurrentIndex(1);
    emit clase->activated(1);
    app.db.execute("UPDATE soc_apa SET cod_col = 28 WHERE codigo = '00002'");
    EXPECT_FALSE(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_nueva")->isEnabled());
    elegir(0);
    guion.espera("no puede actuar en la demarcación Colegial seleccionada");
    ficha->elegirSociedad();
    ASSERT_EQ(colegiados.size(), 1);
    EXPECT_EQ(colegiados.at(0)[enc_apas.col_id], "00001");
    EXPECT_TRUE(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_nueva")->isEnabled());
}

TEST_F(FichaEncargoTest, TheInsurerOfAMemberFollowsHisOwnRecordWhenTheMembersChange)
{
    app.db.execute("UPDATE enc_apas SET musaat = 0 WHERE codigo = '00001'");
    app.db.execute("UPDATE encargos SET src_c = 'Mapfre', src_c1 = 'Zurich' WHERE codigo = '00001'");

    // Andrés, edited, is not insured through the college's mutual: his box is emptied for him to fill.
    auto editada = abrirEncargo(Accion::Editar, "00001");
    auto* rejilla = editada->rejilla(FichaEncargo::Colegiados);
    irA(*editada, 0);
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                      rejilla->visualRect(rejilla->model()->index(1, 0)).center());
    ASSERT_EQ(editada->lineas(FichaEncargo::Colegiados).current()[enc_apas.col_id], "00002");
    alAbrirse([](QWidget& selector) { clic(selector.findChild<QAbstractButton*>("Cmdaceptar1")); });
    clic(editada->botonLineas(FichaEncargo::Colegiados, "cmd_editar"));
    EXPECT_EQ(editada->fila()[encargos.src_c], "Mapfre");
    EXPECT_EQ(editada->fila()[encargos.src_c1], "");

    // Removing Begoña moves Andrés to the first place, and the insurer typed for her is not his.
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    irA(*ficha, 0);
    guion.espera("¿Desea suprimir este Arquitecto Técnico?", Respuesta::Si);
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_borrar"));
    ASSERT_EQ(ficha->lineas(FichaEncargo::Colegiados).size(), 1);
    EXPECT_EQ(ficha->fila()[encargos.src_c], "");
    EXPECT_EQ(ficha->fila()[encargos.src_c1], "");
    EXPECT_TRUE(ficha->control(encargos.src_c)->widget()->isEnabled());
}

TEST_F(FichaEncargoTest, TheFocusGoesToTheListThatAChangeOfClassOrAMirroredEditTouched)
{
    app.ajustes._sociedad = true;
    app.db.execute("UPDATE encargos SET clien_prom = 1 WHERE codigo = '00001'");
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    irA(*ficha, 0);
    const auto editarCliente = [&](int fila) {
        auto* rejilla = ficha->rejilla(FichaEncargo::Clientes);
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                          rejilla->visualRect(rejilla->model()->index(fila, 0)).center());
        alAbrirse([](QWidget& selector) { clic(selector.findChild<QAbstractButton*>("Cmdaceptar1")); });
        clic(ficha->botonLineas(FichaEncargo::Clientes, "cmd_editar"));
        return enfocado();
    };
    // Ana is no promoter, so nothing is mirrored and the user stays among the clients.
    EXPECT_EQ(editarCliente(1), "Grid1");
    EXPECT_EQ(editarCliente(0), "Grid3");

    // Members acting through a company: the user goes on in the members' list.
    QWidget* clase = ficha->control(encargos.apa_soc)->widget();
    QApplication::setActiveWindow(ficha.get());
    clase->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(ficha->fila()[encargos.apa_soc], "J");
    EXPECT_EQ(enfocado(), "Grid2");
}

TEST_F(FichaEncargoTest, ACopyIntoACommissionAlreadySavedReplacesItsRowAndLinesAndMakesNoSecondOne)
{
    auto ficha = abrirEncargo(Accion::Nuevo);
    escribirEn(caja(*ficha, encargos.titulo), "Almacén");
    participantes(*ficha);
    obra(*ficha);
    ASSERT_TRUE(ficha->validar());
    ASSERT_EQ(app.encargo.codigo, "00003");

    // The list stands on the current commission; the one before it is copied.
    alAbrirse([](QWidget& lista) {
        pulsar(Qt::Key_Up);
        aceptarLista(lista);
    });
    clic(ficha->findChild<QToolButton*>("cmdCopia"));
    EXPECT_FALSE(ficha->findChild<QToolButton*>("cmdCopia")->isEnabled());
    EXPECT_EQ(ficha->fila()[encargos.codigo], "00003");
    EXPECT_EQ(ficha->fila()[encargos.titulo], "Reforma de cubierta en Béjar");
    EXPECT_EQ(ficha->fila()[encargos.ob_trabajo], "");
    ASSERT_EQ(ficha->lineas(FichaEncargo::Clientes).size(), 1);
    EXPECT_EQ(ficha->lineas(FichaEncargo::Clientes).at(0)[enc_clie.codigo], "00003");
    EXPECT_EQ(app.encargo.codigo, "00003");

    irA(*ficha, 1);
    escribirEn(caja(*ficha, encargos.ob_trabajo), "Cubierta");
    irA(*ficha, 2);
    // Typed quickly after the first, a letter would go on the same search: the arrow keys choose.
    elegirEn(caja(*ficha, encargos.promotor), 1);
    elegirEn(caja(*ficha, encargos.t_interv), 1);
    guion.espera("Autor de Proyecto desconocido").espera("Director de Obra desconocido");
    ASSERT_TRUE(ficha->validar());
    EXPECT_EQ(app.db.count(encargos, where(encargos.codigo, "00003")), 1);
    EXPECT_EQ(app.db.count(enc_clie, where(enc_clie.codigo, "00003")), 1);
    EXPECT_EQ(app.db.count(enc_apas, where(enc_apas.codigo, "00003")), 1);
    EXPECT_EQ(app.db.count(enc_clie, where(enc_clie.codigo, "00002")), 1);
}

// Measures keep their thousands point; what names or counts in a few digits shows none.
TEST_F(FichaEncargoTest, SurfacesAndVolumesAreGroupedAndCountsAreNot)
{
    auto ficha = abrirEncargo(Accion::Ver, "00001");
    ASSERT_TRUE(ficha);
    const auto texto = [&](const FieldBase& campo) {
        return qobject_cast<QLineEdit*>(caja(*ficha, campo))->text();
    };
    EXPECT_EQ(texto(encargos.sup_total), "1.800");
    EXPECT_EQ(texto(encargos.volumen), "5.400");
    EXPECT_EQ(texto(encargos.su_s_rasan), "1.400");
    EXPECT_EQ(texto(encargos.num_vivie), "12");
}

// Seeing a member from a card that makes its caller wait leaves the card open: hiding it would end the wait.
TEST_F(FichaEncargoTest, SeeingAMemberFromACardTheCallerWaitsForKeepsTheCardOpen)
{
    bool cerradaAqui = false;
    alAbrirse([&](QWidget& ventana) {
        auto& ficha = dynamic_cast<FichaEncargo&>(ventana);
        alAbrirse([](QWidget& miembro) { dynamic_cast<Formulario&>(miembro).terminar(); });
        ficha.verLinea(FichaEncargo::Colegiados);
        QTimer::singleShot(100, &ficha, [&] {
            cerradaAqui = true;
            ficha.terminar();
        });
    });
    app.registro.abrir(app, pantallas::fichaEncargo, Apertura{Accion::Editar, "00001"});
    EXPECT_TRUE(cerradaAqui);
}

// The commission's amounts show the decimals of its currency; the technicians' member numbers their
// thousands point.
TEST_F(FichaEncargoTest, AmountsFollowTheCommissionsCurrencyAndMemberNumbersTheirMask)
{
    app.db.set(encargos.moneda, "PTA", where(encargos.codigo, "00001"));
    app.db.set(encargos.honorarios, 499'999, where(encargos.codigo, "00001"));
    auto ficha = abrirEncargo(Accion::Ver, "00001");
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->findChild<QLineEdit*>("Honorarios")->text(), "499.999");
    const QAbstractItemModel* autores = ficha->findChild<QAbstractItemView*>("Grid3")->model();
    EXPECT_EQ(autores->index(0, 2).data().toString(), "3.310");
}

// A copy taken into the member's college takes the college's logo and starts its site anew, keeping the
// street type, floor and door; kept in its own college it keeps its own logo.
TEST_F(FichaEncargoTest, ACopyTakenIntoTheMembersCollegeTakesItsLogoAndKeepsTheRestOfTheSite)
{
    app.ajustes._logo = "LOGO_SA.BMP";
    app.db.execute(
        "UPDATE encargos SET colegio = 5, e_provi = 'ÁVILA', logotipo = 'LOGO_AV.BMP', e_sigla = 'PZ', "
        "e_piso = '2', e_puerta = 'B' WHERE codigo = '00002'");
    app.encargo = {"00001", "Edificio"};
    for (const auto& [respuesta, logo] :
         {std::pair{Respuesta::Si, "LOGO_SA.BMP"}, {Respuesta::No, "LOGO_AV.BMP"}}) {
        SCOPED_TRACE(logo);
        auto ficha = abrirEncargo(Accion::Nuevo);
        alAbrirse([](QWidget& lista) {
            pulsar(Qt::Key_Down);
            aceptarLista(lista);
        });
        guion.espera("El encargo a replicar pertenece al Colegio de ÁVILA", respuesta);
        clic(ficha->findChild<QToolButton*>("cmdCopia"));
        ASSERT_TRUE(guion.cumplido());
        const Record& fila = ficha->fila();
        EXPECT_EQ(fila[encargos.logotipo].trimmed(), logo);
        EXPECT_EQ(fila[encargos.e_sigla], "PZ");
        EXPECT_EQ(fila[encargos.e_piso], "2");
        EXPECT_EQ(fila[encargos.e_puerta], "B");
        ficha->close();
    }
}

TEST_F(FichaEncargoTest, ACommissionOfAnotherCollegeIsCopiedIntoItOrIntoTheMembersOnAsked)
{
    app.db.execute("UPDATE encargos SET colegio = 5, e_provi = 'ÁVILA' WHERE codigo = '00002'");
    app.encargo = {"00001", "Edificio"};
    const QString pregunta =
        "El encargo a replicar pertenece al Colegio de ÁVILA\n¿Desea incorporarlo al Colegio "
        "actualmente seleccionado";
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        SCOPED_TRACE(respuesta == Respuesta::No ? "No" : "Si");
        auto ficha = abrirEncargo(Accion::Nuevo);
        alAbrirse([](QWidget& lista) {
            pulsar(Qt::Key_Down);
            aceptarLista(lista);
        });
        guion.espera(pregunta, respuesta);
        clic(ficha->findChild<QToolButton*>("cmdCopia"));
        ASSERT_FALSE(guion.mensajes.empty());
        EXPECT_EQ(guion.mensajes.back().titulo, "Encargo perteneciente a otra demarcación Colegial");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
        EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
        const Record& fila = ficha->fila();
        EXPECT_EQ(fila[encargos.titulo], "Reforma de cubierta en Béjar");
        if (respuesta == Respuesta::No) {
            EXPECT_EQ(fila[encargos.colegio], 5);
            EXPECT_EQ(fila[encargos.e_muni].trimmed(), "BÉJAR");
            EXPECT_EQ(fila[encargos.emplazam].trimmed(), "Mayor");
        } else {
            EXPECT_EQ(fila[encargos.colegio], app.ajustes._ncolegio);
            EXPECT_EQ(fila[encargos.e_provi].trimmed(), app.ajustes._nombrecol.trimmed());
            for (const Text* sitio :
                 {&encargos.cod_muni, &encargos.e_muni, &encargos.emplazam, &encargos.e_num, &encargos.e_dp})
                EXPECT_TRUE(fila[*sitio].trimmed().isEmpty()) << sitio->name().toStdString();
        }
        // The Béjar job has no owners: their list stays empty, with nothing to edit, delete or see.
        EXPECT_TRUE(ficha->lineas(FichaEncargo::Promotores).isEmpty());
        for (const char* boton : {"cmd_editar", "cmd_borrar", "cmd_ver"})
            EXPECT_FALSE(ficha->botonLineas(FichaEncargo::Promotores, boton)->isEnabled()) << boton;
        EXPECT_EQ(ficha->findChild<QTabWidget*>("Pageframe1")->currentIndex(), 1)
            << "on the object of the work";
        ficha->close();
    }
}

// A copy kept in the college it came from is shown as that college's commission: its province, the
// municipalities of that province to choose from, and the economic page's boxes of the college of Badajoz.
TEST_F(FichaEncargoTest, ACopyKeptInItsOwnCollegeShowsThatCollegesProvinceAndMunicipalities)
{
    app.ajustes._ncolegio = 37;
    app.db.execute("DELETE FROM colegios WHERE cod_provin = 6");
    app.db.execute("INSERT INTO colegios (codigo, cod_provin, cod_musaat, provincia, prov_text, nombre_c, rgn) "
                   "VALUES ('06', 6, 6, 'BADAJOZ', 'BADAJOZ', 'BADAJOZ', 1)");
    app.db.execute("UPDATE encargos SET colegio = 6, e_provi = 'BADAJOZ', cod_muni = '0083', e_muni = 'Mérida' "
                   "WHERE codigo = '00002'");
    app.encargo = {"00001", "Edificio"};
    auto ficha = abrirEncargo(Accion::Nuevo);
    ASSERT_EQ(ficha->fila()[encargos.colegio], 37);
    alAbrirse([](QWidget& lista) {
        pulsar(Qt::Key_Down);
        aceptarLista(lista);
    });
    guion.espera("El encargo a replicar pertenece al Colegio de BADAJOZ", Respuesta::No);
    clic(ficha->findChild<QToolButton*>("cmdCopia"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(ficha->fila()[encargos.colegio], 6);

    irA(*ficha, 1);
    EXPECT_EQ(ficha->findChild<QLabel*>("E_provincia")->text(), "BADAJOZ");
    auto* municipio = ficha->findChild<QComboBox*>("municipio");
    EXPECT_TRUE(municipio->currentText().startsWith("Mérida")) << municipio->currentText().toStdString();
    EXPECT_GE(municipio->findText("Badajoz  (0015)"), 0);
    EXPECT_LT(municipio->findText("Salamanca  (0274)"), 0);

    // Another municipality of that province, chosen in the box, is the site's.
    QApplication::setActiveWindow(ficha.get());
    municipio->setFocus();
    municipio->setCurrentIndex(municipio->findText("Badajoz  (0015)"));
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->fila()[encargos.cod_muni], "0015");
    EXPECT_EQ(ficha->fila()[encargos.e_muni], "Badajoz");
    EXPECT_EQ(ficha->fila()[encargos.e_provi].trimmed(), "BADAJOZ");

    irA(*ficha, 3);
    EXPECT_TRUE(ficha->findChild<QWidget*>("mensajeria")->isVisibleTo(ficha.get()));
    EXPECT_TRUE(ficha->findChild<QWidget*>("Dom_bancario")->isVisibleTo(ficha.get()));
}

// A commission copied in pesetas into a card opened in euros is in pesetas: choosing euros afterwards restates
// its budget from pesetas, to the cent.
TEST_F(FichaEncargoTest, ACopyInAnotherCurrencyIsRestatedFromItWhenTheCurrencyIsChanged)
{
    app.db.execute("UPDATE encargos SET moneda = 'PTA', pem = 38000, material = 0 WHERE codigo = '00002'");
    app.encargo = {"00001", "Edificio"};
    auto ficha = abrirEncargo(Accion::Nuevo);
    ASSERT_EQ(ficha->fila()[encargos.moneda].trimmed(), "Euro");
    alAbrirse([](QWidget& lista) {
        pulsar(Qt::Key_Down);
        aceptarLista(lista);
    });
    clic(ficha->findChild<QToolButton*>("cmdCopia"));
    ASSERT_EQ(ficha->fila()[encargos.moneda].trimmed(), "PTA");
    ASSERT_EQ(ficha->fila()[encargos.pem], 38000);

    irA(*ficha, 3);
    QApplication::setActiveWindow(ficha.get());
    caja(*ficha, encargos.moneda)->setFocus();
    QApplication::processEvents();
    pulsar(Qt::Key_Up);
    ASSERT_EQ(ficha->fila()[encargos.moneda].trimmed(), "Euro");
    // 38,000 pesetas at 0.0060101210 euros each.
    EXPECT_EQ(ficha->fila()[encargos.pem], 228.38_d);
    EXPECT_EQ(ficha->fila()[encargos.material], 0.2_d);
}

// A copy takes over another commission of the member's own college, asking nothing: its data and its five lists
// under the new code, the college's file, the visa, the amounts, the tariffs and the dependent documents
// started anew. It writes nothing; the save stores the commission and every copied list under the new code.
TEST_F(FichaEncargoTest, ACopiedCommissionKeepsItsDataAndParticipantsAndStartsItsFileAndAmountsAnew)
{
    app.ajustes._costemodo = 1;
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    app.db.execute(
        "UPDATE encargos SET expte_col = '24/0117', entrada = 'E-9', exp_anter = '23/0001', tipo_visad = 2, "
        "anulado = 'S', t_interv = '11', t_interv2 = '12', promotor = '1', cip = 1, visado_urg = 1, der_visado = 1, "
        "cfdo_vis = 1, obra_com = 1, seguro_r_c = 1, cuota_i_p = 500, cuota_vis = 80, cuota_src = 120, "
        "tarifa_cip = 'C1', tarifa_der = 'D1', tarifa_hon = 'H1', vtarifah = 'V', vtarifac = '', desplazam = 30, "
        "visitas = 4, facturado = 1, liq_honor = 1, liq_cuota = 1, f_o_estadi = 1, estudio = 1, certifica = 1, "
        "documentos = 1, hoja_pres = 1, mcontrato = 'M1', f_visado = '2024-02-01', f_ret_vis = '2024-02-10', "
        "observ = 'Con licencia', notas = 'Llamar antes', clase_vis = 3, tram_col = 2, logotipo = 'LOGO_X.BMP' "
        "WHERE codigo = '00001'");
    QPointer<FichaEncargo> ficha = desdeMenu("Nuevo Encargo");
    ASSERT_TRUE(ficha);
    escribirEn(caja(*ficha, encargos.titulo), "Borrador");
    auto* copia = ficha->findChild<QToolButton*>("cmdCopia");
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->toolTip(), "Replicar Encargo ");

    // The list only picks, and stands on the current commission; the one before it is copied.
    bool elegida = false;
    alAbrirse([&](QWidget& lista) {
        for (const char* boton : {"cmd_nueva", "cmd_editar", "cmd_ver", "cmd_borrar", "cmd_salir"})
            EXPECT_FALSE(lista.findChild<QWidget*>(boton)->isVisible()) << boton;
        EXPECT_TRUE(lista.findChild<QWidget*>("CmdAceptar")->isVisible());
        EXPECT_TRUE(lista.findChild<QWidget*>("CmdCancelar")->isVisible());
        auto* rejilla = lista.findChild<QAbstractItemView*>("Grid1");
        EXPECT_EQ(rejilla->model()->index(rejilla->currentIndex().row(), 0).data().toString(), "00002");
        pulsar(Qt::Key_Up);
        aceptarLista(lista);
        elegida = true;
    });
    clic(copia);
    ASSERT_TRUE(elegida);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_FALSE(copia->isEnabled());
    EXPECT_EQ(ficha->findChild<QTabWidget*>("Pageframe1")->currentIndex(), 1);
    EXPECT_EQ(app.encargo.codigo, "00002");
    EXPECT_FALSE(app.db.exists(encargos.codigo, "00003"));

    const Record& e = ficha->fila();
    EXPECT_EQ(e[encargos.codigo], "00003");
    EXPECT_EQ(e[encargos.titulo], "Edificio de 12 viviendas y garaje en la calle Peña de Francia");
    for (auto cual : {FichaEncargo::Clientes, FichaEncargo::Promotores, FichaEncargo::Colegiados,
                      FichaEncargo::Autores, FichaEncargo::Directores}) {
        SCOPED_TRACE(cual);
        for (const char* boton : {"cmd_editar", "cmd_borrar", "cmd_ver"})
            EXPECT_TRUE(ficha->botonLineas(cual, boton)->isEnabled()) << boton;
    }
    EXPECT_TRUE(ficha->botonLineas(FichaEncargo::Promotores, "cmd_nueva")->isEnabled());

    irA(*ficha, 1);
    escribirEn(caja(*ficha, encargos.ob_trabajo), "Dirección de obra");
    irA(*ficha, 2);
    escribirEn(caja(*ficha, encargos.t_interv), "31");
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(app.encargo.codigo, "00003");

    const auto guardado = app.db.find(encargos.codigo, "00003");
    ASSERT_TRUE(guardado);
    const Record& g = *guardado;
    EXPECT_EQ(g[encargos.titulo], "Edificio de 12 viviendas y garaje en la calle Peña de Francia");
    EXPECT_EQ(g[encargos.fecha], Date(2024, 1, 22));
    EXPECT_EQ(g[encargos.e_muni], "SALAMANCA");
    EXPECT_EQ(g[encargos.emplazam], "Peña de Francia");
    EXPECT_EQ(g[encargos.pem], 1250000);
    EXPECT_EQ(g[encargos.num_vivie], 12);
    EXPECT_EQ(g[encargos.promotor], "1");
    EXPECT_EQ(g[encargos.clase_vis], 3);
    EXPECT_EQ(g[encargos.tram_col], 2);
    EXPECT_EQ(g[encargos.observ], "Con licencia");
    EXPECT_EQ(g[encargos.notas], "Llamar antes");
    EXPECT_EQ(g[encargos.logotipo], "LOGO_X.BMP");
    EXPECT_EQ(g[encargos.ob_trabajo], "Dirección de obra");
    EXPECT_EQ(g[encargos.t_interv], "31");
    for (const Text* vacio : {&encargos.expte_col, &encargos.entrada, &encargos.exp_anter, &encargos.t_interv2,
                              &encargos.tarifa_cip, &encargos.tarifa_der, &encargos.tarifa_hon,
                              &encargos.vtarifah, &encargos.mcontrato})
        EXPECT_EQ(g[*vacio], "") << vacio->name().toStdString();
    EXPECT_EQ(g[encargos.vtarifac], "#");
    EXPECT_EQ(g[encargos.anulado], "N");
    EXPECT_EQ(g[encargos.tipo_visad], 1);
    for (const FieldBase* cero : std::initializer_list<const FieldBase*>{
             &encargos.cuota_i_p, &encargos.cuota_vis, &encargos.cuota_src, &encargos.honorarios,
             &encargos.primer_pag, &encargos.porc_p_pag, &encargos.desplazam, &encargos.visitas})
        EXPECT_EQ(g.value(*cero).to<Decimal>(), 0) << cero->name().toStdString();
    for (const FieldBase* no : std::initializer_list<const FieldBase*>{
             &encargos.cip, &encargos.visado_urg, &encargos.der_visado, &encargos.cfdo_vis, &encargos.obra_com,
             &encargos.seguro_r_c, &encargos.facturado, &encargos.liq_honor, &encargos.liq_cuota,
             &encargos.f_o_estadi, &encargos.estudio, &encargos.certifica, &encargos.documentos,
             &encargos.hoja_pres})
        EXPECT_FALSE(g.value(*no).to<bool>()) << no->name().toStdString();
    EXPECT_TRUE(g[encargos.f_visado].isEmpty());
    EXPECT_TRUE(g[encargos.f_ret_vis].isEmpty());
    EXPECT_EQ(app.db.count(enc_clie, where(enc_clie.codigo, "00003")), 2);
    EXPECT_EQ(app.db.count(enc_prom, where(enc_prom.codigo, "00003")), 1);
    EXPECT_EQ(app.db.count(enc_apas, where(enc_apas.codigo, "00003")), 2);
    EXPECT_EQ(app.db.count(enc_proy, where(enc_proy.codigo, "00003")), 1);
    EXPECT_EQ(app.db.count(enc_dire, where(enc_dire.codigo, "00003")), 1);
    // The source is as it was.
    EXPECT_EQ(app.db.find(encargos.codigo, "00001").value()[encargos.expte_col], "24/0117");
    EXPECT_EQ(app.db.count(enc_clie, where(enc_clie.codigo, "00001")), 2);
}

// Cancelling the list, or picking nothing but the new commission itself, leaves the card as it was and the copy
// still to be made.
TEST_F(FichaEncargoTest, ACopyCancelledOrOfTheCommissionItselfChangesNothing)
{
    auto ficha = abrirEncargo(Accion::Nuevo);
    escribirEn(caja(*ficha, encargos.titulo), "Almacén");
    participantes(*ficha);
    obra(*ficha);
    ASSERT_TRUE(ficha->validar());
    ASSERT_EQ(app.encargo.codigo, "00003");
    auto* copia = ficha->findChild<QToolButton*>("cmdCopia");
    irA(*ficha, 4);
    for (const bool cancelar : {true, false}) {
        SCOPED_TRACE(cancelar);
        alAbrirse([cancelar](QWidget& lista) {
            if (cancelar)
                clic(lista.findChild<QAbstractButton*>("CmdCancelar"));
            else
                aceptarLista(lista); // stands on the current commission, this one
        });
        clic(copia);
        EXPECT_TRUE(copia->isEnabled());
        EXPECT_EQ(ficha->fila()[encargos.titulo], "Almacén");
        EXPECT_EQ(ficha->lineas(FichaEncargo::Clientes).size(), 2);
        EXPECT_EQ(ficha->findChild<QTabWidget*>("Pageframe1")->currentIndex(), 4);
    }
}

TEST_F(FichaEncargoTest, TheSitesPostalCodeButtonSearchesTheLocalityShownAndNamesAnotherOneInWords)
{
    app.ajustes._ncolegio = 37;
    app.db.execute("DELETE FROM cpostal");
    app.db.execute("INSERT INTO cpostal (provincia, cp, poblacion, c_musaat) VALUES "
                   "('37', '37001', 'SALAMANCA', '0274'), ('37', '37008', 'SALAMANCA NORTE', '0999'), "
                   "('05', '05001', 'SALAMANCA DE AVILA', '0100')");
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    irA(*ficha, 1);
    auto* municipio = ficha->findChild<QComboBox*>("municipio");
    ASSERT_TRUE(municipio);
    const QString mostrado = municipio->currentText();
    auto* boton = ficha->findChild<QAbstractButton*>("Botoncp1");
    ASSERT_TRUE(boton);

    // The locality shown is searched in the college's province alone; the same one keeps the text shown.
    int encontradas = 0;
    alAbrirse([&](QWidget& dialogo) {
        auto* localidades = dialogo.findChild<QComboBox*>();
        encontradas = localidades ? localidades->count() : 0;
        clic(dialogo.findChild<QPushButton*>("cmdaceptar"));
    });
    clic(boton);
    EXPECT_EQ(encontradas, 2);
    EXPECT_EQ(municipio->currentText(), mostrado);
    EXPECT_EQ(ficha->fila()[encargos.e_dp], "37001");
    EXPECT_EQ(ficha->fila()[encargos.cod_muni], "0274");

    // Another locality comes back named word by word, with its own postal and municipality codes.
    alAbrirse([](QWidget& dialogo) {
        dialogo.findChild<QComboBox*>()->setFocus();
        pulsar(Qt::Key_Down);
        clic(dialogo.findChild<QPushButton*>("cmdaceptar"));
    });
    clic(boton);
    EXPECT_EQ(ficha->fila()[encargos.e_muni], "Salamanca Norte");
    EXPECT_EQ(ficha->fila()[encargos.e_dp], "37008");
    EXPECT_EQ(ficha->fila()[encargos.cod_muni], "0999");
    EXPECT_EQ(ficha->fila()[encargos.colegio], 37);
}

TEST_F(FichaEncargoTest, ANewClientIsOfferedTheShareLeftAndDeletingAClientTakesEveryLineOfHisAfterAskingWithNo)
{
    auto ficha = abrirEncargo(Accion::Nuevo);
    QStringList propuestas;
    const auto nuevoCliente = [&](const QString& porcentaje) {
        alAbrirse([&propuestas, porcentaje](QWidget& selector) {
            propuestas << selector.findChild<QLineEdit*>("nPorc")->text();
            alAbrirse([](QWidget& lista) { aceptarLista(lista); });
            clic(selector.findChild<QAbstractButton*>("CmdLocate"));
            if (!porcentaje.isEmpty()) {
                pulsar(Qt::Key_A, Qt::ControlModifier);
                teclear(porcentaje);
            }
            clic(selector.findChild<QAbstractButton*>("Cmdaceptar1"));
        });
        clic(ficha->botonLineas(FichaEncargo::Clientes, "cmd_nueva"));
    };
    // The same client twice: 100 is offered first, then the 40 that 60 leaves.
    nuevoCliente("60");
    nuevoCliente({});
    EXPECT_EQ(propuestas, QStringList({"100,000", "40,000"}));
    Cursor& clientesLineas = ficha->lineas(FichaEncargo::Clientes);
    ASSERT_EQ(clientesLineas.size(), 2);
    EXPECT_EQ(clientesLineas.at(1)[enc_clie.porc_par], 40);

    const QString pregunta = "¿Desea suprimir este Cliente?\n\nPromociones Peñalba, S.L.\n\n";
    guion.espera(pregunta, Respuesta::Si);
    clic(ficha->botonLineas(FichaEncargo::Clientes, "cmd_borrar"));
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().texto, pregunta);
    EXPECT_EQ(guion.mensajes.back().titulo, "Borrar Cliente");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Ninguno);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_EQ(guion.mensajes.back().porDefecto, Respuesta::No);
    EXPECT_TRUE(clientesLineas.isEmpty());
}

// A new commission from the menu takes its code as the counters page says: in automatic numbering the first
// code missing is offered (code 1 never, once it is gone), and each answer gives its own code; in manual
// numbering the next code after the highest, without a question.
TEST_F(FichaEncargoTest, ANewCommissionIsOfferedTheMissingCodesAsTheCounterSays)
{
    app.db.execute("INSERT INTO encargos (codigo, titulo) VALUES ('00004', 'Cuarto'), ('00005', 'Quinto')");
    const struct {
        bool automatico;
        bool sinElPrimero;
        std::vector<std::pair<QString, Respuesta>> preguntas;
        QString codigo;
    } casos[] = {
        {true, false, {{"Registro vacio: 00003", Respuesta::Si}}, "00003"},
        {true, false, {{"Registro vacio: 00003", Respuesta::Cancelar}}, "00006"},
        {true, false, {{"Registro vacio: 00003", Respuesta::No}}, "00006"},
        {false, false, {}, "00006"},
        {true, true, {{"Registro vacio: 00003", Respuesta::No}}, "00006"},
        {false, true, {}, "00006"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo.toStdString() + (caso.automatico ? " automatic" : " manual") +
                     (caso.sinElPrimero ? " without 00001" : ""));
        if (caso.sinElPrimero)
            app.db.execute("DELETE FROM encargos WHERE codigo = '00001'");
        std::ranges::find(app.ajustes._acontador, QString("VRENCARGOSLISTA"), &Contador::lista)->automatico =
            caso.automatico;
        const std::size_t antes = guion.mensajes.size();
        for (const auto& [titulo, respuesta] : caso.preguntas)
            guion.espera("¿Desea agregar con el nº de orden", respuesta);
        QPointer<FichaEncargo> ficha = desdeMenu("Nuevo Encargo");
        ASSERT_TRUE(ficha);
        EXPECT_TRUE(guion.cumplido());
        ASSERT_EQ(guion.mensajes.size() - antes, caso.preguntas.size());
        for (std::size_t i = 0; i < caso.preguntas.size(); ++i)
            EXPECT_EQ(guion.mensajes[antes + i].titulo, caso.preguntas[i].first);
        EXPECT_EQ(ficha->control(encargos.codigo)->valor().toText(), caso.codigo);
        // Only a list numbered by hand lets the user type the code.
        auto* codigo = qobject_cast<QLineEdit*>(ficha->control(encargos.codigo)->widget());
        ASSERT_TRUE(codigo);
        EXPECT_EQ(codigo->isEnabled() && !codigo->isReadOnly(), !caso.automatico);
        ficha->close();
        QApplication::processEvents();
        ASSERT_FALSE(ficha && ficha->isVisible());
    }
}

// Each time the card is made the active window again the user is put on Aceptar, or in the code box while a
// code may be typed; wherever he was before he went to another window does not count.
TEST_F(FichaEncargoTest, ComingBackToTheCardPutsTheUserOnAceptarOrInTheCodeBeingTyped)
{
    const auto volver = [](QWidget& ficha) {
        QWidget otra;
        otra.show();
        QApplication::setActiveWindow(&otra);
        QApplication::processEvents();
        QApplication::setActiveWindow(&ficha);
        QApplication::processEvents();
    };
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    ASSERT_TRUE(ficha);
    EXPECT_EQ(enfocado(), "Cmdaceptar1");
    QTest::mouseClick(caja(*ficha, encargos.titulo), Qt::LeftButton);
    ASSERT_EQ(enfocado(), "TituloEncargo");
    volver(*ficha);
    EXPECT_EQ(enfocado(), "Cmdaceptar1");
    ficha.reset();

    for (Contador& contador : app.ajustes._acontador)
        if (contador.lista == "VRENCARGOSLISTA")
            contador.automatico = false;
    ficha = abrirEncargo(Accion::Nuevo);
    ASSERT_EQ(QApplication::focusWidget(), caja(*ficha, encargos.codigo));
    QTest::mouseClick(caja(*ficha, encargos.titulo), Qt::LeftButton);
    ASSERT_EQ(enfocado(), "TituloEncargo");
    volver(*ficha);
    EXPECT_EQ(QApplication::focusWidget(), caja(*ficha, encargos.codigo));

    // Only looked at, the card has no Aceptar: the user is put back in the members' list, the one it starts on.
    ficha = abrirEncargo(Accion::Ver, "00001");
    irA(*ficha, 0);
    clicCelda(ficha->rejilla(FichaEncargo::Clientes), 0);
    ASSERT_EQ(QApplication::focusWidget(), ficha->rejilla(FichaEncargo::Clientes));
    volver(*ficha);
    EXPECT_EQ(QApplication::focusWidget(), ficha->rejilla(FichaEncargo::Colegiados));
}

// A missing author or director cancelled ends the save on the site's page, in the list of whom is missing.
TEST_F(FichaEncargoTest, AMissingAuthorOrDirectorCancelledLeavesTheUserInItsList)
{
    app.db.execute("UPDATE encargos SET t_interv = '14' WHERE codigo = '00002'");
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    ASSERT_TRUE(ficha->lineas(FichaEncargo::Autores).isEmpty());
    ASSERT_TRUE(ficha->lineas(FichaEncargo::Directores).isEmpty());
    auto* paginas = ficha->findChild<QTabWidget*>("Pageframe1");
    const auto rejilla = [&](FichaEncargo::Lineas cual) { return static_cast<QWidget*>(ficha->rejilla(cual)); };

    guion.espera("Autor de Proyecto desconocido", Respuesta::Cancelar);
    clic(ficha->boton("Cmdvalidar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(paginas->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), rejilla(FichaEncargo::Autores));

    irA(*ficha, 0);
    guion.espera("Autor de Proyecto desconocido").espera("Director de Obra desconocido", Respuesta::Cancelar);
    clic(ficha->boton("Cmdvalidar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(paginas->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), rejilla(FichaEncargo::Directores));
}

// Once a company has brought its partners in, the user is put on Aceptar.
TEST_F(FichaEncargoTest, TheCompanysPartnersBroughtInPutTheUserOnAceptar)
{
    app.ajustes._sociedad = true;
    app.db.execute("UPDATE encargos SET apa_soc = 'J' WHERE codigo = '00002'");
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    irA(*ficha, 0);
    auto* sociedad = ficha->findChild<QToolButton*>("cmdSociedad");
    ASSERT_TRUE(sociedad && sociedad->isVisible());
    QTest::mouseClick(caja(*ficha, encargos.titulo), Qt::LeftButton);
    elegir(0);
    clic(sociedad);
    QApplication::processEvents();
    ASSERT_EQ(ficha->lineas(FichaEncargo::Colegiados).size(), 2);
    EXPECT_EQ(ficha->focusWidget(), ficha->boton("Cmdaceptar1"));
}

// Participants added before a code typed by hand go with the commission under the code it is stored with.
TEST_F(FichaEncargoTest, ParticipantsAddedBeforeTheCodeIsTypedAreStoredUnderTheCodeTyped)
{
    for (Contador& contador : app.ajustes._acontador)
        if (contador.lista == "VRENCARGOSLISTA")
            contador.automatico = false;
    auto ficha = abrirEncargo(Accion::Nuevo);
    escribirEn(caja(*ficha, encargos.titulo), "Garaje en Santa Marta");
    participantes(*ficha);
    obra(*ficha);
    auto* codigo = qobject_cast<QLineEdit*>(caja(*ficha, encargos.codigo));
    ASSERT_TRUE(codigo);
    irA(*ficha, 0);
    escribirEn(codigo, "9");
    ASSERT_EQ(codigo->text(), "00009");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_TRUE(app.db.exists(encargos.codigo, "00009"));
    EXPECT_EQ(app.db.count(enc_clie, where(enc_clie.codigo, "00009")), 2);
    EXPECT_EQ(app.db.count(enc_apas, where(enc_apas.codigo, "00009")), 1);
    EXPECT_EQ(app.db.count(enc_clie, where(enc_clie.codigo, "00003")), 0);
    EXPECT_EQ(app.db.count(enc_apas, where(enc_apas.codigo, "00003")), 0);
    EXPECT_EQ(app.encargo.codigo, "00009");
}

// Coming back to the card while the members' list is the active one brings back the lines of the class
// chosen: a member the user removed stays removed, and a line of the other class stays out.
TEST_F(FichaEncargoTest, AMemberRemovedStaysRemovedWhenTheCardIsActivatedAgain)
{
    app.ajustes._sociedad = true;
    app.db.execute("INSERT INTO enc_apas (codigo, col_id, col_nombre, porc_par, apa_soc) "
                   "VALUES ('00001', '00009', 'Socio de otra clase', 100, 'J')");
    app.db.execute("UPDATE encargos SET promotor = '1' WHERE codigo = '00001'");
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    ASSERT_TRUE(ficha);
    irA(*ficha, 0);
    Cursor& colegiados = ficha->lineas(FichaEncargo::Colegiados);
    ASSERT_EQ(colegiados.size(), 2);
    const QString quitado = colegiados.at(0)[enc_apas.col_id];
    guion.espera("¿Desea suprimir este Arquitecto Técnico?", Respuesta::Si);
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_borrar"));
    ASSERT_EQ(colegiados.size(), 1);

    {
        QWidget otra;
        otra.show();
        QApplication::setActiveWindow(&otra);
        QApplication::processEvents();
        QApplication::setActiveWindow(ficha.get());
        QApplication::processEvents();
    }
    ASSERT_EQ(colegiados.size(), 1);
    EXPECT_NE(colegiados.at(0)[enc_apas.col_id], quitado);
    EXPECT_EQ(colegiados.at(0)[enc_apas.apa_soc], "F");

    guion.espera("¿Desea antes rectificar los porcentajes?", Respuesta::No);
    EXPECT_TRUE(ficha->validar());
    EXPECT_EQ(app.db.count(enc_apas, where(enc_apas.codigo, "00001")), 1);
}

// A new commission counts as changed before printing even with nothing typed: its save is tried, refused for
// the missing title, and nothing is printed.
TEST_F(FichaEncargoTest, ANewCommissionIsSavedBeforePrintingEvenWithNothingTyped)
{
    bool impreso = false;
    registro.registrar(pantallas::imcopias, [&impreso](Contexto&, const PeticionImpresion&) -> Formulario* {
        impreso = true;
        return nullptr;
    });
    auto ficha = abrirEncargo(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    guion.espera("Titulo del Encargo desconocido")
        .espera("Ha ocurrido un error en la actualización de los datos del encargo actual");
    clic(ficha->boton("Cmdimprimir1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(impreso);
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(app.db.count(encargos), 2);
}

// With no client and no promoter yet, "Cliente=Promotor" asks nothing either way: ticked, the promoters take no
// line of their own; unticked, they do again.
TEST_F(FichaEncargoTest, ClientAsPromoterWithNobodyYetAsksNothing)
{
    auto ficha = abrirEncargo(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    irA(*ficha, 0);
    ASSERT_TRUE(ficha->lineas(FichaEncargo::Clientes).isEmpty());
    auto* clientePromotor = qobject_cast<QAbstractButton*>(ficha->control(encargos.clien_prom)->widget());
    ASSERT_TRUE(clientePromotor);
    QAbstractButton* nuevoPromotor = ficha->botonLineas(FichaEncargo::Promotores, "cmd_nueva");
    ASSERT_TRUE(nuevoPromotor->isEnabled());

    const struct {
        bool marcada;
        bool nuevo;
    } pasos[] = {{true, false}, {false, true}};
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.marcada);
        clic(clientePromotor);
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_EQ(clientePromotor->isChecked(), paso.marcada);
        EXPECT_EQ(ficha->fila()[encargos.clien_prom], paso.marcada);
        EXPECT_EQ(nuevoPromotor->isEnabled(), paso.nuevo);
        for (const char* boton : {"cmd_editar", "cmd_borrar", "cmd_ver"})
            EXPECT_FALSE(ficha->botonLineas(FichaEncargo::Promotores, boton)->isEnabled()) << boton;
    }
}

// Past four members, three authors or three directors the note cannot show them all: each limit is only said,
// in its own words, and the commission is stored with every line.
TEST_F(FichaEncargoTest, TheNotesLimitsOfMembersAuthorsAndDirectorsAreSaidInTheirOwnWords)
{
    app.ajustes._logo = "LOGO_SA.BMP";
    app.db.execute("UPDATE encargos SET t_interv = '31', promotor = '1' WHERE codigo = '00001'");
    app.db.execute("DELETE FROM enc_apas WHERE codigo = '00001'");
    app.db.execute("INSERT INTO enc_apas (codigo, porc_par, apa_soc, col_id, col_nombre) VALUES "
                   "('00001', 20, 'F', '00001', 'Uno'), ('00001', 20, 'F', '00002', 'Dos'), "
                   "('00001', 20, 'F', '00003', 'Tres'), ('00001', 20, 'F', '00004', 'Cuatro'), "
                   "('00001', 20, 'F', '00005', 'Cinco')");
    for (const char* tabla : {"enc_proy", "enc_dire"})
        app.db.execute(QString("INSERT INTO %1 (codigo, tecnico_id, nombre) VALUES ('00001', '00002', 'B'), "
                               "('00001', '00003', 'C'), ('00001', '00004', 'D')")
                           .arg(tabla));
    const QString apertura =
        "Advertencia\nDebido a las limitaciones del modelo aprobado de la Nota-Encargo, se "
        "visualizarán, ";
    const std::pair<QString, QString> avisos[] = {
        {apertura + "como máximo, cuatro lineas de Colegiados con sus respectivos coeficientes de "
                    "participación.\nDeberá comunicar al Colegio, en nota aparte, la relación completa de "
                    "Colegiados que participanen el encargo con los correspondientes porcentajes, de "
                    "conformidad con el Contrato suscrito con el Cliente.",
         "Nº de Colegiados"},
        {apertura + "como máximo, tres lineas de Autores de Proyecto con sus respectivas titulaciones.",
         "Nº de Autores de Proyecto excesivo"},
        {apertura + "como máximo, tres lineas de Directores de Obra con sus respectivas titulaciones.",
         "Nº de Directores de Obra excesivo"},
    };
    for (const auto& [texto, titulo] : avisos)
        guion.espera(texto);
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    const auto antes = guion.mensajes.size();
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(guion.mensajes.size(), antes + 3);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Mensaje& m = guion.mensajes[antes + i];
        EXPECT_EQ(m.texto, avisos[i].first);
        EXPECT_EQ(m.titulo, avisos[i].second);
        EXPECT_EQ(m.icono, Icono::Aviso);
        EXPECT_EQ(m.botones, Botones::Aceptar);
    }
    const Record guardado = app.db.find(encargos.codigo, "00001").value();
    EXPECT_EQ(guardado[encargos.t_coleg], 5);
    EXPECT_EQ(guardado[encargos.t_autor], 4);
    EXPECT_EQ(guardado[encargos.t_dir_obra], 4);
}

// The owners' shares must make 100: the save stops on page 1 in the owners' grid. The members' shares are only
// asked about: Yes goes back to their grid, No stores them as they are; members of the other class count for
// nothing and are gone once stored.
TEST_F(FichaEncargoTest, TheOwnersSharesStopTheSaveAndTheMembersSharesAreAskedAbout)
{
    app.ajustes._logo = "LOGO_SA.BMP";
    app.db.execute("UPDATE encargos SET t_interv = '31', promotor = '1' WHERE codigo = '00001'");
    app.db.execute("UPDATE enc_prom SET porc_par = 90 WHERE codigo = '00001'");
    {
        auto ficha = abrirEncargo(Accion::Editar, "00001");
        irA(*ficha, 3);
        guion.espera("La suma de/los porcentaje de/los Propietario/s no es 100%");
        clic(ficha->boton("Cmdvalidar1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Porcentaje incorrecto");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
        EXPECT_EQ(ficha->findChild<QTabWidget*>("Pageframe1")->currentIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), ficha->rejilla(FichaEncargo::Promotores));
        ficha->close();
    }

    app.db.execute("UPDATE enc_prom SET porc_par = 100 WHERE codigo = '00001'");
    app.db.execute("UPDATE enc_apas SET porc_par = 45 WHERE codigo = '00001'");
    app.db.execute("INSERT INTO enc_apas (codigo, porc_par, apa_soc, col_id, soc_id, col_nombre) VALUES "
                   "('00001', 100, 'J', '00001', '00001', 'Socio')");
    const QString pregunta = "La suma de/los porcentaje de/los Arquitectos Técnicos/s no es 100%\n¿Desea antes "
                             "rectificar los porcentajes?";
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    irA(*ficha, 3);
    guion.espera(pregunta, Respuesta::Si);
    clic(ficha->boton("Cmdvalidar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().texto, pregunta);
    EXPECT_EQ(guion.mensajes.back().titulo, "Porcentaje incorrecto");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_EQ(ficha->findChild<QTabWidget*>("Pageframe1")->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), ficha->rejilla(FichaEncargo::Colegiados));
    EXPECT_EQ(app.db.find(encargos.codigo, "00001").value()[encargos.t_coleg], 2);

    guion.espera(pregunta, Respuesta::No);
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.find(encargos.codigo, "00001").value()[encargos.t_coleg], 2);
    EXPECT_EQ(app.db.count(enc_apas, where(enc_apas.codigo, "00001")), 2);
    EXPECT_EQ(app.db.count(enc_apas, where(enc_apas.apa_soc, "J")), 0);
}

// Chosen as the user does, a company whose member partners hold nothing gives each of them a share of 0; one
// without member partners changes nothing; one whose partners all belong to another college takes the company's
// lines away, adds none and offers the new button.
TEST_F(FichaEncargoTest, ACompanyPickedGivesItsPartnersLinesOrNoneAsItsPartnersAllow)
{
    app.ajustes._sociedad = true;
    app.db.execute("UPDATE soc_apa SET porc_par = 0 WHERE soc_id = '00001'");
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    irA(*ficha, 0);
    auto* clase = qobject_cast<QComboBox*>(caja(*ficha, encargos.apa_soc));
    QApplication::setActiveWindow(ficha.get());
    clase->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(ficha->fila()[encargos.apa_soc], "J");
    Cursor& colegiados = ficha->lineas(FichaEncargo::Colegiados);
    ASSERT_TRUE(colegiados.isEmpty());
    auto* sociedad = ficha->findChild<QToolButton*>("cmdSociedad");
    ASSERT_TRUE(sociedad && sociedad->isVisible());

    elegir(0);
    clic(sociedad);
    ASSERT_EQ(colegiados.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(colegiados.at(i)[enc_apas.porc_par], 0) << i;
        EXPECT_EQ(colegiados.at(i)[enc_apas.soc_id], "00001") << i;
        EXPECT_EQ(colegiados.at(i)[enc_apas.apa_soc], "J") << i;
    }
    EXPECT_FALSE(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_nueva")->isEnabled());

    app.db.execute("UPDATE soc_apa SET apa = 0 WHERE soc_id = '00001'");
    elegir(0);
    clic(sociedad);
    EXPECT_EQ(colegiados.size(), 2);
    EXPECT_TRUE(guion.mensajes.empty());

    app.db.execute("UPDATE soc_apa SET apa = 1, cod_col = 28 WHERE soc_id = '00001'");
    guion.espera("no puede actuar en la demarcación Colegial seleccionada")
        .espera("no puede actuar en la demarcación Colegial seleccionada");
    elegir(0);
    clic(sociedad);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Pertenencia demarcación Colegial");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_TRUE(colegiados.isEmpty());
    EXPECT_TRUE(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_nueva")->isEnabled());
}

// A new member of the persons' class is offered what their lines leave: a company's line held aside by the
// class takes nothing from it.
TEST_F(FichaEncargoTest, ANewMemberIsOfferedWhatTheLinesOfHisClassLeave)
{
    std::vector<pantallas::PeticionParticipante> pedidas;
    registro.registrar(pantallas::selLinea,
                       [&pedidas](Contexto& app, const pantallas::PeticionParticipante& p) {
                           pedidas.push_back(p);
                           return new Contesta(app, std::optional<pantallas::ParticipanteElegido>());
                       });
    app.db.execute("UPDATE enc_apas SET apa_soc = 'J', soc_id = '00001', porc_par = 30 "
                   "WHERE codigo = '00001' AND col_id = '00002'");
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    irA(*ficha, 0);
    ASSERT_EQ(ficha->lineas(FichaEncargo::Colegiados).size(), 1);
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_nueva"));
    ASSERT_EQ(pedidas.size(), 1u);
    EXPECT_EQ(pedidas[0].opcion, "COLEGIADO");
    EXPECT_EQ(pedidas[0].codigo, "*");
    EXPECT_EQ(pedidas[0].porcentaje, 40);
}

// A commission copied with its clients as promoters keeps the box ticked, and so the owners' buttons stay off
// though owners were copied; without the detailed costs the costs mark is not carried over.
TEST_F(FichaEncargoTest, ACopyWithClientsAsPromotersLeavesTheOwnersButtonsOff)
{
    app.ajustes._costemodo = 0;
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    app.db.execute("UPDATE encargos SET clien_prom = 1, vtarifac = '#' WHERE codigo = '00001'");
    auto ficha = abrirEncargo(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    alAbrirse([](QWidget& lista) {
        pulsar(Qt::Key_Up);
        aceptarLista(lista);
    });
    clic(ficha->findChild<QToolButton*>("cmdCopia"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(ficha->lineas(FichaEncargo::Promotores).size(), 1);
    EXPECT_TRUE(ficha->fila()[encargos.clien_prom]);
    EXPECT_EQ(ficha->fila()[encargos.vtarifac], "");
    for (const char* boton : {"cmd_nueva", "cmd_editar", "cmd_borrar", "cmd_ver"})
        EXPECT_FALSE(ficha->botonLineas(FichaEncargo::Promotores, boton)->isEnabled()) << boton;
    for (const char* boton : {"cmd_nueva", "cmd_editar", "cmd_borrar", "cmd_ver"})
        EXPECT_TRUE(ficha->botonLineas(FichaEncargo::Clientes, boton)->isEnabled()) << boton;
}

// Taking the clients as promoters gives a client who is a promoter already the client's share and adds the
// others; a promoter who is no client stays beside them, and the save then refuses the promoters' shares.
TEST_F(FichaEncargoTest, ClientsTakenAsPromotersKeepAnotherPromoterAndItsShareIsRefused)
{
    app.db.execute(
        "UPDATE encargos SET clien_prom = 0, t_interv = '31', promotor = '1' WHERE codigo = '00001'");
    app.db.execute("INSERT INTO enc_prom (codigo, cliente_id, p_nombre, porc_par) "
                   "VALUES ('00001', '00003', 'Comunidad de Propietarios', 50)");
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    irA(*ficha, 0);
    Cursor& promotores = ficha->lineas(FichaEncargo::Promotores);
    ASSERT_EQ(promotores.size(), 2);
    guion.espera("Desea incluir al autor del encargo/cliente como Promotor", Respuesta::Si);
    clic(qobject_cast<QAbstractButton*>(caja(*ficha, encargos.clien_prom)));
    ASSERT_TRUE(guion.cumplido());
    std::map<QString, Decimal> partes;
    for (int i = 0; i < promotores.size(); ++i)
        partes[promotores.at(i)[enc_prom.cliente_id]] = promotores.at(i)[enc_prom.porc_par];
    EXPECT_EQ(partes, (std::map<QString, Decimal>{{"00001", 75}, {"00002", 25}, {"00003", 50}}));
    EXPECT_EQ(ficha->rejilla(FichaEncargo::Promotores)->currentIndex().row(), 0);
    EXPECT_EQ(ficha->rejilla(FichaEncargo::Clientes)->currentIndex().row(), 0);

    guion.espera("La suma de/los porcentaje de/los Propietario/s no es 100%");
    clic(ficha->boton("Cmdvalidar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.count(enc_prom, where(enc_prom.codigo, "00001")), 2);
}

// Every save in the card makes its commission current anew: the caption names the title without its blanks
// around it, and the current-commission file is written again, also when nothing was changed.
TEST_F(FichaEncargoTest, EverySaveNamesTheCommissionInTheCaptionAndWritesItsFileAnew)
{
    app.db.execute("UPDATE encargos SET t_interv = '31', promotor = '1' WHERE codigo = '00002'");
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    const QString archivo = app.carpetas.ruta(ajustes::archivoEncargo);
    QFile::remove(archivo);
    QPointer<FichaEncargo> ficha = desdeMenu("Editar Encargo actual");
    ASSERT_TRUE(ficha);
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ventana->windowTitle(), ":: TAVORIX :: [Reforma de cubierta en Béjar]");
    ASSERT_TRUE(QFile::exists(archivo));
    EXPECT_TRUE(os::readFile(archivo)->contains("Reforma de cubierta en Béjar"));

    QFile::remove(archivo);
    ficha = desdeMenu("Editar Encargo actual");
    ASSERT_TRUE(ficha);
    escribirEn(caja(*ficha, encargos.titulo), "  Cubierta");
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(app.encargo.codigo, "00002");
    EXPECT_EQ(ventana->windowTitle(), ":: TAVORIX :: [Cubierta]");
    ASSERT_TRUE(QFile::exists(archivo));
    EXPECT_TRUE(os::readFile(archivo)->contains("Cubierta"));
}

// The certificate card open on the commission being deleted closes at once: the change typed in it is neither
// asked about nor stored, and the certificate goes with the commission.
TEST_F(FichaEncargoTest, DeletingACommissionClosesAnEditedCertificateCardWithoutAQuestion)
{
    cargarDocumentos(app);
    QPointer<Formulario> certificado =
        registro.abrirNoModal(app, pantallas::fichaCertificado, {Accion::Editar, "00001", "00002"});
    ASSERT_TRUE(certificado && certificado->isVisible());
    auto* datos = dynamic_cast<FormDatos*>(certificado.data());
    ASSERT_TRUE(datos);
    escribirEn(datos->control(certific.asunto)->widget(), "Cambiado sin guardar");
    auto ficha = abrirEncargo(Accion::Borrar, "00002");
    guion.espera("¿Confirma la eliminación del encargo activo", Respuesta::Si)
        .espera("CERTIFICADO y/o INFORME\n", Respuesta::Si);
    clic(ficha->boton("Cmdeliminar1"));
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(certificado && certificado->isVisible());
    EXPECT_EQ(app.db.count(certific, where(certific.cod_expte, "00002")), 0);
    EXPECT_FALSE(app.db.exists(encargos.codigo, "00002"));
}

// A copy starts the visa anew over a visa type the user had chosen: back on page 5, the previous file number
// and the cancellation are closed again. The purpose before the college, "Solo Registro" and the documentary
// control, comes with the copy.
TEST_F(FichaEncargoTest, ACopyClosesTheVisaBoxesTheUserHadOpenedAndKeepsThePurposeBeforeTheCollege)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    app.db.execute("UPDATE encargos SET tipo_visad = 3, exp_anter = '23/0001', sregistro = 1, rcd = 1 "
                   "WHERE codigo = '00001'");
    QPointer<FichaEncargo> ficha = desdeMenu("Nuevo Encargo");
    ASSERT_TRUE(ficha);
    irA(*ficha, 4);
    auto* tipo = qobject_cast<QComboBox*>(caja(*ficha, encargos.tipo_visad));
    ASSERT_TRUE(tipo);
    QApplication::setActiveWindow(ficha);
    tipo->setFocus();
    // A new commission starts without a visa type: the first key gives "Visado", the second type 2.
    QTest::keyClick(tipo, Qt::Key_Down);
    QTest::keyClick(tipo, Qt::Key_Down);
    ASSERT_EQ(ficha->fila()[encargos.tipo_visad], 2);
    ASSERT_TRUE(caja(*ficha, encargos.exp_anter)->isEnabled());
    alAbrirse([&](QWidget& lista) {
        pulsar(Qt::Key_Up);
        aceptarLista(lista);
    });
    clic(ficha->findChild<QToolButton*>("cmdCopia"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ficha->fila()[encargos.tipo_visad], 1);
    EXPECT_EQ(ficha->fila()[encargos.exp_anter], "");
    EXPECT_TRUE(ficha->fila()[encargos.sregistro]);
    EXPECT_TRUE(ficha->fila()[encargos.rcd]);
    irA(*ficha, 4);
    EXPECT_EQ(tipo->currentIndex(), tipo->findData(1));
    EXPECT_FALSE(caja(*ficha, encargos.exp_anter)->isEnabled());
    EXPECT_FALSE(caja(*ficha, encargos.anulado)->isEnabled());
    EXPECT_EQ(qobject_cast<QLineEdit*>(caja(*ficha, encargos.exp_anter))->text(), "");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A commission deleted with its contract takes the contract's node out of the tree of models: the model's own
// node and another commission's contract of the same model stay.
TEST_F(FichaEncargoTest, DeletingACommissionTakesItsContractsNodeOutOfTheModelsTree)
{
    app.db.execute("INSERT INTO contrato (contrato, cod_orden, cod_expte) VALUES "
                   "('contrato01', '00001-0001', '00001'), ('contrato01', '00002-0001', '00002')");
    app.db.execute("DELETE FROM arbol WHERE file = 'contrato01'");
    app.db.execute("INSERT INTO arbol (cod_expte, file, text) VALUES ('', 'contrato01', 'Modelo'), "
                   "('00001', 'contrato01', 'Del edificio'), ('00002', 'contrato01', 'De la cubierta')");
    auto ficha = abrirEncargo(Accion::Borrar, "00001");
    guion.espera("¿Confirma la eliminación del encargo activo", Respuesta::Si)
        .espera("¿Procede a su eliminación?", Respuesta::Si);
    clic(ficha->boton("Cmdeliminar1"));
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    QStringList nodos;
    for (const Record& fila : app.db.select("SELECT cod_expte, text FROM arbol WHERE file = 'contrato01' "
                                            "ORDER BY cod_expte"))
        nodos << fila.value(0).toText() + ":" + fila.value(1).toText();
    EXPECT_EQ(nodos, QStringList({":Modelo", "00002:De la cubierta"}));
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM contrato WHERE cod_expte = '00001'").toNumber().toInt(), 0);
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM contrato WHERE cod_expte = '00002'").toNumber().toInt(), 1);
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A deleted commission takes its own papers only, also those whose numbers another commission's papers share.
TEST_F(FichaEncargoTest, DeletingACommissionLeavesAnotherOnesPapersOfTheSameNumbers)
{
    cargarDocumentos(app);
    app.db.execute("INSERT INTO certific (cod_certif, cod_expte, asunto) VALUES ('00001', '00001', 'Propio')");
    app.db.execute("INSERT INTO documen (cod_expte, cod_hoja, concepto) VALUES ('00001', '00001', 'Propio')");
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, concepto) VALUES ('00001', '00001', 'Propia')");
    auto ficha = abrirEncargo(Accion::Borrar, "00001");
    guion.espera("¿Confirma la eliminación del encargo activo", Respuesta::Si)
        .espera("¿Procede a su eliminación?", Respuesta::Si);
    clic(ficha->boton("Cmdeliminar1"));
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    for (const char* tabla : {"certific", "documen", "presenta"}) {
        SCOPED_TRACE(tabla);
        const QString cuenta = QString("SELECT count(*) FROM %1 WHERE cod_expte = '%2'").arg(tabla);
        EXPECT_EQ(app.db.scalar(cuenta.arg("00001")).toNumber().toInt(), 0);
        EXPECT_GE(app.db.scalar(cuenta.arg("00002")).toNumber().toInt(), 1);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Editing a member line that names nobody, as one stored without its member's code, only says so, in the words
// of the commission's class, and opens no picker.
TEST_F(FichaEncargoTest, AMemberLineWithoutItsMemberIsSaidToNameNobody)
{
    app.ajustes._sociedad = true;
    app.db.execute("UPDATE enc_apas SET col_id = '', soc_id = '00001', apa_soc = 'J' WHERE codigo = '00002'");
    app.db.execute("UPDATE enc_apas SET col_id = '', apa_soc = 'F' WHERE codigo = '00001'");
    const struct {
        const char* encargo;
        const char* boton;
        const char* mensaje;
    } casos[] = {
        {"00001", "cmd_editar", "No se ha seleccionado un Arquitecto Técnico"},
        {"00002", "cmd_editar", "No se ha seleccionado un Arquitecto Técnico de la Sociedad Profesional"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.encargo) + " " + caso.boton);
        app.db.execute("UPDATE encargos SET apa_soc = ? WHERE codigo = ?",
                       {QString(caso.encargo) == "00001" ? "F" : "J", caso.encargo});
        auto ficha = abrirEncargo(Accion::Editar, caso.encargo);
        ASSERT_TRUE(ficha);
        irA(*ficha, 0);
        const int lineas = ficha->lineas(FichaEncargo::Colegiados).size();
        guion.espera(caso.mensaje);
        clic(ficha->botonLineas(FichaEncargo::Colegiados, caso.boton));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Código desconocido");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
        EXPECT_EQ(ficha->lineas(FichaEncargo::Colegiados).size(), lineas);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Page 5 as the user works it: "Solo Registro" holds the class of visa at "Ninguno", the cancellation is
// chosen and stored as its letter, and the observations are entered at their end.
TEST_F(FichaEncargoTest, TheCollegeControlPageHoldsTheClassAtNoneAndStoresTheCancellationChosen)
{
    app.db.execute("UPDATE encargos SET clase_vis = 3, sregistro = 0, tipo_visad = 2, anulado = 'N', "
                   "exp_anter = '23/0001', promotor = '1', observ = 'Con licencia' WHERE codigo = '00002'");
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    clicPestana(*ficha, 4, "Pageframe1");
    auto* clase = qobject_cast<QComboBox*>(caja(*ficha, encargos.clase_vis));
    auto* soloRegistro = qobject_cast<QAbstractButton*>(caja(*ficha, encargos.sregistro));
    ASSERT_TRUE(clase && soloRegistro);
    ASSERT_EQ(clase->currentData(), 3);

    clic(soloRegistro);
    EXPECT_EQ(ficha->fila()[encargos.clase_vis], 1);
    EXPECT_EQ(clase->currentData(), 1);
    elegirEn(clase, 1);
    EXPECT_EQ(ficha->fila()[encargos.clase_vis], 1);
    EXPECT_EQ(clase->currentData(), 1);
    clic(soloRegistro);
    EXPECT_EQ(ficha->fila()[encargos.clase_vis], 1);

    auto* anulado = qobject_cast<QComboBox*>(caja(*ficha, encargos.anulado));
    ASSERT_TRUE(anulado && anulado->isEnabled());
    EXPECT_EQ(anulado->currentText(), "No");
    elegirEn(anulado, 1);
    EXPECT_EQ(anulado->currentText(), "Si");
    EXPECT_EQ(ficha->fila()[encargos.anulado], "S");

    auto* observaciones = qobject_cast<QLineEdit*>(caja(*ficha, encargos.observ));
    ASSERT_TRUE(observaciones);
    // Entered from the box before it, as the keyboard goes.
    QApplication::setActiveWindow(ficha.get());
    observaciones->previousInFocusChain()->setFocus();
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), observaciones);
    EXPECT_EQ(observaciones->cursorPosition(), QString("Con licencia").size());
    teclear(" y proyecto");
    pulsar(Qt::Key_Tab);

    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    const auto guardado = app.db.find(encargos.codigo, "00002");
    ASSERT_TRUE(guardado);
    const Record& e = *guardado;
    EXPECT_EQ(e[encargos.anulado], "S");
    EXPECT_EQ(e[encargos.clase_vis], 1);
    EXPECT_FALSE(e[encargos.sregistro]);
    EXPECT_EQ(e[encargos.observ], "Con licencia y proyecto");
}

// The previous file number and the cancellation open for the visa types 2 to 4 only, and never while the
// commission is only shown.
TEST_F(FichaEncargoTest, ThePreviousFileNumberOpensForTheVisaTypesThatNeedItOutsideViewing)
{
    for (const auto& [accion, tipo, abiertos] : {std::tuple{Accion::Editar, 1, false},
                                                 {Accion::Editar, 2, true},
                                                 {Accion::Editar, 4, true},
                                                 {Accion::Ver, 2, false}}) {
        SCOPED_TRACE(tipo);
        app.db.execute("UPDATE encargos SET tipo_visad = ? WHERE codigo = '00002'", {tipo});
        auto ficha = abrirEncargo(accion, "00002");
        clicPestana(*ficha, 4, "Pageframe1");
        EXPECT_EQ(caja(*ficha, encargos.exp_anter)->isEnabled(), abiertos);
        EXPECT_EQ(caja(*ficha, encargos.anulado)->isEnabled(), abiertos);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A stored member line of the other person class goes when the commission is saved, even with nothing
// changed, by each way of saving; and it is not counted among the members.
TEST_F(FichaEncargoTest, AnUntouchedSaveDropsTheStoredMemberLinesOfTheOtherClass)
{
    for (const char* via : {"Cmdaceptar1", "Cmdvalidar1", "Archivo/Guardar"}) {
        SCOPED_TRACE(via);
        app.db.execute("DELETE FROM enc_apas WHERE codigo = '00002' AND apa_soc = 'J'");
        app.db.execute("INSERT INTO enc_apas (codigo, col_id, col_nombre, porc_par, apa_soc, soc_id) "
                       "VALUES ('00002', '00002', 'Andrés Ortega Peña', 100, 'J', '00001')");
        app.db.execute("UPDATE encargos SET apa_soc = 'F', t_interv = '31', promotor = '1', t_coleg = 9 "
                       "WHERE codigo = '00002'");
        app.encargo = {"00002", "Reforma de cubierta en Béjar"};
        QPointer<FichaEncargo> ficha = desdeMenu("Editar Encargo actual");
        ASSERT_TRUE(ficha);
        if (QString(via).contains('/'))
            elegirDelMenu(via);
        else
            clic(ficha->boton(via));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(app.db.count(enc_apas, where(enc_apas.codigo, "00002")), 1);
        EXPECT_EQ(app.db.scalar("SELECT count(*) FROM enc_apas WHERE codigo = '00002' AND apa_soc = 'J'")
                      .toNumber()
                      .toInt(),
                  0);
        EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.t_coleg], 1);
        if (ficha)
            ficha->close();
        QApplication::processEvents();
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The menu's Guardar, chosen with the keyboard still in the locality box, stores the municipality typed there
// as leaving the box would have taken it.
TEST_F(FichaEncargoTest, TheMenusGuardarTakesTheMunicipalityTypedWithTheKeyboardStillInItsBox)
{
    app.db.execute("UPDATE encargos SET t_interv = '31', promotor = '1' WHERE codigo = '00002'");
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    QPointer<FichaEncargo> ficha = desdeMenu("Editar Encargo actual");
    ASSERT_TRUE(ficha);
    clicPestana(*ficha, 1, "Pageframe1");
    QWidget* localidad = caja(*ficha, encargos.cod_muni);
    QApplication::setActiveWindow(ficha);
    localidad->setFocus();
    QApplication::processEvents();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("Agallas");
    ASSERT_EQ(QApplication::focusWidget(), localidad);
    elegirDelMenu("Archivo/Guardar");
    ASSERT_TRUE(guion.cumplido());
    const Record e = app.db.find(encargos.codigo, "00002").value();
    EXPECT_EQ(e[encargos.cod_muni], "0002");
    EXPECT_EQ(e[encargos.e_muni].trimmed().toUpper(), "AGALLAS");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A title being typed when the menu's Imprimir is chosen is a change of the commission: it is stored before
// the note is printed.
TEST_F(FichaEncargoTest, ATitleBeingTypedIsStoredBeforeTheMenuPrintsTheNote)
{
    std::vector<PeticionImpresion> pedidas;
    registro.registrar(pantallas::imcopias,
                       [&pedidas](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                           pedidas.push_back(peticion);
                           return nullptr;
                       });
    app.db.execute("UPDATE encargos SET t_interv = '31', promotor = '1' WHERE codigo = '00002'");
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    QPointer<FichaEncargo> ficha = desdeMenu("Editar Encargo actual");
    ASSERT_TRUE(ficha);
    QWidget* titulo = caja(*ficha, encargos.titulo);
    QApplication::setActiveWindow(ficha);
    QTest::mouseClick(titulo, Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("Cubierta de la casa de Bejar");
    ASSERT_EQ(QApplication::focusWidget(), titulo);
    elegirDelMenu("Archivo/Imprimir...");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.titulo], "Cubierta de la casa de Bejar");
    EXPECT_EQ(pedidas.size(), 1u);
    EXPECT_TRUE(ficha && ficha->isVisible());
}

} // namespace
} // namespace tavorix::test
