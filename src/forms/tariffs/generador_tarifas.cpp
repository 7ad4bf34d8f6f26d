#include "forms/tariffs/generador_tarifas.h"

#include "clases/controles/botones.h"
#include "clases/controles/cajas.h"
#include "clases/controles/imagen.h"
#include "clases/pantallas/tarifas.h"
#include "clases/registro.h"
#include "platform/values/text.h"
#include "prgs/database/actualizar.h"
#include "prgs/tarifas/evaluacion.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace tavorix {

GeneradorDeTarifas::GeneradorDeTarifas(Contexto& app, const Table& tabla)
    : Formulario(app), tablaMaestra_(tabla), maestro_(app.db, tabla)
{}

void GeneradorDeTarifas::verDescripcion(const QString& tipo)
{
    if (isBlank(tarifa_->text()))
        return;
    const Table& tabla = tablaMaestra_;
    const Record& fila = maestro_.current();
    const FieldBase* version = tabla.field(u"version");
    const FieldBase* colegio = tabla.field(u"colegio");
    app.registro.abrir(app, pantallas::ayudaTarifas,
                       {.tipo = tipo,
                        .version = version ? fila.value(*version).toText() : QString(" "),
                        .colegio = colegio ? fila.value(*colegio).toNumber().toInt() : 0,
                        .tarifa = fila.value(*tabla.field(u"tarifa")).toText(),
                        .descripcion = fila.value(*tabla.field(u"denominacion")).toText(),
                        .editar = true});
}

GeneradorDeTarifas::~GeneradorDeTarifas()
{
    // Losing the focus while the window is taken down is no edit of the code.
    if (tarifa_)
        tarifa_->disconnect(this);
}

QPushButton* GeneradorDeTarifas::boton(const QString& nombre) const
{
    return findChild<QPushButton*>(nombre);
}

QLineEdit* GeneradorDeTarifas::caja(const QString& nombre) const
{
    return findChild<QLineEdit*>(nombre);
}

void GeneradorDeTarifas::mover(int fila)
{
    if (modo_ != Modo::Consulta || maestro_.isEmpty())
        return;
    maestro_.moveTo(fila);
    mostrar();
    // Every move takes the currency of the tariff reached as it now stands, its picture included, even when
    // the tariff before it had the same one.
    if (monedaDibujada_)
        dibujarMoneda(monedaDibujada_->currentText());
}

void GeneradorDeTarifas::buscar()
{
    if (modo_ != Modo::Consulta)
        return;
    const auto elegida =
        app.registro.abrir(app, pantallas::buscarTarifa,
                           {.tabla = tablaMaestra_.name(), .posicion = tarifa_->text(), .version = version_});
    if (!elegida)
        return;
    const FieldBase& codigo = *tablaMaestra_.field(u"tarifa");
    for (int i = 0; i < maestro_.size(); ++i)
        if (maestro_.at(i).value(codigo).toText() == elegida->tarifa) {
            mover(i);
            return;
        }
}

void GeneradorDeTarifas::borrar()
{
    if (modo_ != Modo::Consulta || maestro_.isEmpty() || !app.puede(Derecho::Borrar))
        return;
    if (!app.dialogos.preguntar("¿Desea eliminar el registro seleccionado?", "Borrar registro", Icono::Aviso))
        return;
    const int fila = maestro_.position();
    maestro_.remove(fila);
    // A deletion the database refused puts the tariff back, and the screen back on it.
    if (!actualizar::tablaunica(app, maestro_)) {
        maestro_.revert();
        maestro_.moveTo(fila);
    }
    mostrar();
}

bool GeneradorDeTarifas::puedeCerrar()
{
    if (modo_ == Modo::Consulta)
        return true;
    if (app.dialogos.preguntar("¿Desea grabar los cambios realizados?", "Registro en edición", Icono::Pregunta,
                               Respuesta::No)) {
        // A code typed over an existing one and not left yet is dealt with first, as leaving its box does: a
        // tariff saved under a new code without its lines would leave them stored under the old one.
        if (!isBlank(tarifa_->text()))
            foco_.completar();
        return modo_ == Modo::Consulta || guardar();
    }
    descartar();
    ajustarModo(Modo::Consulta);
    return true;
}

Record& GeneradorDeTarifas::anadirTarifa()
{
    filaAntesDeAnadir_ = maestro_.isEmpty() ? -1 : maestro_.position();
    return maestro_.append();
}

void GeneradorDeTarifas::descartar()
{
    const bool nueva = modo_ == Modo::Alta;
    maestro_.revert();
    if (nueva && filaAntesDeAnadir_ >= 0 && !maestro_.isEmpty())
        maestro_.moveTo(filaAntesDeAnadir_);
}

