#include "clases/pantallas/directorio.h"
#include "clases/pantallas/impresion.h"
#include "forms/directory/ficha_colegiado.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

namespace tavorix::test {
namespace {

class FichaColegiadoTest : public ConPantallas {
protected:
    std::unique_ptr<FichaColegiado> abrirColegiado(const Apertura& apertura)
    {
        return abrirFicha<FichaColegiado>(pantallas::fichaColegiado, apertura);
    }

    void escribir(FichaColegiado& ficha, const FieldBase& campo, const QString& texto)
    {
        ficha.control(campo)->widget()->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        teclear(texto);
        pulsar(Qt::Key_Tab);
    }

    QString archivoAjustes() const
    {
        QFile archivo(app.carpetas.ruta(ajustes::archivoAjustes));
        return archivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(archivo.readAll()) : QString();
    }
};

// Each refused save turns to the page of the box it names and puts the user there, whichever page he saved
// from; where the check has a correction, the box holds it.
TEST_F(FichaColegiadoTest, ARefusedSaveTurnsToThePageOfTheBoxItNames)
{
    struct Caso {
        const FieldBase& vaciado;
        QString mensaje;
        QString pagina;
        QString foco;
        QString corregido;
    };
    const Caso casos[] = {
        {personal.apellido1, "Nombre y/o apellidos de Colegiado incompleto", "Datos Personales", "nombre", ""},
        {personal.dni_nif, "El N.I.F. del Colegiado no puede quedar vacio", "Datos Personales", "dni_nif", ""},
        {personal.colegiado, "El campo Nº de Colegiado no puede quedar vacio", "Datos Colegiales", "colegiado",
         "0"},
        {personal.coef_malus, "El campo Coeficiente personal no puede quedar vacio", "Datos Colegiales",
         "coef_malus", "1,00"},
        {personal.titulacion, "Se desconoce la titulación", "Datos Colegiales", "titulacion",
         "Arquitecto Técnico"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensaje.toStdString());
        auto ficha = abrirColegiado({Accion::Editar, "00001"});
        ASSERT_TRUE(ficha);
        auto* paginas = ficha->findChild<QTabWidget*>("Pageframe1");
        const auto clicPagina = [paginas](const QString& titulo) {
            for (int i = 0; i < paginas->count(); ++i)
                if (paginas->tabText(i).remove('&') == titulo)
                    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                                      paginas->tabBar()->tabRect(i).center());
        };
        clicPagina(caso.pagina);
        QWidget* caja = ficha->control(caso.vaciado)->widget();
        QTest::mouseClick(caja, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        pulsar(Qt::Key_Tab);
        clicPagina(caso.pagina == "Datos Personales" ? "Datos Colegiales" : "Datos Personales");

        guion.espera(caso.mensaje);
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_EQ(paginas->tabText(paginas->currentIndex()).remove('&'), caso.pagina);
        EXPECT_EQ(enfocado(), caso.foco);
        if (!caso.corregido.isEmpty()) {
            EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text().trimmed(), caso.corregido);
        }
    }
}

TEST_F(FichaColegiadoTest, OnFirstRunThePrincipalIsMadeAndTheSettingsNameHimOnlyOnceHisRowIsStored)
{
    app.db.execute("DELETE FROM personal");
    app.ajustes._colpral = "00009";
    auto ficha = abrirColegiado({Accion::Editar});
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->control(personal.codigo)->valor().toText(), "00001");
    EXPECT_EQ(ficha->control(personal.colegio)->valor().toText(), app.ajustes._nombrecol);
    EXPECT_EQ(ficha->control(personal.modo_ejerc)->valor().toText(), "1");
    EXPECT_EQ(ficha->windowTitle(), "Datos del Colegiado  [Nuevo]");

    escribir(*ficha, personal.nombre, "Íñigo");
    escribir(*ficha, personal.apellido1, "Peña");
    guion.espera("Nombre y/o apellidos de Colegiado incompleto");
    EXPECT_FALSE(ficha->validar());
    EXPECT_EQ(enfocado(), "nombre");
    escribir(*ficha, personal.apellido2, "Sáez");
    escribir(*ficha, personal.dni_nif, "12345678Z");
    escribir(*ficha, personal.colegiado, "812");

