#pragma once

#include "clases/formulario.h"

class QListView;
class QSortFilterProxyModel;
class QStackedWidget;
class QTreeView;

namespace tavorix {

/// Where any new record of the program is started: the user picks a kind and its card opens on a new record.
class FichaNueva : public Formulario {
    Q_OBJECT

public:
    FichaNueva(Contexto& app, const SinDatos& = {});

    /// Large icons, small icons, list or details, as the four view buttons choose.
    void setVista(int vista);

    /// Opens the card of the chosen kind; nothing when none is chosen.
    void aceptar();

    /// The captions in the order the current view shows them.
    QStringList entradas() const;
    void elegir(const QString& titulo);

    /// The name of the card that an entry opens; empty for a caption it does not offer.
    static QString fichaDe(const QString& titulo);

protected:
    bool event(QEvent* evento) override;

private:
    QModelIndex elegido() const;

    QSortFilterProxyModel* orden_;
    QStackedWidget* vistas_;
    QListView* iconos_;
    QTreeView* detalles_;
};

} // namespace tavorix
