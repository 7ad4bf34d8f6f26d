#include "clases/ficha.h"

#include "platform/values/text.h"
#include "prgs/database/actualizar.h"
#include "prgs/database/esquema.h"
#include "prgs/database/numeracion.h"
#include "prgs/database/ordenar.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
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
    : FormDatos(app, tabla),
      tabla_(tabla),
      apertura_(apertura),
      clave_(std::move(clave)),
      codigo_(new CajaTexto(5))
{
    clave_.campo = &campoClave(tabla, clave_);
    setResultado(QString());
    setWindowIcon(QIcon::fromTheme("document-edit"));
    // A card is neither minimised nor maximised, in a window of its own or inside the main window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto* marco = new QVBoxLayout(this);
    auto* cabecera = new QHBoxLayout;
    auto* etiqueta = new QLabel(clave_.etiqueta);
    etiqueta->setBuddy(codigo_);
    codigo_->setObjectName("Codigocontador1");
    cabecera->addWidget(etiqueta);
    cabecera->addWidget(codigo_);
    cabecera->addStretch(1);
    marco->addLayout(cabecera);
    marco->addWidget(paginas(), 1);

    auto* botones = new QHBoxLayout;
    botones->addWidget(nuevoBoton("Cmdeliminar1", "&Eliminar", "edit-delete"));
    botones->addWidget(nuevoBoton("Cmdimprimir1", "Imp&rimir", "document-print"));
    botones->addWidget(nuevoBoton("Cmdword1", "Doc. &Word", "x-office-document"));
    botones->addStretch(1);
    botones->addWidget(nuevoBoton("Cmdvalidar1", "&Validar", "document-save"));
    botones->addWidget(nuevoBoton("Cmdaceptar1", "&Aceptar", "dialog-ok"));
    botones->addWidget(nuevoBoton("Cmdcancelar1", "&Cancelar", "dialog-cancel"));
    botones->addWidget(nuevoBoton("Cmdsalir1", "&Salir", "application-exit"));
    marco->addLayout(botones);
    for (const char* oculto : {"Cmdeliminar1", "Cmdimprimir1", "Cmdword1", "Cmdvalidar1", "Cmdsalir1"})
        boton(oculto)->hide();
    const auto ayuda = [this](const char* nombre, const QString& consejo, const QString& estado) {
        boton(nombre)->setToolTip(consejo);
        boton(nombre)->setStatusTip(estado);
    };
    ayuda("Cmdaceptar1", "Aceptar", {});
    ayuda("Cmdcancelar1", "Cancelar", {});
    ayuda("Cmdeliminar1", "Eliminar registro ", {});
    ayuda("Cmdimprimir1", "Vista previa/Imprimir", "Vista previa o Imprimir");
    ayuda("Cmdword1", "Genera un documento WORD", "Genera un documento en Microsoft Word");
    ayuda("Cmdvalidar1", "Validar", "Validar y guardar los cambios realizados");
    ayuda("Cmdsalir1", "Salir", {});

    connect(boton("Cmdaceptar1"), &QPushButton::clicked, this, [this] { aceptar(); });
    connect(boton("Cmdvalidar1"), &QPushButton::clicked, this, [this] { validar(); });
    connect(boton("Cmdcancelar1"), &QPushButton::clicked, this, [this] { cancelar(); });
    connect(boton("Cmdeliminar1"), &QPushButton::clicked, this, &FormPlantilla::eliminar);
    connect(boton("Cmdsalir1"), &QPushButton::clicked, this, &FormPlantilla::salir);
    connect(boton("Cmdimprimir1"), &QPushButton::clicked, this, &FormPlantilla::imprimir);
    connect(boton("Cmdword1"), &QPushButton::clicked, this, &FormPlantilla::word);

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
    boton->setCursor(Qt::PointingHandCursor);
    // While the card is in front the main window gives way to its access keys. A click leaves the focus where
    // it is, so the box being typed in is left once, by the button's action.
    boton->setFocusPolicy(Qt::TabFocus);
    return boton;
}

