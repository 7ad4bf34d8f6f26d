#include "clases/form_tabla.h"
#include "clases/pantallas/calculadoras.h"
#include "clases/pantallas/contratos.h"
#include "clases/pantallas/datos.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/shell.h"
#include "inicio/aplicacion.h"
#include "inicio/ventana_principal.h"
#include "platform/os/paths.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/desplegable.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"
#include "varios/contextual.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

class MenuDeLaVentana : public ConPantallas {
protected:
    MenuDeLaVentana()
    {
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        QApplication::processEvents();
    }

    QMenu* menu(const QString& nombre) { return ventana.findChild<QMenu*>(nombre); }

    /// Opens a card on the sample's first record inside the window.
    std::function<Formulario*()> editar(Ficha ficha)
    {
        return [this, ficha] { return app.registro.abrirNoModal(app, ficha, {Accion::Editar, "00001"}); };
    }

    QAction* entrada(const QStringList& ruta) { return entradaDeMenu(*ventana.menuBar(), ruta); }
    QMenu* abrirMenus(const QStringList& ruta) { return elegirEnMenu(*ventana.menuBar(), ruta); }

    /// The screen opened last beside the others that is still shown, if any.
    Formulario* ultimaAbierta() const
    {
        for (auto abierta = app.abiertas.rbegin(); abierta != app.abiertas.rend(); ++abierta)
            if (*abierta && (*abierta)->isVisible())
                return *abierta;
        return nullptr;
    }

    /// Opens the list of the toolbar's calculations button with its arrow and clicks its entry in that
    /// position.
    void elegirCalculo(int posicion)
    {
        elegirEnDesplegable(*ventana.barra()->findChild<QToolButton*>("CmdCalcular"), posicion);
    }

    static QStringList textos(const QMenu* menu)
    {
        QStringList lista;
        for (const QAction* accion : menu->actions())
            lista << (accion->isSeparator() ? "-" : accion->text());
        return lista;
    }

    VentanaPrincipal ventana{app};
};

// Each menu shows its entries in the table's order, a submenu where it stands among them, and a slash that
// belongs to a text stays in it.
TEST_F(MenuDeLaVentana, EveryMenuShowsItsEntriesInTheTablesOrder)
{
    ASSERT_TRUE(menu("Gestión Ecónomica"));
    const QStringList economica = textos(menu("Gestión Ecónomica"));
    ASSERT_GE(economica.size(), 4);
    EXPECT_EQ(economica.mid(0, 4),
              (QStringList{"&Facturas y propuestas de Minuta", "&Gestión de Propuestas de Minuta y Facturas",
                           "-", "Libro de Facturas y &Propuestas de Minuta"}));
    const QStringList documentos = textos(menu("Documentos"));
    ASSERT_GE(documentos.size(), 4);
    EXPECT_EQ(documentos.mid(0, 4), (QStringList{"&Encargo de Intervención Profesional", "Ver Encargo &actual",
                                                 "&Historial Económico", "-"}));
    EXPECT_TRUE(textos(menu("Varios")).contains("Cambio Pesetas/Euros"));

    // Packing and reordering run their procedures while no screen is open.
    ventana.actualizar();
    ASSERT_TRUE(ventana.accion("Varios/Compactar ficheros"));
    EXPECT_TRUE(ventana.accion("Varios/Compactar ficheros")->isEnabled());
    EXPECT_TRUE(ventana.accion("Varios/Reordenar ficheros")->isEnabled());
}

// The screen in front keeps its buttons' keys: while the book is open, Alt+V and Alt+A press its "Ver" and
// "Aceptar", and the pads Ventana and Archivo give their letters back when it closes.
TEST_F(MenuDeLaVentana, TheScreenInFrontKeepsItsButtonsAccessKeys)
{
    EXPECT_EQ(menu("Ventana")->title(), "&Ventana");
    Formulario* libro = app.registro.abrirNoModal(app, pantallas::factVer);
    ASSERT_TRUE(libro);
    QApplication::processEvents();
    ventana.actualizar();
    EXPECT_EQ(menu("Ventana")->title(), "Ventana");
    EXPECT_EQ(menu("Archivo")->title(), "Archivo");
    EXPECT_EQ(menu("Edición")->title(), "&Edición");

    libro->terminar();
    QApplication::processEvents();
    ventana.actualizar();
    EXPECT_EQ(menu("Ventana")->title(), "&Ventana");
    EXPECT_EQ(menu("Archivo")->title(), "&Archivo");
}

// Beside each entry stands the label its key is given, written as the menu writes it, or nothing where the
// key is meant to work unseen; Mantenimiento shows no pictures of its own.
TEST_F(MenuDeLaVentana, EachEntryShowsTheLabelOfItsKeyOrNone)
{
    const struct {
        const char* ruta;
        const char* etiqueta;
        QKeySequence tecla;
    } casos[] = {
        {"Archivo/Nuevo...", "Ctrl+N", QKeySequence("Ctrl+N")},
        {"Archivo/Cerrar", "CTRL+C", {}},
        {"Archivo/Guardar", "CTRL+G", QKeySequence("Ctrl+G")},
        {"Archivo/Imprimir...", "CTRL+I", QKeySequence("Ctrl+I")},
        {"Archivo/Enviar e-mail", "CTRL+E", QKeySequence("Ctrl+E")},
        {"Edición/Deshacer", "Ctrl+Z", QKeySequence("Ctrl+Z")},
        {"Mantenimiento/Moneda", "", QKeySequence("Ctrl+M")},
        {"Mantenimiento/Bancos", "", QKeySequence("Alt+B")},
        {"Mantenimiento/Codigos Postales", "", QKeySequence("Alt+P")},
        {"Documentos/Gestión de Contratos", "", QKeySequence("Alt+T")},
        {"Gestión Ecónomica/Libro de Ingresos", "", QKeySequence("Alt+I")},
        {"Gestión Ecónomica/Estimación de costes profesionales", "", QKeySequence("Alt+H")},
        {"Ventana/Recorrer", "Ctrl+F1", QKeySequence("Ctrl+F1")},
    };
    ventana.actualizar();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ruta);
        const QAction* accion = ventana.accion(caso.ruta);
        ASSERT_TRUE(accion);
        // As the menu draws it: what follows a tab in the text, else the name of the key.
        const QString texto = accion->text();
        const QString mostrado = texto.contains('\t') ? texto.section('\t', 1)
                                                      : accion->shortcut().toString(QKeySequence::NativeText);
        EXPECT_EQ(mostrado, QString(caso.etiqueta));
        EXPECT_EQ(accion->shortcut(), caso.tecla);
    }
    for (const QAction* accion : menu("Mantenimiento")->actions())
        EXPECT_TRUE(accion->menu() || accion->icon().isNull()) << accion->text().toStdString();

    // A key without a label still opens its screen.
    QTest::keyClick(&ventana, Qt::Key_B, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_TRUE(ventana.abierta("bancos"));
}

// A submenu whose screen is open is disabled and does not open, as its entries would make no sense then; it
// opens again once the screen is closed. The documents' submenus show the pictures of their kind.
TEST_F(MenuDeLaVentana, ASubmenuIsDisabledWhileItsScreenIsOpenAndShowsItsPicture)
{
    const struct {
        const char* pantalla;
        QStringList ruta;
    } casos[] = {
        {"for_hono", {"Mantenimiento", "Costes profesionales"}},
        {"for_segu", {"Mantenimiento", "Prima Regularizable S.R.C."}},
        {"for_cipt", {"Mantenimiento", "C.I.P. (Códigos)"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla);
        Formulario* pantalla = Registro::mostrar(app, app.registro.crearSinDatos(app, caso.pantalla));
        ASSERT_TRUE(pantalla);
        QApplication::processEvents();
        QAction* submenu = entrada(caso.ruta);
        ASSERT_TRUE(submenu && submenu->menu());
        EXPECT_EQ(abrirMenus(caso.ruta), menu("Mantenimiento"));
        EXPECT_FALSE(submenu->isEnabled());
        EXPECT_FALSE(submenu->menu()->isVisible());
        cerrarMenus();

        pantalla->terminar();
        QApplication::processEvents();
        EXPECT_EQ(abrirMenus(caso.ruta), submenu->menu());
        EXPECT_TRUE(submenu->isEnabled());
        cerrarMenus();
    }

    const struct {
        QStringList ruta;
        bool dibujo;
    } dibujos[] = {
        {{"Documentos", "Encargo de Intervención Profesional"}, true},
        {{"Documentos", "Estudio y Análisis de Proyecto"}, true},
        {{"Documentos", "Certificados - Informes"}, true},
        {{"Documentos", "Documentos"}, true},
        {{"Documentos", "Final de Obra"}, true},
        {{"Documentos", "Hoja de Presentación de documentos"}, true},
        {{"Gestión Ecónomica", "Gestión de Propuestas de Minuta y Facturas"}, false},
        {{"Archivo", "Configurar impresión"}, true},
        {{"Ayuda", "Acerca de ..."}, false},
    };
    for (const auto& [ruta, dibujo] : dibujos) {
        QAction* accion = entrada(ruta);
        ASSERT_TRUE(accion) << ruta.join('/').toStdString();
        EXPECT_EQ(!accion->icon().isNull(), dibujo) << ruta.join('/').toStdString();
    }
}

// The register of commissions fills the screen when it is opened from the toolbar or from Documentos.
TEST_F(MenuDeLaVentana, TheCommissionsRegisterOpensMaximisedFromTheToolbar)
{
    QAction* encargos = ventana.barra()->findChild<QAction*>("CmdEncargos");
    ASSERT_TRUE(encargos);
    bool maximizada = false;
    alAbrirse([&](QWidget& lista) {
        maximizada = lista.isMaximized();
        pulsar(Qt::Key_Escape);
    });
    clic(qobject_cast<QAbstractButton*>(ventana.barra()->widgetForAction(encargos)));
    EXPECT_TRUE(maximizada);
}

// The quota entry of Gestión Económica, and that of the toolbar's calculations, open the calculator that the
// quota method of the settings chooses, in its quota mode; where the college charges no quota, none.
TEST_F(MenuDeLaVentana, TheQuotaEntriesOpenTheCalculatorOfTheQuotaMethod)
{
    const struct {
        int metodo;
        const char* pantalla;
        QString titulo;
    } casos[] = {
        {1, pantallas::calCip.nombre, "Cálculo de la Cuota de Intervención Profesional (C.I.P.)"},
        {2, pantallas::calHono.nombre, "Cálculo de la Cuota I.P. sobre Honorarios teóricos"},
        {3, pantallas::calSrc.nombre, "Cálculo de la Cuota I.P."},
        {4, pantallas::calCipt.nombre, "Cálculo de la Cuota I.P. (por códigos)"},
        {5, nullptr, {}},
    };
    const std::function<void()> entradas[] = {
        [&] {
            abrirMenus({"Gestión Ecónomica", "Cálculo de la Cuota de I.P."});
        },
        [&] { elegirCalculo(0); },
    };
    for (const auto& caso : casos) {
        for (int entrada = 0; entrada < 2; ++entrada) {
            SCOPED_TRACE(testing::Message() << "método " << caso.metodo << (entrada ? ", barra" : ", menú"));
            app.ajustes._cip = caso.metodo;
            entradas[entrada]();
            QApplication::processEvents();
            Formulario* abierta = ultimaAbierta();
            if (!caso.pantalla) {
                EXPECT_FALSE(abierta);
                continue;
            }
            ASSERT_TRUE(abierta);
            EXPECT_TRUE(ventana.abierta(caso.pantalla));
            EXPECT_EQ(abierta->windowTitle(), caso.titulo);
            abierta->terminar();
            QApplication::processEvents();
        }
    }
}

// The visa-rights entries open the college's table only for the kinds of visa rights it bills, and otherwise
// say which kind the college does not bill.
TEST_F(MenuDeLaVentana, TheVisaRightsEntriesOpenOnlyTheTableOfTheCollegesKindOfRights)
{
    cargarReferencia(app);
    app.ajustes._nombrecol = " DORVENTAL ";
    const QStringList importes{"Mantenimiento", "Derechos de visado",
                               "Tabla para importes C.I.P. o Costes profesionales"};
    const QStringList intervencion{"Mantenimiento", "Derechos de visado",
                                   "Tabla para tipo intervención profesional"};
    const QString noImportes =
        "El Colegio de DORVENTAL no factura derechos de\nvisado aplicados a la C.I.P. o a honorarios orientativos";
    const QString noIntervencion =
        "El Colegio de DORVENTAL no factura derechos de\nvisado según tipo de intervención profesional";
    const QString porHonorarios = "Tablas. Derechos de Visado (por IMPORTE Honorarios T.)";
    const QString porCuota = "Tablas. Derechos de Visado (por IMPORTE C.I.P.)";
    const QString porIntervencion = "Tablas. Derechos de Visado (Según Intervención Profesional)";
    const struct {
        int visados;
        QStringList ruta;
        const char* pantalla; ///< none: the message
        QString mensaje;      ///< or, with a screen, its caption
    } casos[] = {
        {1, importes, nullptr, noImportes},       {1, intervencion, nullptr, noIntervencion},
        {2, importes, nullptr, noImportes},       {2, intervencion, nullptr, noIntervencion},
        {3, importes, "tablad_i", porHonorarios}, {3, intervencion, nullptr, noIntervencion},
        {4, importes, "tablad_i", porCuota},      {4, intervencion, nullptr, noIntervencion},
        {5, importes, nullptr, noImportes},       {5, intervencion, "tablad_v", porIntervencion},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.visados << " " << c.ruta.last().toStdString());
        app.ajustes._visados = c.visados;
        guion.mensajes.clear();
        QString abierta;
        QString titulo;
        bool colegioElegible = true;
        bool editable = false;
        if (c.pantalla) {
            alAbrirse([&](QWidget& ventana) {
                abierta = ventana.property("pantalla").toString();
                titulo = ventana.windowTitle();
                auto* selector = ventana.findChild<QWidget*>("Selector");
                colegioElegible = selector && selector->isVisible();
                auto* nuevo = ventana.findChild<QWidget*>("CmdNuevo");
                editable = nuevo && nuevo->isVisible() && nuevo->isEnabled();
                if (auto* formulario = qobject_cast<Formulario*>(&ventana))
                    formulario->terminar();
            });
        } else {
            guion.espera(c.mensaje);
        }
        abrirMenus(c.ruta);
        QApplication::processEvents();
        if (c.pantalla) {
            EXPECT_EQ(abierta, QString(c.pantalla));
            EXPECT_EQ(titulo, c.mensaje);
            EXPECT_FALSE(colegioElegible) << "the member's college's table only";
            EXPECT_TRUE(editable);
            EXPECT_TRUE(guion.mensajes.empty());
            continue;
        }
        ASSERT_EQ(guion.mensajes.size(), 1u);
        EXPECT_EQ(guion.mensajes[0].texto, c.mensaje);
        EXPECT_EQ(guion.mensajes[0].titulo, "TAVORIX");
        EXPECT_EQ(guion.mensajes[0].icono, Icono::Aviso);
    }
}

// Every button of a card shows the hand under the mouse, those beside its boxes too: the map, the e-mail and
// the web buttons, the postal-code search, the calculators and the buttons of its lines, as the cards open
// from the menu.
TEST_F(MenuDeLaVentana, EveryButtonOfACardShowsTheHand)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    const struct {
        QStringList ruta;
        QStringList junto; ///< buttons beside its boxes that the card must have
    } casos[] = {
        {{"Mantenimiento", "Datos del Colegiado"}, {"cmdmaps", "cmdemail", "cmdir"}},
        {{"Mantenimiento", "Sociedad Profesional"},
         {"Cmd_lineas_socios1", "Cmd_lineas_socios2", "Cmd_lineas_socios3", "Cmd_lineas_socios4"}},
        {{"Documentos", "Encargo de Intervención Profesional", "Editar Encargo actual"},
         {"Cmdmaps1", "Botoncp1", "CmdHonorarios"}},
    };
    // The practice's own company, which its menu entry opens.
    app.db.execute("UPDATE soc_prof SET principal = 1 WHERE codigo = (SELECT min(codigo) FROM soc_prof)");
    for (const auto& [ruta, junto] : casos) {
        SCOPED_TRACE(ruta.join('/').toStdString());
        abrirMenus(ruta);
        QApplication::processEvents();
        Formulario* ficha = ventana.activa();
        ASSERT_TRUE(ficha);
        QStringList sinMano;
        for (QAbstractButton* boton : ficha->findChildren<QAbstractButton*>()) {
            // The check boxes and options are boxes; the buttons Qt puts inside its own widgets are not the
            // card's.
            if (qobject_cast<QCheckBox*>(boton) || qobject_cast<QRadioButton*>(boton) ||
                qobject_cast<QTabBar*>(boton->parentWidget()) || boton->objectName().isEmpty() ||
                boton->objectName().startsWith("qt_"))
                continue;
            if (boton->cursor().shape() != Qt::PointingHandCursor)
                sinMano << boton->objectName();
        }
        EXPECT_EQ(sinMano, QStringList());
        for (const QString& nombre : junto)
            EXPECT_TRUE(ficha->findChild<QToolButton*>(nombre)) << nombre.toStdString();
        ficha->terminar();
        QApplication::processEvents();
    }
}

// Once the commission's currency is changed and its amounts restated, the user goes on at the fees calculator,
// the conversion's last step.
TEST_F(MenuDeLaVentana, AChangeOfCurrencyEndsOnTheFeesCalculator)
{
    cargarReferencia(app);
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    abrirMenus({"Documentos", "Encargo de Intervención Profesional", "Editar Encargo actual"});
    QApplication::processEvents();
    Formulario* ficha = ventana.activa();
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    QTabBar* pestanas = paginas->tabBar();
    int economica = -1;
    for (int i = 0; i < pestanas->count(); ++i)
        if (pestanas->tabText(i).remove('&') == "Datos Económicos")
            economica = i;
    ASSERT_GE(economica, 0);
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(economica).center());
    auto* moneda = ficha->findChild<QComboBox*>("ComboMoneda");
    ASSERT_TRUE(moneda);
    ASSERT_EQ(moneda->currentText(), "Euro");
    moneda->setFocus();
    pulsar(Qt::Key_Down);
    EXPECT_EQ(moneda->currentText(), "PTA");
    EXPECT_EQ(enfocado(), "CmdHonorarios");
}

