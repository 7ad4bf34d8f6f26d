/*
 * Runs the card of a professional company together with the list of its partners, two sets of rows
 * that are edited, dropped and stored as one. An opening request is first resolved into a company
 * code; the constructor then loads the company, loads its partners by that code and builds the
 * pages. The partner buttons change the list in memory and redraw the grid from it. Accepting
 * passes through reglas and then escribir, which stores company and partners together, while
 * descartarCambios takes both back. The card may close while opening, so the grid can be missing
 * when later methods run.
 */
#include "forms/directory/ficha_sociedad.h"

#include "clases/controles/botones.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/impresion.h"
#include "clases/pantallas/participantes.h"
#include "clases/registro.h"
#include "forms/directory/cajas_directorio.h"
#include "platform/values/text.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/directory/sociedad.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavorix {
namespace {

// Floor and door are left out of the map's address. A row with CL, Mayor, 3, Lugo and Lugo gives
// "CL Mayor, 3, Lugo, Lugo, España".
QString direccion(const Record& s)
{
    return s[soc_prof.soc_sigla] + ' ' + s[soc_prof.soc_direc].trimmed() + ", " +
           s[soc_prof.soc_num].trimmed() + ", " + s[soc_prof.soc_local].trimmed() + ", " +
           s[soc_prof.soc_prov].trimmed() + ", España";
}

// A missing second surname leaves a trailing blank, since the separators do not depend on the
// parts.
QString nombreDe(const Record& socio)
{
    return socio[soc_apa.nombre].trimmed() + ' ' + socio[soc_apa.apellido1].trimmed() + ' ' +
           socio[soc_apa.apellido2].trimmed();
}

// Overwrites the whole partner row with the picker's answer, for new and edited partners alike.
// The company's code comes from the caller, and escribir sets it again before storing in case that
// code has changed meanwhile.
void ponerSocio(Record& fila, const QString& sociedad, const pantallas::SocioElegido& s)
{
    fila.set(soc_apa.soc_id, sociedad);
    fila.set(soc_apa.codigo, s.codigo);
    fila.set(soc_apa.nombre, s.nombre);
    fila.set(soc_apa.apellido1, s.apellido1);
    fila.set(soc_apa.apellido2, s.apellido2);
    fila.set(soc_apa.porc_par, s.porcentaje);
    fila.set(soc_apa.cargo, s.cargo);
    fila.set(soc_apa.apa, s.apa);
    fila.set(soc_apa.colegio, s.colegio);
    fila.set(soc_apa.cod_col, s.codCol);
    fila.set(soc_apa.colegiado, s.colegiado);
    fila.set(soc_apa.representa, s.representante);
    fila.set(soc_apa.musaat, s.musaat);
}

// No answer and an answer without a usable code count the same. toInt gives 0 for blank or
// non-numeric text as well as for "00000", so all of these mean nobody, while "00012" gives 12 and
// is accepted.
bool nadieElegido(const std::optional<pantallas::SocioElegido>& socio)
{
    return !socio || socio->codigo.trimmed().toInt() == 0;
}

} // namespace

// Settles which company to open, in this order: the code given, the principal company, a plain new
// one, the very first one, and last the case where no principal can be found. It is static because
// its answer is needed before the base class can be built.
FichaSociedad::Inicio FichaSociedad::inicio(Contexto& app, const Apertura& apertura)
{
    Inicio inicio{apertura};
    // A code given, even an empty one, is used as it stands: the empty one finds the first company.
    if (!apertura.codigo.isNull())
        return inicio;
    // Should several companies carry the flag, the lowest code wins, so the choice does not vary
    // between openings.
    const Value principal =
        app.db.scalar("SELECT codigo FROM soc_prof WHERE principal ORDER BY codigo LIMIT 1");
    if (!principal.toText().isEmpty()) {
        inicio.apertura.codigo = principal.toText();
        return inicio;
    }
    if (apertura.opcion == Accion::Nuevo)
        return inicio;
    // Asking to edit while the table is empty becomes the making of the first company. The flag
    // has prepararNuevo give it its code and mark it as principal.
    if (apertura.opcion == Accion::Editar && app.db.count(soc_prof) == 0) {
        inicio.apertura = {Accion::Nuevo, {}};
        inicio.primeraSociedad = true;
        return inicio;
    }
    // The blank is a code that matches no row, unlike an empty one, which would find the first
    // company. The flag beside it makes the constructor tell the user why.
    inicio.apertura.codigo = " "; // no stored code ends in a blank
    inicio.sinPrincipal = true;
    return inicio;
}

