/*
 * Builds and runs the form that edits the tariff formulas of fees or of the professional
 * intervention quota, with the class passed to the constructor choosing the table. The row being
 * shown or edited is the current one of maestro_: mostrar copies it to the widgets, leer copies
 * them back, and guardar checks it and writes it. The switches and label boxes carry the names of
 * their columns, so both copies go by name. modo_ tells browsing, adding and editing apart, and
 * ajustarModo derives from it and from the switches what is enabled or visible. Changing the code
 * of an existing tariff takes a path of its own, through codigoEditado, because its auxiliary
 * tables depend on that code.
 */
#include "forms/tariffs/generador_formulas.h"

#include "clases/controles/botones.h"
#include "clases/controles/cajas.h"
#include "clases/pantallas/tarifas.h"
#include "clases/registro.h"
#include "forms/tariffs/generador_tarifas.h"
#include "platform/values/text.h"
#include "prgs/database/actualizar.h"
#include "prgs/database/tablas/tarifas.h"
#include "prgs/tarifas/evaluacion.h"
#include "prgs/tarifas/generador.h"
#include "prgs/tarifas/lecturas.h"
#include "prgs/tarifas/renombrar.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tavorix {
namespace {

using tarifas::Familia;

} // namespace

// The widgets are created and entered in marcas_, textos_, editables_ and operandos_ first, then
// laid out, and the first version is loaded last, because loading runs mostrar and ajustarModo,
// which go through those lists and use the widgets directly.
GeneradorFormulas::GeneradorFormulas(Contexto& app, Clase clase)
    : GeneradorDeTarifas(app, clase == Clase::Cuota ? static_cast<const HonoTab&>(cuota_ip) : hono_tab),
      clase_(clase)
{
    const bool cuota = clase_ == Clase::Cuota;
    setObjectName(cuota ? "Formulas_cip" : "Formulas_honorarios");
    setAyuda("Generador de fórmulas");
    setWindowTitle(
        cuota ? "Generador de fórmulas para el cálculo de la Cuota de Intervencion Profesional y Costes de "
                "Tramitación"
              : "Generador de fórmulas para el cálculo de estimación de costes profesionales");

    // The letter beside each text is the value of the version column. T is offered for quotas but
    // not for fees.
    versiones_ = cuota ? listaDeOpciones("Versiones", {{"Costes de tramitación (Desde 2011)", "T"},
                                                       {"Del Colegio actual (Hasta 2010)", "C"},
                                                       {"Tarifas R.D. 314/1979 - Baremos 1987", "A"},
                                                       {"NUEVOS BAREMOS 2004", "N"}})
                       : listaDeOpciones("Versiones", {{"Del Colegio actual", "C"},
                                                       {"Tarifas R.D. 314/1979 - Baremos 1987", "A"},
                                                       {"NUEVOS BAREMOS", "N"}});
    // activated comes from the user's choice and not from a change made by code, so elegirVersion
    // can set the list itself without being called again.
    connect(versiones_, &QComboBox::activated, this,
            [this] { elegirVersion(versiones_->currentData().toString()); });

    cajasDeIdentidad(10, 60);
    vigilarCodigo([this] { codigoEditado(); });

    auto* parametros = new QGridLayout;
    // The object name is also the column name: mostrar and leer use it to reach the field. The
    // pointer is kept as it comes, so campo must outlive the form, as the literals passed here do.
    const auto marca = [&](const char* campo, const QString& texto) {
        auto* casilla = new QCheckBox(texto);
        casilla->setObjectName(campo);
        marcas_.push_back({campo, casilla});
        editables_.push_back(casilla);
        return casilla;
    };
    // Same arrangement as the switches, for the text columns. A box made here is filled, read back
    // and shown or hidden through textos_.
    const auto texto = [&](const char* campo) {
        auto* caja = new QLineEdit;
        caja->setObjectName(campo);
        caja->setMaxLength(25);
        // A table's label is read, not guessed from its last letters.
        caja->setMinimumWidth(caja->fontMetrics().averageCharWidth() * 20);
        textos_.push_back({campo, caja});
        editables_.push_back(caja);
        return caja;
    };
    // One row per operand of the formula: its switch, the column of its label and the switch that
    // says whether its table is by amounts. A null leaves that cell of the grid empty, so D has
    // just its switch.
    const struct {
        const char* bandera;
        const char* rotulo;
        const char* titulo;
        const char* importe;
        QString operando;
    } tablas[] = {{"a_tabla1", "A Tabla 1:", "label_tabla1", "tabla_euro", "A"},
                  {"b_tabla2", "B Tabla 2:", "label_tabla2", "tab_b_euro", "B"},
                  {"c_dato", "C Dato:", "label_dato_c", nullptr, "C"},
                  {"d_pem", "D P.E.M.:", nullptr, nullptr, "D"},
                  {"e_tabla3", "E Tabla 3:", "label_tabla3", "tab_e_euro", "E"}};
    int fila = 0;
    for (const auto& t : tablas) {
        QCheckBox* casilla = marca(t.bandera, t.rotulo);
        parametros->addWidget(casilla, fila, 0);
        if (t.titulo)
            parametros->addWidget(texto(t.titulo), fila, 1);
        if (t.importe)
            parametros->addWidget(marca(t.importe, "Importe"), fila, 2);
        // C and D are plain figures with no table behind them, so they get no editor button.
        if (t.operando != "C" && t.operando != "D") {
            auto* editor = new QPushButton("...");
            editor->setObjectName(QString("CmdTabla%1").arg(fila < 2 ? fila + 1 : 3));
            editor->setToolTip("Editor de tablas");
            // Tables are numbered apart from the grid rows: rows 0 and 1 give tables 1 and 2, and
            // E, in row 4, gives table 3. The number is captured by value because fila goes on
            // changing.
            const int numero = fila < 2 ? fila + 1 : 3;
            connect(editor, &QPushButton::clicked, this, [this, numero] { abrirTabla(numero); });
            parametros->addWidget(editor, fila, 3);
            editables_.push_back(editor);
        }
        // toggled also fires when mostrar ticks the box by code, so operands and label boxes
        // follow the switch whoever changes it. The mode passed is the current one, so just the
        // dependent state is worked out again.
        connect(casilla, &QCheckBox::toggled, this, [this] { ajustarModo(modo_); });
        ++fila;
    }
    // The data of these three lists are digits kept as text: mostrar looks the option up by that
    // text and leer turns it into a number.
    valorEuro_ =
        listaDeOpciones("valor_euro", {{"Ninguno", "1"}, {"C (Dato)", "2"}, {"D (PEM)", "3"}, {"C y D", "4"}});
    tablaFa_ = listaDeOpciones("tabla_fa", {{"Fa", "1"}, {"Ca ", "2"}, {"CI", "3"}, {"Ninguno", "4"}});
    faCa_ = listaDeOpciones("fa_ca", {{"Fa", "1"}, {"Ca", "2"}, {"CI", "3"}, {"Ninguno", "4"}});
    minimo_ = new CajaNumero(u"99,999.99", app.ajustes.numeros());
    minimo_->setObjectName("minimo");
    minimoReforma_ = new CajaNumero(u"99,999.99", app.ajustes.numeros());
    minimoReforma_->setObjectName("minimo_reforma");
    bonificacion_ = new CajaNumero(u"999", app.ajustes.numeros());
    bonificacion_->setObjectName("c_bonificacion");
    moneda_ = new QComboBox;
    moneda_->setObjectName("moneda");
    // The names are trimmed here and again in mostrar, so padding in the stored currency does not
    // prevent the match.
    for (const tarifas::Moneda& moneda : tarifas::monedasFijas(app.db))
        moneda_->addItem(moneda.abreviado.trimmed());
    rotuloMinimo_ = new QLabel;
    editables_.insert(editables_.end(),
                      {valorEuro_, tablaFa_, faCa_, minimo_, minimoReforma_, bonificacion_, moneda_});

    auto* opciones = new QFormLayout;
    // Fees have no tariff type: tipo_ stays null for them, which is why mostrar and leer test it
    // before use.
    if (cuota) {
        tipo_ = listaDeOpciones(
            "tipo", {{"Cuota Intervención Profesional", "1"}, {"Costes de Tramitación Colegial", "2"}});
        opciones->addRow("Clase Tarifa:", tipo_);
        editables_.push_back(tipo_);
    }
    opciones->addRow("Importe Ptas/Euros", valorEuro_);
    opciones->addRow("Coef. Actualización Tabla A", tablaFa_);
    opciones->addRow(rotuloMinimo_, minimo_);
    opciones->addRow("X", faCa_);
    opciones->addRow(marca("obra_oficial", "Obra Oficial"));
    opciones->addRow(marca("obra_reforma", cuota ? "Obra Reforma:" : "Obra Reforma"));
    auto* rotuloReforma = new QLabel;
    opciones->addRow(rotuloReforma, minimoReforma_);
    opciones->addRow(marca("bonificacion", "Bonificación"));
    opciones->addRow("% Bonificación", bonificacion_);
    filaDeMoneda(*opciones, moneda_);

    // The user's tick on the reform works proposes the minimum as the reform's, and his untick clears it; an
    // untick of the bonus clears its percentage, which stays 0 while the bonus is off.
    const auto casilla = [this](const char* campo) {
        // The result is used without comparing it with the end, so the name asked for must already
        // have been registered through marca.
        return std::ranges::find_if(marcas_, [&](const auto& par) { return QString(par.first) == campo; })
            ->second;
    };
    QCheckBox* reforma = casilla("obra_reforma");
    // clicked, unlike toggled, stays silent when mostrar sets the box, so browsing does not alter
    // the minimums. With a minimum of 120, ticking turns a reform minimum of 0 into 120, while one
    // of 80 is left as it is.
    connect(reforma, &QCheckBox::clicked, this, [this](bool marcada) {
        if (!marcada)
            minimoReforma_->mostrar(0);
        else if (minimoReforma_->numero().isZero())
            minimoReforma_->mostrar(minimo_->numero());
    });
    QCheckBox* bonificada = casilla("bonificacion");
    connect(bonificada, &QCheckBox::clicked, this, [this](bool marcada) {
        if (!marcada)
            bonificacion_->mostrar(0);
    });
    // Covers a percentage typed while the bonus is off: 15 goes back to 0 on leaving the box.
    connect(bonificacion_, &QLineEdit::editingFinished, this, [this, bonificada] {
        if (!bonificada->isChecked())
            bonificacion_->mostrar(0);
    });

    cajaDeFormula();
    auto* simbolos = new QGridLayout;
    int lugar = 0;
    for (const QString simbolo : {"(", ")", "+", "-", "*", "/", "A", "B", "C", "D", "E", "Fa", "Ca", "Ci"}) {
        QPushButton* boton = botonEstandar("Simbolo" + simbolo, simbolo, {});
        // Signs go into the formula as they are and operands with the prefix m._, so "+" inserts
        // "+" and "Fa" inserts "m._Fa". A single character that is a letter, such as "A", counts
        // as an operand.
        const QString insertado = simbolo.size() == 1 && !simbolo[0].isLetter() ? simbolo : "m._" + simbolo;
        connect(boton, &QPushButton::clicked, this, [this, insertado] { insertar(insertado); });
        boton->setMaximumWidth(anchoPara(*boton, 4));
        // Seven buttons to a row: the fourteen symbols fill two rows, and place 9 falls in row 1,
        // column 2.
        simbolos->addWidget(boton, lugar / 7, lugar % 7);
        ++lugar;
        // Signs are kept here too, so that ajustarModo turns them off while browsing along with
        // the operands.
        operandos_.push_back({simbolo, boton});
    }
    QHBoxLayout* numeros = filaDeNumeros([this](const QString& texto) { insertar(texto); });

    auto* barra = new QHBoxLayout;
    // Like the other browse-and-edit bars: the moves are pictures with a tooltip, the rest words with a key.
    const auto accion = [&](const QString& nombre, const QString& texto, const char* icono, auto metodo) {
        // The ampersand of the shortcut decides the look: a text without one is taken for a move
        // and becomes a picture. A new action with a word on it therefore needs an ampersand.
        const bool mover = !texto.contains('&');
        auto* boton = new QPushButton(QIcon::fromTheme(icono), mover ? QString() : texto);
        boton->setObjectName(nombre);
        if (mover) {
            boton->setToolTip(texto);
            boton->setAccessibleName(texto);
        }
        connect(boton, &QPushButton::clicked, this, metodo);
        barra->addWidget(boton);
        return boton;
    };
    accion("Primero", "Primero", "go-first", [this] { mover(0); });
    accion("Anterior", "Anterior", "go-previous", [this] { mover(maestro_.position() - 1); });
    accion("Siguiente", "Siguiente", "go-next", [this] { mover(maestro_.position() + 1); });
    accion("Ultimo", "Último", "go-last", [this] { mover(maestro_.size() - 1); });
    accion("Buscar", "&Buscar", "edit-find", [this] { buscar(); });
    accion("Agregar", "&Agregar", "list-add", [this] { agregar(); });
    accion("Editar", "&Editar", "document-edit", [this] { editar(); });
    accion("Borrar", "B&orrar", "edit-delete", [this] { borrar(); });
    barra->addStretch();
    descripcion_ = botonDescripcion();
    // The argument follows the class: "2" for quotas and "1" for fees.
    connect(descripcion_, &QPushButton::clicked, this,
            [this] { verDescripcion(clase_ == Clase::Cuota ? "2" : "1"); });
    barra->addWidget(descripcion_);
    accion("Salir", "&Salir", "application-exit", [this] { reject(); });

    auto* identidad = new QFormLayout;
    identidad->addRow("Tipo de Tarifa:", versiones_);
    identidad->addRow("Tarifa:", tarifa_);
    identidad->addRow("Denominación:", denominacion_);
    montar(identidad, parametros, opciones, simbolos, numeros, barra);

    // Both minimums say the currency they are in.
    const auto rotular = [this, cuota, rotuloReforma](const QString& abreviatura) {
        const bool euros = abreviatura.trimmed().toUpper().startsWith("EURO");
        rotuloMinimo_->setText(QString(cuota ? " Cuantía Mínima C.I.P. " : " Cuantía Mínima Honorarios ") +
                               (euros ? "(Euros)" : "(Ptas) "));
        rotuloReforma->setText(QString("Mínimo Reforma ") + (euros ? "(Euros)" : "(Ptas)"));
    };
    connect(moneda_, &QComboBox::currentTextChanged, this, rotular);
    // The currencies were added before the signal was connected, so the first labels have to be
    // set by hand.
    rotular(moneda_->currentText());
    // Quotas open on T and fees on A. This needs modo_ to be in browsing, as elegirVersion does
    // nothing otherwise.
    elegirVersion(cuota ? "T" : "A");
}

