#include "clases/lista.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/salida.h"
#include "forms/documents/ficha_certificado.h"
#include "inicio/ventana_principal.h"
#include "platform/os/paths.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/output/peticion.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"
#include "varios/barra.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

namespace tavorix::test {
namespace {

class FichaCertificadoTest : public ConVentana {
protected:
    FichaCertificadoTest()
    {
        cargarDocumentos(app);
        registro.registrar(pantallas::imcopias,
                           [this](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                               impresas.push_back(peticion);
                               return nullptr;
                           });
    }

    std::unique_ptr<FichaCertificado> abrir(Accion accion, const QString& encargo, const QString& codigo = {})
    {
        return abrirFicha<FichaCertificado>(pantallas::fichaCertificado, {accion, codigo, encargo});
    }

    /// A second certificate of the commission in Béjar and one of the other commission.
    void otrosDos()
    {
        app.db.execute(
            "INSERT INTO certific (cod_certif, cod_expte, cod_prom, tipo, asunto, contenido, efecto, "
            "localidad, fecha) VALUES "
            "('00002', '00002', '*', 2, 'Humedades del desván', '', 'oportunos', 'BÉJAR', '2024-03-08'), "
            "('00003', '00001', '*', 1, 'Otro encargo', '', '', 'SALAMANCA', '2024-03-09')");
        app.db.execute("UPDATE encargos SET certifica = 1");
    }

    /// Clicks into the box and types the text over what it holds.
    static void escribirEn(QWidget* caja, const QString& texto)
    {
        ASSERT_TRUE(caja);
        QTest::mouseClick(caja, Qt::LeftButton);
        if (auto* linea = qobject_cast<QLineEdit*>(caja))
            linea->selectAll();
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(caja))
            memo->selectAll();
        teclear(texto);
    }

    static QLineEdit* caja(QWidget& ficha, const char* nombre)
    {
        QWidget* w = ficha.findChild<QWidget*>(nombre);
        if (auto* linea = qobject_cast<QLineEdit*>(w))
            return linea;
        return w ? w->findChild<QLineEdit*>() : nullptr;
    }

    /// The kind, as the list shows it.
    static QString clase(QWidget& ficha) { return ficha.findChild<QComboBox*>("tipo")->currentText(); }

    /// Chooses the kind with the keyboard, as the user goes down the list.
    static void elegirClase(QWidget& ficha, const QString& texto)
    {
        auto* lista = ficha.findChild<QComboBox*>("tipo");
        ASSERT_TRUE(lista);
        lista->setFocus();
        for (int i = 0; i < 4 && lista->currentText() != texto; ++i)
            pulsar(Qt::Key_Down);
        ASSERT_EQ(lista->currentText(), texto);
    }

    std::vector<PeticionImpresion> impresas;
};

// Without certificates, VER refuses and EDITAR asks whether to make one: No leaves the card closed, Sí opens a
// new certificate numbered after every commission's certificates, dated today and placed in the works'
// province.
TEST_F(FichaCertificadoTest, ACommissionWithoutCertificatesRefusesToShowAndOffersANewOneToEdit)
{
    guion.espera("No hay Informes para el Encargo seleccionado");
    EXPECT_TRUE(abrir(Accion::Ver, "00001")->cerradoAlAbrir());
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes[0].titulo, "Encargo sin Informes");
    EXPECT_EQ(guion.mensajes[0].icono, Icono::Aviso);
    EXPECT_EQ(guion.mensajes[0].botones, Botones::Aceptar);

    guion.espera("No hay Informes para el Encargo seleccionado\n¿Desea realizar un Informe o Certificado?",
                 Respuesta::No);
    EXPECT_TRUE(abrir(Accion::Editar, "00001")->cerradoAlAbrir());
    EXPECT_EQ(guion.mensajes.back().titulo, "Encargo sin Informes");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_EQ(app.db.count(certific), 1);

    guion.espera("¿Desea realizar un Informe o Certificado?", Respuesta::Si);
    auto ficha = abrir(Accion::Editar, "00001");
    ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
    EXPECT_EQ(ficha->accion(), Accion::Nuevo);
    EXPECT_EQ(caja(*ficha, "cod_certif")->text(), "00002");
    EXPECT_EQ(caja(*ficha, "localidad")->text(), "SALAMANCA");
    EXPECT_EQ(caja(*ficha, "fecha")->text(), "15-03-2024");
    EXPECT_EQ(caja(*ficha, "asunto")->text(), "");
    EXPECT_EQ(clase(*ficha), "Certificado");
    EXPECT_TRUE(guion.cumplido());
}

// The save checks the subject, the date and the place in that order, each with its stop and the keyboard in
// the box it names; nothing is stored until all three are there.
TEST_F(FichaCertificadoTest, TheSaveAsksForSubjectDateAndPlaceInTurnAndFocusesEach)
{
    auto ficha = abrir(Accion::Nuevo, "00001");
    ASSERT_TRUE(ficha);
    escribirEn(caja(*ficha, "fecha"), "");
    pulsar(Qt::Key_Backspace);
    escribirEn(caja(*ficha, "localidad"), "");
    pulsar(Qt::Key_Backspace);
    const struct {
        const char* mensaje;
        const char* foco;
        const char* texto;
    } pasos[] = {
        {"Asunto desconocido", "asunto", "Estado de la obra"},
        {"Fecha desconocida", "fecha", "12-03-2024"},
        {"Localidad desconocida", "localidad", "Salamanca"},
    };
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.mensaje);
        guion.espera(paso.mensaje);
        clic(ficha->boton("Cmdvalidar1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().texto, paso.mensaje);
        EXPECT_EQ(guion.mensajes.back().titulo, "Faltan datos");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Stop);
        EXPECT_EQ(enfocado(), paso.foco);
        EXPECT_EQ(app.db.count(certific, where(certific.cod_expte, "00001")), 0);
        teclear(paso.texto);
        pulsar(Qt::Key_Tab);
    }
    clic(ficha->boton("Cmdvalidar1"));
    EXPECT_TRUE(ficha->isVisible());
    const auto fila = app.db.first(certific, where(certific.cod_expte, "00001"));
    ASSERT_TRUE(fila);
    EXPECT_EQ((*fila)[certific.asunto], "Estado de la obra");
    EXPECT_EQ((*fila)[certific.fecha], Date(2024, 3, 12));
    EXPECT_EQ((*fila)[certific.localidad], "Salamanca");
}