// Delegating lets inicio run once, with its result serving both the base class and the flags read
// in the constructor's body.
FichaSociedad::FichaSociedad(Contexto& app, const Apertura& apertura)
    : FichaSociedad(app, inicio(app, apertura))
{}

// The colleges are read in the initialiser list because the page with the college box takes its
// options from them.
FichaSociedad::FichaSociedad(Contexto& app, const Inicio& inicio)
    : FormPlantilla(app, soc_prof, inicio.apertura, {.lista = "SOC_PROF", .abiertaSiFalta = true}),
      colegios_(colegiosOfrecidos(app.db)),
      socios_(app.db, soc_apa)
{
    setObjectName("FormSociedad");
    setAyuda("Sociedad Profesional");
    if (inicio.sinPrincipal)
        app.dialogos.mostrar({"Parámetro de código desconocido", "Error", Icono::Stop});
    // Leaving here means the grid is never made, which is why alMostrar, habilitarSocios and
    // descartarCambios test lista_ first.
    if (cerradoAlAbrir())
        return;
    // The order matters: prepararNuevo does nothing until this flag is set, and the partners are
    // loaded afterwards because it may have just given the company the code they are looked up by.
    primeraSociedad_ = inicio.primeraSociedad;
    // Named in full: while the card is being built only its own version can run.
    FichaSociedad::prepararNuevo();
    socios_.load(where(soc_apa.soc_id, fila()[soc_prof.codigo]));

    // The column order is shared with mostrarSocios, which fills the cells by position. Column 3,
    // the name, takes the spare width and column 5, the share, is aligned right, so moving a
    // column means changing those numbers too.
    lista_ = new QTableWidget(0, 6);
    lista_->setObjectName("SOCIOS");
    lista_->setHorizontalHeaderLabels({"Código", "Apa.", "Rep.", "Nombre", "Cargo", "% Part."});
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->verticalHeader()->hide();
    lista_->verticalHeader()->setDefaultSectionSize(lista_->fontMetrics().height() + 6);
    lista_->setAlternatingRowColors(true);
    lista_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    lista_->setMinimumHeight(140);
    // The partners' buttons stand to the right of their grid, as the commission card's beside its lines.
    auto* botones = new QVBoxLayout;
    const std::pair<const char*, void (FichaSociedad::*)()> acciones[] = {
        {"Nuevo Socio", &FichaSociedad::nuevoSocio},
        {"Editar Socio", &FichaSociedad::editarSocio},
        {"Borrar Socio", &FichaSociedad::borrarSocio},
        {"Ver Detalle", &FichaSociedad::verSocio},
    };
    // Runs parallel to the actions above, entry by entry. The buttons are named from 1, so Nuevo
    // Socio is Cmd_lineas_socios1, and habilitarSocios finds 2 to 4 by these names.
    const char* iconos[] = {"list-add", "document-edit", "list-remove", "document-preview"};
    for (int i = 0; i < 4; ++i) {
        QToolButton* boton =
            botonDeIcono(QString("Cmd_lineas_socios%1").arg(i + 1), iconos[i], acciones[i].first);
        connect(boton, &QToolButton::clicked, this, acciones[i].second);
        botones->addWidget(boton);
    }
    botones->addStretch(1);
    auto* marcoSocios = new QWidget;
    auto* capa = new QHBoxLayout(marcoSocios);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(lista_, 1);
    capa->addLayout(botones);
    // Whether the flag is shown is decided here, once, from the row as it stands after
    // prepararNuevo, so the first company already shows it.
    Campo principal = campo("Sociedad Principal", soc_prof.principal);
    principal.mostrarSi(fila()[soc_prof.principal]);

    pagina("Domicilio Social",
           Form{
               Row{campo("Nombre", soc_prof.soc_nombre),
                   nif("C.I.F./N.I.F.", soc_prof.soc_cif, ClaseNif::Empresa), principal},
               Group{"Domicilio Social",
                     Form{
                         Row{sigla(soc_prof.soc_sigla), campo("Dirección", soc_prof.soc_direc),
                             campo("Nº", soc_prof.soc_num), campo("Piso", soc_prof.soc_piso),
                             campo("Puerta", soc_prof.soc_puerta)},
                         Row{campo("Localidad", soc_prof.soc_local),
                             campo("Provincia", soc_prof.soc_prov),
                             campo("C.Postal", soc_prof.soc_dp),
                             {{}, botonMapa(direccion, soc_prof.soc_dp)}},
                         Row{campo("Telefono", soc_prof.telefono1), campo("Fax:", soc_prof.telefono2)},
                         Row{email("E-Mail", soc_prof.email), web("WEB", soc_prof.web)},
                     }},
               Group{"SOCIOS", Form{marcoSocios}},
           });
    pagina("Inscripción Colegial", Form{
                                       Row{campo("Fecha de inscripción", soc_prof.fecha_alta)},
                                       Row{conNombreGuardado(lista("Colegio de inscripción", soc_prof.colegio,
                                                                   opcionesDeColegios(colegios_))),
                                           campo("Nº Registro Colegial", soc_prof.soc_reg)},
                                       Group{"ASEGURAMIENTO DE LA SOCIEDAD PROFESIONAL",
                                             Form{Row{campo("Compañia de Seguros", soc_prof.soc_seguro),
                                                      campo("Garantía contratada", soc_prof.soc_poliza),
                                                      {{}, new QLabel("Euros")}}}},
                                   });
    pagina("Logotipo y Notas", Form{
                                   Group{" Logotipo de la Sociedad ", Form{Row{imagen(soc_prof.soc_logo)}}},
                                   Row{memo("Notas", soc_prof.notas)},
                               });
    // These limits act on controls the pages have created, so they must come after the calls to
    // pagina.
    limitar(control(soc_prof.soc_prov), 15);
    soloCifras(control(soc_prof.soc_dp), 5);
    // The college's code follows its name each time the box is left, chosen anew or not.
    alSalir(soc_prof.colegio, [this] {
        // A name that matches no college leaves the stored code as it was.
        if (const auto codigo = codigoDeColegio(colegios_, fila()[soc_prof.colegio]))
            fila().set(soc_prof.cod_col, *codigo);
    });
    alImprimir([this] { imprimirFicha(); });
    mostrarValidar();
    // Also sets the partner buttons, since mostrarSocios ends by calling habilitarSocios.
    mostrarSocios();
    ponerTitulo();
}

