#include "clases/form_datos.h"

#include "platform/values/text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace tavorix {
namespace {

/// Marks a box that the screen disabled as it showed the row, so that it is enabled again once it may be
/// changed.
constexpr const char* apagadaPorMostrar = "apagadaPorMostrar";

/// What the user is told of a number that its field cannot hold: the box by its label, and the most it takes.
QString noCabe(const FieldBase& campo, const QWidget& caja, const Value& valor, const NumberFormat& numeros)
{
    const int decimales = campo.decimals();
    const int enteros = campo.width() - (decimales > 0 ? decimales + 1 : 0);
    const Decimal maximo =
        Decimal::parse(QString(enteros, '9') + (decimales > 0 ? '.' + QString(decimales, '9') : QString()))
            .value_or(Decimal());
    const QString etiqueta = caja.accessibleName().isEmpty() ? campo.name().toUpper() : caja.accessibleName();
    return "El número " + numeros.format(valor.toNumber(), decimales) + " no cabe en \"" + etiqueta +
           "\", que admite hasta " + numeros.format(maximo, decimales);
}

/// A frame of pages whose tabs a screen may hide: then the screen alone chooses the page on show (the
/// document cards show their model's page), and the keys that step through the tabs turn none.
class MarcoPaginas : public QTabWidget {
public:
    using QTabWidget::QTabWidget;

protected:
    void keyPressEvent(QKeyEvent* evento) override
    {
        const bool pasaPagina = (evento->modifiers() & Qt::ControlModifier) &&
                                (evento->key() == Qt::Key_Tab || evento->key() == Qt::Key_Backtab ||
                                 evento->key() == Qt::Key_PageUp || evento->key() == Qt::Key_PageDown);
        if (pasaPagina && tabBar()->isHidden()) {
            evento->ignore();
            return;
        }
        QTabWidget::keyPressEvent(evento);
    }
};

} // namespace

FormDatos::FormDatos(Contexto& app, const Table& tabla)
    : Formulario(app), cursor_(app.db, tabla), paginas_(new MarcoPaginas(this))
{
    paginas_->setObjectName("Pageframe1");
    paginas_->setDocumentMode(true);
    paginas_->setFocusPolicy(Qt::NoFocus);
    paginas_->tabBar()->setFocusPolicy(Qt::NoFocus);
    // A box that refuses to be left keeps the user on its page: another page's tab waits until it lets go.
    foco_.antesDe(paginas_->tabBar());
}

Control* FormDatos::control(const FieldBase& campo) const
{
    const auto enlace = std::ranges::find(enlaces_, &campo, &Enlace::campo);
    return enlace == enlaces_.end() ? nullptr : enlace->control;
}

void FormDatos::pagina(const QString& titulo, const Form& form)
{
    QWidget* hoja = form.construir();
    // Pages are named Page1, Page2... in order, passing over the names kept for others.
    int numero = 1;
    QString nombre;
    do
        nombre = "Page" + QString::number(numero++);
    while (reservadas_.contains(nombre) || paginas_->findChild<QWidget*>(nombre));
    hoja->setObjectName(nombre);
    paginas_->addTab(hoja, titulo);
}

Campo FormDatos::numero(const QString& etiqueta, const FieldBase& campo, const QString& mascara)
{
    return enlazar(etiqueta, campo, new CajaNumero(mascara, formatoPara(campo, app.ajustes.numeros())));
}

Campo FormDatos::campo(const QString& etiqueta, const FieldBase& campo)
{
    switch (campo.type()) {
    case Value::Type::Text:
        if (campo.isMemo())
            return memo(etiqueta, campo);
        return enlazar(etiqueta, campo, new CajaTexto(campo.width()));
    case Value::Type::Number:
        return enlazar(
            etiqueta, campo,
            new CajaNumero(campo.width(), campo.decimals(), formatoPara(campo, app.ajustes.numeros())));
    case Value::Type::Date: return enlazar(etiqueta, campo, new CajaFecha);
    case Value::Type::Logical: {
        Campo casilla = enlazar({}, campo, new Casilla(etiqueta));
        return casilla;
    }
    }
    return {};
}

Campo FormDatos::memo(const QString& etiqueta, const FieldBase& campo)
{
    return enlazar(etiqueta, campo, new CajaMemo);
}

Campo FormDatos::sigla(const FieldBase& campo)
{
    return enlazar({}, campo, new ListaSiglas);
}

