/*
 * Builds the configuration form and stores what the user changes in it. The rows of vglobal are
 * copied into filas_ and the program's settings are read from app.ajustes; a control holds either
 * a field of the row shown, linked through enlaces_, or a setting. mostrarFila() moves the current
 * row into the controls, recogerFila() moves them back, and reglas() opens or closes controls by
 * the choices made. Rows and settings stay in memory until aceptar() collects them, checks them
 * and hands them over together to guardarConfiguracion(). The pages must all be built before a row
 * is shown or the rules run.
 */
#include "forms/shell/config.h"

#include "clases/controles/botones.h"
#include "clases/controles/cajas.h"
#include "clases/controles/imagen.h"
#include "clases/controles/importes.h"
#include "clases/foco.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/shell.h"
#include "clases/registro.h"
#include "platform/os/desktop.h"
#include "platform/os/paths.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/output/correo.h"
#include "prgs/settings/archivo_ajustes.h"
#include "prgs/settings/colegio.h"
#include "prgs/utiles/macros.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <map>

namespace tavorix {
namespace {

/// The options of one choice, named after it and numbered from 1 as the values they stand for.
QButtonGroup* opciones(QWidget* padre, QVBoxLayout* layout, const QStringList& textos, const QString& nombre)
{
    // The group belongs to padre, while the buttons are owned by the widget that carries the
    // layout. Its ids are the stored values themselves: five texts under "calculocip" give
    // calculocip1 to calculocip5 with ids 1 to 5. With nothing chosen checkedId() is -1, which is
    // why the readers take std::max(1, checkedId()).
    auto* grupo = new QButtonGroup(padre);
    for (qsizetype i = 0; i < textos.size(); ++i) {
        auto* opcion = new QRadioButton(textos[i]);
        opcion->setObjectName(nombre + QString::number(i + 1));
        grupo->addButton(opcion, int(i) + 1);
        layout->addWidget(opcion);
    }
    return grupo;
}

// The box has no parent yet; the layout it is added to gives it one. With clave set the text is
// treated as a password, as for the mail password and the map keys.
QLineEdit* linea(const QString& texto, const char* nombre, bool clave = false)
{
    auto* caja = new QLineEdit(texto);
    caja->setObjectName(nombre);
    if (clave)
        comoClave(caja);
    return caja;
}

QCheckBox* casilla(const QString& texto, bool marcada, const char* nombre)
{
    auto* c = new QCheckBox(texto);
    c->setChecked(marcada);
    c->setObjectName(nombre);
    return c;
}

/// A label that names the box, so that its access key and the screen reader lead there.
QLabel* rotulo(const QString& texto, QWidget* caja)
{
    auto* etiqueta = new QLabel(texto);
    etiqueta->setBuddy(caja);
    return etiqueta;
}

/// Enables or disables a box of a form layout together with the label that names it.
void activarConRotulo(QWidget* caja, bool activo)
{
    // The label is looked for in the form layouts under the box's parent, so the box must already
    // be placed for its label to follow. A row without a label of its own, such as a check box
    // that spans it, gives no label, and then the box alone changes.
    caja->setEnabled(activo);
    if (QWidget* padre = caja->parentWidget())
        for (QFormLayout* filas : padre->findChildren<QFormLayout*>())
            if (QWidget* rotulo = filas->labelForField(caja))
                rotulo->setEnabled(activo);
}

// Only a "J", blanks around it apart, means a company; any other content, a blank field included,
// is taken as a person acting for himself.
bool actuaComoSociedad(const Record& fila)
{
    return QString(fila[vglobal.actuacion]).trimmed() == "J";
}

/// Whose principal flag the row asks for: its company, or its member, the settings' own when it names none.
QString codigoPrincipal(const Record& fila, const Ajustes& ajustes)
{
    // A company's code is returned as the row has it, blank or not, with no fallback to the
    // settings; impedimento() then looks for that very code.
    if (actuaComoSociedad(fila))
        return QString(fila[vglobal.soc_pral]).trimmed();
    // For a person a blank code is filled in: with col_pral empty and _colpral "00007" the answer
    // is "00007".
    const QString miembro = QString(fila[vglobal.col_pral]).trimmed();
    return miembro.isEmpty() ? ajustes._colpral.trimmed() : miembro;
}

// A file that does not exist, such as an error log not yet written, is passed over without a
// message, and the result of opening it is deliberately dropped.
void visitaArchivo(const QString& ruta)
{
    if (QFileInfo(ruta).isFile())
        (void)os::openWithDesktop(ruta);
}

} // namespace

// The order matters here: first the rows, then the pages, then the row in force, then the signals
// of the college list and the page tabs, and reglas() last. mostrarFila() and reglas() reach for
// controls of nearly every page, so neither may run before the last page has been built.
Config::Config(Contexto& app)
    : Formulario(app),
      paginas_(new QTabWidget),
      foco_(new Foco(*this)),
      colegio_(new QComboBox),
      codigo_(new QLineEdit)
{
    setObjectName("config");
    setWindowTitle("Configuración de la Aplicación");
    setAyuda("Configuración");
    // A working copy of the colour: the colour button and Restaurar change this one, and the
    // settings get it in aceptar().
    fondo_ = app.ajustes._fondo;
    // The list is filled in the order of these rows and is not sorted afterwards, so entry i of
    // colegio_ is filas_[i]; setCurrentIndex(actual_) further down counts on it.
    filas_ = app.db.select(vglobal, Filter().orderBy(vglobal.colegio));
    for (const Record& fila : filas_)
        colegio_->addItem(QString(fila[vglobal.colegio]).trimmed());
    colegio_->setObjectName("colegio");
    colegio_->setMaxVisibleItems(15);
    codigo_->setObjectName("codigo_col");
    codigo_->setReadOnly(true);
    codigo_->setMaxLength(2);
    codigo_->setMaximumWidth(50);

    paginas_->setObjectName("paginas");
    // The places of the pages are used elsewhere: aceptar() turns to index 5, which is Personal
    // counting from 0. The Opciones and Internet pages are found by their titles, so a title
    // changed here must be changed in the search below too.
    paginas_->addTab(paginaCip(), "C.I.P.");
    paginas_->addTab(paginaImpuestos(), "SRC-IVA-IRPF");
    paginas_->addTab(paginaCostes(), "Costes/Tasas");
    paginas_->addTab(paginaImagenes(), "Imágenes");
    paginas_->addTab(paginaOpciones(), "Opciones");
    paginas_->addTab(paginaPersonal(), "Personal");
    paginas_->addTab(paginaContadores(), "Contadores");
    paginas_->addTab(paginaInternet(), "Internet");

    auto* cabeza = new QHBoxLayout;
    auto* rotuloColegio = new QLabel(" Demarcación Colegial");
    rotuloColegio->setBuddy(colegio_);
    auto* rotuloCodigo = new QLabel("Código COAAT:");
    rotuloCodigo->setBuddy(codigo_);
    cabeza->addWidget(rotuloColegio);
    cabeza->addWidget(colegio_, 1);
    cabeza->addWidget(rotuloCodigo);
    cabeza->addWidget(codigo_);
    auto* botones = new QDialogButtonBox;
    QPushButton* aceptar = botonAceptar("cmdaceptar");
    QPushButton* cancelar = botonCancelar("cmdcancelar");
    botones->addButton(aceptar, QDialogButtonBox::AcceptRole);
    botones->addButton(cancelar, QDialogButtonBox::RejectRole);
    connect(aceptar, &QPushButton::clicked, this, &Config::aceptar);
    // A box that refuses to be left keeps the user there: Aceptar and the other pages wait for it.
    foco_->antesDe(aceptar);
    foco_->antesDe(paginas_->tabBar());
    connect(cancelar, &QPushButton::clicked, this, &Formulario::terminar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(cabeza);
    layout->addWidget(paginas_, 1);
    layout->addWidget(botones);

    // The row in force is the first whose name begins with the saved one, so a shortened saved
    // name still finds its college. A blank name is kept out of the comparison, because every text
    // begins with an empty one and the first row would match without any message.
    const QString propio = app.ajustes._nombrecol.trimmed();
    std::optional<std::size_t> fila;
    for (std::size_t i = 0; i < filas_.size() && !fila; ++i)
        if (!propio.isEmpty() && QString(filas_[i][vglobal.colegio]).trimmed().startsWith(propio))
            fila = i;
    if (!fila && !filas_.empty())
        app.dialogos.error("Se ha producido un error en el ARCHIVO de CONFIGURACION", "Error: Configuración");
    // Without a match the user has been told and row 0 is shown. With no rows at all actual_ is 0
    // as well but points to nothing, which is why recogerFila() and aceptar() ask first whether
    // filas_ is empty.
    actual_ = fila.value_or(0);
    if (!filas_.empty()) {
        Record& shown = filas_[actual_];
        // The settings in force overrule the copy of the row before it is shown. aceptar() leaves
        // _ciptabla blank for every method but the first, and a blank one opens on "N", the second
        // scale of the list.
        shown.set(vglobal.tablacip, app.ajustes._ciptabla.isEmpty() ? QString("N") : app.ajustes._ciptabla);
        // The mail service is the row's, but it starts from the service in force.
        shown.set(vglobal.serv_email, app.ajustes._email);
        colegio_->setCurrentIndex(int(actual_));
        mostrarFila();
        // This comes after mostrarFila(), because it corrects the two lists of principals, and
        // perhaps the way of acting, that the row has just set.
        principalesAlAbrir();
    }
    connect(colegio_, &QComboBox::activated, this, [this] { elegirColegio(colegio_->currentText()); });
    // Connected only now that the tabs exist: the first addTab() already makes a page current, and
    // reglas() would then use controls of pages not yet built.
    connect(paginas_, &QTabWidget::currentChanged, this, &Config::reglas);
    // A click on the bare surface of the options or the Internet page applies what was ticked there to the
    // rest of the form, as turning to another page does.
    for (const QString& titulo : {QString("Opciones"), QString("Internet")})
        for (int i = 0; i < paginas_->count(); ++i)
            if (paginas_->tabText(i) == titulo)
                paginas_->widget(i)->installEventFilter(this);
    // Run once by hand, since no page has been turned and nothing clicked yet, so the controls
    // still have to be opened or closed to suit the row shown.
    reglas();
}

bool Config::eventFilter(QObject* objeto, QEvent* evento)
{
    // The press is only observed: it goes on to the base class, so the page still gets its click.
    // The filter sits on the page itself, and only the page in front sets off the rules.
    if (evento->type() == QEvent::MouseButtonPress && objeto == paginas_->currentWidget())
        reglas();
    return Formulario::eventFilter(objeto, evento);
}

Config::~Config()
{
    // Drawn from app.ajustes and not from tapiz_ and fondo_, so that a preview that was not stored
    // goes away with the form.
    app.mostrarFondo(app.ajustes._tapiz, app.ajustes._fondo);
}

// Links a control to a field of the row: from here on mostrarFila() fills it and recogerFila()
// reads it back with no further code. Only the address of the field is kept, and reglas() compares
// by that address, so the field must be the table's own and outlive the form, not a copy. The
// widget gets its owner later, from the layout it is placed in.
Control* Config::enlazar(const FieldBase& campo, Control* control)
{
    control->widget()->setObjectName(campo.name());
    enlaces_.push_back({&campo, control});
    return control;
}

// A number box already linked to its field. An amount that belongs to the settings and not to the
// row, such as minimoOficial_, is built directly instead, since a link would make recogerFila()
// write it into the row.
CajaNumero* Config::numero(const FieldBase& campo, QStringView mascara)
{
    auto* caja = new CajaNumero(mascara, app.ajustes.numeros());
    enlazar(campo, caja);
    return caja;
}

QWidget* Config::paginaCip()
{
    auto* pagina = new QWidget;
    auto* marco = new QGroupBox(" Cuota Intervención Profesional y coeficientes de actualización");
    auto* metodo = new QGroupBox("Tabla de Cálculo");
    auto* lista = new QVBoxLayout(metodo);
    // The position of each text is the value stored in calculocip, and the switch in reglas() is
    // written for these numbers. Changing the order of the texts would give another meaning to the
    // rows already stored; a new method belongs at the end.
    cip_ = opciones(this, lista,
                    {"Consejo General (Antiguos y Nuevos Baremos O.)", "% s/Tarifas Honorarios",
                     "Tarifas por codificación", "Según Codificación (Tipo de intervención +Tipo obra)",
                     "Ninguno"},
                    "calculocip");
    metodo->setObjectName("calculocip");
    // idClicked answers the user's clicks, not a setChecked() from the code, so mostrarFila() can
    // tick an option without running the rules halfway through a row.
    connect(cip_, &QButtonGroup::idClicked, this, &Config::reglas);
    escala_ = new QComboBox;
    escala_->setObjectName("tablacip");
    escala_->addItem("Tarifas R.D. 314/1979 - Baremos 1987", "A");
    escala_->addItem("Nuevos Baremos 2004", "N");
    escala_->addItem(QString(), "C"); // named after the college shown
    auto* campos = new QFormLayout;
    campos->addRow("Tipo de Tarifa:", escala_);
    CajaNumero* cc1 = numero(vglobal.factor_cc1, u"9.99");
    CajaNumero* cc2 = numero(vglobal.factor_cc2, u"9.99");
    campos->addRow("% s/Tarifa Honorarios teóricos", numero(vglobal.porc_hono, u"999.99"));
    campos->addRow("Coeficiente Colegial (C.C.-1)", cc1);
    campos->addRow("(C.C.-2)", cc2);
    campos->addRow("Coef. Colegial Obra Oficial", numero(vglobal.factor_cco, u"9.99"));
    campos->addRow("Coeficiente Reforma", numero(vglobal.factor_ref, u"9.99"));
    campos->addRow("Descuento Obra Oficial", numero(vglobal.factor_oof, u"9.99"));
    campos->addRow("Factor de Actualizacion (Fa)", numero(vglobal.factor_fa, u"9.99"));
    campos->addRow("Coeficiente actualización (Ca)", numero(vglobal.factor_ca, u"9.99"));
    campos->addRow("Coeficiente actualización I.P.C. (Ci)", numero(vglobal.factor_ci, u"99.9999"));
    // Not linked to the row: the amount comes from app.ajustes and goes back there in aceptar().
    // Choosing another college leaves the number as typed and only shows or hides the box, by the
    // code of the college.
    minimoOficial_ = new CajaNumero(u"9999.99", app.ajustes.numeros());
    minimoOficial_->setObjectName("ob_of_min");
    minimoOficial_->mostrar(app.ajustes._ob_of_min);
    etiquetaMinimo_ = rotulo("€.  Importe mínimo por obra oficial", minimoOficial_);
    campos->addRow(etiquetaMinimo_, minimoOficial_);
    // C.C.-2 follows C.C.-1 whenever the user leaves it, changed or not.
    foco_->vigilar(cc1, {.salir = [cc1, cc2] {
                       cc2->mostrar(cc1->numero());
                       return true;
                   }});
    auto* dentro = new QHBoxLayout(marco);
    dentro->addWidget(metodo);
    dentro->addLayout(campos, 1);
    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(marco);
    layout->addStretch();
    return pagina;
}

// These boxes are all fields of the college's row, and reglas() touches none of them, so they stay
// open whatever method is chosen on the other pages.
QWidget* Config::paginaImpuestos()
{
    auto* pagina = new QWidget;
    auto* layout = new QVBoxLayout(pagina);
    const auto marco = [&](const QString& titulo, std::initializer_list<std::pair<QString, QWidget*>> filas) {
        auto* grupo = new QGroupBox(titulo);
        auto* campos = new QFormLayout(grupo);
        for (const auto& [etiqueta, caja] : filas)
            campos->addRow(etiqueta, caja);
        layout->addWidget(grupo);
    };
    marco("Prima  regularizable MUSAAT", {{"Cuota visado MUSAAT", numero(vglobal.fijomusaat, u"99999")},
                                          {"Factor Obra Oficial", numero(vglobal.oofmusaat, u"9.99")},
                                          {"Coeficiente deducción Zona", numero(vglobal.czmusaat, u"9.99")}});
    marco("Impuesto sobre el valor añadido (IVA)", {{"% I.V.A.", numero(vglobal.civa, u"99.99")}});
    marco("Impuesto sobre la renta de las Personas Físicas (IRPF)",
          {{"% I.R.P.F.", numero(vglobal.cirpf, u"999.99")}});
    layout->addStretch();
    return pagina;
}

QWidget* Config::paginaCostes()
{
    auto* pagina = new QWidget;
    auto* marco = new QGroupBox("Costes de visado y/o registro y Tasas de tramitación colegial");
    auto* metodo = new QGroupBox(" Método de Cálculo ");
    auto* lista = new QVBoxLayout(metodo);
    // As with the quota, the position is the stored value, here of derechos_v. reglas() compares
    // it by size, from 2 up for the urgent visa and from 3 up for the direction of the work, so
    // the order of these texts also decides which boxes open.
    visados_ = opciones(this, lista,
                        {"Ninguno", "% s/ Cuota u Honorarios", "Tabla Colegial (s/ CIP)",
                         "Tabla de Costes de tramitación/derechos de visado y/o registro",
                         "Tabla de Tasas por Intervención Profesional"},
                        "derechos_v");
    metodo->setObjectName("derechos_v");
    connect(visados_, &QButtonGroup::idClicked, this, &Config::reglas);
    auto* campos = new QFormLayout;
    campos->addRow("%", numero(vglobal.dere_porc, u"99.99"));
    // enlazar() gives back the Control side of the box, and the layout needs the widget; the cast
    // returns to the very Casilla created in the same line.
    campos->addRow(static_cast<Casilla*>(enlazar(vglobal.dere_v_urg, new Casilla("Visado de urgencia"))));
    CajaNumero* urgente = numero(vglobal.dere_vcurg, u"999,999.99");
    campos->addRow("Máximo", urgente);
    campos->addRow(static_cast<Casilla*>(enlazar(vglobal.dere_v_do, new Casilla("Visado por dirección obra"))));
    CajaNumero* direccion = numero(vglobal.dere_vcdo, u"999,999.99");
    campos->addRow("Cantidad", direccion);
    std::vector<Divisa> divisas = leerMonedas(app.db);
    std::vector<Lista::Opcion> monedas;
    // The list takes its entries from divisas before the vector is moved into importesVisado_
    // below; after that move its contents can no longer be counted on.
    for (const Divisa& d : divisas)
        monedas.push_back({d.abreviado.trimmed(), d.abreviado.trimmed()});
    // Beside the currency, its picture from the pictures folder, for the eye only.
    QHash<QString, QString> imagenes;
    for (const Record& fila : app.db.select(moneda))
        imagenes.insert(QString(fila[moneda.abreviado]).trimmed(), QString(fila[moneda.imagen]).trimmed());
    auto* imagenMoneda = new QLabel;
    imagenMoneda->setObjectName("imagenMoneda");
    // Both amounts are in the currency chosen beside them: choosing another converts them into it.
    importesVisado_ =
        std::make_unique<ImportesEnMoneda>(std::move(divisas), std::vector<CajaNumero*>{urgente, direccion});
    Control* monedaLista = enlazar(vglobal.moneda, new Lista(monedas));
    // The conversion hangs on the user's edit of the list. When a row is shown, mostrarFila()
    // tells importesVisado_ the currency with mostrarEn() instead, as that row's amounts are
    // already in it.
    monedaLista->alEditar = [this, monedaLista] { importesVisado_->convertirA(monedaLista->valor().toText()); };
    auto* listaMonedas = static_cast<Lista*>(monedaLista);
    // This signal comes for a change made by the code as well, so the picture also follows when
    // another college is shown. The table of pictures is captured by copy, because the local one
    // is gone once the page is built.
    connect(listaMonedas, &QComboBox::currentIndexChanged, this, [this, listaMonedas, imagenMoneda, imagenes] {
        // A currency without a picture gives an empty name. The empty pixmap is handed on all the
        // same; leaving early would keep the picture of the currency chosen before.
        const QString archivo = imagenes.value(listaMonedas->valor().toText());
        QPixmap imagen;
        if (!archivo.isEmpty())
            imagen.load(os::resolve(this->app.carpetas.ruta("BMPS"), archivo));
        mostrarImagenDeMoneda(*imagenMoneda, imagen);
    });
    auto* divisa = new QHBoxLayout;
    divisa->addWidget(listaMonedas);
    divisa->addWidget(imagenMoneda);
    divisa->addStretch();
    campos->addRow(rotulo("Moneda", listaMonedas), divisa);
    // The college's visa table travels with its row, out of sight and never edited here.
    Control* tablaVisado = enlazar(vglobal.dere_tabla, new CajaTexto(8));
    tablaVisado->widget()->setEnabled(false);
    campos->addRow(rotulo("Tabla Colegial", tablaVisado->widget()), tablaVisado->widget());
    campos->setRowVisible(tablaVisado->widget(), false);
    auto* modo = new QGroupBox("Modo de cálculo de los costes colegiales ");
    auto* modos = new QVBoxLayout(modo);
    costemodo_ =
        opciones(this, modos, {"Sencillo (Modo tradicional)", "Detallado (Varias intervenciones y costes)"},
                 "costemodo");
    modo->setObjectName("costemodo");
    // The setting counts from 0 and the buttons from 1: _costemodo 0 ticks button 1, the simple
    // mode, and 1 ticks button 2, the detailed one. A number outside these finds no button and
    // nothing is ticked, which aceptar() stores as 0.
    if (QAbstractButton* elegido = costemodo_->button(app.ajustes._costemodo + 1))
        elegido->setChecked(true);
    auto* dentro = new QHBoxLayout(marco);
    dentro->addWidget(metodo);
    dentro->addLayout(campos, 1);
    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(marco);
    layout->addWidget(modo);
    layout->addStretch();
    return pagina;
}

// Two sources meet on this page. The wallpaper, the colour and the toolbar boxes come from
// app.ajustes and stay as they are when another college is chosen; the college's logo is linked to
// the row and changes with it.
QWidget* Config::paginaImagenes()
{
    auto* pagina = new QWidget;
    auto* escritorio = new QGroupBox(" FONDO Y COLOR ESCRITORIO ");
    auto* campos = new QFormLayout(escritorio);
    tapiz_ = new QComboBox;
    tapiz_->setObjectName("tapiz");
    tapiz_->setEditable(true);
    tapiz_->addItem(QString());
    tapiz_->addItems(QDir(app.carpetas.ruta("FONDOS"))
                         .entryList({"*.jpg", "*.JPG", "*.png", "*.bmp", "*.gif", "*.tif"}, QDir::Files));
    // As the list can be edited, the saved name is shown even when its file is no longer in the
    // folder. The blank first entry lets the user choose no wallpaper.
    tapiz_->setCurrentText(app.ajustes._tapiz);
    auto* elegir = new QToolButton;
    elegir->setObjectName("cmdTapiz");
    elegir->setIcon(QIcon::fromTheme("document-open"));
    connect(elegir, &QToolButton::clicked, this, [this] {
        const QString carpeta = this->app.carpetas.ruta("FONDOS");
        // The folder is created only when it is missing and the user says yes; a no does not stop
        // him from picking an image elsewhere.
        if (!QFileInfo(carpeta).isDir() &&
            this->app.dialogos.mostrar(
                {"La carpeta [" + carpeta +
                     "] no existe.\nDicha carpeta es el lugar donde deben "
                     "almacenarse los fondos de pantalla de la aplicación Tavorix.\n¿Permite que "
                     "TAVORIX cree dicha carpeta?",
                 "Carpeta inexistente", Icono::Aviso, Botones::SiNo}) == Respuesta::Si)
            QDir().mkpath(carpeta);
        // Without the folder the dialog opens in the working folder; the name alone is kept either way.
        const QString elegido = this->app.dialogos.elegirArchivo(
            {.titulo = "Tapiz",
             .inicial = QFileInfo(carpeta).isDir() ? carpeta : this->app.carpetas.trabajo,
             .filtro = "Imágenes (*.bmp *.jpg *.gif *.png *.tif)",
             .boton = "Seleccionar"});
        if (elegido.isEmpty())
            return;
        // The type is judged by the last part of the name, without regard to capitals: "mar.Png"
        // passes as PNG, while "mar.jpeg" gives JPEG, which is not in the list, and is refused
        // with the old choice left in place.
        if (!QStringList{"BMP", "JPG", "GIF", "TIF", "PNG"}.contains(QFileInfo(elegido).suffix().toUpper())) {
            this->app.dialogos.mostrar({"La imagen seleccionada no es un archivo tipo BMP, GIF, JPG, TIF o PNG",
                                        "Aviso", Icono::Pregunta});
            return;
        }
        tapiz_->setCurrentText(QFileInfo(elegido).fileName());
    });
    auto* tapiz = new QHBoxLayout;
    tapiz->addWidget(tapiz_, 1);
    tapiz->addWidget(elegir);
    auto* color = new QPushButton("Color de fondo");
    color->setObjectName("fondo");
    // Beside the button a sample shows the working colour, in letters that stay readable on it.
    auto* pastilla = new QLabel(" Muestra ");
    pastilla->setObjectName("muestra_fondo");
    pastilla->setAutoFillBackground(true);
    pastilla->setFrameShape(QFrame::Box);
    pastilla->setMinimumWidth(80);
    pastilla->setAlignment(Qt::AlignCenter);
    // Only the low 24 bits are the colour. The int -16777216 has the bits 0xFF000000, so it counts
    // as black just as 0 does and gets white letters; any other colour gets black ones.
    const auto muestra = [pastilla](int rgb) {
        const QColor colorFondo = QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFF));
        QPalette paleta = pastilla->palette();
        paleta.setColor(pastilla->backgroundRole(), colorFondo);
        paleta.setColor(pastilla->foregroundRole(), (rgb & 0xFFFFFF) == 0 ? Qt::white : Qt::black);
        pastilla->setPalette(paleta);
    };
    muestra(fondo_);
    connect(color, &QPushButton::clicked, this, [this, muestra] {
        // An empty answer means that no colour was chosen, and the working colour and its sample
        // stay as they were.
        if (const std::optional<int> elegido = this->app.dialogos.elegirColor(fondo_)) {
            fondo_ = *elegido;
            muestra(fondo_);
        }
    });
    // The working wallpaper and colour are seen on the main window before they are stored; the saved ones
    // come back with Restaurar, and whenever the form closes.
    auto* ver = new QPushButton("&Previsualizar");
    ver->setObjectName("cmdPrevisualizar");
    connect(ver, &QPushButton::clicked, this,
            [this] { this->app.mostrarFondo(tapiz_->currentText().trimmed(), fondo_); });
    auto* restaurar = new QPushButton("&Restaurar");
    restaurar->setObjectName("cmdRestaurar");
    connect(restaurar, &QPushButton::clicked, this, [this, muestra] {
        // The working values go back together with the main window. If only the window were
        // repainted, Aceptar would still store the colour and the wallpaper that had been tried.
        fondo_ = this->app.ajustes._fondo;
        muestra(fondo_);
        tapiz_->setCurrentText(this->app.ajustes._tapiz);
        this->app.mostrarFondo(this->app.ajustes._tapiz, this->app.ajustes._fondo);
    });
    auto* colores = new QHBoxLayout;
    colores->addWidget(color);
    colores->addWidget(pastilla);
    colores->addStretch();
    colores->addWidget(ver);
    colores->addWidget(restaurar);
    campos->addRow(rotulo("Tapiz", tapiz_), tapiz);
    campos->addRow(QString(), colores);
    // The college's logo is picked and seen like a client's, from the pictures folder.
    auto* logo = new CajaImagen(app.dialogos, app.carpetas.ruta("BMPS"));
    logo->setTitle(" LOGOTIPO COLEGIAL");
    enlazar(vglobal.logotipo, logo);
    auto* barra = new QGroupBox(" BARRA DE HERRAMIENTAS");
    auto* botones = new QVBoxLayout(barra);
    grandes_ = casilla("Botones grandes", app.ajustes._bigbotonesbarra, "chkGrande");
    etiquetas_ = casilla("Etiquetas visibles", app.ajustes._etiquetasbarra, "ChkEtiqueta");
    botones->addWidget(grandes_);
    botones->addWidget(etiquetas_);
    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(escritorio);
    layout->addWidget(logo);
    layout->addWidget(barra);
    layout->addStretch();
    return pagina;
}

