// What the directory's screens offer as the settings choose, and how they answer the menu's save.
#include "clases/ficha.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/impresion.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>

namespace tavorix::test {
namespace {

using SegunAjustesTest = ConPantallas;

/// The buttons that send an e-mail through the mail form, on the screen shown, and whether each is shown.
std::vector<std::pair<QString, bool>> botonesDeCorreo(QWidget& pantalla)
{
    std::vector<std::pair<QString, bool>> botones;
    for (auto* boton : pantalla.findChildren<QToolButton*>())
        if (boton->toolTip() == "Enviar e-mail" && boton->objectName() != "cmdescritorio")
            botones.emplace_back(boton->objectName(), !boton->isHidden());
    return botones;
}

// The mail setting at 1 hands e-mail to the desktop: no card or register of the directory offers the mail
// form's send button then, and every other value offers it wherever an address is kept.
TEST_F(SegunAjustesTest, TheSendButtonsFollowTheMailSettingOnEveryScreen)
{
    const struct {
        const char* nombre;
        std::function<std::unique_ptr<Formulario>()> abrirla;
    } pantallasConCorreo[] = {
        {"member",
         [&] {
             return abrir(pantallas::fichaColegiado, Apertura{Accion::Editar, "00001"});
         }},
        {"company",
         [&] {
             return abrir(pantallas::fichaSociedad, Apertura{Accion::Editar, "00001"});
         }},
        {"partner", [&] { return abrir(pantallas::fichaSocio, Apertura{Accion::Nuevo}); }},
        {"client",
         [&] {
             return abrir(pantallas::fichaCliente, Apertura{Accion::Editar, "00001"});
         }},
        {"builder",
         [&] {
             return abrir(pantallas::fichaContrata, Apertura{Accion::Editar, "00001"});
         }},
        {"technician",
         [&] {
             return abrir(pantallas::fichaTecnico, Apertura{Accion::Editar, "00001"});
         }},
        {"professional college",
         [&] { return abrir(pantallas::fichaColProfesional, Apertura{Accion::Nuevo}); }},
        {"colleges", [&] { return abrir(pantallas::colegios); }},
        {"professional colleges", [&] { return abrir(pantallas::colProfesionales); }},
        {"clients table", [&] { return abrir(pantallas::tablaClientes); }},
        {"technicians table", [&] { return abrir(pantallas::tablaTecnicos); }},
    };
    for (const int servicio : {1, 0, 2}) {
        app.ajustes._email = servicio;
        for (const auto& caso : pantallasConCorreo) {
            SCOPED_TRACE(std::string(caso.nombre) + ", mail " + std::to_string(servicio));
            std::unique_ptr<Formulario> pantalla = caso.abrirla();
            ASSERT_TRUE(pantalla);
            const auto botones = botonesDeCorreo(*pantalla);
            ASSERT_FALSE(botones.empty());
            for (const auto& [nombre, visto] : botones)
                EXPECT_EQ(visto, servicio != 1) << nombre.toStdString();
        }
    }
}

/// The cards inside the main window, saved through the menu.
using DesdeElMenuGuardarTest = ConVentana;

// A card saved from the menu's Guardar or Cerrar with its name left empty says so, stays open and puts the user
// in the name, wherever he stood: on another box or on another page.
TEST_F(DesdeElMenuGuardarTest, AMenuSaveRefusedForTheNameLeavesTheUserInTheName)
{
    const struct {
        Ficha ficha;
        const FieldBase* nombre;
        const FieldBase* otro; ///< where the user stands when he saves
        const char* mensaje;
    } casos[] = {
        {pantallas::fichaCliente, &clientes.p_nombre, &clientes.telefono_p, "Nombre Cliente desconocido"},
        {pantallas::fichaContrata, &contrata.c_nombre, &contrata.telefono_p,
         "Nombre Constructor/Subcontratista desconocido"},
        {pantallas::fichaTecnico, &tecnicos.nombre, &tecnicos.telefono, "Nombre del Técnico desconocido"},
        {pantallas::fichaSocio, &otrossoc.nombre, &otrossoc.telefono1,
         "Nombre y apellidos del Socio desconocido"},
        {pantallas::fichaColProfesional, &col_prof.c_nombre, &col_prof.telefono,
         "Nombre de Colegio Profesional desconocido"},
        {pantallas::fichaColegiado, &personal.nombre, &personal.telefono1,
         "Nombre y/o apellidos de Colegiado incompleto"},
        {pantallas::fichaSociedad, &soc_prof.soc_nombre, &soc_prof.telefono1,
         "El campo Nombre de la Sociedad no puede quedar vacio"},
    };
    entradaDelMenu("Archivo/Guardar");
    for (const char* entrada : {"Archivo/Guardar", "Archivo/Cerrar"})
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(caso.ficha.nombre) + " " + entrada);
            app.registro.abrirNoModal(app, caso.ficha, Apertura{Accion::Nuevo});
            QApplication::processEvents();
            auto* ficha = abierta<FormPlantilla>();
            ASSERT_TRUE(ficha);
            QApplication::setActiveWindow(ventana.get());
            ficha->control(*caso.otro)->widget()->setFocus();
            teclear("923");
            guion.espera(caso.mensaje);
            elegirDelMenu(entrada);
            EXPECT_TRUE(guion.cumplido());
            EXPECT_TRUE(ficha->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), ficha->control(*caso.nombre)->widget());
            guion.mensajes.clear();
            clic(ficha->boton("Cmdcancelar1"));
            QApplication::processEvents();
        }
}

// The company's card left open on a code that no company holds prints nothing from the menu, saying that the
// company's data are missing, and the menu's Guardar stores nothing.
TEST_F(DesdeElMenuGuardarTest, TheMenuPrintsNoCompanyWhenTheCardHoldsNone)
{
    int impresos = 0;
    registro.registrar(pantallas::imcopias, [&impresos](Contexto&, const PeticionImpresion&) -> Formulario* {
        ++impresos;
        return nullptr;
    });
    entradaDelMenu("Archivo/Guardar");
    app.registro.abrirNoModal(app, pantallas::fichaSociedad, Apertura{Accion::Editar, "00077"});
    QApplication::processEvents();
    auto* ficha = abierta<FormPlantilla>();
    ASSERT_TRUE(ficha);
    QApplication::setActiveWindow(ventana.get());
    guion.espera("Faltan datos de la Sociedad Profesional ");
    elegirDelMenu("Archivo/Imprimir...");
    EXPECT_TRUE(guion.cumplido());
    ASSERT_EQ(guion.mensajes.size(), 1u);
    EXPECT_EQ(guion.mensajes.back().titulo, "Ficha de la Sociedad Profesional");
    EXPECT_EQ(guion.mensajes.back().icono, Icono::Aviso);
    EXPECT_EQ(impresos, 0);
    EXPECT_TRUE(ficha->isVisible());

    // Nor does it store a company of nothing.
    const qint64 sociedades = app.db.count(soc_prof);
    guion.mensajes.clear();
    elegirDelMenu("Archivo/Guardar");
    EXPECT_TRUE(guion.mensajes.empty());
    EXPECT_EQ(app.db.count(soc_prof), sociedades);
    EXPECT_EQ(app.db.count(soc_apa, where(soc_apa.soc_id, "00077")), 0);
    EXPECT_TRUE(ficha->isVisible());
}

} // namespace
} // namespace tavorix::test
