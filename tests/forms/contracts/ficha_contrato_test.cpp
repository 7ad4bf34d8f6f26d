#include "clases/controles/cajas.h"
#include "clases/paginas_encargo.h"
#include "clases/pantallas/contratos.h"
#include "clases/pantallas/impresion.h"
#include "forms/contracts/arbol_contratos.h"
#include "forms/contracts/ficha_contrato.h"
#include "inicio/ventana_principal.h"
#include "platform/wordproc/document.h"
#include "prgs/contratos/contrato.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"
#include "varios/barra.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

class FichaContratoTest : public ConPantallas {
protected:
    FichaContratoTest() { cargarReferencia(app); }

    std::unique_ptr<FichaContrato> abrirContrato(const pantallas::PeticionContrato& peticion)
    {
        return abrirFicha<FichaContrato>(pantallas::fichaContrato, pantallas::aperturaDeContrato(peticion));
    }

    /// The list of models answered with the row given (rows in title order: seguridad y salud, dirección de la
    /// ejecución, informe, proyecto y dirección), or left with Escape.
    static void elegirModelo(QWidget& lista, int fila)
    {
        if (fila < 0) {
            pulsar(Qt::Key_Escape);
            return;
        }
        clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), fila);
        aceptarLista(lista);
    }

    void contratoGuardado(const QString& encargo, const QString& modelo)
    {
        Record fila = *contratoNuevo(app, encargo, modelo, "Modelo");
        fila.set(contrato.fecha_cont, Date(2024, 3, 15));
        guardarContrato(app, fila).require();
    }

    static void escribirEn(QWidget* caja, const QString& texto)
    {
        QTest::mouseClick(caja, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(texto);
    }
};

