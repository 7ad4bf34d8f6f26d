/*
 * Shows and edits the postal codes of a single province, chosen in a combo box placed above the
 * table form. Choosing a province, from the list or by leaving the box after typing, replaces the
 * filter of the records; a row added then takes the code of the province in the box. The box is
 * locked while a row is being added or edited, so the list cannot be switched away from under an
 * unfinished row.
 */
#include "forms/directory/c_postal.h"

#include "forms/directory/cajas_directorio.h"
#include "prgs/database/tablas/referencia.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tavorix {
namespace {

Filter deProvincia(const QString& codigo)
{
    return where(cpostal.provincia, codigo).orderBy(cpostal.poblacion);
}

} // namespace

// The filter on "01" only serves the base constructor, which needs one before the provinces are
// read: the last step selects the first province and replaces it, unless the table of provinces is
// empty.
CPostalRegistro::CPostalRegistro(Contexto& app, const SinDatos&)
    : FormTabla(app, cpostal, {{"  Cp", "cp", 6}, {"  Poblacion", "poblacion", 45}}, deProvincia("01")),
      provincias_(new QComboBox)
{
    setObjectName("CodigosPostales");
    setWindowTitle("Codigos Postales");
    setAyuda("Códigos Postales");

    std::vector<Lista::Opcion> codigos;
    for (const Record& p : app.db.select(cciudad, Filter().orderBy(cciudad.codigo))) {
        provincias_->addItem(p[cciudad.ciudad], p[cciudad.codigo]);
        codigos.push_back({p[cciudad.codigo], p[cciudad.codigo] + "  " + p[cciudad.ciudad]});
    }
    provincias_->setObjectName("provincias");
    provincias_->setAccessibleName("Provincia");
    provincias_->setEditable(true);
    provincias_->setInsertPolicy(QComboBox::NoInsert);
    // Typing finds the province by its name, from the start of the box once it is entered.
    adelantarAlEscribir(*provincias_);
    connect(provincias_, &QComboBox::activated, this, &CPostalRegistro::elegirProvincia);
    provincias_->installEventFilter(this);

    pagina("Datos", Form{
                        Row{lista("Código Provincia", cpostal.provincia, codigos)},
                        Row{campo("Código Postal", cpostal.cp)},
                        Row{campo("Código Musaat", cpostal.c_musaat)},
                        Row{campo("Nombre Localidad", cpostal.poblacion)},
                    });
    soloCifras(control(cpostal.cp), 5);
    soloCifras(control(cpostal.c_musaat), 4);
    auto* elegir = new QFormLayout;
    elegir->addRow("Provincia", provincias_);
    qobject_cast<QBoxLayout*>(layout())->insertLayout(0, elegir);
    if (provincias_->count() > 0)
        elegirProvincia(0);
}

void CPostalRegistro::elegirProvincia(int fila)
{
    if (fila < 0 || editable())
        return;
    provincias_->setCurrentIndex(fila);
    provincia_ = provincias_->itemData(fila).toString();
    filtrar(deProvincia(provincia_));
    // Not while the constructor runs: the form is not visible yet and has no focus to move.
    if (QPushButton* salir = boton("cmdExit"); salir && isVisible())
        salir->setFocus();
}

bool CPostalRegistro::eventFilter(QObject* objeto, QEvent* evento)
{
    // Leaving the chooser chooses the province it shows, as though it had been picked: one typed, or the
    // same one again, which brings the list back to its first row.
    const auto saliendo = [evento] {
        // Opening the drop-down list or switching to another window also takes the focus away, but
        // the user is not done choosing, so neither counts as leaving.
        if (evento->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        return razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason;
    };
    if (objeto == provincias_ && saliendo() && provincias_->isEnabled()) {
        // A prefix is enough: the first name that begins with the typed text wins, and text that
        // begins none leaves the list as it was.
        const int fila = provincias_->findText(provincias_->currentText().trimmed(), Qt::MatchStartsWith);
        if (fila >= 0)
            elegirProvincia(fila);
    }
    return FormTabla::eventFilter(objeto, evento);
}

void CPostalRegistro::alAgregar(Record& fila)
{
    fila.set(cpostal.provincia, provincias_->currentData().toString());
}

void CPostalRegistro::alCambiarModo()
{
    provincias_->setEnabled(!editable());
}

} // namespace tavorix
