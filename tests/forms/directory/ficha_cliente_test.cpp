#include "clases/pantallas/directorio.h"
#include "forms/directory/ficha_cliente.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace tavorix::test {
namespace {

class FichaClienteTest : public ConPantallas {
protected:
    std::unique_ptr<FichaCliente> abrirCliente(Accion accion, const QString& codigo = {})
    {
        return abrirFicha<FichaCliente>(pantallas::fichaCliente, {accion, codigo});
    }

    QString caja(FichaCliente& ficha, const FieldBase& campo) { return ficha.control(campo)->valor().toText(); }

    void numeracionManual() { app.ajustes._acontador[2].automatico = false; }
};

TEST_F(FichaClienteTest, ANewClientTypedInIsNumberedAndStoredWithoutATaxNumberWhenTheUserSaysSo)
{
    auto ficha = abrirCliente(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    // Numbering is automatic for clients: the code is proposed and the cursor goes on to the name.
    EXPECT_EQ(caja(*ficha, clientes.codigo), "00004");
    EXPECT_EQ(enfocado(), "p_nombre");
    EXPECT_FALSE(ficha->control(clientes.codigo)->widget()->isEnabled());
    EXPECT_EQ(ficha->windowTitle(), "Datos del Cliente  [Nuevo]");

    teclear("Íñigo Peña");
    EXPECT_EQ(ficha->windowTitle(), "Datos del Cliente Íñigo Peña");
    pulsar(Qt::Key_Tab);
    teclear("Ronda");

    guion.espera("El NIF/CIF del Cliente está vacio", Respuesta::No);
    clic(ficha->boton("Cmdaceptar1"));

    EXPECT_EQ(ficha->valorSalida(), "00004");
    EXPECT_FALSE(ficha->isVisible());
    const Record guardado = app.db.find(clientes.codigo, "00004").value();
    EXPECT_EQ(guardado[clientes.p_nombre], "Íñigo Peña");
    EXPECT_EQ(guardado[clientes.p_domicili], "Ronda");
    EXPECT_EQ(guardado[clientes.p_nif], "");
}

TEST_F(FichaClienteTest, RefusedSavesKeepTheCardOpenWithWhatWasTyped)
{
    auto ficha = abrirCliente(Accion::Nuevo);

    // No name: the card says so and takes the user to the box.
    pulsar(Qt::Key_Tab);
    teclear("Ronda");
    guion.espera("Nombre Cliente desconocido");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(enfocado(), "p_nombre");

    // Yes to typing the tax number: back to its box, nothing stored.
    teclear("Ana Ruiz");
    guion.espera("Desea introducir dicho  NIF/CIF ?", Respuesta::Si);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(enfocado(), "p_nif");

    // A failed write is reported and loses nothing.
    estropear(app, clientes);
    teclear("12345678Z");
    guion.espera("Fallo al actualizar la tabla:");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "");
    EXPECT_EQ(caja(*ficha, clientes.p_domicili), "Ronda");
    EXPECT_EQ(app.db.count(clientes), 3);

    reparar(app, clientes);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(ficha->valorSalida(), "00004");
    EXPECT_EQ(app.db.find(clientes.codigo, "00004").value()[clientes.p_nif], "12345678Z");
}

TEST_F(FichaClienteTest, AManualCodeIsFilledWithZerosAndATakenOrEmptyOneGivesBackTheProposal)
{
    numeracionManual();
    auto ficha = abrirCliente(Accion::Nuevo);
    EXPECT_EQ(enfocado(), "codigo");
    EXPECT_EQ(caja(*ficha, clientes.codigo), "00004");

    const auto escribirCodigo = [&](const QString& codigo) {
        ficha->control(clientes.codigo)->widget()->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(codigo);
        pulsar(Qt::Key_Tab);
        return caja(*ficha, clientes.codigo);
    };
    // Each refusal says why with its own title and icon, puts the proposal back and lets the user go on; the
    // same taken code is refused again.
    for (int vez = 0; vez < 2; ++vez) {
        guion.espera("El Código 00002 ya existe");
        EXPECT_EQ(escribirCodigo("2"), "00004");
        EXPECT_EQ(guion.mensajes.back().titulo, "Código duplicado");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
        EXPECT_EQ(enfocado(), "p_nombre");
    }
    guion.espera("El Código no puede ser nulo ni contener caracteres alfabéticos");
    EXPECT_EQ(escribirCodigo("abc"), "00004");
    EXPECT_EQ(guion.mensajes.back().titulo, "Código inválido");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
    EXPECT_EQ(enfocado(), "p_nombre");
    EXPECT_EQ(escribirCodigo("7x"), "00007");
    EXPECT_EQ(enfocado(), "p_nombre");

    teclear("Obras Tormes");
    guion.espera("NIF/CIF", Respuesta::No);
    EXPECT_TRUE(ficha->validar());
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "00007");
    EXPECT_TRUE(app.db.exists(clientes.codigo, "00007"));
}

