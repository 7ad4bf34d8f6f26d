/*
 * Shows and edits the card of one member of a college. Before the card is built, inicio decides
 * what it opens on: the code given, the principal member, a first new member or nobody. After that
 * the current row governs the rest: the caption, the guarantee list, the other insurer's box and
 * the class of fee are worked out again from it. On saving, reglas checks the row and completes
 * it, and alGuardar copies the principal member's code to the settings. cuota_ stays null when the
 * card closes during construction, which several handlers test before touching the boxes.
 */
#include "forms/directory/ficha_colegiado.h"

#include "clases/pantallas/impresion.h"
#include "clases/registro.h"
#include "forms/directory/cajas_directorio.h"
#include "platform/values/text.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/settings/archivo_ajustes.h"
#include "prgs/utiles/errores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>

namespace tavorix {
namespace {

QString direccion(const Record& c)
{
    return c[personal.apa_sigla] + ' ' + c[personal.direccion].trimmed() + ", " +
           c[personal.apa_num].trimmed() + ", " + c[personal.localidad].trimmed() + ", " +
           c[personal.provincia].trimmed() + ", España";
}

// The special quota classes belong to one college alone: its name decides while the user chooses, and a
// member already stored under its code shows them whenever the card comes to the front.
constexpr int colegioConClasesDeCuota = 6;
// The stored name is trimmed and put in capitals before the comparison, so this text has to be in
// capitals too: " Viltano " then counts as a match.
constexpr QStringView nombreConClasesDeCuota = u"VILTANO";

/// The year of the guarantee, typed or spun, written without a thousands separator.
class CajaAnio : public QSpinBox, public Control {
public:
    CajaAnio()
    {
        setRange(2000, 2050);
        // valueChanged also fires when the program sets the value; the flag tells that apart from
        // the user's own change, which alone goes to alEditar.
        connect(this, &QSpinBox::valueChanged, this, [this] {
            if (!mostrando_)
                alEditar();
        });
    }
    QWidget* widget() override { return this; }
    Value valor() const override { return value(); }
    void mostrar(const Value& valor) override
    {
        mostrando_ = true;
        // setValue keeps to the range, so a stored year of 0 is shown as 2000; with the flag
        // raised, that adjustment is not taken for an edit.
        setValue(int(valor.toNumber().toInt()));
        mostrando_ = false;
    }
    void setSoloLectura(bool soloLectura) override { setReadOnly(soloLectura); }

private:
    bool mostrando_ = false;
};

} // namespace

// Works out the opening before any part of the form exists, as the base constructor already needs
// it. With no code given, the principal member is looked for; failing that, a new card opens as
// asked, an edit on an empty table turns into the card of the first member, and anything else is
// marked as having no principal.
FichaColegiado::Inicio FichaColegiado::inicio(Contexto& app, const Apertura& apertura)
{
    Inicio inicio{apertura};
    // A code given, even an empty one, is used as it stands.
    if (!apertura.codigo.isNull())
        return inicio;
    // The order makes the choice definite: should two rows be marked as principal, the lowest code
    // is taken.
    const Value principal =
        app.db.scalar("SELECT codigo FROM personal WHERE principal ORDER BY codigo LIMIT 1");
    if (!principal.toText().isEmpty()) {
        inicio.apertura.codigo = principal.toText();
        return inicio;
    }
    if (apertura.opcion == Accion::Nuevo)
        return inicio;
    if (apertura.opcion == Accion::Editar && app.db.count(personal) == 0) {
        inicio.apertura = {Accion::Nuevo, {}};
        inicio.primerColegiado = true;
        return inicio;
    }
    // Stored codes never end in a blank, so this one finds nobody.
    inicio.apertura.codigo = " ";
    inicio.sinPrincipal = true;
    return inicio;
}

// Delegates so that inicio runs once and its result serves both the base class and the body of the
// other constructor.
FichaColegiado::FichaColegiado(Contexto& app, const Apertura& apertura)
    : FichaColegiado(app, inicio(app, apertura))
{}

FichaColegiado::FichaColegiado(Contexto& app, const Inicio& inicio)
    : FormPlantilla(app, personal, inicio.apertura, {.lista = "PERSONAL"}),
      colegios_(colegiosOfrecidos(app.db)),
      garantias_(new QComboBox(this)) // the card's own, also when it closes before laying it out
{
    setObjectName("FormColegiados");
    setAyuda("DATOS DEL COLEGIADO");
    if (inicio.sinPrincipal) {
        app.dialogos.mostrar({"Parámetro de código desconocido", "Error", Icono::Stop});
        return;
    }
    if (cerradoAlAbrir())
        return;
    primerColegiado_ = inicio.primerColegiado;
    // Named in full: while the card is being built only its own version can run.
    FichaColegiado::prepararNuevo();

    garantias_->setObjectName("garantia_e");
    garantias_->setAccessibleName("Garantía");
    // activated comes only from the user's choice, so refilling the list in llenarGarantias does
    // not write a guarantee to the row.
    connect(garantias_, &QComboBox::activated, this, &FichaColegiado::elegirGarantia);
    Campo tipoCuota =
        lista("Clase de cuota", personal.tipocuota, {{"1", "Básica"}, {"2", "Media"}, {"3", "Especial"}});
    // Kept because mostrarCuota shows and hides it. From here on, a non-null cuota_ also means
    // that the card was not closed at opening.
    cuota_ = tipoCuota.control;
    Campo esPrincipal = campo("Colegiado Principal", personal.principal);
    principal_ = esPrincipal.control;

    pagina("Datos Personales",
           Form{
               Row{esPrincipal},
               Row{campo("Nombre y apellidos:", personal.nombre), campo({}, personal.apellido1),
                   campo({}, personal.apellido2)},
               Row{nif("N.I.F.", personal.dni_nif), campo("Fecha de nacimiento", personal.fec_nacim)},
               Row{lista("Forma de ejercicio profesional", personal.modo_ejerc,
                         {{"1", "Por cuenta propia"}, {"2", "Por cuenta ajena"}, {"3", "Funcionario"}})},
               Group{"Domicilio Fiscal",
                     Form{
                         Row{sigla(personal.apa_sigla), campo("Dirección", personal.direccion),
                             campo("Nº", personal.apa_num), campo("Piso", personal.apa_piso),
                             campo("Puerta", personal.apa_puerta)},
                         Row{campo("Localidad", personal.localidad),
                             campo("Provincia", personal.provincia),
                             codigoPostal("C.P.", personal.cod_postal, personal.localidad, personal.provincia),
                             {{}, botonMapa(direccion, personal.cod_postal)}},
                     }},
               Group{"Otros Datos de Interés",
                     Form{
                         Row{campo("Teléfono", personal.telefono1), campo("Fax", personal.telefono2)},
                         Row{email("E-Mail", personal.email), web("Página WEB", personal.web)},
                     }},
           });
    pagina(
        "Datos Colegiales",
        Form{
            Row{campo("Nº de Colegiado", personal.colegiado),
                campo("Nº Colegiado Nacional", personal.n_col_nal),
                campo("Fecha colegiación", personal.fecha_col)},
            Row{conNombreGuardado(lista("Colegio adcripción", personal.colegio, opcionesDeColegios(colegios_))),
                campo("Titulación", personal.titulacion)},
            Row{lista("Condición de    Colegiado", personal.tipo,
                      {{"R", "Residente"}, {"N", "No Residente"}, {"H", "Acreditado"}}),
                campo("R.E.T.A.", personal.reta), tipoCuota},
            Group{"Seguro de Responsabilidad Civil. M.U.S.A.A.T.",
                  Form{
                      Row{campo("Nº mutualista", personal.num_mut), campo("Nº Póliza", personal.pref_pol),
                          campo({}, personal.num_pol), campo("Coeficiente personal", personal.coef_malus)},
                      Row{enlazar("Ejercicio", personal.garantia_a, new CajaAnio),
                          {"Garantía", garantias_},
                          {{}, new QLabel("Euros")},
                          polizaPlus()},
                  }},
            Group{"Previsión Mutua de Aparejadores y Arquitectos Técnicos. P.R.E.M.A.A.T.",
                  Form{
                      Row{campo("Nº  P.R.E.M.A.A.T.", personal.n_premaat)},
                      Row{campo("Grupo Básico", personal.prem_basic),
                          campo("Grupo Complementario 1º", personal.prem_com1),
                          campo("Grupo Complementario 2º", personal.prem_com2)},
                      Row{campo("Grupo 2.000", personal.prem_2000), campo("Otro", personal.prem_otros)},
                  }},
            Group{"Otros Seguros",
                  Form{Row{campo("Otro Seguro:", personal.otro_segur), campo({}, personal.nomb_segur)}}},
        });
    soloCifras(control(personal.cod_postal), 5);
    limitar(control(personal.provincia), 15);
    // The tiers may have changed in their own table meanwhile: their page and their box read them again.
    connect(paginas(), &QTabWidget::currentChanged, this, [this](int pagina) {
        // The page is recognised by its caption, so this text must match the one given to pagina
        // above.
        if (cuota_ && paginas()->tabText(pagina) == "Datos Colegiales") {
            llenarGarantias();
            mostrarCuota(colegioConCuotas());
        }
    });
    garantias_->installEventFilter(this);
    // Leaving these boxes writes what follows from them, typed in or not, as the college box's change does too.
    alSalir(personal.n_premaat, [this] { fila().set(personal.premaat, fila()[personal.n_premaat] != 0); });
    alSalir(personal.colegio, [this] {
        // When no code is found for the name, the stored one is left alone.
        if (const auto codigo = codigoDeColegio(colegios_, fila()[personal.colegio]))
            fila().set(personal.cod_col, *codigo);
    });
    alImprimir([this] { imprimirFicha(); });
    mostrarValidar();
    ponerTitulo();
}

Campo FichaColegiado::polizaPlus()
{
    // The year is read once, while the card is being built: 2011 gives the box bound to its field,
    // 2010 the one below.
    if (app.hoy().year() > 2010)
        return campo("Póliza PLUS", personal.polizaplus);
    // Before 2011 the insurer had no PLUS policy: the box holds none of the member's data and says so.
    auto* caja = new QCheckBox("Póliza PLUS");
    caja->setObjectName("polizaplus");
    connect(caja, &QCheckBox::clicked, this, [this, caja] {
        caja->setChecked(false);
        app.dialogos.mostrar({"No existe el campo: polizaplus", "Tabla de Colegiados", Icono::Pregunta});
    });
    return {{}, caja};
}

bool FichaColegiado::esPrincipal() const
{
    return fila()[personal.principal];
}

bool FichaColegiado::campoEditable(const FieldBase& campo) const
{
    return &campo != &personal.principal && FormPlantilla::campoEditable(campo);
}

// Reports the first rule that fails and refuses the row; the ones after it wait for the next
// attempt, so their order is the order of the messages. A rule with a correccion also fills in a
// default, so that the next attempt can pass it.
bool FichaColegiado::reglas()
{
    struct Regla {
        bool falta;
        const char* mensaje;
        const FieldBase* foco;
        std::optional<Value> correccion;
    };
    const Record& c = fila();
    const QString nombreCol = app.ajustes._nombrecol;
    const Regla reglas[] = {
        {isBlank(c[personal.nombre]) || isBlank(c[personal.apellido1]) || isBlank(c[personal.apellido2]),
         "Nombre y/o apellidos de Colegiado incompleto",
         &personal.nombre,
         {}},
        {isBlank(c[personal.dni_nif]), "El N.I.F. del Colegiado no puede quedar vacio", &personal.dni_nif, {}},
        {c[personal.colegiado] == 0, "El campo Nº de Colegiado no puede quedar vacio", &personal.colegiado, {}},
        {c[personal.coef_malus] == Decimal(0), "El campo Coeficiente personal no puede quedar vacio",
         &personal.coef_malus, Value(Decimal(1))},
        {isBlank(c[personal.colegio]), "Se desconoce el Colegio de adcripción", &personal.colegio,
         Value(nombreCol)},
        {isBlank(c[personal.titulacion]), "Se desconoce la titulación", &personal.titulacion,
         Value(QString("Arquitecto Técnico"))},
    };
    for (const Regla& r : reglas) {
        if (!r.falta)
            continue;
        app.dialogos.mostrar({r.mensaje, "Faltan datos", Icono::Stop});
        // A coefficient of 0 becomes 1, for example. The save is still refused, which lets the
        // user see the value before it is stored.
        if (r.correccion) {
            fila().setValue(*r.foco, *r.correccion);
            // setValue does not go through the box, so the follow-up of a typed change is called
            // by hand: a default college also brings its code, its class of fee and the caption.
            alCambiar(*r.foco);
            refrescar();
        }
        enfocar(*r.foco);
        return false;
    }
    // The college's code is stored with its name at every save, also when the box was never reached.
    if (const auto codigo = codigoDeColegio(colegios_, fila()[personal.colegio]))
        fila().set(personal.cod_col, *codigo);
    return true;
}

void FichaColegiado::alGuardar()
{
    // The settings name the principal member only once his row is stored.
    if (!esPrincipal())
        return;
    // Changed in memory first and then written to the file. A failed write is reported, but the
    // member's row is already stored and stays so.
    app.ajustes._colpral = fila()[personal.codigo];
    // A settings file that cannot be written is an error of the installation: it is reported and logged.
    if (const Status guardados = ajustes::guardar(app); !guardados)
        errores::verError(app, {.numero = 1102,
                                .metodo = "guardarAjustes",
                                .pila = {objectName(), "guardarAjustes"},
                                .mensaje = guardados.error().message,
                                .tabla = "personal"});
}

void FichaColegiado::alCambiar(const FieldBase& campo)
{
    FormPlantilla::alCambiar(campo);
    if (&campo == &personal.colegio) {
        if (const auto codigo = codigoDeColegio(colegios_, fila()[personal.colegio]))
            fila().set(personal.cod_col, *codigo);
        mostrarCuota(colegioConCuotas());
        ponerTitulo();
    } else if (&campo == &personal.garantia_a)
        llenarGarantias();
    else if (&campo == &personal.otro_segur) {
        // Without another insurer its name has no meaning: it is cleared before its box is
        // disabled, or the old name would stay in the row out of the user's reach.
        if (!fila()[personal.otro_segur])
            fila().set(personal.nomb_segur, QString());
        refrescar();
        control(personal.nomb_segur)->widget()->setEnabled(editable() && fila()[personal.otro_segur]);
    }
    if (&campo == &personal.nombre || &campo == &personal.apellido1 || &campo == &personal.apellido2)
        ponerTitulo();
}

void FichaColegiado::alMostrar()
{
    FormPlantilla::alMostrar();
    // A card closed at opening has no boxes laid out, so there is nothing below to fill.
    if (!cuota_)
        return;
    llenarGarantias();
    garantias_->setEnabled(editable());
    control(personal.nomb_segur)->widget()->setEnabled(editable() && fila()[personal.otro_segur]);
    principal_->setVisible(esPrincipal());
    // This goes by the college's name and may hide the box; alActivarse follows and shows it again
    // for a row stored under code 6, so the two must stay in this order.
    mostrarCuota(colegioConCuotas());
    alActivarse();
}

void FichaColegiado::alRefrescar()
{
    // However the row came to be on show, typed or taken back, it governs the caption, the guarantee box, the
    // other insurer's name and the class of fee.
    if (!cuota_ || cursor().isEmpty())
        return;
    llenarGarantias();
    control(personal.nomb_segur)->widget()->setEnabled(editable() && fila()[personal.otro_segur]);
    mostrarCuota(colegioConCuotas());
    alActivarse();
}

// The test by code can show the class of fee but does not hide it: a row with another code keeps
// what mostrarCuota last decided.
void FichaColegiado::alActivarse()
{
    if (cuota_ && fila()[personal.cod_col] == colegioConClasesDeCuota)
        mostrarCuota(true);
    ponerTitulo();
}

bool FichaColegiado::colegioConCuotas() const
{
    return fila()[personal.colegio].trimmed().toUpper() == nombreConClasesDeCuota;
}

// No pointer to the label is kept, so it is found as the one whose buddy is the box; without this
// its text would stay on the page alone.
void FichaColegiado::mostrarCuota(bool visible)
{
    cuota_->setVisible(visible);
    for (auto* etiqueta : findChildren<QLabel*>())
        if (etiqueta->buddy() == cuota_)
            etiqueta->setVisible(visible);
}

// Rebuilds the list from the tiers of the row's year. tramos_ and the rows of the box are filled
// in the same order, because elegirGarantia uses the row number as an index into tramos_.
void FichaColegiado::llenarGarantias()
{
    const Decimal actual = fila()[personal.garantia_e];
    tramos_ = tramosDelAnio(app.db, fila()[personal.garantia_a], actual);
    garantias_->clear();
    int elegida = -1;
    for (int i = 0; i < int(tramos_.size()); ++i) {
        garantias_->addItem(textoDeGarantia(tramos_[i].euros));
        if (tramos_[i].euros == actual)
            elegida = i;
    }
    // With -1 nothing is selected and the placeholder shows instead: a guarantee of 300, in a year
    // that offers only 200 and 400, can still be read in the box.
    garantias_->setCurrentIndex(elegida);
    // A guarantee that is none of the year's tiers is still the member's: the box shows it, unlisted.
    garantias_->setPlaceholderText(textoDeGarantia(actual));
    garantias_->setToolTip(textoDeGarantia(actual) + " Euros");
}

bool FichaColegiado::eventFilter(QObject* objeto, QEvent* evento)
{
    // Back from its own drop-down list or from another window, the box is still on what it listed.
    if (objeto == garantias_ && evento->type() == QEvent::FocusIn) {
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason)
            llenarGarantias();
    }
    return FormPlantilla::eventFilter(objeto, evento);
}

