/*
 * Shows one participant of a commission, lets the user replace him and answers with the filled
 * line. The constructor builds the boxes, arranges them by opcion_ and loads the person named in
 * the request. A search opens the directory's list and passes the chosen code to cargar, which
 * refills linea_ and the boxes from the database row. opcion_ and tablaApas_ decide through vista
 * which view both steps use. Accepting adds role, code and share to linea_ and sets it as the
 * result before the window closes.
 */
#include "forms/commissions/sel_linea.h"

#include "clases/controles/botones.h"
#include "clases/controles/cajas.h"
#include "clases/pantallas/directorio.h"
#include "clases/registro.h"
#include "platform/values/text.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/vistas/directorio.h"
#include "prgs/encargos/participantes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavorix {

// The technician flag overrides the option in the request. Otherwise the option is trimmed and put
// in capitals, so " cliente " becomes CLIENTE and matches the exact comparisons made throughout
// the class.
SelLinea::SelLinea(Contexto& app, const pantallas::PeticionParticipante& peticion, bool tecnico)
    : Formulario(app),
      peticion_(peticion),
      opcion_(tecnico ? QString("TECNICO") : peticion.opcion.trimmed().toUpper()),
      tecnico_(tecnico),
      tablaApas_(peticion.tablaApas),
      nombre_(new QLineEdit),
      apellido1_(new QLineEdit),
      apellido2_(new QLineEdit),
      etiquetaNombre_(new QLabel("Nombre")),
      etiquetaApellidos_(new QLabel("Apellidos")),
      etiquetaPorcentaje_(new QLabel("% Participación")),
      etiquetaTitulo_(new QLabel("Títulación")),
      porcentaje_(new CajaNumero(7, 3, app.ajustes.numeros())),
      titulo_(new QLineEdit),
      tablaApasCaja_(new QCheckBox("Buscar en el Archivo de Arquitectos Técnicos")),
      buscar_(new QPushButton(QIcon::fromTheme("edit-find"), {}))
{
    setObjectName(tecnico ? "sel_tecnico" : "sel_linea");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const bool personas = opcion_ == "CLIENTE" || opcion_ == "TECNICO" || opcion_ == "SOCIEDAD";
    setWindowTitle(personas ? "Seleccionar " + (tecnico ? QString("TECNICO") : peticion.opcion)
                            : "Seleccionar Arquitecto Técnico");

    nombre_->setObjectName("cNombre");
    apellido1_->setObjectName("cApellido1");
    apellido2_->setObjectName("capellido2");
    porcentaje_->setObjectName("nPorc");
    titulo_->setObjectName("cTitulo");
    tablaApasCaja_->setObjectName("TablaApas");
    buscar_->setObjectName("CmdLocate");
    // These boxes are filled from the loaded row, never typed in. Focus by click alone keeps them
    // out of the Tab order, yet their text can still be selected.
    for (QLineEdit* caja : {nombre_, apellido1_, apellido2_, titulo_}) {
        caja->setReadOnly(true);
        caja->setFocusPolicy(Qt::ClickFocus);
    }
    // Clients, technicians and companies show the whole name in this one box, hence 45 characters.
    // The other kinds spread it over three boxes of 14.
    nombre_->setMaxLength(personas ? 45 : 14);
    nombre_->setMinimumWidth(anchoPara(*nombre_, nombre_->maxLength()));
    for (QLineEdit* caja : {apellido1_, apellido2_}) {
        caja->setMaxLength(14);
        caja->setMinimumWidth(anchoPara(*caja, 14));
    }
    titulo_->setMaxLength(20);
    titulo_->setMinimumWidth(anchoPara(*titulo_, 20));
    etiquetaNombre_->setText(opcion_ == "CLIENTE"    ? "Cliente"
                             : opcion_ == "TECNICO"  ? "Técnico"
                             : opcion_ == "SOCIEDAD" ? "Sociedad"
                                                     : "Nombre");
    etiquetaNombre_->setBuddy(nombre_);
    etiquetaPorcentaje_->setBuddy(porcentaje_);
    etiquetaTitulo_->setBuddy(titulo_);

    auto* marco = new QVBoxLayout(this);
    auto* rejilla = new QGridLayout;
    rejilla->addWidget(etiquetaNombre_, 0, 0);
    auto* nombres = new QHBoxLayout;
    nombres->addWidget(nombre_);
    nombres->addWidget(buscar_);
    nombres->addStretch(1);
    rejilla->addLayout(nombres, 0, 1);
    rejilla->addWidget(etiquetaApellidos_, 1, 0);
    auto* apellidos = new QHBoxLayout;
    apellidos->addWidget(apellido1_);
    apellidos->addWidget(apellido2_);
    apellidos->addStretch(1);
    rejilla->addLayout(apellidos, 1, 1);
    rejilla->addWidget(etiquetaTitulo_, 2, 0);
    rejilla->addWidget(titulo_, 2, 1, Qt::AlignLeft);
    rejilla->addWidget(etiquetaPorcentaje_, 3, 0);
    rejilla->addWidget(porcentaje_, 3, 1, Qt::AlignLeft);
    rejilla->addWidget(tablaApasCaja_, 4, 1);
    marco->addLayout(rejilla);

    if (tecnico) {
        funcion_ = new QComboBox;
        funcion_->setObjectName("ComboCometido");
        funcion_->setEditable(true);
        // Without this, pressing Enter on a typed role would add it to the list; aceptarLinea
        // reads the current text, so the role need not be an entry.
        funcion_->setInsertPolicy(QComboBox::NoInsert);
        // A role typed by hand takes no more than the line holds.
        funcion_->lineEdit()->setMaxLength(enc_proy.cometido.width());
        funcion_->setMinimumWidth(anchoPara(*funcion_, 22));
        QStringList funciones =
            funcionesTecnico(peticion.tipoFuncion.trimmed().isEmpty() ? "T" : peticion.tipoFuncion);
        // A role that is not in the list, the blank one included, stands at its top.
        const QString dada = peticion.funcion.trimmed();
        if (!funciones.contains(dada))
            funciones.prepend(dada);
        funcion_->addItems(funciones);
        adelantarAlEscribir(*funcion_);
        // With no role given, the blank put in at 0 leaves the first listed role at 1, and that
        // one is selected. For roles A and B: nothing given makes blank, A, B with A selected; C
        // given makes C, A, B with C selected.
        funcion_->setCurrentIndex(dada.isEmpty() ? 1 : int(funciones.indexOf(dada)));
        auto* etiqueta = new QLabel("Función");
        etiqueta->setBuddy(funcion_);
        rejilla->addWidget(etiqueta, 5, 0);
        rejilla->addWidget(funcion_, 5, 1, Qt::AlignLeft);
    }

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    QPushButton* aceptar = botonAceptar("Cmdaceptar1");
    QPushButton* cancelar = botonCancelar("Cmdcancelar1");
    aceptarConIntro(aceptar);
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    marco->addLayout(botones);
    connect(aceptar, &QPushButton::clicked, this, &SelLinea::aceptarLinea);
    connect(cancelar, &QPushButton::clicked, this, &Formulario::terminar);
    connect(buscar_, &QPushButton::clicked, this, &SelLinea::buscar);
    // The tick changes where the next search looks, not the person already shown.
    connect(tablaApasCaja_, &QCheckBox::toggled, this, [this](bool marcada) {
        tablaApas_ = marcada;
        ayudaDeBusqueda();
    });

    // The layout of each kind of line.
    const bool miembro = opcion_ == "COLEGIADO" || opcion_ == "APA_SOCIEDAD";
    etiquetaApellidos_->setVisible(miembro);
    apellido1_->setVisible(miembro);
    apellido2_->setVisible(miembro);
    etiquetaPorcentaje_->setVisible(opcion_ != "TECNICO");
    porcentaje_->setVisible(opcion_ != "TECNICO");
    // A company's share is shown but cannot be edited here.
    porcentaje_->setReadOnly(opcion_ == "SOCIEDAD");
    etiquetaTitulo_->setVisible(opcion_ == "TECNICO");
    titulo_->setVisible(opcion_ == "TECNICO");
    tablaApasCaja_->setVisible(opcion_ == "TECNICO");
    {
        // Setting the tick from the request is no choice of the user's, so toggled is held back
        // until the block ends. The call after it sets the button's texts whether or not the tick
        // changed.
        const QSignalBlocker callado(tablaApasCaja_);
        tablaApasCaja_->setChecked(tablaApas_);
    }
    ayudaDeBusqueda();

    porcentaje_->mostrar(peticion.porcentaje);
    // This title lasts only until a row is loaded, because cargar empties linea_ before filling
    // it.
    linea_.titulo = peticion.titulacion;
    const QString codigo = peticion.codigo.trimmed();
    // A new line shows nobody until the user searches.
    if (!codigo.isEmpty() && !codigo.startsWith('*'))
        cargar(codigo, true);
}

