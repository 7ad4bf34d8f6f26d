// The formula generators of the fee and quota tariffs as a user works them from the main menu: the versions
// they offer, the table buttons' refusals, the number and reform boxes, the renaming question and closing.
#include "clases/pantallas/tarifas.h"
#include "forms/tariffs/editor_lineas.h"
#include "forms/tariffs/generador_codigos.h"
#include "forms/tariffs/generador_formulas.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "support/pantallas/pantallas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

/// Types another code over the tariff's in its box, as the user renames it, the question about the lines of
/// the tables answered as given; the box is left to the caller.
void escribirOtroCodigo(GeneradorDeTarifas& generador, Guion& guion, const QString& otro,
                        Respuesta lineas = Respuesta::Si)
{
    QLineEdit* codigo = generador.caja("tarifa");
    QTest::mouseClick(codigo, Qt::LeftButton);
    codigo->selectAll();
    teclear(otro);
    guion.espera("¿Desea modificar los epígrafes de las tablas auxiliares?", lineas);
}

/// Edits the tariff shown and types a code over its own, then gives up with the box still holding it: by Esc or
/// by the close box, answering No to keeping the changes, or by Editar, which drops them. Nothing else is
/// asked, the code is neither refused nor renamed, and the stored code stays. Leaving the emptied box for the
/// next one still refuses it and keeps the user there.
void abandonarConElCodigo(GeneradorDeTarifas& generador, Guion& guion)
{
    enum class Como { Esc, CajaDeCierre, Editar };
    const QString guardado = generador.caja("tarifa")->text();
    for (const QString codigo : {"", "ZZ"})
        for (const Como como : {Como::Esc, Como::CajaDeCierre, Como::Editar}) {
            SCOPED_TRACE((codigo + " " + QString::number(static_cast<int>(como))).toStdString());
            mostrarActiva(generador);
            clic(generador.boton("Editar"));
            ASSERT_EQ(generador.modo(), GeneradorDeTarifas::Modo::Edicion);
            QLineEdit* caja = generador.caja("tarifa");
            QTest::mouseClick(caja, Qt::LeftButton);
            caja->selectAll();
            pulsar(Qt::Key_Delete);
            teclear(codigo);
            if (como != Como::Editar)
                guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
            switch (como) {
            case Como::Esc: pulsar(Qt::Key_Escape); break;
            case Como::CajaDeCierre: generador.close(); break;
            case Como::Editar: clic(generador.boton("Editar")); break;
            }
            QApplication::processEvents();
            EXPECT_TRUE(guion.cumplido());
            for (const auto& mensaje : guion.mensajes)
                EXPECT_EQ(mensaje.titulo, "Registro en edición") << mensaje.texto.toStdString();
            EXPECT_EQ(generador.modo(), GeneradorDeTarifas::Modo::Consulta);
            if (como == Como::Editar)
                EXPECT_EQ(generador.caja("tarifa")->text(), guardado);
            else
                EXPECT_FALSE(generador.isVisible());
            guion.mensajes.clear();
        }

    mostrarActiva(generador);
    clic(generador.boton("Editar"));
    QTest::mouseClick(generador.caja("tarifa"), Qt::LeftButton);
    generador.caja("tarifa")->selectAll();
    pulsar(Qt::Key_Delete);
    guion.espera("Tarifa desconocida");
    pulsar(Qt::Key_Tab);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(enfocado(), "tarifa");
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador.close();
}

class GeneradorDesdeElMenu : public ConVentana {
protected:
    GeneradorDesdeElMenu()
    {
        for (const char* tabla : {"hono_tab", "hono_t1", "cuota_ip"})
            app.db.execute(QString("DELETE FROM %1").arg(tabla));
        const Status hecho = app.db.transaction([&] {
            if (app.db.count(moneda) == 0)
                referencia::cargarArchivo(app.db, moneda, sourcePath("datos/moneda.csv"));
            Record tarifa = app.db.newRecord(hono_tab);
            tarifa.set(hono_tab.tarifa, "HA");
            tarifa.set(hono_tab.version, "A");
            tarifa.set(hono_tab.denominacion, "EJEMPLO Honorarios A");
            tarifa.set(hono_tab.formula, "m._D*m._A/100");
            tarifa.set(hono_tab.a_tabla1, true);
            tarifa.set(hono_tab.d_pem, true);
            tarifa.set(hono_tab.tabla_fa, 4);
            tarifa.set(hono_tab.minimo, 50);
            app.db.insert(hono_tab, tarifa);
            Record linea = app.db.newRecord(hono_t1);
            linea.set(hono_t1.tarifa, "HA");
            linea.set(hono_t1.version, "A");
            linea.set(hono_t1.hasta, 1000);
            app.db.insert(hono_t1, linea);
        });
        EXPECT_TRUE(succeeds(hecho));
    }

    GeneradorFormulas* abrirDelMenu(const QString& entrada)
    {
        elegirDelMenu(entrada);
        QApplication::processEvents();
        return abierta<GeneradorFormulas>();
    }

    GeneradorFormulas* honorarios()
    {
        return abrirDelMenu("Mantenimiento/Costes profesionales/Generador de formulas");
    }

    static QStringList opciones(QComboBox* lista)
    {
        QStringList todas;
        for (int i = 0; lista && i < lista->count(); ++i)
            todas << lista->itemText(i) + "=" + lista->itemData(i).toString();
        return todas;
    }
};

// Each generator lists its versions in its own order and opens on its own; the quota one offers two classes.
TEST_F(GeneradorDesdeElMenu, EachGeneratorOpensOnItsVersion)
{
    GeneradorFormulas* cuota =
        abrirDelMenu("Mantenimiento/C.I.P. (Tarifas Consejo General)/Generador de fórmulas");
    ASSERT_TRUE(cuota);
    auto* versiones = cuota->findChild<QComboBox*>("Versiones");
    EXPECT_EQ(opciones(versiones),
              (QStringList{"Costes de tramitación (Desde 2011)=T", "Del Colegio actual (Hasta 2010)=C",
                           "Tarifas R.D. 314/1979 - Baremos 1987=A", "NUEVOS BAREMOS 2004=N"}));
    EXPECT_EQ(versiones->currentData().toString(), "T");
    EXPECT_EQ(opciones(cuota->findChild<QComboBox*>("tipo")),
              (QStringList{"Cuota Intervención Profesional=1", "Costes de Tramitación Colegial=2"}));
    cuota->close();
    QApplication::processEvents();

    GeneradorFormulas* fees = honorarios();
    ASSERT_TRUE(fees);
    EXPECT_EQ(fees->windowTitle(),
              "Generador de fórmulas para el cálculo de estimación de costes profesionales");
    versiones = fees->findChild<QComboBox*>("Versiones");
    EXPECT_EQ(opciones(versiones), (QStringList{"Del Colegio actual=C",
                                                "Tarifas R.D. 314/1979 - Baremos 1987=A", "NUEVOS BAREMOS=N"}));
    EXPECT_EQ(versiones->currentData().toString(), "A");
    EXPECT_EQ(fees->caja("tarifa")->text().trimmed(), "HA");
    EXPECT_TRUE(fees->caja("tarifa")->isReadOnly());
    ASSERT_TRUE(fees->boton("Cmdhelp1"));
    EXPECT_TRUE(fees->boton("Cmdhelp1")->isEnabled());
    EXPECT_FALSE(fees->boton("CmdTabla1")->isEnabled()) << "only while editing";
    fees->close();
}

// The menu keeps one window of each generator: choosing it again opens no second one.
TEST_F(GeneradorDesdeElMenu, TheMenuKeepsOneWindowOfEachGenerator)
{
    const QString entrada = "Mantenimiento/Costes profesionales/Generador de formulas";
    GeneradorFormulas* primera = honorarios();
    ASSERT_TRUE(primera);
    QAction* accion = entradaDelMenu(entrada);
    if (accion && accion->isEnabled())
        elegirDelMenu(entrada);
    QApplication::processEvents();
    int abiertas = 0;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* g = dynamic_cast<GeneradorFormulas*>(widget); g && g->isVisible())
            ++abiertas;
    EXPECT_EQ(abiertas, 1);
    primera->close();
}

/// Adds a tariff of that code under the version chosen in the screen's list, with the formula 25, as the user
/// does: the version picked by the keyboard, Agregar, the boxes typed, the number button, and Agregar to save.
void agregarEnVersion(GeneradorFormulas& generador, const QString& version, const QString& codigo,
                      const QString& denominacion)
{
    auto* versiones = generador.findChild<QComboBox*>("Versiones");
    ASSERT_TRUE(versiones);
    versiones->setFocus();
    pulsar(Qt::Key_Home);
    for (int i = 0; i < versiones->count() && versiones->currentData().toString() != version; ++i)
        pulsar(Qt::Key_Down);
    ASSERT_EQ(versiones->currentData().toString(), version);
    clic(generador.boton("Agregar"));
    QTest::mouseClick(generador.caja("tarifa"), Qt::LeftButton);
    teclear(codigo);
    QTest::mouseClick(generador.caja("denominacion"), Qt::LeftButton);
    teclear(denominacion);
    QTest::mouseClick(generador.caja("Numero"), Qt::LeftButton);
    teclear("25");
    clic(generador.boton("CmdNumero"));
    clic(generador.boton("Agregar")); // saves it
    ASSERT_EQ(generador.modo(), GeneradorDeTarifas::Modo::Consulta);
}

