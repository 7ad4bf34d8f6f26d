// Rules of the commission card's pages that its save and its lists depend on, driven as the user meets them.
#include "clases/controles/cajas.h"
#include "clases/pantallas/encargos.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "forms/directory/visor_mapas.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace tavorix::test {
namespace {

class ReglasPaginasTest : public ConPantallas {
protected:
    ReglasPaginasTest() { cargarReferencia(app); }

    std::unique_ptr<FichaEncargo> abrirEncargo(Accion accion, const QString& codigo = {})
    {
        return abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {accion, codigo});
    }

    /// Clicks the tab of the page, as the user turns to it.
    static void pagina(FichaEncargo& ficha, int indice)
    {
        QTabBar* pestanas = ficha.findChild<QTabWidget*>("Pageframe1")->tabBar();
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(indice).center());
    }

    static QComboBox* lista(FichaEncargo& ficha, const FieldBase& campo)
    {
        return qobject_cast<QComboBox*>(ficha.control(campo)->widget());
    }

    /// What the commission of the small job lacks to be stored without a question.
    void completar(const QString& codigo)
    {
        app.db.execute("UPDATE encargos SET t_interv = '31', promotor = '1', tipo_obra = '11', destino = '12' "
                       "WHERE codigo = ?",
                       {codigo});
    }
};

// Sale is the one yes/no choice of the statistics that shows "SI" for a commission that holds nothing; a
// choice the user never touched is still stored as it shows.
TEST_F(ReglasPaginasTest, TheStatisticsChoicesShowTheirUsualAnswerAndStoreItUntouched)
{
    completar("00002");
    app.db.execute("UPDATE encargos SET venta = '', alquiler = '', autouso = '', cont_calid = 'X', "
                   "est_geotec = '', niv_cont_c = '', lads_media = '7' WHERE codigo = '00002'");
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    pagina(*ficha, 2);
    const struct {
        const FieldBase& campo;
        const char* muestra;
        const char* guarda;
    } casos[] = {
        {encargos.venta, "SI", "S"},
        {encargos.alquiler, "No", "N"},
        {encargos.autouso, "No", "N"},
        {encargos.cont_calid, "No", "N"},
        {encargos.est_geotec, "No", "N"},
        {encargos.niv_cont_c, "No tiene", "0"},
        {encargos.lads_media, "No tiene", "0"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(lista(*ficha, caso.campo)->currentText(), caso.muestra) << caso.campo.name().toStdString();

    clic(ficha->findChild<QPushButton*>("Cmdvalidar1"));
    const Record guardado = app.db.find(encargos.codigo, "00002").value();
    for (const auto& caso : casos)
        EXPECT_EQ(guardado[static_cast<const Text&>(caso.campo)], caso.guarda)
            << caso.campo.name().toStdString();
}

// The save empties the insurers of the members' positions that no member holds, as far as the fourth: the
// fifth is the commission's own and stays as typed.
TEST_F(ReglasPaginasTest, TheSaveEmptiesTheInsurersOfTheMissingMembersUpToTheFourth)
{
    completar("00002");
    app.db.execute("UPDATE encargos SET src_c1 = 'Mapfre', src_c2 = 'Zurich', src_c3 = 'Axa', src_c4 = 'Caser' "
                   "WHERE codigo = '00002'");
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    clic(ficha->findChild<QPushButton*>("Cmdvalidar1"));
    const Record guardado = app.db.find(encargos.codigo, "00002").value();
    EXPECT_EQ(guardado[encargos.src_c1], "");
    EXPECT_EQ(guardado[encargos.src_c2], "");
    EXPECT_EQ(guardado[encargos.src_c3], "");
    EXPECT_EQ(guardado[encargos.src_c4], "Caser");
}

// The insurer boxes of the members insured with MUSAAT are the members' records' and are not typed over; a box
// the user fills himself stays his to change, whatever he types into it, until the card opens it again.
TEST_F(ReglasPaginasTest, AnInsurerTypedStaysOpenToTheUserWhateverHeTypes)
{
    completar("00002");
    app.db.execute("UPDATE encargos SET src_c = 'MUSAAT' WHERE codigo = '00002'");
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    pagina(*ficha, 2);
    EXPECT_FALSE(ficha->control(encargos.src_c)->widget()->isEnabled()) << "the insured member's own";
    QWidget* caja = ficha->control(encargos.src_c2)->widget();
    ASSERT_TRUE(caja->isEnabled());
    QApplication::setActiveWindow(ficha.get());
    caja->setFocus();
    teclear("MUSAAT");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->fila()[encargos.src_c2], "MUSAAT");
    EXPECT_TRUE(caja->isEnabled());
    pagina(*ficha, 0);
    pagina(*ficha, 2);
    ASSERT_TRUE(caja->isEnabled());
    caja->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("Mapfre");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->fila()[encargos.src_c2], "Mapfre");

    // Stored as MUSAAT, the box is taken for a member's when the card opens again.
    app.db.execute("UPDATE encargos SET src_c2 = 'MUSAAT' WHERE codigo = '00002'");
    auto otra = abrirEncargo(Accion::Editar, "00002");
    pagina(*otra, 2);
    EXPECT_FALSE(otra->control(encargos.src_c2)->widget()->isEnabled());
}

