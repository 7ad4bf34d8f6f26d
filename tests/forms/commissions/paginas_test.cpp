#include "clases/controles/cajas.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/encargos.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace tavorix::test {
namespace {

class PaginasEncargoTest : public ConPantallas {
protected:
    PaginasEncargoTest()
    {
        cargarReferencia(app);
        ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
    }

    void escribir(const FieldBase& campo, const QString& texto)
    {
        QWidget* caja = ficha->control(campo)->widget();
        for (int i = 0; i < 6; ++i)
            if (ficha->findChild<QTabWidget*>("Pageframe1")->widget(i)->isAncestorOf(caja))
                ficha->findChild<QTabWidget*>("Pageframe1")->setCurrentIndex(i);
        QApplication::setActiveWindow(ficha.get());
        caja->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(texto);
        pulsar(Qt::Key_Tab);
    }

    void marcar(const FieldBase& campo)
    {
        QWidget* casilla = ficha->control(campo)->widget();
        for (int i = 0; i < 6; ++i)
            if (ficha->findChild<QTabWidget*>("Pageframe1")->widget(i)->isAncestorOf(casilla))
                ficha->findChild<QTabWidget*>("Pageframe1")->setCurrentIndex(i);
        clic(qobject_cast<QAbstractButton*>(casilla));
    }

    void elegir(const FieldBase& campo, const QString& codigo)
    {
        auto* lista = qobject_cast<QComboBox*>(ficha->control(campo)->widget());
        lista->setCurrentIndex(lista->findData(codigo));
        emit lista->activated(lista->currentIndex());
    }

    /// Clicks the tab of the page, as the user turns to it.
    void pagina(int indice)
    {
        QTabBar* pestanas = ficha->findChild<QTabWidget*>("Pageframe1")->tabBar();
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(indice).center());
    }

    const Record& e() { return ficha->fila(); }

    std::unique_ptr<FichaEncargo> ficha;
};

TEST_F(PaginasEncargoTest, TheStatisticsAddUpTheirSurfacesAndTheDestinationGivesTheConstructionType)
{
    escribir(encargos.s_vivien, "120");
    escribir(encargos.s_garaje, "30");
    escribir(encargos.s_otros_u, "0");
    EXPECT_EQ(e()[encargos.sup_total], 150);
    EXPECT_FALSE(ficha->campoEditable(encargos.sup_total));

    elegir(encargos.tipo_obra, "11");
    escribir(encargos.su_s_rasan, "100");
    EXPECT_EQ(e()[encargos.su_b_rasan], 50);

    elegir(encargos.t_interv, "14");
    elegir(encargos.destino, "22");
    EXPECT_EQ(e()[encargos.tipo_const], "61");
    // Outside interventions 1 to 5 and 14 the construction type and the duration are emptied.
    escribir(encargos.durac_obra, "12");
    elegir(encargos.t_interv, "12");
    elegir(encargos.destino, "12");
    EXPECT_EQ(e()[encargos.tipo_const], "");
    EXPECT_EQ(e()[encargos.durac_obra], 0);
}

// The destination chosen gives the construction type for a building of the interventions that ask for one, an
// empty intervention counting as 0; other destinations leave it as it was.
TEST_F(PaginasEncargoTest, TheDestinationChosenGivesTheConstructionTypeOfItsBuilding)
{
    app.db.execute("UPDATE encargos SET t_interv = '', tipo_obra = '11', destino = '11', tipo_const = '7', "
                   "durac_obra = 12 WHERE codigo = '00002'");
    ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
    ficha->findChild<QTabWidget*>("Pageframe1")->setCurrentIndex(2);
    QApplication::setActiveWindow(ficha.get());
    ficha->control(encargos.destino)->widget()->setFocus();
    // Stepped through with the arrow key, each destination chosen in its turn.
    const std::pair<const char*, const char*> casos[] = {
        {"12", "1"}, {"13", "5"}, {"21", "5"}, {"22", "61"}, {"23", "61"}};
    for (const auto& [destino, tipo] : casos) {
        SCOPED_TRACE(destino);
        pulsar(Qt::Key_Down);
        ASSERT_EQ(e()[encargos.destino], destino);
        EXPECT_EQ(e()[encargos.tipo_const].trimmed(), tipo);
        EXPECT_EQ(e()[encargos.durac_obra], 12);
    }
    pulsar(Qt::Key_Up);
    pulsar(Qt::Key_Up);
    pulsar(Qt::Key_Up);
    pulsar(Qt::Key_Up);
    ASSERT_EQ(e()[encargos.destino], "12");
    pulsar(Qt::Key_Up);
    ASSERT_EQ(e()[encargos.destino], "11");
    EXPECT_EQ(e()[encargos.tipo_const].trimmed(), "3");
}

// A total worked out past what its field holds is not stored: saving says which box and how far it goes,
// and the card stays open with everything typed, the user free to move on and mend it.
TEST_F(PaginasEncargoTest, ATotalTooBigForItsFieldIsRefusedByName)
{
    escribir(encargos.s_vivien, "999999");
    escribir(encargos.s_garaje, "999999");
    escribir(encargos.s_otros_u, "999999");
    ASSERT_EQ(e()[encargos.sup_total], 2999997);
    // Passing through the total, which cannot be typed, keeps nobody in it.
    ficha->control(encargos.sup_total)->widget()->setFocus();
    pulsar(Qt::Key_Tab);
    EXPECT_NE(enfocado(), "sup_total");

    guion.espera("El número 2.999.997 no cabe en \"TOTAL\", que admite hasta 999.999");
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(e()[encargos.s_garaje], 999999);
    EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.sup_total], 120);
    // Mended, the total is the card's to store again.
    escribir(encargos.s_garaje, "0");
    escribir(encargos.s_otros_u, "0");
    EXPECT_EQ(e()[encargos.sup_total], 999999);
}