// A report made from the Documentos menu for the current commission: its entries and the toolbar button are
// off while the card is open, and Aceptar stores every box, marks the commission and hands back the code.
TEST_F(FichaCertificadoTest, AReportTypedFromTheMenuIsStoredWithEveryBoxAndMarksItsCommission)
{
    app.encargo = {"00001", app.db.find(encargos.codigo, "00001").value()[encargos.titulo]};
    const QString menu = "Documentos/Certificados - Informes/";
    elegirDelMenu(menu + "Nuevo Certificado o Informe");
    auto* ficha = abierta<FichaCertificado>();
    ASSERT_TRUE(ficha);
    EXPECT_FALSE(ficha->isModal());
    for (const char* entrada : {"Nuevo Certificado o Informe", "Editar actualCertificado o Informe",
                                "Ver actual Certificado o Informe"}) {
        QAction* accion = entradaDelMenu(menu + entrada);
        EXPECT_TRUE(!accion || !accion->isEnabled()) << entrada;
    }
    QAction* boton = ventana->barra()->findChild<QAction*>("CmdCertificados");
    ASSERT_TRUE(boton);
    EXPECT_FALSE(boton->isEnabled());

    QApplication::setActiveWindow(ficha->window());
    elegirClase(*ficha, "Informe");
    escribirEn(caja(*ficha, "asunto"), "Humedades en el garaje");
    escribirEn(ficha->findChild<QWidget*>("contenido"), "Que se aprecian manchas de humedad.");
    escribirEn(ficha->findChild<QWidget*>("efecto"), "oportunos");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "00002");

    const auto fila = app.db.first(certific, where(certific.cod_expte, "00001"));
    ASSERT_TRUE(fila);
    const Record& r = *fila;
    EXPECT_EQ(r[certific.cod_certif], "00002");
    EXPECT_EQ(r[certific.cod_prom], "*");
    EXPECT_EQ(r[certific.tipo], 2);
    EXPECT_EQ(r[certific.asunto], "Humedades en el garaje");
    EXPECT_EQ(r[certific.contenido], "Que se aprecian manchas de humedad.");
    EXPECT_EQ(r[certific.efecto], "oportunos");
    EXPECT_EQ(r[certific.localidad], "SALAMANCA");
    EXPECT_EQ(r[certific.fecha], Date(2024, 3, 15));
    EXPECT_TRUE(app.db.find(encargos.codigo, "00001").value()[encargos.certifica]);
    QApplication::processEvents();
    EXPECT_TRUE(boton->isEnabled());
}

