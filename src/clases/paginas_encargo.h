#pragma once

#include "clases/contexto.h"
#include "clases/modelo_lista.h"

#include <QTabWidget>

class QLabel;
class QTableView;

namespace tavorix {

class Casilla;
class CajaNumero;
class CajaTexto;
class Control;
class Lista;

/// The views whose rows the clients and members pages show.
struct VistasEncargo {
    QString clientes = "vrencargo_clie";
    QString colegiados = "vrencargo_apas";
};

/// Six read-only pages that sum up a commission: clients, members, site, project authors, site directors
/// and the college charges. The forms that carry it choose the views of the clients and members (those of
/// the commission by default) and may add to its pages.
class PaginasEncargo : public QTabWidget {
    Q_OBJECT

public:
    explicit PaginasEncargo(Contexto& app, VistasEncargo vistas = {}, QWidget* parent = nullptr);

    /// Reads the commission and its participants again; false when there is no such commission.
    bool cargar(const QString& codigo);

    const QString& codigo() const { return codigo_; }
    const Record& encargo() const { return *encargo_; } ///< once loaded

    QWidget* pagina(int numero) const { return widget(numero - 1); } ///< counted from 1
    QTableView* clientes() const { return clientes_; }
    QTableView* colegiados() const { return colegiados_; }

    /// A read-only grid over a view of the commission, for a page that adds one. Its first column, a name,
    /// takes the width to spare.
    QTableView* rejillaDe(ModeloLista& modelo);

    /// The share column of a participants grid, shown as the commission card shows it: "75,000".
    static Columna participacion(const NumberFormat& numeros);

    /// A box that shows a field of the commission, read-only, or disabled where `deshabilitada`; it is filled
    /// on every load.
    void ligar(const QString& campo, Control* control, bool deshabilitada = false);

    /// The company's name on the members page, shown while the member under the pointer acts through one.
    void mostrarSociedad(int fila);

protected:
    Contexto& app;
    NumberFormat numeros;

private:
    QWidget* paginaRejilla(const QString& cabecera, ModeloLista& modelo, QTableView*& rejilla);
    Records leer(const QString& vista) const;

    VistasEncargo vistas_;
    QString codigo_;
    std::optional<Record> encargo_;
    ModeloLista modeloClientes_;
    ModeloLista modeloColegiados_;
    ModeloLista modeloAutores_;
    ModeloLista modeloDirectores_;
    QTableView* clientes_ = nullptr;
    QTableView* colegiados_ = nullptr;
    QTableView* autores_ = nullptr;
    QTableView* directores_ = nullptr;
    QLabel* sociedadEtiqueta_ = nullptr;
    QLabel* sociedad_ = nullptr;
    std::vector<std::pair<QString, Control*>> campos_;
};

} // namespace tavorix
