// The openings of the screens of a commission's documents, invoices and contracts whose request is not the
// registry's sample: the cards on the commission that holds documents, and the pickers as their owners open
// them.

#include "aperturas.h"

#include "clases/pantallas/contratos.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/facturas.h"
#include "clases/registro.h"
#include "prgs/facturas/numeros.h"
#include "prgs/settings/ajustes.h"
#include "support/pantallas/pantallas.h"
#include "support/practica/practica.h"

namespace tavorix::test::conformidad {
namespace {

/// A card of what hangs on a commission. The new record is made for the commission without documents; the
/// others open the first record of the commission that has them.
AperturaEspecial::Fabrica tarjeta(Ficha pantalla, Accion accion)
{
    return [pantalla, accion](Contexto& app) {
        cargarDocumentos(app);
        const bool nuevo = accion == Accion::Nuevo;
        return app.registro.crear(
            app, pantalla, Apertura{accion, nuevo ? QString() : QString("00001"), nuevo ? "00001" : "00002"});
    };
}

/// Four openings of a card, named after it: `<prefix>_nuevo`, `_editar`, `_ver`, `_borrar`.
struct Tarjetas {
    Tarjetas(const std::string& prefijo, Ficha pantalla)
        : nuevo{prefijo + "_nuevo", tarjeta(pantalla, Accion::Nuevo)},
          editar{prefijo + "_editar", tarjeta(pantalla, Accion::Editar)},
          ver{prefijo + "_ver", tarjeta(pantalla, Accion::Ver)},
          borrar{prefijo + "_borrar", tarjeta(pantalla, Accion::Borrar)}
    {}
    AperturaEspecial nuevo, editar, ver, borrar;
};

const Tarjetas documentos{"documento", pantallas::fichaDocumento};
const Tarjetas hojas{"hoja", pantallas::fichaHojaPresentacion};
const Tarjetas certificados{"certificado", pantallas::fichaCertificado};
const Tarjetas finalesDeObra{"finalobra", pantallas::fichaFinalObra};
const Tarjetas estudios{"estudio", pantallas::fichaEstudio};

/// The request for the order book, a document whose page picks one of the commission's members.
const AperturaEspecial documentoLibro{
    "documento_libro", [](Contexto& app) {
        cargarDocumentos(app);
        return app.registro.crear(app, pantallas::fichaDocumento, Apertura{Accion::Editar, "00002", "00002"});
    }};

/// The invoice card on the block of flats' invoice; a new document is given its number as the new invoice
/// number dialog would give it.
AperturaEspecial::Fabrica factura(Accion accion)
{
    return [accion](Contexto& app) {
        app.registro.registrar(pantallas::factNueva, [](Contexto& app, const QString&) -> Formulario* {
            return new Contesta(app, std::optional<NuevaFactura>({"2024/00002", 'U', "1"}));
        });
        const bool nuevo = accion == Accion::Nuevo;
        return app.registro.crear(app, pantallas::fichaFactura,
                                  Apertura{accion, nuevo ? QString() : QString("2024/00001"), "00001"});
    };
}

const AperturaEspecial facturaNueva{"factura_nueva", factura(Accion::Nuevo)};
const AperturaEspecial facturaEditar{"factura_editar", factura(Accion::Editar)};
const AperturaEspecial facturaVer{"factura_ver", factura(Accion::Ver)};
const AperturaEspecial facturaBorrar{"factura_borrar", factura(Accion::Borrar)};

/// The invoice card on a commission with two documents: the invoice and a proposal after it.
const AperturaEspecial facturaDeDos{
    "factura_de_dos", [](Contexto& app) {
        app.db.executeScript("INSERT INTO factural (orden, ejercicio, n_factura, tipo, f_factura, "
                             "cod_expte, cod_prom, por_par, moneda, cambio) VALUES "
                             "('2024/00002', '2024', '00002', '1', '2024-04-01', '00001', '*[4]', "
                             "100, 'Euro', 1)");
        return app.registro.crear(app, pantallas::fichaFactura,
                                  Apertura{Accion::Editar, "2024/00001", "00001"});
    }};

const AperturaEspecial numeroManual{"factura_numero_manual", [](Contexto& app) {
                                        for (Contador& contador : app.ajustes._acontador)
                                            if (contador.lista == "VRFACTURASEJERCICIO")
                                                contador.automatico = false;
                                        return app.registro.crear(app, pantallas::factNueva, QString("00001"));
                                    }};

const AperturaEspecial facturasFiscales{
    "facturas_fiscales",
    [](Contexto& app) { return app.registro.crear(app, pantallas::buscarF, {.vista = "vrfacturasfiscal"}); }};

const AperturaEspecial facturasElegir{
    "facturas_elegir", [](Contexto& app) {
        return app.registro.crear(app, pantallas::buscarF, {.vista = "vrfacturastodas", .seleccion = true});
    }};

const AperturaEspecial modeloForzado{"modelo_forzado", [](Contexto& app) {
                                         return app.registro.crear(app, pantallas::listaContrato,
                                                                   {.modelo = "contrato02", .forzar = true});
                                     }};

} // namespace
} // namespace tavorix::test::conformidad
