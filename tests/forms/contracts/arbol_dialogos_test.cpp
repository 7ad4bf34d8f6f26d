#include "clases/controles/cajas.h"
#include "clases/lista.h"
#include "clases/pantallas/contratos.h"
#include "clases/pantallas/impresion.h"
#include "forms/contracts/arbol_contratos.h"
#include "forms/contracts/clausula.h"
#include "forms/contracts/ficha_contrato.h"
#include "forms/contracts/ordenar.h"
#include "inicio/ventana_principal.h"
#include "prgs/contratos/arbol.h"
#include "prgs/contratos/clausulas.h"
#include "prgs/contratos/contrato.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

class ArbolYDialogos : public ConPantallas {
protected:
    ArbolYDialogos() { cargarReferencia(app); }

    /// A dated contract of the commission made from the model, stored with its node in the tree.
    void contratoGuardado(const QString& encargo, const QString& modelo)
    {
        Record fila = *contratoNuevo(app, encargo, modelo, "Modelo");
        fila.set(contrato.fecha_cont, Date(2024, 3, 15));
        guardarContrato(app, fila).require();
    }

    static QTreeWidgetItem* nodo(QTreeWidget* arbol, const QString& texto)
    {
        const auto nodos = arbol->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
        return nodos.isEmpty() ? nullptr : nodos.front();
    }

    /// The commission picker of the tree answered with the row given, or left with Cancelar.
    static void elegirEncargo(QWidget& lista, int fila)
    {
        if (fila < 0) {
            for (QPushButton* boton : lista.findChildren<QPushButton*>())
                if (boton->isVisible() && boton->text().contains("Cancelar")) {
                    clic(boton);
                    return;
                }
            ADD_FAILURE() << "the commission picker shows no Cancelar";
            return;
        }
        clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), fila);
        aceptarLista(lista);
    }

    int contratosDe(const QString& encargo)
    {
        return app.db.scalar("SELECT count(*) FROM contrato WHERE cod_expte = ?", {encargo}).toNumber().toInt();
    }
};

