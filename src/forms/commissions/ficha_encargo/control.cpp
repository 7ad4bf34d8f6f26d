// Page 5 of the commission card: the college's file, the visa and what the commission is for.

#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/referencia.h"

#include <QTabWidget>

namespace tavorix {
namespace {

/// A box that only shows what another page or the settings decide.
class CajaFija : public CajaTexto {
public:
    using CajaTexto::CajaTexto;
    void setSoloLectura(bool) override { setReadOnly(true); }
};

/// A box that the visa type switches off altogether while it does not apply, as it does the cancelled choice.
class CajaApagada : public CajaTexto {
public:
    using CajaTexto::CajaTexto;
    void setSoloLectura(bool soloLectura) override { setEnabled(!soloLectura); }
};

} // namespace

void FichaEncargo::paginaControl()
{
    std::vector<Lista::Opcion> tipos;
    for (const Record& tipo : app.db.select(tipo_vis, Filter().orderBy(tipo_vis.tipo_visad)))
        tipos.push_back({QString::number(tipo[tipo_vis.tipo_visad]), tipo[tipo_vis.tipo].trimmed()});
    Campo tipoVisado = lista("Tipo de Visado", encargos.tipo_visad, tipos);
    tipoVisado.control->setObjectName("tipo_visado");
    Campo anterior =
        enlazar("Nº Expte. anterior", encargos.exp_anter, new CajaApagada(encargos.exp_anter.width()));
    anterior.control->setObjectName("expte_anterior");
    Campo anulado = lista("¿Anulado?", encargos.anulado, {{"N", "No"}, {"S", "Si"}});
    anulado.control->setObjectName("Opanulacion");
    // Only "S" is cancelled: anything else is shown, and saved, as "No".
    static_cast<Lista*>(anulado.control)->usual("N");

    // At most 100 characters are typed, and the user goes on at their end.
    auto* textoObservaciones = new CajaTexto(100);
    const auto mostrado = [this](const QString& etiqueta, const FieldBase& campo, int ancho,
                                 const char* nombre) {
        Campo caja = enlazar(etiqueta, campo, new CajaFija(ancho));
        caja.control->setObjectName(nombre);
        return caja;
    };
    Campo observaciones =
        enlazar("OBSERVACIONES", encargos.observ, textoObservaciones, {alFinalAlEntrar(textoObservaciones)});
    pagina(
        "Control Colegial / Visado",
        Form{
            Row{campo("Nº Expediente", encargos.expte_col), campo("Nº Entrada", encargos.entrada)},
            Row{mostrado("Colegio", encargos.colegio, 2, "Colegio1"),
                mostrado({}, encargos.e_provi, 20, "L_Colegio")},
            Row{mostrado("Municipio", encargos.cod_muni, 4, "c_municipio"),
                mostrado({}, encargos.e_muni, 30, "L_Municipio")},
            Row{campo("Fecha visado", encargos.f_visado), campo("Fecha retirada visado", encargos.f_ret_vis)},
            Row{tipoVisado, anterior, anulado},
            Row{observaciones},
            Row{campo("Declara no afectado por incompatibilidad", encargos.comp_decl),
                campo("Compatibilidad concedida", encargos.comp_conc),
                campo("Certificado de compatibilidad", encargos.comp_pres)},
            Group{"FINALIDAD COLEGIAL DEL ENCARGO",
                  Form{Row{lista("Clase de visado", encargos.clase_vis,
                                 {{"1", "Ninguno"},
                                  {"2", "Obligatorio"},
                                  {"3", "Voluntario"},
                                  {"4", "Visado a petición del Cliente"}}),
                           campo("Solo Registro", encargos.sregistro),
                           campo("Registro con control  documental", encargos.rcd)},
                       Row{lista("Forma de tramitación", encargos.tram_col,
                                 {{"1", "Presencial en Colegio de residencia"},
                                  {"2", "Presencial en Colegio externo"},
                                  {"3", "Electrónica o telemática"}})}}},
        });
    // Kept with the commission though the page does not show them.
    for (const Logical* oculta : {&encargos.comp_decl, &encargos.comp_conc, &encargos.comp_pres})
        control(*oculta)->widget()->hide();
    control(encargos.expte_col)->widget()->setObjectName("N_Expte1");
    control(encargos.entrada)->widget()->setObjectName("n_entrada");
    control(encargos.f_visado)->widget()->setObjectName("FECHA_visado1");
    control(encargos.f_ret_vis)->widget()->setObjectName("Fecha_retirada");
    control(encargos.observ)->widget()->setObjectName("Observaciones");
    control(encargos.clase_vis)->widget()->setObjectName("claseVisado");
    control(encargos.sregistro)->widget()->setObjectName("CheckSoloRegistro");
    control(encargos.rcd)->widget()->setObjectName("Checkrcd");
    control(encargos.tram_col)->widget()->setObjectName("FormaTramitacion");
    // A visa date before 1900 is no date a visa was given on (other programs write their empty date so): the
    // page shows it as empty whenever the user turns to it.
    connect(paginas(), &QTabWidget::currentChanged, this, [this](int indice) {
        QWidget* pagina = paginas()->widget(indice);
        if (!pagina || !pagina->isAncestorOf(control(encargos.f_visado)->widget()) || cursor().isEmpty())
            return;
        for (const Day* fecha : {&encargos.f_visado, &encargos.f_ret_vis})
            if (const Date dia = fila()[*fecha]; !dia.isEmpty() && dia.year() < 1900) {
                fila().set(*fecha, Date());
                mostrarCampos({fecha});
            }
    });
}

} // namespace tavorix
