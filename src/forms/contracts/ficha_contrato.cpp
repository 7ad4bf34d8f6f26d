/*
 * Opens, edits, stores, prints and exports one contract of a commission. abrirContrato runs first
 * and settles the commission, the model and whether the contract is new; the pages are built from
 * what it leaves in encargo_, modelo_, nuevo_ and the cursor. Edits stay in the cursor's row until
 * aceptar passes a copy to guardarContrato and reloads what was stored. Printing and Word go
 * through aceptar when there is something to store, since both look the contract up by its order
 * code. The result is that code after a successful save and empty after a cancel, which tells the
 * caller whether anything was done.
 */
#include "forms/contracts/ficha_contrato.h"

#include "clases/controles/botones.h"
#include "clases/controles/imagen.h"
#include "clases/diseno.h"
#include "clases/paginas_encargo.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/salida.h"
#include "clases/registro.h"
#include "prgs/contratos/contrato.h"
#include "prgs/contratos/documento.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/output/personalizacion.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavorix {

FichaContrato::FichaContrato(Contexto& app, const Apertura& apertura) : FormDatos(app, contrato)
{
    setObjectName("GeneradorContratos");
    setAyuda("Editar Contrato");
    // Set before anything can fail, so that a card closed while opening gives the same empty
    // result as a cancelled one.
    setResultado(QString());
    // This must come before the pages: the title, the commission's figures and the currency
    // picture depend on it. When it returns false, the card is closed with no controls built.
    if (!abrirContrato(pantallas::peticionDeContrato(apertura))) {
        cerrarAlAbrir();
        return;
    }
    setWindowTitle(nuevo_ ? "[Nuevo Contrato]" : "Contrato");

    auto* tipo = botonDeCampo("cmdModelo", "document-open", "Seleccionar modelo de Contrato",
                              [this] { cambiarModelo(); });
    tipo->setStatusTip("Seleccionar modelo de Contrato existente");
    pagina("Datos Generales",
           Form{
               Row{campo("Tipo de Contrato", contrato.tipo_contr), {{}, tipo}},
               Row{campo("Denominación de la obra   (Título del Encargo)", contrato.denomina)},
               Row{campo("Ayuntamiento que otorga la Licencia", contrato.ayuntamie)},
               Row{campo("Fecha del Contrato", contrato.fecha_cont),
                   campo("Lugar del Contrato", contrato.lugar_cont)},
               Row{{"Demarcación colegial", demarcacion()}, campo({}, contrato.colegio)},
               Row{campo("Orden Declar. en letra", contrato.ordd_letra),
                   campo("Orden Estipul. en letra", contrato.orde_letra),
                   campo("Imprimir resumen Estip.", contrato.resumen)},
           });
    pagina("Apartado Económico",
           Form{
               honorarios(),
               Row{campo("Moneda", contrato.moneda), {{}, dibujoDeMoneda(app, monedaDelEncargo())}},
               Row{campo("Forma de Pago", contrato.forma_pago)},
           });
    pagina("Plazos e Indemnización",
           Form{
               Group{"  HONORARIOS ",
                     Form{
                         Row{campo("Plazo de pago de Honorarios (Días)", contrato.plazo_pago)},
                         Row{campo("%  Honorarios complementarios por\nincremento de Presupuesto",
                                   contrato.porc_compl)},
                     }},
               Group{"  RESCISION DEL CONTRATO ",
                     Form{
                         Row{campo("Plazo de comunicación de Rescisión Contrato (Días)", contrato.plazo_resc)},
                         Row{campo("% Indemnización por Rescisión imputable al Cliente", contrato.porc_rescc)},
                         Row{campo("% Descuento por Rescisión imputable al Técnico", contrato.porc_resct)},
                     }},
               Group{"  ENTREGA DOCUMENTACION ",
                     Form{Row{campo("Plazo de entrega Documentación al Cliente (Días)", contrato.plazo_entr)}}},
               Group{"  TRANSMISION DE LA OBRA ",
                     Form{Row{campo("% Indemnización por Transmisión  de la obra a otra Propiedad",
                                    contrato.porc_indem)}}},
               Group{"  PARALIZACIÓN DE LA OBRA ",
                     Form{Row{campo("Plazo de paralización de obra (Meses)", contrato.plazo_para)}}},
           });

    // The commission stands beside the contract, read-only: its clients, members, data and college charges.
    // It scrolls within the room the contract leaves it, so that the card still fits a small screen.
    auto* encargo = new PaginasEncargo(app, {"vrencargo_clie_datos", "vrencargo_apas_datos"}, this);
    encargo->cargar(encargo_);
    auto* desplazable = new QScrollArea;
    desplazable->setObjectName("encargo");
    desplazable->setWidget(encargo);
    // The pages follow the width of the scroll area; without this they would keep their own size
    // inside it, whatever the window measured.
    desplazable->setWidgetResizable(true);
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setMinimumWidth(420);
    auto* marco = new QVBoxLayout(this);
    // The contract's code stands above the pages, in sight whichever page is shown.
    marco->addWidget(Form{Row{campo("Codigo del contrato", contrato.cod_orden)}}.construir());
    auto* lado = new QHBoxLayout;
    // The room is shared three to two: of 1500 pixels, about 900 go to the contract and 600 to the
    // commission, which never gets less than the 420 set above.
    lado->addWidget(paginas(), 3);
    lado->addWidget(desplazable, 2);
    marco->addLayout(lado, 1);
    auto* botones = new QHBoxLayout;
    // Imprimir, Doc. Word and Validar read and help as on every record card; Aceptar and Cancelar are the
    // dialogs' own pair.
    botones->addWidget(nuevoBoton("cmdimprimir", "Imp&rimir", "document-print"));
    botones->addWidget(nuevoBoton("cmdword", "Doc. &Word", "x-office-document"));
    botones->addStretch();
    botones->addWidget(nuevoBoton("cmdvalidar", "&Validar", "document-save"));
    botones->addWidget(botonAceptar("Cmdaceptar"));
    botones->addWidget(botonCancelar("Cmdcancelar"));
    // Adding the row to the card's layout makes its buttons children of the card. The lookups by
    // name that follow depend on it for Cmdaceptar and Cmdcancelar, which have not been given a
    // parent here.
    marco->addLayout(botones);
    boton("cmdimprimir")->setToolTip("Vista previa/Imprimir");
    boton("cmdimprimir")->setStatusTip("Vista previa o Imprimir");
    boton("cmdword")->setToolTip("Genera un documento WORD");
    boton("cmdword")->setStatusTip("Genera un documento en Microsoft Word");
    boton("cmdvalidar")->setToolTip("Validar");
    boton("cmdvalidar")->setStatusTip("Validar y guardar los cambios realizados");
    connect(boton("cmdimprimir"), &QPushButton::clicked, this, &FichaContrato::imprimirContrato);
    connect(boton("cmdword"), &QPushButton::clicked, this, &FichaContrato::word);
    // Validar and Aceptar store in the same way; the argument decides whether the card closes
    // after a successful save.
    connect(boton("cmdvalidar"), &QPushButton::clicked, this, [this] { aceptar(false); });
    connect(boton("Cmdaceptar"), &QPushButton::clicked, this, [this] { aceptar(true); });
    connect(boton("Cmdcancelar"), &QPushButton::clicked, this, &FichaContrato::cancelar);
    // Shown to every user; it prints only for one who holds the right, and is greyed for the others.
    boton("cmdimprimir")->setEnabled(app.puede(Derecho::Imprimir));
    if (Control* fecha = control(contrato.fecha_cont)) {
        // The focus may land on a part inside the date control, such as its text box, and not on
        // the control itself. The filter is put on both, or eventFilter would miss the entry.
        fecha->widget()->installEventFilter(this);
        for (QWidget* parte : fecha->widget()->findChildren<QWidget*>())
            parte->installEventFilter(this);
    }
    // The title of the works is typed in up to 120 characters: its box takes the width of the page.
    if (Control* titulo = control(contrato.denomina)) {
        // The box is 80 average characters wide while 120 may be typed, so a long title scrolls
        // inside it.
        titulo->widget()->setFixedWidth(titulo->widget()->fontMetrics().averageCharWidth() * 80);
        if (auto* caja = qobject_cast<QLineEdit*>(titulo->widget()))
            caja->setMaxLength(120);
    }
    // The row is shown once the controls exist, and the tab order is set last, when they all stand
    // in their final place.
    refrescar();
    ordenarTabulacion();
}