bool SelLinea::miembros() const
{
    // A technician is sought among the members only while the box is ticked; the other two kinds
    // always are.
    return opcion_ == "COLEGIADO" || opcion_ == "APA_SOCIEDAD" || (opcion_ == "TECNICO" && tablaApas_);
}

void SelLinea::ayudaDeBusqueda()
{
    if (opcion_ == "COLEGIADO" || opcion_ == "APA_SOCIEDAD") {
        buscar_->setToolTip("Buscar Arquitecto Técnico");
        buscar_->setStatusTip("Buscar en el archivo de Arquitectos Técnicos");
        return;
    }
    // The plural is built on the option as the request spells it: CLIENTE gives CLIENTES and
    // SOCIEDAD gives SOCIEDADES. Only a ticked technician gets a fixed text.
    const QString ayuda =
        "Buscar en el archivo de " + (opcion_ == "TECNICO" && tablaApas_
                                          ? QString("Arquitectos Tecnicos")
                                          : peticion_.opcion + (opcion_ == "SOCIEDAD" ? "ES" : "S"));
    buscar_->setToolTip(ayuda);
    buscar_->setStatusTip(ayuda);
}

// The name returned is compared in cargar and is the key to the list's name in buscar, so the
// three must agree. A name missing from that map makes its at() throw, while cargar would treat it
// as vrTecnicos. Any option not named here also ends in vrTecnicos.
QString SelLinea::vista() const
{
    if (miembros() && opcion_ != "APA_SOCIEDAD")
        return "vrPersonal";
    return opcion_ == "APA_SOCIEDAD" ? "vrsoc_apa"
           : opcion_ == "CLIENTE"    ? "vrClientes"
           : opcion_ == "SOCIEDAD"   ? "vrsoc_prof"
                                     : "vrTecnicos";
}