// The code the card proposed is the new client's own: typed again, in any of its forms, it is no duplicate, and
// the user goes on without a word.
TEST_F(FichaClienteTest, TheProposedCodeTypedAgainIsNoDuplicate)
{
    numeracionManual();
    auto ficha = abrirCliente(Accion::Nuevo);
    ASSERT_EQ(caja(*ficha, clientes.codigo), "00004");
    for (const char* tecleado : {"4", "00004", "4b"}) {
        SCOPED_TRACE(tecleado);
        ficha->control(clientes.codigo)->widget()->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(tecleado);
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(caja(*ficha, clientes.codigo), "00004");
        EXPECT_EQ(enfocado(), "p_nombre");
    }
    EXPECT_TRUE(guion.mensajes.empty());
}

// A taken code left by a click on Aceptar is refused as Tab refuses it, once, and the click goes on: the
// message does not hold the user, so the card stores the client under the proposal it put back.
TEST_F(FichaClienteTest, ATakenCodeLeftByAceptarIsRefusedAndTheProposalStored)
{
    numeracionManual();
    auto ficha = abrirCliente(Accion::Nuevo);
    ASSERT_EQ(enfocado(), "codigo");
    pulsar(Qt::Key_Tab);
    teclear("Obras Tormes");
    QTest::mouseClick(ficha->control(clientes.codigo)->widget(), Qt::LeftButton);
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("2");
    guion.espera("El Código 00002 ya existe").espera("El NIF/CIF del Cliente está vacio", Respuesta::No);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.size(), 2u);
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "00004");
    EXPECT_EQ(app.db.find(clientes.codigo, "00004").value()[clientes.p_nombre], "Obras Tormes");
    EXPECT_EQ(app.db.find(clientes.codigo, "00002").value()[clientes.p_nombre], "Ana Álvarez Muñoz");
}

// The kind of street is chosen from its list and stored as its abbreviation: Municipio, the second "MN", is
// stored and read back as "MN"; an abbreviation the list lacks shows nothing and is kept when the card is
// saved for another change.
TEST_F(FichaClienteTest, TheKindOfStreetIsStoredAsItsAbbreviationAndAnUnknownOneIsKept)
{
    auto ficha = abrirCliente(Accion::Nuevo);
    teclear("Obras Tormes");
    auto* sigla = qobject_cast<QComboBox*>(ficha->control(clientes.p_sigla)->widget());
    ASSERT_TRUE(sigla);
    sigla->setFocus();
    pulsar(Qt::Key_End);
    for (int i = 0; i < 11; ++i)
        pulsar(Qt::Key_Up);
    EXPECT_EQ(sigla->currentIndex(), 19);
    guion.espera("El NIF/CIF del Cliente está vacio", Respuesta::No);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.find(clientes.codigo, "00004").value()[clientes.p_sigla], "MN");
    auto leida = abrirCliente(Accion::Editar, "00004");
    EXPECT_EQ(caja(*leida, clientes.p_sigla), "MN");
    clic(leida->boton("Cmdcancelar1"));

    app.db.execute("UPDATE clientes SET p_sigla = 'XX' WHERE codigo = '00002'");
    auto otra = abrirCliente(Accion::Editar, "00002");
    auto* lista = qobject_cast<QComboBox*>(otra->control(clientes.p_sigla)->widget());
    EXPECT_EQ(lista->currentIndex(), -1);
    auto* domicilio = qobject_cast<QLineEdit*>(otra->control(clientes.p_domicili)->widget());
    domicilio->setFocus();
    pulsar(Qt::Key_End);
    teclear(" 4");
    clic(otra->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.find(clientes.codigo, "00002").value()[clientes.p_sigla], "XX");
}

