/*
 * Runs a browse-and-edit form over one cursor, shown both as card pages and as a grid page. Its
 * actions move or reload the cursor, or open its row for editing, and then go through ponerModo(),
 * which sets the buttons, reads the grid again and shows the row in the boxes. agregar() and
 * modificar() have two roles: while browsing they open a new or the current row, while editing
 * they save or discard it. Moving, filtering, re-reading and deleting do nothing during an edit,
 * so the cursor stays on the edited row.
 */
#include "clases/form_tabla.h"

#include "platform/values/text.h"
#include "prgs/database/actualizar.h"
#include "prgs/database/numeracion.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tavorix {

FormTabla::FormTabla(Contexto& app, const Table& tabla, std::vector<Columna> lista, Filter filtro)
    : FormDatos(app, tabla),
      filtro_(std::move(filtro)),
      modelo_(cursor(), lista, app.ajustes.numeros()),
      rejilla_(new Rejilla(app.dialogos, this))
{
    reservarPagina("Page4");
    setWindowIcon(QIcon::fromTheme("view-form-table"));
    // It may be minimised while the user works elsewhere, but not maximised, in the main window as well.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    cursor().load(filtro_);
    rejilla_->setModel(&modelo_);
    for (int i = 0; i < int(lista.size()); ++i) {
        rejilla_->setColumnWidth(i, rejilla_->anchoDeColumna(lista[i].titulo, lista[i].ancho));
        rejilla_->setBuscable(i, !lista[i].imagen && !lista[i].campo.isEmpty());
        rejilla_->setConControl(i, lista[i].casilla || lista[i].imagen);
    }
    // A grid row number is used as a cursor position, in the handler below and in ponerModo(), so
    // the grid must keep the cursor's order.
    rejilla_->setSortingEnabled(false);
    rejilla_->horizontalHeader()->setSortIndicatorShown(false);
    // Ends the links from header to grid, so that pressing a title no longer selects its column.
    // It comes after setSortingEnabled(), which makes such links itself.
    disconnect(rejilla_->horizontalHeader(), nullptr, rejilla_, nullptr);
    connect(rejilla_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actual) {
                if (actual.isValid() && !editable())
                    cursor().moveTo(actual.row());
            });

    auto* marco = new QVBoxLayout(this);
    marco->addWidget(paginas(), 1);
    auto* barra = new QHBoxLayout;
    marco->addLayout(barra);
    barra->addWidget(nuevoBoton("cmdTop", "go-first", "Primero"));
    barra->addWidget(nuevoBoton("cmdPrev", "go-previous", "Anterior"));
    barra->addWidget(nuevoBoton("cmdNext", "go-next", "Siguiente"));
    barra->addWidget(nuevoBoton("cmdEnd", "go-last", "Último"));
    barra->addSpacing(12);
    barra->addWidget(nuevoBoton("cmdFind", "edit-find", "Buscar"));
    barra->addWidget(nuevoBoton("cmdPrint", "document-print", "Imprimir"));
    barra->addWidget(nuevoBoton("cmdAdd", "list-add", "Agregar registro"));
    barra->addWidget(nuevoBoton("cmdEdit", "document-edit", "Modificar registro"));
    barra->addWidget(nuevoBoton("cmdDelete", "edit-delete", "Eliminar registro"));
    barra->addStretch(1);
    barra->addWidget(nuevoBoton("cmdExit", "application-exit", "Salir"));
    boton("cmdFind")->hide();
    boton("cmdPrint")->hide();

    connect(boton("cmdTop"), &QPushButton::clicked, this, &FormTabla::primero);
    connect(boton("cmdPrev"), &QPushButton::clicked, this, &FormTabla::anterior);
    connect(boton("cmdNext"), &QPushButton::clicked, this, &FormTabla::siguiente);
    connect(boton("cmdEnd"), &QPushButton::clicked, this, &FormTabla::ultimo);
    connect(boton("cmdAdd"), &QPushButton::clicked, this, [this] { agregar(); });
    connect(boton("cmdEdit"), &QPushButton::clicked, this, &FormTabla::modificar);
    connect(boton("cmdDelete"), &QPushButton::clicked, this, &FormTabla::eliminar);
    connect(boton("cmdPrint"), &QPushButton::clicked, this, &FormTabla::imprimir);
    connect(boton("cmdExit"), &QPushButton::clicked, this, &QDialog::reject);
    connect(paginas(), &QTabWidget::currentChanged, this, &FormTabla::alCambiarPagina);
}

