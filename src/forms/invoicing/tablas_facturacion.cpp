/*
 * Builds three table-maintenance forms on FormTabla, for bank accounts, currencies and invoicing
 * concepts. Each constructor passes the table, its list columns and its order, then lays out pages
 * of controls bound to fields; the overridden methods add what is particular to each table. They
 * work on the current row through fila(), so a value set there also has to be sent to the screen
 * with refrescar or mostrar. The bank form composes the account number from its parts and tests
 * its check digits. In the currency form, saving a row ticked as base goes on from escribir to
 * rebasar, which moves the base and reloads the cursor.
 */
#include "forms/invoicing/tablas_facturacion.h"

#include "clases/controles/cajas.h"
#include "clases/pantallas/impresion.h"
#include "clases/registro.h"
#include "platform/values/text.h"
#include "prgs/database/tablas/catalogos.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/facturas/bic.h"
#include "prgs/facturas/factura.h"
#include "prgs/facturas/monedas.h"
#include "prgs/utiles/identidad.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolButton>

namespace tavorix {
namespace {

/// A column of ticks that are shown and never changed: the list of currencies marks its base so.
class CasillaFija : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pintor, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem fondo(option);
        // The option handed in carries no text until initStyleOption fills it from the index. Only
        // the exact text "Sí" counts as ticked. The word is then cleared, so that the style paints
        // the cell's background and selection without it under the box.
        initStyleOption(&fondo, index);
        const bool marcada = fondo.text == "Sí";
        fondo.text.clear();
        QStyle* estilo = option.widget ? option.widget->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &fondo, pintor, option.widget);
        QStyleOptionButton casilla;
        casilla.state = marcada ? QStyle::State_On : QStyle::State_Off;
        const QSize marca(estilo->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, option.widget),
                          estilo->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, option.widget));
        casilla.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, marca, option.rect);
        estilo->drawPrimitive(QStyle::PE_IndicatorCheckBox, &casilla, pintor, option.widget);
    }
};

} // namespace

FormBancos::FormBancos(Contexto& app)
    : FormTabla(app, bancos, {{"C_entidad", "c_entidad", 25}, {"C_oficina", "c_oficina", 25}, {"Cc", "cc", 23}},
                Filter().orderBy(bancos.c_entidad))
{
    setObjectName("FormBancos");
    setWindowTitle("Entidades Financieras");
    setAyuda("Bancos");
    // Clicked straight from the entity's box, the button takes the code as that box leaves it, padded.
    QToolButton* bic =
        botonDeCampo("cmdbic", {}, "Generar código BIC de la Entidad de la CCC.", [this] { generarBic(); });
    bic->setText("Generar BIC");
    bic->setStatusTip({});
    // The IBAN is repeated, never typed, before the account it belongs to.
    ibanRepetido_ = new QLineEdit;
    ibanRepetido_->setObjectName("iban_cc");
    ibanRepetido_->setReadOnly(true);
    ibanRepetido_->setFocusPolicy(Qt::NoFocus);
    ibanRepetido_->setFixedWidth(anchoPara(*ibanRepetido_, 5));
    pagina(
        "Entidades",
        Form{Row{codigo("Código", bancos.codigo)},
             Row{campo("Nombre Entidad", bancos.c_entidad), campo("Nombre Oficina", bancos.c_oficina)},
             Row{enlazar("Código Entidad", bancos.n_entidad, new CajaTexto(4), rellenar(bancos.n_entidad, 4)),
                 enlazar("Código Oficina", bancos.n_oficina, new CajaTexto(4), rellenar(bancos.n_oficina, 4)),
                 enlazar("Código D.C.", bancos.n_dc, new CajaTexto(2), rellenar(bancos.n_dc, 2)),
                 enlazar("Código Cuenta", bancos.n_cc, new CajaTexto(10), rellenar(bancos.n_cc, 10))},
             Row{{"Número Cuenta", ibanRepetido_}, campo({}, bancos.cc)},
             Row{enlazar("Código IBAN", bancos.iban, new CajaTexto(bancos.iban.width()),
                         {{},
                          [this] {
                              ibanRepetido_->setText(fila()[bancos.iban].trimmed());
                              return true;
                          }}),
                 campo("BIC (Sistema SWIFT)", bancos.bic),
                 {{}, bic}},
             Row{campo("Domicilio", bancos.domicilio)},
             Row{campo("Localidad", bancos.poblacion), campo("Código Postal", bancos.cod_postal)},
             Row{campo("Teléfono", bancos.telefono), campo("Fax", bancos.fax)},
             Row{email("E-Mail", bancos.email), web("Página WEB", bancos.web)}});
    pagina("Notas", Form{Row{memo("Notas", bancos.notas)}});
    setListaEnPrimeraColumna();
    limitar(control(bancos.c_entidad), 20);
    limitar(control(bancos.c_oficina), 20);
    for (const FieldBase* codigo : {&bancos.iban, &bancos.bic})
        enMayusculas(qobject_cast<QLineEdit*>(control(*codigo)->widget()));
    soloCifras(control(bancos.cod_postal), 5);
    soloCifras(control(bancos.telefono));
    soloCifras(control(bancos.fax));
    alImprimir([this] {
        PeticionImpresion peticion;
        peticion.archivo = "l_bancos.FRX";
        peticion.etiqueta = "Listado de Entidades Financieras";
        // The lambda captures only this, and the constructor's parameter app hides the member of
        // that name, hence this->app.
        this->app.registro.abrir(this->app, pantallas::imcopias, peticion);
    });
}

