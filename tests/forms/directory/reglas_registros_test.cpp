// The directory's list and registers as a user meets them: where each stands after a step, what each hands
// back, and what its boxes do with what was typed.
#include "clases/lista.h"
#include "clases/pantallas/directorio.h"
#include "forms/directory/buscar_cp.h"
#include "forms/directory/c_postal.h"
#include "forms/directory/colegios.h"
#include "forms/directory/ficha_cliente.h"
#include "forms/directory/tablas_directorio.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace tavorix::test {
namespace {

class ReglasRegistrosTest : public ConPantallas {
protected:
    template <class Screen>
    std::unique_ptr<Screen> abrirComo(Pantalla<> pantalla)
    {
        auto formulario = abrir(pantalla);
        return std::unique_ptr<Screen>(dynamic_cast<Screen*>(formulario.release()));
    }

    std::unique_ptr<BuscarCodigoPostal> buscar(const pantallas::PeticionCodigoPostal& peticion)
    {
        auto formulario = abrir(pantallas::buscarcp, peticion);
        return std::unique_ptr<BuscarCodigoPostal>(dynamic_cast<BuscarCodigoPostal*>(formulario.release()));
    }

    static std::optional<pantallas::LugarElegido> lugar(const Formulario& f)
    {
        return std::any_cast<std::optional<pantallas::LugarElegido>>(f.resultado());
    }

