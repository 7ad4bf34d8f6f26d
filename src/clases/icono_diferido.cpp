#include "clases/icono_diferido.h"

#include <QIconEngine>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include <optional>

namespace tavorix {
namespace {

/// Hands every question on to the icon that it finds the first time one is asked.
class MotorDiferido : public QIconEngine {
public:
    MotorDiferido(std::function<QIcon()> buscar, QString nombre)
        : buscar_(std::move(buscar)), nombre_(std::move(nombre))
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icono().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icono().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // Asked in device pixels, the icon is asked in its own, at the same scale.
        return icono().pixmap(size / scale, scale, mode, state);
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
        if (buscar_) {
            icono_ = buscar_();
            buscar_ = nullptr;
        }
        return icono_;
    }

    std::function<QIcon()> buscar_; ///< empty once the icon has been found
    QString nombre_;
    QIcon icono_;
};

} // namespace

QIcon iconoDiferido(std::function<QIcon()> buscar, const QString& nombre)
{
    return QIcon(new MotorDiferido(std::move(buscar), nombre));
}

QIcon iconoDiferido(const QString& nombre)
{
    return nombre.isEmpty() ? QIcon() : iconoDiferido([nombre] { return QIcon::fromTheme(nombre); }, nombre);
}

QIcon EstiloDiferido::standardIcon(StandardPixmap icono, const QStyleOption* opcion,
                                   const QWidget* widget) const
{
    // The option lives only as long as the call: a plain one is kept, one of a kind of its own is used at once.
    if (opcion && opcion->type != QStyleOption::SO_Default)
        return QProxyStyle::standardIcon(icono, opcion, widget);
    return iconoDiferido([base = QPointer<QStyle>(baseStyle()), icono,
                          guardada = opcion ? std::optional<QStyleOption>(*opcion) : std::nullopt,
                          quien = QPointer<const QWidget>(widget)] {
        return base ? base->standardIcon(icono, guardada ? &*guardada : nullptr, quien) : QIcon();
    });
}

} // namespace tavorix