// The surface below ground is worked out whenever the user leaves the one above, also when he passes through
// it unchanged after correcting a surface of the total.
TEST_F(PaginasEncargoTest, PassingThroughTheSurfaceAboveGroundWorksOutTheOneBelowAgain)
{
    elegir(encargos.tipo_obra, "11");
    escribir(encargos.s_vivien, "120");
    escribir(encargos.s_garaje, "30");
    escribir(encargos.s_otros_u, "0");
    escribir(encargos.su_s_rasan, "100");
    ASSERT_EQ(e()[encargos.su_b_rasan], 50);

    escribir(encargos.s_garaje, "60");
    ASSERT_EQ(e()[encargos.sup_total], 180);
    ficha->control(encargos.su_s_rasan)->widget()->setFocus();
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(e()[encargos.su_b_rasan], 80);
    EXPECT_EQ(qobject_cast<QLineEdit*>(ficha->control(encargos.su_b_rasan)->widget())->text(), "80");
}

// The surface below ground is what the total leaves above it, worked out when the user leaves the box: the
// figures typed on the way to the surface above ground count for nothing.
TEST_F(PaginasEncargoTest, TheSurfaceBelowGroundFollowsWhenTheSurfaceAboveIsLeft)
{
    elegir(encargos.tipo_obra, "11");
    escribir(encargos.s_vivien, "3000");
    escribir(encargos.s_garaje, "0");
    escribir(encargos.s_otros_u, "0");
    escribir(encargos.su_s_rasan, "1000");
    EXPECT_EQ(e()[encargos.su_b_rasan], 2000);

    QWidget* sobre = ficha->control(encargos.su_s_rasan)->widget();
    sobre->setFocus();
    teclear("3000");
    EXPECT_EQ(e()[encargos.su_s_rasan], 3000);
    EXPECT_EQ(e()[encargos.su_b_rasan], 2000) << "nothing follows until the box is left";
    pulsar(Qt::Key_Tab);
    EXPECT_FALSE(sobre->hasFocus());
    // Not below the total: left as it was.
    EXPECT_EQ(e()[encargos.su_b_rasan], 2000);
    EXPECT_EQ(ficha->control(encargos.su_b_rasan)->valor(), Value(2000));
}

// The budget in thousands and the two ways of giving the first payment follow when the box is left.
TEST_F(PaginasEncargoTest, TheBudgetAndThePaymentsFollowWhenTheirBoxIsLeft)
{
    app.db.execute("UPDATE encargos SET moneda = 'EURO', honorarios = 5000, pem = 0, material = 0, "
                   "porc_p_pag = 0, primer_pag = 0 WHERE codigo = '00002'");
    ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
    const struct {
        const Number* tecleado;
        const char* texto;
        const Number* derivado;
        Decimal queda;
    } casos[] = {{&encargos.pem, "90000", &encargos.material, Decimal(90)},
                 {&encargos.porc_p_pag, "20", &encargos.primer_pag, Decimal(1000)},
                 {&encargos.primer_pag, "2500", &encargos.porc_p_pag, Decimal(50)}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tecleado->name().toStdString());
        const Decimal antes = e()[*caso.derivado];
        QWidget* caja = ficha->control(*caso.tecleado)->widget();
        auto* paginas = ficha->findChild<QTabWidget*>("Pageframe1");
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->widget(i)->isAncestorOf(caja))
                paginas->setCurrentIndex(i);
        QApplication::setActiveWindow(ficha.get());
        caja->setFocus();
        teclear(caso.texto);
        EXPECT_EQ(e()[*caso.derivado], antes) << "nothing follows while the figures are typed";
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(e()[*caso.derivado], caso.queda);
    }
}

// A choice shows its usual option for any value it lacks and stores what it shows; a classification reached
// empty takes the first code of its list, except the secondary intervention, which may stay empty.
TEST_F(PaginasEncargoTest, ChoicesShowTheirUsualOptionAndAnEmptyClassificationTakesItsFirstCode)
{
    app.db.execute(
        "UPDATE encargos SET venta = '', alquiler = 'X', anulado = '', t_interv = '', t_interv2 = '', "
        "tipo_obra = '21', destino = '11', promotor = '1' WHERE codigo = '00002'");
    ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
    const auto muestra = [&](const FieldBase& campo) {
        return qobject_cast<QComboBox*>(ficha->control(campo)->widget())->currentText();
    };
    const std::vector<std::pair<const FieldBase*, QString>> usuales{{&encargos.venta, "SI"},
                                                                    {&encargos.alquiler, "No"},
                                                                    {&encargos.autouso, "No"},
                                                                    {&encargos.cont_calid, "No"},
                                                                    {&encargos.est_geotec, "No"},
                                                                    {&encargos.niv_cont_c, "No tiene"},
                                                                    {&encargos.lads_media, "No tiene"},
                                                                    {&encargos.anulado, "No"}};
    for (const auto& [campo, texto] : usuales)
        EXPECT_EQ(muestra(*campo), texto) << campo->name().toStdString();
    EXPECT_EQ(e()[encargos.alquiler], "X") << "nothing is changed by only showing it";

    ficha->findChild<QTabWidget*>("Pageframe1")->setCurrentIndex(2);
    QApplication::setActiveWindow(ficha.get());
    ficha->control(encargos.t_interv)->widget()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(e()[encargos.t_interv], "01");
    EXPECT_EQ(muestra(encargos.t_interv), "01  Estudio de seguridad y salud");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(enfocado(), "TIPO_IN2");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(e()[encargos.t_interv2], "");
    EXPECT_EQ(e()[encargos.tipo_obra], "21") << "a chosen code is kept";

    guion.espera("Autor de Proyecto desconocido", Respuesta::Aceptar)
        .espera("Director de Obra desconocido", Respuesta::Aceptar);
    ASSERT_TRUE(ficha->validar());
    const auto guardado = app.db.find(encargos.codigo, "00002");
    ASSERT_TRUE(guardado);
    for (const auto& [campo, valor] : std::vector<std::pair<const Text*, QString>>{{&encargos.venta, "S"},
                                                                                   {&encargos.alquiler, "N"},
                                                                                   {&encargos.autouso, "N"},
                                                                                   {&encargos.anulado, "N"},
                                                                                   {&encargos.t_interv, "01"},
                                                                                   {&encargos.t_interv2, ""}})
        EXPECT_EQ((*guardado)[*campo], valor) << campo->name().toStdString();
}

