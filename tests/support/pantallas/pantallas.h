#pragma once

#include "clases/dialogos_qt.h"
#include "clases/ficha.h"
#include "clases/form_datos.h"
#include "clases/lista.h"
#include "clases/pantallas/directorio.h"
#include "clases/registro.h"
#include "support/practica/practica.h"
#include "varios/menu.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QHeaderView>
#include <QTreeWidget>

namespace tavorix {
class VentanaPrincipal;
}

class QLineEdit;
class QMenu;
class QMenuBar;

namespace tavorix::test {

/// For tests that drive screens: the sample practice, every screen registered, and scripted dialogs.
class ConPantallas : public testing::Test {
protected:
    ConPantallas();

    /// Makes the screen and shows it, as the user would see it, with the focus where it starts.
    template <class Peticion, class Resultado>
    std::unique_ptr<Formulario> abrir(Pantalla<Peticion, Resultado> pantalla, const Peticion& peticion = {})
    {
        std::unique_ptr<Formulario> formulario = registro.crear(app, pantalla, peticion);
        mostrar(formulario.get());
        return formulario;
    }

    template <class Screen>
    std::unique_ptr<Screen> abrirFicha(Ficha pantalla, const Apertura& apertura)
    {
        std::unique_ptr<Formulario> formulario = abrir(pantalla, apertura);
        if (!dynamic_cast<Screen*>(formulario.get()))
            return nullptr;
        return std::unique_ptr<Screen>(static_cast<Screen*>(formulario.release()));
    }

    /// The directory's list of the request, shown.
    std::unique_ptr<FormLista> abrirLista(const pantallas::PeticionDirectorio& peticion);

    QTemporaryDir carpeta;
    Guion guion;
    Registro registro;
    Contexto app{guion, registro};

private:
    static void mostrar(Formulario* formulario);
};

/// For tests that go through the main window: its menu entries chosen as the user chooses them.
class ConVentana : public ConPantallas {
protected:
    ConVentana();
    ~ConVentana() override;

    /// Chooses the entry of the main window's menu, as a click on it would; the window is made at the first.
    void elegirDelMenu(const QString& ruta);
    /// The entry as the menu offers it now, or null.
    QAction* entradaDelMenu(const QString& ruta);

    /// The visible screen of that class, as the menu left it.
    template <class Screen>
    Screen* abierta() const
    {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* pantalla = dynamic_cast<Screen*>(widget); pantalla && pantalla->isVisible())
                return pantalla;
        return nullptr;
    }

    std::unique_ptr<VentanaPrincipal> ventana;
};

/// A screen that closes as soon as it is shown, answering what the test gave it: it stands in for a
/// calculator or any other screen whose answer the screen under test uses.
class Contesta : public Formulario {
public:
    Contesta(Contexto& app, std::any respuesta) : Formulario(app) { setResultado(std::move(respuesta)); }

protected:
    void alMostrar() override;
};

/// Shows the window and makes it the active one, as the main window is when the program starts.
void mostrarActiva(QWidget& ventana);

/// Types the text into whatever has the focus, a key at a time, as a keyboard would.
void teclear(const QString& texto);

/// Presses a key, with modifiers, on whatever has the focus.
void pulsar(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);

/// Clicks the button with the mouse.
void clic(QAbstractButton* boton);

/// Clicks a cell of a grid with the mouse, as the user picks a row.
void clicCelda(QAbstractItemView* vista, int fila, int columna = 0);

/// Picks the row a list stands on with its Aceptar, or with Cerrar where the list shows no Aceptar; Enter in
/// the grid only goes on to the next column.
void aceptarLista(QWidget& lista);

/// Clicks a node of a tree with the mouse, twice for a double click.
void clicNodo(QTreeWidget* arbol, QTreeWidgetItem* nodo, bool doble = false);

/// Clicks a section of a list's header with the mouse.
void clicCabecera(QHeaderView* cabecera, int seccion);

/// The line box of the field, or null when its control is another kind of box.
QLineEdit* cajaDeCampo(FormDatos& form, const FieldBase& campo);

/// Types over what the field's box holds, everything in it selected and deleted first, and leaves the box with
/// Tab, as a user changing the field does.
void escribirEnCampo(FormDatos& form, const FieldBase& campo, const QString& texto);

/// Clicks into the box, replaces its whole text by typing (an empty one deletes it) and leaves it with Tab.
void reescribir(QLineEdit* caja, const QString& texto);

/// The trimmed text of the screen's line box of that name, or "<name?>" when it has none.
QString textoDeCaja(QWidget& pantalla, const char* nombre);

/// Clicks the tab of that page of the screen's page frame: the one of that name, or the first.
void clicPestana(QWidget& pantalla, int pagina, const char* marco = nullptr);

/// Runs `accion` on the next modal window that opens, once it is shown; for dialogs that wait for the user.
/// A window that opens only after the test has ended is left alone. Without an action, gives up the waits set
/// before and not yet answered.
void alAbrirse(std::function<void(QWidget& ventana)> accion);

/// When the Word document settings open next, names this file as the destination and accepts them.
void alGuardarComo(const QString& destino);

/// Where the focus is: its objectName, or that of the nearest parent that has one.
QString enfocado();

/// Clicks the close box that the window manager draws on a window of its own, whatever the window asked for:
/// true when the window lets itself be closed.
bool cierraConLaCajaDelGestor(QWidget& ventana);

/// The entry or submenu of the menu bar's path, its texts as shown without their access marks.
QAction* entradaDeMenu(const QMenuBar& barra, const QStringList& ruta);

/// Opens the menus of the path with the mouse, as far as they open, and clicks its last entry; the last menu
/// shown, none when the path is not there.
QMenu* elegirEnMenu(QMenuBar& barra, const QStringList& ruta);

/// Closes the menus left open.
void cerrarMenus();

/// Clicks a date box's button and runs `accion` on the calendar that drops, once it has the keys; whatever the
/// keys did, the calendar is not left waiting.
void alCaerCalendario(QAbstractButton* boton, const std::function<void(QWidget& calendario)>& accion);

/// A small picture of one colour as a currency's row keeps it: a PNG in Base64.
QString cuadroEnBase64(QColor color);

/// A desktop with no screen open, for the menu's entries that are run without the main window.
class SinVentanas : public Escritorio {
public:
    Formulario* activa() const override { return nullptr; }
    bool abierta(std::string_view) const override { return false; }
    bool conTitulo(const QString&) const override { return false; }
    void enPantalla(Comando) override {}
    void editar(Edicion) override {}
    void ventanas(Ventanas) override {}
    void salir() override {}
};

/// Notes every window that is shown, but for the screen itself and the passing ones (menus, tips, pop-ups).
class VentanasSueltas : public QObject {
public:
    explicit VentanasSueltas(const QWidget*& pantalla);
    ~VentanasSueltas() override;
    QStringList vistas;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    const QWidget*& pantalla_;
};

/// The program's own message boxes, each answered with Enter, its proposed button, once it shows; what they
/// said is kept.
class ConEnter : public DialogosQt {
public:
    QStringList vistos;

    Respuesta mostrar(const Mensaje& mensaje) override;
    void nota(const QString&, std::chrono::milliseconds) override {}
};

} // namespace tavorix::test
