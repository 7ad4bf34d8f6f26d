#include "clases/lista.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/impresion.h"
#include "forms/documents/ficha_presentacion.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

class FichaPresentacionTest : public ConPantallas {
protected:
    FichaPresentacionTest()
    {
        app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
            .require();
        cargarDocumentos(app);
        registro.registrar(pantallas::imcopias,
                           [this](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                               impresas.push_back(peticion);
                               return nullptr;
                           });
    }

    std::unique_ptr<FichaPresentacion> abrir(Accion accion, const QString& encargo, const QString& codigo = {})
    {
        return abrirFicha<FichaPresentacion>(pantallas::fichaHojaPresentacion, {accion, codigo, encargo});
    }

    static QTreeWidget* arbol(QWidget& ficha) { return ficha.findChild<QTreeWidget*>("oleTree"); }

    static QTreeWidgetItem* nodo(QWidget& ficha, const QString& key)
    {
        for (QTreeWidgetItem* n : arbol(ficha)->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
            if (n->data(0, Qt::UserRole).toString() == key)
                return n;
        return nullptr;
    }

    /// Clicks the model's node with the mouse.
    static void clicModelo(QWidget& ficha, const QString& key)
    {
        QTreeWidgetItem* n = nodo(ficha, key);
        ASSERT_TRUE(n) << key.toStdString();
        clicNodo(arbol(ficha), n);
    }

    /// Of the tick boxes of that name on the opening pages, the one on the page shown.
    static QAbstractButton* marcaMostrada(QWidget& ficha, const char* nombre)
    {
        for (QAbstractButton* b : ficha.findChildren<QAbstractButton*>(nombre))
            if (b->isVisible())
                return b;
        return nullptr;
    }

    static QString clave(QWidget& ficha)
    {
        QTreeWidgetItem* n = arbol(ficha)->currentItem();
        return n ? n->data(0, Qt::UserRole).toString() : QString();
    }

    static QLineEdit* caja(QWidget& ficha, const char* nombre)
    {
        QWidget* w = ficha.findChild<QWidget*>(nombre);
        if (auto* linea = qobject_cast<QLineEdit*>(w))
            return linea;
        return w ? w->findChild<QLineEdit*>() : nullptr;
    }

    static void escribirEn(QLineEdit* linea, const QString& texto)
    {
        ASSERT_TRUE(linea);
        QTest::mouseClick(linea, Qt::LeftButton);
        linea->selectAll();
        if (texto.isEmpty())
            pulsar(Qt::Key_Backspace);
        else
            teclear(texto);
    }

    bool marcado(const QString& encargo)
    {
        return app.db.find(encargos.codigo, encargo).value()[encargos.hoja_pres];
    }

    std::vector<PeticionImpresion> impresas;
};

// A new sheet takes its ticks from its commission; the tree has the keyboard on its first model, whose page
// shows, and no model is chosen until the user clicks one.
TEST_F(FichaPresentacionTest, ANewSheetTakesItsTicksFromTheCommissionAndWaitsForAModel)
{
    struct Caso {
        bool cobro;
        const char* contrato;
        bool estudio, finalObra;
    };
    // The member's college, which need not be the commission's.
    app.ajustes._ncolegio = 12;
    for (const Caso& caso : {Caso{true, "MOD01", true, false}, Caso{false, "", false, true}}) {
        SCOPED_TRACE(caso.cobro);
        app.db.execute("UPDATE encargos SET cobro_col = ?, mcontrato = ?, estudio = ?, f_o_estadi = ? "
                       "WHERE codigo = '00001'",
                       {caso.cobro, QString(caso.contrato), caso.estudio, caso.finalObra});
        auto ficha = abrir(Accion::Nuevo, "00001");
        ASSERT_TRUE(ficha);
        EXPECT_EQ(enfocado(), "oleTree");
        QTreeWidgetItem* primero = arbol(*ficha)->topLevelItem(0);
        ASSERT_TRUE(primero);
        EXPECT_EQ(arbol(*ficha)->currentItem(), primero);
        EXPECT_EQ(primero->text(0), "Hoja de presentación. Certificado final de obra");
        EXPECT_EQ(ficha->paginaMostrada(), 6);
        EXPECT_EQ(caja(*ficha, "concepto")->text(), "");
        const Record& r = ficha->fila();
        EXPECT_EQ(r[presenta.cod_expte], "00001");
        EXPECT_EQ(r[presenta.colegio], 12);
        EXPECT_EQ(r[presenta.fecha], Date(2024, 3, 15));
        EXPECT_TRUE(r[presenta.a_nota]);
        EXPECT_EQ(r[presenta.cobro_col], caso.cobro);
        EXPECT_EQ(r[presenta.a_minuta], caso.cobro);
        EXPECT_EQ(r[presenta.a_contrato], caso.contrato[0] != 0);
        EXPECT_EQ(r[presenta.adestudio], caso.estudio);
        EXPECT_EQ(r[presenta.feficha], caso.finalObra);
        EXPECT_FALSE(r[presenta.e_minuta]);
    }
}

// Printing a new sheet stores it first without asking, and marks the commission with it as every save does, so
// that the commission's deletion finds it; the label and the search pair follow the group of the page on show,
// the template the model.
TEST_F(FichaPresentacionTest, PrintingSavesWithoutAskingAndLabelsTheSheetByItsPage)
{
    auto ficha = abrir(Accion::Nuevo, "00001");
    ASSERT_TRUE(ficha);
    struct Caso {
        const char* modelo;
        const char* plantilla;
        const char* etiqueta;
        const char* buscaren;
        const char* vista;
        const char* tipo;
    };
    const char* const alta = "Hoja de Presentación de Alta de Expediente";
    const char* const ejecucion = "Hoja de Presentación de Ejecución de Obra";
    const char* const final = "Hoja de Presentación de Final de Obra";
    const Caso casos[] = {
        {"P02", "i_pres_b", alta, "HOJA_PRESENTACION", "vrpresentacionlista", "B"},
        {"P07", "i_pres_g", ejecucion, "", "", "G"},
        {"P10", "i_pres_j", final, "", "", "J"},
        // The pages at each end of a group.
        {"P05", "i_pres_e", alta, "HOJA_PRESENTACION", "vrpresentacionlista", "E"},
        {"P06", "i_pres_f", ejecucion, "", "", "F"},
        {"P08", "i_pres_h", ejecucion, "", "", "H"},
        {"P09", "i_pres_i", final, "", "", "I"},
        {"P11", "i_pres_k", final, "", "", "K"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.modelo);
        impresas.clear();
        clicModelo(*ficha, caso.modelo);
        clic(ficha->boton("Cmdimprimir1"));
        EXPECT_TRUE(guion.mensajes.empty());
        const auto fila = app.db.first(presenta, where(presenta.cod_expte, "00001"));
        ASSERT_TRUE(fila);
        EXPECT_EQ((*fila)[presenta.tipo], caso.tipo);
        EXPECT_TRUE(marcado("00001"));
        ASSERT_EQ(impresas.size(), 1u);
        const PeticionImpresion& p = impresas.front();
        EXPECT_EQ(QFileInfo(p.archivo).completeBaseName().toLower(), caso.plantilla);
        EXPECT_TRUE(p.logoyes);
        EXPECT_EQ(p.campo, "cod_hoja");
        EXPECT_EQ(p.condcampo, "00002");
        EXPECT_EQ(p.titulos,
                  (std::array<QString, 4>{"EJEMPLAR PARA EL COLEGIO", "EJEMPLAR PARA EL COLEGIADO", "", ""}));
        EXPECT_EQ(p.pctiposalida.value_or(""), "11101100");
        EXPECT_EQ(p.etiqueta.value_or(""), caso.etiqueta);
        EXPECT_EQ(p.buscaren.toUpper(), QString(caso.buscaren).toUpper());
        EXPECT_EQ(p.vistaremota.toLower(), caso.vista);
    }
    EXPECT_EQ(app.db.count(presenta, where(presenta.cod_expte, "00001")), 1);
}

// In EDITAR the first click on another model asks: No puts the stored model back and asks again next time, Sí
// lets every later click change the model silently; Aceptar stores the last one and marks the commission.
TEST_F(FichaPresentacionTest, AStoredSheetsModelChangesOnlyOnceTheUserAgrees)
{
    auto ficha = abrir(Accion::Editar, "00002", "00001");
    ASSERT_TRUE(ficha);
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_EQ(ficha->paginaMostrada(), 10);
    const QString pregunta =
        "Ha cambiado a otra opción de presentación de Documento\n¿Desea modificar la anterior opción por la nueva "
        "elegida?";
    guion.espera(pregunta, Respuesta::No);
    clicModelo(*ficha, "P02");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Cambio de opción");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_EQ(caja(*ficha, "concepto")->text(), "Hoja de presentación. Documentación de fin de obra");
    EXPECT_EQ(ficha->paginaMostrada(), 10);
    EXPECT_EQ(clave(*ficha), "P10");

    guion.espera(pregunta, Respuesta::Si);
    clicModelo(*ficha, "P02");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ficha->paginaMostrada(), 2);
    EXPECT_EQ(caja(*ficha, "concepto")->text(), "Hoja de presentación. Proyecto de ejecución");
    const auto mensajes = guion.mensajes.size();
    clicModelo(*ficha, "P07");
    EXPECT_EQ(guion.mensajes.size(), mensajes);
    EXPECT_EQ(ficha->paginaMostrada(), 7);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "00001");
    const Record r = app.db.first(presenta, where(presenta.cod_hoja, "00001")).value();
    EXPECT_EQ(r[presenta.tipo], "G");
    EXPECT_EQ(r[presenta.concepto], "Hoja de presentación. Proyecto de demolición");
    EXPECT_TRUE(marcado("00002"));
}

