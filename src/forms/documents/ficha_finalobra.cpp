#include "forms/documents/ficha_finalobra.h"

#include "clases/controles/cajas.h"
#include "clases/controles/control.h"
#include "clases/paginas_encargo.h"
#include "clases/pantallas/impresion.h"
#include "clases/registro.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/documentos/final_obra.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tavorix {
namespace {

std::vector<Lista::Opcion> opciones(std::initializer_list<const char*> textos)
{
    std::vector<Lista::Opcion> lista;
    int codigo = 0;
    for (const char* texto : textos)
        lista.push_back({QString::number(++codigo), QString::fromUtf8(texto)});
    return lista;
}

} // namespace

const UnicoDeEncargo& FichaFinalObra::clase()
{
    static const UnicoDeEncargo fichas{
        final_ob, final_ob.cod_expte,
        "ADVERTENCIA\nYa existe Ficha de estadística F.O. para el encargo seleccionado: ",
        "Nueva Ficha de estadística F.O."};
    return fichas;
}

FichaFinalObra::FichaFinalObra(Contexto& app, const Apertura& apertura)
    : FichaFinalObra(app, prepararUnico(app, apertura, clase()))
{}

FichaFinalObra::FichaFinalObra(Contexto& app, const AperturaEncargo& preparada)
    : FichaSobreEncargo(app, final_ob, preparada,
                        {.lista = "VRFINALOBRA", .campo = &final_ob.cod_expte, .vacioSiFalta = true}),
      datos_(new PaginasEncargo(app, {}, this))
{
    setObjectName("FormFinalObras");
    setAyuda("Ficha de estadística de Final de Obra");
    if (!abrirEncargo(preparada))
        return;
    datos_->cargar(encargo_);
    const Record& e = encargoCursor_.current();
    if (editable())
        ponerDefectos();
    const QString titulo = e[encargos.titulo].trimmed();
    setWindowTitle(titulo.isEmpty() ? "Ficha estadística F.O. [Nuevo]" : "Ficha estadistica F.O.: " + titulo);

    auto* cabecera = new QLabel(" DATOS PARA CUMPLIMENTAR EL DOCUMENTO DE ESTADÍSTICA DE FINAL DE OBRA ");
    cabecera->setStyleSheet("font-weight: bold");
    auto* expediente = new QLineEdit(e[encargos.expte_col].trimmed());
    expediente->setObjectName("expte_col");
    expediente->setReadOnly(true);
    expediente->setEnabled(false);
    expediente->setFixedWidth(anchoPara(*expediente, encargos.expte_col.width()));
    // The sheet's counts take fewer digits than their fields hold, as the printed form has room for.
    const auto cuenta = [this](const QString& etiqueta, const FieldBase& campo, int digitos) {
        auto* caja = new CajaNumero(digitos, 0, this->app.ajustes.numeros());
        caja->setSinSigno(true);
        return enlazar(etiqueta, campo, caja);
    };
    // A surface is never below nothing: without a sign, a negative one cannot balance the check of the sum.
    const auto superficie = [this](const QString& etiqueta, const FieldBase& c) {
        Campo caja = campo(etiqueta, c);
        if (auto* numero = dynamic_cast<CajaNumero*>(caja.control))
            numero->setSinSigno(true);
        return caja;
    };
    pagina("Estadística",
           Form{
               cabecera,
               Row{{"Nº Expediente", expediente}, campo("FECHA FINAL DE OBRA", final_ob.fecha_f_o)},
               Row{lista("TIPO DE OBRA", final_ob.tipo_ob,
                         opciones({"1. Obra Nueva", "2. Ampliación", "3. Reforma y/o Restauración"})),
                   lista("EJECUCION DE LA OBRA", final_ob.ejecucion,
                         opciones({"1. Total. Una fase", "2. Total. Varias fases", "3. Parcialmente"}))},
               Row{lista(
                   "CLASE DE PROMOTOR", final_ob.promotor,
                   opciones({"1. Pers. Físicas. Comun. Prop.", "2. Sociedades Mercantiles", "3. Cooperativas",
                             "4. Admón. Estado y O.O. A.A.", "5. CC. AA. y Org. Autónomos",
                             "6. Corporaciones Locales", "7. Otros Promotores"}))},
               Row{cuenta("Nº Edificios", final_ob.num_edif, 2), cuenta("Nº Viviendas", final_ob.num_vivie, 3),
                   cuenta("De ellas son V.P.O.", final_ob.num_vpo, 3)},
               Row{superficie("SUPERFICIE TOTAL", final_ob.sup_total),
                   superficie("Destinado a vivienda", final_ob.s_vivien),
                   superficie("Destinado a otros usos", final_ob.s_otros_u)},
               // The value is in the commission's currency, by which its figure in thousands is worked out too.
               Row{numero("Valor Ejecución Material", final_ob.valor_liq, "999,999,999,999.99"),
                   {{}, new QLabel(cuentaEnEuros(e[encargos.moneda]) ? "Euros" : "Ptas")}},
               Row{campo("Legalización de Obra ", final_ob.legalizado)},
           });
    pagina("Datos del Encargo", Form{datos_});
    // Worked out on every leave of the value, typed or not, so that a figure of another currency is set right.
    FormDatos::alSalir(final_ob.valor_liq, [this] {
        fila().set(final_ob.liquidacio, liquidacionEstadistica(fila()[final_ob.valor_liq],
                                                               encargoCursor_.current()[encargos.moneda]));
    });

    // The sheet is the commission's: its code box says nothing the caption does not.
    ocultarCodigo();
    alAceptar([this] { aceptarCerrando(); });
    alSalir(final_ob.cod_expte);
    if (accion() != Accion::Borrar)
        alImprimir([this] { imprimirFicha(); });
    // A reader prints too.
    for (const char* nombre : {"Cmdimprimir1", "Cmdword1"})
        conservarAlLeer(boton(nombre));
    mostrarValidar();
}

