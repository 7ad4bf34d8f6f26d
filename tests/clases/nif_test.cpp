#include "clases/controles/nif.h"
#include "clases/ficha.h"
#include "clases/pantallas/directorio.h"
#include "prgs/database/tablas/directorio.h"
#include "support/pantallas/pantallas.h"
#include "support/practica/guion.h"
#include "support/prueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

namespace tavorix::test {
namespace {

struct Caso {
    const char* escrito;
    ClaseNif clase;
    const char* pregunta; ///< the message that comes, if any
    Respuesta respuesta;
    const char* queda;
};

TEST(CajaNif, PersonalNumbersGetTheirLetterAndCompanyCodesAreChecked)
{
    const Caso casos[] = {
        {"12345678z", ClaseNif::Personal, nullptr, {}, " 12345678Z"},
        {"12345678", ClaseNif::Personal, "¿Desea que TAVORIX asigne la letra?", Respuesta::Si, " 12345678Z"},
        {"12345678", ClaseNif::Personal, "¿Desea que TAVORIX asigne la letra?", Respuesta::No, "  12345678"},
        {"012345678A", ClaseNif::Personal, "¿Desea que TAVORIX asigne la letra correcta?", Respuesta::Si,
         " 12345678Z"},
        {"abc", ClaseNif::Personal, nullptr, {}, ""},
        {"x1234567l", ClaseNif::Personal, nullptr, {}, " X1234567L"},
        {"X", ClaseNif::Personal, nullptr, {}, ""},
        {"12345678", ClaseNif::Empresa, "asigne la letra", Respuesta::Si, "12345678Z"},
        {"b-1234567.4", ClaseNif::Empresa, nullptr, {}, "B12345674"},
        {"B12345675", ClaseNif::Empresa, "El CIF introducido no es correcto", Respuesta::Aceptar, "B12345675"},
        {"B1234", ClaseNif::Empresa, "El CIF introducido es incompleto", Respuesta::Aceptar, "B1234"},
        {"x1234567l", ClaseNif::Empresa, nullptr, {}, "X1234567L"},
        // 14 leaves 14 over 23: Z; 19 leaves 19: L. Leading blanks are skipped and lead to the personal rule.
        {"14z", ClaseNif::Personal, nullptr, {}, "       14Z"},
        {"  12345678z", ClaseNif::Personal, nullptr, {}, " 12345678Z"},
        {"19", ClaseNif::Empresa, "¿Desea que TAVORIX asigne la letra?", Respuesta::Si, "19L"},
        {" 12345678z", ClaseNif::Empresa, nullptr, {}, "12345678Z"},
        {"00000000", ClaseNif::Personal, nullptr, {}, ""},
        {"0-Z", ClaseNif::Empresa, nullptr, {}, ""},
        // X and seven digits are a code too short: no letter is offered for it.
        {"X1234567", ClaseNif::Empresa, "El CIF introducido es incompleto", Respuesta::Aceptar, "X1234567"},
        {"X12345678", ClaseNif::Empresa, "asigne la letra?", Respuesta::No, "X12345678"},
        {"X1234567A", ClaseNif::Empresa, "asigne la letra correcta?", Respuesta::Si, "X1234567L"},
        {"X12A4567L", ClaseNif::Empresa, "El dato introducido no corresponde a un CIF", Respuesta::Aceptar,
         "X12A4567L"},
        // After K, P, Q and S only the letter is the control, after other letters only the digit: 1234567 gives
        // 4 and D.
        {"K12345674", ClaseNif::Empresa, "El CIF introducido no es correcto", Respuesta::Aceptar, "K12345674"},
        {"B1234567D", ClaseNif::Empresa, "El CIF introducido no es correcto", Respuesta::Aceptar, "B1234567D"},
        {"q1234567d", ClaseNif::Empresa, nullptr, {}, "Q1234567D"},
        // Only the ninth character is the control: a longer code whose ninth is right is taken whole.
        {"B12345674-1", ClaseNif::Empresa, nullptr, {}, "B123456741"},
        {"12345678-z", ClaseNif::Personal, nullptr, {}, " 12345678Z"},
        {"0z", ClaseNif::Personal, nullptr, {}, ""},
        {"P-1234567-4", ClaseNif::Empresa, "El CIF introducido no es correcto", Respuesta::Aceptar,
         "P-1234567-4"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.escrito);
        Guion guion;
        if (caso.pregunta)
            guion.espera(caso.pregunta, caso.respuesta);
        EXPECT_EQ(corregirNif(caso.escrito, 10, caso.clase, guion), caso.queda);
    }
}

using CajasNifDeFicha = ConPantallas;

// Typed into the client's card and left with Tab: the client's own number is a company code or a personal
// number, the representative's a personal one. Every question and message says what the Part words, and the
// user always leaves the box with what it then holds.
TEST_F(CajasNifDeFicha, EachBoxAsksAndStoresAsItsKindOfNumberWants)
{
    struct CasoDeFicha {
        const char* caja;
        const char* escrito;
        const char* linea1; ///< of the message that comes, if any
        const char* linea2;
        const char* titulo;
        Botones botones;
        Respuesta respuesta;
        const char* queda;
    };
    const char* const falta = "No se ha introducido la letra del NIF";
    const char* const asigna = "¿Desea que TAVORIX asigne la letra?";
    const char* const mala = "La letra del NIF no es correcta";
    const char* const corrige = "¿Desea que TAVORIX asigne la letra correcta?";
    const CasoDeFicha casos[] = {
        // 87654321 leaves 10 over 23: X; 11111111 leaves 18: H.
        {"r_nif", "87654321", falta, asigna, "Letra NIF", Botones::SiNo, Respuesta::Si, " 87654321X"},
        {"r_nif", "87654321b", mala, corrige, "Letra NIF", Botones::SiNo, Respuesta::No, "  87654321"},
        {"r_nif", "011111111h", nullptr, nullptr, nullptr, {}, {}, " 11111111H"},
        {"p_nif", "87654321-x", nullptr, nullptr, nullptr, {}, {}, "87654321X"},
        {"p_nif", "87654321", falta, asigna, "Letra NIF", Botones::SiNo, Respuesta::No, "87654321"},
        // The digits 1 to 7 sum to 26: control 4, the letter D after K, P, Q and S; seven zeros give J.
        {"p_nif", "k-1234567d", nullptr, nullptr, nullptr, {}, {}, "K1234567D"},
        {"p_nif", "p0000000j", nullptr, nullptr, nullptr, {}, {}, "P0000000J"},
        {"p_nif", "B00000000", nullptr, nullptr, nullptr, {}, {}, "B00000000"},
        {"p_nif", "b-12345675", "El CIF introducido no es correcto", nullptr, "Validar CIF", Botones::Aceptar,
         Respuesta::Aceptar, "b-12345675"},
        // A foreign resident's number is tested as a code first: X and seven digits are too short for one, and
        // stay as typed; with eight digits it is a personal number whose missing letter is offered (12345678
        // leaves 14: Z).
        {"p_nif", "x-1234567", "El CIF introducido es incompleto", nullptr, "Validar CIF", Botones::Aceptar,
         Respuesta::Aceptar, "x-1234567"},
        {"p_nif", "x-12345678", falta, asigna, "Letra NIF", Botones::SiNo, Respuesta::Si, "X12345678Z"},
        {"p_nif", "I1234567A", "La letra introducida no corresponde a un CIF", nullptr, "Validar CIF",
         Botones::Aceptar, Respuesta::Aceptar, "I1234567A"},
        {"p_nif", "I12A45678", "El dato introducido no corresponde a un CIF", nullptr, "Validar CIF",
         Botones::Aceptar, Respuesta::Aceptar, "I12A45678"},
    };
    std::unique_ptr<Formulario> ficha = abrir(pantallas::fichaCliente, Apertura{Accion::Editar, "00002"});
    auto* paginas = ficha->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    for (const CasoDeFicha& caso : casos) {
        SCOPED_TRACE(std::string(caso.caja) + " " + caso.escrito);
        auto* caja = ficha->findChild<QLineEdit*>(caso.caja);
        ASSERT_TRUE(caja);
        for (int n = 0; n < paginas->count(); ++n)
            if (paginas->widget(n)->isAncestorOf(caja))
                QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                                  paginas->tabBar()->tabRect(n).center());
        QApplication::processEvents();
        caja->setFocus();
        caja->selectAll();
        pulsar(Qt::Key_Delete);
        teclear(caso.escrito);
        const size_t antes = guion.mensajes.size();
        if (caso.linea1)
            guion.espera(caso.linea1, caso.respuesta);
        pulsar(Qt::Key_Tab);
        ASSERT_TRUE(guion.cumplido());
        if (caso.linea1) {
            ASSERT_EQ(guion.mensajes.size(), antes + 1);
            const Mensaje& aviso = guion.mensajes.back();
            if (caso.linea2)
                EXPECT_EQ(aviso.texto.split(QRegularExpression("[\\r\\n]+")),
                          (QStringList{caso.linea1, caso.linea2}));
            else
                EXPECT_EQ(aviso.texto, caso.linea1);
            EXPECT_EQ(aviso.titulo, caso.titulo);
            EXPECT_EQ(aviso.icono, Icono::Pregunta);
            EXPECT_EQ(aviso.botones, caso.botones);
        } else {
            EXPECT_EQ(guion.mensajes.size(), antes);
        }
        EXPECT_NE(QApplication::focusWidget(), caja) << "the box never keeps the user";
        EXPECT_EQ(caja->text(), caso.queda);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

using CajasNifDeCadaFicha = ConPantallas;

// Every tax-number box of the directory's cards is of the kind its field holds: a person's number is written
// right-aligned and a text that does not begin with a digit empties it; a number that may be a company's is
// written left-aligned and a company code is cleaned. Saved, the card stores what the box shows.
TEST_F(CajasNifDeCadaFicha, EachPlacementChecksItsKindOfNumber)
{
    const struct {
        Ficha ficha;
        Apertura apertura;
        const FieldBase& campo;
        bool dePersona;
    } placements[] = {
        {pantallas::fichaColegiado, {Accion::Editar, "00001"}, personal.dni_nif, true},
        {pantallas::fichaCliente, {Accion::Editar, "00001"}, clientes.r_nif, true},
        {pantallas::fichaCliente, {Accion::Editar, "00001"}, clientes.p_nif, false},
        {pantallas::fichaContrata, {Accion::Editar, "00001"}, contrata.r_nif, true},
        {pantallas::fichaContrata, {Accion::Editar, "00001"}, contrata.c_nif, false},
        {pantallas::fichaTecnico, {Accion::Editar, "00001"}, tecnicos.nif, true},
        {pantallas::fichaSociedad, {Accion::Editar, "00001"}, soc_prof.soc_cif, false},
        {pantallas::fichaSocio, {Accion::Nuevo}, otrossoc.dni_nif, true},
    };
    for (const auto& sitio : placements) {
        SCOPED_TRACE(sitio.campo.name().toStdString());
        std::unique_ptr<Formulario> formulario = abrir(sitio.ficha, sitio.apertura);
        auto* ficha = dynamic_cast<FormPlantilla*>(formulario.get());
        ASSERT_TRUE(ficha);
        Control* control = ficha->control(sitio.campo);
        ASSERT_TRUE(control);
        auto* caja = qobject_cast<QLineEdit*>(control->widget());
        ASSERT_TRUE(caja);
        const auto escribir = [&](const QString& texto) {
            if (auto* paginas = ficha->findChild<QTabWidget*>())
                for (int n = 0; n < paginas->count(); ++n)
                    if (paginas->widget(n)->isAncestorOf(caja))
                        QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                                          paginas->tabBar()->tabRect(n).center());
            QApplication::processEvents();
            caja->setFocus();
            pulsar(Qt::Key_A, Qt::ControlModifier);
            pulsar(Qt::Key_Delete);
            teclear(texto);
            pulsar(Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), caja);
            return caja->text();
        };
        // 12345678 = 23 x 536768 + 14, and the letter of 14 is Z.
        EXPECT_EQ(escribir("12345678z"), sitio.dePersona ? " 12345678Z" : "12345678Z");
        guion.espera("No se ha introducido la letra del NIF", Respuesta::No);
        EXPECT_EQ(escribir("012345678"), sitio.dePersona ? "  12345678" : "12345678");
        if (sitio.dePersona) {
            EXPECT_EQ(escribir("b-12345674"), "");
        } else {
            EXPECT_EQ(escribir("b-12345674"), "B12345674");
        }
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(escribir("12345678Z"), sitio.dePersona ? " 12345678Z" : "12345678Z");
        formulario->terminar();
    }
}

} // namespace
} // namespace tavorix::test
