#include "clases/pantallas/directorio.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/salida.h"
#include "forms/documents/ficha_estudio.h"
#include "platform/os/paths.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace tavorix::test {
namespace {

class FichaEstudioTest : public ConPantallas {
protected:
    FichaEstudioTest()
    {
        cargarDocumentos(app);
        app.db.execute("UPDATE encargos SET construc = 'Cubiertas Candelario, S.L.' WHERE codigo = '00002'");
        registro.registrar(pantallas::imcopias,
                           [this](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                               impresas.push_back(peticion);
                               return nullptr;
                           });
    }

    std::unique_ptr<FichaEstudio> abrir(Accion accion, const QString& encargo)
    {
        return abrirFicha<FichaEstudio>(pantallas::fichaEstudio, {accion, {}, encargo});
    }

    /// The box of that name on the page on show, the builder's on page 6 of the detailed study.
    static QWidget* caja(QWidget& ficha, const char* nombre)
    {
        if (QString(nombre) == "construc") {
            auto* paginas = ficha.findChild<QTabWidget*>();
            QTabBar* pestanas = paginas->tabBar();
            QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(5).center());
        }
        for (QWidget* w : ficha.findChildren<QWidget*>(nombre))
            if (w->isVisible())
                return w;
        return nullptr;
    }

    static QString texto(QWidget* w)
    {
        if (auto* linea = qobject_cast<QLineEdit*>(w))
            return linea->text();
        if (auto* renglones = qobject_cast<QPlainTextEdit*>(w))
            return renglones->toPlainText();
        if (auto* linea = w ? w->findChild<QLineEdit*>() : nullptr)
            return linea->text();
        auto* renglones = w ? w->findChild<QPlainTextEdit*>() : nullptr;
        return renglones ? renglones->toPlainText() : QString("?");
    }