// A new contract of a commission starts with the defaults of a contract; saved, with a new title of the works
// that the user does not carry to the commission, it is stored as shown, the commission keeps its title and
// remembers the model, and the tree gets the contract's node under its model.
TEST_F(FichaContratoTest, ANewContractStartsWithItsDefaultsAndIsStoredWithItsNode)
{
    const QString modelo = QString("Informe, dictamen o valoración").leftJustified(120) + "contrato04";
    auto ficha = abrirContrato({"00002", "contrato04", 1, 1, modelo, false});
    ASSERT_TRUE(ficha);
    ASSERT_FALSE(ficha->cerradoAlAbrir());
    EXPECT_EQ(ficha->windowTitle(), "[Nuevo Contrato]");
    const Record& fila = ficha->fila();
    EXPECT_EQ(fila[contrato.denomina], "Reforma de cubierta en Béjar");
    EXPECT_EQ(fila[contrato.ayuntamie], "BÉJAR");
    EXPECT_EQ(fila[contrato.tipo_contr], "Informe, dictamen o valoración");
    EXPECT_EQ(fila[contrato.lugar_cont], app.ajustes._nombrecol);
    EXPECT_TRUE(fila[contrato.orde_letra]);
    EXPECT_TRUE(fila[contrato.resumen]);
    EXPECT_FALSE(fila[contrato.ordd_letra]);
    EXPECT_EQ(fila[contrato.plazo_pago], 30);
    EXPECT_EQ(fila[contrato.plazo_para], 6);
    EXPECT_EQ(fila[contrato.plazo_resc], 30);
    EXPECT_EQ(fila[contrato.porc_rescc], 20);
    EXPECT_EQ(fila[contrato.porc_resct], 20);
    EXPECT_EQ(fila[contrato.plazo_entr], 30);
    EXPECT_EQ(fila[contrato.porc_indem], 25);
    EXPECT_EQ(fila[contrato.porc_compl], 2.5_d);
    EXPECT_EQ(fila[contrato.cod_expte], "00002");
    EXPECT_EQ(fila[contrato.colegio], "DORVENTAL");
    EXPECT_EQ(fila[contrato.contrato], "contrato04");
    EXPECT_EQ(fila[contrato.moneda], "Euros");
    EXPECT_EQ(fila[contrato.titulo], "Arquitecta Técnica");
    EXPECT_EQ(fila[contrato.cod_orden], "00002-0004");
    EXPECT_EQ(fila[contrato.fecha_cont], Date());

    // Without a date the save is refused on the first page, in the date box.
    auto* paginas = ficha->findChild<QTabWidget*>("Pageframe1");
    ASSERT_TRUE(paginas);
    paginas->setCurrentIndex(2);
    guion.espera("Fecha del contrato desconocida");
    clic(ficha->boton("Cmdaceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Faltan datos");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(paginas->currentIndex(), 0);
    EXPECT_EQ(enfocado(), "fecha_cont");
    EXPECT_FALSE(contratoDe(app.db, "00002", "contrato04"));

    escribirEn(ficha->control(contrato.fecha_cont)->widget()->findChild<QLineEdit*>(), "15/03/2024");
    escribirEn(ficha->control(contrato.denomina)->widget(), "Reforma de la cubierta");
    const QString pregunta =
        "El título del Encargo ha sido modificado\n¿Desea confirmar la modificación del título del Encargo?";
    guion.espera(pregunta, Respuesta::No);
    clic(ficha->boton("Cmdaceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().texto, pregunta);
    EXPECT_EQ(guion.mensajes.back().titulo, "Título del encargo modificado");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_EQ(std::any_cast<QString>(ficha->resultado()), "00002-0004");

    const std::optional<Record> guardado = contratoDe(app.db, "00002", "contrato04");
    ASSERT_TRUE(guardado);
    EXPECT_EQ((*guardado)[contrato.denomina], "Reforma de la cubierta");
    EXPECT_EQ((*guardado)[contrato.fecha_cont], Date(2024, 3, 15));
    EXPECT_EQ((*guardado)[contrato.cod_orden], "00002-0004");
    EXPECT_EQ((*guardado)[contrato.porc_compl], 2.5_d);
    const Record encargo = app.db.find(encargos.codigo, "00002").value();
    EXPECT_EQ(encargo[encargos.titulo], "Reforma de cubierta en Béjar");
    EXPECT_EQ(encargo[encargos.mcontrato].trimmed(), "contrato04");
    EXPECT_EQ(app.db
                  .scalar("SELECT key || '|' || parent || '|' || text || '|' || descript || '|' || image FROM "
                          "arbol WHERE cod_expte = '00002' AND file = 'contrato04'")
                  .toText(),
              "21_|4_|Encargo: 00002 Reforma de cubierta en Béjar|Proyecto y dirección\nLocalidad: BÉJAR\n"
              "Cliente: Ana Álvarez Muñoz|dot");
}

// "..." changes the model: the type shows the chosen title up to its first comma, or whole; Cancelar stores
// none of it.
TEST_F(FichaContratoTest, TheModelChosenWithTheDotsGivesTheTypeUpToItsFirstComma)
{
    auto ficha = abrirContrato({"00001", "contrato02", 0, 1, {}, true});
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->windowTitle(), "Contrato");
    auto* puntos = ficha->findChild<QAbstractButton*>("cmdModelo");
    ASSERT_TRUE(puntos);
    auto* tipo = qobject_cast<QLineEdit*>(ficha->control(contrato.tipo_contr)->widget());
    ASSERT_TRUE(tipo);
    struct Caso {
        int fila;
        const char* tipo;
        const char* modelo;
    };
    for (const auto& [fila, texto, modelo] :
         {Caso{2, "Informe", "contrato04"}, {3, "Proyecto y dirección de obra", "contrato03"}}) {
        SCOPED_TRACE(texto);
        alAbrirse([fila](QWidget& lista) { elegirModelo(lista, fila); });
        clic(puntos);
        EXPECT_EQ(tipo->text(), texto);
        EXPECT_EQ(ficha->fila()[contrato.contrato].trimmed(), modelo);
    }
    clic(ficha->boton("Cmdcancelar"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(std::any_cast<QString>(ficha->resultado()), "");
    EXPECT_EQ(app.db.scalar("SELECT contrato || '|' || tipo_contr FROM contrato WHERE cod_orden = '00001-0002'")
                  .toText(),
              "contrato02|Coordinación de seguridad y salud");
}

// On a stored contract, Doc. Word without changes writes the document and leaves the card open; Imprimir
// saves, asks for the report under the node's text without its colons and closes the card.
TEST_F(FichaContratoTest, AStoredContractStaysOpenAfterWordAndClosesAfterPrinting)
{
    contratoGuardado("00002", "contrato01");
    auto ficha = abrirContrato({"00002", "contrato01", 0, 1, {}, true});
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->windowTitle(), "Contrato");

    const QString destino = test::outputFolder("samples") + "/contrato_existente.doc";
    QFile::remove(destino);
    alGuardarComo(destino);
    clic(ficha->boton("cmdword"));
    EXPECT_TRUE(QFile::exists(destino));
    EXPECT_TRUE(ficha->isVisible());

    std::optional<PeticionImpresion> impresion;
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion& p) -> Formulario* {
        impresion = p;
        return nullptr;
    });
    clic(ficha->boton("cmdimprimir"));
    ASSERT_TRUE(impresion);
    EXPECT_EQ(plantillaDe(impresion->archivo).toUpper(), "I_CONTRA.FRX");
    EXPECT_FALSE(impresion->logoyes);
    EXPECT_EQ(impresion->campo, "cod_orden");
    EXPECT_EQ(impresion->condcampo, "00002-0001");
    EXPECT_EQ(impresion->titulos,
              (std::array<QString, 4>{"EJEMPLAR PARA EL COLEGIO", "EJEMPLAR PARA EL CLIENTE",
                                      "EJEMPLAR PARA EL COLEGIADO", ""}));
    EXPECT_EQ(impresion->etiqueta.value_or(""), "Encargo 00002 Reforma de cubierta en Béjar");
    EXPECT_EQ(impresion->pctiposalida.value_or(""), "11100010");
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(std::any_cast<QString>(ficha->resultado()), "00002-0001");
}

// Which contract the card opens for a commission: a model is asked for when it has none, its only one is
// opened, and with several the user picks one; no commission, or none picked, opens nothing.
TEST_F(FichaContratoTest, TheCardOpensTheCommissionsContractOrAsksForOne)
{
    // No contract: the list of models, and a new contract of the model chosen.
    alAbrirse([](QWidget& lista) { elegirModelo(lista, 2); });
    auto nueva = abrirContrato({"00002", {}, 0, 0, {}, false});
    ASSERT_TRUE(nueva);
    ASSERT_FALSE(nueva->cerradoAlAbrir());
    EXPECT_EQ(nueva->windowTitle(), "[Nuevo Contrato]");
    EXPECT_EQ(nueva->fila()[contrato.contrato].trimmed(), "contrato04");
    nueva->close();

    // Its only contract, of the model it last saved.
    app.db.execute("UPDATE encargos SET mcontrato = 'contrato02' WHERE codigo = '00001'");
    auto unica = abrirContrato({"00001", {}, 0, 0, {}, false});
    ASSERT_TRUE(unica);
    ASSERT_FALSE(unica->cerradoAlAbrir());
    EXPECT_EQ(unica->windowTitle(), "Contrato");
    EXPECT_EQ(unica->fila()[contrato.cod_orden], "00001-0002");
    unica->close();

    // Several: the picker, and nothing when it is left.
    contratoGuardado("00001", "contrato04");
    alAbrirse([](QWidget& lista) {
        EXPECT_EQ(lista.windowTitle(), "Selecionar contrato del encargo 00001");
        pulsar(Qt::Key_Escape);
    });
    guion.espera("No ha seleccionado ningún contrato del encargo actual");
    auto ninguna = registro.crear(app, pantallas::fichaContrato,
                                  pantallas::aperturaDeContrato({"00001", {}, 0, 0, {}, false}));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Seleccionar contrato");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_TRUE(!ninguna || ninguna->cerradoAlAbrir());

    app.encargo = {};
    guion.espera("No existe Encargo seleccionado.\nNo es posible continuar con la opción solicitada.");
    auto sinEncargo =
        registro.crear(app, pantallas::fichaContrato, pantallas::aperturaDeContrato({{}, {}, 1, 1, {}, false}));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_TRUE(!sinEncargo || sinEncargo->cerradoAlAbrir());
}

// A new contract asked for on a commission whose last model has its contract: Yes and the same model again is
// refused as a duplicate; another model starts a new contract.
TEST_F(FichaContratoTest, AnotherContractOfTheLastModelIsRefusedAsADuplicate)
{
    app.db.execute("UPDATE encargos SET mcontrato = 'contrato02' WHERE codigo = '00001'");
    const QString pregunta =
        "ADVERTENCIA\nYa existe Contrato para el encargo seleccionado basado en el modelo:\n"
        "COORDINACIÓN DE SEGURIDAD Y SALUD\n\n¿Desea crear otro contrato para el mismo "
        "encargo profesional?";
    guion.espera(pregunta, Respuesta::Si);
    guion.espera(
        "Ya existe contrato para el encargo actual elaborado con el modelo seleccionado de COORDINACIÓN "
        "DE SEGURIDAD Y SALUD");
    alAbrirse([](QWidget& lista) { elegirModelo(lista, 0); });
    auto duplicado = registro.crear(app, pantallas::fichaContrato,
                                    pantallas::aperturaDeContrato({"00001", {}, 1, 1, {}, false}));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Duplicación de contrato");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_TRUE(!duplicado || duplicado->cerradoAlAbrir());

    guion.espera(pregunta, Respuesta::Si);
    alAbrirse([](QWidget& lista) { elegirModelo(lista, 3); });
    auto otro = abrirContrato({"00001", {}, 1, 1, {}, false});
    ASSERT_TRUE(otro);
    ASSERT_FALSE(otro->cerradoAlAbrir());
    const auto preguntado = std::ranges::find(guion.mensajes, pregunta, &Mensaje::texto);
    ASSERT_NE(preguntado, guion.mensajes.end());
    EXPECT_NE(preguntado->porDefecto, Respuesta::No) << "Sí is the default";
    EXPECT_EQ(otro->windowTitle(), "[Nuevo Contrato]");
    EXPECT_EQ(otro->fila()[contrato.contrato].trimmed(), "contrato03");
    EXPECT_EQ(otro->fila()[contrato.cod_orden], "00001-0003");
}

// From the main window, on a commission whose last model has its contract: Documentos, "Contrato de
// Prestación de Servicios" asks for a new contract, so it asks whether to make another, and No opens the
// stored one; the toolbar's "Contrato" opens the stored one beside the main window and is off meanwhile.
TEST_F(FichaContratoTest, TheMenuAsksForANewContractAndTheToolbarOpensTheCommissionsOwn)
{
    app.db.execute("UPDATE encargos SET mcontrato = 'contrato02' WHERE codigo = '00001'");
    app.encargo = {"00001", "Edificio de 12 viviendas y garaje en la calle Peña de Francia"};
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);

    guion.espera("ADVERTENCIA\nYa existe Contrato para el encargo seleccionado basado en el modelo:\n"
                 "COORDINACIÓN DE SEGURIDAD Y SALUD\n\n¿Desea crear otro contrato para el mismo encargo "
                 "profesional?",
                 Respuesta::No);
    QString visto;
    bool modal = false;
    alAbrirse([&](QWidget& abierta) {
        if (auto* ficha = dynamic_cast<FichaContrato*>(&abierta)) {
            visto = ficha->windowTitle() + " " + ficha->fila()[contrato.cod_orden];
            modal = ficha->isModal();
        }
        abierta.close();
    });
    ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Documentos", "Contrato de Prestación de Servicios"}));
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(visto, "Contrato 00001-0002");
    EXPECT_TRUE(modal) << "the menu's contract is modal, the toolbar's is not";

    QAction* entrada = ventana.barra()->findChild<QAction*>("CmdContrato");
    ASSERT_TRUE(entrada);
    auto* boton = qobject_cast<QAbstractButton*>(ventana.barra()->widgetForAction(entrada));
    ASSERT_TRUE(boton);
    EXPECT_EQ(boton->statusTip(), "Contrato del Encargo actual");
    const std::size_t mensajes = guion.mensajes.size();
    clic(boton);
    QApplication::processEvents();
    auto* ficha = dynamic_cast<FichaContrato*>(ventana.activa());
    ASSERT_TRUE(ficha);
    EXPECT_EQ(guion.mensajes.size(), mensajes);
    EXPECT_EQ(ficha->windowTitle(), "Contrato");
    EXPECT_EQ(ficha->fila()[contrato.cod_orden], "00001-0002");
    EXPECT_FALSE(ficha->isModal());
    ventana.actualizar();
    EXPECT_FALSE(boton->isEnabled());
    ficha->close();
    QApplication::processEvents();
    ventana.actualizar();
    EXPECT_TRUE(boton->isEnabled());
}

