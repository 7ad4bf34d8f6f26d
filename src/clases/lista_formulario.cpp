#include "clases/lista_formulario.h"

#include "clases/controles/cajas.h"
#include "clases/filas_por_clave.h"
#include "clases/foco.h"
#include "platform/os/paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavorix {
namespace {

using namespace std::chrono_literals;

void errorDeArchivo(Dialogos& dialogos)
{
    dialogos.error("Se ha producido un error en el archivo de tablas de consultas de la aplicación\n"
                   "Consulte con el administrador del sistema",
                   "Archivo INI [TavorixConsultas]");
}

/// A statement the database would refuse, a field the table lacks or a table there is not, is told as the
/// cursor layer tells it; the statement is not run, as its names were not found in the schema.
void errorDeCursor(Dialogos& dialogos, const QString& tabla, const std::vector<ColumnaConsulta>& campos,
                   const QString& mensaje)
{
    QStringList nombres;
    for (const ColumnaConsulta& campo : campos)
        nombres << campo.campo;
    const QStringList lineas{"Se ha producido un error:",
                             "  Error: " + QString("0").rightJustified(10),
                             "  Línea: " + QString("0").rightJustified(10),
                             "  Mensaje: " + mensaje,
                             "  Procedimiento: crea_cursorlocal",
                             "  Detalles: ",
                             "  Linea de comando: SELECT " + nombres.join(", ") + " FROM " + tabla,
                             "  Tabla actual: " + tabla};
    dialogos.mostrar({lineas.join('\n'), "Error de Conexion", Icono::Pregunta});
}

std::vector<Columna> columnasDeRejilla(const std::vector<ColumnaConsulta>& campos)
{
    std::vector<Columna> columnas;
    columnas.reserve(campos.size());
    for (const ColumnaConsulta& campo : campos)
        columnas.push_back({campo.titulo, campo.campo, std::max(campo.ancho / 7, 1)});
    return columnas;
}

std::vector<ColumnaConsulta> prepararCampos(Contexto& app, const ParametrosLista& parametros)
{
    if (!parametros.campos.empty())
        return parametros.campos;
    return columnasDeConsulta(app, parametros.tabla).value_or(std::vector<ColumnaConsulta>{});
}

} // namespace

std::optional<std::vector<ColumnaConsulta>> columnasDeConsulta(Contexto& app, const QString& tabla)
{
    const QString propio = app.carpetas.ruta(archivoConsultas);
    const QString deLaAplicacion = os::resolve(app.carpetas.inicio, "datos/" + archivoConsultas);
    for (const QString& archivo : {propio, deLaAplicacion}) {
        if (archivo == propio && !QFileInfo::exists(propio))
            continue;
        const Result<QByteArray> contenido = os::readFile(archivo);
        if (!contenido) {
            // The reader names the file of the working folder, where the user is to put it.
            app.dialogos.error("No se ecuentra el archivo " + QDir::toNativeSeparators(propio), "Error");
            break;
        }
        QString texto = QString::fromUtf8(*contenido);
        if (texto.contains(QChar::ReplacementCharacter))
            texto = QString::fromLatin1(*contenido);
        QString dano;
        std::optional<std::vector<ColumnaConsulta>> columnas = leerSeccionConsultas(texto, tabla, &dano);
        if (!dano.isEmpty() && archivo == propio) {
            // A damaged file of the data's folder gives way to the one that came with the program.
            app.dialogos.aviso("El archivo " + QDir::toNativeSeparators(archivo) + " está dañado: " + dano +
                                   ".\nLa lista se abre con las columnas de la aplicación.",
                               "Archivo INI [TavorixConsultas]");
            continue;
        }
        if (!columnas)
            break;
        return columnas;
    }
    errorDeArchivo(app.dialogos);
    return std::nullopt;
}

ListaFormulario::ListaFormulario(Contexto& app, const ParametrosLista& parametros)
    : ListaFormulario(app, parametros, prepararCampos(app, parametros))
{}