QWidget* Config::paginaOpciones()
{
    auto* pagina = new QWidget;
    auto* campos = new QFormLayout(pagina);
    const Ajustes& a = app.ajustes;
    // These first values of the bar code and of the companies box last only until a row is shown:
    // mostrarFila() ticks both from the college's own fields, and recogerFila() returns them
    // there.
    codigobarras_ = casilla(" Imprimir código de barras ", a._codigobarras, "codigobarras");
    sociedad_ =
        casilla("El Colegio admite la inscripción de Sociedades Profesionales", a._sociedad, "sociedad");
    socporc_ = new QSpinBox;
    socporc_->setObjectName("soc_porc");
    // The range comes before the value, since a new spin box stops at 99 and a saved 100 would be
    // cut down to it. A saved value under 1 is shown, and later stored, as 1.
    socporc_->setRange(1, 100);
    socporc_->setValue(a._soc_porc);
    socporc_->setMaximumWidth(90);
    connect(sociedad_, &QCheckBox::toggled, socporc_, &QSpinBox::setEnabled);
    // The automatic counter is carried through the form out of sight, as the size of the error log is.
    contador_ = casilla("Contador automático", a._contador, "contador");
    contador_->setVisible(false);
    fileerror_ = casilla("Generar archivo errores", a._fileerror, "fileerror");
    sizefileerror_ = new QSpinBox;
    sizefileerror_->setObjectName("sizefileerror");
    // Here too the range goes first: with the range a spin box starts with, a saved 256 would
    // become 99, and as the box is hidden nobody would see it before Aceptar stored it.
    sizefileerror_->setRange(1, 256);
    sizefileerror_->setValue(a._sizefileerror);
    sizefileerror_->setSuffix(" Kb");
    sizefileerror_->setMaximumWidth(90);
    connect(fileerror_, &QCheckBox::toggled, sizefileerror_, &QSpinBox::setEnabled);
    auto* ver = new QPushButton(QIcon::fromTheme("document-preview"), "Ver archivo");
    ver->setObjectName("cmdVerErrores");
    ver->setToolTip("Ver archivo de errores");
    connect(ver, &QPushButton::clicked, this, [this] { visitaArchivo(this->app.carpetas.ruta("Error.Txt")); });
    auto* vaciar = new QPushButton(QIcon::fromTheme("edit-clear"), "Vaciar archivo");
    vaciar->setObjectName("cmdVaciar");
    vaciar->setToolTip("Vaciar archivo de errores");
    connect(vaciar, &QPushButton::clicked, this, [this] {
        // The log is emptied at once, after the question, and does not wait for Aceptar; leaving
        // with Cancelar does not bring its contents back. A failure is told to the user and
        // nothing else on the form changes.
        if (this->app.dialogos.preguntar("¿Borrar el contenido del archivo de errores?",
                                         "Vaciar archivo errores"))
            if (Status vacio = os::replaceFile(this->app.carpetas.ruta("Error.Txt"), {}, {.freshDate = true});
                !vacio)
                this->app.dialogos.error(vacio.error().message, "Vaciar archivo errores");
    });
    auto* errores = new QHBoxLayout;
    errores->addWidget(fileerror_);
    errores->addWidget(ver);
    errores->addWidget(vaciar);
    errores->addStretch();
    msgexit_ = casilla("Aviso de salida de la aplicación", a._msgexit, "msgexit");
    auto* proteccion = new QGroupBox("Protección de datos de carácter personal");
    auto* clausulas = new QVBoxLayout(proteccion);
    pdcp_ = casilla("Incluir cláusula de protección de datos en facturas y emails", a._pdcp, "pdcp");
    clausulas->addWidget(pdcp_);
    auto* fichas = new QTabWidget;
    fichas->setObjectName("clausulas");
    // Builds the sheet of one clause and hands its three controls back through the references to
    // the member pointers. The user writes in the upper text; the lower one is read only and
    // starts empty, because clausulas() writes the default clause there.
    const auto ficha = [&](const QString& titulo, QCheckBox*& propia, const char* nombre, const QString& texto,
                           bool marcada, QPlainTextEdit*& personal, const char* nombrePersonal,
                           const QString& guardado, QPlainTextEdit*& porDefecto) {
        auto* hoja = new QWidget;
        auto* capas = new QVBoxLayout(hoja);
        propia = casilla(texto, marcada, nombre);
        personal = new QPlainTextEdit(guardado);
        personal->setObjectName(nombrePersonal);
        porDefecto = new QPlainTextEdit;
        porDefecto->setObjectName(QString(nombrePersonal) + "_defecto");
        porDefecto->setReadOnly(true);
        for (QPlainTextEdit* caja : {personal, porDefecto})
            caja->setMaximumHeight(70);
        capas->addWidget(propia);
        capas->addWidget(personal);
        capas->addWidget(porDefecto);
        fichas->addTab(hoja, titulo);
        // Connected after the box has been ticked with its saved value, so that reglas() is not
        // called while the Personal and Internet pages are still to be built. The connection of
        // pdcp_ below waits for the same reason.
        connect(propia, &QCheckBox::toggled, this, &Config::reglas);
    };
    ficha("Facturas", pdcppers_, "pdcppers", "Cláusula de protección de datos personalizada en facturas",
          a._pdcppers, pdcptexto_, "pdcptexto", a._pdcptexto, clausulaFactura_);
    ficha("Email", pdcppersemail_, "pdcppersemail", "Cláusula de protección de datos personalizada en emails",
          a._pdcppersemail, pdcpemail_, "pdcpemail", a._pdcpemail, clausulaEmail_);
    clausulas->addWidget(fichas);
    connect(pdcp_, &QCheckBox::toggled, this, &Config::reglas);
    campos->addRow(codigobarras_);
    campos->addRow(sociedad_);
    campos->addRow("% mínimo de socios Arquitectos Técnicos de la Sociedad Profesional", socporc_);
    campos->addRow(errores);
    campos->addRow(contador_);
    campos->setRowVisible(contador_, false);
    campos->addRow("Tamaño máximo archivo error", sizefileerror_);
    // The size of the error log is kept as it is: it is not offered here.
    campos->setRowVisible(sizefileerror_, false);
    campos->addRow(msgexit_);
    campos->addRow(proteccion);
    return pagina;
}