// The contract's card holds off the toolbar's "Contrato" however it was opened: modal from the menu, or from
// the contracts' tree, which holds off its own button meanwhile.
TEST_F(FichaContratoTest, TheCardHoldsOffItsToolbarButtonFromTheMenuAndFromTheTree)
{
    app.db.execute("UPDATE encargos SET mcontrato = 'contrato02' WHERE codigo = '00001'");
    app.encargo = {"00001", "Edificio de 12 viviendas y garaje en la calle Peña de Francia"};
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    const auto apagados = [&] {
        ventana.actualizar();
        QStringList nombres;
        for (QAction* accion : ventana.barra()->actions())
            if (!accion->objectName().isEmpty() && !accion->isEnabled())
                nombres << accion->objectName();
        return nombres;
    };
    ASSERT_EQ(apagados(), QStringList());
    Record otro = *contratoNuevo(app, "00002", "contrato01", "Modelo");
    otro.set(contrato.fecha_cont, Date(2024, 3, 15));
    guardarContrato(app, otro).require();

    guion.espera("ADVERTENCIA", Respuesta::No);
    QStringList mientras;
    alAbrirse([&](QWidget& ficha) {
        mientras = apagados();
        ficha.close();
    });
    ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Documentos", "Contrato de Prestación de Servicios"}));
    QApplication::processEvents();
    EXPECT_EQ(mientras, QStringList{"CmdContrato"});
    EXPECT_EQ(apagados(), QStringList());

    clic(qobject_cast<QAbstractButton*>(
        ventana.barra()->widgetForAction(ventana.barra()->findChild<QAction*>("CmdContratos"))));
    QApplication::processEvents();
    auto* arbol = dynamic_cast<ArbolContratos*>(ventana.activa());
    ASSERT_TRUE(arbol);
    EXPECT_EQ(apagados(), QStringList{"CmdContratos"});
    const auto modelos = arbol->vista()->findItems("Dirección de la ejecución de la obra",
                                                   Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(modelos.size(), 1);
    modelos.front()->setExpanded(true);
    ASSERT_EQ(modelos.front()->childCount(), 1);
    QTreeWidgetItem* contratoDelEncargo = modelos.front()->child(0);
    clicNodo(arbol->vista(), contratoDelEncargo);
    mientras.clear();
    alAbrirse([&](QWidget& ficha) {
        mientras = apagados();
        ficha.close();
    });
    clic(arbol->boton("cmdEditarContrato"));
    QApplication::processEvents();
    mientras.sort();
    EXPECT_EQ(mientras, QStringList({"CmdContrato", "CmdContratos"}));
    EXPECT_EQ(apagados(), QStringList{"CmdContratos"});
    arbol->close();
    QApplication::processEvents();
    EXPECT_EQ(apagados(), QStringList());
}

// The Word settings of a contract propose "Mi Contrato [" + commission + "]" in DOCS; the dialog cancelled
// keeps the proposals, so the document is written there all the same.
TEST_F(FichaContratoTest, TheWordDocumentCancelledInItsSettingsIsWrittenWhereTheyProposed)
{
    contratoGuardado("00002", "contrato01");
    auto ficha = abrirContrato({"00002", "contrato01", 0, 1, {}, true});
    ASSERT_TRUE(ficha);
    const QString propuesto = QDir(app.carpetas.trabajo).filePath("DOCS/Mi Contrato [00002].doc");
    QFile::remove(propuesto);
    QString destino;
    alAbrirse([&](QWidget& dialogo) {
        destino = dialogo.findChild<QLineEdit*>("destino")->text();
        clic(dialogo.findChild<QAbstractButton*>("cmdcancelar"));
    });
    clic(ficha->boton("cmdword"));
    EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(destino)), QDir::cleanPath(propuesto));
    QFile escrito(propuesto);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    const QByteArray contenido = escrito.readAll();
    EXPECT_TRUE(contenido.contains("REUNIDOS:"));
    EXPECT_TRUE(ficha->isVisible());
}

