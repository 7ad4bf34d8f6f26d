#include "forms/documents/ficha_documento.h"

#include "clases/controles/botones.h"
#include "clases/controles/control.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/documentos.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/marco.h"
#include "clases/pantallas/participantes.h"
#include "clases/registro.h"
#include "forms/documents/arbol_modelos.h"
#include "forms/documents/paginas_documento.h"
#include "platform/values/text.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/vistas/documentos.h"
#include "prgs/database/vistas/encargos.h"
#include "prgs/documentos/impresion_documento.h"
#include "prgs/settings/archivo_ajustes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tavorix {
namespace {

constexpr int numeroDePaginas = 30;

bool fechaVacia(const Value& valor)
{
    const Date fecha = valor.toDate();
    return fecha.isEmpty() || fecha.year() < 1900;
}

} // namespace

const RegistrosDeEncargo& FichaDocumento::clase()
{
    static const RegistrosDeEncargo documentos{
        documen,
        documen.cod_hoja,
        vrhoja_documento,
        "No hay Documento para el Encargo seleccionado",
        "Encargo sin Documentos",
        "No hay Documentos para el Encargo seleccionado\n¿Desea editar un Documento?",
        "ERROR\nNo se ha encontrado la Hoja de Documento solicitada",
        "ERROR\nNo se ha encontrado el Documento solicitado.",
        "Documento no encontrado",
        {"vrhoja_documento",
         {{{"cod_hoja", "Nº Orden"}, {"Fecha", "Fecha"}, {"concepto", "Documentos"}}},
         {},
         {},
         "Seleccionar Documento Encargo actual"},
        true};
    return documentos;
}

FichaDocumento::FichaDocumento(Contexto& app, const Apertura& apertura)
    : FichaDocumento(app, prepararApertura(app, apertura, clase()))
{}

FichaDocumento::FichaDocumento(Contexto& app, const AperturaEncargo& preparada)
    : FichaSobreEncargo(
          app, documen, preparada,
          {.lista = "VRDOCUMENTOSLISTA", .campo = &documen.cod_hoja, .huecos = true, .verSinCodigo = true})
{
    setObjectName("FormDocumentos");
    setAyuda("Documentos");
    if (!abrirEncargo(preparada))
        return;
    catalogo_ = leerCatalogo(app.db, "D");
    if (accion() == Accion::Nuevo)
        ponerDefectos();
    construir();
    arbol_->cargar(catalogo_, raizDocumentos);
    if (accion() != Accion::Nuevo)
        inicioLista_ = fila()[documen.cod_hoja];

    if (accion() == Accion::Nuevo) {
        // The tree stands on its first model's page, but nothing is chosen until the user clicks a model.
        if (QTreeWidgetItem* primero = arbol_->topLevelItem(0)) {
            primero->setExpanded(true);
            arbol_->setCurrentItem(primero);
            mostrarModelo(modeloPorClave(catalogo_, arbol_->clave(primero)), false);
        }
    } else {
        arbol_->expandAll();
        const std::optional<Modelo> modelo =
            modeloDe(catalogo_, fila()[documen.concepto], fila()[documen.tipo]);
        if (modelo)
            arbol_->seleccionar(modelo->key);
        mostrarModelo(modelo, false);
        if (accion() == Accion::Ver)
            arbol_->setEnabled(false);
        else if (accion() == Accion::Borrar)
            etiquetaDenomina_->setEnabled(false);
    }
    mensaje_ = accion() == Accion::Editar;
    otros_->setVisible(accion() != Accion::Nuevo && contarDocumentos() > 1);
    ponerCaption();

    alAceptar([this] { aceptarCerrando(); });
    alSalir(documen.cod_expte);
    eliminadoDevuelveEncargo(documen.cod_expte);
    if (accion() != Accion::Borrar)
        alImprimir([this] { imprimirDocumento(); });
    // Shown to a reader too: the print, the Word document and the other records of the commission.
    for (const char* nombre : {"Cmdimprimir1", "Cmdword1"})
        conservarAlLeer(boton(nombre));
    conservarAlLeer(otros_);
    mostrarValidar();
}