// A grouping node chosen after a model empties the model again, and the save asks for one; an empty date is
// asked for next, with the keyboard in it.
TEST_F(FichaPresentacionTest, ASheetIsStoredOnlyWithAModelAndADate)
{
    app.db.execute(
        "INSERT INTO hojas (key, parent, clase_hoja, concepto, tipo, pagina, ficheros, image, opciones) "
        "VALUES ('PG', '0_', 'P', 'Grupo de hojas', '', 12, '', '', 0)");
    auto ficha = abrir(Accion::Nuevo, "00001");
    ASSERT_TRUE(ficha);
    clicModelo(*ficha, "P02");
    clicModelo(*ficha, "PG");
    EXPECT_EQ(caja(*ficha, "concepto")->text(), "");
    guion.espera("Hoja de Presentación de Documentos desconocida");
    clic(ficha->boton("Cmdvalidar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Faltan datos");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);

    clicModelo(*ficha, "P02");
    escribirEn(caja(*ficha, "fecha"), "");
    guion.espera("Fecha desconocida");
    clic(ficha->boton("Cmdvalidar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Faltan datos");
    EXPECT_EQ(enfocado(), "fecha");
    EXPECT_EQ(app.db.count(presenta, where(presenta.cod_expte, "00001")), 0);
}

TEST_F(FichaPresentacionTest, ACommissionWithoutSheetsRefusesToShowAndOffersANewOneToEdit)
{
    guion.espera("No hay Hoja de Presentación para el Encargo seleccionado");
    EXPECT_TRUE(abrir(Accion::Ver, "00001")->cerradoAlAbrir());
    EXPECT_EQ(guion.mensajes.back().titulo, "Encargo sin Hoja de Presentación");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    guion.espera("No hay Hoja de Presentación para el Encargo seleccionado\n¿Desea realizar una Hoja de "
                 "Presentación?",
                 Respuesta::No);
    EXPECT_TRUE(abrir(Accion::Editar, "00001")->cerradoAlAbrir());
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    guion.espera("¿Desea realizar una Hoja de Presentación?", Respuesta::Si);
    auto ficha = abrir(Accion::Editar, "00001");
    ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
    EXPECT_EQ(ficha->accion(), Accion::Nuevo);
    EXPECT_EQ(caja(*ficha, "cod_hoja")->text(), "00002");
}

// The search button asks to keep a change, and the sheet chosen shows its own model, whose template the print
// then uses.
TEST_F(FichaPresentacionTest, TheSearchButtonShowsAnotherSheetWithItsOwnModel)
{
    app.db.execute(
        "INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
        "('00002', '00002', '2024-03-08', 'Hoja de presentación. Estudio de seguridad y salud', 'C'), "
        "('00003', '00001', '2024-03-09', 'Hoja de presentación. Proyecto básico', 'A')");
    auto ficha = abrir(Accion::Editar, "00002", "00001");
    ASSERT_TRUE(ficha);
    QAbstractButton* buscar = ficha->findChild<QAbstractButton*>("cmdBuscar");
    ASSERT_TRUE(buscar && buscar->isVisible());
    escribirEn(caja(*ficha, "fecha"), "07-03-2024");
    QStringList codigos;
    alAbrirse([&](QWidget& ventanaModal) {
        auto* picker = dynamic_cast<FormLista*>(&ventanaModal);
        ASSERT_TRUE(picker);
        for (int f = 0; f < picker->modelo().rowCount(); ++f)
            codigos << picker->modelo().texto(f, 0);
        clicCelda(picker->rejilla(), 1, 0);
        aceptarLista(*picker);
    });
    guion.espera("¿Desea grabar la Hoja de Presentación ", Respuesta::No);
    clic(buscar);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_EQ(codigos, QStringList({"00001", "00002"}));
    EXPECT_EQ(app.db.first(presenta, where(presenta.cod_hoja, "00001")).value()[presenta.fecha],
              Date(2024, 3, 6));
    EXPECT_EQ(caja(*ficha, "cod_hoja")->text(), "00002");
    EXPECT_EQ(ficha->paginaMostrada(), 3);
    EXPECT_EQ(clave(*ficha), "P03");
    EXPECT_EQ(ficha->accion(), Accion::Editar);
    clic(ficha->boton("Cmdimprimir1"));
    ASSERT_EQ(impresas.size(), 1u);
    EXPECT_EQ(QFileInfo(impresas.front().archivo).completeBaseName().toLower(), "i_pres_c");
    EXPECT_EQ(impresas.front().condcampo, "00002");
}

// The close box of a changed sheet asks: Sí stores it as Aceptar does; Eliminar asks and closes with either
// answer, and the commission keeps its mark when its last sheet goes.
TEST_F(FichaPresentacionTest, TheCloseBoxAndEliminarAskBeforeTheyCloseTheCard)
{
    auto ficha = abrir(Accion::Editar, "00002", "00001");
    ASSERT_TRUE(ficha);
    escribirEn(caja(*ficha, "fecha"), "07-03-2024");
    pulsar(Qt::Key_Tab);
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
    ficha->close();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "00001");
    EXPECT_EQ(app.db.first(presenta, where(presenta.cod_hoja, "00001")).value()[presenta.fecha],
              Date(2024, 3, 7));
    EXPECT_TRUE(marcado("00002"));

    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        auto borrar = abrir(Accion::Borrar, "00002", "00001");
        ASSERT_TRUE(borrar);
        guion.espera("¿Confirma la eliminación del registro activo", respuesta);
        clic(borrar->boton("Cmdeliminar1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Borrar registro");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
        EXPECT_FALSE(borrar->isVisible());
        EXPECT_EQ(app.db.count(presenta, where(presenta.cod_expte, "00002")),
                  respuesta == Respuesta::Si ? 0 : 1);
    }
    EXPECT_TRUE(marcado("00002"));
}