    void codigosDeMuestra()
    {
        app.db.execute("DELETE FROM cciudad");
        app.db.execute("INSERT INTO cciudad (codigo, ciudad) VALUES ('01', 'Araba/Álava'), ('05', 'Ávila'), "
                       "('37', 'Salamanca')");
        app.db.execute("DELETE FROM cpostal");
        app.db.execute(R"(INSERT INTO cpostal (provincia, cp, poblacion, c_musaat) VALUES
            ('01', '01001', 'VITORIA-GASTEIZ', '0059'),
            ('37', '37185', 'LOS ALMENDROS', ''),
            ('37', '37185', 'VILLAMAYOR', '0354'),
            ('37', '37800', 'ALBA DE TORMES', '0008'),
            ('05', '05400', 'ARENAS DE SAN PEDRO', ''))");
        app.ajustes._ncolegio = 37;
        app.ajustes._nombrecol = "DORVENTAL";
    }
};

// Outside a commission the locality is sought in every province, and one that is no municipality is taken
// without a question; the close box hands back nothing even after a locality was chosen.
TEST_F(ReglasRegistrosTest, OutsideACommissionEveryProvinceCountsAndTheCloseBoxGivesNothing)
{
    codigosDeMuestra();
    auto dialogo = buscar({"", "arenas de san pedro"});
    ASSERT_EQ(dialogo->localidades()->count(), 1);
    EXPECT_EQ(dialogo->provincia()->text(), "Ávila");
    EXPECT_EQ(dialogo->codigoPostal()->text(), "05400");
    dialogo->aceptar();
    EXPECT_TRUE(guion.mensajes.empty());
    const auto elegido = lugar(*dialogo);
    ASSERT_TRUE(elegido);
    EXPECT_EQ(elegido->codigoMusaat, "    ");
    EXPECT_EQ(elegido->codigoPostal, "05400");

    auto cerrado = buscar({"37800", ""});
    ASSERT_EQ(cerrado->localidades()->currentText(), "ALBA DE TORMES");
    EXPECT_EQ(cerrado->codigoPostal()->text(), "37800");
    EXPECT_EQ(cerrado->provincia()->text(), "Salamanca");
    cerrado->close();
    EXPECT_FALSE(lugar(*cerrado));

    // A commission's site with no locality finds nothing at all.
    auto vacio = buscar({"37800", "", true});
    EXPECT_EQ(vacio->localidades()->currentText(), " ?");
    EXPECT_EQ(vacio->provincia()->text(), " ?");
    vacio->aceptar();
    EXPECT_FALSE(lugar(*vacio));
}

// The locality handed in is compared once prepared: without its leading article, a stored name that keeps
// the article is not the one typed.
TEST_F(ReglasRegistrosTest, ALocalityPassedWithItsArticleIsComparedWithoutIt)
{
    codigosDeMuestra();
    auto dialogo = buscar({"37185", "Los Almendros"});
    ASSERT_EQ(dialogo->localidades()->count(), 2);
    EXPECT_EQ(dialogo->localidades()->currentIndex(), -1);
    auto villa = buscar({"37185", "villamayor"});
    EXPECT_EQ(villa->localidades()->currentIndex(), 1);
}

// The register's province chooser is closed from Modificar until the row is saved or given up, and a row
// deleted leaves the province's table.
TEST_F(ReglasRegistrosTest, ThePostalCodesRegisterReopensItsChooserAfterADiscardedEditAndDeletesTheRow)
{
    codigosDeMuestra();
    auto registroCp = abrirComo<CPostalRegistro>(pantallas::cPostal);
    ASSERT_TRUE(registroCp);
    registroCp->elegirProvincia(registroCp->provincias()->findData("37"));
    ASSERT_EQ(registroCp->cursor().size(), 3);
    ASSERT_EQ(registroCp->control(cpostal.poblacion)->valor().toText(), "ALBA DE TORMES");

    clic(registroCp->boton("cmdEdit"));
    EXPECT_FALSE(registroCp->provincias()->isEnabled());
    escribirEnCampo(*registroCp, cpostal.poblacion, "ALBA");
    clic(registroCp->boton("cmdEdit"));
    EXPECT_TRUE(registroCp->provincias()->isEnabled());
    EXPECT_EQ(app.db.count(cpostal, where(cpostal.poblacion, "ALBA DE TORMES")), 1);

    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    clic(registroCp->boton("cmdDelete"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.count(cpostal, where(cpostal.poblacion, "ALBA DE TORMES")), 0);
    EXPECT_EQ(registroCp->cursor().size(), 2);
    EXPECT_TRUE(registroCp->provincias()->isEnabled());
}

// A province chosen while the list page shows lists that province's localities there.
TEST_F(ReglasRegistrosTest, AProvinceChosenOnTheListPageIsListed)
{
    codigosDeMuestra();
    auto registroCp = abrirComo<CPostalRegistro>(pantallas::cPostal);
    ASSERT_TRUE(registroCp);
    clicPestana(*registroCp, 1, "Pageframe1");
    QAbstractItemModel& lista = *registroCp->rejilla()->model();
    ASSERT_EQ(lista.rowCount(), 1);
    registroCp->provincias()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("Sala");
    pulsar(Qt::Key_Tab);
    QStringList nombres;
    for (int fila = 0; fila < lista.rowCount(); ++fila)
        nombres << lista.index(fila, 1).data().toString().trimmed();
    EXPECT_EQ(nombres, (QStringList{"ALBA DE TORMES", "LOS ALMENDROS", "VILLAMAYOR"}));
    EXPECT_EQ(enfocado(), "cmdExit");
}

// The colleges' web box puts "www." before an address that lacks it, and the e-mail box keeps the cursor on
// an address without "@".
TEST_F(ReglasRegistrosTest, TheCollegesWebAndMailBoxesMendAndRefuse)
{
    auto registroCol = abrirComo<ColegiosRegistro>(pantallas::colegios);
    ASSERT_TRUE(registroCol);
    clic(registroCol->boton("cmdEdit"));
    struct Caso {
        const char* escrito;
        const char* queda;
    };
    for (const auto& [escrito, queda] : {Caso{"coaat.es", "www.coaat.es"}, {"WWW.coaat.es", "WWW.coaat.es"}}) {
        escribirEnCampo(*registroCol, colegios.web, escrito);
        EXPECT_EQ(registroCol->control(colegios.web)->valor().toText(), queda) << escrito;
    }
    guion.espera("El texto introducido no corresponde a un correo electrónico");
    escribirEnCampo(*registroCol, colegios.email, "colegio.es");
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "e-mail incorrecto");
    EXPECT_EQ(QApplication::focusWidget(), registroCol->control(colegios.email)->widget());
}

// The cost document is looked for first where the one already named lies; refused the folder Costes, the
// file dialog starts in the working folder.
TEST_F(ReglasRegistrosTest, TheCostDocumentIsChosenFromTheNamedOnesFolderOrTheWorkingFolder)
{
    auto registroCol = abrirComo<ColegiosRegistro>(pantallas::colegios);
    ASSERT_TRUE(registroCol);
    QDir(app.carpetas.ruta("Costes")).removeRecursively();
    clic(registroCol->boton("cmdEdit"));
    guion.espera("La carpeta de costes", Respuesta::No);
    guion.elige({});
    registroCol->elegirDocumento();
    ASSERT_EQ(guion.peticiones.size(), 1u);
    EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(guion.peticiones[0].inicial)),
              QDir::cleanPath(app.carpetas.trabajo));
    EXPECT_FALSE(QDir(app.carpetas.ruta("Costes")).exists());

    QDir(carpeta.path()).mkpath("Otros");
    QFile otro(carpeta.filePath("Otros/tarifas.pdf"));
    ASSERT_TRUE(otro.open(QIODevice::WriteOnly));
    otro.close();
    guion.espera("La carpeta de costes", Respuesta::No);
    guion.elige({otro.fileName()});
    registroCol->elegirDocumento();
    ASSERT_EQ(QDir::fromNativeSeparators(registroCol->fila()[colegios.info_coste]), otro.fileName());
    guion.elige({otro.fileName()});
    registroCol->elegirDocumento();
    EXPECT_TRUE(guion.cumplido());
    ASSERT_EQ(guion.peticiones.size(), 3u);
    EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(guion.peticiones[2].inicial)),
              QDir::cleanPath(carpeta.filePath("Otros")));
}