QWidget* Config::paginaPersonal()
{
    auto* pagina = new QWidget;
    auto* campos = new QFormLayout(pagina);
    actuacion_ = new QComboBox;
    actuacion_->setObjectName("actuacion");
    // The index is used elsewhere in place of the data: 0 is a person and 1 a company, in
    // reglas(), clausulas() and the search button alike. The letters are what the row stores.
    actuacion_->addItem("Persona Fisica", "F");
    actuacion_->addItem("Sociedad Profesional", "J");
    colegiado_ = new QComboBox;
    colegiado_->setObjectName("col_pral");
    sociedadPral_ = new QComboBox;
    sociedadPral_->setObjectName("soc_pral");
    // Both lists are filled before the signals of this page are connected and before mostrarFila()
    // looks the row's codes up in them.
    llenarPrincipales();
    password_ = casilla(" Iniciar sesión con contraseña", app.ajustes._password, "password");
    // While the login is on, only a user who keeps the users may switch it off.
    password_->setEnabled(app.puede(Derecho::Usuarios));
    usuario_ = new QComboBox;
    usuario_->setObjectName("usuario");
    for (const Record& fila : app.db.select(users, Filter().orderBy(users.userid)))
        usuario_->addItem(QString(fila[users.userid]).trimmed());
    // It starts on the current user, or on nobody before anyone has logged in.
    usuario_->setCurrentIndex(usuario_->findText(app.usuario.id.trimmed(), Qt::MatchFixedString));
    auto* clave = new QToolButton;
    clave->setObjectName("cmdClave");
    clave->setIcon(QIcon::fromTheme("dialog-password"));
    clave->setToolTip("Cambiar contraseña");
    clave->setStatusTip("Cambiar contraseña");
    // The list only says whose password the key button changes; nobody is logged in from here.
    connect(clave, &QToolButton::clicked, this, [this] {
        // Camlogin reads a blank name as the user who is logged in, so nothing is opened while the
        // list stands on nobody.
        if (!usuario_->currentText().isEmpty())
            this->app.registro.abrir(this->app, pantallas::camlogin, usuario_->currentText());
    });
    auto* fila = new QHBoxLayout;
    fila->addWidget(usuario_, 1);
    fila->addWidget(clave);
    auto* informes = new QGroupBox("Personalización de informes");
    auto* textos = new QFormLayout(informes);
    // The header and the footer are texts of several lines; the footer is printed on one, so its line
    // breaks become blanks once the user leaves it.
    auto* cabecera = new CajaMemo;
    auto* pie = new CajaMemo;
    // Room for three lines of text plus the frame: with a line spacing of 16 and a frame of 1 the
    // height is 48 + 2 + 8 = 58.
    for (CajaMemo* caja : {cabecera, pie})
        caja->setFixedHeight(caja->fontMetrics().lineSpacing() * 3 + 2 * caja->frameWidth() + 8);
    foco_->vigilar(pie, {.salir = [pie] {
                       const QString texto = pie->toPlainText();
                       QString enUna = texto;
                       // The pair goes first. Were the single characters replaced before it,
                       // "a\r\nb" would get two blanks instead of the one in "a b".
                       enUna.replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
                       if (enUna != texto)
                           pie->setPlainText(enUna);
                       return true;
                   }});
    textos->addRow("CABECERA", enlazar(vglobal.pcabecera, cabecera)->widget());
    textos->addRow("PIE  DE  PAGINA", enlazar(vglobal.ppiepagina, pie)->widget());
    // The personal logo is picked and seen like the college's.
    auto* logo = new CajaImagen(app.dialogos, app.carpetas.ruta("BMPS"));
    logo->setTitle(" Logotipo Particular");
    textos->addRow(enlazar(vglobal.logopers, logo)->widget());
    auto* sesion = new QGroupBox("Inicio de Sesión");
    auto* acceso = new QFormLayout(sesion);
    acceso->addRow(password_);
    acceso->addRow("Usuario", fila);
    campos->addRow(informes);
    auto* buscar = new QToolButton;
    buscar->setObjectName("cmdBuscarPrincipal");
    buscar->setIcon(QIcon::fromTheme("edit-find"));
    const auto textosBuscar = [this, buscar] {
        const bool juridica = actuacion_->currentIndex() == 1;
        buscar->setToolTip(juridica ? "Seleccionar Sociedad Profesional" : "Seleccionar Arquitecto Técnico");
        buscar->setStatusTip(juridica ? "Buscar en el archivo de Sociedades Profesionales"
                                      : "Buscar en el archivo de Arquitectos Técnicos");
    };
    // Called once by hand, since the signal below comes only when the way of acting changes and
    // the button needs its texts from the start.
    textosBuscar();
    connect(actuacion_, &QComboBox::currentIndexChanged, this, textosBuscar);
    connect(buscar, &QToolButton::clicked, this, [this] {
        const bool juridica = actuacion_->currentIndex() == 1;
        // The search works on the list in view, and starts from the code chosen in it. The way of
        // acting is read at each click, so the same button serves both members and companies.
        QComboBox* lista = juridica ? sociedadPral_ : colegiado_;
        const QString elegido =
            this->app.registro.abrir(this->app, pantallas::buscarC,
                                     {juridica ? "SOCIEDAD" : "COLEGIADO", lista->currentData().toString(),
                                      juridica ? "VRSOC_PROFLISTA" : "VRPERSONALLISTA"});
        // Nothing was chosen in the search: the lists are not read again and the principal stays
        // as it was.
        if (elegido.isEmpty())
            return;
        // The search may have added the member or the company: the lists are read again.
        llenarPrincipales();
        // The code is the first five characters of the answer. It is compared whole with the data
        // of the entries, which hold the codes just as the table gives them.
        const QString codigo = elegido.left(5);
        const int fila = lista->findData(codigo);
        if (fila >= 0) {
            lista->setCurrentIndex(fila);
            return;
        }
        this->app.dialogos.aviso(
            juridica ? "Sociedad Profesional no encontrada" : "Arquitecto Técnico no encontrado", "Busqueda");
        // The code returned is the one chosen all the same, shown without a name: Aceptar finds nobody with it
        // and sends the user back to the way of acting.
        lista->addItem(QString(), codigo);
        lista->setCurrentIndex(lista->count() - 1);
    });
    auto* principal = new QHBoxLayout;
    principal->addWidget(colegiado_, 1);
    principal->addWidget(sociedadPral_, 1);
    principal->addWidget(buscar);
    auto* forma = new QHBoxLayout;
    forma->addWidget(actuacion_, 1);
    forma->addWidget(new QLabel("(Facturas)"));
    campos->addRow(rotulo("Forma de actuación profesional habitual", actuacion_), forma);
    campos->addRow("Principal", principal);
    campos->addRow(sesion);
    connect(password_, &QCheckBox::toggled, this, [this, clave](bool si) {
        usuario_->setEnabled(si);
        clave->setEnabled(si);
        // Switching the login on with nobody selected moves to the first user, so that the key
        // button has someone to act on. With no users the list stays on none, and impedimento()
        // refuses to save in that state.
        if (si && usuario_->currentIndex() < 0 && usuario_->count() > 0)
            usuario_->setCurrentIndex(0);
    });
    // The box was ticked before its signal was connected, so the first state of the list and of
    // the key button is set by hand.
    usuario_->setEnabled(password_->isChecked());
    clave->setEnabled(password_->isChecked());
    // The lists were read when the form opened: a principal that another workstation removed since is told of
    // as it is chosen.
    const auto avisarSiFalta = [this](QComboBox* lista, const Text& codigo, const QString& aviso) {
        // The column is captured by reference and read long after this method ends, so only a
        // column of the tables themselves may be passed, not a temporary. The signal comes from
        // the user's own choice, so filling the lists or showing a row raises no message, and the
        // blank entry of an empty list is not looked up.
        connect(lista, &QComboBox::activated, this, [this, lista, &codigo, aviso] {
            const QString elegido = lista->currentData().toString();
            if (!elegido.trimmed().isEmpty() && !this->app.db.exists(codigo, elegido))
                this->app.dialogos.informar(aviso, "Error de selección", Icono::Pregunta);
        });
    };
    avisarSiFalta(colegiado_, personal.codigo, "Se ha producido un error en la selección del colegiado");
    avisarSiFalta(sociedadPral_, soc_prof.codigo,
                  "Se ha producido un error en la selección de la sociedad profesional");
    connect(actuacion_, &QComboBox::activated, this, [this] {
        // Choosing the company while the college does not admit them goes in two steps. The change
        // of index runs reglas() first, with eligiendoActuacion_ up, and leaves the choice alone;
        // then this handler gives the message and returns to index 0, which runs reglas() again
        // and brings back the list of members.
        if (actuacion_->currentIndex() == 1 && !sociedad_->isChecked()) {
            this->app.dialogos.informar(
                "Compruebe sí el Colegio admite la inscripción y actuación de Sociedades Profesionales",
                "Información");
            actuacion_->setCurrentIndex(0);
        }
    });
    // The user's own choice is answered by the handler above, with its message: the rules let it stand until
    // then.
    connect(actuacion_, &QComboBox::currentIndexChanged, this, [this] {
        // The flag returns to its former value on the way out, so a reglas() called from anywhere
        // else still corrects a company that the college does not admit.
        const QScopedValueRollback eligiendo(eligiendoActuacion_, true);
        reglas();
    });
    return pagina;
}