// A full list is told as every numbering tells it, when the card opens and again when it is saved: nothing is
// stored without a code, and the card keeps what was typed.
TEST_F(FichaClienteTest, AFullListGivesANewClientNoCodeAndStoresNothing)
{
    app.db.execute("INSERT INTO clientes (codigo, p_nombre) VALUES ('99999', 'Último')");
    guion.espera("Se ha alcanzado el límite de admitido de 99999 registros");
    auto ficha = abrirCliente(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_EQ(caja(*ficha, clientes.codigo), "");

    guion.espera("El Código no puede ser nulo");
    pulsar(Qt::Key_Tab);
    teclear("Ana Ruiz");
    guion.espera("El NIF/CIF del Cliente está vacio", Respuesta::No)
        .espera("Se ha alcanzado el límite de admitido de 99999 registros");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_EQ(caja(*ficha, clientes.p_nombre), "Ana Ruiz");
    EXPECT_EQ(app.db.count(clientes), 4);
}

TEST_F(FichaClienteTest, ViewingChangesNothingAndHandsBackTheCode)
{
    auto ficha = abrirCliente(Accion::Ver, "00002");
    EXPECT_EQ(ficha->windowTitle(), "Datos del Cliente Ana Álvarez Muñoz");
    for (const char* oculto : {"Cmdaceptar1", "Cmdcancelar1", "Cmdvalidar1", "Cmdeliminar1"})
        EXPECT_TRUE(ficha->boton(oculto)->isHidden()) << oculto;
    auto* nombre = qobject_cast<QLineEdit*>(ficha->control(clientes.p_nombre)->widget());
    nombre->setFocus();
    teclear("X");
    EXPECT_EQ(nombre->text(), "Ana Álvarez Muñoz");
    EXPECT_FALSE(ficha->cursor().isModified());

    clic(ficha->boton("Cmdsalir1"));
    EXPECT_EQ(ficha->valorSalida(), "00002");
}

// A card opened to view or to delete offers no button but Salir, and Eliminar when deleting, on any of its
// pages, and none of its boxes takes a change.
TEST_F(FichaClienteTest, ViewingOrDeletingLeavesOnlySalirAndEliminar)
{
    for (const Accion accion : {Accion::Ver, Accion::Borrar}) {
        SCOPED_TRACE(accion == Accion::Ver ? "VER" : "BORRAR");
        auto ficha = abrirCliente(accion, "00002");
        QStringList mostrados;
        for (QAbstractButton* boton : ficha->findChildren<QAbstractButton*>()) {
            if (qobject_cast<QCheckBox*>(boton) || qobject_cast<QRadioButton*>(boton)) {
                EXPECT_FALSE(boton->isEnabled()) << boton->objectName().toStdString();
                continue;
            }
            bool interno = false;
            for (QWidget* padre = boton->parentWidget(); padre && padre != ficha.get();
                 padre = padre->parentWidget())
                interno = interno || qobject_cast<QTabBar*>(padre) || qobject_cast<QComboBox*>(padre);
            if (!interno && !boton->isHidden())
                mostrados << boton->objectName();
        }
        mostrados.sort();
        EXPECT_EQ(mostrados, accion == Accion::Ver ? QStringList{"Cmdsalir1"}
                                                   : QStringList({"Cmdeliminar1", "Cmdsalir1"}));
        for (QLineEdit* caja : ficha->findChildren<QLineEdit*>()) {
            if (qobject_cast<QComboBox*>(caja->parentWidget()))
                continue;
            EXPECT_TRUE(!caja->isEnabled() || caja->isReadOnly()) << caja->objectName().toStdString();
        }
        for (QComboBox* lista : ficha->findChildren<QComboBox*>())
            EXPECT_FALSE(lista->isEnabled()) << lista->objectName().toStdString();
        clic(ficha->boton("Cmdsalir1"));
    }
}

TEST_F(FichaClienteTest, DeletingHandsBackTheNextCodeAndAMissingCodeClosesTheCardSilently)
{
    auto ficha = abrirCliente(Accion::Borrar, "00002");
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    clic(ficha->boton("Cmdeliminar1"));
    EXPECT_EQ(ficha->valorSalida(), "00003");
    EXPECT_FALSE(app.db.exists(clientes.codigo, "00002"));

    EXPECT_EQ(registro.abrir(app, pantallas::fichaCliente, {Accion::Editar, "00002"}), "");
    EXPECT_TRUE(guion.mensajes.size() == 1);
}

// A client another workstation changed after the card showed it is deleted all the same, without a question
// about that change.
TEST_F(FichaClienteTest, AClientChangedMeanwhileElsewhereIsStillDeleted)
{
    auto ficha = abrirCliente(Accion::Borrar, "00002");
    app.db.execute("UPDATE clientes SET p_domicili = 'Cambiado en otro puesto' WHERE codigo = '00002'");
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    clic(ficha->boton("Cmdeliminar1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.size(), 1u);
    EXPECT_FALSE(app.db.exists(clientes.codigo, "00002"));
    EXPECT_EQ(ficha->valorSalida(), "00003");
}

// Deleting the last client hands back the one before it; No to the question deletes nothing, hands back nothing
// and closes the card all the same.
TEST_F(FichaClienteTest, DeletingTheLastHandsBackTheOneBeforeAndNoKeepsTheRow)
{
    auto ficha = abrirCliente(Accion::Borrar, "00003");
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::No);
    clic(ficha->boton("Cmdeliminar1"));
    ASSERT_TRUE(guion.cumplido());
    const Mensaje& pregunta = guion.mensajes.back();
    EXPECT_EQ(pregunta.titulo, "Borrar registro");
    EXPECT_EQ(pregunta.icono, Icono::Pregunta);
    EXPECT_EQ(pregunta.botones, Botones::SiNo);
    EXPECT_EQ(ficha->valorSalida(), "");
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_TRUE(app.db.exists(clientes.codigo, "00003"));

    auto otra = abrirCliente(Accion::Borrar, "00003");
    guion.espera("¿Confirma la eliminación del registro activo", Respuesta::Si);
    clic(otra->boton("Cmdeliminar1"));
    EXPECT_EQ(otra->valorSalida(), "00002");
    EXPECT_FALSE(app.db.exists(clientes.codigo, "00003"));
}

// The representative's number takes its letter as it is left: a number without one is asked about, and a
// foreign resident's number, X and its digits, is a personal number too and is kept with its letter. Saved, the
// card stores what the box shows.
TEST_F(FichaClienteTest, TheRepresentativesNumberIsCheckedAsItIsLeftAndAForeignersIsKept)
{
    auto ficha = abrirCliente(Accion::Editar, "00001");
    auto* paginas = ficha->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    QWidget* nif = ficha->control(clientes.r_nif)->widget();
    const auto escribir = [&](const QString& texto) {
        for (int n = 0; n < paginas->count(); ++n)
            if (paginas->widget(n)->isAncestorOf(nif))
                paginas->setCurrentIndex(n);
        nif->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        teclear(texto);
        pulsar(Qt::Key_Tab);
        return caja(*ficha, clientes.r_nif);
    };
    guion.espera("No se ha introducido la letra del NIF\n¿Desea que TAVORIX asigne la letra?", Respuesta::No);
    EXPECT_EQ(escribir("12345678"), "  12345678");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Letra NIF");
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    // 1234567 = 23 x 53676 + 19, and the letter of 19 is L.
    EXPECT_EQ(escribir("x1234567l"), " X1234567L");
    guion.espera("La letra del NIF no es correcta", Respuesta::Si);
    EXPECT_EQ(escribir("X1234567A"), " X1234567L");

    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(app.db.find(clientes.codigo, "00001").value()[clientes.r_nif], " X1234567L");
}

TEST_F(FichaClienteTest, ClosingWithChangesAsksAndARefusedSaveKeepsTheCardOpen)
{
    auto ficha = abrirCliente(Accion::Editar, "00001");
    ficha->control(clientes.p_nombre)->widget()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    pulsar(Qt::Key_Delete);

    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::Si).espera("Nombre Cliente desconocido");
    pulsar(Qt::Key_Escape);
    EXPECT_TRUE(ficha->isVisible());

    teclear("Peñalba Obras");
    guion.espera("¿Desea grabar los cambios realizados?", Respuesta::Si);
    ficha->close();
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "00001");
    EXPECT_EQ(app.db.find(clientes.codigo, "00001").value()[clientes.p_nombre], "Peñalba Obras");
}

