#include "forms/contracts/clausula.h"

#include "clases/controles/control.h"
#include "clases/diseno.h"
#include "clases/registro.h"
#include "prgs/contratos/clausulas.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/utiles/macros.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

namespace tavorix {
namespace {

Filter filtroDe(const QString& modelo, const QString& tipo)
{
    return where(clausul.contrato, modelo).also(clausul.tipo, tipo).orderBy(clausul.orden);
}

} // namespace

Clausula::Clausula(Contexto& app, const pantallas::PeticionClausula& peticion)
    : FormTabla(app, clausul, {{"Orden", "orden", 5}, {"Texto síntesis", "textsimple", 60}},
                filtroDe(peticion.contrato.trimmed(), "D")),
      modelo_(peticion.contrato.trimmed()),
      titulo_(peticion.titulo.trimmed())
{
    setObjectName("clausula");
    setWindowTitle("Editor de Declaraciones y Estipulaciones de CONTRATO");
    setAyuda("Declaraciones y Estipulaciones de Contrato");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setTituloLista("LISTA");
    // The clauses are few and found by their order: the list's cells take no search.
    rejilla()->setConBusqueda(false);
    auto* cabecera = new QLineEdit("TIPO CONTRATO: " + titulo_);
    cabecera->setObjectName("tipo_contrato");
    cabecera->setReadOnly(true);
    tipo_ = new QComboBox;
    tipo_->setObjectName("tipo");
    tipo_->addItems({"DECLARACIONES", "ESTIPULACIONES"});
    marcas_ = new QComboBox;
    marcas_->setObjectName("marcas");
    marcas_->setEnabled(false);
    ordenar_ = new QPushButton(QIcon::fromTheme("view-sort-ascending"), "&Ordenar");
    ordenar_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ordenar_->setObjectName("cmdOrdenar");
    ordenar_->setToolTip("Ordenar");
    ordenar_->setStatusTip("Establecer orden de Cláusulas");
    // The model and the kind stand above the pages: the kind is chosen over the list as over the clause.
    auto* arriba = new QVBoxLayout;
    arriba->addWidget(cabecera);
    arriba->addWidget(tipo_, 0, Qt::AlignLeft);
    qobject_cast<QBoxLayout*>(layout())->insertLayout(0, arriba);
    // The heading above the placeholder names is their list's label.
    auto* nombres = new QLabel("LISTA de macro-sustituciones");
    nombres->setBuddy(marcas_);
    pagina("CONTENIDO DECLARACIONES",
           Form{Row{campo("Orden:", clausul.orden)}, Row{campo("Descripción:", clausul.textsimple)},
                Row{memo("", clausul.clausula)}, nombres, marcas_, ordenar_});
    if (Control* corta = control(clausul.textsimple))
        if (auto* caja = qobject_cast<QLineEdit*>(corta->widget()))
            caja->setMaxLength(60);
    boton("cmdFind")->show();
    boton("cmdFind")->setToolTip("Ver simulación");
    boton("cmdFind")->setStatusTip("Ver simulación de texto combinado con la lista de con macro-sustituciones");
    connect(boton("cmdFind"), &QPushButton::clicked, this, &Clausula::simular);
    connect(tipo_, &QComboBox::activated, this, &Clausula::elegirTipo);
    connect(ordenar_, &QPushButton::clicked, this, &Clausula::ordenar);
    connect(marcas_, &QComboBox::activated, this,
            [this](int indice) { insertarMarca(marcas_->itemText(indice)); });
    for (const FieldBase* campo :
         std::initializer_list<const FieldBase*>{&clausul.orden, &clausul.textsimple, &clausul.clausula})
        if (Control* caja = control(*campo))
            caja->widget()->installEventFilter(this);
    connect(paginas(), &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina != 0)
            ofrecerMarcas(false);
    });
}

bool Clausula::eventFilter(QObject* objeto, QEvent* evento)
{
    // Entering the clause text, or leaving the description for it, offers the names; entering the order or
    // the description takes them away, so that a name is never put where it was not meant to go.
    const auto es = [this, objeto](const FieldBase& campo) {
        Control* caja = control(campo);
        return caja && caja->widget() == objeto;
    };
    if (evento->type() == QEvent::FocusIn && (es(clausul.orden) || es(clausul.textsimple)))
        ofrecerMarcas(false);
    else if ((evento->type() == QEvent::FocusIn && es(clausul.clausula)) ||
             (evento->type() == QEvent::FocusOut && es(clausul.textsimple)))
        ofrecerMarcas(true);
    return FormTabla::eventFilter(objeto, evento);
}

void Clausula::ofrecerMarcas(bool ofrecer)
{
    ofrecer = ofrecer && editable();
    if (ofrecer == marcas_->isEnabled())
        return;
    marcas_->clear();
    if (ofrecer) {
        const ListaDeMacros lista = ListaDeMacros::cargar(app.db);
        for (const Macro& macro : lista.filas())
            marcas_->addItem(macro.cadena.trimmed());
    }
    marcas_->setEnabled(ofrecer);
}

QString Clausula::tipo() const
{
    return tipo_->currentIndex() == 1 ? "E" : "D";
}

void Clausula::elegirTipo(int indice)
{
    tipo_->setCurrentIndex(indice);
    paginas()->setTabText(0, indice == 1 ? "CONTENIDO ESTIPULACIONES" : "CONTENIDO DECLARACIONES");
    filtrar(filtroDe(modelo_, tipo()));
}

void Clausula::alAgregar(Record& fila)
{
    if (fila[clausul.contrato].trimmed().isEmpty()) {
        fila.set(clausul.contrato, modelo_);
        fila.set(clausul.tipo, tipo());
    }
}

void Clausula::alCambiarModo()
{
    const bool navegando = !editable();
    tipo_->setEnabled(navegando);
    ordenar_->setEnabled(navegando && !modelo_.isEmpty());
    ofrecerMarcas(false);
}

void Clausula::enfocarAlEditar()
{
    // An add or an edit starts in the clause text, which offers the names as it is entered, also when the
    // focus was already there.
    if (Control* texto = control(clausul.clausula)) {
        foco().enfocar(texto->widget());
        ofrecerMarcas(true);
    }
}

void Clausula::insertarMarca(const QString& nombre)
{
    Control* texto = control(clausul.clausula);
    auto* caja = texto ? qobject_cast<QPlainTextEdit*>(texto->widget()) : nullptr;
    if (!caja || !editable())
        return;
    // The name goes in where the selection begins; the text selected stays, nothing is overwritten.
    QTextCursor donde = caja->textCursor();
    donde.setPosition(donde.selectionStart());
    caja->setTextCursor(donde);
    caja->insertPlainText(marcaDe(nombre));
    marcas_->setCurrentIndex(0);
    caja->setFocus();
}

void Clausula::ordenar()
{
    if (app.registro.abrir(app, pantallas::ordenar, {modelo_, tipo()}))
        releer();
}

void Clausula::simular()
{
    Control* texto = control(clausul.clausula);
    app.registro.abrir(app, pantallas::clausver, {texto ? texto->valor().toText() : QString(), titulo_});
}

} // namespace tavorix