ListaFormulario::ListaFormulario(Contexto& app, ParametrosLista parametros, std::vector<ColumnaConsulta> campos)
    : FormLista(app, columnasDeRejilla(campos)),
      parametros_(std::move(parametros)),
      campos_(std::move(campos)),
      todos_(parametros_.todos)
{
    setObjectName("lista_formulario");
    setWindowTitle("Seleccionar");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // Made smaller than it opens, the grid gives up room between the search panel and the buttons.
    setMinimo({450, 235});
    setSizeGripEnabled(true);
    // The first column's type has no meaning of its own; it only needs to be a column there is.
    parametros_.campoClave = std::clamp(parametros_.campoClave, 1, std::max(int(campos_.size()), 1));
    if (campos_.empty()) {
        cerrarAlAbrir();
        return;
    }
    tabla_ = app.db.schema().table(parametros_.tabla);
    Sentencia apertura;
    const Status columnas =
        tabla_ ? comprobarColumnas(*tabla_, campos_) : Status(Error{"No existe la tabla " + parametros_.tabla});
    if (!columnas)
        errorDeCursor(app.dialogos, parametros_.tabla, campos_, columnas.error().message);
    else {
        apertura = ordenada(sentenciaBase(*tabla_, campos_), *tabla_, &campos_[parametros_.campoClave - 1]);
        try {
            consulta([this, apertura]() -> std::unique_ptr<OrigenFilas> {
                return std::make_unique<FilasPorClave>(this->app.db, *tabla_, apertura);
            });
            creado_ = true;
        } catch (const Failure& fallo) {
            app.dialogos.error(fallo.what());
        }
    }
    if (!creado_) {
        app.dialogos.error("No ha sido posible conectar con la base de datos de la aplicación",
                           "Error en la carga de datos");
        cerrarAlAbrir();
        return;
    }
    if (!parametros_.ficha.nombre || !*parametros_.ficha.nombre) {
        app.dialogos.error("No es posible mostrar los datos de la tabla solicitada.", "Error de parámetros");
        cerrarAlAbrir();
        return;
    }
    setWindowTitle(parametros_.titulo);
    ficha(parametros_.ficha);
    construirPanel();
    boton("CmdAceptar")->setToolTip("Aceptar");
    boton("CmdCancelar")->setToolTip("Cancelar");
    if (parametros_.seleccion) {
        modoSeleccion();
        findChild<QToolButton*>("CmdRestaurarLista")->hide();
    } else {
        boton("CmdAceptar")->hide();
        boton("CmdCancelar")->hide();
    }
    configurarRejilla();
    situar(parametros_.codigo);
}

