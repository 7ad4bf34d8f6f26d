/*
 * Searches localities once in the constructor, by postal code or by name, and fills the combo with
 * what it finds. Each combo row has the same index as its entry in halladas_, and elegir and
 * aceptar rely on that to get from the row back to the data. On accepting, the choice is laid out
 * as one fixed-width text, checked by its length and cut into the fields of the result. An empty
 * optional means that no place was chosen.
 */
#include "forms/directory/buscar_cp.h"

#include "clases/controles/botones.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavorix {
namespace {

// Shown when a search finds nothing. It then fills combo row 0 while halladas_ is empty, so the
// row has no locality behind it.
constexpr const char* nada = " ?";

// Gives exactly n characters, cutting or padding on the right: with n = 4, "12" becomes "12" and
// two blanks, and "12345" becomes "1234". The positions cut in aceptar depend on this.
QString ancho(const QString& texto, int n)
{
    return texto.left(n).leftJustified(n, ' ');
}

} // namespace

BuscarCodigoPostal::BuscarCodigoPostal(Contexto& app, const pantallas::PeticionCodigoPostal& peticion)
    : Formulario(app),
      encargo_(peticion.encargo),
      localidades_(new QComboBox),
      provincia_(new QLineEdit),
      codigo_(new QLineEdit)
{
    setObjectName("buscarcp");
    setWindowTitle("Buscar código postal");
    // The answer for cancelling, in place before the user can do anything.
    setResultado(std::optional<pantallas::LugarElegido>());

    localidades_->setObjectName("localidad");
    localidades_->setMinimumContentsLength(45);
    localidades_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    provincia_->setObjectName("provincia");
    provincia_->setReadOnly(true);
    provincia_->setMaxLength(30);
    codigo_->setObjectName("codigo_postal");
    codigo_->setReadOnly(true);
    codigo_->setMaxLength(5);
    codigo_->setMaximumWidth(codigo_->fontMetrics().horizontalAdvance("000000") + 16);

    auto* campos = new QFormLayout;
    campos->addRow("&Localidad", localidades_);
    campos->addRow("&Provincia", provincia_);
    campos->addRow("Código Pos&tal", codigo_);
    QPushButton* aceptar = botonAceptar("cmdaceptar");
    aceptarConIntro(aceptar);
    QPushButton* cancelar = botonCancelar("cmdcancelar");
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto* marco = new QVBoxLayout(this);
    marco->addLayout(campos);
    marco->addLayout(botones);
    connect(aceptar, &QPushButton::clicked, this, &BuscarCodigoPostal::aceptar);
    connect(cancelar, &QPushButton::clicked, this, &Formulario::terminar);

    // For a commission the code in the request is ignored, which forces the search by name below.
    const QString pedido = encargo_ ? QString() : peticion.codigo;
    const QString texto = prepararLocalidad(peticion.localidad);
    codigo_->setText(pedido);
    app.dialogos.nota("Buscando localidades y códigos postales...", {});
    if (!pedido.isEmpty()) {
        halladas_ = localidadesDelCodigo(app.db, pedido);
        for (const Localidad& l : halladas_)
            localidades_->addItem(l.poblacion);
        if (halladas_.empty()) {
            localidades_->addItem(nada);
            provincia_->setText(nada);
        } else {
            provincia_->setText(halladas_.front().provincia);
            // Without a locality in the request the first row is taken. With one, the index stays
            // at -1 until a trimmed name equals it; if none does, the combo shows no choice and
            // aceptar finds no locality unless the user picks one.
            int elegida = texto.isEmpty() ? 0 : -1;
            for (int i = 0; elegida < 0 && i < int(halladas_.size()); ++i)
                if (halladas_[i].poblacion.trimmed() == texto)
                    elegida = i;
            localidades_->setCurrentIndex(elegida);
        }
    } else {
        // A commission limits the search to _ncolegio; any other request passes nullopt and has no
        // such limit.
        halladas_ = localidadesConNombre(app.db, texto,
                                         encargo_ ? std::optional<int>(app.ajustes._ncolegio) : std::nullopt);
        // One name can turn up in several provinces or with several codes, so the row shows all
        // three to tell them apart.
        for (const Localidad& l : halladas_)
            localidades_->addItem(l.poblacion.trimmed() + "  " + l.provincia.trimmed() + "  " + l.cp);
        if (halladas_.empty()) {
            localidades_->addItem(nada);
            // The name is looked up again without the limit, to tell a locality that exists
            // elsewhere from one not found at all. In the first case the province box shows
            // _nombrecol instead of the question mark.
            const bool enOtraProvincia = encargo_ && hayLocalidadConNombre(app.db, texto);
            provincia_->setText(enOtraProvincia ? app.ajustes._nombrecol : QString(nada));
        } else {
            localidades_->setCurrentIndex(0);
            // Setting the index from code does not emit activated, so the code and province have
            // to be filled in by hand.
            elegir(0);
        }
    }
    app.dialogos.nota({});
    connect(localidades_, &QComboBox::activated, this, &BuscarCodigoPostal::elegir);
}

// A row outside halladas_, such as the placeholder or -1, leaves both boxes as they are.
void BuscarCodigoPostal::elegir(int fila)
{
    if (fila < 0 || fila >= int(halladas_.size()))
        return;
    codigo_->setText(halladas_[fila].cp);
    provincia_->setText(halladas_[fila].provincia);
}

void BuscarCodigoPostal::aceptar()
{
    const int fila = localidades_->currentIndex();
    // The pointer stays good through the method because halladas_ is not changed after the
    // constructor. It is null for the placeholder row and for no choice.
    const Localidad* elegida = fila >= 0 && fila < int(halladas_.size()) ? &halladas_[fila] : nullptr;
    const QString respuesta = ancho(provincia_->text(), 30) +
                              ancho(elegida ? elegida->poblacion : QString(), 45) +
                              ancho(elegida ? elegida->musaat : QString(), 4) + ancho(codigo_->text(), 5);
    // Without a locality or a postal code the answer is too short to be one.
    const QString recortada = respuesta.trimmed();
    // The full text is 30 + 45 + 4 + 5 = 84 characters. With an empty postal code trimming takes
    // at least the last 5, leaving 79 at most; with an empty province it takes the first 30. Such
    // an answer closes the form with no place, it does not ask again.
    if (!elegida || recortada == "? ?" || recortada.size() < 80) {
        setResultado(std::optional<pantallas::LugarElegido>());
        terminar();
        return;
    }
    // Asked only for a commission whose locality has a blank musaat. Refusing leaves the form open
    // with no result set.
    if (encargo_ && elegida->musaat.trimmed().isEmpty() &&
        !app.dialogos.preguntar(
            "Es posible que la localidad elegida no sea un Municipio\n¿Desea confirmar dicha localidad?",
            "Localidad sin código INE", Icono::Pregunta, Respuesta::No)) {
        // The user chooses again from the first such locality; its postal code and province come with it, so
        // that a locality never goes back with another's code.
        for (int i = 0; i < int(halladas_.size()); ++i)
            if (halladas_[i].musaat.trimmed().isEmpty()) {
                localidades_->setCurrentIndex(i);
                elegir(i);
                break;
            }
        return;
    }
    // The cuts repeat the widths used to build the text: 0 to 29, 30 to 74, 75 to 78 and 79 to 83.
    // The fields keep their padding blanks.
    setResultado(std::optional<pantallas::LugarElegido>(pantallas::LugarElegido{
        respuesta.mid(0, 30), respuesta.mid(30, 45), respuesta.mid(75, 4), respuesta.mid(79, 5)}));
    terminar();
}

} // namespace tavorix
