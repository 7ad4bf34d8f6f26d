#include "clases/ficha.h"

#include "platform/values/text.h"
#include "prgs/database/actualizar.h"
#include "prgs/database/numeracion.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavorix {
namespace {

const FieldBase& campoClave(const Table& tabla, const FormPlantilla::Clave& clave)
{
    if (clave.campo)
        return *clave.campo;
    const FieldBase* codigo = tabla.field(u"codigo");
    if (!codigo)
        throw Failure("La tabla " + tabla.name() + " no tiene el campo codigo");
    return *codigo;
}

} // namespace

FormPlantilla::FormPlantilla(Contexto& app, const Table& tabla, const Apertura& apertura, Clave clave)
    : Formulario(app),
      tabla_(tabla),
      apertura_(apertura),
      clave_(std::move(clave)),
      cursor_(app.db, tabla),
      paginas_(new QTabWidget),
      codigo_(new CajaTexto(5))
{
    clave_.campo = &campoClave(tabla, clave_);
    setResultado(QString());
    setWindowIcon(QIcon::fromTheme("document-edit"));

    auto* marco = new QVBoxLayout(this);
    auto* cabecera = new QHBoxLayout;
    auto* etiqueta = new QLabel("Código");
    etiqueta->setBuddy(codigo_);
    codigo_->setObjectName("Codigocontador1");
    cabecera->addWidget(etiqueta);
    cabecera->addWidget(codigo_);
    cabecera->addStretch(1);
    marco->addLayout(cabecera);
    paginas_->setObjectName("Pageframe1");
    paginas_->setDocumentMode(true);
    paginas_->setFocusPolicy(Qt::NoFocus);
    paginas_->tabBar()->setFocusPolicy(Qt::NoFocus);
    marco->addWidget(paginas_, 1);

    auto* botones = new QHBoxLayout;
    botones->addWidget(nuevoBoton("Cmdeliminar1", "&Eliminar", "edit-delete"));
    botones->addWidget(nuevoBoton("Cmdimprimir1", "&Imprimir", "document-print"));
    botones->addStretch(1);
    botones->addWidget(nuevoBoton("Cmdvalidar1", "&Validar", "document-save"));
    botones->addWidget(nuevoBoton("Cmdaceptar1", "&Aceptar", "dialog-ok"));
    botones->addWidget(nuevoBoton("Cmdcancelar1", "&Cancelar", "dialog-cancel"));
    botones->addWidget(nuevoBoton("Cmdsalir1", "&Salir", "application-exit"));
    marco->addLayout(botones);
    for (const char* oculto : {"Cmdeliminar1", "Cmdimprimir1", "Cmdvalidar1", "Cmdsalir1"})
        boton(oculto)->hide();

    connect(boton("Cmdaceptar1"), &QPushButton::clicked, this, [this] { aceptar(); });
    connect(boton("Cmdvalidar1"), &QPushButton::clicked, this, [this] { validar(); });
    connect(boton("Cmdcancelar1"), &QPushButton::clicked, this, [this] { cancelar(); });
    connect(boton("Cmdeliminar1"), &QPushButton::clicked, this, &FormPlantilla::eliminar);
    connect(boton("Cmdsalir1"), &QPushButton::clicked, this, &FormPlantilla::salir);
    connect(boton("Cmdimprimir1"), &QPushButton::clicked, this, &FormPlantilla::imprimir);

    enlazar({}, *clave_.campo, codigo_, {[this] { entrarEnCodigo(); }, [this] { return salirDeCodigo(); }});
    connect(codigo_, &QLineEdit::textEdited, this, [this] {
        if (QPushButton* validar = boton("Cmdvalidar1"); validar && !validar->isHidden())
            validar->setEnabled(true);
    });
    abrir();
}

QPushButton* FormPlantilla::nuevoBoton(const QString& nombre, const QString& texto, const QString& icono)
{
    auto* boton = new QPushButton(QIcon::fromTheme(icono), texto);
    boton->setObjectName(nombre);
    boton->setAutoDefault(false);
    // A click leaves the focus where it is, so the box being typed in is left once, by the button's action.
    boton->setFocusPolicy(Qt::TabFocus);
    return boton;
}

QPushButton* FormPlantilla::boton(const QString& nombre) const
{
    return findChild<QPushButton*>(nombre);
}

