// Page 1 of the commission card: its clients, its promoters and the members who carry it out.

#include "clases/pantallas/directorio.h"
#include "clases/pantallas/participantes.h"
#include "clases/registro.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "platform/values/text.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/encargos/participantes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace tavorix {
namespace {

// Builds the page that lists a commission's clients, promoters and members, and carries out the
// add, edit, remove and view actions on those lists. An action opens a picker through
// app.registro, writes the result into the list's cursor in memory and then reloads the grids; a
// cancelled picker leaves the lines as they were. While clien_prom is set, changes to the clients
// are carried over to the promoters. Member changes made through lineaColegiado or elegirSociedad
// also rewrite the insurer boxes in the commission's row, which has to happen before refrescar
// shows that row.
enum Operacion { Nueva, Editar, Borrar, Ver };

// True when the picker gave no result, or when the leading number of its code is 0. Callers return
// at once in that case, before a line is appended or touched, so a cancelled picker can't leave an
// empty line behind.
bool nadieElegido(const std::optional<pantallas::ParticipanteElegido>& elegida)
{
    return !elegida || leadingNumber(elegida->codigo.trimmed()) == 0;
}

// Appends a line and fills it from the database's new record for that table, so fields a caller
// doesn't set hold the table's starting values. The reference is to the line inside the cursor:
// callers write straight into it.
Record& anadir(Cursor& lineas)
{
    Record& linea = lineas.append();
    linea.copyFrom(lineas.database().newRecord(*lineas.table()));
    return linea;
}

} // namespace

// Anything other than "J", a blank included, counts as class F.
QString FichaEncargo::clase() const
{
    return fila()[encargos.apa_soc] == "J" ? "J" : "F";
}

// Stores the three grids in rejillas_ under their list's index, which is how the other methods
// reach them. Clients and promoters share one builder because they show the same two columns; the
// members' names come from another field.
void FichaEncargo::paginaIntervinientes()
{
    const NumberFormat numeros = app.ajustes.numeros();
    const auto rejillaClientes = [&](Lineas cual, const QString& nombre) {
        auto* rejilla = new RejillaLineas(*lineas_[cual],
                                          {{"Nombre", "p_nombre", 40}, {"% Partic.", "porc_par", 9}}, numeros);
        rejilla->setObjectName(nombre);
        connect(rejilla, &RejillaLineas::filaCambiada, this, &FichaEncargo::refrescarBotones);
        rejillas_[cual] = rejilla;
    };
    rejillaClientes(Clientes, "Grid1");
    rejillaClientes(Promotores, "Grid3");
    rejillas_[Colegiados] = new RejillaLineas(
        colegiados_, {{"Nombre y Apellidos", "col_nombre", 40}, {"% Partic.", "porc_par", 9}}, numeros);
    rejillas_[Colegiados]->setObjectName("Grid2");
    connect(rejillas_[Colegiados], &RejillaLineas::filaCambiada, this, [this] {
        sociedad_->setText(colegiados_.current()[enc_apas.soc_nombre]);
        refrescarBotones();
    });

    Campo espejo = campo("Cliente=Promotor", encargos.clien_prom);
    espejo.control->setObjectName("CheckClientePromotor");
    Campo claseSocios =
        lista("Actuación", encargos.apa_soc, {{"F", "Persona Física"}, {"J", "Sociedad Profesional"}});
    claseSocios.control->setObjectName("ComboClasePersona");
    sociedad_ = new QLabel;
    sociedad_->setObjectName("SociedadProfesional");
    sociedad_->setMinimumWidth(anchoPara(*sociedad_, 30));
    sociedad_->setFrameShape(QFrame::StyledPanel);
    buscarSociedad_ = botonDeCampo("cmdSociedad", "edit-find", "Seleccionar Sociedad Profesional",
                                   [this] { elegirSociedad(); });
    buscarSociedad_->setStatusTip("Buscar en el archivo de Sociedades Profesionales");
    // Label, name and search button sit in one widget so that aplicarClase can hide them together
    // through sociedad_->parentWidget(). Moving sociedad_ to another container would change what
    // gets hidden.
    auto* bloqueSociedad = new QWidget;
    auto* filaSociedad = new QHBoxLayout(bloqueSociedad);
    filaSociedad->setContentsMargins(0, 0, 0, 0);
    auto* etiquetaSociedad = new QLabel("Sociedad Profesional");
    etiquetaSociedad->setBuddy(buscarSociedad_);
    filaSociedad->addWidget(etiquetaSociedad);
    filaSociedad->addWidget(sociedad_);
    filaSociedad->addWidget(buscarSociedad_);

    pagina("Intervinientes",
           Form{
               Group{"Autor del encargo / Cliente",
                     Form{conBotones(Clientes, "Cmd_lineas_clientes",
                                     {"Nuevo Cliente", "Editar Cliente", "Borrar Cliente", "Ver Detalle"})}},
               Group{"Promotor / Propiedad", Form{Row{espejo}, conBotones(Promotores, "Cmd_lineas_promotor",
                                                                          {"Nuevo Promotor", "Editar Promotor",
                                                                           "Borrar Promotor", "Ver Detalle"})}},
               Group{"Arquitectos Técnicos", Form{Row{claseSocios, {{}, bloqueSociedad}},
                                                  conBotones(Colegiados, "Cmd_lineas_apas",
                                                             {"Nuevo ", "Editar ", "Borrar", "Ver Detalle"})}},
           });
}