// The register of commissions that Archivo opens offers Aceptar and Cancelar beside its bar; Cancelar leaves
// it with nothing chosen, so the current commission stays as it was whatever row the user went to.
TEST_F(MenuDeLaVentana, TheCommissionsRegisterCancelsWithoutChangingTheCurrentCommission)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    bool ambos = false;
    QString fila;
    alAbrirse([&](QWidget& lista) {
        auto* aceptar = lista.findChild<QPushButton*>("CmdAceptar");
        auto* cancelar = lista.findChild<QPushButton*>("CmdCancelar");
        ambos = aceptar && cancelar && aceptar->isVisible() && cancelar->isVisible();
        pulsar(Qt::Key_Down);
        fila = enfocado();
        if (cancelar)
            clic(cancelar);
    });
    abrirMenus({"Archivo", "Abrir..."});
    QApplication::processEvents();
    EXPECT_TRUE(ambos);
    EXPECT_EQ(fila, "Grid1");
    EXPECT_EQ(app.encargo.codigo, "00001");
    EXPECT_FALSE(QApplication::activeModalWidget());
}

// The print dialog's file button proposes the extension of the format chosen: a name typed without one comes
// back with it, the format's three letters, as the file will be written.
TEST_F(MenuDeLaVentana, ThePrintDialogsFileButtonProposesTheFormatsExtension)
{
    abrirMenus({"Mantenimiento", "Datos del Colegiado"});
    QApplication::processEvents();
    ASSERT_TRUE(ventana.activa());
    const QString carpeta = app.carpetas.trabajo + "/salida";
    // The folder of the proposed file exists, so the button asks nothing before its dialog.
    QDir().mkpath(app.carpetas.trabajo + "/Listados e Informes");
    const struct {
        const char* formato;
        QString escrito;
        QString devuelto;
    } casos[] = {
        {"PDF", carpeta + "/lista", carpeta + "/lista.PDF"},
        {"HTML", carpeta + "/lista", carpeta + "/lista.HTM"},
        {"TIFF", carpeta + "/lista", carpeta + "/lista.TIF"},
        {"TXT", carpeta + "/lista.csv", carpeta + "/lista.csv"},
    };
    QStringList devueltos;
    bool abierto = false;
    alAbrirse([&](QWidget& dialogo) {
        abierto = true;
        auto* salidas = dialogo.findChild<QListWidget*>();
        auto* archivo = dialogo.findChild<QLineEdit*>("archivo");
        auto* elegir = dialogo.findChild<QToolButton*>("cmdArchivo");
        if (!salidas || !archivo || !elegir)
            return;
        for (const auto& caso : casos) {
            const QList<QListWidgetItem*> entrada = salidas->findItems(caso.formato, Qt::MatchExactly);
            if (entrada.isEmpty())
                continue;
            QTest::mouseClick(salidas->viewport(), Qt::LeftButton, {},
                              salidas->visualItemRect(entrada.front()).center());
            guion.elige({caso.escrito});
            clic(elegir);
            devueltos << archivo->text();
        }
        clic(dialogo.findChild<QPushButton*>("cancelar"));
    });
    abrirMenus({"Archivo", "Imprimir..."});
    QApplication::processEvents();
    ASSERT_TRUE(abierto);
    QStringList esperados;
    for (const auto& caso : casos)
        esperados << caso.devuelto;
    EXPECT_EQ(devueltos, esperados);
    ASSERT_EQ(guion.peticiones.size(), 4u);
    EXPECT_EQ(guion.peticiones[1].extension, "HTM");
}

// The toolbar shows its tips only while the settings say so, the calculations button too: "Cálculos" until a
// calculator is chosen from its list, then that calculator's, which a click on the button runs again.
TEST_F(MenuDeLaVentana, TheToolbarShowsItsTipsOnlyWhenAskedAndTheCalculationsTipFollowsTheChoice)
{
    auto* calcular = ventana.barra()->findChild<QToolButton*>("CmdCalcular");
    ASSERT_TRUE(calcular && calcular->menu());
    // The tip that the mouse resting on a button brings up, if any.
    const auto consejo = [](QWidget* boton) {
        const QPoint centro = boton->rect().center();
        QToolTip::showText(boton->mapToGlobal(centro), "-");
        QHelpEvent reposo(QEvent::ToolTip, centro, boton->mapToGlobal(centro));
        QApplication::sendEvent(boton, &reposo);
        return QToolTip::text() == "-" ? QString() : QToolTip::text();
    };
    const auto consejos = [&] {
        QStringList lista{consejo(calcular)};
        for (QToolButton* boton : ventana.barra()->findChildren<QToolButton*>())
            if (boton->defaultAction() && !boton->defaultAction()->objectName().isEmpty())
                lista << consejo(boton);
        lista.removeDuplicates();
        return lista;
    };
    app.ajustes._etiquetasbarra = true;
    ventana.barra()->aplicarAjustes();
    EXPECT_EQ(consejo(calcular), "Cálculos");
    EXPECT_EQ(consejo(ventana.barra()->widgetForAction(ventana.barra()->findChild<QAction*>("CmdSalir"))),
              "Salir de TAVORIX");

    // The arrow beside the button opens the list, which waits for a choice: its fourth entry is the premium
    // calculator.
    elegirCalculo(3);
    EXPECT_TRUE(ventana.abierta(pantallas::calSrc.nombre));
    EXPECT_EQ(consejo(calcular), "Cálculo del Seguro R.C.");
    EXPECT_EQ(calcular->statusTip(),
              "Realiza el cálculo de la prima regularizable del Seguro de Responsabilidad Civil");

    app.ajustes._etiquetasbarra = false;
    ventana.barra()->aplicarAjustes();
    EXPECT_EQ(consejos(), QStringList{QString()});
    app.ajustes._etiquetasbarra = true;
    ventana.barra()->aplicarAjustes();
    EXPECT_EQ(consejo(calcular), "Cálculo del Seguro R.C.");
}

// The calculations button itself runs the entry of its list chosen last: the collegial processing costs until
// another is chosen, then that one, each time it is pressed again.
TEST_F(MenuDeLaVentana, TheCalculationsButtonRunsTheEntryChosenLast)
{
    auto* calcular = ventana.barra()->findChild<QToolButton*>("CmdCalcular");
    ASSERT_TRUE(calcular);
    const auto pulsarCalcular = [&] {
        // The button's own part, left of its arrow.
        QTest::mouseClick(calcular, Qt::LeftButton, {}, QPoint(4, calcular->height() / 2));
        QApplication::processEvents();
        return ultimaAbierta();
    };
    EXPECT_EQ(calcular->toolTip(), "Cálculos") << "nothing chosen yet";
    Formulario* abierta = pulsarCalcular();
    ASSERT_TRUE(abierta);
    EXPECT_TRUE(ventana.abierta(pantallas::calCip.nombre));
    EXPECT_EQ(calcular->toolTip(), "Cálculo de los costes de tramitación colegial");
    abierta->terminar();
    QApplication::processEvents();

    elegirCalculo(2);
    abierta = ultimaAbierta();
    ASSERT_TRUE(abierta);
    EXPECT_TRUE(ventana.abierta(pantallas::calHono.nombre));
    abierta->terminar();
    QApplication::processEvents();
    abierta = pulsarCalcular();
    ASSERT_TRUE(abierta);
    EXPECT_TRUE(ventana.abierta(pantallas::calHono.nombre)) << "the entry chosen last, once more";
    EXPECT_EQ(calcular->statusTip(), "Realiza la estimación de costes profesionales");
    abierta->terminar();
    QApplication::processEvents();
}

// A card opened in the main window takes the keyboard in the first box of its page that may be changed, in
// the order Tab follows: what the user types goes there, not to a button or nowhere.
TEST_F(MenuDeLaVentana, ACardOpenedInTheWindowHasTheKeyboardInItsFirstBox)
{
    app.ajustes._vistamaps = true;
    app.ajustes._email = 2;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    Formulario* ficha =
        app.registro.abrirNoModal(app, pantallas::fichaCliente, Apertura{Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    QTest::qWait(50);
    ASSERT_TRUE(ventana.isActiveWindow());
    auto* nombre = ficha->findChild<QLineEdit*>("p_nombre");
    ASSERT_TRUE(nombre);
    EXPECT_EQ(QApplication::focusWidget(), nombre);
    nombre->selectAll();
    teclear("ANA");
    EXPECT_EQ(nombre->text(), "ANA");
}

// Archivo, Guardar stores what a card or a browse form is editing and leaves it open. On a screen of those
// kinds that is only showing, browsing or listing it does nothing; only a screen that holds no document at
// all is told so.
TEST_F(MenuDeLaVentana, GuardarStoresWhatIsEditedAndWarnsOnlyWhereThereIsNoDocument)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    const QStringList guardar{"Archivo", "Guardar"};
    struct Caso {
        const char* que;
        QStringList abrir;
        bool aviso;
    };
    for (const auto& [que, abrir, aviso] :
         {Caso{"browse form, browsing", {"Mantenimiento", "Conceptos de Facturación"}, false},
          {"card, showing", {"Documentos", "Encargo de Intervención Profesional", "Ver Encargo actual"}, false},
          {"card, editing", {"Mantenimiento", "Datos del Colegiado"}, false},
          {"commission viewer", {"Documentos", "Ver Encargo actual"}, false},
          {"register", {"Mantenimiento", "Clientes"}, false},
          {"year's book", {"Gestión Ecónomica", "Libro de Facturas y Propuestas de Minuta"}, false},
          {"converter", {"Varios", "Cambio Pesetas/Euros"}, true}}) {
        SCOPED_TRACE(que);
        ASSERT_TRUE(abrirMenus(abrir));
        QApplication::processEvents();
        QPointer<Formulario> pantalla = ventana.activa();
        ASSERT_TRUE(pantalla);
        if (aviso)
            guion.espera("No hay documento activo para para imprimir");
        abrirMenus(guardar);
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        if (aviso) {
            EXPECT_EQ(guion.mensajes.back().titulo, "Vista preliminar-Imprimir");
            EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
        }
        ASSERT_TRUE(pantalla);
        EXPECT_TRUE(pantalla->isVisible());
        pantalla->terminar();
        QApplication::processEvents();
        guion.mensajes.clear();
    }

    // Adding on the browse form, Guardar stores the row as Agregar pressed again does, and the form goes back
    // to browsing it.
    ASSERT_TRUE(abrirMenus({"Mantenimiento", "Conceptos de Facturación"}));
    QApplication::processEvents();
    auto* conceptos = dynamic_cast<FormTabla*>(ventana.activa());
    ASSERT_TRUE(conceptos);
    const int antes = app.db.count(concepto);
    clic(conceptos->boton("cmdAdd"));
    ASSERT_TRUE(conceptos->agregando());
    conceptos->control(concepto.concepto)->widget()->setFocus();
    teclear("Visado colegial");
    abrirMenus(guardar);
    QApplication::processEvents();
    EXPECT_FALSE(conceptos->editable());
    EXPECT_TRUE(conceptos->isVisible());
    EXPECT_EQ(app.db.count(concepto), antes + 1);
    EXPECT_EQ(app.db.count(concepto, where(concepto.concepto, "Visado colegial")), 1);
}

// Archivo, Cerrar closes a screen that holds a document, and Imprimir on one that has nothing to print does
// nothing. A screen that holds no document is told so for either, and stays open.
TEST_F(MenuDeLaVentana, CerrarAndImprimirWarnOnlyWhereThereIsNoDocument)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    const QStringList cerrar{"Archivo", "Cerrar"};
    const QStringList imprimir{"Archivo", "Imprimir..."};
    const QStringList clientes{"Mantenimiento", "Clientes"};
    const QStringList conversor{"Varios", "Cambio Pesetas/Euros"};
    struct Caso {
        const char* que;
        QStringList abrir;
        QStringList orden;
        bool aviso;
        bool cierra;
    };
    for (const auto& [que, abrir, orden, aviso, cierra] :
         {Caso{"register, Cerrar", clientes, cerrar, false, true},
          {"register, Imprimir", clientes, imprimir, false, false},
          {"commission viewer, Cerrar", {"Documentos", "Ver Encargo actual"}, cerrar, false, true},
          {"converter, Cerrar", conversor, cerrar, true, false},
          {"converter, Imprimir", conversor, imprimir, true, false}}) {
        SCOPED_TRACE(que);
        ASSERT_TRUE(abrirMenus(abrir));
        QApplication::processEvents();
        QPointer<Formulario> pantalla = ventana.activa();
        ASSERT_TRUE(pantalla);
        if (aviso)
            guion.espera("No hay documento activo para para imprimir");
        abrirMenus(orden);
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.size(), aviso ? 1u : 0u);
        if (aviso) {
            EXPECT_EQ(guion.mensajes.back().titulo, "Vista preliminar-Imprimir");
            EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
        }
        EXPECT_EQ(!pantalla || !pantalla->isVisible(), cierra);
        if (pantalla)
            pantalla->terminar();
        QApplication::processEvents();
        guion.mensajes.clear();
    }
}

// On the year's examiners, Archivo, Imprimir presses the examiner's Imprimir, which opens the print dialog,
// and Cerrar its Aceptar, which closes it; neither tells of a missing document.
TEST_F(MenuDeLaVentana, ImprimirAndCerrarOnTheYearsExaminersPressTheirButtons)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    const QStringList examinadores[] = {{"Gestión Ecónomica", "Libro de Facturas y Propuestas de Minuta"},
                                        {"Gestión Ecónomica", "Libro de Ingresos"},
                                        {"Documentos", "Historial Económico"}};
    for (const QStringList& ruta : examinadores) {
        SCOPED_TRACE(ruta.back().toStdString());
        ASSERT_TRUE(abrirMenus(ruta));
        QApplication::processEvents();
        QPointer<Formulario> examinador = ventana.activa();
        ASSERT_TRUE(examinador);
        bool impreso = false;
        alAbrirse([&impreso](QWidget& dialogo) {
            impreso = true;
            dialogo.close();
        });
        abrirMenus({"Archivo", "Imprimir..."});
        QApplication::processEvents();
        EXPECT_TRUE(impreso);
        ASSERT_TRUE(examinador && examinador->isVisible());
        abrirMenus({"Archivo", "Cerrar"});
        QApplication::processEvents();
        EXPECT_TRUE(!examinador || !examinador->isVisible());
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        if (examinador)
            examinador->terminar();
        QApplication::processEvents();
    }
}

// Archivo, Imprimir on a browse form presses its Imprimir: the colleges' register opens its print dialog, while
// the billing concepts, which print nothing, do nothing and say nothing.
TEST_F(MenuDeLaVentana, ImprimirOnABrowseFormPrintsOnlyWhereItsPrintButtonIsShown)
{
    const struct {
        QStringList abrir;
        bool imprime;
    } casos[] = {{{"Mantenimiento", "Colegios de Aparejadores y A.T."}, true},
                 {{"Mantenimiento", "Conceptos de Facturación"}, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.abrir.back().toStdString());
        ASSERT_TRUE(abrirMenus(caso.abrir));
        QApplication::processEvents();
        auto* tabla = dynamic_cast<FormTabla*>(ventana.activa());
        ASSERT_TRUE(tabla);
        EXPECT_EQ(!tabla->boton("cmdPrint")->isHidden(), caso.imprime);
        bool abierto = false;
        alAbrirse([&abierto](QWidget& dialogo) {
            abierto = true;
            dialogo.close();
        });
        abrirMenus({"Archivo", "Imprimir..."});
        QApplication::processEvents();
        EXPECT_EQ(abierto, caso.imprime);
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_TRUE(tabla->isVisible());
        tabla->terminar();
        QApplication::processEvents();
    }
}

// On a browse form Archivo, Cerrar, "Guarda y cierra el documento actual", closes a form that is only browsing
// at once, and one holding an edit after storing it, so that nothing typed is lost unasked.
TEST_F(MenuDeLaVentana, CerrarOnABrowseFormClosesItAndStoresAPendingEdit)
{
    const QStringList registro{"Mantenimiento", "Colegios de Aparejadores y A.T."};
    ASSERT_TRUE(abrirMenus(registro));
    QApplication::processEvents();
    QPointer<Formulario> pantalla = ventana.activa();
    ASSERT_TRUE(dynamic_cast<FormTabla*>(pantalla.data()));
    abrirMenus({"Archivo", "Cerrar"});
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_TRUE(!pantalla || !pantalla->isVisible());

    ASSERT_TRUE(abrirMenus(registro));
    QApplication::processEvents();
    auto* tabla = dynamic_cast<FormTabla*>(ventana.activa());
    ASSERT_TRUE(tabla);
    pantalla = tabla;
    const QString antes = tabla->control(colegios.domicilio)->valor().toText().trimmed();
    clic(tabla->boton("cmdEdit"));
    ASSERT_TRUE(tabla->editable());
    tabla->control(colegios.domicilio)->widget()->setFocus();
    pulsar(Qt::Key_End);
    teclear(" bis");
    abrirMenus({"Archivo", "Cerrar"});
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_TRUE(!pantalla || !pantalla->isVisible());
    EXPECT_EQ(app.db.count(colegios, where(colegios.domicilio, antes + " bis")), 1);
}