    static void escribirEn(QWidget* w, const QString& texto)
    {
        ASSERT_TRUE(w);
        QTest::mouseClick(w, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        teclear(texto);
    }

    Record delEncargo(const QString& codigo) { return app.db.find(encargos.codigo, codigo).value(); }

    std::vector<PeticionImpresion> impresas;
};

// A new study accepted as it opens is stored with the commission's title and builder, as a detailed study
// made before the commission, and marks the commission as studied.
TEST_F(FichaEstudioTest, ANewStudyAcceptedUntouchedIsStoredWithItsDefaults)
{
    app.db.execute("DELETE FROM estudio WHERE cod_expte = '00001'");
    app.db.execute("UPDATE encargos SET construc = 'Tejados Salmantinos', estudio = 0 WHERE codigo = '00001'");
    auto ficha = abrir(Accion::Nuevo, "00001");
    ASSERT_TRUE(ficha);
    clic(ficha->findChild<QPushButton*>("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    const auto guardado = app.db.first(estudio, where(estudio.cod_expte, "00001"));
    ASSERT_TRUE(guardado);
    const Record& s = *guardado;
    const Record e = delEncargo("00001");
    EXPECT_EQ(s[estudio.denomina], e[encargos.titulo]);
    EXPECT_EQ(s[estudio.construc], "Tejados Salmantinos");
    EXPECT_EQ(s[estudio.tipo], 1);
    EXPECT_EQ(s[estudio.cod_prom], "*");
    EXPECT_TRUE(s[estudio.enc_antes]);
    EXPECT_FALSE(s[estudio.enc_post]);
    EXPECT_TRUE(e[encargos.estudio]);
    EXPECT_EQ(e[encargos.construc], "Tejados Salmantinos");
}

// Reopened in EDITAR, a study refills its emptied denomination and builder from the commission and leaves a
// study made after the start as it was.
TEST_F(FichaEstudioTest, AReopenedStudyRefillsWhatWasEmptiedAndKeepsItsMoment)
{
    app.db.execute("UPDATE estudio SET denomina = '', construc = '', enc_antes = 0, enc_post = 1 "
                   "WHERE cod_expte = '00002'");
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    EXPECT_EQ(texto(caja(*ficha, "denomina")), "Reforma de cubierta en Béjar");
    EXPECT_EQ(texto(caja(*ficha, "construc")), "Cubiertas Candelario, S.L.");
    EXPECT_FALSE(ficha->fila()[estudio.enc_antes]);
    EXPECT_TRUE(ficha->fila()[estudio.enc_post]);
}

// What an emptied study takes again from its commission on opening is stored by the next save, though the user
// typed nothing: by Validar, by Aceptar, and by the print once its question is answered Sí.
TEST_F(FichaEstudioTest, WhatTheStudyTakesAgainFromItsCommissionIsStoredUntouched)
{
    for (const char* boton : {"Cmdvalidar1", "Cmdimprimir1", "Cmdaceptar1"}) {
        SCOPED_TRACE(boton);
        app.db.execute("UPDATE estudio SET denomina = '', construc = '' WHERE cod_expte = '00002'");
        auto ficha = abrir(Accion::Editar, "00002");
        ASSERT_TRUE(ficha);
        if (QString(boton) == "Cmdimprimir1")
            guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
        clic(ficha->boton(boton));
        EXPECT_TRUE(guion.cumplido());
        const Record guardado = app.db.first(estudio, where(estudio.cod_expte, "00002")).value();
        EXPECT_EQ(guardado[estudio.denomina], "Reforma de cubierta en Béjar");
        EXPECT_EQ(guardado[estudio.construc], "Cubiertas Candelario, S.L.");
        if (ficha->isVisible())
            clic(ficha->boton("Cmdcancelar1"));
    }
}

// Aceptar with a new denomination asks about the commission's title: No keeps the commission's title and the
// study's own denomination; the commission takes the study's builder, even an empty one.
TEST_F(FichaEstudioTest, AcceptingKeepsTheCommissionsTitleOnNoAndGivesItTheStudysBuilder)
{
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    escribirEn(caja(*ficha, "denomina"), "Reforma de cubierta y desván en Béjar");
    escribirEn(caja(*ficha, "construc"), "");
    guion.espera(
        "El título del Encargo ha sido modificado\n¿Desea confirmar la modificación del título del Encargo?",
        Respuesta::No);
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Título del encargo modificado");
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "00002");
    const Record e = delEncargo("00002");
    EXPECT_EQ(e[encargos.titulo], "Reforma de cubierta en Béjar");
    EXPECT_EQ(e[encargos.construc], "");
    EXPECT_TRUE(e[encargos.estudio]);
    const Record s = app.db.first(estudio, where(estudio.cod_expte, "00002")).value();
    EXPECT_EQ(s[estudio.denomina], "Reforma de cubierta y desván en Béjar");
    EXPECT_EQ(s[estudio.construc], "");
}

// Validar stores the study alone: the commission keeps its title and builder, and nothing is asked.
TEST_F(FichaEstudioTest, ValidarLeavesTheCommissionsTitleAndBuilder)
{
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    escribirEn(caja(*ficha, "denomina"), "Otra denominación");
    escribirEn(caja(*ficha, "construc"), "Tejados Salmantinos");
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_TRUE(ficha->isVisible());
    const Record e = delEncargo("00002");
    EXPECT_EQ(e[encargos.titulo], "Reforma de cubierta en Béjar");
    EXPECT_EQ(e[encargos.construc], "Cubiertas Candelario, S.L.");
    EXPECT_EQ(app.db.first(estudio, where(estudio.cod_expte, "00002")).value()[estudio.construc],
              "Tejados Salmantinos");
}

// A new study declined before printing is dropped and the print says none is written; a change agreed to is
// stored and the study printed with its copies and label.
TEST_F(FichaEstudioTest, PrintingAsksToSaveAndPrintsOnlyAStoredStudy)
{
    auto nuevo = abrir(Accion::Nuevo, "00001");
    ASSERT_TRUE(nuevo);
    escribirEn(caja(*nuevo, "denomina"), "Edificio de 12 viviendas");
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
    guion.espera("No se ha redactado el ESTUDIO correspondiente");
    clic(nuevo->boton("Cmdimprimir1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes[0].titulo, "Registro en edición");
    EXPECT_EQ(guion.mensajes[1].titulo, "Imprimir ESTUDIO Y ANALISIS DE PROYECTO");
    EXPECT_EQ(guion.mensajes[1].icono, Icono::Aviso);
    EXPECT_TRUE(impresas.empty());
    EXPECT_TRUE(nuevo->isVisible());
    EXPECT_EQ(app.db.count(estudio, where(estudio.cod_expte, "00001")), 0);

    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    escribirEn(caja(*ficha, "denomina"), "Reforma de cubierta");
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::Si);
    clic(ficha->boton("Cmdimprimir1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.first(estudio, where(estudio.cod_expte, "00002")).value()[estudio.denomina],
              "Reforma de cubierta");
    EXPECT_EQ(delEncargo("00002")[encargos.titulo], "Reforma de cubierta en Béjar");
    ASSERT_EQ(impresas.size(), 1u);
    const PeticionImpresion& p = impresas.front();
    EXPECT_TRUE(p.logoyes);
    EXPECT_EQ(p.campo, "cod_expte");
    EXPECT_EQ(p.titulos, (std::array<QString, 4>{"EJEMPLAR PARA EL COLEGIO", "EJEMPLAR PARA EL COLEGIADO",
                                                 "EJEMPLAR PARA EL CLIENTE", ""}));
    EXPECT_EQ(p.etiqueta.value_or(""), "Estudio y Análisis de Proyecto");
}

// The Word button asks about a change first: No puts the stored study back before it is written.
TEST_F(FichaEstudioTest, TheWordButtonRevertsAChangeTheUserDeclines)
{
    std::vector<PeticionDocumento> pedidas;
    registro.registrar(pantallas::configword,
                       [&pedidas](Contexto&, const PeticionDocumento& peticion) -> Formulario* {
                           pedidas.push_back(peticion);
                           return nullptr;
                       });
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    escribirEn(caja(*ficha, "denomina"), "Cambiada");
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
    clic(ficha->boton("Cmdword1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(texto(caja(*ficha, "denomina")), "Reforma de cubierta en Béjar");
    EXPECT_EQ(app.db.first(estudio, where(estudio.cod_expte, "00002")).value()[estudio.denomina],
              "Reforma de cubierta en Béjar");
    EXPECT_EQ(pedidas.size(), 1u);
}

// A simplified study reaches its file with the commission's data, the member's degree and the college's
// name as the text of a simplified study says them.
TEST_F(FichaEstudioTest, ASimplifiedStudyIsWrittenWithItsCommissionsData)
{
    app.db.execute("UPDATE estudio SET tipo = 2 WHERE cod_expte = '00002'");
    auto ficha = abrir(Accion::Ver, "00002");
    ASSERT_TRUE(ficha);
    const QString destino = test::outputFolder("samples") + "/estudio_simplificado.doc";
    QFile::remove(destino);
    alGuardarComo(destino);
    clic(ficha->boton("Cmdword1"));
    const auto escrito = os::readFile(destino);
    ASSERT_TRUE(escrito);
    const QString texto = QString::fromLatin1(*escrito);
    for (const char* parte :
         {"ESTUDIO Y ANALISIS DE PROYECTO", "D. Bego", " Colegiado n", ": 1204", "en calidad de Arquitecta T",
          " colegiado en el Colegio Oficial de Aparejadores y Arquitectos T", "cnicos de Dorvental y antes de",
          "emite el siguiente", "INFORME", "Datos de la Obra", "Presupuesto de Ejecuci", "38.000,00 Euros",
          "Observaciones", "desde el punto de vista de mis  competencias profesionales",
          "expido y firmo el presente en Dorvental a   5 de febrero de 2024"})
        EXPECT_TRUE(texto.contains(parte)) << parte;
}

// The builder picked on page 6 is cut to the study's box, its blanks at the cut dropped; a cancelled list
// leaves the box as it was.
TEST_F(FichaEstudioTest, ThePickedBuilderIsCutToItsBoxAndACancelledPickChangesNothing)
{
    app.db.execute("INSERT INTO contrata (codigo, c_nombre) VALUES "
                   "('00002', 'Construcciones y Reformas del Alto Tormes, S.A.')");
    QString respuesta;
    registro.registrar(pantallas::buscarC, [&respuesta](Contexto& app, const pantallas::PeticionDirectorio&) {
        return new Contesta(app, respuesta);
    });
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    QWidget* constructor = caja(*ficha, "construc");
    ASSERT_TRUE(constructor);
    auto* elegir = ficha->findChild<QToolButton*>("cmdconstructor");
    ASSERT_TRUE(elegir && elegir->isVisible());
    respuesta = "00002";
    clic(elegir);
    EXPECT_EQ(texto(constructor), QString("Construcciones y Reformas del Alto"));
    respuesta = "";
    clic(elegir);
    EXPECT_EQ(texto(constructor), QString("Construcciones y Reformas del Alto"));
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_EQ(app.db.first(estudio, where(estudio.cod_expte, "00002")).value()[estudio.construc],
              "Construcciones y Reformas del Alto");
}

// A study on show keeps its type, and offers neither the builder pick nor the calendars.
TEST_F(FichaEstudioTest, AStudyOnShowOffersNoTypeChangeBuilderPickOrCalendar)
{
    auto ficha = abrir(Accion::Ver, "00002");
    ASSERT_TRUE(ficha);
    for (QComboBox* tipo : ficha->findChildren<QComboBox*>("tipo"))
        EXPECT_FALSE(tipo->isEnabled());
    for (QToolButton* boton : ficha->findChildren<QToolButton*>())
        if (boton->objectName() == "cmdconstructor" || boton->objectName() == "Cmd_date1") {
            EXPECT_FALSE(boton->isVisibleTo(ficha.get()) && boton->isEnabled())
                << boton->objectName().toStdString();
        }
}

// Each tick box opens the entry that hangs on it; unticked, a finding on the site loses its text, while a
// missing service's proposal, a further means or phase keeps its own, shut. A text takes no more than its
// width.
TEST_F(FichaEstudioTest, EachTickOpensItsEntryAndUntickedEmptiesOnlyTheSitesFindings)
{
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>();
    struct Caso {
        int pagina;
        const char* casilla;
        const FieldBase* entrada;
        bool vaciada;
    };
    const Caso casos[] = {
        {1, "sol_nocomp", &estudio.sol_nomoti, true},   {1, "sol_servid", &estudio.sol_ser_me, true},
        {3, "ser_elecno", &estudio.ser_elect_p, false}, {4, "ed_otro1", &estudio.ed_otro_t1, false},
        {4, "ed_otro2", &estudio.ed_otro_t2, false},    {5, "cons_otrl1", &estudio.cons_otrt1, false},
        {5, "const_otr2", &estudio.cons_otrt2, false},
    };
    const QString largo = QString(30, 'z') + "fin";
    for (const Caso& caso : casos) {
        const QString nombre = caso.entrada->name();
        SCOPED_TRACE(nombre.toStdString());
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                          paginas->tabBar()->tabRect(caso.pagina).center());
        QWidget* entrada = caja(*ficha, qPrintable(nombre));
        auto* casilla = qobject_cast<QAbstractButton*>(caja(*ficha, caso.casilla));
        ASSERT_TRUE(entrada && casilla);
        ASSERT_FALSE(casilla->isChecked());
        EXPECT_FALSE(entrada->isEnabled());
        clic(casilla);
        EXPECT_TRUE(entrada->isEnabled());
        QWidget* donde = entrada;
        if (auto* renglones = qobject_cast<QPlainTextEdit*>(entrada))
            donde = renglones->viewport();
        escribirEn(donde, largo);
        pulsar(Qt::Key_Tab);
        const QString escrito = largo.left(caso.entrada->width());
        EXPECT_EQ(ficha->fila().value(*caso.entrada).toText(), escrito);
        clic(casilla);
        EXPECT_FALSE(entrada->isEnabled());
        EXPECT_EQ(ficha->fila().value(*caso.entrada).toText(), caso.vaciada ? QString() : escrito);
        EXPECT_EQ(texto(entrada), caso.vaciada ? QString() : escrito);
    }
    // Electricity there again empties its proposal and unticks its missing box.
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(3).center());
    clic(qobject_cast<QAbstractButton*>(caja(*ficha, "ser_elecno")));
    clic(qobject_cast<QAbstractButton*>(caja(*ficha, "ser_elecsi")));
    EXPECT_FALSE(ficha->fila()[estudio.ser_elecno]);
    EXPECT_EQ(ficha->fila()[estudio.ser_elect_p], "");
    EXPECT_FALSE(caja(*ficha, "ser_elect_p")->isEnabled());
}

// A finding unticked loses its text, while the moulds keep their count, shut. A service's "Se dispone" empties
// its proposal whichever way it turns and leaves the other box unticked; "No se dispone" unticks it and opens
// the proposal.
TEST_F(FichaEstudioTest, TheVariationsLoseTheirTextTheMouldsKeepTheirsAndTheWaterBoxesExcludeEachOther)
{
    app.db.execute("UPDATE estudio SET sol_varia = 1, sol_variat = 'Muro desplazado', ed_probeta = 1, "
                   "ed_n_prob = 12, ser_aguasi = 1, ser_aguano = 0, ser_agua_p = 'Pozo propio' "
                   "WHERE cod_expte = '00002'");
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>();
    const auto aPagina = [&](int pagina) {
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(pagina).center());
    };
    const auto casilla = [&](const char* nombre) {
        return qobject_cast<QAbstractButton*>(caja(*ficha, nombre));
    };

    aPagina(1);
    ASSERT_TRUE(casilla("sol_varia")->isChecked());
    EXPECT_EQ(texto(caja(*ficha, "sol_variat")), "Muro desplazado");
    clic(casilla("sol_varia"));
    EXPECT_FALSE(caja(*ficha, "sol_variat")->isEnabled());
    EXPECT_EQ(texto(caja(*ficha, "sol_variat")), "");
    EXPECT_EQ(ficha->fila()[estudio.sol_variat], "");

    aPagina(4);
    ASSERT_TRUE(casilla("ed_probeta")->isChecked());
    EXPECT_TRUE(caja(*ficha, "ed_n_prob")->isEnabled());
    clic(casilla("ed_probeta"));
    EXPECT_FALSE(caja(*ficha, "ed_n_prob")->isEnabled());
    EXPECT_EQ(texto(caja(*ficha, "ed_n_prob")), "12");
    EXPECT_EQ(ficha->fila()[estudio.ed_n_prob], 12);

    aPagina(3);
    QAbstractButton* hay = casilla("ser_aguasi");
    QAbstractButton* falta = casilla("ser_aguano");
    QWidget* propuesta = caja(*ficha, "ser_agua_p");
    ASSERT_TRUE(hay->isChecked());
    // The click unticks "Se dispone", and still empties the proposal.
    clic(hay);
    EXPECT_FALSE(hay->isChecked());
    EXPECT_FALSE(falta->isChecked());
    EXPECT_EQ(ficha->fila()[estudio.ser_agua_p], "");
    EXPECT_EQ(texto(propuesta), "");
    EXPECT_FALSE(propuesta->isEnabled());

    clic(hay);
    ASSERT_TRUE(hay->isChecked());
    clic(falta);
    EXPECT_TRUE(falta->isChecked());
    EXPECT_FALSE(hay->isChecked());
    EXPECT_FALSE(ficha->fila()[estudio.ser_aguasi]);
    EXPECT_TRUE(propuesta->isEnabled());
}

// The denomination, the date and the observations typed in the simplified set show in the detailed pages the
// moment the type goes back, and the other way round: each is one field in either set.
TEST_F(FichaEstudioTest, WhatIsTypedInEitherSetShowsInTheOther)
{
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>();
    const auto tipo = [&] { return qobject_cast<QComboBox*>(caja(*ficha, "tipo")); };
    const auto fecha = [&] {
        QWidget* w = caja(*ficha, "fecha");
        return w ? w->findChild<QLineEdit*>() : nullptr;
    };
    const auto renglones = [&](const char* nombre) {
        return qobject_cast<QPlainTextEdit*>(caja(*ficha, nombre));
    };
    ASSERT_TRUE(tipo());
    tipo()->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(paginas->tabText(paginas->currentIndex()), "Estudio simplificado");
    ASSERT_TRUE(fecha() && renglones("denomina") && renglones("observacio"));
    escribirEn(fecha(), "10-10-2024");
    pulsar(Qt::Key_Tab);
    escribirEn(renglones("denomina")->viewport(), "Cubierta nueva");
    pulsar(Qt::Key_Tab);
    escribirEn(renglones("observacio")->viewport(), "Sin observaciones");
    pulsar(Qt::Key_Tab);

    tipo()->setFocus();
    pulsar(Qt::Key_Up);
    ASSERT_EQ(paginas->tabText(paginas->currentIndex()), "Encargo-Fecha");
    ASSERT_TRUE(fecha() && renglones("denomina"));
    EXPECT_EQ(fecha()->text(), "10-10-2024");
    EXPECT_EQ(renglones("denomina")->toPlainText(), "Cubierta nueva");
    escribirEn(renglones("denomina")->viewport(), "Cubierta reformada");
    pulsar(Qt::Key_Tab);
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(6).center());
    ASSERT_TRUE(renglones("observacio"));
    EXPECT_EQ(renglones("observacio")->toPlainText(), "Sin observaciones");

    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(0).center());
    tipo()->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_TRUE(renglones("denomina"));
    EXPECT_EQ(renglones("denomina")->toPlainText(), "Cubierta reformada");
    clic(ficha->boton("Cmdvalidar1"));
    const Record r = app.db.first(estudio, where(estudio.cod_expte, "00002")).value();
    EXPECT_EQ(r[estudio.fecha], Date(2024, 10, 10));
    EXPECT_EQ(r[estudio.denomina], "Cubierta reformada");
    EXPECT_EQ(r[estudio.observacio], "Sin observaciones");
    EXPECT_EQ(r[estudio.tipo], 2);
}

// A study on show keeps every entry shut on every page it turns to, those whose tick is on included, and a
// click on a tick changes nothing.
TEST_F(FichaEstudioTest, AStudyOnShowOpensNoEntryOnAnyPage)
{
    app.db.execute("UPDATE estudio SET enc_post = 1, sol_varia = 1, cons_otrl1 = 1 WHERE cod_expte = '00002'");
    auto ficha = abrir(Accion::Ver, "00002");
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>();
    const std::pair<int, const char*> casos[] = {{0, "enc_postt"}, {1, "sol_variat"}, {3, "ser_acce_p"},
                                                 {4, "ed_n_prob"}, {5, "cons_otrt1"}, {2, "pro_est_in"}};
    for (const auto& [pagina, nombre] : casos) {
        SCOPED_TRACE(nombre);
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(pagina).center());
        QWidget* entrada = caja(*ficha, nombre);
        ASSERT_TRUE(entrada);
        auto* linea = qobject_cast<QLineEdit*>(entrada) ? qobject_cast<QLineEdit*>(entrada)
                                                        : entrada->findChild<QLineEdit*>();
        auto* renglones = qobject_cast<QPlainTextEdit*>(entrada);
        const bool abierta =
            entrada->isEnabled() && !(linea && linea->isReadOnly()) && !(renglones && renglones->isReadOnly());
        EXPECT_FALSE(abierta);
    }
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(3).center());
    auto* acceso = qobject_cast<QAbstractButton*>(caja(*ficha, "ser_accesi"));
    ASSERT_TRUE(acceso);
    QTest::mouseClick(acceso, Qt::LeftButton, {}, QPoint(8, acceso->height() / 2));
    EXPECT_FALSE(ficha->fila()[estudio.ser_accesi]);
    EXPECT_TRUE(ficha->fila()[estudio.ser_acceno]);
    EXPECT_EQ(ficha->fila()[estudio.ser_acce_p], "Acceso por la calle trasera en horario de mañana");
}

