/*
 * Builds a list dialog around one model and one grid, and runs the cards that its buttons open. A
 * derived list supplies its rows through one of the two `consulta` overloads and its card through
 * `ficha`; `refrescar` then re-reads the rows from whichever source was given. The current row is
 * tracked by the code in its key column rather than by its number, so the position can be found
 * again after rows are added, removed or sorted. The result is empty from the start and is filled
 * on the accepting path.
 */
#include "clases/lista.h"

#include "clases/controles/botones.h"
#include "clases/registro.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace tavorix {
FormLista::FormLista(Contexto& app, std::vector<Columna> columnas)
    : Formulario(app), modelo_(columnas), rejilla_(new Rejilla(app.dialogos, this))
{
    setResultado(QString());
    setWindowIcon(QIcon::fromTheme("view-list-details"));
    // Neither minimised nor maximised, unless a list says it may be.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    rejilla_->setModel(&modelo_);
    // A column holds its width of digits, which are wider than the average letter, and its heading, in bold.
    QFont negrita = rejilla_->horizontalHeader()->font();
    negrita.setBold(true);
    const QFontMetrics letras = rejilla_->fontMetrics();
    int ancho = 0;
    for (int i = 0; i < int(columnas.size()); ++i) {
        const int pixeles = rejilla_->anchoDeColumna(columnas[i].titulo, columnas[i].ancho);
        rejilla_->setColumnWidth(i, pixeles);
        // Image columns, and columns with no field behind them, are left out of the search by
        // typing.
        rejilla_->setBuscable(i, !columnas[i].imagen && !columnas[i].campo.isEmpty());
        rejilla_->setConControl(i, columnas[i].casilla || columnas[i].imagen);
        ancho += pixeles;
    }
    // Widths adding up to 300 give a minimum of 324; a sum of 1000 stops at 900, so many columns
    // don't force an ever wider window.
    rejilla_->setMinimumWidth(std::min(ancho + 24, 900));
    rejilla_->setMinimumHeight(rejilla_->verticalHeader()->defaultSectionSize() * 15);
    connect(rejilla_, &QTableView::doubleClicked, this, &FormLista::aceptar);

    auto* marco = new QHBoxLayout(this);
    marco->addWidget(rejilla_, 1);
    auto* barra = new QVBoxLayout;
    marco->addLayout(barra);
    barra->addWidget(botonDeBarra("cmd_nueva", "document-new", "Nuevo"));
    barra->addWidget(botonDeBarra("cmd_editar", "document-edit", "Editar"));
    barra->addWidget(botonDeBarra("cmd_salir", "go-jump", "Cerrar"));
    barra->addWidget(botonDeBarra("cmd_ver", "document-preview", "Ver"));
    barra->addWidget(botonDeBarra("cmd_borrar", "edit-delete", "Eliminar"));
    barra->addWidget(botonDeBarra("cmd_imprimir", "document-print", "Vista previa/Imprimir"));
    barra->addStretch(1);
    // In a QDialog an auto-default button can be pressed by Enter while the focus is in another
    // widget, so both have it turned off.
    for (QPushButton* boton : {botonAceptar("CmdAceptar"), botonCancelar("CmdCancelar")}) {
        boton->setAutoDefault(false);
        boton->setCursor(Qt::PointingHandCursor);
        barra->addWidget(boton);
    }
    boton("cmd_imprimir")->hide();
    // These stay disabled until `ficha` names a card that the registry knows.
    for (const char* nombre : {"cmd_nueva", "cmd_editar", "cmd_ver", "cmd_borrar"})
        boton(nombre)->setEnabled(false);

    connect(boton("cmd_nueva"), &QPushButton::clicked, this, &FormLista::nuevo);
    connect(boton("cmd_editar"), &QPushButton::clicked, this, &FormLista::editar);
    // Cerrar takes the accepting path, so it hands back the current row's code just as Aceptar
    // does; only Cancelar empties the result.
    connect(boton("cmd_salir"), &QPushButton::clicked, this, &FormLista::aceptar);
    connect(boton("cmd_ver"), &QPushButton::clicked, this, &FormLista::ver);
    connect(boton("cmd_borrar"), &QPushButton::clicked, this, &FormLista::eliminar);
    connect(boton("CmdAceptar"), &QPushButton::clicked, this, &FormLista::aceptar);
    connect(boton("CmdCancelar"), &QPushButton::clicked, this, &FormLista::cancelar);
}

void FormLista::setMinimo(QSize minimo)
{
    // The minimum computed in the constructor is kept as the preferred size before the next line
    // clears it; the other way round, a zero size would be stored.
    rejilla_->setTamanoPreferido(rejilla_->minimumSize());
    rejilla_->setMinimumSize(0, 0);
    setMinimumSize(minimo);
}

QPushButton* FormLista::boton(const QString& nombre) const
{
    // Yields null for a name that no button has, and the callers here use the result unchecked, so
    // names must match those given in the constructor.
    return findChild<QPushButton*>(nombre);
}

void FormLista::consulta(std::function<Records()> leer)
{
    // Only one source is held at a time: `refrescar` prefers `origen_`, so one left over would
    // hide the new reader.
    origen_ = {};
    leer_ = std::move(leer);
    refrescar();
}

void FormLista::consulta(std::function<std::unique_ptr<OrigenFilas>()> origen)
{
    leer_ = {};
    origen_ = std::move(origen);
    refrescar();
}