QPushButton* FormTabla::nuevoBoton(const QString& nombre, const QString& icono, const QString& ayuda)
{
    auto* boton = new QPushButton(QIcon::fromTheme(icono), {});
    boton->setObjectName(nombre);
    boton->setToolTip(ayuda);
    boton->setStatusTip(ayuda);
    boton->setAccessibleName(ayuda);
    boton->setAutoDefault(false);
    // A click does not leave the box being edited, so agregar() has to complete that box before it
    // saves.
    boton->setFocusPolicy(Qt::TabFocus);
    return boton;
}

QPushButton* FormTabla::boton(const QString& nombre) const
{
    // The name must be one given in the constructor: an unknown one yields null, and the callers
    // use the pointer directly.
    return findChild<QPushButton*>(nombre);
}

void FormTabla::alMostrar()
{
    if (paginaLista_ < 0) {
        auto* lista = new QWidget;
        lista->setObjectName("Page4");
        auto* marco = new QVBoxLayout(lista);
        marco->addWidget(rejilla_);
        // insertTab() returns the index the page really took, which is the last when lugarLista_
        // is out of range. Pages are compared by index, so none may be inserted before this one
        // later.
        paginaLista_ = paginas()->insertTab(lugarLista_, lista, tituloLista_);
        paginas()->tabBar()->show();
        ordenarTabulacion();
    }
    ponerModo(Modo::Navegando);
}

void FormTabla::ir(int fila)
{
    // With no rows the upper limit below would be -1, under the lower one, which std::clamp does
    // not allow. Otherwise, in ten rows, 12 goes to 9 and -1 to 0.
    if (editable() || cursor().isEmpty())
        return;
    cursor().moveTo(std::clamp(fila, 0, cursor().size() - 1));
    rejilla_->irA(cursor().position());
    ponerModo(Modo::Navegando);
}

void FormTabla::ponerModo(Modo modo)
{
    modo_ = modo;
    const bool enLista = paginas()->currentIndex() == paginaLista_;
    const bool enImagen = esPaginaDeImagen(paginas()->currentIndex());
    const bool navegando = modo == Modo::Navegando;
    const int fila = cursor().position();
    const bool hayFilas = !cursor().isEmpty();
    // The four moving buttons are off on the list page, where the grid moves the cursor. On the
    // last of five rows `fila` is 4 and 4 + 1 < 5 fails, so Next and End go off too.
    boton("cmdTop")->setEnabled(navegando && !enLista && fila > 0);
    boton("cmdPrev")->setEnabled(navegando && !enLista && fila > 0);
    boton("cmdNext")->setEnabled(navegando && !enLista && fila + 1 < cursor().size());
    boton("cmdEnd")->setEnabled(navegando && !enLista && fila + 1 < cursor().size());
    // While editing, this button saves and the next one discards, so the right checked when the
    // row was opened is not asked for again.
    boton("cmdAdd")->setEnabled(!enLista && !enImagen && (navegando ? app.puede(Derecho::Agregar) : true));
    boton("cmdEdit")->setEnabled(!enLista && !enImagen &&
                                 (navegando ? hayFilas && app.puede(Derecho::Editar) : true));
    boton("cmdDelete")->setEnabled(navegando && !enImagen && hayFilas && app.puede(Derecho::Borrar));
    boton("cmdAdd")->setIcon(QIcon::fromTheme(navegando ? "list-add" : "document-save"));
    boton("cmdAdd")->setToolTip(navegando ? "Agregar registro" : "Guardar");
    boton("cmdEdit")->setIcon(QIcon::fromTheme(navegando ? "document-edit" : "edit-undo"));
    boton("cmdEdit")->setToolTip(navegando ? "Modificar registro" : "Descartar los cambios");
    // The rows are read again; the user stays in the column he was in.
    const int columna = std::max(rejilla_->currentIndex().column(), 0);
    modelo_.recargar();
    if (hayFilas) {
        rejilla_->setCurrentIndex(modelo_.index(cursor().position(), columna));
        rejilla_->irA(cursor().position());
    }
    refrescar();
    alCambiarModo();
}

void FormTabla::filtrar(Filter filtro)
{
    if (editable())
        return;
    filtro_ = std::move(filtro);
    cursor().load(filtro_);
    if (!cursor().isEmpty())
        cursor().moveTo(0);
    ponerModo(Modo::Navegando);
}

void FormTabla::releer()
{
    if (editable())
        return;
    // -1 stands for no row: volverA() then finds no match and settles on the first row, if one has
    // appeared.
    volverA(cursor().isEmpty() ? -1 : fila().key());
    ponerModo(Modo::Navegando);
}