QWidget* FichaContrato::demarcacion() const
{
    // The commission's college number, in two digits, beside the college's name.
    const std::optional<Record> expediente = app.db.find(encargos.codigo, encargo_);
    // College 7 is shown as "07" and 12 as "12". Without a commission the box stays empty.
    auto* caja = new QLineEdit(
        expediente ? QString::number((*expediente)[encargos.colegio]).rightJustified(2, '0') : QString());
    caja->setObjectName("demarcacion");
    caja->setReadOnly(true);
    caja->setMaxLength(2);
    caja->setFixedWidth(caja->fontMetrics().horizontalAdvance("000") + 12);
    return caja;
}

QString FichaContrato::monedaDelEncargo() const
{
    const std::optional<Record> expediente = app.db.find(encargos.codigo, encargo_);
    return expediente ? (*expediente)[encargos.moneda] : QString();
}

// The figures are plain labels filled once, while the card is being built. They are not tied to
// the contract's row, so nothing done in the card changes them.
QWidget* FichaContrato::honorarios() const
{
    // The commission's own figures, shown as they stand: the contract only refers to them.
    auto* caja = new QGroupBox("  HONORARIOS  ");
    auto* rejilla = new QFormLayout(caja);
    const std::optional<Record> expediente = app.db.find(encargos.codigo, encargo_);
    const NumberFormat numeros = app.ajustes.numeros();
    // An amount has two decimals in the number format of the settings, a count is written as a
    // plain integer, and both are blank when the commission is not found, which keeps a missing
    // figure apart from a zero.
    const auto importe = [&](const Number& campo) {
        return expediente ? numeros.format((*expediente)[campo], 2) : QString();
    };
    const auto entero = [&](const Integer& campo) {
        return expediente ? QString::number((*expediente)[campo]) : QString();
    };
    const std::pair<const char*, QString> filas[] = {
        {"Presupesto E.M./Importe", importe(encargos.pem)},
        {"Honorarios", importe(encargos.honorarios)},
        {"Entrega a cuenta", importe(encargos.primer_pag)},
        {"% Primer Pago", importe(encargos.porc_p_pag)},
        {"Gastos desplaz.", importe(encargos.desplazam)},
        {"Nº Visitas", entero(encargos.visitas)},
        {"Superficie (M2)", entero(encargos.sup_total)},
        {"Cobro por el Colegio", expediente && (*expediente)[encargos.cobro_col] ? "Sí" : "No"},
    };
    for (const auto& [etiqueta, valor] : filas) {
        auto* dato = new QLabel(valor);
        dato->setObjectName(QString::fromUtf8(etiqueta));
        // Figures are read right-aligned in a column of their own, as in the commission's boxes.
        dato->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        dato->setFixedWidth(dato->fontMetrics().averageCharWidth() * 16);
        rejilla->addRow(QString::fromUtf8(etiqueta), dato);
    }
    return caja;
}