bool FichaDocumento::campoEditable(const FieldBase& campo) const
{
    // The kind of document is the chosen model's name: it is read, never typed.
    return &campo != &documen.concepto && FichaSobreEncargo::campoEditable(campo);
}

void FichaDocumento::ponerDefectos()
{
    const Record& e = encargoCursor_.current();
    // A new document starts blank but for what it takes below: the table's defaults for any new row (today in
    // every date, the member's college, a normal study, the first kind and way of works, the list of controls
    // ticked) are nobody's choice, so the pages' dates wait for the user and their lists show no row until he
    // picks one.
    if (fila().isNew()) {
        const Record declarado = app.db.newRecord(documen);
        const Record blanco(std::make_shared<const Columns>(documen));
        for (const FieldBase* campo : documen.fields())
            if (fila().value(*campo) == declarado.value(*campo))
                fila().setValue(*campo, blanco.value(*campo));
    }
    const auto poner = [this](const FieldBase& campo, const Value& valor) {
        if (fila().value(campo).isBlank())
            fila().setValue(campo, valor);
    };
    poner(documen.cod_expte, encargo_);
    poner(documen.colegio, e.value(encargos.colegio));
    poner(documen.denomina, e.value(encargos.titulo));
    poner(documen.construc, e.value(encargos.construc));
    poner(documen.localidad, e.value(encargos.e_muni));
    poner(documen.fecha_do, e.value(encargos.fecha));
    // A municipality's code is unique within its province only: the works lie in the commission's.
    const Records municipio = app.db.select(
        munici, where(munici.cod_muni, e[encargos.cod_muni]).also(munici.provincia, int(e[encargos.colegio])));
    if (!municipio.empty()) {
        poner(documen.tratam_aut, municipio.front().value(munici.autoridad));
        poner(documen.tratam_ins, municipio.front().value(munici.institucio));
    }
    poner(documen.autoridad, "Alcalde-Presidente");
    poner(documen.institucio, "Ayuntamiento");
    const Records miembros = app.db.select(vrencargo_apas, {encargo_});
    if (!miembros.empty()) {
        const Record& primero = miembros.front();
        for (const FieldBase* nombre :
             {&documen.sl_col, &documen.sr_col, &documen.vc_aut_ess, &documen.vc_dir_eje})
            poner(*nombre, primero.value(enc_apas.col_nombre));
        poner(documen.sl_ncol, primero.value(enc_apas.colegiado));
        poner(documen.sr_ncol, primero.value(enc_apas.colegiado));
        poner(documen.sl_cod_apa, primero.value(enc_apas.col_id));
    }
    poner(documen.sr_pem, e.value(encargos.pem));
}