// A tariff added under a version takes that version, and the member's college only for the college's own
// version; the general scales belong to no college.
TEST_F(GeneradorDesdeElMenu, ATariffAddedTakesTheVersionShownAndTheCollegeOnlyOfItsOwnVersion)
{
    app.ajustes._ncolegio = 5;
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    const struct {
        const char* version;
        const char* codigo;
        int colegio;
    } casos[] = {{"A", "HX1", 0}, {"N", "HX2", 0}, {"C", "HX3", 5}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.version);
        ASSERT_NO_FATAL_FAILURE(agregarEnVersion(*generador, caso.version, caso.codigo, "EJEMPLO Honorarios"));
        const auto fila = app.db.first(hono_tab, where(hono_tab.tarifa, caso.codigo));
        ASSERT_TRUE(fila);
        EXPECT_EQ((*fila)[hono_tab.version], caso.version);
        EXPECT_EQ((*fila)[hono_tab.colegio], caso.colegio);
    }
}

// The quota screen opens on the processing costs of the member's college: another college's, and the case
// expenses of version G, are never browsed to. A quota tariff added under the college's own version takes
// the member's college and is browsed to again under it; one of a general version takes college 0.
TEST_F(GeneradorDesdeElMenu, TheQuotaScreenBrowsesTheMembersCollegeAndAddsToIt)
{
    app.ajustes._ncolegio = 5;
    ASSERT_TRUE(succeeds(app.db.transaction([&] {
        for (const auto& [codigo, version, colegio] :
             {std::tuple{"TB", "T", 5}, {"TA", "T", 7}, {"GA", "G", 5}, {"TC", "T", 5}, {"GB", "G", 0}}) {
            Record fila = app.db.newRecord(cuota_ip);
            fila.set(cuota_ip.tarifa, codigo);
            fila.set(cuota_ip.version, version);
            fila.set(cuota_ip.colegio, colegio);
            fila.set(cuota_ip.denominacion, QString("EJEMPLO ") + codigo);
            fila.set(cuota_ip.formula, "100");
            app.db.insert(cuota_ip, fila);
        }
    })));
    GeneradorFormulas* generador =
        abrirDelMenu("Mantenimiento/C.I.P. (Tarifas Consejo General)/Generador de fórmulas");
    ASSERT_TRUE(generador);
    const auto recorridas = [&] {
        QStringList codigos;
        clic(generador->boton("Primero"));
        for (int i = 0; i < 6; ++i) {
            const QString codigo = generador->caja("tarifa")->text().trimmed();
            if (codigos.isEmpty() || codigos.back() != codigo)
                codigos << codigo;
            clic(generador->boton("Siguiente"));
        }
        return codigos;
    };
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "TB");
    EXPECT_EQ(recorridas(), (QStringList{"TB", "TC"}));

    const struct {
        const char* version;
        const char* codigo;
        int colegio;
    } casos[] = {{"C", "QC", 5}, {"A", "QA", 0}, {"T", "TD", 5}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.version);
        ASSERT_NO_FATAL_FAILURE(agregarEnVersion(*generador, caso.version, caso.codigo, "EJEMPLO Cuota"));
        const auto fila = app.db.first(cuota_ip, where(cuota_ip.tarifa, caso.codigo));
        ASSERT_TRUE(fila);
        EXPECT_EQ((*fila)[cuota_ip.version], caso.version);
        EXPECT_EQ((*fila)[cuota_ip.colegio], caso.colegio);
        EXPECT_TRUE(recorridas().contains(caso.codigo));
    }
    EXPECT_EQ(recorridas(), (QStringList{"TB", "TC", "TD"}));
    generador->close();
}

// A processing-cost tariff typed in on the quota generator is the college's, is stored as typed and is offered
// by the calculator of the college's processing costs under the group of its code's root.
TEST_F(GeneradorDesdeElMenu, AProcessingCostTypedInIsOfferedByTheCollegesCalculator)
{
    GeneradorFormulas* generador =
        abrirDelMenu("Mantenimiento/C.I.P. (Tarifas Consejo General)/Generador de fórmulas");
    ASSERT_TRUE(generador);
    ASSERT_EQ(generador->findChild<QComboBox*>("Versiones")->currentData().toString(), "T");
    clic(generador->boton("Agregar"));
    EXPECT_EQ(generador->caja("tarifa")->text(), "");
    EXPECT_EQ(generador->findChild<QComboBox*>("moneda")->currentText().trimmed(), "Euro");
    QTest::mouseClick(generador->caja("tarifa"), Qt::LeftButton);
    teclear("TIP-99");
    QTest::mouseClick(generador->caja("denominacion"), Qt::LeftButton);
    teclear("EJEMPLO Tramitación");
    auto* clase = generador->findChild<QComboBox*>("tipo");
    clase->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(clase->currentData().toString(), "2");
    QTest::mouseClick(generador->caja("Numero"), Qt::LeftButton);
    teclear("25");
    clic(generador->boton("CmdNumero"));
    QTest::mouseClick(generador->caja("minimo"), Qt::LeftButton);
    teclear("12");
    clic(generador->boton("Agregar")); // saves it
    ASSERT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "TIP-99");
    EXPECT_EQ(generador->caja("minimo_reforma")->text().trimmed(), "12,00")
        << "an empty reform minimum shows it";

    const auto fila = app.db.first(cuota_ip, where(cuota_ip.tarifa, "TIP-99"));
    ASSERT_TRUE(fila);
    EXPECT_EQ((*fila)[cuota_ip.version], "T");
    EXPECT_EQ((*fila)[cuota_ip.colegio], app.ajustes._ncolegio);
    EXPECT_EQ((*fila)[cuota_ip.tipo], "2");
    EXPECT_EQ((*fila)[cuota_ip.formula], "25");
    EXPECT_EQ((*fila)[cuota_ip.minimo], 12);
    EXPECT_EQ((*fila)[cuota_ip.moneda].trimmed(), "Euro");
    generador->close();
    QApplication::processEvents();

    elegirDelMenu("Gestión Ecónomica/Cálculo de los costes de tramitación colegial");
    QApplication::processEvents();
    Formulario* calculadora = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == "CALCULO_CIP" && widget->isVisible())
            calculadora = dynamic_cast<Formulario*>(widget);
    ASSERT_TRUE(calculadora);
    auto* arbol = calculadora->findChild<QTreeWidget*>("Arbol");
    ASSERT_EQ(arbol->topLevelItemCount(), 1);
    QTreeWidgetItem* raiz = arbol->topLevelItem(0);
    EXPECT_EQ(raiz->text(0), "Costes de tramitación del COAAT de Dorvental");
    ASSERT_EQ(raiz->childCount(), 1);
    EXPECT_EQ(raiz->child(0)->text(0), "Costes según tipo de intervención profesional");
    ASSERT_EQ(raiz->child(0)->childCount(), 1);
    EXPECT_EQ(raiz->child(0)->child(0)->text(0), "TIP-99     EJEMPLO Tramitación");
    clicNodo(arbol, raiz->child(0)->child(0));
    clic(calculadora->findChild<QPushButton*>("Calcular"));
    EXPECT_EQ(calculadora->findChild<QLineEdit*>("Importe")->text().trimmed(), "25,00");
    calculadora->close();
}

// A version without tariffs shows an empty screen: no currency picture, and the description opens nothing.
TEST_F(GeneradorDesdeElMenu, AVersionWithoutTariffs)
{
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    auto* versiones = generador->findChild<QComboBox*>("Versiones");
    versiones->setFocus();
    pulsar(Qt::Key_Home);
    ASSERT_EQ(versiones->currentData().toString(), "C");
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "");
    auto* imagen = generador->findChild<QWidget*>("imagen_moneda");
    ASSERT_TRUE(imagen);
    EXPECT_FALSE(imagen->isVisible());
    bool abierta = false;
    alAbrirse([&abierta](QWidget& otra) {
        abierta = true;
        otra.close();
    });
    clic(generador->boton("Cmdhelp1"));
    EXPECT_FALSE(abierta);
    generador->close();
}

// The fees generator's Find as a user works it: the picker lists the tariffs of the version shown (of version C
// only the member's college's, of version A those of any college), starts on the code in the tariff box, picks
// nothing on Enter or a double click, and a row without a code, Cancelar or the close box leave the generator
// where it was; Aceptar on a row moves the generator to it.
// Beside the tariff's currency stands its picture as the currency has it when the user comes back to the
// generator: one given to it meanwhile, in the currencies' screen, shows then.
TEST_F(GeneradorDesdeElMenu, TheCurrencysPictureIsTakenAgainOnComingBack)
{
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    auto* moneda = generador->findChild<QComboBox*>("moneda");
    auto* imagen = generador->findChild<QLabel*>("imagen_moneda");
    ASSERT_TRUE(moneda && imagen);
    ASSERT_FALSE(moneda->currentText().trimmed().isEmpty());
    QDir(carpeta.path()).mkpath("BMPS");
    QImage azul(16, 16, QImage::Format_RGB32);
    azul.fill(Qt::blue);
    ASSERT_TRUE(azul.save(carpeta.filePath("BMPS/azul.png")));
    app.db.execute("UPDATE moneda SET bmp = '', imagen = 'azul.png' WHERE TRIM(abreviado) = ?",
                   {moneda->currentText().trimmed()});
    {
        QWidget otra;
        mostrarActiva(otra);
    }
    mostrarActiva(*generador->window());
    QApplication::processEvents();
    const QImage dibujado = imagen->pixmap().toImage();
    ASSERT_FALSE(dibujado.isNull());
    EXPECT_EQ(dibujado.pixelColor(dibujado.width() / 2, dibujado.height() / 2), QColor(Qt::blue));
    generador->close();
}

