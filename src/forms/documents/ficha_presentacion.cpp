/*
 * Builds and runs the card of a presentation sheet: a tree of models on the left and, on the
 * right, the sheet's name, its date and one page of boxes for the chosen model. One table of
 * entries feeds both the building of the pages and the rules that enable their boxes. A click in
 * the tree goes through elegirNodo to mostrarModelo, which keeps the current model, writes its
 * name and type into the row when asked, turns the page and reapplies the rules. The stored
 * concept and type lead back from a record to its model when a sheet is opened, discarded or
 * swapped for another.
 */
#include "forms/documents/ficha_presentacion.h"

#include "clases/controles/cajas.h"
#include "clases/controles/visible.h"
#include "clases/pantallas/impresion.h"
#include "clases/registro.h"
#include "forms/documents/arbol_modelos.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/vistas/documentos.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tavorix {
namespace {

// Pages count from 1 and the tab widget's indexes from 0, so page n stands at index n - 1: page 6
// is index 5, and the blank page 12 is index 11.
constexpr int numeroDePaginas = 12; // the last one shows nothing, until a model is chosen

/// An entry of a page: a tick box, a copy count, or "Otros" with its text.
struct Entrada {
    int pagina;
    const char* etiqueta;
    // Both this and `texto` name columns of `presenta`. The boxes are found again by these same
    // names as object names when the rules enable them.
    const char* campo;
    const char* texto = nullptr; ///< the text of "Otros"
};

// The order of the entries within a page is the order of its rows. The kind of control is not
// written here: construirPagina takes it from the type of the column. The list is built at the
// first call and lasts as long as the program, so references to it stay valid.
const std::vector<Entrada>& entradas()
{
    static const std::vector<Entrada> lista{
        {1, "Proyecto de ejecución o documentación que acredite su existencia (Resumen Presupuesto)",
         "adproyecto"},
        {1, "Oficio o comunicación de la Dirección de la Ejecución de la Obra", "adoficio"},
        {1, "Estudio y Análisis de Proyecto", "adestudio"},
        {1, "Otros", "adotros", "adotrostxt"},
        {2, "Oficio o comunicación de la Dirección de la Obra (En su caso)", "apoficio"},
        {2, "Nº de ejemplares presentados", "apejemplar"},
        {2, "Otros", "apotros", "apotrostxt"},
        {3, "Nota de Encargo de conjunta a otro encargo de intervencion profesional", "arencargoc"},
        {3, "Proyecto o Documentación que acredite su existencia ", "arproyecto"},
        {3, "Nº de ejemplares presentados", "arejemplar"},
        {3, "Otros", "arotros", "arotrostxt"},
        {4, "Nota de Encargo de conjunta a otro encargo de intervencion profesional", "acencargoc"},
        {4, "Plan de Seguridad y Salud objeto de la aprobación del Plan (Ejemplar para el Colegio)", "acplan"},
        {4, "Nº de ejemplares de Actas de Aprobación del Plan de Seguridad y Salud presentados.", "acacta"},
        {4, "Otros", "acotros", "acotrostxt"},
        {5, "Nº de ejemplares presentados.", "aiejemplar"},
        {5, "Otros", "aiotros", "aiotrostxt"},
        {6, "Acta de replanteo o comienzo de obra (Según artº 13 de la L.O.E.)", "eecomienzo"},
        {6, "Final de obra parcial de fase/s completa/s y terminada/s de la misma. (Artº 6 de la L.O.E.)",
         "eefinalp"},
        {6, "Nº de ejemplares de Certificado final de obra", "eefejempla"},
        {6, "Copia del Libro de Ordenes", "eeflibro"},
        {6, "Ficha de Estadística", "eefficha"},
        {6, "Acta de Recepción parcial de obra de edificación correspondiente a fase/s terminada/s", "eefacta"},
        {6, "Certificación parcial de las obras ejecutadas", "eefcertifi"},
        {6, "Otros", "eeotros", "eeotrostx"},
        {7, "Copia de la Licencia Municipal", "edlicencia"},
        {7, "Acta de Replanteo o Comienzo de Obra", "edacta"},
        {7, "Final de obra parcial de la fase completa y terminada de la misma", "edfinalp"},
        {7, "Otros", "edotros", "edotrostxt"},
        {8, "Plan de Seguridad y Salud objeto de aprobación (Ejemplar para el Colegio)", "ecplan"},
        {8, "Nº de ejemplares del Acta de Aprobación de/de los Plan/es de Seguridad y Salud.", "ecactas"},
        {8, "Otros", "ecotros", "ecotrostxt"},
        {9, "Ficha de Estadística de final de obra", "feficha"},
        {9, "Regularización de obra (En su caso)", "feregula"},
        {9, "Nº de ejemplares de Certificado final de la Dirección obra", "feejemplar"},
        {9, "Acta de Recepción de la obra según L.O.E.", "feacta"},
        {9, "Liquidación final de las unidades de obra ejecutadas y Certificado del coste real de la Obra.",
         "feliquida"},
        {9, "Copia del Libro de Ordenes", "felibro"},
        {9, "Otros", "feotros", "feotrostxt"},
        {10, "Ficha de Estadística de final de obra", "fdficha"},
        {10, "Regularización del expediente (en su caso)", "fdregula"},
        {10, "Nº de ejemplares de Certificado final de la Dirección obra", "fdejemplar"},
        {10, "Plano finales de la obra", "fdplanos"},
        {10, "Certificado del coste real de la Obra.", "fdliquida"},
        {10, "Libro de Ordenes (Original)", "fdlibro"},
        {10, "Otros", "fdotros", "fdotrostxt"},
        {11, "Comunicación de la finalización de la coordinación de seguridad y salud en fase de ejecución",
         "fcfinal"},
        {11, "Libro de Incidencias (Original)", "fclibroi"},
        {11, "Otros", "fcotros", "fcotrostxt"},
    };
    return lista;
}

// The name must be a column of `presenta`, since the result of the lookup is dereferenced at once.
// A new entry in the table above therefore needs its column first.
const FieldBase& campoDe(const char* nombre)
{
    return *presenta.field(QString::fromLatin1(nombre));
}

/// The boxes that "Final de obra parcial" governs on page 6.
const char* const dependientes[] = {"eefejempla", "eeflibro", "eefficha", "eefacta", "eefcertifi"};

} // namespace