// Serves the buttons of both the clients and the promoters. Promoter lines are read and written
// through the client table's fields too, so those fields must stay alike in both tables. Nueva,
// Editar and Borrar run on to the common ending that reloads the grids; Ver and a cancelled or
// refused action return before it, as nothing has changed.
void FichaEncargo::lineaCliente(Lineas cual, int operacion)
{
    Cursor& lineas = *lineas_[cual];
    const bool clientes = cual == Clientes;
    // Mirroring goes one way: an action on the clients is repeated on the promoters, but a
    // promoter changed or removed in his own list leaves the client as he is.
    const bool espejo = clientes && fila()[encargos.clien_prom];
    const bool hayLinea = !lineas.isEmpty() && !isBlank(lineas.current()[enc_clie.cliente_id]);
    const QString codigo = fila()[encargos.codigo];
    const auto falta = [&](const QString& texto, Icono icono = Icono::Stop) {
        app.dialogos.mostrar({texto, "Cliente desconocido", icono});
    };
    const auto escribirLinea = [&](Record& linea, const pantallas::ParticipanteElegido& elegida) {
        linea.set(enc_clie.codigo, codigo);
        linea.set(enc_clie.cliente_id, elegida.codigo);
        linea.set(enc_clie.p_nombre, elegida.nombre);
        linea.set(enc_clie.porc_par, elegida.porcentaje);
    };

    // Decides which list is shown at the end. Borrar leaves it false, so a mirrored removal stays
    // with the clients.
    bool reflejado = false;
    switch (operacion) {
    case Nueva: {
        // The picker is offered what is still missing to 100: with lines of 60 and 25 it gets 15.
        const auto elegida = app.registro.abrir(
            app, pantallas::selLinea, {.opcion = "CLIENTE", .codigo = "*", .porcentaje = Decimal(100) - [&] {
                                           Decimal suma;
                                           for (const Record& linea : lineas)
                                               suma += linea[enc_clie.porc_par];
                                           return suma;
                                       }()});
        if (nadieElegido(elegida))
            return;
        escribirLinea(anadir(lineas), *elegida);
        reflejado = espejo;
        if (espejo)
            escribirLinea(anadir(promotores_), *elegida);
        break;
    }
    case Editar: {
        if (!hayLinea) {
            falta(clientes ? "No se ha seleccionado un Cliente" : "No se ha seleccionado el Promotor");
            return;
        }
        // Copied before the line is rewritten, because the pick may put another person in it. The
        // mirrored promoter is looked up by the old id: if client 12 becomes 30, the promoter line
        // with 12 turns into 30 as well. Without such a line the promoters are left alone.
        const QString anterior = lineas.current()[enc_clie.cliente_id];
        const auto elegida = app.registro.abrir(
            app, pantallas::selLinea,
            {.opcion = "CLIENTE", .codigo = anterior, .porcentaje = lineas.current()[enc_clie.porc_par]});
        if (nadieElegido(elegida))
            return;
        escribirLinea(lineas.current(), *elegida);
        // Only a promoter line that followed the edit takes the user to the promoters.
        reflejado = espejo && promotores_.locate(enc_prom.cliente_id, anterior);
        if (reflejado)
            escribirLinea(promotores_.current(), *elegida);
        break;
    }
    case Borrar: {
        if (!hayLinea) {
            falta(clientes ? "No se ha seleccionado Cliente" : "No se ha seleccionado el Promotor",
                  clientes ? Icono::Stop : Icono::Pregunta);
            return;
        }
        const QString persona = lineas.current()[enc_clie.cliente_id];
        const QString pregunta =
            QString(clientes ? "¿Desea suprimir este Cliente?" : "¿Desea suprimir este Promotor?") + "\n\n" +
            lineas.current()[enc_clie.p_nombre].trimmed() + "\n\n";
        if (app.dialogos.mostrar({pregunta, clientes ? "Borrar Cliente" : "Propiedad-Promotor", Icono::Ninguno,
                                  Botones::SiNo, Respuesta::No}) != Respuesta::Si)
            return;
        // One person may stand twice: removing him removes every line of his.
        const auto quitar = [&persona](Cursor& de) {
            // Runs from the last line down, so that a removal doesn't shift the lines still to be
            // checked. With persons 7, 9, 7 it removes index 2, then index 0, and 9 remains.
            for (int i = de.size() - 1; i >= 0; --i)
                if (de.at(i)[enc_clie.cliente_id] == persona)
                    de.remove(i);
            de.moveTo(0);
        };
        quitar(lineas);
        if (espejo)
            quitar(promotores_);
        break;
    }
    default:
        if (!hayLinea) {
            falta("No se ha seleccionado un Cliente");
            return;
        }
        app.registro.abrir(app, pantallas::fichaCliente, {Accion::Ver, lineas.current()[enc_clie.cliente_id]});
        return;
    }
    recargarRejillas();
    mostrarLineas(reflejado ? Promotores : cual);
}