// The print of a changed certificate asks to keep the change first, and asks the dialog for the certificate's
// template, its three copies and its label by the kind chosen.
TEST_F(FichaCertificadoTest, APrintedReportIsSavedFirstAndAskedForByItsKindAndSubject)
{
    auto ficha = abrir(Accion::Editar, "00002", "00001");
    ASSERT_TRUE(ficha);
    elegirClase(*ficha, "Informe");
    escribirEn(caja(*ficha, "asunto"), "  Estado de la cubierta  ");
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
    clic(ficha->boton("Cmdimprimir1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
    EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
    EXPECT_EQ(app.db.find(certific.cod_certif, "00001").value()[certific.tipo], 2);
    ASSERT_EQ(impresas.size(), 1u);
    const PeticionImpresion& p = impresas.front();
    EXPECT_EQ(plantillaDe(p.archivo).toLower(), "i_certif.frx");
    EXPECT_TRUE(p.logoyes);
    EXPECT_EQ(p.campo, "cod_certif");
    EXPECT_EQ(p.condcampo, "00001");
    EXPECT_EQ(p.titulos, (std::array<QString, 4>{"EJEMPLAR PARA EL COLEGIO", "EJEMPLAR PARA EL COLEGIADO",
                                                 "EJEMPLAR PARA EL CLIENTE", ""}));
    EXPECT_FALSE(p.fechas && !p.fechas->isEmpty());
    EXPECT_EQ(p.nopciones, 0);
    EXPECT_EQ(p.pctiposalida.value_or(""), "11100010");
    EXPECT_EQ(p.etiqueta.value_or(""), "Informe Estado de la cubierta");
    EXPECT_TRUE(ficha->isVisible());
}

// The search button of a commission with two certificates asks to keep the change on show, lists that
// commission's certificates only, from the one on show, and loads the one chosen without leaving EDITAR.
TEST_F(FichaCertificadoTest, TheSearchButtonMovesAmongTheCommissionsCertificates)
{
    otrosDos();
    // The card's commission is not the current one, as when the tree of records opens it.
    app.encargo = {"00001", app.db.find(encargos.codigo, "00001").value()[encargos.titulo]};
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        SCOPED_TRACE(respuesta == Respuesta::Si ? "Sí" : "No");
        auto ficha = abrir(Accion::Editar, "00002", "00001");
        ASSERT_TRUE(ficha);
        QAbstractButton* buscar = ficha->findChild<QAbstractButton*>("cmdBuscar");
        ASSERT_TRUE(buscar);
        ASSERT_TRUE(buscar->isVisible());
        escribirEn(caja(*ficha, "asunto"), "Cubierta revisada");
        QString titulo;
        QStringList cabeceras, codigos;
        int actual = -2;
        alAbrirse([&](QWidget& ventanaModal) {
            auto* picker = dynamic_cast<FormLista*>(&ventanaModal);
            ASSERT_TRUE(picker);
            titulo = picker->windowTitle();
            const ModeloLista& modelo = picker->modelo();
            for (int c = 0; c < modelo.columnCount(); ++c)
                cabeceras << modelo.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            for (int f = 0; f < modelo.rowCount(); ++f)
                codigos << modelo.texto(f, 0);
            actual = picker->rejilla()->filaActual();
            clicCelda(picker->rejilla(), 1, 0);
            aceptarLista(*picker);
        });
        guion.espera("¿Desea grabar el Certificado actual?", respuesta);
        clic(buscar);
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Registro en edición");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
        EXPECT_EQ(titulo, "Seleccionar Informe del Encargo actual");
        EXPECT_EQ(cabeceras, QStringList({"Nº Orden", "Fecha", "Asunto"}));
        EXPECT_EQ(codigos, QStringList({"00001", "00002"}));
        EXPECT_EQ(actual, 0);
        EXPECT_EQ(caja(*ficha, "cod_certif")->text(), "00002");
        EXPECT_EQ(caja(*ficha, "asunto")->text(), "Humedades del desván");
        EXPECT_EQ(ficha->accion(), Accion::Editar);
        EXPECT_EQ(app.db.find(certific.cod_certif, "00001").value()[certific.asunto],
                  respuesta == Respuesta::Si ? "Cubierta revisada" : "Estado de la cubierta");
    }
}

// Editing the current certificate of a commission with several asks which; a cancelled pick leaves the card
// closed.
TEST_F(FichaCertificadoTest, EditingACommissionWithSeveralCertificatesPicksOneOrOpensNone)
{
    otrosDos();
    alAbrirse([](QWidget& ventanaModal) { clic(ventanaModal.findChild<QAbstractButton*>("CmdCancelar")); });
    EXPECT_TRUE(abrir(Accion::Editar, "00002")->cerradoAlAbrir());

    alAbrirse([](QWidget& ventanaModal) {
        auto* picker = dynamic_cast<FormLista*>(&ventanaModal);
        ASSERT_TRUE(picker);
        clicCelda(picker->rejilla(), 1, 0);
        aceptarLista(*picker);
    });
    auto ficha = abrir(Accion::Ver, "00002");
    ASSERT_TRUE(ficha && !ficha->cerradoAlAbrir());
    EXPECT_EQ(caja(*ficha, "cod_certif")->text(), "00002");
}

// Eliminar asks; either answer closes the card, Sí deletes the certificate and the commission keeps its mark.
TEST_F(FichaCertificadoTest, DeletingACertificateAsksAndClosesWithEitherAnswer)
{
    app.db.execute("UPDATE encargos SET certifica = 1 WHERE codigo = '00002'");
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        auto ficha = abrir(Accion::Borrar, "00002", "00001");
        ASSERT_TRUE(ficha);
        guion.espera("¿Confirma la eliminación del registro activo", respuesta);
        clic(ficha->boton("Cmdeliminar1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, "Borrar registro");
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Pregunta);
        EXPECT_EQ(guion.mensajes.back().botones, Botones::SiNo);
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(app.db.count(certific, where(certific.cod_expte, "00002")),
                  respuesta == Respuesta::Si ? 0 : 1);
    }
    EXPECT_TRUE(app.db.find(encargos.codigo, "00002").value()[encargos.certifica]);
}

// Cancelar and the close box of an unchanged card leave nothing stored and hand back nothing.
TEST_F(FichaCertificadoTest, CancelarAndTheCloseBoxLeaveTheCertificateAsStored)
{
    auto ficha = abrir(Accion::Editar, "00002", "00001");
    ASSERT_TRUE(ficha);
    escribirEn(caja(*ficha, "asunto"), "Otro asunto");
    clic(ficha->boton("Cmdcancelar1"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(ficha->valorSalida(), "");
    EXPECT_EQ(app.db.find(certific.cod_certif, "00001").value()[certific.asunto], "Estado de la cubierta");

    auto otra = abrir(Accion::Editar, "00002", "00001");
    ASSERT_TRUE(otra);
    otra->close();
    EXPECT_FALSE(otra->isVisible());
    EXPECT_EQ(otra->valorSalida(), "");
    EXPECT_TRUE(guion.cumplido());

    // Changed, the close box asks: No drops the change, Sí stores it as Aceptar does.
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        auto cambiada = abrir(Accion::Editar, "00002", "00001");
        ASSERT_TRUE(cambiada);
        escribirEn(caja(*cambiada, "asunto"), "Cubierta revisada");
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", respuesta);
        cambiada->close();
        ASSERT_TRUE(guion.cumplido());
        EXPECT_FALSE(cambiada->isVisible());
        EXPECT_EQ(cambiada->valorSalida(), respuesta == Respuesta::Si ? "00001" : "");
        EXPECT_EQ(app.db.find(certific.cod_certif, "00001").value()[certific.asunto],
                  respuesta == Respuesta::Si ? "Cubierta revisada" : "Estado de la cubierta");
    }
}

// The Word button writes the certificate on show: its member and college, the heading, the body, the closing
// formula with the place capitalised and the day in two places, and the member's degree as signature.
TEST_F(FichaCertificadoTest, TheWordButtonWritesTheCertificateOnShowIntoTheChosenFile)
{
    auto ficha = abrir(Accion::Ver, "00002", "00001");
    ASSERT_TRUE(ficha);
    const QString destino = test::outputFolder("samples") + "/certificado.doc";
    QFile::remove(destino);
    QString nombre;
    alAbrirse([&](QWidget& dialogo) {
        nombre = dialogo.findChild<QLineEdit*>("destino")->text();
        dialogo.findChild<QLineEdit*>("destino")->setText(destino);
        clic(dialogo.findChild<QAbstractButton*>("cmdaceptar"));
    });
    clic(ficha->boton("Cmdword1"));
    EXPECT_TRUE(nombre.contains("DOCS/Mi Certificado [00002]")) << nombre.toStdString();
    const auto escrito = os::readFile(destino);
    ASSERT_TRUE(escrito);
    const QString texto = QString::fromLatin1(*escrito);
    for (const char* parte :
         {"Colegiado n", " en el Colegio Oficial de Aparejadores y Arquitectos T",
          "CERTIFICA:", "girada visita de inspecci", "Y para que conste, a los efectos de su presentaci",
          " expido y firmo el presente en B", "  5 de marzo de 2024", "El Arquitecta T"})
        EXPECT_TRUE(texto.contains(parte)) << parte;
}

// While the Word button of the certificate or the study writes its document the user is told so, and then that
// the word processor is being opened; once the file is written the notice goes.
TEST_F(FichaCertificadoTest, TheWordButtonTellsWhatItDoesUntilTheDocumentIsWritten)
{
    const struct {
        Ficha pantalla;
        const char* codigo;
    } casos[] = {{pantallas::fichaCertificado, "00001"}, {pantallas::fichaEstudio, ""}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Ver, caso.codigo, "00002"});
        ASSERT_TRUE(ficha);
        const QString destino = test::outputFolder("samples") + "/avisos_word.doc";
        QFile::remove(destino);
        QStringList antesDelDialogo;
        alAbrirse([&](QWidget& dialogo) {
            antesDelDialogo = guion.notas;
            dialogo.findChild<QLineEdit*>("destino")->setText(destino);
            clic(dialogo.findChild<QAbstractButton*>("cmdaceptar"));
        });
        guion.notas.clear();
        clic(ficha->boton("Cmdword1"));
        EXPECT_TRUE(QFileInfo::exists(destino));
        EXPECT_EQ(antesDelDialogo, QStringList({"Procesando documento Word...",
                                                "Abriendo sesión de Word de Microsoft Office..."}));
        ASSERT_FALSE(guion.notas.isEmpty());
        EXPECT_EQ(guion.notas.back(), "");
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    }
}