// Must make the same choice as the constructor gives the base class, since filters and fields
// taken from here are applied to the rows of maestro_.
const HonoTab& GeneradorFormulas::tabla() const
{
    return clase_ == Clase::Cuota ? static_cast<const HonoTab&>(cuota_ip) : hono_tab;
}

// Loads the tariffs of a version, sorted by code, and shows the current one. It is ignored while a
// row is being added or edited, because reloading would replace the rows under the open edit.
void GeneradorFormulas::elegirVersion(const QString& letra)
{
    if (modo_ != Modo::Consulta)
        return;
    version_ = letra;
    elegirOpcion(versiones_, letra);
    const HonoTab& t = tabla();
    Filter filtro = where(t.version, letra);
    // C and T are kept per college, so their rows are also narrowed to the college in the
    // settings. A and N are read by version alone. agregar fills in the college by the same rule.
    if (letra == "C" || letra == "T")
        filtro = filtro.also(t.colegio, app.ajustes._ncolegio);
    cargarMaestro(filtro.orderBy(t.tarifa));
    ajustarModo(Modo::Consulta);
    mostrar();
}

// Fills the widgets from the current row. Each value is fetched by column name, which lets the
// switches and label boxes be handled in a loop.
void GeneradorFormulas::mostrar()
{
    const Record& fila = maestro_.current();
    const auto texto = [&](const char* campo) { return fila.value(QString(campo)).toText(); };
    tarifa_->setText(texto("tarifa"));
    denominacion_->setText(texto("denominacion"));
    if (tipo_)
        elegirOpcion(tipo_, texto("tipo"));
    // Ticking a table switch fires ajustarModo in the middle of the fill, with some boxes still
    // holding the previous row. The call at the end of the method settles the state once all are
    // loaded.
    for (const auto& [campo, casilla] : marcas_)
        casilla->setChecked(fila.value(QString(campo)).toLogical());
    for (const auto& [campo, caja] : textos_) {
        caja->setText(texto(campo));
        // setText leaves the cursor at the end, which would show the tail of a label longer than
        // its box.
        caja->setCursorPosition(0);
    }
    elegirOpcion(valorEuro_, texto("valor_euro"));
    elegirOpcion(tablaFa_, texto("tabla_fa"));
    elegirOpcion(faCa_, texto("fa_ca"));
    minimo_->mostrar(fila.value(QString("minimo")));
    minimoReforma_->mostrar(fila.value(QString("minimo_reforma")));
    bonificacion_->mostrar(fila.value(QString("c_bonificacion")));
    formula_->setText(texto("formula"));
    moneda_->setCurrentText(texto("moneda").trimmed());
    // Needed even when no switch changed, since then toggled does not fire, and the currency
    // picture depends on the row as well.
    ajustarModo(modo_);
}