// Reads the person from the view that vista names and replaces linea_ and the boxes. alAbrir is
// true for the request's own code and false for one picked in the list; it decides what happens
// when no row is found and which college number a technician gets.
void SelLinea::cargar(const QString& codigo, bool alAbrir)
{
    const QString sociedad = peticion_.sociedad;
    std::optional<Record> fila;
    const QString vista = this->vista();
    if (vista == "vrPersonal")
        fila = app.db.first(vrpersonal, {codigo});
    else if (vista == "vrsoc_apa")
        fila = app.db.first(vrsoc_apa, {codigo, sociedad});
    else if (vista == "vrClientes")
        fila = app.db.first(vrclientes, {codigo});
    else if (vista == "vrsoc_prof")
        fila = app.db.first(vrsoc_prof, {codigo});
    else
        fila = app.db.first(vrtecnicos, {codigo});

    if (!fila) {
        if (alAbrir) {
            app.dialogos.mostrar(
                {"Código de " + opcion_ + " desconocido\n # " + codigo, "Error de búsqueda", Icono::Stop});
            // With the code cleared, accepting answers with an empty code and a search starts from
            // nobody. The boxes and the rest of linea_ stay as they were.
            codigo_.clear();
            return;
        }
        app.dialogos.mostrar(
            {(opcion_ == "COLEGIADO" || opcion_ == "APA_SOCIEDAD" ? QString("Arquitecto Técnico") : opcion_) +
                 " no encontrado",
             "Busqueda", Icono::Aviso});
        // A picked code that is not found brings back the person of the request. Passing true
        // means a second miss ends in the branch above, so this call cannot repeat itself.
        const QString anterior = peticion_.codigo.trimmed();
        if (!anterior.isEmpty() && !anterior.startsWith('*'))
            cargar(anterior, true);
        return;
    }
    const auto texto = [&](const char* columna) { return fila->value(QString(columna)).toText().trimmed(); };
    const auto numero = [&](const char* columna) {
        return int(fila->value(QString(columna)).toNumber().toInt());
    };
    codigo_ = texto("codigo");
    // Starting from an empty line keeps anything of the previous person from lingering. The
    // request's member number, college and musaat then stand unless the branch for the view sets
    // its own: a client keeps all three, a company replaces only the college. Without a college in
    // the request, the one in the settings is used.
    linea_ = {};
    linea_.colegiado = peticion_.colegiado;
    linea_.codCol = peticion_.colegio.value_or(app.ajustes._ncolegio);
    linea_.musaat = peticion_.musaat;
    if (vista == "vrPersonal" || vista == "vrsoc_apa") {
        linea_.nombre = texto("nombre");
        linea_.apellido1 = texto("apellido1");
        linea_.apellido2 = texto("apellido2");
        linea_.colegiado = numero("colegiado");
        // A technician just picked from the list keeps the college set above; everybody else read
        // from these two views takes the row's.
        if (opcion_ != "TECNICO" || alAbrir)
            linea_.codCol = numero("cod_col");
        linea_.colegioProfesional = colegioProfesionalApa(texto("colegio"));
        if (vista == "vrPersonal") {
            linea_.titulo = texto("titulacion");
            // For a member the flag follows his num_mut: 0 gives false, 25 gives true. A
            // technician found in this same view keeps the request's value.
            if (opcion_ == "COLEGIADO")
                linea_.musaat = numero("num_mut") > 0;
        } else
            linea_.musaat = fila->value(QString("musaat")).toLogical();
        // The surname boxes are hidden for a technician, so the three parts are joined into the
        // one name that is shown and answered.
        if (opcion_ == "TECNICO") {
            linea_.nombre = nombreCompleto(linea_.nombre, linea_.apellido1, linea_.apellido2);
            linea_.apellido1.clear();
            linea_.apellido2.clear();
        }
    } else if (vista == "vrClientes") {
        linea_.nombre = texto("p_nombre");
    } else if (vista == "vrsoc_prof") {
        linea_.nombre = texto("soc_nombre");
        // The company's cod_apa travels in titulo, whose box is hidden for this kind.
        linea_.titulo = texto("cod_apa");
        linea_.codCol = numero("cod_col");
    } else {
        linea_.nombre = texto("nombre");
        // Cut to the 20 characters that the title box accepts.
        linea_.titulo = texto("titulo").left(20);
        linea_.colegiado = numero("ncolegiado");
        linea_.colegioProfesional = texto("col_prof");
    }
    // Tells which view the code was read from. It is fixed at loading, so ticking the box
    // afterwards does not alter it for the person shown.
    linea_.tablaApas = opcion_ == "TECNICO" && vista == "vrPersonal";
    nombre_->setText(linea_.nombre);
    apellido1_->setText(linea_.apellido1);
    apellido2_->setText(linea_.apellido2);
    titulo_->setText(linea_.titulo);
}