// One description, built at first use, serves the opening, the count behind the "Otras" button and
// the list to choose from, so that all three look at the same table, code and view.
const RegistrosDeEncargo& FichaPresentacion::clase()
{
    static const RegistrosDeEncargo hojasDePresentacion{
        presenta,
        presenta.cod_hoja,
        vrhoja_presentacion,
        "No hay Hoja de Presentación para el Encargo seleccionado",
        "Encargo sin Hoja de Presentación",
        "No hay Hoja de Presentación para el Encargo seleccionado\n¿Desea realizar una Hoja de Presentación?",
        "ERROR\nNo se ha encontrado la Hoja de Presentación solicitada",
        "ERROR\nNo se ha encontrado la Hoja de Presentación solicitada",
        "Hoja de Presentación no encontrada",
        {"vrhoja_presentacion",
         {{{"cod_hoja", "Nº Orden"}, {"Fecha", "Fecha"}, {"concepto", "Hoja de Presentación de Documentos"}}},
         {},
         {},
         "Seleccionar Hoja de Presentación de Documentos"}};
    return hojasDePresentacion;
}

// The commission has to be found before the base class is built, because the base takes it in its
// constructor. Hence the preparation in the arguments of a delegated constructor.
FichaPresentacion::FichaPresentacion(Contexto& app, const Apertura& apertura)
    : FichaPresentacion(app, prepararApertura(app, apertura, clase()))
{}