bool FormTabla::agregar()
{
    if (!editable()) {
        if (!app.puede(Derecho::Agregar))
            return false;
        filaAntesDeAgregar_ = cursor().isEmpty() ? -1 : cursor().position();
        // What the form gives a new row is no change of the user's: closing on it at once asks nothing.
        Record& nueva = cursor().append();
        alAgregar(nueva);
        nueva.markUnchanged();
        proponerCodigo_ = true;
        codigoDejado_ = false;
        // The page is turned before the mode changes: the turn is handled while the form is still
        // browsing, and ponerModo() then sets the buttons for the card page.
        paginas()->setCurrentIndex(0);
        ponerModo(Modo::Agregando);
        enfocarAlEditar();
        return true;
    }
    // Completing the box comes first, because leaving it may correct the row that comprobar() then
    // judges.
    if (!completarEdicion() || !comprobar())
        return false;
    const actualizar::Guardado guardado = actualizar::guardar(app, [this] { escribir(); });
    if (guardado == actualizar::Guardado::Desistido) {
        // The user would not overwrite what another workstation stored: the form shows that instead.
        cursor().reread();
        ponerModo(Modo::Navegando);
    }
    // False covers two states: after Desistido the form is browsing again, after any other failure
    // it is still editing what was typed.
    if (guardado != actualizar::Guardado::Hecho)
        return false;
    // Read again in the screen's order, a row added or renamed takes its place among the others.
    volverA(fila().key());
    ponerModo(Modo::Navegando);
    return true;
}

void FormTabla::volverA(qint64 clave)
{
    cursor().load(filtro_);
    // The key identifies the record after a reload, when its position may have shifted. A saved
    // row that no longer meets filtro_ is not found, and the first row is taken instead.
    const auto sitio = std::ranges::find_if(cursor(), [clave](const Record& r) { return r.key() == clave; });
    if (sitio != cursor().end())
        cursor().moveTo(int(sitio - cursor().begin()));
    else if (!cursor().isEmpty())
        cursor().moveTo(0);
}

void FormTabla::modificar()
{
    if (!editable()) {
        if (cursor().isEmpty() || !app.puede(Derecho::Editar))
            return;
        paginas()->setCurrentIndex(0);
        ponerModo(Modo::Editando);
        enfocarAlEditar();
        return;
    }
    // A new row given up goes back to the record the user was on; a discarded edit stays where it is.
    const int fila = agregando() && filaAntesDeAgregar_ >= 0 ? filaAntesDeAgregar_ : cursor().position();
    // With the user on row 3 of ten, a new row given up returns to 3. One added to an empty list
    // leaves no rows, and the move below is skipped.
    cursor().revert();
    if (!cursor().isEmpty())
        cursor().moveTo(std::min(fila, cursor().size() - 1));
    ponerModo(Modo::Navegando);
}

void FormTabla::eliminar()
{
    if (editable() || cursor().isEmpty() || !app.puede(Derecho::Borrar))
        return;
    if (app.dialogos.mostrar({preguntaBorrar_, "Borrar registro", Icono::Pregunta, Botones::SiNo}) !=
        Respuesta::Si)
        return;
    // The key is read before the removal, while fila() is still the row to be deleted.
    const qint64 borrada = fila().key();
    cursor().remove(cursor().position());
    // A deletion the database refused leaves the row stored, and the screen on it.
    if (!actualizar::transaccion(app, [this] { escribir(); }))
        volverA(borrada);
    ponerModo(Modo::Navegando);
}

// Call it only during an edit, as agregar() and modificar() would otherwise open a row. No
// discards the changes and gives true; Yes gives whatever the save gave.
bool FormTabla::preguntarSiGuardar(const QString& pregunta)
{
    if (app.dialogos.mostrar({pregunta, "Registro en edición", Icono::Pregunta, Botones::SiNo}) ==
        Respuesta::Si)
        return agregar();
    modificar();
    return true;
}

bool FormTabla::esPaginaDeImagen(int pagina) const
{
    const QWidget* hoja = paginas()->widget(pagina);
    return hoja && std::ranges::any_of(alElegir_, [this, hoja](const FieldBase* campo) {
               return hoja->isAncestorOf(control(*campo)->widget());
           });
}