// Expects the row to hold the box's new value already. Ticking it with clients present offers to
// copy them to the promoters; clearing it with promoters present asks whether to keep them, and a
// no empties that whole list. In the remaining cases nothing is asked and the lines stay.
void FichaEncargo::cambiarClientePromotor()
{
    const bool marcado = fila()[encargos.clien_prom];
    if (marcado && !clientes_.isEmpty()) {
        if (!app.dialogos.preguntar("Desea incluir al autor del encargo/cliente como Promotor",
                                    "Cliente como Promotor", Icono::Informacion)) {
            // Declined, only the box goes back: both lists stay on the lines the user stood on.
            fila().set(encargos.clien_prom, false);
            mostrarCampos({&encargos.clien_prom});
            refrescarBotones();
            return;
        }
        // Merges rather than replaces: the first promoter with the client's id is overwritten from
        // the client's line, and a client without one gets a new line. Clients 5 and 8 against
        // promoters 8 and 20 leave promoters 8, 20 and 5, with 20 untouched.
        for (const Record& cliente : clientes_) {
            const QString persona = cliente[enc_clie.cliente_id];
            Record* promotor = nullptr;
            for (Record& linea : promotores_)
                if (linea[enc_prom.cliente_id] == persona && !promotor)
                    promotor = &linea;
            if (!promotor)
                promotor = &anadir(promotores_);
            promotor->copyFrom(cliente);
        }
    } else if (!marcado && !promotores_.isEmpty() &&
               !app.dialogos.preguntar("Desea mantener al Promotor como autor del encargo/cliente",
                                       "Cliente como Promotor", Icono::Aviso)) {
        promotores_.removeAll();
    }
    clientes_.moveTo(0);
    promotores_.moveTo(0);
    refrescar();
    recargarRejillas();
}