// Returns a handler for leaving a box, with nothing to do on entering it. The part is padded with
// zeros on the left: "12" in a box of width 4 becomes "0012", and a blank one "0000". With "0345",
// "08" and "0001234567" in the others, cc becomes "0012-0345-08-0001234567", the 23 characters its
// list column is given. The field is held by reference, so it must outlive the form.
AlFoco FormBancos::rellenar(const FieldBase& campo, int ancho)
{
    // Each part of the account is kept at its width, and the whole account follows the parts.
    return {{}, [this, &campo, ancho] {
                if (!editable())
                    return true;
                const QString parte = fila().value(campo).toText().trimmed().rightJustified(ancho, '0');
                fila().setValue(campo, parte);
                fila().set(bancos.cc, fila()[bancos.n_entidad] + '-' + fila()[bancos.n_oficina] + '-' +
                                          fila()[bancos.n_dc] + '-' + fila()[bancos.n_cc]);
                refrescar();
                return true;
            }};
}

void FormBancos::alRefrescar()
{
    // The box is null until the constructor creates it, and an empty cursor has no row to read an
    // IBAN from.
    if (ibanRepetido_)
        ibanRepetido_->setText(cursor().isEmpty() ? QString() : fila()[bancos.iban].trimmed());
}

bool FormBancos::campoEditable(const FieldBase& campo) const
{
    // The whole account is composed by rellenar from its four parts; typing in it directly would
    // let the two disagree. Fields are told apart by address, so the argument must be the table's
    // own field and not a copy.
    return &campo != &bancos.cc && FormTabla::campoEditable(campo);
}

void FormBancos::alCambiarModo()
{
    // This register names its bar's two changing buttons in its own words.
    const bool navegando = !editable();
    boton("cmdAdd")->setToolTip(navegando ? "Añadir registro" : "Guardar registro");
    boton("cmdAdd")->setStatusTip(navegando ? "Agregar nuevo registro" : "Guardar modificaciones");
    boton("cmdEdit")->setToolTip(navegando ? "Modificar" : "Revertir registro");
    boton("cmdEdit")->setStatusTip(navegando ? "Modificar registro actual" : "Revertir modificaciones");
    // The button follows the same condition that generarBic tests for itself: a BIC is generated
    // only while the row is being edited.
    if (auto* bic = findChild<QToolButton*>("cmdbic"))
        bic->setEnabled(!navegando);
    // Mail and the web page are reached from a stored row, never from one being typed.
    for (const char* nombre : {"cmdemail", "cmdir"})
        if (auto* boton = findChild<QToolButton*>(nombre))
            boton->setEnabled(navegando);
}

void FormBancos::generarBic()
{
    if (!editable())
        return;
    const QString entidad = fila()[bancos.n_entidad];
    // A blank entity clears the BIC to 11 spaces, the length of a full BIC, instead of asking
    // genBic for a code. The value goes into the record and not the box, so refrescar is needed to
    // show it.
    fila().set(bancos.bic, entidad.trimmed().isEmpty() ? QString(11, ' ') : genBic(entidad, &app.dialogos));
    refrescar();
}

