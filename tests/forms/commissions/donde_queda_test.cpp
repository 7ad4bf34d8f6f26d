// Where the user is left on the commission's screens after a page, a picker or a copy.
#include "clases/ficha.h"
#include "clases/paginas_encargo.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/encargos.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "forms/commissions/ver_encargo.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace tavorix::test {
namespace {

class DondeQuedaTest : public ConPantallas {
protected:
    DondeQuedaTest() { cargarReferencia(app); }

    template <class Screen, class Peticion, class Resultado>
    std::unique_ptr<Screen> abrirComo(Pantalla<Peticion, Resultado> pantalla, const Peticion& peticion = {})
    {
        return std::unique_ptr<Screen>(static_cast<Screen*>(abrir(pantalla, peticion).release()));
    }
};

// The viewer's first page holds the clients and, beneath them, the promoters; turning to it leaves the user in
// the promoters' grid.
TEST_F(DondeQuedaTest, TheViewersClientsPageEndsInThePromotersGrid)
{
    app.encargo = {"00001", "Edificio"};
    auto visor = abrirComo<VerEncargo>(pantallas::verEncargo);
    ASSERT_FALSE(visor->cerradoAlAbrir());
    QApplication::setActiveWindow(visor.get());
    PaginasEncargo* paginas = visor->paginas();
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(0).center());
    EXPECT_EQ(paginas->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), paginas->findChild<QTableView*>("promotores"));
}

// "Contrato" opens a new contract for the current commission; with none current that card refuses to open
// with its own message, and the launcher has closed all the same.
TEST_F(DondeQuedaTest, ALauncherContractWithoutACurrentCommissionIsRefusedAndTheLauncherIsGone)
{
    app.encargo = {};
    bool cerrado = false;
    alAbrirse([&](QWidget& lanzador) {
        auto* lista = lanzador.findChild<QAbstractItemView*>("ListView1");
        ASSERT_TRUE(lista);
        const QModelIndexList entrada = lista->model()->match(lista->model()->index(0, 0), Qt::DisplayRole,
                                                              "Contrato", 1, Qt::MatchExactly);
        ASSERT_EQ(entrada.size(), 1);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(entrada[0]).center());
        guion.espera("No existe Encargo seleccionado.\nNo es posible continuar con la opción solicitada.");
        clic(lanzador.findChild<QPushButton*>("CmdAceptar"));
        cerrado = !lanzador.isVisible();
    });
    app.registro.abrir(app, pantallas::fichaNueva);
    QApplication::processEvents();
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(cerrado);
    for (const QPointer<Formulario>& f : app.abiertas)
        EXPECT_FALSE(f && f->isVisible()) << f->objectName().toStdString();
}

// A save with nothing typed still stores what the save itself works out: the counts of clients, members,
// authors and directors the commission holds, whatever counts it was stored with, and no insurer for the
// places of members it does not have, up to the fourth; and the college's logo for one that had none.
TEST_F(DondeQuedaTest, AnUntouchedSaveStoresTheCountsOfTheCommissionsLists)
{
    app.db.execute("UPDATE encargos SET t_cliente = 9, t_coleg = 9, t_autor = 9, t_dir_obra = 9, "
                   "t_interv = '31', promotor = '1', src_c1 = 'Mutua', src_c2 = 'Mutua', src_c3 = 'Mutua', "
                   "src_c4 = 'Quinta', logotipo = '' WHERE codigo = '00002'");
    app.ajustes._logo = "LOGO_SA.BMP";
    ASSERT_EQ(app.db.count(enc_apas, where(enc_apas.codigo, "00002")), 1);
    const auto cuenta = [&](const char* tabla) {
        return app.db.scalar(QString("SELECT count(*) FROM %1 WHERE codigo = '00002'").arg(tabla))
            .toNumber()
            .toInt();
    };
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00002"});
    ASSERT_TRUE(ficha);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_TRUE(guion.cumplido());
    const Record guardado = app.db.find(encargos.codigo, "00002").value();
    EXPECT_EQ(guardado[encargos.t_cliente], cuenta("enc_clie"));
    EXPECT_EQ(guardado[encargos.t_coleg], cuenta("enc_apas"));
    EXPECT_EQ(guardado[encargos.t_autor], cuenta("enc_proy"));
    EXPECT_EQ(guardado[encargos.t_dir_obra], cuenta("enc_dire"));
    for (const Text* aseguradora : {&encargos.src_c1, &encargos.src_c2, &encargos.src_c3})
        EXPECT_EQ(guardado[*aseguradora], "") << aseguradora->name().toStdString();
    EXPECT_EQ(guardado[encargos.src_c4], "Quinta") << "the fifth is not the save's";
    EXPECT_EQ(guardado[encargos.logotipo].trimmed(), "LOGO_SA.BMP");
}