// An "Otros" text is open exactly while its box is ticked and keeps its words when the box is unticked; the
// ticks of the opening pages are one and the same on each of them, and all is stored in the one row.
TEST_F(FichaPresentacionTest, TheOtherDocumentTextFollowsItsTickAndTheSharedTicksFollowTheModel)
{
    auto ficha = abrir(Accion::Nuevo, "00001");
    ASSERT_TRUE(ficha);
    clicModelo(*ficha, "P01");
    auto* otros = ficha->findChild<QAbstractButton*>("adotros");
    QLineEdit* texto = caja(*ficha, "adotrostxt");
    ASSERT_TRUE(otros && texto);
    EXPECT_FALSE(texto->isEnabled());
    clic(otros);
    ASSERT_TRUE(texto->isEnabled());
    escribirEn(texto, "Planos de situación y emplazamiento del solar");
    EXPECT_EQ(texto->text(), "Planos de situación y emplazamiento") << "35 characters at most";
    pulsar(Qt::Key_Tab);
    clic(otros);
    EXPECT_FALSE(texto->isEnabled());
    EXPECT_EQ(texto->text(), "Planos de situación y emplazamiento");
    clic(otros);
    EXPECT_TRUE(texto->isEnabled());

    QAbstractButton* nota = marcaMostrada(*ficha, "a_nota");
    ASSERT_TRUE(nota && nota->isChecked());
    clic(nota);
    clicModelo(*ficha, "P02");
    QAbstractButton* notaDos = marcaMostrada(*ficha, "a_nota");
    ASSERT_TRUE(notaDos);
    EXPECT_FALSE(notaDos->isChecked());
    clic(ficha->boton("Cmdaceptar1"));
    const Record r = app.db.first(presenta, where(presenta.cod_expte, "00001")).value();
    EXPECT_EQ(r[presenta.tipo], "B");
    EXPECT_FALSE(r[presenta.a_nota]);
    EXPECT_TRUE(r[presenta.adotros]);
    EXPECT_EQ(r[presenta.adotrostxt], "Planos de situación y emplazamiento");
}

