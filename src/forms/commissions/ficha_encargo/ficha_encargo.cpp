// The frame of the commission card: how it opens, numbers, checks, stores, prints and deletes.

#include "forms/commissions/ficha_encargo/ficha_encargo.h"

#include "clases/controles/visible.h"
#include "clases/pantallas/impresion.h"
#include "clases/registro.h"
#include "platform/values/text.h"
#include "prgs/database/dependencias.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/vistas/directorio.h"
#include "prgs/database/vistas/encargos.h"
#include "prgs/encargos/avisos.h"
#include "prgs/encargos/participantes.h"
#include "prgs/encargos/registro.h"
#include "prgs/settings/archivo_ajustes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavorix {
namespace {

// No commission carries this code, so the lists of a new commission start empty.
const QString ningunEncargo = "@";

void ponerCodigo(Record& linea, const QString& codigo)
{
    linea.setValue(linea.columns().find(u"codigo"), codigo);
}

Decimal sumaParticipacion(const Cursor& lineas)
{
    Decimal suma;
    for (const Record& linea : lineas)
        suma += linea.value(u"porc_par").toNumber();
    return suma;
}

} // namespace

FichaEncargo::Resuelta FichaEncargo::resolver(Contexto& app, Apertura apertura)
{
    if (apertura.opcion != Accion::Nuevo && apertura.codigo.isEmpty())
        apertura.codigo = app.encargo.codigo;
    if (apertura.opcion == Accion::Editar && (isBlank(apertura.codigo) || !app.db.first(encargos))) {
        if (!app.dialogos.preguntar("No existe Encargo seleccionado.\n¿Desea dar de alta un nuevo Encargo?"))
            return {{Accion::Ver, ningunEncargo}, true};
        return {{Accion::Nuevo, {}}};
    }
    if (apertura.opcion != Accion::Nuevo && isBlank(apertura.codigo))
        return {{apertura.opcion, ningunEncargo}, true};
    return {apertura};
}

FichaEncargo::FichaEncargo(Contexto& app, const Apertura& apertura) : FichaEncargo(app, resolver(app, apertura))
{}