// Each card of a commission's papers, opened from the Documentos menu, shuts its three menu entries and its
// toolbar button while it is open, and Cancelar opens them again.
TEST_F(FichaCertificadoTest, EachPapersCardShutsItsMenuEntriesAndToolbarButtonWhileOpen)
{
    app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
        .require();
    app.encargo = {"00001", app.db.find(encargos.codigo, "00001").value()[encargos.titulo]};
    struct Caso {
        QString menu;
        QStringList entradas;
        const char* boton;
    };
    const Caso casos[] = {
        {"Documentos/Documentos/",
         {"Nuevo Documento", "Editar Documento actual", "Ver Documento actual"},
         "CmdDocumentos"},
        {"Documentos/Estudio y Análisis de Proyecto/",
         {"Nuevo Estudio y Análisis de Proyecto", "Editar actual Estudio y Análisis de Proyecto",
          "Ver actual Estudio y Análisis de Proyecto"},
         "CmdEstudios"},
        {"Documentos/Hoja de Presentación de documentos/",
         {"Nueva Hoja de Presentación", "Editar actual Hoja de Presentación",
          "Ver actual Hoja de Presentación"},
         "CmdHojas"},
        {"Documentos/Certificados - Informes/",
         {"Nuevo Certificado o Informe", "Editar actualCertificado o Informe",
          "Ver actual Certificado o Informe"},
         "CmdCertificados"},
        {"Documentos/Final de Obra/",
         {"Nueva ficha de Estadística de Final de Obra", "Editar actual ficha de Estadística de Final de Obra",
          "Ver actual ficha de Estadística de Final de Obra"},
         "CmdFinal_O"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.boton);
        elegirDelMenu(caso.menu + caso.entradas.front());
        auto* ficha = abierta<FormPlantilla>();
        ASSERT_TRUE(ficha);
        EXPECT_FALSE(ficha->isModal());
        QAction* boton = ventana->barra()->findChild<QAction*>(caso.boton);
        ASSERT_TRUE(boton);
        EXPECT_FALSE(boton->isEnabled());
        for (const QString& entrada : caso.entradas) {
            QAction* accion = entradaDelMenu(caso.menu + entrada);
            EXPECT_TRUE(!accion || !accion->isEnabled()) << entrada.toStdString();
        }
        QApplication::setActiveWindow(ficha->window());
        clic(ficha->boton("Cmdcancelar1"));
        QApplication::processEvents();
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_TRUE(boton->isEnabled());
        for (const QString& entrada : caso.entradas) {
            QAction* accion = entradaDelMenu(caso.menu + entrada);
            EXPECT_TRUE(accion && accion->isEnabled()) << entrada.toStdString();
        }
    }
    EXPECT_TRUE(guion.mensajes.empty());
}

// A report of a commission with two members is written in the plural: both names joined by " y ", "INFORMAN:"
// and the members' common signature.
TEST_F(FichaCertificadoTest, AReportOfTwoMembersIsWrittenInThePlural)
{
    auto ficha = abrir(Accion::Nuevo, "00001");
    ASSERT_TRUE(ficha);
    elegirClase(*ficha, "Informe");
    escribirEn(caja(*ficha, "asunto"), "Humedades");
    escribirEn(ficha->findChild<QWidget*>("contenido"), "Que hay humedades.");
    escribirEn(ficha->findChild<QWidget*>("efecto"), "oportunos");
    const QString destino = test::outputFolder("samples") + "/informe_dos.doc";
    QFile::remove(destino);
    alGuardarComo(destino);
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::Si);
    clic(ficha->boton("Cmdword1"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(app.db.count(certific, where(certific.cod_expte, "00001")), 1);
    const auto escrito = os::readFile(destino);
    ASSERT_TRUE(escrito);
    const QString texto = QString::fromLatin1(*escrito);
    for (const char* parte :
         {", Colegiado n", " 1204 y D. Andr", " 1377", " en el Colegio Oficial de Aparejadores",
          "INFORMAN:", "Que hay humedades.",
          "a los efectos oportunos expido y firmo el presente en Salamanca a  15 de marzo de 2024",
          "Los Aparejadores y/o Arquitectos T"})
        EXPECT_TRUE(texto.contains(parte)) << parte;
    EXPECT_FALSE(texto.contains("CERTIFICA"));
}

// Accepted as proposed, the certificate and the study are saved as Word documents in the practice's DOCS
// folder under their own names; a destination typed without the folders above it lies in the working folder
// too, whatever folder the program was started from.
TEST_F(FichaCertificadoTest, ProposedWordDocumentsAreSavedInTheDocsFolder)
{
    struct Caso {
        Ficha pantalla;
        QString archivo;
        QString escrito = {};
    };
    for (const Caso& caso : {Caso{pantallas::fichaCertificado, "Mi Certificado [00002].doc"},
                             Caso{pantallas::fichaEstudio, "Mi_Estudio [00002].doc"},
                             Caso{pantallas::fichaEstudio, "estudio propio.doc", "DOCS/estudio propio.doc"}}) {
        SCOPED_TRACE(caso.archivo.toStdString());
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Ver, {}, "00002"});
        ASSERT_TRUE(ficha);
        QString propuesto;
        alAbrirse([&](QWidget& dialogo) {
            auto* destino = dialogo.findChild<QLineEdit*>("destino");
            propuesto = destino->text();
            if (!caso.escrito.isEmpty())
                destino->setText(caso.escrito);
            clic(dialogo.findChild<QAbstractButton*>("cmdaceptar"));
        });
        clic(ficha->boton("Cmdword1"));
        const QString esperado = QDir(carpeta.path()).filePath("DOCS/" + caso.archivo);
        if (caso.escrito.isEmpty()) {
            EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(propuesto)), QDir::cleanPath(esperado));
        } else {
            EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(caso.escrito)))
                << "nothing where it started";
        }
        EXPECT_TRUE(QFileInfo::exists(esperado));
    }
}

// A new certificate is placed in the province of the works, not in its town.
TEST_F(FichaCertificadoTest, ANewCertificateIsPlacedInTheWorksProvince)
{
    auto ficha = abrir(Accion::Nuevo, "00002");
    ASSERT_TRUE(ficha);
    EXPECT_EQ(caja(*ficha, "localidad")->text(), "SALAMANCA");
    EXPECT_EQ(caja(*ficha, "cod_certif")->text(), "00002");
}

