#include "forms/documents/seleccion_encargo.h"

#include "platform/db/database.h"
#include "platform/values/text.h"
#include "prgs/database/vistas/documentos.h"
#include "prgs/database/vistas/encargos.h"

namespace tavorix {
namespace {

const View* vistaDe(const QString& nombre)
{
    for (const View* v : {&vrhoja_documento, &vrhoja_certificado, &vrhoja_presentacion, &vrencargo_apas})
        if (QString::fromUtf8(v->name).compare(nombre, Qt::CaseInsensitive) == 0)
            return v;
    return &vrhoja_certificado;
}

/// The picker's own columns, which stand where the caller names no field or no header.
std::array<Columna, 3> propias(const View* vista)
{
    if (vista == &vrencargo_apas)
        return {Columna{"Código", "codigo", 6}, Columna{"% Partic.", "porc_par", 8},
                Columna{"Colegiado", "col_nombre", 40}};
    return {Columna{"Nº Orden", "cod_certif", 8}, Columna{"Fecha", "fecha", 10},
            Columna{"Asunto", "asunto", 50}};
}

std::vector<Columna> columnas(const View* vista, const pantallas::PeticionSeleccion& peticion,
                              const NumberFormat& numeros)
{
    std::vector<Columna> lista;
    const std::array<Columna, 3> suyas = propias(vista);
    for (int c = 0; c < 3; ++c) {
        Columna columna = suyas[c];
        const auto& [campo, titulo] = peticion.columnas[c];
        if (!campo.isEmpty())
            columna.campo = campo.toLower();
        if (!titulo.isEmpty())
            columna.titulo = titulo;
        // A share reads as the settings write numbers, with two decimals.
        if (columna.campo == "porc_par")
            columna.texto = [numeros](const Record& fila) {
                return numeros.format(fila.value(u"porc_par").toNumber(), 2);
            };
        lista.push_back(columna);
    }
    return lista;
}

} // namespace

SeleccionEncargo::SeleccionEncargo(Contexto& app, const pantallas::PeticionSeleccion& peticion)
    : FormLista(app, columnas(vistaDe(peticion.vista), peticion, app.ajustes.numeros()))
{
    setObjectName("seleccionar");
    // A small window that waits for its answer: no close box, nor buttons to maximise or minimise it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(peticion.titulo.isEmpty() ? QStringLiteral("Seleccionar") : peticion.titulo);
    modoSeleccion();
    // It has no bar whose Salir a double click would press: only Aceptar picks.
    disconnect(rejilla(), &QTableView::doubleClicked, this, nullptr);
    const View* vista = vistaDe(peticion.vista);
    columnaClave(vista == &vrhoja_certificado ? "cod_certif"
                 : vista == &vrencargo_apas   ? "col_id"
                                              : "cod_hoja");
    consulta([this, vista, encargo = peticion.encargo] { return this->app.db.select(*vista, {encargo}); });

    // The list stands on the first row whose first column begins with the start; with none, on no row.
    const QString inicio = folded(peticion.posicion.trimmed());
    if (inicio.isEmpty())
        return;
    for (int fila = 0; fila < modelo().rowCount(); ++fila)
        if (folded(modelo().texto(fila, 0).trimmed()).startsWith(inicio)) {
            rejilla()->irA(fila);
            return;
        }
    rejilla()->setCurrentIndex({});
}

} // namespace tavorix