FichaEncargo::FichaEncargo(Contexto& app, const Resuelta& resuelta)
    : FormPlantilla(app, encargos, resuelta.apertura, {.lista = "VRENCARGOSLISTA", .huecos = true}),
      clientes_(app.db, vrencargo_clie),
      promotores_(app.db, vrencargo_prom),
      colegiados_(app.db, vrencargo_apas),
      autores_(app.db, vrencargo_proy),
      directores_(app.db, vrencargo_dire),
      socios_(app.db, vrsoc_apalista)
{
    setObjectName("FormEncargos");
    setAyuda("Nota-Encargo de Intervención Profesional");
    cerrarSinPreguntar();
    // The fee calculator opened on its own would work beside the card on no commission: the card's own
    // button opens it on this one.
    cerrarAbierta(app, "CalculoHonorarios");
    // Shares and counts are the card's rules over each whole list, so a list that another workstation
    // changed meanwhile is not mixed with this one.
    for (Cursor* lineas : lineas_)
        lineas->keepWhole();
    if (resuelta.rechazada) {
        cerrarAlAbrir();
        return;
    }
    const bool permitido = accion() == Accion::Ver || app.puede(accion() == Accion::Editar  ? Derecho::Editar
                                                                : accion() == Accion::Nuevo ? Derecho::Agregar
                                                                                            : Derecho::Borrar);
    if (accion() != Accion::Nuevo && cursor().isEmpty() && permitido) {
        // It was removed meanwhile, perhaps at another workstation: it is not taken for a new one.
        app.dialogos.mostrar({"Código desconocido.", "Error de búsqueda", Icono::Stop});
        return;
    }
    if (cerradoAlAbrir())
        return;

    if (accion() == Accion::Nuevo) {
        // Named in full: while the card is being built only its own version can run.
        FichaEncargo::prepararNuevo();
    } else if (accion() == Accion::Editar) {
        ponerLogotipo();
    }
    cargarLineas(accion() == Accion::Nuevo ? ningunEncargo : fila()[encargos.codigo]);
    fijarAseguradoras();
    recordarCambio();

    titulo("Datos del Encargo", encargos.titulo);
    cabecera();
    paginaIntervinientes();
    paginaObjeto();
    paginaEstadisticas();
    paginaEconomica();
    paginaControl();
    paginaNotas();
    aplicarColegio();
    exigir(encargos.titulo, "Titulo del Encargo desconocido");
    mostrarValidar();
    alImprimir([this] { imprimirNota(); });
    if (QPushButton* validar = boton("Cmdvalidar1"))
        validar->setStatusTip("Validar y guardar los cambios realizados");
    if (QPushButton* imprimir = boton("Cmdimprimir1"))
        imprimir->setToolTip("Vista previa/Imprimir");

    // Deleting a commission takes its participants and, when the user agrees, what was made for it.
    QPushButton* eliminar = boton("Cmdeliminar1");
    disconnect(eliminar, &QPushButton::clicked, this, nullptr);
    connect(paginas(), &QTabWidget::currentChanged, this, [this] {
        if (!cursor().isEmpty())
            refrescar();
    });
    connect(eliminar, &QPushButton::clicked, this, [this] {
        Contexto& app = this->app;
        const QString codigo = fila()[encargos.codigo];
        if (app.dialogos.preguntar("¿Confirma la eliminación del encargo activo", "Borrar encargo")) {
            const Record& e = fila();
            const Dependencias marcas{e[encargos.certifica],           e[encargos.documentos],
                                      e[encargos.hoja_pres],           e[encargos.facturado],
                                      !isBlank(e[encargos.mcontrato]), e[encargos.estudio],
                                      e[encargos.f_o_estadi]};
            // A refusal to remove its documents leaves it stored without a word; a failed removal also
            // leaves it, and says so after the commit routine's own reason.
            // The open cards of the documents it removes go first, so that none is left on a record that
            // is no longer there.
            const auto cerrar = [&app](const QString& formulario, const QString&) {
                cerrarAbierta(app, formulario);
            };
            if (borrarEncargo(app, codigo, marcas, cerrar) == Eliminacion::Fallida)
                app.dialogos.error(
                    "Ha ocurrido un error y no ha sido posible eliminar el registro seleccionado", "Error");
        }
        setResultado(QString());
        terminar();
    });
    aplicarClase();
    refrescarBotones();
}

void FichaEncargo::cabecera()
{
    // The title stands beside the code, above the pages.
    auto* filaCabecera = qobject_cast<QHBoxLayout*>(layout()->itemAt(0)->layout());
    for (QLabel* etiqueta : findChildren<QLabel*>())
        if (etiqueta->buddy() && etiqueta->buddy() == control(encargos.codigo)->widget())
            etiqueta->setText(" Código del Encargo ");
    auto* titulo = new CajaTexto(encargos.titulo.width());
    Campo caja = enlazar("Título del Encargo", encargos.titulo, titulo,
                         {{}, [this, titulo] {
                              // A title pasted from several lines is kept on one.
                              QString texto = titulo->text();
                              if (texto.contains('\n') || texto.contains('\r')) {
                                  texto.replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
                                  titulo->setText(texto);
                                  fila().set(encargos.titulo, texto);
                              }
                              return true;
                          }});
    caja.control->setObjectName("TituloEncargo");
    titulo->setMinimumWidth(anchoPara(*titulo, 70));
    titulo->setMaximumWidth(QWIDGETSIZE_MAX);
    titulo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* etiqueta = new QLabel("Título del Encargo");
    etiqueta->setBuddy(titulo);
    filaCabecera->insertWidget(filaCabecera->count() - 1, etiqueta);
    filaCabecera->insertWidget(filaCabecera->count() - 1, titulo, 10);
    QToolButton* copia =
        botonDeCampo("cmdCopia", "edit-copy", "Replicar Encargo ", [this] { copiarEncargo(); });
    copia->setStatusTip("Copiar Encargo existente");
    mostrarSi(copia, accion() == Accion::Nuevo);
    filaCabecera->insertWidget(filaCabecera->count() - 1, copia);
}

void FichaEncargo::prepararNuevo()
{
    valoresNuevoEncargo(fila(), app.ajustes, app.hoy());
}

