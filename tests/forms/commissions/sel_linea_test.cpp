#include "clases/lista.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/participantes.h"
#include "forms/commissions/sel_linea.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace tavorix::test {
namespace {

using pantallas::ParticipanteElegido;

class SelLineaTest : public ConPantallas {
protected:
    std::unique_ptr<Formulario> abrirLinea(const pantallas::PeticionParticipante& peticion,
                                           bool tecnico = false)
    {
        return abrir(tecnico ? pantallas::selTecnico : pantallas::selLinea, peticion);
    }

    static std::optional<ParticipanteElegido> aceptar(Formulario& selector)
    {
        clic(selector.findChild<QAbstractButton*>("Cmdaceptar1"));
        const auto* elegida = std::any_cast<std::optional<ParticipanteElegido>>(&selector.resultado());
        return elegida ? *elegida : std::nullopt;
    }
};

TEST_F(SelLineaTest, AClientOnTheLineIsHandedBackWithTheShareTypedAndANewLineWithNobody)
{
    auto selector = abrirLinea({.opcion = "CLIENTE", .codigo = "00002", .porcentaje = 40});
    EXPECT_EQ(selector->windowTitle(), "Seleccionar CLIENTE");
    EXPECT_EQ(selector->findChild<QLineEdit*>("cNombre")->text(), "Ana Álvarez Muñoz");
    auto elegida = aceptar(*selector);
    ASSERT_TRUE(elegida);
    EXPECT_EQ(elegida->codigo, "00002");
    EXPECT_EQ(elegida->porcentaje, 40);
    EXPECT_EQ(elegida->codCol, 37);

    // A new line, or a code that begins with "*", shows nobody and says nothing.
    for (const char* nueva : {"*", "***", ""}) {
        auto vacio = abrirLinea({.opcion = "CLIENTE", .codigo = nueva});
        EXPECT_EQ(aceptar(*vacio)->codigo, "") << nueva;
    }
    EXPECT_TRUE(guion.mensajes.empty());

    // A code that is not found is told, and nobody is handed back.
    guion.espera("Código de CLIENTE desconocido");
    auto perdido = abrirLinea({.opcion = "CLIENTE", .codigo = "00009"});
    EXPECT_EQ(aceptar(*perdido)->codigo, "");
}

TEST_F(SelLineaTest, AMemberComesWithHisNumberCollegeAndInsurance)
{
    auto selector = abrirLinea({.opcion = "COLEGIADO", .codigo = "00001"});
    EXPECT_EQ(selector->windowTitle(), "Seleccionar Arquitecto Técnico");
    const auto elegida = aceptar(*selector);
    ASSERT_TRUE(elegida);
    EXPECT_EQ(elegida->nombre, "Begoña");
    EXPECT_EQ(elegida->apellido2, "Arroyo");
    EXPECT_EQ(elegida->colegiado, 1204);
    EXPECT_EQ(elegida->codCol, 37);
    EXPECT_TRUE(elegida->musaat);
    EXPECT_EQ(elegida->colegioProfesional,
              "COLEGIO OFICIAL DE APAREJADORES Y ARQUITECTOS TECNICOS DE SALAMANCA");

    // A member partner of a company, found by the company's code.
    auto socio = abrirLinea({.opcion = "APA_SOCIEDAD", .codigo = "00002", .sociedad = "00001"});
    const auto partner = aceptar(*socio);
    EXPECT_EQ(partner->apellido1, "Ortega");
    EXPECT_FALSE(partner->musaat);
}

TEST_F(SelLineaTest, CancellingTheSearchGivesUpThePickerEvenWithSomeoneShown)
{
    auto selector = abrirLinea({.opcion = "CLIENTE", .codigo = "00001"});
    alAbrirse([](QWidget&) { pulsar(Qt::Key_Escape); });
    clic(selector->findChild<QAbstractButton*>("CmdLocate"));
    EXPECT_FALSE(selector->isVisible());
    EXPECT_FALSE(std::any_cast<std::optional<ParticipanteElegido>>(&selector->resultado()));
}

TEST_F(SelLineaTest, ATechnicianNeedsARoleAndOneTakenFromTheMembersIsMarkedSo)
{
    // A role that the list lacks stands at its top and is proposed.
    auto selector = abrirLinea(
        {.opcion = "TECNICO", .codigo = "00001", .funcion = "Director de Obra", .tipoFuncion = "P"}, true);
    auto* funciones = selector->findChild<QComboBox*>("ComboCometido");
    EXPECT_EQ(funciones->itemText(0), "Director de Obra");
    EXPECT_EQ(funciones->currentText(), "Director de Obra");
    EXPECT_FALSE(selector->findChild<QWidget*>("nPorc")->isVisible());

    funciones->lineEdit()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_Delete);
    guion.espera("No ha seleccionado la función del Técnico interviniente");
    clic(selector->findChild<QAbstractButton*>("Cmdaceptar1"));
    EXPECT_TRUE(selector->isVisible());
    EXPECT_EQ(enfocado(), "ComboCometido");
    teclear("Coordinador de seguridad y salud de la obra");
    EXPECT_EQ(funciones->currentText(), "Coordinador de segur") << "the box takes what the line holds";
    const auto elegida = aceptar(*selector);
    EXPECT_EQ(elegida->nombre, "Lucía Sáez Montero");
    EXPECT_EQ(elegida->funcion, "Coordinador de segur");
    EXPECT_FALSE(elegida->tablaApas);

    // A blank role proposes the first of the list; a member as technician reads the members.
    auto miembro =
        abrirLinea({.opcion = "TECNICO", .codigo = "00002", .tablaApas = true, .tipoFuncion = "D"}, true);
    EXPECT_EQ(miembro->findChild<QComboBox*>("ComboCometido")->currentText(), "Director de Obra");
    const auto apa = aceptar(*miembro);
    EXPECT_EQ(apa->nombre, "Andrés Ortega Peña");
    EXPECT_TRUE(apa->tablaApas);
    EXPECT_EQ(apa->titulo, "Arquitecto Técnico");
}