bool FormBancos::reglas()
{
    const Record& b = fila();
    if (isBlank(b[bancos.n_entidad]) || isBlank(b[bancos.n_oficina]) || isBlank(b[bancos.n_cc])) {
        app.dialogos.mostrar(
            {"Faltan datos del Codigo Cuenta Cliente", "Código de Cuenta Cliente", Icono::Aviso});
        return false;
    }
    // The first digit covers entity and office together, the second the account number. Joined in
    // that order they must equal n_dc: digits 0 and 8 require exactly "08".
    const Result<QString> primero = digitoControl(QString(b[bancos.n_entidad] + b[bancos.n_oficina]));
    const Result<QString> segundo = digitoControl(b[bancos.n_cc]);
    // The failure tests come first because a failed result holds no digit to join. A part that
    // gives no digit gets the beep and the note about numbers, and then the same refusal as a
    // wrong digit.
    if (!primero || !segundo || *primero + *segundo != b[bancos.n_dc]) {
        if (!primero || !segundo) {
            QApplication::beep();
            app.dialogos.nota("Solo se admiten números");
        }
        app.dialogos.mostrar({"Codigo Cuenta Cliente INCORRECTO", "Código de Cuenta Cliente", Icono::Stop});
        return false;
    }
    return true;
}

FormMonedas::FormMonedas(Contexto& app)
    : FormTabla(app, moneda,
                {{"Cod.", "codigo", 4},
                 {"Abreviado", "abreviado", 6},
                 {"Moneda", "moneda", 30},
                 {"Base", "base", 4, {}, false, false, true},
                 {"Cambio", "cambio", 16,
                  [numeros = app.ajustes.numeros()](const Record& r) {
                      return numeros.format(r[moneda.cambio], 8);
                  }}},
                Filter().orderBy(moneda.abreviado))
{
    setObjectName("MONEDA");
    setWindowTitle("Moneda");
    setAyuda("Moneda");
    // The rate's date is the day it is looked at: entering its box while editing dates it today.
    auto* fecha = new CajaFecha;
    // Entering the box sets the date twice on purpose: in the record, which is what gets saved,
    // and in the control, which does not follow the record by itself. Outside editing nothing is
    // touched.
    const AlFoco fechar{[this, fecha] {
                            if (!editable())
                                return;
                            fila().set(moneda.fecha, this->app.hoy());
                            fecha->mostrar(this->app.hoy());
                        },
                        {}};
    pagina("Datos",
           Form{Row{codigo("Código", moneda.codigo)},
                Row{campo("Moneda", moneda.moneda), campo("Abreviado", moneda.abreviado)},
                Row{campo("Decimales", moneda.decimal)}, Row{campo("Cambio", moneda.cambio)},
                Row{campo("Moneda BASE", moneda.base)}, Row{enlazar("Fecha", moneda.fecha, fecha, fechar)},
                Row{campo("Texto  (en plural)", moneda.plural)},
                Row{campo("Separador decimales", moneda.sepdecimal)},
                Row{campo("Separador miles", moneda.sepmiles)}});
    setLugarLista(1);
    // Column 3, counted from zero, is "Base". The grid is the delegate's parent and so deletes it.
    rejilla()->setItemDelegateForColumn(3, new CasillaFija(rejilla()));
    pagina("Imagen", Form{Row{imagenAlElegir(moneda.imagen)}});
    pagina("Notas", Form{Row{memo("Notas", moneda.notas)}});
    setPreguntaBorrar("¿Desea eliminar este registro?");
    // disconnect() with no arguments cuts whatever the button was connected to, so a click reaches
    // borrar and its check alone. It has to come before the connect below, or it would cut that
    // connection as well.
    boton("cmdDelete")->disconnect();
    connect(boton("cmdDelete"), &QPushButton::clicked, this, &FormMonedas::borrar);
}

void FormMonedas::borrar()
{
    if (cursor().isEmpty())
        return;
    // The current row is matched by key to its Divisa, the form in which impideBorrarMoneda takes
    // a currency. A reason returned is shown and ends the deletion; only without one does control
    // reach eliminar.
    for (const Divisa& d : leerMonedas(app.db))
        if (d.clave == fila().key())
            if (const auto impide = impideBorrarMoneda(app.db, d)) {
                app.dialogos.mostrar({*impide, "Advertencia", Icono::Stop});
                return;
            }
    eliminar();
}

bool FormMonedas::reglas()
{
    // A currency that documents name keeps its abbreviation, or their amounts would lose their currency.
    for (const Divisa& d : leerMonedas(app.db))
        if (d.clave == fila().key())
            if (const auto impide = impideCambiarAbreviado(app.db, d, fila()[moneda.abreviado])) {
                app.dialogos.mostrar({*impide, "Monedas", Icono::Stop});
                return false;
            }
    return true;
}