void FichaEncargo::cargarLineas(const QString& codigo)
{
    // The participants of every list as they stood at one moment.
    app.db.readTogether([&] {
        for (Cursor* lineas : lineas_)
            lineas->requery({codigo});
        cargarSocios(colegiados_.isEmpty() ? QString() : colegiados_.at(0)[enc_apas.soc_id]);
    });
}

void FichaEncargo::cargarSocios(const QString& sociedad)
{
    socios_.requery({sociedad});
}

bool FichaEncargo::encargoModificado() const
{
    // The college's logo put in on opening is the card's doing, not the user's.
    const Record& e = fila();
    const int logo = e.columns().find(encargos.logotipo);
    bool cambiada = e.isNew();
    for (int i = 0; i < e.columns().size() && !cambiada; ++i)
        cambiada = i != logo && e.isChanged(i);
    return cambiada;
}

bool FichaEncargo::modificado()
{
    return encargoModificado() ||
           std::ranges::any_of(lineas_, [](const Cursor* lineas) { return lineas->isModified(); });
}

void FichaEncargo::descartar()
{
    cursor().revert();
    for (Cursor* lineas : lineas_)
        lineas->revert();
    otraClase_.clear();
    fijarAseguradoras();
    if (!cursor().isEmpty()) {
        aplicarClase();
        recordarCambio();
    }
    recargarRejillas();
}

void FichaEncargo::ponerLogotipo()
{
    const QString logo = fila()[encargos.logotipo].trimmed();
    if (logo.isEmpty() || logo.compare("NADA.BMP", Qt::CaseInsensitive) == 0)
        fila().set(encargos.logotipo, app.ajustes._logo);
}

void FichaEncargo::releer()
{
    cursor().reread();
    ponerLogotipo();
    cargarLineas(fila()[encargos.codigo]);
    fijarAseguradoras();
    // What is stored now may stand in another currency and another costs mode than the ones the user had on
    // the screen, and its quota is the one the rights of college 42 come off.
    if (!cursor().isEmpty()) {
        aplicarClase();
        recordarCambio();
        mostrarImagenMoneda();
        aplicarModoCostes();
    }
    derechosRestados_ = 0;
    recargarRejillas();
}

QToolButton* FichaEncargo::botonLineas(Lineas cual, const QString& nombre) const
{
    return botones_[cual] ? botones_[cual]->findChild<QToolButton*>(nombre) : nullptr;
}

QWidget* FichaEncargo::botonesLineas(Lineas cual, const QString& nombre, const std::array<QString, 4>& ayudas)
{
    static const std::array<std::pair<const char*, const char*>, 4> botones{{{"cmd_nueva", "list-add"},
                                                                             {"cmd_editar", "document-edit"},
                                                                             {"cmd_borrar", "list-remove"},
                                                                             {"cmd_ver", "document-preview"}}};
    auto* grupo = new QWidget;
    grupo->setObjectName(nombre);
    auto* columna = new QVBoxLayout(grupo);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(2);
    for (int i = 0; i < 4; ++i) {
        QToolButton* boton = botonDeCampo(botones[i].first, botones[i].second, ayudas[i]);
        columna->addWidget(boton);
        connect(boton, &QToolButton::pressed, this, [this, cual] { activa_ = cual; });
        connect(boton, &QToolButton::clicked, this, [this, cual, i] {
            if (!completarEdicion())
                return;
            switch (i) {
            case 0: nuevaLinea(cual); break;
            case 1: editarLinea(cual); break;
            case 2: borrarLinea(cual); break;
            default: verLinea(cual); break;
            }
        });
    }
    columna->addStretch(1);
    connect(qApp, &QApplication::focusChanged, grupo, [this, cual, grupo](QWidget*, QWidget* ahora) {
        if (ahora && grupo->isAncestorOf(ahora))
            activa_ = cual;
    });
    botones_[cual] = grupo;
    return grupo;
}

QWidget* FichaEncargo::conBotones(Lineas cual, const QString& nombre, const std::array<QString, 4>& ayudas)
{
    auto* par = new QWidget;
    auto* fila = new QHBoxLayout(par);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(rejillas_[cual], 1);
    fila->addWidget(botonesLineas(cual, nombre, ayudas));
    return par;
}

void FichaEncargo::recargarRejillas()
{
    for (RejillaLineas* rejilla : rejillas_)
        if (rejilla)
            rejilla->recargar();
    refrescarBotones();
}