FichaPresentacion::FichaPresentacion(Contexto& app, const AperturaEncargo& preparada)
    : FichaSobreEncargo(
          app, presenta, preparada,
          {.lista = "VRPRESENTACIONLISTA", .campo = &presenta.cod_hoja, .huecos = true, .verSinCodigo = true})
{
    setObjectName("FormHojas");
    setAyuda("Hoja de Presentación");
    // With nothing to open, the construction ends here and `arbol_` stays null, a case that
    // descartar() tests for.
    if (!abrirEncargo(preparada))
        return;
    const Record& e = encargoCursor_.current();
    catalogo_ = leerCatalogo(app.db, "P");
    // A new sheet starts from what the commission already says. The contract tick needs text
    // beyond blanks in `mcontrato`. The ticks of later pages, such as `feficha` on page 9, are
    // preset too, whichever model is chosen afterwards.
    if (accion() == Accion::Nuevo) {
        fila().set(presenta.cod_expte, encargo_);
        fila().set(presenta.colegio, app.ajustes._ncolegio);
        fila().set(presenta.cobro_col, e[encargos.cobro_col]);
        fila().set(presenta.a_nota, true);
        fila().set(presenta.a_contrato, !e[encargos.mcontrato].trimmed().isEmpty());
        fila().set(presenta.a_minuta, e[encargos.cobro_col]);
        fila().set(presenta.adestudio, e[encargos.estudio]);
        fila().set(presenta.feficha, e[encargos.f_o_estadi]);
    }
    const QString titulo = e[encargos.titulo].trimmed();
    setWindowTitle(titulo.isEmpty() ? "Hoja de Presentación   [Nuevo]" : "Hoja de Presentación: " + titulo);

    // The pages must be added in ascending order: their position among the tabs is what
    // mostrarModelo and paginaMostrada count on.
    for (int n = 1; n <= numeroDePaginas; ++n) {
        // The page's rows line up with the class box above them: its own sheet adds no margin of its own.
        QWidget* contenido = construirPagina(n);
        contenido->layout()->setContentsMargins(0, 0, 0, 0);
        Form form{};
        form.lineas.push_back(contenido);
        pagina(QString::number(n), form);
    }
    arbol_ = new ArbolModelos;
    // Wide enough for the longest sheet's name: they all begin alike and differ at the end.
    arbol_->setMinimumWidth(arbol_->fontMetrics().averageCharWidth() * 66);
    connect(arbol_, &ArbolModelos::elegido, this, &FichaPresentacion::elegirNodo);
    Form cabecera{};
    Campo modelo = campo("Clase de Hoja:", presenta.concepto);
    cabecera.lineas.push_back(Row{modelo});
    cabecera.lineas.push_back(Row{campo("Fecha de presentación:", presenta.fecha)});
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(cabecera.construir());
    // The tabs leave the card's own vertical layout to stand under the header, with the tree
    // beside both. Removing a widget from a layout does not delete it. The new body goes in at
    // index 1, which keeps the row of buttons as item 0, where it is looked for further down.
    auto* marco = qobject_cast<QVBoxLayout*>(layout());
    marco->removeWidget(paginas());
    derecha->addWidget(paginas(), 1);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(arbol_);
    cuerpo->addLayout(derecha, 1);
    marco->insertLayout(1, cuerpo, 1);

    auto* otras = nuevoBoton("cmdBuscar", "Otras", "edit-find");
    otras->setToolTip("Hojas de presentación");
    otras->setStatusTip("Ver otras hojas de presentación");
    // With a single sheet there is no other to go to, and a new one is not stored yet, so the
    // button shows only from two sheets up.
    mostrarSi(otras, accion() != Accion::Nuevo && contarRegistros(app, clase(), encargo_) > 1);
    connect(otras, &QPushButton::clicked, this, &FichaPresentacion::otrasHojas);
    if (auto* fila = qobject_cast<QHBoxLayout*>(marco->itemAt(0)->layout()))
        fila->insertWidget(2, otras);

    arbol_->cargar(catalogo_, raizPresentacion);
    paginas()->setCurrentIndex(numeroDePaginas - 1);
    // The concept and the type together identify the model. The result is empty when the catalogue
    // holds no such pair.
    const std::optional<Modelo> propio = modeloDe(catalogo_, fila()[presenta.concepto], fila()[presenta.tipo]);
    if (accion() == Accion::Nuevo || fila()[presenta.tipo].trimmed().isEmpty()) {
        // The first two branches open, so that the user sees where to choose the sheet's model.
        for (int i = 0; i < std::min(2, arbol_->topLevelItemCount()); ++i)
            arbol_->topLevelItem(i)->setExpanded(true);
        // The first node is shown without writing it: the row keeps its concept and type as they
        // are until the user picks a node.
        if (QTreeWidgetItem* primero = arbol_->topLevelItem(0)) {
            arbol_->setCurrentItem(primero);
            mostrarModelo(modeloPorClave(catalogo_, arbol_->clave(primero)), false);
        }
    } else {
        arbol_->expandAll();
        if (propio)
            arbol_->seleccionar(propio->key);
        // Called even when no model was found: `actual_` is then empty and the blank page set
        // above stays on show.
        mostrarModelo(propio, false);
    }
    // Only a stored sheet being edited asks before its model changes. On a new one the user may
    // try several models without being questioned.
    mensaje_ = accion() == Accion::Editar;

    alAceptar([this] { aceptarCerrando(); });
    // Leaving the card and deleting the record both answer the commission's code, not the sheet's.
    alSalir(presenta.cod_expte);
    eliminadoDevuelveEncargo(presenta.cod_expte);
    if (accion() != Accion::Borrar)
        alImprimir([this] { imprimirHoja(); });
    // Shown to a reader too: the print, the Word document and the other records of the commission.
    for (const char* nombre : {"Cmdimprimir1", "Cmdword1"})
        conservarAlLeer(boton(nombre));
    conservarAlLeer(otras);
    mostrarValidar();
    resize(1100, 560);
}