void ListaFormulario::construirPanel()
{
    auto* panel = new QWidget;
    panel->setObjectName("PanelBusqueda");
    auto* columna = new QVBoxLayout(panel);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(new QLabel("Buscar en:"));
    comboBuscar_ = new QComboBox;
    comboBuscar_->setObjectName("ComboTextoBuscar");
    for (const ColumnaConsulta& campo : campos_)
        if (campo.buscable)
            comboBuscar_->addItem(campo.titulo);
    columna->addWidget(comboBuscar_);

    etiquetaTexto_ = new QLabel("  Introduzca dato a buscar");
    textoBuscar_ = new QLineEdit;
    textoBuscar_->setObjectName("TextoBuscar");
    etiquetaTexto_->setBuddy(textoBuscar_);
    columna->addWidget(etiquetaTexto_);
    columna->addWidget(textoBuscar_);

    auto* fechas = new QFormLayout;
    fecha1_ = new CajaFecha;
    fecha1_->setObjectName("Fecha1");
    fecha2_ = new CajaFecha;
    fecha2_->setObjectName("Fecha2");
    for (CajaFecha* fecha : {fecha1_, fecha2_})
        fecha->setReloj(&app.reloj);
    etiquetaFecha1_ = new QLabel("Entre el");
    etiquetaFecha2_ = new QLabel("y el");
    fechas->addRow(etiquetaFecha1_, fecha1_);
    fechas->addRow(etiquetaFecha2_, fecha2_);
    etiquetaFecha1_->setBuddy(fecha1_);
    etiquetaFecha2_->setBuddy(fecha2_);
    // Each range end has its calendar button: Cmd_date2 writes the first, Cmd_date1 the second.
    fecha1_->findChild<QToolButton*>("Cmd_date1")->setObjectName("Cmd_date2");
    columna->addLayout(fechas);
    fecha1_->mostrar(app.hoy().addDays(-7));
    fecha2_->mostrar(app.hoy());

    todosCheck_ = new QCheckBox("Ver todos los registros");
    todosCheck_->setObjectName("CheckAllRegistros");
    todosCheck_->setChecked(todos_);
    todosCheck_->setEnabled(!todos_);
    columna->addWidget(todosCheck_);

    auto* restaurar = new QToolButton;
    restaurar->setObjectName("CmdRestaurarLista");
    restaurar->setIcon(QIcon::fromTheme("view-refresh"));
    restaurar->setToolTip("Recuperar vista inicial");
    restaurar->setAccessibleName("Recuperar vista inicial");
    columna->addWidget(restaurar);
    columna->addStretch(1);
    panel->setFixedWidth(std::max(panel->sizeHint().width(), 190));
    static_cast<QBoxLayout*>(layout())->insertWidget(0, panel);

    connect(comboBuscar_, &QComboBox::activated, this, [this] { alCambiarCampo(-1); });
    // Leaving the search text searches, whether or not it was typed into; leaving the first date goes on to
    // the second, which takes today when it is entered empty and searches the range when it is left.
    auto* foco = new Foco(*this);
    foco->vigilar(textoBuscar_, {.salir = [this] {
                      dataconsulta();
                      return true;
                  }});
    foco->vigilar(fecha1_->texto(), {.salir = [this] {
                      // A day that is none is refused there, and nothing is searched over the day it had.
                      if (!fecha1_->leer(app.dialogos))
                          return false;
                      // Whichever way the user leaves it, backwards or with the mouse, the second date is next.
                      if (!fecha2_->isAncestorOf(focusWidget()))
                          fecha2_->texto()->setFocus();
                      return true;
                  }});
    foco->vigilar(fecha2_->texto(), {.entrar =
                                         [this] {
                                             if (fecha2_->texto()->text().trimmed().isEmpty())
                                                 fecha2_->mostrar(app.hoy());
                                         },
                                     .salir =
                                         [this] {
                                             if (!fecha2_->leer(app.dialogos))
                                                 return false;
                                             dataconsulta();
                                             return true;
                                         }});
    setTabOrder(fecha1_->texto(), fecha2_->texto());
    fecha1_->alEditar = [this] {
        if (!fecha1_->texto()->hasFocus())
            dataconsulta();
    };
    fecha2_->alEditar = [this] {
        if (!fecha2_->texto()->hasFocus())
            dataconsulta();
    };
    connect(todosCheck_, &QCheckBox::clicked, this, &ListaFormulario::alMarcarTodos);
    connect(restaurar, &QToolButton::clicked, this, &ListaFormulario::restaurar);
    // A right click below the rows, as on the headers, offers the columns to show or hide. The grid, not its
    // viewport, answers for the viewport's clicks, and tells where in the viewport they were.
    rejilla()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rejilla(), &QWidget::customContextMenuRequested, this, [this](QPoint punto) {
        if (!rejilla()->indexAt(punto).isValid())
            rejilla()->listaDeCampos(rejilla()->viewport()->mapToGlobal(punto));
    });
    alCambiarCampo(parametros_.campoClave - 1);
}

void ListaFormulario::configurarRejilla()
{
    // The widths are the file's, a width of 0 too: such a column takes no room.
    rejilla()->horizontalHeader()->setMinimumSectionSize(0);
    for (int i = 0; i < int(campos_.size()); ++i) {
        rejilla()->setColumnWidth(i, campos_[i].ancho);
        rejilla()->setColumnHidden(i, !campos_[i].visible);
    }
}

const ColumnaConsulta* ListaFormulario::campoBuscado() const
{
    const QString titulo = comboBuscar_ ? comboBuscar_->currentText() : QString();
    for (const ColumnaConsulta& campo : campos_)
        if (campo.titulo.compare(titulo, Qt::CaseInsensitive) == 0)
            return &campo;
    return nullptr;
}