// "Cerrar" shows CTRL+C beside it, yet the key stays the copy of the box being typed in, and the card stays.
TEST_F(MenuDeLaVentana, CtrlCCopiesAndClosesNothing)
{
    QAction* cerrar = ventana.accion("Archivo/Cerrar");
    ASSERT_TRUE(cerrar);
    EXPECT_TRUE(cerrar->shortcut().isEmpty());

    Formulario* ficha =
        app.registro.abrirNoModal(app, pantallas::fichaCliente, Apertura{Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    QApplication::processEvents();
    auto* nombre = ficha->findChild<QLineEdit*>("p_nombre");
    ASSERT_TRUE(nombre);
    QApplication::setActiveWindow(&ventana);
    nombre->setFocus();
    nombre->selectAll();
    QApplication::clipboard()->clear();
    pulsar(Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::clipboard()->text(), nombre->text());
    EXPECT_FALSE(nombre->text().isEmpty());
    EXPECT_TRUE(ventana.activa() == ficha);
}

// The Edición entries, chosen with the mouse, act on the box the user was typing in, which keeps the keyboard.
TEST_F(MenuDeLaVentana, TheEditEntriesActOnTheBoxThatHasTheFocus)
{
    Formulario* ficha =
        app.registro.abrirNoModal(app, pantallas::fichaCliente, Apertura{Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    QApplication::processEvents();
    auto* nombre = ficha->findChild<QLineEdit*>("p_nombre");
    ASSERT_TRUE(nombre);
    QTest::mouseClick(nombre, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), nombre);
    const QString antes = nombre->text();
    QApplication::clipboard()->clear();

    const struct {
        const char* entrada;
        QString texto;
        QString portapapeles;
        QString seleccion;
    } pasos[] = {
        {"Seleccionar todo", antes, "", antes},
        {"Copiar", antes, antes, antes},
        {"Cortar", "", antes, ""},
        {"Pegar", antes, antes, ""},
        {"Deshacer", "", antes, ""},
    };
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.entrada);
        abrirMenus({"Edición", paso.entrada});
        QApplication::processEvents();
        EXPECT_EQ(nombre->text(), paso.texto);
        EXPECT_EQ(QApplication::clipboard()->text(), paso.portapapeles);
        EXPECT_EQ(nombre->selectedText(), paso.seleccion);
        EXPECT_EQ(QApplication::focusWidget(), nombre);
    }
    ficha->terminar();
}

// A number box takes its digits only from its keys: the edit entries of the main menu and of the box's own edit
// menu copy what it shows and change nothing, so what it shows is what the card stores.
TEST_F(MenuDeLaVentana, TheEditEntriesLeaveANumberBoxAsItShows)
{
    MenuContextual contextual;
    qApp->installEventFilter(&contextual);
    Formulario* ficha =
        app.registro.abrirNoModal(app, pantallas::fichaEncargo, Apertura{Accion::Editar, "00002"});
    ASSERT_TRUE(ficha);
    QApplication::processEvents();
    auto* pem = ficha->findChild<QLineEdit*>("pem1");
    ASSERT_TRUE(pem);
    auto* paginas = ficha->findChild<QTabWidget*>();
    for (int n = 0; n < paginas->count(); ++n)
        if (paginas->widget(n)->isAncestorOf(pem))
            clicPestana(*ficha, n);
    ASSERT_TRUE(pem->isVisible());
    QTest::mouseClick(pem, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), pem);
    ASSERT_EQ(pem->text(), "38.000,00");

    // From the box's own menu, as a right click opens it.
    const auto delMenuDeLaCaja = [pem](const QString& barra) {
        const QPoint centro = pem->rect().center();
        QContextMenuEvent evento(QContextMenuEvent::Mouse, centro, pem->mapToGlobal(centro));
        QApplication::sendEvent(pem, &evento);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* accion : menu->actions())
            if (accion->text().remove('&') == barra) {
                EXPECT_EQ(accion->isEnabled(), barra == "Copiar" || barra == "Seleccionar todo") << "on";
                accion->trigger();
            }
        menu->close();
    };
    for (const char* barra : {"Pegar", "Cortar", "Borrar"}) {
        SCOPED_TRACE(barra);
        QApplication::clipboard()->setText("5000");
        abrirMenus({"Edición", "Seleccionar todo"});
        abrirMenus({"Edición", barra});
        QApplication::processEvents();
        EXPECT_EQ(pem->text(), "38.000,00") << "from the main menu";
        pem->selectAll();
        delMenuDeLaCaja(barra);
        EXPECT_EQ(pem->text(), "38.000,00") << "from the box's menu";
        EXPECT_EQ(QApplication::clipboard()->text(), "5000");
    }
    delMenuDeLaCaja("Copiar");
    EXPECT_EQ(QApplication::clipboard()->text(), "38.000,00");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(pem->text(), "38.000,00");
    EXPECT_EQ(static_cast<FormDatos*>(ficha)->fila()[encargos.pem], 38000);
    qApp->removeEventFilter(&contextual);
    ficha->terminar();
}

// A card's buttons carry their own captions, keys and tips, and in the main window its keys come first:
// Alt+A accepts the card, not the Archivo pad.
TEST_F(MenuDeLaVentana, ACardsButtonsKeepTheirKeysAndAltAAccepts)
{
    Formulario* ficha =
        app.registro.abrirNoModal(app, pantallas::fichaCliente, Apertura{Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    QApplication::processEvents();
    struct Boton {
        const char* nombre;
        QString texto;
        QString consejo;
        QString estado;
    };
    for (const auto& [nombre, texto, consejo, estado] :
         {Boton{"Cmdaceptar1", "&Aceptar", "Aceptar", ""},
          {"Cmdcancelar1", "&Cancelar", "Cancelar", ""},
          {"Cmdeliminar1", "&Eliminar", "Eliminar registro ", ""},
          {"Cmdimprimir1", "Imp&rimir", "Vista previa/Imprimir", "Vista previa o Imprimir"},
          {"Cmdword1", "Doc. &Word", "Genera un documento WORD", "Genera un documento en Microsoft Word"},
          {"Cmdvalidar1", "&Validar", "Validar", "Validar y guardar los cambios realizados"},
          {"Cmdsalir1", "&Salir", "Salir", ""}}) {
        auto* boton = ficha->findChild<QPushButton*>(nombre);
        ASSERT_TRUE(boton) << nombre;
        EXPECT_EQ(boton->text(), texto);
        EXPECT_EQ(boton->toolTip(), consejo) << nombre;
        EXPECT_EQ(boton->statusTip(), estado) << nombre;
        EXPECT_EQ(boton->cursor().shape(), Qt::PointingHandCursor) << nombre;
    }

    auto* nombre = ficha->findChild<QLineEdit*>("p_nombre");
    ASSERT_TRUE(nombre);
    QApplication::setActiveWindow(&ventana);
    nombre->setFocus();
    nombre->selectAll();
    teclear("Ana Álvarez Sánchez");
    pulsar(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ventana.activa() != ficha; }, 2000));
    EXPECT_EQ(app.db.find(clientes.codigo, "00001").value()[clientes.p_nombre], "Ana Álvarez Sánchez");
    EXPECT_FALSE(ventana.activa() == ficha);
}

// Inside the main window a screen's frame offers the title-bar buttons of its kind: a card only closes, a
// list closes and, where it says so, maximises, a year's book may be minimised; a screen that lays down none
// of its own keeps the frame's usual ones.
TEST_F(MenuDeLaVentana, AScreenInsideTheWindowOffersTheTitleBarButtonsOfItsKind)
{
    struct Caso {
        const char* que;
        std::function<Formulario*()> abrir;
        bool minimizar;
        bool maximizar;
    };
    const std::vector<Caso> casos{
        {"card", editar(pantallas::fichaCliente), false, false},
        {"directory list",
         [&] {
             return app.registro.abrirNoModal(app, pantallas::buscarC,
                                              pantallas::PeticionDirectorio{"CLIENTE"});
         },
         false, false},
        {"configurable list", [&] { return app.registro.abrirNoModal(app, pantallas::buscarEnc); }, false,
         true},
        {"year's book", [&] { return app.registro.abrirNoModal(app, pantallas::factVer); }, true, false},
        {"listings", [&] { return app.registro.abrirNoModal(app, pantallas::listados); }, true, true},
        {"browse-and-edit form",
         [&] { return Registro::mostrar(app, app.registro.crearSinDatos(app, "bancos")); }, true, false},
        {"peseta converter", [&] { return Registro::mostrar(app, app.registro.crearSinDatos(app, "euros")); },
         true, false},
        {"toolbar settings", [&] { return app.registro.abrirNoModal(app, pantallas::formbarra); }, true, false},
    };
    auto* escritorio = ventana.findChild<QMdiArea*>();
    ASSERT_TRUE(escritorio);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        Formulario* pantalla = caso.abrir();
        ASSERT_TRUE(pantalla);
        QApplication::processEvents();
        auto* marco = qobject_cast<QMdiSubWindow*>(pantalla->parentWidget());
        ASSERT_TRUE(marco);
        EXPECT_EQ(marco->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), caso.minimizar);
        EXPECT_EQ(marco->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), caso.maximizar);
        EXPECT_TRUE(marco->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        pantalla->terminar();
        QApplication::processEvents();
    }
}

// While the listings launcher is open its menu entry and toolbar button are off; "Expandir todo" takes its
// frame to the top of the main window's room and makes it as tall as that room.
TEST_F(MenuDeLaVentana, TheListingsLauncherHoldsItsEntriesAndStretchesWithinTheMainWindow)
{
    app.db.transaction([&] { referencia::cargarArchivo(app.db, listados, sourcePath("datos/listados.csv")); })
        .require();
    ventana.resize(1200, 800);
    QApplication::processEvents();
    QAction* entrada = ventana.accion("Archivo/Imprimir Listados");
    auto* boton = ventana.findChild<QAction*>("CmdListados");
    ASSERT_TRUE(entrada && boton);
    entrada->trigger();
    QApplication::processEvents();
    ASSERT_FALSE(app.abiertas.empty());
    Formulario* lanzador = app.abiertas.back();
    ASSERT_EQ(lanzador->objectName(), "listados");
    EXPECT_FALSE(entrada->isEnabled());
    EXPECT_FALSE(boton->isEnabled());

    auto* marco = qobject_cast<QMdiSubWindow*>(lanzador->parentWidget());
    ASSERT_TRUE(marco);
    marco->move(marco->x(), 40);
    clic(lanzador->findChild<QToolButton*>("expandir"));
    QApplication::processEvents();
    EXPECT_EQ(marco->geometry().top(), 0);
    EXPECT_EQ(marco->height(), marco->parentWidget()->height());
    EXPECT_EQ(lanzador->window(), &ventana) << "the launcher stays inside its frame";
    EXPECT_EQ(enfocado(), "arbol");

    clic(lanzador->findChild<QPushButton*>("cmdsalir"));
    QApplication::processEvents();
    EXPECT_TRUE(entrada->isEnabled());
    EXPECT_TRUE(boton->isEnabled());
}

// A card opened from a list, each a window of its own, still tells the main window's status bar what the
// button under the mouse does, as a card inside the window does.
TEST_F(MenuDeLaVentana, AModalCardsButtonsShowTheirStatusTextsInTheMainWindow)
{
    QString validar;
    QString aceptar;
    alAbrirse([&](QWidget& lista) {
        alAbrirse([&](QWidget& ficha) {
            QTest::mouseMove(ficha.findChild<QPushButton*>("Cmdvalidar1"));
            QTest::qWait(50);
            validar = ventana.statusBar()->currentMessage();
            QTest::mouseMove(ficha.findChild<QPushButton*>("Cmdaceptar1"));
            QTest::qWait(50);
            aceptar = ventana.statusBar()->currentMessage();
            clic(ficha.findChild<QPushButton*>("Cmdcancelar1"));
        });
        clic(lista.findChild<QPushButton*>("cmd_editar"));
        clic(lista.findChild<QPushButton*>("CmdCancelar"));
    });
    app.registro.abrir(app, pantallas::buscarC, pantallas::PeticionDirectorio{"CLIENTE"});
    EXPECT_EQ(validar, "Validar y guardar los cambios realizados");
    EXPECT_EQ(aceptar, "") << "a button without a status text clears it";
}

// Moving to another column of the directory's list, by the keys or by a click, shows the list's caption in the
// main window's status bar; moving along the column does not.
TEST_F(MenuDeLaVentana, TheDirectorysListNamesItselfInTheStatusBarOnAnotherColumn)
{
    std::vector<QString> vistos;
    alAbrirse([&](QWidget& lista) {
        auto* rejilla = lista.findChild<QTableView*>("Grid1");
        ASSERT_TRUE(rejilla);
        clicCelda(rejilla, 0, 0);
        ventana.statusBar()->clearMessage();
        rejilla->setFocus();
        pulsar(Qt::Key_Down);
        vistos.push_back(ventana.statusBar()->currentMessage());
        pulsar(Qt::Key_Right);
        vistos.push_back(ventana.statusBar()->currentMessage());
        ventana.statusBar()->clearMessage();
        clicCelda(rejilla, 0, 0);
        vistos.push_back(ventana.statusBar()->currentMessage());
        clic(lista.findChild<QPushButton*>("CmdCancelar"));
    });
    app.registro.abrir(app, pantallas::buscarC, pantallas::PeticionDirectorio{"CLIENTE"});
    EXPECT_EQ(vistos, (std::vector<QString>{"", "Clientes", "Clientes"}));

    // Inside the main window, as the menu opens it, it names itself too, not the main window.
    ventana.accion("Mantenimiento/Clientes")->trigger();
    QApplication::processEvents();
    ASSERT_FALSE(app.abiertas.empty());
    auto* rejilla = app.abiertas.back()->findChild<QTableView*>("Grid1");
    ASSERT_TRUE(rejilla);
    QApplication::setActiveWindow(&ventana);
    clicCelda(rejilla, 0, 0);
    ventana.statusBar()->clearMessage();
    rejilla->setFocus();
    pulsar(Qt::Key_Right);
    EXPECT_EQ(ventana.statusBar()->currentMessage(), "Clientes");
}

