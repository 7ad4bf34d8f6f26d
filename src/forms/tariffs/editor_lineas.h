#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/tarifas.h"
#include "prgs/tarifas/editor_tabla.h"

#include <QAbstractTableModel>

#include <any>
#include <map>
#include <memory>

class QComboBox;
class QSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tavorix {

/// A column of the grid: a field, shown with its decimals (-1 for text).
struct ColumnaEditable {
    const FieldBase* campo = nullptr;
    QString cabecera;
    int decimales = -1;
    bool enEuros = false; ///< shown only while the tariff's lines carry euros
    int tecleo = 0;       ///< characters a text cell takes when typed; 0 for the field's width
    /// The whole figures a number cell takes as it is typed, as its entry format has them (with `decimales`
    /// after the point); 0 takes any, and what the field cannot hold is refused when the cell is left.
    int cifras = 0;
    /// A code chosen from a list (the code and its description) instead of typed; none to type it.
    std::vector<std::pair<QString, QString>> codigos;
    int lineasDeLista = 15; ///< the lines the list of codes shows at once
};

/// What the editor shows of the tariff whose lines it edits.
struct TarifaMostrada {
    std::optional<QString> cabecera; ///< the first column's title; none keeps the column's own
    bool euros = false;              ///< its lines carry euros: the euro columns are shown and kept in step
    QString denominacion;
};

/// Lines that belong to one tariff at a time. The editor asks `describir` for each tariff it comes to
/// stand on (at opening, on each choice of its list, and for one made on the screen) and keeps the answer
/// in `actual`, where the rules that depend on the tariff read it.
struct LineasDeTarifa {
    QString codigo; ///< the tariff at opening when there is no list to choose from
    std::function<TarifaMostrada(const QString& codigo)> describir;
    std::shared_ptr<TarifaMostrada> actual = std::make_shared<TarifaMostrada>();
    bool primeraLinea = false; ///< the tariff is new to the table: it opens with its first line
    /// The name keeps its label where the list of tariffs is not offered; the list's own label goes with it.
    bool rotuloSinLista = false;
};

/// A choice over the rows, such as the list of codes or the college, that shows only the rows it holds.
/// Every row stays in the buffer, so changes to rows of another choice are kept and stored together.
struct Selector {
    QString rotulo;
    std::vector<std::pair<QString, QString>> opciones; ///< text and value
    QString inicial;
    std::function<bool(const Record&, const QString& valor)> pertenece;
    std::function<void(Record&, const QString& valor)> nueva; ///< what a new row takes of the choice
    bool oculta = false; ///< fixed by the caller: the list is neither shown nor used
    /// What a read-only box beside the list says of the choice, as a college's province; none for no box.
    std::function<QString(const QString& valor)> detalle;
    /// A whole number chosen in a spinner between these bounds, as a year, in the place of the list.
    std::optional<std::pair<int, int>> numero;
};

/// A tariff made on the editor from the new-tariff dialog's answer: its master row is stored with the lines
/// on Aceptar, and the editor then stands on it with its first line.
struct AltaDeTarifa {
    pantallas::PeticionNuevaTarifa peticion;
    const Table* maestro = nullptr;
    std::function<void(Record& maestro, const tarifas::NuevaTarifa& nueva)> llenar;
};

/// What makes one editor of lines or of a reference table.
struct Edicion {
    QString nombre;
    QString titulo;
    QString ayuda;
    QString ambito; ///< the caption over the grid
    const Table* tabla = nullptr;
    Filter filtro;
    std::vector<ColumnaEditable> columnas;
    /// How the grid shows its numbers and takes them typed; the settings' separators when none is given.
    std::optional<NumberFormat> numeros;
    tarifas::ConfiguracionEditor reglas;
    bool soloLectura = false;
    /// What the screen answers once its rows are stored; nothing by default.
    std::function<std::any(const Record* actual)> respuesta;
    /// What follows a successful store, as offering to move the members to the new tiers.
    std::function<void(Contexto&)> despues;
    /// The row to stand on at opening; the first by default.
    std::function<int(const Cursor&)> situar;
    /// What follows the edit of a cell, beyond keeping both currencies in step; true when it changed other
    /// rows too, and the cursor goes back to the first cell of the row edited.
    std::function<bool(Contexto&, Cursor&, int fila, const FieldBase& campo)> alEditar;
    std::optional<Selector> selector;
    /// The column the cursor stands in, on the first row, after a row is deleted.
    int columnaTrasBorrar = 0;
    /// The row to stand on after a deletion, where the first shown is not the tariff's own first.
    std::function<int(const Cursor&)> trasBorrar;
    /// The cursor goes to the grid once the editor has opened, after its list of tariffs where it offers one.
    bool rejillaAlAbrir = false;
    /// The cursor goes to the grid whenever the window comes up, not only where the editor opens.
    bool rejillaAlActivarse = false;
    /// How often the rows are read again, to show what other workstations stored, while none is changed
    /// here; 0 for never.
    int releerCadaMs = 0;
    /// Offered, with a selector of tariffs, when the editor is opened without a tariff.
    std::optional<AltaDeTarifa> alta;
    std::optional<LineasDeTarifa> deTarifa;
};

/// The rows of the cursor as the grid edits them. Numbers are typed and shown in the format given.
class ModeloEdicion : public QAbstractTableModel {
public:
    ModeloEdicion(Cursor& filas, tarifas::EditorTabla& editor, std::vector<ColumnaEditable> columnas,
                  NumberFormat formato, bool soloLectura, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    /// Shows the rows again; `cambio`, where given, changes them meanwhile, while the grid holds none of them.
    void refrescar(const std::function<void()>& cambio = {});
    void titular(int columna, const QString& cabecera);
    /// The cursor has left `celda`: an amount it holds gives its pair's other currency where that is missing.
    void dejar(const QModelIndex& celda);

    /// The rows shown, as places in the cursor; every row when nothing chooses.
    void mostrarSolo(std::function<bool(const Record&)> visible);
    int enCursor(int fila) const { return visibles_.at(fila); }
    int visible(int enCursor) const;
    const ColumnaEditable& columna(int numero) const { return columnas_.at(numero); }
    const NumberFormat& formato() const { return formato_; }

    std::function<void(int fila, const FieldBase& campo)> alEditar = [](int, const FieldBase&) {};

private:
    Cursor& filas_;
    tarifas::EditorTabla& editor_;
    std::vector<ColumnaEditable> columnas_;
    NumberFormat formato_;
    bool soloLectura_;
    std::function<bool(const Record&)> visible_ = [](const Record&) { return true; };
    std::vector<int> visibles_;
};

/// The one grid dialog of the tariff tables and the reference tables: add, edit and delete rows in a
/// buffer, stored whole on Aceptar and dropped on Cancelar.
class EditorLineas : public Formulario {
    Q_OBJECT

public:
    EditorLineas(Contexto& app, Edicion edicion);