// After a deletion the promoters', the authors' and the directors' lists stand on their first line, as the
// clients' and the members' do.
TEST_F(DondeQuedaTest, AfterADeletionThePromotersAuthorsAndDirectorsStandOnTheFirstLine)
{
    app.db.execute("UPDATE encargos SET clien_prom = 0 WHERE codigo = '00001'");
    app.db.execute("UPDATE enc_prom SET porc_par = 60 WHERE codigo = '00001'");
    app.db.execute("INSERT INTO enc_prom (codigo, cliente_id, p_nombre, porc_par) VALUES "
                   "('00001', '00002', 'Ana Álvarez Muñoz', 40), ('00001', '00003', 'Obras del Tormes', 0)");
    for (const char* tabla : {"enc_proy", "enc_dire"})
        app.db.execute(QString("INSERT INTO %1 (codigo, tecnico_id, nombre, titulo, cometido) VALUES "
                               "('00001', '00002', 'Pedro Gil', 'Ingeniero', 'Codirector'), "
                               "('00001', '00003', 'Rosa Vidal', 'Arquitecta', 'Codirector')")
                           .arg(tabla));
    auto ficha = abrirFicha<FichaEncargo>(pantallas::fichaEncargo, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    auto* paginas = ficha->findChild<QTabWidget*>("Pageframe1");
    const struct {
        FichaEncargo::Lineas cual;
        int pagina;
        const char* pregunta;
    } casos[] = {
        {FichaEncargo::Promotores, 0, "¿Desea suprimir este Promotor?"},
        {FichaEncargo::Autores, 1, "¿Desea suprimir este Autor de Proyecto"},
        {FichaEncargo::Directores, 1, "¿Desea suprimir este Director de Obra"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pregunta);
        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                          paginas->tabBar()->tabRect(caso.pagina).center());
        auto* rejilla = ficha->rejilla(caso.cual);
        ASSERT_EQ(rejilla->model()->rowCount(), 3);
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {},
                          rejilla->visualRect(rejilla->model()->index(2, 0)).center());
        ASSERT_EQ(rejilla->currentIndex().row(), 2);
        guion.espera(caso.pregunta, Respuesta::Si);
        clic(ficha->botonLineas(caso.cual, "cmd_borrar"));
        ASSERT_TRUE(guion.cumplido());
        ASSERT_EQ(rejilla->model()->rowCount(), 2);
        EXPECT_EQ(rejilla->currentIndex().row(), 0);
        EXPECT_EQ(rejilla->selectionModel()->selectedRows(), QModelIndexList{rejilla->model()->index(0, 0)})
            << "the line it stands on is the one highlighted";
        EXPECT_EQ(ficha->lineas(caso.cual)
                      .current()
                      .value(caso.cual == FichaEncargo::Promotores ? u"cliente_id" : u"tecnico_id")
                      .toText(),
                  "00001");
    }
}

/// Stands in for the commission card opened to delete: it hands back nothing, as after a declined deletion.
class NadaDevuelve : public Formulario {
public:
    explicit NadaDevuelve(Contexto& app) : Formulario(app) { setResultado(QString()); }

protected:
    void alMostrar() override { QTimer::singleShot(0, this, &Formulario::terminar); }
};

// After Eliminar the row a commission list is left on becomes the current commission, and like every current
// commission it is written to the current commission's file for the next start.
TEST_F(DondeQuedaTest, TheCommissionADeletionLeavesCurrentIsKeptForTheNextStart)
{
    registro.registrar(pantallas::fichaEncargo,
                       [](Contexto& app, const Apertura&) -> Formulario* { return new NadaDevuelve(app); });
    const QString ultimo = app.db.scalar("SELECT max(codigo) FROM encargos").toText();
    const QString titulo = app.db.scalar("SELECT titulo FROM encargos WHERE codigo = ?", {ultimo}).toText();
    ASSERT_NE(ultimo, "00001");
    const struct {
        const char* lista;
        std::function<std::unique_ptr<Formulario>()> abrirla;
    } casos[] = {
        {"buscar_enc", [&] { return abrir(pantallas::buscarEnc); }},
        {"buscar_c", [&] { return abrir(pantallas::buscarC, pantallas::PeticionDirectorio{"ENCARGO"}); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.lista);
        ajustes::hacerActual(app, {"00001", "Edificio"});
        auto lista = caso.abrirla();
        clic(lista->findChild<QAbstractButton*>("cmd_borrar"));
        EXPECT_EQ(app.encargo.codigo, ultimo);
        app.encargo = {};
        ajustes::var_leer(app, false);
        EXPECT_EQ(app.encargo.codigo, ultimo);
        EXPECT_EQ(app.encargo.titulo.trimmed(), titulo.trimmed());
    }
}

} // namespace
} // namespace tavorix::test