    // Each refused check leaves its correction in the box; the next save passes it.
    guion.espera("El campo Coeficiente personal no puede quedar vacio");
    EXPECT_FALSE(ficha->validar());
    EXPECT_EQ(ficha->control(personal.coef_malus)->valor().toNumber(), Decimal(1));
    guion.espera("Se desconoce la titulación");
    EXPECT_FALSE(ficha->validar());
    EXPECT_EQ(ficha->control(personal.titulacion)->valor().toText(), "Arquitecto Técnico");

    // A failed write leaves the settings as they were.
    estropear(app, personal);
    guion.espera("Fallo al actualizar la tabla:");
    EXPECT_FALSE(ficha->validar());
    EXPECT_EQ(app.ajustes._colpral, "00009");
    EXPECT_FALSE(archivoAjustes().contains("_colpral=00001"));

    reparar(app, personal);
    EXPECT_TRUE(ficha->validar());
    EXPECT_EQ(app.ajustes._colpral, "00001");
    EXPECT_TRUE(archivoAjustes().contains("_colpral=00001"));
    const Record guardado = app.db.find(personal.codigo, "00001").value();
    EXPECT_TRUE(guardado[personal.principal]);
    // The college he is given comes with its code, which the commissions compare with the current college.
    EXPECT_EQ(guardado[personal.cod_col], app.ajustes._ncolegio);
    EXPECT_EQ(ficha->windowTitle(), "Datos del Colegiado Íñigo Peña Sáez [" + app.ajustes._nombrecol + "]");
}

// The caption names the member's college as soon as he has one, also one that the save's check gives him, and
// on every return to the card.
TEST_F(FichaColegiadoTest, TheCaptionNamesTheCollegeTheCheckGives)
{
    auto ficha = abrirColegiado({Accion::Nuevo});
    ASSERT_TRUE(ficha);
    QApplication::setActiveWindow(ficha.get());
    escribir(*ficha, personal.nombre, "Luis");
    escribir(*ficha, personal.apellido1, "Gil");
    escribir(*ficha, personal.apellido2, "Paz");
    escribir(*ficha, personal.dni_nif, "12345678Z");
    escribir(*ficha, personal.colegiado, "815");
    escribir(*ficha, personal.coef_malus, "1");
    ASSERT_EQ(ficha->windowTitle(), "Datos del Colegiado Luis Gil Paz []");

    guion.espera("Se desconoce el Colegio de adcripción");
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(ficha->isVisible());
    const QString titulo = "Datos del Colegiado Luis Gil Paz [" + app.ajustes._nombrecol + "]";
    EXPECT_EQ(ficha->windowTitle(), titulo);

    QWidget otra;
    otra.show();
    QApplication::setActiveWindow(&otra);
    QApplication::setActiveWindow(ficha.get());
    QApplication::processEvents();
    EXPECT_EQ(ficha->windowTitle(), titulo);
}