// The classifications of the statistics page show each of their entries whole, the longest intervention and
// destination too, and line up at one width where their entries are shorter.
TEST_F(PaginasEncargoTest, TheClassificationsAreAsWideAsTheirLongestEntry)
{
    int anchoComun = 0;
    for (const char* nombre : {"TIPO_IN", "TIPO_IN2", "Tipo_ob", "destino", "Clase_pr"}) {
        auto* lista = ficha->findChild<QComboBox*>(nombre);
        ASSERT_TRUE(lista) << nombre;
        ASSERT_GT(lista->count(), 0) << nombre;
        QStyleOptionComboBox opcion;
        opcion.initFrom(lista);
        const int hueco =
            lista->style()
                ->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, lista)
                .width();
        for (int i = 0; i < lista->count(); ++i)
            EXPECT_LE(lista->fontMetrics().horizontalAdvance(lista->itemText(i)), hueco)
                << nombre << ": " << lista->itemText(i).toStdString();
        if (QString(nombre) == "Clase_pr")
            anchoComun = lista->width();
    }
    EXPECT_EQ(ficha->findChild<QComboBox*>("Tipo_ob")->width(), anchoComun);
}

TEST_F(PaginasEncargoTest, TheVisaTypeOpensThePreviousFileAndOnlyRegisteredKeepsTheClassAtNone)
{
    // Both boxes are switched off, not only closed to typing, while the visa type does not ask for them.
    const auto encendidas = [&] {
        return ficha->control(encargos.exp_anter)->widget()->isEnabled() &&
               ficha->control(encargos.anulado)->widget()->isEnabled();
    };
    EXPECT_FALSE(ficha->control(encargos.exp_anter)->widget()->isEnabled());
    EXPECT_FALSE(ficha->control(encargos.anulado)->widget()->isEnabled());
    elegir(encargos.tipo_visad, "2");
    EXPECT_TRUE(encendidas());

    elegir(encargos.clase_vis, "3");
    marcar(encargos.sregistro);
    EXPECT_EQ(e()[encargos.clase_vis], 1);
    elegir(encargos.clase_vis, "2");
    EXPECT_EQ(e()[encargos.clase_vis], 1);
    marcar(encargos.sregistro);
    EXPECT_EQ(e()[encargos.clase_vis], 1);
}

// "¿Anulado?" shows what the commission holds and writes "S" or "N" back when the user leaves it; the
// observations are entered at their end; a visa date before 1900 is shown as no date. Shown only, a commission
// keeps both boxes of the visa type closed.
TEST_F(PaginasEncargoTest, TheVisaControlShowsWhatIsStoredAndWritesWhatIsChosen)
{
    app.db.execute("UPDATE encargos SET anulado = 'S', tipo_visad = 2, exp_anter = '23/0001', "
                   "observ = 'Con licencia', f_visado = '1899-12-30', f_ret_vis = '2024-02-10' "
                   "WHERE codigo = '00002'");
    ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
    auto* paginas = ficha->findChild<QTabWidget*>("Pageframe1");
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(4).center());
    auto* anulado = qobject_cast<QComboBox*>(ficha->control(encargos.anulado)->widget());
    EXPECT_EQ(anulado->currentText(), "Si");
    EXPECT_TRUE(anulado->isEnabled());
    EXPECT_TRUE(ficha->control(encargos.exp_anter)->widget()->isEnabled());
    EXPECT_EQ(static_cast<CajaFecha*>(ficha->control(encargos.f_visado)->widget())->texto()->text().trimmed(),
              "");
    EXPECT_EQ(static_cast<CajaFecha*>(ficha->control(encargos.f_ret_vis)->widget())->texto()->text(),
              "10-02-2024");

    QApplication::setActiveWindow(ficha.get());
    anulado->setFocus();
    pulsar(Qt::Key_Up);
    EXPECT_EQ(anulado->currentText(), "No");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(e()[encargos.anulado], "N");
    auto* observaciones = qobject_cast<QLineEdit*>(ficha->control(encargos.observ)->widget());
    ASSERT_TRUE(observaciones);
    observaciones->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(observaciones->cursorPosition(), 12);
    EXPECT_FALSE(observaciones->hasSelectedText());

    ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Ver, "00002"});
    paginas = ficha->findChild<QTabWidget*>("Pageframe1");
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(4).center());
    EXPECT_FALSE(ficha->control(encargos.exp_anter)->widget()->isEnabled());
    EXPECT_FALSE(ficha->control(encargos.anulado)->widget()->isEnabled());
}

