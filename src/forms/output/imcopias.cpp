/*
 * Turns a report request into a preview, a print or a file through one dialog. The constructor
 * first makes sure that a template can be found, then construir creates every box and hides those
 * the request does not need, while alCambiarSalida enables those that suit the chosen output. On
 * Aceptar the boxes are checked, the template is settled, and the row filter and variables are
 * packed into a TrabajoInforme. producir passes that to vistaPrevia, impresora or archivo, which
 * all compose the report through componer. The current commission, app.encargo.codigo, is saved on
 * opening and put back by the destructor.
 */
#include "forms/output/imcopias.h"

#include "clases/controles/botones.h"
#include "clases/controles/cajas.h"
#include "clases/dialogos_pequenos.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/encargos.h"
#include "clases/pantallas/facturas.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/salida.h"
#include "clases/registro.h"
#include "platform/os/desktop.h"
#include "platform/report/exports.h"
#include "platform/report/previewer.h"
#include "platform/report/template.h"
#include "platform/values/text.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolButton>

namespace tavorix {
namespace {

// Indexed by the value of Salida, as construir does with iconos[i] and Salida(i): the order must
// follow that enumeration, and a new output needs its icon at the same position.
const char* const iconos[] = {"document-print-preview",
                              "document-print",
                              "application-pdf",
                              "text-html",
                              "x-office-document",
                              "text-rtf",
                              "text-plain",
                              "x-office-spreadsheet",
                              "image-jpeg",
                              "image-tiff",
                              "image-png"};

/// The pickers of the code box, by the list view of the request.
enum class Selector { Ninguno, Directorio, Encargos, Facturas, Presentacion };

// The name is compared trimmed and in lower case, so " VRMinutasTodas " gives Facturas. Ninguno
// does not mean that there is no picker: buscar still looks the view up in its own table of trees.
Selector selectorDe(const QString& vista)
{
    const QString v = vista.trimmed().toLower();
    if (v == "vrpersonallista" || v == "vrsoc_proflista" || v == "vrclienteslista")
        return Selector::Directorio;
    if (v == "vrencargoslista")
        return Selector::Encargos;
    if (v == "vrencargo_facturas" || v == "vrfacturastodas" || v == "vrminutastodas" ||
        v == "vrfacturasproforma" || v == "vrfacturasfiscal")
        return Selector::Facturas;
    if (v == "vrpresentacionlista")
        return Selector::Presentacion;
    return Selector::Ninguno;
}

/// The template file for the name, or empty. A college's commission note falls back on the general note, as
/// when it is printed, so that the dialog opens for a college that has no layout of its own.
QString plantillaDisponible(Contexto& app, const QString& nombre)
{
    QString propia = report::findTemplate(app.carpetas.trabajo, nombre);
    // Matches only a note name with a number, in any capitals: "I_NOTA12.FRX" captures 12 and asks
    // for the note of college 12, while "I_NOTA.FRX" does not match and gets no second try.
    static const QRegularExpression nota("^i_nota(\\d+)(\\.frx)?$", QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = nota.match(nombre); propia.isEmpty() && m.hasMatch())
        return plantillaDeNota(app, m.captured(1).toInt());
    return propia;
}

} // namespace

Imcopias::Imcopias(Contexto& app, const PeticionImpresion& peticion) : Formulario(app), peticion_(peticion)
{
    setObjectName("imcopias");
    setWindowTitle("Imprimir");
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setAyuda("imprimir");
    // The answer is no until aceptar has got past its first checks.
    setResultado(false);
    // Saved before the template check, because the destructor writes it back on every path, also
    // when the dialog closes without having been built.
    encargo_ = app.encargo.codigo;

    nombre_ = plantillaDe(peticion_.archivo);
    // Checked before anything is built. Without a template the user is told and construir is
    // skipped, which is why alMostrar tests codigo_ before it uses any box.
    if (plantillaDisponible(app, nombre_).isEmpty()) {
        if (nombre_.startsWith("I_IRIP", Qt::CaseInsensitive))
            app.dialogos.aviso(
                "No existe modelo de Registro de Intervención Profesional para el Colegio seleccionado",
                "Registro de I.P. inexistente");
        else
            app.dialogos.error("No se encuentra el fichero de informes: " + nombre_ + "\n" +
                                   "y no es posible visualizar e imprimir informes",
                               "Error");
        cerrarAlAbrir();
        return;
    }
    construir();
}

// Puts back the commission that was current on opening, so a change made to it while the dialog
// was open does not outlast it.
Imcopias::~Imcopias()
{
    app.encargo.codigo = encargo_;
}

// Creates the boxes for every request and hides the groups it does not need, so that the other
// methods can read them without asking whether they exist. The list's signal is connected early
// and alCambiarSalida touches boxes from most groups, so no row may be selected until all of them
// are made; that is why the selection comes last.
void Imcopias::construir()
{
    ofrecidas_ = salidasDe(peticion_.pctiposalida);
    salidas_ = new QListWidget(this);
    salidas_->setObjectName("salidas");
    // The row number is the value of Salida, and salida and elegirSalida cast straight between the
    // two. An output that is not offered therefore stays in its row, greyed and not selectable:
    // leaving it out would shift the ones below it.
    for (int i = 0; i < numeroDeSalidas; ++i) {
        auto* entrada = new QListWidgetItem(QIcon::fromTheme(iconos[i]), textoDe(Salida(i)), salidas_);
        if (!ofrecidas_[i])
            entrada->setFlags(entrada->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
    salidas_->setMinimumWidth(160);
    // Every output is in sight, also when the dialog has no copy rows to make it taller.
    int alto = 2 * salidas_->frameWidth();
    for (int i = 0; i < numeroDeSalidas; ++i)
        alto += salidas_->sizeHintForRow(i);
    salidas_->setMinimumHeight(alto);
    connect(salidas_, &QListWidget::currentRowChanged, this, &Imcopias::alCambiarSalida);

    // Copy rows: row 1 rules; without its caption there are none.
    grupoCopias_ = new QGroupBox(" Selección de ejemplares (Pié de página) ", this);
    grupoCopias_->setObjectName("ejemplares");
    auto* rejilla = new QGridLayout(grupoCopias_);
    const std::array<int, 4> copias = copiasDe(peticion_.ejemplares);
    const bool hayCopias = !isBlank(peticion_.titulos[0]);
    for (int i = 0; i < 4; ++i) {
        marcas_[i] = new QCheckBox(peticion_.titulos[i].trimmed(), grupoCopias_);
        marcas_[i]->setObjectName(QString("ejemplar%1").arg(i + 1));
        copias_[i] = new QSpinBox(grupoCopias_);
        copias_[i]->setObjectName(QString("copias%1").arg(i + 1));
        copias_[i]->setRange(0, 99);
        copias_[i]->setValue(copias[i]);
        rejilla->addWidget(marcas_[i], i, 0);
        rejilla->addWidget(copias_[i], i, 1);
        // A row needs its own caption and one in row 1. A hidden row starts unmarked, and filas
        // reports it as such.
        const bool visible = hayCopias && !isBlank(peticion_.titulos[i]);
        marcas_[i]->setVisible(visible);
        copias_[i]->setVisible(visible);
        marcas_[i]->setChecked(visible);
        // Connected after the first setChecked, so the counts of the request stand as given, zero
        // included. From then on the mark drives the count: unmarking a row with 3 copies sets it
        // to 0, and marking it again gives 1, not 3.
        connect(marcas_[i], &QCheckBox::toggled, this, [this, i](bool marcada) {
            copias_[i]->setEnabled(marcada);
            if (marcada && copias_[i]->value() == 0)
                copias_[i]->setValue(1);
            if (!marcada)
                copias_[i]->setValue(0);
        });
    }
    otro_ = new QCheckBox("Otro", grupoCopias_);
    otro_->setObjectName("otro");
    textoOtro_ = new QLineEdit(grupoCopias_);
    textoOtro_->setObjectName("texto_otro");
    textoOtro_->setMaxLength(30);
    textoOtro_->setEnabled(false);
    rejilla->addWidget(otro_, 4, 0);
    rejilla->addWidget(textoOtro_, 5, 0, 1, 2);
    connect(otro_, &QCheckBox::toggled, textoOtro_, &QLineEdit::setEnabled);
    grupoCopias_->setVisible(hayCopias);

    auto* opciones = new QGroupBox(" Opciones ", this);
    auto* lista = new QVBoxLayout(opciones);
    // Stores the new box in the member passed by reference and adds it to the group, so the order
    // of the calls below is the order on screen.
    auto casilla = [&](QCheckBox*& caja, const QString& texto, const char* nombre) {
        caja = new QCheckBox(texto, opciones);
        caja->setObjectName(nombre);
        lista->addWidget(caja);
    };
    casilla(logo_, "Incluir Logotipo", "logo");
    casilla(euros_, "Información en Euros", "euros");
    casilla(seleccionarImpresora_, "Seleccionar impresora", "seleccionar_impresora");
    casilla(configurar_, "Configurar opciones de la impresora", "configurar_impresora");
    casilla(abrir_, "Abrir documento después de crear", "abrir_documento");
    casilla(email_, "Enviar email", "enviar_email");
    logo_->setChecked(peticion_.logoyes);
    // When euros are not asked for, the box is both hidden and cleared, and aceptar counts a
    // hidden box as no.
    const bool euros = pideEuros(peticion_.euro, app.ajustes._monedatxt);
    euros_->setVisible(euros);
    euros_->setChecked(euros);
    // Ticking the e-mail clears the other box once, but does not stop the user from ticking that
    // one again; with both ticked, archivo lets the e-mail win.
    connect(email_, &QCheckBox::toggled, this, [this](bool marcada) {
        if (marcada)
            abrir_->setChecked(false);
    });

    grupoArchivo_ = new QGroupBox("Nombre del archivo de salida", this);
    auto* filaArchivo = new QHBoxLayout(grupoArchivo_);
    archivo_ = new QLineEdit(grupoArchivo_);
    archivo_->setObjectName("archivo");
    elegir_ = botonSeleccionar();
    filaArchivo->addWidget(archivo_, 1);
    filaArchivo->addWidget(elegir_);
    connect(elegir_, &QToolButton::clicked, this, &Imcopias::elegirArchivo);

    grupoCodigo_ = new QGroupBox("Introduzca Código", this);
    auto* filaCodigo = new QHBoxLayout(grupoCodigo_);
    // An absent dato and an empty one differ: absent hides the group and no code is asked for,
    // while empty shows a blank box that aceptar requires to be filled.
    codigo_ = new QLineEdit(peticion_.dato.value_or(QString()), grupoCodigo_);
    codigo_->setObjectName("codigo");
    buscar_ = new QToolButton(grupoCodigo_);
    buscar_->setObjectName("buscar");
    buscar_->setIcon(QIcon::fromTheme("edit-find"));
    buscar_->setToolTip("Buscar");
    filaCodigo->addWidget(codigo_, 1);
    filaCodigo->addWidget(buscar_);
    connect(buscar_, &QToolButton::clicked, this, &Imcopias::buscar);
    grupoCodigo_->setVisible(peticion_.dato.has_value());
    // A presentation sheet's code is chosen with the picker, which also fixes the sheet's kind.
    codigo_->setReadOnly(peticion_.dato && nombre_.startsWith("I_PRES_", Qt::CaseInsensitive));

    grupoFechas_ = new QGroupBox(this);
    auto* filaFechas = new QHBoxLayout(grupoFechas_);
    desde_ = new CajaFecha(grupoFechas_);
    desde_->setObjectName("fecha_inicial");
    hasta_ = new CajaFecha(grupoFechas_);
    hasta_->setObjectName("fecha_final");
    for (CajaFecha* fecha : {desde_, hasta_})
        fecha->setReloj(&app.reloj);
    for (auto [rotulo, fecha] : {std::pair{"Fecha inicial", desde_}, std::pair{"Fecha final", hasta_}}) {
        auto* etiqueta = new QLabel(rotulo, grupoFechas_);
        etiqueta->setBuddy(fecha);
        filaFechas->addWidget(etiqueta);
        filaFechas->addWidget(fecha);
    }
    // The filter goes on the inner text box because that is the widget eventFilter compares with
    // when the focus arrives.
    hasta_->texto()->installEventFilter(this);
    // A date is read as its box is left, and what names no day keeps the user there.
    for (CajaFecha* fecha : {desde_, hasta_})
        foco_.vigilar(fecha->texto(), {.salir = [this, fecha] { return fecha->leer(app.dialogos); }});
    grupoFechas_->setVisible(peticion_.fechas.has_value());

    auto* botones = new QDialogButtonBox(this);
    aceptar_ = botonAceptar("aceptar");
    botones->addButton(aceptar_, QDialogButtonBox::AcceptRole);
    cancelar_ = botonCancelar("cancelar");
    botones->addButton(cancelar_, QDialogButtonBox::RejectRole);
    connect(aceptar_, &QPushButton::clicked, this, &Imcopias::aceptar);
    foco_.antesDe(aceptar_);
    // Sets the answer again, since an earlier press of Aceptar may have set it to true and then
    // stopped at a later check.
    connect(cancelar_, &QPushButton::clicked, this, [this] {
        setResultado(false);
        terminar();
    });

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(grupoCopias_);
    derecha->addWidget(opciones);
    derecha->addWidget(grupoArchivo_);
    derecha->addWidget(grupoCodigo_);
    derecha->addWidget(grupoFechas_);
    derecha->addStretch();
    auto* izquierda = new QVBoxLayout;
    auto* rotuloSalidas = new QLabel("Formato de salida", this);
    rotuloSalidas->setBuddy(salidas_);
    izquierda->addWidget(rotuloSalidas);
    izquierda->addWidget(salidas_, 1);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(izquierda);
    cuerpo->addLayout(derecha, 1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cuerpo, 1);
    todo->addWidget(botones);

    // The row change normally runs alCambiarSalida through the signal. The direct call sets the
    // boxes even if no signal was sent, and a second run for the same row gives the same state.
    salidas_->setCurrentRow(int(Salida::VistaPrevia));
    alCambiarSalida();
}

// The focus goes to the first thing the request asks for: the code, then the dates, otherwise the
// list of outputs. isVisibleTo asks whether a group would show together with the dialog, so the
// answer does not depend on the dialog itself being on screen yet.
void Imcopias::alMostrar()
{
    if (!codigo_)
        return;
    if (grupoCodigo_->isVisibleTo(this))
        codigo_->setFocus();
    else if (grupoFechas_->isVisibleTo(this))
        desde_->texto()->setFocus();
    else
        salidas_->setFocus();
}

// Both the date and the raw text must be empty before today is proposed, so something half typed
// that is not yet a date is left alone too. The event then goes to the base class, and the box
// receives its focus as usual.
bool Imcopias::eventFilter(QObject* objeto, QEvent* evento)
{
    // "Fecha final" proposes today, but never over a date the user gave.
    if (hasta_ && objeto == hasta_->texto() && evento->type() == QEvent::FocusIn && hasta_->fecha().isEmpty() &&
        hasta_->texto()->text().trimmed().isEmpty())
        hasta_->mostrar(app.hoy());
    return Formulario::eventFilter(objeto, evento);
}

// The list gives -1 while no row is current; that is read as the first output.
Salida Imcopias::salida() const
{
    return Salida(std::max(0, salidas_->currentRow()));
}

// Works through the list, so that the row change runs alCambiarSalida and the boxes follow as if
// the user had clicked.
void Imcopias::elegirSalida(Salida salida)
{
    salidas_->setCurrentRow(int(salida));
}

// Copies, the free footer and the printer options serve only the printer; the file name, opening
// and e-mail serve only files; logo and euros serve every output. Marks and counts are disabled,
// not cleared, so coming back to the printer finds them as they were left.
void Imcopias::alCambiarSalida()
{
    const Salida s = salida();
    const bool impresora = s == Salida::Impresora;
    for (int i = 0; i < 4; ++i) {
        marcas_[i]->setEnabled(impresora);
        // A count can be edited only while its row is marked, the same rule as the mark's own
        // handler keeps.
        copias_[i]->setEnabled(impresora && marcas_[i]->isChecked());
    }
    otro_->setEnabled(impresora);
    textoOtro_->setEnabled(impresora && otro_->isChecked());
    seleccionarImpresora_->setEnabled(impresora);
    configurar_->setEnabled(impresora);
    abrir_->setEnabled(esArchivo(s));
    email_->setEnabled(esArchivo(s));
    logo_->setEnabled(true);
    euros_->setEnabled(true);
    grupoArchivo_->setEnabled(esArchivo(s));
    elegir_->setVisible(esArchivo(s));
    // The name is proposed anew at every change of output: one typed for a PDF is replaced by the
    // default of the next format, and an output that writes no file empties the box.
    archivo_->setText(esArchivo(s) ? archivoPorDefecto(app.carpetas.trabajo, etiquetaDe(peticion_), s)
                                   : QString());
    if (esArchivo(s))
        archivo_->setFocus();
}

void Imcopias::elegirArchivo()
{
    // The format's own extension is proposed, so that a name typed without one comes back with it. An empty
    // box starts at the root of the local disk, not wherever the process happens to stand.
    const QString formato = textoDe(salida());
    const QString texto = archivo_->text().trimmed();
    const QFileInfo actual(app.carpetas.escrita(texto));
    // A format label of up to four letters doubles as the pattern of the dialog, so "PDF" gives
    // "*.PDF"; a longer one cannot, and gives "*.*".
    elegirArchivoPara(*archivo_, app.dialogos,
                      {.titulo = "Guardar archivo",
                       .carpeta = texto.isEmpty() ? QString() : actual.path(),
                       .extensiones = "*." + (formato.size() > 4 ? QString("*") : formato),
                       .guardar = true,
                       .nombre = texto.isEmpty() ? QString() : actual.fileName(),
                       .extension = extensionDe(salida())});
}

// Opens the picker that belongs to the request's list view and puts the chosen code in the box; an
// empty answer leaves the code as it was. The blocks are separate tests and not alternatives,
// because a presentation sheet needs two of them: the tree to choose the sheet and the last block
// to settle its template.
void Imcopias::buscar()
{
    const Selector selector = selectorDe(peticion_.vistaremota);
    if (selector == Selector::Directorio) {
        const QString elegido = app.registro.abrir(
            app, pantallas::buscarC,
            {peticion_.buscaren, codigo_->text(), peticion_.vistaremota.trimmed(), "00001", true});
        if (!elegido.isEmpty())
            codigo_->setText(elegido);
    }
    const QString vista = peticion_.vistaremota.trimmed().toLower();
    if (selector == Selector::Encargos) {
        // The commissions' own list, on the current commission, which picking leaves as it is.
        const QString elegido = app.registro.abrir(app, pantallas::buscarEnc, {app.encargo.codigo, true});
        if (!elegido.isEmpty())
            codigo_->setText(elegido);
    }
    if (selector == Selector::Facturas) {
        const QString elegido = app.registro.abrir(
            app, pantallas::buscarF, {.vista = vista, .ncod = codigo_->text(), .seleccion = true});
        if (!elegido.isEmpty())
            codigo_->setText(elegido);
    }
    // Keyed by the view in lower case, as vista is; each entry holds the picker's title and then
    // the kind of record. "VRContratosLista" thus finds the contract title and "CONTRATO".
    static const std::map<QString, std::pair<QString, QString>> arboles{
        {"vrcertificadoslista", {"Seleccionar Certificado/Informe", "CERTIFICADO"}},
        {"vrdocumentoslista", {"Seleccionar Documento", "DOCUMENTO"}},
        {"vrpresentacionlista", {"Seleccionar Hoja de Presentacion", "HOJA_PRESENTACION"}},
        {"vrcontratoslista", {"Seleccionar contrato de prestación de servicios", "CONTRATO"}}};
    if (const auto arbol = arboles.find(vista); arbol != arboles.end()) {
        pantallas::PeticionArbol pedido;
        // The view names the kind of record when the request does not.
        pedido.opcion = peticion_.buscaren.trimmed().isEmpty() ? arbol->second.second : peticion_.buscaren;
        pedido.codigo = codigo_->text();
        pedido.tabla = vista;
        pedido.seleccion = true;
        pedido.titulo = arbol->second.first;
        // Only documents take the request's label along as their type; a request without a label
        // sends an empty text.
        if (vista == "vrdocumentoslista")
            pedido.tipoDocumento = peticion_.etiqueta.value_or(QString());
        const pantallas::ElegidoEnArbol elegido = app.registro.abrir(app, pantallas::buscarL, pedido);
        if (!elegido.codigo.isEmpty())
            codigo_->setText(elegido.codigo);
    }
    if (selector == Selector::Presentacion) {
        // The template follows the sheet whose code is in the box, whatever the picker did: the first letter
        // of its kind, so that the models of one letter share their report.
        QString tipo = "A";
        if (auto hoja = app.db.find(presenta.cod_hoja, codigo_->text().trimmed()))
            if (const QString t = (*hoja)[presenta.tipo].trimmed(); !t.isEmpty())
                tipo = t.left(1);
        // aceptar looks the template up by this name, so the one found on opening is no longer
        // binding. A sheet of kind "B2" gives "i_pres_B.FRX"; a code that is not on file, or a
        // blank kind, gives "i_pres_A.FRX".
        nombre_ = "i_pres_" + tipo + ".FRX";
    }
}

// Reads the copy rows as they stand. A row counts as marked only if it is also shown, and its
// count is passed on even when it is not marked, so the mark has to be read first.
std::array<FilaEjemplar, 4> Imcopias::filas() const
{
    std::array<FilaEjemplar, 4> filas;
    for (int i = 0; i < 4; ++i)
        filas[i] = {peticion_.titulos[i].trimmed(),
                    marcas_[i]->isVisibleTo(grupoCopias_) && marcas_[i]->isChecked(), copias_[i]->value()};
    return filas;
}

// The order matters: the box in use is completed first, then the file name and the code are
// required, then the template is settled and the dates are read. Each return leaves the dialog
// open for the user to correct something; only the end of the method closes it.
void Imcopias::aceptar()
{
    // Pressed by its key, Aceptar leaves the box the user is in all the same.
    if (!foco_.completar())
        return;
    const Salida s = salida();
    if (esArchivo(s) && !nombraArchivo(archivo_->text())) {
        app.dialogos.mostrar(
            {"Escriba el nombre el archivo a guardar", "Archivo desconocido", Icono::Pregunta});
        archivo_->setFocus();
        return;
    }
    const bool pideCodigo = peticion_.dato.has_value();
    if (pideCodigo && codigo_->text().trimmed().isEmpty()) {
        app.dialogos.mostrar({"Seleccione el código correspondiente", "Código desconocido", Icono::Pregunta});
        codigo_->setFocus();
        return;
    }
    setResultado(true);

    const QString codigo = codigo_->text().trimmed();
    // Searched again instead of kept from the constructor, because buscar may have changed nombre_
    // since then.
    QString plantilla = report::findTemplate(app.carpetas.trabajo, nombre_);
    // The commission is the code typed or, when none is asked for, the one the screen fixed.
    const QString nota = pideCodigo ? codigo : peticion_.condcampo.trimmed();
    // A commission note is printed on the layout of the commission's college, so this result
    // replaces the template found by name even when there was one. A code that is not on file
    // leaves colegio at 0, and the note is asked for with that number.
    if (nombre_.contains("I_NOTA", Qt::CaseInsensitive) && !nota.isEmpty()) {
        int colegio = 0;
        if (auto encargo = app.db.find(encargos.codigo, nota))
            colegio = (*encargo)[encargos.colegio];
        plantilla = plantillaDeNota(app, colegio);
        if (plantilla.isEmpty()) {
            app.dialogos.aviso(QString("La Nota-Encargo seleccionada no existe") + "\n" +
                                   "Compruebe el código de la nota_encargo",
                               "Nota-encargo inexistente");
            return;
        }
    }
    // The name can differ from the one checked on opening, so a missing template is still possible
    // here.
    if (plantilla.isEmpty()) {
        app.dialogos.error("No se encuentra el fichero de informes: " + nombre_ + "\n" +
                               "y no es posible visualizar e imprimir informes",
                           "Error");
        return;
    }

    const bool conFechas = peticion_.fechas.has_value();
    // Both dates are read once more, since a box that never had the focus has not been read on
    // leaving. If the first fails, the second is not read.
    if (conFechas && (!desde_->leer(app.dialogos) || !hasta_->leer(app.dialogos)))
        return;
    TrabajoInforme trabajo;
    trabajo.plantilla = plantilla;
    trabajo.etiqueta = etiquetaDe(peticion_);
    const QString fijo = peticion_.condcampo;
    // The code and the pair of dates go in as optionals, so the filter can tell a value that was
    // not asked for from one that is empty.
    trabajo.filtro =
        FiltroFilas::de(peticion_.campo.trimmed(), fijo, pideCodigo ? std::optional(codigo) : std::nullopt,
                        peticion_.fechas.value_or(QString()).trimmed(),
                        conFechas ? std::optional(std::pair(desde_->fecha(), hasta_->fecha())) : std::nullopt);
    trabajo.variables.opcionlogo = logo_->isChecked();
    trabajo.variables.inf_euros = euros_->isVisibleTo(this) && euros_->isChecked();
    // The fixed value wins only when the request names both a field and a value; otherwise the
    // typed code is used, and without one the fixed value again. With a field, the fixed value
    // "12" and the code "7", memdato is "12"; without the field it is "7".
    trabajo.variables.memdato = !peticion_.campo.isEmpty() && !fijo.isEmpty() ? fijo
                                : pideCodigo                                  ? codigo
                                                                              : fijo;
    if (conFechas) {
        trabajo.variables.f_inicio = desde_->fecha();
        trabajo.variables.f_final = hasta_->fecha();
    }
    // Here the typed code comes first whenever one is asked for, unlike memdato: with a field, the
    // fixed value "12" and the code "7", the parameter is "7".
    trabajo.parametro = pideCodigo ? codigo : fijo.trimmed();
    // The dialog closes whatever producir answers. By then the method in which a failure arose has
    // already told the user about it.
    producir(trabajo);
    terminar();
}

// Shows an error raised while composing or printing. When placeOf finds no place in the text, the
// whole text is the message, the template's name stands as the procedure, the line is 0 and the
// detail stays empty.
void Imcopias::errorDeImpresion(const QString& motivo, const QString& plantilla)
{
    // The error, the template file and line where it arose, and that line as written; an error that names no
    // line is the template's as a whole.
    const auto lugar = report::placeOf(motivo);
    const report::Origin origen = lugar ? lugar->origin : report::Origin{nombre_, 0};
    // The origin names a file, which is looked for in the folder of the template in use.
    const QString detalle = lugar ? report::sourceLine(QFileInfo(plantilla).absolutePath(), origen) : QString();
    app.dialogos.error("Ha ocurrido un error durante la impresión\nError: " +
                           (lugar ? lugar->message : motivo) + "\nProcedimiento: " + origen.file +
                           "\nLínea nº " + QString::number(origen.line) + "\nDetalle: " + detalle,
                       "TAVORIX: Error de impresión");
}

// The one place where a report is composed, so every output tells of a failure in the same way and
// its caller only has to stop when nothing comes back.
std::optional<report::Document> Imcopias::componer(const TrabajoInforme& trabajo)
{
    auto documento = componerInforme(app, trabajo);
    if (!documento) {
        errorDeImpresion(documento.error().message, trabajo.plantilla);
        return std::nullopt;
    }
    // Only runs that were composed are recorded, each by its footer; printing with several footers
    // adds one entry for each.
    corridas << trabajo.variables.pie_pagina;
    return *documento;
}

// Everything but the preview and the printer is taken as a file, so a new output lands in archivo
// unless it gets a case of its own.
bool Imcopias::producir(const TrabajoInforme& trabajo)
{
    switch (salida()) {
    case Salida::VistaPrevia: return vistaPrevia(trabajo);
    case Salida::Impresora: return impresora(trabajo);
    default: return archivo(trabajo);
    }
}

// The report is composed before the window is made, so a failure shows only the error and no empty
// preview.
bool Imcopias::vistaPrevia(const TrabajoInforme& trabajo)
{
    auto documento = componer(trabajo);
    if (!documento)
        return false;
    QDialog ventana(this);
    ventana.setObjectName("vista_previa");
    ventana.setWindowTitle("Vista previa: " + trabajo.etiqueta);
    ventana.setWindowIcon(QIcon::fromTheme("document-print-preview"));
    auto* visor = new report::Previewer(*documento, &ventana);
    visor->setCopies(copiasDeVistaPrevia(filas(), otro_->isChecked()));
    visor->setPagesAtOnce(2);
    visor->setLargeButtons(app.ajustes._bigbotonesbarra);
    // The page layout accepted in the printer options of an earlier print is used here as well.
    if (app.paginaImpresora)
        visor->setPageLayout(*app.paginaImpresora);
    visor->reportFailure = [this](const QString& mensaje) {
        app.dialogos.error(mensaje, "TAVORIX: Error de impresión");
    };
    // Exporting from the preview asks for its own name, since the dialog's file box is empty for
    // this output. PDF is proposed, though the filter offers the other formats too. The capture of
    // trabajo by reference holds because exec blocks until the window is closed.
    visor->askExportFile = [this, &trabajo] {
        return app.dialogos.elegirArchivo(
            {.clase = PeticionDeArchivo::Clase::Guardar,
             .titulo = "Guardar archivo",
             .inicial = archivoPorDefecto(app.carpetas.trabajo, trabajo.etiqueta, Salida::Pdf),
             .filtro = "PDF (*.pdf);;HTML (*.htm);;DOC (*.doc);;RTF (*.rtf);;TXT (*.txt);;"
                       "XLS (*.xls);;JPG (*.jpg);;TIFF (*.tif);;PNG (*.png)",
             .extension = extensionDe(Salida::Pdf)});
    };
    auto* capa = new QVBoxLayout(&ventana);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(visor);
    ventana.resize(1000, 700);
    ventana.setWindowState(Qt::WindowMaximized);
    ventana.exec();
    return true;
}

// The work is taken by value because its footer is rewritten for each pass below.
bool Imcopias::impresora(TrabajoInforme trabajo)
{
    // A local copy of the rows, so that replacing row 1 below does not alter the boxes. A request
    // without captions prints at least once: a count of 0 becomes 1, and a count of 3 stays 3.
    std::array<FilaEjemplar, 4> ejemplares = filas();
    // Without copy rows, row 1 prints its count with an empty footer, whether or not the printer is chosen.
    if (!grupoCopias_->isVisibleTo(this))
        ejemplares[0] = {QString(), true, std::max(1, copias_[0]->value())};
    const QPrinterInfo actual = QPrinterInfo::defaultPrinter();
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialogs open, so that they start from the layout kept from an earlier print.
    if (app.paginaImpresora)
        printer.setPageLayout(*app.paginaImpresora);
    // The default printer is tested only when the user is not going to choose one; otherwise its
    // state says nothing about the printer that will be used.
    if (!seleccionarImpresora_->isChecked() && (actual.isNull() || actual.state() == QPrinter::Error)) {
        app.dialogos.error("Impresora " + actual.printerName() + " fuera de linea" + "\n" +
                               "Compruebe la configuración y estado de la Impresora",
                           "ERROR de Impresora");
        return false;
    }
    if (seleccionarImpresora_->isChecked()) {
        // The dialog writes the choice into printer, so it must come before the page options,
        // which are those of the chosen printer, and before every print below.
        QPrintDialog eleccion(&printer, this);
        if (eleccion.exec() != QDialog::Accepted) {
            app.dialogos.mostrar(
                {"Se ha descartado la selección de impresora", "Impresora no definida", Icono::Pregunta});
            return false;
        }
    }
    if (configurar_->isChecked()) {
        // The options of the chosen printer, kept for the prints that follow; cancelling them prints with the
        // printer as it stood.
        QPageSetupDialog opciones(&printer, this);
        if (opciones.exec() == QDialog::Accepted)
            app.paginaImpresora = printer.pageLayout();
    }
    // The footer is one of the report's variables, so the report is composed again for each footer
    // and not just printed again. The first failure ends the loop, and the passes already sent to
    // the printer are not undone.
    for (const QString& pie :
         piesDeImpresora(ejemplares, otro_->isChecked() ? std::optional(textoOtro_->text()) : std::nullopt)) {
        trabajo.variables.pie_pagina = pie;
        auto documento = componer(trabajo);
        if (!documento)
            return false;
        if (Status impreso = report::print(*documento, printer); !impreso) {
            errorDeImpresion(impreso.error().message, trabajo.plantilla);
            return false;
        }
    }
    return true;
}

// The folder is settled first, then the report is composed and saved; opening the file or mailing
// it comes only after a successful save.
bool Imcopias::archivo(const TrabajoInforme& trabajo)
{
    const Salida s = salida();
    // The name is looked up with the extension it is written with: a file of it in other capitals is replaced.
    const QString destino = app.carpetas.escrita(conExtension(archivo_->text().trimmed(), s));
    const QString carpeta = QFileInfo(destino).absolutePath();
    // Asked before composing, so a refusal ends the job without running the report. The test also
    // fails when the path exists but is not a folder.
    if (!QFileInfo(carpeta).isDir()) {
        if (!app.dialogos.preguntar("La carpeta " + carpeta.toUpper() + " no existe" + "\n" +
                                        "¿Permite que TAVORIX cree dicha carpeta?",
                                    "Carpeta inexistente", Icono::Aviso))
            return false;
        // Creates the missing parent folders too, not just the last one.
        QDir().mkpath(carpeta);
    }
    auto documento = componer(trabajo);
    if (!documento)
        return false;
    if (Status guardado = report::exportTo(*documento, destino); !guardado) {
        app.dialogos.mostrar({"Ha ocurrido un error en la creación del archivo de salida",
                              "TAVORIX: Error de impresión", Icono::Stop, Botones::Aceptar, std::nullopt,
                              std::chrono::seconds(5)});
        return false;
    }
    // With both boxes ticked the e-mail wins and the file is not opened. The result of opening is
    // dropped on purpose: the file is already saved, so a desktop that cannot show it does not
    // turn the export into a failure.
    if (abrir_->isChecked() && !email_->isChecked())
        (void)os::openWithDesktop(destino);
    // Only a file this export has just saved goes to the e-mail, never an older one of the same name.
    if (email_->isChecked() && QFileInfo(destino).isFile())
        app.registro.abrirNoModal(app, pantallas::correo, {.archivo = destino});
    return true;
}

} // namespace tavorix