void FormTabla::alCambiarPagina(int pagina)
{
    if ((pagina == paginaLista_ || esPaginaDeImagen(pagina)) && editable() &&
        !preguntarSiGuardar("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?")) {
        // The tab has already changed when this runs, so a save that did not go through turns back
        // to the first page; that turn fires this slot again, which sets the buttons.
        paginas()->setCurrentIndex(0);
        return;
    }
    ponerModo(modo_);
    if (pagina == paginaLista_) {
        if (listaEnPrimeraColumna_ && rejilla_->currentIndex().isValid())
            rejilla_->setCurrentIndex(modelo_.index(rejilla_->currentIndex().row(), 0));
        rejilla_->setFocus();
    }
}

Campo FormTabla::imagenAlElegir(const FieldBase& campo)
{
    const Campo caja = imagen(campo);
    alElegir_.push_back(&campo);
    Control* foto = control(campo);
    // The handler that imagen() left is kept as `editar` and still does the work during an edit.
    // While browsing, a chosen picture is stored at once in its own transaction, or put back if
    // that fails.
    foto->alEditar = [this, &campo, foto, editar = foto->alEditar] {
        if (editable()) {
            editar();
            return;
        }
        if (!seEligeAlNavegar(campo)) {
            refrescar();
            return;
        }
        fila().setValue(campo, foto->valor());
        if (!actualizar::transaccion(app, [this] { cursor().write(); }))
            cursor().revert();
        refrescar();
    };
    return caja;
}

bool FormTabla::seEligeAlNavegar(const FieldBase& campo) const
{
    return std::ranges::find(alElegir_, &campo) != alElegir_.end() && app.puede(Derecho::Editar);
}

Campo FormTabla::codigo(const QString& etiqueta, const FieldBase& campo)
{
    codigo_ = &campo;
    auto* caja = new CajaTexto(campo.width());
    // Shared by the two handlers below: entering the box records the text to go back to, leaving
    // it uses that text when a code is refused.
    auto propuesto = std::make_shared<QString>();
    const auto entrar = [this, caja, &campo, propuesto] {
        *propuesto = caja->text();
        if (!agregando() || !proponerCodigo_)
            return;
        // Cleared before asking, so the next code is sought once per new row, even if the search
        // fails or the user enters the box again.
        proponerCodigo_ = false;
        if (const Result<QString> siguiente = siguienteCodigo(app.db, campo)) {
            *propuesto = *siguiente;
            caja->setText(*siguiente);
            // The proposed code is not the user's change, so a row unchanged until now stays so;
            // one he had already altered keeps its mark.
            const bool tocada = fila().isChanged();
            fila().setValue(campo, *siguiente);
            if (!tocada)
                fila().markUnchanged();
        }
    };
    const auto salir = [this, caja, &campo, propuesto] {
        if (!editable())
            return true;
        const QString codigo = normalizarCodigo(caja->text(), campo);
        std::optional<Mensaje> rechazo;
        if (leadingNumber(codigo) <= 0)
            rechazo = Mensaje{"El Código no puede quedar vacio", "Código vacio", Icono::Stop};
        else if (codigoOcupado(app.db, campo, codigo, fila().key()))
            rechazo = Mensaje{"El Código ya existe\nSe incrementará automáticamente el contador",
                              "Código duplicado", Icono::Pregunta};
        // If a new row was offered 15 and the user types 12, which is taken, the box goes back to
        // 15. On an existing row it goes back to the code found on entry.
        caja->setText(rechazo ? *propuesto : codigo);
        fila().setValue(campo, caja->text());
        // Left once, the code of a new row stands: the box takes no more typing.
        if (agregando()) {
            codigoDejado_ = true;
            caja->setSoloLectura(true);
        }
        // The message comes last, when box and row already agree on the code that stands, so the
        // user need not be kept in the box.
        if (rechazo)
            app.dialogos.mostrar(*rechazo);
        return true;
    };
    Campo enlazado = enlazar(etiqueta, campo, caja, {entrar, salir});
    return enlazado;
}

void FormTabla::alImprimir(std::function<void()> accion)
{
    imprimir_ = std::move(accion);
    boton("cmdPrint")->setVisible(app.puede(Derecho::Imprimir));
}

bool FormTabla::puedeImprimir() const
{
    return imprimir_ && app.puede(Derecho::Imprimir);
}

void FormTabla::imprimir()
{
    if (puedeImprimir())
        imprimir_();
}

bool FormTabla::puedeCerrar()
{
    if (!editable())
        return true;
    // What was typed last must reach the row before isChanged() is asked.
    if (!completarAlCerrar())
        return false;
    // A new row that holds only its proposed values counts as unchanged and is dropped without a
    // question.
    if (!fila().isChanged()) {
        modificar();
        return true;
    }
    return preguntarSiGuardar("Se encontraba editando un registro\n¿Desea grabar los cambios realizados?");
}

} // namespace tavorix
