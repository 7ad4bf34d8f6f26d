#include "varios/menu.h"

#include "clases/pantallas/calculadoras.h"
#include "clases/pantallas/datos.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/tarifas.h"
#include "clases/registro.h"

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

/// A screen that makes the main window wait for its answer.
template <class Peticion, class Resultado>
Opcion modal(const QString& ruta, Pantalla<Peticion, Resultado> pantalla, Peticion peticion = {},
             QKeySequence atajo = {}, QString icono = {})
{
    return {ruta, pantalla.nombre,
            [pantalla, peticion](Contexto& app) { (void)app.registro.abrir(app, pantalla, peticion); }, atajo,
            icono};
}

} // namespace

const std::vector<Opcion>& menuPrincipal()
{
    static const std::vector<Opcion> menu{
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
        abrir("Tarifas/Honorarios/Generador de fórmulas", pantallas::forHono),
        abrir("Tarifas/C.I.P./Generador de fórmulas", pantallas::forCuota),
        abrir("Tarifas/Prima Regularizable S.R.C./Tabla G -Garantias-", pantallas::tablasG),
        abrir("Tarifas/Derechos de visado por importe", pantallas::tablaDI),
        abrir("Tarifas/Derechos de visado por intervención", pantallas::tablaDV),
        abrir("Mantenimiento/Codificación Trabajos Profesionales", pantallas::tablaIn),
        modal("Archivo/Nuevo...", pantallas::fichaNueva, {}, QKeySequence("Ctrl+N"), "document-new"),
        modal("Archivo/Abrir...", pantallas::buscarEnc, {}, QKeySequence("Ctrl+O"), "document-open"),
        modal("Documentos/Encargo de Intervención Profesional/Gestión de Encargos", pantallas::buscarEnc, {},
              {}, "folder-documents"),
        abrir("Documentos/Ver Encargo actual", pantallas::verEncargo, {}, QKeySequence("Alt+B")),
        abrir("Documentos/Certificados - Informes/Gestión de Certificados e Informes", pantallas::buscarL,
              {"CERTIFICADO", {}, "vrcertificadosLista"}),
        abrir("Documentos/Documentos/Gestión de Documentos", pantallas::buscarL,
              {"DOCUMENTO", {}, "vrdocumentosLista"}),
        abrir("Documentos/Hoja de Presentación de documentos/Gestión de Hojas de Presentación de Documentos",
              pantallas::buscarL, {"HOJA_PRESENTACION", {}, "vrpresentacionLista"}),
        abrir("Documentos/Generar fichero de exportación DEC", pantallas::genDec, {}, QKeySequence("Alt+G")),
    };
    return menu;
}

} // namespace tavorix
