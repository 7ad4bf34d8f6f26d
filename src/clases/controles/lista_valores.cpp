#include "clases/controles/lista_valores.h"

#include "clases/colocacion.h"

#include <QDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace tavorix {
namespace {

/// Enter in the list closes it with what has been chosen so far.
class EnterCierra : public QObject {
public:
    explicit EnterCierra(QDialog& ventana) : QObject(&ventana), ventana_(ventana) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                ventana_.accept();
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QDialog& ventana_;
};

} // namespace

std::optional<QString> elegirDeLista(QWidget& junto, QRect caja, const QStringList& valores,
                                     const QString& actual)
{
    QDialog ventana(&junto, Qt::Popup | Qt::FramelessWindowHint);
    ventana.setObjectName("fromselector");
    auto* lista = new QListWidget;
    lista->setObjectName("Lista");
    QFont letra = lista->font();
    letra.setPointSize(8);
    lista->setFont(letra);
    lista->addItems(valores);
    if (!valores.isEmpty())
        lista->setCurrentRow(0);
    auto* marco = new QVBoxLayout(&ventana);
    marco->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(lista);

    QString seleccion = actual;
    QObject::connect(lista, &QListWidget::currentTextChanged, &ventana,
                     [&seleccion](const QString& texto) { seleccion = texto; });
    QObject::connect(lista, &QListWidget::itemClicked, &ventana, [&](QListWidgetItem* elemento) {
        seleccion = elemento->text();
        ventana.accept();
    });
    lista->installEventFilter(new EnterCierra(ventana));

    // Under the box, inside the main window; where it has no room below, beside the box with its bottom on the
    // main window's, and where there is none to the right either, to the left of the box.
    const QRect area = areaDeDesplegable(junto);
    const QPoint esquina = junto.mapToGlobal(caja.bottomLeft());
    const QSize tamano(std::max(caja.width(), 200), std::min(lista->sizeHintForRow(0) * 12 + 8, 240));
    QRect sitio(esquina + QPoint(0, 1), tamano);
    bool alLado = false;
    if (sitio.bottom() > area.bottom()) {
        sitio.moveBottom(area.bottom());
        sitio.translate(caja.width(), 0);
        alLado = true;
    }
    if (sitio.right() > area.right())
        sitio.translate(-(sitio.width() + (alLado ? caja.width() : 0)), 0);
    ventana.setGeometry(sitio);
    lista->setFocus();
    if (ventana.exec() != QDialog::Accepted)
        return std::nullopt;
    return seleccion;
}

} // namespace tavorix
