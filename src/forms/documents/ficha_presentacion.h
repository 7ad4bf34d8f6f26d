#pragma once

#include "forms/documents/ficha_sobre_encargo.h"
#include "prgs/documentos/catalogo.h"

namespace tavorix {

class ArbolModelos;

/// The cover sheet with which the member hands a commission's documents in to the college. Its model, chosen
/// in a tree, names the page of documents that can be declared and the template that prints it.
class FichaPresentacion : public FichaSobreEncargo {
    Q_OBJECT

public:
    FichaPresentacion(Contexto& app, const Apertura& apertura);

    void elegirNodo(const QString& key);
    void otrasHojas();
    int paginaMostrada() const;

public:
    bool campoEditable(const FieldBase& campo) const override;

protected:
    void descartar() override;
    bool reglas() override;
    void escribir() override;
    void alRefrescar() override;
    void alMostrar() override;
    void alActivarse() override;
    void alCambiar(const FieldBase& campo) override;

private:
    /// Shows the record under its own model: its page, its node and its template.
    void mostrarModeloPropio();
    FichaPresentacion(Contexto& app, const AperturaEncargo& preparada);
    static const RegistrosDeEncargo& clase();
    void alArbol();
    QWidget* construirPagina(int numero);
    void mostrarModelo(const std::optional<Modelo>& modelo, bool escribirConcepto);
    void aplicarReglas();
    void imprimirHoja();

    std::vector<Modelo> catalogo_;
    std::optional<Modelo> actual_;
    ArbolModelos* arbol_ = nullptr;
    bool mensaje_ = false;
};

} // namespace tavorix