void FichaFinalObra::ponerDefectos()
{
    const Record& e = encargoCursor_.current();
    // A new sheet starts with none of its choices made, so that their checks ask for each one.
    if (fila().isNew())
        for (const Integer* eleccion : {&final_ob.tipo_ob, &final_ob.promotor, &final_ob.ejecucion})
            fila().set(*eleccion, 0);
    if (!e[encargos.expte_col].trimmed().isEmpty() || fila()[final_ob.expte_col].trimmed().isEmpty())
        fila().set(final_ob.expte_col, e[encargos.expte_col]);
    if (fila()[final_ob.cod_expte].trimmed().isEmpty())
        fila().set(final_ob.cod_expte, encargo_);
    if (fila()[final_ob.moneda].trimmed().isEmpty() || fila().isNew())
        fila().set(final_ob.moneda, e[encargos.moneda]);
    if (fila()[final_ob.colegio] == 0)
        fila().set(final_ob.colegio, e[encargos.colegio]);
    if (fila()[final_ob.cod_muni] == 0)
        fila().set(final_ob.cod_muni, e[encargos.cod_muni].trimmed().toInt());
}

void FichaFinalObra::prepararNuevo()
{
    // The blank sheet that takes the place of one whose entries the user declined to keep is the
    // commission's too.
    ponerDefectos();
}

void FichaFinalObra::alCambiar(const FieldBase& campo)
{
    FormPlantilla::alCambiar(campo);
    if (&campo == &final_ob.fecha_f_o) {
        const Date fecha = fila()[final_ob.fecha_f_o];
        fila().set(final_ob.mes_term, fecha.isEmpty() ? 0 : fecha.month());
        fila().set(final_ob.ano_term, fecha.isEmpty() ? 0 : fecha.year() % 100);
    }
}

bool FichaFinalObra::reglas()
{
    const Record& f = fila();
    const std::optional<AvisoFinalObra> aviso =
        avisoFinalObra({!f[final_ob.fecha_f_o].isEmpty(), f[final_ob.sup_total], f[final_ob.s_vivien],
                        f[final_ob.s_otros_u], f[final_ob.tipo_ob], f[final_ob.promotor], f[final_ob.ejecucion],
                        f[final_ob.num_edif], f[final_ob.num_vivie]});
    if (!aviso)
        return true;
    const Respuesta respuesta = app.dialogos.mostrar(aviso->mensaje);
    return aviso->aceptable && respuesta == Respuesta::Aceptar;
}

void FichaFinalObra::escribir()
{
    // The sheet and its commission's flag are stored together, on every save.
    if (!encargoCursor_.isEmpty()) {
        encargoCursor_.current().rewrite(encargos.f_o_estadi, true);
        encargoCursor_.write();
    }
    cursor().write();
}

void FichaFinalObra::imprimirFicha()
{
    if (encargo_.trimmed().isEmpty()) {
        app.dialogos.error("No es posible imprimir la Ficha de final de obra de un expediente inexistente",
                           "Imprimir Ficha de final de obra");
        return;
    }
    // A card that cannot edit shows its stored row again before printing it. A save that a check stops does
    // not stop the print: the stored sheet is printed, and what was typed stays on the card.
    if (!editable())
        cancelar(true);
    else
        static_cast<void>(guardarOSoltarCambios());
    if (fila()[final_ob.cod_expte].trimmed().isEmpty() || fila().isNew()) {
        app.dialogos.aviso("No se han rellenado los datos de Final de Obra", "Impreso Final de Obra");
        return;
    }
    PeticionImpresion peticion;
    peticion.archivo = "I_F_OBRA.FRX";
    peticion.logoyes = true;
    peticion.campo = "cod_expte";
    peticion.condcampo = fila()[final_ob.cod_expte];
    peticion.titulos = {"COPIA: Mº FOMENTO", "COPIA: COLEGIO", "COPIA: COLEGIADO"};
    peticion.nopciones = 2;
    peticion.etiqueta = "Ficha estadística Final de Obra";
    peticion.pctiposalida = "11111100";
    app.registro.abrir(app, pantallas::imcopias, peticion);
}

} // namespace tavorix