// The settings closed by their close box keep the proposals: the contract is written as "Mi Contrato [code]"
// in the documents' folder, a file left there by an earlier run replaced.
TEST_F(FichaContratoTest, TheWordSettingsClosedByTheirBoxWriteTheContractWhereTheyProposed)
{
    contratoGuardado("00002", "contrato01");
    auto ficha = abrirContrato({"00002", "contrato01", 0, 1, {}, true});
    ASSERT_TRUE(ficha);
    const QString propuesto = QDir(app.carpetas.trabajo).filePath("DOCS/Mi Contrato [00002].doc");
    QDir().mkpath(QFileInfo(propuesto).path());
    {
        QFile anterior(propuesto);
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly | QIODevice::Truncate));
        anterior.write("un contrato anterior");
    }
    alAbrirse([](QWidget& dialogo) { dialogo.close(); });
    clic(ficha->boton("cmdword"));
    QFile escrito(propuesto);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    const QByteArray contenido = escrito.readAll();
    EXPECT_TRUE(contenido.contains("REUNIDOS:"));
    EXPECT_FALSE(contenido.contains("un contrato anterior"));
}

// The close box asks nothing: what Validar stored stays, what was typed after it is given up, and the card
// answers that it saved nothing.
TEST_F(FichaContratoTest, TheCloseBoxKeepsWhatValidarStoredAndGivesUpTheRest)
{
    auto ficha = abrirContrato({"00001", "contrato02", 0, 1, {}, true});
    ASSERT_TRUE(ficha);
    QWidget* pago = ficha->control(contrato.forma_pago)->widget();
    auto* paginas = ficha->findChild<QTabWidget*>("Pageframe1");
    paginas->setCurrentIndex(1);
    escribirEn(pago, "al contado");
    clic(ficha->boton("cmdvalidar"));
    escribirEn(pago, "a plazos");
    ficha->close();
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_EQ(std::any_cast<QString>(ficha->resultado()), "");
    EXPECT_EQ(app.db.scalar("SELECT forma_pago FROM contrato WHERE cod_orden = '00001-0002'").toText(),
              "al contado");
}