Control* FormPlantilla::control(const FieldBase& campo) const
{
    const auto enlace = std::ranges::find(enlaces_, &campo, &Enlace::campo);
    return enlace == enlaces_.end() ? nullptr : enlace->control;
}

QString FormPlantilla::valorSalida() const
{
    const QString* valor = std::any_cast<QString>(&resultado());
    return valor ? *valor : QString();
}

void FormPlantilla::abrir()
{
    const Derecho derecho = accion() == Accion::Nuevo    ? Derecho::Agregar
                            : accion() == Accion::Editar ? Derecho::Editar
                                                         : Derecho::Borrar;
    if (accion() != Accion::Ver && !app.puede(derecho)) {
        cerrarAlAbrir();
        return;
    }
    if (accion() == Accion::Nuevo) {
        cursor_.append();
        return;
    }
    // An empty code finds the first record, as the list's first row.
    const QString& codigo = apertura_.codigo;
    cursor_.load(codigo.isEmpty() ? Filter().orderBy(*clave_.campo) : where(*clave_.campo, codigo));
    if (!cursor_.isEmpty()) {
        while (cursor_.size() > 1)
            cursor_.remove(1);
        return;
    }
    if (clave_.avisarSiFalta)
        app.dialogos.mostrar({accion() == Accion::Editar ? "Código desconocido." : "Código desconocido",
                              "Error de búsqueda", Icono::Stop});
    cerrarAlAbrir();
}

void FormPlantilla::ordenarTabulacion()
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

void FormPlantilla::alMostrar()
{
    paginas_->tabBar()->setVisible(paginas_->count() > 1);
    ordenarTabulacion();
    refrescar();
    if (!editable())
        hacerSoloLectura();
    if (accion() == Accion::Nuevo && codigo_->text().isEmpty()) {
        codigo_->setEnabled(true);
        foco_.enfocar(codigo_);
    } else {
        codigo_->setEnabled(false);
        focusNextChild();
    }
}

void FormPlantilla::hacerSoloLectura()
{
    for (const Enlace& enlace : enlaces_)
        enlace.control->setSoloLectura(true);
    for (auto* vista : findChildren<QAbstractItemView*>())
        vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (auto* boton : findChildren<QAbstractButton*>())
        if (qobject_cast<QPushButton*>(boton) || qobject_cast<QToolButton*>(boton))
            boton->hide();
    boton("Cmdsalir1")->show();
    if (accion() == Accion::Borrar)
        boton("Cmdeliminar1")->show();
}

void FormPlantilla::pagina(const QString& titulo, const Form& form)
{
    QWidget* hoja = form.construir();
    hoja->setObjectName("Page" + QString::number(paginas_->count() + 1));
    paginas_->addTab(hoja, titulo);
}

Campo FormPlantilla::campo(const QString& etiqueta, const FieldBase& campo)
{
    switch (campo.type()) {
    case Value::Type::Text:
        if (campo.isMemo())
            return memo(etiqueta, campo);
        return enlazar(etiqueta, campo, new CajaTexto(campo.width()));
    case Value::Type::Number:
        return enlazar(etiqueta, campo, new CajaNumero(campo.width(), campo.decimals(), app.ajustes.numeros()));
    case Value::Type::Date: return enlazar(etiqueta, campo, new CajaFecha);
    case Value::Type::Logical: {
        Campo casilla = enlazar({}, campo, new Casilla(etiqueta));
        return casilla;
    }
    }
    return {};
}

Campo FormPlantilla::memo(const QString& etiqueta, const FieldBase& campo)
{
    return enlazar(etiqueta, campo, new CajaMemo);
}

Campo FormPlantilla::sigla(const FieldBase& campo)
{
    std::vector<Lista::Opcion> opciones;
    for (const auto& [codigo, nombre] : tiposDeVia())
        opciones.push_back({codigo, codigo + "  " + nombre});
    auto* lista = new Lista(std::move(opciones));
    lista->setFixedWidth(anchoPara(*lista, 13));
    Campo tipo = enlazar({}, campo, lista);
    tipo.control->setToolTip("Tipo de vía");
    return tipo;
}

Campo FormPlantilla::lista(const QString& etiqueta, const FieldBase& campo, std::vector<Lista::Opcion> opciones)
{
    return enlazar(etiqueta, campo, new Lista(std::move(opciones)));
}