QWidget* Config::paginaContadores()
{
    // The lists of the numbering settings, under the names the user knows them by.
    static const std::map<QString, QString> rotulos{
        {"PERSONAL", "Arquitectos Técnicos"},
        {"VRCERTIFICADOSLISTA", "Certificados"},
        {"CLIENTES", "Clientes"},
        {"CONTRATA", "Constructores / Subcontratistas"},
        {"VRDOCUMENTOSLISTA", "Documentos"},
        {"VRENCARGOSLISTA", "Encargos"},
        {"VRFACTURASEJERCICIO", "Propuestas de Minutas / Facturas"},
        {"VRPRESENTACIONLISTA", "Hojas de Presentación de Documentos"},
        {"SOC_PROF", "Sociedades Profesionales"},
        {"TECNICOS", "Tecnicos y/o Colaboradores"},
    };
    auto* pagina = new QWidget;
    auto* campos = new QFormLayout(pagina);
    campos->addRow(new QLabel("<b> TABLAS </b>"), new QLabel("<b> TIPO DE CONTADOR  </b>"));
    // One line for each counter, in the order of the settings. aceptar() pairs contadores_[i] with
    // _acontador[i], so no counter may be skipped or moved here.
    for (const Contador& contador : app.ajustes._acontador) {
        // Taken before this line's button is added to contadores_, so the first line is numbered
        // 1, with buttons automatico1 and manual1.
        const QString fila = QString::number(contadores_.size() + 1);
        auto* automatico = new QPushButton("Automático");
        automatico->setObjectName("automatico" + fila);
        auto* manual = new QPushButton("Manual");
        manual->setObjectName("manual" + fila);
        auto* eleccion = new QButtonGroup(pagina);
        for (QPushButton* boton : {automatico, manual}) {
            // A push button ignores setChecked() until it can be checked, so this has to come
            // before the saved mode is set below. The group allows one checked button, and
            // choosing one releases the other.
            boton->setCheckable(true);
            eleccion->addButton(boton);
        }
        (contador.automatico ? automatico : manual)->setChecked(true);
        // The chosen mode stands out, green when automatic and red when manual.
        const auto marcar = [automatico, manual] {
            automatico->setStyleSheet(automatico->isChecked() ? "font-weight: bold; color: rgb(0, 128, 0);"
                                                              : "");
            manual->setStyleSheet(manual->isChecked() ? "font-weight: bold; color: rgb(255, 0, 0);" : "");
        };
        marcar();
        // One signal is enough for both buttons: as they exclude each other, automatico changes
        // whenever manual does, and marcar() repaints the two.
        connect(automatico, &QPushButton::toggled, this, marcar);
        auto* botones = new QHBoxLayout;
        botones->addWidget(automatico);
        botones->addWidget(manual);
        botones->addStretch();
        // Only the automatic button is remembered; when it is not checked the counter is manual.
        contadores_.push_back(automatico);
        // Found without regard to capitals. A list that has no name in the table above is shown
        // under its own, so a new counter still gets its line.
        const auto rotulo = rotulos.find(contador.lista.toUpper());
        campos->addRow(rotulo == rotulos.end() ? contador.lista : rotulo->second, botones);
    }
    return pagina;
}