TEST_F(SelLineaTest, TheRoleListHoldsABlankEntryOnlyWhenTheRoleGivenIsBlank)
{
    const QStringList direccion{"Director de Obra", "Codirector", "Director Ejecución", "Coord. SS. Ejecución"};
    struct Caso {
        const char* dada;
        QStringList lista;
        const char* elegida;
    };
    for (const Caso& caso :
         {Caso{"Codirector", direccion, "Codirector"},
          Caso{"Autor Proyecto", QStringList{"Autor Proyecto"} + direccion, "Autor Proyecto"},
          Caso{"", QStringList{""} + direccion, "Director de Obra"}}) {
        auto selector = abrirLinea(
            {.opcion = "TECNICO", .codigo = "00001", .funcion = caso.dada, .tipoFuncion = "D"}, true);
        auto* funciones = selector->findChild<QComboBox*>("ComboCometido");
        QStringList vistas;
        for (int i = 0; i < funciones->count(); ++i)
            vistas << funciones->itemText(i);
        EXPECT_EQ(vistas, caso.lista) << caso.dada;
        EXPECT_EQ(funciones->currentText(), caso.elegida) << caso.dada;
    }
}

// The role given is sought as written: the project list's "Proyecto" is not the full list's "proyecto", so the
// role of a line written from the other list stands at the top of the list it is offered in.
TEST_F(SelLineaTest, TheRoleGivenIsSoughtInItsListAsWritten)
{
    const QStringList proyecto{"Autor Proyecto", "Autor Estudio S.S.", "Coord. SS. Proyecto"};
    const QStringList todas{"Autor Proyecto", "Autor Estudio S.S.", "Coord. SS. proyecto", "Director de Obra",
                            "Codirector",     "Director Ejecución", "Coord. SS. Ejecución"};
    struct Caso {
        const char* dada;
        const char* tipo;
        QStringList lista;
    };
    for (const Caso& caso : {Caso{"Coord. SS. proyecto", "P", QStringList{"Coord. SS. proyecto"} + proyecto},
                             Caso{"Coord. SS. Proyecto", "P", proyecto},
                             Caso{"Coord. SS. Proyecto", "T", QStringList{"Coord. SS. Proyecto"} + todas},
                             Caso{"", "T", QStringList{""} + todas}}) {
        SCOPED_TRACE(std::string(caso.dada) + " " + caso.tipo);
        auto selector = abrirLinea(
            {.opcion = "TECNICO", .codigo = "00001", .funcion = caso.dada, .tipoFuncion = caso.tipo}, true);
        auto* funciones = selector->findChild<QComboBox*>("ComboCometido");
        QStringList vistas;
        for (int i = 0; i < funciones->count(); ++i)
            vistas << funciones->itemText(i);
        EXPECT_EQ(vistas, caso.lista);
        EXPECT_EQ(funciones->currentText(), *caso.dada ? QString(caso.dada) : todas.first());
    }
}

// Typed into, the role box runs ahead to the first role of the list that begins with what was typed, without
// regard to case, and leaves the rest of it selected for the next key to replace.
TEST_F(SelLineaTest, TheRoleBoxRunsAheadToTheFirstRoleThatBeginsWithWhatWasTyped)
{
    auto selector =
        abrirLinea({.opcion = "TECNICO", .codigo = "00001", .funcion = "Codirector", .tipoFuncion = "D"}, true);
    auto* funciones = selector->findChild<QComboBox*>("ComboCometido");
    funciones->lineEdit()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_Delete);
    struct Paso {
        const char* tecla;
        const char* texto;
        const char* seleccion;
    };
    for (const auto& [tecla, texto, seleccion] : {Paso{"c", "Codirector", "odirector"},
                                                  {"o", "Codirector", "director"},
                                                  {"o", "Coord. SS. Ejecución", "rd. SS. Ejecución"}}) {
        teclear(tecla);
        EXPECT_EQ(funciones->currentText(), texto) << tecla;
        EXPECT_EQ(funciones->lineEdit()->selectedText(), seleccion) << tecla;
    }
    const auto elegida = aceptar(*selector);
    ASSERT_TRUE(elegida);
    EXPECT_EQ(elegida->funcion, "Coord. SS. Ejecución");
}

// The role box shows its whole role selected however it is entered, clicked into as well as tabbed into, so
// the first key runs ahead from the start of the box rather than from where the click fell.
TEST_F(SelLineaTest, TheRoleBoxSelectsItsWholeRoleWhenClickedOrTabbedInto)
{
    auto selector =
        abrirLinea({.opcion = "TECNICO", .codigo = "00001", .funcion = "Codirector", .tipoFuncion = "D"}, true);
    auto* funciones = selector->findChild<QComboBox*>("ComboCometido");
    QLineEdit* linea = funciones->lineEdit();
    for (const bool conClic : {true, false}) {
        selector->findChild<QAbstractButton*>("Cmdaceptar1")->setFocus();
        ASSERT_FALSE(funciones->hasFocus());
        if (conClic) {
            QTest::mouseClick(linea, Qt::LeftButton, {}, QPoint(linea->width() / 2, linea->height() / 2));
        } else {
            funciones->setFocus();
            pulsar(Qt::Key_Tab);
            pulsar(Qt::Key_Backtab);
        }
        QApplication::processEvents();
        ASSERT_TRUE(funciones->hasFocus()) << conClic;
        EXPECT_EQ(linea->selectedText(), "Codirector") << conClic;
    }
    // What is typed then replaces the whole role: "d" runs ahead to the first role that begins with it.
    teclear("d");
    EXPECT_EQ(funciones->currentText(), "Director de Obra");
    EXPECT_EQ(linea->selectedText(), "irector de Obra");
}