// The bar under the mouse in a box's edit menu tells what it does in the main window's status bar, for a card
// inside the window; the message goes when the menu closes.
TEST_F(MenuDeLaVentana, TheEditMenuTellsEachBarInTheStatusBar)
{
    MenuContextual contextual;
    qApp->installEventFilter(&contextual);
    Formulario* ficha =
        app.registro.abrirNoModal(app, pantallas::fichaCliente, Apertura{Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    QApplication::processEvents();
    auto* caja = ficha->findChild<QLineEdit*>("p_nombre");
    ASSERT_TRUE(caja);
    const QPoint centro = caja->rect().center();
    QContextMenuEvent evento(QContextMenuEvent::Mouse, centro, caja->mapToGlobal(centro));
    QApplication::sendEvent(caja, &evento);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    const std::pair<int, const char*> barras[] = {
        {0, "Elimina la selección y la coloca en el Portapapeles"},
        {1, "Copia la selección en el Portapapeles"},
        {2, "Pega el contenido del Portapapeles"},
        {3, "Selecciona todos los elementos o texto de la ventana actual"},
        {5, "Elimina la selección y no la coloca en el Portapapeles"},
    };
    for (const auto& [barra, mensaje] : barras) {
        QTest::mouseMove(menu, menu->actionGeometry(menu->actions().at(barra)).center());
        QApplication::processEvents();
        EXPECT_EQ(ventana.statusBar()->currentMessage(), QString(mensaje)) << barra;
    }
    menu->close();
    QApplication::processEvents();
    EXPECT_EQ(ventana.statusBar()->currentMessage(), "");
    qApp->removeEventFilter(&contextual);
}

// The file dialogs of the backup and the print dialog speak Spanish like the rest of the program.
TEST(DialogosEstandar, HablanEspanol)
{
    const QString antes = QCoreApplication::translate("QFileDialog", "Look in:");
    ASSERT_TRUE(traducirDialogosEstandar(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Ver en:") << antes.toStdString();
    for (QTranslator* traductor : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(traductor);
        delete traductor;
    }
}

// The commission chosen in the register of Archivo becomes the current one: the caption names it in brackets
// and the current-commission file is written anew; one without a title leaves the bare caption, and the file
// is written all the same.
TEST_F(MenuDeLaVentana, TheCommissionChosenInTheRegisterNamesTheCaptionAndItsFile)
{
    const QString archivo = app.carpetas.ruta("vEncargo.var");
    // The third time the same commission is chosen again over a file that no longer holds it.
    for (const auto& [conTitulo, otraVez] : {std::pair{true, false}, {false, false}, {false, true}}) {
        SCOPED_TRACE(testing::Message() << conTitulo << otraVez);
        if (otraVez)
            ASSERT_TRUE(os::replaceFile(archivo, "basura"));
        else
            app.encargo = {}, QFile::remove(archivo);
        if (!conTitulo)
            app.db.execute("UPDATE encargos SET titulo = ''");
        alAbrirse([](QWidget& lista) {
            auto* aceptar = lista.findChild<QPushButton*>("CmdAceptar");
            ASSERT_TRUE(aceptar);
            clic(aceptar);
        });
        abrirMenus({"Archivo", "Abrir..."});
        QApplication::processEvents();
        ASSERT_FALSE(app.encargo.codigo.isEmpty());
        const QString titulo =
            app.db.scalar("SELECT titulo FROM encargos WHERE codigo = '" + app.encargo.codigo + "'").toText();
        EXPECT_EQ(ventana.windowTitle(),
                  conTitulo ? ":: TAVORIX :: [" + titulo.trimmed() + "]" : ":: TAVORIX :: ");
        ASSERT_TRUE(QFileInfo::exists(archivo));
        EXPECT_TRUE(os::readFile(archivo)->contains(app.encargo.codigo.toUtf8()));
    }
}

// The current commission renamed in its card, saved with Aceptar: the caption and the file follow the new
// title at once.
TEST_F(MenuDeLaVentana, RenamingTheCurrentCommissionRenamesTheCaption)
{
    app.db.execute("UPDATE encargos SET promotor = '1' WHERE codigo = '00001'");
    app.encargo = {"00001", app.db.scalar("SELECT titulo FROM encargos WHERE codigo = '00001'").toText()};
    abrirMenus({"Documentos", "Encargo de Intervención Profesional", "Editar Encargo actual"});
    QApplication::processEvents();
    Formulario* ficha = ventana.activa();
    ASSERT_TRUE(ficha);
    auto* titulo = ficha->findChild<QLineEdit*>("TituloEncargo");
    ASSERT_TRUE(titulo);
    titulo->setFocus();
    titulo->selectAll();
    teclear("Nave de aperos");
    auto* aceptar = ficha->findChild<QPushButton*>("Cmdaceptar1");
    ASSERT_TRUE(aceptar);
    clic(aceptar);
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.back().texto.toStdString();
    EXPECT_EQ(app.db.scalar("SELECT titulo FROM encargos WHERE codigo = '00001'").toText(), "Nave de aperos");
    EXPECT_EQ(ventana.windowTitle(), ":: TAVORIX :: [Nave de aperos]");
    EXPECT_TRUE(os::readFile(app.carpetas.ruta("vEncargo.var"))->contains("Nave de aperos"));
}

// On a card being edited, Archivo, Guardar stores the change and leaves the card open; Cerrar stores the next
// change and closes it.
TEST_F(MenuDeLaVentana, GuardarKeepsAnEditedCardOpenAndCerrarStoresAndClosesIt)
{
    ASSERT_TRUE(abrirMenus({"Mantenimiento", "Datos del Colegiado"}));
    QApplication::processEvents();
    QPointer<Formulario> ficha = ventana.activa();
    ASSERT_TRUE(ficha);
    const QString codigo = app.db.scalar("SELECT codigo FROM personal WHERE principal").toText();
    for (const auto& [orden, piso, abierta] : {std::tuple{"Guardar", "3º", true}, {"Cerrar", "4º", false}}) {
        SCOPED_TRACE(orden);
        ASSERT_TRUE(ficha);
        auto* caja = ficha->findChild<QLineEdit*>("apa_piso");
        ASSERT_TRUE(caja);
        caja->setFocus();
        caja->selectAll();
        teclear(QString::fromUtf8(piso));
        abrirMenus({"Archivo", orden});
        QApplication::processEvents();
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.back().texto.toStdString();
        EXPECT_EQ(app.db.scalar("SELECT apa_piso FROM personal WHERE codigo = '" + codigo + "'").toText(),
                  QString::fromUtf8(piso));
        EXPECT_EQ(ficha && ficha->isVisible(), abierta);
    }
}

// The keys of Guardar and Imprimir... reach the card the user is typing in: Ctrl+G stores what he typed and
// leaves the card open, Ctrl+I opens the card's print dialog over it.
TEST_F(MenuDeLaVentana, TheKeysOfGuardarAndImprimirActOnTheCardTypedIn)
{
    ASSERT_TRUE(abrirMenus({"Mantenimiento", "Datos del Colegiado"}));
    QApplication::processEvents();
    QPointer<Formulario> ficha = ventana.activa();
    ASSERT_TRUE(ficha);
    const QString codigo = app.db.scalar("SELECT codigo FROM personal WHERE principal").toText();
    auto* caja = ficha->findChild<QLineEdit*>("apa_piso");
    ASSERT_TRUE(caja);
    caja->setFocus();
    caja->selectAll();
    teclear(QString::fromUtf8("5º"));
    pulsar(Qt::Key_G, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.back().texto.toStdString();
    EXPECT_EQ(app.db.scalar("SELECT apa_piso FROM personal WHERE codigo = '" + codigo + "'").toText(),
              QString::fromUtf8("5º"));
    ASSERT_TRUE(ficha && ficha->isVisible());

    QString abierta;
    alAbrirse([&abierta](QWidget& dialogo) {
        abierta = dialogo.objectName();
        dialogo.close();
    });
    caja->setFocus();
    pulsar(Qt::Key_I, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(abierta, "imcopias");
    EXPECT_TRUE(ficha && ficha->isVisible());
}

// On a card, Archivo, Imprimir... presses the card's own print button: its print dialog opens over it.
TEST_F(MenuDeLaVentana, ImprimirOnACardOpensItsPrintDialog)
{
    ASSERT_TRUE(abrirMenus({"Mantenimiento", "Datos del Colegiado"}));
    QApplication::processEvents();
    QPointer<Formulario> ficha = ventana.activa();
    ASSERT_TRUE(ficha);
    QString abierta;
    alAbrirse([&abierta](QWidget& dialogo) {
        abierta = dialogo.objectName();
        dialogo.close();
    });
    abrirMenus({"Archivo", "Imprimir..."});
    QApplication::processEvents();
    EXPECT_EQ(abierta, "imcopias");
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.back().texto.toStdString();
    EXPECT_TRUE(ficha && ficha->isVisible());
}

// On a browse form that is editing a row, Archivo, Guardar stores the edit and the form stays, browsing.
TEST_F(MenuDeLaVentana, GuardarStoresAnEditOnABrowseFormAndKeepsItOpen)
{
    ASSERT_TRUE(abrirMenus({"Mantenimiento", "Colegios de Aparejadores y A.T."}));
    QApplication::processEvents();
    auto* tabla = dynamic_cast<FormTabla*>(ventana.activa());
    ASSERT_TRUE(tabla);
    const QString antes = tabla->control(colegios.domicilio)->valor().toText().trimmed();
    clic(tabla->boton("cmdEdit"));
    ASSERT_TRUE(tabla->editable());
    tabla->control(colegios.domicilio)->widget()->setFocus();
    pulsar(Qt::Key_End);
    teclear(" bajo");
    abrirMenus({"Archivo", "Guardar"});
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.back().texto.toStdString();
    EXPECT_TRUE(tabla->isVisible());
    EXPECT_FALSE(tabla->editable());
    EXPECT_EQ(app.db.count(colegios, where(colegios.domicilio, antes + " bajo")), 1);
}

// The toolbar's exit answered Sí with screens open closes every one of them, and then the program.
TEST_F(MenuDeLaVentana, TheToolbarsExitClosesEveryScreenAndTheWindow)
{
    QPointer<Formulario> cliente =
        app.registro.abrirNoModal(app, pantallas::fichaCliente, Apertura{Accion::Ver, "00001"});
    QPointer<Formulario> colegiado =
        app.registro.abrirNoModal(app, pantallas::fichaColegiado, Apertura{Accion::Ver});
    ASSERT_TRUE(cliente && colegiado);
    QApplication::processEvents();
    ventana.actualizar();
    app.ajustes._msgexit = true;
    guion.espera("¿Desea abandonar la Aplicación?", Respuesta::Si);
    ventana.barra()->findChild<QAction*>("CmdSalir")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(cliente && cliente->isVisible());
    EXPECT_FALSE(colegiado && colegiado->isVisible());
    EXPECT_FALSE(ventana.isVisible());
}

} // namespace
} // namespace tavorix::test
namespace tavorix::test {
namespace {

// A card opened while the window was still taking its size, as the member's card at the first start, gets
// the room it needs once the window has it, and no page of it is squashed.
TEST_F(MenuDeLaVentana, ACardCutShortAtTheStartGrowsWithTheWindow)
{
    ventana.resize(900, 380);
    QApplication::processEvents();
    Formulario* ficha = app.registro.abrirNoModal(app, pantallas::fichaColegiado, Apertura{Accion::Editar});
    ASSERT_TRUE(ficha);
    QApplication::processEvents();
    ASSERT_LT(ficha->height(), ficha->minimumSizeHint().height());

    ventana.resize(1366, 768);
    QApplication::processEvents();
    EXPECT_GE(ficha->height(), ficha->minimumSizeHint().height());
}

// The toolbar's buttons are 38 by 38 when large and 28 wide by 26 high when small, whatever the style, and
// show the hand under the mouse; the calculations button keeps its arrow beside it and only takes the height.
TEST_F(MenuDeLaVentana, TheToolbarsButtonsHaveTheirSizeInEitherSetting)
{
    for (const bool grandes : {true, false}) {
        app.ajustes._bigbotonesbarra = grandes;
        ventana.barra()->aplicarAjustes();
        QApplication::processEvents();
        const QSize esperado = grandes ? QSize(38, 38) : QSize(28, 26);
        int botones = 0;
        for (QToolButton* boton : ventana.barra()->findChildren<QToolButton*>()) {
            if (boton->objectName() == "CmdCalcular") {
                EXPECT_EQ(boton->height(), esperado.height());
                EXPECT_EQ(boton->cursor().shape(), Qt::PointingHandCursor);
                continue;
            }
            if (boton->defaultAction() == nullptr || boton->defaultAction()->objectName().isEmpty())
                continue;
            ++botones;
            EXPECT_EQ(boton->size(), esperado) << boton->defaultAction()->objectName().toStdString();
            EXPECT_EQ(boton->cursor().shape(), Qt::PointingHandCursor)
                << boton->defaultAction()->objectName().toStdString();
        }
        EXPECT_GT(botones, 20);
    }
}

// The toolbar settings from the Ventana menu: Aceptar without a change touches neither the toolbar nor the
// settings file; a change is applied to the running toolbar and saved for the next start; the close box
// applies nothing. The entry is off while the dialog is open.
TEST_F(MenuDeLaVentana, TheToolbarSettingsApplyAndSaveOnlyAChangeAccepted)
{
    app.ajustes._bigbotonesbarra = false;
    app.ajustes._etiquetasbarra = true;
    ventana.barra()->aplicarAjustes();
    QAction* entrada = ventana.accion("Ventana/Barra de herramientas ...");
    ASSERT_TRUE(entrada);
    const QString archivo = app.carpetas.ruta("vGlobal.var");
    QFile::remove(archivo);
    QToolButton* muestra = qobject_cast<QToolButton*>(
        ventana.barra()->widgetForAction(ventana.barra()->findChild<QAction*>("CmdSalir")));
    ASSERT_TRUE(muestra);
    const auto abrirAjustes = [&]() -> Formulario* {
        entrada->trigger();
        QApplication::processEvents();
        if (app.abiertas.empty() || app.abiertas.back()->objectName() != "formbarra")
            return nullptr;
        return app.abiertas.back();
    };

    Formulario* dialogo = abrirAjustes();
    ASSERT_TRUE(dialogo);
    EXPECT_FALSE(entrada->isEnabled());
    EXPECT_FALSE(dialogo->findChild<QCheckBox*>("chkGrande")->isChecked());
    EXPECT_TRUE(dialogo->findChild<QCheckBox*>("ChkEtiqueta")->isChecked());
    clic(dialogo->findChild<QPushButton*>("cmdaceptar"));
    EXPECT_FALSE(ventana.abierta("formbarra"));
    EXPECT_TRUE(entrada->isEnabled());
    EXPECT_FALSE(QFile::exists(archivo)) << "nothing changed, nothing saved";
    EXPECT_EQ(muestra->size(), QSize(28, 26));

    dialogo = abrirAjustes();
    ASSERT_TRUE(dialogo);
    clic(dialogo->findChild<QCheckBox*>("chkGrande"));
    EXPECT_TRUE(dialogo->findChild<QWidget*>("ContainerBig")->isVisible());
    EXPECT_FALSE(dialogo->findChild<QWidget*>("ContainerSmall")->isVisible());
    clic(dialogo->findChild<QCheckBox*>("ChkEtiqueta"));
    clic(dialogo->findChild<QPushButton*>("cmdaceptar"));
    QApplication::processEvents();
    EXPECT_EQ(muestra->size(), QSize(38, 38));
    EXPECT_FALSE(app.ajustes._etiquetasbarra);
    {
        Guion otro;
        Entorno siguiente(otro);
        siguiente.carpetas = app.carpetas;
        ASSERT_TRUE(ajustes::var_leer(siguiente, false));
        EXPECT_TRUE(siguiente.ajustes._bigbotonesbarra);
        EXPECT_FALSE(siguiente.ajustes._etiquetasbarra);
    }

    dialogo = abrirAjustes();
    ASSERT_TRUE(dialogo);
    EXPECT_TRUE(dialogo->findChild<QCheckBox*>("chkGrande")->isChecked());
    EXPECT_FALSE(dialogo->findChild<QCheckBox*>("ChkEtiqueta")->isChecked());
    const QByteArray guardado = *os::readFile(archivo);
    clic(dialogo->findChild<QCheckBox*>("chkGrande"));
    auto* marco = qobject_cast<QMdiSubWindow*>(dialogo->parentWidget());
    ASSERT_TRUE(marco);
    marco->close();
    QApplication::processEvents();
    EXPECT_FALSE(ventana.abierta("formbarra"));
    EXPECT_EQ(muestra->size(), QSize(38, 38));
    EXPECT_TRUE(app.ajustes._bigbotonesbarra);
    EXPECT_EQ(*os::readFile(archivo), guardado);
}

// The three maintenance entries of Varios are offered only while no screen is at work; with none, packing
// asks first, and No packs nothing and counts nothing.
TEST_F(MenuDeLaVentana, TheMaintenanceEntriesWaitForNoScreenAndAskBeforePacking)
{
    const QStringList rutas{"Varios/Compactar ficheros", "Varios/Reordenar ficheros", "Varios/Generar indices"};
    Formulario* ficha = app.registro.abrirNoModal(app, pantallas::fichaCliente, Apertura{Accion::Ver, "00001"});
    ASSERT_TRUE(ficha);
    QApplication::processEvents();
    ventana.actualizar();
    for (const QString& ruta : rutas) {
        ASSERT_TRUE(ventana.accion(ruta)) << ruta.toStdString();
        EXPECT_FALSE(ventana.accion(ruta)->isEnabled()) << ruta.toStdString();
    }
    ficha->terminar();
    QApplication::processEvents();
    ventana.actualizar();
    for (const QString& ruta : rutas)
        EXPECT_TRUE(ventana.accion(ruta)->isEnabled()) << ruta.toStdString();

    const struct {
        const char* ruta;
        const char* pregunta;
        const char* titulo;
    } casos[] = {
        {"Varios/Compactar ficheros", "Se dispone a compactar los archivos de la Aplicación\n¿Desea continuar?",
         "Compactar archivos"},
        {"Varios/Reordenar ficheros", "Se dispone a reordenar los archivos de la Aplicación\n¿Desea continuar?",
         "Reordenar archivos"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ruta);
        guion.espera(caso.pregunta, Respuesta::No);
        ventana.accion(caso.ruta)->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(guion.cumplido());
        const Mensaje& pregunta = guion.mensajes.back();
        EXPECT_EQ(pregunta.texto, caso.pregunta);
        EXPECT_EQ(pregunta.titulo, caso.titulo);
        EXPECT_EQ(pregunta.icono, Icono::Pregunta);
        EXPECT_EQ(pregunta.botones, Botones::SiNo);
        EXPECT_THAT(guion.notas, testing::IsEmpty());
    }
}

// One calendar at a time: while it is open its entry is off, and Aceptar gives the entry back.
TEST_F(MenuDeLaVentana, TheCalendarEntryIsOffWhileTheCalendarIsOpen)
{
    QAction* entrada = ventana.accion("Varios/Calendario");
    ASSERT_TRUE(entrada);
    entrada->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(ventana.abierta(pantallas::calendario.nombre));
    ventana.actualizar();
    EXPECT_FALSE(entrada->isEnabled());
    Formulario* calendario = app.abiertas.back();
    clic(calendario->findChild<QPushButton*>("cmdaceptar"));
    QApplication::processEvents();
    ventana.actualizar();
    EXPECT_FALSE(ventana.abierta(pantallas::calendario.nombre));
    EXPECT_TRUE(entrada->isEnabled());
}

// Each invoice list of Gestión Económica holds off only the entry that opened it, by its caption: the list of
// invoices, whose caption ends with a point, is not taken for the list by order, nor the other way round.
TEST_F(MenuDeLaVentana, EachInvoiceListHoldsOffOnlyItsOwnEntry)
{
    const QString f = "Gestión Ecónomica/Gestión de Propuestas de Minuta y Facturas/";
    QAction* emitidas = ventana.accion(f + "Facturas emitidas");
    QAction* segunOrden = ventana.accion(f + "Facturas según Orden");
    QAction* todas = ventana.accion(f + "Facturas y Propuestas de Minuta emitidas");
    ASSERT_TRUE(emitidas && segunOrden && todas);
    const auto abrirLista = [&](QAction* entrada) -> Formulario* {
        entrada->trigger();
        QApplication::processEvents();
        ventana.actualizar();
        return app.abiertas.empty() ? nullptr : app.abiertas.back();
    };

    Formulario* primera = abrirLista(emitidas);
    ASSERT_TRUE(primera);
    EXPECT_EQ(primera->windowTitle(), "Archivo de Facturas emitidas.");
    EXPECT_FALSE(emitidas->isEnabled());
    EXPECT_TRUE(segunOrden->isEnabled());
    EXPECT_TRUE(todas->isEnabled());

    Formulario* segunda = abrirLista(segunOrden);
    ASSERT_TRUE(segunda);
    EXPECT_EQ(segunda->windowTitle(), "Archivo de Facturas emitidas según Orden");
    EXPECT_FALSE(segunOrden->isEnabled());

    primera->terminar();
    QApplication::processEvents();
    ventana.actualizar();
    EXPECT_TRUE(emitidas->isEnabled());
    EXPECT_FALSE(segunOrden->isEnabled());
    segunda->terminar();
    QApplication::processEvents();
    ventana.actualizar();
    EXPECT_TRUE(segunOrden->isEnabled());
}

// Archivo's Salir waits for no screen to be at work, where the toolbar's exit is offered always; either asks,
// while the setting says so, with the information icon, and No leaves everything open.
TEST_F(MenuDeLaVentana, TheExitAsksWithItsIconAndTheMenusWaitsForNoScreen)
{
    QAction* salir = ventana.accion("Archivo/Salir");
    QAction* boton = ventana.barra()->findChild<QAction*>("CmdSalir");
    ASSERT_TRUE(salir && boton);
    Formulario* ficha = app.registro.abrirNoModal(app, pantallas::fichaCliente, Apertura{Accion::Ver, "00001"});
    ASSERT_TRUE(ficha);
    QApplication::processEvents();
    ventana.actualizar();
    EXPECT_FALSE(salir->isEnabled());
    EXPECT_TRUE(boton->isEnabled());

    app.ajustes._msgexit = true;
    guion.espera("¿Desea abandonar la Aplicación?", Respuesta::No);
    boton->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(guion.cumplido());
    const Mensaje& pregunta = guion.mensajes.back();
    EXPECT_EQ(pregunta.titulo, "TAVORIX");
    EXPECT_EQ(pregunta.icono, Icono::Informacion);
    EXPECT_EQ(pregunta.botones, Botones::SiNo);
    EXPECT_TRUE(ventana.isVisible());
    EXPECT_TRUE(ventana.abierta("ficha_cliente"));

    ficha->terminar();
    QApplication::processEvents();
    ventana.actualizar();
    EXPECT_TRUE(salir->isEnabled());
    guion.espera("¿Desea abandonar la Aplicación?", Respuesta::No);
    salir->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(ventana.isVisible());
}

// Asked by the desktop to close, the program refuses while a screen is open and otherwise asks, while the
// setting says so, before it goes; without the setting it goes at once.
TEST_F(MenuDeLaVentana, ADesktopCloseIsRefusedWhileAScreenIsOpenAndAskedOtherwise)
{
    Formulario* ficha = app.registro.abrirNoModal(app, pantallas::fichaCliente, Apertura{Accion::Ver, "00001"});
    ASSERT_TRUE(ficha);
    QApplication::processEvents();
    app.ajustes._msgexit = true;
    guion.espera("La aplicación TAVORIX se encuentra activa");
    ventana.close();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Informacion);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::Aceptar);
    EXPECT_TRUE(ventana.isVisible());
    EXPECT_TRUE(ventana.abierta("ficha_cliente"));

    ficha->terminar();
    QApplication::processEvents();
    guion.espera("Salir de la aplicación", Respuesta::No);
    ventana.close();
    ASSERT_TRUE(guion.cumplido());
    const Mensaje& pregunta = guion.mensajes.back();
    EXPECT_EQ(pregunta.texto, "Salir de la aplicación");
    EXPECT_EQ(pregunta.titulo, "TAVORIX");
    EXPECT_EQ(pregunta.icono, Icono::Informacion);
    EXPECT_EQ(pregunta.botones, Botones::SiNo);
    EXPECT_TRUE(ventana.isVisible());

    app.ajustes._msgexit = false;
    const std::size_t vistos = guion.mensajes.size();
    ventana.close();
    EXPECT_EQ(guion.mensajes.size(), vistos);
    EXPECT_FALSE(ventana.isVisible());
}

// Without the login there is no password to change, and the users register is open to everyone; with it, the
// password change is offered until its dialog is open.
TEST_F(MenuDeLaVentana, ThePasswordChangeIsOfferedOnlyWithTheLogin)
{
    QAction* clave = ventana.accion("Varios/Seguridad/Cambiar contraseña");
    QAction* registroDeUsuarios = ventana.accion("Varios/Seguridad/Registro de usuarios");
    ASSERT_TRUE(clave && registroDeUsuarios);
    app.ajustes._password = false;
    app.usuario = {};
    ventana.actualizar();
    EXPECT_FALSE(clave->isEnabled());
    EXPECT_TRUE(registroDeUsuarios->isEnabled());

    app.ajustes._password = true;
    app.usuario = {.id = "ADMINISTRA", .identificado = true, .supervisor = true};
    ventana.actualizar();
    EXPECT_TRUE(clave->isEnabled());
    bool apagada = true;
    alAbrirse([&](QWidget& cambio) {
        ventana.actualizar();
        apagada = !clave->isEnabled();
        clic(cambio.findChild<QPushButton*>("cmdCancel"));
    });
    clave->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(apagada);
    ventana.actualizar();
    EXPECT_TRUE(clave->isEnabled());
}

// The book of invoices holds its toolbar button off while it is open, and closing the economic history beside
// it does not give the button back.
TEST_F(MenuDeLaVentana, TheInvoiceBooksButtonStaysOffWhileTheBookIsOpen)
{
    QAction* boton = ventana.barra()->findChild<QAction*>("CmdVerfacturas");
    ASSERT_TRUE(boton);
    Formulario* libro = app.registro.abrirNoModal(app, pantallas::factVer);
    ASSERT_TRUE(libro);
    QApplication::processEvents();
    ventana.actualizar();
    EXPECT_FALSE(boton->isEnabled());
    Formulario* historial = app.registro.abrirNoModal(app, pantallas::resuVer);
    ASSERT_TRUE(historial);
    QApplication::processEvents();
    historial->terminar();
    QApplication::processEvents();
    ventana.actualizar();
    EXPECT_FALSE(boton->isEnabled());
    libro->terminar();
    QApplication::processEvents();
    ventana.actualizar();
    EXPECT_TRUE(boton->isEnabled());
}

// Each screen of the toolbar's table holds off its own button while it is open and gives it back when it
// closes; the lists and the other screens hold off none, so the technicians' list leaves its button alone,
// which only the technician's card holds off. The clients' table screen holds off the clients' button as their
// card does; the technicians' holds off nothing.
TEST_F(MenuDeLaVentana, EachScreenHoldsOffOnlyItsOwnToolbarButton)
{
    struct Caso {
        const char* descripcion;
        std::function<Formulario*()> abrir;
        const char* boton; ///< null: no button is held off
    };
    const Caso casos[] = {
        {"ficha_nueva", [&] { return app.registro.abrirNoModal(app, pantallas::fichaNueva); }, "CmdNuevo"},
        {"listados", [&] { return app.registro.abrirNoModal(app, pantallas::listados); }, "CmdListados"},
        {"ficha_encargo", editar(pantallas::fichaEncargo), "CmdEncargo"},
        {"ficha_colegiado", editar(pantallas::fichaColegiado), "CmdFichaPersonal"},
        {"ficha_sociedad", editar(pantallas::fichaSociedad), "CmdSociedad"},
        {"ficha_tecnico", editar(pantallas::fichaTecnico), "CmdTecnicos"},
        {"ficha_cliente", editar(pantallas::fichaCliente), "CmdClientes"},
        {"ficha_contrata", editar(pantallas::fichaContrata), "CmdContratas"},
        {"arbolcon", [&] { return app.registro.abrirNoModal(app, pantallas::arbolcon); }, "CmdContratos"},
        {"fact_ban", [&] { return app.registro.abrirNoModal(app, pantallas::factBan); }, "CmdBancos"},
        {"buscar_c TECNICO",
         [&] { return app.registro.abrirNoModal(app, pantallas::buscarC, {.opcion = "TECNICO"}); }, nullptr},
        {"buscar_c CLIENTE",
         [&] { return app.registro.abrirNoModal(app, pantallas::buscarC, {.opcion = "CLIENTE"}); }, nullptr},
        {"backup_imagenes", [&] { return app.registro.abrirNoModal(app, pantallas::backupImagenes); }, nullptr},
        {"clientes", [&] { return app.registro.abrirNoModal(app, pantallas::tablaClientes); }, "CmdClientes"},
        {"tecnicos", [&] { return app.registro.abrirNoModal(app, pantallas::tablaTecnicos); }, nullptr},
    };
    const auto apagados = [&] {
        ventana.actualizar();
        QStringList nombres;
        for (QAction* accion : ventana.barra()->actions())
            if (!accion->objectName().isEmpty() && !accion->isEnabled())
                nombres << accion->objectName();
        return nombres;
    };
    ASSERT_EQ(apagados(), QStringList());
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descripcion);
        Formulario* pantalla = caso.abrir();
        ASSERT_TRUE(pantalla);
        QApplication::processEvents();
        EXPECT_EQ(apagados(), caso.boton ? QStringList{caso.boton} : QStringList());
        pantalla->terminar();
        QApplication::processEvents();
        EXPECT_EQ(apagados(), QStringList());
    }
}

// The calculators of Gestión Económica keep a second one from opening beside them: any of them holds off the
// quota and processing-costs entries, and the fees and premium calculators hold off their own entry as well.
TEST_F(MenuDeLaVentana, AnOpenCalculatorHoldsOffTheQuotaEntriesAndItsOwn)
{
    const QString pad = "Gestión Ecónomica/";
    const QStringList entradas{"Cálculo de la Cuota de I.P.", "Cálculo de los costes de tramitación colegial",
                               "Estimación de costes profesionales",
                               "Cálculo de la Prima Complementaria S.R.C."};
    const auto encendidas = [&] {
        ventana.actualizar();
        QString estado;
        for (const QString& entrada : entradas) {
            QAction* accion = ventana.accion(pad + entrada);
            estado += !accion ? '?' : accion->isEnabled() ? '1' : '0';
        }
        return estado;
    };
    ASSERT_EQ(encendidas(), "1111");
    const struct {
        int entrada;
        const char* quedan;
    } casos[] = {{1, "0011"}, {2, "0001"}, {3, "0010"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(entradas[caso.entrada].toStdString());
        abrirMenus((pad + entradas[caso.entrada]).split('/'));
        QApplication::processEvents();
        Formulario* calculadora = ultimaAbierta();
        ASSERT_TRUE(calculadora);
        EXPECT_EQ(encendidas(), caso.quedan);
        calculadora->terminar();
        QApplication::processEvents();
        EXPECT_EQ(encendidas(), "1111");
    }
}

// Each pad and bar tells in the status bar what it does, in the words the program has always used, misspellings
// and double blanks included; those without a message tell nothing.
TEST_F(MenuDeLaVentana, EachPadAndBarHasItsStatusMessage)
{
    const struct {
        QStringList ruta;
        const char* mensaje;
    } entradas[] = {
        {{"Edición"}, "Modifica texto o la selección actual."},
        {{"Mantenimiento"}, "Gestión y Mantenimiento de Archivos"},
        {{"Documentos"}, "Gestión de encargos, contratos, documentos, ..."},
        {{"Gestión Ecónomica"},
         "Gestión de facturas y propuestas de minutas, Cálculo de la C.I.P., costes profesionales y prima complementaria de MUSAAT"},
        {{"Ventana"}, "Manipula ventanas, y muestra las ventanas Comandos y Vista."},
        {{"Varios"}, "Utilidades "},
        {{"Ayuda"}, ""},
        {{"Archivo", "Nuevo..."}, "Crea un nuevo documento"},
        {{"Archivo", "Abrir..."}, "Selecciona un encargo existente"},
        {{"Archivo", "Cerrar"}, "Guarda y cierra el documento actual"},
        {{"Archivo", "Guardar"}, "Guarda los cambios del documento actual"},
        {{"Archivo", "Configuración"},
         "Seleciona el Colegio de pertenecia del Colegiado y configura las variables de TAVORIX"},
        {{"Archivo", "Importar datos versión anterior"}, "Importación datos de versión anterior de TAVORIX"},
        {{"Archivo", "Imprimir..."}, "Imprimir Documento en edición"},
        {{"Archivo", "Imprimir Listados"}, "Listado por pantalla, Impresora o dirigido a archivo"},
        {{"Archivo", "Configurar impresión"}, "Configurar la impresora."},
        {{"Archivo", "Enviar e-mail"}, "Enviar correo electrónico"},
        {{"Archivo", "Salir"}, "Salir de TAVORIX"},
        {{"Edición", "Deshacer"}, "Deshace el último comando o acción."},
        {{"Edición", "Rehacer"}, "Repite el último comando o acción."},
        {{"Edición", "Cortar"}, "Quita la selección y la coloca en el Portapapeles."},
        {{"Edición", "Copiar"}, "Copia la selección al Portapapeles."},
        {{"Edición", "Pegar"}, "Pega el contenido del Portapapeles."},
        {{"Edición", "Borrar"}, "Quita la selección pero NO la coloca en el Portapapeles."},
        {{"Edición", "Seleccionar todo"}, "Selecciona todos los elementos o texto de la ventana actual."},
        {{"Mantenimiento", "Datos del Colegiado"}, "Abre la ficha de datos personales del Colegiado"},
        {{"Mantenimiento", "Arquitectos Técnicos"},
         "Gestiona el archivo de Aparejadores y Arquitectos Técnicos"},
        {{"Mantenimiento", "Sociedad Profesional"}, "Sociedad Profesional"},
        {{"Mantenimiento", "Sociedades Profesionales"}, "Gestiona el archivo de Sociedad Profesionales "},
        {{"Mantenimiento", "Técnicos y colaboradores"}, "Abre el archivo de técnicos y colaboradores"},
        {{"Mantenimiento", "Clientes"}, "Archivo de Clientes"},
        {{"Mantenimiento", "Constructores y Subcontratas"},
         "Archivo de Constructores, Contratistas y Subcontratas"},
        {{"Mantenimiento", "Moneda"}, "Selecionar la moneda de trabajo"},
        {{"Mantenimiento", "Bancos"}, "Consulta y edición de lista de Bancos, Cajas y otros "},
        {{"Mantenimiento", "Conceptos de Facturación"},
         "Permite la definición de Conceptos a utilizar en  Facturas y Minutas"},
        {{"Mantenimiento", "Colegios de Aparejadores y A.T."},
         "Consulta y directorio de Colegios de Aparejadores y Arquitectos Técnicos"},
        {{"Mantenimiento", "Colegios Profesionales"}, "Archivo de Colegios Profesionales"},
        {{"Mantenimiento", "Municipios"},
         "Consulta y Edición de los Municipios de la Provincia del Colegio actual"},
        {{"Mantenimiento", "Codigos Postales"}, "Consulta y edición de Códigos Postales"},
        {{"Mantenimiento", "Codificación trabajos profesionales"},
         "Codificación de los trabajos profesionales"},
        {{"Mantenimiento", "Costes profesionales"},
         "Generador de fórmulas para la estimación de costes profesionales"},
        {{"Mantenimiento", "C.I.P. (Tarifas Consejo General)"},
         "Generador de fórmulas para el Cálculo de la Cuota de I.P. según tablas del Consejo General"},
        {{"Mantenimiento", "C.I.P. (Códigos)"},
         "Generador de fórmulas para el cálculo de la Cuota de I. P. según codificación tipos intervención y obra"},
        {{"Mantenimiento", "Prima Regularizable S.R.C."},
         "Generador de fórmulas para el cálculo de la prima regularizable (M.U.S.A.A.T)"},
        {{"Mantenimiento", "Derechos de visado"}, "Tabla de derechos de visado"},
        {{"Mantenimiento", "Costes profesionales", "Generador de formulas"},
         "Generador de fórmulas para la estimacion de costes profesionales"},
        {{"Mantenimiento", "C.I.P. (Tarifas Consejo General)", "Generador de fórmulas"},
         "Generador de fórmulas para el cálculo de la Cuota de Intervención Profesional según tablas aprobadas por el Consejo General"},
        {{"Mantenimiento", "C.I.P. (Códigos)", "Generador de Fórmulas"},
         "Generador de fórmulas para el cálculo de la Cuota de Intervención Profesional por codificación"},
        {{"Mantenimiento", "Prima Regularizable S.R.C.", "Generador de fórmulas"},
         "Generador de fórmulas para el cálculo de la prima regularizable (MUSAAT)"},
        {{"Mantenimiento", "Prima Regularizable S.R.C.", "Tabla A. Coef. Ck"},
         "Mantenimiento de la tabla de coef. Ck  para el cálculo de la Prima regularizable o C.I.P."},
        {{"Mantenimiento", "Prima Regularizable S.R.C.", "Tabla B. Coef. Cc"},
         "Mantenimiento de la tabla de coef. Cc  para el cálculo de la Prima regularizable o C.I.P."},
        {{"Mantenimiento", "Prima Regularizable S.R.C.", "Tabla E"},
         "Mantenimiento de la tabla E  para el cálculo de la Prima regularizable o C.I.P."},
        {{"Mantenimiento", "Prima Regularizable S.R.C.", "Tabla G -Garantias-"},
         "Mantenimiento de la tabla de coef. G -Garantias-  para el cálculo de la Prima regularizable del Seguro de Responsabilidad Civil (M.U.S.A.A.T.)"},
        {{"Mantenimiento", "Derechos de visado", "Tabla para importes C.I.P. o Costes profesionales"},
         "Tablas para el cálculo de  los derechos de visado según importe de la C.I.P."},
        {{"Mantenimiento", "Derechos de visado", "Tabla para tipo intervención profesional"},
         "Tablas para el cálculo de los derechos de visado según intervención profesional"},
        {{"Documentos", "Encargo de Intervención Profesional"},
         "Crear y editar  ENCARGOS DE INTERVENCIÓN PROFESIONAL"},
        {{"Documentos", "Ver Encargo actual"}, "Visualiza los datos del Encargo Actual"},
        {{"Documentos", "Historial Económico"}, "Abre el examinador de Resumen económico de encargos"},
        {{"Documentos", "Gestión de Contratos"}, "Abre el examinador de CONTRATOS"},
        {{"Documentos", "Contrato de Prestación de Servicios"}, "Edita CONTRATO"},
        {{"Documentos", "Estudio y Análisis de Proyecto"}, "Crear y editar Estudio y Análisis de Proyecto"},
        {{"Documentos", "Certificados - Informes"}, "Crear y editar Certificados e Informes"},
        {{"Documentos", "Documentos"},
         "Generar y editar Documentos administrativos. Dirección de Obra, Certificado Final de la Dirección de Obra, ..."},
        {{"Documentos", "Final de Obra"},
         "Cumplimentar la Ficha de Estadística de final de obra para el Ministerio de Fomento"},
        {{"Documentos", "CTE. Ficha de materiales"},
         "Acceso a la ficha de materiales y justificación cumplimiento del CTE"},
        {{"Documentos", "Hoja de Presentación de documentos"},
         "Cumplimentar  la hoja de presentación de documentos al Colegio"},
        {{"Documentos", "Generar fichero de exportación DEC"},
         "Generar fichero de exportación DEC de los datos de la Nota-Encargo"},
        {{"Documentos", "Encargo de Intervención Profesional", "Gestión de Encargos"},
         "Gestiona el archivo de encargos -NOTA-ENCARGO DE INTERVENCIÓN PROFESIONAL-"},
        {{"Documentos", "Encargo de Intervención Profesional", "Nuevo Encargo"},
         "Nueva NOTA-ENCARGO DE INTERVENCIÓN PROFESIONAL"},
        {{"Documentos", "Encargo de Intervención Profesional", "Editar Encargo actual"},
         "Edita actual NOTA-ENCARGO DE INTERVENCIÓN PROFESIONAL"},
        {{"Documentos", "Encargo de Intervención Profesional", "Ver Encargo actual"},
         "Ver actual NOTA-ENCARGO DE INTERVENCIÓN PROFESIONAL"},
        {{"Documentos", "Estudio y Análisis de Proyecto", "Nuevo Estudio y Análisis de Proyecto"},
         "Nuevo Estudio y Análisis de Proyecto"},
        {{"Documentos", "Estudio y Análisis de Proyecto", "Editar actual Estudio y Análisis de Proyecto"},
         "Editar Estudio y Análisis de Proyecto"},
        {{"Documentos", "Estudio y Análisis de Proyecto", "Ver actual Estudio y Análisis de Proyecto"},
         "Ver Estudio y Análisis de Proyecto"},
        {{"Documentos", "Certificados - Informes", "Gestión de Certificados e Informes"},
         "Abre el archivo de Certificados y/o Informes"},
        {{"Documentos", "Certificados - Informes", "Nuevo Certificado o Informe"},
         "Nuevo Certificado o Informe"},
        {{"Documentos", "Certificados - Informes", "Editar actualCertificado o Informe"},
         "Editar actual Certificado o Informe"},
        {{"Documentos", "Certificados - Informes", "Ver actual Certificado o Informe"},
         "Ver actual Certificado o Informe"},
        {{"Documentos", "Documentos", "Gestión de Documentos"}, "Gestión de Documentos diversos "},
        {{"Documentos", "Documentos", "Nuevo Documento"}, "Nuevo Documento"},
        {{"Documentos", "Documentos", "Editar Documento actual"}, "Editar actual Documento"},
        {{"Documentos", "Documentos", "Ver Documento actual"}, "Ver actual Documento"},
        {{"Documentos", "Final de Obra", "Nueva ficha de Estadística de Final de Obra"},
         "Nueva Ficha de estadística de Final de Obra"},
        {{"Documentos", "Final de Obra", "Editar actual ficha de Estadística de Final de Obra"},
         "Editar actual Ficha de estadística de Final de Obra"},
        {{"Documentos", "Final de Obra", "Ver actual ficha de Estadística de Final de Obra"},
         "Ver actual Ficha de estadística de Final de Obra"},
        {{"Documentos", "Hoja de Presentación de documentos", "Gestión de Hojas de Presentación de Documentos"},
         "Crear y editar Hojas de Presentación de Documentos"},
        {{"Documentos", "Hoja de Presentación de documentos", "Nueva Hoja de Presentación"},
         "Crear una Hoja de Presentación de Documentos de actual encargo"},
        {{"Documentos", "Hoja de Presentación de documentos", "Editar actual Hoja de Presentación"},
         "Editar Hoja de Presentación de Documentos del actual Encargo"},
        {{"Documentos", "Hoja de Presentación de documentos", "Ver actual Hoja de Presentación"},
         "Ver Hoja de Presentación de Documentos de actual  encargo"},
        {{"Gestión Ecónomica", "Facturas y propuestas de Minuta"},
         "Abre el Formulario de Emisión de Facturas y Propuestas de minutas"},
        {{"Gestión Ecónomica", "Gestión de Propuestas de Minuta y Facturas"},
         "Archivo de Facturas y Propuestas de minutas"},
        {{"Gestión Ecónomica", "Libro de Facturas y Propuestas de Minuta"},
         "Abre el Libro de Facturas y Propuestas de Minuta"},
        {{"Gestión Ecónomica", "Libro de Ingresos"}, "Abre el Libro de Control de Ingresos"},
        {{"Gestión Ecónomica", "Cálculo de la Cuota de I.P."},
         "Realiza el cálculo de la Cuota de Intevención Profesional (C.I.P.)"},
        {{"Gestión Ecónomica", "Cálculo de los costes de tramitación colegial"},
         "Realiza el cálculo de los costes de tramitación colegial"},
        {{"Gestión Ecónomica", "Estimación de costes profesionales"},
         "Realiza la estimación de costes profesionales"},
        {{"Gestión Ecónomica", "Cálculo de la Prima Complementaria S.R.C."},
         "Realiza el Cálculo de la Prima regularizable de Seguro de Responsabilidad Civil (M.U.S.A.A.T.)"},
        {{"Gestión Ecónomica", "Gestión de Propuestas de Minuta y Facturas",
          "Facturas y Propuestas de Minuta emitidas"},
         "Archivo de Facturas y Propuestas de Minuta"},
        {{"Gestión Ecónomica", "Gestión de Propuestas de Minuta y Facturas", "Facturas emitidas"},
         "Archivo de Facturas"},
        {{"Gestión Ecónomica", "Gestión de Propuestas de Minuta y Facturas", "Propuestas de Minuta emitidas"},
         "Archivo de Propuestas de minutas"},
        {{"Gestión Ecónomica", "Gestión de Propuestas de Minuta y Facturas", "Facturas proforma emitidas"},
         "Archivo de facturas proforma"},
        {{"Gestión Ecónomica", "Gestión de Propuestas de Minuta y Facturas", "Facturas según Orden"},
         "Archivo de Facturas y Propuestas de minutas según orden"},
        {{"Ventana", "Organizar todo"}, "Organiza las ventanas como mosaicos que no se superponen."},
        {{"Ventana", "Ocultar"}, "Oculta la ventana activa."},
        {{"Ventana", "Ocultar todo"}, "Oculta todas las ventanas."},
        {{"Ventana", "Mostrar todo"}, "Muestra todas las ventanas ocultas."},
        {{"Ventana", "Recorrer"}, "Recorre todas las ventanas abiertas."},
        {{"Ventana", "Barra de herramientas ..."},
         "Establece el tamaño de los botones de la barra de herramientas"},
        {{"Varios", "Calculadora"}, ""},
        {{"Varios", "Calendario"}, "Calendario"},
        {{"Varios", "Cambio Pesetas/Euros"},
         "Informa del cambio de moneda Pesetas-Euros o  Euros-Pesetas de un valor introducido"},
        {{"Varios", "Compactar ficheros"},
         "Efectua la operación de eliminar definitivamente los registros borrados"},
        {{"Varios", "Reordenar ficheros"}, "Vuelve a reordenar las tablas de la Aplicación"},
        {{"Varios", "Generar indices"}, "Se generan nuevamente los indices de las tablas de la Aplicación"},
        {{"Varios", "Reconstruir Base de datos"}, "Se reconstruye la base de datos de la Aplicación"},
        {{"Varios", "Copias de Seguridad"}, "Realiza la copia de Seguridad de los datos de la Aplicación"},
        {{"Varios", "Seguridad"}, ""},
        {{"Varios", "Seguridad", "Cambiar contraseña"}, "Cambiar contraseña de usuario"},
        {{"Varios", "Seguridad", "Registro de usuarios"},
         "Altas, modificaciones y bajas de usuarios permitidos para el uso de la Aplicación"},
        {{"Ayuda", "Contenido"}, "Muestra el índice de la Ayuda"},
        {{"Ayuda", "Buscar ayuda sobre .."}, "Busca temas de Ayuda por palabra clave"},
        {{"Ayuda", "Solicitar Asistencia Técnica ..."}, "Solicitar asistencia técnica sobre TAVORIX"},
        {{"Ayuda", "Visitar Web del Colegio"}, ""},
        {{"Ayuda", "Actualizaciones del programa"}, ""},
        {{"Ayuda", "Acerca de ..."}, "Muestra la información sobre la Aplicación"},
    };
    for (const auto& [ruta, mensaje] : entradas) {
        SCOPED_TRACE(ruta.join(" / ").toStdString());
        QAction* accion = entradaDeMenu(*ventana.menuBar(), ruta);
        ASSERT_TRUE(accion);
        EXPECT_EQ(accion->statusTip(), QString(mensaje));
    }
}

// The toolbar shows the college list, then its buttons in their order, each with its tip and its status text;
// the calculations button, fifth, starts as "Cálculos" and offers its five calculations.
TEST_F(MenuDeLaVentana, TheToolbarsButtonsStandInOrderWithTheirTipsAndStatusTexts)
{
    const struct {
        const char* nombre;
        const char* consejo;
        const char* estado;
    } botones[] = {
        {"CmdEncargos", "Nota-Encargo de Intervención Profesional", "Nota-Encargo de Intervención Profesional"},
        {"CmdNuevo", "Nuevo", "Nuevo"},
        {"CmdImprimir", "Imprimir", "Imprimir. Vista previa y salida por impresora"},
        {"CmdListados", "Listados", "Listados. Vista previa y salida por impresora"},
        {"CmdEncargo", "Encargo actual", "Editar Encargo actual"},
        {"CmdVerEncargo", "Ver Encargo actual", "Ver datos del Encargo actual"},
        {"CmdFichaPersonal", "Datos del Colegiado", "Ficha de datos personales"},
        {"CmdSociedad", "Sociedad Profesional", "Mantenimiento del archivo de Sociedades Profesionales"},
        {"CmdTecnicos", "Tecnicos y Colaboradores", "Mantenimiento del achivo de Tecnicos y Colaboradores"},
        {"CmdClientes", "Clientes", "Mantenimiento del archivo de Clientes"},
        {"CmdContratas", "Constructores y Subcontratistas",
         "Mantenimiento del achivo de Constructores y Subcontratistas"},
        {"CmdContratos", "Gestión de Contratos", "Gestión y personalización de Contratos"},
        {"CmdContrato", "Contrato", "Contrato del Encargo actual"},
        {"CmdEstudios", "Estudio y Análisis de Proyecto", "Elaboración de estudio y análisis de proyecto"},
        {"CmdCertificados", "Certificados e Informes", "Certificados e Informes"},
        {"CmdDocumentos", "Documentos",
         "Documentos diversos: Comunicación de Dirección de Obra, Certificado Final de Obra, ..."},
        {"CmdFinal_O", "Ficha de estadística F.O.", "Ficha de estadística de Final de Obra"},
        {"Command1", "Ficha de estadística de materiales",
         "Ficha de estadística de materiales. Cumplimiento CTE"},
        {"CmdFacturas", "Gestión de Facturas y Minutas", "Gestión de facturas y minutas"},
        {"CmdFactura", "Minuta Encargo actual", "Factura / Minuta del Encargo actual"},
        {"CmdVerfacturas", "Examinador de Facturas y Minutas", "Ver facturas y minutas"},
        {"CmdBancos", "Ingresos y Gastos", "Control de ingresos y gastos"},
        {"CmdHojas", "Hoja de Presentación", "Hoja de Presentación de documentos al Colegio"},
        {"cmdBackup", "Copias de seguridad", "Copias de seguridad"},
        {"CmdSalir", "Salir de TAVORIX", "Salir de la Aplicación"},
    };
    QStringList orden;
    for (QAction* accion : ventana.barra()->actions()) {
        // The college list and the calculations button stand in the toolbar as widgets of their own.
        QWidget* control = ventana.barra()->widgetForAction(accion);
        orden << (accion->objectName().isEmpty() && control ? control->objectName() : accion->objectName());
    }
    orden.removeAll(QString());
    QStringList esperado{"ComboColegio"};
    for (const auto& b : botones)
        esperado << b.nombre;
    esperado.insert(5, "CmdCalcular");
    EXPECT_EQ(orden, esperado);
    for (const auto& [nombre, consejo, estado] : botones) {
        SCOPED_TRACE(nombre);
        QAction* accion = ventana.barra()->findChild<QAction*>(nombre);
        ASSERT_TRUE(accion);
        EXPECT_EQ(accion->toolTip(), QString(consejo));
        EXPECT_EQ(accion->statusTip(), QString(estado));
    }
    auto* calcular = ventana.barra()->findChild<QToolButton*>("CmdCalcular");
    ASSERT_TRUE(calcular && calcular->menu());
    EXPECT_EQ(calcular->toolTip(), "Cálculos");
    EXPECT_EQ(calcular->statusTip(), "Realizar cálculos de la C.I.P., Honorarios orientativos y S.R.C.");
    QStringList calculos;
    for (QAction* entrada : calcular->menu()->actions())
        calculos << entrada->text();
    EXPECT_EQ(calculos, (QStringList{"Cuota Intervención Profesional", "Costes de tramitación colegial",
                                     "Costes Profesionales", "Prima Complemetaria S.R.C.", "Calculadora"}));
}

// The viewer of the current commission, from the toolbar or from Documentos, opens beside the other screens at
// the top-left corner of the main window.
TEST_F(MenuDeLaVentana, TheCurrentCommissionsViewerOpensAtTheTopLeftCorner)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    ventana.resize(1200, 800);
    QApplication::processEvents();
    const std::function<void()> aperturas[] = {
        [&] { ventana.barra()->findChild<QAction*>("CmdVerEncargo")->trigger(); },
        [&] {
            abrirMenus({"Documentos", "Ver Encargo actual"});
        },
    };
    for (const auto& abrirVisor : aperturas) {
        abrirVisor();
        QApplication::processEvents();
        ASSERT_TRUE(ventana.abierta("verencargo"));
        Formulario* visor = ultimaAbierta();
        ASSERT_TRUE(visor);
        auto* marco = qobject_cast<QMdiSubWindow*>(visor->parentWidget());
        ASSERT_TRUE(marco) << "inside the main window";
        EXPECT_EQ(marco->pos(), QPoint(0, 0));
        visor->terminar();
        QApplication::processEvents();
    }
}

// Each bar that opens a screen is off while that screen is open, and on again once it has closed; it does not
// depend on which screen is in front, so a card opened beside it holds it off as well.
TEST_F(MenuDeLaVentana, EachBarIsOffWhileItsScreenIsOpen)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    const struct {
        const char* pantalla;
        QStringList ruta;
    } casos[] = {
        {"ficha_nueva", {"Archivo", "Nuevo..."}},
        {"ficha_encargo", {"Archivo", "Abrir..."}},
        {"listados", {"Archivo", "Imprimir Listados"}},
        {"ficha_colegiado", {"Mantenimiento", "Datos del Colegiado"}},
        {"ficha_sociedad", {"Mantenimiento", "Sociedad Profesional"}},
        {"moneda", {"Mantenimiento", "Moneda"}},
        {"bancos", {"Mantenimiento", "Bancos"}},
        {"concepto", {"Mantenimiento", "Conceptos de Facturación"}},
        {"colegios", {"Mantenimiento", "Colegios de Aparejadores y A.T."}},
        {"col_profesionales", {"Mantenimiento", "Colegios Profesionales"}},
        {"municip", {"Mantenimiento", "Municipios"}},
        {"c_postal", {"Mantenimiento", "Codigos Postales"}},
        {"tabla_in", {"Mantenimiento", "Codificación trabajos profesionales"}},
        {"for_cuota", {"Mantenimiento", "C.I.P. (Tarifas Consejo General)"}},
        {"tablad_i", {"Mantenimiento", "Derechos de visado"}},
        {"verencargo", {"Documentos", "Ver Encargo actual"}},
        {"resu_ver", {"Documentos", "Historial Económico"}},
        {"arbolcon", {"Documentos", "Gestión de Contratos"}},
        {"ficha_contrato", {"Documentos", "Contrato de Prestación de Servicios"}},
        {"ficha_estudio", {"Documentos", "Estudio y Análisis de Proyecto"}},
        {"ficha_documento", {"Documentos", "Documentos"}},
        {"ficha_finalobra", {"Documentos", "Final de Obra"}},
        {"gen_dec_2007", {"Documentos", "Generar fichero de exportación DEC"}},
        {"ficha_encargo", {"Documentos", "Encargo de Intervención Profesional", "Nuevo Encargo"}},
        {"ficha_certificado", {"Documentos", "Certificados - Informes", "Nuevo Certificado o Informe"}},
        {"ficha_hoja_presentacion",
         {"Documentos", "Hoja de Presentación de documentos", "Nueva Hoja de Presentación"}},
        {"ficha_factura", {"Gestión Ecónomica", "Facturas y propuestas de Minuta"}},
        {"fact_ver", {"Gestión Ecónomica", "Libro de Facturas y Propuestas de Minuta"}},
        {"fact_ban", {"Gestión Ecónomica", "Libro de Ingresos"}},
        {"euros", {"Varios", "Cambio Pesetas/Euros"}},
        {"backup_imagenes", {"Varios", "Copias de Seguridad"}},
        {"users_lista", {"Varios", "Seguridad", "Registro de usuarios"}},
        {"acerca_de", {"Ayuda", "Acerca de ..."}},
    };
    for (const auto& [nombre, ruta] : casos) {
        SCOPED_TRACE(std::string(nombre) + ": " + ruta.join(" / ").toStdString());
        QAction* accion = entrada(ruta);
        ASSERT_TRUE(accion);
        ventana.actualizar();
        ASSERT_TRUE(accion->isEnabled());
        QPointer<Formulario> pantalla = Registro::mostrar(app, app.registro.crearMuestra(app, nombre));
        QApplication::processEvents();
        ASSERT_TRUE(pantalla && ventana.abierta(nombre));
        ventana.actualizar();
        EXPECT_FALSE(accion->isEnabled());
        pantalla->terminar();
        QApplication::processEvents();
        ventana.actualizar();
        EXPECT_TRUE(accion->isEnabled());
        guion.mensajes.clear();
    }
}

// The toolbar's buttons of the current commission's papers are each held off by their own screen alone.
TEST_F(MenuDeLaVentana, EachPapersButtonIsHeldOffByItsScreen)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    const struct {
        const char* pantalla;
        const char* boton;
    } casos[] = {
        {"verencargo", "CmdVerEncargo"},
        {"ficha_contrato", "CmdContrato"},
        {"ficha_estudio", "CmdEstudios"},
        {"ficha_certificado", "CmdCertificados"},
        {"ficha_documento", "CmdDocumentos"},
        {"ficha_finalobra", "CmdFinal_O"},
        {"buscar_f", "CmdFacturas"},
        {"ficha_factura", "CmdFactura"},
        {"ficha_hoja_presentacion", "CmdHojas"},
    };
    const auto apagados = [&] {
        ventana.actualizar();
        QStringList nombres;
        for (QAction* accion : ventana.barra()->actions())
            if (!accion->objectName().isEmpty() && !accion->isEnabled())
                nombres << accion->objectName();
        return nombres;
    };
    ASSERT_EQ(apagados(), QStringList());
    for (const auto& [nombre, boton] : casos) {
        SCOPED_TRACE(nombre);
        QPointer<Formulario> pantalla = Registro::mostrar(app, app.registro.crearMuestra(app, nombre));
        QApplication::processEvents();
        ASSERT_TRUE(pantalla && ventana.abierta(nombre));
        EXPECT_EQ(apagados(), QStringList{boton});
        pantalla->terminar();
        QApplication::processEvents();
        EXPECT_EQ(apagados(), QStringList());
        guion.mensajes.clear();
    }
}

