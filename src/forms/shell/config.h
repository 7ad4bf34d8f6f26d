#pragma once

#include "clases/formulario.h"
#include "platform/db/record.h"

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;

namespace tavorix {

class Control;
class Foco;
class CajaNumero;
class ImportesEnMoneda;

/// The settings of the installation and the settings rows of the colleges. Nothing is stored before
/// Aceptar, and Aceptar stores nothing until every check has passed.
class Config : public Formulario {
    Q_OBJECT

public:
    explicit Config(Contexto& app);
    ~Config() override;

    void aceptar();
    void elegirColegio(const QString& nombre);

    QTabWidget* paginas() const { return paginas_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Enlace {
        const FieldBase* campo;
        Control* control;
    };

    QWidget* paginaCip();
    QWidget* paginaImpuestos();
    QWidget* paginaCostes();
    QWidget* paginaImagenes();
    QWidget* paginaOpciones();
    QWidget* paginaPersonal();
    QWidget* paginaContadores();
    QWidget* paginaInternet();

    /// A box of the shown college's row.
    Control* enlazar(const FieldBase& campo, Control* control);
    /// A number box bound to the field, taking what its mask shows.
    CajaNumero* numero(const FieldBase& campo, QStringView mascara);
    void mostrarFila();
    /// Fills the principal member and company lists from their tables, each kept on the one it stood on.
    void llenarPrincipales();
    /// Stands the principal lists on the members and companies flagged as such, as the form opens.
    void principalesAlAbrir();
    void recogerFila();
    void reglas();
    void clausulas();
    /// Why the settings cannot be stored as they stand, or nothing.
    std::optional<std::pair<QString, QString>> impedimento(const Record& fila);

    std::vector<Record> filas_;
    std::size_t actual_ = 0;
    std::vector<Enlace> enlaces_;

    QTabWidget* paginas_;
    Foco* foco_;
    QComboBox* colegio_;
    QLineEdit* codigo_;
    QButtonGroup* cip_;
    QComboBox* escala_;
    QButtonGroup* visados_;
    std::unique_ptr<ImportesEnMoneda> importesVisado_; ///< the urgent and the site amounts
    QButtonGroup* costemodo_;
    CajaNumero* minimoOficial_;
    QLabel* etiquetaMinimo_;
    QComboBox* tapiz_;
    int fondo_;
    QCheckBox* grandes_;
    QCheckBox* etiquetas_;
    QCheckBox* sociedad_;
    QCheckBox* contador_;
    QCheckBox* fileerror_;
    QSpinBox* sizefileerror_;
    QCheckBox* codigobarras_;
    QSpinBox* socporc_;
    QCheckBox* msgexit_;
    QCheckBox* pdcp_;
    QCheckBox* pdcppers_;
    QCheckBox* pdcppersemail_;
    QPlainTextEdit* pdcptexto_;
    QPlainTextEdit* pdcpemail_;
    QPlainTextEdit* clausulaFactura_;
    QPlainTextEdit* clausulaEmail_;
    QComboBox* actuacion_;
    bool eligiendoActuacion_ = false; ///< the way of acting is changing: its own handler judges the choice
    QComboBox* colegiado_;
    QComboBox* sociedadPral_;
    QCheckBox* password_;
    QComboBox* usuario_;
    std::vector<QAbstractButton*> contadores_; ///< the "Automático" button of each list
    QButtonGroup* email_;
    QLineEdit* cteweb_;
    QLineEdit* emailfrom_;
    QLineEdit* emaillogin_;
    QLineEdit* emailpassw_;
    QLineEdit* emailsmtp_;
    QLineEdit* emailpuerto_;
    QCheckBox* emailauten_;
    QCheckBox* emailssl_;
    QCheckBox* vistamaps_;
    QComboBox* clasemaps_;
    QComboBox* vistamapstipo_;
    QLineEdit* clavegoogle_;
    QLineEdit* clavebing_;
};

} // namespace tavorix
