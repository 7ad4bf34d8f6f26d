// The dialog of one cost line as the user works it: what each mode lets him touch, which tariffs each kind of
// cost offers, and the line it hands back.
#include "clases/pantallas/calculadoras.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tavorix::test {
namespace {

class LineaDeCosteDialogo : public ConPantallas {
protected:
    LineaDeCosteDialogo()
    {
        app.db.execute("DELETE FROM cuota_ip");
        const Status hecho = app.db.transaction([&] {
            if (app.db.count(interven) == 0)
                referencia::cargarArchivo(app.db, interven, sourcePath("datos/interven.csv"));
            for (const auto& [codigo, tipo, version, colegio, nombre] :
                 {std::tuple{"Q1", "1", "N", 37, "EJEMPLO Cuota nueva"},
                  {"Q2", "1", "N", 8, "EJEMPLO Cuota de otro colegio"},
                  {"Q3", "1", "A", 0, "EJEMPLO Cuota antigua"},
                  {"T1", "2", "T", 37, "EJEMPLO Tramitación"},
                  {"T2", "2", "T", 8, "EJEMPLO Tramitación de otro colegio"}}) {
                Record fila = app.db.newRecord(cuota_ip);
                fila.set(cuota_ip.tarifa, codigo);
                fila.set(cuota_ip.tipo, tipo);
                fila.set(cuota_ip.version, version);
                fila.set(cuota_ip.colegio, colegio);
                fila.set(cuota_ip.denominacion, nombre);
                app.db.insert(cuota_ip, fila);
            }
        });
        EXPECT_TRUE(succeeds(hecho));
        app.ajustes._cip = 1;
        app.ajustes._ciptabla = "";
    }

    std::unique_ptr<Formulario> abrirLinea(const pantallas::PeticionLinea& peticion)
    {
        std::unique_ptr<Formulario> ventana = abrir(pantallas::formCostesLinea, peticion);
        QApplication::setActiveWindow(ventana.get());
        QApplication::processEvents();
        return ventana;
    }

    static QStringList codigos(QWidget& ventana)
    {
        auto* lista = ventana.findChild<QComboBox*>("ComboConcepto");
        QStringList todos;
        for (int i = 0; lista && i < lista->count(); ++i)
            todos << lista->itemText(i);
        return todos;
    }

    static pantallas::RespuestaLinea respuesta(const Formulario& ventana)
    {
        return std::any_cast<pantallas::RespuestaLinea>(ventana.resultado());
    }
};

// What each mode lets the user touch, and which of Aceptar and the delete button it shows.
TEST_F(LineaDeCosteDialogo, EachModeEnablesItsControls)
{
    const struct {
        QString modo;
        bool clases, importe, intervencion, concepto, aceptar, eliminar;
    } casos[] = {
        {"NUEVO", true, true, true, true, true, false},
        {"EDITAR", true, true, false, true, true, false},
        {"BORRAR", false, false, false, false, false, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.modo.toStdString());
        auto ventana = abrirLinea({.opcion = caso.modo, .importe = 10, .tipoCoste = "C", .colegio = 37});
        const auto activo = [&](const char* nombre) {
            auto* control = ventana->findChild<QWidget*>(nombre);
            EXPECT_TRUE(control) << nombre;
            return control && control->isEnabled();
        };
        const auto visto = [&](const char* nombre) {
            auto* control = ventana->findChild<QWidget*>(nombre);
            return control && control->isVisible();
        };
        bool algunaClase = false;
        for (QRadioButton* clase : ventana->findChildren<QRadioButton*>())
            algunaClase = algunaClase || clase->isEnabled();
        EXPECT_EQ(algunaClase, caso.clases);
        EXPECT_EQ(activo("txtImporte"), caso.importe);
        EXPECT_EQ(activo("ComboTI"), caso.intervencion);
        EXPECT_EQ(activo("ComboConcepto"), caso.concepto);
        EXPECT_EQ(visto("Cmdaceptar"), caso.aceptar);
        EXPECT_EQ(visto("Cmdeliminar1"), caso.eliminar);
        EXPECT_TRUE(visto("Cmdcancelar"));
        clic(ventana->findChild<QPushButton*>("Cmdcancelar"));
        EXPECT_FALSE(respuesta(*ventana).linea);
        EXPECT_FALSE(respuesta(*ventana).borrar);
    }
}

// The delete question answered No closes the dialog as Yes does, handing back that nothing is to be deleted.
TEST_F(LineaDeCosteDialogo, TheDeleteQuestionAnsweredNoClosesWithoutDeleting)
{
    auto ventana = abrirLinea({.opcion = "BORRAR", .importe = 10, .tipoCoste = "C", .colegio = 37});
    guion.espera("¿Confirma la eliminación del coste de tramitación seleccionado?", Respuesta::No);
    clic(ventana->findChild<QPushButton*>("Cmdeliminar1"));
    EXPECT_TRUE(guion.cumplido());
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().titulo, "Borrar coste");
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_FALSE(respuesta(*ventana).borrar);
    EXPECT_FALSE(respuesta(*ventana).linea);
}

