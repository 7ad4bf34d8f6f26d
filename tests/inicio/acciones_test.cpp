// What each entry of the menu and each button of the toolbar opens: the screen, the action its card is opened
// for, and whether the user is kept waiting for it or works beside it in the main window.
#include "clases/ficha.h"
#include "inicio/ventana_principal.h"
#include "support/pantallas/pantallas.h"
#include "varios/barra.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QToolBar>

#include <optional>

namespace tavorix::test {
namespace {

struct Esperado {
    const char* pantalla;
    std::optional<Accion> accion;
    bool modal;
};

class Acciones : public ConPantallas {
protected:
    Acciones()
    {
        cargarDocumentos(app);
        // The practice's own company, which the menu's entry opens.
        app.db.execute("UPDATE soc_prof SET principal = 1 WHERE codigo = '00001'");
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        QApplication::processEvents();
    }

    struct Visto {
        QString pantalla;
        std::optional<Accion> accion; ///< of a record card
        bool modal = false;
    };

    /// Runs the opening, notes what opened and how, and closes it.
    Visto probar(const std::function<void()>& abrirla)
    {
        Visto visto;
        const auto anotar = [&visto](QWidget& pantalla) {
            visto.pantalla = pantalla.property("pantalla").toString();
            if (auto* ficha = dynamic_cast<FormPlantilla*>(&pantalla))
                visto.accion = ficha->accion();
        };
        alAbrirse([&](QWidget& modal) {
            anotar(modal);
            visto.modal = true;
            modal.close();
        });
        abrirla();
        QApplication::processEvents();
        if (visto.modal)
            return visto;
        for (auto abierta = app.abiertas.rbegin(); abierta != app.abiertas.rend(); ++abierta) {
            if (*abierta && (*abierta)->isVisible()) {
                anotar(**abierta);
                EXPECT_TRUE(qobject_cast<QMdiSubWindow*>((*abierta)->parentWidget())) << "inside the window";
                (*abierta)->terminar();
                QApplication::processEvents();
                break;
            }
        }
        return visto;
    }

    /// The commission whose papers an entry works on: the block of flats, without papers, for a new paper; the
    /// roof, which has one study, certificate, sheet and end-of-works sheet, otherwise.
    void actual(const Esperado& esperado)
    {
        if (esperado.accion == Accion::Nuevo)
            app.encargo = {"00001", "Edificio de 12 viviendas"};
        else
            app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    }