// The site's map button, offered only when maps are switched on, shows the site's address in capitals with
// the province of the commission's college.
TEST_F(ReglasPaginasTest, TheSitesMapButtonShowsTheAddressOfTheSite)
{
    VisorDeMapas mapa(app);
    app.ajustes._vistamaps = false;
    auto sinMapas = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(sinMapas);
    pagina(*sinMapas, 1);
    EXPECT_FALSE(sinMapas->findChild<QToolButton*>("Cmdmaps1")->isVisible());

    app.ajustes._vistamaps = true;
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    pagina(*ficha, 1);
    auto* boton = ficha->findChild<QToolButton*>("Cmdmaps1");
    ASSERT_TRUE(boton && boton->isVisible());
    clic(boton);
    const QString visto = mapa.pagina();
    EXPECT_THAT(visto.toStdString(), testing::HasSubstr("\"CL MAYOR, 3, BÉJAR, DORVENTAL, ESPA"));
}

// A complete reference whose control letters are wrong is asked about; No keeps the user in the box.
TEST_F(ReglasPaginasTest, ACadastralReferenceWithWrongControlLettersIsAskedAbout)
{
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    pagina(*ficha, 1);
    QWidget* caja = ficha->control(encargos.ref_cat)->widget();
    QApplication::setActiveWindow(ficha.get());
    caja->setFocus();
    const QString pregunta =
        "La referencia catastral introducida es incorrecta\n¿Desea mantenener dicha referencia";
    guion.espera(pregunta, Respuesta::No);
    teclear("9872023VH5797S0001AA");
    pulsar(Qt::Key_Tab);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().texto, pregunta);
    EXPECT_EQ(guion.mensajes.back().titulo, "Referencia catastral");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_EQ(enfocado(), "RefCatastral");
    guion.espera(pregunta, Respuesta::Si);
    pulsar(Qt::Key_Tab);
    EXPECT_NE(enfocado(), "RefCatastral");
    EXPECT_EQ(ficha->fila()[encargos.ref_cat], "9872023VH5797S0001AA");
}

// The observations take a hundred characters of typing, the entry number thirteen.
TEST_F(ReglasPaginasTest, TheControlPagesBoxesTakeNoMoreThanTheyShould)
{
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    pagina(*ficha, 4);
    const struct {
        const Text& campo;
        int largo;
    } casos[] = {
        {encargos.observ, 100}, {encargos.entrada, 13}, {encargos.exp_anter, 9}, {encargos.expte_col, 13}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.campo.name().toStdString());
        QWidget* caja = ficha->control(caso.campo)->widget();
        if (!caja->isEnabled())
            continue;
        QApplication::setActiveWindow(ficha.get());
        caja->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(QString(caso.largo + 10, 'x'));
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(ficha->fila()[caso.campo], QString(caso.largo, 'x'));
    }
}