// The study's measures and count take the digits of their masks and no sign.
TEST_F(FichaEstudioTest, TheMeasuresAndTheMouldsTakeTheDigitsOfTheirMasks)
{
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>();
    struct Caso {
        int pagina;
        const FieldBase* campo;
        const char* tecleado;
        const char* guardado;
    };
    const Caso casos[] = {
        {1, &estudio.sol_calle, "1234.567", "123.56"},
        {1, &estudio.sol_acera, "123.456", "12.45"},
        {1, &estudio.sol_acera, "-3.5", "3.5"},
        {4, &estudio.ed_n_prob, "12345", "1234"},
        {4, &estudio.ed_n_prob, "-7", "7"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.campo->name().toStdString() + " " + caso.tecleado);
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                          paginas->tabBar()->tabRect(caso.pagina).center());
        QWidget* w = caja(*ficha, qPrintable(caso.campo->name()));
        auto* linea = qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w)
                                                  : (w ? w->findChild<QLineEdit*>() : nullptr);
        ASSERT_TRUE(linea);
        escribirEn(linea, QString::fromLatin1(caso.tecleado));
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(ficha->fila().value(*caso.campo).toNumber(),
                  *Decimal::parse(QString::fromLatin1(caso.guardado)));
    }
}

// A simplified study switched to detailed opens on its first page with the checks' box as its tick says.
TEST_F(FichaEstudioTest, SwitchedToDetailedTheFirstPageOpensTheEntryOfItsTick)
{
    app.db.execute("UPDATE estudio SET tipo = 2, enc_antes = 0, enc_post = 1, enc_postt = 'Catas' "
                   "WHERE cod_expte = '00002'");
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>();
    ASSERT_EQ(paginas->tabText(paginas->currentIndex()), "Estudio simplificado");
    auto* tipo = qobject_cast<QComboBox*>(caja(*ficha, "tipo"));
    ASSERT_TRUE(tipo);
    tipo->setFocus();
    pulsar(Qt::Key_Up);
    ASSERT_EQ(paginas->tabText(paginas->currentIndex()), "Encargo-Fecha");
    QWidget* comprobaciones = caja(*ficha, "enc_postt");
    ASSERT_TRUE(comprobaciones);
    EXPECT_TRUE(comprobaciones->isEnabled());
    EXPECT_EQ(texto(comprobaciones), "Catas");
}