TEST_F(GeneradorDesdeElMenu, FindPicksOnlyWithAceptarAndOnlyATariffWithACode)
{
    app.ajustes._ncolegio = 1;
    const auto tarifa = [&](const QString& codigo, const QString& version, int colegio) {
        Record fila = app.db.newRecord(hono_tab);
        fila.set(hono_tab.tarifa, codigo);
        fila.set(hono_tab.version, version);
        fila.set(hono_tab.colegio, colegio);
        fila.set(hono_tab.denominacion, "EJEMPLO " + codigo);
        fila.set(hono_tab.formula, "m._D");
        fila.set(hono_tab.d_pem, true);
        app.db.insert(hono_tab, fila);
    };
    ASSERT_TRUE(succeeds(app.db.transaction([&] {
        tarifa("HC1", "C", 1);
        tarifa("HC2", "C", 2);
        tarifa("HA7", "A", 7);
        tarifa("", "A", 0);
    })));
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    // The row without a code comes first in the master's order, so the generator opens on it.
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "");

    QStringList codigos;
    int actual = -1;
    enum class Salida { Intro, DobleClic, SinCodigo, Cancelar, Cierre, Aceptar };
    const auto buscar = [&](Salida salida, int fila) {
        codigos.clear();
        actual = -1;
        bool abierto = false;
        alAbrirse([&](QWidget& picker) {
            abierto = true;
            EXPECT_EQ(picker.windowTitle(), "Seleccionar tarifa");
            EXPECT_FALSE(picker.windowFlags() & Qt::WindowMaximizeButtonHint);
            EXPECT_FALSE(picker.windowFlags() & Qt::WindowMinimizeButtonHint);
            auto* rejilla = picker.findChild<QTableView*>("Grid1");
            ASSERT_TRUE(rejilla);
            EXPECT_EQ(enfocado(), "Grid1");
            EXPECT_EQ(rejilla->model()->headerData(0, Qt::Horizontal).toString(), "tarifa");
            EXPECT_EQ(rejilla->model()->headerData(1, Qt::Horizontal).toString(), "denominación");
            for (int i = 0; i < rejilla->model()->rowCount(); ++i)
                codigos << rejilla->model()->index(i, 0).data().toString().trimmed();
            actual = rejilla->currentIndex().isValid() ? rejilla->currentIndex().row() : -1;
            if (fila >= 0)
                clicCelda(rejilla, fila, 1);
            switch (salida) {
            case Salida::Intro:
                pulsar(Qt::Key_Return);
                EXPECT_TRUE(picker.isVisible()) << "Enter picks nothing";
                clic(picker.findChild<QPushButton*>("Cmdcancelar"));
                break;
            case Salida::DobleClic: {
                const QRect celda = rejilla->visualRect(rejilla->model()->index(fila, 0));
                QTest::mouseDClick(rejilla->viewport(), Qt::LeftButton, {}, celda.center());
                QApplication::processEvents();
                EXPECT_TRUE(picker.isVisible()) << "a double click picks nothing";
                clic(picker.findChild<QPushButton*>("Cmdcancelar"));
                break;
            }
            case Salida::Cancelar: clic(picker.findChild<QPushButton*>("Cmdcancelar")); break;
            case Salida::Cierre: picker.close(); break;
            case Salida::SinCodigo:
            case Salida::Aceptar: clic(picker.findChild<QPushButton*>("Cmdaceptar")); break;
            }
            EXPECT_FALSE(picker.isVisible());
        });
        clic(generador->boton("Buscar"));
        QApplication::processEvents();
        EXPECT_TRUE(abierto);
    };

    // Version A: every version A row, whatever its college; on an empty code the first row is current.
    buscar(Salida::Intro, -1);
    ASSERT_EQ(codigos.size(), 3) << codigos.join(",").toStdString();
    EXPECT_THAT(codigos, testing::UnorderedElementsAre("HA", "HA7", ""));
    EXPECT_EQ(actual, 0);
    const int ha = int(codigos.indexOf("HA"));
    const int ha7 = int(codigos.indexOf("HA7"));
    const int vacia = int(codigos.indexOf(""));
    buscar(Salida::Aceptar, ha);
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "HA");
    for (const Salida salida : {Salida::DobleClic, Salida::Cancelar, Salida::Cierre}) {
        buscar(salida, ha7);
        EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "HA") << int(salida);
    }
    buscar(Salida::SinCodigo, vacia);
    EXPECT_EQ(actual, ha) << "it starts on the code in the tariff box";
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "HA") << "a row without a code is not picked";
    buscar(Salida::Aceptar, ha7);
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "HA7");
    EXPECT_EQ(generador->caja("denominacion")->text().trimmed(), "EJEMPLO HA7");

    // Version C: only the member's college's own.
    QApplication::setActiveWindow(generador->window());
    auto* versiones = generador->findChild<QComboBox*>("Versiones");
    versiones->setFocus();
    pulsar(Qt::Key_Home);
    ASSERT_EQ(versiones->currentData().toString(), "C");
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "HC1");
    buscar(Salida::Aceptar, -1);
    EXPECT_EQ(codigos, QStringList{"HC1"});
    EXPECT_EQ(actual, 0);
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "HC1");

    // Version N has none: the picker says so and does not show its list.
    QApplication::setActiveWindow(generador->window());
    versiones->setFocus();
    pulsar(Qt::Key_End);
    ASSERT_EQ(versiones->currentData().toString(), "N");
    guion.espera("No hay registros");
    clic(generador->boton("Buscar"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Tabla vacia");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Informacion);
    generador->close();
}

// The table buttons refuse a table the tariff does not use, and a tariff without its code or name, with the
// focus back in the code box; the number button writes what its box holds.
TEST_F(GeneradorDesdeElMenu, TheTableButtonsRefusalsAndTheNumberButton)
{
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    clic(generador->boton("Agregar"));
    ASSERT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Alta);
    EXPECT_FALSE(generador->boton("Cmdhelp1")->isEnabled());
    EXPECT_FALSE(generador->findChild<QComboBox*>("Versiones")->isEnabled());

    guion.espera("No se ha seleccionado tabla asociada");
    clic(generador->boton("CmdTabla1"));
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Tabla vinculada a la formula");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Informacion);

    clic(generador->findChild<QCheckBox*>("a_tabla1"));
    guion.espera("Identificación de la tarifa o denominación incompleta");
    clic(generador->boton("CmdTabla1"));
    ASSERT_EQ(guion.mensajes.size(), 2u);
    EXPECT_EQ(guion.mensajes[1].titulo, "Datos insuficientes");
    EXPECT_EQ(guion.mensajes[1].icono, Icono::Stop);
    EXPECT_EQ(enfocado(), "tarifa");

    // The number box starts at 0 each time it gets the focus.
    const struct {
        QString tecleado;
        QString insertado;
    } numeros[] = {{"3", "3"}, {"12.5", "12.50"}, {"", "0"}};
    QLineEdit* formula = generador->caja("formula");
    for (const auto& numero : numeros) {
        SCOPED_TRACE(numero.tecleado.toStdString());
        clic(generador->boton("CmdBorrarFormula"));
        QTest::mouseClick(generador->caja("Numero"), Qt::LeftButton);
        teclear(numero.tecleado);
        clic(generador->boton("CmdNumero"));
        EXPECT_EQ(formula->text(), numero.insertado);
        EXPECT_EQ(enfocado(), "formula");
    }
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->close();
}

// The number box starts again at 0 when the keyboard reaches it and whenever the screen changes mode, so
// that a number typed for one tariff is never inserted into another's formula.
TEST_F(GeneradorDesdeElMenu, TheNumberBoxStartsAtZeroOnEachEntryAndEachChangeOfMode)
{
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    QLineEdit* numero = generador->caja("Numero");
    QLineEdit* formula = generador->caja("formula");
    const auto teclearNumero = [&] {
        QTest::mouseClick(numero, Qt::LeftButton);
        teclear("7");
        ASSERT_TRUE(numero->text().startsWith("7")) << numero->text().toStdString();
    };

    clic(generador->boton("Editar"));
    ASSERT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Edicion);
    teclearNumero();
    pulsar(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), numero);
    pulsar(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), numero);
    EXPECT_TRUE(numero->text().startsWith("0")) << "reached by the keyboard";

    teclearNumero();
    clic(generador->boton("Editar")); // discards: back to browsing
    ASSERT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);
    EXPECT_TRUE(numero->text().startsWith("0")) << "on leaving edit mode";
    clic(generador->boton("Editar"));
    EXPECT_TRUE(numero->text().startsWith("0"));
    clic(generador->boton("CmdBorrarFormula"));
    clic(generador->boton("CmdNumero"));
    EXPECT_EQ(formula->text(), "0");
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->close();
}

