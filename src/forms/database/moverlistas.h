#pragma once

#include <QWidget>

class QListWidget;
class QToolButton;

namespace tavorix {

/// Two lists and four buttons that move titles from the one on the left, the offer, to the one on the
/// right, the choice, and back. Titles keep the order of the offer.
class MoverListas : public QWidget {
    Q_OBJECT

public:
    explicit MoverListas(const QString& cosa, const QString& cosas, QWidget* parent = nullptr);

    void ofrecer(const QStringList& titulos);
    QStringList elegidos() const;
    void elegirTodos();
    void descartarTodos();

private:
    void mover(QListWidget* desde, QListWidget* hacia, bool todos);

    QStringList oferta_;
    QListWidget* izquierda_;
    QListWidget* derecha_;
};

} // namespace tavorix
