#pragma once

#include "prgs/documentos/catalogo.h"

#include <QTreeWidget>

namespace tavorix {

/// The tree of a model catalogue: folders and the models that can be chosen, each node keyed by its row.
class ArbolModelos : public QTreeWidget {
    Q_OBJECT

public:
    explicit ArbolModelos(QWidget* parent = nullptr);

    void cargar(const std::vector<Modelo>& catalogo, const QString& raiz);
    void seleccionar(const QString& key);
    QString clave(const QTreeWidgetItem* item) const;

signals:
    void elegido(const QString& key);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
};

} // namespace tavorix