// What each of the toolbar's buttons opens, and how: the directory's lists wait for the user, each titled for
// its kind; the other screens open beside the others inside the main window.
TEST_F(MenuDeLaVentana, EachToolbarButtonOpensItsScreenModalOrBeside)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    const struct {
        const char* boton;
        const char* pantalla;
        bool modal;
        const char* titulo; ///< null: not looked at
    } casos[] = {
        {"CmdTecnicos", "buscar_c", true, "Técnicos y Colaboradores"},
        {"CmdClientes", "buscar_c", true, "Clientes"},
        {"CmdContratas", "buscar_c", true, "Constructores y Subcontratas"},
        {"CmdFacturas", "buscar_f", false, nullptr},
        {"CmdContratos", "arbolcon", false, nullptr},
        {"CmdVerfacturas", "fact_ver", false, nullptr},
        {"CmdBancos", "fact_ban", false, nullptr},
        {"CmdEncargo", "ficha_encargo", false, nullptr},
        {"CmdFichaPersonal", "ficha_colegiado", false, nullptr},
        {"CmdSociedad", "ficha_sociedad", false, nullptr},
        {"CmdListados", "listados", false, nullptr},
        {"CmdEstudios", "ficha_estudio", false, nullptr},
        {"CmdFinal_O", "ficha_finalobra", false, nullptr},
        {"CmdFactura", "ficha_factura", false, nullptr},
        {"CmdVerEncargo", "verencargo", false, nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        QString modal, titulo;
        alAbrirse([&](QWidget& ventanaModal) {
            modal = ventanaModal.property("pantalla").toString();
            titulo = ventanaModal.windowTitle();
            ventanaModal.close();
        });
        ventana.barra()->findChild<QAction*>(caso.boton)->trigger();
        QApplication::processEvents();
        if (caso.modal) {
            EXPECT_EQ(modal, caso.pantalla);
            if (caso.titulo) {
                EXPECT_EQ(titulo, caso.titulo);
            }
            continue;
        }
        EXPECT_TRUE(modal.isEmpty()) << modal.toStdString();
        Formulario* abierta = ultimaAbierta();
        ASSERT_TRUE(abierta);
        EXPECT_EQ(abierta->property("pantalla").toString(), caso.pantalla);
        EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(abierta->parentWidget())) << "inside the main window";
        abierta->terminar();
        QApplication::processEvents();
    }
}

