#include "clases/pantallas/contratos.h"
#include "forms/contracts/clausula.h"
#include "forms/contracts/ficha_contrato.h"
#include "platform/wordproc/rtf_texto.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/contratos.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace tavorix::test {
namespace {

class CuerpoDelContrato : public ConPantallas {
protected:
    CuerpoDelContrato() { cargarReferencia(app); }

    /// The stored contract of the commission and model written through the card's Word button; the document's
    /// paragraphs as read back.
    QStringList escribir(const QString& encargo, const QString& modelo, const QString& archivo,
                         const std::function<void(QWidget&)>& ajustar = {})
    {
        auto ficha = abrirFicha<FichaContrato>(
            pantallas::fichaContrato, pantallas::aperturaDeContrato({encargo, modelo, 0, 1, {}, true}));
        EXPECT_TRUE(ficha);
        if (!ficha)
            return {};
        const QString destino = test::outputFolder("samples") + "/" + archivo;
        QFile::remove(destino);
        alAbrirse([&](QWidget& dialogo) {
            if (ajustar)
                ajustar(dialogo);
            dialogo.findChild<QLineEdit*>("destino")->setText(destino);
            clic(dialogo.findChild<QAbstractButton*>("cmdaceptar"));
        });
        clic(ficha->boton("cmdword"));
        QFile escrito(destino);
        EXPECT_TRUE(escrito.open(QIODevice::ReadOnly)) << destino.toStdString();
        rtf = escrito.readAll();
        documento.clear();
        wordproc::leerRtf(rtf, documento);
        return documento.toPlainText().split('\n');
    }

    /// Whether the paragraph that reads `texto` is bold, or italic, throughout.
    bool con(const QString& texto, bool negrita) const
    {
        for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
            if (bloque.text() != texto)
                continue;
            for (auto trozo = bloque.begin(); !trozo.atEnd(); ++trozo) {
                const QTextCharFormat formato = trozo.fragment().charFormat();
                if (negrita ? formato.fontWeight() < QFont::Bold : !formato.fontItalic())
                    return false;
            }
            return true;
        }
        return false;
    }

    /// Each of `esperadas` is a whole paragraph of `lineas`, in this order.
    static void enOrden(const QStringList& lineas, const QStringList& esperadas)
    {
        qsizetype desde = 0;
        for (const QString& esperada : esperadas) {
            const qsizetype donde = lineas.indexOf(esperada, desde);
            EXPECT_GE(donde, 0) << "missing or out of order: " << esperada.toStdString();
            if (donde >= 0)
                desde = donde + 1;
        }
    }

    QByteArray rtf;
    QTextDocument documento;
};

