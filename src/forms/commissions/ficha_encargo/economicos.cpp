// Page 4 of the commission card: its money, and the calculators that work it out.

#include "clases/controles/imagen.h"
#include "clases/pantallas/calculadoras.h"
#include "clases/pantallas/tarifas.h"
#include "clases/registro.h"
#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "platform/values/text.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/encargos/moneda.h"
#include "prgs/encargos/registro.h"
#include "prgs/honorarios/documento_costes.h"

#include <QLabel>
#include <QToolButton>

namespace tavorix {

// Reads the currency table row by row and answers with the first match, giving its trimmed
// spelling, its rate and its decimals. The other methods here use an empty answer to tell that a
// currency is not in the table.
std::optional<FichaEncargo::Moneda> FichaEncargo::buscarMoneda(const QString& abreviado) const
{
    // Both sides are trimmed and put in capitals, so " eur" finds a row stored as "EUR ". What
    // goes back is the table's spelling, not the caller's.
    const QString buscada = abreviado.trimmed().toUpper();
    for (const Record& m : app.db.select(moneda))
        if (m[moneda.abreviado].trimmed().toUpper() == buscada)
            return Moneda{m[moneda.abreviado].trimmed(), m[moneda.cambio], m[moneda.decimal]};
    return std::nullopt;
}

// Restates the commission from the rate in cambioMoneda_ to that of the new currency, then shows
// the card again. A currency that the table lacks changes nothing, neither the row nor the
// remembered rate.
void FichaEncargo::cambiarMoneda(const QString& nueva)
{
    const auto elegida = buscarMoneda(nueva);
    if (!elegida)
        return;
    // This conversion and the next both start from the old rate, so cambioMoneda_ must keep it
    // until they are done. Replaced earlier, it would make them convert from the new rate to
    // itself and leave the amounts as they were.
    convertirEncargo(fila(), elegida->abreviado, cambioMoneda_, elegida->cambio, elegida->decimales);
    // The rights already taken off the quota go with it into the new currency.
    derechosRestados_ = convertirImporte(derechosRestados_, cambioMoneda_, elegida->cambio, elegida->decimales);
    // The rate just applied is where the next change of currency starts from. A zero in the table
    // is remembered as 1.
    cambioMoneda_ = elegida->cambio.isZero() ? Decimal(1) : elegida->cambio;
    refrescar();
    // The page's own handler redraws the picture when the user turns to the page, which does not
    // happen if the currency changes while it is already open.
    mostrarImagenMoneda();
    // The commission restated, the user goes on to work out its fees in the new currency.
    if (auto* honorarios = findChild<QToolButton*>("CmdHonorarios"))
        honorarios->setFocus();
}

// Takes the rate of the row's currency without converting anything. It is for a row whose amounts
// are already in that currency, as after copiarEncargo(): without it the next change of currency
// would start from the rate of the row that was there before. A currency not in the table gives
// the default rate of Moneda.
void FichaEncargo::recordarCambio()
{
    cambioMoneda_ = buscarMoneda(fila()[encargos.moneda]).value_or(Moneda{}).cambio;
}

// To be called before the calculator's amount is written to the row. That amount is already in the
// calculator's currency, and written first it would be converted along with the rest. An unknown
// currency, or the one the commission already has, does nothing; callers look the currency up
// themselves to tell the two apart.
void FichaEncargo::tomarMonedaDe(const QString& monedaCalculada)
{
    // A calculator may answer in another currency: the whole commission is restated in it first.
    if (const auto m = buscarMoneda(monedaCalculada); m && m->abreviado != fila()[encargos.moneda].trimmed())
        cambiarMoneda(m->abreviado);
}

// Needs the label that paginaEconomica() creates, and so does cambiarMoneda(), which calls this. A
// currency without a picture clears the label, so that the previous one does not stay.
void FichaEncargo::mostrarImagenMoneda()
{
    const QPixmap imagen = imagenDeMoneda(app, fila()[encargos.moneda]);
    // The height follows the label's font, one line of text and 6 pixels more, and the width keeps
    // the picture's proportions.
    const int alto = imagenMoneda_->fontMetrics().height() + 6;
    imagenMoneda_->setPixmap(imagen.isNull() ? QPixmap()
                                             : imagen.scaledToHeight(alto, Qt::SmoothTransformation));
}

void FichaEncargo::paginaEconomica()
{
    std::vector<Lista::Opcion> monedas;
    // The abbreviation serves as both code and text: the commission stores it, and buscarMoneda()
    // looks it up. The table's own code just sets the order.
    for (const Record& m : app.db.select(moneda, Filter().orderBy(moneda.codigo)))
        monedas.push_back({m[moneda.abreviado].trimmed(), m[moneda.abreviado].trimmed()});
    Campo monedaCaja = lista("Moneda", encargos.moneda, monedas);
    monedaCaja.control->setObjectName("ComboMoneda");
    imagenMoneda_ = new QLabel;
    imagenMoneda_->setObjectName("ImagenMoneda");

    // Builds a calculator button and ties it to one of the card's methods. The method pointer is
    // captured by value because the click comes long after this function has returned.
    const auto calculadora = [this](const char* nombre, const QString& ayuda, const QString& estado,
                                    void (FichaEncargo::*accion)()) {
        QToolButton* boton = botonDeCampo(nombre, "accessories-calculator", ayuda);
        boton->setStatusTip(estado);
        connect(boton, &QToolButton::clicked, this, [this, accion] {
            // The order matters: completarEdicion() is not called on a card that cannot be edited,
            // and if it answers false the calculator does not open. The calculators take their
            // figures from the row, not from the boxes.
            if (editable() && completarEdicion())
                (this->*accion)();
        });
        return boton;
    };
    QToolButton* cuota =
        calculadora("CmdCuota", "Cálculo de la  Cuota  I.P.",
                    "Cálculo de la  Cuota de intervención Profesional", &FichaEncargo::calcularCuota);
    QToolButton* visados = calculadora("CmdVisados", "Derechos de visado y/o registro",
                                       "Derechos de visado y/o registro", &FichaEncargo::calcularVisado);
    QToolButton* costes =
        calculadora("cmdCostes", "Costes de visado y/o registro",
                    "Costes de tramitación de visado y/o registro", &FichaEncargo::calcularCostes);
    QToolButton* prima = calculadora("CmdSRC", "Cálculo de la Prima Regularizable S.R.C.",
                                     "Cálculo de la Prima Regularizable del Seguro de Responsabilidad Civil",
                                     &FichaEncargo::calcularPrima);
    QToolButton* honorarios = calculadora("CmdHonorarios", "Cálculo de costes profesionales",
                                          "Cálculo de costes profesionales", &FichaEncargo::calcularHonorarios);
    // Unlike the calculators, this action does not ask whether the card is editable, as it just
    // reads the commission's college.
    QToolButton* info =
        botonDeCampo("Cmdinfo1", "help-about", "Ver información sobre costes colegiales",
                     [this] { honorarios::verDocumentoDeCostes(app, fila()[encargos.colegio]); });
    // The framework's information button: its status text is the class's own, its tip the card's.
    info->setStatusTip("Ver información");

    Campo cuotaCaja = numero("Cuota de Intervención Profesional", encargos.cuota_i_p, "999,999,999.99");
    Campo visadoCaja = campo("Costes y/o derechos de visado y/o registro", encargos.cuota_vis);
    Campo urgente = campo("Visado Urgente", encargos.visado_urg);
    // calcularVisado() makes the same test on the setting and passes it on, so both must change
    // together.
    urgente.mostrarSi(app.ajustes._vis_urg > Decimal(0));
    Campo mensajeria = campo("Envío por servicio de mensajería (SEUR)", encargos.opc_otros);
    mensajeria.control->setObjectName("mensajeria");
    Campo domiciliacion = campo("Domiciliación bancaria de los gastos del expediente", encargos.dom_banco);
    domiciliacion.control->setObjectName("Dom_bancario");
    Campo certificado = campo("Visado del Certificado Final de DO/Coordinador ", encargos.cfdo_vis);
    certificado.mostrarSi(app.ajustes._ncolegio != 37);

    Campo visitas = enlazar("Nº Visitas", encargos.visitas, new CajaCuenta(999));
    visitas.control->setObjectName("SVisitas");

    pagina(
        "Datos Económicos",
        Form{
            Row{campo("Fecha del Encargo", encargos.fecha),
                numero("Presupesto E.M./ Importe", encargos.pem, "99,999,999,999.99"),
                {monedaCaja.etiqueta, junto(monedaCaja.control, imagenMoneda_)},
                campo("Obra Oficial", encargos.obra_ofici)},
            Group{"GESTION DE HONORARIOS POR EL COLEGIO",
                  Form{Row{{"Honorarios",
                            junto(numero({}, encargos.honorarios, "999,999,999.99").control, honorarios)},
                           campo("% Honorarios", encargos.porc_p_pag),
                           numero("1ª Cantidad ", encargos.primer_pag, "999,999,999.99")},
                       Row{campo("Desplazamiento. Importe visita", encargos.desplazam), visitas},
                       Row{campo("Cobro Honorarios por el Colegio", encargos.cobro_col),
                           campo("Honorarios Liquidados", encargos.liq_honor)}}},
            Group{"GASTOS DE TRAMITACIÓN", Form{Row{{cuotaCaja.etiqueta, junto(cuotaCaja.control, cuota)},
                                                    campo("C.I.P. Liquidado", encargos.cip)},
                                                Row{{visadoCaja.etiqueta, junto(visadoCaja.control, visados)},
                                                    {{}, costes},
                                                    campo("Derechos de visado liquidado", encargos.der_visado),
                                                    urgente,
                                                    {{}, info}},
                                                Row{certificado, mensajeria, domiciliacion}}},
            Group{"SEGURO DE RESPONSABILIDAD CIVIL",
                  Form{Row{{"Prima Regularizale S.R.C.",
                            junto(numero({}, encargos.cuota_src, "999,999,999.99").control, prima)},
                           campo("S.R.C. Liquidado", encargos.seguro_r_c)}}},
        });
    // Several of these boxes are created inside the layout expression above, so they can be looked
    // up and named once it has run, not before.
    control(encargos.honorarios)->widget()->setObjectName("Honorarios");
    control(encargos.primer_pag)->widget()->setObjectName("primera_cant");
    control(encargos.pem)->widget()->setObjectName("pem1");
    control(encargos.cuota_vis)->widget()->setObjectName("DerechosVisado");
    control(encargos.cuota_src)->widget()->setObjectName("Seguro_R_C");
    control(encargos.porc_p_pag)->widget()->setObjectName("porc_hon");
    control(encargos.desplazam)->widget()->setObjectName("desplazamiento");
    control(encargos.cobro_col)->widget()->setObjectName("cobro");
    // What follows from the budget and the payments is worked out once the user leaves their boxes.
    alSalir(encargos.pem, [this] {
        Record& e = fila();
        // A budget typed with no currency chosen takes the one in the settings. It is written to
        // the row first because cambiarMoneda() returns without touching the row if the table
        // lacks it, and the line after this block needs a currency to work with.
        if (isBlank(e[encargos.moneda])) {
            e.set(encargos.moneda, app.ajustes._monedatxt);
            cambiarMoneda(app.ajustes._monedatxt);
        }
        // This figure belongs to the statistics page, so its box there is refreshed from here.
        e.set(encargos.material, presupuestoEnMiles(e[encargos.pem], e[encargos.moneda]));
        mostrarCampos({&encargos.material});
    });
    alSalir(encargos.porc_p_pag, [this] {
        // The percentage and the first payment mirror each other over the fees: leaving either box
        // rewrites the other, and the last one left decides.
        fila().set(encargos.primer_pag, primerPago(fila()[encargos.honorarios], fila()[encargos.porc_p_pag]));
        mostrarCampos({&encargos.primer_pag});
    });
    alSalir(encargos.primer_pag, [this] {
        fila().set(encargos.porc_p_pag,
                   porcentajePrimerPago(fila()[encargos.honorarios], fila()[encargos.primer_pag]));
        mostrarCampos({&encargos.porc_p_pag});
    });
    // The picture of the commission's currency, shown again each time the user turns to the page.
    mostrarImagenMoneda();
    connect(paginas(), &QTabWidget::currentChanged, this, [this](int indice) {
        // The page is recognised by holding the label, not by its number, so the pages can be
        // reordered. The null check covers an index with no page, such as the -1 of an empty tab
        // widget.
        if (QWidget* pagina = paginas()->widget(indice); pagina && pagina->isAncestorOf(imagenMoneda_))
            mostrarImagenMoneda();
    });
    enMoneda(encargos.moneda, {&encargos.honorarios, &encargos.primer_pag, &encargos.pem, &encargos.desplazam,
                               &encargos.cuota_i_p, &encargos.cuota_vis, &encargos.cuota_src});
}

void FichaEncargo::aplicarModoCostes()
{
    // Two conditions must hold together: the setting at 1 and "#" as the commission's tariff
    // version. With either missing, the card shows the quota and its calculators.
    const bool detallado = app.ajustes._costemodo == 1 && fila()[encargos.vtarifac] == "#";
    QWidget* cuota = control(encargos.cuota_i_p)->widget();
    // The box shares a container with its calculator button, so hiding the container hides both.
    cuota->parentWidget()->setVisible(!detallado);
    // The caption lies outside that container and is found as the label whose buddy it is.
    for (QLabel* etiqueta : findChildren<QLabel*>())
        if (etiqueta->buddy() == cuota->parentWidget())
            etiqueta->setVisible(!detallado);
    if (!editable())
        return;
    // The names must match those given in paginaEconomica(), since the result of each search is
    // used without a check. The costs button takes the place of the other two, so the two ways of
    // charging are not offered together.
    findChild<QToolButton*>("CmdCuota")->setVisible(!detallado);
    findChild<QToolButton*>("CmdVisados")->setVisible(!detallado);
    findChild<QToolButton*>("cmdCostes")->setVisible(detallado);
}

// Works out the quota, takes the visa rights off it where the settings say so, and may go on to
// calcularVisado(). Until the calculator answers, the row is not touched, so cancelling leaves the
// commission as it was.
void FichaEncargo::calcularCuota()
{
    Record& e = fila();
    const int colegio = e[encargos.colegio];
    const auto provincia = app.db.first(colegios, where(colegios.cod_provin, colegio));
    if (const auto impide = impideCalcularCuota(app.ajustes, colegio,
                                                provincia ? (*provincia)[colegios.provincia] : QString())) {
        app.dialogos.mostrar(*impide);
        return;
    }
    const auto llamada = llamadaCuota(app.ajustes, e);
    if (!llamada)
        return;
    const auto resultado =
        app.registro.abrir(app, pantallas::calculadoraDe(*llamada), pantallas::peticionDe(*llamada));
    if (!resultado)
        return;
    e.set(encargos.tarifa_cip, resultado->tarifa);
    e.set(encargos.vtarifac, resultado->version);
    // An amount in a currency that the table lacks cannot be restated, so it is dropped, though
    // the tariff and version above are kept. A blank currency means the amount is taken as being
    // in the commission's own.
    const bool conocida = buscarMoneda(resultado->moneda).has_value();
    tomarMonedaDe(resultado->moneda);
    if (conocida || isBlank(resultado->moneda))
        e.set(encargos.cuota_i_p, resultado->importe);
    // The rights are worked out on the quota as calculated, so this must come before the net quota
    // replaces it below.
    if (app.ajustes._cip == 2 && app.ajustes._visados == 2)
        e.set(encargos.cuota_vis,
              derechosSobreCuota(e[encargos.cuota_i_p], app.ajustes._vis_porc, app.ajustes._porc_hon));
    const CuotaCalculada neta =
        cuotaCalculada(app.ajustes, colegio, e[encargos.cuota_i_p], e[encargos.cuota_vis], app.dialogos);
    e.set(encargos.cuota_i_p, neta.cuota);
    // Remembered so that calcularVisado() knows what the quota has already lost. cambiarMoneda()
    // converts it with the rest.
    derechosRestados_ = neta.derechosRestados;
    refrescar();
    // This method and calcularVisado() can call each other, each when its result asks for it. The
    // card is refreshed first, so it shows the new quota before another form opens.
    if (neta.calcularVisado)
        calcularVisado();
}

// Gets the rights in one of three ways, according to the settings: from the calculator, from a row
// picked in the table, or with neither form. Cancelling the form leaves the commission untouched.
void FichaEncargo::calcularVisado()
{
    Record& e = fila();
    const bool urgenteVisible = app.ajustes._vis_urg > Decimal(0);
    const EncargoVisado visado = encargoVisado(e, urgenteVisible, derechosRestados_);
    RespuestaVisado respuesta;
    if (visadoPideCalculadora(app.ajustes)) {
        respuesta.calculo = app.registro.abrir(app, pantallas::calCip,
                                               pantallas::peticionDe(llamadaVisado(e, tarifaVisado(visado))));
        if (!respuesta.calculo)
            return;
    } else if (visadoPideTabla(app.ajustes)) {
        respuesta.seleccion = app.registro.abrir(
            app, pantallas::tablaDV,
            {.colegio = visado.colegio, .tarifa = tarifaVisadoFija(visado), .lectura = true});
        if (!respuesta.seleccion)
            return;
    }
    // The namespace is spelled out because the plain name would find this method, which takes no
    // arguments, and not the free function.
    const ResultadoVisado resultado = tavorix::calcularVisado(
        app.ajustes, visado, tramosVisado(app.db, app.ajustes._ncolegio), respuesta, app.dialogos);
    if (resultado.cambia) {
        // The currency comes first, then the result: written the other way round, the new rights
        // and the sum taken off the quota would be converted as if they were old amounts.
        if (respuesta.calculo)
            tomarMonedaDe(respuesta.calculo->moneda);
        aplicarVisado(e, resultado);
        derechosRestados_ = resultado.derechosRestados;
    }
    refrescar();
    if (resultado.calcularCuota)
        calcularCuota();
}

void FichaEncargo::calcularCostes()
{
    // The costs form is given each value by what it means.
    const auto totales = app.registro.abrir(app, pantallas::formCostes, parametrosCostes(app.ajustes, fila()));
    if (!totales)
        return;
    // Here the commission keeps its currency, which is handed over with the totals, instead of
    // being restated in another. The mode is applied afterwards because it is read from the row
    // just written.
    aplicarCostes(fila(), costesEnEncargo(*totales, fila()[encargos.moneda]));
    aplicarModoCostes();
    refrescar();
}

void FichaEncargo::calcularPrima()
{
    Record& e = fila();
    // The question depends on today's date and may not arise. When it does, an answer other than
    // yes ends the calculation before the calculator opens.
    if (const auto pregunta = preguntaPrimaComplementaria(app.hoy());
        pregunta && app.dialogos.mostrar(*pregunta) != Respuesta::Si)
        return;
    pantallas::PeticionCalculadora peticion{.encargo = e[encargos.codigo],
                                            .moneda = e[encargos.moneda],
                                            .presupuesto = e[encargos.pem],
                                            .superficie = e[encargos.sup_total],
                                            .oficial = e[encargos.obra_ofici],
                                            .volumen = e[encargos.volumen],
                                            .tipoIntervencion = e[encargos.t_interv],
                                            .tipoObra = e[encargos.tipo_obra],
                                            .destino = e[encargos.destino],
                                            .caso = e[encargos.obra_ofici] ? 2 : 0,
                                            .garantia = true,
                                            .colindante = e[encargos.ecolindante]};
    // The members come from the card's own lines, with whatever the user has changed in them, each
    // as a code and a percentage.
    for (const honorarios::Participacion& p :
         participaciones(std::vector<Record>(colegiados_.begin(), colegiados_.end())))
        peticion.miembros.emplace_back(p.codigo, p.porcentaje);
    const auto resultado = app.registro.abrir(app, pantallas::calSrc, peticion);
    if (!resultado)
        return;
    const bool conocida = buscarMoneda(resultado->moneda).has_value();
    tomarMonedaDe(resultado->moneda);
    // As with the quota, an amount in an unknown currency is left out and the premium stays as it
    // was.
    if (conocida || isBlank(resultado->moneda))
        e.set(encargos.cuota_src, resultado->importe);
    refrescar();
}

void FichaEncargo::calcularHonorarios()
{
    Record& e = fila();
    // The notice about another college informs and does not stop the calculation.
    if (const auto aviso = avisoHonorariosDeOtroColegio(app.ajustes, e[encargos.colegio]))
        app.dialogos.mostrar(*aviso);
    const honorarios::LlamadaCalculadora llamada = llamadaHonorarios(e);
    const auto resultado = app.registro.abrir(app, pantallas::calHono, pantallas::peticionDe(llamada));
    if (!resultado)
        return;
    e.set(encargos.tarifa_hon, resultado->tarifa);
    e.set(encargos.vtarifah, resultado->version);
    const bool conocida = buscarMoneda(resultado->moneda).has_value();
    tomarMonedaDe(resultado->moneda);
    if (conocida || isBlank(resultado->moneda)) {
        e.set(encargos.honorarios, resultado->importe);
        // The percentage stays and the first payment follows the new fees, so it must be worked
        // out after they are stored.
        e.set(encargos.primer_pag, primerPago(e[encargos.honorarios], e[encargos.porc_p_pag]));
    }
    refrescar();
}

} // namespace tavorix