Campo FormDatos::lista(const QString& etiqueta, const FieldBase& campo,
                       const std::vector<Lista::Opcion>& opciones)
{
    return enlazar(etiqueta, campo, new Lista(opciones));
}

Campo FormDatos::enlazar(const QString& etiqueta, const FieldBase& campo, Control* control, AlFoco alFoco)
{
    QWidget* widget = control->widget();
    widget->setObjectName(campo.name());
    if (!etiqueta.isEmpty())
        widget->setAccessibleName(etiqueta);
    enlaces_.push_back({&campo, control});
    control->alEditar = [this, &campo, control] { alEditar(campo, *control); };
    if (auto* fecha = dynamic_cast<CajaFecha*>(control))
        fecha->setReloj(&app.reloj);

    // Dates are read when the box is left; what names none keeps the user there, as does a number that its
    // field cannot hold.
    auto leer = [this, &campo, control]() -> bool {
        // A box switched off as the focus reached it, as a card's code box is before its row is shown, holds
        // nothing typed: what it shows must not overwrite the row.
        if (!control->widget()->isEnabled())
            return true;
        bool leido = true;
        if (auto* fecha = dynamic_cast<CajaFecha*>(control))
            leido = fecha->leer(app.dialogos);
        // A box worked out for the user keeps nobody: saving names what it cannot hold.
        if (leido && campo.type() == Value::Type::Number && campoEditable(campo) &&
            !campo.holds(control->valor())) {
            app.dialogos.aviso(noCabe(campo, *control->widget(), control->valor(), app.ajustes.numeros()));
            leido = false;
        }
        if (leido && control->valor() != fila().value(campo))
            alEditar(campo, *control);
        return leido;
    };
    auto salir = alFoco.salir;
    alFoco.salir = [leer, salir] { return leer() && (!salir || salir()); };
    foco_.vigilar(widget, std::move(alFoco));
    return {etiqueta, widget};
}

void FormDatos::alEditar(const FieldBase& campo, Control& control)
{
    foco().editando(control.widget());
    if (!editable())
        return;
    fila().setValue(campo, control.valor());
    alCambiar(campo);
}

ImportesEnMoneda& FormDatos::enMoneda(const FieldBase& moneda, std::initializer_list<const FieldBase*> importes)
{
    ImportesEnMoneda gobierno(leerMonedas(app.db));
    for (const FieldBase* importe : importes)
        if (auto* caja = dynamic_cast<CajaNumero*>(control(*importe)))
            gobierno.gobernar(caja);
    return monedas_.emplace_back(&moneda, std::move(gobierno)).second;
}

void FormDatos::exigir(const FieldBase& campo, const QString& mensaje, const QString& tituloMensaje)
{
    reglas_.push_back({&campo, mensaje, tituloMensaje, true});
}

void FormDatos::sugerir(const FieldBase& campo, const QString& pregunta, const QString& tituloMensaje)
{
    reglas_.push_back({&campo, pregunta, tituloMensaje, false});
}

void FormDatos::alSalir(const FieldBase& campo, std::function<void()> accion)
{
    if (Control* caja = control(campo))
        foco_.alSalir(caja->widget(), [this, accion = std::move(accion)] {
            if (editable())
                accion();
        });
}

void FormDatos::enfocar(const FieldBase& campo, int pagina)
{
    QWidget* donde = pagina >= 0 ? paginas_->widget(pagina) : paginas_->currentWidget();
    if (Control* caja = cajaDe(campo, donde))
        foco_.senalar(caja->widget(), [this, caja] { mostrarPagina(caja->widget()); });
}

void FormDatos::entrarEn(const FieldBase& campo)
{
    // The focus arriving enters the box, as it does when the user moves there; sent back to the box he is
    // in, since a click on a button leaves the focus where it is, he enters it again.
    if (Control* caja = cajaDe(campo, paginas_->currentWidget())) {
        mostrarPagina(caja->widget());
        QWidget* enfocada = QApplication::focusWidget();
        if (enfocada && (enfocada == caja->widget() || caja->widget()->isAncestorOf(enfocada)))
            foco_.enfocar(caja->widget());
        else
            caja->widget()->setFocus();
    }
}

