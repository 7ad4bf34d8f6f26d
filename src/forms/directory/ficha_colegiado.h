#pragma once

#include "clases/ficha.h"
#include "prgs/directory/colegios.h"
#include "prgs/directory/garantias.h"

class QComboBox;
class QLabel;

namespace tavorix {

/// A member of the college: personal and fiscal data, college data, insurance and provident scheme. Opened
/// without a code it shows the principal member, the user of the installation.
class FichaColegiado : public FormPlantilla {
public:
    FichaColegiado(Contexto& app, const Apertura& apertura);

    /// The principal flag is shown and never changed here: the settings say who the principal is.
    bool campoEditable(const FieldBase& campo) const override;

    QComboBox* garantias() const { return garantias_; }

protected:
    bool reglas() override;
    void alGuardar() override;
    void alCambiar(const FieldBase& campo) override;
    void alMostrar() override;
    void alActivarse() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void prepararNuevo() override;
    void alRefrescar() override;

private:
    struct Inicio {
        Apertura apertura;
        bool primerColegiado = false; ///< no member yet: the principal is made now
        bool sinPrincipal = false;    ///< no code, and no member is the principal
    };
    static Inicio inicio(Contexto& app, const Apertura& apertura);
    FichaColegiado(Contexto& app, const Inicio& inicio);

    Campo polizaPlus();
    void ponerTitulo();
    void llenarGarantias();
    void elegirGarantia(int fila);
    void mostrarCuota(bool visible);
    bool colegioConCuotas() const;
    void imprimirFicha();
    bool esPrincipal() const;

    std::vector<ColegioOfrecido> colegios_;
    std::vector<Tramo> tramos_;
    QComboBox* garantias_;
    QWidget* cuota_ = nullptr;
    QWidget* principal_ = nullptr;
    bool primerColegiado_ = false;
};

} // namespace tavorix
