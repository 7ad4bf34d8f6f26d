#include "varios/menu.h"

#include "clases/pantallas/calculadoras.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/encargos.h"
#include "clases/registro.h"

#include <QApplication>

namespace tavorix {
namespace {

template <class Peticion, class Resultado>
Opcion abrir(const QString& ruta, Pantalla<Peticion, Resultado> pantalla, Peticion peticion = {},
             QKeySequence atajo = {}, QString icono = {})
{
    return {ruta, pantalla.nombre,
            [pantalla, peticion](Contexto& app) { app.registro.abrirNoModal(app, pantalla, peticion); }, atajo,
            icono};
}

/// The quota of professional intervention by the method that the settings choose.
void calcularCuota(Contexto& app)
{
    switch (app.ajustes._cip) {
    case 1: app.registro.abrirNoModal(app, pantallas::calCip, {}); break;
    case 2: app.registro.abrirNoModal(app, pantallas::calHono, {.cuota = true}); break;
    default: break;
    }
}

/// The commission card opens once at a time: while one is open the menu's entries leave it be.
Opcion abrirEncargo(const QString& ruta, Accion accion)
{
    return {ruta, pantallas::fichaEncargo.nombre, [accion](Contexto& app) {
                const QWidgetList abiertas = QApplication::allWidgets();
                if (std::ranges::any_of(abiertas,
                                        [](const QWidget* w) { return w->objectName() == "FormEncargos"; }))
                    return;
                app.registro.abrirNoModal(app, pantallas::fichaEncargo, Apertura{accion});
            }};
}

} // namespace

const std::vector<Opcion>& menuPrincipal()
{
    static const std::vector<Opcion> menu{
        abrirEncargo("Documentos/Encargo de Intervención Profesional/Nuevo Encargo", Accion::Nuevo),
        abrirEncargo("Documentos/Encargo de Intervención Profesional/Editar Encargo actual", Accion::Editar),
        abrirEncargo("Documentos/Encargo de Intervención Profesional/Ver Encargo actual", Accion::Ver),
        abrir("Directorio/Clientes/Lista de Clientes", pantallas::buscarC,
              pantallas::PeticionDirectorio{"CLIENTE"}, {}, "system-users"),
        abrir("Directorio/Clientes/Nuevo Cliente", pantallas::fichaCliente, Apertura{Accion::Nuevo}, {},
              "contact-new"),
        abrir("Cálculos/Estimación de costes profesionales", pantallas::calHono, {}, {},
              "accessories-calculator"),
        {"Cálculos/Cuota de Intervención Profesional", pantallas::calCip.nombre, calcularCuota},
        abrir("Cálculos/Cálculo de los costes de tramitación colegial", pantallas::calCip,
              {.moneda = "Euro", .ambito = "T"}),
    };
    return menu;
}

} // namespace tavorix