// The lists and cards of Mantenimiento, Documentos and Gestión Económica open beside the other screens, each
// list titled by its kind or by the title its bar gives; the commission list and the settings wait for the
// user.
TEST_F(MenuDeLaVentana, EachMenuBarOpensItsScreenModalOrBeside)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    const struct {
        QStringList ruta;
        const char* pantalla;
        bool modal;
        const char* titulo; ///< null: not looked at
    } casos[] = {
        {{"Mantenimiento", "Arquitectos Técnicos"}, "buscar_c", false, "Arquitectos Tecnicos Colegiados"},
        {{"Mantenimiento", "Sociedades Profesionales"}, "buscar_c", false, "Sociedades Profesionales"},
        {{"Mantenimiento", "Datos del Colegiado"}, "ficha_colegiado", false, nullptr},
        {{"Documentos", "Certificados - Informes", "Gestión de Certificados e Informes"},
         "buscar_l",
         false,
         "Gestión de Certificados"},
        {{"Documentos", "Documentos", "Gestión de Documentos"}, "buscar_l", false, "Gestión de Documentos"},
        {{"Documentos", "Encargo de Intervención Profesional", "Gestión de Encargos"},
         "buscar_enc",
         true,
         "Encargos de Intervención Profesional"},
        {{"Gestión Ecónomica", "Gestión de Propuestas de Minuta y Facturas", "Facturas emitidas"},
         "buscar_f",
         false,
         "Archivo de Facturas emitidas."},
        {{"Gestión Ecónomica", "Gestión de Propuestas de Minuta y Facturas", "Facturas según Orden"},
         "buscar_f",
         false,
         "Archivo de Facturas emitidas según Orden"},
        {{"Archivo", "Configuración"}, "config", true, nullptr},
        {{"Documentos", "Ver Encargo actual"}, "verencargo", false, nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ruta.join(" / ").toStdString());
        QString modal, titulo;
        alAbrirse([&](QWidget& ventanaModal) {
            modal = ventanaModal.property("pantalla").toString();
            titulo = ventanaModal.windowTitle();
            ventanaModal.close();
        });
        abrirMenus(caso.ruta);
        QApplication::processEvents();
        if (caso.modal) {
            EXPECT_EQ(modal, caso.pantalla);
            if (caso.titulo) {
                EXPECT_EQ(titulo, caso.titulo);
            }
            continue;
        }
        EXPECT_TRUE(modal.isEmpty()) << modal.toStdString();
        Formulario* abierta = ultimaAbierta();
        ASSERT_TRUE(abierta);
        EXPECT_EQ(abierta->property("pantalla").toString(), caso.pantalla);
        EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(abierta->parentWidget())) << "inside the main window";
        if (caso.titulo) {
            EXPECT_EQ(abierta->windowTitle(), caso.titulo);
        }
        abierta->terminar();
        QApplication::processEvents();
    }
}

