#include "forms/invoicing/buscar_f.h"

#include "clases/registro.h"
#include "prgs/database/vistas/facturas.h"

#include <QApplication>
#include <QPushButton>

namespace tavorix {
namespace {

const View* vistaDe(const QString& nombre)
{
    for (const View* v :
         {&vrencargo_facturas, &vrfacturastodas, &vrminutastodas, &vrfacturasproforma, &vrfacturasfiscal})
        if (nombre.compare(QString(v->name), Qt::CaseInsensitive) == 0)
            return v;
    return nullptr;
}

std::vector<Columna> columnas(Contexto& app, const pantallas::PeticionFacturas& peticion,
                              bool selectorDelEncargo)
{
    const QString& vista = peticion.vista;
    const bool fiscal = vista.compare("vrfacturasfiscal", Qt::CaseInsensitive) == 0;
    const NumberFormat numeros = app.ajustes.numeros();
    const auto importe = [numeros](const Record& r) { return numeros.format(r.value(u"total").toNumber(), 2); };
    const Columna imagen{"Imagen", "bmp", 6, {}, true};
    // The picker of one commission's documents, as the invoice card opens it: each with its type named. Any
    // other pick of the same view, as the print dialog's, is the list's own.
    if (selectorDelEncargo)
        return {
            {"Nº de Orden", "orden", 10},
            {"Total Factura", "total", 14, importe, false, true},
            {"Moneda", "moneda", 6},
            imagen,
            {"Tipo",
             {},
             17,
             [](const Record& r) {
                 const QString tipo = r.value(u"tipo").toText().trimmed();
                 return tipo == "1"   ? QString("Propuesta de minuta")
                        : tipo == "2" ? QString("Factura")
                        : tipo == "3" ? QString("Factura proforma")
                                      : QString();
             }},
        };
    auto marca = [](const char* tipo) {
        return [tipo](const Record& r) { return r.value(u"tipo").toText() == tipo ? QString("✔") : QString(); };
    };
    return {
        {fiscal ? "Nº Factura" : "Nº Orden", fiscal ? "ordfiscal" : "orden", 10},
        {"Importe", "total", 14, importe, false, true},
        {"Moneda", "moneda", 6},
        imagen,
        {"Propuesta", {}, 9, marca("1")},
        {"Factura", {}, 7, marca("2")},
        {"F. Proforma", {}, 10, marca("3")},
    };
}

QString tituloDe(const pantallas::PeticionFacturas& p)
{
    if (!p.titulo.isEmpty())
        return p.titulo;
    const QString v = p.vista.toLower();
    if (v == "vrfacturastodas" || v == "vrfacturasfiscal")
        return "Seleccionar Factura";
    if (v == "vrminutastodas")
        return "Seleccionar Propuesta de Minuta";
    return "Selecionar propuesta de minuta/factura";
}

} // namespace

BuscarF::BuscarF(Contexto& app, const pantallas::PeticionFacturas& peticion, bool selectorDelEncargo)
    : FormLista(app, columnas(app, peticion, selectorDelEncargo)), peticion_(peticion)
{
    setObjectName("buscar_f");
    setAyuda("Gestión de Facturas y Minutas");
    setWindowTitle(tituloDe(peticion));
    columnaClave("orden");
    if (peticion_.encargo.isEmpty())
        peticion_.encargo = app.encargo.codigo;
    const View* vista = vistaDe(peticion_.vista);
    if (!vista) {
        app.dialogos.mostrar(
            {"No es posible mostrar los datos de la tabla solicitada", "Error de parámetros", Icono::Stop});
        cerrarAlAbrir();
        return;
    }
    ficha(pantallas::fichaFactura);
    situarTrasEditarEnLoDevuelto();
    eliminarComoEditar();
    // A picker answers with Aceptar and Cancelar alone; the register does with Cerrar, and has no such pair.
    if (peticion.seleccion)
        modoSeleccion();
    else
        for (const char* par : {"CmdAceptar", "CmdCancelar"})
            boton(par)->hide();
    boton("cmd_nueva")->disconnect();
    connect(boton("cmd_nueva"), &QPushButton::clicked, this, &BuscarF::nuevaFactura);
    boton("cmd_ver")->disconnect();
    connect(boton("cmd_ver"), &QPushButton::clicked, this, &BuscarF::verFactura);
    // Only the commission's own list takes a parameter; the archives list every commission.
    const bool delEncargo = vista == &vrencargo_facturas;
    delEncargo_ = delEncargo;
    consulta([this, vista, delEncargo] {
        return this->app.db.select(*vista, delEncargo ? Values{peticion_.encargo} : Values{});
    });
    situar(peticion.ncod);
}

QString BuscarF::encargoDeLista() const
{
    const int fila = rejilla()->filaActual();
    if (fila < 0 || fila >= modelo().rowCount())
        return {};
    return modelo().fila(fila).value(u"cod_expte").toText();
}

Apertura BuscarF::apertura(Accion accion, const QString& codigo) const
{
    return {accion, codigo, encargoDeLista()};
}

void BuscarF::nuevaFactura()
{
    if (!boton("cmd_nueva")->isEnabled())
        return;
    const QString encargo = encargoDeLista();
    if (!encargo.isEmpty()) {
        nuevo();
        return;
    }
    if (app.encargo.codigo.isEmpty()) {
        app.dialogos.mostrar({"No hay seleccionado ningún Encargo", "Encargo desconocido", Icono::Aviso});
        return;
    }
    // A commission without documents yet: the card offers to make its first one.
    QString codigo;
    apartarseMientras([&] {
        codigo =
            app.registro.abrir(app, pantallas::fichaFactura, Apertura{Accion::Editar, {}, app.encargo.codigo});
    });
    refrescar();
    situar(codigo);
}

void BuscarF::verFactura()
{
    if (codigoActual().isEmpty() && !sinDocumentosDelEncargo())
        return;
    // A card already open is closed as the user would close it, so that it asks about its changes.
    for (QWidget* abierta : QApplication::allWidgets())
        if (abierta->objectName() == "FormFacturas" && abierta->isVisible() && !abierta->close())
            return;
    if (sinDocumentosDelEncargo())
        app.registro.abrirNoModal(app, pantallas::fichaFactura, Apertura{Accion::Ver, {}, peticion_.encargo});
    else
        ver();
}

bool BuscarF::sinDocumentosDelEncargo() const
{
    return delEncargo_ && modelo().rowCount() == 0;
}

void BuscarF::editar()
{
    if (sinDocumentosDelEncargo())
        abrirSinDocumento(Accion::Editar);
    else
        FormLista::editar();
}

void BuscarF::eliminar()
{
    if (sinDocumentosDelEncargo())
        abrirSinDocumento(Accion::Borrar);
    else
        FormLista::eliminar();
}

void BuscarF::abrirSinDocumento(Accion accion)
{
    if (!boton(accion == Accion::Editar ? "cmd_editar" : "cmd_borrar")->isEnabled())
        return;
    QString codigo;
    apartarseMientras([&] {
        codigo = app.registro.abrir(app, pantallas::fichaFactura, Apertura{accion, {}, peticion_.encargo});
    });
    refrescar();
    situar(codigo);
    rejilla()->setFocus();
}

void BuscarF::comoSelectorDelEncargo()
{
    selectorDelEncargo_ = true;
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    disconnect(rejilla(), &QTableView::doubleClicked, this, nullptr);
    // The card hands its own order number, or its commission's code, which begins none: the picker stands on
    // the first document whose number begins with it, in any case, and else on the first.
    const QString inicio = peticion_.ncod.trimmed();
    if (inicio.isEmpty())
        return;
    for (int fila = 0; fila < modelo().rowCount(); ++fila)
        if (modelo().texto(fila, 0).trimmed().startsWith(inicio, Qt::CaseInsensitive)) {
            rejilla()->irA(fila);
            return;
        }
    rejilla()->irA(0);
}

void BuscarF::alMostrar()
{
    FormLista::alMostrar();
    // A pick stands on its row with Aceptar ready, so Enter takes it.
    if (peticion_.seleccion && !selectorDelEncargo_)
        if (auto* aceptar = findChild<QPushButton*>("CmdAceptar"))
            aceptar->setFocus();
}

void BuscarF::alAceptar()
{
    setResultado(codigoActual());
}

} // namespace tavorix