// Opens the list that belongs to the current view and loads what is chosen there. Leaving the list
// without a choice closes this picker with no result set.
void SelLinea::buscar()
{
    static const std::map<QString, QString> listas{{"vrPersonal", "vrPersonalLista"},
                                                   {"vrsoc_apa", "vrsoc_apaLista"},
                                                   {"vrClientes", "vrClientesLista"},
                                                   {"vrsoc_prof", "vrsoc_profLista"},
                                                   {"vrTecnicos", "vrTecnicosLista"}};
    // A ticked technician is sought as COLEGIADO, in step with the members' view that vista gives
    // for him. With nobody loaded the code goes as nullopt, not as empty text. Only the first five
    // characters of the answer are used as the code.
    const QString elegido = app.registro
                                .abrir(app, pantallas::buscarC,
                                       {tablaApas_ && opcion_ == "TECNICO" ? QString("COLEGIADO") : opcion_,
                                        codigo_.isEmpty() ? std::nullopt : std::optional<QString>(codigo_),
                                        listas.at(vista()), peticion_.sociedad})
                                .left(5)
                                .trimmed();
    if (elegido.isEmpty()) {
        // Nothing chosen in the list: the picker is given up as a whole.
        terminar();
        return;
    }
    cargar(elegido, false);
    porcentaje_->setFocus();
}

void SelLinea::aceptarLinea()
{
    // The role box exists only in the technician picker; elsewhere the pointer stays null and this
    // part is passed over.
    if (funcion_) {
        const QString funcion = funcion_->currentText().trimmed().left(20);
        // A role is required only when somebody is loaded, so an empty line can be accepted
        // without one. The check comes before anything is stored: a refusal leaves the picker open
        // and linea_ untouched.
        if (funcion.isEmpty() && !codigo_.isEmpty()) {
            app.dialogos.mostrar({"No ha seleccionado la función del Técnico interviniente",
                                  "Selección de Técnico interviniente", Icono::Pregunta});
            funcion_->setFocus();
            return;
        }
        linea_.funcion = funcion;
    }
    linea_.codigo = codigo_;
    // The share box is hidden for a technician, so its content is ignored and a default value is
    // answered.
    linea_.porcentaje = opcion_ == "TECNICO" ? Decimal() : porcentaje_->numero();
    setResultado(std::optional<pantallas::ParticipanteElegido>(linea_));
    terminar();
}

} // namespace tavorix
