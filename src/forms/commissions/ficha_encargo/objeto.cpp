// Page 2 of the commission card: the object of the works, their site, the builder, the project's authors
// and the site directors.

#include "clases/controles/visible.h"
#include "clases/pantallas/directorio.h"
#include "clases/pantallas/participantes.h"
#include "clases/registro.h"
#include "clases/visor_mapa.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "platform/values/text.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/database/tablas/tarifas.h"
#include "prgs/utiles/identidad.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

namespace tavorix {
namespace {

// Builds the page for the object of the works, their site, the builder, the project's authors and
// the site directors, and handles its pickers and lists. Pickers write into the commission's row
// and then call refrescar, which brings the new values to the boxes. The commission's college ties
// the site together: it gives the province and limits the municipalities, so aplicarColegio has to
// run when the college changes. Authors and directors share lineaTecnico, which edits their
// cursors in memory.
enum Operacion { Nueva, Editar, Borrar, Ver };

// Puts the first letter of each word in upper case and the rest in lower case: "VILLA NUEVA"
// becomes "Villa Nueva". Two blanks in a row give an empty word when split, hence the check before
// the first character is touched.
QString capitalizar(const QString& texto)
{
    QStringList palabras = texto.trimmed().toLower().split(' ');
    for (QString& palabra : palabras)
        if (!palabra.isEmpty())
            palabra[0] = palabra[0].toUpper();
    return palabras.join(' ');
}

} // namespace

// The college's number is looked up as a province code. An unknown one gives an empty name, not an
// error, and callers store or show it as it comes.
QString FichaEncargo::provinciaDelColegio() const
{
    const auto colegio = app.db.first(colegios, where(colegios.cod_provin, int(fila()[encargos.colegio])));
    return colegio ? (*colegio)[colegios.provincia].trimmed() : QString();
}

// Lays the page out without the data that depends on the college: the locality list starts with no
// options and the province label empty, and aplicarColegio fills both.
void FichaEncargo::paginaObjeto()
{
    intervenciones_ = new QComboBox;
    intervenciones_->setObjectName("intervenciones");
    intervenciones_->setToolTip("Tipo Intervención Profesional/Descripción");
    intervenciones_->setMaxVisibleItems(13);
    // The blank first row stands for no choice. elegirIntervencion ignores row 0, so the
    // descriptions have to start at row 1.
    intervenciones_->addItem(QString());
    for (const Record& tipo : app.db.select(interven, where(interven.grupo, "1").orderBy(interven.codi)))
        intervenciones_->addItem(tipo[interven.descrip].trimmed());
    intervenciones_->setMinimumWidth(anchoPara(*intervenciones_, 50));
    connect(intervenciones_, &QComboBox::activated, this, &FichaEncargo::elegirIntervencion);

    Campo localidad = lista("Localidad", encargos.cod_muni, {});
    localidad.control->setObjectName("municipio");
    municipio_ = qobject_cast<QComboBox*>(localidad.control);
    // Leaving the locality takes the municipality it shows, also one the user passed by without changing it.
    alSalir(encargos.cod_muni, [this] { elegirMunicipio(); });

    provincia_ = new QLabel;
    provincia_->setObjectName("E_provincia");
    provincia_->setFrameShape(QFrame::StyledPanel);
    provincia_->setMinimumWidth(anchoPara(*provincia_, 20));

    Campo postal = campo("C. P.", encargos.e_dp);
    soloCifras(control(encargos.e_dp), 5);
    QToolButton* botonCp = botonCodigoPostal("Botoncp1", [this] { buscarCodigoPostal(); });
    QToolButton* mapa = botonDeMapa("Cmdmaps1", [this] {
        // The address is put together at the click, so it follows what the row and the province
        // label hold at that moment.
        const Record& e = fila();
        const QString direccion = e[encargos.e_sigla] + ' ' + e[encargos.emplazam].trimmed() + ", " +
                                  e[encargos.e_num].trimmed() + ", " + e[encargos.e_muni].trimmed() + ", " +
                                  provincia_->text().trimmed() + ", España";
        verEnMapa(app, {direccion.toUpper(), e[encargos.e_dp]}, app.mapas);
    });

    // The groups of a reference may be typed apart; it is kept without the blanks.
    auto* referencia = new CajaTexto(20);
    // The limit leaves room for the blanks between groups: "1234567 AB1234C 0001 DE" is 23
    // characters as typed and 20 once comprobarCatastro has removed them.
    referencia->setMaxLength(30);
    // The object is usually completed after the intervention's text: the caret goes after what it holds.
    auto* textoObjeto = new CajaTexto(encargos.ob_trabajo.width());
    Campo objeto = enlazar("Objeto", encargos.ob_trabajo, textoObjeto, {alFinalAlEntrar(textoObjeto)});
    Campo catastro = enlazar("Referencia catastral", encargos.ref_cat, referencia,
                             {{}, [this] { return comprobarCatastro(); }});
    catastro.control->setObjectName("RefCatastral");

    Campo constructor = campo("Constructor", encargos.construc);
    QToolButton* buscarConstructor =
        botonDeCampo("cmdContrata", "edit-find", "Seleccionar Constructor", [this] { elegirConstructor(); });

    const NumberFormat numeros = app.ajustes.numeros();
    const std::vector<Columna> columnas{
        {"Nombre", "nombre", 30},
        {"Titulación", "titulo", 18},
        // The member number reads with its thousands point: 4.321.
        {"Nº Col.", "ncolegiado", 7,
         [numeros](const Record& r) { return numeros.format(r.value(u"ncolegiado").toNumber(), 0); }},
        {"Función", "cometido", 18}};
    rejillas_[Autores] = new RejillaLineas(autores_, columnas, numeros);
    rejillas_[Autores]->setObjectName("Grid3");
    rejillas_[Directores] = new RejillaLineas(directores_, columnas, numeros);
    rejillas_[Directores]->setObjectName("Grid4");
    for (Lineas cual : {Autores, Directores})
        connect(rejillas_[cual], &RejillaLineas::filaCambiada, this, &FichaEncargo::refrescarBotones);

    pagina(
        "Objeto",
        Form{
            Group{" OBJETO DEL ENCARGO", Form{Row{{"Tipo Intervención", intervenciones_}}, Row{objeto}}},
            Group{"Emplazamiento de la obra",
                  Form{Row{sigla(encargos.e_sigla), campo("Emplazamiento", encargos.emplazam),
                           campo("Nº", encargos.e_num), campo("Piso", encargos.e_piso),
                           campo("Puerta", encargos.e_puerta)},
                       Row{{postal.etiqueta, junto(postal.control, botonCp)},
                           localidad,
                           {"Provincia", provincia_},
                           {{}, mapa}},
                       Row{catastro, {constructor.etiqueta, junto(constructor.control, buscarConstructor)}}}},
            Group{"Autor del Proyecto y/o Estudio Seguridad",
                  Form{conBotones(Autores, "Cmd_lineas_proy", {"Nuevo ", "Editar ", "Borrar", "Ver Detalle"})}},
            Group{"Director/es de Obra", Form{conBotones(Directores, "Cmd_lineas_director",
                                                         {"Nuevo ", "Editar ", "Borrar ", "Ver Detalle"})}},
        });
    control(encargos.ob_trabajo)->widget()->setObjectName("Objeto_trabajo");
    control(encargos.e_sigla)->widget()->setObjectName("Combo_sigla1");
    control(encargos.emplazam)->widget()->setObjectName("E_domicilio");
    control(encargos.e_num)->widget()->setObjectName("E_numero");
    control(encargos.e_dp)->widget()->setObjectName("E_codPostal");
    control(encargos.construc)->widget()->setObjectName("Constructor");
}

// Replaces the whole object text with the description chosen, in an editable card only. The
// parameter hides the method of the same name, which is why the row is reached through
// this->fila().
void FichaEncargo::elegirIntervencion(int fila)
{
    if (fila <= 0 || !editable())
        return;
    this->fila().set(encargos.ob_trabajo, intervenciones_->itemText(fila));
    // The box has to show the new text before the caret is placed, as the position is taken from
    // what the box holds.
    refrescar();
    enfocar(encargos.ob_trabajo);
    if (auto* objeto = qobject_cast<QLineEdit*>(control(encargos.ob_trabajo)->widget()))
        objeto->setCursorPosition(objeto->text().trimmed().size());
}

void FichaEncargo::aplicarColegio()
{
    // The site lies in the commission's college: its province, the municipalities offered and the college's
    // own boxes of the economic page follow the college, also when a copy brings another one.
    const int colegio = fila()[encargos.colegio];
    // The code is stored and the text shown carries both: code 123 named Villa reads "Villa
    // (123)".
    std::vector<Lista::Opcion> municipios;
    for (const Record& m : app.db.select(munici, where(munici.provincia, colegio).orderBy(munici.cod_muni)))
        municipios.push_back(
            {m[munici.cod_muni], m[munici.nombre].trimmed() + "  (" + m[munici.cod_muni] + ')'});
    if (auto* lista = dynamic_cast<Lista*>(municipio_))
        lista->setOpciones(municipios);
    provincia_->setText(provinciaDelColegio());
    // These boxes are shown for college 6 and hidden for the others. A box that has no control is
    // passed over.
    for (const FieldBase* propia :
         std::initializer_list<const FieldBase*>{&encargos.opc_otros, &encargos.dom_banco})
        if (Control* casilla = control(*propia))
            casilla->widget()->setVisible(colegio == 6);
}

// Copies the name that goes with the municipality's code into the row. The code must also belong
// to the college's province; if no municipality matches, the name already stored stays, while the
// province is written in either case.
void FichaEncargo::elegirMunicipio()
{
    const QString codigo = fila()[encargos.cod_muni];
    if (const auto m = app.db.first(
            munici, where(munici.cod_muni, codigo).also(munici.provincia, int(fila()[encargos.colegio]))))
        fila().set(encargos.e_muni, (*m)[munici.nombre].trimmed());
    fila().set(encargos.e_provi, provinciaDelColegio());
    refrescar();
}

// Fills municipality, postcode and municipality code together from the place picked. No pick, or
// one with a blank municipality, changes nothing.
void FichaEncargo::buscarCodigoPostal()
{
    const QString mostrado = fila()[encargos.e_muni];
    const auto lugar = app.registro.abrir(app, pantallas::buscarcp, {fila()[encargos.e_dp], mostrado, true});
    if (!lugar || isBlank(lugar->municipio))
        return;
    // A place counts as the same if its name matches apart from case and outer blanks, or if its
    // code is the one stored. The spelling shown is then kept: "Villa Nueva" survives a result of
    // "VILLA NUEVA". This has to be settled before cod_muni is overwritten below, or the codes
    // would match each time.
    const bool mismo = lugar->municipio.trimmed().toUpper() == mostrado.trimmed().toUpper() ||
                       lugar->codigoMusaat.trimmed() == fila()[encargos.cod_muni].trimmed();
    fila().set(encargos.e_muni, mismo ? mostrado : capitalizar(lugar->municipio));
    fila().set(encargos.e_dp, lugar->codigoPostal.trimmed());
    fila().set(encargos.cod_muni, lugar->codigoMusaat.trimmed());
    refrescar();
}

// Returns whether the reference may stay. It is first put in upper case without blanks, in the box
// and in the row alike, so that the two agree. An empty reference, or a card that can't be edited,
// is accepted without a check.
bool FichaEncargo::comprobarCatastro()
{
    auto* caja = qobject_cast<QLineEdit*>(control(encargos.ref_cat)->widget());
    const QString referencia = caja->text().toUpper().remove(' ');
    if (referencia != caja->text()) {
        caja->setText(referencia);
        fila().set(encargos.ref_cat, referencia);
    }
    if (referencia.isEmpty() || !editable())
        return true;
    // A result of 1 is a valid reference, 0 an incorrect one, and anything else is treated as
    // incomplete. The last two don't refuse it outright: the user's answer becomes the result.
    const int valida = validarReferenciaCatastral(referencia);
    if (valida == 1)
        return true;
    const QString pregunta = valida == 0
                                 ? "La referencia catastral introducida es incorrecta\n¿Desea mantenener "
                                   "dicha referencia"
                                 : "La referencia catastral introducida es incompleta.\nDebe contener 20 "
                                   "caracteres\n¿Desea mantenener dicha referencia";
    return app.dialogos.preguntar(pregunta, "Referencia catastral");
}

// Stores the builder's name in the row, not his code. A blank code from the search, or one without
// a record, leaves the present builder as he is.
void FichaEncargo::elegirConstructor()
{
    const QString codigo =
        app.registro.abrir(app, pantallas::buscarC, {"CONTRATA", std::nullopt, "VRContratasLista"});
    if (isBlank(codigo))
        return;
    // The first five characters of the code returned are the key of the builder's record.
    if (const auto constructor = app.db.first(contrata, where(contrata.codigo, codigo.left(5)))) {
        fila().set(encargos.construc, (*constructor)[contrata.c_nombre]);
        refrescar();
    }
}

// Edits the authors or the directors; both lists are read and written through the fields of
// enc_proy, so their tables must keep those fields alike. Nueva, Editar and Borrar end by
// reloading the grids, while Ver and a cancelled picker return earlier because no line has
// changed.
void FichaEncargo::lineaTecnico(Lineas cual, int operacion)
{
    Cursor& lineas = *lineas_[cual];
    const bool autores = cual == Autores;
    const bool hayLinea = !lineas.isEmpty() && !isBlank(lineas.current()[enc_proy.tecnico_id]);
    const QString titulo = autores ? "Autor de Proyecto desconocido" : "Director de Obra desconocido";
    const auto escribirLinea = [&](Record& linea, const pantallas::ParticipanteElegido& elegida) {
        linea.set(enc_proy.codigo, fila()[encargos.codigo]);
        linea.set(enc_proy.tecnico_id, elegida.codigo);
        linea.set(enc_proy.nombre, elegida.nombre);
        linea.set(enc_proy.tabla_apas, elegida.tablaApas);
        linea.set(enc_proy.titulo, elegida.titulo);
        linea.set(enc_proy.ncolegiado, elegida.colegiado);
        linea.set(enc_proy.col_prof, elegida.colegioProfesional);
        linea.set(enc_proy.cometido, elegida.funcion);
    };
    const QString tipo = autores ? "P" : "D";

    switch (operacion) {
    case Nueva: {
        // The picker starts with the function of the list's current line, so several people with
        // the same function can be entered in a row.
        const auto elegida =
            app.registro.abrir(app, pantallas::selTecnico,
                               {.opcion = "TECNICO",
                                .codigo = "*",
                                .porcentaje = 0,
                                .titulacion = " ",
                                .funcion = lineas.isEmpty() ? QString() : lineas.current()[enc_proy.cometido],
                                .tipoFuncion = tipo});
        if (!elegida || leadingNumber(elegida->codigo.trimmed()) == 0)
            return;
        Record& linea = lineas.append();
        // The table's new record goes in first and the picked values over it. The other way round,
        // the starting values would overwrite the pick.
        linea.copyFrom(app.db.newRecord(*lineas.table()));
        escribirLinea(linea, *elegida);
        break;
    }
    case Editar: {
        if (!hayLinea) {
            app.dialogos.mostrar({autores ? "No se ha seleccionado un Autor de Proyecto"
                                          : "No se ha seleccionado un Director de Obra",
                                  titulo, Icono::Pregunta});
            return;
        }
        const Record& linea = lineas.current();
        const auto elegida = app.registro.abrir(app, pantallas::selTecnico,
                                                {.opcion = "TECNICO",
                                                 .codigo = linea[enc_proy.tecnico_id],
                                                 .porcentaje = 0,
                                                 .titulacion = linea[enc_proy.titulo],
                                                 .colegiado = linea[enc_proy.ncolegiado],
                                                 .tablaApas = linea[enc_proy.tabla_apas],
                                                 .funcion = linea[enc_proy.cometido],
                                                 .tipoFuncion = tipo});
        if (!elegida || leadingNumber(elegida->codigo.trimmed()) == 0)
            return;
        escribirLinea(lineas.current(), *elegida);
        break;
    }
    case Borrar: {
        if (!hayLinea) {
            app.dialogos.mostrar(
                {autores ? "No se ha seleccionado Autor de Proyecto" : "No se ha seleccionado Director de obra",
                 autores ? titulo : "Director de obra desconocido", Icono::Stop});
            return;
        }
        const Record& linea = lineas.current();
        // Taken as a copy, like the table flag below, because linea refers to a line that the loop
        // removes while both are still being compared.
        const QString persona = linea[enc_proy.tecnico_id];
        // Technicians and members number their codes apart: the same code in the other table is another man.
        const bool miembro = linea[enc_proy.tabla_apas];
        const QString pregunta = QString(autores ? "¿Desea suprimir este Autor de Proyecto"
                                                 : "¿Desea suprimir este Director de Obra") +
                                 "\n\n" + linea[enc_proy.nombre].trimmed() + '\n' +
                                 linea[enc_proy.titulo].trimmed() + "\n\n";
        if (app.dialogos.mostrar({pregunta, autores ? "Borrar Autor de Proyecto" : "Borrar Director de Obra",
                                  Icono::Ninguno, Botones::SiNo, Respuesta::No}) != Respuesta::Si)
            return;
        // Id and table must both match: removing member 14 takes all his lines and leaves
        // technician 14 in the list. Going backwards keeps the indexes still to be visited valid.
        for (int i = lineas.size() - 1; i >= 0; --i)
            if (lineas.at(i)[enc_proy.tecnico_id] == persona && lineas.at(i)[enc_proy.tabla_apas] == miembro)
                lineas.remove(i);
        lineas.moveTo(0);
        break;
    }
    default: {
        if (!hayLinea) {
            app.dialogos.mostrar({"No se ha seleccionado un Técnico", autores ? titulo : "Técnico desconocido",
                                  Icono::Pregunta});
            return;
        }
        // A technician taken from the members is a member: his own card shows him.
        const Record& linea = lineas.current();
        // The flag also decides which table the id belongs to, so the card and the id have to be
        // chosen by the same line.
        app.registro.abrir(app,
                           linea[enc_proy.tabla_apas] ? pantallas::fichaColegiado : pantallas::fichaTecnico,
                           {Accion::Ver, linea[enc_proy.tecnico_id]});
        return;
    }
    }
    recargarRejillas();
    mostrarLineas(cual);
}

} // namespace tavorix