// The reverse of mostrar: copies the widgets into the current row of maestro_. It saves nothing by
// itself; guardar and codigoEditado go on from there. field is dereferenced directly, so a name
// given to poner must be a column of the table.
void GeneradorFormulas::leer()
{
    Record& fila = maestro_.current();
    const auto poner = [&](const char* campo, const Value& valor) {
        fila.setValue(*tabla().field(QString(campo)), valor);
    };
    poner("tarifa", tarifa_->text());
    poner("denominacion", denominacion_->text());
    if (tipo_)
        poner("tipo", tipo_->currentData().toString());
    for (const auto& [campo, casilla] : marcas_)
        poner(campo, casilla->isChecked());
    for (const auto& [campo, caja] : textos_)
        poner(campo, caja->text());
    // A list with nothing selected has no data, and its empty text converts to 0. That is how a
    // new tariff whose tabla_fa was left unchosen reaches the check in guardar, as 0 and not as
    // one of the options 1 to 4.
    const auto numeroDe = [](QComboBox* lista) { return Value(lista->currentData().toString().toInt()); };
    poner("valor_euro", numeroDe(valorEuro_));
    poner("tabla_fa", numeroDe(tablaFa_));
    poner("fa_ca", numeroDe(faCa_));
    poner("minimo", minimo_->numero());
    poner("minimo_reforma", minimoReforma_->numero());
    // Read from the row and not from the box: the loop over marcas_ has just stored it, so this
    // has to come after that loop.
    const bool conBonificacion = fila.value(QString("bonificacion")).toLogical();
    poner("c_bonificacion", conBonificacion ? bonificacion_->numero() : Decimal(0));
    poner("formula", formula_->text());
    poner("moneda", moneda_->currentText());
}

