// The directory's screens after the user's steps: where the keyboard and the lists stand, and what is written.
#include "clases/form_tabla.h"
#include "clases/lista.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/impresion.h"
#include "forms/directory/colegios.h"
#include "forms/directory/ficha_colegiado.h"
#include "forms/directory/ficha_tecnico.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

namespace tavorix::test {
namespace {

class SucesosDirectorioTest : public ConPantallas {
protected:
    std::optional<PeticionImpresion> impresion;
    void capturarImpresion()
    {
        registro.registrar(pantallas::imcopias, [this](Contexto&, const PeticionImpresion& p) -> Formulario* {
            impresion = p;
            return nullptr;
        });
    }
};

// A settings file that cannot be rewritten when the principal is saved is reported as an error, and the
// report is kept in the error log; the member's row is stored all the same.
TEST_F(SucesosDirectorioTest, ASettingsFileThatCannotBeWrittenIsReportedAndLogged)
{
    const QString ajustesRuta = app.carpetas.ruta(ajustes::archivoAjustes);
    QFile::remove(ajustesRuta);
    ASSERT_TRUE(QDir().mkpath(ajustesRuta)); // a folder of that name: the file cannot be put in its place
    const QString log = app.carpetas.ruta("Error.Txt");
    QFile::remove(log);
    auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar});
    ASSERT_TRUE(ficha);
    escribirEnCampo(*ficha, personal.telefono1, "923333444");
    guion.espera("Error");
    clic(ficha->boton("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(app.db.find(personal.codigo, "00001").value()[personal.telefono1], "923333444");
    QFile registroDeErrores(log);
    ASSERT_TRUE(registroDeErrores.open(QIODevice::ReadOnly)) << "the error log holds the failure";
    const QString bloque = QString::fromUtf8(registroDeErrores.readAll());
    EXPECT_TRUE(bloque.contains(QString(35, '*')));
    EXPECT_TRUE(bloque.contains(QFileInfo(ajustesRuta).fileName(), Qt::CaseInsensitive))
        << bloque.toStdString();
}

// The technician's card asks for a missing tax number and, on Yes, puts the keyboard in its box.
TEST_F(SucesosDirectorioTest, ATechnicianWithoutTaxNumberIsAskedAndYesLeadsToTheBox)
{
    const qint64 antes = app.db.count(tecnicos);
    auto ficha = abrirFicha<FichaTecnico>(pantallas::fichaTecnico, {Accion::Nuevo});
    ASSERT_TRUE(ficha);
    EXPECT_EQ(enfocado(), "nombre");
    teclear("Pedro Gil");
    const QString pregunta = "El NIF/CIF del Técnico está vacio\nDesea introducir dicho  NIF/CIF ?";
    guion.espera(pregunta, Respuesta::Si);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(enfocado(), "nif");
    EXPECT_EQ(app.db.count(tecnicos), antes);
    guion.espera(pregunta, Respuesta::No);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(app.db.find(tecnicos.codigo, ficha->valorSalida()).value()[tecnicos.nombre], "Pedro Gil");
}

// In a list's grid Delete and Backspace do nothing: no card opens and no row goes.
TEST_F(SucesosDirectorioTest, DeleteAndBackspaceInAListsGridDoNothing)
{
    auto lista = abrirLista({"CLIENTE"});
    ASSERT_TRUE(lista);
    clicCelda(lista->rejilla(), 1, 1);
    for (Qt::Key tecla : {Qt::Key_Delete, Qt::Key_Backspace}) {
        pulsar(tecla);
        EXPECT_TRUE(lista->isVisible());
        EXPECT_EQ(lista->modelo().rowCount(), 3);
        EXPECT_EQ(lista->codigoActual(), "00002");
    }
    EXPECT_EQ(app.db.count(clientes), 3);
    EXPECT_TRUE(guion.mensajes.empty());
}

// The principal member stored by the print button's question is named in the settings file, as on every other
// save of his.
TEST_F(SucesosDirectorioTest, ThePrincipalStoredBeforePrintingIsNamedInTheSettings)
{
    capturarImpresion();
    const QString ruta = app.carpetas.ruta(ajustes::archivoAjustes);
    {
        QFile marca(ruta);
        ASSERT_TRUE(marca.open(QIODevice::WriteOnly | QIODevice::Truncate));
        marca.write("marca\n");
    }
    app.ajustes._colpral = "";
    auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar});
    ASSERT_TRUE(ficha);
    escribirEnCampo(*ficha, personal.telefono1, "923111222");
    guion.espera("¿Desea confirmar los datos del Colegiado?", Respuesta::Si);
    clic(ficha->boton("Cmdimprimir1"));
    ASSERT_TRUE(impresion);
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QString contenido = QString::fromUtf8(archivo.readAll());
    EXPECT_FALSE(contenido.startsWith("marca"));
    EXPECT_TRUE(contenido.contains("_colpral=00001")) << contenido.toStdString();
    EXPECT_EQ(app.db.find(personal.codigo, "00001").value()[personal.telefono1], "923111222");
}