// A key follows the entries as they stand: once the last screen is closed by its close box, Imprimir's key does
// nothing, as its entry is off, and says nothing.
TEST_F(MenuDeLaVentana, AKeyOfAnEntryThatIsOffDoesNothing)
{
    Formulario* ficha = app.registro.abrirNoModal(app, pantallas::fichaCliente, Apertura{Accion::Ver, "00001"});
    ASSERT_TRUE(ficha);
    QApplication::processEvents();
    auto* marco = qobject_cast<QMdiSubWindow*>(ficha->parentWidget());
    ASSERT_TRUE(marco);
    marco->close();
    QApplication::processEvents();
    ASSERT_FALSE(ventana.abierta("ficha_cliente"));
    QApplication::setActiveWindow(&ventana);
    ventana.setFocus();
    pulsar(Qt::Key_I, Qt::ControlModifier);
    pulsar(Qt::Key_G, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.size();
}

// Organizar todo lays the screens inside the main window side by side: in a room that holds them so, none
// overlaps another, and each lies wholly inside it.
TEST_F(MenuDeLaVentana, OrganizarTodoLaysTheScreensAsTilesThatDoNotOverlap)
{
    ventana.resize(2200, 800);
    QApplication::processEvents();
    Formulario* colegios = app.registro.abrirNoModal(app, pantallas::colegios);
    Formulario* municipios = app.registro.abrirNoModal(app, pantallas::municip);
    ASSERT_TRUE(colegios && municipios);
    QApplication::processEvents();
    auto* escritorio = ventana.findChild<QMdiArea*>();
    ASSERT_TRUE(escritorio);
    auto* uno = qobject_cast<QMdiSubWindow*>(colegios->parentWidget());
    auto* otro = qobject_cast<QMdiSubWindow*>(municipios->parentWidget());
    ASSERT_TRUE(uno && otro);
    uno->move(0, 0);
    otro->move(10, 10);
    ASSERT_TRUE(uno->geometry().intersects(otro->geometry()));
    abrirMenus({"Ventana", "Organizar todo"});
    QApplication::processEvents();
    EXPECT_FALSE(uno->geometry().intersects(otro->geometry()))
        << uno->geometry().x() << "," << uno->geometry().y() << " " << otro->geometry().x() << ","
        << otro->geometry().y();
    const QRect sala = escritorio->viewport()->rect();
    EXPECT_TRUE(sala.contains(uno->geometry())) << "inside the room";
    EXPECT_TRUE(sala.contains(otro->geometry()));
    colegios->terminar();
    municipios->terminar();
    QApplication::processEvents();
}

// Screens that cannot shrink to their tiles keep the main window as large as it was: each stays inside the room
// for them, whole, rather than the window growing past the screen to hold them side by side.
TEST_F(MenuDeLaVentana, OrganizarTodoKeepsTheMainWindowsSizeForScreensWiderThanTheirTiles)
{
    ventana.resize(640, 520);
    QApplication::processEvents();
    Formulario* colegios = app.registro.abrirNoModal(app, pantallas::colegios);
    Formulario* municipios = app.registro.abrirNoModal(app, pantallas::municip);
    ASSERT_TRUE(colegios && municipios);
    QApplication::processEvents();
    auto* escritorio = ventana.findChild<QMdiArea*>();
    ASSERT_TRUE(escritorio);
    auto* uno = qobject_cast<QMdiSubWindow*>(colegios->parentWidget());
    auto* otro = qobject_cast<QMdiSubWindow*>(municipios->parentWidget());
    ASSERT_TRUE(uno && otro);
    ASSERT_GT(uno->minimumSizeHint().width() + otro->minimumSizeHint().width(), escritorio->viewport()->width())
        << "side by side they do not fit";
    abrirMenus({"Ventana", "Organizar todo"});
    QApplication::processEvents();
    EXPECT_EQ(ventana.size(), QSize(640, 520));
    const QRect sala = escritorio->viewport()->rect();
    EXPECT_TRUE(sala.contains(uno->geometry())) << "inside the room";
    EXPECT_TRUE(sala.contains(otro->geometry()));
    colegios->terminar();
    municipios->terminar();
    QApplication::processEvents();
}

// The window commands of Ventana act on the screens inside the main window: Ocultar hides the one in front,
// Mostrar todo brings back every hidden one, Ocultar todo hides them all, and Recorrer brings the next to the
// front.
TEST_F(MenuDeLaVentana, TheWindowCommandsHideShowAndCycleTheScreens)
{
    Formulario* colegios = app.registro.abrirNoModal(app, pantallas::colegios);
    Formulario* municipios = app.registro.abrirNoModal(app, pantallas::municip);
    ASSERT_TRUE(colegios && municipios);
    QApplication::processEvents();
    auto* escritorio = ventana.findChild<QMdiArea*>();
    ASSERT_TRUE(escritorio);
    const auto marco = [](Formulario* pantalla) {
        return qobject_cast<QMdiSubWindow*>(pantalla->parentWidget());
    };
    ASSERT_TRUE(marco(colegios) && marco(municipios));
    escritorio->setActiveSubWindow(marco(municipios));
    QApplication::processEvents();

    abrirMenus({"Ventana", "Ocultar"});
    QApplication::processEvents();
    EXPECT_FALSE(marco(municipios)->isVisible());
    EXPECT_TRUE(marco(colegios)->isVisible());

    abrirMenus({"Ventana", "Mostrar todo"});
    QApplication::processEvents();
    EXPECT_TRUE(marco(municipios)->isVisible());
    EXPECT_TRUE(marco(colegios)->isVisible());

    escritorio->setActiveSubWindow(marco(colegios));
    abrirMenus({"Ventana", "Recorrer"});
    QApplication::processEvents();
    EXPECT_EQ(escritorio->activeSubWindow(), marco(municipios));

    abrirMenus({"Ventana", "Ocultar todo"});
    QApplication::processEvents();
    EXPECT_FALSE(marco(municipios)->isVisible());
    EXPECT_FALSE(marco(colegios)->isVisible());
    abrirMenus({"Ventana", "Mostrar todo"});
    QApplication::processEvents();
    EXPECT_TRUE(marco(municipios)->isVisible());
    EXPECT_TRUE(marco(colegios)->isVisible());
    colegios->terminar();
    municipios->terminar();
    QApplication::processEvents();
}

// Each directory list of Mantenimiento holds off its own entry by the caption it shows, and only that one: the
// other lists can still be opened beside it.
TEST_F(MenuDeLaVentana, EachDirectoryListHoldsOffOnlyItsOwnEntry)
{
    const QStringList listas{"Arquitectos Técnicos", "Sociedades Profesionales", "Técnicos y colaboradores",
                             "Clientes", "Constructores y Subcontratas"};
    const auto encendidas = [&] {
        ventana.actualizar();
        QString estado;
        for (const QString& lista : listas) {
            QAction* accion = ventana.accion("Mantenimiento/" + lista);
            estado += !accion ? '?' : accion->isEnabled() ? '1' : '0';
        }
        return estado;
    };
    ASSERT_EQ(encendidas(), "11111");
    for (int n = 0; n < listas.size(); ++n) {
        SCOPED_TRACE(listas[n].toStdString());
        abrirMenus({"Mantenimiento", listas[n]});
        QApplication::processEvents();
        Formulario* lista = ultimaAbierta();
        ASSERT_TRUE(lista);
        QString esperado(listas.size(), '1');
        esperado[n] = '0';
        EXPECT_EQ(encendidas(), esperado);
        lista->terminar();
        QApplication::processEvents();
        EXPECT_EQ(encendidas(), "11111");
    }
}

// The print dialog holds off the toolbar's print button while it is open, whichever way it was opened.
TEST_F(MenuDeLaVentana, ThePrintDialogHoldsOffThePrintButtonWhileOpen)
{
    QAction* imprimir = ventana.barra()->findChild<QAction*>("CmdImprimir");
    ASSERT_TRUE(imprimir);
    abrirMenus({"Mantenimiento", "Datos del Colegiado"});
    QApplication::processEvents();
    ASSERT_TRUE(ventana.activa());
    ventana.actualizar();
    ASSERT_TRUE(imprimir->isEnabled());
    std::optional<bool> durante;
    alAbrirse([&](QWidget& dialogo) {
        ventana.actualizar();
        durante = imprimir->isEnabled();
        clic(dialogo.findChild<QPushButton*>("cancelar"));
    });
    clic(qobject_cast<QAbstractButton*>(ventana.barra()->widgetForAction(imprimir)));
    QApplication::processEvents();
    ASSERT_TRUE(durante);
    EXPECT_FALSE(*durante);
    ventana.actualizar();
    EXPECT_TRUE(imprimir->isEnabled());
}

// The entries that act on the screen in front are offered only while there is one, and those that change the
// configuration, import, maintain the tables or leave the program only while there is none.
TEST_F(MenuDeLaVentana, TheEntriesForTheScreenInFrontAndThoseForNoneTakeOppositeStates)
{
    const QStringList conPantalla{"Archivo/Cerrar",          "Archivo/Guardar", "Archivo/Imprimir...",
                                  "Edición/Deshacer",        "Edición/Rehacer", "Edición/Cortar",
                                  "Edición/Copiar",          "Edición/Pegar",   "Edición/Borrar",
                                  "Edición/Seleccionar todo"};
    const QStringList sinPantalla{"Archivo/Configuración",
                                  "Archivo/Importar datos versión anterior",
                                  "Archivo/Salir",
                                  "Varios/Compactar ficheros",
                                  "Varios/Reordenar ficheros",
                                  "Varios/Generar indices",
                                  "Varios/Reconstruir Base de datos"};
    const auto estados = [&](const QStringList& rutas) {
        ventana.actualizar();
        QString estado;
        for (const QString& ruta : rutas) {
            QAction* accion = ventana.accion(ruta);
            estado += !accion ? '?' : accion->isEnabled() ? '1' : '0';
        }
        return estado;
    };
    EXPECT_EQ(estados(conPantalla), QString(conPantalla.size(), '0'));
    EXPECT_EQ(estados(sinPantalla), QString(sinPantalla.size(), '1'));
    abrirMenus({"Mantenimiento", "Datos del Colegiado"});
    QApplication::processEvents();
    Formulario* ficha = ventana.activa();
    ASSERT_TRUE(ficha);
    EXPECT_EQ(estados(conPantalla), QString(conPantalla.size(), '1'));
    EXPECT_EQ(estados(sinPantalla), QString(sinPantalla.size(), '0'));
    ficha->terminar();
    QApplication::processEvents();
    EXPECT_EQ(estados(conPantalla), QString(conPantalla.size(), '0'));
    EXPECT_EQ(estados(sinPantalla), QString(sinPantalla.size(), '1'));
}

// From the menu, the password change is the logged-in user's: it names him, and his name cannot be typed over.
TEST_F(MenuDeLaVentana, TheMenusPasswordChangeIsTheLoggedInUsers)
{
    app.db.execute("INSERT INTO users (userid, user_tipo) VALUES ('ANALISTA', '1'), ('ADMINISTRA', '1')");
    app.ajustes._password = true;
    app.usuario = {.id = "ADMINISTRA", .identificado = true, .supervisor = true};
    ventana.actualizar();
    QString nombre;
    bool fijo = false;
    alAbrirse([&](QWidget& cambio) {
        auto* usuario = cambio.findChild<QLineEdit*>("txtUserName");
        if (usuario) {
            nombre = usuario->text();
            fijo = usuario->isReadOnly() || !usuario->isEnabled();
        }
        clic(cambio.findChild<QPushButton*>("cmdCancel"));
    });
    abrirMenus({"Varios", "Seguridad", "Cambiar contraseña"});
    QApplication::processEvents();
    EXPECT_EQ(nombre, "ADMINISTRA");
    EXPECT_TRUE(fijo);
}

// The toolbar has no close box and stays until the program ends: a right click on it offers no way to hide it.
TEST_F(MenuDeLaVentana, ARightClickOnTheToolbarOffersNoWayToHideIt)
{
    ventana.show();
    QStringList ofrecido;
    // A menu, if one shows, waits for its choice: it is read and closed once it shows.
    QTimer::singleShot(50, [&ofrecido] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* accion : menu->actions())
                ofrecido << accion->text();
            menu->close();
        }
    });
    QToolBar* barra = ventana.barra();
    const QPoint donde(barra->width() - 3, barra->height() / 2);
    QContextMenuEvent evento(QContextMenuEvent::Mouse, donde, barra->mapToGlobal(donde));
    QApplication::sendEvent(barra, &evento);
    QTest::qWait(100);
    EXPECT_TRUE(ofrecido.isEmpty()) << ofrecido.join('|').toStdString();
    EXPECT_TRUE(barra->isVisible());
}