// While the login is on, the delete button of a cost line is greyed for a user who may not delete, and deletes
// nothing; it deletes, after its question, for one who may.
TEST_F(LineaDeCosteDialogo, TheDeleteButtonFollowsTheRightToDelete)
{
    app.ajustes._password = true;
    for (const bool puede : {false, true}) {
        SCOPED_TRACE(puede);
        app.usuario = {.id = "USUARIO", .identificado = true, ._user_del = puede};
        auto ventana = abrirLinea({.opcion = "BORRAR", .importe = 10, .tipoCoste = "C", .colegio = 37});
        auto* eliminar = ventana->findChild<QPushButton*>("Cmdeliminar1");
        ASSERT_TRUE(eliminar);
        EXPECT_TRUE(eliminar->isVisible());
        EXPECT_EQ(eliminar->isEnabled(), puede);
        if (puede)
            guion.espera("¿Confirma la eliminación del coste de tramitación seleccionado?", Respuesta::Si);
        clic(eliminar);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(ventana->isVisible(), !puede);
        if (puede)
            EXPECT_TRUE(respuesta(*ventana).borrar);
        else
            clic(ventana->findChild<QPushButton*>("Cmdcancelar"));
    }
}

// The quota of the version "N" when the setting names none, of every college, the code given found without
// regard to case; another kind offers its own tariffs of the college; the line goes back with its version and
// its amount.
TEST_F(LineaDeCosteDialogo, TheTariffsOfTheKindAndTheLineHandedBack)
{
    auto ventana =
        abrirLinea({.opcion = "EDITAR", .importe = 2.5_d, .tipoCoste = "C", .colegio = 37, .tarifa = "q2"});
    auto* concepto = ventana->findChild<QComboBox*>("ComboConcepto");
    ASSERT_TRUE(concepto);
    EXPECT_EQ(codigos(*ventana).size(), 2) << codigos(*ventana).join('|').toStdString();
    EXPECT_TRUE(concepto->currentText().contains("EJEMPLO Cuota de otro colegio"));
    EXPECT_EQ(ventana->findChild<QLineEdit*>("txtTarifa")->text().trimmed(), "Q2");
    EXPECT_EQ(enfocado(), "ComboConcepto");
    EXPECT_FALSE(ventana->findChild<QLabel*>("SinTarifas")->isVisible());
    clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
    const auto dada = respuesta(*ventana).linea;
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->tipoIntervencion, "14");
    EXPECT_EQ(dada->tipoCoste, "C");
    EXPECT_EQ(dada->version, "N");
    EXPECT_EQ(dada->tarifa, "Q2");
    EXPECT_EQ(dada->concepto, "EJEMPLO Cuota de otro colegio");
    EXPECT_EQ(dada->importe, 2.5_d);

    auto otra = abrirLinea({.opcion = "NUEVO", .tipoCoste = "CT", .colegio = 37, .tarifa = "ZZ"});
    EXPECT_EQ(otra->findChild<QLineEdit*>("txtTarifa")->text().trimmed(), "Q1") << "the first when not held";
    QRadioButton* tramitacion = nullptr;
    for (QRadioButton* clase : otra->findChildren<QRadioButton*>())
        if (clase->text().contains("Gastos de gestión y/o tramitación Colegial"))
            tramitacion = clase;
    ASSERT_TRUE(tramitacion);
    clic(tramitacion);
    EXPECT_EQ(codigos(*otra).size(), 1);
    EXPECT_EQ(otra->findChild<QLineEdit*>("txtTarifa")->text().trimmed(), "T1");
    clic(otra->findChild<QPushButton*>("Cmdaceptar"));
    const auto segunda = respuesta(*otra).linea;
    ASSERT_TRUE(segunda);
    EXPECT_EQ(segunda->tipoCoste, "T");
    EXPECT_EQ(segunda->version, "T");
    EXPECT_EQ(segunda->tarifa, "T1");
}