// A member stored under the college of the special quotas shows his quota class each time the card comes to
// the front; turning to his college's page decides by the college's name alone.
TEST_F(SucesosDirectorioTest, TheQuotaClassComesBackWithTheCardAndGoesWithItsPage)
{
    app.db.execute("UPDATE personal SET cod_col = 6, colegio = 'SALAMANCA' WHERE codigo = '00002'");
    auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar, "00002"});
    ASSERT_TRUE(ficha);
    QWidget* cuota = ficha->control(personal.tipocuota)->widget();
    EXPECT_FALSE(cuota->isHidden());
    clicPestana(*ficha, 1);
    EXPECT_TRUE(cuota->isHidden());
    QWidget otra;
    mostrarActiva(otra);
    mostrarActiva(*ficha);
    EXPECT_FALSE(cuota->isHidden());
}

// A college added in its register and saved with the cursor still in its name gets its number from its code
// and its name in both columns that keep it.
TEST_F(SucesosDirectorioTest, ACollegeSavedFromItsNameBoxKeepsTheNameTwice)
{
    std::unique_ptr<Formulario> pantalla = abrir(pantallas::colegios);
    auto* registroCol = dynamic_cast<ColegiosRegistro*>(pantalla.get());
    ASSERT_TRUE(registroCol);
    clic(registroCol->boton("cmdAdd"));
    escribirEnCampo(*registroCol, colegios.codigo, "09");
    registroCol->control(colegios.provincia)->widget()->setFocus();
    teclear("BURGALES");
    clic(registroCol->boton("cmdAdd"));
    EXPECT_FALSE(registroCol->editable());
    const Records filas = app.db.select(colegios, where(colegios.codigo, "09"));
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][colegios.cod_provin], 9);
    EXPECT_EQ(filas[0][colegios.provincia], "BURGALES");
    EXPECT_EQ(filas[0][colegios.prov_text], "BURGALES");
}

// In the municipalities' list a number is sought as the whole number typed, not as the digits it begins with,
// and its search offers no text options.
TEST_F(SucesosDirectorioTest, AMunicipalitysNumberIsSoughtWhole)
{
    app.ajustes._ncolegio = 37;
    app.db.execute("DELETE FROM munici WHERE provincia = 37");
    app.db.execute("INSERT INTO munici (provincia, municipio, cod_muni, nombre) VALUES "
                   "(37, 120, '0120', 'Abusejo'), (37, 12, '0012', 'Béjar'), (37, 1, '0001', 'Cabrillas')");
    std::unique_ptr<Formulario> pantalla = abrir(pantallas::municip);
    auto* registroMun = dynamic_cast<MunicipiosRegistro*>(pantalla.get());
    ASSERT_TRUE(registroMun);
    clicPestana(*registroMun, 1);
    auto* rejilla = registroMun->findChild<QAbstractItemView*>();
    ASSERT_TRUE(rejilla);
    clicCelda(rejilla, 0, 0);
    alAbrirse([](QWidget& busqueda) {
        EXPECT_FALSE(busqueda.findChild<QAbstractButton*>("chkCase")->isEnabled());
        EXPECT_FALSE(busqueda.findChild<QAbstractButton*>("chkPosicion")->isEnabled());
        teclear("2");
        pulsar(Qt::Key_Return);
    });
    teclear("1");
    EXPECT_EQ(registroMun->fila()[munici.nombre], "Béjar");
    pulsar(Qt::Key_F3);
    EXPECT_EQ(registroMun->fila()[munici.nombre], "Béjar");
}