// The block of flats: two clients, the first with a representative, and two members. The contract of 1 March
// 2024 in Salamanca numbers its stipulations in words under a bold heading of their short descriptions, and
// its declarations with figures.
TEST_F(CuerpoDelContrato, TwoClientsAndTwoMembersAreJoinedAndTheStipulationsHeadedInWords)
{
    const QStringList lineas = escribir("00001", "contrato02", "cuerpo_dos.doc");
    EXPECT_TRUE(guion.notas.contains("Abriendo sesión de Word de Microsoft Office..."));
    ASSERT_GT(lineas.size(), 3);
    EXPECT_EQ(lineas.mid(0, 3), QStringList({"", "", ""}));
    const QString blancos(30, ' ');
    enOrden(
        lineas,
        {"En Salamanca a   1 de marzo de 2024", "REUNIDOS:",
         "D. Mariana Ibáñez Soto, con N.I.F 34567890V, domiciliado en CL Zamora de  SALAMANCA (SALAMANCA), "
         "código postal 37002 en representación de Promociones Peñalba, S.L., con N.I.F B12345674 y domicilio "
         "social en PS Canalejas de  SALAMANCA (SALAMANCA), código postal 37001 y Ana Álvarez Muñoz, con N.I.F "
         "45678901G y domicilio social en CL Mayor de  BÉJAR (SALAMANCA), código postal 37700 (en lo sucesivo "
         "Cliente)",
         "y de otra parte: Los Aparejadores y/o Arquitectos Técnicos", "INTERVIENEN:",
         "D. Mariana Ibáñez Soto y", "Los Aparejadores y/o Arquitectos Técnicos en su propio nombre y derecho:",
         "D. Begoña Núñez Arroyo y D. Andrés Ortega Peña",
         "Ambas partes, con plena capacidad que en este acto se reconocen, declaran y convienen libremente lo "
         "siguiente:",
         "DECLARACIONES:", "ESTIPULACIONES:", "PRIMERA:  Objeto del contrato", "SEGUNDA:  Honorarios",
         "Conformes ambas partes con el contenido de este Contrato, firman en el lugar y fecha indicados en el "
         "encabezamiento",
         blancos + "El Cliente:" + blancos + "Los Aparejadores y/o Arquitectos Técnicos:"});
    EXPECT_TRUE(con("REUNIDOS:", true));
    EXPECT_TRUE(con("INTERVIENEN:", true));
    EXPECT_TRUE(con("DECLARACIONES:", true));
    EXPECT_TRUE(con("PRIMERA:  Objeto del contrato", true));
    EXPECT_TRUE(con("D. Begoña Núñez Arroyo y D. Andrés Ortega Peña", false));

    // Declarations keep their figure before the text; a headed stipulation's text carries none.
    const qsizetype declaraciones = lineas.indexOf("DECLARACIONES:");
    const qsizetype estipulaciones = lineas.indexOf("ESTIPULACIONES:");
    ASSERT_GE(declaraciones, 0);
    ASSERT_GT(estipulaciones, declaraciones);
    QStringList numeradas;
    for (qsizetype i = declaraciones + 1; i < estipulaciones; ++i)
        if (!lineas[i].isEmpty())
            numeradas << lineas[i].left(4);
    EXPECT_EQ(numeradas, QStringList({"1.- ", "2.- ", "3.- "}));
    const qsizetype primera = lineas.indexOf("PRIMERA:  Objeto del contrato");
    ASSERT_GT(primera, estipulaciones);
    ASSERT_LT(primera + 1, lineas.size());
    EXPECT_TRUE(lineas[primera + 1].startsWith("El Cliente encarga al técnico"))
        << lineas[primera + 1].toStdString();
}

// The small job: one client without a representative and one member. A contract of 5 March in Béjar numbered
// with figures and without headings; a stipulation at position 0 comes before the heading, which only a first
// position brings, and has no number; a placeholder that the merge does not know stays as written.
TEST_F(CuerpoDelContrato, OneClientAndOneMemberSpeakInTheSingularAndFiguresNumberTheStipulations)
{
    app.db.execute(
        "INSERT INTO contrato (contrato, cod_orden, tipo_contr, cod_expte, fecha_cont, lugar_cont, denomina, "
        "moneda, ordd_letra, orde_letra, resumen) VALUES ('contrato02', '00002-0002', 'Coordinación de seguridad y "
        "salud', '00002', '2024-03-05', 'Béjar', 'Reforma de cubierta en Béjar', 'Euros', 0, 0, 0)");
    app.db.execute("INSERT INTO clausul (contrato, orden, textsimple, clausula, tipo) VALUES ('contrato02', 0, "
                   "'Previa', 'Cláusula previa con {NO_SE_CONOCE} dentro.', 'E')");
    const QStringList lineas = escribir("00002", "contrato02", "cuerpo_uno.doc");
    const QString blancos(30, ' ');
    enOrden(lineas,
            {"En Béjar a   5 de marzo de 2024", "REUNIDOS:",
             "Ana Álvarez Muñoz, con N.I.F 45678901G y domicilio social en CL Mayor de  BÉJAR (SALAMANCA), "
             "código postal 37700 (en lo sucesivo Cliente)",
             "y de otra parte: El Arquitecta Técnica", "INTERVIENEN:", "D. Ana Álvarez Muñoz y",
             "El Arquitecta Técnica en su propio nombre y derecho:", "D. Begoña Núñez Arroyo",
             "Cláusula previa con {NO_SE_CONOCE} dentro.",
             "ESTIPULACIONES:", blancos + "El Cliente:" + blancos + "El Arquitecta Técnica:"});
    EXPECT_TRUE(
        con("Ana Álvarez Muñoz, con N.I.F 45678901G y domicilio social en CL Mayor de  BÉJAR (SALAMANCA), "
            "código postal 37700 (en lo sucesivo Cliente)",
            false));
    const qsizetype estipulaciones = lineas.indexOf("ESTIPULACIONES:");
    ASSERT_GE(estipulaciones, 0);
    QStringList numeros;
    for (qsizetype i = estipulaciones + 1; i < lineas.size(); ++i)
        if (lineas[i].startsWith("Conformes"))
            break;
        else if (!lineas[i].isEmpty())
            numeros << lineas[i].section(' ', 0, 0);
    EXPECT_EQ(numeros, QStringList({"1.-", "2.-", "3.-", "4.-", "5.-", "6.-", "7.-", "8.-"}));
}

