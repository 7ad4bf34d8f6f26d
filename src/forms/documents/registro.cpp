/*
 * Ties the screen names of the document cards and pickers to the form classes that serve them,
 * each with a request of the kind its form takes. The cards share one request: a new document,
 * with no code, in commission "00001".
 */
#include "forms/documents/registro.h"

#include "clases/pantallas/documentos.h"
#include "clases/registro.h"
#include "forms/documents/ficha_certificado.h"
#include "forms/documents/ficha_documento.h"
#include "forms/documents/ficha_estudio.h"
#include "forms/documents/ficha_finalobra.h"
#include "forms/documents/ficha_presentacion.h"
#include "forms/documents/seleccion_encargo.h"

namespace tavorix {

void registrarDocumentos(Registro& registro)
{
    registro.registrar<FichaDocumento>(pantallas::fichaDocumento, {Accion::Nuevo, {}, "00001"});
    registro.registrar<FichaCertificado>(pantallas::fichaCertificado, {Accion::Nuevo, {}, "00001"});
    registro.registrar<FichaFinalObra>(pantallas::fichaFinalObra, {Accion::Nuevo, {}, "00001"});
    registro.registrar<FichaPresentacion>(pantallas::fichaHojaPresentacion, {Accion::Nuevo, {}, "00001"});
    registro.registrar<FichaEstudio>(pantallas::fichaEstudio, {Accion::Nuevo, {}, "00001"});
    // One class serves two screen names. The view named in the request decides its own columns and
    // its key: cod_hoja here, col_id for the members below.
    registro.registrar<SeleccionEncargo>(
        pantallas::listaCertificados,
        {"vrhoja_documento",
         {{{"cod_hoja", "Nº Orden"}, {"Fecha", "Fecha"}, {"concepto", "Documentos"}}},
         "00001",
         {},
         "Seleccionar Documento Encargo actual"});
    // The empty titles keep the picker's own headers, "Código", "% Partic." and "Colegiado". The
    // view's name is matched without regard to case.
    registro.registrar<SeleccionEncargo>(pantallas::listaColegiados,
                                         {"vrEncargo_apas",
                                          {{{"COL_ID", {}}, {"PORC_PAR", {}}, {"COL_NOMBRE", {}}}},
                                          "00001",
                                          {},
                                          "Seleccionar Colegiado"});
}

} // namespace tavorix