// The certificate carries the commission's own logo when it has one and the option is on, the college's when
// the commission names none, and skips a logo whose picture is missing without a word.
TEST_F(FichaCertificadoTest, TheCertificateCarriesTheCommissionsLogoWhenItsPictureIsThere)
{
    struct Caso {
        const char* logotipo;
        const char* colegial;
        bool conLogo;
    };
    for (const Caso& caso : {Caso{"logo_tavorix.png", "tampoco.bmp", true},
                             Caso{"no_esta.png", "tampoco.bmp", false}, Caso{"", "logo_tavorix.png", true}}) {
        SCOPED_TRACE(caso.logotipo);
        app.db.execute("UPDATE encargos SET logotipo = ? WHERE codigo = '00002'", {QString(caso.logotipo)});
        app.ajustes._logo = caso.colegial;
        auto ficha = abrir(Accion::Ver, "00002", "00001");
        ASSERT_TRUE(ficha);
        const QString destino = test::outputFolder("samples") + "/certificado_logo.doc";
        QFile::remove(destino);
        bool marcado = false;
        alAbrirse([&](QWidget& dialogo) {
            auto* logo = dialogo.findChild<QCheckBox*>("logo");
            marcado = logo && logo->isChecked();
            dialogo.findChild<QLineEdit*>("destino")->setText(destino);
            clic(dialogo.findChild<QAbstractButton*>("cmdaceptar"));
        });
        clic(ficha->boton("Cmdword1"));
        EXPECT_TRUE(marcado);
        const auto escrito = os::readFile(destino);
        ASSERT_TRUE(escrito);
        EXPECT_EQ(escrito->contains("\\pict"), caso.conLogo);
        EXPECT_TRUE(guion.mensajes.empty());
    }
}

// The logo goes only where the option stays ticked, and a commission that names a picture which is missing gets
// none, not the college's in its place.
TEST_F(FichaCertificadoTest, TheLogoFollowsItsOptionAndTheCommissionsOwnPicture)
{
    struct Caso {
        const char* logotipo;
        const char* colegial;
        bool quitar;
    };
    for (const Caso& caso :
         {Caso{"no_esta.png", "logo_tavorix.png", false}, Caso{"logo_tavorix.png", "logo_tavorix.png", true}}) {
        SCOPED_TRACE(caso.logotipo);
        app.db.execute("UPDATE encargos SET logotipo = ? WHERE codigo = '00002'", {QString(caso.logotipo)});
        app.ajustes._logo = caso.colegial;
        auto ficha = abrir(Accion::Ver, "00002", "00001");
        ASSERT_TRUE(ficha);
        const QString destino = test::outputFolder("samples") + "/certificado_sin_logo.doc";
        QFile::remove(destino);
        alAbrirse([&](QWidget& dialogo) {
            if (caso.quitar)
                clic(dialogo.findChild<QCheckBox*>("logo"));
            dialogo.findChild<QLineEdit*>("destino")->setText(destino);
            clic(dialogo.findChild<QAbstractButton*>("cmdaceptar"));
        });
        clic(ficha->boton("Cmdword1"));
        const auto escrito = os::readFile(destino);
        ASSERT_TRUE(escrito);
        EXPECT_FALSE(escrito->contains("\\pict"));
        EXPECT_TRUE(guion.mensajes.empty());
    }
}

// The toolbar's study and end-of-works buttons edit the current commission's one record, making it when it is
// missing, without a question; Cancelar leaves nothing stored.
TEST_F(FichaCertificadoTest, TheToolbarMakesTheMissingStudyOrSheetOfTheCurrentCommission)
{
    app.encargo = {"00001", app.db.find(encargos.codigo, "00001").value()[encargos.titulo]};
    entradaDelMenu("Documentos");
    for (const char* nombre : {"CmdEstudios", "CmdFinal_O"}) {
        SCOPED_TRACE(nombre);
        QAction* accion = ventana->barra()->findChild<QAction*>(nombre);
        ASSERT_TRUE(accion);
        auto* boton = qobject_cast<QAbstractButton*>(ventana->barra()->widgetForAction(accion));
        ASSERT_TRUE(boton);
        clic(boton);
        auto* ficha = abierta<FormPlantilla>();
        ASSERT_TRUE(ficha);
        EXPECT_FALSE(ficha->isModal());
        EXPECT_EQ(ficha->accion(), Accion::Nuevo);
        EXPECT_TRUE(guion.mensajes.empty());
        QApplication::setActiveWindow(ficha->window());
        clic(ficha->boton("Cmdcancelar1"));
        EXPECT_FALSE(ficha->isVisible());
    }
    EXPECT_EQ(app.db.count(estudio, where(estudio.cod_expte, "00001")), 0);
    EXPECT_EQ(app.db.count(final_ob, where(final_ob.cod_expte, "00001")), 0);
}

// A certificate on show prints as stored, without a question, and the card stays open.
TEST_F(FichaCertificadoTest, ACertificateOnShowPrintsWithoutAQuestion)
{
    auto ficha = abrir(Accion::Ver, "00002", "00001");
    ASSERT_TRUE(ficha);
    clic(ficha->boton("Cmdimprimir1"));
    EXPECT_TRUE(guion.mensajes.empty());
    ASSERT_EQ(impresas.size(), 1u);
    EXPECT_EQ(impresas.front().etiqueta.value_or(""), "Certificado Estado de la cubierta");
    EXPECT_TRUE(ficha->isVisible());
}

// A commission with two certificates shows the search button in every mode, and on show it moves to the one
// chosen without a question.
TEST_F(FichaCertificadoTest, TheSearchButtonShowsInEveryModeOfACommissionWithSeveral)
{
    otrosDos();
    for (const Accion accion : {Accion::Editar, Accion::Ver, Accion::Borrar}) {
        auto ficha = abrir(accion, "00002", "00001");
        ASSERT_TRUE(ficha);
        QAbstractButton* buscar = ficha->findChild<QAbstractButton*>("cmdBuscar");
        ASSERT_TRUE(buscar);
        EXPECT_TRUE(buscar->isVisible());
        if (accion != Accion::Ver)
            continue;
        alAbrirse([](QWidget& ventanaModal) {
            auto* picker = dynamic_cast<FormLista*>(&ventanaModal);
            ASSERT_TRUE(picker);
            clicCelda(picker->rejilla(), 1, 0);
            aceptarLista(*picker);
        });
        clic(buscar);
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_EQ(caja(*ficha, "cod_certif")->text(), "00002");
        EXPECT_EQ(ficha->accion(), Accion::Ver);
    }
}