// Sets the mode and works out again what depends on it and on the switches. Calling it with the
// mode already in force is normal: the table switches and mostrar do so to refresh the form.
void GeneradorFormulas::ajustarModo(Modo modo)
{
    ponerModo(modo);
    const bool editando = modo_ != Modo::Consulta;
    versiones_->setEnabled(!editando);
    if (descripcion_)
        descripcion_->setEnabled(!editando);
    // An unknown column counts as not ticked.
    const auto marcada = [&](const char* campo) {
        const auto m =
            std::ranges::find_if(marcas_, [&](const auto& par) { return QString(par.first) == campo; });
        return m != marcas_.end() && m->second->isChecked();
    };
    // The operands that depend on a switch. Symbols absent from here, such as "+" or "Fa", are
    // available throughout an edit, while "B" also needs b_tabla2 ticked.
    const std::map<QString, const char*> banderas{
        {"A", "a_tabla1"}, {"B", "b_tabla2"}, {"C", "c_dato"}, {"D", "d_pem"}, {"E", "e_tabla3"}};
    for (const auto& [simbolo, boton] : operandos_) {
        const auto bandera = banderas.find(simbolo);
        boton->setEnabled(editando && (bandera == banderas.end() || marcada(bandera->second)));
    }
    // The last case takes any other name as the label of table 3, so a new label box needs a case
    // of its own before it.
    for (const auto& [campo, caja] : textos_) {
        const QString bandera = QString(campo) == "label_tabla1"   ? "a_tabla1"
                                : QString(campo) == "label_tabla2" ? "b_tabla2"
                                : QString(campo) == "label_dato_c" ? "c_dato"
                                                                   : "e_tabla3";
        caja->setVisible(marcada(bandera.toLatin1().constData()));
    }
    // Whether a table is by amounts is asked only of a table the tariff uses.
    for (const auto& [importe, bandera] :
         {std::pair{"tabla_euro", "a_tabla1"}, std::pair{"tab_b_euro", "b_tabla2"},
          std::pair{"tab_e_euro", "e_tabla3"}})
        for (const auto& [campo, casilla] : marcas_)
            if (QString(campo) == importe)
                casilla->setVisible(marcada(bandera));
    // Hiding the row takes its label along with the list. The list must already have a parent
    // widget, so this method cannot run before the form is laid out.
    if (auto* opciones = qobject_cast<QFormLayout*>(tablaFa_->parentWidget()->layout()))
        opciones->setRowVisible(tablaFa_, marcada("a_tabla1"));
    // While a row is edited the currency always shows its picture; while browsing, only a tariff shown does.
    mostrarDibujoMoneda(editando || !isBlank(maestro_.current().value(tabla().tarifa).toText()));
}