// A stored sheet with its "Otros" ticked opens with the text open in EDITAR and shut in VER; a count keeps
// within 0 and 99 however far it is spun.
TEST_F(FichaPresentacionTest, AStoredOtherTextIsOpenToEditAndCountsStayWithinTheirRange)
{
    app.db.execute("UPDATE presenta SET fdotros = 1, fdotrostxt = 'Fotografías' WHERE cod_hoja = '00001'");
    {
        auto ver = abrir(Accion::Ver, "00002", "00001");
        ASSERT_TRUE(ver);
        QLineEdit* texto = caja(*ver, "fdotrostxt");
        ASSERT_TRUE(texto);
        EXPECT_EQ(texto->text(), "Fotografías");
        EXPECT_TRUE(!texto->isEnabled() || texto->isReadOnly());
    }
    auto ficha = abrir(Accion::Editar, "00002", "00001");
    ASSERT_TRUE(ficha);
    QLineEdit* texto = caja(*ficha, "fdotrostxt");
    ASSERT_TRUE(texto);
    EXPECT_TRUE(texto->isEnabled() && !texto->isReadOnly());

    QWidget* copias = ficha->findChild<QWidget*>("fdejemplar");
    ASSERT_TRUE(copias);
    QTest::mouseClick(copias, Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("0");
    pulsar(Qt::Key_Down);
    EXPECT_EQ(ficha->fila()[presenta.fdejemplar], 0);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("99");
    pulsar(Qt::Key_Up);
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->fila()[presenta.fdejemplar], 99);
}