// Member and mutual numbers and years are read as they are written on a card: "1204", never "1.204".
TEST_F(FichaColegiadoTest, NumbersThatNameSomethingShowNoThousandsPoint)
{
    auto ficha = abrirColegiado({Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    const auto texto = [&](const FieldBase& campo) {
        return qobject_cast<QLineEdit*>(ficha->control(campo)->widget())->text();
    };
    EXPECT_EQ(texto(personal.colegiado), "1204");
    EXPECT_EQ(texto(personal.num_mut), "40512");
    EXPECT_EQ(qobject_cast<QAbstractSpinBox*>(ficha->control(personal.garantia_a)->widget())->text(), "2024");
    EXPECT_EQ(texto(personal.coef_malus), "1,00");
}

TEST_F(FichaColegiadoTest, WithoutACodeTheCardShowsThePrincipalOrSaysItCannot)
{
    auto principal = abrirColegiado({Accion::Editar});
    ASSERT_TRUE(principal);
    EXPECT_EQ(principal->windowTitle(), "Datos del Colegiado Begoña Núñez Arroyo [SALAMANCA]");

    // An empty code is a code: the first member in code order.
    auto primero = abrirColegiado({Accion::Ver, ""});
    EXPECT_EQ(primero->control(personal.codigo)->valor().toText(), "00001");

    app.db.execute("UPDATE personal SET principal = 0");
    guion.espera("Parámetro de código desconocido");
    auto ninguno = abrirColegiado({Accion::Editar});
    EXPECT_TRUE(ninguno->cerradoAlAbrir());
}

TEST_F(FichaColegiadoTest, TheGuaranteesAreTheYearsTiersOrTheMembersOwn)
{
    app.db.execute("DELETE FROM segurotg");
    app.db.execute(R"(INSERT INTO segurotg (garantia, garan_euro, anualidad) VALUES
        (50000000, 300506.05, 2024), (25000000, 150253.03, 2024), (10000000, 60101.21, 2023))");
    app.db.execute("UPDATE personal SET garantia_e = 1234.5, garantia_a = 2024 WHERE codigo = '00002'");
    auto ficha = abrirColegiado({Accion::Editar, "00002"});
    QComboBox* garantias = ficha->garantias();
    ASSERT_EQ(garantias->count(), 2);
    EXPECT_EQ(garantias->itemText(0), "150,253.03");
    EXPECT_EQ(garantias->itemText(1), "300,506.05");

    garantias->setFocus();
    pulsar(Qt::Key_Down);
    EXPECT_EQ(ficha->fila()[personal.garantia], 25000000);
    EXPECT_EQ(ficha->fila()[personal.garantia_e], *Decimal::parse(std::string_view("150253.03")));

    // The year is spun between 2000 and 2050: a year outside them cannot be typed.
    escribir(*ficha, personal.garantia_a, "1850");
    EXPECT_EQ(ficha->fila()[personal.garantia_a], 2024);
    escribir(*ficha, personal.garantia_a, "2030");
    EXPECT_EQ(ficha->fila()[personal.garantia_a], 2030);
    ASSERT_EQ(garantias->count(), 1);
    EXPECT_EQ(garantias->itemText(0), "150,253.03");
}

TEST_F(FichaColegiadoTest, PrintingWithARefusedSaveShowsTheCheckAndPrintsNothing)
{
    auto ficha = abrirColegiado({Accion::Editar, "00002"});
    escribir(*ficha, personal.dni_nif, "");
    guion.espera("¿Desea confirmar los datos del Colegiado?", Respuesta::Si);
    guion.espera("El N.I.F. del Colegiado no puede quedar vacio");
    bool impreso = false;
    alAbrirse([&](QWidget& ventana) {
        impreso = true;
        ventana.close();
    });
    ficha->imprimir();
    EXPECT_FALSE(impreso);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_TRUE(ficha->isVisible());
}

TEST_F(FichaColegiadoTest, TheQuotaClassShowsForItsOwnCollegeAloneAndTheCodeFollowsTheName)
{
    // Chosen in the box, the college is known by its name, whatever code the installation gives it.
    app.db.execute("INSERT INTO colegios (codigo, cod_provin, provincia, rgn) VALUES ('08', 8, 'VILTANO', 1)");
    auto ficha = abrirColegiado({Accion::Editar, "00002"});
    auto* colegio = qobject_cast<QComboBox*>(ficha->control(personal.colegio)->widget());
    QWidget* cuota = ficha->control(personal.tipocuota)->widget();
    ASSERT_TRUE(colegio);
    QTabBar* pestanas = ficha->findChild<QTabWidget*>()->tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
    const auto elegir = [&](const QString& nombre) {
        colegio->setFocus();
        teclear(nombre);
        EXPECT_EQ(colegio->currentText(), nombre);
        pulsar(Qt::Key_Tab);
    };
    elegir("VILTANO");
    EXPECT_EQ(ficha->fila()[personal.cod_col], 8);
    EXPECT_FALSE(cuota->isHidden());
    elegir("TOLEDO");
    EXPECT_EQ(ficha->fila()[personal.cod_col], 45);
    EXPECT_TRUE(cuota->isHidden());
}

TEST_F(FichaColegiadoTest, TheOtherInsurersNameTakesNoMoreThanTheRecordKeeps)
{
    auto ficha = abrirColegiado({Accion::Editar, "00002"});
    QTabBar* pestanas = ficha->findChild<QTabWidget*>()->tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
    // The insurer's name is typed only while the other insurance is ticked.
    auto* aseguradora = qobject_cast<QLineEdit*>(ficha->control(personal.nomb_segur)->widget());
    EXPECT_FALSE(aseguradora->isEnabled());
    clic(qobject_cast<QAbstractButton*>(ficha->control(personal.otro_segur)->widget()));
    ASSERT_TRUE(aseguradora->isEnabled());
    aseguradora->setFocus();
    teclear("Mutua de Previsiones Sociales");
    EXPECT_EQ(aseguradora->text(), QString("Mutua de Previsiones Sociales").left(personal.nomb_segur.width()));
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(ficha->fila()[personal.nomb_segur], aseguradora->text());

    // Unticking the other insurance forgets its insurer and closes the box again.
    clic(qobject_cast<QAbstractButton*>(ficha->control(personal.otro_segur)->widget()));
    EXPECT_EQ(ficha->fila()[personal.nomb_segur].trimmed(), "");
    EXPECT_EQ(aseguradora->text().trimmed(), "");
    EXPECT_FALSE(aseguradora->isEnabled());
}

// The guarantee's year is chosen while a member is typed or changed, never while he is only shown.
TEST_F(FichaColegiadoTest, TheGuaranteesYearIsChosenOnlyWhileTheMemberIsTyped)
{
    for (const auto& [accion, abierto] : {std::pair{Accion::Nuevo, true},
                                          {Accion::Editar, true},
                                          {Accion::Ver, false},
                                          {Accion::Borrar, false}}) {
        SCOPED_TRACE(int(accion));
        auto ficha = abrirColegiado({accion, accion == Accion::Nuevo ? QString() : QString("00002")});
        ASSERT_TRUE(ficha);
        QTabBar* pestanas = ficha->findChild<QTabWidget*>()->tabBar();
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
        QWidget* ejercicio = ficha->control(personal.garantia_a)->widget();
        ASSERT_TRUE(ejercicio->isVisible());
        EXPECT_EQ(ejercicio->isEnabled(), abierto);
    }
}

// Each accepted save of the principal member writes the settings file anew, also one in which nothing was
// typed; a save of another member leaves it alone.
TEST_F(FichaColegiadoTest, EverySaveOfThePrincipalWritesTheSettingsAnew)
{
    const QString archivo = app.carpetas.ruta(ajustes::archivoAjustes);
    const QDateTime anteayer = QDateTime::currentDateTime().addDays(-2);
    const auto fechar = [&] {
        ASSERT_TRUE(ajustes::guardar(app));
        QFile viejo(archivo);
        ASSERT_TRUE(viejo.open(QIODevice::ReadWrite));
        ASSERT_TRUE(viejo.setFileTime(anteayer, QFileDevice::FileModificationTime));
    };
    fechar();
    auto principal = abrirColegiado({Accion::Editar});
    ASSERT_TRUE(principal);
    const QString codigo = principal->control(personal.codigo)->valor().toText();
    clic(principal->boton("Cmdaceptar1"));
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.back().texto.toStdString();
    EXPECT_GT(QFileInfo(archivo).lastModified(), anteayer.addDays(1));
    EXPECT_TRUE(archivoAjustes().contains("_colpral=" + codigo));

    fechar();
    const QString otro =
        app.db.scalar("SELECT codigo FROM personal WHERE NOT principal ORDER BY codigo").toText();
    ASSERT_FALSE(otro.isEmpty());
    auto ficha = abrirColegiado({Accion::Editar, otro});
    ASSERT_TRUE(ficha);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_LT(QFileInfo(archivo).lastModified(), anteayer.addDays(1));
}

// The guarantee box says in its tooltip, in euros, the amount that it holds: the member's own when the card
// opens, the tier chosen afterwards.
TEST_F(FichaColegiadoTest, TheGuaranteesTooltipNamesTheAmountHeldInEuros)
{
    app.db.execute("DELETE FROM segurotg");
    app.db.execute(R"(INSERT INTO segurotg (garantia, garan_euro, anualidad) VALUES
        (50000000, 300506.05, 2024), (25000000, 150253.03, 2024))");
    app.db.execute("UPDATE personal SET garantia_e = 1234.5, garantia_a = 2024 WHERE codigo = '00002'");
    auto ficha = abrirColegiado({Accion::Editar, "00002"});
    QComboBox* garantias = ficha->garantias();
    EXPECT_EQ(garantias->toolTip(), "1,234.50 Euros");
    garantias->setFocus();
    pulsar(Qt::Key_Down);
    pulsar(Qt::Key_Down);
    EXPECT_EQ(ficha->fila()[personal.garantia], 50000000);
    EXPECT_EQ(garantias->toolTip(), "300,506.05 Euros");
}

// A new member whose changes the user declines to confirm before printing has no code: the card says so and
// prints nothing, and stays open.
TEST_F(FichaColegiadoTest, ANewMemberNotConfirmedBeforePrintingIsNotPrinted)
{
    bool impreso = false;
    registro.registrar(pantallas::imcopias, [&](Contexto&, const PeticionImpresion&) -> Formulario* {
        impreso = true;
        return nullptr;
    });
    auto ficha = abrirColegiado({Accion::Nuevo});
    escribir(*ficha, personal.nombre, "Lucía");
    guion.espera("¿Desea confirmar los datos del Colegiado?", Respuesta::No);
    guion.espera("Faltan datos del Colegiado ");
    clic(ficha->boton("Cmdimprimir1"));
    EXPECT_TRUE(guion.cumplido());
    ASSERT_EQ(guion.mensajes.size(), 2u);
    EXPECT_EQ(guion.mensajes[1].texto, "Faltan datos del Colegiado ");
    EXPECT_EQ(guion.mensajes[1].titulo, "Ficha de Datos del Colegiado");
    EXPECT_EQ(guion.mensajes[1].icono, Icono::Aviso);
    EXPECT_FALSE(impreso);
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(app.db.count(personal, where(personal.nombre, "Lucía")), 0);
}

// Closed by its close box with a change typed, the member's card asks: Yes stores the change, No gives it up;
// either way the card closes.
TEST_F(FichaColegiadoTest, ClosingTheCardWithAChangeAsksWhetherToStoreIt)
{
    const QString antes = app.db.find(personal.codigo, "00002").value()[personal.telefono1];
    const struct {
        Respuesta respuesta;
        const char* telefono;
        bool guarda;
    } casos[] = {{Respuesta::No, "923111111", false}, {Respuesta::Si, "923222222", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.telefono);
        auto ficha = abrirColegiado({Accion::Editar, "00002"});
        escribir(*ficha, personal.telefono1, caso.telefono);
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", caso.respuesta);
        ficha->close();
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(app.db.find(personal.codigo, "00002").value()[personal.telefono1],
                  caso.guarda ? QString(caso.telefono) : antes);
    }
}

// The member's card deletes with no check of its own: the principal member too, though commissions name him.
// It hands back the member after him; every box was read-only meanwhile.
TEST_F(FichaColegiadoTest, ThePrincipalMemberIsDeletedLikeAnyOther)
{
    const QString principal =
        app.db.scalar("SELECT codigo FROM personal WHERE principal = 1 ORDER BY codigo").toText();
    ASSERT_EQ(principal, "00001");
    ASSERT_GT(app.db.count(enc_apas, where(enc_apas.col_id, principal)), 0);
    auto ficha = abrirColegiado({Accion::Borrar, principal});
    ASSERT_TRUE(ficha);
    auto* nombre = qobject_cast<QLineEdit*>(ficha->control(personal.nombre)->widget());
    ASSERT_TRUE(nombre);
    EXPECT_TRUE(nombre->isReadOnly() || !nombre->isEnabled());
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    clic(ficha->boton("Cmdeliminar1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_FALSE(app.db.exists(personal.codigo, principal));
    EXPECT_EQ(ficha->valorSalida(), "00002");
}

// Up to 2010 there is no PLUS policy to hold: the box stands unticked whatever the member holds, a click on it
// says so and ticks nothing, and the member's stored policy is left as it was.
TEST_F(FichaColegiadoTest, UpTo2010ThePlusPolicyIsNotOffered)
{
    app.db.execute("UPDATE personal SET polizaplus = 1 WHERE codigo = '00002'");
    app.reloj.stopAt(Date(2010, 12, 31));
    auto ficha = abrirColegiado({Accion::Editar, "00002"});
    ASSERT_TRUE(ficha);
    QTabBar* pestanas = ficha->findChild<QTabWidget*>()->tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
    auto* plus = ficha->findChild<QAbstractButton*>("polizaplus");
    ASSERT_TRUE(plus && plus->isVisible());
    EXPECT_FALSE(plus->isChecked());
    guion.espera("No existe el campo: polizaplus");
    clic(plus);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Tabla de Colegiados");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_FALSE(plus->isChecked());
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_TRUE(app.db.find(personal.codigo, "00002").value()[personal.polizaplus]);
}

} // namespace
} // namespace tavorix::test
