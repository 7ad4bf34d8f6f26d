/*
 * Finds the rows of a grid column that match what the user typed, and draws the box in which it is
 * typed. tipoDeColumna decides what the column holds, and that kind drives both the limits of the
 * box and the comparison made by the search. The box gives back a Criterio;
 * BusquedaEnColumna::buscar turns it into a list of row numbers, and siguiente steps through that
 * list in a circle. The row numbers are positions in the model as it stood during the search, so
 * after a sort the search is run again and seguirEn restores the place.
 */
#include "clases/busqueda.h"

#include "clases/controles/botones.h"
#include "clases/controles/cajas.h"
#include "clases/modelo_lista.h"
#include "platform/values/text.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>

namespace tavorix {
namespace {

/// The widest whole number that a number column without a known field is sought by.
constexpr int cifrasSinCampo = 18;

} // namespace

// The model's own field is preferred because it also gives the width and the memo flag. Without
// one, only the type can be told, from the first row, and the width stays 0, meaning unknown. An
// empty model without a field gives the default, a text.
TipoDeColumna tipoDeColumna(const QAbstractItemModel& modelo, int columna)
{
    const QVariant nombrado = modelo.headerData(columna, Qt::Horizontal, rolCampo);
    if (const FieldBase* campo = nombrado.value<const FieldBase*>())
        return {campo->type(), campo->width(), campo->isMemo()};
    if (modelo.rowCount() == 0)
        return {};
    const QVariant primero = modelo.index(0, columna).data(rolValor);
    return {primero.canConvert<Value>() ? primero.value<Value>().type() : Value::Type::Text};
}

// Text that cannot be read as the column's kind gives that kind's blank value instead of an error:
// "abc" in a number column gives 0, and in a date column the empty date.
Value valorBuscado(const TipoDeColumna& tipo, const QString& texto)
{
    const QString escrito = texto.trimmed();
    switch (tipo.tipo) {
    case Value::Type::Text: return escrito;
    case Value::Type::Number: return Decimal::parse(escrito).value_or(Decimal());
    case Value::Type::Date: return Date::parse(escrito).value_or(Date());
    // Only the first character counts: "Si" and "true" give true, while "No", "F" and an empty
    // text give false.
    case Value::Type::Logical: return !escrito.isEmpty() && QString("SsTtYy").contains(escrito.front());
    }
    return {};
}

// Starts the column's search afresh, dropping the earlier matches and going back to the first. A
// list model is asked first, and the rows are walked here only when it gives no answer. A text
// pattern uses the typed text as it is, blanks included, whereas other kinds compare with the
// trimmed and parsed value.
std::vector<int> BusquedaEnColumna::buscar(const QAbstractItemModel& modelo, int columna,
                                           const Criterio& criterio, bool ordenadaPorLaColumna)
{
    criterio_ = criterio;
    aciertos_.clear();
    mostrado_ = 0;
    const TipoDeColumna tipo = tipoDeColumna(modelo, columna);
    const Value buscado = valorBuscado(tipo, criterio.texto);
    const auto* lista = dynamic_cast<const ModeloLista*>(&modelo);
    if (std::optional<std::vector<int>> halladas =
            lista ? lista->coincidencias(columna, criterio, buscado) : std::nullopt) {
        aciertos_ = std::move(*halladas);
    } else {
        const TextPattern patron(criterio.texto, criterio.distinguirMayusculas, criterio.enCualquierPosicion);
        for (int fila = 0; fila < modelo.rowCount(); ++fila) {
            const QModelIndex celda = modelo.index(fila, columna);
            // Texts are compared as the cell displays them, other kinds by the stored value, so
            // the format of a number or date on screen does not affect the match.
            const bool acierto = tipo.esTexto() ? patron.matches(celda.data().toString())
                                                : celda.data(rolValor).value<Value>() == buscado;
            if (acierto)
                aciertos_.push_back(fila);
        }
    }
    // Puts the matches in reading order when the grid is sorted by some other column. If rows 0, 1
    // and 2 match and were read as 5, 2 and 9, the list becomes 1, 0, 2. A model that gives no
    // reading position keeps the order shown.
    if (!ordenadaPorLaColumna && !aciertos_.empty() && modelo.index(0, columna).data(rolLeida).isValid())
        std::ranges::stable_sort(aciertos_, {},
                                 [&](int fila) { return modelo.index(fila, 0).data(rolLeida).toInt(); });
    return aciertos_;
}

std::optional<int> BusquedaEnColumna::siguiente()
{
    if (aciertos_.empty())
        return std::nullopt;
    // The empty list has already returned, so the remainder never divides by zero. With three
    // matches the index goes 0, 1, 2 and then 0 again.
    mostrado_ = (mostrado_ + 1) % aciertos_.size();
    return aciertos_[mostrado_];
}

// Expects buscar to have just rebuilt the matches. A row that is not among them leaves the
// position as it was, which after buscar is the first match.
void BusquedaEnColumna::seguirEn(int fila)
{
    if (const auto hallado = std::ranges::find(aciertos_, fila); hallado != aciertos_.end())
        mostrado_ = std::size_t(hallado - aciertos_.begin());
}

// The length limit and the validator are set before the earlier text goes in, because
// QLineEdit::insert validates its result: a letter carried into a number box is dropped.
DialogoBusqueda::DialogoBusqueda(const Criterio& anterior, const TipoDeColumna& tipo, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      texto_(new QLineEdit),
      mayusculas_(new QCheckBox("&M/m Sensible")),
      posicion_(new QCheckBox("&En cualquier posición"))
{
    setObjectName("dlgbusqueda");
    setWindowTitle("Buscar por: Buscador");
    texto_->setObjectName("txtBusqueda");
    mayusculas_->setObjectName("chkCase");
    posicion_->setObjectName("chkPosicion");
    // The box takes what the field can hold: so many characters of a text, so many digits of a number.
    switch (tipo.tipo) {
    case Value::Type::Text:
        if (tipo.ancho > 0 && !tipo.memo)
            texto_->setMaxLength(tipo.ancho);
        break;
    case Value::Type::Number: {
        const int cifras = tipo.ancho > 0 ? tipo.ancho : cifrasSinCampo;
        texto_->setMaxLength(cifras);
        // Digits alone are accepted, with no sign or decimal mark: a field of width 6 takes from
        // none to six of them.
        texto_->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QString("\\d{0,%1}").arg(cifras)), texto_));
        break;
    }
    case Value::Type::Date:
        texto_->setMaxLength(10);
        texto_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9/.-]{0,10}"), texto_));
        break;
    case Value::Type::Logical:
        texto_->setValidator(new QRegularExpressionValidator(QRegularExpression("[SsNnTtFfYy]?"), texto_));
        break;
    }
    // The key that opened the box is its first character, unless the field cannot hold it; the user goes on
    // after it. Gone back into, by a click too, the box selects its whole text.
    texto_->insert(anterior.texto);
    seleccionarSiempreAlEntrar(texto_, false);
    mayusculas_->setChecked(anterior.distinguirMayusculas);
    mayusculas_->setToolTip("Distingue entre mayúsculas y minúsculas");
    // Disabling the option keeps its tick, so criterio() still reports the user's choice and it
    // survives a search in a column that is not text.
    mayusculas_->setEnabled(tipo.esTexto());
    posicion_->setChecked(anterior.enCualquierPosicion);
    posicion_->setToolTip("Busca en cualquier posición del texto");
    posicion_->setEnabled(tipo.esTexto());

    auto* botones = new QDialogButtonBox;
    QPushButton* buscar = botonBuscar("Cmdbuscar1");
    buscar->setDefault(true);
    botones->addButton(buscar, QDialogButtonBox::AcceptRole);
    botones->addButton(botonCancelar("Cmdcancelar1"), QDialogButtonBox::RejectRole);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* marco = new QVBoxLayout(this);
    marco->addWidget(texto_);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(mayusculas_);
    opciones->addWidget(posicion_);
    marco->addLayout(opciones);
    auto* nota = new QLabel("( F3  - Busca siguiente coincidencia )");
    nota->setObjectName("Fplabel1");
    nota->setEnabled(false);
    marco->addWidget(nota);
    marco->addWidget(botones);
    setMinimumWidth(360);
}

// The centring waits until the box is shown, when its layout has given it its final size. The
// parent's screen is preferred, so on a desk with several the box opens where the user is working.
void DialogoBusqueda::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    const QScreen* pantalla = parentWidget() ? parentWidget()->screen() : screen();
    if (pantalla)
        move(pantalla->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

Criterio DialogoBusqueda::criterio() const
{
    return {texto_->text(), mayusculas_->isChecked(), posicion_->isChecked()};
}

} // namespace tavorix