QPushButton* FormPlantilla::boton(const QString& nombre) const
{
    return findChild<QPushButton*>(nombre);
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
        cursor().append();
        return;
    }
    // A code is compared as far as its text reaches: the record of that very code, else the first in code order
    // whose code begins with it, so that an empty code finds the first record, as the list's first row.
    const QString& codigo = apertura_.codigo;
    cursor().load(codigo.isEmpty() ? Filter().orderBy(*clave_.campo) : where(*clave_.campo, codigo));
    if (cursor().isEmpty() && !codigo.isEmpty())
        cursor().load(Filter("substr(" + clave_.campo->name() + ", 1, ?) = ?", {qint64(codigo.size()), codigo})
                          .orderBy(*clave_.campo));
    if (cursor().size() > 1) {
        // A code that another commission's record bears too, as an import can leave it, names the record of
        // the card's own commission. The card then holds that record alone: the others are left out of it,
        // not removed, so that its save never deletes them.
        int elegida = 0;
        if (const int columna = cursor().columns().find(u"cod_expte");
            columna >= 0 && !apertura_.encargo.isEmpty())
            for (int fila = 0; fila < cursor().size(); ++fila)
                if (cursor().at(fila).value(columna).toText().trimmed() == apertura_.encargo.trimmed()) {
                    elegida = fila;
                    break;
                }
        cursor().load(Filter("_id = ?", {cursor().at(elegida).key()}));
    }
    if (!cursor().isEmpty())
        return;
    if (clave_.abiertaSiFalta) {
        apertura_.opcion = Accion::Ver;
        return;
    }
    if (clave_.vacioSiFalta && accion() != Accion::Editar)
        return;
    if (clave_.avisarSiFalta)
        app.dialogos.mostrar({accion() == Accion::Editar ? "Código desconocido." : "Código desconocido",
                              "Error de búsqueda", Icono::Stop});
    cerrarAlAbrir();
}

void FormPlantilla::alMostrar()
{
    paginas()->tabBar()->setVisible(paginas()->count() > 1);
    ordenarTabulacion();
    mostrarFila();
    if (!editable())
        hacerSoloLectura();
    if (accion() == Accion::Nuevo && codigo_->text().isEmpty()) {
        codigo_->setEnabled(true);
        foco().enfocar(codigo_);
    } else {
        // A code that is not to be typed is read-only and disabled: a stored record's code never changes.
        codigo_->setReadOnly(true);
        codigo_->setEnabled(false);
        // The keyboard goes to the first box the user may change, not to whatever button was built first.
        enfocarPrimero();
        if (!isAncestorOf(focusWidget()))
            focusNextChild();
    }
}

void FormPlantilla::hacerSoloLectura()
{
    for (auto* vista : findChildren<QAbstractItemView*>())
        vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The boxes bound to the row were disabled as it was shown; those a card made for itself go the same
    // way. A grid keeps its own, and so does the code box, which the base handles.
    for (QWidget* caja : findChildren<QWidget*>()) {
        const bool editora = qobject_cast<QLineEdit*>(caja) || qobject_cast<QComboBox*>(caja) ||
                             qobject_cast<QCheckBox*>(caja) || qobject_cast<QRadioButton*>(caja) ||
                             qobject_cast<QAbstractSpinBox*>(caja) || qobject_cast<QPlainTextEdit*>(caja) ||
                             qobject_cast<QTextEdit*>(caja);
        bool enRejilla = false;
        for (QWidget* p = caja->parentWidget(); p && p != this && !enRejilla; p = p->parentWidget())
            enRejilla = qobject_cast<QAbstractItemView*>(p) != nullptr;
        if (editora && !enRejilla && caja != codigo_)
            caja->setEnabled(false);
    }
    std::vector<std::pair<QAbstractButton*, bool>> conservados;
    for (const QPointer<QAbstractButton>& boton : conservados_)
        if (boton)
            conservados.emplace_back(boton, !boton->isHidden());
    for (auto* boton : findChildren<QAbstractButton*>())
        if (qobject_cast<QPushButton*>(boton) || qobject_cast<QToolButton*>(boton))
            boton->hide();
    for (const auto& [boton, visible] : conservados)
        boton->setVisible(visible);
    boton("Cmdsalir1")->show();
    if (accion() == Accion::Borrar)
        boton("Cmdeliminar1")->show();
}

void FormPlantilla::soloVer()
{
    descartar();
    apertura_.opcion = Accion::Ver;
    // The record was never made: there is nothing to write. The print stays, as on every card that only
    // shows, and tells the user there is nothing to print.
    conservados_.clear();
    convertirWord_ = nullptr;
    mostrarFila();
    hacerSoloLectura();
    if (imprimir_)
        boton("Cmdimprimir1")->show();
    codigo_->setEnabled(false);
}

void FormPlantilla::mostrarFila()
{
    refrescar();
    ponerTitulo();
}