// A study stored without a type is a detailed one when it is edited, and shows the detailed pages; on show
// it keeps no type, shows the same pages, and its print asks for no report at all.
TEST_F(FichaEstudioTest, AStudyWithoutATypeIsEditedAsDetailedAndPrintsNothingOnShow)
{
    app.db.execute("UPDATE estudio SET tipo = 0 WHERE cod_expte = '00002'");
    for (const Accion accion : {Accion::Editar, Accion::Ver}) {
        SCOPED_TRACE(int(accion));
        auto ficha = abrir(accion, "00002");
        ASSERT_TRUE(ficha);
        EXPECT_EQ(ficha->fila()[estudio.tipo], accion == Accion::Editar ? 1 : 0);
        auto* paginas = ficha->findChild<QTabWidget*>();
        ASSERT_TRUE(paginas);
        EXPECT_TRUE(paginas->isVisible());
        if (accion == Accion::Ver) {
            clic(ficha->boton("Cmdimprimir1"));
            EXPECT_TRUE(impresas.empty());
            EXPECT_TRUE(guion.mensajes.empty());
        } else {
            // The type given counts as a change.
            guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
        }
        ficha->close();
        ASSERT_TRUE(guion.cumplido());
        guion.mensajes.clear();
    }
}

// Aceptar writes the study's builder into the commission and asks about a denomination that differs from the
// commission's title even when nothing was typed: the commission was changed elsewhere since the study was
// stored. Sí renames the current commission.
TEST_F(FichaEstudioTest, AnUntouchedStudyAcceptedStillGivesTheCommissionItsBuilderAndAsksAboutItsTitle)
{
    app.db.execute(
        "UPDATE estudio SET denomina = 'Reforma de cubierta y desván', construc = 'Tejados Salmantinos' "
        "WHERE cod_expte = '00002'");
    app.encargo = {"00002", delEncargo("00002")[encargos.titulo]};
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    guion.espera(
        "El título del Encargo ha sido modificado\n¿Desea confirmar la modificación del título del Encargo?",
        Respuesta::Si);
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    const Record e = delEncargo("00002");
    EXPECT_EQ(e[encargos.construc], "Tejados Salmantinos");
    EXPECT_EQ(e[encargos.titulo], "Reforma de cubierta y desván");
    EXPECT_EQ(app.encargo.titulo, "Reforma de cubierta y desván");
}