// In VER the tree still shows the pages of other models, greyed, and nothing of that is stored.
TEST_F(FichaPresentacionTest, InVerTheTreeShowsOtherModelsAndNothingIsStored)
{
    auto ficha = abrir(Accion::Ver, "00002", "00001");
    ASSERT_TRUE(ficha);
    ASSERT_TRUE(arbol(*ficha)->isEnabled());
    clicModelo(*ficha, "P02");
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_EQ(ficha->paginaMostrada(), 2);
    QWidget* copias = ficha->findChild<QWidget*>("apejemplar");
    ASSERT_TRUE(copias);
    for (QLabel* l : ficha->findChildren<QLabel*>())
        if (l->buddy() == copias) {
            EXPECT_FALSE(l->isEnabled());
        }
    clic(ficha->boton("Cmdsalir1"));
    EXPECT_FALSE(ficha->isVisible());
    const Record r = app.db.first(presenta, where(presenta.cod_hoja, "00001")).value();
    EXPECT_EQ(r[presenta.tipo], "J");
    EXPECT_EQ(r[presenta.concepto], "Hoja de presentación. Documentación de fin de obra");
}

// A new sheet printed before a model is chosen is refused by its save, and nothing is printed or stored.
TEST_F(FichaPresentacionTest, ASheetWithoutAModelIsNotPrinted)
{
    auto ficha = abrir(Accion::Nuevo, "00001");
    ASSERT_TRUE(ficha);
    guion.espera("Hoja de Presentación de Documentos desconocida");
    clic(ficha->boton("Cmdimprimir1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(impresas.empty());
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(app.db.count(presenta, where(presenta.cod_expte, "00001")), 0);
}

// The fee proposal of the execution and end-of-works pages starts unticked even for a commission whose fees the
// college collects; that of the opening pages follows the commission.
TEST_F(FichaPresentacionTest, OnlyTheOpeningPagesFeeProposalFollowsTheCommission)
{
    app.db.execute("UPDATE encargos SET cobro_col = 1 WHERE codigo = '00001'");
    auto ficha = abrir(Accion::Nuevo, "00001");
    ASSERT_TRUE(ficha);
    for (const auto& [modelo, nombre, marcada] :
         {std::tuple{"P01", "a_minuta", true}, std::tuple{"P06", "e_minuta", false},
          std::tuple{"P10", "f_minuta", false}}) {
        SCOPED_TRACE(modelo);
        clicModelo(*ficha, modelo);
        QAbstractButton* minuta = nullptr;
        for (QAbstractButton* b : ficha->findChildren<QAbstractButton*>(nombre))
            if (b->isVisible())
                minuta = b;
        ASSERT_TRUE(minuta);
        EXPECT_EQ(minuta->text(), "Propuesta de Minuta");
        EXPECT_EQ(minuta->isChecked(), marcada);
    }
}

// A stored sheet of partial completion whose completion is unticked opens with its five entries shut, and
// with their stored values; ticking opens them as they were, unticking shuts them again and keeps them.
TEST_F(FichaPresentacionTest, APartialCompletionsEntriesFollowItsTickAndKeepTheirValues)
{
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo, eefinalp, eefejempla, "
                   "eeflibro, eefacta) VALUES ('00002', '00002', '2024-03-07', "
                   "'Hoja de presentación. Certificado final de obra', 'F', 0, 3, 1, 1)");
    auto ficha = abrir(Accion::Editar, "00002", "00002");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 6);
    const char* dependientes[] = {"eefejempla", "eeflibro", "eefficha", "eefacta", "eefcertifi"};
    const auto abiertos = [&] {
        QStringList nombres;
        for (const char* nombre : dependientes) {
            QWidget* w = ficha->findChild<QWidget*>(nombre);
            EXPECT_TRUE(w) << nombre;
            if (w && w->isEnabled())
                nombres << nombre;
        }
        return nombres;
    };
    EXPECT_EQ(abiertos(), QStringList());
    auto* parcial = ficha->findChild<QAbstractButton*>("eefinalp");
    ASSERT_TRUE(parcial);
    clic(parcial);
    EXPECT_EQ(abiertos().size(), 5);
    EXPECT_EQ(caja(*ficha, "eefejempla")->text(), "3");
    EXPECT_TRUE(ficha->findChild<QAbstractButton*>("eeflibro")->isChecked());
    EXPECT_TRUE(ficha->findChild<QAbstractButton*>("eefacta")->isChecked());
    EXPECT_FALSE(ficha->findChild<QAbstractButton*>("eefficha")->isChecked());
    clic(parcial);
    EXPECT_EQ(abiertos(), QStringList());
    clic(ficha->boton("Cmdaceptar1"));
    const Record r = app.db.first(presenta, where(presenta.cod_hoja, "00002")).value();
    EXPECT_FALSE(r[presenta.eefinalp]);
    EXPECT_EQ(r[presenta.eefejempla], 3);
    EXPECT_TRUE(r[presenta.eeflibro]);
    EXPECT_TRUE(r[presenta.eefacta]);
}

