// The cards of a commission's papers read what they pick or print as it stands when the user acts, not as it
// stood when the card opened.
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/participantes.h"
#include "forms/documents/ficha_certificado.h"
#include "forms/documents/ficha_documento.h"
#include "forms/documents/ficha_finalobra.h"
#include "forms/documents/ficha_presentacion.h"
#include "platform/os/paths.h"
#include "prgs/database/referencia.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/documentos/catalogo.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace tavorix::test {
namespace {

class PapelesAlDia : public ConPantallas {
protected:
    PapelesAlDia()
    {
        app.db.transaction([&] { referencia::cargarArchivo(app.db, hojas, sourcePath("datos/hojas.csv")); })
            .require();
        cargarDocumentos(app);
        registro.registrar(pantallas::imcopias,
                           [this](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                               impresas.push_back(peticion);
                               return nullptr;
                           });
    }

    /// A new document of commission 00001 on the first model of the page, clicked in the tree; the page.
    QWidget* nuevoEnPagina(std::unique_ptr<FichaDocumento>& ficha, int pagina)
    {
        QString modelo;
        for (const Modelo& m : leerCatalogo(app.db, "D"))
            if (m.opciones && m.pagina == pagina && modelo.isEmpty())
                modelo = m.key;
        ficha = abrirFicha<FichaDocumento>(pantallas::fichaDocumento, {Accion::Nuevo, {}, "00001"});
        if (!ficha)
            return nullptr;
        QTreeWidget* arbol = ficha->arbol();
        arbol->expandAll();
        for (QTreeWidgetItem* nodo : arbol->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
            if (nodo->data(0, Qt::UserRole).toString() == modelo)
                clicNodo(arbol, nodo);
        if (ficha->paginaMostrada() != pagina)
            return nullptr;
        return ficha->findChild<QTabWidget*>()->currentWidget();
    }

    /// The pick button beside the box of that name on the page.
    static QToolButton* botonDe(QWidget* pagina, const char* caja, const char* boton)
    {
        QLineEdit* linea = pagina->findChild<QLineEdit*>(caja);
        for (QToolButton* b : pagina->findChildren<QToolButton*>(boton))
            if (linea && b->parentWidget()->isAncestorOf(linea))
                return b;
        return nullptr;
    }

    std::vector<PeticionImpresion> impresas;
};

// Each pick of a document's page looks the picked record up when it comes back: a member added to the
// commission, a technician or a builder renamed in the directory while the card stood open are taken as they
// are now.
TEST_F(PapelesAlDia, APickTakesThePickedRecordAsItIsNow)
{
    std::optional<pantallas::ParticipanteElegido> linea;
    registro.registrar(pantallas::selLinea, [&](Contexto& app, const pantallas::PeticionParticipante&) {
        return new Contesta(app, linea);
    });
    QString colegiado;
    registro.registrar(pantallas::listaColegiados, [&](Contexto& app, const pantallas::PeticionSeleccion&) {
        return new Contesta(app, colegiado);
    });
    QString directorio;
    registro.registrar(pantallas::buscarC, [&](Contexto& app, const pantallas::PeticionDirectorio&) {
        return new Contesta(app, directorio);
    });
    const auto nuevoMiembro = [this] {
        app.db.execute("INSERT INTO enc_apas (codigo, porc_par, col_id, col_nombre, colegiado, cod_col) "
                       "VALUES ('00001', 0, '00003', 'Carmen Ruiz Vela', 1555, 37)");
    };
    const auto tecnicoRenombrado = [this] {
        app.db.execute("UPDATE tecnicos SET nombre = 'Lucía Sáez de Miguel' WHERE codigo = '00001'");
    };
    const auto constructorRenombrado = [this] {
        app.db.execute("UPDATE contrata SET c_nombre = 'Tormes Construcciones, S.L.' WHERE codigo = '00001'");
    };
    const struct Caso {
        const char* que;
        int pagina;
        const char* caja;
        const char* boton;
        std::function<void()> cambio;
        std::function<void()> respuesta;
        const char* queda;
    } casos[] = {
        {"member pick", 10, "sl_col", "cmdcolegiado", nuevoMiembro, [&] { colegiado = "00003"; },
         "Carmen Ruiz Vela"},
        {"technician pick, a member", 21, "vc_coor_ss", "cmdtecnico", nuevoMiembro,
         [&] {
             linea = pantallas::ParticipanteElegido{.codigo = "00003",
                                                    .nombre = "Carmen",
                                                    .apellido1 = "Ruiz",
                                                    .apellido2 = "Vela",
                                                    .tablaApas = true};
         },
         "Carmen Ruiz Vela"},
        {"technician pick, a technician", 21, "vc_coor_ss", "cmdtecnico", tecnicoRenombrado,
         [&] { linea = pantallas::ParticipanteElegido{.codigo = "00001", .nombre = "Lucía Sáez de Miguel"}; },
         "Lucía Sáez de Miguel"},
        {"builder pick", 26, "construc", "cmdconstructor", constructorRenombrado, [&] { directorio = "00001"; },
         "Tormes Construcciones, S.L."},
        {"director list pick", 12, "vc_dir_eje", "cmdtecnico", tecnicoRenombrado, [&] { directorio = "00001"; },
         "Lucía Sáez de Miguel"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        cargarDocumentos(app);
        app.db.execute("DELETE FROM enc_apas WHERE col_id = '00003'");
        app.db.execute("UPDATE tecnicos SET nombre = 'Lucía Sáez Montero' WHERE codigo = '00001'");
        std::unique_ptr<FichaDocumento> ficha;
        QWidget* pagina = nuevoEnPagina(ficha, caso.pagina);
        ASSERT_TRUE(pagina);
        caso.cambio();
        caso.respuesta();
        QToolButton* boton = botonDe(pagina, caso.caja, caso.boton);
        ASSERT_TRUE(boton);
        clic(boton);
        EXPECT_EQ(pagina->findChild<QLineEdit*>(caso.caja)->text(), caso.queda);
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        guion.mensajes.clear();
    }
}

// A stored certificate or sheet removed by another workstation while its card stood open is looked up again
// when it is printed: it is reported, and no print dialog opens.
TEST_F(PapelesAlDia, APaperRemovedMeanwhileIsReportedWhenPrinted)
{
    const struct {
        Ficha pantalla;
        const char* borrar;
        const char* mensaje;
        const char* titulo;
    } casos[] = {
        {pantallas::fichaCertificado, "DELETE FROM certific WHERE cod_certif = '00001'",
         "No se ha redactado el Informe o Certificado correspondiente", "Imprimir Informe o Certificado"},
        {pantallas::fichaHojaPresentacion, "DELETE FROM presenta WHERE cod_hoja = '00001'",
         "No se ha cumplimentado la Hoja de Presentación correspondiente", "Imprimir Hoja de Presentación"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, "00001", "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        app.db.execute(caso.borrar);
        guion.espera(caso.mensaje);
        clic(ficha->boton("Cmdimprimir1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, caso.titulo);
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
        EXPECT_TRUE(impresas.empty());
        guion.mensajes.clear();
    }
}

// A card whose save is refused keeps what was typed when its close box was answered Yes: the refusal is shown
// and the card stays open.
TEST_F(PapelesAlDia, ACloseBoxAnsweredYesKeepsTheCardOpenWhenTheSaveIsRefused)
{
    {
        std::unique_ptr<FichaDocumento> ficha;
        QWidget* pagina = nuevoEnPagina(ficha, 1);
        ASSERT_TRUE(pagina);
        auto* fecha = pagina->findChild<QWidget*>("fecha_do")->findChild<QLineEdit*>();
        ASSERT_TRUE(fecha);
        QTest::mouseClick(fecha, Qt::LeftButton);
        fecha->selectAll();
        pulsar(Qt::Key_Backspace);
        QLineEdit* localidad = pagina->findChild<QLineEdit*>("localidad");
        QTest::mouseClick(localidad, Qt::LeftButton);
        localidad->selectAll();
        teclear("ALBA DE TORMES");
        guion.espera("Se han realizado cambios", Respuesta::Si)
            .espera("Debe introducir la fecha correspondiente del documento");
        ficha->close();
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_EQ(localidad->text(), "ALBA DE TORMES");
        EXPECT_EQ(app.db.count(documen, where(documen.cod_expte, "00001")), 0);
    }
    {
        auto ficha =
            abrirFicha<FichaCertificado>(pantallas::fichaCertificado, {Accion::Editar, "00001", "00002"});
        ASSERT_TRUE(ficha);
        QLineEdit* asunto = ficha->findChild<QLineEdit*>("asunto");
        ASSERT_TRUE(asunto);
        QTest::mouseClick(asunto, Qt::LeftButton);
        asunto->selectAll();
        pulsar(Qt::Key_Backspace);
        guion.espera("Se han realizado cambios", Respuesta::Si).espera("Asunto desconocido");
        ficha->close();
        QApplication::processEvents();
        EXPECT_TRUE(guion.cumplido());
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_EQ(app.db.find(certific.cod_certif, "00001").value()[certific.asunto], "Estado de la cubierta");
    }
}

// A commission's paper edited where it has none becomes a new one on the user's Yes, and a new paper's model is
// chosen freely: clicking one model after another asks nothing.
TEST_F(PapelesAlDia, APaperMadeFromEditarChangesItsModelWithoutAsking)
{
    const struct {
        Ficha pantalla;
        const char* pregunta;
        const char* modelos[2];
    } casos[] = {
        {pantallas::fichaDocumento, "¿Desea editar un Documento?", {}},
        {pantallas::fichaHojaPresentacion, "¿Desea realizar una Hoja de Presentación?", {"P02", "P03"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        guion.espera(caso.pregunta, Respuesta::Si);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, {}, "00001"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        ASSERT_TRUE(guion.cumplido());
        auto* arbol = ficha->findChild<QTreeWidget*>("oleTree");
        arbol->expandAll();
        std::vector<QTreeWidgetItem*> modelos;
        for (QTreeWidgetItem* nodo : arbol->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
            if (nodo->childCount() == 0 && modelos.size() < 2)
                modelos.push_back(nodo);
        ASSERT_EQ(modelos.size(), 2u);
        guion.mensajes.clear();
        for (QTreeWidgetItem* nodo : modelos) {
            arbol->scrollToItem(nodo);
            clicNodo(arbol, nodo);
            EXPECT_EQ(arbol->currentItem(), nodo);
        }
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        guion.mensajes.clear();
    }
}

// A new study or end-of-works sheet holds its defaults as changes: printing it untouched asks to keep them, and
// No drops it, so that the print finds nothing written and says so, with the card left open.
TEST_F(PapelesAlDia, PrintingANewStudyOrSheetUntouchedAsksAndNoFindsNothingWritten)
{
    const struct {
        Ficha pantalla;
        const char* aviso;
        const char* titulo;
        const char* tabla;
    } casos[] = {
        {pantallas::fichaEstudio, "No se ha redactado el ESTUDIO correspondiente",
         "Imprimir ESTUDIO Y ANALISIS DE PROYECTO", "estudio"},
        {pantallas::fichaFinalObra, "No se han rellenado los datos de Final de Obra", "Impreso Final de Obra",
         "final_ob"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Nuevo, {}, "00001"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No)
            .espera(caso.aviso);
        clic(ficha->boton("Cmdimprimir1"));
        ASSERT_TRUE(guion.cumplido());
        EXPECT_EQ(guion.mensajes.back().titulo, caso.titulo);
        EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
        EXPECT_TRUE(impresas.empty());
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_EQ(app.db.scalar(QString("SELECT count(*) FROM %1 WHERE cod_expte = '00001'").arg(caso.tabla)),
                  Value(0));
        guion.mensajes.clear();
    }
}

// The question of the certificates' search button names the kind as the card shows it now.
TEST_F(PapelesAlDia, TheCertificatesSearchAsksByTheKindOnTheCard)
{
    app.db.execute(
        "INSERT INTO certific (cod_certif, cod_expte, cod_prom, tipo, asunto, localidad, fecha) VALUES "
        "('00002', '00002', '*', 1, 'Humedades del desván', 'BÉJAR', '2024-03-08')");
    auto ficha = abrirFicha<FichaCertificado>(pantallas::fichaCertificado, {Accion::Editar, "00001", "00002"});
    ASSERT_TRUE(ficha);
    auto* lista = ficha->findChild<QComboBox*>("tipo");
    ASSERT_TRUE(lista);
    lista->setFocus();
    pulsar(Qt::Key_Down);
    ASSERT_EQ(lista->currentText(), "Informe");
    alAbrirse([](QWidget&) { pulsar(Qt::Key_Escape); });
    guion.espera("¿Desea grabar el Informe actual?", Respuesta::No);
    clic(ficha->boton("cmdBuscar"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(lista->currentText(), "Certificado") << "No puts the stored kind back";
}

// The works' name of a document or study is compared with the commission's title exactly, blanks at its ends
// aside: a change of capitals alone is a new title and is asked about; Yes gives it to the commission.
TEST_F(PapelesAlDia, AWorksNameThatDiffersOnlyInCapitalsIsANewTitle)
{
    const struct {
        Ficha pantalla;
        const char* caja;
        const char* escrito;
        bool pregunta;
        const char* titulo;
    } casos[] = {
        {pantallas::fichaDocumento, "TituloEncargo", "Reforma de Cubierta en Béjar", true,
         "Reforma de Cubierta en Béjar"},
        {pantallas::fichaEstudio, "denomina", "REFORMA DE CUBIERTA EN BÉJAR", true,
         "REFORMA DE CUBIERTA EN BÉJAR"},
        {pantallas::fichaEstudio, "denomina", "  Reforma de cubierta en Béjar ", false,
         "Reforma de cubierta en Béjar"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.escrito);
        app.db.execute("UPDATE encargos SET titulo = 'Reforma de cubierta en Béjar' WHERE codigo = '00002'");
        app.encargo = {"00002", "Reforma de cubierta en Béjar"};
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, "00002", "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        QWidget* caja = nullptr;
        for (QWidget* w : ficha->findChildren<QWidget*>(caso.caja))
            if (w->isVisible() && !caja)
                caja = w;
        ASSERT_TRUE(caja);
        QTest::mouseClick(caja, Qt::LeftButton);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(caso.escrito);
        if (caso.pregunta)
            guion.espera(
                "El título del Encargo ha sido modificado\n¿Desea confirmar la modificación del título "
                "del Encargo?",
                Respuesta::Si);
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_TRUE(guion.mensajes.empty() || caso.pregunta) << guion.mensajes.front().texto.toStdString();
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_EQ(app.db.find(encargos.codigo, "00002").value()[encargos.titulo], caso.titulo);
        // The renamed commission is the current one, as the next start reads it.
        EXPECT_EQ(app.encargo.titulo, caso.titulo);
        if (caso.pregunta) {
            Entorno siguiente(guion);
            siguiente.carpetas = app.carpetas;
            ajustes::var_leer(siguiente, false);
            EXPECT_EQ(siguiente.encargo.codigo, "00002");
            EXPECT_EQ(siguiente.encargo.titulo, caso.titulo);
        }
        guion.mensajes.clear();
    }
}

// The logo of a Word document is the commission's own picture when the commission names one, and the college's
// only when it names none: a commission's picture missing from the pictures folder leaves the document without
// a logo, though the college's is there.
TEST_F(PapelesAlDia, ACommissionsMissingLogoIsNotReplacedByTheColleges)
{
    const QDir bmps(QDir(app.carpetas.trabajo).filePath("BMPS"));
    ASSERT_TRUE(bmps.mkpath("."));
    QFile::copy(sourcePath("bmps/tavorix.png"), bmps.filePath("colegio.png"));
    ASSERT_TRUE(QFileInfo::exists(bmps.filePath("colegio.png")));
    app.ajustes._logo = "colegio.png";
    const struct {
        Ficha pantalla;
        const char* codigo;
        const char* logotipo;
        bool dibujo;
    } casos[] = {
        {pantallas::fichaCertificado, "00001", "no_esta.png", false},
        {pantallas::fichaCertificado, "00001", "", true},
        {pantallas::fichaEstudio, {}, "no_esta.png", false},
        {pantallas::fichaEstudio, {}, "", true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.pantalla.nombre) + " " + caso.logotipo);
        app.db.execute("UPDATE encargos SET logotipo = ? WHERE codigo = '00002'", {QString(caso.logotipo)});
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Ver, caso.codigo, "00002"});
        ASSERT_TRUE(ficha);
        const QString destino = test::outputFolder("samples") + "/logo_encargo.doc";
        QFile::remove(destino);
        alAbrirse([&](QWidget& dialogo) {
            auto* logo = dialogo.findChild<QCheckBox*>("logo");
            ASSERT_TRUE(logo);
            if (!logo->isChecked())
                QTest::mouseClick(logo, Qt::LeftButton, {}, QPoint(5, logo->height() / 2));
            dialogo.findChild<QLineEdit*>("destino")->setText(destino);
            clic(dialogo.findChild<QAbstractButton*>("cmdaceptar"));
        });
        clic(ficha->boton("Cmdword1"));
        const auto escrito = os::readFile(destino);
        ASSERT_TRUE(escrito);
        EXPECT_EQ(escrito->contains("\\pict"), caso.dibujo);
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    }
}

// A card opened on a commission that is not the current one works on its own commission: the list of other
// papers holds that commission's papers, and the member pick offers that commission's members.
TEST_F(PapelesAlDia, ACardOfAnotherCommissionListsAndPicksFromItsOwn)
{
    app.encargo = {"00001", app.db.find(encargos.codigo, "00001").value()[encargos.titulo]};
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
                   "('00002', '00002', '2024-03-09', 'Hoja de presentación. Proyecto básico', 'A')");
    for (const Ficha pantalla : {pantallas::fichaDocumento, pantallas::fichaHojaPresentacion}) {
        SCOPED_TRACE(pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(pantalla, {Accion::Editar, "00002", "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        QStringList codigos;
        alAbrirse([&codigos](QWidget& lista) {
            auto* rejilla = lista.findChild<QAbstractItemView*>("Grid1");
            for (int f = 0; f < rejilla->model()->rowCount(); ++f)
                codigos << rejilla->model()->index(f, 0).data().toString().trimmed();
            pulsar(Qt::Key_Escape);
        });
        clic(ficha->boton("cmdBuscar"));
        EXPECT_EQ(codigos, QStringList({"00001", "00002"}));
    }
    std::vector<pantallas::PeticionSeleccion> pedidas;
    registro.registrar(pantallas::listaColegiados, [&](Contexto& app, const pantallas::PeticionSeleccion& p) {
        pedidas.push_back(p);
        return new Contesta(app, QString("00001"));
    });
    auto ficha = abrirFicha<FichaDocumento>(pantallas::fichaDocumento, {Accion::Editar, "00002", "00002"});
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 10);
    QWidget* pagina = ficha->findChild<QTabWidget*>()->currentWidget();
    QLineEdit* solicitante = pagina->findChild<QLineEdit*>("sl_col");
    solicitante->clear();
    clic(botonDe(pagina, "sl_col", "cmdcolegiado"));
    ASSERT_EQ(pedidas.size(), 1u);
    EXPECT_EQ(pedidas.front().encargo, "00002");
    EXPECT_EQ(solicitante->text(), "Begoña Núñez Arroyo");
}

// A new document and a new end-of-works sheet take the commission's college, a new presentation sheet the
// practice's own college from the settings.
TEST_F(PapelesAlDia, ANewPapersCollegeComesFromItsCommissionOrFromTheSettings)
{
    app.ajustes._ncolegio = 12;
    app.db.execute("UPDATE encargos SET colegio = 37 WHERE codigo = '00001'");
    const struct {
        Ficha pantalla;
        const Integer& colegio;
        int esperado;
    } casos[] = {
        {pantallas::fichaDocumento, documen.colegio, 37},
        {pantallas::fichaFinalObra, final_ob.colegio, 37},
        {pantallas::fichaHojaPresentacion, presenta.colegio, 12},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Nuevo, {}, "00001"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        EXPECT_EQ(ficha->fila()[caso.colegio], caso.esperado);
        clic(ficha->boton("Cmdcancelar1"));
    }
}

// The copy count of a partial completion goes with its label: both greyed while the completion is unticked.
TEST_F(PapelesAlDia, ThePartialCompletionsCountIsGreyedWithItsLabel)
{
    app.db.execute(
        "INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo, eefinalp, eefejempla) VALUES "
        "('00002', '00002', '2024-03-07', 'Hoja de presentación. Certificado final de obra', 'F', 0, 3)");
    auto ficha =
        abrirFicha<FichaPresentacion>(pantallas::fichaHojaPresentacion, {Accion::Editar, "00002", "00002"});
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->paginaMostrada(), 6);
    QLabel* etiqueta = nullptr;
    for (QLabel* l : ficha->findChildren<QLabel*>())
        if (l->text().remove('&') == "Nº de ejemplares de Certificado final de obra")
            etiqueta = l;
    ASSERT_TRUE(etiqueta);
    EXPECT_FALSE(etiqueta->isEnabled());
    clic(ficha->findChild<QAbstractButton*>("eefinalp"));
    EXPECT_TRUE(etiqueta->isEnabled());
    clic(ficha->findChild<QAbstractButton*>("eefinalp"));
    EXPECT_FALSE(etiqueta->isEnabled());
}

// A member picked as technician who is not of the card's commission is refused by his name cut to 44
// characters, as the picker's answer gives it, and the box keeps its text.
TEST_F(PapelesAlDia, AForeignMemberIsRefusedByTheFirst44CharactersOfHisName)
{
    const pantallas::ParticipanteElegido ajeno{.codigo = "00009",
                                               .nombre = "Maximiliano",
                                               .apellido1 = "Fernández-Villaverde",
                                               .apellido2 = "de la Cuesta Ruiz",
                                               .tablaApas = true};
    registro.registrar(pantallas::selLinea, [&](Contexto& app, const pantallas::PeticionParticipante&) {
        return new Contesta(app, std::optional<pantallas::ParticipanteElegido>(ajeno));
    });
    std::unique_ptr<FichaDocumento> ficha;
    QWidget* pagina = nuevoEnPagina(ficha, 24);
    ASSERT_TRUE(pagina);
    QLineEdit* coordinador = pagina->findChild<QLineEdit*>("vc_coor_ss");
    ASSERT_TRUE(coordinador);
    const QString antes = coordinador->text();
    // "Maximiliano Fernández-Villaverde de la Cuesta Ruiz" has 50 characters.
    guion.espera(
        "El Arquitecto Técnico Maximiliano Fernández-Villaverde de la Cuest\n no corresponde al encargo 00001");
    clic(botonDe(pagina, "vc_coor_ss", "cmdtecnico"));
    EXPECT_TRUE(guion.cumplido());
    EXPECT_EQ(coordinador->text(), antes);
}

// A sheet on show is printed as it is stored, with its own model's template and label, also after the user has
// looked at another model in the tree.
TEST_F(PapelesAlDia, ASheetOnShowPrintsWithItsOwnModelAfterLookingAtAnother)
{
    auto ficha =
        abrirFicha<FichaPresentacion>(pantallas::fichaHojaPresentacion, {Accion::Ver, "00001", "00002"});
    ASSERT_TRUE(ficha);
    QString propio;
    for (const Modelo& m : leerCatalogo(app.db, "P"))
        if (m.concepto == "Hoja de presentación. Documentación de fin de obra")
            propio = m.ficheros;
    ASSERT_FALSE(propio.isEmpty());
    auto* arbol = ficha->findChild<QTreeWidget*>("oleTree");
    for (QTreeWidgetItem* n : arbol->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
        if (n->data(0, Qt::UserRole).toString() == "P02")
            clicNodo(arbol, n);
    ASSERT_EQ(ficha->paginaMostrada(), 2);
    clic(ficha->boton("Cmdimprimir1"));
    ASSERT_EQ(impresas.size(), 1u);
    EXPECT_EQ(impresas.front().archivo, propio);
    EXPECT_EQ(impresas.front().etiqueta.value_or(""), "Hoja de Presentación de Final de Obra");
    EXPECT_TRUE(guion.mensajes.empty());
}

// A study on show for a commission that has none writes no Word document: its Word button asks nothing and
// opens no settings.
TEST_F(PapelesAlDia, TheWordButtonOfAMissingStudyWritesNothing)
{
    auto ficha = abrirFicha<FormPlantilla>(pantallas::fichaEstudio, {Accion::Ver, {}, "00001"});
    ASSERT_TRUE(ficha);
    ASSERT_FALSE(ficha->cerradoAlAbrir());
    bool dialogo = false;
    alAbrirse([&dialogo](QWidget& ventana) {
        dialogo = true;
        ventana.close();
    });
    clic(ficha->boton("Cmdword1"));
    QApplication::processEvents();
    EXPECT_FALSE(dialogo);
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(app.carpetas.trabajo).filePath("DOCS/Mi_Estudio [00001].doc")));
    alAbrirse({});
}

// A refused code puts back the code the box held when the user entered it, which is the one he typed before
// when he comes back to the box; a zero is refused as no code.
TEST_F(PapelesAlDia, ARefusedCodeGoesBackToTheOneTheBoxHadOnEntering)
{
    for (const auto& [pantalla, contador] :
         {std::pair{pantallas::fichaDocumento, 4}, std::pair{pantallas::fichaCertificado, 1}}) {
        SCOPED_TRACE(pantalla.nombre);
        app.ajustes._acontador[contador].automatico = false;
        auto ficha = abrirFicha<FormPlantilla>(pantalla, {Accion::Nuevo, {}, "00001"});
        ASSERT_TRUE(ficha);
        auto* codigo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(codigo);
        codigo->selectAll();
        teclear("7");
        pulsar(Qt::Key_Tab);
        ASSERT_EQ(codigo->text(), "00007");
        for (const auto& [tecleado, mensaje] :
             {std::pair{"1", "El Código 00001 ya existe"},
              std::pair{"0", "El Código no puede ser nulo ni contener caracteres alfabéticos"}}) {
            SCOPED_TRACE(tecleado);
            QTest::mouseClick(codigo, Qt::LeftButton);
            codigo->selectAll();
            teclear(tecleado);
            guion.espera(mensaje);
            pulsar(Qt::Key_Tab);
            ASSERT_TRUE(guion.cumplido());
            EXPECT_EQ(codigo->text(), "00007");
        }
        guion.mensajes.clear();
    }
}

// A save asked for before a Word document or a print and refused by the database stops the Word document and
// the certificate's and sheet's print; the study's and the end-of-works sheet's print still prints what is
// stored.
TEST_F(PapelesAlDia, ASaveRefusedBeforeWordOrPrintStopsWhatTheCardSays)
{
    const struct {
        const char* que;
        Ficha pantalla;
        const char* codigo;
        const Table& tabla;
        const char* caja;
        const char* boton;
        bool pregunta;
        bool sigue;
    } casos[] = {
        {"study to Word", pantallas::fichaEstudio, {}, estudio, "denomina", "Cmdword1", true, false},
        {"certificate to Word", pantallas::fichaCertificado, "00001", certific, "asunto", "Cmdword1", true,
         false},
        {"certificate printed", pantallas::fichaCertificado, "00001", certific, "asunto", "Cmdimprimir1", true,
         false},
        {"sheet printed", pantallas::fichaHojaPresentacion, "00001", presenta, "fdficha", "Cmdimprimir1", false,
         false},
        {"study printed", pantallas::fichaEstudio, {}, estudio, "denomina", "Cmdimprimir1", true, true},
        {"end-of-works sheet printed",
         pantallas::fichaFinalObra,
         {},
         final_ob,
         "num_vpo",
         "Cmdimprimir1",
         true,
         true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        impresas.clear();
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, caso.codigo, "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        QWidget* caja = nullptr;
        for (QWidget* w : ficha->findChildren<QWidget*>(caso.caja))
            if (w->isVisible() && w->isEnabled() && !caja)
                caja = w;
        ASSERT_TRUE(caja);
        QTest::mouseClick(caja, Qt::LeftButton);
        pulsar(Qt::Key_End, Qt::ControlModifier);
        teclear("1");
        pulsar(Qt::Key_Tab);
        estropear(app, caso.tabla);
        if (caso.pregunta)
            guion.espera("¿Desea grabar los cambios realizados?", Respuesta::Si);
        guion.espera("Fallo al actualizar la tabla:");
        bool dialogo = false;
        alAbrirse([&dialogo](QWidget& ventana) {
            dialogo = true;
            ventana.close();
        });
        clic(ficha->boton(caso.boton));
        QApplication::processEvents();
        alAbrirse({});
        reparar(app, caso.tabla);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(dialogo || !impresas.empty(), caso.sigue);
        EXPECT_TRUE(ficha->isVisible());
        guion.mensajes.clear();
    }
}

// Asked by the search button to keep a change, Yes runs the save; a save refused goes no further: no list of
// the commission's other papers opens, and the paper stays on show with what was typed.
TEST_F(PapelesAlDia, ASaveRefusedBeforeTheSearchOpensNoList)
{
    app.db.execute(
        "INSERT INTO certific (cod_certif, cod_expte, cod_prom, tipo, asunto, localidad, fecha) VALUES "
        "('00002', '00002', '*', 1, 'Humedades del desván', 'BÉJAR', '2024-03-08')");
    const struct {
        Ficha pantalla;
        const char* codigo;
        const char* caja;
        const char* pregunta;
        const char* rechazo;
    } casos[] = {
        {pantallas::fichaDocumento, "00002", "sl_fecha", "¿Desea grabar el Documento actual ",
         "Debe introducir la fecha correspondiente del documento"},
        {pantallas::fichaCertificado, "00001", "asunto", "¿Desea grabar el Certificado actual?",
         "Asunto desconocido"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, caso.codigo, "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        QLineEdit* caja = nullptr;
        for (QWidget* w : ficha->findChildren<QWidget*>(caso.caja)) {
            auto* linea =
                qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w) : w->findChild<QLineEdit*>();
            if (linea && linea->isVisible() && !caja)
                caja = linea;
        }
        ASSERT_TRUE(caja);
        QTest::mouseClick(caja, Qt::LeftButton);
        caja->selectAll();
        pulsar(Qt::Key_Delete);
        pulsar(Qt::Key_Tab);
        bool lista = false;
        alAbrirse([&lista](QWidget& abierta) {
            lista = true;
            abierta.close();
        });
        guion.espera(caso.pregunta, Respuesta::Si).espera(caso.rechazo);
        clic(ficha->boton("cmdBuscar"));
        ASSERT_TRUE(guion.cumplido());
        QApplication::processEvents();
        alAbrirse({});
        EXPECT_FALSE(lista);
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_EQ(caja->text(), "");
        guion.mensajes.clear();
    }
}

// A card closed by its close box and answered Yes whose save the database refuses stays open with what was
// typed: nothing typed is lost.
TEST_F(PapelesAlDia, ACloseBoxSaveRefusedByTheDatabaseKeepsTheCardOpen)
{
    const struct {
        Ficha pantalla;
        const char* codigo;
        const Table& tabla;
        const char* caja;
    } casos[] = {
        {pantallas::fichaDocumento, "00002", documen, "sl_lic_exp"},
        {pantallas::fichaCertificado, "00001", certific, "localidad"},
        {pantallas::fichaHojaPresentacion, "00001", presenta, "fdotrostxt"},
        {pantallas::fichaFinalObra, {}, final_ob, "num_vpo"},
        {pantallas::fichaEstudio, {}, estudio, "enc_postt"},
    };
    app.db.execute("UPDATE presenta SET fdotros = 1 WHERE cod_hoja = '00001'");
    app.db.execute("UPDATE estudio SET enc_post = 1, enc_antes = 0 WHERE cod_expte = '00002'");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, caso.codigo, "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        QWidget* caja = nullptr;
        for (QWidget* w : ficha->findChildren<QWidget*>(caso.caja))
            if (w->isVisible() && w->isEnabled() && !caja)
                caja = w;
        ASSERT_TRUE(caja);
        QTest::mouseClick(caja, Qt::LeftButton);
        pulsar(Qt::Key_End);
        teclear("7");
        pulsar(Qt::Key_Tab);
        estropear(app, caso.tabla);
        guion.espera("Se han realizado cambios", Respuesta::Si).espera("Fallo al actualizar la tabla:");
        ficha->close();
        QApplication::processEvents();
        reparar(app, caso.tabla);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_TRUE(ficha->fila().value(*caso.tabla.field(QString(caso.caja))).toText().endsWith('7'));
        guion.mensajes.clear();
        clic(ficha->boton("Cmdcancelar1"));
    }
}

// Once the user has agreed to a change of model on a card, the card asks no more, also about the paper it
// brings with its search button.
TEST_F(PapelesAlDia, AChangeOfModelAgreedOnceIsNotAskedAgainForTheNextPaper)
{
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
                   "('00002', '00002', '2024-03-09', 'Hoja de presentación. Proyecto básico', 'A')");
    const struct {
        Ficha pantalla;
        const char* pregunta;
        const char* primero;
        const char* segundo;
        const char* grabar;
    } casos[] = {
        {pantallas::fichaDocumento, "Ha cambiado a otro modelo de Documento", "D101", "D102",
         "¿Desea grabar el Documento actual "},
        {pantallas::fichaHojaPresentacion, "Ha cambiado a otra opción de presentación de Documento", "P02",
         "P03", "¿Desea grabar la Hoja de Presentación "},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, "00001", "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        auto* arbol = ficha->findChild<QTreeWidget*>("oleTree");
        const auto clicEn = [arbol](const QString& key) {
            arbol->expandAll();
            for (QTreeWidgetItem* n : arbol->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
                if (n->data(0, Qt::UserRole).toString() == key) {
                    arbol->scrollToItem(n);
                    clicNodo(arbol, n);
                    return;
                }
            ADD_FAILURE() << key.toStdString();
        };
        guion.espera(caso.pregunta, Respuesta::Si);
        clicEn(caso.primero);
        ASSERT_TRUE(guion.cumplido());
        guion.espera(caso.grabar, Respuesta::No);
        alAbrirse([](QWidget& lista) {
            clicCelda(lista.findChild<QAbstractItemView*>("Grid1"), 1);
            aceptarLista(lista);
        });
        clic(ficha->boton("cmdBuscar"));
        ASSERT_TRUE(guion.cumplido());
        guion.mensajes.clear();
        clicEn(caso.segundo);
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        EXPECT_EQ(arbol->currentItem()->data(0, Qt::UserRole).toString(), caso.segundo);
        guion.mensajes.clear();
    }
}

// The technician pick starts on the technician or member whose name is the box's text, compared whole in
// capitals: a name written without its accents names nobody, and one in other capitals names him.
TEST_F(PapelesAlDia, TheTechnicianPickStartsOnTheNameWrittenAsItIs)
{
    std::vector<pantallas::PeticionParticipante> pedidas;
    registro.registrar(pantallas::selLinea, [&](Contexto& app, const pantallas::PeticionParticipante& p) {
        pedidas.push_back(p);
        return new Contesta(app, std::optional<pantallas::ParticipanteElegido>());
    });
    std::unique_ptr<FichaDocumento> ficha;
    QWidget* pagina = nuevoEnPagina(ficha, 24);
    ASSERT_TRUE(pagina);
    QLineEdit* coordinador = pagina->findChild<QLineEdit*>("vc_coor_ss");
    for (const auto& [escrito, inicio] :
         {std::pair{"LUCÍA SÁEZ MONTERO", "00001"}, std::pair{"Lucia Saez Montero", "***"},
          std::pair{"Lucía Sáez", "***"}, std::pair{"begoña núñez arroyo", "00001"},
          std::pair{"Begona Nunez Arroyo", "***"}}) {
        SCOPED_TRACE(escrito);
        QTest::mouseClick(coordinador, Qt::LeftButton);
        coordinador->selectAll();
        teclear(escrito);
        clic(botonDe(pagina, "vc_coor_ss", "cmdtecnico"));
        ASSERT_FALSE(pedidas.empty());
        EXPECT_EQ(pedidas.back().codigo, inicio);
    }
}

// A paper opened for deletion stores nothing: a model clicked in its tree is no change to keep, so the search
// button asks nothing and the paper stays as stored.
TEST_F(PapelesAlDia, APaperOpenedForDeletionKeepsItsModelWhateverTheTreeShows)
{
    app.db.execute("INSERT INTO presenta (cod_hoja, cod_expte, fecha, concepto, tipo) VALUES "
                   "('00002', '00002', '2024-03-09', 'Hoja de presentación. Proyecto básico', 'A')");
    const struct {
        Ficha pantalla;
        const char* modelo;
        const char* tabla;
        const char* concepto;
    } casos[] = {
        {pantallas::fichaDocumento, "D101", "documen", "Solicitud de libro de órdenes"},
        {pantallas::fichaHojaPresentacion, "P03", "presenta", "Hoja de presentación. Proyecto básico"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Borrar, "00002", "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        auto* arbol = ficha->findChild<QTreeWidget*>("oleTree");
        if (arbol->isEnabled()) {
            arbol->expandAll();
            for (QTreeWidgetItem* n : arbol->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
                if (n->data(0, Qt::UserRole).toString() == caso.modelo) {
                    arbol->scrollToItem(n);
                    clicNodo(arbol, n);
                }
        }
        alAbrirse([](QWidget&) { pulsar(Qt::Key_Escape); });
        clic(ficha->boton("cmdBuscar"));
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        guion.mensajes.clear();
        clic(ficha->boton("Cmdsalir1"));
        EXPECT_EQ(app.db.scalar(QString("SELECT concepto FROM %1 WHERE cod_hoja = '00002'").arg(caso.tabla)),
                  Value(QString(caso.concepto)));
    }
}

// A paper's Aceptar marks its commission without undoing what another workstation changed in the commission
// while the card stood open.
TEST_F(PapelesAlDia, MarkingTheCommissionKeepsWhatAnotherWorkstationChanged)
{
    const struct {
        Ficha pantalla;
        const char* codigo;
        const char* marca;
    } casos[] = {
        {pantallas::fichaDocumento, "00002", "documentos"},
        {pantallas::fichaCertificado, "00001", "certifica"},
        {pantallas::fichaHojaPresentacion, "00001", "hoja_pres"},
        {pantallas::fichaEstudio, {}, "estudio"},
        {pantallas::fichaFinalObra, {}, "f_o_estadi"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        app.db.execute(QString("UPDATE encargos SET %1 = 0, pem = 38000, expte_col = '' WHERE codigo = '00002'")
                           .arg(caso.marca));
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Editar, caso.codigo, "00002"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        app.db.execute("UPDATE encargos SET pem = 41500, expte_col = '24/0999' WHERE codigo = '00002'");
        clic(ficha->boton("Cmdaceptar1"));
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        guion.mensajes.clear();
        EXPECT_FALSE(ficha->isVisible());
        const Record e = app.db.find(encargos.codigo, "00002").value();
        EXPECT_TRUE(e.value(*encargos.field(QString(caso.marca))).toLogical());
        EXPECT_EQ(e[encargos.pem], Decimal(41500));
        EXPECT_EQ(e[encargos.expte_col], "24/0999");
    }
}

// A new study or certificate whose keeping the user declines before its Word document is dropped, and no
// document is written for a paper that is not there.
TEST_F(PapelesAlDia, ANewPaperDeclinedBeforeItsWordDocumentWritesNone)
{
    const struct {
        Ficha pantalla;
        const char* tabla;
    } casos[] = {{pantallas::fichaEstudio, "estudio"}, {pantallas::fichaCertificado, "certific"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pantalla.nombre);
        auto ficha = abrirFicha<FormPlantilla>(caso.pantalla, {Accion::Nuevo, {}, "00001"});
        ASSERT_TRUE(ficha);
        ASSERT_FALSE(ficha->cerradoAlAbrir());
        bool dialogo = false;
        alAbrirse([&dialogo](QWidget& ventana) {
            dialogo = true;
            ventana.close();
        });
        guion.espera("Se han realizado cambios\n¿Desea grabar los cambios realizados?", Respuesta::No);
        clic(ficha->boton("Cmdword1"));
        QApplication::processEvents();
        alAbrirse({});
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(dialogo) << "no settings, no document";
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_EQ(app.db.scalar(QString("SELECT count(*) FROM %1 WHERE cod_expte = '00001'").arg(caso.tabla)),
                  Value(0));
        EXPECT_TRUE(QDir(QDir(app.carpetas.trabajo).filePath("DOCS")).isEmpty());
        guion.mensajes.clear();
    }
}

} // namespace
} // namespace tavorix::test
