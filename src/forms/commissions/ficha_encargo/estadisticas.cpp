// Page 3 of the commission card: the statistics of the works that the college asks for.

#include "forms/commissions/ficha_encargo/ficha_encargo.h"
#include "platform/values/text.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/tarifas.h"
#include "prgs/encargos/moneda.h"
#include "prgs/utiles/textos.h"

#include <QGroupBox>
#include <QLabel>

namespace tavorix {
namespace {

/// The kinds of construction, and an empty choice for none.
std::vector<Lista::Opcion> opcionesDeConstruccion()
{
    std::vector<Lista::Opcion> opciones;
    for (const auto& [codigo, texto] : tiposDeConstruccion())
        opciones.push_back({codigo, texto});
    opciones.push_back({"", ""});
    return opciones;
}

/// The choices that page 3 writes as one character, and the one it shows for any other value.
struct Opciones {
    const Text* campo;
    std::vector<Lista::Opcion> opciones;
    QString porDefecto;
};

const std::vector<Opciones>& gruposDeOpciones()
{
    static const std::vector<Opciones> grupos{
        {&encargos.niv_cont_c, {{"0", "No tiene"}, {"1", "Reducido"}, {"2", "Normal"}, {"3", "Alto"}}, "0"},
        {&encargos.lads_media, {{"0", "No tiene"}, {"1", "Un lado"}, {"2", "Más de un lado"}}, "0"},
        {&encargos.cont_calid, {{"S", "Si"}, {"N", "No"}}, "N"},
        {&encargos.est_geotec, {{"S", "Si"}, {"N", "No"}}, "N"},
        {&encargos.venta, {{"S", "SI"}, {"N", "No"}}, "S"},
        {&encargos.autouso, {{"S", "SI"}, {"N", "No"}}, "N"},
        {&encargos.alquiler, {{"S", "SI"}, {"N", "No"}}, "N"},
    };
    return grupos;
}

bool pideConstruccionPor(const QString& intervencion, const QString& obra)
{
    const qint64 tipo = leadingNumber(intervencion.trimmed());
    return (tipo == 14 || tipo <= 5) && obra.trimmed() == "11";
}

} // namespace

void FichaEncargo::paginaEstadisticas()
{
    const auto codigos = [this](const char* grupo) {
        std::vector<Lista::Opcion> opciones;
        for (const Record& r : app.db.select(interven, where(interven.grupo, grupo).orderBy(interven.codi)))
            opciones.push_back(
                {r[interven.codi].trimmed(), r[interven.codi].trimmed() + "  " + r[interven.descrip]});
        return opciones;
    };
    std::vector<Lista*> clasificaciones;
    const auto clasificacion = [&](const QString& etiqueta, const Text& campo, const char* grupo,
                                   const char* nombre) {
        auto* caja = new Lista(codigos(grupo));
        // An unchosen classification takes the first code of its list as soon as the user reaches it. Not
        // the secondary intervention, which may stay empty: a list without an empty row could never give
        // it back, and the costs would count an intervention that nobody chose.
        AlFoco alFoco;
        if (&campo != &encargos.t_interv2)
            alFoco.entrar = [this, caja, campo = &campo] {
                if (editable() && isBlank(fila()[*campo]) && caja->count() > 0) {
                    caja->setCurrentIndex(0);
                    fila().set(*campo, caja->valor().toText());
                }
            };
        Campo lista = enlazar(etiqueta, campo, caja, alFoco);
        caja->setObjectName(nombre);
        clasificaciones.push_back(caja);
        return lista;
    };
    const auto opcion = [&](const QString& etiqueta, const Text& campo) {
        for (const Opciones& grupo : gruposDeOpciones())
            if (grupo.campo == &campo) {
                Campo eleccion = lista(etiqueta, campo, grupo.opciones);
                static_cast<Lista*>(eleccion.control)->usual(grupo.porDefecto);
                return eleccion;
            }
        return lista(etiqueta, campo, {});
    };
    const auto aseguradora = [&](int i, const Text& campo) {
        Campo caja = this->campo("Coleg. " + QString::number(i), campo);
        caja.control->setObjectName("COL" + QString::number(i) + "_SRC");
        // The insurer that comes from the member's own record is not for the user to touch.
        deshabilitarSiFijo(campo);
        return caja;
    };

    etiquetaPem_ = new QLabel;
    Campo pem = numero({}, encargos.material, "999,999.9");
    pem.control->setObjectName("pem4");
    etiquetaPem_->setBuddy(pem.control);

    pagina(
        "Estadísticas",
        Form{
            Group{"DATOS GENERALES",
                  Form{Row{clasificacion("Tipo Intervención principal", encargos.t_interv, "1", "TIPO_IN"),
                           clasificacion("Tipo Intervención secundario", encargos.t_interv2, "1", "TIPO_IN2")},
                       Row{clasificacion("Tipo de Obra", encargos.tipo_obra, "2", "Tipo_ob"),
                           clasificacion("Destino Principal", encargos.destino, "3", "destino")},
                       Row{clasificacion("Clase  de Promotor", encargos.promotor, "4", "Clase_pr"),
                           campo("Nº Edificios", encargos.num_edif), campo("Nº Viviendas", encargos.num_vivie),
                           campo("De ellas, tiene P.O. (VPO)", encargos.num_vpo)}}},
            Group{"SUPERFICIE A CONSTRUIR O REHABILITAR",
                  Form{Row{campo("Destinado a vivienda", encargos.s_vivien),
                           campo("Destinado a garaje", encargos.s_garaje),
                           campo("Destinado a otros usos", encargos.s_otros_u),
                           campo("TOTAL", encargos.sup_total)}}},
            Group{
                "EDIFICACION SOBRE RASANTE / EDIFICACION BAJO RASANTE",
                Form{Row{campo("Nº de Plantas", encargos.pl_s_rasan), campo("Superficie", encargos.su_s_rasan),
                         campo("Nº de Plantas bajo rasante", encargos.pl_b_rasan),
                         campo("Superficie bajo rasante", encargos.su_b_rasan)},
                     Row{campo("Altura del Edificio (m.)", encargos.altura),
                         campo("VOLUMEN (m3)", encargos.volumen),
                         {{}, etiquetaPem_},
                         pem}}},
            Group{"FORMA DEL EDIFICIO / USO EDIFICIO",
                  Form{Row{opcion("EDIFICIO ENTRE MEDIANERIAS", encargos.lads_media),
                           opcion("Venta", encargos.venta), opcion("Alquiler", encargos.alquiler),
                           opcion("Autouso", encargos.autouso)},
                       Row{opcion("CONTROL CALIDAD EXT.", encargos.cont_calid),
                           opcion("NIVEL CONTROL CALIDAD", encargos.niv_cont_c),
                           opcion("ESTUDIO GEOTECNICO", encargos.est_geotec),
                           campo("Edificio colindante < 2.00 mts.", encargos.ecolindante)}}},
            Group{"SEGURO R.C. PROMOTOR / SEGURO R.C. COLEGIADOS",
                  Form{Row{campo("SEGURO R.C. PROMOTOR", encargos.seg_promot), aseguradora(1, encargos.src_c),
                           aseguradora(2, encargos.src_c1)},
                       Row{aseguradora(3, encargos.src_c2), aseguradora(4, encargos.src_c3),
                           aseguradora(5, encargos.src_c4)}}},
            Group{"Tipo de construcción (Solo en tipos de intervención 01 al 05 y 14 y tipo de obra 11)",
                  Form{Row{lista("Tipo de construcción", encargos.tipo_const, opcionesDeConstruccion()),
                           campo("Duración de la obra (meses) (*)", encargos.durac_obra)}}},
        });
    // The classifications line up at one width, that of the longest entry among them, which each shows whole.
    int ancho = anchoPara(*clasificaciones.front(), 34);
    for (const Lista* caja : clasificaciones)
        ancho = std::max(ancho, caja->minimumWidth());
    for (Lista* caja : clasificaciones)
        caja->setFixedWidth(ancho);
    // The fullest page of the card: its frames keep close margins, so that the card fits under the main
    // window's menu and toolbar on a screen of 768 lines.
    for (auto* grupo : paginas()->widget(paginas()->count() - 1)->findChildren<QGroupBox*>())
        grupo->layout()->setContentsMargins(9, 3, 9, 3);
    // Worked out once the above-ground surface is known, not from each figure typed on the way to it.
    alSalir(encargos.su_s_rasan, [this] {
        completarBajoRasante();
        mostrarCampos({&encargos.su_b_rasan});
    });
    control(encargos.tipo_const)->widget()->setObjectName("Combo_TCons");
    control(encargos.durac_obra)->widget()->setObjectName("txtDuracion");
    etiquetaPem_->setText(etiquetaPresupuesto(fila()[encargos.moneda]));
    connect(paginas(), &QTabWidget::currentChanged, this,
            [this] { etiquetaPem_->setText(etiquetaPresupuesto(fila()[encargos.moneda])); });
}

void FichaEncargo::grabarBotones()
{
    // A choice that the user never touched stores what it shows.
    for (const Opciones& grupo : gruposDeOpciones()) {
        const QString valor = fila()[*grupo.campo];
        if (std::ranges::none_of(grupo.opciones, [&](const Lista::Opcion& o) { return o.codigo == valor; }))
            fila().set(*grupo.campo, grupo.porDefecto);
    }
    if (fila()[encargos.anulado] != "S")
        fila().set(encargos.anulado, "N");
}

void FichaEncargo::sumarSuperficies()
{
    fila().set(encargos.sup_total,
               fila()[encargos.s_vivien] + fila()[encargos.s_garaje] + fila()[encargos.s_otros_u]);
}

void FichaEncargo::completarBajoRasante()
{
    const int total = fila()[encargos.sup_total];
    const int sobre = fila()[encargos.su_s_rasan];
    if (total > 0 && sobre < total && leadingNumber(fila()[encargos.tipo_obra].trimmed()) <= 13)
        fila().set(encargos.su_b_rasan, total - sobre);
}

void FichaEncargo::construccionPorDestino()
{
    if (!pideConstruccionPor(fila()[encargos.t_interv], fila()[encargos.tipo_obra])) {
        fila().set(encargos.tipo_const, "");
        fila().set(encargos.durac_obra, 0);
        return;
    }
    static const std::map<QString, QString> porDestino{{"12", "1"}, {"11", "3"}, {"13", "5"}, {"22", "61"}};
    if (const auto tipo = porDestino.find(fila()[encargos.destino].trimmed()); tipo != porDestino.end())
        fila().set(encargos.tipo_const, tipo->second);
}

} // namespace tavorix
