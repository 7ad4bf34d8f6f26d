#pragma once

#include "clases/consultas.h"
#include "clases/lista.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tavorix {

class CajaFecha;

/// How a configurable list is opened.
struct ParametrosLista {
    Ficha ficha{nullptr}; ///< the card that the bar opens; without one the list does not open
    QString tabla;        ///< the table, and the section of the list column file
    QString titulo = "Título";
    QString codigo;                      ///< of the row to stand on; empty stands on the first
    bool todos = true;                   ///< "Ver todos los registros" at opening
    bool seleccion = false;              ///< only Aceptar and Cancelar
    std::vector<ColumnaConsulta> campos; ///< used instead of the file when given
    int campoClave = 1;                  ///< the key column, counted from 1
};

/// A list of one table whose columns, captions and widths come from the list column file, one section a
/// table. The user picks a search field and types a text, or a date range for a date field; what he types
/// reaches the database only as a bound value, and the file's names only once found in the schema.
///
/// Searches fill the grid with their own statement, but whatever the bar opens is followed by the opening
/// list again, standing on the record the card handed back.
class ListaFormulario : public FormLista {
    Q_OBJECT

public:
    ListaFormulario(Contexto& app, const ParametrosLista& parametros);

    const std::vector<ColumnaConsulta>& campos() const { return campos_; }

    /// Runs the search that the panel describes; false when it runs none.
    bool dataconsulta();

    /// Back to every row, in the table's stored order, and the panel to its start.
    void restaurar();

    void nuevo() override;
    void editar() override;
    void ver() override;
    void eliminar() override;

protected:
    const ParametrosLista& parametros() const { return parametros_; }
    const Table* tabla() const { return tabla_; }

    /// The key column's value of the current row.
    QString registro() const;

private:
    ListaFormulario(Contexto& app, ParametrosLista parametros, std::vector<ColumnaConsulta> campos);
    void construirPanel();
    void configurarRejilla();
    void alCambiarCampo(int posicion);
    void alMarcarTodos(bool marcado);
    void llenar(const Sentencia& sentencia);
    bool avisarSinRegistro(const QString& texto, const QString& titulo);
    const ColumnaConsulta* campoBuscado() const;

    ParametrosLista parametros_;
    std::vector<ColumnaConsulta> campos_;
    const Table* tabla_ = nullptr;
    bool todos_ = true;
    bool creado_ = false;

    QComboBox* comboBuscar_ = nullptr;
    QLineEdit* textoBuscar_ = nullptr;
    QLabel* etiquetaTexto_ = nullptr;
    CajaFecha* fecha1_ = nullptr;
    CajaFecha* fecha2_ = nullptr;
    QLabel* etiquetaFecha1_ = nullptr;
    QLabel* etiquetaFecha2_ = nullptr;
    QCheckBox* todosCheck_ = nullptr;
};

/// The columns of a section of the list column file of the working folder; none, with the message told,
/// when the file, the section or its columns are missing or name what the table lacks.
std::optional<std::vector<ColumnaConsulta>> columnasDeConsulta(Contexto& app, const QString& tabla);

} // namespace tavorix