// Changing a stored sheet's model keeps what its other pages hold: the row is one for every page.
TEST_F(FichaPresentacionTest, AChangeOfModelKeepsTheEntriesOfEveryPage)
{
    auto ficha = abrir(Accion::Editar, "00002", "00001");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 10);
    guion.espera("Ha cambiado a otra opción de presentación de Documento", Respuesta::Si);
    clicModelo(*ficha, "P09");
    ASSERT_EQ(ficha->paginaMostrada(), 9);
    EXPECT_TRUE(marcaMostrada(*ficha, "feacta")->isChecked());
    EXPECT_EQ(caja(*ficha, "feejemplar")->text(), "3");
    clicModelo(*ficha, "P01");
    ASSERT_EQ(ficha->paginaMostrada(), 1);
    clic(ficha->boton("Cmdaceptar1"));
    const Record r = app.db.first(presenta, where(presenta.cod_hoja, "00001")).value();
    EXPECT_EQ(r[presenta.tipo], "A");
    EXPECT_TRUE(r[presenta.feficha]);
    EXPECT_EQ(r[presenta.feejemplar], 3);
    EXPECT_TRUE(r[presenta.feacta]);
    EXPECT_TRUE(r[presenta.feotros]);
    EXPECT_EQ(r[presenta.feotrostxt], "Planos de estado final");
    EXPECT_TRUE(r[presenta.f_minuta]);
}

