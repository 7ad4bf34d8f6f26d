#pragma once

#include "clases/ficha.h"
#include "clases/rejilla_lineas.h"

#include <array>

class QComboBox;
class QLabel;
class QToolButton;

namespace tavorix {

struct DatosAvisos;
struct VeredictoAvisos;

/// The record card of a commission: who takes part in it, the site and the works, their statistics, the
/// money, the college's control and the notes. The commission and its five lists of participants live in
/// the card's buffers until it is saved, and are stored together or not at all.
class FichaEncargo : public FormPlantilla {
    Q_OBJECT

public:
    FichaEncargo(Contexto& app, const Apertura& apertura);

    enum Lineas { Clientes, Promotores, Colegiados, Autores, Directores };
    Cursor& lineas(Lineas cual) { return *lineas_[cual]; }
    RejillaLineas* rejilla(Lineas cual) const { return rejillas_[cual]; }
    /// A button of a list's group: "cmd_nueva", "cmd_editar", "cmd_borrar" or "cmd_ver".
    QToolButton* botonLineas(Lineas cual, const QString& nombre) const;

    // The buttons of each list, also for tests.
    void nuevaLinea(Lineas cual);
    void editarLinea(Lineas cual);
    void borrarLinea(Lineas cual);
    void verLinea(Lineas cual);
    void elegirSociedad();
    void copiarEncargo();

    bool campoEditable(const FieldBase& campo) const override;

protected:
    bool reglas() override;
    void escribir() override;
    void alGuardar() override;
    void alFallar() override;
    bool modificado() override;
    bool encargoModificado() const; ///< the commission's own row, its lines aside
    void descartar() override;
    void releer() override;
    void prepararNuevo() override;
    void alCambiar(const FieldBase& campo) override;
    void alMostrar() override;
    void alActivarse() override;
    void alVolverDePantalla() override;

private:
    struct Resuelta {
        Apertura apertura;
        bool rechazada = false;
    };
    static Resuelta resolver(Contexto& app, Apertura apertura);
    FichaEncargo(Contexto& app, const Resuelta& resuelta);

    // Each page is laid out in its own file.
    void paginaIntervinientes();
    void paginaObjeto();
    void paginaEstadisticas();
    void paginaEconomica();
    void paginaControl();
    void paginaNotas();

    QWidget* botonesLineas(Lineas cual, const QString& nombre, const std::array<QString, 4>& ayudas);
    QWidget* conBotones(Lineas cual, const QString& nombre, const std::array<QString, 4>& ayudas);
    void cabecera();
    const FieldBase* cajaDelAviso(const VeredictoAvisos& veredicto);
    void mostrarCampos(std::initializer_list<const FieldBase*> campos);
    void cargarLineas(const QString& codigo);
    void ponerLogotipo(); ///< a stored commission without the college's logo is given the settings' one
    void cargarSocios(const QString& sociedad);
    void refrescarBotones();
    void recargarRejillas();
    void mostrarLineas(Lineas cual);
    void enfocarAlVolver();

    // Page 1
    void lineaCliente(Lineas cual, int operacion);
    void lineaColegiado(int operacion);
    void cambiarClientePromotor();
    void aplicarClase();
    void rellenarAseguradoras(const FieldBase* clave = nullptr);
    void fijarAseguradoras();
    static const std::array<const Text*, 5>& aseguradoras();
    QString clase() const;

    // Page 2
    void lineaTecnico(Lineas cual, int operacion);
    void elegirIntervencion(int fila);
    void elegirMunicipio();
    void buscarCodigoPostal();
    bool comprobarCatastro();
    void elegirConstructor();
    QString provinciaDelColegio() const;
    void aplicarColegio();

    // Page 3
    void sumarSuperficies();
    void completarBajoRasante();
    void construccionPorDestino();
    void grabarBotones();

    // Page 4
    struct Moneda {
        QString abreviado;
        Decimal cambio = 1;
        int decimales = 2;
    };
    std::optional<Moneda> buscarMoneda(const QString& abreviado) const;
    void cambiarMoneda(const QString& nueva);
    void tomarMonedaDe(const QString& moneda);
    void recordarCambio(); ///< the rate of the currency the commission now holds, for the next change
    void mostrarImagenMoneda();
    void calcularCuota();
    void calcularVisado();
    void calcularCostes();
    void calcularPrima();
    void calcularHonorarios();
    void aplicarModoCostes();

    void imprimirNota();

    Cursor clientes_;
    Cursor promotores_;
    Cursor colegiados_;
    Cursor autores_;
    Cursor directores_;
    Cursor socios_; ///< the member partners of the company of the first member line
    std::array<Cursor*, 5> lineas_{&clientes_, &promotores_, &colegiados_, &autores_, &directores_};
    std::array<RejillaLineas*, 5> rejillas_{};
    std::array<QWidget*, 5> botones_{};
    Lineas activa_ = Colegiados;    ///< the list whose buttons the user last went to
    std::vector<Record> otraClase_; ///< member lines of the class not chosen, kept while the card is open
    bool nuevoSocio_ = true;        ///< the members' new button for class J
    /// A company with member partners was just picked: the members' edit, delete and view buttons stay on,
    /// with or without a line, until the class or a removal sets them by the lines again.
    bool trasSociedad_ = false;
    /// The insurers' boxes that hold "MUSAAT" from a member's record: set as the commission is loaded and as
    /// the members change, never by what the user types into a box.
    std::array<bool, 5> aseguradorasFijas_{};
    Decimal cambioMoneda_ = 1; ///< the rate of the currency shown
    Decimal derechosRestados_; ///< college 42: the rights already taken off the quota
    QComboBox* municipio_ = nullptr;
    QComboBox* intervenciones_ = nullptr;
    QLabel* provincia_ = nullptr;
    QLabel* etiquetaPem_ = nullptr;
    QLabel* imagenMoneda_ = nullptr;
    QLabel* sociedad_ = nullptr;
    QToolButton* buscarSociedad_ = nullptr;
};

} // namespace tavorix