    VentanaPrincipal ventana{app};
};

void comparar(const auto& visto, const Esperado& esperado)
{
    EXPECT_EQ(visto.pantalla.toStdString(), esperado.pantalla);
    EXPECT_EQ(visto.accion, esperado.accion);
    EXPECT_EQ(visto.modal, esperado.modal);
}

// The cards of the menu open beside the others on the current commission or the principal record, each for
// the action its entry names; the contract of the current commission waits for the user.
TEST_F(Acciones, EachMenuEntryOpensItsCardForItsAction)
{
    const QString encargo = "Documentos/Encargo de Intervención Profesional/";
    const QString estudio = "Documentos/Estudio y Análisis de Proyecto/";
    const QString certificado = "Documentos/Certificados - Informes/";
    const QString documento = "Documentos/Documentos/";
    const QString final = "Documentos/Final de Obra/";
    const QString hoja = "Documentos/Hoja de Presentación de documentos/";
    const struct {
        QString ruta;
        Esperado esperado;
    } casos[] = {
        {encargo + "Nuevo Encargo", {"ficha_encargo", Accion::Nuevo, false}},
        {encargo + "Editar Encargo actual", {"ficha_encargo", Accion::Editar, false}},
        {encargo + "Ver Encargo actual", {"ficha_encargo", Accion::Ver, false}},
        {"Mantenimiento/Datos del Colegiado", {"ficha_colegiado", Accion::Editar, false}},
        {"Mantenimiento/Sociedad Profesional", {"ficha_sociedad", Accion::Editar, false}},
        {estudio + "Nuevo Estudio y Análisis de Proyecto", {"ficha_estudio", Accion::Nuevo, false}},
        {estudio + "Editar actual Estudio y Análisis de Proyecto", {"ficha_estudio", Accion::Editar, false}},
        {estudio + "Ver actual Estudio y Análisis de Proyecto", {"ficha_estudio", Accion::Ver, false}},
        {certificado + "Nuevo Certificado o Informe", {"ficha_certificado", Accion::Nuevo, false}},
        {certificado + "Editar actualCertificado o Informe", {"ficha_certificado", Accion::Editar, false}},
        {certificado + "Ver actual Certificado o Informe", {"ficha_certificado", Accion::Ver, false}},
        {documento + "Nuevo Documento", {"ficha_documento", Accion::Nuevo, false}},
        {final + "Nueva ficha de Estadística de Final de Obra", {"ficha_finalobra", Accion::Nuevo, false}},
        {final + "Editar actual ficha de Estadística de Final de Obra",
         {"ficha_finalobra", Accion::Editar, false}},
        {final + "Ver actual ficha de Estadística de Final de Obra", {"ficha_finalobra", Accion::Ver, false}},
        {hoja + "Nueva Hoja de Presentación", {"ficha_hoja_presentacion", Accion::Nuevo, false}},
        {hoja + "Editar actual Hoja de Presentación", {"ficha_hoja_presentacion", Accion::Editar, false}},
        {hoja + "Ver actual Hoja de Presentación", {"ficha_hoja_presentacion", Accion::Ver, false}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ruta.toStdString());
        actual(caso.esperado);
        comparar(probar([&] { elegirEnMenu(*ventana.menuBar(), caso.ruta.split('/')); }), caso.esperado);
        guion.mensajes.clear();
    }
}

// The toolbar's buttons of the current commission and of its papers open their cards for editing, beside the
// other screens; the contract of the current commission too.
TEST_F(Acciones, EachToolbarButtonOpensItsCardForEditingBesideTheOthers)
{
    const struct {
        const char* boton;
        Esperado esperado;
    } casos[] = {
        {"CmdEncargo", {"ficha_encargo", Accion::Editar, false}},
        {"CmdFichaPersonal", {"ficha_colegiado", Accion::Editar, false}},
        {"CmdSociedad", {"ficha_sociedad", Accion::Editar, false}},
        {"CmdEstudios", {"ficha_estudio", Accion::Editar, false}},
        {"CmdHojas", {"ficha_hoja_presentacion", Accion::Editar, false}},
        {"CmdCertificados", {"ficha_certificado", Accion::Editar, false}},
        {"CmdFinal_O", {"ficha_finalobra", Accion::Editar, false}},
        {"CmdVerEncargo", {"verencargo", std::nullopt, false}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.boton);
        actual(caso.esperado);
        auto* accion = ventana.barra()->findChild<QAction*>(caso.boton);
        ASSERT_TRUE(accion);
        auto* boton = qobject_cast<QAbstractButton*>(ventana.barra()->widgetForAction(accion));
        ASSERT_TRUE(boton);
        comparar(probar([&] { clic(boton); }), caso.esperado);
        guion.mensajes.clear();
    }
}

// Each screen that the menu and the toolbar hold off while it is open carries its window's own name, by which
// the program finds and closes it.
TEST_F(Acciones, EachScreenOfTheMenuCarriesItsWindowsName)
{
    const struct {
        const char* pantalla;
        const char* ventana;
    } casos[] = {
        {"ficha_nueva", "FormNuevo"},
        {"ficha_encargo", "FormEncargos"},
        {"verencargo", "FormVerEncargo"},
        {"gen_dec_2007", "FormDEC"},
        {"ficha_colegiado", "FormColegiados"},
        {"ficha_sociedad", "FormSociedad"},
        {"col_profesionales", "formCol_profesionales"},
        {"colegios", "Colegios"},
        {"municip", "Municipios"},
        {"c_postal", "CodigosPostales"},
        {"ficha_documento", "FormDocumentos"},
        {"ficha_estudio", "FormEstudios"},
        {"ficha_hoja_presentacion", "FormHojas"},
        {"ficha_certificado", "FormCertificados"},
        {"ficha_finalobra", "FormFinalObras"},
        {"resu_ver", "Historial_economico"},
        {"arbolcon", "Contratos"},
        {"ficha_contrato", "GeneradorContratos"},
        {"fact_ver", "Ver_facturas"},
        {"fact_ban", "Ver_Ingresos"},
        {"concepto", "Conceptos"},
        {"moneda", "MONEDA"},
        {"bancos", "FormBancos"},
        {"euros", "CambioEuros"},
    };
    app.encargo = {"00002", "Reforma de cubierta en Béjar"};
    for (const auto& [pantalla, nombre] : casos) {
        SCOPED_TRACE(pantalla);
        QPointer<Formulario> abierta = Registro::mostrar(app, app.registro.crearMuestra(app, pantalla));
        QApplication::processEvents();
        ASSERT_TRUE(abierta && ventana.abierta(pantalla));
        EXPECT_EQ(abierta->objectName(), nombre);
        abierta->terminar();
        QApplication::processEvents();
        guion.mensajes.clear();
    }
}

} // namespace
} // namespace tavorix::test