void FichaDocumento::construir()
{
    for (int n = 1; n <= numeroDePaginas; ++n) {
        // The page's rows line up with the class box above them: its own sheet adds no margin of its own.
        QWidget* contenido = construirPagina(n);
        contenido->layout()->setContentsMargins(0, 0, 0, 0);
        Form form{};
        form.lineas.push_back(contenido);
        pagina(QString::number(n), form);
    }

    arbol_ = new ArbolModelos;
    // Wide enough for the longest model's name, of some sixty characters.
    arbol_->setMinimumWidth(arbol_->fontMetrics().averageCharWidth() * 66);
    connect(arbol_, &ArbolModelos::elegido, this, &FichaDocumento::elegirNodo);

    auto* derecha = new QVBoxLayout;
    Form concepto{};
    Campo clase = campo("Clase de Documento:", documen.concepto);
    clase.control->setObjectName("txtconcepto");
    concepto.lineas.push_back(Row{clase});
    derecha->addWidget(concepto.construir());
    etiquetaDenomina_ = new QLabel("Denominación de la obra   (Título del Encargo)");
    etiquetaDenomina_->setObjectName("LabelDenomina");
    Campo titulo = campo({}, documen.denomina);
    denomina_ = titulo.control;
    denomina_->setObjectName("TituloEncargo");
    // The title of the works runs to 125 characters: its box is as wide as the boxes of the pages below.
    denomina_->setFixedWidth(denomina_->fontMetrics().averageCharWidth() * 90);
    etiquetaDenomina_->setBuddy(denomina_);
    cabecera_ = new QLabel(" DATOS PARA CUMPLIMENTAR EL DOCUMENTO SELECCIONADO ");
    cabecera_->setObjectName("LabelTITULO");
    cabecera_->setStyleSheet("font-weight: bold");
    derecha->addWidget(etiquetaDenomina_);
    derecha->addWidget(denomina_);
    derecha->addWidget(cabecera_);

    auto* marco = qobject_cast<QVBoxLayout*>(layout());
    marco->removeWidget(paginas());
    derecha->addWidget(paginas(), 1);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(arbol_);
    cuerpo->addLayout(derecha, 1);
    marco->insertLayout(1, cuerpo, 1);

    otros_ = nuevoBoton("cmdBuscar", "Otros", "edit-find");
    otros_->setToolTip("Otros Documentos");
    otros_->setStatusTip("Ver otros Documentos");
    connect(otros_, &QPushButton::clicked, this, &FichaDocumento::otrosDocumentos);
    if (auto* fila = qobject_cast<QHBoxLayout*>(marco->itemAt(0)->layout()))
        fila->insertWidget(2, otros_);
    resize(1100, 600);
}