// A new title of the works carried to the current commission on Yes: the commission is renamed, the program
// shows the new title, and the contract's node in the tree is made with it.
TEST_F(FichaContratoTest, ANewTitleConfirmedRenamesTheCommissionAndNamesTheNode)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    const QString modelo = QString("Informe, dictamen o valoración").leftJustified(120) + "contrato04";
    auto ficha = abrirContrato({"00002", "contrato04", 1, 1, modelo, false});
    ASSERT_TRUE(ficha);
    escribirEn(ficha->control(contrato.fecha_cont)->widget()->findChild<QLineEdit*>(), "15/03/2024");
    escribirEn(ficha->control(contrato.denomina)->widget(), "Reforma de la cubierta");
    guion.espera("El título del Encargo ha sido modificado", Respuesta::Si);
    clic(ficha->boton("Cmdaceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.titulo], "Reforma de la cubierta");
    EXPECT_EQ(app.encargo.titulo.trimmed(), "Reforma de la cubierta");
    EXPECT_EQ(
        app.db.scalar("SELECT text FROM arbol WHERE cod_expte = '00002' AND file = 'contrato04'").toText(),
        "Encargo: 00002 Reforma de la cubierta");
}

// A contract of a commission other than the current one renames its own commission on Yes; the program never
// shows the current commission under the other one's title: either the current one keeps its title, or the
// renamed one becomes current with its new title.
TEST_F(FichaContratoTest, ANewTitleOfAnotherCommissionNeverNamesTheCurrentOne)
{
    const QString propio = app.db.find(encargos.codigo, "00001").value()[encargos.titulo];
    app.encargo = {"00001", propio};
    const QString modelo = QString("Informe, dictamen o valoración").leftJustified(120) + "contrato04";
    auto ficha = abrirContrato({"00002", "contrato04", 1, 1, modelo, false});
    ASSERT_TRUE(ficha);
    escribirEn(ficha->control(contrato.fecha_cont)->widget()->findChild<QLineEdit*>(), "15/03/2024");
    escribirEn(ficha->control(contrato.denomina)->widget(), "Reforma de la cubierta");
    guion.espera("El título del Encargo ha sido modificado", Respuesta::Si);
    clic(ficha->boton("Cmdaceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.titulo], "Reforma de la cubierta");
    const std::pair actual{app.encargo.codigo, app.encargo.titulo.trimmed()};
    EXPECT_TRUE(actual == std::pair(QString("00001"), propio.trimmed()) ||
                actual == std::pair(QString("00002"), QString("Reforma de la cubierta")))
        << actual.first.toStdString() << " " << actual.second.toStdString();
}

// Doc. Word on a new contract asks to confirm it first: No does nothing, Yes without a date is refused, and no
// document is begun either way.
TEST_F(FichaContratoTest, WordOnANewContractAsksFirstAndNeedsItsDate)
{
    const QString modelo = QString("Informe, dictamen o valoración").leftJustified(120) + "contrato04";
    auto ficha = abrirContrato({"00002", "contrato04", 1, 1, modelo, false});
    ASSERT_TRUE(ficha);
    bool ajustes = false;
    alAbrirse([&](QWidget& dialogo) {
        ajustes = true;
        dialogo.close();
    });
    const QString confirmar = "¿Desea confirmar los datos introducidos para el encargo actual?\n\nReforma de "
                              "cubierta en Béjar\nObjeto del Encargo: Proyecto y dirección";
    guion.espera(confirmar, Respuesta::No);
    clic(ficha->boton("cmdword"));
    guion.espera(confirmar, Respuesta::Si);
    guion.espera("Fecha del contrato desconocida");
    clic(ficha->boton("cmdword"));
    ASSERT_TRUE(guion.cumplido());
    QApplication::processEvents();
    EXPECT_FALSE(ajustes);
    EXPECT_FALSE(contratoDe(app.db, "00002", "contrato04"));
    EXPECT_TRUE(ficha->isVisible());
}

// The contract's date box is dated today whenever it receives the focus, and the refusal of a contract without
// a date is one such time: the user comes back to a box that already proposes today, and Aceptar then takes it.
TEST_F(FichaContratoTest, ARefusedContractWithoutADateComesBackToTodayInItsBox)
{
    const QString modelo = QString("Informe, dictamen o valoración").leftJustified(120) + "contrato04";
    auto ficha = abrirContrato({"00002", "contrato04", 1, 1, modelo, false});
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->fila()[contrato.fecha_cont], Date());
    guion.espera("Fecha del contrato desconocida");
    clic(ficha->boton("cmdvalidar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(enfocado(), "fecha_cont");
    auto* texto = ficha->control(contrato.fecha_cont)->widget()->findChild<QLineEdit*>();
    ASSERT_TRUE(texto);
    EXPECT_EQ(texto->text(), app.hoy().toString());
    EXPECT_EQ(ficha->fila()[contrato.fecha_cont], app.hoy());
}

// A new contract without a date refused from the last page, by each button that saves it: the first page is
// shown again with the user in the date box, which proposes today.
TEST_F(FichaContratoTest, ADateRefusedFromAnotherPageBringsTheUserBackToTheFirst)
{
    const QString modelo = QString("Informe, dictamen o valoración").leftJustified(120) + "contrato04";
    const QString confirmar = "¿Desea confirmar los datos introducidos para el encargo actual?\n\nReforma de "
                              "cubierta en Béjar\nObjeto del Encargo: Proyecto y dirección";
    for (const char* boton : {"cmdaceptar", "cmdvalidar", "cmdimprimir", "cmdword"}) {
        SCOPED_TRACE(boton);
        auto ficha = abrirContrato({"00002", "contrato04", 1, 1, modelo, false});
        ASSERT_TRUE(ficha);
        auto* paginas = ficha->findChild<QTabWidget*>();
        ASSERT_TRUE(paginas);
        int plazos = -1;
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->tabText(i) == "Plazos e Indemnización")
                plazos = i;
        ASSERT_GT(plazos, 0);
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(plazos).center());
        ASSERT_EQ(paginas->currentIndex(), plazos);
        if (QString(boton) == "cmdimprimir" || QString(boton) == "cmdword")
            guion.espera(confirmar, Respuesta::Si);
        guion.espera("Fecha del contrato desconocida");
        QAbstractButton* pulsado = ficha->boton(boton);
        if (!pulsado)
            for (QPushButton* b : ficha->findChildren<QPushButton*>())
                if (b->isVisible() && b->text().contains("Aceptar"))
                    pulsado = b;
        ASSERT_TRUE(pulsado);
        clic(pulsado);
        ASSERT_TRUE(guion.cumplido());
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_EQ(paginas->currentIndex(), 0);
        EXPECT_EQ(enfocado(), "fecha_cont");
        EXPECT_EQ(ficha->fila()[contrato.fecha_cont], app.hoy());
        EXPECT_FALSE(contratoDe(app.db, "00002", "contrato04"));
    }
}

// A stored contract takes its college and currency again from its commission when it is opened, and keeps
// in the place and the town hall only what their fields hold, however much their boxes let the user type.
TEST_F(FichaContratoTest, AStoredContractFollowsItsCommissionsCollegeAndCurrencyAndCutsLongTexts)
{
    contratoGuardado("00002", "contrato01");
    app.db.execute("UPDATE contrato SET colegio = 'TOLEDO', moneda = 'Euros' WHERE cod_expte = '00002'");
    app.db.execute("UPDATE encargos SET colegio = 2, moneda = 'PTA' WHERE codigo = '00002'");
    auto ficha = abrirContrato({"00002", "contrato01", 0, 1, {}, true});
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->windowTitle(), "Contrato");
    EXPECT_EQ(ficha->fila()[contrato.colegio], "ALBACETE");
    EXPECT_EQ(ficha->fila()[contrato.moneda], "Pesetas");

    const QString largo = "Ayuntamiento de Santa María de los Llanos";
    for (const auto* campo : {&contrato.lugar_cont, &contrato.ayuntamie}) {
        QWidget* caja = ficha->control(*campo)->widget();
        auto* linea = qobject_cast<QLineEdit*>(caja);
        if (!linea)
            linea = caja->findChild<QLineEdit*>();
        ASSERT_TRUE(linea);
        escribirEn(linea, largo);
    }
    clic(ficha->boton("cmdvalidar"));
    const Record guardado =
        app.db.first(contrato, where(contrato.cod_expte, "00002").also(contrato.contrato, "contrato01"))
            .value();
    EXPECT_EQ(guardado[contrato.colegio], "ALBACETE");
    EXPECT_EQ(guardado[contrato.moneda], "Pesetas");
    EXPECT_EQ(guardado[contrato.lugar_cont], largo.left(30));
    EXPECT_EQ(guardado[contrato.ayuntamie], largo.left(30));
}

// Doc. Word on a stored contract whose data were changed saves it as Aceptar does and, once the document is
// written, closes the card answering that it saved.
TEST_F(FichaContratoTest, WordOnAChangedStoredContractSavesWritesAndCloses)
{
    contratoGuardado("00002", "contrato01");
    auto ficha = abrirContrato({"00002", "contrato01", 0, 1, {}, true});
    ASSERT_TRUE(ficha);
    QWidget* caja = ficha->control(contrato.lugar_cont)->widget();
    auto* linea = qobject_cast<QLineEdit*>(caja);
    if (!linea)
        linea = caja->findChild<QLineEdit*>();
    ASSERT_TRUE(linea);
    escribirEn(linea, "Béjar");

    const QString destino = test::outputFolder("samples") + "/contrato_cambiado.doc";
    QFile::remove(destino);
    alGuardarComo(destino);
    clic(ficha->boton("cmdword"));
    EXPECT_TRUE(QFile::exists(destino));
    EXPECT_FALSE(ficha->isVisible());
    const Record guardado =
        app.db.first(contrato, where(contrato.cod_expte, "00002").also(contrato.contrato, "contrato01"))
            .value();
    EXPECT_EQ(guardado[contrato.lugar_cont], "Béjar");
    EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.mcontrato], "contrato01");
}