// A statistical warning cancelled ends the save on its page with the focus on what it warned of; an error shows
// its page. Outside the case of the construction type and the duration, the check empties both and the
// commission is stored so.
TEST_F(PaginasEncargoTest, TheStatisticalChecksOfTheSaveLeadToTheirPageAndBox)
{
    struct Respondida {
        const char* texto;
        Respuesta respuesta = Respuesta::Aceptar;
    };
    const auto tecnicos =
        std::vector<Respondida>{{"Autor de Proyecto desconocido"}, {"Director de Obra desconocido"}};
    const auto con = [](std::vector<Respondida> antes, std::vector<Respondida> despues) {
        antes.insert(antes.end(), despues.begin(), despues.end());
        return antes;
    };
    const struct {
        const char* nombre;
        const char* cambios;
        std::vector<Respondida> mensajes;
        int pagina;
        const FieldBase* foco;
    } casos[] = {
        {"construction type", "t_interv = '14', tipo_const = '', durac_obra = 0",
         con(tecnicos, {{"Debe especificar el tipo de construcción", Respuesta::Cancelar}}), 2,
         &encargos.tipo_const},
        {"duration", "t_interv = '14', tipo_const = '1', durac_obra = 0",
         con(tecnicos, {{"Debe especificar la duración de la obra", Respuesta::Cancelar}}), 2,
         &encargos.durac_obra},
        {"duration after the construction type", "t_interv = '14', tipo_const = '', durac_obra = 0",
         con(tecnicos, {{"Debe especificar el tipo de construcción"},
                        {"Debe especificar la duración de la obra", Respuesta::Cancelar}}),
         2, &encargos.durac_obra},
        {"surfaces above and below ground",
         "t_interv = '31', su_s_rasan = 100",
         {{"La suma de las superficies sobre rasante y bajo rasante no coincide con la superificie total",
           Respuesta::Cancelar}},
         2,
         &encargos.su_s_rasan},
        {"previous file",
         "t_interv = '31', tipo_visad = 3, exp_anter = ''",
         {{"Se desconoce el Nº de expediente anterior"}},
         4,
         nullptr},
        {"municipality",
         "t_interv = '31', e_muni = ''",
         {{"Debe introducir un Municipio perteneciente a la provincia del Objeto del Encargo "}},
         1,
         nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        app.db.execute(QString("UPDATE encargos SET tipo_obra = '11', destino = '11', promotor = '1', "
                               "su_s_rasan = 120, tipo_visad = 1, %1 WHERE codigo = '00002'")
                           .arg(caso.cambios));
        ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
        for (const Respondida& m : caso.mensajes)
            guion.espera(m.texto, m.respuesta);
        clic(ficha->boton("Cmdvalidar1"));
        ASSERT_TRUE(guion.cumplido());
        const Mensaje& ultimo = guion.mensajes.back();
        EXPECT_EQ(ultimo.titulo, caso.foco ? "Advertencia" : "Error de Datos");
        EXPECT_EQ(ultimo.icono, caso.foco ? Icono::Aviso : Icono::Stop);
        EXPECT_EQ(ultimo.botones, caso.foco ? Botones::AceptarCancelar : Botones::Aceptar);
        EXPECT_EQ(ficha->findChild<QTabWidget*>("Pageframe1")->currentIndex(), caso.pagina);
        if (caso.foco) {
            EXPECT_EQ(QApplication::focusWidget(), ficha->control(*caso.foco)->widget());
        }
        guion.mensajes.clear();
    }

    // Intervention type 12: the construction type and the duration are no concern of it, and go.
    app.db.execute("UPDATE encargos SET t_interv = '12', tipo_const = '61', durac_obra = 10, tipo_visad = 1, "
                   "e_muni = 'BÉJAR' WHERE codigo = '00002'");
    ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
    for (const Respondida& m : tecnicos)
        guion.espera(m.texto, m.respuesta);
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    const Record guardado = app.db.find(encargos.codigo, "00002").value();
    EXPECT_EQ(guardado[encargos.tipo_const], "");
    EXPECT_EQ(guardado[encargos.durac_obra], 0);
}

TEST_F(PaginasEncargoTest, ACadastralReferenceIsKeptInCapitalsWithoutBlanksAndAWrongOneIsAskedAbout)
{
    escribir(encargos.ref_cat, "9872023 vh5797s 0001 wx");
    EXPECT_EQ(e()[encargos.ref_cat], "9872023VH5797S0001WX");

    // Incomplete: No keeps the user in the box with his text, Yes keeps the text.
    guion.espera("La referencia catastral introducida es incompleta.", Respuesta::No);
    escribir(encargos.ref_cat, "9872023VH5797S0001W");
    EXPECT_EQ(enfocado(), "RefCatastral");
    guion.espera("La referencia catastral introducida es incompleta.", Respuesta::Si);
    pulsar(Qt::Key_Tab);
    EXPECT_NE(enfocado(), "RefCatastral");
    EXPECT_EQ(e()[encargos.ref_cat], "9872023VH5797S0001W");
}

// The locality chosen gives the municipality's code and name and the province of the commission's college,
// whose code stays.
TEST_F(PaginasEncargoTest, TheLocalityChosenGivesItsCodeAndTheCollegesProvince)
{
    app.db.execute("UPDATE colegios SET provincia = 'DORVENTAL' WHERE cod_provin = 37");
    app.db.execute("UPDATE encargos SET e_provi = 'OTRA' WHERE codigo = '00002'");
    ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
    escribir(encargos.cod_muni, "Salamanca");
    EXPECT_EQ(e()[encargos.cod_muni], "0274");
    EXPECT_EQ(e()[encargos.e_muni], "Salamanca");
    EXPECT_EQ(e()[encargos.e_provi], "DORVENTAL");
    EXPECT_EQ(e()[encargos.colegio], 37);
    EXPECT_EQ(qobject_cast<QLineEdit*>(ficha->findChild<QWidget*>("c_municipio"))->text(), "0274");
}

// The localities offered are those of the commission's college, whose province the page shows.
TEST_F(PaginasEncargoTest, TheLocalitiesOfferedAreThoseOfTheCommissionsCollege)
{
    app.db.execute("INSERT INTO colegios (codigo, cod_provin, cod_musaat, provincia, prov_text, nombre_c, rgn) "
                   "VALUES ('05', 5, 5, 'ÁVILA', 'ÁVILA', 'ÁVILA', 1)");
    app.db.execute(
        "UPDATE encargos SET colegio = 5, cod_muni = '0005', e_muni = 'Albornos' WHERE codigo = '00002'");
    ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
    auto* paginas = ficha->findChild<QTabWidget*>("Pageframe1");
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(1).center());
    auto* municipio = ficha->findChild<QComboBox*>("municipio");
    ASSERT_TRUE(municipio);
    EXPECT_EQ(municipio->count(), 248);
    EXPECT_TRUE(municipio->currentText().startsWith("Albornos")) << municipio->currentText().toStdString();
    EXPECT_EQ(municipio->findText("Salamanca", Qt::MatchStartsWith), -1);
    auto* provincia = ficha->findChild<QLabel*>("E_provincia");
    ASSERT_TRUE(provincia);
    EXPECT_EQ(provincia->text().trimmed(), "ÁVILA");
}