// New contract from a model: a commission that already has a contract of that model is refused by name, one
// that has a contract of another model is asked first, and a picker left with Cancelar adds nothing.
TEST_F(ArbolYDialogos, ANewContractIsRefusedOrAskedForByTheContractsTheCommissionHas)
{
    contratoGuardado("00001", "contrato01");
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    const int antes = contratosDe("00001");

    QTreeWidgetItem* direccion = nodo(arbol.vista(), "Dirección de la ejecución de la obra");
    ASSERT_TRUE(direccion);
    direccion->setExpanded(false);
    clicNodo(arbol.vista(), direccion);
    alAbrirse([](QWidget& lista) { elegirEncargo(lista, 0); });
    guion.espera("Ya existe Contrato para el encargo 00001");
    clic(arbol.boton("cmdNuevoContrato"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().texto, "ADVERTENCIA\nYa existe Contrato para el encargo 00001 basado en el "
                                           "modelo: \nDIRECCIÓN DE LA EJECUCIÓN DE LA OBRA\n\n");
    EXPECT_EQ(guion.mensajes.back().titulo, "Nuevo Contrato");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_TRUE(direccion->isExpanded());
    EXPECT_EQ(direccion->childCount(), 1);

    QTreeWidgetItem* informe = nodo(arbol.vista(), "Informe, dictamen o valoración");
    ASSERT_TRUE(informe);
    clicNodo(arbol.vista(), informe);
    bool fichaAbierta = false;
    alAbrirse([&](QWidget& lista) {
        alAbrirse([&](QWidget&) { fichaAbierta = true; });
        elegirEncargo(lista, 0);
    });
    const QString pregunta =
        "ADVERTENCIA\nYa existe Contrato para el encargo seleccionado basado en el modelo: "
        "\nDIRECCIÓN DE LA EJECUCIÓN DE LA OBRA\n\n¿Desea crear otro contrato para el mismo "
        "encargo profesional?";
    guion.espera(pregunta, Respuesta::No);
    clic(arbol.boton("cmdNuevoContrato"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().texto, pregunta);
    EXPECT_EQ(guion.mensajes.back().titulo, "Nuevo Contrato");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_NE(guion.mensajes.back().porDefecto, Respuesta::No) << "Sí is the default";
    QApplication::processEvents();
    EXPECT_FALSE(fichaAbierta);
    EXPECT_EQ(informe->childCount(), 0);

    const std::size_t mensajes = guion.mensajes.size();
    alAbrirse([](QWidget& lista) { elegirEncargo(lista, -1); });
    clic(arbol.boton("cmdNuevoContrato"));
    EXPECT_EQ(guion.mensajes.size(), mensajes);
    EXPECT_EQ(informe->childCount(), 0);
    EXPECT_EQ(contratosDe("00001"), antes);
    EXPECT_TRUE(arbol.isVisible());
}

// A double click on a contract opens it in the card while the tree stands aside; the tree comes back when the
// card closes. Eliminar contrato answered No keeps the node and the contract.
TEST_F(ArbolYDialogos, AContractIsOpenedByItsNodeAndKeptWhenItsDeletionIsDeclined)
{
    contratoGuardado("00001", "contrato01");
    const QString codigo =
        app.db.scalar("SELECT cod_orden FROM contrato WHERE cod_expte = '00001' AND contrato = 'contrato01'")
            .toText();
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    QTreeWidgetItem* modelo = nodo(arbol.vista(), "Dirección de la ejecución de la obra");
    ASSERT_TRUE(modelo);
    modelo->setExpanded(true);
    ASSERT_EQ(modelo->childCount(), 1);
    const QString texto = modelo->child(0)->text(0);

    bool vista = false;
    alAbrirse([&](QWidget& ventanaFicha) {
        auto* ficha = dynamic_cast<FichaContrato*>(&ventanaFicha);
        ASSERT_TRUE(ficha);
        vista = true;
        EXPECT_FALSE(arbol.isVisible());
        EXPECT_EQ(ficha->fila()[contrato.cod_orden], codigo);
        EXPECT_EQ(ficha->fila()[contrato.contrato].trimmed(), "contrato01");
        ficha->close();
    });
    clicNodo(arbol.vista(), modelo->child(0), true);
    ASSERT_TRUE(vista);
    EXPECT_TRUE(arbol.isVisible());

    QTreeWidgetItem* contratoNodo = nodo(arbol.vista(), texto);
    ASSERT_TRUE(contratoNodo);
    clicNodo(arbol.vista(), contratoNodo);
    ASSERT_TRUE(arbol.boton("cmdEliminarContrato")->isEnabled());
    guion.espera("¿Desea eliminar el Contrato?\n" + texto.trimmed(), Respuesta::No);
    clic(arbol.boton("cmdEliminarContrato"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Eliminar Contrato");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Informacion);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_TRUE(nodo(arbol.vista(), texto));
    EXPECT_TRUE(contratoDe(app.db, "00001", "contrato01"));
}

// Back from the card of a contract opened with "Editar Contrato", the tree reads its nodes again: a title
// renamed in the card names the contract's node, which stays selected.
TEST_F(ArbolYDialogos, BackFromTheContractsCardTheTreeShowsItsNodeAsStored)
{
    contratoGuardado("00001", "contrato01");
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& pantalla = dynamic_cast<ArbolContratos&>(*ventana);
    QTreeWidgetItem* modelo = nodo(pantalla.vista(), "Dirección de la ejecución de la obra");
    ASSERT_TRUE(modelo);
    modelo->setExpanded(true);
    ASSERT_EQ(modelo->childCount(), 1);
    clicNodo(pantalla.vista(), modelo->child(0));
    alAbrirse([&](QWidget& ventanaFicha) {
        auto* ficha = dynamic_cast<FichaContrato*>(&ventanaFicha);
        ASSERT_TRUE(ficha);
        QWidget* denomina = ficha->control(contrato.denomina)->widget();
        QTest::mouseClick(denomina, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear("Edificio de doce viviendas");
        pulsar(Qt::Key_Tab);
        guion.espera("El título del Encargo ha sido modificado", Respuesta::Si);
        clic(ficha->boton("Cmdaceptar"));
    });
    clic(pantalla.boton("cmdEditarContrato"));
    ASSERT_TRUE(guion.cumplido());
    const QString texto = "Encargo: 00001 Edificio de doce viviendas";
    EXPECT_EQ(
        app.db.scalar("SELECT text FROM arbol WHERE cod_expte = '00001' AND file = 'contrato01'").toText(),
        texto);
    QTreeWidgetItem* actual = pantalla.vista()->currentItem();
    ASSERT_TRUE(actual);
    EXPECT_EQ(actual->text(0), texto);
    EXPECT_TRUE(pantalla.boton("cmdEditarContrato")->isEnabled());
}

// The new model dialog: the picture button follows the box, the model chosen shows by its title, and the
// answer carries title, description and the model's code at their positions; Cancelar and the close box
// answer nothing.
TEST_F(ArbolYDialogos, TheNewModelDialogBuildsItsStringFromWhatWasTypedAndChosen)
{
    auto dialogo = abrir(pantallas::carpeta, {});
    auto* copiar = dialogo->findChild<QCheckBox*>("copiar");
    auto* elegir = dialogo->findChild<QAbstractButton*>("cmdModelo");
    ASSERT_TRUE(copiar && elegir);
    EXPECT_FALSE(elegir->isEnabled());
    teclear("Peritaje judicial");
    auto* descripcion = dialogo->findChild<QPlainTextEdit*>("descripcion");
    QTest::mouseClick(descripcion->viewport(), Qt::LeftButton);
    teclear("Para los juzgados");
    clic(copiar);
    EXPECT_TRUE(copiar->isChecked());
    EXPECT_TRUE(elegir->isEnabled());

    // The list of models opens on the first by title, since none was chosen; a double click chooses.
    alAbrirse([](QWidget& lista) {
        EXPECT_EQ(lista.windowTitle(), "Selecionar modelo de contrato");
        auto* rejilla = lista.findChild<QTableView*>();
        ASSERT_TRUE(rejilla);
        EXPECT_EQ(rejilla->model()->headerData(0, Qt::Horizontal).toString(), " Modelos de Contratos");
        EXPECT_EQ(rejilla->currentIndex().row(), 0);
        EXPECT_EQ(rejilla->model()->index(0, 0).data().toString().trimmed(),
                  "Coordinación de seguridad y salud");
        EXPECT_EQ(lista.focusWidget(), rejilla);
        const QRect celda = rejilla->visualRect(rejilla->model()->index(3, 0));
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, celda.center());
        QTest::mouseDClick(rejilla->viewport(), Qt::LeftButton, {}, celda.center());
    });
    clic(elegir);
    EXPECT_EQ(dialogo->findChild<QLineEdit*>("modelo")->text(), "Proyecto y dirección de obra");

    // Asked again, the list stands on the model chosen.
    alAbrirse([](QWidget& lista) {
        auto* rejilla = lista.findChild<QTableView*>();
        ASSERT_TRUE(rejilla);
        EXPECT_EQ(rejilla->currentIndex().row(), 3);
        pulsar(Qt::Key_Escape);
    });
    clic(elegir);
    EXPECT_EQ(dialogo->findChild<QLineEdit*>("modelo")->text(), "Proyecto y dirección de obra");

    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    const QString cadena = std::any_cast<QString>(dialogo->resultado());
    ASSERT_EQ(cadena.size(), 300);
    EXPECT_EQ(cadena.left(120), QString("Peritaje judicial").leftJustified(120));
    EXPECT_EQ(cadena.mid(120, 170), QString("Para los juzgados").leftJustified(170));
    EXPECT_EQ(cadena.mid(290), "contrato03");

    for (const bool cierre : {false, true}) {
        auto otro = abrir(pantallas::carpeta, {});
        teclear("Otro");
        if (cierre)
            otro->close();
        else
            clic(otro->findChild<QPushButton*>("CmdCancelar"));
        EXPECT_EQ(std::any_cast<QString>(otro->resultado()), "") << (cierre ? "close box" : "Cancelar");
    }
}

// The new-model dialog takes 120 characters of title and 170 of description, as its answer holds them;
// unticking the copy empties the model shown.
TEST_F(ArbolYDialogos, TheNewModelDialogTakesWhatItsAnswerHolds)
{
    auto dialogo = abrir(pantallas::carpeta, {});
    EXPECT_EQ(dialogo->windowTitle(), "Nuevo modelo de Contrato");
    auto* elegir = dialogo->findChild<QAbstractButton*>("cmdModelo");
    ASSERT_TRUE(elegir);
    EXPECT_EQ(elegir->toolTip(), "Seleccionar modelo de Contrato");
    EXPECT_EQ(elegir->statusTip(), "Seleccionar modelo de Contrato existente");
    teclear(QString(125, 't'));
    auto* descripcion = dialogo->findChild<QPlainTextEdit*>("descripcion");
    ASSERT_TRUE(descripcion);
    QTest::mouseClick(descripcion->viewport(), Qt::LeftButton);
    // What is typed beyond the 170th character is refused, not put in the place of what was typed before.
    teclear(QString(170, 'd') + "xyz");
    EXPECT_EQ(descripcion->toPlainText(), QString(170, 'd'));

    clic(dialogo->findChild<QCheckBox*>("copiar"));
    alAbrirse([](QWidget& lista) { aceptarLista(lista); });
    clic(elegir);
    auto* modelo = dialogo->findChild<QLineEdit*>("modelo");
    ASSERT_FALSE(modelo->text().isEmpty());
    EXPECT_TRUE(modelo->isReadOnly());
    clic(dialogo->findChild<QCheckBox*>("copiar"));
    EXPECT_EQ(modelo->text(), "");
    EXPECT_FALSE(elegir->isEnabled());

    clic(dialogo->findChild<QPushButton*>("CmdAceptar"));
    const QString cadena = std::any_cast<QString>(dialogo->resultado());
    ASSERT_EQ(cadena.size(), 300);
    EXPECT_EQ(cadena.left(120), QString(120, 't'));
    EXPECT_EQ(cadena.mid(120, 170), QString(170, 'd'));
    EXPECT_EQ(cadena.mid(290), QString(10, ' '));
}

// The model picker lists every model, the user's among the shipped ones in title order, and never a contract;
// it may be made larger, never smaller than its least size.
TEST_F(ArbolYDialogos, TheModelPickerListsEveryModelByTitleAndNoContract)
{
    crearModelo(app.db, {"Peritaje", "", ""}).require();
    contratoGuardado("00001", "contrato01");
    auto lista = abrir(pantallas::listaContrato, {});
    auto* rejilla = lista->findChild<QTableView*>();
    ASSERT_TRUE(rejilla);
    QStringList titulos;
    for (int fila = 0; fila < rejilla->model()->rowCount(); ++fila)
        titulos << rejilla->model()->index(fila, 0).data().toString().trimmed();
    EXPECT_EQ(titulos,
              QStringList({"Coordinación de seguridad y salud", "Dirección de la ejecución de la obra",
                           "Informe, dictamen o valoración", "Peritaje", "Proyecto y dirección de obra"}));
    EXPECT_GE(lista->minimumWidth(), 200);
    EXPECT_GE(lista->minimumHeight(), 250);
    EXPECT_LT(lista->minimumWidth(), lista->maximumWidth());
    clicCelda(rejilla, 3);
    aceptarLista(*lista);
    EXPECT_EQ(std::any_cast<QString>(lista->resultado()).right(10), "con_000021");
}

// The picker of a commission's contracts: its refusal is titled with its caption, and a double click on the
// second column chooses too.
TEST_F(ArbolYDialogos, TheCommissionsContractPickerSpeaksWithItsCaptionAndChoosesByEitherColumn)
{
    guion.espera("Debe seleccionar un contrato");
    EXPECT_EQ(registro.abrir(app, pantallas::listaContratosEncargo, {"00002"}), "");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Selecionar contrato del encargo 00002");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);

    contratoGuardado("00001", "contrato04");
    auto lista = abrir(pantallas::listaContratosEncargo, {"00001"});
    auto* rejilla = lista->findChild<QTableView*>();
    ASSERT_TRUE(rejilla);
    EXPECT_EQ(rejilla->model()->headerData(0, Qt::Horizontal).toString(), "Fecha Contrato");
    EXPECT_EQ(rejilla->model()->headerData(1, Qt::Horizontal).toString(), " Contratos elaborados");
    ASSERT_EQ(rejilla->model()->rowCount(), 2);
    EXPECT_EQ(lista->focusWidget(), rejilla);
    const QRect celda = rejilla->visualRect(rejilla->model()->index(1, 1));
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, celda.center());
    QTest::mouseDClick(rejilla->viewport(), Qt::LeftButton, {}, celda.center());
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(std::any_cast<QString>(lista->resultado()), "contrato04");
}

// The commission's contracts are listed as they were stored, whatever their dates.
TEST_F(ArbolYDialogos, TheCommissionsContractsAreListedAsStored)
{
    Record fila = *contratoNuevo(app, "00001", "contrato04", "Modelo");
    fila.set(contrato.fecha_cont, Date(2023, 11, 2));
    guardarContrato(app, fila).require();
    auto lista = abrir(pantallas::listaContratosEncargo, {"00001"});
    auto* rejilla = lista->findChild<QTableView*>();
    ASSERT_TRUE(rejilla);
    ASSERT_EQ(rejilla->model()->rowCount(), 2);
    EXPECT_EQ(rejilla->model()->index(0, 1).data().toString().trimmed(), "Coordinación de seguridad y salud");
    EXPECT_EQ(rejilla->currentIndex().row(), 0);
    clicCelda(rejilla, 1);
    aceptarLista(*lista);
    EXPECT_EQ(std::any_cast<QString>(lista->resultado()), "contrato04");
}

// The clause editor while a clause is added: the kind list and Ordenar wait for the end of it, the preview
// shows the text as it is being written, and closing asks whether to keep it.
TEST_F(ArbolYDialogos, TheClauseEditorKeepsItsChoicesWhileAClauseIsWrittenAndAsksBeforeLosingIt)
{
    const int antes = int(clausulasDe(app.db, "contrato01", "D").size());
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        SCOPED_TRACE(respuesta == Respuesta::Si ? "Yes" : "No");
        auto ventana = abrir(pantallas::clausula, {"contrato01", " Dirección de obra "});
        auto& editor = dynamic_cast<Clausula&>(*ventana);
        QApplication::setActiveWindow(&editor);
        auto* tipo = editor.findChild<QComboBox*>("tipo");
        auto* ordenar = editor.findChild<QPushButton*>("cmdOrdenar");
        auto* marcas = editor.findChild<QComboBox*>("marcas");
        ASSERT_TRUE(tipo && ordenar && marcas);
        EXPECT_FALSE(marcas->isEnabled());
        EXPECT_EQ(marcas->count(), 0);

        clic(editor.boton("cmdAdd"));
        ASSERT_TRUE(editor.agregando());
        EXPECT_FALSE(tipo->isEnabled());
        EXPECT_FALSE(ordenar->isEnabled());
        QTest::mouseClick(editor.control(clausul.orden)->widget(), Qt::LeftButton);
        teclear("9");
        QTest::mouseClick(editor.control(clausul.textsimple)->widget(), Qt::LeftButton);
        teclear("Honorarios");
        auto* texto = dynamic_cast<QPlainTextEdit*>(editor.control(clausul.clausula)->widget());
        ASSERT_TRUE(texto);
        QTest::mouseClick(texto->viewport(), Qt::LeftButton);
        teclear("Obra de {TIPO_CONTRATO}");

        alAbrirse([](QWidget& simulacion) {
            auto* mostrado = simulacion.findChild<QPlainTextEdit*>("texto");
            ASSERT_TRUE(mostrado);
            EXPECT_EQ(mostrado->toPlainText(), "Obra de DIRECCIÓN DE OBRA");
            for (QPushButton* b : simulacion.findChildren<QPushButton*>())
                if (b->isVisible())
                    clic(b);
        });
        clic(editor.boton("cmdFind"));

        guion.espera("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?", respuesta);
        editor.close();
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
    }
    const Records despues = clausulasDe(app.db, "contrato01", "D");
    ASSERT_EQ(int(despues.size()), antes + 1);
    bool guardada = false;
    for (const Record& fila : despues)
        if (fila[clausul.textsimple] == "Honorarios") {
            guardada = true;
            EXPECT_EQ(fila[clausul.tipo], "D");
            EXPECT_EQ(fila[clausul.orden], 9);
            EXPECT_EQ(fila[clausul.clausula], "Obra de {TIPO_CONTRATO}");
        }
    EXPECT_TRUE(guardada);
}

// Once a clause is saved the kind list and Ordenar come back; an order dialog left with Cancelar changes no
// position.
TEST_F(ArbolYDialogos, SavingAClauseGivesBackTheKindListAndACancelledOrderChangesNothing)
{
    auto ventana = abrir(pantallas::clausula, {"contrato01", "Dirección"});
    auto& editor = dynamic_cast<Clausula&>(*ventana);
    QApplication::setActiveWindow(&editor);
    auto* tipo = editor.findChild<QComboBox*>("tipo");
    auto* ordenar = editor.findChild<QPushButton*>("cmdOrdenar");
    tipo->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(tipo->currentText(), "ESTIPULACIONES");
    clic(editor.boton("cmdAdd"));
    QTest::mouseClick(editor.control(clausul.orden)->widget(), Qt::LeftButton);
    teclear("40");
    QTest::mouseClick(editor.control(clausul.textsimple)->widget(), Qt::LeftButton);
    teclear("Seguro");
    auto* texto = dynamic_cast<QPlainTextEdit*>(editor.control(clausul.clausula)->widget());
    QTest::mouseClick(texto->viewport(), Qt::LeftButton);
    teclear("El seguro");
    clic(editor.boton("cmdAdd"));
    ASSERT_FALSE(editor.editable());
    EXPECT_TRUE(tipo->isEnabled());
    EXPECT_TRUE(ordenar->isEnabled());
    EXPECT_EQ(app.db
                  .scalar("SELECT tipo || '|' || orden FROM clausul WHERE contrato = 'contrato01' AND "
                          "textsimple = 'Seguro'")
                  .toText(),
              "E|40");

    const QString posiciones = "SELECT group_concat(orden, ',') FROM (SELECT orden FROM clausul WHERE "
                               "contrato = 'contrato01' AND tipo = 'E' ORDER BY orden)";
    const QString antes = app.db.scalar(posiciones).toText();
    alAbrirse([](QWidget& dialogo) {
        auto* lista = dialogo.findChild<QListWidget*>();
        ASSERT_TRUE(lista);
        lista->insertItem(0, lista->takeItem(lista->count() - 1));
        clic(dialogo.findChild<QPushButton*>("CmdCancelar"));
    });
    clic(ordenar);
    EXPECT_EQ(app.db.scalar(posiciones).toText(), antes);
}

// The ordering dialog left by its close box after rows were moved gives up the new order, like Cancelar.
TEST_F(ArbolYDialogos, TheOrderingDialogsCloseBoxChangesNothing)
{
    auto ventana = abrir(pantallas::clausula, {"contrato01", "Dirección"});
    auto& editor = dynamic_cast<Clausula&>(*ventana);
    QApplication::setActiveWindow(&editor);
    const QString posiciones =
        "SELECT group_concat(textsimple || '=' || orden, ',') FROM (SELECT textsimple, "
        "orden FROM clausul WHERE contrato = 'contrato01' AND tipo = 'D' ORDER BY orden)";
    const QString antes = app.db.scalar(posiciones).toText();
    bool movida = false;
    alAbrirse([&](QWidget& dialogo) {
        auto* lista = dialogo.findChild<QListWidget*>();
        ASSERT_TRUE(lista);
        ASSERT_GT(lista->count(), 1);
        lista->insertItem(0, lista->takeItem(lista->count() - 1));
        movida = true;
        dialogo.close();
    });
    clic(editor.findChild<QPushButton*>("cmdOrdenar"));
    EXPECT_TRUE(movida);
    EXPECT_EQ(app.db.scalar(posiciones).toText(), antes);
}

// Expand all on a model of the user's keeps the model's buttons and gives it none of a contract's, so a double
// click on it opens no card.
TEST_F(ArbolYDialogos, AUsersModelKeepsOnlyTheModelsButtonsAfterExpandAll)
{
    const QString clave = *crearModelo(app.db, {"Peritaje", "", "contrato01"});
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    QTreeWidgetItem* modelo = nodo(arbol.vista(), "Peritaje");
    ASSERT_TRUE(modelo);
    clicNodo(arbol.vista(), modelo);
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SCOPED_TRACE(vuelta == 0 ? "clicked" : "after Expand all");
        for (const char* nombre : {"cmdNuevoContrato", "cmdClausulas", "cmdEliminarModelo"})
            EXPECT_TRUE(arbol.boton(nombre)->isEnabled()) << nombre;
        for (const char* nombre : {"cmdEditarContrato", "cmdEliminarContrato", "cmdImprimirContrato"})
            EXPECT_FALSE(arbol.boton(nombre)->isEnabled()) << nombre;
        clic(arbol.findChild<QToolButton*>("cmdExpandir"));
        ASSERT_EQ(arbol.vista()->currentItem(), modelo);
    }
    bool abierta = false;
    alAbrirse([&](QWidget& ventanaAbierta) {
        abierta = true;
        ventanaAbierta.close();
    });
    clicNodo(arbol.vista(), modelo, true);
    QApplication::processEvents();
    EXPECT_FALSE(abierta);
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM contrato WHERE contrato = ?", {codigoDeModelo(clave)})
                  .toNumber()
                  .toInt(),
              0);
}