QWidget* Config::paginaInternet()
{
    auto* pagina = new QWidget;
    auto* layout = new QVBoxLayout(pagina);
    const Ajustes& a = app.ajustes;
    auto* correo = new QGroupBox(" Servidor de Correo (e-mail) ");
    correo->setObjectName("correo");
    auto* servicio = new QVBoxLayout;
    // The ids are the values of serv_email. Number 2 is the service with its own server, and the
    // sender, user, password and server boxes are open only with it.
    email_ = opciones(this, servicio, {" Outlook Express v.5 o superior", " Otro (CDO)"}, "serv_email");
    auto* campos = new QFormLayout(correo);
    campos->addRow(servicio);
    auto* consulta = new CajaTexto(60);
    enlazar(vglobal.email_cons, consulta);
    // A refused address keeps the user in the box, however often he tries to leave it.
    foco_->vigilar(consulta, {.salir = [this, consulta] {
                       const QString texto = consulta->text().trimmed();
                       if (texto.isEmpty() || texto.contains('@'))
                           return true;
                       this->app.dialogos.error("El texto introducido no corresponde a un correo electrónico",
                                                "e-mail incorrecto");
                       return false;
                   }});
    campos->addRow("Email Consultas", consulta);
    // The account boxes are read from app.ajustes and are not linked to the row: choosing another
    // college keeps what was typed in them, although the service ticked above does change with the
    // row.
    emailfrom_ = linea(a._emailfrom, "emailfrom");
    // The sender is usually typed anew: entering the box, by key or by mouse, selects all of it.
    foco_->vigilar(emailfrom_,
                   {.entrar = [this] { QTimer::singleShot(0, emailfrom_, &QLineEdit::selectAll); }});
    emaillogin_ = linea(a._emaillogin, "emaillogin");
    emailpassw_ = linea(a._emailpassw, "emailpassw", true);
    emailsmtp_ = linea(a._emailsmtp, "emailsmtp");
    emailpuerto_ = linea(a._emailpuerto, "emailpuerto");
    emailauten_ = casilla("Requiere autenticacion", a._emailauten, "emailauten");
    emailssl_ = casilla("Requiere conexión segura (SSL)", a._emailssl, "emailssl");
    campos->addRow("Dirección correo", emailfrom_);
    campos->addRow("Usuario correo", emaillogin_);
    campos->addRow("Contraseña", emailpassw_);
    campos->addRow("SMTP server", emailsmtp_);
    campos->addRow("SMTP puerto", emailpuerto_);
    // Up to five digits, none of them required, so 25 and 465 are both accepted. With the mask
    // set, text() comes back without the blanks of the unused places, and aceptar() needs no
    // trimming for it.
    emailpuerto_->setInputMask("00000");
    const auto reglaCorreo = [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{emailfrom_, emaillogin_, emailpassw_, emailsmtp_,
                                                          emailpuerto_, emailauten_, emailssl_})
            activarConRotulo(w, email_->checkedId() == 2);
    };
    // Only a click arrives here. When mostrarFila() ticks the service no idClicked comes, and the
    // reglas() that follows applies this same rule.
    connect(email_, &QButtonGroup::idClicked, this, reglaCorreo);
    campos->addRow(emailauten_);
    campos->addRow(emailssl_);
    auto* web = new QGroupBox("Páginas web");
    auto* paginas = new QFormLayout(web);
    cteweb_ = linea(a._cteweb, "cteweb");
    cteweb_->setMaxLength(254);
    // The updates page is a field of the college's row, whereas the statistics page kept in
    // cteweb_ is a setting and stays the same for any college.
    paginas->addRow("Web actualizaciones", enlazar(vglobal.web_act, new CajaTexto(254))->widget());
    auto* mapas = new QGroupBox(" Visualización de emplazamientos en mapas ");
    auto* vistas = new QFormLayout(mapas);
    paginas->addRow("Web estadística materiales", cteweb_);
    vistamaps_ = casilla(" Activar visualización de mapas", a._vistamaps, "vistamaps");
    clasemaps_ = new QComboBox;
    clasemaps_->setObjectName("clasemaps");
    clasemaps_->addItem("Bing Maps", 1);
    clasemaps_->addItem("Google Maps", 2);
    // The entries carry 1 and 2 as data, and it is the data that gets stored. Any saved number
    // other than 1 opens on Google Maps.
    clasemaps_->setCurrentIndex(a._clasemaps == 1 ? 0 : 1);
    vistamapstipo_ = new QComboBox;
    vistamapstipo_->setObjectName("vistamapstipo");
    vistamapstipo_->addItem("Mapa", "ROADMAP");
    vistamapstipo_->addItem("Satelite", "SATELLITE");
    vistamapstipo_->addItem("Híbrido", "HYBRID");
    // An unknown kind of view gives -1 from findData(), which becomes 0, the plain map.
    vistamapstipo_->setCurrentIndex(std::max(0, vistamapstipo_->findData(a._vistamapstipo)));
    clavegoogle_ = linea(a._clavemapsgoogle, "clavemapsgoogle", true);
    clavebing_ = linea(a._clavemapsbing, "clavemapsbing", true);
    vistas->addRow(vistamaps_);
    vistas->addRow("Proveedor", clasemaps_);
    vistas->addRow("Tipo vista", vistamapstipo_);
    vistas->addRow("Clave de mapas de Google", clavegoogle_);
    vistas->addRow("Clave de mapas de Bing", clavebing_);
    // The provider is offered only while maps are on, and the kind of view only for the one that has it.
    const auto reglaMapas = [this, vistas] {
        // With maps on and provider 2 both rows are seen; with provider 1 only the provider's;
        // with maps off neither, whatever the provider.
        const bool google = clasemaps_->currentData().toInt() == 2;
        vistas->setRowVisible(clasemaps_, vistamaps_->isChecked());
        vistas->setRowVisible(vistamapstipo_, vistamaps_->isChecked() && google);
        vistamapstipo_->setEnabled(google);
    };
    // Switching maps off leaves Google Maps behind for the next time; maps found off keep the saved provider.
    connect(vistamaps_, &QCheckBox::toggled, this, [this, reglaMapas](bool encendidos) {
        if (!encendidos)
            clasemaps_->setCurrentIndex(1);
        reglaMapas();
    });
    connect(clasemaps_, &QComboBox::currentIndexChanged, this, reglaMapas);
    // Run by hand for the saved values, which were set before the signals were connected.
    reglaMapas();
    auto* columnas = new QHBoxLayout;
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(web);
    derecha->addWidget(mapas);
    derecha->addStretch();
    columnas->addWidget(correo, 1);
    columnas->addLayout(derecha, 1);
    layout->addLayout(columnas);
    layout->addStretch();
    return pagina;
}

