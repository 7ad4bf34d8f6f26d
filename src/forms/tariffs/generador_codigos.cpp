/*
 * Builds and runs one dialog for two families of tariff formulas, the premium and the quotas by
 * codes, browsing and editing one master row at a time. Each family has a list of switches, and
 * the constructor turns it into check boxes, titles, table buttons and formula operands. Data goes
 * from the current row of `maestro_` to the boxes in `mostrar`, and back in `leer`, which must run
 * before a row is checked, stored or renamed. `modo_` says whether the user looks, edits or adds,
 * and `ajustarModo` fits the boxes to it. The names in the lists are also field names of the
 * master table, so both sides must agree.
 */
#include "forms/tariffs/generador_codigos.h"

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

using tarifas::Familia;

/// A switch of the tariff: the table or datum it names, its title, its amounts box, its operand and editor.
struct GeneradorCodigos::Bandera {
    // The logical field of the master row. It also names the check box, and is the key by which
    // `casilla` finds it.
    QString campo;
    QString rotulo;
    // The field with the table's own label, edited in a text box beside the switch; empty when the
    // row has no such box.
    QString titulo;
    // The logical field of a second check box, "Importe", shown only while the switch is ticked;
    // empty for none.
    QString importe;
    QString operando; ///< the button's caption; empty when none goes with it
    // A null `nombre` means that no table stands behind the switch, and its row gets no "..."
    // button.
    pantallas::EditorDeTabla editor{nullptr};
    // Tells apart two lists kept by the same editor: E1 asks for 1 and E2 for 2, while the rest
    // leave 0.
    int subtabla = 0;
    bool renombra = false; ///< it names a table whose lines take a new code
};

namespace {

const std::vector<GeneradorCodigos::Bandera>* banderasDe(Familia familia);

// The lists are static, so the pointer stays valid for as long as the program runs. Their order is
// the order of the rows on the screen and of the operand buttons. `ajustarModo` uses the check box
// of each entry without testing for null, so an entry needs its box made in the constructor.
const std::vector<GeneradorCodigos::Bandera>* banderasDe(Familia familia)
{
    using B = GeneradorCodigos::Bandera;
    static const std::vector<B> codigos{
        {"tabla_ck", "A Tabla Ck:", "label_tabk", "", "A", pantallas::tablatK, 0, true},
        {"tabla_cc", "B Tabla Cc:", "label_tabc", "tabla_euro", "B", pantallas::tablatC, 0, true},
        {"c_dato", "C Dato:", "label_dato", "", "C"},
        {"d_pem", "D P.E.M.:", "", "", "PEM"},
        {"e_tabla_1", "E1 Tabla E:", "label_t_e1", "tab_e1euro", "E1", pantallas::tablatD, 1, true},
        {"e_tabla_2", "E2 Tabla E:", "label_t_e2", "tab_e2euro", "E2", pantallas::tablatD, 2, true}};
    // "C Dato" has no operand here, so the premium gets its check box and title but no "C" button,
    // unlike the quotas.
    static const std::vector<B> prima{
        {"tabla_k", "A Tabla Ck:", "label_tabla_k", "", "A", pantallas::tablasK, 0, true},
        {"tabla_cc", "B Tabla Cc:", "label_tabla_cc", "", "B", pantallas::tablasC, 0, true},
        {"c_dato", "C Dato:", "label_dato", "", ""},
        {"d_pem", "D P.E.M.:", "", "", "PEM"},
        {"e_tabla3", "E Tabla 3:", "label_tabla3", "", "E", pantallas::tablasE, 0, true}};
    return familia == Familia::Prima ? &prima : &codigos;
}

} // namespace