// Coming back to the generator from another window is not reaching the number box again: the number typed
// before the user left stays, and is the one inserted.
TEST_F(GeneradorDesdeElMenu, ANumberTypedStaysWhenTheUserComesBackToTheGenerator)
{
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    QLineEdit* numero = generador->caja("Numero");
    QLineEdit* formula = generador->caja("formula");
    clic(generador->boton("Editar"));
    ASSERT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Edicion);
    QWidget* ventana = generador->window();
    QTest::mouseClick(numero, Qt::LeftButton);
    teclear("12.5");
    ASSERT_TRUE(numero->text().startsWith("12")) << numero->text().toStdString();

    QWidget otra;
    otra.resize(200, 100);
    mostrarActiva(otra);
    mostrarActiva(*ventana);
    ASSERT_EQ(QApplication::focusWidget(), numero);
    EXPECT_TRUE(numero->text().startsWith("12")) << numero->text().toStdString();
    clic(generador->boton("CmdBorrarFormula"));
    clic(generador->boton("CmdNumero"));
    EXPECT_EQ(formula->text(), "12.50");
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->close();
}

// A code changed while the formula gives no number renames nothing, even on Yes: the code box takes back the
// tariff's code and the user is put in the formula box to mend it.
TEST_F(GeneradorDesdeElMenu, ARenameOverAFormulaThatGivesNoNumberGoesBackToTheCodeAndToTheFormula)
{
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    mostrarActiva(*generador);
    clic(generador->boton("Editar"));
    clic(generador->boton("CmdBorrarFormula"));
    escribirOtroCodigo(*generador, guion, "HB");
    guion.espera("La fórmula de Honorarios no es correcta");
    pulsar(Qt::Key_Tab);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Error en Macro de fórmula");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "HA");
    EXPECT_EQ(enfocado(), "formula");
    EXPECT_EQ(app.db.count(hono_t1, where(hono_t1.tarifa, "HA")), 1);
    EXPECT_EQ(app.db.count(hono_tab, where(hono_tab.tarifa, "HB")), 0);
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->close();
}

// A formula typed in while a fee tariff is edited is checked when it is saved: a function, a power, an operand
// of another family, an unknown name or an empty text is refused on the formula box and nothing is written;
// one over the family's operands, in any letters and with blanks, is stored as typed.
TEST_F(GeneradorDesdeElMenu, ASavedFormulaIsCheckedAndStoredAsTyped)
{
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    clic(generador->boton("Editar"));
    ASSERT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Edicion);
    QLineEdit* formula = generador->caja("formula");
    const auto escribir = [&](const QString& texto) {
        clic(generador->boton("CmdBorrarFormula"));
        EXPECT_EQ(formula->text(), "");
        QTest::mouseClick(formula, Qt::LeftButton);
        teclear(texto);
    };
    for (const char* mala : {"INT(m._D)", "m._D^2", "m._G*m._D", "m._D*precio", "", "   ", "m._D*(2"}) {
        SCOPED_TRACE(mala);
        escribir(mala);
        guion.espera("La fórmula de Honorarios no es correcta");
        clic(generador->boton("Agregar"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Error en macro de fórmula");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
        EXPECT_EQ(enfocado(), "formula");
        EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Edicion);
        EXPECT_EQ(app.db.scalar("SELECT formula FROM hono_tab WHERE tarifa = 'HA'").toText(), "m._D*m._A/100");
    }
    const QString buena = "(m._a*m._D* 2)/100*0.7*m._FA";
    escribir(buena);
    clic(generador->boton("Agregar"));
    EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);
    EXPECT_EQ(app.db.scalar("SELECT formula FROM hono_tab WHERE tarifa = 'HA'").toText(), buena);
    generador->close();
}

// Ticking the reform brings the minimum into an empty reform minimum, unticking it empties it; unticking the
// bonus empties its percentage.
TEST_F(GeneradorDesdeElMenu, TheReformAndTheBonusBoxes)
{
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    clic(generador->boton("Editar"));
    ASSERT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Edicion);
    QLineEdit* reforma = generador->caja("minimo_reforma");
    auto* obraReforma = generador->findChild<QCheckBox*>("obra_reforma");
    ASSERT_TRUE(obraReforma);
    clic(obraReforma);
    EXPECT_EQ(reforma->text().trimmed(), "50,00");
    clic(obraReforma);
    EXPECT_EQ(reforma->text().trimmed(), "0,00");

    auto* bonus = generador->findChild<QCheckBox*>("bonificacion");
    clic(bonus);
    QLineEdit* porcentaje = generador->caja("c_bonificacion");
    QTest::mouseClick(porcentaje, Qt::LeftButton);
    pulsar(Qt::Key_Delete);
    teclear("15");
    clic(bonus);
    EXPECT_EQ(porcentaje->text().trimmed(), "0");
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->close();
}

// Editar a second time drops what was changed and goes back to browsing, the number box at 0 again.
TEST_F(GeneradorDesdeElMenu, EditarAgainDropsTheChanges)
{
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    clic(generador->boton("Editar"));
    QLineEdit* nombre = generador->caja("denominacion");
    QTest::mouseClick(nombre, Qt::LeftButton);
    nombre->selectAll();
    teclear("EJEMPLO Cambiado");
    QTest::mouseClick(generador->caja("Numero"), Qt::LeftButton);
    teclear("7");
    clic(generador->boton("Editar"));
    EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);
    EXPECT_EQ(nombre->text().trimmed(), "EJEMPLO Honorarios A");
    EXPECT_TRUE(nombre->isReadOnly());
    EXPECT_EQ(generador->caja("Numero")->text().trimmed(), "0,00");
    EXPECT_EQ(app.db.first(hono_tab, where(hono_tab.tarifa, "HA")).value()[hono_tab.denominacion],
              "EJEMPLO Honorarios A");
    generador->close();
}

// A changed code asks about the tables' lines; No brings the old code back and the screen stays in edit mode.
// A code typed for a new tariff asks nothing.
TEST_F(GeneradorDesdeElMenu, RenamingAsksAndNoKeepsTheOldCode)
{
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    clic(generador->boton("Editar"));
    escribirOtroCodigo(*generador, guion, "HZ", Respuesta::No);
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Epígrafes de tablas asociadas");
    EXPECT_EQ(guion.mensajes[0].botones, Botones::SiNo);
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "HA");
    EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Edicion);
    clic(generador->boton("Editar")); // discards
    EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);

    clic(generador->boton("Agregar"));
    QTest::mouseClick(generador->caja("tarifa"), Qt::LeftButton);
    teclear("HB");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(guion.mensajes.size(), 1u) << "nothing asked in add mode";

    const QString pregunta = "¿Desea grabar los cambios realizados?";
    guion.espera(pregunta, Respuesta::No);
    generador->close();
    ASSERT_EQ(guion.mensajes.size(), 2u);
    EXPECT_EQ(guion.mensajes[1].titulo, "Registro en edición");
    EXPECT_EQ(guion.mensajes[1].porDefecto, Respuesta::No);
    EXPECT_FALSE(generador->isVisible());
    EXPECT_FALSE(app.db.first(hono_tab, where(hono_tab.tarifa, "HB")));
}

// Giving up an edit with the code emptied or changed in its box neither refuses the code nor asks about the
// tables' lines.
TEST_F(GeneradorDesdeElMenu, GivingUpWithTheCodeStillInItsBoxAsksOnlyAboutTheChanges)
{
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    abandonarConElCodigo(*generador, guion);
    EXPECT_TRUE(app.db.exists(hono_tab.tarifa, "HA"));
}

// Closing with a new code still in its box and keeping the changes asks about the tables' lines before the
// save, as leaving the box does: Sí takes them along to the new code, No keeps the old code for the tariff and
// its lines.
TEST_F(GeneradorDesdeElMenu, ClosingWithANewCodeInItsBoxAsksAboutTheLinesBeforeTheSave)
{
    for (const Respuesta lineas : {Respuesta::Si, Respuesta::No}) {
        SCOPED_TRACE(lineas == Respuesta::Si ? "Sí" : "No");
        const QPointer<GeneradorFormulas> generador = honorarios();
        ASSERT_TRUE(generador);
        const QString antes = generador->caja("tarifa")->text().trimmed();
        const QString despues = antes == "HA" ? "HZ" : "HA";
        clic(generador->boton("Editar"));
        QLineEdit* codigo = generador->caja("tarifa");
        QTest::mouseClick(codigo, Qt::LeftButton);
        codigo->selectAll();
        teclear(despues);
        guion.espera("¿Desea grabar los cambios realizados?", Respuesta::Si);
        guion.espera("¿Desea modificar los epígrafes de las tablas auxiliares?", lineas);
        generador->close();
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_TRUE(!generador || !generador->isVisible()) << "the screen closed";
        const QString guardada = lineas == Respuesta::Si ? despues : antes;
        EXPECT_TRUE(app.db.exists(hono_tab.tarifa, guardada));
        EXPECT_EQ(app.db.count(hono_t1, where(hono_t1.tarifa, guardada)), 1) << "the lines follow the tariff";
        guion.mensajes.clear();
    }
}

