/*
 * Drives the document, presentation sheet, study and certificate cards with mouse and keyboard,
 * and checks what their boxes, ticks, pick buttons and tree do to the record in hand and to the
 * database. Most tests walk a table of cases: open a card, act on one control, compare the record,
 * then close the card so that the next case finds only its own. Cards opened from the menu work on
 * the current commission, while those opened directly name their commission in the request. Lists
 * and print forms are answered by callbacks or replaced factories, which must be in place before
 * the click that opens them.
 */
#include "clases/controles/cajas.h"
#include "clases/lista.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/participantes.h"
#include "forms/documents/documentos_del_menu.h"
#include "forms/documents/ficha_documento.h"
#include "forms/documents/ficha_estudio.h"
#include "forms/documents/ficha_presentacion.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <optional>

namespace tavorix::test {
namespace {
/// The rules of the document pages as the user meets them: a model clicked in the tree of a card opened from
/// the Documentos menu, boxes typed into and left with Tab.
class ReglasDePagina : public DocumentosDelMenu {
protected:
    // Taken from the application's own clock when the fixture is built, so the expected dates
    // follow the day the cards work with.
    const Date hoy = app.hoy();
};

// Each date box, left, runs the rule its page gives it: the document date rule dates the document by the box
// (today when it is empty or before 1900) and leaves the box as typed; the licence's own rule puts today in the
// box itself; the boxes without a rule change nothing else.
TEST_F(ReglasDePagina, EachDateBoxLeftRunsTheRuleOfItsPage)
{
    // A document date that is neither today nor a date typed in the cases, so it tells a rule that
    // left the document date alone from one that set it.
    const Date antes(2024, 1, 10);
    // One box on one model's page: what is typed, what its field must hold once it is left (queda)
    // and what the document date must then be (fecha).
    struct Caso {
        const char* modelo;
        const char* nombre;
        const FieldBase* campo;
        QString tecleado;
        Date queda;
        Date fecha;
    };
    // Three outcomes can be read here. With 07-02-1850 in fecha_do the box keeps 1850 and the
    // document is dated today, while 07-02-2024 dates the document with that same day. With
    // 02-02-1850 in sl_licenc the box itself turns to today and the document date stays at antes.
    // The same box can differ by model: fecha_fo dates the plain final certificate but not the
    // joint one. Where the box is fecha itself, both columns are the same field and so must agree.
    const Caso casos[] = {
        {"Comunicación de dirección de obra del promotor", "fecha_do", &documen.fecha_do, "07-02-1850",
         Date(1850, 2, 7), hoy},
        {"Comunicación de nombramiento de inspección de obra", "fecha_do", &documen.fecha_do, "07-02-2024",
         Date(2024, 2, 7), Date(2024, 2, 7)},
        {"Certificado final de la dirección de obra", "fecha_fo", &documen.fecha_fo, "10-03-1850",
         Date(1850, 3, 10), hoy},
        {"Certificado final de obra con proyecto de ingeniero", "fecha_fo", &documen.fecha_fo, "", Date(), hoy},
        {"Certificado final de la dirección de obra conjunto", "fecha_fo", &documen.fecha_fo, "01-03-1850",
         Date(1850, 3, 1), antes},
        {"Certificado final de la dirección de obra conjunto", "fecha_arq", &documen.fecha_arq, "", Date(),
         antes},
        {"Certificado de la liquidación final de la obra", "fecha_fo", &documen.fecha_fo, "", Date(), hoy},
        {"Certificado de la liquidación final de la obra", "fecha_arq", &documen.fecha_arq, "02-03-2024",
         Date(2024, 3, 2), antes},
        {"Nombramiento de coordinador de seguridad y salud", "fecha_do", &documen.fecha_do, "", Date(), hoy},
        {"Comunicación de nombramiento de dirección de obra", "fecha_do", &documen.fecha_do, "01-01-1899",
         Date(1899, 1, 1), hoy},
        {"Certificado final de obra conjunto según el C.T.E.", "fecha", &documen.fecha, "01-01-1850", hoy, hoy},
        {"Certificado final de obra conjunto según el C.T.E.", "fecha_arq", &documen.fecha_arq, "", Date(),
         antes},
        {"Acta de paralización por abandono del contratista", "sl_licenc", &documen.sl_licenc, "02-02-1850",
         hoy, antes},
        {"Acta de inicio de obra", "sl_licenc", &documen.sl_licenc, "", hoy, antes},
        {"Acta de recepción de edificio terminado", "fecha_fo", &documen.fecha_fo, "", Date(), antes},
        {"Acta de recepción de edificio terminado", "sl_licenc", &documen.sl_licenc, "03-03-2023",
         Date(2023, 3, 3), antes},
        {"Notificación al promotor de la finalización de la obra", "sl_licenc", &documen.sl_licenc, "", hoy,
         antes},
        {"Notificación al promotor de la finalización de la obra", "fecha_fo", &documen.fecha_fo, "01-01-1850",
         Date(1850, 1, 1), antes},
        {"Liquidación económica final de obra", "fecha_fo", &documen.fecha_fo, "", Date(), antes},
        {"Estadística de final de obra", "fecha_fo", &documen.fecha_fo, "", Date(), antes},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.modelo);
        SCOPED_TRACE(caso.nombre);
        FichaDocumento* ficha = nuevo(caso.modelo);
        ASSERT_TRUE(ficha);
        // Set on the record after the card has opened, so that it replaces whatever date the
        // opening gave and gives the comparison a known start.
        ficha->fila().set(documen.fecha, antes);
        QLineEdit* linea = caja(ficha, caso.nombre);
        ASSERT_TRUE(linea);
        QApplication::setActiveWindow(ficha->window());
        QTest::mouseClick(linea, Qt::LeftButton);
        linea->selectAll();
        // An empty entry needs a Delete, since typing nothing would leave the selected date
        // standing.
        if (caso.tecleado.isEmpty())
            pulsar(Qt::Key_Delete);
        else
            teclear(caso.tecleado);
        // Left for the works' name, so that no other date box is entered.
        QTest::mouseClick(ficha->findChild<QWidget*>("TituloEncargo"), Qt::LeftButton);
        // The rule runs when the box loses the keyboard. If the click had not moved it, the checks
        // below would be judging a rule that never ran.
        ASSERT_EQ(QApplication::focusWidget(), ficha->findChild<QWidget*>("TituloEncargo"));
        // Both dates are read from the card's record and not from the database, as nothing is
        // stored here and the card is then cancelled.
        EXPECT_EQ(ficha->fila().value(*caso.campo).toDate(), caso.queda);
        EXPECT_EQ(ficha->fila().value(documen.fecha).toDate(), caso.fecha);
        clic(ficha->boton("Cmdcancelar1"));
        ASSERT_FALSE(abierta<FichaDocumento>());
    }
}

// On the acts the builder pick keeps the builder's code beside his name; a name typed by hand afterwards, or a
// search left with Esc, changes the name alone and the code picked stays.
TEST_F(ReglasDePagina, AnActKeepsThePickedBuildersCodeWhenTheNameIsRetyped)
{
    // Within one card the order matters: first a pick that sets name and code, then a name by
    // hand, then an abandoned search, with the code 00001 expected to survive the last two steps.
    for (const char* modelo : {"Acta de paralización por decisión del promotor", "Acta de inicio de obra",
                               "Acta de recepción de edificio terminado",
                               "Notificación al promotor de la finalización de la obra"}) {
        SCOPED_TRACE(modelo);
        FichaDocumento* ficha = nuevo(modelo);
        ASSERT_TRUE(ficha);
        EXPECT_EQ(ficha->fila()[documen.constr_cod], "") << "a new act brings the name only";
        // The answer to the list is set before the click, because it is given at the moment the
        // list opens.
        alAbrirse([&](QWidget& lista) { aceptarLista(lista); });
        clic(boton(ficha, "cmdconstructor"));
        EXPECT_EQ(caja(ficha, "construc")->text(), "Construcciones del Tormes, S.A.");
        EXPECT_EQ(ficha->fila()[documen.constr_cod], "00001");
        escribir(ficha, "construc", "Obras Pérez");
        EXPECT_EQ(ficha->fila()[documen.construc], "Obras Pérez");
        EXPECT_EQ(ficha->fila()[documen.constr_cod], "00001");
        // Escape leaves the list without a choice. The name typed by hand must then still be
        // there, not the one picked earlier.
        alAbrirse([&](QWidget&) { pulsar(Qt::Key_Escape); });
        clic(boton(ficha, "cmdconstructor"));
        EXPECT_EQ(ficha->fila()[documen.construc], "Obras Pérez");
        EXPECT_EQ(ficha->fila()[documen.constr_cod], "00001");
        clic(ficha->boton("Cmdcancelar1"));
        ASSERT_FALSE(abierta<FichaDocumento>());
    }
}

// A sheet on show or for deletion is read-only throughout: neither the partial completion's tick nor an
// "Otros" tick opens the entries they govern, on the page it opens on or on one the tree shows.
TEST_F(ReglasDePagina, ASheetOnShowKeepsTheEntriesItsTicksGovernShut)
{
    // The row has its ticks set and their texts filled in. An editable card would therefore open
    // the governed entries, which makes their being shut here a result of the mode and not of
    // empty ticks.
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo, eefinalp, eefejempla, "
                   "eeotros, eeotrostx, fdotros, fdotrostxt) VALUES ('00002', '00002', '2024-03-07', "
                   "'Hoja de presentación. Certificado final de obra', 'F', 1, 3, 1, 'Planos', 1, 'Fotos')");
    for (const Accion accion : {Accion::Ver, Accion::Borrar}) {
        SCOPED_TRACE(accion == Accion::Ver ? "VER" : "BORRAR");
        auto ficha =
            abrirFicha<FichaPresentacion>(pantallas::fichaHojaPresentacion, {accion, "00002", "00002"});
        ASSERT_TRUE(ficha);
        // Page 6 is the one a sheet of this type opens on; the walk through the tree below returns
        // to it.
        ASSERT_EQ(ficha->paginaMostrada(), 6);
        // Collects the names of the controls that would still take input, so a failure prints
        // which ones are open and not just how many. A missing control is reported too, as it
        // would otherwise count as shut.
        const auto abiertos = [&] {
            QStringList nombres;
            for (const char* nombre : {"eefinalp", "eefejempla", "eeflibro", "eefficha", "eefacta",
                                       "eefcertifi", "eeotros", "eeotrostx", "fdotros", "fdotrostxt"}) {
                QWidget* w = ficha->findChild<QWidget*>(nombre);
                EXPECT_TRUE(w) << nombre;
                auto* linea = qobject_cast<QLineEdit*>(w);
                if (!linea && w)
                    linea = w->findChild<QLineEdit*>();
                // Read-only is enough for an entry with a line of text, which may stay enabled. A
                // tick has no such state, so it has to be disabled to count as shut.
                if (w && w->isEnabled() && !(linea && linea->isReadOnly()))
                    nombres << nombre;
            }
            return nombres;
        };
        EXPECT_EQ(abiertos(), QStringList());
        auto* arbol = ficha->findChild<QTreeWidget*>("oleTree");
        // Where the mode leaves the tree disabled its nodes cannot be clicked, and the check of
        // the opening page has to do.
        if (arbol->isEnabled()) {
            arbol->expandAll();
            for (QTreeWidgetItem* n : arbol->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
                if (n->data(0, Qt::UserRole).toString() == "P10") {
                    // Page 10 is shown first and page 6 afterwards, so the opening page is also
                    // checked on being shown again, when the entries could be opened anew from
                    // their ticks.
                    clicNodo(arbol, n);
                    EXPECT_EQ(ficha->paginaMostrada(), 10);
                    EXPECT_EQ(abiertos(), QStringList());
                }
            for (QTreeWidgetItem* n : arbol->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
                if (n->data(0, Qt::UserRole).toString() == "P06") {
                    clicNodo(arbol, n);
                    EXPECT_EQ(ficha->paginaMostrada(), 6);
                    EXPECT_EQ(abiertos(), QStringList());
                }
        }
        ficha->close();
    }
}

// The picker of a commission's papers stands on the first row whose number, trimmed and in any case, begins
// with the start it is given; a start that begins no row leaves none current.
TEST_F(ReglasDePagina, ThePapersPickerStandsOnTheFirstRowItsStartBegins)
{
    // The list has two rows. " 00002 " is trimmed and finds row 1; "0000" begins both numbers, so
    // the first, row 0, wins; the empty start begins every number and gives row 0 as well; "1"
    // begins none, although it occurs inside the first number, and gives -1.
    const std::pair<QString, int> casos[] = {{"00002", 1}, {" 00002 ", 1}, {"0000", 0}, {"", 0}, {"1", -1}};
    for (const auto& [inicio, fila] : casos) {
        SCOPED_TRACE(inicio.toStdString());
        const pantallas::PeticionSeleccion peticion{
            "vrhoja_documento",
            {{{"cod_hoja", "Nº Orden"}, {"Fecha", "Fecha"}, {"concepto", "Documentos"}}},
            "00002",
            inicio,
            "Seleccionar Documento Encargo actual"};
        std::unique_ptr<Formulario> formulario = abrir(pantallas::listaCertificados, peticion);
        auto* picker = dynamic_cast<FormLista*>(formulario.get());
        ASSERT_TRUE(picker);
        // The expected row indexes hold only for a list of exactly two papers, so other data must
        // stop the test here.
        ASSERT_EQ(picker->modelo().rowCount(), 2);
        EXPECT_EQ(picker->rejilla()->filaActual(), fila);
        clic(picker->boton("CmdAceptar"));
        // Accepting with no current row answers an empty text. Otherwise the answer is the number
        // in the first column of the current row, compared here without its padding.
        EXPECT_EQ(std::any_cast<QString>(picker->resultado()).trimmed(),
                  fila < 0 ? QString() : picker->modelo().texto(fila, 0));
    }
}

// The ticks of a detailed study open and shut the entries they govern: a service missing opens its proposal and
// keeps it shut when unticked, the service there empties it; a finding unticked loses its text; the other
// "Otros" keep theirs. The entries stand so again when the page is left and shown again.
TEST_F(ReglasDePagina, EachTickOfTheStudyGovernsItsEntryAsItsGroupSays)
{
    auto ficha = abrirFicha<FichaEstudio>(pantallas::fichaEstudio, {Accion::Editar, {}, "00002"});
    ASSERT_TRUE(ficha);
    // The keys sent later go to the widget that has the keyboard, so the card has to be the active
    // window before the first click.
    QApplication::setActiveWindow(ficha.get());
    auto* paginas = ficha->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    // Pages are changed by a click on the tab, as a user would, so that leaving one and showing
    // another runs whatever the card does then. Pages are counted from 0.
    const auto irA = [&](int pagina) {
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(pagina).center());
        ASSERT_EQ(paginas->currentIndex(), pagina);
    };
    // The search is limited to the page on show, so a tick of the same name on another page cannot
    // be taken for it.
    const auto marca = [&](const char* nombre) {
        return paginas->currentWidget()->findChild<QCheckBox*>(nombre);
    };
    const auto caja = [&](const char* nombre) { return paginas->currentWidget()->findChild<QWidget*>(nombre); };
    // An entry may be a multi-line box, a plain line or a control with a line inside it. A missing
    // entry gives an empty text, so its presence has to be asserted apart.
    const auto texto = [&](const char* nombre) {
        QWidget* w = caja(nombre);
        if (auto* renglones = qobject_cast<QPlainTextEdit*>(w))
            return renglones->toPlainText();
        if (auto* linea = qobject_cast<QLineEdit*>(w))
            return linea->text();
        return w && w->findChild<QLineEdit*>() ? w->findChild<QLineEdit*>()->text() : QString();
    };
    const auto escribir = [&](const char* nombre, const QString& nuevo) {
        QWidget* w = caja(nombre);
        ASSERT_TRUE(w) << nombre;
        // A multi-line box takes its mouse events on its viewport, so a click sent to the box
        // itself would not reach the text.
        if (auto* renglones = qobject_cast<QPlainTextEdit*>(w))
            QTest::mouseClick(renglones->viewport(), Qt::LeftButton);
        else
            QTest::mouseClick(w->findChild<QLineEdit*>() ? w->findChild<QLineEdit*>() : w, Qt::LeftButton);
        // The whole text is selected first so that the new one replaces it, and the Tab at the end
        // leaves the entry so that the change is taken.
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(nuevo);
        pulsar(Qt::Key_Tab);
    };
    // A service has two ticks that exclude each other, one for present and one for missing, and a
    // proposal that is open only while the missing tick is set.
    struct Servicio {
        const char *si, *no, *propuesta;
    };
    irA(3);
    for (const Servicio& s : {Servicio{"ser_aguasi", "ser_aguano", "ser_agua_p"},
                              Servicio{"ser_elecsi", "ser_elecno", "ser_elect_p"},
                              Servicio{"ser_accesi", "ser_acceno", "ser_acce_p"}}) {
        SCOPED_TRACE(s.no);
        ASSERT_TRUE(marca(s.si) && marca(s.no) && caja(s.propuesta));
        // The stored study may already have this tick. A click would then remove it, so it is
        // given only when needed and the steps below start from the same state.
        if (!marca(s.no)->isChecked())
            clic(marca(s.no));
        EXPECT_TRUE(marca(s.no)->isChecked());
        EXPECT_FALSE(marca(s.si)->isChecked());
        EXPECT_TRUE(caja(s.propuesta)->isEnabled());
        escribir(s.propuesta, "Propuesta");
        // Unticking shuts the proposal but keeps its text, and does not set the opposite tick: a
        // service may stand with neither.
        clic(marca(s.no));
        EXPECT_FALSE(caja(s.propuesta)->isEnabled());
        EXPECT_EQ(texto(s.propuesta), "Propuesta") << "unticked, the proposal is kept";
        EXPECT_FALSE(marca(s.si)->isChecked());
        // Ticked once more with the text still in place, so that the next click has both a tick to
        // remove and a proposal to empty.
        clic(marca(s.no));
        EXPECT_TRUE(caja(s.propuesta)->isEnabled());
        clic(marca(s.si));
        EXPECT_TRUE(marca(s.si)->isChecked());
        EXPECT_FALSE(marca(s.no)->isChecked());
        EXPECT_FALSE(caja(s.propuesta)->isEnabled());
        EXPECT_EQ(texto(s.propuesta), "");
    }

    // An entry opened by a single tick; vaciaAlQuitar says whether removing the tick also clears
    // its text or merely shuts the entry.
    struct Dependiente {
        int pagina;
        const char *marca, *entrada;
        bool vaciaAlQuitar;
    };
    const Dependiente casos[] = {
        {1, "sol_nocomp", "sol_nomoti", true},  {1, "sol_servid", "sol_ser_me", true},
        {4, "ed_otro1", "ed_otro_t1", false},   {4, "ed_otro2", "ed_otro_t2", false},
        {5, "cons_otrl1", "cons_otrt1", false}, {5, "const_otr2", "cons_otrt2", false},
    };
    for (const Dependiente& d : casos) {
        SCOPED_TRACE(d.entrada);
        irA(d.pagina);
        ASSERT_TRUE(marca(d.marca) && caja(d.entrada));
        EXPECT_FALSE(marca(d.marca)->isChecked());
        EXPECT_FALSE(caja(d.entrada)->isEnabled());
        clic(marca(d.marca));
        EXPECT_TRUE(caja(d.entrada)->isEnabled());
        escribir(d.entrada, "Andamio");
        // Going to another page and back shows the page again, which must set the entry from its
        // tick and not return it to the state it had on opening.
        irA(6);
        irA(d.pagina);
        EXPECT_TRUE(caja(d.entrada)->isEnabled()) << "shown again with its tick";
        clic(marca(d.marca));
        EXPECT_FALSE(caja(d.entrada)->isEnabled());
        // The text typed was the same for both groups: the findings of page 1 end empty, while the
        // "Otros" of pages 4 and 5 still hold Andamio behind a shut entry.
        EXPECT_EQ(texto(d.entrada), d.vaciaAlQuitar ? "" : "Andamio");
        irA(6);
        irA(d.pagina);
        EXPECT_FALSE(caja(d.entrada)->isEnabled()) << "shown again without its tick";
    }
    // Validar stores the results of the clicks above, which until now were checked on the card
    // alone.
    clic(ficha->boton("Cmdvalidar1"));
    const Record r = app.db.first(estudio, where(estudio.cod_expte, "00002")).value();
    EXPECT_EQ(r[estudio.ser_agua_p], "");
    EXPECT_TRUE(r[estudio.ser_accesi]);
    EXPECT_FALSE(r[estudio.ser_acceno]);
    EXPECT_EQ(r[estudio.ser_acce_p], "");
    EXPECT_EQ(r[estudio.sol_nomoti], "");
    // The kept text is stored although its tick is off, so a reader of this table cannot take a
    // text here as proof that the tick is set.
    EXPECT_EQ(r[estudio.ed_otro_t1], "Andamio");
    EXPECT_FALSE(r[estudio.ed_otro1]);
    EXPECT_EQ(r[estudio.cons_otrt2], "Andamio");
}

// The builder pick of a final certificate or of the final liquidation writes the name alone: no code is kept
// beside it.
TEST_F(ReglasDePagina, ACertificatesBuilderPickKeepsNoCode)
{
    for (const char* modelo : {"Certificado de la liquidación final de la obra",
                               "Liquidación económica final de obra", "Certificado final de la demolición"}) {
        SCOPED_TRACE(modelo);
        FichaDocumento* ficha = nuevo(modelo);
        ASSERT_TRUE(ficha);
        // A name typed first gives the pick something to replace, so the check on the name cannot
        // pass merely on what the card opened with.
        escribir(ficha, "construc", "Obras Pérez");
        alAbrirse([&](QWidget& lista) { aceptarLista(lista); });
        clic(boton(ficha, "cmdconstructor"));
        EXPECT_EQ(ficha->fila()[documen.construc], "Construcciones del Tormes, S.A.");
        EXPECT_EQ(ficha->fila()[documen.constr_cod], "");
        clic(ficha->boton("Cmdcancelar1"));
        ASSERT_FALSE(abierta<FichaDocumento>());
    }
}

// A pick whose record has left its register while the list stood open changes nothing, and says nothing: the
// builder's name and code, a technician's or a member's name stay as they were.
TEST_F(ReglasDePagina, APickOfARecordThatIsGoneChangesNothing)
{
    // The three answers are captured by reference and read when a pick opens its list. A case can
    // thus set the code it needs just before the click, with the factories registered once.
    QString directorio;
    registro.registrar(pantallas::buscarC, [&](Contexto& app, const pantallas::PeticionDirectorio&) {
        return new Contesta(app, directorio);
    });
    std::optional<pantallas::ParticipanteElegido> linea;
    registro.registrar(pantallas::selLinea, [&](Contexto& app, const pantallas::PeticionParticipante&) {
        return new Contesta(app, linea);
    });
    QString colegiado;
    registro.registrar(pantallas::listaColegiados, [&](Contexto& app, const pantallas::PeticionSeleccion&) {
        return new Contesta(app, colegiado);
    });
    // The function of each case puts the code 00077, which stands for the record that is gone,
    // into the answer of the one list its button opens. The same button name may open different
    // lists: cmdtecnico reads the directory on one model and the participants on another.
    const struct Caso {
        const char* modelo;
        const char* caja;
        const char* boton;
        std::function<void()> respuesta;
    } casos[] = {
        {"Acta de paralización por decisión del promotor", "construc", "cmdconstructor",
         [&] { directorio = "00077"; }},
        {"Notificación al promotor de la finalización de la obra", "construc", "cmdconstructor",
         [&] { directorio = "00077"; }},
        {"Finalización de la coordinación de seguridad y salud", "vc_subcont", "cmdsubcontrata",
         [&] { directorio = "00077"; }},
        {"Finalización de la coordinación de seguridad y salud", "vc_dir_eje", "cmdtecnico",
         [&] { directorio = "00077"; }},
        {"Acta de inicio de obra", "vc_coor_ss", "cmdtecnico",
         [&] { linea = pantallas::ParticipanteElegido{.codigo = "00077", .nombre = "Nadie"}; }},
        {"Solicitud de libro de órdenes", "sl_col", "cmdcolegiado", [&] { colegiado = "00077"; }},
        {"Acreditación ante el colegio de acogida", "sl_col", "cmdcolegiado", [&] { colegiado = "00077"; }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.modelo);
        SCOPED_TRACE(caso.caja);
        FichaDocumento* ficha = nuevo(caso.modelo);
        ASSERT_TRUE(ficha);
        escribir(ficha, caso.caja, "Escrito a mano");
        // A code is placed beside the typed name so that clearing it would show as well as
        // replacing it. The copy of the record is taken after both, and is what the pick must
        // leave untouched.
        ficha->fila().set(documen.constr_cod, "00002");
        const Record antes = ficha->fila();
        caso.respuesta();
        // A page can hold several pick buttons of the same name. The right one is the button whose
        // parent also contains the box under test.
        QToolButton* pick = nullptr;
        for (QToolButton* b : pagina(ficha)->findChildren<QToolButton*>(caso.boton))
            if (b->parentWidget()->isAncestorOf(caja(ficha, caso.caja)))
                pick = b;
        ASSERT_TRUE(pick);
        clic(pick);
        EXPECT_EQ(caja(ficha, caso.caja)->text(), "Escrito a mano");
        // The fields the various picks can write are compared together, not just the one behind
        // the box, so a pick that wrote into a companion field would be caught.
        const FieldBase* campos[] = {&documen.construc,   &documen.constr_cod, &documen.vc_subcont,
                                     &documen.vc_dir_eje, &documen.vc_coor_ss, &documen.sl_col,
                                     &documen.sl_ncol,    &documen.sl_cod_apa};
        for (const FieldBase* campo : campos)
            EXPECT_EQ(ficha->fila().value(*campo), antes.value(*campo)) << campo->name().toStdString();
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        // A message reported in one case is dropped here so that it does not make the following
        // cases fail too.
        guion.mensajes.clear();
        clic(ficha->boton("Cmdcancelar1"));
        ASSERT_FALSE(abierta<FichaDocumento>());
    }
}

// A site-direction notice accepted as it opens was never dated by its box, which the user did not leave: its
// document date is one of the dates the save fills with today, while the site direction keeps the commission's.
TEST_F(ReglasDePagina, ANoticeAcceptedAsItOpensIsDatedToday)
{
    FichaDocumento* ficha = nuevo("Comunicación de dirección de obra del colegiado");
    ASSERT_TRUE(ficha);
    // The document date starts empty, which is what lets the save fill it. A date found here would
    // make the final check say nothing about the save.
    EXPECT_TRUE(ficha->fila().value(documen.fecha).toDate().isEmpty());
    // Accepted without clicking any box: entering and leaving fecha_do would run its date rule and
    // date the document before the save.
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_FALSE(abierta<FichaDocumento>());
    const Record r = app.db.first(documen, where(documen.cod_expte, "00001").also(documen.tipo, "01")).value();
    // The commission's own date for the site direction, which differs from today and so shows that
    // the save fills the empty date and leaves this one.
    EXPECT_EQ(r[documen.fecha_do], Date(2024, 1, 22));
    EXPECT_EQ(r[documen.fecha], hoy);
}

// A percentage of works executed takes three whole digits and two decimals, as its form 999.99 says: further
// digits are not taken.
TEST_F(ReglasDePagina, APercentageTakesTheDigitsOfItsForm)
{
    const struct {
        const char* modelo;
        const char* caja;
        const FieldBase* campo;
    } cajas[] = {
        {"Acta de paralización por decisión del promotor", "pr_porc_ob", &documen.pr_porc_ob},
        {"Acta de paralización por abandono del contratista", "pr_porc_ob", &documen.pr_porc_ob},
        {"Renuncia a la continuidad de la actuación profesional", "sr_porc", &documen.sr_porc},
    };
    // What is typed and what is kept. In 45.678 the third decimal is refused, giving 45.67 and not
    // a rounded 45.68. In 1234.5 the fourth whole digit is refused but the point and the decimal
    // after it are still taken, giving 123.5.
    const std::pair<const char*, const char*> tecleados[] = {
        {"45.678", "45.67"}, {"1234.5", "123.5"}, {"999.99", "999.99"}, {"0.05", "0.05"}};
    for (const auto& c : cajas) {
        SCOPED_TRACE(c.modelo);
        FichaDocumento* ficha = nuevo(c.modelo);
        ASSERT_TRUE(ficha);
        // The numbers go one after another into the same card, each replacing the last, so a box
        // already full must still accept a new number.
        for (const auto& [tecleado, guardado] : tecleados) {
            SCOPED_TRACE(tecleado);
            escribir(ficha, c.caja, tecleado);
            // Compared as decimals, so the check is on the exact value and not on how the box
            // writes it.
            EXPECT_EQ(ficha->fila().value(*c.campo).toNumber(), *Decimal::parse(QString(guardado)));
        }
        clic(ficha->boton("Cmdcancelar1"));
        ASSERT_FALSE(abierta<FichaDocumento>());
    }
}

// A stored document whose change of model is declined, on a model or on a folder, keeps its own model: it is
// printed with its own template, title and copies, and stored with its own name and type.
TEST_F(ReglasDePagina, ADeclinedChangeOfModelPrintsAndStoresTheDocumentsOwnModel)
{
    std::vector<PeticionImpresion> impresas;
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
        impresas.push_back(peticion);
        return nullptr;
    });
    const QString modelo = "Acta de recepción de edificio terminado";
    // The type is taken from the catalogue row of the model, so the inserted document agrees with
    // the catalogue, and the same row serves to check the type after the save.
    const Record m = app.db.first(hojas, where(hojas.concepto, modelo)).value();
    app.db.execute(
        "INSERT INTO documen (cod_expte, cod_hoja, tipo, concepto, denomina, fecha, sl_licenc, fecha_fo) "
        "VALUES ('00001', '00003', ?, ?, ?, '2024-02-01', '2024-01-10', '2024-01-31')",
        {m[hojas.tipo], modelo, app.encargo.titulo});
    elegirDelMenu("Documentos/Documentos/Editar Documento actual");
    auto* ficha = abierta<FichaDocumento>();
    ASSERT_TRUE(ficha);
    // The page number is that of the model's own template, d_mod25, checked again after each
    // refusal and at the printing.
    ASSERT_EQ(ficha->paginaMostrada(), 25);
    auto* arbol = ficha->findChild<QTreeWidget*>("oleTree");
    // The first name is a model and the second a folder of the tree; a click on either counts as
    // leaving the document's model and must ask.
    for (const char* otro : {"Comunicación de dirección de obra del colegiado", "Dirección de obra"}) {
        SCOPED_TRACE(otro);
        const QList<QTreeWidgetItem*> nodos = arbol->findItems(otro, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(nodos.size(), 1);
        guion.espera("Ha cambiado a otro modelo de Documento", Respuesta::No);
        clicNodo(arbol, nodos.front());
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(ficha->paginaMostrada(), 25);
        // The tree has already moved to the clicked node when the question comes, so the No has to
        // bring its current node back along with the page and the record.
        EXPECT_EQ(arbol->currentItem()->text(0), modelo);
        EXPECT_EQ(ficha->fila()[documen.concepto], modelo);
    }
    clic(ficha->boton("Cmdimprimir1"));
    ASSERT_EQ(impresas.size(), 1u);
    EXPECT_EQ(plantillaDe(impresas.front().archivo).toLower(), "d_mod25.frx");
    // The title printed has its own spelling, with a capital in Recepción, so it is not simply the
    // model's name that the record holds.
    EXPECT_EQ(impresas.front().etiqueta.value_or(""), "Acta de Recepción de edificio terminado");
    EXPECT_EQ(impresas.front().ejemplares.value_or(""), "01010101");
    // Stored after the printing, so that neither the refused changes nor the print may have left
    // another model's name or type in the record.
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_FALSE(abierta<FichaDocumento>());
    const Record r = app.db.first(documen, where(documen.cod_hoja, "00003")).value();
    EXPECT_EQ(r[documen.concepto], modelo);
    EXPECT_EQ(r[documen.tipo], m[hojas.tipo]);
}