QWidget* FichaDocumento::construirPagina(int numero)
{
    Form form{};
    const PaginaDocumento* pagina = paginaDocumento(numero);
    if (!pagina) {
        form.lineas.push_back(new QLabel);
        return form.construir();
    }
    // A frame gathers the boxes after it, up to the next frame or the end of the page.
    QString marco;
    std::optional<Form> enMarco;
    const auto cerrarMarco = [&] {
        if (enMarco)
            form.lineas.push_back(Group{marco, *enMarco});
        enMarco.reset();
    };
    const auto lineas = [&]() -> std::vector<Form::Linea>& { return enMarco ? enMarco->lineas : form.lineas; };
    for (const CajaPagina& caja : pagina->cajas) {
        const FieldBase* c = caja.campo;
        const auto conBoton = [&](const Campo& campo, const QString& nombre, const QString& ayuda,
                                  std::function<void()> accion) {
            QToolButton* boton = botonDeCampo(nombre, "edit-find", ayuda, std::move(accion));
            return Campo{campo.etiqueta, junto(campo.control, boton)};
        };
        switch (caja.tipo) {
        case TipoCaja::Marco:
            cerrarMarco();
            marco = caja.etiqueta;
            if (!marco.isEmpty())
                enMarco.emplace(Form{});
            continue;
        case TipoCaja::Grupo: {
            auto* titulo = new QLabel(caja.etiqueta);
            titulo->setStyleSheet("font-weight: bold");
            lineas().push_back(titulo);
            continue;
        }
        case TipoCaja::Texto:
        case TipoCaja::Casilla:
        case TipoCaja::Fecha: lineas().push_back(Row{campo(caja.etiqueta, *c)}); continue;
        case TipoCaja::Numero: {
            Row fila{caja.porDefecto.isEmpty() ? campo(caja.etiqueta, *c) : numeroPropuesto(caja)};
            // Percentages and days take no sign, as their forms have none; amounts keep theirs.
            if (auto* numero = dynamic_cast<CajaNumero*>(fila.campos.front().control))
                numero->setSinSigno(!caja.unidad.startsWith("euro", Qt::CaseInsensitive));
            if (!caja.unidad.isEmpty())
                fila.campos.push_back({{}, new QLabel(caja.unidad)});
            lineas().push_back(fila);
            continue;
        }
        case TipoCaja::FechaDocumento:
            lineas().push_back(Row{enlazar(caja.etiqueta, *c, new CajaFecha, {{}, [this, c] {
                                                                                  reglaFechaDocumento(*c);
                                                                                  return true;
                                                                              }})});
            continue;
        case TipoCaja::FechaPropia:
            lineas().push_back(Row{enlazar(caja.etiqueta, *c, new CajaFecha, {{}, [this, c] {
                                                                                  hoySiVacia(*c);
                                                                                  return true;
                                                                              }})});
            continue;
        case TipoCaja::FechaHoy: {
            // An act is dated the day it is drawn up: entering the box puts today in it, selected for the
            // user to overtype. Leaving it dates the document, as the other document dates do.
            auto* fecha = new CajaFecha;
            lineas().push_back(Row{enlazar(caja.etiqueta, *c, fecha,
                                           {[this, c, fecha] {
                                                ponerHoy(*c);
                                                seleccionarAlEntrar(fecha->texto());
                                            },
                                            [this, c] {
                                                hoySiVacia(*c);
                                                return true;
                                            }})});
            continue;
        }
        case TipoCaja::Constructor:
        case TipoCaja::ConstructorCodigo:
        case TipoCaja::Subcontrata: {
            const FieldBase* codigo = caja.tipo == TipoCaja::ConstructorCodigo ? &documen.constr_cod : nullptr;
            const bool sub = caja.tipo == TipoCaja::Subcontrata;
            lineas().push_back(Row{conBoton(campo(caja.etiqueta, *c), sub ? "cmdsubcontrata" : "cmdconstructor",
                                            sub ? "Seleccionar Subcontrata" : "Seleccionar Constructor",
                                            [this, codigo, c] { elegirConstructor(codigo, *c); })});
            continue;
        }
        case TipoCaja::Colegiado:
            lineas().push_back(Row{conBoton(campo(caja.etiqueta, *c), "cmdcolegiado", "Seleccionar Colegiado",
                                            [this] { elegirColegiado(); })});
            continue;
        case TipoCaja::Tecnico:
            lineas().push_back(Row{conBoton(campo(caja.etiqueta, *c), "cmdtecnico", "Seleccionar Técnico",
                                            [this, c] { elegirTecnico(*c); })});
            continue;
        case TipoCaja::TecnicoDirectorio:
            lineas().push_back(Row{conBoton(campo(caja.etiqueta, *c), "cmdtecnico", "Seleccionar Técnico",
                                            [this, c] { elegirDelDirectorio(*c); })});
            continue;
        case TipoCaja::Seccion: {
            QToolButton* boton = botonEditarTexto();
            const QString clave = caja.clave;
            const QString porDefecto = caja.porDefecto;
            connect(boton, &QToolButton::clicked, this,
                    [this, clave, porDefecto] { editarSeccion(clave, porDefecto); });
            lineas().push_back(Row{{caja.etiqueta, boton}});
            continue;
        }
        case TipoCaja::Lista: {
            std::vector<Lista::Opcion> opciones;
            for (const QString& opcion : caja.clave.split('|')) {
                const qsizetype igual = opcion.indexOf('=');
                opciones.push_back({opcion.left(igual), opcion.mid(igual + 1)});
            }
            lineas().push_back(Row{lista(caja.etiqueta, *c, opciones)});
            continue;
        }
        case TipoCaja::Provincia: {
            auto* provincia = new QLineEdit(
                encargoCursor_.isEmpty() ? QString() : encargoCursor_.current()[encargos.e_provi].trimmed());
            provincia->setObjectName(encargos.e_provi.name());
            provincia->setReadOnly(true);
            provincia->setEnabled(false);
            provincia->setFixedWidth(anchoPara(*provincia, encargos.e_provi.width()));
            lineas().push_back(Row{{caja.etiqueta, provincia}});
            continue;
        }
        }
    }
    cerrarMarco();
    return form.construir();
}