TEST_F(PaginasEncargoTest, TheSitesPostalCodeTakesFiveDigitsAndNothingElse)
{
    escribir(encargos.e_dp, "37a7-0099");
    EXPECT_EQ(e()[encargos.e_dp], "37700");
}

TEST_F(PaginasEncargoTest, TheBuilderChosenInTheListIsWrittenByName)
{
    pagina(1);
    alAbrirse([](QWidget&) { pulsar(Qt::Key_Return); });
    clic(ficha->findChild<QToolButton*>("cmdContrata"));
    EXPECT_EQ(e()[encargos.construc], "Construcciones del Tormes, S.A.");
}

// Each time the card becomes the active window again, a search it opened being closed, chosen or given up, the
// user goes on from Aceptar, the code box being closed while the commission is edited.
TEST_F(PaginasEncargoTest, BackFromTheBuilderOrThePostalCodeSearchTheUserIsOnAceptar)
{
    for (const auto& [boton, respuesta] : {std::pair{"cmdContrata", Qt::Key_Return},
                                           {"cmdContrata", Qt::Key_Escape},
                                           {"Botoncp1", Qt::Key_Escape}}) {
        SCOPED_TRACE(std::string(boton) + (respuesta == Qt::Key_Return ? " chosen" : " given up"));
        pagina(1);
        QApplication::setActiveWindow(ficha.get());
        // The user was in the box beside the button.
        QTest::mouseClick(ficha->findChild<QWidget*>(std::string_view(boton) == "cmdContrata" ? "Constructor"
                                                                                              : "E_codPostal"),
                          Qt::LeftButton);
        ASSERT_NE(ficha->focusWidget()->objectName(), "Cmdaceptar1");
        alAbrirse([respuesta](QWidget&) { pulsar(respuesta); });
        clic(ficha->findChild<QAbstractButton*>(boton));
        ASSERT_TRUE(ficha->focusWidget());
        EXPECT_EQ(ficha->focusWidget()->objectName(), "Cmdaceptar1");
    }
}

// The intervention type chosen gives the object its description and the user goes on in the object at its end;
// a builder's name is cut to the width of the field.
TEST_F(PaginasEncargoTest, TheObjectTakesTheInterventionChosenAndTheBuilderIsCutToItsField)
{
    auto* paginas = ficha->findChild<QTabWidget*>("Pageframe1");
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(1).center());
    QApplication::setActiveWindow(ficha.get());
    ficha->findChild<QComboBox*>("intervenciones")->setFocus();
    pulsar(Qt::Key_Down);
    EXPECT_EQ(e()[encargos.ob_trabajo], "Estudio de seguridad y salud");
    auto* objeto = qobject_cast<QLineEdit*>(ficha->control(encargos.ob_trabajo)->widget());
    ASSERT_TRUE(objeto);
    EXPECT_EQ(QApplication::focusWidget(), objeto);
    EXPECT_EQ(objeto->text(), "Estudio de seguridad y salud");
    EXPECT_EQ(objeto->cursorPosition(), 28);
    EXPECT_FALSE(objeto->hasSelectedText());

    app.db.execute(
        "UPDATE contrata SET c_nombre = 'Construcciones Metálicas Salmantinas Hermanos Pérez, S.A.'");
    // The builders' register itself, with its buttons to add and mend builders, not a bare pick.
    alAbrirse([](QWidget& lista) {
        EXPECT_NE(lista.windowModality(), Qt::NonModal);
        for (const char* boton : {"cmd_nueva", "cmd_editar", "cmd_ver"})
            EXPECT_TRUE(lista.findChild<QWidget*>(boton)->isVisible()) << boton;
        pulsar(Qt::Key_Return);
    });
    clic(ficha->findChild<QToolButton*>("cmdContrata"));
    EXPECT_EQ(e()[encargos.construc], "Construcciones Metálicas Salmantina");
}

// A director is removed after a question whose default is No; a new author is offered the role of the line the
// list stands on.
TEST_F(PaginasEncargoTest, TheTechniciansListsAskBeforeRemovingAndOfferTheRoleOfTheirLine)
{
    ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    auto* paginas = ficha->findChild<QTabWidget*>("Pageframe1");
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(1).center());

    QString propuesto;
    alAbrirse([&propuesto](QWidget& selector) {
        propuesto = selector.findChild<QComboBox*>("ComboCometido")->currentText();
        clic(selector.findChild<QAbstractButton*>("Cmdcancelar1"));
    });
    clic(ficha->botonLineas(FichaEncargo::Autores, "cmd_nueva"));
    EXPECT_EQ(propuesto.trimmed(), "Autor Proyecto");
    EXPECT_EQ(ficha->lineas(FichaEncargo::Autores).size(), 1) << "cancelled: nothing added";

    guion.espera("¿Desea suprimir este Director de Obra\n\nLucía Sáez Montero\nArquitecta\n\n", Respuesta::Si);
    clic(ficha->botonLineas(FichaEncargo::Directores, "cmd_borrar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Borrar Director de Obra");
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_EQ(guion.mensajes.back().porDefecto, Respuesta::No);
    EXPECT_TRUE(ficha->lineas(FichaEncargo::Directores).isEmpty());
    for (const char* boton : {"cmd_editar", "cmd_borrar", "cmd_ver"})
        EXPECT_FALSE(ficha->botonLineas(FichaEncargo::Directores, boton)->isEnabled()) << boton;
    EXPECT_TRUE(ficha->botonLineas(FichaEncargo::Directores, "cmd_nueva")->isEnabled());
}

