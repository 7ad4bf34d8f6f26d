// Every screen against its table: each file of tablas/ is a test, which opens the screen in each of the
// table's modes on a fresh sample practice and compares every row with the real widget.

#include "aperturas.h"
#include "propiedades.h"
#include "tabla.h"

#include "support/pantallas/pantallas.h"
#include "support/rutas.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <map>

namespace tavorix::test::conformidad {
namespace {

/// The sample practice over the tables an installation ships with, its user allowed everything; the screens
/// it puts inside the main window are noted, and shown as windows of their own.
class Mesa : public ConPantallas {
public:
    Mesa()
    {
        cargarReferencia(app);
        app.usuario = {.id = app.ajustes._usuariocomandos,
                       .identificado = true,
                       .supervisor = true,
                       ._user_add = true,
                       ._user_edit = true,
                       ._user_del = true,
                       ._user_print = true};
        app.alojar = [this](Formulario& formulario) {
            alojadas.emplace_back(&formulario);
            formulario.show();
        };
    }
    void TestBody() override {}

    using ConPantallas::app;
    using ConPantallas::registro;

    std::unique_ptr<Formulario> crear(const Tabla& tabla, const Modo& modo, QString& error)
    {
        const std::string nombre = tabla.pantalla.toStdString();
        switch (modo.apertura) {
        case Modo::Apertura::Ficha: {
            static const std::map<QString, Accion> acciones{{"Nuevo", Accion::Nuevo},
                                                            {"Editar", Accion::Editar},
                                                            {"Ver", Accion::Ver},
                                                            {"Borrar", Accion::Borrar}};
            Apertura apertura{.opcion = acciones.at(modo.accion), .codigo = modo.codigo};
            // A card of what hangs on a commission opens on the commission its sample names.
            const std::any muestra = registro.muestra(nombre);
            if (const auto* deMuestra = std::any_cast<Apertura>(&muestra))
                apertura.encargo = deMuestra->encargo;
            if (!registro.admite<Apertura>(nombre))
                error = "the screen takes no card's opening";
            else
                return registro.crear(app, nombre, std::any(apertura));
            return nullptr;
        }
        case Modo::Apertura::Muestra: return registro.crearMuestra(app, nombre);
        case Modo::Apertura::Vacia: return registro.crearSinDatos(app, nombre);
        case Modo::Apertura::Especial:
            if (const AperturaEspecial::Fabrica* fabrica = AperturaEspecial::buscar(modo.accion.toStdString()))
                return (*fabrica)(app);
            error = "no special opening is named " + modo.accion;
            return nullptr;
        }
        return nullptr;
    }

    std::vector<QPointer<Formulario>> alojadas;
};

void mostrar(QWidget& ventana)
{
    ventana.show();
    ventana.activateWindow();
    QApplication::setActiveWindow(&ventana);
    QApplication::processEvents();
}

/// Closes a window the test opened, asking nothing.
void cerrar(QWidget* ventana)
{
    if (!ventana)
        return;
    if (auto* formulario = qobject_cast<Formulario*>(ventana))
        formulario->terminar();
    else if (auto* dialogo = qobject_cast<QDialog*>(ventana))
        dialogo->done(QDialog::Rejected);
    else
        ventana->close();
    QApplication::processEvents();
}

QList<QWidget*> ventanasVisibles()
{
    QList<QWidget*> visibles;
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana->isVisible() && qobject_cast<Formulario*>(ventana))
            visibles << ventana;
    return visibles;
}

struct Vista {
    QWidget* ventana;
    Como como;
};

/// Runs the steps from `paso` on, each on the window the steps before it left in front, then `alFinal`.
/// A step that opens a dialog holds it open while the rest run, and closes it after.
class Recorrido {
public:
    Recorrido(Mesa& mesa, const Modo& modo, std::function<void(const Vista&)> alFinal, std::string lugar)
        : mesa_(mesa), modo_(modo), alFinal_(std::move(alFinal)), lugar_(std::move(lugar))
    {}