// The same action starts a new tariff while browsing and saves the open one otherwise. The mode is
// asked again after completar, so guardar is called just when the edit is still open.
void GeneradorFormulas::agregar()
{
    if (!permitido(Derecho::Agregar))
        return;
    if (modo_ != Modo::Consulta) {
        // Pressed by its key the button takes no focus: the box being typed in is left first, as a click on
        // the button leaves it, so that a code typed over the tariff's own still takes its lines along.
        if (foco_.completar() && modo_ != Modo::Consulta)
            guardar();
        return;
    }
    Record& fila = anadirTarifa();
    fila.setValue(tabla().version, version_);
    // The college matters for C and T and is 0 for the rest. A C or T row with another number
    // would not come back through the filter of elegirVersion.
    fila.setValue(tabla().colegio, version_ == "C" || version_ == "T" ? app.ajustes._ncolegio : 0);
    // With no previous code, codigoEditado has nothing to rename.
    codigoAlEntrar_.clear();
    // Assigned directly because mostrar ends by calling ajustarModo with modo_, which applies the
    // new mode.
    modo_ = Modo::Alta;
    mostrar();
    // Goes after mostrar, which sets the list from the row. With no option selected the user has
    // to choose one, or leer stores 0.
    tablaFa_->setCurrentIndex(-1);
    tarifa_->setFocus();
}

