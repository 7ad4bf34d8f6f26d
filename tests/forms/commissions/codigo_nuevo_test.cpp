/*
 * Fills in a new commission card with simulated keys and clicks, page by page, then queries the
 * database to see under which code it was stored. The fixture loads the reference data and its
 * helpers do the typing; the test slips a competing row in between the filling and the accept.
 * Pickers are answered by handlers, which have to be registered before the click that opens them.
 */
#include "clases/controles/cajas.h"
#include "clases/pantallas/encargos.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

namespace tavorix::test {
namespace {

class CodigoNuevoTest : public ConVentana {
protected:
    CodigoNuevoTest() { cargarReferencia(app); }

    /// Answers the participant picker: a search in the directory list, `abajo` rows down, and the share.
    static void elegir(int abajo, const QString& porcentaje = {})
    {
        // This only registers the answer, so call it before the click that opens the picker. The
        // list's handler is registered from inside the picker's, ahead of the CmdLocate click that
        // brings the list up.
        alAbrirse([abajo, porcentaje](QWidget& selector) {
            alAbrirse([abajo](QWidget& lista) {
                // With 0 no row is clicked and the list is accepted on the row it opened with.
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
        // Qt gives keyboard focus only within the active window, so the window is activated first
        // and pending events are processed before any key is sent.
        QApplication::setActiveWindow(caja->window());
        caja->setFocus();
        QApplication::processEvents();
        if (qobject_cast<QLineEdit*>(caja))
            pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(texto);
        pulsar(Qt::Key_Tab);
    }

    static QWidget* caja(FichaEncargo& ficha, const FieldBase& campo) { return ficha.control(campo)->widget(); }

    static void irA(FichaEncargo& ficha, int pagina)
    {
        ficha.findChild<QTabWidget*>("Pageframe1")->setCurrentIndex(pagina);
        QApplication::processEvents();
    }

    /// A commission as the card stores it: a client, the principal member, the site and the statistics.
    void rellenar(FichaEncargo& ficha)
    {
        escribirEn(caja(ficha, encargos.titulo), "Nave agrícola en Doñinos");
        elegir(0);
        clic(ficha.botonLineas(FichaEncargo::Clientes, "cmd_nueva"));
        elegir(0);
        clic(ficha.botonLineas(FichaEncargo::Colegiados, "cmd_nueva"));
        irA(ficha, 1);
        escribirEn(caja(ficha, encargos.ob_trabajo), "Dirección de obra de una nave");
        escribirEn(caja(ficha, encargos.cod_muni), "Salamanca");
        irA(ficha, 2);
        escribirEn(caja(ficha, encargos.t_interv), "31");
        escribirEn(caja(ficha, encargos.promotor), "1");
        irA(ficha, 3);
        // The keys go to the inner box that texto() returns, not to the date control itself; the
        // cast is unchecked and relies on this field being shown in a CajaFecha.
        escribirEn(static_cast<CajaFecha*>(caja(ficha, encargos.fecha))->texto(), "15-03-2024");
        escribirEn(caja(ficha, encargos.pem), "90000");
    }
};

// The code a new card proposes may be stored by another workstation before the user accepts: the commission
// typed here is then stored under the next code, with its lines, and the other one is left as it was.
TEST_F(CodigoNuevoTest, ACodeStoredElsewhereMeanwhileIsNotStoredTwice)
{
    // The QPointer becomes null if the card is deleted on closing, so the last check can accept a
    // deleted card as well as a hidden one.
    QPointer<FichaEncargo> ficha = [this] {
        elegirDelMenu("Documentos/Encargo de Intervención Profesional/Nuevo Encargo");
        return abierta<FichaEncargo>();
    }();
    ASSERT_TRUE(ficha);
    // The later checks depend on this number: the row inserted below takes 00003, which leaves
    // 00004 for the card.
    ASSERT_EQ(ficha->control(encargos.codigo)->valor().toText(), "00003");
    rellenar(*ficha);

    app.db.execute("INSERT INTO encargos (codigo, titulo) VALUES ('00003', 'Tomado en otro puesto')");
    clic(ficha->boton("Cmdaceptar1"));
    QApplication::processEvents();

    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM encargos WHERE codigo = '00003'").toNumber(), Decimal(1));
    EXPECT_EQ(app.db.scalar("SELECT titulo FROM encargos WHERE codigo = '00003'").toText(),
              "Tomado en otro puesto");
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM enc_clie WHERE codigo = '00003'").toNumber(), Decimal(0))
        << "no line of the commission typed here goes under the other one";
    EXPECT_EQ(app.db.scalar("SELECT titulo FROM encargos WHERE codigo = '00004'").toText(),
              "Nave agrícola en Doñinos");
    // One client and one member, matching the two picks made in rellenar.
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM enc_clie WHERE codigo = '00004'").toNumber(), Decimal(1));
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM enc_apas WHERE codigo = '00004'").toNumber(), Decimal(1));
    EXPECT_EQ(app.encargo.codigo, "00004");
    EXPECT_TRUE(!ficha || !ficha->isVisible());
}

} // namespace
} // namespace tavorix::test