// View leaves the list in sight beside a card that shows the client and lets the user go on; a double click
// in a picker's row takes that row, as the exit button it has no sight of would.
TEST_F(ReglasRegistrosTest, ViewLeavesTheListStandingAndAPickersDoubleClickTakesTheRow)
{
    auto lista = abrirLista({"CLIENTE"});
    clicCelda(lista->rejilla(), 1);
    ASSERT_EQ(lista->codigoActual(), "00002");
    clic(lista->boton("cmd_ver"));
    FichaCliente* ficha = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<FichaCliente*>(w); f && f->isVisible())
            ficha = f;
    ASSERT_TRUE(ficha);
    EXPECT_FALSE(ficha->isModal());
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->codigoActual(), "00002");
    clic(ficha->findChild<QPushButton*>("Cmdsalir1"));
    EXPECT_EQ(lista->codigoActual(), "00002");

    auto picker = abrirLista({"CLIENTE", std::nullopt, {}, "00001", true});
    QAbstractItemView* rejilla = picker->rejilla();
    const QRect celda = rejilla->visualRect(rejilla->model()->index(2, 1));
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, celda.center());
    QTest::mouseDClick(rejilla->viewport(), Qt::LeftButton, {}, celda.center());
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(std::any_cast<QString>(picker->resultado()), "00003");
}

// The first sort of a column makes its order and says so while it is made; the column's next sorts, and a
// return to it after another, find the order made and say nothing.
TEST_F(ReglasRegistrosTest, TheFirstSortOfAColumnSaysItIsMakingTheOrder)
{
    auto lista = abrirLista({"CLIENTE"});
    QHeaderView* cabecera = lista->rejilla()->horizontalHeader();
    const QString aviso = "Creando índices temporales...";
    clicCabecera(cabecera, 1);
    ASSERT_EQ(guion.notas, (QStringList{aviso, ""}));
    clicCabecera(cabecera, 1);
    clicCabecera(cabecera, 0);
    ASSERT_EQ(guion.notas, (QStringList{aviso, "", aviso, ""}));
    clicCabecera(cabecera, 1);
    EXPECT_EQ(guion.notas.size(), 4);
}