TEST_F(PaginasEncargoTest, ATechnicianAndAMemberWithTheSameCodeAreDifferentLinesAndEachOpensHisOwnCard)
{
    Cursor& autores = ficha->lineas(FichaEncargo::Autores);
    const auto anadir = [&](bool miembro, const QString& cometido) {
        Record& linea = autores.append();
        linea.copyFrom(app.db.newRecord(enc_proy));
        linea.set(enc_proy.tecnico_id, "00001");
        linea.set(enc_proy.tabla_apas, miembro);
        linea.set(enc_proy.cometido, cometido);
    };
    anadir(false, "Autor Proyecto");
    anadir(true, "Autor Proyecto");
    anadir(false, "Autor Estudio S.S.");

    // The technician's two lines go, the member's stays.
    autores.moveTo(0);
    guion.espera("¿Desea suprimir este Autor de Proyecto", Respuesta::Si);
    ficha->borrarLinea(FichaEncargo::Autores);
    ASSERT_EQ(autores.size(), 1);
    EXPECT_TRUE(autores.at(0)[enc_proy.tabla_apas]);

    std::optional<Apertura> abierta;
    registro.registrar(pantallas::fichaColegiado,
                       [&abierta](Contexto&, const Apertura& apertura) -> Formulario* {
                           abierta = apertura;
                           return nullptr;
                       });
    ficha->verLinea(FichaEncargo::Autores);
    ASSERT_TRUE(abierta);
    EXPECT_EQ(abierta->codigo, "00001");
    EXPECT_EQ(abierta->opcion, Accion::Ver);
}

// Reached with Tab or with a click anywhere in them, the object and the observations are for going on after
// what they hold: the caret stands after their last letter and nothing is selected for the next key to replace.
TEST_F(PaginasEncargoTest, TheObjectAndTheObservationsAreEnteredAfterTheirLastLetter)
{
    app.db.execute("UPDATE encargos SET ob_trabajo = 'Reforma de cubierta', observ = 'Visado urgente' "
                   "WHERE codigo = '00002'");
    ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
    const struct {
        const FieldBase& campo;
        int pagina;
        int final;
    } casos[] = {{encargos.ob_trabajo, 1, 19}, {encargos.observ, 4, 14}};
    auto* paginas = ficha->findChild<QTabWidget*>("Pageframe1");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.campo.name().toStdString());
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                          paginas->tabBar()->tabRect(caso.pagina).center());
        QApplication::setActiveWindow(ficha.get());
        auto* caja = qobject_cast<QLineEdit*>(ficha->control(caso.campo)->widget());
        ASSERT_TRUE(caja);
        QWidget* antes = caja->previousInFocusChain();
        while (antes && !(antes->isVisible() && antes->isEnabled() && (antes->focusPolicy() & Qt::TabFocus)))
            antes = antes->previousInFocusChain();
        ASSERT_TRUE(antes);
        antes->setFocus();
        pulsar(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), caja);
        EXPECT_EQ(caja->cursorPosition(), caso.final);
        EXPECT_FALSE(caja->hasSelectedText());

        antes->setFocus();
        QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(4, caja->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), caja);
        EXPECT_EQ(caja->cursorPosition(), caso.final) << "entered by a click at its start";
        EXPECT_FALSE(caja->hasSelectedText());
    }
}

// The surface below ground is worked out for works types up to 13, an empty one counting as 0, and only while
// the surface above ground is below a total above 0.
TEST_F(PaginasEncargoTest, TheSurfaceBelowGroundIsWorkedOutForWorksTypesUpTo13)
{
    const struct {
        const char* obra;
        const char* viviendas;
        const char* sobre;
        int bajo;
    } casos[] = {{"", "120", "100", 20},  {"13", "120", "100", 20}, {"14", "120", "100", 7},
                 {"21", "120", "100", 7}, {"11", "0", "100", 7},    {"11", "120", "120", 7}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.obra) + "/" + caso.viviendas + "/" + caso.sobre);
        app.db.execute("UPDATE encargos SET tipo_obra = ?, s_garaje = 0, s_otros_u = 0, su_b_rasan = 7 "
                       "WHERE codigo = '00002'",
                       {QString(caso.obra)});
        ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
        escribir(encargos.s_vivien, caso.viviendas);
        escribir(encargos.su_s_rasan, caso.sobre);
        EXPECT_EQ(e()[encargos.tipo_obra], caso.obra);
        EXPECT_EQ(e()[encargos.su_b_rasan], caso.bajo);
    }
}

// Shown or opened for deletion, the statistics page lets nothing be typed or chosen: classifications, counts,
// surfaces, choices, insurers, construction type and duration alike.
TEST_F(PaginasEncargoTest, ShownOrToBeDeletedTheStatisticsPageTakesNothing)
{
    app.db.execute("UPDATE encargos SET src_c = '', src_c1 = '' WHERE codigo = '00002'");
    for (const Accion accion : {Accion::Ver, Accion::Borrar}) {
        SCOPED_TRACE(static_cast<int>(accion));
        ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {accion, "00002"});
        ASSERT_TRUE(ficha);
        pagina(2);
        for (const FieldBase* campo : std::initializer_list<const FieldBase*>{
                 &encargos.t_interv,   &encargos.t_interv2,  &encargos.tipo_obra,   &encargos.destino,
                 &encargos.promotor,   &encargos.num_edif,   &encargos.num_vivie,   &encargos.s_vivien,
                 &encargos.su_s_rasan, &encargos.altura,     &encargos.volumen,     &encargos.venta,
                 &encargos.niv_cont_c, &encargos.lads_media, &encargos.ecolindante, &encargos.seg_promot,
                 &encargos.src_c,      &encargos.src_c1,     &encargos.src_c4,      &encargos.tipo_const,
                 &encargos.durac_obra}) {
            QWidget* control = ficha->control(*campo)->widget();
            const auto* linea = qobject_cast<QLineEdit*>(control);
            EXPECT_TRUE(!control->isEnabled() || (linea && linea->isReadOnly())) << campo->name().toStdString();
        }
        ficha->close();
    }
}