    void seguir(const Vista& vista, size_t paso)
    {
        // What a step set going (a check that runs on a timer, a list that fills) settles before the next.
        if (paso > 0)
            QTest::qWait(50);
        if (paso == modo_.pasos.size()) {
            alFinal_(vista);
            return;
        }
        const Paso& p = modo_.pasos[paso];
        if (p.tipo == Paso::Tipo::Pulsar) {
            const QKeyCombination tecla = QKeySequence::fromString(p.objeto, QKeySequence::PortableText)[0];
            pulsar(tecla.key(), tecla.keyboardModifiers());
            seguir(vista, paso + 1);
            return;
        }
        QWidget* control = buscar(*vista.ventana, p.objeto);
        if (!control) {
            ADD_FAILURE() << lugar_ << ": step " << paso + 1 << ": there is no control "
                          << p.objeto.toStdString();
            return;
        }
        traerAlFrente(*vista.ventana, *control);
        switch (p.tipo) {
        case Paso::Tipo::Clic:
            clicar(*control);
            seguir(vista, paso + 1);
            return;
        case Paso::Tipo::Teclas:
            clicar(*control);
            teclear(p.texto);
            seguir(vista, paso + 1);
            return;
        case Paso::Tipo::Desde: desde(*control, paso); return;
        case Paso::Tipo::Pulsar: return;
        }
    }

private:
    void desde(QWidget& control, size_t paso)
    {
        // Guarded: the dialog stood in may close and the next open at its very address.
        const QPointer<QWidget> antes = QApplication::activeModalWidget();
        const QList<QWidget*> visibles = ventanasVisibles();
        const size_t alojadas = mesa_.alojadas.size();
        bool visto = false;
        QTimer reloj;
        reloj.setInterval(5);
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            // A dialog, or a pop-up that waits for its choice, as a calendar that drops from its box.
            QWidget* dialogo = QApplication::activePopupWidget();
            if (!dialogo)
                dialogo = QApplication::activeModalWidget();
            if (!dialogo || dialogo == antes.data() || !dialogo->isVisible())
                return;
            reloj.stop();
            visto = true;
            QPointer<QWidget> abierto(dialogo);
            mostrar(*dialogo);
            seguir({dialogo, Como::Modal}, paso + 1);
            cerrar(abierto);
        });
        reloj.start();
        clicar(control);
        if (const QString& texto = modo_.pasos[paso].texto; !texto.isEmpty())
            teclear(texto);
        // A window that the click opens modelessly, or that opens a moment later.
        const auto nueva = [&]() -> std::optional<Vista> {
            if (mesa_.alojadas.size() > alojadas && mesa_.alojadas.back())
                return Vista{mesa_.alojadas.back(), Como::Alojada};
            for (QWidget* ventana : ventanasVisibles())
                if (!visibles.contains(ventana))
                    return Vista{ventana, Como::Propia};
            return std::nullopt;
        };
        QElapsedTimer espera;
        espera.start();
        while (!visto && !nueva() && espera.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        reloj.stop();
        if (visto)
            return;
        if (const std::optional<Vista> vista = nueva()) {
            QPointer<QWidget> abierta(vista->ventana);
            mostrar(*vista->ventana);
            seguir(*vista, paso + 1);
            cerrar(abierta);
            return;
        }
        ADD_FAILURE() << lugar_ << ": step " << paso + 1 << ": clicking " << control.objectName().toStdString()
                      << " opens no window";
    }

    Mesa& mesa_;
    const Modo& modo_;
    std::function<void(const Vista&)> alFinal_;
    std::string lugar_;
};

/// How the main menu shows the screen: the way of the first entry that opens it, or Desconocido.
Como comoLoAbreElMenu(const QString& pantalla)
{
    Mesa mesa;
    SinVentanas escritorio;
    const std::string nombre = pantalla.toStdString();
    const auto esElla = [&](QWidget* ventana) { return ventana && ventana->property("pantalla") == pantalla; };
    for (const Opcion& opcion : menuPrincipal(mesa.app)) {
        if (opcion.pantalla != nombre || !opcion.abrir)
            continue;
        Como como = Como::Desconocido;
        QTimer reloj;
        reloj.setInterval(5);
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            QWidget* dialogo = QApplication::activeModalWidget();
            if (!dialogo || !dialogo->isVisible())
                return;
            if (esElla(dialogo))
                como = Como::Modal;
            cerrar(dialogo);
        });
        const QList<QWidget*> visibles = ventanasVisibles();
        reloj.start();
        opcion.abrir(mesa.app, escritorio);
        reloj.stop();
        QApplication::processEvents();
        for (const QPointer<Formulario>& alojada : mesa.alojadas)
            if (esElla(alojada))
                como = Como::Alojada;
        for (QWidget* ventana : ventanasVisibles())
            if (!visibles.contains(ventana) && esElla(ventana) && como == Como::Desconocido)
                como = Como::Propia;
        for (QWidget* ventana : ventanasVisibles())
            if (!visibles.contains(ventana))
                cerrar(ventana);
        if (como != Como::Desconocido)
            return como;
    }
    return Como::Desconocido;
}