// On the technicians' table the postal-code button waits while browsing and works while a row is added or
// edited; the code is typed only for a new row, and is read-only again once that row is stored.
TEST_F(ReglasRegistrosTest, TheTechniciansTableOpensItsPostalCodeButtonAndCodeForTheRowTyped)
{
    auto tabla = abrirComo<TablaTecnicos>(pantallas::tablaTecnicos);
    ASSERT_TRUE(tabla);
    auto* cp = tabla->findChild<QToolButton*>("botoncp_cp");
    ASSERT_TRUE(cp);
    auto* codigo = qobject_cast<QLineEdit*>(tabla->control(tecnicos.codigo)->widget());
    ASSERT_TRUE(codigo);
    struct Paso {
        const char* boton;
        bool cp;
        bool codigoEscrito;
    };
    for (const auto& [boton, conCp, codigoEscrito] : {Paso{nullptr, false, false},
                                                      {"cmdEdit", true, false},
                                                      {"cmdEdit", false, false},
                                                      {"cmdAdd", true, true}}) {
        SCOPED_TRACE(boton ? boton : "browsing");
        if (boton)
            clic(tabla->boton(boton));
        EXPECT_EQ(cp->isEnabled(), conCp);
        EXPECT_EQ(!codigo->isReadOnly() && codigo->isEnabled(), codigoEscrito);
    }
    escribirEnCampo(*tabla, tecnicos.nombre, "Lucía Gómez Prieto");
    clic(tabla->boton("cmdAdd"));
    ASSERT_FALSE(tabla->editable());
    EXPECT_FALSE(cp->isEnabled());
    EXPECT_TRUE(codigo->isReadOnly() || !codigo->isEnabled());
    EXPECT_EQ(app.db.count(tecnicos, where(tecnicos.nombre, "Lucía Gómez Prieto")), 1);
}

// The clients' picture page is no page to type on: turning to it with a row being edited asks whether to save
// it, and there Add, Edit and Delete wait until the user turns back to a record page.
TEST_F(ReglasRegistrosTest, TheClientsPicturePageAsksForAPendingEditAndLeavesTheBarBrowsing)
{
    auto tabla = abrirComo<TablaClientes>(pantallas::tablaClientes);
    ASSERT_TRUE(tabla);
    auto* paginas = tabla->findChild<QTabWidget*>("Pageframe1");
    ASSERT_TRUE(paginas);
    const auto pagina = [&](const QString& titulo) {
        for (int n = 0; n < paginas->count(); ++n)
            if (paginas->tabText(n).remove('&') == titulo)
                QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                                  paginas->tabBar()->tabRect(n).center());
        QApplication::processEvents();
        return paginas->tabText(paginas->currentIndex()).remove('&');
    };
    const auto habilitados = [&] {
        QString estado;
        for (const char* nombre : {"cmdAdd", "cmdEdit", "cmdDelete"})
            estado += tabla->boton(nombre)->isEnabled() ? '1' : '0';
        return estado;
    };
    const QString antes = app.db.find(clientes.codigo, "00001").value()[clientes.telefono_p];
    clic(tabla->boton("cmdEdit"));
    escribirEnCampo(*tabla, clientes.telefono_p, "923111111");
    guion.espera("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?", Respuesta::No);
    ASSERT_EQ(pagina("Imagen"), "Imagen");
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(tabla->editable());
    EXPECT_EQ(app.db.find(clientes.codigo, "00001").value()[clientes.telefono_p], antes);
    EXPECT_EQ(habilitados(), "000");
    ASSERT_EQ(pagina("Notas"), "Notas");
    EXPECT_EQ(habilitados(), "111");
}

} // namespace
} // namespace tavorix::test
