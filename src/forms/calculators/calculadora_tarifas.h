#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/calculadoras.h"
#include "prgs/honorarios/arbol.h"
#include "prgs/tarifas/moneda.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavorix {

class CajaNumero;
class ImportesEnMoneda;

/// The base of the calculators by tables, by codes and of the premium: the tree of tariffs on the left, the
/// boxes the chosen tariff asks for on the right, Aceptar and Cancelar under both, and the amount in the
/// currency chosen. Closed by any other way than Aceptar, a calculator answers nothing.
class CalculadoraTarifas : public Formulario {
    Q_OBJECT

public:
    ~CalculadoraTarifas() override;

    QTreeWidget* arbol() const { return arbol_; }
    /// A click on the node of that key, as the tree gives it.
    virtual void elegirNodo(const QString& clave) = 0;
    bool puedeCerrar() override;

protected:
    CalculadoraTarifas(Contexto& app, const pantallas::PeticionCalculadora& peticion);

    /// The tree of tariffs, `caracteres` wide.
    void crearArbol(int caracteres);
    /// Fills the tree with `nodos_`, the first branch open; the items by their key.
    std::map<QString, QTreeWidgetItem*> llenarArbol();
    /// The name of the tariff chosen, over as many lines as it needs.
    static QLabel* rotuloDeTarifa();
    /// The row "Encargo" with the commission's code, when the calculator was opened for one.
    void filaDeEncargo(const QString& encargo);
    /// When the calculate button shows: from the opening on; once a tariff has been chosen; or once the user
    /// has clicked any node of the tree, or the window opened on a tariff.
    enum class Calculo { Siempre, ConTarifa, TrasClic };
    /// The calculate button, with its tip and the text the status bar shows while the mouse is over it.
    /// Once shown it stays.
    QPushButton* botonCalcular(const QString& consejo, const QString& estado, Calculo cuando);
    /// Whether the calculate button shows: the boxes that work the result out when they change do so only then.
    bool conCalculo() const { return calculoMostrado_; }
    /// Boxes that stand hidden with the calculate button and show with it.
    void conElCalculo(std::vector<QWidget*> cajas) { conCalculo_ = std::move(cajas); }
    /// Chooses the node the window opens on, as a click would but for the calculate button.
    void elegirAlAbrir();
    /// Makes the window as tall as the rows it shows need.
    void hacerSitio();
    /// "Ver descripción": the description of the chosen tariff of family `tipo`, only to be read.
    QPushButton* botonDescripcion(const QString& tipo);
    /// A number box that takes the digits its mask has places for. An amount box shows the decimals of the
    /// currency shown, up to those of its mask.
    CajaNumero* cajaNumero(const QString& nombre, QStringView mascara, bool soloLectura = false);
    /// The budget, and the amounts of the calculators by tables.
    static constexpr QStringView mascaraImporte = u"99,999,999,999.99";
    /// The amounts of the calculators by codes and of the premium.
    static constexpr QStringView mascaraImporteCorto = u"99,999,999.99";
    /// The member's share, a percentage, in every calculator.
    static constexpr QStringView mascaraParticipacion = u"999.999";
    /// The currencies by their short name.
    QComboBox* listaDeMonedas() const;
    /// The row "Moneda": the list of currencies with the picture of the currency shown beside it.
    void filaDeMoneda(QFormLayout* filas, QComboBox* lista);
    /// The boxes of amounts in the currency shown: each time it is named they take its decimals.
    void enMoneda(std::vector<CajaNumero*> cajas);
    /// Every amount box in the decimals of `moneda_`; their numbers stay.
    void mostrarEnMoneda();
    /// The value that goes with the entry chosen in a list of a tariff; 0 when none is.
    static Decimal valorElegido(const QComboBox& lista, const std::vector<Decimal>& valores);
    /// The codes of one group of `interven`, showing code and description and holding the code.
    QComboBox* listaDeCodigos(const QString& grupo, const QString& nombre, const QString& elegido);
    /// The code chosen in a list of codes; "" when none is.
    static QString codigoDe(const QComboBox& lista);
    /// The tree and the boxes of `derecha` side by side, and under them the caller's buttons, then Aceptar,
    /// which calls `aceptar`, and Cancelar.
    void montar(QWidget* derecha, QHBoxLayout* botones, std::function<void()> aceptar);

    pantallas::PeticionCalculadora peticion_;
    std::vector<Record> maestros_;
    std::vector<honorarios::TarifaDelArbol> tarifas_;
    honorarios::Arbol nodos_;
    std::optional<int> actual_; ///< the tariff chosen, in `maestros_`
    std::vector<tarifas::Moneda> monedas_;
    QString moneda_ = "Euro";

    QTreeWidget* arbol_ = nullptr;
    QLabel* nombreTarifa_ = nullptr;
    QLabel* dibujoMoneda_ = nullptr;
    QFormLayout* cajas_ = nullptr;
    CajaNumero* presupuesto_ = nullptr;
    CajaNumero* dato_ = nullptr;
    CajaNumero* participacion_ = nullptr;
    QComboBox* monedaCombo_ = nullptr;

private:
    /// Shows the calculate button when the choice just made calls for it.
    void mostrarCalculo(bool clic);

    std::unique_ptr<ImportesEnMoneda> importesEnMoneda_;
    QPushButton* botonCalcular_ = nullptr;
    Calculo calculo_ = Calculo::Siempre;
    bool calculoMostrado_ = false;
    std::vector<QWidget*> conCalculo_;
};

} // namespace tavorix