Control* FormDatos::cajaDe(const FieldBase& campo, QWidget* mostrada) const
{
    // A field bound on several pages is focused on the page asked for, else on its first.
    Control* caja = nullptr;
    for (const Enlace& enlace : enlaces_) {
        if (enlace.campo != &campo)
            continue;
        if (mostrada && mostrada->isAncestorOf(enlace.control->widget()))
            return enlace.control;
        if (!caja)
            caja = enlace.control;
    }
    return caja;
}

void FormDatos::mostrarPagina(QWidget* caja)
{
    for (int i = 0; i < paginas_->count(); ++i)
        if (paginas_->widget(i)->isAncestorOf(caja))
            paginas_->setCurrentIndex(i);
}

bool FormDatos::comprobar()
{
    // A number worked out past its field, as a total of amounts that each fit in theirs, is never stored.
    for (const Enlace& enlace : enlaces_) {
        const Value valor = fila().value(*enlace.campo);
        if (enlace.campo->type() == Value::Type::Number && !enlace.campo->holds(valor)) {
            app.dialogos.aviso(noCabe(*enlace.campo, *enlace.control->widget(), valor, app.ajustes.numeros()));
            enfocar(*enlace.campo);
            return false;
        }
    }
    for (const Regla& regla : reglas_) {
        if (!isBlank(fila().value(*regla.campo).toText()))
            continue;
        if (regla.exigida) {
            app.dialogos.mostrar({regla.mensaje, regla.titulo, Icono::Stop});
            enfocar(*regla.campo);
            return false;
        }
        if (app.dialogos.mostrar({regla.mensaje, regla.titulo, Icono::Aviso, Botones::SiNo}) == Respuesta::Si) {
            enfocar(*regla.campo);
            return false;
        }
    }
    return reglas();
}

void FormDatos::refrescar()
{
    // The decimals first: a number shown in fewer would lose the rest.
    for (auto& [moneda, importes] : monedas_)
        importes.mostrarEn(fila().value(*moneda).toText());
    const bool mostrando = soloMostrar();
    for (const Enlace& enlace : enlaces_) {
        enlace.control->mostrar(fila().value(*enlace.campo));
        const bool editable = campoEditable(*enlace.campo);
        enlace.control->setSoloLectura(!editable);
        // Only what the screen itself left enabled is disabled, and only that is given back.
        const bool apagar =
            !editable && (mostrando || std::ranges::find(apagables_, enlace.campo) != apagables_.end());
        QWidget* caja = enlace.control->widget();
        if (apagar && caja->isEnabled()) {
            caja->setEnabled(false);
            caja->setProperty(apagadaPorMostrar, true);
        } else if (!apagar && caja->property(apagadaPorMostrar).toBool()) {
            caja->setEnabled(true);
            caja->setProperty(apagadaPorMostrar, false);
        }
    }
    alRefrescar();
}

void FormDatos::ordenarTabulacion()
{
    // The pages were added after the buttons: the buttons go after the last box of the last page.
    const QList<QPushButton*> botones = findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    QWidget* ultimo = nullptr;
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain())
        if (!botones.contains(widget) && (widget->focusPolicy() & Qt::TabFocus))
            ultimo = widget;
    for (QPushButton* boton : botones) {
        QWidget::setTabOrder(ultimo, boton);
        ultimo = boton;
    }
}

void FormDatos::enfocarPrimero()
{
    const auto editable = [this](const Enlace& enlace) {
        const auto* caja = qobject_cast<const QLineEdit*>(enlace.control->widget());
        return campoEditable(*enlace.campo) && enlace.control->widget()->isEnabled() &&
               !(caja && caja->isReadOnly());
    };
    // In the order the Tab key follows, the first box of the page in view that may be changed.
    QWidget* pagina = paginas_->currentWidget();
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isEnabled())
            continue;
        for (const Enlace& enlace : enlaces_) {
            QWidget* control = enlace.control->widget();
            const bool enPagina = !pagina || pagina->isAncestorOf(control) || !paginas_->isAncestorOf(control);
            if ((control == widget || control->isAncestorOf(widget)) && enPagina && editable(enlace)) {
                foco_.enfocar(control);
                return;
            }
        }
    }
    for (const Enlace& enlace : enlaces_)
        if (editable(enlace)) {
            for (int i = 0; i < paginas_->count(); ++i)
                if (paginas_->widget(i)->isAncestorOf(enlace.control->widget()))
                    paginas_->setCurrentIndex(i);
            foco_.enfocar(enlace.control->widget());
            return;
        }
}

} // namespace tavorix