void FichaEncargo::mostrarLineas(Lineas cual)
{
    RejillaLineas* rejilla = rejillas_[cual];
    for (int i = 0; i < paginas()->count(); ++i)
        if (paginas()->widget(i)->isAncestorOf(rejilla))
            paginas()->setCurrentIndex(i);
    // After a picker the card is the window to go on in.
    activateWindow();
    rejilla->setFocus();
}

void FichaEncargo::nuevaLinea(Lineas cual)
{
    cual == Colegiados ? lineaColegiado(0) : cual >= Autores ? lineaTecnico(cual, 0) : lineaCliente(cual, 0);
}

void FichaEncargo::editarLinea(Lineas cual)
{
    cual == Colegiados ? lineaColegiado(1) : cual >= Autores ? lineaTecnico(cual, 1) : lineaCliente(cual, 1);
}

void FichaEncargo::borrarLinea(Lineas cual)
{
    cual == Colegiados ? lineaColegiado(2) : cual >= Autores ? lineaTecnico(cual, 2) : lineaCliente(cual, 2);
}

void FichaEncargo::verLinea(Lineas cual)
{
    cual == Colegiados ? lineaColegiado(3) : cual >= Autores ? lineaTecnico(cual, 3) : lineaCliente(cual, 3);
}

void FichaEncargo::refrescarBotones()
{
    const auto poner = [this](Lineas cual, bool nueva, bool resto) {
        if (!botones_[cual])
            return;
        botonLineas(cual, "cmd_nueva")->setEnabled(nueva);
        for (const char* nombre : {"cmd_editar", "cmd_borrar", "cmd_ver"})
            botonLineas(cual, nombre)->setEnabled(resto);
    };
    const auto conPersona = [](const Cursor& lineas, const FieldBase& campo) {
        return !lineas.isEmpty() && !isBlank(lineas.current().value(campo).toText());
    };
    const bool espejo = fila()[encargos.clien_prom];
    poner(Clientes, true, conPersona(clientes_, enc_clie.cliente_id));
    poner(Promotores, !espejo, !espejo && conPersona(promotores_, enc_prom.cliente_id));
    poner(Colegiados, clase() == "F" || nuevoSocio_, !colegiados_.isEmpty() || trasSociedad_);
    poner(Autores, true, conPersona(autores_, enc_proy.tecnico_id));
    poner(Directores, true, conPersona(directores_, enc_dire.tecnico_id));
}

const FieldBase* FichaEncargo::cajaDelAviso(const VeredictoAvisos& veredicto)
{
    const std::map<FocoAviso, const FieldBase*> cajas{{FocoAviso::TipoConstruccion, &encargos.tipo_const},
                                                      {FocoAviso::Duracion, &encargos.durac_obra},
                                                      {FocoAviso::SobreRasante, &encargos.su_s_rasan}};
    if (const auto caja = cajas.find(veredicto.foco); caja != cajas.end())
        return caja->second;
    // The rule that stopped the save, error or cancelled warning, names what is wrong; not another rule that
    // would fire later.
    static const std::vector<std::pair<QString, const FieldBase*>> porTexto{
        {"Municipio", &encargos.cod_muni},
        {"expediente anterior", &encargos.exp_anter},
        {"Presupuesto", &encargos.pem},
        {"Tipo de Intervención", &encargos.t_interv},
        {"Tipo de Obra", &encargos.tipo_obra},
        {"Destino", &encargos.destino},
        {"Urbanizaciones", &encargos.destino},
        {"Promotor", &encargos.promotor},
        {"protegidas", &encargos.num_vpo},
        {"Viviendas", &encargos.num_vivie},
        {"viviendas", &encargos.num_vivie},
        {"Edificios", &encargos.num_edif},
        {"Superficie por vivienda", &encargos.s_vivien},
        {"superficies", &encargos.s_vivien},
        {"Superficie", &encargos.s_vivien},
        {"M2", &encargos.s_otros_u},
    };
    for (const auto& [texto, campo] : porTexto)
        if (veredicto.texto.contains(texto))
            return campo;
    return nullptr;
}