void FichaColegiado::elegirGarantia(int fila)
{
    // A row outside tramos_ would read past its end; -1 is what a combo box gives for no choice.
    if (!editable() || fila < 0 || fila >= int(tramos_.size()))
        return;
    const Decimal euros = tramos_[fila].euros;
    // The parameter hides the method of the same name, hence this->fila().
    this->fila().set(personal.garantia_e, euros);
    // Both amounts change together, in euros and in pesetas, so that the row does not hold two
    // different guarantees.
    this->fila().set(personal.garantia, pesetasDe(tramos_, euros));
    garantias_->setToolTip(textoDeGarantia(euros) + " Euros");
}

void FichaColegiado::prepararNuevo()
{
    // The first member is the principal one, also when his first entries were dropped and he starts again.
    if (!primerColegiado_)
        return;
    fila().set(personal.codigo, "00001");
    // campoEditable bars this field from the user, so the mark has to come from here.
    fila().set(personal.principal, true);
    fila().set(personal.colegio, app.ajustes._nombrecol);
    fila().set(personal.cod_col, app.ajustes._ncolegio);
    fila().set(personal.modo_ejerc, 1);
}

// The report is given only the member's code, so pending changes are settled first: yes saves
// them, and stops if validar refuses them; no drops them through cancelar. A row in edition but
// not modified goes straight on without a question.
void FichaColegiado::imprimirFicha()
{
    if (editable() && cursor().isModified()) {
        if (app.dialogos.preguntar("¿Desea confirmar los datos del Colegiado?", "Registro en edición")) {
            if (!validar())
                return;
        } else
            cancelar(true);
    }
    // Read after the question above, because cancelling may have changed the current row; one
    // without a code has nothing to print.
    const QString codigo = fila()[personal.codigo];
    if (codigo.isEmpty()) {
        app.dialogos.aviso("Faltan datos del Colegiado " + codigo, "Ficha de Datos del Colegiado");
        return;
    }
    app.registro.abrir(app, pantallas::imcopias,
                       {.archivo = "i_apa_f.frx",
                        .logoyes = true,
                        .campo = "codigo",
                        .condcampo = codigo,
                        .nopciones = 2,
                        .etiqueta = QString("Datos del Colegiado ")});
}

void FichaColegiado::ponerTitulo()
{
    if (cursor().isEmpty())
        return;
    const Record& c = fila();
    const QString nombre = c[personal.nombre].trimmed();
    // The caption goes by the first name alone: while it is blank the card reads "[Nuevo]", even
    // if the surnames are filled in; otherwise the full name is followed by the college in
    // brackets.
    setWindowTitle(nombre.isEmpty()
                       ? QString("Datos del Colegiado  [Nuevo]")
                       : "Datos del Colegiado " + nombre + ' ' + c[personal.apellido1].trimmed() + ' ' +
                             c[personal.apellido2].trimmed() + " [" + c[personal.colegio].trimmed() + ']');
}

} // namespace tavorix