    Cursor& filas() { return filas_; }
    tarifas::EditorTabla& editor() { return editor_; }
    QTableView* rejilla() const { return rejilla_; }
    QPushButton* boton(const QString& nombre) const;
    QComboBox* selector() const { return selector_; } ///< none where a number is chosen
    QString elegido() const;                          ///< the selector's choice
    QLineEdit* descripcion() const { return descripcion_; }
    void elegir(const QString& valor); ///< the selector's choice

    /// Types the value into the cell of a row shown, as the grid does.
    bool escribir(int fila, int columna, const QString& texto);

    void agregar();
    void borrar();
    void nuevaTarifa();
    void aceptar();
    void cancelar();
    bool puedeCerrar() override;

protected:
    void alMostrar() override;
    void alActivarse() override;

private:
    void mostrarTarifa(const QString& codigo);
    void volverAlPrincipio(int fila); ///< the first cell of a row, as after a change to other rows
    void releer();
    bool almacenar(); ///< what Aceptar does before it closes; false, with the screen kept, when storing fails

    Edicion edicion_;
    Cursor filas_;
    tarifas::EditorTabla editor_;
    std::unique_ptr<Cursor> maestro_; ///< the tariffs made here
    ModeloEdicion* modelo_;
    QTableView* rejilla_;
    QComboBox* selector_ = nullptr;
    QSpinBox* numero_ = nullptr;
    QLineEdit* descripcion_ = nullptr;
    QLineEdit* detalle_ = nullptr;
    int volverA_ = -1;                         ///< the row to go back to once its cell's editor has closed
    std::map<QString, TarifaMostrada> hechas_; ///< the tariffs made here, not yet stored
};

} // namespace tavorix