// The base needs the table before `familia_` is set, so the choice is made on the parameter and
// not through the member. The cast gives both branches the common type `const Table&`.
GeneradorCodigos::GeneradorCodigos(Contexto& app, Familia familia)
    : GeneradorDeTarifas(app, familia == Familia::Prima ? static_cast<const Table&>(seguro_t) : t_hono_t),
      familia_(familia)
{
    setObjectName(prima() ? "Formulas_SRC" : "Formulas_CIP_codigos");
    setAyuda(prima() ? "Generador de fórmulas" : "Generador de Fórmulas");
    setWindowTitle(prima() ? "Generador de fórmulas para el cálculo de la prima complementaria (MUSAAT)"
                           : "Generador de fórmulas para el cálculo de la C.I.P. por códigos");
    // Neither minimised nor maximised: only closed.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto* identidad = new QFormLayout;
    // Only the quotas by codes come in versions. `activated` answers to the user's choice alone,
    // so when `elegirVersion` sets the list itself it is not called a second time.
    if (!prima()) {
        versiones_ = listaDeOpciones("Versiones", {{"Del Colegio actual", "C"},
                                                   {"Tarifas R.D. 314/1979 - Baremos 1987", "A"},
                                                   {"NUEVOS BAREMOS", "N"}});
        connect(versiones_, &QComboBox::activated, this,
                [this] { elegirVersion(versiones_->currentData().toString()); });
        identidad->addRow("Tipo de Tarifa:", versiones_);
    }
    cajasDeIdentidad(2, 50);
    vigilarCodigo([this] { codigoEditado(); });
    identidad->addRow("Tarifa:", tarifa_);
    identidad->addRow("Denominación:", denominacion_);

    // Makes a check box and enters it in `casillas_`, the list that `mostrar` and `leer` walk: a
    // box made here is loaded and stored with no further code, provided its name is a field of the
    // master table. Within the constructor this local name hides the member function `casilla`,
    // which is why the handler of the guarantees button writes `this->casilla`.
    const auto casilla = [&](const QString& campo, const QString& rotulo) {
        auto* c = new QCheckBox(rotulo);
        c->setObjectName(campo);
        casillas_.push_back({campo, c});
        editables_.push_back(c);
        // A tick changes which operands, titles and amount boxes apply, so the current mode is
        // applied again without being changed.
        connect(c, &QCheckBox::toggled, this, [this] { ajustarModo(modo_); });
        return c;
    };
    auto* parametros = new QGridLayout;
    int fila = 0;
    // Each kind of control has its fixed column: switch 0, title 1, "Importe" 2, button 3. A
    // switch that lacks some, such as "D P.E.M.", leaves the place empty and the columns stay
    // aligned.
    for (const Bandera& b : *banderasDe(familia_)) {
        parametros->addWidget(casilla(b.campo, b.rotulo), fila, 0);
        if (!b.titulo.isEmpty()) {
            auto* titulo = new QLineEdit;
            titulo->setObjectName(b.titulo);
            titulo->setMaxLength(25);
            // A table's label is read, not guessed from its last letters.
            titulo->setMinimumWidth(titulo->fontMetrics().averageCharWidth() * 20);
            titulos_.push_back({b.titulo, titulo});
            editables_.push_back(titulo);
            parametros->addWidget(titulo, fila, 1);
        }
        if (!b.importe.isEmpty())
            parametros->addWidget(casilla(b.importe, "Importe"), fila, 2);
        if (b.editor.nombre) {
            auto* editor = new QPushButton("...");
            editor->setObjectName("CmdTabla_" + b.campo);
            editor->setToolTip("Editor de tablas");
            // The switch is captured by value, so the handler holds its own copy of the names and
            // the editor.
            connect(editor, &QPushButton::clicked, this, [this, b] { abrirTabla(b); });
            editables_.push_back(editor);
            parametros->addWidget(editor, fila, 3);
        }
        ++fila;
    }

    auto* opciones = new QFormLayout;
    // The second text of each option is its stored value: "D (PEM)" carries "3", which `leer`
    // writes as the whole number 3 and `mostrar` looks for again as text.
    valorEuro_ =
        listaDeOpciones("valor_euro", {{"Ninguno", "1"}, {"C (Dato)", "2"}, {"D (PEM)", "3"}, {"C y D", "4"}});
    opciones->addRow(prima() ? "Importe Ptas/Euros" : "Datos tipo Importe (Ptas/Euros)", valorEuro_);
    editables_.push_back(valorEuro_);
    if (!prima()) {
        tablaFa_ = listaDeOpciones("tabla_fa", {{"Fa", "1"}, {"Ca ", "2"}, {"CI", "3"}, {"Ninguno", "4"}});
        faCa_ =
            listaDeOpciones("fa_ca", {{"Fa", "1"}, {"Ca", "2"}, {"CI", "3"}, {"Ninguno", "4"}, {"CC", "5"}});
        opciones->addRow("Coef. Actualización tabla B", tablaFa_);
        opciones->addRow("X", faCa_);
        editables_.insert(editables_.end(), {tablaFa_, faCa_});
    } else {
        opciones->addRow(casilla("tabla_euro", "Tabla Ck Euros"));
        opciones->addRow(casilla("fijo", "Fijo"));
        auto* garantias = new QPushButton("...");
        garantias->setObjectName("CmdTabla_coef_g");
        garantias->setToolTip("Editor de tablas");
        // Unlike `abrirTabla`, this asks for no tariff code or name and opens the table with an
        // empty request.
        connect(garantias, &QPushButton::clicked, this, [this] {
            if (!this->casilla("coef_g")->isChecked()) {
                this->app.dialogos.informar("No se ha seleccionado tabla asociada",
                                            "Tabla vinculada a la formula");
                return;
            }
            this->app.registro.abrir(this->app, pantallas::tablasG, {});
        });
        auto* filaG = new QHBoxLayout;
        filaG->addWidget(casilla("coef_g", "X Garantía"));
        filaG->addWidget(garantias);
        opciones->addRow(filaG);
        editables_.push_back(garantias);
    }
    opciones->addRow(casilla("minimo", prima() ? "Según tabla" : "S/ Tabla"));
    // The minimum takes five whole figures in the premium and six in the quotas, with two decimals
    // in both.
    minimo_ = new CajaNumero(prima() ? u"99,999.99" : u"999,999.99", app.ajustes.numeros());
    minimo_->setObjectName("tminimo");
    auto* rotuloMinimo = new QLabel;
    opciones->addRow(rotuloMinimo, minimo_);
    editables_.push_back(minimo_);
    if (!prima()) {
        // The share of the theoretical fees that the quota takes, as the settings give it: shown, never edited.
        auto* porcentaje = new CajaNumero(u"999.99", app.ajustes.numeros());
        porcentaje->setObjectName("PorcHonorarios");
        porcentaje->setSoloLectura(true);
        // Filled once, when the dialog is built; neither `mostrar` nor `leer` touches it, so it is
        // never written to the tariff.
        porcentaje->mostrar(app.ajustes._porc_hon);
        opciones->addRow("% Sobre Honorarios teóricos", porcentaje);
    }
    if (!prima())
        opciones->addRow(casilla("obra_oficial", "Obra Oficial"));
    moneda_ = new QComboBox;
    moneda_->setObjectName("moneda");
    // The short names are trimmed here and again in `mostrar`; a stored value with trailing blanks
    // would otherwise match no item of the list.
    for (const tarifas::Moneda& m : tarifas::monedasFijas(app.db))
        moneda_->addItem(m.abreviado.trimmed());
    filaDeMoneda(*opciones, moneda_);
    editables_.push_back(moneda_);
    // The minimum says the currency it is in.
    const auto rotular = [this, rotuloMinimo](const QString& abreviatura) {
        // Upper or lower case makes no difference: "Euros" gives "(Euro) ", and any other text,
        // even an empty one, gives "(Ptas) ".
        const bool euros = abreviatura.trimmed().toUpper().startsWith("EURO");
        rotuloMinimo->setText(QString(prima() ? " Cuantía Mínima " : " Cuantía Minima Honorarios ") +
                              (euros ? "(Euro) " : "(Ptas) "));
    };
    connect(moneda_, &QComboBox::currentTextChanged, this, rotular);
    // The signal comes only on a change, so the caption for the currency already selected has to
    // be set by hand.
    rotular(moneda_->currentText());

    cajaDeFormula();
    auto* simbolos = new QGridLayout;
    // Each pair is a caption and the switch it depends on. The signs depend on none, so they are
    // available throughout an edit.
    std::vector<std::pair<QString, QString>> botones{{"(", ""}, {")", ""}, {"+", ""},
                                                     {"-", ""}, {"*", ""}, {"/", ""}};
    for (const Bandera& b : *banderasDe(familia_))
        if (!b.operando.isEmpty())
            botones.push_back({b.operando, b.campo});
    // Operands tied to no switch. The text inserted is given apart because it need not match the
    // caption: "Fa" inserts "m._FA" and "CI" inserts "m._Ci".
    const std::vector<std::pair<QString, QString>> siempre =
        prima()
            ? std::vector<std::pair<QString, QString>>{{"G", "m._G"}, {"Fijo", "m._fijo"}, {"Porc", "m._porc"}}
            : std::vector<std::pair<QString, QString>>{
                  {"Fa", "m._FA"}, {"Ca", "m._CA"}, {"CI", "m._Ci"}, {"CC", "m._CC"}};
    int lugar = 0;
    // Lays the buttons out eight to a row: the tenth has `lugar` 9 and falls in row 1, column 1.
    // The quotas fill two rows with 16 buttons; the premium has 13. Each button is kept with its
    // switch in `operandos_`, from which `ajustarModo` enables it.
    const auto poner = [&](const QString& texto, const QString& insertado, const QString& bandera) {
        QPushButton* boton = botonEstandar("Simbolo" + texto, texto, {});
        boton->setMaximumWidth(anchoPara(*boton, 5));
        connect(boton, &QPushButton::clicked, this, [this, insertado] { insertarEnFormula(insertado); });
        simbolos->addWidget(boton, lugar / 8, lugar % 8);
        ++lugar;
        operandos_.push_back({bandera, boton});
    };
    // A caption with a switch becomes a variable, "A" giving "m._A", while a sign such as "(" is
    // inserted as it stands.
    for (const auto& [texto, bandera] : botones)
        poner(texto, bandera.isEmpty() ? texto : "m._" + texto, bandera);
    for (const auto& [texto, insertado] : siempre)
        poner(texto, insertado, {});
    // The number box of the quotas by codes takes nine whole figures; the premium's, the common twelve.
    const QStringView mascaraNumero = prima() ? u"999,999,999,999.99" : u"999,999,999.99";
    QHBoxLayout* numeros =
        filaDeNumeros([this](const QString& texto) { insertarEnFormula(texto); }, mascaraNumero);

    auto* barra = new QHBoxLayout;
    // Like the other browse-and-edit bars: the moves are pictures with a tooltip, the rest words with a key.
    const auto accion = [&](const QString& nombre, const QString& texto, const char* icono, auto metodo) {
        // The ampersand decides the look of the button: a text without one is taken for a move and
        // shown as an icon only. A new action with a caption needs its "&" for the words to
        // appear.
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
    // Kept in a member, like the description button, because `ajustarModo` disables both during an
    // edit.
    buscar_ = accion("Buscar", "&Buscar", "edit-find", [this] { buscar(); });
    accion("Agregar", "&Agregar", "list-add", [this] { agregar(); });
    accion("Editar", "&Editar", "document-edit", [this] { editar(); });
    accion("Borrar", "B&orrar", "edit-delete", [this] { borrar(); });
    barra->addStretch();
    descripcion_ = botonDescripcion();
    connect(descripcion_, &QPushButton::clicked, this, [this] { verDescripcion(prima() ? "4" : "3"); });
    barra->addWidget(descripcion_);
    accion("Salir", "&Salir", "application-exit", [this] { reject(); });

    montar(identidad, parametros, opciones, simbolos, numeros, barra);

    // Must come last. It fills the boxes made above, and `ajustarModo` looks for a caption through
    // the parent of `tablaFa_`, which a box has only once its layout is placed in a window. The
    // quotas open on the college's own tariffs; the premium has no version.
    elegirVersion(prima() ? QString() : "C");
}

// The same choice that the constructor hands to the base, so the fields looked up here by name
// belong to the rows of `maestro_`.
const Table& GeneradorCodigos::tabla() const
{
    return prima() ? static_cast<const Table&>(seguro_t) : t_hono_t;
}

// Gives null for a name with no box. Several callers use the result at once, so they must ask only
// for boxes that the constructor makes for the family in hand.
QCheckBox* GeneradorCodigos::casilla(const QString& nombre) const
{
    const auto c = std::ranges::find(casillas_, nombre, &std::pair<QString, QCheckBox*>::first);
    return c == casillas_.end() ? nullptr : c->second;
}

// Loads the tariffs of a version and shows the current one. It does nothing during an edit or an
// addition, since loading again would replace the rows under the one being changed.
void GeneradorCodigos::elegirVersion(const QString& letra)
{
    if (modo_ != Modo::Consulta)
        return;
    version_ = letra;
    if (prima()) {
        cargarMaestro();
    } else {
        elegirOpcion(versiones_, letra);
        // "C" narrows the rows to the college of the settings as well; "A" and "N" filter by
        // version alone. `agregar` gives a new row matching values, so it belongs to the set on
        // the screen.
        Filter filtro = where(t_hono_t.version, letra);
        if (letra == "C")
            filtro = filtro.also(t_hono_t.colegio, app.ajustes._ncolegio);
        cargarMaestro(filtro.orderBy(t_hono_t.tarifa));
    }
    mostrar();
}

void GeneradorCodigos::mostrar()
{
    const Record& fila = maestro_.current();
    const auto texto = [&](const QString& campo) { return fila.value(campo).toText(); };
    tarifa_->setText(texto("tarifa"));
    denominacion_->setText(texto("denominacion"));
    // Each box that changes state fires `toggled` and so runs `ajustarModo` with the row half
    // shown. The call at the end of this method settles the screen, and is also the only one when
    // no box changes.
    for (const auto& [campo, c] : casillas_)
        c->setChecked(fila.value(campo).toLogical());
    for (const auto& [campo, caja] : titulos_) {
        caja->setText(texto(campo));
        // Setting the text leaves the cursor at its end; moving it back shows the beginning of a
        // long label.
        caja->setCursorPosition(0);
    }
    elegirOpcion(valorEuro_, texto("valor_euro"));
    elegirOpcion(tablaFa_, prima() ? QString() : texto("tabla_fa"));
    elegirOpcion(faCa_, prima() ? QString() : texto("fa_ca"));
    minimo_->mostrar(fila.value(QString("tminimo")));
    formula_->setText(texto(prima() ? "formula1" : "formula"));
    moneda_->setCurrentText(texto("moneda").trimmed());
    ajustarModo(modo_);
}

// Copies the boxes into the current row in memory and stores nothing by itself. The counterpart of
// `mostrar`: a box added to one needs adding to the other, save for the check boxes and titles,
// which both walk from lists.
void GeneradorCodigos::leer()
{
    Record& fila = maestro_.current();
    const auto poner = [&](const QString& campo, const Value& valor) {
        // The field is dereferenced with no test, so each name passed must exist in the family's
        // table. That is why `tabla_fa` and `fa_ca` are written for the quotas only.
        fila.setValue(*tabla().field(campo), valor);
    };
    poner("tarifa", tarifa_->text());
    poner("denominacion", denominacion_->text());
    for (const auto& [campo, c] : casillas_)
        poner(campo, c->isChecked());
    for (const auto& [campo, caja] : titulos_)
        poner(campo, caja->text());
    poner("valor_euro", valorEuro_->currentData().toString().toInt());
    if (!prima()) {
        poner("tabla_fa", tablaFa_->currentData().toString().toInt());
        poner("fa_ca", faCa_->currentData().toString().toInt());
    }
    poner("tminimo", minimo_->numero());
    poner(prima() ? "formula1" : "formula", formula_->text());
    poner("moneda", moneda_->currentText());
}

void GeneradorCodigos::ajustarModo(Modo modo)
{
    // Comes first because everything below reads `modo_` and not the parameter.
    ponerModo(modo);
    const bool editando = modo_ != Modo::Consulta;
    if (versiones_)
        versiones_->setEnabled(!editando);
    for (QPushButton* alConsultar : {buscar_, descripcion_})
        if (alConsultar)
            alConsultar->setEnabled(!editando);
    // With "tabla_ck" unticked, "A" stays disabled even during an edit, so the button cannot put
    // into the formula a table the tariff does not use.
    for (const auto& [bandera, boton] : operandos_)
        boton->setEnabled(editando && (bandera.isEmpty() || casilla(bandera)->isChecked()));
    // A table's title and its "Importe" box show only while the tariff uses the table.
    for (const Bandera& b : *banderasDe(familia_)) {
        const bool usada = casilla(b.campo)->isChecked();
        if (!b.titulo.isEmpty())
            caja(b.titulo)->setVisible(usada);
        if (!b.importe.isEmpty())
            casilla(b.importe)->setVisible(usada);
    }
    // Read-only while looking, like every box, and disabled while the table gives the minimum.
    minimo_->setSoloLectura(!editando);
    minimo_->setEnabled(!casilla("minimo")->isChecked());
    if (tablaFa_) {
        // The caption goes with its list, so that no caption stands alone over an empty place.
        const bool conTablaB = casilla("tabla_cc")->isChecked();
        tablaFa_->setVisible(conTablaB);
        // The form layout makes the caption itself and no pointer to it is kept, so it is found as
        // the label whose buddy is the list.
        for (QLabel* rotulo : tablaFa_->parentWidget()->findChildren<QLabel*>())
            if (rotulo->buddy() == tablaFa_)
                rotulo->setVisible(conTablaB);
    }
    // The premium tariffs always show their currency's picture; those by codes only for a tariff stored with
    // its code, so not for one being added.
    mostrarDibujoMoneda(prima() ||
                        (!maestro_.isEmpty() && !isBlank(maestro_.current().value(u"tarifa").toText())));
}

// Has two uses: while looking it begins a new tariff, and during an edit or an addition the same
// button stores it.
void GeneradorCodigos::agregar()
{
    if (!permitido(Derecho::Agregar))
        return;
    // This branch comes before the refusal for the premium, whose existing tariffs can thus still
    // be stored. The mode is tested again after `completar`, because leaving a box runs its own
    // handling, which may have ended the edit.
    if (modo_ != Modo::Consulta) {
        // Pressed by its key the button takes no focus: the box being typed in is left first, as a click on
        // the button leaves it, so that a code typed over the tariff's own still takes its lines along.
        if (foco_.completar() && modo_ != Modo::Consulta)
            guardar();
        return;
    }
    if (prima()) {
        app.dialogos.error(
            "El generador de formulas para la Prima regularizable del\nS.R.C. MUSAAT no admite nuevas "
            "Tarifas",
            "Nueva Tarifa");
        return;
    }
    Record& fila = anadirTarifa();
    fila.set(t_hono_t.version, version_);
    fila.set(t_hono_t.colegio, version_ == "C" ? app.ajustes._ncolegio : 0);
    // No earlier code exists for a new tariff, so nothing is left to compare with or to rename
    // from.
    codigoAlEntrar_.clear();
    // Set directly, since `mostrar` ends by calling `ajustarModo` with this mode; the screen is
    // fitted once the new row is in the boxes.
    modo_ = Modo::Alta;
    mostrar();
    tarifa_->setFocus();
}

void GeneradorCodigos::editar()
{
    if (!permitido(Derecho::Editar))
        return;
    // A second press gives the edit up. The mode goes back before `mostrar`, which would otherwise
    // apply the editing mode again over the restored row.
    if (modo_ != Modo::Consulta) {
        descartar();
        ajustarModo(Modo::Consulta);
        mostrar();
        return;
    }
    if (maestro_.isEmpty())
        return;
    // The code as it was on entering the edit; `codigoEditado` compares the box with it.
    codigoAlEntrar_ = maestro_.current().value(QString("tarifa")).toText();
    ajustarModo(Modo::Edicion);
}

// True means that there was nothing to store or that the row was written. After a refusal by the
// check, the mode stays as it was, with the cursor sent to the entry at fault.
bool GeneradorCodigos::guardar()
{
    if (modo_ == Modo::Consulta)
        return true;
    leer();
    // The check returns a value only when it refuses, with the message and the entry concerned; an
    // empty result lets the row through.
    if (const auto negativa =
            tarifas::comprobarTarifa({familia_, tarifa_->text(), denominacion_->text(), formula_->text()})) {
        app.dialogos.mostrar(negativa->mensaje);
        enfocar(negativa->entrada);
        return false;
    }
    return escribirMaestro();
}

// Takes the lines of the auxiliary tables along when an existing tariff changes its code. If "05"
// becomes "07" while "tabla_ck" is ticked, the user is asked first: on yes the lines are renamed
// at once, without waiting for `guardar`; on no the box goes back to "05".
void GeneradorCodigos::codigoEditado()
{
    if (modo_ != Modo::Edicion || codigoAlEntrar_.isEmpty() || tarifa_->text() == codigoAlEntrar_)
        return;
    if (isBlank(tarifa_->text())) {
        app.dialogos.error("Tarifa desconocida", "Datos insuficientes");
        tarifa_->setFocus();
        return;
    }
    // Only ticked switches that name a table with lines of its own count. With just "c_dato" or
    // "d_pem" ticked, the new code waits in the box for `guardar`.
    const bool conTablas = std::ranges::any_of(*banderasDe(familia_), [this](const Bandera& b) {
        return b.renombra && casilla(b.campo)->isChecked();
    });
    if (!conTablas)
        return;
    if (!app.dialogos.preguntar("¿Desea modificar los epígrafes de las tablas auxiliares?",
                                "Epígrafes de tablas asociadas")) {
        tarifa_->setText(codigoAlEntrar_);
        return;
    }
    // The new code has to be in the row before the renaming, which receives the cursor and, apart,
    // the old code.
    leer();
    const QString anterior = codigoAlEntrar_;
    if (!tarifas::renombrarTarifa(app, familia_, maestro_, anterior)) {
        // `leer` has already put the new code in the row, so a failure must restore both the box
        // and the row; with the box alone, they would disagree.
        tarifa_->setText(anterior);
        maestro_.current().setValue(*tabla().field(u"tarifa"), anterior);
        formula_->setFocus();
        return;
    }
    // From here on the new code is the one to compare with, so leaving the box again does not
    // repeat the question.
    codigoAlEntrar_ = tarifa_->text();
    mostrarGuardada();
}

// Opens the editor of a switch's table for the tariff on the screen. The switch must be ticked and
// the code and name filled in, as the request is built from them.
void GeneradorCodigos::abrirTabla(const Bandera& bandera)
{
    if (!casilla(bandera.campo)->isChecked()) {
        app.dialogos.informar("No se ha seleccionado tabla asociada", "Tabla vinculada a la formula");
        return;
    }
    if (isBlank(tarifa_->text()) || isBlank(denominacion_->text())) {
        app.dialogos.error("Identificación de la tarifa o denominación incompleta", "Datos insuficientes");
        tarifa_->setFocus();
        return;
    }
    // Taken from the boxes and not from the row, so it carries what is typed but not yet stored.
    // `nueva` is true only while adding, and `ambito` is empty for the premium, which has no
    // versions.
    const pantallas::PeticionTabla peticion{.tarifa = tarifa_->text().trimmed(),
                                            .tabla = bandera.subtabla,
                                            .titulo = denominacion_->text(),
                                            .nueva = modo_ == Modo::Alta,
                                            .ambito = version_};
    // The lists E1 and E2 are kept beside the generator, which stays usable; the other tables wait for it.
    if (std::string_view(bandera.editor.nombre) == pantallas::tablatD.nombre)
        app.registro.abrirNoModal(app, bandera.editor, peticion);
    else
        app.registro.abrir(app, bandera.editor, peticion);
}

void GeneradorCodigos::alActivarse()
{
    // The premium generator takes its currency again whenever the user comes back to it; the one by codes only
    // on a change of the currency or a move of its bar.
    if (prima())
        GeneradorDeTarifas::alActivarse();
}

} // namespace tavorix