// Under manual numbering a card that EDITAR turned into a new record, on the user's Yes, opens its code box
// for typing as a new record's: the keyboard is there, and the code typed is the record's.
TEST_F(ReglasDePagina, ANewRecordMadeFromEditarIsNumberedByHandUnderManualNumbering)
{
    // Each card has its own counter, given by its index in the settings, its own question on
    // finding no paper to edit, and its own box and field for the code.
    const struct {
        Ficha pantalla;
        int contador;
        const char* pregunta;
        const char* codigo;
        const FieldBase* campo;
    } casos[] = {
        {pantallas::fichaDocumento, 4, "¿Desea editar un Documento?", "cod_hoja", &documen.cod_hoja},
        {pantallas::fichaHojaPresentacion, 7, "¿Desea realizar una Hoja de Presentación?", "cod_hoja",
         &presenta.cod_hoja},
        {pantallas::fichaCertificado, 1, "¿Desea realizar un Informe o Certificado?", "cod_certif",
         &certific.cod_certif},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        // Switched off before the card is opened, as the card decides on opening whether its code
        // box can be typed in.
        app.ajustes._acontador[caso.contador].automatico = false;
        // The request below asks to edit without naming a paper, for a commission that has none of
        // that kind; the Yes turns the edit into a new record.
        guion.espera(caso.pregunta, Respuesta::Si);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, {}, "00001"});
        ASSERT_TRUE(ficha);
        ASSERT_TRUE(guion.cumplido());
        ASSERT_EQ(ficha->accion(), Accion::Nuevo);
        QApplication::setActiveWindow(ficha.get());
        // Pending events are let through first, so that the keyboard has settled when its place is
        // checked.
        QApplication::processEvents();
        auto* caja = ficha->findChild<QLineEdit*>(caso.codigo);
        ASSERT_TRUE(caja);
        EXPECT_EQ(QApplication::focusWidget(), caja);
        EXPECT_FALSE(caja->isReadOnly());
        QTest::mouseClick(caja, Qt::LeftButton);
        caja->selectAll();
        teclear("42");
        pulsar(Qt::Key_Tab);
        // A code typed short is filled with zeros to five digits on leaving the box: 42 becomes
        // 00042, both on the card and in its record.
        EXPECT_EQ(caja->text(), "00042");
        EXPECT_EQ(ficha->fila().value(*caso.campo).toText(), "00042");
        // The card is destroyed without being accepted, before the next one is opened and made the
        // active window.
        ficha.reset();
    }
}

} // namespace
} // namespace tavorix::test