// A tariff renamed with its lines is shown again under its new code, in its new place among the others.
TEST_F(GeneradorDesdeElMenu, ARenamedTariffIsShownInItsNewPlace)
{
    Record otra = app.db.newRecord(hono_tab);
    otra.set(hono_tab.tarifa, "HB");
    otra.set(hono_tab.version, "A");
    otra.set(hono_tab.denominacion, "EJEMPLO Honorarios B");
    otra.set(hono_tab.formula, "m._D");
    otra.set(hono_tab.d_pem, true);
    app.db.insert(hono_tab, otra);
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "HA");
    clic(generador->boton("Editar"));
    escribirOtroCodigo(*generador, guion, "HZ");
    pulsar(Qt::Key_Tab);
    ASSERT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "HZ");
    EXPECT_EQ(app.db.count(hono_t1, where(hono_t1.tarifa, "HZ")), 1);
    clic(generador->boton("Anterior"));
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "HB") << "HB now comes before it";
    generador->close();
}

// The number button writes over the part of the formula the user marked before he went to the number box.
TEST_F(GeneradorDesdeElMenu, TheNumberGoesOverTheMarkedPartOfTheFormula)
{
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    clic(generador->boton("Editar"));
    QLineEdit* formula = generador->caja("formula");
    ASSERT_EQ(formula->text(), "m._D*m._A/100");
    QTest::mouseClick(formula, Qt::LeftButton);
    pulsar(Qt::Key_End);
    for (int i = 0; i < 3; ++i)
        pulsar(Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(formula->selectedText(), "100");
    QTest::mouseClick(generador->findChild<QLineEdit*>("Numero"), Qt::LeftButton);
    teclear("50");
    clic(generador->boton("CmdNumero"));
    EXPECT_EQ(formula->text(), "m._D*m._A/50");
    EXPECT_EQ(formula->cursorPosition(), 12);
    EXPECT_EQ(enfocado(), "formula");
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->close();
}

// A table opened while a tariff is being added carries what the generator holds: its code in the caption, its
// name, the label typed as the key column's header, and the euro column for table 1 only when "Importe" is
// ticked.
TEST_F(GeneradorDesdeElMenu, ATableOfATariffBeingAddedCarriesWhatTheGeneratorHolds)
{
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    clic(generador->boton("Agregar"));
    QTest::mouseClick(generador->caja("tarifa"), Qt::LeftButton);
    teclear("HT");
    QTest::mouseClick(generador->caja("denominacion"), Qt::LeftButton);
    teclear("EJEMPLO Con tablas");
    clic(generador->findChild<QCheckBox*>("a_tabla1"));
    QTest::mouseClick(generador->caja("label_tabla1"), Qt::LeftButton);
    teclear("Superficie");
    clic(generador->findChild<QCheckBox*>("tabla_euro"));
    clic(generador->findChild<QCheckBox*>("b_tabla2"));
    clic(generador->findChild<QCheckBox*>("tab_b_euro"));

    struct Vista {
        QString titulo, descripcion, cabecera;
        int columnas = 0;
    };
    const auto abrirTabla = [&](const char* boton) {
        Vista vista;
        alAbrirse([&vista](QWidget& ventana) {
            auto& tabla = dynamic_cast<EditorLineas&>(ventana);
            vista = {tabla.windowTitle(), tabla.descripcion()->text().trimmed(),
                     tabla.rejilla()->model()->headerData(0, Qt::Horizontal).toString(),
                     tabla.rejilla()->model()->columnCount()};
            clic(tabla.boton("Cmdcancelar"));
        });
        clic(generador->boton(boton));
        return vista;
    };
    const Vista tabla1 = abrirTabla("CmdTabla1");
    EXPECT_EQ(tabla1.titulo, "Nueva tabla para la Tarifa HT");
    EXPECT_EQ(tabla1.descripcion, "EJEMPLO Con tablas");
    EXPECT_EQ(tabla1.cabecera, "Superficie");
    EXPECT_EQ(tabla1.columnas, 3) << "with its euro column";
    const Vista tabla2 = abrirTabla("CmdTabla2");
    EXPECT_EQ(tabla2.cabecera, "Rango") << "no label typed";
    EXPECT_EQ(tabla2.columnas, 2) << "no euro column for list 2";
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->close();
}

// Lines typed through a table editor while a tariff is being added stay stored when the tariff is discarded,
// and deleting a tariff leaves its lines.
TEST_F(GeneradorDesdeElMenu, LinesOutliveADiscardedOrDeletedTariff)
{
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    clic(generador->boton("Agregar"));
    QTest::mouseClick(generador->caja("tarifa"), Qt::LeftButton);
    teclear("HN");
    QTest::mouseClick(generador->caja("denominacion"), Qt::LeftButton);
    teclear("EJEMPLO Nueva");
    clic(generador->findChild<QCheckBox*>("a_tabla1"));
    QString titulo;
    alAbrirse([&titulo](QWidget& ventana) {
        auto& tabla = dynamic_cast<EditorLineas&>(ventana);
        titulo = tabla.windowTitle();
        EXPECT_EQ(tabla.rejilla()->model()->rowCount(), 1);
        clic(tabla.boton("Cmdaceptar"));
    });
    clic(generador->boton("CmdTabla1"));
    EXPECT_EQ(titulo, "Nueva tabla para la Tarifa HN");
    clic(generador->boton("Editar")); // discards the new tariff
    EXPECT_FALSE(app.db.first(hono_tab, where(hono_tab.tarifa, "HN")));
    EXPECT_EQ(app.db.count(hono_t1, where(hono_t1.tarifa, "HN")), 1);

    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "HA");
    guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::Si);
    clic(generador->boton("Borrar"));
    EXPECT_FALSE(app.db.first(hono_tab, where(hono_tab.tarifa, "HA")));
    EXPECT_EQ(app.db.count(hono_t1, where(hono_t1.tarifa, "HA")), 1);
    generador->close();
}

// A tariff that names no table is renamed alone, with no question about the lines: those left under its old
// code stay there.
TEST_F(GeneradorDesdeElMenu, ATariffWithoutTablesIsRenamedWithoutItsLines)
{
    app.db.execute("UPDATE hono_tab SET a_tabla1 = 0, formula = 'm._D/100' WHERE tarifa = 'HA'");
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    clic(generador->boton("Editar"));
    ASSERT_FALSE(generador->findChild<QCheckBox*>("a_tabla1")->isChecked());
    QLineEdit* codigo = generador->caja("tarifa");
    QTest::mouseClick(codigo, Qt::LeftButton);
    codigo->selectAll();
    teclear("HZ");
    pulsar(Qt::Key_Tab);
    clic(generador->boton("Agregar"));
    EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    EXPECT_TRUE(app.db.first(hono_tab, where(hono_tab.tarifa, "HZ")));
    EXPECT_FALSE(app.db.first(hono_tab, where(hono_tab.tarifa, "HA")));
    EXPECT_EQ(app.db.count(hono_t1, where(hono_t1.tarifa, "HA")), 1);
    EXPECT_EQ(app.db.count(hono_t1, where(hono_t1.tarifa, "HZ")), 0);
    generador->close();
}

// A tariff deleted and then added again under the same code, version and college finds the lines and the
// description it left behind.
TEST_F(GeneradorDesdeElMenu, ATariffAddedAgainFindsTheLinesAndTheDescriptionItLeft)
{
    app.db.execute("DELETE FROM help_tar");
    app.db.execute("INSERT INTO help_tar (tipo, version, colegio, tarifa, descripc, notas) "
                   "VALUES ('1', 'A', 0, 'HA', 'EJEMPLO Honorarios A', 'Texto de entonces')");
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "HA");
    guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::Si);
    clic(generador->boton("Borrar"));
    ASSERT_FALSE(app.db.first(hono_tab, where(hono_tab.tarifa, "HA")));
    EXPECT_EQ(app.db.count(help_tar), 1) << "the description stays";

    clic(generador->boton("Agregar"));
    QTest::mouseClick(generador->caja("tarifa"), Qt::LeftButton);
    teclear("HA");
    QTest::mouseClick(generador->caja("denominacion"), Qt::LeftButton);
    teclear("EJEMPLO Otra vez");
    clic(generador->findChild<QCheckBox*>("a_tabla1"));
    auto* coeficiente = generador->findChild<QComboBox*>("tabla_fa");
    ASSERT_TRUE(coeficiente);
    coeficiente->setFocus();
    for (int i = 0; i < coeficiente->count() && coeficiente->currentData().toString() != "4"; ++i)
        pulsar(Qt::Key_Down);
    QTest::mouseClick(generador->caja("Numero"), Qt::LeftButton);
    teclear("25");
    clic(generador->boton("CmdNumero"));
    clic(generador->boton("Agregar")); // saves it
    ASSERT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);
    ASSERT_TRUE(app.db.first(hono_tab, where(hono_tab.tarifa, "HA")));

    clic(generador->boton("Editar"));
    QStringList limites;
    alAbrirse([&limites](QWidget& ventana) {
        auto& tabla = dynamic_cast<EditorLineas&>(ventana);
        for (int i = 0; i < tabla.rejilla()->model()->rowCount(); ++i)
            limites << tabla.rejilla()->model()->index(i, 0).data().toString();
        clic(tabla.boton("Cmdcancelar"));
    });
    clic(generador->boton("CmdTabla1"));
    EXPECT_EQ(limites, QStringList{"1.000,00"});
    clic(generador->boton("Editar")); // back to browsing, nothing changed

    QString texto;
    alAbrirse([&texto](QWidget& descripcion) {
        texto = descripcion.findChild<QTextEdit*>()->toPlainText();
        clic(descripcion.findChild<QPushButton*>("Cmdcancelar"));
    });
    clic(generador->boton("Cmdhelp1"));
    EXPECT_EQ(texto, "Texto de entonces");
    EXPECT_EQ(app.db.count(help_tar), 1);
    generador->close();
}