TEST_F(SelLineaTest, ThePartnerPickerChosenAgainTheKindItShowsKeepsThePartnerAndSearchesNothing)
{
    auto selector =
        abrir(pantallas::selSocio, {.codigo = "00001", .porcentaje = 60, .cargo = "Administradora"});
    auto* clase = selector->findChild<QComboBox*>("ComboTipoSocio");
    bool buscada = false;
    alAbrirse([&buscada](QWidget&) {
        buscada = true;
        pulsar(Qt::Key_Escape);
    });
    clase->setFocus();
    pulsar(Qt::Key_F4);
    // The open list answers the key itself.
    ASSERT_TRUE(clase->view()->isVisible());
    QTest::keyClick(clase->view(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(clase->currentIndex(), 0);
    EXPECT_FALSE(buscada);
    EXPECT_EQ(selector->findChild<QLineEdit*>("cNombre")->text(), "Begoña");
    EXPECT_EQ(selector->findChild<QLineEdit*>("cCargo")->text(), "Administradora");
}

TEST_F(SelLineaTest, ThePartnerPickerEmptiesAPartnerWhoseKindChangesAndDisablesTheRepresentative)
{
    auto selector =
        abrir(pantallas::selSocio,
              {.codigo = "00001", .porcentaje = 60, .cargo = "Administradora", .representante = true});
    EXPECT_EQ(selector->findChild<QLineEdit*>("cNombre")->text(), "Begoña");
    EXPECT_TRUE(selector->findChild<QCheckBox*>("CheckRepresentante")->isChecked());

    auto* clase = selector->findChild<QComboBox*>("ComboTipoSocio");
    alAbrirse([](QWidget&) { pulsar(Qt::Key_Escape); });
    clase->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(clase->currentIndex(), 1);
    EXPECT_FALSE(selector->findChild<QCheckBox*>("CheckRepresentante")->isEnabled());
    EXPECT_EQ(selector->findChild<QLineEdit*>("cNombre")->text(), "");
    clic(selector->findChild<QAbstractButton*>("Cmdaceptar1"));
    const auto socio = std::any_cast<std::optional<pantallas::SocioElegido>>(selector->resultado());
    ASSERT_TRUE(socio);
    EXPECT_EQ(socio->codigo, "");
    EXPECT_EQ(socio->porcentaje, 0);
    EXPECT_FALSE(socio->apa);
    EXPECT_FALSE(socio->representante);
}

TEST_F(SelLineaTest, ThePartnerPickersSearchStandsOnThePartnerShown)
{
    auto selector = abrir(pantallas::selSocio, {.codigo = "00001"});
    QStringList vistos;
    const auto enLaLista = [&](bool siguiente) {
        return [&vistos, siguiente](QWidget& ventana) {
            auto& lista = dynamic_cast<FormLista&>(ventana);
            vistos << lista.codigoActual();
            EXPECT_TRUE(lista.boton("cmd_borrar")->isHidden());
            if (siguiente)
                clicCelda(lista.rejilla(), lista.rejilla()->currentIndex().row() + 1);
            aceptarLista(lista);
        };
    };
    auto* localizar = selector->findChild<QAbstractButton*>("CmdLocate");
    alAbrirse(enLaLista(true));
    clic(localizar);
    EXPECT_EQ(selector->findChild<QLineEdit*>("cNombre")->text(), "Andrés");
    alAbrirse(enLaLista(false));
    clic(localizar);
    EXPECT_EQ(vistos, QStringList({"00001", "00002"}));
}

TEST_F(SelLineaTest, APersonFoundInTheListIsShownAndTheShareTypedNextAndAMemberAsTechnicianIsMarked)
{
    // A new client: the list is searched, the one chosen is shown, and the share is typed next.
    auto selector = abrirLinea({.opcion = "CLIENTE", .codigo = "*", .porcentaje = 60});
    alAbrirse([](QWidget& lista) {
        clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 1);
        aceptarLista(lista);
    });
    clic(selector->findChild<QAbstractButton*>("CmdLocate"));
    EXPECT_EQ(selector->findChild<QLineEdit*>("cNombre")->text(), "Ana Álvarez Muñoz");
    EXPECT_EQ(selector->focusWidget(), selector->findChild<QWidget*>("nPorc"));
    QApplication::setActiveWindow(selector.get());
    teclear("25");
    auto elegida = aceptar(*selector);
    ASSERT_TRUE(elegida);
    EXPECT_EQ(elegida->codigo, "00002");
    EXPECT_EQ(elegida->porcentaje, 25);

    // A technician ticked to come from the members: the search says so and lists the members.
    auto tecnico = abrirLinea({.opcion = "TECNICO", .codigo = "*"});
    auto* buscar = tecnico->findChild<QAbstractButton*>("CmdLocate");
    clic(tecnico->findChild<QAbstractButton*>("TablaApas"));
    EXPECT_EQ(buscar->toolTip(), "Buscar en el archivo de Arquitectos Tecnicos");
    QString lista;
    alAbrirse([&](QWidget& directorio) {
        lista = directorio.windowTitle();
        clicCelda(directorio.findChild<QAbstractItemView*>("Grid1"), 1);
        aceptarLista(directorio);
    });
    clic(buscar);
    EXPECT_FALSE(lista.isEmpty());
    EXPECT_EQ(tecnico->findChild<QLineEdit*>("cNombre")->text(), "Andrés Ortega Peña");
    elegida = aceptar(*tecnico);
    ASSERT_TRUE(elegida);
    EXPECT_EQ(elegida->codigo, "00002");
    EXPECT_TRUE(elegida->tablaApas);
    EXPECT_EQ(elegida->colegiado, 1377);
    EXPECT_EQ(elegida->colegioProfesional,
              "COLEGIO OFICIAL DE APAREJADORES Y ARQUITECTOS TECNICOS DE SALAMANCA");
    // Unticked, the technicians are searched again.
    clic(tecnico->findChild<QAbstractButton*>("TablaApas"));
    EXPECT_EQ(buscar->toolTip(), "Buscar en el archivo de TECNICOS");

    // A code not found at opening is told as a stop, titled as a failed search.
    guion.espera("Código de CLIENTE desconocido\n # 00009");
    auto perdido = abrirLinea({.opcion = "CLIENTE", .codigo = "00009"});
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().titulo, "Error de búsqueda");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
}

TEST_F(SelLineaTest, ANewPartnerOfAnotherKindKeepsHisShareAndPostAndTheSearchEndsOnAceptar)
{
    app.db.execute("INSERT INTO otrossoc (codigo, nombre, apellido1, apellido2) VALUES "
                   "('00001', 'Marta', 'Gil', 'Soto')");
    auto selector = abrir(pantallas::selSocio, {.codigo = "", .porcentaje = 25, .cargo = "Vocal"});
    auto* clase = selector->findChild<QComboBox*>("ComboTipoSocio");
    // The search opens at once, on the partners who are no members, with the picker out of the way.
    QString lista;
    bool oculto = false;
    alAbrirse([&](QWidget& directorio) {
        lista = directorio.windowTitle();
        oculto = !selector->isVisible();
        pulsar(Qt::Key_Escape);
    });
    QApplication::setActiveWindow(selector.get());
    clase->setFocus();
    pulsar(Qt::Key_Down);
    EXPECT_EQ(lista, "Socios");
    EXPECT_TRUE(oculto);
    EXPECT_TRUE(selector->isVisible());
    EXPECT_EQ(selector->findChild<QLineEdit*>("cCargo")->text(), "Vocal");
    EXPECT_EQ(selector->findChild<QLineEdit*>("nPorc")->text(), "25,000");

    // Found, the partner is shown and Aceptar is next.
    alAbrirse([](QWidget& directorio) { aceptarLista(directorio); });
    clic(selector->findChild<QAbstractButton*>("CmdLocate"));
    EXPECT_EQ(selector->findChild<QLineEdit*>("cNombre")->text(), "Marta");
    EXPECT_EQ(selector->focusWidget(), selector->findChild<QWidget*>("Cmdaceptar1"));
    clic(selector->findChild<QAbstractButton*>("Cmdaceptar1"));
    const auto socio = std::any_cast<std::optional<pantallas::SocioElegido>>(selector->resultado());
    ASSERT_TRUE(socio);
    EXPECT_EQ(socio->codigo, "00001");
    EXPECT_FALSE(socio->apa);
    EXPECT_EQ(socio->porcentaje, 25);
    EXPECT_EQ(socio->cargo.trimmed(), "Vocal");
}