// Splits the members by class: lines of the chosen class stay in colegiados_, the others wait in
// otraClase_. The waiting lines are put back first and the whole is divided again, so two F lines
// disappear on a change to J and return on a change back to F.
void FichaEncargo::aplicarClase()
{
    // Lines hidden by a change of class come back; lines the user removed do not, as they are not kept.
    for (const Record& oculta : otraClase_)
        anadir(colegiados_).copyFrom(oculta);
    otraClase_.clear();
    const QString elegida = clase();
    // Walks backwards because of the removals, and inserts at the front of otraClase_ so that the
    // hidden lines keep their relative order. The copy has to be taken before remove().
    for (int i = colegiados_.size() - 1; i >= 0; --i)
        if (colegiados_.at(i)[enc_apas.apa_soc] != elegida) {
            otraClase_.insert(otraClase_.begin(), colegiados_.at(i));
            colegiados_.remove(i);
        }
    colegiados_.moveTo(0);
    const bool sociedad = elegida == "J";
    sociedad_->parentWidget()->setVisible(sociedad);
    buscarSociedad_->setVisible(sociedad && editable());
    sociedad_->setText(colegiados_.isEmpty() ? QString() : colegiados_.current()[enc_apas.soc_nombre]);
    nuevoSocio_ = !sociedad;
    trasSociedad_ = false;
    if (rejillas_[Colegiados])
        recargarRejillas();
}

// With a key, the first member whose key equals the current line's gets his box written, so the
// cursor must stand on the added or edited line at the call. Without a key all five boxes are
// written. When a third member with musaat joins two others, boxes 1 and 2 keep their text and box
// 3 becomes "MUSAAT". If the first member is then removed, the other two move to boxes 1 and 2,
// and boxes 3 to 5 are emptied.
void FichaEncargo::rellenarAseguradoras(const FieldBase* clave)
{
    // The insurer of the first five members goes by place: "MUSAAT" when the member's record says so,
    // otherwise an empty box for the user to fill. A member added or edited sets only his own box; a
    // removal or a company moves the members along, so every box is written again.
    const std::array<const Text*, 5>& campos = aseguradoras();
    const Value valor = clave && !colegiados_.isEmpty() ? colegiados_.current().value(*clave) : Value();
    for (int i = 0; i < 5; ++i) {
        // A place without a member is cleared on a full rewrite and left alone when a key is
        // given. Members from the sixth on have no box.
        if (i >= colegiados_.size()) {
            if (!clave) {
                fila().set(*campos[i], "");
                aseguradorasFijas_[i] = false;
            }
            continue;
        }
        const Record& linea = colegiados_.at(i);
        if (clave && linea.value(*clave) != valor)
            continue;
        fila().set(*campos[i], linea[enc_apas.musaat] ? "MUSAAT" : "");
        aseguradorasFijas_[i] = linea[enc_apas.musaat];
        if (clave)
            return;
    }
}

// Index i here, in aseguradorasFijas_ and in colegiados_ means the same member, so these fields
// can't be reordered on their own.
const std::array<const Text*, 5>& FichaEncargo::aseguradoras()
{
    static const std::array<const Text*, 5> campos{&encargos.src_c, &encargos.src_c1, &encargos.src_c2,
                                                   &encargos.src_c3, &encargos.src_c4};
    return campos;
}

void FichaEncargo::fijarAseguradoras()
{
    // As the commission is loaded a box that holds "MUSAAT" is taken to come from the member's record.
    for (int i = 0; i < 5; ++i)
        aseguradorasFijas_[i] = !cursor().isEmpty() && fila()[*aseguradoras()[i]] == "MUSAAT";
}

