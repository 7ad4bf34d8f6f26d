#include "clases/pantallas/directorio.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/participantes.h"
#include "forms/directory/ficha_sociedad.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"
#include "varios/menu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>

#include <algorithm>

namespace tavorix::test {
namespace {

class FichaSociedadTest : public ConPantallas {
protected:
    std::unique_ptr<FichaSociedad> abrirSociedad(const Apertura& apertura)
    {
        return abrirFicha<FichaSociedad>(pantallas::fichaSociedad, apertura);
    }

    static void socio(FichaSociedad& ficha, const QString& codigo, int porcentaje, bool apa, bool representa)
    {
        Record& fila = ficha.cursorSocios().append();
        fila.set(soc_apa.codigo, codigo);
        fila.set(soc_apa.nombre, "Socio " + codigo);
        fila.set(soc_apa.porc_par, porcentaje);
        fila.set(soc_apa.apa, apa);
        fila.set(soc_apa.representa, representa);
    }

    int sociosDe(const QString& sociedad)
    {
        return app.db.scalar("SELECT count(*) FROM soc_apa WHERE soc_id = ?", {sociedad}).toText().toInt();
    }
};

TEST_F(FichaSociedadTest, TheCompanyAndItsPartnersAreStoredTogetherOrNotAtAll)
{
    auto ficha = abrirSociedad({Accion::Nuevo});
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->windowTitle(), "Sociedad Profesional  [Nuevo]");
    ficha->control(soc_prof.soc_nombre)->widget()->setFocus();
    teclear("Tormes Arquitectura");
    ficha->control(soc_prof.soc_cif)->widget()->setFocus();
    teclear("B37000001");
    guion.espera("El CIF introducido no es correcto");
    pulsar(Qt::Key_Tab);

    guion.espera("La suma de los porcentajes de participación de los Socios no es 100 %");
    EXPECT_FALSE(ficha->validar());

    socio(*ficha, "00001", 60, true, true);
    socio(*ficha, "00003", 40, false, false);
    // Another workstation takes the proposed code meanwhile: the partners follow the one given instead.
    const QString propuesto = ficha->fila()[soc_prof.codigo];
    app.db.execute("INSERT INTO soc_prof (codigo, soc_nombre) VALUES (?, 'Otra')", {propuesto});

    estropear(app, soc_apa);
    guion.espera("Fallo al actualizar la tabla:");
    EXPECT_FALSE(ficha->validar());
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(app.db.count(soc_prof), 2); // the sample's and the other workstation's, no more

    reparar(app, soc_apa);
    ASSERT_TRUE(ficha->validar());
    const QString codigo = ficha->valorSalida();
    EXPECT_NE(codigo, propuesto);
    EXPECT_EQ(sociosDe(codigo), 2);
    EXPECT_EQ(sociosDe(propuesto), 0);
    EXPECT_EQ(app.db.find(soc_prof.codigo, codigo).value()[soc_prof.cod_apa], "00001");
}

TEST_F(FichaSociedadTest, TheRulesOfACompanyRefuseTheSaveAndKeepThePartners)
{
    // The menu's entry opens the principal company.
    app.db.execute("UPDATE soc_prof SET principal = 1");
    auto ficha = abrirSociedad({Accion::Editar});
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->windowTitle(), "Datos de la Sociedad Profesional Núñez y Ortega, S.L.P.");
    ASSERT_EQ(ficha->socios()->rowCount(), 2);

    ficha->cursorSocios().at(1).set(soc_apa.representa, true);
    guion.espera("La Sociedad tiene varios Representantes");
    EXPECT_FALSE(ficha->validar());
    ficha->cursorSocios().at(0).set(soc_apa.representa, false);
    ficha->cursorSocios().at(1).set(soc_apa.apa, false);
    ficha->cursorSocios().at(0).set(soc_apa.porc_par, 40);
    ficha->cursorSocios().at(1).set(soc_apa.porc_par, 60);
    guion.espera("no supera el mínimo del 50 %");
    EXPECT_FALSE(ficha->validar());
    EXPECT_EQ(ficha->cursorSocios().size(), 2);
    EXPECT_TRUE(guion.cumplido());
}