// Validar on a new contract stores what Aceptar stores, the commission's last model and the contract's node
// included, and keeps the card open; from then on the contract is a stored one, so a second Validar gives it
// no second node and no warning about one.
TEST_F(FichaContratoTest, ValidarStoresANewContractWithItsNodeOnce)
{
    app.db.execute("UPDATE encargos SET mcontrato = '' WHERE codigo = '00002'");
    const QString modelo = QString("Informe, dictamen o valoración").leftJustified(120) + "contrato04";
    auto ficha = abrirContrato({"00002", "contrato04", 1, 1, modelo, false});
    ASSERT_TRUE(ficha);
    escribirEn(ficha->control(contrato.fecha_cont)->widget()->findChild<QLineEdit*>(), "15/03/2024");
    clic(ficha->boton("cmdvalidar"));
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_TRUE(contratoDe(app.db, "00002", "contrato04"));
    EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.mcontrato].trimmed(), "contrato04");
    const QString nodos = "SELECT count(*) FROM arbol WHERE cod_expte = '00002' AND file = 'contrato04'";
    EXPECT_EQ(app.db.scalar(nodos).toText(), "1");

    escribirEn(ficha->control(contrato.lugar_cont)->widget(), "Béjar");
    clic(ficha->boton("cmdvalidar"));
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(app.db.scalar(nodos).toText(), "1");
    EXPECT_EQ(contratoDe(app.db, "00002", "contrato04").value()[contrato.lugar_cont], "Béjar");
    EXPECT_EQ(app.db.count(contrato, where(contrato.cod_expte, "00002").also(contrato.contrato, "contrato04")),
              1);
}