void GeneradorDeTarifas::cajasDeIdentidad(int anchoCodigo, int anchoNombre)
{
    tarifa_ = new QLineEdit;
    tarifa_->setObjectName("tarifa");
    tarifa_->setMaxLength(anchoCodigo);
    denominacion_ = new QLineEdit;
    denominacion_->setObjectName("denominacion");
    denominacion_->setMaxLength(anchoNombre);
    editables_.insert(editables_.end(), {tarifa_, denominacion_});
}

void GeneradorDeTarifas::vigilarCodigo(std::function<void()> alDejarlo)
{
    foco_.vigilar(tarifa_, {.salir = [alDejarlo = std::move(alDejarlo)] {
                      alDejarlo();
                      return true;
                  }});
    connect(tarifa_, &QLineEdit::textEdited, this, [this] { foco_.editando(tarifa_); });
}

void GeneradorDeTarifas::cajaDeFormula()
{
    formula_ = new QLineEdit;
    formula_->setObjectName("formula");
    formula_->setMaxLength(80);
    editables_.push_back(formula_);
    // The box lets go of its marked text as soon as a button or the number box takes the focus; what was
    // marked is kept for the button to write over. A text put in from elsewhere marks nothing.
    formula_->installEventFilter(this);
    connect(formula_, &QLineEdit::textChanged, this, [this] {
        if (!formula_->hasFocus())
            marcado_ = {-1, 0};
    });
}

void GeneradorDeTarifas::insertarEnFormula(const QString& texto)
{
    if (!formula_->hasFocus() && marcado_.first >= 0 && marcado_.second > 0)
        formula_->setSelection(marcado_.first, marcado_.second);
    marcado_ = {-1, 0};
    formula_->insert(texto);
    formula_->setFocus();
}

bool GeneradorDeTarifas::eventFilter(QObject* objeto, QEvent* evento)
{
    // Reaching the number box starts it again at 0; coming back to the window, or from a menu, is not
    // reaching it, and the number typed before stays.
    if (objeto == numero_ && evento->type() == QEvent::FocusIn) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            numero_->mostrar(0);
    }
    if (objeto == formula_ && evento->type() == QEvent::FocusOut)
        marcado_ = {formula_->selectionStart(), int(formula_->selectedText().size())};
    return Formulario::eventFilter(objeto, evento);
}

void GeneradorDeTarifas::ponerModo(Modo modo)
{
    if (numero_ && modo != modoPuesto_)
        numero_->mostrar(0);
    modoPuesto_ = modo;
    modo_ = modo;
    const bool editando = modo_ != Modo::Consulta;
    for (QWidget* control : editables_) {
        if (auto* caja = qobject_cast<QLineEdit*>(control))
            caja->setReadOnly(!editando);
        else
            control->setEnabled(editando);
    }
    // While browsing the bar adds, edits and deletes only for a user who holds the right; once a row is being
    // added or edited, Agregar saves it and Editar gives it up.
    for (const auto& [nombre, derecho] :
         {std::pair{"Agregar", Derecho::Agregar}, std::pair{"Editar", Derecho::Editar},
          std::pair{"Borrar", Derecho::Borrar}})
        if (QPushButton* b = boton(nombre))
            b->setEnabled(editando || app.puede(derecho));
    // The bar moves only while browsing, and only towards a tariff there is: a tariff reached by any way, a
    // move or a search, offers the ways on from where it stands.
    const int fila = maestro_.isEmpty() ? -1 : maestro_.position();
    const bool antes = !editando && fila > 0;
    const bool despues = !editando && fila >= 0 && fila + 1 < maestro_.size();
    for (const auto& [nombre, hacia] : {std::pair{"Primero", antes}, std::pair{"Anterior", antes},
                                        std::pair{"Siguiente", despues}, std::pair{"Ultimo", despues}})
        if (QPushButton* b = boton(nombre))
            b->setEnabled(hacia);
}

bool GeneradorDeTarifas::permitido(Derecho derecho) const
{
    return modo_ != Modo::Consulta || app.puede(derecho);
}

void GeneradorDeTarifas::enfocar(tarifas::Entrada entrada)
{
    (entrada == tarifas::Entrada::Formula  ? formula_
     : entrada == tarifas::Entrada::Tarifa ? tarifa_
                                           : denominacion_)
        ->setFocus();
}

void GeneradorDeTarifas::cargarMaestro(const Filter& filtro)
{
    filtroMaestro_ = filtro;
    maestro_.load(filtroMaestro_);
}

bool GeneradorDeTarifas::escribirMaestro()
{
    if (!actualizar::tablaunica(app, maestro_))
        return false;
    mostrarGuardada();
    return true;
}

void GeneradorDeTarifas::mostrarGuardada()
{
    // Read again in the screen's order, a tariff added or renamed takes its place among the others.
    const qint64 guardada = maestro_.isEmpty() ? 0 : maestro_.current().key();
    maestro_.load(filtroMaestro_);
    const auto sitio =
        std::ranges::find_if(maestro_, [guardada](const Record& r) { return r.key() == guardada; });
    if (sitio != maestro_.end())
        maestro_.moveTo(int(sitio - maestro_.begin()));
    ajustarModo(Modo::Consulta);
    mostrar();
}