// A code that the search list hands back and that the picker's own view then misses is told as a failed
// search, and the person given at opening comes back; each picker asks the list for its own kind and view.
TEST_F(SelLineaTest, ACodeTheSearchHandsBackAndTheViewMissesBringsBackThePersonGivenAtOpening)
{
    std::vector<pantallas::PeticionDirectorio> pedidas;
    registro.registrar(pantallas::buscarC,
                       [&pedidas](Contexto& app, const pantallas::PeticionDirectorio& peticion) -> Formulario* {
                           pedidas.push_back(peticion);
                           return new Contesta(app, QString("00099"));
                       });
    const struct {
        const char* opcion;
        const char* aviso;
        const char* vista;
        const char* nombre;
    } casos[] = {
        {"CLIENTE", "CLIENTE no encontrado", "vrclienteslista", "Promociones Peñalba, S.L."},
        {"COLEGIADO", "Arquitecto Técnico no encontrado", "vrpersonallista", "Begoña"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.opcion);
        pedidas.clear();
        guion.mensajes.clear();
        auto selector = abrirLinea({.opcion = caso.opcion, .codigo = "00001", .porcentaje = 40});
        guion.espera(caso.aviso);
        clic(selector->findChild<QAbstractButton*>("CmdLocate"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Busqueda");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
        ASSERT_EQ(pedidas.size(), 1u);
        EXPECT_EQ(pedidas[0].opcion, caso.opcion);
        EXPECT_EQ(pedidas[0].codigo.value_or(""), "00001");
        EXPECT_EQ(pedidas[0].tabla.toLower(), caso.vista);
        EXPECT_FALSE(pedidas[0].seleccion);
        EXPECT_TRUE(selector->isVisible());
        EXPECT_EQ(selector->findChild<QLineEdit*>("cNombre")->text(), caso.nombre);
        EXPECT_EQ(selector->focusWidget(), selector->findChild<QWidget*>("nPorc"));
        const auto elegida = aceptar(*selector);
        ASSERT_TRUE(elegida);
        EXPECT_EQ(elegida->codigo, "00001");
        EXPECT_EQ(elegida->porcentaje, 40);
    }

    // The partner picker: the code shown goes back to the one given, and Aceptar is next.
    pedidas.clear();
    auto socio = abrir(pantallas::selSocio, {.codigo = "00001", .porcentaje = 60});
    guion.espera("Socio no encontrado");
    clic(socio->findChild<QAbstractButton*>("CmdLocate"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Busqueda");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    ASSERT_EQ(pedidas.size(), 1u);
    EXPECT_EQ(pedidas[0].opcion, "COLEGIADO");
    EXPECT_EQ(pedidas[0].codigo.value_or(""), "00001");
    EXPECT_EQ(pedidas[0].tabla.toLower(), "vrpersonallista");
    EXPECT_EQ(socio->focusWidget(), socio->findChild<QWidget*>("Cmdaceptar1"));
    clic(socio->findChild<QAbstractButton*>("Cmdaceptar1"));
    const auto elegido = std::any_cast<std::optional<pantallas::SocioElegido>>(socio->resultado());
    ASSERT_TRUE(elegido);
    EXPECT_EQ(elegido->codigo, "00001");
}

// The company of the member: a search loads the company's name, its representative as the title and its
// college; the share stays read-only.
TEST_F(SelLineaTest, ACompanyFoundInTheSearchBringsItsRepresentativeAsTitle)
{
    app.db.execute("INSERT INTO soc_prof (codigo, cod_col, soc_nombre, cod_apa) VALUES "
                   "('00002', 5, 'Estudio Tormes, S.L.P.', '00002')");
    pantallas::PeticionDirectorio pedida;
    registro.registrar(pantallas::buscarC,
                       [&pedida](Contexto& app, const pantallas::PeticionDirectorio& peticion) -> Formulario* {
                           pedida = peticion;
                           return new Contesta(app, QString("00002"));
                       });
    auto selector = abrirLinea({.opcion = "SOCIEDAD", .codigo = "00001", .colegiado = 1204});
    EXPECT_EQ(selector->findChild<QLineEdit*>("cNombre")->text(), "Núñez y Ortega, S.L.P.");
    clic(selector->findChild<QAbstractButton*>("CmdLocate"));
    EXPECT_EQ(pedida.opcion, "SOCIEDAD");
    EXPECT_EQ(pedida.tabla.toLower(), "vrsoc_proflista");
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_EQ(selector->findChild<QLineEdit*>("cNombre")->text(), "Estudio Tormes, S.L.P.");
    const auto elegida = aceptar(*selector);
    ASSERT_TRUE(elegida);
    EXPECT_EQ(elegida->codigo, "00002");
    EXPECT_EQ(elegida->nombre.trimmed(), "Estudio Tormes, S.L.P.");
    EXPECT_EQ(elegida->titulo.trimmed(), "00002");
    EXPECT_EQ(elegida->codCol, 5);
    EXPECT_EQ(elegida->colegiado, 1204);
    EXPECT_EQ(elegida->porcentaje, 100);
}

// Back to "Arquitecto Técnico", the representative's box can be ticked again, and starts unticked.
TEST_F(SelLineaTest, ThePartnerPickersRepresentativeComesBackUntickedWithTheMemberKind)
{
    registro.registrar(pantallas::buscarC,
                       [](Contexto& app, const pantallas::PeticionDirectorio&) -> Formulario* {
                           return new Contesta(app, QString());
                       });
    auto selector = abrir(pantallas::selSocio, {.codigo = "00001", .representante = true});
    auto* representante = selector->findChild<QCheckBox*>("CheckRepresentante");
    auto* clase = selector->findChild<QComboBox*>("ComboTipoSocio");
    QApplication::setActiveWindow(selector.get());
    clase->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(clase->currentIndex(), 1);
    EXPECT_FALSE(representante->isEnabled());
    EXPECT_FALSE(representante->isChecked());
    clase->setFocus();
    pulsar(Qt::Key_Up);
    ASSERT_EQ(clase->currentIndex(), 0);
    EXPECT_TRUE(representante->isEnabled());
    EXPECT_FALSE(representante->isChecked());
    EXPECT_TRUE(selector->isVisible());
}

// The members' box only says where the next search looks: ticked without a search, the technician shown is
// handed back as one of the technicians; a member found as technician keeps the college code of the line.
TEST_F(SelLineaTest, TheMembersBoxCountsOnlyForTheNextSearchAndTheMemberFoundKeepsTheLinesCollege)
{
    std::vector<pantallas::PeticionDirectorio> pedidas;
    registro.registrar(pantallas::buscarC,
                       [&pedidas](Contexto& app, const pantallas::PeticionDirectorio& peticion) -> Formulario* {
                           pedidas.push_back(peticion);
                           return new Contesta(app, QString("00002"));
                       });
    auto marcado = abrirLinea({.opcion = "TECNICO", .codigo = "00001", .colegio = 5});
    clic(marcado->findChild<QAbstractButton*>("TablaApas"));
    auto elegida = aceptar(*marcado);
    ASSERT_TRUE(elegida);
    EXPECT_EQ(elegida->nombre.trimmed(), "Lucía Sáez Montero");
    EXPECT_FALSE(elegida->tablaApas);
    EXPECT_EQ(elegida->colegiado, 3310);

    auto tecnico = abrirLinea({.opcion = "TECNICO", .codigo = "00001", .colegio = 5});
    clic(tecnico->findChild<QAbstractButton*>("TablaApas"));
    clic(tecnico->findChild<QAbstractButton*>("CmdLocate"));
    ASSERT_EQ(pedidas.size(), 1u);
    EXPECT_EQ(pedidas[0].opcion, "COLEGIADO");
    EXPECT_EQ(pedidas[0].tabla.toLower(), "vrpersonallista");
    EXPECT_EQ(pedidas[0].codigo.value_or(""), "00001");
    elegida = aceptar(*tecnico);
    ASSERT_TRUE(elegida);
    EXPECT_EQ(elegida->codigo, "00002");
    EXPECT_EQ(elegida->nombre.trimmed(), "Andrés Ortega Peña");
    EXPECT_TRUE(elegida->tablaApas);
    EXPECT_EQ(elegida->colegiado, 1377);
    EXPECT_EQ(elegida->codCol, 5) << "a search leaves the college code as it was";
}

// A member partner without a company is nobody: the search lists nobody, and cancelling it gives up the picker.
TEST_F(SelLineaTest, AMemberPartnerWithoutACompanyFindsNobody)
{
    auto selector = abrirLinea({.opcion = "APA_SOCIEDAD", .codigo = "*"});
    EXPECT_TRUE(guion.mensajes.empty());
    int filas = -1;
    alAbrirse([&filas](QWidget& lista) {
        filas = lista.findChild<QAbstractItemView*>("Grid1")->model()->rowCount();
        pulsar(Qt::Key_Escape);
    });
    clic(selector->findChild<QAbstractButton*>("CmdLocate"));
    EXPECT_EQ(filas, 0);
    EXPECT_FALSE(selector->isVisible());
    EXPECT_FALSE(std::any_cast<std::optional<ParticipanteElegido>>(&selector->resultado()));
}

// A partner whose kind is changed is sought among the partners of the new kind, from the code he had.
TEST_F(SelLineaTest, APartnerOfAnotherKindIsSoughtFromTheCodeShownBefore)
{
    std::vector<pantallas::PeticionDirectorio> pedidas;
    registro.registrar(pantallas::buscarC,
                       [&pedidas](Contexto& app, const pantallas::PeticionDirectorio& peticion) -> Formulario* {
                           pedidas.push_back(peticion);
                           return new Contesta(app, QString());
                       });
    auto selector = abrir(pantallas::selSocio, {.codigo = "00002", .porcentaje = 40, .cargo = "Socio"});
    auto* clase = selector->findChild<QComboBox*>("ComboTipoSocio");
    QApplication::setActiveWindow(selector.get());
    clase->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(pedidas.size(), 1u);
    EXPECT_EQ(pedidas[0].opcion, "SOCIO");
    EXPECT_EQ(pedidas[0].codigo.value_or(""), "00002");
    EXPECT_EQ(pedidas[0].tabla.toLower(), "vrotrossoclista");
    EXPECT_EQ(selector->findChild<QLineEdit*>("cCargo")->text().trimmed(), "");
    EXPECT_EQ(selector->findChild<QLineEdit*>("cNombre")->text(), "");
}

// The role is asked for only while someone is shown: a new line left without a person or a role closes
// quietly, handing back nobody.
TEST_F(SelLineaTest, ANewTechnicianLineWithNobodyShownNeedsNoRole)
{
    auto selector = abrirLinea({.opcion = "TECNICO", .codigo = "*", .tipoFuncion = "P"}, true);
    auto* funciones = selector->findChild<QComboBox*>("ComboCometido");
    QApplication::setActiveWindow(selector.get());
    funciones->lineEdit()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_Delete);
    pulsar(Qt::Key_Tab);
    const auto elegida = aceptar(*selector);
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_FALSE(selector->isVisible());
    EXPECT_TRUE(!elegida || elegida->codigo.trimmed().isEmpty());
}

// A partner who is not a member, made while picking him: the partner picker's search lists the other partners,
// its Nuevo opens the partner's card, the list stands on the partner stored, and the picker hands him back.
TEST_F(SelLineaTest, APartnerMadeWhilePickingHimIsHandedBack)
{
    auto selector = abrir(pantallas::selSocio, {.codigo = "", .porcentaje = 30, .cargo = "Vocal"});
    QString enLaLista;
    alAbrirse([&enLaLista](QWidget& ventana) {
        auto& lista = dynamic_cast<FormLista&>(ventana);
        alAbrirse([](QWidget& tarjeta) {
            EXPECT_EQ(tarjeta.windowTitle(), "Datos del Socio  [Nuevo]");
            for (const char* texto : {"Marta", "Gil", "Soto"}) {
                teclear(texto);
                pulsar(Qt::Key_Tab);
            }
            clic(tarjeta.findChild<QAbstractButton*>("Cmdaceptar1"));
        });
        clic(lista.boton("cmd_nueva"));
        enLaLista = lista.codigoActual();
        aceptarLista(lista);
    });
    guion.espera("El NIF del Socio está vacio\nDesea introducir dicho NIF ?", Respuesta::No);
    auto* clase = selector->findChild<QComboBox*>("ComboTipoSocio");
    QApplication::setActiveWindow(selector.get());
    clase->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(enLaLista, "00001");
    EXPECT_EQ(selector->findChild<QLineEdit*>("cNombre")->text(), "Marta");
    clic(selector->findChild<QAbstractButton*>("Cmdaceptar1"));
    const auto socio = std::any_cast<std::optional<pantallas::SocioElegido>>(selector->resultado());
    ASSERT_TRUE(socio);
    EXPECT_EQ(socio->codigo, "00001");
    EXPECT_EQ(socio->apellido2.trimmed(), "Soto");
    EXPECT_FALSE(socio->apa);
    EXPECT_EQ(socio->porcentaje, 30);
    EXPECT_EQ(socio->colegiado, 0);
    EXPECT_FALSE(socio->representante);
    EXPECT_FALSE(socio->musaat);
}

// A partner who is not a member is read from his own table, never represents the company, whatever the caller
// passed, and has no member number and no insurance.
TEST_F(SelLineaTest, APartnerWhoIsNoMemberNeverRepresentsTheCompany)
{
    app.db.execute("INSERT INTO otrossoc (codigo, nombre, apellido1, apellido2, cod_col, colegio) VALUES "
                   "('00001', 'Marta', 'Gil', 'Soto', 45, 'TOLEDO')");
    auto selector =
        abrir(pantallas::selSocio,
              {.codigo = "00001", .porcentaje = 20, .cargo = "Vocal", .apa = false, .representante = true});
    auto* representante = selector->findChild<QCheckBox*>("CheckRepresentante");
    EXPECT_FALSE(representante->isEnabled());
    EXPECT_FALSE(representante->isChecked());
    EXPECT_EQ(selector->findChild<QComboBox*>("ComboTipoSocio")->currentText(), "Socio no Colegiado");
    EXPECT_EQ(selector->findChild<QLineEdit*>("cNombre")->text(), "Marta");
    clic(selector->findChild<QAbstractButton*>("Cmdaceptar1"));
    const auto socio = std::any_cast<std::optional<pantallas::SocioElegido>>(selector->resultado());
    ASSERT_TRUE(socio);
    EXPECT_EQ(socio->codigo, "00001");
    EXPECT_FALSE(socio->apa);
    EXPECT_FALSE(socio->representante);
    EXPECT_FALSE(socio->musaat);
    EXPECT_EQ(socio->colegiado, 0);
    EXPECT_EQ(socio->codCol, 45);
    EXPECT_EQ(socio->colegio.trimmed(), "TOLEDO");
    EXPECT_EQ(socio->porcentaje, 20);
    EXPECT_EQ(socio->cargo.trimmed(), "Vocal");
}

// A member partner of the company is picked in the members' layout: caption, surnames, share and the search's
// words are a member's.
TEST_F(SelLineaTest, AMemberPartnerIsPickedInTheMembersLayout)
{
    auto selector =
        abrirLinea({.opcion = "APA_SOCIEDAD", .codigo = "00002", .porcentaje = 40, .sociedad = "00001"});
    EXPECT_EQ(selector->windowTitle(), "Seleccionar Arquitecto Técnico");
    EXPECT_EQ(selector->findChild<QLineEdit*>("cNombre")->text(), "Andrés");
    EXPECT_EQ(selector->findChild<QLineEdit*>("cApellido1")->text(), "Ortega");
    EXPECT_TRUE(selector->findChild<QWidget*>("capellido2")->isVisible());
    EXPECT_TRUE(selector->findChild<QWidget*>("nPorc")->isVisible());
    EXPECT_FALSE(selector->findChild<QWidget*>("cTitulo")->isVisible());
    EXPECT_FALSE(selector->findChild<QWidget*>("TablaApas")->isVisible());
    auto* buscar = selector->findChild<QAbstractButton*>("CmdLocate");
    EXPECT_EQ(buscar->toolTip(), "Buscar Arquitecto Técnico");
    EXPECT_EQ(buscar->statusTip(), "Buscar en el archivo de Arquitectos Técnicos");

    pantallas::PeticionDirectorio pedida;
    registro.registrar(pantallas::buscarC,
                       [&pedida](Contexto& app, const pantallas::PeticionDirectorio& peticion) -> Formulario* {
                           pedida = peticion;
                           return new Contesta(app, QString("00001"));
                       });
    clic(buscar);
    EXPECT_EQ(pedida.opcion, "APA_SOCIEDAD");
    EXPECT_EQ(pedida.tabla.toLower(), "vrsoc_apalista");
    EXPECT_EQ(pedida.sociedad, "00001");
    EXPECT_EQ(pedida.codigo.value_or(""), "00002");
    const auto elegida = aceptar(*selector);
    ASSERT_TRUE(elegida);
    EXPECT_EQ(elegida->codigo, "00001");
    EXPECT_EQ(elegida->nombre.trimmed(), "Begoña");
    EXPECT_EQ(elegida->colegiado, 1204);
    EXPECT_TRUE(elegida->musaat);
    EXPECT_TRUE(elegida->titulo.trimmed().isEmpty());
}

// What a person's own record lacks comes from the caller: a client carries the member number, college and
// insurance he is given; a technician's title is cut to twenty. A member taken as technician brings his own
// college when the picker opens on him, and a search among the members leaves the college as it stood.
TEST_F(SelLineaTest, WhatThePersonLacksComesFromTheCallerAndAMembersSearchKeepsTheCollege)
{
    auto cliente = abrirLinea({.opcion = "CLIENTE",
                               .codigo = "00001",
                               .porcentaje = 33.333_d,
                               .colegiado = 777,
                               .colegio = 40,
                               .musaat = true});
    auto elegida = aceptar(*cliente);
    ASSERT_TRUE(elegida);
    EXPECT_EQ(elegida->porcentaje, 33.333_d);
    EXPECT_EQ(elegida->colegiado, 777);
    EXPECT_EQ(elegida->codCol, 40);
    EXPECT_TRUE(elegida->musaat);
    EXPECT_TRUE(elegida->titulo.trimmed().isEmpty());
    EXPECT_TRUE(elegida->colegioProfesional.trimmed().isEmpty());

    app.db.execute("UPDATE tecnicos SET titulo = 'Ingeniero de Caminos Cana' WHERE codigo = '00001'");
    auto tecnico =
        abrirLinea({.opcion = "TECNICO", .codigo = "00001", .colegio = 40, .funcion = "Autor Proyecto"}, true);
    auto de = aceptar(*tecnico);
    ASSERT_TRUE(de);
    EXPECT_EQ(de->titulo, "Ingeniero de Caminos");
    EXPECT_EQ(de->colegiado, 3310);
    EXPECT_EQ(de->codCol, 40);
    EXPECT_EQ(de->colegioProfesional, "Colegio Oficial de Arquitectos");
    EXPECT_FALSE(de->tablaApas);

    app.db.execute("UPDATE personal SET cod_col = 24 WHERE codigo = '00002'");
    auto miembro = abrirLinea(
        {.opcion = "TECNICO", .codigo = "00002", .colegio = 40, .tablaApas = true, .funcion = "Autor Proyecto"},
        true);
    de = aceptar(*miembro);
    ASSERT_TRUE(de);
    EXPECT_EQ(de->codCol, 24);
    EXPECT_TRUE(de->tablaApas);

    auto buscado =
        abrirLinea({.opcion = "TECNICO", .codigo = "00001", .colegio = 40, .funcion = "Autor Proyecto"}, true);
    clic(buscado->findChild<QAbstractButton*>("TablaApas"));
    alAbrirse([](QWidget& directorio) {
        clicCelda(directorio.findChild<QAbstractItemView*>("Grid1"), 1);
        aceptarLista(directorio);
    });
    clic(buscado->findChild<QAbstractButton*>("CmdLocate"));
    de = aceptar(*buscado);
    ASSERT_TRUE(de);
    EXPECT_EQ(de->codigo, "00002");
    EXPECT_EQ(de->nombre, "Andrés Ortega Peña");
    EXPECT_EQ(de->codCol, 40);
    EXPECT_TRUE(de->tablaApas);
}

// The picker has no close box; the company's share is only shown.
TEST_F(SelLineaTest, ThePickerHasNoCloseBoxAndTheCompanysShareIsOnlyShown)
{
    for (const char* opcion : {"CLIENTE", "COLEGIADO", "SOCIEDAD", "TECNICO"}) {
        SCOPED_TRACE(opcion);
        auto selector = abrirLinea({.opcion = opcion, .codigo = "00001"});
        EXPECT_FALSE(selector->window()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // The one a window manager may draw all the same leaves it up.
        selector->show();
        EXPECT_FALSE(cierraConLaCajaDelGestor(*selector));
        EXPECT_TRUE(selector->isVisible());
        auto* porcentaje = selector->findChild<QLineEdit*>("nPorc");
        ASSERT_TRUE(porcentaje);
        if (QString(opcion) != "TECNICO") {
            EXPECT_EQ(porcentaje->isReadOnly(), QString(opcion) == "SOCIEDAD");
        }
    }
    auto sociedad = abrirLinea({.opcion = "SOCIEDAD", .codigo = "00001", .colegiado = 1204});
    const auto elegida = aceptar(*sociedad);
    ASSERT_TRUE(elegida);
    EXPECT_EQ(elegida->nombre, "Núñez y Ortega, S.L.P.");
    EXPECT_EQ(elegida->titulo.trimmed(), "00001");
    EXPECT_EQ(elegida->colegiado, 1204);
    EXPECT_EQ(elegida->codCol, 37);
    EXPECT_EQ(elegida->porcentaje, 100);
}

// The partner picker steps aside while its search is open and stays above the other windows without a close
// box. A change of kind empties the post too; back to a member, the representative box is offered again,
// unticked.
TEST_F(SelLineaTest, ThePartnerPickerHidesForItsSearchAndAChangeOfKindEmptiesThePost)
{
    auto selector =
        abrir(pantallas::selSocio,
              {.codigo = "00001", .porcentaje = 60, .cargo = "Administradora", .representante = true});
    EXPECT_EQ(selector->windowTitle(), "Seleccionar Socio");
    EXPECT_TRUE(selector->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(selector->window()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    auto* representante = selector->findChild<QCheckBox*>("CheckRepresentante");
    EXPECT_EQ(representante->text(), "Representante Sociedad (Colegiado Principal)");

    std::vector<bool> vistoDuranteBusqueda;
    alAbrirse([&](QWidget&) {
        vistoDuranteBusqueda.push_back(selector->isVisible());
        pulsar(Qt::Key_Escape);
    });
    auto* clase = selector->findChild<QComboBox*>("ComboTipoSocio");
    QApplication::setActiveWindow(selector.get());
    clase->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(clase->currentIndex(), 1);
    EXPECT_EQ(vistoDuranteBusqueda, std::vector<bool>({false}));
    EXPECT_TRUE(selector->isVisible());
    EXPECT_EQ(selector->findChild<QLineEdit*>("cCargo")->text().trimmed(), "");
    EXPECT_FALSE(representante->isChecked());

    alAbrirse([&](QWidget&) {
        vistoDuranteBusqueda.push_back(selector->isVisible());
        pulsar(Qt::Key_Escape);
    });
    QApplication::setActiveWindow(selector.get());
    clase->setFocus();
    pulsar(Qt::Key_Up);
    ASSERT_EQ(clase->currentIndex(), 0);
    EXPECT_EQ(vistoDuranteBusqueda, std::vector<bool>({false, false}));
    EXPECT_TRUE(representante->isEnabled());
    EXPECT_FALSE(representante->isChecked());
    clic(selector->findChild<QAbstractButton*>("Cmdaceptar1"));
    const auto socio = std::any_cast<std::optional<pantallas::SocioElegido>>(selector->resultado());
    ASSERT_TRUE(socio);
    EXPECT_EQ(socio->codigo, "");
    EXPECT_EQ(socio->cargo.trimmed(), "");
    EXPECT_FALSE(socio->representante);
}

// The blank entry of the roles chosen with the arrow key leaves a technician without a role: Aceptar asks for
// it, as a question titled for the technician, and the user is back in the roles.
TEST_F(SelLineaTest, TheBlankRoleChosenIsAskedForAndTheUserIsBackInTheRoles)
{
    auto selector =
        abrirLinea({.opcion = "TECNICO", .codigo = "00001", .funcion = "", .tipoFuncion = "T"}, true);
    auto* funciones = selector->findChild<QComboBox*>("ComboCometido");
    ASSERT_EQ(funciones->currentIndex(), 1);
    QApplication::setActiveWindow(selector.get());
    funciones->setFocus();
    pulsar(Qt::Key_Up);
    ASSERT_EQ(funciones->currentIndex(), 0);
    pulsar(Qt::Key_Tab);
    guion.espera("No ha seleccionado la función del Técnico interviniente");
    clic(selector->findChild<QAbstractButton*>("Cmdaceptar1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Selección de Técnico interviniente");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_TRUE(selector->isVisible());
    EXPECT_EQ(enfocado(), "ComboCometido");

    // With nobody shown there is nothing to ask for.
    auto nuevo = abrirLinea({.opcion = "TECNICO", .codigo = "*", .funcion = "", .tipoFuncion = "T"}, true);
    auto* otras = nuevo->findChild<QComboBox*>("ComboCometido");
    QApplication::setActiveWindow(nuevo.get());
    otras->setFocus();
    pulsar(Qt::Key_Up);
    pulsar(Qt::Key_Tab);
    const auto antes = guion.mensajes.size();
    clic(nuevo->findChild<QAbstractButton*>("Cmdaceptar1"));
    EXPECT_EQ(guion.mensajes.size(), antes);
    EXPECT_FALSE(nuevo->isVisible());
}

// The share is shown with three decimals after the decimal mark of the settings.
TEST_F(SelLineaTest, TheShareIsShownWithTheDecimalMarkOfTheSettings)
{
    for (const auto& [marca, texto] : {std::pair{",", "33,333"}, {".", "33.333"}}) {
        SCOPED_TRACE(marca);
        app.ajustes._separadordec = marca;
        app.ajustes._separadormiles = QString(marca) == "," ? "." : ",";
        auto cliente = abrirLinea({.opcion = "CLIENTE", .codigo = "00001", .porcentaje = 33.333_d});
        EXPECT_EQ(cliente->findChild<QLineEdit*>("nPorc")->text().trimmed(), texto);
        auto socio = abrir(pantallas::selSocio, {.codigo = "00001", .porcentaje = 33.333_d});
        EXPECT_EQ(socio->findChild<QLineEdit*>("nPorc")->text().trimmed(), texto);
    }
}

// After a search the picker goes on where the user is to finish: a company found is shown with its share next,
// read-only as it is; a partner search given up, from the button or from a change of kind, ends on Aceptar
// with the partner shown before.
TEST_F(SelLineaTest, AfterASearchTheShareOrAceptarIsNextAlsoWhenTheSearchIsGivenUp)
{
    auto selector = abrirLinea({.opcion = "SOCIEDAD", .codigo = "00001", .porcentaje = 100});
    QApplication::setActiveWindow(selector.get());
    alAbrirse([](QWidget& lista) { aceptarLista(lista); });
    clic(selector->findChild<QAbstractButton*>("CmdLocate"));
    ASSERT_TRUE(selector->isVisible());
    EXPECT_EQ(selector->focusWidget(), selector->findChild<QWidget*>("nPorc"));

    auto socio = abrir(pantallas::selSocio, {.codigo = "00001", .porcentaje = 60});
    QApplication::setActiveWindow(socio.get());
    auto* aceptar = socio->findChild<QWidget*>("Cmdaceptar1");
    socio->findChild<QWidget*>("nPorc")->setFocus();
    alAbrirse([](QWidget&) { pulsar(Qt::Key_Escape); });
    clic(socio->findChild<QAbstractButton*>("CmdLocate"));
    ASSERT_TRUE(socio->isVisible());
    EXPECT_EQ(socio->focusWidget(), aceptar) << "search button";
    EXPECT_EQ(socio->findChild<QLineEdit*>("cNombre")->text().trimmed(), "Begoña");

    socio->findChild<QComboBox*>("ComboTipoSocio")->setFocus();
    alAbrirse([](QWidget&) { pulsar(Qt::Key_Escape); });
    pulsar(Qt::Key_Down);
    ASSERT_TRUE(socio->isVisible());
    EXPECT_EQ(socio->focusWidget(), aceptar) << "change of kind";
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The search of the picker stands on the person the line shows, whatever his kind.
TEST_F(SelLineaTest, TheSearchStandsOnThePersonShown)
{
    app.db.execute("INSERT INTO tecnicos (codigo, nombre) VALUES ('00002', 'Tomás Rey Gil'), "
                   "('00003', 'Irene Cano Paz')");
    app.db.execute("INSERT INTO clientes (codigo, p_nombre) VALUES ('00003', 'Zacarías Ortiz')");
    struct Caso {
        pantallas::PeticionParticipante peticion;
        bool tecnico;
    };
    const Caso casos[] = {
        {{.opcion = "CLIENTE", .codigo = "00002"}, false},
        {{.opcion = "COLEGIADO", .codigo = "00002"}, false},
        {{.opcion = "TECNICO", .codigo = "00002", .funcion = "Director de Obra"}, true},
        {{.opcion = "TECNICO", .codigo = "00003"}, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.peticion.opcion.toStdString() + " " + caso.peticion.codigo.toStdString());
        auto selector = abrirLinea(caso.peticion, caso.tecnico);
        QString enFila = "-";
        alAbrirse([&](QWidget& lista) {
            auto* rejilla = lista.findChild<QAbstractItemView*>("Grid1");
            const QModelIndex actual = rejilla->currentIndex();
            enFila = rejilla->model()->index(actual.row(), 0).data().toString().trimmed();
            pulsar(Qt::Key_Escape);
        });
        clic(selector->findChild<QAbstractButton*>("CmdLocate"));
        EXPECT_EQ(enFila, caso.peticion.codigo);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The kind is taken in capitals: the caption and the search's tip keep it as it was passed, while the messages
// name it in capitals, as the search list receives it.
TEST_F(SelLineaTest, AKindPassedInSmallLettersIsNamedInCapitalsByTheMessages)
{
    std::vector<pantallas::PeticionDirectorio> pedidas;
    registro.registrar(pantallas::buscarC,
                       [&pedidas](Contexto& app, const pantallas::PeticionDirectorio& peticion) -> Formulario* {
                           pedidas.push_back(peticion);
                           return new Contesta(app, QString("00099"));
                       });
    guion.espera("Código de CLIENTE desconocido\n # 00009");
    auto perdido = abrirLinea({.opcion = "cliente", .codigo = "00009"});
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(perdido->windowTitle(), "Seleccionar cliente");
    EXPECT_EQ(perdido->findChild<QAbstractButton*>("CmdLocate")->toolTip(), "Buscar en el archivo de clienteS");

    auto selector = abrirLinea({.opcion = "cliente", .codigo = "00001"});
    guion.espera("CLIENTE no encontrado");
    clic(selector->findChild<QAbstractButton*>("CmdLocate"));
    ASSERT_TRUE(guion.cumplido());
    ASSERT_EQ(pedidas.size(), 1u);
    EXPECT_EQ(pedidas[0].opcion, "CLIENTE");
    EXPECT_EQ(selector->findChild<QLineEdit*>("cNombre")->text(), "Promociones Peñalba, S.L.");
}

} // namespace
} // namespace tavorix::test