// While browsing it opens the current tariff for editing; with an edit open it cancels it,
// discarding the changes and showing the row again.
void GeneradorFormulas::editar()
{
    if (!permitido(Derecho::Editar))
        return;
    if (modo_ != Modo::Consulta) {
        descartar();
        ajustarModo(Modo::Consulta);
        mostrar();
        return;
    }
    if (maestro_.isEmpty())
        return;
    // Kept so that codigoEditado can tell whether the code was changed and which one the auxiliary
    // tables still carry.
    codigoAlEntrar_ = maestro_.current().value(tabla().tarifa).toText();
    ajustarModo(Modo::Edicion);
    tarifa_->setFocus();
}

// Reads the widgets into the row, checks it and writes it. False means that the check refused it
// or that escribirMaestro did; with no edit open there is nothing to save and it returns true.
bool GeneradorFormulas::guardar()
{
    if (modo_ == Modo::Consulta)
        return true;
    leer();
    const Record& fila = maestro_.current();
    // Taken from the row after leer, so what is checked is what would be written, with the numbers
    // already converted.
    const tarifas::TarifaAGuardar datos{clase_ == Clase::Cuota ? Familia::Cuota : Familia::Honorarios,
                                        fila.value(tabla().tarifa).toText(),
                                        fila.value(tabla().denominacion).toText(),
                                        fila.value(tabla().formula).toText(),
                                        fila.value(tabla().a_tabla1).toLogical(),
                                        fila.value(tabla().tabla_fa).toNumber().toInt()};
    // A refusal names the entry at fault, which gets the focus. The mode is not changed, so the
    // user can correct it and save again.
    if (const auto negativa = tarifas::comprobarTarifa(datos)) {
        app.dialogos.mostrar(negativa->mensaje);
        enfocar(negativa->entrada);
        return false;
    }
    // A reform minimum of 0 takes the ordinary one: with 150 and 0, 150 is stored in both. It goes
    // into the row and not into the box.
    if (fila.value(tabla().minimo_reforma).toNumber().isZero())
        maestro_.current().setValue(tabla().minimo_reforma, fila.value(tabla().minimo));
    return escribirMaestro();
}

