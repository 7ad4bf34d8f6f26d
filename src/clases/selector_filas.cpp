#include "clases/selector_filas.h"

#include "platform/values/text.h"

namespace tavorix {

SelectorFilas::SelectorFilas(Contexto& app, Peticion peticion)
    : FormLista(app, std::vector<Columna>(peticion.columnas.begin(),
                                          peticion.columnas.begin() +
                                              std::min<std::size_t>(peticion.columnas.size(), 3))),
      peticion_(std::move(peticion))
{
    setObjectName("seleccionar");
    // A small window that waits for its answer: no close box, nor buttons to maximise or minimise it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setResultado(qint64(0));
    modoSeleccion();
    // It has no bar whose Cerrar a double click would press: only Aceptar picks.
    disconnect(rejilla(), &QTableView::doubleClicked, this, nullptr);
    setWindowTitle(peticion_.titulo.isEmpty() ? QStringLiteral("Seleccionar") : peticion_.titulo);
    if (!peticion_.tabla)
        return;
    consulta([this] {
        Records filas = this->app.db.select(*peticion_.tabla);
        // "Nada" asks for no filter of its own.
        if (peticion_.filtro && peticion_.valorFiltro != "Nada")
            std::erase_if(filas, [this](const Record& fila) {
                return !fila.value(*peticion_.filtro).toText().startsWith(peticion_.valorFiltro);
            });
        return filas;
    });
    const QString buscado = folded(peticion_.posicion.trimmed());
    if (buscado.isEmpty() || peticion_.columnas.empty())
        return;
    for (int i = 0; i < modelo().rowCount(); ++i)
        if (folded(modelo().texto(i, 0).trimmed()).startsWith(buscado)) {
            rejilla()->irA(i);
            return;
        }
}

qint64 SelectorFilas::fila() const
{
    const qint64* valor = std::any_cast<qint64>(&resultado());
    return valor ? *valor : 0;
}

void SelectorFilas::alAceptar()
{
    const int actual = rejilla()->filaActual();
    setResultado(actual < 0 ? qint64(0) : modelo().fila(actual).key());
}

} // namespace tavorix