// Printing asks about the company's own unsaved data only: with partners changed alone it prints the company as
// stored and keeps the changes on the card; with the company changed too, No puts back everything.
TEST_F(FichaSociedadTest, PrintingAsksOnlyAboutTheCompanysOwnChangesAndNoPutsEverythingBack)
{
    std::vector<PeticionImpresion> impresiones;
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion& p) -> Formulario* {
        impresiones.push_back(p);
        return nullptr;
    });
    auto ficha = abrirSociedad({Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    clicCelda(ficha->socios(), 1);
    guion.espera("¿Desea suprimir este Socio?\n\nAndrés Ortega Peña\n\nCARGO: Socio\n", Respuesta::Si);
    clic(ficha->findChild<QAbstractButton*>("Cmd_lineas_socios3"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ficha->socios()->rowCount(), 1);

    clic(ficha->boton("Cmdimprimir1"));
    EXPECT_TRUE(guion.mensajes.empty() || guion.mensajes.back().titulo != "Registro en edición");
    ASSERT_EQ(impresiones.size(), 1u);
    EXPECT_EQ(impresiones[0].archivo, "i_soc_f.frx");
    EXPECT_EQ(impresiones[0].condcampo, "00001");
    EXPECT_EQ(ficha->socios()->rowCount(), 1);
    EXPECT_EQ(sociosDe("00001"), 2);

    escribirEnCampo(*ficha, soc_prof.telefono1, "923000000");
    guion.espera("¿Desea confirmar los datos de la Sociedad Profesional?", Respuesta::No);
    clic(ficha->boton("Cmdimprimir1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(impresiones.size(), 2u);
    EXPECT_EQ(ficha->socios()->rowCount(), 2);
    EXPECT_EQ(sociosDe("00001"), 2);
    EXPECT_TRUE(ficha->isVisible());
}

// Whichever decimal mark the settings show, a partner's share typed in the picker with the point key starting
// its decimals is the share of his row, and the settings keep their mark.
TEST_F(FichaSociedadTest, APartnersShareTypedInThePickerIsHisShareUnderEitherDecimalMark)
{
    for (const auto& [marca, miles] : {std::pair{",", "."}, {".", ","}}) {
        SCOPED_TRACE(marca);
        app.ajustes._separadordec = marca;
        app.ajustes._separadormiles = miles;
        auto ficha = abrirSociedad({Accion::Editar, "00001"});
        ASSERT_TRUE(ficha);
        alAbrirse([](QWidget& selector) {
            alAbrirse([](QWidget& lista) {
                clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 2);
                aceptarLista(lista);
            });
            clic(selector.findChild<QAbstractButton*>("CmdLocate"));
            reescribir(selector.findChild<QLineEdit*>("nPorc"), "12.5");
            clic(selector.findChild<QAbstractButton*>("Cmdaceptar1"));
        });
        clic(ficha->findChild<QAbstractButton*>("Cmd_lineas_socios1"));
        ASSERT_EQ(ficha->cursorSocios().size(), 3);
        EXPECT_EQ(ficha->cursorSocios().at(2)[soc_apa.porc_par], 12.5_d);
        EXPECT_EQ(app.ajustes._separadordec, marca);
        ficha->terminar();
        QApplication::processEvents();
    }
}

TEST_F(FichaSociedadTest, AnUnknownCodeLeavesTheCardOpenWithoutACompanyAndDeletingTakesThePartnersAlong)
{
    // A code that matches no company says nothing; with no principal company among those stored, the card says
    // it has no code. Either way it stays open, empty and only to be read, and closing it writes nothing.
    const auto sinSociedad = [&](const Apertura& apertura, const char* mensaje) {
        SCOPED_TRACE(apertura.codigo.isNull() ? "no code" : apertura.codigo.toStdString());
        if (mensaje)
            guion.espera(mensaje);
        auto ninguna = abrirSociedad(apertura);
        EXPECT_TRUE(guion.cumplido());
        ASSERT_FALSE(ninguna->cerradoAlAbrir());
        EXPECT_TRUE(ninguna->isVisible());
        EXPECT_FALSE(ninguna->boton("Cmdaceptar1")->isVisible());
        EXPECT_FALSE(ninguna->boton("Cmdeliminar1")->isVisible());
        EXPECT_TRUE(ninguna->boton("Cmdsalir1")->isVisible());
        clic(ninguna->boton("Cmdsalir1"));
        EXPECT_FALSE(ninguna->isVisible());
        EXPECT_EQ(app.db.count(soc_prof), 1);
    };
    sinSociedad({Accion::Editar, "00077"}, nullptr);
    sinSociedad({Accion::Borrar, "00077"}, nullptr);
    app.db.execute("UPDATE soc_prof SET principal = 0");
    sinSociedad({Accion::Editar}, "Parámetro de código desconocido");

    app.db.execute("UPDATE soc_prof SET principal = 1");
    auto ficha = abrirSociedad({Accion::Borrar, "00001"});
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    clic(ficha->boton("Cmdeliminar1"));
    EXPECT_EQ(app.db.count(soc_prof), 0);
    EXPECT_EQ(app.db.count(soc_apa), 0);
}

TEST_F(FichaSociedadTest, EachNewPartnerIsOfferedWhatTheOthersLeave)
{
    std::vector<pantallas::PeticionSocio> pedidos;
    registro.registrar(pantallas::selSocio, [&](Contexto&, const pantallas::PeticionSocio& p) -> Formulario* {
        pedidos.push_back(p);
        return nullptr; // cancelled: nobody is added
    });
    auto ficha = abrirSociedad({Accion::Nuevo});
    ASSERT_TRUE(ficha);
    ficha->nuevoSocio();
    EXPECT_EQ(ficha->cursorSocios().size(), 0);
    socio(*ficha, "00001", 60, true, true);
    ficha->nuevoSocio();

    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].codigo, "");
    EXPECT_EQ(pedidos[0].porcentaje, Decimal(100));
    EXPECT_TRUE(pedidos[0].representante);
    EXPECT_EQ(pedidos[1].porcentaje, Decimal(40));
    EXPECT_FALSE(pedidos[1].representante);
}

// The menu asks for the principal company; the toolbar's button gives an empty code, which finds the company
// with the lowest code.
TEST_F(FichaSociedadTest, TheMenuOpensThePrincipalCompanyAndTheToolbarTheFirstOne)
{
    app.db.execute("UPDATE soc_prof SET principal = 0");
    app.db.execute("INSERT INTO soc_prof (codigo, soc_nombre, soc_cif, principal) "
                   "VALUES ('00007', 'Estudio Propio, S.L.P.', 'B37000007', 1)");
    SinVentanas escritorio;
    const auto abre = [&](const Opcion& opcion) -> QString {
        app.abiertas.clear();
        opcion.abrir(app, escritorio);
        for (const QPointer<Formulario>& abierta : app.abiertas)
            if (auto* ficha = dynamic_cast<FichaSociedad*>(abierta.data())) {
                const QString codigo = ficha->fila()[soc_prof.codigo];
                ficha->terminar();
                delete ficha;
                return codigo;
            }
        return "nothing opened";
    };

    const std::vector<Opcion> menu = menuPrincipal(app);
    const auto entrada =
        std::ranges::find(menu, QString("&Mantenimiento/&Sociedad Profesional"), &Opcion::ruta);
    ASSERT_NE(entrada, menu.end());
    EXPECT_EQ(abre(*entrada), "00007");

    const auto& barra = botonesDeLaBarra();
    const auto boton = std::ranges::find(barra, QString("CmdSociedad"), &Boton::nombre);
    ASSERT_NE(boton, barra.end());
    EXPECT_EQ(abre(boton->opcion), "00001");
}

// A code is looked for in code order as far as its text reaches: the first company whose code begins with it
// is shown; a text that begins no code shows none.
TEST_F(FichaSociedadTest, ACodeIsLookedForAsFarAsItsTextReaches)
{
    app.db.execute("INSERT INTO soc_prof (codigo, soc_nombre, soc_cif) VALUES "
                   "('00012', 'Doce, S.L.P.', 'B37000012'), ('00021', 'Veintiuno, S.L.P.', 'B37000021')");
    const struct {
        const char* codigo;
        const char* muestra;
    } casos[] = {{"00021", "00021"}, {"0000", "00001"}, {"0001", "00012"},
                 {"0002", "00021"},  {"00013", ""},     {"2", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        auto ficha = abrirSociedad({Accion::Ver, QString(c.codigo)});
        ASSERT_TRUE(ficha);
        EXPECT_EQ(QString(ficha->fila()[soc_prof.codigo]), c.muestra);
        EXPECT_TRUE(guion.mensajes.empty());
        ficha->terminar();
    }
}

// Each time the user comes back to the card he starts from its code box, which a new company's code passes on
// from; a company with a name puts him on Aceptar.
TEST_F(FichaSociedadTest, ComingBackToTheCardStartsFromTheCodeOrFromAceptarOnceTheCompanyHasAName)
{
    const auto volver = [](QWidget& ficha) {
        QWidget otra;
        otra.show();
        QApplication::setActiveWindow(&otra);
        QApplication::processEvents();
        QApplication::setActiveWindow(&ficha);
        QApplication::processEvents();
    };
    auto ficha = abrirSociedad({Accion::Nuevo});
    ASSERT_TRUE(ficha);
    const QString alAbrir = enfocado();
    ASSERT_NE(alAbrir, "Cmdaceptar1");
    QTest::mouseClick(ficha->control(soc_prof.soc_cif)->widget(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), ficha->control(soc_prof.soc_cif)->widget());
    volver(*ficha);
    EXPECT_EQ(enfocado(), alAbrir);

    ficha = abrirSociedad({Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    EXPECT_EQ(enfocado(), "Cmdaceptar1");
    QTest::mouseClick(ficha->control(soc_prof.soc_cif)->widget(), Qt::LeftButton);
    volver(*ficha);
    EXPECT_EQ(enfocado(), "Cmdaceptar1");
}

// A company only shown or to be deleted offers none of its partner buttons, nor the buttons that save or print,
// and its boxes are for reading.
TEST_F(FichaSociedadTest, ShownOrToBeDeletedTheCompanyOffersNoPartnerButtons)
{
    for (const Accion accion : {Accion::Ver, Accion::Borrar}) {
        SCOPED_TRACE(accion == Accion::Ver ? "VER" : "BORRAR");
        auto ficha = abrirSociedad({accion, "00001"});
        ASSERT_TRUE(ficha);
        ASSERT_GT(ficha->socios()->rowCount(), 0);
        int botonesDeSocio = 0;
        for (const char* tip : {"Nuevo Socio", "Editar Socio", "Borrar Socio", "Ver Detalle"})
            for (auto* boton : ficha->findChildren<QAbstractButton*>()) {
                if (boton->toolTip() == tip) {
                    ++botonesDeSocio;
                    EXPECT_FALSE(boton->isVisible()) << tip;
                }
            }
        EXPECT_EQ(botonesDeSocio, 4);
        for (const char* boton : {"Cmdaceptar1", "Cmdvalidar1", "Cmdcancelar1", "Cmdimprimir1"})
            EXPECT_FALSE(ficha->boton(boton)->isVisible()) << boton;
        EXPECT_TRUE(ficha->boton("Cmdsalir1")->isVisible());
        EXPECT_EQ(ficha->boton("Cmdeliminar1")->isVisible(), accion == Accion::Borrar);
        QWidget* nombre = ficha->control(soc_prof.soc_nombre)->widget();
        auto* caja = qobject_cast<QLineEdit*>(nombre);
        EXPECT_TRUE(!nombre->isEnabled() || (caja && caja->isReadOnly()));
    }
}

// With no company stored, the toolbar's empty code makes none: only the card asked for the principal does.
TEST_F(FichaSociedadTest, WithoutCompaniesAnEmptyCodeMakesNone)
{
    app.db.execute("DELETE FROM soc_apa");
    app.db.execute("DELETE FROM soc_prof");
    auto ficha = abrirSociedad({Accion::Editar, QString("")});
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->control(soc_prof.codigo)->valor().toText(), "");
    EXPECT_TRUE(guion.mensajes.empty());
    ficha->close();
    EXPECT_EQ(app.db.count(soc_prof), 0);
}

// With no company stored, the card asked for the principal one makes him: code 00001, which cannot be typed,
// the principal's box ticked, the caption of a new company; cancelled, nothing is stored.
TEST_F(FichaSociedadTest, WithoutCompaniesThePrincipalOneIsMadeAs00001)
{
    app.db.execute("DELETE FROM soc_apa");
    app.db.execute("DELETE FROM soc_prof");
    auto ficha = abrirSociedad({Accion::Editar});
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->control(soc_prof.codigo)->valor().toText(), "00001");
    auto* codigo = qobject_cast<QLineEdit*>(ficha->control(soc_prof.codigo)->widget());
    ASSERT_TRUE(codigo);
    EXPECT_TRUE(codigo->isReadOnly() || !codigo->isEnabled());
    auto* principal = qobject_cast<QAbstractButton*>(ficha->control(soc_prof.principal)->widget());
    ASSERT_TRUE(principal);
    EXPECT_TRUE(principal->isVisible());
    EXPECT_TRUE(principal->isChecked());
    EXPECT_EQ(ficha->windowTitle(), "Sociedad Profesional  [Nuevo]");
    clic(ficha->boton("Cmdcancelar1"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(app.db.count(soc_prof), 0);
}

// A deleted company hands back the code of the next company, of the previous one when it was the last, and
// nothing when it was the only one; the partners of the others stay.
TEST_F(FichaSociedadTest, ADeletedCompanyHandsBackItsNeighbour)
{
    app.db.execute("INSERT INTO soc_prof (codigo, soc_nombre, soc_cif) VALUES ('00002', 'Dos, S.L.P.', 'B2'), "
                   "('00003', 'Tres, S.L.P.', 'B3')");
    const QString sociosDeLaPrimera =
        app.db.scalar("SELECT count(*) FROM soc_apa WHERE soc_id = '00001'").toText();
    ASSERT_NE(sociosDeLaPrimera, "0");
    for (const auto& [borrada, vecina] : {std::pair{"00002", "00003"}, {"00003", "00001"}, {"00001", ""}}) {
        SCOPED_TRACE(borrada);
        auto ficha = abrirSociedad({Accion::Borrar, borrada});
        ASSERT_TRUE(ficha);
        guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
        clic(ficha->boton("Cmdeliminar1"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(ficha->valorSalida(), vecina);
        EXPECT_FALSE(app.db.find(soc_prof.codigo, borrada).has_value());
        if (QString(borrada) != "00001") {
            EXPECT_EQ(app.db.scalar("SELECT count(*) FROM soc_apa WHERE soc_id = '00001'").toText(),
                      sociosDeLaPrimera);
        }
    }
}

} // namespace
} // namespace tavorix::test