// The parent is set at once, so that the card owns the button and boton can find it even before it
// is laid out.
QPushButton* FichaContrato::nuevoBoton(const QString& nombre, const QString& texto, const QString& icono)
{
    QPushButton* boton = botonEstandar(nombre, texto, icono);
    boton->setParent(this);
    return boton;
}

// The match is exact, capitals included: "cmdvalidar" and "Cmdaceptar" are written differently on
// purpose of lookup, and a wrong name yields null, which the callers do not test.
QPushButton* FichaContrato::boton(const QString& nombre) const
{
    return findChild<QPushButton*>(nombre);
}

// Fields are recognised by the address of their definition in contrato, not by name. The three
// left out stay read-only even when the card is editable; the others follow editable().
bool FichaContrato::campoEditable(const FieldBase& campo) const
{
    // The code, the college and the currency come from the commission and the model: they are shown read-only,
    // to be read and copied.
    return &campo != &contrato.cod_orden && &campo != &contrato.colegio && &campo != &contrato.moneda &&
           editable();
}

// False means that there is nothing to show and the card must close. True leaves one row in the
// cursor: the stored contract of encargo_ and modelo_, or a new one. A request to open may end in
// a new contract and a request for a new one may end in opening, so nuevo_ is not settled until
// the end.
bool FichaContrato::abrirContrato(const pantallas::PeticionContrato& peticion)
{
    Database& db = app.db;
    encargo_ = peticion.codencargo.trimmed().isEmpty() ? app.encargo.codigo : peticion.codencargo.trimmed();
    const std::optional<Record> expediente = db.find(encargos.codigo, encargo_);
    if (encargo_.isEmpty() || !expediente) {
        app.dialogos.aviso(
            "No existe Encargo seleccionado.\nNo es posible continuar con la opción solicitada.");
        return false;
    }
    nuevo_ = peticion.nuevo > 0;
    // Without a model in the request, the one noted in the commission is used.
    modelo_ = peticion.codigo_con.trimmed();
    if (modelo_.isEmpty())
        modelo_ = (*expediente)[encargos.mcontrato].trimmed();
    // Keeps the model started from, because modelo_ may be replaced or cleared below and the check
    // for duplicates still needs it.
    QString anterior = modelo_;
    // A choice is offered only when the request is to open, does not come from a node of the tree,
    // and the commission has several contracts. With two the list appears; with one, the model
    // found above is used.
    if (!nuevo_ && !peticion.selectarbol && db.count(contrato, where(contrato.cod_expte, encargo_)) > 1) {
        modelo_ = app.registro.abrir(app, pantallas::listaContratosEncargo, {encargo_});
        if (modelo_.isEmpty()) {
            app.dialogos.mostrar({"No ha seleccionado ningún contrato del encargo actual",
                                  "Seleccionar contrato", Icono::Pregunta});
            return false;
        }
    }
    if (const auto existente = contratoDe(db, encargo_, modelo_)) {
        if (nuevo_ &&
            !app.dialogos.preguntar("ADVERTENCIA\nYa existe Contrato para el encargo seleccionado basado en "
                                    "el modelo:\n" +
                                        (*existente)[contrato.tipo_contr].trimmed().toUpper() +
                                        "\n\n¿Desea crear otro contrato para el mismo encargo profesional?",
                                    "Nuevo Contrato", Icono::Aviso)) {
            // Declining a second contract does not close the card: the existing one is opened
            // instead.
            nuevo_ = false;
        } else if (nuevo_) {
            // Accepting clears the model so that another must be chosen, and anterior remembers
            // the one already taken, so that choosing it again can be refused.
            anterior = modelo_;
            modelo_.clear();
        }
    } else {
        // No contract of this model exists, so one is drawn up even if the request was to open.
        nuevo_ = true;
    }
    QString tipo;
    if (nuevo_) {
        // The tree passes the model already chosen; without it the list of models is opened.
        // Leaving that list empty-handed closes the card.
        QString elegido = peticion.modelocontrato;
        if (elegido.trimmed().isEmpty())
            elegido = app.registro.abrir(app, pantallas::listaContrato, {modelo_});
        if (elegido.trimmed().isEmpty())
            return false;
        // The choice has fixed positions: characters 0 to 119 hold the model's text and 120 to 129
        // its code. The text is padded with spaces, so it is trimmed after cutting and not before,
        // or the code would move.
        tipo = elegido.left(120).trimmed();
        const QString modelo = elegido.mid(120, 10).trimmed();
        // The chosen model may have a contract too. If it is the model started from, the duplicate
        // is refused; if it is another, that contract is opened instead of a new one.
        if (contratoDe(db, encargo_, modelo)) {
            if (modelo == anterior) {
                app.dialogos.mostrar({"Ya existe contrato para el encargo actual elaborado con el modelo "
                                      "seleccionado de " +
                                          tipo.toUpper(),
                                      "Duplicación de contrato", Icono::Pregunta});
                return false;
            }
            nuevo_ = false;
        }
        modelo_ = modelo;
    }
    if (const auto existente = contratoDe(db, encargo_, modelo_); existente && !nuevo_) {
        cursor().load(where(contrato.cod_expte, encargo_).also(contrato.contrato, modelo_));
        // Without the right to edit, the contract still opens, read-only.
        editable_ = app.puede(Derecho::Editar);
        // The college and the currency are the commission's, which may have changed since the contract
        // was drawn up.
        if (editable_ && cursor().size() > 0)
            colegioYMonedaDelEncargo(db, *expediente, fila());
        return true;
    }
    // A new contract needs the right to add; without it the card closes with no message from here.
    if (!app.puede(Derecho::Agregar))
        return false;
    Result<Record> fila = contratoNuevo(app, encargo_, modelo_, tipo);
    if (!fila) {
        app.dialogos.error(fila.error().message);
        return false;
    }
    cursor().append().copyFrom(*fila);
    // Set again because the stored contract may have gone since it was first looked up: the code
    // then gets here with nuevo_ false although the row is new.
    nuevo_ = true;
    return true;
}