Campo FormPlantilla::enlazar(const QString& etiqueta, const FieldBase& campo, Control* control, AlFoco alFoco)
{
    QWidget* widget = control->widget();
    widget->setObjectName(campo.name());
    if (!etiqueta.isEmpty())
        widget->setAccessibleName(etiqueta);
    enlaces_.push_back({&campo, control});
    control->alEditar = [this, &campo, control] { alEditar(campo, *control); };

    // Numbers and dates are read when the box is left; what names none keeps the user there.
    auto leer = [this, &campo, control]() -> bool {
        bool leido = true;
        if (auto* numero = dynamic_cast<CajaNumero*>(control))
            leido =
                numero->leer() || (app.dialogos.aviso("El valor introducido no es un número válido"), false);
        else if (auto* fecha = dynamic_cast<CajaFecha*>(control))
            leido = fecha->leer() || (app.dialogos.aviso("La fecha introducida no es válida"), false);
        if (leido && campo.type() == Value::Type::Number && !campo.holds(control->valor())) {
            app.dialogos.aviso("El número no cabe en el campo");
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

void FormPlantilla::alEditar(const FieldBase& campo, Control& control)
{
    foco_.editando(control.widget());
    if (!editable())
        return;
    fila().setValue(campo, control.valor());
    if (&campo == nombre_)
        ponerTitulo();
}

void FormPlantilla::refrescar()
{
    for (const Enlace& enlace : enlaces_)
        enlace.control->mostrar(fila().value(*enlace.campo));
    ponerTitulo();
}

void FormPlantilla::titulo(const QString& texto, const FieldBase& nombre)
{
    titulo_ = texto;
    nombre_ = &nombre;
    ponerTitulo();
}

void FormPlantilla::ponerTitulo()
{
    if (!nombre_)
        return;
    const QString nombre = fila().value(*nombre_).toText().trimmed();
    setWindowTitle(nombre.isEmpty() ? titulo_ + "  [Nuevo]" : titulo_ + ' ' + nombre);
}

void FormPlantilla::exigir(const FieldBase& campo, const QString& mensaje, const QString& tituloMensaje)
{
    reglas_.push_back({&campo, mensaje, tituloMensaje, true});
}

void FormPlantilla::sugerir(const FieldBase& campo, const QString& pregunta, const QString& tituloMensaje)
{
    reglas_.push_back({&campo, pregunta, tituloMensaje, false});
}

void FormPlantilla::mostrarValidar()
{
    boton("Cmdvalidar1")->setVisible(editable());
}

void FormPlantilla::alImprimir(std::function<void()> accion)
{
    imprimir_ = std::move(accion);
    boton("Cmdimprimir1")->setVisible(app.puede(Derecho::Imprimir));
}

bool FormPlantilla::puedeImprimir() const
{
    return imprimir_ && app.puede(Derecho::Imprimir);
}

void FormPlantilla::imprimir()
{
    if (puedeImprimir() && completarEdicion())
        imprimir_();
}

void FormPlantilla::enfocar(const FieldBase& campo)
{
    Control* caja = control(campo);
    if (!caja)
        return;
    for (int i = 0; i < paginas_->count(); ++i)
        if (paginas_->widget(i)->isAncestorOf(caja->widget()))
            paginas_->setCurrentIndex(i);
    caja->widget()->setFocus();
}

bool FormPlantilla::comprobar()
{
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

QString FormPlantilla::claveActual() const
{
    return cursor_.current().value(*clave_.campo).toText();
}

bool FormPlantilla::aceptar(bool seguirAbierta)
{
    if (!editable() || !completarEdicion() || !comprobar())
        return false;

    const FieldBase& clave = *clave_.campo;
    const bool automatico = !app.ajustes._contador || app.ajustes.numeracionAutomatica(clave_.lista);
    const bool guardado = actualizar::transaccion(app, [&] {
        // Another workstation may have taken the code since it was proposed.
        if (fila().isNew()) {
            QString codigo = claveActual();
            if (isBlank(codigo) || (automatico && codigoOcupado(app.db, clave, codigo))) {
                codigo = *siguienteCodigo(app.db, clave);
                fila().setValue(clave, codigo);
            } else if (codigoOcupado(app.db, clave, codigo))
                throw actualizar::Rechazo(
                    {"El Código " + codigo + " ya existe", "Código duplicado", Icono::Pregunta});
        }
        escribir();
    });
    if (!guardado)
        return false;
    setResultado(claveActual());
    if (seguirAbierta)
        refrescar();
    else
        terminar();
    return true;
}

void FormPlantilla::cancelar(bool seguirAbierta)
{
    cursor_.revert();
    setResultado(QString());
    if (seguirAbierta)
        refrescar();
    else
        terminar();
}

void FormPlantilla::eliminar()
{
    const QString codigo = claveActual();
    if (!isBlank(codigo) &&
        app.dialogos.mostrar({"¿Confirma la eliminación del registro activo", "Borrar registro",
                              Icono::Pregunta, Botones::SiNo}) == Respuesta::Si) {
        const QString siguiente = vecina(codigo);
        cursor_.remove(cursor_.position());
        if (actualizar::transaccion(app, [&] { escribir(); }))
            setResultado(siguiente);
    }
    terminar();
}

QString FormPlantilla::vecina(const QString& borrada)
{
    const FieldBase& clave = *clave_.campo;
    const QString tabla = quoted(tabla_.name());
    const QString columna = quoted(clave.name());
    for (const char* sql : {"SELECT %1 FROM %2 WHERE %1 > ? ORDER BY %1 LIMIT 1",
                            "SELECT %1 FROM %2 WHERE %1 < ? ORDER BY %1 DESC LIMIT 1"}) {
        const Value vecina = app.db.scalar(QString(sql).arg(columna, tabla), {borrada});
        if (!vecina.toText().isEmpty())
            return vecina.toText();
    }
    return QString(clave.width(), ' ');
}

void FormPlantilla::salir()
{
    setResultado(claveActual());
    terminar();
}

bool FormPlantilla::puedeCerrar()
{
    if (!editable()) {
        setResultado(QString());
        return true;
    }
    if (!completarEdicion())
        return false;
    if (!cursor_.isModified()) {
        cancelar(true);
        return true;
    }
    const Respuesta respuesta =
        app.dialogos.mostrar({"Se han realizado cambios\n¿Desea grabar los cambios realizados?",
                              "Registro en edición", Icono::Pregunta, Botones::SiNo});
    if (respuesta == Respuesta::Si)
        return aceptar(true);
    cancelar(true);
    return true;
}

void FormPlantilla::entrarEnCodigo()
{
    codigoAlEntrar_ = codigo_->text();
    if (accion() != Accion::Nuevo) {
        codigo_->setEnabled(false);
        return;
    }
    automatico_ = app.ajustes._contador && app.ajustes.numeracionAutomatica(clave_.lista);
    if (codigo_->text().isEmpty()) {
        const Result<QString> siguiente = siguienteCodigo(app.db, *clave_.campo);
        if (!siguiente) {
            app.dialogos.error(siguiente.error().message);
            return;
        }
        codigo_->setText(*siguiente);
        codigoAlEntrar_ = *siguiente;
        fila().setValue(*clave_.campo, *siguiente);
    }
    codigo_->setReadOnly(automatico_);
    if (automatico_) {
        focusNextChild();
        codigo_->setEnabled(false);
    }
}

bool FormPlantilla::salirDeCodigo()
{
    if (accion() != Accion::Nuevo || !codigo_->isEnabled() || codigo_->isReadOnly())
        return true;
    const FieldBase& clave = *clave_.campo;
    const QString codigo = normalizarCodigo(codigo_->text(), clave.width());
    std::optional<Mensaje> rechazo;
    if (leadingNumber(codigo) <= 0)
        rechazo = Mensaje{"El Código no puede ser nulo ni contener caracteres alfabéticos", "Código inválido",
                          Icono::Stop};
    else if (codigoOcupado(app.db, clave, codigo, fila().key()))
        rechazo = Mensaje{"El Código " + codigo + " ya existe", "Código duplicado", Icono::Pregunta};
    // A refused code gives back the one proposed, and the user goes on to the next box.
    codigo_->setText(rechazo ? codigoAlEntrar_ : codigo);
    fila().setValue(clave, codigo_->text());
    if (rechazo)
        app.dialogos.mostrar(*rechazo);
    return true;
}

} // namespace tavorix