void FichaSociedad::alMostrar()
{
    FormPlantilla::alMostrar();
    if (!lista_)
        return;
    mostrarSocios();
    alActivarse();
}

// The base proposes the code that follows the deleted one. A proposal of blanks is returned as a
// null string, the form that inicio also reads as no code given.
QString FichaSociedad::trasEliminar(const QString& borrada)
{
    const QString vecina = FormPlantilla::trasEliminar(borrada);
    return isBlank(vecina) ? QString() : vecina;
}

void FichaSociedad::alRefrescar()
{
    // However the row came to be on show, typed or taken back, its name is the caption's.
    ponerTitulo();
}

void FichaSociedad::alActivarse()
{
    ponerTitulo();
    habilitarSocios();
    // Each time the user comes back he starts from the code box, which a new company's proposed code passes on
    // from; back from a partner's picker, the partner's step says where he goes on.
    if (!deVueltaDePantalla())
        volverAlCodigo();

    // A company that has a name is there to be looked at and accepted, each time the user comes back to it.
    QPushButton* aceptar = boton("Cmdaceptar1");
    // Comes after the move to the code box so that the accept button has the last word on focus.
    // The cursor is tested first because without a row there is no name to read.
    if (!cursor().isEmpty() && !fila()[soc_prof.soc_nombre].trimmed().isEmpty() && aceptar &&
        !aceptar->isHidden())
        aceptar->setFocus();
}

