#pragma once

#include "clases/form_datos.h"
#include "clases/pantallas/contratos.h"

class QPushButton;

namespace tavorix {

/// The service contract of a commission made from a model: its place, date, terms and periods. It is saved
/// with the commission's last model and its node in the contract tree, printed, or written as a document.
class FichaContrato : public FormDatos {
public:
    FichaContrato(Contexto& app, const Apertura& apertura);

    bool editable() const override { return editable_; }
    /// The contract's code follows its commission and model: it is shown, never typed.
    bool campoEditable(const FieldBase& campo) const override;
    bool nuevo() const { return nuevo_; }
    QPushButton* boton(const QString& nombre) const;

    /// Saves; true when everything was stored. With `cerrar` the card closes afterwards.
    bool aceptar(bool cerrar = true);
    void cancelar();
    void imprimirContrato();
    void word();
    void cambiarModelo();

    /// The close box is Cancelar: what was not saved is dropped and the answer is false.
    bool puedeCerrar() override;

    bool puedeGuardar() const override { return editable_; }
    bool guardar() override { return aceptar(false); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool abrirContrato(const pantallas::PeticionContrato& peticion);
    bool confirmarNuevo();
    QWidget* demarcacion() const;
    QWidget* honorarios() const;
    QString monedaDelEncargo() const; ///< the abbreviation of the commission's currency
    QPushButton* nuevoBoton(const QString& nombre, const QString& texto, const QString& icono);

    QString encargo_;
    QString modelo_;
    bool nuevo_ = true;
    bool editable_ = true;
};

} // namespace tavorix
