#pragma once

#include "clases/foco.h"
#include "clases/formulario.h"
#include "prgs/output/informe.h"
#include "prgs/output/peticion.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace tavorix {

class CajaFecha;

/// The one way a report becomes output: preview, printer or a file, with its copies and footer captions,
/// the logo and euro options and, when the request asks, a code and a date range.
class Imcopias : public Formulario {
    Q_OBJECT

public:
    Imcopias(Contexto& app, const PeticionImpresion& peticion);
    ~Imcopias() override;

    Salida salida() const;
    void elegirSalida(Salida salida);
    QString plantilla() const { return nombre_; }

    /// What the dialog ran, for whoever wants to know: a pie_pagina a run.
    QStringList corridas;

protected:
    void alMostrar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    void alCambiarSalida();
    void buscar();
    void elegirArchivo();
    void aceptar();
    bool producir(const TrabajoInforme& base);
    bool vistaPrevia(const TrabajoInforme& base);
    bool impresora(TrabajoInforme base);
    bool archivo(const TrabajoInforme& base);
    std::optional<report::Document> componer(const TrabajoInforme& trabajo);
    void errorDeImpresion(const QString& motivo, const QString& plantilla);
    std::array<FilaEjemplar, 4> filas() const;

    PeticionImpresion peticion_;
    QString nombre_;  ///< the template's file name, as "l_coleg.FRX"
    QString encargo_; ///< the current commission at opening, put back at closing
    std::array<bool, numeroDeSalidas> ofrecidas_{};

    QListWidget* salidas_ = nullptr;
    QGroupBox* grupoCopias_ = nullptr;
    std::array<QCheckBox*, 4> marcas_{};
    std::array<QSpinBox*, 4> copias_{};
    QCheckBox* otro_ = nullptr;
    QLineEdit* textoOtro_ = nullptr;
    QCheckBox *logo_ = nullptr, *euros_ = nullptr, *seleccionarImpresora_ = nullptr, *configurar_ = nullptr,
              *abrir_ = nullptr, *email_ = nullptr;
    QGroupBox* grupoArchivo_ = nullptr;
    QLineEdit* archivo_ = nullptr;
    QToolButton* elegir_ = nullptr;
    QGroupBox* grupoCodigo_ = nullptr;
    QLineEdit* codigo_ = nullptr;
    QToolButton* buscar_ = nullptr;
    QGroupBox* grupoFechas_ = nullptr;
    CajaFecha *desde_ = nullptr, *hasta_ = nullptr;
    QPushButton *aceptar_ = nullptr, *cancelar_ = nullptr;
    Foco foco_{*this};
};

} // namespace tavorix