// Members of a professional company are said to belong to it, in the plural for two, with the company's name
// and the address of the first member's row and the company's tax code; members in person are not.
TEST_F(CuerpoDelContrato, MembersOfACompanyAreSaidToBelongToIt)
{
    app.db.execute("UPDATE enc_apas SET apa_soc = 'J', soc_id = '00001', soc_nombre = 'Núñez y Ortega, S.L.P.' "
                   "WHERE codigo = '00001'");
    const QStringList lineas = escribir("00001", "contrato02", "sociedad.doc");
    const QString sociedad =
        ", pertenecientes a la Sociedad Profesional Núñez y Ortega, S.L.P., CIF: B76543214, con "
        "domicilio en Toro de SALAMANCA (SALAMANCA), código postal 37002";
    QStringList miembros;
    for (const QString& linea : lineas)
        if (linea.startsWith("D. Begoña Núñez Arroyo, colegiado"))
            miembros << linea;
    ASSERT_EQ(miembros.size(), 1);
    EXPECT_TRUE(miembros[0].endsWith(sociedad)) << miembros[0].toStdString();
    EXPECT_EQ(miembros[0].count("D. "), 2) << "both members before it";
    EXPECT_TRUE(con(miembros[0], false));

    app.db.execute("UPDATE enc_apas SET apa_soc = 'F' WHERE codigo = '00001'");
    for (const QString& linea : escribir("00001", "contrato02", "sociedad.doc"))
        EXPECT_FALSE(linea.contains("Sociedad Profesional")) << linea.toStdString();
}