// Fills the lists of members and companies from the database, when the page is built and again
// after a search. It may be repeated at any time: each list returns to the code it stood on if
// that code is still there.
void Config::llenarPrincipales()
{
    const auto llenar = [](QComboBox* lista, const Records& filas, const auto& nombre, const Text& codigo) {
        // The code is remembered, not the index, because rows added or removed meanwhile shift the
        // indexes. On the first call there is nothing to remember and the list ends on its first
        // entry.
        const QString antes = lista->currentData().toString();
        // Emptying and filling the list moves its index, but the form listens only to activated on
        // these two, so no warning appears while this runs.
        lista->clear();
        for (const Record& fila : filas)
            lista->addItem(nombre(fila), QString(fila[codigo]));
        // A table without rows leaves one blank entry, so the list has a current entry with an
        // empty code and index 0 exists for those who fall back to it.
        if (lista->count() == 0)
            lista->addItem(QString(), QString());
        lista->setCurrentIndex(std::max(0, lista->findData(antes)));
    };
    llenar(
        colegiado_, app.db.select(personal, Filter().orderBy(personal.codigo)),
        [](const Record& fila) {
            // The parts are joined by one blank and the ends trimmed: "A", "B" and an empty second
            // surname give "A B " and then "A B".
            return QStringList{QString(fila[personal.nombre]).trimmed(),
                               QString(fila[personal.apellido1]).trimmed(),
                               QString(fila[personal.apellido2]).trimmed()}
                .join(' ')
                .trimmed();
        },
        personal.codigo);
    llenar(
        sociedadPral_, app.db.select(soc_prof, Filter().orderBy(soc_prof.codigo)),
        [](const Record& fila) { return QString(fila[soc_prof.soc_nombre]).trimmed(); }, soc_prof.codigo);
}

// Shows the row at actual_, which must exist. It only fills controls and does not apply all the
// rules, so its callers run reglas() afterwards.
void Config::mostrarFila()
{
    const Record& fila = filas_[actual_];
    // The converter is told the row's currency before the loop below puts that row's amounts in
    // their boxes; in the other order it would still stand on the currency of the college shown
    // before.
    importesVisado_->mostrarEn(fila[vglobal.moneda]);
    for (const Enlace& e : enlaces_)
        e.control->mostrar(fila.value(*e.campo));
    // The code takes two digits: 6 is shown as "06".
    codigo_->setText(QString::number(int(fila[vglobal.codigo_col])).rightJustified(2, '0'));
    escala_->setItemText(2,
                         "Del Colegio actual [" + nombrePropio(QString(fila[vglobal.colegio]).trimmed()) + "]");
    // A stored number without a button of that id, such as 0, gives null here, and the option
    // ticked before stays; the two choices further down work alike.
    if (QAbstractButton* b = cip_->button(int(fila[vglobal.calculocip])))
        b->setChecked(true);
    // A scale that is not in the list falls back to the first entry, "A".
    escala_->setCurrentIndex(std::max(0, escala_->findData(QString(fila[vglobal.tablacip]).trimmed())));
    if (QAbstractButton* b = visados_->button(int(fila[vglobal.derechos_v])))
        b->setChecked(true);
    if (QAbstractButton* b = email_->button(int(fila[vglobal.serv_email])))
        b->setChecked(true);
    // A change here runs reglas() at once, while sociedad_ still shows the tick of the college
    // seen before. eligiendoActuacion_ is up during that call, so a company is not turned back by
    // the wrong college's answer; the reglas() of the caller decides once the whole row is shown.
    actuacion_->setCurrentIndex(QString(fila[vglobal.actuacion]).trimmed() == "J" ? 1 : 0);
    // A principal that is not in its list leaves the list on its first entry, never on none.
    colegiado_->setCurrentIndex(std::max(0, colegiado_->findData(QString(fila[vglobal.col_pral]))));
    sociedadPral_->setCurrentIndex(std::max(0, sociedadPral_->findData(QString(fila[vglobal.soc_pral]))));
    sociedad_->setChecked(fila[vglobal.sociedad]);
    codigobarras_->setChecked(fila[vglobal.cbarras]);
    // The minimum for official work is offered only to the college with code 6; for the rest the
    // box is hidden but keeps its amount, and aceptar() stores it unchanged.
    minimoOficial_->setVisible(int(fila[vglobal.codigo_col]) == 6);
    etiquetaMinimo_->setVisible(int(fila[vglobal.codigo_col]) == 6);
}

// Sets the principals as the form opens, from the flags in the tables and the settings in force,
// over what the row says. Choosing another college later does not come through here: then the
// row's own codes count.
void Config::principalesAlAbrir()
{
    // Gives the last flagged code in the order of the codes: with 00003 and 00007 both flagged the
    // answer is "00007". With none flagged it is empty, which the callers take as no principal.
    const auto marcado = [this](const Table& tabla, const Text& codigo, const Logical& principal) {
        QString ultimo;
        for (const Record& fila : app.db.select(tabla, Filter().orderBy(codigo)))
            if (bool(fila[principal]))
                ultimo = QString(fila[codigo]).trimmed();
        return ultimo;
    };
    // Each list stands on the flagged one only while it is the one the settings name; else on its first.
    const QString colegiado = marcado(personal, personal.codigo, personal.principal);
    // If the flagged member is 00007 and the settings name 00007, the list goes to that entry; if
    // they name 00003, it goes to the first one.
    colegiado_->setCurrentIndex(
        !colegiado.isEmpty() && colegiado == app.ajustes._colpral.trimmed()
            ? std::max(0, colegiado_->findData(colegiado, Qt::UserRole, Qt::MatchFixedString))
            : 0);
    const QString sociedad = marcado(soc_prof, soc_prof.codigo, soc_prof.principal);
    // Unless the flagged company is the one in the settings, the form opens as a person acting for
    // himself, even where the row says "J".
    const bool suya = !sociedad.isEmpty() && sociedad == app.ajustes._socpral.trimmed();
    if (!suya)
        actuacion_->setCurrentIndex(0);
    sociedadPral_->setCurrentIndex(
        suya ? std::max(0, sociedadPral_->findData(sociedad, Qt::UserRole, Qt::MatchFixedString)) : 0);
}

