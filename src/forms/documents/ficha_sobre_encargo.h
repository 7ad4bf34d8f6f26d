#pragma once

#include "clases/ficha.h"
#include "forms/documents/apertura_encargo.h"
#include "prgs/documentos/certificado_word.h"
#include "prgs/output/personalizacion.h"

#include <functional>
#include <optional>
#include <vector>

namespace tavorix {

/// The base of the cards of what a commission holds: its documents, presentation sheets, certificates, the
/// study of its project and its end-of-works sheet. Each is opened on a commission found beforehand and keeps
/// that commission's row beside its own.
class FichaSobreEncargo : public FormPlantilla {
    Q_OBJECT

public:
    /// The close box's Sí stores the card as Aceptar does, with what only a closing save asks and writes.
    bool puedeCerrar() override;

protected:
    FichaSobreEncargo(Contexto& app, const Table& tabla, const AperturaEncargo& preparada, Clave clave);

    /// Reads the commission; false, with the card closing as it opens, when there was no commission or no
    /// record to open.
    bool abrirEncargo(const AperturaEncargo& preparada);

    /// Accepts with `cerrando_` set, for the questions that are asked only on the way out; whether it stored.
    bool aceptarCerrando();
    /// Aceptar does `accion` in place of the card's own.
    void alAceptar(std::function<void()> accion);
    /// Salir closes the card and answers the commission's code, as the record holds it in `campo`.
    void alSalir(const FieldBase& campo);
    /// A record deleted with Eliminar answers its commission's code too, rather than its neighbour's key.
    void eliminadoDevuelveEncargo(const FieldBase& campo) { encargoAlEliminar_ = &campo; }

    /// What became of the changes asked about before the card prints what is stored.
    enum class Cambios {
        Guardados, ///< stored, or there were none
        Soltados,  ///< the user would not keep them
        Rechazados ///< the save was refused: nothing prints, and what was typed stays
    };
    /// Before the card prints what is stored: changes are saved or dropped, as the user says.
    Cambios guardarOSoltarCambios();

    /// The commission's members, who sign what the card writes.
    std::vector<Firmante> firmantes() const;
    /// Tells the user the document is being prepared and asks the settings dialog how it is to be written;
    /// none when the dialog could not open.
    std::optional<PersonalizacionDocumento> ajustesWord(const PeticionDocumento& peticion);
    /// Saves the word-processor document with the user's font and page numbers and, when asked for, the logo of
    /// the commission or else the practice's; a failure is shown.
    void guardarWord(wordproc::Document& doc, const PersonalizacionDocumento& ajustes);

    QString trasEliminar(const QString& borrada) override;

    QString encargo_;
    Cursor encargoCursor_;
    bool cerrando_ = false;

private:
    const FieldBase* encargoAlEliminar_ = nullptr;
    bool unico_;
};

} // namespace tavorix
