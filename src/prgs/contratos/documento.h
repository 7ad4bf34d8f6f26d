#pragma once

#include "platform/report/data_source.h"
#include "platform/wordproc/document.h"
#include "prgs/entorno.h"
#include "prgs/output/personalizacion.h"

namespace tavorix {

/// The older word-processor route writes the parties without their street type and spaces the signatures
/// wider; otherwise both routes write the same contract.
enum class RutaContrato { Actual, Antigua };

/// The whole contract of the code (`cod_orden`): place and date, the parties, their capacity, the model's
/// declarations and stipulations in order, numbered and with their placeholders replaced by the commission's
/// data, the closing sentence and the signatures. A paragraph is all bold, all italic or plain.
[[nodiscard]] Result<wordproc::Document> documentoDeContrato(Entorno& app, const QString& codOrden,
                                                             RutaContrato ruta = RutaContrato::Actual);

/// What the document settings dialog is first proposed for a contract of the commission: Arial 10,
/// justified, page numbers at the foot, no logo, saved as a Word document named after the commission.
PeticionDocumento peticionDeContrato(const QString& encargo);

/// Writes the contract built above in the chosen font, alignment and page numbers where the settings say.
/// A file of that name is replaced.
[[nodiscard]] Status escribirContrato(Entorno& app, wordproc::Document& doc,
                                      const PersonalizacionDocumento& ajustes);

/// The same paragraphs as rows for the printed contract: cod_orden, linea, texto, negrita, cursiva.
/// An unknown code gives no rows; an empty one, those of every contract.
[[nodiscard]] Result<std::shared_ptr<const report::DataSource>> textoDeContrato(Entorno& app,
                                                                                const QString& codOrden);

/// The name of the rows above among a report's sources.
inline constexpr auto fuenteTextoContrato = "vrcontrato_texto";

} // namespace tavorix