// What leaving a box writes is written too when the user saves straight from it, without leaving it first.
TEST_F(SucesosDirectorioTest, SavingStraightFromABoxWritesWhatLeavingItWould)
{
    {
        SCOPED_TRACE("municipality's number");
        app.ajustes._ncolegio = 37;
        std::unique_ptr<Formulario> pantalla = abrir(pantallas::municip);
        auto* registroMun = dynamic_cast<MunicipiosRegistro*>(pantalla.get());
        ASSERT_TRUE(registroMun);
        clic(registroMun->boton("cmdAdd"));
        escribirEnCampo(*registroMun, munici.nombre, "Zorita");
        registroMun->control(munici.municipio)->widget()->setFocus();
        teclear("321");
        clic(registroMun->boton("cmdAdd"));
        EXPECT_FALSE(registroMun->editable());
        const Records filas = app.db.select(munici, where(munici.nombre, "Zorita"));
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas[0][munici.cod_muni], "0321");
        EXPECT_EQ(filas[0][munici.provincia], 37);
    }
    {
        SCOPED_TRACE("college's code");
        std::unique_ptr<Formulario> pantalla = abrir(pantallas::colegios);
        auto* registroCol = dynamic_cast<ColegiosRegistro*>(pantalla.get());
        ASSERT_TRUE(registroCol);
        clic(registroCol->boton("cmdAdd"));
        escribirEnCampo(*registroCol, colegios.provincia, "SORIANO");
        registroCol->control(colegios.codigo)->widget()->setFocus();
        teclear("42");
        clic(registroCol->boton("cmdAdd"));
        EXPECT_FALSE(registroCol->editable());
        const Records filas = app.db.select(colegios, where(colegios.codigo, "42"));
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas[0][colegios.cod_provin], 42);
    }
    {
        SCOPED_TRACE("professional college's name");
        auto ficha = abrirFicha<FormPlantilla>(pantallas::fichaColProfesional, {Accion::Nuevo});
        ASSERT_TRUE(ficha);
        ficha->control(col_prof.c_nombre)->widget()->setFocus();
        teclear("Colegio de");
        pulsar(Qt::Key_Return);
        teclear("Peritos");
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(app.db.find(col_prof.codigo, ficha->valorSalida()).value()[col_prof.c_nombre],
                  "Colegio de Peritos");
    }
    {
        SCOPED_TRACE("member's PREMAAT number");
        app.db.execute("UPDATE personal SET n_premaat = 0, premaat = 0 WHERE codigo = '00002'");
        auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar, "00002"});
        ASSERT_TRUE(ficha);
        clicPestana(*ficha, 1);
        ficha->control(personal.n_premaat)->widget()->setFocus();
        teclear("4321");
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_FALSE(ficha->isVisible());
        const Record guardado = app.db.find(personal.codigo, "00002").value();
        EXPECT_EQ(guardado[personal.n_premaat], 4321);
        EXPECT_TRUE(guardado[personal.premaat]);
    }
}

// A college name that the college box does not offer, one since renamed or no longer flagged, is shown in the
// box as stored, and stays stored while the user does not choose another.
TEST_F(SucesosDirectorioTest, ACollegeNameTheBoxDoesNotOfferIsShownAsStored)
{
    app.db.execute(
        "INSERT INTO otrossoc (codigo, nombre, apellido1, apellido2, dni_nif, colegio, cod_col) VALUES "
        "('00001', 'Elena', 'Marcos', 'Vidal', ' 78901234X', 'SALAMANCA', 37)");
    const struct {
        Ficha ficha;
        const Table& tabla;
        const FieldBase& colegio;
    } casos[] = {
        {pantallas::fichaColegiado, personal, personal.colegio},
        {pantallas::fichaSociedad, soc_prof, soc_prof.colegio},
        {pantallas::fichaSocio, otrossoc, otrossoc.colegio},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ficha.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.ficha, {Accion::Editar, "00001"});
        ASSERT_TRUE(ficha);
        auto* caja = qobject_cast<QComboBox*>(ficha->control(caso.colegio)->widget());
        ASSERT_TRUE(caja);
        ASSERT_EQ(caja->findText("SALAMANCA"), -1) << "the sample's college 37 is offered by another name";
        const auto visto = [caja] {
            return caja->currentIndex() < 0 ? caja->placeholderText() : caja->currentText();
        };
        EXPECT_EQ(visto(), "SALAMANCA");
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(app.db.scalar(QString("SELECT colegio FROM %1 WHERE codigo = '00001'").arg(caso.tabla.name()))
                      .toText(),
                  "SALAMANCA");

        // Chosen in its place, another college is what the box shows.
        auto otra = abrirFicha<FormPlantilla>(caso.ficha, {Accion::Editar, "00001"});
        auto* lista = qobject_cast<QComboBox*>(otra->control(caso.colegio)->widget());
        lista->setFocus();
        teclear("TOLEDO");
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(lista->currentText(), "TOLEDO");
        clic(otra->boton("Cmdcancelar1"));
    }
}

} // namespace
} // namespace tavorix::test