bool FichaEncargo::reglas()
{
    Record& e = fila();
    if (clientes_.isEmpty() || isBlank(clientes_.current()[enc_clie.cliente_id])) {
        app.dialogos.mostrar({"Cliente desconocido", "Faltan datos", Icono::Stop});
        mostrarLineas(Clientes);
        return false;
    }
    if (sumaParticipacion(clientes_) != Decimal(100)) {
        app.dialogos.mostrar({"La suma de/los porcentaje de/los Autor/es del encargo no es 100%",
                              "Porcentaje incorrecto", Icono::Stop});
        mostrarLineas(Clientes);
        return false;
    }
    if (!promotores_.isEmpty() && sumaParticipacion(promotores_) != Decimal(100)) {
        app.dialogos.mostrar({"La suma de/los porcentaje de/los Propietario/s no es 100%",
                              "Porcentaje incorrecto", Icono::Stop});
        mostrarLineas(Promotores);
        return false;
    }
    // Only the lines of the class chosen stand in the members' list.
    if (colegiados_.isEmpty()) {
        app.dialogos.mostrar({"Arquitecto Técnico desconocido", "Faltan datos", Icono::Stop});
        mostrarLineas(Colegiados);
        return false;
    }
    if (sumaParticipacion(colegiados_) != Decimal(100) &&
        app.dialogos.preguntar(
            "La suma de/los porcentaje de/los Arquitectos Técnicos/s no es 100%\n¿Desea antes "
            "rectificar los porcentajes?",
            "Porcentaje incorrecto")) {
        mostrarLineas(Colegiados);
        return false;
    }
    const std::array<const Text*, 5> aseguradoras{&encargos.src_c, &encargos.src_c1, &encargos.src_c2,
                                                  &encargos.src_c3, &encargos.src_c4};
    for (int i = colegiados_.size(); i < 4; ++i)
        e.set(*aseguradoras[i], "");

    if (isBlank(e[encargos.ob_trabajo])) {
        app.dialogos.mostrar(
            {"Tipo Intervención Profesional/Objeto del Encargo desconocido", "Faltan datos", Icono::Stop});
        enfocar(encargos.ob_trabajo);
        return false;
    }
    if (isBlank(e[encargos.cod_muni])) {
        app.dialogos.mostrar({"Localidad desconocida o incorrecta", "Código de municipio", Icono::Stop});
        // The municipality is also shown on the control page; it is chosen in the list of the object's page.
        enfocar(encargos.cod_muni, 1);
        return false;
    }
    if (e[encargos.fecha].isEmpty()) {
        app.dialogos.mostrar({"Fecha del encargo desconocida", "Faltan datos", Icono::Stop});
        enfocar(encargos.fecha);
        return false;
    }
    const qint64 intervencion = leadingNumber(e[encargos.t_interv].trimmed());
    const auto tecnicos = [&](Lineas cual, const FieldBase& campo, const QString& aviso) {
        Cursor& lineas = *lineas_[cual];
        if (intervencion > 0 && intervencion < 18 &&
            (lineas.isEmpty() || isBlank(lineas.current().value(campo).toText())) &&
            app.dialogos.mostrar({aviso, "Advertencia", Icono::Aviso, Botones::AceptarCancelar}) ==
                Respuesta::Cancelar) {
            mostrarLineas(cual);
            return false;
        }
        return true;
    };
    if (!tecnicos(Autores, enc_proy.tecnico_id, "Autor de Proyecto desconocido") ||
        !tecnicos(Directores, enc_dire.tecnico_id, "Director de Obra desconocido"))
        return false;
    e.set(encargos.t_autor, std::min(autores_.size(), 99));
    e.set(encargos.t_dir_obra, std::min(directores_.size(), 99));

    const VeredictoAvisos veredicto = avisos(datosAvisos(e), app.dialogos);
    if (veredicto.vaciarConstruccion)
        vaciarConstruccion(e);
    if (veredicto.pagina > 0) {
        // The page to show, with the box of the rule that stopped the check when it has one.
        const int pagina = veredicto.pagina > 5 ? 0 : veredicto.pagina - 1;
        if (const FieldBase* caja = cajaDelAviso(veredicto))
            enfocar(*caja, pagina);
        else
            paginas()->setCurrentIndex(pagina);
        refrescar();
        return false;
    }
    for (const Mensaje& limite : limitesNota(
             e[encargos.colegio], {clientes_.size(), colegiados_.size(), autores_.size(), directores_.size()}))
        app.dialogos.mostrar(limite);
    const QString logo = e[encargos.logotipo].trimmed();
    if ((logo.isEmpty() || logo.compare("NADA.BMP", Qt::CaseInsensitive) == 0) && isBlank(app.ajustes._logo)) {
        e.set(encargos.logotipo, "NADA.BMP");
        app.dialogos.mostrar(
            {"Advertencia\nHa ocurrido un error en la asignación del logotipo colegial\nCompruebe "
             "en Configuración de la Aplicación",
             "Logotipo colegial desconocido", Icono::Aviso});
    }
    grabarBotones();
    e.set(encargos.t_cliente, std::min(clientes_.size(), 99));
    e.set(encargos.t_coleg, std::min(colegiados_.size(), 99));
    refrescar();
    return true;
}