bool FichaPresentacion::campoEditable(const FieldBase& campo) const
{
    // The kind of sheet is the chosen model's name: it is read, never typed.
    return &campo != &presenta.concepto && FichaSobreEncargo::campoEditable(campo);
}

// Pages 1 to 5 open with the same three ticks, so those columns have a box on each of the five.
// Pages 6 to 11 open with one tick, held in `e_minuta` up to page 8 and in `f_minuta` from page 9
// on. The page's own entries follow.
QWidget* FichaPresentacion::construirPagina(int numero)
{
    Form form{};
    if (numero <= 5)
        for (const auto& [etiqueta, nombre] :
             {std::pair{"Nota de Encargo de intervencion profesional", &presenta.a_nota},
              std::pair{"Contrato", &presenta.a_contrato},
              std::pair{"Propuesta de Minuta", &presenta.a_minuta}})
            form.lineas.push_back(Row{campo(QString::fromUtf8(etiqueta), *nombre)});
    else if (numero <= 11)
        form.lineas.push_back(
            Row{campo("Propuesta de Minuta", numero <= 8 ? presenta.e_minuta : presenta.f_minuta)});
    for (const Entrada& e : entradas()) {
        if (e.pagina != numero)
            continue;
        // An entry with a text is tested for first and puts tick and text in one row. Otherwise
        // the column's type decides: a number gets a count box, which is given 10^width - 1, the
        // largest number of that many digits (99 for a width of 2), and the rest get the usual
        // control.
        const FieldBase& c = campoDe(e.campo);
        if (e.texto) {
            Campo texto = campo({}, campoDe(e.texto));
            texto.control->setMaximumWidth(260);
            form.lineas.push_back(Row{campo(QString::fromUtf8(e.etiqueta), c), texto});
        } else if (c.type() == Value::Type::Number) {
            // A count stands in the column of the ticks, its long caption after it, so that the ticks do not
            // move right with the caption and the page keeps to the screen.
            Campo cuenta = enlazar({}, c, new CajaCuenta(int(std::pow(10, c.width())) - 1));
            auto* rotulo = new QLabel(QString::fromUtf8(e.etiqueta));
            // The buddy is also how aplicarReglas finds which caption belongs to a count, to grey
            // both together.
            rotulo->setBuddy(cuenta.control);
            form.lineas.push_back(Row{{{}, junto(cuenta.control, rotulo)}});
        } else
            form.lineas.push_back(Row{campo(QString::fromUtf8(e.etiqueta), c)});
    }
    // Page 12 matches none of the cases above, and an empty label gives its form a row to build.
    if (form.lineas.empty())
        form.lineas.push_back(new QLabel);
    return form.construir();
}

// Were there no current tab, Qt's index would be -1 and the answer 0, which the range check in
// imprimirHoja turns down.
int FichaPresentacion::paginaMostrada() const
{
    return paginas()->currentIndex() + 1;
}

// A node without options is only a branch of the tree. Choosing one while writing blanks the
// concept and the type, and reglas() then refuses the save until a real model is picked.
void FichaPresentacion::mostrarModelo(const std::optional<Modelo>& modelo, bool escribirConcepto)
{
    actual_ = modelo;
    const bool esModelo = modelo && modelo->opciones;
    if (escribirConcepto) {
        fila().setValue(presenta.concepto, esModelo ? modelo->concepto : QString());
        fila().setValue(presenta.tipo, esModelo ? modelo->tipo : QString());
    }
    // A model whose page is outside 1 to 11 leaves the page on show as it was. One with page 6
    // turns to index 5.
    if (modelo && modelo->pagina >= 1 && modelo->pagina < numeroDePaginas)
        paginas()->setCurrentIndex(modelo->pagina - 1);
    // This disables the current tab, so it has to come after the page is turned. The row is
    // likewise written before the refresh, which then shows the new name.
    if (accion() == Accion::Ver && esModelo)
        paginas()->currentWidget()->setEnabled(false);
    refrescar();
    aplicarReglas();
}