// Deleting a contract whose row another workstation already deleted says so, and its node goes all the same;
// deleting a model of the user's takes its contracts, their nodes and its clauses with it.
TEST_F(ArbolYDialogos, DeletionsTakeWhatTheyNameAndSayWhatIsMissing)
{
    const QString clave = *crearModelo(app.db, {"Peritaje", "", "contrato01"});
    const QString codigo = codigoDeModelo(clave);
    contratoGuardado("00001", codigo);
    contratoGuardado("00002", codigo);
    contratoGuardado("00002", "contrato01");
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);

    QTreeWidgetItem* direccion = nodo(arbol.vista(), "Dirección de la ejecución de la obra");
    ASSERT_TRUE(direccion);
    direccion->setExpanded(true);
    ASSERT_EQ(direccion->childCount(), 1);
    const QString texto = direccion->child(0)->text(0);
    app.db.execute("DELETE FROM contrato WHERE cod_expte = '00002' AND contrato = 'contrato01'");
    clicNodo(arbol.vista(), direccion->child(0));
    guion.espera("¿Desea eliminar el Contrato?", Respuesta::Si);
    guion.espera("No es posible eliminar el Contrato seleccionado");
    clic(arbol.boton("cmdEliminarContrato"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "TAVORIX");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(direccion->childCount(), 0);
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM arbol WHERE cod_expte = '00002' AND file = 'contrato01'")
                  .toNumber()
                  .toInt(),
              0);

    QTreeWidgetItem* peritaje = nodo(arbol.vista(), "Peritaje");
    ASSERT_TRUE(peritaje);
    ASSERT_EQ(peritaje->childCount(), 2);
    clicNodo(arbol.vista(), peritaje);
    guion.espera("Se dispone a eliminar el modelo de Contrato seleccionado", Respuesta::Si);
    clic(arbol.boton("cmdEliminarModelo"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_FALSE(nodo(arbol.vista(), "Peritaje"));
    for (const char* tabla :
         {"contrato WHERE contrato = ?", "clausul WHERE contrato = ?", "arbol WHERE file = ?"})
        EXPECT_EQ(app.db.scalar(QString("SELECT count(*) FROM ") + tabla, {codigo}).toNumber().toInt(), 0)
            << tabla;
    EXPECT_TRUE(contratoDe(app.db, "00001", "contrato02"));
}

// After a deletion the tree stands on the node then selected: the description box shows that node's and the
// buttons are those of its kind.
TEST_F(ArbolYDialogos, AfterADeletionTheDescriptionAndButtonsAreThoseOfTheNodeThenSelected)
{
    const QString peritaje = codigoDeModelo(*crearModelo(app.db, {"Peritaje", "Para los juzgados", ""}));
    crearModelo(app.db, {"Tasación", "Para los bancos", ""}).require();
    contratoGuardado("00001", peritaje);
    contratoGuardado("00002", peritaje);
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& pantalla = dynamic_cast<ArbolContratos&>(*ventana);
    auto* descripcion = pantalla.findChild<QPlainTextEdit*>("descript");
    ASSERT_TRUE(descripcion);
    const auto comprobar = [&] {
        QTreeWidgetItem* actual = pantalla.vista()->currentItem();
        ASSERT_TRUE(actual);
        SCOPED_TRACE(actual->text(0).toStdString());
        const auto fila = app.db.first(arbol, where(arbol.text, actual->text(0)));
        ASSERT_TRUE(fila);
        EXPECT_EQ(descripcion->toPlainText(), (*fila)[arbol.descript]);
        const TipoNodo tipo = tipoDeNodo((*fila)[arbol.key], (*fila)[arbol.parent]);
        const bool contrato = tipo == TipoNodo::Contrato;
        const bool modelo = tipo == TipoNodo::Modelo || tipo == TipoNodo::ModeloBase;
        for (const char* nombre : {"cmdEditarContrato", "cmdEliminarContrato", "cmdImprimirContrato"})
            EXPECT_EQ(pantalla.boton(nombre)->isEnabled(), contrato) << nombre;
        for (const char* nombre : {"cmdNuevoContrato", "cmdClausulas", "cmdEliminarModelo"})
            EXPECT_EQ(pantalla.boton(nombre)->isEnabled(), modelo) << nombre;
    };

    QTreeWidgetItem* modelo = nodo(pantalla.vista(), "Peritaje");
    ASSERT_TRUE(modelo);
    modelo->setExpanded(true);
    ASSERT_EQ(modelo->childCount(), 2);
    clicNodo(pantalla.vista(), modelo->child(0));
    guion.espera("¿Desea eliminar el Contrato?", Respuesta::Si);
    clic(pantalla.boton("cmdEliminarContrato"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(modelo->childCount(), 1);
    comprobar();

    clicNodo(pantalla.vista(), modelo);
    guion.espera("Se dispone a eliminar el modelo de Contrato seleccionado", Respuesta::Si);
    clic(pantalla.boton("cmdEliminarModelo"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_FALSE(nodo(pantalla.vista(), "Peritaje"));
    comprobar();
}

// The kind chosen in the list stands the editor on the first clause of that kind, wherever it stood; the
// short description takes sixty characters.
TEST_F(ArbolYDialogos, ChoosingAKindStandsTheEditorOnItsFirstClause)
{
    auto ventana = abrir(pantallas::clausula, {"contrato01", "Dirección"});
    auto& editor = dynamic_cast<Clausula&>(*ventana);
    QApplication::setActiveWindow(&editor);
    EXPECT_EQ(editor.windowTitle(), "Editor de Declaraciones y Estipulaciones de CONTRATO");
    auto* tipo = editor.findChild<QComboBox*>("tipo");
    ASSERT_TRUE(tipo);
    const auto primera = [&](const char* clase) { return clausulasDe(app.db, "contrato01", clase).front(); };
    for (const auto& [tecla, clase] : {std::pair{Qt::Key_Down, "E"}, {Qt::Key_Up, "D"}}) {
        SCOPED_TRACE(clase);
        clic(editor.boton("cmdEnd"));
        ASSERT_NE(editor.fila().key(), primera(clase).key());
        tipo->setFocus();
        pulsar(tecla);
        EXPECT_EQ(editor.fila().key(), primera(clase).key());
        EXPECT_EQ(editor.control(clausul.textsimple)->valor().toText(), primera(clase)[clausul.textsimple]);
    }

    clic(editor.boton("cmdEdit"));
    ASSERT_TRUE(editor.editable());
    auto* corto = qobject_cast<QLineEdit*>(editor.control(clausul.textsimple)->widget());
    ASSERT_TRUE(corto);
    QTest::mouseClick(corto, Qt::LeftButton);
    corto->selectAll();
    teclear(QString(65, 'x'));
    EXPECT_EQ(corto->text(), QString(60, 'x'));
    clic(editor.boton("cmdEdit"));
}

// A clause deleted while one kind is chosen leaves the editor on a clause of that kind, never on one of the
// other: the data page and the list show only the kind chosen, and nothing once the last of it is deleted.
TEST_F(ArbolYDialogos, AClauseDeletedLeavesTheEditorOnItsKind)
{
    auto ventana = abrir(pantallas::clausula, {"contrato01", "Dirección"});
    auto& editor = dynamic_cast<Clausula&>(*ventana);
    QApplication::setActiveWindow(&editor);
    auto* tipo = editor.findChild<QComboBox*>("tipo");
    ASSERT_TRUE(tipo);
    tipo->setFocus();
    pulsar(Qt::Key_Down);
    const auto estipulaciones = clausulasDe(app.db, "contrato01", "E");
    ASSERT_GE(estipulaciones.size(), 2u);
    ASSERT_EQ(editor.fila()[clausul.tipo], "E");
    for (const bool alFinal : {true, false}) {
        SCOPED_TRACE(alFinal ? "the last" : "the first");
        clic(editor.boton(alFinal ? "cmdEnd" : "cmdTop"));
        const qint64 borrada = editor.fila().key();
        const std::size_t antes = clausulasDe(app.db, "contrato01", "E").size();
        guion.espera("¿", Respuesta::Si);
        clic(editor.boton("cmdDelete"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(clausulasDe(app.db, "contrato01", "E").size(), antes - 1);
        EXPECT_EQ(editor.fila()[clausul.tipo], "E");
        EXPECT_NE(editor.fila().key(), borrada);
        EXPECT_EQ(editor.rejilla()->model()->rowCount(), int(clausulasDe(app.db, "contrato01", "E").size()));
    }
    // With the last of its kind gone the editor shows none, and no clause of the other kind.
    while (!clausulasDe(app.db, "contrato01", "E").empty()) {
        guion.espera("¿", Respuesta::Si);
        clic(editor.boton("cmdDelete"));
        ASSERT_TRUE(guion.cumplido());
    }
    EXPECT_NE(editor.fila()[clausul.tipo], "D");
    EXPECT_EQ(editor.control(clausul.textsimple)->valor().toText().trimmed(), "");
    EXPECT_EQ(editor.rejilla()->model()->rowCount(), 0);
    EXPECT_FALSE(clausulasDe(app.db, "contrato01", "D").empty());
}

// From the main window: the toolbar's button is off while the tree is open; Archivo, Imprimir... prints the
// contract selected and does nothing on a model.
TEST_F(ArbolYDialogos, TheMenusPrintOnTheTreePrintsOnlyAContract)
{
    contratoGuardado("00001", "contrato01");
    int impresiones = 0;
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion&) -> Formulario* {
        ++impresiones;
        return nullptr;
    });
    VentanaPrincipal ventana(app);
    mostrarActiva(ventana);
    QAction* entrada = ventana.barra()->findChild<QAction*>("CmdContratos");
    ASSERT_TRUE(entrada);
    auto* boton = qobject_cast<QAbstractButton*>(ventana.barra()->widgetForAction(entrada));
    ASSERT_TRUE(boton);
    clic(boton);
    QApplication::processEvents();
    auto* arbol = dynamic_cast<ArbolContratos*>(ventana.activa());
    ASSERT_TRUE(arbol);
    ventana.actualizar();
    EXPECT_FALSE(boton->isEnabled());

    QTreeWidgetItem* modelo = nodo(arbol->vista(), "Dirección de la ejecución de la obra");
    ASSERT_TRUE(modelo);
    clicNodo(arbol->vista(), modelo);
    ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Archivo", "Imprimir..."}));
    QApplication::processEvents();
    EXPECT_EQ(impresiones, 0);

    modelo->setExpanded(true);
    clicNodo(arbol->vista(), modelo->child(0));
    ASSERT_TRUE(elegirEnMenu(*ventana.menuBar(), {"Archivo", "Imprimir..."}));
    QApplication::processEvents();
    EXPECT_EQ(impresiones, 1);

    arbol->close();
    QApplication::processEvents();
    ventana.actualizar();
    EXPECT_TRUE(boton->isEnabled());
}

// The names are offered once the user leaves the description box, and taken away when he turns to the list.
TEST_F(ArbolYDialogos, TheNamesAreOfferedOnLeavingTheDescriptionAndTakenAwayByTheList)
{
    auto ventana = abrir(pantallas::clausula, {"contrato01", "Dirección"});
    auto& editor = dynamic_cast<Clausula&>(*ventana);
    QApplication::setActiveWindow(&editor);
    auto* marcas = editor.findChild<QComboBox*>("marcas");
    ASSERT_TRUE(marcas);
    clic(editor.boton("cmdEdit"));
    ASSERT_TRUE(editor.editable());
    QTest::mouseClick(editor.control(clausul.textsimple)->widget(), Qt::LeftButton);
    EXPECT_FALSE(marcas->isEnabled());
    EXPECT_EQ(marcas->count(), 0);
    pulsar(Qt::Key_Tab);
    EXPECT_TRUE(marcas->isEnabled());
    EXPECT_GE(marcas->count(), 2);

    auto* paginas = editor.findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    guion.espera("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?", Respuesta::No);
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(1).center());
    ASSERT_TRUE(guion.cumplido());
    EXPECT_FALSE(marcas->isEnabled());
    EXPECT_EQ(marcas->count(), 0);
}

// A name chosen from the list goes in where the selection of the clause text begins, whichever way it was
// made, and the selected text stays: nothing the user wrote is overwritten.
TEST_F(ArbolYDialogos, APlaceholderChosenOverASelectionOverwritesNothing)
{
    auto ventana = abrir(pantallas::clausula, {"contrato01", "Dirección"});
    auto& editor = dynamic_cast<Clausula&>(*ventana);
    QApplication::setActiveWindow(&editor);
    auto* marcas = editor.findChild<QComboBox*>("marcas");
    ASSERT_TRUE(marcas);
    clic(editor.boton("cmdEdit"));
    ASSERT_TRUE(editor.editable());
    auto* texto = dynamic_cast<QPlainTextEdit*>(editor.control(clausul.clausula)->widget());
    ASSERT_TRUE(texto);
    for (const bool haciaAtras : {true, false}) {
        SCOPED_TRACE(haciaAtras ? "selected backwards" : "selected forwards");
        QTest::mouseClick(texto->viewport(), Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear("abc def");
        pulsar(Qt::Key_End);
        for (int i = 0; i < 3; ++i)
            pulsar(Qt::Key_Left, haciaAtras ? Qt::ShiftModifier : Qt::NoModifier);
        for (int i = 0; i < 3 && !haciaAtras; ++i)
            pulsar(Qt::Key_Right, Qt::ShiftModifier);
        ASSERT_EQ(texto->textCursor().selectedText(), "def");
        ASSERT_TRUE(marcas->isEnabled());
        ASSERT_GE(marcas->count(), 2);
        const QString nombre = marcas->itemText(1);
        marcas->setFocus();
        pulsar(Qt::Key_Down);
        EXPECT_EQ(texto->toPlainText(), "abc {" + nombre + "}def");
        EXPECT_EQ(enfocado(), "clausula");
    }
    clic(editor.boton("cmdEdit"));
}

// Agregar or Modificar pressed while the focus is still in the clause text, after an edit given up there,
// offers the names all the same.
TEST_F(ArbolYDialogos, TheNamesAreOfferedAgainWhenTheFocusWasLeftInTheClauseText)
{
    for (const char* nombre : {"cmdEdit", "cmdAdd"}) {
        SCOPED_TRACE(nombre);
        auto ventana = abrir(pantallas::clausula, {"contrato01", "Dirección"});
        auto& editor = dynamic_cast<Clausula&>(*ventana);
        QApplication::setActiveWindow(&editor);
        auto* marcas = editor.findChild<QComboBox*>("marcas");
        ASSERT_TRUE(marcas);
        clic(editor.boton("cmdEdit"));
        ASSERT_EQ(enfocado(), "clausula");
        clic(editor.boton("cmdEdit")); // gives the edit up; the focus stays in the text
        ASSERT_FALSE(editor.editable());
        EXPECT_FALSE(marcas->isEnabled());
        clic(editor.boton(nombre));
        ASSERT_TRUE(editor.editable());
        EXPECT_EQ(enfocado(), "clausula");
        EXPECT_TRUE(marcas->isEnabled());
        EXPECT_GE(marcas->count(), 2);
        clic(editor.boton("cmdEdit"));
    }
}

// Both pickers stay above the windows they are opened from.
TEST_F(ArbolYDialogos, ThePickersStayOnTop)
{
    auto modelos = abrir(pantallas::listaContrato, {"contrato01"});
    auto contratos = abrir(pantallas::listaContratosEncargo, {"00001"});
    for (QWidget* lista : {static_cast<QWidget*>(modelos.get()), static_cast<QWidget*>(contratos.get())}) {
        SCOPED_TRACE(lista->windowTitle().toStdString());
        EXPECT_TRUE(lista->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
}

// Both pickers open wide enough for their columns and may then be made as small as their least size: the grid
// gives up room and Aceptar and Cancelar stay in sight.
TEST_F(ArbolYDialogos, AtTheirSmallestThePickersKeepTheirGridAndButtonsInSight)
{
    contratoGuardado("00001", "contrato01");
    auto modelos = abrir(pantallas::listaContrato, {"contrato01"});
    auto contratos = abrir(pantallas::listaContratosEncargo, {"00001"});
    for (QWidget* lista : {static_cast<QWidget*>(modelos.get()), static_cast<QWidget*>(contratos.get())}) {
        SCOPED_TRACE(lista->windowTitle().toStdString());
        auto* rejilla = lista->findChild<QTableView*>();
        ASSERT_TRUE(rejilla);
        int columnas = 0;
        for (int i = 0; i < rejilla->model()->columnCount(); ++i)
            columnas += rejilla->columnWidth(i);
        EXPECT_GE(rejilla->width(), columnas);
        lista->resize(200, 250);
        QApplication::processEvents();
        ASSERT_EQ(lista->size(), QSize(200, 250));
        QList<QWidget*> partes{rejilla};
        for (QPushButton* boton : lista->findChildren<QPushButton*>())
            if (!boton->isHidden())
                partes << boton;
        for (QWidget* parte : partes) {
            SCOPED_TRACE(parte->objectName().toStdString());
            EXPECT_TRUE(lista->rect().contains(QRect(parte->mapTo(lista, QPoint(0, 0)), parte->size())));
        }
    }
}

// The commission of a new contract is picked in the commissions' list in pick mode: it stands on the current
// commission, offers only Aceptar and Cancelar, and the commission picked does not become the current one.
TEST_F(ArbolYDialogos, TheNewContractsCommissionIsPickedWithoutChangingTheCurrentOne)
{
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    QTreeWidgetItem* informe = nodo(arbol.vista(), "Informe, dictamen o valoración");
    ASSERT_TRUE(informe);
    clicNodo(arbol.vista(), informe);
    bool vista = false;
    alAbrirse([&](QWidget& ventanaLista) {
        auto* lista = dynamic_cast<FormLista*>(&ventanaLista);
        ASSERT_TRUE(lista);
        EXPECT_EQ(lista->windowTitle(), "Encargos de Intervención Profesional");
        EXPECT_EQ(lista->codigoActual(), "00002");
        for (const char* oculto : {"cmd_nueva", "cmd_editar", "cmd_ver", "cmd_borrar", "cmd_salir"})
            EXPECT_TRUE(lista->boton(oculto)->isHidden()) << oculto;
        EXPECT_FALSE(lista->boton("CmdCancelar")->isHidden());
        alAbrirse([&](QWidget& ventanaFicha) {
            auto* ficha = dynamic_cast<FichaContrato*>(&ventanaFicha);
            ASSERT_TRUE(ficha);
            vista = true;
            clic(ficha->boton("Cmdcancelar"));
        });
        elegirEncargo(*lista, 0);
    });
    clic(arbol.boton("cmdNuevoContrato"));
    ASSERT_TRUE(vista);
    EXPECT_EQ(app.encargo.codigo, "00002");
}

// A new contract whose card is cancelled adds nothing: no node, no contract, and the tree comes back.
TEST_F(ArbolYDialogos, ANewContractCancelledInItsCardAddsNothing)
{
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    QTreeWidgetItem* informe = nodo(arbol.vista(), "Informe, dictamen o valoración");
    ASSERT_TRUE(informe);
    clicNodo(arbol.vista(), informe);
    bool vista = false;
    alAbrirse([&](QWidget& lista) {
        alAbrirse([&](QWidget& ventanaFicha) {
            auto* ficha = dynamic_cast<FichaContrato*>(&ventanaFicha);
            ASSERT_TRUE(ficha);
            vista = true;
            EXPECT_FALSE(arbol.isVisible());
            clic(ficha->boton("Cmdcancelar"));
        });
        elegirEncargo(lista, 1);
    });
    clic(arbol.boton("cmdNuevoContrato"));
    ASSERT_TRUE(vista);
    EXPECT_TRUE(arbol.isVisible());
    EXPECT_EQ(informe->childCount(), 0);
    EXPECT_EQ(contratosDe("00002"), 0);
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM arbol WHERE cod_expte = '00002'").toNumber().toInt(), 0);
}

// The commission's contract picker without Cancelar: its close box chooses the contract it stands on; with
// Cancelar the close box answers nothing. Without a commission it takes the current one.
TEST_F(ArbolYDialogos, TheContractPickersCloseBoxChoosesOnlyWhenItMust)
{
    auto forzada = abrir(pantallas::listaContratosEncargo, {"00001", true});
    EXPECT_TRUE(dynamic_cast<FormLista&>(*forzada).boton("CmdCancelar")->isHidden());
    forzada->close();
    EXPECT_EQ(std::any_cast<QString>(forzada->resultado()), "contrato02");

    app.encargo = {"00001", "Edificio de 12 viviendas"};
    auto libre = abrir(pantallas::listaContratosEncargo, {});
    EXPECT_EQ(libre->windowTitle(), "Selecionar contrato del encargo 00001");
    libre->close();
    EXPECT_EQ(std::any_cast<QString>(libre->resultado()), "");
}

using ArbolDesdeMenu = ConVentana;

// Documentos, "Gestión de Contratos", opens the tree beside the main window; chosen again while the tree is
// open it opens no second one, and the toolbar's contracts button waits until the tree is closed.
TEST_F(ArbolDesdeMenu, TheMenuOpensOneTreeAndTheToolbarButtonWaitsForIt)
{
    cargarReferencia(app);
    const QString ruta = "Documentos/Gestión de Contratos";
    elegirDelMenu(ruta);
    auto* arbol = abierta<ArbolContratos>();
    ASSERT_TRUE(arbol);
    EXPECT_EQ(arbol->windowTitle(), "Modelos de Contratos");
    EXPECT_FALSE(arbol->isModal());
    EXPECT_GE(arbol->minimumWidth(), 400);
    EXPECT_GE(arbol->minimumHeight(), 250);
    QAction* contratos = ventana->barra()->findChild<QAction*>("CmdContratos");
    ASSERT_TRUE(contratos);
    ventana->actualizar();
    EXPECT_FALSE(contratos->isEnabled());

    elegirDelMenu(ruta);
    int abiertos = 0;
    for (QWidget* widget : QApplication::allWidgets())
        if (dynamic_cast<ArbolContratos*>(widget))
            ++abiertos;
    EXPECT_EQ(abiertos, 1);

    arbol->close();
    QApplication::processEvents();
    ventana->actualizar();
    EXPECT_TRUE(contratos->isEnabled());
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Each node of the tree shows the picture its row names: a contract its own, the folder and the models theirs,
// and a row that names none shows none.
TEST_F(ArbolYDialogos, EachNodeShowsThePictureItsRowNames)
{
    contratoGuardado("00001", "contrato01");
    app.db.execute("UPDATE arbol SET image = '' WHERE file = 'contrato03'");
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    QTreeWidgetItem* modelo = nodo(arbol.vista(), "Dirección de la ejecución de la obra");
    QTreeWidgetItem* sinDibujo = nodo(arbol.vista(), "Proyecto y dirección de obra");
    ASSERT_TRUE(modelo && sinDibujo);
    ASSERT_EQ(modelo->childCount(), 1);
    const QIcon carpeta = arbol.vista()->topLevelItem(0)->icon(0);
    const QIcon contratoDibujo = modelo->child(0)->icon(0);
    EXPECT_FALSE(carpeta.isNull());
    EXPECT_FALSE(modelo->icon(0).isNull());
    EXPECT_FALSE(contratoDibujo.isNull());
    EXPECT_NE(contratoDibujo.pixmap(16).toImage(), modelo->icon(0).pixmap(16).toImage())
        << "a contract is told from a model";
    EXPECT_TRUE(sinDibujo->icon(0).isNull());
}

// A model the user opened stays open while the tree changes under it: a new model, a contract edited without a
// change of model and a new contract each add or show their own node and fold none of the others.
TEST_F(ArbolYDialogos, TheModelsTheUserOpenedStayOpenWhileTheTreeChanges)
{
    contratoGuardado("00001", "contrato01");
    contratoGuardado("00002", "contrato03");
    auto ventana = abrir(pantallas::arbolcon, {});
    auto& arbol = dynamic_cast<ArbolContratos&>(*ventana);
    QApplication::setActiveWindow(&arbol);
    const QString direccion = "Dirección de la ejecución de la obra", proyecto = "Proyecto y dirección de obra";
    for (const QString& texto : {direccion, proyecto}) {
        QTreeWidgetItem* modelo = nodo(arbol.vista(), texto);
        ASSERT_TRUE(modelo);
        ASSERT_EQ(modelo->childCount(), 1);
        clicNodo(arbol.vista(), modelo);
        pulsar(Qt::Key_Right);
        ASSERT_TRUE(modelo->isExpanded());
    }
    const auto abierto = [&](const QString& texto) {
        QTreeWidgetItem* modelo = nodo(arbol.vista(), texto);
        return modelo && modelo->isExpanded();
    };

    alAbrirse([&](QWidget& carpeta) {
        teclear("EJEMPLO Modelo propio");
        clic(carpeta.findChild<QPushButton*>("CmdAceptar"));
    });
    clic(arbol.boton("cmdNuevoModelo"));
    ASSERT_TRUE(nodo(arbol.vista(), "EJEMPLO Modelo propio"));
    EXPECT_TRUE(abierto(direccion));
    EXPECT_TRUE(abierto(proyecto));

    clicNodo(arbol.vista(), nodo(arbol.vista(), direccion)->child(0));
    alAbrirse([](QWidget& ficha) { ficha.close(); });
    clic(arbol.boton("cmdEditarContrato"));
    EXPECT_TRUE(abierto(direccion));
    EXPECT_TRUE(abierto(proyecto));

    QTreeWidgetItem* informe = nodo(arbol.vista(), "Informe, dictamen o valoración");
    ASSERT_TRUE(informe);
    clicNodo(arbol.vista(), informe);
    alAbrirse([&](QWidget& lista) {
        alAbrirse([&](QWidget& ventanaFicha) {
            auto* ficha = dynamic_cast<FichaContrato*>(&ventanaFicha);
            ASSERT_TRUE(ficha);
            QWidget* fecha = ficha->control(contrato.fecha_cont)->widget();
            if (auto* compuesta = dynamic_cast<CajaFecha*>(fecha))
                fecha = compuesta->texto();
            QTest::mouseClick(fecha, Qt::LeftButton);
            clic(ficha->boton("Cmdaceptar"));
        });
        elegirEncargo(lista, 0);
    });
    guion.espera("¿Desea crear otro contrato para el mismo encargo profesional?", Respuesta::Si);
    clic(arbol.boton("cmdNuevoContrato"));
    ASSERT_TRUE(guion.cumplido());
    informe = nodo(arbol.vista(), "Informe, dictamen o valoración");
    ASSERT_TRUE(informe);
    EXPECT_EQ(informe->childCount(), 1);
    EXPECT_TRUE(informe->isExpanded());
    EXPECT_TRUE(abierto(direccion));
    EXPECT_TRUE(abierto(proyecto));
}

} // namespace
} // namespace tavorix::test
