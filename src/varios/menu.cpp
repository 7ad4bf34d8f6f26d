#include "varios/menu.h"

#include "clases/pantallas/calculadoras.h"
#include "clases/pantallas/datos.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/tarifas.h"
#include "clases/registro.h"
#include "prgs/copias/mantenimiento.h"

#include <QApplication>
#include <QWidget>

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
    case 3: app.registro.abrirNoModal(app, pantallas::calSrc, {.cuota = true}); break;
    case 4: app.registro.abrirNoModal(app, pantallas::calCipt, {.cuota = true}); break;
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

/// The listings launcher, once: while it is open the entry brings it forward instead.
void imprimirListados(Contexto& app)
{
    for (QWidget* abierto : QApplication::allWidgets())
        if (abierto->objectName() == "listados" && abierto->isVisible()) {
            abierto->activateWindow();
            abierto->raise();
            return;
        }
    app.registro.abrirNoModal(app, pantallas::listados, {});
}

} // namespace

const std::vector<Opcion>& menuPrincipal()
{
    static const std::vector<Opcion> menu{
        abrirEncargo("Documentos/Encargo de Intervención Profesional/Nuevo Encargo", Accion::Nuevo),
        abrirEncargo("Documentos/Encargo de Intervención Profesional/Editar Encargo actual", Accion::Editar),
        abrirEncargo("Documentos/Encargo de Intervención Profesional/Ver Encargo actual", Accion::Ver),
        {"Archivo/Imprimir Listados", pantallas::listados.nombre, imprimirListados, {}, "document-print"},
        abrir("Directorio/Clientes/Lista de Clientes", pantallas::buscarC,
              pantallas::PeticionDirectorio{"CLIENTE"}, {}, "system-users"),
        abrir("Directorio/Clientes/Nuevo Cliente", pantallas::fichaCliente, Apertura{Accion::Nuevo}, {},
              "contact-new"),
        abrir("Cálculos/Estimación de costes profesionales", pantallas::calHono, {}, {},
              "accessories-calculator"),
        {"Cálculos/Cuota de Intervención Profesional", pantallas::calCip.nombre, calcularCuota},
        abrir("Cálculos/Cálculo de los costes de tramitación colegial", pantallas::calCip,
              {.moneda = "Euro", .ambito = "T"}),
        abrir("Archivo/Importar datos", pantallas::importarDatos),
        abrir("Varios/Copias de Seguridad", pantallas::backupImagenes, {}, {}, "document-save-all"),
        abrir("Varios/Generar indices", pantallas::genindex),
        abrir("Cálculos/Prima complementaria", pantallas::calSrc),
        abrir("Tarifas/Honorarios/Generador de fórmulas", pantallas::forHono),
        abrir("Tarifas/C.I.P./Generador de fórmulas", pantallas::forCuota),
        abrir("Tarifas/Prima Regularizable S.R.C./Tabla A. Coef. Ck", pantallas::tablasK),
        abrir("Tarifas/Prima Regularizable S.R.C./Tabla B. Coef. Cc", pantallas::tablasC),
        abrir("Tarifas/Prima Regularizable S.R.C./Tabla E", pantallas::tablasE),
        abrir("Tarifas/Prima Regularizable S.R.C./Tabla G -Garantias-", pantallas::tablasG),
        abrir("Tarifas/Derechos de visado por importe", pantallas::tablaDI),
        abrir("Tarifas/Derechos de visado por intervención", pantallas::tablaDV),
        abrir("Mantenimiento/Codificación Trabajos Profesionales", pantallas::tablaIn),
        // The packing tools have no screen of their own; they stand or fall with the index screen's.
        {"Varios/Compactar ficheros", pantallas::genindex.nombre,
         [](Contexto& app) { (void)mantenimiento::compactar(app); }},
        {"Varios/Reordenar ficheros", pantallas::genindex.nombre,
         [](Contexto& app) { (void)mantenimiento::reindexar(app); }},
        abrir("Varios/Generar indices", pantallas::genindex),
    };
    return menu;
}

} // namespace tavorix