// Salir from the menu goes at once while the setting does not ask; asked, a No leaves everything as it was,
// a later close of the window from the desktop asking again as it did before.
TEST_F(MenuDeLaVentana, SalirGoesAtOnceWithoutTheQuestionAndANoKeepsTheCloseAsItWas)
{
    app.ajustes._msgexit = true;
    guion.espera("¿Desea abandonar la Aplicación?", Respuesta::No);
    abrirMenus({"Archivo", "Salir"});
    QApplication::processEvents();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(ventana.isVisible());
    ASSERT_TRUE(entrada({"Archivo", "Salir"}));
    EXPECT_TRUE(entrada({"Archivo", "Salir"})->isEnabled());
    guion.espera("Salir de la aplicación", Respuesta::No);
    ventana.close();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(ventana.isVisible());

    app.ajustes._msgexit = false;
    const std::size_t vistos = guion.mensajes.size();
    abrirMenus({"Archivo", "Salir"});
    QApplication::processEvents();
    EXPECT_EQ(guion.mensajes.size(), vistos);
    EXPECT_FALSE(ventana.isVisible());
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A calculator opened from the toolbar's list stands beside the main window without holding it: it is not
// modal, and no button of the toolbar changes while it is open.
TEST_F(MenuDeLaVentana, ACalculatorOpenedFromTheToolbarChangesNoButton)
{
    const auto estados = [&] {
        ventana.actualizar();
        QStringList lista;
        for (const QToolButton* boton : ventana.barra()->findChildren<QToolButton*>())
            if (boton->isVisible())
                lista << boton->objectName() +
                             (boton->defaultAction() ? boton->defaultAction()->objectName() : "") +
                             (boton->isEnabled() ? "+" : "-");
        return lista;
    };
    const QStringList antes = estados();
    const struct {
        int metodo; ///< of the quota, which the first entry follows
        int posicion;
        const char* pantalla;
    } casos[] = {
        {1, 0, pantallas::calCip.nombre},  {2, 0, pantallas::calHono.nombre}, {3, 0, pantallas::calSrc.nombre},
        {4, 0, pantallas::calCipt.nombre}, {1, 1, pantallas::calCip.nombre},  {1, 2, pantallas::calHono.nombre},
        {1, 3, pantallas::calSrc.nombre},
    };
    for (const auto& [metodo, posicion, pantalla] : casos) {
        SCOPED_TRACE(testing::Message() << "método " << metodo << ", entrada " << posicion);
        app.ajustes._cip = metodo;
        elegirCalculo(posicion);
        Formulario* abierta = ultimaAbierta();
        ASSERT_TRUE(abierta);
        EXPECT_TRUE(ventana.abierta(pantalla));
        EXPECT_FALSE(abierta->isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(estados(), antes);
        abierta->terminar();
        QApplication::processEvents();
    }
}

// The entries for the processing costs, the fees and the premium open their calculator in its own mode and
// caption whatever the quota method, from the menu and from the toolbar alike; only the quota's entry follows
// it.
TEST_F(MenuDeLaVentana, TheCostsFeesAndPremiumEntriesOpenTheirOwnModeWhateverTheQuotaMethod)
{
    const struct {
        QString barra;
        int posicion; ///< in the toolbar's calculations
        const char* pantalla;
        QString titulo;
        bool costes; ///< shows the college's costs button in place of the tariff's description
    } casos[] = {
        {"Cálculo de los costes de tramitación colegial", 1, pantallas::calCip.nombre,
         "Cálculo de costes/derechos de visado y/o registro", true},
        {"Estimación de costes profesionales", 2, pantallas::calHono.nombre,
         "Estimación de costes profesionales", false},
        {"Cálculo de la Prima Complementaria S.R.C.", 3, pantallas::calSrc.nombre,
         "Cálculo de la Prima complementaria (MUSAAT)", false},
    };
    for (const int metodo : {1, 2, 3, 4, 5}) {
        app.ajustes._cip = metodo;
        for (const auto& caso : casos) {
            for (const bool desdeLaBarra : {false, true}) {
                SCOPED_TRACE(testing::Message() << "método " << metodo << ", " << caso.barra.toStdString()
                                                << (desdeLaBarra ? ", barra" : ", menú"));
                if (desdeLaBarra)
                    elegirCalculo(caso.posicion);
                else
                    abrirMenus({"Gestión Ecónomica", caso.barra});
                QApplication::processEvents();
                Formulario* abierta = ultimaAbierta();
                ASSERT_TRUE(abierta);
                EXPECT_TRUE(ventana.abierta(caso.pantalla));
                EXPECT_EQ(abierta->windowTitle(), caso.titulo);
                if (auto* info = abierta->findChild<QWidget*>("Cmdinfo1"))
                    EXPECT_EQ(info->isVisible(), caso.costes);
                else
                    EXPECT_FALSE(caso.costes);
                abierta->terminar();
                QApplication::processEvents();
            }
        }
    }
}

// The support entry opens the mail form in its support mode, to the support mailbox of the settings and with
// the college in its subject; the mail entry opens it blank; without a support mailbox the support entry says
// so.
TEST_F(MenuDeLaVentana, TheSupportEntryWritesToTheSettingsMailboxAndTheMailEntryToNobody)
{
    app.ajustes._emailconsulta = " soporte@example.test ";
    app.ajustes._nombrecol = " DORVENTAL ";
    const struct {
        QStringList ruta;
        QString titulo, destino, asunto, enviar;
        bool consulta;
    } casos[] = {
        {{"Ayuda", "Solicitar Asistencia Técnica ..."},
         "Consulta sobre TAVORIX  [soporte@example.test]",
         "soporte@example.test",
         "Consulta TAVORIX [DORVENTAL]",
         "Enviar consulta",
         true},
        {{"Archivo", "Enviar e-mail"}, "Envio de e-mail", "", "", "Enviar e-mail", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta.last().toStdString());
        abrirMenus(c.ruta);
        QApplication::processEvents();
        Formulario* abierta = ultimaAbierta();
        ASSERT_TRUE(abierta);
        EXPECT_TRUE(ventana.abierta("correo"));
        EXPECT_EQ(abierta->windowTitle(), c.titulo);
        auto* destino = abierta->findChild<QLineEdit*>("Textdestino");
        auto* asunto = abierta->findChild<QLineEdit*>("TextAsunto");
        ASSERT_TRUE(destino && asunto);
        EXPECT_EQ(destino->text(), c.destino);
        EXPECT_EQ(asunto->text(), c.asunto);
        EXPECT_EQ(destino->isEnabled(), !c.consulta);
        EXPECT_EQ(asunto->isEnabled(), !c.consulta);
        EXPECT_EQ(abierta->findChild<QAbstractButton*>("Enviar")->toolTip(), c.enviar);
        auto* errores = abierta->findChild<QAbstractButton*>("CheckErrores");
        EXPECT_EQ(errores && errores->isVisible(), c.consulta);
        EXPECT_TRUE(!c.consulta || errores->isChecked()) << "the error log goes with a support request";
        abierta->terminar();
        QApplication::processEvents();
    }

    app.ajustes._emailconsulta = "";
    guion.espera(
        "No es posible enviar mensajes de consulta\nSe desconoce la dirección de correo para consultas");
    abrirMenus({"Ayuda", "Solicitar Asistencia Técnica ..."});
    QApplication::processEvents();
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Error");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Stop);
    EXPECT_FALSE(ventana.abierta("correo"));
}

// Each list of the papers and of the invoices holds off its own entry alone, by the caption it takes, and an
// invoice list, whichever entry opened it, holds off the toolbar's invoice-list button as well.
TEST_F(MenuDeLaVentana, EachPapersAndInvoicesListHoldsOffItsOwnEntryAndTheInvoiceButton)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    const QString f = "Gestión Ecónomica/Gestión de Propuestas de Minuta y Facturas/";
    const struct {
        QString ruta;
        QString titulo;
        bool factura;
    } casos[] = {
        {"Documentos/Certificados - Informes/Gestión de Certificados e Informes", "Gestión de Certificados",
         false},
        {"Documentos/Documentos/Gestión de Documentos", "Gestión de Documentos", false},
        {"Documentos/Hoja de Presentación de documentos/Gestión de Hojas de Presentación de Documentos",
         "Gestión de Hojas de Presentación cumplimentadas", false},
        {f + "Facturas y Propuestas de Minuta emitidas", "Archivo de Facturas y Propuestas de Minutas emitidas",
         true},
        {f + "Propuestas de Minuta emitidas", "Archivo de Propuestas de Minutas emitidas", true},
        {f + "Facturas proforma emitidas", "Archivo de Facturas proforma emitidas", true},
    };
    QAction* boton = ventana.barra()->findChild<QAction*>("CmdFacturas");
    ASSERT_TRUE(boton);
    const auto apagadas = [&] {
        ventana.actualizar();
        QStringList rutas;
        for (const auto& caso : casos) {
            QAction* accion = ventana.accion(caso.ruta);
            if (!accion)
                rutas << "? " + caso.ruta;
            else if (!accion->isEnabled())
                rutas << caso.ruta;
        }
        if (!boton->isEnabled())
            rutas << "CmdFacturas";
        return rutas;
    };
    ASSERT_EQ(apagadas(), QStringList());
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ruta.toStdString());
        ventana.accion(caso.ruta)->trigger();
        QApplication::processEvents();
        Formulario* lista = ultimaAbierta();
        ASSERT_TRUE(lista);
        EXPECT_TRUE(lista->windowTitle().startsWith(caso.titulo)) << lista->windowTitle().toStdString();
        QStringList esperadas{caso.ruta};
        if (caso.factura)
            esperadas << "CmdFacturas";
        EXPECT_EQ(apagadas(), esperadas);
        lista->terminar();
        QApplication::processEvents();
        EXPECT_EQ(apagadas(), QStringList());
        guion.mensajes.clear();
    }
}

// A paper's card holds off its own entries of Documentos: the submenu itself where its bar names the card, else
// only the entries that open the card, the submenu and its list staying offered. The visa tables hold off the
// submenu of visa rights only for the table by amount.
TEST_F(MenuDeLaVentana, APapersCardHoldsOffItsSubmenuOrOnlyTheEntriesThatOpenIt)
{
    app.encargo = {"00001", "Edificio de 12 viviendas"};
    const QString e = "Documentos/Encargo de Intervención Profesional/";
    const QString c = "Documentos/Certificados - Informes/";
    const QString h = "Documentos/Hoja de Presentación de documentos/";
    const QString v = "Mantenimiento/Derechos de visado/";
    const struct {
        const char* pantalla;
        QStringList apagadas;
        QStringList ofrecidas;
    } casos[] = {
        {"ficha_encargo",
         {e + "Nuevo Encargo", e + "Editar Encargo actual", e + "Ver Encargo actual", "Archivo/Abrir..."},
         {"Documentos/Encargo de Intervención Profesional", e + "Gestión de Encargos"}},
        {"ficha_certificado",
         {c + "Nuevo Certificado o Informe", c + "Editar actualCertificado o Informe",
          c + "Ver actual Certificado o Informe"},
         {"Documentos/Certificados - Informes", c + "Gestión de Certificados e Informes"}},
        {"ficha_hoja_presentacion",
         {h + "Nueva Hoja de Presentación", h + "Editar actual Hoja de Presentación",
          h + "Ver actual Hoja de Presentación"},
         {"Documentos/Hoja de Presentación de documentos",
          h + "Gestión de Hojas de Presentación de Documentos"}},
        {"ficha_documento", {"Documentos/Documentos"}, {"Documentos/Certificados - Informes"}},
        {"ficha_estudio", {"Documentos/Estudio y Análisis de Proyecto"}, {"Documentos/Final de Obra"}},
        {"ficha_finalobra", {"Documentos/Final de Obra"}, {"Documentos/Estudio y Análisis de Proyecto"}},
        {"tablad_i", {"Mantenimiento/Derechos de visado"}, {}},
        {"tablad_v",
         {v + "Tabla para tipo intervención profesional"},
         {"Mantenimiento/Derechos de visado", v + "Tabla para importes C.I.P. o Costes profesionales"}},
    };
    const auto estado = [&](const QStringList& rutas) {
        ventana.actualizar();
        QString texto;
        for (const QString& ruta : rutas) {
            QAction* accion = entrada(ruta.split('/'));
            texto += !accion ? '?' : accion->isEnabled() ? '1' : '0';
        }
        return texto;
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla);
        const QStringList todas = caso.apagadas + caso.ofrecidas;
        ASSERT_EQ(estado(todas), QString(todas.size(), '1'));
        QPointer<Formulario> pantalla = Registro::mostrar(app, app.registro.crearMuestra(app, caso.pantalla));
        QApplication::processEvents();
        ASSERT_TRUE(pantalla && ventana.abierta(caso.pantalla));
        EXPECT_EQ(estado(caso.apagadas), QString(caso.apagadas.size(), '0'));
        EXPECT_EQ(estado(caso.ofrecidas), QString(caso.ofrecidas.size(), '1'));
        pantalla->terminar();
        QApplication::processEvents();
        EXPECT_EQ(estado(todas), QString(todas.size(), '1'));
        guion.mensajes.clear();
    }
}

// A screen hidden from the Ventana menu is no longer the one in front: the entries for the screen in front act
// on the one still shown, and with every screen hidden they are off and those for no screen are offered.
TEST_F(MenuDeLaVentana, AHiddenScreenIsNotTheOneInFront)
{
    Formulario* colegios = app.registro.abrirNoModal(app, pantallas::colegios);
    Formulario* municipios = app.registro.abrirNoModal(app, pantallas::municip);
    ASSERT_TRUE(colegios && municipios);
    QApplication::processEvents();
    auto* escritorio = ventana.findChild<QMdiArea*>();
    ASSERT_TRUE(escritorio);
    escritorio->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(municipios->parentWidget()));
    QApplication::processEvents();
    const QStringList conPantalla{"Archivo/Cerrar", "Archivo/Guardar", "Archivo/Imprimir...", "Edición/Copiar"};
    const QStringList sinPantalla{"Archivo/Configuración", "Archivo/Salir", "Varios/Compactar ficheros"};
    const auto estados = [&](const QStringList& rutas) {
        ventana.actualizar();
        QString estado;
        for (const QString& ruta : rutas) {
            QAction* accion = ventana.accion(ruta);
            estado += !accion ? '?' : accion->isEnabled() ? '1' : '0';
        }
        return estado;
    };

    abrirMenus({"Ventana", "Ocultar"});
    QApplication::processEvents();
    ASSERT_FALSE(municipios->isVisible());
    EXPECT_EQ(ventana.activa(), colegios);
    EXPECT_EQ(estados(conPantalla), "1111");
    QPointer<Formulario> vivo(colegios), oculto(municipios);
    abrirMenus({"Archivo", "Cerrar"});
    QApplication::processEvents();
    EXPECT_TRUE(!vivo || !vivo->isVisible()) << "Cerrar closes the screen shown";
    ASSERT_TRUE(oculto) << "and not the hidden one";

    abrirMenus({"Ventana", "Mostrar todo"});
    QApplication::processEvents();
    ASSERT_TRUE(oculto->isVisible());
    abrirMenus({"Ventana", "Ocultar todo"});
    QApplication::processEvents();
    ASSERT_FALSE(oculto->isVisible());
    EXPECT_EQ(estados(conPantalla), "0000");
    EXPECT_EQ(estados(sinPantalla), "111");
    abrirMenus({"Ventana", "Mostrar todo"});
    QApplication::processEvents();
    EXPECT_EQ(estados(conPantalla), "1111");
    EXPECT_EQ(estados(sinPantalla), "000");
    oculto->terminar();
    QApplication::processEvents();
}

// A hidden screen stays out of the way of the other window commands: Organizar todo lays out the screens shown
// and leaves it hidden, Recorrer passes it by, and closing the screen in front brings the next one shown.
TEST_F(MenuDeLaVentana, TheWindowCommandsPassAHiddenScreenBy)
{
    ventana.resize(2200, 800); // room for two screens side by side
    Formulario* colegios = app.registro.abrirNoModal(app, pantallas::colegios);
    Formulario* municipios = app.registro.abrirNoModal(app, pantallas::municip);
    Formulario* bancos = app.registro.abrirNoModal(app, pantallas::bancos);
    ASSERT_TRUE(colegios && municipios && bancos);
    QApplication::processEvents();
    auto* escritorio = ventana.findChild<QMdiArea*>();
    ASSERT_TRUE(escritorio);
    const auto marco = [](Formulario* pantalla) {
        return qobject_cast<QMdiSubWindow*>(pantalla->parentWidget());
    };
    escritorio->setActiveSubWindow(marco(municipios));
    abrirMenus({"Ventana", "Ocultar"});
    QApplication::processEvents();
    ASSERT_FALSE(marco(municipios)->isVisible());
    abrirMenus({"Ventana", "Organizar todo"});
    QApplication::processEvents();
    EXPECT_FALSE(marco(municipios)->isVisible());
    EXPECT_FALSE(marco(colegios)->geometry().intersects(marco(bancos)->geometry()));
    for (int vez = 0; vez < 3; ++vez) {
        abrirMenus({"Ventana", "Recorrer"});
        QApplication::processEvents();
        EXPECT_NE(ventana.activa(), nullptr);
        EXPECT_NE(ventana.activa(), municipios);
    }
    Formulario* delante = ventana.activa();
    ASSERT_TRUE(delante);
    Formulario* otra = delante == colegios ? bancos : colegios;
    abrirMenus({"Archivo", "Cerrar"});
    QApplication::processEvents(); // the screen closes
    QApplication::processEvents(); // and hands the front on
    EXPECT_EQ(ventana.activa(), otra);
    otra->terminar();
    municipios->terminar();
    QApplication::processEvents();
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

/// The main window with two screens opened from its menu, the bank register the active one.
class VentanasDelMenu : public ConVentana {
protected:
    void SetUp() override
    {
        elegirDelMenu("Mantenimiento/Clientes");
        elegirDelMenu("Mantenimiento/Bancos");
        area = ventana->findChild<QMdiArea*>();
        ASSERT_TRUE(area);
        ASSERT_EQ(area->subWindowList().size(), 2);
        ASSERT_TRUE(area->activeSubWindow());
        bancos = area->activeSubWindow();
        for (QMdiSubWindow* marco : area->subWindowList())
            if (marco != bancos)
                clientes = marco;
        ASSERT_TRUE(clientes);
    }

    QMdiArea* area = nullptr;
    QMdiSubWindow* bancos = nullptr;
    QMdiSubWindow* clientes = nullptr;
};

// The Ventana menu's window commands act on the screens inside the main window: Ocultar hides the active one,
// Ocultar todo every one, Mostrar todo brings the hidden ones back; Recorrer goes on to the next screen.
TEST_F(VentanasDelMenu, HideShowAndCycleTheScreens)
{
    elegirDelMenu("Ventana/Ocultar");
    EXPECT_FALSE(bancos->isVisible());
    EXPECT_TRUE(clientes->isVisible());
    elegirDelMenu("Ventana/Mostrar todo");
    EXPECT_TRUE(bancos->isVisible());
    EXPECT_TRUE(clientes->isVisible());

    elegirDelMenu("Ventana/Ocultar todo");
    EXPECT_FALSE(bancos->isVisible());
    EXPECT_FALSE(clientes->isVisible());
    // Hidden, the screens are still open, though none is the active one.
    ventana->actualizar();
    EXPECT_FALSE(entradaDelMenu("Mantenimiento/Bancos")->isEnabled());
    EXPECT_TRUE(entradaDelMenu("Archivo/Configuración")->isEnabled());
    elegirDelMenu("Ventana/Mostrar todo");
    EXPECT_TRUE(bancos->isVisible());
    EXPECT_TRUE(clientes->isVisible());

    area->setActiveSubWindow(bancos);
    QMdiSubWindow* antes = area->activeSubWindow();
    elegirDelMenu("Ventana/Recorrer");
    ASSERT_TRUE(area->activeSubWindow());
    EXPECT_NE(area->activeSubWindow(), antes);
}

// Organizar todo lays the screens side by side, none over another, in a room that holds them so.
TEST_F(VentanasDelMenu, ArrangeAllLeavesNoScreenOverAnother)
{
    ventana->resize(2200, 800);
    QApplication::processEvents();
    clientes->move(0, 0);
    bancos->move(10, 10);
    ASSERT_TRUE(clientes->geometry().intersects(bancos->geometry()));
    elegirDelMenu("Ventana/Organizar todo");
    EXPECT_FALSE(clientes->geometry().intersects(bancos->geometry()));
}

} // namespace
} // namespace tavorix::test