void ListaFormulario::alCambiarCampo(int posicion)
{
    if (posicion >= 0 && posicion < int(campos_.size())) {
        const int indice = comboBuscar_->findText(campos_[posicion].titulo);
        if (indice >= 0)
            comboBuscar_->setCurrentIndex(indice);
    }
    const ColumnaConsulta* campo = campoBuscado();
    const bool fecha = campo && campo->tipo == "D";
    for (QWidget* caja : std::initializer_list<QWidget*>{fecha1_, fecha2_, etiquetaFecha1_, etiquetaFecha2_})
        caja->setEnabled(fecha);
    textoBuscar_->setEnabled(!fecha);
    etiquetaTexto_->setEnabled(!fecha);
}

bool ListaFormulario::dataconsulta()
{
    if (!creado_ || !tabla_)
        return false;
    const ColumnaConsulta* campo = campoBuscado();
    // A column whose line gives no type has an empty one, which is a type that is not admitted.
    if (!campo) {
        app.dialogos.mostrar({"No se ha establecido el tipo de dato del campo a consultar",
                              "Tipo de dato desconocido",
                              Icono::Aviso,
                              Botones::Aceptar,
                              {},
                              5s});
        return false;
    }
    if (campo->tipo.size() != 1 || !QString("CNDTLM").contains(campo->tipo)) {
        app.dialogos.mostrar({"El tipo de dato " + campo->tipo + " no está admitido",
                              "Tipo de dato erróneo",
                              Icono::Aviso,
                              Botones::Aceptar,
                              {},
                              5s});
        return false;
    }
    for (CajaFecha* fecha : {fecha1_, fecha2_}) {
        if (fecha->texto()->text().trimmed().isEmpty())
            fecha->mostrar(Date());
        else
            fecha->leer();
    }
    const std::optional<Sentencia> sentencia = sentenciaBusqueda(
        *tabla_, campos_, {campo, textoBuscar_->text(), fecha1_->fecha(), fecha2_->fecha(), todos_});
    if (!sentencia)
        return false;
    llenar(*sentencia);
    rejilla()->setFocus();
    todosCheck_->setChecked(false);
    todosCheck_->setEnabled(true);
    return true;
}

void ListaFormulario::llenar(const Sentencia& sentencia)
{
    try {
        modelo().asignar(std::make_unique<FilasPorClave>(app.db, *tabla_, sentencia));
    } catch (const Failure& fallo) {
        app.dialogos.error(fallo.what(), "Error en la carga de datos");
        return;
    }
    // The rows come in the statement's order: a header sorted before marks them no longer, and the opening
    // list that a card brings back comes in its own order again.
    rejilla()->olvidarOrden();
    configurarRejilla();
    rejilla()->irA(0);
}

void ListaFormulario::restaurar()
{
    if (!creado_)
        return;
    llenar(ordenada(sentenciaBase(*tabla_, campos_), *tabla_, nullptr));
    fecha1_->mostrar(Date());
    fecha2_->mostrar(Date());
    textoBuscar_->clear();
    alCambiarCampo(parametros_.campoClave - 1);
    todosCheck_->setChecked(todos_);
    todosCheck_->setEnabled(true);
}

void ListaFormulario::alMarcarTodos(bool marcado)
{
    todos_ = marcado;
    if (marcado)
        restaurar();
    else
        dataconsulta();
}

QString ListaFormulario::registro() const
{
    const int fila = rejilla()->filaActual();
    if (fila < 0 || fila >= modelo().rowCount())
        return {};
    return modelo().texto(fila, parametros_.campoClave - 1);
}

bool ListaFormulario::avisarSinRegistro(const QString& texto, const QString& titulo)
{
    if (!creado_)
        return true;
    if (!codigoActual().isEmpty())
        return false;
    app.dialogos.mostrar({texto, titulo, Icono::Pregunta, Botones::Aceptar, {}, 3s});
    return true;
}

void ListaFormulario::nuevo()
{
    if (creado_)
        FormLista::nuevo();
}

void ListaFormulario::editar()
{
    if (!avisarSinRegistro("No hay registro para editar", "Editar registro"))
        FormLista::editar();
}

void ListaFormulario::ver()
{
    if (!avisarSinRegistro("No hay registro para ver", "Ver registro"))
        FormLista::ver();
}

void ListaFormulario::eliminar()
{
    if (!avisarSinRegistro("No hay registro para borrar", "Borrar registro"))
        FormLista::eliminar();
}

} // namespace tavorix