// Declining to take the clients as promoters only unticks the box: the lists stay on the lines the user
// stood on. Taking them, or letting the promoters go, brings both lists back to their first line.
TEST_F(ReglasPaginasTest, DecliningClientAsPromoterLeavesTheListsWhereTheyStood)
{
    app.db.execute("INSERT INTO enc_prom (codigo, cliente_id, p_nombre, porc_par) VALUES "
                   "('00001', '00003', 'Comunidad de Propietarios', 0)");
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    ASSERT_TRUE(ficha);
    pagina(*ficha, 0);
    const auto sobre = [&](FichaEncargo::Lineas cual, int fila) {
        auto* rejilla = ficha->rejilla(cual);
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                          rejilla->visualRect(rejilla->model()->index(fila, 0)).center());
    };
    const auto filaActual = [&](FichaEncargo::Lineas cual) { return ficha->lineas(cual).position(); };
    sobre(FichaEncargo::Clientes, 1);
    sobre(FichaEncargo::Promotores, 1);
    ASSERT_EQ(filaActual(FichaEncargo::Clientes), 1);
    ASSERT_EQ(filaActual(FichaEncargo::Promotores), 1);

    auto* casilla = qobject_cast<QAbstractButton*>(ficha->control(encargos.clien_prom)->widget());
    guion.espera("Desea incluir al autor del encargo/cliente como Promotor", Respuesta::No);
    clic(casilla);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_FALSE(casilla->isChecked());
    EXPECT_EQ(filaActual(FichaEncargo::Clientes), 1);
    EXPECT_EQ(filaActual(FichaEncargo::Promotores), 1);

    guion.espera("Desea incluir al autor del encargo/cliente como Promotor", Respuesta::Si);
    clic(casilla);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(filaActual(FichaEncargo::Clientes), 0);
    EXPECT_EQ(filaActual(FichaEncargo::Promotores), 0);
}

// A picker cancelled from Editar leaves the list on the line the user stood on, and its buttons as they were.
TEST_F(ReglasPaginasTest, ACancelledPickerLeavesTheClientsWhereTheyStood)
{
    auto ficha = abrirEncargo(Accion::Editar, "00001");
    ASSERT_TRUE(ficha);
    pagina(*ficha, 0);
    auto* rejilla = ficha->rejilla(FichaEncargo::Clientes);
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                      rejilla->visualRect(rejilla->model()->index(1, 0)).center());
    ASSERT_EQ(ficha->lineas(FichaEncargo::Clientes).position(), 1);
    for (const char* boton : {"cmd_editar", "cmd_nueva"}) {
        SCOPED_TRACE(boton);
        alAbrirse([](QWidget& selector) { clic(selector.findChild<QAbstractButton*>("Cmdcancelar1")); });
        clic(ficha->botonLineas(FichaEncargo::Clientes, boton));
        QApplication::setActiveWindow(ficha.get());
        QApplication::processEvents();
        EXPECT_EQ(ficha->lineas(FichaEncargo::Clientes).size(), 2);
        EXPECT_EQ(ficha->lineas(FichaEncargo::Clientes).position(), 1);
        EXPECT_EQ(rejilla->currentIndex().row(), 1);
        EXPECT_EQ(ficha->lineas(FichaEncargo::Clientes).current()[enc_clie.cliente_id], "00002");
        for (const char* otro : {"cmd_editar", "cmd_borrar", "cmd_ver"})
            EXPECT_TRUE(ficha->botonLineas(FichaEncargo::Clientes, otro)->isEnabled()) << otro;
    }
}

// A locality confirmed without a municipality code leaves the site without one, and the save then sends the
// user back to the locality.
TEST_F(ReglasPaginasTest, ALocalityWithoutMunicipalityCodeIsRefusedByTheSave)
{
    completar("00002");
    app.ajustes._ncolegio = 37;
    app.db.execute("DELETE FROM cpostal");
    app.db.execute(
        "INSERT INTO cpostal (provincia, cp, poblacion, c_musaat) VALUES ('37', '37700', 'BEJAR', '')");
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    pagina(*ficha, 1);
    alAbrirse([](QWidget& dialogo) { clic(dialogo.findChild<QPushButton*>("cmdaceptar")); });
    guion.espera("Es posible que la localidad elegida no sea un Municipio", Respuesta::Si);
    clic(ficha->findChild<QToolButton*>("Botoncp1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(ficha->fila()[encargos.cod_muni], "");
    EXPECT_EQ(ficha->fila()[encargos.e_dp], "37700");

    pagina(*ficha, 0);
    // Without a window manager the card is not made active again when the search over it closes.
    QApplication::setActiveWindow(ficha.get());
    guion.espera("Localidad desconocida o incorrecta");
    clic(ficha->findChild<QPushButton*>("Cmdvalidar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Código de municipio");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(ficha->findChild<QTabWidget*>("Pageframe1")->currentIndex(), 1);
    EXPECT_EQ(enfocado(), "municipio");
    EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.cod_muni], "0046");
}

// Typed into, the locality runs ahead to the first municipality of the college's province, in code order, that
// begins with what was typed; left, it gives the site that municipality's code.
TEST_F(ReglasPaginasTest, TheLocalityRunsAheadToTheFirstMunicipalityInCodeOrder)
{
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    pagina(*ficha, 1);
    auto* municipio = ficha->findChild<QComboBox*>("municipio");
    ASSERT_TRUE(municipio);
    QTest::mouseClick(ficha->findChild<QLineEdit*>("E_domicilio"), Qt::LeftButton);
    for (int i = 0; i < 30 && !municipio->hasFocus(); ++i)
        pulsar(Qt::Key_Tab);
    ASSERT_TRUE(municipio->hasFocus());
    // San Miguel del Robledo is 36 and Salamanca 274.
    for (const auto& [tecla, texto] : {std::pair{"s", "San Miguel del Robledo  (0036)"},
                                       {"a", "San Miguel del Robledo  (0036)"},
                                       {"l", "Salamanca  (0274)"}}) {
        teclear(tecla);
        EXPECT_EQ(municipio->currentText(), texto) << tecla;
    }
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->fila()[encargos.cod_muni], "0274");
}