void FormPlantilla::alCambiar(const FieldBase& campo)
{
    if (&campo == nombre_)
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

void FormPlantilla::ocultarCodigo()
{
    codigo_->setObjectName("Codigocontador1");
    codigo_->hide();
    for (auto* etiqueta : findChildren<QLabel*>())
        if (etiqueta->buddy() == codigo_)
            etiqueta->hide();
}

void FormPlantilla::mostrarValidar()
{
    boton("Cmdvalidar1")->setVisible(editable());
}

void FormPlantilla::alImprimir(std::function<void()> accion)
{
    imprimir_ = std::move(accion);
    // Shown to every user; it prints only for one who holds the right, and is greyed for the others.
    boton("Cmdimprimir1")->show();
    boton("Cmdimprimir1")->setEnabled(app.puede(Derecho::Imprimir));
}

void FormPlantilla::alConvertirWord(std::function<void()> convertir)
{
    convertirWord_ = std::move(convertir);
    boton("Cmdword1")->show();
}

void FormPlantilla::word()
{
    if (!convertirWord_ || !completarEdicion())
        return;
    if (editable() && modificado()) {
        const Respuesta respuesta =
            app.dialogos.mostrar({"Se han realizado cambios\n¿Desea grabar los cambios realizados?",
                                  "Registro en edición", Icono::Pregunta, Botones::SiNo});
        if (respuesta == Respuesta::Si && !aceptar(true))
            return;
        if (respuesta != Respuesta::Si)
            cancelar(true);
    } else if (!editable())
        cancelar(true);
    // A record that is not stored, such as a new one the user declined to keep, has no document to write.
    if (cursor().isEmpty() || fila().isNew())
        return;
    app.dialogos.nota("Procesando documento Word...", std::chrono::seconds(0));
    convertirWord_();
    app.dialogos.nota({});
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

QString FormPlantilla::claveActual() const
{
    return fila().value(*clave_.campo).toText();
}

bool FormPlantilla::aceptar(bool seguirAbierta)
{
    if (!editable() || !completarEdicion() || !comprobar())
        return false;

    const FieldBase& clave = *clave_.campo;
    const bool automatico = app.ajustes.numeracionAutomatica(clave_.lista);
    const actualizar::Guardado guardado = actualizar::guardar(app, [&] {
        // A record removed at another workstation is not stored again through its lines.
        if (!fila().isNew() && !fila().isChanged())
            app.db.update(tabla_, fila());
        // Another workstation may have taken the code since it was proposed.
        if (clave_.numerar && fila().isNew()) {
            QString codigo = claveActual();
            if (isBlank(codigo) || (automatico && codigoOcupado(app.db, clave, codigo))) {
                const Result<QString> siguiente = siguienteCodigo(app.db, clave);
                if (!siguiente)
                    throw actualizar::Rechazo({siguiente.error().message, "TAVORIX", Icono::Aviso});
                codigo = *siguiente;
                fila().setValue(clave, codigo);
            } else if (codigoOcupado(app.db, clave, codigo))
                throw actualizar::Rechazo(
                    {"El Código " + codigo + " ya existe", "Código duplicado", Icono::Pregunta});
        }
        escribir();
    });
    if (guardado == actualizar::Guardado::Desistido) {
        // The user would not overwrite what another workstation stored: a stored record shows that now.
        if (!fila().isNew()) {
            descartar();
            releer();
            mostrarFila();
        }
        return false;
    }
    if (guardado == actualizar::Guardado::Fallido) {
        alFallar();
        return false;
    }
    guardado_ = claveActual();
    setResultado(guardado_);
    alGuardar();
    if (seguirAbierta)
        mostrarFila();
    else
        terminar();
    return true;
}

void FormPlantilla::cancelar(bool seguirAbierta)
{
    descartar();
    // Dropping the changes of a new record drops the record: one that stays open starts another, so that
    // what is typed next is not typed into nothing.
    if (seguirAbierta && accion() == Accion::Nuevo && cursor().isEmpty()) {
        cursor().append();
        prepararNuevo();
    }
    // What a Validar stored stays stored: the card hands back its code, so that a list that opened it for a
    // new record shows that record and stands on it.
    setResultado(guardado_);
    if (seguirAbierta)
        mostrarFila();
    else
        terminar();
}

void FormPlantilla::eliminar()
{
    const QString codigo = claveActual();
    if (!isBlank(codigo) &&
        app.dialogos.mostrar({"¿Confirma la eliminación del registro activo", "Borrar registro",
                              Icono::Pregunta, Botones::SiNo}) == Respuesta::Si) {
        const QString siguiente = trasEliminar(codigo);
        cursor().remove(cursor().position());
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

void FormPlantilla::cerrarGuardando()
{
    // Cerrar presses Aceptar, so that a card which writes more on its way out than on a save that keeps it
    // open, or asks what only a closing save asks, does so here too.
    if (QPushButton* aceptar = boton("Cmdaceptar1"); editable() && aceptar && aceptar->isEnabled()) {
        aceptar->click();
        return;
    }
    Formulario::cerrarGuardando();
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
    if (!preguntarAlCerrar_) {
        cancelar(true);
        return true;
    }
    if (!completarAlCerrar())
        return false;
    // Nothing to ask about: the card keeps its answer, empty or the code a Validar stored, so that a list that
    // opened it for a new record shows that record and stands on it.
    if (!modificado()) {
        descartar();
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

bool FormPlantilla::modificado()
{
    if (cursor().hasRemovals())
        return true;
    const int codigo = fila().columns().find(clave_.campo->name());
    for (const Record& registro : cursor())
        for (int i = 0; i < registro.columns().size(); ++i)
            if (registro.isChanged(i) && !(codigoPropuesto_ && &registro == &fila() && i == codigo))
                return true;
    return false;
}

bool FormPlantilla::codigoATeclear() const
{
    return accion() == Accion::Nuevo && codigo_->isEnabled() && !codigo_->isReadOnly();
}

void FormPlantilla::volverAlCodigo()
{
    if (accion() != Accion::Nuevo || cursor().isEmpty() || !editable())
        return;
    if (codigoATeclear()) {
        codigo_->setFocus();
        return;
    }
    // The code was proposed as the card opened: the box is passed by again, to the first box after it. The
    // window may not have the keyboard yet, so the focus is put there rather than moved along.
    for (QWidget* caja = codigo_->nextInFocusChain(); caja && caja != codigo_; caja = caja->nextInFocusChain())
        if (isAncestorOf(caja) && caja->isVisible() && caja->isEnabled() &&
            (caja->focusPolicy() & Qt::TabFocus)) {
            caja->setFocus();
            return;
        }
}

void FormPlantilla::entrarEnCodigo()
{
    // In the main window the code box may take the focus before the card has shown its record: it shows the
    // record's code first, so that leaving it does not write an empty code over the stored one.
    if (codigo_->text().isEmpty())
        codigo_->mostrar(fila().value(*clave_.campo));
    codigoAlEntrar_ = codigo_->text();
    if (accion() != Accion::Nuevo) {
        codigo_->setReadOnly(true);
        codigo_->setEnabled(false);
        return;
    }
    // The list's own row of the counter settings decides; `_contador` only records the last numbering.
    automatico_ = app.ajustes.numeracionAutomatica(clave_.lista);
    if (codigo_->text().isEmpty()) {
        const Result<QString> siguiente = codigoNuevo();
        if (!siguiente) {
            app.dialogos.aviso(siguiente.error().message);
            return;
        }
        if (siguiente->isEmpty() && clave_.verSinCodigo) {
            soloVer();
            return;
        }
        codigo_->setText(*siguiente);
        codigoAlEntrar_ = *siguiente;
        fila().setValue(*clave_.campo, *siguiente);
        // Under manual numbering the proposal stays in the box, the user's to take or change, and becomes the
        // record's as he leaves it: until then it is no change of his. A code the program numbers is the
        // record's at once.
        codigoPropuesto_ = !automatico_;
    }
    codigo_->setReadOnly(automatico_);
    // A code numbered by the program is not the user's to touch: the box is passed by and then disabled.
    if (automatico_) {
        focusNextChild();
        codigo_->setEnabled(false);
    }
}

Result<QString> FormPlantilla::codigoNuevo()
{
    // A list that offers its gaps is numbered over its view in either mode: in manual mode the proposal is the
    // one after the highest, and a full list is told in the same words.
    const View* lista = clave_.huecos ? esquema().view(clave_.lista) : nullptr;
    if (!lista)
        return siguienteCodigo(app.db, *clave_.campo);
    Cursor filas(app.db, *lista);
    filas.requery();
    // At the limit the user has been told already; the code stays empty.
    return ordenar(app, filas, *clave_.campo).toText();
}

bool FormPlantilla::salirDeCodigo()
{
    if (accion() != Accion::Nuevo || !codigo_->isEnabled() || codigo_->isReadOnly())
        return true;
    codigoPropuesto_ = false;
    const FieldBase& clave = *clave_.campo;
    const QString codigo = normalizarCodigo(codigo_->text(), clave);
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