// Aceptar gives the commission the study's builder, as the study shows it, also when the commission's builder
// was changed elsewhere after the study opened with the same one.
TEST_F(FichaEstudioTest, AceptarGivesTheCommissionTheStudysBuilderWhateverItHoldsByThen)
{
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    ASSERT_EQ(texto(caja(*ficha, "construc")), "Cubiertas Candelario, S.L.");
    app.db.execute("UPDATE encargos SET construc = 'Tejados del Tormes' WHERE codigo = '00002'");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(delEncargo("00002")[encargos.construc], "Cubiertas Candelario, S.L.");
    EXPECT_TRUE(delEncargo("00002")[encargos.estudio]);
}

// Eliminar asks and deletes the commission's one study, or its one end-of-works sheet; the card's view held no
// other, so it hands back none, not another commission's. The commission keeps its mark, which only its own
// deletion reads.
TEST_F(FichaEstudioTest, EliminarOfACommissionsOnlyRecordHandsBackNoOtherCommissions)
{
    app.db.execute("UPDATE encargos SET estudio = 1, f_o_estadi = 1 WHERE codigo = '00002'");
    app.db.execute("INSERT INTO estudio (cod_expte, tipo, denomina) VALUES ('00001', 2, 'Otro estudio')");
    app.db.execute("INSERT INTO final_ob (cod_expte) VALUES ('00001')");
    const struct {
        Ficha pantalla;
        const Table& tabla;
        const FieldBase& encargo;
        const FieldBase& marca;
    } casos[] = {{pantallas::fichaEstudio, estudio, estudio.cod_expte, encargos.estudio},
                 {pantallas::fichaFinalObra, final_ob, final_ob.cod_expte, encargos.f_o_estadi}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Borrar, {}, "00002"});
        ASSERT_TRUE(ficha);
        guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
        clic(ficha->boton("Cmdeliminar1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(ficha->valorSalida().trimmed(), "");
        EXPECT_FALSE(app.db.first(caso.tabla, where(caso.encargo, "00002")));
        EXPECT_TRUE(app.db.first(caso.tabla, where(caso.encargo, "00001")));
        EXPECT_TRUE(delEncargo("00002").value(caso.marca).toLogical());
    }
}