// Every save stores the counts of the lists as they stand, also when the lists were not touched and the
// counts held were wrong.
TEST_F(ReglasPaginasTest, EverySaveStoresTheCountsOfTheLists)
{
    completar("00002");
    app.db.execute("UPDATE encargos SET t_cliente = 5, t_coleg = 7, t_autor = 3, t_dir_obra = 4 "
                   "WHERE codigo = '00002'");
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    clic(ficha->findChild<QPushButton*>("Cmdvalidar1"));
    const Record guardado = app.db.find(encargos.codigo, "00002").value();
    EXPECT_EQ(guardado[encargos.t_cliente], 1);
    EXPECT_EQ(guardado[encargos.t_coleg], 1);
    EXPECT_EQ(guardado[encargos.t_autor], 0);
    EXPECT_EQ(guardado[encargos.t_dir_obra], 0);
}

// Removing the first of six members moves the others up: each of the five insurer boxes is written again from
// the member now in its place, "MUSAAT" and closed for one insured there, empty and open for the others.
TEST_F(ReglasPaginasTest, RemovingAMemberRewritesTheFiveInsurersFromTheMembersLeft)
{
    app.db.execute(
        "INSERT INTO enc_apas (codigo, porc_par, apa_soc, col_id, col_nombre, colegiado, cod_col, musaat) "
        "VALUES ('00002', 0, 'F', '00011', 'Primero', 11, 37, 0), "
        "('00002', 0, 'F', '00012', 'Segundo', 12, 37, 1), "
        "('00002', 0, 'F', '00013', 'Tercero', 13, 37, 0), "
        "('00002', 0, 'F', '00014', 'Cuarto', 14, 37, 1), "
        "('00002', 0, 'F', '00015', 'Quinto', 15, 37, 1)");
    app.db.execute("UPDATE encargos SET src_c = 'A', src_c1 = 'B', src_c2 = 'C', src_c3 = 'D', src_c4 = 'E' "
                   "WHERE codigo = '00002'");
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    pagina(*ficha, 0);
    ASSERT_EQ(ficha->lineas(FichaEncargo::Colegiados).size(), 6);
    ASSERT_EQ(ficha->lineas(FichaEncargo::Colegiados).current()[enc_apas.col_id], "00001");
    guion.espera("¿Desea suprimir este Arquitecto Técnico?", Respuesta::Si);
    clic(ficha->botonLineas(FichaEncargo::Colegiados, "cmd_borrar"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(ficha->lineas(FichaEncargo::Colegiados).size(), 5);
    const struct {
        const Text& campo;
        const char* valor;
    } casos[] = {{encargos.src_c, ""},
                 {encargos.src_c1, "MUSAAT"},
                 {encargos.src_c2, ""},
                 {encargos.src_c3, "MUSAAT"},
                 {encargos.src_c4, "MUSAAT"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.campo.name().toStdString());
        EXPECT_EQ(ficha->fila()[caso.campo], caso.valor);
        EXPECT_EQ(ficha->control(caso.campo)->widget()->isEnabled(), QString(caso.valor).isEmpty());
    }
}

// Only a save makes a commission the current one: a commission shown and left with Salir hands back its code,
// one edited and cancelled hands back nothing and stores nothing, and the current commission stays in both.
TEST_F(ReglasPaginasTest, LeavingWithoutSavingLeavesTheCurrentCommission)
{
    app.encargo = {"00001", "Edificio de 12 viviendas y garaje en la calle Peña de Francia"};
    auto vista = abrirEncargo(Accion::Ver, "00002");
    ASSERT_TRUE(vista);
    clic(vista->findChild<QPushButton*>("Cmdsalir1"));
    EXPECT_EQ(vista->valorSalida(), "00002");
    EXPECT_EQ(app.encargo.codigo, "00001");

    auto edicion = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(edicion);
    QWidget* titulo = edicion->control(encargos.titulo)->widget();
    QApplication::setActiveWindow(edicion.get());
    titulo->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("Otro título");
    pulsar(Qt::Key_Tab);
    clic(edicion->findChild<QPushButton*>("Cmdcancelar1"));
    EXPECT_FALSE(edicion->isVisible());
    EXPECT_EQ(edicion->valorSalida(), "");
    EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.titulo], "Reforma de cubierta en Béjar");
    EXPECT_EQ(app.encargo.codigo, "00001");
    EXPECT_TRUE(guion.mensajes.empty());
}