// Redraws the whole grid from socios_, which stays the one source of the data; the cells are text
// for display and are never read back. It must run after each change to the list, or row numbers
// in the grid would no longer match the partners.
void FichaSociedad::mostrarSocios()
{
    // Read before the row count changes, because shrinking the grid can move the current row.
    const int actual = lista_->currentRow();
    lista_->setRowCount(socios_.size());
    for (int i = 0; i < socios_.size(); ++i) {
        const Record& s = socios_.at(i);
        const QStringList celdas{
            s[soc_apa.codigo], s[soc_apa.apa] ? "✓" : "", s[soc_apa.representa] ? "✓" : "",
            nombreDe(s),       s[soc_apa.cargo],          app.ajustes.numeros().format(s[soc_apa.porc_par], 3)};
        for (int c = 0; c < celdas.size(); ++c) {
            auto* celda = new QTableWidgetItem(celdas[c]);
            if (c == 5)
                celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The grid takes ownership of the item and deletes the one it replaces, so redrawing
            // leaks nothing.
            lista_->setItem(i, c, celda);
        }
    }
    lista_->resizeColumnsToContents();
    lista_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    // Keeps the selection where it was, or as near as the list allows: row 4 with two partners
    // left becomes row 1, and -1, no selection, becomes row 0. The size test is needed because
    // std::clamp is undefined when its upper bound, here -1, lies below the lower.
    if (socios_.size() > 0)
        lista_->setCurrentCell(std::clamp(actual, 0, socios_.size() - 1), 0);
    habilitarSocios();
}

void FichaSociedad::habilitarSocios()
{
    if (!lista_)
        return;
    // A row that names nobody offers nothing to edit, remove or look at.
    const bool hay = haySocioElegido();
    // Starts at 2 because Nuevo Socio needs no selected partner.
    for (int i = 2; i <= 4; ++i)
        if (auto* boton = findChild<QToolButton*>(QString("Cmd_lineas_socios%1").arg(i)))
            boton->setEnabled(hay);
}

// The row is checked against both ends before at() is called: currentRow is -1 with nothing
// selected, and the grid may for a moment hold more rows than the list. The grid itself must
// exist, which callers have to make sure of.
bool FichaSociedad::haySocioElegido()
{
    return lista_->currentRow() >= 0 && lista_->currentRow() < socios_.size() &&
           !isBlank(socios_.at(lista_->currentRow())[soc_apa.codigo]);
}

void FichaSociedad::nuevoSocio()
{
    if (!editable() || !completarEdicion())
        return;
    // The new partner is offered what is missing to 100: with 60 and 25 already shared out, 15.
    // When nothing is shared out yet the offer is 100 and the partner is proposed as
    // representative.
    Decimal suma = 0;
    for (const Record& s : socios_)
        suma += s[soc_apa.porc_par];
    const auto socio = app.registro.abrir(app, pantallas::selSocio,
                                          {.codigo = "",
                                           .porcentaje = Decimal(100) - suma,
                                           .cargo = " ",
                                           .apa = true,
                                           .representante = suma == 0});
    if (nadieElegido(socio))
        return;
    // The row is appended once the picker has given a partner, so backing out leaves no empty row
    // behind.
    ponerSocio(socios_.append(), fila()[soc_prof.codigo], *socio);
    mostrarSocios();
    // mostrarSocios brings back the earlier selection, so the new partner, the last row, is
    // selected explicitly and the buttons are set again for it.
    lista_->setCurrentCell(socios_.size() - 1, 0);
    habilitarSocios();
    // This is the step alActivarse relies on when it leaves the focus alone on return from a
    // picker.
    boton("Cmdaceptar1")->setFocus();
}

void FichaSociedad::editarSocio()
{
    if (!editable())
        return;
    if (!haySocioElegido()) {
        app.dialogos.mostrar({"No se ha seleccionado un Socio", "Socio desconocido", Icono::Stop});
        return;
    }
    // A reference, so ponerSocio changes the row in the list itself. It hides the method of the
    // same name, hence this->fila() below for the company's row.
    Record& fila = socios_.at(lista_->currentRow());
    const auto socio = app.registro.abrir(app, pantallas::selSocio,
                                          {.codigo = fila[soc_apa.codigo],
                                           .porcentaje = fila[soc_apa.porc_par],
                                           .cargo = fila[soc_apa.cargo],
                                           .apa = fila[soc_apa.apa],
                                           .representante = fila[soc_apa.representa]});
    if (nadieElegido(socio))
        return;
    ponerSocio(fila, this->fila()[soc_prof.codigo], *socio);
    mostrarSocios();
}