void FichaEncargo::escribir()
{
    // Inside the save's transaction, once the commission's code is settled: every line takes it, so that
    // lines added before a typed code was changed belong to this commission.
    const QString codigo = fila()[encargos.codigo];
    for (Cursor* lineas : lineas_) {
        for (Record& linea : *lineas)
            ponerCodigo(linea, codigo);
        lineas->rebind({codigo});
    }
    // A list this save stores takes its count with it, also the count that was read: it may replace the list
    // that another workstation stored meanwhile with its own count. A list left as it was is not counted.
    const bool clientesGuardados = clientes_.isModified();
    const bool colegiadosGuardados = colegiados_.isModified();
    cursor().write();
    for (Cursor* lineas : lineas_)
        lineas->write();
    if (fila().isNew())
        return;
    const Filter suya(QString(rowKey) + " = ?", {fila().key()});
    if (clientesGuardados)
        app.db.set(encargos.t_cliente, fila()[encargos.t_cliente], suya);
    if (colegiadosGuardados)
        app.db.set(encargos.t_coleg, fila()[encargos.t_coleg], suya);
}

void FichaEncargo::alGuardar()
{
    // Member lines of the class not chosen went with the save.
    otraClase_.clear();
    ajustes::hacerActual(app, {fila()[encargos.codigo], fila()[encargos.titulo]});
    recargarRejillas();
}

bool FichaEncargo::campoEditable(const FieldBase& campo) const
{
    if (!editable())
        return false;
    const Record& e = fila();
    if (&campo == &encargos.apa_soc)
        return app.ajustes._sociedad;
    if (&campo == &encargos.sup_total || &campo == &encargos.material)
        return false;
    if (&campo == &encargos.exp_anter || &campo == &encargos.anulado) {
        const int tipo = e[encargos.tipo_visad];
        return tipo >= 2 && tipo <= 4;
    }
    // An insurer that comes from the member's own record is not typed over; one the user typed stays his.
    for (int i = 0; i < 5; ++i)
        if (&campo == aseguradoras()[i])
            return !aseguradorasFijas_[i];
    return true;
}

void FichaEncargo::mostrarCampos(std::initializer_list<const FieldBase*> campos)
{
    // Only the boxes whose value followed from the change: the one being typed in is left alone.
    for (const FieldBase* campo : campos)
        if (Control* caja = control(*campo))
            caja->mostrar(fila().value(*campo));
}

void FichaEncargo::alCambiar(const FieldBase& campo)
{
    FormPlantilla::alCambiar(campo);
    Record& e = fila();
    if (&campo == &encargos.clien_prom)
        cambiarClientePromotor();
    else if (&campo == &encargos.apa_soc) {
        aplicarClase();
        // The user goes on with the members of the class just chosen.
        if (RejillaLineas* colegiados = rejillas_[Colegiados])
            colegiados->setFocus();
    } else if (&campo == &encargos.s_vivien || &campo == &encargos.s_garaje || &campo == &encargos.s_otros_u) {
        sumarSuperficies();
        mostrarCampos({&encargos.sup_total});
    } else if (&campo == &encargos.destino) {
        construccionPorDestino();
        mostrarCampos({&encargos.tipo_const, &encargos.durac_obra});
    } else if (&campo == &encargos.cod_muni)
        elegirMunicipio();
    else if (&campo == &encargos.cuota_i_p)
        derechosRestados_ = 0; // a quota typed by the user is the one the rights of college 42 come off
    else if (&campo == &encargos.moneda)
        cambiarMoneda(e[encargos.moneda]);
    else if (&campo == &encargos.cobro_col) {
        e.set(encargos.dom_banco, e[encargos.cobro_col]);
        mostrarCampos({&encargos.dom_banco});
    } else if (&campo == &encargos.sregistro || &campo == &encargos.clase_vis) {
        if (e[encargos.sregistro])
            e.set(encargos.clase_vis, 1);
        mostrarCampos({&encargos.clase_vis});
    } else if (&campo == &encargos.tipo_visad)
        refrescar();
    else if (&campo == &encargos.visado_urg)
        calcularVisado();
}