Campo FichaDocumento::numeroPropuesto(const CajaPagina& caja)
{
    // The box starts a new number on entry, as every number box does, and then proposes its value when it
    // holds none; what the user typed stays.
    const FieldBase& c = *caja.campo;
    const Decimal propuesto = *Decimal::parse(caja.porDefecto);
    auto* numero = new CajaNumero(c.width(), c.decimals(), formatoPara(c, app.ajustes.numeros()));
    return enlazar(caja.etiqueta, c, numero,
                   {[this, &c, numero, propuesto] {
                        if (!editable() || !fila().value(c).toNumber().isZero())
                            return;
                        fila().setValue(c, propuesto);
                        refrescar();
                        numero->selectAll();
                    },
                    {}});
}

QTreeWidget* FichaDocumento::arbol() const
{
    return arbol_;
}

int FichaDocumento::paginaMostrada() const
{
    return paginas()->currentIndex() + 1;
}

void FichaDocumento::mostrarModelo(const std::optional<Modelo>& modelo, bool escribirConcepto)
{
    actual_ = modelo;
    const bool esModelo = modelo && modelo->opciones;
    if (escribirConcepto) {
        fila().setValue(documen.concepto, esModelo ? modelo->concepto : QString());
        fila().setValue(documen.tipo, esModelo ? modelo->tipo : QString());
    }
    for (QWidget* w : {denomina_, static_cast<QWidget*>(etiquetaDenomina_), static_cast<QWidget*>(cabecera_)})
        w->setVisible(esModelo);
    if (modelo && modelo->pagina >= 1 && modelo->pagina <= numeroDePaginas)
        paginas()->setCurrentIndex(modelo->pagina - 1);
    if (accion() == Accion::Ver && esModelo) {
        paginas()->currentWidget()->setEnabled(false);
        etiquetaDenomina_->setEnabled(false);
    }
    refrescar();
}

void FichaDocumento::mostrarModeloPropio()
{
    const std::optional<Modelo> propio = modeloDe(catalogo_, fila()[documen.concepto], fila()[documen.tipo]);
    arbol_->expandAll();
    if (propio)
        arbol_->seleccionar(propio->key);
    mostrarModelo(propio, false);
}

void FichaDocumento::descartar()
{
    FichaSobreEncargo::descartar();
    // A model clicked and then taken back leaves the record under its own again: its page, its node, and the
    // template it prints with.
    if (arbol_ && editable() && !cursor().isEmpty())
        mostrarModeloPropio();
}

void FichaDocumento::elegirNodo(const QString& key)
{
    if (!editable())
        return;
    const std::optional<Modelo> elegido = modeloPorClave(catalogo_, key);
    if (mensaje_) {
        if (!app.dialogos.preguntar(
                "Ha cambiado a otro modelo de Documento\n¿Desea modificar el anterior modelo "
                "por el nuevo elegido?",
                "Cambio de Documento", Icono::Aviso)) {
            mostrarModeloPropio();
            return;
        }
        mensaje_ = false;
    }
    arbol_->seleccionar(key);
    mostrarModelo(elegido, true);
    arbol_->setFocus();
}

void FichaDocumento::alMostrar()
{
    FormPlantilla::alMostrar();
    paginas()->tabBar()->hide();
    alArbol();
}

void FichaDocumento::alActivarse()
{
    // Back on the card from another window, the user starts again from the tree; the box he was in is left, as
    // any box is, so what he typed there is kept.
    alArbol();
}

void FichaDocumento::alArbol()
{
    // The tree takes the keyboard, and then the code box when the user is to type the code.
    arbol_->setFocus();
    if (codigoATeclear())
        enfocar(documen.cod_hoja);
}

