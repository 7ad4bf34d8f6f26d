// Where the directory's lists and registers stand after each step a user takes, and what each step stores.
#include "clases/lista.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/participantes.h"
#include "forms/directory/col_profesionales.h"
#include "forms/directory/colegios.h"
#include "forms/directory/ficha_colegiado.h"
#include "forms/directory/ficha_sociedad.h"
#include "forms/directory/ficha_socio.h"
#include "forms/directory/ficha_tecnico.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace tavorix::test {
namespace {

class PasosDirectorioTest : public ConPantallas {
protected:
    template <class Screen>
    std::unique_ptr<Screen> abrirComo(Pantalla<> pantalla)
    {
        auto formulario = abrir(pantalla);
        return std::unique_ptr<Screen>(dynamic_cast<Screen*>(formulario.release()));
    }
};

// A starting code places the list only on the row of exactly that code, and its mere presence, even empty,
// takes Eliminar away; the list opens with Aceptar ready, so Enter takes the row it stands on.
TEST_F(PasosDirectorioTest, AStartingCodeMatchesExactlyAndEnterTakesTheRowStoodOn)
{
    struct Caso {
        std::optional<QString> codigo;
        const char* queda;
        bool eliminar;
    } casos[] = {
        {std::nullopt, "00001", true},     {QString(), "00001", false},        {QString("3"), "00001", false},
        {QString("0000"), "00001", false}, {QString("00003"), "00003", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo ? ("'" + c.codigo->toStdString() + "'") : std::string("none"));
        auto lista = abrirLista({"CLIENTE", c.codigo});
        ASSERT_TRUE(lista);
        EXPECT_EQ(lista->codigoActual(), c.queda);
        EXPECT_EQ(!lista->boton("cmd_borrar")->isHidden(), c.eliminar);
        pulsar(Qt::Key_Return);
        EXPECT_FALSE(lista->isVisible());
        EXPECT_EQ(std::any_cast<QString>(lista->resultado()), c.queda);
    }
}

// Deleting the last row of a register leaves the list on the row before it, with Aceptar ready.
TEST_F(PasosDirectorioTest, DeletingTheLastRowLeavesTheListOnTheOneBefore)
{
    auto lista = abrirLista({"CLIENTE"});
    clicCelda(lista->rejilla(), 2);
    ASSERT_EQ(lista->codigoActual(), "00003");
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    alAbrirse([](QWidget& ficha) { clic(ficha.findChild<QPushButton*>("Cmdeliminar1")); });
    clic(lista->boton("cmd_borrar"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(app.db.find(clientes.codigo, "00003"));
    EXPECT_EQ(lista->modelo().rowCount(), 2);
    EXPECT_EQ(lista->codigoActual(), "00002");
    EXPECT_EQ(lista->focusWidget(), lista->boton("CmdAceptar"));
}

// After an Edit or a Delete card the list reads its rows again, even when the card changed nothing: what
// another workstation stored meanwhile is shown.
TEST_F(PasosDirectorioTest, AfterACardThatChangedNothingTheListReadsItsRowsAgain)
{
    struct Caso {
        const char* boton;
        const char* salida;
    } casos[] = {{"cmd_editar", "Cmdcancelar1"}, {"cmd_borrar", "Cmdsalir1"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        auto lista = abrirLista({"CLIENTE"});
        clicCelda(lista->rejilla(), 1);
        ASSERT_EQ(lista->codigoActual(), "00002");
        const QString nombre = QString("Renombrado por otro puesto ") + c.boton;
        app.db.execute("UPDATE clientes SET p_nombre = ? WHERE codigo = '00003'", {nombre});
        app.db.execute("INSERT INTO clientes (codigo, p_nombre) VALUES ('00009', 'Obras Duero')");
        const QString salida = c.salida;
        alAbrirse([salida](QWidget& ficha) { clic(ficha.findChild<QPushButton*>(salida)); });
        clic(lista->boton(c.boton));
        ASSERT_EQ(lista->modelo().rowCount(), 4);
        EXPECT_EQ(lista->rejilla()->model()->index(2, 1).data().toString().trimmed(), nombre);
        app.db.execute("DELETE FROM clientes WHERE codigo = '00009'");
    }
}

// An existing row's numbers follow as its boxes are left while it is edited, as they do for a new one.
TEST_F(PasosDirectorioTest, AnEditedRowsNumbersFollowTheBoxesLeft)
{
    {
        SCOPED_TRACE("college");
        auto registroCol = abrirComo<ColegiosRegistro>(pantallas::colegios);
        ASSERT_TRUE(registroCol);
        const qint64 clave = registroCol->fila().key();
        clic(registroCol->boton("cmdEdit"));
        escribirEnCampo(*registroCol, colegios.codigo, "09");
        EXPECT_EQ(registroCol->control(colegios.cod_provin)->valor().toText(), "9");
        escribirEnCampo(*registroCol, colegios.provincia, "BURGOS");
        clic(registroCol->boton("cmdAdd"));
        ASSERT_FALSE(registroCol->editable());
        EXPECT_EQ(app.db.scalar("SELECT cod_provin FROM colegios WHERE _id = ?", {clave}).toText(), "9");
        EXPECT_EQ(app.db.scalar("SELECT prov_text FROM colegios WHERE _id = ?", {clave}).toText(), "BURGOS");
    }
    {
        SCOPED_TRACE("municipality");
        app.ajustes._ncolegio = 5;
        app.ajustes._nombrecol = "ÁVILA";
        app.db.execute(
            "INSERT INTO munici (provincia, municipio, nombre, cod_muni) VALUES (5, 12, 'Arévalo', '0012')");
        auto registroMun = abrirComo<MunicipiosRegistro>(pantallas::municip);
        ASSERT_TRUE(registroMun);
        ASSERT_GT(registroMun->cursor().size(), 0);
        const qint64 clave = registroMun->fila().key();
        clic(registroMun->boton("cmdEdit"));
        escribirEnCampo(*registroMun, munici.municipio, "27");
        EXPECT_EQ(registroMun->control(munici.cod_muni)->valor().toText(), "0027");
        clic(registroMun->boton("cmdAdd"));
        ASSERT_FALSE(registroMun->editable());
        EXPECT_EQ(app.db.scalar("SELECT cod_muni FROM munici WHERE _id = ?", {clave}).toText(), "0027");
        EXPECT_EQ(app.db.scalar("SELECT municipio FROM munici WHERE _id = ?", {clave}).toText(), "27");
        EXPECT_EQ(app.db.scalar("SELECT provincia FROM munici WHERE _id = ?", {clave}).toText(), "5");
    }
}

// Leaving a number's box writes what follows from it even when nothing was typed in it: a row whose codes
// disagree is put right by passing through it.
TEST_F(PasosDirectorioTest, PassingThroughANumbersBoxWritesWhatFollowsFromIt)
{
    {
        SCOPED_TRACE("college");
        app.db.execute("DELETE FROM colegios");
        app.db.execute("INSERT INTO colegios (codigo, cod_provin, provincia) VALUES ('07', 9, 'BALEARES')");
        auto registroCol = abrirComo<ColegiosRegistro>(pantallas::colegios);
        ASSERT_TRUE(registroCol);
        clic(registroCol->boton("cmdEdit"));
        registroCol->control(colegios.codigo)->widget()->setFocus();
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(registroCol->control(colegios.cod_provin)->valor().toText(), "7");
        clic(registroCol->boton("cmdAdd"));
        EXPECT_EQ(app.db.scalar("SELECT cod_provin FROM colegios").toText(), "7");
    }
    {
        SCOPED_TRACE("municipality");
        app.db.execute(
            "INSERT INTO munici (provincia, municipio, nombre, cod_muni) VALUES (37, 12, 'Aldeaseca', '0274')");
        app.db.execute("DELETE FROM munici WHERE nombre <> 'Aldeaseca'");
        auto registroMun = abrirComo<MunicipiosRegistro>(pantallas::municip);
        ASSERT_TRUE(registroMun);
        ASSERT_EQ(registroMun->cursor().size(), 1);
        clic(registroMun->boton("cmdEdit"));
        registroMun->control(munici.municipio)->widget()->setFocus();
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(registroMun->control(munici.cod_muni)->valor().toText(), "0012");
        clic(registroMun->boton("cmdAdd"));
        EXPECT_EQ(app.db.scalar("SELECT cod_muni FROM munici").toText(), "0012");
    }
}

// A municipality being added is typed from its number: Añadir puts the user in "Número Municipio", whatever
// box he stood in before.
TEST_F(PasosDirectorioTest, AddingAMunicipalityStartsInItsNumber)
{
    app.db.execute(
        "INSERT INTO munici (provincia, municipio, nombre, cod_muni) VALUES (37, 12, 'Aldeaseca', '0012')");
    auto registroMun = abrirComo<MunicipiosRegistro>(pantallas::municip);
    ASSERT_TRUE(registroMun);
    mostrarActiva(*registroMun);
    registroMun->boton("cmdAdd")->setFocus();
    clic(registroMun->boton("cmdAdd"));
    ASSERT_TRUE(registroMun->editable());
    EXPECT_EQ(QApplication::focusWidget(), registroMun->control(munici.municipio)->widget());
}

// "Ver información" opens the file of the stored name that lies in Costes, whatever folder was stored with it.
TEST_F(PasosDirectorioTest, TheCostsDocumentOfCostesIsOpenedByTheDesktop)
{
    QTextBrowser escritorio; // stands in for the desktop: it keeps the last file it was asked to open
    QDesktopServices::setUrlHandler("file", &escritorio, "setSource");
    const QString costes = app.carpetas.ruta("Costes");
    QDir().mkpath(costes);
    QFile documento(costes + "/tarifas.pdf");
    ASSERT_TRUE(documento.open(QIODevice::WriteOnly));
    documento.close();
    app.db.execute("UPDATE colegios SET info_coste = ?",
                   {QDir::toNativeSeparators(carpeta.filePath("Otros/tarifas.pdf"))});
    auto registroCol = abrirComo<ColegiosRegistro>(pantallas::colegios);
    ASSERT_TRUE(registroCol);
    clic(registroCol->findChild<QAbstractButton*>("cmdver"));
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_EQ(QDir::cleanPath(escritorio.source().toLocalFile()), QDir::cleanPath(documento.fileName()));
}

class FichaSociedadPasosTest : public PasosDirectorioTest {
protected:
    static QAbstractButton* conTip(QWidget& pantalla, const QString& tip)
    {
        for (auto* boton : pantalla.findChildren<QAbstractButton*>())
            if (boton->toolTip() == tip && boton->isVisible())
                return boton;
        return nullptr;
    }
};

// A partner the picker gives is added to the list, the partner buttons are offered for him, and the keyboard
// goes to Aceptar; a refused save then leaves the list on the partner it stood on.
TEST_F(FichaSociedadPasosTest, ANewPartnerLeavesTheKeyboardOnAceptarAndARefusedSaveTheListWhereItStood)
{
    registro.registrar(
        pantallas::selSocio, [](Contexto& app, const pantallas::PeticionSocio& p) -> Formulario* {
            EXPECT_EQ(p.porcentaje, Decimal(0));
            pantallas::SocioElegido socio{"00003", "Luis", "Prieto", "Sanz", Decimal(10), "Socio"};
            return new Contesta(app, std::optional(socio));
        });
    auto ficha = abrirFicha<FichaSociedad>(pantallas::fichaSociedad, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    QTableWidget* socios = ficha->socios();
    ASSERT_EQ(socios->rowCount(), 2);
    QAbstractButton* nuevo = conTip(*ficha, "Nuevo Socio");
    ASSERT_TRUE(nuevo);
    clic(nuevo);
    ASSERT_EQ(socios->rowCount(), 3);
    EXPECT_EQ(socios->item(2, 0)->text().trimmed(), "00003");
    EXPECT_EQ(ficha->focusWidget(), ficha->boton("Cmdaceptar1"));
    for (const char* tip : {"Editar Socio", "Borrar Socio", "Ver Detalle"}) {
        QAbstractButton* boton = conTip(*ficha, tip);
        ASSERT_TRUE(boton) << tip;
        EXPECT_TRUE(boton->isEnabled()) << tip;
    }

    clicCelda(socios, 1, 0);
    ASSERT_EQ(socios->currentRow(), 1);
    guion.espera("La suma de los porcentajes de participación de los Socios no es 100 %");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(socios->currentRow(), 1);
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM soc_apa WHERE soc_id = '00001'").toText(), "2");
}

// The partner's postal-code button looks his town up by what the card holds, and fills the code it finds.
TEST_F(PasosDirectorioTest, APartnersTownTypedWithoutACodeFindsItsCode)
{
    app.db.execute("DELETE FROM cciudad");
    app.db.execute("INSERT INTO cciudad (codigo, ciudad) VALUES ('37', 'Salamanca')");
    app.db.execute("DELETE FROM cpostal");
    app.db.execute("INSERT INTO cpostal (provincia, cp, poblacion, c_musaat) VALUES "
                   "('37', '37185', 'VILLAMAYOR', '0354'), ('37', '37800', 'ALBA DE TORMES', '0008')");
    auto ficha = abrirFicha<FichaSocio>(pantallas::fichaSocio, {Accion::Nuevo});
    ASSERT_TRUE(ficha);
    escribirEnCampo(*ficha, otrossoc.localidad, "Alba de Tormes");
    alAbrirse([](QWidget&) { pulsar(Qt::Key_Return); });
    clic(ficha->findChild<QToolButton*>("botoncp_cod_postal"));
    EXPECT_EQ(ficha->control(otrossoc.cod_postal)->valor().toText(), "37800");
    EXPECT_EQ(ficha->control(otrossoc.localidad)->valor().toText(), "ALBA DE TORMES");
    EXPECT_EQ(ficha->control(otrossoc.provincia)->valor().toText(), "Salamanca");
}

// A guarantee chosen in a year whose tiers do not carry it has no amount in pesetas: the year's own tier gives
// it, and none gives 0.
TEST_F(PasosDirectorioTest, AGuaranteeChosenInAYearWithoutItsTierKeepsNoPesetas)
{
    app.db.execute("DELETE FROM segurotg");
    app.db.execute(R"(INSERT INTO segurotg (garantia, garan_euro, anualidad) VALUES
        (50000000, 300506.05, 2024), (25000000, 150253.03, 2024), (25000000, 150253.03, 2023))");
    app.db.execute("UPDATE personal SET garantia_e = 150253.03, garantia = 25000000, garantia_a = 2024 "
                   "WHERE codigo = '00002'");
    auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar, "00002"});
    ASSERT_TRUE(ficha);
    escribirEnCampo(*ficha, personal.garantia_a, "2030");
    QComboBox* garantias = ficha->garantias();
    ASSERT_EQ(garantias->count(), 1);
    ASSERT_EQ(garantias->itemText(0), "150,253.03");
    // The user opens the list and takes its one entry.
    garantias->setFocus();
    garantias->showPopup();
    QAbstractItemView* vista = garantias->view();
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {},
                      vista->visualRect(vista->model()->index(0, 0)).center());
    EXPECT_EQ(ficha->fila()[personal.garantia_e], *Decimal::parse(std::string_view("150253.03")));
    EXPECT_EQ(ficha->fila()[personal.garantia], 0);
}

// Each card numbers by its own row of the counter settings: manual there, its code box takes the keyboard and
// a code; automatic there, the box proposes the code and the user starts in the name, whatever the other rows
// say.
TEST_F(PasosDirectorioTest, EachCardNumbersByItsOwnCounterRow)
{
    struct Caso {
        Ficha ficha;
        const char* lista;
        const char* nombre;
    } casos[] = {{pantallas::fichaCliente, "CLIENTES", "p_nombre"},
                 {pantallas::fichaContrata, "CONTRATA", "c_nombre"},
                 {pantallas::fichaTecnico, "TECNICOS", "nombre"},
                 {pantallas::fichaColegiado, "PERSONAL", "nombre"},
                 {pantallas::fichaSociedad, "SOC_PROF", "soc_nombre"}};
    for (const Caso& c : casos) {
        for (const bool manual : {true, false}) {
            SCOPED_TRACE(std::string(c.ficha.nombre) + (manual ? " manual" : " automatic"));
            for (Contador& contador : app.ajustes._acontador)
                contador.automatico = (contador.lista == c.lista) != manual;
            auto ficha = abrirFicha<FormPlantilla>(c.ficha, {Accion::Nuevo});
            ASSERT_TRUE(ficha);
            auto* codigo = qobject_cast<QLineEdit*>(ficha->findChild<QLineEdit*>("codigo"));
            ASSERT_TRUE(codigo);
            EXPECT_FALSE(codigo->text().trimmed().isEmpty());
            EXPECT_EQ(codigo->isReadOnly(), !manual);
            EXPECT_EQ(enfocado(), manual ? "codigo" : c.nombre);
            clic(ficha->boton("Cmdcancelar1"));
        }
    }
}

// On the cards too, what follows from a box is written as the box is left, typed in or not: the PREMAAT flag
// from its number, a college's code from its name, a name on one line.
TEST_F(PasosDirectorioTest, PassingThroughACardsBoxWritesWhatFollowsFromIt)
{
    // The user turns to the box's page, goes into the box and tabs out of it.
    const auto pasar = [](FormDatos& ficha, const FieldBase& campo) {
        QWidget* caja = ficha.control(campo)->widget();
        if (auto* paginas = ficha.findChild<QTabWidget*>())
            for (int n = 0; n < paginas->count(); ++n)
                if (paginas->widget(n)->isAncestorOf(caja))
                    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                                      paginas->tabBar()->tabRect(n).center());
        QApplication::setActiveWindow(&ficha);
        caja->setFocus();
        ASSERT_TRUE(caja->hasFocus() || caja->isAncestorOf(QApplication::focusWidget()));
        pulsar(Qt::Key_Tab);
    };
    {
        SCOPED_TRACE("member's PREMAAT number");
        app.db.execute("UPDATE personal SET n_premaat = 321, premaat = 0 WHERE codigo = '00002'");
        auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar, "00002"});
        ASSERT_TRUE(ficha);
        pasar(*ficha, personal.n_premaat);
        EXPECT_EQ(ficha->fila()[personal.premaat], true);
    }
    {
        SCOPED_TRACE("partner's college");
        app.db.execute("INSERT INTO otrossoc (codigo, nombre, apellido1, apellido2, dni_nif, colegio, cod_col) "
                       "VALUES ('00001', 'Elena', 'Marcos', 'Vidal', ' 78901234X', 'TOLEDO', 0)");
        auto ficha = abrirFicha<FichaSocio>(pantallas::fichaSocio, {Accion::Editar, "00001"});
        ASSERT_TRUE(ficha);
        pasar(*ficha, otrossoc.colegio);
        EXPECT_EQ(ficha->fila()[otrossoc.cod_col], 45);
    }
    {
        SCOPED_TRACE("company's college");
        app.db.execute("UPDATE soc_prof SET colegio = 'TOLEDO', cod_col = 0 WHERE codigo = '00001'");
        auto ficha = abrirFicha<FichaSociedad>(pantallas::fichaSociedad, {Accion::Editar, "00001"});
        ASSERT_TRUE(ficha);
        pasar(*ficha, soc_prof.colegio);
        EXPECT_EQ(ficha->fila()[soc_prof.cod_col], 45);
    }
    {
        SCOPED_TRACE("technician's professional college");
        app.db.execute(
            "UPDATE tecnicos SET col_prof = 'Colegio de' || char(10) || 'Ingenieros' WHERE codigo = '00001'");
        auto ficha = abrirFicha<FichaTecnico>(pantallas::fichaTecnico, {Accion::Editar, "00001"});
        ASSERT_TRUE(ficha);
        pasar(*ficha, tecnicos.col_prof);
        EXPECT_EQ(ficha->fila()[tecnicos.col_prof], "Colegio de Ingenieros");
    }
    {
        SCOPED_TRACE("professional college's name");
        app.db.execute("DELETE FROM col_prof");
        app.db.execute("INSERT INTO col_prof (codigo, tipo, c_nombre) VALUES "
                       "('00001', 'IT', 'Colegio de' || char(10) || 'Ingenieros')");
        auto ficha = abrirFicha<FormPlantilla>(pantallas::fichaColProfesional, {Accion::Editar, "00001"});
        ASSERT_TRUE(ficha);
        pasar(*ficha, col_prof.c_nombre);
        EXPECT_EQ(ficha->fila()[col_prof.c_nombre], "Colegio de Ingenieros");
        auto registroCol = abrirComo<ColProfesionales>(pantallas::colProfesionales);
        ASSERT_TRUE(registroCol);
        clic(registroCol->boton("cmdEdit"));
        pasar(*registroCol, col_prof.c_nombre);
        EXPECT_EQ(registroCol->fila()[col_prof.c_nombre], "Colegio de Ingenieros");
    }
}

