/*
 * Fills socio_ with one partner and answers with it when the user accepts. socio_.apa governs the
 * rest: the table that cargar reads, the list that buscarDesde opens and whether the
 * representative box can be ticked. The constructor loads the partner of the request; the search
 * button and a change of kind both go through buscarDesde, which hands the chosen code to cargar.
 * Share, post and representation stay in their widgets until accepting copies them.
 */
#include "clases/controles/cajas.h"

#include "clases/controles/botones.h"
#include "clases/pantallas/directorio.h"
#include "clases/registro.h"
#include "forms/commissions/sel_linea.h"
#include "platform/values/text.h"
#include "prgs/database/tablas/directorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavorix {

SelSocio::SelSocio(Contexto& app, const pantallas::PeticionSocio& peticion)
    : Formulario(app),
      peticion_(peticion),
      nombre_(new QLineEdit),
      apellido1_(new QLineEdit),
      apellido2_(new QLineEdit),
      porcentaje_(new CajaNumero(7, 3, app.ajustes.numeros())),
      cargo_(new CajaTexto(30)),
      clase_(new QComboBox),
      representante_(new QCheckBox("Representante Sociedad (Colegiado Principal)"))
{
    setObjectName("sel_socio");
    setWindowTitle("Seleccionar Socio");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    nombre_->setObjectName("cNombre");
    apellido1_->setObjectName("cApellido1");
    apellido2_->setObjectName("capellido2");
    porcentaje_->setObjectName("nPorc");
    cargo_->setObjectName("cCargo");
    clase_->setObjectName("ComboTipoSocio");
    representante_->setObjectName("CheckRepresentante");
    for (QLineEdit* caja : {nombre_, apellido1_, apellido2_}) {
        caja->setReadOnly(true);
        caja->setFocusPolicy(Qt::ClickFocus);
        caja->setMinimumWidth(anchoPara(*caja, 14));
    }
    // The order matters: the constructor selects index 0 for a member and 1 for the other kind.
    // cambiarClase goes by the S or N stored with each entry, not by its text.
    clase_->addItem("Arquitecto Técnico", "S");
    clase_->addItem("Socio no Colegiado", "N");
    auto* buscar = new QPushButton(QIcon::fromTheme("edit-find"), {});
    buscar->setObjectName("CmdLocate");
    buscar->setToolTip("Buscar Arquitecto Técnico");
    buscar->setStatusTip("Buscar en el archivo de Arquitectos Técnicos");

    auto* marco = new QVBoxLayout(this);
    auto* formulario = new QFormLayout;
    auto* nombre = new QHBoxLayout;
    nombre->addWidget(nombre_);
    nombre->addWidget(buscar);
    nombre->addStretch(1);
    // A row of a box and its button, or of two boxes, is named after its first box.
    const auto etiqueta = [](const QString& texto, QWidget* caja) {
        auto* rotulo = new QLabel(texto);
        rotulo->setBuddy(caja);
        return rotulo;
    };
    formulario->addRow(etiqueta(" Nombre", nombre_), nombre);
    auto* apellidos = new QHBoxLayout;
    apellidos->addWidget(apellido1_);
    apellidos->addWidget(apellido2_);
    apellidos->addStretch(1);
    formulario->addRow(etiqueta("Apellidos", apellido1_), apellidos);
    formulario->addRow("% Participación Sociedad", porcentaje_);
    formulario->addRow("Cargo", cargo_);
    formulario->addRow("Condición de Socio", clase_);
    formulario->addRow(representante_);
    marco->addLayout(formulario);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    QPushButton* aceptar = botonAceptar("Cmdaceptar1");
    aceptarConIntro(aceptar);
    QPushButton* cancelar = botonCancelar("Cmdcancelar1");
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    marco->addLayout(botones);

    // The kind must be set before cargar runs, since it chooses the table there and is the one
    // field that survives its clearing.
    socio_.apa = peticion.apa;
    clase_->setCurrentIndex(peticion.apa ? 0 : 1);
    representante_->setEnabled(peticion.apa);
    representante_->setChecked(peticion.apa && peticion.representante);
    porcentaje_->mostrar(peticion.porcentaje);
    cargo_->setText(peticion.cargo.trimmed());
    cargar(peticion.codigo.trimmed());

    connect(buscar, &QPushButton::clicked, this, &SelSocio::buscar);
    // activated comes only from the user's choice, so code that sets the index opens no list.
    connect(clase_, &QComboBox::activated, this, &SelSocio::cambiarClase);
    connect(cancelar, &QPushButton::clicked, this, &Formulario::terminar);
    connect(aceptar, &QPushButton::clicked, this, [this] {
        // These are copied only now because each cargar empties socio_ and would lose them if they
        // were stored earlier.
        socio_.porcentaje = porcentaje_->numero();
        socio_.cargo = cargo_->text().trimmed();
        socio_.representante = socio_.apa && representante_->isChecked();
        setResultado(std::optional<pantallas::SocioElegido>(socio_));
        terminar();
    });
}