void FichaDocumento::ponerCaption()
{
    // The caption names the card's own commission, as it is stored: the works name typed on the card changes
    // it only once the user confirms the new title, on the way out.
    const QString titulo = encargoCursor_.current()[encargos.titulo].trimmed();
    setWindowTitle(titulo.isEmpty() ? "Documento   [Nuevo]" : "Documento: " + titulo);
}

void FichaDocumento::reglaFechaDocumento(const FieldBase& campo)
{
    const Value valor = fila().value(campo);
    fila().setValue(documen.fecha, fechaVacia(valor) ? Value(app.hoy()) : valor);
    // A box bound to the document date itself shows the date it now holds, not the one typed.
    if (&campo == &documen.fecha)
        refrescar();
}

void FichaDocumento::hoySiVacia(const FieldBase& campo)
{
    if (fechaVacia(fila().value(campo)))
        ponerHoy(campo);
}

void FichaDocumento::ponerHoy(const FieldBase& campo)
{
    if (!editable() || fila().value(campo).toDate() == app.hoy())
        return;
    fila().setValue(campo, app.hoy());
    refrescar();
}

bool FichaDocumento::reglas()
{
    if (fila()[documen.tipo].trimmed().isEmpty()) {
        app.dialogos.error("Debe seleccionar un modelo de documento", "Error: Documento desconocido");
        arbol_->setFocus();
        return false;
    }
    const PaginaDocumento* mostrada = paginaDocumento(paginaMostrada());
    std::vector<const FieldBase*> propias;
    if (mostrada)
        for (const CajaPagina& caja : mostrada->cajas)
            if (esFecha(caja.tipo))
                propias.push_back(caja.campo);
    // The other pages' empty dates take today, but not a column that the page shown asks for itself.
    for (const PaginaDocumento& p : paginasDocumento())
        for (const CajaPagina& caja : p.cajas)
            if (esFecha(caja.tipo) && std::find(propias.begin(), propias.end(), caja.campo) == propias.end() &&
                fila().value(*caja.campo).toDate().isEmpty())
                fila().setValue(*caja.campo, app.hoy());
    if (fila().value(documen.fecha).toDate().isEmpty() &&
        std::find(propias.begin(), propias.end(), &documen.fecha) == propias.end())
        fila().setValue(documen.fecha, app.hoy());
    for (const FieldBase* campo : propias)
        if (fila().value(*campo).toDate().isEmpty()) {
            app.dialogos.aviso("Debe introducir la fecha correspondiente del documento",
                               "Error: Fecha desconocida");
            refrescar();
            // Entered as the user would enter it: a document date becomes today on entry.
            entrarEn(*campo);
            return false;
        }
    cambiarTitulo_ = false;
    const Record& e = encargoCursor_.current();
    if (cerrando_ && fila()[documen.denomina].trimmed() != e[encargos.titulo].trimmed())
        cambiarTitulo_ = app.dialogos.preguntar(
            "El título del Encargo ha sido modificado\n¿Desea confirmar la modificación del título del Encargo?",
            "Título del encargo modificado");
    return true;
}

void FichaDocumento::escribir()
{
    // The document and its commission's flag and title are stored together or not at all.
    cursor().write();
    if (encargoCursor_.isEmpty())
        return;
    encargoCursor_.current().rewrite(encargos.documentos, true);
    if (cambiarTitulo_)
        encargoCursor_.current().set(encargos.titulo, fila()[documen.denomina]);
    encargoCursor_.write();
}

void FichaDocumento::alGuardar()
{
    // A title confirmed on the way out is the current commission's new title, in the main window's caption too.
    if (cambiarTitulo_ && app.encargo.codigo == encargo_)
        ajustes::renombrarActual(app, {encargo_, encargoCursor_.current()[encargos.titulo]});
}

int FichaDocumento::contarDocumentos() const
{
    return contarRegistros(app, clase(), encargo_);
}