// Doc. Word on a new contract confirmed with a date stores it and its node, writes the document and leaves
// the card open; the contract is then a stored one, so the next Doc. Word asks nothing and saves nothing.
TEST_F(FichaContratoTest, WordOnAConfirmedNewContractStoresItOnceAndStaysOpen)
{
    const QString modelo = QString("Informe, dictamen o valoración").leftJustified(120) + "contrato04";
    auto ficha = abrirContrato({"00002", "contrato04", 1, 1, modelo, false});
    ASSERT_TRUE(ficha);
    escribirEn(ficha->control(contrato.fecha_cont)->widget()->findChild<QLineEdit*>(), "15/03/2024");
    const QString destino = test::outputFolder("samples") + "/contrato_confirmado.doc";
    const auto escribir = [&] {
        QFile::remove(destino);
        alGuardarComo(destino);
        clic(ficha->boton("cmdword"));
    };
    guion.espera("¿Desea confirmar los datos introducidos para el encargo actual?\n\nReforma de cubierta en "
                 "Béjar\nObjeto del Encargo: Proyecto y dirección",
                 Respuesta::Si);
    escribir();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_TRUE(QFile::exists(destino));
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(contratoDe(app.db, "00002", "contrato04").value()[contrato.fecha_cont], Date(2024, 3, 15));
    const QString nodos = "SELECT count(*) FROM arbol WHERE cod_expte = '00002' AND file = 'contrato04'";
    EXPECT_EQ(app.db.scalar(nodos).toText(), "1");

    const std::size_t mensajes = guion.mensajes.size();
    escribir();
    EXPECT_EQ(guion.mensajes.size(), mensajes) << guion.mensajes.back().texto.toStdString();
    EXPECT_TRUE(QFile::exists(destino));
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(app.db.scalar(nodos).toText(), "1");
}

// "..." opens the list of models on the card's model: the contract's own at first, then the one chosen last.
TEST_F(FichaContratoTest, TheDotsOpenTheModelsOnTheCardsModel)
{
    contratoGuardado("00002", "contrato04");
    auto ficha = abrirContrato({"00002", "contrato04", 0, 1, {}, true});
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->windowTitle(), "Contrato");
    auto* puntos = ficha->findChild<QAbstractButton*>("cmdModelo");
    ASSERT_TRUE(puntos);
    for (const auto& [enLista, elegida] : {std::pair{2, 3}, std::pair{3, -1}}) {
        SCOPED_TRACE(enLista);
        int vista = -9;
        alAbrirse([&vista, elegida](QWidget& lista) {
            vista = lista.findChild<QAbstractItemView*>("Grid1")->currentIndex().row();
            elegirModelo(lista, elegida);
        });
        clic(puntos);
        EXPECT_EQ(vista, enLista);
    }
    EXPECT_EQ(ficha->fila()[contrato.contrato].trimmed(), "contrato03");
}