QComboBox* GeneradorDeTarifas::listaDeOpciones(const QString& nombre,
                                               const std::vector<std::pair<QString, QString>>& opciones)
{
    auto* lista = new QComboBox;
    lista->setObjectName(nombre);
    for (const auto& [texto, codigo] : opciones)
        lista->addItem(texto, codigo);
    return lista;
}

void GeneradorDeTarifas::elegirOpcion(QComboBox* lista, const QString& codigo)
{
    if (lista)
        lista->setCurrentIndex(lista->findData(codigo));
}

QHBoxLayout* GeneradorDeTarifas::filaDeNumeros(std::function<void(const QString&)> insertar,
                                               QStringView mascara)
{
    auto* numero = new CajaNumero(mascara, app.ajustes.numeros());
    numero->setObjectName("Numero");
    // Each visit to the number starts from 0, so "#" never hands over a number typed for an earlier one.
    numero->installEventFilter(this);
    numero_ = numero;
    // One of the formula's symbol buttons: a picture without caption under the hand, as they are.
    QPushButton* insertarNumero = botonEstandar("CmdNumero", {}, "edit-paste-in-place", {});
    insertarNumero->setAccessibleName("Insertar número");
    connect(insertarNumero, &QPushButton::clicked, this,
            [numero, insertar = std::move(insertar)] { insertar(tarifas::textoNumero(numero->numero())); });
    auto* borrar = new QPushButton("Borrar");
    borrar->setObjectName("CmdBorrarFormula");
    connect(borrar, &QPushButton::clicked, formula_, &QLineEdit::clear);
    editables_.insert(editables_.end(), {numero, insertarNumero, borrar});
    auto* numeros = new QHBoxLayout;
    numeros->addWidget(numero);
    numeros->addWidget(insertarNumero);
    numeros->addWidget(borrar);
    numeros->addStretch();
    return numeros;
}

void GeneradorDeTarifas::filaDeMoneda(QFormLayout& opciones, QComboBox* moneda)
{
    auto* rotulo = new QLabel("Moneda");
    rotulo->setBuddy(moneda);
    dibujoMoneda_ = dibujoDeMoneda(app, moneda->currentText());
    monedaDibujada_ = moneda;
    connect(moneda, &QComboBox::currentTextChanged, this, &GeneradorDeTarifas::dibujarMoneda);
    auto* fila = new QHBoxLayout;
    fila->addWidget(moneda, 1);
    fila->addWidget(dibujoMoneda_);
    opciones.addRow(rotulo, fila);
}

void GeneradorDeTarifas::dibujarMoneda(const QString& abreviado)
{
    const int alto = dibujoMoneda_->fontMetrics().height() + 6;
    const QPixmap imagen = imagenDeMoneda(app, abreviado);
    dibujoMoneda_->setPixmap(imagen.isNull() ? QPixmap()
                                             : imagen.scaledToHeight(alto, Qt::SmoothTransformation));
}

void GeneradorDeTarifas::alActivarse()
{
    // The currency's picture as it now stands: one given to it meanwhile, in the currencies' screen or a
    // modal editor, shows on coming back.
    if (monedaDibujada_)
        dibujarMoneda(monedaDibujada_->currentText());
}

void GeneradorDeTarifas::mostrarDibujoMoneda(bool mostrado)
{
    if (dibujoMoneda_)
        dibujoMoneda_->setVisible(mostrado);
}

void GeneradorDeTarifas::montar(QLayout* identidad, QLayout* parametros, QLayout* opciones,
                                QGridLayout* simbolos, QHBoxLayout* numeros, QHBoxLayout* barra)
{
    auto* marcoParametros = new QGroupBox(" PARAMETROS ");
    marcoParametros->setLayout(parametros);
    auto* marcoOpciones = new QGroupBox(" OPCIONES ");
    marcoOpciones->setLayout(opciones);
    auto* marcoFormula = new QGroupBox(" GENERADOR DE FORMULAS ");
    auto* capa = new QVBoxLayout(marcoFormula);
    auto* filaFormula = new QFormLayout;
    filaFormula->addRow("Formula:", formula_);
    capa->addLayout(filaFormula);
    capa->addLayout(simbolos);
    capa->addLayout(numeros);
    auto* centro = new QHBoxLayout;
    centro->addWidget(marcoParametros);
    centro->addWidget(marcoOpciones);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(identidad);
    todo->addLayout(centro);
    todo->addWidget(marcoFormula);
    todo->addLayout(barra);
    // Editar while adding or editing drops the changes: as the library's Cancelar, a click takes the focus to
    // no other control of the screen, so that a code about to be dropped is neither refused nor renamed on the
    // way.
    if (QPushButton* editar = boton("Editar"))
        editar->setFocusPolicy(Qt::TabFocus);
}

} // namespace tavorix
