#pragma once

#include "varios/menu.h"

#include <QDateTime>
#include <QImage>
#include <QMainWindow>

#include <optional>
#include <utility>

class QMdiArea;
class QMdiSubWindow;

namespace tavorix {

class BarraHerramientas;
class Formulario;

/// The main window: the menu, the toolbar, and the screens that work inside it over the wallpaper.
class VentanaPrincipal : public QMainWindow, public Escritorio {
    Q_OBJECT

public:
    explicit VentanaPrincipal(Contexto& app);
    ~VentanaPrincipal() override;

    Formulario* activa() const override;
    bool abierta(std::string_view pantalla) const override;
    bool conTitulo(const QString& principio) const override;
    void enPantalla(Comando comando) override;
    void editar(Edicion edicion) override;
    void ventanas(Ventanas orden) override;
    void salir() override;

    void alojar(Formulario& formulario);
    void ponerTitulo();

    /// Follows the settings: background, wallpaper and the toolbar.
    void aplicarAjustes();

    /// Enables each entry of the menu and the toolbar as the open screens and the user's rights allow.
    void actualizar();

    BarraHerramientas* barra() const { return barra_; }
    QAction* accion(const QString& ruta) const; ///< the menu entry of that path, without its marks

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Updates as `actualizar`, once the event that asked for it has settled: the focus and the screens that
    /// open and close move while a window is torn down.
    void actualizarLuego();
    /// Places a screen in the work area: `deNuevo` as it asks, centred; otherwise where it stands, inside.
    void colocar(QMdiSubWindow& ventana, bool deNuevo);
    /// Lays the screens shown side by side, as tiles of the work area, each wholly inside it.
    void organizar();
    /// Brings the next screen shown to the front when the one in front was hidden or closed: the desk would
    /// leave none in front, or one the user hid, while others are in sight.
    void alFrenteLaSiguiente();
    void crearMenu();
    void ponerFondo();
    void ponerFondo(const QString& tapiz, int fondo);
    bool cerrarTodo(bool preguntar);
    std::vector<Formulario*> pantallas() const;

    Contexto& app_;
    QMdiArea* escritorio_;
    BarraHerramientas* barra_ = nullptr;
    bool trasDialogo_ = false;  ///< left for a message or a file dialog, whose closing brings nobody back
    bool trasPantalla_ = false; ///< left for a modal screen
    std::vector<Opcion> menu_;
    std::vector<std::pair<QAction*, const Opcion*>> acciones_;
    std::vector<std::pair<QMenu*, QString>> pads_; ///< each pad of the menu bar with its title as written
    std::vector<std::pair<QMenu*, std::string>> submenus_;     ///< each submenu disabled while a screen is open
    mutable std::optional<std::vector<Formulario*>> abiertas_; ///< the open screens, while entries follow them
    bool saliendo_ = false;
    bool actualizacionPedida_ = false;
    QString nombreTapiz_;  ///< the wallpaper shown, which a preview may have changed
    int fondo_ = 0xFFFFFF; ///< the colour shown where there is no wallpaper
    QImage tapiz_;
    std::pair<QDateTime, qint64> selloTapiz_{QDateTime(),
                                             -1}; ///< when the wallpaper's file was written, its size
};

} // namespace tavorix