void FichaSociedad::borrarSocio()
{
    if (!editable())
        return;
    if (!haySocioElegido()) {
        app.dialogos.mostrar({"No se ha seleccionado Socio", "Socio desconocido", Icono::Stop});
        return;
    }
    // The position is kept because the grid's row number is also the index in socios_.
    const int actual = lista_->currentRow();
    const Record& s = socios_.at(actual);
    const QString pregunta = "¿Desea suprimir este Socio?\n\n" + s[soc_apa.nombre].trimmed() + ' ' +
                             s[soc_apa.apellido1].trimmed() + ' ' + s[soc_apa.apellido2].trimmed() +
                             "\n\nCARGO: " + s[soc_apa.cargo] + '\n';
    // No is the default answer, and any answer but yes keeps the partner. Even after yes the row
    // just leaves the list: the stored one goes when escribir runs, and descartarCambios can still
    // bring it back.
    if (!app.dialogos.preguntar(pregunta, "Borrar Socio", Icono::Ninguno, Respuesta::No))
        return;
    // Only this row: a member and a non-member may share the code.
    socios_.remove(actual);
    mostrarSocios();
    if (socios_.size() > 0)
        lista_->setCurrentCell(0, 0);
    habilitarSocios();
}

// Does not ask for editable(), unlike its three neighbours, because looking at a partner changes
// nothing.
void FichaSociedad::verSocio()
{
    if (!haySocioElegido()) {
        app.dialogos.mostrar({"No se ha seleccionado un Socio", "Socio desconocido", Icono::Stop});
        return;
    }
    const Record& s = socios_.at(lista_->currentRow());
    const Apertura ver{Accion::Ver, s[soc_apa.codigo]};
    apartarseMientras([&] {
        // The apa flag tells which card the code belongs to, as the same code may stand for a
        // member in one and a non-member in the other.
        app.registro.abrir(app, s[soc_apa.apa] ? pantallas::fichaColegiado : pantallas::fichaSocio, ver);
    });
}

// Fields are told apart by address, so this works on the one soc_prof.principal object of the
// table and not on a name. The flag stays closed to the user; inicio and prepararNuevo are what
// give it meaning here.
bool FichaSociedad::campoEditable(const FieldBase& campo) const
{
    return &campo != &soc_prof.principal && FormPlantilla::campoEditable(campo);
}

// Stops at the first rule broken, with one message, in the order name, tax number, partners. For
// the first two the focus moves to the field at fault.
bool FichaSociedad::reglas()
{
    const Record& s = fila();
    if (isBlank(s[soc_prof.soc_nombre])) {
        app.dialogos.mostrar(
            {"El campo Nombre de la Sociedad no puede quedar vacio", "Faltan datos", Icono::Stop});
        enfocar(soc_prof.soc_nombre);
        return false;
    }
    if (isBlank(s[soc_prof.soc_cif])) {
        app.dialogos.mostrar(
            {"El campo C.I.F./N.I.F. de la Sociedad no puede quedar vacio", "Faltan datos", Icono::Stop});
        enfocar(soc_prof.soc_cif);
        return false;
    }
    // comprobarSocios works on plain values taken from the unsaved list, so the rules judge what
    // is on screen and not what is stored.
    std::vector<Participacion> participaciones;
    for (const Record& socio : socios_)
        participaciones.push_back(
            {socio[soc_apa.codigo], socio[soc_apa.porc_par], socio[soc_apa.apa], socio[soc_apa.representa]});
    const int minimo = app.ajustes._soc_porc;
    // One outcome returns true; the others show their message, leave the switch and reach the
    // common return false. A new kind of breach without a case here would be refused without
    // telling the user why.
    switch (comprobarSocios(participaciones, Decimal(minimo))) {
    case Incumplimiento::Ninguno: return true;
    case Incumplimiento::SumaDistintaDeCien:
        app.dialogos.mostrar({"La suma de los porcentajes de participación de los Socios no es 100 %",
                              "Porcentaje de participación", Icono::Stop});
        break;
    case Incumplimiento::MinimoDeColegiados:
        app.dialogos.mostrar({"La suma de los porcentajes de participación de los Arquitectos Técncicos\n"
                              "incluidos en la Sociedad Profesional no supera el mínimo del " +
                                  QString::number(minimo) + " %",
                              "Porcentaje de participación insuficiente", Icono::Pregunta});
        break;
    case Incumplimiento::SinRepresentante:
        app.dialogos.mostrar({"La Sociedad carece de Representante", "Representante desconocido", Icono::Stop});
        break;
    case Incumplimiento::VariosRepresentantes:
        app.dialogos.mostrar({"La Sociedad tiene varios Representantes\nSeleccione un único representante con "
                              "titulación de Arquitecto Técnico",
                              "Exceso de Representantes", Icono::Stop});
        break;
    }
    return false;
}