// Handles the members' buttons for both classes; the class decides the picker's option, the
// messages and which card Ver opens. After a change the insurers are set first, then the page and
// the grids are refreshed.
void FichaEncargo::lineaColegiado(int operacion)
{
    // A row without a class is given F, so that it agrees with what clase() returns and with the
    // class written into the line.
    if (isBlank(fila()[encargos.apa_soc]))
        fila().set(encargos.apa_soc, "F");
    const bool sociedad = clase() == "J";
    const bool hayLinea = !colegiados_.isEmpty() && !isBlank(colegiados_.current()[enc_apas.col_id]);
    const QString codigo = fila()[encargos.codigo];
    const auto falta = [&](const QString& texto) {
        app.dialogos.mostrar({texto, "Código desconocido", Icono::Stop});
    };
    const QString socios = socios_.isEmpty() ? QString() : socios_.at(0)[soc_apa.soc_id];
    const auto escribirLinea = [&](Record& linea, const pantallas::ParticipanteElegido& elegida) {
        const QString nombre = nombreCompleto(elegida.nombre, elegida.apellido1, elegida.apellido2);
        // A member of another college is reported but still written, unlike in elegirSociedad,
        // where such a partner is left out.
        if (elegida.codCol != app.ajustes._ncolegio)
            app.dialogos.mostrar(
                {"El Colegiado " + nombre + "\n no es residente en demarcación Colegial seleccionada",
                 "Pertenencia demarcación Colegial", Icono::Aviso});
        linea.set(enc_apas.codigo, codigo);
        linea.set(enc_apas.porc_par, elegida.porcentaje);
        linea.set(enc_apas.apa_soc, clase());
        linea.set(enc_apas.col_id, elegida.codigo);
        linea.set(enc_apas.col_nombre, nombre);
        linea.set(enc_apas.soc_id, sociedad && !socios_.isEmpty() ? socios_.at(0)[soc_apa.soc_id] : QString());
        linea.set(enc_apas.soc_nombre,
                  sociedad && !socios_.isEmpty() ? socios_.at(0).value(u"soc_nombre").toText() : QString());
        linea.set(enc_apas.colegiado, elegida.colegiado);
        linea.set(enc_apas.cod_col, elegida.codCol);
        linea.set(enc_apas.musaat, elegida.musaat);
    };
    const QString opcion = sociedad ? "APA_SOCIEDAD" : "COLEGIADO";

    switch (operacion) {
    case Nueva: {
        Decimal suma;
        for (const Record& linea : colegiados_)
            suma += linea[enc_apas.porc_par];
        const auto elegida = app.registro.abrir(
            app, pantallas::selLinea,
            {.opcion = opcion, .codigo = "*", .porcentaje = Decimal(100) - suma, .sociedad = socios});
        if (nadieElegido(elegida))
            return;
        escribirLinea(anadir(colegiados_), *elegida);
        break;
    }
    case Editar: {
        if (!hayLinea) {
            falta(sociedad ? "No se ha seleccionado un Arquitecto Técnico de la Sociedad Profesional"
                           : "No se ha seleccionado un Arquitecto Técnico");
            return;
        }
        const Record& linea = colegiados_.current();
        // An edit passes the company stored in the line rather than the one loaded in socios_, and
        // "*" for class F.
        const auto elegida = app.registro.abrir(app, pantallas::selLinea,
                                                {.opcion = opcion,
                                                 .codigo = linea[enc_apas.col_id],
                                                 .porcentaje = linea[enc_apas.porc_par],
                                                 .sociedad = sociedad ? linea[enc_apas.soc_id] : QString("*")});
        if (nadieElegido(elegida))
            return;
        escribirLinea(colegiados_.current(), *elegida);
        break;
    }
    case Borrar: {
        if (!hayLinea) {
            falta(sociedad ? "No se ha seleccionado una Sociedad"
                           : "No se ha seleccionado un Arquitecto Técnico");
            return;
        }
        const QString persona = colegiados_.current()[enc_apas.col_id];
        if (app.dialogos.mostrar({"¿Desea suprimir este Arquitecto Técnico?\n\n" +
                                      colegiados_.current()[enc_apas.col_nombre].trimmed() + "\n\n",
                                  "Borrar Arquitecto Técnico", Icono::Ninguno, Botones::SiNo, Respuesta::No}) !=
            Respuesta::Si)
            return;
        for (int i = colegiados_.size() - 1; i >= 0; --i)
            if (colegiados_.at(i)[enc_apas.col_id] == persona)
                colegiados_.remove(i);
        colegiados_.moveTo(0);
        nuevoSocio_ = true;
        trasSociedad_ = false;
        break;
    }
    default:
        if (!hayLinea) {
            falta(sociedad ? "No se ha seleccionado una Sociedad"
                           : "No se ha seleccionado un Arquitecto Técnico");
            return;
        }
        const Record& linea = colegiados_.current();
        // The commission card steps aside while the member's or the company's card is open.
        apartarseMientras([&] {
            app.registro.abrir(app, sociedad ? pantallas::fichaSociedad : pantallas::fichaColegiado,
                               {Accion::Ver, sociedad ? linea[enc_apas.soc_id] : linea[enc_apas.col_id]});
        });
        return;
    }
    // A new member is matched by his id and an edited one by his member number. A removal passes
    // no key, because the members behind the removed one change place.
    if (operacion == Nueva)
        rellenarAseguradoras(&enc_apas.col_id);
    else if (operacion == Editar) {
        rellenarAseguradoras(&enc_apas.colegiado);
        // The member is found by his number, as for his insurer: the list stands on his first line.
        const Value numero = colegiados_.current().value(enc_apas.colegiado);
        for (int i = 0; i < colegiados_.size(); ++i)
            if (colegiados_.at(i).value(enc_apas.colegiado) == numero) {
                colegiados_.moveTo(i);
                break;
            }
    } else
        rellenarAseguradoras();
    refrescar();
    recargarRejillas();
    sociedad_->setText(colegiados_.isEmpty() ? QString() : colegiados_.current()[enc_apas.soc_nombre]);
    mostrarLineas(Colegiados);
}