// Replaces the partner with the row for the code, or with an empty one when the code is empty or
// has no row. It gives no message in either case, so a caller that wants to warn must check first.
void SelSocio::cargar(const QString& codigo)
{
    const auto limpiar = [this] {
        // Assigning an empty value would also reset the kind, so it is saved and put back.
        const bool apa = socio_.apa;
        socio_ = {};
        socio_.apa = apa;
    };
    limpiar();
    if (!codigo.isEmpty()) {
        const std::optional<Record> fila = socio_.apa ? app.db.first(personal, where(personal.codigo, codigo))
                                                      : app.db.first(otrossoc, where(otrossoc.codigo, codigo));
        if (fila) {
            const auto texto = [&](const char* columna) {
                return fila->value(QString(columna)).toText().trimmed();
            };
            socio_.codigo = texto("codigo");
            socio_.nombre = texto("nombre");
            socio_.apellido1 = texto("apellido1");
            socio_.apellido2 = texto("apellido2");
            socio_.colegio = texto("colegio");
            socio_.codCol = int(fila->value(QString("cod_col")).toNumber().toInt());
            // The member number and num_mut are read only from personal; for a partner who is not
            // a member both fields keep their defaults.
            if (socio_.apa) {
                socio_.colegiado = (*fila)[personal.colegiado];
                socio_.musaat = (*fila)[personal.num_mut] > 0;
            }
        }
    }
    nombre_->setText(socio_.nombre);
    apellido1_->setText(socio_.apellido1);
    apellido2_->setText(socio_.apellido2);
}

void SelSocio::cambiarClase()
{
    // The kind picked again from the list is no change: the partner shown stays and nothing is sought.
    const bool apa = clase_->currentData().toString() == "S";
    if (apa == socio_.apa)
        return;
    // Kept before cargar empties socio_.codigo, because the list opened at the end still receives
    // it.
    const QString antes = socio_.codigo;
    socio_.apa = apa;
    representante_->setEnabled(socio_.apa);
    if (!socio_.apa)
        representante_->setChecked(false);
    // Post and share belonged to the partner being dropped, so they go with him. If nobody was
    // shown, whatever was typed there stays.
    if (!antes.isEmpty()) {
        cargo_->clear();
        porcentaje_->mostrar(Decimal());
        cargar({});
    }
    buscarDesde(antes);
}

void SelSocio::buscar()
{
    buscarDesde(socio_.codigo);
}

// Asks the list for a partner of the current kind and loads him. When nothing is chosen, socio_
// and the boxes stay as they are, which after a change of kind may mean empty.
void SelSocio::buscarDesde(const QString& codigo)
{
    // The list stands on the partner shown; a code, even an empty one, hides its Eliminar.
    QString elegido;
    // This window carries the stays-on-top flag, so the list is opened while it stands aside.
    apartarseMientras([&] {
        elegido = app.registro
                      .abrir(app, pantallas::buscarC,
                             {socio_.apa ? QString("COLEGIADO") : QString("SOCIO"), codigo,
                              socio_.apa ? QString("vrPersonalLista") : QString("vrOtrosSocLista")})
                      .left(5)
                      .trimmed();
    });
    if (!elegido.isEmpty()) {
        // Checked here because cargar would blank the partner silently if the code had no row.
        const bool existe =
            socio_.apa ? app.db.exists(personal.codigo, elegido) : app.db.exists(otrossoc.codigo, elegido);
        if (!existe) {
            app.dialogos.mostrar({"Socio no encontrado", "Busqueda", Icono::Aviso});
            cargar(peticion_.codigo);
        } else
            cargar(elegido);
    }
    // Focus goes to the accept button whether or not somebody was chosen. The button is no field
    // of the class, so it is found by the object name given to it in the constructor; the two must
    // match.
    if (auto* aceptar = findChild<QPushButton*>("Cmdaceptar1"))
        aceptar->setFocus();
}

} // namespace tavorix
