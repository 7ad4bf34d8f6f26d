/*
 * Shows a fixed table of record classes in a picker and opens the card of the one chosen. The
 * table feeds ModeloClases, a proxy sorts it, and an icon view and a tree view in one stack read
 * that proxy and share one selection, so changing view keeps both order and choice. setVista
 * decides which view is on top and how it is laid out; aceptar takes the selected caption back to
 * the table to find the card, then closes the form.
 */
#include "forms/commissions/ficha_nueva.h"

#include "clases/controles/botones.h"
#include "clases/pantallas/encargos.h"
#include "clases/registro.h"

#include <QAbstractListModel>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace tavorix {
namespace {

// A large icon's cell: the picture and up to three lines of its name.
constexpr int anchoCelda = 140;
// Thirteen classes at four to a line need four rows, so the constructor reserves 4 * 140 + 40 =
// 600 by 4 * 96 + 12 = 396 pixels; a seventeenth class would need a fifth row.
constexpr int altoCelda = 96;

// titulo is both the text shown and the key that fichaDe and aceptar search by, so no two classes
// may share one.
struct Clase {
    const char* titulo;
    const char* ficha;
    const char* icono;
    bool delEncargo; ///< opened for the current commission
};

// The cards of the other areas are known here by name only.
const std::vector<Clase>& clases()
{
    // This is the order shown until the details view first sorts the proxy.
    static const std::vector<Clase> todas{
        {"Encargo", "ficha_encargo", "folder-documents", false},
        {"Factura", "ficha_factura", "x-office-spreadsheet", false},
        {"Contrato", "ficha_contrato", "text-x-generic", true},
        {"Estudio y Análisis de Proyecto", "ficha_estudio", "application-vnd.oasis.opendocument.text-master",
         false},
        {"Certificado", "ficha_certificado", "application-certificate", false},
        {"Documento", "ficha_documento", "x-office-document", false},
        {"Estadistica Final Obra", "ficha_finalobra", "application-vnd.oasis.opendocument.chart", false},
        {"Hoja de Presentación", "ficha_hoja_presentacion", "application-vnd.oasis.opendocument.text-template",
         false},
        {"Cliente", "ficha_cliente", "x-office-contact", false},
        {"Tecnico y/o Colaborador", "ficha_tecnico", "x-office-address-book", false},
        {"Arquitecto Técnico", "ficha_colegiado", "preferences-desktop-user", false},
        {"Sociedad Profesional", "ficha_sociedad", "system-users", false},
        {"Constructor Subcontratista", "ficha_contrata", "applications-engineering", false},
    };
    return todas;
}

class ModeloClases : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& padre = {}) const override
    {
        return padre.isValid() ? 0 : int(clases().size());
    }

    QVariant data(const QModelIndex& indice, int papel) const override
    {
        const Clase& clase = clases().at(indice.row());
        switch (papel) {
        case Qt::DisplayRole: return QString(clase.titulo);
        case Qt::DecorationRole: return QIcon::fromTheme(clase.icono, QIcon::fromTheme("document-new"));
        default: return {};
        }
    }

    QVariant headerData(int, Qt::Orientation orientacion, int papel) const override
    {
        return orientacion == Qt::Horizontal && papel == Qt::DisplayRole ? QVariant("Doumentos") : QVariant();
    }
};

} // namespace

FichaNueva::FichaNueva(Contexto& app, const SinDatos&)
    : Formulario(app),
      orden_(new QSortFilterProxyModel(this)),
      vistas_(new QStackedWidget),
      iconos_(new QListView),
      detalles_(new QTreeView)
{
    setObjectName("FormNuevo");
    setWindowTitle("[Nuevo...]");
    setAyuda("Nuevo...");
    orden_->setSourceModel(new ModeloClases(this));
    orden_->setSortLocaleAware(true);

    iconos_->setObjectName("ListView1");
    iconos_->setModel(orden_);
    iconos_->setUniformItemSizes(false);
    iconos_->setWordWrap(true);
    iconos_->setResizeMode(QListView::Adjust);
    detalles_->setObjectName("ListView1Detalles");
    // Both setModel calls must come before the selection is shared, since setModel gives a view a
    // selection model of its own.
    detalles_->setModel(orden_);
    // The four views are one list shown four ways: the entry chosen in one stays chosen in the others.
    detalles_->setSelectionModel(iconos_->selectionModel());
    detalles_->setRootIsDecorated(false);
    detalles_->header()->setSortIndicatorShown(true);
    detalles_->header()->setSectionsClickable(true);
    connect(detalles_->header(), &QHeaderView::sectionClicked, this, [this] {
        const Qt::SortOrder orden = detalles_->header()->sortIndicatorOrder();
        // Sorting the shared proxy reorders the icons as well as the tree; column 0 is the only
        // one.
        orden_->sort(0, orden);
    });
    for (QAbstractItemView* vista : std::initializer_list<QAbstractItemView*>{iconos_, detalles_}) {
        vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
        connect(vista, &QAbstractItemView::doubleClicked, this, &FichaNueva::aceptar);
        vistas_->addWidget(vista);
    }
    // The large icons show every class at once, four to a line.
    vistas_->setMinimumSize(4 * anchoCelda + 40, 4 * altoCelda + 12);

    auto* opciones = new QButtonGroup(this);
    opciones->setObjectName("opgView");
    auto* barra = new QHBoxLayout;
    const std::initializer_list<std::pair<const char*, const char*>> botones{
        {"Selecciona vista de iconos grandes", "view-list-icons"},
        {"Selecciona vista de iconos pequeños", "view-list-tree"},
        {"Selección modo Lista", "view-list-text"},
        {"Selección modo Tabla", "view-list-details"}};
    // Button ids count from 0 to match setVista, while object names count from 1: the table button
    // is opgView4 with id 3.
    int numero = 0;
    for (const auto& [ayuda, icono] : botones) {
        QToolButton* boton = botonDeIcono(QString("opgView%1").arg(numero + 1), icono, ayuda);
        boton->setCheckable(true);
        opciones->addButton(boton, numero++);
        barra->addWidget(boton);
    }
    // Id 2, the single-column list, has no visible button; setVista(2) still gives it to a caller.
    opciones->button(2)->hide();
    // setChecked does not emit idClicked, so the constructor calls setVista(0) itself once the
    // views and layout exist.
    opciones->button(0)->setChecked(true);
    barra->addStretch(1);
    connect(opciones, &QButtonGroup::idClicked, this, &FichaNueva::setVista);

    auto* pie = new QDialogButtonBox;
    pie->setObjectName("Botones");
    QPushButton* aceptar = botonAceptar("CmdAceptar");
    pie->addButton(aceptar, QDialogButtonBox::AcceptRole);
    QPushButton* cancelar = botonCancelar("CmdCancelar");
    pie->addButton(cancelar, QDialogButtonBox::RejectRole);
    connect(aceptar, &QPushButton::clicked, this, &FichaNueva::aceptar);
    connect(cancelar, &QPushButton::clicked, this, &Formulario::terminar);

    auto* marco = new QVBoxLayout(this);
    marco->addLayout(barra);
    marco->addWidget(vistas_, 1);
    marco->addWidget(pie);
    setVista(0);
}