// A builder created from the list the builder button opens is the one whose name the commission then takes.
TEST_F(ReglasPaginasTest, ABuilderMadeWhilePickingIsWrittenByName)
{
    auto ficha = abrirEncargo(Accion::Editar, "00002");
    ASSERT_TRUE(ficha);
    pagina(*ficha, 1);
    QString actual;
    alAbrirse([&](QWidget& lista) {
        alAbrirse([this](QWidget& tarjeta) {
            auto* nueva = dynamic_cast<FormPlantilla*>(&tarjeta);
            ASSERT_TRUE(nueva);
            QApplication::setActiveWindow(nueva);
            nueva->control(contrata.c_nombre)->widget()->setFocus();
            teclear("Obras Nuevas de Béjar, S.L.");
            guion.espera("El NIF/CIF del Constructor/Subcontratista está vacio", Respuesta::No);
            clic(nueva->boton("Cmdaceptar1"));
        });
        clic(qobject_cast<QAbstractButton*>(lista.findChild<QWidget*>("cmd_nueva")));
        auto* rejilla = lista.findChild<QAbstractItemView*>("Grid1");
        actual = rejilla->model()->index(rejilla->currentIndex().row(), 1).data().toString().trimmed();
        aceptarLista(lista);
    });
    clic(ficha->findChild<QToolButton*>("cmdContrata"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(actual, "Obras Nuevas de Béjar, S.L.");
    EXPECT_EQ(ficha->fila()[encargos.construc], "Obras Nuevas de Béjar, S.L.");
}

// A new commission numbered by the program opens with its code proposed and the user in the title, the box
// after the code, which takes no typing, and he is put there again each time he comes back to the card;
// numbered by hand, he starts in the code.
TEST_F(ReglasPaginasTest, ANewCommissionStartsInItsTitleUnlessItsCodeIsTypedByHand)
{
    auto ficha = abrirEncargo(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->fila()[encargos.codigo], "00003");
    EXPECT_EQ(enfocado(), "TituloEncargo");
    EXPECT_TRUE(qobject_cast<QLineEdit*>(ficha->control(encargos.codigo)->widget())->isReadOnly());
    // Coming back to the card from another window, the user is in the title again.
    pagina(*ficha, 3);
    QTest::mouseClick(ficha->control(encargos.pem)->widget(), Qt::LeftButton);
    {
        QWidget otra;
        otra.show();
        QApplication::setActiveWindow(&otra);
        QApplication::processEvents();
        QApplication::setActiveWindow(ficha.get());
        QApplication::processEvents();
    }
    EXPECT_EQ(enfocado(), "TituloEncargo");

    for (Contador& contador : app.ajustes._acontador)
        if (contador.lista == "VRENCARGOSLISTA")
            contador.automatico = false;
    auto aMano = abrirEncargo(Accion::Nuevo);
    ASSERT_TRUE(aMano);
    EXPECT_EQ(QApplication::focusWidget(), aMano->control(encargos.codigo)->widget());
    EXPECT_FALSE(qobject_cast<QLineEdit*>(aMano->control(encargos.codigo)->widget())->isReadOnly());
}

} // namespace
} // namespace tavorix::test
