#pragma once

#include "clases/lista.h"
#include "clases/pantallas/facturas.h"

namespace tavorix {

/// Proposals, invoices and pro-formas: a commission's, or an archive of every commission's by type. As a
/// register its buttons open the invoice card; as a picker it hands back the chosen order number.
class BuscarF : public FormLista {
public:
    /// `selectorDelEncargo`: the columns of the invoice card's picker, to be followed by
    /// comoSelectorDelEncargo.
    BuscarF(Contexto& app, const pantallas::PeticionFacturas& peticion, bool selectorDelEncargo = false);

    /// The commission of the current row: the one the buttons work on.
    QString encargoDeLista() const;

    void nuevaFactura();
    void verFactura();

    /// As the invoice card's picker of its commission's documents: no close box, and a double click chooses
    /// nothing; only Aceptar and Cancelar answer.
    void comoSelectorDelEncargo();

protected:
    void editar() override;
    void eliminar() override;
    Apertura apertura(Accion accion, const QString& codigo) const override;
    void alAceptar() override;
    void alMostrar() override;

private:
    /// The commission's own list, shown without a document: the card is asked for the commission instead.
    bool sinDocumentosDelEncargo() const;
    /// Editar or Eliminar on that empty list: the card, without a code, tells there is none or offers one.
    void abrirSinDocumento(Accion accion);

    pantallas::PeticionFacturas peticion_;
    bool delEncargo_ = false;
    bool selectorDelEncargo_ = false;
};

} // namespace tavorix