void FichaEncargo::alFallar()
{
    // Nothing was stored, neither the commission nor any of its lists, and the card keeps what was typed.
    app.dialogos.mostrar({"Ha ocurrido un error al guardar el encargo actual",
                          "Encargo no guardado",
                          Icono::Stop,
                          Botones::Aceptar,
                          {},
                          std::chrono::seconds(4)});
}

void FichaEncargo::alMostrar()
{
    FormPlantilla::alMostrar();
    if (cerradoAlAbrir() || !rejillas_[Clientes])
        return;
    recargarRejillas();
    aplicarModoCostes();
    intervenciones_->setEnabled(editable());
    if (!control(encargos.codigo)->widget()->isEnabled())
        enfocarAlVolver();
}

void FichaEncargo::alActivarse()
{
    if (cerradoAlAbrir() || !rejillas_[Clientes])
        return;
    // Back from a picker or a card of its own, this was done as it closed, and the step that opened it has gone
    // on.
    if (!deVueltaDePantalla())
        enfocarAlVolver();
}

void FichaEncargo::alVolverDePantalla()
{
    if (!cerradoAlAbrir() && rejillas_[Clientes])
        enfocarAlVolver();
}

void FichaEncargo::enfocarAlVolver()
{
    // The list the user last worked in is brought up to date; he then goes on from Aceptar, from the code box
    // while the code may be typed, or, on a new commission numbered by the program, from its title.
    if (RejillaLineas* rejilla = rejillas_[activa_]) {
        rejilla->recargar();
        refrescarBotones();
        if (rejilla->isVisible())
            rejilla->setFocus();
    }
    if (QWidget* codigo = control(encargos.codigo)->widget(); codigo->isEnabled())
        codigo->setFocus();
    else if (accion() == Accion::Nuevo && editable())
        // A code numbered by the program passes the user on to the title, the box that follows it.
        control(encargos.titulo)->widget()->setFocus();
    else if (QPushButton* aceptar = boton("Cmdaceptar1"); aceptar && !aceptar->isHidden())
        aceptar->setFocus();
}

void FichaEncargo::imprimirNota()
{
    // A commission whose own row was changed is stored before its note is printed; lines changed alone are
    // not, and stay on the card. A save that is refused prints nothing and keeps what was typed.
    if (editable() && encargoModificado() && !aceptar(true)) {
        app.dialogos.mostrar({"Ha ocurrido un error en la actualización de los datos del encargo actual",
                              "Actualización del registro en edición", Icono::Aviso});
        return;
    }
    const QString codigo = fila()[encargos.codigo];
    if (isBlank(codigo)) {
        app.dialogos.mostrar({"Faltan datos en el Encargo " + codigo, "Impreso NOTA-ENCARGO", Icono::Aviso});
        return;
    }
    PeticionImpresion peticion;
    peticion.archivo = informeNota(fila()[encargos.colegio], fila()[encargos.sregistro]);
    peticion.logoyes = true;
    peticion.campo = "codigo";
    peticion.condcampo = codigo;
    peticion.titulos = {"EJEMPLAR PARA EL COLEGIO", "EJEMPLAR PARA EL CLIENTE", "EJEMPLAR PARA EL COLEGIADO",
                        ""};
    peticion.nopciones = 2;
    peticion.etiqueta = "Nota-Encargo " + codigo;
    peticion.pctiposalida = "11101100";
    app.registro.abrir(app, pantallas::imcopias, peticion);
}

} // namespace tavorix