// Chosen with the keyboard as the user does, the visa type opens the previous file and the cancellation for
// types 2 to 4 only; while "Solo Registro" is ticked the class of visa steps back to "Ninguno".
TEST_F(PaginasEncargoTest, TheVisaTypeAndOnlyRegisteredFollowTheKeyboardAndTheMouse)
{
    app.db.execute("UPDATE encargos SET tipo_visad = 1, clase_vis = 1, sregistro = 0 WHERE codigo = '00002'");
    ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
    pagina(4);
    QWidget* anterior = ficha->control(encargos.exp_anter)->widget();
    QWidget* anulado = ficha->control(encargos.anulado)->widget();
    auto* tipo = qobject_cast<QComboBox*>(ficha->control(encargos.tipo_visad)->widget());
    ASSERT_TRUE(tipo);
    QApplication::setActiveWindow(ficha.get());
    tipo->setFocus();
    for (const auto& [valor, abiertos] : {std::pair{2, true}, {3, true}, {4, true}, {5, false}}) {
        SCOPED_TRACE(valor);
        pulsar(Qt::Key_Down);
        ASSERT_EQ(e()[encargos.tipo_visad], valor);
        EXPECT_EQ(anterior->isEnabled(), abiertos);
        EXPECT_EQ(anulado->isEnabled(), abiertos);
    }

    auto* clase = qobject_cast<QComboBox*>(ficha->control(encargos.clase_vis)->widget());
    clase->setFocus();
    pulsar(Qt::Key_Down);
    pulsar(Qt::Key_Down);
    ASSERT_EQ(e()[encargos.clase_vis], 3);
    auto* registro = qobject_cast<QAbstractButton*>(ficha->control(encargos.sregistro)->widget());
    clic(registro);
    EXPECT_TRUE(e()[encargos.sregistro]);
    EXPECT_EQ(e()[encargos.clase_vis], 1);
    EXPECT_EQ(clase->currentText(), "Ninguno");
    clase->setFocus();
    pulsar(Qt::Key_Down);
    EXPECT_EQ(e()[encargos.clase_vis], 1);
    EXPECT_EQ(clase->currentText(), "Ninguno");
    clic(registro);
    EXPECT_FALSE(e()[encargos.sregistro]);
    EXPECT_EQ(e()[encargos.clase_vis], 1);
    clase->setFocus();
    pulsar(Qt::Key_Down);
    EXPECT_EQ(e()[encargos.clase_vis], 2);
}

// A destination stepped to with the arrow key: outside interventions 1 to 5 and 14 on new buildings the
// construction type and the duration go; within them a destination without a type of its own leaves both.
TEST_F(PaginasEncargoTest, ADestinationSteppedToEmptiesOrKeepsTheConstructionType)
{
    const struct {
        const char* intervencion;
        const char* obra;
        const char* desde;
        const char* destino;
        const char* tipo;
        int duracion;
        const char* mostrado;
    } casos[] = {
        {"11", "11", "11", "12", "", 0, ""},
        {"05", "21", "11", "12", "", 0, ""},
        {"05", "11", "22", "23", "7", 12, "Edificios singulares"},
        {"14", "11", "21", "22", "61", 12, "Naves"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.intervencion) + "/" + caso.obra + "/" + caso.destino);
        app.db.execute("UPDATE encargos SET t_interv = ?, tipo_obra = ?, destino = ?, tipo_const = '7', "
                       "durac_obra = 12 WHERE codigo = '00002'",
                       {QString(caso.intervencion), QString(caso.obra), QString(caso.desde)});
        ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
        pagina(2);
        QApplication::setActiveWindow(ficha.get());
        ficha->control(encargos.destino)->widget()->setFocus();
        pulsar(Qt::Key_Down);
        ASSERT_EQ(e()[encargos.destino], caso.destino);
        EXPECT_EQ(e()[encargos.tipo_const].trimmed(), caso.tipo);
        EXPECT_EQ(e()[encargos.durac_obra], caso.duracion);
        EXPECT_EQ(qobject_cast<QComboBox*>(ficha->control(encargos.tipo_const)->widget())->currentText(),
                  caso.mostrado);
    }
}