bool FormMonedas::campoEditable(const FieldBase& campo) const
{
    // The base moves only by ticking another currency: the base row's own box stays as it is.
    return &campo == &moneda.base ? editable() && !eraBase_ : FormTabla::campoEditable(campo);
}

void FormMonedas::alCambiarModo()
{
    // The emptiness test comes first so that no field is read without a row, and a row being added
    // never counts as the former base. The flag must be set before the next line, because
    // campoEditable reads it to decide whether the tick box is locked.
    eraBase_ = !cursor().isEmpty() && !agregando() && fila()[moneda.base];
    control(moneda.base)->setSoloLectura(!campoEditable(moneda.base));
}

// Acts only when the base has just been ticked on a currency not marked fijo; unticking, other
// fields and fijo currencies pass straight through. The tick is then taken back in both the record
// and the control, since clearing one alone would leave the screen and the row to be saved in
// disagreement.
void FormMonedas::alCambiar(const FieldBase& campo)
{
    if (&campo != &moneda.base || !fila()[moneda.base] || fila()[moneda.fijo])
        return;
    app.dialogos.mostrar(
        {"La aplicación solo admite como moneda base\nla PESETA o el EURO", "Atención", Icono::Stop});
    fila().set(moneda.base, false);
    control(moneda.base)->mostrar(false);
}

void FormMonedas::escribir()
{
    // A row saved as the base becomes it, with the rest of the table and the settings, in the same write.
    cursor().write();
    // The row has to be written before this, because rebasar reads the currencies from the
    // database and looks for this one by key. It also runs when the row was the base already and
    // only, say, its plural was edited.
    if (fila()[moneda.base])
        rebasar();
}

void FormMonedas::rebasar()
{
    const std::vector<Divisa> monedas = leerMonedas(app.db);
    const auto actual = std::ranges::find(monedas, fila().key(), &Divisa::clave);
    // A row not found by its key leaves the base where it is, without a message.
    if (actual == monedas.end())
        return;
    const QString abreviado = actual->abreviado;
    const Result<CambioDeBase> cambio =
        cambioDeBase(monedas, int(std::distance(monedas.begin(), actual)), app.ajustes);
    // Throwing keeps the save from ending as if the base had moved: the failure goes up through
    // escribir to its caller.
    if (!cambio)
        throw Failure(cambio.error().message);
    guardarCambioDeBase(app, *cambio).require();
    // The change of base was written outside the cursor, which still holds the earlier values.
    // Reloading brings in the new ones but loses the place, so the row is found again by the
    // abbreviation kept above.
    cursor().load(Filter().orderBy(moneda.abreviado));
    cursor().locate(moneda.abreviado, abreviado);
}

FormConceptos::FormConceptos(Contexto& app)
    : FormTabla(app, concepto, {{"Codigo", "codigo", 6}, {"Concepto", "concepto", 60}},
                Filter().orderBy(concepto.codigo))
{
    setObjectName("Conceptos");
    setWindowTitle("Conceptos de facturación");
    setAyuda("Conceptos de facturación");
    pagina("Datos", Form{Row{codigo("Código:", concepto.codigo)}, Row{campo("Concepto", concepto.concepto)},
                         Row{campo("I.V.A.", concepto.iva), campo("Tarifa", concepto.tarifa)},
                         Row{lista("Tipo de concepto", concepto.destinado,
                                   {{"H", "Honorarios"}, {"G", "Gastos"}, {"O", "Otros"}})}});
}

bool FormConceptos::campoEditable(const FieldBase& campo) const
{
    // The kind is shown, never changed here: a new concept keeps the table's default.
    return &campo != &concepto.destinado && FormTabla::campoEditable(campo);
}

void FormConceptos::alAgregar(Record& fila)
{
    // A new concept starts with the VAT value held in the settings, which can still be changed
    // before saving.
    fila.set(concepto.iva, app.ajustes._iva);
}

bool FormConceptos::reglas()
{
    // The kind cannot be edited in this form, so what is tested here is the table's default or a
    // value stored earlier. The message shown is the one tipoConcepto gives.
    const Result<QString> tipo = tipoConcepto(fila()[concepto.destinado]);
    if (!tipo) {
        app.dialogos.mostrar({tipo.error().message, "Conceptos de facturación", Icono::Stop});
        return false;
    }
    return true;
}

} // namespace tavorix