// A kind the college does not invoice says so, takes the amount to 0, and Aceptar asks for a concept in a note
// that closes by itself, moving on to the college's processing costs.
TEST_F(LineaDeCosteDialogo, AKindWithoutTariffsAsksForAConceptAndMovesOn)
{
    app.ajustes._cip = 5;
    auto ventana = abrirLinea({.opcion = "NUEVO", .importe = 40, .tipoCoste = "C", .colegio = 37});
    auto* sin = ventana->findChild<QLabel*>("SinTarifas");
    ASSERT_TRUE(sin);
    EXPECT_TRUE(sin->isVisible());
    EXPECT_TRUE(sin->text().endsWith(" no factura por C.I.P.")) << sin->text().toStdString();
    EXPECT_TRUE(sin->text().startsWith(" El COAAT de ")) << sin->text().toStdString();
    EXPECT_EQ(ventana->findChild<QLineEdit*>("txtImporte")->text().trimmed(), "0,00");

    guion.espera("Seleccione un concepto de tarifación colegial");
    clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Concepto desconocido");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes[0].plazo, std::chrono::seconds(5));
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(ventana->findChild<QLineEdit*>("txtTarifa")->text().trimmed(), "T1");
    EXPECT_FALSE(sin->isVisible());
}

// A college without processing-cost tariffs cannot have a line of that kind: Aceptar keeps asking for a
// concept.
TEST_F(LineaDeCosteDialogo, ACollegeWithoutProcessingCostsCannotStoreTheirLine)
{
    auto ventana = abrirLinea({.opcion = "NUEVO", .importe = 10, .tipoCoste = "T", .colegio = 9});
    EXPECT_TRUE(ventana->findChild<QLabel*>("SinTarifas")->isVisible());
    EXPECT_TRUE(ventana->findChild<QLabel*>("SinTarifas")
                    ->text()
                    .endsWith(" no factura costes de tramitación colegial"));
    for (int vez = 0; vez < 2; ++vez) {
        guion.espera("Seleccione un concepto de tarifación colegial");
        clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
        EXPECT_TRUE(ventana->isVisible());
    }
    clic(ventana->findChild<QPushButton*>("Cmdcancelar"));
    EXPECT_FALSE(respuesta(*ventana).linea);
}

