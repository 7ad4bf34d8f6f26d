/*
 * Builds the main window: a menu made from the list of menuPrincipal() and an MDI area that holds
 * the screens. The constructor sets app.alojar to a lambda that captures this window, so the
 * window must exist whenever a screen is opened through it. Closing the window asks the open
 * screens one by one, and a refusal keeps it open.
 */
#include "forms/shell/ventana_principal.h"

#include "clases/formulario.h"
#include "clases/registro.h"
#include "varios/menu.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

namespace tavorix {

VentanaPrincipal::VentanaPrincipal(Contexto& app) : app_(app), escritorio_(new QMdiArea)
{
    setObjectName("tavorix_menu");
    escritorio_->setBackground(QColor(QRgb(app.ajustes._fondo)));
    setCentralWidget(escritorio_);
    statusBar();
    crearMenu();
    ponerTitulo();
    app.alojar = [this](Formulario& formulario) { alojar(formulario); };
}

void VentanaPrincipal::crearMenu()
{
    std::map<QString, QMenu*> menus;
    // Walks the path and creates the levels still missing. The map is keyed by the path so far:
    // "A/B" uses "/A" and "/A/B", so equal names under different parents stay separate menus.
    const auto menuDe = [&](const QString& ruta) {
        QMenu* padre = nullptr;
        QString camino;
        for (const QString& parte : ruta.split('/')) {
            camino += '/' + parte;
            QMenu*& menu = menus[camino];
            if (!menu)
                menu = padre ? padre->addMenu(parte) : menuBar()->addMenu(parte);
            padre = menu;
        }
        return padre;
    };
    for (const Opcion& opcion : menuPrincipal()) {
        // The part after the last slash is the entry, the rest its menu: "A/B/C" puts "C" in the
        // menu "A/B". An entry "-" is a separator.
        const qsizetype corte = opcion.ruta.lastIndexOf('/');
        QMenu* menu = menuDe(opcion.ruta.left(corte));
        const QString texto = opcion.ruta.mid(corte + 1);
        if (texto == "-") {
            menu->addSeparator();
            continue;
        }
        QAction* accion = menu->addAction(QIcon::fromTheme(opcion.icono), texto);
        accion->setShortcut(opcion.atajo);
        // An option that names a screen is enabled only if that screen is registered; one without
        // a name is always enabled.
        accion->setEnabled(opcion.pantalla.empty() || app_.registro.existe(opcion.pantalla));
        // The lambda keeps a reference to the option, so the list must live as long as the
        // actions.
        connect(accion, &QAction::triggered, this, [this, &opcion] { opcion.abrir(app_); });
    }
    menuDe("Archivo")->addAction("Salir", QKeySequence::Quit, this, &QWidget::close);
}

Formulario* VentanaPrincipal::activa() const
{
    QMdiSubWindow* ventana = escritorio_->activeSubWindow();
    return ventana ? qobject_cast<Formulario*>(ventana->widget()) : nullptr;
}

void VentanaPrincipal::alojar(Formulario& formulario)
{
    QMdiSubWindow* ventana = escritorio_->addSubWindow(&formulario);
    // Closing the subwindow deletes it together with the form, which addSubWindow() made its
    // child; no pointer to the form may be used after that.
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->setWindowIcon(formulario.windowIcon());
    connect(&formulario, &QDialog::finished, ventana, &QMdiSubWindow::close);
    ventana->show();
    ventana->adjustSize();
}

void VentanaPrincipal::ponerTitulo()
{
    const QString titulo = app_.encargo.titulo.trimmed();
    setWindowTitle(":: TAVORIX 2002 :: " + (titulo.isEmpty() ? QString() : '[' + titulo + ']'));
}

bool VentanaPrincipal::cerrarTodo()
{
    // subWindowList() returns a copy, so closing windows does not disturb the loop. Each one is
    // brought to the front before it may ask something. The first refusal stops the loop, and the
    // screens already closed stay closed.
    for (QMdiSubWindow* ventana : escritorio_->subWindowList()) {
        escritorio_->setActiveSubWindow(ventana);
        if (!ventana->close())
            return false;
    }
    return true;
}

void VentanaPrincipal::closeEvent(QCloseEvent* event)
{
    if (cerrarTodo())
        event->accept();
    else
        event->ignore();
}

} // namespace tavorix