void FichaSociedad::escribir()
{
    // Deleted: its partners go with it, in the same transaction.
    if (cursor().isEmpty()) {
        // Without a company row there is no code to give the partners, so this branch must return
        // before the loop below.
        socios_.removeAll();
        FormPlantilla::escribir();
        socios_.write();
        return;
    }
    // The partners follow the company's code, also one typed or numbered just now.
    const QString codigo = fila()[soc_prof.codigo];
    // The representative's code is copied into the company's row as cod_apa. Since reglas refuses
    // a company with none or with several, one partner at most sets it; with more, the last would
    // win.
    for (Record& socio : socios_) {
        if (socio[soc_apa.soc_id] != codigo)
            socio.set(soc_apa.soc_id, codigo);
        if (socio[soc_apa.representa])
            fila().set(soc_prof.cod_apa, socio[soc_apa.codigo]);
    }
    // Must follow the loop, which still changes the company's row: stored earlier, it would miss
    // the representative's code.
    FormPlantilla::escribir();
    socios_.write();
}

bool FichaSociedad::puedeCerrar()
{
    // The close box drops every change, asking nothing.
    descartarCambios(true);
    return true;
}

// Company and partners are held apart, so each is taken back by its own call. With no company row
// there is nothing to cancel and the result is set to a null string instead. The grid is redrawn
// only if the card stays open, as it would otherwise show the dropped partners.
void FichaSociedad::descartarCambios(bool seguirAbierta)
{
    socios_.revert();
    if (!cursor().isEmpty())
        cancelar(seguirAbierta);
    else
        setResultado(QString());
    if (lista_ && seguirAbierta)
        mostrarSocios();
}

// Keeps the caption in step with the name when that field changes.
void FichaSociedad::alCambiar(const FieldBase& campo)
{
    FormPlantilla::alCambiar(campo);
    if (&campo == &soc_prof.soc_nombre)
        ponerTitulo();
}

void FichaSociedad::prepararNuevo()
{
    // The first company is the principal one, also when its first entries were dropped and it starts again.
    if (!primeraSociedad_)
        return;
    // Cannot clash with another company, since primeraSociedad_ is set only when the table was
    // empty.
    fila().set(soc_prof.codigo, "00001");
    fila().set(soc_prof.principal, true);
}

void FichaSociedad::imprimirFicha()
{
    // Only the company's own row is asked about: partners changed alone stay on the card, unsaved, while the
    // stored company is printed, as the commission card prints without looking at its lists.
    if (editable() && cursor().isModified()) {
        // The print request below carries a code and not the values on screen, so edits are either
        // stored or dropped before it. If validar fails, nothing is printed and the card stays as
        // it is.
        if (app.dialogos.preguntar("¿Desea confirmar los datos de la Sociedad Profesional?",
                                   "Registro en edición")) {
            if (!validar())
                return;
        } else
            descartarCambios(true);
    }
    // Read after the question is settled, because accepting or dropping the edits may change the
    // code.
    const QString codigo = fila()[soc_prof.codigo];
    if (codigo.isEmpty()) {
        app.dialogos.aviso("Faltan datos de la Sociedad Profesional " + codigo,
                           "Ficha de la Sociedad Profesional");
        return;
    }
    app.registro.abrir(
        app, pantallas::imcopias,
        {.archivo = "i_soc_f.frx",
         .logoyes = true,
         .campo = "codigo",
         .condcampo = codigo,
         .nopciones = 2,
         .etiqueta = "Ficha de la Sociedad Profesional " + fila()[soc_prof.soc_nombre].trimmed()});
}

void FichaSociedad::ponerTitulo()
{
    // With no row there is no name to read, so the caption stays as it was.
    if (cursor().isEmpty())
        return;
    const QString nombre = fila()[soc_prof.soc_nombre].trimmed();
    // An unnamed company is shown as new, whether it has just been started or its name has been
    // cleared.
    setWindowTitle(nombre.isEmpty() ? QString("Sociedad Profesional  [Nuevo]")
                                    : "Datos de la Sociedad Profesional " + nombre);
}

} // namespace tavorix