// A tariff deleted leaves the generator on a tariff still stored, shown whole: the next one, or the one before
// when the last was deleted; the last tariff of the version gone, the screen is empty.
TEST_F(GeneradorDesdeElMenu, ADeletedTariffLeavesTheScreenOnAStoredOne)
{
    for (const auto& [codigo, nombre] :
         {std::pair{"HB", "EJEMPLO Honorarios B"}, {"HC", "EJEMPLO Honorarios C"}}) {
        Record tarifa = app.db.first(hono_tab, where(hono_tab.tarifa, "HA")).value();
        tarifa.set(hono_tab.tarifa, codigo);
        tarifa.set(hono_tab.denominacion, nombre);
        app.db.insert(hono_tab, tarifa);
    }
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    QApplication::setActiveWindow(generador);
    const auto mostrada = [&] {
        return (generador->caja("tarifa")->text().trimmed() + " " + generador->caja("denominacion")->text())
            .trimmed();
    };
    ASSERT_EQ(mostrada(), "HA EJEMPLO Honorarios A");
    const auto borrar = [&] {
        guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::Si);
        clic(generador->boton("Borrar"));
        EXPECT_TRUE(guion.cumplido());
    };
    borrar();
    EXPECT_EQ(mostrada(), "HB EJEMPLO Honorarios B") << "the next tariff";
    clic(generador->boton("Ultimo"));
    ASSERT_EQ(mostrada(), "HC EJEMPLO Honorarios C");
    borrar();
    EXPECT_EQ(mostrada(), "HB EJEMPLO Honorarios B") << "the one before the last";
    EXPECT_EQ(app.db.count(hono_tab), 1);
    borrar();
    EXPECT_EQ(app.db.count(hono_tab), 0);
    EXPECT_EQ(mostrada(), "");
    // With nothing left there is nothing to delete: nothing is asked.
    clic(generador->boton("Borrar"));
    EXPECT_EQ(guion.mensajes.size(), 3u);
    generador->close();
}

// After a deletion the bar offers the moves there are from where the screen now stands: none from the only
// tariff left, and with none left no move, no picture of a currency and no description.
TEST_F(GeneradorDesdeElMenu, AfterADeletionTheBarMovesOnlyWhereThereIsATariff)
{
    Record tarifa = app.db.first(hono_tab, where(hono_tab.tarifa, "HA")).value();
    tarifa.set(hono_tab.tarifa, "HB");
    tarifa.set(hono_tab.denominacion, "EJEMPLO Honorarios B");
    app.db.insert(hono_tab, tarifa);
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    QApplication::setActiveWindow(generador);
    const auto movimientos = [&] {
        QStringList activos;
        for (const char* nombre : {"Primero", "Anterior", "Siguiente", "Ultimo"})
            if (generador->boton(nombre)->isEnabled())
                activos << nombre;
        return activos.join(',');
    };
    clic(generador->boton("Ultimo"));
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "HB");
    EXPECT_EQ(movimientos(), "Primero,Anterior");
    guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::Si);
    clic(generador->boton("Borrar"));
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "HA");
    EXPECT_EQ(movimientos(), "") << "the only tariff left";
    guion.espera("¿Desea eliminar el registro seleccionado?", Respuesta::Si);
    clic(generador->boton("Borrar"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(movimientos(), "");
    EXPECT_FALSE(generador->findChild<QWidget*>("imagen_moneda")->isVisible());
    bool descrita = false;
    alAbrirse([&descrita](QWidget& ventana) {
        descrita = true;
        ventana.close();
    });
    clic(generador->boton("Cmdhelp1"));
    alAbrirse({});
    EXPECT_FALSE(descrita) << "no description to open";
    generador->close();
}

/// The premium tariffs A and A1, each with a row of its Cc table.
class GeneradorDePrimas : public ConVentana {
protected:
    GeneradorDePrimas()
    {
        for (const char* tabla : {"seguro_t", "segurot1", "segurotk", "segurot3"})
            app.db.execute(QString("DELETE FROM %1").arg(tabla));
        const Status hecho = app.db.transaction([&] {
            if (app.db.count(moneda) == 0)
                referencia::cargarArchivo(app.db, moneda, sourcePath("datos/moneda.csv"));
            for (const char* codigo : {"A", "A1"}) {
                Record tarifa = app.db.newRecord(seguro_t);
                tarifa.set(seguro_t.tarifa, codigo);
                tarifa.set(seguro_t.denominacion, QString("EJEMPLO Prima ") + codigo);
                tarifa.set(seguro_t.formula1, "m._A*m._G");
                tarifa.set(seguro_t.tabla_k, true);
                app.db.insert(seguro_t, tarifa);
                Record fila = app.db.newRecord(segurot1);
                fila.set(segurot1.tabla, codigo);
                fila.set(segurot1.tipo_i, 14);
                app.db.insert(segurot1, fila);
            }
        });
        EXPECT_TRUE(succeeds(hecho));
    }

    GeneradorCodigos* abrirDelMenu()
    {
        elegirDelMenu("Mantenimiento/Prima Regularizable S.R.C./Generador de fórmulas");
        QApplication::processEvents();
        return abierta<GeneradorCodigos>();
    }

    static QCheckBox* casilla(QWidget& ventana, const char* nombre)
    {
        return ventana.findChild<QCheckBox*>(nombre);
    }
};

// The premium generator's Find lists every premium tariff, having no versions, under "Tarifa" and
// "Denominación", and starts on the first code that begins with the one in the tariff box.
TEST_F(GeneradorDePrimas, FindListsEveryPremiumTariffAndStartsOnTheBoxsCode)
{
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "A");
    const auto buscar = [&](int elegir, int empieza) {
        alAbrirse([&](QWidget& picker) {
            auto* rejilla = picker.findChild<QTableView*>("Grid1");
            ASSERT_TRUE(rejilla);
            EXPECT_EQ(rejilla->model()->headerData(0, Qt::Horizontal).toString(), "Tarifa");
            EXPECT_EQ(rejilla->model()->headerData(1, Qt::Horizontal).toString(), "Denominación");
            ASSERT_EQ(rejilla->model()->rowCount(), 2);
            EXPECT_EQ(rejilla->currentIndex().row(), empieza);
            clicCelda(rejilla, elegir, 0);
            clic(picker.findChild<QPushButton*>("Cmdaceptar"));
        });
        clic(generador->boton("Buscar"));
        QApplication::processEvents();
    };
    buscar(1, 0); // "A" begins both codes: the first, in code order
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "A1");
    buscar(1, 1);
    EXPECT_EQ(generador->caja("denominacion")->text().trimmed(), "EJEMPLO Prima A1");
    generador->close();
}

/// A coded quota tariff of the college that uses its list E2 only.
class GeneradorPorCodigos : public ConVentana {
protected:
    GeneradorPorCodigos()
    {
        const Status hecho = app.db.transaction([&] {
            sinTarifasPorCodigos(app, {&moneda});
            Record tarifa = tarifaPorCodigos(app, "EB", app.ajustes._ncolegio, "EJEMPLO Por listas");
            tarifa.set(t_hono_t.formula, "m._E2");
            tarifa.set(t_hono_t.e_tabla_2, true);
            app.db.insert(t_hono_t, tarifa);
            for (const auto& [subtabla, version, colegio, tipo] :
                 {std::tuple{1, "C", app.ajustes._ncolegio, "Uno"},
                  {2, "C", app.ajustes._ncolegio, "Dos"},
                  {2, "A", 0, "Otra"}}) {
                Record fila = app.db.newRecord(t_honot2);
                fila.set(t_honot2.tarifa, "EB");
                fila.set(t_honot2.subtabla, subtabla);
                fila.set(t_honot2.version, version);
                fila.set(t_honot2.colegio, colegio);
                fila.set(t_honot2.tipo, tipo);
                app.db.insert(t_honot2, fila);
            }
        });
        EXPECT_TRUE(succeeds(hecho));
    }
};