// Values 0 to 2 restyle the same QListView and 3 brings up the tree. Any other number ends up as
// the small icons: vista 1 gives ListMode, left to right, wrapped, 16-pixel icons and no fixed
// grid.
void FichaNueva::setVista(int vista)
{
    if (vista == 3) {
        vistas_->setCurrentWidget(detalles_);
        // Sorting starts from A to Z, as a list turned sorted does; the header then turns the order round.
        if (!detalles_->isSortingEnabled())
            detalles_->header()->setSortIndicator(0, Qt::AscendingOrder);
        // Enabling sorts at once by the header's indicator. On later visits the indicator is left
        // alone above, so the order the user last chose is kept.
        detalles_->setSortingEnabled(true);
        detalles_->setFocus();
        return;
    }
    vistas_->setCurrentWidget(iconos_);
    // Flow, wrapping, icon size and grid are all set on each call, because the view keeps whatever
    // the previous mode left.
    iconos_->setViewMode(vista == 0 ? QListView::IconMode : QListView::ListMode);
    iconos_->setFlow(vista == 2 ? QListView::TopToBottom : QListView::LeftToRight);
    iconos_->setWrapping(vista != 2);
    const int lado = vista == 0 ? 32 : 16;
    iconos_->setIconSize({lado, lado});
    iconos_->setGridSize(vista == 0 ? QSize(anchoCelda, altoCelda) : QSize());
    iconos_->setFocus();
}

bool FichaNueva::event(QEvent* evento)
{
    // Whenever the user comes back to it, he goes on choosing in the list.
    if (evento->type() == QEvent::WindowActivate)
        vistas_->currentWidget()->setFocus();
    return Formulario::event(evento);
}

QModelIndex FichaNueva::elegido() const
{
    // The cast holds because the constructor puts only QAbstractItemView descendants in the stack;
    // a page of another type would break it here and in elegir.
    const auto* vista = static_cast<const QAbstractItemView*>(vistas_->currentWidget());
    const QModelIndexList filas = vista->selectionModel()->selectedIndexes();
    return filas.isEmpty() ? QModelIndex() : filas.front();
}

QStringList FichaNueva::entradas() const
{
    QStringList todas;
    for (int fila = 0; fila < orden_->rowCount(); ++fila)
        todas << orden_->index(fila, 0).data().toString();
    return todas;
}

void FichaNueva::elegir(const QString& titulo)
{
    auto* vista = static_cast<QAbstractItemView*>(vistas_->currentWidget());
    // Rows are counted in the proxy's order, the same one entradas walks, and an unknown caption
    // gives -1, which leaves the selection as it was.
    const int fila = int(entradas().indexOf(titulo));
    if (fila >= 0)
        vista->setCurrentIndex(orden_->index(fila, 0));
}

// The match is exact, accents and case included: "Cliente" gives "ficha_cliente", while "cliente"
// gives an empty string.
QString FichaNueva::fichaDe(const QString& titulo)
{
    const auto clase = std::ranges::find_if(clases(), [&](const Clase& c) { return titulo == c.titulo; });
    return clase == clases().end() ? QString() : QString(clase->ficha);
}

void FichaNueva::aceptar()
{
    const QModelIndex indice = elegido();
    if (!indice.isValid())
        return;
    // The entry is found by its caption, so the order the view shows does not matter.
    const QString titulo = indice.data().toString();
    const auto clase = std::ranges::find_if(clases(), [&](const Clase& c) { return titulo == c.titulo; });
    if (clase == clases().end())
        return;
    // The picker leaves the screen before the card opens, and terminar() comes last because the
    // lines between still use app.
    hide();
    // Only Contrato is marked delEncargo, so it alone is passed the current code, which may itself
    // be empty; the other classes get an empty one.
    const QString encargo = clase->delEncargo ? app.encargo.codigo : QString();
    app.registro.abrirNoModal(app, Ficha{clase->ficha}, Apertura{Accion::Nuevo, {}, encargo});
    terminar();
}

} // namespace tavorix