void FormLista::refrescar()
{
    // Taken before the model gets its new rows, since the row number may mean another record
    // afterwards.
    const QString codigo = codigoActual();
    if (origen_)
        modelo_.asignar(origen_());
    else
        modelo_.asignar(leer_ ? leer_() : Records{});
    const QHeaderView* cabecera = rejilla_->horizontalHeader();
    // The new rows arrive in the source's order, so the sort shown in the header is applied again,
    // and before `situar`, because sorting moves the rows. A negative section means no column is
    // marked.
    if (cabecera->sortIndicatorSection() >= 0)
        modelo_.sort(cabecera->sortIndicatorSection(), cabecera->sortIndicatorOrder());
    if (!codigo.isEmpty())
        situar(codigo);
    else
        rejilla_->irA(0);
}

void FormLista::ficha(Ficha pantalla)
{
    ficha_ = pantalla;
    const bool existe = app.registro.existe(pantalla.nombre);
    for (const char* nombre : {"cmd_nueva", "cmd_editar", "cmd_ver", "cmd_borrar"})
        boton(nombre)->setEnabled(existe);
    // Viewing needs only a registered card; adding, editing and deleting also need the user's
    // right to do so.
    boton("cmd_nueva")->setEnabled(existe && app.puede(Derecho::Agregar));
    boton("cmd_editar")->setEnabled(existe && app.puede(Derecho::Editar));
    boton("cmd_borrar")->setEnabled(existe && app.puede(Derecho::Borrar));
}

void FormLista::modoSeleccion()
{
    // The buttons are hidden, not disabled, so `nuevo`, `editar` and the rest still pass their own
    // checks if called another way.
    for (const char* nombre : {"cmd_nueva", "cmd_editar", "cmd_salir", "cmd_ver", "cmd_borrar", "cmd_imprimir"})
        boton(nombre)->hide();
}

QString FormLista::codigoActual() const
{
    const int fila = rejilla_->filaActual();
    if (fila < 0 || fila >= modelo_.rowCount())
        return {};
    return modelo_.fila(fila).value(clave_).toText();
}

bool FormLista::situar(const QString& codigo)
{
    const int fila = modelo_.buscarEnCampo(clave_, codigo);
    rejilla_->irA(std::max(fila, 0));
    return fila >= 0;
}

void FormLista::alMostrar()
{
    rejilla_->setFocus();
}

void FormLista::aceptar()
{
    // Must come before `terminar`, as it sets what the dialog hands back. By default that is the
    // code's first five characters: 0001234 gives 00012.
    alAceptar();
    terminar();
}

void FormLista::cancelar()
{
    setResultado(QString());
    terminar();
}

bool FormLista::puedeCerrar()
{
    // Closing is always allowed, but a result set earlier is dropped first.
    setResultado(QString());
    return true;
}

void FormLista::nuevo()
{
    // The button's enabled state carries the card and rights checks made in `ficha`, so calls that
    // don't come from a click obey them too.
    if (!ficha_ || !boton("cmd_nueva")->isEnabled())
        return;
    QString codigo;
    apartarseMientras([&] { codigo = app.registro.abrir(app, *ficha_, apertura(Accion::Nuevo, {})); });
    // An empty code means no record to stand on, and the rows are then not read again. Otherwise
    // the reading comes first, since the old rows may lack the new record.
    if (!codigo.isEmpty()) {
        refrescar();
        situar(codigo);
    }
    rejilla_->setFocus();
    if (!codigo.isEmpty() && aceptarTrasNuevo_)
        boton("CmdAceptar")->setFocus();
}

void FormLista::editar()
{
    // The row's own code is kept for returning to it, because `codigoDeFicha` may open the card on
    // a different one.
    const QString codigo = codigoActual();
    if (!ficha_ || !boton("cmd_editar")->isEnabled() || codigo.isEmpty())
        return;
    // Saved or cancelled, the list reads its rows again and stands on the record that was edited, or on
    // the one the card handed back.
    QString devuelto;
    apartarseMientras(
        [&] { devuelto = app.registro.abrir(app, *ficha_, apertura(Accion::Editar, codigoDeFicha())); });
    refrescar();
    situar(situarEnLoDevuelto_ ? devuelto : codigo);
    rejilla_->setFocus();
}

void FormLista::ver()
{
    if (!ficha_ || codigoActual().isEmpty())
        return;
    Formulario* vista = app.registro.abrirNoModal(app, *ficha_, apertura(Accion::Ver, codigoDeFicha()));
    // The record seen is not waited for: once it is left the user is back in the list, in its grid, where no
    // window would otherwise give him the keyboard.
    if (vista)
        connect(vista, &QDialog::finished, this, [this] {
            // With `this` as the connection's context, Qt drops the connection if the list is
            // destroyed before the card.
            activateWindow();
            rejilla_->setFocus();
        });
}

void FormLista::eliminar()
{
    if (!ficha_ || !boton("cmd_borrar")->isEnabled() || codigoActual().isEmpty())
        return;
    QString codigo;
    const auto borrar = [&] {
        codigo = app.registro.abrir(app, *ficha_, apertura(Accion::Borrar, codigoDeFicha()));
    };
    if (eliminarComoEditar_)
        apartarseMientras(borrar);
    else
        borrar();
    refrescar();
    const bool enLoDevuelto = situar(codigo);
    // `situar` has already fallen back to the first row. If the code handed back is missing from 8
    // rows, the grid moves on from row 0 to row 7; with `eliminarComoEditar_` it stays on row 0.
    if (!enLoDevuelto && !eliminarComoEditar_)
        rejilla_->irA(modelo_.rowCount() - 1);
    trasEliminar(enLoDevuelto);
    // The grid takes the row it stands on, then Aceptar where the list shows it.
    rejilla_->setFocus();
    // `isHidden` tells whether the button itself was hidden; `isVisible` would also be false
    // whenever the window is out of sight.
    if (!boton("CmdAceptar")->isHidden())
        boton("CmdAceptar")->setFocus();
}

} // namespace tavorix