// Renaming a tariff that uses list E2 only renames that list's rows of its version and college, no others.
TEST_F(GeneradorPorCodigos, RenamingTakesAlongTheRowsOfItsOwnListOnly)
{
    elegirDelMenu("Mantenimiento/C.I.P. (Códigos)/Generador de Fórmulas");
    QApplication::processEvents();
    auto* generador = abierta<GeneradorCodigos>();
    ASSERT_TRUE(generador);
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "EB");
    clic(generador->boton("Editar"));
    escribirOtroCodigo(*generador, guion, "EZ");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);
    EXPECT_TRUE(app.db.first(t_hono_t, where(t_hono_t.tarifa, "EZ")));
    const auto codigoDe = [&](const char* tipo) {
        const auto fila = app.db.first(t_honot2, where(t_honot2.tipo, tipo));
        return fila ? (*fila)[t_honot2.tarifa].trimmed() : QString("?");
    };
    EXPECT_EQ(codigoDe("Dos"), "EZ");
    EXPECT_EQ(codigoDe("Uno"), "EB") << "list E1";
    EXPECT_EQ(codigoDe("Otra"), "EB") << "another version";

    // A formula that ends in an operator is refused before the code and the name are looked at.
    clic(generador->boton("Agregar"));
    clic(generador->findChild<QCheckBox*>("e_tabla_2"));
    clic(generador->boton("SimboloE2"));
    clic(generador->boton("Simbolo+"));
    guion.espera("La fórmula del cálculo de Honorarios no es correcta");
    clic(generador->boton("Agregar"));
    EXPECT_EQ(guion.mensajes.back().titulo, "Error en Macro de fórmula");
    EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Alta);
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->close();
}

// The premium tariffs are browsed in the order they were stored, not by code: stored again, "A" comes last.
TEST_F(GeneradorDePrimas, TheTariffsAreBrowsedInTheOrderTheyWereStored)
{
    const auto a = app.db.first(seguro_t, where(seguro_t.tarifa, "A"));
    ASSERT_TRUE(a);
    Record copia = *a;
    app.db.execute("DELETE FROM seguro_t WHERE tarifa = 'A'");
    app.db.insert(seguro_t, copia);

    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "A1");
    clic(generador->boton("Siguiente"));
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "A");
    clic(generador->boton("Primero"));
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "A1");
    generador->close();
}

// Add refuses in two lines; in edit mode the flags enable their operands at once, "C Dato:" none, and G, Fijo
// and Porc stand enabled whatever the flags; "Según tabla" takes the minimum box out of reach.
TEST_F(GeneradorDePrimas, NoNewTariffsAndTheFlagsInEditMode)
{
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    EXPECT_EQ(generador->windowTitle(),
              "Generador de fórmulas para el cálculo de la prima complementaria (MUSAAT)");
    const QString negativa =
        "El generador de formulas para la Prima regularizable del\nS.R.C. MUSAAT no admite nuevas "
        "Tarifas";
    guion.espera(negativa);
    clic(generador->boton("Agregar"));
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].texto, negativa);
    EXPECT_EQ(guion.mensajes[0].titulo, "Nueva Tarifa");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Stop);
    EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "A");

    clic(generador->boton("Editar"));
    for (const char* siempre : {"SimboloG", "SimboloFijo", "SimboloPorc"})
        EXPECT_TRUE(generador->boton(siempre)->isEnabled()) << siempre;
    EXPECT_FALSE(generador->boton("SimboloB")->isEnabled());
    EXPECT_FALSE(generador->caja("label_tabla_cc")->isVisible());
    clic(casilla(*generador, "tabla_cc"));
    EXPECT_TRUE(generador->boton("SimboloB")->isEnabled());
    EXPECT_TRUE(generador->caja("label_tabla_cc")->isVisible());
    clic(casilla(*generador, "c_dato"));
    EXPECT_TRUE(generador->caja("label_dato")->isVisible());
    EXPECT_FALSE(generador->boton("SimboloC"));

    QLineEdit* minimo = generador->caja("tminimo");
    EXPECT_TRUE(minimo->isEnabled());
    clic(casilla(*generador, "minimo"));
    EXPECT_FALSE(minimo->isEnabled());
    clic(casilla(*generador, "minimo"));
    EXPECT_TRUE(minimo->isEnabled());

    // A datum is no operand of the premium: its formula is refused on save.
    clic(generador->boton("CmdBorrarFormula"));
    QTest::mouseClick(generador->caja("formula"), Qt::LeftButton);
    teclear("m._C*2");
    guion.espera("La fórmula de la Prima complementaria no es correcta");
    clic(generador->boton("Agregar"));
    ASSERT_EQ(guion.mensajes.size(), 2u);
    EXPECT_EQ(guion.mensajes[1].titulo, "Error en Macro de fórmula");
    EXPECT_EQ(guion.mensajes[1].icono, Icono::Stop);
    EXPECT_EQ(enfocado(), "formula") << "the user is put back in the formula to mend it";
    EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Edicion);
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->close();
}

// Each refusal of the premium screen puts the user where to mend it: an existing code emptied, and then saved
// empty, sends him back to the code box; a new code accepted over a formula that is not valid sends him to the
// formula with the old code back in its box.
TEST_F(GeneradorDePrimas, ARefusedCodeOrFormulaPutsTheUserWhereToMendIt)
{
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    clic(generador->boton("Editar"));
    QLineEdit* codigo = generador->caja("tarifa");
    ASSERT_EQ(codigo->text().trimmed(), "A");

    guion.espera("Tarifa desconocida");
    reescribir(codigo, "");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Datos insuficientes");
    EXPECT_EQ(enfocado(), "tarifa");

    guion.espera("Se desconoce la Tarifa");
    clic(generador->boton("Agregar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Datos incompletos");
    EXPECT_EQ(enfocado(), "tarifa");
    EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Edicion);

    reescribir(codigo, "A");
    clic(generador->boton("CmdBorrarFormula"));
    QTest::mouseClick(generador->caja("formula"), Qt::LeftButton);
    teclear("m._A*");
    guion.espera("¿Desea modificar los epígrafes de las tablas auxiliares?", Respuesta::Si);
    guion.espera("La fórmula de la Prima complementaria no es correcta");
    reescribir(codigo, "B");
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(codigo->text().trimmed(), "A");
    EXPECT_EQ(enfocado(), "formula");
    EXPECT_TRUE(app.db.first(segurot1, where(segurot1.tabla, "A")));
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->close();
}

// The guarantee tiers open on their flag alone; the other tables want the tariff's name as well, and a save
// wants it too.
TEST_F(GeneradorDePrimas, TheGuaranteeTiersOpenWithoutTheNameTheOtherTablesDoNot)
{
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    clic(generador->boton("Editar"));
    QLineEdit* nombre = generador->caja("denominacion");
    QTest::mouseClick(nombre, Qt::LeftButton);
    nombre->selectAll();
    pulsar(Qt::Key_Delete);

    guion.espera("No se ha seleccionado tabla asociada");
    clic(generador->boton("CmdTabla_coef_g"));
    clic(casilla(*generador, "coef_g"));
    QString abierta;
    alAbrirse([&abierta](QWidget& tabla) {
        abierta = tabla.windowTitle();
        tabla.close();
    });
    clic(generador->boton("CmdTabla_coef_g"));
    EXPECT_EQ(abierta, "MUSAAT. Garantías");

    guion.espera("Identificación de la tarifa o denominación incompleta");
    clic(generador->boton("CmdTabla_tabla_k"));
    ASSERT_TRUE(generador->focusWidget());
    EXPECT_EQ(generador->focusWidget()->objectName(), "tarifa");

    guion.espera("Se desconoce la denominación de la Tarifa");
    clic(generador->boton("Agregar"));
    EXPECT_EQ(guion.mensajes.back().titulo, "Datos incompletos");
    EXPECT_EQ(generador->focusWidget()->objectName(), "denominacion");
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
    generador->close();
}

// A new code for A goes to A's rows only: A1's keep theirs.
TEST_F(GeneradorDePrimas, RenamingATariffLeavesTheRowsOfACodeThatBeginsWithIt)
{
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "A");
    clic(generador->boton("Editar"));
    escribirOtroCodigo(*generador, guion, "Z");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);
    EXPECT_TRUE(app.db.first(seguro_t, where(seguro_t.tarifa, "Z")));
    EXPECT_EQ(app.db.count(segurot1, where(segurot1.tabla, "Z")), 1);
    EXPECT_EQ(app.db.count(segurot1, where(segurot1.tabla, "A1")), 1);
    EXPECT_EQ(app.db.count(segurot1, where(segurot1.tabla, "A")), 0);
    // Shown under its new code, in its place in the stored order: still the first.
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "Z");
    clic(generador->boton("Siguiente"));
    EXPECT_EQ(generador->caja("tarifa")->text().trimmed(), "A1");
    generador->close();
}

/// One tariff of each family, in each version, with every switch ticked, so that every operand button is on
/// while it is edited.
class BotonesDeOperandos : public ConVentana {
protected:
    BotonesDeOperandos()
    {
        for (const char* tabla : {"hono_tab", "t_hono_t", "seguro_t"})
            app.db.execute(QString("DELETE FROM %1").arg(tabla));
        const Status hecho = app.db.transaction([&] {
            if (app.db.count(moneda) == 0)
                referencia::cargarArchivo(app.db, moneda, sourcePath("datos/moneda.csv"));
            for (const Table* tabla : std::initializer_list<const Table*>{&hono_tab, &t_hono_t, &seguro_t})
                for (const char* version : {"A", "N", "C"}) {
                    Record fila = app.db.newRecord(*tabla);
                    for (const FieldBase* campo : tabla->fields())
                        if (campo->type() == Value::Type::Logical)
                            fila.setValue(*campo, true);
                    fila.setValue(*tabla->field(u"tarifa"), "EJ");
                    fila.setValue(*tabla->field(u"denominacion"), "EJEMPLO Todos los datos");
                    if (const FieldBase* campo = tabla->field(u"version")) {
                        fila.setValue(*campo, version);
                        fila.setValue(*tabla->field(u"colegio"),
                                      QString(version) == "C" ? app.ajustes._ncolegio : 0);
                    } else if (QString(version) != "A") {
                        continue;
                    }
                    app.db.insert(*tabla, fila);
                }
        });
        EXPECT_TRUE(succeeds(hecho));
    }
};