// A stored contract whose model has lost its node in the tree is still saved: the card reports the fault of
// the tree, under the title of the contracts, and Aceptar then closes it as after any save.
TEST_F(FichaContratoTest, AStoredContractIsSavedEvenWhenItsModelHasNoNode)
{
    contratoGuardado("00002", "contrato01");
    auto ficha = abrirContrato({"00002", "contrato01", 0, 1, {}, true});
    ASSERT_TRUE(ficha);
    app.db.execute("DELETE FROM arbol WHERE file = 'contrato01' AND trim(parent) = '20_'");
    escribirEn(ficha->control(contrato.lugar_cont)->widget(), "Béjar");
    guion.espera("Ha ocurrido un error en la actualización de los modelos de contratos");
    clic(ficha->boton("Cmdaceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Contratos");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(contratoDe(app.db, "00002", "contrato01").value()[contrato.lugar_cont], "Béjar");
    EXPECT_FALSE(ficha->isVisible());
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Beside its own pages the contract card shows the commission read-only: its clients and members with their
// shares, its data, its project authors, site directors and college charges.
TEST_F(FichaContratoTest, TheCardShowsTheCommissionsPagesBesideItsOwn)
{
    auto ficha = abrirContrato({"00001", "contrato02", 0, 1, {}, true});
    ASSERT_TRUE(ficha);
    auto* encargo = ficha->findChild<PaginasEncargo*>();
    ASSERT_TRUE(encargo);
    EXPECT_TRUE(encargo->isVisible());
    QStringList paginas;
    for (int i = 0; i < encargo->count(); ++i)
        paginas << encargo->tabText(i);
    EXPECT_EQ(paginas, QStringList({"Cliente", "Colegiados", "Datos del Encargo", "Autor de Proyecto",
                                    "Director de Obra", "Gastos"}));
    const auto nombres = [](QTableView* rejilla) {
        QStringList lista;
        for (int f = 0; f < rejilla->model()->rowCount(); ++f)
            lista << rejilla->model()->index(f, 0).data().toString().trimmed();
        lista.sort();
        return lista;
    };
    EXPECT_EQ(nombres(encargo->clientes()), QStringList({"Ana Álvarez Muñoz", "Promociones Peñalba, S.L."}));
    EXPECT_EQ(nombres(encargo->colegiados()), QStringList({"Andrés Ortega Peña", "Begoña Núñez Arroyo"}));
    for (QLineEdit* caja : encargo->findChildren<QLineEdit*>())
        EXPECT_TRUE(caja->isReadOnly() || !caja->isEnabled()) << caja->objectName().toStdString();
}

// The contract's code stands above the pages, read-only: it is in sight on each page the user turns to.
TEST_F(FichaContratoTest, TheContractsCodeIsInSightOnEveryPage)
{
    auto ficha = abrirContrato({"00001", "contrato02", 0, 1, {}, true});
    ASSERT_TRUE(ficha);
    auto* codigo = qobject_cast<QLineEdit*>(ficha->control(contrato.cod_orden)->widget());
    ASSERT_TRUE(codigo);
    auto* paginas = ficha->findChild<QTabWidget*>("Pageframe1");
    ASSERT_TRUE(paginas);
    for (int pagina = paginas->count() - 1; pagina >= 0; --pagina) {
        SCOPED_TRACE(paginas->tabText(pagina).toStdString());
        clicPestana(*ficha, pagina, "Pageframe1");
        ASSERT_EQ(paginas->currentIndex(), pagina);
        EXPECT_TRUE(codigo->isVisible());
        EXPECT_EQ(codigo->text().trimmed(), "00001-0002");
        EXPECT_TRUE(codigo->isReadOnly() || !codigo->isEnabled());
    }
}

// A template the user writes over the contract's own may read the clauses of the contract printed: those of its
// model, declarations first, once each, whatever other contracts of the model there are.
TEST_F(FichaContratoTest, APrintedContractsTemplateReadsTheClausesOfItsModelOnce)
{
    contratoGuardado("00002", "contrato01");
    contratoGuardado("00001", "contrato01");
    {
        const QDir informes(app.carpetas.ruta("REPORTS"));
        QFile plantilla(informes.filePath("i_contra.FRX"));
        ASSERT_TRUE(plantilla.open(QIODevice::WriteOnly | QIODevice::Truncate));
        plantilla.write(
            "title Contrato\nsource ordenclausulas\n\ndetail 5\n"
            "  text 0 0 150 5 = \"<\" + tipo + \"|\" + alltrim(textsimple) + \"|\" + cod_orden + \">\"\n");
    }
    QStringList esperadas;
    for (const Record& fila : app.db.select(
             "SELECT tipo, textsimple FROM clausul WHERE contrato = 'contrato01' ORDER BY tipo, orden"))
        esperadas << fila.value(0).toText() + "|" + fila.value(1).toText().trimmed() + "|00002-0001";
    ASSERT_FALSE(esperadas.isEmpty());
    ASSERT_TRUE(esperadas.front().startsWith('D'));

    auto ficha = abrirContrato({"00002", "contrato01", 0, 1, {}, true});
    ASSERT_TRUE(ficha);
    QString archivo;
    alAbrirse([&](QWidget& dialogo) {
        clicCelda(dialogo.findChild<QListWidget*>("salidas"), int(Salida::Txt));
        archivo = dialogo.findChild<QLineEdit*>("archivo")->text();
        if (!QFileInfo(archivo).dir().exists())
            guion.espera("¿Permite que TAVORIX cree dicha carpeta?", Respuesta::Si);
        clic(dialogo.findChild<QPushButton*>("aceptar"));
    });
    clic(ficha->boton("cmdimprimir"));
    QFile escrito(archivo);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly)) << archivo.toStdString();
    const QString texto = QString::fromUtf8(escrito.readAll());
    QStringList impresas;
    for (qsizetype desde = texto.indexOf('<'); desde >= 0; desde = texto.indexOf('<', desde + 1))
        impresas << texto.mid(desde + 1, texto.indexOf('>', desde) - desde - 1);
    EXPECT_EQ(impresas, esperadas);
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The Word settings of a contract propose Arial (or its installed twin) of 10 points, justified, the page
// number at the foot's right, no logo (its box greyed) and Word left closed, as a Word document.
TEST_F(FichaContratoTest, TheContractsWordSettingsProposeTheirOwnFormat)
{
    contratoGuardado("00002", "contrato01");
    auto ficha = abrirContrato({"00002", "contrato01", 0, 1, {}, true});
    ASSERT_TRUE(ficha);
    bool visto = false;
    alAbrirse([&](QWidget& dialogo) {
        visto = true;
        EXPECT_EQ(dialogo.findChild<QComboBox*>("fuente")->currentText(), wordproc::availableFont("Arial"));
        EXPECT_EQ(dialogo.findChild<QComboBox*>("tamano")->currentText(), "10");
        EXPECT_TRUE(dialogo.findChild<QAbstractButton*>("alinear4")->isChecked());
        EXPECT_TRUE(dialogo.findChild<QAbstractButton*>("numeropagina")->isChecked());
        EXPECT_TRUE(dialogo.findChild<QAbstractButton*>("posicion6")->isChecked());
        auto* logo = dialogo.findChild<QAbstractButton*>("logo");
        EXPECT_FALSE(logo->isChecked());
        EXPECT_FALSE(logo->isEnabled());
        EXPECT_FALSE(dialogo.findChild<QAbstractButton*>("abrirword")->isChecked());
        EXPECT_EQ(dialogo.findChild<QComboBox*>("tipoarchivo")->currentData().toInt(), 0);
        clic(dialogo.findChild<QAbstractButton*>("cmdcancelar"));
    });
    clic(ficha->boton("cmdword"));
    EXPECT_TRUE(visto);
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A title of the works that the user would not carry to the commission is asked about at every save while it
// still differs from the commission's: No keeps the commission's title and stores the contract as shown, and
// the next Validar and Aceptar ask again.
TEST_F(FichaContratoTest, ATitleKeptApartIsAskedAboutAtEverySave)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    contratoGuardado("00002", "contrato04");
    auto ficha = abrirContrato({"00002", "contrato04", 0, 1, {}, true});
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    escribirEn(ficha->control(contrato.denomina)->widget(), "Reforma de la cubierta");
    const QString pregunta = "El título del Encargo ha sido modificado\n"
                             "¿Desea confirmar la modificación del título del Encargo?";
    for (const char* boton : {"cmdvalidar", "cmdvalidar", "Cmdaceptar"}) {
        SCOPED_TRACE(boton);
        guion.espera(pregunta, Respuesta::No);
        clic(ficha->boton(boton));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.titulo].trimmed(),
                  "Reforma de cubierta en Béjar");
        EXPECT_EQ(app.db.scalar("SELECT denomina FROM contrato WHERE cod_expte = '00002'").toText().trimmed(),
                  "Reforma de la cubierta");
    }
}

} // namespace
} // namespace tavorix::test