// Handles a changed code when the user leaves its box. It applies to existing tariffs alone: a new
// one has no lines under an earlier code, and an unchanged code needs nothing.
void GeneradorFormulas::codigoEditado()
{
    if (modo_ != Modo::Edicion || codigoAlEntrar_.isEmpty() || tarifa_->text() == codigoAlEntrar_)
        return;
    if (isBlank(tarifa_->text())) {
        app.dialogos.error("Tarifa desconocida", "Datos insuficientes");
        tarifa_->setFocus();
        return;
    }
    const Record& fila = maestro_.current();
    // A table counts if it is marked in the row or ticked on screen, since the row does not
    // reflect the ticks until leer. With none, there are no lines to move and the new code waits
    // for the ordinary save.
    if (!fila.value(tabla().a_tabla1).toLogical() && !fila.value(tabla().b_tabla2).toLogical() &&
        !fila.value(tabla().e_tabla3).toLogical() && !std::ranges::any_of(marcas_, [](const auto& par) {
            const QString campo = par.first;
            return (campo == "a_tabla1" || campo == "b_tabla2" || campo == "e_tabla3") &&
                   par.second->isChecked();
        }))
        return;
    if (!app.dialogos.preguntar("¿Desea modificar los epígrafes de las tablas auxiliares?",
                                "Epígrafes de tablas asociadas")) {
        // Answering no gives up the new code as well, so the tariff is not parted from its tables.
        tarifa_->setText(codigoAlEntrar_);
        return;
    }
    // The row must hold the new code before renombrarTarifa receives it; the old one is passed
    // apart.
    leer();
    const QString anterior = codigoAlEntrar_;
    if (!tarifas::renombrarTarifa(app, clase_ == Clase::Cuota ? Familia::Cuota : Familia::Honorarios, maestro_,
                                  anterior)) {
        // On failure the old code returns to both the box and the row. Restoring just one would
        // leave them disagreeing until the next leer.
        tarifa_->setText(anterior);
        maestro_.current().setValue(tabla().tarifa, anterior);
        formula_->setFocus();
        return;
    }
    // The new code becomes the reference, so leaving the box again does not repeat the question.
    codigoAlEntrar_ = tarifa_->text();
    mostrarGuardada();
}

void GeneradorFormulas::insertar(const QString& texto)
{
    insertarEnFormula(texto);
}

// Opens the editor of table 1, 2 or 3, the numbers given to the buttons in the constructor. The
// table's switch must be ticked and the code and name filled in, as they identify and title the
// table.
void GeneradorFormulas::abrirTabla(int numero)
{
    const char* bandera = numero == 1 ? "a_tabla1" : numero == 2 ? "b_tabla2" : "e_tabla3";
    const auto marca =
        std::ranges::find_if(marcas_, [&](const auto& par) { return QString(par.first) == bandera; });
    if (!marca->second->isChecked()) {
        app.dialogos.informar("No se ha seleccionado tabla asociada", "Tabla vinculada a la formula");
        return;
    }
    if (isBlank(tarifa_->text()) || isBlank(denominacion_->text())) {
        app.dialogos.error("Identificación de la tarifa o denominación incompleta", "Datos insuficientes");
        tarifa_->setFocus();
        return;
    }
    const char* titulo = numero == 1 ? "label_tabla1" : numero == 2 ? "label_tabla2" : "label_tabla3";
    const auto caja =
        std::ranges::find_if(textos_, [&](const auto& par) { return QString(par.first) == titulo; });
    const bool euros = numero == 1 && std::ranges::find_if(marcas_, [](const auto& par) {
                                          return QString(par.first) == "tabla_euro";
                                      })->second->isChecked();
    // Code, name and label come from the boxes, so text not yet saved is what the editor receives.
    // An empty label becomes "Rango", and nueva is true just while adding a tariff.
    const pantallas::PeticionTabla peticion{.tarifa = tarifa_->text(),
                                            .tabla = numero,
                                            .titulo = denominacion_->text(),
                                            .tituloRejilla =
                                                caja->second->text().isEmpty() ? "Rango" : caja->second->text(),
                                            .euros = euros,
                                            .nueva = modo_ == Modo::Alta,
                                            .ambito = version_};
    const bool cuota = clase_ == Clase::Cuota;
    // Ordered by table number, so table 3 is element 2. A class needs its three editors in this
    // order.
    const pantallas::EditorDeTabla editores[] = {cuota ? pantallas::tablac1 : pantallas::tablah1,
                                                 cuota ? pantallas::tablac2 : pantallas::tablah2,
                                                 cuota ? pantallas::tablac3 : pantallas::tablah3};
    app.registro.abrir(app, editores[numero - 1], peticion);
}

} // namespace tavorix