/// Rows that type into their box come last, so that what they type changes nothing that other rows read.
bool teclea(const Fila& fila)
{
    return fila.propiedad == "acepta" || fila.propiedad == "longitud";
}

void comprobarFilas(const Tabla& tabla, const Modo& modo, const Vista& vista)
{
    std::vector<const Fila*> filas;
    for (const Fila& fila : tabla.filas)
        if (fila.en(modo.nombre))
            filas.push_back(&fila);
    // The window first, as it stands when shown (its focus above all); then the controls.
    std::ranges::stable_sort(
        filas, {}, [](const Fila* fila) { return fila->control != "ventana" ? 1 + teclea(*fila) : 0; });
    for (const Fila* fila : filas) {
        const std::string donde = tabla.archivo.toStdString() + ':' + std::to_string(fila->linea) + ": mode " +
                                  modo.nombre.toStdString() + ", " + fila->control.toStdString() + ' ' +
                                  fila->propiedad.toStdString();
        Lectura leida;
        if (fila->control == "ventana") {
            leida = deVentana(*vista.ventana, vista.como, fila->propiedad);
        } else if (QWidget* control = buscar(*vista.ventana, fila->control)) {
            leida = deControl(*vista.ventana, *control, fila->propiedad, fila->valores);
        } else {
            ADD_FAILURE() << donde << ": there is no control of that name";
            continue;
        }
        const QString esperado = fila->valores.back();
        if (!leida.error.isEmpty())
            ADD_FAILURE() << donde << ": " << leida.error.toStdString();
        else if (leida.valor != esperado)
            ADD_FAILURE() << donde << ": expected \"" << esperado.toStdString() << "\", found \""
                          << leida.valor.toStdString() << '"';
    }
}

/// The access keys the user can reach on the window as it stands: each visible control's underlined letter, as
/// a button, a check box, a label before its box or a page's tab shows it.
std::multimap<QString, QString> teclasDeAcceso(QWidget& ventana)
{
    std::multimap<QString, QString> teclas;
    const auto anotar = [&](const QString& texto, const QString& quien) {
        if (const QKeySequence tecla = QKeySequence::mnemonic(texto); !tecla.isEmpty())
            teclas.emplace(tecla.toString(), quien + " \"" + texto + '"');
    };
    for (QWidget* control : ventana.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&ventana) || control->window() != &ventana)
            continue;
        if (auto* boton = qobject_cast<QAbstractButton*>(control))
            anotar(boton->text(), boton->objectName());
        else if (auto* etiqueta = qobject_cast<QLabel*>(control);
                 etiqueta && etiqueta->textFormat() != Qt::RichText &&
                 !(etiqueta->textFormat() == Qt::AutoText && Qt::mightBeRichText(etiqueta->text())))
            // A label's key takes the user to its box: without one it would take him nowhere.
            anotar(etiqueta->text(), etiqueta->objectName() + (etiqueta->buddy() ? "" : " (to no box)"));
        else if (auto* paginas = qobject_cast<QTabWidget*>(control))
            for (int i = 0; i < paginas->count(); ++i)
                if (paginas->isTabVisible(i))
                    anotar(paginas->tabText(i), paginas->objectName());
    }
    return teclas;
}

/// An access key that two controls of one window share only moves the focus between them: each must be the
/// only one that has it, so that it presses its button.
void comprobarTeclas(const std::string& lugar, QWidget& ventana)
{
    const std::multimap<QString, QString> teclas = teclasDeAcceso(ventana);
    for (auto it = teclas.begin(); it != teclas.end(); it = teclas.upper_bound(it->first)) {
        if (teclas.count(it->first) < 2 && !it->second.contains(" (to no box)"))
            continue;
        std::string quienes;
        for (auto [desde, hasta] = teclas.equal_range(it->first); desde != hasta; ++desde)
            quienes += ' ' + desde->second.toStdString();
        ADD_FAILURE() << lugar << ": " << it->first.toStdString() << " is the access key of" << quienes;
    }
}