bool FichaContrato::eventFilter(QObject* objeto, QEvent* evento)
{
    // A contract is dated the day it is drawn up: putting the cursor in the date box replaces the date with
    // today's. Coming back from the calendar or from another window is not putting it there.
    const auto entrada = [evento] {
        if (evento->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        return motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
    };
    // The event is tested first, so the row is not read for events that do not enter the date. A
    // date that is already today's is left alone, which spares a refresh.
    if (entrada() && editable_ && fila()[contrato.fecha_cont] != app.hoy()) {
        fila().set(contrato.fecha_cont, app.hoy());
        refrescar();
        // The proposal is selected, so that a date typed at once replaces it instead of running on after it.
        if (auto* texto = control(contrato.fecha_cont)->widget()->findChild<QLineEdit*>())
            seleccionarAlEntrar(texto);
    }
    // The event is passed on and not consumed, so the box still takes the focus as usual.
    return FormDatos::eventFilter(objeto, evento);
}

// Returns true only when the contract has been stored; printing and Word rely on that before going
// on. The edit in progress is completed first, because the checks below read the row and not the
// boxes.
bool FichaContrato::aceptar(bool cerrar)
{
    if (!editable_ || !completarEdicion())
        return false;
    if (fila()[contrato.fecha_cont].isEmpty()) {
        app.dialogos.error("Fecha del contrato desconocida", "Faltan datos");
        enfocar(contrato.fecha_cont);
        return false;
    }
    // Stays empty when the title is unchanged or the user declines to carry it over, and it is
    // then passed on empty. Both titles are trimmed before comparing, so trailing spaces do not
    // raise the question.
    std::optional<QString> titulo;
    const auto expediente = app.db.find(encargos.codigo, encargo_);
    if (expediente && fila()[contrato.denomina].trimmed() != (*expediente)[encargos.titulo].trimmed() &&
        app.dialogos.preguntar("El título del Encargo ha sido modificado\n¿Desea confirmar la modificación del "
                               "título del Encargo?",
                               "Título del encargo modificado"))
        titulo = fila()[contrato.denomina].trimmed();
    // A copy is given the model and stored, so a failed save leaves the row in the cursor as the
    // user had it, ready for another try.
    Record guardada = fila();
    guardada.set(contrato.contrato, modelo_);
    QString aviso;
    const Result<bool> hecho = guardarContrato(app, guardada, titulo, &aviso);
    if (!hecho) {
        // A second node of this commission and model is a warning about the tree; anything else a failure.
        const QString& motivo = hecho.error().message;
        // The kind of message is recognised by its first word, full stop included. Changing that
        // prefix where the message is written would turn the warning into an error box.
        if (motivo.startsWith("ADVERTENCIA."))
            app.dialogos.aviso(motivo, "Nuevo Contrato");
        else
            app.dialogos.error(motivo, "Contratos");
        return false;
    }
    if (!*hecho) {
        // The user would not overwrite what another workstation stored: the card shows what is stored now.
        if (!fila().isNew())
            cursor().load(Filter(QString(rowKey) + " = ?", {fila().key()}));
        refrescar();
        return false;
    }
    // The contract is stored by now; the notice is shown and the save still counts as done.
    if (!aviso.isEmpty())
        app.dialogos.error(aviso, "Contratos");
    // Reloading by the order code replaces the edited row with the stored one, so the next save
    // updates that contract instead of adding another.
    cursor().load(where(contrato.cod_orden, guardada[contrato.cod_orden]));
    nuevo_ = false;
    setWindowTitle("Contrato");
    setResultado(guardada[contrato.cod_orden].trimmed());
    refrescar();
    if (cerrar)
        terminar();
    return true;
}

void FichaContrato::cancelar()
{
    cursor().revert();
    setResultado(QString());
    terminar();
}

// Closing is never refused: changes not stored are dropped without a question.
bool FichaContrato::puedeCerrar()
{
    cursor().revert();
    setResultado(QString());
    return true;
}

// Asked before a new contract is stored on the way to printing or Word, with the commission's
// title and object so that the user can tell which one it is. True means both confirmed and
// stored.
bool FichaContrato::confirmarNuevo()
{
    const auto expediente = app.db.find(encargos.codigo, encargo_);
    if (!app.dialogos.preguntar("¿Desea confirmar los datos introducidos para el encargo actual?\n\n" +
                                    (expediente ? (*expediente)[encargos.titulo].trimmed() : QString()) +
                                    "\nObjeto del Encargo: " +
                                    (expediente ? (*expediente)[encargos.ob_trabajo].trimmed() : QString()),
                                "Confirmar datos", Icono::Aviso))
        return false;
    return aceptar(false);
}

void FichaContrato::imprimirContrato()
{
    if (!app.puede(Derecho::Imprimir))
        return;
    // The print reads the stored contract, so what is on the card is stored first: a new one after
    // confirmation, an editable one directly. A contract opened read-only is printed as it stands.
    if (nuevo_ ? !confirmarNuevo() : (editable_ && !aceptar(false)))
        return;
    // Read after the save, which reloads the row.
    const QString codigo = fila()[contrato.cod_orden].trimmed();
    QString etiqueta;
    // The label is the text of the tree node for this commission and model, with its colons
    // removed: "Casa: reforma" becomes "Casa reforma". It stays empty if there is no such node.
    for (const Record& nodo : app.db.select(arbol, where(arbol.cod_expte, encargo_)))
        if (nodo[arbol.file].trimmed() == modelo_)
            etiqueta = nodo[arbol.text].trimmed().remove(u':');
    // The card gives way to the print dialog and closes when that returns, so it is not shown
    // again.
    hide();
    app.registro.abrir(
        app, pantallas::imcopias,
        {.archivo = "i_contra.FRX",
         .campo = "cod_orden",
         .condcampo = codigo,
         .titulos = {"EJEMPLAR PARA EL COLEGIO", "EJEMPLAR PARA EL CLIENTE", "EJEMPLAR PARA EL COLEGIADO"},
         .nopciones = 2,
         .etiqueta = etiqueta,
         .pctiposalida = "11100010"});
    terminar();
}

void FichaContrato::word()
{
    // The card closes at the end only when an existing contract had changes that were stored here.
    // After a new contract, or one without changes, it stays open.
    bool cerrar = false;
    if (nuevo_) {
        if (!confirmarNuevo())
            return;
    } else if (cursor().isModified()) {
        if (!aceptar(false))
            return;
        cerrar = true;
    }
    app.dialogos.nota("Abriendo sesión de Word de Microsoft Office...");
    if (const Status copiada = rehacerCopiaDeTrabajo(app, "DOC/contrw97.doc", "DOC/contrato.doc"); !copiada)
        app.dialogos.error(copiada.error().message, "Error");
    if (Result<wordproc::Document> doc = documentoDeContrato(app, fila()[contrato.cod_orden]); !doc) {
        app.dialogos.error(doc.error().message, "Error");
    } else {
        // The dialog gives the document the stored configuration (its author among it) before it is written.
        PeticionDocumento peticion = peticionDeContrato(encargo_);
        // The dialog gets a pointer to doc, which lives only until the end of this branch, so the
        // request must not be kept beyond it.
        peticion.documento = &*doc;
        const auto ajustes = app.registro.abrir(app, pantallas::configword, peticion);
        // When the dialog returns no settings, the initial ones for this request are used and the
        // document is still written.
        const PersonalizacionDocumento elegidos =
            ajustes ? *ajustes : personalizacionInicial(peticion, app.carpetas.ruta("DOCS"));
        if (const Status escrito = escribirContrato(app, *doc, elegidos); !escrito)
            app.dialogos.error(escrito.error().message, "Error");
    }
    // Reached after success and failure alike, so the note about opening Word does not stay on the
    // screen.
    app.dialogos.nota({});
    if (cerrar)
        terminar();
}

void FichaContrato::cambiarModelo()
{
    const QString elegido = app.registro.abrir(app, pantallas::listaContrato, {modelo_});
    if (elegido.trimmed().isEmpty())
        return;
    // The choice has the same fixed positions as in abrirContrato. The model is changed in modelo_
    // and in the row together: aceptar stores modelo_, and the label search in imprimirContrato
    // compares with it. The other data of the contract are kept.
    modelo_ = elegido.mid(120, 10).trimmed();
    fila().set(contrato.contrato, modelo_);
    fila().set(contrato.tipo_contr, tipoDeModelo(elegido.left(120)));
    refrescar();
}

} // namespace tavorix