// Copies the controls into the row at actual_, in memory only. It must run before actual_ changes,
// or the values typed for one college would land in the row of another.
void Config::recogerFila()
{
    if (filas_.empty())
        return;
    Record& fila = filas_[actual_];
    // Disabled and hidden controls are read as well, so the fields that the chosen method does not
    // use keep their values in the row, the hidden visa table among them.
    for (const Enlace& e : enlaces_)
        fila.setValue(*e.campo, e.control->valor());
    // With no option ticked checkedId() is -1 and the first is stored: std::max(1, -1) is 1. The
    // rows thus receive a value that has a button.
    fila.set(vglobal.calculocip, std::max(1, cip_->checkedId()));
    fila.set(vglobal.tablacip, escala_->currentData().toString());
    fila.set(vglobal.derechos_v, std::max(1, visados_->checkedId()));
    fila.set(vglobal.serv_email, std::max(1, email_->checkedId()));
    fila.set(vglobal.actuacion, actuacion_->currentData().toString());
    // With no current entry the code already in the row is kept, rather than being replaced with a
    // blank.
    if (colegiado_->currentIndex() >= 0)
        fila.set(vglobal.col_pral, colegiado_->currentData().toString());
    if (sociedadPral_->currentIndex() >= 0)
        fila.set(vglobal.soc_pral, sociedadPral_->currentData().toString());
    fila.set(vglobal.sociedad, sociedad_->isChecked());
    fila.set(vglobal.cbarras, codigobarras_->isChecked());
}

void Config::elegirColegio(const QString& nombre)
{
    // What was typed is kept in the old row first, while actual_ still points to it. The user can
    // so edit several colleges in turn, and aceptar() hands over all the rows, not just the last
    // one shown.
    recogerFila();
    // The first row whose name begins with the one chosen is taken. As the rows come in the order
    // of their names, "Norte" stops at "Norte" before it reaches "Norte Alto".
    for (std::size_t i = 0; i < filas_.size(); ++i)
        if (QString(filas_[i][vglobal.colegio]).trimmed().startsWith(nombre.trimmed())) {
            actual_ = i;
            mostrarFila();
            // Needed after mostrarFila(), since ticking options from the code does not run the
            // rules. It also turns a company back to a person, without a message, when the college
            // now shown does not admit them.
            reglas();
            return;
        }
    app.dialogos.error("Se ha producido un error en el ARCHIVO de CONFIGURACION", "Error: Configuración");
}

// Opens, closes and shows controls from what the form holds at this moment. It stores nothing and
// may be called as often as needed, which is why clicks, ticks and page changes all lead here.
void Config::reglas()
{
    // Finds the control by the address of its field. A field with no linked control is simply
    // passed over.
    const auto activar = [this](const FieldBase& campo, bool si) {
        for (const Enlace& e : enlaces_)
            if (e.campo == &campo)
                e.control->widget()->setEnabled(si);
    };
    // Which coefficients each method of the quota uses; "none" leaves them as they were.
    switch (cip_->checkedId()) {
    case 1:
    case 2:
    case 3:
    case 4: {
        // Method 1 uses the college coefficients but not the percentage; method 2 the percentage
        // but not the coefficients; method 3 only the factor_ci one of those set here; method 4
        // opens them all.
        const int m = cip_->checkedId();
        activar(vglobal.porc_hono, m == 2 || m == 4);
        // The pointers are cast to the common base because the list in the loop must have a single
        // type.
        for (const FieldBase* c : {static_cast<const FieldBase*>(&vglobal.factor_cc1),
                                   static_cast<const FieldBase*>(&vglobal.factor_cc2),
                                   static_cast<const FieldBase*>(&vglobal.factor_cco)})
            activar(*c, m == 1 || m == 4);
        activar(vglobal.factor_fa, m != 3);
        activar(vglobal.factor_ca, m != 3);
        activar(vglobal.factor_ref, m != 3);
        activar(vglobal.factor_ci, true);
        break;
    }
    default: break;
    }
    // The scale means something only for method 1, the same case in which aceptar() stores it in
    // _ciptabla.
    activarConRotulo(escala_, cip_->checkedId() == 1);

    // With 1 all the boxes below are closed. With 2 the percentage, the urgent visa and the
    // currency open. From 3 up the direction of the work is added and the percentage closes.
    // Nothing ticked gives -1, which works as 1 does.
    const int v = visados_->checkedId();
    activar(vglobal.dere_porc, v == 2);
    activar(vglobal.dere_v_urg, v >= 2);
    activar(vglobal.dere_vcurg, v >= 2);
    activar(vglobal.dere_v_do, v >= 3);
    activar(vglobal.dere_vcdo, v >= 3);
    activar(vglobal.moneda, v >= 2);
    // A box that has just been closed is unticked too. Closed but ticked, it would still be read,
    // and aceptar() would pass its amount on as a cost in force.
    for (const Enlace& e : enlaces_) {
        if ((e.campo == &vglobal.dere_v_urg && v < 2) || (e.campo == &vglobal.dere_v_do && v < 3))
            e.control->mostrar(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{emailfrom_, emaillogin_, emailpassw_, emailsmtp_,
                                                      emailpuerto_, emailauten_, emailssl_})
        activarConRotulo(w, email_->checkedId() == 2);
    socporc_->setEnabled(sociedad_->isChecked());
    // The clauses open in steps: pdcp_ opens the two boxes, and each text needs pdcp_ and its own
    // box. Unticking pdcp_ closes the texts without erasing them, so ticking it again brings back
    // what was written.
    pdcppers_->setEnabled(pdcp_->isChecked());
    pdcppersemail_->setEnabled(pdcp_->isChecked());
    pdcptexto_->setEnabled(pdcp_->isChecked() && pdcppers_->isChecked());
    pdcpemail_->setEnabled(pdcp_->isChecked() && pdcppersemail_->isChecked());
    // The default clauses are written again on each run, as they depend on the principal and on
    // the mail service. If the way of acting is turned back below, that change of index runs
    // reglas() once more and they are rewritten for the member.
    clausulas();
    sizefileerror_->setEnabled(fileerror_->isChecked());
    // Acting as a company needs a college that admits them.
    if (!sociedad_->isChecked() && actuacion_->currentIndex() == 1 && !eligiendoActuacion_)
        actuacion_->setCurrentIndex(0);
    // After the correction above, so that the list in view is the one for the way of acting that
    // finally stands. The hidden list keeps its choice.
    colegiado_->setVisible(actuacion_->currentIndex() == 0);
    sociedadPral_->setVisible(actuacion_->currentIndex() == 1);
}

void Config::clausulas()
{
    // The default clauses name whoever acts: the principal company, or the principal member.
    const bool juridica = actuacion_->currentIndex() == 1;
    // These stay empty when the principal is not found, for instance with the blank entry of an
    // empty list; the clauses are then shown with their headings and no data.
    QString titular, correo, direccion, direccionCorreo;
    if (juridica) {
        if (const std::optional<Record> s =
                app.db.find(soc_prof.codigo, sociedadPral_->currentData().toString())) {
            titular = QString((*s)[soc_prof.soc_nombre]).trimmed();
            correo = QString((*s)[soc_prof.email]).trimmed();
            direccion = QString((*s)[soc_prof.soc_direc]).trimmed() + ' ' +
                        QString((*s)[soc_prof.soc_local]).trimmed() + QString((*s)[soc_prof.soc_dp]).trimmed() +
                        ' ' + QString((*s)[soc_prof.soc_prov]).trimmed();
            direccionCorreo = QStringList{QString((*s)[soc_prof.soc_direc]).trimmed(),
                                          QString((*s)[soc_prof.soc_local]).trimmed(),
                                          QString((*s)[soc_prof.soc_dp]).trimmed(),
                                          QString((*s)[soc_prof.soc_prov]).trimmed()}
                                  .join(' ');
        }
    } else if (const std::optional<Record> p =
                   app.db.find(personal.codigo, colegiado_->currentData().toString())) {
        titular =
            QStringList{QString((*p)[personal.nombre]).trimmed(), QString((*p)[personal.apellido1]).trimmed(),
                        QString((*p)[personal.apellido2]).trimmed()}
                .join(' ');
        correo = QString((*p)[personal.email]).trimmed();
        const QString provincia = nombrePropio(QString((*p)[personal.provincia]).trimmed());
        const QString calle = QStringList{QString((*p)[personal.direccion]).trimmed(),
                                          QString((*p)[personal.cod_postal]).trimmed(),
                                          QString((*p)[personal.localidad]).trimmed()}
                                  .join(' ');
        // Both clauses place the member alike, the province's parentheses even when it has none.
        direccion = calle + " (" + provincia + ')';
        direccionCorreo = direccion;
    }
    // With the form's own mail service the sender typed there takes the place of the address on
    // the card. This reaches only the invoice clause, since the e-mail one is made from the name
    // and the postal address.
    if (email_->checkedId() == 2 && !emailfrom_->text().trimmed().isEmpty())
        correo = emailfrom_->text().trimmed();
    clausulaFactura_->setPlainText(QStringList{
        "POLÍTICA DE PRIVACIDAD", "Responsable: " + titular, "Correo electrónico: " + correo,
        "Dirección postal: " + direccion,
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): each paragraph is one string over two lines
        "Los datos personales de este documento se tratan para prestar los servicios profesionales "
        "solicitados y facturarlos, y para la gestión fiscal y contable.",
        "No se comunican a terceros y se conservan mientras dura la relación contractual y durante los "
        "años que exige la ley.",
        "Puede ejercer gratuitamente los derechos de acceso, rectificación, supresión, limitación, "
        "oposición y portabilidad por correo electrónico o en la dirección postal indicados."}
                                       .join("\r\n"));
    // The e-mail clause is word for word the one the e-mail form adds to a message, address included.
    clausulaEmail_->setPlainText(clausulaEstandar(titular, direccionCorreo));
}