void FichaDocumento::otrosDocumentos()
{
    if (!completarEdicion())
        return;
    if (editable() && cursor().isModified()) {
        if (app.dialogos.preguntar("¿Desea grabar el Documento actual ", "Registro en edición")) {
            if (!validar())
                return;
        } else {
            cancelar(true);
            inicioLista_ = fila()[documen.cod_hoja];
        }
    }
    // The list starts where the last one left: a list left without a choice leaves no start, and the next
    // opens on its first row.
    const QString anterior = inicioLista_;
    const QString codigo = elegirRegistro(app, clase(), encargo_, inicioLista_);
    inicioLista_ = codigo;
    if (codigo.trimmed().isEmpty())
        return;
    // The commission's own document: an old practice's import may have left its code to another one's too.
    const Filter delEncargo = where(documen.cod_hoja, codigo).also(documen.cod_expte, encargo_);
    const Records elegido = app.db.select(documen, delEncargo);
    if (elegido.empty())
        return;
    const std::optional<Modelo> modelo =
        modeloDe(catalogo_, elegido.front()[documen.concepto], elegido.front()[documen.tipo]);
    if (!modelo) {
        app.dialogos.aviso("ERROR\nNo se ha encontrado el documento solicitado", "Documento no encontrado");
        inicioLista_ = anterior;
        return;
    }
    cursor().load(delEncargo);
    arbol_->expandAll();
    arbol_->seleccionar(modelo->key);
    mostrarModelo(modelo, false);
    arbol_->setFocus();
}

void FichaDocumento::imprimirDocumento()
{
    if (fila()[documen.cod_expte].trimmed().isEmpty()) {
        app.dialogos.error("No es posible imprimir un Documento inexistente", "Documentos");
        return;
    }
    if (editable() && cursor().isModified() && !validar()) {
        // Nothing prints, and what was typed stays for the user to mend.
        app.dialogos.aviso("Ha ocurrido un error en la actualización de los datos del documento actual",
                           "Actualización del registro en edición");
        return;
    }
    const QString codigo = fila()[documen.cod_hoja];
    if (app.db
            .select(documen, where(documen.cod_hoja, codigo).also(documen.cod_expte, fila()[documen.cod_expte]))
            .empty()) {
        app.dialogos.aviso("No se ha cumplimentado el Documento correspondiente", "Imprimir Documento");
        return;
    }
    const std::optional<ImpresionDocumento> impresion = impresionDePagina(paginaMostrada());
    if (!impresion || !actual_)
        return;
    PeticionImpresion peticion;
    peticion.archivo = actual_->ficheros;
    peticion.logoyes = impresion->logo;
    peticion.campo = "cod_hoja";
    peticion.condcampo = codigo;
    peticion.titulos = impresion->copias;
    peticion.etiqueta = impresion->titulo.isEmpty() ? fila()[documen.concepto].trimmed() : impresion->titulo;
    peticion.ejemplares = impresion->ejemplares;
    peticion.pctiposalida = "11111100";
    app.registro.abrir(app, pantallas::imcopias, peticion);
}

void FichaDocumento::elegirConstructor(const FieldBase* codigo, const FieldBase& destino)
{
    // The builders' list with its own buttons, so that the user may add or correct a builder before choosing.
    const QString elegido =
        app.registro.abrir(app, pantallas::buscarC, {.opcion = "CONTRATA", .tabla = "VRContratasLista"});
    if (elegido.trimmed().isEmpty())
        return;
    const Records filas = app.db.select(contrata, where(contrata.codigo, elegido));
    if (filas.empty())
        return;
    fila().setValue(destino, filas.front()[contrata.c_nombre].left(destino.width()));
    if (codigo)
        fila().setValue(*codigo, filas.front()[contrata.codigo]);
    refrescar();
}

