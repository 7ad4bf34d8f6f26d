#pragma once

#include "clases/ficha.h"
#include "prgs/directory/colegios.h"

class QTableWidget;

namespace tavorix {

/// A professional company and its partners, members of the college or not. The company and its partners
/// are stored together, in one save; opened without a code it shows the principal company.
class FichaSociedad : public FormPlantilla {
public:
    FichaSociedad(Contexto& app, const Apertura& apertura);

    /// The principal flag is shown and never changed here: the settings say who the principal is.
    bool campoEditable(const FieldBase& campo) const override;

    QTableWidget* socios() const { return lista_; }
    Cursor& cursorSocios() { return socios_; }

    // The partner buttons.
    void nuevoSocio();
    void editarSocio();
    void borrarSocio();
    void verSocio();

    bool puedeCerrar() override;

protected:
    bool reglas() override;
    void escribir() override;
    void alCambiar(const FieldBase& campo) override;
    void alMostrar() override;
    void alActivarse() override;
    /// The next company, or the previous one; nothing at all once the last company is gone.
    QString trasEliminar(const QString& borrada) override;
    void prepararNuevo() override;
    void alRefrescar() override;

private:
    struct Inicio {
        Apertura apertura;
        bool primeraSociedad = false;
        bool sinPrincipal = false;
    };
    static Inicio inicio(Contexto& app, const Apertura& apertura);
    FichaSociedad(Contexto& app, const Inicio& inicio);

    void ponerTitulo();
    void mostrarSocios();
    void habilitarSocios();
    void imprimirFicha();
    bool haySocioElegido();
    void descartarCambios(bool seguirAbierta);

    std::vector<ColegioOfrecido> colegios_;
    Cursor socios_;
    QTableWidget* lista_ = nullptr;
    bool primeraSociedad_ = false;
};

} // namespace tavorix