// The row is the reference here, not `actual_`. If its concept and type match no model, the tree's
// selection is left alone and `actual_` becomes empty.
void FichaPresentacion::mostrarModeloPropio()
{
    const std::optional<Modelo> propio = modeloDe(catalogo_, fila()[presenta.concepto], fila()[presenta.tipo]);
    arbol_->expandAll();
    if (propio)
        arbol_->seleccionar(propio->key);
    mostrarModelo(propio, false);
}

void FichaPresentacion::descartar()
{
    // The base goes first, so that the row has its earlier concept and type back before they are
    // used to look the model up.
    FichaSobreEncargo::descartar();
    // A model clicked and then taken back leaves the record under its own again: its page, its node, and the
    // template it prints with.
    if (arbol_ && editable() && !cursor().isEmpty())
        mostrarModeloPropio();
}

void FichaPresentacion::elegirNodo(const QString& key)
{
    const std::optional<Modelo> elegido = modeloPorClave(catalogo_, key);
    // The question comes until it is answered yes. A no returns tree and page to the record's own
    // model and leaves `mensaje_` set, so the next click asks again; a yes clears it, and later
    // changes go through unasked.
    if (mensaje_ && editable()) {
        if (!app.dialogos.preguntar(
                "Ha cambiado a otra opción de presentación de Documento\n¿Desea modificar la "
                "anterior opción por la nueva elegida?",
                "Cambio de opción", Icono::Aviso)) {
            mostrarModeloPropio();
            return;
        }
        mensaje_ = false;
    }
    arbol_->seleccionar(key);
    // In VER the tree only shows other models' pages; nothing is written.
    mostrarModelo(elegido, editable());
    arbol_->setFocus();
}

void FichaPresentacion::aplicarReglas()
{
    // On a card that is only read, the rules must not enable boxes that were disabled for reading.
    if (!editable())
        return;
    // Each "Otros" text is open only while its tick is on: `adotrostxt` follows `adotros`.
    for (const Entrada& e : entradas())
        if (e.texto)
            for (QWidget* caja : findChildren<QWidget*>(QString::fromLatin1(e.texto)))
                caja->setEnabled(fila().value(campoDe(e.campo)).toLogical());
    const bool parcial = fila()[presenta.eefinalp];
    for (const char* nombre : dependientes)
        for (QWidget* caja : findChildren<QWidget*>(QString::fromLatin1(nombre))) {
            caja->setEnabled(parcial);
            // A count's caption stands apart from its box, and goes grey with it.
            for (QLabel* rotulo : findChildren<QLabel*>())
                if (rotulo->buddy() == caja)
                    rotulo->setEnabled(parcial);
        }
}

void FichaPresentacion::alRefrescar()
{
    // However the row came to be on show, typed or taken back, its ticks govern the boxes they enable.
    aplicarReglas();
}

void FichaPresentacion::alMostrar()
{
    FormPlantilla::alMostrar();
    // The tree decides the page. With the tabs in sight the user could turn to a page that is not
    // the model's.
    paginas()->tabBar()->hide();
    aplicarReglas();
    alArbol();
}

void FichaPresentacion::alActivarse()
{
    // Back on the card from another window, the user starts again from the tree; the box he was in is left, as
    // any box is, so what he typed there is kept.
    alArbol();
}

void FichaPresentacion::alArbol()
{
    // The tree takes the keyboard, and then the code box when the user is to type the code.
    arbol_->setFocus();
    // The code box is focused after the tree, so that it keeps the keyboard when both ask for it.
    if (codigoATeclear())
        enfocar(presenta.cod_hoja);
}

void FichaPresentacion::alCambiar(const FieldBase& campo)
{
    FormPlantilla::alCambiar(campo);
    // Only ticks govern other boxes, so a change in a count, a text or the date needs no new pass
    // over the rules.
    if (campo.type() == Value::Type::Logical)
        aplicarReglas();
}

bool FichaPresentacion::reglas()
{
    // The name cannot be typed, so the user is sent to the tree, the one place where it can be
    // filled.
    if (fila()[presenta.concepto].trimmed().isEmpty()) {
        app.dialogos.error("Hoja de Presentación de Documentos desconocida", "Faltan datos");
        arbol_->setFocus();
        return false;
    }
    if (fila()[presenta.fecha].isEmpty()) {
        app.dialogos.error("Fecha desconocida", "Faltan datos");
        enfocar(presenta.fecha);
        return false;
    }
    return true;
}

