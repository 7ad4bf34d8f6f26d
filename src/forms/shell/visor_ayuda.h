#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/ayuda.h"

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace tavorix {

/// The help: the pages of the AYUDA folder, their contents by title, a search over their words, and the
/// page shown.
class VisorAyuda : public Formulario {
    Q_OBJECT

public:
    VisorAyuda(Contexto& app, const pantallas::PeticionAyuda& peticion);

    /// Shows the topic's page, or the first page when the topic has none.
    Q_INVOKABLE void mostrarTema(const QString& tema, bool buscar);

    /// Leaves in the contents only the pages that hold every word, ignoring case and accents.
    void buscar(const QString& palabras);

    /// The titles that the contents list shows, in order.
    QStringList titulos() const;
    QString tituloMostrado() const;

    /// Room to read a page beside the contents.
    QSize sizeHint() const override { return {960, 640}; }

protected:
    void alMostrar() override;

private:
    struct Pagina {
        QString archivo;
        QString titulo;
        QString texto; ///< its words, folded for the search
    };

    void cargar();
    void mostrarArchivo(const QString& archivo);

    QString carpeta_;
    std::vector<Pagina> paginas_;
    QLineEdit* busqueda_;
    QListWidget* contenido_;
    QTextBrowser* pagina_;
    QWidget* foco_ = nullptr;
};

} // namespace tavorix