// Where the keyboard goes as the kind of cost changes: to the kind Aceptar moved on to, also when that kind has
// no tariffs either; to the concepts of a kind the user chose, the amount staying.
TEST_F(LineaDeCosteDialogo, TheKeyboardFollowsTheKindOfCost)
{
    const auto clase = [](QWidget& ventana, const QString& texto) -> QRadioButton* {
        for (QRadioButton* opcion : ventana.findChildren<QRadioButton*>())
            if (opcion->text().contains(texto))
                return opcion;
        ADD_FAILURE() << texto.toStdString();
        return nullptr;
    };
    const QString tramitacion = "Gastos de gestión y/o tramitación Colegial";

    auto sinNada = abrirLinea({.opcion = "NUEVO", .importe = 12, .tipoCoste = "G", .colegio = 9});
    guion.espera("Seleccione un concepto de tarifación colegial");
    clic(sinNada->findChild<QPushButton*>("Cmdaceptar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(QApplication::focusWidget(), clase(*sinNada, tramitacion));

    // Chosen by the user, a kind with tariffs hands the keyboard to its concepts and keeps the amount.
    auto otra = abrirLinea({.opcion = "EDITAR", .importe = 12, .tipoCoste = "T", .colegio = 37});
    clic(clase(*otra, "Cuota de Intervención Profesional"));
    EXPECT_EQ(enfocado(), "ComboConcepto");
    EXPECT_EQ(otra->findChild<QLineEdit*>("txtImporte")->text().trimmed(), "12,00");
}

// In a new line the user picks the intervention type and the concept with the keys: each shows its code beside
// it, and the line goes back with both as picked.
TEST_F(LineaDeCosteDialogo, TheTypeAndTheConceptPickedShowTheirCodesAndGoBack)
{
    auto ventana = abrirLinea({.opcion = "NUEVO", .importe = 3, .tipoCoste = "C", .colegio = 37});
    auto* tipos = ventana->findChild<QComboBox*>("ComboTI");
    auto* conceptos = ventana->findChild<QComboBox*>("ComboConcepto");
    ASSERT_TRUE(tipos && conceptos);
    ASSERT_EQ(ventana->findChild<QLineEdit*>("txtTipoIn")->text(), "14");
    tipos->setFocus();
    pulsar(tipos->currentIndex() + 1 < tipos->count() ? Qt::Key_Down : Qt::Key_Up);
    const QString tipo = tipos->currentData().toString();
    ASSERT_NE(tipo, "14");
    EXPECT_EQ(ventana->findChild<QLineEdit*>("txtTipoIn")->text().trimmed(), tipo);

    conceptos->setFocus();
    ASSERT_EQ(ventana->findChild<QLineEdit*>("txtTarifa")->text().trimmed(), "Q1");
    pulsar(Qt::Key_Down);
    EXPECT_EQ(ventana->findChild<QLineEdit*>("txtTarifa")->text().trimmed(), "Q2");
    clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
    const auto dada = respuesta(*ventana).linea;
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->tipoIntervencion, tipo);
    EXPECT_EQ(dada->tarifa, "Q2");
    EXPECT_EQ(dada->concepto, "EJEMPLO Cuota de otro colegio");
    EXPECT_EQ(dada->importe, Decimal(3));
}

// The intervention types are offered by their descriptions in the order of the Spanish alphabet, where accents
// and capitals do not count and ñ follows n.
TEST_F(LineaDeCosteDialogo, TheInterventionTypesComeInTheOrderOfTheirDescriptions)
{
    for (const auto& [codigo, descripcion] : {std::pair{"97", "Ñandú de prueba"},
                                              {"98", "ábside de prueba"},
                                              {"99", "Nube de prueba"},
                                              {"96", "Abeto de prueba"}})
        app.db.execute("INSERT INTO interven (grupo, codi, descrip) VALUES ('1', ?, ?)", {codigo, descripcion});
    auto ventana = abrirLinea({.opcion = "NUEVO", .tipoCoste = "C", .colegio = 37});
    auto* tipos = ventana->findChild<QComboBox*>("ComboTI");
    ASSERT_TRUE(tipos);
    QStringList vistos;
    for (int i = 0; i < tipos->count(); ++i)
        if (tipos->itemText(i).contains("de prueba"))
            vistos << tipos->itemData(i).toString().trimmed();
    EXPECT_EQ(vistos, (QStringList{"96", "98", "99", "97"}));
    EXPECT_TRUE(tipos->itemText(0).startsWith("Abeto"));
    EXPECT_EQ(tipos->maxVisibleItems(), 15);
}

// The line opens with the keyboard in its concepts, new or edited, on the tariff given or the first of its
// kind; a deleted line's concepts take nothing.
TEST_F(LineaDeCosteDialogo, TheLineOpensInItsConcepts)
{
    const struct {
        const char* opcion;
        const char* tarifa;
        const char* elegida;
    } casos[] = {{"NUEVO", "", "Q1"}, {"EDITAR", "q2", "Q2"}, {"EDITAR", "Z9", "Q1"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.opcion) + " " + caso.tarifa);
        auto ventana = abrirLinea(
            {.opcion = caso.opcion, .importe = 5, .tipoCoste = "C", .colegio = 37, .tarifa = caso.tarifa});
        EXPECT_EQ(enfocado(), "ComboConcepto");
        EXPECT_EQ(ventana->findChild<QLineEdit*>("txtTarifa")->text().trimmed(), caso.elegida);
    }
    auto borrar =
        abrirLinea({.opcion = "BORRAR", .importe = 5, .tipoCoste = "C", .colegio = 37, .tarifa = "Q1"});
    EXPECT_FALSE(borrar->findChild<QComboBox*>("ComboConcepto")->isEnabled());
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The first kind lists the masters of the quota method the settings choose, and any first letter but "T" and
// "G" is that kind; its line carries the quota tables' version whatever the master. The third kind lists the
// college's expenses.
TEST_F(LineaDeCosteDialogo, EachQuotaMethodOffersItsOwnMasters)
{
    for (const char* tabla : {"hono_tab", "seguro_t", "t_hono_t"})
        app.db.execute(QString("DELETE FROM %1").arg(tabla));
    const Status hecho = app.db.transaction([&] {
        const auto master = [&](const Table& tabla, const char* codigo, const char* version, int colegio,
                                const char* tipo = nullptr) {
            Record fila = app.db.newRecord(tabla);
            fila.setValue(*tabla.field(u"tarifa"), QString(codigo));
            fila.setValue(*tabla.field(u"denominacion"), QString("EJEMPLO ") + codigo);
            if (version) {
                fila.setValue(*tabla.field(u"version"), QString(version));
                fila.setValue(*tabla.field(u"colegio"), colegio);
            }
            if (tipo)
                fila.setValue(*tabla.field(u"tipo"), QString(tipo));
            app.db.insert(tabla, fila);
        };
        master(hono_tab, "H1", "N", 0);
        master(hono_tab, "H2", "A", 0);
        master(seguro_t, "S1", nullptr, 0);
        master(seguro_t, "S2", nullptr, 0);
        master(t_hono_t, "K1", "C", 37);
        master(t_hono_t, "K2", "C", 8);
        master(t_hono_t, "K3", "A", 0);
        master(cuota_ip, "G1", "G", 37, "3");
        master(cuota_ip, "G2", "G", 8, "3");
    });
    ASSERT_TRUE(succeeds(hecho));
    const struct {
        int cip;
        const char* ciptabla;
        const char* clase;
        int tarifas;
        const char* primera;
        const char* version;
    } casos[] = {
        {2, "", "C", 1, "H1", "N"}, {2, "A", "X", 1, "H2", "A"}, {3, "", "C", 2, "S1", "N"},
        {4, "", "C", 1, "K1", "N"}, {1, "A", "C", 1, "Q3", "A"}, {1, "", "G", 1, "G1", "G"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(caso.cip).arg(caso.ciptabla, caso.clase).toStdString());
        app.ajustes._cip = caso.cip;
        app.ajustes._ciptabla = caso.ciptabla;
        auto ventana = abrirLinea({.opcion = "NUEVO", .importe = 12, .tipoCoste = caso.clase, .colegio = 37});
        EXPECT_EQ(codigos(*ventana).size(), caso.tarifas) << codigos(*ventana).join('|').toStdString();
        EXPECT_EQ(ventana->findChild<QLineEdit*>("txtTarifa")->text().trimmed(), caso.primera);
        clic(ventana->findChild<QPushButton*>("Cmdaceptar"));
        const auto dada = respuesta(*ventana).linea;
        ASSERT_TRUE(dada);
        EXPECT_EQ(dada->tipoCoste, QString(caso.clase) == "G" ? "G" : "C");
        EXPECT_EQ(dada->version, caso.version);
        EXPECT_EQ(dada->tarifa, caso.primera);
        EXPECT_EQ(dada->concepto,
                  QString(caso.primera) == "Q3" ? "EJEMPLO Cuota antigua" : QString("EJEMPLO ") + caso.primera);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A kind the user turns to and the college does not invoice names the college by its province, each word with a
// capital initial, and takes the amount typed so far to 0; turning back to a kind with tariffs hides the note.
TEST_F(LineaDeCosteDialogo, AKindTheCollegeDoesNotInvoiceNamesItsProvince)
{
    app.db.execute("DELETE FROM colegios");
    ASSERT_TRUE(succeeds(app.db.transaction(
        [&] { referencia::cargarArchivo(app.db, colegios, sourcePath("datos/colegios.csv")); })));
    const struct {
        int cip;
        int colegio;
        int tramita;
        const char* desde;
        const char* hacia;
        const char* texto;
    } casos[] = {
        {5, 13, 13, "Gastos de gestión", "Cuota de Intervención",
         " El COAAT de Ciudad Real no factura por C.I.P."},
        {1, 35, 37, "Cuota de Intervención", "Gastos de gestión",
         " El COAAT de Las Palmas no factura costes de tramitación colegial"},
        {1, 15, 15, "Gastos de gestión", "Otros gastos",
         " El COAAT de A Coruña no factura gastos por tramitación de expedientes"},
    };
    const auto clase = [](QWidget& ventana, const char* texto) -> QRadioButton* {
        for (QRadioButton* opcion : ventana.findChildren<QRadioButton*>())
            if (opcion->text().startsWith(texto))
                return opcion;
        ADD_FAILURE() << texto;
        return nullptr;
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        app.ajustes._cip = caso.cip;
        app.db.execute("UPDATE cuota_ip SET colegio = ? WHERE tarifa = 'T1'", {caso.tramita});
        auto ventana = abrirLinea({.opcion = "EDITAR",
                                   .importe = 12,
                                   .tipoCoste = QString(caso.desde).startsWith("Gastos") ? "T" : "C",
                                   .colegio = caso.colegio});
        auto* sin = ventana->findChild<QLabel*>("SinTarifas");
        auto* importe = ventana->findChild<QLineEdit*>("txtImporte");
        ASSERT_TRUE(sin && importe);
        ASSERT_FALSE(sin->isVisible());
        EXPECT_EQ(importe->text().trimmed(), "12,00");

        clic(clase(*ventana, caso.hacia));
        EXPECT_TRUE(sin->isVisible());
        EXPECT_EQ(sin->text(), caso.texto);
        EXPECT_EQ(importe->text().trimmed(), "0,00");

        clic(clase(*ventana, caso.desde));
        EXPECT_FALSE(sin->isVisible());
        EXPECT_EQ(ventana->findChild<QLineEdit*>("txtTarifa")->text().trimmed().isEmpty(), false);
    }
}

} // namespace
} // namespace tavorix::test