void FichaPresentacion::escribir()
{
    // The sheet and its commission's flag are stored together, on every save.
    cursor().write();
    // Without a commission row there is no flag to set, and the sheet alone is stored.
    if (encargoCursor_.isEmpty())
        return;
    encargoCursor_.current().rewrite(encargos.hoja_pres, true);
    encargoCursor_.write();
}

void FichaPresentacion::otrasHojas()
{
    if (!completarEdicion())
        return;
    // A yes goes on only if the save succeeds; a refused save keeps the card on its sheet with
    // what was typed. A no drops the changes and goes on.
    if (editable() && cursor().isModified()) {
        if (app.dialogos.preguntar("¿Desea grabar la Hoja de Presentación ", "Registro en edición")) {
            if (!validar())
                return;
        } else
            cancelar(true);
    }
    const QString codigo = elegirRegistro(app, clase(), encargo_, fila()[presenta.cod_hoja]);
    if (codigo.trimmed().isEmpty())
        return;
    // The commission's own sheet: an old practice's import may have left its code to another one's too.
    const Filter delEncargo = where(presenta.cod_hoja, codigo).also(presenta.cod_expte, encargo_);
    // The chosen sheet is read apart from the card's cursor, which is loaded only once the record
    // and its model are both found. A failed search thus leaves the current sheet on the card. The
    // test for an empty result must precede front().
    const Records elegida = app.db.select(presenta, delEncargo);
    const std::optional<Modelo> modelo =
        elegida.empty()
            ? std::nullopt
            : modeloDe(catalogo_, elegida.front()[presenta.concepto], elegida.front()[presenta.tipo]);
    if (!modelo) {
        app.dialogos.aviso("ERROR\nNo se ha encontrado la Hoja de Presentación solicitada",
                           "Hoja de Presentación no encontrada");
        return;
    }
    cursor().load(delEncargo);
    arbol_->expandAll();
    arbol_->seleccionar(modelo->key);
    mostrarModelo(modelo, false);
    arbol_->setFocus();
}

void FichaPresentacion::imprimirHoja()
{
    if (fila()[presenta.cod_expte].trimmed().isEmpty()) {
        app.dialogos.error("No es posible imprimir una Hoja de Presentación inexistente",
                           "Hoja de Presentación de Documentos");
        return;
    }
    // The print works from the stored record, so pending changes are saved first, and nothing
    // prints if the save is refused.
    if (editable() && cursor().isModified()) {
        if (!validar())
            return;
    } else if (!editable())
        cancelar(true);
    const QString codigo = fila()[presenta.cod_hoja];
    if (app.db
            .select(presenta,
                    where(presenta.cod_hoja, codigo).also(presenta.cod_expte, fila()[presenta.cod_expte]))
            .empty()) {
        app.dialogos.aviso("No se ha cumplimentado la Hoja de Presentación correspondiente",
                           "Imprimir Hoja de Presentación");
        return;
    }
    // On show the tree may be showing another model's page, which the sheet does not have: it prints as
    // stored, with the template and the label of its own model.
    const std::optional<Modelo> modelo =
        editable() ? actual_ : modeloDe(catalogo_, fila()[presenta.concepto], fila()[presenta.tipo]);
    // A missing model gives page 0, which the next test rejects together with the blank page 12.
    const int pagina = editable() ? paginaMostrada() : (modelo ? modelo->pagina : 0);
    if (!modelo || pagina < 1 || pagina >= numeroDePaginas)
        return;
    PeticionImpresion peticion;
    peticion.archivo = modelo->ficheros;
    peticion.logoyes = true;
    peticion.campo = "cod_hoja";
    peticion.condcampo = codigo;
    peticion.titulos = {"EJEMPLAR PARA EL COLEGIO", "EJEMPLAR PARA EL COLEGIADO"};
    peticion.pctiposalida = "11101100";
    // The groups are those of construirPagina: 1 to 5, 6 to 8 and 9 to 11. Page 7, for instance,
    // prints with the "Ejecución de Obra" label. Only the first group names a search and a view.
    if (pagina <= 5) {
        peticion.etiqueta = "Hoja de Presentación de Alta de Expediente";
        peticion.buscaren = "HOJA_PRESENTACION";
        peticion.vistaremota = "vrpresentacionlista";
    } else
        peticion.etiqueta =
            pagina <= 8 ? "Hoja de Presentación de Ejecución de Obra" : "Hoja de Presentación de Final de Obra";
    app.registro.abrir(app, pantallas::imcopias, peticion);
}

} // namespace tavorix