// Each mode shows its own buttons: a certificate on show is printed, written or left; one to delete is deleted
// or left, and is neither printed nor written.
TEST_F(FichaCertificadoTest, EachModeShowsItsOwnButtons)
{
    const QStringList todos{"Cmdaceptar1", "Cmdcancelar1", "Cmdvalidar1", "Cmdimprimir1",
                            "Cmdword1",    "Cmdsalir1",    "Cmdeliminar1"};
    const std::pair<Accion, QStringList> casos[] = {
        {Accion::Editar, {"Cmdaceptar1", "Cmdcancelar1", "Cmdvalidar1", "Cmdimprimir1", "Cmdword1"}},
        {Accion::Ver, {"Cmdimprimir1", "Cmdword1", "Cmdsalir1"}},
        {Accion::Borrar, {"Cmdsalir1", "Cmdeliminar1"}},
    };
    for (const auto& [accion, vistos] : casos) {
        SCOPED_TRACE(static_cast<int>(accion));
        auto ficha = abrir(accion, "00002", "00001");
        ASSERT_TRUE(ficha);
        QStringList mostrados;
        for (const QString& nombre : todos)
            if (ficha->boton(nombre) && ficha->boton(nombre)->isVisible())
                mostrados << nombre;
        EXPECT_EQ(mostrados, vistos);
    }
}

// The subject takes 35 characters and the place 20, although the certificate holds more of each.
TEST_F(FichaCertificadoTest, TheSubjectAndThePlaceTakeFewerCharactersThanTheyHold)
{
    auto ficha = abrir(Accion::Nuevo, "00001");
    ASSERT_TRUE(ficha);
    escribirEn(caja(*ficha, "asunto"), QString(40, 'a'));
    escribirEn(caja(*ficha, "localidad"), QString(25, 'l'));
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(caja(*ficha, "asunto")->text(), QString(35, 'a'));
    EXPECT_EQ(caja(*ficha, "localidad")->text(), QString(20, 'l'));
    clic(ficha->boton("Cmdvalidar1"));
    const auto fila = app.db.first(certific, where(certific.cod_expte, "00001"));
    ASSERT_TRUE(fila);
    EXPECT_EQ((*fila)[certific.asunto], QString(35, 'a'));
    EXPECT_EQ((*fila)[certific.localidad], QString(20, 'l'));
}

// Every save marks the commission, Validar too: a certificate kept by Validar and then left with Cancelar is
// still found with its commission in the tree of papers and when the commission is deleted.
TEST_F(FichaCertificadoTest, ACertificateKeptByValidarMarksItsCommission)
{
    ASSERT_FALSE(app.db.find(encargos.codigo, "00001").value()[encargos.certifica]);
    auto ficha = abrir(Accion::Nuevo, "00001");
    ASSERT_TRUE(ficha);
    escribirEn(caja(*ficha, "asunto"), "Estado de la obra");
    clic(ficha->boton("Cmdvalidar1"));
    clic(ficha->boton("Cmdcancelar1"));
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(app.db.count(certific, where(certific.cod_expte, "00001")), 1);
    EXPECT_TRUE(app.db.find(encargos.codigo, "00001").value()[encargos.certifica]);
}

// A new certificate printed without keeping it is dropped: there is nothing stored to print, and the card
// closes.
TEST_F(FichaCertificadoTest, ANewCertificateDroppedAtItsPrintIsNotPrintedAndClosesTheCard)
{
    auto ficha = abrir(Accion::Nuevo, "00001");
    ASSERT_TRUE(ficha);
    escribirEn(caja(*ficha, "asunto"), "Estado de la obra");
    guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
    guion.espera("No se ha redactado el Informe o Certificado correspondiente");
    clic(ficha->boton("Cmdimprimir1"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Imprimir Informe o Certificado");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_TRUE(impresas.empty());
    QApplication::processEvents();
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(app.db.count(certific, where(certific.cod_expte, "00001")), 0);
}

// The members are named one after another, the last after " y ", and speak in the plural; with none the
// certificate speaks in the singular under the members' common signature. The day stands in two places.
TEST_F(FichaCertificadoTest, TheWordDocumentNamesEveryMemberAndSpeaksInTheirNumber)
{
    app.db.execute("INSERT INTO personal (codigo, colegiado, nombre, apellido1, apellido2, titulacion) VALUES "
                   "('00003', 1500, 'Carmen', 'Ruiz', 'Gil', 'Aparejadora')");
    app.db.execute("INSERT INTO enc_apas (codigo, porc_par, col_id, col_nombre, colegiado, cod_col) VALUES "
                   "('00002', 0, '00002', 'Andrés Ortega Peña', 1377, 37), "
                   "('00002', 0, '00003', 'Carmen Ruiz Gil', 1500, 37)");
    app.db.execute("UPDATE certific SET fecha = '2004-03-05', localidad = 'PUERTO DE BÉJAR' "
                   "WHERE cod_certif = '00001'");
    const auto escribir = [&](const QString& archivo) {
        auto ficha = abrir(Accion::Ver, "00002", "00001");
        EXPECT_TRUE(ficha);
        if (!ficha)
            return QString();
        const QString destino = test::outputFolder("samples") + "/" + archivo;
        QFile::remove(destino);
        alGuardarComo(destino);
        clic(ficha->boton("Cmdword1"));
        const auto escrito = os::readFile(destino);
        return escrito ? QString::fromLatin1(*escrito) : QString();
    };
    const QString tres = escribir("certificado_tres.doc");
    for (const char* parte : {"Colegiado n\\u186? 1204, D. Andr",
                              "Colegiado n\\u186? 1377 y D. Carmen Ruiz Gil, Colegiado n\\u186? 1500",
                              "CERTIFICAN:", "expido y firmo el presente en Puerto De B",
                              " a   5 de marzo de 2004", "Los Aparejadores y/o Arquitectos T"})
        EXPECT_TRUE(tres.contains(parte)) << parte << "\n" << tres.toStdString();

    app.db.execute("DELETE FROM enc_apas WHERE codigo = '00002'");
    const QString ninguno = escribir("certificado_ninguno.doc");
    EXPECT_FALSE(ninguno.contains("D. "));
    EXPECT_TRUE(ninguno.contains("CERTIFICA:"));
    EXPECT_FALSE(ninguno.contains("CERTIFICAN"));
    EXPECT_TRUE(ninguno.contains("Los Aparejadores y/o Arquitectos T"));
}

// The Word settings open on each paper's own proposals: the certificate with its logo and no page numbers, the
// simplified study with neither, the detailed one numbered on the right of the foot; all justified in 10
// points. Cancelled, the settings proposed stand and the document is written where they say.
TEST_F(FichaCertificadoTest, TheWordSettingsProposeEachPapersOwnAndCancelWritesWithThem)
{
    ASSERT_TRUE(QDir(carpeta.path()).mkpath("DOCS"));
    struct Caso {
        Ficha pantalla;
        int tipoEstudio;
        QString archivo;
        bool logo;
        const char* posicion; ///< the page-number button ticked, none for no numbers
    };
    const Caso casos[] = {
        {pantallas::fichaCertificado, 0, "Mi Certificado [00002].doc", true, nullptr},
        {pantallas::fichaEstudio, 2, "Mi_Estudio [00002].doc", false, nullptr},
        // Position 5: the footer, on the right.
        {pantallas::fichaEstudio, 1, "Mi_Estudio [00002].doc", false, "posicion6"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.archivo.toStdString() + " " + std::to_string(caso.tipoEstudio));
        if (caso.tipoEstudio)
            app.db.execute("UPDATE estudio SET tipo = ? WHERE cod_expte = '00002'", {caso.tipoEstudio});
        const QString esperado = QDir(carpeta.path()).filePath("DOCS/" + caso.archivo);
        QFile::remove(esperado);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Ver, {}, "00002"});
        ASSERT_TRUE(ficha);
        bool visto = false;
        alAbrirse([&](QWidget& dialogo) {
            visto = true;
            EXPECT_EQ(dialogo.findChild<QCheckBox*>("logo")->isChecked(), caso.logo);
            EXPECT_EQ(dialogo.findChild<QCheckBox*>("numeropagina")->isChecked(), caso.posicion != nullptr);
            if (caso.posicion) {
                auto* posicion = dialogo.findChild<QAbstractButton*>(caso.posicion);
                ASSERT_TRUE(posicion);
                EXPECT_TRUE(posicion->isChecked());
            }
            EXPECT_TRUE(dialogo.findChild<QAbstractButton*>("alinear4")->isChecked());
            EXPECT_EQ(dialogo.findChild<QComboBox*>("tamano")->currentText(), "10");
            EXPECT_FALSE(dialogo.findChild<QCheckBox*>("abrirword")->isChecked());
            EXPECT_EQ(QDir::cleanPath(dialogo.findChild<QLineEdit*>("destino")->text()),
                      QDir::cleanPath(esperado));
            clic(dialogo.findChild<QAbstractButton*>("cmdcancelar"));
        });
        clic(ficha->boton("Cmdword1"));
        EXPECT_TRUE(visto);
        EXPECT_TRUE(QFileInfo::exists(esperado));
    }
}