// The study's date has no rule of its own on leaving: an old year stays as typed, and a two-digit year rolls
// over at 60.
TEST_F(FichaEstudioTest, TheStudysDateIsStoredAsTyped)
{
    const std::pair<QString, Date> casos[] = {
        {"01-01-1850", Date(1850, 1, 1)}, {"05-03-59", Date(2059, 3, 5)}, {"05-03-60", Date(1960, 3, 5)}};
    for (const auto& [tecleado, guardada] : casos) {
        SCOPED_TRACE(tecleado.toStdString());
        auto ficha = abrir(Accion::Editar, "00002");
        ASSERT_TRUE(ficha);
        QWidget* caja_ = caja(*ficha, "fecha");
        QLineEdit* fecha = caja_ ? caja_->findChild<QLineEdit*>() : nullptr;
        ASSERT_TRUE(fecha);
        escribirEn(fecha, tecleado);
        pulsar(Qt::Key_Tab);
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(fecha->text(), guardada.toString());
        clic(ficha->boton("Cmdvalidar1"));
        EXPECT_EQ(app.db.first(estudio, where(estudio.cod_expte, "00002")).value()[estudio.fecha], guardada);
        clic(ficha->boton("Cmdcancelar1"));
    }
}

// A denomination pasted over several lines and stored by Validar straight from its box, which the button
// leaves where it is, is stored on one line as if the box had been left.
TEST_F(FichaEstudioTest, ADenominationStoredWithoutLeavingItsBoxIsStoredOnOneLine)
{
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    auto* denomina = qobject_cast<QPlainTextEdit*>(caja(*ficha, "denomina"));
    ASSERT_TRUE(denomina);
    QTest::mouseClick(denomina->viewport(), Qt::LeftButton);
    QApplication::clipboard()->setText("Reforma\r\nde cubierta\nen Béjar");
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_V, Qt::ControlModifier);
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_EQ(app.db.first(estudio, where(estudio.cod_expte, "00002")).value()[estudio.denomina],
              "Reforma de cubierta en Béjar");
}