// Gives the reason why the row cannot be saved, or nothing when it can. It only reads, and the
// first obstacle found is the one reported, so aceptar() can call it before it changes any
// setting.
std::optional<std::pair<QString, QString>> Config::impedimento(const Record& fila)
{
    // With the login on and nobody registered, nobody could start the program again.
    if (password_->isChecked() && app.db.count(users) == 0)
        return std::pair{
            QString("No hay ningún USUARIO en el archivo.\nRegistre algún usuario antes de iniciar "
                    "sesión con contraseña"),
            QString("Personal")};
    // The same code that will be saved as principal is the one checked, and in the table that
    // belongs to the way of acting: a member's code is not looked for among the companies.
    const QString codigo = codigoPrincipal(fila, app.ajustes);
    const bool existe = actuaComoSociedad(fila) ? app.db.exists(soc_prof.codigo, codigo)
                                                : app.db.exists(personal.codigo, codigo);
    if (!existe)
        return std::pair{
            QString("Se desconoce asignación como usuario principal\nVerifique la forma de actuación y "
                    "Colegiado principal"),
            QString("Personal")};
    return std::nullopt;
}

// Collects, checks and stores, in that order. Each early return before the saving leaves the form
// open, except when there are no rows.
void Config::aceptar()
{
    // Saving changes the settings rows; switching the login off is for whoever keeps the users.
    // The box being left has its say first, also when Aceptar is reached by its key.
    if (!foco_->completar())
        return;
    // Editing is asked for first, and a refusal there ends it. The second right is asked for only
    // when the login box is unticked, so saving with the login on needs the first alone.
    if (!app.autorizar(Derecho::Editar) || (!password_->isChecked() && !app.autorizar(Derecho::Usuarios)))
        return;
    // Without rows there is nothing to collect or to store, and filas_[actual_] below would point
    // outside the vector.
    if (filas_.empty()) {
        terminar();
        return;
    }
    // From here on the row holds what is on the screen, and the checks and the settings below read
    // it instead of the controls. The reference taken next stays good because filas_ does not
    // change its size.
    recogerFila();
    Record& fila = filas_[actual_];
    // A row that another workstation removed meanwhile is told of before the rows are stored.
    if (!app.db.exists(vglobal.codigo_col, fila[vglobal.codigo_col]))
        app.dialogos.informar("Registro no encontrado en vglobal.dbf", "Configuración de la Aplicación: Error",
                              Icono::Pregunta);
    // Everything is checked first: a refusal leaves the settings, their rows and the principal as they were.
    if (const auto no = impedimento(fila)) {
        app.dialogos.aviso(no->first, "Asignación de usuario principal");
        // Index 5 is the Personal page, where the way of acting and the principal are chosen; the
        // page is turned first so that the list can take the focus.
        paginas_->setCurrentIndex(5);
        actuacion_->setFocus();
        return;
    }
    const Decimal iva = fila[vglobal.civa];
    const Decimal irpf = fila[vglobal.cirpf];
    const bool juridica = actuaComoSociedad(fila);
    // The company's code or the member's, according to how the row acts: the one that
    // impedimento() has just found in its table.
    const QString principal = codigoPrincipal(fila, app.ajustes);
    // A company acts through the partner who represents it: he becomes the principal member. Without one,
    // the user is told and the rest is stored all the same.
    QString representante;
    if (juridica) {
        // The namespace is written out because the local text of the same name hides the function.
        // That text stays empty for a person, for a company without a representative and for one
        // who is not in the members' table; only when he is found does he become the row's
        // col_pral.
        if (const std::optional<QString> socio = tavorix::representante(app.db, principal); !socio)
            app.dialogos.aviso("Se desconoce asignación como usuario principal",
                               "Asignación de usuario principal");
        else if (!app.db.exists(personal.codigo, *socio))
            app.dialogos.informar("Registro no encontrado en personal.dbf",
                                  "Configuración de la Aplicación: Error", Icono::Pregunta);
        else
            fila.set(vglobal.col_pral, representante = *socio);
    }
    // The changes go to a copy. Settings that the form does not show keep their values, and if
    // saving fails the program goes on with those it had.
    Ajustes a = app.ajustes;
    a._nombrecol = fila[vglobal.colegio];
    a._ncolegio = fila[vglobal.codigo_col];
    a._sociedad = sociedad_->isChecked();
    a._actuacion = juridica ? "J" : "F";
    // Read after the representative has been put in the row, so for a company this is the partner
    // who acts for it.
    a._colpral = fila[vglobal.col_pral];
    a._socpral = fila[vglobal.soc_pral];
    a._logo = fila[vglobal.logotipo];
    a._tapiz = tapiz_->currentText();
    a._fondo = fondo_;
    a._contador = contador_->isChecked();
    a._fileerror = fileerror_->isChecked();
    a._sizefileerror = sizefileerror_->value();
    a._bigbotonesbarra = grandes_->isChecked();
    a._etiquetasbarra = etiquetas_->isChecked();
    a._cip = fila[vglobal.calculocip];
    // Blank unless method 1 is in force, even though the row keeps its scale; the constructor
    // turns a blank one into "N" for the screen.
    a._ciptabla = a._cip == 1 ? QString(fila[vglobal.tablacip]) : QString();
    a._porc_hon = fila[vglobal.porc_hono];
    a._cc = fila[vglobal.factor_cc1];
    a._cc2 = fila[vglobal.factor_cc2];
    a._ccof = fila[vglobal.factor_cco];
    a._k_reforma = fila[vglobal.factor_ref];
    a._k_obra_of = fila[vglobal.factor_oof];
    a._fa = fila[vglobal.factor_fa];
    a._ca = fila[vglobal.factor_ca];
    a._ci = fila[vglobal.factor_ci];
    // Back to counting from 0: button 2, the detailed mode, is stored as 1, and nothing ticked
    // gives std::max(1, -1) - 1 = 0, the simple mode.
    a._costemodo = std::max(1, costemodo_->checkedId()) - 1;
    a._visados = fila[vglobal.derechos_v];
    a._vis_tab = fila[vglobal.dere_tabla];
    a._vis_porc = fila[vglobal.dere_porc];
    // An amount counts only while its box is ticked. With 30.00 typed and the urgent visa unticked
    // the setting is 0, while the row keeps the 30.00 for the day it is ticked again.
    a._vis_urg = bool(fila[vglobal.dere_v_urg]) ? Decimal(fila[vglobal.dere_vcurg]) : Decimal(0);
    a._vis_do = bool(fila[vglobal.dere_v_do]) ? Decimal(fila[vglobal.dere_vcdo]) : Decimal(0);
    a._vis_moneda = fila[vglobal.moneda];
    a._fijo = fila[vglobal.fijomusaat];
    a._s_obra_of = fila[vglobal.oofmusaat];
    a._cz = fila[vglobal.czmusaat];
    a._iva = iva;
    a._irpf = irpf;
    // The personal logo is named, as the loader names it, by its file in the pictures folder.
    const QString logoPersonal = os::baseName(QString(fila[vglobal.logopers]).trimmed());
    a._logopersonal =
        app.carpetas.ruta("BMPS/" + (logoPersonal.isEmpty() ? QString("NADA.BMP") : logoPersonal));
    a._cabecera = QString(fila[vglobal.pcabecera]).trimmed();
    a._piepagina = QString(fila[vglobal.ppiepagina]).trimmed();
    a._password = password_->isChecked();
    a._codigobarras = codigobarras_->isChecked();
    a._soc_porc = socporc_->value();
    // Taken from its box and not from the row, as it is a setting that no vglobal field carries in
    // this form.
    a._ob_of_min = minimoOficial_->numero();
    a._msgexit = msgexit_->isChecked();
    a._vistamaps = vistamaps_->isChecked();
    a._clasemaps = clasemaps_->currentData().toInt();
    a._vistamapstipo = vistamapstipo_->currentData().toString();
    a._clavemapsgoogle = clavegoogle_->text().trimmed();
    a._clavemapsbing = clavebing_->text().trimmed();
    a._emailconsulta = QString(fila[vglobal.email_cons]).trimmed();
    a._web = QString(fila[vglobal.web_act]).trimmed();
    a._cteweb = cteweb_->text().trimmed();
    a._email = std::max(1, email_->checkedId());
    a._emailfrom = emailfrom_->text().trimmed();
    a._emaillogin = emaillogin_->text().trimmed();
    a._emailpassw = emailpassw_->text().trimmed();
    a._emailsmtp = emailsmtp_->text().trimmed();
    a._emailpuerto = emailpuerto_->text();
    a._emailauten = emailauten_->isChecked();
    a._emailssl = emailssl_->isChecked();
    a._pdcp = pdcp_->isChecked();
    // A personal clause counts only with the general one on, as on the screen. When it does not
    // count its text is stored empty, so a text that is switched off is not kept from one opening
    // to the next.
    a._pdcppers = a._pdcp && pdcppers_->isChecked();
    a._pdcptexto = a._pdcppers ? pdcptexto_->toPlainText() : QString();
    a._pdcppersemail = a._pdcp && pdcppersemail_->isChecked();
    a._pdcpemail = a._pdcppersemail ? pdcpemail_->toPlainText() : QString();
    // The copy has the counters in the same order in which paginaContadores() made the buttons, so
    // the index pairs them.
    for (std::size_t i = 0; i < contadores_.size(); ++i)
        a._acontador[i].automatico = contadores_[i]->isChecked();
    // All or nothing: a failure leaves the form open with what was typed.
    if (const Status guardado = guardarConfiguracion(app, filas_, principal, a, representante); !guardado) {
        // The message comes from the failed saving. Without the return the form would close and
        // what was typed would be lost.
        app.dialogos.error(guardado.error().message, "Configuración de la Aplicación: Error");
        return;
    }
    // Announced only after the saving has succeeded, and before the form is closed.
    app.alCambiar();
    terminar();
}

} // namespace tavorix