// What the user chooses in the document settings is what the contract is written with: every paragraph in the
// chosen alignment, and the page number in the header, in the footer or nowhere.
TEST_F(CuerpoDelContrato, TheChosenAlignmentAndPageNumberAreThoseOfTheWholeDocument)
{
    const struct {
        const char* alineacion;
        const char* esperada; ///< as the document writes it
        const char* posicion; ///< null: no page number
        bool cabecera;
        bool pie;
    } casos[] = {
        {"alinear1", "\\ql", "posicion1", true, false},
        {"alinear2", "\\qc", "posicion4", false, true},
        {"alinear3", "\\qr", nullptr, false, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.alineacion);
        const QStringList lineas = escribir("00001", "contrato02", "ajustes.doc", [&](QWidget& dialogo) {
            clic(dialogo.findChild<QAbstractButton*>(caso.alineacion));
            auto* numerar = dialogo.findChild<QAbstractButton*>("numeropagina");
            if (!caso.posicion)
                clic(numerar);
            else
                clic(dialogo.findChild<QAbstractButton*>(caso.posicion));
            EXPECT_EQ(numerar->isChecked(), caso.posicion != nullptr);
        });
        ASSERT_GT(lineas.size(), 10);
        // Each paragraph's alignment word as written; the page number's header or footer has its own.
        QStringList alineaciones;
        for (const QByteArray& parrafo : rtf.split('\n'))
            if (const qsizetype donde = parrafo.indexOf("\\q"); parrafo.contains("\\pard") &&
                                                                !parrafo.contains("{\\header") &&
                                                                !parrafo.contains("{\\footer") && donde >= 0)
                alineaciones << parrafo.mid(donde, 3);
        alineaciones.removeDuplicates();
        EXPECT_EQ(alineaciones, QStringList{caso.esperada});
        EXPECT_EQ(rtf.contains("{\\header"), caso.cabecera);
        EXPECT_EQ(rtf.contains("{\\footer"), caso.pie);
        EXPECT_EQ(rtf.contains(" PAGE "), caso.cabecera || caso.pie);
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// "Ver simulación" shows the clause as it stands in its box, before it is saved: the model's title and the
// sample values put in, capitals, and a name the table lacks left as written.
TEST_F(CuerpoDelContrato, ThePreviewShowsTheClauseBeingWrittenBeforeItIsSaved)
{
    auto ventana = abrir(pantallas::clausula, {"contrato01", "Dirección de la ejecución de la obra"});
    auto& editor = dynamic_cast<Clausula&>(*ventana);
    mostrarActiva(editor);
    clic(editor.boton("cmdEdit"));
    ASSERT_TRUE(editor.editable());
    ASSERT_EQ(enfocado(), "clausula");
    pulsar(Qt::Key_A, Qt::ControlModifier);
    teclear("Modelo {TIPO_CONTRATO} con {NO_EXISTE}");
    QString mostrado;
    alAbrirse([&](QWidget& simulacion) {
        if (auto* texto = simulacion.findChild<QPlainTextEdit*>("texto"))
            mostrado = texto->toPlainText();
        simulacion.close();
    });
    auto* simular = editor.boton("cmdFind");
    ASSERT_TRUE(simular->isVisible());
    EXPECT_EQ(simular->toolTip(), "Ver simulación");
    clic(simular);
    EXPECT_EQ(mostrado, "Modelo DIRECCIÓN DE LA EJECUCIÓN DE LA OBRA con {NO_EXISTE}");
    EXPECT_TRUE(editor.editable()) << "still being written";
    EXPECT_EQ(
        app.db.scalar("SELECT count(*) FROM clausul WHERE clausula LIKE 'Modelo {TIPO%'").toNumber().toInt(),
        0);
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The small job's only member, of a professional company, is said to belong to it in the singular; the
// contract of the 15th writes its day without a blank before it, and the member's part of the signatures is
// his own degree.
TEST_F(CuerpoDelContrato, TheOnlyMemberOfACompanyBelongsToItInTheSingular)
{
    app.db.execute(
        "INSERT INTO contrato (contrato, cod_orden, tipo_contr, cod_expte, fecha_cont, lugar_cont, denomina, "
        "moneda, ordd_letra, orde_letra, resumen) VALUES ('contrato02', '00002-0002', 'Coordinación de seguridad y "
        "salud', '00002', '2024-03-15', 'Béjar', 'Reforma de cubierta en Béjar', 'Euros', 0, 1, 0)");
    app.db.execute("UPDATE enc_apas SET apa_soc = 'J', soc_id = '00001', soc_nombre = 'Núñez y Ortega, S.L.P.' "
                   "WHERE codigo = '00002'");
    const QStringList lineas = escribir("00002", "contrato02", "sociedad_uno.doc");
    const QString blancos(30, ' ');
    enOrden(lineas, {"En Béjar a  15 de marzo de 2024", "y de otra parte: El Arquitecta Técnica",
                     "El Arquitecta Técnica en su propio nombre y derecho:", "D. Begoña Núñez Arroyo",
                     blancos + "El Cliente:" + blancos + "El Arquitecta Técnica:"});
    QStringList miembros;
    for (const QString& linea : lineas)
        if (linea.startsWith("D. Begoña Núñez Arroyo, colegiado"))
            miembros << linea;
    ASSERT_EQ(miembros.size(), 1);
    EXPECT_TRUE(miembros[0].contains(", perteneciente a la Sociedad Profesional Núñez y Ortega, S.L.P., CIF: "))
        << miembros[0].toStdString();
    const qsizetype estipulaciones = lineas.indexOf("ESTIPULACIONES:");
    ASSERT_GE(estipulaciones, 0);
    ASSERT_LT(estipulaciones + 2, lineas.size());
    EXPECT_TRUE(lineas[estipulaciones + 2].startsWith("PRIMERA: ")) << lineas[estipulaciones + 2].toStdString();
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// An address without its street type still has the blank that would follow the type: the parties' paragraph
// is written as its words say, blank for blank.
TEST_F(CuerpoDelContrato, AnAddressWithoutItsStreetTypeKeepsItsBlank)
{
    app.db.execute("UPDATE clientes SET p_sigla = '', r_sigla = ''");
    const QStringList lineas = escribir("00001", "contrato02", "sin_sigla.doc");
    enOrden(
        lineas,
        {"REUNIDOS:",
         "D. Mariana Ibáñez Soto, con N.I.F 34567890V, domiciliado en  Zamora de  SALAMANCA (SALAMANCA), "
         "código postal 37002 en representación de Promociones Peñalba, S.L., con N.I.F B12345674 y domicilio "
         "social en  Canalejas de  SALAMANCA (SALAMANCA), código postal 37001 y Ana Álvarez Muñoz, con N.I.F "
         "45678901G y domicilio social en  Mayor de  BÉJAR (SALAMANCA), código postal 37700 (en lo sucesivo "
         "Cliente)"});
}

// The three ways of numbering, ticked and unticked on the card, are those the document is written with: the
// card keeps them with the contract it saves before writing, declarations in words, stipulations in figures and
// without their heading lines.
TEST_F(CuerpoDelContrato, TheNumberingTickedOnTheCardIsThatOfTheDocument)
{
    app.db.execute(
        "INSERT INTO contrato (contrato, cod_orden, tipo_contr, cod_expte, fecha_cont, lugar_cont, denomina, "
        "moneda, ordd_letra, orde_letra, resumen) VALUES ('contrato02', '00002-0002', 'Coordinación de seguridad y "
        "salud', '00002', '2024-03-05', 'Béjar', 'Reforma de cubierta en Béjar', 'Euros', 0, 1, 1)");
    auto ficha = abrirFicha<FichaContrato>(
        pantallas::fichaContrato, pantallas::aperturaDeContrato({"00002", "contrato02", 0, 1, {}, true}));
    ASSERT_TRUE(ficha);
    for (const char* nombre : {"ordd_letra", "orde_letra", "resumen"}) {
        auto* caja = ficha->findChild<QAbstractButton*>(nombre);
        ASSERT_TRUE(caja) << nombre;
        clic(caja);
    }
    const QString destino = test::outputFolder("samples") + "/numeracion_marcada.doc";
    QFile::remove(destino);
    alGuardarComo(destino);
    clic(ficha->boton("cmdword"));
    const Record guardado = app.db.find(contrato.cod_orden, "00002-0002").value();
    EXPECT_TRUE(guardado[contrato.ordd_letra]);
    EXPECT_FALSE(guardado[contrato.orde_letra]);
    EXPECT_FALSE(guardado[contrato.resumen]);

    QFile escrito(destino);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    wordproc::leerRtf(escrito.readAll(), documento);
    const QStringList lineas = documento.toPlainText().split('\n');
    const qsizetype declaraciones = lineas.indexOf("DECLARACIONES:");
    const qsizetype estipulaciones = lineas.indexOf("ESTIPULACIONES:");
    ASSERT_GE(declaraciones, 0);
    ASSERT_GT(estipulaciones, declaraciones);
    QStringList numeros;
    for (qsizetype i = declaraciones + 1; i < lineas.size(); ++i) {
        if (lineas[i].startsWith("Conformes"))
            break;
        if (i != estipulaciones && !lineas[i].isEmpty()) {
            numeros << lineas[i].section(' ', 0, 0);
            EXPECT_FALSE(con(lineas[i], true)) << "no heading line: " << lineas[i].toStdString();
        }
    }
    const qsizetype primeraEstipulacion = numeros.indexOf("1.-");
    ASSERT_GT(primeraEstipulacion, 0) << numeros.join(' ').toStdString();
    for (qsizetype i = 0; i < primeraEstipulacion; ++i)
        EXPECT_TRUE(numeros[i].endsWith(':')) << "a declaration in words: " << numeros[i].toStdString();
    EXPECT_EQ(numeros[0], "PRIMERA:");
    for (qsizetype i = primeraEstipulacion; i < numeros.size(); ++i)
        EXPECT_EQ(numeros[i], QString::number(i - primeraEstipulacion + 1) + ".-");
}

} // namespace
} // namespace tavorix::test