// Once the map button has had the focus and lost it, the card loses its close box and closes through its
// buttons only; until then the close box works.
TEST_F(FichaClienteTest, TabbingPastTheMapButtonTakesTheCloseBoxAway)
{
    app.ajustes._vistamaps = true;
    auto ficha = abrirCliente(Accion::Editar, "00001");
    auto* mapa = ficha->findChild<QAbstractButton*>("cmdmaps");
    ASSERT_TRUE(mapa && mapa->isVisible());
    ficha->control(clientes.p_nombre)->widget()->setFocus();
    EXPECT_TRUE(ficha->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    for (int i = 0; i < 40 && !mapa->hasFocus(); ++i)
        pulsar(Qt::Key_Tab);
    ASSERT_TRUE(mapa->hasFocus());
    EXPECT_TRUE(ficha->windowFlags().testFlag(Qt::WindowCloseButtonHint)) << "not while it holds the focus";
    pulsar(Qt::Key_Tab);
    EXPECT_FALSE(mapa->hasFocus());
    EXPECT_FALSE(ficha->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(ficha->close()) << "the window manager may still offer a close box: it does nothing";
    EXPECT_TRUE(ficha->isVisible());

    clic(ficha->boton("Cmdcancelar1"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "");
    EXPECT_TRUE(guion.mensajes.empty());
}

TEST_F(FichaClienteTest, AnEmailNeedsAnAtSignAndAWebAddressGetsWww)
{
    auto ficha = abrirCliente(Accion::Editar, "00002");
    ficha->control(clientes.e_mail)->widget()->setFocus();
    teclear("ana.example.com");
    guion.espera("El texto introducido no corresponde a un correo electrónico");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(enfocado(), "e_mail");

    teclear("@");
    pulsar(Qt::Key_Home);
    teclear("ana");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(enfocado(), "web");
    teclear("alvarez.es");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(caja(*ficha, clientes.web), "www.alvarez.es");

    ficha->control(clientes.web)->widget()->setFocus();
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("https://alvarez.es");
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(caja(*ficha, clientes.web), "https://alvarez.es");
}

// The close box hands back nothing, whatever the card was opened for, and asks only where something was
// changed; Salir, where the card has it, hands back the code shown.
TEST_F(FichaClienteTest, TheCloseBoxHandsBackNothingAndSalirTheCodeShown)
{
    const struct {
        Accion accion;
        bool salir;
        const char* devuelto;
    } casos[] = {{Accion::Ver, false, ""},
                 {Accion::Borrar, false, ""},
                 {Accion::Editar, false, ""},
                 {Accion::Ver, true, "00002"},
                 {Accion::Borrar, true, "00002"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::to_string(int(caso.accion)) + (caso.salir ? " Salir" : " close box"));
        alAbrirse([&](QWidget& ficha) {
            if (caso.salir)
                clic(ficha.findChild<QPushButton*>("Cmdsalir1"));
            else
                ficha.close();
        });
        EXPECT_EQ(registro.abrir(app, pantallas::fichaCliente, {caso.accion, "00002"}), caso.devuelto);
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_TRUE(app.db.exists(clientes.codigo, "00002"));
    }
}

// Validar stores a new client and keeps his card open on him: what is changed afterwards and accepted goes to
// the same row, under the same code, and no second client is made.
TEST_F(FichaClienteTest, AClientValidatedAndThenAcceptedIsStoredOnce)
{
    const qint64 antes = app.db.count(clientes);
    auto ficha = abrirCliente(Accion::Nuevo);
    ASSERT_TRUE(ficha);
    teclear("Hermanos Sánchez");
    guion.espera("El NIF/CIF del Cliente está vacio", Respuesta::No);
    clic(ficha->boton("Cmdvalidar1"));
    ASSERT_TRUE(ficha->isVisible());
    EXPECT_EQ(app.db.count(clientes), antes + 1);
    EXPECT_EQ(caja(*ficha, clientes.codigo), "00004");

    QApplication::setActiveWindow(ficha.get());
    ficha->control(clientes.p_nombre)->widget()->setFocus();
    pulsar(Qt::Key_End);
    teclear(", C.B.");
    guion.espera("El NIF/CIF del Cliente está vacio", Respuesta::No);
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "00004");
    EXPECT_EQ(app.db.count(clientes), antes + 1);
    EXPECT_EQ(app.db.find(clientes.codigo, "00004").value()[clientes.p_nombre], "Hermanos Sánchez, C.B.");
}

// The client's own tax number: a foreigner's number keeps its X in front and gets its letter, aligned to the
// left; any other letter in front makes it a company's code, which is tested as one and only warned about.
TEST_F(FichaClienteTest, TheClientsOwnNumberTakesAForeignersLetterAndTestsOtherLettersAsACompany)
{
    auto ficha = abrirCliente(Accion::Editar, "00001");
    QWidget* nif = ficha->control(clientes.p_nif)->widget();
    const auto escribir = [&](const QString& texto) {
        QApplication::setActiveWindow(ficha.get());
        nif->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        teclear(texto);
        pulsar(Qt::Key_Tab);
        return caja(*ficha, clientes.p_nif);
    };
    // X and seven digits are too short for a code and stay as typed; X and eight digits are a foreigner's
    // number: 12345678 = 23 x 536768 + 14, and the letter of 14 is Z.
    guion.espera("El CIF introducido es incompleto");
    EXPECT_EQ(escribir("X1234567"), "X1234567");
    ASSERT_TRUE(guion.cumplido());
    guion.espera("No se ha introducido la letra del NIF\n¿Desea que TAVORIX asigne la letra?", Respuesta::Si);
    EXPECT_EQ(escribir("X12345678"), "X12345678Z");
    ASSERT_TRUE(guion.cumplido());
    // 45678901 = 23 x 1986039 + 4, and the letter of 4 is G.
    guion.espera("No se ha introducido la letra del NIF\n¿Desea que TAVORIX asigne la letra?", Respuesta::Si);
    EXPECT_EQ(escribir("45678901"), "45678901G");
    ASSERT_TRUE(guion.cumplido());

    guion.mensajes.clear();
    guion.espera("La letra introducida no corresponde a un CIF");
    EXPECT_EQ(escribir("Y1234567L"), "Y1234567L");
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Validar CIF");
}

// A web address that already holds "www.", in capitals or not, is kept as typed.
TEST_F(FichaClienteTest, AWebAddressWithItsWwwInAnyCaseIsKept)
{
    auto ficha = abrirCliente(Accion::Editar, "00002");
    QApplication::setActiveWindow(ficha.get());
    for (const char* escrito : {"WWW.Alvarez.es", "Www.alvarez.es", "alvarez.es/www.obra"}) {
        SCOPED_TRACE(escrito);
        ficha->control(clientes.web)->widget()->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        teclear(escrito);
        pulsar(Qt::Key_Tab);
        EXPECT_EQ(caja(*ficha, clientes.web), escrito);
    }
}

// A personal number typed with the dots and hyphen it is often written with is still the whole number: its
// letter is checked against all its digits, not against those before the first dot.
TEST_F(FichaClienteTest, APersonalNumberTypedWithDotsIsReadWhole)
{
    auto ficha = abrirCliente(Accion::Editar, "00001");
    auto* paginas = ficha->findChild<QTabWidget*>();
    const auto escribir = [&](const FieldBase& campo, const QString& texto) {
        QWidget* caja = ficha->control(campo)->widget();
        for (int n = 0; n < paginas->count(); ++n)
            if (paginas->widget(n)->isAncestorOf(caja))
                paginas->setCurrentIndex(n);
        QApplication::setActiveWindow(ficha.get());
        caja->setFocus();
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        teclear(texto);
        pulsar(Qt::Key_Tab);
        return ficha->control(campo)->valor().toText();
    };
    // 2345678 = 23 x 101986, and the letter of 0 is T.
    EXPECT_EQ(escribir(clientes.p_nif, "2.345.678T"), "2345678T");
    EXPECT_EQ(escribir(clientes.r_nif, "2.345.678t"), "  2345678T");
    EXPECT_EQ(escribir(clientes.r_nif, "2 345 678T"), "  2345678T");
    EXPECT_TRUE(guion.mensajes.empty());
    // 12345678 = 23 x 536768 + 14, and the letter of 14 is Z.
    guion.espera("No se ha introducido la letra del NIF\n¿Desea que TAVORIX asigne la letra?", Respuesta::Si)
        .espera("No se ha introducido la letra del NIF\n¿Desea que TAVORIX asigne la letra?", Respuesta::Si);
    EXPECT_EQ(escribir(clientes.p_nif, "12.345.678"), "12345678Z");
    EXPECT_EQ(escribir(clientes.r_nif, "12.345.678"), " 12345678Z");
    EXPECT_TRUE(guion.cumplido());
}

} // namespace
} // namespace tavorix::test