// Replaces the class J lines with the partners of the company picked. The partners are loaded
// before a line is removed, so a company without partners leaves the present lines alone.
void FichaEncargo::elegirSociedad()
{
    const auto elegida = app.registro.abrir(
        app, pantallas::selLinea,
        {.opcion = "SOCIEDAD",
         .codigo = colegiados_.isEmpty() ? QString("*") : colegiados_.current()[enc_apas.soc_id],
         .porcentaje = 100});
    if (nadieElegido(elegida))
        return;
    cargarSocios(elegida->codigo);
    if (socios_.isEmpty())
        return;
    trasSociedad_ = true;
    for (int i = colegiados_.size() - 1; i >= 0; --i)
        if (colegiados_.at(i)[enc_apas.apa_soc] == "J")
            colegiados_.remove(i);
    std::vector<Decimal> partes;
    for (const Record& socio : socios_)
        partes.push_back(socio[soc_apa.porc_par]);
    // The shares are worked out over all the partners and read by the partner's index in socios_.
    // A partner refused below still uses up his index, so his share is not handed to the others.
    const std::vector<Decimal> reparto = repartoSociedad(partes);
    bool rechazado = false;
    for (int i = 0; i < socios_.size(); ++i) {
        const Record& socio = socios_.at(i);
        const QString nombre =
            nombreCompleto(socio[soc_apa.nombre], socio[soc_apa.apellido1], socio[soc_apa.apellido2]);
        if (socio[soc_apa.cod_col] != app.ajustes._ncolegio) {
            app.dialogos.mostrar(
                {"El Colegiado " + nombre + "\nno puede actuar en la demarcación Colegial seleccionada",
                 "Pertenencia demarcación Colegial", Icono::Stop});
            rechazado = true;
            continue;
        }
        Record& linea = anadir(colegiados_);
        linea.set(enc_apas.codigo, fila()[encargos.codigo]);
        linea.set(enc_apas.porc_par, reparto[i]);
        linea.set(enc_apas.apa_soc, clase());
        linea.set(enc_apas.col_id, socio[soc_apa.codigo]);
        linea.set(enc_apas.col_nombre, nombre);
        linea.set(enc_apas.soc_id, elegida->codigo);
        linea.set(enc_apas.soc_nombre, elegida->nombre.trimmed());
        linea.set(enc_apas.colegiado, socio[soc_apa.colegiado]);
        linea.set(enc_apas.cod_col, socio[soc_apa.cod_col]);
        linea.set(enc_apas.musaat, socio[soc_apa.musaat]);
    }
    colegiados_.moveTo(0);
    // With a refused partner the new button becomes available, so that a further member can be
    // added by hand.
    nuevoSocio_ = rechazado;
    rellenarAseguradoras();
    refrescar();
    recargarRejillas();
    // If all the partners were refused there is no line to read the name from, so the name of the
    // company picked is shown.
    sociedad_->setText(colegiados_.isEmpty() ? elegida->nombre.trimmed()
                                             : colegiados_.current()[enc_apas.soc_nombre]);
    if (QPushButton* aceptar = boton("Cmdaceptar1"))
        aceptar->setFocus();
}

} // namespace tavorix
