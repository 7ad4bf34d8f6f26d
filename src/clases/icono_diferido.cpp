#include "clases/icono_diferido.h"

#include <QIconEngine>

namespace tavorix {
namespace {

/// Hands every question on to the theme's icon, found the first time one is asked.
class MotorDiferido : public QIconEngine {
public:
    explicit MotorDiferido(QString nombre) : nombre_(std::move(nombre)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icono().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icono().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icono().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icono().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new MotorDiferido(*this); }
    QString key() const override { return QStringLiteral("diferido"); }
    QString iconName() override { return nombre_; }
    bool isNull() override { return icono().isNull(); }

private:
    const QIcon& icono()
    {
        if (!buscado_) {
            icono_ = QIcon::fromTheme(nombre_);
            buscado_ = true;
        }
        return icono_;
    }

    QString nombre_;
    QIcon icono_;
    bool buscado_ = false;
};

} // namespace

QIcon iconoDiferido(const QString& nombre)
{
    return nombre.isEmpty() ? QIcon() : QIcon(new MotorDiferido(nombre));
}

} // namespace tavorix