// A Word document written where one already lies replaces it, without a question.
TEST_F(FichaCertificadoTest, AWordDocumentReplacesTheFileItIsSavedOver)
{
    for (const Ficha pantalla : {pantallas::fichaCertificado, pantallas::fichaEstudio}) {
        const QString destino = test::outputFolder("samples") + "/sobre_otro.doc";
        {
            QFile viejo(destino);
            ASSERT_TRUE(viejo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            viejo.write("documento anterior");
        }
        auto ficha = abrirFicha<FormPlantilla>(pantalla, {Accion::Ver, {}, "00002"});
        ASSERT_TRUE(ficha);
        alGuardarComo(destino);
        clic(ficha->boton("Cmdword1"));
        EXPECT_TRUE(guion.mensajes.empty());
        const auto escrito = os::readFile(destino);
        ASSERT_TRUE(escrito);
        EXPECT_FALSE(escrito->contains("documento anterior"));
        EXPECT_TRUE(escrito->startsWith("{\\rtf"));
    }
}

// A certificate deleted elsewhere while the search list was open is not found when it is chosen: the card says
// so and stays on the certificate it showed.
TEST_F(FichaCertificadoTest, ACertificateDeletedWhileTheSearchListWasOpenIsReported)
{
    otrosDos();
    auto ficha = abrir(Accion::Editar, "00002", "00001");
    ASSERT_TRUE(ficha);
    alAbrirse([&](QWidget& ventanaModal) {
        auto* picker = dynamic_cast<FormLista*>(&ventanaModal);
        ASSERT_TRUE(picker);
        app.db.execute("DELETE FROM certific WHERE cod_certif = '00002'");
        clicCelda(picker->rejilla(), 1, 0);
        aceptarLista(*picker);
    });
    guion.espera("ERROR\nNo se ha encontrado el Informe solicitado");
    clic(ficha->findChild<QAbstractButton*>("cmdBuscar"));
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Informe no encontrado");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_EQ(caja(*ficha, "cod_certif")->text(), "00001");
    EXPECT_EQ(caja(*ficha, "asunto")->text(), "Estado de la cubierta");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(ficha->valorSalida(), "00001");
}

// The size and the alignment chosen in the settings reach every paragraph of the certificate but the
// signature's, which is centred.
TEST_F(FichaCertificadoTest, TheChosenSizeAndAlignmentReachEveryParagraphButTheSignature)
{
    auto ficha = abrir(Accion::Ver, "00002", "00001");
    ASSERT_TRUE(ficha);
    const QString destino = test::outputFolder("samples") + "/certificado_izquierda.doc";
    QFile::remove(destino);
    alAbrirse([&](QWidget& dialogo) {
        auto* tamano = dialogo.findChild<QComboBox*>("tamano");
        tamano->setCurrentIndex(tamano->findText("12"));
        ASSERT_EQ(tamano->currentText(), "12");
        clic(dialogo.findChild<QAbstractButton*>("alinear1"));
        dialogo.findChild<QLineEdit*>("destino")->setText(destino);
        clic(dialogo.findChild<QAbstractButton*>("cmdaceptar"));
    });
    clic(ficha->boton("Cmdword1"));
    const auto escrito = os::readFile(destino);
    ASSERT_TRUE(escrito);
    const QString texto = QString::fromLatin1(*escrito);
    QStringList parrafos;
    for (const QString& linea : texto.split('\n'))
        if (linea.startsWith("\\pard") || linea.contains("\\pard\\"))
            parrafos << linea;
    ASSERT_GE(parrafos.size(), 10) << texto.toStdString();
    for (const QString& parrafo : parrafos) {
        SCOPED_TRACE(parrafo.toStdString());
        const bool firma = parrafo.contains("El Arquitecta T");
        EXPECT_TRUE(parrafo.contains(firma ? "\\qc" : "\\ql") || (!firma && !parrafo.contains("\\q")));
        EXPECT_FALSE(parrafo.contains("\\qj"));
        EXPECT_TRUE(parrafo.contains("\\fs24"));
    }
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The logo floats 50 points from the page's left, 120 points wide, at its own height both below the top and
// high: a picture three tenths as high as wide stands 36 points down and 36 points high.
TEST_F(FichaCertificadoTest, TheLogoIsPlacedAtItsSizeNearTheTopLeftOfThePage)
{
    app.db.execute("UPDATE encargos SET logotipo = 'logo_tavorix.png' WHERE codigo = '00002'");
    const QSize tamano = QImageReader(app.carpetas.ruta("BMPS/logo_tavorix.png")).size();
    ASSERT_FALSE(tamano.isEmpty());
    const int alto = qRound(2400.0 * tamano.height() / tamano.width()); // in twentieths of a point
    auto ficha = abrir(Accion::Ver, "00002", "00001");
    ASSERT_TRUE(ficha);
    const QString destino = test::outputFolder("samples") + "/certificado_sitio_logo.doc";
    QFile::remove(destino);
    alGuardarComo(destino);
    clic(ficha->boton("Cmdword1"));
    const auto escrito = os::readFile(destino);
    ASSERT_TRUE(escrito);
    const QByteArray sitio = "\\shpleft1000\\shptop" + QByteArray::number(alto) + "\\shpright3400\\shpbottom" +
                             QByteArray::number(2 * alto);
    EXPECT_TRUE(escrito->contains(sitio)) << sitio.toStdString();
    EXPECT_TRUE(escrito->contains("\\picwgoal2400\\pichgoal" + QByteArray::number(alto)));
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The template of the practice's certificates and studies is copied anew to its work copy at every Word
// document, whatever an earlier run left there; without a template no work copy is made.
TEST_F(FichaCertificadoTest, EachWordDocumentRebuildsTheWorkCopyOfTheTemplate)
{
    QDir().mkpath(app.carpetas.ruta("DOC"));
    const QString plantilla = app.carpetas.ruta("DOC") + "/infoW97.doc";
    const QString copia = app.carpetas.ruta("DOC") + "/informe.doc";
    const auto escribirArchivo = [](const QString& ruta, const QByteArray& datos) {
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(datos);
    };
    const auto documento = [&](Ficha pantalla, const QString& codigo, const QString& destino) {
        auto ficha = abrirFicha<FormPlantilla>(pantalla, {Accion::Ver, codigo, "00002"});
        ASSERT_TRUE(ficha);
        alGuardarComo(destino);
        clic(ficha->boton("Cmdword1"));
    };
    const auto leida = [&] {
        const auto datos = os::readFile(copia);
        return datos ? *datos : QByteArray();
    };
    const QString salida = test::outputFolder("samples");
    documento(pantallas::fichaCertificado, "00001", salida + "/sin_plantilla.doc");
    EXPECT_FALSE(QFileInfo::exists(copia));

    escribirArchivo(plantilla, "plantilla primera");
    escribirArchivo(copia, "lo que dejó la vez anterior");
    documento(pantallas::fichaCertificado, "00001", salida + "/con_plantilla.doc");
    EXPECT_EQ(leida(), QByteArray("plantilla primera"));

    escribirArchivo(plantilla, "plantilla segunda");
    documento(pantallas::fichaEstudio, {}, salida + "/estudio_con_plantilla.doc");
    EXPECT_EQ(leida(), QByteArray("plantilla segunda"));
    EXPECT_TRUE(QFileInfo::exists(salida + "/estudio_con_plantilla.doc"));
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// The closing formula keeps the purpose as typed but for its trailing blanks, gives each word of the place a
// capital, and writes a day of one digit after a blank.
TEST_F(FichaCertificadoTest, TheClosingFormulaWritesThePurposePlaceAndDayAsTheyAreRead)
{
    app.db.execute("UPDATE certific SET efecto = '  oportunos   ', localidad = 'villar de la YEGUA', "
                   "fecha = '2004-03-05' WHERE cod_certif = '00001'");
    auto ficha = abrir(Accion::Ver, "00002", "00001");
    ASSERT_TRUE(ficha);
    const QString destino = test::outputFolder("samples") + "/certificado_formula.doc";
    QFile::remove(destino);
    alGuardarComo(destino);
    clic(ficha->boton("Cmdword1"));
    const auto escrito = os::readFile(destino);
    ASSERT_TRUE(escrito);
    EXPECT_TRUE(
        escrito->contains("Y para que conste, a los efectos   oportunos expido y firmo el presente en Villar "
                          "De La Yegua a   5 de marzo de 2004"));
}

} // namespace
} // namespace tavorix::test

namespace tavorix::test {
namespace {

// Two commissions' certificates that share a number, as an older practice may hold them: the card of each
// commission shows its own, and a change reaches that one alone.
TEST_F(FichaCertificadoTest, ANumberSharedByTwoCommissionsShowsAndChangesEachOwn)
{
    app.db.execute("INSERT INTO certific (cod_certif, cod_expte, cod_prom, tipo, asunto, contenido, efecto, "
                   "localidad, fecha) VALUES ('00001', '00001', '*', 1, 'Del edificio', '', 'oportunos', "
                   "'SALAMANCA', '2024-03-09')");
    for (const auto& [encargo, asunto] :
         {std::pair{"00001", "Del edificio"}, {"00002", "Estado de la cubierta"}}) {
        SCOPED_TRACE(encargo);
        auto ficha = abrir(Accion::Editar, encargo, "00001");
        ASSERT_TRUE(ficha);
        mostrarActiva(*ficha);
        EXPECT_EQ(caja(*ficha, "asunto")->text(), asunto);
    }
    auto ficha = abrir(Accion::Editar, "00002", "00001");
    ASSERT_TRUE(ficha);
    mostrarActiva(*ficha);
    escribirEn(caja(*ficha, "asunto"), "Cubierta revisada");
    clic(ficha->boton("Cmdaceptar1"));
    QStringList asuntos;
    for (const Record& fila : app.db.select(certific, Filter().orderBy(certific.cod_expte)))
        asuntos << fila[certific.cod_expte] + " " + fila[certific.asunto];
    EXPECT_EQ(asuntos, QStringList({"00001 Del edificio", "00002 Cubierta revisada"}));
}

} // namespace
} // namespace tavorix::test