// Each generator's operand buttons, found by their captions, put into the formula box the operand as the
// family writes it; a caption that inserts the text of another family's operand would give a formula that
// the calculator refuses.
TEST_F(BotonesDeOperandos, EachCaptionInsertsItsFamilysOperand)
{
    using Botones = std::vector<std::pair<QString, QString>>;
    const struct {
        const char* entrada;
        Botones botones;
    } generadores[] = {
        {"Mantenimiento/Costes profesionales/Generador de formulas",
         {{"A", "m._A"},
          {"B", "m._B"},
          {"C", "m._C"},
          {"D", "m._D"},
          {"E", "m._E"},
          {"Fa", "m._Fa"},
          {"Ca", "m._Ca"},
          {"Ci", "m._Ci"}}},
        {"Mantenimiento/C.I.P. (Códigos)/Generador de Fórmulas",
         {{"A", "m._A"},
          {"B", "m._B"},
          {"C", "m._C"},
          {"PEM", "m._PEM"},
          {"E1", "m._E1"},
          {"E2", "m._E2"},
          {"CC", "m._CC"},
          {"Fa", "m._FA"},
          {"Ca", "m._CA"},
          {"CI", "m._Ci"}}},
        {"Mantenimiento/Prima Regularizable S.R.C./Generador de fórmulas",
         {{"A", "m._A"},
          {"B", "m._B"},
          {"E", "m._E"},
          {"G", "m._G"},
          {"PEM", "m._PEM"},
          {"Fijo", "m._fijo"},
          {"Porc", "m._porc"}}},
    };
    for (const auto& generador : generadores) {
        SCOPED_TRACE(generador.entrada);
        elegirDelMenu(generador.entrada);
        QApplication::processEvents();
        auto* ventana = abierta<GeneradorDeTarifas>();
        ASSERT_TRUE(ventana);
        clic(ventana->boton("Editar"));
        ASSERT_EQ(ventana->modo(), GeneradorDeTarifas::Modo::Edicion);
        QLineEdit* formula = ventana->caja("formula");
        ASSERT_TRUE(formula);
        for (const auto& [rotulo, texto] : generador.botones) {
            SCOPED_TRACE(rotulo.toStdString());
            QPushButton* boton = nullptr;
            for (QPushButton* candidato : ventana->findChildren<QPushButton*>())
                if (candidato->text().remove('&') == rotulo && candidato->isVisible())
                    boton = candidato;
            ASSERT_TRUE(boton);
            clic(ventana->boton("CmdBorrarFormula"));
            clic(boton);
            EXPECT_EQ(formula->text(), texto);
            EXPECT_EQ(enfocado(), "formula");
        }
        guion.espera("¿Desea grabar los cambios realizados?", Respuesta::No);
        ventana->close();
        QApplication::processEvents();
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A renamed fee tariff takes along the lines of its own version and college in the tables it uses only: the
// lines of the same code under another version or college, and those of a table it does not use, keep it,
// though they share the code and the coefficient. The lines are those stored when the code is changed,
// another workstation's added after the generator opened among them.
TEST_F(GeneradorDesdeElMenu, ARenameTakesAlongOnlyTheLinesOfTheTariffsOwnVersionAndCollege)
{
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    const Status hecho = app.db.transaction([&] {
        for (const auto& [version, colegio] : {std::pair{"C", 37}, {"N", 0}, {"A", 0}}) {
            Record linea = app.db.newRecord(hono_t1);
            linea.set(hono_t1.tarifa, "HA");
            linea.set(hono_t1.version, version);
            linea.set(hono_t1.colegio, colegio);
            linea.set(hono_t1.hasta, 1000);
            app.db.insert(hono_t1, linea);
        }
        Record lista = app.db.newRecord(hono_t2);
        lista.set(hono_t2.tarifa, "HA");
        lista.set(hono_t2.version, "A");
        lista.set(hono_t2.tipo, "Vivienda");
        app.db.insert(hono_t2, lista);
    });
    ASSERT_TRUE(succeeds(hecho));
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "HA");
    clic(generador->boton("Editar"));
    escribirOtroCodigo(*generador, guion, "HZ");
    pulsar(Qt::Key_Tab);
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(generador->modo(), GeneradorDeTarifas::Modo::Consulta);

    QStringList primera;
    for (const Record& linea : app.db.select(hono_t1, Filter().orderBy(hono_t1.version)))
        primera << linea[hono_t1.tarifa].trimmed() + "/" + linea[hono_t1.version];
    EXPECT_EQ(primera, QStringList({"HZ/A", "HZ/A", "HA/C", "HA/N"}));
    EXPECT_EQ(app.db.first(hono_t2).value()[hono_t2.tarifa], "HA") << "a table the tariff does not use";
    generador->close();
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// A tariff of the member's college renames the lines of its list 3 under the college's code as well.
TEST_F(GeneradorDesdeElMenu, ACollegesTariffRenamesTheLinesOfItsListThree)
{
    const int colegio = app.ajustes._ncolegio;
    const Status hecho = app.db.transaction([&] {
        Record tarifa = app.db.newRecord(hono_tab);
        tarifa.set(hono_tab.tarifa, "HC");
        tarifa.set(hono_tab.version, "C");
        tarifa.set(hono_tab.colegio, colegio);
        tarifa.set(hono_tab.denominacion, "EJEMPLO Del colegio");
        tarifa.set(hono_tab.formula, "m._E*10");
        tarifa.set(hono_tab.e_tabla3, true);
        app.db.insert(hono_tab, tarifa);
        for (const int suyo : {colegio, 0}) {
            Record linea = app.db.newRecord(hono_t3);
            linea.set(hono_t3.tarifa, "HC");
            linea.set(hono_t3.version, "C");
            linea.set(hono_t3.colegio, suyo);
            linea.set(hono_t3.hasta, suyo ? "Del colegio" : "De ninguno");
            app.db.insert(hono_t3, linea);
        }
    });
    ASSERT_TRUE(succeeds(hecho));
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    auto* versiones = generador->findChild<QComboBox*>("Versiones");
    versiones->setFocus();
    pulsar(Qt::Key_Home);
    ASSERT_EQ(versiones->currentData().toString(), "C");
    ASSERT_EQ(generador->caja("tarifa")->text().trimmed(), "HC");
    clic(generador->boton("Editar"));
    escribirOtroCodigo(*generador, guion, "HK");
    pulsar(Qt::Key_Tab);
    ASSERT_TRUE(guion.cumplido());
    QStringList lineas;
    for (const Record& linea : app.db.select(hono_t3, Filter().orderBy(hono_t3.hasta)))
        lineas << linea[hono_t3.hasta] + ":" + linea[hono_t3.tarifa].trimmed();
    EXPECT_EQ(lineas, QStringList({"De ninguno:HC", "Del colegio:HK"}));
    generador->close();
}

// The premium generator gives up an edit the same way.
TEST_F(GeneradorDePrimas, GivingUpWithTheCodeStillInItsBoxAsksOnlyAboutTheChanges)
{
    GeneradorCodigos* generador = abrirDelMenu();
    ASSERT_TRUE(generador);
    abandonarConElCodigo(*generador, guion);
    EXPECT_TRUE(app.db.exists(seguro_t.tarifa, "A"));
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Agregar pressed by its key saves as a click on it does: a code typed over the tariff's own and still in its
// box asks about the tables' lines, which follow it on Yes, and a name just typed is stored.
TEST_F(GeneradorDesdeElMenu, AgregarByItsKeySavesWhatIsStillInItsBox)
{
    GeneradorFormulas* generador = honorarios();
    ASSERT_TRUE(generador);
    mostrarActiva(*generador);
    clic(generador->boton("Editar"));
    QLineEdit* nombre = generador->caja("denominacion");
    QTest::mouseClick(nombre, Qt::LeftButton);
    nombre->selectAll();
    teclear("EJEMPLO Otro nombre");
    escribirOtroCodigo(*generador, guion, "HZ");
    pulsar(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return generador->modo() == GeneradorDeTarifas::Modo::Consulta; }, 5000));
    EXPECT_TRUE(guion.cumplido());
    const auto guardada = app.db.first(hono_tab, where(hono_tab.tarifa, "HZ"));
    ASSERT_TRUE(guardada);
    EXPECT_EQ((*guardada)[hono_tab.denominacion], "EJEMPLO Otro nombre");
    EXPECT_EQ(app.db.count(hono_t1, where(hono_t1.tarifa, "HZ")), 1) << "the lines follow the new code";
    EXPECT_FALSE(app.db.first(hono_tab, where(hono_tab.tarifa, "HA")));
}

} // namespace
} // namespace tavorix::test