// No card tests tax numbers for repetition: a second client with the first one's number is stored.
TEST_F(PasosDirectorioTest, TwoClientsMayShareATaxNumber)
{
    auto ficha = abrirFicha<Formulario>(pantallas::fichaCliente, {Accion::Nuevo});
    ASSERT_TRUE(ficha);
    auto* datos = dynamic_cast<FormDatos*>(ficha.get());
    ASSERT_TRUE(datos);
    escribirEnCampo(*datos, clientes.p_nombre, "Peñalba Segunda");
    escribirEnCampo(*datos, clientes.p_nif, "B12345674");
    clic(ficha->findChild<QPushButton*>("Cmdaceptar1"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM clientes WHERE p_nif = 'B12345674'").toText(), "2");
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

using TablasEnVentanaTest = ConVentana;

// The table screens bear the captions of the registers of their records: while one is open the menu does not
// offer that register a second time, and the clients table also holds the toolbar's clients button.
TEST_F(TablasEnVentanaTest, AnOpenTableHoldsOffItsRegistersEntryAndTheClientsButton)
{
    struct Caso {
        Pantalla<> pantalla;
        const char* entrada;
        const char* boton;
        bool botonApagado;
    } casos[] = {
        {pantallas::tablaClientes, "Mantenimiento/Clientes", "CmdClientes", true},
        {pantallas::tablaTecnicos, "Mantenimiento/Técnicos y colaboradores", "CmdTecnicos", false},
    };
    entradaDelMenu("Archivo/Guardar");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        auto* boton = ventana->barra()->findChild<QAction*>(c.boton);
        ASSERT_TRUE(boton);
        ASSERT_TRUE(entradaDelMenu(c.entrada) && entradaDelMenu(c.entrada)->isEnabled());
        Formulario* tabla = app.registro.abrirNoModal(app, c.pantalla);
        ASSERT_TRUE(tabla);
        QApplication::processEvents();
        QAction* entrada = entradaDelMenu(c.entrada);
        EXPECT_TRUE(!entrada || !entrada->isEnabled());
        EXPECT_EQ(!boton->isEnabled(), c.botonApagado);
        tabla->close();
        QApplication::processEvents();
        ASSERT_TRUE(entradaDelMenu(c.entrada));
        EXPECT_TRUE(entradaDelMenu(c.entrada)->isEnabled());
        EXPECT_TRUE(boton->isEnabled());
    }
}

} // namespace
} // namespace tavorix::test