void FichaDocumento::elegirColegiado()
{
    const QString elegido = app.registro.abrir(app, pantallas::listaColegiados,
                                               {"vrEncargo_apas",
                                                {{{"COL_ID", {}}, {"PORC_PAR", {}}, {"COL_NOMBRE", {}}}},
                                                encargo_,
                                                {},
                                                "Seleccionar Colegiado"});
    if (elegido.trimmed().isEmpty())
        return;
    const DestinoColegiado destino = destinoColegiado(paginaMostrada());
    for (const Record& miembro : app.db.select(vrencargo_apas, {encargo_}))
        if (miembro[enc_apas.col_id] == elegido) {
            fila().setValue(*destino.nombre,
                            miembro.value(enc_apas.col_nombre).toText().left(destino.nombre->width()));
            fila().setValue(*destino.numero, miembro.value(enc_apas.colegiado));
            if (destino.codigo)
                fila().setValue(*destino.codigo, miembro.value(enc_apas.col_id));
            refrescar();
            return;
        }
}

void FichaDocumento::elegirDelDirectorio(const FieldBase& campo)
{
    // The directory's list, where the user may also add or correct a technician before choosing.
    const QString elegido =
        app.registro.abrir(app, pantallas::buscarC, {.opcion = "TECNICO", .tabla = "VRTecnicosLista"});
    if (elegido.trimmed().isEmpty())
        return;
    const Records filas = app.db.select(tecnicos, where(tecnicos.codigo, elegido));
    if (filas.empty())
        return;
    fila().setValue(campo, filas.front()[tecnicos.nombre].trimmed().left(campo.width()));
    refrescar();
}

void FichaDocumento::elegirTecnico(const FieldBase& campo)
{
    // The picker starts on the technician named in the box, found among all technicians or else among the
    // commission's members.
    const QString nombre = fila().value(campo).toText().trimmed().toUpper();
    pantallas::PeticionParticipante peticion{.opcion = "TECNICO", .codigo = "***", .porcentaje = 0};
    if (!nombre.isEmpty()) {
        bool hallado = false;
        for (const Record& t : app.db.select(tecnicos))
            if (t[tecnicos.nombre].trimmed().toUpper() == nombre) {
                peticion.codigo = t[tecnicos.codigo];
                peticion.titulacion = t[tecnicos.titulo];
                hallado = true;
                break;
            }
        if (!hallado)
            for (const Record& m : app.db.select(vrencargo_apas, {encargo_}))
                if (m[enc_apas.col_nombre].trimmed().toUpper() == nombre) {
                    peticion.codigo = m[enc_apas.col_id];
                    peticion.tablaApas = true;
                    break;
                }
    }
    const std::optional<pantallas::ParticipanteElegido> elegido =
        app.registro.abrir(app, pantallas::selLinea, peticion);
    if (!elegido || elegido->codigo.trimmed().isEmpty())
        return;
    if (!elegido->tablaApas) {
        const Records filas = app.db.select(tecnicos, where(tecnicos.codigo, elegido->codigo));
        if (filas.empty())
            return;
        fila().setValue(campo, filas.front()[tecnicos.nombre].trimmed().left(campo.width()));
        refrescar();
        return;
    }
    for (const Record& m : app.db.select(vrencargo_apas, {encargo_}))
        if (m[enc_apas.col_id] == elegido->codigo) {
            fila().setValue(campo, m[enc_apas.col_nombre].trimmed().left(campo.width()));
            refrescar();
            return;
        }
    const QString nombreElegido =
        (elegido->nombre + ' ' + elegido->apellido1 + ' ' + elegido->apellido2).simplified();
    app.dialogos.aviso("El Arquitecto Técnico " + nombreElegido.left(44) + "\n no corresponde al encargo " +
                           encargo_,
                       "Seleccionar Arquitecto Técnico");
}

void FichaDocumento::editarSeccion(const QString& clave, const QString& porDefecto)
{
    const QString memo =
        app.registro.abrir(app, pantallas::editmemo, {fila()[documen.notas], clave, porDefecto});
    if (memo.isEmpty())
        return;
    fila().setValue(documen.notas, memo);
}

} // namespace tavorix
