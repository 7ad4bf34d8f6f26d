#pragma once

#include "clases/ficha.h"
#include "clases/modelo_cursor.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/facturas/numeros.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace tavorix {

/// A fee-note proposal, invoice or pro-forma of one commission: its header, its lines with their totals, the
/// commission's data, its payment and its print. Header, lines and the commission's flag are stored together.
class FichaFactura : public FormPlantilla {
    Q_OBJECT

public:
    FichaFactura(Contexto& app, const Apertura& apertura);
    ~FichaFactura() override;

    Cursor& lineas() { return lineas_; }
    QTableView* rejillaLineas() const { return rejilla_; }

    void nuevaLinea();
    void borrarLinea();
    void calcularHonorarios();
    void elegirConcepto();
    void ponerConcepto(const QString& texto); ///< into the current line, as the list of concepts does
    void formaDePago();
    void otrasFacturas();
    void borrar();
    /// Cancelar: the changes given up; a stored document is still the one left current, and answers its order
    /// number.
    void cancelarDocumento();
    bool puedeCerrar() override;

protected:
    bool reglas() override;
    void escribir() override;
    void alGuardar() override;
    bool modificado() override;
    void descartar() override;
    void releer() override;
    bool campoEditable(const FieldBase& campo) const override;
    void alCambiar(const FieldBase& campo) override;
    void alRefrescar() override;
    void alMostrar() override;
    void alActivarse() override;

private:
    /// The order number of the document shown when it is stored, "" for a new one.
    QString ordenQueQueda();
    /// What the opening settled before the card was built: the document, or why there is none.
    struct Preparada {
        Apertura apertura;
        std::optional<NuevaFactura> nueva;
        bool cerrar = false;
    };
    static Preparada preparar(Contexto& app, Apertura apertura);
    FichaFactura(Contexto& app, Preparada preparada);

    void cargar(const QString& orden);
    void aLasLineas();
    void nuevaCabecera(const NuevaFactura& nueva);
    void construir();
    QWidget* paginasDelEncargo();
    void aplicarTipo();
    void alCambiarLinea(int fila, int columna);
    void rechazarTipo(int fila);
    void sumar();
    void mostrarFacturado();
    void entrarEnFiscal();
    bool salirDeFiscal();
    void imprimirFactura();

    QString encargo_;
    Record encargo_fila_{std::make_shared<const Columns>(encargos)};
    int clientes_ = 0;
    int colegiados_ = 0;
    Records clientesEncargo_;
    Records colegiadosEncargo_;
    Cursor lineas_;
    ModeloCursor* modelo_ = nullptr;
    QTableView* rejilla_ = nullptr;
    QTableView* clientesRejilla_ = nullptr;
    QTableView* colegiadosRejilla_ = nullptr;
    class CajaNumero* retencion_ = nullptr; ///< the withholding amount, which is not stored
    ImportesEnMoneda* importes_ = nullptr;  ///< the totals, in the document's currency
    QLabel* dibujoFactura_ = nullptr;       ///< the picture of the document's currency
    QLabel* facturado_ = nullptr;
    QLabel* pendiente_ = nullptr;
    QLabel* etiquetaFiscal_ = nullptr;
    QLineEdit* sociedad_ = nullptr; ///< the company of the member chosen on the members' page
    QLabel* etiquetaSociedad_ = nullptr;
    bool cambiando_ = false;
    QString ordenPedido_; ///< the order number a new document was given, until it is stored
};

} // namespace tavorix