void comprobarModo(const Tabla& tabla, const Modo& modo, const std::function<Como()>& comoDelMenu)
{
    const std::string lugar =
        tabla.archivo.toStdString() + ':' + std::to_string(modo.linea) + ": mode " + modo.nombre.toStdString();
    Mesa mesa;
    // A window that the screen opens as it is made or shown would wait for an answer no table gives.
    QTimer vigia;
    vigia.setInterval(5);
    // The screen itself, modal as the menu opens it, is the one window that may stand once it is shown.
    const QWidget* propia = nullptr;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (QWidget* dialogo = QApplication::activeModalWidget(); dialogo && dialogo != propia) {
            ADD_FAILURE() << lugar << ": the screen opens " << dialogo->objectName().toStdString()
                          << " as it opens; reach the mode from there with desde";
            cerrar(dialogo);
        }
    });
    vigia.start();
    QString error;
    std::unique_ptr<Formulario> formulario = mesa.crear(tabla, modo, error);
    if (!formulario) {
        ADD_FAILURE() << lugar << ": "
                      << (error.isEmpty() ? "the screen " + tabla.pantalla.toStdString() + " does not open"
                                          : error.toStdString());
        return;
    }
    if (formulario->cerradoAlAbrir()) {
        ADD_FAILURE() << lugar << ": the screen closes as it opens";
        return;
    }
    propia = formulario.get();
    // The screen itself is shown the way the menu shows it; it is only asked when a row needs it, and before
    // the screen is shown, since asking opens and closes windows of its own that take the activation away.
    const bool abreOtra =
        std::ranges::any_of(modo.pasos, [](const Paso& paso) { return paso.tipo == Paso::Tipo::Desde; });
    const bool hace = std::ranges::any_of(tabla.filas, [&](const Fila& fila) {
        return fila.en(modo.nombre) && fila.control == "ventana" &&
               (fila.propiedad == "modal" || fila.propiedad == "botones");
    });
    // The menu's own windows are its business, not the screen's.
    vigia.stop();
    const Como como = !abreOtra && hace ? comoDelMenu() : Como::Desconocido;
    vigia.start();
    mostrar(*formulario);
    vigia.stop();
    Recorrido recorrido(
        mesa, modo,
        [&](const Vista& vista) {
            comprobarFilas(tabla, modo, vista);
            comprobarTeclas(lugar, *vista.ventana);
        },
        lugar);
    recorrido.seguir({formulario.get(), como}, 0);
    for (const QPointer<Formulario>& alojada : mesa.alojadas)
        cerrar(alojada);
    formulario->terminar();
    formulario.reset();
    QApplication::processEvents();
}

class PruebaDeTabla : public testing::Test {
public:
    explicit PruebaDeTabla(QString ruta) : ruta_(std::move(ruta)) {}

    void TestBody() override
    {
        const TablaLeida leida = leerArchivo(ruta_);
        ASSERT_TRUE(leida.tabla) << leida.error.toStdString();
        const Tabla& tabla = *leida.tabla;
        std::optional<Como> delMenu;
        const auto comoDelMenu = [&] {
            if (!delMenu)
                delMenu = comoLoAbreElMenu(tabla.pantalla);
            return *delMenu;
        };
        for (const Modo& modo : tabla.modos)
            comprobarModo(tabla, modo, comoDelMenu);
    }

private:
    QString ruta_;
};

/// Each table is a test of its own, named after its file.
const bool registradas = [] {
    const QDir carpeta(sourcePath("tests/conformidad/tablas"));
    for (const QString& archivo : carpeta.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
        const QString ruta = carpeta.filePath(archivo);
        const std::string nombre = QFileInfo(archivo).completeBaseName().toStdString();
        testing::RegisterTest("Tabla", nombre.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                              [ruta]() -> testing::Test* { return new PruebaDeTabla(ruta); });
    }
    return true;
}();

} // namespace
} // namespace tavorix::test::conformidad
