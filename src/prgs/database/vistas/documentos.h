#pragma once

#include "platform/db/table.h"

namespace tavorix {

// The sheets of a commission. Each kind is numbered in one series over all commissions, over its list view.
extern const View vrdocumentos;   ///< :vCodDocumento
extern const View vrestudios;     ///< :vCodEncargo
extern const View vrfinalobra;    ///< :vCodEncargo
extern const View vrcertificados; ///< :vCodCertificado
extern const View vrcertificadoslista;
extern const View vrpresentacion; ///< :vCodPresentacion
extern const View vrpresentacionlista;

// A commission's sheets, documents and certificates, for picking one and for deleting them all. :vCodEncargo
extern const View vrhoja_presentacion;
extern const View vrhoja_documento;
extern const View vrhoja_certificado;

} // namespace tavorix