// The one-line answers of the checklist take no more characters than their fields hold.
TEST_F(FichaEstudioTest, TheChecklistsShortAnswersTakeNoMoreThanTheirFieldsHold)
{
    auto ficha = abrir(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    const std::tuple<int, const char*, const FieldBase*> casos[] = {
        {2, nullptr, &estudio.pro_est_in},      {4, "ed_otro1", &estudio.ed_otro_t1},
        {4, "ed_otro2", &estudio.ed_otro_t2},   {5, "cons_otrl1", &estudio.cons_otrt1},
        {5, "const_otr2", &estudio.cons_otrt2},
    };
    for (const auto& [pagina, casilla, campo] : casos) {
        SCOPED_TRACE(campo->name().toStdString());
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(pagina).center());
        if (casilla) {
            auto* marca = paginas->currentWidget()->findChild<QCheckBox*>(casilla);
            ASSERT_TRUE(marca);
            if (!marca->isChecked())
                clic(marca);
        }
        auto* linea = paginas->currentWidget()->findChild<QLineEdit*>(campo->name());
        ASSERT_TRUE(linea);
        ASSERT_TRUE(linea->isEnabled());
        escribirEn(linea, QString(30, 'x'));
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(ficha->fila().value(*campo).toText(), QString(campo->width(), 'x'));
    }
}

} // namespace
} // namespace tavorix::test