// The pages have no tabs: the model alone chooses the page on show, and the keys that step through a page
// frame's tabs leave it where it is, on a sheet as on a document.
TEST_F(FichaPresentacionTest, TheKeysOfATabbedFrameDoNotTurnThePage)
{
    std::unique_ptr<FormPlantilla> fichas[] = {
        abrir(Accion::Editar, "00002", "00001"),
        abrirFicha<FormPlantilla>(pantallas::fichaDocumento, {Accion::Editar, "00001", "00002"}),
    };
    for (const auto& ficha : fichas) {
        ASSERT_TRUE(ficha);
        auto* paginas = ficha->findChild<QTabWidget*>();
        ASSERT_TRUE(paginas);
        const int mostrada = paginas->currentIndex();
        QAbstractButton* casilla = nullptr;
        for (QAbstractButton* b : paginas->currentWidget()->findChildren<QCheckBox*>())
            if (b->isVisible() && b->isEnabled())
                casilla = b;
        QLineEdit* linea = nullptr;
        for (QLineEdit* l : paginas->currentWidget()->findChildren<QLineEdit*>())
            if (l->isVisible() && l->isEnabled() && !l->isReadOnly())
                linea = l;
        QWidget* dentro = linea ? static_cast<QWidget*>(linea) : casilla;
        ASSERT_TRUE(dentro);
        dentro->setFocus(Qt::TabFocusReason);
        for (const auto& [tecla, modificadores] :
             {std::pair{Qt::Key_Tab, Qt::KeyboardModifiers(Qt::ControlModifier)},
              std::pair{Qt::Key_PageDown, Qt::KeyboardModifiers(Qt::ControlModifier)},
              std::pair{Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)},
              std::pair{Qt::Key_PageUp, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
            QTest::keyClick(QApplication::focusWidget(), tecla, modificadores);
            EXPECT_EQ(paginas->currentIndex(), mostrada)
                << QKeySequence(tecla | modificadores).toString().toStdString();
        }
    }
}

// A model is chosen from the keyboard too: Enter on a node of the tree chooses it as a click does, on a
// document as on a sheet.
TEST_F(FichaPresentacionTest, EnterOnANodeOfTheTreeChoosesItsModel)
{
    struct Caso {
        std::unique_ptr<FormPlantilla> ficha;
        const char* concepto;
    };
    Caso casos[] = {
        {abrirFicha<FormPlantilla>(pantallas::fichaDocumento, {Accion::Nuevo, {}, "00001"}),
         "Modificaciones respecto del proyecto"},
        {abrir(Accion::Nuevo, "00001"), nullptr},
    };
    for (Caso& caso : casos) {
        ASSERT_TRUE(caso.ficha);
        QTreeWidget* modelos = arbol(*caso.ficha);
        ASSERT_TRUE(modelos);
        QApplication::setActiveWindow(caso.ficha->window());
        modelos->setFocus();
        modelos->setCurrentItem(modelos->topLevelItem(0));
        QTreeWidgetItem* primero = modelos->topLevelItem(0);
        QTreeWidgetItem* elegido = primero->childCount() > 0 ? primero->child(0) : primero;
        if (primero->childCount() > 0 && !primero->isExpanded())
            QTest::keyClick(modelos, Qt::Key_Right);
        for (int i = 0; i < 3 && modelos->currentItem() != elegido; ++i)
            QTest::keyClick(modelos, Qt::Key_Down);
        ASSERT_EQ(modelos->currentItem(), elegido);
        QTest::keyClick(modelos, Qt::Key_Return);
        const QString concepto = caso.concepto ? QString(caso.concepto) : elegido->text(0);
        SCOPED_TRACE(concepto.toStdString());
        EXPECT_EQ(caso.ficha->fila().value(u"concepto").toText().trimmed(), concepto);
        EXPECT_TRUE(caso.ficha->isVisible());
    }
}

// The top of the tree is in Spanish order, capitals and accents aside, and a row without a picture shows
// its node without an icon.
TEST_F(FichaPresentacionTest, TheTreesTopIsInSpanishOrderAndARowWithoutPictureHasNoIcon)
{
    app.db.execute(
        "INSERT INTO hojas (key, parent, clase_hoja, concepto, tipo, pagina, ficheros, image, opciones) "
        "VALUES ('PZ1', '0_', 'P', 'Órdenes de prueba', 'Z', 11, 'i_pres_K', '', 1), "
        "('PZ2', '0_', 'P', 'otras hojas de prueba', 'Y', 11, 'i_pres_K', '', 1), "
        "('PZ3', '0_', 'P', 'Ñandú de prueba', 'X', 11, 'i_pres_K', '', 1), "
        "('PZ4', '0_', 'P', 'Nube de prueba', 'W', 11, 'i_pres_K', '', 1)");
    auto ficha = abrir(Accion::Nuevo, "00001");
    ASSERT_TRUE(ficha);
    QStringList textos;
    for (int i = 0; i < arbol(*ficha)->topLevelItemCount(); ++i)
        textos << arbol(*ficha)->topLevelItem(i)->text(0);
    const qsizetype nube = textos.indexOf("Nube de prueba");
    ASSERT_GE(nube, 0) << textos.join('|').toStdString();
    EXPECT_EQ(textos.mid(nube),
              QStringList({"Nube de prueba", "Ñandú de prueba", "Órdenes de prueba", "otras hojas de prueba"}))
        << textos.join('|').toStdString();
    for (const char* key : {"PZ1", "PZ2", "PZ3", "PZ4"})
        EXPECT_TRUE(nodo(*ficha, key)->icon(0).isNull()) << key;
}

// Another sheet of partial completion brought by the search button shows its entries as its own ticks say:
// shut when its completion is unticked, though the sheet shown before had them open, and its "Otros" text
// with them.
TEST_F(FichaPresentacionTest, ASheetBroughtByTheSearchButtonOpensItsEntriesByItsOwnTicks)
{
    app.db.execute(
        "INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo, eefinalp, eeotros, eeotrostx) VALUES "
        "('00002', '00002', '2024-03-07', 'Hoja de presentación. Certificado final de obra', 'F', 1, 1, 'Fotos'), "
        "('00003', '00002', '2024-03-08', 'Hoja de presentación. Certificado final de obra', 'F', 0, 0, 'Planos')");
    auto ficha = abrir(Accion::Editar, "00002", "00002");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 6);
    const auto abierta = [&](const char* nombre) {
        QWidget* w = ficha->findChild<QWidget*>(nombre);
        EXPECT_TRUE(w) << nombre;
        return w && w->isEnabled();
    };
    ASSERT_TRUE(abierta("eefejempla"));
    ASSERT_TRUE(abierta("eeotrostx"));
    alAbrirse([&](QWidget& ventanaModal) {
        auto* picker = dynamic_cast<FormLista*>(&ventanaModal);
        ASSERT_TRUE(picker);
        clicCelda(picker->rejilla(), 2, 0);
        aceptarLista(*picker);
    });
    clic(ficha->findChild<QAbstractButton*>("cmdBuscar"));
    ASSERT_EQ(caja(*ficha, "cod_hoja")->text(), "00003");
    ASSERT_EQ(ficha->paginaMostrada(), 6);
    for (const char* nombre : {"eefejempla", "eeflibro", "eefficha", "eefacta", "eefcertifi", "eeotrostx"})
        EXPECT_FALSE(abierta(nombre)) << nombre;
    EXPECT_EQ(caja(*ficha, "eeotrostx")->text(), "Planos");
}

// Sheets are numbered over the list of every commission's sheets, which leaves out one whose commission is
// gone: left behind as 00005 it is not seen and the new sheet is 00002; left behind as 00002, that number is
// passed over and the new sheet is 00003.
TEST_F(FichaPresentacionTest, ANewSheetIsNumberedAfterTheListedOnesAndPastOneLeftBehind)
{
    for (const auto& [huerfana, esperada] : {std::pair{"00005", "00002"}, std::pair{"00002", "00003"}}) {
        SCOPED_TRACE(huerfana);
        app.db.execute("DELETE FROM presenta WHERE cod_expte <> '00002'");
        app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, concepto, tipo, fecha) VALUES (?, '00099', "
                       "'Huérfana', 'B', '2023-05-05')",
                       {QString(huerfana)});
        auto ficha = abrir(Accion::Nuevo, "00001");
        ASSERT_TRUE(ficha);
        clicModelo(*ficha, "P02");
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_EQ(ficha->valorSalida(), esperada);
        EXPECT_EQ(app.db.first(presenta, where(presenta.cod_expte, "00099")).value()[presenta.concepto],
                  "Huérfana");
    }
}

} // namespace
} // namespace tavorix::test
