#pragma once

#include "forms/documents/ficha_sobre_encargo.h"
#include "prgs/documentos/catalogo.h"

class QLabel;
class QTreeWidget;

namespace tavorix {

class ArbolModelos;
struct CajaPagina;

/// The card of one document of a commission. The document's kind is a model of the catalogue, chosen in a
/// tree; the model names the page of fields that is shown and the template that prints it.
class FichaDocumento : public FichaSobreEncargo {
    Q_OBJECT

public:
    FichaDocumento(Contexto& app, const Apertura& apertura);

    QTreeWidget* arbol() const;
    int paginaMostrada() const;

    /// A click on the node of that key, as the tree gives it.
    void elegirNodo(const QString& key);
    /// The other-documents button.
    void otrosDocumentos();

public:
    bool campoEditable(const FieldBase& campo) const override;

protected:
    void descartar() override;
    bool reglas() override;
    void escribir() override;
    void alGuardar() override;
    void alMostrar() override;
    void alActivarse() override;

private:
    /// Shows the record under its own model: its page, its node and its template.
    void mostrarModeloPropio();
    FichaDocumento(Contexto& app, const AperturaEncargo& preparada);
    static const RegistrosDeEncargo& clase();

    void construir();
    void alArbol();
    QWidget* construirPagina(int numero);
    Campo numeroPropuesto(const CajaPagina& caja);
    void ponerDefectos();
    void mostrarModelo(const std::optional<Modelo>& modelo, bool escribirConcepto);
    void ponerCaption();
    void imprimirDocumento();
    void reglaFechaDocumento(const FieldBase& campo);
    void hoySiVacia(const FieldBase& campo); ///< also when its year is before 1900
    void ponerHoy(const FieldBase& campo);
    void elegirConstructor(const FieldBase* codigo, const FieldBase& destino);
    void elegirColegiado();
    void elegirTecnico(const FieldBase& campo);
    void elegirDelDirectorio(const FieldBase& campo);
    void editarSeccion(const QString& clave, const QString& porDefecto);
    int contarDocumentos() const;

    std::vector<Modelo> catalogo_;
    std::optional<Modelo> actual_; ///< the catalogue row in force
    ArbolModelos* arbol_ = nullptr;
    QWidget* denomina_ = nullptr;
    QLabel* etiquetaDenomina_ = nullptr;
    QLabel* cabecera_ = nullptr;
    QPushButton* otros_ = nullptr;
    bool mensaje_ = false;
    QString inicioLista_; ///< where the list of other documents starts
    bool cambiarTitulo_ = false;
};

} // namespace tavorix