// An author who stands twice goes with both his lines once the user says Yes, and the list returns to its first
// line; No keeps them. A new author is offered the role of the line the list stands on, even one the project
// list writes otherwise.
TEST_F(PaginasEncargoTest, AnAuthorStandingTwiceGoesWithBothLinesAndANewOneTakesTheRoleStoodOn)
{
    app.db.execute("INSERT INTO enc_proy (codigo, tecnico_id, nombre, titulo, cometido) VALUES "
                   "('00001', '00009', 'Otro Técnico', 'Ingeniero', 'Coord. SS. proyecto'), "
                   "('00001', '00001', 'Lucía Sáez Montero', 'Arquitecta', 'Autor Estudio S.S.')");
    ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    pagina(1);
    auto* rejilla = ficha->rejilla(FichaEncargo::Autores);
    Cursor& autores = ficha->lineas(FichaEncargo::Autores);
    ASSERT_EQ(autores.size(), 3);

    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                      rejilla->visualRect(rejilla->model()->index(1, 0)).center());
    ASSERT_EQ(autores.current()[enc_proy.tecnico_id], "00009");
    QString propuesto, primero;
    alAbrirse([&](QWidget& selector) {
        auto* funciones = selector.findChild<QComboBox*>("ComboCometido");
        propuesto = funciones->currentText();
        primero = funciones->itemText(0);
        clic(selector.findChild<QAbstractButton*>("Cmdcancelar1"));
    });
    clic(ficha->botonLineas(FichaEncargo::Autores, "cmd_nueva"));
    EXPECT_EQ(propuesto.trimmed(), "Coord. SS. proyecto");
    EXPECT_EQ(primero.trimmed(), "Coord. SS. proyecto");

    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                      rejilla->visualRect(rejilla->model()->index(2, 0)).center());
    ASSERT_EQ(autores.current()[enc_proy.tecnico_id], "00001");
    const QString pregunta = "¿Desea suprimir este Autor de Proyecto\n\nLucía Sáez Montero\nArquitecta\n\n";
    guion.espera(pregunta, Respuesta::No);
    clic(ficha->botonLineas(FichaEncargo::Autores, "cmd_borrar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(autores.size(), 3);
    guion.espera(pregunta, Respuesta::Si);
    clic(ficha->botonLineas(FichaEncargo::Autores, "cmd_borrar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().texto, pregunta);
    EXPECT_EQ(guion.mensajes.back().titulo, "Borrar Autor de Proyecto");
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_EQ(guion.mensajes.back().porDefecto, Respuesta::No);
    ASSERT_EQ(autores.size(), 1);
    EXPECT_EQ(autores.current()[enc_proy.tecnico_id], "00009");
    EXPECT_EQ(rejilla->currentIndex().row(), 0);
    for (const char* boton : {"cmd_editar", "cmd_borrar", "cmd_ver"})
        EXPECT_TRUE(ficha->botonLineas(FichaEncargo::Autores, boton)->isEnabled()) << boton;
}

// The statistics the save checks are those the page holds: protected dwellings, the surface for each dwelling,
// the buildings of an urbanisation and its destination each stop the save on the statistics page.
TEST_F(PaginasEncargoTest, TheSaveChecksTheStatisticsThePageHolds)
{
    const QString base = "t_interv = '12', tipo_obra = '11', destino = '13', promotor = '1', num_edif = 1, "
                         "num_vivie = 12, num_vpo = 0, s_vivien = 1300, s_garaje = 400, s_otros_u = 100, "
                         "sup_total = 1800, su_s_rasan = 1400, su_b_rasan = 400, tipo_visad = 1";
    const struct {
        const char* cambios;
        const char* mensaje;
        bool aviso;
    } casos[] = {
        {"num_vpo = 13", "Nº de viviendas protegidas mayor que nº de viviendas", false},
        {"num_vivie = 1", "Superficie por vivienda fuera de límites", true},
        {"tipo_obra = '71'", "Nº de Edificios incorrecto", false},
        {"tipo_obra = '71', num_edif = 0",
         "Urbanizaciones o Demoliciones corresponde a RESTO DESTINOS (Cod. 91)", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cambios);
        app.db.execute(QString("UPDATE encargos SET %1, %2 WHERE codigo = '00001'").arg(base, caso.cambios));
        ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        pagina(3);
        guion.mensajes.clear();
        guion.espera(caso.mensaje, caso.aviso ? Respuesta::Cancelar : Respuesta::Aceptar);
        clic(ficha->boton("Cmdvalidar1"));
        ASSERT_TRUE(guion.cumplido());
        ASSERT_EQ(guion.mensajes.size(), 1u) << guion.mensajes.front().texto.toStdString();
        EXPECT_EQ(guion.mensajes.back().titulo, caso.aviso ? "Advertencia" : "Error de Datos");
        EXPECT_EQ(ficha->findChild<QTabWidget*>("Pageframe1")->currentIndex(), 2);
        EXPECT_TRUE(ficha->isVisible());
    }

    app.db.execute(QString("UPDATE encargos SET %1 WHERE codigo = '00001'").arg(base));
    ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    guion.mensajes.clear();
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    EXPECT_TRUE(ficha->isVisible());
}

// Without an intervention type the budget of 0 is warned of first, and once accepted the missing type stops the
// save on the statistics page; cancelled, the warning stops it on the economic page.
TEST_F(PaginasEncargoTest, ABudgetOf0IsWarnedOfBeforeAMissingInterventionType)
{
    app.db.execute(
        "UPDATE encargos SET t_interv = '', pem = 0, material = 0, tipo_obra = '11', destino = '13', "
        "promotor = '1' WHERE codigo = '00001'");
    for (const auto& [respuesta, pagina] : {std::pair{Respuesta::Aceptar, 2}, {Respuesta::Cancelar, 3}}) {
        SCOPED_TRACE(pagina);
        ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
        guion.mensajes.clear();
        guion.espera("Presupuesto de Ejecución Material = 0", respuesta);
        if (respuesta == Respuesta::Aceptar)
            guion.espera("Tipo de Intervención Profesional desconocido");
        clic(ficha->boton("Cmdvalidar1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.front().titulo, "Advertencia");
        EXPECT_EQ(guion.mensajes.front().botones, Botones::AceptarCancelar);
        EXPECT_EQ(guion.mensajes.back().titulo,
                  respuesta == Respuesta::Aceptar ? "Error de Datos" : "Advertencia");
        EXPECT_EQ(ficha->findChild<QTabWidget*>("Pageframe1")->currentIndex(), pagina);
    }
}

// A visa date emptied by the user, and one before 1900 that the page shows as empty, are stored as no date at
// all: the save writes a null into both, and the card, left open by Validar, shows them empty.
TEST_F(PaginasEncargoTest, EmptiedVisaDatesAreStoredAsNull)
{
    app.db.execute("UPDATE encargos SET t_interv = '31', promotor = '1', f_visado = '2024-02-01', "
                   "f_ret_vis = '1899-12-30' WHERE codigo = '00002'");
    ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
    pagina(4);
    auto* visado = static_cast<CajaFecha*>(ficha->control(encargos.f_visado)->widget());
    auto* retirada = static_cast<CajaFecha*>(ficha->control(encargos.f_ret_vis)->widget());
    EXPECT_EQ(retirada->texto()->text().trimmed(), "");
    QApplication::setActiveWindow(ficha.get());
    visado->texto()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_Delete);
    pulsar(Qt::Key_Tab);
    clic(ficha->boton("Cmdvalidar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.scalar("SELECT count(*) FROM encargos WHERE codigo = '00002' AND f_visado IS NULL AND "
                            "f_ret_vis IS NULL"),
              Value(1));
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(visado->texto()->text().trimmed(), "");
    EXPECT_EQ(retirada->texto()->text().trimmed(), "");
    // Read back, a null is the empty date.
    EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.f_visado], Date());
}

} // namespace
} // namespace tavorix::test
